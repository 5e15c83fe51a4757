// The parser's entry object: result codes and what a parse leaves behind.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <unistd.h>

#include "Keyword.h"
#include "Program.h"
#include "TarpanFactory.h"

using namespace tarpan;

namespace {

TEST(Factory, MissingFileIsResultThree) {
  TarpanFactory F;
  // This message goes to standard output, while the scanner errors in the later tests are captured
  // from standard error.
  testing::internal::CaptureStdout();
  int R = F.createParseTree("/nonexistent/dir/prog.cbl");
  std::string Out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(R, 3);
  EXPECT_EQ(Out, "input file error!\n\n");
  EXPECT_EQ(F.getProgram(), nullptr);
}

TEST(Factory, TextParseIsNamedStringStream) {
  TarpanFactory F;
  std::string Text = "       IDENTIFICATION DIVISION.\n"
                     "       PROGRAM-ID. HELLO.\n";
  int R = F.createParseTreeWithBuffer(Text);
  // ASSERT rather than EXPECT, because the next line dereferences the pointer.
  ASSERT_NE(F.getFileName(), nullptr);
  EXPECT_EQ(*F.getFileName(), "STRINGSTREAM");
  EXPECT_EQ(R, 0);
}

// A text given whole is read as a source file is: a NUL in the sequence
// area is a byte of it, a NUL in column 7 an undefined indicator.
TEST(Factory, TextWithNulIsReadAsAFileIs) {
  auto Text = [](const std::string &second) {
    std::string T = "       IDENTIFICATION DIVISION.\n";
    T += second;
    return T + "       PROCEDURE DIVISION.\n           STOP RUN.\n";
  };
  {
    TarpanFactory F;
    // The NUL is built as a counted string, since a literal converted to std::string would end at
    // it. It takes column 1, and the six blanks after it keep PROGRAM-ID in column 8.
    std::string T = Text(std::string(1, '\0') + "      PROGRAM-ID. HELLO.\n");
    testing::internal::CaptureStderr();
    int R = F.createParseTreeWithBuffer(T);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(R, 0);
    EXPECT_NE(F.getProgram(), nullptr);
  }
  TarpanFactory F;
  // Six blanks fill the sequence area, so this NUL lands in column 7; the position 2.7 in the
  // message is that line and column.
  std::string T =
      Text(std::string("      ") + '\0' + "PROGRAM-ID. HELLO.\n");
  testing::internal::CaptureStderr();
  int R = F.createParseTreeWithBuffer(T);
  std::string Err = testing::internal::GetCapturedStderr();
  EXPECT_NE(R, 0);
  EXPECT_NE(Err.find("Invalid character [X'00'] in the indicator area "
                     "(STRINGSTREAM:2.7)"),
            std::string::npos)
      << Err;
}

TEST(Factory, ScannerFailureIsTheResult) {
  TarpanFactory F;
  std::string Text = "       IDENTIFICATION DIVISION.\n"
                     "       PROGRAM-ID. HELLO.\n"
                     "       DATA DIVISION.\n"
                     "       SCREEN SECTION;\n";
  testing::internal::CaptureStderr();
  int R = F.createParseTreeWithBuffer(Text);
  // The text is dropped, but the call is needed: it ends the capture, and googletest allows only
  // one capture of a stream at a time.
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(R, -1);
}

// NOT, the 2000 line ends and SIZE are scanned as a single token. The result is 2, apart from the
// -1 of the scanner failure above.
TEST(Factory, FatalScannerErrorIsTheResult) {
  // One token that cannot fit the scanner's buffer.
  std::string Text = "       IDENTIFICATION DIVISION.\n"
                     "       PROGRAM-ID. HELLO.\n"
                     "       PROCEDURE DIVISION.\n"
                     "           NOT\n" +
                     std::string(2000, '\n') + "           SIZE X.\n";
  TarpanFactory F;
  testing::internal::CaptureStderr();
  int R = F.createParseTreeWithBuffer(Text);
  std::string Err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(R, 2);
  // The message names the line where the overlong token starts and the
  // buffer's limit.
  EXPECT_NE(Err.find("[INPUT]-E- : line "), std::string::npos) << Err;
  EXPECT_NE(Err.find("bytes, the limit of the scanner's buffer"),
            std::string::npos)
      << Err;
}

// The reserved words are reached through a static reference, not through the factory, so words
// loaded by one parse could leak into the next. The first parse turns the extra dialects on, the
// second leaves them at their defaults and must see FIND as an ordinary word.
TEST(Factory, EachParseLoadsOnlyItsDialects) {
  std::string Text = "       IDENTIFICATION DIVISION.\n"
                     "       PROGRAM-ID. HELLO.\n";
  {
    TarpanFactory F;
    F.setIDMS(true);
    F.setReportWriter(true);
    ASSERT_EQ(F.createParseTreeWithBuffer(Text), 0);
    EXPECT_EQ(Keyword::getReference()->LookupReservedWord("FIND"),
              Token::IDMS_FIND);
  }
  TarpanFactory F;
  ASSERT_EQ(F.createParseTreeWithBuffer(Text), 0);
  EXPECT_EQ(Keyword::getReference()->LookupReservedWord("FIND"), Token::WORD);
  // Pins the size of the table without extra dialects; adding or removing a basic reserved word
  // means changing this number.
  EXPECT_EQ(Keyword::getReference()->size(), 343u);
}

// Every written form of an INSPECT counter parses: plain, subscripted with
// and without a blank before the bracket, qualified, split over lines.
TEST(Factory, InspectCounterForms) {
  // M has OCCURS and so needs its subscript, while N can stand alone or be qualified by G. The
  // last form ends in a line break and blanks, so that FOR also starts on a new line, clear of the
  // first seven columns.
  const char *Counters[] = {"N", "M(2)", "M (2)", "N OF G",
                            "M\n               (2)\n               "};
  for (const char *C : Counters) {
    std::string Text = "       IDENTIFICATION DIVISION.\n"
                       "       PROGRAM-ID. INSP.\n"
                       "       DATA DIVISION.\n"
                       "       WORKING-STORAGE SECTION.\n"
                       "       01 G.\n"
                       "          05 N PIC 99.\n"
                       "          05 M PIC 99 OCCURS 3.\n"
                       "       01 X PIC X(5).\n"
                       "       PROCEDURE DIVISION.\n"
                       "           INSPECT X TALLYING ";
    // The counter goes right after TALLYING. A second counter, N, follows the first phrase, so the
    // parser must also tell where that phrase ends.
    Text += C;
    Text += " FOR ALL 'A'\n"
            "               N FOR CHARACTERS.\n"
            "           STOP RUN.\n";
    TarpanFactory F;
    EXPECT_EQ(F.createParseTreeWithBuffer(Text), 0) << C;
  }
}

TEST(ErrorManager, FixedMessagesAndRecords) {
  ParseErrorManager M;
  EXPECT_EQ(M.getErrorCount(), 0);
  EXPECT_FALSE(M.isErrorOccur());
  EXPECT_TRUE(M.getErrorList().empty());
  EXPECT_EQ(M.errorString(IDDIV_MISSING_DOT),
            "IdentificationDivision must be ended with '.'");
  EXPECT_EQ(M.errorString(FILECTRL_MISSING_DOT),
            "FileDescription must be ended with '.'");
  EXPECT_EQ(M.errorString(INVALID_COND_IF),
            "Invalid condition expression in IF statement.");
  // Walks the codes up to the end marker, so a code added before NUM_OF_ERRORS without a message
  // fails here. The marker itself gives an empty string.
  for (int C = IDDIV_MISSING_DOT; C < NUM_OF_ERRORS; ++C)
    EXPECT_FALSE(M.errorString(static_cast<ParserErrorCode>(C)).empty()) << C;
  EXPECT_EQ(M.errorString(NUM_OF_ERRORS), "");
  // The count is raised here while the list is still empty, so isErrorOccur does not depend on a
  // recorded error.
  M.increaseErrorCount();
  EXPECT_TRUE(M.isErrorOccur());
  M.addError(new ParseError(nullptr, "tok", "msg"));
  ParseErrorList Copy = M.getErrorList();
  Copy.clear();
  // ASSERT guards the front() calls below, which are undefined on an empty list.
  ASSERT_EQ(M.getErrorList().size(), 1u);
  EXPECT_EQ(M.getErrorList().front()->getErrorMessage(), "msg");
  EXPECT_EQ(M.getErrorList().front()->getErrorString(), "tok");
}

TEST(Factory, CountedErrorsAreResultMinusTwenty) {
  // The process id keeps test runs going on at the same time from sharing a file.
  std::string Path = "/tmp/factory-test-" + std::to_string(getpid()) + ".cbl";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the parser opens it.
  std::ofstream(Path) << "       IDENTIFICATION DIVISION.\n"
                         "       PROGRAM-ID. HELLO.\n"
                         "       PROCEDURE DIVISION.\n"
                         "           SERVICE XY.\n"
                         "           STOP RUN.\n";
  TarpanFactory F;
  testing::internal::CaptureStderr();
  int R = F.createParseTree(Path);
  testing::internal::GetCapturedStderr();
  // Removed before the checks, so that a failing one leaves no file behind.
  std::remove(Path.c_str());
  EXPECT_EQ(R, -20);
  // The result is a fixed -20 however many errors there were; the number itself is kept by the
  // error manager.
  EXPECT_GT(F.getErrorManager().getErrorCount(), 0);
}

} // namespace
