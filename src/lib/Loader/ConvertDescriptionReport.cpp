// Conversion of the REPORT SECTION: RD entries with their clauses, report
// groups and items with the report writer's clauses.
#include "ConvertInternal.h"

using namespace tarpan;

// The plus rule of LINE and COLUMN numbers: a literal written with a plus
// sign becomes a unary plus over it, which later stages read as relative.
static qmcob::Expression *position(qmcob::Expression *e) {
  // Null and anything but a numeric literal pass through unchanged, so callers can hand over the
  // result of convertExpr without a test.
  if (!e || !qmcob::NumericLiteralExpression::classof(e))
    return e;
  auto *lit = static_cast<qmcob::NumericLiteralExpression *>(e);
  // The sign is read from the literal's text, and the test for empty text must come first because
  // the first character is then indexed. "+3" goes on to be wrapped, while "3" and "-3" are
  // returned as they are.
  if (lit->getData().empty() || lit->getData()[0] != '+')
    return e;
  // The literal itself becomes the first operand and is not altered. visit(ClauseNextGroup) relies
  // on this when it takes the operand back out.
  return new qmcob::ArithmeticExpression(lit, qmcob::AET_UNARY_PLUS, lit,
                                         nullptr, false);
}

// Runs Body once for each list element, which Body reaches as *it. The size is tested first, so
// the iterators are not asked for on an empty list. Braces do not shield commas from the
// preprocessor, so a comma in Body must stand inside parentheses, or it would split the macro
// argument.
#define EACH(Obj, Stem, Body)                                                  \
  if ((Obj)->get##Stem##Size())                                                \
    for (auto it = (Obj)->get##Stem##Begin(); it != (Obj)->get##Stem##End();   \
         ++it) {                                                               \
      Body;                                                                    \
    }

void ConvertAST::visit(ClauseAllow *c) {
  auto *out = new qmcob::ClauseAllow(LOC(c));
  // The setter is called only when the word is written; otherwise the value from the constructor
  // stands. The Global, Rounded and Page flags in the visits below work the same way.
  if (c->getNoWord())
    out->setNoOption(true);
  ResultClauseAllow = out;
}

void ConvertAST::visit(ClauseCode *c) {
  ConvertAST sub;
  auto *out = new qmcob::ClauseCode(LOC(c));
  out->setCodeExpr(sub.convertExpr(c->getCodeExpr()));
  ResultClauseCode = out;
}

// FINAL wins over REPORT.
void ConvertAST::visit(ClauseControl *c) {
  ConvertAST sub;
  auto *out = new qmcob::ClauseControl(LOC(c));
  // RCT_NONE remains when neither word is written, which is the usual case of a list of control
  // names alone.
  qmcob::RptControlOption option = qmcob::RCT_NONE;
  if (c->getReportWord())
    option = qmcob::RCT_REPORT;
  if (c->getFinalWord())
    option = qmcob::RCT_FINAL;
  out->setControlOption(option);
  // The names are added in list order, which must be kept because COBOL ranks controls from major
  // to minor. CONTROLS ARE FINAL REGION CITY gives RCT_FINAL and the names REGION and CITY, in
  // that order.
  EACH(c, ControlIdList, out->addControlId(sub.convertIdent(*it)))
  ResultClauseControl = out;
}

void ConvertAST::visit(ClauseLineLimit *c) {
  ConvertAST sub;
  auto *out = new qmcob::ClauseLineLimit(LOC(c));
  out->setLineLimitExpr(sub.convertExpr(c->getLineLimitExpr()));
  ResultClauseLineLimit = out;
}

void ConvertAST::visit(ClausePageLimit *c) {
  ConvertAST sub;
  auto *out = new qmcob::ClausePageLimit(LOC(c));
  // Both the phrase and the expression inside it may be absent, so both are tested before use,
  // here and for the four phrases below. Where either is absent the setter is not called.
  if (c->getHeadingPhrase() && c->getHeadingPhrase()->getHeadingExpr())
    out->setHeadingExpr(
        sub.convertExpr(c->getHeadingPhrase()->getHeadingExpr()));
  if (c->getFirstDetailPhrase() &&
      c->getFirstDetailPhrase()->getFirstDetailExpr())
    out->setFirstDetailExpr(
        sub.convertExpr(c->getFirstDetailPhrase()->getFirstDetailExpr()));
  if (c->getLastDetailPhrase() && c->getLastDetailPhrase()->getLastDetailExpr())
    out->setLastDetailExpr(
        sub.convertExpr(c->getLastDetailPhrase()->getLastDetailExpr()));
  if (c->getControlFootingPhrase() &&
      c->getControlFootingPhrase()->getLastFootingExpr())
    out->setLastFootingExpr(
        sub.convertExpr(c->getControlFootingPhrase()->getLastFootingExpr()));
  if (c->getPageLimitPhrase() && c->getPageLimitPhrase()->getPageLimitExpr())
    out->setPageLimitExpr(
        sub.convertExpr(c->getPageLimitPhrase()->getPageLimitExpr()));
  ResultClausePageLimit = out;
}

// The last of OMITTED, STANDARD, REPLACE and STOP written decides.
void ConvertAST::visit(ClauseOverflow *c) {
  ConvertAST sub;
  auto *out = new qmcob::ClauseOverflow(LOC(c));
  // SUM is a flag apart from the option below, so it can be combined with any of the choices
  // there.
  if (c->getSumWord())
    out->setSumOpt(true);
  // ROV_NONE remains when none of the four words is written.
  qmcob::RptOverflowOption option = qmcob::ROV_NONE;
  if (c->getOmittedWord())
    option = qmcob::ROV_OMITTED;
  if (c->getStandardWord())
    option = qmcob::ROV_STANDARD;
  if (c->getReplaceWord())
    option = qmcob::ROV_REPLACE;
  if (c->getStopWord())
    option = qmcob::ROV_STOP;
  out->setOverflowOption(option);
  // The literal is handed over without regard to the option. Whether it belongs to REPLACE or to
  // STOP can be told only from the option set above.
  out->setReplStopExpr(sub.convertLiteral(c->getReplStopExpr()));
  ResultClauseOverflow = out;
}

void ConvertAST::visit(ClauseRdStyle *c) {
  ConvertAST sub;
  auto *out = new qmcob::ClauseRdStyle(LOC(c));
  if (c->getNormalWord())
    out->setNormalOption(true);
  // NORMAL and the style names are stored independently; nothing here makes one exclude the other.
  EACH(c, StyleNameList, out->addStyleName(sub.convertWord(*it)))
  ResultClauseRdStyle = out;
}

void ConvertAST::visit(VaryingPhrase *v) {
  ConvertAST sub;
  auto *out = new qmcob::VaryingPhrase(LOC(v));
  // The counter is converted as a word and not as an identifier expression, while FROM and BY may
  // be full expressions. LINE and OCCURS clauses pick the result up from ResultVaryingPhrase.
  out->setDataName(sub.convertWord(v->getDataName()));
  out->setFromExpr(sub.convertExpr(v->getFromExpr()));
  out->setByExpr(sub.convertExpr(v->getByExpr()));
  ResultVaryingPhrase = out;
}

void ConvertAST::visit(ClauseType *c) {
  ConvertAST sub;
  auto *out = new qmcob::ClauseType(LOC(c));
  // Held in a local because the two flags below depend on the converted kind.
  auto type = keptKind<qmcob::RptTypeOption>(c->getTypeOption(), 7);
  out->setTypeOption(type);
  // PAGE counts only with a control heading, and ALL only with a control footing. TYPE CONTROL
  // FOOTING ALL sets the footing flag, whereas either word beside another type is not carried
  // over.
  if (type == qmcob::RTO_CONTROL_HEADING && c->getPageWord())
    out->setControlHeadingPage(true);
  if (type == qmcob::RTO_CONTROL_FOOTING && c->getAllWord())
    out->setControlFootingAll(true);
  // The control names are kept apart from the flag that follows them. That flag stands for REPORT
  // and FINAL alike, so the result does not tell which of the two was written.
  EACH(c, ControlIdList, out->addControlId(sub.convertIdent(*it)))
  if (c->getReportOrFinalWord())
    out->setReportFinal(true);
  ResultClauseType = out;
}

void ConvertAST::visit(ClauseNextGroup *c) {
  ConvertAST sub;
  auto *out = new qmcob::ClauseNextGroup(LOC(c));
  // CONTROL HEADING is tested after BODY and so would win if both were present; with neither,
  // RNG_NONE stays.
  qmcob::RptNextGroupOption option = qmcob::RNG_NONE;
  if (c->getBodyWord())
    option = qmcob::RNG_BODY;
  if (c->getControlHeadingWord())
    option = qmcob::RNG_CONTROL_HEADING;
  out->setNextGroupOption(option);
  // PAGE is a flag and not an option value, so it can stand beside an option or a number.
  if (c->getPageWord())
    out->setNextPage(true);
  // PLUS n (or +n) is kept as a flag beside the bare number.
  qmcob::Expression *n = position(sub.convertExpr(c->getIntegerExpr()));
  // The unary plus may come from position or from convertExpr itself, and both are undone in the
  // same way. For +3, position wraps the literal, the flag is set, and n becomes that same literal
  // again. A plain 3 skips this block and leaves the flag alone.
  if (n && qmcob::ArithmeticExpression::classof(n)) {
    auto *plus = static_cast<qmcob::ArithmeticExpression *>(n);
    // classof accepts every arithmetic expression, so the operator has to be checked as well: a
    // sum such as 2 + 3 must stay whole and not be cut down to its first operand.
    if (plus->getArithmeticExprType() == qmcob::AET_UNARY_PLUS) {
      out->setPlus(true);
      n = plus->getOperand1();
    }
  }
  // n may be null here, since position passes null through; the setter is called all the same.
  out->setIntegerExpr(n);
  ResultClauseNextGroup = out;
}

void ConvertAST::visit(ClauseGroupLimit *c) {
  ConvertAST sub;
  auto *out = new qmcob::ClauseGroupLimit(LOC(c));
  out->setLimitExpr(numLit(sub, c->getLimitExpr()));
  ResultClauseGroupLimit = out;
}

void ConvertAST::visit(ClauseRepeated *c) {
  ConvertAST sub;
  auto *out = new qmcob::ClauseRepeated(LOC(c));
  // REPEATED 3 TIMES EVERY 40 gives times 3 and columns 40. Both go through numLit, because the
  // fields take numeric literals and not general expressions.
  out->setTimesExpr(numLit(sub, c->getTimesExpr()));
  out->setColsExpr(numLit(sub, c->getColsExpr()));
  ResultClauseRepeated = out;
}

void ConvertAST::visit(ClauseLine *c) {
  ConvertAST sub;
  auto *out = new qmcob::ClauseLine(LOC(c));
  // The word NEXT alone is taken as the sign of NEXT PAGE; a PAGE word is not consulted.
  if (c->getNextWord())
    out->setNextPage(true);
  EACH(c, NumbersList, out->addNumbers(position(sub.convertExpr(*it))))
  EACH(
      c, VaryingList,
      out->addVarying(sub.convertPhrase(*it, &ConvertAST::ResultVaryingPhrase)))
  ResultClauseLine = out;
}

void ConvertAST::visit(ClauseColumn *c) {
  ConvertAST sub;
  auto *out = new qmcob::ClauseColumn(LOC(c));
  // The three tests are not exclusive, so the last one that holds decides, in the order LEFT,
  // CENTER, RIGHT. With none of them the option from the constructor stands.
  if (c->getLeftWord())
    out->setColumnOption(qmcob::RCO_LEFT);
  if (c->getCenterWord())
    out->setColumnOption(qmcob::RCO_CENTER);
  if (c->getRightWord())
    out->setColumnOption(qmcob::RCO_RIGHT);
  // The plus rule applies to each entry, as for LINE: COLUMNS 1 +10 gives an absolute 1 and a
  // relative 10.
  EACH(c, NumbersList, out->addNumbers(position(sub.convertExpr(*it))))
  ResultClauseColumn = out;
}

void ConvertAST::visit(SumClauseExpr *s) {
  ConvertAST sub;
  auto *out = new qmcob::SumClauseExpr(LOC(s));
  // SUM A B UPON D gives one node with the names A and B and the single UPON entry D.
  EACH(s, NameList, out->addName(sub.convertExpr(*it)))
  EACH(s, UponList, out->addUpon(sub.convertExpr(*it)))
  ResultSumClauseExpr = out;
}

void ConvertAST::visit(ClauseSum *c) {
  ConvertAST sub;
  auto *out = new qmcob::ClauseSum(LOC(c));
  // One clause may hold several sum expressions. Each is converted to a node of its own, so an
  // UPON list stays with the names it was written for.
  EACH(
      c, SumExprList,
      out->addSumExpr(sub.convertPhrase(*it, &ConvertAST::ResultSumClauseExpr)))
  out->setControlId(sub.convertExpr(c->getControlId()));
  // FINAL is not a data name and cannot travel as the control id, so it gets a flag. Unlike the
  // Rounded flag, this one is set either way, to true or to false.
  out->setResetFinal(c->getFinalWord() != nullptr);
  if (c->getRoundedWord())
    out->setRounded(true);
  ResultClauseSum = out;
}

void ConvertAST::visit(CountClauseExpr *s) {
  ConvertAST sub;
  auto *out = new qmcob::CountClauseExpr(LOC(s));
  // COUNT follows the pattern of SUM, but its expressions carry names only, with no UPON list.
  EACH(s, NameList, out->addName(sub.convertExpr(*it)))
  ResultCountClauseExpr = out;
}

void ConvertAST::visit(ClauseCount *c) {
  ConvertAST sub;
  auto *out = new qmcob::ClauseCount(LOC(c));
  EACH(c, CountExprList,
       out->addCountExpr(
           sub.convertPhrase(*it, &ConvertAST::ResultCountClauseExpr)))
  out->setControlId(sub.convertExpr(c->getControlId()));
  if (c->getRoundedWord())
    out->setRounded(true);
  ResultClauseCount = out;
}

void ConvertAST::visit(ClauseFunction *c) {
  ConvertAST sub;
  auto *out = new qmcob::ClauseFunction(LOC(c));
  qmcob::Expression *f = sub.convertExpr(c->getFuncIdent());
  // The static_cast is valid only after the classof test. If the expression is null or of another
  // kind, the clause is still produced but its function is left unset, so readers must allow for
  // that.
  if (f && qmcob::FunctionIdentifierExpression::classof(f))
    out->setFuncIdent(static_cast<qmcob::FunctionIdentifierExpression *>(f));
  ResultClauseFunction = out;
}

// The plain VALUE clause first, then its report form.
void ConvertAST::visit(ClauseReportValue *c) {
  ConvertAST sub;
  // The cast to the base class asks for the plain form, which is then read from ResultClauseValue.
  // Converting the node as a ClauseReportValue would only lead back to this method.
  qmcob::ClauseValue *value = sub.convertPhrase(static_cast<ClauseValue *>(c),
                                                &ConvertAST::ResultClauseValue);
  // The report form is built around the converted plain clause and is given no location of its
  // own.
  auto *out = new qmcob::ClauseReportValue(value);
  if (c->getRoundedWord())
    out->setRounded(true);
  ResultClauseReportValue = out;
}

void ConvertAST::visit(SourceArithExpr *a) {
  ConvertAST sub;
  auto *out = new qmcob::SourceArithExpr(LOC(a));
  unsigned front = a->getArithType();
  // Only the power operator is matched by name, to AET_POW; every other code goes through
  // keptKind.
  out->setArithType(front == ARITH_EXPR_SQUARE
                        ? qmcob::AET_POW
                        : keptKind<qmcob::ArithmeticExprType>(front, 6));
  // The operands are source expressions again, and these may hold arithmetic of their own, so this
  // visit and visit(SourceClauseExpr) call on each other down the tree. In A + B * C the right
  // operand is a source expression that holds the product.
  out->setLhs(
      sub.convertPhrase(a->getLhs(), &ConvertAST::ResultSourceClauseExpr));
  out->setRhs(
      sub.convertPhrase(a->getRhs(), &ConvertAST::ResultSourceClauseExpr));
  ResultSourceArithExpr = out;
}

void ConvertAST::visit(SourceClauseExpr *s) {
  ConvertAST sub;
  auto *out = new qmcob::SourceClauseExpr(LOC(s));
  // The type tells readers which of the four contents below applies. All four are handed over
  // without consulting it, so a new kind of content needs both a type value and a setter call
  // here.
  out->setSourceExprType(
      keptKind<qmcob::RptSourceExprType>(s->getSourceExprType(), 4));
  out->setExpr(sub.convertExpr(s->getExpr()));
  out->setSumExpr(
      sub.convertPhrase(s->getSumExpr(), &ConvertAST::ResultSumClauseExpr));
  out->setCountExpr(
      sub.convertPhrase(s->getCountExpr(), &ConvertAST::ResultCountClauseExpr));
  out->setArithExpr(
      sub.convertPhrase(s->getArithExpr(), &ConvertAST::ResultSourceArithExpr));
  ResultSourceClauseExpr = out;
}

void ConvertAST::visit(ClauseSource *c) {
  ConvertAST sub;
  auto *out = new qmcob::ClauseSource(LOC(c));
  // A SOURCE clause may list several expressions, and they are added in list order. ROUNDED is
  // stored once, for the clause as a whole.
  EACH(c, SourceExprList,
       out->addSourceExpr(
           sub.convertPhrase(*it, &ConvertAST::ResultSourceClauseExpr)))
  if (c->getRoundedWord())
    out->setRounded(true);
  ResultClauseSource = out;
}

void ConvertAST::visit(ClausePresentAfter *c) {
  ConvertAST sub;
  auto *out = new qmcob::ClausePresentAfter(LOC(c));
  out->setAfterType(keptKind<qmcob::RptPresentAfterType>(c->getAfterType(), 4));
  // The control id and the PAGE flag are both passed on whatever the type is; the type set above
  // tells how to read them.
  out->setControlId(sub.convertExpr(c->getControlId()));
  if (c->getPageWord())
    out->setPage(true);
  ResultClausePresentAfter = out;
}

void ConvertAST::visit(ClausePresentWhen *c) {
  ConvertAST sub;
  auto *out = new qmcob::ClausePresentWhen(LOC(c));
  out->setWhenType(keptKind<qmcob::RptPresentWhenType>(c->getWhenType(), 5));
  // The condition goes through convertCond, unlike the control id, which is an ordinary
  // expression. Both are handed over for each WHEN type.
  out->setPresentCond(sub.convertCond(c->getPresentCond()));
  out->setControlId(sub.convertExpr(c->getControlId()));
  ResultClausePresentWhen = out;
}

void ConvertAST::visit(ClauseWrap *c) {
  ConvertAST sub;
  auto *out = new qmcob::ClauseWrap(LOC(c));
  if (c->getWithNoWrapWord())
    out->setNoOpt(true);
  // Each of the AFTER, TO and STEP phrases is tested at two levels, like the page limits: first
  // the phrase, then its expression.
  if (c->getAfterPhrase() && c->getAfterPhrase()->getAfterColExpr())
    out->setAfterColExpr(
        sub.convertExpr(c->getAfterPhrase()->getAfterColExpr()));
  if (c->getToPhrase() && c->getToPhrase()->getToColExpr())
    out->setToColExpr(sub.convertExpr(c->getToPhrase()->getToColExpr()));
  if (c->getStepPhrase() && c->getStepPhrase()->getLinesExpr())
    out->setLinesExpr(sub.convertExpr(c->getStepPhrase()->getLinesExpr()));
  ResultClauseWrap = out;
}

void ConvertAST::visit(ClauseMultiple *c) {
  auto *out = new qmcob::ClauseMultiple(LOC(c));
  if (c->getNoWord())
    out->setNoOption(true);
  ResultClauseMultiple = out;
}

// The plain OCCURS clause first, then the STEP phrase and VARYING phrases.
void ConvertAST::visit(ClauseReportOccurs *c) {
  ConvertAST sub;
  // As with VALUE, the base part is converted first through its own slot and the report form is
  // then built around it.
  qmcob::ClauseOccurs *occurs = sub.convertPhrase(
      static_cast<ClauseOccurs *>(c), &ConvertAST::ResultClauseOccurs);
  auto *out = new qmcob::ClauseReportOccurs(occurs);
  // In OCCURS 5 TIMES STEP 10 the 5 belongs to the plain clause and the 10 to the step. Without a
  // STEP phrase both the type and the integer stay as the constructor left them.
  if (PhraseOccursStep *step = c->getStepPhrase()) {
    out->setOccursType(
        keptKind<qmcob::RptOccursType>(step->getOccursType(), 9));
    out->setIntegerExpr(numLit(sub, step->getIntegerExpr()));
  }
  EACH(
      c, VaryingList,
      out->addVarying(sub.convertPhrase(*it, &ConvertAST::ResultVaryingPhrase)))
  ResultClauseReportOccurs = out;
}

void ConvertAST::visit(ClauseReportSign *c) {
  ConvertAST sub;
  // The plain SIGN clause is converted first and wrapped, as for VALUE and OCCURS; the report form
  // adds the literals for the leading and trailing positions.
  qmcob::ClauseSign *sign = sub.convertPhrase(static_cast<ClauseSign *>(c),
                                              &ConvertAST::ResultClauseSign);
  auto *out = new qmcob::ClauseReportSign(sign);
  out->setLeadingLiteral(sub.convertExpr(c->getLeadingLiteral()));
  out->setTrailingLiteral(sub.convertExpr(c->getTrailingLiteral()));
  ResultClauseReportSign = out;
}

void ConvertAST::visit(ClauseRddStyle *c) {
  ConvertAST sub;
  auto *out = new qmcob::ClauseRddStyle(LOC(c));
  if (c->getNormalWord())
    out->setNormal(true);
  // The names are collected as for the RD entry's STYLE clause, but here they can depend on a WHEN
  // condition, which is converted after them.
  EACH(c, StyleNameList, out->addStyleName(sub.convertWord(*it)))
  out->setWhenCondition(sub.convertCond(c->getWhenCondition()));
  ResultClauseRddStyle = out;
}

// The entry is converted as a plain data description first. A VALUE,
// SOURCE or FUNCTION clause governed by a PRESENT phrase hangs on that
// phrase; one without becomes the entry's own clause.
void ConvertAST::visit(ReportDataDescription *d) {
  ConvertAST sub;
  // The cast to the base class makes the shared data description part come out of
  // ResultDataDescription; the report entry is then built around it.
  qmcob::DataDescription *item = sub.convertPhrase(
      static_cast<DataDescription *>(d), &ConvertAST::ResultDataDescription);
  auto *out = new qmcob::ReportDataDescription(item);
#define CLAUSE(Getter, Setter, Slot)                                           \
  if (d->Getter())                                                             \
    out->Setter(sub.convertPhrase(d->Getter(), &ConvertAST::Result##Slot));
  CLAUSE(getTypeClause, setTypeClause, ClauseType)
  CLAUSE(getNextGroupClause, setNextGroupClause, ClauseNextGroup)
  CLAUSE(getGroupLimitClause, setGroupLimitClause, ClauseGroupLimit)
  CLAUSE(getRepeatedClause, setRepeatedClause, ClauseRepeated)
  CLAUSE(getLineClause, setLineClause, ClauseLine)
  CLAUSE(getColumnClause, setColumnClause, ClauseColumn)
  CLAUSE(getSumClause, setSumClause, ClauseSum)
  CLAUSE(getCountClause, setCountClause, ClauseCount)
  if (d->getPresentAfterClause())
    out->addClausePresentAfter(sub.convertPhrase(
        d->getPresentAfterClause(), &ConvertAST::ResultClausePresentAfter));
  // A PRESENT clause written for the entry itself goes into the same list that place uses below,
  // but with no VALUE, SOURCE or FUNCTION attached.
  if (d->getPresentWhenClause())
    out->addClausePresentWhen(sub.convertPhrase(
        d->getPresentWhenClause(), &ConvertAST::ResultClausePresentWhen));
  // Puts one converted clause where it belongs. The last three arguments are pointers to setters:
  // onAfter and onWhen attach it to a PRESENT phrase, and own attaches it to the entry. This lets
  // VALUE, SOURCE and FUNCTION share the same choice.
  auto place = [&sub, out](auto *clause, auto *converted, auto onAfter,
                           auto onWhen, auto own) {
    // AFTER is looked at first, so a WHEN phrase is considered only when there is no AFTER phrase.
    if (clause->getAfterClause()) {
      qmcob::ClausePresentAfter *after = sub.convertPhrase(
          clause->getAfterClause(), &ConvertAST::ResultClausePresentAfter);
      (after->*onAfter)(converted);
      out->addClausePresentAfter(after);
    } else if (clause->getWhenClause()) {
      // The phrase is converted anew for each clause, so clauses do not share one. An entry with
      // VALUE "A" PRESENT WHEN X = 1 and VALUE "B" PRESENT WHEN X = 2 ends up with two WHEN
      // phrases, each holding its own value, and neither becomes the entry's own clause.
      qmcob::ClausePresentWhen *when = sub.convertPhrase(
          clause->getWhenClause(), &ConvertAST::ResultClausePresentWhen);
      (when->*onWhen)(converted);
      out->addClausePresentWhen(when);
    } else {
      (out->*own)(converted);
    }
  };
  // Each element contributes at most one clause, the first one present in the order VALUE, SOURCE,
  // FUNCTION.
  EACH(d, MultipleValuesList, {
    ClauseMultipleValues *v = *it;
    if (ClauseReportValue *value = v->getReportValueClause())
      place(value,
            sub.convertPhrase(value, &ConvertAST::ResultClauseReportValue),
            &qmcob::ClausePresentAfter::setValue,
            &qmcob::ClausePresentWhen::setValue,
            &qmcob::ReportDataDescription::setReportValueClause);
    else if (ClauseSource *source = v->getSourceClause())
      place(source, sub.convertPhrase(source, &ConvertAST::ResultClauseSource),
            &qmcob::ClausePresentAfter::setSource,
            &qmcob::ClausePresentWhen::setSource,
            &qmcob::ReportDataDescription::setSourceClause);
    else if (ClauseFunction *function = v->getFunctionClause())
      place(function,
            sub.convertPhrase(function, &ConvertAST::ResultClauseFunction),
            &qmcob::ClausePresentAfter::setFunction,
            &qmcob::ClausePresentWhen::setFunction,
            &qmcob::ReportDataDescription::setFunctionClause);
  })
  CLAUSE(getWrapClause, setWrapClause, ClauseWrap)
  CLAUSE(getMultipleClause, setMultipleClause, ClauseMultiple)
  CLAUSE(getReportOccursClause, setReportOccursClause, ClauseReportOccurs)
  CLAUSE(getReportSignClause, setReportSignClause, ClauseReportSign)
  CLAUSE(getRddStyleClause, setStyleClause, ClauseRddStyle)
#undef CLAUSE
  ResultReportDataDescription = out;
}

// One RD entry; its entries, marked as report storage and linked to it,
// are ordered into their hierarchy and the roots kept.
void ConvertAST::visit(ReportDescription *r) {
  ConvertAST sub;
  // Created before the entries are converted, because each of them is given a pointer to it.
  auto *out = new qmcob::ReportDescription(LOC(r));
  if (r->getReportName())
    out->setReportName(sub.convertWord(r->getReportName()));
  if (r->getGlobalWord())
    out->setGlobal(true);
// One stem yields both the setter and the slot: Allow stands for setAllowClause and
// ResultClauseAllow. A clause whose names do not follow this pattern cannot use the macro.
#define CLAUSE(Getter, Slot)                                                   \
  if (r->Getter())                                                             \
    out->set##Slot##Clause(                                                    \
        sub.convertPhrase(r->Getter(), &ConvertAST::ResultClause##Slot));
  CLAUSE(getAllowClause, Allow)
  CLAUSE(getCodeClause, Code)
  CLAUSE(getControlClause, Control)
  CLAUSE(getLineLimitClause, LineLimit)
  CLAUSE(getPageLimitClause, PageLimit)
  CLAUSE(getRdStyleClause, RdStyle)
  CLAUSE(getOverflowClause, Overflow)
#undef CLAUSE
  if (r->getRecordListSize()) {
    // The flat list only serves as input to the ordering; the report stores what
    // orderQmcobReportDesc returns.
    auto *entries = new qmcob::DataDescList();
    EACH(r, RecordList, {
      qmcob::ReportDataDescription *e =
          sub.convertPhrase(*it, &ConvertAST::ResultReportDataDescription);
      e->setStorageType(qmcob::STORAGE_REPORT);
      e->setReportDescription(out);
      entries->push_back(e);
    })
    out->setRecordList(ConvertUtil::orderQmcobReportDesc(entries));
  }
  ResultReportDescription = out;
}

#undef EACH
