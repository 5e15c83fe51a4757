// CANCEL, ENTRY and STOP checks, the ENTRY USING parameters, and the names
// of entry points, unique over the whole compilation input.
#include "Analyzer/SemanticChecker.h"

#include "SCStmtSupport.h"

using namespace qmcob;
using llvm::dyn_cast;
using llvm::dyn_cast_or_null;
using llvm::isa;
using stmtcheck::categoryOf;
using stmtcheck::dataItem;

// Checks the program names of CANCEL, the literal and parameters of ENTRY, and the literal of
// STOP. ENTRY is the one with lasting state: its literal is looked up in entryNameList by
// findEntryNames and then added, so the result depends on the statements checked before it. Its
// USING operands go through the Parameter check. A false result does not always come with an error
// pushed here, since a null operand or a failed nested check also gives false.
bool SemanticChecker::semanticCheck(CancelStatement &stmt) {
  bool ok = true;
  for (Expression *name : QMCOB_LIST_OF(stmt, ProgramList)) {
    if (!name)
      continue;
    if (!semanticCheck(*name)) {
      ok = false;
      continue;
    }
    if (isa<DataIdentifierExpression>(name)) {
      // An unresolved name is passed over without an error and without clearing ok.
      if (!stmtcheck::isResolved(name))
        continue;
      DataCategory c = stmtcheck::characterCategory(name);
      // A numeric item is accepted only with usage DISPLAY, so a numeric item of any other usage
      // gets ERR_3456.
      bool zoned = c == DC_NUMERIC && dataItem(name) &&
                   dataItem(name)->getUsageType() == USAGE_DISPLAY;
      if (c != DC_ALPHABETIC && c != DC_ALPHANUMERIC && !zoned) {
        errorHandler.PushError(ERR_3456, name);
        ok = false;
      }
    } else if (isa<NonNumericLiteralExpression>(name)) {
      DataCategory c = categoryOf(name);
      if (c != DC_ALPHABETIC && c != DC_ALPHANUMERIC) {
        errorHandler.PushError(ERR_3457, name);
        ok = false;
      }
    } else {
      errorHandler.PushError(ERR_3458, name);
      ok = false;
    }
  }
  return ok;
}

// False also covers a missing list and a literal that is null or not nonnumeric, so it does not
// prove that a name is new. The ENTRY check therefore tests the literal's kind before calling.
bool SemanticChecker::findEntryNames(LiteralExpression *literal) {
  auto *lit = dyn_cast_or_null<NonNumericLiteralExpression>(literal);
  if (!entryNameList || !lit)
    return false;
  for (LiteralExpression *known : *entryNameList) {
    auto *k = dyn_cast_or_null<NonNumericLiteralExpression>(known);
    if (k && k->getData() == lit->getData())
      return true;
  }
  return false;
}

bool SemanticChecker::semanticCheck(Parameter *param) {
  DataIdentifierExpression *id = param ? param->getExpr() : nullptr;
  if (!id) {
    if (param)
      errorHandler.PushError(ERR_3001, param);
    return false;
  }
  if (!semanticCheck(*id, false, false))
    return false;
  DataDescription *item = id->getDataDescription();
  if (!item)
    return false;
  bool ok = true;
  // Level and storage are tested independently: a level 05 item outside linkage storage gets
  // ERR_3001 twice.
  if (item->getLevelNum() != 1 && item->getLevelNum() != 77) {
    errorHandler.PushError(ERR_3001, param);
    ok = false;
  }
  if (item->getStorageType() != STORAGE_LINKAGE) {
    errorHandler.PushError(ERR_3001, param);
    ok = false;
  }
  return ok;
}

// Errors about the program unit are collected in ok, while a bad literal returns at once and
// leaves the parameters unchecked.
bool SemanticChecker::semanticCheck(EntryStatement &stmt) {
  bool ok = true;
  SourceUnit *unit = stmtcheck::currentUnit();
  if (unit && unit->isNested()) {
    errorHandler.PushError(ERR_3462, &stmt);
    ok = false;
  }
  if (unit && unit->getProcDivision() &&
      unit->getProcDivision()->getReturning()) {
    errorHandler.PushError(ERR_3461, &stmt);
    ok = false;
  }
  if (LiteralExpression *lit = stmt.getEntryLiteral()) {
    if (!semanticCheck(*lit))
      return false;
    if (!isa<NonNumericLiteralExpression>(lit)) {
      errorHandler.PushError(ERR_3459, lit);
      return false;
    }
    // The lookup must come before addEntryName, or each name would be found as its own duplicate.
    // The name is added even when ok is already false, so a later duplicate is still reported.
    if (findEntryNames(lit)) {
      errorHandler.PushError(ERR_3460, lit);
      return false;
    }
    addEntryName(lit);
  }
  for (Parameter *p : QMCOB_LIST_OF(stmt, Parameter))
    ok &= semanticCheck(p);
  return ok;
}

bool SemanticChecker::semanticCheck(StopStatement &stmt) {
  if (stmt.getType() != STOP_LITERAL)
    return true;
  LiteralExpression *lit = stmt.getLiteral();
  if (!lit)
    return false;
  // ALL is refused before its literal is looked at: ALL ZERO is no literal
  // that the other checks know.
  if (auto *fig = dyn_cast<FigurativeLiteralExpression>(lit)) {
    if (fig->getFigurativeType() == FT_ALL ||
        fig->getFigurativeType() == FT_NONE) {
      errorHandler.PushError(ERR_3007, lit);
      return false;
    }
  }
  if (!semanticCheck(*lit))
    return false;
  // The figurative constants that get this far need no test of numeric type.
  if (isa<FigurativeLiteralExpression>(lit))
    return true;
  // Nonnumeric literals skip this test and are accepted; numeric ones must be of integer or fixed
  // type.
  if (auto *num = dyn_cast<NumericLiteralExpression>(lit)) {
    if (num->getLiteralType() != NLT_INTEGER &&
        num->getLiteralType() != NLT_FIXED) {
      errorHandler.PushError(ERR_3007, lit);
      return false;
    }
  }
  return true;
}
