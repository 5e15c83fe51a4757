// Intrinsic date windowing functions: YEARWINDOW and UNDATE give the
// compile-time year window; DATEVAL widens a date's two-digit year by it at
// run time.
#include "CGExprUtil.h"
#include "CGIntrinsicForms.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/CGEmit.h"
#include "Codegen/CGExpr.h"

#include "AST/CompileOption.h"
#include "AST/Expression.h"

#include "llvm/IR/Constants.h"

using namespace llvm;

namespace qmcob {

namespace {

// The date patterns in the order of their pattern codes, from 1.
const char *const DatePatternTexts[] = {
#define QMCOB_DATE_PATTERN(Text) Text,
#include "AST/DatePatterns.def"
};

// The code of a pattern text, compared exactly; 0 when it is none.
int datePatternCode(const std::string &text) {
  for (size_t i = 0; i < sizeof DatePatternTexts / sizeof *DatePatternTexts;
       ++i)
    if (text == DatePatternTexts[i])
      return static_cast<int>(i) + 1;
  return 0;
}

int yearWindow() {
  return CompileOption::getCompileOptionInstance()->getOptionYearwindow();
}

} // namespace

int datevalPatternOf(Expression *e) {
  auto *fn = dyn_cast_or_null<FunctionIdentifierExpression>(e);
  if (!fn || fn->getIntrinsicType() != FN_DATEVAL ||
      fn->getFunctionArgListSize() != 2)
    return 0;
  auto *pattern =
      dyn_cast<NonNumericLiteralExpression>(*std::next(fn->getFunctionArgListBegin()));
  return pattern ? datePatternCode(pattern->getData()) : 0;
}

// YEARWINDOW and UNDATE: the year window as a 4-digit constant; the
// arguments are not evaluated.
Value *CGExpr::evaluateExprIntrinsicYearwindow(FunctionIdentifierExpression *) {
  describeIntegerResult(*this, 4);
  return constI32(yearWindow());
}

Value *CGExpr::evaluateExprIntrinsicUndate(FunctionIdentifierExpression *expr) {
  return evaluateExprIntrinsicYearwindow(expr);
}

// Arguments: the date and its pattern literal. A numeric date gives an
// unsigned integer of as many digits as the pattern has characters; any
// other date is read as a number for the call and the result given as text.
Value *CGExpr::evaluateExprIntrinsicDateval(FunctionIdentifierExpression *expr) {
  std::vector<Expression *> args;
  if (!intrinsicArgumentsBetween(expr, args, 2, 2))
    return nullptr;
  auto *patternLit = dyn_cast<NonNumericLiteralExpression>(args[1]);
  if (!patternLit) {
    codegenSourceError(expr, "FUNCTION DATEVAL: argument 2 must be a "
                             "nonnumeric literal");
    return nullptr;
  }
  const std::string pattern = patternLit->getData();
  int code = datePatternCode(pattern);
  if (code == 0) {
    codegenSourceError(expr, "FUNCTION DATEVAL: \"" + pattern +
                                 "\" is not a date pattern");
    return nullptr;
  }
  int window = yearWindow();

  CGExpr date;
  Value *value = date.evaluateExpr(args[0]);
  if (value && date.getEvaluateType() == EVT_ADDRESS)
    value = date.loadExpr(value, args[0]);
  if (!value)
    return nullptr;

  QmcobOperand *op = dateOperandOf(date, value, args[0]);
  if (!op)
    return nullptr;
  int length = static_cast<int>(pattern.size());
  Value *result = QmcobIntrinsicDateval().callFunc(
      {op->getValue(), constI32(length), constI32(code), constI32(window)});

  DataCategory category = date.getDataCategory();
  setDataCategory(category);
  setDigitNum(length);
  setScale(0);
  setIsSigned(false);
  setStorageType(EVS_INT32);
  if (category == DC_NUMERIC)
    return result;
  CGExpr text;
  Value *t = text.conversionExprToString(result, *this);
  *this = text;
  return t;
}

QmcobOperand *dateOperandOf(CGExpr &rec, Value *value, Expression *e) {
  if (e->getDataCategory() == DC_NUMERIC)
    return operandOf(rec, value);
  CGExpr number;
  Value *converted = number.conversionExprAlphaNumericToNumeric(value, rec);
  if (!converted)
    return nullptr;
  if (auto *len = dyn_cast_or_null<ConstantInt>(rec.getStrlen()))
    if (len->getZExtValue() > 0 && len->getZExtValue() <= 31)
      number.setDigitNum(static_cast<unsigned>(len->getZExtValue()));
  return operandOf(number, converted);
}

} // namespace qmcob
