// The inner branch behind the registration of USE declaratives: a branch
// that is never taken keeps the declarative sections' blocks in the function
// as possible targets of the declaratives dispatch. A program with GLOBAL
// declaratives also answers here the request of a program it contains: it
// runs the declarative the request names and returns to its caller.
#include "Codegen/CGStmtInnerBranch.h"

#include "AST/DivisionProcedure.h"
#include "AST/GlobalUse.h"
#include "AST/Program.h"
#include "AST/StatementControl.h"
#include "CGControlFlow.h"
#include "Codegen/CGStmtInnerRegisterException.h"
#include "Codegen/CGStmtPerform.h"
#include "Codegen/PredefVarPool.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/GlobalVariable.h"

using namespace llvm;

namespace qmcob {

// A contained program that failed on a file puts the block of this
// program's GLOBAL declarative into the request slot and calls this
// program. The declarative then runs in this call's frame; its end comes
// back to this block, which sees the request served and returns. Without a
// request the program goes on as always.
void CGStmtInnerBranch::emitUseRequest(InnerBranchStatement *stmt) {
  BasicBlock *here = currentBlock();
  Function *fn = here->getParent();
  Constant *null = ConstantPointerNull::get(cast<PointerType>(i8PtrTy()));
  AllocaInst *serving = emitEntryAlloca(i8PtrTy(), 8, "servingUse");
  new StoreInst(null, serving, false, Align(8), getTop()->getFirstInst());
  BasicBlock *done = createBlockAfter("qmdummy_use_request_done", here);
  BasicBlock *ask = createBlockAfter("qmdummy_use_request", done);
  BasicBlock *serve = createBlockAfter("qmdummy_use_request_run", ask);
  BasicBlock *none = createBlockAfter("qmdummy_use_request_none", serve);

  Value *held = emitLoad(i8PtrTy(), serving, 8, "use_served");
  emitCondBr(new ICmpInst(*here, ICmpInst::ICMP_NE, held, null), done, ask);
  Type *rt = fn->getReturnType();
  ReturnInst::Create(getCtx(), rt->isVoidTy() ? nullptr : Constant::getNullValue(rt),
                     done);

  setCurrent(ask);
  GlobalVariable *slot = CGStmtInnerRegisterException::useRequestSlot(fn);
  Value *request = emitLoad(i8PtrTy(), slot, 8, "use_request");
  emitCondBr(new ICmpInst(*ask, ICmpInst::ICMP_NE, request, null), serve, none);

  setCurrent(serve);
  emitStore(null, slot, 8);
  emitStore(request, serving, 8);
  Value *back = CGStmtPerform::loadBlockAddress(here);
  for (SectListIt it = stmt->getSectionListBegin(),
                  e = stmt->getSectionListEnd();
       it != e; ++it)
    emitStore(back, CGStmtPerform::getReturnVariable(*it), 8);
  IndirectBrInst *br =
      IndirectBrInst::Create(request, stmt->getSectionListSize(), serve);
  for (SectListIt it = stmt->getSectionListBegin(),
                  e = stmt->getSectionListEnd();
       it != e; ++it)
    if (auto *bb = dyn_cast_or_null<BasicBlock>(getTop()->lookupSymbol(
            (*it)->getSectionName()->getWordData(), true)))
      br->addDestination(bb);
  setCurrent(none);
}

void CGStmtInnerBranch::emitStmtInnerBranch(InnerBranchStatement *stmt) {
  QM_ASSERT(stmt, "NULL Reference");
  BasicBlock *next = llvmBlockOf(currentCFGBlock()->getSuccessorBlock());
  if (!next) {
    codegenInternalError("internal: inner branch without successor block");
    return;
  }
  SourceUnit *unit = getTop()->getCurrentSourceUnit();
  if (unit && hasGlobalErrorUse(*unit) && stmt->getSectionListSize())
    emitUseRequest(stmt);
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
