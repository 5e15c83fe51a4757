// What the report checks leave on the AST for the report writer's code:
// counters, group and layout lists, SUM backups and indexes, COUNT
// counters, SOURCE registers, the GENERATE operand, and the declaratives
// flag and name bindings that reports take part in.
#include "../checker-stmt/ParsedProgram.h"

#include "gtest/gtest.h"

#include "llvm/Support/Casting.h"

#include <string>
#include <vector>

using namespace qmcob;
using checkstmt::ParsedProgram;
using llvm::dyn_cast;

namespace {

// The list stops at REPORT SECTION, so the lines a test hands to check() follow as the report
// itself. The FD names its report RPT, which is why the tests built on this head write RD RPT.
// SALES is the one signed item, and the SUM test depends on that.
const std::vector<std::string> Head = {"IDENTIFICATION DIVISION.",
                                       "PROGRAM-ID. RPTTEST.",
                                       "ENVIRONMENT DIVISION.",
                                       "INPUT-OUTPUT SECTION.",
                                       "FILE-CONTROL.",
                                       "    SELECT PRT ASSIGN TO 'prt.out'.",
                                       "DATA DIVISION.",
                                       "FILE SECTION.",
                                       "FD  PRT REPORT IS RPT.",
                                       "WORKING-STORAGE SECTION.",
                                       "01  QTY       PIC 9(5).",
                                       "01  SALES     PIC S9(5)V99.",
                                       "01  IDX       PIC 9.",
                                       "01  TAB.",
                                       "    05  ELEM  PIC 9(3) OCCURS 5.",
                                       "REPORT SECTION."};

// Parses and checks the program of `Head`, the report lines and the
// procedure lines; fails the test on a diagnostic.
void check(ParsedProgram &p, const std::vector<std::string> &report,
           const std::vector<std::string> &procedure = {"STOP RUN."}) {
  // Works on a copy, so the shared head stays the same for the next test. The order is head,
  // report lines, PROCEDURE DIVISION, then the statements.
  std::vector<std::string> lines = Head;
  lines.insert(lines.end(), report.begin(), report.end());
  lines.push_back("PROCEDURE DIVISION.");
  // The four blanks move the statements from area A, where the division headers stand, to area B.
  for (const std::string &l : procedure)
    lines.push_back("    " + l);
  checkstmt::parseAndCheck(p, "RPTTEST.cbl", checkstmt::fixedForm(lines), false,
                           true);
  // A failing ASSERT leaves only this helper, not the test that called it. That is why the callers
  // look at p.Prog again before they read the tree.
  ASSERT_NE(p.Prog, nullptr) << "the program does not parse";
  // The streamed operand is evaluated only when the expectation fails, and then lines() has at
  // least one entry, so front() is not called on an empty list.
  EXPECT_TRUE(p.lines().empty()) << p.lines().front();
}

SourceUnit *unit(const ParsedProgram &p) {
  return *p.Prog->getSourceUnitListBegin();
}

// Takes the first RD of the section, which is enough because the sources here write one RD per
// program. The section must exist and hold a report.
ReportDescription *report(const ParsedProgram &p) {
  return unit(p)->getDataDivision()->getReportSection()->front();
}

// The report entry named `name`.
ReportDataDescription *entry(const ParsedProgram &p, const std::string &name) {
  // The lookup adds its matches to this list. Anything but exactly one match fails the test
  // without stopping it: no match gives null, several give the first.
  DataDescList found;
  report(p)->findRecordByName(&found, name);
  EXPECT_EQ(found.size(), 1u) << name;
  // The cast is unchecked and relies on the report lookup giving report entries only.
  return found.empty() ? nullptr
                       : static_cast<ReportDataDescription *>(found.front());
}

// Returns the first entry of that name. Unlike entry(), a missing name gives null without a test
// failure, so the caller has to know that the item exists. Entries without a name are passed over.
DataDescription *working(const ParsedProgram &p, const std::string &name) {
  for (DataDescription *d : *unit(p)->getDataDivision()->getWorkSection())
    if (d->getDataName() && d->getDataName()->getWordData() == name)
      return d;
  return nullptr;
}

// Accepts null and gives an empty text both for a null item and for an item without PICTURE. A
// test that must tell the two apart has to check the pointer first.
std::string pictureOf(const DataDescription *d) {
  return d && d->getPicture()
             ? d->getPicture()->getCharStringWord()->getWordData()
             : "";
}

// The first operand expression of the entry's SOURCE clause.
Expression *sourceOf(ReportDataDescription *e) {
  // Dereferences the clause and its first operand unchecked, so it suits only entries that still
  // have a SOURCE clause after the check. S-SUM below does not.
  return (*e->getSourceClause()->getSourceExprListBegin())->getExpr();
}

// Copies a list into a vector so that gtest can compare and print it. A null list gives an empty
// vector, so a list that was not made fails the comparison instead of crashing.
template <typename List> std::vector<typename List::value_type> all(List *l) {
  return l ? std::vector<typename List::value_type>(l->begin(), l->end())
           : std::vector<typename List::value_type>();
}

// The entries of the list member `Stem` of `obj`, which has no getter of the
// list itself.
#define ENTRIES(obj, Stem)                                                     \
  ((obj)->get##Stem##Size()                                                    \
       ? std::vector<ReportDataDescription *>((obj)->get##Stem##Begin(),       \
                                              (obj)->get##Stem##End())         \
       : std::vector<ReportDataDescription *>())

// One group of each of four types is declared, and each group must turn up alone in the list of
// its own type. CH1 names no control and is still listed.
TEST(ReportDescription, CountersAndGroupLists) {
  ParsedProgram p;
  check(p, {"RD  RPT CONTROLS ARE FINAL QTY PAGE LIMIT IS 60 LINES.",
            "01  PHG TYPE IS PAGE HEADING LINE 1.",
            "    05  COLUMN 1 PIC X(5) VALUE 'TITLE'.",
            "01  DL TYPE IS DETAIL LINE PLUS 1.",
            "    05  COLUMN 1 PIC 9(5) SOURCE QTY.",
            "01  CH1 TYPE IS CONTROL HEADING LINE PLUS 1.",
            "    05  COLUMN 1 PIC X VALUE 'H'.",
            "01  CF1 TYPE IS CONTROL FOOTING QTY LINE PLUS 1.",
            "    05  COLUMN 1 PIC X VALUE 'F'."});
  if (!p.Prog)
    return;
  ReportDescription *rd = report(p);
  // PAGE-COUNTER and LINE-COUNTER items have the same form, so one loop checks both. They carry no
  // data name and are reached through the report description.
  for (DataDescription *counter : {rd->getPageCount(), rd->getLineCount()}) {
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->getLevelNum(), 1u);
    EXPECT_EQ(counter->getDataName(), nullptr);
    EXPECT_EQ(pictureOf(counter), "S9(6)");
    EXPECT_EQ(counter->getUsageType(), USAGE_BINARY);
  }
  // As the two items look alike, only the comparison of the pointers shows that the report does
  // not use one item for both counters.
  EXPECT_NE(rd->getPageCount(), rd->getLineCount());
  EXPECT_EQ(all(rd->getPHDescList()),
            std::vector<ReportDataDescription *>{entry(p, "PHG")});
  EXPECT_EQ(all(rd->getDEDescList()),
            std::vector<ReportDataDescription *>{entry(p, "DL")});
  EXPECT_EQ(all(rd->getCHDescList()),
            std::vector<ReportDataDescription *>{entry(p, "CH1")});
  EXPECT_EQ(all(rd->getCFDescList()),
            std::vector<ReportDataDescription *>{entry(p, "CF1")});
}

// A CONTROL HEADING without operand takes its control from the RD. With QTY alone, or FINAL and
// QTY, it gets the one identifier. With FINAL, QTY and IDX it gets FINAL and no identifier.
TEST(ReportDescription, ControlHeadingWithoutNameDefaults) {
  struct Case {
    const char *Control;
    bool Final;
    size_t Ids;
  } cases[] = {{"CONTROL IS QTY", false, 1},
               // The single control is taken before FINAL is looked at.
               {"CONTROLS ARE FINAL QTY", false, 1},
               {"CONTROLS ARE FINAL QTY IDX", true, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Control);
    ParsedProgram p;
    check(p, {std::string("RD  RPT ") + c.Control + ".",
              "01  CH1 TYPE IS CONTROL HEADING LINE PLUS 1.",
              "    05  COLUMN 1 PIC X VALUE 'H'."});
    // Goes on to the next control list, so one source that does not parse does not hide the
    // results of the others.
    if (!p.Prog)
      continue;
    // The default is written into the TYPE clause of the group, where an explicit operand would
    // also be read.
    ClauseType *ch = entry(p, "CH1")->getTypeClause();
    EXPECT_EQ(ch->getReportFinal(), c.Final);
    EXPECT_EQ(ch->getControlIdListSize(), c.Ids);
  }
}

// A column entry belongs to the line it is written under. EARLY comes before the first LINE entry
// and so goes to the column list of the group itself.
TEST(ReportLayout, LinesAndColumns) {
  ParsedProgram p;
  check(p, {"RD  RPT PAGE LIMIT IS 60 LINES.", "01  DL TYPE IS DETAIL.",
            "    05  EARLY COLUMN 70 PIC X VALUE 'E'.", "    05  L5 LINE 5.",
            "        10  C10 COLUMN 10 PIC X VALUE 'A'.", "    05  L6 LINE 6.",
            "        10  C20 COLUMN 20 PIC X VALUE 'B'."});
  if (!p.Prog)
    return;
  ReportDataDescription *dl = entry(p, "DL");
  // The group lists only its LINE entries, in source order. Their columns are found one step down,
  // through L5 and L6.
  EXPECT_EQ(ENTRIES(dl, LineDescList), (std::vector<ReportDataDescription *>{
                                           entry(p, "L5"), entry(p, "L6")}));
  EXPECT_EQ(ENTRIES(dl, ColDescList),
            std::vector<ReportDataDescription *>{entry(p, "EARLY")});
  EXPECT_EQ(ENTRIES(entry(p, "L5"), ColDescList),
            std::vector<ReportDataDescription *>{entry(p, "C10")});
  EXPECT_EQ(ENTRIES(entry(p, "L6"), ColDescList),
            std::vector<ReportDataDescription *>{entry(p, "C20")});
  // The current line stays at the last LINE entry of the group, here L6, once the check is done.
  EXPECT_EQ(dl->getCurrLineDesc(), entry(p, "L6"));
}

TEST(ReportLayout, MultipleLineNumbersMakeOneLineEach) {
  ParsedProgram p;
  check(p, {"RD  RPT PAGE LIMIT IS 60 LINES.", "01  DL TYPE IS DETAIL.",
            "    05  MULTI LINE 5 6 7.",
            "        10  COLUMN 10 PIC X VALUE 'A' 'B' 'C'."});
  if (!p.Prog)
    return;
  ReportDataDescription *dl = entry(p, "DL");
  std::vector<ReportDataDescription *> lines = ENTRIES(dl, LineDescList);
  // Has to stop the test on a wrong count, because the loop below indexes three lines.
  ASSERT_EQ(lines.size(), 3u);
  const char *values[] = {"A", "B", "C"};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ReportDataDescription *line = lines[i];
    // The LINE clause of a made line keeps one number, not the 5 6 7 of the source.
    ASSERT_EQ(line->getLineClause()->getNumbersListSize(), 1u);
    auto *number = dyn_cast<NumericLiteralExpression>(
        *line->getLineClause()->getNumbersListBegin());
    ASSERT_NE(number, nullptr);
    // The number is compared as text, so for i = 1 the literal must read "6".
    EXPECT_EQ(number->getData(), std::to_string(5 + i));
    // Each line holds a copy of the column item with its own value.
    std::vector<ReportDataDescription *> cols = ENTRIES(line, ColDescList);
    ASSERT_EQ(cols.size(), 1u);
    ClauseValue *value = cols[0]->getValue();
    ASSERT_NE(value, nullptr);
    auto *text = dyn_cast<NonNumericLiteralExpression>(
        (*value->getPhraseValBegin())->getLiteral1());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getData(), values[i]);
    // The VALUE clause of the copy is cut down to its own literal. Three phrases here would mean
    // that the source clause was copied whole.
    EXPECT_EQ(value->getPhraseValSize(), 1u);
    // The copied column must point to its own line. With another parent, a walk upwards from the
    // column would reach the wrong LINE number.
    EXPECT_EQ(cols[0]->getParent(), line);
  }
}

