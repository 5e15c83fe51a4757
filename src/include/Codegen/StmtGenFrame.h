// Statement generators: GOBACK, EXIT PROGRAM, GO TO and STOP.
// See StmtGenerators.h for the form of the list.
#ifndef QMCOB_CODEGEN_STMTGENFRAME_H
#define QMCOB_CODEGEN_STMTGENFRAME_H

#define QMCOB_STMT_GEN_FRAME(X)

#endif
