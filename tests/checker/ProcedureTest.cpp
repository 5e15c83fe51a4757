// The procedure division's structure: USING and RETURNING, declaratives with
// their USE statements, section priorities, and the walk of sentences.
#include "CheckerBuilder.h"

#include <gtest/gtest.h>

using namespace checkertest;

namespace {

// A file of the unit with one record, as every FD needs.
FileDescription *fileWithRecord(Unit &u, const char *name) {
  FileDescription *fd = u.addFile(name);
  DataDescription *rec =
      item(1, std::string(name) + "-REC", "X(10)", STORAGE_FILE);
  rec->setFileDescription(fd);
  fd->getRecordDesc()->push_back(rec);
  return fd;
}

// Takes the word before the first " : " of each line as the message number; a later " : " in the
// text does no harm. In "prog.cbl:3:30 - 3:30 error 3001 : ..." the separator is at 31 and the
// last space before it at 26, so the 4 characters from 27 are read. A line without the separator
// does not meet this precondition.
std::vector<int> numbers(const std::vector<std::string> &ls) {
  std::vector<int> out;
  for (const std::string &l : ls) {
    size_t p = l.find(" : ");
    size_t s = l.rfind(' ', p - 1);
    out.push_back(std::stoi(l.substr(s + 1, p - s - 1)));
  }
  return out;
}

TEST(Procedure, UsingItemsMustBeLinkageRecords) {
  struct {
    unsigned Level;
    StorageType Storage;
    bool Ok;
  } cases[] = {{1, STORAGE_LINKAGE, true},
               {77, STORAGE_LINKAGE, true},
               {5, STORAGE_LINKAGE, false},
               {1, STORAGE_WORKING, false}};
  for (auto &c : cases) {
    Unit u("PROG1", {});
    DataDescription *rec = item(1, "R", "", c.Storage);
    // A level 5 item needs a parent, so P then hangs below the record R and the section lists R.
    // At levels 01 and 77, P stands alone and R stays out of the section.
    DataDescription *p = c.Level == 5 ? item(5, "P", "9", c.Storage, rec)
                                      : item(c.Level, "P", "9", c.Storage);
    // The list goes into the linkage section in every case, also for the item whose storage type
    // is STORAGE_WORKING. That one is still refused, so the item's storage type decides and not
    // the list that holds it.
    u.Data->setLinkSection(new DataDescList{c.Level == 5 ? rec : p});
    u.Proc->setParameterList(new ParamList{new Parameter(
        new Node(), PARAM_BY_REFERENCE, ref({"P"}, at(3, 30, 1)))});
    std::vector<std::string> expected;
    if (!c.Ok)
      expected.push_back("prog.cbl:3:30 - 3:30 error 3001 : The DataIdentifier "
                         "of the Procedure Division or an ENTRY statement "
                         "USING/RETURNING phrase must be a 01/77 level item "
                         "defined in the linkage section.");
    EXPECT_EQ(check(program({&u})), expected) << c.Level;
  }
}

TEST(Procedure, ReturningInNestedProgram) {
  Unit outer("OUTER", {}), inner("INNER", {});
  outer.nest(inner);
  // RV is a valid linkage item, so 3002 can come only from the RETURNING phrase standing in a
  // nested program.
  inner.Data->setLinkSection(
      new DataDescList{item(1, "RV", "9", STORAGE_LINKAGE)});
  inner.Proc->setReturning(new Returning(at(4, 20, 12), ref({"RV"})));
  EXPECT_EQ(numbers(check(program({&outer}))), (std::vector<int>{3002}));
  // The RETURNING item itself is still checked.
  Unit outer2("OUTER", {}), inner2("INNER", {});
  // New units are built because a check works on the unit it is given. The order 3002, 3310 shows
  // that refusing the phrase does not end the check of its operand.
  outer2.nest(inner2);
  inner2.Proc->setReturning(new Returning(at(4), ref({"NOPE"})));
  EXPECT_EQ(numbers(check(program({&outer2}))), (std::vector<int>{3002, 3310}));
}

TEST(Procedure, SectionPriorityNumbers) {
  // The accepted range is tested at both of its ends, 0 and 99, and just above it with 100.
  struct {
    const char *Priority;
    bool Ok;
  } cases[] = {{"0", true}, {"99", true}, {"100", false}};
  for (auto &c : cases) {
    Unit u("PROG1", {});
    auto *sect = new Section(new Node(), word("S1"), nullptr, nullptr,
                             num(c.Priority, at(5, 20, 3)));
    u.Proc->addSection(sect);
    std::vector<int> expected;
    if (!c.Ok)
      expected.push_back(3006);
    EXPECT_EQ(numbers(check(program({&u}))), expected) << c.Priority;
  }
}

TEST(Procedure, StatementsOfEveryPlaceAreDispatched) {
  Unit u("PROG1", {});
  // A statement of type ST_NONE gives 3409 when it is dispatched, so each one serves as a marker
  // for the place it was put in. Each place gets a node of its own.
  auto bad = [] {
    return static_cast<Statement *>(new Statement(at(6), ST_NONE));
  };
  u.add(bad());
  u.Proc->addSentence(new Sentence(new Node(), new StmtList{bad()}));
  auto *para = new Paragraph(
      new Node(), word("P2"),
      new SntcList{new Sentence(new Node(), new StmtList{bad()})});
  // The section holds one marker in its own sentence and one in its paragraph P2. The null
  // sentence in the list must be passed over without a diagnostic or a crash.
  u.Proc->addSection(new Section(
      new Node(), word("S1"),
      new SntcList{new Sentence(new Node(), new StmtList{bad()}), nullptr},
      new PrgrList{para}, nullptr));
  // Four markers, four entries: none of the places is left out, and none is walked twice.
  EXPECT_EQ(numbers(check(program({&u}))),
            (std::vector<int>{3409, 3409, 3409, 3409}));
}

// An FD and an SD with a USE each, then a USE BEFORE REPORTING on two
// groups of one report.
TEST(Procedure, DeclarativesAndUseStatements) {
  Unit u("PROG1", {});
  FileDescription *fd = fileWithRecord(u, "F");
  // The omitted label is what sets F apart from OK, whose description has no LABEL clause; S is
  // set apart by its type FDT_SD.
  fd->setLabel(new ClauseLabel(new Node(), CLB_OMITTED, nullptr));
  FileDescription *sd = fileWithRecord(u, "S");
  sd->setType(FDT_SD);
  fileWithRecord(u, "OK");
  auto *rd = new ReportDescription(new Node());
  rd->setReportName(word("R"));
  rd->setReportFileDesc(fd);
  u.Data->setReportSection(new ReportDescList{rd});
  // The groups refer to the report, but no USE statement below names them, so they add nothing to
  // the report declaratives.
  auto group = [&](const char *name) {
    auto *g = new ReportDataDescription(new Node());
    g->setLevelNum(1);
    g->setDataName(word(name));
    g->setStorageType(STORAGE_REPORT);
    g->setReportDescription(rd);
    return g;
  };
  ReportDataDescription *g1 = group("G1"), *g2 = group("G2");
  (void)g1;
  (void)g2;
  auto fileUse = [](const char *name, UseTimingType timing, unsigned line) {
    return new UseStatement(at(line), timing, UPT_FILES, ULD_NONE, false,
                            new IdentList{new FileIdentifierExpression(
                                at(line, 30, 1), word(name))},
                            nullptr);
  };
  auto decl = [](UseStatement *use, const char *sect) {
    return new Declaratives(
        new Node(),
        new Section(new Node(), word(sect), nullptr, nullptr, nullptr), use);
  };
  Declaratives *d1 = decl(fileUse("F", UTT_ERROR, 7), "D1");
  Declaratives *d2 = decl(fileUse("S", UTT_ERROR, 8), "D2");
  Declaratives *d3 = decl(fileUse("OK", UTT_DEBUGGING, 9), "D3");
  Declaratives *d4 = decl(nullptr, "D4");
  u.Proc->setDeclList(new DclrList{d1, d2, d3, d4});
  // One number for each of the first three declaratives, in their order: a USE on the file with
  // omitted labels, on the SD, and for debugging with a file name. D4 has no USE and gives none.
  EXPECT_EQ(numbers(check(program({&u}))),
            (std::vector<int>{3004, 3005, 3003}));
  // All four are listed as base declaratives, the refused ones and the one without a USE included.
  // The report list stays empty because no USE BEFORE REPORTING occurs.
  EXPECT_EQ(u.Proc->getBaseDeclSize(), 4u);
  EXPECT_EQ(u.Proc->getRptDeclSize(), 0u);
  // The mark is set on a section whose USE was refused as well as on one that has no USE at all.
  EXPECT_TRUE(d1->getSection()->isPerformThru());
  EXPECT_TRUE(d4->getSection()->isPerformThru());
}

// USE FOR DEBUGGING names: a section before a paragraph of one name, a
// paragraph, and names that denote nothing or two sections.
TEST(Procedure, UseForDebuggingResolvesProcedures) {
  Unit u("PROG1", {});
  auto *pa = new Paragraph(new Node(), word("PA"), nullptr);
  auto *both = new Paragraph(new Node(), word("BOTH"), nullptr);
  auto *s1 = new Section(new Node(), word("S1"), nullptr,
                         new PrgrList{pa, both}, nullptr);
  auto *sb = new Section(new Node(), word("BOTH"), nullptr, nullptr, nullptr);
  auto *twice1 =
      new Section(new Node(), word("TWICE"), nullptr, nullptr, nullptr);
  auto *twice2 =
      new Section(new Node(), word("TWICE"), nullptr, nullptr, nullptr);
  u.Proc->addSection(s1);
  u.Proc->addSection(sb);
  u.Proc->addSection(twice1);
  u.Proc->addSection(twice2);
  auto *use = new UseStatement(
      at(7), UTT_DEBUGGING, UPT_PROCEDURES, ULD_NONE, false, nullptr,
      new WordList{word("PA", at(7, 30, 2)), word("BOTH", at(7, 33, 4)),
                   word("NONE", at(7, 38, 4)), word("TWICE", at(7, 43, 5))});
  u.Proc->setDeclList(new DclrList{new Declaratives(
      new Node(),
      new Section(new Node(), word("DBG"), nullptr, nullptr, nullptr), use)});
  std::vector<std::string> out = check(program({&u}));
  // TWICE gets two diagnostics: 3402 because two sections share the name, then 3403 because the
  // lookup ends without a procedure. Each position is that of the word itself, so NONE at column
  // 38 with width 4 ends at 41.
  EXPECT_EQ(out, (std::vector<std::string>{
                     "prog.cbl:7:38 - 7:41 error 3403 : Procedure name does "
                     "not exist in the current Procedure Division.",
                     "prog.cbl:7:43 - 7:47 error 3402 : Section name is not "
                     "unique.",
                     "prog.cbl:7:43 - 7:47 error 3403 : Procedure name does "
                     "not exist in the current Procedure Division."}));
  // Only the names that resolved get an entry, in the order written, so the list is shorter than
  // the four names of the statement. The assertion protects the two iterators read next.
  ASSERT_EQ(use->getUseProcedureListSize(), 2u);
  UseProcedure *first = *use->getUseProcedureListBegin();
  UseProcedure *second = *std::next(use->getUseProcedureListBegin());
  EXPECT_EQ(first->getParagraph(), pa);
  // An entry names either a paragraph or a section. PA lies in S1, yet its entry leaves the
  // section null.
  EXPECT_EQ(first->getSection(), nullptr);
  EXPECT_EQ(second->getSection(), sb);
}

TEST(Procedure, ParagraphLookup) {
  Unit u("PROG1", {});
  auto para = [](const char *n) {
    return new Paragraph(new Node(), word(n), nullptr);
  };
  // P exists outside the sections and once in A and in B; Q exists only in A and in B. C stays
  // empty, so a lookup from there cannot be settled locally.
  Paragraph *free1 = para("P"), *inA = para("P"), *inB = para("P"),
            *q1 = para("Q"), *q2 = para("Q");
  auto *a = new Section(new Node(), word("A"), nullptr, new PrgrList{inA, q1},
                        nullptr);
  auto *b = new Section(new Node(), word("B"), nullptr, new PrgrList{inB, q2},
                        nullptr);
  auto *c = new Section(new Node(), word("C"), nullptr, nullptr, nullptr);
  u.Proc->addParagraph(free1);
  u.Proc->addSection(a);
  u.Proc->addSection(b);
  u.Proc->addSection(c);
  TopLevel::getTopLevelInstance("")->setCurrentSourceUnit(u.Src);
  Statement stmt(at(8), ST_GOTO);
  auto name = [](std::initializer_list<const char *> ws) {
    auto *l = new WordList();
    for (const char *w : ws)
      l->push_back(word(w));
    return new QualifiedWord(at(8, 20, 5), l);
  };
  // The outer section is where the reference stands. From A, a bare P finds A's own paragraph;
  // with no section it finds the free one, although A and B have a P too. From C, and for Q with
  // no section, several candidates remain and the answer is 3401. One qualifier selects the
  // section; an unknown qualifier, a second one or an unknown name gives 3403.
  struct {
    Section *Outer;
    QualifiedWord *Name;
    Paragraph *Expected;
    int Number; // 0: no diagnostic
  } cases[] = {
      {a, name({"P"}), inA, 0},
      {nullptr, name({"P"}), free1, 0},
      {c, name({"P"}), nullptr, 3401},
      {nullptr, name({"Q"}), nullptr, 3401},
      {nullptr, name({"P", "B"}), inB, 0},
      {nullptr, name({"P", "Z"}), nullptr, 3403},
      {nullptr, name({"P", "A", "B"}), nullptr, 3403},
      {nullptr, name({"NONE"}), nullptr, 3403},
  };
  for (auto &cs : cases) {
    ErrorHandler eh;
    SemanticChecker checker(eh);
    // No walk of the program runs here, so the section that encloses the reference has to be set
    // by hand before the lookup.
    checker.setOuterSection(cs.Outer);
    EXPECT_EQ(checker.findParagraphFromQualWord(cs.Name, &stmt), cs.Expected);
    std::vector<int> expected;
    if (cs.Number)
      expected.push_back(cs.Number);
    EXPECT_EQ(numbers(lines(eh)), expected);
  }
}

// A main section named from inside the declaratives is copied into them
// once; the PERFORM that named it is redirected to the copy.
TEST(Procedure, DeclarativesCopyOfAMainSection) {
  Unit u("PROG1", {});
  auto *x = new Section(new Node(), word("X"), nullptr, nullptr, nullptr);
  u.Proc->addSection(x);
  auto *d = new Section(new Node(), word("D"), nullptr, nullptr, nullptr);
  u.Proc->setDeclList(new DclrList{new Declaratives(new Node(), d, nullptr)});
  TopLevel::getTopLevelInstance("")->setCurrentSourceUnit(u.Src);
  ErrorHandler eh;
  SemanticChecker checker(eh);
  // The lookup behaves differently inside the declaratives, and without a walk this flag is the
  // only thing that tells the checker where it is.
  checker.setInDeclaratives(true);
  auto *xName = new QualifiedWord(at(9), new WordList{word("X")});
  // The statement shares the node xName with the lookup below. Passing the statement along gives
  // the checker the PERFORM whose procedure name is to be redirected.
  auto *perform = new PerformStatement(
      at(9, 12, 9), PST_SIMPLE, new PerformProcedure(at(9), xName, nullptr),
      nullptr, nullptr, nullptr, nullptr, nullptr);
  Section *copy = checker.findSectionFromQualWord(xName, perform);
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, x);
  EXPECT_EQ(copy->getSectionName()->getWordData(), "X_qmcopy");
  // The declaratives now hold D and the copy. The original stays in the main part, and the rename
  // list records the one section that was copied.
  EXPECT_EQ(u.Proc->getDeclSize(), 2u);
  EXPECT_EQ(u.Proc->getRenameSectionListSize(), 1u);
  EXPECT_EQ((*perform->getProcedureName()->getProcedureName1()->getNamesBegin())
                ->getWordData(),
            "X_qmcopy");
  // A new name node is used so that the lookup starts from X again and not from the redirected
  // name. It must find the existing copy: the declaratives still count two afterwards.
  EXPECT_EQ(checker.findSectionFromQualWord(
                new QualifiedWord(at(10), new WordList{word("X")}), nullptr),
            copy);
  EXPECT_EQ(u.Proc->getDeclSize(), 2u);
  // Outside the declaratives the main section itself.
  checker.setInDeclaratives(false);
  EXPECT_EQ(checker.findSectionFromQualWord(
                new QualifiedWord(at(11), new WordList{word("X")}), nullptr),
            x);
  EXPECT_TRUE(lines(eh).empty());
}

