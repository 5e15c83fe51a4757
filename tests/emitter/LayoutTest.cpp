// The emitter's text layout and line writing, on words placed by hand.
#include "SourceEmitter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace tarpan;

namespace {

// Places a text at a line and column, both counted from 1. The end position equals the start, so
// the length is known only from the text itself.
Word *word(int line, int column, const std::string &text) {
  Node Loc("t.cbl", line, column, line, column, "t.cbl", line, column, line,
           column, EX_NODE_TYPE_NONE);
  return new Word(&Loc, text, false);
}

// What writeLine writes for the emitter's layout.
std::string written(SourceEmitter &e) {
  char *Buf = nullptr;
  size_t Size = 0;
  FILE *Out = open_memstream(&Buf, &Size);
  e.writeLine(Out);
  // The stream has to be closed before Buf and Size are read: open_memstream sets them only on a
  // flush or close. The buffer is then the caller's to free.
  std::fclose(Out);
  std::string Text(Buf, Size);
  std::free(Buf);
  return Text;
}

// n blanks put the next character in column n + 1: blanks(6) leads to column 7, blanks(7) to
// column 8 and blanks(11) to column 12.
std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

// Runs through the alphabet again and again, so that a character lost or doubled where a long text
// is split changes the result. letters(28) ends in "ZAB".
std::string letters(int n) {
  std::string s;
  for (int i = 0; i < n; ++i)
    s += static_cast<char>('A' + i % 26);
  return s;
}

struct Placed {
  int Line, Column;
  std::string Text;
};

// Name becomes part of the test's name, so it must be unique in the suite and made of letters and
// digits. Expected has no newline after its last line, because writeLine puts none there.
struct LayoutCase {
  const char *Name;
  std::vector<Placed> Words;
  std::string Expected;
};

class Layout : public ::testing::TestWithParam<LayoutCase> {};

// The words go in one by one in the order listed, which matters where two share a position: the
// first one stays.
TEST_P(Layout, WritesTheLines) {
  SourceEmitter E;
  for (const Placed &P : GetParam().Words)
    E.getContainer()->insertElement(word(P.Line, P.Column, P.Text), false);
  EXPECT_EQ(written(E), GetParam().Expected);
}

// As a literal it is split 60 + 60 + 60 + 20, since the quote takes column 12 and leaves 13 to 72.
// As plain text from column 8 it is split 65 + 61 + 61 + 13, since a continuation row runs from
// column 12 to 72 without a quote.
const std::string L200 = letters(200);

// Whether a word fits depends on its last column: ABCDEFGHIJ at 65 would end at 74, so it moves.
// In the quote pair case the literal starts at 69 and the first quote of the pair falls in column
// 72. The next row then opens with two quotes, one for the continuation and one for the rest of
// the pair, followed by 59 letters up to column 72. For overlapping pieces, EBCDIC ends at 13, so
// C01 moves from 10 to 15.
INSTANTIATE_TEST_SUITE_P(
    Rules, Layout,
    ::testing::Values(
        // Program text stays within columns 8 to 72: a word that does not
        // fit goes to column 12, of its own row or of a new row after the
        // text before it; a literal is continued with its quote in column
        // 12; only a word longer than a row is continued inside it.
        LayoutCase{"WordPastColumn72AloneGoesToColumn12",
                   {{1, 65, "ABCDEFGHIJ"}},
                   blanks(11) + "ABCDEFGHIJ"},
        LayoutCase{"WordThatDoesNotFitGoesToARowOfItsOwn",
                   {{1, 8, std::string(60, 'A')}, {1, 70, "WORDS"}},
                   blanks(7) + std::string(60, 'A') + "\n" + blanks(11) +
                       "WORDS"},
        LayoutCase{"ANewRowTakesTheEmptyLineAfterIt",
                   {{1, 8, std::string(60, 'A')}, {1, 70, "WORDS"},
                    {3, 8, "X"}},
                   blanks(7) + std::string(60, 'A') + "\n" + blanks(11) +
                       "WORDS\n" + blanks(7) + "X"},
        LayoutCase{"ANewRowPushesTheLinesAfterItDown",
                   {{1, 8, std::string(60, 'A')}, {1, 70, "WORDS"},
                    {2, 8, "X"}, {4, 8, "Y"}},
                   blanks(7) + std::string(60, 'A') + "\n" + blanks(11) +
                       "WORDS\n" + blanks(7) + "X\n" + blanks(7) + "Y"},
        LayoutCase{"TextBeyondColumn72FollowsTheTextBeforeIt",
                   {{10, 12, "MOVE"}, {10, 73, "X"}, {11, 20, "B"}},
                   std::string(9, '\n') + blanks(11) + "MOVE X\n" +
                       blanks(19) + "B"},
        LayoutCase{"WordsInColumns2To7MoveToColumn12",
                   {{2, 2, "TO"}, {2, 5, "W"}, {2, 6, "."}},
                   "\n" + blanks(11) + "TO W."},
        LayoutCase{"LiteralContinuesWithItsQuoteInColumn12",
                   {{1, 70, "'ABCDEFGHIJ'"}},
                   blanks(69) + "'AB\n" + blanks(6) + "-" + blanks(4) +
                       "'CDEFGHIJ'"},
        LayoutCase{"LiteralSplitsInsideAQuotePair",
                   {{1, 8, "MOVE"}, {1, 69, "'AB''" + std::string(60, 'C') + "'"}},
                   blanks(7) + "MOVE" + blanks(57) + "'AB'\n" + blanks(6) +
                       "-" + blanks(4) + "''" + std::string(59, 'C') +
                       "\n" + blanks(6) + "-" + blanks(4) + "'C'"},
        LayoutCase{"LongLiteralFillsContinuationRows",
                   {{1, 12, "\"" + L200 + "\""}},
                   blanks(11) + "\"" + L200.substr(0, 60) + "\n" + blanks(6) +
                       "-    \"" + L200.substr(60, 60) + "\n" + blanks(6) +
                       "-    \"" + L200.substr(120, 60) + "\n" + blanks(6) +
                       "-    \"" + L200.substr(180) + "\""},
        LayoutCase{"LongTextFillsContinuationRows",
                   {{1, 8, L200}},
                   blanks(7) + L200.substr(0, 65) + "\n" + blanks(6) + "-" +
                       blanks(4) + L200.substr(65, 61) + "\n" + blanks(6) +
                       "-" + blanks(4) + L200.substr(126, 61) + "\n" +
                       blanks(6) + "-" + blanks(4) + L200.substr(187)},
        LayoutCase{"FirstWordAtAPositionStays",
                   {{1, 8, "FIRST"}, {1, 8, "SECOND"}},
                   blanks(7) + "FIRST"},
        LayoutCase{"LinesBeforeTheFirstAreEmpty",
                   {{3, 8, "X"}},
                   "\n\n" + blanks(7) + "X"},
        LayoutCase{"NewlineContinuesAtColumn1",
                   {{4, 30, "AB\nCD"}},
                   "\n\n\n" + blanks(29) + "AB\nCD"},
        LayoutCase{"OverlappingPiecesGetOneBlank",
                   {{1, 8, "EBCDIC"}, {1, 10, "C01"}},
                   blanks(7) + "EBCDIC C01"},
        LayoutCase{"TouchingPiecesStayTogether",
                   {{1, 12, "A"}, {1, 13, "("}, {1, 14, "1"}, {1, 15, ")"}},
                   blanks(11) + "A(1)"}),
    [](const ::testing::TestParamInfo<LayoutCase> &I) {
      return std::string(I.param.Name);
    });

// Column 7 is the indicator column, so the text must bring its own asterisk as its first
// character.
PPComment *comment(int line, const std::string &text) {
  PPComment *C = new PPComment();
  C->setLineNum(static_cast<unsigned>(line));
  C->setColumnNum(7);
  C->setCommentStr(text);
  return C;
}

TEST(Comments, AreWrittenWholeWhateverTheirLength) {
  SourceEmitter E;
  PPCommentList List = {{1, comment(1, "*" + letters(99))}};
  E.getContainer()->setCommentList(&List);
  // No word follows that would bring the comment out, so it is asked for directly. The text runs
  // from column 7 to 106: the limit at column 72 that holds for words does not split it.
  E.getContainer()->insertRemainingComments();
  EXPECT_EQ(written(E), blanks(6) + "*" + letters(99));
}

TEST(Comments, ArePlacedWithTheFirstWordBelowThem) {
  SourceEmitter E;
  PPCommentList List = {{2, comment(2, "* TWO")}, {3, comment(3, "* THREE")}};
  SrcContainer *C = E.getContainer();
  C->setCommentList(&List);
  C->insertElement(word(1, 8, "ONE"), false);
  // A word above the comments leaves them waiting in the list.
  EXPECT_EQ(List.size(), 2u);
  C->increaseLineInterval(1);
  C->insertElement(word(5, 8, "FIVE"), false);
  // The container works on the list it was given and takes out the comments it has placed, so the
  // list must live as long as the container uses it.
  EXPECT_TRUE(List.empty());
  EXPECT_FALSE(E.isCommentExistAt(2));
  EXPECT_EQ(written(E), blanks(7) + "ONE\n\n" + blanks(6) + "* TWO\n" +
                            blanks(6) + "* THREE\n\n" + blanks(7) + "FIVE");
}

TEST(Comments, OnATakenLineRaiseTheShift) {
  SourceEmitter E;
  PPCommentList List = {{6, comment(6, "* SIX")}};
  SrcContainer *C = E.getContainer();
  C->setCommentList(&List);
  C->insertElement(word(6, 8, "GENERATED"), false);
  // A word on the comment's own line does not bring it out; only a word further down does.
  EXPECT_TRUE(E.isCommentExistAt(6));
  C->insertElement(word(7, 8, "SEVEN"), false);
  EXPECT_EQ(C->getLineInterval(), 1);
  EXPECT_EQ(written(E), std::string(5, '\n') + blanks(7) + "GENERATED\n" +
                            blanks(6) + "* SIX\n" + blanks(7) + "SEVEN");
}

TEST(Comments, GoToTheNextFreeLineWhenTheRaisedLineIsTakenToo) {
  SourceEmitter E;
  SrcContainer *C = E.getContainer();
  C->insertElement(word(6, 8, "G1"), false);
  C->insertElement(word(7, 8, "G2"), false);
  PPCommentList List = {{6, comment(6, "* SIX")}};
  C->setCommentList(&List);
  C->insertElement(word(8, 8, "EIGHT"), false);
  EXPECT_EQ(C->getLineInterval(), 2);
  EXPECT_EQ(written(E), std::string(5, '\n') + blanks(7) + "G1\n" +
                            blanks(7) + "G2\n" + blanks(6) + "* SIX\n\n" +
                            blanks(7) + "EIGHT");
}

TEST(Comments, WithANewlineMakeTwoLines) {
  SourceEmitter E;
  PPCommentList List = {{1, comment(1, "* A\n* B")}};
  E.getContainer()->setCommentList(&List);
  E.getContainer()->insertRemainingComments();
  // Only the first line is moved to column 7; what follows the newline starts in column 1.
  EXPECT_EQ(written(E), blanks(6) + "* A\n* B");
}

TEST(Comments, KeepTheirLineToThemselves) {
  // A word that lands on a comment's line goes on the line after it, so
  // that it is not read as part of the comment.
  SourceEmitter E;
  PPCommentList List = {{2, comment(2, "* TWO")}};
  SrcContainer *C = E.getContainer();
  C->setCommentList(&List);
  C->insertElement(word(3, 8, "THREE"), false);
  C->insertElement(word(2, 12, "MOVED"), false);
  EXPECT_EQ(written(E), "\n" + blanks(6) + "* TWO\n" + blanks(11) + "MOVED\n" +
                            blanks(7) + "THREE");
}

TEST(Comments, LongerThanTheReaderTakesGoOnFurtherCommentLines) {
  SourceEmitter E;
  std::string Text = "*" + letters(300);
  PPCommentList List = {{1, comment(1, Text)}};
  E.getContainer()->setCommentList(&List);
  E.getContainer()->insertRemainingComments();
  // The first row holds six blanks and 249 characters, 255 in all. The other 52 of the 301
  // characters go on a second row behind an added asterisk, without which that row would be read
  // as program text.
  EXPECT_EQ(written(E), blanks(6) + Text.substr(0, 249) + "\n" + blanks(6) +
                            "*" + Text.substr(249));
}

TEST(Emission, OfAnEmptyProgramIsOneNewline) {
  // mkdtemp writes the final name over the X characters, so this has to be a writable array.
  char Dir[] = "/tmp/emitterXXXXXX";
  ASSERT_NE(mkdtemp(Dir), nullptr);
  std::string Base = std::string(Dir) + "/empty";
  Node Loc(EX_NODE_TYPE_NONE);
  Program P(&Loc, "empty.cbl");
  SourceEmitter E;
  ASSERT_EQ(E.emitSource(&P, Base.c_str(), ""), 0);
  FILE *In = std::fopen((Base + ".cobi").c_str(), "r");
  ASSERT_NE(In, nullptr);
  std::string Text;
  // c is an int so that EOF differs from every character value.
  for (int c; (c = std::fgetc(In)) != EOF;)
    Text += static_cast<char>(c);
  std::fclose(In);
  EXPECT_EQ(Text, "\n");
  // The file has to go first, as rmdir removes only an empty directory.
  std::remove((Base + ".cobi").c_str());
  rmdir(Dir);
}

// Only the last dot after the last slash counts: the dots in "./prog" and "dir.v1/prog" belong to
// the folder part, and "prog.x.cbl" loses just ".cbl".
TEST(BaseName, StripsTheSuffixOfTheFilePartOnly) {
  EXPECT_EQ(getSourceBaseName("prog.cbl"), "prog");
  EXPECT_EQ(getSourceBaseName("./prog"), "./prog");
  EXPECT_EQ(getSourceBaseName("dir.v1/prog"), "dir.v1/prog");
  EXPECT_EQ(getSourceBaseName("dir.v1/prog.x.cbl"), "dir.v1/prog.x");
  EXPECT_EQ(getSourceBaseName("prog"), "prog");
}

} // namespace
