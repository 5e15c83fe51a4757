// EVALUATE itself: the control-flow graph already holds it as test blocks
// and inner WHEN statements, so the statement emits nothing.
#ifndef QMCOB_CODEGEN_CGSTMTEVALUATE_H
#define QMCOB_CODEGEN_CGSTMTEVALUATE_H

namespace qmcob {

class Statement;

class CGStmtEvaluate {
public:
  void emitStmtEvaluate(Statement *stmt);
};

} // namespace qmcob

#endif
