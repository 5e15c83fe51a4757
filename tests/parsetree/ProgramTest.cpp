#include <gtest/gtest.h>

#include "Program.h"

using namespace tarpan;

static Node L(EX_NODE_TYPE_NONE);

static SourceUnit *unitNamed(const char *name) {
  auto *para = new ProgramIdParagraph(&L);
  if (name)
    para->setProgramNameWord(new Word(&L, name, false));
  auto *id = new IdentificationDivision(&L);
  id->setProgramIDPara(para);
  return new SourceUnit(&L, id, nullptr, nullptr, nullptr, nullptr, nullptr);
}

TEST(Program, FreshRoot) {
  Program p(&L, "HELLO");
  EXPECT_EQ(p.getInputName(), "HELLO");
  EXPECT_EQ(p.getSourceUnitListSize(), 0);
  EXPECT_TRUE(p.getCopyTargetList().empty());
  EXPECT_TRUE(p.getMissingCopybookList().empty());
  EXPECT_TRUE(p.getErrorList().empty());
  EXPECT_EQ(p.getExecStmtList(), nullptr);
  EXPECT_EQ(p.getCommentList(), nullptr);
}

TEST(ProgramDeathTest, AbsentListBeginIsFatal) {
  Program p(&L, "");
  EXPECT_DEATH(p.getSourceUnitListBegin(), "NULL Reference");
  EXPECT_DEATH(p.getSourceUnitListEnd(), "NULL Reference");
  SourceUnit *u = unitNamed("A");
  EXPECT_EQ(u->getNestedListSize(), 0);
  EXPECT_DEATH(u->getNestedListBegin(), "NULL Reference");
  IDCommentParagraph c(&L);
  EXPECT_EQ(c.getCommentListSize(), 0);
  EXPECT_DEATH(c.getCommentListBegin(), "NULL Reference");
}

TEST(Program, RecordListsAreCopies) {
  Program p(&L, "");
  std::list<CopybookInformation *> mine{new CopybookInformation()};
  p.setCopyTargetList(mine);
  p.getCopyTargetList().push_back(new CopybookInformation());
  EXPECT_EQ(p.getCopyTargetList().size(), 1u);
  std::list<ParseError *> errs{nullptr};
  p.setErrorList(errs);
  errs.push_back(nullptr);
  EXPECT_EQ(p.getErrorList().size(), 1u);
}

TEST(SourceUnit, NamesAndNesting) {
  EXPECT_EQ(unitNamed("payroll1")->getSourceUnitName(), "PAYROLL1");
  EXPECT_EQ(unitNamed(nullptr)->getSourceUnitName(), "");
  SourceUnit bare(&L, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(bare.getSourceUnitName(), "");

  SourceUnit *given = unitNamed("GIVEN");
  SourceUnit outer(&L, nullptr, nullptr, nullptr, nullptr, new SrcList{given},
                   nullptr);
  EXPECT_EQ(given->getParent(), nullptr);
  SourceUnit *inner = unitNamed("INNER");
  SourceUnit *innermost = unitNamed("INNERMOST");
  outer.addNestedList(inner);
  inner->addNestedList(innermost);
  EXPECT_EQ(outer.getNestedListSize(), 2);
  EXPECT_EQ(inner->getParent(), &outer);
  EXPECT_EQ(innermost->getParent()->getSourceUnitName(), "INNER");
  EXPECT_EQ((*inner->getNestedListBegin())->getSourceUnitName(), "INNERMOST");
}

TEST(IdentificationDivision, FreshNodesHoldNothing) {
  ProgramIdParagraph p(&L);
  Word *words[] = {p.getProgramIdWord(), p.getDotWord(),     p.getProgramNameWord(),
                   p.getIsWord(),        p.getRecursiveWord(), p.getCommonWord(),
                   p.getInitialWord(),   p.getCommon2Word(),   p.getInitial2Word(),
                   p.getProgramWord(),   p.getDot2Word()};
  for (Word *w : words)
    EXPECT_EQ(w, nullptr);
  IdentificationDivision d(&L);
  EXPECT_EQ(d.getProgramIDPara(), nullptr);
  EXPECT_EQ(d.getCommentPara(), nullptr);
  EXPECT_EQ(d.getIDWord(), nullptr);
}

TEST(PPExecStatement, ContentAndLocation) {
  struct Case {
    const char *in, *out;
  } cases[] = {{"   SELECT X", " SELECT X"}, {"", ""}, {"   ", "   "},
               {"SELECT", " SELECT"}};
  for (const Case &c : cases) {
    PPExecStatement s(EXEC_STMT_SQL, c.in, "PROG.cbl", 10, 8, 12, 20);
    EXPECT_EQ(s.getContent(), c.out) << "[" << c.in << "]";
    EXPECT_EQ(s.getLocation(), "PROG.cbl(10.8-12.20)");
    EXPECT_EQ(s.getType(), EXEC_STMT_SQL);
  }
  PPComment cm;
  EXPECT_EQ(cm.getLineNum(), 1u);
  EXPECT_EQ(cm.getColumnNum(), 1u);
  EXPECT_EQ(cm.getCommentStr(), "");
}
