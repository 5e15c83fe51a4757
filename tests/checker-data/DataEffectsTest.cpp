// What the data and file description checks leave in the AST for the later
// stages, read through the AST's own size and offset functions on parsed,
// converted and checked sources.
#include "CheckSource.h"

#include "gtest/gtest.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A parsed, converted and checked source with the diagnostics it gave.
struct Checked {
  qmcob::Program *Program = nullptr;
  std::vector<std::string> Diagnostics;

  qmcob::SourceUnit *unit() const { return *Program->getSourceUnitListBegin(); }
  qmcob::DataDivision *data() const { return unit()->getDataDivision(); }

  // The one item named `name`; null when there is none or several.
  qmcob::DataDescription *item(const std::string &name) const {
    qmcob::DataDescList *found = data()->findItemByName(name);
    qmcob::DataDescription *d =
        found && found->size() == 1 ? found->front() : nullptr;
    delete found;
    return d;
  }

  qmcob::FileDescription *file(const std::string &name) const {
    for (qmcob::FileDescription *fd : *data()->getFileSection())
      if (fd->getFileName()->getWordData() == name)
        return fd;
    return nullptr;
  }
};

Checked check(const std::string &fileName, bool reportWriter = false) {
  qmtest::Dialect d;
  d.ReportWriter = reportWriter;
  qmcob::ErrorHandler errors;
  Checked out;
  out.Program = qmtest::parseAndCheckFile(std::string(EFFECTS_DIR) + "/" +
                                              fileName,
                                          d, errors);
  out.Diagnostics = qmtest::diagnosticLines(errors);
  return out;
}

// The names of the children of `group`, in order.
std::vector<std::string> childNames(qmcob::DataDescription *group) {
  std::vector<std::string> names;
  for (auto it = group->getChildrenBegin(); it != group->getChildrenEnd(); ++it)
    names.push_back((*it)->getDataName()->getWordData());
  return names;
}

// The PICTURE text of an item, empty without one.
std::string pictureOf(const qmcob::DataDescription *d) {
  return d && d->getPicture() ? d->getPicture()->getCharStringWord()->getWordData()
                              : std::string();
}

class DataEffects : public testing::Test {
protected:
  static void SetUpTestSuite() { Data = new Checked(check("data.cbl")); }
  static Checked *Data;
};
Checked *DataEffects::Data = nullptr;

TEST_F(DataEffects, SourceChecksClean) {
  ASSERT_NE(Data->Program, nullptr);
  EXPECT_EQ(Data->Diagnostics, std::vector<std::string>{});
}

// USAGE COMP travels from the group to every entry below it that has none,
// level by level, and leaves the groups without USAGE.
TEST_F(DataEffects, UsageIsHandedDownFromGroups) {
  ASSERT_NE(Data->Program, nullptr);
  qmcob::DataDescription *grp = Data->item("GRP");
  ASSERT_NE(grp, nullptr);
  EXPECT_EQ(grp->getUsage(), nullptr);
  EXPECT_EQ(Data->item("G-SUB")->getUsage(), nullptr);
  EXPECT_EQ(Data->item("G-A")->getUsageType(), qmcob::USAGE_COMP);
  EXPECT_EQ(Data->item("G-B")->getUsageType(), qmcob::USAGE_COMP);
  EXPECT_EQ(Data->item("G-A")->getAllocSize(), 2u);
  EXPECT_EQ(Data->item("G-B")->getAllocSize(), 4u);
  EXPECT_EQ(grp->getAllocSize(), 6u);
  EXPECT_EQ(Data->item("G-B")->getOffset(), 2u);
}

// INDEXED BY makes a level-01 USAGE INDEX item in WORKING-STORAGE, made by
// the compiler, bound to the name; after the check it has no parent.
TEST_F(DataEffects, IndexedByMakesAnIndexItem) {
  ASSERT_NE(Data->Program, nullptr);
  qmcob::DataDescription *ix = Data->item("TBL-IX");
  ASSERT_NE(ix, nullptr);
  EXPECT_EQ(ix->getLevelNum(), 1u);
  EXPECT_EQ(ix->getUsageType(), qmcob::USAGE_INDEX);
  EXPECT_TRUE(ix->getIsCompilerMade());
  EXPECT_EQ(ix->getParent(), nullptr);
  EXPECT_EQ(ix->getAllocSize(), 4u);
  qmcob::DataDescList *work = Data->data()->getWorkSection();
  EXPECT_NE(std::find(work->begin(), work->end(), ix), work->end());
  qmcob::ClauseOccurs *occurs = Data->item("TBL-ENTRY")->getOccurs();
  auto *name = static_cast<qmcob::DataIdentifierExpression *>(
      *occurs->getIndexListBegin());
  EXPECT_EQ(name->getDataDescription(), ix);
}

