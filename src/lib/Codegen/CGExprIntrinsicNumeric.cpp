// Intrinsic numeric functions: IDEAL-ROUND, IDEAL-CALC, absolute value,
// trigonometry, logarithms, RANDOM and SQRT.
#include "CGExprUtil.h"
#include "CGIntrinsicForms.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/CGEmit.h"
#include "Codegen/CGExpr.h"
#include "Codegen/CGExprConditional.h"

#include "AST/Condition.h"
#include "AST/Expression.h"

#include "llvm/IR/Instructions.h"

using namespace llvm;

namespace qmcob {

// Evaluates `arg` in `rec` and loads it when the evaluation is an address, so
// that a data item reaches the caller as its value.
static Value *evaluateLoaded(CGExpr &rec, Expression *arg) {
  Value *v = rec.evaluateExpr(arg);
  if (v && rec.getEvaluateType() == EVT_ADDRESS)
    v = rec.loadExpr(v, arg);
  return v;
}

// Copies the description of an argument's value into a function's record.
static void copyValueDescription(CGExpr &to, const CGExpr &from) {
  to.setDigitNum(from.getDigitNum());
  to.setScale(from.getScale());
  to.setStrlen(from.getStrlen());
  to.setIsSigned(from.isSigned());
  to.setDataCategory(from.getDataCategory());
  to.setStorageType(from.getStorageType());
}

// Arguments: source, factor, option (1: the factor is a rounding unit such
// as 0.05; otherwise a number of decimal places). Data items are loaded so
// that the runtime reads their values. A decimal-number source gives a
// decimal number; any other an i32 at the source's scale.
Value *CGExpr::evaluateExprIntrinsicIdealRound(FunctionIdentifierExpression *expr) {
  std::vector<Expression *> args;
  if (!intrinsicArgumentsBetween(expr, args, 3, 3))
    return nullptr;
  Value *option = literalIntegerArg(expr, args[2], 3);
  CGExpr source, factor;
  Value *sourceValue = evaluateLoaded(source, args[0]);
  Value *factorValue = evaluateLoaded(factor, args[1]);
  if (!option || !sourceValue || !factorValue)
    return nullptr;
  QmcobOperand *sourceOp = operandOf(source, sourceValue);
  QmcobOperand *factorOp = operandOf(factor, factorValue);
  BigNumVar *result = takeBigNum();
  copyValueDescription(*this, source);
  setIsSigned(true);
  // The run time reads a text source (a nonnumeric literal, an
  // alphanumeric item) as its digits: the result is a number all the same.
  if (getDataCategory() != DC_NUMERIC) {
    setDataCategory(DC_NUMERIC);
    setDigitNum(9);
    setScale(0);
    setStrlen(nullptr);
  }
  Value *call[] = {sourceOp->getValue(), factorOp->getValue(), option,
                   result->loadValue()};
  if (getStorageType() == EVS_BIGNUM) {
    QmcobIntrinsicIdealRound().callFunc(call);
    return result->loadValue();
  }
  setStorageType(EVS_INT32);
  return QmcobIntrinsicIdealRound().callFunc(call);
}

// The argument's own value, described as it evaluates (loaded when a data
// item).
Value *CGExpr::evaluateExprIntrinsicIdealCalc(FunctionIdentifierExpression *expr) {
  std::vector<Expression *> args;
  if (!intrinsicArgumentsBetween(expr, args, 1, 1))
    return nullptr;
  CGExpr arg;
  Value *v = evaluateLoaded(arg, args[0]);
  if (!v)
    return nullptr;
  copyValueDescription(*this, arg);
  return v;
}

Value *CGExpr::evaluateExprIntrinsicIdealAbs(FunctionIdentifierExpression *expr) {
  return evaluateExprIntrinsicAbs(expr);
}

// The value when it is positive, else the value times -1, computed inline
// for binary integer values.
Value *CGExpr::evaluateExprIntrinsicAbs(FunctionIdentifierExpression *expr) {
  std::vector<Expression *> args;
  if (!intrinsicArgumentsBetween(expr, args, 1, 1))
    return nullptr;
  auto *positive = new SignCondition(new Node(), SOT_POSITIVE, args[0]);
  Value *isPositive = CGExprConditional::emitSignCondition(positive);
  CGExpr arg;
  Value *v = evaluateLoaded(arg, args[0]);
  if (!isPositive || !v)
    return nullptr;
  if (arg.getStorageType() < EVS_INT8 || arg.getStorageType() > EVS_INT64 ||
      !v->getType()->isIntegerTy()) {
    codegenInternalError("FUNCTION " + intrinsicName(expr) +
                         " of a value that is not a binary integer");
    return nullptr;
  }
  copyValueDescription(*this, arg);
  Value *negated = emitBinOp(Instruction::Mul, v,
                             ConstantInt::get(v->getType(), -1, true));
  return SelectInst::Create(isPositive, v, negated, "select.abs",
                            currentBlock());
}

// The runtime function of a trigonometric or logarithm kind.
static Value *callDoubleFunction(IntrinsicType kind, Value *operand) {
  switch (kind) {
  case FN_ACOS:
    return QmcobIntrinsicAcos().callFunc({operand});
  case FN_ASIN:
    return QmcobIntrinsicAsin().callFunc({operand});
  case FN_ATAN:
    return QmcobIntrinsicAtan().callFunc({operand});
  case FN_COS:
    return QmcobIntrinsicCos().callFunc({operand});
  case FN_SIN:
    return QmcobIntrinsicSin().callFunc({operand});
  case FN_TAN:
    return QmcobIntrinsicTan().callFunc({operand});
  case FN_LOG:
    return QmcobIntrinsicLog().callFunc({operand});
  case FN_LOG10:
    return QmcobIntrinsicLog10().callFunc({operand});
  default:
    codegenInternalError("a function without a floating-point routine");
    return nullptr;
  }
}

// Marks every arithmetic node of an expression for a double result: the
// arithmetic generator reads the mark per node, and a quotient nested in
// the argument, such as the 1 / 180 of TAN(PI / 4 + 1 / 180), would
// otherwise be an integer.
static void markWholeInDouble(Expression *expr) {
  auto *arith = dyn_cast_or_null<ArithmeticExpression>(expr);
  if (!arith)
    return;
  arith->setDoubleReturn(true);
  markWholeInDouble(arith->getOperand1());
  markWholeInDouble(arith->getOperand2());
}

// One argument, computed in double (an arithmetic argument is asked for a
// double result throughout), passed to the routine of the kind.
static Value *doubleOfOneArgument(CGExpr &rec,
                                  FunctionIdentifierExpression *fn) {
  std::vector<Expression *> args;
  if (!intrinsicArgumentsBetween(fn, args, 1, 1))
    return nullptr;
  markWholeInDouble(args[0]);
  rec.setIntrinsicResult(DC_INTERNAL_FLOATING_POINT, EVS_DOUBLE);
  std::vector<Value *> call(1, nullptr);
  int index = 0;
  rec.setOperandArgument(args[0], call, index, true);
  if (!call[0])
    return nullptr;
  return callDoubleFunction(fn->getIntrinsicType(), call[0]);
}

Value *CGExpr::evaluateExprIntrinsicTrigonometric(FunctionIdentifierExpression *expr) {
  return doubleOfOneArgument(*this, expr);
}

Value *CGExpr::evaluateExprIntrinsicLog(FunctionIdentifierExpression *expr) {
  return doubleOfOneArgument(*this, expr);
}

// With a seed the runtime reseeds at every call; without one it seeds once.
Value *CGExpr::evaluateExprIntrinsicRandom(FunctionIdentifierExpression *expr) {
  std::vector<Expression *> args;
  if (!intrinsicArgumentsBetween(expr, args, 0, 1))
    return nullptr;
  setIntrinsicResult(DC_INTERNAL_FLOATING_POINT, EVS_DOUBLE);
  std::vector<Value *> call(1, nullptr);
  int index = 0;
  if (args.empty())
    call[0] = CGExpr::nullOperandPointer();
  else
    setOperandArgument(args[0], call, index, false);
  if (!call[0])
    return nullptr;
  return QmcobIntrinsicRandom().callFunc(call);
}

// Whether an arithmetic expression divides somewhere.
static bool hasDivision(Expression *expr) {
  auto *arith = dyn_cast_or_null<ArithmeticExpression>(expr);
  if (!arith)
    return false;
  return arith->getArithmeticExprType() == AET_DIV ||
         hasDivision(arith->getOperand1()) ||
         hasDivision(arith->getOperand2());
}

// A double root, or for a decimal-number argument a decimal number of 59
// digits at scale 29. An argument that divides is computed in double: its
// own record has no target scale, so a quotient such as 8 / 2.1 would
// lose its fraction digits.
Value *CGExpr::evaluateExprIntrinsicSqrt(FunctionIdentifierExpression *expr) {
  std::vector<Expression *> args;
  if (!intrinsicArgumentsBetween(expr, args, 1, 1))
    return nullptr;
  if (hasDivision(args[0]))
    markWholeInDouble(args[0]);
  setIntrinsicResult(DC_INTERNAL_FLOATING_POINT, EVS_DOUBLE);
  std::vector<Value *> call(1, nullptr);
  int index = 0;
  int kind = setOperandArgument(args[0], call, index, false);
  if (!call[0])
    return nullptr;
  if (kind != 2)
    return QmcobIntrinsicSqrt().callFunc(call);
  setDataCategory(DC_NUMERIC);
  setStorageType(EVS_BIGNUM);
  setDigitNum(59);
  setScale(29);
  BigNumVar *result = takeBigNum();
  QmcobIntrinsicSqrtBignum().callFunc({result->loadValue(), call[0]});
  return result->loadValue();
}

} // namespace qmcob
