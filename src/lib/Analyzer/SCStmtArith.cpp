// Checks of ADD, SUBTRACT, MULTIPLY, DIVIDE and COMPUTE: a known format,
// numeric sending operands, numeric receivers that are data items or
// special registers, the CORRESPONDING groups and the REMAINDER item, and
// the statements of the size-error phrases.
#include "Analyzer/SemanticChecker.h"

#include "SCStmtSupport.h"

using namespace qmcob;
using llvm::dyn_cast;
using llvm::dyn_cast_or_null;
using llvm::isa;
using stmtcheck::categoryOf;
using stmtcheck::isGroupOperand;
using stmtcheck::isResolved;

namespace {

// Numeric for the arithmetic statements: numeric, numeric-edited and both
// floating-point categories.
bool isArithNumeric(const Expression *e) {
  // The default refuses the rest, DC_INDEX included, so an index item is no arithmetic operand
  // here although PERFORM VARYING takes one through a test of its own.
  switch (categoryOf(e)) {
  case DC_NUMERIC:
  case DC_NUMERIC_EDITED:
  case DC_EXTERNAL_FLOATING_POINT:
  case DC_INTERNAL_FLOATING_POINT:
    return true;
  default:
    return false;
  }
}

// A receiver must be a data identifier or a special register.
bool isReceivingKind(const Expression *e) {
  // isa needs a non-null pointer. The callers pass what receivers() gives them, and that list
  // holds no null.
  return isa<DataIdentifierExpression>(e) ||
         isa<SpecialRegisterIdentifierExpression>(e);
}

// The receivers of a ROUNDED list, without their ROUNDED words.
std::vector<Expression *> receivers(const std::vector<RoundExpr *> &list) {
  // A null entry, or one without an expression, is dropped without an error. The callers can
  // therefore dereference what they get, and a list of nothing but such entries counts as empty.
  // The order of the receivers is kept.
  std::vector<Expression *> out;
  for (RoundExpr *r : list)
    if (r && r->first)
      out.push_back(r->first);
  return out;
}

} // namespace

// Checks the size-error phrases of an arithmetic statement.
template <typename Stmt>
static bool checkSizeErrorPhrases(SemanticChecker &sc, Stmt &stmt) {
  // The &= evaluates its right side even when ok is already false, so a bad first phrase does not
  // keep the statements of a second one from being checked.
  bool ok = true;
  for (ExceptionHandler *h : QMCOB_LIST_OF(stmt, SizeErrorHandler))
    if (h)
      ok &= sc.semanticCheck(*h);
  return ok;
}

