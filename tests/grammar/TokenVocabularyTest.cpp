// The token numbers the scanner returns and the names messages print for
// them, and the symbol order in which expected tokens are listed.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FeedContext.h"

using namespace grammartest;
using tarpan::TarpanParser;

namespace {

struct Named {
  std::string Name;
  int Number;
};

std::vector<Named> readTokens() {
  std::ifstream in(GRAMMAR_TOKENS_FILE);
  EXPECT_TRUE(in) << "cannot read " << GRAMMAR_TOKENS_FILE;
  std::vector<Named> tokens;
  Named t;
  while (in >> t.Name >> t.Number)
    tokens.push_back(t);
  return tokens;
}

// The message of a parse whose first token is the given number.
std::string firstTokenMessage(int number) {
  FeedContext ctx({{number, "x"}});
  testing::internal::CaptureStderr();
  tarpan::TarpanParser(ctx).parse();
  std::string err = testing::internal::GetCapturedStderr();
  std::string::size_type paren = err.find(')');
  return paren == std::string::npos ? err : err.substr(paren + 1);
}

TEST(TokenVocabulary, EveryNumberIsReportedUnderItsName) {
  std::vector<Named> tokens = readTokens();
  ASSERT_EQ(tokens.size(), 805u);
  for (size_t i = 0; i < tokens.size(); ++i) {
    const Named &t = tokens[i];
    EXPECT_EQ(t.Number, static_cast<int>(258 + i));
    if (t.Name == "IDENTIFICATION" || t.Name == "ID")
      continue; // accepted as the first token
    EXPECT_EQ(firstTokenMessage(t.Number),
              "syntax error, unexpected " + t.Name +
                  ", expecting IDENTIFICATION or ID\n");
  }
  EXPECT_EQ(T::TOK_EOF, 0);
  EXPECT_EQ(T::MINUS, 343);
  EXPECT_EQ(T::WORD, 608);
  EXPECT_EQ(T::CANNOT_SCAN, 716);
  EXPECT_EQ(T::QMM_YES, 1062);
}

TEST(TokenVocabulary, CharacterTokensKeepTheirCodes) {
  for (int c : {'*', ',', '/', ':', '^'})
    EXPECT_EQ(firstTokenMessage(c), std::string("syntax error, unexpected '") +
                                        static_cast<char>(c) +
                                        "', expecting IDENTIFICATION or ID\n");
}

// Expected tokens are listed in symbol order: the character tokens '*' and
// '/' stand right after MINUS, '^' after EXPONENT, ',' and ':' last.
TEST(TokenVocabulary, SymbolOrderPlacesCharacterTokens) {
  typedef TarpanParser::symbol_kind K;
  auto name = [](int kind) {
    return std::string(
        TarpanParser::symbol_name(static_cast<K::symbol_kind_type>(kind)));
  };
  const std::vector<std::string> order = {
      "TOK_EOF", "error", "$undefined", "PREC_LESS_SIGN"};
  for (size_t i = 0; i < order.size(); ++i)
    EXPECT_EQ(name(static_cast<int>(i)), order[i]);
  const int minus = K::S_MINUS;
  EXPECT_EQ(name(minus + 1), "'*'");
  EXPECT_EQ(name(minus + 2), "'/'");
  EXPECT_EQ(name(minus + 3), "EXPONENT");
  EXPECT_EQ(name(minus + 4), "'^'");
  EXPECT_EQ(name(minus + 5), "NOT");
  EXPECT_EQ(name(K::S_QMM_YES + 1), "','");
  EXPECT_EQ(name(K::S_QMM_YES + 2), "':'");
  EXPECT_EQ(K::S_QMM_YES + 3, static_cast<int>(K::YYNTOKENS));
}

} // namespace
