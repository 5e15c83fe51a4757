// The INSPECT check: the inspected item, the TALLYING counters, every phrase
// operand against the usage of the inspected item, and the sizes of
// replaced and replacing operands.
#include "Analyzer/SemanticChecker.h"

#include "SCStmtSupport.h"

#include <cstdlib>

using namespace qmcob;
using llvm::dyn_cast;
using llvm::isa;
using stmtcheck::categoryOf;
using stmtcheck::dataItem;

namespace {

// The size in bytes of a nonnumeric literal's value. A national literal
// holds whole characters of two bytes: an odd byte count is completed with
// a blank, as the literal is stored.
long literalSize(const NonNumericLiteralExpression *lit) {
  long n = lit->getLength();
  switch (lit->getLiteralType()) {
  case NNLT_HEX:
    return n / 2;
  case NNLT_NATIONAL_HEX:
    n = (n + 1) / 2;
    return n + n % 2;
  case NNLT_NULL_TERMINATED:
    return n + 1;
  case NNLT_NATIONAL:
    return n + n % 2;
  default:
    return n;
  }
}

// The bytes of one character of an item of `usage`.
long characterSize(UsageType usage) {
  return usage == USAGE_NATIONAL ? 2 : 1;
}

// The size of a replaced operand; 0 when it has none. A figurative
// constant is one character of the inspected item.
long replacedSize(const Expression *e, UsageType usage) {
  if (DataDescription *item = dataItem(e))
    return static_cast<long>(item->getAllocSize());
  if (auto *lit = dyn_cast<NonNumericLiteralExpression>(e))
    return literalSize(lit);
  if (auto *fig = dyn_cast<FigurativeLiteralExpression>(e)) {
    switch (fig->getFigurativeType()) {
    case FT_ZERO:
    case FT_SPACE:
    case FT_HIGH_VALUE:
    case FT_LOW_VALUE:
      return characterSize(usage);
    default:
      return 0;
    }
  }
  return 0;
}

// The size of a replacing operand; -1 when it is only known at run time.
long replacingSize(const Expression *e, long replaced, UsageType usage) {
  if (auto *id = dyn_cast<DataIdentifierExpression>(e)) {
    if (ReferenceModifier *rm = id->getReferenceMod())
      if (Expression *count = rm->getCountExpr()) {
        if (auto *n = dyn_cast<NumericLiteralExpression>(count))
          return std::strtol(n->getData().c_str(), nullptr, 10);
        return -1;
      }
    return id->getDataDescription()
               ? static_cast<long>(id->getDataDescription()->getAllocSize())
               : -1;
  }
  if (isa<FigurativeLiteralExpression>(e))
    return replaced;
  return replacedSize(e, usage);
}

// The length of a CONVERTING operand; -1 for an operand of another kind.
// National literals count the bytes they are stored in, as the items they
// convert do.
long convertingLength(const Expression *e, UsageType usage) {
  if (isa<FigurativeLiteralExpression>(e))
    return characterSize(usage);
  auto *lit = dyn_cast<NonNumericLiteralExpression>(e);
  if (!lit)
    return -1;
  NonNumericLiteralType t = lit->getLiteralType();
  return t == NNLT_NATIONAL || t == NNLT_NATIONAL_HEX ? literalSize(lit)
                                                       : lit->getLength();
}

} // namespace

bool SemanticChecker::checkInspectExpression(UsageType usage,
                                             Expression *operand) {
  switch (operand->getExprType()) {
  case ET_DATA_IDENTIFIER: {
    DataDescription *item = dataItem(operand);
    if (!item || stmtcheck::characterUsage(item) == usage)
      return true;
    break;
  }
  case ET_NONNUMERIC_LITERAL: {
    NonNumericLiteralType t =
        llvm::cast<NonNumericLiteralExpression>(operand)->getLiteralType();
    bool fits =
        (usage == USAGE_DISPLAY &&
         (t == NNLT_PLAIN || t == NNLT_HEX || t == NNLT_NULL_TERMINATED)) ||
        (usage == USAGE_DISPLAY1 && t == NNLT_DBCS) ||
        (usage == USAGE_NATIONAL &&
         (t == NNLT_NATIONAL || t == NNLT_NATIONAL_HEX));
    if (fits)
      return true;
    errorHandler.PushError(ERR_3530, operand);
    return false;
  }
  case ET_FIGURATIVE_LITERAL: {
    bool ok = true;
    auto *fig = llvm::cast<FigurativeLiteralExpression>(operand);
    // NULL stands for no character to look for or put in.
    if (stmtcheck::isWrittenAll(fig) || fig->getFigurativeType() == FT_NULL) {
      errorHandler.PushError(ERR_3530, operand);
      ok = false;
    }
    if (usage == USAGE_DISPLAY1) {
      errorHandler.PushError(ERR_3532, operand);
      ok = false;
    }
    // On a national item the constant is a national character, the one a
    // MOVE of it stores.
    if (ok && usage == USAGE_NATIONAL)
      fig->setIsNational(true);
    return ok;
  }
  default:
    break;
  }
  errorHandler.PushError(ERR_3531, operand);
  return false;
}

bool SemanticChecker::checkInspectOperand(UsageType usage, Expression *operand,
                                          bool stopOnFailure) {
  if (!operand)
    return true;
  bool checked = semanticCheck(*operand);
  if ((!checked && stopOnFailure) || !stmtcheck::isResolved(operand))
    return checked;
  return checkInspectExpression(usage, operand) && checked;
}

