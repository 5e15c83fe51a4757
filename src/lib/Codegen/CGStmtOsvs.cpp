// The OS/VS ON statement: the branch on the condition over the statement's
// execution counter (the counter's ADD is generated before it).
#include "Codegen/CGStmtOsvs.h"

#include "CGControlFlow.h"
#include "Codegen/CGExprConditional.h"
#include "Codegen/CGStmtIf.h"

namespace qmcob {

// Ends the current block with the branch to THEN or to ELSE/end; the
// condition is evaluated whole.
void CGStmtOsvs::emitStmtOn(OnStatement *stmt) {
  llvm::BasicBlock *thenBB, *falseBB;
  if (!CGStmtIf::getBranchTargets("ON", thenBB, falseBB))
    return;
  llvm::Value *v = CGExprConditional::emitExprCondition(stmt->getCondition());
  emitCondBr(v, thenBB, falseBB);
}

} // namespace qmcob
