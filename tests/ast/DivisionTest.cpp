// Environment, file, report and data divisions: relative-key limits, record
// sizes, name look-ups.
#include "ASTTestUtil.h"

#include <gtest/gtest.h>
#include <limits>

using namespace qmcob;
using namespace asttest;

namespace {
// The expected limit where no digit count applies: no key clause, a floating-point key, or a key
// of 19 digits.
const std::uint64_t AllOnes = std::numeric_limits<std::uint64_t>::max();

ParaFileControl *select(const char *name, ClauseOrganization *org,
                        ClauseRelativeKey *key) {
  // The constructor takes its clauses by position: `org` is the fifth argument and `key` the
  // eleventh, with null for each absent clause.
  return new ParaFileControl(
      loc(), new FileIdentifierExpression(loc(), word(name)), nullptr, nullptr,
      org, nullptr, nullptr, nullptr, nullptr, nullptr, key, nullptr, nullptr,
      nullptr, nullptr, nullptr);
}

// Needs an existing item; the unresolved key in the test below is therefore built by hand.
ClauseRelativeKey *relKey(DataDescription *d) {
  return new ClauseRelativeKey(loc(), ref(d));
}

// A level-01 record of `bytes` characters.
DataDescription *record(const char *name, int bytes) {
  // An X picture takes one byte per character, so the picture length is the record size.
  return item(1, name, "X(" + std::to_string(bytes) + ")");
}
} // namespace

TEST(ASTFileControl, MaxRelativeKeyAndOrganization) {
  struct Case {
    const char *Picture;
    UsageType Usage;
    // With n integer digits the limit is n nines. Decimal places do not count, so 9(8)V99 gives
    // 99999999, and neither do scaling positions, so 999PPP gives 999. The picture also bounds a
    // COMP key: 9(4) gives 9999, not the range of its two bytes.
    std::uint64_t Max;
  } cases[] = {
      {"9(6)", USAGE_NONE, 999999},
      {"9(18)", USAGE_NONE, 999999999999999999ull},
      {"9(19)", USAGE_NONE, AllOnes},
      {"9(8)V99", USAGE_NONE, 99999999},
      {"999PPP", USAGE_NONE, 999},
      {"9(4)", USAGE_COMP, 9999},
      {"", USAGE_COMP1, AllOnes},
      {"", USAGE_COMP2, AllOnes},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Picture);
    ParaFileControl *fc =
        select("F", nullptr, relKey(item(1, "K", c.Picture, c.Usage)));
    EXPECT_EQ(fc->getMaxRelativeKey(), c.Max);
  }
  EXPECT_EQ(select("F", nullptr, nullptr)->getMaxRelativeKey(), AllOnes);
  auto *unresolved = new ClauseRelativeKey(
      loc(), new DataIdentifierExpression(loc(), nullptr, nullptr, nullptr));
  // The key must be resolved before its limit is asked for. The pattern is the text of an assert,
  // so the check needs a build with asserts enabled.
  EXPECT_DEATH(select("F", nullptr, unresolved)->getMaxRelativeKey(),
               "desc && \"data description isnot exist\"");

  // A file without an ORGANIZATION clause counts as sequential.
  EXPECT_EQ(select("F", nullptr, nullptr)->getOrganizationType(),
            FOT_SEQUENTIAL);
  EXPECT_EQ(select("F", new ClauseOrganization(loc(), FOT_LINE_SEQUENTIAL),
                   nullptr)
                ->getOrganizationType(),
            FOT_LINE_SEQUENTIAL);

  ParaFileControl *first = select("IN-FILE", nullptr, nullptr);
  InputOutputSection io(loc(),
                        new ParaFileControlList{
                            first, select("IN-FILE", nullptr, nullptr)},
                        nullptr);
  // Two entries share the name and the first in source order wins, whether the search is by string
  // or by word. Case matters, and a section without entries gives null.
  EXPECT_EQ(io.findFileControlByName("IN-FILE"), first);
  EXPECT_EQ(io.findFileControlByName(*word("IN-FILE")), first);
  EXPECT_EQ(io.findFileControlByName("in-file"), nullptr);
  InputOutputSection none(loc(), nullptr, nullptr);
  EXPECT_EQ(none.findFileControlByName("IN-FILE"), nullptr);

  ClauseRwMode mode(loc(), word("MODE"), false, nullptr);
  // For this clause even the size getter aborts when the list is absent, so there is no way to
  // test for the list through it.
  EXPECT_DEATH(mode.getParameterListSize(), "NULL Reference");
}