// A report of two groups; USE BEFORE REPORTING numbers the groups it names.
struct TwoGroupReport {
  ReportDescription *Report = new ReportDescription(new Node());
  ReportDataDescription *G1, *G2;
  // Add the unit's files before building this, because the first file is bound here, once. A unit
  // without files leaves the report without one. The constructor replaces the unit's whole report
  // list.
  explicit TwoGroupReport(Unit &u) {
    Report->setReportName(word("R"));
    G1 = group("G1");
    G2 = group("G2");
    u.Data->setReportSection(new ReportDescList{Report});
    // Its file, as an FD's REPORT clause would bind it.
    if (u.Data->getFileSection())
      Report->setReportFileDesc(u.Data->getFileSection()->front());
  }
  // Makes a level 01 DETAIL group and links it both ways: the group points to Report, and
  // addRecord enters it there. Report must therefore be set before the first call, which its
  // initializer ensures.
  ReportDataDescription *group(const char *name) {
    auto *g = new ReportDataDescription(new Node());
    g->setLevelNum(1);
    g->setDataName(word(name));
    g->setStorageType(STORAGE_REPORT);
    g->setReportDescription(Report);
    auto *type = new ClauseType(new Node());
    type->setTypeOption(RTO_DETAIL);
    g->setTypeClause(type);
    Report->addRecord(g);
    return g;
  }
};

