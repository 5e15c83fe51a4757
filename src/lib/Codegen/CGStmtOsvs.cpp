// The OS/VS ON statement: the branch on the execution counter's condition.
#include "Codegen/CGStmtOsvs.h"

#include "Codegen/CGEmit.h"

namespace qmcob {

void CGStmtOsvs::emitStmtOn(OnStatement *) {
  codegenInternalError("ON is not generated yet");
}

} // namespace qmcob
