// Shared helpers of the export tests.
#include "XmlHarness.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include <gtest/gtest.h>

#include "CobolParser.h"

namespace xmltest {

// Covers both a parse that built no program and a program with an empty source list; the begin
// iterator may only be dereferenced after the size check.
tarpan::SourceUnit *Parsed::unit() const {
  if (!Root || Root->getSourceUnitListSize() == 0)
    return nullptr;
  return *Root->getSourceUnitListBegin();
}

Parsed parse(const std::string &text, const Options &options) {
  // A folder per process: tests run side by side and reuse the name.
  std::string dir =
      std::string(P_tmpdir) + "/xmlexport-" + std::to_string(getpid());
  mkdir(dir.c_str(), 0700);
  std::string path = dir + "/TEST.cbl";
  {
    // The inner block closes the stream, so the whole text is on disk before the parser opens the
    // path.
    std::ofstream f(path, std::ios::binary);
    f << text;
  }
  Parsed p;
  auto *parser = new tarpan::CobolParser(); // the tree outlives the test
  // Captures are global to the test framework and cannot be nested, so a caller must not hold one
  // of its own while it calls this function.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  p.Result = parser->ParseCobol(path.c_str(), {}, false, false,
                                options.Fujitsu, options.ReportWriter, false,
                                options.Osvs, false);
  p.Root = parser->getRoot();
  // Without a program Passes keeps its initial 0, so a caller has to look at Result or Root before
  // it reads 0 as success.
  if (p.Root)
    p.Passes = parser->Analyze(options.Fujitsu);
  p.Err = testing::internal::GetCapturedStderr();
  p.Out = testing::internal::GetCapturedStdout();
  // The file goes first because rmdir only removes an empty folder.
  std::remove(path.c_str());
  rmdir(dir.c_str());
  return p;
}

std::string fixedForm(const std::vector<std::string> &lines) {
  std::string text;
  for (const std::string &l : lines) {
    if (!l.empty() && (l[0] == '*' || l[0] == '-'))
      text += "      " + l + "\n";
    else
      text += "       " + l + "\n";
  }
  return text;
}

// The lines are put into fixed form here, so callers pass them unindented; running them through
// fixedForm beforehand would shift them a second time.
std::string program(const std::vector<std::string> &lines) {
  std::vector<std::string> all = {"IDENTIFICATION DIVISION.", "PROGRAM-ID. T."};
  all.insert(all.end(), lines.begin(), lines.end());
  return fixedForm(all);
}

std::string print(const tinyxml2::XMLElement *e, bool withLoc) {
  return tarpan::printElement(e, withLoc);
}

} // namespace xmltest
