// Generation of MOVE and of the elementary moves of the other statements:
// the statement level, the preparation of the sending operand, the rule
// dispatch, the run-time checks of receiving items and the receiver routines
// for character and numeric receivers.
#include "Codegen/CGStmtMove.h"

#include "CGControlFlow.h"
#include "CGDeclUtil.h"
#include "CGExprUtil.h"

#include "AST/CompileOption.h"
#include "AST/DescriptionData.h"
#include "AST/Expression.h"
#include "AST/StatementData.h"
#include "Analyzer/QmcobErrorHandler.h"
#include "Analyzer/SemanticChecker.h"
#include "Analyzer/TopLevel.h"
#include "Codegen/BuiltinFunc.h"
#include "CGDecimalInline.h"
#include "Codegen/CGDecl.h"
#include "Codegen/CGEmit.h"
#include "Codegen/CGExpr.h"
#include "Codegen/CGStmtStop.h"
#include "Codegen/LiteralPool.h"
#include "Codegen/PredefVarPool.h"
#include "Codegen/PredefinedVariables.h"
#include "QmAssert.h"

#include "llvm/IR/BasicBlock.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/IRBuilder.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/NoFolder.h"

#include <algorithm>
#include <vector>

using namespace llvm;

namespace qmcob {

namespace {

typedef IRBuilder<NoFolder> Builder;

CompileOption *options() { return CompileOption::getCompileOptionInstance(); }

// The item a receiver stores into: its data item, or the first item that it
// renames.
DataDescription *storeItemOf(DataDescription *item) {
  if (!item)
    return nullptr;
  if (ClauseRenames *r = item->getRenames())
    if (IdentifierExpression *from = r->getFromData())
      if (DataDescription *d = from->getDataDescription())
        return d;
  return item;
}

DataDescription *storeItemOf(IdentifierExpression *receiver) {
  return storeItemOf(receiver->getDataDescription());
}

// A cleared operand descriptor from the pool.
QmcobOperand *takeOperand() {
  auto *op = static_cast<QmcobOperand *>(
      PredefVarPool::getPredefPoolInstance()->getVar(PredefinedVar::VT_OPERAND));
  op->initialize();
  return op;
}

Value *asI8Ptr(Value *v) {
  if (v->getType() == i8PtrTy())
    return v;
  return emitBitCast(v, i8PtrTy());
}

// The receiving item's PICTURE with repeat counts written out, NUL ended.
Value *pictureText(DataDescription *item) {
  ClausePicture *pic = item->getPicture();
  std::string text = pic ? pic->getExtendedPicture() : std::string();
  text.push_back('\0');
  return asI8Ptr(LiteralPool::getLiteralPool()->lookup(text));
}

// Editing writes "$" for the currency symbol; an item whose PICTURE uses
// the program's own one-character currency symbol holds that character.
void putCurrencySymbol(DataDescription *item, Value *address) {
  ClausePicture *pic = item->getPicture();
  auto *lit = pic && pic->isDiffCurrencySymbol()
                  ? dyn_cast_or_null<NonNumericLiteralExpression>(
                        pic->getCurrencySymbolLiteral())
                  : nullptr;
  if (!lit || lit->getData().size() != 1 || !address)
    return;
  Module &m = *getTop()->getModule();
  IRBuilder<> b(currentBlock());
  Type *i8p = Type::getInt8PtrTy(getCtx());
  Type *i64 = Type::getInt64Ty(getCtx());
  FunctionCallee memchrFn =
      m.getOrInsertFunction("memchr", i8p, i8p, Type::getInt32Ty(getCtx()), i64);
  Value *at = b.CreateCall(
      memchrFn, {b.CreateBitCast(address, i8p), b.getInt32('$'),
                 ConstantInt::get(i64, static_cast<uint64_t>(pic->getSize()))},
      "currency.at");
  BasicBlock *put = createBlockAfter("currency.put", b.GetInsertBlock());
  BasicBlock *done = createBlockAfter("currency.done", put);
  b.CreateCondBr(b.CreateIsNotNull(at), put, done);
  b.SetInsertPoint(put);
  b.CreateStore(b.getInt8(static_cast<uint8_t>(lit->getData()[0])), at);
  b.CreateBr(done);
  getTop()->setCurrentBlock(done);
}

bool isJustifiedRight(DataDescription *item) {
  ClauseJustified *j = item->getJustified();
  return j && j->getIsRight();
}

bool hasDualValue(DataDescription *item) {
  return options()->isOptionDual() && item->getItemDualValue();
}

// The end of a failed run-time check: with --index-check the run ends with
// 255, otherwise the statement goes on in `cont`.
void endCheckBlock(BasicBlock *cont) {
  if (options()->isOptionIndex())
    return CGStmtStop().emitStopRun(true);
  BranchInst::Create(cont, currentBlock());
}

// Evaluates `expr` into `record`, loading it when the evaluation left the
// item's address.
Value *evaluateAndLoad(CGExpr &record, Expression *expr) {
  Value *v = record.evaluateExpr(expr);
  if (v && record.getEvaluateType() == EVT_ADDRESS)
    v = record.loadExpr(v, expr);
  return v;
}

bool isReportCounter(IdentifierExpression *receiver) {
  auto *reg = dyn_cast<SpecialRegisterIdentifierExpression>(receiver);
  if (!reg)
    return false;
  SpecialRegisterType t = reg->getType();
  return t == SR_RW_LINE_COUNTER || t == SR_RW_PAGE_COUNTER;
}

// The receiver's address for a numeric store: its dual value when it has
// one and `useDual`, else its storage.
Value *receiverAddress(IdentifierExpression *receiver, DataDescription *item,
                       bool useDual) {
  if (useDual && hasDualValue(item))
    return item->getItemDualValue();
  CGExpr record;
  return record.getAddressOfExpr(receiver);
}

// A receiver as a run of characters: its address, with `length` its length
// (an i32). A receiver with a table of variable length, not
// reference-modified, counts each table whose DEPENDING ON item it holds at
// its largest: the move sets that item, so the value it held before neither
// counts nor is checked. Any other receiver as its evaluation gives it.
Value *receivingArea(IdentifierExpression *receiver, CGExpr &target,
                     Value *&length) {
  length = nullptr;
  DataDescription *item = receiver->getDataDescription();
  if (item && containsOdo(item) && !receiver->getReferenceMod()) {
    Value *at = target.getAddressOfExpr(receiver);
    if (at)
      length = target.getCurrentSize(item, true);
    return at;
  }
  Value *at = target.evaluateExpr(receiver);
  length = target.getStrlen();
  return at;
}

// A receiving descriptor filled from the item and its address.
QmcobOperand *receivingOperand(DataDescription *item, Value *address,
                               bool byPointer) {
  QmcobOperand *op = takeOperand();
  op->setOperand(item, address, byPointer);
  return op;
}

QmcobOperand *sendingOperand(CGExpr &record, Value *value, bool byPointer) {
  QmcobOperand *op = takeOperand();
  op->setOperand(record, value, byPointer);
  return op;
}

// The operands of a move through the runtime: the item stored into, the
// sending descriptor and the receiving descriptor over the receiver's
// address (its dual value when `useDual` and it has one).
struct RuntimeMove {
  DataDescription *Item = nullptr;
  Value *Sending = nullptr;
  Value *Receiving = nullptr;
  Value *Address = nullptr;
};

bool prepareRuntimeMove(Value *value, CGExpr &record,
                        IdentifierExpression *receiver, bool useDual,
                        bool sendByPointer, bool receiveByPointer,
                        RuntimeMove &out) {
  out.Item = storeItemOf(receiver);
  Value *address = receiverAddress(receiver, out.Item, useDual);
  if (hasCodegenError() || !address)
    return false;
  // The moves' runtime entries only read the descriptors: constant ones
  // are passed as the module's constants.
  QmcobOperand *sending = sendingOperand(record, value, sendByPointer);
  QmcobOperand *receiving = receivingOperand(out.Item, address, receiveByPointer);
  out.Sending = sending->getReadOnlyValue();
  out.Receiving = receiving->getReadOnlyValue();
  out.Address = address;
  return true;
}

// The category of the characters a receiver holds: a reference to a
// national or DBCS item holds that item's characters, whatever category the
// reference has as an operand.
DataCategory characterCategoryOf(IdentifierExpression *receiver) {
  auto *d = dyn_cast<DataIdentifierExpression>(receiver);
  DataDescription *item = d ? d->getDataDescription() : nullptr;
  if (item && d->getReferenceMod()) {
    DataCategory own = item->getDataCategory();
    if (own == DC_NATIONAL || own == DC_DBCS)
      return own;
  }
  return receiver->getDataCategory();
}

// Converts the sending value to the receiver's form unless it is already a
// string or still an address; the caller's record then describes the result.
// A national text is one of national or DBCS category.
Value *convertForCharacters(Value *value, CGExpr &record,
                            IdentifierExpression *receiver, bool national) {
  DataCategory held = record.getDataCategory();
  bool asIs = record.getEvaluateType() == EVT_ADDRESS ||
              (record.getStorageType() == EVS_STRING &&
               (!national || record.isNational() || held == DC_NATIONAL ||
                held == DC_DBCS));
  if (asIs)
    return value;
  CGExpr conv;
  // A reference to a national item takes national characters, as the item.
  Value *v = national && characterCategoryOf(receiver) == DC_NATIONAL
                 ? conv.conversionExprToNational(value, record)
                 : conv.conversionExpr(value, record, receiver);
  record = conv;
  return v;
}

bool isCorrespondingCandidate(DataDescription *d) {
  if (d->getOccurs() || d->getRenames() || d->getRedefines())
    return false;
  UsageType u = d->getUsageType();
  if (u == USAGE_INDEX || u == USAGE_POINTER || u == USAGE_PROC_POINTER ||
      u == USAGE_FUNC_POINTER)
    return false;
  // FILLER never corresponds.
  Word *name = d->getDataName();
  return name && name->getWordData() != "FILLER";
}

bool sameName(DataDescription *a, DataDescription *b) {
  Word *x = a->getDataName(), *y = b->getDataName();
  return x && y && x->getWordData() == y->getWordData();
}

} // namespace

// ---------------------------------------------------------------------------
// Statement level
// ---------------------------------------------------------------------------

void CGStmtMove::emitStmtMove(MoveStatement *stmt) {
  QM_ASSERT(stmt, "NULL Reference");
  if (stmt->isCorresponding())
    return moveByCorresponding(stmt);
  // A subscripted sender is located once, before any receiver can change
  // one of its subscripts.
  auto *sender = dyn_cast<DataIdentifierExpression>(stmt->getSource());
  if (sender && stmt->getTargetListSize() > 1 && sender->getSubscriptMod() &&
      sender->getSubscriptMod()->getSubscriptSize() > 0) {
    Value *address = CGExpr().getAddressOfExpr(sender);
    if (!address)
      return;
    pinIdentifierAddress(sender, address);
  }
  MoveRuleListIt rule = stmt->getMoveRuleListBegin();
  for (IdentListIt it = stmt->getTargetListBegin(),
                   end = stmt->getTargetListEnd();
       it != end; ++it, ++rule) {
    emitElemMove(stmt->getSource(), *it, *rule);
    if (hasCodegenError())
      break;
  }
  pinIdentifierAddress(nullptr, nullptr);
}

void CGStmtMove::moveByCorresponding(MoveStatement *stmt) {
  auto *src = dyn_cast<DataIdentifierExpression>(stmt->getSource());
  if (!src || !src->getDataDescription() ||
      stmt->getTargetListBegin() == stmt->getTargetListEnd()) {
    codegenInternalError("MOVE CORRESPONDING needs two data identifiers");
    return;
  }
  // Each receiver takes the pairs it has with the sender, in turn.
  for (auto it = stmt->getTargetListBegin(), end = stmt->getTargetListEnd();
       it != end; ++it) {
    auto *dst = dyn_cast<DataIdentifierExpression>(*it);
    if (!dst || !dst->getDataDescription()) {
      codegenInternalError("MOVE CORRESPONDING needs two data identifiers");
      return;
    }
    CorrespondingList pairs;
    getCorrespondingList(src->getDataDescription(), dst->getDataDescription(),
                         pairs);
    for (CorrespondingPair *pair : pairs) {
      auto *from = new DataIdentifierExpression(
          src, nullptr, src->getSubscriptMod(), nullptr);
      from->setDataDescription(pair->first);
      auto *to = new DataIdentifierExpression(dst, nullptr,
                                              dst->getSubscriptMod(), nullptr);
      to->setDataDescription(pair->second);
      MoveRule rule;
      {
        ErrorHandler discarded;
        SemanticChecker checker(discarded);
        rule = checker.getMoveRule(from, to);
      }
      emitElemMove(from, to, rule);
      if (hasCodegenError())
        return;
    }
  }
}

void CGStmtMove::getCorrespondingList(DataDescription *sending,
                                      DataDescription *receiving,
                                      CorrespondingList &out) {
  if (!receiving->getChildrenSize() || !sending->getChildrenSize())
    return;
  for (DataDescListIt r = receiving->getChildrenBegin(),
                      re = receiving->getChildrenEnd();
       r != re; ++r) {
    if (!isCorrespondingCandidate(*r))
      continue;
    DataDescription *match = nullptr;
    for (DataDescListIt s = sending->getChildrenBegin(),
                        se = sending->getChildrenEnd();
         s != se && !match; ++s)
      if (sameName(*s, *r) && isCorrespondingCandidate(*s))
        match = *s;
    if (!match)
      continue;
    if (match->getChildrenSize() && (*r)->getChildrenSize())
      getCorrespondingList(match, *r, out);
    else
      out.push_back(new CorrespondingPair(match, *r));
  }
}

// ---------------------------------------------------------------------------
// Elementary moves
// ---------------------------------------------------------------------------

// Writes `unit` repeated over `length` bytes at `at`, the length known at
// run time: the unit once, then the written part doubled until it is full.
static void fillRepeated(Value *at, const std::string &unit, Value *length) {
  IRBuilder<> b(currentBlock());
  Type *i32 = b.getInt32Ty();
  Value *total = b.CreateZExtOrTrunc(length, i32);
  Value *unitLength = b.getInt32(static_cast<uint32_t>(unit.size()));
  Value *first = b.CreateSelect(b.CreateICmpULT(total, unitLength), total,
                                unitLength);
  llvmMemcpyi32().callFunc({at, LiteralPool::getLiteralPool()->lookup(unit),
                            first, b.getInt32(1), b.getFalse()});
  AllocaInst *filled = emitEntryAlloca(i32, 4, "fill.done");
  emitStore(first, filled, 4);
  BasicBlock *cond = createBlockAfter("fill.cond", currentBlock());
  BasicBlock *body = createBlockAfter("fill.body", cond);
  BasicBlock *end = createBlockAfter("fill.end", body);
  BranchInst::Create(cond, currentBlock());
  setCurrent(cond);
  IRBuilder<> c(cond);
  Value *done = c.CreateLoad(i32, filled);
  c.CreateCondBr(c.CreateICmpULT(done, total), body, end);
  setCurrent(body);
  IRBuilder<> d(body);
  Value *rest = d.CreateSub(total, done);
  Value *k = d.CreateSelect(d.CreateICmpULT(rest, done), rest, done);
  llvmMemcpyi32().callFunc({d.CreateInBoundsGEP(d.getInt8Ty(), at, done), at,
                            k, d.getInt32(1), d.getFalse()});
  IRBuilder<> n(currentBlock());
  n.CreateStore(n.CreateAdd(done, k), filled);
  n.CreateBr(cond);
  setCurrent(end);
}

// A figurative constant, or an ALL literal, moved to a reference-modified
// part of a large item or to a large item with a table of variable length:
// the run-time length of the area filled with its character or its
// repeated literal.
static bool fillPartInPlace(FigurativeLiteralExpression *fig,
                            IdentifierExpression *receiver) {
  FigurativeType code = fig->getFigurativeType();
  if (code == FT_NONE || code > FT_ALL)
    return false;
  std::string unit;
  if (code == FT_ALL) {
    auto *lit = dyn_cast_or_null<NonNumericLiteralExpression>(fig->getLiteral());
    if (!lit || lit->getLiteralType() == NNLT_NATIONAL ||
        lit->getLiteralType() == NNLT_NATIONAL_HEX)
      return false;
    unit = literalBytes(lit);
    if (unit.empty())
      return false;
  } else {
    unit = CGDecl().getStringForDisplayFiguLiteral(fig, 1);
  }
  CGExpr target;
  Value *length;
  Value *addr = receivingArea(receiver, target, length);
  if (hasCodegenError())
    return true;
  if (!addr || !length || !addr->getType()->isPointerTy()) {
    codegenInternalError("MOVE: a receiver filled in place without its "
                         "address or length");
    return true;
  }
  Value *at = emitBitCast(addr, i8PtrTy());
  if (unit.size() > 1) {
    fillRepeated(at, unit, length);
    return true;
  }
  IRBuilder<> b(currentBlock());
  llvmMemseti32().callFunc(
      {at, b.getInt8(static_cast<uint8_t>(unit[0])),
       b.CreateZExtOrTrunc(length, b.getInt32Ty()), b.getInt32(1),
       b.getFalse()});
  return true;
}

// A figurative constant moved to a whole alphanumeric receiver of more than
// 64 KiB, or to a part of one, is filled in place: a text of the receiver's
// length is never built. A group with a table of variable length is filled
// to its current length (a text of its largest, 1.8 GB, ran the compiler out
// of memory).
static bool fillFigurativeInPlace(Expression *source,
                                  IdentifierExpression *receiver) {
  auto *fig = dyn_cast<FigurativeLiteralExpression>(source);
  DataDescription *item = receiver->getDataDescription();
  if (!fig || !item || fig->getIsNational() || item->getAllocSize() <= 65536)
    return false;
  DataCategory cat = item->getDataCategory();
  bool text = usageOf(*item) == USAGE_DISPLAY &&
              (cat == DC_ALPHANUMERIC || cat == DC_ALPHABETIC);
  if (receiver->getReferenceMod() || containsOdo(item))
    return (item->getChildrenSize() || text) && fillPartInPlace(fig, receiver);
  FigurativeType code = fig->getFigurativeType();
  if (code == FT_NONE || code > FT_ALL)
    return false;
  if (code == FT_ALL) {
    auto *lit = dyn_cast_or_null<NonNumericLiteralExpression>(fig->getLiteral());
    if (!lit || lit->getLiteralType() == NNLT_NATIONAL ||
        lit->getLiteralType() == NNLT_NATIONAL_HEX)
      return false;
  }
  if (!item->getChildrenSize() && !text)
    return false;
  Value *addr = CGExpr().getAddressOfExpr(receiver);
  if (!addr || hasCodegenError())
    return true;
  CGDecl().fillFigurative(emitBitCast(addr, i8PtrTy()), fig,
                          item->getAllocSize(),
                          ConstantInt::getTrue(getCtx()));
  return true;
}

namespace {

// A figurative constant moved to a national or DBCS item, or to a
// reference to one, is evaluated as its national form, the character VALUE
// and comparisons use (HIGH-VALUE and LOW-VALUE FFFF and 0000 whatever the
// collating sequence), for this receiver only: the source is shared by
// every receiver of the MOVE.
class NationalFigurative {
public:
  NationalFigurative(Expression *source, IdentifierExpression *receiver)
      : Fig(dyn_cast<FigurativeLiteralExpression>(source)) {
    DataCategory cat = characterCategoryOf(receiver);
    if (!Fig || Fig->getIsNational() ||
        (cat != DC_NATIONAL && cat != DC_DBCS) ||
        Fig->getFigurativeType() < FT_ZERO ||
        Fig->getFigurativeType() > FT_QUOTE) {
      Fig = nullptr;
      return;
    }
    Fig->setIsNational(true);
  }
  ~NationalFigurative() {
    if (Fig)
      Fig->setIsNational(false);
  }
  NationalFigurative(const NationalFigurative &) = delete;
  NationalFigurative &operator=(const NationalFigurative &) = delete;

private:
  FigurativeLiteralExpression *Fig;
};

// A reference to a whole item: no subscript or reference modification.
bool wholeItem(const DataIdentifierExpression *d) {
  return d && !d->getReferenceMod() &&
         (!d->getSubscriptMod() || !d->getSubscriptMod()->getSubscriptSize());
}

// A numeric move between zoned items of one layout copies the bytes of
// plain data (see emitZonedSameLayoutCopy) and branches past the move of
// the value, which the current block then makes for other data. Returns
// the block where both meet, or null when the move is not one of these.
BasicBlock *copySameLayout(DataIdentifierExpression *source,
                           DataDescription *sourceItem,
                           IdentifierExpression *receiver, MoveRule rule) {
  if (rule != MR_NUMERIC || !wholeItem(source) ||
      source->getDataDescription() != sourceItem ||
      !wholeItem(dyn_cast<DataIdentifierExpression>(receiver)) ||
      !isZonedSameLayoutMove(sourceItem, receiver))
    return nullptr;
  Value *from = CGExpr().getAddressOfExpr(source);
  if (hasCodegenError() || !from)
    return nullptr;
  Value *done = emitZonedSameLayoutCopy(sourceItem, from, receiver);
  if (hasCodegenError() || !done)
    return nullptr;
  BasicBlock *cur = currentBlock();
  BasicBlock *value = createBlockAfter("qmdummy_move_value", cur);
  BasicBlock *meet = createBlockAfter("qmdummy_move_copied", value);
  BranchInst::Create(meet, value, done, cur);
  setCurrent(value);
  return meet;
}

} // namespace

void CGStmtMove::emitElemMove(Expression *source,
                              IdentifierExpression *receiver, MoveRule rule) {
  QM_ASSERT(source && receiver, "NULL Reference");
  auto *dataRecv = dyn_cast<DataIdentifierExpression>(receiver);
  if (dataRecv && dataRecv->getSubscriptMod() &&
      dataRecv->getSubscriptMod()->getSubscriptSize() > 0)
    assignElemCheckIndex(source, receiver, rule);
  if (fillFigurativeInPlace(source, receiver))
    return;
  NationalFigurative nationalForm(source, receiver);

  CGExpr record;
  DataDescription *recvItem = receiver->getDataDescription();
  if (isa<FigurativeLiteralExpression>(source) && recvItem) {
    if (recvItem->getChildrenSize()) {
      record.setTargetStrlen(static_cast<unsigned>(recvItem->getAllocSize()));
    } else if (receiver->getReferenceMod() &&
               cast<FigurativeLiteralExpression>(source)->getIsNational()) {
      // National characters are built whole over the item; the move takes
      // as many bytes as the reference selects.
      size_t n = recvItem->getAllocSize();
      record.setTargetStrlen(static_cast<unsigned>(n + n % 2));
    } else if (receiver->getReferenceMod()) {
      CGExpr target;
      Value *v = target.evaluateExpr(receiver);
      (void)v;
      record.setTargetStrlenValue(target.getStrlen());
      ClausePicture *pic = recvItem->getPicture();
      record.setTargetStrlen(pic ? static_cast<unsigned>(pic->getSize())
                                 : static_cast<unsigned>(
                                       recvItem->getAllocSize()));
    } else {
      record.setTargetStrlen(static_cast<unsigned>(recvItem->getAllocSize()));
    }
  }

  Value *value = nullptr;
  BasicBlock *copied = nullptr;
  auto *dataSrc = dyn_cast<DataIdentifierExpression>(source);
  DataDescription *srcItem =
      dataSrc ? storeItemOf(dataSrc->getDataDescription()) : nullptr;
  if (rule == MR_PACKED_TO_PACKED || rule == MR_ZONED_TO_ZONED) {
    if (!srcItem || !srcItem->getPicture()) {
      codegenInternalError("MOVE: a packed or zoned move without a sending "
                           "numeric item");
      return;
    }
    value = record.getAddressOfExpr(source);
    ClausePicture *pic = srcItem->getPicture();
    record.setDigitNum(static_cast<unsigned>(pic->getDigitNum()));
    record.setScale(pic->getScale());
    record.setIsSigned(pic->isSigned());
    record.setDataCategory(DC_NUMERIC);
    record.setStorageType(EVS_INT64);
  } else if (dataSrc && srcItem &&
             srcItem->getDataCategory() == DC_NUMERIC &&
             (rule == MR_STRING || rule == MR_STRING_TO_PACKED ||
              rule == MR_GROUP) &&
             !dataSrc->getReferenceMod() &&
             srcItem->getUsageType() == USAGE_DISPLAY &&
             srcItem->getPicture() &&
             (rule == MR_GROUP || (!srcItem->getPicture()->isSigned() &&
                                   srcItem->getPicture()->getScale() >= 0))) {
    // Zoned digits move as the characters they are into a group, sign
    // included; unsigned ones into an elementary item too, but only
    // without scaling positions, whose zeros the value conversion supplies.
    value = record.getAddressOfExpr(source);
    record.setDataCategory(DC_ALPHANUMERIC);
    record.setStorageType(EVS_STRING);
    record.setStrlen(record.getCurrentSize(srcItem, false));
  } else {
    copied = copySameLayout(dataSrc, srcItem, receiver, rule);
    if (hasCodegenError())
      return;
    DataCategory cat = source->getDataCategory();
    // An edited item and a function's number move as their texts.
    if ((cat == DC_NUMERIC_EDITED || isa<FunctionIdentifierExpression>(source)) &&
        (rule == MR_GROUP || rule == MR_STRING))
      record.setIsEvalToString(true);
    value = evaluateAndLoad(record, source);
  }
  if (hasCodegenError() || !value)
    return;
  assignElem(value, record, receiver, rule);
  if (copied && !hasCodegenError()) {
    if (!currentBlock()->getTerminator())
      BranchInst::Create(copied, currentBlock());
    copied->moveAfter(currentBlock());
    setCurrent(copied);
  }
}

Value *CGStmtMove::assignElem(Value *value, CGExpr &record,
                              IdentifierExpression *receiver, MoveRule rule) {
  if (rule == MR_NONE) {
    ErrorHandler discarded;
    SemanticChecker checker(discarded);
    rule = checker.getMoveRule(record.getDataCategory(), receiver);
  }
  switch (rule) {
  case MR_STRING:
  case MR_NATIONAL:
    assignElemStringRule(value, record, receiver);
    return nullptr;
  case MR_NUMERIC:
    return assignElemNumericRule(value, record, receiver);
  case MR_PACKED_TO_PACKED:
    assignPackedToPacked(value, record, receiver);
    return nullptr;
  case MR_TO_ZONED:
    return assignElemToZoned(value, record, receiver);
  case MR_ZONED_TO_ZONED:
    assignZonedToZoned(value, record, receiver);
    return nullptr;
  case MR_STRING_TO_PACKED:
    assignStringToPacked(value, record, receiver);
    return nullptr;
  case MR_GROUP:
    assignElemToAlphaCommon(value, record, receiver);
    return nullptr;
  default:
    // No rule moves this value into the receiver (a combination that the
    // statement's own check let through, as in INITIALIZE REPLACING).
    codegenSourceError(receiver, ERR_3468);
    return nullptr;
  }
}

// ---------------------------------------------------------------------------
// Run-time checks of receiving items
// ---------------------------------------------------------------------------

void CGStmtMove::assignElemCheckIndex(Expression *, IdentifierExpression *receiver,
                                      MoveRule) {
  auto *ident = dyn_cast<DataIdentifierExpression>(receiver);
  if (!ident || !ident->getSubscriptMod())
    return;
  SubscriptModifier *subs = ident->getSubscriptMod();
  std::vector<Expression *> written(subs->getSubscriptBegin(),
                                    subs->getSubscriptEnd());
  std::vector<ClauseOccurs *> levels;
  for (DataDescription *d = ident->getDataDescription(); d; d = d->getParent())
    if (d->getOccurs())
      levels.push_back(d->getOccurs());

  Value *bad = nullptr;
  Value *offending = nullptr;
  // The operand of the decimal number behind the offending value, if any.
  Value *whole = nullptr;
  size_t pairs = std::min(written.size(), levels.size());
  // Last written first, paired with the innermost OCCURS level first. The
  // reported value is the first subscript as written that is out of range,
  // compared by its whole value.
  for (size_t k = 0; k < pairs; ++k) {
    Expression *sub = written[written.size() - 1 - k];
    Value *dec = nullptr;
    Value *v = CGExpr().evaluateSubscript(sub, &dec);
    if (hasCodegenError())
      return;
    if (!v)
      v = constI64(0);
    Builder b(currentBlock());
    Value *max = b.getInt64(static_cast<uint64_t>(levels[k]->getMax()));
    Value *over = b.CreateICmpSGT(v, max, "compare.index.max");
    Value *under = b.CreateICmpSLT(v, b.getInt64(1), "compare.index.min");
    Value *out = b.CreateOr(over, under, "cond.or");
    bad = bad ? b.CreateOr(out, bad, "cond.or") : out;
    offending = offending ? b.CreateSelect(out, v, offending) : v;
    if (dec || whole) {
      Value *none = ConstantPointerNull::get(cast<PointerType>(i8PtrTy()));
      whole = k ? b.CreateSelect(out, dec ? dec : none, whole ? whole : none)
                : dec;
    }
  }
  if (!bad)
    return;
  Word *name = ident->getDataDescription()->getDataName();
  // With the index check: one line, which says that the run ends, before
  // anything is stored.
  if (options()->isOptionIndex()) {
    DecimalWhole dec;
    dec.Whole = whole;
    return emitIndexEndIf(bad, offending, name, dec);
  }
  // After the block where the subscripts' evaluation ended.
  BasicBlock *then = createBlockAfter("qmdummy_move_then", currentBlock());
  BasicBlock *cont = createBlockAfter("qmdummy_move_else", then);
  BranchInst::Create(then, cont, bad, currentBlock());
  setCurrent(then);
  // An element that leaves its record ends the run at its address, with the
  // one line of that end; one inside it is warned about and the move goes
  // on.
  CGExpr().getAddressOfExpr(receiver);
  std::string text = name ? name->getWordData() : std::string();
  text.push_back('\0');
  QmcobAssertOverIndex().callFunc({LiteralPool::getLiteralPool()->lookup(text),
                                   emitIntResize(offending, 32, true)});
  BranchInst::Create(cont, currentBlock());
  setCurrent(cont);
}

Value *CGStmtMove::assignElemCheckOverflow(IdentifierExpression *receiver,
                                           Value *length, Value *requested) {
  // The warning of an over-long reference modification reports the length
  // asked for; the move itself stays inside the item.
  assignElemCheckReferMod(receiver, requested ? requested : length);
  return assignElemCheckOdoSize(receiver, length);
}

Value *CGStmtMove::assignElemCheckOdoSize(IdentifierExpression *receiver,
                                          Value *length) {
  DataDescription *item = receiver->getDataDescription();
  if (!item || !containsOdo(item))
    return length;
  Builder b(currentBlock());
  Value *alloc = b.getInt32(static_cast<uint32_t>(item->getAllocSize()));
  return b.CreateSelect(b.CreateICmpSGT(length, alloc), alloc, length,
                        "select");
}

void CGStmtMove::assignElemCheckReferMod(IdentifierExpression *receiver,
                                         Value *length) {
  if (!receiver->getReferenceMod())
    return;
  DataDescription *item = receiver->getDataDescription();
  CGExpr sizer;
  Value *size = sizer.getCurrentSize(item, false);
  if (hasCodegenError())
    return;
  Builder b(currentBlock());
  Value *tooLong = b.CreateICmpSGT(length, size);
  BasicBlock *then = createBlockAfter("qmdummy_move_then", currentBlock());
  BasicBlock *cont = createBlockAfter("qmdummy_move_else", then);
  BranchInst::Create(then, cont, tooLong, currentBlock());
  setCurrent(then);
  QmcobCheckLengthAssignToAlphaCommon().callFunc({length, size});
  endCheckBlock(cont);
  setCurrent(cont);
}

// ---------------------------------------------------------------------------
// Character receivers
// ---------------------------------------------------------------------------

void CGStmtMove::assignElemStringRule(Value *value, CGExpr &record,
                                      IdentifierExpression *receiver) {
  switch (characterCategoryOf(receiver)) {
  case DC_ALPHANUMERIC_EDITED:
    return assignElemToAlphaNumericEdited(value, record, receiver);
  case DC_NATIONAL_EDITED:
    codegenSourceError(receiver, "a national-edited item cannot receive a "
                                 "value: national editing is not supported");
    return;
  case DC_NATIONAL:
  case DC_DBCS:
    return assignElemToDBCS(value, record, receiver);
  default:
    return assignElemToAlphaCommon(value, record, receiver);
  }
}

void CGStmtMove::assignElemToAlphaCommon(Value *value, CGExpr &record,
                                         IdentifierExpression *receiver) {
  auto *ident = dyn_cast<DataIdentifierExpression>(receiver);
  // A special register is stored as the item that holds it.
  if (!ident && receiver->getDataDescription())
    ident = receiver->getDataDescription()->createExpression(nullptr);
  if (!ident) {
    codegenInternalError("MOVE: a character receiver that is not a data item");
    return;
  }
  value = convertForCharacters(value, record, receiver, false);
  if (hasCodegenError() || !value)
    return;
  DataDescription *item = storeItemOf(receiver);
  bool justify = isJustifiedRight(item);

  // The receiver as a plain character area; the mark is the evaluation's
  // only, so later uses of the same identifier are not affected.
  bool treatGroup = ident->getTreatGroup();
  ident->setTreatGroup(true);
  CGExpr target;
  Value *length;
  Value *dest = receivingArea(ident, target, length);
  ident->setTreatGroup(treatGroup);
  if (hasCodegenError() || !dest)
    return;
  dest = asI8Ptr(dest);
  if (!length) {
    codegenInternalError("MOVE: the receiver has no length");
    return;
  }
  length = assignElemCheckOverflow(receiver, length,
                                   target.getRequestedStrlen());
  Value *srcLen = record.getStrlen();
  if (!srcLen) {
    codegenInternalError("MOVE: the sending value has no length");
    return;
  }
  Value *src = asI8Ptr(value);
  QmcobAssignToAlphaCommon().callFunc(
      {dest, length, src, srcLen,
       ConstantInt::get(Type::getInt1Ty(getCtx()), justify ? 1 : 0)});
}

void CGStmtMove::assignElemToAlphaNumericEdited(Value *value, CGExpr &record,
                                                IdentifierExpression *receiver) {
  value = convertForCharacters(value, record, receiver, false);
  if (hasCodegenError() || !value)
    return;
  QmcobOperand *sending = sendingOperand(record, value, false);
  QmcobOperand *receiving = takeOperand();
  CGExpr target;
  Value *dest = target.evaluateExpr(receiver);
  if (hasCodegenError() || !dest)
    return;
  dest = asI8Ptr(dest);
  receiving->setOperand(target, dest, false);
  DataDescription *item = storeItemOf(receiver);
  QmcobAssignToAlphaNumericEdited().callFunc(
      {sending->getValue(), receiving->getValue(), pictureText(item),
       constI32(isJustifiedRight(item) ? 1 : 0)});
}

void CGStmtMove::assignElemToDBCS(Value *value, CGExpr &record,
                                  IdentifierExpression *receiver) {
  value = convertForCharacters(value, record, receiver, true);
  if (hasCodegenError() || !value)
    return;
  DataDescription *item = storeItemOf(receiver);
  bool justify = isJustifiedRight(item);
  CGExpr target;
  Value *dest = target.evaluateExpr(receiver);
  if (hasCodegenError() || !dest)
    return;
  dest = asI8Ptr(dest);
  Value *recvLen = target.getStrlen();
  Value *sendLen = record.getStrlen();
  if (!recvLen || !sendLen) {
    codegenInternalError("MOVE: a national move without lengths");
    return;
  }
  // The sender cut or padded with national spaces, at any length.
  QmcobAssignToNational().callFunc(
      {dest, recvLen, asI8Ptr(value), sendLen,
       ConstantInt::get(Type::getInt1Ty(getCtx()), justify ? 1 : 0)});
}

// ---------------------------------------------------------------------------
// Numeric receivers
// ---------------------------------------------------------------------------

Value *CGStmtMove::assignElemNumericRule(Value *value, CGExpr &record,
                                         IdentifierExpression *receiver) {
  DataDescription *item = storeItemOf(receiver);
  if (!item) {
    codegenInternalError("MOVE: a numeric receiver without data item");
    return nullptr;
  }
  // A floating-point value becomes fixed point rounded in the receiver's
  // last place (conversionExprFPToNumeric).
  CGExpr conv;
  Value *v = conv.conversionExpr(value, record, receiver);
  if (hasCodegenError() || !v)
    return nullptr;
  switch (item->getDataCategory()) {
  case DC_NUMERIC:
    return assignElemToNumeric(v, conv, receiver);
  case DC_NUMERIC_EDITED:
    return assignElemToNumericEdited(v, conv, receiver);
  case DC_EXTERNAL_FLOATING_POINT:
    assignElemToEFP(v, conv, receiver);
    return nullptr;
  case DC_INTERNAL_FLOATING_POINT:
    assignElemToIFP(v, conv, receiver);
    return nullptr;
  default:
    codegenInternalError("unsupported move: a numeric value into a receiver "
                         "that is not numeric");
    return nullptr;
  }
}

bool CGStmtMove::refusesNumericValue(Expression *receiver) {
  auto *ident = dyn_cast_or_null<IdentifierExpression>(receiver);
  DataDescription *item = ident ? ident->getDataDescription() : nullptr;
  if (!item || item->getDataCategory() != DC_NUMERIC ||
      usageOf(*storeItemOf(item)) != USAGE_NATIONAL)
    return false;
  codegenSourceError(receiver, "a numeric item of USAGE NATIONAL cannot "
                               "receive a numeric value");
  return true;
}

Value *CGStmtMove::assignElemToNumeric(Value *value, CGExpr &record,
                                       IdentifierExpression *receiver) {
  DataDescription *item = storeItemOf(receiver);
  if (hasDualValue(item))
    return assignElemToBinary(value, record, receiver);
  UsageType usage = item->getUsageType();
  if (isPackedUsage(usage))
    return assignElemToPacked(value, record, receiver);
  if (isBinaryUsage(usage))
    return assignElemToBinary(value, record, receiver);
  if (usage == USAGE_DISPLAY)
    return assignElemToZoned(value, record, receiver);
  if (refusesNumericValue(receiver))
    return nullptr;
  codegenInternalError("unsupported move: a numeric receiver of this usage");
  return nullptr;
}

Value *CGStmtMove::assignElemToBinary(Value *value, CGExpr &record,
                                      IdentifierExpression *receiver) {
  ClausePicture *pic = storeItemOf(receiver)->getPicture();
  if (!pic) {
    codegenInternalError("MOVE: a binary receiver without PICTURE");
    return nullptr;
  }
  int digits = pic->getDigitNum();
  if (digits > 18)
    return assignElemToBinary128(value, record, receiver);
  if (record.getStorageType() == EVS_BIGNUM ||
      record.getStorageType() < EVS_INT8 || record.getStorageType() > EVS_INT64)
    return assignElemDecNumberToBinary(value, record, receiver);
  // Past 18 digits, or scales further apart than a 64-bit power of ten.
  if (static_cast<int>(record.getDigitNum()) + pic->getScale() -
              record.getScale() >
          18 ||
      record.getScale() - pic->getScale() > 18)
    return assignElemDecNumberToBinary(value, record, receiver);
  return assignElemBinaryToBinary(value, record, receiver);
}

Value *CGStmtMove::assignElemBinaryToBinary(Value *value, CGExpr &record,
                                            IdentifierExpression *receiver) {
  DataDescription *item = storeItemOf(receiver);
  ClausePicture *pic = item->getPicture();
  int recvDigits = pic->getDigitNum();
  int recvScale = pic->getScale();
  bool comp5 = item->getUsageType() == USAGE_COMP5;
  bool isSigned = record.isSigned();
  Value *flag = constI32(0);

  Builder b(currentBlock());
  Type *i64 = b.getInt64Ty();
  // A COMP-5 value is not bound to its picture: it has the digits of its
  // storage.
  unsigned valueDigits = record.getDigitNum();
  if (record.isComp5() && value->getType()->isIntegerTy())
    valueDigits = std::max(
        valueDigits, value->getType()->getIntegerBitWidth() <= 16   ? 5u
                     : value->getType()->getIntegerBitWidth() <= 32 ? 10u
                                                                    : 19u);
  if (value->getType() != i64)
    value = isSigned ? b.CreateSExt(value, i64) : b.CreateZExt(value, i64);
  record.setStorageType(EVS_INT64);

  int valueScale = record.getScale();
  if (recvScale > valueScale) {
    int diff = recvScale - valueScale;
    value = b.CreateMul(value, b.getInt64(exp10LL[diff]));
    valueDigits += static_cast<unsigned>(diff);
  } else if (recvScale < valueScale) {
    Value *p = b.getInt64(exp10LL[valueScale - recvScale]);
    value = isSigned ? b.CreateSDiv(value, p) : b.CreateUDiv(value, p);
  }

  BasicBlock *assign = createBlockAfter("qmdummy_assign", currentBlock());
  BasicBlock *end = createBlockAfter("qmdummy_assign_end", assign);
  Value *limit = b.getInt64(exp10LL[recvDigits]);
  if (CheckSize) {
    Value *q = isSigned ? b.CreateSDiv(value, limit) : b.CreateUDiv(value, limit);
    Value *over = b.CreateICmpNE(q, b.getInt64(0));
    flag = b.CreateZExt(over, b.getInt32Ty());
    b.CreateCondBr(over, end, assign);
  } else {
    b.CreateBr(assign);
  }

  setCurrent(assign);
  Builder a(assign);
  if (static_cast<unsigned>(recvDigits) < valueDigits && !comp5 &&
      options()->isOptionTrunc())
    value = isSigned ? a.CreateSRem(value, limit) : a.CreateURem(value, limit);
  if (isSigned && !pic->isSigned()) {
    Value *neg = a.CreateMul(value, a.getInt64(-1));
    value = a.CreateSelect(a.CreateICmpSGT(neg, value), neg, value);
  }
  unsigned width = signedBinarySize[recvDigits];
  Type *storeTy = a.getIntNTy(width * 8);
  if (width < 8)
    value = a.CreateTrunc(value, storeTy);
  if (!isReportCounter(receiver) && !comp5) {
    switch (width) {
    case 2:
      value = llvmBswapi16().callFunc({value});
      break;
    case 4:
      value = llvmBswapi32().callFunc({value});
      break;
    default:
      value = llvmBswapi64().callFunc({value});
      break;
    }
  }
  Value *address = receiverAddress(receiver, item, true);
  if (hasCodegenError() || !address)
    return flag;
  Builder s(currentBlock());
  address = s.CreateBitCast(address, PointerType::getUnqual(storeTy));
  s.CreateAlignedStore(value, address,
                       MaybeAlign(std::max<size_t>(1, item->getAlignBytes())));
  s.CreateBr(end);
  setCurrent(end);
  return flag;
}

namespace {

// The binary moves through the runtime: decimal-number or wide values into
// receivers of up to 18 digits, and any value into wider receivers. The
// receiver is described by its address (its dual value when it has one),
// also a COMP-5 item of 19 digits that the descriptor would otherwise take
// by value.
template <typename Decl>
Value *assignBinaryByRuntime(Value *value, CGExpr &record,
                             IdentifierExpression *receiver, bool checkSize) {
  RuntimeMove m;
  if (!prepareRuntimeMove(value, record, receiver, true, false, true, m))
    return nullptr;
  return Decl().callFunc(
      {m.Sending, m.Receiving,
       constI32(m.Item->getUsageType() == USAGE_COMP5 ? 1 : 0),
       constI32(checkSize ? 1 : 0), constI32(options()->isOptionTrunc())});
}

} // namespace

Value *CGStmtMove::assignElemDecNumberToBinary(Value *value, CGExpr &record,
                                               IdentifierExpression *receiver) {
  return assignBinaryByRuntime<QmcobAssignDecNumberToBinary>(value, record,
                                                             receiver, CheckSize);
}

Value *CGStmtMove::assignElemToBinary128(Value *value, CGExpr &record,
                                         IdentifierExpression *receiver) {
  return assignBinaryByRuntime<QmcobAssignToBinary128>(value, record, receiver,
                                                       CheckSize);
}

Value *CGStmtMove::assignElemToPacked(Value *value, CGExpr &record,
                                      IdentifierExpression *receiver) {
  if (canStoreDecimalInline(record, receiver))
    return emitDecimalStore(value, record, receiver, CheckSize);
  RuntimeMove m;
  if (!prepareRuntimeMove(value, record, receiver, false, false, true, m))
    return nullptr;
  return QmcobAssignToPacked().callFunc(
      {m.Sending, m.Receiving, constI32(CheckSize ? 1 : 0)});
}

Value *CGStmtMove::assignElemToZoned(Value *value, CGExpr &record,
                                     IdentifierExpression *receiver) {
  if (canStoreDecimalInline(record, receiver))
    return emitDecimalStore(value, record, receiver, CheckSize);
  RuntimeMove m;
  if (!prepareRuntimeMove(value, record, receiver, false, false, true, m))
    return nullptr;
  return QmcobAssignToZoned().callFunc(
      {m.Sending, m.Receiving, constI32(zonedSignLayout(m.Item)),
       constI32(m.Item->getBlankZero() ? 1 : 0), constI32(CheckSize ? 1 : 0)});
}

Value *CGStmtMove::assignElemToNumericEdited(Value *value, CGExpr &record,
                                             IdentifierExpression *receiver) {
  RuntimeMove m;
  if (!prepareRuntimeMove(value, record, receiver, false, false, false, m))
    return nullptr;
  std::vector<Value *> args = {
      m.Sending, m.Receiving, pictureText(m.Item),
      constI32(m.Item->getBlankZero() ? 1 : 0), constI32(CheckSize ? 1 : 0),
      constI32(getTop()->getIsDecimalPointComma() ? 1 : 0)};
  Value *result = record.getStorageType() == EVS_BIGNUM
                      ? QmcobAssignDecNumberToNumericEdited().callFunc(args)
                      : QmcobAssignBinaryToNumericEdited().callFunc(args);
  putCurrencySymbol(m.Item, m.Address);
  return result;
}

void CGStmtMove::assignElemToEFP(Value *value, CGExpr &record,
                                 IdentifierExpression *receiver) {
  if (record.getStorageType() != EVS_FLOAT &&
      record.getStorageType() != EVS_DOUBLE) {
    codegenInternalError("unsupported move: external floating point from a "
                         "value that is not floating point");
    return;
  }
  RuntimeMove m;
  if (!prepareRuntimeMove(value, record, receiver, false, false, false, m))
    return;
  QmcobAssignToEFP().callFunc(
      {m.Sending, m.Receiving, pictureText(m.Item)});
}

void CGStmtMove::assignElemToIFP(Value *value, CGExpr &record,
                                 IdentifierExpression *receiver) {
  if (record.getStorageType() != EVS_FLOAT &&
      record.getStorageType() != EVS_DOUBLE) {
    codegenInternalError("unsupported move: internal floating point from a "
                         "value that is not floating point");
    return;
  }
  DataDescription *item = storeItemOf(receiver);
  UsageType usage = item->getUsageType();
  if (usage != USAGE_COMP1 && usage != USAGE_COMP2) {
    codegenInternalError("unsupported move: a floating-point receiver that is "
                         "neither COMP-1 nor COMP-2");
    return;
  }
  Value *address = receiverAddress(receiver, item, false);
  if (hasCodegenError() || !address)
    return;
  Builder b(currentBlock());
  Type *ty = usage == USAGE_COMP1 ? b.getFloatTy() : b.getDoubleTy();
  if (value->getType() != ty)
    value = usage == USAGE_COMP1 ? b.CreateFPTrunc(value, ty)
                                 : b.CreateFPExt(value, ty);
  address = b.CreateBitCast(address, PointerType::getUnqual(ty));
  b.CreateAlignedStore(value, address,
                       MaybeAlign(std::max<size_t>(1, item->getAlignBytes())));
}

namespace {

// The packed, zoned and string-to-packed moves: one routine, three runtime
// functions of the same shape.
template <typename Decl>
void assignByDescriptors(Value *value, CGExpr &record,
                         IdentifierExpression *receiver) {
  RuntimeMove m;
  if (!prepareRuntimeMove(value, record, receiver, false, true, false, m))
    return;
  Decl().callFunc({m.Sending, m.Receiving});
}

} // namespace

void CGStmtMove::assignPackedToPacked(Value *value, CGExpr &record,
                                      IdentifierExpression *receiver) {
  if (emitDecimalCopy(record, value, receiver, true))
    return;
  assignByDescriptors<QmcobAssignPackedToPacked>(value, record, receiver);
}

void CGStmtMove::assignZonedToZoned(Value *value, CGExpr &record,
                                    IdentifierExpression *receiver) {
  if (emitDecimalCopy(record, value, receiver, false))
    return;
  assignByDescriptors<QmcobAssignZonedToZoned>(value, record, receiver);
}

void CGStmtMove::assignStringToPacked(Value *value, CGExpr &record,
                                      IdentifierExpression *receiver) {
  if (emitTextToPacked(record, value, receiver))
    return;
  assignByDescriptors<QmcobAssignStringToPacked>(value, record, receiver);
}

} // namespace qmcob
