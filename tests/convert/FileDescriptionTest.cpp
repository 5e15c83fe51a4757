// FD and SD entries: kinds, clauses, and records ordered under their file.
#include "TreeBuilder.h"

#include <gtest/gtest.h>

using namespace convtest;
using namespace tarpan;

namespace {

// An FD entry named F1 with the clauses given.
struct Clauses {
  // A null clause is one the entry does not have. With these defaults a test sets only the clauses
  // it checks, and the rest reach the constructor as null.
  ClauseBlock *Block = nullptr;
  ClauseRecord *Record = nullptr;
  ClauseLabel *Label = nullptr;
  ClauseLinage *Linage = nullptr;
  ClauseRecordingMode *Mode = nullptr;
};
// The first word decides the kind of entry, while the name is always F1. Records are given as a
// flat list, and their level numbers alone express the nesting.
FileDescription *fd(const char *fdWord, std::vector<DataDescription *> records,
                    Clauses c = {}) {
  return new FileDescription(loc(), word(fdWord), word("F1"), nullptr,
                             list(records), nullptr, nullptr, c.Block, c.Record,
                             c.Label, nullptr, nullptr, c.Linage, c.Mode,
                             nullptr, nullptr, nullptr);
}

// Converts the entry on its own, without a data division around it, which is enough for checking
// its kind and clauses.
qmcob::FileDescription *convertFd(FileDescription *f) {
  ConvertAST cv;
  f->accept(cv);
  return Peer::FileDescription(cv);
}

// Records reach the data division ordered under their file, each marked as
// file storage.
TEST(ConvertFileDescription, RecordsAreFileStorageUnderTheirFile) {
  // One field is also called F1, the same as the file, so a mix-up between file and field names
  // would have a chance to show.
  FileDescription *f =
      fd("fd", {entry("01", "REC"), entry("05", "F1"), entry("05", "F2")});
  // The whole division is converted here, not just the entry, because the test follows the records
  // as far as the division's file section.
  auto *division = new DataDivision(
      loc(),
      new FileSection(loc(), nullptr, nullptr, nullptr,
                      list<FileDescription>({f})),
      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  ConvertAST cv;
  division->accept(cv);
  qmcob::DataDivision *d = Peer::DataDivision(cv);
  ASSERT_EQ(d->getFileSectionSize(), 1u);
  qmcob::FileDescription *out = *d->getFileSectionBegin();
  EXPECT_EQ(out->getType(), qmcob::FDT_FD);
  EXPECT_EQ(out->getFileName()->getWordData(), "F1");
  // Three flat entries give one record: level 01 is the root and the two level 05 entries become
  // its children.
  ASSERT_EQ(out->getRecordDescSize(), 1u);
  qmcob::DataDescription *rec = out->getRecordDesc()->front();
  EXPECT_EQ(rec->getFileDescription(), out);
  ASSERT_EQ(rec->getChildrenSize(), 2u);
  // Storage and owning file are checked on the children as well as the root, and the file is
  // compared by pointer, so it must be the same node that the section lists.
  for (auto it = rec->getChildrenBegin(); it != rec->getChildrenEnd(); ++it) {
    EXPECT_EQ((*it)->getStorageType(), qmcob::STORAGE_FILE);
    EXPECT_EQ((*it)->getFileDescription(), out);
  }

  // The lower-case "fd" above and the upper-case "SD" here are both recognised. Any sort of entry
  // may have no records, and the unknown word "XD" gives FDT_NONE instead of an error.
  qmcob::FileDescription *sd = convertFd(fd("SD", {}));
  EXPECT_EQ(sd->getType(), qmcob::FDT_SD);
  EXPECT_EQ(sd->getRecordDescSize(), 0u);
  EXPECT_EQ(convertFd(fd("XD", {}))->getType(), qmcob::FDT_NONE);
}

TEST(ConvertFileDescription, ClauseKinds) {
  struct LabelCase {
    const char *Word;
    std::vector<IdentifierExpression *> Names;
    qmcob::ClauseLabelType Kind;
  };
  // The third row has no word at all: the kind then follows from the data names. An unknown word
  // gives CLB_NONE.
  const LabelCase Labels[] = {
      {"STANDARD", {}, qmcob::CLB_STANDARD},
      {"OMITTED", {}, qmcob::CLB_OMITTED},
      {nullptr, {data("L1"), data("L2")}, qmcob::CLB_DATA_NAMES},
      {"OTHER", {}, qmcob::CLB_NONE},
  };
  for (const LabelCase &l : Labels) {
    Clauses c;
    c.Label = (new ClauseLabel(loc(), nullptr, nullptr, nullptr,
                               l.Word ? word(l.Word) : nullptr, list(l.Names)));
    qmcob::ClauseLabel *out = convertFd(fd("FD", {}, c))->getLabel();
    EXPECT_EQ(out->getType(), l.Kind);
    EXPECT_EQ(out->getDataNameListSize(), l.Names.size());
  }

  struct ModeCase {
    const char *Word;
    qmcob::RecordingModeType Mode;
  };
  const ModeCase Modes[] = {{"F", qmcob::RMT_F},
                            {"V", qmcob::RMT_V},
                            {"S", qmcob::RMT_S},
                            {"U", qmcob::RMT_U},
                            {"X", qmcob::RMT_NONE}};
  for (const ModeCase &m : Modes) {
    // A new set of clauses is made in each round, so nothing is carried over from the previous
    // one.
    Clauses c;
    c.Mode =
        new ClauseRecordingMode(loc(), nullptr, nullptr, nullptr, word(m.Word));
    EXPECT_EQ(
        convertFd(fd("FD", {}, c))->getRecordingMode()->getRecordingType(),
        m.Mode)
        << m.Word;
  }

  // The size is 10 both times. Without the RECORDS word the block is counted in characters.
  for (bool records : {false, true}) {
    Clauses c;
    c.Block =
        (new ClauseBlock(loc(), nullptr, num("10"), nullptr, nullptr, nullptr,
                         records ? word("RECORDS") : nullptr, nullptr));
    EXPECT_EQ(convertFd(fd("FD", {}, c))->getBlock()->getType(),
              records ? qmcob::CBK_RECORDS : qmcob::CBK_CHARACTERS);
  }

  // Both clauses go into one entry, so this also shows that they are converted side by side
  // without disturbing each other.
  Clauses c;
  c.Record =
      (new ClauseRecord(loc(), nullptr, word("VARYING"), num("10"), num("100"),
                        nullptr, nullptr, data("REC-LEN"), nullptr, nullptr,
                        nullptr, nullptr, nullptr, nullptr, nullptr));
  // The footing is a separate node nested in the clause, but its value 55 must end up directly on
  // the converted linage, next to the 60 lines.
  c.Linage = (new ClauseLinage(
      loc(), nullptr, nullptr, num("60"), nullptr,
      new LinageFooting(loc(), num("55"), nullptr, nullptr, nullptr), nullptr,
      nullptr));
  qmcob::FileDescription *out = convertFd(fd("FD", {}, c));
  EXPECT_TRUE(out->getRecord()->getIsVarying());
  EXPECT_NE(out->getRecord()->getDependingOn(), nullptr);
  EXPECT_EQ(convtest::show(out->getLinage()->getNumOfLines()), "60");
  EXPECT_EQ(convtest::show(out->getLinage()->getWithFootingAt()), "55");
  // The top and bottom margins were not written and must stay null, not become zero.
  EXPECT_EQ(out->getLinage()->getLineAtTop(), nullptr);
  EXPECT_EQ(out->getLinage()->getLineAtBottom(), nullptr);
}

} // namespace
