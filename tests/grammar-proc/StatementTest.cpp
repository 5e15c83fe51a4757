// Statement nodes: one row a statement form, with what its node must hold.
#include <functional>

#include "ProcParse.h"

using namespace tarpan;
using namespace procparse;

namespace {

// Each row gives COBOL lines, the statement type they must produce and a check on the resulting
// node. The loop parses a row by itself, takes the first sentence, insists on exactly one non-null
// statement of the expected type, and only then runs the check. That order matters: checks receive
// the base pointer and downcast it with a static_cast that nothing verifies at run time, so the
// type tag is the sole guard. Rows share no state.
template <class T> T *as(Statement *s) { return static_cast<T *>(s); }

// Type and the class that Check casts to must name the same kind of statement. A fatal assertion
// inside Check returns from that lambda alone, so the loop still goes on to the next row.
struct Case {
  std::vector<std::string> Lines;
  StatementType Type;
  std::function<void(Statement *)> Check;
};

TEST(Statements, FormsBuildTheirMembers) {
  const Case cases[] = {
      {{"ACCEPT X FROM DAY YYYYDDD."},
       STMT_ACCEPT,
       [](Statement *s) {
         AcceptFrom *f = as<AcceptStatement>(s)->getFromType();
         ASSERT_NE(f, nullptr);
         EXPECT_EQ(f->getType(), ACCEPT_FROM_DAY);
         ASSERT_NE(f->getDateWord(), nullptr);
         ASSERT_NE(f->getDateFormat(), nullptr);
         EXPECT_EQ(f->getDateFormat()->getWordData(), "YYYYDDD");
       }},
      {{"ACCEPT X FROM FUNCTION CURRENT-DATE."},
       STMT_ACCEPT,
       [](Statement *s) {
         // Only a data identifier names an environment.
         AcceptFrom *f = as<AcceptStatement>(s)->getFromType();
         ASSERT_NE(f, nullptr);
         EXPECT_EQ(f->getType(), ACCEPT_FROM_ENVIRONMENT_NAME);
         // The type alone does not promise a name: here it is ACCEPT_FROM_ENVIRONMENT_NAME while
         // the name is null, so code that reads getFromName() has to test it first.
         EXPECT_EQ(f->getFromName(), nullptr);
       }},
      {{"ACCEPT X FROM ENV-NAME."},
       STMT_ACCEPT,
       [](Statement *s) {
         AcceptFrom *f = as<AcceptStatement>(s)->getFromType();
         ASSERT_NE(f->getFromName(), nullptr);
         EXPECT_EQ(f->getFromName()->getWordData(), "ENV-NAME");
       }},
      {{"ADD A B GIVING C."},
       STMT_ADD,
       [](Statement *s) {
         auto *a = as<AddStatement>(s);
         EXPECT_EQ(a->getType(), ADD_STMT_GIVING);
         // Two operands stand before GIVING, yet the list holds one. The to operand is filled
         // although no TO is written, so its presence says nothing about the TO word.
         EXPECT_EQ(a->getOperandListSize(), 1u);
         EXPECT_NE(a->getToOperand(), nullptr);
         EXPECT_EQ(a->getToWord(), nullptr);
       }},
      {{"DIVIDE A BY B GIVING C REMAINDER D END-DIVIDE."},
       STMT_DIVIDE,
       [](Statement *s) {
         auto *d = as<DivideStatement>(s);
         EXPECT_EQ(d->getType(), DIV_STMT_BY_REMAINDER);
         EXPECT_NE(d->getByExpr(), nullptr);
         EXPECT_NE(d->getRemainderExpr(), nullptr);
         EXPECT_NE(d->getEndDivideWord(), nullptr);
         EXPECT_EQ(d->getIntoWord(), nullptr);
       }},
      {{"DISPLAY X UPON CONSOLE WITH NO ADVANCING."},
       STMT_DISPLAY,
       [](Statement *s) {
         auto *d = as<DisplayStatement>(s);
         ASSERT_NE(d->getUponName(), nullptr);
         EXPECT_EQ(d->getUponName()->getWordData(), "CONSOLE");
         // CONSOLE is kept as an ordinary name, not as a keyword.
         EXPECT_FALSE(d->getUponName()->isReserved());
         EXPECT_NE(d->getUponWord(), nullptr);
         EXPECT_NE(d->getAdvancingWord(), nullptr);
         EXPECT_NE(d->getNoWord(), nullptr);
         EXPECT_NE(d->getWithWord(), nullptr);
       }},
      {{"GO TO P1 P2 P3 DEPENDING ON X."},
       STMT_GOTO,
       [](Statement *s) {
         auto *g = as<GotoStatement>(s);
         EXPECT_EQ(g->getProcedureNameListSize(), 3u);
         EXPECT_NE(g->getDependingName(), nullptr);
       }},
      {{"PERFORM 100 THRU 200."},
       STMT_PERFORM,
       [](Statement *s) {
         PerformProcedure *p = as<PerformStatement>(s)->getProcedureName();
         ASSERT_NE(p, nullptr);
         ASSERT_NE(p->getProcedureName2(), nullptr);
         // Both procedure names are numerals. The first is checked through its reserved flag, the
         // second through its text.
         EXPECT_TRUE(p->getProcedureName1()->getRearWord()->isReserved());
         EXPECT_EQ(p->getProcedureName2()->getRearWord()->getWordData(), "200");
       }},
      {{"PERFORM WITH TEST AFTER VARYING I FROM 1 BY 1 UNTIL I > 10",
        "    AFTER J FROM 1 BY 1 UNTIL J > 5 DISPLAY I END-PERFORM."},
       STMT_PERFORM,
       [](Statement *s) {
         auto *p = as<PerformStatement>(s);
         EXPECT_EQ(p->getType(), PFM_STMT_VARYING);
         EXPECT_EQ(p->getPhraseListSize(), 2u);
         EXPECT_EQ(p->getInlineStatementsSize(), 1u);
       }},
      {{"SEARCH ALL T AT END DISPLAY 'N' WHEN K (I) = 1 DISPLAY 'Y'",
        "END-SEARCH."},
       STMT_SEARCH,
       [](Statement *s) {
         auto *sr = as<SearchStatement>(s);
         EXPECT_EQ(sr->getType(), SRCH_STMT_BINARY);
         EXPECT_NE(sr->getAllWord(), nullptr);
         EXPECT_EQ(sr->getWhenListSize(), 1u);
         EXPECT_EQ(sr->getAtHandlerSize(), 1u);
       }},
      {{"STRING A B DELIMITED BY SIZE C DELIMITED BY ',' D INTO X."},
       STMT_STRING,
       [](Statement *s) {
         auto *st = as<StringStatement>(s);
         // Items are grouped by their delimiter: A B with SIZE, C with ',', and D with none. Four
         // operands therefore give three groups, and the last has a null delimiter.
         ASSERT_EQ(st->getItemListSize(), 3u);
         StrItemListIt it = st->getItemListBegin();
         EXPECT_EQ((*it++)->getType(), STR_DEL_SIZE);
         EXPECT_EQ((*it++)->getType(), STR_DEL_SIMPLE);
         EXPECT_EQ((*it)->getDelimitedName(), nullptr);
       }},
      {{"WRITE R FROM W AFTER ADVANCING 2 LINES."},
       STMT_WRITE,
       [](Statement *s) {
         auto *w = as<WriteStatement>(s);
         EXPECT_NE(w->getFromIdentifier(), nullptr);
         ASSERT_NE(w->getAdvancing(), nullptr);
         EXPECT_TRUE(w->getAdvancing()->getIsAfter());
         EXPECT_NE(w->getAdvancing()->getValue(), nullptr);
         EXPECT_NE(w->getAdvancing()->getLineWord(), nullptr);
         EXPECT_EQ(w->getAdvancing()->getPageWord(), nullptr);
       }},
      {{"ADD A TO B SIZE ERROR DISPLAY 'E' END-ADD."},
       STMT_ADD,
       [](Statement *s) {
         auto *a = as<AddStatement>(s);
         ASSERT_EQ(a->getSizeErrorHandlerSize(), 1u);
         ExceptionHandler *h = *a->getSizeErrorHandlerBegin();
         // ON is not written: its place in the keyword list is null.
         ASSERT_EQ(h->getTypeWordListSize(), 3u);
         EXPECT_EQ(*h->getTypeWordListBegin(), nullptr);
       }},
      {{"EVALUATE A ALSO TRUE WHEN 1 THRU 5 ALSO ANY DISPLAY 'X'",
        "WHEN OTHER DISPLAY 'Y' END-EVALUATE."},
       STMT_EVALUATE,
       [](Statement *s) {
         auto *e = as<EvaluateStatement>(s);
         EXPECT_EQ(e->getSubjectListSize(), 2u);
         // ALSO separates subjects within one WHEN, so 1 THRU 5 ALSO ANY is a single case. WHEN
         // OTHER is held apart and not counted.
         EXPECT_EQ(e->getWhenCaseListSize(), 1u);
         EXPECT_NE(e->getWhenOtherCase(), nullptr);
       }},
      {{"INSPECT X TALLYING N(2) FOR LEADING SPACE."},
       STMT_INSPECT,
       [](Statement *s) {
         // The statement starts at INSPECT, not at the inspected item.
         EXPECT_EQ(s->getBeginCharPos(), 12u);
       }},
  };
  // Assertions made directly in this loop return from the whole test, so a row that fails to parse
  // hides the rows after it.
  for (const Case &c : cases) {
    Parsed p = parse(c.Lines);
    ASSERT_EQ(p.Result, 0) << c.Lines[0] << "\n" << p.Err;
    std::vector<Statement *> st = firstSentence(p);
    // DISPLAY statements nested in SEARCH, EVALUATE or a handler belong to their parent and must
    // not add to this count.
    ASSERT_EQ(st.size(), 1u) << c.Lines[0];
    ASSERT_NE(st[0], nullptr) << c.Lines[0];
    ASSERT_EQ(st[0]->getType(), c.Type) << c.Lines[0];
    // Messages raised inside Check do not name their row, so the trace adds its first line. The
    // assertions above print it themselves.
    SCOPED_TRACE(c.Lines[0]);
    c.Check(st[0]);
  }
}

} // namespace