// An item without PICTURE gets one as long as its literal: 'TOTAL' gives X(5). Of several VALUE
// phrases the longest counts, so 'A' and 'ABC' give X(3). ZERO has no length of its own and gives
// no picture, which pictureOf shows as empty text.
TEST(ReportLayout, PictureFromValue) {
  struct Case {
    const char *Item;
    const char *Picture;
  } cases[] = {
      {"05  COLUMN 10 VALUE 'TOTAL'.", "X(5)"},
      {"05  COLUMN 10 VALUE ZERO.", ""},
      {"05  COLUMN 10 VALUE 'A' PRESENT WHEN QTY = 1|"
       "    VALUE 'ABC' PRESENT WHEN QTY = 2.",
       "X(3)"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Item);
    // A '|' in an item starts a new source line.
    std::vector<std::string> lines = {"RD  RPT PAGE LIMIT IS 60 LINES.",
                                      "01  DL TYPE IS DETAIL LINE PLUS 1."};
    std::string item = c.Item;
    // Each round adds the text before the bar, then erases it together with the bar. What is left
    // after the last bar, or the whole item when there is none, is added after the loop. The third
    // case thus makes two source lines.
    for (size_t bar; (bar = item.find('|')) != std::string::npos;
         item.erase(0, bar + 1))
      lines.push_back("    " + item.substr(0, bar));
    lines.push_back("    " + item);
    ParsedProgram p;
    check(p, lines);
    if (!p.Prog)
      continue;
    std::vector<ReportDataDescription *> cols =
        ENTRIES(entry(p, "DL"), ColDescList);
    // Guards the index below and shows that two VALUE phrases still make one column.
    ASSERT_EQ(cols.size(), 1u);
    EXPECT_EQ(pictureOf(cols[0]), c.Picture);
  }
}

