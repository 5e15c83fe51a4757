// Intrinsic LENGTH, UPPER-CASE, LOWER-CASE, REVERSE, DISPLAY-OF and
// NATIONAL-OF. LENGTH is computed in the generated code; the others call the
// runtime, which writes the converted text into a text buffer.
#include "CGDeclUtil.h"
#include "CGExprUtil.h"
#include "CGIntrinsicForms.h"

#include "AST/AST.h"
#include "Codegen/BuiltinFunc.h"

#include "llvm/IR/IRBuilder.h"
#include "llvm/Support/Casting.h"

using namespace llvm;

namespace qmcob {

// An i32 copy of a string length value of any integer width.
static Value *lengthAsI32(Value *len) {
  return emitIntResize(len, 32, false);
}

// The character positions of BYTES of national text: two bytes to the
// character.
static Value *nationalCharacters(Value *bytes) {
  return emitBinOp(Instruction::LShr, bytes,
                   ConstantInt::get(bytes->getType(), 1));
}

// Whether a reference's start or length may hold more than nine digits: a
// numeric literal or item whose integer places (P places included) are more
// than nine. Only such a reference names a length that the 9-digit record
// of any other length does not hold.
static bool mayPassNineDigits(Expression *e) {
  if (auto *lit = dyn_cast_or_null<NumericLiteralExpression>(e))
    return lit->getDigitsNum() - lit->getScale() > 9;
  auto *id = dyn_cast_or_null<DataIdentifierExpression>(e);
  DataDescription *item = id ? id->getDataDescription() : nullptr;
  ClausePicture *pic = item ? item->getPicture() : nullptr;
  return pic && pic->getDigitNum() - pic->getScale() > 9;
}

// The length that the reference modification `ref` of an item of `chars`
// characters names, read from no storage: its length, or the rest of the
// item from its start, at least 0, by their whole values (an i64, and `self`
// a record of 18 digits, where a start or length may hold more than nine
// digits; else an i32); doubled to bytes when `doubled`.
static Value *referencedLength(CGExpr &self, ReferenceModifier *ref,
                               Value *chars, bool doubled) {
  Expression *given = ref->getCountExpr();
  bool wide = mayPassNineDigits(ref->getFromExpr()) || mayPassNineDigits(given);
  Value *run = CGExpr().evaluatePosition(given ? given : ref->getFromExpr());
  if (!run)
    return nullptr;
  IRBuilder<> b(currentBlock());
  if (!given) {
    // The rest from the start, counted in 64 bits so that a start far below
    // 1 (saturated at the least i64) does not wrap the difference.
    Type *startTy = run->getType();
    Value *start = b.CreateSExt(run, b.getInt64Ty());
    Value *least = b.getInt64(INT64_MIN / 2);
    start = b.CreateSelect(b.CreateICmpSLT(start, least), least, start);
    run = b.CreateSub(b.CreateSExt(chars, b.getInt64Ty()),
                      b.CreateSub(start, b.getInt64(1)));
    run = b.CreateTrunc(run, startTy);
  }
  Value *zero = ConstantInt::get(run->getType(), 0);
  run = b.CreateSelect(b.CreateICmpSLT(run, zero), zero, run);
  if (doubled)
    run = b.CreateMul(run, ConstantInt::get(run->getType(), 2));
  if (!run->getType()->isIntegerTy(64))
    return run;
  if (!wide) {
    Value *most = b.getInt64(INT32_MAX);
    return b.CreateTrunc(
        b.CreateSelect(b.CreateICmpSGT(run, most), most, run), b.getInt32Ty());
  }
  self.setStorageType(EVS_INT64);
  self.setDigitNum(18);
  return run;
}

Value *identifierLength(CGExpr &self, DataIdentifierExpression *id,
                        bool characters) {
  DataDescription *item = id->getDataDescription();
  if (!item) {
    codegenInternalError("the length of a data identifier without its item");
    return nullptr;
  }
  Value *size = self.getCurrentSize(item, false);
  bool national =
      item->getDataCategory() == DC_NATIONAL && !id->getTreatGroup();
  // A national reference counts bytes, as the reference itself does; DBCS
  // positions are characters of two bytes, and LENGTH OF and FUNCTION
  // LENGTH of a DBCS item or reference count its bytes.
  bool wide = item->getDataCategory() == DC_DBCS;
  ReferenceModifier *ref = id->getReferenceMod();
  if (!size || !ref)
    return size && characters && national ? nationalCharacters(size) : size;
  // Unchecked, the length reads no storage: the one the reference names.
  if (!CompileOption::getCompileOptionInstance()->isOptionIndex() &&
      !BoundedIndexScope::active())
    return referencedLength(self, ref, wide ? nationalCharacters(size) : size,
                            wide);
  // Checked (or kept within the item, for the length a CALL passes): the
  // positions as the reference itself takes them, by their whole values.
  CGExpr area;
  Value *at = area.getAddressOfExpr(id);
  if (!at || !area.evaluateExprAlphaCommon(at, item))
    return nullptr;
  Value *start, *run, *bytes;
  unsigned unit;
  if (!area.evaluateReferencePositions(id, at, start, run, bytes, unit))
    return nullptr;
  if (!run) {
    Value *skipped = emitBinOp(Instruction::Sub, start, constI32(1));
    run = emitLengthAtLeastZero(emitBinOp(
        Instruction::Sub, wide ? nationalCharacters(size) : size, skipped));
  }
  if (wide)
    run = emitBinOp(Instruction::Mul, run, constI32(2));
  return run;
}

int literalLength(const NonNumericLiteralExpression *lit, bool characters) {
  NonNumericLiteralType k = lit->getLiteralType();
  // A national literal counts as a national item does: its stored bytes
  // (an odd last byte completed with a blank), or for FUNCTION LENGTH its
  // characters of two bytes.
  if (k == NNLT_NATIONAL || k == NNLT_NATIONAL_HEX) {
    size_t bytes = literalBytes(lit).size();
    return static_cast<int>(characters ? bytes / 2 : bytes);
  }
  return lit->getValueLength() + (k == NNLT_NULL_TERMINATED ? 1 : 0);
}

Value *lengthOfSpecialRegister(CGExpr &self,
                               SpecialRegisterIdentifierExpression *sr) {
  switch (sr->getType()) {
  case SR_LENGTH_OF:
  case SR_ADDRESS_OF:
    return constI32(4);
  case SR_XML_TEXT: {
    DataDescription *item = sr->getDataDescription();
    if (!item)
      break;
    CGExpr rec;
    Value *v = rec.evaluateExprWithDataDescription(item->getItemValue(), item);
    if (!v)
      return nullptr;
    return QmcobXmlTextLen().callFunc({operandOf(rec, v)->getValue()}, "");
  }
  default:
    // Registers backed by an item answer its size.
    if (DataDescription *item = sr->getDataDescription())
      return self.getCurrentSize(item, false);
    break;
  }
  codegenInternalError("LENGTH of the special register " +
                       std::to_string(sr->getType()) + " is not supported");
  return nullptr;
}

Value *CGExpr::evaluateExprIntrinsicLength(FunctionIdentifierExpression *expr) {
  setIntrinsicResult(DC_NUMERIC, EVS_INT32, 9, 0);
  Signed = false;
  std::vector<Expression *> in;
  if (!intrinsicArguments(expr, in, 1))
    return nullptr;
  Expression *arg = in[0];
  switch (arg->getExprType()) {
  case ET_DATA_IDENTIFIER:
    return identifierLength(*this, cast<DataIdentifierExpression>(arg), true);
  case ET_NONNUMERIC_LITERAL:
    return constI32(literalLength(cast<NonNumericLiteralExpression>(arg), true));
  case ET_NUMERIC_LITERAL:
    return constI32(cast<NumericLiteralExpression>(arg)->getDigitsNum());
  case ET_FIGURATIVE_LITERAL: {
    // One repetition: the literal of ALL, else one character.
    auto *lit = dyn_cast_or_null<NonNumericLiteralExpression>(
        cast<FigurativeLiteralExpression>(arg)->getLiteral());
    return constI32(lit ? lit->getValueLength() : 1);
  }
  case ET_SPECIAL_REGISTER:
    return lengthOfSpecialRegister(*this,
                                   cast<SpecialRegisterIdentifierExpression>(arg));
  case ET_FUNCTION_IDENTIFIER: {
    CGExpr inner;
    if (!inner.evaluateExpr(arg))
      return nullptr;
    if (inner.getDataCategory() == DC_NATIONAL && inner.getStrlen())
      return lengthAsI32(nationalCharacters(inner.getStrlen()));
    if (inner.getDataCategory() != DC_NUMERIC && inner.getStrlen())
      return lengthAsI32(inner.getStrlen());
    return constI32(inner.getDigitNum() + inner.getScale());
  }
  default:
    codegenInternalError("LENGTH of an expression of kind " +
                         std::to_string(arg->getExprType()) +
                         " is not supported");
    return nullptr;
  }
}

DataCategory twoByteCategory(const CGExpr &rec) {
  DataCategory c = twoByteClass(rec.getDataCategory());
  if (c == DC_NONE && rec.isNational() && rec.getStorageType() == EVS_STRING)
    return DC_NATIONAL;
  return c;
}

QmcobOperand *textOperandOf(CGExpr &rec, Value *v) {
  QmcobOperand *op = operandOf(rec, v);
  DataCategory wide = twoByteCategory(rec);
  if (wide != DC_NONE)
    op->setDataCategory(wide);
  return op;
}

Value *narrowTwoByteText(CGExpr &rec, Value *v, int bound) {
  if (twoByteCategory(rec) == DC_NONE || !rec.getStrlen())
    return v;
  QmcobOperand *op = textOperandOf(rec, v);
  Value *chars = emitBinOp(Instruction::LShr, lengthAsI32(rec.getStrlen()),
                           constI32(1));
  op->setStrlen(chars);
  PredefinedVar *buffer = CGExpr::takeTextBuffer(bound);
  QmcobIntrinsicDisplayOf().callFunc(
      {op->getValue(), CGExpr::nullOperandPointer(), buffer->loadValue()}, "");
  CGExpr narrow;
  narrow.setDataCategory(DC_ALPHANUMERIC);
  narrow.setStorageType(EVS_STRING);
  narrow.setStrlen(chars);
  rec = narrow;
  return buffer->loadValue();
}

Value *CGExpr::evaluateExprIntrinsicString(FunctionIdentifierExpression *expr) {
  std::vector<Expression *> in;
  if (!intrinsicArguments(expr, in, 1))
    return nullptr;
  // The runtime works on text: a number is converted to its text first; a
  // national or DBCS text is worked on by its characters.
  CGExpr rec;
  Value *v = evaluateAsText(rec, in[0]);
  if (!v)
    return nullptr;
  DataCategory wide = twoByteCategory(rec);
  std::vector<Value *> args{textOperandOf(rec, v)->getValue(), nullptr};
  PredefinedVar *buffer = takeTextBuffer(evaluateExprLength(in[0]));
  args[1] = buffer->loadValue();
  switch (expr->getIntrinsicType()) {
  case FN_UPPER_CASE:
    QmcobIntrinsicUpperCase().callFunc(args, "");
    break;
  case FN_LOWER_CASE:
    QmcobIntrinsicLowerCase().callFunc(args, "");
    break;
  default:
    QmcobIntrinsicReverse().callFunc(args, "");
    break;
  }
  *this = rec;
  if (wide != DC_NONE)
    Category = wide;
  return buffer->getValue();
}

// DISPLAY-OF (national text to one byte a character) and NATIONAL-OF (one
// byte to one national character). The runtime counts the descriptor's
// length in characters: DISPLAY-OF is handed half the argument's bytes and
// yields that many bytes, NATIONAL-OF is handed the bytes and yields twice
// as many.
static Value *convertNational(CGExpr &self, FunctionIdentifierExpression *expr,
                              bool toNational) {
  std::vector<Expression *> in;
  if (!intrinsicArgumentsBetween(expr, in, 1, 2))
    return nullptr;
  CGExpr rec;
  Value *v = rec.evaluateExpr(in[0]);
  if (!v)
    return nullptr;
  Value *bytes = rec.getStrlen()
                     ? lengthAsI32(rec.getStrlen())
                     : constI32(self.evaluateExprLength(in[0]));
  std::vector<Value *> args(3, nullptr);
  QmcobOperand *op = operandOf(rec, v);
  Value *chars =
      toNational ? bytes : emitBinOp(Instruction::LShr, bytes, constI32(1));
  op->setStrlen(chars);
  args[0] = op->getValue();
  int index = 1;
  if (in.size() > 1)
    self.setOperandArgument(in[1], args, index, false);
  else
    args[1] = CGExpr::nullOperandPointer();
  int bound = self.evaluateExprLength(in[0]);
  PredefinedVar *buffer =
      CGExpr::takeTextBuffer(toNational ? 2 * bound : bound);
  args[2] = buffer->loadValue();
  self.setIntrinsicResult(toNational ? DC_NATIONAL : DC_ALPHANUMERIC,
                          EVS_STRING);
  self.setStrlen(toNational ? emitBinOp(Instruction::Shl, bytes, constI32(1))
                            : chars);
  if (toNational)
    QmcobIntrinsicNationalOf().callFunc(args, "");
  else
    QmcobIntrinsicDisplayOf().callFunc(args, "");
  return buffer->getValue();
}

Value *CGExpr::evaluateExprIntrinsicDisplayOf(FunctionIdentifierExpression *expr) {
  National = false;
  return convertNational(*this, expr, false);
}

Value *CGExpr::evaluateExprIntrinsicNationalOf(FunctionIdentifierExpression *expr) {
  National = true;
  return convertNational(*this, expr, true);
}

} // namespace qmcob
