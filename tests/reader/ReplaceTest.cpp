// REPLACE, COPY REPLACING, JOINING/DISJOINING and PREFIXING/SUFFIXING.
#include <gtest/gtest.h>

#include <sstream>

#include "TarpanFactory.h"
#include "TarpanPreprocessor.h"
#include "TarpanScanner.h"

using namespace tarpan;

namespace {

// A vector rather than a map, because the order of the pairs counts: in EarlierPairWinsAtSamePlace
// the pair listed first decides what happens to text that both pairs match.
typedef std::vector<std::pair<std::string, std::string>> Pairs;

// Builds the list as the statement constructors take it, with the first string of a pair as the
// target and the second as its substitute, pseudo-text delimiters included. List and entries come
// from new and are handed on as raw pointers, so each statement gets a list of its own.
ReplacingList *replacingList(const Pairs &pairs) {
  auto *L = new ReplacingList();
  for (const auto &P : pairs)
    L->push_back(new Replacing(P.first, P.second));
  return L;
}

// A reader bound to an empty source with fresh substitution lists.
class ReaderFixture : public testing::Test {
protected:
  // The reader comes from getInstance and is not built here, so every test binds it to this
  // fixture's scanner and resets its state before use.
  void SetUp() override {
    Reader = TarpanPreprocessor::getInstance(&Scanner);
    Reader->initialize(&Scanner);
    Reader->resetParseState();
    Reader->setFactory(&Factory);
  }
  // Factory is a member of the fixture and dies with it; clearing the pointer keeps the reader
  // from holding the address of a destroyed object.
  void TearDown() override { Reader->setFactory(nullptr); }

