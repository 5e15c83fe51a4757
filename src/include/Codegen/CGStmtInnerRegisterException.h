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
};

} // namespace qmcob

#endif
