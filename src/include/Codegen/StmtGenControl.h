// Statement generators: PERFORM and its range exits, the inner statements, NEXT SENTENCE, SET, EVALUATE, SEARCH, STRING, UNSTRING, INSPECT, INITIALIZE, trace and debugger statements.
// See StmtGenerators.h for the form of the list.
#ifndef QMCOB_CODEGEN_STMTGENCONTROL_H
#define QMCOB_CODEGEN_STMTGENCONTROL_H

#define QMCOB_STMT_GEN_CONTROL(X)

#endif
