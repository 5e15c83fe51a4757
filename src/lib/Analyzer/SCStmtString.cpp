// STRING and UNSTRING checks: the kinds, categories and usages of the
// operands against the receiving items, and the overflow phrases.
#include "Analyzer/SemanticChecker.h"

#include "SCStmtSupport.h"

using namespace qmcob;
using llvm::dyn_cast;
using llvm::isa;
using stmtcheck::categoryOf;
using stmtcheck::dataItem;

namespace {

// Whether a numeric item's PICTURE has a P position.
bool hasScalingP(const DataDescription *item) {
  return item && item->getPicture() &&
         item->getPicture()->hasSymbol(PICTURE_P);
}

bool isEditedOrExternalFloat(DataCategory c) {
  return c == DC_NUMERIC_EDITED || c == DC_ALPHANUMERIC_EDITED ||
         c == DC_NATIONAL_EDITED || c == DC_EXTERNAL_FLOATING_POINT;
}

} // namespace

bool SemanticChecker::checkStringIdentifier(Expression *operand, bool display,
                                            bool display1, bool national) {
  if (!semanticCheck(*operand))
    return false;
  bool accepted = false;
  switch (operand->getExprType()) {
  case ET_DATA_IDENTIFIER: {
    DataDescription *item = dataItem(operand);
    if (!item)
      return false;
    UsageType u = stmtcheck::characterUsage(item);
    if ((display && u == USAGE_DISPLAY) || (display1 && u == USAGE_DISPLAY1) ||
        (national && u == USAGE_NATIONAL)) {
      if (categoryOf(operand) == DC_NUMERIC && hasScalingP(item)) {
        errorHandler.PushError(ERR_3514, operand);
        return false;
      }
      return true;
    }
    break;
  }
  case ET_NONNUMERIC_LITERAL:
    accepted = llvm::cast<NonNumericLiteralExpression>(operand)
                   ->getLiteralType() != NNLT_NATIONAL_HEX;
    break;
  case ET_FIGURATIVE_LITERAL: {
    auto *fig = llvm::cast<FigurativeLiteralExpression>(operand);
    accepted = !stmtcheck::isWrittenAll(fig) &&
               fig->getFigurativeType() != FT_NULL;
    // In a STRING of national items the constant is the national
    // character a MOVE of it stores.
    if (accepted && national)
      fig->setIsNational(true);
    break;
  }
  case ET_FUNCTION_IDENTIFIER: {
    IntrinsicType t =
        llvm::cast<FunctionIdentifierExpression>(operand)->getIntrinsicType();
    // The IDEAL functions, every function whose result is alphanumeric
    // (its category was set by the function's own check), and a national
    // or DBCS result where the receiver holds those characters, as an item
    // of that usage is.
    DataCategory result = categoryOf(operand);
    accepted = (t >= FN_IDEAL_ROUND && t <= FN_IDEAL_SUBSTR) ||
               result == DC_ALPHANUMERIC || result == DC_ALPHABETIC ||
               (national && result == DC_NATIONAL) ||
               (display1 && result == DC_DBCS);
    break;
  }
  case ET_SPECIAL_REGISTER: {
    SpecialRegisterType t =
        llvm::cast<SpecialRegisterIdentifierExpression>(operand)->getType();
    accepted = t == SR_XML_EVENT || t == SR_XML_TEXT;
    break;
  }
  default:
    break;
  }
  if (accepted)
    return true;
  errorHandler.PushError(ERR_3513, operand);
  return false;
}

