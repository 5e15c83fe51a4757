// "--check-file-id": the PROGRAM-ID of every program against the base name
// of the input file, without its directory and suffix.
#include "CheckerBuilder.h"

#include <gtest/gtest.h>

using namespace checkertest;

namespace {

const char *const Mismatch =
    "prog.cbl:2:8 - 2:17 error 1001 : PROGRAM ID is not equals to file name. "
    "when the --check-file-id option is specified the checking is invoked";

class FileId : public ::testing::Test {
protected:
  void SetUp() override {
    CompileOption::getCompileOptionInstance()->setCheckFileID(true);
  }
  void TearDown() override {
    CompileOption::getCompileOptionInstance()->setCheckFileID(false);
  }
};

TEST_F(FileId, ProgramIdAgainstBaseName) {
  struct {
    const char *ProgramId;
    std::vector<std::string> Expected;
  } cases[] = {{"PROG1", {}},
               {"PROG2", {Mismatch}},
               {"prog1", {Mismatch}},
               {"PROG1.cbl", {Mismatch}},
               {"src/PROG1", {Mismatch}}};
  for (auto &c : cases) {
    Unit u(c.ProgramId, {});
    EXPECT_EQ(check(program({&u})), c.Expected) << c.ProgramId;
  }
}

TEST_F(FileId, NestedProgramWithOtherNameIsSkippedAndParentChecked) {
  Unit outer("PROG1", {item(1, "A", "9")}), inner("INNER", {}),
      deeper("DEEPER", {});
  inner.nest(deeper);
  outer.nest(inner);
  ErrorHandler eh;
  SemanticChecker checker(eh);
  EXPECT_FALSE(checker.semanticCheck(*program({&outer})));
  EXPECT_EQ(lines(eh), (std::vector<std::string>{Mismatch}));
  EXPECT_EQ(outer.Data->getWorkSectionSize(), 16u);
  EXPECT_EQ(outer.Src->getCallableListSize(), 1u);
  // The nested program's own nested program was not reached.
  EXPECT_EQ(inner.Src->getCallableListSize(), 0u);
}

TEST_F(FileId, OffByDefault) {
  CompileOption::getCompileOptionInstance()->setCheckFileID(false);
  Unit u("OTHER", {});
  EXPECT_TRUE(check(program({&u})).empty());
}

} // namespace

int main(int argc, char **argv) {
  // The compile pipeline names the context after the input as given.
  qmcob::TopLevel::getTopLevelInstance("src/PROG1.cbl");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
