// Conversions of evaluated values between their forms: text, national text,
// binary integers, decimal numbers and doubles. Each is called on the record
// that describes the result, with the source value and its record.
#include "CGDeclUtil.h"
#include "CGControlFlow.h"
#include "CGExprUtil.h"

#include "AST/AST.h"
#include "AST/CompileOption.h"
#include "Codegen/BuiltinFunc.h"
#include "QmAssert.h"

#include "llvm/Support/Casting.h"

#include <cmath>
#include <cstdlib>
#include <string>

using namespace llvm;

namespace qmcob {

static void unsupported(const char *what, unsigned code) {
  codegenInternalError(std::string("conversion ") + what + " of " +
                       std::to_string(code) + " is not supported");
}

// Conversion to a receiver of `category`; `item` (may be null) gives the
// numeric receiver's PICTURE.
static Value *convertTo(CGExpr &rec, DataCategory category, Value *value,
                        CGExpr &source, DataDescription *item) {
  switch (category) {
  case DC_ALPHABETIC:
  case DC_ALPHANUMERIC:
  case DC_ALPHANUMERIC_EDITED:
  case DC_DBCS:
    return rec.conversionExprToString(value, source);
  case DC_NUMERIC:
  case DC_NUMERIC_EDITED:
    return rec.conversionExprToNumeric(value, source, item);
  case DC_NATIONAL:
    return rec.conversionExprToNational(value, source);
  case DC_EXTERNAL_FLOATING_POINT:
  case DC_INTERNAL_FLOATING_POINT:
    return rec.conversionExprToFP(value, source);
  default:
    unsupported("to the category", category);
    return nullptr;
  }
}

Value *CGExpr::conversionExpr(Value *value, CGExpr &source,
                              IdentifierExpression *receiver) {
  return convertTo(*this, receiver->getDataCategory(), value, source,
                   receiver->getDataDescription());
}

Value *CGExpr::conversionExpr(Value *value, CGExpr &source,
                              DataDescription *receiver) {
  return convertTo(*this, receiver->getDataCategory(), value, source,
                   receiver);
}

Value *CGExpr::conversionExprToString(Value *value, CGExpr &source) {
  switch (source.getStorageType()) {
  case EVS_INT8:
  case EVS_INT16:
  case EVS_INT32:
  case EVS_INT64:
  case EVS_BIGNUM:
    return conversionExprNumericToString(value, source);
  case EVS_FLOAT:
  case EVS_DOUBLE:
    return conversionExprFPToString(value, source);
  case EVS_STRING:
    if (source.isNational())
      return conversionExprNationalToString(value, source);
    *this = source;
    return value;
  case EVS_POINTER:
    return conversionExprPointerToString(value, source);
  default:
    unsupported("to text of the storage", source.getStorageType());
    return nullptr;
  }
}

Value *CGExpr::textFromRuntime(BuiltinFunc &&conv, Value *value,
                               CGExpr &source, DataCategory category,
                               bool national) {
  QmcobOperand *op = operandOf(source, value);
  // A text made national takes two bytes a character: the large buffer
  // unless the source is known to fit the small one twice over.
  int bound = 0;
  if (national && source.getStorageType() == EVS_STRING) {
    auto *len = dyn_cast_or_null<ConstantInt>(source.getStrlen());
    bound = len && len->getZExtValue() < 16383 ? 0 : 32768;
  }
  PredefinedVar *text = takeTextBuffer(bound);
  Strlen = conv.callFunc({op->getValue(), text->loadValue()});
  Category = category;
  Storage = EVS_STRING;
  EvaluateType = EVT_COMPUTED;
  National = national;
  return text->loadValue();
}

Value *CGExpr::conversionExprNumericToString(Value *value, CGExpr &source) {
  return textFromRuntime(QmcobConvToString(), value, source, DC_ALPHANUMERIC,
                         false);
}

// The runtime renders floating-point values and pointers as it renders
// numbers.
Value *CGExpr::conversionExprFPToString(Value *value, CGExpr &source) {
  return conversionExprNumericToString(value, source);
}

Value *CGExpr::conversionExprPointerToString(Value *value, CGExpr &source) {
  return conversionExprNumericToString(value, source);
}

Value *CGExpr::conversionExprNationalToString(Value *value, CGExpr &source) {
  return textFromRuntime(QmcobConvNationalToString(), value, source,
                         DC_ALPHANUMERIC, false);
}

Value *CGExpr::conversionExprToNational(Value *value, CGExpr &source) {
  switch (source.getStorageType()) {
  case EVS_INT8:
  case EVS_INT16:
  case EVS_INT32:
  case EVS_INT64:
  case EVS_BIGNUM:
    return conversionExprNumericToNational(value, source);
  case EVS_STRING:
    return conversionExprStringToNational(value, source);
  default:
    unsupported("to national of the storage", source.getStorageType());
    return nullptr;
  }
}

Value *CGExpr::conversionExprNumericToNational(Value *value, CGExpr &source) {
  return textFromRuntime(QmcobConvToNational(), value, source, DC_NATIONAL,
                         true);
}

Value *CGExpr::conversionExprStringToNational(Value *value, CGExpr &source) {
  return conversionExprNumericToNational(value, source);
}

Value *CGExpr::conversionExprNumericToDisplayString(Value *value,
                                                    CGExpr &source,
                                                    UsageType usage,
                                                    bool signLeading) {
  QmcobOperand *op = operandOf(source, value);
  Str32767 *text = takeText();
  bool trunc = CompileOption::getCompileOptionInstance()->isOptionTrunc();
  Strlen = QmcobConvNumericToDisplayString().callFunc(
      {op->getValue(), text->loadValue(), constI32(usage),
       constI32(signLeading ? 1 : 0), constI32(trunc ? 1 : 0)});
  Category = DC_ALPHANUMERIC;
  Storage = EVS_STRING;
  EvaluateType = EVT_COMPUTED;
  National = false;
  return text->loadValue();
}

Value *CGExpr::conversionExprToNumeric(Value *value, CGExpr &source,
                                       DataDescription *receiver) {
  switch (source.getDataCategory()) {
  case DC_NUMERIC:
  case DC_NUMERIC_EDITED:
  case DC_INDEX:
    if (source.getStorageType() == EVS_STRING) {
      if (source.getEvaluateType() != EVT_LOADED) {
        codegenInternalError("a numeric item converted before it is loaded");
        return nullptr;
      }
      return conversionExprAlphaNumericToNumeric(value, source);
    }
    source.setDataCategory(DC_NUMERIC);
    *this = source;
    return value;
  case DC_EXTERNAL_FLOATING_POINT:
  case DC_INTERNAL_FLOATING_POINT:
    if (source.getStorageType() == EVS_STRING) {
      if (source.getEvaluateType() != EVT_LOADED) {
        codegenInternalError("a floating-point item converted before it is "
                             "loaded");
        return nullptr;
      }
      return conversionExprAlphaNumericToNumeric(value, source);
    }
    return conversionExprFPToNumeric(value, source, receiver);
  case DC_ALPHANUMERIC:
    return conversionExprAlphaNumericToNumeric(value, source);
  case DC_NATIONAL: {
    // A national sender is taken as the alphanumeric text it holds.
    CGExpr text;
    Value *bytes = text.conversionExprNationalToString(value, source);
    return conversionExprAlphaNumericToNumeric(bytes, text);
  }
  default:
    unsupported("to numeric of the category", source.getDataCategory());
    return nullptr;
  }
}

Value *CGExpr::conversionExprAlphaNumericToNumeric(Value *value,
                                                   CGExpr &source) {
  QmcobOperand *op = operandOf(source, value);
  BigNumVar *dec = takeBigNum();
  QmcobConvStringToDecNumber().callFunc({dec->loadValue(), op->getValue()});
  Category = DC_NUMERIC;
  Storage = EVS_BIGNUM;
  DigitNum = 31;
  Scale = 0;
  EvaluateType = EVT_COMPUTED;
  National = false;
  return dec->loadValue();
}

Value *CGExpr::conversionExprFPToNumeric(Value *value, CGExpr &source,
                                         DataDescription *receiver) {
  int digits = 10, scale = 0;
  if (receiver && receiver->getPicture()) {
    digits = receiver->getPicture()->getDigitNum();
    scale = receiver->getPicture()->getScale();
  }
  return conversionExprFPToNumeric(value, source, digits, scale);
}

// A floating-point value as a fixed-point one is its exact binary value
// rounded half away from zero in the receiver's last place, with at most 9
// (COMP-1) or 18 (COMP-2 and floating-point results) leading significant
// digits, the rest zero: the runtime converts it. Scaling it in binary
// would keep the float's representation error and overflow past 18 digits.
Value *CGExpr::conversionExprFPToNumeric(Value *value, CGExpr &source,
                                         int digits, int scale) {
  return conversionExprFPToDecNumber(value, source, digits, scale);
}

Value *CGExpr::conversionExprFPToDecNumber(Value *value, CGExpr &source, int,
                                           int scale) {
  BigNumVar *dec = takeBigNum();
  Value *s = constI32(scale);
  QmcobOperand *op = operandOf(source, value);
  QmcobConvFPToDecNumber().callFunc({dec->loadValue(), op->getValue(), s});
  Category = DC_NUMERIC;
  Storage = EVS_BIGNUM;
  DigitNum = 31;
  Scale = scale;
  Signed = true;
  EvaluateType = EVT_COMPUTED;
  return dec->loadValue();
}

Value *CGExpr::conversionExprToFP(Value *value, CGExpr &source) {
  switch (source.getDataCategory()) {
  case DC_NUMERIC:
  case DC_NUMERIC_EDITED:
  case DC_INDEX:
    return conversionExprNumericToFP(value, source);
  case DC_ALPHANUMERIC:
    return conversionExprAlphaNumericToFP(value, source);
  case DC_EXTERNAL_FLOATING_POINT:
  case DC_INTERNAL_FLOATING_POINT:
    *this = source;
    return value;
  default:
    unsupported("to floating point of the category", source.getDataCategory());
    return nullptr;
  }
}

Value *CGExpr::conversionExprNumericToFP(Value *value, CGExpr &source) {
  switch (source.getStorageType()) {
  case EVS_INT8:
  case EVS_INT16:
  case EVS_INT32:
  case EVS_INT64:
    return conversionExprBinaryToFP(value, source);
  case EVS_BIGNUM:
    return conversionExprDecNumberToFP(value, source);
  default:
    unsupported("of a number to floating point from the storage",
                source.getStorageType());
    return nullptr;
  }
}

// An unsigned integer as a double, by signed conversions only: the fast
// instruction selector of x86-64 has no unsigned one and hands the whole
// block to the slow selector for it. A value narrower than 64 bits is
// widened first; a 64-bit one with its top bit set is halved (its low bit
// kept for the rounding), converted and doubled.
static Value *emitUnsignedToDouble(Value *value) {
  Type *dbl = Type::getDoubleTy(getCtx());
  if (isa<Constant>(value))
    return emitCast(Instruction::UIToFP, value, dbl);
  if (value->getType()->getIntegerBitWidth() < 64)
    return emitCast(Instruction::SIToFP, emitIntResize(value, 64, false), dbl);
  Value *direct = emitCast(Instruction::SIToFP, value, dbl);
  Value *half = emitBinOp(
      Instruction::Or, emitBinOp(Instruction::LShr, value, constI64(1)),
      emitBinOp(Instruction::And, value, constI64(1)));
  Value *halfFP = emitCast(Instruction::SIToFP, half, dbl);
  Value *doubled = emitBinOp(Instruction::FAdd, halfFP, halfFP);
  Value *high = emitICmp(CmpInst::ICMP_SLT, value, constI64(0));
  return SelectInst::Create(high, doubled, direct, "", currentBlock());
}

// The integer over (or, for scaling positions P on the right, times) its
// power of ten in double precision: the nearest double when the integer
// and the power are exact doubles.
static Value *emitScaledToDouble(Value *value, const CGExpr &source) {
  Type *dbl = Type::getDoubleTy(getCtx());
  value = source.isSigned() ? emitCast(Instruction::SIToFP, value, dbl)
                            : emitUnsignedToDouble(value);
  if (source.getScale() > 0)
    value = emitBinOp(Instruction::FDiv, value,
                      ConstantFP::get(dbl, std::pow(10.0, source.getScale())));
  else if (source.getScale() < 0)
    value = emitBinOp(Instruction::FMul, value,
                      ConstantFP::get(dbl, std::pow(10.0, -source.getScale())));
  return value;
}

// An integer of more than 15 digits may be past 2^53, the last integer a
// double holds exactly, and a power of ten past 10^22 is no exact double:
// converting and scaling would round twice, so such a value goes through
// its decimal number, which converts to the nearest double. An integer
// that is no larger at run time keeps the inline conversion.
Value *CGExpr::conversionExprBinaryToFP(Value *value, CGExpr &source) {
  int scale = source.getScale();
  bool exactPower = scale >= -22 && scale <= 22;
  bool wide = source.getDigitNum() > 15 &&
              value->getType()->getIntegerBitWidth() > 32;
  Value *result;
  if (auto *c = dyn_cast<ConstantInt>(value)) {
    std::string text = source.isSigned() ? std::to_string(c->getSExtValue())
                                         : std::to_string(c->getZExtValue());
    text += "e" + std::to_string(-scale);
    result = ConstantFP::get(Type::getDoubleTy(getCtx()),
                             std::strtod(text.c_str(), nullptr));
  } else if (exactPower && !wide) {
    result = emitScaledToDouble(value, source);
  } else {
    BasicBlock *start = currentBlock();
    BasicBlock *slow = createBlockAfter("qmdummy_fp_exact", start);
    BasicBlock *fast = exactPower ? createBlockAfter("qmdummy_fp_fast", slow)
                                  : nullptr;
    BasicBlock *end = createBlockAfter("qmdummy_fp_end", fast ? fast : slow);
    if (fast) {
      // |value| <= 2^53; an unsigned value past 2^63, which its decimal
      // number would read as negative, stays inline too.
      Value *wide64 = emitIntResize(value, 64, source.isSigned());
      Value *biased = emitBinOp(Instruction::Add, wide64,
                                constI64(std::int64_t(1) << 53));
      Value *small = emitICmp(CmpInst::ICMP_ULE, biased,
                              constI64(std::int64_t(1) << 54));
      if (!source.isSigned())
        small = emitBinOp(Instruction::Or, small,
                          emitICmp(CmpInst::ICMP_SLT, wide64, constI64(0)));
      emitCondBr(small, fast, slow);
    } else {
      emitBr(slow);
    }
    setCurrent(slow);
    CGExpr dec;
    Value *dn = dec.conversionExprBinaryToDecNumber(value, source);
    CGExpr fp;
    Value *exact = fp.conversionExprDecNumberToFP(dn, dec);
    BasicBlock *slowEnd = currentBlock();
    emitBr(end);
    Value *inline_ = nullptr;
    if (fast) {
      setCurrent(fast);
      inline_ = emitScaledToDouble(value, source);
      emitBr(end);
    }
    setCurrent(end);
    PHINode *phi = PHINode::Create(exact->getType(), fast ? 2 : 1, "", end);
    phi->addIncoming(exact, slowEnd);
    if (fast)
      phi->addIncoming(inline_, fast);
    result = phi;
  }
  Category = DC_INTERNAL_FLOATING_POINT;
  Storage = EVS_DOUBLE;
  EvaluateType = EVT_COMPUTED;
  return result;
}

Value *CGExpr::conversionExprDecNumberToFP(Value *value, CGExpr &source) {
  QmcobOperand *op = operandOf(source, value);
  Category = DC_INTERNAL_FLOATING_POINT;
  Storage = EVS_DOUBLE;
  EvaluateType = EVT_COMPUTED;
  return QmcobConvDecNumberToFP().callFunc({op->getValue()});
}

Value *CGExpr::conversionExprAlphaNumericToFP(Value *value, CGExpr &source) {
  QmcobOperand *op = operandOf(source, value);
  auto *result =
      static_cast<QmcobOperand *>(takeTemp(PredefinedVar::VT_OPERAND));
  result->initialize();
  QmcobConvStringToFP().callFunc({op->getValue(), result->getValue()});
  Category = DC_INTERNAL_FLOATING_POINT;
  Storage = EVS_DOUBLE;
  EvaluateType = EVT_COMPUTED;
  return result->getf64DataVal();
}

Value *CGExpr::conversionExprDecNumberToBinary(Value *value, CGExpr &source,
                                               int bits) {
  QmcobOperand *op = operandOf(source, value);
  Value *result;
  switch (bits) {
  case 8:
    result = QmcobConvDecNumberToInt8().callFunc({op->getValue()});
    Storage = EVS_INT8;
    break;
  case 16:
    result = QmcobConvDecNumberToInt16().callFunc({op->getValue()});
    Storage = EVS_INT16;
    break;
  case 32:
    result = QmcobConvDecNumberToInt32().callFunc({op->getValue()});
    Storage = EVS_INT32;
    break;
  case 64:
    result = QmcobConvDecNumberToInt64().callFunc({op->getValue()});
    Storage = EVS_INT64;
    break;
  default:
    unsupported("of a decimal number to an integer of bits",
                static_cast<unsigned>(bits));
    return nullptr;
  }
  Category = DC_NUMERIC;
  EvaluateType = EVT_COMPUTED;
  return result;
}

Value *CGExpr::conversionExprDecNumberToSubscript(Value *value,
                                                  CGExpr &source,
                                                  Value **operand) {
  QmcobOperand *op = operandOf(source, value);
  Value *result = QmcobConvDecNumberToSubscript().callFunc({op->getValue()});
  if (operand)
    *operand = emitBitCast(op->getValue(), i8PtrTy());
  Category = DC_NUMERIC;
  Storage = EVS_INT64;
  EvaluateType = EVT_COMPUTED;
  return result;
}

Value *CGExpr::conversionExprBinaryToDecNumber(Value *value, CGExpr &source) {
  *this = source;
  BigNumVar *dec = takeBigNum();
  QmcobOperand *op = operandOf(source, value);
  QmcobConvBinaryToDecNumber().callFunc({dec->loadValue(), op->getValue()});
  Storage = EVS_BIGNUM;
  EvaluateType = EVT_COMPUTED;
  return dec->loadValue();
}

} // namespace qmcob
