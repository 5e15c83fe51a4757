// Intrinsic MAX, MIN, ORD-MAX, ORD-MIN, MEDIAN, MIDRANGE and RANGE: variadic
// runtime calls whose leading slots are followed by the first argument, the
// count of the others and the others.
#include "CGExprUtil.h"
#include "CGIntrinsicForms.h"

#include "AST/AST.h"
#include "Codegen/BuiltinFunc.h"

using namespace llvm;

namespace qmcob {

namespace {

// What the argument classes of one call showed.
struct ArgClasses {
  bool Wide = false;  // a 64-bit integer or a decimal number
  bool Float = false; // a floating-point value
};

// Fills the argument slots from `lead` on: the first argument, the count of
// the others, the others; notes their numeric classes. `lengthOver`, when
// given, is set when an argument is longer than the small text buffer.
ArgClasses fillVariadic(CGExpr &self, const std::vector<Expression *> &in,
                        std::vector<Value *> &args, int lead,
                        bool *lengthOver = nullptr) {
  ArgClasses seen;
  args.assign(in.size() + lead + 1, nullptr);
  int index = lead;
  for (size_t i = 0; i < in.size(); ++i) {
    if (i == 1)
      args[index++] = constI32(static_cast<std::int64_t>(in.size() - 1));
    int cls = self.setOperandArgument(in[i], args, index, false);
    seen.Wide |= cls == 1 || cls == 2;
    seen.Float |= cls == 3;
    if (lengthOver && !*lengthOver)
      *lengthOver = self.evaluateExprLength(in[i]) > 32767;
  }
  if (in.size() == 1)
    args[index++] = constI32(0);
  return seen;
}

// Whether a category is a number's, floating point included.
bool isNumberCategory(DataCategory category) {
  switch (category) {
  case DC_NUMERIC:
  case DC_INTERNAL_FLOATING_POINT:
  case DC_EXTERNAL_FLOATING_POINT:
    return true;
  default:
    return false;
  }
}

Value *alphabetOfProgram() {
  return takeTemp(PredefinedVar::VT_ALPHABET)->getValue();
}

// The decimal or double result of a MAX-like call whose slot 0 holds the
// decimal-number buffer and slot 1 the decimal flag.
Value *decimalOrDouble(CGExpr &self, BuiltinFunc &&entry,
                       std::vector<Value *> &args, BigNumVar *dec,
                       bool decimal) {
  args[1] = constI32(decimal ? 1 : 0);
  if (decimal)
    self.setIntrinsicResult(DC_NUMERIC, EVS_BIGNUM, 59, 29);
  else
    self.setIntrinsicResult(DC_INTERNAL_FLOATING_POINT, EVS_DOUBLE);
  Value *result = entry.callFunc(args, "");
  return decimal ? dec->loadValue() : result;
}

Value *evaluateAlphaNumericOrdMaxMin(CGExpr &self,
                                     FunctionIdentifierExpression *expr,
                                     const std::vector<Expression *> &in) {
  std::vector<Value *> args;
  fillVariadic(self, in, args, 1);
  args[0] = alphabetOfProgram();
  Value *pos = expr->getIntrinsicType() == FN_ORD_MAX
                   ? QmcobIntrinsicOrdMaxAlpha().callFunc(args, "")
                   : QmcobIntrinsicOrdMinAlpha().callFunc(args, "");
  self.setIntrinsicResult(DC_NUMERIC, EVS_INT32, 3, 0);
  return pos;
}

Value *evaluateNumericOrdMaxMin(CGExpr &self,
                                FunctionIdentifierExpression *expr,
                                const std::vector<Expression *> &in) {
  std::vector<Value *> args;
  ArgClasses seen = fillVariadic(self, in, args, 1);
  // A list holding a floating-point value is compared in double, as any
  // operation with such an operand is computed.
  args[0] = constI32(seen.Float ? 1 : seen.Wide ? 2 : 0);
  Value *pos = expr->getIntrinsicType() == FN_ORD_MAX
                   ? QmcobIntrinsicOrdMaxNumeric().callFunc(args, "")
                   : QmcobIntrinsicOrdMinNumeric().callFunc(args, "");
  self.setIntrinsicResult(DC_NUMERIC, EVS_INT32, 3, 0);
  return pos;
}

Value *evaluateAlphaNumericMaxMin(CGExpr &self,
                                  FunctionIdentifierExpression *expr,
                                  const std::vector<Expression *> &in) {
  self.setIntrinsicResult(DC_ALPHANUMERIC, EVS_STRING);
  std::vector<Value *> args;
  bool large = false;
  fillVariadic(self, in, args, 2, &large);
  args[0] = alphabetOfProgram();
  PredefinedVar *text = CGExpr::takeTextBuffer(large ? 32768 : 0);
  args[1] = text->loadValue();
  self.setStrlen(expr->getIntrinsicType() == FN_MAX
                     ? QmcobIntrinsicMaxAlpha().callFunc(args, "")
                     : QmcobIntrinsicMinAlpha().callFunc(args, ""));
  return text->getValue();
}

Value *evaluateNumericMaxMin(CGExpr &self, FunctionIdentifierExpression *expr,
                             const std::vector<Expression *> &in) {
  std::vector<Value *> args;
  ArgClasses seen = fillVariadic(self, in, args, 2);
  BigNumVar *dec = takeBigNum();
  args[0] = dec->loadValue();
  if (expr->getIntrinsicType() == FN_MAX)
    return decimalOrDouble(self, QmcobIntrinsicMax(), args, dec, !seen.Float);
  return decimalOrDouble(self, QmcobIntrinsicMin(), args, dec, !seen.Float);
}

} // namespace

Value *CGExpr::evaluateExprIntrinsicOrdMaxMin(FunctionIdentifierExpression *expr) {
  std::vector<Expression *> in;
  if (!intrinsicArguments(expr, in, 1))
    return nullptr;
  // The result is a position, whatever the class of the values: the
  // arguments tell the form (the checker has made them of one class).
  if (isNumberCategory(in.front()->getDataCategory()))
    return evaluateNumericOrdMaxMin(*this, expr, in);
  return evaluateAlphaNumericOrdMaxMin(*this, expr, in);
}

Value *CGExpr::evaluateExprIntrinsicMaxMin(FunctionIdentifierExpression *expr) {
  std::vector<Expression *> in;
  if (!intrinsicArguments(expr, in, 1))
    return nullptr;
  if (isNumberCategory(expr->getDataCategory()))
    return evaluateNumericMaxMin(*this, expr, in);
  Value *text = evaluateAlphaNumericMaxMin(*this, expr, in);
  // The greatest or least of national or DBCS texts is one of them.
  DataCategory wide = twoByteCategoryOf(expr);
  if (wide != DC_NONE) {
    Category = wide;
    National = wide == DC_NATIONAL;
  }
  return text;
}

Value *CGExpr::evaluateExprIntrinsicMidValue(FunctionIdentifierExpression *expr) {
  std::vector<Expression *> in;
  if (!intrinsicArguments(expr, in, 1))
    return nullptr;
  std::vector<Value *> args;
  ArgClasses seen = fillVariadic(*this, in, args, 2);
  BigNumVar *dec = takeBigNum();
  args[0] = dec->loadValue();
  // Fixed-point values give the exact decimal result of every usage.
  bool decimal = !seen.Float;
  switch (expr->getIntrinsicType()) {
  case FN_MEDIAN:
    return decimalOrDouble(*this, QmcobIntrinsicMedian(), args, dec, decimal);
  case FN_MIDRANGE:
    return decimalOrDouble(*this, QmcobIntrinsicMidrange(), args, dec, decimal);
  default:
    return decimalOrDouble(*this, QmcobIntrinsicRange(), args, dec, decimal);
  }
}

} // namespace qmcob
