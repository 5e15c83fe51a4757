// The passes on trees that the parser builds from the fixture sources, and
// the nucleus programs of the CCVS-85 suite through the three passes of the
// compile chain. A fixture whose divisions the parser does not build yet is
// skipped.
#include "ParseSource.h"
#include "PassRun.h"
#include "TreeBuilder.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

using namespace passtest;

namespace {

// Parses a source; null when it does not parse.
Program *parse(const std::string &path, bool idms = false) {
  qmtest::Dialect d;
  d.Idms = idms;
  const qmtest::Parse &p = qmtest::keep(qmtest::parseSourceFile(path, d));
  // Any result but 0 gives null, whatever tree came with it, so callers have one pointer to test.
  return p.Result == 0 ? p.Tree : nullptr;
}

// Takes the null of a failed parse as well as an empty unit list, which lets PARSE_FIXTURE call it
// on the result of parse directly.
SourceUnit *firstUnit(Program *p) {
  if (!p || p->getSourceUnitListSize() == 0)
    return nullptr;
  return *p->getSourceUnitListBegin();
}

// Declares var in the caller's scope, so the macro cannot be wrapped in a block of its own. FAIL
// returns from the enclosing function, which therefore has to return void, as a TEST body does.
// The ## drops the comma before an empty argument list when no idms flag is given.
#define PARSE_FIXTURE(var, file, ...)                                          \
  Program *var = parse(std::string(PASSES_FIXTURES) + "/" + file, ##__VA_ARGS__); \
  if (!firstUnit(var) || !firstUnit(var)->getDataDivision())                   \
    FAIL() << "the parser does not build the data division yet";

// Reads the ordered list, which is null until a StructureMaker has run, so call it only after
// that.
std::vector<std::string> roots(WorkingSection *ws) {
  return names(ws->getOrderedListSize(), ws->getOrderedListBegin(),
               ws->getOrderedListEnd());
}

TEST(ParsedSource, OrdersRootsOfWorkingStorage) {
  PARSE_FIXTURE(p, "levels.cbl");
  tarpan::StructureMaker maker(false);
  maker.handle(p);
  EXPECT_FALSE(maker.isErrorOccured());
  WorkingSection *ws = firstUnit(p)->getDataDivision()->getSectionWork();
  EXPECT_EQ(roots(ws), (std::vector<std::string>{"A", "E", "F"}));
  EXPECT_EQ(childNames(find(ws, "A")), (std::vector<std::string>{"B", "D"}));
}

TEST(ParsedSource, ReportsInvalidLevelNumber) {
  PARSE_FIXTURE(p, "badlevel.cbl");
  tarpan::StructureMaker maker(false);
  testing::internal::CaptureStderr();
  maker.handle(p);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(maker.isErrorOccured());
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // location between prefix and message is not compared.
  EXPECT_EQ(err.rfind("redozivero analyzing error : ", 0), 0u) << err;
  EXPECT_NE(err.find(" Invalid level number!\n"), std::string::npos) << err;
  EXPECT_EQ(roots(firstUnit(p)->getDataDivision()->getSectionWork()),
            (std::vector<std::string>{"X"}));
}

TEST(ParsedSource, BindsQualifiedReferenceAndShortensAssign) {
  PARSE_FIXTURE(p, "qualify.cbl");
  SourceUnit *unit = firstUnit(p);
  if (!unit->getProcDiv() || !unit->getEnvironmentDivision())
    FAIL() << "the parser does not build all divisions yet";
  tarpan::VariableResolver resolver(false);
  runCompileChain(p, resolver);
  Sentence *s = *unit->getProcDiv()->getSentBegin();
  // The casts are unchecked: the fixture has to open with a MOVE whose first target is a data
  // name.
  auto *move = static_cast<MoveStatement *>(*s->getStmtBegin());
  auto *x = static_cast<DataIdentifierExpression *>(*move->getTargetListBegin());
  ASSERT_NE(ex(x->getTarget()), nullptr);
  EXPECT_EQ(ex(x->getTarget())->getParent(),
            find(unit->getDataDivision()->getSectionWork(), "G2"));
  auto *file = static_cast<ExFileDescription *>(
      *unit->getDataDivision()->getSectionFile()->getFileSectionBegin());
  ASSERT_NE(file->getFileControl(), nullptr);
  EXPECT_EQ((*file->getFileControl()->getAssign()->getAssignNameListBegin())
                ->getWordData(),
            "MASTER");
}

TEST(ParsedSource, SizesRecordAndReportsBadPicture) {
  PARSE_FIXTURE(p, "sizes.cbl");
  tarpan::VariableResolver resolver(false);
  // Stops short of runCompileChain, which asserts that sizing succeeds; this fixture holds a
  // picture that sizing refuses.
  structureAndResolve(p, resolver);
  tarpan::SizeCalculator sizes(false);
  testing::internal::CaptureStderr();
  sizes.handle(p);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(sizes.isErrorOccured());
  EXPECT_EQ(err.rfind("** Error ** (", 0), 0u) << err;
  EXPECT_NE(err.find(") Incomplete or invalid PICTURE string.\n"),
            std::string::npos)
      << err;
  WorkingSection *ws = firstUnit(p)->getDataDivision()->getSectionWork();
  std::vector<uint64_t> got;
  for (const char *n : {"A", "B", "C", "D", "R"})
    got.push_back(find(ws, n)->getSize());
  for (const char *n : {"A", "B", "C", "D"})
    got.push_back(find(ws, n)->getOffSet());
  // Five sizes come first, then the offsets of A to D. The refused picture elsewhere in the
  // fixture does not disturb the layout of R.
  EXPECT_EQ(got, (std::vector<uint64_t>{3, 3, 2, 1, 18, 0, 3, 6, 8}));
}

TEST(ParsedSource, ReportsIdmsStatementAsNotSupported) {
  PARSE_FIXTURE(p, "idms.cbl", true);
  ProcedureDivision *proc = firstUnit(p)->getProcDiv();
  // Each condition guards the dereference in the next one, so their order matters.
  if (!proc || proc->getSentSize() == 0 ||
      (*proc->getSentBegin())->getStmtSize() == 0 ||
      !*(*proc->getSentBegin())->getStmtBegin() ||
      (*(*proc->getSentBegin())->getStmtBegin())->getType() != STMT_IDMS)
    FAIL() << "the parser does not build IDMS statements yet";
  tarpan::VariableResolver resolver(false);
  tarpan::StructureMaker maker(false);
  maker.handle(p);
  testing::internal::CaptureStderr();
  resolver.handle(p);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(resolver.isErrorOccured());
  EXPECT_EQ(err.rfind("[REDOZIVERO][ANALYZER]-E-: Not Supported Statement ", 0),
            0u)
      << err;
  // The 7 is the statement's line in the fixture; lines added above it there break this check.
  EXPECT_NE(err.find("idms.cbl(7."), std::string::npos) << err;
}

// Nucleus programs that the suite's preparation leaves invalid: it comments
// out optional code A (switches), which holds NC174A's and NC254A's
// SPECIAL-NAMES header and NC211A's switch-status names, whose 88-level
// stand-ins (B) are commented out too. They are run again with variant A kept.
const char *const NotParsedAsPrepared[] = {"NC174A.CBL", "NC211A.CBL",
                                           "NC254A.CBL"};

// The switch variant of a program: the X-cards of the switches named, the
// lines of optional code A kept; then the suite's preparation of the rest.
bool prepareSwitchVariant(const std::string &nist, const std::string &name,
                          const std::string &out) {
  std::ifstream src(nist + "/" + name);
  std::string staged = out + ".A";
  std::ofstream dst(staged);
  std::string line;
  while (std::getline(src, line)) {
    for (const char *x : {"XXXXX051", "XXXXX052"}) {
      size_t at = line.find(x);
      // The replacement has the same eight characters as the card, so the columns after it do not
      // move: XXXXX051 has '1' at index 7 and becomes "UPSI-1" with two blanks.
      if (at != std::string::npos)
        line.replace(at, 8, std::string("UPSI-") + x[7] + "  ");
    }
    // Index 6 is column 7, the COBOL indicator column. Blanking the A turns the line into ordinary
    // code; shorter lines have no such column.
    if (line.size() > 6 && line[6] == 'A')
      line[6] = ' ';
    dst << line << "\n";
  }
  // Closing flushes the staged file before the script reads it, and a failed write shows in the
  // stream state tested below.
  dst.close();
  std::string cmd = "'" + nist + "/prep' '" + staged + "' '" + out +
                    "' >/dev/null 2>&1";
  // A source that could not be opened never reaches end of file, so eof tells a full read from a
  // missing file. The script runs only if both streams are good.
  bool ok = src.eof() && dst && std::system(cmd.c_str()) == 0;
  std::remove(staged.c_str());
  return ok;
}

// The nucleus programs, prepared as the suite's own script prepares them.
TEST(NistNucleus, ProgramsGoThroughThePassesWithoutError) {
  std::string nist = NIST_DIR;
  DIR *dir = opendir(nist.c_str());
  if (!dir)
    GTEST_SKIP() << "no CCVS-85 programs at " << nist;
  std::vector<std::string> programs;
  while (dirent *e = readdir(dir)) {
    std::string name = e->d_name;
    if (name.rfind("NC", 0) == 0 && name.size() > 4 &&
        name.compare(name.size() - 4, 4, ".CBL") == 0)
      programs.push_back(name);
  }
  closedir(dir);
  // readdir gives no fixed order; sorting makes notParsed come out in the order of
  // NotParsedAsPrepared, which has to stay sorted too.
  std::sort(programs.begin(), programs.end());
  const std::string &work = qmtest::tempDir();
  ASSERT_FALSE(work.empty());
  int structured = 0;
  std::vector<std::string> notParsed;
  auto runPasses = [&](const std::string &name, const std::string &prepared) {
    Program *p = parse(prepared);
    std::remove(prepared.c_str());
    if (!p) {
      notParsed.push_back(name);
      return;
    }
    if (!firstUnit(p) || !firstUnit(p)->getDataDivision())
      return;
    ++structured;
    SCOPED_TRACE(name);
    tarpan::VariableResolver resolver(false);
    testing::internal::CaptureStderr();
    // A failed assertion in the helper returns from the helper only, so the capture below is still
    // ended before the next program starts one.
    runCompileChain(p, resolver);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "");
  };
  for (const std::string &name : programs) {
    std::string prepared = work + "/" + name;
    std::string cmd = "'" + nist + "/prep' '" + nist + "/" + name + "' '" +
                      prepared + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << name;
    runPasses(name, prepared);
  }
  // The comparison works both ways: a listed program that starts to parse fails it just as an
  // unlisted one that stops parsing does.
  EXPECT_EQ(notParsed, std::vector<std::string>(std::begin(NotParsedAsPrepared),
                                                std::end(NotParsedAsPrepared)));
  notParsed.clear();
  for (const char *name : NotParsedAsPrepared) {
    std::string prepared = work + "/" + name;
    ASSERT_TRUE(prepareSwitchVariant(nist, name, prepared)) << name;
    runPasses(std::string(name) + " (switch variant)", prepared);
  }
  // The streamed operand is evaluated only when the check fails, so front is not called on an
  // empty vector.
  EXPECT_TRUE(notParsed.empty()) << notParsed.front();
  // Programs without a data division leave runPasses early and uncounted; this keeps the test from
  // passing when no program reached the passes.
  if (structured == 0)
    FAIL() << "the parser does not build data divisions yet";
}

} // namespace
