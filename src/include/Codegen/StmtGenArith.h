// Statement generators: the arithmetic statements, IF and ON.
// See StmtGenerators.h for the form of the list.
#ifndef QMCOB_CODEGEN_STMTGENARITH_H
#define QMCOB_CODEGEN_STMTGENARITH_H

#include "AST/StatementControl.h"
#include "AST/StatementData.h"
#include "AST/StatementOther.h"
#include "Codegen/CGStmtArith.h"
#include "Codegen/CGStmtIf.h"
#include "Codegen/CGStmtOsvs.h"

#define QMCOB_STMT_GEN_ARITH(X)                                                \
  X(ST_COMPUTE, ComputeStatement, CGStmtArith, emitStmtCompute)                \
  X(ST_ADD, AddStatement, CGStmtArith, emitStmtAdd)                            \
  X(ST_SUBTRACT, SubtractStatement, CGStmtArith, emitStmtSubtract)             \
  X(ST_MULTIPLY, MultiplyStatement, CGStmtArith, emitStmtMultiply)             \
  X(ST_DIVIDE, DivideStatement, CGStmtArith, emitStmtDivide)                   \
  X(ST_IF, IfStatement, CGStmtIf, emitStmtIf)                                  \
  X(ST_ON, OnStatement, CGStmtOsvs, emitStmtOn)

#endif