// Covers what a SOURCE operand can become: a data item, an item of the report itself, a date or
// time register, the page counter, or a SUM.
TEST(ReportSource, ResolutionAndRegisters) {
  ParsedProgram p;
  check(p, {"RD  RPT PAGE LIMIT IS 60 LINES.",
            "01  DL TYPE IS DETAIL LINE PLUS 1.",
            "    05  DL-QTY COLUMN 1 PIC 9(5) SOURCE QTY.",
            "    05  S-OWN COLUMN 10 PIC 9(5) SOURCE DL-QTY.",
            "    05  S-DATE COLUMN 20 PIC X(8) SOURCE CURRENT-DATE.",
            "    05  S-TIME COLUMN 30 PIC X(8) SOURCE TIME-OF-DAY.",
            "    05  S-PAGE COLUMN 40 PIC 9(4) SOURCE PAGE-COUNTER.",
            "    05  S-SUM COLUMN 50 PIC 9(7) SOURCE SUM OF QTY."});
  if (!p.Prog)
    return;
  // SOURCE DL-QTY names the report's own item, found without the general
  // check, so it is not counted as a use of a data item by the report.
  auto *own = dyn_cast<DataIdentifierExpression>(sourceOf(entry(p, "S-OWN")));
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->getDataDescription(), entry(p, "DL-QTY"));
  EXPECT_EQ(entry(p, "DL-QTY")->getUsedRDListSize(), 0u);
  // SOURCE QTY of a DETAIL group: QTY knows the group and the report.
  DataDescription *qty = working(p, "QTY");
  // Both DL-QTY and S-SUM name QTY inside DL, yet the group is listed once.
  ASSERT_EQ(qty->getGenDEListSize(), 1u);
  EXPECT_EQ(*qty->getGenDEListBegin(), entry(p, "DL"));
  // Only a lower bound, since the test does not fix how often one report is listed for an item
  // with several references.
  EXPECT_GE(qty->getUsedRDListSize(), 1u);

  struct Case {
    const char *Entry;
    SpecialRegisterType Type;
    const char *Register;
  } registers[] = {{"S-DATE", SR_RW_CURRENT_DATE, "QMCOB-CURRENT-DATE"},
                   {"S-TIME", SR_RW_TIME_OF_DAY, "QMCOB-TIME-OF-DAY"}};
  // The check replaces the register word as well as binding a data item: CURRENT-DATE in the
  // source reads QMCOB-CURRENT-DATE here, and the bound item has the same name.
  for (const Case &c : registers) {
    SCOPED_TRACE(c.Entry);
    auto *sr = dyn_cast<SpecialRegisterIdentifierExpression>(
        sourceOf(entry(p, c.Entry)));
    ASSERT_NE(sr, nullptr);
    EXPECT_EQ(sr->getType(), c.Type);
    EXPECT_EQ(sr->getRegisterWord()->getWordData(), c.Register);
    ASSERT_NE(sr->getDataDescription(), nullptr);
    EXPECT_EQ(sr->getDataDescription()->getDataName()->getWordData(),
              c.Register);
  }

  auto *page = dyn_cast<SpecialRegisterIdentifierExpression>(
      sourceOf(entry(p, "S-PAGE")));
  // PAGE-COUNTER is written without a report name, and the check fills in the report it stands in.
  // The operand is bound to the very item that getPageCount() gives, not to a copy.
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->getReportExpr(), nullptr);
  EXPECT_EQ(page->getReportExpr()->getReportDescription(), report(p));
  EXPECT_EQ(page->getDataDescription(), report(p)->getPageCount());

  // SOURCE SUM OF QTY is turned into a SUM clause and the SOURCE clause is taken away, so later
  // stages meet one form of total only.
  ReportDataDescription *sum = entry(p, "S-SUM");
  EXPECT_EQ(sum->getSourceClause(), nullptr);
  ASSERT_NE(sum->getSumClause(), nullptr);
  ASSERT_EQ(sum->getSumClause()->getSumExprListSize(), 1u);
}

