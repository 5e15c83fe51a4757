// The level-number hierarchy, storage areas, file-description copies and the
// level-number errors of the structure maker.
#include "StructureMaker.h"
#include "TreeBuilder.h"

#include <gtest/gtest.h>

using namespace passtest;

namespace {

// Reads the list that the pass fills in, not the parsed one, so it shows the top-level entries and
// any EXEC blocks between them.
std::vector<std::string> ordered(WorkingSection *ws) {
  return names(ws->getOrderedListSize(), ws->getOrderedListBegin(),
               ws->getOrderedListEnd());
}

// One row of the hierarchy table: the level numbers and names to feed in, and the tree or failure
// expected from them.
struct LevelCase {
  const char *Title;
  std::vector<std::pair<int, std::string>> Entries;
  // Passed to the constructor of the pass. When true, an entry with a bad level is dropped and the
  // walk goes on without an error.
  bool PassError;
  std::vector<std::string> Roots;
  // "PARENT:CHILD,CHILD" lines of the expected hierarchy.
  std::vector<std::string> Children;
  // Stands for both signs of failure, the error flag and the message on stderr, which the test
  // expects to appear together or not at all.
  bool Fails;
};

// Rebuilds a line in the format of LevelCase::Children, such as "A:B,D". A childless entry gives
// "F:", and so does a name that was not found, so it takes the Roots check to prove that a root
// exists.
std::string childLine(WorkingSection *ws, const std::string &name) {
  std::string line = name + ":";
  std::vector<std::string> kids = childNames(find(ws, name));
  for (size_t i = 0; i < kids.size(); ++i)
    line += (i ? "," : "") + kids[i];
  return line;
}

TEST(StructureMaker, BuildsHierarchyByLevelNumber) {
  // In the first row C (10) goes under B (05), D (05) climbs back to A, and 77 and 01 start new
  // roots. A level 88 hangs on the item before it, and a level 66 on the record. In 01, 10, 05 the
  // last entry matches no open level and becomes a sibling of the 10. For 77 X, 05 Y, 01 Z the
  // list stops at X, or with PassError goes on to Z without Y.
  const LevelCase Cases[] = {
      {"groups and roots",
       {{1, "A"}, {5, "B"}, {10, "C"}, {5, "D"}, {77, "E"}, {1, "F"}},
       false, {"A", "E", "F"}, {"A:B,D", "B:C", "F:"}, false},
      {"condition names",
       {{1, "A"}, {88, "A-YES"}, {88, "A-NO"}, {1, "B"}},
       false, {"A", "B"}, {"A:A-YES,A-NO"}, false},
      {"an elementary item climbs past condition names",
       {{1, "R"}, {5, "G"}, {88, "G-E"}, {10, "G1"}, {5, "H"}},
       false, {"R"}, {"R:G,H", "G:G-E,G1"}, false},
      {"renames is the last child of its record",
       {{1, "R"}, {5, "F1"}, {10, "F2"}, {66, "RR"}},
       false, {"R"}, {"R:F1,RR", "F1:F2"}, false},
      {"an unmatched level sits beside the earlier ones",
       {{1, "A"}, {10, "B"}, {5, "C"}},
       false, {"A"}, {"A:B,C"}, false},
      {"level 49 is placed by comparison",
       {{1, "A"}, {49, "B"}},
       false, {"A"}, {"A:B"}, false},
      {"invalid level stops the list",
       {{77, "X"}, {5, "Y"}, {1, "Z"}}, false, {"X"}, {}, true},
      {"invalid level skipped with the pass-error option",
       {{77, "X"}, {5, "Y"}, {1, "Z"}}, true, {"X", "Z"}, {}, false},
      {"first entry at level 05", {{5, "A"}, {1, "B"}}, false, {}, {}, true},
      {"first entry at level 66", {{66, "A"}}, false, {}, {}, true},
      {"first entry at level 88", {{88, "A"}}, false, {}, {}, true},
      {"level 66 after a level-77 root", {{77, "A"}, {66, "B"}}, false,
       {"A"}, {}, true},
      {"level 66 dropped, next placed", {{77, "A"}, {66, "B"}, {1, "C"},
       {5, "D"}}, true, {"A", "C"}, {"C:D"}, false},
      {"level 50", {{1, "A"}, {50, "B"}}, false, {"A"}, {}, true},
      {"level 65", {{1, "A"}, {65, "B"}}, false, {"A"}, {}, true},
      {"level 78", {{1, "A"}, {78, "B"}}, false, {"A"}, {}, true},
      {"level 99", {{1, "A"}, {99, "B"}}, false, {"A"}, {}, true},
  };
  for (const LevelCase &c : Cases) {
    SCOPED_TRACE(c.Title);
    auto *entries = new DataDescList();
    for (const auto &e : c.Entries)
      entries->push_back(entry(e.first, e.second));
    // Built by hand because working() takes an initializer list, while the entries of a row are
    // only known at run time.
    auto *ws = new WorkingSection(loc(), entries, word("WORKING-STORAGE"),
                                  word("SECTION"), word("."));
    ProgramParts parts;
    parts.Working = ws;
    tarpan::StructureMaker maker(c.PassError);
    // Capturing has to begin before the pass runs, since the message is written to stderr during
    // handle.
    testing::internal::CaptureStderr();
    maker.handle(tree({program(parts)}));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(maker.isErrorOccured(), c.Fails);
    // Rows with PassError set expect no message either, so a dropped entry leaves no trace on
    // stderr.
    EXPECT_EQ(err.find("Invalid level number!") != std::string::npos, c.Fails);
    EXPECT_EQ(ordered(ws), c.Roots);
    // The text before the colon names the parent to look up, and the whole line is then compared
    // with the rebuilt one.
    for (const std::string &line : c.Children)
      EXPECT_EQ(childLine(ws, line.substr(0, line.find(':'))), line);
  }
}

TEST(StructureMaker, InvalidLevelMessageNamesTheEntry) {
  auto *ws = working({entry(77, "X", "", 3), entry(5, "Y", "", 4),
                      entry(1, "Z", "", 5)});
  ProgramParts parts;
  parts.Working = ws;
  tarpan::StructureMaker maker(false);
  testing::internal::CaptureStderr();
  maker.handle(tree({program(parts)}));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "redozivero analyzing error : PROG.cbl(4.8-4.17) Invalid level "
            "number!\n");
}

