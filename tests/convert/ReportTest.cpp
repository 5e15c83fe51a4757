// The REPORT SECTION: RD entries, report groups and their clauses.
#include "TreeBuilder.h"

#include <gtest/gtest.h>

using namespace convtest;
using namespace tarpan;

namespace {

// Builds a report entry from its level and name only; a test sets clauses on it afterwards.
// Declared in the unnamed namespace, it hides the `group` from TreeBuilder.h that builds a
// condition chain, so an unqualified call in these tests means this one.
ReportDataDescription *group(const char *level, const char *name) {
  auto *d = new ReportDataDescription(loc());
  d->setLevelNum(word(level));
  d->setDataName(word(name));
  return d;
}

// Wraps the report in a section and a data division, converts the division, and takes the report
// back out of the converted one. The converter is a local, so the tests go on using the returned
// node after it is destroyed: AST nodes must not depend on the lifetime of their ConvertAST.
qmcob::ReportDescription *convertReport(ReportDescription *rd) {
  auto *section = new ReportSection(loc());
  section->addReportDesc(rd);
  auto *division = new DataDivision(loc(), nullptr, nullptr, nullptr, nullptr,
                                    nullptr, nullptr, nullptr, nullptr);
  division->setSectionReport(section);
  ConvertAST cv;
  division->accept(cv);
  qmcob::DataDivision *d = Peer::DataDivision(cv);
  EXPECT_EQ(d->getReportSectionSize(), 1u);
  return *d->getReportSectionBegin();
}

// The records are added as a flat list and the level numbers give the nesting: 01 G1, 05 L1, 05
// L2, 01 G2 must turn into two records, the first holding L1 and L2 as children.
TEST(ConvertReport, EntriesAreOrderedUnderTheirReport) {
  auto *rd = new ReportDescription(loc());
  rd->setReportName(word("RPT"));
  for (auto &e : std::vector<std::pair<const char *, const char *>>{
           {"01", "G1"}, {"05", "L1"}, {"05", "L2"}, {"01", "G2"}})
    rd->addRecord(group(e.first, e.second));
  qmcob::ReportDescription *r = convertReport(rd);
  EXPECT_EQ(r->getReportName()->getWordData(), "RPT");
  ASSERT_EQ(r->getRecordListSize(), 2u);
  qmcob::ReportDataDescription *g1 = *r->getRecordListBegin();
  EXPECT_EQ(g1->getType(), qmcob::DESC_REPORT);
  EXPECT_EQ(g1->getChildrenSize(), 2u);
  EXPECT_EQ(g1->getStorageType(), qmcob::STORAGE_REPORT);
  EXPECT_EQ(g1->getReportDescription(), r);
  // A nested entry points back to the report itself, just as its 01 record does, not to its parent
  // entry.
  auto *child = *g1->getChildrenBegin();
  EXPECT_EQ(child->getStorageType(), qmcob::STORAGE_REPORT);
  EXPECT_EQ(child->getReportDescription(), r);

  // A report without a name or records still converts to a report, with an empty record list.
  auto *empty = new ReportDescription(loc());
  EXPECT_EQ(convertReport(empty)->getRecordListSize(), 0u);
}

// LINE +2 is relative; COLUMN CENTER gives its option.
TEST(ConvertReport, LinePlusAndColumnOption) {
  auto *line = new ClauseLine(loc());
  // The sign is part of the literal's text here. The converter has to split it off, so "+2" comes
  // out as a unary plus expression while "5" stays a numeric literal.
  line->addNumbers(num("+2"));
  line->addNumbers(num("5"));
  ReportDataDescription *item = group("05", "ITEM");
  item->setLineClause(line);
  auto *column = new ClauseColumn(loc());
  column->setCenterWord(word("CENTER"));
  column->addNumbers(num("10"));
  item->setColumnClause(column);
  auto *rd = new ReportDescription(loc());
  // The 01 entry comes first so that the 05 item has a record to belong to; the item is then read
  // as the first child of DL.
  rd->addRecord(group("01", "DL"));
  rd->addRecord(item);
  qmcob::ReportDescription *r = convertReport(rd);
  qmcob::ReportDataDescription *dl = *r->getRecordListBegin();
  // The child list hands out a base type, so the cast relies on report records having only report
  // entries as children.
  auto *i =
      static_cast<qmcob::ReportDataDescription *>(*dl->getChildrenBegin());
  ASSERT_NE(i->getLineClause(), nullptr);
  ASSERT_EQ(i->getLineClause()->getNumbersListSize(), 2u);
  qmcob::Expression *first = *i->getLineClause()->getNumbersListBegin();
  ASSERT_EQ(first->getExprType(), qmcob::ET_ARITHMETIC);
  EXPECT_EQ(static_cast<qmcob::ArithmeticExpression *>(first)
                ->getArithmeticExprType(),
            qmcob::AET_UNARY_PLUS);
  EXPECT_EQ(
      (*std::next(i->getLineClause()->getNumbersListBegin()))->getExprType(),
      qmcob::ET_NUMERIC_LITERAL);
  EXPECT_EQ(i->getColumnClause()->getColumnOption(), qmcob::RCO_CENTER);
}

// NEXT GROUP PLUS n and +n count lines; n alone is a line number. The
// flag goes with the bare number.
TEST(ConvertReport, NextGroupPlusIsKeptApartFromALine) {
  // One spelling of the operand: `integer` is the parse tree input, `plus` the flag expected after
  // conversion, and `what` names the case in a failure message.
  struct Case {
    const char *what;
    Expression *integer;
    bool plus;
  } cases[] = {
      {"PLUS 2",
       new ArithmeticExpression(loc(), ARITH_EXPR_UNARY_PLUS, num("2"),
                                nullptr, word("PLUS"), nullptr),
       true},
      {"+2", num("+2"), true},
      {"2", num("2"), false},
  };
  for (const Case &c : cases) {
    auto *next = new ClauseNextGroup(loc());
    next->setIntegerExpr(c.integer);
    ReportDataDescription *g = group("01", "DL");
    g->setNextGroupClause(next);
    // Each case gets its own report, so the first record of the converted report is the one under
    // test.
    auto *rd = new ReportDescription(loc());
    rd->addRecord(g);
    qmcob::ClauseNextGroup *out =
        (*convertReport(rd)->getRecordListBegin())->getNextGroupClause();
    ASSERT_NE(out, nullptr) << c.what;
    EXPECT_EQ(out->getPlus(), c.plus) << c.what;
    ASSERT_NE(out->getIntegerExpr(), nullptr) << c.what;
    // All three spellings must end as a plain numeric literal. This differs from the LINE clause,
    // where "+2" keeps its sign as a unary plus expression; here the sign survives only in the
    // flag.
    EXPECT_EQ(out->getIntegerExpr()->getExprType(), qmcob::ET_NUMERIC_LITERAL)
        << c.what;
  }
}

// A VALUE clause of the report form, optionally governed by PRESENT WHEN.
ClauseMultipleValues *value(const char *literal, RptPresentWhenType when) {
  auto *plain = new ClauseValue(
      loc(), nullptr,
      new PhraseValList{new PhraseValue(loc(), str(literal), nullptr, nullptr,
                                        nullptr, nullptr)},
      nullptr);
  auto *v = new ClauseReportValue(plain);
  // With RPT_WHEN_NONE no when clause is set at all, which is how a plain VALUE is told from a
  // governed one.
  if (when != RPT_WHEN_NONE) {
    auto *p = new ClausePresentWhen(loc());
    p->setWhenType(when);
    // Only PRESENT WHEN carries a condition, here X = 1. The OTHER form leaves it unset.
    if (when == RPT_WHEN_PRESENT_WHEN)
      p->setPresentCond(rel(REL_OP_EQ, data("X"), num("1")));
    v->setWhenClause(p);
  }
  auto *m = new ClauseMultipleValues(loc());
  m->setReportValueClause(v);
  return m;
}

// The parse tree hangs the condition on the value, and the AST turns this round: A, with 'A' when
// X = 1 and 'B' otherwise, gets two PRESENT WHEN clauses that own the values, while B keeps 'C' as
// its direct value.
TEST(ConvertReport, ValuesHangOnTheirPresentWhenClauses) {
  ReportDataDescription *governed = group("05", "A");
  governed->setMultipleValuesList(new RptMultipleValuesList{
      value("'A'", RPT_WHEN_PRESENT_WHEN), value("'B'", RPT_WHEN_OTHER)});
  ReportDataDescription *plain = group("05", "B");
  plain->setMultipleValuesList(
      new RptMultipleValuesList{value("'C'", RPT_WHEN_NONE)});
  auto *rd = new ReportDescription(loc());
  rd->addRecord(group("01", "DL"));
  rd->addRecord(governed);
  rd->addRecord(plain);
  qmcob::ReportDataDescription *dl = *convertReport(rd)->getRecordListBegin();
  ASSERT_EQ(dl->getChildrenSize(), 2u);
  auto *a =
      static_cast<qmcob::ReportDataDescription *>(*dl->getChildrenBegin());
  auto *b = static_cast<qmcob::ReportDataDescription *>(
      *std::next(dl->getChildrenBegin()));
  // A governed entry must not show a direct value as well, or the same literal would be found in
  // two places.
  EXPECT_EQ(a->getReportValueClause(), nullptr);
  ASSERT_EQ(a->getClausePresentWhenListSize(), 2u);
  qmcob::ClausePresentWhen *first = *a->getClausePresentWhenListBegin();
  EXPECT_EQ(first->getWhenType(), qmcob::RPW_PRESENT_WHEN);
  EXPECT_NE(first->getPresentCond(), nullptr);
  ASSERT_NE(first->getValue(), nullptr);
  EXPECT_EQ(first->getValue()->getPhraseValSize(), 1u);
  EXPECT_EQ((*std::next(a->getClausePresentWhenListBegin()))->getWhenType(),
            qmcob::RPW_OTHER);
  // The reverse case: without a condition the value is direct and the PRESENT WHEN list stays
  // empty.
  EXPECT_NE(b->getReportValueClause(), nullptr);
  EXPECT_EQ(b->getClausePresentWhenListSize(), 0u);
}

} // namespace
