// The statement dispatch's refusal of statements it does not write, and the
// inserted swap calls, on hand-built procedure divisions.
#include "SourceEmitter.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using namespace tarpan;

namespace {

// Builds a location that starts and ends on the same line. With endColumn left at 0 the end column
// equals the start column, so at(10, 12) spans 10.12-10.12. The current and the original position
// get the same values.
Node *at(unsigned line, unsigned column, unsigned endColumn = 0) {
  return new Node("s.cbl", line, column, line, endColumn ? endColumn : column,
                  "s.cbl", line, column, line, endColumn ? endColumn : column,
                  EX_NODE_TYPE_NONE);
}

Word *word(unsigned line, unsigned column, const char *text) {
  return new Word(at(line, column), text, false);
}

// A program whose procedure division is one paragraph-less sentence.
Program *programWith(StmtList *statements) {
  Node *Loc = at(1, 8);
  auto *Sent = new Sentence(Loc, word(20, 30, "."), statements);
  auto *Body = new ProcedureDivisionBody(Loc, new SntcList{Sent}, nullptr,
                                         nullptr);
  auto *Proc = new ProcedureDivision(Loc, word(1, 8, "PROCEDURE"),
                                     word(1, 18, "DIVISION"), word(1, 26, "."),
                                     nullptr, nullptr, nullptr);
  Proc->setProcedureDivisionBody(Body);
  auto *Unit = new SourceUnit(Loc, nullptr, nullptr, nullptr, Proc, nullptr,
                              nullptr);
  auto *P = new Program(Loc, "s.cbl");
  P->setSourceUnitList(new SrcList{Unit});
  return P;
}

struct Emitted {
  int Rc;
  bool Written;
  std::vector<std::string> Lines;
};

// Emits the program into a fresh temporary directory, reads the result back and removes both file
// and directory. If shift is given, it receives the emitter's line interval after the run.
Emitted emit(Program *p, bool comp5 = false, int *shift = nullptr) {
  // mkdtemp overwrites the X characters in place, so this must be a writable array; afterwards it
  // holds the real directory name, which rmdir needs below.
  char Dir[] = "/tmp/emitstmtXXXXXX";
  std::string Base = std::string(mkdtemp(Dir)) + "/out";
  SourceEmitter E;
  E.DeclareComp5 = comp5;
  Emitted R;
  R.Rc = E.emitSource(p, Base.c_str(), "");
  // Has to be read here, because the emitter and its container end with this function.
  if (shift)
    *shift = E.getContainer()->getLineInterval();
  std::ifstream In(Base + ".cobi");
  // Taken before the read loop, which leaves the stream in a failed state at end of file. Straight
  // after opening, good() tells only whether the file could be opened.
  R.Written = In.good();
  for (std::string L; std::getline(In, L);)
    R.Lines.push_back(L);
  // The file goes first, since rmdir removes only an empty directory. After a refused program
  // there is no file, and the failed remove has no effect.
  std::remove((Base + ".cobi").c_str());
  rmdir(Dir);
  return R;
}

TEST(Dispatch, RefusesAStatementItDoesNotWrite) {
  auto *Stack = new StackAddrStatement(at(5, 12, 20));
  testing::internal::CaptureStderr();
  Emitted R = emit(programWith(new StmtList{Stack}));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "** Creating Source Error ** s.cbl(5.12-5.20)\n");
  EXPECT_EQ(R.Rc, -1);
  EXPECT_FALSE(R.Written);
}

// A swap call without a source line: the count, then pairs of an item and
// its length.
CallStatement *swapCall(std::vector<const char *> items) {
  Node *None = new Node(EX_NODE_TYPE_NONE);
  auto *Phrase = new UsingPhrase(None);
  auto *Args = new UsingList();
  for (const char *Name : items) {
    auto *Item = new DataIdentifierExpression(
        None, new QualifiedWord(None, new Word(None, Name, false), nullptr,
                                nullptr),
        nullptr, nullptr);
    // An argument gets a Using of its own with a single item, so the argument list is as long as
    // items and the emitter can tell pairs by position.
    Args->push_back(new Using(None, USING_REFERENCE,
                              new UsingItemList{new UsingItem(None, Item, nullptr)},
                              nullptr, nullptr));
  }
  Phrase->setArgumentList(Args);
  return new CallStatement(None, nullptr, new Word(None, "CALL", true),
                           nullptr, Phrase, nullptr, nullptr);
}

