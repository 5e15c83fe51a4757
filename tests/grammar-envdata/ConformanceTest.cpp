// Every conformance program of the CCVS-85 suite gets through its
// identification, environment and data divisions without a syntax error.
// The programs are read from the shared suite at run time; the test is
// skipped when the suite is absent.
#include "EnvDataFixture.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

using namespace tarpan;
using namespace envdatatest;

namespace {

// Installation names of the X-cards, each as wide as the card it replaces.
const std::pair<const char *, const char *> XCards[] = {
    {"XXXXX082", "LINUX-PC"}, {"XXXXX083", "LINUX-PC"},
    {"XXXXX084", "STANDARD"}, {"XXXXX056", "SYSOUT  "},
    {"XXXXX057", "SYSIN   "}, {"XXXXX081", "\"#!%^&@\""},
    {"XXXXX090", "66      "}, {"XXXXX091", "69      "},
    {"XXXXX031", "\"PASSWD\""}, {"XXXXX033", "\"PASSWD\""},
    {"XXXXX068", "4096    "},
};

// One line of a raw program made ready: X-cards replaced, optional code
// (a letter in column 7) commented out except the page-overflow lines (Y).
std::string prepareLine(std::string line) {
  for (const auto &card : XCards) {
    size_t at = line.find(card.first);
    if (at != std::string::npos)
      line.replace(at, 8, card.second);
  }
  for (size_t at = line.find("XXXXX0"); at != std::string::npos;
       at = line.find("XXXXX0", at + 1))
    if (at + 8 <= line.size() && isdigit((unsigned char)line[at + 6]) &&
        isdigit((unsigned char)line[at + 7]))
      line.replace(at, 5, "XFILE");
  if (line.size() > 6) {
    if (line[6] == 'Y')
      line[6] = ' ';
    else if (line[6] >= 'A' && line[6] <= 'Z')
      line[6] = '*';
  }
  return line;
}

std::string prepareProgram(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::string line, text;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    text += prepareLine(line) + "\n";
  }
  return text;
}

