// The embedded-SQL converter and analyzer on parsed fixture programs: which
// EXEC statements get a converted node, where the placeholders stand, and
// the comment form of their text.
#include "EsqlAnalyzer.h"
#include "EsqlConverter.h"
#include "PassWalk.h"
#include "ParseSource.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace tarpan;

namespace {

// Two lines joined by one newline, with none at the end. The tests compare the whole text, so a
// trailing newline would make them fail.
const std::string StmtPlaceholder = "      *<<TEST STRING INPUT>>\n"
                                    "      *<<TEST STRING INPUT>>";
const std::string DescPlaceholder = "      * <<TEST STRING INPUT>>";

// Parses a fixture with the IDMS words, as qmesql does (and the OS/VS words
// when asked); null on failure.
Program *parse(const std::string &name, bool classic = false) {
  qmtest::Dialect d;
  d.Idms = true;
  d.Classic = classic;
  // The tree is used by callers after this function has returned, so the parse result is passed
  // through keep and not held in a local object.
  const qmtest::Parse &p = qmtest::keep(
      qmtest::parseSourceFile(std::string(ESQL_FIXTURES) + "/" + name, d));
  // EXPECT is used because a fatal ASSERT needs a function returning void. Callers get null after
  // a failed parse and stop on their own ASSERT_NE.
  EXPECT_EQ(p.Result, 0) << name << "\n" << p.Out << p.Err;
  return p.Result == 0 ? p.Tree : nullptr;
}

// Collects every EXEC statement and every source unit of a tree, nested
// programs and declaratives included, independently of the converter's walk.
class ExecCollector : public PassWalk {
public:
  ExecCollector() : PassWalk(false) { EntersClassic = true; }
  std::vector<ExecStatement *> Execs;
  std::vector<SourceUnit *> Units;

  using PassWalk::visit;
  void visit(SourceUnit *n) override {
    // Recorded before the divisions are walked, so an enclosing program stands ahead of the
    // programs nested in it. AppendsOneDescriptionPerWorkingStorage relies on this order when it
    // matches units with line numbers by index.
    Units.push_back(n);
    walkAllDivisions(n);
  }
  // CICS blocks are picked out here by their type and not passed on to the base walk. Other
  // statements go on to PassWalk, and those it hands to the ExecStatement overload are recorded
  // there.
  void visit(Statement *n) override {
    if (n->getType() == STMT_EXEC_CICS)
      Execs.push_back(static_cast<ExecStatement *>(n));
    else
      PassWalk::visit(n);
  }
  void visit(ExecStatement *n) override { Execs.push_back(n); }
  void visit(ProcedureDivision *n) override {
    // Declaratives are walked explicitly, ahead of the base walk of the division. The size is
    // checked before the iterators are taken, as with the handler lists below.
    if (Declaratives *d = n->getDeclarativesClause())
      if (d->getDeclSize() > 0)
        walkRange(d->getDeclBegin(), d->getDeclEnd());
    PassWalk::visit(n);
  }
  void visit(DeclarativesSection *n) override {
    // The cast selects the overload for an ordinary section, so the contents of a declarative
    // section are walked in the same way.
    PassWalk::visit(static_cast<Section *>(n));
  }
  // Replaces the base visit for CALL: only the statements of the exception handler can hold an
  // EXEC block, so nothing else of the call is walked.
  void visit(CallStatement *n) override {
    if (n->getExceptHandlerSize() > 0)
      walkRange(n->getExceptHandlerBegin(), n->getExceptHandlerEnd());
  }
  void visit(XMLParseStatement *n) override {
    if (n->getOnExcpHandlerSize() > 0)
      walkRange(n->getOnExcpHandlerBegin(), n->getOnExcpHandlerEnd());
  }
};

// The result holds pointers into the tree, not copies of nodes. A collection made before a
// conversion or analysis therefore shows what that run did to the same nodes.
ExecCollector collect(Program *p) {
  ExecCollector c;
  c.handle(p);
  return c;
}

// Copies the list of entry pointers, so a later append to the section does not alter the result. A
// missing data division, a missing section and an empty section all give an empty vector.
std::vector<DataDescription *> workEntries(SourceUnit *u) {
  std::vector<DataDescription *> out;
  WorkingSection *ws =
      u->getDataDivision() ? u->getDataDivision()->getSectionWork() : nullptr;
  if (ws && ws->getWorkSectionSize() > 0)
    out.assign(ws->getWorkSectionBegin(), ws->getWorkSectionEnd());
  return out;
}

// The newline is dropped, and one at the very end adds no empty line: "a\nb" and "a\nb\n" both
// give two lines.
std::vector<std::string> lines(const std::string &text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);)
    out.push_back(l);
  return out;
}