TEST(Procedure, ReportDeclarativesAreNumberedAndListed) {
  Unit u("PROG1", {});
  fileWithRecord(u, "F");
  TwoGroupReport rpt(u);
  auto use = [](UseTimingType timing, IdentifierExpression *id) {
    return new UseStatement(at(12), timing, UPT_FILES, ULD_NONE, false,
                            new IdentList{id}, nullptr);
  };
  auto decl = [](UseStatement *use) {
    return new Declaratives(
        new Node(),
        new Section(new Node(), word("D"), nullptr, nullptr, nullptr), use);
  };
  // One declarative for a file stands before the two for report groups, and one without a USE
  // after them, so that the split into two lists and the state left behind can both be seen.
  Declaratives *io =
      decl(use(UTT_ERROR, new FileIdentifierExpression(at(12), word("F"))));
  Declaratives *r1 = decl(use(UTT_BEFORE_REPORTING, ref({"G1"})));
  Declaratives *r2 = decl(use(UTT_BEFORE_REPORTING, ref({"G2"})));
  Declaratives *plain = decl(nullptr);
  u.Proc->setDeclList(new DclrList{io, r1, r2, plain});
  ErrorHandler eh;
  SemanticChecker checker(eh);
  checker.semanticCheck(*program({&u}));
  EXPECT_TRUE(lines(eh).empty());
  // The numbers start at 1 and follow the order of the USE statements; the report keeps the last
  // one as its count, here 2.
  EXPECT_EQ(rpt.G1->getDeclIndex(), 1);
  EXPECT_EQ(rpt.G2->getDeclIndex(), 2);
  EXPECT_EQ(rpt.Report->getDeclIndexCnt(), 2);
  std::vector<Declaratives *> base(u.Proc->getBaseDeclBegin(),
                                   u.Proc->getBaseDeclEnd());
  std::vector<Declaratives *> report(u.Proc->getRptDeclBegin(),
                                     u.Proc->getRptDeclEnd());
  // The declarative without a USE appears in both lists, while the one for file F is in the base
  // list only. Both lists keep the source order.
  EXPECT_EQ(base, (std::vector<Declaratives *>{io, plain}));
  EXPECT_EQ(report, (std::vector<Declaratives *>{r1, r2, plain}));
  // The report declaratives leave the file USE procedure before them in
  // force.
  EXPECT_TRUE(checker.getIsDeclaratives());
  // The current report is cleared once the walk is over, so a later lookup is not taken for one
  // made inside a report's declaratives.
  EXPECT_EQ(checker.getCurrentRD(), nullptr);
}

