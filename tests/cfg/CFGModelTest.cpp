// The graph classes on their own: starting values, list operations and the
// layout of created and detached blocks.
#include <gtest/gtest.h>

#include "Analyzer/CFG/CFG.h"
#include "CFGTestAST.h"

using namespace cfgtest;

// A graph can stand alone, without a function or module, which is what lets these tests make
// blocks directly.
TEST(CFGModel, NewBlockHasNoLinksNoTerminatorAndOrdinaryType) {
  CFGGraph g;
  CFGBlock *b = g.createBlock("b");
  EXPECT_EQ(b->getGraph(), &g);
  EXPECT_FALSE(b->getHaveTerminator());
  EXPECT_EQ(b->getBlockType(), CFG_BLOCK_ORDINARY);
  EXPECT_EQ(b->getElemListSize(), 0u);
  for (CFGBlock *link :
       {b->getSuccessorBlock(), b->getThenBlock(), b->getElseBlock(),
        b->getEndBlock(), b->getNextBlock(), b->getOnSizeBlock(),
        b->getNotOnSizeBlock(), b->getInlineBlock(), b->getAfterBlock(),
        b->getReturnBlock()})
    EXPECT_EQ(link, nullptr);
}

// The two blocks called "same" must both stay in the layout: blocks are told apart by address, not
// by name.
TEST(CFGModel, CreatedBlocksJoinLayoutAtOnceDetachedOnesWhenAdded) {
  CFGGraph g;
  CFGBlock *a = g.createBlock("same");
  // The constructor sets the graph but does not enter the layout. The block is made before b, yet
  // comes after it, because its place is fixed by addBlock.
  CFGBlock *detached = new CFGBlock("late", &g);
  CFGBlock *b = g.createBlock("same");
  g.addBlock(detached);
  std::vector<CFGBlock *> order(g.getBlockListBegin(), g.getBlockListEnd());
  EXPECT_EQ(order, (std::vector<CFGBlock *>{a, b, detached}));
}

TEST(CFGModel, ElementsPointBackToTheirBlockWithTheirType) {
  CFGGraph g;
  CFGBlock *b = g.createBlock("b");
  Statement *s = display(1);
  DataDescription *d = item("D");
  auto *f = new FileDescription(at(0));
  auto *r = new ReportDescription(at(0));
  b->addCFGElemStmt(s);
  b->addCFGElemDecl(d);
  b->addCFGElemFileDecl(f);
  b->addCFGElemReportDecl(r);
  std::vector<CFGElem *> e(b->getElemListBegin(), b->getElemListEnd());
  // Stops here on a wrong count, as the lines below index four entries.
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(e[0]->getElemType(), CFGElem::ELEM_STMT);
  EXPECT_EQ(e[0]->getStatement(), s);
  EXPECT_EQ(e[1]->getElemType(), CFGElem::ELEM_DATA_DECL);
  EXPECT_EQ(e[1]->getDataDescription(), d);
  EXPECT_EQ(e[2]->getElemType(), CFGElem::ELEM_FILE_DECL);
  EXPECT_EQ(e[2]->getFileDescription(), f);
  EXPECT_EQ(e[3]->getElemType(), CFGElem::ELEM_REPORT_DECL);
  EXPECT_EQ(e[3]->getReportDescription(), r);
  for (CFGElem *x : e)
    EXPECT_EQ(x->getBlock(), b);
}

TEST(CFGModel, GlobalsAppendInProgramOrderAndEmptyRangeChangesNothing) {
  CFGModule m("t.cbl");
  // The empty list is inserted between the two others, so a range without entries is tried on a
  // module that already holds A and B.
  DataDescList first({item("A"), item("B")}), none, second({item("C")});
  m.insertGlobalVar(first.begin(), first.end());
  m.insertGlobalVar(none.begin(), none.end());
  m.insertGlobalVar(second.begin(), second.end());
  std::vector<std::string> names;
  for (auto it = m.getGlobalVarBegin(); it != m.getGlobalVarEnd(); ++it)
    names.push_back((*it)->getDataName()->getWordData());
  EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C"}));
}

// A function made on its own has no program, and asking for the size of its section list must give
// 0 although no list was set.
TEST(CFGModel, ParametersInsertAtTheFrontAndSectionListStartsAbsent) {
  CFGModule m("t.cbl");
  CFGFunc f("F", &m);
  EXPECT_EQ(f.getSectionListSize(), 0u);
  EXPECT_EQ(f.getSourceUnit(), nullptr);
  auto *p1 = new Parameter(at(1), PARAM_BY_REFERENCE, nullptr);
  auto *p2 = new Parameter(at(2), PARAM_BY_VALUE, nullptr);
  ParamList later({p2}), earlier({p1});
  // The list for p2 goes in first and the one for p1 second. Insertion at the front gives p1, p2;
  // appending would give p2, p1.
  f.insertParams(later.begin(), later.end());
  f.insertParams(earlier.begin(), earlier.end());
  std::vector<Parameter *> got(f.getParamListBegin(), f.getParamListEnd());
  EXPECT_EQ(got, (std::vector<Parameter *>{p1, p2}));
}
