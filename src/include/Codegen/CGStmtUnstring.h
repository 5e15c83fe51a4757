// UNSTRING: one call of the runtime's UNSTRING routine and the moves of
// the counts it hands back.
#ifndef QMCOB_CODEGEN_CGSTMTUNSTRING_H
#define QMCOB_CODEGEN_CGSTMTUNSTRING_H

namespace qmcob {

class UnstringStatement;

class CGStmtUnstring {
public:
  void emitStmtUnstring(UnstringStatement *stmt);
};

} // namespace qmcob

#endif
