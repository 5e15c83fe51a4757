// The inner branch behind the registration of USE declaratives: a branch
// that is never taken keeps the declarative sections' blocks in the function
// as possible targets of the declaratives dispatch.
#include "Codegen/CGStmtInnerBranch.h"

#include "AST/DivisionProcedure.h"
#include "AST/StatementControl.h"
#include "CGControlFlow.h"
#include "Codegen/PredefVarPool.h"

#include "llvm/IR/Constants.h"

using namespace llvm;

namespace qmcob {

void CGStmtInnerBranch::emitStmtInnerBranch(InnerBranchStatement *stmt) {
  QM_ASSERT(stmt, "NULL Reference");
  BasicBlock *next = llvmBlockOf(currentCFGBlock()->getSuccessorBlock());
  if (!next) {
    codegenInternalError("internal: inner branch without successor block");
    return;
  }
  BasicBlock *thenBB = createBlockAfter("qmdummy_then", nullptr);
  Value *never = new ICmpInst(*currentBlock(), ICmpInst::ICMP_EQ, constI32(0),
                              constI32(1));
  emitCondBr(never, thenBB, next);
  setCurrent(thenBB);
  if (!stmt->getSectionListSize()) {
    emitBr(next);
    return;
  }
  PredefinedVar *tmp =
      PredefVarPool::getPredefPoolInstance()->getVar(PredefinedVar::VT_POINTER);
  IndirectBrInst *br = IndirectBrInst::Create(
      tmp->loadValue(), stmt->getSectionListSize(), currentBlock());
  for (SectListIt it = stmt->getSectionListBegin(),
                  e = stmt->getSectionListEnd();
       it != e; ++it) {
    auto *bb = dyn_cast_or_null<BasicBlock>(
        getTop()->lookupSymbol((*it)->getSectionName()->getWordData(), true));
    if (bb)
      br->addDestination(bb);
  }
}

} // namespace qmcob
