// The SET check: index stepping, index and integer assignment, pointers and
// ADDRESS OF, switches set ON or OFF, condition-names set TRUE and ENTRY
// pointers, one item at a time.
#include "Analyzer/SemanticChecker.h"

#include "SCStmtSupport.h"

#include <cstdlib>

using namespace qmcob;
using llvm::dyn_cast;
using llvm::dyn_cast_or_null;
using llvm::isa;
using stmtcheck::categoryOf;
using stmtcheck::dataItem;

namespace {

bool isPointerUsage(UsageType u) {
  return u == USAGE_POINTER || u == USAGE_PROC_POINTER ||
         u == USAGE_FUNC_POINTER;
}

// The value of an integer literal's text.
long literalValue(const NumericLiteralExpression *lit) {
  // Conversion stops at the first character that is no digit, so "12.5" would give 12; callers
  // test separately that the literal is an integer.
  return std::strtol(lit->getData().c_str(), nullptr, 10);
}

} // namespace

// The tests of an ADDRESS OF receiver's operand: a level-01 or level-77
// LINKAGE item without reference modification.
static bool checkAddressOfReceiver(ErrorHandler &eh, SetStatement &stmt,
                                   SpecialRegisterIdentifierExpression *sr) {
  // An operand that is not bound to a data item leaves nothing to test and counts as passed.
  auto *id = dyn_cast_or_null<DataIdentifierExpression>(sr->getIdent());
  if (!id || !id->getDataDescription())
    return true;
  DataDescription *item = id->getDataDescription();
  bool ok = true;
  // Only a LINKAGE item has an address the program can set; items of the other sections have
  // storage of their own. The three tests are independent, so one operand can draw several errors.
  if (item->getStorageType() != STORAGE_LINKAGE) {
    eh.PushError(ERR_3478, &stmt);
    ok = false;
  }
  if (item->getLevelNum() != 1 && item->getLevelNum() != 77) {
    eh.PushError(ERR_3479, id);
    ok = false;
  }
  if (id->getReferenceMod()) {
    eh.PushError(ERR_3480, &stmt);
    ok = false;
  }
  return ok;
}

