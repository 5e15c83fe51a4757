// QMDEBUG: prints where the program's first-call data copies are kept.
#ifndef QMCOB_CODEGEN_CGSTMTQMDEBUG_H
#define QMCOB_CODEGEN_CGSTMTQMDEBUG_H

namespace qmcob {

class QmdebugStatement;

class CGStmtQmdebug {
public:
  void emitStmtQmdebug(QmdebugStatement *stmt);
};

} // namespace qmcob

#endif
