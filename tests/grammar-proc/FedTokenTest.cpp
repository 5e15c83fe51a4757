// Token forms the scanner hands over whole: EXEC blocks in statement lists
// and the literal continuation mark, which stops the parse.
#include <gtest/gtest.h>

#include "FeedContext.h"
#include "MagicWord.h"
#include "ParseTree.h"

using namespace tarpan;
using namespace grammartest;

namespace {

// IDENTIFICATION DIVISION. PROGRAM-ID. T. PROCEDURE DIVISION. then body.
std::vector<Tok> withBody(const std::vector<Tok> &body) {
  std::vector<Tok> t = {
      KW(IDENTIFICATION), KW(DIVISION), dot(),         KW(PROGRAM_ID), dot(),
      word("T"),          dot(),        KW(PROCEDURE), KW(DIVISION),   dot()};
  t.insert(t.end(), body.begin(), body.end());
  return t;
}

Tok lit(const std::string &text) { return {T::ALPHANUMERIC_LITERAL, text}; }

TEST(FedTokens, ExecBlocksStandInStatementLists) {
  struct Case {
    Tok Block;
    StatementType Type;
  } cases[] = {
      {{T::TOK_EXEC_SQL_STATEMENT, "EXEC SQL SELECT 1 END-EXEC"},
       STMT_EXEC_SQL},
      {{T::TOK_EXEC_SQL_INCLUDE_STATEMENT, "EXEC SQL INCLUDE X END-EXEC"},
       STMT_EXEC_SQL_INCLUDE},
      {{T::TOK_EXEC_CICS_STATEMENT, "EXEC CICS RETURN END-EXEC"},
       STMT_EXEC_CICS},
      // A block of another kind stands as a CICS block does.
      {{T::TOK_EXEC_STATEMENT, "EXEC DLI GU END-EXEC"}, STMT_EXEC_CICS},
  };
  for (const Case &c : cases) {
    FeedContext ctx(withBody({KW(MOVE), word("A"), KW(TO), word("B"), c.Block,
                              KW(DISPLAY), lit("'X'"), dot()}));
    TarpanParser parser(ctx);
    ASSERT_EQ(parser.parse(), 0) << c.Block.Text;
    EXPECT_TRUE(ctx.ContainsExec) << c.Block.Text;
    SourceUnit *unit = *ctx.Root->getSourceUnitListBegin();
    Sentence *s = unit->getProcDiv()->getBody()->getSentenceList()->front();
    std::vector<Statement *> st(s->getStmt()->begin(), s->getStmt()->end());
    ASSERT_EQ(st.size(), 3u) << c.Block.Text;
    EXPECT_EQ(st.front()->getType(), STMT_MOVE);
    EXPECT_EQ(st.back()->getType(), STMT_DISPLAY);
    ASSERT_EQ(st[1]->getType(), c.Type);
    EXPECT_EQ(static_cast<ExecStatement *>(st[1])->getSqlStr(), c.Block.Text);
  }
}

// Records the INSPECT flag at the moment each token is handed out.
class FlagRecorder : public FeedContext {
public:
  using FeedContext::FeedContext;
  int lex(void **value, TarpanLocation *loc) override {
    Flags.push_back(MagicWord::getReference()->isInInspectStatement());
    return FeedContext::lex(value, loc);
  }
  std::vector<bool> Flags;
};

TEST(FedTokens, RecoveryFromBrokenInspectClearsTheInspectFlag) {
  // INSPECT X TALLYING N FOR BY . MOVE A TO B . : the TALLYING phrase
  // breaks at BY, recovery drops the statement, and MOVE is read after it.
  std::vector<Tok> body = {
      KW(INSPECT), word("X"), KW(TALLYING), {T::MAGIC_WORD_FOR_INSPECT, "N"},
      KW(FOR),     KW(BY),    dot(),        KW(MOVE),
      word("A"),   KW(TO),    word("B"),    dot()};
  FlagRecorder ctx(withBody(body));
  ctx.PassError = true;
  MagicWord::getReference()->initialize();
  TarpanParser parser(ctx);
  testing::internal::CaptureStderr();
  parser.parse();
  testing::internal::GetCapturedStderr();
  size_t header = withBody({}).size();
  ASSERT_GT(ctx.Flags.size(), header + 9);
  EXPECT_TRUE(ctx.Flags[header + 1]) << "the INSPECT words are read with it";
  // The token after the broken statement's period is read with the flag off.
  EXPECT_FALSE(ctx.Flags[header + 8]);
  SourceUnit *unit = *ctx.Root->getSourceUnitListBegin();
  std::vector<Statement *> all;
  for (Sentence *s : *unit->getProcDiv()->getBody()->getSentenceList())
    for (Statement *st : *s->getStmt())
      all.push_back(st);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->getType(), STMT_ERR_RECOV);
  EXPECT_EQ(all[1]->getType(), STMT_MOVE);
}

TEST(FedTokens, ContinuedLiteralStopsTheParse) {
  FeedContext ctx(withBody({KW(DISPLAY),
                            lit("'AB'"),
                            {T::CONTINUATION_MARK, "-"},
                            lit("'CD'"),
                            dot()}));
  ctx.PassError = true; // the message is written all the same
  TarpanParser parser(ctx);
  testing::internal::CaptureStderr();
  int r = parser.parse();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(r, -1);
  EXPECT_EQ(err,
            "[PARSER][RULE]-E-: (TEST.cbl:1.78)CONTINUATION IS NOT SUPPORT\n");
  EXPECT_EQ(ctx.Errors.getErrorCount(), 0);
  EXPECT_EQ(ctx.Root, nullptr);
}

} // namespace
