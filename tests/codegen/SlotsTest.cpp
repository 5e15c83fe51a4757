// The code-generation slots of graph and AST nodes that the generator reads
// and fills, and the program's HIGH-VALUE and LOW-VALUE found through the
// graph function being generated.
#include "ASTBuild.h"
#include "CodegenTestUtil.h"

#include "Analyzer/CFG/CFG.h"
#include "Codegen/CGDecl.h"

#include <gtest/gtest.h>

using namespace qmcob;
using namespace cgtest;

namespace {

// Names every slot accessor the generator uses; compiled, never run.
[[maybe_unused]] void slotInterface(
    CFGModule *m, CFGFunc *fn, CFGGraph *g, CFGBlock *b, CFGElem *e,
    CFGEntry *en, DataDescription *d, ReportDescription *r,
    ReportDataDescription *rd, Section *s, Paragraph *p, PerformStatement *ps,
    PerformProcedure *pp, InnerExitStatement *ie,
    InnerRegisterExceptionStatement *ir, NextSentenceStatement *ns,
    SearchStatement *ss, ExitPerformStatement *ep, RwGenerateStatement *gs,
    MoveStatement *ms, InitializeStatement *is, DataIdentifierExpression *di,
    ArithmeticExpression *ae) {
  (void)m->getGlobalVarBegin(), (void)m->getFuncListBegin();
  (void)fn->getParamListBegin(), (void)fn->getBody(), (void)fn->getSourceUnit();
  fn->setLLVMFunction(fn->getLLVMFunction());
  (void)fn->getEntryListBegin(), (void)fn->getSectionListSize();
  (void)g->getBlockListBegin();
  (void)b->getElemListBegin(), (void)b->getHaveTerminator();
  b->setLLVMBlock(b->getLLVMBlock());
  (void)b->getSuccessorBlock(), (void)b->getThenBlock(), (void)b->getElseBlock();
  (void)b->getEndBlock(), (void)b->getNextBlock(), (void)b->getOnSizeBlock();
  (void)b->getNotOnSizeBlock(), (void)b->getInlineBlock();
  (void)b->getAfterBlock(), (void)b->getReturnBlock(), (void)b->getBlockType();
  (void)e->getElemType(), (void)e->getDataDescription();
  (void)e->getFileDescription(), (void)e->getStatement();
  (void)e->getReportDescription();
  (void)en->getName(), (void)en->getProcName(), (void)en->getParamListSize();
  (void)en->getReturning(), (void)en->getEntryBlock(), (void)en->getEntryNo();
  d->setItemElemType(d->getItemElemType());
  d->setItemType(d->getItemType());
  d->setItemValue(d->getItemValue());
  d->setItemDualValue(d->getItemDualValue());
  d->setInitValue(d->getInitValue());
  d->setIsByValue(d->isByValue()), d->setIsReturning(d->isReturning());
  (void)d->getIsDualVar(), (void)d->getAccessWay();
  d->setTmpGroupValue(d->getTmpGroupValue());
  r->setLineCountValue(r->getLineCountValue());
  r->setPageCountValue(r->getPageCountValue());
  r->setFirstVar(r->getFirstVar());
  r->setQmcobRcd(r->getQmcobRcd());
  (void)r->getReportFileDesc(), (void)r->getRHDescList(), (void)r->getPHDescList();
  (void)r->getCHDescList(), (void)r->getDEDescList(), (void)r->getCFDescList();
  (void)r->getPFDescList(), (void)r->getRFDescList();
  (void)rd->getDeclIndex(), (void)rd->getSumIndex();
  (void)s->getStartBlock(), s->setRetAddr(s->getRetAddr());
  (void)s->getPerformLineSize(), (void)p->getStartBlock();
  p->setRetAddr(p->getRetAddr()), (void)p->getPerformLineSize();
  ps->setInlineRetAddr(ps->getInlineRetAddr());
  (void)pp->getThruSection(), (void)pp->getThruParagraph();
  (void)ie->getSection(), (void)ie->getParagraph(), (void)ie->getStmtPerform();
  (void)ir->getTarget(), (void)ns->getSentenceBlock();
  (void)ss->getIndexChangeBlock(), (void)ss->getRightHaveIndex();
  (void)ep->getAfterBlock(), (void)gs->getRecordName();
  (void)ms->isCorresponding(), (void)ms->getMoveRuleListBegin();
  is->resetPointerDescList();
  (void)di->getTreatGroup(), di->setSubscriptMod(nullptr);
  ae->setDoubleReturn(ae->isDoubleReturn());
}

TEST(SlotsTest, EmptySlotsAndLists) {
  CodegenFixture fx;
  CFGModule module("m");
  CFGFunc fn("PROG", &module);
  EXPECT_EQ(fn.getSectionListSize(), 0u);
  EXPECT_EQ(fn.getEntryListSize(), 0u);
  CFGGraph graph;
  CFGBlock block("entry", &graph);
  EXPECT_EQ(block.getSuccessorBlock(), nullptr);
  EXPECT_EQ(block.getLLVMBlock(), nullptr);
  CFGElem file(CFGElem::ELEM_FILE_DECL, nullptr, nullptr, nullptr, &block,
               nullptr);
  EXPECT_EQ(file.getStatement(), nullptr);
  EXPECT_EQ(file.getDataDescription(), nullptr);
  DataDescription *d = item(1, "SLOT", "X(3)");
  EXPECT_EQ(d->getItemType(), nullptr);
  CGDecl decl;
  llvm::Type *t = decl.getType(*d);
  EXPECT_EQ(d->getItemType(), t);
  EXPECT_EQ(decl.getType(*d), t);
}

// A program whose OBJECT-COMPUTER names the alphabet `seq` for its
// collating sequence and whose SPECIAL-NAMES define `alpha`.
SourceUnit *programWith(const char *seq, const char *alpha, char high,
                        char low) {
  auto *alphabets = new ClauseAlphabetList();
  auto *a = new ClauseAlphabet(loc(), static_cast<AlphabetType>(0),
                               word(alpha), nullptr);
  a->setHighValue(high);
  a->setLowValue(low);
  alphabets->push_back(a);
  auto *special = new ParaSpecialNames(loc(), nullptr, alphabets, nullptr,
                                       nullptr, nullptr, nullptr, nullptr);
  auto *object = new ParaObjectComputer(
      loc(), word("X"), nullptr, seq ? new ClauseSequence(loc(), word(seq)) : nullptr,
      nullptr);
  auto *config = new ConfigurationSection(loc(), nullptr, object, special);
  auto *env = new EnvironmentDivision(loc(), config, nullptr);
  return new SourceUnit(loc(), nullptr, env, nullptr, nullptr, nullptr);
}

TEST(SlotsTest, HighAndLowValueFollowTheProgramCollatingSequence) {
  CodegenFixture fx;
  struct Case {
    const char *Sequence;
    const char *Alphabet;
    unsigned High, Low;
  } cases[] = {
      {"ALPHA", "ALPHA", 0xF9, 0x40},
      {"OTHER", "ALPHA", 0xFF, 0x00},
      {nullptr, "ALPHA", 0xFF, 0x00},
  };
  CFGModule module("m");
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Sequence ? c.Sequence : "no sequence");
    CFGFunc fn("PROG", &module);
    fn.setSourceUnit(programWith(c.Sequence, c.Alphabet, '\xF9', '\x40'));
    fx.Top->setCurrentCFGFunction(&fn);
    CGDecl decl;
    EXPECT_EQ(decl.findHighLowValue(true), c.High);
    EXPECT_EQ(decl.findHighLowValue(false), c.Low);
    DataDescription *d = value(item(1, "HV", "X(2)"), fig(FT_HIGH_VALUE));
    EXPECT_EQ(decl.getStringForDisplay(*d),
              std::string(2, static_cast<char>(c.High)));
    fx.Top->setCurrentCFGFunction(nullptr);
  }
}

} // namespace