// T1 and T2 add the signed SALES into pictures without a sign and get a signed backup item. T3
// adds the unsigned QTY and IDX and gets none.
TEST(ReportSum, BackupItemsAndIndexes) {
  ParsedProgram p;
  check(p, {"RD  RPT CONTROL IS QTY.", "01  DL TYPE IS DETAIL LINE PLUS 1.",
            "    05  COLUMN 1 PIC 9(5) SOURCE QTY.",
            "01  CFG TYPE IS CONTROL FOOTING QTY LINE PLUS 1.",
            "    05  T1 COLUMN 1 PIC 9(7)V99 SUM SALES.",
            "    05  T2 COLUMN 20 PIC ZZZ9 SUM SALES.",
            "    05  COLUMN 30 PIC 9(7) SUM QTY.",
            "    05  T3 COLUMN 40 PIC 9(7) SUM QTY IDX."});
  if (!p.Prog)
    return;
  // The backup picture is the entry's own with a sign in front. 9(7)V99 is written out as
  // S9999999V99, while the edited ZZZ9 takes a minus sign and becomes -ZZZ9.
  struct Case {
    const char *Entry;
    const char *Backup; // empty: no backup
    int Index;
  } cases[] = {{"T1", "S9999999V99", 1}, {"T2", "-ZZZ9", 2}, {"T3", "", 4}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Entry);
    ReportDataDescription *e = entry(p, c.Entry);
    DataDescription *backup = e->getSumClause()->getSumDesc();
    // An empty text in the table means that the entry must have no backup item.
    if (*c.Backup) {
      ASSERT_NE(backup, nullptr);
      EXPECT_EQ(backup->getDataName()->getWordData(), "_qmcob_sum_backup");
      EXPECT_EQ(pictureOf(backup), c.Backup);
      EXPECT_NE(backup->getGlobal(), nullptr);
    } else {
      EXPECT_EQ(backup, nullptr);
    }
    // The index counts SUM entries of the report in source order, not their operands. T3 has two
    // operands and takes the single number 4, after 3 for the unnamed entry.
    EXPECT_EQ(e->getSumIndex(), c.Index);
  }
  // The unnamed SUM is numbered too, as the runtime numbers every total it
  // records.
  std::vector<ReportDataDescription *> cols =
      ENTRIES(entry(p, "CFG"), ColDescList);
  ASSERT_EQ(cols.size(), 4u);
  EXPECT_EQ(cols[2]->getSumIndex(), 3);
  // Every SUM operand is resolved and counts as used by the report, the
  // second one of T3 included.
  auto *group = *entry(p, "T3")->getSumClause()->getSumExprListBegin();
  // SUM QTY IDX is one operand group with two names, so the names have to be walked as well as the
  // groups.
  ASSERT_EQ(group->getNameListSize(), 2u);
  for (Expression *name : *group->getNameList()) {
    auto *ref = dyn_cast<DataIdentifierExpression>(name);
    ASSERT_NE(ref, nullptr);
    EXPECT_NE(ref->getDataDescription(), nullptr);
  }
  // T3 is the only entry of this report that names IDX, so a use recorded here can only come from
  // its second operand.
  EXPECT_GE(working(p, "IDX")->getUsedRDListSize(), 1u);
}

