// Report descriptions and the layout clauses of report group entries, on
// parsed programs: the RD with its clauses in their fixed order, the
// entries side by side, TYPE, NEXT GROUP, GROUP LIMIT, REPEATED, LINE,
// COLUMN, SUM, COUNT and the data clauses of an entry.
#include <gtest/gtest.h>

#include "ReportStandIn.h"
#include "TreeBuilder.h"

using namespace tarpan;

namespace {

// The element of the first RD of the report section lines.
std::string firstRd(const std::vector<std::string> &lines,
                    const std::vector<std::string> &working = {},
                    bool withLoc = false) {
  // The two argument lists swap places here: parseReport() takes the working-storage lines first
  // and the report section lines second. Both are lists of strings, so a mix-up would compile and
  // only fail in the parse.
  xmltest::Parsed p = xmltest::parseReport(working, lines);
  std::vector<ReportDescription *> rds = xmltest::reports(p);
  // reports() gives an empty list after a parse error as well as for a program without report
  // descriptions. Returning the parser's messages in place of the element makes the caller's
  // comparison fail with the cause in its output.
  if (rds.empty())
    return "no RD: " + p.Err + p.Out;
  xmltest::ReportMiner m;
  // Only the first RD is printed; later ones in the same program would go unnoticed.
  return m.show(rds.front(), withLoc);
}

// The element of the first report group entry of an RD that holds it.
std::string firstGroup(const std::vector<std::string> &groupLines,
                       const std::vector<std::string> &working = {}) {
  std::vector<std::string> lines = {"REPORT SECTION.", xmltest::SalesRd};
  lines.insert(lines.end(), groupLines.begin(), groupLines.end());
  xmltest::Parsed p = xmltest::parseReport(working, lines);
  std::vector<ReportDescription *> rds = xmltest::reports(p);
  // The size test must come first, since rds[0] is not valid on an empty list. group() returns
  // null for an RD without entries, so both failures end in the same "no group" text.
  ReportDataDescription *g = rds.empty() ? nullptr : xmltest::group(rds[0], 0);
  if (!g)
    return "no group: " + p.Err + p.Out;
  xmltest::ReportMiner m;
  return m.show(g);
}

// Declarations of the data names that the clauses below refer to in CONTROL, SUM, UPON, RESET and
// VARYING. They add six source lines ahead of the report section, which does no harm where the
// elements are printed without locations; a test that checks line numbers has to count them.
const std::vector<std::string> Controls = {
    "01 A PIC 9.", "01 B PIC 9.",       "01 D PIC 9.",
    "01 I PIC 9.", "01 DEPT-NO PIC 9.", "01 FINAL-CTL PIC 9."};

// What the entry "01 TYPE DETAIL." prints. The RD tests put that entry under their RD because the
// parser demands one, and append this text to the expected clauses. Note that TYPE DETAIL comes
// out as DETAIL_HEADING.
const char *const Detail =
    "<REPORT_DATA_DESC><LEVEL>01</LEVEL><REPORT_TYPE><TYPE>DETAIL_HEADING"
    "</TYPE></REPORT_TYPE></REPORT_DATA_DESC>";

// The RD word and the report name keep the case of the source: "rd sales" stays in small letters.
// GLOBAL is a flag with the text TRUE, placed between the name and the clauses.
TEST(XmlReportDesc, NameTypeAndGlobalAsWritten) {
  // The std::string around the first piece is needed: SalesRdClause and Detail are plain character
  // pointers, and two of those cannot be joined with +.
  EXPECT_EQ(firstRd({"REPORT SECTION.", "rd sales page limit 60.",
                     "01 TYPE DETAIL."}),
            std::string("<REPORT_DESC><TYPE>rd</TYPE><NAME>sales</NAME>") +
                xmltest::SalesRdClause + Detail + "</REPORT_DESC>");
  EXPECT_EQ(firstRd({"REPORT SECTION.", "RD Sales IS GLOBAL PAGE LIMIT 60.",
                     "01 TYPE DETAIL."}),
            std::string("<REPORT_DESC><TYPE>RD</TYPE><NAME>Sales</NAME>"
                        "<GLOBAL>TRUE</GLOBAL>") +
                xmltest::SalesRdClause + Detail + "</REPORT_DESC>");
  // The parser wants a report group under each RD; built by hand, an RD
  // with its name alone has exactly these two children.
  auto *rd = new ReportDescription(passtest::loc(3, 8));
  // Only the two words are set. Clauses and entries stay unset and must leave no element at all,
  // not an empty one.
  rd->setRdWord(passtest::word("rd", 3));
  rd->setReportName(passtest::word("sales", 3));
  xmltest::ReportMiner m;
  EXPECT_EQ(m.show(rd),
            "<REPORT_DESC><TYPE>rd</TYPE><NAME>sales</NAME></REPORT_DESC>");
}

// Whatever their source order, the clauses come in their fixed order and
// before the entries.
TEST(XmlReportDesc, ClausesInFixedOrderBeforeTheEntries) {
  // The source order is OVERFLOW, CODE, CONTROL; the expected order is CODE, CONTROL, OVERFLOW.
  // FINAL goes into CONTROL_OPTION and is not counted in the list, so "FINAL A B" gives a size of
  // 2.
  EXPECT_EQ(
      firstRd({"REPORT SECTION.", "RD SALES",
               "    OVERFLOW PROCEDURE IS REPLACE BY \"X\"",
               "    CODE IS \"AB\"", "    CONTROL IS FINAL A B.",
               "01 TYPE DETAIL."},
              Controls),
      "<REPORT_DESC><TYPE>RD</TYPE><NAME>SALES</NAME>"
      "<CODE_CLAUSE><CODE><EXPR>\"AB\"</EXPR></CODE></CODE_CLAUSE>"
      "<CONTROL_CLAUSE><CONTROL_OPTION><WORD>FINAL</WORD>"
      "</CONTROL_OPTION><CONTROLID_LIST size=\"2\" name=\"CONTROLID_LIST\">"
      "<IDENT>A</IDENT><IDENT>B</IDENT></CONTROLID_LIST></CONTROL_CLAUSE>"
      "<OVERFLOW_CLAUSE><OVERFLOW_OPTION><WORD>REPLACE</WORD>"
      "</OVERFLOW_OPTION><REPLACE_LITERAL><LIT>\"X\"</LIT></REPLACE_LITERAL>"
      "</OVERFLOW_CLAUSE>"
      "<REPORT_DATA_DESC><LEVEL>01</LEVEL><REPORT_TYPE>"
      "<TYPE>DETAIL_HEADING</TYPE></REPORT_TYPE></REPORT_DATA_DESC>"
      "</REPORT_DESC>");
}

// The cases also pin down letter case and list form. "final" and "b" come out in capitals, while
// the "no" of ALLOW stays as written. One style name gives a bare STYLENAME_LIST, two give it size
// and name attributes. The page limit itself comes last, after HEADING, FIRST_DETAIL, LAST_DETAIL
// and LAST_FOOTING, even though it is written first.
TEST(XmlReportDesc, EachClause) {
  struct {
    // Clause is written without its closing period, which the loop adds. A clause with a line
    // break inside must bring its own blanks for the second line: eleven of them put LAST at
    // column 12, level with the first line's text.
    const char *Clause, *Want;
  } cases[] = {
      {"CONTROL final", "<CONTROL_CLAUSE><CONTROL_OPTION><WORD>FINAL</WORD>"
                        "</CONTROL_OPTION></CONTROL_CLAUSE>"},
      {"PAGE LIMIT 60", "<PAGELIMIT_CLAUSE><PAGELIMIT><EXPR>60</EXPR>"
                        "</PAGELIMIT></PAGELIMIT_CLAUSE>"},
      {"PAGE LIMIT 60 LAST DETAIL 55 HEADING 1",
       "<PAGELIMIT_CLAUSE><HEADING><EXPR>1</EXPR></HEADING><LAST_DETAIL>"
       "<EXPR>55</EXPR></LAST_DETAIL><PAGELIMIT><EXPR>60</EXPR></PAGELIMIT>"
       "</PAGELIMIT_CLAUSE>"},
      {"PAGE LIMIT IS 60 LINES HEADING 2 FIRST DETAIL 4\n"
       "           LAST DETAIL 50 FOOTING 55",
       "<PAGELIMIT_CLAUSE><HEADING><EXPR>2</EXPR></HEADING><FIRST_DETAIL>"
       "<EXPR>4</EXPR></FIRST_DETAIL><LAST_DETAIL><EXPR>50</EXPR>"
       "</LAST_DETAIL><LAST_FOOTING><EXPR>55</EXPR></LAST_FOOTING><PAGELIMIT>"
       "<EXPR>60</EXPR></PAGELIMIT></PAGELIMIT_CLAUSE>"},
      {"OVERFLOW PROCEDURE OMITTED",
       "<OVERFLOW_CLAUSE><OVERFLOW_OPTION><WORD>OMITTED</WORD>"
       "</OVERFLOW_OPTION></OVERFLOW_CLAUSE>"},
      {"STYLE NORMAL", "<STYLE_CLAUSE><STYLENAME_LIST><WORD>NORMAL</WORD>"
                       "</STYLENAME_LIST></STYLE_CLAUSE>"},
      {"STYLE IS A b", "<STYLE_CLAUSE><STYLENAME_LIST size=\"2\" "
                       "name=\"WordList\"><WORD>A</WORD><WORD>B</WORD>"
                       "</STYLENAME_LIST></STYLE_CLAUSE>"},
      {"ALLOW SOURCE SUM CORR", "<ALLOW_CLAUSE/>"},
      {"ALLOW no SOURCE SUM CORR",
       "<ALLOW_CLAUSE><OPTION>no</OPTION></ALLOW_CLAUSE>"},
      {"LINE LIMIT IS 120",
       "<LINELIMIT_CLAUSE><LINELIMIT><EXPR>120</EXPR></LINELIMIT>"
       "</LINELIMIT_CLAUSE>"},
  };
  for (const auto &c : cases) {
    // Each case is parsed as a program of its own, so a clause that fails to parse does not affect
    // the cases after it.
    std::string got =
        firstRd({"REPORT SECTION.", "RD SALES",
                 std::string("    ") + c.Clause + ".", "01 TYPE DETAIL."},
                Controls);
    std::string want = std::string("<REPORT_DESC><TYPE>RD</TYPE><NAME>SALES"
                                   "</NAME>") +
                       c.Want + Detail + "</REPORT_DESC>";
    // The clause text is added to the message because all the cases share this one check.
    EXPECT_EQ(got, want) << c.Clause;
  }
}

// Holders of the page limits stand at their expressions.
TEST(XmlReportDesc, PageLimitHoldersAtTheirExpressions) {
  // The empty working-storage list has to be spelled out to reach the location flag, and it also
  // keeps the line number at 13: ten lines come before the report section header, then the header,
  // the RD and the clause.
  std::string got = firstRd({"REPORT SECTION.", "RD SALES",
                             "    PAGE LIMIT 60 HEADING 1.", "01 TYPE DETAIL."},
                            {}, true);
  // The text starts at column 8, so after four blanks PAGE is at 12, HEADING at 26 and its value 1
  // at 34. The element is stamped 34 to 35, at the value and not at the word; the end column is
  // one past the last character.
  EXPECT_NE(got.find("<HEADING lbl=\"13\" lbc=\"34\" lel=\"13\" lec=\"35\""),
            std::string::npos)
      << got;
}

// Levels 02 and 03 are subordinate in the source, yet their elements are siblings of the 01
// element. The level number is all that tells the nesting.
TEST(XmlReportGroup, EntriesSideBySideInSourceOrder) {
  std::string got =
      firstRd({"REPORT SECTION.", xmltest::SalesRd, "01 TYPE DETAIL.",
               "  02 LINE 1.", "    03 COLUMN 1 PIC X VALUE \"A\"."});
  EXPECT_EQ(got,
            std::string("<REPORT_DESC><TYPE>RD</TYPE><NAME>SALES</NAME>") +
            xmltest::SalesRdClause +
            "<REPORT_DATA_DESC><LEVEL>01</LEVEL><REPORT_TYPE><TYPE>"
            "DETAIL_HEADING</TYPE></REPORT_TYPE></REPORT_DATA_DESC>"
            "<REPORT_DATA_DESC><LEVEL>02</LEVEL><REPORT_LINES>"
            "<LINE_INTEGER_LIST size=\"1\" name=\"ExprList\"><EXPR>1</EXPR>"
            "</LINE_INTEGER_LIST></REPORT_LINES></REPORT_DATA_DESC>"
            "<REPORT_DATA_DESC><LEVEL>03</LEVEL><REPORT_COLUMN>"
            "<COLUMN_INTEGER_LIST size=\"1\" name=\"ExprList\"><EXPR>1"
            "</EXPR></COLUMN_INTEGER_LIST></REPORT_COLUMN><PICTURE>X"
            "</PICTURE><REPORT_VALUE><VALUES/></REPORT_VALUE>"
            "</REPORT_DATA_DESC></REPORT_DESC>");
}

// The tag inside a holder shows which visit was called: GROUP LIMIT and REPEATED reach the numeric
// literal visit (NUM), NEXT GROUP and LINE the general one (EXPR). "PLUS 2" prints as "ARITH 1",
// the kind of the expression and not its operand. "SUM A B" is one sum with two operands, whereas
// "SUM A SUM B" is two sums with one operand each; UPON belongs to its sum, RESET and ROUNDED to
// the whole clause.
TEST(XmlReportGroup, Clauses) {
  struct {
    // Want holds only the children; the loop puts the REPORT_DATA_DESC element around them.
    const char *Entry, *Want;
  } cases[] = {
      {"01 TYPE DETAIL.", "<LEVEL>01</LEVEL><REPORT_TYPE><TYPE>DETAIL_HEADING"
                          "</TYPE></REPORT_TYPE>"},
      {"01 TYPE CONTROL HEADING A OR page.",
       "<LEVEL>01</LEVEL><REPORT_TYPE><TYPE>CONTROL_HEADING</TYPE>"
       "<CONTROLID_LIST size=\"1\" name=\"CONTROLID_LIST\"><IDENT>A</IDENT>"
       "</CONTROLID_LIST><PAGE_OPTION>page</PAGE_OPTION></REPORT_TYPE>"},
      {"01 TYPE CONTROL FOOTING FINAL.",
       "<LEVEL>01</LEVEL><REPORT_TYPE><TYPE>CONTROL_FOOTING</TYPE>"
       "</REPORT_TYPE>"},
      {"01 TYPE CONTROL FOOTING all.",
       "<LEVEL>01</LEVEL><REPORT_TYPE><TYPE>CONTROL_FOOTING</TYPE>"
       "<ALL_OPTION>all</ALL_OPTION></REPORT_TYPE>"},
      {"01 TOTALS TYPE RF.", "<LEVEL>01</LEVEL><NAME>TOTALS</NAME><REPORT_TYPE>"
                             "<TYPE>REPORT_FOOTING</TYPE></REPORT_TYPE>"},
      {"01 TYPE PH NEXT GROUP 2.",
       "<LEVEL>01</LEVEL><REPORT_TYPE><TYPE>PAGE_HEADING</TYPE></REPORT_TYPE>"
       "<REPORT_NEXT_GROUP><GROUP_INTEGER><EXPR>2</EXPR></GROUP_INTEGER>"
       "</REPORT_NEXT_GROUP>"},
      {"01 TYPE DE NEXT GROUP NEXT PAGE.",
       "<LEVEL>01</LEVEL><REPORT_TYPE><TYPE>DETAIL_HEADING</TYPE>"
       "</REPORT_TYPE><REPORT_NEXT_GROUP><ON_NEXT_PAGE>TRUE</ON_NEXT_PAGE>"
       "</REPORT_NEXT_GROUP>"},
      {"01 TYPE DE GROUP LIMIT 5.",
       "<LEVEL>01</LEVEL><REPORT_TYPE><TYPE>DETAIL_HEADING</TYPE>"
       "</REPORT_TYPE><REPORT_GROUP_LIMIT><NUM>5</NUM></REPORT_GROUP_LIMIT>"},
      {"01 TYPE DE REPEATED 3 TIMES EVERY 10 COLUMNS.",
       "<LEVEL>01</LEVEL><REPORT_TYPE><TYPE>DETAIL_HEADING</TYPE>"
       "</REPORT_TYPE><REPORT_REPEATED><TIMES><NUM>3</NUM></TIMES><COLUMNS>"
       "<NUM>10</NUM></COLUMNS></REPORT_REPEATED>"},
      {"01 LINE PLUS 2.",
       "<LEVEL>01</LEVEL><REPORT_LINES><LINE_INTEGER_LIST size=\"1\" "
       "name=\"ExprList\"><EXPR>ARITH 1</EXPR></LINE_INTEGER_LIST>"
       "</REPORT_LINES>"},
      {"01 LINE 3 ON NEXT PAGE.",
       "<LEVEL>01</LEVEL><REPORT_LINES><LINE_INTEGER_LIST size=\"1\" "
       "name=\"ExprList\"><EXPR>3</EXPR></LINE_INTEGER_LIST><ON_NEXT_PAGE>"
       "TRUE</ON_NEXT_PAGE></REPORT_LINES>"},
      {"01 LINE 1 VARYING i FROM 1 BY 1.",
       "<LEVEL>01</LEVEL><REPORT_LINES><LINE_INTEGER_LIST size=\"1\" "
       "name=\"ExprList\"><EXPR>1</EXPR></LINE_INTEGER_LIST><VARYING_LIST "
       "size=\"1\" name=\"VaryingList\"><REPORT_VARYING_PHRASE><DATANAME>i"
       "</DATANAME><FROM_EXPR><EXPR>1</EXPR></FROM_EXPR><BY_EXPR><EXPR>1"
       "</EXPR></BY_EXPR></REPORT_VARYING_PHRASE></VARYING_LIST>"
       "</REPORT_LINES>"},
      {"05 COLUMN right 40 PIC X.",
       "<LEVEL>05</LEVEL><REPORT_COLUMN><COLUMN_OPTION>right</COLUMN_OPTION>"
       "<COLUMN_INTEGER_LIST size=\"1\" name=\"ExprList\"><EXPR>40</EXPR>"
       "</COLUMN_INTEGER_LIST></REPORT_COLUMN><PICTURE>X</PICTURE>"},
      {"05 COLUMN 1 PIC 9(4) SUM A B UPON D RESET ON FINAL-CTL ROUNDED.",
       "<LEVEL>05</LEVEL><REPORT_COLUMN><COLUMN_INTEGER_LIST size=\"1\" "
       "name=\"ExprList\"><EXPR>1</EXPR></COLUMN_INTEGER_LIST>"
       "</REPORT_COLUMN><PICTURE>9(4)</PICTURE><REPORT_SUM><SUM_EXPR_LIST "
       "size=\"1\" name=\"ExprList\"><REPORT_SUM_EXPR><EXPR_LIST size=\"2\" "
       "name=\"ExprList\"><EXPR>A</EXPR><EXPR>B</EXPR></EXPR_LIST><UPON_LIST "
       "size=\"1\" name=\"ExprList\"><EXPR>D</EXPR></UPON_LIST>"
       "</REPORT_SUM_EXPR></SUM_EXPR_LIST><RESET_CONTROL_ID><EXPR>FINAL-CTL"
       "</EXPR></RESET_CONTROL_ID><ROUNDED>TRUE</ROUNDED></REPORT_SUM>"},
      {"05 PIC 9(4) SUM A SUM B.",
       "<LEVEL>05</LEVEL><PICTURE>9(4)</PICTURE><REPORT_SUM><SUM_EXPR_LIST "
       "size=\"2\" name=\"ExprList\"><REPORT_SUM_EXPR><EXPR_LIST size=\"1\" "
       "name=\"ExprList\"><EXPR>A</EXPR></EXPR_LIST></REPORT_SUM_EXPR>"
       "<REPORT_SUM_EXPR><EXPR_LIST size=\"1\" name=\"ExprList\"><EXPR>B"
       "</EXPR></EXPR_LIST></REPORT_SUM_EXPR></SUM_EXPR_LIST></REPORT_SUM>"},
      {"05 PIC 9(4) COUNT OF A.",
       "<LEVEL>05</LEVEL><PICTURE>9(4)</PICTURE><REPORT_COUNT>"
       "<COUNT_EXPR_LIST size=\"1\" name=\"ExprList\"><REPORT_COUNT_EXPR>"
       "<EXPR_LIST size=\"1\" name=\"ExprList\"><EXPR>A</EXPR></EXPR_LIST>"
       "</REPORT_COUNT_EXPR></COUNT_EXPR_LIST></REPORT_COUNT>"},
      {"05 PIC 9(4) USAGE computational-5.",
       "<LEVEL>05</LEVEL><PICTURE>9(4)</PICTURE><USAGE>COMP5</USAGE>"},
      {"05 PIC 9(4) USAGE COMP-5.",
       "<LEVEL>05</LEVEL><PICTURE>9(4)</PICTURE><USAGE>COMP-5</USAGE>"},
      {"05 PIC 9(4) USAGE BINARY.",
       "<LEVEL>05</LEVEL><PICTURE>9(4)</PICTURE><USAGE>BINARY</USAGE>"},
      {"05 PIC X JUST.", "<LEVEL>05</LEVEL><PICTURE>X</PICTURE>"},
      {"05 PIC X JUSTIFIED right.",
       "<LEVEL>05</LEVEL><PICTURE>X</PICTURE><JUSTIFIED>right</JUSTIFIED>"},
      {"05 PIC 9 BLANK WHEN ZERO.",
       "<LEVEL>05</LEVEL><PICTURE>9</PICTURE><BLANK_WHEN_ZERO>TRUE"
       "</BLANK_WHEN_ZERO>"},
  };
  // An entry of level 05 stands directly under the RD here, with no 01 above it, so each clause
  // can be tried on its own.
  for (const auto &c : cases)
    EXPECT_EQ(firstGroup({c.Entry}, Controls),
              std::string("<REPORT_DATA_DESC>") + c.Want +
                  "</REPORT_DATA_DESC>")
        << c.Entry;
}

// The stamps that are not the node's own: "TYPE" shares the clause's,
// ON NEXT PAGE stands at the second NEXT, GROUP LIMIT at its integer, USAGE
// at its clause.
TEST(XmlReportGroup, StampsOfRoleElements) {
  xmltest::Parsed p = xmltest::parseReport(
      {}, {"REPORT SECTION.", xmltest::SalesRd,
           "01 TYPE DE NEXT GROUP NEXT PAGE GROUP LIMIT 5."});
  ReportDataDescription *g = xmltest::group(xmltest::reports(p).at(0), 0);
  // This has to be an ASSERT, which leaves the test at once, because show() below needs a node.
  ASSERT_NE(g, nullptr) << p.Err;
  xmltest::ReportMiner m;
  std::string got = m.show(g, true);
  // Line 13: "       01 TYPE DE NEXT GROUP NEXT PAGE GROUP LIMIT 5."
  EXPECT_NE(got.find("<REPORT_TYPE lbl=\"13\" lbc=\"11\" lel=\"13\" "
                     "lec=\"18\""),
            std::string::npos)
      << got;
  // The opening bracket in the search text keeps this from matching REPORT_TYPE. Both elements run
  // from TYPE at column 11 to the end of DE, 18.
  EXPECT_NE(got.find("<TYPE lbl=\"13\" lbc=\"11\" lel=\"13\" lec=\"18\""),
            std::string::npos)
      << got;
  // The first NEXT is at column 19 and the second at 30. The stamp covers that second word alone,
  // 30 to 34, without PAGE.
  EXPECT_NE(got.find("<ON_NEXT_PAGE lbl=\"13\" lbc=\"30\" lel=\"13\" "
                     "lec=\"34\""),
            std::string::npos)
      << got;
  // GROUP starts at column 40, but the element is stamped at the 5 in column 52. The search text
  // ends after the end column, so attributes that follow are not checked.
  EXPECT_NE(got.find("<REPORT_GROUP_LIMIT lbl=\"13\" lbc=\"52\" lel=\"13\" "
                     "lec=\"53\""),
            std::string::npos)
      << got;
}

} // namespace
