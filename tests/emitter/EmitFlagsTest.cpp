// The emitter on parsed programs with its declare options, and the nodes it
// refuses to write: the output is checked line by line.
#include "SizeCalculator.h"
#include "SourceEmitter.h"
#include "SqlAnalyzer.h"
#include "StructureMaker.h"
#include "ParseSource.h"
#include "VariableResolver.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace tarpan;

namespace {

// The two emitter switches of a test, in the order that braces fill them: Flags{true, false} sets
// DeclareOption alone, Flags{false, true} sets DeclareData alone. emit copies both into a new
// SourceEmitter, so no setting carries over from one test to the next.
struct Flags {
  bool DeclareOption = false;
  bool DeclareData = false;
};

// A scratch folder of this process.
std::string scratch() { return qmtest::tempDir(); }

// Source lines, numbered from 1: {line, text}; lines not given are empty.
std::string source(const std::vector<std::pair<int, std::string>> &lines) {
  std::vector<std::string> Out;
  for (const auto &L : lines) {
    if (static_cast<int>(Out.size()) < L.first)
      Out.resize(static_cast<size_t>(L.first));
    Out[static_cast<size_t>(L.first - 1)] = L.second;
  }
  std::string Text;
  for (const std::string &L : Out)
    Text += L + "\n";
  return Text;
}

// Goes through a real file, because the parser helper takes a path. A nonzero parse result gives
// null, so callers assert on the pointer before they use it. The tree stays in use after File has
// gone out of scope.
Program *parse(const std::string &text, bool reportWriter = false) {
  qmtest::TempFile File("prog.cbl", text);
  qmtest::Dialect D;
  D.Uppercase = true;
  D.ReportWriter = reportWriter;
  const qmtest::Parse &P = qmtest::keep(qmtest::parseSourceFile(File.path(), D));
  return P.Result == 0 ? P.Tree : nullptr;
}

// The passes of qmcbpp's declare options.
bool runPasses(Program *p) {
  StructureMaker Maker(false);
  VariableResolver Resolver(false);
  SizeCalculator Sizes(false);
  // All the passes work on the same tree, one after another. The analyzer is built last because it
  // takes the resolver, which by then has handled the program.
  Maker.handle(p);
  Resolver.handle(p);
  Sizes.handle(p);
  SqlAnalyzer Sql(Resolver, false, false);
  Sql.handle(p);
  // An error in one pass does not stop the later ones; the four results are only combined here.
  return !Maker.isErrorOccured() && !Resolver.isErrorOccured() &&
         !Sizes.isErrorOccured() && !Sql.isErrorOccured();
}

// The lines that the emitter writes for the program (empty after failure).
std::vector<std::string> emit(Program *p, Flags f, int *rc = nullptr) {
  SourceEmitter E;
  E.DeclareOption = f.DeclareOption;
  E.DeclareData = f.DeclareData;
  std::string Out = scratch() + "/out.cobi";
  // Calls share one output path, so an old file has to go first. Otherwise a failed emission would
  // seem to have written the lines of the call before it.
  std::remove(Out.c_str());
  int Rc = E.emitSource(p, (scratch() + "/prog").c_str(), Out);
  if (rc)
    *rc = Rc;
  std::vector<std::string> Lines;
  std::ifstream In(Out);
  // getline drops the newlines, so an empty line becomes an empty string and still counts in the
  // numbering that at() uses.
  for (std::string L; std::getline(In, L);)
    Lines.push_back(L);
  return Lines;
}

// Looks a line up by its number from 1, as the sources are numbered. A number out of range gives a
// marker text, so a short output fails the comparison with a readable message, and a missing line
// is not taken for an empty one.
std::string at(const std::vector<std::string> &lines, int n) {
  return n >= 1 && n <= static_cast<int>(lines.size())
             ? lines[static_cast<size_t>(n - 1)]
             : "<no line " + std::to_string(n) + ">";
}

// The frame lines that the emitter adds start in column 8. The EXEC SQL lines in the test sources
// start in column 12, so a comparison with Begin or End cannot match a DECLARE SECTION line that
// the source had itself.
const std::string Begin = "       EXEC SQL BEGIN DECLARE SECTION END-EXEC.";
const std::string End = "       EXEC SQL END DECLARE SECTION END-EXEC.";

std::vector<std::pair<int, std::string>> head(bool storage = true) {
  return {{1, "       IDENTIFICATION DIVISION."},
          {2, "       PROGRAM-ID. FLAGS."},
          {3, "       DATA DIVISION."},
          {4, storage ? "       WORKING-STORAGE SECTION." : ""}};
}

TEST(DeclareOption, FramesAnIncludeBlock) {
  auto Lines = head();
  Lines.push_back({30, "           EXEC SQL INCLUDE SQLCA END-EXEC."});
  Lines.push_back({31, "       01  AFTER-INC        PIC X."});
  Lines.push_back({32, "           EXEC SQL WHENEVER SQLERROR CONTINUE END-EXEC."});
  Program *P = parse(source(Lines));
  ASSERT_NE(P, nullptr);
  auto Out = emit(P, Flags{true, false});
  // The BEGIN line takes the number the block had; it does not use up the empty line above.
  EXPECT_EQ(at(Out, 29), "");
  EXPECT_EQ(at(Out, 30), Begin);
  EXPECT_EQ(at(Out, 31), "           EXEC SQL INCLUDE SQLCA END-EXEC.");
  EXPECT_EQ(at(Out, 32), End);
  EXPECT_EQ(at(Out, 33), "       01  AFTER-INC        PIC X.");
  // A block that is not an INCLUDE gets no frame; its period is kept.
  EXPECT_EQ(at(Out, 34),
            "           EXEC SQL WHENEVER SQLERROR CONTINUE END-EXEC.");
  EXPECT_EQ(Out.size(), 34u);
}

// The SELECT names one variable of each sort: a whole record (HOST-REC), an item inside that
// record (HOST-A), an item of a record that is not named (HOST-C), and an item already in a
// DECLARE SECTION (IN-SECTION). The items not named, such as PLAIN-ITEM and LAST-ITEM, show where
// no frame belongs.
std::vector<std::pair<int, std::string>> hostProgram() {
  auto Lines = head();
  Lines.insert(Lines.end(),
               {{19, "       01  PLAIN-ITEM       PIC X."},
                {20, "       01  HOST-REC."},
                {21, "           05  HOST-A       PIC X(10)."},
                {22, "           05  HOST-B       PIC 9(4)."},
                {23, "       01  OTHER-REC."},
                {24, "           05  OTHER-A      PIC X."},
                {25, "           05  HOST-C       PIC X(5)."},
                {26, "           EXEC SQL BEGIN DECLARE SECTION END-EXEC."},
                {27, "       01  IN-SECTION       PIC X(3)."},
                {28, "           EXEC SQL END DECLARE SECTION END-EXEC."},
                {29, "       01  LAST-ITEM        PIC X."},
                {30, "       PROCEDURE DIVISION."},
                {31, "           EXEC SQL SELECT A, B, C INTO :HOST-REC,"},
                {32, "               :HOST-A, :HOST-C, :IN-SECTION"},
                {33, "               FROM T END-EXEC."},
                {34, "           STOP RUN."}});
  return Lines;
}

// Each frame line moves the rest of the source down by one. HOST-REC goes from 20 to 21, OTHER-REC
// from 23 to 25 after the first pair, HOST-C from 25 to 28, and LAST-ITEM from 29 to 33 after both
// pairs.
TEST(DeclareData, FramesTheHostVariables) {
  Program *P = parse(source(hostProgram()));
  ASSERT_NE(P, nullptr);
  ASSERT_TRUE(runPasses(P));
  auto Out = emit(P, Flags{false, true});
  EXPECT_EQ(at(Out, 19), "       01  PLAIN-ITEM       PIC X.");
  // One pair around the level-01 item and its level-05 item.
  EXPECT_EQ(at(Out, 20), Begin);
  EXPECT_EQ(at(Out, 21), "       01  HOST-REC.");
  EXPECT_EQ(at(Out, 22), "           05  HOST-A       PIC X(10).");
  // HOST-B is not named in the SELECT, but it lies inside the frame because the pair encloses the
  // whole record.
  EXPECT_EQ(at(Out, 23), "           05  HOST-B       PIC 9(4).");
  EXPECT_EQ(at(Out, 24), End);
  EXPECT_EQ(at(Out, 25), "       01  OTHER-REC.");
  EXPECT_EQ(at(Out, 26), "           05  OTHER-A      PIC X.");
  // A level-05 item under an item that needs none: a pair of its own.
  EXPECT_EQ(at(Out, 27), Begin);
  EXPECT_EQ(at(Out, 28), "           05  HOST-C       PIC X(5).");
  EXPECT_EQ(at(Out, 29), End);
  // Inside the source's own DECLARE SECTION: no further lines.
  EXPECT_EQ(at(Out, 30), "           EXEC SQL BEGIN DECLARE SECTION END-EXEC.");
  EXPECT_EQ(at(Out, 31), "       01  IN-SECTION       PIC X(3).");
  EXPECT_EQ(at(Out, 32), "           EXEC SQL END DECLARE SECTION END-EXEC.");
  EXPECT_EQ(at(Out, 33), "       01  LAST-ITEM        PIC X.");
}

TEST(DeclareData, WithoutTheOptionAddsNoLines) {
  Program *P = parse(source(hostProgram()));
  ASSERT_NE(P, nullptr);
  ASSERT_TRUE(runPasses(P));
  auto Out = emit(P, Flags{false, false});
  EXPECT_EQ(at(Out, 20), "       01  HOST-REC.");
  EXPECT_EQ(at(Out, 29), "       01  LAST-ITEM        PIC X.");
}

TEST(DeclareData, BeginLineGetsALineOfItsOwn) {
  // HOST-A begins on the line that ends the previous entry.
  auto Lines = head();
  Lines.insert(Lines.end(),
               {{20, "       01  PLAIN-ITEM PIC X. 01 HOST-A PIC X(4)."},
                {21, "       01  LAST-ITEM        PIC X."},
                {22, "       PROCEDURE DIVISION."},
                {23, "           EXEC SQL SELECT A INTO :HOST-A FROM T"},
                {24, "           END-EXEC."}});
  Program *P = parse(source(Lines));
  ASSERT_NE(P, nullptr);
  ASSERT_TRUE(runPasses(P));
  auto Out = emit(P, Flags{false, true});
  EXPECT_EQ(at(Out, 20), "       01  PLAIN-ITEM PIC X.");
  EXPECT_EQ(at(Out, 21), Begin);
  // The entry keeps its source column, 30, though nothing stands before it any more.
  EXPECT_EQ(at(Out, 22), "                             01 HOST-A PIC X(4).");
  EXPECT_EQ(at(Out, 23), End);
  // Three lines further down than in the source: two for the frame and one for the row that was
  // split.
  EXPECT_EQ(at(Out, 24), "       01  LAST-ITEM        PIC X.");
}

TEST(DeclareData, ShiftsAReportSectionThatFollowsWorkingStorage) {
  // The lines that WORKING-STORAGE gains move the report section below it
  // whole: every word once, at its line plus two.
  auto Lines = head();
  Lines.insert(Lines.end(),
               {{5, "       01  HOST-A           PIC X(4)."},
                {6, "       REPORT SECTION."},
                {7, "       RD  RPT-A"},
                {8, "           PAGE LIMIT IS 60 LINES."},
                {9, "       01  DETAIL-LINE TYPE DETAIL LINE PLUS 1."},
                {10, "           05  COLUMN 1 PIC X(4) SOURCE HOST-A."},
                {11, "       PROCEDURE DIVISION."},
                {12, "           EXEC SQL SELECT A INTO :HOST-A FROM T"},
                {13, "           END-EXEC."}});
  // The second argument turns on the report writer dialect for the REPORT SECTION.
  Program *P = parse(source(Lines), true);
  ASSERT_NE(P, nullptr);
  ASSERT_TRUE(runPasses(P));
  auto Out = emit(P, Flags{false, true});
  EXPECT_EQ(at(Out, 5), Begin);
  EXPECT_EQ(at(Out, 6), "       01  HOST-A           PIC X(4).");
  EXPECT_EQ(at(Out, 7), End);
  for (int Line = 6; Line <= 10; ++Line)
    EXPECT_EQ(at(Out, Line + 2), Lines[static_cast<size_t>(Line - 1)].second);
}

TEST(DeclareOption, KeepsTheProcedureHeadersOnTheirLines) {
  // Lines that a framed block adds inside the declaratives or a section
  // move only what follows them in the source.
  auto Lines = head(false);
  Lines.insert(Lines.end(),
               {{4, "       LINKAGE SECTION."},
                {5, "       01  LK-A             PIC X."},
                {6, "       PROCEDURE DIVISION USING LK-A."},
                {7, "       DECLARATIVES."},
                {8, "       D1 SECTION."},
                {9, "           USE AFTER STANDARD ERROR PROCEDURE ON INPUT."},
                {10, "       D1-PARA."},
                {11, "           EXEC SQL INCLUDE SQLCA END-EXEC CONTINUE."},
                {12, "       END DECLARATIVES."},
                {13, "       MAIN SECTION 20."},
                {14, "           EXEC SQL INCLUDE SQLDA END-EXEC CONTINUE."},
                {15, "           STOP RUN."}});
  Program *P = parse(source(Lines));
  ASSERT_NE(P, nullptr);
  auto Out = emit(P, Flags{true, false});
  EXPECT_EQ(at(Out, 6), "       PROCEDURE DIVISION USING LK-A.");
  EXPECT_EQ(at(Out, 8), "       D1 SECTION.");
  EXPECT_EQ(at(Out, 9), "           USE AFTER STANDARD ERROR PROCEDURE ON INPUT.");
  EXPECT_EQ(at(Out, 10), "       D1-PARA.");
  EXPECT_EQ(at(Out, 11), Begin);
  EXPECT_EQ(at(Out, 12), "           EXEC SQL INCLUDE SQLCA END-EXEC");
  // The statement after the block comes out on the END line.
  EXPECT_EQ(at(Out, 13).substr(0, End.size() - 1), End.substr(0, End.size() - 1));
  EXPECT_EQ(at(Out, 14), "       END DECLARATIVES.");
  EXPECT_EQ(at(Out, 15), "       MAIN SECTION 20.");
  EXPECT_EQ(at(Out, 16), Begin);
  EXPECT_EQ(at(Out, 19), "           STOP RUN.");
}

// A hand-built program whose working storage holds one entry.
Program *programWith(DataDescription *entry) {
  Node Loc("h.cbl", 1, 8, 1, 8, "h.cbl", 1, 8, 1, 8, EX_NODE_TYPE_NONE);
  auto *List = new DataDescList{entry};
  auto *Ws = new WorkingSection(&Loc, List, new Word(&Loc, "WORKING-STORAGE", true),
                                nullptr, nullptr);
  auto *Div = new DataDivision(&Loc, nullptr, Ws, nullptr, nullptr, nullptr,
                               nullptr, nullptr, nullptr);
  auto *Unit = new SourceUnit(&Loc, nullptr, nullptr, Div, nullptr, nullptr,
                              nullptr);
  auto *P = new Program(&Loc, "h.cbl");
  P->setSourceUnitList(new SrcList{Unit});
  return P;
}

// Start and end are the same position whatever the length of the text; the column given is where
// the word is to begin.
Word *wordAt(int line, int column, const char *text) {
  Node Loc("h.cbl", line, column, line, column, "h.cbl", line, column, line,
           column, EX_NODE_TYPE_NONE);
  return new Word(&Loc, text, false);
}

TEST(Refused, AnExpressionOfNoKindFailsTheEmission) {
  Node Loc("h.cbl", 2, 12, 2, 12, "h.cbl", 2, 12, 2, 12, EX_NODE_TYPE_NONE);
  auto *Entry = new DataDescription(&Loc);
  Entry->setLevelNum(wordAt(2, 8, "01"));
  auto *NoKind = static_cast<LiteralExpression *>(
      new Expression(&Loc, EXPR_NONE, nullptr, nullptr));
  auto *Phrase = new PhraseValue(&Loc, NoKind, nullptr, nullptr, nullptr,
                                 nullptr);
  Entry->setValue(new ClauseValue(&Loc, wordAt(2, 12, "VALUE"),
                                  new PhraseValList{Phrase}, nullptr));
  int Rc = 0;
  auto Out = emit(programWith(Entry), Flags{}, &Rc);
  EXPECT_EQ(Rc, -1);
  struct stat St;
  // emit removed any earlier out.cobi before it started, so a file found here could only be a
  // partial output of the refused program.
  EXPECT_NE(stat((scratch() + "/out.cobi").c_str(), &St), 0);
}

TEST(Refused, AnIdmsEntryFailsWithTheMessage) {
  Node Loc("h.cbl", 3, 8, 3, 20, "h.cbl", 3, 8, 3, 20, EX_NODE_TYPE_NONE);
  auto *Entry = new DataDescription(&Loc);
  Entry->setDescType(DESC_IDMS);
  // Capturing has to start before emit, as the message is written during the emission.
  testing::internal::CaptureStderr();
  int Rc = 0;
  emit(programWith(Entry), Flags{}, &Rc);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "** Creating Source Error ** h.cbl(3.8-3.20)\n");
  EXPECT_EQ(Rc, -1);
}