// A synchronized binary item after a one-byte item gets the slack bytes
// that bring it to its boundary; an item already aligned gets none.
TEST_F(DataEffects, SlackBytesAlignSynchronizedItems) {
  ASSERT_NE(Data->Program, nullptr);
  qmcob::DataDescription *rec = Data->item("SYNC-REC");
  EXPECT_EQ(childNames(rec),
            (std::vector<std::string>{"S-A", "SLACK-BYTES", "S-B"}));
  EXPECT_EQ(pictureOf(*std::next(rec->getChildrenBegin())), "X(3)");
  EXPECT_EQ(Data->item("S-B")->getOffset(), 4u);
  EXPECT_EQ(rec->getAllocSize(), 8u);

  EXPECT_EQ(childNames(Data->item("EVEN-REC")),
            (std::vector<std::string>{"E-A", "E-B"}));

  // The first item of a level-05 group moves the whole group.
  qmcob::DataDescription *nest = Data->item("NEST-REC");
  EXPECT_EQ(childNames(nest),
            (std::vector<std::string>{"N-A", "SLACK-BYTES", "N-GRP"}));
  EXPECT_EQ(Data->item("N-B")->getOffset(), 2u);
}

// A table occurrence holding a synchronized item is padded at its end to
// the item's boundary: 2 + slack 2 + 4 + 1, then 3 bytes, 12 bytes each.
TEST_F(DataEffects, SlackBytesPadTableOccurrences) {
  ASSERT_NE(Data->Program, nullptr);
  qmcob::DataDescription *occ = Data->item("PAD-OCC");
  ASSERT_NE(occ, nullptr);
  EXPECT_EQ(childNames(occ),
            (std::vector<std::string>{"P-A", "SLACK-BYTES", "P-B", "P-C",
                                      "SLACK-BYTES"}));
  EXPECT_EQ(pictureOf(*std::next(occ->getChildrenBegin())), "X(2)");
  EXPECT_EQ(pictureOf(occ->getChildrenList()->back()), "X(3)");
  EXPECT_EQ(occ->getAllocSize(), 12u);
  EXPECT_EQ(Data->item("PAD-REC")->getAllocSize(), 36u);
}

// Condition names leave the children list for their conditional variable.
TEST_F(DataEffects, ConditionNamesMoveToTheirVariable) {
  ASSERT_NE(Data->Program, nullptr);
  qmcob::DataDescription *flag = Data->item("FLAG");
  qmcob::DataDescription *on = Data->item("FLAG-ON");
  ASSERT_NE(on, nullptr);
  EXPECT_FALSE(flag->isGroupItem());
  EXPECT_EQ(on->getCondNameParent(), flag);
  EXPECT_EQ(on->getParent(), nullptr);
  EXPECT_EQ(flag->getAllocSize(), 1u);
}

class FileEffects : public testing::Test {
protected:
  static void SetUpTestSuite() { Files = new Checked(check("file.cbl")); }
  static Checked *Files;
};
Checked *FileEffects::Files = nullptr;

TEST_F(FileEffects, SourceChecksClean) {
  ASSERT_NE(Files->Program, nullptr);
  EXPECT_EQ(Files->Diagnostics, std::vector<std::string>{});
}

// Every record after the first redefines the first: all start at offset 0
// and the largest sets the record area.
TEST_F(FileEffects, LaterRecordsRedefineTheFirst) {
  ASSERT_NE(Files->Program, nullptr);
  qmcob::DataDescription *a = Files->item("REC-A");
  qmcob::DataDescription *b = Files->item("REC-B");
  qmcob::DataDescription *c = Files->item("REC-C");
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(a->getRedefines(), nullptr);
  for (qmcob::DataDescription *d : {b, c}) {
    ASSERT_NE(d->getRedefines(), nullptr);
    EXPECT_EQ(d->getRedefineObject(), a);
    EXPECT_EQ(d->getOffset(), 0u);
  }
  EXPECT_TRUE(a->isRedefineObject());
  EXPECT_EQ(a->getMaxAllocSize(a), 20u);
  EXPECT_EQ(Files->file("MULTI-FILE")->getFileControl() != nullptr, true);
}

