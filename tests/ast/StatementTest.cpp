// Statements: kinds, procedure ranges, list accessors and the deep copy of
// statements, sentences, paragraphs and sections.
#include "ASTTestUtil.h"

#include "llvm/Support/Casting.h"
#include <gtest/gtest.h>

using namespace qmcob;
using namespace asttest;

namespace {
// Builds a name of a single word without qualifiers. Each call makes a new node, so two names with
// the same spelling are different pointers; this matters because the copy tests compare nodes by
// address.
QualifiedWord *qname(const char *s) {
  return new QualifiedWord(loc(), new WordList{word(s)});
}

// Builds MOVE 1 TO A with its own data item, not CORRESPONDING. It is returned as a plain
// Statement, so a test that needs the MOVE accessors casts it first.
Statement *move() {
  DataDescription *d = item(1, "A", "X");
  return new MoveStatement(loc(), num("1"), new IdentList{ref(d)}, false);
}
} // namespace

// Each statement is built with as little as its constructor accepts, then asked for its kind
// through the base class pointer. The casts below depend on that kind, so a wrong one would also
// break isa and dyn_cast.
TEST(ASTStatement, KindsAndTypeTests) {
  struct Case {
    Statement *S;
    StatementType Kind;
  } cases[] = {
      {move(), ST_MOVE},
      {new ContinueStatement(loc()), ST_CONTINUE},
      {new GobackStatement(loc()), ST_GOBACK},
      {new StopStatement(loc(), STOP_RUN, nullptr), ST_STOP},
      {new ExitPerformStatement(loc()), ST_EXIT_PERFORM},
      {new XMLParseStatement(loc()), ST_XML_PARSE},
      {new OnStatement(loc()), ST_ON},
      {new QmdebugStatement(loc()), ST_QMDEBUG},
      {new RwSuppressStatement(loc()), ST_RW_SUPPRESS},
      {new DisplayStatement(loc(), nullptr), ST_DISPLAY},
  };
  for (const Case &c : cases)
    EXPECT_EQ(c.S->getType(), c.Kind);
  EXPECT_TRUE(llvm::isa<MoveStatement>(cases[0].S));
  EXPECT_FALSE(llvm::isa<IfStatement>(cases[0].S));
  // getType depends on the static type of the pointer: through Statement this object gave ST_STOP,
  // while through StopStatement it gives the STOP variant. Code that wants the statement kind must
  // call it on the base class.
  EXPECT_EQ(llvm::dyn_cast<StopStatement>(cases[3].S)->getType(), STOP_RUN);
  EXPECT_TRUE(llvm::isa<XMLParseStatement>(cases[5].S));
  // On a kind that does not match, dyn_cast gives null, where cast would assert.
  EXPECT_EQ(llvm::dyn_cast<OnStatement>(cases[1].S), nullptr);
}

