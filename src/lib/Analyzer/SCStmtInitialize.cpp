// The INITIALIZE check: receiving items and REPLACING phrases; a phrase
// that only repeats the default (numeric items to zero, alphanumeric items
// to spaces) is dropped so that later stages see a plain INITIALIZE.
#include "Analyzer/SemanticChecker.h"

#include "SCStmtSupport.h"

#include <cstdlib>

using namespace qmcob;
using llvm::dyn_cast;
using llvm::isa;
using stmtcheck::dataItem;

// Validates an INITIALIZE statement in passes that share one running result, so one run can report
// several errors through errorHandler. Receivers are checked first, then the REPLACING phrases,
// with a table of categories already seen to catch repeats. A last step looks for phrases that
// match the default fill and walks the receiver's item tree, a group recursing into its children
// and an elementary item comparing its category. The phrase list is removed only if the whole tree
// fits the categories found.
bool SemanticChecker::checkDataCategoryForInitialize(DataDescription *item,
                                                     DataCategory first,
                                                     DataCategory second) {
  QM_ASSERT(item, "NULL Reference");
  return item->isGroupItem() ? checkDataCategoryGroup(item, first, second)
                             : checkDataCategoryElem(item, first, second);
}

// One child outside the two categories refuses the whole group, at any depth. A group without
// children yields true.
bool SemanticChecker::checkDataCategoryGroup(DataDescription *group,
                                             DataCategory first,
                                             DataCategory second) {
  for (DataDescription *child : QMCOB_LIST_OF(*group, Children))
    if (!checkDataCategoryForInitialize(child, first, second))
      return false;
  return true;
}

// The match is exact: a numeric-edited item does not count as DC_NUMERIC, so one such item in a
// group keeps the phrases.
bool SemanticChecker::checkDataCategoryElem(DataDescription *item,
                                            DataCategory first,
                                            DataCategory second) {
  DataCategory c = item->getDataCategory();
  return c == first || c == second;
}

namespace {

// Whether a REPLACING BY operand is the figurative ZERO or an integer
// literal of value 0.
bool isZeroValue(const Expression *e) {
  if (auto *fig = dyn_cast<FigurativeLiteralExpression>(e))
    return fig->getFigurativeType() == FT_ZERO;
  auto *lit = dyn_cast<NumericLiteralExpression>(e);
  // The integer test must come first, since strtol stops at the decimal point and would read 0.5
  // as 0. A literal 000 does count as zero.
  return lit && lit->getLiteralType() == NLT_INTEGER &&
         std::strtol(lit->getData().c_str(), nullptr, 10) == 0;
}

// Whether a REPLACING BY operand is the figurative SPACE or a literal of
// one space.
bool isSpaceValue(const Expression *e) {
  if (auto *fig = dyn_cast<FigurativeLiteralExpression>(e))
    return fig->getFigurativeType() == FT_SPACE;
  auto *lit = dyn_cast<NonNumericLiteralExpression>(e);
  return lit && lit->getData() == " ";
}

} // namespace

