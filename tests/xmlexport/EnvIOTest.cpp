// The environment division, its input-output section, the FILE-CONTROL
// entries with their clauses (the report writer's among them) and the
// I-O-CONTROL entries, each written by a child visit of the parsed node.
#include <gtest/gtest.h>

#include "EnvMiner.h"
#include "TreeBuilder.h"

using namespace tarpan;
using tinyxml2::XMLElement;

namespace {

EnvironmentDivision *division(const std::vector<std::string> &lines,
                              const xmltest::Options &options = {}) {
  std::vector<std::string> all = {"ENVIRONMENT DIVISION."};
  all.insert(all.end(), lines.begin(), lines.end());
  xmltest::Parsed p = xmltest::parse(xmltest::program(all), options);
  // A non-fatal check, since a fatal googletest assertion cannot stand in a function that returns
  // a value. A parse without a unit gives null, which the callers have to test.
  EXPECT_EQ(p.Result, 0) << p.Err;
  return p.unit() ? p.unit()->getEnvironmentDivision() : nullptr;
}

// Gives a plain text when there is no division, so that the comparison in the test fails with a
// message and the visitor does not get a null node.
std::string printed(const std::vector<std::string> &lines,
                    const xmltest::Options &options = {}) {
  EnvironmentDivision *d = division(lines, options);
  return d ? xmltest::envPrint(d) : "(no division)";
}

// The text between the printed division's paragraph tags `tag` (the whole
// text when it does not have that form).
std::string inside(const std::string &all, const std::string &tag) {
  // The head and the tail spell out the whole chain of parents, so text is cut out just when the
  // division holds the input-output section alone and that section holds the one paragraph.
  // Anything extra around it makes the match fail.
  const std::string head = "<ENVIRONMENT_DIVISION><IO_SECTION><" + tag + ">";
  const std::string tail = "</" + tag + "></IO_SECTION></ENVIRONMENT_DIVISION>";
  // The size is tested before the subtraction, which would wrap around for a text shorter than the
  // tail. A paragraph without entries is printed as one closed tag, does not match the head, and
  // comes back whole; the full text then shows in the failure message.
  if (all.compare(0, head.size(), head) != 0 || all.size() < tail.size() ||
      all.compare(all.size() - tail.size(), tail.size(), tail) != 0)
    return all;
  // The two parts cannot overlap, because the head ends with a closing bracket and has no end tag
  // in it, while the tail begins with one. The length is therefore not negative.
  return all.substr(head.size(), all.size() - head.size() - tail.size());
}

// The elements of the FILE-CONTROL entries of the lines.
std::string entry(const std::vector<std::string> &select,
                  const xmltest::Options &options = {}) {
  std::vector<std::string> lines = {"INPUT-OUTPUT SECTION.", "FILE-CONTROL."};
  lines.insert(lines.end(), select.begin(), select.end());
  return inside(printed(lines, options), "FILE_CONTROL_PARAGRAPH");
}

// The elements of the I-O-CONTROL entries of the clause.
std::string ioControl(const std::string &clause) {
  // Adds the indentation and the period itself, so a clause is passed bare, on one line.
  return inside(printed({"INPUT-OUTPUT SECTION.", "I-O-CONTROL.",
                         "    " + clause + "."}),
                "IO_CONTROL");
}

// Goes from the empty division to one with entries. Each header that is present gives an element
// even if nothing follows it, and a header that is absent gives none. The file names keep their
// case, as the entry b shows.
TEST(XmlEnvIO, DivisionAndSections) {
  struct {
    std::vector<std::string> Lines;
    const char *Want;
  } cases[] = {
      {{}, "<ENVIRONMENT_DIVISION/>"},
      {{"INPUT-OUTPUT SECTION."},
       "<ENVIRONMENT_DIVISION><IO_SECTION/></ENVIRONMENT_DIVISION>"},
      {{"INPUT-OUTPUT SECTION.", "FILE-CONTROL.", "I-O-CONTROL."},
       "<ENVIRONMENT_DIVISION><IO_SECTION><FILE_CONTROL_PARAGRAPH/>"
       "<IO_CONTROL/></IO_SECTION></ENVIRONMENT_DIVISION>"},
      // The configuration section first, then the input-output section.
      {{"CONFIGURATION SECTION.", "SOURCE-COMPUTER. X.",
        "INPUT-OUTPUT SECTION."},
       "<ENVIRONMENT_DIVISION><CONFIGURATION_SECTION><SOURCE_COMPUTER>"
       "<NAME>X</NAME></SOURCE_COMPUTER></CONFIGURATION_SECTION><IO_SECTION/>"
       "</ENVIRONMENT_DIVISION>"},
      // Entries in the order of the paragraph, with no wrapper.
      {{"INPUT-OUTPUT SECTION.", "FILE-CONTROL.", "    SELECT A ASSIGN TO D1.",
        "    SELECT b ASSIGN TO D2.", "    SELECT C ASSIGN TO D3."},
       "<ENVIRONMENT_DIVISION><IO_SECTION><FILE_CONTROL_PARAGRAPH>"
       "<FILE_CONTROL_ENTRY><FILE_NAME>A</FILE_NAME><ASSIGN_NAME_ENTRY>"
       "<ASSIGN_NAME>D1</ASSIGN_NAME></ASSIGN_NAME_ENTRY></FILE_CONTROL_ENTRY>"
       "<FILE_CONTROL_ENTRY><FILE_NAME>b</FILE_NAME><ASSIGN_NAME_ENTRY>"
       "<ASSIGN_NAME>D2</ASSIGN_NAME></ASSIGN_NAME_ENTRY></FILE_CONTROL_ENTRY>"
       "<FILE_CONTROL_ENTRY><FILE_NAME>C</FILE_NAME><ASSIGN_NAME_ENTRY>"
       "<ASSIGN_NAME>D3</ASSIGN_NAME></ASSIGN_NAME_ENTRY></FILE_CONTROL_ENTRY>"
       "</FILE_CONTROL_PARAGRAPH></IO_SECTION></ENVIRONMENT_DIVISION>"},
  };
  // The last line names the case in a failure message, because the first lines are the same in
  // several cases; an empty list has no last line and is labelled with an empty text.
  for (const auto &c : cases)
    EXPECT_EQ(printed(c.Lines), c.Want)
        << (c.Lines.empty() ? "" : c.Lines.back());
}

// The fifteen steps in their order, whatever the order of the clauses: the
// alternate keys first, the RESERVE count as a bare VALUE; OPTIONAL and
// PASSWORD leave no trace.
TEST(XmlEnvIO, FileControlEntryOrder) {
  // The source has the name first and the alternate keys near the end, the reverse of what is
  // written. FILE STATUS likewise moves ahead of RECORD KEY. There are passwords in three places,
  // on the file, the record key and an alternate key, so each of these has to drop its own. K2 and
  // K3 differ in DUPLICATE, which is written for the first alone.
  std::vector<std::string> select = {
      "    SELECT OPTIONAL MASTER ASSIGN TO disk1 disk2",
      "        PASSWORD IS WS-PW RESERVE 2 AREAS",
      "        ORGANIZATION IS indexed ACCESS MODE IS DYNAMIC",
      "        RECORD KEY IS M-KEY PASSWORD IS KEY-PW",
      "        ALTERNATE RECORD KEY IS K2 WITH DUPLICATES",
      "        ALTERNATE RECORD KEY IS K3 PASSWORD IS ALT-PW",
      "        FILE STATUS IS WS-STAT."};
  // Case is treated differently from one clause to another: the assignment names are upper-cased,
  // disk1 to DISK1, while the organization stays as the source has it.
  EXPECT_EQ(entry(select),
            "<FILE_CONTROL_ENTRY>"
            "<ALTERNATE_KEY_ENTRY><KEY><DATA_IDENTIFIER>K2</DATA_IDENTIFIER>"
            "</KEY><DUPLICATE>TRUE</DUPLICATE></ALTERNATE_KEY_ENTRY>"
            "<ALTERNATE_KEY_ENTRY><KEY><DATA_IDENTIFIER>K3</DATA_IDENTIFIER>"
            "</KEY></ALTERNATE_KEY_ENTRY>"
            "<FILE_NAME>MASTER</FILE_NAME>"
            "<ASSIGN_NAME_ENTRY><ASSIGN_NAME>DISK1</ASSIGN_NAME>"
            "<ASSIGN_NAME>DISK2</ASSIGN_NAME></ASSIGN_NAME_ENTRY>"
            "<VALUE>2</VALUE>"
            "<ORGANIZATION>indexed</ORGANIZATION>"
            "<ACCESS_MODE>DYNAMIC</ACCESS_MODE>"
            "<FILE_STATUS><FILE_STATUS1><DATA_IDENTIFIER>WS-STAT"
            "</DATA_IDENTIFIER></FILE_STATUS1></FILE_STATUS>"
            "<RECORD_KEY><DATA_IDENTIFIER>M-KEY</DATA_IDENTIFIER></RECORD_KEY>"
            "</FILE_CONTROL_ENTRY>");

  // Each assignment name and the count carry their own location.
  EnvironmentDivision *d = division({"INPUT-OUTPUT SECTION.", "FILE-CONTROL.",
                                     "    SELECT F ASSIGN TO d-1 d-2",
                                     "        RESERVE 3."});
  ASSERT_NE(d, nullptr);
  xmltest::EnvMiner m;
  XMLElement *e = xmltest::childVisit(m, d);
  ASSERT_NE(e, nullptr);
  // Follows the nesting one level at a time, since FirstChildElement looks at direct children and
  // not at deeper ones.
  const XMLElement *f = e->FirstChildElement("IO_SECTION")
                            ->FirstChildElement("FILE_CONTROL_PARAGRAPH")
                            ->FirstChildElement("FILE_CONTROL_ENTRY");
  const XMLElement *a = f->FirstChildElement("ASSIGN_NAME_ENTRY");
  const XMLElement *n1 = a->FirstChildElement("ASSIGN_NAME");
  const XMLElement *n2 = n1->NextSiblingElement("ASSIGN_NAME");
  const XMLElement *count = f->FirstChildElement("VALUE");
  ASSERT_TRUE(n1 && n2 && count);
  // The line starts in column 12, with SELECT in 12 to 17, F in 19, ASSIGN in 21 to 26 and TO in
  // 28 and 29, so d-1 starts at 31. Its end is the column after its last character, 34, and d-2
  // follows one blank later at 35.
  EXPECT_STREQ(n1->Attribute("lbc"), "31");
  EXPECT_STREQ(n1->Attribute("lec"), "34");
  EXPECT_STREQ(n2->Attribute("lbc"), "35");
  EXPECT_STREQ(count->Attribute("lbl"), "7");
  EXPECT_STREQ(count->Attribute("lbc"), "24");
}

// One clause at a time, after SELECT F ASSIGN TO D.
TEST(XmlEnvIO, FileControlClauses) {
  // The part that is the same for every case in the table. It can be put in front because none of
  // these clauses is an alternate key, which would be written ahead of FILE_NAME.
  const std::string head = "<FILE_CONTROL_ENTRY><FILE_NAME>F</FILE_NAME>"
                           "<ASSIGN_NAME_ENTRY><ASSIGN_NAME>D</ASSIGN_NAME>"
                           "</ASSIGN_NAME_ENTRY>";
  // Several clauses choose their form by the kind of operand. A delimiter of STANDARD-1 is a TYPE,
  // while any other name here is written as an upper-cased WORD in an EXPRESSION, with TYPE saying
  // EXPRESSION. A padding literal is a VALUE and a padding name a DATA_IDENTIFIER. SEQUENTIAL by
  // itself counts as an organization, without the word ORGANIZATION in front.
  struct {
    const char *Clause, *Want;
  } cases[] = {
      {"RECORD DELIMITER IS STANDARD-1",
       "<RECORD_DELIMITER><TYPE>STANDARD-1</TYPE></RECORD_DELIMITER>"},
      {"RECORD DELIMITER IS my-delim",
       "<RECORD_DELIMITER><EXPRESSION><WORD>MY-DELIM</WORD></EXPRESSION>"
       "<TYPE>EXPRESSION</TYPE></RECORD_DELIMITER>"},
      {"PADDING CHARACTER IS \"*\"",
       "<PADDING_CHAR><VALUE>\"*\"</VALUE></PADDING_CHAR>"},
      {"PADDING IS PAD-CH",
       "<PADDING_CHAR><DATA_IDENTIFIER>PAD-CH</DATA_IDENTIFIER>"
       "</PADDING_CHAR>"},
      {"FILE STATUS IS S-1 S-2",
       "<FILE_STATUS><FILE_STATUS1><DATA_IDENTIFIER>S-1</DATA_IDENTIFIER>"
       "</FILE_STATUS1><FILE_STATUS2><DATA_IDENTIFIER>S-2</DATA_IDENTIFIER>"
       "</FILE_STATUS2></FILE_STATUS>"},
      {"ORGANIZATION relative ACCESS random RELATIVE KEY IS R-KEY",
       "<ORGANIZATION>relative</ORGANIZATION><ACCESS_MODE>random</ACCESS_MODE>"
       "<RELATIVE_KEY><DATA_IDENTIFIER>R-KEY</DATA_IDENTIFIER>"
       "</RELATIVE_KEY>"},
      {"SEQUENTIAL", "<ORGANIZATION>SEQUENTIAL</ORGANIZATION>"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(entry({"    SELECT F ASSIGN TO D",
                     std::string("    ") + c.Clause + "."}),
              head + c.Want + "</FILE_CONTROL_ENTRY>")
        << c.Clause;
  // Without WITH DUPLICATES, the key alone.
  EXPECT_EQ(entry({"    SELECT F ALTERNATE KEY alt-k."}),
            "<FILE_CONTROL_ENTRY><ALTERNATE_KEY_ENTRY><KEY><DATA_IDENTIFIER>"
            "alt-k</DATA_IDENTIFIER></KEY></ALTERNATE_KEY_ENTRY>"
            "<FILE_NAME>F</FILE_NAME></FILE_CONTROL_ENTRY>");
  // SELECT alone, with OPTIONAL or not, holds only the name as written.
  EXPECT_EQ(entry({"    select optional f."}),
            "<FILE_CONTROL_ENTRY><FILE_NAME>f</FILE_NAME></FILE_CONTROL_ENTRY>");
}

// Report-writer clauses of a report file's entry (with the report writer).
TEST(XmlEnvIO, ReportWriterClauses) {
  // The option has to be set for the parse of each case; entry() would otherwise use the defaults.
  xmltest::Options rw;
  rw.ReportWriter = true;
  const std::string head = "<FILE_CONTROL_ENTRY><FILE_NAME>R</FILE_NAME>"
                           "<ASSIGN_NAME_ENTRY><ASSIGN_NAME>PRT</ASSIGN_NAME>"
                           "</ASSIGN_NAME_ENTRY>";
  // Some parts are reduced to a mark. USING A-1 A-2 leaves an empty PARAM_LIST without its two
  // names, and FIRST PAGE writes a child for NO but none for WITH, so WITH ADVANCING is an empty
  // element. DEFERRED by itself is the TYPE; after a name, as in prt DEFERRED, the name is the
  // TYPE and DEFERRED becomes a flag. Mode and type names are upper-cased.
  struct {
    const char *Clause, *Want;
  } cases[] = {
      {"MODE IS batch", "<REPORT_MODE_ENTRY><MODE>BATCH</MODE>"
                        "</REPORT_MODE_ENTRY>"},
      {"MODE IS prt1", "<REPORT_MODE_ENTRY><MODE>PRT1</MODE>"
                       "</REPORT_MODE_ENTRY>"},
      {"MODE IS prt1 USING A-1 A-2",
       "<REPORT_MODE_ENTRY><MODE>PRT1</MODE><PARAM_LIST/>"
       "</REPORT_MODE_ENTRY>"},
      {"DUPLICATED 3 TIMES WITH PAGE BUFFER",
       "<REPORT_DUPLICATE_ENTRY><TIMES><VALUE>3</VALUE></TIMES>"
       "<OPTION>WITH_PAGE_BUFFER</OPTION></REPORT_DUPLICATE_ENTRY>"},
      {"DUPLICATED 2 WITH RANDOM PAGE",
       "<REPORT_DUPLICATE_ENTRY><TIMES><VALUE>2</VALUE></TIMES>"
       "<OPTION>WITH_RANDOM_PAGE</OPTION></REPORT_DUPLICATE_ENTRY>"},
      {"DUPLICATED 4",
       "<REPORT_DUPLICATE_ENTRY><TIMES><VALUE>4</VALUE></TIMES>"
       "</REPORT_DUPLICATE_ENTRY>"},
      {"TYPE IS DEFERRED",
       "<REPORT_TYPE_ENTRY><TYPE>DEFERRED</TYPE></REPORT_TYPE_ENTRY>"},
      {"TYPE IS prt DEFERRED",
       "<REPORT_TYPE_ENTRY><TYPE>PRT</TYPE><DEFERRED>TRUE</DEFERRED>"
       "</REPORT_TYPE_ENTRY>"},
      {"TYPE IS prt", "<REPORT_TYPE_ENTRY><TYPE>PRT</TYPE></REPORT_TYPE_ENTRY>"},
      {"TYPE IS NONE",
       "<REPORT_TYPE_ENTRY><TYPE>NONE</TYPE></REPORT_TYPE_ENTRY>"},
      {"FIRST PAGE NO ADVANCING",
       "<REPORT_FIRST_PAGE_ENTRY><NO_OPTION>TRUE</NO_OPTION>"
       "</REPORT_FIRST_PAGE_ENTRY>"},
      {"FIRST PAGE WITH ADVANCING", "<REPORT_FIRST_PAGE_ENTRY/>"},
  };
  // The options go to entry() as its second argument, and the clause table leaves out what the
  // head and the closing tag supply.
  for (const auto &c : cases)
    EXPECT_EQ(entry({"    SELECT R ASSIGN TO PRT",
                     std::string("    ") + c.Clause + "."},
                    rw),
              head + c.Want + "</FILE_CONTROL_ENTRY>")
        << c.Clause;
  // The four clauses come last, in fixed order.
  EXPECT_EQ(entry({"    SELECT R FIRST PAGE NO ADVANCING TYPE IS DEFERRED",
                   "        DUPLICATED 2 MODE IS M ASSIGN TO PRT."},
                  rw),
            head +
                "<REPORT_MODE_ENTRY><MODE>M</MODE></REPORT_MODE_ENTRY>"
                "<REPORT_DUPLICATE_ENTRY><TIMES><VALUE>2</VALUE></TIMES>"
                "</REPORT_DUPLICATE_ENTRY><REPORT_TYPE_ENTRY><TYPE>DEFERRED"
                "</TYPE></REPORT_TYPE_ENTRY><REPORT_FIRST_PAGE_ENTRY>"
                "<NO_OPTION>TRUE</NO_OPTION></REPORT_FIRST_PAGE_ENTRY>"
                "</FILE_CONTROL_ENTRY>");
}

// A WITH phrase of a kind the parser never builds gives an empty OPTION.
TEST(XmlEnvIO, DuplicatedKindWithoutFixedWordGivesEmptyOption) {
  Node *at = passtest::loc(4, 12);
  // The kind is forced by a cast to a value with no word of its own. The result differs from
  // DUPLICATED 4 in the table above, where no phrase is present and OPTION is left out altogether;
  // here the element is written with no text in it.
  auto *dup = new ClauseRwDuplicate(at, passtest::num("2"),
                                    static_cast<ClauseRwDuplicateType>(3),
                                    nullptr, nullptr, passtest::word("WITH"),
                                    nullptr, nullptr, nullptr);
  // The clause is visited by itself, so there are no entry or paragraph elements around it.
  EXPECT_EQ(xmltest::envPrint(dup),
            "<REPORT_DUPLICATE_ENTRY><TIMES><VALUE>2</VALUE></TIMES><OPTION></OPTION>"
            "</REPORT_DUPLICATE_ENTRY>");
}

TEST(XmlEnvIO, IOControlClauses) {
  // The type word of RERUN is not copied from the source: RECORDS becomes RECORD, and END OF reel
  // becomes END_REEL whatever its case, while the names keep theirs. RERUN ON CHKPT without EVERY
  // has neither TYPE nor FILE_NAME. SAME writes the files but not which area they share, so RECORD
  // and SORT-MERGE look alike. APPLY WRITE-ONLY leaves an entry with nothing in it.
  struct {
    const char *Clause, *Want;
  } cases[] = {
      {"RERUN ON CHKPT EVERY 1000 RECORDS OF MASTER",
       "<IO_CONTROL_ENTRY><RERUN><ON>CHKPT</ON><TYPE>RECORD</TYPE>"
       "<VALUE>1000</VALUE><FILE_NAME>MASTER</FILE_NAME></RERUN>"
       "</IO_CONTROL_ENTRY>"},
      {"RERUN ON chkpt EVERY END OF reel OF f",
       "<IO_CONTROL_ENTRY><RERUN><ON>chkpt</ON><TYPE>END_REEL</TYPE>"
       "<FILE_NAME>f</FILE_NAME></RERUN></IO_CONTROL_ENTRY>"},
      {"RERUN ON CHKPT EVERY END OF UNIT OF F",
       "<IO_CONTROL_ENTRY><RERUN><ON>CHKPT</ON><TYPE>END_UNIT</TYPE>"
       "<FILE_NAME>F</FILE_NAME></RERUN></IO_CONTROL_ENTRY>"},
      {"RERUN ON CHKPT",
       "<IO_CONTROL_ENTRY><RERUN><ON>CHKPT</ON></RERUN></IO_CONTROL_ENTRY>"},
      {"SAME RECORD AREA FOR A, b",
       "<IO_CONTROL_ENTRY><SAME><FILE>A</FILE><FILE>b</FILE></SAME>"
       "</IO_CONTROL_ENTRY>"},
      {"SAME SORT-MERGE AREA FOR A B",
       "<IO_CONTROL_ENTRY><SAME><FILE>A</FILE><FILE>B</FILE></SAME>"
       "</IO_CONTROL_ENTRY>"},
      {"MULTIPLE FILE TAPE CONTAINS A POSITION 1, B",
       "<IO_CONTROL_ENTRY><MULTIPLE><FILE><NAME>A</NAME><POSITION>"
       "<VALUE>1</VALUE></POSITION></FILE><FILE><NAME>B</NAME></FILE>"
       "</MULTIPLE></IO_CONTROL_ENTRY>"},
      {"APPLY WRITE-ONLY ON F", "<IO_CONTROL_ENTRY/>"},
  };
  // The table holds the entry elements alone; ioControl() strips the parents, or returns the full
  // text when the form is not the expected one.
  for (const auto &c : cases)
    EXPECT_EQ(ioControl(c.Clause), c.Want) << c.Clause;

  // RECORD is stamped at the record count.
  EnvironmentDivision *d =
      division({"INPUT-OUTPUT SECTION.", "I-O-CONTROL.",
                "    RERUN ON CHKPT EVERY 1000 RECORDS OF MASTER."});
  ASSERT_NE(d, nullptr);
  xmltest::EnvMiner m;
  XMLElement *e = xmltest::childVisit(m, d);
  ASSERT_NE(e, nullptr);
  const XMLElement *rerun = e->FirstChildElement("IO_SECTION")
                                ->FirstChildElement("IO_CONTROL")
                                ->FirstChildElement("IO_CONTROL_ENTRY")
                                ->FirstChildElement("RERUN");
  const XMLElement *type = rerun->FirstChildElement("TYPE");
  const XMLElement *value = rerun->FirstChildElement("VALUE");
  ASSERT_TRUE(type && value);
  // RERUN starts in column 12, ON in 18, CHKPT in 21 and EVERY in 27, so 1000 starts at 33.
  // RECORDS itself would be at 38, which makes it clear that the location comes from the count.
  EXPECT_STREQ(type->Attribute("lbc"), "33");
  // TYPE and VALUE share both ends of their span, so a reader cannot order or tell them apart by
  // location and has to go by the element name.
  EXPECT_STREQ(type->Attribute("lbc"), value->Attribute("lbc"));
  EXPECT_STREQ(type->Attribute("lec"), value->Attribute("lec"));
}

// Parts the parser always fills may still be absent or odd in a tree: a
// RERUN without its ON name and with another word than REEL or UNIT, and
// null list items.
TEST(XmlEnvIO, AbsentPartsOfHandBuiltNodes) {
  Node *at = passtest::loc(4, 12);
  // TAPE is neither REEL nor UNIT, so no TYPE is written, and the missing name leaves out ON. What
  // remains is the file name, which shows that the gaps do not stop the rest of the clause.
  auto *rerun = new ClauseRerun(at, nullptr, passtest::word("F"), nullptr,
                                nullptr, nullptr, passtest::word("TAPE"),
                                nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(xmltest::envPrint(rerun),
            "<RERUN><FILE_NAME>F</FILE_NAME></RERUN>");
  // The null comes first in the list, so the loop has to step over it to reach d1, which is then
  // upper-cased as in a parsed clause.
  auto *assign = new ClauseAssign(
      at, new WordList{nullptr, passtest::word("d1")}, nullptr, nullptr);
  EXPECT_EQ(xmltest::envPrint(assign),
            "<ASSIGN_NAME_ENTRY><ASSIGN_NAME>D1</ASSIGN_NAME>"
            "</ASSIGN_NAME_ENTRY>");
  // A list with nothing but a null item gives the same output as a paragraph without entries: the
  // element itself, empty.
  auto *files = new ParaFileControl(at, nullptr, nullptr,
                                    new FileControlItemList{nullptr});
  EXPECT_EQ(xmltest::envPrint(files), "<FILE_CONTROL_PARAGRAPH/>");
}

} // namespace
