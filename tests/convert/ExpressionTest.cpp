// Expressions: literals, qualified names, subscripts, reference
// modification, intrinsic functions, special registers, arithmetic and the
// flattening of abbreviated combined relations.
#include "TreeBuilder.h"

#include <gtest/gtest.h>

using namespace convtest;

namespace {

// The kind check is an EXPECT because gtest's ASSERT macros return without a value and so compile
// only in functions returning void. The cast therefore follows even after a failed check.
qmcob::FunctionIdentifierExpression *asFunc(qmcob::Expression *e) {
  EXPECT_EQ(e->getExprType(), qmcob::ET_FUNCTION_IDENTIFIER);
  return static_cast<qmcob::FunctionIdentifierExpression *>(e);
}

// The function name is the only input that changes, so a wrong kind points straight at the name
// lookup.
TEST(ConvertExpression, FunctionKindsByName) {
  struct Case {
    const char *Name;
    unsigned Kind;
  };
  // Kinds are given as plain numbers, which pins the enum's values as well as the lookup:
  // renumbering the enum breaks this table. "MAX" and "max" both give 67, so case is ignored, and
  // a name that is not known gives 0 instead of stopping the conversion.
  const Case Cases[] = {
      {"MAX", 67},         {"max", 67},        {"CURRENT-DATE", 62},
      {"ACOS", 23},        {"SIN", 53},        {"CHAR", 61},
      {"NATIONAL-OF", 72}, {"IDEAL-EDIT", 2},  {"IDEAL-CALC", 3},
      {"IDEAL-PAD", 11},   {"IDEAL-ROUND", 1}, {"NO-SUCH-FUNC", 0},
  };
  for (const Case &c : Cases) {
    qmcob::FunctionIdentifierExpression *f =
        asFunc(convertExpr(func(c.Name, {data("A")})));
    EXPECT_EQ(f->getIntrinsicType(), c.Kind) << c.Name;
    // Unknown functions still carry their arguments.
    EXPECT_EQ(f->getFunctionArgListSize(), 1u) << c.Name;
  }
}

TEST(ConvertExpression, FunctionArgumentsInSourceOrder) {
  // The arguments are three different names, so a swap, a loss or a repeat would change the joined
  // text. A, B, C in that order gives "ABC".
  qmcob::FunctionIdentifierExpression *f =
      asFunc(convertExpr(func("MAX", {data("A"), data("B"), data("C")})));
  EXPECT_EQ(f->getIntrinsicType(), qmcob::FN_MAX);
  ASSERT_EQ(f->getFunctionArgListSize(), 3u);
  std::string names;
  for (auto it = f->getFunctionArgListBegin(); it != f->getFunctionArgListEnd();
       ++it)
    names += show(*it);
  EXPECT_EQ(names, "ABC");

  // A function written with no arguments must give an empty list, and its missing reference
  // modifier must stay null.
  qmcob::FunctionIdentifierExpression *now =
      asFunc(convertExpr(func("CURRENT-DATE", {})));
  EXPECT_EQ(now->getFunctionArgListSize(), 0u);
  EXPECT_EQ(now->getReferenceMod(), nullptr);
}

TEST(ConvertExpression, QualifiedNameListsNameThenQualifiers) {
  // The name itself comes first and its qualifiers follow, from the innermost outwards, as in A OF
  // B OF C. The converted list must keep that order, since later code can tell name from qualifier
  // only by position.
  auto *e = new tarpan::DataIdentifierExpression(loc(), qual({"A", "B", "C"}),
                                                 nullptr, nullptr);
  auto *d = static_cast<qmcob::DataIdentifierExpression *>(convertExpr(e));
  ASSERT_EQ(d->getExprType(), qmcob::ET_DATA_IDENTIFIER);
  std::string names;
  for (auto it = d->getQualifiedWord()->getNamesBegin();
       it != d->getQualifiedWord()->getNamesEnd(); ++it)
    names += (*it)->getWordData();
  EXPECT_EQ(names, "ABC");
  // A plain qualified name has neither subscripts nor a reference modifier, and both are null, not
  // empty objects.
  EXPECT_EQ(d->getSubscriptMod(), nullptr);
  EXPECT_EQ(d->getReferenceMod(), nullptr);
}

TEST(ConvertExpression, SubscriptsAndReferenceModification) {
  // The first subscript is the expression I + 1 and the second is the literal 2. Using two kinds
  // shows that subscripts are converted as full expressions and that their order is kept.
  auto *sum = new tarpan::ArithmeticExpression(
      loc(), tarpan::ARITH_EXPR_PLUS, data("I"), num("1"), nullptr, nullptr);
  auto *d = static_cast<qmcob::DataIdentifierExpression *>(
      convertExpr(data("A", {sum, num("2")})));
  ASSERT_NE(d->getSubscriptMod(), nullptr);
  ASSERT_EQ(d->getSubscriptMod()->getSubscriptSize(), 2u);
  auto it = d->getSubscriptMod()->getSubscriptBegin();
  EXPECT_EQ((*it)->getExprType(), qmcob::ET_ARITHMETIC);
  EXPECT_EQ((*std::next(it))->getExprType(), qmcob::ET_NUMERIC_LITERAL);

  // Only the start position is given, as in A(3:). The missing length must stay null, so that it
  // can be told apart from a length that was written.
  auto *refMod = new tarpan::ReferenceModifier(loc(), nullptr, nullptr, nullptr,
                                               num("3"), nullptr);
  auto *e =
      new tarpan::DataIdentifierExpression(loc(), qual({"A"}), nullptr, refMod);
  auto *r = static_cast<qmcob::DataIdentifierExpression *>(convertExpr(e));
  ASSERT_NE(r->getReferenceMod(), nullptr);
  EXPECT_EQ(show(r->getReferenceMod()->getFromExpr()), "3");
  EXPECT_EQ(r->getReferenceMod()->getCountExpr(), nullptr);
}

TEST(ConvertExpression, ArithmeticOperators) {
  struct Case {
    tarpan::ArithmeticExprType Front;
    bool Unary;
    qmcob::ArithmeticExprType Ast;
  };
  // Each operator is paired with its own target value, so two operators mapped to the same one
  // would be noticed. ARITH_EXPR_NONE converts to AET_NONE and is not fatal, unlike the unknown
  // expression kind tested at the end.
  const Case Cases[] = {
      {tarpan::ARITH_EXPR_UNARY_PLUS, true, qmcob::AET_UNARY_PLUS},
      {tarpan::ARITH_EXPR_UNARY_MINUS, true, qmcob::AET_UNARY_MINUS},
      {tarpan::ARITH_EXPR_PLUS, false, qmcob::AET_ADD},
      {tarpan::ARITH_EXPR_MINUS, false, qmcob::AET_SUB},
      {tarpan::ARITH_EXPR_MULTIPLY, false, qmcob::AET_MUL},
      {tarpan::ARITH_EXPR_DIVIDE, false, qmcob::AET_DIV},
      {tarpan::ARITH_EXPR_SQUARE, false, qmcob::AET_POW},
      {tarpan::ARITH_EXPR_NONE, false, qmcob::AET_NONE},
  };
  for (const Case &c : Cases) {
    // Unary operators keep their operand in the first slot and leave the second null, so X is
    // expected as operand one in every row.
    auto *e = new tarpan::ArithmeticExpression(loc(), c.Front, data("X"),
                                               c.Unary ? nullptr : num("2"),
                                               nullptr, nullptr);
    auto *a = static_cast<qmcob::ArithmeticExpression *>(convertExpr(e));
    EXPECT_EQ(a->getArithmeticExprType(), c.Ast);
    EXPECT_EQ(show(a->getOperand1()), "X");
    // Compares two truth values: the second operand must be null exactly when the row is unary.
    EXPECT_EQ(a->getOperand2() == nullptr, c.Unary);
  }
}

TEST(ConvertExpression, SpecialRegistersAndTheirQualifiers) {
  // Qualified and Operand describe what the source node is given, and the last three flags say
  // which field of the converted node must be filled from it.
  struct Case {
    tarpan::SpecialRegisterType Front;
    bool Qualified, Operand;
    qmcob::SpecialRegisterType Ast;
    bool File, QualWord, Report;
  };
  // The qualifier is the same word Q in each qualified row, but the register decides where it
  // goes: the file for LINAGE-COUNTER, a plain word for PAGE-COUNTER and the report for the line
  // counter. LENGTH OF has an operand and no qualifier, and the remaining registers have neither.
  const Case Cases[] = {
      {tarpan::SR_LINAGE_COUNTER, true, false, qmcob::SR_LINAGE_COUNTER, true,
       false, false},
      {tarpan::SR_PAGE_COUNTER, true, false, qmcob::SR_PAGE_COUNTER, false,
       true, false},
      {tarpan::SR_RW_LINE_COUNTER, true, false, qmcob::SR_RW_LINE_COUNTER,
       false, false, true},
      {tarpan::SR_LENGTH_OF, false, true, qmcob::SR_LENGTH_OF, false, false,
       false},
      {tarpan::SR_DB_EXCEPTION, false, false, qmcob::SR_DB_EXCEPTION, false,
       false, false},
      {tarpan::SR_TIME_OF_DAY, false, false, qmcob::SR_TIME_OF_DAY, false,
       false, false},
      {tarpan::SR_CURRENT_DATE, false, false, qmcob::SR_CURRENT_DATE, false,
       false, false},
  };
  for (const Case &c : Cases) {
    auto *e = new tarpan::SpecialRegisterIdentifierExpression(
        loc(), c.Front, word("REG"), c.Qualified ? word("OF") : nullptr,
        c.Operand ? data("A") : nullptr, c.Qualified ? word("Q") : nullptr);
    auto *r = static_cast<qmcob::SpecialRegisterIdentifierExpression *>(
        convertExpr(e));
    ASSERT_EQ(r->getExprType(), qmcob::ET_SPECIAL_REGISTER);
    EXPECT_EQ(r->getType(), c.Ast) << c.Front;
    // All three destinations are checked for every row, so a qualifier that reached the right
    // field and also a wrong one would still fail.
    EXPECT_EQ(r->getFileExpr() != nullptr, c.File) << c.Front;
    EXPECT_EQ(r->getQualWord() != nullptr, c.QualWord) << c.Front;
    EXPECT_EQ(r->getReportExpr() != nullptr, c.Report) << c.Front;
    EXPECT_EQ(r->getIdent() != nullptr, c.Operand) << c.Front;
    EXPECT_EQ(r->getRegisterWord()->getWordData(), "REG");
  }
}

TEST(ConvertExpression, SymbolicCharacterBecomesFigurativeUnlessQualified) {
  // Symbolic characters are kept in static state of ConvertAST, not in one converter, so this
  // registration affects every conversion that follows until it is undone.
  tarpan::ConvertAST::addSymbolicChar("BELLX");
  // The subscript does not prevent the replacement: BELLX(2) still becomes the figurative literal.
  auto *fig = static_cast<qmcob::FigurativeLiteralExpression *>(
      convertExpr(data("BELLX", {num("2")})));
  ASSERT_EQ(fig->getExprType(), qmcob::ET_FIGURATIVE_LITERAL);
  EXPECT_EQ(fig->getFigurativeType(), qmcob::FT_SYMBOLIC);
  EXPECT_EQ(fig->getSymbolName(), "BELLX");

  // With a qualifier, the name must mean a data item in REC-A, so it stays a data identifier even
  // while BELLX is registered.
  auto *qualified = new tarpan::DataIdentifierExpression(
      loc(), qual({"BELLX", "REC-A"}), nullptr, nullptr);
  EXPECT_EQ(convertExpr(qualified)->getExprType(), qmcob::ET_DATA_IDENTIFIER);
  // Cuts the list back by one, which removes the entry added above and keeps those registered
  // earlier. Without this step BELLX would stay a figurative constant for later tests in the same
  // process.
  tarpan::ConvertAST::truncateSymbolicChars(
      tarpan::ConvertAST::getSymbolicCharCount() - 1);
  // The same unqualified name is now an ordinary data item again, which proves that the truncation
  // took effect.
  EXPECT_EQ(convertExpr(data("BELLX"))->getExprType(),
            qmcob::ET_DATA_IDENTIFIER);
}

TEST(ConvertExpression, FigurativeAndNonNumericLiterals) {
  auto *all =
      new tarpan::FigurativeLiteralExpression(loc(), word("ALL"), str("'AB'"));
  // The constructor receives only the word and the literal, so the kind is set separately before
  // the conversion reads it.
  all->setFigurativeType(tarpan::FIG_CONST_ALL);
  auto *f = static_cast<qmcob::FigurativeLiteralExpression *>(convertExpr(all));
  EXPECT_EQ(f->getFigurativeType(), qmcob::FT_ALL);
  ASSERT_NE(f->getLiteral(), nullptr);
  EXPECT_EQ(f->getLiteral()->getExprType(), qmcob::ET_NONNUMERIC_LITERAL);

  // The X prefix inside the literal's text is what marks it as hexadecimal; nothing else passed
  // here says so.
  auto *s = static_cast<qmcob::NonNumericLiteralExpression *>(
      convertExpr(str("X'4142'")));
  EXPECT_EQ(s->getLiteralType(), qmcob::NNLT_HEX);
}

// A = B OR C AND D as the parser links it: the chain's last link on top,
// the first object B at the bottom.
TEST(ConvertExpression, AbbreviatedChainFlattensInSourceOrder) {
  // The outermost link holds the last condition, so the converter must reach the innermost pair
  // before it can emit anything in source order. This chain goes one step beyond the example
  // above, with a final OR > E.
  tarpan::Expression *chain =
      link(tarpan::ABBR_OP_OR,
           link(tarpan::ABBR_OP_AND,
                link(tarpan::ABBR_OP_OR, data("B"),
                     abbr(tarpan::REL_OP_NONE, data("C"))),
                abbr(tarpan::REL_OP_NONE, data("D"))),
           abbr(tarpan::REL_OP_GT, data("E")));
  auto *x =
      static_cast<qmcob::AbbrRelationCombinedExpression *>(convertExpr(chain));
  ASSERT_EQ(x->getExprType(), qmcob::ET_ABBR_RELATION_COMBINED);
  EXPECT_EQ(show(x->getLeft()), "B");
  ASSERT_EQ(x->getRightAbbrListSize(), 3u);
  // Each item carries the operator that joins it to what came before. C is joined by OR (1), D by
  // AND (2) and E by OR (1), while B stands apart as the left side.
  std::vector<unsigned> ops;
  for (auto it = x->getRightAbbrListBegin(); it != x->getRightAbbrListEnd();
       ++it)
    ops.push_back((*it)->getType());
  EXPECT_EQ(ops, (std::vector<unsigned>{1, 2, 1}));

  // A parenthesised group, roughly B OR > (C OR D). The relation stands outside the parentheses
  // and applies to the conditions inside.
  tarpan::Expression *grouped =
      group(tarpan::ABBR_OP_OR, data("B"), tarpan::REL_OP_GT,
            {{tarpan::ABBR_OP_NONE, abbr(tarpan::REL_OP_NONE, data("C"))},
             {tarpan::ABBR_OP_OR_WITH_PARENTH,
              abbr(tarpan::REL_OP_NONE, data("D"))}});
  auto *g = static_cast<qmcob::AbbrRelationCombinedExpression *>(
      convertExpr(grouped));
  ASSERT_EQ(g->getRightAbbrListSize(), 1u);
  qmcob::AbbrRelationItem *item = *g->getRightAbbrListBegin();
  // The item for a group has the text "empty" as its file name, so a test for a blank name would
  // not pick it out.
  EXPECT_EQ(item->getFileName(), "empty");
  // A group keeps its conditions in a nested list, so the single condition is null. Code that
  // reads these items has to check which of the two is present.
  EXPECT_EQ(item->getCond(), nullptr);
  EXPECT_EQ(item->getParenthOperator(), qmcob::RCT_GREATER);
  ASSERT_EQ(item->getAbbrCondListSize(), 2u);
  // The first condition in the group has nothing before it and so has no operator. The second was
  // marked as an OR within parentheses, which converts to the plain OR.
  EXPECT_EQ((*item->getAbbrCondListBegin())->getType(), qmcob::CBT_NONE);
  EXPECT_EQ((*std::next(item->getAbbrCondListBegin()))->getType(),
            qmcob::CBT_OR);
}

TEST(ConvertExpressionDeath, UnknownKindIsFatal) {
  // A bare base expression with no usable kind. The conversion must stop the program here instead
  // of returning null, which callers would go on to dereference.
  auto *bad =
      new tarpan::Expression(loc(), tarpan::EXPR_NONE, nullptr, nullptr);
  EXPECT_DEATH(convertExpr(bad), "0");
}

} // namespace
