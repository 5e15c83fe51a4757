// Statement generators: MOVE, DISPLAY and ACCEPT.
// See StmtGenerators.h for the form of the list.
#ifndef QMCOB_CODEGEN_STMTGENCORE_H
#define QMCOB_CODEGEN_STMTGENCORE_H

#define QMCOB_STMT_GEN_CORE(X)

#endif
