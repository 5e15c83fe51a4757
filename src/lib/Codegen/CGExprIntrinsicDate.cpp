// Intrinsic date functions, CURRENT-DATE and WHEN-COMPILED.
#include "CGExprUtil.h"

#include "AST/AST.h"
#include "Codegen/BuiltinFunc.h"

using namespace llvm;

namespace qmcob {

// Generates the runtime calls behind the date functions. Integer results come straight back from
// the call, while the two timestamps are 21 characters in a text buffer whose address is returned.
// Each method also records the form of its result in the CGExpr, which the caller reads along with
// the value, so the two must agree.
Value *CGExpr::evaluateExprIntrinsicDateFunction(FunctionIdentifierExpression *expr) {
  IntrinsicType kind = expr->getIntrinsicType();
  // Eight digits hold YYYYMMDD; seven hold YYYYDDD as well as a day number, which for 9999-12-31
  // is 3067671.
  setIntrinsicResult(DC_NUMERIC, EVS_INT64, kind == FN_DATE_OF_INTEGER ? 8 : 7,
                     0);
  // setIntrinsicResult leaves the sign alone, so it is cleared separately.
  Signed = false;
  std::vector<Expression *> in;
  if (!intrinsicArguments(expr, in, 1))
    return nullptr;
  std::vector<Value *> args(1, nullptr);
  int index = 0;
  setOperandArgument(in[0], args, index, false);
  switch (kind) {
  case FN_DATE_OF_INTEGER:
    return QmcobIntrinsicDateOfInteger().callFunc(args, "");
  case FN_DAY_OF_INTEGER:
    return QmcobIntrinsicDayOfInteger().callFunc(args, "");
  case FN_INTEGER_OF_DATE:
    return QmcobIntrinsicIntegerOfDate().callFunc(args, "");
  // The dispatch sends four kinds here, so this case is FN_INTEGER_OF_DAY.
  default:
    return QmcobIntrinsicIntegerOfDay().callFunc(args, "");
  }
}

// A year-widening function: the value and an optional year window.
static Value *widenYear(CGExpr &self, FunctionIdentifierExpression *expr,
                        unsigned digits, BuiltinFunc &&entry) {
  self.setIntrinsicResult(DC_NUMERIC, EVS_INT64, digits, 0);
  self.setSigned(false);
  std::vector<Expression *> in;
  if (!CGExpr::intrinsicArguments(expr, in, 1))
    return nullptr;
  std::vector<Value *> args(2, nullptr);
  int index = 0;
  self.setOperandArgument(in[0], args, index, false);
  // The first argument moved index to 1, so a window lands in slot 1; without one, a null
  // descriptor keeps the call at two operands.
  if (in.size() > 1)
    self.setOperandArgument(in[1], args, index, false);
  else
    args[1] = CGExpr::nullOperandPointer();
  return entry.callFunc(args, "");
}

Value *CGExpr::evaluateExprIntrinsicDateToYyyymmdd(FunctionIdentifierExpression *expr) {
  return widenYear(*this, expr, 8, QmcobIntrinsicDateToYyyymmdd());
}

Value *CGExpr::evaluateExprIntrinsicDayToYyyyddd(FunctionIdentifierExpression *expr) {
  return widenYear(*this, expr, 7, QmcobIntrinsicDayToYyyyddd());
}

Value *CGExpr::evaluateExprIntrinsicYearToYyyy(FunctionIdentifierExpression *expr) {
  return widenYear(*this, expr, 4, QmcobIntrinsicYearToYyyy());
}

Value *CGExpr::evaluateExprIntrinsicCurrentDate(FunctionIdentifierExpression *) {
  Str32767 *text = takeText();
  setIntrinsicResult(DC_ALPHANUMERIC, EVS_STRING);
  // Date 8, time to hundredths 8, offset from UTC 5: 21 characters.
  Strlen = constI32(21);
  QmcobIntrinsicCurrentDate().callFunc({text->loadValue()}, "");
  return text->getValue();
}

Value *CGExpr::evaluateExprIntrinsicWhenCompiled(FunctionIdentifierExpression *) {
  Str32767 *text = takeText();
  // Passing false leaves out the terminating null, so the store writes the stamp's characters
  // alone.
  Constant *bytes =
      ConstantDataArray::getString(getCtx(), getCompileTimeStamp(), false);
  emitStore(bytes, emitBitCast(text->getValue(), bytes->getType()->getPointerTo()),
            4);
  setIntrinsicResult(DC_ALPHANUMERIC, EVS_STRING);
  Strlen = constI32(21);
  return text->getValue();
}

} // namespace qmcob
