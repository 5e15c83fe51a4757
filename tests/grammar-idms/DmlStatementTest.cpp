// Trees of the IDMS database statements: COPY IDMS, BIND, COMMIT, CONNECT,
// DISCONNECT, ERASE with its logical-record WHERE chain, and the error-check
// ON clause.
#include "IdmsParse.h"

#include <cstdlib>

#include <gtest/gtest.h>

using namespace tarpan;
using namespace idmstest;

namespace {

// Where a statement has optional parts, a full form is paired with a bare one, such as COMMIT TASK
// ALL with COMMIT. The bare form must leave the members of the unwritten parts null.
TEST(IdmsDml, CopyBindCommitConnect) {
  std::vector<TreeCase> cases = {
      {{"COPY IDMS SUBSCHEMA-BINDS.", "STOP RUN."},
       [](const Parsed &p) {
         auto *s = stmtAs<IDMSCopySubsBindsStatement>(p, 0,
                                                      IDMS_COPY_SUBS_BINDS);
         ASSERT_TRUE(s);
         EXPECT_EQ("SUBSCHEMA-BINDS", text(s->getSubsBindWord()));
       }},
      {{"COPY IDMS IDMS-STATUS.", "STOP RUN."},
       [](const Parsed &p) {
         // The pointer itself is the check: it is non-null when statement 0 is an IDMS statement
         // of this kind.
         EXPECT_TRUE(stmtAs<IDMSCopyIDMSStatusStatement>(
             p, 0, IDMS_COPY_IDMSSTATUS));
       }},
      {{"BIND R TO X.", "STOP RUN."},
       [](const Parsed &p) {
         auto *s = stmtAs<IDMSBindRecordStatement>(p, 0, IDMS_BIND_RECORD);
         ASSERT_TRUE(s);
         EXPECT_EQ(IDMS_BIND_RECORD, s->getIDMSType());
         // Either TO or WITH is set, never both in these two cases, and that word tells which
         // order the source used.
         EXPECT_EQ("TO", text(s->getToWord()));
         EXPECT_EQ(nullptr, s->getWithWord());
         EXPECT_EQ("R", identName(s->getRecordName()));
         EXPECT_EQ("X", identName(s->getRecordLocation()));
       }},
      {{"BIND X WITH R.", "STOP RUN."},
       [](const Parsed &p) {
         // WITH names the location first: the record is the second name.
         auto *s = stmtAs<IDMSBindRecordStatement>(p, 0, IDMS_BIND_RECORD);
         ASSERT_TRUE(s);
         EXPECT_EQ(nullptr, s->getToWord());
         EXPECT_EQ("WITH", text(s->getWithWord()));
         // The members are filled by role and not by position. BIND R TO X and BIND X WITH R must
         // both give R as the record and X as its location.
         EXPECT_EQ("R", identName(s->getRecordName()));
         EXPECT_EQ("X", identName(s->getRecordLocation()));
       }},
      {{"BIND RUN-UNIT.", "STOP RUN."},
       [](const Parsed &p) {
         auto *s = stmtAs<IDMSBindRunUnitStatement>(p, 0, IDMS_BIND_RUNUNIT);
         ASSERT_TRUE(s);
         // All five clauses are optional, so the bare statement must still parse and leave each of
         // them null.
         EXPECT_FALSE(s->getForClause() || s->getClauseDbNode() ||
                      s->getClauseDbName() || s->getClauseDicNode() ||
                      s->getClauseDicName());
       }},
      {{"BIND RUN-UNIT FOR X DBNAME 'DB1' DICNAME 'D1'.", "STOP RUN."},
       [](const Parsed &p) {
         auto *s = stmtAs<IDMSBindRunUnitStatement>(p, 0, IDMS_BIND_RUNUNIT);
         // The guard covers the clauses that are read below. The two node clauses were not written
         // and are expected to be null further down.
         ASSERT_TRUE(s && s->getForClause() && s->getClauseDbName() &&
                     s->getClauseDicName());
         EXPECT_EQ("X", identName(s->getForClause()->getSubschemaName()));
         EXPECT_NE(nullptr, s->getClauseDbName()->getDbName());
         EXPECT_EQ(nullptr, s->getClauseDbNode());
         EXPECT_EQ(nullptr, s->getClauseDicNode());
       }},
      {{"COMMIT TASK ALL.", "STOP RUN."},
       [](const Parsed &p) {
         auto *s = stmtAs<IDMSCommitStatement>(p, 0, IDMS_COMMIT);
         ASSERT_TRUE(s);
         EXPECT_EQ("TASK", text(s->getTaskWord()));
         EXPECT_EQ("ALL", text(s->getAllWord()));
       }},
      {{"COMMIT.", "STOP RUN."},
       [](const Parsed &p) {
         auto *s = stmtAs<IDMSCommitStatement>(p, 0, IDMS_COMMIT);
         ASSERT_TRUE(s);
         EXPECT_EQ(nullptr, s->getTaskWord());
         EXPECT_EQ(nullptr, s->getAllWord());
       }},
      {{"CONNECT R TO EMP-SET.", "STOP RUN."},
       [](const Parsed &p) {
         auto *s = stmtAs<IDMSConnectStatement>(p, 0, IDMS_CONNECT);
         // The set name is held as a plain word, not as an identifier expression, which is why it
         // is read with text and not with identName.
         ASSERT_TRUE(s && s->getSetName());
         EXPECT_EQ("R", identName(s->getRecordName()));
         EXPECT_EQ("EMP-SET", text(s->getSetName()));
         // EMP-SET is declared nowhere in the program, so this checks that the word is taken as a
         // user's name and not as a keyword.
         EXPECT_FALSE(s->getSetName()->isReserved());
       }},
      {{"DISCONNECT R FROM EMP-SET.", "STOP RUN."},
       [](const Parsed &p) {
         auto *s = stmtAs<IDMSDisconnectStatement>(p, 0, IDMS_DISCONNECT);
         ASSERT_TRUE(s);
         EXPECT_EQ("FROM", text(s->getFromWord()));
         EXPECT_EQ("EMP-SET", text(s->getSetName()));
       }},
  };
  runCases(cases);
}

} // namespace

