/*
 * Feeds COPY, REPLACE and include statements as text to TarpanPreFactory and checks the return
 * code, the record built and the messages written. render and renderPairs flatten a record into
 * one line, so an expected result can stand as a string beside its source text; error cases
 * compare the whole stderr text instead. Tests use a new factory for each text, except where the
 * reuse of one is the point. reducedRules turns the parser's own trace into rule numbers, which
 * ties the tests to the order of rules in the grammar.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "TarpanPreFactory.h"

using namespace tarpan;

namespace {

// The pairs of a record, each as " [target|substitute]".
template <typename Stmt> std::string renderPairs(const Stmt *s) {
  // The size must be asked first: for a record without a list it is 0, but getReplaceListBegin and
  // getReplaceListEnd end the process. The record of COPY A. would die in the loop below.
  if (s->getReplaceListSize() == 0)
    return "";
  std::string out = " REPLACING";
  for (ReplacingListIt it = s->getReplaceListBegin();
       it != s->getReplaceListEnd(); ++it)
    out += " [" + (*it)->getTarget() + "|" + (*it)->getSubstitute() + "]";
  return out;
}

// One line that names every field a record has set.
std::string render(const PPStatement *stmt) {
  // A failed parse on a new factory leaves no record; giving a text for null turns that into a
  // readable mismatch instead of a crash.
  if (!stmt)
    return "(none)";
  if (stmt->getType() == PP_STMT_REPLACE) {
    auto *r = static_cast<const ReplaceStatement *>(stmt);
    return std::string("REPLACE") + (r->getIsOff() ? " OFF" : "") +
           renderPairs(r);
  }
  if (stmt->getType() != PP_STMT_COPY)
    return "(bad type)";
  auto *c = static_cast<const CopyStatement *>(stmt);
  std::ostringstream os;
  os << "COPY " << c->getCopyObject();
  // An empty string stands for a phrase that was not written, here and for the prefix and suffix
  // below, so COPY A. gives no LIB part.
  if (!c->getCopyLib().empty())
    os << " LIB " << c->getCopyLib();
  if (c->getIsSuppress())
    os << " SUPPRESS";
  // The joining type prints as its enum number, so the expected strings pin the values: 1 and 2
  // are JOINING with PREFIX and SUFFIX, 3 and 4 the same with DISJOINING. The brackets hold the
  // DISJOINING word and stay empty without one, as in JOIN1 [] B.
  if (const Joining *j = c->getJoining())
    os << " JOIN" << j->getJoiningType() << " [" << j->getDisjoining() << "] "
       << j->getJoining();
  if (!c->getPrefix().empty())
    os << " PREFIXING " << c->getPrefix();
  if (!c->getSuffix().empty())
    os << " SUFFIXING " << c->getSuffix();
  os << renderPairs(c);
  return os.str();
}

struct ParseCase {
  const char *text;
  const char *record;
};

// Keywords match in any case, IN and OF both name the library, and AS is optional, while names and
// literals keep their spelling and quotes. A second REPLACING does not start a new list: its pairs
// join those before it, as in the case that ends with [A IN B|C].
TEST(PreParser, StatementsAndTheirRecords) {
  const ParseCase cases[] = {
      {"COPY A.", "COPY A"},
      {"copy \"MEM\" in B suppress.", "COPY \"MEM\" LIB B SUPPRESS"},
      {"COPY A OF 'LIB'.", "COPY A LIB 'LIB'"},
      {"COPY A JOINING B AS PREFIX.", "COPY A JOIN1 [] B"},
      {"COPY A JOINING B PREFIX.", "COPY A JOIN1 [] B"},
      {"COPY A JOINING B SUFFIX.", "COPY A JOIN2 [] B"},
      {"COPY A DISJOINING X JOINING B PREFIX.", "COPY A JOIN3 [X] B"},
      {"COPY A DISJOINING X JOINING B AS SUFFIX.", "COPY A JOIN4 [X] B"},
      {"COPY A PREFIXING P- SUFFIXING -S.",
       "COPY A PREFIXING P- SUFFIXING -S"},
      {"COPY A IN L SUPPRESS JOINING J AS SUFFIX PREFIXING P SUFFIXING S "
       "REPLACING X BY Y.",
       "COPY A LIB L SUPPRESS JOIN2 [] J PREFIXING P SUFFIXING S REPLACING "
       "[X|Y]"},
      {"COPY A REPLACING ==X== BY ==Y==, Z BY W REPLACING A IN B BY C.",
       "COPY A REPLACING [==X==|==Y==] [Z|W] [A IN B|C]"},
      // Operands: identifiers, literals (a signed number is a word) and
      // pseudo-text, each kept as written.
      {"COPY A REPLACING A(1:2) BY B(1:) X OF Y IN Z BY 'LIT' +12 BY -12 "
       "==A  B== BY ====.",
       "COPY A REPLACING [A(1:2)|B(1:)] [X OF Y IN Z|'LIT'] [+12|-12] "
       "[==A  B==|====]"},
      // A pseudo-text to be replaced holds a text word; a period is one.
      {"REPLACE ==.== BY ====.", "REPLACE REPLACING [==.==|====]"},
      // Qualification keeps the blanks of one line; a line end is one blank.
      {"COPY A REPLACING X  IN\tY BY x in y X IN\n  Y BY Z.",
       "COPY A REPLACING [X  IN Y|x in y] [X IN Y|Z]"},
      // Subscripts stay apart; blanks around parentheses are dropped.
      {"COPY A REPLACING A(1 2) BY A (1) B IN C(I 'J')(K:L) BY D ( 1 : 2 ).",
       "COPY A REPLACING [A(1 2)|A(1)] [B IN C(I 'J')(K:L)|D(1:2)]"},
      // A comma between subscripts is a separator; one after an operand
      // still separates the pairs.
      {"COPY A REPLACING F BY Z (2, 1, 1) G(1,2) BY H, I BY J.",
       "COPY A REPLACING [F|Z(2 1 1)] [G(1 2)|H] [I|J]"},
      {"COPY\n  A\n  REPLACING ==X== BY ==Y==.",
       "COPY A REPLACING [==X==|==Y==]"},
      {"++INCLUDE MEM", "COPY MEM"},
      {"-inc MEM", "COPY MEM"},
      {"REPLACE ==A== BY ==B== ==C== BY ==D==.",
       "REPLACE REPLACING [==A==|==B==] [==C==|==D==]"},
      {"REPLACE ==A\n B== BY ====.", "REPLACE REPLACING [==A\n B==|====]"},
      {"REPLACE OFF.", "REPLACE OFF"},
      {"replace off .", "REPLACE OFF"},
  };
  for (const ParseCase &c : cases) {
    // A new factory for each case, since a failed parse keeps the record of the one before, which
    // could hide the failure.
    TarpanPreFactory f;
    // Both streams are captured, and released before the first expectation, as the failure reports
    // of the test framework go to stdout and would be swallowed.
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    int rc = f.createParseTree(c.text);
    std::string out = testing::internal::GetCapturedStdout();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(rc, 0) << "text: " << c.text << "\n" << err;
    EXPECT_EQ(render(f.getPPStatement()), c.record) << "text: " << c.text;
    EXPECT_EQ(out + err, "") << "text: " << c.text;
    EXPECT_EQ(f.CopyString, c.text);
  }
}

struct ErrorCase {
  const char *text;
  const char *origin;
  const char *report;
};

// Places are line.column within the text, with a range for tokens of several characters: in COPY A
// SUPPRESS OF B. the word OF gives 1.17-18. An unexpected end is placed at the last character, so
// COPY A gives 1.6, and an empty text gives 1.1. In these cases the second block, which quotes the
// statement, appears when an origin is set and the text is not empty.
TEST(PreParser, SyntaxErrorReports) {
  // The scanner's message comes before the parser's and names the place reached before the bad
  // character: for COPY A &. that is 1.6-7, the word A with the blank after it, while the parser
  // names 1.8.
  const ErrorCase cases[] = {
      {"", "PROG.cbl:3.8",
       "[PPPARSER][RULE]-E-: (1.1)syntax error, unexpected TOK_EOF, "
       "expecting COPY or REPLACE or INCLUDE or INC\n"},
      {"COPY A", "PROG.cbl:12.8",
       "[PPPARSER][RULE]-E-: (1.6)syntax error, unexpected TOK_EOF, "
       "expecting DOT\n"
       "** Error ** (PROG.cbl:12.8) Invalid CopyStatement\n"
       ">>>\n"
       "COPY A<<<\n"},
      {"COPY A", "",
       "[PPPARSER][RULE]-E-: (1.6)syntax error, unexpected TOK_EOF, "
       "expecting DOT\n"},
      {"COPY\n  A REPLACING ==X==\n  BY Y", "COPY1.cpy:2.12",
       "[PPPARSER][RULE]-E-: (3.6)syntax error, unexpected TOK_EOF, "
       "expecting DOT\n"
       "** Error ** (COPY1.cpy:2.12) Invalid CopyStatement\n"
       ">>>\n"
       "COPY\n  A REPLACING ==X==\n  BY Y<<<\n"},
      {"COPY .", "",
       "[PPPARSER][RULE]-E-: (1.6)syntax error, unexpected DOT, expecting "
       "WORD or NON_NUMERIC_LITERAL\n"},
      {"COPY A. B", "",
       "[PPPARSER][RULE]-E-: (1.9)syntax error, unexpected WORD, expecting "
       "TOK_EOF\n"},
      {"++INCLUDE MEM.", "",
       "[PPPARSER][RULE]-E-: (1.14)syntax error, unexpected DOT, expecting "
       "TOK_EOF\n"},
      {"COPY A SUPPRESS OF B.", "",
       "[PPPARSER][RULE]-E-: (1.17-18)syntax error, unexpected OF, expecting "
       "DOT\n"},
      {"COPY A IN B OF C.", "",
       "[PPPARSER][RULE]-E-: (1.13-14)syntax error, unexpected OF, expecting "
       "DOT\n"},
      {"COPY A SUFFIXING S PREFIXING P.", "",
       "[PPPARSER][RULE]-E-: (1.20-28)syntax error, unexpected PREFIXING, "
       "expecting DOT\n"},
      {"COPY A JOINING B.", "",
       "[PPPARSER][RULE]-E-: (1.17)syntax error, unexpected DOT, expecting "
       "PREFIX or SUFFIX\n"},
      {"REPLACE A BY B.", "",
       "[PPPARSER][RULE]-E-: (1.9)syntax error, unexpected WORD, expecting "
       "OFF or PSEUDO_TEXT\n"},
      {"REPLACE ==A== BY B.", "",
       "[PPPARSER][RULE]-E-: (1.18)syntax error, unexpected WORD, expecting "
       "PSEUDO_TEXT\n"},
      {"REPLACE ==A== BY ==B==, ==C== BY ==D==.", "",
       "[PPPARSER][RULE]-E-: (1.23)syntax error, unexpected COMMA, expecting "
       "DOT or PSEUDO_TEXT\n"},
      // A pseudo-text over several lines moves the place by its lines.
      {"REPLACE ==A\n  B== BY\n  ==C\n   D== E.", "",
       "[PPPARSER][RULE]-E-: (4.8)syntax error, unexpected WORD, expecting "
       "DOT or PSEUDO_TEXT\n"},
      {"COPY A REPLACING.", "",
       "[PPPARSER][RULE]-E-: (1.17)syntax error, unexpected DOT, expecting "
       "WORD or NUMERIC_LITERAL or NON_NUMERIC_LITERAL or PSEUDO_TEXT\n"},
      {"COPY A REPLACING X BY Y,.", "",
       "[PPPARSER][RULE]-E-: (1.25)syntax error, unexpected DOT, expecting "
       "WORD or NUMERIC_LITERAL or NON_NUMERIC_LITERAL or PSEUDO_TEXT\n"},
      {"COPY A &.", "",
       "[SCANNER]-E-: Invalid Token [&] error! (1.6-7)\n"
       "[PPPARSER][RULE]-E-: (1.8)syntax error, unexpected CANNOT_SCAN, "
       "expecting DOT\n"},
      // A pseudo-text to be replaced that holds no text word: empty, blanks
      // only, separator commas and semicolons only, or a comment line only;
      // the place named is the pseudo-text's.
      {"COPY A REPLACING ==== BY ==X==.", "PROG.cbl:7.12",
       "[PPPARSER][RULE]-E-: (1.18-21)pseudo-text-1 holds no text word\n"
       "** Error ** (PROG.cbl:7.12) Invalid CopyStatement\n"
       ">>>\n"
       "COPY A REPLACING ==== BY ==X==.<<<\n"},
      {"COPY A REPLACING X BY Y ==  == BY ==X==.", "",
       "[PPPARSER][RULE]-E-: (1.25-30)pseudo-text-1 holds no text word\n"},
      {"REPLACE ==,== BY ==X==.", "",
       "[PPPARSER][RULE]-E-: (1.9-13)pseudo-text-1 holds no text word\n"},
      {"REPLACE ==A== BY ==B== == ; , == BY ==X==.", "",
       "[PPPARSER][RULE]-E-: (1.24-32)pseudo-text-1 holds no text word\n"},
      {"REPLACE ==\n      * a comment line\n     == BY ==X==.", "",
       "[PPPARSER][RULE]-E-: (1.9-3.7)pseudo-text-1 holds no text word\n"},
  };
  for (const ErrorCase &c : cases) {
    TarpanPreFactory f;
    f.OriginLocationStr = c.origin;
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    int rc = f.createParseTree(c.text);
    std::string out = testing::internal::GetCapturedStdout();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(rc, 1) << "text: " << c.text;
    EXPECT_EQ(err, c.report) << "text: " << c.text;
    EXPECT_EQ(out, "") << "text: " << c.text;
    EXPECT_EQ(f.getPPStatement(), nullptr) << "text: " << c.text;
  }
}

// One factory parses several texts in a row. A parse that fails leaves the record alone but still
// changes CopyString, so after COPY C. D the two belong to different texts: the record is still
// that of COPY A.
TEST(PreParser, FailedParseKeepsTheEarlierRecord) {
  TarpanPreFactory f;
  testing::internal::CaptureStderr();
  ASSERT_EQ(f.createParseTree("COPY A."), 0);
  PPStatement *first = f.getPPStatement();
  EXPECT_EQ(f.createParseTree("COPY B"), 1);
  EXPECT_EQ(f.getPPStatement(), first);
  // A whole statement followed by more text is a failure too.
  EXPECT_EQ(f.createParseTree("COPY C. D"), 1);
  EXPECT_EQ(f.getPPStatement(), first);
  EXPECT_EQ(f.CopyString, "COPY C. D");
  EXPECT_EQ(f.createParseTree("REPLACE OFF."), 0);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(render(f.getPPStatement()), "REPLACE OFF");
  EXPECT_EQ(f.Lexer, nullptr);
}

// The two trace switches work apart from each other, and both traces go to stderr. The strings
// looked for are fixed parts of the flex and Bison traces, where flex prints the matched text as
// ("COPY").
TEST(PreParser, TracesOnlyWhenAsked) {
  struct {
    bool scanning, parsing;
    std::vector<const char *> present, absent;
  } cases[] = {
      {false, false, {}, {"--accepting rule", "Starting parse"}},
      {true, false, {"--accepting rule at line ", "(\"COPY\")"},
       {"Starting parse"}},
      {false, true,
       {"Starting parse", "Entering state ", "Reducing stack by rule ",
        "Shifting"},
       {"--accepting rule"}},
  };
  for (const auto &c : cases) {
    TarpanPreFactory f;
    f.setTraceScanning(c.scanning);
    f.setTraceParsing(c.parsing);
    testing::internal::CaptureStderr();
    EXPECT_EQ(f.createParseTree("COPY A."), 0);
    std::string err = testing::internal::GetCapturedStderr();
    for (const char *s : c.present)
      EXPECT_NE(err.find(s), std::string::npos) << s;
    for (const char *s : c.absent)
      EXPECT_EQ(err.find(s), std::string::npos) << s;
  }
}

// The rules a parse reduces, in order, read from the parser trace.
std::vector<int> reducedRules(const char *text) {
  TarpanPreFactory f;
  f.setTraceParsing(true);
  testing::internal::CaptureStderr();
  // EXPECT and not ASSERT, because an ASSERT returns without a value and does not compile in a
  // function that returns a vector.
  EXPECT_EQ(f.createParseTree(text), 0) << text;
  std::istringstream trace(testing::internal::GetCapturedStderr());
  std::vector<int> rules;
  const std::string mark = "Reducing stack by rule ";
  // Takes the lines that begin with the mark and skips the shifts, states and symbols between
  // them. stoi stops at the first character after the digits, so whatever Bison prints behind the
  // number is ignored.
  for (std::string line; std::getline(trace, line);)
    if (line.compare(0, mark.size(), mark) == 0)
      rules.push_back(std::stoi(line.substr(mark.size())));
  return rules;
}

// Bison numbers rules in the order of the grammar, so a rule added, removed or moved there shifts
// the numbers after it, and these lists must follow. Reductions run from the innermost part
// outwards: COPY A. starts with 7 for the name A and ends with 4, 2, 1. A quoted 'A' reduces 8
// instead of 7, and a phrase left out still reduces a rule, such as 9 where no library is given.
TEST(PreParser, RuleNumbersFollowTheGrammarTable) {
  struct {
    const char *text;
    std::vector<int> rules;
  } cases[] = {
      {"COPY A.", {7, 9, 12, 14, 29, 31, 21, 4, 2, 1}},
      {"COPY 'A' OF B SUPPRESS DISJOINING X JOINING Y AS SUFFIX.",
       {8, 7, 11, 13, 20, 16, 29, 31, 21, 4, 2, 1}},
      {"COPY A IN B JOINING Y PREFIX PREFIXING P SUFFIXING S "
       "REPLACING ==X== BY X OF Y(1 2)(1:) , +1 BY 'Z' REPLACING "
       "W(I:J) BY W.",
       {7, 7, 10, 12, 19, 17, 30, 32, 36, 33, 41, 43, 49, 47, 49, 48, 44, 49,
        46, 40, 34, 28, 25, 51, 35, 52, 35, 28, 27, 23, 41, 49, 49, 45, 39, 34,
        41, 37, 34, 28, 25, 24, 22, 4, 2, 1}},
      {"++INCLUDE A", {5, 2, 1}},
      {"-INC A", {6, 2, 1}},
      {"REPLACE ==A== BY ==B== ==C== BY ==D==.",
       {36, 36, 57, 55, 36, 36, 57, 56, 53, 3, 1}},
      {"REPLACE OFF.", {54, 3, 1}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(reducedRules(c.text), c.rules) << c.text;
}

} // namespace
