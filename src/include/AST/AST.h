// The whole AST of the back end.
#ifndef QMCOB_AST_AST_H
#define QMCOB_AST_AST_H

#include "AST/Condition.h"
#include "AST/DescriptionData.h"
#include "AST/DescriptionReport.h"
#include "AST/DivisionIdentification.h"
#include "AST/Expression.h"
#include "AST/Node.h"
#include "AST/Program.h"

#endif
