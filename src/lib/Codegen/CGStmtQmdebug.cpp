// QMDEBUG: prints the addresses of the program's first-call data copies and
// what they hold.
#include "Codegen/CGStmtQmdebug.h"

#include "Analyzer/CFG/CFG.h"
#include "Analyzer/TopLevel.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/CGEmit.h"

#include "llvm/IR/Constants.h"

using namespace llvm;

namespace qmcob {

void CGStmtQmdebug::emitStmtQmdebug(QmdebugStatement *) {
  CFGFunc *func = getTop()->getCurrentCFGFunction();
  if (!func) {
    codegenInternalError("internal: QMDEBUG outside a program");
    return;
  }
  static const char *const Prefixes[] = {"_qmcob_cancel_memory_without_init_",
                                         "_qmcob_cancel_memory_with_init_"};
  Value *globals[2];
  for (int i = 0; i < 2; ++i) {
    globals[i] = getTop()->lookupSymbol(Prefixes[i] + func->getName(), true);
    // The copies exist only in a called program with items with and
    // without VALUE.
    if (!globals[i]) {
      codegenInternalError("QMDEBUG needs a called program with data items "
                           "with and without VALUE");
      return;
    }
  }
  for (Value *g : globals)
    QmcobDebug2().callFunc({emitBitCast(g, i8PtrTy())});
}

} // namespace qmcob
