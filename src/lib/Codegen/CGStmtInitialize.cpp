// INITIALIZE: the copy of a receiver's image, or the REPLACING moves into
// its elementary items.
#include "Codegen/CGStmtInitialize.h"

#include "AST/StatementData.h"
#include "Codegen/CGEmit.h"

namespace qmcob {

void CGStmtInitialize::emitStmtInitialize(InitializeStatement *stmt) {
  CurrStmt = stmt;
  codegenInternalError("internal: INITIALIZE is not generated yet");
}

} // namespace qmcob
