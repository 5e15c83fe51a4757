// The whole AST of the back end.
#ifndef QMCOB_AST_AST_H
#define QMCOB_AST_AST_H

#include "AST/Condition.h"
#include "AST/DescriptionData.h"
#include "AST/DescriptionFile.h"
#include "AST/DescriptionReport.h"
#include "AST/DivisionData.h"
#include "AST/DivisionEnvironment.h"
#include "AST/DivisionIdentification.h"
#include "AST/DivisionProcedure.h"
#include "AST/Expression.h"
#include "AST/Node.h"
#include "AST/Program.h"
#include "AST/Statement.h"
#include "AST/StatementControl.h"
#include "AST/StatementData.h"
#include "AST/StatementIO.h"
#include "AST/StatementOther.h"

#endif
