// UNSTRING: one call of qmcob_unstring_stmt with the sending item, the
// POINTER and TALLYING items, the delimiters and per receiver its
// DELIMITER IN and COUNT IN items; the counts come back in the descriptors.
#include "Codegen/CGStmtUnstring.h"

#include "AST/DescriptionData.h"
#include "AST/IntrinsicRules.h"
#include "AST/StatementIO.h"
#include "CGControlFlow.h"
#include "CGStringArgs.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/CGEmit.h"
#include "Codegen/CGExpr.h"
#include "Codegen/CGStmtMove.h"
#include "Codegen/PredefVarPool.h"
#include "Codegen/PredefinedVariables.h"

#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/GlobalVariable.h"

using namespace llvm;

namespace qmcob {

namespace {

// A receiver that the entry cannot fill by copying characters: justified,
// numeric or edited. Its field goes to a work buffer and is then moved in
// by the rules of MOVE.
bool movedReceiver(IdentifierExpression *target) {
  auto *ident = dyn_cast_or_null<DataIdentifierExpression>(target);
  DataDescription *item = ident ? ident->getDataDescription() : nullptr;
  if (!item || ident->getReferenceMod())
    return false;
  if (item->getJustified() && item->getJustified()->getIsRight())
    return true;
  switch (item->getDataCategory()) {
  case DC_NUMERIC:
  case DC_NUMERIC_EDITED:
  case DC_ALPHANUMERIC_EDITED:
    return true;
  default:
    return false;
  }
}

// The work buffer of the `slot`th moved receiver: as long as the sending
// item, so that any field fits; past 64 KB a static buffer, as a field of a
// 100 MB item on the stack overflowed it. The entry hands back the field's
// length in its digit count, which stays -1 when the receiver gets no field.
QmcobOperand *addWorkReceiver(StringArgList &args, unsigned length,
                              unsigned slot, DataCategory held,
                              Value *&buffer) {
  Type *ty = ArrayType::get(Type::getInt8Ty(getCtx()), length ? length : 1);
  Value *room = nullptr;
  if (length <= StackBufferLimit)
    room = emitEntryAlloca(ty, 1, "unstring_field");
  else
    room = workBuffer(length, slot, "unstring_field");
  buffer = emitBitCast(room, i8PtrTy());
  auto *op = dyn_cast<QmcobOperand>(
      PredefVarPool::getPredefPoolInstance()->getVar(PredefinedVar::VT_OPERAND));
  QM_ASSERT(op, "argOp");
  op->initialize();
  op->setDataCategory(held);
  op->setStorageType(EVS_STRING);
  op->setStrlen(static_cast<int>(length));
  op->setPtr(buffer);
  op->setDigitNum(-1);
  args.addValue(op->getValue(), op);
  return op;
}

// MOVE of the field held in `buffer` (its length handed back in `op`) into
// `target`, when the entry stored one.
void moveField(QmcobOperand *op, Value *buffer, DataCategory held,
               IdentifierExpression *target) {
  Value *len = op->getDigitNum();
  ifHandedBack(len, "qmdummy_unstring_move", [&] {
    CGExpr field;
    field.setDataCategory(held);
    field.setStorageType(EVS_STRING);
    field.setStrlen(len);
    CGStmtMove().assignElem(buffer, field, target, MR_NONE);
  });
}

// The characters a receiver takes from the sending item when the statement
// has no delimiters: its size, less a separate sign.
unsigned examinedSize(IdentifierExpression *target) {
  auto *ident = dyn_cast_or_null<DataIdentifierExpression>(target);
  DataDescription *item = ident ? ident->getDataDescription() : nullptr;
  if (!item)
    return 0;
  unsigned size = static_cast<unsigned>(item->getAllocSize());
  ClauseSign *sign = item->getSign();
  if (item->getDataCategory() == DC_NUMERIC && sign && sign->isSeperate() &&
      size > 1)
    --size;
  return size;
}

// The category of the characters of the sending item's fields: national
// or DBCS for such an item (or a reference to one), else alphanumeric.
DataCategory fieldCategory(Expression *source) {
  DataCategory c = source ? twoByteCategoryOf(source) : DC_NONE;
  return c == DC_NONE ? DC_ALPHANUMERIC : c;
}

// Length of the sending item's storage (its longest form).
unsigned sendingLength(Expression *source) {
  auto *ident = dyn_cast_or_null<DataIdentifierExpression>(source);
  DataDescription *item = ident ? ident->getDataDescription() : nullptr;
  return item ? static_cast<unsigned>(item->getAllocSize()) : 0;
}

} // namespace

void CGStmtUnstring::emitStmtUnstring(UnstringStatement *stmt) {
  QM_ASSERT(stmt, "NULL Reference");
  QM_ASSERT(stmt->getSourceIdentifier(), "source expression cannot be null!!");
  int d = static_cast<int>(stmt->getDelimiterListSize());
  int k = static_cast<int>(stmt->getIntoListSize());
  int values = 2 * d + 3 * k;

  StringArgList args(values + 6);
  args.addOperand(stmt->getSourceIdentifier());
  IdentifierExpression *pointer = stmt->getWithPointerId();
  IdentifierExpression *tallying = stmt->getTallyingId();
  // The entry reads the POINTER value as a binary integer.
  QmcobOperand *pointerOp = args.addOperand(pointer, true, true);
  QmcobOperand *tallyingOp = args.addOperand(tallying);
  args.addInt(values + 2);
  args.addInt(d);
  if (d)
    for (UnstrDelListIt it = stmt->getDelimiterListBegin(),
                        e = stmt->getDelimiterListEnd();
         it != e; ++it) {
      args.addInt((*it)->isAll() ? 1 : 0);
      args.addOperand((*it)->getDelimiter());
    }
  args.addInt(k);
  std::vector<std::pair<QmcobOperand *, IdentifierExpression *>> counts;
  struct Moved {
    QmcobOperand *Op;
    Value *Buffer;
    IdentifierExpression *Target;
  };
  std::vector<Moved> moved;
  unsigned fieldRoom = sendingLength(stmt->getSourceIdentifier());
  DataCategory held = fieldCategory(stmt->getSourceIdentifier());
  if (k)
    for (UnstrIntoListIt it = stmt->getIntoListBegin(),
                         e = stmt->getIntoListEnd();
         it != e; ++it) {
      IdentifierExpression *target = (*it)->getTargetIdentifier();
      // Each receiving item's subscripts are checked as a MOVE's.
      if (target)
        CGStmtMove().assignElemCheckIndex(nullptr, target, MR_NONE);
      if (fieldRoom && movedReceiver(target)) {
        // Without delimiters the work buffer stands for the receiver's own
        // size: the entry takes as many characters as it holds.
        unsigned room = d ? fieldRoom : examinedSize(target);
        Value *buffer = nullptr;
        QmcobOperand *op = addWorkReceiver(
            args, room ? room : fieldRoom,
            static_cast<unsigned>(moved.size()), held, buffer);
        moved.push_back({op, buffer, target});
      } else {
        args.addOperand(target);
      }
      args.addOperand((*it)->getDelimiter());
      IdentifierExpression *count = (*it)->getCountIdentifier();
      QmcobOperand *countOp = args.addOperand(count, true);
      if (count)
        counts.emplace_back(countOp, count);
    }
  if (hasCodegenError())
    return;
  Value *overflow = QmcobUnstringStmt().callFunc(args.getArgs());
  if (tallying)
    storeCount(tallyingOp->getDigitNum(), tallying, true);
  if (pointer) {
    Value *next = pointerOp->getDigitNum();
    ifHandedBack(next, "qmdummy_unstring_pointer",
                 [&] { storeCount(next, pointer, false); });
  }
  for (auto &c : counts) {
    Value *count = c.first->getDigitNum();
    ifHandedBack(count, "qmdummy_unstring_count",
                 [&] { storeCount(count, c.second, false); });
  }
  for (const Moved &m : moved)
    moveField(m.Op, m.Buffer, held, m.Target);
  emitOverflowBranch(overflow, stmt->getOverflowHandlerSize());
}

} // namespace qmcob
