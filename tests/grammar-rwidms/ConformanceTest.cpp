// The report-writer programs of the CCVS-85 suite parse whole with the
// report-writer dialect on. The programs are read from the shared suite at
// run time and prepared by its prep script; the test is skipped when the
// suite is absent.
#include "RwIdmsFixture.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

using namespace rwtest;

extern char **environ;

namespace {

// The text of one program of the suite made ready by the suite's own prep
// script (X-cards replaced, optional code commented out); empty when the
// program or the script is absent.
std::string preparedProgram(const char *name) {
  std::string in = std::string(NIST_DIR) + "/" + name + ".CBL";
  std::string prep = std::string(NIST_DIR) + "/prep";
  if (access(in.c_str(), R_OK) != 0 || access(prep.c_str(), R_OK) != 0)
    return "";
  char out[] = "/tmp/rwidms-prep-XXXXXX";
  int fd = mkstemp(out);
  if (fd < 0)
    return "";
  close(fd);
  const char *argv[] = {"/bin/sh", prep.c_str(), in.c_str(), out, nullptr};
  pid_t pid;
  int status = -1;
  if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr,
                  const_cast<char *const *>(argv), environ) == 0)
    waitpid(pid, &status, 0);
  std::ifstream prepared(out, std::ios::binary);
  std::stringstream text;
  text << prepared.rdbuf();
  unlink(out);
  return status == 0 ? text.str() : "";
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
                                           "RW104A", "RW301M", "RW302M"));

} // namespace
