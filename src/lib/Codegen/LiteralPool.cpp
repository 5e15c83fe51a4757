// The literal pool.
#include "Codegen/LiteralPool.h"

#include "Analyzer/TopLevel.h"
#include "Codegen/CGEmit.h"
#include "QmAssert.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Module.h"

using namespace llvm;

namespace qmcob {

LiteralPool *LiteralPool::getLiteralPool() {
  static LiteralPool *Instance = new LiteralPool();
  return Instance;
}

GlobalVariable *LiteralPool::declareLiteralString(const std::string &text) {
  Module *m = getTop()->getModule();
  QM_ASSERT(m, "module not yet created");
  Constant *data = ConstantDataArray::getString(getCtx(), text, false);
  GlobalVariable *g = createGlobal(data->getType(), GlobalValue::PrivateLinkage,
                                   data, ".str", 0, true);
  g->setUnnamedAddr(GlobalValue::UnnamedAddr::Global);
  return g;
}

Value *LiteralPool::getGlobalStringPtr(Value *global) {
  return emitGEP(pointeeOf(global), global, {0u, 0u}, false);
}

Value *LiteralPool::lookup(const std::string &text) {
  return getGlobalStringPtr(declareLiteralString(text));
}

} // namespace qmcob
