// Checks of the branching statements: EVALUATE (subject and object pairs,
// THRU ranges, comparability), IF, GO TO with its resolved targets, and
// PERFORM with its procedure range, range-end marks and phrases.
#include "Analyzer/SemanticChecker.h"

#include "SCStmtSupport.h"

#include <cstdlib>

using namespace qmcob;
using llvm::dyn_cast;
using llvm::dyn_cast_or_null;
using llvm::isa;
using stmtcheck::categoryOf;
using stmtcheck::markRangeEnd;

namespace {

// EOT_ANY is in neither this set nor the next one, which is why ANY can stand opposite a subject
// of any type.
bool isConditionObject(EvalObjectType t) {
  return t == EOT_TRUE || t == EOT_FALSE || t == EOT_CONDITION;
}

bool isExpressionObject(EvalObjectType t) {
  return t == EOT_EXPRESSION || t == EOT_NOT_EXPRESSION;
}

// A category that a PERFORM VARYING operand may have.
bool isVaryingCategory(const Expression *e) {
  // This set differs from the one for arithmetic statements: DC_INDEX is in, since a loop may step
  // an index, and numeric-edited is out.
  switch (categoryOf(e)) {
  case DC_NUMERIC:
  case DC_EXTERNAL_FLOATING_POINT:
  case DC_INTERNAL_FLOATING_POINT:
  case DC_INDEX:
    return true;
  default:
    return false;
  }
}

// The class of a THRU operand: fixed-point and floating-point numeric
// operands are all of the numeric class.
DataCategory thruClassOf(const Expression *e) {
  // A fixed-point front with a floating-point rear gives DC_NUMERIC on both sides and so forms a
  // valid range. Other categories, numeric-edited among them, stay as they are and match only
  // themselves.
  DataCategory c = categoryOf(e);
  if (c == DC_EXTERNAL_FLOATING_POINT || c == DC_INTERNAL_FLOATING_POINT)
    return DC_NUMERIC;
  return c;
}

} // namespace

// Checks one subject and object pair of an EVALUATE WHEN phrase.
static bool checkEvaluatePair(SemanticChecker &sc, EvaluateStatement &stmt,
                              EvaluateSubject *subject, EvaluateObject *object) {
  ErrorHandler &eh = sc.getErrorHandler();
  EvalObjectType ot = object->getType();
  bool ok = true;
  // The first switch checks the subject and whether the object's type may stand opposite it; the
  // second checks the object itself. A mismatch only clears ok, so the object is still looked
  // into, but a subject that fails its own check ends the pair. A new subject or object type needs
  // a case here, since the defaults are taken as unreachable.
  switch (subject->getType()) {
  case EST_EXPRESSION:
    if (!subject->getExpr() || !sc.semanticCheck(*subject->getExpr()))
      return false;
    if (isConditionObject(ot)) {
      eh.PushError(ERR_3431, &stmt);
      ok = false;
    }
    break;
  case EST_CONDITION:
    if (!subject->getCond() || !sc.semanticCheck(*subject->getCond()))
      return false;
    if (isExpressionObject(ot)) {
      eh.PushError(ERR_3432, &stmt);
      ok = false;
    }
    break;
  case EST_TRUE:
  case EST_FALSE:
    // TRUE and FALSE have nothing of their own to check. They are truth values, so an expression
    // object is refused just as it is for a condition.
    if (isExpressionObject(ot)) {
      eh.PushError(ERR_3432, &stmt);
      ok = false;
    }
    break;
  default:
    QM_UNREACHABLE("invalid EVALUATE subject");
  }

  switch (ot) {
  case EOT_TRUE:
  case EOT_FALSE:
  case EOT_ANY:
    return ok;
  case EOT_CONDITION:
    // ok stands last so that the condition is checked even after a mismatch with the subject.
    return object->getCondition() && sc.semanticCheck(*object->getCondition()) &&
           ok;
  case EOT_EXPRESSION:
  case EOT_NOT_EXPRESSION: {
    Expression *front = object->getFrontExpression();
    if (!front || !sc.semanticCheck(*front))
      return false;
    if (Expression *rear = object->getRearExpression()) {
      if (!sc.semanticCheck(*rear))
        return false;
      // In WHEN 1 THRU 9 both ends must be of one class. The test waits until both have passed
      // their checks, as the category of a failed operand would mean little.
      if (thruClassOf(front) != thruClassOf(rear)) {
        eh.PushError(ERR_3431, &stmt);
        ok = false;
      }
    }
    // Only the front of a range is compared with the subject; the rear is tied to it by the class
    // test above. Subjects that are no expression have nothing to compare.
    if (subject->getType() == EST_EXPRESSION &&
        !sc.checkCompareable(subject->getExpr(), front, RCT_OMITTED))
      ok = false;
    return ok;
  }
  default:
    QM_UNREACHABLE("invalid EVALUATE object");
  }
}