bool SemanticChecker::semanticCheck(AddStatement &stmt) {
  bool ok = true;
  // Failures end in one of two ways: clearing ok lets the check go on and report more errors in
  // the same run, while a return gives up at once and leaves the size-error phrases unchecked.
  switch (stmt.getType()) {
  case AST_CORRESPONDING: {
    auto *src = dyn_cast_or_null<DataIdentifierExpression>(
        stmt.getCorrespondingExpr());
    auto *dst = dyn_cast_or_null<DataIdentifierExpression>(
        stmt.getToRoundExpr() ? stmt.getToRoundExpr()->first : nullptr);
    // Either pointer is null both when the operand is absent and when it is something other than a
    // data identifier, so one test covers both cases.
    if (!src || !dst) {
      errorHandler.PushError(ERR_3414, &stmt);
      return false;
    }
    if (!semanticCheck(*src, false, false) || !semanticCheck(*dst, false, false))
      return false;
    if (!isGroupOperand(src) || !isGroupOperand(dst) ||
        (!isAlnumOrNational(categoryOf(src)) &&
         !isAlnumOrNational(categoryOf(dst)))) {
      errorHandler.PushError(ERR_3414, &stmt);
      return false;
    }
    break;
  }
  case AST_TO:
  case AST_GIVING:
    // TO and GIVING share the sending operands. Without one there is nothing to add, and the check
    // ends here.
    if (stmt.getOperandListSize() == 0) {
      errorHandler.PushError(ERR_3415, &stmt);
      return false;
    }
    for (Expression *op : QMCOB_LIST_OF(stmt, OperandList)) {
      if (!op)
        continue;
      if (!semanticCheck(*op)) {
        ok = false;
        continue;
      }
      // The group test comes before the numeric test and skips it, so that a group is reported
      // once, as ERR_3411 on the operand itself, and not again as a non-numeric item.
      if (isGroupOperand(op)) {
        errorHandler.PushError(ERR_3411, op);
        ok = false;
        continue;
      }
      if (!isArithNumeric(op)) {
        errorHandler.PushError(ERR_3410, &stmt);
        ok = false;
      }
    }
    // With TO alone the items after TO receive the sum and are held in ToList. With GIVING the
    // item after TO is one more sending operand, checked below, and the receivers are in
    // GivingList.
    if (stmt.getType() == AST_TO) {
      for (Expression *r : receivers(QMCOB_LIST_OF(stmt, ToList))) {
        // The kind is tested before the receiver's own check, so a literal in this place gives
        // ERR_3413 and is not looked into any further.
        if (!isReceivingKind(r)) {
          errorHandler.PushError(ERR_3413, &stmt);
          ok = false;
          continue;
        }
        if (!semanticCheck(*r)) {
          ok = false;
          continue;
        }
        // Without a resolved item there is no category to judge. The receiver is passed over and
        // ok stays as it was, which avoids a second error that would only follow from the first.
        if (!isResolved(r))
          continue;
        if (!isArithNumeric(r)) {
          errorHandler.PushError(ERR_3410, &stmt);
          ok = false;
        } else if (isGroupOperand(r)) {
          errorHandler.PushError(ERR_3411, r);
          ok = false;
        }
      }
      break;
    }
    // The operand is optional, and its absence is no error. A bad one ends the check before the
    // GIVING receivers are looked at.
    if (Expression *to = stmt.getToOperand()) {
      if (!semanticCheck(*to))
        return false;
      if (!isArithNumeric(to)) {
        errorHandler.PushError(ERR_3410, &stmt);
        return false;
      }
      if (isGroupOperand(to)) {
        errorHandler.PushError(ERR_3411, to);
        return false;
      }
    }
    for (Expression *r : receivers(QMCOB_LIST_OF(stmt, GivingList))) {
      if (!semanticCheck(*r)) {
        ok = false;
        continue;
      }
      if (!isReceivingKind(r)) {
        errorHandler.PushError(ERR_3413, &stmt);
        ok = false;
      } else if (!isResolved(r)) {
        continue;
      } else if (!isArithNumeric(r)) {
        // A non-numeric GIVING receiver has a code of its own, ERR_3412, where sending operands
        // and TO receivers use ERR_3410.
        errorHandler.PushError(ERR_3412, &stmt);
        ok = false;
      } else if (isGroupOperand(r)) {
        errorHandler.PushError(ERR_3411, r);
        ok = false;
      }
    }
    break;
  default:
    errorHandler.PushError(ERR_3415, &stmt);
    return false;
  }
  // The phrases are checked on the left of the && so that they are visited even when ok is false.
  // With the two sides swapped, a bad operand would hide the errors inside ON SIZE ERROR.
  return checkSizeErrorPhrases(*this, stmt) && ok;
}

