// The three passes of the compile chain run in order over one program, as
// the callers run them.
#include "PassRun.h"
#include "TreeBuilder.h"

#include <gtest/gtest.h>

using namespace passtest;

namespace {

// Builds one program by hand with a file, a working-storage record and a MOVE, sends it through
// runCompileChain and reads the results back from the same tree. The chain orders the entries,
// then binds the names, then computes the sizes. A second, smaller program meets a plain Visitor
// as the contrast: nothing is ordered and the list stays null.
TEST(PassChain, StructuresResolvesAndSizesOneProgram) {
  ProgramParts parts;
  FileControlItem *master = select("MASTER-FILE", {"UT-S-MASTER"});
  parts.FileControls = {master};
  parts.Files = {fd("MASTER-FILE", {entry(1, "MASTER-REC", "X(80)")})};
  parts.Working = working({entry(1, "R"), entry(5, "A", "X(3)"),
                           withUsage(entry(5, "B", "9(5)"), "COMP-3"),
                           withUsage(entry(5, "C", "S9(4)"), "COMP"),
                           withOccurs(entry(5, "D", "X"), "10"),
                           entry(1, "G1"), entry(5, "X", "X"), entry(1, "G2"),
                           entry(5, "X", "X")});
  // G1 and G2 both hold an X, so the qualifier decides the binding. The pointer is kept to read
  // the target after the run.
  DataIdentifierExpression *x = ref("X", {"G2"});
  parts.Statements = {new MoveStatement(loc(), ref("A"), new IdentList{x},
                                        word("MOVE"), word("TO"), nullptr)};
  SourceUnit *unit = program(parts);
  Program *p = tree({unit});

  tarpan::VariableResolver resolver(false);
  runCompileChain(p, resolver);

  EXPECT_EQ(names(parts.Working->getOrderedListSize(),
                  parts.Working->getOrderedListBegin(),
                  parts.Working->getOrderedListEnd()),
            (std::vector<std::string>{"R", "G1", "G2"}));
  EXPECT_EQ(ex(x->getTarget())->getParent(), find(parts.Working, "G2"));
  EXPECT_EQ((*master->getAssign()->getAssignNameListBegin())->getWordData(),
            "MASTER");
  auto *file = static_cast<ExFileDescription *>(
      *unit->getDataDivision()->getSectionFile()->getFileSectionBegin());
  EXPECT_EQ(file->getFileControl(), master);
  EXPECT_EQ(ex(*file->getOrderedListBegin())->getSize(), 80u);
  std::vector<uint64_t> sizesSeen, offsets;
  for (const char *n : {"A", "B", "C", "D", "R"}) {
    sizesSeen.push_back(find(parts.Working, n)->getSize());
    offsets.push_back(find(parts.Working, n)->getOffSet());
  }
  // COMP-3 packs five digits and a sign into 3 bytes. D reports the 1 byte of one occurrence but
  // fills ten in the record: 3 + 3 + 2 + 10 = 18.
  EXPECT_EQ(sizesSeen, (std::vector<uint64_t>{3, 3, 2, 1, 18}));
  EXPECT_EQ(offsets, (std::vector<uint64_t>{0, 3, 6, 8, 0}));
}

TEST(PassChain, AVisitorWithoutOverridesDoesNothing) {
  ProgramParts parts;
  parts.Working = working({entry(1, "A", "X")});
  SourceUnit *unit = program(parts);
  tarpan::Visitor plain;
  tree({unit})->accept(plain);
  EXPECT_EQ(parts.Working->getOrderedList(), nullptr);
}

} // namespace