bool SemanticChecker::semanticCheck(EvaluateStatement &stmt) {
  bool ok = true;
  std::vector<EvaluateSubject *> subjects = QMCOB_LIST_OF(stmt, SubjectList);
  for (EvaluateCase *c : QMCOB_LIST_OF(stmt, WhenCaseList)) {
    if (!c)
      continue;
    for (EvaluateWhen *when : QMCOB_LIST_OF(*c, WhenList)) {
      // WHEN OTHER has no objects to pair, so it must not reach the count test. Its statements
      // belong to the case and are checked below.
      if (!when || when->getType() == EWT_OTHER)
        continue;
      std::vector<EvaluateObject *> objects =
          QMCOB_LIST_OF(*when, WhenObjList);
      // Objects pair with subjects by position: EVALUATE A ALSO B needs two objects in a WHEN, and
      // one alone gives ERR_3430. The test also keeps the loop below, which uses one index for
      // both lists, within bounds.
      if (objects.size() != subjects.size()) {
        errorHandler.PushError(ERR_3430, when);
        ok = false;
        continue;
      }
      // The subject is checked anew with each object it is paired with, since checkEvaluatePair
      // starts from the subject.
      for (size_t i = 0; i < objects.size(); ++i)
        if (subjects[i] && objects[i])
          ok &= checkEvaluatePair(*this, stmt, subjects[i], objects[i]);
    }
    for (Statement *s : QMCOB_LIST_OF(*c, WhenStmtList))
      if (s)
        ok &= semanticCheck(*s);
  }
  return ok;
}

bool SemanticChecker::semanticCheck(IfStatement &stmt) {
  bool ok = !stmt.getCondition() || semanticCheck(*stmt.getCondition());
  for (Statement *s : QMCOB_LIST_OF(stmt, IfStmtList)) {
    // A null statement in the THEN branch is an error that ends the check, whereas in the ELSE
    // branch it is passed over.
    if (!s) {
      errorHandler.PushError(ERR_3409, &stmt);
      return false;
    }
    ok &= semanticCheck(*s);
  }
  for (Statement *s : QMCOB_LIST_OF(stmt, ElseStmtList))
    if (s)
      ok &= semanticCheck(*s);
  return ok;
}

bool SemanticChecker::semanticCheck(GotoStatement &stmt) {
  // A statement shared by a section and its declaratives copy is checked
  // twice; its targets are resolved once, so that GO TO DEPENDING ON keeps
  // one entry per name.
  // Within a copy made for a PERFORM, a GO TO goes to the copy of its
  // target when the copy holds one, in whichever of its sections.
  if (stmt.getProcedureListSize() == 0) {
    for (QualifiedWord *name : QMCOB_LIST_OF(stmt, ProcedureNameList)) {
      // The copy is asked first, then the ordinary lookup, and a paragraph last. A name that fits
      // both a section and a paragraph therefore goes to the section.
      Section *s = copiedSectionNamed(name);
      if (s || (s = findSectionFromQualWord(name, nullptr))) {
        stmt.addProcedure(new GotoProcedure(s, nullptr));
        continue;
      }
      Paragraph *p = findParagraphFromQualWord(name, &stmt);
      if (!p)
        return false;
      stmt.addProcedure(new GotoProcedure(nullptr, copiedParagraph(p)));
    }
  }
  // GO TO does not lead into the DECLARATIVES.
  bool ok = true;
  // This loop is outside the guard above, so targets resolved by an earlier check are tested again
  // on this one. The null stands where the ALTER check passes the altered paragraph.
  for (GotoProcedure *to : QMCOB_LIST_OF(stmt, ProcedureList))
    if (to)
      ok &= checkGotoIntoDeclaratives(stmt, nullptr, to->getSection(),
                                      to->getParagraph());
  IdentifierExpression *depending = stmt.getDependingName();
  if (!depending)
    return ok;
  if (!semanticCheck(*depending))
    return false;
  // DEPENDING ON picks a target by number, so it needs a data item with a whole integer value.
  if (!stmtcheck::dataItem(depending) ||
      !stmtcheck::isWholeInteger(depending)) {
    errorHandler.PushError(ERR_3433, depending);
    return false;
  }
  return ok;
}