bool SemanticChecker::semanticCheck(SubtractStatement &stmt) {
  bool ok = true;
  // Each sending operand: checked, then numeric.
  auto checkOperands = [&] {
    // Both lambdas capture ok by reference. A failure recorded here is thus visible to
    // checkReceivers, which depends on it when whileOk is set.
    for (Expression *op : QMCOB_LIST_OF(stmt, OperandList)) {
      if (!op)
        continue;
      if (!semanticCheck(*op)) {
        ok = false;
        continue;
      }
      if (isResolved(op) && !isArithNumeric(op)) {
        errorHandler.PushError(ERR_3422, &stmt);
        ok = false;
      }
    }
  };
  // Each receiver: checked, a receiving kind, numeric (the category only
  // while nothing has failed when `whileOk`).
  auto checkReceivers = [&](const std::vector<RoundExpr *> &list,
                            bool whileOk) {
    for (Expression *r : receivers(list)) {
      if (!semanticCheck(*r)) {
        ok = false;
        continue;
      }
      if (!isReceivingKind(r)) {
        errorHandler.PushError(ERR_3413, &stmt);
        ok = false;
        continue;
      }
      // With whileOk, one earlier failure silences the category test of the receivers that follow.
      // In SUBTRACT X FROM A B with a non-numeric X, ERR_3422 is pushed for X and not repeated for
      // A or B. The other tests above still run for them.
      if ((whileOk && !ok) || !isResolved(r))
        continue;
      if (!isArithNumeric(r)) {
        errorHandler.PushError(ERR_3422, &stmt);
        ok = false;
      }
    }
  };

  switch (stmt.getType()) {
  case SUB_FROM:
    checkOperands();
    checkReceivers(QMCOB_LIST_OF(stmt, FromList), true);
    break;
  case SUB_GIVING:
    checkOperands();
    // The item after FROM is a sending operand in this format. Its category is judged only if the
    // operands before it passed.
    if (Expression *from = stmt.getFromExpr()) {
      if (!semanticCheck(*from))
        ok = false;
      else if (ok && isResolved(from) && !isArithNumeric(from)) {
        errorHandler.PushError(ERR_3422, &stmt);
        ok = false;
      }
    }
    checkReceivers(QMCOB_LIST_OF(stmt, GivingList), false);
    break;
  case SUB_CORRESPONDING: {
    auto *src = dyn_cast_or_null<DataIdentifierExpression>(stmt.getCorrExpr());
    auto *dst = dyn_cast_or_null<DataIdentifierExpression>(
        stmt.getFromRoundExpr() ? stmt.getFromRoundExpr()->first : nullptr);
    // This leaves the switch instead of the method, so the size-error phrases are still checked.
    if (!src || !dst) {
      errorHandler.PushError(ERR_3423, &stmt);
      ok = false;
      break;
    }
    // Both checks run before their results are joined, so an error in the first group does not
    // hide one in the second. Plain assignment to ok loses nothing, because nothing on this path
    // has cleared it yet.
    bool srcOk = semanticCheck(*src, false, false);
    bool dstOk = semanticCheck(*dst, false, false);
    ok = srcOk && dstOk;
    if (!isResolved(src) || !isResolved(dst))
      break;
    if (!isGroupOperand(src) || !isGroupOperand(dst)) {
      errorHandler.PushError(ERR_3423, &stmt);
      ok = false;
    }
    // This test stands apart from the group test above and is made whether or not that one failed.
    if (!isAlnumOrNational(categoryOf(src)) ||
        !isAlnumOrNational(categoryOf(dst))) {
      errorHandler.PushError(ERR_3423, &stmt);
      ok = false;
    }
    break;
  }
  default:
    errorHandler.PushError(ERR_3421, &stmt);
    ok = false;
    break;
  }
  return checkSizeErrorPhrases(*this, stmt) && ok;
}

