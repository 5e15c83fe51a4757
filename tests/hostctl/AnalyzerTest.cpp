// The SYSADATA symbol records that Analyzer builds from parsed and analysed
// sources, compared as text dumps with the goldens beside the fixtures.
#include "Analyzer.h"
#include "AdataDump.h"

#include "ParseTree.h"
#include "SizeCalculator.h"
#include "StructureMaker.h"
#include "ParseSource.h"
#include "VariableResolver.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

using namespace tarpan;

namespace {

std::string readFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string fixture(const std::string &name) {
  return std::string(HOSTCTL_FIXTURES) + "/" + name;
}

// Parses the text from memory as the host entry does and runs the three
// passes; null when any step fails.
Program *parseAndAnalyse(std::string text) {
  const qmtest::Parse &parse = qmtest::keep(qmtest::parseSourceText(text));
  Program *p = parse.Tree;
  int rc = parse.Result;
  EXPECT_EQ(rc, 0) << parse.Err;
  if (rc != 0 || !p)
    return nullptr;
  StructureMaker maker(false);
  maker.handle(p);
  VariableResolver resolver(false);
  if (!maker.isErrorOccured())
    resolver.handle(p);
  SizeCalculator sizes(false);
  if (!maker.isErrorOccured() && !resolver.isErrorOccured())
    sizes.handle(p);
  EXPECT_FALSE(maker.isErrorOccured() || resolver.isErrorOccured() ||
               sizes.isErrorOccured());
  return p;
}

std::string dump(Analyzer &a) {
  char *buf = nullptr;
  size_t size = 0;
  FILE *out = open_memstream(&buf, &size);
  for (int i = 0; i < a.getArraySize(); ++i)
    adataDumpRecord(out, reinterpret_cast<unsigned char *>(a.getArrayPointer()[i]));
  std::fclose(out);
  std::string text(buf, size);
  std::free(buf);
  return text;
}

// One analysis: the result, what it printed and its records.
struct Outcome {
  int Result = 0;
  std::string Err;
  std::string Dump;
};

Outcome analyse(Analyzer &a, Program *p) {
  Outcome r;
  testing::internal::CaptureStderr();
  r.Result = a.analyzeProgram(p);
  r.Err = testing::internal::GetCapturedStderr();
  r.Dump = dump(a);
  return r;
}

uint32_t field32(IgySymTable *r, int at) { return igyGet32(r->Body.Bytes + at); }
uint16_t field16(IgySymTable *r, int at) { return igyGet16(r->Body.Bytes + at); }
uint16_t recordLength(IgySymTable *r) {
  return igyGet16(r->Header.Bytes + SymRecordLength);
}

// Every id of the call is distinct, RETURN-CODE is 89, and every id that a
// record names is the id of a record of the same call.
void expectConsistentIds(Analyzer &a) {
  std::set<uint32_t> ids, referenced;
  for (int i = 0; i < a.getArraySize(); ++i) {
    IgySymTable *r = a.getArrayPointer()[i];
    uint32_t id = field32(r, SymUniqueId);
    if (r->Body.Bytes[SymSymbolType] == 0x42) {
      EXPECT_EQ(id, 89u);
      continue;
    }
    EXPECT_TRUE(ids.insert(id).second) << "id " << id << " given twice";
    for (int at : {SymParentId, SymRedefinedId, SymStartRenamedId,
                   SymEndRenamedId, SymProgramNameId})
      if (uint32_t ref = field32(r, at))
        referenced.insert(ref);
  }
  for (uint32_t ref : referenced)
    EXPECT_TRUE(ids.count(ref)) << "id " << ref << " names no record";
}

class GoldenTest : public testing::TestWithParam<const char *> {};

TEST_P(GoldenTest, DumpEqualsGolden) {
  std::string name = GetParam();
  Program *p = parseAndAnalyse(readFile(fixture(name + ".cbl")));
  ASSERT_NE(p, nullptr);
  Analyzer a;
  Outcome r = analyse(a, p);
  EXPECT_EQ(r.Result, 0) << r.Err;
  EXPECT_EQ(r.Err, "");
  EXPECT_EQ(r.Dump, readFile(fixture(name + ".adata.txt")));
  expectConsistentIds(a);
  a.free();
  EXPECT_EQ(a.getArraySize(), 0);
}

// prog1: no data division, two records, lower-case name. records: a file,
// groups, COMP-3 with VALUE, nested OCCURS with INDEXED BY, a repeated name,
// REDEFINES, RENAMES, a 77 with an 88 range. nested: records only for the two
// top-level programs, LOCAL-STORAGE and LINKAGE. clauses: SIGN, JUSTIFIED,
// BLANK WHEN ZERO, SYNC, the usages, edited and scaled PICTUREs, DATE
// FORMAT, FILLER with a figurative VALUE, OCCURS DEPENDING ON with KEY.
INSTANTIATE_TEST_SUITE_P(Fixtures, GoldenTest,
                         testing::Values("prog1", "records", "nested",
                                         "clauses"));

TEST(AnalyzerIds, CopybookItemsAtTheSamePlaceGetDistinctIds) {
  ASSERT_EQ(setenv("QMCOBCPY", fixture("copy").c_str(), 1), 0);
  Program *p = parseAndAnalyse(readFile(fixture("copyids.cbl")));
  unsetenv("QMCOBCPY");
  ASSERT_NE(p, nullptr);
  Analyzer a;
  Outcome r = analyse(a, p);
  EXPECT_EQ(r.Result, 0) << r.Err;
  // Program name, RETURN-CODE, A-REC, A-ONE, A-TWO, B-REC, B-ONE, B-TWO.
  ASSERT_EQ(a.getArraySize(), 8) << r.Dump;
  expectConsistentIds(a);
  IgySymTable **recs = a.getArrayPointer();
  // B-TWO redefines B-ONE of the copybook, not A-ONE of the main source
  // that stands at the same line and column.
  EXPECT_EQ(field32(recs[7], SymRedefinedId), field32(recs[6], SymUniqueId));
  EXPECT_EQ(field32(recs[6], SymParentId), field32(recs[5], SymUniqueId));
  a.free();
}

TEST(AnalyzerIds, TwoCallsGiveTheSameIds) {
  Program *p = parseAndAnalyse(readFile(fixture("records.cbl")));
  ASSERT_NE(p, nullptr);
  Analyzer first, second;
  std::string once = analyse(first, p).Dump;
  EXPECT_EQ(analyse(second, p).Dump, once);
  first.free();
  second.free();
}

// A name needs qualification when another item of the source unit has it;
// an item's own members do not count, and level 01 never needs it.
TEST(AnalyzerNames, QualificationLeavesOutTheItemsOwnMembers) {
  Program *p = parseAndAnalyse("       IDENTIFICATION DIVISION.\n"
                               "       PROGRAM-ID. QUAL.\n"
                               "       DATA DIVISION.\n"
                               "       WORKING-STORAGE SECTION.\n"
                               "       01  A.\n"
                               "           05  A PIC X.\n"
                               "           05  B.\n"
                               "               10  B PIC X.\n"
                               "           05  FILLER PIC X.\n"
                               "           05  FILLER PIC X.\n");
  ASSERT_NE(p, nullptr);
  Analyzer a;
  Outcome r = analyse(a, p);
  EXPECT_EQ(r.Result, 0) << r.Err;
  ASSERT_EQ(a.getArraySize(), 8);
  const int want[] = {0, 1, 0, 1, 1, 1}; // A, A, B, B, FILLER, FILLER
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(a.getArrayPointer()[2 + i]->Body.Bytes[SymQualification], want[i])
        << "item " << i;
  EXPECT_EQ(a.getArrayPointer()[6]->Body.Bytes[SymDataFlags1], 0x02); // FILLER
  a.free();
}

// VALUE entries that would pass the variable field are left out whole.
TEST(AnalyzerValues, ValueDataEndsAtTheLastWholeEntry) {
  std::string text = "       IDENTIFICATION DIVISION.\n"
                     "       PROGRAM-ID. MANYV.\n"
                     "       DATA DIVISION.\n"
                     "       WORKING-STORAGE SECTION.\n"
                     "       01  C PIC X(10).\n"
                     "           88  MANY VALUE\n";
  // Each entry: 2 + 12 + 2 + 12 bytes (a literal's text keeps its quotation
  // marks); with the name, 9 entries fill the 256 bytes exactly.
  for (int i = 0; i < 12; ++i) {
    std::string from(10, static_cast<char>('A' + i));
    std::string to(10, static_cast<char>('a' + i));
    text += "               '" + from + "' THRU '" + to + "'\n";
  }
  text += "               .\n";
  Program *p = parseAndAnalyse(text);
  ASSERT_NE(p, nullptr);
  Analyzer a;
  Outcome r = analyse(a, p);
  EXPECT_EQ(r.Result, 0) << r.Err;
  ASSERT_EQ(a.getArraySize(), 4);
  IgySymTable *many = a.getArrayPointer()[3];
  EXPECT_EQ(field16(many, SymValuePairsCnt), 9);
  EXPECT_EQ(field16(many, SymInitialValueLen), 9 * 28);
  EXPECT_EQ(recordLength(many), 360);
  const char *var = reinterpret_cast<const char *>(many->Body.Bytes) + SymVariableField;
  // The last entry written is the ninth: 'IIIIIIIIII' THRU 'iiiiiiiiii'.
  EXPECT_EQ(std::string(var + 4 + 8 * 28, 28),
            std::string("\0\x0c'IIIIIIIIII'\0\x0c'iiiiiiiiii'", 28));
  EXPECT_EQ(r.Dump.find("LENGTH"), std::string::npos) << r.Dump;
  a.free();
}

// A hand-built source unit whose identification division has no PROGRAM-ID.
SourceUnit *unitWithoutName() {
  Node *loc = new Node(EX_NODE_TYPE_NONE);
  return new SourceUnit(loc, new IdentificationDivision(loc), nullptr, nullptr,
                        nullptr, nullptr, nullptr);
}

TEST(AnalyzerFailures, UnitWithoutProgramName) {
  Node *loc = new Node(EX_NODE_TYPE_NONE);
  auto *p = new Program(loc, "hand");
  p->setSourceUnitList(new SrcList{unitWithoutName()});
  Analyzer a;
  Outcome r = analyse(a, p);
  EXPECT_EQ(r.Result, -1);
  EXPECT_EQ(r.Err, "IGYCRCTL : Invalid IdentificationDivision Error!\n");
  // Only the RETURN-CODE record, which names no program.
  ASSERT_EQ(a.getArraySize(), 1);
  EXPECT_EQ(field32(a.getArrayPointer()[0], SymUniqueId), 89u);
  EXPECT_EQ(field32(a.getArrayPointer()[0], SymProgramNameId), 0u);
  a.free();
}

TEST(AnalyzerFailures, UnitWithoutNameDoesNotTakeThePreviousProgramId) {
  Program *p = parseAndAnalyse(readFile(fixture("prog1.cbl")));
  ASSERT_NE(p, nullptr);
  SrcList *units = new SrcList(p->getSourceUnitListBegin(), p->getSourceUnitListEnd());
  units->push_back(unitWithoutName());
  p->setSourceUnitList(units);
  Analyzer a;
  Outcome r = analyse(a, p);
  EXPECT_EQ(r.Result, -1);
  ASSERT_EQ(a.getArraySize(), 3);
  EXPECT_EQ(field32(a.getArrayPointer()[1], SymProgramNameId), 100u);
  EXPECT_EQ(field32(a.getArrayPointer()[2], SymProgramNameId), 0u);
  a.free();
}

TEST(AnalyzerFailures, FileWithoutSelectStillBuildsTheRest) {
  Program *p = parseAndAnalyse(readFile(fixture("nofc.cbl")));
  ASSERT_NE(p, nullptr);
  Analyzer a;
  Outcome r = analyse(a, p);
  EXPECT_EQ(r.Result, -1);
  EXPECT_EQ(r.Err, "IGYCRCTL : Analyzing File record Error!\n");
  // NOFC, RETURN-CODE, F2 (F1 has no SELECT), W1.
  ASSERT_EQ(a.getArraySize(), 4) << r.Dump;
  EXPECT_NE(r.Dump.find("name=\"F2\" pic=\"OUT2\""), std::string::npos) << r.Dump;
  EXPECT_NE(r.Dump.find("name=\"W1\""), std::string::npos) << r.Dump;
  EXPECT_EQ(r.Dump.find("name=\"F1\""), std::string::npos) << r.Dump;
  a.free();
}

TEST(AnalyzerFailures, MissingIdentificationDivisionEndsTheWalk) {
  Node *loc = new Node(EX_NODE_TYPE_NONE);
  auto *p = new Program(loc, "hand");
  p->setSourceUnitList(new SrcList{
      new SourceUnit(loc, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)});
  Analyzer a;
  Outcome r = analyse(a, p);
  EXPECT_EQ(r.Result, -1);
  EXPECT_EQ(r.Err, "");
  EXPECT_EQ(a.getArraySize(), 0);
}

} // namespace
