// The stack-address probe: prints the current stack pointer.
#include "Codegen/CGStmtStackAddr.h"

#include "Codegen/BuiltinFunc.h"

namespace qmcob {

void CGStmtStackAddr::emitStmtStackAddr(StackAddrStatement *) {
  llvm::Value *sp = llvmStackSave().callFunc();
  QmcobStackPtrPrint().callFunc({sp});
}

} // namespace qmcob
