// Statement generators: GOBACK, EXIT PROGRAM, GO TO, ALTER and STOP.
// See StmtGenerators.h for the form of the list.
#ifndef QMCOB_CODEGEN_STMTGENFRAME_H
#define QMCOB_CODEGEN_STMTGENFRAME_H

#include "AST/StatementControl.h"
#include "Codegen/CGStmtAlter.h"
#include "Codegen/CGStmtExitProgram.h"
#include "Codegen/CGStmtGoback.h"
#include "Codegen/CGStmtGoto.h"
#include "Codegen/CGStmtStop.h"

#define QMCOB_STMT_GEN_FRAME(X)                                                \
  X(ST_EXIT_PROGRAM, ExitProgramStatement, CGStmtExitProgram,                  \
    emitStmtExitProgram)                                                       \
  X(ST_GOTO, GotoStatement, CGStmtGoto, emitStmtGoto)                          \
  X(ST_ALTER, AlterStatement, CGStmtAlter, emitStmtAlter)                      \
  X(ST_GOBACK, GobackStatement, CGStmtGoback, emitStmtGoback)                  \
  X(ST_STOP, StopStatement, CGStmtStop, emitStmtStop)

#endif
