// Every class of the parse tree, for tools that read whole trees.
#ifndef TARPAN_PARSETREE_PARSETREE_H
#define TARPAN_PARSETREE_PARSETREE_H

#include "ClassicStatement.h"
#include "DescriptionData.h"
#include "DescriptionFile.h"
#include "DescriptionReport.h"
#include "DivisionData.h"
#include "DivisionEnvironment.h"
#include "DivisionIdentification.h"
#include "DivisionProcedure.h"
#include "ExDescriptionData.h"
#include "ExDescriptionFile.h"
#include "ExExpression.h"
#include "ExecNodes.h"
#include "Expression.h"
#include "IDMSDatabase.h"
#include "IDMSDescription.h"
#include "IDMSMap.h"
#include "IDMSStatement.h"
#include "IDMSStorage.h"
#include "IDMSTask.h"
#include "IDMSTerminal.h"
#include "Node.h"
#include "PreprocessingNode.h"
#include "Program.h"
#include "Statement.h"
#include "Visitor.h"

#endif
