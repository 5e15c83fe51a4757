// Arithmetic expressions: the walk over the operators, the choice between
// inline 64-bit integers, decimal numbers computed by the runtime and
// doubles, and the divisions with their zero-divisor handling.
#include "CGDecimalInline.h"
#include "CGExprUtil.h"

#include "AST/AST.h"
#include "AST/CompileOption.h"
#include "Analyzer/CFG/CFG.h"
#include "Analyzer/TopLevel.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/CGStmtStop.h"
#include "QmAssert.h"

#include "llvm/IR/BasicBlock.h"
#include "llvm/IR/Function.h"
#include "llvm/Support/Casting.h"

#include <algorithm>
#include <cmath>
#include <iterator>

using namespace llvm;

namespace qmcob {

static CompileOption *options() {
  return CompileOption::getCompileOptionInstance();
}

static Value *nullOperand() {
  return ConstantPointerNull::get(QmcobOperand::getLLVMType()->getPointerTo());
}

// Evaluates an operand on `rec` (a copy of the caller's record) and loads it
// when it is an address. Operands are computed with, so they are evaluated
// as numbers even when the caller wants its result as text; what still
// comes as text becomes a number.
static Value *evaluateOperand(CGExpr &rec, Expression *expr) {
  rec.setIsEvalToString(false);
  Value *v = rec.evaluateExpr(expr);
  if (v && rec.getEvaluateType() == EVT_ADDRESS)
    v = rec.loadExpr(v, expr);
  if (v && rec.getStorageType() == EVS_STRING) {
    CGExpr num(rec);
    v = num.conversionExprToNumeric(v, rec, nullptr);
    rec = num;
  }
  return v;
}

Value *CGExpr::evaluateExprArith(ArithmeticExpression *expr) {
  ArithmeticExprType op = expr->getArithmeticExprType();
  bool inDouble = expr->isDoubleReturn();
  CGExpr first(*this);
  CGExpr second(*this);
  if (op != AET_UNARY_PLUS && op != AET_UNARY_MINUS) {
    first.setNestedOperand(true);
    second.setNestedOperand(true);
  }
  Value *v1 = evaluateOperand(first, expr->getOperand1());
  if (!v1)
    return nullptr;
  if (op == AET_UNARY_PLUS || op == AET_UNARY_MINUS) {
    if (inDouble && !isFloatStorage(first.getStorageType())) {
      CGExpr fp(first);
      v1 = fp.conversionExprToFP(v1, first);
      if (!v1)
        return nullptr;
      first = fp;
    }
    if (op == AET_UNARY_MINUS) {
      if (isFloatStorage(first.getStorageType())) {
        v1 = emitBinOp(Instruction::FMul, v1,
                       ConstantFP::get(v1->getType(), -1.0));
      } else if (first.getStorageType() == EVS_BIGNUM) {
        // The runtime negates the decimal number in place.
        QmcobOperand *opnd = operandOf(first, v1);
        QmcobComputeDecNumber().callFunc({constI32(AET_UNARY_MINUS),
                                          opnd->getValue(), nullOperand(),
                                          constI32(first.getScale())});
        v1 = opnd->getBigNumVal();
      } else if (v1->getType()->isIntegerTy()) {
        v1 = emitBinOp(Instruction::Mul, v1,
                       ConstantInt::get(v1->getType(), -1, true));
      } else {
        codegenInternalError("unary minus of a value that is not a number");
        return nullptr;
      }
      // A negated value may be negative whatever its operand was.
      first.setIsSigned(true);
    }
    *this = first;
    return v1;
  }
  if (!expr->getOperand2()) {
    codegenInternalError("a binary operator without its second operand");
    return nullptr;
  }
  Value *v2 = evaluateOperand(second, expr->getOperand2());
  if (!v2)
    return nullptr;
  return evaluateExprArith(op, first, v1, second, v2, inDouble,
                           withinDigits(expr->getOperand1()) &&
                               withinDigits(expr->getOperand2()));
}

Value *CGExpr::evaluateExprArith(ArithmeticExprType op, CGExpr &left,
                                 Value *leftValue, CGExpr &right,
                                 Value *rightValue, bool inDouble,
                                 bool exactOperands) {
  if (!leftValue || !rightValue)
    return nullptr;
  if (inDouble || isFloatStorage(left.getStorageType()) ||
      isFloatStorage(right.getStorageType()) ||
      (FloatTarget && op == AET_DIV))
    return evaluateExprArithFloat(op, left, leftValue, right, rightValue);
  if (left.getStorageType() == EVS_BIGNUM ||
      right.getStorageType() == EVS_BIGNUM)
    return evaluateExprArithDecNumber(op, left, leftValue, right, rightValue);
  return evaluateExprArithBinary(op, left, leftValue, right, rightValue,
                                 exactOperands);
}

Value *CGExpr::evaluateExprArithWithValue(ArithmeticExprType op, CGExpr &left,
                                          Value *leftValue,
                                          Expression *rightExpr) {
  CGExpr right(*this);
  Value *rightValue = evaluateOperand(right, rightExpr);
  return evaluateExprArith(op, left, leftValue, right, rightValue, false);
}

Value *CGExpr::evaluateExprArithWithValue(ArithmeticExprType op,
                                          Expression *leftExpr, CGExpr &right,
                                          Value *rightValue) {
  CGExpr left(*this);
  Value *leftValue = evaluateOperand(left, leftExpr);
  return evaluateExprArith(op, left, leftValue, right, rightValue, false);
}

// An integer operand widened to i64 by its record's sign.
static Value *widenToI64(CGExpr &rec, Value *v) {
  if (rec.getStorageType() != EVS_INT64)
    v = emitIntResize(v, 64, rec.isSigned());
  rec.setStorageType(EVS_INT64);
  return v;
}

Value *CGExpr::evaluateExprArithBinary(ArithmeticExprType op, CGExpr &left,
                                       Value *leftValue, CGExpr &right,
                                       Value *rightValue, bool exactOperands) {
  auto intOrWide = [this](EvalStorageType t) {
    return isIntStorage(t) || (Int128Arithmetic && t == EVS_INT128);
  };
  if (!intOrWide(left.getStorageType()) || !intOrWide(right.getStorageType())) {
    codegenInternalError("binary arithmetic on an operand that is not an "
                         "integer");
    return nullptr;
  }
  // An index holds a 32-bit occurrence number: ten digits at most, whatever
  // digit count it shows to moves. With its 18 a relative subscript
  // (X1 - 2) went through decimal numbers, four run-time calls.
  auto digitsOf = [](CGExpr &rec) {
    return rec.getDataCategory() == DC_INDEX &&
                   rec.getStorageType() == EVS_INT32
               ? 10
               : static_cast<int>(rec.getDigitNum());
  };
  int ld = digitsOf(left), ls = left.getScale();
  int rd = digitsOf(right), rs = right.getScale();
  int digits, scale;
  switch (op) {
  case AET_ADD:
  case AET_SUB:
    scale = std::max(ls, rs);
    digits = std::max(ld - ls, rd - rs) + scale + 1;
    break;
  case AET_MUL:
    digits = ld + rd + (exactOperands ? 0 : 1);
    scale = ls + rs;
    break;
  case AET_DIV: {
    Value *q = evaluateExprArithBinaryDiv(op, left, leftValue, right,
                                          rightValue);
    if (q && options()->isOptionDual())
      q = makeLazyArithExprForGCS(op, left, right, q);
    return q;
  }
  case AET_REM:
    return evaluateExprArithBinaryDiv(op, left, leftValue, right, rightValue);
  case AET_POW:
    if (rs < 1)
      return evaluateExprArithDecNumber(op, left, leftValue, right,
                                        rightValue);
    return evaluateExprArithFloat(op, left, leftValue, right, rightValue);
  default:
    codegenInternalError("binary arithmetic operator " + std::to_string(op));
    return nullptr;
  }
  bool wide = left.getStorageType() == EVS_INT128 ||
              right.getStorageType() == EVS_INT128;
  if ((digits >= 19 || wide) && Int128Arithmetic && digits <= 38)
    return evaluateExprArithInt128(op, left, leftValue, right, rightValue,
                                   digits, scale);
  if (digits >= 19)
    return evaluateExprArithDecNumber(op, left, leftValue, right, rightValue);
  leftValue = widenToI64(left, leftValue);
  rightValue = widenToI64(right, rightValue);
  Category = DC_NUMERIC;
  Storage = EVS_INT64;
  DigitNum = static_cast<unsigned>(digits);
  Scale = scale;
  EvaluateType = EVT_COMPUTED;
  if (op != AET_MUL) {
    if (ls > rs)
      rightValue = emitBinOp(Instruction::Mul, rightValue,
                             constI64(exp10LL[scale - rs]));
    else if (ls < rs)
      leftValue = emitBinOp(Instruction::Mul, leftValue,
                            constI64(exp10LL[scale - ls]));
  }
  Instruction::BinaryOps inst = op == AET_ADD   ? Instruction::Add
                                : op == AET_SUB ? Instruction::Sub
                                                : Instruction::Mul;
  Value *result = emitBinOp(inst, leftValue, rightValue);
  if (options()->isOptionDual())
    result = makeLazyArithExprForGCS(op, left, right, result);
  return result;
}

// A sum, difference or product of `digits` digits at `scale` on 128-bit
// integers, the operands widened by their sign and brought to one scale.
Value *CGExpr::evaluateExprArithInt128(ArithmeticExprType op, CGExpr &left,
                                       Value *leftValue, CGExpr &right,
                                       Value *rightValue, int digits,
                                       int scale) {
  leftValue = emitIntResize(leftValue, 128, left.isSigned());
  rightValue = emitIntResize(rightValue, 128, right.isSigned());
  if (op != AET_MUL) {
    int ls = left.getScale(), rs = right.getScale();
    if (ls < scale)
      leftValue = emitBinOp(Instruction::Mul, leftValue,
                            decimalPower(128, static_cast<unsigned>(scale - ls)));
    if (rs < scale)
      rightValue = emitBinOp(Instruction::Mul, rightValue,
                             decimalPower(128, static_cast<unsigned>(scale - rs)));
  }
  Category = DC_NUMERIC;
  Storage = EVS_INT128;
  DigitNum = static_cast<unsigned>(digits);
  Scale = scale;
  EvaluateType = EVT_COMPUTED;
  Instruction::BinaryOps inst = op == AET_ADD   ? Instruction::Add
                                : op == AET_SUB ? Instruction::Sub
                                                : Instruction::Mul;
  return emitBinOp(inst, leftValue, rightValue);
}

// Branches away from the current block when `failed` holds: a result that
// is not defined (a zero divisor, an exponentiation without a value) is a
// size error of the arithmetic statement around it. It goes to ON SIZE
// ERROR; with NOT ON SIZE ERROR alone the statement ends without that
// phrase. Without either phrase the run ends abnormally with `abendWhy`, or,
// when that is null, the statement ends with its receivers unchanged.
// Outside a COMPUTE statement nothing is emitted for a null `abendWhy`.
// Evaluation goes on in the block `goOn`.
void branchOnUndefinedResult(Value *failed, const char *abendWhy,
                             const char *goOn) {
  TopLevel *top = getTop();
  Function *fn = top->getCurrentFunction();
  QM_ASSERT(fn, "an arithmetic operation outside a function");
  CFGBlock *cfg = top->getCurrentCFGBlock();
  LLVMContext &ctx = getCtx();
  BasicBlock *cur = currentBlock();
  bool inStatement = cfg && cfg->getEndBlock();
  if (!abendWhy && inStatement) {
    // The statement being generated ends its block.
    CFGElem *last = cfg->getElemListSize()
                        ? *std::prev(cfg->getElemListEnd())
                        : nullptr;
    inStatement = last && last->getElemType() == CFGElem::ELEM_STMT &&
                  isa_and_nonnull<ComputeStatement>(last->getStatement());
  }
  BasicBlock *onSize = inStatement && cfg->getOnSizeBlock()
                           ? cfg->getOnSizeBlock()->getLLVMBlock()
                           : nullptr;
  if (!onSize && inStatement && (cfg->getNotOnSizeBlock() || !abendWhy))
    onSize = cfg->getEndBlock()->getLLVMBlock();
  if (!onSize && !abendWhy)
    return;
  BasicBlock *next;
  if (onSize) {
    next = BasicBlock::Create(ctx, goOn, fn);
    next->moveAfter(onSize);
    BranchInst::Create(onSize, next, failed, cur);
  } else {
    // Without ON SIZE ERROR a zero divisor ends the run abnormally, wherever
    // the division stands.
    BasicBlock *stop = BasicBlock::Create(
        ctx, "qmdummy_return_when_divide_zero", fn, cur->getNextNode());
    next = BasicBlock::Create(ctx, goOn, fn, stop->getNextNode());
    BranchInst::Create(stop, next, failed, cur);
    top->setCurrentBlock(stop);
    CGStmtStop().emitAbnormalEnd(abendWhy);
  }
  top->setCurrentBlock(next);
}

static Value *emitFCmp(CmpInst::Predicate p, Value *a, Value *b) {
  return new FCmpInst(*currentBlock(), p, a, b);
}

// A double operand: a float extended, anything else converted.
static Value *toDouble(CGExpr &rec, Value *v) {
  if (rec.getStorageType() == EVS_DOUBLE)
    return v;
  if (rec.getStorageType() == EVS_FLOAT) {
    rec.setStorageType(EVS_DOUBLE);
    return emitCast(Instruction::FPExt, v, Type::getDoubleTy(getCtx()));
  }
  CGExpr fp(rec);
  v = fp.conversionExprToFP(v, rec);
  rec = fp;
  return v;
}

Value *CGExpr::evaluateExprArithFloat(ArithmeticExprType op, CGExpr &left,
                                      Value *leftValue, CGExpr &right,
                                      Value *rightValue) {
  leftValue = toDouble(left, leftValue);
  rightValue = toDouble(right, rightValue);
  if (!leftValue || !rightValue)
    return nullptr;
  Category = DC_INTERNAL_FLOATING_POINT;
  Storage = EVS_DOUBLE;
  EvaluateType = EVT_COMPUTED;
  Constant *zero = ConstantFP::get(leftValue->getType(), 0.0);
  Value *result = nullptr, *undefined = nullptr;
  switch (op) {
  case AET_ADD:
    result = emitBinOp(Instruction::FAdd, leftValue, rightValue);
    break;
  case AET_SUB:
    result = emitBinOp(Instruction::FSub, leftValue, rightValue);
    break;
  case AET_MUL:
    result = emitBinOp(Instruction::FMul, leftValue, rightValue);
    break;
  case AET_DIV:
    // A zero divisor is a size error here too, not an infinity.
    emitDivideZeroCheck(emitFCmp(CmpInst::FCMP_OEQ, rightValue, zero));
    result = emitBinOp(Instruction::FDiv, leftValue, rightValue);
    break;
  case AET_POW:
    result = llvmPowf64().callFunc({leftValue, rightValue});
    // A zero base with an exponent not above zero has no power; a negative
    // base with a fractional exponent gives NaN, caught below.
    undefined = emitBinOp(Instruction::And,
                          emitFCmp(CmpInst::FCMP_OEQ, leftValue, zero),
                          emitFCmp(CmpInst::FCMP_OLE, rightValue, zero));
    break;
  default:
    codegenInternalError("floating-point arithmetic operator " +
                         std::to_string(op));
    return nullptr;
  }
  // An operand or a result past the doubles' range (an overflow, a decimal
  // number too large for a double) or NaN is a size error: an infinity or
  // NaN minus itself is NaN, anything else 0, and NaN stays in the sum.
  auto selfDifference = [](Value *v) {
    return emitBinOp(Instruction::FSub, v, v);
  };
  Value *sum = emitBinOp(Instruction::FAdd,
                         emitBinOp(Instruction::FAdd, selfDifference(leftValue),
                                   selfDifference(rightValue)),
                         selfDifference(result));
  Value *noNumber = emitFCmp(CmpInst::FCMP_UNO, sum, zero);
  undefined = undefined ? emitBinOp(Instruction::Or, undefined, noNumber)
                        : noNumber;
  branchOnUndefinedResult(undefined, nullptr, "qmdummy_float_defined");
  return result;
}

Value *CGExpr::makeLazyArithExprForGCS(ArithmeticExprType, CGExpr &left,
                                       CGExpr &right, Value *value) {
  if (left.getDualTy() == 0 && right.getDualTy() == 0)
    return value;
  codegenInternalError("dual-variable arithmetic is not generated");
  return value;
}

// --- Decimal numbers and division ------------------------------------------

// Scale and digit count of a quotient, by the receiver's target scale (in a
// relation condition, by the places the condition keeps).
static const int MaxNestedQuotientDigits = 36;

static void quotientShape(CGExpr &result, ArithmeticExprType op,
                          const CGExpr &left, const CGExpr &right) {
  int ld = static_cast<int>(left.getDigitNum()), ls = left.getScale();
  int rd = static_cast<int>(right.getDigitNum()), rs = right.getScale();
  int target = static_cast<int>(result.getTargetScale());
  int scale;
  if (ls - rs > target)
    scale = ls - rs;
  else if (target >= ls || result.isComparedOperand())
    scale = target;
  else
    scale = ls;
  int whole = std::max(ld - ls, rd - rs);
  // Dividing by a value of rs decimal places moves the dividend's digits
  // up to rs places to the left.
  if (op == AET_DIV)
    whole = std::max(whole, ld - ls + rs);
  // A quotient that further arithmetic uses keeps 9 places more than the
  // larger of the receiver's and the operands' scales, within 36 digits.
  if (op == AET_DIV && result.isNestedOperand()) {
    int wide = std::min(std::max({target, ls, rs}) + 9,
                        MaxNestedQuotientDigits - whole);
    scale = std::max(scale, wide);
  }
  result.setScale(scale);
  result.setDigitNum(static_cast<unsigned>(scale + whole));
}

// A binary operand brought to a decimal number.
static Value *toDecNumber(CGExpr &rec, Value *v) {
  if (rec.getStorageType() == EVS_BIGNUM)
    return v;
  CGExpr dec;
  v = dec.conversionExprBinaryToDecNumber(v, rec);
  rec.setStorageType(EVS_BIGNUM);
  return v;
}

Value *CGExpr::evaluateExprArithDecNumber(ArithmeticExprType op, CGExpr &left,
                                          Value *leftValue, CGExpr &right,
                                          Value *rightValue) {
  int ld = static_cast<int>(left.getDigitNum()), ls = left.getScale();
  int rd = static_cast<int>(right.getDigitNum()), rs = right.getScale();
  Category = DC_NUMERIC;
  Storage = EVS_BIGNUM;
  EvaluateType = EVT_COMPUTED;
  switch (op) {
  case AET_ADD:
  case AET_SUB:
    Scale = std::max(ls, rs);
    DigitNum = static_cast<unsigned>(std::max(ld - ls, rd - rs) + Scale + 1);
    break;
  case AET_MUL:
    DigitNum = static_cast<unsigned>(ld + 1 + rd);
    Scale = ls + rs;
    break;
  case AET_DIV:
  case AET_REM:
    return evaluateExprArithDecNumberDiv(op, left, leftValue, right,
                                         rightValue);
  case AET_POW:
    if (rs > 0)
      return evaluateExprArithFloat(op, left, leftValue, right, rightValue);
    break;
  default:
    codegenInternalError("decimal arithmetic operator " + std::to_string(op));
    return nullptr;
  }
  leftValue = toDecNumber(left, leftValue);
  rightValue = toDecNumber(right, rightValue);
  Value *opCode = constI32(op);
  QmcobOperand *l = operandOf(left, leftValue);
  QmcobOperand *r = operandOf(right, rightValue);
  Value *scale = constI32(Scale);
  Value *rc = QmcobComputeDecNumber().callFunc(
      {opCode, l->getValue(), r->getValue(), scale});
  if (op == AET_POW) {
    Scale = 29;
    DigitNum = 59;
    // 0 ** 0, 0 ** -n and a power beyond the decimal numbers' range.
    branchOnUndefinedResult(emitICmp(CmpInst::ICMP_EQ, rc, constI32(1)),
                            nullptr, "qmdummy_power_defined");
  }
  return l->getBigNumVal();
}

Value *CGExpr::evaluateExprArithDecNumberDiv(ArithmeticExprType op,
                                             CGExpr &left, Value *leftValue,
                                             CGExpr &right, Value *rightValue) {
  if (options()->isOptionMfScale())
    return evaluateExprArithMfScaleDiv(op, left, leftValue, right, rightValue);
  leftValue = toDecNumber(left, leftValue);
  rightValue = toDecNumber(right, rightValue);
  Category = DC_NUMERIC;
  Storage = EVS_BIGNUM;
  EvaluateType = EVT_COMPUTED;
  quotientShape(*this, op, left, right);
  return emitDecNumberDiv(op, left, leftValue, right, rightValue);
}

// The decimal division itself, at the shape already set on this record.
Value *CGExpr::emitDecNumberDiv(ArithmeticExprType op, CGExpr &left,
                                Value *leftValue, CGExpr &right,
                                Value *rightValue) {
  Value *opCode = constI32(op);
  QmcobOperand *l = operandOf(left, leftValue);
  QmcobOperand *r = operandOf(right, rightValue);
  Value *scale = constI32(Scale);
  Value *rc = QmcobComputeDecNumber().callFunc(
      {opCode, l->getValue(), r->getValue(), scale});
  emitDivideZeroCheck(emitICmp(CmpInst::ICMP_EQ, rc, constI32(1)));
  return l->getBigNumVal();
}

Value *CGExpr::evaluateQuotientAtScale(CGExpr &left, Value *leftValue,
                                       CGExpr &right, Value *rightValue,
                                       int scale) {
  leftValue = toDecNumber(left, leftValue);
  rightValue = toDecNumber(right, rightValue);
  Category = DC_NUMERIC;
  Storage = EVS_BIGNUM;
  EvaluateType = EVT_COMPUTED;
  int ld = static_cast<int>(left.getDigitNum()), ls = left.getScale();
  int rd = static_cast<int>(right.getDigitNum()), rs = right.getScale();
  Scale = scale;
  DigitNum = static_cast<unsigned>(scale + std::max(ld - ls, rd - rs));
  return emitDecNumberDiv(AET_DIV, left, leftValue, right, rightValue);
}

Value *CGExpr::evaluateExprArithMfScaleDiv(ArithmeticExprType, CGExpr &left,
                                           Value *leftValue, CGExpr &right,
                                           Value *rightValue) {
  int ld = static_cast<int>(left.getDigitNum()), ls = left.getScale();
  int rd = static_cast<int>(right.getDigitNum()), rs = right.getScale();
  leftValue = toDecNumber(left, leftValue);
  rightValue = toDecNumber(right, rightValue);
  Category = DC_NUMERIC;
  Storage = EVS_BIGNUM;
  EvaluateType = EVT_COMPUTED;
  Scale = 31;
  DigitNum = static_cast<unsigned>(31 + std::max(ld - ls, rd - rs));
  QmcobOperand *l = operandOf(left, leftValue);
  QmcobOperand *r = operandOf(right, rightValue);
  Value *rc = QmcobMfscaleDiv().callFunc(
      {l->getValue(), r->getValue(), constI32(31)});
  emitDivideZeroCheck(emitICmp(CmpInst::ICMP_EQ, rc, constI32(1)));
  return l->getBigNumVal();
}

Value *CGExpr::evaluateExprArithBinaryDiv(ArithmeticExprType op, CGExpr &left,
                                          Value *leftValue, CGExpr &right,
                                          Value *rightValue) {
  if (options()->isOptionMfScale())
    return evaluateExprArithMfScaleDiv(op, left, leftValue, right, rightValue);
  bool dual = options()->isOptionDual();
  bool viaDecimal = dual ? right.getStorageType() == EVS_INT64
                         : left.getStorageType() == EVS_INT64 ||
                               right.getStorageType() == EVS_INT64;
  if (viaDecimal)
    return evaluateExprArithDecNumber(op, left, leftValue, right, rightValue);

  int ld = static_cast<int>(left.getDigitNum()), ls = left.getScale();
  int rs = right.getScale();
  CGExpr shape(*this);
  quotientShape(shape, op, left, right);
  int s = shape.getScale();
  // The power of ten that aligns the dividend, and whether it divides.
  int k = ls > rs ? s - (ls - rs) : rs - ls + s;
  bool down = k < 0;
  // A dividend that cannot hold its alignment in 64 bits is divided as a
  // decimal number instead.
  if (op == AET_DIV && (std::abs(k) > 18 || (!down && ld + k > 18)))
    return evaluateExprArithDecNumberDiv(op, left, leftValue, right,
                                         rightValue);

  Category = DC_NUMERIC;
  Storage = EVS_INT64;
  EvaluateType = EVT_COMPUTED;
  Scale = s;
  DigitNum = shape.getDigitNum();
  bool isSigned = left.isSigned() || right.isSigned();
  bool leftSigned = left.isSigned();
  leftValue = widenToI64(left, leftValue);
  rightValue = widenToI64(right, rightValue);
  if (k > 0)
    leftValue = emitBinOp(Instruction::Mul, leftValue, constI64(exp10LL[k]));
  else if (down)
    leftValue = emitBinOp(leftSigned ? Instruction::SDiv : Instruction::UDiv,
                          leftValue, constI64(exp10LL[-k]));
  Instruction::BinaryOps inst =
      op == AET_REM ? (isSigned ? Instruction::SRem : Instruction::URem)
                    : (isSigned ? Instruction::SDiv : Instruction::UDiv);
  if (dual)
    return emitBinOp(inst, leftValue, rightValue);
  Value *isZero = emitICmp(CmpInst::ICMP_EQ, rightValue, constI64(0));
  emitDivideZeroCheck(isZero);
  return emitBinOp(inst, leftValue, rightValue);
}

void CGExpr::emitDivideZeroCheck(Value *isZero) {
  branchOnUndefinedResult(isZero, "division by zero without ON SIZE ERROR",
                          "qmdummy_divide_non_zero");
}

} // namespace qmcob