// The location fields of a fresh node, begin line aside.
void expectFreshLocation(const Node *n) {
  EXPECT_EQ(n->getFileNameStr(), "empty");
  EXPECT_EQ(n->getFileNameOrgStr(), "empty");
  EXPECT_EQ(n->getBeginCharPos(), 0u);
  EXPECT_EQ(n->getEndLineNo(), 0u);
  EXPECT_EQ(n->getEndCharPos(), 0u);
  // The original begin line stays 0 too; of the two begin lines the converter sets only the
  // current one.
  EXPECT_EQ(n->getBeginLineNoOrg(), 0u);
  EXPECT_EQ(n->getBeginCharPosOrg(), 0u);
  EXPECT_EQ(n->getEndLineNoOrg(), 0u);
  EXPECT_EQ(n->getEndCharPosOrg(), 0u);
}

// The table name of an EXEC block of the fixtures ("T_IF_THEN" and so on).
std::string label(ExecStatement *e) {
  // Cuts from "T_" up to the next blank or newline. If neither follows, end is npos and substr
  // takes the rest of the text. A block without "T_" is named by its whole text, which then shows
  // up in a failed map comparison.
  std::string s = e->getSqlStr();
  size_t at = s.find("T_");
  if (at == std::string::npos)
    return s;
  size_t end = s.find_first_of(" \n", at);
  return s.substr(at, end - at);
}

// Every place the converter must reach, with the fixture lines on which
// its EXEC SQL block ends.
const std::map<std::string, unsigned> ReachedBlocks = {
    {"T_DECLARATIVES", 29},   {"T_SECTION", 32},
    {"T_PARAGRAPH", 36},      {"T_IF_THEN", 38},
    {"T_IF_ELSE", 40},        {"T_WHEN", 44},
    {"T_WHEN_OTHER", 46},     {"T_INLINE_PERFORM", 49},
    {"T_SEARCH_AT_END", 54},  {"T_SEARCH_WHEN", 56},
    {"T_SIZE_ERROR", 60},     {"T_INVALID_KEY", 64},
    {"T_AT_END", 68},         {"T_OVERFLOW", 72},
    {"T_CALL_EXCEPTION", 76}, {"T_XML_EXCEPTION", 80},
    {"T_DEEP", 86},           {"T_NESTED", 101},
};

// Converts a parsed fixture and checks every EXEC statement of it: the EXEC
// SQL ones carry a placeholder after their block, the others none. Gives
// the end lines of the EXEC SQL blocks by table name, and the number of
// other EXEC blocks.
std::map<std::string, unsigned> convertAndCheck(Program *p, int &others) {
  EsqlConverter converter;
  converter.convert(p);
  std::map<std::string, unsigned> reached;
  others = 0;
  // The tree is collected anew with the test's own walk, so a block the converter failed to reach
  // is still visited here and reported.
  for (ExecStatement *e : collect(p).Execs) {
    SCOPED_TRACE(e->getSqlStr());
    if (e->getType() != STMT_EXEC_SQL) {
      EXPECT_EQ(e->getConvertedNode(), nullptr);
      ++others;
      continue;
    }
    StrReferStatement *c = e->getConvertedNode();
    // A missing node is reported without leaving the function, so the remaining blocks are still
    // checked. The block stays out of reached, and the comparison in the caller then fails as
    // well.
    EXPECT_NE(c, nullptr);
    if (!c)
      continue;
    reached[label(e)] = e->getEndLineNo();
    EXPECT_EQ(c->getType(), STMT_STRINGREF);
    EXPECT_EQ(c->getBeginLineNo(), e->getEndLineNo() + 1);
    expectFreshLocation(c);
    EXPECT_EQ(c->getStr(), StmtPlaceholder);
  }
  // The map keeps one entry per label. Two blocks of a fixture with the same table name would fall
  // together and make this fail, so labels must be unique within a fixture.
  EXPECT_EQ(converter.getMarkedCount(), reached.size());
  return reached;
}

TEST(EsqlConverter, ReachesEveryExecSqlStatement) {
  Program *p = parse("reach.cbl");
  ASSERT_NE(p, nullptr);
  int others;
  // The maps must agree in full: a block not reached, an extra one or a wrong end line fails the
  // test. A new block in the fixture needs an entry in ReachedBlocks, and moved lines need new
  // numbers.
  EXPECT_EQ(convertAndCheck(p, others), ReachedBlocks);
  EXPECT_EQ(others, 2) << "the INCLUDE and CICS blocks";
}

TEST(EsqlConverter, ReachesExecSqlInOsvsOnStatement) {
  Program *p = parse("classic.cbl", true);
  ASSERT_NE(p, nullptr);
  int others;
  const std::map<std::string, unsigned> want = {{"T_ON", 5},
                                                {"T_ON_ELSE", 7}};
  EXPECT_EQ(convertAndCheck(p, others), want);
}