// LINAGE IS 60 LINES makes a GLOBAL LINAGE-COUNTER PIC 9(2) BINARY in
// WORKING-STORAGE for the file.
TEST_F(FileEffects, LinageMakesLinageCounter) {
  ASSERT_NE(Files->Program, nullptr);
  qmcob::FileDescription *fd = Files->file("PRINT-FILE");
  qmcob::DataDescription *counter = fd->getLineageCounter();
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->getDataName()->getWordData(), "LINAGE-COUNTER");
  EXPECT_EQ(pictureOf(counter), "9(2)");
  EXPECT_EQ(counter->getUsageType(), qmcob::USAGE_BINARY);
  EXPECT_NE(counter->getGlobal(), nullptr);
  EXPECT_EQ(counter->getFileDescription(), fd);
  EXPECT_EQ(counter->getAllocSize(), 2u);
  qmcob::DataDescList *work = Files->data()->getWorkSection();
  EXPECT_NE(std::find(work->begin(), work->end(), counter), work->end());
}

// Two records with OCCURS DEPENDING ON, 10 to 50 and 20 to 80 bytes, give a
// file without RECORD clause the clause 10 TO 80 and recording mode V.
TEST_F(FileEffects, DependingOnRecordsSizeTheRecordClause) {
  ASSERT_NE(Files->Program, nullptr);
  qmcob::FileDescription *fd = Files->file("VAR-FILE");
  qmcob::ClauseRecord *record = fd->getRecord();
  ASSERT_NE(record, nullptr);
  EXPECT_TRUE(record->getForDetermineV());
  ASSERT_TRUE(record->getMinLength() && record->getMaxLength());
  EXPECT_EQ(record->getMinLength()->getData(), "10");
  EXPECT_EQ(record->getMaxLength()->getData(), "80");
  ASSERT_NE(fd->getRecordingMode(), nullptr);
  EXPECT_EQ(fd->getRecordingMode()->getRecordingType(), qmcob::RMT_V);
  EXPECT_TRUE(Files->item("VAR-1")->isContainsOdo());
}

struct ModeCase {
  const char *File;
  qmcob::RecordingModeType Mode;
};

// Without RECORDING MODE: a RECORD range gives V; a BLOCK maximum below the
// largest record gives S, one that holds it F.
TEST_F(FileEffects, RecordingModeFollowsRecordAndBlock) {
  ASSERT_NE(Files->Program, nullptr);
  for (ModeCase c : {ModeCase{"RANGE-FILE", qmcob::RMT_V},
                     ModeCase{"SPAN-FILE", qmcob::RMT_S},
                     ModeCase{"FIX-FILE", qmcob::RMT_F}}) {
    qmcob::FileDescription *fd = Files->file(c.File);
    ASSERT_NE(fd, nullptr) << c.File;
    ASSERT_NE(fd->getRecordingMode(), nullptr) << c.File;
    EXPECT_EQ(fd->getRecordingMode()->getRecordingType(), c.Mode) << c.File;
  }
  EXPECT_EQ(Files->file("MULTI-FILE")->getRecordingMode(), nullptr);
}

// A report file without records gets the record QMDUMMY-FILE-VAR: X(240)
// by default, the RECORD size when there is one, else the largest LINE
// LIMIT of its reports; each report is bound to its file.
TEST(ReportFiles, DummyRecordTakesItsSize) {
  Checked rw = check("report.cbl", true);
  ASSERT_NE(rw.Program, nullptr);
  EXPECT_EQ(rw.Diagnostics, std::vector<std::string>{});
  struct {
    const char *File;
    const char *Picture;
  } cases[] = {{"PLAIN-FILE", "X(240)"},
               {"SIZED-FILE", "X(133)"},
               {"LIMIT-FILE", "X(132)"}};
  for (const auto &c : cases) {
    qmcob::FileDescription *fd = rw.file(c.File);
    ASSERT_NE(fd, nullptr) << c.File;
    ASSERT_EQ(fd->getRecordDescSize(), 1u) << c.File;
    qmcob::DataDescription *record = *fd->getDataRecordDescBegin();
    EXPECT_EQ(record->getDataName()->getWordData(), "QMDUMMY-FILE-VAR");
    EXPECT_EQ(pictureOf(record), c.Picture) << c.File;
    EXPECT_EQ(record->getFileDescription(), fd);
  }
  for (qmcob::ReportDescription *rd : *rw.data()->getReportSection())
    EXPECT_NE(rd->getReportFileDesc(), nullptr)
        << rd->getReportName()->getWordData();
}

} // namespace
