// The OBJECT-COMPUTER and ALPHABET checks on environment divisions built in
// the test: SEGMENT-LIMIT literals the parser would refuse, and the collating
// tables of user-defined alphabets.
#include "../checker/CheckerBuilder.h"

#include "gtest/gtest.h"

namespace {

using namespace checkertest;

// The printed numbers of the diagnostics that checking `unit` gives.
std::vector<int> numbers(Unit &unit) {
  ErrorHandler eh;
  SemanticChecker checker(eh);
  Program *p = program({&unit});
  checker.semanticCheck(*p);
  std::vector<int> out;
  for (const ErrorEntry *e : eh.getEntries())
    out.push_back(e->getNumber());
  return out;
}

void setConfiguration(Unit &unit, ParaObjectComputer *object,
                      ParaSpecialNames *special) {
  unit.Src->setEnvironmentDivision(new EnvironmentDivision(
      new Node(), new ConfigurationSection(new Node(), nullptr, object, special),
      nullptr));
}

ParaSpecialNames *alphabets(std::initializer_list<ClauseAlphabet *> clauses) {
  return new ParaSpecialNames(new Node(), nullptr,
                              new ClauseAlphabetList(clauses), nullptr, nullptr,
                              nullptr, nullptr, nullptr);
}

LiteralExpression *text(const std::string &s) {
  return new NonNumericLiteralExpression(at(5), "\"" + s + "\"");
}

struct SegmentCase {
  const char *Limit;
  size_t Messages; // of 3103
};

class SegmentLimit : public testing::TestWithParam<SegmentCase> {};

// Each failed rule (form, sign, range 1 to 49) is one message.
TEST_P(SegmentLimit, RulesGiveOneMessageEach) {
  Unit unit("SEG", {item(1, "W", "X")});
  auto *object = new ParaObjectComputer(
      new Node(), word("X86"), nullptr, nullptr,
      new ClauseSegmentLimit(new Node(), num(GetParam().Limit, at(4, 30, 4))));
  setConfiguration(unit, object, nullptr);
  EXPECT_EQ(numbers(unit), std::vector<int>(GetParam().Messages, 3103));
}

INSTANTIATE_TEST_SUITE_P(Literals, SegmentLimit,
                         testing::Values(SegmentCase{"-5.0", 3},
                                         SegmentCase{"50", 1},
                                         SegmentCase{"0", 1},
                                         SegmentCase{"+5", 2}, // signed, and no leading digits
                                         SegmentCase{"49", 0},
                                         SegmentCase{"1", 0}));

// The table of the alphabet last checked.
const int *lastTable() {
  TopLevel *top = TopLevel::getTopLevelInstance("");
  if (top->getColseqSize() == 0)
    return nullptr;
  auto it = top->getColseqBegin();
  std::advance(it, top->getColseqSize() - 1);
  return *it;
}

// Runs the check of one user-defined alphabet of `phrases` and gives its
// collating table (null when none was made) and the clause.
const int *collate(std::initializer_list<PhrsAlphabet *> phrases,
                   ClauseAlphabet **clauseOut = nullptr) {
  Unit unit("ALPHA", {item(1, "W", "X")});
  auto *clause = new ClauseAlphabet(new Node(), ALT_LITERALS, word("USER"),
                                    new PhrsAlphaList(phrases));
  setConfiguration(unit, nullptr, alphabets({clause}));
  size_t before = TopLevel::getTopLevelInstance("")->getColseqSize();
  if (!numbers(unit).empty())
    return nullptr;
  if (clauseOut)
    *clauseOut = clause;
  return TopLevel::getTopLevelInstance("")->getColseqSize() > before
             ? lastTable()
             : nullptr;
}

// 'C' then 'A' THRU 'B': C, A, B take 1 to 3, then the unnamed characters in
// code order; LOW-VALUE is C, HIGH-VALUE the last unnamed character.
TEST(Alphabet, CollatingTableTakesPhrasesThenTheRest) {
  ClauseAlphabet *clause = nullptr;
  const int *t = collate({new PhrsAlphabet(new Node(), text("C"), nullptr, nullptr),
                          new PhrsAlphabet(new Node(), text("A"), text("B"),
                                           nullptr)},
                         &clause);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t['C'], 1);
  EXPECT_EQ(t['A'], 2);
  EXPECT_EQ(t['B'], 3);
  EXPECT_EQ(t[0], 4);
  EXPECT_EQ(t[1], 5);
  EXPECT_EQ(t['D'], 4 + 'D' - 3);
  EXPECT_EQ(t[255], 256);
  EXPECT_EQ(clause->getLowValue(), 'C');
  EXPECT_EQ(static_cast<unsigned char>(clause->getHighValue()), 255u);
}

TEST(Alphabet, PhraseFormsTakeTheirPositions) {
  // Several characters in one literal take one position each.
  const int *t = collate({new PhrsAlphabet(new Node(), text("ABC"), nullptr,
                                           nullptr)});
  ASSERT_NE(t, nullptr);
  EXPECT_EQ((std::vector<int>{t['A'], t['B'], t['C']}),
            (std::vector<int>{1, 2, 3}));
  // ALSO: one position for all.
  t = collate({new PhrsAlphabet(new Node(), text("A"), nullptr,
                                new LiteralExprList{text("B")})});
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t['A'], 1);
  EXPECT_EQ(t['B'], 1);
  EXPECT_EQ(t[0], 2);
  // THRU downwards.
  t = collate({new PhrsAlphabet(new Node(), text("Z"), text("X"), nullptr)});
  ASSERT_NE(t, nullptr);
  EXPECT_EQ((std::vector<int>{t['Z'], t['Y'], t['X']}),
            (std::vector<int>{1, 2, 3}));
  // A number is the ordinal of a native character: 66 is code 65.
  t = collate({new PhrsAlphabet(new Node(), num("66"), nullptr, nullptr)});
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t[65], 1);
}

// An ordinal beyond the 256 characters is reported and makes no table.
TEST(Alphabet, OrdinalOutsideTheCharacterSetIsReported) {
  Unit unit("ALPHA", {item(1, "W", "X")});
  auto *clause = new ClauseAlphabet(
      new Node(), ALT_LITERALS, word("USER"),
      new PhrsAlphaList{new PhrsAlphabet(new Node(), num("257"), nullptr,
                                         nullptr),
                        new PhrsAlphabet(new Node(), num("0"), nullptr,
                                         nullptr)});
  setConfiguration(unit, nullptr, alphabets({clause}));
  size_t before = TopLevel::getTopLevelInstance("")->getColseqSize();
  EXPECT_EQ(numbers(unit), (std::vector<int>{3107, 3107}));
  EXPECT_EQ(TopLevel::getTopLevelInstance("")->getColseqSize(), before);
}

} // namespace
