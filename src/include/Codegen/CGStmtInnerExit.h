// The exit at the end of a performed range or of an in-line PERFORM body.
#ifndef QMCOB_CODEGEN_CGSTMTINNEREXIT_H
#define QMCOB_CODEGEN_CGSTMTINNEREXIT_H

namespace qmcob {

class InnerExitStatement;

class CGStmtInnerExit {
public:
  void emitStmtInnerExit(InnerExitStatement *stmt);
};

} // namespace qmcob

#endif
