// The source reader: logical lines, continuation, bounded output, COPY.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "TarpanFactory.h"
#include "TarpanPreprocessor.h"
#include "TarpanScanner.h"
#include "TokenDump.h"

using namespace tarpan;

namespace {

// A source line: sequence area, indicator, then the source area text.
std::string line(char indicator, const std::string &text) {
  return std::string("000100") + indicator + text + "\n";
}

// Everything getInput hands out for the text, max_size bytes a call.
struct ReadResult {
  std::string Text;
  size_t LargestPiece = 0;
  bool Overrun = false;
  int Last = 0;
};

ReadResult readAll(const std::string &text, int maxSize,
                   bool variable = false) {
  TarpanFactory Factory;
  std::istringstream In(text);
  TarpanScanner Scanner(&In, nullptr);
  TarpanPreprocessor *Reader =
      scannertest::bindReader(Scanner, Factory, variable);
  ReadResult R;
  std::vector<char> Buf(maxSize + 16);
  for (int Guard = 0; Guard < 100000; ++Guard) {
    std::memset(Buf.data(), '#', Buf.size());
    int N = Reader->getInput(Buf.data(), maxSize);
    R.Last = N;
    if (N <= 0)
      break;
    R.LargestPiece = std::max(R.LargestPiece, static_cast<size_t>(N));
    for (size_t I = maxSize; I < Buf.size(); ++I)
      R.Overrun |= Buf[I] != '#';
    R.Text.append(Buf.data(), N);
  }
  Reader->setFactory(nullptr);
  return R;
}

std::string area(const std::string &text, int width = 65) {
  std::string S = text;
  S.resize(width, ' ');
  return S;
}

TEST(SourceReader, LogicalLines) {
  struct Case {
    const char *Name;
    std::string Source;
    std::string Expected;
  } Cases[] = {
      {"ProgramLine", line(' ', "    MOVE A TO B."),
       "       " + area("    MOVE A TO B.") + "\n"},
      {"CommentLine", line('*', " A COMMENT"),
       "      *" + area(" A COMMENT") + "\n"},
      {"DebugLineIsComment", line('D', "    DISPLAY X."),
       "      *" + area("    DISPLAY X.") + "\n"},
      // WITH DEBUGGING MODE, in any case and over a line end, makes the
      // debugging lines after it source.
      {"DebugLineInDebuggingMode",
       line(' ', "SOURCE-COMPUTER. X with debugging") + line(' ', "  MODE.") +
           line('D', "    DISPLAY X."),
       "       " + area("SOURCE-COMPUTER. X with debugging") + "\n" +
           "       " + area("  MODE.") + "\n" + "       " +
           area("    DISPLAY X.") + "\n"},
      {"LowerCaseDebugLineIsComment", line('d', "    DISPLAY X."),
       "      *" + area("    DISPLAY X.") + "\n"},
      {"LowerCaseDebugLineInDebuggingMode",
       line(' ', "SOURCE-COMPUTER. X WITH DEBUGGING MODE.") +
           line('d', "    DISPLAY X."),
       "       " + area("SOURCE-COMPUTER. X WITH DEBUGGING MODE.") + "\n" +
           "       " + area("    DISPLAY X.") + "\n"},
      {"UndefinedIndicatorReadAsBlank", line('$', "    DISPLAY X."),
       "       " + area("    DISPLAY X.") + "\n"},
      {"DebuggingWithoutModeKeepsComments",
       line(' ', "    USE FOR DEBUGGING ON P.") + line('D', "    DISPLAY X."),
       "       " + area("    USE FOR DEBUGGING ON P.") + "\n" + "      *" +
           area("    DISPLAY X.") + "\n"},
      {"EjectIsComment", line(' ', "EJECT"), "       " + area("EJECT") + "\n"},
      {"ContinuedWord",
       line(' ', "    MOVE A") + line('-', "    BC TO D."),
       "           MOVE ABC TO D." + std::string(53, ' ') + "\n\n"},
      {"ContinuedPictureOverTwoLines",
       line(' ', "    05 X PIC S9(") + line('-', "     6)V") +
           line('-', "    9(2).") + line(' ', "    05 Y."),
       "           05 X PIC S9(6)V9(2)." + std::string(56, ' ') + "\n\n\n" +
           "       " + area("    05 Y.") + "\n"},
      {"BlankContinuationLine", line(' ', "    MOVE A") + line('-', ""),
       "       " + area("    MOVE A") + "\n" + "       " + area("") + "\n"},
      {"LiteralOverThreeLines",
       line(' ', area("    DISPLAY 'ABC")) + line('-', "    'DEF") +
           line('-', "    'GHI' UPON X."),
       "       " + area("    DISPLAY 'ABC") + "DEF" + std::string(57, ' ') +
           "GHI'\n\n" + "       " + area(std::string(9, ' ') + " UPON X.") +
           "\n"},
      {"CommentInsideContinuedLiteral",
       line(' ', area("    DISPLAY 'AB")) + line('*', " NOTE") +
           line('-', "    'CD'."),
       "       " + area("    DISPLAY 'AB") + "CD'\n" + "       " +
           area("        .") + "\n\n"},
      {"QuoteInLastColumnThenTwoQuotes",
       line(' ', "    MOVE \"" + std::string(54, 'A') + "\"") +
           line('-', "    \"\"B\" TO X."),
       "       " + area("    MOVE \"" + std::string(54, 'A') + "\"") +
           "\"B\"\n" + "       " + area(std::string(9, ' ') + "TO X.") + "\n"},
      {"CarriageReturnIsBlank", "000100     STOP RUN.\r\n",
       "       " + area("    STOP RUN.") + "\n"},
  };
  for (const Case &C : Cases) {
    ReadResult R = readAll(C.Source, 8192);
    EXPECT_EQ(R.Text, C.Expected) << C.Name;
    EXPECT_EQ(R.Last, 0) << C.Name;
  }
}

TEST(SourceReader, LongLogicalLineComesInBoundedPieces) {
  // A literal continued over many lines makes one long logical line.
  std::string Src = line(' ', area("    DISPLAY 'X"));
  for (int I = 0; I < 40; ++I)
    Src += line('-', "    '" + std::string(60, 'A' + I % 26));
  Src += line('-', "    'END'.");
  ReadResult Whole = readAll(Src, 8192);
  for (int Max : {1, 7, 100, 1000}) {
    ReadResult R = readAll(Src, Max);
    EXPECT_EQ(R.Text, Whole.Text) << Max;
    EXPECT_LE(R.LargestPiece, static_cast<size_t>(Max)) << Max;
    EXPECT_FALSE(R.Overrun) << Max;
  }
  EXPECT_GT(Whole.Text.size(), 2500u);
}

TEST(SourceReader, OverlongLineFailsTheRead) {
  // Lines of 300 and of 100,000 characters: refused with the 299 characters
  // read, the stream's state and the line's number; the echo is no longer
  // than the work area whatever the line's length.
  for (size_t Len : {300u, 100000u}) {
    std::string Src =
        line(' ', "    MOVE A TO B.") + std::string(Len, 'X') + "\n";
    testing::internal::CaptureStderr();
    ReadResult R = readAll(Src, 8192);
    std::string Err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(R.Last, -1) << Len;
    EXPECT_EQ(Err, "[INPUT]-E- : " + std::string(299, 'X') +
                       " : fail bit set : line 2\n")
        << Len;
  }

  // Through the parser entry the parse fails with status 1.
  TarpanFactory F;
  std::string Text = "       IDENTIFICATION DIVISION.\n" + std::string(300, 'X') +
                     "\n";
  testing::internal::CaptureStderr();
  int Res = F.createParseTreeWithBuffer(Text);
  std::string Err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(Res, 1);
  EXPECT_NE(Err.find(" : fail bit set : line 2"), std::string::npos);
}

TEST(SourceReader, OverlongBlankTailIsDropped) {
  // Blanks past the work area, with or without a carriage return, are no
  // text: the line reads as without them, and so does the next one. A
  // character after such blanks still refuses the line.
  for (const std::string &Tail :
       {std::string(400, ' '), std::string(300, ' ') + "\r"}) {
    std::string Src = line(' ', "    MOVE A TO B." + Tail) +
                      line(' ', "    MOVE C TO D.");
    ReadResult R = readAll(Src, 8192);
    EXPECT_EQ(R.Text, "       " + area("    MOVE A TO B.") + "\n" + "       " +
                          area("    MOVE C TO D.") + "\n");
  }
  std::string Src = line(' ', "    MOVE A TO B." + std::string(400, ' ') + "X");
  testing::internal::CaptureStderr();
  ReadResult R = readAll(Src, 8192);
  std::string Err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(R.Last, -1);
  EXPECT_NE(Err.find(" : fail bit set : line 1"), std::string::npos) << Err;
}

TEST(SourceReader, VariableFormatWidth) {
  std::string Text = std::string(200, 'A');
  ReadResult R = readAll(line(' ', Text), 8192, true);
  EXPECT_EQ(R.Text, "       " + area(Text, 244) + "\n");
  // A fixed-format read after a variable-format one uses 65 columns again.
  ReadResult F = readAll(line(' ', Text), 8192, false);
  EXPECT_EQ(F.Text, "       " + area(Text.substr(0, 65)) + "\n");
}

// A character the fixed format does not define in the indicator area is an
// error naming the line and the character; the line is read as if the
// area were blank. Lines before the program's first header are not program
// text (a PROCESS line from column 1) and are not looked at.
TEST(SourceReader, UndefinedIndicatorIsAnError) {
  auto Source = [](char a, char b) {
    return std::string("PROCESS NOSEQ\n") + "       ID DIVISION.\n" +
           line(a, "    DISPLAY 'A'.") + line(' ', "    DISPLAY 'B'.") +
           line(b, "    DISPLAY 'C'.") + line(' ', "    STOP RUN.");
  };
  // A control character (a tab, a NUL, a CR before more text) is shown by
  // its code.
  struct {
    char Bad;
    const char *Shown;
  } Bads[] = {{'$', "$"},      {'x', "x"},       {'#', "#"},
              {'\t', "X'09'"}, {'\0', "X'00'"}, {'\r', "X'0D'"}};
  for (const auto &B : Bads) {
    char Bad = B.Bad;
    testing::internal::CaptureStderr();
    scannertest::DumpResult R =
        scannertest::dumpTokens(Source(Bad, 'X'), scannertest::DumpOptions());
    std::string Err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Err, std::string("[INPUT]-E- : Invalid character [") + B.Shown +
                       "] in the indicator area (3.7)\n"
                       "[INPUT]-E- : Invalid character [X] in the indicator "
                       "area (5.7)\n");
    EXPECT_EQ(R.Errors, 2) << Bad;
    scannertest::DumpResult Blank =
        scannertest::dumpTokens(Source(' ', ' '), scannertest::DumpOptions());
    EXPECT_EQ(scannertest::formatTokens(R), scannertest::formatTokens(Blank));
    EXPECT_EQ(Blank.Errors, 0);
  }
  // The defined indicators and a line too short to reach column 7.
  testing::internal::CaptureStderr();
  scannertest::DumpResult Good = scannertest::dumpTokens(
      std::string("       ID DIVISION.\n") + line('*', " NOTE") +
          line('/', " PAGE") + line('D', "    DISPLAY 'D'.") +
          line('d', "    DISPLAY 'D'.") + "\n12345\n" +
          line(' ', "    DISPLAY 'A") + line('-', "    'B'."),
      scannertest::DumpOptions());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(Good.Errors, 0);