  TarpanFactory Factory;
  // Declared before Scanner, which is constructed with its address: members are initialized in the
  // order of their declaration.
  std::istringstream In;
  TarpanScanner Scanner{&In, nullptr};
  TarpanPreprocessor *Reader = nullptr;
};

class Replace : public ReaderFixture {};

// Runs doReplace directly on a string, without getInput, so the expected text shows the
// substitutions alone, with no padding to the line width.
TEST_F(Replace, Substitutions) {
  struct Case {
    const char *Name;
    Pairs Replace;   // REPLACE pairs
    Pairs Replacing; // COPY REPLACING pairs
    // Blanks around a match belong to the text and stay: with an empty substitute, " A B " becomes
    // two blanks, B and a blank. Line ends inside a match are kept too, moved behind it, so
    // OverALineEnd has two before and after.
    std::string Input, Expected;
  } Cases[] = {
      // A match is a whole word: it ends at a blank, a period, a
      // parenthesis, `=` or a separator comma or semicolon, and never
      // begins inside a longer word.
      {"PseudoWordEnds", {{"==A==", "==B=="}}, {}, " A. AB A, A; XA (A) A=",
       " B. AB B, B; XA (B) B="},
      {"NotInsideAWord", {}, {{"==1==", "==5=="}}, " MOVE 1 TO WRK-001 X-1 T(1) ",
       " MOVE 5 TO WRK-001 X-1 T(5) "},
      // Separator commas and semicolons match blanks of the target, and
      // the other way round.
      {"SeparatorsAreBlanks", {{"==MOVE;  \"F\"  , TO==", "==MOVE \"P\" TO=="}},
       {}, " MOVE , \"F\";  TO X ", " MOVE \"P\" TO X "},
      {"WordTarget", {}, {{"A", "C"}}, " MOVE A TO A-B ", " MOVE C TO A-B "},
      {"NotInsideLiteral", {{"==A==", "==B=="}}, {}, " 'A' \"A\" A ",
       " 'A' \"A\" B "},
      {"LiteralTarget", {}, {{"'X'", "'Y'"}}, " MOVE 'X' TO ", " MOVE 'Y' TO "},
      {"OverALineEnd", {{"==A OF B==", "==C=="}}, {}, " A  \n   OF  B \n",
       " C \n\n"},
      {"PunctuationMode", {{"==X.==", "==Y.=="}}, {}, " X.Z ", " Y.Z "},
      {"EmptySubstitute", {{"==A==", "===="}}, {}, " A B ", "  B "},
      {"EarlierPairWinsAtSamePlace",
       {{"==A B==", "==1=="}, {"==A==", "==2=="}}, {}, " A B A ", " 1 2 "},
      {"SubstituteNotRescanned", {{"==A==", "==A A=="}}, {}, " A ", " A A "},
      {"ReplacingBeforeReplace", {{"==B==", "==C=="}}, {{"A", "B"}}, " A ",
       " C "},
      {"ColonTarget", {{"==:P:==", "==WS=="}}, {}, " :P:-X ", " WS-X "},
      // Words match whatever their letters' case; literals, also inside a
      // pseudo-text, only as written.
      {"WordsInEitherCase", {{"==ALPHA b==", "==R1=="}}, {{"golf", "G"}},
       " alpha B Alpha b GOLF 'alpha' ", " R1 R1 G 'alpha' "},
      {"LiteralsAsWritten", {{"==\"Ab\" x==", "==Y=="}}, {{"'It''s a'", "Z"}},
       " \"ab\" X \"Ab\" X 'IT''S A' 'It''s a' ", " \"ab\" X Y 'IT''S A' Z "},
      // REPLACE changes no COPY or REPLACE statement; COPY REPLACING comes
      // first, and REPLACE changes what it leaves.
      {"NotInStatements", {{"==A==", "==B=="}}, {},
       " A COPY M REPLACING ==A== BY ==C==. A REPLACE ==A== BY ==D==. ",
       " B COPY M REPLACING ==A== BY ==C==. B REPLACE ==A== BY ==D==. "},
      {"CopyNameAndLiterals", {{"==M==", "==N=="}}, {},
       " copy M. COPY \"M\" IN M. M COPY-M M ", " copy M. COPY \"M\" IN M. N COPY-M N "},
  };
  for (const Case &C : Cases) {
    // Drops the pairs of the case before. Without it a second case with REPLACING pairs would be
    // refused, as OffAndSecondReplacing shows.
    Reader->initialize(&Scanner);
    if (!C.Replace.empty())
      Reader->handleReplaceStatement(
          new ReplaceStatement(replacingList(C.Replace), false));
    // Installed after the REPLACE pairs, yet applied before them: in ReplacingBeforeReplace, A
    // first becomes B through COPY REPLACING and then C through REPLACE. The kind of list sets the
    // order, not the order of these calls.
    if (!C.Replacing.empty()) {
      ASSERT_EQ(Reader->handleCopyReplClause(new CopyStatement(
                    new std::string("X"), nullptr, nullptr, nullptr,
                    replacingList(C.Replacing), nullptr, nullptr)),
                0);
    }
    std::string Text = C.Input;
    // The string is changed in place, hence the copy of the case's input.
    Reader->doReplace(Text);
    EXPECT_EQ(Text, C.Expected) << C.Name;
  }
}

TEST_F(Replace, OffAndSecondReplacing) {
  Reader->handleReplaceStatement(
      new ReplaceStatement(replacingList({{"==A==", "==B=="}}), false));
  // A null list with the flag set is REPLACE OFF. The pair installed above would turn " A " into "
  // B "; the unchanged text proves that it is gone.
  Reader->handleReplaceStatement(new ReplaceStatement(nullptr, true));
  std::string Text = " A ";
  Reader->doReplace(Text);
  EXPECT_EQ(Text, " A ");

  // Makes a new statement for each call, so that the second is refused for coming second and not
  // because an object is used twice.
  auto Copy = [] {
    return new CopyStatement(new std::string("X"), nullptr, nullptr, nullptr,
                             replacingList({{"A", "B"}}), nullptr, nullptr);
  };
  EXPECT_EQ(Reader->handleCopyReplClause(Copy()), 0);
  // Capture begins after the accepted clause, so the comparison covers only the message of the
  // refused one.
  testing::internal::CaptureStderr();
  EXPECT_EQ(Reader->handleCopyReplClause(Copy()), 3);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Invalid Copy/Replacing statement or clause.\n");
}

// The part to exchange must be joined to the rest of the word by a hyphen and stand at its very
// start or end. With AA to BB as a prefix, AA-NAME becomes BB-NAME, while XAA-NAME and a lone AA
// stay.
TEST_F(Replace, Disjoining) {
  struct Case {
    JoiningType Type;
    std::string Input, Expected;
  } Cases[] = {
      {PP_DISJOIN_PREFIX, "AA-NAME XAA-NAME AA NAME AA-X ",
       "BB-NAME XAA-NAME AA NAME BB-X "},
      {PP_DISJOIN_SUFFIX, "NAME-AA NAME-AAX AA X-AA ", "NAME-BB NAME-AAX AA X-BB "},
  };
  for (const Case &C : Cases) {
    Reader->initialize(&Scanner);
    auto *Stmt = new CopyStatement(new std::string("X"), nullptr, nullptr,
                                   new Joining("AA", "BB", C.Type), nullptr,
                                   nullptr, nullptr);
    ASSERT_EQ(Reader->handleCopyJoiningClause(Stmt), 0);
    std::string Text = C.Input;
    Reader->doReplace(Text);
    EXPECT_EQ(Text, C.Expected) << C.Type;
  }
  // There is no initialize after the last loop pass, so its suffix clause is still in force. A
  // prefix clause is refused all the same: the limit of one holds across both kinds.
  testing::internal::CaptureStderr();
  EXPECT_EQ(Reader->handleCopyJoiningClause(new CopyStatement(
                new std::string("X"), nullptr, nullptr,
                new Joining("AA", "BB", PP_DISJOIN_PREFIX), nullptr, nullptr,
                nullptr)),
            3);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Joining clause can be specified once\n");
}

// Source lines of 65 columns after the sequence area and the indicator.
std::string area(const std::string &text) {
  // The text may have at most 65 characters, since the subtraction is unsigned and would wrap. "
  // EXIT." has 9, gets 56 blanks and makes a line of 72 columns with the seven in front.
  return "       " + text + std::string(65 - text.size(), ' ');
}

// These cases go through getInput, because a match over several lines needs the reader to join
// them. The trailing blanks in the expected text are those of the last line matched: "        OF
// B." fills 13 of 65 columns and leaves 52. The number of line ends equals that of the source
// lines, so later lines keep their numbers.
TEST_F(Replace, TargetsOverSeveralLines) {
  struct Case {
    const char *Name;
    Pairs Replacing;
    std::string Source, Expected;
  } Cases[] = {
      // The first word of the target joins the next line.
      {"WordsJoinTheNextLine",
       {{"A OF B", "C"}},
       "000100     MOVE A\n000200         OF B.\n",
       "           MOVE C." + std::string(52, ' ') + "\n\n"},
      // A pseudo-text target written over two lines matches three lines of
      // text; the line ends of the replaced span follow the logical line.
      {"PseudoTextOverThreeLines",
       {{"==FAIL. THIS IS GARBAGE. SUBTRACT 1 FROM\n       ERROR-COUNTER. ==",
         "==PASS. =="}},
       "000100     PERFORM FAIL.\n000200     THIS IS GARBAGE.\n"
       "000300     SUBTRACT 1 FROM ERROR-COUNTER.\n000400     EXIT.\n",
       "           PERFORM PASS." + std::string(31, ' ') + "\n\n\n" +
           area("    EXIT.") + "\n"},
      // Comment lines, debugging lines outside debugging mode among them,
      // inside a match become empty lines of the logical line.
      {"PseudoTextOverCommentLines",
       {{"==FAIL. SUBTRACT 1 FROM ERROR-COUNTER. ==", "==PASS. =="}},
       "000100     PERFORM FAIL.\n000200*    A NOTE\n000300D    DISPLAY X.\n"
       "000400     SUBTRACT 1 FROM ERROR-COUNTER.\n000500     EXIT.\n",
       "           PERFORM PASS." + std::string(31, ' ') + "\n\n\n\n" +
           area("    EXIT.") + "\n"},
      // A one-line target whose words the text spreads over three lines.
      {"OneLineTargetOverThreeLines",
       {{"==NOT REAL HOWEVER SHOVE==", "==MOVE=="}},
       "000100     THIS IS NOT REAL\n000200        HOWEVER\n"
       "000300        SHOVE +2 TO X.\n",
       "           THIS IS MOVE +2 TO X." + std::string(44, ' ') + "\n\n\n"},
      // Text that begins a target but does not go on stays as it is.
      {"PseudoTextNotCompleted",
       {{"==A B C==", "==X=="}},
       "000100     A B\n000200     D.\n",
       area("    A B") + "\n" + area("    D.") + "\n"},
  };
  for (const Case &C : Cases) {
    std::istringstream Source(C.Source);
    TarpanScanner S(&Source, nullptr);
    // Source and scanner live for one pass only, so the reader is bound to the new scanner before
    // anything is read. The clause follows, as initialize would drop it.
    Reader->initialize(&S);
    ASSERT_EQ(Reader->handleCopyReplClause(new CopyStatement(
                  new std::string("X"), nullptr, nullptr, nullptr,
                  replacingList(C.Replacing), nullptr, nullptr)),
              0);
    char Buf[8192];
    std::string Out;
    // Zero ends the text and a negative result reports a failed read; both stop the loop, and a
    // failure then shows up as missing text. N gives the length, so no terminating NUL is relied
    // on.
    for (int N; (N = Reader->getInput(Buf, sizeof(Buf))) > 0;)
      Out.append(Buf, N);
    EXPECT_EQ(Out, C.Expected) << C.Name;
  }
}

class Prefixing : public ReaderFixture {};

// Names that an entry defines and names it refers to both get the prefix, as in REDEFINES,
// RENAMES, KEY and INDEXED BY. FILLER, literals, level numbers and comment lines stay as they are,
// even where a literal spells a data name.
TEST_F(Prefixing, DataNamesGetThePrefix) {
  struct Case {
    const char *Input, *Expected;
  } Cases[] = {
      {"       05 NAME PIC X(10).", "       05 A-NAME PIC X(10)."},
      {"       05 FILLER PIC X.", "       05 FILLER PIC X."},
      {"       05 B REDEFINES C PIC X.", "       05 A-B REDEFINES A-C PIC X."},
      {"       66 R RENAMES F1 THRU F2.", "       66 A-R RENAMES A-F1 THRU A-F2."},
      {"       05 T OCCURS 5 ASCENDING KEY IS K1 INDEXED BY I1 I2.",
       "       05 A-T OCCURS 5 ASCENDING KEY IS A-K1 INDEXED BY A-I1 A-I2."},
      {"       05 V PIC X(4) VALUE 'NAME'.", "       05 A-V PIC X(4) VALUE 'NAME'."},
      {"      * 05 NAME PIC X.", "      * 05 NAME PIC X."},
      {"       88 IS-ON VALUE 'Y'.", "       88 A-IS-ON VALUE 'Y'."},
  };
  // Set once for the whole loop: the prefix stays in force from one call of
  // handlePrefixSuffixClause to the next.
  Reader->setPrefixSuffix("A-", "");
  for (const Case &C : Cases) {
    std::istringstream In(std::string(C.Input) + "\n");
    EXPECT_EQ(Reader->handlePrefixSuffixClause(&In),
              std::string(C.Expected) + "\n");
  }
}

// An empty prefix adds nothing. The entry's state has to carry over the line end: PIC opens the
// third line, but the entry already has its name, so it is not taken for one.
TEST_F(Prefixing, EntryOverTwoLinesAndSuffix) {
  Reader->setPrefixSuffix("", "-X");
  std::istringstream In("       01 REC.\n       05 NAME\n           PIC X.\n");
  EXPECT_EQ(Reader->handlePrefixSuffixClause(&In),
            "       01 REC-X.\n       05 NAME-X\n           PIC X.\n");
}

// In place, the prefix would stretch the line from 67 to 79 columns, past column 72. The break
// comes right before the name, which stays whole, and the seven blanks of the new line cover the
// sequence area and the indicator.
TEST_F(Prefixing, LongNameMovesToANewLine) {
  Reader->setPrefixSuffix("LONG-PREFIX-", "");
  std::string Line = "       05 " + std::string(50, 'N') + " PIC X.";
  std::istringstream In(Line + "\n");
  std::string Out = Reader->handlePrefixSuffixClause(&In);
  EXPECT_EQ(Out, "       05 \n       LONG-PREFIX-" + std::string(50, 'N') +
                     " PIC X.\n");
}

// PIC begins in column 85, which a fixed-format line does not reach. In variable format the line
// is neither cut nor broken: the 70 blanks remain and PIC moves two columns to the right.
TEST_F(Prefixing, VariableFormatKeepsColumnsPast72) {
  Reader->setVariableFormat(true);
  Reader->setPrefixSuffix("A-", "");
  std::string Line = "       05 NAME" + std::string(70, ' ') + "PIC X.";
  std::istringstream In(Line + "\n");
  EXPECT_EQ(Reader->handlePrefixSuffixClause(&In),
            "       05 A-NAME" + std::string(70, ' ') + "PIC X.\n");
}

} // namespace
