// GO TO and GO TO ... DEPENDING ON.
#include "Codegen/CGStmtGoto.h"

#include "AST/AST.h"
#include "Analyzer/CFG/CFG.h"
#include "Analyzer/TopLevel.h"
#include "Codegen/CGEmit.h"
#include "QmAssert.h"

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
  if (stmt->getProcedureListSize() == 0) {
    codegenInternalError("GO TO without a target (ALTER) is not supported");
    return;
  }
  BasicBlock *dest = targetBlock(*stmt->getProcedureListBegin());
  if (!dest) {
    codegenInternalError("Cannot find GOTO Block, Unreachable");
    return;
  }
  BranchInst::Create(dest, currentBlock());
}

void CGStmtGoto::emitConditionalGoto(GotoStatement *) {
  codegenInternalError("GO TO DEPENDING ON is not generated yet");
}

} // namespace qmcob