bool SemanticChecker::semanticCheck(StringStatement &stmt) {
  IdentifierExpression *into = stmt.getIntoIdentifier();
  if (!into || !semanticCheck(*into))
    return false;
  bool ok = true;
  if (isEditedOrExternalFloat(categoryOf(into))) {
    errorHandler.PushError(ERR_3516, into);
    ok = false;
  }
  bool display = false, display1 = false, national = false;
  if (DataDescription *item = dataItem(into)) {
    if (item->getJustified()) {
      errorHandler.PushError(ERR_3516, into);
      ok = false;
    }
    UsageType u = stmtcheck::characterUsage(item);
    display = u == USAGE_DISPLAY;
    display1 = u == USAGE_DISPLAY1;
    national = u == USAGE_NATIONAL;
  }

  for (StringItem *item : QMCOB_LIST_OF(stmt, ItemList)) {
    if (!item)
      continue;
    for (Expression *op : QMCOB_LIST_OF(*item, StringNameList))
      if (op)
        ok &= checkStringIdentifier(op, display, display1, national);
    if (item->getType() != SDT_SIZE && item->getDelimitedName())
      ok &= checkStringIdentifier(item->getDelimitedName(), display, display1,
                                  national);
  }

  if (IdentifierExpression *ptr = stmt.getWithPointerIdentifier()) {
    if (!semanticCheck(*ptr))
      ok = false;
    if (stmtcheck::isResolved(ptr)) {
      // The pointer is a numeric item that the statement updates.
      if (categoryOf(ptr) != DC_NUMERIC || !dataItem(ptr)) {
        errorHandler.PushError(ERR_3518, ptr);
        ok = false;
      } else if (hasScalingP(dataItem(ptr))) {
        errorHandler.PushError(ERR_3514, ptr);
        return false;
      } else if (!ptr->isInteger()) {
        errorHandler.PushError(ERR_3526, ptr);
        ok = false;
      }
    }
  }

  for (ExceptionHandler *h : QMCOB_LIST_OF(stmt, OverflowHandler))
    if (h)
      ok &= semanticCheck(*h);
  return ok;
}

// Whether an operand of `category` suits INTO items of `usage`.
static bool unstringTypeFits(UsageType usage, DataCategory category) {
  switch (usage) {
  case USAGE_DISPLAY:
    return category == DC_ALPHABETIC || category == DC_ALPHANUMERIC ||
           category == DC_ALPHANUMERIC_EDITED;
  case USAGE_NATIONAL:
    return category == DC_NATIONAL || category == DC_NATIONAL_EDITED;
  case USAGE_DISPLAY1:
    return category == DC_DBCS;
  default:
    return true;
  }
}

bool SemanticChecker::checkUnstringExprType(Statement &stmt, UsageType usage,
                                            DataCategory category) {
  bool accepted = unstringTypeFits(usage, category);
  if (!accepted)
    errorHandler.PushError(ERR_3522, &stmt);
  return accepted;
}

// The COUNT IN, POINTER and TALLYING IN items of UNSTRING: numeric integer
// data items.
static bool checkUnstringCounter(ErrorHandler &eh, IdentifierExpression *id) {
  if (!stmtcheck::isResolved(id))
    return false;
  DataDescription *item = dataItem(id);
  // An integer scaled by P is no counter either: its text names P.
  if (!item || categoryOf(id) != DC_NUMERIC || hasScalingP(item)) {
    eh.PushError(ERR_3525, id);
    return false;
  }
  if (!id->isInteger()) {
    eh.PushError(ERR_3526, id);
    return false;
  }
  return true;
}

