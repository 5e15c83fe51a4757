// Conditions, and the expansion of abbreviated combined relations.
#include "TreeBuilder.h"

#include <gtest/gtest.h>

using namespace convtest;
using namespace tarpan;

namespace {

// Each item after the first object of an abbreviated relation, innermost
// (first written) link first.
struct Item {
  // Joins this item to everything written before it, so the connective of the first item links it
  // to the first object of the relation.
  AbbrRelationCombinedType Connective;
  Condition *Cond; // a plain item
  // Read only when Cond is null. It is the comparison written before the parenthesis, such as the
  // > in "A = B OR > (C OR D)", or REL_OP_NONE when the group has none of its own.
  RelationalConditionType GroupOp;
  std::vector<std::pair<AbbrRelationCombinedType, AbbrRelationalCondition *>>
      Group; // a parenthesised item when Cond is null
};

// `subject op first items...` as the parser builds it.
Condition *abbreviated(RelationalConditionType op, const char *first,
                       std::vector<Item> items) {
  // The chain starts as the bare first object and each pass wraps it as the left operand of the
  // next item, so the last item written ends up outermost. "B OR C AND D" nests as ((B OR C) AND
  // D), whatever the precedence of the connectives.
  Expression *chain = data(first);
  for (Item &i : items)
    chain = i.Cond
                ? static_cast<Expression *>(link(i.Connective, chain, i.Cond))
                : group(i.Connective, chain, i.GroupOp, i.Group);
  // The subject is always A and occurs once, on the outer relation; every further A in an expected
  // string comes from the expansion.
  return rel(op, data("A"), chain);
}

// With REL_OP_NONE the item takes over the carried comparison, and with REL_OP_NOT_NONE it takes
// its opposite: after = that is <>, after > it is <=.
Item plain(AbbrRelationCombinedType c, RelationalConditionType op,
           const char *name) {
  return {c, abbr(op, data(name)), REL_OP_NONE, {}};
}

// The trees nest from left to right, yet outside parentheses AND must bind tighter than OR: "B OR
// C AND D" gives OR(A=B,AND(A=C,A=D)). Inside a parenthesised group the expected result keeps the
// written order instead, so > (C OR D AND E) gives AND(OR(A>C,A>D),A>E).
TEST(ConvertCondition, AbbreviatedRelationsExpand) {
  struct Case {
    // Used only in failure messages. The tree beside it is built by hand, so a change to one has
    // to be repeated in the other.
    const char *Source;
    Condition *Tree;
    const char *Expected;
  };
  // The first item of a group has ABBR_OP_NONE because nothing precedes it inside the parenthesis.
  // A complete condition such as X IS NUMERIC joins the chain as it stands and is not given the
  // subject A.
  const Case Cases[] = {
      {"A = B OR C AND D",
       abbreviated(REL_OP_EQ, "B",
                   {plain(ABBR_OP_OR, REL_OP_NONE, "C"),
                    plain(ABBR_OP_AND, REL_OP_NONE, "D")}),
       "OR(A=B,AND(A=C,A=D))"},
      {"A > B OR C",
       abbreviated(REL_OP_GT, "B", {plain(ABBR_OP_OR, REL_OP_NONE, "C")}),
       "OR(A>B,A>C)"},
      {"A > B OR < C",
       abbreviated(REL_OP_GT, "B", {plain(ABBR_OP_OR, REL_OP_LT, "C")}),
       "OR(A>B,A<C)"},
      {"A = B OR NOT C",
       abbreviated(REL_OP_EQ, "B", {plain(ABBR_OP_OR, REL_OP_NOT_NONE, "C")}),
       "OR(A=B,A<>C)"},
      {"A > B AND NOT C",
       abbreviated(REL_OP_GT, "B", {plain(ABBR_OP_AND, REL_OP_NOT_NONE, "C")}),
       "AND(A>B,A<=C)"},
      {"A = B OR C OR D",
       abbreviated(REL_OP_EQ, "B",
                   {plain(ABBR_OP_OR, REL_OP_NONE, "C"),
                    plain(ABBR_OP_OR, REL_OP_NONE, "D")}),
       "OR(OR(A=B,A=C),A=D)"},
      {"A = B AND C OR D AND E",
       abbreviated(REL_OP_EQ, "B",
                   {plain(ABBR_OP_AND, REL_OP_NONE, "C"),
                    plain(ABBR_OP_OR, REL_OP_NONE, "D"),
                    plain(ABBR_OP_AND, REL_OP_NONE, "E")}),
       "OR(AND(A=B,A=C),AND(A=D,A=E))"},
      {"A = B OR > (C OR D AND E)",
       abbreviated(
           REL_OP_EQ, "B",
           {{ABBR_OP_OR,
             nullptr,
             REL_OP_GT,
             {{ABBR_OP_NONE, abbr(REL_OP_NONE, data("C"))},
              {ABBR_OP_OR_WITH_PARENTH, abbr(REL_OP_NONE, data("D"))},
              {ABBR_OP_AND_WITH_PARENTH, abbr(REL_OP_NONE, data("E"))}}}}),
       "OR(A=B,AND(OR(A>C,A>D),A>E))"},
      {"A = B OR X IS NUMERIC",
       abbreviated(REL_OP_EQ, "B",
                   {{ABBR_OP_OR,
                     new ClassCondition(loc(), CLS_OP_NUM, data("X"), nullptr,
                                        nullptr, nullptr),
                     REL_OP_NONE,
                     {}}}),
       "OR(A=B,CLASS1(X))"},
      // Exclusive OR items are kept, joined like OR.
      {"A = B EXOR C",
       abbreviated(REL_OP_EQ, "B", {plain(ABBR_OP_EXOR, REL_OP_NONE, "C")}),
       "XOR(A=B,A=C)"},
      {"A = B OR C EXOR D AND E",
       abbreviated(REL_OP_EQ, "B",
                   {plain(ABBR_OP_OR, REL_OP_NONE, "C"),
                    plain(ABBR_OP_EXOR, REL_OP_NONE, "D"),
                    plain(ABBR_OP_AND, REL_OP_NONE, "E")}),
       "XOR(OR(A=B,A=C),AND(A=D,A=E))"},
  };
  for (const Case &c : Cases) {
    // Diagnostics pile up across conversions, so they are cleared for the check below to speak of
    // this case alone.
    ConvertUtil::clearDiagnostics();
    EXPECT_EQ(show(convertCond(c.Tree)), c.Expected) << c.Source;
    EXPECT_TRUE(ConvertUtil::getDiagnostics().empty()) << c.Source;
  }
}

// One item leaves no connective to distribute. The conversion writes a message but still returns a
// usable relation, with = carried over to C.
TEST(ConvertCondition, GroupOfOneConditionIsUsedAsThatCondition) {
  Condition *tree =
      abbreviated(REL_OP_EQ, "B",
                  {{ABBR_OP_OR,
                    nullptr,
                    REL_OP_NONE,
                    {{ABBR_OP_NONE, abbr(REL_OP_NONE, data("C"))}}}});
  // The message is written during conversion, so the capture has to start before convertCond runs.
  testing::internal::CaptureStderr();
  std::string shown = show(convertCond(tree));
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(shown, "OR(A=B,A=C)");
  EXPECT_EQ(err, "invalid abbr condition distribution! : (0.0-0.0)\n");
}

// NOT without a carried comparison gives no relation that can be compiled:
// the line is written and the compilation is refused with a diagnostic.
TEST(ConvertCondition, NotWithoutComparisonIsRefused) {
  // The outer relation has REL_OP_NONE, which leaves the NOT before C with no comparison to turn
  // round.
  Condition *tree =
      abbreviated(REL_OP_NONE, "B", {plain(ABBR_OP_OR, REL_OP_NOT_NONE, "C")});
  ConvertUtil::clearDiagnostics();
  testing::internal::CaptureStderr();
  std::string shown = show(convertCond(tree));
  std::string err = testing::internal::GetCapturedStderr();
  // A tree still comes back, with ? for each unknown comparison, so a caller learns of the refusal
  // from the diagnostic and not from a null result.
  EXPECT_EQ(shown, "OR(A?B,A?C)");
  EXPECT_EQ(err, "Wrong Abbr Relation Operator! : (101.8-101.12)\n");
  EXPECT_FALSE(ConvertUtil::getDiagnostics().empty());
}

TEST(ConvertCondition, PlainConditionsKeepTheirParts) {
  qmcob::Condition *neg = convertCond(new NegatedCondition(
      loc(), nullptr, rel(REL_OP_EQ, data("A"), data("B"))));
  EXPECT_EQ(show(neg), "NOT(A=B)");

  struct ClassCase {
    // Both namespaces have a ClassOperatorType. The unqualified name is the parser's, through the
    // using directive, and the converted one needs its qualifier.
    ClassOperatorType Front;
    qmcob::ClassOperatorType Ast;
  };
  const ClassCase Classes[] = {
      {CLS_OP_NUM, qmcob::COT_NUMERIC},
      {CLS_OP_NOT_NUM, qmcob::COT_NOT_NUMERIC},
      {CLS_OP_BOOLEAN, qmcob::COT_BOOLEAN},
      {CLS_OP_CLASS_NAME, qmcob::COT_CLASS_NAME},
      {CLS_OP_NOT_CLASS_NAME, qmcob::COT_NOT_CLASS_NAME},
      {CLS_OP_NOT_BOOLEAN, qmcob::COT_NOT_BOOLEAN},
  };
  for (const ClassCase &c : Classes) {
    // The cast is not checked at run time; it relies on a class condition being converted to a
    // class condition.
    auto *k =
        static_cast<qmcob::ClassCondition *>(convertCond(new ClassCondition(
            loc(), c.Front, data("X"), nullptr, nullptr, nullptr)));
    EXPECT_EQ(k->getType(), c.Ast) << c.Front;
  }

  struct RelCase {
    RelationalConditionType Front;
    const char *Shown;
  };
  const RelCase Rels[] = {{REL_OP_GT, "A>B"},  {REL_OP_LT, "A<B"},
                          {REL_OP_EQ, "A=B"},  {REL_OP_GE, "A>=B"},
                          {REL_OP_LE, "A<=B"}, {REL_OP_NE, "A<>B"}};
  for (const RelCase &r : Rels)
    EXPECT_EQ(show(convertCond(rel(r.Front, data("A"), data("B")))), r.Shown);

  auto *sign =
      static_cast<qmcob::SignCondition *>(convertCond(new SignCondition(
          loc(), SIGN_OP_NOT_ZERO, data("N"), nullptr, nullptr, nullptr)));
  EXPECT_EQ(sign->getOpType(), qmcob::SOT_NOT_ZERO);

  EXPECT_EQ(
      show(convertCond(comb(COMB_OP_AND, rel(REL_OP_EQ, data("A"), num("1")),
                            rel(REL_OP_LT, data("B"), num("2"))))),
      "AND(A=1,B<2)");
}

TEST(ConvertCondition, ImpossibleKindIsReportedNotConverted) {
  // A bare base object with no kind, which no branch of the conversion can turn into a condition.
  auto *bad = new Condition(loc(), COND_NONE);
  ConvertUtil::clearDiagnostics();
  EXPECT_EQ(convertCond(bad), nullptr);
  // ASSERT leaves the test here when the count is wrong, so front() is never called on an empty
  // list.
  ASSERT_EQ(ConvertUtil::getDiagnostics().size(), 1u);
  EXPECT_EQ(ConvertUtil::getDiagnostics().front().Message,
            "COND_NONE is not allowed");
}

} // namespace