// Two COUNT clauses on the same group do not share a counter. Each gets its own item, numbered
// from 0 in the order of the clauses.
TEST(ReportCount, CountersInWorkingStorage) {
  ParsedProgram p;
  check(p, {"RD  RPT CONTROL IS QTY.", "01  TOTAL-LINE TYPE IS DETAIL.",
            "    05  LINE PLUS 1.", "        10  COLUMN 1 PIC 9(5) SOURCE QTY.",
            "01  CFG TYPE IS CONTROL FOOTING QTY LINE PLUS 1.",
            "    05  N1 COLUMN 1 PIC 9(5) COUNT OF TOTAL-LINE.",
            "    05  N2 COLUMN 10 PIC 9(5) COUNT OF TOTAL-LINE."});
  if (!p.Prog)
    return;
  DataDescList *ws = unit(p)->getDataDivision()->getWorkSection();
  // The counters are looked for as the last two entries of WORKING-STORAGE. An item that the check
  // adds after them would shift this pick. The items of the head keep the step back within the
  // list.
  std::vector<DataDescription *> last(std::prev(ws->end(), 2), ws->end());
  ReportDataDescription *counted = entry(p, "TOTAL-LINE");
  ASSERT_EQ(counted->getCountExprListSize(), 2u);
  std::vector<Expression *> refs(counted->getCountExprListBegin(),
                                 counted->getCountExprListEnd());
  const char *names[] = {"N1", "N2"};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    // Position and name must agree: N1 goes with TOTAL-LINE_count_0 and N2 with
    // TOTAL-LINE_count_1.
    DataDescription *counter = last[i];
    EXPECT_EQ(counter->getDataName()->getWordData(),
              "TOTAL-LINE_count_" + std::to_string(i));
    EXPECT_EQ(pictureOf(counter), "9(10)");
    EXPECT_EQ(counter->getUsageType(), USAGE_DISPLAY);
    EXPECT_NE(counter->getGlobal(), nullptr);
    auto *ref = dyn_cast<DataIdentifierExpression>(refs[i]);
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(ref->getDataDescription(), counter);
    ClauseCount *count = entry(p, names[i])->getCountClause();
    ASSERT_EQ(count->getCountDataListSize(), 1u);
    // Compares pointers: the counted group and the COUNT clause hold the same expression object,
    // so its binding to the counter is seen from both sides.
    EXPECT_EQ(*count->getCountDataListBegin(), refs[i]);
  }
}