// Each item is checked by its kind: UP BY and DOWN BY first, then the TO forms by the type of
// their sending value. Most errors are recorded and the loop goes on, so one run reports problems
// in several items.
bool SemanticChecker::semanticCheck(SetStatement &stmt) {
  if (stmt.getItemListSize() == 0) {
    errorHandler.PushError(ERR_3472, &stmt);
    return false;
  }
  bool ok = true;
  // Reports an error and marks the statement as failed without leaving the loop; the caller
  // decides whether to go on with the item.
  auto fail = [&](ErrorCode code, Node *where) {
    errorHandler.PushError(code, where);
    ok = false;
  };

  for (SetItem *item : QMCOB_LIST_OF(stmt, ItemList)) {
    if (!item)
      continue;
    std::vector<IdentifierExpression *> receivers =
        QMCOB_LIST_OF(*item, SetList);
    // Both can be null: an item may have no TO value, and a value such as TRUE or NULL needs no
    // sending expression. Each case below tests what it uses.
    SetToValue *value = item->getToValue();
    Expression *sending = value ? value->getToExpr() : nullptr;

    if (item->getType() == SIT_UP_BY || item->getType() == SIT_DOWN_BY) {
      if (receivers.empty()) {
        fail(ERR_3472, &stmt);
        continue;
      }
      for (IdentifierExpression *r : receivers) {
        if (!semanticCheck(*r)) {
          ok = false;
          continue;
        }
        DataDescription *d = dataItem(r);
        // Only index items can be stepped. A data reference without a bound item passes here, as
        // its usage is unknown.
        if (!isa<DataIdentifierExpression>(r) ||
            (d && d->getUsageType() != USAGE_INDEX))
          fail(ERR_3475, &stmt);
      }
      // A value of the wrong type is reported, but if it still carries an expression, that
      // expression is checked as well.
      if (!value || value->getType() != STT_VALUE) {
        fail(ERR_3476, &stmt);
        if (!sending)
          continue;
      }
      if (!sending)
        continue;
      if (!semanticCheck(*sending))
        return false;
      if (isa<DataIdentifierExpression>(sending)) {
        // The step must be a whole number. The test for a resolved operand keeps an unresolved
        // name from being reported as a non-integer.
        if (stmtcheck::isGroupOperand(sending) ||
            (stmtcheck::isResolved(sending) &&
             !stmtcheck::isWholeInteger(sending)))
          fail(ERR_3477, &stmt);
      } else if (auto *lit = dyn_cast<NumericLiteralExpression>(sending)) {
        // The type is tested first, so only integer literals are converted. UP BY 0 is rejected
        // because it would leave the index where it is.
        if (lit->getLiteralType() != NLT_INTEGER)
          fail(ERR_3473, &stmt);
        else if (literalValue(lit) == 0)
          fail(ERR_3483, lit);
      } else {
        fail(ERR_3476, &stmt);
      }
      continue;
    }

    if (item->getType() != SIT_TO) {
      fail(ERR_3472, &stmt);
      continue;
    }
    switch (value ? value->getType() : STT_NONE) {
    case STT_NONE:
      break;
    case STT_ON:
    case STT_OFF: {
      if (receivers.empty()) {
        fail(ERR_3474, item);
        break;
      }
      for (IdentifierExpression *r : receivers) {
        // The receivers here are mnemonic names for switches, which the parser delivers as data
        // references. They are looked up in SPECIAL-NAMES and do not go through the operand check,
        // which would search for a data item.
        auto *id = dyn_cast<DataIdentifierExpression>(r);
        if (!id) {
          fail(ERR_3475, &stmt);
          continue;
        }
        QualifiedWord *q = id->getQualifiedWord();
        // A mnemonic name cannot be qualified: A OF B has two names and is rejected.
        if (!q || q->getNamesSize() != 1) {
          fail(ERR_3472, q ? static_cast<Node *>(q) : id);
          continue;
        }
        Word *name = *q->getNamesBegin();
        ParaSpecialNames *special = stmtcheck::currentSpecialNames();
        if (!special) {
          fail(ERR_3405, name);
          continue;
        }
        if (!special->findClauseEnvNameByWord(name))
          fail(ERR_3405, name);
        item->addMnemonicName(name);
      }
      break;
    }
    case STT_NULL:
      if (receivers.empty()) {
        fail(ERR_3474, &stmt);
        break;
      }
      for (IdentifierExpression *r : receivers) {
        if (!semanticCheck(*r)) {
          ok = false;
          continue;
        }
        // The category is tested before the kind of receiver, and the tests below still run after
        // an error. A numeric data item therefore draws ERR_3478 here and ERR_3475 from its usage.
        if (categoryOf(r) != DC_POINTER)
          fail(ERR_3478, &stmt);
        if (auto *sr = dyn_cast<SpecialRegisterIdentifierExpression>(r)) {
          // ADDRESS OF is the only special register that can receive NULL, and its operand must
          // then pass the LINKAGE tests.
          if (sr->getType() != SR_ADDRESS_OF)
            fail(ERR_3475, &stmt);
          else if (!checkAddressOfReceiver(errorHandler, stmt, sr))
            ok = false;
        } else if (DataDescription *d = dataItem(r)) {
          if (!isPointerUsage(d->getUsageType()))
            fail(ERR_3475, &stmt);
        } else if (!isa<DataIdentifierExpression>(r)) {
          fail(ERR_3475, &stmt);
        }
      }
      break;
    case STT_TRUE:
      // Condition-names are held in a list of their own, not among the receivers, so that list
      // decides whether there is anything to set.
      if (item->getCondListSize() == 0) {
        fail(ERR_3474, &stmt);
        break;
      }
      for (Condition *c : QMCOB_LIST_OF(*item, CondList)) {
        if (!c)
          continue;
        // SET TO TRUE works by moving the condition-name's value to its item; a relation or class
        // condition has no such value.
        if (c->getType() != CT_CONDITION_NAME)
          fail(ERR_3481, &stmt);
        else
          ok &= semanticCheck(*c);
      }
      break;
    case STT_ENTRY: {
      if (!sending) {
        fail(ERR_3482, &stmt);
        break;
      }
      ok &= semanticCheck(*sending);
      // The category of an unresolved operand means nothing, so the item is left without a further
      // error.
      if (!stmtcheck::isResolved(sending))
        break;
      DataCategory c = categoryOf(sending);
      // The operand names the entry as text, so a literal or item must be alphabetic or
      // alphanumeric; a numeric one is refused.
      if (c != DC_ALPHABETIC && c != DC_ALPHANUMERIC)
        fail(ERR_3482, &stmt);
      // The entry is stored in each receiver, a pointer item resolved here
      // like any other operand.
      for (IdentifierExpression *r : receivers) {
        if (!semanticCheck(*r)) {
          ok = false;
          continue;
        }
        DataDescription *d =
            isa<DataIdentifierExpression>(r) ? dataItem(r) : nullptr;
        if (!d || !isPointerUsage(d->getUsageType()))
          fail(ERR_3475, &stmt);
      }
      break;
    }
    case STT_VALUE:
      if (!sending) {
        fail(ERR_3472, &stmt);
        break;
      }
      // The sending operand is checked once, ahead of the receivers, because each of them is then
      // matched against its category and usage.
      if (!semanticCheck(*sending)) {
        ok = false;
        break;
      }
      if (receivers.empty())
        fail(ERR_3472, &stmt);
      for (IdentifierExpression *r : receivers) {
        if (!semanticCheck(*r)) {
          ok = false;
          continue;
        }
        // An unresolved receiver has no dependable category to choose a rule by, so the pairing
        // test is skipped.
        if (!stmtcheck::isResolved(r))
          continue;
        ok &= checkSetToValue(stmt, r, sending);
      }
      break;
    }
  }
  return ok;
}

