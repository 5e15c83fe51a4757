// The registration of one USE declarative with the runtime, made each time
// the program is entered.
#ifndef QMCOB_CODEGEN_CGSTMTINNERREGISTEREXCEPTION_H
#define QMCOB_CODEGEN_CGSTMTINNERREGISTEREXCEPTION_H

namespace llvm {
class Function;
class GlobalVariable;
class Value;
} // namespace llvm

namespace qmcob {

class InnerRegisterExceptionStatement;

class CGStmtInnerRegisterException {
public:
  void
  emitStmtInnerRegisterException(InnerRegisterExceptionStatement *stmt);
  // The request slot of the program of `owner`: a program it contains puts
  // there the block of the owner's GLOBAL declarative to run and calls the
  // owner, which runs that declarative and returns.
  static llvm::GlobalVariable *useRequestSlot(llvm::Function *owner);
  // A call of the runtime's lookup of the owner's GLOBAL declarative for a
  // failing file (qmcob_find_global_decl_addr) at the end of the current
  // block: the control block, the file name, the mode of a failing OPEN
  // (0 for another statement), the owner's request slot and the flag the
  // runtime sets (0 when one applies). Gives the declarative's block address.
  static llvm::Value *callFindGlobalDecl(llvm::Value *fcd, llvm::Value *file,
                                         llvm::Value *openMode,
                                         llvm::Value *slot,
                                         llvm::Value *found);
};

} // namespace qmcob

#endif
