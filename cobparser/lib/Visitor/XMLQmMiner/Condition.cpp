// The elements of conditions: the dispatch by condition kind and one element
// per kind, with the fixed words of the relational, combining, sign and class
// tables.
#include "ExpressionWords.h"
#include "XMLQmMiner.h"

namespace tarpan {

namespace {

const char *const Area = "Condition";

// By RelationalConditionType; REL_OP_NONE and REL_OP_NOT_NONE have no word.
const char *const RelationalWords[] = {nullptr, nullptr, "GT", "LT",
                                       "EQ",    "GE",    "LE", "NE"};

// By CombinedOperatorType; COMB_OP_NONE has no word.
const char *const CombiningWords[] = {nullptr, "OR", "AND", "EXOR"};

// A test's word and whether the test is negated.
struct Test {
  const char *Word;
  bool Negated;
};

// By SignOperatorType; SIGN_OP_NONE has no word.
const Test SignTests[] = {
    {nullptr, false},    {"POSITIVE", false}, {"NEGATIVE", false},
    {"ZERO", false},     {"POSITIVE", true},  {"NEGATIVE", true},
    {"ZERO", true}};

// By ClassOperatorType; CLS_OP_NONE gives an empty word.
const Test ClassTests[] = {
    {"", false},
    {"NUMERIC", false},          {"ALPHABETIC", false},
    {"ALPHABETIC_LOW", false},   {"ALPHABETIC_UPPER", false},
    {"DBCS", false},             {"KANJI", false},
    {"CLASS_NAME", false},       {"NUMERIC", true},
    {"ALPHABETIC", true},        {"ALPHABETIC_LOW", true},
    {"ALPHABETIC_UPPER", true},  {"DBCS", true},
    {"KANJI", true},             {"CLASS_NAME", true},
    {"BOOLEAN", false},          {"BOOLEAN", true}};

template <std::size_t N> Test testOf(const Test (&table)[N], long long kind) {
  if (kind < 0 || static_cast<unsigned long long>(kind) >= N)
    return table[0];
  return table[kind];
}

} // namespace

const char *xmlwords::relational(RelationalConditionType kind) {
  return lookup(RelationalWords, kind);
}

// Hands the condition to the visit of its kind; a kind without a class
// leaves no element.
void XMLQmMiner::visit(Condition *node) {
  switch (node->getType()) {
  case COND_COND_NAME:
    return visit(static_cast<ConditionNameCondition *>(node));
  case COND_SWITCH:
    return visit(static_cast<SwitchCondition *>(node));
  case COND_REL:
    return visit(static_cast<RelationalCondition *>(node));
  case COND_CLASS:
    return visit(static_cast<ClassCondition *>(node));
  case COND_SIGN:
    return visit(static_cast<SignCondition *>(node));
  case COND_NEGA:
    return visit(static_cast<NegatedCondition *>(node));
  case COND_COMB:
    return visit(static_cast<CombinedCondition *>(node));
  case COND_ABBR:
    return visit(static_cast<AbbrRelationalCondition *>(node));
  default:
    initialize();
  }
}

void XMLQmMiner::visit(ConditionNameCondition *node) {
  XMLElement *e = newElement("COND_NAME_CONDITION");
  holder("OPERAND", node->getConditionName(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(SwitchCondition *node) {
  XMLElement *e = newElement("SWITCH_CONDITION");
  holder("OPERAND", node->getSwitchName(), e);
  Handler->setRetElement(e);
}

// "RELATIONAL_CONDITION": LEFT, then the operator's word stamped with the
// right operand's location, then RIGHT.
void XMLQmMiner::visit(RelationalCondition *node) {
  const char *word = xmlwords::relational(node->getConditionType());
  if (!word)
    internalError("visit(tarpan::RelationalCondition*)", Area,
                  node->getConditionType());
  XMLElement *e = newElement("RELATIONAL_CONDITION");
  holder("LEFT", node->getLeft(), e);
  if (Expression *right = node->getRight()) {
    textElement("TYPE", word, right, e);
    holder("RIGHT", right, e);
  }
  Handler->setRetElement(e);
}

// A class or sign test: TYPE and, for a negated test, NOT, both stamped with
// the word that names the test; then the operand.
void XMLQmMiner::testElements(const char *word, bool negated, const Word *at,
                              Expression *operand, XMLElement *e) {
  if (at) {
    textElement("TYPE", word, at, e);
    if (negated)
      flagElement("NOT", at, e);
  }
  holder("OPERAND", operand, e);
}

void XMLQmMiner::visit(ClassCondition *node) {
  Test t = testOf(ClassTests, node->getType());
  XMLElement *e = newElement("CLASS_CONDITION");
  testElements(t.Word, t.Negated, node->getClassWord(), node->getLeft(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(SignCondition *node) {
  Test t = testOf(SignTests, node->getOpType());
  if (!t.Word)
    internalError("visit(tarpan::SignCondition*)", Area, node->getOpType());
  XMLElement *e = newElement("SIGN_CONDITION");
  testElements(t.Word, t.Negated, node->getSignWord(), node->getOperand(), e);
  Handler->setRetElement(e);
}

// "NEGATIVE_CONDITION": the negation shows only as this element.
void XMLQmMiner::visit(NegatedCondition *node) {
  XMLElement *e = newElement("NEGATIVE_CONDITION");
  holder("OPERAND", node->getOperand(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(CombinedCondition *node) {
  const char *word = xmlwords::lookup(CombiningWords, node->getOpTy());
  if (!word)
    internalError("visit(tarpan::CombinedCondition*)", Area, node->getOpTy());
  XMLElement *e = newElement("COMB_CONDITION");
  if (Word *w = node->getCombinedWord())
    textElement("TYPE", word, w, e);
  holder("LEFT", node->getLeft(), e);
  holder("RIGHT", node->getRight(), e);
  Handler->setRetElement(e);
}

// One entry of an abbreviated list: only its operand's element.
void XMLQmMiner::visit(AbbrRelationalCondition *node) {
  XMLElement *e = newElement("ABBR_RELATION_CONDITION");
  appendChild(node->getRight(), e);
  Handler->setRetElement(e);
}

} // namespace tarpan
