// Statement generators: the arithmetic statements, IF and ON.
// See StmtGenerators.h for the form of the list.
#ifndef QMCOB_CODEGEN_STMTGENARITH_H
#define QMCOB_CODEGEN_STMTGENARITH_H

#define QMCOB_STMT_GEN_ARITH(X)

#endif
