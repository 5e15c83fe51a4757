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

} // namespace

Value *CGStmtSet::evaluateToInt32(Expression *e, bool byOwnSign) {
  CGExpr expr;
  Value *v = expr.evaluateExpr(e);
  if (!v)
    return nullptr;
  if (expr.getEvaluateType() == 2)
    v = expr.loadExpr(v, e);
  if (v && expr.getStorageType() == EVS_BIGNUM) {
    CGExpr conv;
    v = conv.conversionExprDecNumberToBinary(v, expr, 32);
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
  return fitToInt32(v, !byOwnSign || expr.isSigned());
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
    if (Value *v = evaluateToInt32(sender, true))
      storeInto(v, receiver, item);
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
  Value *step = evaluateToInt32(by->getToExpr(), true);
  if (!step)
    return;
  Value *addr = CGExpr().getAddressOfExpr(receiver);
  if (!addr)
    return;
  Type *i32 = Type::getInt32Ty(getCtx());
  Value *slot = emitBitCast(addr, PointerType::getUnqual(i32));
  Value *cur = emitLoad(i32, slot, item->getAlignBytes());
  Value *next =
      down ? BinaryOperator::Create(Instruction::Sub, cur, step, "",
                                    currentBlock())
           : BinaryOperator::Create(Instruction::Add, step, cur, "",
                                    currentBlock());
  emitStore(next, slot, item->getAlignBytes());
}

} // namespace qmcob
