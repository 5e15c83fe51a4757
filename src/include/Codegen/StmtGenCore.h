// Statement generators: MOVE, DISPLAY and ACCEPT.
// See StmtGenerators.h for the form of the list.
#ifndef QMCOB_CODEGEN_STMTGENCORE_H
#define QMCOB_CODEGEN_STMTGENCORE_H

#include "AST/StatementData.h"
#include "Codegen/CGStmtAccept.h"
#include "Codegen/CGStmtDisplay.h"
#include "Codegen/CGStmtMove.h"

#define QMCOB_STMT_GEN_CORE(X)                                                 \
  X(ST_MOVE, MoveStatement, CGStmtMove, emitStmtMove)                          \
  X(ST_DISPLAY, DisplayStatement, CGStmtDisplay, emitStmtDisplay)              \
  X(ST_ACCEPT, AcceptStatement, CGStmtAccept, emitStmtAccept)

#endif
