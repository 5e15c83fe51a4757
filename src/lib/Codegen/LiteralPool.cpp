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
  Module *m = getTop()->getModule();
  QM_ASSERT(m, "module not yet created");
  // A long text is made once per module: a literal of 70,000 characters
  // used in 5,000 conditions made 350 MB of constants.
  constexpr size_t SharedLength = 256;
  static Module *owner = nullptr;
  static std::unordered_map<std::string, WeakVH> shared;
  if (owner != m) {
    shared.clear();
    owner = m;
  }
  WeakVH *slot = nullptr;
  if (text.size() >= SharedLength) {
    slot = &shared[text];
    if (auto *g = cast_or_null<GlobalVariable>(static_cast<Value *>(*slot)))
      if (g->getParent() == m)
        return g;
  }
  Constant *data = ConstantDataArray::getString(getCtx(), text, false);
  GlobalVariable *g = createGlobal(data->getType(), GlobalValue::PrivateLinkage,
                                   data, ".str", 0, true);
  g->setUnnamedAddr(GlobalValue::UnnamedAddr::Global);
  if (slot)
    *slot = g;
  return g;
}

Value *LiteralPool::getGlobalStringPtr(Value *global) {
  return emitGEP(pointeeOf(global), global, {0u, 0u}, false);
}

Value *LiteralPool::lookup(const std::string &text) {
  return getGlobalStringPtr(declareLiteralString(text));
}

} // namespace qmcob
