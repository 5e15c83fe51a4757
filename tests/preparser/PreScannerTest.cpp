/*
 * Runs TarpanPreScanner alone, without the parser, and compares what it finds as strings. scan
 * reads a text to its end and gives one entry for each token, with its name, its text and its
 * place as the PreLocation output operator prints it. One PreLocation is passed to lex again and
 * again, so each token is placed after the one before it. Unreadable characters go through scan
 * too, while the place format and a failing input stream are tested directly.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

#include "TarpanPreParser.hpp"
#include "TarpanPreScanner.h"

using namespace tarpan;
using Tok = TarpanPreParser::token;

namespace {

// End of input has no name here, as scan returns before the lookup. A token number that is not
// listed makes at() throw, so a new token of the grammar needs an entry before a case can meet it.
const std::map<int, std::string> &tokenNames() {
  static const std::map<int, std::string> names = {
      {Tok::CANNOT_SCAN, "CANNOT_SCAN"},
      {Tok::COPY, "COPY"},
      {Tok::REPLACE, "REPLACE"},
      {Tok::SUPPRESS, "SUPPRESS"},
      {Tok::REPLACING, "REPLACING"},
      {Tok::OFF, "OFF"},
      {Tok::IN, "IN"},
      {Tok::OF, "OF"},
      {Tok::BY, "BY"},
      {Tok::DISJOINING, "DISJOINING"},
      {Tok::JOINING, "JOINING"},
      {Tok::PREFIX, "PREFIX"},
      {Tok::SUFFIX, "SUFFIX"},
      {Tok::AS, "AS"},
      {Tok::SUFFIXING, "SUFFIXING"},
      {Tok::PREFIXING, "PREFIXING"},
      {Tok::INCLUDE, "INCLUDE"},
      {Tok::INC, "INC"},
      {Tok::WORD, "WORD"},
      {Tok::DOT, "DOT"},
      {Tok::COMMA, "COMMA"},
      {Tok::LEFT_PARAN, "LEFT_PARAN"},
      {Tok::RIGHT_PARAN, "RIGHT_PARAN"},
      {Tok::NUMERIC_LITERAL, "NUMERIC_LITERAL"},
      {Tok::NON_NUMERIC_LITERAL, "NON_NUMERIC_LITERAL"},
      {Tok::PSEUDO_TEXT, "PSEUDO_TEXT"},
      {Tok::COLON, "COLON"}};
  return names;
}

std::string printed(const PreLocation &loc) {
  std::ostringstream os;
  os << loc;
  return os.str();
}

// Scans a whole text: one "NAME text @location" entry per token.
std::vector<std::string> scan(const std::string &text) {
  std::istringstream in(text);
  TarpanPreScanner scanner(&in, nullptr);
  PreLocation loc;
  std::vector<std::string> out;
  for (;;) {
    // Reset for each call: the string of the token before has been deleted, and its stale pointer
    // would pass the null check and be deleted twice.
    void *value = nullptr;
    int t = scanner.lex(&value, &loc);
    if (t == Tok::TOK_EOF) {
      EXPECT_EQ(value, nullptr);
      return out;
    }
    // lex hands the text over as an untyped pointer to a std::string, and the caller has to delete
    // it. The cast must name that very type.
    std::string *s = static_cast<std::string *>(value);
    EXPECT_NE(s, nullptr);
    // EXPECT_NE records the failure but goes on, so a null must be kept from the line below.
    if (!s)
      return out;
    out.push_back(tokenNames().at(t) + " " + *s + " @" + printed(loc));
    delete s;
  }
}

struct ScanCase {
  const char *text;
  std::vector<std::string> tokens;
};

// The longest match wins, which explains some odd pairs: -INCX is one word, since a word may begin
// with a minus sign, but ++INCLUDEX splits into ++INCLUDE and the word X. Columns count bytes, so
// two double-byte characters fill 1.1-4.
TEST(PreScanner, TokensOfEachRule) {
  const ScanCase cases[] = {
      {"COPY -INC ++INCLUDE SUPPRESS REPLACING BY IN OF OFF",
       {"COPY COPY @1.1-4", "INC -INC @1.6-9", "INCLUDE ++INCLUDE @1.11-19",
        "SUPPRESS SUPPRESS @1.21-28", "REPLACING REPLACING @1.30-38",
        "BY BY @1.40-41", "IN IN @1.43-44", "OF OF @1.46-47",
        "OFF OFF @1.49-51"}},
      {"replace Disjoining JOINING suffixing PREFIXING Suffix prefix As",
       {"REPLACE replace @1.1-7", "DISJOINING Disjoining @1.9-18",
        "JOINING JOINING @1.20-26", "SUFFIXING suffixing @1.28-36",
        "PREFIXING PREFIXING @1.38-46", "SUFFIX Suffix @1.48-53",
        "PREFIX prefix @1.55-60", "AS As @1.62-63"}},
      // Keywords only as whole matches; INCLUDE and INC alone are words.
      {"INCLUDE INC -INCX ++INCLUDEX OFX copy Copy",
       {"WORD INCLUDE @1.1-7", "WORD INC @1.9-11", "WORD -INCX @1.13-17",
        "INCLUDE ++INCLUDE @1.19-27", "WORD X @1.28", "WORD OFX @1.30-32",
        "COPY copy @1.34-37", "COPY Copy @1.39-42"}},
      // Numbers: unsigned and minus-signed are words, plus-signed literals.
      // Of equally long matches the earlier rule wins: 1E-5, -.5E3 and 1.E2
      // are words.
      {"12 -12 +12 1.5 -1.5 +1.5 .5 1E+5 1E-5 -.5E3 1.E2 1.5E+3",
       {"WORD 12 @1.1-2", "WORD -12 @1.4-6", "NUMERIC_LITERAL +12 @1.8-10",
        "WORD 1.5 @1.12-14", "WORD -1.5 @1.16-19",
        "NUMERIC_LITERAL +1.5 @1.21-24", "NUMERIC_LITERAL .5 @1.26-27",
        "NUMERIC_LITERAL 1E+5 @1.29-32", "WORD 1E-5 @1.34-37",
        "WORD -.5E3 @1.39-43", "WORD 1.E2 @1.45-48",
        "NUMERIC_LITERAL 1.5E+3 @1.50-55"}},
      // Words joined by single periods; punctuation.
      {"A.B.C A..B A. (X:Y),",
       {"WORD A.B.C @1.1-5", "WORD A @1.7", "DOT . @1.8", "DOT . @1.9",
        "WORD B @1.10", "WORD A @1.12", "DOT . @1.13", "LEFT_PARAN ( @1.15",
        "WORD X @1.16", "COLON : @1.17", "WORD Y @1.18", "RIGHT_PARAN ) @1.19",
        "COMMA , @1.20"}},
      {"#A @B - _1 __X A_B",
       {"WORD #A @1.1-2", "WORD @B @1.4-5", "WORD - @1.7", "WORD _1 @1.9-10",
        "WORD __X @1.12-14", "WORD A_B @1.16-18"}},
      // Double-byte words.
      {"\x82\xA0\x82\xA2 \x81\x40",
       {"WORD \x82\xA0\x82\xA2 @1.1-4", "WORD \x81\x40 @1.6-7"}},
      // Literals with their quotes and prefixes.
      {"'IT''S' \"Q\" G'A' n'B' NC'C' nk'D' X'1f' NX'2E' z'E' H'*Z'",
       {"NON_NUMERIC_LITERAL 'IT''S' @1.1-7", "NON_NUMERIC_LITERAL \"Q\" @1.9-11",
        "NON_NUMERIC_LITERAL G'A' @1.13-16", "NON_NUMERIC_LITERAL n'B' @1.18-21",
        "NON_NUMERIC_LITERAL NC'C' @1.23-27",
        "NON_NUMERIC_LITERAL nk'D' @1.29-33",
        "NON_NUMERIC_LITERAL X'1f' @1.35-39",
        "NON_NUMERIC_LITERAL NX'2E' @1.41-46",
        "NON_NUMERIC_LITERAL z'E' @1.48-51",
        "NON_NUMERIC_LITERAL H'*Z' @1.53-57"}},
      // Unterminated literals end at the line end.
      {"\"ABC\nX", {"NON_NUMERIC_LITERAL \"ABC @1.1-4", "WORD X @2.1"}},
      {"X'ZZ'", {"NON_NUMERIC_LITERAL X' @1.1-2", "WORD ZZ @1.3-4",
                 "NON_NUMERIC_LITERAL ' @1.5"}},
      {"H'AB", {"WORD H @1.1", "NON_NUMERIC_LITERAL 'AB @1.2-4"}},
      {"\"\"AB\"", {"NON_NUMERIC_LITERAL \"\"AB\" @1.1-5"}},
      // Pseudo-text.
      {"==== ==A B== ==X=Y==",
       {"PSEUDO_TEXT ==== @1.1-4", "PSEUDO_TEXT ==A B== @1.6-12",
        "PSEUDO_TEXT ==X=Y== @1.14-20"}},
      // A pseudo-text over a line end moves on by its lines: what follows
      // is counted on the line where it stands.
      {"  ==A\nB== X",
       {"PSEUDO_TEXT ==A\nB== @1.3-2.3", "WORD X @2.5"}},
      {"==A\n\n  B\nC==\n X",
       {"PSEUDO_TEXT ==A\n\n  B\nC== @1.1-4.3", "WORD X @5.2"}},
      // Line ends: LF, CR LF and LF CR each count one line.
      {"COPY\n  A\r\nB\n\rC",
       {"COPY COPY @1.1-4", "WORD A @2.3", "WORD B @3.1", "WORD C @4.1"}},
      {"", {}},
  };
  for (const ScanCase &c : cases)
    EXPECT_EQ(scan(c.text), c.tokens) << "text: " << c.text;
}

struct BadCharCase {
  const char *text;
  std::vector<std::string> tokens;
  const char *report;
};

// A character that no rule accepts gives one message and one CANNOT_SCAN token, and the scan goes
// on behind it. The message names the place held before that character: for COPY & it says 1.1-5,
// the word and its blank, while the token is at 1.6. In ==A==B== the last two signs have no
// closing pair, so each is reported by itself.
TEST(PreScanner, UnreadableCharactersAreReportedAndScanOn) {
  const BadCharCase cases[] = {
      {"COPY &", {"COPY COPY @1.1-4", "CANNOT_SCAN & @1.6"},
       "[SCANNER]-E-: Invalid Token [&] error! (1.1-5)\n"},
      {"==A==B==",
       {"PSEUDO_TEXT ==A== @1.1-5", "WORD B @1.6", "CANNOT_SCAN = @1.7",
        "CANNOT_SCAN = @1.8"},
       "[SCANNER]-E-: Invalid Token [=] error! (1.6)\n"
       "[SCANNER]-E-: Invalid Token [=] error! (1.7)\n"},
      {"A\rB", {"WORD A @1.1", "CANNOT_SCAN \r @1.2", "WORD B @1.3"},
       "[SCANNER]-E-: Invalid Token [\r] error! (1.1)\n"},
      {"\x82 ", {"CANNOT_SCAN \x82 @1.1"},
       "[SCANNER]-E-: Invalid Token [\x82] error! (1.1)\n"},
  };
  for (const BadCharCase &c : cases) {
    testing::internal::CaptureStderr();
    std::vector<std::string> tokens = scan(c.text);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.report)
        << "text: " << c.text;
    EXPECT_EQ(tokens, c.tokens) << "text: " << c.text;
  }
}

// The end column is one past the last character and so prints one less: columns 1 to 5 give 1.1-4.
// A range of one character or none prints its start alone. An end column of 0 is not lowered
// further, so 1.2 to 3.0 gives 1.2-3.0.
TEST(PreScanner, PrintedLocations) {
  struct {
    unsigned bl, bc, el, ec;
    const char *text;
  } cases[] = {
      {1, 1, 1, 5, "1.1-4"}, {1, 6, 1, 7, "1.6"},  {1, 1, 1, 1, "1.1"},
      {1, 3, 2, 4, "1.3-2.3"}, {2, 5, 2, 0, "2.5"}, {1, 2, 3, 0, "1.2-3.0"},
  };
  for (const auto &c : cases) {
    PreLocation loc;
    loc.begin.line = c.bl;
    loc.begin.column = c.bc;
    loc.end.line = c.el;
    loc.end.column = c.ec;
    EXPECT_EQ(printed(loc), c.text);
  }
}

// An input whose every read fails.
struct FailingBuf : std::streambuf {
  // The stream catches this exception and marks itself bad, so the scanner meets a failed read. An
  // int is thrown, which cannot be taken for the std::runtime_error the test waits for.
  int_type underflow() override { throw 1; }
};

// By default flex ends the process on a fatal error. This scanner must throw instead, with flex's
// message as the text, so that the program using it can carry on.
TEST(PreScanner, InputFailureIsAnExceptionNotAnExit) {
  FailingBuf buf;
  std::istream in(&buf);
  TarpanPreScanner scanner(&in, nullptr);
  PreLocation loc;
  void *value = nullptr;
  try {
    scanner.lex(&value, &loc);
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error &e) {
    EXPECT_STREQ(e.what(), "input in flex scanner failed");
  }
  EXPECT_EQ(value, nullptr);
}

} // namespace
