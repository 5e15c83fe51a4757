// IF: the condition and the branch that ends the statement's block.
#include "Codegen/CGStmtIf.h"

#include "Codegen/CGEmit.h"

namespace qmcob {

void CGStmtIf::emitStmtIf(IfStatement *) {
  codegenInternalError("IF is not generated yet");
}

} // namespace qmcob
