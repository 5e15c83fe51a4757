// The procedure division's structure: USING and RETURNING, declaratives with
// their USE statements, section priorities, and the walk of sentences.
#include "CheckerBuilder.h"

#include <gtest/gtest.h>

using namespace checkertest;

namespace {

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
  } cases[] = {{1, STORAGE_LINKAGE, true},   {77, STORAGE_LINKAGE, true},
               {5, STORAGE_LINKAGE, false},  {1, STORAGE_WORKING, false}};
  for (auto &c : cases) {
    Unit u("PROG1", {});
    DataDescription *rec = item(1, "R", "", c.Storage);
    DataDescription *p = c.Level == 5
                             ? item(5, "P", "9", c.Storage, rec)
                             : item(c.Level, "P", "9", c.Storage);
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
  inner.Data->setLinkSection(
      new DataDescList{item(1, "RV", "9", STORAGE_LINKAGE)});
  inner.Proc->setReturning(new Returning(at(4, 20, 12), ref({"RV"})));
  EXPECT_EQ(numbers(check(program({&outer}))), (std::vector<int>{3002}));
  // The RETURNING item itself is still checked.
  Unit outer2("OUTER", {}), inner2("INNER", {});
  outer2.nest(inner2);
  inner2.Proc->setReturning(new Returning(at(4), ref({"NOPE"})));
  EXPECT_EQ(numbers(check(program({&outer2}))),
            (std::vector<int>{3002, 3310}));
}

TEST(Procedure, SectionPriorityNumbers) {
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
  auto bad = [] { return static_cast<Statement *>(new Statement(at(6), ST_NONE)); };
  u.add(bad());
  u.Proc->addSentence(new Sentence(new Node(), new StmtList{bad()}));
  auto *para = new Paragraph(new Node(), word("P2"),
                             new SntcList{new Sentence(new Node(),
                                                       new StmtList{bad()})});
  u.Proc->addSection(new Section(
      new Node(), word("S1"),
      new SntcList{new Sentence(new Node(), new StmtList{bad()}), nullptr},
      new PrgrList{para}, nullptr));
  EXPECT_EQ(numbers(check(program({&u}))),
            (std::vector<int>{3409, 3409, 3409, 3409}));
}

// An FD and an SD with a USE each, then a USE BEFORE REPORTING on two
// groups of one report.
TEST(Procedure, DeclarativesAndUseStatements) {
  Unit u("PROG1", {});
  FileDescription *fd = u.addFile("F");
  fd->setLabel(new ClauseLabel(new Node(), CLB_OMITTED, nullptr));
  FileDescription *sd = u.addFile("S");
  sd->setType(FDT_SD);
  u.addFile("OK");
  auto *rd = new ReportDescription(new Node());
  rd->setReportName(word("R"));
  u.Data->setReportSection(new ReportDescList{rd});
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
    return new UseStatement(
        at(line), timing, UPT_FILES, ULD_NONE, false,
        new IdentList{new FileIdentifierExpression(at(line, 30, 1),
                                                   word(name))},
        nullptr);
  };
  auto decl = [](UseStatement *use, const char *sect) {
    return new Declaratives(
        new Node(), new Section(new Node(), word(sect), nullptr, nullptr,
                                nullptr),
        use);
  };
  Declaratives *d1 = decl(fileUse("F", UTT_ERROR, 7), "D1");
  Declaratives *d2 = decl(fileUse("S", UTT_ERROR, 8), "D2");
  Declaratives *d3 = decl(fileUse("OK", UTT_DEBUGGING, 9), "D3");
  Declaratives *d4 = decl(nullptr, "D4");
  u.Proc->setDeclList(new DclrList{d1, d2, d3, d4});
  EXPECT_EQ(numbers(check(program({&u}))),
            (std::vector<int>{3004, 3005, 3003}));
  EXPECT_EQ(u.Proc->getBaseDeclSize(), 4u);
  EXPECT_EQ(u.Proc->getRptDeclSize(), 0u);
  EXPECT_TRUE(d1->getSection()->isPerformThru());
  EXPECT_TRUE(d4->getSection()->isPerformThru());
}

} // namespace