bool SemanticChecker::semanticCheck(InitializeStatement &stmt) {
  bool ok = true;
  std::vector<IdentifierExpression *> idents =
      QMCOB_LIST_OF(stmt, IdentifierList);
  for (IdentifierExpression *id : idents) {
    if (!id)
      continue;
    if (!semanticCheck(*id)) {
      ok = false;
      continue;
    }
    // Special registers skip the item rules below, which need a data description.
    if (isa<SpecialRegisterIdentifierExpression>(id))
      continue;
    if (!isa<DataIdentifierExpression>(id)) {
      errorHandler.PushError(ERR_3508, &stmt);
      ok = false;
      continue;
    }
    DataDescription *item = dataItem(id);
    if (!item)
      continue;
    if (item->getRenames()) {
      errorHandler.PushError(ERR_3510, id);
      ok = false;
    }
    // All three conditions must hold: a table with a DEPENDING ON name at a level other than 1
    // passes here.
    if (item->getOccurs() && item->getOccurs()->getOdoName() &&
        item->getLevelNum() == 1) {
      errorHandler.PushError(ERR_3511, id);
      ok = false;
    }
    // A group has no single category to test, and its children are not examined here.
    if (item->isGroupItem())
      continue;
    DataCategory c = stmtcheck::categoryOf(id);
    if (c == DC_NONE || c == DC_POINTER || c == DC_INDEX) {
      errorHandler.PushError(ERR_3508, &stmt);
      ok = false;
    }
  }

  std::vector<InitializeReplacingItem *> replacing =
      QMCOB_LIST_OF(stmt, ReplacingList);
  bool seen[IRT_DBCS + 1] = {};
  for (InitializeReplacingItem *r : replacing) {
    if (!r)
      continue;
    // Types above IRT_DBCS share the IRT_NONE slot, which keeps the index inside the array.
    unsigned type = r->getType() <= IRT_DBCS ? r->getType() : IRT_NONE;
    if (seen[type]) {
      errorHandler.PushError(ERR_3512, r);
      ok = false;
      continue;
    }
    // Set before the operand is checked, so a later phrase for the same category is a duplicate
    // even if this operand fails.
    seen[type] = true;
    Expression *by = r->getByExpr();
    if (!by)
      continue;
    if (!semanticCheck(*by)) {
      ok = false;
      continue;
    }
    // A pointer or NULL fills no category; a floating-point value fills
    // the numeric ones only, and an alphabetic, alphanumeric-edited or
    // DBCS one all but those.
    DataCategory byCat = stmtcheck::categoryOf(by);
    auto *byNumber = dyn_cast<NumericLiteralExpression>(by);
    bool floating = byCat == DC_INTERNAL_FLOATING_POINT ||
                    byCat == DC_EXTERNAL_FLOATING_POINT ||
                    (byNumber && byNumber->getLiteralType() == NLT_FLOAT);
    bool numeric = type == IRT_NUMERIC || type == IRT_NUMERIC_EDITED;
    // For example, NUMERIC BY an alphabetic item is refused, and so is ALPHANUMERIC BY a
    // floating-point literal.
    if (byCat == DC_POINTER || (floating && !numeric) ||
        ((byCat == DC_ALPHABETIC || byCat == DC_ALPHANUMERIC_EDITED ||
          byCat == DC_DBCS) &&
         numeric)) {
      errorHandler.PushError(ERR_3508, r);
      ok = false;
      continue;
    }
    if (auto *byId = dyn_cast<DataIdentifierExpression>(by)) {
      DataDescription *d = byId->getDataDescription();
      // A group with a group usage is let through.
      if (d && d->isGroupItem() && !d->getGroupUsage()) {
        errorHandler.PushError(ERR_3509, r);
        ok = false;
      }
    } else if (!isa<LiteralExpression>(by) &&
               !isa<SpecialRegisterIdentifierExpression>(by)) {
      errorHandler.PushError(ERR_3508, r);
      ok = false;
    }
  }

  // Only two phrases can match a default, so a longer list is left as it is.
  if (replacing.empty() || replacing.size() > 2)
    return ok;
  bool zeroFound = false, spaceFound = false;
  for (InitializeReplacingItem *r : replacing) {
    if (!r || !r->getByExpr())
      continue;
    if (r->getType() == IRT_NUMERIC && isZeroValue(r->getByExpr()))
      zeroFound = true;
    else if (r->getType() == IRT_ALPHANUMERIC && isSpaceValue(r->getByExpr()))
      spaceFound = true;
  }
  // With several receivers the list stays, because it applies to all of them.
  DataDescription *item = idents.size() == 1 ? dataItem(idents.front()) : nullptr;
  if (!item || (!zeroFound && !spaceFound))
    return ok;
  DataCategory first = zeroFound ? DC_NUMERIC : DC_ALPHANUMERIC;
  DataCategory second = zeroFound && spaceFound ? DC_ALPHANUMERIC : DC_NONE;
  // Take a group of one numeric and one alphanumeric item with only NUMERIC BY ZERO: second is
  // DC_NONE, the alphanumeric child fails and the phrase stays, since a plain INITIALIZE would
  // also blank that child. With ALPHANUMERIC BY SPACE added, both children fit and the list goes.
  if (checkDataCategoryForInitialize(item, first, second))
    stmt.resetReplacingList();
  return ok;
}
