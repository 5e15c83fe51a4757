// The program frame: units, nesting, PROGRAM-ID types, locations, compile
// settings and the scope of symbolic characters.
#include "AST/CompileOption.h"
#include "TreeBuilder.h"

#include <gtest/gtest.h>

using namespace convtest;

namespace {

TEST(ConvertProgram, EmptyTreeGivesProgramWithoutUnits) {
  qmcob::Program *p = convert(new tarpan::Program(loc(), "in.cbl"));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->getInputName(), "in.cbl");
  EXPECT_EQ(p->getSourceUnitListSize(), 0u);
  EXPECT_EQ(p->getFileName(), "empty");
  EXPECT_EQ(p->getBeginLineNo(), 0u);
}

TEST(ConvertProgram, SiblingsStayTopLevelAndNestedUnitsGetTheirParent) {
  tarpan::SourceUnit *first = unit("FIRST");
  // INNER is reachable only through FIRST, so the list of the program must have two entries, not
  // three.
  first->addNestedList(unit("INNER"));
  auto *tree = new tarpan::Program(loc(), "in.cbl");
  tree->setSourceUnitList(new tarpan::SrcList{first, unit("SECOND")});
  qmcob::Program *p = convert(tree);
  ASSERT_EQ(p->getSourceUnitListSize(), 2u);
  qmcob::SourceUnit *a = *p->getSourceUnitListBegin();
  qmcob::SourceUnit *b = *std::next(p->getSourceUnitListBegin());
  EXPECT_EQ(a->getSourceUnitName(), "FIRST");
  EXPECT_EQ(b->getSourceUnitName(), "SECOND");
  ASSERT_EQ(a->getNestedListSize(), 1u);
  qmcob::SourceUnit *inner = *a->getNestedListBegin();
  EXPECT_EQ(inner->getSourceUnitName(), "INNER");
  // The link goes both ways: the parent lists the nested unit, and the unit points back to the
  // converted parent, not to the node of the parsed tree.
  EXPECT_EQ(inner->getParent(), a);
  EXPECT_TRUE(inner->isNested());
  EXPECT_EQ(b->getNestedListSize(), 0u);
  // `unit` was given a name alone here, so the divisions must stay null and not turn into empty
  // nodes.
  EXPECT_EQ(a->getEnvironmentDivision(), nullptr);
  EXPECT_EQ(a->getDataDivision(), nullptr);
  EXPECT_EQ(a->getProcDivision(), nullptr);
}

TEST(ConvertProgram, UnitWithoutIdentificationDivisionIsSkipped) {
  auto *tree = new tarpan::Program(loc(), "in.cbl");
  // The first unit has null for each of its parts. It must leave no null entry behind: the list
  // shrinks to one, and KEPT moves to the front.
  tree->setSourceUnitList(new tarpan::SrcList{
      new tarpan::SourceUnit(loc(), nullptr, nullptr, nullptr, nullptr, nullptr,
                             nullptr),
      unit("KEPT")});
  qmcob::Program *p = convert(tree);
  ASSERT_EQ(p->getSourceUnitListSize(), 1u);
  EXPECT_EQ((*p->getSourceUnitListBegin())->getSourceUnitName(), "KEPT");
}

TEST(ConvertProgram, ProgramIdTypeFollowsItsWords) {
  struct Case {
    bool Recursive, Common, Initial;
    qmcob::ProgramType Expected;
  };
  // The types combine as bits, so COMMON with INITIAL expects both. The cast is needed because `|`
  // on the enumerators yields an integer, which does not convert back to the enumeration by
  // itself.
  const Case Cases[] = {
      {true, false, false, qmcob::PT_RECURSIVE},
      {false, true, true,
       static_cast<qmcob::ProgramType>(qmcob::PT_COMMON | qmcob::PT_INITIAL)},
      {false, true, false, qmcob::PT_COMMON},
      {false, false, true, qmcob::PT_INITIAL},
      {false, false, false, qmcob::PT_NONE},
  };
  for (const Case &c : Cases) {
    auto *para = new tarpan::ProgramIdParagraph(loc());
    para->setProgramNameWord(word("P"));
    if (c.Recursive)
      para->setRecursiveWord(word("RECURSIVE"));
    if (c.Common)
      para->setCommonWord(word("COMMON"));
    if (c.Initial)
      para->setInitialWord(word("INITIAL"));
    // A new visitor for each row, so that no result of an earlier row can be read as this one's.
    // The paragraph is visited on its own, without a unit around it, and `Peer` gives access to
    // the result.
    tarpan::ConvertAST cv;
    para->accept(cv);
    qmcob::ProgramIdParagraph *out = Peer::ProgramIdParagraph(cv);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->getType(), c.Expected);
    EXPECT_EQ(out->getProgramName()->getWordData(), "P");
  }
}

TEST(ConvertProgram, WordsKeepPlainLocationNodesTakeOrgLocation) {
  tarpan::ConvertAST cv;
  tarpan::Word *w = new tarpan::Word(loc(7, 12), "Name-1", false);
  w->accept(cv);
  qmcob::Word *out = Peer::Word(cv);
  // The converted word holds an upper-case form for comparing names and the spelling of the source
  // beside it.
  EXPECT_EQ(out->getWordData(), "NAME-1");
  EXPECT_EQ(out->getWordDataOrg(), "Name-1");
  EXPECT_EQ(out->getFileName(), "plain.cbl");
  EXPECT_EQ(out->getBeginLineNo(), 7u);
  EXPECT_EQ(out->getBeginCharPos(), 12u);
  EXPECT_EQ(out->getEndCharPos(), 16u);

  qmcob::Expression *lit =
      convertExpr(new tarpan::NumericLiteralExpression(loc(7, 12), "12"));
  EXPECT_EQ(lit->getFileName(), "org.cbl");
  EXPECT_EQ(lit->getBeginLineNo(), 107u);
  EXPECT_EQ(lit->getEndLineNo(), 107u);
  EXPECT_EQ(lit->getBeginCharPos(), 12u);
}