  // A tab in the sequence area counts as one column: the message names it
  // when the character it shifts into column 7 is no indicator.
  testing::internal::CaptureStderr();
  scannertest::DumpResult Tab = scannertest::dumpTokens(
      std::string("       ID DIVISION.\n") + "\tDISPLAY 'A'.\n",
      scannertest::DumpOptions());
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "[INPUT]-E- : Invalid character [A] in the indicator area (2.7) "
            "after a tab in column 1, which counts as one column\n");
  EXPECT_EQ(Tab.Errors, 1);
}

// The sequence area takes any byte, a NUL or a tab included, and the rest
// of the line is read; a CR that ends a line (CRLF) is no text, also in
// column 7 of a short line.
TEST(SourceReader, SequenceAreaTakesAnyByte) {
  for (const std::string &Seq :
       {std::string(6, '\0'), std::string("\t\x01\xff\r0\0", 6),
        std::string("ABCDEF")}) {
    ReadResult R = readAll(Seq + "     DISPLAY 'A'.\n", 8192);
    EXPECT_EQ(R.Text, "       " + area("    DISPLAY 'A'.") + "\n");
  }
  testing::internal::CaptureStderr();
  ReadResult R =
      readAll("000100     DISPLAY 'A'.\r\n      \r\n000300\r\n", 8192);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(R.Text, "       " + area("    DISPLAY 'A'.") + "\n" + "       " +
                        area("") + "\n" + "       " + area("") + "\n");
}

// A text that is no program at all is not looked at.
TEST(SourceReader, TextBeforeAnyProgramIsNotLookedAt) {
  testing::internal::CaptureStderr();
  scannertest::DumpResult R = scannertest::dumpTokens(
      "hello world\nsome$more text\n", scannertest::DumpOptions());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(R.Errors, 0);
}

} // namespace
