// The parse driver fed from token lists: the program tree of the outermost
// rules, syntax-error messages, recovery, grammar errors and the trace.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FeedContext.h"
#include "Program.h"

using namespace grammartest;
using tarpan::Program;
using tarpan::SourceUnit;
using testing::internal::CaptureStderr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStderr;
using testing::internal::GetCapturedStdout;

namespace {

// Feeds hand-made token lists to the real parser and checks the result code, the printed text, the
// filed errors and the tree. header, endProgram and concat build the tokens, FeedContext hands
// them out with column positions, and run parses them while capturing both output streams.
// Warnings and errors go to different streams, so the two are kept apart here. Afterwards the
// tests read the tree and the error lists from the context, which must therefore outlive the run.
struct Outcome {
  int Result;
  std::string Out, Err;
};

// Capturing starts right before the parse and both streams are fetched right after it, so the text
// in the outcome comes from the parse alone.
Outcome run(FeedContext &ctx, std::ostream *trace = nullptr) {
  tarpan::TarpanParser parser(ctx);
  if (trace) {
    parser.set_debug_level(1);
    // Bison's parser traces to standard error unless told otherwise, which would mix the trace
    // with the messages compared in Err.
    parser.set_debug_stream(*trace);
  }
  CaptureStdout();
  CaptureStderr();
  int result = parser.parse();
  std::string out = GetCapturedStdout();
  return {result, out, GetCapturedStderr()};
}

std::vector<Tok> concat(std::vector<std::vector<Tok>> parts) {
  std::vector<Tok> all;
  for (auto &p : parts)
    all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Makes seven tokens, with indexes 0 to 6. A keyword's text is its token name, so PROGRAM_ID takes
// ten columns.
std::vector<Tok> header(const std::string &name) {
  return {KW(IDENTIFICATION), KW(DIVISION), dot(), KW(PROGRAM_ID), dot(),
          word(name), dot()};
}

// Closes the program of that name; it has to follow the tokens of the programs nested inside it.
std::vector<Tok> endProgram(const std::string &name) {
  return {KW(END), KW(PROGRAM), word(name), dot()};
}

// Dereferences without any check, so callers first assert that the parse succeeded or that a tree
// exists.
SourceUnit *firstUnit(Program *p) { return *p->getSourceUnitListBegin(); }

TEST(ParseDriver, MinimalProgramIsNamedAfterItsProgramId) {
  FeedContext ctx(header("HELLO"));
  Outcome o = run(ctx);
  EXPECT_EQ(o.Result, 0);
  EXPECT_EQ(o.Err, "");
  ASSERT_NE(ctx.Root, nullptr);
  // The input name comes from the first PROGRAM-ID and not from the context's file name, TEST.cbl.
  EXPECT_EQ(ctx.Root->getInputName(), "HELLO");
  ASSERT_EQ(ctx.Root->getSourceUnitListSize(), 1);
  SourceUnit *unit = firstUnit(ctx.Root);
  EXPECT_EQ(unit->getSourceUnitName(), "HELLO");
  EXPECT_EQ(unit->getParent(), nullptr);
  auto *div = unit->getIDDivision();
  ASSERT_NE(div, nullptr);
  EXPECT_EQ(div->getIDWord()->getWordData(), "IDENTIFICATION");
  // IDENTIFICATION fills columns 1 to 14, DIVISION 16 to 23, and after one blank the period stands
  // in 25.
  EXPECT_EQ(div->getDotWord()->getBeginCharPos(), 25u);
  EXPECT_EQ(unit->getBeginCharPos(), 1u);
  EXPECT_EQ(unit->getEndPhrase(), nullptr);
  EXPECT_EQ(ctx.Errors.getErrorCount(), 0);
}

TEST(ParseDriver, NestedProgramsLinkToTheirParent) {
  // INNER starts before OUTER has ended and so becomes its child; NEXT starts after OUTER's END
  // PROGRAM and becomes a second outermost program.
  FeedContext ctx(concat({header("OUTER"), header("INNER"),
                          endProgram("INNER"), endProgram("OUTER"),
                          header("NEXT")}));
  Outcome o = run(ctx);
  ASSERT_EQ(o.Result, 0) << o.Err;
  // Two units, OUTER and NEXT: INNER is found only in the nested list of its parent.
  ASSERT_EQ(ctx.Root->getSourceUnitListSize(), 2);
  EXPECT_EQ(ctx.Root->getInputName(), "OUTER");
  SourceUnit *outer = firstUnit(ctx.Root);
  ASSERT_EQ(outer->getNestedListSize(), 1);
  SourceUnit *inner = *outer->getNestedListBegin();
  EXPECT_EQ(inner->getSourceUnitName(), "INNER");
  EXPECT_EQ(inner->getParent(), outer);
  ASSERT_NE(outer->getEndPhrase(), nullptr);
  EXPECT_EQ(outer->getEndPhrase()->getProgramName()->getWordData(), "OUTER");
  EXPECT_EQ(inner->getEndPhrase()->getProgramName()->getWordData(), "INNER");
  SourceUnit *next = *std::next(ctx.Root->getSourceUnitListBegin());
  EXPECT_EQ(next->getSourceUnitName(), "NEXT");
  EXPECT_EQ(next->getParent(), nullptr);
}

TEST(ParseDriver, TwoProgramsWithoutEndProgramAreASyntaxError) {
  FeedContext ctx(concat({header("A"), header("B")}));
  Outcome o = run(ctx);
  EXPECT_EQ(o.Result, 1);
  // Root starts as null and is set by setProgram alone, so null here means that no tree was handed
  // over.
  EXPECT_EQ(ctx.Root, nullptr);
}

// PROGRAM-ID name IS <attributes> PROGRAM: which word lands where.
TEST(ParseDriver, ProgramAttributesAreFiledByOrder) {
  // The first attribute takes the plain slot and one that follows it takes the slot numbered 2.
  // COMMON before TOK_INITIAL fills Common and Initial2; the reverse order fills Initial and
  // Common2.
  struct Case {
    std::vector<Tok> Attrs;
    const char *Recursive, *Common, *Initial, *Common2, *Initial2;
  };
  const Case cases[] = {
      {{KW(TOK_INITIAL)}, "", "", "TOK_INITIAL", "", ""},
      {{KW(COMMON), KW(TOK_INITIAL)}, "", "COMMON", "", "", "TOK_INITIAL"},
      {{KW(TOK_INITIAL), KW(COMMON)}, "", "", "TOK_INITIAL", "COMMON", ""},
      {{KW(RECURSIVE)}, "RECURSIVE", "", "", "", ""},
      {{KW(COMMON)}, "", "COMMON", "", "", ""},
  };
  // Turns an absent word into an empty string, so the table can write "" for a slot that must be
  // null.
  auto text = [](tarpan::Word *w) {
    return w ? w->getWordData() : std::string();
  };
  for (const Case &c : cases) {
    FeedContext ctx(concat({{KW(IDENTIFICATION), KW(DIVISION), dot(),
                             KW(PROGRAM_ID), dot(), word("P1"), KW(IS)},
                            c.Attrs,
                            {KW(PROGRAM), dot()}}));
    Outcome o = run(ctx);
    ASSERT_EQ(o.Result, 0) << o.Err;
    auto *para = firstUnit(ctx.Root)->getIDDivision()->getProgramIDPara();
    EXPECT_EQ(text(para->getRecursiveWord()), c.Recursive);
    EXPECT_EQ(text(para->getCommonWord()), c.Common);
    EXPECT_EQ(text(para->getInitialWord()), c.Initial);
    EXPECT_EQ(text(para->getCommon2Word()), c.Common2);
    EXPECT_EQ(text(para->getInitial2Word()), c.Initial2);
    EXPECT_EQ(text(para->getIsWord()), "IS");
    EXPECT_EQ(text(para->getProgramWord()), "PROGRAM");
    EXPECT_EQ(text(para->getDot2Word()), ".");
  }
}

TEST(ParseDriver, SyntaxErrorMessages) {
  const std::string expectId = ", expecting IDENTIFICATION or ID\n";
  struct Case {
    std::vector<Tok> Tokens;
    std::string Message;
  };
  // Token numbers the grammar doesn't know are all reported as $undefined, while CANNOT_SCAN is a
  // declared token and appears by name. A one-character token or the end of input gives the place
  // 1.1; the eleven letters of CANNOT_SCAN give 1.1-11.
  const Case cases[] = {
      {{}, "(TEST.cbl:1.1)syntax error, unexpected TOK_EOF" + expectId},
      {{word("X")}, "(TEST.cbl:1.1)syntax error, unexpected WORD" + expectId},
      {{{2000, "?"}}, "(TEST.cbl:1.1)syntax error, unexpected $undefined" +
                          expectId},
      {{{257, "?"}}, "(TEST.cbl:1.1)syntax error, unexpected $undefined" +
                         expectId},
      {{{1, "?"}}, "(TEST.cbl:1.1)syntax error, unexpected $undefined" +
                       expectId},
      {{{1063, "?"}}, "(TEST.cbl:1.1)syntax error, unexpected $undefined" +
                          expectId},
      {{KW(CANNOT_SCAN)},
       "(TEST.cbl:1.1-11)syntax error, unexpected CANNOT_SCAN" + expectId},
  };
  for (const Case &c : cases) {
    FeedContext ctx(c.Tokens);
    Outcome o = run(ctx);
    EXPECT_EQ(o.Result, 1);
    EXPECT_EQ(o.Err, "[PARSER][RULE]-E-: " + c.Message);
    ASSERT_EQ(ctx.Errors.getErrorList().size(), 1u);
    tarpan::ParseError *e = ctx.Errors.getErrorList().front();
    // The filed message has neither the place nor the line end, so the expected text is cut after
    // the first closing parenthesis and a newline is added to the filed one.
    EXPECT_EQ(e->getErrorMessage() + "\n",
              c.Message.substr(c.Message.find(')') + 1));
    // The error keeps the text of the last token read, which is empty when there was no token at
    // all.
    EXPECT_EQ(e->getErrorString(), ctx.Latest);
    // A syntax error goes into the error list but doesn't raise the count, which is for grammar
    // errors.
    EXPECT_EQ(ctx.Errors.getErrorCount(), 0);
    EXPECT_EQ(ctx.Root, nullptr);
  }
}

// IDENTIFICATION DIVISION. without PROGRAM-ID is a whole program (rule 29,
// one grammar error); what follows it can only be the end of input.
TEST(ParseDriver, TokenAfterTheLastProgramAbandonsTheParse) {
  FeedContext ctx({KW(IDENTIFICATION), KW(DIVISION), dot(), word("X")});
  Outcome o = run(ctx);
  EXPECT_EQ(o.Result, 1);
  // The grammar error comes first: the parser completes the division when it sees X, and only then
  // finds that X can't follow. The period ends in column 25, so X stands in 27.
  EXPECT_EQ(o.Err, "** Error ** (TEST.cbl:1.1-25) Incomplete or invalid "
                   "IdentificationDivision Program-id clause.\n"
                   "[PARSER][RULE]-E-: (TEST.cbl:1.27)syntax error, "
                   "unexpected WORD, expecting TOK_EOF\n");
  EXPECT_EQ(ctx.Errors.getErrorCount(), 1);
  EXPECT_EQ(ctx.Errors.getErrorList().size(), 1u);
}

TEST(ParseDriver, PassErrorOptionSilencesAndFilesNothing) {
  FeedContext ctx({});
  // With this option the empty input still makes the parse fail, but the message is neither
  // printed nor put in the list.
  ctx.PassError = true;
  Outcome o = run(ctx);
  EXPECT_EQ(o.Result, 1);
  EXPECT_EQ(o.Err, "");
  EXPECT_TRUE(ctx.Errors.getErrorList().empty());
}

// ID DIVISION. followed by junk recovers through the error list of the
// division (the state there expects too many tokens to list them): one
// message, the second bad word discarded silently, one counted grammar
// error spanning the junk, and the tree is still built.
TEST(ParseDriver, RecoveryThroughErrorListHandsOverTheProgram) {
  // The columns are ID 1-2, DIVISION 4-11, period 13, JUNK 15-18, MORE 20-23 and period 25. The
  // syntax error therefore points at 15-18 and the grammar error spans 1-25.
  FeedContext ctx(
      {KW(ID), KW(DIVISION), dot(), word("JUNK"), word("MORE"), dot()});
  Outcome o = run(ctx);
  // A parse that recovers counts as successful, so the result alone doesn't show that errors were
  // reported.
  EXPECT_EQ(o.Result, 0);
  EXPECT_EQ(o.Err,
            "[PARSER][RULE]-E-: (TEST.cbl:1.15-18)syntax error, unexpected "
            "WORD\n"
            "** Error ** (TEST.cbl:1.1-25) Incomplete or invalid "
            "IdentificationDivision Program-id clause.\n");
  EXPECT_EQ(ctx.Errors.getErrorList().size(), 1u);
  EXPECT_EQ(ctx.Errors.getErrorCount(), 1);
  ASSERT_NE(ctx.Root, nullptr);
  auto *div = firstUnit(ctx.Root)->getIDDivision();
  // The junk leaves no PROGRAM-ID paragraph in the tree, although the division and its period are
  // kept.
  EXPECT_EQ(div->getProgramIDPara(), nullptr);
  EXPECT_NE(div->getDotWord(), nullptr);
}

TEST(ParseDriver, MissingPeriodAndProgramIdAreReportedInRuleOrder) {
  struct Case {
    Tok First;
    std::string Out, Err;
  };
  const std::string warn = "** Warning ** (TEST.cbl:1.1-";
  const std::string err = "** Error ** (TEST.cbl:1.1-";
  const std::string idMsg =
      ") Incomplete or invalid IdentificationDivision Program-id clause.\n";
  const std::string dotMsg =
      ") IdentificationDivision must be ended with '.'\n";
  // The end column is the keyword, a blank and the eight letters of DIVISION: 14 + 1 + 8 = 23, or
  // 2 + 1 + 8 = 11 for ID. The warning is expected on standard output and the error on standard
  // error.
  const Case cases[] = {
      {KW(IDENTIFICATION), warn + "23" + dotMsg, err + "23" + idMsg},
      {KW(ID), warn + "11" + dotMsg, err + "11" + idMsg},
  };
  for (const Case &c : cases) {
    for (bool pass : {false, true}) {
      FeedContext ctx({c.First, KW(DIVISION)});
      ctx.PassError = pass;
      Outcome o = run(ctx);
      EXPECT_EQ(o.Result, 0);
      EXPECT_EQ(o.Out, pass ? "" : c.Out);
      EXPECT_EQ(o.Err, pass ? "" : c.Err);
      // The option silences the printing only; the grammar error is counted in both passes, and
      // the warning in neither.
      EXPECT_EQ(ctx.Errors.getErrorCount(), 1);
      ASSERT_NE(ctx.Root, nullptr);
      EXPECT_EQ(firstUnit(ctx.Root)->getIDDivision()->getDotWord(), nullptr);
    }
  }
}

TEST(ParseDriver, TraceNumbersRulesOneLower) {
  FeedContext ctx(header("HELLO"));
  std::ostringstream trace;
  Outcome o = run(ctx, &trace);
  ASSERT_EQ(o.Result, 0);
  const std::string t = trace.str();
  // Searching backwards from position 0 can match only at the start, so this tests how the trace
  // begins.
  EXPECT_EQ(t.rfind("Starting parse\n", 0), 0u);
  // The trace uses bison's own rule numbers, which are one below those of the committed rule list.
  EXPECT_NE(t.find("Reducing stack by rule 1 (line "), std::string::npos);
  EXPECT_NE(t.find("   $1 = nterm start_in (TEST.cbl:1.1-"),
            std::string::npos);
  // PROGRAM_ID fills columns 27 to 36, its period stands in 38, and HELLO follows in 40 to 44.
  EXPECT_NE(t.find("Next token is token WORD (TEST.cbl:1.40-44: )"),
            std::string::npos);
  EXPECT_NE(t.find("Stack now 0"), std::string::npos);
}

// A failure inside the scanner ends the parse: the stack is cleaned and the
// exception reaches the caller.
TEST(ParseDriver, ExceptionFromTheScannerPropagates) {
  FeedContext ctx(header("HELLO"));
  // Index 4 is the period after PROGRAM_ID, so the scanner fails with several tokens already on
  // the stack.
  ctx.ThrowAt = 4;
  std::ostringstream trace;
  // The parser is set up here and not through run, because an exception would skip the calls there
  // that end the two captures and leave them open for later tests.
  tarpan::TarpanParser parser(ctx);
  parser.set_debug_level(1);
  parser.set_debug_stream(trace);
  EXPECT_THROW(parser.parse(), std::runtime_error);
  EXPECT_NE(trace.str().find("Exception caught: cleaning lookahead and stack"),
            std::string::npos);
  EXPECT_EQ(ctx.Root, nullptr);
}

TEST(ParseDriver, TraceNamesTheUndefinedToken) {
  // The number belongs to no token of the grammar; the trace has to show the name $undefined in
  // its place.
  FeedContext ctx({{5000, "?"}});
  std::ostringstream trace;
  Outcome o = run(ctx, &trace);
  EXPECT_EQ(o.Result, 1);
  EXPECT_NE(trace.str().find("Next token is token $undefined (TEST.cbl:1.1: )"),
            std::string::npos)
      << trace.str();
}

} // namespace
