// Statement generators: CALL and CANCEL.
// See StmtGenerators.h for the form of the list.
#ifndef QMCOB_CODEGEN_STMTGENCALL_H
#define QMCOB_CODEGEN_STMTGENCALL_H

#include "Codegen/CGStmtCall.h"
#include "Codegen/CGStmtCancel.h"

#define QMCOB_STMT_GEN_CALL(X)                                                 \
  X(ST_CALL, CallStatement, CGStmtCall, emitStmtCall)                          \
  X(ST_CANCEL, CancelStatement, CGStmtCancel, emitStmtCancel)

#endif