// Every AST statement kind keeps its number (kinds 12, 15, 16, 41 and 59 have
// no enumerator); the kinds are generated from a table.
TEST(ASTStatement, KindNumbers) {
  // The expected numbers are written out rather than computed, so an enumerator inserted or
  // removed in the middle shows up as a mismatch in those that follow it.
  const struct {
    unsigned Value, Expected;
  } cases[] = {
      {ST_NONE, 0},
      {ST_ACCEPT, 1},
      {ST_ADD, 2},
      {ST_ALTER, 3},
      {ST_CALL, 4},
      {ST_CANCEL, 5},
      {ST_CLOSE, 6},
      {ST_COMPUTE, 7},
      {ST_CONTINUE, 8},
      {ST_DELETE, 9},
      {ST_DISPLAY, 10},
      {ST_DIVIDE, 11},
      {ST_ENTRY, 13},
      {ST_EVALUATE, 14},
      {ST_EXIT, 17},
      {ST_EXIT_PROGRAM, 18},
      {ST_GOTO, 19},
      {ST_GOBACK, 20},
      {ST_IF, 21},
      {ST_INITIALIZE, 22},
      {ST_INSPECT, 23},
      {ST_MERGE, 24},
      {ST_MOVE, 25},
      {ST_MULTIPLY, 26},
      {ST_OPEN, 27},
      {ST_PERFORM, 28},
      {ST_READ, 29},
      {ST_RELEASE, 30},
      {ST_RETURN, 31},
      {ST_REWRITE, 32},
      {ST_SEARCH, 33},
      {ST_SET, 34},
      {ST_SORT, 35},
      {ST_START, 36},
      {ST_STOP, 37},
      {ST_STRING, 38},
      {ST_SUBTRACT, 39},
      {ST_UNSTRING, 40},
      {ST_WRITE, 42},
      {ST_XML_GENERATE, 43},
      {ST_XML_PARSE, 44},
      {ST_NEXT_SENTENCE, 45},
      {ST_READY_TRACE, 46},
      {ST_RESET_TRACE, 47},
      {ST_INNER_BRANCH, 48},
      {ST_INNER_EXIT, 49},
      {ST_INNER_REGISTER_EXCEPTION, 50},
      {ST_INNER_WHEN, 51},
      {ST_INNER_SEARCH_WHEN, 52},
      {ST_STACK_ADDR, 53},
      {ST_QMDEBUG, 54},
      {ST_RW_GENERATE, 55},
      {ST_RW_INITIATE, 56},
      {ST_RW_TERMINATE, 57},
      {ST_RW_SUPPRESS, 58},
      {ST_EXIT_PERFORM, 60},
      {ST_ON, 61},
      {ST_TRANSFORM, 62},
      {ST_EXAMINE, 63},
      {ST_EXHIBIT, 64},
  };
  for (const auto &c : cases)
    EXPECT_EQ(c.Value, c.Expected);
}

// The add calls fill a range in order: the first procedure added becomes the beginning and the
// latest one the end. Each end may be a paragraph or a section, so a caller must add procedures in
// source order and look at both accessors.
TEST(ASTStatement, ProcedureRanges) {
  auto *p1 = new Paragraph(loc(), word("P1"), nullptr);
  auto *p2 = new Paragraph(loc(), word("P2"), nullptr);
  auto *p3 = new Paragraph(loc(), word("P3"), nullptr);
  auto *s = new Section(loc(), word("S"), nullptr, nullptr, nullptr);

  PerformProcedure range(loc(), qname("P1"), nullptr);
  range.addParagraph(p1);
  // P2 is the end only until P3 is added; afterwards it is neither end of the range.
  range.addParagraph(p2);
  range.addParagraph(p3);
  EXPECT_EQ(range.getBeginParagraph(), p1);
  EXPECT_EQ(range.getThruParagraph(), p3);
  range.addSection(s);
  EXPECT_EQ(range.getThruSection(), s);
  // The beginning section stays null because paragraph P1 already holds the start; the section
  // could only become the end.
  EXPECT_EQ(range.getBeginSection(), nullptr);

  // SortIO follows the same rule under other accessor names: the first procedure goes to "from",
  // the next to "to".
  SortIO io(loc(), SIO_PROCEDURE, nullptr, qname("P1"), qname("S"));
  io.addParagraph(p1);
  io.addSection(s);
  EXPECT_EQ(io.getFromParagraph(), p1);
  EXPECT_EQ(io.getToSection(), s);
  EXPECT_EQ(io.getFromSection(), nullptr);

  XMLParseStatement xml(loc());
  // The opposite mix: a section that starts the range and a paragraph that ends it.
  xml.addSection(s);
  xml.addParagraph(p2);
  EXPECT_EQ(xml.getBeginSection(), s);
  EXPECT_EQ(xml.getThruParagraph(), p2);
}

