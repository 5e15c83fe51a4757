// Intrinsic functions: the dispatch by intrinsic kind and the argument
// forms that every generator shares.
#include "CGExprUtil.h"
#include "CGIntrinsicForms.h"

#include "AST/AST.h"
#include "Codegen/BuiltinFunc.h"
#include "Analyzer/QmcobErrorHandler.h"
#include "QmAssert.h"

#include "llvm/IR/IRBuilder.h"
#include "llvm/IR/Intrinsics.h"
#include "llvm/Support/Casting.h"

#include <algorithm>

using namespace llvm;

namespace qmcob {

// Whether a function computes a number whose sign and decimal point its
// text must show. The integer functions of a set width (ordinal positions,
// lengths, dates and days) keep their zero-padded digits.
static bool computesSignedNumber(IntrinsicType kind) {
  switch (kind) {
  case FN_IDEAL_ROUND:
  case FN_IDEAL_CALC:
  case FN_IDEAL_ABS:
  case FN_ANNUITY:
  case FN_FACTORIAL:
  case FN_INTEGER:
  case FN_INTEGER_PART:
  case FN_MAX:
  case FN_MIN:
  case FN_MEAN:
  case FN_MEDIAN:
  case FN_MIDRANGE:
  case FN_RANGE:
  case FN_MOD:
  case FN_REM:
  case FN_NUMVAL:
  case FN_NUMVAL_C:
  case FN_PRESENT_VALUE:
  case FN_SQRT:
  case FN_STANDARD_DEVIATION:
  case FN_VARIANCE:
  case FN_SUM:
  case FN_RANDOM:
  case FN_ACOS:
  case FN_ASIN:
  case FN_ATAN:
  case FN_COS:
  case FN_SIN:
  case FN_TAN:
  case FN_LOG:
  case FN_LOG10:
  case FN_ABS:
  case FN_SIGN:
  case FN_PI:
  case FN_E:
  case FN_EXP:
  case FN_EXP10:
  case FN_FRACTION_PART:
  case FN_NUMVAL_F:
  case FN_SECONDS_FROM_FORMATTED_TIME:
  case FN_COMBINED_DATETIME:
    return true;
  default:
    return false;
  }
}

// A function's floating-point result outside every number (the NaN or
// infinity of an argument outside its domain, an exponent overflow) is 0,
// so that no receiver gets a value no argument could give.
static Value *finiteOrZero(Value *v) {
  IRBuilder<> b(currentBlock());
  Value *magnitude = b.CreateUnaryIntrinsic(Intrinsic::fabs, v);
  Value *finite = b.CreateFCmpOLT(
      magnitude, ConstantFP::getInfinity(v->getType()), "finite");
  return b.CreateSelect(finite, v, ConstantFP::get(v->getType(), 0.0),
                        "result.finite");
}

// An exponential of an argument in its domain whose value is past the
// doubles' range is a size error of the COMPUTE around it.
static void branchOnOverflow(Value *v) {
  IRBuilder<> b(currentBlock());
  Value *infinite =
      b.CreateFCmpOEQ(b.CreateUnaryIntrinsic(Intrinsic::fabs, v),
                      ConstantFP::getInfinity(v->getType()), "infinite");
  branchOnUndefinedResult(infinite, nullptr, "qmdummy_function_finite");
}

// Hands a function identifier to the generator of its kind; a kind without
// a generator (0, or one this compiler does not know) emits nothing. A
// number the function computed, asked for as text (DISPLAY, STRING, a move
// to an alphanumeric item), becomes its plain signed text with its decimal
// point, whatever its computing form: the digit string of a decimal number
// would drop both and show every position of its 29 or 30 decimals, and a
// double would take the exponent form of a COMP-2 item.
Value *CGExpr::evaluateExprIntrinsicFunction(FunctionIdentifierExpression *expr) {
  Value *v = evaluateExprIntrinsicKind(expr);
  if (v && Storage == EVS_DOUBLE && v->getType()->isDoubleTy()) {
    if (expr->getIntrinsicType() == FN_EXP ||
        expr->getIntrinsicType() == FN_EXP10)
      branchOnOverflow(v);
    v = finiteOrZero(v);
  }
  if (!v || !EvalToString ||
      (Category != DC_NUMERIC && Category != DC_INTERNAL_FLOATING_POINT) ||
      !computesSignedNumber(expr->getIntrinsicType()))
    return v;
  switch (Storage) {
  case EVS_INT8:
  case EVS_INT16:
  case EVS_INT32:
  case EVS_INT64:
  case EVS_BIGNUM:
  case EVS_FLOAT:
  case EVS_DOUBLE: {
    CGExpr number = *this;
    return textFromRuntime(QmcobConvToValueText(), v, number, DC_ALPHANUMERIC,
                           false);
  }
  default:
    return v;
  }
}

Value *CGExpr::evaluateExprIntrinsicKind(FunctionIdentifierExpression *expr) {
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
    return evaluateExprIntrinsicExtended(expr);
  }
}

// --- Argument forms ----------------------------------------------------------

bool CGExpr::intrinsicArguments(FunctionIdentifierExpression *expr,
                                std::vector<Expression *> &out, size_t least) {
  out.clear();
  if (expr->getFunctionArgListSize() != 0)
    out.assign(expr->getFunctionArgListBegin(), expr->getFunctionArgListEnd());
  if (out.size() >= least)
    return true;
  // The comma between arguments is a separator only, so an omitted
  // argument makes the list short.
  codegenSourceError(expr, ERR_3317);
  return false;
}

// The numeric class of an evaluated value's storage.
static int numericClass(EvalStorageType t) {
  switch (t) {
  case EVS_INT64:
    return 1;
  case EVS_BIGNUM:
    return 2;
  case EVS_FLOAT:
  case EVS_DOUBLE:
    return 3;
  default:
    return 0;
  }
}

