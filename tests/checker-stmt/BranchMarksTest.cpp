// What the condition and branch checks leave on the AST for the code
// generator: common digit counts and scales of compared operands, the
// national form of figurative constants, resolved switches, the same-layout
// flag, the GO TO targets and the PERFORM ranges with their range-end marks.
#include "ParsedProgram.h"

#include "AST/CompileOption.h"
#include "Analyzer/SemanticChecker.h"

#include "gtest/gtest.h"

#include "llvm/Support/Casting.h"

using namespace qmcob;
using checkstmt::ParsedProgram;
using llvm::cast;
using llvm::dyn_cast;

namespace {

// The perform lines of a procedure.
template <typename Proc> std::vector<unsigned> lines(const Proc *p) {
  if (!p->getPerformLine())
    return {};
  return {p->getPerformLine()->begin(), p->getPerformLine()->end()};
}

// The condition of the IF statement at `index` of the statement list.
template <typename T> T *ifCondition(const std::vector<Statement *> &s, size_t i) {
  auto *stmt = cast<IfStatement>(s.at(i));
  return cast<T>(stmt->getCondition());
}

TEST(ConditionMarks, RelationsAndSwitches) {
  const std::string text = checkstmt::fixedForm({
      "IDENTIFICATION DIVISION.",
      "PROGRAM-ID. CONDMARK.",
      "ENVIRONMENT DIVISION.",
      "CONFIGURATION SECTION.",
      "SPECIAL-NAMES.",
      "    UPSI-0 IS SW0 ON STATUS IS S-ON OFF STATUS IS S-OFF.",
      "DATA DIVISION.",
      "WORKING-STORAGE SECTION.",
      "01  WHOLE   PIC 9(5).",
      "01  FRAC    PIC 9V99.",
      "01  NAT     PIC N(3) USAGE NATIONAL.",
      "01  SCALED  PIC 9(2)P(3).",
      "PROCEDURE DIVISION.",
      "    IF WHOLE = FRAC CONTINUE END-IF.",
      "    IF 123.4 < WHOLE CONTINUE END-IF.",
      "    IF NAT = SPACE CONTINUE END-IF.",
      "    IF NAT = ZERO CONTINUE END-IF.",
      "    IF S-ON CONTINUE END-IF.",
      "    IF S-OFF CONTINUE END-IF.",
      "    IF SCALED = FRAC CONTINUE END-IF.",
      "    STOP RUN.",
  });
  ParsedProgram p;
  checkstmt::parseAndCheck(p, "CONDMARK.cbl", text);
  if (!p.Prog)
    FAIL() << "the program does not parse";
  EXPECT_TRUE(p.lines().empty()) << p.lines().front();
  std::vector<Statement *> s = p.statements();
  ASSERT_EQ(s.size(), 8u);

  // The operand of the smaller scale takes the larger one and keeps its own
  // integer digits: 9(5) against 9V99 is compared as 7 digits, 2 decimals.
  // An item scaled by P is an integer of its digits and P positions:
  // 9(2)P(3) against 9V99 is compared as 7 digits, 2 decimals too.
  struct {
    size_t Stmt;
    unsigned LeftDigits, LeftScale, RightDigits, RightScale;
  } scales[] = {{0, 7, 2, 3, 2}, {1, 4, 1, 6, 1}, {6, 7, 2, 3, 2}};
  for (const auto &c : scales) {
    SCOPED_TRACE(c.Stmt);
    auto *rel = ifCondition<RelationalCondition>(s, c.Stmt);
    EXPECT_EQ(rel->getLeft()->getSrcDigitNum(), c.LeftDigits);
    EXPECT_EQ(rel->getLeft()->getSrcScale(), c.LeftScale);
    EXPECT_EQ(rel->getRight()->getSrcDigitNum(), c.RightDigits);
    EXPECT_EQ(rel->getRight()->getSrcScale(), c.RightScale);
  }

  auto figure = [&](size_t i) {
    return cast<FigurativeLiteralExpression>(
        ifCondition<RelationalCondition>(s, i)->getRight());
  };
  // ZERO against a national item takes its national form as SPACE does.
  EXPECT_TRUE(figure(2)->getIsNational());
  EXPECT_TRUE(figure(3)->getIsNational());

  auto *on = ifCondition<SwitchCondition>(s, 4);
  auto *off = ifCondition<SwitchCondition>(s, 5);
  ASSERT_TRUE(on->getEnvClause() && off->getEnvClause());
  EXPECT_EQ(on->getEnvClause(), off->getEnvClause());
  EXPECT_EQ(on->getMnemonicName()->getWordData(), "SW0");
  EXPECT_TRUE(on->isOnCond());
  EXPECT_FALSE(off->isOnCond());
}

// Under the EBCDIC collating sequence two groups of one size compare with
// the same-layout flag when their children agree in category, size and
// numeric usage.
TEST(ConditionMarks, SameGroupLayoutUnderEbcdic) {
  const std::string text = checkstmt::fixedForm({
      "IDENTIFICATION DIVISION.",
      "PROGRAM-ID. SAMEGRP.",
      "DATA DIVISION.",
      "WORKING-STORAGE SECTION.",
      "01  G1.",
      "    05  A1  PIC X(4).",
      "    05  N1  PIC 9(6).",
      "01  G2.",
      "    05  A2  PIC X(4).",
      "    05  N2  PIC 9(6).",
      "01  B1.",
      "    05  X1  PIC X(4).",
      "    05  Y1  PIC 9(4) BINARY.",
      "01  B2.",
      "    05  X2  PIC X(4).",
      "    05  Y2  PIC 9(4) COMP-5.",
      "01  G3.",
      "    05  A3  PIC X(5).",
      "    05  N3  PIC 9(6).",
      "PROCEDURE DIVISION.",
      "    IF G1 = G2 CONTINUE END-IF.",
      "    IF B1 = B2 CONTINUE END-IF.",
      "    IF G1 = G3 CONTINUE END-IF.",
      "    STOP RUN.",
  });
  CompileOption *opt = CompileOption::getCompileOptionInstance();
  for (bool ebcdic : {true, false}) {
    SCOPED_TRACE(ebcdic ? "EBCDIC" : "native");
    opt->setOptionSeqEbcdic(ebcdic);
    ParsedProgram p;
    checkstmt::parseAndCheck(p, "SAMEGRP.cbl", text);
    opt->setOptionSeqEbcdic(false);
    if (!p.Prog)
      FAIL() << "the program does not parse";
    std::vector<Statement *> s = p.statements();
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(ifCondition<RelationalCondition>(s, 0)->getIsSameGroup(), ebcdic);
    EXPECT_FALSE(ifCondition<RelationalCondition>(s, 1)->getIsSameGroup());
    EXPECT_FALSE(ifCondition<RelationalCondition>(s, 2)->getIsSameGroup());
  }
}

TEST(BranchMarks, GotoTargetsAndPerformRanges) {
  const std::string text = checkstmt::fixedForm({
      "IDENTIFICATION DIVISION.",
      "PROGRAM-ID. BRMARK.",
      "DATA DIVISION.",
      "WORKING-STORAGE SECTION.",
      "01  K  PIC 9.",
      "PROCEDURE DIVISION.",
      "MAIN-PARA.",
      "    GO TO P2 S1 DEPENDING ON K.",
      "    PERFORM P2.",
      "    PERFORM P2 THRU P3.",
      "    PERFORM S1.",
      "    PERFORM P2.",
      "    PERFORM END-PERFORM.",
      "    STOP RUN.",
      "P2.",
      "    CONTINUE.",
      "P3.",
      "    CONTINUE.",
      "S1 SECTION.",
      "P4.",
      "    CONTINUE.",
  });
  ParsedProgram p;
  checkstmt::parseAndCheck(p, "BRMARK.cbl", text);
  if (!p.Prog)
    FAIL() << "the program does not parse";
  EXPECT_TRUE(p.lines().empty()) << p.lines().front();
  std::vector<Statement *> s = p.statements();
  ASSERT_GE(s.size(), 7u);

  auto *go = cast<GotoStatement>(s[0]);
  ASSERT_EQ(go->getProcedureListSize(), 2u);
  GotoProcedure *first = *go->getProcedureListBegin();
  GotoProcedure *second = *std::next(go->getProcedureListBegin());
  ASSERT_TRUE(first->getParagraph());
  EXPECT_EQ(first->getParagraph()->getParagraphName()->getWordData(), "P2");
  ASSERT_TRUE(second->getSection());
  EXPECT_EQ(second->getSection()->getSectionName()->getWordData(), "S1");
  // Checked again (as a declaratives copy shares it), the GO TO keeps one
  // target per name.
  ErrorHandler eh;
  SemanticChecker again(eh);
  again.semanticCheck(*go);
  EXPECT_EQ(go->getProcedureListSize(), 2u);

  auto range = [&](size_t i) {
    return cast<PerformStatement>(s[i])->getProcedureName();
  };
  Paragraph *p2 = range(1)->getBeginParagraph();
  ASSERT_TRUE(p2);
  EXPECT_EQ(range(1)->getThruParagraph(), p2);
  Paragraph *p3 = range(2)->getThruParagraph();
  ASSERT_TRUE(p3);
  EXPECT_EQ(range(2)->getBeginParagraph(), p2);
  Section *s1 = range(3)->getBeginSection();
  ASSERT_TRUE(s1);
  EXPECT_EQ(range(3)->getThruSection(), s1);

  const unsigned line1 = s[1]->getBeginLineNo(), line2 = s[2]->getBeginLineNo(),
                 line3 = s[3]->getBeginLineNo(), line4 = s[4]->getBeginLineNo();
  EXPECT_TRUE(p2->isPerformThru());
  EXPECT_EQ(lines(p2),
            (std::vector<unsigned>{line1, line4}));
  EXPECT_EQ(lines(p3),
            (std::vector<unsigned>{line2}));
  EXPECT_EQ(lines(s1),
            (std::vector<unsigned>{line3}));

  // An empty in-line PERFORM gets one CONTINUE.
  auto *empty = cast<PerformStatement>(s[5]);
  ASSERT_EQ(empty->getInlineStatementsSize(), 1u);
  EXPECT_EQ((*empty->getInlineStatementsBegin())->getType(), ST_CONTINUE);
}

} // namespace
