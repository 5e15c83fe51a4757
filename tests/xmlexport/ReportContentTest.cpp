// The content and presentation clauses of report group entries, on parsed
// programs and hand-built nodes: SOURCE with its operands, VALUE, FUNCTION,
// PRESENT AFTER and PRESENT WHEN, WRAP, MULTIPLE PAGE, the report OCCURS,
// SIGN and STYLE, and the kinds the parser never builds.
#include <functional>

#include <gtest/gtest.h>

#include "ReportStandIn.h"
#include "TreeBuilder.h"

using namespace tarpan;

namespace {

const std::vector<std::string> Items = {
    "01 A PIC 9.", "01 B PIC 9.",         "01 C PIC 9.",
    "01 K PIC 9.", "01 X PIC 9.",         "01 Y PIC 9.",
    "01 Z PIC 9.", "01 TOTAL-AMT PIC 9.", "01 DEPT-NO PIC 9."};

// The report group entry of the lines under the stand-in RD and an
// "01 TYPE DETAIL." group, or null.
ReportDataDescription *item(const std::vector<std::string> &entry,
                            xmltest::Parsed &p) {
  // The entry goes last, below the RD and the 01 group. An entry may be given as several strings,
  // each inserted as an element of its own, or as one string with a line break in it.
  std::vector<std::string> lines = {"REPORT SECTION.", xmltest::SalesRd,
                                    "01 TYPE DETAIL."};
  lines.insert(lines.end(), entry.begin(), entry.end());
  // The parse is stored in the caller's object, not in a local one. The caller thus still holds it
  // while using the returned entry, and can read its messages when there is none.
  p = xmltest::parseReport(Items, lines);
  std::vector<ReportDescription *> rds = xmltest::reports(p);
  // Index 1 is the tested entry, since index 0 is the "01 TYPE DETAIL." group above it. An empty
  // report list gives null before rds[0] is touched.
  return rds.empty() ? nullptr : xmltest::group(rds[0], 1);
}

// The element of the entry, without its LEVEL, COLUMN and PICTURE
// children, which the cases do not vary.
std::string content(const std::vector<std::string> &entry,
                    bool withLoc = false) {
  xmltest::Parsed p;
  ReportDataDescription *g = item(entry, p);
  // A failed parse becomes a string that equals no expected element, so the comparison fails and
  // shows the parser's messages instead of following a null entry.
  if (!g)
    return "no entry: " + p.Err + p.Out;
  xmltest::ReportMiner m;
  tinyxml2::XMLElement *e = xmltest::childVisit(m, g);
  // Only the first direct child with each tag is removed. A second COLUMN clause, or one of these
  // tags deeper in the tree, would stay in the result and have to appear in the expected text.
  for (const char *tag : {"LEVEL", "REPORT_COLUMN", "PICTURE"})
    if (tinyxml2::XMLElement *c = e->FirstChildElement(tag))
      e->DeleteChild(c);
  // Without locations the text can be compared whole. With them the elements carry line and column
  // attributes, so the position tests search for a fragment instead.
  return xmltest::print(e, withLoc);
}

// Wraps the expected children in the entry's element. The tag has no attributes, so the result can
// only match text printed without locations.
std::string dataDesc(const std::string &inner) {
  return "<REPORT_DATA_DESC>" + inner + "</REPORT_DATA_DESC>";
}

// A SOURCE clause keeps its operands in a SOURCE_EXPR_LIST with an empty name, even for one
// operand. ROUNDED follows that list as a sibling, while SUM OF and COUNT OF put their own
// element, holding a list named "ExprList", inside the operand.
TEST(XmlReportContent, Source) {
  EXPECT_EQ(content({"05 COLUMN 1 PIC 9 SOURCE IS TOTAL-AMT ROUNDED."}),
            dataDesc("<REPORT_SOURCE><SOURCE_EXPR_LIST size=\"1\" name=\"\">"
                     "<REPORT_SOURCE_EXPR><EXPR>TOTAL-AMT</EXPR>"
                     "</REPORT_SOURCE_EXPR></SOURCE_EXPR_LIST><ROUNDED>TRUE"
                     "</ROUNDED></REPORT_SOURCE>"));
  EXPECT_EQ(content({"05 COLUMN 1 PIC 9 SOURCE SUM OF X."}),
            dataDesc("<REPORT_SOURCE><SOURCE_EXPR_LIST size=\"1\" name=\"\">"
                     "<REPORT_SOURCE_EXPR><REPORT_SUM_EXPR><EXPR_LIST "
                     "size=\"1\" name=\"ExprList\"><EXPR>X</EXPR></EXPR_LIST>"
                     "</REPORT_SUM_EXPR></REPORT_SOURCE_EXPR>"
                     "</SOURCE_EXPR_LIST></REPORT_SOURCE>"));
  EXPECT_EQ(content({"05 COLUMN 1 PIC 9 SOURCE COUNT OF X."}),
            dataDesc("<REPORT_SOURCE><SOURCE_EXPR_LIST size=\"1\" name=\"\">"
                     "<REPORT_SOURCE_EXPR><REPORT_COUNT_EXPR><EXPR_LIST "
                     "size=\"1\" name=\"ExprList\"><EXPR>X</EXPR></EXPR_LIST>"
                     "</REPORT_COUNT_EXPR></REPORT_SOURCE_EXPR>"
                     "</SOURCE_EXPR_LIST></REPORT_SOURCE>"));
}

// SOURCE, VALUE and FUNCTION clauses in source order, after the entry's own
// conditions and before WRAP.
TEST(XmlReportContent, ContentClausesInSourceOrder) {
  // The place of a condition decides its owner: K = 2 stands before the first SOURCE and belongs
  // to the entry, while K = 1 follows SOURCE A and belongs to that clause. WITH NO WRAP is written
  // early here but expected last.
  std::string got = content(
      {"05 COLUMN 1 PIC X(8) PRESENT WHEN K = 2 WITH NO WRAP",
       "       SOURCE A PRESENT WHEN K = 1 SOURCE B WHEN K = 3",
       "       VALUE \"V\" WHEN K = 4 FUNCTION CURRENT-DATE WHEN K = 5."});
  // The printed condition shows the number compared with but not the name K. Each condition in the
  // entry therefore uses a different number, so that the expected text tells which clause it was
  // attached to.
  auto when = [](const char *k) {
    return std::string("<REPORT_PRESENT_WHEN><OPTION>PRESENT_WHEN</OPTION>"
                       "<WHEN_CONDITION><COND>3 ") +
           k + "</COND></WHEN_CONDITION></REPORT_PRESENT_WHEN>";
  };
  // Leaves REPORT_SOURCE open, because the clause's condition belongs inside it, after the operand
  // list. The expected text closes it after adding the condition.
  auto source = [](const char *name) {
    return std::string("<REPORT_SOURCE><SOURCE_EXPR_LIST size=\"1\" "
                       "name=\"\"><REPORT_SOURCE_EXPR><EXPR>") +
           name + "</EXPR></REPORT_SOURCE_EXPR></SOURCE_EXPR_LIST>";
  };
  // Reading the numbers in order gives 2, 1, 3, 4, 5: the entry's own condition, then those of
  // SOURCE A, SOURCE B, VALUE and FUNCTION, each nested in its clause. WRAP closes the entry.
  EXPECT_EQ(got,
            dataDesc(when("2") + source("A") + when("1") + "</REPORT_SOURCE>" +
                     source("B") + when("3") +
                     "</REPORT_SOURCE><REPORT_VALUE><VALUES/>" + when("4") +
                     "</REPORT_VALUE><REPORT_FUNCTION><FUNC>"
                     "CURRENT-DATE</FUNC>" +
                     when("5") +
                     "</REPORT_FUNCTION><REPORT_WRAP><NO_WRAP_OPTION>"
                     "TRUE</NO_WRAP_OPTION></REPORT_WRAP>"));
}

// The wrapper takes its begin from A and its end from C (line 23 holds
// "       05 COLUMN 1 PIC 9 SOURCES ARE A B C.").
TEST(XmlReportContent, SourceListPositions) {
  // With 05 at column 8, A stands at column 38 and C at column 42. The expected end of 43 is one
  // past the last character, so end columns are exclusive.
  std::string got = content({"05 COLUMN 1 PIC 9 SOURCES ARE A B C."}, true);
  EXPECT_NE(got.find("<SOURCE_EXPR_LIST size=\"3\" name=\"\" lbl=\"23\" "
                     "lbc=\"38\" lblo=\"23\" lbco=\"38\" lel=\"23\" lec=\"43\" "
                     "lelo=\"23\" leco=\"43\">"),
            std::string::npos)
      << got;
}

// Operands that are plain expressions make one arithmetic expression.
TEST(XmlReportContent, SourceExpression) {
  // The whole of X + Y * Z is one list entry with one EXPR, so the size is 1. The
  // REPORT_SOURCE_ARITHMETIC_EXPR form is covered by the hand-built nodes of the next test.
  EXPECT_EQ(content({"05 COLUMN 1 PIC 9 SOURCE X + Y * Z."}),
            dataDesc("<REPORT_SOURCE><SOURCE_EXPR_LIST size=\"1\" name=\"\">"
                     "<REPORT_SOURCE_EXPR><EXPR>ARITH 3</EXPR>"
                     "</REPORT_SOURCE_EXPR></SOURCE_EXPR_LIST>"
                     "</REPORT_SOURCE>"));
}

// An operation on two SOURCE operands, built by hand: (X + Y) * Z, and an
// operation without its operator word.
TEST(XmlReportContent, SourceArithmetic) {
  // An operand holds either a plain expression or a nested operation. The callers pass one of the
  // two and leave the other null.
  auto operand = [](Expression *x, SourceArithExpr *arith = nullptr) {
    auto *o = new SourceClauseExpr(passtest::loc(3, 8));
    o->setExpr(x);
    o->setArithExpr(arith);
    return o;
  };
  // Either operand or the operator word may be null, which lets the cases below build incomplete
  // operations.
  auto op = [](ArithmeticExprType kind, SourceClauseExpr *l, Word *w,
               SourceClauseExpr *r) {
    auto *a = new SourceArithExpr(passtest::loc(3, 8));
    a->setArithType(kind);
    a->setLhs(l);
    a->setOp1(w);
    a->setRhs(r);
    return a;
  };
  // The sum becomes the left operand of the product, so the tree itself carries the grouping of (X
  // + Y) * Z. In the output the sum is nested in OPERAND_LEFT, with no parentheses written.
  SourceArithExpr *sum =
      op(ARITH_EXPR_PLUS, operand(passtest::ref("X")), passtest::word("+", 3),
         operand(passtest::ref("Y")));
  SourceArithExpr *product =
      op(ARITH_EXPR_MULTIPLY, operand(nullptr, sum), passtest::word("*", 3),
         operand(passtest::ref("Z")));
  xmltest::ReportMiner m;
  EXPECT_EQ(m.show(product),
            "<REPORT_SOURCE_ARITHMETIC_EXPR><OPERAND_LEFT><REPORT_SOURCE_EXPR>"
            "<REPORT_SOURCE_ARITHMETIC_EXPR><OPERAND_LEFT><REPORT_SOURCE_EXPR>"
            "<EXPR>X</EXPR></REPORT_SOURCE_EXPR></OPERAND_LEFT><OPERATOR>PLUS"
            "</OPERATOR><OPERAND_RIGHT><REPORT_SOURCE_EXPR><EXPR>Y</EXPR>"
            "</REPORT_SOURCE_EXPR></OPERAND_RIGHT>"
            "</REPORT_SOURCE_ARITHMETIC_EXPR></REPORT_SOURCE_EXPR>"
            "</OPERAND_LEFT><OPERATOR>MULTIPLY</OPERATOR><OPERAND_RIGHT>"
            "<REPORT_SOURCE_EXPR><EXPR>Z</EXPR></REPORT_SOURCE_EXPR>"
            "</OPERAND_RIGHT></REPORT_SOURCE_ARITHMETIC_EXPR>");
  // The OPERATOR text follows the kind and not the word: each of these operations is given the
  // word "-", yet ARITH_EXPR_DIVIDE must print DIVIDE. Both operands are null, so only the
  // operator element is searched for.
  struct {
    ArithmeticExprType Kind;
    const char *Word;
  } words[] = {{ARITH_EXPR_UNARY_PLUS, "U_PLUS"},
               {ARITH_EXPR_UNARY_MINUS, "U_MINUS"},
               {ARITH_EXPR_MINUS, "MINUS"},
               {ARITH_EXPR_DIVIDE, "DIVIDE"},
               {ARITH_EXPR_SQUARE, "SQUARE"}};
  for (const auto &w : words)
    EXPECT_NE(m.show(op(w.Kind, nullptr, passtest::word("-", 3), nullptr))
                  .find(std::string("<OPERATOR>") + w.Word + "</OPERATOR>"),
              std::string::npos)
        << w.Word;
  // The word decides whether OPERATOR is written at all. With a null word the element is left out,
  // although the kind is ARITH_EXPR_MINUS.
  EXPECT_EQ(m.show(op(ARITH_EXPR_MINUS, operand(passtest::ref("X")), nullptr,
                      operand(passtest::ref("Y")))),
            "<REPORT_SOURCE_ARITHMETIC_EXPR><OPERAND_LEFT><REPORT_SOURCE_EXPR>"
            "<EXPR>X</EXPR></REPORT_SOURCE_EXPR></OPERAND_LEFT><OPERAND_RIGHT>"
            "<REPORT_SOURCE_EXPR><EXPR>Y</EXPR></REPORT_SOURCE_EXPR>"
            "</OPERAND_RIGHT></REPORT_SOURCE_ARITHMETIC_EXPR>");
}

// The condition after VALUE is nested in REPORT_VALUE, behind VALUES. VALUES is expected empty, so
// these cases do not check the literal itself.
TEST(XmlReportContent, ValueAndFunction) {
  EXPECT_EQ(content({"05 COLUMN 1 PIC X VALUE \"X\" PRESENT WHEN K = 1."}),
            dataDesc("<REPORT_VALUE><VALUES/><REPORT_PRESENT_WHEN><OPTION>"
                     "PRESENT_WHEN</OPTION><WHEN_CONDITION><COND>3 1</COND>"
                     "</WHEN_CONDITION></REPORT_PRESENT_WHEN></REPORT_VALUE>"));
  EXPECT_EQ(content({"05 COLUMN 1 PIC X(8) FUNCTION CURRENT-DATE."}),
            dataDesc("<REPORT_FUNCTION><FUNC>CURRENT-DATE</FUNC>"
                     "</REPORT_FUNCTION>"));
}

TEST(XmlReportContent, Presence) {
  // The SOURCE A clause, open for its conditions.
  const std::string S = "<REPORT_SOURCE><SOURCE_EXPR_LIST size=\"1\" "
                        "name=\"\"><REPORT_SOURCE_EXPR><EXPR>A</EXPR>"
                        "</REPORT_SOURCE_EXPR></SOURCE_EXPR_LIST>";
  // Each Want adds the condition to the open clause and then closes it. PAGE leaves no trace in
  // the output: DEPT-NO with and without OR PAGE give the same element, and NEW PAGE alone gives
  // just the OPTION.
  struct {
    const char *Entry;
    std::string Want;
  } cases[] = {
      {"05 COLUMN 1 PIC 9 SOURCE A GROUP INDICATE.",
       S + "<REPORT_PRESENT_AFTER><OPTION>GROUP_INDICATE</OPTION>"
           "</REPORT_PRESENT_AFTER></REPORT_SOURCE>"},
      {"05 COLUMN 1 PIC 9 SOURCE A PRESENT AFTER NEW DEPT-NO.",
       S + "<REPORT_PRESENT_AFTER><OPTION>PRESENT_AFTER</OPTION>"
           "<AFTER_CONTROL_ID><EXPR>DEPT-NO</EXPR></AFTER_CONTROL_ID>"
           "</REPORT_PRESENT_AFTER></REPORT_SOURCE>"},
      {"05 COLUMN 1 PIC 9 SOURCE A PRESENT AFTER NEW DEPT-NO OR PAGE.",
       S + "<REPORT_PRESENT_AFTER><OPTION>PRESENT_AFTER</OPTION>"
           "<AFTER_CONTROL_ID><EXPR>DEPT-NO</EXPR></AFTER_CONTROL_ID>"
           "</REPORT_PRESENT_AFTER></REPORT_SOURCE>"},
      {"05 COLUMN 1 PIC 9 SOURCE A ABSENT AFTER NEW PAGE.",
       S + "<REPORT_PRESENT_AFTER><OPTION>ABSENT_AFTER</OPTION>"
           "</REPORT_PRESENT_AFTER></REPORT_SOURCE>"},
      {"05 COLUMN 1 PIC 9 SOURCE A ABSENT UNLESS X = 1.",
       S + "<REPORT_PRESENT_WHEN><OPTION>ABSENT_UNLESS</OPTION>"
           "<WHEN_CONDITION><COND>3 1</COND></WHEN_CONDITION>"
           "</REPORT_PRESENT_WHEN></REPORT_SOURCE>"},
      {"05 COLUMN 1 PIC 9 SOURCE A PRESENT WHEN CONTROL IS DEPT-NO.",
       S + "<REPORT_PRESENT_WHEN><OPTION>PRESENT_WHEN</OPTION>"
           "<WHEN_CONTROL_ID><EXPR>DEPT-NO</EXPR></WHEN_CONTROL_ID>"
           "</REPORT_PRESENT_WHEN></REPORT_SOURCE>"},
      {"05 COLUMN 1 PIC 9 SOURCE A WHEN OTHER.",
       S + "<REPORT_PRESENT_WHEN><OPTION>PRESENT_WHEN_OTHER</OPTION>"
           "</REPORT_PRESENT_WHEN></REPORT_SOURCE>"},
      // The entry's own conditions come before its SOURCE clauses.
      {"05 PRESENT WHEN K = 1 COLUMN 1 PIC 9 SOURCE A.",
       "<REPORT_PRESENT_WHEN><OPTION>PRESENT_WHEN</OPTION><WHEN_CONDITION>"
       "<COND>3 1</COND></WHEN_CONDITION></REPORT_PRESENT_WHEN>" +
           S +
           ""
           "</REPORT_SOURCE>"},
      {"05 GROUP INDICATE COLUMN 1 PIC 9 SOURCE A.",
       "<REPORT_PRESENT_AFTER><OPTION>GROUP_INDICATE</OPTION>"
       "</REPORT_PRESENT_AFTER>" +
           S + "</REPORT_SOURCE>"},
  };
  // Each case is parsed as a program of its own, and EXPECT_EQ lets the rest run after a failure.
  // The entry text is printed to identify the case.
  for (const auto &c : cases)
    EXPECT_EQ(content({c.Entry}), dataDesc(c.Want)) << c.Entry;
}

// Presentation clauses are siblings that follow the VALUE or SOURCE element, unlike the conditions
// of the Presence test, which are nested inside it.
TEST(XmlReportContent, Presentation) {
  const std::string V = "<REPORT_VALUE><VALUES/></REPORT_VALUE>";
  // This SOURCE text is already closed, unlike the one in Presence, so a case can append the next
  // clause directly.
  const std::string S = "<REPORT_SOURCE><SOURCE_EXPR_LIST size=\"1\" "
                        "name=\"\"><REPORT_SOURCE_EXPR><EXPR>A</EXPR>"
                        "</REPORT_SOURCE_EXPR></SOURCE_EXPR_LIST>"
                        "</REPORT_SOURCE>";
  // Where an entry has a line break, the text after it carries its own 11 spaces and starts at
  // column 12. Letter case is not handled alike: SIGN keeps "trailing" as written, but STYLE turns
  // "normal" into NORMAL, in a list without size or name. SEPARATE adds nothing to the output.
  struct {
    const char *Entry;
    std::string Want;
  } cases[] = {
      {"05 COLUMN 1 PIC X VALUE \"A\" WITH WRAP AFTER COLUMN 60\n"
       "           TO COLUMN 10 STEP 1 LINES.",
       V + "<REPORT_WRAP><AFTER_COLUMN_EXPR><EXPR>60</EXPR>"
           "</AFTER_COLUMN_EXPR><TO_COLUMN_EXPR><EXPR>10</EXPR>"
           "</TO_COLUMN_EXPR><STEP_LINES_EXPR><EXPR>1</EXPR>"
           "</STEP_LINES_EXPR></REPORT_WRAP>"},
      {"05 COLUMN 1 PIC X VALUE \"A\" WITH WRAP.", V + "<REPORT_WRAP/>"},
      {"05 COLUMN 1 PIC X VALUE \"A\" WITH NO WRAP.",
       V + "<REPORT_WRAP><NO_WRAP_OPTION>TRUE</NO_WRAP_OPTION></REPORT_WRAP>"},
      {"05 COLUMN 1 PIC X VALUE \"A\" MULTIPLE PAGE.",
       V + "<REPORT_MULTIPLE/>"},
      {"05 COLUMN 1 PIC X VALUE \"A\" NO MULTIPLE PAGE.",
       V + "<REPORT_MULTIPLE><NO_OPTION>TRUE</NO_OPTION></REPORT_MULTIPLE>"},
      {"05 COLUMN 1 PIC X VALUE \"A\" OCCURS 3 TIMES\n"
       "           VARYING X FROM 1 BY 1 Y FROM 2 BY 2 STEP 10 COLUMNS.",
       V + "<REPORT_OCCURS><OCCURS/><VARYING_LIST size=\"2\" "
           "name=\"VaryingList\"><REPORT_VARYING_PHRASE><DATANAME>X"
           "</DATANAME><FROM_EXPR><EXPR>1</EXPR></FROM_EXPR><BY_EXPR><EXPR>1"
           "</EXPR></BY_EXPR></REPORT_VARYING_PHRASE><REPORT_VARYING_PHRASE>"
           "<DATANAME>Y</DATANAME><FROM_EXPR><EXPR>2</EXPR></FROM_EXPR>"
           "<BY_EXPR><EXPR>2</EXPR></BY_EXPR></REPORT_VARYING_PHRASE>"
           "</VARYING_LIST><OCCURS_OPTION>STEP_COLUMNS</OCCURS_OPTION>"
           "<INTEGER><NUM>10</NUM></INTEGER></REPORT_OCCURS>"},
      {"05 COLUMN 1 PIC X VALUE \"A\" OCCURS 3 TIMES.",
       V + "<REPORT_OCCURS><OCCURS/></REPORT_OCCURS>"},
      {"05 COLUMN 1 PIC 9 SOURCE A SIGN trailing SEPARATE.",
       S + "<REPORT_SIGN><OPTION>trailing</OPTION></REPORT_SIGN>"},
      {"05 COLUMN 1 PIC 9 SOURCE A SIGN LEADING \"+\" TRAILING \"-\".",
       S + "<REPORT_SIGN><OPTION>LEADING</OPTION><OPTION>TRAILING</OPTION>"
           "<LEADING_LITERAL><EXPR>\"+\"</EXPR></LEADING_LITERAL>"
           "<TRAILING_LITERAL><EXPR>\"-\"</EXPR></TRAILING_LITERAL>"
           "</REPORT_SIGN>"},
      {"05 COLUMN 1 PIC 9 SOURCE A STYLE A B WHEN K = 1.",
       S + "<REPORT_STYLE><STYLENAME_LIST size=\"2\" name=\"WordList\">"
           "<WORD>A</WORD><WORD>B</WORD></STYLENAME_LIST><WHEN_CONDITION>"
           "<COND>3 1</COND></WHEN_CONDITION></REPORT_STYLE>"},
      {"05 COLUMN 1 PIC 9 SOURCE A STYLE IS normal.",
       S + "<REPORT_STYLE><STYLENAME_LIST><WORD>NORMAL</WORD>"
           "</STYLENAME_LIST></REPORT_STYLE>"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(content({c.Entry}), dataDesc(c.Want)) << c.Entry;
}

// Role elements stamped at their words: GROUP of GROUP INDICATE, UNLESS,
// the step phrase; VALUES at the VALUE clause. Line 23 holds the entry.
TEST(XmlReportContent, StampsOfOptions) {
  // Each Want is the start of a tag without its closing bracket, so further attributes may follow.
  // Columns count from 05 at column 8: in the second case UNLESS fills columns 42 to 47, which
  // gives a begin of 42 and an exclusive end of 48.
  struct {
    const char *Entry, *Want;
  } cases[] = {
      // The scanner reads GROUP INDICATE as one word.
      {"05 GROUP INDICATE COLUMN 1 PIC 9 SOURCE A.",
       "<OPTION lbl=\"23\" lbc=\"11\" lel=\"23\" lec=\"25\""},
      {"05 COLUMN 1 PIC 9 SOURCE A ABSENT UNLESS X = 1.",
       "<OPTION lbl=\"23\" lbc=\"42\" lel=\"23\" lec=\"48\""},
      {"05 PIC X OCCURS 3 STEP 10 COLUMNS VALUE \"A\".",
       "<OCCURS_OPTION lbl=\"23\" lbc=\"26\" lel=\"23\" lec=\"41\""},
      {"05 PIC X VALUE \"A\" COLUMN 1.",
       "<VALUES lbl=\"23\" lbc=\"17\" lel=\"23\" lec=\"26\""},
  };
  for (const auto &c : cases) {
    // Locations are switched on here, and the full text is printed on failure because the search
    // alone would not show which column differs.
    std::string got = content({c.Entry}, true);
    EXPECT_NE(got.find(c.Want), std::string::npos) << c.Entry << "\n" << got;
  }
}

// Kinds the parser never builds stop the export and name the visit and the
// value; a step phrase without a kind is written with an empty word.
TEST(XmlReportContentDeathTest, ImpossibleKinds) {
  // One miner serves all visits. The fatal ones run in the child process of EXPECT_DEATH, so the
  // test's own process goes on to the ordinary comparisons at the end.
  xmltest::ReportMiner m;
  auto *arith = new SourceArithExpr(passtest::loc(3, 8));
  arith->setArithType(ARITH_EXPR_NONE);
  auto *after = new ClausePresentAfter(passtest::loc(3, 8));
  after->setAfterType(RPT_AFT_NONE);
  after->setAfterWord(passtest::word("AFTER", 3));
  auto *afterOutside = new ClausePresentAfter(passtest::loc(3, 8));
  // The cast puts in a value no named kind is used for, and the message must report that same
  // number, 7.
  afterOutside->setAfterType(static_cast<RptPresentAfterType>(7));
  auto *when = new ClausePresentWhen(passtest::loc(3, 8));
  when->setWhenType(RPT_WHEN_NONE);
  // The visits are stored as functions because they must not run while the table is built, only
  // inside EXPECT_DEATH. They capture by reference, so the miner and the nodes have to outlive the
  // loop.
  struct {
    std::function<void()> Visit;
    const char *Stop;
  } stops[] = {
      {[&] { m.show(arith); },
       "SourceArithExpr\\*\\) in .*: unexpected kind 0"},
      {[&] { m.show(after); },
       "ClausePresentAfter\\*\\) in .*: unexpected kind 0"},
      {[&] { m.show(afterOutside); },
       "ClausePresentAfter\\*\\) in .*: unexpected kind 7"},
      {[&] { m.show(when); },
       "ClausePresentWhen\\*\\) in .*: unexpected kind 0"},
  };
  // Stop is a regular expression, hence the escaped star and parenthesis. The common beginning
  // "visit(tarpan::" is added here, and ".*" in the table stands for the source location.
  for (const auto &s : stops)
    EXPECT_DEATH(s.Visit(), std::string("visit\\(tarpan::") + s.Stop) << s.Stop;
  // Checks the location in full once, which the table's patterns leave open.
  EXPECT_DEATH(m.show(arith), "visit\\(tarpan::SourceArithExpr\\*\\) in "
                              "cobparser/lib/Visitor/XMLQmMiner/"
                              "DescriptionReport: unexpected kind 0");
  // The step phrase has no kind and no integer. The enclosing clause still writes an empty
  // OCCURS_OPTION and leaves out INTEGER, and OCCURS appears although no occurs clause was set.
  auto *step = new PhraseOccursStep(passtest::loc(3, 8));
  step->setOccursType(RPT_OCC_NONE);
  auto *occurs = new ClauseReportOccurs(passtest::loc(3, 8));
  occurs->setStepPhrase(step);
  EXPECT_EQ(m.show(occurs),
            "<REPORT_OCCURS><OCCURS/><OCCURS_OPTION></OCCURS_OPTION>"
            "</REPORT_OCCURS>");
  // Their own visits write nothing.
  EXPECT_EQ(m.show(step), "");
  // A group limit clause visited directly also gives an empty string, not an empty element.
  EXPECT_EQ(m.show(new ClauseGroupLimit(passtest::loc(3, 8))), "");
}

} // namespace
