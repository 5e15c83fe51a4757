// The elements of file descriptions: FD and SD entries parsed and annotated
// by the passes, each visited on its own and printed without stamps (item
// numbers masked), the clause order, the name lists of REPORT and STYLE,
// the stamps that differ from the clause's own, an entry visited before the
// structure maker ran, and the clauses whose own visits write nothing.
#include <regex>

#include <gtest/gtest.h>

#include "TreeBuilder.h"
#include "XmlHarness.h"

using namespace tarpan;
using tinyxml2::XMLElement;

namespace {

// A program with the SELECT entries and the file section lines; the first
// file description of its file section, or null.
struct Files {
  // First points into the tree reached through P, so the two are returned together and a test
  // keeps the whole struct while it uses First.
  xmltest::Parsed P;
  // Stays null when the parse gives no unit, no data division or no file section, or when the file
  // section is empty. The tests assert on it before they dereference it and print P.Err as the
  // reason.
  FileDescription *First = nullptr;
};

// Joins the fixed division headers with the caller's lines, parses the program and picks out its
// first file description. The caller's lines are the last ones of the data division, so a test may
// end them with "WORKING-STORAGE SECTION." and items of its own, as RecordVarying does to declare
// L.
Files parseFiles(const std::vector<std::string> &selects,
                 const std::vector<std::string> &fileSection,
                 bool reportWriter = false) {
  std::vector<std::string> lines = {"ENVIRONMENT DIVISION.",
                                    "INPUT-OUTPUT SECTION.", "FILE-CONTROL."};
  // One entry per name, which also serves as the file's base name: "F1" becomes SELECT F1 ASSIGN
  // TO "F1.DAT". Each FD or SD that a test writes has its name in this list.
  for (const std::string &s : selects)
    lines.push_back("    SELECT " + s + " ASSIGN TO \"" + s + ".DAT\".");
  lines.push_back("DATA DIVISION.");
  lines.push_back("FILE SECTION.");
  lines.insert(lines.end(), fileSection.begin(), fileSection.end());
  lines.push_back("PROCEDURE DIVISION.");
  lines.push_back("    STOP RUN.");
  xmltest::Options o;
  // REPORT and STYLE clauses are used only by tests that pass true here; the others parse with the
  // option off.
  o.ReportWriter = reportWriter;
  Files f;
  f.P = xmltest::parse(xmltest::program(lines), o);
  SourceUnit *u = f.P.unit();
  // Each getter is called only after the one before it gave a non-null result. The early return
  // still carries P, so the caller can show the parse error.
  if (!u || !u->getDataDivision() || !u->getDataDivision()->getSectionFile())
    return f;
  FileSection *fs = u->getDataDivision()->getSectionFile();
  // The begin iterator may be dereferenced only when the section has an entry.
  if (fs->getFileSectionSize() > 0)
    f.First = *fs->getFileSectionBegin();
  return f;
}

// The printed element with the item numbers written "#": they come from a
// counter of the whole process.
std::string masked(const XMLElement *e) {
  // Both patterns need at least one digit between the tags, so an empty or non-numeric item number
  // stays as it is and makes the comparison fail. The first pattern can't touch DATA_ID, since it
  // starts at the "<" right before ID. Being static, each regex is compiled once for all calls.
  static const std::regex id("<ID>[0-9]+</ID>");
  static const std::regex dataId("<DATA_ID>[0-9]+</DATA_ID>");
  std::string s = std::regex_replace(xmltest::print(e), id, "<ID>#</ID>");
  return std::regex_replace(s, dataId, "<DATA_ID>#</DATA_ID>");
}

// The children of an element by tag, in order.
std::string tags(const XMLElement *e) {
  // A null element gives an empty string, so a missing element shows up as a plain mismatch
  // instead of a crash. The loop steps over text and looks at direct children alone, not at deeper
  // levels.
  std::string s;
  for (const XMLElement *c = e ? e->FirstChildElement() : nullptr; c;
       c = c->NextSiblingElement())
    s += (s.empty() ? "" : " ") + std::string(c->Name());
  return s;
}

// Whether the element carries the node's begin and end positions.
::testing::AssertionResult stampedBy(const XMLElement *e, const Node *n) {
  if (!e || !n)
    return ::testing::AssertionFailure() << "no element or no node";
  // All six attributes must agree. UnsignedAttribute gives 0 for an attribute that is absent, so
  // an element without stamps fails against a node whose positions are not zero.
  if (e->UnsignedAttribute("lbl") == n->getBeginLineNo() &&
      e->UnsignedAttribute("lbc") == n->getBeginCharPos() &&
      e->UnsignedAttribute("lel") == n->getEndLineNo() &&
      e->UnsignedAttribute("lec") == n->getEndCharPos() &&
      e->UnsignedAttribute("lblo") == n->getBeginLineNoOrg() &&
      e->UnsignedAttribute("leco") == n->getEndCharPosOrg())
    return ::testing::AssertionSuccess();
  // The message shows the plain positions but not lblo and leco. When both printed ranges look the
  // same, the difference lies in one of those two.
  return ::testing::AssertionFailure()
         << e->Name() << " at " << e->UnsignedAttribute("lbl") << "."
         << e->UnsignedAttribute("lbc") << "-" << e->UnsignedAttribute("lel")
         << "." << e->UnsignedAttribute("lec") << ", node at "
         << n->getBeginLineNo() << "." << n->getBeginCharPos() << "-"
         << n->getEndLineNo() << "." << n->getEndCharPos();
}

// The record is named R so that a clause such as DATA RECORD IS R has an item to refer to.
const char *const Record = "01 R PIC X(80).";

// The element of the one file description F1 written with these clauses
// (the FD line ends with the last clause), with record R.
std::string fileDesc(const std::string &clauses, bool reportWriter = false) {
  // The clauses go on a line of their own and get the closing period here, so a caller passes them
  // without one: "IS GLOBAL" becomes "    IS GLOBAL." between the FD line and the record.
  Files f = parseFiles({"F1"}, {"FD F1", "    " + clauses + ".", Record},
                       reportWriter);
  // The error text is returned as the result, so the caller's comparison fails and shows why the
  // parse gave nothing.
  if (!f.First)
    return "no file description: " + f.P.Err;
  XMLQmMiner m;
  std::string s = masked(xmltest::childVisit(m, f.First));
  // Up to the record entry, which the data description tests cover.
  std::string::size_type entry = s.find("<DATA_DESC_ENTRY>");
  // The cut also drops the closing FILE_DESC tag. For "IS GLOBAL" the result is Head followed by
  // the GLOBAL element and nothing more, which is why the expected strings have no end tag.
  // Without a record entry the full text comes back, end tag included.
  return entry == std::string::npos ? s : s.substr(0, entry);
}

// Left open on purpose of use: a test appends the clause elements and, where it compares a whole
// element, the closing tag as well.
const std::string Head = "<FILE_DESC><TYPE>FD</TYPE><NAME>F1</NAME>";
// The reference to record R with its number already masked, so it matches text that went through
// masked() and not the raw print.
const std::string R =
    "<DATA_IDENTIFIER><DATA_ID>#</DATA_ID><QUALIFIED>R</QUALIFIED>"
    "</DATA_IDENTIFIER>";

TEST(XmlFileDesc, BeforeTheStructureMaker) {
  // The description is built by hand with a record entry R, and no pass runs over it. The expected
  // text has no DATA_DESC_ENTRY, whereas a parsed description with a record shows one: holding the
  // entry in the tree is not enough to have it written.
  FileDescription *fd =
      passtest::fd("F1", {passtest::entry(1, "R", "X(80)")});
  EXPECT_EQ(xmltest::visitAndPrint(fd),
            "<FILE_DESC><TYPE>FD</TYPE><NAME>F1</NAME></FILE_DESC>");
}

// The record entries after the clauses, side by side in level pre-order.
TEST(XmlFileDesc, RecordEntriesInPreOrder) {
  // REC holds A and B one level down, and F2 has a record of its own. The test thus covers both
  // the flattening of the levels and the end of the list at the next file description.
  Files f = parseFiles({"F1", "F2"},
                       {"FD F1 BLOCK CONTAINS 2 RECORDS.", "01 REC.",
                        "    05 A PIC X.", "    05 B PIC X.", "FD F2.",
                        "01 REC2 PIC X."});
  ASSERT_NE(f.First, nullptr) << f.P.Err;
  EXPECT_EQ(f.P.Passes, 0) << f.P.Err;
  XMLQmMiner m;
  XMLElement *e = xmltest::childVisit(m, f.First);
  // A and B are siblings of REC here, not children of its element: three DATA_DESC_ENTRY elements
  // in a row under the file description.
  EXPECT_EQ(tags(e), "TYPE NAME BLOCK_CONTAINS_INFO DATA_DESC_ENTRY "
                     "DATA_DESC_ENTRY DATA_DESC_ENTRY");
  // Each name is followed by a blank, hence the trailing one in the expected text. REC2 would show
  // up here if the entries of F2 leaked into F1.
  std::string names;
  for (XMLElement *d = e->FirstChildElement("DATA_DESC_ENTRY"); d;
       d = d->NextSiblingElement("DATA_DESC_ENTRY"))
    names += std::string(d->FirstChildElement("NAME")->GetText()) + " ";
  EXPECT_EQ(names, "REC A B ");
}

// Each clause's element, its texts as written. A single size is the
// parser's minimum length.
TEST(XmlFileDesc, ClauseElements) {
  // Clauses is source text without the final period, and Element is what must follow Head. The
  // rows differ in what they keep: BLOCK writes its unit word as TYPE, while RECORD CONTAINS 80
  // CHARACTERS writes only the size. A range such as 10 TO 90 gives MIN and MAX, and LINAGE writes
  // just the phrases that are present, between LINES and BOTTOM.
  struct {
    const char *Clauses;
    std::string Element;
  } cases[] = {
      {"IS EXTERNAL", "<EXTERNAL>TRUE</EXTERNAL>"},
      {"IS GLOBAL", "<GLOBAL>TRUE</GLOBAL>"},
      {"VALUE OF FILE-ID IS \"ABC\"", ""},
      {"RECORDING MODE IS F", "<RECORDING_MODE>F</RECORDING_MODE>"},
      {"recording mode v", "<RECORDING_MODE>v</RECORDING_MODE>"},
      {"BLOCK CONTAINS 10 RECORDS",
       "<BLOCK_CONTAINS_INFO><TYPE>RECORDS</TYPE><MIN><VALUE>10</VALUE></MIN>"
       "</BLOCK_CONTAINS_INFO>"},
      {"BLOCK 100 TO 200 characters",
       "<BLOCK_CONTAINS_INFO><TYPE>characters</TYPE><MIN><VALUE>100</VALUE>"
       "</MIN><MAX><VALUE>200</VALUE></MAX></BLOCK_CONTAINS_INFO>"},
      {"RECORD CONTAINS 80 CHARACTERS",
       "<RECORD_CONTAINS_INFO><MIN><VALUE>80</VALUE></MIN>"
       "</RECORD_CONTAINS_INFO>"},
      {"RECORD CONTAINS 10 TO 90",
       "<RECORD_CONTAINS_INFO><MIN><VALUE>10</VALUE></MIN><MAX><VALUE>90"
       "</VALUE></MAX></RECORD_CONTAINS_INFO>"},
      {"LABEL RECORDS ARE STANDARD",
       "<LABEL_INFO><TYPE>STANDARD</TYPE></LABEL_INFO>"},
      {"LABEL RECORD omitted", "<LABEL_INFO><TYPE>omitted</TYPE></LABEL_INFO>"},
      {"DATA RECORD IS R",
       "<DATA_RECORD><RECORD>" + R + "</RECORD></DATA_RECORD>"},
      {"LINAGE IS 60 LINES",
       "<LINAGE_ENTRY><LINES><VALUE>60</VALUE></LINES></LINAGE_ENTRY>"},
      {"LINAGE 60 FOOTING 55 TOP 2 BOTTOM 3",
       "<LINAGE_ENTRY><LINES><VALUE>60</VALUE></LINES><FOOTING><VALUE>55"
       "</VALUE></FOOTING><TOP><VALUE>2</VALUE></TOP><BOTTOM><VALUE>3</VALUE>"
       "</BOTTOM></LINAGE_ENTRY>"},
      {"LINAGE 60 LINES AT BOTTOM 3",
       "<LINAGE_ENTRY><LINES><VALUE>60</VALUE></LINES><BOTTOM><VALUE>3"
       "</VALUE></BOTTOM></LINAGE_ENTRY>"},
  };
  // Every row is a parse of its own, so a failing one does not disturb the next, and the clause
  // text in the message tells which row it was.
  for (const auto &c : cases)
    EXPECT_EQ(fileDesc(c.Clauses), Head + c.Element) << c.Clauses;
}

// Lower-case words as written; the SD keyword.
TEST(XmlFileDesc, WordsAsWritten) {
  // SELECT spells the file S1 and the description spells it s1. The expected NAME is s1, so it has
  // to come from the description's own word and not from the SELECT entry.
  Files f = parseFiles({"S1"}, {"sd s1.", "01 R PIC X."});
  ASSERT_NE(f.First, nullptr) << f.P.Err;
  XMLQmMiner m;
  XMLElement *e = xmltest::childVisit(m, f.First);
  // No masking is needed, because the text is cut before the first record entry and so before any
  // item number.
  std::string s = xmltest::print(e);
  EXPECT_EQ(s.substr(0, s.find("<DATA_DESC_ENTRY>")),
            "<FILE_DESC><TYPE>sd</TYPE><NAME>s1</NAME>");
  EXPECT_TRUE(stampedBy(e->FirstChildElement("TYPE"), f.First->getFDWord()));
  EXPECT_TRUE(stampedBy(e->FirstChildElement("NAME"), f.First->getFileName()));
}

// The rows in their fixed order, whatever the order of the source.
TEST(XmlFileDesc, FixedOrder) {
  // The source runs nearly against the expected order: CODE-SET comes first and EXTERNAL last,
  // after GLOBAL. Writing the clauses as they are met would put CODE_SET right behind NAME, and
  // the tag list below would fail.
  Files f = parseFiles(
      {"F1"}, {"FD F1 CODE-SET IS ALPHA DATA RECORD IS R",
               "    LINAGE 60 RECORDING MODE F LABEL RECORD STANDARD",
               "    BLOCK CONTAINS 2 RECORDS RECORD CONTAINS 80 GLOBAL",
               "    EXTERNAL.",
               Record},
      false);
  ASSERT_NE(f.First, nullptr) << f.P.Err;
  XMLQmMiner m;
  XMLElement *e = xmltest::childVisit(m, f.First);
  EXPECT_EQ(tags(e), "TYPE NAME EXTERNAL GLOBAL RECORD_CONTAINS_INFO "
                     "BLOCK_CONTAINS_INFO LABEL_INFO RECORDING_MODE "
                     "LINAGE_ENTRY DATA_RECORD CODE_SET DATA_DESC_ENTRY");
  EXPECT_STREQ(e->FirstChildElement("CODE_SET")->GetText(), "ALPHA");
  // Child steps are stamped with their clause, flags with theirs.
  EXPECT_TRUE(stampedBy(e->FirstChildElement("BLOCK_CONTAINS_INFO"),
                        f.First->getBlock()));
  // The two clause wrappers take the positions of the whole clause. RECORDING_MODE and CODE_SET,
  // checked further down, take those of the single word inside it: the mode F and the name ALPHA.
  EXPECT_TRUE(stampedBy(e->FirstChildElement("LINAGE_ENTRY"),
                        f.First->getLinage()));
  EXPECT_TRUE(stampedBy(e->FirstChildElement("EXTERNAL"),
                        f.First->getExternal()));
  EXPECT_TRUE(stampedBy(e->FirstChildElement("RECORDING_MODE"),
                        f.First->getRecordingMode()->getRecordingMode()));
  EXPECT_TRUE(stampedBy(e->FirstChildElement("CODE_SET"),
                        f.First->getCodeSet()->getAlphabetName()));
}

// VARYING with its bounds and object; VARYING stamped by its word.
TEST(XmlFileDesc, RecordVarying) {
  // L is declared after the FD that refers to it, in another section, so the reference can be
  // resolved only once the whole data division is known.
  Files f = parseFiles({"F1"}, {"FD F1 RECORD IS VARYING IN SIZE FROM 10 TO 90",
                                "    DEPENDING ON L.",
                                Record, "WORKING-STORAGE SECTION.",
                                "01 L PIC 99."});
  ASSERT_NE(f.First, nullptr) << f.P.Err;
  XMLQmMiner m;
  XMLElement *e = xmltest::childVisit(m, f.First);
  XMLElement *r = e->FirstChildElement("RECORD_CONTAINS_INFO");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(masked(r),
            "<RECORD_CONTAINS_INFO><VARYING>TRUE</VARYING><MIN><VALUE>10"
            "</VALUE></MIN><MAX><VALUE>90</VALUE></MAX><DEPENDING_ON>"
            "<DATA_IDENTIFIER><DATA_ID>#</DATA_ID><QUALIFIED>L</QUALIFIED>"
            "</DATA_IDENTIFIER></DEPENDING_ON></RECORD_CONTAINS_INFO>");
  ClauseRecord *c = f.First->getRecord();
  // The outer element has the range of the whole clause, and each child that of its own part.
  // DEPENDING_ON and the identifier inside it are both compared with the same node, so wrapper and
  // content share one range.
  EXPECT_TRUE(stampedBy(r, c));
  EXPECT_TRUE(stampedBy(r->FirstChildElement("VARYING"), c->getVaryingWord()));
  EXPECT_TRUE(stampedBy(r->FirstChildElement("MIN"), c->getMinLength()));
  EXPECT_TRUE(stampedBy(r->FirstChildElement("DEPENDING_ON"),
                        c->getDependingOn()));
  EXPECT_TRUE(stampedBy(r->FirstChildElement("DEPENDING_ON")->FirstChildElement(),
                        c->getDependingOn()));
}

// One wrapper per name, in list order; the literal's stamps; the footing
// wrapper stamped by its expression.
TEST(XmlFileDesc, ListsAndStamps) {
  // The label names a data item, A, where other tests write STANDARD or omitted. Such a name gives
  // a DATA_ENTRY wrapper in place of the TYPE element.
  Files f = parseFiles({"F1"},
                       {"FD F1 LABEL RECORD IS A",
                        "    DATA RECORDS ARE R1 R2 R3",
                        "    BLOCK CONTAINS 10 RECORDS",
                        "    LINAGE 60 WITH FOOTING AT 55.",
                        "01 R1 PIC X(10).", "01 R2 PIC X(10).",
                        "01 R3 PIC X(10).", "WORKING-STORAGE SECTION.",
                        "01 A PIC X.", "01 B PIC X."});
  ASSERT_NE(f.First, nullptr) << f.P.Err;
  XMLQmMiner m;
  XMLElement *e = xmltest::childVisit(m, f.First);
  // Builds the expected text of one resolved reference, with its number masked as in masked().
  auto ident = [](const char *name) {
    return std::string("<DATA_IDENTIFIER><DATA_ID>#</DATA_ID><QUALIFIED>") +
           name + "</QUALIFIED></DATA_IDENTIFIER>";
  };
  EXPECT_EQ(masked(e->FirstChildElement("LABEL_INFO")),
            "<LABEL_INFO><DATA_ENTRY>" + ident("A") + "</DATA_ENTRY></LABEL_INFO>");
  EXPECT_EQ(masked(e->FirstChildElement("DATA_RECORD")),
            "<DATA_RECORD><RECORD>" + ident("R1") + "</RECORD><RECORD>" +
                ident("R2") + "</RECORD><RECORD>" + ident("R3") +
                "</RECORD></DATA_RECORD>");
  XMLElement *label = e->FirstChildElement("LABEL_INFO");
  EXPECT_TRUE(stampedBy(label->FirstChildElement("DATA_ENTRY"),
                        *f.First->getLabel()->getDataNameListBegin()));

  XMLElement *min = e->FirstChildElement("BLOCK_CONTAINS_INFO")
                        ->FirstChildElement("MIN");
  // A single size is stored as the minimum, so the literal 10 is found through getMinLength and
  // printed under MIN. The wrapper and the VALUE inside it both carry the literal's range.
  NumericLiteralExpression *ten = f.First->getBlock()->getMinLength();
  EXPECT_TRUE(stampedBy(min, ten));
  EXPECT_TRUE(stampedBy(min->FirstChildElement("VALUE"), ten));

  XMLElement *footing =
      e->FirstChildElement("LINAGE_ENTRY")->FirstChildElement("FOOTING");
  LinageFooting *phrase = f.First->getLinage()->getWithFootingAt();
  // The phrase starts at WITH and the expression at 55, so their ranges differ. The pair of checks
  // shows which one the wrapper uses: a match with the expression alone would not rule out that
  // both ranges are equal.
  EXPECT_TRUE(stampedBy(footing, phrase->getExpr()));
  EXPECT_FALSE(stampedBy(footing, phrase));
}

// REPORT and STYLE: a "WordList" wrapper with the first and last names'
// positions and one upper-cased WORD per name, or the ALL or NORMAL word
// in a wrapper stamped by it.
TEST(XmlFileDesc, ReportAndStyleNames) {
  // R3 stands on the next source line so that the list begins and ends on different lines. The
  // names r1 and s1 are in lower case to make the change to R1 and S1 visible.
  Files f = parseFiles({"F1"}, {"FD F1 REPORTS ARE r1 R2", "    R3",
                                "    STYLE IS s1."},
                       true);
  ASSERT_NE(f.First, nullptr) << f.P.Err;
  XMLQmMiner m;
  XMLElement *e = xmltest::childVisit(m, f.First);
  // The whole element can be compared, with its end tag and without masking, because this
  // description has no record entry and so no item numbers.
  EXPECT_EQ(xmltest::print(e),
            Head + "<REPORTNAME_LIST size=\"3\" name=\"WordList\"><WORD>R1"
                   "</WORD><WORD>R2</WORD><WORD>R3</WORD></REPORTNAME_LIST>"
                   "<STYLENAME_LIST size=\"1\" name=\"WordList\"><WORD>S1"
                   "</WORD></STYLENAME_LIST></FILE_DESC>");
  XMLElement *list = e->FirstChildElement("REPORTNAME_LIST");
  ClauseReport *c = f.First->getReport();
  // Must hold before the next two lines, which dereference the begin iterator and call back() on
  // the list.
  ASSERT_EQ(c->getReportNameListSize(), 3);
  const Word *first = *c->getReportNameListBegin();
  const Word *last = c->getReportNameList()->back();
  // The wrapper's attributes in their order, without a stamp of its own.
  std::string attributes;
  // The printed form leaves the positions out, so the attributes are walked directly. This also
  // pins their order, and an additional attribute would make the comparison fail.
  for (const tinyxml2::XMLAttribute *a = list->FirstAttribute(); a;
       a = a->Next())
    attributes += std::string(a->Name()) + "=" + a->Value() + " ";
  auto pos = [](unsigned n) { return std::to_string(n); };
  EXPECT_EQ(attributes,
            "size=3 name=WordList lbl=" + pos(first->getBeginLineNo()) +
                " lbc=" + pos(first->getBeginCharPos()) +
                " lblo=" + pos(first->getBeginLineNoOrg()) +
                " lbco=" + pos(first->getBeginCharPosOrg()) +
                " lel=" + pos(last->getEndLineNo()) +
                " lec=" + pos(last->getEndCharPos()) +
                " lelo=" + pos(last->getEndLineNoOrg()) +
                " leco=" + pos(last->getEndCharPosOrg()) + " ");
  // Guards the test's own input. With the list on one line, a wrapper that took its end line from
  // the first name would pass unnoticed.
  EXPECT_NE(first->getBeginLineNo(), last->getEndLineNo());
  // The iterator moves in step with the WORD elements, which relies on one element per name, the
  // count the printed text above asks for.
  auto word = c->getReportNameListBegin();
  for (XMLElement *w = list->FirstChildElement("WORD"); w;
       w = w->NextSiblingElement("WORD"), ++word)
    EXPECT_TRUE(stampedBy(w, *word));
  EXPECT_TRUE(stampedBy(e->FirstChildElement("STYLENAME_LIST")
                            ->FirstChildElement("WORD"),
                        *f.First->getStyle()->getStyleNameListBegin()));
}

TEST(XmlFileDesc, ReportAllAndStyleNormal) {
  // The words all and normal are written in lower case, yet the expected WORD texts are ALL and
  // NORMAL, as with the names of a list.
  Files f = parseFiles({"F1"}, {"FD F1 REPORT IS all STYLE normal."}, true);
  ASSERT_NE(f.First, nullptr) << f.P.Err;
  XMLQmMiner m;
  XMLElement *e = xmltest::childVisit(m, f.First);
  EXPECT_EQ(xmltest::print(e),
            Head + "<REPORTNAME_LIST><WORD>ALL</WORD></REPORTNAME_LIST>"
                   "<STYLENAME_LIST><WORD>NORMAL</WORD></STYLENAME_LIST>"
                   "</FILE_DESC>");
  XMLElement *all = e->FirstChildElement("REPORTNAME_LIST");
  // The size attribute marks the list form. With a single ALL word there is no list to count, and
  // the wrapper takes its range from that word, just like the WORD inside it.
  EXPECT_EQ(all->Attribute("size"), nullptr);
  EXPECT_TRUE(stampedBy(all, f.First->getReport()->getAllWord()));
  EXPECT_TRUE(stampedBy(all->FirstChildElement("WORD"),
                        f.First->getReport()->getAllWord()));
  EXPECT_TRUE(stampedBy(e->FirstChildElement("STYLENAME_LIST"),
                        f.First->getStyle()->getNormalWord()));
}

// Forms the grammar does not build but the tree allows: a maximum length
// alone, and a LABEL RECORDS clause with two data names; the wrappers are
// stamped by their nodes.
TEST(XmlFileDesc, HandBuiltClauses) {
  using passtest::loc;
  using passtest::word;
  NumericLiteralExpression *ten = passtest::num("10");
  // The second argument is the line the word is placed on.
  Word *records = word("records", 2);
  // The first size is null and the second is the literal 10, so the expected element has MAX
  // without MIN.
  ClauseBlock *block = new ClauseBlock(loc(), word("BLOCK"), nullptr, ten,
                                       nullptr, nullptr, records, nullptr);
  XMLQmMiner m;
  XMLElement *e = xmltest::childVisit(m, block);
  EXPECT_EQ(xmltest::print(e), "<BLOCK_CONTAINS_INFO><TYPE>records</TYPE>"
                               "<MAX><VALUE>10</VALUE></MAX>"
                               "</BLOCK_CONTAINS_INFO>");
  EXPECT_TRUE(stampedBy(e->FirstChildElement("TYPE"), records));
  EXPECT_TRUE(stampedBy(e->FirstChildElement("MAX"), ten));
  EXPECT_TRUE(
      stampedBy(e->FirstChildElement("MAX")->FirstChildElement("VALUE"), ten));

  DataIdentifierExpression *a = passtest::ref("A");
  DataIdentifierExpression *b = passtest::ref("B");
  // No pass has run over these two references and their expected number is 0, so the print is
  // compared without masking.
  ClauseLabel *label =
      new ClauseLabel(loc(), word("LABEL"), word("RECORDS"), nullptr, nullptr,
                      new IdentList{a, b});
  e = xmltest::childVisit(m, label);
  EXPECT_EQ(xmltest::print(e),
            "<LABEL_INFO><DATA_ENTRY><DATA_IDENTIFIER><DATA_ID>0</DATA_ID>"
            "<QUALIFIED>A</QUALIFIED></DATA_IDENTIFIER></DATA_ENTRY>"
            "<DATA_ENTRY><DATA_IDENTIFIER><DATA_ID>0</DATA_ID><QUALIFIED>B"
            "</QUALIFIED></DATA_IDENTIFIER></DATA_ENTRY></LABEL_INFO>");
  EXPECT_TRUE(stampedBy(e->LastChildElement("DATA_ENTRY"), b));
}

// Hand-built members that the parser leaves out: a RECORDING MODE clause
// without its word, a CODE-SET clause without its name, null list items and
// LINAGE phrases without their expressions.
TEST(XmlFileDesc, AbsentMembers) {
  using passtest::loc;
  using passtest::word;
  // The null stands in front of the present name. One DATA_ENTRY is expected, so the null is
  // skipped and leaves no empty wrapper behind.
  IdentList *names = new IdentList{nullptr, passtest::ref("R2")};
  WordList *reports = new WordList{nullptr, word("R2", 3), nullptr};
  // The clauses are passed by position, with null for each one left out. Shifting an argument
  // would put a clause into another member's place.
  FileDescription *fd = new FileDescription(
      loc(), word("FD"), word("F1"), word("."), nullptr, nullptr, nullptr,
      nullptr, nullptr,
      new ClauseLabel(loc(), word("LABEL"), nullptr, nullptr, nullptr, names),
      nullptr, new ClauseDataRecord(loc(), word("DATA"), nullptr, nullptr,
                                    new IdentList{nullptr}),
      new ClauseLinage(loc(), word("LINAGE"), nullptr, nullptr, nullptr,
                       new LinageFooting(loc(), nullptr, nullptr, nullptr,
                                         nullptr),
                       new LinageTop(loc(), nullptr, nullptr), nullptr),
      new ClauseRecordingMode(loc(), word("RECORDING"), nullptr, nullptr,
                              nullptr),
      new ClauseCodeSet(loc(), word("CODE-SET"), nullptr, nullptr),
      new ClauseReport(loc(), reports, false, word("REPORTS"), nullptr,
                       nullptr),
      new ClauseRwStyle(loc(), new WordList, false, word("STYLE"), nullptr,
                        nullptr));
  XMLQmMiner m;
  XMLElement *e = xmltest::childVisit(m, fd);
  // Three outcomes are told apart. LINAGE and DATA RECORD are present but have nothing to show, so
  // they stay as empty elements. RECORDING MODE and CODE-SET without their word vanish, and so
  // does STYLE with an empty list. The report list keeps its wrapper because one name is present.
  EXPECT_EQ(masked(e),
            "<FILE_DESC><TYPE>FD</TYPE><NAME>F1</NAME><LABEL_INFO><DATA_ENTRY>"
            "<DATA_IDENTIFIER><DATA_ID>#</DATA_ID><QUALIFIED>R2</QUALIFIED>"
            "</DATA_IDENTIFIER>"
            "</DATA_ENTRY></LABEL_INFO><LINAGE_ENTRY/><DATA_RECORD/>"
            "<REPORTNAME_LIST size=\"3\" name=\"WordList\"><WORD>R2</WORD>"
            "</REPORTNAME_LIST></FILE_DESC>");
  // A null item still counts; the positions come from the present one.
  XMLElement *list = e->FirstChildElement("REPORTNAME_LIST");
  EXPECT_EQ(list->UnsignedAttribute("size"), 3u);
  EXPECT_EQ(list->UnsignedAttribute("lbl"), 3u);
  EXPECT_EQ(list->UnsignedAttribute("lel"), 3u);
}

// The visits of the clauses that the entry writes itself, and of the
// entry's annotation, leave no element, even after another visit stored
// one.
TEST(XmlFileDesc, ClausesWrittenByTheEntry) {
  // A description that has every clause visited below, so that each getter yields a node.
  Files f = parseFiles(
      {"F1"}, {"FD F1 IS EXTERNAL IS GLOBAL VALUE OF FILE-ID IS \"X\"",
               "    RECORDING MODE F CODE-SET ALPHA LINAGE 60 FOOTING 55",
               "    TOP 2 BOTTOM 3 REPORT IS R1 STYLE S1.",
               Record},
      true);
  ASSERT_NE(f.First, nullptr) << f.P.Err;
  FileDescription *fd = f.First;
  // The cast to ExFileDescription further down is valid only for a node of this type, so the test
  // stops here if the passes left the plain one.
  ASSERT_EQ(fd->getExNodeType(), EX_NODE_TYPE_EXFILEDESCRIPTION);
  ClauseValueOf *valueOf = fd->getValueOf();
  ASSERT_NE(valueOf, nullptr);
  // The first item of the list is dereferenced below, which needs a list that is not empty.
  ASSERT_GT(valueOf->getFileValueOfElemListSize(), 0);
  ClauseLinage *linage = fd->getLinage();
  XMLQmMiner m;
  // Set as the return element before each visit. A null afterwards shows that the visit itself
  // cleared the result; without it, a visit that did nothing at all could pass as well.
  XMLElement *stale = m.getHandler()->newElement("STALE");
  // The parameter keeps the static type of the argument, and that type picks the visit overload. A
  // failed ASSERT_NE returns from the lambda only, so the remaining checks still run.
  auto leavesNone = [&](auto *node, const char *what) {
    ASSERT_NE(node, nullptr) << what;
    m.getHandler()->setRetElement(stale);
    m.visit(node);
    EXPECT_EQ(m.getHandler()->getRetElement(), nullptr) << what;
  };
  // The cast selects the visit of the annotation; passing fd as it is would select the visit of
  // the file description, which writes an element.
  leavesNone(static_cast<ExFileDescription *>(fd), "annotation");
  leavesNone(fd->getExternal(), "EXTERNAL");
  leavesNone(fd->getGlobal(), "GLOBAL");
  leavesNone(valueOf, "VALUE OF");
  leavesNone(*valueOf->getFileValueOfElemListBegin(), "VALUE OF item");
  // For LINAGE the three phrases are visited and not the clause, since the clause's own visit
  // produces LINAGE_ENTRY.
  leavesNone(linage->getWithFootingAt(), "FOOTING");
  leavesNone(linage->getLineAtTop(), "TOP");
  leavesNone(linage->getLineAtBottom(), "BOTTOM");
  leavesNone(fd->getRecordingMode(), "RECORDING MODE");
  leavesNone(fd->getCodeSet(), "CODE-SET");
  leavesNone(fd->getReport(), "REPORT");
  leavesNone(fd->getStyle(), "STYLE");
  // A clause without members still gives its element.
  EXPECT_EQ(xmltest::visitAndPrint(new ClauseBlock(passtest::loc(), nullptr,
                                                   nullptr, nullptr, nullptr,
                                                   nullptr, nullptr, nullptr)),
            "<BLOCK_CONTAINS_INFO/>");
}

} // namespace