bool SemanticChecker::semanticCheck(MultiplyStatement &stmt) {
  bool ok = true;
  // A receiver: checked, a receiving kind, numeric; a failed check leaves
  // the category of a resolved item still tested.
  auto checkReceivers = [&](const std::vector<RoundExpr *> &list) {
    for (Expression *r : receivers(list)) {
      if (!semanticCheck(*r))
        ok = false;
      if (!isReceivingKind(r)) {
        errorHandler.PushError(ERR_3413, &stmt);
        ok = false;
      } else if (isResolved(r) && !isArithNumeric(r)) {
        errorHandler.PushError(ERR_3420, &stmt);
        ok = false;
      }
    }
  };

  // The first operand is common to both formats and is checked before the format is known. Its
  // absence is reported with the same code as an unknown format.
  if (Expression *op = stmt.getOperand()) {
    if (!semanticCheck(*op))
      ok = false;
    // A failed check alone does not skip this test. Only an unresolved name does, since it has no
    // category.
    if (isResolved(op) && !isArithNumeric(op)) {
      errorHandler.PushError(ERR_3420, &stmt);
      ok = false;
    }
  } else {
    errorHandler.PushError(ERR_3419, &stmt);
    ok = false;
  }

  switch (stmt.getType()) {
  case MUL_BY:
    // In MULTIPLY A BY B the product replaces B, so the items after BY are held to the rules for
    // receivers. With GIVING the item after BY is only read and may be a literal.
    checkReceivers(QMCOB_LIST_OF(stmt, ByList));
    break;
  case MUL_GIVING:
    if (Expression *by = stmt.getByOperand()) {
      if (!semanticCheck(*by))
        ok = false;
      // An earlier failure, in the first operand or in this one, silences the category test here.
      if (ok && isResolved(by) && !isArithNumeric(by)) {
        errorHandler.PushError(ERR_3420, &stmt);
        ok = false;
      }
    }
    checkReceivers(QMCOB_LIST_OF(stmt, GivingList));
    break;
  default:
    errorHandler.PushError(ERR_3419, &stmt);
    ok = false;
    break;
  }
  return checkSizeErrorPhrases(*this, stmt) && ok;
}

bool SemanticChecker::semanticCheck(DivideStatement &stmt) {
  bool ok = true;
  // An operand: checked; when resolved and not numeric, 3417 on `where`
  // (the statement or the operand). `narrow` takes numeric items only.
  auto checkOperand = [&](Expression *op, Node *where, bool narrow) {
    // The result tells only whether semanticCheck passed. An operand of the wrong category clears
    // ok but still gives true, so a caller that returns on false does so for a failed check, not
    // for a category error. An absent operand also gives true.
    if (!op)
      return true;
    bool checked = semanticCheck(*op);
    if (!checked)
      ok = false;
    // A numeric-edited operand shows the difference: it passes in DIVIDE INTO, while with
    // REMAINDER, where narrow is set, it gives ERR_3417.
    if (isResolved(op) &&
        (narrow ? categoryOf(op) != DC_NUMERIC : !isArithNumeric(op))) {
      errorHandler.PushError(ERR_3417, where ? where : op);
      ok = false;
    }
    return checked;
  };
  // The INTO or GIVING receivers of formats 1 to 3.
  auto checkReceivers = [&](const std::vector<RoundExpr *> &list) {
    for (Expression *r : receivers(list)) {
      if (!semanticCheck(*r)) {
        ok = false;
        continue;
      }
      if (!isReceivingKind(r)) {
        errorHandler.PushError(ERR_3413, &stmt);
        ok = false;
        continue;
      }
      if (isResolved(r) && !isArithNumeric(r)) {
        errorHandler.PushError(ERR_3417, &stmt);
        ok = false;
      }
    }
  };

  Expression *op = stmt.getOperand();
  switch (stmt.getType()) {
  case DIV_INTO:
    checkOperand(op, &stmt, false);
    checkReceivers(QMCOB_LIST_OF(stmt, ToList));
    break;
  case DIV_INTO_GIVING:
  case DIV_BY_GIVING: {
    bool first = checkOperand(op, nullptr, false);
    // After a failed first operand the INTO form stops, while the BY form goes on to its second
    // operand and the receivers.
    if (!first && stmt.getType() == DIV_INTO_GIVING)
      return false;
    checkOperand(stmt.getType() == DIV_INTO_GIVING ? stmt.getIntoExpr()
                                                   : stmt.getByExpr(),
                 nullptr, false);
    checkReceivers(QMCOB_LIST_OF(stmt, GivingList));
    break;
  }
  case DIV_INTO_REMAINDER:
  case DIV_BY_REMAINDER: {
    if (!checkOperand(op, nullptr, true))
      return false;
    checkOperand(stmt.getType() == DIV_INTO_REMAINDER ? stmt.getIntoExpr()
                                                      : stmt.getByExpr(),
                 nullptr, true);
    std::vector<Expression *> giving =
        receivers(QMCOB_LIST_OF(stmt, GivingList));
    // REMAINDER belongs to one quotient, so a second GIVING receiver is an error. The first is
    // still checked below, and an empty list passes this point.
    if (giving.size() > 1) {
      errorHandler.PushError(ERR_3413, &stmt);
      ok = false;
    }
    if (!giving.empty()) {
      Expression *r = giving.front();
      if (!semanticCheck(*r))
        return false;
      if (!isReceivingKind(r)) {
        errorHandler.PushError(ERR_3413, &stmt);
        ok = false;
      }
      if (isResolved(r) && !isNumericOrEdited(categoryOf(r))) {
        errorHandler.PushError(ERR_3417, &stmt);
        ok = false;
      }
    }
    IdentifierExpression *rem = stmt.getRemainderExpr();
    // A special register is accepted as a GIVING receiver but not here: the remainder must be
    // present and a data identifier.
    if (!rem || !isa<DataIdentifierExpression>(rem)) {
      errorHandler.PushError(ERR_3418, &stmt);
      ok = false;
    }
    // A remainder of the wrong kind is still checked, so its own errors are reported along with
    // ERR_3418.
    if (rem) {
      if (!semanticCheck(*rem))
        ok = false;
      if (isResolved(rem) && !isNumericOrEdited(categoryOf(rem))) {
        errorHandler.PushError(ERR_3418, &stmt);
        ok = false;
      }
    }
    break;
  }
  default:
    errorHandler.PushError(ERR_3416, &stmt);
    ok = false;
    break;
  }
  return checkSizeErrorPhrases(*this, stmt) && ok;
}

