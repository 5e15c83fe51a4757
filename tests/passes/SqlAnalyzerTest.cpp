// Host variables of EXEC SQL blocks and the DB2 byte-swap calls.
#include "PassRun.h"
#include "SqlAnalyzer.h"
#include "TreeBuilder.h"

#include <gtest/gtest.h>

using namespace passtest;

namespace {

// A name starts right after a colon and may contain hyphens. The rows show a second colon, a
// period, a comma, a closing parenthesis, a newline and the end of the text each ending it.
TEST(SqlAnalyzer, CutsHostVariableNames) {
  using Names = std::vector<std::string>;
  // In :HV:IND the indicator is returned as a name of its own, while :GRP.FLD yields just the
  // group. A colon between quotes counts as well, so '12:30' gives 30' with the quote kept.
  const std::pair<const char *, Names> Cases[] = {
      {"SELECT A INTO :WS-A FROM T WHERE B = :WS-B", {"WS-A", "WS-B"}},
      {"WHERE X = :WS-X", {"WS-X"}},
      {"FETCH C INTO :HV:IND", {"HV", "IND"}},
      {"VALUES (:GRP.FLD)", {"GRP"}},
      {"WHERE T = '12:30'", {"30'"}},
      {"SELECT 1 FROM T", {}},
      {"INTO :A,\t:B\n", {"A", "B"}},
  };
  for (const auto &c : Cases) {
    SCOPED_TRACE(c.first);
    EXPECT_EQ(tarpan::SqlAnalyzer::hostVariableNames(c.first), c.second);
  }
}

// Runs the four passes of the preprocessor's chain over a tree.
void runChain(Program *p, bool findComp = false) {
  // The same resolver object goes through runCompileChain and then into the analyzer, so the
  // analyzer has to run last, on the tree that chain has already processed. findComp switches on
  // the insertion of swap calls.
  tarpan::VariableResolver resolver(false);
  runCompileChain(p, resolver);
  tarpan::SqlAnalyzer sql(resolver, false, findComp);
  sql.handle(p);
  EXPECT_FALSE(sql.isErrorOccured());
}

ExecStatement *execSql(const std::string &text) {
  auto *s = new ExecStatement(loc(), STMT_EXEC_SQL);
  s->setSqlStr(text);
  return s;
}

// Marking has to match names without regard to case (:ws-a finds WS-A), take the group but not its
// field for :GRP.FLD, and skip the text of an INCLUDE block, so WS-I stays unmarked. NOWHERE has
// no entry, and runChain still expects no error.
TEST(SqlAnalyzer, MarksHostVariablesOfDataAndProcedureBlocks) {
  ProgramParts parts;
  parts.Working = working({entry(1, "WS-A", "X"), entry(1, "WS-B", "X"),
                           entry(1, "HV", "X"), entry(1, "IND", "X"),
                           entry(1, "GRP"), entry(5, "FLD", "X"),
                           entry(1, "WS-D", "X"), entry(1, "WS-I", "X"),
                           entry(1, "UNUSED", "X"),
                           execData("DECLARE C CURSOR FOR SELECT :WS-D"),
                           execData("INCLUDE :WS-I", DESC_EXEC_SQL_INCLUDE)});
  // The block stands before LK-X, the entry it names, so marking must not depend on the variable
  // being declared first.
  parts.Linkage = new LinkageSection(
      loc(), list({entry(1, "LK", "X"), execData("SELECT :LK-X"),
                   entry(1, "LK-X", "X")}),
      word("LINKAGE"), word("SECTION"), word("."));
  parts.Statements = {execSql("SELECT A INTO :ws-a FROM T WHERE B = :WS-B"),
                      execSql("FETCH C INTO :HV:IND, :GRP.FLD, :NOWHERE")};
  runChain(tree({program(parts)}));
  const std::pair<const char *, bool> Expected[] = {
      {"WS-A", true}, {"WS-B", true}, {"HV", true},    {"IND", true},
      {"GRP", true},  {"FLD", false}, {"WS-D", true},  {"WS-I", false},
      {"UNUSED", false}};
  // find returns null for a name absent from the section and the result is dereferenced, so each
  // name listed in Expected must also be declared in parts.Working.
  for (const auto &e : Expected)
    EXPECT_EQ(find(parts.Working, e.first)->getNeedsDeclare(), e.second)
        << e.first;
  EXPECT_TRUE(ex(parts.Linkage->getOrderedList()->back())->getNeedsDeclare());
}

// The program name is passed with its COBOL quotes, as in 'sqlgcall'. All arguments share one BY
// REFERENCE group, unlike the generated swap call, which has a group for each argument.
CallStatement *call(const std::string &program,
                    std::vector<DataIdentifierExpression *> args) {
  auto *items = new UsingItemList();
  for (DataIdentifierExpression *a : args)
    items->push_back(new UsingItem(loc(), a, nullptr));
  UsingPhrase *phrase = nullptr;
  // Without arguments the phrase stays null, which gives a CALL with no USING at all.
  if (!args.empty()) {
    phrase = new UsingPhrase(loc());
    phrase->setArgumentList(
        new UsingList{new Using(loc(), USING_REFERENCE, items, nullptr, nullptr)});
  }
  return new CallStatement(loc(), new NonNumericLiteralExpression(loc(), program),
                           word("CALL"), nullptr, phrase, nullptr, nullptr);
}

// B1 is binary and is passed to sqlgstlv, so it would qualify for swapping. With findComp left
// false the two statements must still be two afterwards.
TEST(SqlAnalyzer, LeavesCallsAloneOutsideByteSwapMode) {
  ProgramParts parts;
  parts.Working = working({withUsage(entry(1, "B1", "9(4)"), "COMP")});
  parts.Statements = {call("'sqlgstlv'", {ref("B1")}), call("'sqlgcall'", {})};
  SourceUnit *unit = program(parts);
  runChain(tree({unit}));
  Sentence *s = *unit->getProcDiv()->getSentBegin();
  EXPECT_EQ(s->getStmtSize(), 2);
}

// Each sqlgcall gets a swap call before and after it, so five statements become 5 + 2 * 2 = 9. B1
// (COMP) and B2 (BINARY) are collected from the sqlgstlv calls, while P1 (COMP-3) and D1 (no
// usage) are passed over.
TEST(SqlAnalyzer, BracketsSqlgcallWithTheSwapCall) {
  ProgramParts parts;
  parts.Working = working({withUsage(entry(1, "B1", "9(4)"), "COMP"),
                           withUsage(entry(1, "B2", "9(9)"), "BINARY"),
                           withUsage(entry(1, "P1", "9(4)"), "COMP-3"),
                           entry(1, "D1", "X")});
  CallStatement *first = call("'sqlgcall'", {});
  CallStatement *second = call("'sqlgcall'", {});
  parts.Statements = {call("'sqlgstlv'", {ref("B1"), ref("P1")}),
                      call("'sqlgstlv'", {ref("D1")}),
                      call("'sqlgstlv'", {ref("B2")}), first, second};
  SourceUnit *unit = program(parts);
  runChain(tree({unit}), true);
  Sentence *s = *unit->getProcDiv()->getSentBegin();
  std::vector<Statement *> stmts(s->getStmtBegin(), s->getStmtEnd());
  // This must stop the test on a mismatch, because the fixed indexes below reach up to 8.
  ASSERT_EQ(stmts.size(), 9u);
  // Index 3 follows the three sqlgstlv calls. The pointer comparisons below show that one swap
  // node is shared by all four positions, so changing it in one place changes it in the others.
  Statement *swap = stmts[3];
  EXPECT_EQ(stmts[4], first);
  EXPECT_EQ(stmts[5], swap);
  EXPECT_EQ(stmts[6], swap);
  EXPECT_EQ(stmts[7], second);
  EXPECT_EQ(stmts[8], swap);

  auto *swapCall = static_cast<CallStatement *>(swap);
  EXPECT_EQ(static_cast<NonNumericLiteralExpression *>(
                swapCall->getProcedureName())
                ->getData(),
            "\"comp_swap\"");
  // BY VALUE 4, then each binary variable and its LENGTH OF.
  std::vector<std::string> args;
  // Only the first item of each group is read, which is enough because each swap argument is
  // expected in its own group.
  for (auto it = swapCall->getArgumentListBegin();
       it != swapCall->getArgumentListEnd(); ++it) {
    Expression *e = (*(*it)->getItemListBegin())->getItem();
    std::string kind = (*it)->getType() == USING_VALUE ? "VALUE " : "REF ";
    if (e->getExprType() == EXPR_LITRL_NUM)
      args.push_back(kind + static_cast<NumericLiteralExpression *>(e)->getData());
    else if (e->getExprType() == EXPR_IDENT_REGST)
      args.push_back(kind + "LENGTH OF");
    else
      args.push_back(kind + static_cast<DataIdentifierExpression *>(e)
                                ->getName()
                                ->getRearWord()
                                ->getWordData());
  }
  // The leading 4 equals the number of arguments after it: an address and a length for B1, then
  // the same for B2.
  EXPECT_EQ(args, (std::vector<std::string>{"VALUE 4", "REF B1",
                                            "VALUE LENGTH OF", "REF B2",
                                            "VALUE LENGTH OF"}));
}

// No sqlgstlv call means nothing to swap, yet the sqlgcall is still bracketed: 1 + 2 = 3
// statements. The argument list is then wholly empty, without even a leading count.
TEST(SqlAnalyzer, SwapCallWithoutArgumentsHasNoUsing) {
  ProgramParts parts;
  parts.Working = working({entry(1, "D1", "X")});
  parts.Statements = {call("'sqlgcall'", {})};
  SourceUnit *unit = program(parts);
  runChain(tree({unit}), true);
  Sentence *s = *unit->getProcDiv()->getSentBegin();
  ASSERT_EQ(s->getStmtSize(), 3);
  auto *swap = static_cast<CallStatement *>(*s->getStmtBegin());
  EXPECT_EQ(swap->getArgumentListSize(), 0u);
}

} // namespace
