// Conversion of trees the parser builds: the fixtures whole, and the CCVS-85
// programs of the nucleus, file, sort and report modules without an internal
// error.
#include "TarpanFactory.h"
#include "TreeBuilder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace convtest;

namespace {

// Parses a source; null when it does not parse.
tarpan::Program *parse(const std::string &path) {
  auto *factory = new tarpan::TarpanFactory(); // the tree outlives the test
  testing::internal::CaptureStderr();
  int rc = factory->createParseTree(path);
  testing::internal::GetCapturedStderr();
  return rc == 0 ? factory->getProgram() : nullptr;
}

enum class ChildResult { Converted, NotParsed, Crashed };

// Parses and converts a source in a child process; a crash or an assertion
// stop in either step shows as Crashed.
ChildResult convertInChild(const std::string &path, bool reportWriter) {
  pid_t pid = fork();
  if (pid == 0) {
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 2);
    dup2(null, 1);
    tarpan::TarpanFactory factory; // set up as the compiler sets it up
    factory.setUppercase(true);
    factory.setReportWriter(reportWriter);
    if (factory.createParseTree(path) != 0 || !factory.getProgram())
      _exit(3);
    convert(factory.getProgram());
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status))
    return ChildResult::Crashed;
  if (WEXITSTATUS(status) == 3)
    return ChildResult::NotParsed;
  return WEXITSTATUS(status) == 0 ? ChildResult::Converted
                                  : ChildResult::Crashed;
}

// The statements of the sentences of a paragraph or a division, in order.
template <typename Holder>
std::vector<qmcob::Statement *> statementsOf(Holder *h) {
  std::vector<qmcob::Statement *> out;
  if (h->getSentSize())
    for (auto s = h->getSentBegin(); s != h->getSentEnd(); ++s)
      if ((*s)->getStmtSize())
        out.insert(out.end(), (*s)->getStmtBegin(), (*s)->getStmtEnd());
  return out;
}

std::vector<std::string> names(qmcob::DataDescList *list) {
  std::vector<std::string> out;
  if (list)
    for (qmcob::DataDescription *d : *list)
      out.push_back(d->getDataName() ? d->getDataName()->getWordData() : "-");
  return out;
}

// The fixture's statements, levels and CALL modes survive the conversion.
TEST(ParsedSource, StatementsFixtureConvertsWhole) {
  tarpan::Program *tree =
      parse(std::string(CONVERT_FIXTURES) + "/statements.cbl");
  ASSERT_NE(tree, nullptr);
  tarpan::ConvertUtil::clearDiagnostics();
  qmcob::Program *p = convert(tree);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(tarpan::ConvertUtil::getDiagnostics().empty());
  ASSERT_EQ(p->getSourceUnitListSize(), 1u);
  qmcob::SourceUnit *u = *p->getSourceUnitListBegin();
  EXPECT_EQ(u->getSourceUnitName(), "CONVSTMT");
  ASSERT_NE(u->getDataDivision(), nullptr);
  EXPECT_EQ(names(u->getDataDivision()->getWorkSection()),
            (std::vector<std::string>{"A", "F", "G", "I", "J", "TODAY"}));

  // The parsed VALUE phrases arrive: CC's literal and the 88 under G.
  qmcob::DataDescription *a = *u->getDataDivision()->getWorkSectionBegin();
  ASSERT_EQ(a->getChildrenSize(), 2u);
  qmcob::DataDescription *b = *a->getChildrenBegin();
  ASSERT_EQ(b->getChildrenSize(), 1u);
  qmcob::DataDescription *cc = *b->getChildrenBegin();
  ASSERT_NE(cc->getValue(), nullptr);
  ASSERT_EQ(cc->getValue()->getPhraseValSize(), 1u);
  qmcob::Expression *c = (*cc->getValue()->getPhraseValBegin())->getLiteral1();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->getExprType(), qmcob::ET_NONNUMERIC_LITERAL);
  qmcob::DataDescription *g =
      *std::next(u->getDataDivision()->getWorkSectionBegin(), 2);
  ASSERT_EQ(g->getChildrenSize(), 1u);
  qmcob::DataDescription *h = *g->getChildrenBegin();
  EXPECT_EQ(h->getLevelNum(), 88u);
  ASSERT_NE(h->getValue(), nullptr);
  ASSERT_EQ(h->getValue()->getPhraseValSize(), 1u);
  EXPECT_EQ(show((*h->getValue()->getPhraseValBegin())->getLiteral1()), "0");

  ASSERT_NE(u->getProcDivision(), nullptr);
  qmcob::ProcedureDivision *proc = u->getProcDivision();
  EXPECT_EQ(proc->getSentSize(), 0u);
  ASSERT_EQ(proc->getParaSize(), 1u);
  qmcob::Paragraph *para = *proc->getParaBegin();
  EXPECT_EQ(para->getParagraphName()->getWordData(), "MAIN-PARA");
  std::vector<qmcob::Statement *> stmts = statementsOf(para);
  std::vector<unsigned> kinds;
  for (qmcob::Statement *s : stmts)
    kinds.push_back(s ? s->getType() : 0);
  EXPECT_EQ(kinds, (std::vector<unsigned>{
                       qmcob::ST_MOVE, qmcob::ST_DISPLAY, qmcob::ST_DISPLAY,
                       qmcob::ST_ACCEPT, qmcob::ST_IF, qmcob::ST_EVALUATE,
                       qmcob::ST_PERFORM, qmcob::ST_CALL, qmcob::ST_STOP}));
  ASSERT_EQ(stmts.size(), 9u);
  ASSERT_EQ(stmts[7]->getType(), qmcob::ST_CALL);
  auto *call = static_cast<qmcob::CallStatement *>(stmts[7]);
  ASSERT_NE(call, nullptr);
  std::vector<std::pair<unsigned, std::string>> args;
  for (auto it = call->getArgumentListBegin(); it != call->getArgumentListEnd();
       ++it)
    args.push_back({(*it)->getType(), show((*it)->getExpr())});
  EXPECT_EQ(args, (std::vector<std::pair<unsigned, std::string>>{
                      {1, "A"}, {2, "B"}, {2, "CC"}}));
  EXPECT_EQ(call->getExceptHandlerSize(), 1u);

  // IF G = 0 OR 1 AND 2: AND binds first, the subject repeats.
  auto *ifStmt = static_cast<qmcob::IfStatement *>(stmts[4]);
  EXPECT_EQ(show(ifStmt->getCondition()), "OR(G=0,AND(G=1,G=2))");
  EXPECT_EQ(ifStmt->getElseStmtListSize(), 1u);
}

