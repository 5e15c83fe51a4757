// The SEARCH check: the searched table with its OCCURS, INDEXED BY and KEY
// phrases, the VARYING item, the WHEN phrases and AT END; for SEARCH ALL
// the form of the WHEN condition, its simple conditions and the side of the
// first relation that holds the searched key.
#include "Analyzer/SemanticChecker.h"

#include "SCStmtSupport.h"

using namespace qmcob;
using llvm::dyn_cast;
using llvm::dyn_cast_or_null;
using llvm::isa;
using stmtcheck::categoryOf;
using stmtcheck::dataItem;

// Walks the WHEN condition of a SEARCH ALL from left to right and collects its simple conditions
// in the statement. `index` is the table's first index, and is null for every simple condition but
// the leftmost, the only one whose key side is recorded.
bool SemanticChecker::checkBinarySearchCondition(Condition *cond,
                                                 DataDescription *index,
                                                 SearchStatement &stmt) {
  if (auto *neg = dyn_cast_or_null<NegatedCondition>(cond))
    cond = neg->getOperand();
  if (!cond)
    return true;
  bool ok = true;
  if (auto *comb = dyn_cast<CombinedCondition>(cond)) {
    // Only AND can join the key conditions. After an error both operands are still visited, so
    // that their own errors are reported too.
    if (comb->getOpTy() != CBT_AND) {
      errorHandler.PushError(ERR_3500, comb);
      ok = false;
    }
    // The index goes down the left operand only. In A AND B AND C it therefore reaches A alone,
    // however the ANDs are nested.
    ok &= checkBinarySearchCondition(comb->getLeft(), index, stmt);
    ok &= checkBinarySearchCondition(comb->getRight(), nullptr, stmt);
    return ok;
  }
  if (auto *rel = dyn_cast<RelationalCondition>(cond)) {
    stmt.addCondList(rel);
    if (rel->getConditionType() != RCT_EQUAL) {
      errorHandler.PushError(ERR_3500, rel);
      ok = false;
    }
    Expression *left = rel->getLeft();
    if (index) {
      auto *id = dyn_cast_or_null<DataIdentifierExpression>(left);
      SubscriptModifier *subs = id ? id->getSubscriptMod() : nullptr;
      // The left side holds the key if its first subscript is the index. With index I, KEY-1(I) =
      // 5 leaves the flag alone, while 5 = KEY-1(I) sets it.
      bool holdsIndex = subs && subs->getSubscriptSize() > 0 &&
                        dataItem(*subs->getSubscriptBegin()) == index;
      if (!holdsIndex)
        stmt.setRightHaveIndex(true);
    }
    DataCategory c = left ? categoryOf(left) : DC_NONE;
    if (c == DC_INTERNAL_FLOATING_POINT || c == DC_EXTERNAL_FLOATING_POINT) {
      errorHandler.PushError(ERR_3501, rel);
      ok = false;
    }
    if (DataDescription *item = dataItem(left)) {
      UsageType u = item->getUsageType();
      if (u == USAGE_POINTER || u == USAGE_FUNC_POINTER ||
          u == USAGE_PROC_POINTER) {
        errorHandler.PushError(ERR_3502, rel);
        ok = false;
      }
    }
    return ok;
  }
  if (auto *cn = dyn_cast<ConditionNameCondition>(cond)) {
    stmt.addCondList(cn);
    DataDescription *item = dataItem(cn->getConditionName());
    // A condition-name without a value gives nothing to test and passes.
    ClauseValue *value = item ? item->getValue() : nullptr;
    if (!value || value->getPhraseValSize() == 0)
      return true;
    // The condition-name has to stand for equality with a single value, so VALUE 1 2 is rejected
    // here and VALUE 1 THRU 5 by the next test. Looking at the first value is enough there, since
    // a longer list has already failed.
    if (value->getPhraseValSize() > 1) {
      errorHandler.PushError(ERR_3503, cn);
      ok = false;
    }
    PhraseValue *first = *value->getPhraseValBegin();
    if (first && first->isThroughValue()) {
      errorHandler.PushError(ERR_3503, cn);
      ok = false;
    }
    return ok;
  }
  // What remains is neither AND, relation nor condition-name, for instance a class condition, and
  // cannot steer a binary search.
  errorHandler.PushError(ERR_3500, cond);
  return false;
}

