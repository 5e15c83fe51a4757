// The stack-address probe: prints the current stack pointer.
#ifndef QMCOB_CODEGEN_CGSTMTSTACKADDR_H
#define QMCOB_CODEGEN_CGSTMTSTACKADDR_H

namespace qmcob {

class StackAddrStatement;

class CGStmtStackAddr {
public:
  void emitStmtStackAddr(StackAddrStatement *stmt);
};

} // namespace qmcob

#endif
