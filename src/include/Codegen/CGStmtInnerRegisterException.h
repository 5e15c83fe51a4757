// The registration of one USE declarative with the runtime, made each time
// the program is entered.
#ifndef QMCOB_CODEGEN_CGSTMTINNERREGISTEREXCEPTION_H
#define QMCOB_CODEGEN_CGSTMTINNERREGISTEREXCEPTION_H

namespace qmcob {

class InnerRegisterExceptionStatement;

class CGStmtInnerRegisterException {
public:
  void
  emitStmtInnerRegisterException(InnerRegisterExceptionStatement *stmt);
};

} // namespace qmcob

#endif
