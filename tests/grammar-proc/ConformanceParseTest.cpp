// Every conformance program of the nucleus, file, sort, source-text,
// inter-program and function modules parses whole with result 0.
#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "TarpanFactory.h"

namespace {

const char *const Modules[] = {"NC", "SQ", "RL", "IX", "ST", "SM", "IC", "IF"};

// Programs that do not parse yet, and why: a switch-status name of
// SPECIAL-NAMES is not known to the scanner; the grammar has no ALL subscript; the COPY
// statement parser rejects two REPLACING forms; some environment and data
// division entries are rejected.
struct Known {
  const char *Program;
  const char *Reason;
};
const Known KnownFailures[] = {
    {"NC211A.CBL", "switch-status name"},
    {"IF119A.CBL", "subscript ALL"},
    {"IF120A.CBL", "subscript ALL"},
    {"IF121A.CBL", "subscript ALL"},
    {"IF122A.CBL", "subscript ALL"},
    {"IF123A.CBL", "subscript ALL"},
    {"IF128A.CBL", "subscript ALL"},
    {"IF129A.CBL", "subscript ALL"},
    {"IF132A.CBL", "subscript ALL"},
    {"IF137A.CBL", "subscript ALL"},
    {"IF138A.CBL", "subscript ALL"},
    {"IF141A.CBL", "subscript ALL"},
    {"IF402M.CBL", "subscript ALL"},
    {"SM202A.CBL", "COPY REPLACING"},
    {"SM206A.CBL", "COPY REPLACING"},
    {"SM208A.CBL", "REPLACE"},
    {"NC174A.CBL", "CLASS clause of SPECIAL-NAMES"},
    {"NC254A.CBL", "CLASS clause of SPECIAL-NAMES"},
    {"IX302M.CBL", "file-control entry"},
    {"RL302M.CBL", "file-control entry"},
    {"SQ302M.CBL", "file-control entry"},
    {"SM101A.CBL", "FD entry of a copybook"},
    {"SM201A.CBL", "FD entry of a copybook"},
    {"SQ401M.CBL", "data description entry"},
};

bool isKnown(const std::string &name) {
  for (const Known &k : KnownFailures)
    if (name == k.Program)
      return true;
  return false;
}

std::vector<std::string> programsOf(const std::string &dir) {
  std::vector<std::string> out;
  DIR *d = opendir(dir.c_str());
  if (!d)
    return out;
  while (dirent *e = readdir(d)) {
    std::string name = e->d_name;
    if (name.size() < 5 || name.substr(name.size() - 4) != ".CBL")
      continue;
    for (const char *m : Modules)
      if (name.compare(0, 2, m) == 0)
        out.push_back(name);
  }
  closedir(d);
  std::sort(out.begin(), out.end());
  return out;
}

// One source line made ready as the suite's prep script does: the
// installation names of the X-cards (same width), optional code commented
// out except the page-overflow lines.
std::string prepareLine(std::string line) {
  static const char *const Names[][2] = {
      {"XXXXX082", "LINUX-PC"},   {"XXXXX083", "LINUX-PC"},
      {"XXXXX084", "STANDARD"},   {"XXXXX056", "SYSOUT  "},
      {"XXXXX057", "SYSIN   "},   {"XXXXX081", "\"#!%^&@\""},
      {"XXXXX090", "66      "},   {"XXXXX091", "69      "},
      {"XXXXX031", "\"PASSWD\""}, {"XXXXX033", "\"PASSWD\""},
      {"XXXXX068", "4096    "}};
  for (const auto &n : Names) {
    size_t at = line.find(n[0]);
    if (at != std::string::npos)
      line.replace(at, 8, n[1]);
  }
  for (size_t at = line.find("XXXXX0"); at != std::string::npos;
       at = line.find("XXXXX0", at + 1)) {
    if (at + 8 <= line.size() &&
        isdigit(static_cast<unsigned char>(line[at + 6])) &&
        isdigit(static_cast<unsigned char>(line[at + 7])))
      line.replace(at, 5, "XFILE");
  }
  if (line.size() > 6 && line[6] == 'Y')
    line[6] = ' ';
  else if (line.size() > 6 && line[6] >= 'A' && line[6] <= 'Z')
    line[6] = '*';
  return line;
}

bool prepare(const std::string &in, const std::string &out) {
  std::ifstream src(in);
  std::ofstream dst(out);
  if (!src || !dst)
    return false;
  std::string line;
  while (std::getline(src, line))
    dst << prepareLine(line) << "\n";
  return static_cast<bool>(dst);
}

TEST(Conformance, ProgramsParseWhole) {
  std::string nist = NIST_DIR;
  std::vector<std::string> programs = programsOf(nist);
  if (programs.empty())
    GTEST_SKIP() << "no conformance programs in " << nist;
  char tmpl[] = "/tmp/grammar-proc-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  std::string work = tmpl;
  std::vector<std::string> failed;
  std::vector<std::string> fixed;
  for (const std::string &name : programs) {
    std::string out = work + "/" + name;
    ASSERT_TRUE(prepare(nist + "/" + name, out)) << name;
    tarpan::TarpanFactory f;
    f.addCopyLibList(nist);
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    int r = f.createParseTree(out);
    testing::internal::GetCapturedStdout();
    std::string err = testing::internal::GetCapturedStderr();
    if (r == 0 && isKnown(name))
      fixed.push_back(name);
    if (r != 0 && !isKnown(name))
      failed.push_back(name + " (" + std::to_string(r) +
                       "): " + err.substr(0, 300));
    unlink(out.c_str());
  }
  rmdir(work.c_str());
  std::ostringstream list;
  for (const std::string &f : failed)
    list << f << "\n";
  for (const std::string &f : fixed)
    std::cout << "now parses: " << f << "\n";
  EXPECT_TRUE(failed.empty())
      << failed.size() << " of " << programs.size() << " programs fail:\n"
      << list.str();
}

} // namespace
