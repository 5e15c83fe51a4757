// The source emitter's kind dispatches of expressions and conditions, the
// literal words, and the visits that the order table cannot express.
#include "SourceEmitter.h"

namespace tarpan {

namespace {

// Reads the parentheses of a pointer qualifier, which the data identifier
// keeps in a pair of its own, apart from the pair of its Expression base.
struct PointerQualifierParens : DataIdentifierExpression {
  static Word *left(DataIdentifierExpression *e) {
    return e->*(&PointerQualifierParens::LeftParan);
  }
  static Word *right(DataIdentifierExpression *e) {
    return e->*(&PointerQualifierParens::RightParan);
  }
};

} // namespace

void SourceEmitter::visit(Expression *n) {
  if (Failed)
    return;
  switch (n->getExprType()) {
  case EXPR_LITRL_NUM:
    return visit(static_cast<NumericLiteralExpression *>(n));
  case EXPR_LITRL_NON_NUM:
    return visit(static_cast<NonNumericLiteralExpression *>(n));
  case EXPR_LITRL_FIGR:
    return visit(static_cast<FigurativeLiteralExpression *>(n));
  case EXPR_IDENT_DATA:
    return visit(static_cast<DataIdentifierExpression *>(n));
  case EXPR_IDENT_FUNC:
    return visit(static_cast<FunctionIdentifierExpression *>(n));
  case EXPR_IDENT_REGST:
    return visit(static_cast<SpecialRegisterIdentifierExpression *>(n));
  case EXPR_ARITH:
    return visit(static_cast<ArithmeticExpression *>(n));
  case EXPR_ABBR_COMBINED:
    return visit(static_cast<AbbrRelationCombinedExpression *>(n));
  default:
    // No constructor makes such a node: the tree is damaged.
    unsupported(n);
  }
}

// An operand held as a literal or as an identifier may be either (WRITE
// ... FROM "TEXT"): each goes through the expression dispatch.
void SourceEmitter::visit(LiteralExpression *n) {
  visit(static_cast<Expression *>(n));
}

void SourceEmitter::visit(IdentifierExpression *n) {
  visit(static_cast<Expression *>(n));
}

void SourceEmitter::visit(Condition *n) {
  if (Failed)
    return;
  switch (n->getType()) {
  case COND_COND_NAME:
    return visit(static_cast<ConditionNameCondition *>(n));
  case COND_SWITCH:
    return visit(static_cast<SwitchCondition *>(n));
  case COND_REL:
    return visit(static_cast<RelationalCondition *>(n));
  case COND_CLASS:
    return visit(static_cast<ClassCondition *>(n));
  case COND_SIGN:
    return visit(static_cast<SignCondition *>(n));
  case COND_NEGA:
    return visit(static_cast<NegatedCondition *>(n));
  case COND_COMB:
    return visit(static_cast<CombinedCondition *>(n));
  case COND_ABBR:
    return visit(static_cast<AbbrRelationalCondition *>(n));
  default:
    return;
  }
}

void SourceEmitter::visit(NumericLiteralExpression *n) {
  if (Failed)
    return;
  item(new Word(n, n->getData(), true));
  item(n->getLeftParan());
  item(n->getRightParan());
}

void SourceEmitter::visit(NonNumericLiteralExpression *n) {
  if (Failed)
    return;
  item(new Word(n, n->getData(), true));
  item(n->getLeftParan());
  item(n->getRightParan());
}

void SourceEmitter::visit(DataIdentifierExpression *n) {
  if (Failed)
    return;
  item(PointerQualifierParens::left(n));
  item(n->getPointerQualifier());
  item(PointerQualifierParens::right(n));
  item(n->getName());
  item(n->getSubscriptMod());
  item(n->getReferenceMod());
  item(n->getLeftParan());
  item(n->getRightParan());
}

void SourceEmitter::visit(AbbrRelationCombinedExpression *n) {
  if (Failed)
    return;
  // The pair of the Expression base: the whole expression in parentheses.
  item(n->Expression::getLeftParan());
  item(n->getLeft());
  item(n->getOpWord());
  item(n->getRight());
  item(n->getIsWord());
  item(n->getToWord());
  item(n->getOrWord());
  item(n->getEqualWord());
  item(n->getGreaterWord());
  item(n->getLessWord());
  item(n->getThanWord());
  item(n->getNotWord());
  item(n->getGEWord());
  item(n->getLEWord());
  item(n->getLeftParan());
  if (n->getAbbrCondListSize() > 0)
    for (auto It = n->getAbbrCondListBegin(), End = n->getAbbrCondListEnd();
         It != End && !Failed; ++It) {
      if (!*It)
        continue;
      item((*It)->getOpWord());
      item((*It)->getCond());
    }
  item(n->getRightParan());
  item(n->Expression::getRightParan());
}

} // namespace tarpan