TEST(ASTSpecialNames, LookUps) {
  auto *sysout = new ClauseEnvName(loc(), ENT_MNEMONIC, word("SYSOUT"),
                                   word("PRINTER-OUT"), nullptr, nullptr);
  // Uses one word for both condition names, so a search by condition name meets the same clause
  // twice.
  auto *upsi = new ClauseEnvName(loc(), ENT_STATUS, word("UPSI-0"), nullptr,
                                 word("SW-ON"), word("SW-ON"));
  // Repeats the mnemonic of the first clause to show that the earlier one is returned.
  auto *dup = new ClauseEnvName(loc(), ENT_MNEMONIC, word("SYSERR"),
                                word("PRINTER-OUT"), nullptr, nullptr);
  auto *sym1 = new ClauseSymbolic(
      loc(),
      new PhrsSymbolicList{new PhrsSymbolic(
          loc(), new WordList{word("BELL"), word("TAB")},
          new NumLitList{num("8"), num("10")})},
      nullptr);
  auto *sym2 = new ClauseSymbolic(
      loc(),
      new PhrsSymbolicList{new PhrsSymbolic(loc(), new WordList{word("CR")},
                                            new NumLitList{num("14")})},
      nullptr);
  auto *alpha = new ClauseAlphabet(loc(), ALT_EBCDIC, word("EBC"), nullptr);
  ParaSpecialNames sn(loc(), new ClauseEnvNameList{sysout, upsi, dup},
                      new ClauseAlphabetList{alpha},
                      new ClauseSymbolicList{sym1, sym2}, nullptr, nullptr,
                      nullptr, nullptr);
  EXPECT_EQ(sn.findClauseEnvNameByWord(word("PRINTER-OUT")), sysout);
  // A clause that has a mnemonic is found only by it, not by its environment name. UPSI-0 has
  // none, so there the environment name is the key.
  EXPECT_EQ(sn.findClauseEnvNameByWord(word("SYSOUT")), nullptr);
  EXPECT_EQ(sn.findClauseEnvNameByWord(word("UPSI-0")), upsi);
  ClauseEnvNameList *conds = sn.findClauseEnvNameByCondName(word("SW-ON"));
  // The result has one entry per matching name, not per clause: both names of `upsi` match, so it
  // is listed twice. When nothing matches, the list is empty and not null.
  EXPECT_EQ(*conds, (ClauseEnvNameList{upsi, upsi}));
  EXPECT_TRUE(sn.findClauseEnvNameByCondName(word("NONE"))->empty());
  // TAB is the second word of its phrase, so the search must go through all words; it returns the
  // clause, not the phrase or the number.
  EXPECT_EQ(sn.findClauseSymbolicByWord(word("TAB")), sym1);
  EXPECT_EQ(sn.findClauseSymbolicByWord(word("CR")), sym2);
  EXPECT_EQ(sn.findClauseSymbolicByWord(word("LF")), nullptr);
  EXPECT_EQ(sn.findClauseAlphabetByWord(word("EBC")), alpha);
  EXPECT_EQ(sn.findClauseClassByWord(word("HEX")), nullptr);
  EXPECT_EQ(sn.getClassListSize(), 0u);
  // The cast keeps the comparison within char: where char is signed, the byte 0xFF is -1 and would
  // not equal the integer 255.
  EXPECT_EQ(alpha->getHighValue(), static_cast<char>(0xFF));
  EXPECT_EQ(alpha->getLowValue(), 0);

  ConfigurationSection config(loc(), nullptr, nullptr, &sn);
  EXPECT_EQ(config.getSourceComputer(), nullptr);
  EXPECT_EQ(config.getSpecialNames(), &sn);
}