// GENERATE takes a report or a detail group in the same place, and the check sorts them out. A
// report ends up in getFileName() and a group in getRecordName(), with the other one null.
TEST(ReportStatements, GenerateNamesReportOrGroup) {
  ParsedProgram p;
  check(p,
        {"RD  RPT PAGE LIMIT IS 60 LINES.",
         "01  DL TYPE IS DETAIL LINE PLUS 1.",
         "    05  COLUMN 1 PIC 9(5) SOURCE QTY."},
        {"INITIATE RPT.", "GENERATE RPT.", "GENERATE DL.", "TERMINATE RPT.",
         "STOP RUN."});
  if (!p.Prog)
    return;
  std::vector<Statement *> s = p.statements();
  ASSERT_EQ(s.size(), 5u);
  auto *init = dyn_cast<RwInitiateStatement>(s[0]);
  ASSERT_NE(init, nullptr);
  EXPECT_EQ(init->getInitiateNameList()->front()->getReportDescription(),
            report(p));
  auto *summary = dyn_cast<RwGenerateStatement>(s[1]);
  ASSERT_NE(summary, nullptr);
  ASSERT_NE(summary->getFileName(), nullptr);
  // In spite of the getter's name, the operand is bound to a report description, not to a file.
  EXPECT_EQ(summary->getFileName()->getReportDescription(), report(p));
  EXPECT_EQ(summary->getRecordName(), nullptr);
  auto *detail = dyn_cast<RwGenerateStatement>(s[2]);
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->getFileName(), nullptr);
  ASSERT_NE(detail->getRecordName(), nullptr);
  EXPECT_EQ(detail->getRecordName()->getDataDescription(), entry(p, "DL"));
}

