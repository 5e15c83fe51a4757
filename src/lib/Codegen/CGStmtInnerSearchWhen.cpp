// The WHEN test of SEARCH.
#include "Codegen/CGStmtInnerSearchWhen.h"

#include "AST/StatementControl.h"
#include "Codegen/CGEmit.h"

namespace qmcob {

void CGStmtInnerSearchWhen::emitStmtInnerSearchWhen(InnerSearchWhenStatement *) {
  codegenInternalError("internal: SEARCH WHEN is not generated yet");
}

} // namespace qmcob