// The files of dir whose names begin with prefix and end with suffix.
std::vector<std::string> fileNames(const std::string &dir,
                                   const std::string &prefix,
                                   const std::string &suffix) {
  std::vector<std::string> names;
  if (DIR *d = opendir(dir.c_str())) {
    while (dirent *e = readdir(d)) {
      std::string name = e->d_name;
      if (name.size() > prefix.size() + suffix.size() &&
          name.compare(0, prefix.size(), prefix) == 0 &&
          name.compare(name.size() - suffix.size(), suffix.size(), suffix) ==
              0)
        names.push_back(name);
    }
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The copybooks of the suite, prepared like the programs, in a directory
// of their own under the temporary directory.
std::string preparedCopybooks(const std::string &dir) {
  const char *tmp = std::getenv("TMPDIR");
  std::string out = std::string(tmp ? tmp : "/tmp") + "/envdata-ccvs-" +
                    std::to_string(getpid());
  mkdir(out.c_str(), 0700);
  for (const std::string &name : fileNames(dir, "", ".CPY")) {
    std::ofstream file(out + "/" + name, std::ios::binary);
    file << prepareProgram(dir + "/" + name);
  }
  return out;
}

// Programs that the suite's preparation leaves unreadable in their first
// three divisions, or that use what the grammar does not read, and why.
const std::map<std::string, const char *> KnownFaults = {
    {"CM101M.CBL", "COMMUNICATION SECTION"},
    {"CM102M.CBL", "COMMUNICATION SECTION"},
    {"CM103M.CBL", "COMMUNICATION SECTION"},
    {"CM104M.CBL", "COMMUNICATION SECTION"},
    {"CM105M.CBL", "COMMUNICATION SECTION"},
    {"CM201M.CBL", "COMMUNICATION SECTION"},
    {"CM202M.CBL", "COMMUNICATION SECTION"},
    {"CM303M.CBL", "COMMUNICATION SECTION"},
    {"CM401M.CBL", "COMMUNICATION SECTION"},
    {"DB205A.CBL", "COMMUNICATION SECTION"},
    {"DB304M.CBL", "COMMUNICATION SECTION"},
    {"NC174A.CBL", "optional SPECIAL-NAMES header commented out, CLASS left"},
    {"NC254A.CBL", "optional SPECIAL-NAMES header commented out, CLASS left"},
    {"OBNC1M.CBL", "X-card 067 (a memory size) becomes a name"},
    {"IX302M.CBL", "X-card 053 (an I-O-CONTROL clause) becomes a name"},
    {"RL302M.CBL", "X-card 053 (an I-O-CONTROL clause) becomes a name"},
    {"SQ302M.CBL", "X-card 053 (an I-O-CONTROL clause) becomes a name"},
    {"SQ401M.CBL", "X-card 086 (a data clause) becomes a name"},
    {"RW301M.CBL", "an RD entry with no clauses and no report groups"},
    {"RW302M.CBL", "an RD entry with no clauses and no report groups"},
};

// The messages of the environment- and data-division rules.
const char *const EnvDataMessages[] = {
    "Incomplete or unknown EnvironmentDivision Section.",
    "Incomplete or unknown Object-Computer entry.",
    "Incomplete or unknown Special-Names paragraph clause.",
    "Incomplete or unknown File-Control paragraph clause.",
    "Incomplete or unknown I-O-Control paragraph clause.",
    "Incomplete or unknown DataDivision Section.",
    "Incomplete or unknown FileDescription clause.",
    "Incomplete or unknown DataDescription entry.",
    "Invalid or Repeated DataDescription Clause.",
    "More than three clauses in the OBJECT-COMPUTER paragraph.",
};

// Why a program does not get through its first three divisions, or "".
std::string divisionFault(const std::string &dir, const std::string &copybooks,
                          const std::string &name) {
  std::string source = prepareProgram(dir + "/" + name);
  TarpanFactory factory;
  factory.addCopyLibList(copybooks);
  factory.setReportWriter(name.compare(0, 2, "RW") == 0);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  int result = factory.createParseTreeWithBuffer(source);
  std::string err = testing::internal::GetCapturedStderr();
  testing::internal::GetCapturedStdout();
  for (const char *message : EnvDataMessages)
    if (err.find(message) != std::string::npos)
      return message;
  Program *tree = factory.getProgram();
  if (!tree || tree->getSourceUnitListSize() == 0)
    return "no tree (result " + std::to_string(result) + "): " +
           err.substr(0, err.find('\n'));
  // A syntax error ahead of the first program's procedure division.
  SourceUnit *unit = *tree->getSourceUnitListBegin();
  unsigned procLine = unit->getProcDiv()
                          ? unit->getProcDiv()->getNode()->getBeginLineNo()
                          : ~0u;
  for (ParseError *e : factory.getErrorManager().getErrorList())
    if (e->getErrorNode()->getBeginLineNo() < procLine)
      return e->getErrorMessage();
  return "";
}

class Conformance : public testing::TestWithParam<const char *> {
protected:
  static void SetUpTestSuite() {
    if (!fileNames(NIST_DIR, "", ".CBL").empty())
      Copybooks = preparedCopybooks(NIST_DIR);
  }
  static void TearDownTestSuite() {
    if (Copybooks.empty())
      return;
    for (const std::string &name : fileNames(Copybooks, "", ".CPY"))
      unlink((Copybooks + "/" + name).c_str());
    rmdir(Copybooks.c_str());
  }
  static std::string Copybooks;
};

std::string Conformance::Copybooks;

TEST_P(Conformance, ProgramsGetThroughTheirDataDivision) {
  std::string dir = NIST_DIR;
  std::vector<std::string> names = fileNames(dir, GetParam(), ".CBL");
  if (names.empty())
    GTEST_SKIP() << "no conformance programs in " << dir;
  int passed = 0;
  for (const std::string &name : names) {
    std::string fault = divisionFault(dir, Copybooks, name);
    auto known = KnownFaults.find(name);
    if (fault.empty())
      ++passed;
    else if (known == KnownFaults.end())
      ADD_FAILURE() << name << ": " << fault;
  }
  std::cout << passed << " of " << names.size() << " " << GetParam()
            << " programs get through their data division\n";
}

// One test per module (the two large ones by their first digit), so
// that they run side by side.
INSTANTIATE_TEST_SUITE_P(Modules, Conformance,
                         testing::Values("CM", "DB", "EX", "IC", "IF", "IX",
                                         "NC1", "NC2", "NC3", "NC4", "OB",
                                         "RL", "RW", "SG", "SM", "SQ1", "SQ2",
                                         "SQ3", "SQ4", "ST"));

} // namespace