// The flag that sends a failing file statement without an exception phrase
// to the file USE procedures holds for the statements after the
// declaratives, whatever report declaratives follow the file ones.
TEST(ReportDeclaratives, FileUseStaysInForce) {
  // Both orders are run, because the flag could be lost when a report USE procedure is checked
  // after the file one. D1 takes the first text and D2 the second.
  const char *orders[][2] = {
      {"USE AFTER ERROR PROCEDURE ON PRT2.", "USE BEFORE REPORTING DL."},
      {"USE BEFORE REPORTING DL.", "USE AFTER ERROR PROCEDURE ON PRT2."}};
  for (auto &order : orders) {
    SCOPED_TRACE(order[0]);
    // The common head does not serve here: the test needs a second file without a report, with a
    // record that WRITE can name.
    std::vector<std::string> lines = {"IDENTIFICATION DIVISION.",
                                      "PROGRAM-ID. RPTDECL.",
                                      "ENVIRONMENT DIVISION.",
                                      "INPUT-OUTPUT SECTION.",
                                      "FILE-CONTROL.",
                                      "    SELECT PRT ASSIGN TO 'prt.out'.",
                                      "    SELECT PRT2 ASSIGN TO 'prt2.out'.",
                                      "DATA DIVISION.",
                                      "FILE SECTION.",
                                      "FD  PRT REPORT IS RPT.",
                                      "FD  PRT2.",
                                      "01  REC2 PIC X(10).",
                                      "WORKING-STORAGE SECTION.",
                                      "01  QTY PIC 9(5).",
                                      "REPORT SECTION.",
                                      "RD  RPT PAGE LIMIT IS 60 LINES.",
                                      "01  DL TYPE IS DETAIL LINE PLUS 1.",
                                      "    05  COLUMN 1 PIC 9(5) SOURCE QTY.",
                                      "PROCEDURE DIVISION.",
                                      "DECLARATIVES.",
                                      "D1 SECTION.",
                                      std::string("    ") + order[0],
                                      "D1-P. EXIT.",
                                      "D2 SECTION.",
                                      std::string("    ") + order[1],
                                      "D2-P. EXIT.",
                                      "END DECLARATIVES.",
                                      "MAIN SECTION.",
                                      "M1. WRITE REC2.",
                                      "    STOP RUN."};
    ParsedProgram p;
    checkstmt::parseAndCheck(p, "RPTDECL.cbl", checkstmt::fixedForm(lines),
                             false, true);
    ASSERT_NE(p.Prog, nullptr) << "the program does not parse";
    EXPECT_TRUE(p.lines().empty()) << p.lines().front();
    std::vector<Statement *> s = p.statements();
    // Only WRITE and STOP RUN are expected, so the EXIT statements of the declaratives are not
    // among the statements read here.
    ASSERT_EQ(s.size(), 2u);
    auto *write = dyn_cast<WriteStatement>(s[0]);
    ASSERT_NE(write, nullptr);
    // The WRITE has no exception phrase and stands after END DECLARATIVES, which is the case the
    // flag is meant for.
    EXPECT_TRUE(write->getIsDeclaratives());
  }
}

