// The message table against its golden copy, and the collector's lines.
#include "CheckerBuilder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace checkertest;

namespace {

struct GoldenRow {
  int Row;
  int Number;
  std::string Text;
};

// Splits each line at its first two tabs into row, number and text; the text keeps its own spaces
// and any further tabs. With tabs at positions 1 and 6, the number is the 6 - 1 - 1 = 4 characters
// from position 2. A file that cannot be opened gives an empty list, which the size assertion in
// the test catches.
std::vector<GoldenRow> readGolden() {
  std::vector<GoldenRow> rows;
  std::ifstream in(QMCOB_CHECKER_SOURCE_DIR "/messages.golden");
  std::string line;
  while (std::getline(in, line)) {
    size_t t1 = line.find('\t'), t2 = line.find('\t', t1 + 1);
    rows.push_back({std::stoi(line.substr(0, t1)),
                    std::stoi(line.substr(t1 + 1, t2 - t1 - 1)),
                    line.substr(t2 + 1)});
  }
  return rows;
}

TEST(MessageTable, EveryRowHasTheGoldenNumberAndText) {
  std::vector<GoldenRow> golden = readGolden();
  ASSERT_EQ(golden.size(), 404u);
  ASSERT_EQ(static_cast<int>(ERROR_CODE_COUNT), 404);
  for (const GoldenRow &g : golden) {
    SCOPED_TRACE("row " + std::to_string(g.Row));
    // Stops before a golden row could index past the end of the table. The next check, Code equal
    // to the row, is what lets an ErrorCode serve as the index into ErrorInfoStruct.
    ASSERT_LT(g.Row, ERROR_CODE_COUNT);
    const ErrorInfo &info = ErrorInfoStruct[g.Row];
    EXPECT_EQ(info.Code, g.Row);
    EXPECT_EQ(info.Number, g.Number);
    EXPECT_EQ(std::string(info.Text), g.Text);
  }
}

TEST(MessageTable, RepeatedNumbersAreToldApartByRow) {
  struct {
    ErrorCode First, Second;
    int Number;
  } cases[] = {{ERR_3527_NUMVAL_ARG, ERR_3527_SORT_USING, 3527},
               {ERR_3528_SUBSCRIPT_ZERO, ERR_3528_INSPECT_ID, 3528},
               {ERR_3529_RECORD_SIZE, ERR_3529_TALLYING_ID, 3529}};
  // The first codes fill rows 181 to 183, and their partners stand 133 rows later, at 314 to 316.
  int row = 181;
  for (auto &c : cases) {
    EXPECT_EQ(c.First, row);
    EXPECT_EQ(c.Second, row + 133);
    EXPECT_EQ(ErrorInfoStruct[c.First].Number, c.Number);
    EXPECT_EQ(ErrorInfoStruct[c.Second].Number, c.Number);
    EXPECT_STRNE(ErrorInfoStruct[c.First].Text, ErrorInfoStruct[c.Second].Text);
    ++row;
  }
}

TEST(ErrorHandler, LinesInPushingOrderWithSeverityAndCounts) {
  ErrorHandler eh;
  Node *n = new Node("prog.cbl", 57, 20, 57, 31);
  EXPECT_FALSE(eh.HasOccuredError());
  EXPECT_FALSE(eh.HasOccuredWarn());
  eh.PushWarn(ERR_3528_SUBSCRIPT_ZERO, n);
  eh.PushError(ERR_3311, n, "X");
  // An equal message at the same place is kept and counted again, so the handler ends with four
  // errors beside the one warning.
  eh.PushError(ERR_3311, n, "X");
  eh.PushError(ERR_3282, new Node());
  eh.PushError(ERR_3575, n);
  std::vector<std::string> expected = {
      "prog.cbl:57:20 - 57:31 warning 3528 : The lowest possible subscript "
      "value is 1. A value of 1 was assumed.",
      "prog.cbl:57:20 - 57:31 error 3311 : Identifier 'X' is not unique",
      "prog.cbl:57:20 - 57:31 error 3311 : Identifier 'X' is not unique",
      "empty:0:0 - 0:0 error 3282 :  Subordinate entries cannot contain a "
      "JUSTIFIED or SYNCHRONIZED clause for a VALUE clause with a group item.",
      "prog.cbl:57:20 - 57:31 error 3575 : The Group item must have child "
      "more than one. "};
  EXPECT_EQ(lines(eh), expected);
  EXPECT_EQ(eh.getErrorCount(), 4);
  EXPECT_EQ(eh.getWarnCount(), 1);
  EXPECT_TRUE(eh.HasOccuredError());
  EXPECT_TRUE(eh.HasOccuredWarn());
}

TEST(ErrorHandler, ReportPrintsEachLineOnceAndMayRepeat) {
  ErrorHandler eh;
  eh.PushError(ERR_1001, new Node("a.cbl", 1, 2, 3, 4));
  eh.PushWarn(ERR_3528_SUBSCRIPT_ZERO, new Node("a.cbl", 5, 6, 7, 8));
  char buf[4096] = {0};
  // The stream gets one byte less than buf, so the zeroed last byte ends the string. fclose
  // flushes the text, so buf may be read only after it.
  std::FILE *out = fmemopen(buf, sizeof buf - 1, "w");
  eh.Report(out);
  eh.Report(out);
  std::fclose(out);
  std::string text(buf);
  std::string once =
      "a.cbl:1:2 - 3:4 error 1001 : " + std::string(ErrorInfoStruct[0].Text) +
      "\na.cbl:5:6 - 7:8 warning 3528 : " +
      ErrorInfoStruct[ERR_3528_SUBSCRIPT_ZERO].Text + "\n";
  EXPECT_EQ(text, once + once);
}

TEST(ErrorHandler, LongTextIsCutToTheBuffer) {
  ErrorHandler eh;
  std::string literal(600, '9');
  eh.PushError(ERR_3304, new Node(), literal.c_str());
  // The 600 digits do not fit: the text is cut at 255 characters, and its beginning stays intact.
  const std::string &text = eh.getEntries().front()->getText();
  EXPECT_EQ(text.size(), 255u);
  EXPECT_EQ(text.compare(0, 20, "The literal exceeds "), 0);
}

} // namespace
