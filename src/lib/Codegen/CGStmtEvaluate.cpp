// EVALUATE: the control-flow graph holds the statement as test blocks with
// inner WHEN statements and body blocks, so the statement emits nothing.
#include "Codegen/CGStmtEvaluate.h"

namespace qmcob {

void CGStmtEvaluate::emitStmtEvaluate(Statement *) {}

} // namespace qmcob
