// SEARCH steps an index (or the VARYING item) through the occurrences of a
// table until a WHEN holds or the limit is passed; SEARCH ALL halves the
// range between a low and a high bound by the table's keys.
#include "Codegen/CGStmtSearch.h"

#include "AST/CompileOption.h"
#include "AST/Condition.h"
#include "AST/DescriptionData.h"
#include "AST/StatementControl.h"
#include "CGControlFlow.h"
#include "CGExprUtil.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/CGExpr.h"
#include "Codegen/CGExprConditional.h"
#include "Codegen/CGStmtMove.h"
#include "Codegen/CGStmtSet.h"
#include "Codegen/PredefVarPool.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"

#include <algorithm>
#include <cstdint>

using namespace llvm;

namespace qmcob {

namespace {

// The value of an integer identifier as an i32, sign-extended.
Value *loadInt32(Expression *e) { return CGStmtSet::evaluateToInt32(e, false); }

// The i32 slot of an index identifier.
Value *indexSlot(IdentifierExpression *index) {
  Value *addr = CGExpr().getAddressOfExpr(index);
  if (!addr)
    return nullptr;
  return emitBitCast(addr, PointerType::getUnqual(Type::getInt32Ty(getCtx())));
}

// The table's occurrence limit as an i32: the DEPENDING ON item's value by
// its whole value (kept within, or with --check-index checked against, the
// OCCURS range), or the OCCURS maximum.
Value *occurrenceLimit(SearchStatement *stmt, ClauseOccurs *occurs) {
  if (occurs->getOdoName())
    return CGExpr().evaluateOccursCount(
        stmt->getSearchIdentifier()->getDataDescription());
  return constI32(occurs->getMax());
}

ClauseOccurs *tableOccurs(SearchStatement *stmt) {
  IdentifierExpression *table = stmt->getSearchIdentifier();
  DataDescription *item = table ? table->getDataDescription() : nullptr;
  return item ? item->getOccurs() : nullptr;
}

// The table's KEY phrase that names `item`, or null.
Key *keyOf(ClauseOccurs *occurs, DataDescription *item) {
  if (!item || !occurs->getKeysSize())
    return nullptr;
  for (KeyListIt k = occurs->getKeysBegin(), ke = occurs->getKeysEnd();
       k != ke; ++k) {
    if (!(*k)->getDataListSize())
      continue;
    for (IdentListIt d = (*k)->getDataListBegin(), de = (*k)->getDataListEnd();
         d != de; ++d)
      if ((*d)->getDataDescription() == item)
        return *k;
  }
  return nullptr;
}

DataDescription *itemOf(Expression *e) {
  auto *id = dyn_cast_or_null<DataIdentifierExpression>(e);
  return id ? id->getDataDescription() : nullptr;
}

// The place of `item` among the table's keys, major key first; past the
// last key for an item that is none.
size_t keyRank(ClauseOccurs *occurs, DataDescription *item) {
  size_t rank = 0;
  if (item && occurs->getKeysSize())
    for (KeyListIt k = occurs->getKeysBegin(), ke = occurs->getKeysEnd();
         k != ke; ++k) {
      if (!(*k)->getDataListSize())
        continue;
      for (IdentListIt d = (*k)->getDataListBegin(),
                       de = (*k)->getDataListEnd();
           d != de; ++d, ++rank)
        if ((*d)->getDataDescription() == item)
          return rank;
    }
  return SIZE_MAX;
}

// The key item a relation of SEARCH ALL tests: its left side or its right.
size_t conditionRank(ClauseOccurs *occurs, RelationalCondition *rel) {
  size_t left = keyRank(occurs, itemOf(rel->getLeft()));
  return left != SIZE_MAX ? left : keyRank(occurs, itemOf(rel->getRight()));
}

// The same-group flag of a key comparison: only under the EBCDIC collating
// sequence, for two groups of one size and the shape the checker found alike.
bool sameGroup(RelationalCondition *rel) {
  if (!CompileOption::getCompileOptionInstance()->isOptionSeqEbcdic())
    return false;
  DataDescription *a = itemOf(rel->getLeft()), *b = itemOf(rel->getRight());
  return a && b && a->getAllocSize() == b->getAllocSize() &&
         a->getChildrenSize() && b->getChildrenSize() && rel->getIsSameGroup();
}

Value *zext32(Value *v) {
  return new ZExtInst(v, Type::getInt32Ty(getCtx()), "", currentBlock());
}

} // namespace

void CGStmtSearch::emitStmtSearch(SearchStatement *stmt) {
  QM_ASSERT(stmt, "NULL Reference");
  if (!tableOccurs(stmt)) {
    codegenInternalError("internal: SEARCH of an item without OCCURS");
    return;
  }
  switch (stmt->getType()) {
  case SST_SERIAL:
    return emitStmtSearchSerial(stmt);
  case SST_ALL:
    return emitStmtSearchBinary(stmt);
  default:
    QM_UNREACHABLE("0");
  }
}

// Adds 1 to a search index or VARYING item: an index in place, a numeric
// item through the MOVE rules of the item.
static void stepByOne(SearchStatement *stmt, IdentifierExpression *stepped) {
  DataDescription *item = stepped->getDataDescription();
  if (item && item->getDataCategory() == DC_INDEX) {
    Value *slot = indexSlot(stepped);
    if (!slot)
      return;
    Type *i32 = Type::getInt32Ty(getCtx());
    Value *cur = emitLoad(i32, slot, item->getAlignBytes());
    emitStore(BinaryOperator::Create(Instruction::Add, cur, constI32(1), "",
                                     currentBlock()),
              slot, 4);
    return;
  }
  auto *sum = new ArithmeticExpression(
      stmt, AET_ADD, new NumericLiteralExpression(stmt, "1"), stepped, false);
  CGExpr expr;
  Value *next = expr.evaluateExpr(sum);
  if (next && expr.getEvaluateType() == 2)
    next = expr.loadExpr(next, sum);
  if (!next)
    return;
  CGStmtMove().assignElem(next, expr, stepped, MR_NONE);
}

// True when `ident` names one of the table's own INDEXED BY indexes.
static bool isTableIndex(ClauseOccurs *occurs, IdentifierExpression *ident) {
  if (!ident || !occurs->getIndexListSize())
    return false;
  for (auto it = occurs->getIndexListBegin(), e = occurs->getIndexListEnd();
       it != e; ++it)
    if ((*it)->getDataDescription() == ident->getDataDescription())
      return true;
  return false;
}

void CGStmtSearch::emitStmtSearchSerial(SearchStatement *stmt) {
  ClauseOccurs *occurs = tableOccurs(stmt);
  // The table's first index is tested and stepped; a VARYING item that is
  // not one of the table's indexes is stepped along with it, a VARYING index
  // of the table takes its place.
  IdentifierExpression *varying = stmt->getVaryingIdentifier();
  IdentifierExpression *stepped =
      occurs->getIndexListSize() ? *occurs->getIndexListBegin() : nullptr;
  IdentifierExpression *alongside = nullptr;
  if (varying && (!stepped || isTableIndex(occurs, varying)))
    stepped = varying;
  else
    alongside = varying;
  CFGBlock *test = currentCFGBlock()->getThenBlock();
  CFGBlock *step = stmt->getIndexChangeBlock();
  if (!stepped || !test || !step || !test->getThenBlock()) {
    codegenInternalError("internal: SEARCH without index or loop blocks");
    return;
  }
  CFGBlock *atEnd = test->getElseBlock() ? test->getElseBlock()
                                         : test->getEndBlock();
  emitBr(test->getLLVMBlock());

  setCurrent(test->getLLVMBlock());
  Value *v = loadInt32(stepped);
  Value *limit = v ? occurrenceLimit(stmt, occurs) : nullptr;
  if (!limit)
    return;
  emitCondBr(new ICmpInst(*currentBlock(), ICmpInst::ICMP_SLE, v, limit,
                          "compare.islt"),
             test->getThenBlock()->getLLVMBlock(), llvmBlockOf(atEnd));

  setCurrent(step->getLLVMBlock());
  stepByOne(stmt, stepped);
  if (alongside && !hasCodegenError())
    stepByOne(stmt, alongside);
  emitBr(test->getLLVMBlock());
}

void CGStmtSearch::emitStmtSearchBinary(SearchStatement *stmt) {
  ClauseOccurs *occurs = tableOccurs(stmt);
  CFGBlock *loop = currentCFGBlock()->getThenBlock();
  CFGBlock *mid = loop ? loop->getThenBlock() : nullptr;
  CFGBlock *keyCmp = stmt->getIndexChangeBlock();
  if (!occurs->getIndexListSize() || !mid || !mid->getSuccessorBlock() ||
      !keyCmp || !keyCmp->getThenBlock() || !keyCmp->getElseBlock()) {
    codegenInternalError("internal: SEARCH ALL without index or loop blocks");
    return;
  }
  IdentifierExpression *index = *occurs->getIndexListBegin();
  DataDescription *indexItem = index->getDataDescription();
  bool firstAscending =
      !occurs->getKeysSize() || (*occurs->getKeysBegin())->getIsAsc();
  BasicBlock *atEnd = llvmBlockOf(loop->getElseBlock() ? loop->getElseBlock()
                                                       : loop->getEndBlock());
  Type *i32 = Type::getInt32Ty(getCtx());

  // Set-up: the bounds [1, limit + 1) and no midpoint yet.
  Value *high = occurrenceLimit(stmt, occurs);
  if (!high)
    return;
  high = emitBinOp(Instruction::Add, high, constI32(1));
  PredefVarPool *pool = PredefVarPool::getPredefPoolInstance();
  auto *prevVar = cast<Int32Var>(pool->getVar(PredefinedVar::VT_INT32));
  auto *highVar = cast<Int32Var>(pool->getVar(PredefinedVar::VT_INT32));
  auto *lowVar = cast<Int32Var>(pool->getVar(PredefinedVar::VT_INT32));
  emitStore(constI32(0), prevVar->getValue(), 4);
  emitStore(high, highVar->getValue(), 4);
  emitStore(constI32(1), lowVar->getValue(), 4);
  emitBr(loop->getLLVMBlock());

  setCurrent(loop->getLLVMBlock());
  Value *lo = emitLoad(i32, lowVar->getValue(), 4);
  Value *hi = emitLoad(i32, highVar->getValue(), 4);
  emitCondBr(new ICmpInst(*currentBlock(), ICmpInst::ICMP_EQ, lo, hi,
                          "compare.loopCond"),
             atEnd, mid->getLLVMBlock());

  // The loop test, the midpoint's only way in, has loaded the bounds.
  setCurrent(mid->getLLVMBlock());
  Value *m = BinaryOperator::Create(
      Instruction::SDiv,
      BinaryOperator::Create(Instruction::Add, lo, hi, "", currentBlock()),
      constI32(2), "", currentBlock());
  Value *prev = emitLoad(i32, prevVar->getValue(), 4);
  Value *same = new ICmpInst(*currentBlock(), ICmpInst::ICMP_EQ, m, prev,
                             "compare.perindex.midindex");
  Value *slot = indexSlot(index);
  if (!slot)
    return;
  emitStore(m, slot, 4);
  emitStore(m, prevVar->getValue(), 4);
  emitCondBr(same, atEnd, mid->getSuccessorBlock()->getLLVMBlock());

  // Key comparison: true moves the high bound down to the midpoint, false
  // the low bound up. Each key condition follows its own key's order.
  setCurrent(keyCmp->getLLVMBlock());
  BasicBlock *highStep = keyCmp->getThenBlock()->getLLVMBlock();
  BasicBlock *lowStep = keyCmp->getElseBlock()->getLLVMBlock();
  if (!stmt->getCondListSize()) {
    codegenInternalError("internal: SEARCH ALL without key conditions");
    return;
  }
  // Each key condition as a comparison of two operands: a relation as it
  // stands, a condition-name as its variable against its value.
  struct KeyTest {
    Expression *Left, *Right;
    bool SameGroup;
    bool First; // the leftmost condition of the WHEN
    size_t Rank;
  };
  std::vector<KeyTest> tests;
  for (auto it = stmt->getCondListBegin(), e = stmt->getCondListEnd(); it != e;
       ++it) {
    bool first = it == stmt->getCondListBegin();
    if (auto *rel = dyn_cast<RelationalCondition>(*it)) {
      tests.push_back({rel->getLeft(), rel->getRight(), sameGroup(rel), first,
                       conditionRank(occurs, rel)});
      continue;
    }
    auto *cn = dyn_cast<ConditionNameCondition>(*it);
    DataIdentifierExpression *ref = cn ? cn->getConditionName() : nullptr;
    DataDescription *level88 = ref ? ref->getDataDescription() : nullptr;
    DataDescription *var = level88 ? level88->getCondNameParent() : nullptr;
    ClauseValue *values = level88 ? level88->getValue() : nullptr;
    if (!var || !values || !values->getPhraseValSize()) {
      codegenInternalError("internal: SEARCH ALL key condition of an unknown "
                           "kind");
      return;
    }
    DataIdentifierExpression *key = var->createExpression(nullptr);
    if (ref->getSubscriptMod())
      key->setSubscriptMod(ref->getSubscriptMod());
    tests.push_back({key, (*values->getPhraseValBegin())->getLiteral1(), false,
                     first, keyRank(occurs, var)});
  }
  // The WHEN may name the keys in any order: the halving follows the KEY
  // phrases, the major key first.
  std::stable_sort(tests.begin(), tests.end(),
                   [](const KeyTest &a, const KeyTest &b) {
                     return a.Rank < b.Rank;
                   });
  // Whether a key condition's greater-than result means the searched value
  // lies below the midpoint.
  auto towardHigh = [&](const KeyTest &t, Value *gt) -> Value * {
    bool keyOnRight;
    Key *key = keyOf(occurs, itemOf(t.Left));
    if (key) {
      keyOnRight = false;
    } else {
      key = keyOf(occurs, itemOf(t.Right));
      keyOnRight = key ? true : (t.First && stmt->getRightHaveIndex());
    }
    bool ascending = key ? key->getIsAsc() : firstAscending;
    if (keyOnRight == ascending)
      return BinaryOperator::CreateNot(gt, "", currentBlock());
    return gt;
  };
  Value *decision = nullptr;
  if (tests.size() == 1) {
    const KeyTest &t = tests.front();
    Value *gt = CGExprConditional::evaluateRelCondition(t.Left, t.Right,
                                                        RCT_GREATER, t.SameGroup);
    decision = gt ? towardHigh(t, gt) : nullptr;
  } else {
    // The first key, in KEY order, that is not equal decides.
    std::vector<Value *> args;
    args.push_back(constI32(2 * tests.size() + 1));
    for (const KeyTest &t : tests) {
      Value *eq = CGExprConditional::evaluateRelCondition(
          t.Left, t.Right, RCT_EQUAL, t.SameGroup);
      Value *gt = eq ? CGExprConditional::evaluateRelCondition(
                           t.Left, t.Right, RCT_GREATER, t.SameGroup)
                     : nullptr;
      if (!gt)
        return;
      args.push_back(zext32(eq));
      args.push_back(zext32(towardHigh(t, gt)));
    }
    Value *chosen = QmcobChoiceIndexForSearch().callFunc(args);
    decision = new TruncInst(chosen, Type::getInt1Ty(getCtx()), "",
                             currentBlock());
  }
  if (!decision)
    return;
  emitCondBr(decision, highStep, lowStep);

  unsigned align = indexItem ? indexItem->getAlignBytes() : 4;
  setCurrent(highStep);
  if (!(slot = indexSlot(index)))
    return;
  emitStore(emitLoad(i32, slot, align), highVar->getValue(), 4);
  setCurrent(lowStep);
  if (!(slot = indexSlot(index)))
    return;
  emitStore(emitLoad(i32, slot, align), lowVar->getValue(), 4);
}

} // namespace qmcob
