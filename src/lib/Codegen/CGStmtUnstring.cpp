// UNSTRING.
#include "Codegen/CGStmtUnstring.h"

#include "AST/StatementIO.h"
#include "Codegen/CGEmit.h"

namespace qmcob {

void CGStmtUnstring::emitStmtUnstring(UnstringStatement *) {
  codegenInternalError("internal: UNSTRING is not generated yet");
}

} // namespace qmcob
