// STRING.
#include "Codegen/CGStmtString.h"

#include "AST/StatementIO.h"
#include "Codegen/CGEmit.h"

namespace qmcob {

void CGStmtString::emitStmtString(StringStatement *) {
  codegenInternalError("internal: STRING is not generated yet");
}

} // namespace qmcob
