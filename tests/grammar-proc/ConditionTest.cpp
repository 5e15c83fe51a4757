// Conditions: COBOL grouping (NOT, then AND, then OR) and abbreviated
// relations expanded to the subject and operator they abbreviate.
#include "ProcParse.h"

using namespace tarpan;
using namespace procparse;

namespace {

// Declared ahead because the Condition overload below prints its operands through this one.
std::string show(Expression *e);

// A compact prefix form of a condition: OR(..), AND(..), XOR(..), NOT(..),
// relations as "A=B", class and sign tests as "A:NUM" / "A:POS".
std::string show(Condition *c) {
  // A missing condition prints as "null", so a comparison with an expected tree fails with
  // readable text instead of dereferencing a null pointer.
  if (!c)
    return "null";
  // The mark is a prefix and does not wrap the term: "(A = B)" prints as "()A=B". Only
  // combinations and relations print it; the NOT, class and sign forms leave it out.
  std::string paren = c->getLeftParan() ? "()" : "";
  switch (c->getType()) {
  case COND_COMB: {
    auto *cc = static_cast<CombinedCondition *>(c);
    const char *op = cc->getOpTy() == COMB_OP_AND  ? "AND"
                     : cc->getOpTy() == COMB_OP_OR ? "OR"
                                                   : "XOR";
    return paren + op + "(" + show(cc->getLeft()) + "," + show(cc->getRight()) +
           ")";
  }
  case COND_NEGA:
    return "NOT(" + show(static_cast<NegatedCondition *>(c)->getOperand()) +
           ")";
  case COND_REL: {
    auto *r = static_cast<RelationalCondition *>(c);
    // The relation type is used directly as the index, so these strings must stay in the order of
    // the enum's values. No expected tree uses the first two entries, so either mark in a result
    // means an unexpected relation type.
    static const char *ops[] = {"?", "!", ">", "<", "=", ">=", "<=", "<>"};
    return paren + show(r->getLeft()) + ops[r->getConditionType()] +
           show(r->getRight());
  }
  case COND_CLASS:
    // Only the subject is read from the node. The suffix is fixed text, so the output does not
    // tell one class test from another.
    return show(static_cast<ClassCondition *>(c)->getLeft()) + ":NUM";
  case COND_SIGN:
    return show(static_cast<SignCondition *>(c)->getOperand()) + ":POS";
  default:
    return "?";
  }
}

std::string show(Expression *e) {
  if (!e)
    return "null";
  // Only the rear word of the outermost name node is printed. That is the whole name for the
  // unqualified operands used here, but a qualified name would show just its last qualifier.
  if (e->getExprType() == EXPR_IDENT_DATA)
    return static_cast<DataIdentifierExpression *>(e)
        ->getName()
        ->getRearWord()
        ->getWordData();
  if (e->getExprType() == EXPR_LITRL_NUM)
    return static_cast<NumericLiteralExpression *>(e)->getData();
  // The operands of an arithmetic expression are not printed. "A = B - C" therefore checks that B
  // - C became one object of the relation, not how the subtraction is built.
  if (e->getExprType() == EXPR_ARITH)
    return "arith";
  // No expected tree contains this text, so an abbreviated operand left unexpanded in the tree
  // makes the comparison fail.
  if (e->getExprType() == EXPR_ABBR_COMBINED)
    return "abbr";
  return "?";
}

// The condition of "IF <cond> CONTINUE."
Condition *ifCondition(const std::string &cond, Parsed &p) {
  // The parse goes out through p so that the caller can check the result and print the messages
  // before it looks at the condition.
  p = parse({"IF " + cond, "    CONTINUE."});
  std::vector<Statement *> st = firstSentence(p);
  // Null is returned when the first sentence is not exactly one IF. The IF's own condition can be
  // null too, so callers cannot tell these cases apart by the pointer alone.
  if (st.size() != 1 || st[0]->getType() != STMT_IF)
    return nullptr;
  return static_cast<IfStatement *>(st[0])->getCondition();
}

// An abbreviated term takes the subject and the operator last in force. In "A = B OR > C OR D" the
// term "> C" becomes A>C, and D then takes ">" as well, giving A>D and not A=D. After NOT, a lone
// C is expanded to A=C, while "C = D" is a relation of its own and stays as written.
TEST(Condition, GroupsByPrecedenceAndExpandsAbbreviations) {
  struct Case {
    const char *Source;
    const char *Tree;
  } cases[] = {
      {"A = B AND C = D OR E = F", "OR(AND(A=B,C=D),E=F)"},
      {"A = B OR C = D AND E = F", "OR(A=B,AND(C=D,E=F))"},
      {"A = B OR C AND D = E", "OR(A=B,AND(A=C,D=E))"},
      {"A = B OR C", "OR(A=B,A=C)"},
      {"A > B AND < C", "AND(A>B,A<C)"},
      {"A = B OR > C OR D", "OR(OR(A=B,A>C),A>D)"},
      {"A = B AND NOT C", "AND(A=B,NOT(A=C))"},
      {"A = B AND NOT C = D", "AND(A=B,NOT(C=D))"},
      {"A = B AND (C = D OR E = F)", "AND(A=B,()OR(C=D,E=F))"},
      {"(A = B) AND C = D", "AND(()A=B,C=D)"},
      {"NOT A = B AND C = D", "AND(NOT(A=B),C=D)"},
      {"X NUMERIC AND A = B OR C = D", "OR(AND(X:NUM,A=B),C=D)"},
      {"X NUMERIC OR Y NUMERIC AND Z NUMERIC", "OR(X:NUM,AND(Y:NUM,Z:NUM))"},
      {"A = B - C", "A=arith"},
      {"A IS NOT EQUAL B", "A<>B"},
      {"A NOT GREATER THAN B", "A<=B"},
      {"A = B OR > (C OR D)", "OR(A=B,()OR(A>C,A>D))"},
      {"A = B AND X NUMERIC OR C = D", "OR(AND(A=B,X:NUM),C=D)"},
  };
  for (const Case &c : cases) {
    Parsed p;
    Condition *cond = ifCondition(c.Source, p);
    // A failed parse ends the whole test here, while a wrong tree is only recorded and the
    // remaining cases still run.
    ASSERT_EQ(p.Result, 0) << c.Source << "\n" << p.Err;
    EXPECT_EQ(show(cond), c.Tree) << c.Source;
  }
}

// Every combined condition spans its terms: it begins where its first term
// begins and ends where its last term ends.
void expectSpans(Condition *c, Condition *&first, Condition *&last) {
  // A parenthesized combination counts as a single term. The walk does not enter it, so the spans
  // of the terms inside it are not compared.
  if (c->getType() != COND_COMB || c->getLeftParan()) {
    first = last = c;
    return;
  }
  auto *cc = static_cast<CombinedCondition *>(c);
  Condition *a, *b, *d, *e;
  // Only the outer ends, a and e, matter to this node. For AND(AND(A=1,B=2),C=3) the left call
  // yields A=1 and B=2, the right call yields C=3 twice, and the node must run from A=1 to C=3.
  expectSpans(cc->getLeft(), a, b);
  expectSpans(cc->getRight(), d, e);
  first = a;
  last = e;
  EXPECT_EQ(c->getBeginLineNo(), a->getBeginLineNo()) << show(c);
  EXPECT_EQ(c->getBeginCharPos(), a->getBeginCharPos()) << show(c);
  EXPECT_EQ(c->getEndLineNo(), e->getEndLineNo()) << show(c);
  EXPECT_EQ(c->getEndCharPos(), e->getEndCharPos()) << show(c);
}

// Chains read from their end, one term in front at a time, keep the
// grouping and the spans of a chain grouped at once.
TEST(Condition, LongChainsGroupAndSpanTheirTerms) {
  // The conditions are broken over several source lines so that begin and end differ in line
  // number as well as in position. Equal operators nest to the left: three ANDed terms give
  // AND(AND(A=1,B=2),C=3).
  struct Case {
    std::vector<std::string> Lines;
    const char *Tree;
  } cases[] = {
      {{"IF A = 1 AND B = 2", "   AND C = 3 OR D = 4 AND E = 5",
        "   AND F = 6 OR G = 7", "    CONTINUE."},
       "OR(OR(AND(AND(A=1,B=2),C=3),AND(AND(D=4,E=5),F=6)),G=7)"},
      {{"IF A = 1 OR B = 2 OR C = 3", "   AND D = 4 AND E = 5 OR F = 6",
        "    CONTINUE."},
       "OR(OR(OR(A=1,B=2),AND(AND(C=3,D=4),E=5)),F=6)"},
      {{"IF A = 1 AND B = 2 AND", "   (C = 3 OR D = 4) AND E = 5",
        "    CONTINUE."},
       "AND(AND(AND(A=1,B=2),()OR(C=3,D=4)),E=5)"},
  };
  for (const Case &c : cases) {
    Parsed p = parse(c.Lines);
    ASSERT_EQ(p.Result, 0) << c.Tree << "\n" << p.Err;
    std::vector<Statement *> st = firstSentence(p);
    ASSERT_EQ(st.size(), 1u);
    ASSERT_EQ(st[0]->getType(), STMT_IF);
    Condition *cond = static_cast<IfStatement *>(st[0])->getCondition();
    EXPECT_EQ(show(cond), c.Tree);
    Condition *first, *last;
    // The checks happen inside the recursion; the two ends handed back for the whole condition are
    // not used any further.
    expectSpans(cond, first, last);
  }
}

TEST(Condition, RelationWordsAreKept) {
  Parsed p;
  auto *rel = static_cast<RelationalCondition *>(
      ifCondition("A IS NOT GREATER THAN B", p));
  ASSERT_NE(rel, nullptr);
  ASSERT_EQ(rel->getType(), COND_REL);
  // NOT and GREATER are folded into a single "less or equal" type, while the words stay on the
  // node. The missing EQUAL word below shows that the type came from the negation and not from a
  // written "OR EQUAL".
  EXPECT_EQ(rel->getConditionType(), REL_OP_LE);
  EXPECT_NE(rel->getIsWord(), nullptr);
  EXPECT_NE(rel->getNotWord(), nullptr);
  EXPECT_NE(rel->getGraterWord(), nullptr);
  EXPECT_NE(rel->getThanWord(), nullptr);
  EXPECT_EQ(rel->getEqualWord(), nullptr);

  // The first relation of an abbreviated condition ends at its object.
  auto *comb = static_cast<CombinedCondition *>(ifCondition("A = B OR C", p));
  ASSERT_EQ(comb->getType(), COND_COMB);
  Condition *first = comb->getLeft();
  EXPECT_EQ(first->getBeginCharPos(), comb->getBeginCharPos());
  // B stands in column 19 and C in column 24 of the same line, so comparing positions without line
  // numbers is enough to show that the first relation stops before the abbreviated term.
  EXPECT_LT(first->getEndCharPos(), comb->getEndCharPos());
}

} // namespace