bool SemanticChecker::semanticCheck(UnstringStatement &stmt) {
  bool ok = true;
  // The message of an operand that does not suit the receivers names the
  // statement: it is given once, however many operands differ.
  bool typeReported = false;
  auto typeFits = [&](UsageType usage, DataCategory c) {
    if (unstringTypeFits(usage, c))
      return true;
    if (!typeReported)
      checkUnstringExprType(stmt, usage, c);
    typeReported = true;
    return false;
  };
  std::vector<UnstringIntoItem *> intos = QMCOB_LIST_OF(stmt, IntoList);
  UsageType usage = USAGE_NONE;
  if (intos.empty()) {
    errorHandler.PushError(ERR_3519, &stmt);
    ok = false;
  } else if (intos.front() && intos.front()->getTargetIdentifier()) {
    IdentifierExpression *first = intos.front()->getTargetIdentifier();
    semanticCheck(*first);
    // Without an item for the first target no usage is compared.
    if (DataDescription *item = dataItem(first))
      usage = stmtcheck::characterUsage(item);
  }

  if (Expression *src = stmt.getSourceIdentifier()) {
    if (!semanticCheck(*src))
      ok = false;
    if (ok) {
      DataCategory c = stmtcheck::characterCategory(src);
      switch (c) {
      case DC_ALPHABETIC:
      case DC_ALPHANUMERIC:
      case DC_ALPHANUMERIC_EDITED:
      case DC_DBCS:
      case DC_NATIONAL:
      case DC_NATIONAL_EDITED:
        break;
      default:
        errorHandler.PushError(ERR_3520, src);
        ok = false;
      }
      ok &= typeFits(usage, c);
    }
  }

  for (UnstringDelimitedItem *d : QMCOB_LIST_OF(stmt, DelimiterList)) {
    Expression *delim = d ? d->getDelimiter() : nullptr;
    if (!delim)
      continue;
    if (!semanticCheck(*delim)) {
      ok = false;
      continue;
    }
    DataCategory c = stmtcheck::characterCategory(delim);
    if (auto *fig = dyn_cast<FigurativeLiteralExpression>(delim)) {
      if (stmtcheck::isWrittenAll(fig)) {
        errorHandler.PushError(ERR_3521, delim);
        ok = false;
      } else if (usage == USAGE_NATIONAL &&
                 fig->getFigurativeType() != FT_NULL) {
        // Splitting national items, the constant is the national character
        // a MOVE of it stores.
        fig->setIsNational(true);
        c = DC_NATIONAL;
      } else if (fig->getFigurativeType() == FT_ZERO) {
        c = DC_ALPHANUMERIC;
      }
    } else if (!isa<DataIdentifierExpression>(delim) &&
               !isa<NonNumericLiteralExpression>(delim)) {
      errorHandler.PushError(ERR_3521, delim);
      ok = false;
    }
    ok &= typeFits(usage, c);
  }

  for (UnstringIntoItem *into : intos) {
    IdentifierExpression *target = into ? into->getTargetIdentifier() : nullptr;
    if (!target)
      continue;
    if (!semanticCheck(*target)) {
      ok = false;
      continue;
    }
    if (!isa<DataIdentifierExpression>(target)) {
      errorHandler.PushError(ERR_3523, target);
      ok = false;
      continue;
    }
    DataDescription *item = dataItem(target);
    // Each receiving item takes a part of the text as MOVE would: MOVE
    // refuses text to a pointer, an index or a floating-point item.
    UsageType u = item ? item->getUsageType() : USAGE_NONE;
    if (u == USAGE_POINTER || u == USAGE_PROC_POINTER ||
        u == USAGE_FUNC_POINTER || u == USAGE_INDEX || u == USAGE_COMP1 ||
        u == USAGE_COMP2) {
      errorHandler.PushError(ERR_3488, target);
      ok = false;
      continue;
    }
    if (usage != USAGE_NONE && item &&
        stmtcheck::characterUsage(item) != usage) {
      errorHandler.PushError(ERR_3524, target);
      ok = false;
      continue;
    }
    if (IdentifierExpression *delim = into->getDelimiter()) {
      if (!semanticCheck(*delim)) {
        ok = false;
        continue;
      }
      ok &= typeFits(usage, stmtcheck::characterCategory(delim));
    }
    if (IdentifierExpression *count = into->getCountIdentifier()) {
      if (!semanticCheck(*count))
        ok = false;
      if (stmtcheck::isResolved(count))
        ok &= checkUnstringCounter(errorHandler, count);
    }
  }

  if (IdentifierExpression *ptr = stmt.getWithPointerId()) {
    if (!semanticCheck(*ptr))
      ok = false;
    if (stmtcheck::isResolved(ptr))
      ok &= checkUnstringCounter(errorHandler, ptr);
  }
  if (IdentifierExpression *tally = stmt.getTallyingId()) {
    if (!semanticCheck(*tally) || !isa<DataIdentifierExpression>(tally))
      ok = false;
    else if (stmtcheck::isResolved(tally))
      ok &= checkUnstringCounter(errorHandler, tally);
  }

  for (ExceptionHandler *h : QMCOB_LIST_OF(stmt, OverflowHandler))
    if (h)
      ok &= semanticCheck(*h);
  return ok;
}
