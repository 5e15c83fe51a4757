// The elements of conditions: each parsed condition printed from a direct
// child visit, the stamps of TYPE and NOT, and the stops on operator kinds
// the parser never builds.
#include <gtest/gtest.h>

#include "OperandHarness.h"

using namespace tarpan;
using operand::ref;
using tinyxml2::XMLElement;

namespace {

// The condition of "IF <cond> CONTINUE END-IF."
struct Parsed {
  // Kept beside the pointer because P.Err is the text the tests show when no condition came out of
  // the parse.
  xmltest::Parsed P;
  // Stays null when the first statement is missing or is not an IF, so callers test it before any
  // cast.
  Condition *Cond = nullptr;
};

// The condition is put straight after "IF " on its line, and only the first parsed statement is
// looked at.
Parsed parseCondition(const std::string &cond) {
  operand::Snippet p =
      operand::parseStatement({"IF " + cond, "    CONTINUE", "END-IF."});
  // Aggregate initialisation fills P alone; Cond keeps its null default until the check below
  // succeeds.
  Parsed c{p.P};
  // static_cast checks nothing at run time, so the statement type has to be tested first.
  if (p.First && p.First->getType() == STMT_IF)
    c.Cond = static_cast<IfStatement *>(p.First)->getCondition();
  return c;
}

// A failed parse comes back as text holding the parser's error, so the caller's string comparison
// fails with the reason in its message.
std::string printed(const std::string &cond) {
  Parsed c = parseCondition(cond);
  if (!c.Cond)
    return "no condition: " + c.P.Err;
  // A new miner for each condition keeps one table row from affecting the next.
  XMLQmMiner m;
  return operand::masked(xmltest::childVisit(m, c.Cond));
}

std::string typed(const char *word) {
  return std::string("<TYPE>") + word + "</TYPE>";
}

// Takes operands that are already printed elements and a bare operator word: rel(ref("N"), "EQ",
// num("1")) puts the N reference in LEFT, EQ in TYPE and <VALUE>1</VALUE> in RIGHT, in that order.
std::string rel(const std::string &left, const char *op,
                const std::string &right) {
  return "<RELATIONAL_CONDITION><LEFT>" + left + "</LEFT>" + typed(op) +
         "<RIGHT>" + right + "</RIGHT></RELATIONAL_CONDITION>";
}

std::string num(const char *text) {
  return std::string("<VALUE>") + text + "</VALUE>";
}

// Whole elements are compared, so an extra, missing or moved child fails a row. NOT inside a class
// or sign test is a child between TYPE and OPERAND, while NOT before a parenthesis wraps the
// relation in NEGATIVE_CONDITION. AND binds tighter than OR: in "N = 1 OR I > 2 AND J < 3" the AND
// element is the RIGHT of the OR. Different spellings of an operator share one TYPE word, as ">="
// gives GE and "LESS THAN OR EQUAL TO" gives LE.
TEST(XmlCondition, ParsedConditions) {
  std::string notTrue = "<NOT>TRUE</NOT>";
  struct {
    std::string Source, Element;
  } cases[] = {
      {"A NOT NUMERIC", "<CLASS_CONDITION>" + typed("NUMERIC") + notTrue +
                            "<OPERAND>" + ref("A") +
                            "</OPERAND></CLASS_CONDITION>"},
      {"A ALPHABETIC-LOWER", "<CLASS_CONDITION>" + typed("ALPHABETIC_LOW") +
                                 "<OPERAND>" + ref("A") +
                                 "</OPERAND></CLASS_CONDITION>"},
      {"A IS NOT ALPHABETIC-UPPER",
       "<CLASS_CONDITION>" + typed("ALPHABETIC_UPPER") + notTrue +
           "<OPERAND>" + ref("A") + "</OPERAND></CLASS_CONDITION>"},
      {"X HEXA", "<CLASS_CONDITION>" + typed("CLASS_NAME") + "<OPERAND>" +
                     ref("X") + "</OPERAND></CLASS_CONDITION>"},
      {"N POSITIVE", "<SIGN_CONDITION>" + typed("POSITIVE") + "<OPERAND>" +
                         ref("N") + "</OPERAND></SIGN_CONDITION>"},
      {"N IS NOT ZERO", "<SIGN_CONDITION>" + typed("ZERO") + notTrue +
                            "<OPERAND>" + ref("N") +
                            "</OPERAND></SIGN_CONDITION>"},
      {"NOT (N = I)", "<NEGATIVE_CONDITION><OPERAND>" +
                          rel(ref("N"), "EQ", ref("I")) +
                          "</OPERAND></NEGATIVE_CONDITION>"},
      {"N = 1 OR I > 2 AND J < 3",
       "<COMB_CONDITION>" + typed("OR") + "<LEFT>" +
           rel(ref("N"), "EQ", num("1")) + "</LEFT><RIGHT><COMB_CONDITION>" +
           typed("AND") + "<LEFT>" + rel(ref("I"), "GT", num("2")) +
           "</LEFT><RIGHT>" + rel(ref("J"), "LT", num("3")) +
           "</RIGHT></COMB_CONDITION></RIGHT></COMB_CONDITION>"},
      {"N >= 1", rel(ref("N"), "GE", num("1"))},
      {"N LESS THAN OR EQUAL TO I", rel(ref("N"), "LE", ref("I"))},
      {"K-ON", "<COND_NAME_CONDITION><OPERAND>" + ref("K-ON") +
                   "</OPERAND></COND_NAME_CONDITION>"},
      {"SW-ON", "<SWITCH_CONDITION><OPERAND><QUALIFIED>SW-ON</QUALIFIED>"
                "</OPERAND></SWITCH_CONDITION>"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(printed(c.Source), c.Element) << c.Source;
}

// NOT of a class or sign test is stamped by the word that names the test,
// the relational TYPE by the right operand, a combining TYPE by its word.
TEST(XmlCondition, TypeAndNotStamps) {
  XMLQmMiner m;
  Parsed c = parseCondition("A IS NOT NUMERIC");
  // Fatal on null, because the cast condition is dereferenced right below.
  ASSERT_NE(c.Cond, nullptr) << c.P.Err;
  auto *cls = static_cast<ClassCondition *>(c.Cond);
  XMLElement *e = xmltest::childVisit(m, c.Cond);
  EXPECT_EQ(operand::place(operand::child(e, "TYPE")),
            operand::place(cls->getClassWord()));
  EXPECT_EQ(operand::place(operand::child(e, "NOT")),
            operand::place(cls->getClassWord()));
  // Shows that the two words lie at different places; without this the NOT check above could not
  // tell which of them gave the stamp.
  EXPECT_NE(operand::place(cls->getClassWord()),
            operand::place(cls->getNotWord()));

  c = parseCondition("N NOT NEGATIVE");
  ASSERT_NE(c.Cond, nullptr) << c.P.Err;
  auto *sign = static_cast<SignCondition *>(c.Cond);
  e = xmltest::childVisit(m, c.Cond);
  EXPECT_EQ(operand::place(operand::child(e, "NOT")),
            operand::place(sign->getSignWord()));

  // Both the outer element and the relation in its LEFT have a TYPE, so each is fetched from its
  // own parent: the outer one must sit at OR, the inner one at the operand I.
  c = parseCondition("N = I OR N = J");
  ASSERT_NE(c.Cond, nullptr) << c.P.Err;
  auto *comb = static_cast<CombinedCondition *>(c.Cond);
  e = xmltest::childVisit(m, c.Cond);
  EXPECT_EQ(operand::place(operand::child(e, "TYPE")),
            operand::place(comb->getCombinedWord()));
  auto *left = static_cast<RelationalCondition *>(comb->getLeft());
  XMLElement *relation =
      operand::child(operand::child(e, "LEFT"), "RELATIONAL_CONDITION");
  EXPECT_EQ(operand::place(operand::child(relation, "TYPE")),
            operand::place(left->getRight()));
}

Node *at(unsigned col) { return passtest::loc(3, col); }

// Hand-built conditions: the parser builds neither a relation without a
// right operand nor a class test without a kind.
TEST(XmlCondition, HandBuiltEdges) {
  // With no right operand the TYPE is left out together with RIGHT, although the operator is GT.
  // The reference was never bound to an entry, hence DATA_ID 0.
  auto *noRight = new RelationalCondition(
      at(12), REL_OP_GT, passtest::ref("A"), nullptr, nullptr, nullptr,
      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(xmltest::visitAndPrint(static_cast<Condition *>(noRight)),
            "<RELATIONAL_CONDITION><LEFT><DATA_IDENTIFIER><DATA_ID>0</DATA_ID>"
            "<QUALIFIED>A</QUALIFIED></DATA_IDENTIFIER></LEFT>"
            "</RELATIONAL_CONDITION>");

  // A class test without a kind still writes TYPE, but empty, and the NOT word passed here
  // produces no NOT element.
  auto *noKind = new ClassCondition(at(12), CLS_OP_NONE, passtest::ref("A"),
                                    passtest::word("WHAT", 3),
                                    passtest::word("NOT", 3), nullptr);
  EXPECT_EQ(xmltest::visitAndPrint(static_cast<Condition *>(noKind)),
            "<CLASS_CONDITION><TYPE></TYPE><OPERAND><DATA_IDENTIFIER>"
            "<DATA_ID>0</DATA_ID><QUALIFIED>A</QUALIFIED></DATA_IDENTIFIER>"
            "</OPERAND></CLASS_CONDITION>");

  // The operator is AND, but there is no word to go with it, so TYPE is omitted; the null right
  // side likewise leaves no RIGHT.
  auto *noWord = new CombinedCondition(at(12), COMB_OP_AND, nullptr,
                                       new SwitchCondition(at(12), nullptr),
                                       nullptr);
  EXPECT_EQ(xmltest::visitAndPrint(static_cast<Condition *>(noWord)),
            "<COMB_CONDITION><LEFT><SWITCH_CONDITION/></LEFT>"
            "</COMB_CONDITION>");

  auto *emptyAbbr = new AbbrRelationalCondition(
      at(12), REL_OP_GT, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
      nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(xmltest::visitAndPrint(static_cast<Condition *>(emptyAbbr)),
            "<ABBR_RELATION_CONDITION/>");

  // A kind outside the eight leaves no element.
  auto *none = new Condition(at(12), COND_NONE);
  EXPECT_EQ(xmltest::visitAndPrint(none), "");
}

// EXPECT_DEATH runs its statement in a child process, so the stop does not end the test and the
// nodes can be used again afterwards.
TEST(XmlConditionDeathTest, OperatorsWithoutWordStop) {
  // The common tail of the three messages. It is matched as a regular expression, which is why the
  // parentheses and the star in the method signatures are escaped.
  const std::string in = " in cobparser/lib/Visitor/XMLQmMiner/Condition: "
                         "unexpected kind 0";
  // Both operands are given on purpose: a relation without a right operand writes no TYPE, as
  // HandBuiltEdges shows, and its operator would not be reported.
  auto *relation = new RelationalCondition(
      at(12), REL_OP_NONE, passtest::ref("A"), passtest::ref("B"), nullptr,
      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
      nullptr);
  EXPECT_DEATH(xmltest::visitAndPrint(static_cast<Condition *>(relation)),
               "visit\\(tarpan::RelationalCondition\\*\\)" + in);
  // The word ZERO is present, so it is the operator kind and not a missing word that stops the
  // visit.
  auto *sign = new SignCondition(at(12), SIGN_OP_NONE, passtest::ref("A"),
                                 passtest::word("ZERO", 3), nullptr, nullptr);
  EXPECT_DEATH(xmltest::visitAndPrint(static_cast<Condition *>(sign)),
               "visit\\(tarpan::SignCondition\\*\\)" + in);
  // Both operands would stop a visit themselves. A message naming CombinedCondition therefore
  // shows that its operator is checked before either operand is visited, and even though its own
  // word is null.
  auto *comb = new CombinedCondition(at(12), COMB_OP_NONE, nullptr, sign,
                                     relation);
  EXPECT_DEATH(xmltest::visitAndPrint(static_cast<Condition *>(comb)),
               "visit\\(tarpan::CombinedCondition\\*\\)" + in);
}

} // namespace
