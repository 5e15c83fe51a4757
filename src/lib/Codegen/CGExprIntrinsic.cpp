// Intrinsic functions: the dispatch by intrinsic kind and the argument
// forms that every generator shares.
#include "Codegen/CGExpr.h"
#include "Codegen/CGEmit.h"

#include "AST/Expression.h"

using namespace llvm;

namespace qmcob {

// Hands a function identifier to the generator of its kind; a kind without
// a generator (0, or one this compiler does not know) emits nothing.
Value *CGExpr::evaluateExprIntrinsicFunction(FunctionIdentifierExpression *expr) {
  switch (expr->getIntrinsicType()) {
  case FN_IDEAL_ROUND:
    return evaluateExprIntrinsicIdealRound(expr);
  case FN_IDEAL_EDIT:
    return evaluateExprIntrinsicIdealEdit(expr);
  case FN_IDEAL_CALC:
    return evaluateExprIntrinsicIdealCalc(expr);
  case FN_IDEAL_ABS:
    return evaluateExprIntrinsicIdealAbs(expr);
  case FN_IDEAL_TRIM:
    return evaluateExprIntrinsicIdealTrim(expr);
  case FN_IDEAL_INDEX:
    return evaluateExprIntrinsicIdealIndex(expr);
  case FN_IDEAL_VERIFY:
    return evaluateExprIntrinsicIdealVerify(expr);
  case FN_IDEAL_TRANSLATE:
    return evaluateExprIntrinsicIdealTranslate(expr);
  case FN_IDEAL_HEXTOCHAR:
    return evaluateExprIntrinsicIdealHexFunc(expr);
  case FN_IDEAL_CHARTOHEX:
    return evaluateExprIntrinsicIdealHexFunc(expr);
  case FN_IDEAL_PAD:
    return evaluateExprIntrinsicIdealPad(expr);
  case FN_IDEAL_WEEKDAY:
    return evaluateExprIntrinsicIdealWeekday(expr);
  case FN_IDEAL_TIME:
    return evaluateExprIntrinsicIdealTime(expr);
  case FN_IDEAL_MONTH:
    return evaluateExprIntrinsicIdealYMD(expr);
  case FN_IDEAL_TODAY:
    return evaluateExprIntrinsicIdealToday(expr);
  case FN_IDEAL_YEAR:
    return evaluateExprIntrinsicIdealYMD(expr);
  case FN_IDEAL_DAY:
    return evaluateExprIntrinsicIdealYMD(expr);
  case FN_IDEAL_VERIFY_DATE:
    return evaluateExprIntrinsicIdealVerifyDate(expr);
  case FN_IDEAL_DATE:
    return evaluateExprIntrinsicIdealDate(expr);
  case FN_IDEAL_INTERNAL_DATE:
    return evaluateExprIntrinsicIdealInternalDate(expr);
  case FN_IDEAL_NUMERIC:
    return evaluateExprIntrinsicIdealNumeric(expr);
  case FN_IDEAL_SUBSTR:
    return evaluateExprIntrinsicIdealSubstr(expr);
  case FN_ACOS:
    return evaluateExprIntrinsicTrigonometric(expr);
  case FN_ANNUITY:
    return evaluateExprIntrinsicAnnuity(expr);
  case FN_ASIN:
    return evaluateExprIntrinsicTrigonometric(expr);
  case FN_ATAN:
    return evaluateExprIntrinsicTrigonometric(expr);
  case FN_COS:
    return evaluateExprIntrinsicTrigonometric(expr);
  case FN_DATE_OF_INTEGER:
    return evaluateExprIntrinsicDateFunction(expr);
  case FN_DATE_TO_YYYYMMDD:
    return evaluateExprIntrinsicDateToYyyymmdd(expr);
  case FN_DAY_OF_INTEGER:
    return evaluateExprIntrinsicDateFunction(expr);
  case FN_DAY_TO_YYYYDDD:
    return evaluateExprIntrinsicDayToYyyyddd(expr);
  case FN_FACTORIAL:
    return evaluateExprIntrinsicFactorial(expr);
  case FN_INTEGER:
    return evaluateExprIntrinsicInteger(expr);
  case FN_INTEGER_OF_DATE:
    return evaluateExprIntrinsicDateFunction(expr);
  case FN_INTEGER_OF_DAY:
    return evaluateExprIntrinsicDateFunction(expr);
  case FN_INTEGER_PART:
    return evaluateExprIntrinsicInteger(expr);
  case FN_LENGTH:
    return evaluateExprIntrinsicLength(expr);
  case FN_LOG:
    return evaluateExprIntrinsicLog(expr);
  case FN_LOG10:
    return evaluateExprIntrinsicLog(expr);
  case FN_MEAN:
    return evaluateExprIntrinsicMean(expr);
  case FN_MEDIAN:
    return evaluateExprIntrinsicMidValue(expr);
  case FN_MIDRANGE:
    return evaluateExprIntrinsicMidValue(expr);
  case FN_MOD:
    return evaluateExprIntrinsicRemMod(expr);
  case FN_NUMVAL:
    return evaluateExprIntrinsicNumval(expr);
  case FN_NUMVAL_C:
    return evaluateExprIntrinsicNumvalC(expr);
  case FN_ORD:
    return evaluateExprIntrinsicOrd(expr);
  case FN_ORD_MAX:
    return evaluateExprIntrinsicOrdMaxMin(expr);
  case FN_ORD_MIN:
    return evaluateExprIntrinsicOrdMaxMin(expr);
  case FN_PRESENT_VALUE:
    return evaluateExprIntrinsicPresentValue(expr);
  case FN_RANDOM:
    return evaluateExprIntrinsicRandom(expr);
  case FN_RANGE:
    return evaluateExprIntrinsicMidValue(expr);
  case FN_REM:
    return evaluateExprIntrinsicRemMod(expr);
  case FN_SIN:
    return evaluateExprIntrinsicTrigonometric(expr);
  case FN_SQRT:
    return evaluateExprIntrinsicSqrt(expr);
  case FN_STANDARD_DEVIATION:
    return evaluateExprIntrinsicStatistics(expr);
  case FN_SUM:
    return evaluateExprIntrinsicSum(expr);
  case FN_TAN:
    return evaluateExprIntrinsicTrigonometric(expr);
  case FN_VARIANCE:
    return evaluateExprIntrinsicStatistics(expr);
  case FN_YEAR_TO_YYYY:
    return evaluateExprIntrinsicYearToYyyy(expr);
  case FN_YEARWINDOW:
    return evaluateExprIntrinsicYearwindow(expr);
  case FN_CHAR:
    return evaluateExprIntrinsicChar(expr);
  case FN_CURRENT_DATE:
    return evaluateExprIntrinsicCurrentDate(expr);
  case FN_DISPLAY_OF:
    return evaluateExprIntrinsicDisplayOf(expr);
  case FN_WHEN_COMPILED:
    return evaluateExprIntrinsicWhenCompiled(expr);
  case FN_DATEVAL:
    return evaluateExprIntrinsicDateval(expr);
  case FN_LOWER_CASE:
    return evaluateExprIntrinsicString(expr);
  case FN_MAX:
    return evaluateExprIntrinsicMaxMin(expr);
  case FN_MIN:
    return evaluateExprIntrinsicMaxMin(expr);
  case FN_REVERSE:
    return evaluateExprIntrinsicString(expr);
  case FN_UNDATE:
    return evaluateExprIntrinsicUndate(expr);
  case FN_UPPER_CASE:
    return evaluateExprIntrinsicString(expr);
  case FN_NATIONAL_OF:
    return evaluateExprIntrinsicNationalOf(expr);
  default:
    return nullptr;
  }
}

int CGExpr::setOperandArgument(Expression *, std::vector<Value *> &, int &,
                               bool) {
  codegenInternalError("intrinsic functions are not generated yet");
  return 0;
}

void CGExpr::setOperandArgumentLvalue(Expression *, std::vector<Value *> &,
                                      int &) {
  codegenInternalError("intrinsic functions are not generated yet");
}

int CGExpr::evaluateExprLength(Expression *) {
  codegenInternalError("intrinsic functions are not generated yet");
  return 0;
}

} // namespace qmcob
