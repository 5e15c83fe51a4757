// SET: index values are occurrence numbers stored as 32-bit integers;
// numeric receivers and condition-names are set by a MOVE made in memory;
// pointers and ADDRESS OF take addresses, procedure pointers the entries
// of programs; mnemonic switches are one-bit globals.
#include "Codegen/CGStmtSet.h"

#include "AST/Condition.h"
#include "AST/DescriptionData.h"
#include "AST/StatementData.h"
#include "Analyzer/QmcobErrorHandler.h"
#include "Analyzer/SemanticChecker.h"
#include "CGControlFlow.h"
#include "CGExprUtil.h"
#include "Codegen/CGDecl.h"
#include "Codegen/CGExpr.h"
#include "Codegen/CGStmtCall.h"
#include "Codegen/CGStmtMove.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"

using namespace llvm;

namespace qmcob {

namespace {

bool isAddressOf(Expression *e) {
  auto *sr = dyn_cast_or_null<SpecialRegisterIdentifierExpression>(e);
  return sr && sr->getType() == SR_ADDRESS_OF;
}

// The item whose base-address holder an ADDRESS OF receiver sets; null
// when the register does not name a data item with such a holder.
DataDescription *addressOfItem(IdentifierExpression *receiver) {
  auto *x = dyn_cast_or_null<DataIdentifierExpression>(
      cast<SpecialRegisterIdentifierExpression>(receiver)->getIdent());
  DataDescription *xd = x ? x->getDataDescription() : nullptr;
  return xd && xd->getItemValue() ? xd : nullptr;
}

// Stores `v` at the receiver's address with the item's alignment.
void storeInto(Value *v, IdentifierExpression *receiver, DataDescription *item) {
  Value *addr = CGExpr().getAddressOfExpr(receiver);
  if (!addr)
    return;
  emitStore(v, emitBitCast(addr, PointerType::getUnqual(v->getType())),
            item->getAlignBytes());
}

// The value of an integer operand as an integer of its own width (a
// decimal number converted to `decimalBits`, a floating-point value to 64
// bits), with its record; null after an internal error. With `whole` a
// decimal number becomes an i64 saturated past 64 bits, and `*whole` its
// operand (else null), which the index message names; so does an unsigned
// binary item past 2**63.
Value *evaluateInteger(Expression *e, CGExpr &expr, int decimalBits,
                       Value **whole = nullptr) {
  if (whole)
    *whole = nullptr;
  Value *v = expr.evaluateExpr(e);
  if (!v)
    return nullptr;
  if (expr.getEvaluateType() == 2)
    v = expr.loadExpr(v, e);
  // An unsigned item of 2**63 or more is named by its decimal number too.
  if (whole)
    v = wholeOfUnsignedItem(e, v, expr, whole);
  // An item with P positions right of its digits by the multiple of ten it
  // holds.
  v = wholeOfScaledInteger(v, expr);
  if (v && expr.getStorageType() == EVS_BIGNUM) {
    CGExpr conv;
    v = whole ? conv.conversionExprDecNumberToSubscript(v, expr, whole)
              : conv.conversionExprDecNumberToBinary(v, expr, decimalBits);
    // The digits the operand holds, which say whether 32 bits hold it.
    conv.setDigitNum(expr.getDigitNum());
    expr = conv;
  }
  // A floating-point value (a literal such as 2.0E+1) counts by its
  // integer part.
  if (v && v->getType()->isFloatingPointTy())
    v = emitCast(Instruction::FPToSI, v, Type::getInt64Ty(getCtx()));
  if (!v || !v->getType()->isIntegerTy()) {
    if (!hasCodegenError())
      codegenInternalError("internal: operand is not a binary integer");
    return nullptr;
  }
  return v;
}

// The occurrence number `v` (of `rec`, extended by its own sign when
// `byOwnSign`) that the index `receiver` is to hold, as its i32: a value
// past 32 bits, which the index cannot hold, ends the run with the index
// message naming the index and the value (or the decimal number behind
// it), where 32 bits would have wrapped it into the table. A value of at
// most 9 digits needs no check.
Value *occurrenceNumber(Value *v, CGExpr &rec, bool byOwnSign,
                        IdentifierExpression *receiver,
                        const DecimalWhole &number = DecimalWhole()) {
  bool bySign = !byOwnSign || rec.isSigned();
  if (v->getType()->getIntegerBitWidth() <= 32 || rec.getDigitNum() <= 9 ||
      rec.getDataCategory() == DC_INDEX)
    return fitToInt32(v, bySign);
  Value *whole = emitIntResize(v, 64, bySign);
  Value *held = fitToInt32(whole, true);
  Value *lost = new ICmpInst(*currentBlock(), CmpInst::ICMP_NE,
                             emitIntResize(held, 64, true), whole);
  DataDescription *item = receiver->getDataDescription();
  emitIndexEndIf(lost, whole, item ? item->getDataName() : nullptr, number);
  return held;
}

} // namespace

Value *CGStmtSet::evaluateToInt32(Expression *e, bool byOwnSign) {
  CGExpr expr;
  Value *v = evaluateInteger(e, expr, 32);
  return v ? fitToInt32(v, !byOwnSign || expr.isSigned()) : nullptr;
}

void CGStmtSet::emitImpliedMove(Expression *sender,
                                IdentifierExpression *receiver) {
  ErrorHandler handler;
  SemanticChecker checker(handler);
  MoveRule rule = checker.getMoveRule(sender, receiver);
  auto *move = new MoveStatement(new Node(), sender,
                                 new IdentList(1, receiver), false);
  move->setMoveRuleList(new MoveRuleList(1, rule));
  CGStmtMove().emitStmtMove(move);
}

void CGStmtSet::emitStmtSet(SetStatement *stmt) {
  QM_ASSERT(stmt, "NULL Reference");
  for (SetItemListIt it = stmt->getItemListBegin(), e = stmt->getItemListEnd();
       it != e && !hasCodegenError(); ++it)
    emitSetItem(*it);
}

void CGStmtSet::emitSetItem(SetItem *item) {
  SetToValue *value = item->getToValue();
  if (item->getCondListSize()) {
    for (CondListIt it = item->getCondListBegin(), e = item->getCondListEnd();
         it != e; ++it) {
      auto *cn = dyn_cast<ConditionNameCondition>(*it);
      if (!cn) {
        codegenInternalError("internal: SET TO TRUE of a condition that is "
                             "not a condition-name");
        return;
      }
      emitSetItemToType(value, cn->getConditionName());
    }
  } else if (item->getMnemonicNameListSize()) {
    for (WordListIt it = item->getMnemonicNameListBegin(),
                    e = item->getMnemonicNameListEnd();
         it != e; ++it)
      emitSetItemToMnemonic(value, *it);
  }
  if (!item->getSetListSize())
    return;
  for (IdentListIt it = item->getSetListBegin(), e = item->getSetListEnd();
       it != e; ++it) {
    switch (item->getType()) {
    case SIT_TO:
      emitSetItemToType(value, *it);
      break;
    case SIT_UP_BY:
      emitSetItemUpDown(value, *it, false);
      break;
    case SIT_DOWN_BY:
      emitSetItemUpDown(value, *it, true);
      break;
    default:
      codegenInternalError("internal: SET item of an unknown form");
      return;
    }
  }
}

void CGStmtSet::emitSetItemToMnemonic(SetToValue *value, Word *mnemonicName) {
  Value *sw = getTop()->lookupSymbol(mnemonicName->getWordData(), true);
  if (!sw) {
    codegenInternalError("internal: switch " + mnemonicName->getWordData() +
                         " is not declared");
    return;
  }
  emitStore(ConstantInt::get(Type::getInt1Ty(getCtx()),
                             value->getType() == STT_ON ? 1 : 0),
            sw, 1);
}

void CGStmtSet::emitSetItemToType(SetToValue *value,
                                  IdentifierExpression *receiver) {
  DataDescription *item = receiver->getDataDescription();
  switch (value->getType()) {
  case STT_VALUE:
    break;
  case STT_TRUE: {
    // The condition-name's first value goes to its conditional variable.
    DataDescription *parent = item ? item->getCondNameParent() : nullptr;
    ClauseValue *values = item ? item->getValue() : nullptr;
    if (!parent || !values || !values->getPhraseValSize()) {
      codegenInternalError("internal: SET TO TRUE of an item that is not a "
                           "condition-name with a value");
      return;
    }
    DataIdentifierExpression *var = parent->createExpression(nullptr);
    if (auto *di = dyn_cast<DataIdentifierExpression>(receiver))
      if (di->getSubscriptMod())
        var->setSubscriptMod(di->getSubscriptMod());
    emitImpliedMove((*values->getPhraseValBegin())->getLiteral1(), var);
    return;
  }
  case STT_NULL: {
    Value *nullPtr = ConstantPointerNull::get(cast<PointerType>(i8PtrTy()));
    if (isAddressOf(receiver)) {
      if (DataDescription *xd = addressOfItem(receiver))
        emitStore(nullPtr,
                  emitBitCast(xd->getItemValue(),
                              PointerType::getUnqual(i8PtrTy())),
                  1);
      return;
    }
    if (item)
      storeInto(nullPtr, receiver, item);
    return;
  }
  case STT_ENTRY: {
    // The program's entry, found as a CALL of its name finds it.
    Expression *name = value->getToExpr();
    if (!name || !item) {
      codegenInternalError("internal: SET TO ENTRY without a program name "
                           "or a receiving pointer");
      return;
    }
    if (Value *entry = CGStmtCall::entryOf(name))
      storeInto(entry, receiver, item);
    return;
  }
  default:
    // ON and OFF are stored through the mnemonic list.
    return;
  }

  Expression *sender = value->getToExpr();
  DataCategory senderCat = sender->getDataCategory();
  DataCategory receiverCat = isAddressOf(receiver)
                                 ? DC_POINTER
                                 : (item ? item->getDataCategory() : DC_NONE);
  switch (receiverCat) {
  case DC_NUMERIC:
    if (senderCat != DC_NUMERIC && senderCat != DC_INDEX) {
      codegenInternalError("internal: SET of a numeric item to a value that "
                           "is neither an integer nor an index");
      return;
    }
    emitImpliedMove(sender, receiver);
    return;
  case DC_INDEX: {
    if (senderCat != DC_NUMERIC && senderCat != DC_INDEX)
      return;
    CGExpr expr;
    DecimalWhole number;
    if (Value *v = evaluateInteger(sender, expr, 64, &number.Whole))
      storeInto(occurrenceNumber(v, expr, true, receiver, number), receiver,
                item);
    return;
  }
  case DC_POINTER: {
    if (!isAddressOf(sender) && senderCat != DC_POINTER)
      return;
    CGExpr expr;
    Value *v = expr.evaluateExpr(sender);
    if (v && expr.getEvaluateType() == 2)
      v = expr.loadExpr(v, sender);
    if (!v)
      return;
    if (isAddressOf(receiver)) {
      if (DataDescription *xd = addressOfItem(receiver))
        emitStore(v,
                  emitBitCast(xd->getItemValue(),
                              PointerType::getUnqual(v->getType())),
                  xd->getAlignBytes());
      return;
    }
    storeInto(v, receiver, item);
    return;
  }
  default:
    return;
  }
}

void CGStmtSet::emitSetItemUpDown(SetToValue *by, IdentifierExpression *receiver,
                                  bool down) {
  DataDescription *item = receiver->getDataDescription();
  if (!item || item->getDataCategory() != DC_INDEX) {
    codegenInternalError("internal: SET UP BY or DOWN BY of an item that is "
                         "not an index");
    return;
  }
  CGExpr expr;
  DecimalWhole number;
  Value *step = evaluateInteger(by->getToExpr(), expr, 64, &number.Whole);
  if (!step)
    return;
  Value *addr = CGExpr().getAddressOfExpr(receiver);
  if (!addr)
    return;
  Type *i32 = Type::getInt32Ty(getCtx());
  Value *slot = emitBitCast(addr, PointerType::getUnqual(i32));
  Value *cur = emitLoad(i32, slot, item->getAlignBytes());
  // A step of at most 9 digits moves the index in 32 bits; a longer one is
  // added by its whole value, and a sum the index cannot hold ends the run.
  Value *next = nullptr;
  if (step->getType()->getIntegerBitWidth() <= 32 || expr.getDigitNum() <= 9 ||
      expr.getDataCategory() == DC_INDEX) {
    step = fitToInt32(step, expr.isSigned());
    next = BinaryOperator::Create(down ? Instruction::Sub : Instruction::Add,
                                  cur, step, "", currentBlock());
  } else {
    Value *sum = BinaryOperator::Create(
        down ? Instruction::Sub : Instruction::Add, emitIntResize(cur, 64, true),
        emitIntResize(step, 64, expr.isSigned()), "", currentBlock());
    // The sum of the index and a decimal step is named by its digits.
    number.Base = emitIntResize(cur, 64, true);
    number.Down = down;
    next = occurrenceNumber(sum, expr, false, receiver, number);
  }
  emitStore(next, slot, item->getAlignBytes());
}

} // namespace qmcob