// Many lists here may be absent. Their size accessor then answers 0, but asking for the begin
// iterator aborts, so callers must test the size before they iterate.
TEST(ASTStatement, ListsAndPhrases) {
  // GO TO before resolution: names but no targets.
  GotoStatement go(loc(), new QualWordList{qname("P1")}, nullptr);
  EXPECT_EQ(go.getProcedureNameListSize(), 1u);
  EXPECT_EQ(go.getProcedureListSize(), 0u);
  // EXPECT_DEATH runs its statement in a child process, so the abort does not end this test and
  // the objects here stay as they were.
  EXPECT_DEATH(go.getProcedureListBegin(), "NULL Reference");
  // With neither a section nor a paragraph there is no position to report, and the location prints
  // as zeros.
  GotoProcedure target(nullptr, nullptr);
  EXPECT_EQ(target.getLocString(), "(0.0-0.0)");

  CallStatement call(loc(), num("1"), nullptr, nullptr, nullptr);
  auto *arg = new Argument(loc(), ARG_BY_VALUE, num("2"), false);
  // The call was built with a null argument list, so adding to the front must also create the
  // list.
  call.addArgumentFront(arg);
  ASSERT_EQ(call.getArgumentListSize(), 1u);
  EXPECT_EQ(*call.getArgumentListBegin(), arg);

  // VARYING first, AFTER last; the reverse accessors start at the last.
  auto *vary = new PerformVarying(loc(), nullptr, num("1"), num("1"), nullptr);
  auto *after = new PerformVarying(loc(), nullptr, num("2"), num("1"), nullptr);
  PerformStatement pv(loc(), PST_VARYING, nullptr, nullptr, nullptr, nullptr,
                      new PfmVryingList{vary, after}, nullptr);
  EXPECT_EQ(*pv.getPhraseListBegin(), vary);
  EXPECT_EQ(*pv.getPhraseListRBegin(), after);
  EXPECT_FALSE(pv.getIsSortMerge());
  EXPECT_EQ(pv.getProcedureName(), nullptr);

  auto *m = llvm::cast<MoveStatement>(move());
  // The rules are absent until they are set; a MOVE fresh from its constructor has none to
  // iterate.
  EXPECT_DEATH(m->getMoveRuleListBegin(), "NULL Reference");
  m->setMoveRuleList(new MoveRuleList{MR_STRING});
  EXPECT_EQ(*m->getMoveRuleListBegin(), MR_STRING);
  EXPECT_FALSE(m->isCorresponding());
  m->setCorresponding();
  EXPECT_TRUE(m->isCorresponding());

  InitializeStatement init(loc(), nullptr, nullptr);
  init.addPointerDescList(item(5, "P", "", USAGE_POINTER));
  // Resetting leaves the list absent rather than empty: after one item was added, the size is 0
  // again and the begin accessor aborts.
  init.resetPointerDescList();
  EXPECT_EQ(init.getPointerDescListSize(), 0u);
  EXPECT_DEATH(init.getPointerDescListBegin(), "NULL Reference");

  DisplayStatement disp(loc(), nullptr);
  EXPECT_EQ(disp.getUponName(), nullptr);
  EXPECT_FALSE(disp.getIsNoAdvancing());
  disp.setIsNoAdvancing();
  EXPECT_TRUE(disp.getIsNoAdvancing());

  AddStatement add(loc(), AST_TO, nullptr, nullptr, nullptr, nullptr, nullptr,
                   nullptr, nullptr);
  EXPECT_EQ(add.getGivingListSize(), 0u);

  // RETURN takes handlers before INTO and gives each back.
  auto *into = ref(item(1, "R", "X"));
  auto *handlers = new ExcpList{
      new ExceptionHandler(loc(), EXT_AT_END, nullptr, false)};
  ReturnStatement ret(loc(), nullptr, handlers, into);
  EXPECT_EQ(ret.getIntoIdentifier(), into);
  EXPECT_EQ(ret.getEndHandlerSize(), 1u);
  EXPECT_FALSE(ret.getIsDeclaratives());

  CloseFile close(loc(), nullptr, CLO_NO_REWIND);
  // The double space belongs to the expected message; the pattern is matched as written, so
  // closing it up would make the check fail.
  EXPECT_DEATH(close.getFileDescription(), "Invalid  FileIdentifier");
  auto *fd = new FileDescription(loc());
  auto *fid = new FileIdentifierExpression(loc(), word("F"));
  // READ is given only the identifier and finds the file description through it, so the
  // description must be attached to the identifier before it is asked for.
  fid->setFileDescription(fd);
  EXPECT_EQ(ReadStatement(loc(), fid, false, nullptr, nullptr, nullptr)
                .getFileDescription(),
            fd);

  SortStatement sort(loc(), fid, nullptr, false, nullptr, nullptr, nullptr);
  MergeStatement merge(loc(), fid, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(sort.getAlphabetClause(), nullptr);
  EXPECT_EQ(merge.getAlphabetClause(), nullptr);

  XMLGenerateStatement gen(loc());
  EXPECT_EQ(gen.getGenIdent(), nullptr);
  EXPECT_FALSE(gen.isXMLDeclOpt());
  EXPECT_EQ(gen.getConvDescListSize(), 0u);
  EXPECT_EQ(gen.getOnExcpHandlerSize(), 0u);

  OnStatement on(loc());
  EXPECT_EQ(on.getUntilStmtListSize(), 0u);
  EXPECT_DEATH(on.getUntilStmtListBegin(), "Assertion `0' failed");
  // The first statement added creates the list that was absent a line earlier.
  on.addUntilStmt(move());
  EXPECT_EQ(on.getUntilStmtListSize(), 1u);
  // Setting replaces the list and does not append: the size becomes 2, not 1+2 = 3.
  on.setUntilStmtList(new StmtList{move(), move()});
  EXPECT_EQ(on.getUntilStmtListSize(), 2u);
  ExhibitStatement ex(loc());
  EXPECT_DEATH(ex.getConvertStmtListBegin(), "Assertion `0' failed");
  ExamineStatement exam(loc());
  EXPECT_EQ(exam.getExamType(), EXA_NONE);
  EXPECT_EQ(exam.getOptionType(), EXO_NONE);
  EXPECT_EQ(RwGenerateStatement(loc(), nullptr).getRecordName(), nullptr);
}

// Pointer comparison tells what a copy shares with its source: equal means the same node serves
// both, unequal means a new node was made. A change to a shared node is therefore visible in the
// source and in every copy.
TEST(ASTStatementCopy, SharedAndCopiedStatements) {
  Statement *mv = move();
  auto *sect = new Section(loc(), word("S"), nullptr, nullptr, nullptr);
  mv->setOuterSection(sect);
  // A MOVE is not duplicated: the call returns the statement itself, ignores the name passed in
  // and leaves the outer section alone.
  EXPECT_EQ(mv->createCopyStmt(word("X"), nullptr), mv);
  EXPECT_EQ(mv->getOuterSection(), sect);

  // A PERFORM ... TIMES with a range and an UNTIL PERFORM inline.
  Condition *until = new RelationalCondition(loc(), RCT_EQUAL, num("1"), num("1"));
  auto *inner = new PerformStatement(loc(), PST_UNTIL, nullptr,
                                     new StmtList{mv}, nullptr,
                                     new PerformTest(loc(), PTT_AFTER), nullptr,
                                     until);
  auto *vary = new PerformVarying(loc(), nullptr, num("1"), num("1"), until);
  auto *range = new PerformProcedure(loc(), qname("P1"), qname("P9"));
  // Gives the source range a resolved beginning, so that the null beginning found in the copy
  // below shows that resolved procedures are not carried over.
  range->addParagraph(new Paragraph(loc(), word("P1"), nullptr));
  // Fills the range, inline body, TIMES value, VARYING phrase and UNTIL condition at once, so one
  // copy covers them all; the inner PERFORM covers the test phrase.
  auto *outer = new PerformStatement(loc(), PST_VARYING, range,
                                     new StmtList{inner}, num("3"), nullptr,
                                     new PfmVryingList{vary}, until);
  outer->setOuterSection(sect);
  Word *newFirst = word("P1_COPY");
  // The first argument replaces the first procedure name. The second is null, so the name P9 is
  // kept.
  auto *copy = llvm::cast<PerformStatement>(outer->createCopyStmt(newFirst, nullptr));
  ASSERT_NE(copy, outer);
  EXPECT_EQ(copy->getType(), PST_VARYING);
  // Operands are shared, not cloned: the TIMES value, the condition and the VARYING phrase are the
  // same nodes in both statements.
  EXPECT_EQ(copy->getTimesInteger(), outer->getTimesInteger());
  EXPECT_EQ(copy->getUntilCondition(), until);
  EXPECT_EQ(copy->getOuterSection(), sect);
  // A copy stands at its source's line, so that what is told of it names
  // the line written.
  EXPECT_EQ(copy->getLocString(), outer->getLocString());
  ASSERT_EQ(copy->getPhraseListSize(), 1u);
  EXPECT_EQ(*copy->getPhraseListBegin(), vary);
  // The range is new, unresolved, and carries the new first name.
  PerformProcedure *crange = copy->getProcedureName();
  ASSERT_NE(crange, range);
  // The copied range has to be resolved again before its beginning can be used.
  EXPECT_EQ(crange->getBeginParagraph(), nullptr);
  EXPECT_EQ(*crange->getProcedureName1()->getNamesBegin(), newFirst);
  EXPECT_EQ(crange->getProcedureName2(), range->getProcedureName2());
  // The nested PERFORM is copied whole, without the names.
  ASSERT_EQ(copy->getInlineStatementsSize(), 1u);
  auto *cinner = llvm::cast<PerformStatement>(*copy->getInlineStatementsBegin());
  EXPECT_NE(cinner, inner);
  EXPECT_EQ(cinner->getType(), PST_UNTIL);
  EXPECT_EQ(cinner->getUntilCondition(), until);
  EXPECT_EQ(cinner->getTest(), inner->getTest());
  EXPECT_EQ(cinner->getProcedureName(), nullptr);
  // Copying goes down through nested PERFORMs but stops at the MOVE, which both bodies share.
  EXPECT_EQ(*cinner->getInlineStatementsBegin(), mv);
  // Present, empty lists for a PERFORM without inline statements or VARYING.
  auto *bare = new PerformStatement(loc(), PST_SIMPLE, range, nullptr, nullptr,
                                    nullptr, nullptr, nullptr);
  // With both names null the copy keeps the name nodes of the source.
  auto *cbare = bare->createCopyPerformStmt(nullptr, nullptr);
  EXPECT_EQ(cbare->getInlineStatementsSize(), 0u);
  // Unlike the lists that abort when absent, these can be iterated without a size check, because
  // begin equals end.
  EXPECT_EQ(cbare->getInlineStatementsBegin(), cbare->getInlineStatementsEnd());
  EXPECT_EQ(cbare->getPhraseListBegin(), cbare->getPhraseListEnd());
  EXPECT_EQ(cbare->getProcedureName()->getProcedureName1(),
            range->getProcedureName1());

  // IF: new lists for non-empty branches, absent for empty ones.
  auto *ifs = new IfStatement(loc(), until, new StmtList{outer, mv},
                              new StmtList{});
  auto *cif = llvm::cast<IfStatement>(ifs->createCopyStmt(newFirst, nullptr));
  EXPECT_EQ(cif->getCondition(), until);
  ASSERT_EQ(cif->getIfStmtListSize(), 2u);
  // Each branch is copied statement by statement in order: the PERFORM is new, the MOVE after it
  // is the same node.
  EXPECT_NE(*cif->getIfStmtListBegin(), outer);
  EXPECT_EQ(*std::next(cif->getIfStmtListBegin()), mv);
  EXPECT_EQ(cif->getElseStmtListSize(), 0u);
  // The source was given an empty ELSE list, yet its copy has none at all, so iterating the copy
  // without a size check aborts.
  EXPECT_DEATH(cif->getElseStmtListBegin(), "NULL Reference");

  // EVALUATE: subjects and WHEN lists shared, case statements copied.
  auto *subjects = new EvalSubList{
      new EvaluateSubject(loc(), EST_TRUE, nullptr, nullptr)};
  auto *whens = new EvalWhenList{new EvaluateWhen(loc(), EWT_OTHER, nullptr)};
  auto *ev = new EvaluateStatement(
      loc(), subjects,
      new EvalCaseList{new EvaluateCase(loc(), whens, new StmtList{outer})});
  auto *cev = llvm::cast<EvaluateStatement>(ev->createCopyStmt(nullptr, nullptr));
  EXPECT_EQ(cev->getSubjectList(), subjects);
  // The case node itself is not compared; what counts is that its WHEN list is shared while the
  // PERFORM under it is new.
  EvaluateCase *ccase = *cev->getWhenCaseListBegin();
  EXPECT_EQ(ccase->getWhenList(), whens);
  EXPECT_NE(*ccase->getWhenStmtListBegin(), outer);
  EvaluateStatement empty(loc(), nullptr, nullptr);
  EXPECT_DEATH(empty.getSubjectList(), "NULL Reference");

  // The statements that resolve names or keep blocks of their graph are
  // copied: GO TO with its names but none of the targets resolved, NEXT
  // SENTENCE, EXIT PERFORM, and SEARCH with its WHEN and AT END statements.
  auto *go = new GotoStatement(loc(), new QualWordList{qname("P1")}, nullptr);
  // Adds a resolved target, so the size of 0 in the copy proves that it was dropped and not that
  // there was nothing to copy.
  go->addProcedure(new GotoProcedure(nullptr, new Paragraph(loc(), word("P1"),
                                                            nullptr)));
  auto *cgo = llvm::cast<GotoStatement>(go->createCopyStmt(nullptr, nullptr));
  ASSERT_NE(cgo, go);
  EXPECT_EQ(cgo->getProcedureListSize(), 0u);
  ASSERT_EQ(cgo->getProcedureNameListSize(), 1u);
  EXPECT_EQ(*cgo->getProcedureNameListBegin(), *go->getProcedureNameListBegin());
  EXPECT_EQ(cgo->getOuterSection(), go->getOuterSection());
  auto *next = new NextSentenceStatement(loc());
  // This statement has no operands, but it must still be a separate node in each copy, unlike
  // MOVE, which returns itself.
  EXPECT_NE(next->createCopyStmt(nullptr, nullptr), next);
  auto *exitp = new ExitPerformStatement(loc());
  EXPECT_NE(exitp->createCopyStmt(nullptr, nullptr), exitp);
  auto *atEnd = new ExcpList{
      new ExceptionHandler(loc(), EXT_AT_END, new StmtList{next}, false)};
  // The body mixes a statement that is copied with one that is shared, so the copy of the WHEN
  // must show both outcomes in the same order.
  auto *swhen = new SearchWhen(loc(), until, new StmtList{next, mv});
  auto *search = new SearchStatement(loc(), SST_SERIAL, nullptr,
                                     new SrchWhenList{swhen}, atEnd, nullptr);
  auto *csearch =
      llvm::cast<SearchStatement>(search->createCopyStmt(nullptr, nullptr));
  ASSERT_NE(csearch, search);
  ASSERT_EQ(csearch->getWhenListSize(), 1u);
  SearchWhen *cwhen = *csearch->getWhenListBegin();
  EXPECT_NE(cwhen, swhen);
  EXPECT_EQ(cwhen->getCondition(), until);
  ASSERT_EQ(cwhen->getStatementListSize(), 2u);
  EXPECT_NE(*cwhen->getStatementListBegin(), next);
  EXPECT_EQ(*std::next(cwhen->getStatementListBegin()), mv);
  ASSERT_EQ(csearch->getAtHandlerSize(), 1u);
  // The handler keeps its type, and the statements inside it are copied by the same rules as those
  // under WHEN.
  ExceptionHandler *cend = *csearch->getAtHandlerBegin();
  EXPECT_EQ(cend->getType(), EXT_AT_END);
  ASSERT_EQ(cend->getImperStmtListSize(), 1u);
  EXPECT_NE(*cend->getImperStmtListBegin(), next);
}

// Copying a section goes down through its paragraphs and sentences to the statements. The new name
// applies to the section only; paragraph names and the names in PERFORMs stay as they are.
TEST(ASTStatementCopy, SectionsParagraphsAndSentences) {
  Statement *mv = move();
  auto *range = new PerformProcedure(loc(), qname("P1"), nullptr);
  auto *perf = new PerformStatement(loc(), PST_SIMPLE, range, nullptr, nullptr,
                                    nullptr, nullptr, nullptr);
  auto *sentence = new Sentence(loc(), new StmtList{mv, perf});
  Word *pname = word("P1");
  auto *para = new Paragraph(loc(), pname, new SntcList{sentence});
  // Records a PERFORM line on the source. A new paragraph has none, so without this the zero in
  // the copy would prove nothing.
  para->setPerformLine(12);
  auto *prio = num("50");
  auto *sect = new Section(loc(), word("S"), new SntcList{sentence},
                           new PrgrList{para}, prio);
  Word *copyName = word("S_qmcopy");
  Section *copy = sect->createCopySection(copyName, nullptr);
  EXPECT_EQ(copy->getSectionName(), copyName);
  EXPECT_EQ(copy->getPriorityNumExpr(), prio);
  EXPECT_EQ(copy->getPerformLineSize(), 0u);
  ASSERT_EQ(copy->getParaSize(), 1u);
  Paragraph *cpara = *copy->getParaBegin();
  EXPECT_NE(cpara, para);
  // The copied paragraph is a new node but carries the same name word, so only the enclosing
  // section tells the two apart.
  EXPECT_EQ(cpara->getParagraphName(), pname);
  EXPECT_EQ(cpara->getPerformLineSize(), 0u);
  Sentence *csent = *cpara->getSentBegin();
  EXPECT_NE(csent, sentence);
  auto it = csent->getStmtBegin();
  EXPECT_EQ(*it, mv);
  auto *cperf = llvm::cast<PerformStatement>(*++it);
  EXPECT_NE(cperf, perf);
  // A sentence copy never renames the PERFORMs inside it.
  EXPECT_EQ(cperf->getProcedureName()->getProcedureName1(),
            range->getProcedureName1());

  // Null sentence and paragraph lists are accepted and give sizes of 0; the priority number is
  // still handed on.
  Section *emptyCopy = (new Section(loc(), word("E"), nullptr, nullptr, prio))
                           ->createCopySection(copyName, nullptr);
  EXPECT_EQ(emptyCopy->getSentSize(), 0u);
  EXPECT_EQ(emptyCopy->getParaSize(), 0u);
  EXPECT_EQ(emptyCopy->getPriorityNumExpr(), prio);

  auto *other = new Section(loc(), word("O"), nullptr, nullptr, nullptr);
  ProcedureDivision proc(loc(), nullptr, nullptr, nullptr, nullptr, nullptr,
                         nullptr);
  // Before any section has been added the list is absent, and removing from it aborts.
  EXPECT_DEATH(proc.removeSection(sect), "NULL Reference");
  proc.addSection(sect);
  proc.addSection(other);
  // The same section is added twice, around another one, to show that a single removal takes out
  // both entries and leaves the other in place.
  proc.addSection(sect);
  proc.removeSection(sect);
  ASSERT_EQ(proc.getSectSize(), 1u);
  EXPECT_EQ(*proc.getSectBegin(), other);
  // Once the list exists, removing a section that is not in it changes nothing.
  proc.removeSection(sect);
  EXPECT_EQ(proc.getSectSize(), 1u);
  EXPECT_EQ(proc.getRenameSectionListSize(), 0u);
  // The match is case-sensitive, and the messages differ in the case of "reference" from one
  // accessor to another.
  EXPECT_DEATH(proc.getRenameSectionListBegin(), "NULL reference");
  EXPECT_DEATH(proc.getParameterBegin(), "NULL reference");
  EXPECT_DEATH(proc.getRptDeclBegin(), "NULL Reference");

  UseStatement use(loc(), UTT_DEBUGGING, UPT_ALL_PROCEDURES, ULD_NONE, false,
                   nullptr, nullptr);
  // The statement has two separate procedure lists, and both count 0 when nothing has been added.
  EXPECT_EQ(use.getProcedureListSize(), 0u);
  EXPECT_EQ(use.getUseProcedureListSize(), 0u);
  EXPECT_DEATH(use.getFileListBegin(), "NULL reference");
  EXPECT_EQ((new Paragraph(loc(), pname, nullptr))->getPerformLineSize(), 0u);
}
