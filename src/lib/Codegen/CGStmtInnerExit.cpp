// The exit at the end of a performed range or an in-line PERFORM body: with
// an active PERFORM it clears the return variable and goes back (longjmp to
// the PERFORM's jump buffer, or an indirect branch to a stored block
// address); without one it continues with the code after the exit.
#include "Codegen/CGStmtInnerExit.h"

#include "AST/DivisionProcedure.h"
#include "AST/StatementControl.h"
#include "CGControlFlow.h"
#include "Codegen/CGStmtPerform.h"
#include "Codegen/PredefVarPool.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"

using namespace llvm;

namespace qmcob {

// The longjmp back to the PERFORM whose jump buffer is at `buffer`.
static void emitLongjmp(Value *buffer) {
  Type *bufTy = CGStmtPerform::getJmpBufType();
  Value *buf = emitBitCast(buffer, PointerType::getUnqual(bufTy));
  Value *tag = emitGEP(bufTy, buf, {0, 0}, true);
  Function *longjmp = CGStmtPerform::getLongjmp();
  CallInst::Create(longjmp->getFunctionType(), longjmp, {tag, constI32(1)}, "",
                   currentBlock());
}

void CGStmtInnerExit::emitStmtInnerExit(InnerExitStatement *stmt) {
  QM_ASSERT(stmt, "NULL Reference");
  CFGBlock *cfg = currentCFGBlock();
  BasicBlock *b = currentBlock();
  ProcedureMarks *proc = stmt->getSection();
  if (!proc)
    proc = stmt->getParagraph();
  Value *nullPtr = ConstantPointerNull::get(cast<PointerType>(i8PtrTy()));
  bool performed = proc && proc->getPerformLineSize();
  bool declarative = proc && CGStmtPerform::isDeclarativeSection(proc);

  // A declarative section that also ends PERFORM ranges: an active PERFORM
  // is found in its own slot first; otherwise the declaratives dispatch's
  // block address is followed below.
  if (performed && declarative) {
    BasicBlock *jumpBB = createBlockAfter("innerexit.then", b);
    BasicBlock *dispatchBB = createBlockAfter("innerexit.dispatch", jumpBB);
    Value *perf = CGStmtPerform::getPerformVariable(proc);
    Value *buf = emitLoad(i8PtrTy(), perf, 8, "retAddr");
    emitCondBr(new ICmpInst(*b, ICmpInst::ICMP_NE, buf, nullPtr), jumpBB,
               dispatchBB);
    setCurrent(jumpBB);
    emitStore(nullPtr, perf, 8);
    emitLongjmp(buf);
    emitBr(dispatchBB);
    setCurrent(dispatchBB);
    b = dispatchBB;
    performed = false;
  }

  BasicBlock *thenBB = createBlockAfter("innerexit.then", b);
  BasicBlock *endBB = createBlockAfter("innerexit.end", thenBB);
  Value *retVar = proc ? CGStmtPerform::getReturnVariable(proc)
                       : CGStmtPerform::getInlineReturnVariable(
                             stmt->getStmtPerform());
  Value *addr = emitLoad(i8PtrTy(), retVar, 8, "retAddr");
  emitCondBr(new ICmpInst(*b, ICmpInst::ICMP_NE, addr, nullPtr), thenBB, endBB);

  setCurrent(thenBB);
  auto *tmp = cast<PointerVar>(PredefVarPool::getPredefPoolInstance()->getVar(
      PredefinedVar::VT_POINTER));
  tmp->setValue(addr);
  emitStore(nullPtr, retVar, 8);

  if (performed) {
    // The PERFORM stored the address of its jump buffer.
    emitLongjmp(addr);
    emitBr(endBB);
  } else {
    // An in-line body's return block, or a block address the declaratives
    // dispatch stored: every block that may be such a target is listed.
    std::string pattern = "qmdummy_perform_";
    if (!proc)
      pattern += std::to_string(stmt->getStmtPerform()->getBeginLineNo()) +
                 "_line";
    Value *dest = tmp->loadValue();
    CFGGraph *graph = getTop()->getCurrentCFGFunction()->getBody();
    std::vector<BasicBlock *> targets;
    for (CFGBlockListIt it = graph->getBlockListBegin(),
                        e = graph->getBlockListEnd();
         it != e; ++it) {
      const std::string &name = (*it)->getName();
      if ((name.find(pattern) != std::string::npos ||
           name.find("qmdummy_declarative") != std::string::npos) &&
          (*it)->getLLVMBlock())
        targets.push_back((*it)->getLLVMBlock());
    }
    IndirectBrInst *br =
        IndirectBrInst::Create(dest, targets.size(), currentBlock());
    for (BasicBlock *t : targets)
      br->addDestination(t);
  }

  setCurrent(endBB);
  BasicBlock *next = llvmBlockOf(cfg->getSuccessorBlock());
  if (!next) {
    codegenInternalError("internal: range exit without successor block");
    return;
  }
  emitBr(next);
}

} // namespace qmcob
