// Conversion of trees the parser builds: the fixtures whole, and the CCVS-85
// programs of the nucleus, file, sort and report modules without an internal
// error.
#include "ParseSource.h"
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

// Parses a source, optionally with the report writer and the classic
// statements; null when it does not parse.
tarpan::Program *parse(const std::string &path, bool reportWriter = false,
                       bool classic = false) {
  qmtest::Dialect d;
  d.ReportWriter = reportWriter;
  d.Classic = classic;
  // The result is bound by reference and its tree is handed out as a plain pointer, so what `keep`
  // returns has to outlive this call; the tests use the tree long after `parse` has returned.
  const qmtest::Parse &p = qmtest::keep(qmtest::parseSourceFile(path, d));
  // A nonzero result hides the tree even if the parser built part of one.
  return p.Result == 0 ? p.Tree : nullptr;
}

// Crashed covers more than signals: it also takes in an exit with a code the child does not use
// itself.
enum class ChildResult { Converted, NotParsed, Crashed };

// Parses and converts a source in a child process; a crash or an assertion
// stop in either step shows as Crashed.
ChildResult convertInChild(const std::string &path, bool reportWriter) {
  pid_t pid = fork();
  if (pid == 0) {
    // Both output streams of the child go to /dev/null, so that parser messages and assertion
    // texts do not mix with the test's own output.
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 2);
    dup2(null, 1);
    tarpan::TarpanFactory factory; // set up as the compiler sets it up
    factory.setUppercase(true);
    factory.setReportWriter(reportWriter);
    // The program is asked for only after the parse has returned 0. Exit code 3 is the signal to
    // the parent that there was nothing to convert.
    if (factory.createParseTree(path) != 0 || !factory.getProgram())
      _exit(3);
    convert(factory.getProgram());
    // _exit ends the child at once. A plain return would carry on running the remaining tests in
    // the child, and exit would flush stdio buffers copied from the parent a second time.
    _exit(0);
  }
  int status = 0;
  // The parent waits for this child before it goes on, so the programs are converted one at a
  // time.
  waitpid(pid, &status, 0);
  // The child did not exit by itself but was ended by a signal, for instance SIGABRT from a failed
  // assertion.
  if (!WIFEXITED(status))
    return ChildResult::Crashed;
  // This has to come before the general test of the code, which would count 3 as a crash.
  if (WEXITSTATUS(status) == 3)
    return ChildResult::NotParsed;
  return WEXITSTATUS(status) == 0 ? ChildResult::Converted
                                  : ChildResult::Crashed;
}

// The statements of the sentences of a paragraph or a division, in order.
template <typename Holder>
std::vector<qmcob::Statement *> statementsOf(Holder *h) {
  // Only the direct statements of each sentence are collected. An IF counts as one entry, and the
  // statements in its branches are not added. Sizes are tested before the iterators are used, so a
  // holder without sentences, or a sentence without statements, adds nothing.
  std::vector<qmcob::Statement *> out;
  if (h->getSentSize())
    for (auto s = h->getSentBegin(); s != h->getSentEnd(); ++s)
      if ((*s)->getStmtSize())
        out.insert(out.end(), (*s)->getStmtBegin(), (*s)->getStmtEnd());
  return out;
}

