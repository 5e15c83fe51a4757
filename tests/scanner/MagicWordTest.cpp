// The context-word table: data-name tree, condition names, switch names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <unistd.h>

#include "DescriptionData.h"
#include "MagicWord.h"

using namespace tarpan;

namespace {

// A null name leaves the data name unset, which is how the unnamed 77 entry is built.
DataDescription *entry(const char *level, const char *name) {
  auto *D = new DataDescription(new Node(EX_NODE_TYPE_NONE));
  D->setLevelNum(new Word(new Node(EX_NODE_TYPE_NONE), level, false));
  if (name)
    D->setDataName(new Word(new Node(EX_NODE_TYPE_NONE), name, false));
  return D;
}

// 01 R. 05 G. 10 F PIC X. 88 C VALUE 'Y'. and an 88 right under an 01.
MagicWord *registered(bool upper) {
  MagicWord *M = MagicWord::getReference();
  M->initialize();
  std::list<DataDescription *> Section = {
      entry("01", "R"), entry("05", "G"), entry("10", "F"),
      entry("88", "c"), entry("01", "S"), entry("88", "D"),
      entry("77", nullptr)};
  // With the flag set, the entry written as c is found as C; without it, only as c. Lookups must
  // pass the same flag as the registration.
  M->setDataStructure(&Section, upper);
  return M;
}

TEST(MagicWordTable, QualifiedConditionNames) {
  struct Case {
    const char *Names;
    bool Upper;
    bool Expected;
  } Cases[] = {
      {"C", true, true},           {"c", false, true},
      {"C", false, false},         {"C OF F", true, true},
      {"C OF G", true, true},      {"C IN R", true, true},
      {"C OF F OF R", true, true}, {"C\nIN\tF in R", true, true},
      {"C OF R OF G", true, false}, {"C OF S", true, false},
      {"D OF S", true, true},      {"F", true, false},
  };
  for (const Case &C : Cases) {
    MagicWord *M = registered(C.Upper);
    // Qualifiers must climb from the condition name outwards, but may skip levels. C lies under F,
    // G and R, so C OF G and C IN R match, while C OF R OF G runs inwards and C OF S names another
    // record.
    EXPECT_EQ(M->isConditionNameWithParent(C.Names, C.Upper), C.Expected)
        << C.Names << " upper=" << C.Upper;
  }
  MagicWord *M = registered(true);
  EXPECT_TRUE(M->isConditionName("c", true));
  EXPECT_FALSE(M->isConditionName("F", true));
  ASSERT_NE(M->getRecordList(), nullptr);
  // Only the 01 and 77 entries count as records: R, S and the unnamed 77, which comes last and
  // reads as FILLER.
  EXPECT_EQ(M->getRecordList()->size(), 3u);
  EXPECT_EQ(M->getRecordList()->back()->getName(), "FILLER");
}

TEST(MagicWordTable, SwitchNamesAndReset) {
  MagicWord *M = registered(true);
  M->addSwitchName(new Word(new Node(EX_NODE_TYPE_NONE), "sw-1", false));
  EXPECT_TRUE(M->isSwitchStatusName("SW-1"));
  // The name was added as sw-1 but is kept in upper case, and this lookup compares exactly, so the
  // original spelling does not match.
  EXPECT_FALSE(M->isSwitchStatusName("sw-1"));
  M->setInInspectStatement(true);
  M->initialize();
  EXPECT_FALSE(M->isSwitchStatusName("SW-1"));
  EXPECT_FALSE(M->isConditionName("C", true));
  EXPECT_FALSE(M->isInInspectStatement());
}

TEST(MagicWordTable, IdmsConditionNames) {
  // The process id keeps test runs going on at the same time out of each other's directory.
  std::string Dir = "/tmp/magicword-" + std::to_string(getpid());
  ASSERT_EQ(std::system(("mkdir -p " + Dir + "/SUB").c_str()), 0);
  // An entry runs from one @88 to the next, across line ends: its name comes first, then its
  // parents. FLAG-ON therefore gets both REC-A and GRP-X, although GRP-X stands on the next line,
  // and the text before the first @88 is dropped.
  std::ofstream(Dir + "/SUB/condnamelist") << "IGNORED @88 FLAG-ON REC-A\n"
                                              "  GRP-X @88 FLAG-OFF REC-B\n";
  setenv("QMCONV_PATH", Dir.c_str(), 1);
  MagicWord *M = MagicWord::getReference();
  M->initialize();
  M->setSubschemaName("SUB");
  M->lookUp88LevelItems();
  unsetenv("QMCONV_PATH");
  for (const char *N : {"DB-STATUS-OK", "PF01-HIT", "PF24-HIT", "PA03-HIT",
                        "PEN-ATTN", "FLAG-ON", "FLAG-OFF"})
    EXPECT_TRUE(M->isConditionName(N, false)) << N;
  EXPECT_TRUE(M->isConditionNameWithParent("FLAG-ON OF REC-A", false));
  EXPECT_TRUE(M->isConditionNameWithParent("FLAG-ON OF GRP-X", false));
  EXPECT_FALSE(M->isConditionNameWithParent("DB-STATUS-OK OF X", false));
  EXPECT_FALSE(M->isConditionName("PF25-HIT", false));
  // A list that is a FIFO is passed over, never waited on: the predefined
  // names stay.
  ASSERT_EQ(std::system(("mkdir -p " + Dir + "/IDD/records && mkfifo " +
                         Dir + "/IDD/records/condnamelist")
                            .c_str()),
            0);
  setenv("QMCONV_PATH", Dir.c_str(), 1);
  // This clears the names read above, so finding FLAG-ON again shows that SUB/condnamelist was
  // read a second time despite the FIFO. Opening a FIFO for reading normally blocks until a writer
  // appears, which would hang the test here.
  M->initialize();
  M->setSubschemaName("SUB");
  M->lookUp88LevelItems();
  unsetenv("QMCONV_PATH");
  EXPECT_TRUE(M->isConditionName("DB-STATUS-OK", false));
  EXPECT_TRUE(M->isConditionName("FLAG-ON", false));
  std::system(("rm -rf " + Dir).c_str());
}

} // namespace
