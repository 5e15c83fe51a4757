// IF: the condition and the branch that ends the statement's block. The
// statements of the branches stand in blocks of their own.
#include "Codegen/CGStmtIf.h"

#include "CGControlFlow.h"
#include "Codegen/CGExprConditional.h"

namespace qmcob {

bool CGStmtIf::getBranchTargets(const char *statement,
                                llvm::BasicBlock *&thenBB,
                                llvm::BasicBlock *&falseBB) {
  CFGBlock *cfg = currentCFGBlock();
  thenBB = llvmBlockOf(cfg->getThenBlock());
  llvm::BasicBlock *elseBB = llvmBlockOf(cfg->getElseBlock());
  falseBB = elseBB ? elseBB : llvmBlockOf(cfg->getEndBlock());
  if (thenBB && falseBB)
    return true;
  codegenInternalError(std::string(statement) +
                       " without its THEN or end block");
  return false;
}

// Ends the current block with the branch to THEN or to ELSE/end; AND/OR
// conditions branch early.
void CGStmtIf::emitStmtIf(IfStatement *stmt) {
  llvm::BasicBlock *thenBB, *falseBB;
  if (!getBranchTargets("IF", thenBB, falseBB))
    return;
  Condition *cond = stmt->getCondition();
  llvm::Value *v =
      cond && cond->getType() == CT_COMBINED
          ? CGExprConditional::generateShortCircuit(cond, thenBB, falseBB)
          : CGExprConditional::emitExprCondition(cond);
  emitCondBr(v, thenBB, falseBB);
}

} // namespace qmcob
