// The environment division: configuration section and input-output section.
#include "TreeBuilder.h"

#include <gtest/gtest.h>

using namespace convtest;
using namespace tarpan;

namespace {

// Either paragraph may be null, which stands for a section that lacks it. The returned node is
// used after cv has gone out of scope, so callers rely on the converted tree outliving the
// converter that built it.
qmcob::ConfigurationSection *convertConfig(ParaSpecialNames *special,
                                           ParaObjectComputer *object) {
  // The constructor takes the object computer before the special names, the reverse of this
  // helper's parameter order. A null passed in the wrong slot would still compile.
  auto *config = new ConfigurationSection(loc(), nullptr, nullptr, nullptr,
                                          nullptr, object, special);
  ConvertAST cv;
  config->accept(cv);
  return Peer::ConfigurationSection(cv);
}

// Takes just the two clause lists that the test varies. The other clauses of the paragraph are
// passed as null, which is why the decimal point is expected to be null at the end of the test.
ParaSpecialNames *specialNames(std::vector<ClauseEnvName *> envs,
                               std::vector<ClauseAlphabet *> alphabets) {
  return new ParaSpecialNames(loc(), nullptr, nullptr, nullptr, list(envs),
                              list(alphabets), nullptr, nullptr, nullptr,
                              nullptr, nullptr, nullptr);
}

// Each word here must be turned into an enum value: the unit of a memory size, the standard named
// by an alphabet, and the kind of an environment name.
TEST(ConvertConfiguration, WordKindsOfMemorySizeAlphabetAndEnvName) {
  struct MemCase {
    const char *Unit;
    qmcob::MemorySizeType Kind;
  };
  // A missing unit and a word that is not a known unit both give MST_NONE, so the converted node
  // does not tell them apart. The lower-case "modules" shows that the unit is recognised in either
  // case.
  const MemCase Mems[] = {{nullptr, qmcob::MST_NONE},
                          {"modules", qmcob::MST_MODULES},
                          {"WORDS", qmcob::MST_WORDS},
                          {"BYTES", qmcob::MST_NONE}};
  for (const MemCase &m : Mems) {
    // The size stays at 512 in every round while the unit changes, so the size check below also
    // proves that an unknown or missing unit does not lose the number.
    auto *object = new ParaObjectComputer(
        loc(), nullptr, nullptr, word("IBM-370"),
        new ClauseMemorySize(loc(), num("512"), m.Unit ? word(m.Unit) : nullptr,
                             nullptr, nullptr),
        nullptr, nullptr, nullptr);
    qmcob::ParaObjectComputer *o =
        convertConfig(nullptr, object)->getObjectComputer();
    // This has to be an ASSERT, because the next lines dereference the paragraph and a null would
    // crash the test program instead of failing one test.
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->getMemSize()->getType(), m.Kind);
    EXPECT_EQ(convtest::show(o->getMemSize()->getSize()), "512");
  }

  // A literal range, 'A' through 'Z', with no ALSO list. It becomes the first phrase of alphabet
  // A3.
  auto *thru =
      new PhrsAlphabetThru(loc(), str("'A'"), nullptr, str("'Z'"), nullptr);
  // The other shape of phrase: 'A' with one ALSO literal 'B' and no THRU literal. Together the two
  // phrases cover each optional part both present and absent.
  auto *also = new PhrsAlphabetThru(
      loc(), str("'A'"),
      list<PhrsAlphabetAlso>(
          {new PhrsAlphabetAlso(loc(), nullptr, str("'B'"))}),
      nullptr, nullptr);
  // Just the ON half of the phrase is filled in. The OFF half is null and must stay null after
  // conversion instead of copying the ON condition.
  auto *envOn = new ClauseEnvName(
      loc(), word("UPSI-0"), word("SW0"),
      new PhrsOnOff(loc(), word("ON"), word("SW0-ON"), nullptr, nullptr),
      nullptr, nullptr);
  auto *envPlain = new ClauseEnvName(loc(), word("CONSOLE"), word("CRT"),
                                     nullptr, nullptr, nullptr);
  // The order inside the braces matters: the checks below find the environment names and alphabets
  // by position, not by name.
  qmcob::ParaSpecialNames *special =
      convertConfig(
          specialNames(
              {envOn, envPlain},
              {new ClauseAlphabet(loc(), word("A1"), word("STANDARD-1"),
                                  nullptr, nullptr, nullptr),
               new ClauseAlphabet(loc(), word("A2"), word("ASCII-7"), nullptr,
                                  nullptr, nullptr),
               new ClauseAlphabet(loc(), word("A3"), nullptr, nullptr,
                                  list<PhrsAlphabetThru>({thru, also}),
                                  nullptr)}),
          nullptr)
          ->getSpecialNames();
  ASSERT_NE(special, nullptr);
  // Kinds are gathered in list order and compared as one vector, so a wrong order fails as well as
  // a wrong kind. STANDARD-1 gives 1, ASCII-7 gives 0, and A3, which has no standard name but a
  // list of literals, gives 5.
  std::vector<unsigned> alphabetKinds;
  for (auto it = special->getAlphabetListBegin();
       it != special->getAlphabetListEnd(); ++it)
    alphabetKinds.push_back((*it)->getType());
  EXPECT_EQ(alphabetKinds, (std::vector<unsigned>{1, 0, 5}));
  // A3 was passed last, so the element before the end is the alphabet built from literals. Adding
  // another alphabet after it would break this lookup.
  qmcob::ClauseAlphabet *literals = *std::prev(special->getAlphabetListEnd());
  ASSERT_EQ(literals->getAlphaListSize(), 2u);
  // The first phrase came from the range: it has a THRU literal and an empty ALSO list.
  qmcob::PhrsAlphabet *first = *literals->getAlphaListBegin();
  EXPECT_NE(first->getThruLiteral(), nullptr);
  EXPECT_EQ(first->getAlsoListSize(), 0u);
  // The second phrase came from the ALSO form, so the expectations are the reverse of those for
  // the first: no THRU literal and one ALSO entry.
  qmcob::PhrsAlphabet *second = *std::next(literals->getAlphaListBegin());
  EXPECT_EQ(second->getThruLiteral(), nullptr);
  EXPECT_EQ(second->getAlsoListSize(), 1u);