TEST(ASTFileDescription, RecordSizes) {
  struct Case {
    const char *Min, *Max; // RECORD CONTAINS literals, null when absent
    bool HasClause;
    std::vector<int> Records;
    // A limit missing from the clause comes from the records. A minimum of 80 with one record of
    // 100 gives 100 and 80; a maximum of 200 with a record of 150 gives 200 and 150. With neither
    // clause nor records both sizes are 0.
    int Largest, Smallest;
  } cases[] = {
      {"80", nullptr, true, {100}, 100, 80},
      {"20", "120", true, {50, 60}, 120, 20},
      {nullptr, nullptr, false, {30, 10, 20}, 30, 10},
      {nullptr, nullptr, false, {}, 0, 0},
      {nullptr, "200", true, {150}, 200, 150},
  };
  for (const Case &c : cases) {
    auto *fd = new FileDescription(loc());
    if (c.HasClause)
      fd->setRecord(new ClauseRecord(loc(), c.Min ? num(c.Min) : nullptr,
                                     c.Max ? num(c.Max) : nullptr, false,
                                     nullptr));
    // The record list can be filled right after construction, so a new file description already
    // has one, even though it is empty.
    for (int bytes : c.Records)
      fd->getRecordDesc()->push_back(record("R", bytes));
    EXPECT_EQ(fd->getMaxRecordSize(), c.Largest);
    EXPECT_EQ(fd->getMinRecordSize(), c.Smallest);
  }
  FileDescription fresh(loc());
  EXPECT_EQ(fresh.getRecordDescSize(), 0u);
  // The two ends are equal on a new description, so this list can be walked without reading its
  // size first.
  EXPECT_EQ(fresh.getDataRecordDescBegin(), fresh.getDataRecordDescEnd());
  EXPECT_EQ(fresh.getType(), FDT_NONE);
}

TEST(ASTDataDivision, FindItemByName) {
  DataDescription *ws = item(1, "CUST-ID", "9(5)");
  DataDescription *rec1 = item(1, "REC-1");
  DataDescription *f1 = under(rec1, item(5, "CUST-ID", "9(5)"));
  DataDescription *rec2 = item(1, "REC-2");
  DataDescription *f2 = under(rec2, item(5, "CUST-ID", "9(5)"));
  auto *fd = new FileDescription(loc());
  fd->setRecordDesc(DataDescList{rec1, rec2});
  auto *entry = new ReportDataDescription(loc());
  entry->setLevelNum(1);
  entry->setDataName(word("CUST-ID"));
  auto *rd = new ReportDescription(loc());
  rd->addRecord(entry);

  DataDivision div(loc());
  // A search without a match returns null, not an empty list, so callers must test the pointer
  // before they use it.
  EXPECT_EQ(div.findItemByName("CUST-ID"), nullptr);
  div.setFileSection(new FileDescList{fd});
  div.setWorkSection(new DataDescList{ws});
  div.addReportDesc(rd);
  DataDescList *found = div.findItemByName("CUST-ID");
  ASSERT_NE(found, nullptr);
  // Results come in a fixed order, working storage, then file records, then reports, although the
  // file section was set first here. Equal names are all kept, which leaves qualification to the
  // caller.
  EXPECT_EQ(*found, (DataDescList{ws, f1, f2, entry}));
  EXPECT_EQ(div.findItemByName("NOWHERE"), nullptr);

  DataDescList direct;
  // Here the caller owns the list: matches from both records are added to it, and the return value
  // says whether there were any.
  EXPECT_TRUE(fd->findRecordByName(&direct, "CUST-ID"));
  EXPECT_EQ(direct, (DataDescList{f1, f2}));
  EXPECT_DEATH(div.getLocalSectionBegin(), "NULL Reference");
  EXPECT_EQ(div.getBigValueDataSize(), 0u);
}

TEST(ASTReportDescription, NewReportAndGroupLists) {
  ReportDescription rd(loc());
  // The size getters must work on a new report whose group lists do not exist yet, and give 0.
  size_t sizes[] = {rd.getRHDescListSize(), rd.getPHDescListSize(),
                    rd.getCHDescListSize(), rd.getDEDescListSize(),
                    rd.getCFDescListSize(), rd.getPFDescListSize(),
                    rd.getRFDescListSize(), rd.getRecordListSize()};
  for (size_t s : sizes)
    EXPECT_EQ(s, 0u);
  EXPECT_FALSE(rd.getGlobal());
  EXPECT_EQ(rd.getDeclIndexCnt(), 0);
  EXPECT_EQ(rd.getControlClause(), nullptr);
  DataDescList found;
  EXPECT_FALSE(rd.findRecordByName(&found, "X"));
  EXPECT_TRUE(found.empty());

  auto *d1 = new ReportDataDescription(loc()), *d2 = new ReportDataDescription(loc());
  rd.addDEDesc(d1);
  rd.addDEDesc(d2);
  // Adding an entry creates only the list of its own group and keeps the order; the other group
  // lists stay null, as the next check shows.
  EXPECT_EQ(*rd.getDEDescList(), (ReportDataDescList{d1, d2}));
  EXPECT_EQ(rd.getRHDescList(), nullptr);
  ClauseControl control(loc());
  EXPECT_DEATH(control.getControlIdListBegin(), "Assertion `0' failed");
}
