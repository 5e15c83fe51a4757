// Intrinsic character and numeric-value functions: ORD, CHAR, NUMVAL and
// NUMVAL-C.
#include "CGExprUtil.h"
#include "CGIntrinsicForms.h"

#include "AST/AST.h"
#include "Codegen/BuiltinFunc.h"

using namespace llvm;

namespace qmcob {

static Value *alphabetOfProgram() {
  return takeTemp(PredefinedVar::VT_ALPHABET)->getValue();
}

// The argument of NUMVAL and NUMVAL-C, which read text: a numeric-edited
// item reaches the runtime as its edited text with its declaration, not as
// the number a load would make of it.
static void setTextArgument(CGExpr &self, Expression *arg,
                            std::vector<Value *> &args, int &index) {
  if (arg->getDataCategory() == DC_NUMERIC_EDITED)
    self.setOperandArgumentLvalue(arg, args, index);
  else
    self.setOperandArgument(arg, args, index, false);
}

Value *CGExpr::evaluateExprIntrinsicOrd(FunctionIdentifierExpression *expr) {
  setIntrinsicResult(DC_NUMERIC, EVS_INT32, 3, 0);
  std::vector<Expression *> in;
  if (!intrinsicArguments(expr, in, 1))
    return nullptr;
  std::vector<Value *> args(2, nullptr);
  int index = 0;
  setOperandArgument(in[0], args, index, false);
  args[1] = alphabetOfProgram();
  return QmcobIntrinsicOrd().callFunc(args, "");
}

Value *CGExpr::evaluateExprIntrinsicChar(FunctionIdentifierExpression *expr) {
  setIntrinsicResult(DC_ALPHANUMERIC, EVS_STRING);
  Strlen = constI32(1);
  std::vector<Expression *> in;
  if (!intrinsicArguments(expr, in, 1))
    return nullptr;
  std::vector<Value *> args(3, nullptr);
  int index = 0;
  setOperandArgument(in[0], args, index, false);
  args[1] = alphabetOfProgram();
  Str32767 *text = takeText();
  args[2] = text->loadValue();
  QmcobIntrinsicChar().callFunc(args, "");
  return text->getValue();
}

Value *CGExpr::evaluateExprIntrinsicNumval(FunctionIdentifierExpression *expr) {
  setIntrinsicResult(DC_INTERNAL_FLOATING_POINT, EVS_DOUBLE);
  std::vector<Expression *> in;
  if (!intrinsicArguments(expr, in, 1))
    return nullptr;
  std::vector<Value *> args(2, nullptr);
  int index = 0;
  setTextArgument(*this, in[0], args, index);
  args[1] = decimalCommaArg();
  return QmcobIntrinsicNumval().callFunc(args, "");
}

Value *CGExpr::evaluateExprIntrinsicNumvalC(FunctionIdentifierExpression *expr) {
  setIntrinsicResult(DC_INTERNAL_FLOATING_POINT, EVS_DOUBLE);
  std::vector<Expression *> in;
  if (!intrinsicArguments(expr, in, 1))
    return nullptr;
  std::vector<Value *> args(3, nullptr);
  int index = 0;
  setTextArgument(*this, in[0], args, index);
  if (in.size() > 1)
    setOperandArgument(in[1], args, index, false);
  else
    args[1] = emitBitCast(ConstantPointerNull::get(
                              cast<PointerType>(i8PtrTy())),
                          QmcobOperand::getLLVMType()->getPointerTo());
  args[2] = decimalCommaArg();
  return QmcobIntrinsicNumvalC().callFunc(args, "");
}

} // namespace qmcob
