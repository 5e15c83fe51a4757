// Trees of the data division: storage sections, data description entries
// with their clauses, FD and SD entries, EXEC blocks.
#include "EnvDataFixture.h"

using namespace tarpan;
using namespace envdatatest;

namespace {

// Returns an empty vector both when the parse gave no data division and when the section holds no
// entries. Callers assert the size before they index the result, so a failed parse shows up as a
// wrong count and not as a null access.
std::vector<DataDescription *> workingEntries(const Parsed &p) {
  std::vector<DataDescription *> entries;
  // The size is asked for first, so the list iterators are fetched only when there is at least one
  // entry.
  if (p.data() && p.data()->getWorkSectionSize() > 0)
    entries.assign(p.data()->getWorkSectionBegin(),
                   p.data()->getWorkSectionEnd());
  return entries;
}

std::vector<std::string> withData(const std::vector<std::string> &entries,
                                  const std::vector<std::string> &proc = {
                                      "    STOP RUN."}) {
  std::vector<std::string> lines = {"DATA DIVISION.",
                                    "WORKING-STORAGE SECTION."};
  lines.insert(lines.end(), entries.begin(), entries.end());
  lines.push_back("PROCEDURE DIVISION.");
  lines.insert(lines.end(), proc.begin(), proc.end());
  return lines;
}

// Level words keep their text; names are plain words, FILLER a reserved
// one, and PASSWORD may name an item.
TEST(DataEntryTree, LevelsAndNames) {
  // The fourth 05 entry goes straight from its level to PIC and so has no name. The last entry
  // writes its level as 1 to show that the text is kept and not padded to 01.
  Parsed p = parse(withData({"01 GRP.", "   05 FILLER PIC X.",
                             "   05 PASSWORD PIC X.", "   05 PIC X.",
                             "   88 FLAG-ON VALUE \"Y\".", "1 B PIC X."}));
  ASSERT_EQ(p.Result, 0) << p.Err;
  struct Expect {
    const char *Level;
    const char *Name;
    bool Reserved;
  } Expected[] = {{"01", "GRP", false},  {"05", "FILLER", true},
                  {"05", "PASSWORD", false}, {"05", "", false},
                  {"88", "FLAG-ON", false}, {"1", "B", false}};
  std::vector<DataDescription *> entries = workingEntries(p);
  // This has to stop the test on a mismatch, because the loop uses one index for both the parsed
  // entries and the expected rows.
  ASSERT_EQ(entries.size(), std::size(Expected));
  for (size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(i);
    DataDescription *e = entries[i];
    EXPECT_EQ(e->getDescType(), DESC_NORMAL);
    EXPECT_EQ(text(e->getLevelNum()), Expected[i].Level);
    EXPECT_EQ(text(e->getDataName()), Expected[i].Name);
    // For the nameless entry getDataName is null. The text helper turns that into "", but
    // isReserved needs a real word, so the Reserved column of that row is not compared.
    if (e->getDataName()) {
      EXPECT_EQ(e->getDataName()->isReserved(), Expected[i].Reserved);
    }
    EXPECT_EQ(text(e->getDotWord()), ".");
  }
}

TEST(DataEntryTree, OccursSignAndValueClauses) {
  // Entries are numbered in source order whatever their level: GRP 0, CNT 1, TAB 2, K 3, FIX 4,
  // NUM 5, SYN 6. The indexes used further down depend on this order, so a new entry belongs at
  // the end or the indexes must be changed with it.
  Parsed p = parse(withData(
      {"01 GRP.", "   05 CNT PIC 9.",
       "   05 TAB OCCURS 1 TO 5 TIMES DEPENDING ON CNT",
       "         ASCENDING KEY IS K INDEXED BY I1.", "      10 K PIC 9.",
       "   05 FIX PIC X OCCURS 5.",
       "   05 NUM PIC S9(3) LEADING SEPARATE VALUE 1 THRU 5, 7.",
       "   05 SYN PIC 9 SYNC RIGHT USAGE IS COMP JUST RIGHT."}));
  ASSERT_EQ(p.Result, 0) << p.Err;
  std::vector<DataDescription *> e = workingEntries(p);
  ASSERT_EQ(e.size(), 7u);

  ClauseOccurs *odo = e[2]->getOccurs();
  ASSERT_NE(odo, nullptr);
  EXPECT_EQ(text(odo->getMin()), "1");
  EXPECT_EQ(text(odo->getMax()), "5");
  EXPECT_EQ(text(odo->getToWord()), "TO");
  EXPECT_EQ(text(odo->getTimesWord()), "TIMES");
  EXPECT_EQ(text(odo->getDependingWord()), "DEPENDING");
  EXPECT_EQ(text(odo->getOnWord()), "ON");
  EXPECT_NE(odo->getOdoName(), nullptr);
  EXPECT_EQ(odo->getKeysSize(), 1);
  ASSERT_NE(odo->getIndexed(), nullptr);
  EXPECT_EQ(odo->getIndexed()->getDataListSize(), 1);

  ClauseOccurs *fixed = e[4]->getOccurs();
  ASSERT_NE(fixed, nullptr);
  // A single count is filed as the maximum. OCCURS 5 gives a null minimum and "5" as maximum,
  // while OCCURS 1 TO 5 above fills both.
  EXPECT_EQ(fixed->getMin(), nullptr);
  EXPECT_EQ(text(fixed->getMax()), "5");
  EXPECT_NE(e[4]->getPicture(), nullptr);

  ClauseSign *sign = e[5]->getSign();
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(text(sign->getLeadingWord()), "LEADING");
  EXPECT_EQ(text(sign->getSeperateWord()), "SEPARATE");
  // The entry says only LEADING SEPARATE. The optional words SIGN, IS and CHARACTER stay null when
  // they are not written, so the tree shows exactly which words the source had.
  EXPECT_EQ(sign->getSignWord(), nullptr);
  EXPECT_EQ(sign->getIsWord(), nullptr);
  EXPECT_EQ(sign->getCharacterWord(), nullptr);

  ClauseValue *value = e[5]->getValue();
  ASSERT_NE(value, nullptr);
  // VALUE 1 THRU 5, 7 makes two phrases: the range 1 to 5, then the single value 7. The count must
  // hold before nth runs, since nth advances the iterator without a bounds check.
  ASSERT_EQ(value->getPhraseValSize(), 2);
  PhraseValue *range = nth(value->getPhraseValBegin(), 0);
  PhraseValue *single = nth(value->getPhraseValBegin(), 1);
  EXPECT_NE(range->getLiteral1(), nullptr);
  EXPECT_NE(range->getThroughWord(), nullptr);
  EXPECT_NE(range->getLiteral2(), nullptr);
  EXPECT_NE(single->getLiteral1(), nullptr);
  // A single value fills only the first literal. The null THRU word and the null second literal
  // are what tell it from a range.
  EXPECT_EQ(single->getThroughWord(), nullptr);
  EXPECT_EQ(single->getLiteral2(), nullptr);

  ASSERT_NE(e[6]->getSynchronized(), nullptr);
  // One member holds whichever of LEFT and RIGHT was written, so its text has to be read to know
  // the side.
  EXPECT_EQ(text(e[6]->getSynchronized()->getLeftRightWord()), "RIGHT");
  ASSERT_NE(e[6]->getUsage(), nullptr);
  EXPECT_EQ(text(e[6]->getUsage()->getUsageDescWord()), "COMP");
  EXPECT_EQ(text(e[6]->getUsage()->getIsWord()), "IS");
  ASSERT_NE(e[6]->getJustified(), nullptr);
}

// A clause kind written twice: error 12 at the clause list; the clauses
// before the repeated one stay, the rest are not applied.
TEST(DataEntryTree, RepeatedClauseIsAnError) {
  // The two rows differ in where VALUE stands. In the first it follows the repeated PIC and is
  // lost; in the second it comes before both PIC clauses and stays. X(5), the first picture, is
  // expected in both.
  struct Case {
    const char *Entry;
    const char *Picture;
    bool HasValue;
  } Cases[] = {
      {"01 A PIC X(5) PIC 9 VALUE \"A\".", "X(5)", false},
      {"01 A VALUE \"A\" PIC X(5) PIC 9.", "X(5)", true},
  };
  for (const Case &c : Cases) {
    SCOPED_TRACE(c.Entry);
    Parsed p = parse(withData({c.Entry}));
    // The message is matched in two pieces, up to the opening parenthesis and from the closing one
    // on, so the text between them is left open.
    EXPECT_NE(p.Err.find("** Error ** ("), std::string::npos) << p.Err;
    EXPECT_NE(p.Err.find(") Invalid or Repeated DataDescription Clause."),
              std::string::npos)
        << p.Err;
    // One error is counted even in the first row, where the VALUE behind the repeated PIC is
    // dropped too. Losing the later clauses adds no message of its own.
    EXPECT_EQ(p.Factory->getErrorManager().getErrorCount(), 1);
    std::vector<DataDescription *> e = workingEntries(p);
    ASSERT_EQ(e.size(), 1u);
    ASSERT_NE(e[0]->getPicture(), nullptr);
    EXPECT_EQ(text(e[0]->getPicture()->getCharStringWord()), c.Picture);
    EXPECT_EQ(e[0]->getValue() != nullptr, c.HasValue);
  }
}

// A garbled entry becomes a dummy entry between the good ones.
TEST(DataEntryTree, GarbledEntryLeavesDummy) {
  // REDEFINES needs the name of another item, and here the period follows at once. The entries on
  // both sides are well formed, so they show that the damage stays within the one entry.
  Parsed p = parse(withData({"01 A PIC X.", "01 B REDEFINES.", "01 C PIC X."}));
  EXPECT_NE(p.Err.find("Incomplete or unknown DataDescription entry."),
            std::string::npos)
      << p.Err;
  std::vector<DataDescription *> e = workingEntries(p);
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(text(e[0]->getDataName()), "A");
  EXPECT_EQ(text(e[1]->getDataName()), "ERROR-RECOVERY-DUMMY");
  // The dummy has level text "1" although the source line says 01, so neither its level nor its
  // name can be used to find out what was written.
  EXPECT_EQ(text(e[1]->getLevelNum()), "1");
  EXPECT_EQ(text(e[2]->getDataName()), "C");
}

// The storage sections in any order; an empty section has no entry list;
// the condition names of the sections reach the scanner.
TEST(DataDivisionTree, SectionsAndConditionNames) {
  // Tracing is switched on because the last check looks for a token name in Err, and the parser's
  // trace lines are put there only in that mode.
  Parsed p = parse({"DATA DIVISION.", "LINKAGE SECTION.", "01 L PIC X.",
                    "   88 L-ON VALUE \"Y\".", "LOCAL-STORAGE SECTION.",
                    "WORKING-STORAGE SECTION.", "01 W PIC X.",
                    "PROCEDURE DIVISION.", "    IF L-ON DISPLAY W.",
                    "    STOP RUN."},
                   true);
  ASSERT_EQ(p.Result, 0);
  DataDivision *d = p.data();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(text(d->getDataWord()), "DATA");
  ASSERT_NE(d->getSectionLink(), nullptr);
  // The level 88 line counts as an entry of its own next to 01 L, which makes two.
  EXPECT_EQ(d->getSectionLink()->getLinkSectionSize(), 2);
  ASSERT_NE(d->getSectionLocal(), nullptr);
  // An empty section and a missing one look different: LOCAL-STORAGE has a section node with a
  // null list, while the FILE SECTION, which is not written, has no node at all.
  EXPECT_EQ(d->getSectionLocal()->getLocalSectionDescList(), nullptr);
  ASSERT_NE(d->getSectionWork(), nullptr);
  EXPECT_EQ(d->getSectionWork()->getWorkSectionSize(), 1);
  EXPECT_EQ(d->getSectionFile(), nullptr);
  // L-ON is declared under an 88 in the LINKAGE SECTION and used in the IF statement. The trace
  // must show it as a condition name token, not just as an ordinary word.
  EXPECT_NE(p.Err.find("token MAGIC_CONDITION_NAME ("), std::string::npos);
}

// EXEC blocks in a storage section: SQL ones become entries of their own,
// every one marks the source.
TEST(DataDivisionTree, ExecBlocksInStorage) {
  // Five entries are expected: A at 0, the INCLUDE at 1, BEGIN DECLARE at 2, H at 3 and END
  // DECLARE at 4. The blocks take places in the list, so they shift the index of each plain item
  // after them.
  Parsed p = parse(withData({"01 A PIC X.", "EXEC SQL INCLUDE SQLCA END-EXEC.",
                             "EXEC SQL BEGIN DECLARE SECTION END-EXEC.",
                             "01 H PIC X.",
                             "EXEC SQL END DECLARE SECTION END-EXEC."}));
  ASSERT_EQ(p.Result, 0) << p.Err;
  EXPECT_TRUE(p.Factory->isContainingExec());
  std::vector<DataDescription *> e = workingEntries(p);
  ASSERT_EQ(e.size(), 5u);
  EXPECT_EQ(e[1]->getDescType(), DESC_EXEC_SQL_INCLUDE);
  EXPECT_TRUE(e[1]->isEXEC());
  // A static_cast is not checked at run time, so it may be used only on entries that come from an
  // EXEC block. Here these are 1, 2 and 4; 0 and 3 are plain items.
  EXPECT_NE(static_cast<ExecData *>(e[1])->getSqlStr().find("SQLCA"),
            std::string::npos);
  EXPECT_EQ(e[2]->getDescType(), DESC_EXEC_SQL);
  EXPECT_TRUE(static_cast<ExecData *>(e[2])->getDeclareBegin());
  EXPECT_TRUE(static_cast<ExecData *>(e[4])->getDeclareEnd());
}

// Works like workingEntries, but for the FILE SECTION: FD and SD entries come back in one list,
// and a missing division or an empty section gives an empty vector.
std::vector<FileDescription *> fileEntries(const Parsed &p) {
  std::vector<FileDescription *> entries;
  if (p.data() && p.data()->getFileSectionSize() > 0)
    entries.assign(p.data()->getFileSectionBegin(),
                   p.data()->getFileSectionEnd());
  return entries;
}

TEST(FileDescriptionTree, ClausesFiledByKind) {
  // The program is written out in full because withData offers no place for the SELECT entries or
  // the FILE SECTION. F1 carries nearly all the clauses, F2 a label with a name, and S1 is the
  // sort file.
  Parsed p = parse(
      {"ENVIRONMENT DIVISION.", "INPUT-OUTPUT SECTION.", "FILE-CONTROL.",
       "    SELECT F1 ASSIGN TO DISK.", "    SELECT F2 ASSIGN TO DISK.",
       "    SELECT S1 ASSIGN TO DISK.", "DATA DIVISION.", "FILE SECTION.",
       "FD F1 BLOCK CONTAINS 10 TO 20 RECORDS",
       "    RECORD IS VARYING IN SIZE FROM 10 TO 100 CHARACTERS",
       "        DEPENDING ON RL",
       "    LABEL RECORDS ARE STANDARD",
       "    LINAGE IS 60 LINES WITH FOOTING AT 55 LINES AT TOP 3",
       "    DATA RECORD IS R1.", "01 R1 PIC X(100).", "FD F2",
       "    LABEL RECORD IS L1.", "SD S1.", "01 S1-REC PIC X.",
       "WORKING-STORAGE SECTION.", "01 RL PIC 999.", "PROCEDURE DIVISION.",
       "    STOP RUN."});
  ASSERT_EQ(p.Result, 0) << p.Err;
  std::vector<FileDescription *> fd = fileEntries(p);
  ASSERT_EQ(fd.size(), 3u);

  EXPECT_EQ(text(fd[0]->getFDWord()), "FD");
  EXPECT_EQ(text(fd[0]->getFileName()), "F1");
  ClauseBlock *block = fd[0]->getBlock();
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(text(block->getMinLength()), "10");
  EXPECT_EQ(text(block->getMaxLength()), "20");
  EXPECT_NE(block->getToWord(), nullptr);
  // RECORDS and CHARACTERS each have their own member. Only the unit that was written is set, so
  // the null on the other one is part of the result.
  EXPECT_NE(block->getRecords(), nullptr);
  EXPECT_EQ(block->getCharacters(), nullptr);
  ClauseRecord *record = fd[0]->getRecord();
  ASSERT_NE(record, nullptr);
  EXPECT_NE(record->getVaryingWord(), nullptr);
  EXPECT_EQ(text(record->getMinLength()), "10");
  EXPECT_EQ(text(record->getMaxLength()), "100");
  EXPECT_NE(record->getDependingOn(), nullptr);
  // Each of these words is written in the RECORD clause of F1, so none may be null. Shortening
  // that clause in the source means shortening this list.
  for (Word *w : {record->getIsWord(), record->getInWord(),
                  record->getSizeWord(), record->getFromWord(),
                  record->getToWord(), record->getCharactersWord(),
                  record->getOnWord(), record->getDependingWord()})
    EXPECT_NE(w, nullptr);
  ASSERT_NE(fd[0]->getLabel(), nullptr);
  EXPECT_EQ(text(fd[0]->getLabel()->getType()), "STANDARD");
  ClauseLinage *linage = fd[0]->getLinage();
  ASSERT_NE(linage, nullptr);
  EXPECT_NE(linage->getWithFootingAt(), nullptr);
  EXPECT_NE(linage->getLineAtTop(), nullptr);
  EXPECT_EQ(linage->getLineAtBottom(), nullptr);
  EXPECT_NE(fd[0]->getDataRecord(), nullptr);
  EXPECT_EQ(fd[0]->getRecordListSize(), 1);

  ASSERT_NE(fd[1]->getLabel(), nullptr);
  // STANDARD above is stored as the label type. A label that names a record, such as L1, leaves
  // the type null and goes into the name list instead.
  EXPECT_EQ(fd[1]->getLabel()->getType(), nullptr);
  EXPECT_EQ(fd[1]->getLabel()->getDataNameListSize(), 1);
  // No record follows FD F2, and the list pointer is then null rather than an empty list. Code
  // that walks the records has to allow for that.
  EXPECT_EQ(fd[1]->getRecordList(), nullptr);

  // An SD entry uses the same node class as an FD entry; the leading word is what tells them
  // apart.
  EXPECT_EQ(text(fd[2]->getFDWord()), "SD");
  EXPECT_EQ(fd[2]->getBlock(), nullptr);
  EXPECT_EQ(fd[2]->getRecordListSize(), 1);
}

} // namespace

