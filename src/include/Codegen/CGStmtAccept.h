// ACCEPT: reads standard input or the console into the receiving item, or a
// date or time text that is then moved into it by the MOVE rules.
#ifndef QMCOB_CODEGEN_CGSTMTACCEPT_H
#define QMCOB_CODEGEN_CGSTMTACCEPT_H

namespace qmcob {

class AcceptStatement;

class CGStmtAccept {
public:
  void emitStmtAccept(AcceptStatement *stmt);
  void emitStmtAcceptNormal(AcceptStatement *stmt, unsigned device);
  void emitStmtAcceptDateFormat(AcceptStatement *stmt, unsigned device);
};

} // namespace qmcob

#endif
