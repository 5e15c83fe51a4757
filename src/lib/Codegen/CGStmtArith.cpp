// COMPUTE, ADD, SUBTRACT, MULTIPLY and DIVIDE; ROUNDED and size-error
// control. Each statement evaluates its result, stores it into each receiver
// through the MOVE generator, collects size errors in one flag and ends its
// block with one branch on it.
#include "Codegen/CGStmtArith.h"

#include "AST/CompileOption.h"
#include "AST/DescriptionData.h"
#include "Analyzer/TopLevel.h"
#include "CGControlFlow.h"
#include "CGDecimalInline.h"
#include "CGExprUtil.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/CGEmit.h"
#include "Codegen/CGExpr.h"
#include "Codegen/CGStmtMove.h"
#include "Codegen/PredefinedVariables.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Intrinsics.h"

#include <algorithm>

using namespace llvm;

namespace qmcob {

namespace {

// The PICTURE of a receiver's data item, or null.
ClausePicture *pictureOf(Expression *e) {
  auto *id = dyn_cast_or_null<IdentifierExpression>(e);
  DataDescription *d = id ? id->getDataDescription() : nullptr;
  return d ? d->getPicture() : nullptr;
}

// Evaluates `e` into `rec`, loading an address.
Value *evalLoaded(CGExpr &rec, Expression *e) {
  Value *v = rec.evaluateExpr(e);
  if (v && rec.getEvaluateType() == EVT_ADDRESS)
    v = rec.loadExpr(v, e);
  return v;
}

ArithmeticExpression *arith(Statement *at, ArithmeticExprType op,
                            Expression *l, Expression *r) {
  return new ArithmeticExpression(at, op, l, r, false);
}

// The sum of the operands: +op1, then (... + opN) from left to right.
template <typename It>
Expression *sumOf(Statement *at, It first, It last) {
  Expression *sum = arith(at, AET_UNARY_PLUS, *first, nullptr);
  for (++first; first != last; ++first)
    sum = arith(at, AET_ADD, sum, *first);
  return sum;
}

// The size-error bookkeeping of one statement.
class SizeErrorScope {
public:
  explicit SizeErrorScope(size_t phrases) : Phrases(phrases != 0) {
    if (!Phrases)
      return;
    Flag = static_cast<Int32Var *>(PredefVarPool::getPredefPoolInstance()->getVar(
        PredefinedVar::VT_INT32));
    Flag->initialize();
  }
  bool hasPhrases() const { return Phrases; }
  Int32Var *flag() const { return Flag; }

private:
  bool Phrases;
  Int32Var *Flag = nullptr;
};

} // namespace

// A floating-point value that is no finite number (past the doubles'
// range, or past a COMP-1 receiver's) is a size error: the store that
// follows is skipped and the receiver keeps its value. A decimal value for
// a floating-point receiver becomes its double first. Returns the block
// where the skipped and the done store meet, or null when `value` is no
// floating-point value.
static BasicBlock *skipUnlessFinite(CGStmtArith &gen, const SizeErrorScope &se,
                                    CGExpr &rec, Value *&value,
                                    IdentifierExpression *id) {
  if (id->getDataCategory() == DC_INTERNAL_FLOATING_POINT &&
      rec.getStorageType() == EVS_BIGNUM) {
    CGExpr fp(rec);
    value = fp.conversionExprToFP(value, rec);
    rec = fp;
  }
  if (!value || !isFloatStorage(rec.getStorageType()))
    return nullptr;
  Type *ty = value->getType();
  Value *outside = new FCmpInst(*currentBlock(), CmpInst::FCMP_UNO,
                                emitBinOp(Instruction::FSub, value, value),
                                ConstantFP::get(ty, 0.0));
  DataDescription *d = id->getDataDescription();
  if (d && d->getUsageType() == USAGE_COMP1 && ty->isDoubleTy()) {
    Constant *floatMax = ConstantFP::get(ty, 3.4028234663852886e38);
    Value *neg = emitBinOp(Instruction::FSub, ConstantFP::get(ty, 0.0), value);
    outside = emitBinOp(
        Instruction::Or, outside,
        emitBinOp(Instruction::Or,
                  new FCmpInst(*currentBlock(), CmpInst::FCMP_OGT, value,
                               floatMax),
                  new FCmpInst(*currentBlock(), CmpInst::FCMP_OGT, neg,
                               floatMax)));
  }
  Function *fn = getTop()->getCurrentFunction();
  BasicBlock *from = currentBlock();
  BasicBlock *skip =
      BasicBlock::Create(getCtx(), "qmdummy_not_finite", fn, from->getNextNode());
  BasicBlock *store =
      BasicBlock::Create(getCtx(), "qmdummy_store_finite", fn, skip->getNextNode());
  BasicBlock *join =
      BasicBlock::Create(getCtx(), "qmdummy_stored", fn, store->getNextNode());
  BranchInst::Create(skip, store, outside, from);
  getTop()->setCurrentBlock(skip);
  if (se.hasPhrases())
    gen.updateCheckVarIfOnSizeErrorOccurs(se.flag(), constI32(1));
  BranchInst::Create(join, skip);
  getTop()->setCurrentBlock(store);
  return join;
}

// Stores one evaluated value into one receiver: rounded when asked, moved
// with the size check when the statement has size-error phrases. `value`
// stays valid for the receivers that follow.
static void storeResult(CGStmtArith &gen, const SizeErrorScope &se, CGExpr rec,
                        Value *&value, Expression *receiver, bool round) {
  auto *id = dyn_cast<IdentifierExpression>(receiver);
  if (!id) {
    codegenInternalError("arithmetic receiver is not an identifier");
    return;
  }
  // What this receiver stores: the value as it is, or converted for a
  // floating-point receiver; the caller's value stays for the receivers
  // that follow (or becomes the unrounded product that dominates them).
  Value *stores = value;
  BasicBlock *stored = skipUnlessFinite(gen, se, rec, stores, id);
  if (round) {
    Value *whole = nullptr;
    stores = gen.getRoundedValue(rec, stores, receiver, &whole);
    if (whole && !stored)
      value = whole;
  }
  if (rec.getStorageType() == EVS_INT128) {
    Value *sizeError;
    if (canStoreDecimalInline(rec, id)) {
      sizeError = emitDecimalStore(stores, rec, id, se.hasPhrases());
    } else if (canStoreBinaryInline(rec, id)) {
      sizeError = emitBinaryStore(stores, rec, id, se.hasPhrases());
    } else {
      codegenInternalError("a 128-bit result for a receiver that cannot take it");
      return;
    }
    if (se.hasPhrases())
      gen.updateCheckVarIfOnSizeErrorOccurs(se.flag(), sizeError);
    return;
  }
  CGStmtMove move;
  move.setCheckSize(se.hasPhrases());
  Value *sizeError = move.assignElem(stores, rec, id, MR_NONE);
  if (se.hasPhrases())
    gen.updateCheckVarIfOnSizeErrorOccurs(se.flag(), sizeError);
  if (stored) {
    BranchInst::Create(stored, currentBlock());
    getTop()->setCurrentBlock(stored);
  }
}

// Whether `e` divides anywhere.
static bool hasDivision(Expression *e) {
  auto *a = dyn_cast_or_null<ArithmeticExpression>(e);
  if (!a)
    return false;
  return a->getArithmeticExprType() == AET_DIV ||
         hasDivision(a->getOperand1()) || hasDivision(a->getOperand2());
}

static bool isFloatReceiver(Expression *r) {
  return r->getDataCategory() == DC_INTERNAL_FLOATING_POINT;
}

// The value of a statement's expression for its floating-point receivers
// when fixed-point receivers share it: the quotients that the fixed-point
// receivers' decimals bound are computed in double precision here.
class FloatQuotient {
public:
  template <typename It> FloatQuotient(It first, It last, bool wanted) {
    for (It it = first; wanted && it != last; ++it)
      Active |= isFloatReceiver((*it)->first);
    Rec.setFloatTarget(true);
  }
  // Evaluates `expr` when some receiver takes this value; false on failure.
  bool evaluate(Expression *expr) {
    if (!Active)
      return true;
    Val = evalLoaded(Rec, expr);
    return Val != nullptr;
  }
  bool takes(Expression *r) const { return Active && isFloatReceiver(r); }
  void store(CGStmtArith &gen, const SizeErrorScope &se, Expression *r) {
    storeResult(gen, se, Rec, Val, r, false);
  }

private:
  bool Active = false;
  CGExpr Rec;
  Value *Val = nullptr;
};

// ROUNDED written for the receiver and the receiver numeric or edited.
static bool roundsNumeric(RoundExpr *r) {
  return r->second && isNumericOrEdited(r->first->getDataCategory());
}

// Whether the result of `expr` stored into `receiver` can be computed with
// sums and products past 18 digits in 128-bit integers: the expression is
// +, -, * over short items and literals within 38 digits, and when it
// reaches 19 digits (`wide`) the receiver is a packed, zoned or binary item
// that the integer store takes the result into, ROUNDED dropping at most 18
// digits.
static bool receiverTakesInt128(Expression *expr, RoundExpr *receiver,
                                bool &wide) {
  int digits = 0, scale = 0;
  if (!fitsInt128Arithmetic(expr, digits, scale))
    return false;
  wide = digits >= 19;
  if (!wide)
    return true;
  CGExpr shape;
  shape.setStorageType(EVS_INT128);
  shape.setDigitNum(static_cast<unsigned>(digits));
  shape.setScale(scale);
  auto *id = dyn_cast<IdentifierExpression>(receiver->first);
  ClausePicture *pic = pictureOf(receiver->first);
  if (!id || !pic ||
      !(canStoreDecimalInline(shape, id) || canStoreBinaryInline(shape, id)))
    return false;
  return !receiver->second || scale - pic->getScale() - 1 <= 18;
}

// Whether a statement keeps sums and products past 18 digits in 128-bit
// integers: every receiver takes the result of its expression (`exprOf`
// gives it) and one of them reaches 19 digits.
template <typename It, typename ExprOf>
static bool takesInt128(It first, It last, ExprOf exprOf) {
  if (CompileOption::getCompileOptionInstance()->isOptionDual())
    return false;
  bool anyWide = false;
  for (It it = first; it != last; ++it) {
    bool wide = false;
    if (!receiverTakesInt128(exprOf(*it), *it, wide))
      return false;
    anyWide |= wide;
  }
  return anyWide;
}

void CGStmtArith::emitStmtCompute(ComputeStatement *stmt) {
  SizeErrorScope se(stmt->getSizeErrorHandlerSize());
  Expression *expr = stmt->getArithmeticExpression();
  CGExpr e;
  e.setTargetScale(expr->getSrcScale());
  e.setTargetDigitNum(expr->getSrcDigitNum());
  bool anyRounded = false;
  bool allFloat = stmt->getOperandListBegin() != stmt->getOperandListEnd();
  for (auto it = stmt->getOperandListBegin(); it != stmt->getOperandListEnd();
       ++it) {
    Expression *r = (*it)->first;
    allFloat &= r->getDataCategory() == DC_INTERNAL_FLOATING_POINT;
    if (r->getExprType() != ET_DATA_IDENTIFIER &&
        r->getExprType() != ET_SPECIAL_REGISTER) {
      codegenInternalError("COMPUTE receiver is not supported");
      return;
    }
    ClausePicture *pic = pictureOf(r);
    if (pic && static_cast<int>(e.getTargetScale()) < pic->getScale()) {
      e.setTargetScale(pic->getScale());
      e.setTargetDigitNum(pic->getDigitNum());
    }
    anyRounded |= (*it)->second != nullptr;
  }
  if (anyRounded) {
    e.setTargetScale(e.getTargetScale() + 1);
    e.setTargetDigitNum(e.getTargetDigitNum() + 1);
  }
  e.setFloatTarget(allFloat);
  e.setInt128Arithmetic(takesInt128(stmt->getOperandListBegin(),
                                    stmt->getOperandListEnd(),
                                    [expr](RoundExpr *) { return expr; }));
  // Floating-point receivers among fixed-point ones get their own quotient,
  // in double precision; both are evaluated before any receiver is stored.
  FloatQuotient fq(stmt->getOperandListBegin(), stmt->getOperandListEnd(),
                   !allFloat && hasDivision(expr));
  if (!fq.evaluate(expr))
    return;
  Value *v = evalLoaded(e, expr);
  if (!v)
    return;
  for (auto it = stmt->getOperandListBegin(); it != stmt->getOperandListEnd();
       ++it) {
    Expression *r = (*it)->first;
    if (fq.takes(r)) {
      fq.store(*this, se, r);
      continue;
    }
    bool round = isNumericOrEdited(r->getDataCategory()) &&
                 ((*it)->second ||
                  e.getDataCategory() == DC_INTERNAL_FLOATING_POINT);
    storeResult(*this, se, e, v, r, round);
  }
  emitExceptionHandlerBlockControl(se.flag(), se.hasPhrases());
}

void CGStmtArith::emitStmtAdd(AddStatement *stmt) {
  if (stmt->getType() == AST_CORRESPONDING)
    return emitStmtAddCorrespond(stmt);
  emitStmtAddElem(stmt);
}

void CGStmtArith::emitStmtSubtract(SubtractStatement *stmt) {
  if (stmt->getType() == SUB_CORRESPONDING)
    return emitStmtSubtractCorrespond(stmt);
  emitStmtSubtractElem(stmt);
}

// ADD/SUBTRACT without CORRESPONDING: the sum is evaluated once, before any
// receiver is stored. `givingExpr` is the whole GIVING expression, or null
// for the TO/FROM form, where `op` combines the sum with each receiver.
template <typename It>
static void emitAddSubElem(CGStmtArith &gen, Statement *stmt,
                           const SizeErrorScope &se, Expression *sum,
                           Expression *givingExpr, ArithmeticExprType op,
                           It first, It last) {
  bool wide = takesInt128(first, last, [&](RoundExpr *r) -> Expression * {
    if (givingExpr)
      return givingExpr;
    return arith(stmt, op, r->first, sum);
  });
  CGExpr e;
  e.setInt128Arithmetic(wide);
  Value *v = evalLoaded(e, givingExpr ? givingExpr : sum);
  if (!v)
    return;
  for (It it = first; it != last; ++it) {
    Expression *r = (*it)->first;
    if (CGStmtMove::refusesNumericValue(r))
      return;
    if (givingExpr) {
      storeResult(gen, se, e, v, r, roundsNumeric(*it));
      continue;
    }
    // The receiver is the left operand, where a decimal-number result is
    // computed in place: the sum stays for the receivers that follow.
    CGExpr copy = e;
    CGExpr d;
    d.setInt128Arithmetic(wide);
    Value *res = d.evaluateExprArithWithValue(op, r, copy, v);
    storeResult(gen, se, d, res, r, roundsNumeric(*it));
  }
}

void CGStmtArith::emitStmtAddElem(AddStatement *stmt) {
  SizeErrorScope se(stmt->getSizeErrorHandlerSize());
  Expression *sum =
      sumOf(stmt, stmt->getOperandListBegin(), stmt->getOperandListEnd());
  if (stmt->getType() == AST_GIVING)
    emitAddSubElem(*this, stmt, se, sum, arith(stmt, AET_ADD, sum, stmt->getToOperand()),
                   AET_ADD, stmt->getGivingListBegin(), stmt->getGivingListEnd());
  else
    emitAddSubElem(*this, stmt, se, sum, nullptr, AET_ADD, stmt->getToListBegin(),
                   stmt->getToListEnd());
  emitExceptionHandlerBlockControl(se.flag(), se.hasPhrases());
}

void CGStmtArith::emitStmtSubtractElem(SubtractStatement *stmt) {
  SizeErrorScope se(stmt->getSizeErrorHandlerSize());
  Expression *sum =
      sumOf(stmt, stmt->getOperandListBegin(), stmt->getOperandListEnd());
  if (stmt->getType() == SUB_GIVING)
    emitAddSubElem(*this, stmt, se, sum, arith(stmt, AET_SUB, stmt->getFromExpr(), sum),
                   AET_SUB, stmt->getGivingListBegin(), stmt->getGivingListEnd());
  else
    emitAddSubElem(*this, stmt, se, sum, nullptr, AET_SUB, stmt->getFromListBegin(),
                   stmt->getFromListEnd());
  emitExceptionHandlerBlockControl(se.flag(), se.hasPhrases());
}

// ADD/SUBTRACT CORRESPONDING: each numeric pair of the two groups, the
// sending item added to (or subtracted from) the receiving one.
static void emitCorresponding(CGStmtArith &gen, Statement *stmt,
                              size_t phrases, Expression *sending,
                              RoundExpr *receiving, ArithmeticExprType op) {
  SizeErrorScope se(phrases);
  auto *from = dyn_cast_or_null<DataIdentifierExpression>(sending);
  auto *to = receiving ? dyn_cast_or_null<DataIdentifierExpression>(
                             receiving->first)
                       : nullptr;
  if (!from || !to) {
    codegenInternalError("CORRESPONDING operand is not a data identifier");
    return;
  }
  CorrespondingList pairs;
  CGStmtMove::getCorrespondingList(from->getDataDescription(),
                                   to->getDataDescription(), pairs);
  auto arithmeticItem = [](DataDescription *d) {
    DataCategory c = d->getDataCategory();
    return c == DC_NUMERIC || c == DC_EXTERNAL_FLOATING_POINT ||
           c == DC_INTERNAL_FLOATING_POINT;
  };
  for (CorrespondingPair *p : pairs) {
    if (!arithmeticItem(p->first) || !arithmeticItem(p->second))
      continue;
    auto *s = new DataIdentifierExpression(new Node(stmt), nullptr,
                                           from->getSubscriptMod(), nullptr);
    s->setDataDescription(p->first);
    auto *r = new DataIdentifierExpression(new Node(stmt), nullptr,
                                           to->getSubscriptMod(), nullptr);
    r->setDataDescription(p->second);
    if (CGStmtMove::refusesNumericValue(r))
      return;
    CGExpr srec;
    Value *sv = evalLoaded(srec, s);
    if (!sv)
      return;
    CGExpr d;
    Value *res = op == AET_ADD ? d.evaluateExprArithWithValue(op, srec, sv, r)
                               : d.evaluateExprArithWithValue(op, r, srec, sv);
    bool round = receiving->second && isNumericOrEdited(r->getDataCategory());
    storeResult(gen, se, d, res, r, round);
  }
  gen.emitExceptionHandlerBlockControl(se.flag(), se.hasPhrases());
}

void CGStmtArith::emitStmtAddCorrespond(AddStatement *stmt) {
  emitCorresponding(*this, stmt, stmt->getSizeErrorHandlerSize(),
                    stmt->getCorrespondingExpr(), stmt->getToRoundExpr(),
                    AET_ADD);
}

void CGStmtArith::emitStmtSubtractCorrespond(SubtractStatement *stmt) {
  emitCorresponding(*this, stmt, stmt->getSizeErrorHandlerSize(),
                    stmt->getCorrExpr(), stmt->getFromRoundExpr(), AET_SUB);
}

void CGStmtArith::emitStmtMultiply(MultiplyStatement *stmt) {
  SizeErrorScope se(stmt->getSizeErrorHandlerSize());
  Expression *p = arith(stmt, AET_UNARY_PLUS, stmt->getOperand(), nullptr);
  if (stmt->getType() == MUL_GIVING) {
    Expression *product = arith(stmt, AET_MUL, p, stmt->getByOperand());
    CGExpr e;
    e.setInt128Arithmetic(takesInt128(stmt->getGivingListBegin(),
                                      stmt->getGivingListEnd(),
                                      [product](RoundExpr *) { return product; }));
    Value *v = evalLoaded(e, product);
    if (!v)
      return;
    for (auto it = stmt->getGivingListBegin(); it != stmt->getGivingListEnd();
         ++it)
      storeResult(*this, se, e, v, (*it)->first, roundsNumeric(*it));
  } else {
    bool wide = takesInt128(stmt->getByListBegin(), stmt->getByListEnd(),
                            [stmt, p](RoundExpr *r) -> Expression * {
                              return arith(stmt, AET_MUL, r->first, p);
                            });
    CGExpr e;
    Value *v = evalLoaded(e, p);
    if (!v)
      return;
    for (auto it = stmt->getByListBegin(); it != stmt->getByListEnd(); ++it) {
      Expression *r = (*it)->first;
      if (CGStmtMove::refusesNumericValue(r))
        return;
      CGExpr copy = e;
      CGExpr d;
      d.setInt128Arithmetic(wide);
      Value *res = d.evaluateExprArithWithValue(AET_MUL, r, copy, v);
      storeResult(*this, se, d, res, r, roundsNumeric(*it));
    }
  }
  emitExceptionHandlerBlockControl(se.flag(), se.hasPhrases());
}

void CGStmtArith::emitStmtDivide(DivideStatement *stmt) {
  SizeErrorScope se(stmt->getSizeErrorHandlerSize());
  Expression *p = arith(stmt, AET_UNARY_PLUS, stmt->getOperand(), nullptr);

  if (!stmt->getGivingListSize()) {
    // DIVIDE operand INTO receivers: each receiver divided by the operand.
    CGExpr e;
    Value *v = evalLoaded(e, p);
    if (!v)
      return;
    for (auto it = stmt->getToListBegin(); it != stmt->getToListEnd(); ++it) {
      Expression *r = (*it)->first;
      if (CGStmtMove::refusesNumericValue(r))
        return;
      CGExpr d;
      if (ClausePicture *pic = pictureOf(r)) {
        int extra = (*it)->second ? 1 : 0;
        d.setTargetScale(pic->getScale() + extra);
        d.setTargetDigitNum(pic->getDigitNum() + extra);
      }
      CGExpr copy = e;
      Value *res = d.evaluateExprArithWithValue(AET_DIV, r, copy, v);
      storeResult(*this, se, d, res, r, roundsNumeric(*it));
    }
    emitExceptionHandlerBlockControl(se.flag(), se.hasPhrases());
    return;
  }

  Expression *dividend, *divisor, *quotient;
  if (stmt->getByExpr()) {
    dividend = stmt->getOperand();
    divisor = stmt->getByExpr();
    quotient = arith(stmt, AET_DIV, p, divisor);
  } else {
    dividend = stmt->getIntoExpr();
    divisor = stmt->getOperand();
    quotient = arith(stmt, AET_DIV, dividend, p);
  }
  IdentifierExpression *remainder = stmt->getRemainderExpr();
  CGExpr a, b;
  Value *av = nullptr, *bv = nullptr;
  if (remainder) {
    av = evalLoaded(a, dividend);
    bv = evalLoaded(b, divisor);
    if (!av || !bv)
      return;
  }
  // Quotient precision from the GIVING receivers; a ROUNDED receiver gets
  // one more digit to round by.
  CGExpr c;
  int remainderScale = 0;
  bool remainderQuotient = false;
  for (auto it = stmt->getGivingListBegin(); it != stmt->getGivingListEnd();
       ++it) {
    ClausePicture *pic = pictureOf((*it)->first);
    if (!pic || static_cast<int>(c.getTargetScale()) > pic->getScale())
      continue;
    if ((*it)->second) {
      c.setTargetScale(pic->getScale() + 1);
      c.setTargetDigitNum(pic->getDigitNum() + 1);
      remainderQuotient = remainder != nullptr;
      remainderScale = pic->getScale();
    } else {
      c.setTargetScale(pic->getScale());
      c.setTargetDigitNum(pic->getDigitNum());
    }
  }
  bool allFloat = std::all_of(
      stmt->getGivingListBegin(), stmt->getGivingListEnd(),
      [](RoundExpr *r) { return isFloatReceiver(r->first); });
  c.setFloatTarget(allFloat);
  FloatQuotient fq(stmt->getGivingListBegin(), stmt->getGivingListEnd(),
                   !allFloat);
  if (!fq.evaluate(quotient))
    return;
  Value *cv = evalLoaded(c, quotient);
  if (!cv)
    return;
  for (auto it = stmt->getGivingListBegin(); it != stmt->getGivingListEnd();
       ++it) {
    if (fq.takes((*it)->first))
      fq.store(*this, se, (*it)->first);
    else
      storeResult(*this, se, c, cv, (*it)->first, roundsNumeric(*it));
  }

  // A size error of the quotient leaves the remainder unchanged too.
  BasicBlock *afterRemainder = nullptr;
  if (remainder && se.hasPhrases()) {
    BasicBlock *compute = createBlockAfter("qmdummy_remainder", currentBlock());
    afterRemainder = createBlockAfter("qmdummy_remainder_end", compute);
    emitCondBr(emitICmp(CmpInst::ICMP_EQ, se.flag()->loadValue(), constI32(0)),
               compute, afterRemainder);
    setCurrent(compute);
  }
  if (remainder) {
    // The remainder is taken from the quotient truncated to the GIVING
    // receiver's scale: the receiver itself, or for a ROUNDED receiver the
    // unrounded quotient recomputed at that scale.
    CGExpr m;
    Value *mv;
    if (remainderQuotient) {
      CGExpr x, y, w;
      Value *xv = evalLoaded(x, dividend);
      Value *yv = xv ? evalLoaded(y, divisor) : nullptr;
      Value *wv =
          yv ? w.evaluateQuotientAtScale(x, xv, y, yv, remainderScale) : nullptr;
      if (!wv)
        return;
      mv = m.evaluateExprArith(AET_MUL, w, wv, b, bv, false);
    } else {
      mv = m.evaluateExprArithWithValue(
          AET_MUL, (*stmt->getGivingListBegin())->first, b, bv);
    }
    CGExpr n;
    Value *nv = n.evaluateExprArith(AET_SUB, a, av, m, mv, false);
    storeResult(*this, se, n, nv, remainder, false);
  }
  if (afterRemainder) {
    emitBr(afterRemainder);
    setCurrent(afterRemainder);
  }
  emitExceptionHandlerBlockControl(se.flag(), se.hasPhrases());
}

// ---------------------------------------------------------------------------
// ROUNDED and size-error control
// ---------------------------------------------------------------------------

Value *CGStmtArith::getRoundedValue(CGExpr &rec, Value *value,
                                    Expression *receiver, Value **whole) {
  ClausePicture *pic = pictureOf(receiver);
  if (!pic)
    return value;
  EvalStorageType k = rec.getStorageType();
  // A floating-point value is rounded in the receiver's last place as it
  // becomes fixed point: nothing is left to round.
  if (k == EVS_FLOAT || k == EVS_DOUBLE) {
    CGExpr conv;
    value = conv.conversionExprFPToNumeric(value, rec, pic->getDigitNum(),
                                           pic->getScale());
    rec = conv;
  }
  if (rec.getStorageType() == EVS_BIGNUM)
    return getRoundedValueDecNumber(rec, value, receiver);
  return getRoundedValueBinary(rec, value, receiver, whole);
}

// Records the digits and scale of a value rounded to scale `s` with its
// guard digit; false when the value's scale needs no rounding.
static bool keepGuardDigit(CGExpr &rec, int s) {
  int k = rec.getScale();
  if (k <= s)
    return false;
  rec.setDigitNum(rec.getDigitNum() - k + s + 1);
  rec.setScale(s + 1);
  return true;
}

Value *CGStmtArith::getRoundedValueDecNumber(CGExpr &rec, Value *value,
                                             Expression *receiver) {
  ClausePicture *pic = pictureOf(receiver);
  int s = pic ? pic->getScale() : 0;
  if (rec.getScale() <= s)
    return value;
  QmcobOperand *op = operandOf(rec, value);
  PredefinedVar *dec = takeTemp(PredefinedVar::VT_BIGNUM);
  Value *buf = dec->loadValue();
  QmcobRoundDecNumber().callFunc({op->getValue(), buf, constI32(s)});
  keepGuardDigit(rec, s);
  return dec->loadValue();
}

// The value at the guard digit's scale adjusted by one unit of the
// receiver's last place (10 at this scale) when the guard digit `rem` is 5
// or more, or -5 or less when signed.
static Value *adjustByGuardDigit(Value *value, Value *rem, bool isSigned) {
  unsigned bits = value->getType()->getIntegerBitWidth();
  BasicBlock *start = currentBlock();
  BasicBlock *up = createBlockAfter("qmdummy_round_then", start);
  BasicBlock *elseBB =
      isSigned ? createBlockAfter("qmdummy_round_else", up) : nullptr;
  BasicBlock *end =
      createBlockAfter("qmdummy_round_end", elseBB ? elseBB : up);
  emitCondBr(emitICmp(CmpInst::ICMP_SGE, rem, constInt(bits, 5)), up,
             elseBB ? elseBB : end);

  setCurrent(up);
  Value *plus = emitBinOp(Instruction::Add, value, constInt(bits, 10));
  emitBr(end);

  BasicBlock *downBB = nullptr;
  Value *minus = nullptr;
  if (elseBB) {
    setCurrent(elseBB);
    downBB = createBlockAfter("qmdummy_round1_then", elseBB);
    emitCondBr(emitICmp(CmpInst::ICMP_SLE, rem, constInt(bits, -5)), downBB,
               end);
    setCurrent(downBB);
    minus = emitBinOp(Instruction::Sub, value, constInt(bits, 10));
    emitBr(end);
  }

  setCurrent(end);
  PHINode *phi = PHINode::Create(value->getType(), elseBB ? 3 : 2, "",
                                 end);
  phi->addIncoming(plus, up);
  phi->addIncoming(value, elseBB ? elseBB : start);
  if (downBB)
    phi->addIncoming(minus, downBB);
  return phi;
}

Value *CGStmtArith::getRoundedValueBinary(CGExpr &rec, Value *value,
                                          Expression *receiver,
                                          Value **whole) {
  ClausePicture *pic = pictureOf(receiver);
  int s = pic ? pic->getScale() : 0;
  int k = rec.getScale();
  if (k <= s || !value->getType()->isIntegerTy())
    return value;
  bool isSigned = rec.isSigned();
  unsigned bits = value->getType()->getIntegerBitWidth();
  int n = k - s - 1;
  if (n > 36) {
    codegenInternalError("ROUNDED drops more than 36 digits");
    return value;
  }
  if (n > 18) {
    // The digits beyond 18 below the guard digit go first: truncating
    // twice is truncating once.
    unsigned first = static_cast<unsigned>(n - 18);
    value = emitDividePower10(value, first, isSigned, false);
    rec.setScale(k - static_cast<int>(first));
    rec.setDigitNum(rec.getDigitNum() > first ? rec.getDigitNum() - first : 1);
    k = rec.getScale();
    n = 18;
  }
  keepGuardDigit(rec, s);
  if (bits != 128) {
    if (n != 0)
      value = emitDividePower10(value, static_cast<unsigned>(n), isSigned, false);
    return adjustByGuardDigit(
        value, emitDividePower10(value, 1, isSigned, true), isSigned);
  }
  // The value at the guard digit's scale and its guard digit on 64 bits
  // when the value fits them, else on 128 bits. Once digits are dropped
  // the adjustment stays within 64 bits too.
  Type *i128 = value->getType();
  Type *i64 = constI64(0)->getType();
  // The product of two signed 64-bit values is multiplied on 64 bits with
  // an overflow flag, and on 128 bits only where it overflows: the quick
  // instruction selector handles no 128-bit arithmetic, and a statement
  // whose every block has some costs it several times as much.
  Value *low = nullptr, *fits = nullptr;
  Instruction *wideProduct = nullptr;
  auto *mul = dyn_cast<BinaryOperator>(value);
  auto *left = mul ? dyn_cast<SExtInst>(mul->getOperand(0)) : nullptr;
  auto *right = mul ? dyn_cast<SExtInst>(mul->getOperand(1)) : nullptr;
  if (isSigned && mul && mul->getOpcode() == Instruction::Mul &&
      mul->use_empty() && mul->getParent() == currentBlock() && left &&
      right && left->getSrcTy() == i64 && right->getSrcTy() == i64) {
    Function *smul = Intrinsic::getDeclaration(
        currentBlock()->getModule(), Intrinsic::smul_with_overflow, {i64});
    Value *pair = CallInst::Create(
        smul, {left->getOperand(0), right->getOperand(0)}, "", currentBlock());
    low = ExtractValueInst::Create(pair, {0}, "", currentBlock());
    Value *over = ExtractValueInst::Create(pair, {1}, "", currentBlock());
    fits = BinaryOperator::CreateNot(over, "", currentBlock());
    wideProduct = mul;
  } else {
    low = emitCast(Instruction::Trunc, value, i64);
    fits = isSigned
               ? emitICmp(CmpInst::ICMP_EQ,
                          emitCast(Instruction::SExt, low, i128), value)
               : emitICmp(CmpInst::ICMP_EQ,
                          emitBinOp(Instruction::LShr, value, constInt(128, 64)),
                          constInt(128, 0));
  }
  BasicBlock *at = currentBlock();
  BasicBlock *narrow = createBlockAfter("qmdummy_round_narrow", at);
  BasicBlock *wideBB = createBlockAfter("qmdummy_round_wide", narrow);
  BasicBlock *join = createBlockAfter("qmdummy_round_scaled", wideBB);
  emitCondBr(fits, narrow, wideBB);
  auto ext = isSigned ? Instruction::SExt : Instruction::ZExt;
  setCurrent(narrow);
  Value *q64 = n != 0 ? emitDividePower10(low, static_cast<unsigned>(n),
                                          isSigned, false)
                      : low;
  Value *r64 = emitDividePower10(q64, 1, isSigned, true);
  Value *done64 = nullptr;
  if (n != 0) {
    done64 = emitCast(ext, adjustByGuardDigit(q64, r64, isSigned), i128);
  } else {
    r64 = emitCast(ext, r64, i128);
    q64 = emitCast(ext, q64, i128);
  }
  // The product itself after the join, for the receivers that follow.
  Value *low128 = wideProduct && whole ? emitCast(Instruction::SExt, low, i128)
                                       : nullptr;
  BasicBlock *narrowEnd = currentBlock();
  emitBr(join);
  setCurrent(wideBB);
  if (wideProduct) {
    // The 128-bit product, with its widened operands, only where it is
    // needed.
    Instruction *moved[] = {left, right, wideProduct};
    for (Instruction *i : moved) {
      bool onlyHere = i == wideProduct ||
                      std::all_of(i->user_begin(), i->user_end(), [&](User *u) {
                        return u == wideProduct;
                      });
      if (i->getParent() == at && onlyHere) {
        i->removeFromParent();
        wideBB->getInstList().push_back(i);
      }
    }
  }
  Value *q = n != 0 ? emitDividePower10(value, static_cast<unsigned>(n),
                                        isSigned, false)
                    : value;
  Value *r = emitDividePower10(q, 1, isSigned, true);
  Value *done = n != 0 ? adjustByGuardDigit(q, r, isSigned) : nullptr;
  BasicBlock *wideEnd = currentBlock();
  emitBr(join);
  setCurrent(join);
  if (low128) {
    PHINode *product = PHINode::Create(i128, 2, "", join);
    product->addIncoming(low128, narrowEnd);
    product->addIncoming(wideProduct, wideEnd);
    *whole = product;
  }
  if (n != 0) {
    PHINode *dp = PHINode::Create(i128, 2, "", join);
    dp->addIncoming(done64, narrowEnd);
    dp->addIncoming(done, wideEnd);
    return dp;
  }
  PHINode *qp = PHINode::Create(i128, 2, "", join);
  qp->addIncoming(q64, narrowEnd);
  qp->addIncoming(q, wideEnd);
  PHINode *rp = PHINode::Create(i128, 2, "", join);
  rp->addIncoming(r64, narrowEnd);
  rp->addIncoming(r, wideEnd);
  return adjustByGuardDigit(qp, rp, isSigned);
}

void CGStmtArith::updateCheckVarIfOnSizeErrorOccurs(Int32Var *flag,
                                                    Value *sizeError) {
  // A receiver whose move detects no size error (a floating-point item)
  // leaves the flag as it is.
  // The flag is only tested against 0: the receivers' results are or-ed
  // into it, without a branch per receiver. When the block's last use of
  // the flag is a store (the previous receiver's), its value is taken as
  // it is and the store moves here.
  if (!flag || !sizeError)
    return;
  Value *slot = flag->getValue();
  Value *before = nullptr;
  unsigned steps = 0;
  for (Instruction *i = currentBlock()->empty() ? nullptr : &currentBlock()->back();
       i && ++steps <= 64; i = i->getPrevNode()) {
    bool uses = false;
    for (Value *op : i->operands())
      uses |= op == slot;
    if (!uses)
      continue;
    auto *st = dyn_cast<StoreInst>(i);
    if (st && st->getPointerOperand() == slot &&
        st->getValueOperand() != slot) {
      before = st->getValueOperand();
      st->eraseFromParent();
    }
    break;
  }
  if (!before)
    before = flag->loadValue();
  emitStore(emitBinOp(Instruction::Or, before, sizeError), slot, 4);
}

void CGStmtArith::emitExceptionHandlerBlockControl(Int32Var *flag,
                                                   bool hasPhrases) {
  CFGBlock *cfg = currentCFGBlock();
  BasicBlock *end = llvmBlockOf(cfg->getEndBlock());
  if (!end) {
    codegenInternalError("arithmetic statement without its end block");
    return;
  }
  if (!hasPhrases || !flag) {
    emitBr(end);
    return;
  }
  BasicBlock *onSize = llvmBlockOf(cfg->getOnSizeBlock());
  BasicBlock *notOnSize = llvmBlockOf(cfg->getNotOnSizeBlock());
  Value *v = flag->loadValue();
  emitCondBr(emitICmp(CmpInst::ICMP_NE, v, constI32(0)),
             onSize ? onSize : end, notOnSize ? notOnSize : end);
  // The block walker continues with the graph's next block itself.
}

} // namespace qmcob