// Lists the top-level items only and does not go down into children. An item without a name is
// kept as "-", so that the positions still match the source, and a null list gives an empty
// result.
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
  // Diagnostics are kept in static state shared by the tests of the process. Clearing them here
  // makes the emptiness check after the conversion speak of this fixture alone.
  tarpan::ConvertUtil::clearDiagnostics();
  qmcob::Program *p = convert(tree);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(tarpan::ConvertUtil::getDiagnostics().empty());
  ASSERT_EQ(p->getSourceUnitListSize(), 1u);
  qmcob::SourceUnit *u = *p->getSourceUnitListBegin();
  EXPECT_EQ(u->getSourceUnitName(), "CONVSTMT");
  ASSERT_NE(u->getDataDivision(), nullptr);
  // B and CC are missing from the expected names because they sit below A, and `names` does not
  // descend.
  EXPECT_EQ(names(u->getDataDivision()->getWorkSection()),
            (std::vector<std::string>{"A", "F", "G", "I", "J", "TODAY"}));

  // The parsed VALUE phrases arrive: CC's literal and the 88 under G.
  qmcob::DataDescription *a = *u->getDataDivision()->getWorkSectionBegin();
  // The path to CC is A, then its first child B, then the only child of B. Each size is asserted
  // before the iterator is dereferenced.
  ASSERT_EQ(a->getChildrenSize(), 2u);
  qmcob::DataDescription *b = *a->getChildrenBegin();
  ASSERT_EQ(b->getChildrenSize(), 1u);
  qmcob::DataDescription *cc = *b->getChildrenBegin();
  ASSERT_NE(cc->getValue(), nullptr);
  ASSERT_EQ(cc->getValue()->getPhraseValSize(), 1u);
  qmcob::Expression *c = (*cc->getValue()->getPhraseValBegin())->getLiteral1();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->getExprType(), qmcob::ET_NONNUMERIC_LITERAL);
  // Two steps from the first item A pass F and reach G.
  qmcob::DataDescription *g =
      *std::next(u->getDataDivision()->getWorkSectionBegin(), 2);
  ASSERT_EQ(g->getChildrenSize(), 1u);
  qmcob::DataDescription *h = *g->getChildrenBegin();
  // The condition name is held as a child of G and keeps its own level number.
  EXPECT_EQ(h->getLevelNum(), 88u);
  ASSERT_NE(h->getValue(), nullptr);
  ASSERT_EQ(h->getValue()->getPhraseValSize(), 1u);
  EXPECT_EQ(show((*h->getValue()->getPhraseValBegin())->getLiteral1()), "0");

  ASSERT_NE(u->getProcDivision(), nullptr);
  qmcob::ProcedureDivision *proc = u->getProcDivision();
  // The statements belong to MAIN-PARA, so the division itself must hold no sentences; they must
  // not turn up in both places.
  EXPECT_EQ(proc->getSentSize(), 0u);
  ASSERT_EQ(proc->getParaSize(), 1u);
  qmcob::Paragraph *para = *proc->getParaBegin();
  EXPECT_EQ(para->getParagraphName()->getWordData(), "MAIN-PARA");
  std::vector<qmcob::Statement *> stmts = statementsOf(para);
  // A statement that converted to null is recorded as 0 instead of being dereferenced, so the
  // comparison below shows the position at which it was lost.
  std::vector<unsigned> kinds;
  for (qmcob::Statement *s : stmts)
    kinds.push_back(s ? s->getType() : 0);
  EXPECT_EQ(kinds, (std::vector<unsigned>{
                       qmcob::ST_MOVE, qmcob::ST_DISPLAY, qmcob::ST_DISPLAY,
                       qmcob::ST_ACCEPT, qmcob::ST_IF, qmcob::ST_EVALUATE,
                       qmcob::ST_PERFORM, qmcob::ST_CALL, qmcob::ST_STOP}));
  // The comparison of the kinds does not stop the test when it fails, so the length is asserted
  // before stmts[7] and stmts[4] are read.
  ASSERT_EQ(stmts.size(), 9u);
  ASSERT_EQ(stmts[7]->getType(), qmcob::ST_CALL);
  auto *call = static_cast<qmcob::CallStatement *>(stmts[7]);
  ASSERT_NE(call, nullptr);
  // Each argument is paired with its mode in source order. B and CC share a mode that differs from
  // A's, so a mode lost or applied to the wrong argument shows up.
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
  // This fixture has its sentences directly in the division, without a paragraph, so the helper is
  // given the division itself.
  std::vector<qmcob::Statement *> stmts = statementsOf(proc);
  ASSERT_EQ(stmts.size(), 2u);
  ASSERT_EQ(stmts[0]->getType(), qmcob::ST_COMPUTE);
  auto *compute = static_cast<qmcob::ComputeStatement *>(stmts[0]);
  qmcob::Expression *e = compute->getArithmeticExpression();
  ASSERT_NE(e, nullptr);
  // The kind is asserted before the static_cast, which does no check of its own.
  ASSERT_EQ(e->getExprType(), qmcob::ET_FUNCTION_IDENTIFIER);
  auto *f = static_cast<qmcob::FunctionIdentifierExpression *>(e);
  EXPECT_EQ(f->getIntrinsicType(), 67u);
  EXPECT_EQ(f->getFunctionArgListSize(), 3u);
  // Only the NOT flag of each handler is kept, in list order, so swapped handlers fail as surely
  // as a missing one.
  std::vector<bool> notOn;
  for (auto it = compute->getSizeErrorHandlerBegin();
       it != compute->getSizeErrorHandlerEnd(); ++it)
    notOn.push_back((*it)->isNotOn());
  EXPECT_EQ(notOn, (std::vector<bool>{false, true}));
  EXPECT_EQ(stmts[1]->getType(), qmcob::ST_STOP);
}

