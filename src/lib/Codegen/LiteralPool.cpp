// The literal pool.
#include "Codegen/LiteralPool.h"

#include "Analyzer/TopLevel.h"
#include "Codegen/CGEmit.h"
#include "QmAssert.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Module.h"
#include "llvm/IR/ValueHandle.h"

#include <unordered_map>

using namespace llvm;

namespace qmcob {

LiteralPool *LiteralPool::getLiteralPool() {
  static LiteralPool *Instance = new LiteralPool();
  return Instance;
}

GlobalVariable *LiteralPool::declareLiteralString(const std::string &text) {
  return declareConstant(ConstantDataArray::getString(getCtx(), text, false),
                         ".str");
}

GlobalVariable *LiteralPool::declareConstant(Constant *init, const char *name) {
  Module *m = getTop()->getModule();
  QM_ASSERT(m, "module not yet created");
  // Constants are unique in the context, so the constant itself is the key.
  // One global per value: a literal of 70,000 characters used in 5,000
  // conditions made 350 MB of constants, and each of 40,000 MERGE statements
  // made its own copies of its messages.
  static Module *owner = nullptr;
  static std::unordered_map<Constant *, WeakVH> shared;
  if (owner != m) {
    shared.clear();
    owner = m;
  }
  WeakVH &slot = shared[init];
  if (auto *g = cast_or_null<GlobalVariable>(static_cast<Value *>(slot)))
    if (g->getParent() == m)
      return g;
  GlobalVariable *g = createGlobal(init->getType(), GlobalValue::PrivateLinkage,
                                   init, name, 0, true);
  g->setUnnamedAddr(GlobalValue::UnnamedAddr::Global);
  slot = g;
  return g;
}

Value *LiteralPool::getGlobalStringPtr(Value *global) {
  return emitGEP(pointeeOf(global), global, {0u, 0u}, false);
}

Value *LiteralPool::lookup(const std::string &text) {
  return getGlobalStringPtr(declareLiteralString(text));
}

} // namespace qmcob