TEST(PointerQualifier, ComesBackWithItsParentheses) {
  Node Loc("h.cbl", 2, 8, 2, 40, "h.cbl", 2, 8, 2, 40, EX_NODE_TYPE_NONE);
  auto *Entry = new DataDescription(&Loc);
  Entry->setLevelNum(wordAt(2, 8, "01"));
  auto Ident = [](int column, const char *name) {
    Node At("h.cbl", 2, column, 2, column, "h.cbl", 2, column, 2, column,
            EX_NODE_TYPE_NONE);
    return new DataIdentifierExpression(
        &At, new QualifiedWord(&At, wordAt(2, column, name), nullptr, nullptr),
        nullptr, nullptr);
  };
  DataIdentifierExpression *Item = Ident(28, "ITEM");
  Item->setPointerQualifier(Ident(22, "PTR"));
  Item->setLeftParan(wordAt(2, 21, "("));
  Item->setRightParan(wordAt(2, 32, ")"));
  Entry->setRedefines(new ClauseRedefines(&Loc, Item, wordAt(2, 11, "REDEFINES")));
  auto Out = emit(programWith(Entry), Flags{});
  // The columns show in the blanks: the parenthesis is at 21, PTR fills 22 to 24, and ITEM starts
  // at 28, which leaves three blanks. The qualifier hangs on ITEM in the tree but is written
  // before it, inside the same parentheses.
  EXPECT_EQ(at(Out, 2), "       01 REDEFINES (PTR   ITEM)");
}

} // namespace