// A null identifier or a missing name word gives "-", so a lost file name fails a comparison
// instead of crashing the test.
std::string fileName(qmcob::FileIdentifierExpression *f) {
  return f && f->getFileName() ? f->getFileName()->getWordData() : "-";
}

// The indexed file's entry, its records under the FD, the OPEN groups, one
// CLOSE option per file and the symbolic character, all from source.
TEST(ParsedSource, FilesFixtureConvertsWhole) {
  tarpan::Program *tree = parse(std::string(CONVERT_FIXTURES) + "/files.cbl");
  ASSERT_NE(tree, nullptr);
  tarpan::ConvertUtil::clearDiagnostics();
  // The count is static and may hold entries from elsewhere, so the test compares it with its
  // value before the conversion instead of with zero.
  size_t symbolsBefore = tarpan::ConvertAST::getSymbolicCharCount();
  qmcob::Program *p = convert(tree);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(tarpan::ConvertUtil::getDiagnostics().empty());
  // The symbolic character holds in its program only.
  EXPECT_EQ(tarpan::ConvertAST::getSymbolicCharCount(), symbolsBefore);
  ASSERT_EQ(p->getSourceUnitListSize(), 1u);
  qmcob::SourceUnit *u = *p->getSourceUnitListBegin();

  qmcob::EnvironmentDivision *env = u->getEnvironmentDivision();
  ASSERT_NE(env, nullptr);
  ASSERT_NE(env->getInputOutputSection(), nullptr);
  qmcob::InputOutputSection *io = env->getInputOutputSection();
  // Six files in all: IDX-FILE comes first with its clauses written out, and the second, A, has
  // neither an organization nor a record key.
  ASSERT_EQ(io->getFileControlListSize(), 6u);
  qmcob::ParaFileControl *idx = *io->getFileControlListBegin();
  EXPECT_EQ(fileName(idx->getFileName()), "IDX-FILE");
  ASSERT_NE(idx->getOrganization(), nullptr);
  EXPECT_EQ(idx->getOrganization()->getType(), qmcob::FOT_INDEXED);
  ASSERT_NE(idx->getAccess(), nullptr);
  EXPECT_EQ(idx->getAccess()->getType(), qmcob::FAM_DYNAMIC);
  ASSERT_NE(idx->getRecordKey(), nullptr);
  EXPECT_EQ(show(idx->getRecordKey()->getDataName()), "IDX-KEY");
  qmcob::ParaFileControl *a = *std::next(io->getFileControlListBegin());
  EXPECT_EQ(fileName(a->getFileName()), "A");
  // Clauses absent from the source stay null; the conversion does not fill in a default node.
  EXPECT_EQ(a->getOrganization(), nullptr);
  EXPECT_EQ(a->getRecordKey(), nullptr);
  ASSERT_NE(env->getConfigurationSection(), nullptr);
  ASSERT_NE(env->getConfigurationSection()->getSpecialNames(), nullptr);
  EXPECT_EQ(
      env->getConfigurationSection()->getSpecialNames()->getSymbolicListSize(),
      1u);

  // The FD's records in source order, file storage down to the fields.
  qmcob::DataDivision *data = u->getDataDivision();
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->getFileSectionSize(), 6u);
  qmcob::FileDescription *fd = *data->getFileSectionBegin();
  EXPECT_EQ(fd->getType(), qmcob::FDT_FD);
  EXPECT_EQ(fd->getFileName()->getWordData(), "IDX-FILE");
  // The two records are siblings in the list of the FD, not parent and child.
  EXPECT_EQ(names(fd->getRecordDesc()),
            (std::vector<std::string>{"IDX-REC", "IDX-ALT"}));
  std::vector<std::string> stored;
  for (qmcob::DataDescription *rec : *fd->getRecordDesc()) {
    // The record itself is followed by its direct children, one level deep. For IDX-REC this gives
    // the record, IDX-KEY and IDX-DATA; for IDX-ALT the record alone.
    std::vector<qmcob::DataDescription *> items = {rec};
    if (rec->getChildrenSize())
      items.insert(items.end(), rec->getChildrenBegin(), rec->getChildrenEnd());
    for (qmcob::DataDescription *d : items)
      stored.push_back(d->getDataName()->getWordData() + ":" +
                       std::to_string(d->getStorageType()) +
                       (d->getFileDescription() == fd ? "" : " elsewhere"));
  }
  // The number is taken from the enumerator, so the expected strings still hold if the enumeration
  // is renumbered.
  const std::string file = std::to_string(qmcob::STORAGE_FILE);
  EXPECT_EQ(stored, (std::vector<std::string>{
                        "IDX-REC:" + file, "IDX-KEY:" + file,
                        "IDX-DATA:" + file, "IDX-ALT:" + file}));

  ASSERT_NE(u->getProcDivision(), nullptr);
  std::vector<qmcob::Statement *> stmts = statementsOf(u->getProcDivision());
  ASSERT_EQ(stmts.size(), 4u);
  ASSERT_EQ(stmts[0]->getType(), qmcob::ST_OPEN);
  auto *open = static_cast<qmcob::OpenStatement *>(stmts[0]);
  // The groups are flattened into one string that shows type, files and order together. An INPUT
  // group with A and B adds the type number, then ":A B ", with a space after each file, so the
  // expected text ends in a space too.
  std::string groups;
  for (auto g = open->getItemListBegin(); g != open->getItemListEnd(); ++g) {
    groups += std::to_string((*g)->getType()) + ":";
    for (auto f = (*g)->getFileListBegin(); f != (*g)->getFileListEnd(); ++f)
      groups += fileName((*f)->getFileName()) + " ";
  }
  EXPECT_EQ(groups, std::to_string(qmcob::OIT_INPUT) + ":A B " +
                        std::to_string(qmcob::OIT_OUTPUT) + ":C ");

  ASSERT_EQ(stmts[1]->getType(), qmcob::ST_CLOSE);
  auto *close = static_cast<qmcob::CloseStatement *>(stmts[1]);
  // The six files have six different options, so an option that slips to a neighbouring file, or
  // one option applied to the whole statement, changes the list.
  std::vector<std::pair<std::string, qmcob::CloseOption>> options;
  for (auto f = close->getCloseFileListBegin();
       f != close->getCloseFileListEnd(); ++f)
    options.push_back({fileName((*f)->getFileName()), (*f)->getOption()});
  EXPECT_EQ(options,
            (std::vector<std::pair<std::string, qmcob::CloseOption>>{
                {"A", qmcob::CLO_PLAIN},
                {"B", qmcob::CLO_REEL},
                {"C", qmcob::CLO_REEL_REMOVAL},
                {"D", qmcob::CLO_REEL_NO_REWIND},
                {"E", qmcob::CLO_NO_REWIND},
                {"IDX-FILE", qmcob::CLO_LOCK}}));

  // MOVE BELL: the name is a figurative constant, not a data reference.
  ASSERT_EQ(stmts[2]->getType(), qmcob::ST_MOVE);
  qmcob::Expression *bell =
      static_cast<qmcob::MoveStatement *>(stmts[2])->getSource();
  ASSERT_NE(bell, nullptr);
  // This check guards the cast: had BELL been converted to a data reference, reading it as a
  // figurative literal would be undefined behaviour.
  ASSERT_EQ(bell->getExprType(), qmcob::ET_FIGURATIVE_LITERAL);
  auto *fig = static_cast<qmcob::FigurativeLiteralExpression *>(bell);
  EXPECT_EQ(fig->getFigurativeType(), qmcob::FT_SYMBOLIC);
  EXPECT_EQ(fig->getSymbolName(), "BELL");
}

