// The statement generator table of the code generator: every statement kind
// with a generator, its AST class, its generator class and the generator's
// emit method. Each group header lists its kinds as
//   X(KIND, StatementClass, GeneratorClass, emitMethod)
// and includes the headers of its generators; the driver expands the list
// into its dispatch (a fresh generator per statement, given the statement).
#ifndef QMCOB_CODEGEN_STMTGENERATORS_H
#define QMCOB_CODEGEN_STMTGENERATORS_H

#include "Codegen/StmtGenFrame.h"
#include "Codegen/StmtGenCore.h"
#include "Codegen/StmtGenArith.h"
#include "Codegen/StmtGenControl.h"
#include "Codegen/StmtGenCall.h"
#include "Codegen/StmtGenFile.h"

#define QMCOB_STMT_GENERATORS(X)                                               \
  QMCOB_STMT_GEN_FRAME(X)                                                      \
  QMCOB_STMT_GEN_CORE(X)                                                       \
  QMCOB_STMT_GEN_ARITH(X)                                                      \
  QMCOB_STMT_GEN_CONTROL(X)                                                    \
  QMCOB_STMT_GEN_CALL(X)                                                       \
  QMCOB_STMT_GEN_FILE(X)

#endif
