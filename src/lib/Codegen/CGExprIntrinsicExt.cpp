// The intrinsic functions after the first 72 kinds: one generator, driven by
// the shared rule table, that passes every argument as an operand to the
// runtime's single entry for them, with the function's kind and its result
// area.
#include "CGExprUtil.h"
#include "CGIntrinsicForms.h"

#include "AST/AST.h"
#include "AST/IntrinsicRules.h"
#include "Codegen/BuiltinFunc.h"

#include "llvm/Support/Casting.h"

#include <algorithm>

using namespace llvm;

namespace qmcob {

// Byte bound of the text buffers.
static const int SmallText = 32767;
static const int LargeText = 4194304;

// An argument read as text: a number becomes its text first, a
// numeric-edited item stays its edited text; `wide`, when given, receives
// the text's two-byte class (DC_NONE for single bytes).
static Value *textOperand(CGExpr &self, Expression *arg,
                          DataCategory *wide = nullptr, bool narrow = false) {
  if (wide)
    *wide = DC_NONE;
  if (arg->getDataCategory() == DC_NUMERIC_EDITED) {
    std::vector<Value *> slot(1, nullptr);
    int index = 0;
    self.setOperandArgumentLvalue(arg, slot, index);
    return slot[0];
  }
  CGExpr rec;
  Value *v = evaluateAsText(rec, arg);
  if (!v)
    return nullptr;
  if (narrow)
    v = narrowTwoByteText(rec, v, self.evaluateExprLength(arg));
  if (wide)
    *wide = twoByteCategory(rec);
  return textOperandOf(rec, v)->getValue();
}

// The item whose storage an argument names as it stands: a data item
// without reference modification, or a special register kept in an item
// (RETURN-CODE, TALLY ...); null for the registers the code computes.
static DataDescription *storedItem(Expression *arg) {
  if (auto *id = dyn_cast<DataIdentifierExpression>(arg))
    return id->getReferenceMod() ? nullptr : id->getDataDescription();
  auto *sr = dyn_cast<SpecialRegisterIdentifierExpression>(arg);
  if (!sr || sr->getReferenceMod())
    return nullptr;
  switch (sr->getType()) {
  case SR_WHEN_COMPILED:
  case SR_LENGTH_OF:
  case SR_ADDRESS_OF:
  case SR_XML_TEXT:
  case SR_RW_LINE_COUNTER:
  case SR_RW_PAGE_COUNTER:
  case SR_RW_CURRENT_DATE:
  case SR_RW_TIME_OF_DAY:
  case SR_CURRENT_DATE:
  case SR_TIME_OF_DAY:
    return nullptr;
  default:
    return sr->getDataDescription();
  }
}

// An argument read as the bytes it holds: a data item or a register as
// stored (whatever its usage), anything else as its text.
static Value *bytesOperand(CGExpr &self, Expression *arg) {
  DataDescription *item = storedItem(arg);
  if (!item)
    return textOperand(self, arg);
  Value *address = self.getAddressOfExpr(arg);
  Value *size = self.getCurrentSize(item, false);
  if (!address || !size)
    return nullptr;
  auto *op = static_cast<QmcobOperand *>(takeTemp(PredefinedVar::VT_OPERAND));
  op->initialize();
  op->setDataCategory(DC_ALPHANUMERIC);
  op->setStorageType(EVS_STRING);
  op->setStrlen(emitIntResize(size, 32, false));
  op->setPtr(emitToI8Ptr(address));
  return op->getValue();
}

// The functions that read a number from a text.
static bool readsNumber(IntrinsicType kind) {
  return kind == FN_NUMVAL_F || kind == FN_TEST_NUMVAL ||
         kind == FN_TEST_NUMVAL_C || kind == FN_TEST_NUMVAL_F;
}

int extendedTextBound(CGExpr &self, FunctionIdentifierExpression *fn) {
  const IntrinsicRule *rule = intrinsicRule(fn->getIntrinsicType());
  if (!rule || rule->Result != RK_TEXT)
    return 0;
  std::vector<Expression *> in;
  if (fn->getFunctionArgListSize() != 0)
    in.assign(fn->getFunctionArgListBegin(), fn->getFunctionArgListEnd());
  std::vector<long> len;
  bool known = true;
  for (Expression *e : in) {
    len.push_back(self.evaluateExprLength(e));
    known &= len.back() > 0;
  }
  long bound = SmallText;
  switch (fn->getIntrinsicType()) {
  case FN_CONCATENATE: {
    long sum = 0;
    for (long l : len)
      sum += l;
    bound = sum;
    break;
  }
  case FN_SUBSTITUTE:
  case FN_SUBSTITUTE_CASE: {
    long widest = 1;
    for (size_t i = 2; i < len.size(); i += 2)
      widest = std::max(widest, len[i]);
    bound = len.empty() ? 0 : len[0] * widest;
    break;
  }
  case FN_HEX_OF:
    bound = len.empty() ? 0 : 2 * len[0];
    break;
  case FN_BIT_OF:
    bound = len.empty() ? 0 : 8 * len[0];
    break;
  case FN_FORMATTED_DATE:
  case FN_FORMATTED_TIME:
  case FN_FORMATTED_DATETIME:
  case FN_FORMATTED_CURRENT_DATE:
    return 64;
  default:
    bound = len.empty() ? 0 : len[0];
    break;
  }
  if (!known)
    bound = std::max(bound, static_cast<long>(SmallText));
  return static_cast<int>(std::min(bound, static_cast<long>(LargeText)));
}

Value *
CGExpr::evaluateExprIntrinsicExtended(FunctionIdentifierExpression *expr) {
  IntrinsicType kind = expr->getIntrinsicType();
  const IntrinsicRule *rule = intrinsicRule(kind);
  std::vector<Expression *> in;
  if (!rule || !intrinsicArgumentsBetween(expr, in, rule->Least, rule->Most))
    return nullptr;
  std::vector<Value *> call(4 + in.size(), nullptr);
  call[0] = constI32(kind);
  call[3] = constI32(static_cast<int>(in.size()));
  // The first number argument's description: ABS and FRACTION-PART keep
  // its scale.
  unsigned argDigits = 0;
  int argScale = 0;
  bool argFloat = false;
  // The two-byte class the text arguments share, which a text that keeps
  // its arguments' class gives its result: TRIM of a national item is
  // national.
  DataCategory wide = DC_NONE;
  for (size_t i = 0; i < in.size(); ++i) {
    switch (rule->argument(i)) {
    case 'N':
    case 'I': {
      CGExpr rec;
      Value *v = evaluateIntrinsicArgument(rec, in[i]);
      if (!v)
        return nullptr;
      if (i == 0) {
        argDigits = rec.getDigitNum();
        argScale = rec.getScale();
        argFloat = rec.getStorageType() == EVS_FLOAT ||
                   rec.getStorageType() == EVS_DOUBLE;
      }
      call[4 + i] = operandOf(rec, v)->getValue();
      break;
    }
    case 'B':
      call[4 + i] = bytesOperand(*this, in[i]);
      break;
    default: {
      // The readers of numbers read a national text's characters.
      DataCategory w;
      call[4 + i] = textOperand(*this, in[i], &w, readsNumber(kind));
      wide = i == 0 || w == wide ? w : DC_NONE;
      break;
    }
    }
  }
  if (!keepsTextClass(kind))
    wide = DC_NONE;
  Value *none = nullTextArg();
  // The numeric-text readers learn the program's decimal point.
  Value *decimalComma = readsNumber(kind) ? decimalCommaArg() : constI32(0);
  switch (rule->Result) {
  case RK_TEXT: {
    int bound = extendedTextBound(*this, expr);
    PredefinedVar *buffer = takeTextBuffer(bound);
    call[1] = emitToI8Ptr(buffer->loadValue());
    call[2] = constI32(bound > SmallText ? LargeText : SmallText);
    if (!allArgsFilled(call))
      return nullptr;
    describeTextResult(*this, QmcobIntrinsicExt().callFunc(call));
    if (wide != DC_NONE) {
      Category = wide;
      National = wide == DC_NATIONAL;
    }
    return buffer->getValue();
  }
  case RK_INT:
    call[1] = none;
    call[2] = decimalComma;
    if (!allArgsFilled(call))
      return nullptr;
    describeIntegerResult(*this, rule->Digits);
    Signed = kind == FN_SIGN;
    return QmcobIntrinsicExt().callFunc(call);
  case RK_DEC: {
    int scale = rule->Scale;
    unsigned digits = rule->Digits;
    if (scale < 0) {
      scale = argFloat ? 17 : std::max(argScale, 0);
      digits =
          argFloat ? 34 : std::max(argDigits, static_cast<unsigned>(scale) + 1);
    }
    BigNumVar *result = takeBigNum();
    call[1] = emitToI8Ptr(result->loadValue());
    call[2] = constI32(scale);
    if (!allArgsFilled(call))
      return nullptr;
    QmcobIntrinsicExt().callFunc(call);
    setIntrinsicResult(DC_NUMERIC, EVS_BIGNUM, digits, scale);
    Signed = true;
    return result->loadValue();
  }
  case RK_DOUBLE: {
    auto *result = static_cast<DoubleVar *>(takeTemp(PredefinedVar::VT_DOUBLE));
    call[1] = emitToI8Ptr(result->getValue());
    call[2] = decimalComma;
    if (!allArgsFilled(call))
      return nullptr;
    QmcobIntrinsicExt().callFunc(call);
    setIntrinsicResult(DC_INTERNAL_FLOATING_POINT, EVS_DOUBLE);
    Signed = true;
    return result->loadValue();
  }
  }
  return nullptr;
}

} // namespace qmcob
