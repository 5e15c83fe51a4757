// XML, report writer and OS/VS statements.
#include "TreeBuilder.h"

#include <gtest/gtest.h>

using namespace convtest;
using namespace tarpan;

namespace {

// The trees here are built by hand instead of parsed, so each test sets just the words and clauses
// whose conversion it checks.
TEST(ConvertOtherStatement, ExamineExhibitAndUnknownClassicKinds) {
  struct Case {
    bool Until, All, Leading, First;
    qmcob::ExamineOptionType Option;
  };
  // Each row pairs the words present with the option expected. UNTIL and FIRST together must give
  // EXO_UNTIL_FIRST, while FIRST alone gives EXO_FIRST, so a conversion that looked at FIRST
  // before UNTIL would fail the first row.
  const Case Cases[] = {
      {true, false, false, true, qmcob::EXO_UNTIL_FIRST},
      {false, true, false, false, qmcob::EXO_ALL},
      {false, false, true, false, qmcob::EXO_LEADING},
      {false, false, false, true, qmcob::EXO_FIRST},
  };
  for (const Case &c : Cases) {
    auto *option = new ExamineOption(loc());
    if (c.Until)
      option->setUntilWord(word("UNTIL"));
    if (c.All)
      option->setAllWord(word("ALL"));
    if (c.Leading)
      option->setLeadingWord(word("LEADING"));
    if (c.First)
      option->setFirstWord(word("FIRST"));
    auto *examine = new ClassicExamineStatement(loc());
    examine->setExamType(CLASSIC_EXAM_REPLACING);
    examine->setExamineExpr(data("X"));
    examine->setOption(option);
    examine->setOptExpr(str("'0'"));
    examine->setByExpr(str("' '"));
    auto *e = only<qmcob::ExamineStatement>(convertStatements({examine}));
    // A fatal check, because the lines below dereference the result.
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->getType(), qmcob::ST_EXAMINE);
    EXPECT_EQ(e->getExamType(), qmcob::EXA_REPLACING);
    EXPECT_EQ(e->getOptionType(), c.Option);
    EXPECT_NE(e->getByExpr(), nullptr);
  }

  auto *exhibit = new ClassicExhibitStatement(loc());
  exhibit->setExhibitType(CLASSIC_EXHIBIT_CHANGED_NAMED);
  exhibit->setExhibitExprList(list<Expression>({data("A"), data("B")}));
  // No type and no expression list are set on this one; its converted list must be null, not an
  // empty list.
  auto *empty = new ClassicExhibitStatement(loc());
  // CLASSIC_NONE matches no statement kind. The result keeps a null in its place, so the other
  // results still line up with their inputs by index.
  auto *unknown = new ClassicStatement(loc(), CLASSIC_NONE);
  std::vector<qmcob::Statement *> out =
      convertStatements({exhibit, empty, unknown});
  // The casts rely on that order: out[0] comes from `exhibit`, out[1] from `empty`, and nothing
  // checks the type first.
  auto *x = static_cast<qmcob::ExhibitStatement *>(out[0]);
  EXPECT_EQ(x->getExhibitType(), qmcob::EXH_CHANGED_NAMED);
  EXPECT_EQ(x->getExhibitExprListSize(), 2u);
  EXPECT_EQ(
      static_cast<qmcob::ExhibitStatement *>(out[1])->getExhibitExprList(),
      nullptr);
  EXPECT_EQ(out[2], nullptr);
}

TEST(ConvertOtherStatement, ReportWriterAndXmlGenerate) {
  auto *initiate = new RwInitiateStatement(
      loc(), list<Word>({word("R1"), word("R2")}), nullptr, nullptr, nullptr);
  auto *xml = new XMLGenerateStatement(loc());
  xml->setGenIdent(data("DOC"));
  xml->setFromIdent(data("REC"));
  auto *count = new ClauseXMLCount(loc());
  count->setCountIdent(data("CNT"));
  xml->setCountClause(count);
  // The clause is empty on purpose: its presence alone must turn isXMLDeclOpt on. The attributes
  // clause is left out, so isAttributesOpt has to stay false.
  xml->setDeclarationClause(new ClauseXMLDeclaration(loc()));
  auto *ns = new ClauseXMLNameSpace(loc());
  ns->setNameSpaceExpr(str("'urn:x'"));
  xml->setNameSpaceClause(ns);
  std::vector<qmcob::Statement *> out = convertStatements({initiate, xml});

  auto *i = static_cast<qmcob::RwInitiateStatement *>(out[0]);
  ASSERT_EQ(i->getInitiateNameListSize(), 2u);
  EXPECT_EQ((*i->getInitiateNameListBegin())->getReportName()->getWordData(),
            "R1");
  auto *g = static_cast<qmcob::XMLGenerateStatement *>(out[1]);
  EXPECT_EQ(convtest::show(g->getGenIdent()), "DOC");
  EXPECT_EQ(convtest::show(g->getFromIdent()), "REC");
  EXPECT_EQ(convtest::show(g->getCountIdent()), "CNT");
  // Phrases the source tree does not have come out as null expressions and an empty handler list,
  // which the checks on the prefix and the handlers below repeat.
  EXPECT_EQ(g->getCodePage(), nullptr);
  EXPECT_TRUE(g->isXMLDeclOpt());
  EXPECT_FALSE(g->isAttributesOpt());
  EXPECT_NE(g->getNameSpaceExpr(), nullptr);
  EXPECT_EQ(g->getPrefixExpr(), nullptr);
  EXPECT_EQ(g->getOnExcpHandlerSize(), 0u);
}

} // namespace
