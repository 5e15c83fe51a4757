// Locations, their printed form, location nodes, words and the grammar's
// message routines.
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "TarpanLocation.h"
#include "TarpanParsingUtil.h"

using namespace tarpan;
using testing::internal::CaptureStderr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStderr;
using testing::internal::GetCapturedStdout;

namespace {

// Checks how a location prints and moves, then how nodes, words, token words and messages take
// their positions from one. A location holds two spans, begin/end and beginOrg/endOrg, and the
// tests set them apart where it matters which one a routine reads. The printed form checked first
// is the one that the message test finds again between parentheses.
std::string text(const TarpanLocation &l) {
  std::ostringstream os;
  os << l;
  return os.str();
}

TEST(TarpanLocation, PrintsTheSpanInTheFileAsWritten) {
  std::string mainFile = "MAIN.cbl", a = "A.cpy", b = "B.cpy";
  struct Case {
    std::string *BeginFile;
    unsigned BeginLine, BeginCol;
    std::string *EndFile;
    unsigned EndLine, EndCol;
    const char *Printed;
  };
  // The end column is exclusive: columns 12 to 17 print as 12-16, and 12 to 13 as the single
  // position 40.12. The end repeats its line or file only where that differs from the beginning.
  // An end column of 0 stays 0, an empty span prints its start alone, and a null file name prints
  // no prefix.
  const Case cases[] = {
      {&mainFile, 40, 12, &mainFile, 40, 17, "MAIN.cbl:40.12-16"},
      {&mainFile, 40, 12, &mainFile, 40, 13, "MAIN.cbl:40.12"},
      {&a, 3, 8, &b, 1, 13, "A.cpy:3.8-B.cpy:1.12"},
      {nullptr, 3, 8, &b, 3, 13, "3.8-B.cpy:3.12"},
      {&mainFile, 3, 8, &mainFile, 5, 4, "MAIN.cbl:3.8-5.3"},
      {&mainFile, 1, 5, &mainFile, 2, 0, "MAIN.cbl:1.5-2.0"},
      {nullptr, 7, 1, nullptr, 7, 1, "7.1"},
  };
  for (const Case &c : cases) {
    TarpanLocation l;
    // The scanner's span stays elsewhere: only the Org positions print.
    l.begin = position(&mainFile, 99, 99);
    l.end = position(&mainFile, 99, 99);
    l.beginOrg = position(c.BeginFile, c.BeginLine, c.BeginCol);
    l.endOrg = position(c.EndFile, c.EndLine, c.EndCol);
    EXPECT_EQ(text(l), c.Printed);
  }
}

TEST(TarpanLocation, MovesBothEndsAndNeverBelowOne) {
  std::string f = "F";
  TarpanLocation l(&f, 3, 5);
  l.columns(4);
  EXPECT_EQ(l.end.column, 9u);
  EXPECT_EQ(l.endOrg.column, 9u);
  EXPECT_EQ(l.begin.column, 5u);
  // step() closes the gap: both beginnings move up to the ends, here from column 5 to 9.
  l.step();
  EXPECT_EQ(l.begin.column, 9u);
  EXPECT_EQ(l.beginOrg.column, 9u);
  // 9 - 20 would fall below the first column, so the result is held at 1.
  l.columns(-20);
  EXPECT_EQ(l.end.column, 1u);
  l.columns(6);
  l.lines(2);
  EXPECT_EQ(l.end.line, 5u);
  EXPECT_EQ(l.end.column, 1u);
  l.lines(-10);
  EXPECT_EQ(l.endOrg.line, 1u);
  l.columns(3);
  // A move by zero lines must leave the column alone, here at 1 + 3 = 4.
  l.lines(0);
  EXPECT_EQ(l.end.column, 4u);
}

TEST(ParsingUtil, NodesAndWordsCarryBothSpans) {
  std::string file = "MAIN.cbl", copy = "C.cpy";
  TarpanLocation a(&file, 4, 8);
  // Only the beginning is placed in the copybook, so the file name expected below must come from
  // beginOrg, not from endOrg.
  a.beginOrg = position(&copy, 1, 8);
  a.columns(3);
  TarpanLocation b = a;
  // b ends up at columns 12 to 17, one column after a, which covers 8 to 11. A node over both
  // therefore runs from 8 to 17.
  b.step();
  b.columns(1);
  b.step();
  b.columns(5);

  Node *n = makeNode(a);
  EXPECT_EQ(n->getFileName(), "MAIN.cbl");
  EXPECT_EQ(n->getFileNameOrg(), "C.cpy");
  EXPECT_EQ(n->getBeginCharPos(), 8u);
  EXPECT_EQ(n->getEndCharPos(), 11u);
  EXPECT_EQ(n->getBeginCharPosOrg(), 8u);
  EXPECT_EQ(n->getEndCharPosOrg(), 11u);
  EXPECT_EQ(n->getExNodeType(), EX_NODE_TYPE_NONE);

  Node *span = makeNode(a, b);
  EXPECT_EQ(span->getBeginCharPos(), 8u);
  EXPECT_EQ(span->getEndCharPos(), 17u);
  EXPECT_EQ(span->getFileNameOrg(), "C.cpy");

  std::string t1 = "ab", t2 = "Cd";
  // One missing text is enough to give no word, even when the other half is present.
  EXPECT_EQ(makeWord(nullptr, a, true), nullptr);
  EXPECT_EQ(makeWord(&t1, a, nullptr, b, true), nullptr);
  EXPECT_EQ(makeWord(nullptr, a, &t2, b, true), nullptr);
  // The halves are joined without a separator; the last argument becomes the reserved flag.
  Word *w = makeWord(&t1, a, &t2, b, false);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->getWordData(), "ABCD");
  EXPECT_EQ(w->getWordDataOrg(), "abCd");
  EXPECT_FALSE(w->isReserved());
  EXPECT_EQ(w->getEndCharPos(), 17u);

  TokenWordList *list = makeTokenWordList(&t1, a, TarpanParser::token::COMMON);
  ASSERT_EQ(list->size(), 1u);
  EXPECT_EQ(list->front()->getTokenType(), TarpanParser::token::COMMON);
  EXPECT_TRUE(list->front()->getWord()->isReserved());
  EXPECT_EQ(list->front()->getWord()->getWordData(), "AB");
}

TEST(ParsingUtil, MessagesGoToTheirStreamsUnlessPassedOver) {
  std::string file = "MAIN.cbl";
  TarpanLocation l(&file, 40, 12);
  l.columns(5);
  for (bool pass : {false, true}) {
    // Both streams are captured in each round, so a message sent to the wrong one fails the
    // comparison too.
    CaptureStdout();
    CaptureStderr();
    syntaxWarn(l, "careful", pass);
    syntaxError(l, "wrong", pass);
    std::string out = GetCapturedStdout();
    std::string err = GetCapturedStderr();
    EXPECT_EQ(out, pass ? "" : "** Warning ** (MAIN.cbl:40.12-16) careful\n");
    EXPECT_EQ(err, pass ? "" : "** Error ** (MAIN.cbl:40.12-16) wrong\n");
  }
}

} // namespace