bool SemanticChecker::semanticCheck(SearchStatement &stmt) {
  IdentifierExpression *table = stmt.getSearchIdentifier();
  if (!table || !semanticCheck(*table))
    return false;
  auto *tableId = dyn_cast<DataIdentifierExpression>(table);
  if (!tableId) {
    errorHandler.PushError(ERR_3491, table);
    return false;
  }
  DataDescription *item = tableId->getDataDescription();
  ClauseOccurs *occurs = item ? item->getOccurs() : nullptr;
  // Past this point the table is known to have at least one index, which the dereference of the
  // index list's first entry below depends on.
  if (!occurs || occurs->getIndexListSize() == 0) {
    errorHandler.PushError(ERR_3493, table);
    return false;
  }
  bool ok = true;
  bool binary = stmt.getType() == SST_ALL;
  if (binary && occurs->getKeysSize() == 0) {
    errorHandler.PushError(ERR_3495, table);
    ok = false;
  }
  // Each enclosing table needs an index of its own, because the search steps only the innermost
  // one. The loop stops before the topmost ancestor, a record level that COBOL does not let carry
  // OCCURS.
  for (DataDescription *up = item->getParent(); up && up->getParent();
       up = up->getParent())
    if (up->getOccurs() && up->getOccurs()->getIndexListSize() == 0) {
      errorHandler.PushError(ERR_3497, table);
      ok = false;
    }
  // The table is named bare: the search itself supplies the subscript of the element under test.
  if ((tableId->getSubscriptMod() &&
       tableId->getSubscriptMod()->getSubscriptSize() > 0) ||
      tableId->getReferenceMod()) {
    errorHandler.PushError(ERR_3494, table);
    ok = false;
  }

  if (IdentifierExpression *varying = stmt.getVaryingIdentifier()) {
    bool checked = semanticCheck(*varying);
    ok &= checked;
    if (!isa<DataIdentifierExpression>(varying)) {
      errorHandler.PushError(ERR_3498, varying);
      return false;
    }
    DataDescription *v = dataItem(varying);
    // VARYING takes an index data item or an elementary integer. An operand that failed its own
    // check is not reported again here.
    if (checked && v && v->getUsageType() != USAGE_INDEX &&
        (v->isGroupItem() || !stmtcheck::isWholeInteger(varying))) {
      errorHandler.PushError(ERR_3499, varying);
      ok = false;
    }
  }

  DataDescription *index = dataItem(*occurs->getIndexListBegin());
  bool first = true;
  for (SearchWhen *when : QMCOB_LIST_OF(stmt, WhenList)) {
    if (!when)
      continue;
    // A binary search tests one condition: a second WHEN would be folded
    // into the first one's key conditions.
    if (binary && !first) {
      errorHandler.PushError(ERR_4114, when);
      ok = false;
      break;
    }
    first = false;
    if (Condition *c = when->getCondition()) {
      // A WHEN whose condition fails is left at once, without visiting the key test or its
      // statements.
      if (!semanticCheck(*c)) {
        ok = false;
        continue;
      }
      if (binary)
        ok &= checkBinarySearchCondition(c, index, stmt);
    }
    for (Statement *s : QMCOB_LIST_OF(*when, StatementList))
      if (s)
        ok &= semanticCheck(*s);
  }
  for (ExceptionHandler *h : QMCOB_LIST_OF(stmt, AtHandler))
    if (h)
      ok &= semanticCheck(*h);
  return ok;
}
