// Intrinsic SUM, MEAN, STANDARD-DEVIATION and VARIANCE. SUM and MEAN become
// arithmetic expressions that the arithmetic generator computes; the
// statistics call the runtime.
#include "CGExprUtil.h"

#include "AST/AST.h"
#include "Codegen/BuiltinFunc.h"

using namespace llvm;

namespace qmcob {

// ((+a1) + a2) + ... + an, nested to the left, at the function's location.
static Expression *sumTree(FunctionIdentifierExpression *expr,
                           const std::vector<Expression *> &in) {
  // The unary plus makes even a single argument an arithmetic expression, so one argument gives
  // just +a1. The first element is read unchecked, so callers must have collected at least one
  // argument.
  Expression *tree =
      new ArithmeticExpression(expr, AET_UNARY_PLUS, in[0], nullptr, false);
  for (size_t i = 1; i < in.size(); ++i)
    tree = new ArithmeticExpression(expr, AET_ADD, tree, in[i], false);
  return tree;
}

Value *CGExpr::evaluateExprIntrinsicSum(FunctionIdentifierExpression *expr) {
  std::vector<Expression *> in;
  if (!intrinsicArguments(expr, in, 1))
    return nullptr;
  Expression *tree = sumTree(expr, in);
  // The preset works on the finished tree and comes before the evaluation that generates the
  // arithmetic.
  presetIntrinsicArgumentScale(tree);
  return evaluateExpr(tree);
}

Value *CGExpr::evaluateExprIntrinsicMean(FunctionIdentifierExpression *expr) {
  std::vector<Expression *> in;
  if (!intrinsicArguments(expr, in, 1))
    return nullptr;
  // The divisor is the number of collected arguments, known while compiling: MEAN of 2, 4 and 9
  // becomes ((+2 + 4) + 9) / 3.
  auto *count = new NumericLiteralExpression(new Node(),
                                             std::to_string(in.size()));
  Expression *mean =
      new ArithmeticExpression(expr, AET_DIV, sumTree(expr, in), count, false);
  presetIntrinsicArgumentScale(mean);
  return evaluateExpr(mean);
}

Value *CGExpr::evaluateExprIntrinsicStatistics(FunctionIdentifierExpression *expr) {
  std::vector<Expression *> in;
  if (!intrinsicArguments(expr, in, 1))
    return nullptr;
  // Slot 0 is the place for a decimal result and stays null for a double one, slot 1 is the
  // argument count, and the operands follow from slot 2.
  std::vector<Value *> args{
      ConstantPointerNull::get(cast<PointerType>(i8PtrTy())),
      constI32(static_cast<std::int64_t>(in.size()))};
  bool decimal = false;
  for (Expression *arg : in) {
    // The slot is appended first because setOperandArgument fills the vector by index.
    args.push_back(nullptr);
    int index = static_cast<int>(args.size()) - 1;
    // The compound assignment does not short-circuit, so arguments after the first decimal one are
    // still evaluated into their slots.
    decimal |= setOperandArgument(arg, args, index, false) == 2;
  }
  BigNumVar *dec = nullptr;
  if (decimal) {
    dec = takeBigNum();
    args[0] = dec->loadValue();
    setIntrinsicResult(DC_NUMERIC, EVS_BIGNUM, 60, 30);
  } else {
    setIntrinsicResult(DC_INTERNAL_FLOATING_POINT, EVS_DOUBLE);
  }
  Value *result = expr->getIntrinsicType() == FN_STANDARD_DEVIATION
                      ? QmcobIntrinsicStandardDeviation().callFunc(args, "")
                      : QmcobIntrinsicVariance().callFunc(args, "");
  // A decimal result is read from the number passed in slot 0, a double one from the call itself.
  return decimal ? dec->loadValue() : result;
}

} // namespace qmcob
