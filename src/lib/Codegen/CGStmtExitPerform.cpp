// EXIT PERFORM: a branch to the after block of the innermost in-line
// PERFORM.
#include "Codegen/CGStmtExitPerform.h"

#include "AST/StatementControl.h"
#include "CGControlFlow.h"

using namespace llvm;

namespace qmcob {

void CGStmtExitPerform::emitStmtExitPerform(ExitPerformStatement *stmt) {
  QM_ASSERT(stmt, "NULL Reference");
  BasicBlock *after = llvmBlockOf(stmt->getAfterBlock());
  if (!after) {
    codegenInternalError("EXIT PERFORM outside an in-line PERFORM");
    return;
  }
  emitBr(after);
}

} // namespace qmcob
