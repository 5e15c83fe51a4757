// Block helpers shared by the control-statement generators: making named
// blocks of the current function at a given place, ending the current block
// and moving the context's current block.
#ifndef QMCOB_CODEGEN_CGCONTROLFLOW_H
#define QMCOB_CODEGEN_CGCONTROLFLOW_H

#include "Analyzer/CFG/CFG.h"
#include "Analyzer/TopLevel.h"
#include "Codegen/CGEmit.h"
#include "QmAssert.h"

#include "llvm/IR/BasicBlock.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Instructions.h"

namespace qmcob {

// A new block placed directly after `after`, in its function; at the end of
// the current function when no block is given.
inline llvm::BasicBlock *createBlockAfter(const llvm::Twine &name,
                                          llvm::BasicBlock *after) {
  llvm::Function *fn =
      after ? after->getParent() : getTop()->getCurrentFunction();
  QM_ASSERT(fn, "no current function");
  return llvm::BasicBlock::Create(getCtx(), name, fn,
                                  after ? after->getNextNode() : nullptr);
}

inline void setCurrent(llvm::BasicBlock *bb) { getTop()->setCurrentBlock(bb); }

inline void emitBr(llvm::BasicBlock *dest) {
  llvm::BranchInst::Create(dest, currentBlock());
}

inline void emitCondBr(llvm::Value *cond, llvm::BasicBlock *t,
                       llvm::BasicBlock *f) {
  llvm::BranchInst::Create(t, f, cond, currentBlock());
}

// The LLVM block of a control-flow block; null for a missing link.
inline llvm::BasicBlock *llvmBlockOf(CFGBlock *b) {
  return b ? b->getLLVMBlock() : nullptr;
}

inline CFGBlock *currentCFGBlock() {
  CFGBlock *b = getTop()->getCurrentCFGBlock();
  QM_ASSERT(b, "no current control-flow block");
  return b;
}

// An integer brought to 32 bits: narrower values extended (by sign when
// `signExtend`), wider ones cut to their low 32 bits.
inline llvm::Value *fitToInt32(llvm::Value *v, bool signExtend) {
  llvm::Type *i32 = llvm::Type::getInt32Ty(getCtx());
  unsigned bits = v->getType()->getIntegerBitWidth();
  if (bits == 32)
    return v;
  if (bits > 32)
    return new llvm::TruncInst(v, i32, "", currentBlock());
  if (signExtend)
    return new llvm::SExtInst(v, i32, "", currentBlock());
  return new llvm::ZExtInst(v, i32, "", currentBlock());
}

} // namespace qmcob

#endif
