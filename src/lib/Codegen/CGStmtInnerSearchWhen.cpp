// The test of one WHEN phrase of SEARCH and SEARCH ALL.
#include "Codegen/CGStmtInnerSearchWhen.h"

#include "AST/StatementControl.h"
#include "CGControlFlow.h"
#include "Codegen/CGExprConditional.h"

using namespace llvm;

namespace qmcob {

// One WHEN test: true enters the WHEN's body, false goes on to the next
// test (or the index step, or the key comparison).
void CGStmtInnerSearchWhen::emitStmtInnerSearchWhen(
    InnerSearchWhenStatement *stmt) {
  QM_ASSERT(stmt, "NULL Reference");
  CFGBlock *cfg = currentCFGBlock();
  BasicBlock *thenBB = llvmBlockOf(cfg->getThenBlock());
  BasicBlock *elseBB = llvmBlockOf(cfg->getElseBlock());
  if (!thenBB || !elseBB || !stmt->getCondition()) {
    codegenInternalError("internal: SEARCH WHEN without its blocks");
    return;
  }
  Value *v = CGExprConditional::emitExprCondition(stmt->getCondition());
  if (!v)
    return;
  emitCondBr(v, thenBB, elseBB);
}

} // namespace qmcob