namespace {

// The logical-record WHERE chain of an ERASE, from its last link.
IDMSLogicalCombinedCondition *whereOf(const Parsed &p) {
  // Null stands for two cases, a first statement that is not an ERASE and an ERASE without WHERE.
  // Callers must test the result before they walk the chain.
  auto *s = stmtAs<IDMSEraseStatement>(p, 0, IDMS_ERASE);
  if (!s || !s->getLogicalWhereClause())
    return nullptr;
  // This link holds the condition written last; earlier ones are reached from it through
  // getFrontCondition.
  return s->getLogicalWhereClause()->getLogicalCondition();
}

TEST(IdmsDml, EraseMembersAndWhereChains) {
  std::vector<TreeCase> cases = {
      {{"ERASE R ALL.", "STOP RUN."},
       [](const Parsed &p) {
         auto *s = stmtAs<IDMSEraseStatement>(p, 0, IDMS_ERASE);
         ASSERT_TRUE(s && s->getEraseMembers());
         // ALL and PERMANENT MEMBERS use the same members clause, and the words that are set tell
         // them apart.
         EXPECT_EQ("ALL", text(s->getEraseMembers()->getAllWord()));
         EXPECT_EQ(nullptr, s->getEraseMembers()->getMembersWord());
         EXPECT_EQ(nullptr, s->getLogicalOnClause());
       }},
      {{"ERASE R PERMANENT MEMBERS.", "STOP RUN."},
       [](const Parsed &p) {
         auto *s = stmtAs<IDMSEraseStatement>(p, 0, IDMS_ERASE);
         ASSERT_TRUE(s && s->getEraseMembers());
         EXPECT_EQ("PERMANENT", text(s->getEraseMembers()->getPermanentWord()));
         EXPECT_EQ("MEMBERS", text(s->getEraseMembers()->getMembersWord()));
       }},
      {{"ERASE R FROM X WHERE A EQ 'X' AND B OR C.", "STOP RUN."},
       [](const Parsed &p) {
         // (A EQ 'X' AND B) OR C: the chain leans left.
         IDMSLogicalCombinedCondition *last = whereOf(p);
         // The walk goes from right to left through the source. This link holds OR and C, the one
         // before it AND and B, and the first holds A EQ 'X' with no connective.
         ASSERT_TRUE(last && last->getRearExpression());
         EXPECT_EQ("OR", text(last->getOrWord()));
         EXPECT_EQ(nullptr, last->getAndWord());
         // A bare name such as C is a whole condition by itself and is kept as a keyword, without
         // a comparison operator.
         EXPECT_EQ("C", text(last->getRearExpression()->getDesignedKeyWord()));
         IDMSLogicalCombinedCondition *mid = last->getFrontCondition();
         ASSERT_TRUE(mid && mid->getRearExpression());
         EXPECT_EQ("AND", text(mid->getAndWord()));
         EXPECT_EQ("B", text(mid->getRearExpression()->getDesignedKeyWord()));
         IDMSLogicalCombinedCondition *first = mid->getFrontCondition();
         ASSERT_TRUE(first && first->getRearExpression());
         // The end of the chain: the first link has nothing in front of it, and its expression
         // sits on the rear side like those of the later links.
         EXPECT_EQ(nullptr, first->getFrontCondition());
         EXPECT_FALSE(first->getAndWord() || first->getOrWord());
         IDMSLogicalExpression *cmp = first->getRearExpression();
         ASSERT_TRUE(cmp->getOperator() && cmp->getOperand2());
         EXPECT_EQ(LOGICAL_EQ, cmp->getOperator()->getType());
         EXPECT_NE(nullptr, cmp->getOperand2()->getLiteral());
         auto *s = stmtAs<IDMSEraseStatement>(p, 0, IDMS_ERASE);
         // No null test is needed for the statement, because whereOf has already found it with the
         // same call.
         ASSERT_TRUE(s->getLogicalFromClause());
         EXPECT_EQ("X", identName(
                            s->getLogicalFromClause()->getRecordLocation()));
       }},
  };
  runCases(cases);
}

// Every comparison word gives its operator kind and keeps its spelling;
// negations apply in pairs.
TEST(IdmsDml, WhereOperatorsAndNegation) {
  struct Case {
    // The condition after WHERE, without the period.
    std::string Where;
    IDMSLogicalOperatorType Type;
    std::string Word;
    // True when the number of leading NOTs is odd. One NOT leaves the NOT word set, two cancel and
    // leave it null, and with three one remains.
    bool Negated;
  } cases[] = {
      {"A EQUAL 'X'", LOGICAL_EQ, "EQUAL", false},
      {"A GREATER 'X'", LOGICAL_GT, "GREATER", false},
      {"A LESS 'X'", LOGICAL_LT, "LESS", false},
      {"A NE 'X'", LOGICAL_NE, "NE", false},
      {"A EQ 5 + 0", LOGICAL_EQ, "EQ", false},
      {"A CONTAINS 'X'", LOGICAL_CONTAINS, "CONTAINS", false},
      {"A MATCHES 'X'", LOGICAL_MATCHES, "MATCHES", false},
      {"NOT A EQ 'X'", LOGICAL_EQ, "EQ", true},
      {"NOT NOT A EQ 'X'", LOGICAL_EQ, "EQ", false},
      {"NOT NOT NOT A EQ 'X'", LOGICAL_EQ, "EQ", true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Where);
    Parsed p = parseProc({"ERASE R WHERE " + c.Where + ".", "STOP RUN."});
    ASSERT_EQ(0, p.ErrorCount) << p.Errors;
    // A single comparison is still a chain, made of one link whose rear expression is the
    // comparison.
    IDMSLogicalCombinedCondition *chain = whereOf(p);
    ASSERT_TRUE(chain && chain->getRearExpression());
    IDMSLogicalExpression *e = chain->getRearExpression();
    ASSERT_TRUE(e->getOperator());
    EXPECT_EQ(c.Type, e->getOperator()->getType());
    // The spelling is checked beside the kind, since EQUAL and EQ share LOGICAL_EQ and differ in
    // their word alone.
    EXPECT_EQ(c.Word, text(e->getOperator()->getOperator()));
    EXPECT_EQ(c.Negated, e->getNotWord() != nullptr);
  }
  // A bare numeric literal is no operand.
  Parsed bad = parseProc({"ERASE R WHERE A EQ 5.", "STOP RUN."});
  // The comparison adds 1 when the result is not zero, so either a counted error or a failing
  // result satisfies the test. The row "A EQ 5 + 0" above shows that the same number is accepted
  // inside an arithmetic expression.
  EXPECT_NE(0, bad.ErrorCount + (bad.Result != 0));
}

} // namespace
