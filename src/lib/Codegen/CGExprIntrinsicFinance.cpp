// Intrinsic PRESENT-VALUE, ANNUITY, FACTORIAL, INTEGER, INTEGER-PART, MOD and
// REM.
#include "CGExprUtil.h"

#include "AST/AST.h"
#include "Codegen/BuiltinFunc.h"

using namespace llvm;

namespace qmcob {

// Generates the runtime calls for a group of numeric intrinsic functions, one method for each
// function or closely related pair. A method first checks and collects its arguments, giving null
// if that fails, then turns them into operands, emits the call and records on this object the
// category, storage and digits of the value it returns. Results come back in two ways: as the
// call's own return value, or through a decimal-number temporary that the call fills and the
// method loads afterwards. The recorded storage has to match the way chosen, because it describes
// the returned value.
Value *CGExpr::evaluateExprIntrinsicPresentValue(FunctionIdentifierExpression *expr) {
  std::vector<Expression *> in;
  if (!intrinsicArguments(expr, in, 1))
    return nullptr;
  // One slot more than the arguments, for the count in slot 1. Three arguments fill four slots:
  // the first argument, the count 2, then the second and third. A lone argument gives a count of
  // 0.
  std::vector<Value *> args(in.size() + 1, nullptr);
  int index = 0;
  setOperandArgument(in[0], args, index, false);
  args[index++] = constI32(static_cast<std::int64_t>(in.size() - 1));
  for (size_t i = 1; i < in.size(); ++i)
    setOperandArgument(in[i], args, index, false);
  Value *result = QmcobIntrinsicPresentValue().callFunc(args, "");
  setIntrinsicResult(DC_INTERNAL_FLOATING_POINT, EVS_DOUBLE);
  return result;
}

Value *CGExpr::evaluateExprIntrinsicAnnuity(FunctionIdentifierExpression *expr) {
  setIntrinsicResult(DC_INTERNAL_FLOATING_POINT, EVS_DOUBLE);
  std::vector<Expression *> in;
  if (!intrinsicArguments(expr, in, 2))
    return nullptr;
  std::vector<Value *> args(2, nullptr);
  int index = 0;
  setOperandArgument(in[0], args, index, false);
  setOperandArgument(in[1], args, index, false);
  return QmcobIntrinsicAnnuity().callFunc(args, "");
}

// The result travels through slot 0, so operands start at index 1; the call's return value is
// dropped and the number is loaded from the temporary only after the call.
Value *CGExpr::evaluateExprIntrinsicFactorial(FunctionIdentifierExpression *expr) {
  setIntrinsicResult(DC_NUMERIC, EVS_BIGNUM, 31, 0);
  std::vector<Expression *> in;
  if (!intrinsicArguments(expr, in, 1))
    return nullptr;
  std::vector<Value *> args(2, nullptr);
  BigNumVar *dec = takeBigNum();
  args[0] = dec->loadValue();
  int index = 1;
  setOperandArgument(in[0], args, index, false);
  QmcobIntrinsicFactorial().callFunc(args, "");
  return dec->loadValue();
}

Value *CGExpr::evaluateExprIntrinsicInteger(FunctionIdentifierExpression *expr) {
  setDataCategory(DC_NUMERIC);
  std::vector<Expression *> in;
  if (!intrinsicArguments(expr, in, 1))
    return nullptr;
  // The argument is described in its own object, so its storage can be tested below while this one
  // takes the description of the result.
  CGExpr rec;
  Value *v = evaluateIntrinsicArgument(rec, in[0]);
  if (!v)
    return nullptr;
  QmcobOperand *op = operandOf(rec, v);
  bool part = expr->getIntrinsicType() == FN_INTEGER_PART;
  // A 64-bit integer argument takes the decimal form too, with 31 digits; other storages use the
  // form that returns the integer directly.
  if (rec.getStorageType() == EVS_BIGNUM || rec.getStorageType() == EVS_INT64) {
    BigNumVar *dec = takeBigNum();
    setIntrinsicResult(DC_NUMERIC, EVS_BIGNUM, 31, 0);
    std::vector<Value *> args{dec->loadValue(), op->getValue()};
    if (part)
      QmcobIntrinsicIntegerPartBignum().callFunc(args, "");
    else
      QmcobIntrinsicIntegerBignum().callFunc(args, "");
    return dec->loadValue();
  }
  // The digit count of the i64 result, so that it can be shown and moved.
  setIntrinsicResult(DC_NUMERIC, EVS_INT64, 18, 0);
  if (part)
    return QmcobIntrinsicIntegerPart().callFunc({op->getValue()}, "");
  return QmcobIntrinsicInteger().callFunc({op->getValue()}, "");
}

Value *CGExpr::evaluateExprIntrinsicRemMod(FunctionIdentifierExpression *expr) {
  std::vector<Expression *> in;
  if (!intrinsicArguments(expr, in, 2))
    return nullptr;
  CGExpr first, second;
  Value *v1 = evaluateIntrinsicArgument(first, in[0]);
  // The second argument is evaluated only when the first succeeded, so the one null test below
  // covers both.
  Value *v2 = v1 ? evaluateIntrinsicArgument(second, in[1]) : nullptr;
  if (!v2)
    return nullptr;
  bool rem = expr->getIntrinsicType() == FN_REM;
  // A remainder of fixed-point values is exact, of every usage; MOD of
  // binary integers is computed in 64 bits. A floating-point argument
  // makes the remainder a floating-point one.
  bool decimal = rem ? !isFloatStorage(first.getStorageType()) &&
                           !isFloatStorage(second.getStorageType())
                     : first.getStorageType() == EVS_BIGNUM ||
                           second.getStorageType() == EVS_BIGNUM;
  // Slot 0 is the decimal destination and stays null unless the decimal form is chosen below.
  std::vector<Value *> args{
      ConstantPointerNull::get(cast<PointerType>(i8PtrTy())),
      operandOf(first, v1)->getValue(), operandOf(second, v2)->getValue()};
  if (rem)
    setIntrinsicResult(DC_INTERNAL_FLOATING_POINT, EVS_DOUBLE);
  else
    setIntrinsicResult(DC_NUMERIC, EVS_INT64, 18, 0);
  // The decimal form replaces the description just set. Two 32-bit integers give REM a decimal
  // result of 59 digits, 30 of them before the point, but give MOD a 64-bit integer.
  BigNumVar *dec = nullptr;
  if (decimal) {
    dec = takeBigNum();
    args[0] = dec->loadValue();
    // A remainder keeps the fraction of its operands: the runtime writes
    // it with 29 decimals.
    if (rem)
      setIntrinsicResult(DC_NUMERIC, EVS_BIGNUM, 59, 29);
    else
      setIntrinsicResult(DC_NUMERIC, EVS_BIGNUM, 31, 0);
  }
  // In the decimal form this return value is only the zero-divisor status; the remainder itself is
  // in the temporary.
  Value *result = rem ? QmcobIntrinsicRem().callFunc(args, "")
                      : QmcobIntrinsicMod().callFunc(args, "");
  // A zero divisor is a size error, as in a division: the decimal form
  // returns non-zero for it, the other forms test the argument.
  Value *isZero = nullptr;
  // REM's status is compared as floating point because the same entry returns its remainder that
  // way in the other form.
  if (decimal)
    isZero = rem ? static_cast<Value *>(new FCmpInst(
                       *currentBlock(), CmpInst::FCMP_UNE, result,
                       ConstantFP::get(result->getType(), 0.0)))
                 : emitICmp(CmpInst::ICMP_NE, result,
                            ConstantInt::get(result->getType(), 0));
  else if (v2->getType()->isIntegerTy())
    isZero = emitICmp(CmpInst::ICMP_EQ, v2, ConstantInt::get(v2->getType(), 0));
  else if (v2->getType()->isFloatingPointTy())
    isZero = new FCmpInst(*currentBlock(), CmpInst::FCMP_OEQ, v2,
                          ConstantFP::get(v2->getType(), 0.0));
  if (isZero)
    emitDivideZeroCheck(isZero);
  return decimal ? dec->loadValue() : result;
}

} // namespace qmcob