// The report's two groups with their lines, LINE +2 as a unary plus, the
// VALUE that PRESENT WHEN governs, and EXAMINE TALLYING UNTIL FIRST.
TEST(ParsedSource, ReportFixtureConvertsWhole) {
  // The first flag turns the report writer on for the report itself, the second the classic
  // statements, because the procedure division of this fixture uses EXAMINE.
  tarpan::Program *tree =
      parse(std::string(CONVERT_FIXTURES) + "/report.cbl", true, true);
  ASSERT_NE(tree, nullptr);
  tarpan::ConvertUtil::clearDiagnostics();
  qmcob::Program *p = convert(tree);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(tarpan::ConvertUtil::getDiagnostics().empty());
  qmcob::SourceUnit *u = *p->getSourceUnitListBegin();
  ASSERT_NE(u->getDataDivision(), nullptr);
  ASSERT_EQ(u->getDataDivision()->getReportSectionSize(), 1u);
  qmcob::ReportDescription *rd = *u->getDataDivision()->getReportSectionBegin();
  EXPECT_EQ(rd->getReportName()->getWordData(), "RPT");
  ASSERT_EQ(rd->getRecordListSize(), 2u);
  qmcob::ReportDataDescription *dl = *rd->getRecordListBegin();
  qmcob::ReportDataDescription *tl = *std::next(rd->getRecordListBegin());
  EXPECT_EQ(dl->getDataName()->getWordData(), "DL");
  EXPECT_EQ(tl->getDataName()->getWordData(), "TL");
  EXPECT_EQ(dl->getStorageType(), qmcob::STORAGE_REPORT);
  // Only DL has subordinate items. TL carries its LINE and VALUE clauses itself, which makes it
  // the contrast for the checks below.
  ASSERT_EQ(dl->getChildrenSize(), 2u);
  EXPECT_EQ(tl->getChildrenSize(), 0u);

  ASSERT_NE(dl->getLineClause(), nullptr);
  ASSERT_EQ(dl->getLineClause()->getNumbersListSize(), 1u);
  qmcob::Expression *line = *dl->getLineClause()->getNumbersListBegin();
  // The sign is kept as an operator around the number. TL's line number has no sign and comes out
  // as a plain numeric literal, so the two forms stay distinguishable.
  ASSERT_EQ(line->getExprType(), qmcob::ET_ARITHMETIC);
  EXPECT_EQ(
      static_cast<qmcob::ArithmeticExpression *>(line)->getArithmeticExprType(),
      qmcob::AET_UNARY_PLUS);
  ASSERT_NE(tl->getLineClause(), nullptr);
  EXPECT_EQ((*tl->getLineClause()->getNumbersListBegin())->getExprType(),
            qmcob::ET_NUMERIC_LITERAL);

  auto *governed =
      static_cast<qmcob::ReportDataDescription *>(*dl->getChildrenBegin());
  EXPECT_EQ(governed->getReportValueClause(), nullptr);
  // The VALUE is found in the PRESENT WHEN entry and the item's own value clause is null. On TL,
  // where no condition governs it, the clause stays with the item.
  ASSERT_EQ(governed->getClausePresentWhenListSize(), 1u);
  qmcob::ClausePresentWhen *when = *governed->getClausePresentWhenListBegin();
  EXPECT_EQ(when->getWhenType(), qmcob::RPW_PRESENT_WHEN);
  EXPECT_EQ(show(when->getPresentCond()), "X=1");
  ASSERT_NE(when->getValue(), nullptr);
  ASSERT_EQ(when->getValue()->getPhraseValSize(), 1u);
  qmcob::Expression *a = (*when->getValue()->getPhraseValBegin())->getLiteral1();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->getExprType(), qmcob::ET_NONNUMERIC_LITERAL);
  EXPECT_NE(tl->getReportValueClause(), nullptr);

  ASSERT_NE(u->getProcDivision(), nullptr);
  std::vector<qmcob::Statement *> stmts = statementsOf(u->getProcDivision());
  ASSERT_EQ(stmts.size(), 2u);
  ASSERT_EQ(stmts[0]->getType(), qmcob::ST_EXAMINE);
  auto *examine = static_cast<qmcob::ExamineStatement *>(stmts[0]);
  EXPECT_EQ(examine->getExamType(), qmcob::EXA_TALLYING);
  EXPECT_EQ(examine->getOptionType(), qmcob::EXO_UNTIL_FIRST);
  EXPECT_EQ(show(examine->getExamineExpr()), "Y");
  // The operand after UNTIL FIRST is present, but the BY expression is null, since TALLYING alone
  // replaces nothing.
  EXPECT_NE(examine->getOptExpr(), nullptr);
  EXPECT_EQ(examine->getByExpr(), nullptr);
}