namespace {

// A stretch that no rule reads is reported once with the message of the
// paragraph or section it stands in, and the parse goes on with the rest.
TEST(DivisionRecovery, OneMessagePerBadStretch) {
  // Kept is a plain function pointer, so the lambdas below must not capture anything; they see
  // only the parse passed to them. Each one checks a part that stands either before or after the
  // bad stretch of its case.
  struct Case {
    const char *Name;
    std::vector<std::string> Lines;
    const char *Message;
    // A node that must still be in the tree after the bad stretch.
    bool (*Kept)(const Parsed &);
  } Cases[] = {
      {"environment section",
       {"ENVIRONMENT DIVISION.", "CONFIGURATION SECTION.",
        "SOURCE-COMPUTER. X.", "OOPS SECTION.", "DATA DIVISION.",
        "WORKING-STORAGE SECTION.", "01 A PIC X."},
       "Incomplete or unknown EnvironmentDivision Section.",
       [](const Parsed &p) {
         return p.env()->getConfigurationSection() != nullptr;
       }},
      {"object computer",
       {"ENVIRONMENT DIVISION.", "CONFIGURATION SECTION.",
        "OBJECT-COMPUTER. X MEMORY 12.", "SPECIAL-NAMES. C01 IS TOP."},
       "Incomplete or unknown Object-Computer entry.",
       [](const Parsed &p) {
         // SPECIAL-NAMES comes after the bad MEMORY clause, so finding it proves that reading
         // resumed at the next paragraph.
         return p.env()->getConfigurationSection()->getSpecialNames() !=
                nullptr;
       }},
      {"special-names clause",
       {"ENVIRONMENT DIVISION.", "CONFIGURATION SECTION.", "SPECIAL-NAMES.",
        "    CURRENCY SIGN \"$\" CLASS 7 IS \"A\" C01 IS TOP."},
       "Incomplete or unknown Special-Names paragraph clause.",
       [](const Parsed &p) {
         ParaSpecialNames *sn =
             p.env()->getConfigurationSection()->getSpecialNames();
         // The currency clause stands before the faulty CLASS clause. A count of one shows that
         // clauses already collected survive the recovery.
         return sn && sn->getCurrencyListSize() == 1;
       }},
      {"i-o-control clause",
       {"ENVIRONMENT DIVISION.", "INPUT-OUTPUT SECTION.", "FILE-CONTROL.",
        "    SELECT F1 ASSIGN TO DISK.", "I-O-CONTROL.",
        "    SAME AREA FOR F1 7 RERUN ON R1."},
       "Incomplete or unknown I-O-Control paragraph clause.",
       [](const Parsed &p) {
         return p.env()->getInputOutputSection()->getIOControl() != nullptr;
       }},
      {"data division section",
       {"DATA DIVISION.", "OOPS.", "WORKING-STORAGE SECTION.",
        "01 A PIC X."},
       "Incomplete or unknown DataDivision Section.",
       [](const Parsed &p) { return p.data()->getWorkSectionSize() == 1; }},
      {"file description clause",
       {"ENVIRONMENT DIVISION.", "INPUT-OUTPUT SECTION.", "FILE-CONTROL.",
        "    SELECT F1 ASSIGN TO DISK.", "DATA DIVISION.", "FILE SECTION.",
        "FD F1 7 LABEL RECORDS ARE STANDARD.", "01 R1 PIC X."},
       "Incomplete or unknown FileDescription clause.",
       [](const Parsed &p) { return p.data()->getFileSectionSize() == 1; }},
  };
  for (const Case &c : Cases) {
    SCOPED_TRACE(c.Name);
    std::vector<std::string> lines = c.Lines;
    lines.push_back("PROCEDURE DIVISION.");
    lines.push_back("    STOP RUN.");
    Parsed p = parse(lines);
    // This must stop the test, since env() and data() return null without a unit and the Kept
    // functions dereference them.
    ASSERT_NE(p.Unit, nullptr) << p.Err;
    size_t first = p.Err.find(c.Message);
    ASSERT_NE(first, std::string::npos) << p.Err;
    // Searching again from one character past the first hit finds a second copy of the message if
    // there is one. The error count below also rules out an extra error with a different text.
    EXPECT_EQ(p.Err.find(c.Message, first + 1), std::string::npos) << p.Err;
    EXPECT_EQ(p.Factory->getErrorManager().getErrorCount(), 1) << p.Err;
    EXPECT_TRUE(c.Kept(p)) << p.Err;
  }
}

} // namespace