TEST(Procedure, UseBeforeReportingOfAnItemOutsideAnyReport) {
  Unit u("PROG1", {item(1, "W", "X")});
  // W resolves as an ordinary WORKING-STORAGE item, so the complaint is not about an undefined
  // name but about the USE, and it points at the operand in column 30.
  auto *use =
      new UseStatement(at(14), UTT_BEFORE_REPORTING, UPT_FILES, ULD_NONE, false,
                       new IdentList{ref({"W"}, at(14, 30, 1))}, nullptr);
  u.Proc->setDeclList(new DclrList{new Declaratives(
      new Node(), new Section(new Node(), word("D"), nullptr, nullptr, nullptr),
      use)});
  EXPECT_EQ(check(program({&u})),
            (std::vector<std::string>{
                "prog.cbl:14:30 - 14:30 error 3003 : Invalid use of USE "
                "statement with  file name"}));
}

// Inside report declaratives a subscript item that a SOURCE entry uses makes
// the table it subscripts be read at its storage; the entry keeps its own
// way and no MOVE is recorded (the report code describes the operand again
// after the group's procedure).
TEST(Procedure, ReportSourceSubscriptedByADeclarativesItem) {
  Unit u("PROG1", {});
  TwoGroupReport rpt(u);
  DataDescription *idx = item(1, "IDX", "9(2)");
  DataDescription *tab = item(1, "TAB", "");
  DataDescription *elem = item(5, "ELEM", "X(3)", STORAGE_WORKING, tab);
  elem->setOccurs(new ClauseOccurs(new Node(), nullptr, num("5"), nullptr,
                                   nullptr, nullptr));
  u.Data->setWorkSection(new DataDescList{idx, tab});
  // Marks IDX as used by this report by hand. The reference to IDX below is made with the same
  // report as the current one.
  idx->addUsedRD(rpt.Report);
  auto *src = new SourceClauseExpr(new Node());
  src->setSourceExprType(RSE_EXPRESSION);
  src->setExpr(ref({"ELEM"}, at(13), {ref({"IDX"})}));
  auto *clause = new ClauseSource(new Node());
  clause->addSourceExpr(src);
  rpt.G1->setSourceClause(clause);

  TopLevel *top = TopLevel::getTopLevelInstance("");
  top->setCurrentSourceUnit(u.Src);
  // The top level object is shared with the tests that ran before, so the count is compared with
  // its earlier value and not with zero.
  size_t movesBefore = top->getDummyListUsedMoveSize();
  ErrorHandler eh;
  SemanticChecker checker(eh);
  // The SOURCE operand as the report checks leave it: resolved.
  checker.semanticCheck(*llvm::cast<DataIdentifierExpression>(src->getExpr()),
                        false, false);
  checker.addUsedSrc(rpt.G1);
  // Adding the same group a second time must not enter it twice.
  checker.addUsedSrc(rpt.G1);
  EXPECT_EQ(checker.getUsedSrcListSize(), 1u);
  // Both settings stand in for what a walk into a report's declaratives would set up: the flag for
  // the place and the report that is being handled.
  checker.setInDeclaratives(true);
  checker.setCurrentRD(rpt.Report);
  EXPECT_TRUE(checker.semanticCheck(*ref({"IDX"}), false, false));
  // The statement names IDX alone, yet ELEM changes as well: the checker goes from IDX to the
  // listed SOURCE entry of G1 and to the table that IDX subscripts there. The group itself keeps
  // the value 0.
  EXPECT_EQ(idx->getAccessWay(), 1);
  EXPECT_EQ(elem->getAccessWay(), 1);
  EXPECT_EQ(rpt.G1->getAccessWay(), 0);
  EXPECT_EQ(top->getDummyListUsedMoveSize(), movesBefore);
  EXPECT_TRUE(lines(eh).empty());
}

} // namespace
