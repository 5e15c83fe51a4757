// How many arguments a CALL passed: the CALL leaves the entry it calls and
// its argument count in the runtime just before it calls, and the called
// program's entry takes them, so that a parameter the CALL did not pass
// gets no storage (a null address) instead of whatever its register or
// stack slot held.
#include "Codegen/CGDecl.h"

#include "Analyzer/TopLevel.h"
#include "Codegen/CGEmit.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/IRBuilder.h"
#include "llvm/IR/Module.h"

using namespace llvm;

namespace qmcob {

namespace {

const char *const TargetName = "qmcob_call_target";
const char *const CountName = "qmcob_call_count";
const char *const PassedName = "qmcob.passed";

// The runtime's variable `name` of type `ty`, declared once per module.
GlobalVariable *runtimeVariable(const char *name, Type *ty) {
  Module *m = getTop()->getModule();
  if (GlobalVariable *g = m->getGlobalVariable(name))
    return g;
  return new GlobalVariable(*m, ty, false, GlobalValue::ExternalLinkage,
                            nullptr, name);
}

// The number of arguments the CALL that entered `fn` passed, taken at the
// start of its entry block: all ones (every parameter passed) when the
// runtime names another entry.
Value *passedCount(Function *fn) {
  BasicBlock &entry = fn->getEntryBlock();
  for (Instruction &i : entry)
    if (i.getName() == PassedName)
      return &i;
  IRBuilder<> b(&entry, entry.getFirstInsertionPt());
  Type *ptr = i8PtrTy();
  GlobalVariable *target = runtimeVariable(TargetName, ptr);
  GlobalVariable *count = runtimeVariable(CountName, b.getInt32Ty());
  Value *called = b.CreateAlignedLoad(ptr, target, MaybeAlign(8));
  Value *mine = b.CreateICmpEQ(called, b.CreateBitCast(fn, ptr));
  Value *n = b.CreateAlignedLoad(b.getInt32Ty(), count, MaybeAlign(4));
  b.CreateAlignedStore(ConstantPointerNull::get(cast<PointerType>(ptr)),
                       target, MaybeAlign(8));
  return b.CreateSelect(mine, n, b.getInt32(-1), PassedName);
}

} // namespace

void CGDecl::emitCallArgumentCount(Value *callee, unsigned count,
                                   BasicBlock *bb) {
  IRBuilder<> b(bb);
  Type *ptr = i8PtrTy();
  b.CreateAlignedStore(b.CreateBitCast(callee, ptr),
                       runtimeVariable(TargetName, ptr), MaybeAlign(8));
  b.CreateAlignedStore(b.getInt32(count),
                       runtimeVariable(CountName, b.getInt32Ty()),
                       MaybeAlign(4));
}

Value *CGDecl::emitPassedParameter(Function *fn, unsigned index, Value *arg,
                                   BasicBlock *bb) {
  Value *passed = passedCount(fn);
  IRBuilder<> b(bb);
  Value *given = b.CreateICmpULT(b.getInt32(index), passed);
  return b.CreateSelect(given, arg, Constant::getNullValue(arg->getType()));
}

} // namespace qmcob
