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
  // STOP RUN: leaves the RETURN-CODE of the program that runs it as the
  // run unit's stop code.
  void emitSaveStopCode();
  // The main program after a STOP RUN: a stop code left by any program of
  // the run unit becomes its RETURN-CODE, which it then returns.
  void emitTakeStopCode();
};

} // namespace qmcob

#endif
