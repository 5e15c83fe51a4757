// GOBACK: finalizes the program and returns its result (RETURN-CODE or the
// RETURNING item). The driver also uses it for the implicit return at the end
// of a program and on the normal STOP RUN path of the main program.
#ifndef QMCOB_CODEGEN_CGSTMTGOBACK_H
#define QMCOB_CODEGEN_CGSTMTGOBACK_H

namespace qmcob {

class GobackStatement;

class CGStmtGoback {
public:
  // `stmt` may be null; it is not used.
  void emitStmtGoback(GobackStatement *stmt);
};

} // namespace qmcob

#endif