// One module of the CCVS-85 suite: its program prefix, and whether the
// parser reads it with the report writer on.
struct Module {
  // Matched against the start of the file names and also used as the test name, so it must be
  // unique in the list below and made of letters and digits.
  const char *Prefix;
  bool ReportWriter;
};

// GoogleTest finds this overload through the argument's namespace and prints the prefix. Without
// it a failure would show the raw bytes of the struct.
void PrintTo(const Module &m, std::ostream *os) { *os << m.Prefix; }

// Empty because it only ties the parameter type to the TEST_P below.
class NistModule : public testing::TestWithParam<Module> {};

// Every program of the module the parser accepts converts without a crash or
// an assertion stop; each conversion runs in a child process so that one
// failure names its program and the rest still run.
TEST_P(NistModule, ProgramsConvertWithoutInternalError) {
  const Module m = GetParam();
  std::string nist = NIST_DIR;
  DIR *dir = opendir(nist.c_str());
  // Without the directory the test is skipped, not failed, so the suite can run where the programs
  // are not installed.
  if (!dir)
    GTEST_SKIP() << "no CCVS-85 programs at " << nist;
  std::vector<std::string> programs;
  while (dirent *e = readdir(dir)) {
    std::string name = e->d_name;
    // The name must start with the prefix and end in ".CBL". For a ten-character name such as
    // NC101A.CBL the comparison starts at position 6. The length is tested first, because for a
    // shorter name size() - 4 would wrap around to a huge position.
    if (name.rfind(m.Prefix, 0) == 0 && name.size() > 4 &&
        name.compare(name.size() - 4, 4, ".CBL") == 0)
      programs.push_back(name);
  }
  closedir(dir);
  // readdir promises no order; sorting makes the runs and their messages repeatable.
  std::sort(programs.begin(), programs.end());
  const std::string &work = qmtest::tempDir();
  // With an empty directory name the prepared copies would be written to the root of the file
  // system.
  ASSERT_FALSE(work.empty());
  std::vector<std::string> crashed, unparsed;
  int converted = 0;
  for (const std::string &name : programs) {
    std::string prepared = work + "/" + name;
    // The command runs `prep` with the source and the path for the prepared copy. Each path is in
    // single quotes, so that a space in a directory name does not split it into two arguments.
    std::string cmd = "'" + nist + "/prep' '" + nist + "/" + name + "' '" +
                      prepared + "' >/dev/null 2>&1";
    // A program that cannot be prepared is listed with those that do not parse. It is no failure
    // here, since this test judges the conversion.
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
  // Comparing the whole list with an empty one makes the failure message name each program that
  // crashed.
  EXPECT_EQ(crashed, std::vector<std::string>{});
  for (const std::string &name : unparsed)
    std::cout << "not parsed, passed over: " << name << "\n";
  // A module in which nothing was converted is reported as skipped, so it does not pass for
  // tested. If programs crashed, the failure above stands and there is no skip.
  if (converted == 0 && crashed.empty())
    GTEST_SKIP() << "no " << m.Prefix << " program parses";
}

// RW alone is parsed with the report writer on. The function at the end names each test after its
// prefix, so the last part of the name is, for example, NC instead of an index, and one module can
// be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(
    Ccvs, NistModule,
    testing::Values(Module{"NC", false}, Module{"SQ", false},
                    Module{"RL", false}, Module{"IX", false},
                    Module{"ST", false}, Module{"RW", true}),
    [](const testing::TestParamInfo<Module> &info) {
      return std::string(info.param.Prefix);
    });

} // namespace
