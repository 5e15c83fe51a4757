// DISPLAY: one call of the runtime's display entry per operand, each operand
// described to it as a character string.
#ifndef QMCOB_CODEGEN_CGSTMTDISPLAY_H
#define QMCOB_CODEGEN_CGSTMTDISPLAY_H

#include <vector>

namespace llvm {
class Value;
} // namespace llvm

namespace qmcob {

class DisplayStatement;
class Expression;

class CGStmtDisplay {
public:
  void emitStmtDisplay(DisplayStatement *stmt);

  // Fills slot 0 of the five call arguments for `operand` and emits the call.
  void callDisplayFunction(Expression *operand,
                           std::vector<llvm::Value *> &args);
  // The same, guarded against a LINKAGE record that was not passed: the
  // run then ends abnormally.
  void callDisplayFunctionLinkage(Expression *operand,
                                  std::vector<llvm::Value *> &args);

  // The descriptor storage for each kind of operand.
  llvm::Value *getOperandValueUnsignedZoned(Expression *operand);
  llvm::Value *getOperandValuePacked(Expression *operand);
  llvm::Value *getOperandValueCommon(Expression *operand);
};

} // namespace qmcob

#endif
