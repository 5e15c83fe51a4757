// checker_tool: parses a COBOL source, converts it, checks it and prints the
// diagnostic lines on the standard output. With --expect FILE it compares the
// lines with FILE instead and exits 0 when they match, 1 when they differ.
// Exits 77 when the source cannot be parsed or converted, 2 on bad usage.
#include "AST/CompileOption.h"
#include "Analyzer/SemanticChecker.h"
#include "Analyzer/TopLevel.h"
#include "ConvertAST.h"
#include "Program.h"
#include "TarpanFactory.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Runs one source through parser, converter and checker in that order, each stage needing the
// result of the one before. The command line sets the shared compile options first, and the
// diagnostics collected at the end decide the output and exit code.
const int ExitUnavailable = 77;

int usage() {
  std::fprintf(stderr, "usage: checker_tool [--check-file-id] [--enable-rw] "
                       "[--enable-osvs] [--enable-cbltdli] [--enable-aertdli] "
                       "[--expect FILE] SOURCE\n");
  return 2;
}

// Line ends are kept, because the caller compares the whole text exactly.
std::string readFile(const std::string &path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

} // namespace

int main(int argc, char **argv) {
  std::string source, expect;
  bool fileId = false, rw = false, osvs = false, cbltdli = false,
       aertdli = false;
  // An --expect without a following argument falls through to usage(), as do an unknown option and
  // a second source name.
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--check-file-id")
      fileId = true;
    else if (a == "--enable-rw")
      rw = true;
    else if (a == "--enable-osvs")
      osvs = true;
    else if (a == "--enable-cbltdli")
      cbltdli = true;
    else if (a == "--enable-aertdli")
      aertdli = true;
    else if (a == "--expect" && i + 1 < argc)
      expect = argv[++i];
    else if (!a.empty() && a[0] != '-' && source.empty())
      source = a;
    else
      return usage();
  }
  if (source.empty())
    return usage();

  qmcob::TopLevel::getTopLevelInstance(source);
  // The options are not passed to the later stages but set on this instance, so they must be in
  // place before parsing and checking start.
  qmcob::CompileOption *opt = qmcob::CompileOption::getCompileOptionInstance();
  opt->setCheckFileID(fileId);
  opt->setOptionEnableRw(rw);
  opt->setOptionEnableOsvs(osvs);
  opt->setOptionEnableCbltdli(cbltdli);
  opt->setOptionEnableAertdli(aertdli);

  tarpan::TarpanFactory factory;
  // The parser takes the report writer switch separately from the compile option.
  factory.setReportWriter(rw);
  if (factory.createParseTree(source) != 0 || !factory.getProgram()) {
    std::fprintf(stderr, "checker_tool: %s does not parse\n", source.c_str());
    return ExitUnavailable;
  }
  tarpan::ConvertAST converter;
  factory.getProgram()->accept(converter);
  qmcob::Program *program = converter.getProgram();
  if (!program || program->getSourceUnitListSize() == 0) {
    std::fprintf(stderr, "checker_tool: %s does not convert\n", source.c_str());
    return ExitUnavailable;
  }

  qmcob::ErrorHandler errors;
  qmcob::SemanticChecker checker(errors);
  checker.semanticCheck(*program);
  std::string out;
  // Each entry ends in a newline, the last included, so an expected file must too; no entries give
  // an empty text.
  for (const qmcob::ErrorEntry *e : errors.getEntries())
    out += e->formatLine() + "\n";
  if (expect.empty()) {
    std::fputs(out.c_str(), stdout);
    // Without --expect the exit code follows the error state; with it, only the comparison counts,
    // so a source with expected errors exits 0.
    return errors.HasOccuredError() ? 1 : 0;
  }
  std::string wanted = readFile(expect);
  if (out == wanted)
    return 0;
  std::fprintf(stderr,
               "checker_tool: diagnostics differ\n--- expected\n%s"
               "--- got\n%s",
               wanted.c_str(), out.c_str());
  return 1;
}