// A level number too long for an int is refused like any other bad level.
TEST(StructureMaker, LevelNumberPastAnIntIsInvalid) {
  // The first two values exceed the range of a 32-bit int. "00" fits, but is refused as well.
  for (const char *level : {"000074073999999925", "99999999999", "00"}) {
    SCOPED_TRACE(level);
    DataDescription *bad = entry(5, "Y", "", 4);
    // entry() formats its level from an int, so the raw text has to replace that word afterwards.
    bad->setLevelNum(word(level, 4));
    // A valid level 01 comes first, so the refusal can only be due to the level text of the second
    // entry and not to a missing record.
    auto *ws = working({entry(1, "X", "", 3), bad});
    ProgramParts parts;
    parts.Working = ws;
    tarpan::StructureMaker maker(false);
    testing::internal::CaptureStderr();
    maker.handle(tree({program(parts)}));
    EXPECT_NE(testing::internal::GetCapturedStderr().find(
                  "Invalid level number!"),
              std::string::npos);
    EXPECT_TRUE(maker.isErrorOccured());
  }
}

TEST(StructureMaker, SetsAreaOfEveryEntryBySection) {
  auto *ws = working({entry(1, "W"), entry(5, "W1")});
  auto *local = new LocalSection(loc(), list({entry(1, "L"), entry(5, "L1")}),
                                 word("LOCAL-STORAGE"), word("SECTION"),
                                 word("."));
  auto *link = new LinkageSection(loc(), list({entry(1, "K"), entry(5, "K1")}),
                                  word("LINKAGE"), word("SECTION"), word("."));
  FileDescription *file = fd("F", {entry(1, "REC"), entry(5, "R1")});
  ProgramParts parts;
  parts.Working = ws;
  parts.Local = local;
  parts.Linkage = link;
  parts.Files = {file};
  SourceUnit *unit = program(parts);
  tarpan::StructureMaker maker(false);
  maker.handle(tree({unit}));
  // The checks below dereference the annotated copies, so they make sense only if the pass
  // succeeded.
  ASSERT_FALSE(maker.isErrorOccured());

  // Collects the area of each root and of its direct children, no deeper. ex() gives null for an
  // EXEC block or an entry that was not annotated, so the list may hold neither.
  auto areaOf = [](DataDescList *l) {
    std::vector<int> areas;
    for (DataDescription *d : *l) {
      areas.push_back(ex(d)->getAreaSection());
      for (auto it = ex(d)->getChildrenBegin(); it != ex(d)->getChildrenEnd();
           ++it)
        areas.push_back(ex(*it)->getAreaSection());
    }
    return areas;
  };
  EXPECT_EQ(areaOf(ws->getOrderedList()), (std::vector<int>{DATA_WORK, DATA_WORK}));
  EXPECT_EQ(areaOf(local->getOrderedList()),
            (std::vector<int>{DATA_LOCAL, DATA_LOCAL}));
  EXPECT_EQ(areaOf(link->getOrderedList()),
            (std::vector<int>{DATA_LINK, DATA_LINK}));

  // The FD is replaced by its annotated copy, which owns the records.
  FileSection *fs = unit->getDataDivision()->getSectionFile();
  ASSERT_EQ(fs->getFileSectionSize(), 1);
  // Read again from the section, because the local variable file still points to the parsed node.
  FileDescription *copy = *fs->getFileSectionBegin();
  EXPECT_NE(copy, file);
  EXPECT_EQ(copy->getExNodeType(), EX_NODE_TYPE_EXFILEDESCRIPTION);
  ASSERT_EQ(copy->getOrderedListSize(), 1);
  ExDataDescription *rec = ex(*copy->getOrderedListBegin());
  // The record must point back to the copy and not to the parsed FD, or code going from record to
  // file would end up at the replaced node.
  EXPECT_EQ(rec->getFileDesc(), copy);
  EXPECT_EQ(areaOf(copy->getOrderedList()), (std::vector<int>{DATA_FILE, DATA_FILE}));
  // The parsed entries stay as they were.
  EXPECT_EQ((*ws->getWorkSectionBegin())->getExNodeType(), EX_NODE_TYPE_NONE);
}

