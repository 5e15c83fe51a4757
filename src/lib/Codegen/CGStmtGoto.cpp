// GO TO and GO TO ... DEPENDING ON.
#include "Codegen/CGStmtGoto.h"

#include "AST/AST.h"
#include "Analyzer/CFG/CFG.h"
#include "Analyzer/TopLevel.h"
#include "Codegen/CGEmit.h"
#include "Codegen/CGStmtAlter.h"
#include "Codegen/CGExpr.h"
#include "QmAssert.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Instructions.h"

using namespace llvm;

namespace qmcob {

namespace {

// The LLVM block at the start of a GO TO target: the section's start block
// when it names a section, else the paragraph's. Null when there is none.
BasicBlock *targetBlock(GotoProcedure *target) {
  CFGBlock *start = nullptr;
  if (!target)
    return nullptr;
  if (target->getSection())
    start = target->getSection()->getStartBlock();
  else if (target->getParagraph())
    start = target->getParagraph()->getStartBlock();
  return start ? start->getLLVMBlock() : nullptr;
}

} // namespace

void CGStmtGoto::emitStmtGoto(GotoStatement *stmt) {
  QM_ASSERT(stmt, "NULL Reference");
  if (stmt->getDependingName())
    emitConditionalGoto(stmt);
  else
    emitUnconditionalGoto(stmt);
}

void CGStmtGoto::emitUnconditionalGoto(GotoStatement *stmt) {
  BasicBlock *dest = stmt->getProcedureListSize()
                         ? targetBlock(*stmt->getProcedureListBegin())
                         : nullptr;
  if (stmt->getProcedureListSize() && !dest) {
    codegenInternalError("Cannot find GOTO Block, Unreachable");
    return;
  }
  CGStmtAlter alter;
  if (alter.emitAlterableGoto(stmt, dest))
    return;
  if (!dest) {
    // GO TO without a procedure name: only the target an ALTER statement
    // gives it can be generated.
    codegenSourceError(stmt, "a GO TO without a procedure name must be the "
                             "paragraph that an ALTER statement changes");
    return;
  }
  BranchInst::Create(dest, currentBlock());
}

void CGStmtGoto::emitConditionalGoto(GotoStatement *stmt) {
  TopLevel *top = getTop();
  CFGBlock *after = top->getCurrentCFGBlock()
                        ? top->getCurrentCFGBlock()->getSuccessorBlock()
                        : nullptr;
  if (!after || !after->getLLVMBlock()) {
    codegenInternalError("Cannot find GOTO Block, Unreachable");
    return;
  }
  // The value is taken whole (an i64 where its type does not hold it in
  // 32 bits): one outside 1 to n goes on after the GO TO, whatever its low
  // bits are.
  Value *index = CGExpr().evaluatePosition(stmt->getDependingName());
  if (!index || hasCodegenError())
    return;
  auto *indexTy = cast<IntegerType>(index->getType());
  // Every target needs a start block before any code is emitted.
  std::vector<BasicBlock *> targets;
  if (stmt->getProcedureListSize())
    for (auto it = stmt->getProcedureListBegin(),
              e = stmt->getProcedureListEnd();
         it != e; ++it) {
      BasicBlock *dest = targetBlock(*it);
      if (!dest) {
        codegenInternalError("Unreachable");
        return;
      }
      targets.push_back(dest);
    }
  BasicBlock *cur = currentBlock();
  SwitchInst *sw = SwitchInst::Create(index, after->getLLVMBlock(),
                                      static_cast<unsigned>(targets.size()),
                                      cur);
  BasicBlock *place = cur;
  for (size_t i = 0; i < targets.size(); ++i) {
    BasicBlock *c =
        BasicBlock::Create(getCtx(), "qmdummy_case", cur->getParent());
    c->moveAfter(place);
    place = c;
    BranchInst::Create(targets[i], c);
    sw->addCase(ConstantInt::get(indexTy, i + 1), c);
  }
  top->setCurrentBlock(after->getLLVMBlock());
}

} // namespace qmcob
