// Trees of the environment division: configuration section, SPECIAL-NAMES,
// FILE-CONTROL and I-O-CONTROL.
#include "EnvDataFixture.h"

using namespace tarpan;
using namespace envdatatest;

namespace {

// Gives null when the environment division or the section is missing, so a test can assert on the
// result before it goes deeper.
ConfigurationSection *config(const Parsed &p) {
  return p.env() ? p.env()->getConfigurationSection() : nullptr;
}

// Builds on config, so one null result covers a missing division, a missing section and a missing
// paragraph.
ParaSpecialNames *specialNames(const Parsed &p) {
  ConfigurationSection *c = config(p);
  return c ? c->getSpecialNames() : nullptr;
}

// n counts from zero. Each level is checked for null, and a list with n or fewer entries gives
// null too: with two SELECT entries, 0 and 1 are found and 2 is not. Without the size check nth
// would step past the end.
FileControlItem *fileControl(const Parsed &p, int n) {
  InputOutputSection *io = p.env() ? p.env()->getInputOutputSection() : nullptr;
  if (!io || !io->getFileControl() ||
      io->getFileControl()->getFileControlItemListSize() <= n)
    return nullptr;
  return nth(io->getFileControl()->getFileControlItemListBegin(), n);
}

const std::vector<std::string> ProcedureEnd = {"PROCEDURE DIVISION.",
                                               "    STOP RUN."};

// The lines are taken by value, so the closing lines are added to a copy and the caller's list
// stays as it was. Use it for programs that need no data division.
std::vector<std::string> withProcedure(std::vector<std::string> lines) {
  lines.insert(lines.end(), ProcedureEnd.begin(), ProcedureEnd.end());
  return lines;
}

TEST(ConfigurationTree, ComputerParagraphsKeepTheirWords) {
  // All optional words are written out here, because each is kept in a member of its own and would
  // be null if left out.
  Parsed p = parse(withProcedure(
      {"ENVIRONMENT DIVISION.", "CONFIGURATION SECTION.",
       "SOURCE-COMPUTER. LINUX-PC WITH DEBUGGING MODE.",
       "OBJECT-COMPUTER. LINUX-PC MEMORY SIZE 8 WORDS",
       "    PROGRAM COLLATING SEQUENCE IS EBCDIC SEGMENT-LIMIT IS 5."}));
  ASSERT_EQ(p.Result, 0) << p.Err;
  ASSERT_NE(config(p), nullptr);
  ParaSourceComputer *src = config(p)->getSourceComputer();
  ASSERT_NE(src, nullptr);
  EXPECT_EQ(text(src->getComputerName()), "LINUX-PC");
  EXPECT_EQ(text(src->getWithWord()), "WITH");
  EXPECT_EQ(text(src->getDebuggingWord()), "DEBUGGING");
  EXPECT_EQ(text(src->getModeWord()), "MODE");
  ParaObjectComputer *obj = config(p)->getObjectComputer();
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(text(obj->getComputerName()), "LINUX-PC");
  ASSERT_NE(obj->getMemSize(), nullptr);
  ASSERT_NE(obj->getSequence(), nullptr);
  // The outer getSequence gives the clause and the inner one the word that names the sequence,
  // here EBCDIC.
  EXPECT_EQ(text(obj->getSequence()->getSequence()), "EBCDIC");
  EXPECT_EQ(text(obj->getSequence()->getProgramWord()), "PROGRAM");
  ASSERT_NE(obj->getSegment(), nullptr);
  EXPECT_EQ(text(obj->getDotWord2()), ".");
}

// Up to three OBJECT-COMPUTER clauses are read (the last of a kind wins);
// a fourth ends the parse with a message that says why.
TEST(ConfigurationTree, ObjectComputerTakesAtMostThreeClauses) {
  // Three clauses of the same kind are accepted without an error. The limit counts clauses, not
  // kinds, so repeating SEGMENT-LIMIT is enough to reach it.
  Parsed three = parse(withProcedure(
      {"ENVIRONMENT DIVISION.", "CONFIGURATION SECTION.",
       "OBJECT-COMPUTER. X SEGMENT-LIMIT 1 SEGMENT-LIMIT 2",
       "    SEGMENT-LIMIT 3."}));
  ASSERT_EQ(three.Result, 0) << three.Err;
  ParaObjectComputer *obj = config(three)->getObjectComputer();
  ASSERT_NE(obj, nullptr);
  ASSERT_NE(obj->getSegment(), nullptr);
  EXPECT_EQ(obj->getSegment()->getNode()->getBeginLineNo(), 6u);

  Parsed four = parse(withProcedure(
      {"ENVIRONMENT DIVISION.", "CONFIGURATION SECTION.",
       "OBJECT-COMPUTER. X SEGMENT-LIMIT 1 SEGMENT-LIMIT 2",
       "    SEGMENT-LIMIT 3 SEGMENT-LIMIT 4."}));
  // Unlike the clause errors that the parser recovers from, this one must make the result nonzero.
  // The tree is not looked at afterwards.
  EXPECT_NE(four.Result, 0);
  EXPECT_NE(four.Err.find("[PARSER][RULE]-E-: ("), std::string::npos)
      << four.Err;
  EXPECT_NE(four.Err.find("More than three clauses in the OBJECT-COMPUTER "
                          "paragraph."),
            std::string::npos)
      << four.Err;
}

// Sections come in any order; a later CONFIGURATION SECTION replaces the
// earlier one.
TEST(ConfigurationTree, SectionsInAnyOrder) {
  // The INPUT-OUTPUT SECTION is put first, and two CONFIGURATION SECTIONs follow it with different
  // computer names, so the surviving name tells which section is in the tree.
  Parsed p = parse(withProcedure(
      {"ENVIRONMENT DIVISION.", "INPUT-OUTPUT SECTION.",
       "FILE-CONTROL. SELECT F1 ASSIGN TO DISK.", "CONFIGURATION SECTION.",
       "SOURCE-COMPUTER. FIRST-PC.", "CONFIGURATION SECTION.",
       "SOURCE-COMPUTER. SECOND-PC."}));
  // A repeated section is not counted as a failure: the result stays 0 although the first section
  // is replaced.
  ASSERT_EQ(p.Result, 0) << p.Err;
  ASSERT_NE(p.env()->getInputOutputSection(), nullptr);
  ASSERT_NE(config(p), nullptr);
  ASSERT_NE(config(p)->getSourceComputer(), nullptr);
  EXPECT_EQ(text(config(p)->getSourceComputer()->getComputerName()),
            "SECOND-PC");
}

// A switch with ON and OFF status names (in either order) and DECIMAL-POINT
// IS COMMA; the status name is then read as a switch condition.
TEST(SpecialNamesTree, SwitchStatusNamesAndDecimalComma) {
  // The rows differ in two ways: the second gives the switch a name with IS U0 and writes OFF
  // before ON. The same checks run on both, so neither the name nor the order may change where the
  // status names end up.
  struct Case {
    const char *Clause;
  } Cases[] = {
      {"UPSI-0 ON STATUS IS SW-ON OFF STATUS IS SW-OFF"},
      {"UPSI-0 IS U0 OFF STATUS IS SW-OFF ON STATUS IS SW-ON"},
  };
  for (const Case &c : Cases) {
    SCOPED_TRACE(c.Clause);
    // The lines are spelled out instead of using withProcedure, because the test also needs a data
    // item with a decimal comma and an IF on the status name. Tracing is on for the token check at
    // the end.
    Parsed p = parse({"ENVIRONMENT DIVISION.", "CONFIGURATION SECTION.",
                      "SPECIAL-NAMES.", std::string("    ") + c.Clause,
                      "    DECIMAL-POINT IS COMMA.", "DATA DIVISION.",
                      "WORKING-STORAGE SECTION.", "01 A PIC 9V9 VALUE 1,5.",
                      "PROCEDURE DIVISION.", "    IF SW-ON DISPLAY A.",
                      "    STOP RUN."},
                     true);
    ASSERT_EQ(p.Result, 0);
    ParaSpecialNames *sn = specialNames(p);
    ASSERT_NE(sn, nullptr);
    ASSERT_EQ(sn->getEnvNameListSize(), 1);
    ClauseEnvName *env = *sn->getEnvNameListBegin();
    EXPECT_EQ(text(env->getEnvironmentName()), "UPSI-0");
    ASSERT_NE(env->getOnCondition(), nullptr);
    ASSERT_NE(env->getOffCondition(), nullptr);
    // The ON condition must hold SW-ON in the second row too, where it is written last. The
    // phrases are filed by their ON or OFF word and not by position.
    EXPECT_EQ(text(env->getOnCondition()->getOnOff()), "ON");
    EXPECT_EQ(text(env->getOnCondition()->getCondition()), "SW-ON");
    EXPECT_EQ(text(env->getOffCondition()->getOnOff()), "OFF");
    EXPECT_EQ(text(env->getOffCondition()->getCondition()), "SW-OFF");
    ASSERT_NE(sn->getDecimalPoint(), nullptr);
    // Every list of the paragraph exists, empty where nothing is written.
    EXPECT_EQ(sn->getAlphabetListBegin(), sn->getAlphabetListEnd());
    EXPECT_EQ(sn->getSymbolicListBegin(), sn->getSymbolicListEnd());
    EXPECT_EQ(sn->getSymbolicConstantListBegin(),
              sn->getSymbolicConstantListEnd());
    EXPECT_EQ(sn->getClassListBegin(), sn->getClassListEnd());
    EXPECT_EQ(sn->getCurrencyListBegin(), sn->getCurrencyListEnd());
    EXPECT_EQ(sn->getXMLListBegin(), sn->getXMLListEnd());

    // VALUE 1,5 is one literal in decimal-comma mode.
    ASSERT_NE(p.data(), nullptr);
    ASSERT_EQ(p.data()->getWorkSectionSize(), 1u);
    DataDescription *a = *p.data()->getWorkSectionBegin();
    ASSERT_NE(a->getValue(), nullptr);
    // With the comma as decimal point, 1,5 is a single value. If the comma were taken as a
    // separator there would be two phrases, 1 and 5, and the count would be 2.
    EXPECT_EQ(a->getValue()->getPhraseValSize(), 1);

    // The parser is handed SW-ON as the switch-status word.
    EXPECT_NE(p.Err.find("token MAGIC_SWITCH_STATUS ("), std::string::npos);
  }
}

// Clauses of several kinds: each list keeps its clauses in source order.
TEST(SpecialNamesTree, ClausesFiledByKind) {
  // The first alphabet mixes ALSO with THRU, and two kinds of clause occur twice, so both the
  // nesting inside a clause and the filing into lists can be checked.
  Parsed p = parse(withProcedure(
      {"ENVIRONMENT DIVISION.", "CONFIGURATION SECTION.", "SPECIAL-NAMES.",
       "    ALPHABET A1 IS \"A\" ALSO \"B\" ALSO \"C\" \"D\" THRU \"F\"",
       "    ALPHABET A2 IS NATIVE", "    CLASS HEX IS \"0\" THRU \"9\" \"A\"",
       "    CURRENCY SIGN IS \"$\"", "    CURRENCY SIGN IS \"E\"",
       "    SYMBOLIC CHARACTERS S1 S2 ARE 1 2 IN A1."}));
  ASSERT_EQ(p.Result, 0) << p.Err;
  ParaSpecialNames *sn = specialNames(p);
  ASSERT_NE(sn, nullptr);
  ASSERT_EQ(sn->getAlphabetListSize(), 2);
  ClauseAlphabet *a1 = *sn->getAlphabetListBegin();
  EXPECT_EQ(text(a1->getAlphabetName()), "A1");
  // "A" ALSO "B" ALSO "C" is one element, and "D" THRU "F" is the other, which gives two. The ALSO
  // literals do not count at this level.
  ASSERT_EQ(a1->getThruListSize(), 2);
  PhrsAlphabetThru *also = *a1->getThruListBegin();
  // "B" and "C" are the two ALSO phrases. "A" belongs to the element itself, so three literals
  // give a list of two.
  ASSERT_EQ(also->getAlsoListSize(), 2);
  PhrsAlphabetAlso *second = nth(also->getAlsoListBegin(), 1);
  // Each ALSO phrase runs over its ALSO word and its literal.
  EXPECT_EQ(second->getNode()->getBeginCharPos(),
            second->getAlsoWord()->getNode()->getBeginCharPos());
  EXPECT_NE(nth(a1->getThruListBegin(), 1)->getThruWord(), nullptr);
  EXPECT_EQ(text(nth(sn->getAlphabetListBegin(), 1)->getTypeWord()), "NATIVE");
  EXPECT_EQ(sn->getClassListSize(), 1);
  EXPECT_EQ(sn->getCurrencyListSize(), 2);
  // S1 S2 ARE 1 2 IN A1 is one clause with two names, so the list counts it once.
  EXPECT_EQ(sn->getSymbolicListSize(), 1);
  // DECIMAL-POINT is held as a single clause and not as a list, so its absence shows as null.
  EXPECT_EQ(sn->getDecimalPoint(), nullptr);
}

// FILE-CONTROL entries: a PASSWORD right after a key belongs to the key,
// elsewhere to the file.
TEST(FileControlTree, PasswordsGoToTheKeyBeforeThem) {
  // Three passwords are placed differently: P1 after the record key, P2 after the first alternate
  // key, and P3 after ASSIGN. The second alternate key has none, so a password that slipped to the
  // wrong key would be noticed.
  Parsed p = parse(withProcedure(
      {"ENVIRONMENT DIVISION.", "INPUT-OUTPUT SECTION.", "FILE-CONTROL.",
       "    SELECT F1 ASSIGN TO DISK ORGANIZATION IS INDEXED",
       "      ACCESS MODE IS DYNAMIC RECORD KEY IS K1 PASSWORD IS P1",
       "      ALTERNATE RECORD KEY IS A1 PASSWORD IS P2",
       "      ALTERNATE RECORD KEY IS A2 WITH DUPLICATES",
       "      FILE STATUS IS FS.",
       "    SELECT OPTIONAL F2 ASSIGN TO \"f2.dat\" PASSWORD IS P3",
       "      ORGANIZATION IS LINE SEQUENTIAL."}));
  ASSERT_EQ(p.Result, 0) << p.Err;
  FileControlItem *f1 = fileControl(p, 0);
  ASSERT_NE(f1, nullptr);
  EXPECT_EQ(text(f1->getSelect()->getFileName()), "F1");
  ASSERT_NE(f1->getOrganization(), nullptr);
  EXPECT_EQ(f1->getOrganization()->getOrganizationType(), CLS_ORG_INDEXED);
  ASSERT_NE(f1->getAccess(), nullptr);
  ASSERT_NE(f1->getStatus(), nullptr);
  ASSERT_NE(f1->getRecordKey(), nullptr);
  ASSERT_NE(f1->getRecordKey()->getClausePassWord(), nullptr);
  // Both passwords of F1 follow a key, so the file itself must have none. F2 covers the other
  // case: P3 follows ASSIGN, where no key stands before it.
  EXPECT_EQ(f1->getPassWord(), nullptr);
  ASSERT_EQ(f1->getAlternateListSize(), 2);
  ClauseAlternate *alt1 = nth(f1->getAlternateListBegin(), 0);
  ClauseAlternate *alt2 = nth(f1->getAlternateListBegin(), 1);
  EXPECT_NE(alt1->getPassWord(), nullptr);
  EXPECT_EQ(alt2->getPassWord(), nullptr);
  EXPECT_EQ(text(alt2->getDuplicatesWord()), "DUPLICATES");
  EXPECT_EQ(text(f1->getDotWord()), ".");

  FileControlItem *f2 = fileControl(p, 1);
  ASSERT_NE(f2, nullptr);
  EXPECT_EQ(text(f2->getSelect()->getOptional()), "OPTIONAL");
  EXPECT_NE(f2->getPassWord(), nullptr);
  EXPECT_EQ(f2->getRecordKey(), nullptr);
  ASSERT_NE(f2->getOrganization(), nullptr);
  EXPECT_EQ(f2->getOrganization()->getOrganizationType(),
            CLS_ORG_LINE_SEQUENTIAL);
  // One type word of the two keywords joined, over both.
  Word *type = f2->getOrganization()->getOrganizationTypeWord();
  // The two keywords are joined without a space, so a comparison with "LINE SEQUENTIAL" would
  // fail. The enum value checked above tells the types apart without relying on this text.
  EXPECT_EQ(text(type), "LINESEQUENTIAL");
  EXPECT_NE(type->getNode()->getBeginCharPos(),
            type->getNode()->getEndCharPos());
}

// A SELECT without its period is taken with a warning on standard output.
TEST(FileControlTree, SelectWithoutPeriodWarns) {
  // The first SELECT lacks its period, and the next SELECT follows directly. The result is still
  // 0, and the message has to be looked for in Out, not in Err.
  Parsed p = parse(withProcedure(
      {"ENVIRONMENT DIVISION.", "INPUT-OUTPUT SECTION.", "FILE-CONTROL.",
       "    SELECT F1 ASSIGN TO DISK", "    SELECT F2 ASSIGN TO DISK."}));
  ASSERT_EQ(p.Result, 0) << p.Err;
  EXPECT_NE(p.Out.find("** Warning ** ("), std::string::npos) << p.Out;
  EXPECT_NE(p.Out.find("FileDescription must be ended with '.'"),
            std::string::npos)
      << p.Out;
  // A non-null second entry means that the list holds at least two, so entry 0 can be used below
  // without a check of its own.
  ASSERT_NE(fileControl(p, 1), nullptr);
  // The missing period stays visible in the tree as a null dot word; none is made up for the
  // entry.
  EXPECT_EQ(fileControl(p, 0)->getDotWord(), nullptr);
  EXPECT_NE(fileControl(p, 1)->getDotWord(), nullptr);
}

// An unreadable clause is reported and dropped; the entry keeps the rest.
TEST(FileControlTree, BadClauseIsDropped) {
  // A number where ACCESS MODE expects a word makes the clause unreadable. ASSIGN stands before it
  // in the same entry and must still be there afterwards.
  Parsed p = parse(withProcedure(
      {"ENVIRONMENT DIVISION.", "INPUT-OUTPUT SECTION.", "FILE-CONTROL.",
       "    SELECT F1 ASSIGN TO DISK ACCESS MODE IS 7",
       "      FILE STATUS IS FS."}));
  EXPECT_NE(p.Err.find("Incomplete or unknown File-Control paragraph "
                       "clause."),
            std::string::npos)
      << p.Err;
  ASSERT_NE(fileControl(p, 0), nullptr);
  EXPECT_NE(fileControl(p, 0)->getAssign(), nullptr);
}

// I-O-CONTROL: one item per clause in source order, each with one clause.
TEST(IOControlTree, OneItemPerClause) {
  // F2 is named in several clauses but has no SELECT, and the result is still expected to be 0.
  // The parse therefore does not demand that file names used here are declared.
  Parsed p = parse(withProcedure(
      {"ENVIRONMENT DIVISION.", "INPUT-OUTPUT SECTION.", "FILE-CONTROL.",
       "    SELECT F1 ASSIGN TO DISK.", "I-O-CONTROL.",
       "    RERUN ON R1 EVERY 100 RECORDS OF F1",
       "    SAME AREA FOR F1 F2 SAME RECORD AREA FOR F1 F2",
       "    MULTIPLE FILE TAPE CONTAINS F1 POSITION 1, F2",
       "    APPLY WRITE-ONLY ON F1."}));
  ASSERT_EQ(p.Result, 0) << p.Err;
  ParaIOControl *ioc = p.env()->getInputOutputSection()->getIOControl();
  ASSERT_NE(ioc, nullptr);
  ASSERT_EQ(ioc->getIOControlItemListSize(), 5);
  // Which member each item sets, in order: rerun, same, same, multiple,
  // apply.
  const int Expected[] = {0, 1, 1, 2, 3};
  for (int i = 0; i < 5; ++i) {
    IOControlItem *item = nth(ioc->getIOControlItemListBegin(), i);
    // The order of these pointers gives the numbers in Expected their meaning, so the two must be
    // changed together. A new kind of clause also needs a higher bound in the loop below.
    const Node *set[] = {item->getRerun(), item->getSame(),
                         item->getMultipleFile(), item->getApplyWriteOnly()};
    // All four members are compared for each item, so the test also fails when an item has a
    // second clause set beside the expected one.
    for (int m = 0; m < 4; ++m)
      EXPECT_EQ(set[m] != nullptr, m == Expected[i]) << i << " " << m;
  }
  ClauseMultipleFile *mf = nth(ioc->getIOControlItemListBegin(), 3)
                               ->getMultipleFile();
  ASSERT_EQ(mf->getMultipleFileListSize(), 2);
  EXPECT_EQ(text((*mf->getMultipleFileListBegin())->getPosition()), "1");
  // POSITION 1 is written for F1 only. The second file gets a null position, not one counted on
  // from the first.
  EXPECT_EQ(nth(mf->getMultipleFileListBegin(), 1)->getPosition(), nullptr);
}

} // namespace
