// INITIALIZE: without REPLACING, one block copy of the receiver's image
// over its storage, after the bytes to keep (index, pointer and FILLER
// items, the tail of a longer redefinition) were copied into the image, or
// a fill with spaces of a large receiver whose image is spaces only; with
// REPLACING, a MOVE of the replacing value into every elementary item of a
// named category, looping over the OCCURS levels the statement leaves open.
#include "Codegen/CGStmtInitialize.h"

#include "AST/DescriptionData.h"
#include "AST/DivisionData.h"
#include "AST/Program.h"
#include "AST/StatementData.h"
#include "CGControlFlow.h"
#include "CGDeclUtil.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/CGDecl.h"
#include "Codegen/CGExpr.h"
#include "Codegen/CGStmtMove.h"
#include "Codegen/CGStmtSet.h"
#include "ImagePlan.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/GlobalVariable.h"

using namespace llvm;

namespace qmcob {

namespace {

// A copy of a subscript list (null for none); offsets and addresses use up
// the lists they are given.
SubscriptModifier *copySubs(SubscriptModifier *s) {
  if (!s || !s->getSubscriptSize())
    return nullptr;
  return new SubscriptModifier(
      s, new ExprList(s->getSubscriptBegin(), s->getSubscriptEnd()));
}

size_t subCount(SubscriptModifier *s) { return s ? s->getSubscriptSize() : 0; }

Value *bytePtr(Value *v) { return emitBitCast(v, i8PtrTy()); }

void emitCopy(Value *target, Value *source, Value *length) {
  llvmMemcpyi32().callFunc({bytePtr(target), bytePtr(source), length,
                            constI32(1),
                            ConstantInt::get(Type::getInt1Ty(getCtx()), 0)});
}

// The address of `item` at `sub` (null: no subscripts).
Value *itemAddress(DataDescription *item, SubscriptModifier *sub) {
  return CGExpr().getAddressOfDataDescription(item, copySubs(sub));
}

Value *itemOffset(DataDescription *item, SubscriptModifier *sub) {
  return CGExpr().getOffsetOfDataDescription(item, copySubs(sub));
}

// The image byte at `offset` of the item whose image starts at `base`.
Value *imageAt(GlobalVariable *image, Value *offset) {
  return GetElementPtrInst::Create(Type::getInt8Ty(getCtx()), bytePtr(image),
                                   {offset}, "", currentBlock());
}

Value *sub32(Value *a, Value *b, const Twine &name) {
  return BinaryOperator::Create(Instruction::Sub, a, b, name, currentBlock());
}

Value *add32(Value *a, Value *b, const Twine &name) {
  return BinaryOperator::Create(Instruction::Add, a, b, name, currentBlock());
}

// Own size of an item that others redefine, and the largest of it and its
// redefinitions.
size_t ownSize(DataDescription *d) {
  size_t n = d->isGroupItem() ? d->getGroupAllocSize()
                              : d->getBaseElemAllocSizeByBytes();
  if (ClauseOccurs *o = d->getOccurs())
    n *= static_cast<size_t>(o->getMax());
  return n;
}

// Copies the bytes of `p` to keep from its storage into the image.
void keepBytes(DataDescription *p, SubscriptModifier *sub, GlobalVariable *image,
               Value *base) {
  Value *at = sub32(itemOffset(p, sub), base, "offsetSub");
  if (!p->isRedefineObject()) {
    emitCopy(imageAt(image, at), itemAddress(p, sub),
             CGExpr().getCurrentSize(p, false));
    return;
  }
  size_t own = ownSize(p), largest = p->getMaxAllocSize(p);
  if (own >= largest)
    return;
  Value *from = GetElementPtrInst::Create(
      Type::getInt8Ty(getCtx()), bytePtr(itemAddress(p, sub)),
      {constI32(static_cast<int64_t>(own))}, "", currentBlock());
  emitCopy(imageAt(image, add32(at, constI32(static_cast<int64_t>(own)),
                                "objectSize")),
           from, constI32(static_cast<int64_t>(largest - own)));
}

bool isExcluded(DataDescription *d) {
  return !d->isGroupItem() && d->checkHaveExceptInitData();
}

// The number of ancestors of `d` that have OCCURS.
size_t occursAncestors(DataDescription *d) {
  size_t n = 0;
  for (DataDescription *p = d->getParent(); p; p = p->getParent())
    if (p->getOccurs())
      ++n;
  return n;
}

// A loop counter item: level 01, PIC 9(10), VALUE 1, kept in the program's
// WORKING-STORAGE and in a global of its own.
DataDescription *makeCounter(DataDescription *table, const char *suffix) {
  Node *loc = new Node();
  std::string name =
      (table->getDataName() ? table->getDataName()->getWordData() : "FILLER") +
      suffix;
  auto *item = new DataDescription(loc);
  item->setLevelNum(1);
  item->setDataName(new Word(loc, name, name));
  item->setPicture(new ClausePicture(loc, new Word(loc, "9(10)", "9(10)")));
  item->setUsage(new ClauseUsage(loc, USAGE_DISPLAY));
  auto *value = new ClauseValue(loc);
  auto *phrase = new PhraseValue();
  phrase->setLiteral1(new NumericLiteralExpression(loc, "1"));
  value->addPhraseValue(phrase);
  item->setValue(value);
  item->setStorageType(STORAGE_WORKING);
  SourceUnit *unit = getTop()->getCurrentSourceUnit();
  if (DataDivision *data = unit ? unit->getDataDivision() : nullptr) {
    if (!data->getWorkSection())
      data->setWorkSection(new DataDescList());
    data->getWorkSection()->push_back(item);
  }
  CGDecl().emitGlobalDeclVar(*item);
  return item;
}

// Whether the INITIALIZE image of `d` is spaces only: alphanumeric and
// alphabetic items, none kept, none redefined by a longer item.
bool imageIsSpaces(DataDescription *d) {
  if (d->isRedefineObject())
    return false;
  if (!d->isGroupItem()) {
    DataCategory cat = d->getDataCategory();
    return usageOf(*d) == USAGE_DISPLAY && !d->checkHaveExceptInitData() &&
           (cat == DC_ALPHANUMERIC || cat == DC_ALPHABETIC);
  }
  for (DataDescListIt c = d->getChildrenBegin(), ce = d->getChildrenEnd();
       c != ce; ++c) {
    DataDescription *child = *c;
    if (child->isRedefineSubject() || child->getLevelNum() == 88 ||
        child->getLevelNum() == 66)
      continue;
    if (!imageIsSpaces(child))
      return false;
  }
  return true;
}

} // namespace

void CGStmtInitialize::emitStmtInitialize(InitializeStatement *stmt) {
  QM_ASSERT(stmt, "NULL Reference");
  CurrStmt = stmt;
  if (stmt->getReplacingListSize())
    emitReplacing(stmt);
  else
    emitSimple(stmt);
  CurrStmt = nullptr;
}

// The receiving item and the statement's subscripts of one identifier.
static DataDescription *receiverOf(IdentifierExpression *id,
                                   SubscriptModifier *&subs) {
  subs = nullptr;
  if (auto *di = dyn_cast<DataIdentifierExpression>(id)) {
    subs = di->getSubscriptMod();
    return di->getDataDescription();
  }
  if (isa<SpecialRegisterIdentifierExpression>(id))
    return id->getDataDescription();
  return nullptr;
}

static bool replacingMatches(InitReplType type, DataCategory cat);

// A reference-modified receiver is an alphanumeric item of the
// reference's own bytes: without REPLACING it becomes spaces, with it the
// value of an ALPHANUMERIC phrase; the rest of the item is not touched.
bool CGStmtInitialize::emitReferenceModified(IdentifierExpression *id,
                                             InitializeStatement *stmt) {
  if (!id->getReferenceMod())
    return false;
  if (!stmt->getReplacingListSize()) {
    CGExpr e;
    Value *target = e.evaluateExpr(id);
    if (target && e.getStrlen())
      llvmMemseti32().callFunc(
          {bytePtr(target), ConstantInt::get(Type::getInt8Ty(getCtx()), ' '),
           e.getStrlen(), constI32(1),
           ConstantInt::get(Type::getInt1Ty(getCtx()), 0)});
    return true;
  }
  for (InitReplListIt r = stmt->getReplacingListBegin(),
                      re = stmt->getReplacingListEnd();
       r != re; ++r)
    if (replacingMatches((*r)->getType(), DC_ALPHANUMERIC)) {
      CGStmtSet::emitImpliedMove((*r)->getByExpr(), id);
      break;
    }
  return true;
}

void CGStmtInitialize::emitSimple(InitializeStatement *stmt) {
  for (IdentListIt it = stmt->getIdentifierListBegin(),
                   e = stmt->getIdentifierListEnd();
       it != e && !hasCodegenError(); ++it) {
    if (emitReferenceModified(*it, stmt))
      continue;
    SubscriptModifier *subs;
    DataDescription *item = receiverOf(*it, subs);
    if (!item) {
      codegenInternalError("internal: INITIALIZE of an operand that is not a "
                           "data item");
      return;
    }
    if (item->getAllocSize() > 100000 && imageIsSpaces(item)) {
      // A large item of spaces is filled in place, with no image constant.
      Value *target = CGExpr().getAddressOfExpr(*it);
      Value *length = CGExpr().getCurrentSize(item, false);
      if (target && length)
        llvmMemseti32().callFunc(
            {bytePtr(target), ConstantInt::get(Type::getInt8Ty(getCtx()), ' '),
             length, constI32(1),
             ConstantInt::get(Type::getInt1Ty(getCtx()), 0)});
      continue;
    }
    if (emitLarge(*it, *item, subs))
      continue;
    stmt->resetPointerDescList();
    GlobalVariable *image = getGlobalInitVar(*item, copySubs(subs));
    if (!image || hasCodegenError())
      return;
    Value *target = CGExpr().getAddressOfExpr(*it);
    Value *length = CGExpr().getCurrentSize(item, false);
    Value *base = itemOffset(item, subs);
    if ((item->checkHaveOccurs() || subCount(subs)) &&
        item->checkHaveExceptInitData()) {
      exceptWalk(item, copySubs(subs), nullptr, image, base,
                 subCount(subs) ? occursAncestors(item) : 0);
    } else if (stmt->getPointerDescListSize()) {
      for (DataDescListIt p = stmt->getPointerDescListBegin(),
                          pe = stmt->getPointerDescListEnd();
           p != pe; ++p)
        keepBytes(*p, subs, image, base);
    }
    stmt->resetPointerDescList();
    if (target && length)
      emitCopy(target, image, length);
  }
}

// A receiver too large for an image constant is written in place by the
// steps of its image, the bytes to keep left as they are. Not for a table
// of variable length, whose current size is known at run time only, nor
// for an item whose image does not cover its storage exactly.
bool CGStmtInitialize::emitLarge(IdentifierExpression *id,
                                 DataDescription &item,
                                 SubscriptModifier *subs) {
  bool all = !(subCount(subs) && item.getOccurs());
  uint64_t extent = item.getAllocSize() * (all ? occursMax(item) : 1);
  if (extent <= ImagePlan::ConstantLimit || containsOdo(&item))
    return false;
  ImagePlan plan = imagePlan(item, item.isRedefineObject(), all);
  CurrStmt->resetPointerDescList();
  if (plan.size() != extent)
    return false;
  if (Value *target = CGExpr().getAddressOfExpr(id))
    plan.emit(bytePtr(target), ConstantInt::getTrue(getCtx()));
  return true;
}

// Walks `item` for the table path of the simple form: the excluded items of
// every occurrence are copied into the image.
void CGStmtInitialize::exceptWalk(DataDescription *item, SubscriptModifier *subs,
                                  SubscriptModifier *loop,
                                  GlobalVariable *image, Value *base,
                                  size_t depth) {
  if (item->isRedefineSubject())
    return;
  ClauseOccurs *occurs = item->getOccurs();
  bool looped = occurs && subCount(subs) < depth + 1;
  size_t inner = occurs ? depth + 1 : depth;
  auto body = [&](SubscriptModifier *s, SubscriptModifier *l) {
    if (!item->isGroupItem()) {
      if (isExcluded(item))
        keepBytes(item, l ? l : s, image, base);
      return;
    }
    for (DataDescListIt c = item->getChildrenBegin(),
                        ce = item->getChildrenEnd();
         c != ce; ++c)
      exceptWalk(*c, s, l, image, base, inner);
  };
  if (!looped)
    return body(subs, loop);
  emitLoop(item, subs, loop, "_except_idx", "qmdummy_init_except_", body);
}

// One run-time loop over the occurrences of `table`, with the counter item
// appended to the loop subscripts for the body.
void CGStmtInitialize::emitLoop(
    DataDescription *table, SubscriptModifier *subs, SubscriptModifier *loop,
    const char *suffix, const std::string &prefix,
    const std::function<void(SubscriptModifier *, SubscriptModifier *)> &body) {
  DataDescription *counter = makeCounter(table, suffix);
  if (hasCodegenError())
    return;
  BasicBlock *cond = createBlockAfter(prefix + "cond", currentBlock());
  BasicBlock *bodyBB = createBlockAfter(prefix + "body", cond);
  BasicBlock *inc = createBlockAfter(prefix + "inc", bodyBB);
  BasicBlock *end = createBlockAfter(prefix + "end", inc);
  emitBr(cond);

  setCurrent(cond);
  DataIdentifierExpression *idx = counter->createExpression(nullptr);
  CGExpr expr;
  Value *n = expr.evaluateExpr(idx);
  if (n && expr.getEvaluateType() == 2)
    n = expr.loadExpr(n, idx);
  if (n && expr.getStorageType() == EVS_BIGNUM) {
    CGExpr conv;
    n = conv.conversionExprDecNumberToBinary(n, expr, 32);
  }
  if (!n || !n->getType()->isIntegerTy()) {
    if (!hasCodegenError())
      codegenInternalError("internal: INITIALIZE loop counter is not an "
                           "integer");
    return;
  }
  Value *max = constI32(table->getOccurs()->getMax());
  emitCondBr(new ICmpInst(*currentBlock(), ICmpInst::ICMP_SLE,
                          fitToInt32(n, true), max),
             bodyBB, end);

  setCurrent(bodyBB);
  SubscriptModifier *l = loop;
  if (subCount(subs)) {
    if (!l)
      l = copySubs(subs);
    else
      for (ExprListIt s = subs->getSubscriptBegin(), se = subs->getSubscriptEnd();
           s != se; ++s)
        l->addSubscript(*s);
  }
  if (!l)
    l = new SubscriptModifier(new Node(), nullptr);
  l->addSubscript(idx);
  body(nullptr, l);
  emitBr(inc);

  setCurrent(inc);
  auto *sum = new ArithmeticExpression(
      counter, AET_ADD, new NumericLiteralExpression(counter, "1"), idx, false);
  CGExpr next;
  Value *v = next.evaluateExpr(sum);
  if (v && next.getEvaluateType() == 2)
    v = next.loadExpr(v, sum);
  if (v)
    CGStmtMove().assignElem(v, next, idx, MR_NONE);
  emitBr(cond);

  setCurrent(end);
  l->delSubscript();
  CGStmtMove().emitElemMove(new NumericLiteralExpression(counter, "1"), idx,
                            MR_NUMERIC);
}

// Whether an elementary item of category `cat` takes REPLACING category
// `type`.
static bool replacingMatches(InitReplType type, DataCategory cat) {
  switch (type) {
  case IRT_ALPHABETIC:
    return cat == DC_ALPHABETIC;
  case IRT_ALPHANUMERIC:
    return cat == DC_ALPHANUMERIC;
  case IRT_ALPHANUMERIC_EDITED:
    return cat == DC_ALPHANUMERIC_EDITED;
  case IRT_NATIONAL:
    return cat == DC_NATIONAL;
  case IRT_NATIONAL_EDITED:
    return cat == DC_NATIONAL_EDITED;
  case IRT_NUMERIC:
    return cat == DC_NUMERIC || cat == DC_INTERNAL_FLOATING_POINT;
  case IRT_NUMERIC_EDITED:
    return cat == DC_NUMERIC_EDITED;
  case IRT_DBCS:
    return cat == DC_DBCS;
  default:
    return false;
  }
}

void CGStmtInitialize::emitReplacing(InitializeStatement *stmt) {
  for (IdentListIt it = stmt->getIdentifierListBegin(),
                   e = stmt->getIdentifierListEnd();
       it != e && !hasCodegenError(); ++it) {
    if (emitReferenceModified(*it, stmt))
      continue;
    // A special register is initialized as the item that holds it.
    auto *di = dyn_cast<DataIdentifierExpression>(*it);
    DataDescription *item = (*it)->getDataDescription();
    if (!item) {
      codegenInternalError("INITIALIZE REPLACING of an operand that is not a "
                           "data item is not supported");
      return;
    }
    SubscriptModifier *subs = di ? copySubs(di->getSubscriptMod()) : nullptr;
    replacingWalk(item, stmt, subs, nullptr,
                  subs ? occursAncestors(item) : 0);
  }
}

void CGStmtInitialize::replacingWalk(DataDescription *item,
                                     InitializeStatement *stmt,
                                     SubscriptModifier *subs,
                                     SubscriptModifier *loop, size_t depth) {
  if (item->isRedefineSubject() || item->getLevelNum() == 88 ||
      item->getLevelNum() == 66)
    return;
  ClauseOccurs *occurs = item->getOccurs();
  bool looped = occurs && subCount(subs) < depth + 1;
  size_t inner = occurs ? depth + 1 : depth;
  auto body = [&](SubscriptModifier *s, SubscriptModifier *l) {
    if (!item->isGroupItem())
      return replacingLeaf(item, stmt, s, l);
    for (DataDescListIt c = item->getChildrenBegin(),
                        ce = item->getChildrenEnd();
         c != ce; ++c)
      replacingWalk(*c, stmt, s, l, inner);
  };
  if (!looped)
    return body(subs, loop);
  emitLoop(item, subs, loop, "_loop_idx", "qmdummy_init_loop_", body);
}

// The MOVE of the first REPLACING value whose category the item has.
void CGStmtInitialize::replacingLeaf(DataDescription *item,
                                     InitializeStatement *stmt,
                                     SubscriptModifier *subs,
                                     SubscriptModifier *loop) {
  if (isFiller(*item))
    return;
  DataCategory cat = item->getDataCategory();
  for (InitReplListIt r = stmt->getReplacingListBegin(),
                      re = stmt->getReplacingListEnd();
       r != re; ++r) {
    if (!replacingMatches((*r)->getType(), cat))
      continue;
    DataIdentifierExpression *id = item->createExpression(nullptr);
    SubscriptModifier *s = loop ? loop : subs;
    if (subCount(s))
      id->setSubscriptMod(copySubs(s));
    CGStmtSet::emitImpliedMove((*r)->getByExpr(), id);
    return;
  }
}

} // namespace qmcob
