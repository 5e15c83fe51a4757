// The graph of small checked programs, each compared with its golden dump
// (golden/<case>.txt). Setting QMCOB_CFG_UPDATE_GOLDEN writes the dumps.
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "AST/CompileOption.h"
#include "Analyzer/CFG/CFGBuilder.h"
#include "Analyzer/CFG/CFGDump.h"
#include "CFGTestAST.h"
#include "CFGContext.h"

using namespace cfgtest;

namespace {

// Make is a function rather than a built tree, so each test builds its program when it runs. Name
// is used twice, as the stem of the golden file and as the suffix of the test name.
struct GraphCase {
  const char *Name;
  std::function<Program *()> Make;
};

std::string dumpOf(Program *p, size_t *errors = nullptr) {
  CFGBuilder b;
  CFGModule *m = b.createModule(*p);
  std::ostringstream os;
  // The report function is handed over separately from the module, because the builder keeps it
  // behind its own getter.
  dumpCFGModule(os, *m, b.getRptDeclFunction());
  for (const CFGDiagnostic &d : b.getDiagnostics())
    os << "diagnostic line " << (d.Where ? d.Where->getBeginLineNo() : 0)
       << ": " << d.Text << "\n";
  // The count is assigned, not added, so one variable can serve several calls in a row.
  if (errors)
    *errors = b.getErrorCount();
  return os.str();
}

// A file that cannot be opened gives an empty string instead of an error, so a case whose golden
// file does not exist shows up as a mismatch against the whole dump.
std::string readFile(const std::string &path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Programs whose procedures end PERFORM ranges, with the performs.
Program *performSimple() {
  // The last argument marks P as the end of a PERFORM range. perform() does not set that mark, and
  // no checker runs on these trees, so each program has to set it itself.
  Paragraph *p = paragraph("P", {sentence({display(30)})}, true);
  return mainProgram({display(11), perform(12, PST_SIMPLE, p), display(13)},
                     {p});
}

// The four kinds of PERFORM share one paragraph, so P has several places to return to. The last
// two have the same kind and the same line, 23, so neither property tells them apart.
Program *performLoops() {
  Paragraph *p = paragraph("P", {sentence({display(30)})}, true);
  return mainProgram(
      {perform(20, PST_TIMES, p), perform(21, PST_UNTIL, p),
       perform(22, PST_VARYING, p), perform(23, PST_SIMPLE, p),
       perform(23, PST_SIMPLE, p)},
      {p});
}

// Covers a loop with no body (null, not an empty list), a body that opens with an IF, and nested
// loops. The EXIT PERFORM at 47 stands in the inner loop and the one at 48 in the outer; the
// DISPLAY at 49 follows an exit in the same list.
Program *performInline() {
  return mainProgram({
      inlinePerform(40, PST_UNTIL, nullptr),
      inlinePerform(41, PST_TIMES,
                    stmts({ifStmt(42, stmts({display(43)})), display(44)})),
      inlinePerform(
          45, PST_SIMPLE,
          stmts({inlinePerform(46, PST_VARYING,
                               stmts({new ExitPerformStatement(at(47))})),
                 new ExitPerformStatement(at(48)), display(49)})),
  });
}

Program *rangeEnds() {
  // Paragraph P ends a range and is the last paragraph of section S, which
  // ends another.
  Paragraph *p = paragraph("P", {sentence({display(61)})}, true);
  // A paragraph without sentences lies between the section's own sentence (60) and P (61), so the
  // way from S to the end of its range leads through an empty procedure.
  Paragraph *empty = paragraph("EMPTY", {});
  Section *s = section("S", {sentence({display(60)})}, {empty, p}, true);
  // Built with procedure() because mainProgram() takes paragraphs but no sections. FIRST stands
  // outside S and is not the end of a range.
  ProcedureDivision *proc =
      procedure({paragraph("FIRST", {sentence({display(59)})})}, {s});
  return program({unit("PROG", proc)});
}

// Four shapes of IF: no ELSE; a THEN that leaves by GO TO beside an ELSE that does not; both
// branches present but empty; and an IF with ELSE as the whole THEN of another. In the third the
// lists exist with no entries, which differs from the null ELSE of the first.
Program *ifBranches() {
  return mainProgram({
      ifStmt(70, stmts({display(71)})),
      ifStmt(72, stmts({gotoStmt(73)}), stmts({display(74)})),
      ifStmt(75, stmts({}), stmts({})),
      ifStmt(76, stmts({ifStmt(77, stmts({display(78)}), stmts({display(79)}))})),
  });
}

// Each statement that leaves the flow (80, 82, 84) has a DISPLAY right behind it in the same
// sentence, so the dump also fixes what happens to statements that control does not reach by
// falling through.
Program *branchStatements() {
  return mainProgram({gotoStmt(80), display(81), new GobackStatement(at(82)),
                      display(83), new ExitProgramStatement(at(84)),
                      display(85)});
}

// The NEXT SENTENCE at 92 has a sentence to go to, the one at 95. The one at 96 is in the last
// sentence of the paragraph and of the program, so it has no later sentence as its target.
Program *nextSentence() {
  // NEXT SENTENCE in a branch, then a sentence after it; and a statement
  // that follows NEXT SENTENCE in the same list.
  ProcedureDivision *proc = procedure({paragraph(
      "MAIN",
      {sentence({display(90),
                 ifStmt(91, stmts({new NextSentenceStatement(at(92))}),
                        stmts({display(93)})),
                 display(94)}),
       sentence({display(95)}),
       sentence({new NextSentenceStatement(at(96)), display(97)})})});
  return program({unit("PROG", proc)});
}

// ENTRY once without a parameter list (null) and once with a list of one parameter. DISPLAYs
// before, between and after them show how the running code is divided at each entry point.
Program *entries() {
  auto *e1 = new EntryStatement(at(101), literal("ENT1"), nullptr);
  auto *params = new ParamList({new Parameter(at(102), PARAM_BY_REFERENCE,
                                              nullptr)});
  auto *e2 = new EntryStatement(at(102), literal("ENT2"), params);
  return mainProgram({display(100), e1, display(101), e2, display(103)});
}

// Varies which phrases are present: READ with both forms and with none, DELETE with the plain form
// alone, WRITE with the NOT form alone. The NOT AT END body is an IF, so that phrase does not end
// in a simple statement.
Program *readPhrases() {
  auto *rewrite = new RewriteStatement(at(112), nullptr, nullptr, nullptr);
  // This REWRITE has no phrases of its own; the flag is the one thing that sets it apart from a
  // plain one.
  rewrite->setIsDeclaratives(true);
  return mainProgram({
      read(110, phrases({phrase(EXT_AT_END, false, stmts({display(111)})),
                         phrase(EXT_AT_END, true,
                                stmts({ifStmt(111, stmts({display(111)}))}))})),
      rewrite,
      display(113),
      read(114, nullptr),
      display(115),
      new DeleteStatement(at(116), nullptr,
                          phrases({phrase(EXT_INVALID_KEY, false,
                                          stmts({display(117)}))})),
      new WriteStatement(at(118), nullptr, nullptr, nullptr,
                         phrases({phrase(EXT_INVALID_KEY, true,
                                         stmts({display(119)}))}),
                         nullptr),
  });
}

// The second argument of phrase() selects the NOT form, so the CALL at 124 has a NOT ON EXCEPTION
// phrase and no plain one. The CALL at 126 uses the OVERFLOW kind of phrase instead of ON
// EXCEPTION.
Program *callPaths() {
  // The name of the last CALL is a data item, while the other three use a literal; the two kinds
  // of name can thus be compared in one dump.
  auto *ident = new DataIdentifierExpression(at(0), new QualifiedWord(at(0)),
                                             nullptr, nullptr);
  return mainProgram({
      call(120, literal("SUB")),
      call(121, literal("SUB"),
           phrases({phrase(EXT_ON_EXCEPTION, false, stmts({display(122)})),
                    phrase(EXT_ON_EXCEPTION, true, stmts({display(123)}))})),
      call(124, literal("SUB"),
           phrases({phrase(EXT_ON_EXCEPTION, true, stmts({display(125)}))})),
      call(126, ident,
           phrases({phrase(EXT_OVERFLOW, false, stmts({display(127)}))})),
  });
}

// The first case puts two WHENs in front of one body, the second ends its body with another
// EVALUATE, and the third is WHEN OTHER. The DISPLAYs at 129 and 136 give the chain something
// before and after it.
Program *evaluateChains() {
  auto *subjects = new EvalSubList(
      {new EvaluateSubject(at(130), EST_TRUE, nullptr, nullptr)});
  // Makes a new WHEN with an empty object list on every call, so no WHEN node is shared even where
  // two have the same type.
  auto when = [](EvalWhenType t) {
    return new EvaluateWhen(at(0), t, new EvalObjList());
  };
  // Has a single WHEN and no WHEN OTHER, so a subject that matches nothing leaves the inner chain
  // without running a body. It uses the same subject list object as the outer one.
  auto *inner = new EvaluateStatement(
      at(133), subjects,
      new EvalCaseList({new EvaluateCase(
          at(0), new EvalWhenList({when(EWT_WHEN)}), stmts({display(134)}))}));
  auto *outer = new EvaluateStatement(
      at(130), subjects,
      new EvalCaseList(
          {new EvaluateCase(at(0),
                            new EvalWhenList({when(EWT_WHEN), when(EWT_WHEN)}),
                            stmts({display(131)})),
           new EvaluateCase(at(0), new EvalWhenList({when(EWT_WHEN)}),
                            stmts({display(132), inner})),
           new EvaluateCase(at(0), new EvalWhenList({when(EWT_OTHER)}),
                            stmts({display(135)}))}));
  return mainProgram({display(129), outer, display(136)});
}

// The serial SEARCH has two WHENs and an AT END phrase, the binary one a single WHEN and no
// phrase. Both stand in the one sentence that mainProgram() makes, so the NEXT SENTENCE at 142
// does not lead to the SEARCH at 144 but past it.
Program *searchChains() {
  auto *serial = new SearchStatement(
      at(140), SST_SERIAL, nullptr,
      new SrchWhenList({new SearchWhen(at(0), nullptr, stmts({display(141)})),
                        new SearchWhen(at(0), nullptr,
                                       stmts({new NextSentenceStatement(
                                           at(142))}))}),
      phrases({phrase(EXT_AT_END, false, stmts({display(143)}))}), nullptr);
  auto *binary = new SearchStatement(
      at(144), SST_ALL, nullptr,
      new SrchWhenList({new SearchWhen(at(0), nullptr, stmts({display(145)}))}),
      nullptr, nullptr);
  return mainProgram({serial, binary});
}

SortIO *sortFiles() {
  return new SortIO(at(0), SIO_FILES, new IdentList(), nullptr, nullptr);
}
// The qualified word carries no name, so the procedure is tied to its paragraph by addParagraph
// alone. The paragraph must be marked as a range end by the caller.
SortIO *sortProc(Paragraph *p) {
  auto *io = new SortIO(at(0), SIO_PROCEDURE, nullptr, new QualifiedWord(at(0)),
                        nullptr);
  io->addParagraph(p);
  return io;
}

// SORT appears with files on both sides, with an input procedure, and with procedures on both
// sides; MERGE has just an output side. Each paragraph is used twice, IN-PROC by 151 and 152,
// OUT-PROC by 152 and 154, so each has more than one statement to return to.
Program *sortLayouts() {
  Paragraph *in = paragraph("IN-PROC", {sentence({display(160)})}, true);
  Paragraph *out = paragraph("OUT-PROC", {sentence({display(161)})}, true);
  return mainProgram(
      {new SortStatement(at(150), nullptr, nullptr, false, nullptr,
                         sortFiles(), sortFiles()),
       new SortStatement(at(151), nullptr, nullptr, false, nullptr,
                         sortProc(in), sortFiles()),
       new SortStatement(at(152), nullptr, nullptr, false, nullptr,
                         sortProc(in), sortProc(out)),
       new MergeStatement(at(153), nullptr, nullptr, nullptr, nullptr,
                          sortFiles()),
       new MergeStatement(at(154), nullptr, nullptr, nullptr, nullptr,
                          sortProc(out))},
      {in, out});
}

// PARSE and GENERATE each come once without phrases and once with them. Both PARSE statements name
// the same HANDLER, which therefore returns to two places.
Program *xmlStatements() {
  Paragraph *handler = paragraph("HANDLER", {sentence({display(170)})}, true);
  auto *parse = new XMLParseStatement(at(57));
  parse->addParagraph(handler);
  auto *parse2 = new XMLParseStatement(at(58));
  parse2->addParagraph(handler);
  parse2->setOnExcpHandler(
      phrases({phrase(EXT_ON_EXCEPTION, false, stmts({display(59)})),
               phrase(EXT_ON_EXCEPTION, true, stmts({display(59)}))}));
  auto *gen = new XMLGenerateStatement(at(60));
  auto *gen2 = new XMLGenerateStatement(at(61));
  gen2->setOnExcpHandler(
      phrases({phrase(EXT_ON_EXCEPTION, true, stmts({display(62)}))}));
  return mainProgram({parse, parse2, gen, gen2}, {handler});
}

// Three groups of phrases are tried: none (180, 186), both forms (181, 188) and the NOT form alone
// (184, 190). The phrase at 190 ends in a GO TO, so its body does not run on to the end of the
// statement.
Program *arithmeticPhrases() {
  return mainProgram({
      add(180),
      compute(181,
              phrases({phrase(EXT_SIZE_ERROR, false,
                              stmts({ifStmt(182, stmts({display(182)}))})),
                       phrase(EXT_SIZE_ERROR, true, stmts({display(183)}))})),
      new SubtractStatement(at(184), SUB_FROM, nullptr, nullptr,
                            nullptr, nullptr, nullptr, nullptr,
                            phrases({phrase(EXT_SIZE_ERROR, true,
                                            stmts({display(185)}))})),
      stringStmt(186, nullptr),
      display(187),
      stringStmt(188,
                 phrases({phrase(EXT_OVERFLOW, false, stmts({display(189)})),
                          phrase(EXT_OVERFLOW, true, stmts({display(189)}))})),
      new UnstringStatement(at(190), nullptr, nullptr, nullptr, nullptr,
                            nullptr,
                            phrases({phrase(EXT_OVERFLOW, true,
                                            stmts({gotoStmt(191)}))})),
  });
}

Program *programOrder() {
  // FIRST holds NESTED1, which holds NESTED2; SECOND follows. A PROGRAM-ID
  // literal loses its quotes; a program with neither a DATA nor a PROCEDURE
  // DIVISION is the single block "entry".
  SourceUnit *first = unit("FIRST", procedure({paragraph("P1", {})}));
  SourceUnit *nested1 = unit("'NESTED1'", procedure({paragraph("P2", {})}));
  SourceUnit *nested2 = unit("\"NESTED2\"", nullptr);
  // The order of these two calls does not affect the tree, since both link pointers. The expected
  // order of functions is each program before those it contains: FIRST, NESTED1, NESTED2, then the
  // second program.
  nested1->addNestedList(nested2);
  first->addNestedList(nested1);
  // The first letter of each item name tells which section it was put in: W working storage, L
  // local storage, K linkage, F file.
  auto *dataFirst = new DataDivision(at(0));
  dataFirst->setWorkSection(new DataDescList({item("W-FIRST")}));
  dataFirst->setLocalSection(new DataDescList({item("L-FIRST")}));
  dataFirst->setLinkSection(new DataDescList({item("K-FIRST")}));
  auto *fd = new FileDescription(at(0));
  fd->setFileName(word("F-FIRST"));
  dataFirst->setFileSection(new FileDescList({fd}));
  first->setDataDivision(dataFirst);
  auto *dataSecond = new DataDivision(at(0));
  dataSecond->setWorkSection(new DataDescList({item("W-SECOND")}));
  // The two quotes of this name differ, an apostrophe in front and a double quote at the end. The
  // program has data but no PROCEDURE DIVISION, the case between FIRST and NESTED2.
  SourceUnit *second = unit("'MIXED\"", nullptr, dataSecond);
  return program({first, second});
}

// The label procedure stands between the two error procedures, so the golden dump shows whether
// the second error procedure is still handled after a declarative of another kind.
Program *baseDeclaratives() {
  auto use = [](UseTimingType t) {
    return new UseStatement(at(0), t, UPT_FILES, ULD_NONE, false, nullptr,
                            nullptr);
  };
  Section *err1 = section("ERR1", {sentence({display(200)})}, {}, true);
  Section *err2 = section("ERR2", {sentence({display(201)})}, {}, true);
  Section *label = section("LAB", {sentence({display(202)})}, {}, true);
  ProcedureDivision *proc =
      procedure({paragraph("MAIN", {sentence({display(203)})})});
  for (auto *d : {new Declaratives(at(0), err1, use(UTT_ERROR)),
                  new Declaratives(at(0), label, use(UTT_STANDARD_LABELS)),
                  new Declaratives(at(0), err2, use(UTT_ERROR))}) {
    proc->addDeclaratives(d);
    // Each declarative goes into two lists, the full one and the base one. The same object is in
    // both, so its section is shared, not built twice.
    proc->addBaseDeclaratives(d);
  }
  return program({unit("PROG", proc)});
}

// Only label and debugging procedures: nothing is registered, yet every
// block of the declaratives is made.
Program *labelDeclarativesOnly() {
  Section *label = section("LAB", {sentence({display(205)})}, {}, true);
  Section *debug = section("DBG", {sentence({display(206)})}, {}, true);
  ProcedureDivision *proc =
      procedure({paragraph("MAIN", {sentence({display(207)})})});
  for (auto *d :
       {new Declaratives(at(0), label,
                         new UseStatement(at(0), UTT_STANDARD_LABELS,
                                          UPT_FILES, ULD_NONE, false, nullptr,
                                          nullptr)),
        new Declaratives(at(0), debug,
                         new UseStatement(at(0), UTT_DEBUGGING, UPT_PROCEDURES,
                                          ULD_NONE, false, nullptr, nullptr))}) {
    // As in baseDeclaratives(), both lists get the object; here neither list holds an ERROR
    // procedure.
    proc->addDeclaratives(d);
    proc->addBaseDeclaratives(d);
  }
  return program({unit("PROG", proc)});
}

// One USE BEFORE REPORTING statement serves both RPT1 and RPT2, and PLAIN, between them, has no
// USE at all. RPT2 also holds a paragraph, so a report section is tried with more than its own
// sentences.
Program *reportDeclaratives() {
  auto *use = new UseStatement(at(0), UTT_BEFORE_REPORTING, UPT_NONE, ULD_NONE,
                               false, nullptr, nullptr);
  Section *rpt1 = section("RPT1", {sentence({display(210)})}, {}, true);
  Section *plain = section("PLAIN", {sentence({display(211)})}, {}, true);
  Section *rpt2 = section(
      "RPT2", {sentence({display(212)})},
      {paragraph("RPT2-PARA", {sentence({display(213)})})}, true);
  ProcedureDivision *proc =
      procedure({paragraph("MAIN", {sentence({display(214)})})});
  for (auto *d : {new Declaratives(at(0), rpt1, use),
                  new Declaratives(at(0), plain, nullptr),
                  new Declaratives(at(0), rpt2, use)}) {
    proc->addDeclaratives(d);
    // The second list is the report one, not the base one, and PLAIN is put in it as well.
    proc->addRptDeclaratives(d);
  }
  return program({unit("PROG", proc)});
}

// These statements carry others that stand in for them: an ADD and a DISPLAY for ON, an INSPECT
// for EXAMINE and TRANSFORM, a DISPLAY for the second EXHIBIT. The first EXHIBIT carries none.
// Each carried statement has the line of its owner except the DISPLAY at 221.
Program *osvsRewrites() {
  auto *on = new OnStatement(at(220));
  on->setAddStmt(add(220));
  on->addUntilStmt(display(221));
  auto *examine = new ExamineStatement(at(222));
  examine->setInspectStmt(
      new InspectStatement(at(222), nullptr, nullptr, nullptr, nullptr));
  auto *exhibit = new ExhibitStatement(at(223));
  auto *exhibit2 = new ExhibitStatement(at(224));
  exhibit2->addConvertStmt(display(224));
  auto *transform = new TransformStatement(at(225));
  transform->setInspectStmt(
      new InspectStatement(at(225), nullptr, nullptr, nullptr, nullptr));
  return mainProgram({on, examine, exhibit, exhibit2, transform});
}

// GO TO DEPENDING ON falls through when its value selects no target, so 232 can run after 231.
// After the plain GO TO at 234 nothing falls through to 235. Both stand in the body of an in-line
// PERFORM.
Program *gotoDependingInline() {
  return mainProgram({
      inlinePerform(230, PST_VARYING,
                    stmts({gotoStmt(231, true), display(232)})),
      inlinePerform(233, PST_SIMPLE, stmts({gotoStmt(234), display(235)})),
  });
}

// RETURN and START name their blocks with their own word; START sorts its
// INVALID KEY phrases by the NOT form.
Program *fileWords() {
  auto *ret = new ReturnStatement(
      at(260), nullptr,
      phrases({phrase(EXT_AT_END, false, stmts({display(261)}))}), nullptr);
  // The NOT phrase is listed first here, the reverse of the other programs, so a builder that went
  // by position rather than by the NOT flag would swap 263 and 264.
  auto *start = new StartStatement(
      at(262), nullptr, nullptr,
      phrases({phrase(EXT_INVALID_KEY, true, stmts({display(263)})),
               phrase(EXT_INVALID_KEY, false, stmts({display(264)}))}));
  return mainProgram({ret, start});
}

// A statement list entry that the front end left empty, in a sentence and
// in an IF branch.
Program *unbuiltStatements() {
  return mainProgram({display(250), nullptr,
                      ifStmt(251, stmts({nullptr, display(252)}))});
}

Program *exitPerformOutside() {
  return mainProgram({new ExitPerformStatement(at(240)), display(241)});
}

// A new program needs an entry here and a golden file of the same name. Names must be unique and
// hold only letters, digits and underscores, because GoogleTest uses them in test names.
const GraphCase Cases[] = {
    {"perform_simple", performSimple},
    {"perform_loops", performLoops},
    {"perform_inline", performInline},
    {"range_ends", rangeEnds},
    {"if_branches", ifBranches},
    {"branch_statements", branchStatements},
    {"next_sentence", nextSentence},
    {"entries", entries},
    {"read_phrases", readPhrases},
    {"call_paths", callPaths},
    {"evaluate_chains", evaluateChains},
    {"search_chains", searchChains},
    {"sort_layouts", sortLayouts},
    {"xml_statements", xmlStatements},
    {"arithmetic_phrases", arithmeticPhrases},
    {"program_order", programOrder},
    {"base_declaratives", baseDeclaratives},
    {"report_declaratives", reportDeclaratives},
    {"label_declaratives_only", labelDeclarativesOnly},
    {"osvs_rewrites", osvsRewrites},
    {"goto_depending_inline", gotoDependingInline},
    {"exit_perform_outside", exitPerformOutside},
    {"unbuilt_statements", unbuiltStatements},
    {"file_words", fileWords},
};

class GraphDump : public ::testing::TestWithParam<GraphCase> {};

TEST_P(GraphDump, MatchesGolden) {
  const GraphCase &c = GetParam();
  std::string got = dumpOf(c.Make());
  std::string path = std::string(QMCOB_CFG_GOLDEN_DIR) + "/" + c.Name + ".txt";
  // The presence of the variable counts, not its value, so setting it to 0 also writes the files.
  // Such a run returns before the comparison and passes whatever the graph looks like; check the
  // written files and run again without it.
  if (std::getenv("QMCOB_CFG_UPDATE_GOLDEN")) {
    std::ofstream(path) << got;
    return;
  }
  EXPECT_EQ(readFile(path), got) << "golden " << path;
}

INSTANTIATE_TEST_SUITE_P(Programs, GraphDump, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<GraphCase> &i) {
                           // Gives readable names such as
                           // Programs/GraphDump.MatchesGolden/if_branches, which can be used in a
                           // test filter, in place of an index that shifts when a case is
                           // inserted.
                           return std::string(i.param.Name);
                         });

} // namespace

