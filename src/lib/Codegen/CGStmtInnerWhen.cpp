// The test of one EVALUATE case: each WHEN phrase's objects are compared
// with the subjects position by position (ALSO), the phrases are tried in
// order, and the first true one enters the case's body.
#include "Codegen/CGStmtInnerWhen.h"

#include "AST/Condition.h"
#include "AST/DescriptionData.h"
#include "AST/StatementControl.h"
#include "CGControlFlow.h"
#include "Codegen/CGDecl.h"
#include "Codegen/CGExpr.h"
#include "Codegen/CGExprConditional.h"
#include "Codegen/CGStmtMove.h"
#include "Codegen/PredefVarPool.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/GlobalVariable.h"

#include <map>

using namespace llvm;

namespace qmcob {

namespace {

Value *constBool(bool b) {
  return ConstantInt::get(Type::getInt1Ty(getCtx()), b ? 1 : 0);
}

Value *emitAnd(Value *a, Value *b) {
  return BinaryOperator::Create(Instruction::And, a, b, "cond.and",
                                currentBlock());
}

Value *emitOr(Value *a, Value *b) {
  return BinaryOperator::Create(Instruction::Or, a, b, "cond.and",
                                currentBlock());
}

Value *emitNot(Value *v) {
  return BinaryOperator::CreateNot(v, "expr.not", currentBlock());
}

// The 32-bit flag of a materialised combined condition, read back as i1.
Value *checkFlag(Int32Var *flag) {
  return new ICmpInst(*currentBlock(), ICmpInst::ICMP_EQ, flag->loadValue(),
                      constI32(1), "check.eq");
}

// A combined condition as a stored flag: 1 when it holds (0 with `invert`).
Value *materialise(Condition *cond, bool invert) {
  // The result is set in two different blocks, so it travels through a variable and is read back
  // in the block where they join.
  BasicBlock *lTrue = createBlockAfter("lTrueBB", currentBlock());
  BasicBlock *lFalse = createBlockAfter("lFalseBB", lTrue);
  BasicBlock *end = createBlockAfter("endBB", lFalse);
  auto *flag = cast<Int32Var>(
      PredefVarPool::getPredefPoolInstance()->getVar(PredefinedVar::VT_INT32));
  // Inversion swaps the targets, not the stored values: a condition that holds then goes to lFalse
  // and stores 0.
  BasicBlock *t = invert ? lFalse : lTrue;
  BasicBlock *f = invert ? lTrue : lFalse;
  Value *w = CGExprConditional::generateShortCircuit(cond, t, f);
  if (!w)
    return nullptr;
  // The short-circuit code may have added blocks of its own. Its final value is branched on from
  // whichever block is current now.
  emitCondBr(w, t, f);
  setCurrent(lTrue);
  flag->setValue(constI32(1));
  emitBr(end);
  setCurrent(lFalse);
  flag->setValue(constI32(0));
  emitBr(end);
  // Callers continue in this block, not in the one they started from, so they must ask for
  // currentBlock() again after the call.
  setCurrent(end);
  return checkFlag(flag);
}

// The value of a condition; NOT of it with `invert`.
Value *conditionValue(Condition *cond, bool invert) {
  // A combined condition needs branches of its own; any other kind yields a single value that can
  // simply be negated.
  if (cond->getType() == CT_COMBINED)
    return materialise(cond, invert);
  Value *v = CGExprConditional::emitExprCondition(cond);
  if (!v || !invert)
    return v;
  return emitNot(v);
}

// Whether two conditions have the same truth value.
Value *conditionsAgree(Condition *subject, Condition *object) {
  // Two plain i1 values agree when they are equal, so false against false counts as a match just
  // as true against true does.
  if (subject->getType() != CT_COMBINED && object->getType() != CT_COMBINED) {
    Value *l = CGExprConditional::emitExprCondition(subject);
    Value *r = l ? CGExprConditional::emitExprCondition(object) : nullptr;
    if (!r)
      return nullptr;
    return new ICmpInst(*currentBlock(), ICmpInst::ICMP_EQ, l, r,
                        "compare.ieq");
  }
  // With a combined condition on either side, the subject is tested first and the object's test is
  // emitted twice, once under each outcome; only one copy runs. rTrue stands for "they agree", not
  // for "the object is true".
  BasicBlock *lTrue = createBlockAfter("lTrueBB", currentBlock());
  BasicBlock *lFalse = createBlockAfter("lFalseBB", lTrue);
  BasicBlock *rTrue = createBlockAfter("rTrueBB", lFalse);
  BasicBlock *rFalse = createBlockAfter("rFalseBB", rTrue);
  BasicBlock *end = createBlockAfter("endBB", rFalse);
  auto *flag = cast<Int32Var>(
      PredefVarPool::getPredefPoolInstance()->getVar(PredefinedVar::VT_INT32));
  auto branchOn = [](Condition *c, BasicBlock *t, BasicBlock *f) {
    Value *w = CGExprConditional::generateShortCircuit(c, t, f);
    if (!w)
      return false;
    emitCondBr(w, t, f);
    return true;
  };
  if (!branchOn(subject, lTrue, lFalse))
    return nullptr;
  setCurrent(lTrue);
  if (!branchOn(object, rTrue, rFalse))
    return nullptr;
  setCurrent(lFalse);
  // The targets are swapped here because the subject is false: an object that is also false
  // reaches rTrue and sets the flag to 1.
  if (!branchOn(object, rFalse, rTrue))
    return nullptr;
  setCurrent(rTrue);
  flag->setValue(constI32(1));
  emitBr(end);
  setCurrent(rFalse);
  flag->setValue(constI32(0));
  emitBr(end);
  setCurrent(end);
  return checkFlag(flag);
}

Value *compare(Expression *l, Expression *r, RelationalConditionType op) {
  return CGExprConditional::evaluateRelCondition(l, r, op, false);
}

// What the comparisons of an EVALUATE subject use in place of the subject:
// a computed numeric subject (an arithmetic expression or a function) is
// evaluated once, in the first test that compares it, into an item of its
// own, so every WHEN compares the same value. A quotient in an arithmetic
// subject keeps the places of the comparison (its own operands' and the
// WHEN object's, as in a relation condition): one item for each number of
// places the WHEN objects ask for. A function is evaluated once.
std::map<std::pair<EvaluateSubject *, unsigned>, Expression *> &
subjectValues() {
  // The map lives as long as the process and is keyed by the subject's address together with the
  // number of places. Nothing here removes entries.
  static auto *Values =
      new std::map<std::pair<EvaluateSubject *, unsigned>, Expression *>();
  return *Values;
}

// Returns the new item, or the original expression when no item can be made; the comparison then
// evaluates the subject itself. The caller stores either result, so a failed attempt is not
// repeated for the same key.
Expression *materialiseSubject(Expression *e, unsigned places) {
  CGExpr expr;
  expr.setComparedOperand(e->getExprType() == ET_ARITHMETIC);
  expr.setTargetScale(places);
  Value *v = expr.evaluateExpr(e);
  if (v && expr.getEvaluateType() == 2)
    v = expr.loadExpr(v, e);
  if (!v || hasCodegenError())
    return e;
  Node *loc = new Node();
  auto *item = new DataDescription(loc);
  item->setLevelNum(1);
  item->setDataName(new Word(loc, "qmcob_evaluate_subject",
                             "qmcob_evaluate_subject"));
  item->setStorageType(STORAGE_WORKING);
  if (expr.getDataCategory() == DC_INTERNAL_FLOATING_POINT) {
    item->setUsage(new ClauseUsage(loc, USAGE_COMP2));
  } else {
    // The item must hold the value in at most 31 digits with at least one before the decimal
    // point. Seven digits with scale 2 give S9(5)V9(2), and with scale 0 S9(7). A scale equal to
    // the digit count would leave an integer part of S9(0), so it is turned away.
    int digits = static_cast<int>(expr.getDigitNum());
    int scale = expr.getScale();
    if (expr.getDataCategory() != DC_NUMERIC || digits <= 0 || digits > 31 ||
        scale < 0 || scale >= digits)
      return e;
    std::string pic = "S9(" + std::to_string(digits - scale) + ")";
    if (scale)
      pic += "V9(" + std::to_string(scale) + ")";
    item->setPicture(new ClausePicture(loc, new Word(loc, pic, pic)));
    item->setUsage(new ClauseUsage(loc, USAGE_PACKED_DECIMAL));
  }
  if (!CGDecl().emitGlobalDeclVar(*item))
    return e;
  DataIdentifierExpression *id = item->createExpression(nullptr);
  // The store goes into the block of the first test emitted for this key, while later tests only
  // read the item. Tests must therefore be emitted in the order in which they run.
  CGStmtMove().assignElem(v, expr, id, MR_NONE);
  return id;
}

// The subject as compared with `object`.
Expression *subjectValue(EvaluateSubject *subject, Expression *object) {
  // Only arithmetic expressions and functions get an item; any other subject, a null one included,
  // is handed back unchanged.
  Expression *e = subject->getExpr();
  ExpressionType kind = e ? e->getExprType() : ET_NONE;
  if (kind != ET_ARITHMETIC && kind != ET_FUNCTION_IDENTIFIER)
    return e;
  // An arithmetic subject compared with objects that ask for 2 and for 4 places gets two items. A
  // function uses 0 throughout and so has one.
  auto key = std::make_pair(
      subject, kind == ET_ARITHMETIC ? comparedPlacesOf(e, object) : 0u);
  auto found = subjectValues().find(key);
  if (found != subjectValues().end())
    return found->second;
  return subjectValues()[key] = materialiseSubject(e, key.second);
}

// One subject against one object.
Value *pairValue(EvaluateSubject *subject, EvaluateObject *object) {
  // Gives an i1 that is true when the pair matches, or null after an error. A pairing of kinds
  // that has no case leaves the switch and is reported at the end.
  EvalSubType st = subject->getType();
  switch (object->getType()) {
  case EOT_ANY:
    // ANY matches without evaluating the subject.
    return constBool(true);
  case EOT_EXPRESSION:
  case EOT_NOT_EXPRESSION: {
    if (st != EST_EXPRESSION)
      break;
    bool negated = object->getType() == EOT_NOT_EXPRESSION;
    Expression *front = object->getFrontExpression();
    Expression *rear = object->getRearExpression();
    if (!rear)
      return compare(subjectValue(subject, front), front,
                     negated ? RCT_NOT_EQUAL : RCT_EQUAL);
    // A range tests both ends: for 3 THRU 7, subject 5 passes >= 3 and <= 7. The negated form
    // tests < 3 or > 7, so 5 fails and 9 passes. The subject is fetched separately for each end,
    // since the two may ask for different numbers of places.
    Value *low = compare(subjectValue(subject, front), front,
                         negated ? RCT_LESS : RCT_GREATER_EQUAL);
    Value *high = low ? compare(subjectValue(subject, rear), rear,
                                negated ? RCT_GREATER : RCT_LESS_EQUAL)
                      : nullptr;
    // A failed lower test leaves high null as well, so this check covers both.
    if (!high)
      return nullptr;
    return negated ? emitOr(high, low) : emitAnd(high, low);
  }
  case EOT_TRUE:
  case EOT_FALSE: {
    bool wantTrue = object->getType() == EOT_TRUE;
    // FALSE matches when the condition does not hold, hence the inversion. With a TRUE or FALSE
    // subject the answer is known now and becomes a constant.
    if (st == EST_CONDITION)
      return conditionValue(subject->getCond(), !wantTrue);
    if (st == EST_TRUE)
      return constBool(wantTrue);
    if (st == EST_FALSE)
      return constBool(!wantTrue);
    break;
  }
  // Against a condition subject the two truth values must agree. Against TRUE the object's own
  // value decides, and against FALSE its negation.
  case EOT_CONDITION:
    if (st == EST_CONDITION)
      return conditionsAgree(subject->getCond(), object->getCondition());
    if (st == EST_TRUE)
      return conditionValue(object->getCondition(), false);
    if (st == EST_FALSE)
      return conditionValue(object->getCondition(), true);
    break;
  default:
    break;
  }
  codegenInternalError("internal: EVALUATE subject and WHEN object of kinds "
                       "that cannot be compared");
  return nullptr;
}

} // namespace

void CGStmtInnerWhen::emitStmtInnerWhen(InnerWhenStatement *stmt) {
  QM_ASSERT(stmt, "NULL Reference");
  CFGBlock *cfg = currentCFGBlock();
  BasicBlock *thenBB = llvmBlockOf(cfg->getThenBlock());
  CFGBlock *elseCFG = cfg->getElseBlock();
  CFGBlock *endCFG = cfg->getEndBlock();
  if (!thenBB || !elseCFG) {
    codegenInternalError("internal: EVALUATE test without its blocks");
    return;
  }
  // The else and end blocks may not have been created yet. A new one is recorded in its CFG block,
  // so code that later asks that CFG block gets the same LLVM block.
  if (!elseCFG->getLLVMBlock())
    elseCFG->setLLVMBlock(createBlockAfter("elseBB", nullptr));
  if (endCFG && !endCFG->getLLVMBlock())
    endCFG->setLLVMBlock(createBlockAfter("endBB", nullptr));
  switch (stmt->getType()) {
  case EWT_WHEN:
    return emitCaseCondition(stmt, thenBB, elseCFG->getLLVMBlock());
  case EWT_OTHER:
    // WHEN OTHER still ends in a conditional branch, so the else block stays a successor although
    // the constant condition never selects it.
    return emitCondBr(constBool(true), thenBB, elseCFG->getLLVMBlock());
  default:
    QM_UNREACHABLE("0 && \"When type is not exist\"");
  }
}

// Chains the phrases: a true one enters the body, a false one goes on to the next test, and the
// last one's false edge leaves for elseBB. Three phrases thus need two loopBB blocks.
void CGStmtInnerWhen::emitCaseCondition(InnerWhenStatement *stmt,
                                        BasicBlock *thenBB, BasicBlock *elseBB) {
  size_t n = stmt->getWhenListSize();
  size_t k = 0;
  for (EvalWhenListIt it = stmt->getWhenListBegin(), e = stmt->getWhenListEnd();
       it != e; ++it) {
    ++k;
    Value *v = emitWhenCondition(*it, stmt);
    if (!v)
      return;
    if (k == n) {
      emitCondBr(v, thenBB, elseBB);
      return;
    }
    // currentBlock() is read after the phrase was emitted, because a combined condition may have
    // moved on to another block.
    BasicBlock *next = createBlockAfter("loopBB", currentBlock());
    emitCondBr(v, thenBB, next);
    setCurrent(next);
  }
}

// Pairs objects with subjects by position until either list ends and joins the results with And.
// There is no short circuit: the code for every pair runs even when an earlier one is false.
Value *CGStmtInnerWhen::emitWhenCondition(EvaluateWhen *when,
                                          InnerWhenStatement *stmt) {
  Value *value = nullptr;
  EvalSubListIt si = stmt->getSubjectListBegin(),
                se = stmt->getSubjectListEnd();
  for (EvalObjListIt oi = when->getWhenObjListBegin(),
                     oe = when->getWhenObjListEnd();
       oi != oe && si != se; ++oi, ++si) {
    Value *r = pairValue(*si, *oi);
    if (!r)
      return nullptr;
    value = value ? emitAnd(r, value) : r;
  }
  // A failed pair has already returned above, so a null value here means that no pair was formed
  // at all.
  if (!value)
    codegenInternalError("internal: WHEN phrase without objects");
  return value;
}

} // namespace qmcob