// The first statement of a statement list, or null.
Statement *first(int size, StmtListIt begin) { return size > 0 ? *begin : nullptr; }

// Fetches the blocks through the accessors of the IDMS statements and not through ExecCollector,
// so the result does not depend on how that walk treats these statements.
TEST(EsqlConverter, ReachesExecSqlInIdmsStatements) {
  Program *p = parse("idms.cbl");
  ASSERT_NE(p, nullptr);
  EsqlConverter converter;
  converter.convert(p);
  SourceUnit *u = *p->getSourceUnitListBegin();
  std::vector<Statement *> stmts;
  ProcedureDivision *pd = u->getProcDiv();
  // Takes the first statement of a sentence only. The fixture must keep its order of sentences,
  // and none may be empty, because the casts below go by position.
  for (auto it = pd->getSentBegin(); it != pd->getSentEnd(); ++it)
    stmts.push_back(*(*it)->getStmtBegin());
  ASSERT_EQ(stmts.size(), 4u);
  auto *obtain = static_cast<IDMSStatement *>(stmts[0]);
  auto *ifs = static_cast<IDMSIfStatement *>(stmts[1]);
  auto *inquire = static_cast<IDMSInquireMapInputStatement *>(stmts[2]);
  // static_cast checks nothing, so the kinds are asserted before the statement lists of these two
  // are read.
  ASSERT_EQ(ifs->getIDMSType(), IDMS_IF);
  ASSERT_EQ(inquire->getIDMSType(), IDMS_INQUIRE_MAP_INPUT);
  ASSERT_NE(obtain->getOnClause(), nullptr);
  const std::vector<std::pair<std::string, Statement *>> cases = {
      {"T_IDMS_ON", first(obtain->getOnClause()->getOnStmtListSize(),
                          obtain->getOnClause()->getOnStmtListBegin())},
      {"T_IDMS_IF",
       first(ifs->getStatementListSize(), ifs->getStatementListBegin())},
      {"T_IDMS_ELSE", first(ifs->getElseStatementListSize(),
                            ifs->getElseStatementListBegin())},
      {"T_IDMS_INQUIRE", first(inquire->getStatementListSize(),
                               inquire->getStatementListBegin())},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.first);
    ASSERT_NE(c.second, nullptr);
    ASSERT_EQ(c.second->getType(), STMT_EXEC_SQL);
    auto *e = static_cast<ExecStatement *>(c.second);
    EXPECT_EQ(label(e), c.first);
    ASSERT_NE(e->getConvertedNode(), nullptr);
    EXPECT_EQ(e->getConvertedNode()->getBeginLineNo(), e->getEndLineNo() + 1);
  }
  // The four blocks above must be all that was marked; an additional conversion elsewhere in the
  // fixture would raise the count.
  EXPECT_EQ(converter.getMarkedCount(), cases.size());
}

TEST(EsqlConverter, AppendsOneDescriptionPerWorkingStorage) {
  Program *p = parse("reach.cbl");
  ASSERT_NE(p, nullptr);
  std::vector<SourceUnit *> units = collect(p).Units;
  ASSERT_EQ(units.size(), 3u) << "REACH, INNER and NOWS";
  // The entries are noted before the conversion. Taken afterwards, they would already include the
  // appended description and the size comparison would mean nothing.
  std::vector<std::vector<DataDescription *>> before;
  for (SourceUnit *u : units)
    before.push_back(workEntries(u));

  EsqlConverter().convert(p);

  // REACH ends on its EXEC SQL entry, INNER on INNER-X; NOWS has none.
  const std::vector<unsigned> lastEnd = {23, 99, 0};
  for (size_t i = 0; i < units.size(); ++i) {
    SCOPED_TRACE(units[i]->getSourceUnitName());
    std::vector<DataDescription *> after = workEntries(units[i]);
    // A program without entries beforehand must still have none, so the converter may not add a
    // description to NOWS.
    if (before[i].empty()) {
      EXPECT_TRUE(after.empty());
      continue;
    }
    ASSERT_EQ(after.size(), before[i].size() + 1);
    // Compares pointers: the old entries must be the same nodes in the same order, with the new
    // one behind them.
    EXPECT_TRUE(std::equal(before[i].begin(), before[i].end(), after.begin()));
    EXPECT_EQ(before[i].back()->getEndLineNo(), lastEnd[i]);
    DataDescription *added = after.back();
    ASSERT_EQ(added->getDescType(), DESC_STRING);
    // The description follows the last entry: 23 + 1 = 24 for REACH and 99 + 1 = 100 for INNER.
    EXPECT_EQ(added->getBeginLineNo(), lastEnd[i] + 1);
    expectFreshLocation(added);
    EXPECT_EQ(static_cast<StrReferDescription *>(added)->getStr(),
              DescPlaceholder);
  }
}