// Matches one receiver with the sending operand. The receiver's category picks the rules: numeric
// and index receivers take positions, pointers take addresses, and other categories are refused.
// Both operands must have been checked before, since their categories and bound items are read
// here.
bool SemanticChecker::checkSetToValue(SetStatement &stmt,
                                      IdentifierExpression *r,
                                      Expression *sending) {
  DataCategory rc = categoryOf(r);
  DataCategory sc = categoryOf(sending);
  if (rc == DC_NUMERIC || rc == DC_INDEX) {
    if (sc == DC_INDEX)
      return true;
    if (sc != DC_NUMERIC) {
      errorHandler.PushError(ERR_3483, &stmt);
      return false;
    }
    auto *lit = dyn_cast<NumericLiteralExpression>(sending);
    // An occurrence number starts at 1, so SET I TO 1 passes and SET I TO 0 fails. For an integer
    // data item the value is known only at run time, so only its being an integer is tested.
    if (!sending->isInteger() || (lit && literalValue(lit) < 1)) {
      errorHandler.PushError(ERR_3483, sending);
      return false;
    }
    return true;
  }
  if (rc != DC_POINTER) {
    errorHandler.PushError(ERR_3474, &stmt);
    return false;
  }

  bool ok = true;
  DataDescription *d = dataItem(r);
  // These two usages are settled before the address rules below, so past this block a data item
  // receiver can only be a plain USAGE POINTER.
  if (isa<DataIdentifierExpression>(r) && d &&
      (d->getUsageType() == USAGE_PROC_POINTER ||
       d->getUsageType() == USAGE_FUNC_POINTER)) {
    // A procedure or function pointer takes another pointer.
    DataDescription *s = dataItem(sending);
    if (!s || !isPointerUsage(s->getUsageType())) {
      errorHandler.PushError(ERR_3476, &stmt);
      return false;
    }
    return true;
  }
  if (isa<DataIdentifierExpression>(r) &&
      (!d || d->getUsageType() != USAGE_POINTER)) {
    errorHandler.PushError(ERR_3478, &stmt);
    return false;
  }
  // The remaining pointer receivers are data items and special registers; the register is narrowed
  // down to ADDRESS OF next.
  if (!isa<DataIdentifierExpression>(r) &&
      !isa<SpecialRegisterIdentifierExpression>(r)) {
    errorHandler.PushError(ERR_3475, &stmt);
    return false;
  }
  if (auto *sr = dyn_cast<SpecialRegisterIdentifierExpression>(r)) {
    if (sr->getType() != SR_ADDRESS_OF) {
      errorHandler.PushError(ERR_3475, &stmt);
      return false;
    }
    // The result is kept and not returned, so that errors in the sending operand are reported in
    // the same run; later successful exits return `ok` for this reason.
    ok &= checkAddressOfReceiver(errorHandler, stmt, sr);
  }

  // The sending value of an address receiver.
  if (auto *sr = dyn_cast<SpecialRegisterIdentifierExpression>(sending)) {
    if (sr->getType() != SR_ADDRESS_OF) {
      errorHandler.PushError(ERR_3475, &stmt);
      return false;
    }
    auto *id = dyn_cast_or_null<DataIdentifierExpression>(sr->getIdent());
    DataDescription *item = id ? id->getDataDescription() : nullptr;
    // Without a bound item the sending side cannot be judged, so the receiver's result stands.
    if (!item)
      return ok;
    switch (item->getStorageType()) {
    case STORAGE_WORKING:
    case STORAGE_LOCAL:
    case STORAGE_FILE:
    case STORAGE_LINKAGE:
      // Level 66 renames other items and level 88 is a condition-name; neither has storage of its
      // own whose address could be taken.
      if (item->getLevelNum() == 66 || item->getLevelNum() == 88) {
        errorHandler.PushError(ERR_3484, id);
        return false;
      }
      return ok;
    default:
      errorHandler.PushError(ERR_3478, id);
      return false;
    }
  }
  DataDescription *s = dataItem(sending);
  // Only a USAGE POINTER item can supply an address; procedure and function pointers are refused.
  // An operand that is no data item is reported at the statement.
  if (!s || s->getUsageType() != USAGE_POINTER) {
    errorHandler.PushError(ERR_3476,
                           s ? static_cast<Node *>(sending) : &stmt);
    return false;
  }
  return ok;
}