// Column 12 shows in the output as 11 blanks before the word.
Statement *continueAt(unsigned line) {
  return new ContinueStatement(at(line, 12), word(line, 12, "CONTINUE"));
}

TEST(SwapCalls, AreWrittenInFrontOfTheNextStatement) {
  int Shift = 0;
  // Five arguments are one count and two pairs. The count is written as the literal 2, and the
  // names K, LEN-A and LEN-B do not appear: the lengths become LENGTH OF the item.
  Emitted R = emit(programWith(new StmtList{
                       swapCall({"K", "A", "LEN-A", "B", "LEN-B"}),
                       continueAt(10)}),
                   true, &Shift);
  ASSERT_EQ(R.Rc, 0);
  EXPECT_EQ(R.Lines.at(9), "         CALL \"comp_swap\" USING BY VALUE 2");
  EXPECT_EQ(R.Lines.at(10), "         BY REFERENCE A");
  EXPECT_EQ(R.Lines.at(11), "         BY VALUE LENGTH OF A");
  EXPECT_EQ(R.Lines.at(12), "         BY REFERENCE B");
  EXPECT_EQ(R.Lines.at(13), "         BY VALUE LENGTH OF B");
  EXPECT_EQ(R.Lines.at(14), "");
  EXPECT_EQ(R.Lines.at(15), "           CONTINUE");
  EXPECT_EQ(Shift, 2 * 2 + 2);
}

TEST(SwapCalls, WithTheCountOnlyWriteCountZero) {
  int Shift = 0;
  Emitted R = emit(programWith(new StmtList{swapCall({"K"}), continueAt(10)}),
                   true, &Shift);
  ASSERT_EQ(R.Rc, 0);
  EXPECT_EQ(R.Lines.at(9), "         CALL \"comp_swap\" USING BY VALUE 0");
  EXPECT_EQ(R.Lines.at(11), "           CONTINUE");
  EXPECT_EQ(Shift, 2);
}

TEST(SwapCalls, OutsideTheCountAndPairsFormStopWhenThePairsRunOut) {
  for (std::vector<const char *> Args :
       {std::vector<const char *>{}, {"K", "A"}, {"K", "A", "LEN-A", "B"}}) {
    int Shift = 0;
    Emitted R = emit(programWith(new StmtList{swapCall(Args), continueAt(10)}),
                     true, &Shift);
    ASSERT_EQ(R.Rc, 0);
    // The empty list is handled apart because size() is unsigned and 0 - 1 would wrap. Otherwise
    // the division drops an item without a length: {"K", "A"} gives 1 / 2 = 0 pairs, and four
    // arguments give 3 / 2 = 1.
    size_t Pairs = Args.empty() ? 0 : (Args.size() - 1) / 2;
    EXPECT_EQ(R.Lines.at(9), "         CALL \"comp_swap\" USING BY VALUE " +
                                 std::to_string(Pairs));
    EXPECT_EQ(Shift, static_cast<int>(2 * Pairs + 2));
  }
}

TEST(SwapCalls, HeldAtTheEndOfASentenceAreDropped) {
  Emitted R = emit(programWith(new StmtList{continueAt(10), swapCall({"K"})}),
                   true);
  ASSERT_EQ(R.Rc, 0);
  EXPECT_EQ(R.Lines.at(9), "           CONTINUE");
  EXPECT_EQ(R.Lines.at(19), "                             .");
  EXPECT_EQ(R.Lines.size(), 20u);
}

} // namespace
