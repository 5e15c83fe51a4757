// Statement generators: CALL and CANCEL.
// See StmtGenerators.h for the form of the list.
#ifndef QMCOB_CODEGEN_STMTGENCALL_H
#define QMCOB_CODEGEN_STMTGENCALL_H

#define QMCOB_STMT_GEN_CALL(X)

#endif
