// Checks bison's report of the main grammar: the number of states, every
// rule against the committed rule list (list rule N is bison's rule N-1),
// and which conflicts precedence resolves as reductions.
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Reads the text report that bison wrote for the grammar and compares it with fixed expectations.
// readReport goes through the file line by line and fills this structure; report keeps one filled
// copy that the tests share. Rules are keyed by bison's number, but the reductions by the list
// number, which is one higher, so the two must not be mixed without converting.
struct Report {
  std::map<int, std::string> Rules; // bison number -> "lhs: rhs"
  int LastState = -1;
  std::set<std::pair<int, std::string>> Reduced; // (list number, token)
  int ReduceReduce = 0;
};

// Splits at white space and joins with single blanks, dropping the marks for an empty right side:
// "A   B" becomes "A B" and "%empty" becomes an empty string. Both sides of a comparison pass
// through here, so layout doesn't matter.
std::string normalizeRhs(const std::string &rhs) {
  std::istringstream in(rhs);
  std::string sym, out;
  while (in >> sym) {
    if (sym == "ε" || sym == "%empty")
      continue;
    out += out.empty() ? sym : " " + sym;
  }
  return out;
}

Report readReport() {
  std::ifstream in(GRAMMAR_REPORT_FILE);
  // A fatal ASSERT can't be used in a function that returns a value. After a failed open the loop
  // reads nothing and the report stays empty.
  EXPECT_TRUE(in) << "cannot read " << GRAMMAR_REPORT_FILE;
  Report r;
  static const std::regex first(R"(^\s*(\d+) (\S+): ?(.*)$)");
  static const std::regex next(R"(^\s*(\d+)\s+\| ?(.*)$)");
  static const std::regex state(R"(^State (\d+)$)");
  static const std::regex conflict(
      R"(Conflict between rule (\d+) and token (\S+) resolved as reduce)");
  std::string line, lhs;
  // Rules are taken from the Grammar section alone, because the state listings further down repeat
  // rules with a position dot in them.
  bool inGrammar = false;
  std::smatch m;
  while (std::getline(in, line)) {
    if (line == "Grammar") {
      inGrammar = true;
      continue;
    }
    if (inGrammar && line.rfind("Terminals", 0) == 0)
      inGrammar = false;
    if (inGrammar) {
      if (std::regex_match(line, m, first)) {
        lhs = m[2];
        r.Rules[std::stoi(m[1])] = lhs + ": " + normalizeRhs(m[3]);
      } else if (std::regex_match(line, m, next)) {
        // An alternative line has no left side of its own and takes the last one seen: after "1 a:
        // b", the line "2 | c" is stored as "a: c".
        r.Rules[std::stoi(m[1])] = lhs + ": " + normalizeRhs(m[2]);
      }
      continue;
    }
    if (std::regex_match(line, m, state))
      r.LastState = std::stoi(m[1]);
    else if (std::regex_search(line, m, conflict))
      r.Reduced.insert({std::stoi(m[1]) + 1, m[2]});
    else if (line.find("reduce/reduce") != std::string::npos)
      ++r.ReduceReduce;
  }
  return r;
}

// The local static is filled on the first call, so the large report is read once.
const Report &report() {
  static const Report r = readReport();
  return r;
}

TEST(GrammarReport, HasTheExpectedNumberOfStates) {
  // States count from 0, so the last one must be 5551.
  EXPECT_EQ(report().LastState + 1, 5552);
}

TEST(GrammarReport, RulesEqualTheRuleList) {
  std::ifstream in(GRAMMAR_RULES_FILE);
  ASSERT_TRUE(in) << "cannot read " << GRAMMAR_RULES_FILE;
  const std::map<int, std::string> &rules = report().Rules;
  ASSERT_EQ(rules.count(0), 1u);
  // Rule 0 is the start rule that bison adds itself, so it is checked apart from the list.
  EXPECT_EQ(rules.at(0), "$accept: start TOK_EOF");
  std::string line;
  int count = 0;
  static const std::regex entry(R"(^(\d+) (\S+): ?(.*)$)");
  std::smatch m;
  while (std::getline(in, line)) {
    ASSERT_TRUE(std::regex_match(line, m, entry)) << line;
    int number = std::stoi(m[1]);
    std::string expected = std::string(m[2]) + ": " + normalizeRhs(m[3]);
    auto it = rules.find(number - 1);
    ASSERT_NE(it, rules.end()) << "rule " << number << " missing";
    EXPECT_EQ(it->second, expected) << "rule " << number;
    ++count;
  }
  EXPECT_EQ(count, 3005);
  // The loop looks up list entries only; this size check is what exposes a rule that bison has and
  // the list lacks.
  EXPECT_EQ(rules.size(), 3006u);
}

// The operator rules that reduce on the listed operators; every other
// conflict is resolved by shifting.
TEST(GrammarReport, OnlyOperatorRulesReduceOnConflict) {
  // Each row stands for all pairs of its rules and tokens; the first gives 2 x 5 = 10.
  struct Row {
    std::vector<int> Rules;
    std::vector<std::string> Tokens;
  };
  const std::vector<std::string> pm = {"PLUS", "MINUS"};
  const std::vector<std::string> pmtd = {"PLUS", "MINUS", "'*'", "'/'"};
  const std::vector<std::string> pmtde = {"PLUS", "MINUS", "'*'", "'/'",
                                          "EXPONENT"};
  const Row table[] = {
      {{2648, 2649}, pmtde},
      {{2650, 2651, 667, 668, 669, 670, 671, 672}, pm},
      {{2652, 2653, 673, 674, 675, 676, 677, 678}, pmtd},
      {{2654, 2655, 679, 680, 681, 682, 683, 684}, pmtde},
      {{2536, 2539, 2542, 2545}, {"OR"}},
      {{2537, 2540, 2543, 2546}, {"OR", "AND"}},
      {{2538, 2541, 2544, 2547}, {"OR", "AND", "EXOR"}},
      {{2661, 2700, 2703}, {"OR"}},
      {{2660, 2699, 2702}, {"OR", "AND"}},
      {{2662, 2701, 2704}, {"OR", "AND", "TOK_EXOR"}},
      {{2659}, {"OR", "AND", "TOK_EXOR"}},
  };
  std::set<std::pair<int, std::string>> expected;
  for (const Row &row : table)
    for (int rule : row.Rules)
      for (const std::string &tok : row.Tokens)
        expected.insert({rule, tok});
  // Comparing whole sets fails on a missing reduction as well as on an additional one.
  EXPECT_EQ(report().Reduced, expected);
  EXPECT_EQ(report().ReduceReduce, 0);
}

} // namespace