bool SemanticChecker::semanticCheck(ComputeStatement &stmt) {
  // The OperandList of a COMPUTE holds its receivers, the items left of the equal sign. If there
  // are none, neither the expression nor the phrases are checked.
  if (stmt.getOperandListSize() == 0) {
    errorHandler.PushError(ERR_3425, &stmt);
    return false;
  }
  bool ok = true;
  for (Expression *r : receivers(QMCOB_LIST_OF(stmt, OperandList))) {
    if (!semanticCheck(*r)) {
      ok = false;
      continue;
    }
    if (!isReceivingKind(r)) {
      errorHandler.PushError(ERR_3413, &stmt);
      ok = false;
    }
    if (!isResolved(r))
      continue;
    // The string is kept in a local because the messages below take a pointer into its text, which
    // must stay valid until PushError has returned.
    std::string name = stmtcheck::writtenName(r);
    if (isGroupOperand(r)) {
      errorHandler.PushError(ERR_3424, &stmt, name.c_str());
      ok = false;
    }
    if (!isArithNumeric(r)) {
      errorHandler.PushError(ERR_3424, &stmt, name.c_str());
      ok = false;
    }
  }
  if (Expression *e = stmt.getArithmeticExpression()) {
    // The numeric test is made only on an expression that passed its own check, so one bad operand
    // is not reported twice.
    if (!semanticCheck(*e)) {
      ok = false;
    } else if (!isa<ArithmeticExpression>(e) && stmtcheck::holdsNoNumber(e)) {
      // An arithmetic expression has judged its own operands.
      errorHandler.PushError(ERR_3322, e);
      ok = false;
    }
  }
  return checkSizeErrorPhrases(*this, stmt) && ok;
}