// Fraction digits that a quotient inside a function argument keeps at least.
static const unsigned ArgumentQuotientScale = 18;

void CGExpr::presetIntrinsicArgumentScale(Expression *arg) {
  if (arg->getExprType() != ET_ARITHMETIC)
    return;
  TargetScale =
      std::max({TargetScale, wantedScaleOf(arg), ArgumentQuotientScale});
}

Value *CGExpr::evaluateIntrinsicArgument(CGExpr &rec, Expression *arg) {
  rec.presetIntrinsicArgumentScale(arg);
  Value *v = rec.evaluateExpr(arg);
  if (v && rec.getEvaluateType() == EVT_ADDRESS)
    v = rec.loadExpr(v, arg);
  if (!v)
    codegenInternalError("an intrinsic function argument without value");
  // A DBCS literal is characters of two bytes, as a DBCS item holds them
  // (a national literal is marked national by its evaluation).
  if (auto *lit = dyn_cast<NonNumericLiteralExpression>(arg))
    if (lit->getLiteralType() == NNLT_DBCS)
      rec.setDataCategory(DC_DBCS);
  return v;
}

int CGExpr::setOperandArgument(Expression *arg, std::vector<Value *> &args,
                               int &index, bool asDouble) {
  if (asDouble)
    if (auto *arith = dyn_cast<ArithmeticExpression>(arg))
      arith->setDoubleReturn(true);
  CGExpr rec;
  Value *v = evaluateIntrinsicArgument(rec, arg);
  QM_ASSERT(static_cast<size_t>(index) < args.size(),
            "argument slot past the end of the vector");
  // An argument without value has its diagnostic; the slot takes a null
  // descriptor, as the record describes no value to store.
  if (!v) {
    args[index++] = nullOperandPointer();
    return 0;
  }
  QmcobOperand *op = textOperandOf(rec, v);
  args[index++] = op->getValue();
  return numericClass(rec.getStorageType());
}

void CGExpr::setOperandArgumentLvalue(Expression *arg,
                                      std::vector<Value *> &args, int &index) {
  auto *ident = dyn_cast<DataIdentifierExpression>(arg);
  DataDescription *item = ident ? ident->getDataDescription() : nullptr;
  // Anything but a plain data item (a reference-modified one included) is
  // passed by its evaluated value.
  if (!item || ident->getReferenceMod()) {
    setOperandArgument(arg, args, index, false);
    return;
  }
  Value *address = getAddressOfExpr(arg);
  if (!address)
    return;
  auto *op = static_cast<QmcobOperand *>(takeTemp(PredefinedVar::VT_OPERAND));
  op->initialize();
  op->setOperand(item, address, true);
  QM_ASSERT(static_cast<size_t>(index) < args.size(),
            "argument slot past the end of the vector");
  args[index++] = op->getValue();
}

// The compile-time bound of a function's text result where it follows its
// arguments' lengths, so that a buffer sized from it holds the text; 0 for
// results that never exceed the small buffer.
static int functionResultLength(CGExpr &self, FunctionIdentifierExpression *fn) {
  int factor = 1;
  switch (fn->getIntrinsicType()) {
  case FN_NATIONAL_OF:
    factor = 2;
    break;
  case FN_UPPER_CASE:
  case FN_LOWER_CASE:
  case FN_REVERSE:
  case FN_DISPLAY_OF:
  case FN_MAX:
  case FN_MIN:
    break;
  default:
    return extendedTextBound(self, fn);
  }
  std::vector<Expression *> in;
  CGExpr::intrinsicArguments(fn, in, 0);
  int longest = 0;
  for (Expression *e : in)
    longest = std::max(longest, self.evaluateExprLength(e));
  return factor * longest;
}

int CGExpr::evaluateExprLength(Expression *arg) {
  switch (arg->getExprType()) {
  case ET_NUMERIC_LITERAL:
    return static_cast<int>(cast<NumericLiteralExpression>(arg)->getData().size());
  case ET_NONNUMERIC_LITERAL:
    return static_cast<int>(
        cast<NonNumericLiteralExpression>(arg)->getData().size());
  case ET_DATA_IDENTIFIER: {
    DataDescription *item = cast<DataIdentifierExpression>(arg)->getDataDescription();
    return item ? static_cast<int>(item->getAllocSize()) : 0;
  }
  case ET_FIGURATIVE_LITERAL: {
    // A figurative constant stands for one repetition of its character or
    // literal.
    LiteralExpression *lit = cast<FigurativeLiteralExpression>(arg)->getLiteral();
    return lit ? evaluateExprLength(lit) : 1;
  }
  case ET_FUNCTION_IDENTIFIER:
    return functionResultLength(*this, cast<FunctionIdentifierExpression>(arg));
  case ET_ARITHMETIC:
  case ET_SPECIAL_REGISTER:
    return 0;
  default:
    codegenInternalError("the length of an intrinsic function argument of kind " +
                         std::to_string(arg->getExprType()) +
                         " is not known");
    return 0;
  }
}

// --- Result forms ------------------------------------------------------------

void CGExpr::setIntrinsicResult(DataCategory category, EvalStorageType storage,
                                unsigned digits, int scale) {
  Category = category;
  Storage = storage;
  DigitNum = digits;
  Scale = scale;
}

PredefinedVar *CGExpr::takeTextBuffer(int length) {
  return takeTemp(length > 32767 ? PredefinedVar::VT_STR4194304
                                 : PredefinedVar::VT_STR32767);
}

Value *CGExpr::nullOperandPointer() {
  return ConstantPointerNull::get(QmcobOperand::getLLVMType()->getPointerTo());
}

} // namespace qmcob
