// INSPECT.
#include "Codegen/CGStmtInspect.h"

#include "AST/StatementIO.h"
#include "Codegen/CGEmit.h"

namespace qmcob {

void CGStmtInspect::emitStmtInspect(InspectStatement *) {
  codegenInternalError("internal: INSPECT is not generated yet");
}

} // namespace qmcob