  ASSERT_EQ(special->getEnvNameListSize(), 2u);
  qmcob::ClauseEnvName *on = *special->getEnvNameListBegin();
  // The UPSI-0 entry, which carries an ON phrase, is classed as a status switch, while the CONSOLE
  // entry without one is classed as a mnemonic name.
  EXPECT_EQ(on->getEnvNameType(), qmcob::ENT_STATUS);
  EXPECT_EQ(on->getOffCondition(), nullptr);
  EXPECT_EQ(on->getOnCondition()->getWordData(), "SW0-ON");
  EXPECT_EQ((*std::next(special->getEnvNameListBegin()))->getEnvNameType(),
            qmcob::ENT_MNEMONIC);
  EXPECT_EQ(special->getDecimalPoint(), nullptr);
}

// Null for the organization, access or key means that the clause was not written. The DISK
// assignment is always supplied, so even the plainest entry has a non-null assign clause after
// conversion.
FileControlItem *select(const char *file, ClauseOrganization *org,
                        ClauseAccess *access, ClauseRecordKey *key,
                        std::vector<ClauseAlternate *> alternates) {
  return new FileControlItem(
      loc(), new ClauseSelect(loc(), word(file), nullptr, nullptr), nullptr,
      new ClauseAssign(loc(), list<Word>({word("DISK")}), nullptr, nullptr),
      nullptr, org, nullptr, nullptr, access, nullptr, key, nullptr,
      list(alternates), nullptr, nullptr, nullptr, nullptr, nullptr);
}

// The two lists treat empty input differently. No file items still gives a file control paragraph
// with an empty list, while no I-O items gives no paragraph at all. Both must come out as a list
// of size 0.
qmcob::InputOutputSection *convertIO(std::vector<FileControlItem *> items,
                                     std::vector<IOControlItem *> io = {}) {
  auto *fc = new ParaFileControl(loc(), nullptr, nullptr, list(items));
  auto *ioc = io.empty() ? nullptr
                         : new ParaIOControl(loc(), nullptr, nullptr, list(io),
                                             nullptr);
  auto *section =
      new InputOutputSection(loc(), nullptr, nullptr, nullptr, fc, ioc);
  ConvertAST cv;
  section->accept(cv);
  return Peer::InputOutputSection(cv);
}