// The block lies between two level 05 entries, and B must still join A under R. It is listed
// beside R at the top level and keeps its parsed node instead of getting a copy.
TEST(StructureMaker, ExecBlocksStayInPlaceWithoutBreakingRecords) {
  ExecData *exec = execData("INCLUDE SQLCA", DESC_EXEC_SQL_INCLUDE);
  auto *ws = working({entry(1, "R"), entry(5, "A"), exec, entry(5, "B")});
  ProgramParts parts;
  parts.Working = ws;
  tarpan::StructureMaker maker(false);
  maker.handle(tree({program(parts)}));
  EXPECT_EQ(ordered(ws), (std::vector<std::string>{"R", "EXEC"}));
  EXPECT_EQ(childNames(find(ws, "R")), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(exec->getExNodeType(), EX_NODE_TYPE_NONE);
}

// fd() supplies an empty but non-null record list, so the null comes from the ordered list never
// being created. Readers must check for it before iterating.
TEST(StructureMaker, EmptyFileKeepsNullOrderedListAndIsStillCopied) {
  FileDescription *file = fd("F", {});
  ProgramParts parts;
  parts.Files = {file};
  SourceUnit *unit = program(parts);
  tarpan::StructureMaker maker(false);
  maker.handle(tree({unit}));
  FileDescription *copy =
      *unit->getDataDivision()->getSectionFile()->getFileSectionBegin();
  EXPECT_EQ(copy->getExNodeType(), EX_NODE_TYPE_EXFILEDESCRIPTION);
  EXPECT_EQ(copy->getOrderedList(), nullptr);
}

// Numbers run on through the file section, working storage, the nested program and then the next
// program. The EXEC block between A and B uses up no number.
TEST(StructureMaker, NumbersCopiesInWalkOrderAcrossPrograms) {
  ProgramParts first;
  first.Files = {fd("F", {entry(1, "R"), entry(5, "R1")})};
  first.Working = working({entry(1, "A"), execData(":X"), entry(5, "B"),
                           entry(5, "C")});
  ProgramParts inner;
  inner.Working = working({entry(1, "N")});
  first.Nested = {program(inner)};
  ProgramParts second;
  second.Working = working({entry(1, "S")});
  Program *p = tree({program(first), program(second)});
  tarpan::StructureMaker maker(false);
  maker.handle(p);
  std::vector<unsigned> ids;
  for (const char *n : {"A", "B", "C"})
    ids.push_back(find(first.Working, n)->getID());
  ids.push_back(find(inner.Working, "N")->getID());
  ids.push_back(find(second.Working, "S")->getID());
  // Ids are compared with the first one, so the test does not depend on the value at which
  // numbering starts.
  for (size_t i = 1; i < ids.size(); ++i)
    EXPECT_EQ(ids[i], ids[0] + i);
  FileDescription *copy = *(*p->getSourceUnitListBegin())
                               ->getDataDivision()
                               ->getSectionFile()
                               ->getFileSectionBegin();
  ExDataDescription *rec = ex(*copy->getOrderedListBegin());
  // R and R1 are numbered just before A, hence the distance of 2 from R to A.
  EXPECT_EQ(rec->getID() + 2, ids[0]);
}

// tree() is avoided here so that no source unit list is ever set, and the pass has to cope with a
// program that has no units.
TEST(StructureMaker, EmptyProgramListReportsNothing) {
  auto *p = new Program(loc(), "PROG.cbl");
  tarpan::StructureMaker maker(false);
  maker.handle(p);
  EXPECT_FALSE(maker.isErrorOccured());
}

} // namespace
