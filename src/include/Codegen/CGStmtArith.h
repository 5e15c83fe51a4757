// The generator of COMPUTE, ADD, SUBTRACT, MULTIPLY and DIVIDE, with the
// ROUNDED phrase and the size-error bookkeeping they share.
#ifndef QMCOB_CODEGEN_CGSTMTARITH_H
#define QMCOB_CODEGEN_CGSTMTARITH_H

#include "AST/StatementData.h"

namespace llvm {
class Value;
} // namespace llvm

namespace qmcob {

class CGExpr;
class Int32Var;

class CGStmtArith {
public:
  CGStmtArith() {}
  ~CGStmtArith() {}

  void emitStmtCompute(ComputeStatement *stmt);
  void emitStmtAdd(AddStatement *stmt);
  void emitStmtAddCorrespond(AddStatement *stmt);
  void emitStmtAddElem(AddStatement *stmt);
  void emitStmtSubtract(SubtractStatement *stmt);
  void emitStmtSubtractCorrespond(SubtractStatement *stmt);
  void emitStmtSubtractElem(SubtractStatement *stmt);
  void emitStmtMultiply(MultiplyStatement *stmt);
  void emitStmtDivide(DivideStatement *stmt);

  // The value prepared for a ROUNDED store into `receiver`: one guard digit
  // beyond the receiver's scale, adjusted half away from zero. `rec` is
  // updated to the result's digits and scale. When the rounding moved the
  // computation of `value` onto one of its paths, `*whole` (when given) is
  // set to the unrounded value as it stands after the rounding, for later
  // uses.
  llvm::Value *getRoundedValue(CGExpr &rec, llvm::Value *value,
                               Expression *receiver,
                               llvm::Value **whole = nullptr);
  llvm::Value *getRoundedValueDecNumber(CGExpr &rec, llvm::Value *value,
                                        Expression *receiver);
  llvm::Value *getRoundedValueBinary(CGExpr &rec, llvm::Value *value,
                                     Expression *receiver,
                                     llvm::Value **whole = nullptr);
  // Stores the move's size-error value into `flag` when it is not 0.
  void updateCheckVarIfOnSizeErrorOccurs(Int32Var *flag,
                                         llvm::Value *sizeError);
  // Ends the statement's block towards ON SIZE ERROR, NOT ON SIZE ERROR or
  // the end block, and makes the end block current.
  void emitExceptionHandlerBlockControl(Int32Var *flag, bool hasPhrases);
};

} // namespace qmcob

#endif