namespace {

// The dumps themselves are dropped here, since the golden cases compare them. The second call
// replaces the 1 of the first with 0, which shows that EXIT PERFORM in nested in-line loops is
// accepted.
TEST(CFGBuilder, ExitPerformOutsideInlinePerformIsAnErrorInlineIsNot) {
  size_t errors = 0;
  dumpOf(exitPerformOutside(), &errors);
  EXPECT_EQ(errors, 1u);
  dumpOf(performInline(), &errors);
  EXPECT_EQ(errors, 0u);
}

TEST(CFGBuilder, EveryFunctionKnowsItsProgramAndContextEndsOnTheLast) {
  Program *p = programOrder();
  CFGBuilder b;
  CFGModule *m = b.createModule(*p);
  std::vector<std::string> units;
  CFGFunc *last = nullptr;
  for (auto it = m->getFuncListBegin(); it != m->getFuncListEnd(); ++it) {
    // An ASSERT, since the next line goes through this pointer and a null would crash the test
    // program instead of failing one test.
    ASSERT_NE((*it)->getSourceUnit(), nullptr);
    units.push_back((*it)->getSourceUnit()->getSourceUnitName());
    EXPECT_EQ((*it)->getModule(), m);
    EXPECT_EQ((*it)->getSectionListSize(), 0u);
    last = *it;
  }
  // Source unit names keep the quotes they were written with, so the expected strings contain
  // them.
  EXPECT_EQ(units, (std::vector<std::string>{"FIRST", "'NESTED1'",
                                             "\"NESTED2\"", "'MIXED\""}));
  EXPECT_EQ(cfgContext().getCurrentCFGFunction(), last);
}

// The section count of 2 matches the number of declaratives with a USE BEFORE REPORTING; the
// third, PLAIN, has no USE. A sum over both programs would give 4.
TEST(CFGBuilder, ReportDeclarativesFunctionBelongsToItsProgramLastOneWins) {
  Program *first = reportDeclaratives();
  Program *second = reportDeclaratives();
  // One source with both programs: the function of the second is kept.
  Program *both = program({*first->getSourceUnitListBegin(),
                           *second->getSourceUnitListBegin()});
  CFGBuilder b;
  b.createModule(*both);
  CFGFunc *rpt = b.getRptDeclFunction();
  ASSERT_NE(rpt, nullptr);
  // The builder and the shared context must name the same function, as later code may ask either
  // of them.
  EXPECT_EQ(cfgContext().getRptDeclCFGFunction(), rpt);
  EXPECT_EQ(rpt->getSourceUnit(), *second->getSourceUnitListBegin());
  EXPECT_EQ(rpt->getName(), "qmdummy_rpt_decl_func");
  EXPECT_EQ(rpt->getSectionListSize(), 2u);
}

// Q has no sentences and S has none of its own, yet both must get a start block. None of the three
// is marked as a range end, so the block cannot depend on being performed.
TEST(CFGBuilder, ProceduresGetTheirStartBlocks) {
  Paragraph *p = paragraph("P", {sentence({display(1)})});
  Paragraph *q = paragraph("Q", {});
  Section *s = section("S", {}, {q});
  Program *prog =
      program({unit("PROG", procedure({p}, {s}))});
  CFGBuilder b;
  b.createModule(*prog);
  // Paragraphs and sections are checked through their common base, ProcedureMarks, which gives
  // access to the start block.
  for (ProcedureMarks *m : std::vector<ProcedureMarks *>{p, q, s}) {
    ASSERT_NE(m->getStartBlock(), nullptr);
    EXPECT_EQ(m->getStartBlock()->getBlockType(), CFG_BLOCK_PROCEDURE);
  }
  EXPECT_EQ(p->getStartBlock()->getName(), "P");
  EXPECT_EQ(s->getStartBlock()->getName(), "S");
}

// The names of the blocks of the program's first function, in layout order.
std::vector<std::string> blockNames(Program *p,
                                    std::vector<std::string> *mainElems) {
  CFGBuilder b;
  CFGModule *m = b.createModule(*p);
  CFGGraph *g = (*m->getFuncListBegin())->getBody();
  std::vector<std::string> names;
  for (auto it = g->getBlockListBegin(); it != g->getBlockListEnd(); ++it) {
    names.push_back((*it)->getName());
    // Elements are collected from blocks named MAIN alone. They are appended to the caller's
    // vector, which has to start empty, and each is read as a statement, so the programs passed in
    // should put no declarations in that block.
    if ((*it)->getName() != "MAIN")
      continue;
    for (auto e = (*it)->getElemListBegin(); e != (*it)->getElemListEnd(); ++e)
      mainElems->push_back(std::to_string((*e)->getStatement()->getType()));
  }
  return names;
}

// One setting of the two options, the literal that is called, and what blockNames() must then
// return and collect. The statement kinds are kept as decimal text because blockNames() converts
// them with std::to_string.
struct CallOptionCase {
  const char *Name;
  bool Debug, Cbltdli;
  const char *Program;
  std::vector<std::string> Blocks;
  std::vector<std::string> MainElems; // statement kinds in block MAIN
};

// The options live in one instance shared by the whole process, so they are switched off again at
// the end for the tests that follow. The checks in the loop are EXPECTs, so a failed one does not
// skip that reset.
TEST(CFGBuilder, CallOptionsDecideDebuggerEntryAndAttachedMove) {
  // The blocks of a literal CALL without phrases, in layout order; three of the four cases expect
  // this same list.
  const std::vector<std::string> fullLiteral = {
      "entry", "MAIN", "qmdummy_when_find", "qmdummy_not_find",
      "qmdummy_when_2find", "qmdummy_not_2find", "qmdummy_call_end"};
  const CallOptionCase cases[] = {
      {"debugger entry with -g", true, false, "QMDEBUG_START",
       {"entry", "MAIN"}, {"4"}},
      {"debugger entry without -g", false, false, "QMDEBUG_START",
       fullLiteral, {"4"}},
      {"interface call with its option", false, true, "CBLTDLI", fullLiteral,
       {"25", "4"}},
      {"interface call without the option", false, false, "CBLTDLI",
       fullLiteral, {"4"}},
  };
  CompileOption *opt = CompileOption::getCompileOptionInstance();
  for (const CallOptionCase &c : cases) {
    // Both options are set for every case, so none inherits a value from the case before it.
    opt->setOptionDebug(c.Debug);
    opt->setOptionEnableCbltdli(c.Cbltdli);
    CallStatement *cs = call(250, literal(c.Program));
    // Every case gets a MOVE attached, so whether it shows up in MAIN depends on the options and
    // the called name. One case expects the extra element, ahead of the CALL.
    cs->setMoveStmt(new MoveStatement(at(250), nullptr, nullptr, false));
    std::vector<std::string> elems;
    EXPECT_EQ(blockNames(mainProgram({cs}), &elems), c.Blocks) << c.Name;
    EXPECT_EQ(elems, c.MainElems) << c.Name;
  }
  opt->setOptionDebug(false);
  opt->setOptionEnableCbltdli(false);
}

} // namespace