// GLOBAL files and reports of enclosing programs: the nearest program that
// has one of the name wins.
TEST(ReportNames, GlobalNamesResolveToTheNearestProgram) {
  // Makes a program whose global file PRT and report RPT have the same names at each level. It
  // writes no END PROGRAM line, so a program added after it is nested inside it.
  auto program = [](const std::string &name, const std::string &file) {
    return std::vector<std::string>{"IDENTIFICATION DIVISION.",
                                    "PROGRAM-ID. " + name + ".",
                                    "ENVIRONMENT DIVISION.",
                                    "INPUT-OUTPUT SECTION.",
                                    "FILE-CONTROL.",
                                    "    SELECT PRT ASSIGN TO '" + file + "'.",
                                    "DATA DIVISION.",
                                    "FILE SECTION.",
                                    "FD  PRT IS GLOBAL REPORT IS RPT.",
                                    "WORKING-STORAGE SECTION.",
                                    "01  QTY PIC 9(5) GLOBAL.",
                                    "REPORT SECTION.",
                                    "RD  RPT IS GLOBAL PAGE LIMIT IS 60 LINES.",
                                    "01  DL TYPE IS DETAIL LINE PLUS 1.",
                                    "    05  COLUMN 1 PIC 9(5) SOURCE QTY.",
                                    "PROCEDURE DIVISION.",
                                    "    STOP RUN."};
  };
  std::vector<std::string> lines = program("OUTER", "outer.out");
  std::vector<std::string> middle = program("MIDDLE", "middle.out");
  lines.insert(lines.end(), middle.begin(), middle.end());
  // INNER has no DATA DIVISION, so PRT and RPT can only come from the programs around it. The END
  // PROGRAM lines close the three from the inside out.
  std::vector<std::string> inner = {
      "IDENTIFICATION DIVISION.", "PROGRAM-ID. INNER.",  "PROCEDURE DIVISION.",
      "    OPEN OUTPUT PRT",      "    INITIATE RPT",    "    STOP RUN.",
      "END PROGRAM INNER.",       "END PROGRAM MIDDLE.", "END PROGRAM OUTER."};
  lines.insert(lines.end(), inner.begin(), inner.end());
  ParsedProgram p;
  checkstmt::parseAndCheck(p, "RPTGLOB.cbl", checkstmt::fixedForm(lines), false,
                           true);
  ASSERT_NE(p.Prog, nullptr) << "the program does not parse";
  EXPECT_TRUE(p.lines().empty()) << p.lines().front();
  SourceUnit *outer = unit(p);
  ASSERT_EQ(outer->getNestedListSize(), 1u);
  SourceUnit *mid = *outer->getNestedListBegin();
  ASSERT_EQ(mid->getNestedListSize(), 1u);
  SourceUnit *in = *mid->getNestedListBegin();
  // The three statements have a single period after STOP RUN, so they form one sentence and
  // reading the first is enough.
  Sentence *sentence = *in->getProcDivision()->getSentBegin();
  std::vector<Statement *> s(sentence->getStmtBegin(), sentence->getStmtEnd());
  ASSERT_EQ(s.size(), 3u);
  auto *open = dyn_cast<OpenStatement>(s[0]);
  ASSERT_NE(open, nullptr);
  OpenFile *file = *(*open->getItemListBegin())->getFileListBegin();
  // OUTER has a global PRT too, so only the identity of the description shows that MIDDLE, the
  // nearer program, was chosen.
  EXPECT_EQ(file->getFileName()->getFileDescription(),
            mid->getDataDivision()->getFileSection()->front());
  auto *init = dyn_cast<RwInitiateStatement>(s[1]);
  ASSERT_NE(init, nullptr);
  // The same rule for reports: RPT is found in MIDDLE although OUTER declares one as well.
  EXPECT_EQ(init->getInitiateNameList()->front()->getReportDescription(),
            mid->getDataDivision()->getReportSection()->front());
}

} // namespace