TEST(EsqlConverter, EmptyWorkingStorageTakesDescriptionAfterHeader) {
  Program *p = parse("emptyws.cbl");
  ASSERT_NE(p, nullptr);
  EsqlConverter().convert(p);
  SourceUnit *u = *p->getSourceUnitListBegin();
  std::vector<DataDescription *> after = workEntries(u);
  ASSERT_EQ(after.size(), 1u);
  ASSERT_EQ(after[0]->getDescType(), DESC_STRING);
  // With no entry to follow, the line is counted from the section header: 4 + 1 = 5.
  EXPECT_EQ(after[0]->getBeginLineNo(), 5u) << "the header is on line 4";
  std::vector<ExecStatement *> execs = collect(p).Execs;
  ASSERT_EQ(execs.size(), 1u);
  ASSERT_NE(execs[0]->getConvertedNode(), nullptr);
  EXPECT_EQ(execs[0]->getConvertedNode()->getBeginLineNo(), 7u);
}

TEST(EsqlConverter, LeavesProgramWithoutExecSqlOrWorkingStorageAlone) {
  Program *p = parse("plain.cbl");
  ASSERT_NE(p, nullptr);
  SourceUnit *u = *p->getSourceUnitListBegin();
  LinkageSection *link = u->getDataDivision()->getSectionLink();
  ASSERT_NE(link, nullptr);
  int linkEntries = link->getLinkSectionSize();
  EsqlConverter().convert(p);
  EXPECT_EQ(u->getDataDivision()->getSectionWork(), nullptr);
  EXPECT_EQ(link->getLinkSectionSize(), linkEntries);
  std::vector<ExecStatement *> execs = collect(p).Execs;
  // Asserting the number keeps the loop below from passing on an empty list.
  ASSERT_EQ(execs.size(), 2u);
  for (ExecStatement *e : execs)
    EXPECT_EQ(e->getConvertedNode(), nullptr) << e->getSqlStr();
}

// The placeholders are comment lines: "*" in column 7, the marker from
// column 8 for statements and from column 9 for the description.
TEST(EsqlConverter, PlaceholdersAreCommentLines) {
  Program *p = parse("emptyws.cbl");
  ASSERT_NE(p, nullptr);
  EsqlConverter().convert(p);
  // MarkerColumn counts from 1 as COBOL columns do, while string positions count from 0; hence the
  // subtractions in the checks.
  struct Case {
    std::string Text;
    size_t MarkerColumn;
    size_t Lines;
  };
  SourceUnit *u = *p->getSourceUnitListBegin();
  const std::vector<Case> cases = {
      {collect(p).Execs.at(0)->getConvertedNode()->getStr(), 8, 2},
      {static_cast<StrReferDescription *>(workEntries(u).at(0))->getStr(), 9,
       1},
  };
  for (const Case &c : cases) {
    std::vector<std::string> ls = lines(c.Text);
    ASSERT_EQ(ls.size(), c.Lines) << c.Text;
    for (const std::string &l : ls) {
      // Guards the accesses below: with at least 8 characters, l[6] exists and the substr calls
      // start within the string, so none of them throws.
      ASSERT_GT(l.size(), 7u) << l;
      EXPECT_EQ(l.substr(0, 6), "      ") << l;
      EXPECT_EQ(l[6], '*') << l;
      // Checks the gap between the asterisk and the marker. For column 8 it is 8 - 8 = 0
      // characters, for column 9 it is the one blank at position 7.
      EXPECT_EQ(l.substr(7, c.MarkerColumn - 8),
                std::string(c.MarkerColumn - 8, ' '))
          << l;
      EXPECT_EQ(l.substr(c.MarkerColumn - 1), "<<TEST STRING INPUT>>") << l;
    }
  }
}

TEST(EsqlAnalyzer, LeavesTreeUnchanged) {
  Program *p = parse("reach.cbl");
  ASSERT_NE(p, nullptr);
  // Collected before the analysis, so the loops afterwards look at the very nodes and units that
  // existed then.
  ExecCollector c = collect(p);
  std::vector<size_t> entries;
  for (SourceUnit *u : c.Units)
    entries.push_back(workEntries(u).size());
  EsqlAnalyzer().analyze(p);
  for (ExecStatement *e : c.Execs)
    EXPECT_EQ(e->getConvertedNode(), nullptr) << e->getSqlStr();
  for (size_t i = 0; i < c.Units.size(); ++i)
    EXPECT_EQ(workEntries(c.Units[i]).size(), entries[i]);
}

} // namespace
