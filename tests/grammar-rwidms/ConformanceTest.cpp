// The report-writer programs of the CCVS-85 suite parse whole with the
// report-writer dialect on. The programs are read from the shared suite at
// run time, prepared as its prep script does; the test is skipped when the
// suite is absent.
#include "RwIdmsFixture.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace rwtest;

namespace {

// Installation names of the X-cards, each as wide as the card it replaces.
const std::pair<const char *, const char *> XCards[] = {
    {"XXXXX082", "LINUX-PC"},   {"XXXXX083", "LINUX-PC"},
    {"XXXXX084", "STANDARD"},   {"XXXXX056", "SYSOUT  "},
    {"XXXXX057", "SYSIN   "},   {"XXXXX081", "\"#!%^&@\""},
    {"XXXXX090", "66      "},   {"XXXXX091", "69      "},
    {"XXXXX031", "\"PASSWD\""}, {"XXXXX033", "\"PASSWD\""},
    {"XXXXX068", "4096    "},
};

// One raw line made ready: X-cards replaced, optional code commented out
// except the page-overflow lines.
std::string prepareLine(std::string line) {
  for (const auto &card : XCards) {
    size_t at = line.find(card.first);
    if (at != std::string::npos)
      line.replace(at, 8, card.second);
  }
  for (size_t at = line.find("XXXXX0"); at != std::string::npos;
       at = line.find("XXXXX0", at + 1))
    line.replace(at, 5, "XFILE");
  if (line.size() > 6) {
    if (line[6] == 'Y')
      line[6] = ' ';
    else if (line[6] >= 'A' && line[6] <= 'Z')
      line[6] = '*';
  }
  return line;
}

// The prepared text of one program of the suite; empty when it is absent.
std::string preparedProgram(const char *name) {
  std::ifstream in(std::string(NIST_DIR) + "/" + name + ".CBL",
                   std::ios::binary);
  std::string line, source;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    source += prepareLine(line) + "\n";
  }
  return source;
}

class ReportWriterPrograms : public ::testing::TestWithParam<const char *> {};

TEST_P(ReportWriterPrograms, ParseWithoutErrors) {
  std::string source = preparedProgram(GetParam());
  if (source.empty())
    GTEST_SKIP() << "no conformance suite at " << NIST_DIR;
  Parsed p = parseText(source, {true, false, false});
  EXPECT_EQ(0, p.Result) << p.Errors;
  EXPECT_EQ(0, p.ErrorCount) << p.Errors;
  EXPECT_EQ(std::string::npos, p.Errors.find("syntax error")) << p.Errors;
  EXPECT_FALSE(reports(p.Tree).empty());
}

INSTANTIATE_TEST_SUITE_P(Ccvs, ReportWriterPrograms,
                         ::testing::Values("RW101A", "RW102A", "RW103A",
                                           "RW104A"));

// The message programs write RD entries without clauses, which the
// grammar refuses: the parse reports them and still reads the whole
// program, the report section and the procedure division included.
class ReportWriterMessagePrograms
    : public ::testing::TestWithParam<const char *> {};

TEST_P(ReportWriterMessagePrograms, ParseWholeWithMessages) {
  std::string source = preparedProgram(GetParam());
  if (source.empty())
    GTEST_SKIP() << "no conformance suite at " << NIST_DIR;
  Parsed p = parseText(source, {true, false, false});
  EXPECT_NE(std::string::npos, p.Errors.find("syntax error")) << p.Errors;
  EXPECT_FALSE(reports(p.Tree).empty()) << p.Errors;
  EXPECT_FALSE(statements(p.Tree).empty()) << p.Errors;
}

INSTANTIATE_TEST_SUITE_P(Ccvs, ReportWriterMessagePrograms,
                         ::testing::Values("RW301M", "RW302M"));

} // namespace
