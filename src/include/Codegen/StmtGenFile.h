// Statement generators: the record-file, sort, report writer and XML statements.
// See StmtGenerators.h for the form of the list.
#ifndef QMCOB_CODEGEN_STMTGENFILE_H
#define QMCOB_CODEGEN_STMTGENFILE_H

#define QMCOB_STMT_GEN_FILE(X)

#endif