// Resolves one procedure name of a PERFORM: a section first, then a
// paragraph; adds it to the range and gives it, or null when not found.
static Node *resolvePerformName(SemanticChecker &sc, PerformStatement &stmt,
                                PerformProcedure *range, QualifiedWord *name,
                                bool thru) {
  unsigned line = stmt.getBeginLineNo();
  if (Section *s = sc.findSectionFromQualWord(name, &stmt)) {
    // Only the name after THRU is marked here. For a PERFORM without THRU the caller marks the
    // single procedure, because it is not known here whether a second name follows.
    if (thru)
      markRangeEnd(s, line);
    range->addSection(s);
    return s;
  }
  if (Paragraph *p = sc.findParagraphFromQualWord(name, &stmt)) {
    if (thru)
      markRangeEnd(p, line);
    range->addParagraph(p);
    return p;
  }
  return nullptr;
}

bool SemanticChecker::semanticCheck(PerformStatement &stmt) {
  bool ok = true;
  PerformProcedure *range = stmt.getProcedureName();
  // A body of inline statements takes precedence over a procedure name. The three branches leave
  // the statement with a checked body, a resolved range or a lone CONTINUE.
  if (stmt.getInlineStatementsSize() > 0) {
    for (Statement *s : QMCOB_LIST_OF(stmt, InlineStatements))
      if (s)
        ok &= semanticCheck(*s);
  } else if (range) {
    if (!resolvePerformName(*this, stmt, range, range->getProcedureName1(),
                            false))
      return false;
    if (QualifiedWord *thru = range->getProcedureName2()) {
      if (!resolvePerformName(*this, stmt, range, thru, true))
        return false;
    } else if (Section *s = range->getBeginSection()) {
      // Without THRU the procedure is its own end: PERFORM A is stored like PERFORM A THRU A, so
      // later steps find an end in either form.
      markRangeEnd(s, stmt.getBeginLineNo());
      range->setThruSection(s);
    } else if (Paragraph *p = range->getBeginParagraph()) {
      markRangeEnd(p, stmt.getBeginLineNo());
      range->setThruParagraph(p);
    }
    // This comes after both ends of the range have been set, on the path with THRU as well as on
    // the one without.
    placeRangeWithPerformer(stmt);
  } else {
    // An inline PERFORM without statements gets a CONTINUE, so its body is not empty. If the
    // statement is checked again, it takes the inline branch above.
    stmt.addInlineStatement(new ContinueStatement(new Node()));
  }

  switch (stmt.getType()) {
  case PST_SIMPLE:
    return ok;
  case PST_UNTIL:
    return stmt.getUntilCondition() &&
           semanticCheck(*stmt.getUntilCondition()) && ok;
  case PST_TIMES: {
    Expression *times = stmt.getTimesInteger();
    if (!times || !semanticCheck(*times))
      return false;
    // A literal can be judged now and must be at least 1: 3 passes, 0 gives ERR_3434. For an
    // identifier only the type is tested, since its value is known at run time.
    bool positive = stmtcheck::isWholeInteger(times);
    if (auto *lit = dyn_cast<NumericLiteralExpression>(times))
      positive = positive && std::strtol(lit->getData().c_str(), nullptr, 10) >= 1;
    if (!positive) {
      errorHandler.PushError(ERR_3434, times);
      return false;
    }
    return ok;
  }
  case PST_VARYING:
    for (PerformVarying *v : QMCOB_LIST_OF(stmt, PhraseList)) {
      if (!v)
        continue;
      IdentifierExpression *var = v->getVaryingIdentifier();
      if (auto *id = dyn_cast_or_null<DataIdentifierExpression>(var)) {
        if (!semanticCheck(*id, false, false))
          return false;
        if (stmtcheck::isGroupOperand(id)) {
          errorHandler.PushError(ERR_3435, id);
          ok = false;
        }
      } else {
        // An absent variable and one that is no data identifier both end here. The category test
        // below guards against null for the first case.
        errorHandler.PushError(ERR_3436, &stmt);
        ok = false;
      }
      if (var && !isVaryingCategory(var)) {
        errorHandler.PushError(ERR_3437, var);
        ok = false;
      }
      // FROM and BY follow the same rules, and either may be absent. Unlike the loop variable, a
      // bad one does not end the check.
      for (Expression *op : {v->getFromIdentifier(), v->getByIdentifier()}) {
        if (!op)
          continue;
        if (!semanticCheck(*op)) {
          ok = false;
          // An unresolved name has no item to test.
          if (!stmtcheck::isResolved(op))
            continue;
        }
        if (stmtcheck::isGroupOperand(op)) {
          errorHandler.PushError(ERR_3435, op);
          ok = false;
        }
        if (!isVaryingCategory(op)) {
          errorHandler.PushError(ERR_3437, op);
          ok = false;
        }
      }
      if (v->getUntilCondition())
        ok &= semanticCheck(*v->getUntilCondition());
    }
    return ok;
  default:
    QM_UNREACHABLE("invalid perform statement");
  }
}