bool SemanticChecker::semanticCheck(InspectStatement &stmt) {
  bool ok = true;
  UsageType usage = USAGE_DISPLAY;
  if (IdentifierExpression *id = stmt.getIdentifier()) {
    bool checked = semanticCheck(*id);
    bool kind = isa<DataIdentifierExpression>(id) ||
                isa<FunctionIdentifierExpression>(id);
    if (!kind)
      errorHandler.PushError(ERR_3528_INSPECT_ID, id);
    if (!checked || !kind)
      return false;
    if (DataDescription *item = dataItem(id)) {
      if (!item->isGroupItem() && !isDisplayUsage(item->getUsageType())) {
        errorHandler.PushError(ERR_3528_INSPECT_ID, id);
        ok = false;
      }
      usage = stmtcheck::characterUsage(item);
    } else if (categoryOf(id) == DC_NATIONAL) {
      // A function's national or DBCS text is inspected by its characters.
      usage = USAGE_NATIONAL;
    } else if (categoryOf(id) == DC_DBCS) {
      usage = USAGE_DISPLAY1;
    }
  }
  // The BEFORE and AFTER operands of a phrase.
  auto regions = [&](const std::vector<InspectRegion *> &list, bool stop) {
    for (InspectRegion *r : list)
      if (r)
        ok &= checkInspectOperand(usage, r->getExpr(), stop);
  };

  for (TallyingItem *t : QMCOB_LIST_OF(stmt, TallyingList)) {
    if (!t)
      continue;
    if (IdentifierExpression *counter = t->getIdentifier()) {
      if (!semanticCheck(*counter)) {
        ok = false;
        continue;
      }
      if (!isa<DataIdentifierExpression>(counter) &&
          !isa<SpecialRegisterIdentifierExpression>(counter)) {
        errorHandler.PushError(ERR_3528_INSPECT_ID, counter);
        ok = false;
        continue;
      }
      if (DataDescription *item = dataItem(counter)) {
        if (categoryOf(counter) != DC_NUMERIC) {
          errorHandler.PushError(ERR_3529_TALLYING_ID, counter);
          ok = false;
        }
        const ClausePicture *pic = item->getPicture();
        if (!pic || pic->hasSymbol(PICTURE_P) ||
            pic->getScale() > 0) {
          errorHandler.PushError(ERR_3529_TALLYING_ID, counter);
          ok = false;
        }
      }
    }
    for (TallyingItemFor *f : QMCOB_LIST_OF(*t, TallyingForList)) {
      if (!f)
        continue;
      regions(QMCOB_LIST_OF(*f, InspectRegionList), true);
      for (TallyingRegion *r : QMCOB_LIST_OF(*f, TallyingRegionList)) {
        if (!r)
          continue;
        ok &= checkInspectOperand(usage, r->getExpr(), false);
        regions(QMCOB_LIST_OF(*r, RegionPhraseList), true);
      }
    }
  }

  for (ReplacingItem *item : QMCOB_LIST_OF(stmt, ReplacingList)) {
    if (!item)
      continue;
    if (item->getType() == IRP_CHARACTERS) {
      ok &= checkInspectOperand(usage, item->getExpr(), false);
      regions(QMCOB_LIST_OF(*item, InspectRegionList), false);
      continue;
    }
    for (ReplacingRegion *r : QMCOB_LIST_OF(*item, ReplacingRegionList)) {
      if (!r)
        continue;
      long from = 0, to = 0;
      bool sized = true;
      if (Expression *e = r->getExpr()) {
        ok &= checkInspectOperand(usage, e, false);
        sized &= stmtcheck::isResolved(e);
        from = replacedSize(e, usage);
      }
      if (Expression *e = r->getByExpr()) {
        ok &= checkInspectOperand(usage, e, false);
        sized &= stmtcheck::isResolved(e);
        to = replacingSize(e, from, usage);
      }
      // A length known only at run time, or an operand that did not
      // resolve, gives no size to compare.
      if (sized && to >= 0 && from != to) {
        errorHandler.PushError(ERR_3533, &stmt);
        ok = false;
      }
      regions(QMCOB_LIST_OF(*r, RegionList), false);
    }
  }

  if (ConvertingItem *conv = stmt.getConverting()) {
    Expression *from = conv->getExpr(), *to = conv->getToExpr();
    bool before = ok;
    ok &= checkInspectOperand(usage, from, false);
    ok &= checkInspectOperand(usage, to, false);
    if (before && ok && from && to && !isa<DataIdentifierExpression>(from) &&
        !isa<DataIdentifierExpression>(to)) {
      // A figurative TO operand stands for as many characters as the
      // operand to convert.
      long fl = convertingLength(from, usage);
      long tl = isa<FigurativeLiteralExpression>(to) && fl >= 0
                    ? fl
                    : convertingLength(to, usage);
      if (fl < 0) {
        errorHandler.PushError(ERR_3534, from);
        ok = false;
      }
      if (tl < 0) {
        errorHandler.PushError(ERR_3534, to);
        ok = false;
      }
      if (fl >= 0 && tl >= 0 && fl != tl) {
        errorHandler.PushError(ERR_3533, to);
        ok = false;
      }
    }
    regions(QMCOB_LIST_OF(*conv, RegionList), false);
  }
  return ok;
}