TEST(CompileOption, DefaultsAndOneInstance) {
  // Constructed directly instead of taken from the shared instance, so that settings made
  // elsewhere cannot hide a wrong default.
  qmcob::CompileOption fresh;
  EXPECT_TRUE(fresh.isOptionTrunc());
  EXPECT_EQ(fresh.getOptionYearwindow(), 0);
  EXPECT_EQ(fresh.getCpmName(), "NULL");
  const bool Flags[] = {fresh.isTraceOn(),
                        fresh.isForceTrace(),
                        fresh.isCheckFileID(),
                        fresh.isOptionMfScale(),
                        fresh.isOptionTime(),
                        fresh.isOptionIndex(),
                        fresh.isOptionDateproc(),
                        fresh.isOptionDebug(),
                        fresh.isOptionQmasm(),
                        fresh.isOptionDual(),
                        fresh.isOptionInit(),
                        fresh.isOptionPtrRedef(),
                        fresh.isOptionEnableDebug(),
                        fresh.isOptionOutput(),
                        fresh.isOptionEnableCbltdli(),
                        fresh.isOptionEnableAertdli(),
                        fresh.isOptionEnableRw(),
                        fresh.isOptionEnableOsvs(),
                        fresh.isOptionSeqEbcdic(),
                        fresh.isOptionCpm()};
  for (bool f : Flags)
    EXPECT_FALSE(f);

  // Values set through one pointer must be visible through the next one obtained, which shows that
  // both calls return the same object.
  qmcob::CompileOption *one = qmcob::CompileOption::getCompileOptionInstance();
  one->setOptionYearwindow(1950);
  one->setCpmName("IBM-1047");
  qmcob::CompileOption *two = qmcob::CompileOption::getCompileOptionInstance();
  EXPECT_EQ(one, two);
  EXPECT_EQ(two->getOptionYearwindow(), 1950);
  EXPECT_EQ(two->getCpmName(), "IBM-1047");
  // The instance lives on after this test, so the two changed settings go back to the defaults
  // checked above; later conversions in the process would otherwise run with them.
  one->setOptionYearwindow(0);
  one->setCpmName("NULL");
}

// The first argument of the CALL of a unit built by `callUnit`.
qmcob::Expression *firstArgument(qmcob::SourceUnit *u) {
  // Nothing is checked on the way, so the unit must have a procedure division whose first sentence
  // starts with a CALL that has an argument.
  qmcob::Sentence *s = *u->getProcDivision()->getSentBegin();
  auto *c = static_cast<qmcob::CallStatement *>(*s->getStmtBegin());
  return (*c->getArgumentListBegin())->getExpr();
}

// Builds a unit whose only statement calls 'SUB' with BELL by reference. BELL is always entered as
// a data reference, so whether it becomes a symbolic character is decided by the conversion alone.
// A null `env` means that the unit declares no such character itself.
tarpan::SourceUnit *callUnit(const char *name,
                             tarpan::EnvironmentDivision *env) {
  return unit(name, env,
              procWith({call(str("'SUB'"), {usingPhrase(tarpan::USING_REFERENCE,
                                                        {data("BELL")})})}));
}

// A symbolic character holds in its program and the programs nested in it,
// not in the programs converted after it.
TEST(ConvertProgram, SymbolicCharactersHoldInTheirProgramAndNestedOnes) {
  tarpan::SourceUnit *first = callUnit("FIRST", symbolicChars({"BELL"}));
  // INNER declares nothing and can know BELL only from the program around it.
  first->addNestedList(callUnit("INNER", nullptr));
  auto *tree = new tarpan::Program(loc(), "in.cbl");
  tree->setSourceUnitList(
      new tarpan::SrcList{first, callUnit("SECOND", nullptr)});
  // Taken before the conversion, because the count is static and earlier tests may have left it at
  // another value.
  size_t before = tarpan::ConvertAST::getSymbolicCharCount();
  qmcob::Program *p = convert(tree);
  EXPECT_EQ(tarpan::ConvertAST::getSymbolicCharCount(), before);

  qmcob::SourceUnit *a = *p->getSourceUnitListBegin();
  qmcob::SourceUnit *b = *std::next(p->getSourceUnitListBegin());
  qmcob::SourceUnit *inner = *a->getNestedListBegin();
  for (qmcob::SourceUnit *u : {a, inner}) {
    qmcob::Expression *arg = firstArgument(u);
    ASSERT_EQ(arg->getExprType(), qmcob::ET_FIGURATIVE_LITERAL);
    auto *fig = static_cast<qmcob::FigurativeLiteralExpression *>(arg);
    EXPECT_EQ(fig->getFigurativeType(), qmcob::FT_SYMBOLIC);
    EXPECT_EQ(fig->getSymbolName(), "BELL");
  }
  // SECOND passes the same BELL but comes after the program that declares it, so the name must be
  // an ordinary data item again.
  EXPECT_EQ(firstArgument(b)->getExprType(), qmcob::ET_DATA_IDENTIFIER);
}

} // namespace