// FUNCTION MAX(A B C) keeps its kind and three arguments; the two size error
// phrases become two handlers, the NOT one second.
TEST(ParsedSource, ComputeFixtureKeepsFunctionAndHandlers) {
  tarpan::Program *tree = parse(std::string(CONVERT_FIXTURES) + "/compute.cbl");
  ASSERT_NE(tree, nullptr);
  tarpan::ConvertUtil::clearDiagnostics();
  qmcob::Program *p = convert(tree);
  EXPECT_TRUE(tarpan::ConvertUtil::getDiagnostics().empty());
  ASSERT_EQ(p->getSourceUnitListSize(), 1u);
  qmcob::ProcedureDivision *proc =
      (*p->getSourceUnitListBegin())->getProcDivision();
  ASSERT_NE(proc, nullptr);
  std::vector<qmcob::Statement *> stmts = statementsOf(proc);
  ASSERT_EQ(stmts.size(), 2u);
  ASSERT_EQ(stmts[0]->getType(), qmcob::ST_COMPUTE);
  auto *compute = static_cast<qmcob::ComputeStatement *>(stmts[0]);
  qmcob::Expression *e = compute->getArithmeticExpression();
  ASSERT_NE(e, nullptr);
  ASSERT_EQ(e->getExprType(), qmcob::ET_FUNCTION_IDENTIFIER);
  auto *f = static_cast<qmcob::FunctionIdentifierExpression *>(e);
  EXPECT_EQ(f->getIntrinsicType(), 67u);
  EXPECT_EQ(f->getFunctionArgListSize(), 3u);
  std::vector<bool> notOn;
  for (auto it = compute->getSizeErrorHandlerBegin();
       it != compute->getSizeErrorHandlerEnd(); ++it)
    notOn.push_back((*it)->isNotOn());
  EXPECT_EQ(notOn, (std::vector<bool>{false, true}));
  EXPECT_EQ(stmts[1]->getType(), qmcob::ST_STOP);
}

// One module of the CCVS-85 suite: its program prefix, and whether the
// parser reads it with the report writer on.
struct Module {
  const char *Prefix;
  bool ReportWriter;
};

void PrintTo(const Module &m, std::ostream *os) { *os << m.Prefix; }

class NistModule : public testing::TestWithParam<Module> {};

// Every program of the module the parser accepts converts without a crash or
// an assertion stop; each conversion runs in a child process so that one
// failure names its program and the rest still run.
TEST_P(NistModule, ProgramsConvertWithoutInternalError) {
  const Module m = GetParam();
  std::string nist = NIST_DIR;
  DIR *dir = opendir(nist.c_str());
  if (!dir)
    GTEST_SKIP() << "no CCVS-85 programs at " << nist;
  std::vector<std::string> programs;
  while (dirent *e = readdir(dir)) {
    std::string name = e->d_name;
    if (name.rfind(m.Prefix, 0) == 0 && name.size() > 4 &&
        name.compare(name.size() - 4, 4, ".CBL") == 0)
      programs.push_back(name);
  }
  closedir(dir);
  std::sort(programs.begin(), programs.end());
  char tmpl[] = "/tmp/convert-nist-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  std::string work = tmpl;
  std::vector<std::string> crashed, unparsed;
  int converted = 0;
  for (const std::string &name : programs) {
    std::string prepared = work + "/" + name;
    std::string cmd = "'" + nist + "/prep' '" + nist + "/" + name + "' '" +
                      prepared + "' >/dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) {
      unparsed.push_back(name);
      continue;
    }
    switch (convertInChild(prepared, m.ReportWriter)) {
    case ChildResult::Converted:
      ++converted;
      break;
    case ChildResult::NotParsed:
      unparsed.push_back(name);
      break;
    case ChildResult::Crashed:
      crashed.push_back(name);
      break;
    }
    std::remove(prepared.c_str());
  }
  rmdir(work.c_str());
  EXPECT_EQ(crashed, std::vector<std::string>{});
  for (const std::string &name : unparsed)
    std::cout << "not parsed, passed over: " << name << "\n";
  if (converted == 0 && crashed.empty())
    GTEST_SKIP() << "no " << m.Prefix << " program parses";
}

INSTANTIATE_TEST_SUITE_P(
    Ccvs, NistModule,
    testing::Values(Module{"NC", false}, Module{"SQ", false},
                    Module{"RL", false}, Module{"IX", false},
                    Module{"ST", false}, Module{"RW", true}),
    [](const testing::TestParamInfo<Module> &info) {
      return std::string(info.param.Prefix);
    });

} // namespace
