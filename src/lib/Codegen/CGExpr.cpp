// Placeholders of the expression operations not generated yet.
#include "Codegen/CGExpr.h"
#include "Codegen/CGEmit.h"

using llvm::Value;

namespace qmcob {

static Value *notYet(const char *what) {
  codegenInternalError(std::string("expression operation not generated yet: ") + what);
  return nullptr;
}

Value *CGExpr::evaluateExpr(Expression *expr) {
  return notYet("evaluateExpr");
}

Value *CGExpr::evaluateExprNumericLiteral(NumericLiteralExpression *lit) {
  return notYet("evaluateExprNumericLiteral");
}

Value *CGExpr::evaluateExprFixedLiteral(NumericLiteralExpression *lit) {
  return notYet("evaluateExprFixedLiteral");
}

Value *CGExpr::evaluateExprFloatLiteral(NumericLiteralExpression *lit) {
  return notYet("evaluateExprFloatLiteral");
}

Value *CGExpr::evaluateExprNonNumericLiteral(NonNumericLiteralExpression *lit) {
  return notYet("evaluateExprNonNumericLiteral");
}

Value *CGExpr::evaluateExprFigurative(FigurativeLiteralExpression *fig) {
  return notYet("evaluateExprFigurative");
}

Value *CGExpr::findHighLowValue(bool high) {
  return notYet("findHighLowValue");
}

Value *CGExpr::conversionExpr(Value *value, CGExpr &source, IdentifierExpression *receiver) {
  return notYet("conversionExpr");
}

Value *CGExpr::conversionExpr(Value *value, CGExpr &source, DataDescription *receiver) {
  return notYet("conversionExpr");
}

Value *CGExpr::conversionExprToString(Value *value, CGExpr &source) {
  return notYet("conversionExprToString");
}

Value *CGExpr::conversionExprNumericToString(Value *value, CGExpr &source) {
  return notYet("conversionExprNumericToString");
}

Value *CGExpr::conversionExprFPToString(Value *value, CGExpr &source) {
  return notYet("conversionExprFPToString");
}

Value *CGExpr::conversionExprPointerToString(Value *value, CGExpr &source) {
  return notYet("conversionExprPointerToString");
}

Value *CGExpr::conversionExprNationalToString(Value *value, CGExpr &source) {
  return notYet("conversionExprNationalToString");
}

Value *CGExpr::conversionExprToNational(Value *value, CGExpr &source) {
  return notYet("conversionExprToNational");
}

Value *CGExpr::conversionExprNumericToNational(Value *value, CGExpr &source) {
  return notYet("conversionExprNumericToNational");
}

Value *CGExpr::conversionExprStringToNational(Value *value, CGExpr &source) {
  return notYet("conversionExprStringToNational");
}

Value *CGExpr::conversionExprNumericToDisplayString(Value *value, CGExpr &source, UsageType usage, bool signLeading) {
  return notYet("conversionExprNumericToDisplayString");
}

Value *CGExpr::conversionExprToNumeric(Value *value, CGExpr &source, DataDescription *receiver) {
  return notYet("conversionExprToNumeric");
}

Value *CGExpr::conversionExprAlphaNumericToNumeric(Value *value, CGExpr &source) {
  return notYet("conversionExprAlphaNumericToNumeric");
}

Value *CGExpr::conversionExprFPToNumeric(Value *value, CGExpr &source, DataDescription *receiver) {
  return notYet("conversionExprFPToNumeric");
}

Value *CGExpr::conversionExprFPToNumeric(Value *value, CGExpr &source, int digits, int scale) {
  return notYet("conversionExprFPToNumeric");
}

Value *CGExpr::conversionExprFPToBinary(Value *value, CGExpr &source, int digits, int scale) {
  return notYet("conversionExprFPToBinary");
}

Value *CGExpr::conversionExprFPToDecNumber(Value *value, CGExpr &source, int digits, int scale) {
  return notYet("conversionExprFPToDecNumber");
}

Value *CGExpr::conversionExprToFP(Value *value, CGExpr &source) {
  return notYet("conversionExprToFP");
}

Value *CGExpr::conversionExprNumericToFP(Value *value, CGExpr &source) {
  return notYet("conversionExprNumericToFP");
}

Value *CGExpr::conversionExprBinaryToFP(Value *value, CGExpr &source) {
  return notYet("conversionExprBinaryToFP");
}

Value *CGExpr::conversionExprDecNumberToFP(Value *value, CGExpr &source) {
  return notYet("conversionExprDecNumberToFP");
}

Value *CGExpr::conversionExprAlphaNumericToFP(Value *value, CGExpr &source) {
  return notYet("conversionExprAlphaNumericToFP");
}

Value *CGExpr::conversionExprDecNumberToBinary(Value *value, CGExpr &source, int bits) {
  return notYet("conversionExprDecNumberToBinary");
}

Value *CGExpr::conversionExprBinaryToDecNumber(Value *value, CGExpr &source) {
  return notYet("conversionExprBinaryToDecNumber");
}

Value *CGExpr::getCurrentSize(DataDescription *item, bool maxForOwnOdo) {
  return notYet("getCurrentSize");
}

Value *CGExpr::getCurrentSize(DataDescription *item, DataDescription *root, bool maxForOwnOdo) {
  return notYet("getCurrentSize");
}

Value *CGExpr::getCurrentSizeGroup(DataDescription *group, bool maxForOwnOdo, DataDescription *root) {
  return notYet("getCurrentSizeGroup");
}

Value *CGExpr::getCurrentSizeElem(DataDescription *item) {
  return notYet("getCurrentSizeElem");
}

Value *CGExpr::evaluateExprArith(ArithmeticExpression *expr) {
  return notYet("evaluateExprArith");
}

Value *CGExpr::evaluateExprArith(ArithmeticExprType op, CGExpr &left, Value *leftValue, CGExpr &right, Value *rightValue, bool inDouble) {
  return notYet("evaluateExprArith");
}

Value *CGExpr::evaluateExprArithWithValue(ArithmeticExprType op, CGExpr &left, Value *leftValue, Expression *rightExpr) {
  return notYet("evaluateExprArithWithValue");
}

Value *CGExpr::evaluateExprArithWithValue(ArithmeticExprType op, Expression *leftExpr, CGExpr &right, Value *rightValue) {
  return notYet("evaluateExprArithWithValue");
}

Value *CGExpr::evaluateExprArithBinary(ArithmeticExprType op, CGExpr &left, Value *leftValue, CGExpr &right, Value *rightValue) {
  return notYet("evaluateExprArithBinary");
}

Value *CGExpr::evaluateExprArithFloat(ArithmeticExprType op, CGExpr &left, Value *leftValue, CGExpr &right, Value *rightValue) {
  return notYet("evaluateExprArithFloat");
}

Value *CGExpr::makeLazyArithExprForGCS(ArithmeticExprType op, CGExpr &left, CGExpr &right, Value *value) {
  return notYet("makeLazyArithExprForGCS");
}

Value *CGExpr::evaluateExprArithDecNumber(ArithmeticExprType op, CGExpr &left, Value *leftValue, CGExpr &right, Value *rightValue) {
  return notYet("evaluateExprArithDecNumber");
}

Value *CGExpr::evaluateExprArithDecNumberDiv(ArithmeticExprType op, CGExpr &left, Value *leftValue, CGExpr &right, Value *rightValue) {
  return notYet("evaluateExprArithDecNumberDiv");
}

Value *CGExpr::evaluateExprArithBinaryDiv(ArithmeticExprType op, CGExpr &left, Value *leftValue, CGExpr &right, Value *rightValue) {
  return notYet("evaluateExprArithBinaryDiv");
}

Value *CGExpr::evaluateExprArithMfScaleDiv(ArithmeticExprType op, CGExpr &left, Value *leftValue, CGExpr &right, Value *rightValue) {
  return notYet("evaluateExprArithMfScaleDiv");
}

Value *CGExpr::getAddressOfExpr(Expression *expr) {
  return notYet("getAddressOfExpr");
}

Value *CGExpr::getAddressOfIdentifierExpr(IdentifierExpression *expr) {
  return notYet("getAddressOfIdentifierExpr");
}

Value *CGExpr::getAddressOfDataIdentifierExpr(DataIdentifierExpression *expr) {
  return notYet("getAddressOfDataIdentifierExpr");
}

Value *CGExpr::getAddressOfSpecialRegisterExpr(SpecialRegisterIdentifierExpression *expr) {
  return notYet("getAddressOfSpecialRegisterExpr");
}

Value *CGExpr::getAddressOfFunctionIdentifierExpr(FunctionIdentifierExpression *expr) {
  return notYet("getAddressOfFunctionIdentifierExpr");
}

Value *CGExpr::getAddressOfDataDescription(DataDescription *item, SubscriptModifier *subscripts) {
  return notYet("getAddressOfDataDescription");
}

Value *CGExpr::getOffsetOfDataDescription(DataDescription *item, SubscriptModifier *subscripts) {
  return notYet("getOffsetOfDataDescription");
}

Value *CGExpr::evaluateExprDataIdentifier(DataIdentifierExpression *expr) {
  return notYet("evaluateExprDataIdentifier");
}

Value *CGExpr::evaluateExprWithDataDescription(Value *address, DataDescription *item) {
  return notYet("evaluateExprWithDataDescription");
}

Value *CGExpr::loadExpr(Value *value, Expression *expr) {
  return notYet("loadExpr");
}

Value *CGExpr::loadExprDataIdentifier(Value *value, DataIdentifierExpression *expr) {
  return notYet("loadExprDataIdentifier");
}

Value *CGExpr::loadExprWithDataDescription(Value *address, DataDescription *item) {
  return notYet("loadExprWithDataDescription");
}

Value *CGExpr::evaluateExprAlphaCommon(Value *address, DataDescription *item) {
  return notYet("evaluateExprAlphaCommon");
}

Value *CGExpr::evaluateExprNumeric(Value *address, DataDescription *item) {
  return notYet("evaluateExprNumeric");
}

Value *CGExpr::evaluateExprBinary(Value *address, DataDescription *item) {
  return notYet("evaluateExprBinary");
}

Value *CGExpr::evaluateExprPacked(Value *address, DataDescription *item) {
  return notYet("evaluateExprPacked");
}

Value *CGExpr::evaluateExprZoned(Value *address, DataDescription *item) {
  return notYet("evaluateExprZoned");
}

Value *CGExpr::evaluateExprNumericEdited(Value *address, DataDescription *item) {
  return notYet("evaluateExprNumericEdited");
}

Value *CGExpr::evaluateExprNational(Value *address, DataDescription *item) {
  return notYet("evaluateExprNational");
}

Value *CGExpr::evaluateExprExternalFloat(Value *address, DataDescription *item) {
  return notYet("evaluateExprExternalFloat");
}

Value *CGExpr::evaluateExprInternalFloat(Value *address, DataDescription *item) {
  return notYet("evaluateExprInternalFloat");
}

Value *CGExpr::evaluateExprPointer(Value *address, DataDescription *item) {
  return notYet("evaluateExprPointer");
}

Value *CGExpr::evaluateExprIndex(Value *address, DataDescription *item) {
  return notYet("evaluateExprIndex");
}

Value *CGExpr::loadExprAlphaCommon(Value *address, DataDescription *item) {
  return notYet("loadExprAlphaCommon");
}

Value *CGExpr::loadExprNumeric(Value *address, DataDescription *item) {
  return notYet("loadExprNumeric");
}

Value *CGExpr::loadExprBinary(Value *address, DataDescription *item) {
  return notYet("loadExprBinary");
}

Value *CGExpr::loadExprPacked(Value *address, DataDescription *item) {
  return notYet("loadExprPacked");
}

Value *CGExpr::loadExprZoned(Value *address, DataDescription *item) {
  return notYet("loadExprZoned");
}

Value *CGExpr::loadExprNumericEdited(Value *address, DataDescription *item) {
  return notYet("loadExprNumericEdited");
}

Value *CGExpr::loadExprExternalFloat(Value *address, DataDescription *item) {
  return notYet("loadExprExternalFloat");
}

Value *CGExpr::loadExprInternalFloat(Value *address, DataDescription *item) {
  return notYet("loadExprInternalFloat");
}

Value *CGExpr::loadExprPointer(Value *address, DataDescription *item) {
  return notYet("loadExprPointer");
}

Value *CGExpr::loadExprIndex(Value *address, DataDescription *item) {
  return notYet("loadExprIndex");
}

Value *CGExpr::evaluateExprSpecialRegister(SpecialRegisterIdentifierExpression *expr) {
  return notYet("evaluateExprSpecialRegister");
}

Value *CGExpr::loadExprSpecialRegister(Value *value, SpecialRegisterIdentifierExpression *expr) {
  return notYet("loadExprSpecialRegister");
}

Value *CGExpr::evaluateExprSpecialRegisterLengthOf(SpecialRegisterIdentifierExpression *expr) {
  return notYet("evaluateExprSpecialRegisterLengthOf");
}

Value *CGExpr::loadExprSpecialRegisterLengthOf(SpecialRegisterIdentifierExpression *expr) {
  return notYet("loadExprSpecialRegisterLengthOf");
}

Value *CGExpr::evaluateExprSpecialRegisterAddressOf(SpecialRegisterIdentifierExpression *expr) {
  return notYet("evaluateExprSpecialRegisterAddressOf");
}

Value *CGExpr::loadExprSpecialRegisterAddressOf(SpecialRegisterIdentifierExpression *expr) {
  return notYet("loadExprSpecialRegisterAddressOf");
}

Value *CGExpr::evaluateExprSpecialRegisterXmlText(SpecialRegisterIdentifierExpression *expr) {
  return notYet("evaluateExprSpecialRegisterXmlText");
}

Value *CGExpr::loadExprSpecialRegisterXmlText(SpecialRegisterIdentifierExpression *expr) {
  return notYet("loadExprSpecialRegisterXmlText");
}

Value *CGExpr::evaluateExprSpecialRegisterRwLineCounter(SpecialRegisterIdentifierExpression *expr) {
  return notYet("evaluateExprSpecialRegisterRwLineCounter");
}

Value *CGExpr::loadExprSpecialRegisterRwLineCounter(Value *value, SpecialRegisterIdentifierExpression *expr) {
  return notYet("loadExprSpecialRegisterRwLineCounter");
}

Value *CGExpr::evaluateExprSpecialRegisterRwPageCounter(SpecialRegisterIdentifierExpression *expr) {
  return notYet("evaluateExprSpecialRegisterRwPageCounter");
}

Value *CGExpr::loadExprSpecialRegisterRwPageCounter(Value *value, SpecialRegisterIdentifierExpression *expr) {
  return notYet("loadExprSpecialRegisterRwPageCounter");
}

Value *CGExpr::evaluateExprSpecialRegisterRwCurrentDate(SpecialRegisterIdentifierExpression *expr) {
  return notYet("evaluateExprSpecialRegisterRwCurrentDate");
}

Value *CGExpr::evaluateExprSpecialRegisterRwTimeOfDay(SpecialRegisterIdentifierExpression *expr) {
  return notYet("evaluateExprSpecialRegisterRwTimeOfDay");
}

Value *CGExpr::evaluateExprSpecialRegisterOsvsCurrentDate(SpecialRegisterIdentifierExpression *expr) {
  return notYet("evaluateExprSpecialRegisterOsvsCurrentDate");
}

Value *CGExpr::evaluateExprSpecialRegisterOsvsTimeOfDay(SpecialRegisterIdentifierExpression *expr) {
  return notYet("evaluateExprSpecialRegisterOsvsTimeOfDay");
}

Value *CGExpr::evaluateExprSpecialRegisterWhenCompiled(SpecialRegisterIdentifierExpression *expr) {
  return notYet("evaluateExprSpecialRegisterWhenCompiled");
}

Value *CGExpr::evaluateReferenceModifier(IdentifierExpression *expr, Value *value) {
  return notYet("evaluateReferenceModifier");
}

Value *CGExpr::evaluateExprIntrinsicFunction(FunctionIdentifierExpression *expr) {
  return notYet("evaluateExprIntrinsicFunction");
}

std::string CGExpr::getCompileTimeStamp() { return ""; }

} // namespace qmcob

namespace qmcob {
const unsigned unsignedBinarySize[20] = {0, 2, 2, 2, 2, 4, 4, 4, 4, 4,
                                         8, 8, 8, 8, 8, 8, 8, 8, 8, 8};
const unsigned signedBinarySize[19] = {0, 2, 2, 2, 2, 4, 4, 4, 4, 4,
                                       8, 8, 8, 8, 8, 8, 8, 8, 8};
const std::int64_t exp10LL[19] = {1LL,
                                  10LL,
                                  100LL,
                                  1000LL,
                                  10000LL,
                                  100000LL,
                                  1000000LL,
                                  10000000LL,
                                  100000000LL,
                                  1000000000LL,
                                  10000000000LL,
                                  100000000000LL,
                                  1000000000000LL,
                                  10000000000000LL,
                                  100000000000000LL,
                                  1000000000000000LL,
                                  10000000000000000LL,
                                  100000000000000000LL,
                                  1000000000000000000LL};
} // namespace qmcob