TEST(ConvertInputOutput, FileControlEntries) {
  // An entry with every optional clause that the helper accepts. Only the first of its two
  // alternate keys has the DUPLICATES word, so the flag must be read per key.
  auto *indexed = select(
      "IDX-FILE",
      new ClauseOrganization(loc(), CLS_ORG_INDEXED, nullptr, nullptr, nullptr),
      new ClauseAccess(loc(), CLS_ACC_DYNAMIC, nullptr, nullptr, nullptr,
                       nullptr),
      new ClauseRecordKey(loc(), data("IDX-KEY"), nullptr, nullptr, nullptr,
                          nullptr),
      {new ClauseAlternate(loc(), data("ALT-1"), nullptr, nullptr, nullptr,
                           nullptr, nullptr, word("DUPLICATES"), nullptr),
       new ClauseAlternate(loc(), data("ALT-2"), nullptr, nullptr, nullptr,
                           nullptr, nullptr, nullptr, nullptr)});
  // The same kind of entry with the optional clauses left out, to show what the converted node
  // holds when nothing was written.
  auto *plain = select("PRINT-FILE", nullptr, nullptr, nullptr, {});
  qmcob::InputOutputSection *io = convertIO({indexed, plain});
  ASSERT_EQ(io->getFileControlListSize(), 2u);
  qmcob::ParaFileControl *f = *io->getFileControlListBegin();
  EXPECT_EQ(f->getFileName()->getFileName()->getWordData(), "IDX-FILE");
  EXPECT_EQ(f->getOrganization()->getType(), qmcob::FOT_INDEXED);
  EXPECT_EQ(f->getAccess()->getType(), qmcob::FAM_DYNAMIC);
  EXPECT_EQ(convtest::show(f->getRecordKey()->getDataName()), "IDX-KEY");
  // The size is asserted before the second key is reached through std::next, which would otherwise
  // step past the end of a short list.
  ASSERT_EQ(f->getAlternateListSize(), 2u);
  EXPECT_TRUE((*f->getAlternateListBegin())->isDuplicates());
  EXPECT_FALSE((*std::next(f->getAlternateListBegin()))->isDuplicates());
  qmcob::ParaFileControl *p = *std::next(io->getFileControlListBegin());
  EXPECT_NE(p->getAssign(), nullptr);
  // Omitted clauses stay null and are not replaced by a default organization or access mode, so
  // code that walks the converted tree must test for null first.
  EXPECT_EQ(p->getOrganization(), nullptr);
  EXPECT_EQ(p->getAccess(), nullptr);
  EXPECT_EQ(p->getAlternateListSize(), 0u);
  EXPECT_EQ(io->getIOControlListSize(), 0u);
}

TEST(ConvertInputOutput, AccessModesAndRerunTiming) {
  struct AccessCase {
    ClauseAccessType Front;
    qmcob::FileAccessModeType Ast;
  };
  // The last row is the one to remember: an access clause that is present but has no mode converts
  // to random. That differs from an entry with no access clause, where getAccess() returns null.
  const AccessCase Cases[] = {{CLS_ACC_SEQUENTIAL, qmcob::FAM_SEQUENTIAL},
                              {CLS_ACC_DYNAMIC, qmcob::FAM_DYNAMIC},
                              {CLS_ACC_RANDOM, qmcob::FAM_RANDOM},
                              {CLS_ACC_NONE, qmcob::FAM_RANDOM}};
  for (const AccessCase &c : Cases) {
    qmcob::InputOutputSection *io = convertIO({select(
        "F", nullptr,
        new ClauseAccess(loc(), c.Front, nullptr, nullptr, nullptr, nullptr),
        nullptr, {})});
    EXPECT_EQ((*io->getFileControlListBegin())->getAccess()->getType(), c.Ast);
  }

  // Timing is not stored as an enum in the source node but follows from which arguments are set.
  // Here a record count of 1000 is given and the END word is not.
  auto *byRecords = new ClauseRerun(
      loc(), word("CHK"), word("MASTER"), num("1000"), nullptr, nullptr,
      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  // The opposite choice: the END word is set and the record count is null, which must give the
  // end-of-reel timing and leave the count null.
  auto *byReel = new ClauseRerun(loc(), word("CHK"), word("MASTER"), nullptr,
                                 nullptr, nullptr, nullptr, nullptr, nullptr,
                                 word("END"), nullptr, nullptr);
  // The empty first list stands for no file entries, so this section exercises the I-O control
  // paragraph on its own.
  qmcob::InputOutputSection *io = convertIO(
      {}, {new IOControlItem(loc(), byRecords, nullptr, nullptr, nullptr),
           new IOControlItem(loc(), byReel, nullptr, nullptr, nullptr)});
  EXPECT_EQ(io->getFileControlListSize(), 0u);
  ASSERT_EQ(io->getIOControlListSize(), 2u);
  qmcob::ClauseRerun *r1 = (*io->getIOControlListBegin())->getRerun();
  qmcob::ClauseRerun *r2 =
      (*std::next(io->getIOControlListBegin()))->getRerun();
  EXPECT_EQ(r1->getTiming(), qmcob::IRR_RECORDS);
  EXPECT_EQ(r2->getTiming(), qmcob::IRR_END_OF_REEL);
  EXPECT_EQ(r2->getRecordCount(), nullptr);
  // CHK is given as the first word of the clause, yet it is not expected to show up as the
  // assignment.
  EXPECT_EQ(r1->getAssignment(), nullptr);
}

TEST(ConvertInputOutputDeath, OrganizationOutsideTheFourIsFatal) {
  // CLS_ORG_NODE is a value of the source enum with no counterpart in the converted tree. The node
  // is built outside the death check, so only the conversion itself can satisfy it.
  auto *bad =
      new ClauseOrganization(loc(), CLS_ORG_NODE, nullptr, nullptr, nullptr);
  ConvertAST cv;
  // The statement runs in a child process, so its abort does not end the test run. The second
  // argument is a pattern that must match somewhere in what the child writes to stderr.
  EXPECT_DEATH(bad->accept(cv), "0");
}

} // namespace
