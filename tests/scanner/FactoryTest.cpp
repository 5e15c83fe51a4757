// The parser's entry object: result codes and what a parse leaves behind.
#include <gtest/gtest.h>

#include "Program.h"
#include "TarpanFactory.h"

using namespace tarpan;

namespace {

TEST(Factory, MissingFileIsResultThree) {
  TarpanFactory F;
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
  ASSERT_NE(F.getFileName(), nullptr);
  EXPECT_EQ(*F.getFileName(), "STRINGSTREAM");
  EXPECT_EQ(R, 0);
}

TEST(Factory, TextWithNulIsRefused) {
  TarpanFactory F;
  std::string Text = "       IDENTIFICATION DIVISION.\n";
  Text += '\0';
  Text += "       PROGRAM-ID. HELLO.\n";
  testing::internal::CaptureStderr();
  int R = F.createParseTreeWithBuffer(Text);
  std::string Err = testing::internal::GetCapturedStderr();
  EXPECT_NE(R, 0);
  EXPECT_NE(Err.find("NUL"), std::string::npos);
  EXPECT_EQ(F.getProgram(), nullptr);
}

TEST(Factory, ScannerFailureIsTheResult) {
  TarpanFactory F;
  std::string Text = "       IDENTIFICATION DIVISION.\n"
                     "       PROGRAM-ID. HELLO.\n"
                     "       DATA DIVISION.\n"
                     "       SCREEN SECTION;\n";
  testing::internal::CaptureStderr();
  int R = F.createParseTreeWithBuffer(Text);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(R, -1);
}

} // namespace