namespace {

// States a checked AST cannot reach stop the compiler with their text.
TEST(CFGBuilderDeathTest, InconsistentStatementsStopWithTheirAssertion) {
  struct Case {
    const char *Name;
    std::function<Statement *()> Make;
    const char *Text;
  };
  // Each entry is a function, so a statement is built when its turn comes. The last two share one
  // message, which is why the case name is added to the failure text.
  const Case cases[] = {
      {"kind without a class", [] { return new Statement(at(1), StatementType(16)); },
       "not implemented"},
      {"PERFORM of no known type",
       [] { return perform(1, PST_NONE, paragraph("P", {})); }, "Unreachable"},
      {"DELETE with an AT END phrase",
       [] {
         return new DeleteStatement(
             at(1), nullptr, phrases({phrase(EXT_AT_END, false, stmts({}))}));
       },
       "not allow"},
      {"CALL with an INVALID KEY phrase",
       [] {
         return call(1, literal("SUB"),
                     phrases({phrase(EXT_INVALID_KEY, false, stmts({}))}));
       },
       "not allow"},
  };
  for (const Case &c : cases) {
    Program *p = mainProgram({c.Make()});
    // The statement runs in a child process, so the stop and any change to shared state stay there
    // and the loop goes on. The text is matched as a pattern against the child's error output. The
    // tree is built outside the macro, so it is the graph building that has to stop.
    EXPECT_DEATH(CFGBuilder().createModule(*p), c.Text) << c.Name;
  }
}

} // namespace
