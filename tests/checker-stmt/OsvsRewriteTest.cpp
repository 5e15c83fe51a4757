// The OS/VS statements ON, TRANSFORM and EXAMINE as the checks rewrite them
// into ordinary statements for the control-flow graph builder.
#include "ParsedProgram.h"

#include "AST/CompileOption.h"

#include "gtest/gtest.h"

#include "llvm/Support/Casting.h"

using namespace qmcob;
using checkstmt::ParsedProgram;
using llvm::cast;
using llvm::dyn_cast;
using llvm::dyn_cast_or_null;

namespace {

// The text of a numeric literal operand.
std::string literalText(Expression *e) {
  auto *n = dyn_cast<NumericLiteralExpression>(e);
  // A wrong kind of operand gives "?", so the caller's EXPECT_EQ fails with a readable value
  // instead of the cast stopping the run. The pointer itself must not be null, since dyn_cast does
  // not accept one.
  return n ? n->getData() : "?";
}

// The counter item an ON condition compares.
std::string counterName(Expression *e) {
  auto *id = dyn_cast<DataIdentifierExpression>(e);
  // An identifier that is not yet resolved to a data description also gives "?".
  return id && id->getDataDescription()
             ? id->getDataDescription()->getDataName()->getWordData()
             : "?";
}

TEST(OsvsRewrite, OnTransformAndExamine) {
  const std::string text = checkstmt::fixedForm({
      "IDENTIFICATION DIVISION.",
      "PROGRAM-ID. OSVSREW.",
      "DATA DIVISION.",
      "WORKING-STORAGE SECTION.",
      "01  A  PIC X(4).",
      "PROCEDURE DIVISION.",
      "    ON 3 DISPLAY A.",
      "    ON 2 UNTIL 5 DISPLAY A.",
      "    TRANSFORM A FROM 'AB' TO 'XY'.",
      "    EXAMINE A TALLYING ALL 'A'.",
      "    EXAMINE A REPLACING FIRST 'A' BY 'B'.",
      "    STOP RUN.",
  });
  // The option sits on a shared instance, so it is switched off again right after parsing, before
  // the first check that can leave the test. Otherwise an early exit would leave OS/VS statements
  // enabled for the tests that run next.
  CompileOption::getCompileOptionInstance()->setOptionEnableOsvs(true);
  ParsedProgram p;
  checkstmt::parseAndCheck(p, "OSVSREW.cbl", text, true);
  CompileOption::getCompileOptionInstance()->setOptionEnableOsvs(false);
  if (!p.Prog)
    FAIL() << "the OS/VS statements do not parse";
  // The message is evaluated only when the expectation fails, so front() is not reached on an
  // empty list.
  EXPECT_TRUE(p.lines().empty()) << p.lines().front();
  std::vector<Statement *> s = p.statements();
  // The rewritten statements hang on the originals and do not join this list: five OS/VS
  // statements and STOP RUN make six. The assertion also guards the indexing below.
  ASSERT_EQ(s.size(), 6u);

  // ON 3: counter = 3, the counter a PIC 9(8) COMP item named by the line.
  auto *on3 = cast<OnStatement>(s[0]);
  const std::string name3 =
      "QMCOB-ON" + std::to_string(on3->getBeginLineNo()) + "LINE";
  ASSERT_TRUE(on3->getAddStmt() && on3->getCondition());
  auto *eq = cast<RelationalCondition>(on3->getCondition());
  EXPECT_EQ(eq->getConditionType(), RCT_EQUAL);
  EXPECT_EQ(counterName(eq->getLeft()), name3);
  EXPECT_EQ(literalText(eq->getRight()), "3");
  DataDescription *counter =
      cast<DataIdentifierExpression>(eq->getLeft())->getDataDescription();
  EXPECT_EQ(counter->getUsageType(), USAGE_COMP);
  EXPECT_EQ(counter->getLevelNum(), 1u);
  // The description carries no VALUE clause, so it does not itself give the counter a starting
  // value.
  EXPECT_FALSE(counter->getValue());

  // ON 2 UNTIL 5: counter > 2 - 1 AND 5 > counter.
  auto *on2 = cast<OnStatement>(s[1]);
  // With these bounds the condition holds for counts 2, 3 and 4; 5 is already outside, because 5 >
  // 5 is false.
  auto *both = cast<CombinedCondition>(on2->getCondition());
  EXPECT_EQ(both->getOpTy(), CBT_AND);
  auto *from = cast<RelationalCondition>(both->getLeft());
  auto *to = cast<RelationalCondition>(both->getRight());
  EXPECT_EQ(from->getConditionType(), RCT_GREATER);
  // The subtraction stays in the tree as an expression and is not folded to 1, so both of its
  // operands can be checked.
  auto *minus = cast<ArithmeticExpression>(from->getRight());
  EXPECT_EQ(minus->getArithmeticExprType(), AET_SUB);
  EXPECT_EQ(literalText(minus->getOperand1()), "2");
  EXPECT_EQ(literalText(minus->getOperand2()), "1");
  EXPECT_EQ(to->getConditionType(), RCT_GREATER);
  EXPECT_EQ(literalText(to->getLeft()), "5");
  // Comparing the two names with each other ties both halves of the range to one counter.
  EXPECT_EQ(counterName(to->getRight()), counterName(from->getLeft()));

  // TRANSFORM: INSPECT A CONVERTING 'AB' TO 'XY'.
  auto *conv = dyn_cast_or_null<InspectStatement>(
      cast<TransformStatement>(s[2])->getInspectStmt());
  // A missing statement or one of another type arrives here as null, and the test ends before it
  // is used.
  ASSERT_TRUE(conv);
  ASSERT_TRUE(conv->getConverting());
  EXPECT_EQ(conv->getTallyingListSize() + conv->getReplacingListSize(), 0u);

  // EXAMINE TALLYING: MOVE ZERO TO TALLY, then INSPECT TALLYING TALLY.
  auto *tallying = cast<ExamineStatement>(s[3]);
  ASSERT_TRUE(tallying->getMoveStmt());
  auto *inspect = dyn_cast_or_null<InspectStatement>(tallying->getInspectStmt());
  ASSERT_TRUE(inspect);
  ASSERT_EQ(inspect->getTallyingListSize(), 1u);
  TallyingItem *counted = *inspect->getTallyingListBegin();
  // TALLY is a special register here, which is why the program can count into it without declaring
  // it.
  EXPECT_EQ(counted->getIdentifier()->getExprType(), ET_SPECIAL_REGISTER);
  EXPECT_EQ((*counted->getTallyingForListBegin())->getType(), ITT_ALL);

  // EXAMINE REPLACING: no MOVE, INSPECT REPLACING FIRST.
  auto *repl = cast<ExamineStatement>(s[4]);
  EXPECT_FALSE(repl->getMoveStmt());
  auto *rinspect = dyn_cast_or_null<InspectStatement>(repl->getInspectStmt());
  ASSERT_TRUE(rinspect);
  ASSERT_EQ(rinspect->getReplacingListSize(), 1u);
  EXPECT_EQ((*rinspect->getReplacingListBegin())->getType(), IRP_FIRST);
}

// The item a MOVE of an EXHIBIT rewrite keeps the operand's value in.
std::string moveTarget(Statement *s) {
  // There is no "?" fallback here: the statement must be a MOVE whose first receiver is a data
  // identifier resolved to a description.
  auto *m = cast<MoveStatement>(s);
  auto *id = cast<DataIdentifierExpression>(*m->getTargetListBegin());
  return id->getDataDescription()->getDataName()->getWordData();
}

TEST(OsvsRewrite, ExhibitNamedAndChanged) {
  const std::string text = checkstmt::fixedForm({
      "IDENTIFICATION DIVISION.",
      "PROGRAM-ID. EXHREW.",
      "DATA DIVISION.",
      "WORKING-STORAGE SECTION.",
      "01  A  PIC X(4).",
      "01  TB.",
      "    05  T  PIC S9(5) COMP-3 OCCURS 2.",
      "PROCEDURE DIVISION.",
      "    EXHIBIT NAMED A 'LIT'.",
      "    EXHIBIT CHANGED T(1) T(2).",
      "    EXHIBIT CHANGED NAMED A.",
      "    STOP RUN.",
  });
  CompileOption::getCompileOptionInstance()->setOptionEnableOsvs(true);
  ParsedProgram p;
  checkstmt::parseAndCheck(p, "EXHREW.cbl", text, true);
  CompileOption::getCompileOptionInstance()->setOptionEnableOsvs(false);
  if (!p.Prog)
    FAIL() << "the OS/VS statements do not parse";
  EXPECT_TRUE(p.lines().empty()) << p.lines().front();
  std::vector<Statement *> s = p.statements();
  ASSERT_EQ(s.size(), 4u);

  // NAMED: one DISPLAY per operand, its label first.
  auto *named = cast<ExhibitStatement>(s[0]);
  ASSERT_EQ(named->getConvertStmtListSize(), 2u);
  std::vector<std::string> labels;
  for (auto it = named->getConvertStmtListBegin();
       it != named->getConvertStmtListEnd(); ++it) {
    auto *d = cast<DisplayStatement>(*it);
    ASSERT_EQ(d->getIdenLiterListSize(), 2u);
    labels.push_back(
        cast<NonNumericLiteralExpression>(*d->getIdenLiterListBegin())
            ->getData());
  }
  // A data item is labelled with its name, while a literal has none and gets the fixed word
  // LITERAL, whatever its text.
  EXPECT_EQ(labels, (std::vector<std::string>{"A = ", "LITERAL = "}));

  // CHANGED: IF and MOVE per operand; each operand keeps its own value.
  auto *changed = cast<ExhibitStatement>(s[1]);
  // Copied into a vector for access by index: T(1) has its IF at 0 and its MOVE at 1, T(2) at 2
  // and 3.
  std::vector<Statement *> list(changed->getConvertStmtListBegin(),
                                changed->getConvertStmtListEnd());
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0]->getType(), ST_IF);
  EXPECT_EQ(list[2]->getType(), ST_IF);
  EXPECT_EQ(moveTarget(list[1]), "T-CMP");
  // Both operands have the data name T, so a name built from that alone would make T(1) and T(2)
  // overwrite each other's kept value.
  EXPECT_NE(moveTarget(list[3]), moveTarget(list[1]));
  DataDescription *cmp = cast<DataIdentifierExpression>(
                             *cast<MoveStatement>(list[1])->getTargetListBegin())
                             ->getDataDescription();
  EXPECT_EQ(cmp->getUsageType(), USAGE_COMP3);
  // The kept item takes the usage of T but not its level 05: it is a level 01 item of its own,
  // outside the table TB.
  EXPECT_EQ(cmp->getLevelNum(), 1u);

  auto *changedNamed = cast<ExhibitStatement>(s[2]);
  ASSERT_EQ(changedNamed->getConvertStmtListSize(), 2u);
  auto *ifStmt = cast<IfStatement>(*changedNamed->getConvertStmtListBegin());
  auto *rel = cast<RelationalCondition>(ifStmt->getCondition());
  // The DISPLAY runs only when the operand differs from its kept value. The IF comes before the
  // MOVE, as the reverse order would compare the operand with the value just stored.
  EXPECT_EQ(rel->getConditionType(), RCT_NOT_EQUAL);
  auto *show = cast<DisplayStatement>(*ifStmt->getIfStmtListBegin());
  EXPECT_EQ(show->getIdenLiterListSize(), 2u);
}

} // namespace
