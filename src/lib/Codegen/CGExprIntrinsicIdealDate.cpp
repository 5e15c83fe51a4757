// Intrinsic IDEAL date and time functions: the generator arranges selectors,
// templates and date parts; the runtime reads the clock and does the date
// arithmetic.
#include "CGExprUtil.h"
#include "CGIntrinsicForms.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/CGEmit.h"
#include "Codegen/CGExpr.h"

#include "AST/Expression.h"

using namespace llvm;

namespace qmcob {

namespace {

// The form selector of VERIFY-DATE, DATE and INTERNAL-DATE: 2 gives the date
// as year, month and day; 0 (input template) and 1 (day count) as one value.
constexpr int FORM_YMD = 2;

// A date part: a numeric literal 0 stands for an omitted part (null
// operand); anything else is an operand.
void dateOperand(CGExpr &rec, Expression *arg, std::vector<Value *> &call,
                 int &index) {
  bool isLiteral;
  int v = literalIntegerValue(arg, isLiteral);
  if (isLiteral && v == 0) {
    call[index++] = CGExpr::nullOperandPointer();
    return;
  }
  rec.setOperandArgument(arg, call, index, false);
}

// A template position: a numeric literal passes no template (null text).
Value *templateOrNothing(FunctionIdentifierExpression *fn, Expression *arg,
                         int position) {
  if (isa<NumericLiteralExpression>(arg))
    return nullTextArg();
  return literalTextArg(fn, arg, position);
}

// The date flag and the optional date of WEEKDAY, YEAR, MONTH and DAY.
bool flagAndDate(CGExpr &rec, FunctionIdentifierExpression *fn,
                 std::vector<Value *> &call) {
  std::vector<Expression *> args;
  if (!intrinsicArgumentsBetween(fn, args, 1, 2))
    return false;
  call[0] = literalIntegerArg(fn, args[0], 1);
  int index = 1;
  if (args.size() > 1)
    rec.setOperandArgument(args[1], call, index, false);
  else
    call[1] = CGExpr::nullOperandPointer();
  return allArgsFilled(call);
}

// The date part of VERIFY-DATE, INTERNAL-DATE and DATE from argument
// `first` on, into the three call slots from `index`. With form 2 the year,
// month and day are date parts; otherwise the one date is a date part when
// `oneAsDatePart` and a plain operand when not, the other two slots null.
bool dateParts(CGExpr &rec, FunctionIdentifierExpression *fn,
               const std::vector<Expression *> &args, size_t first, int form,
               bool oneAsDatePart, std::vector<Value *> &call, int index) {
  size_t count = form == FORM_YMD ? 3 : 1;
  if (args.size() != first + count) {
    codegenSourceError(fn, "FUNCTION " + intrinsicName(fn) + " of form " +
                               std::to_string(form) + " takes " +
                               std::to_string(first + count) +
                               " arguments, not " +
                               std::to_string(args.size()));
    return false;
  }
  if (form == FORM_YMD) {
    for (size_t i = first; i < first + 3; ++i)
      dateOperand(rec, args[i], call, index);
    return true;
  }
  if (oneAsDatePart)
    dateOperand(rec, args[first], call, index);
  else
    rec.setOperandArgument(args[first], call, index, false);
  call[index++] = CGExpr::nullOperandPointer();
  call[index++] = CGExpr::nullOperandPointer();
  return true;
}

// VERIFY-DATE and INTERNAL-DATE: form, base, input template, date part.
Value *verifyOrInternalDate(CGExpr &rec, FunctionIdentifierExpression *fn,
                            BuiltinFunc &&callee, unsigned digits) {
  std::vector<Expression *> args;
  if (!intrinsicArgumentsBetween(fn, args, 4, 6))
    return nullptr;
  bool isLiteral;
  int form = literalIntegerValue(args[0], isLiteral);
  std::vector<Value *> call(6, nullptr);
  call[0] = literalIntegerArg(fn, args[0], 1);
  if (!call[0])
    return nullptr;
  int index = 1;
  dateOperand(rec, args[1], call, index);
  call[2] = templateOrNothing(fn, args[2], 3);
  if (!dateParts(rec, fn, args, 3, form, false, call, 3) ||
      !allArgsFilled(call))
    return nullptr;
  describeIntegerResult(rec, digits);
  return callee.callFunc(call);
}

} // namespace

Value *CGExpr::evaluateExprIntrinsicIdealToday(FunctionIdentifierExpression *) {
  describeIntegerResult(*this, 8);
  return QmcobIntrinsicIdealToday().callFunc();
}

Value *CGExpr::evaluateExprIntrinsicIdealWeekday(FunctionIdentifierExpression *expr) {
  std::vector<Value *> call(2, nullptr);
  if (!flagAndDate(*this, expr, call))
    return nullptr;
  describeIntegerResult(*this, 1);
  return QmcobIntrinsicIdealWeekday().callFunc(call);
}

// IDEAL-YEAR, IDEAL-MONTH and IDEAL-DAY: the selector 0, 1 or 2 picks the
// part of the date.
Value *CGExpr::evaluateExprIntrinsicIdealYMD(FunctionIdentifierExpression *expr) {
  std::vector<Value *> call(3, nullptr);
  call[2] = constI32(0);
  if (!flagAndDate(*this, expr, call))
    return nullptr;
  int part = 0;
  unsigned digits = 4;
  if (expr->getIntrinsicType() == FN_IDEAL_MONTH) {
    part = 1;
    digits = 2;
  } else if (expr->getIntrinsicType() == FN_IDEAL_DAY) {
    part = 2;
    digits = 2;
  }
  call[2] = constI32(part);
  describeIntegerResult(*this, digits);
  return QmcobIntrinsicIdealYMD().callFunc(call);
}

// Arguments: the time template and an optional time (HHMMSS). The buffer
// holds the template's characters and a NUL, and " AM"/" PM" when the
// template has a "P".
Value *CGExpr::evaluateExprIntrinsicIdealTime(FunctionIdentifierExpression *expr) {
  std::vector<Expression *> args;
  if (!intrinsicArgumentsBetween(expr, args, 1, 2))
    return nullptr;
  std::vector<Value *> call(3, nullptr);
  call[0] = literalTextArg(expr, args[0], 1);
  if (!call[0])
    return nullptr;
  int index = 1;
  if (args.size() > 1)
    setOperandArgument(args[1], call, index, false);
  else
    call[1] = CGExpr::nullOperandPointer();
  const std::string templ =
      cast<NonNumericLiteralExpression>(args[0])->getData();
  unsigned size = templ.size() + 1;
  if (templ.find('P') != std::string::npos)
    size += 3;
  Value *buffer;
  call[2] = sizedTextBuffer(size, "ideal_time_buffer", buffer);
  if (!allArgsFilled(call))
    return nullptr;
  describeTextResult(*this, QmcobIntrinsicIdealTime().callFunc(call));
  return buffer;
}

Value *CGExpr::evaluateExprIntrinsicIdealVerifyDate(FunctionIdentifierExpression *expr) {
  return verifyOrInternalDate(*this, expr, QmcobIntrinsicIdealVerifyDate(), 1);
}

Value *CGExpr::evaluateExprIntrinsicIdealInternalDate(FunctionIdentifierExpression *expr) {
  return verifyOrInternalDate(*this, expr, QmcobIntrinsicIdealInternalDate(),
                              7);
}

// Arguments: form, output template, base, input template, date part.
Value *CGExpr::evaluateExprIntrinsicIdealDate(FunctionIdentifierExpression *expr) {
  std::vector<Expression *> args;
  if (!intrinsicArgumentsBetween(expr, args, 5, 7))
    return nullptr;
  bool isLiteral;
  int form = literalIntegerValue(args[0], isLiteral);
  std::vector<Value *> call(8, nullptr);
  call[0] = literalIntegerArg(expr, args[0], 1);
  if (!call[0])
    return nullptr;
  call[1] = templateOrNothing(expr, args[1], 2);
  int index = 2;
  dateOperand(*this, args[2], call, index);
  call[3] = templateOrNothing(expr, args[3], 4);
  if (!dateParts(*this, expr, args, 4, form, true, call, 4))
    return nullptr;
  return callIntoStringTemp(*this, QmcobIntrinsicIdealDate(), call);
}

} // namespace qmcob
