// Conversion of conditions, and the expansion of abbreviated combined
// relations into full relations joined by combined conditions.
#include "ConvertInternal.h"

#include <cstdio>

using namespace tarpan;

namespace {

// The AST class test of each front-end class operator (index).
const qmcob::ClassOperatorType ClassKinds[] = {
    qmcob::COT_NONE,
    qmcob::COT_NUMERIC,
    qmcob::COT_ALPHABETIC,
    qmcob::COT_ALPHABETIC_LOWER,
    qmcob::COT_ALPHABETIC_UPPER,
    qmcob::COT_DBCS,
    qmcob::COT_KANJI,
    qmcob::COT_CLASS_NAME,
    qmcob::COT_NOT_NUMERIC,
    qmcob::COT_NOT_ALPHABETIC,
    qmcob::COT_NOT_ALPHABETIC_LOWER,
    qmcob::COT_NOT_ALPHABETIC_UPPER,
    qmcob::COT_NOT_DBCS,
    qmcob::COT_NOT_KANJI,
    qmcob::COT_NOT_CLASS_NAME,
    qmcob::COT_BOOLEAN,
    qmcob::COT_NOT_BOOLEAN,
};

} // namespace

// Selects the concrete class by the type tag, so that the visit for that class runs on a fresh
// sub-converter, and then copies the one result into this object's slot.
void ConvertAST::visit(Condition *c) {
  NestingGuard nesting(c);
  // When the guard refuses, the slot keeps what it held before. For a caller that came through
  // convertCond that is null, because the helper clears the slots before it converts.
  if (!nesting.allowed())
    return;
  ConvertAST sub;
  switch (c->getType()) {
  case COND_COND_NAME:
    static_cast<ConditionNameCondition *>(c)->accept(sub);
    break;
  case COND_SWITCH:
    static_cast<SwitchCondition *>(c)->accept(sub);
    break;
  case COND_REL:
    static_cast<RelationalCondition *>(c)->accept(sub);
    break;
  case COND_CLASS:
    static_cast<ClassCondition *>(c)->accept(sub);
    break;
  case COND_SIGN:
    static_cast<SignCondition *>(c)->accept(sub);
    break;
  case COND_NEGA:
    static_cast<NegatedCondition *>(c)->accept(sub);
    break;
  case COND_COMB:
    static_cast<CombinedCondition *>(c)->accept(sub);
    break;
  case COND_ABBR:
    static_cast<AbbrRelationalCondition *>(c)->accept(sub);
    break;
  default:
    // The parser builds no such condition; the compilation fails on it.
    ConvertUtil::reportError(LOC(c), "COND_NONE is not allowed");
    break;
  }
  // After the default case nothing has been visited, so this copies the null that the constructor
  // of sub left in the slot.
  ResultCondition = sub.ResultCondition;
}

void ConvertAST::visit(ConditionNameCondition *c) {
  // The convert helpers clear the slots of the converter they run on. Children are therefore
  // converted on a sub-converter, and this object's slot is written once, at the end.
  ConvertAST sub;
  qmcob::DataIdentifierExpression *name =
      sub.convertDataIdent(c->getConditionName());
  ResultCondition = new qmcob::ConditionNameCondition(LOC(c), name);
}

void ConvertAST::visit(SwitchCondition *c) {
  ConvertAST sub;
  qmcob::QualifiedWord *name = sub.convertQualWord(c->getSwitchName());
  ResultCondition = new qmcob::SwitchCondition(LOC(c), name);
}

void ConvertAST::visit(RelationalCondition *c) {
  ConvertAST sub;
  qmcob::RelationalConditionType op = mapRelOp(c->getConditionType());
  // Each result is held in a local before the next helper call, since that call clears the slots
  // of sub again.
  qmcob::Expression *lhs = sub.convertExpr(c->getLeft());
  qmcob::Expression *rhs = sub.convertExpr(c->getRight());
  auto *rel = new qmcob::RelationalCondition(LOC(c), op, lhs, rhs);
  // The test looks at the front-end operand, not the converted one. It is also what makes the
  // static_cast in setAbbrRelationalCondition valid, so the two must change together. The result
  // may then be a combined condition instead of a single relation.
  if (c->getRight() && c->getRight()->getExprType() == EXPR_ABBR_COMBINED) {
    ResultCondition = ConvertUtil::setAbbrRelationalCondition(rel);
    return;
  }
  ResultCondition = rel;
}

// Converts only the operator and the right operand. The subject is not known here:
// AbbrExpansion::relationFor supplies it later, together with the carried operator when this
// relation has none.
void ConvertAST::visit(AbbrRelationalCondition *c) {
  ConvertAST sub;
  qmcob::Expression *rhs = sub.convertExpr(c->getRight());
  ResultCondition = new qmcob::AbbrRelationalCondition(
      LOC(c), mapRelOp(c->getConditionType()), rhs);
}

void ConvertAST::visit(ClassCondition *c) {
  ConvertAST sub;
  qmcob::ClassOperatorType op = qmcob::COT_NONE;
  unsigned front = c->getType();
  // ClassKinds is indexed by the front-end value, so its order must follow that enumeration: 1
  // gives COT_NUMERIC and 8 gives COT_NOT_NUMERIC. The table has 17 entries, and a value of 17 or
  // more leaves COT_NONE. A negative value would turn into a large unsigned one and end the same
  // way.
  if (front < sizeof(ClassKinds) / sizeof(ClassKinds[0]))
    op = ClassKinds[front];
  qmcob::Expression *operand = sub.convertExpr(c->getLeft());
  // The class word is null for a test that names no class, and convertWord then returns null.
  qmcob::Word *className = sub.convertWord(c->getClassWord());
  ResultCondition = new qmcob::ClassCondition(LOC(c), op, operand, className);
}

void ConvertAST::visit(SignCondition *c) {
  ConvertAST sub;
  auto op = keptKind<qmcob::SignOperatorType>(c->getOpType(), 6);
  qmcob::Expression *operand = sub.convertExpr(c->getOperand());
  ResultCondition = new qmcob::SignCondition(LOC(c), op, operand);
}

// The negation stays a node of its own around the operand. Only a NOT inside an abbreviated
// relation is folded into the operator, by relationFor.
void ConvertAST::visit(NegatedCondition *c) {
  ConvertAST sub;
  qmcob::Condition *operand = sub.convertCond(c->getOperand());
  ResultCondition = new qmcob::NegatedCondition(LOC(c), operand);
}

void ConvertAST::visit(CombinedCondition *c) {
  ConvertAST sub;
  auto op = keptKind<qmcob::CombinedOperatorType>(c->getOpTy(), 3);
  qmcob::Condition *lhs = sub.convertCond(c->getLeft());
  qmcob::Condition *rhs = sub.convertCond(c->getRight());
  ResultCondition = new qmcob::CombinedCondition(LOC(c), op, lhs, rhs);
}

namespace {

// The state of one expansion: the subject, the carried operator, the
// pending AND chain and the OR root built so far.
class AbbrExpansion {
public:
  AbbrExpansion(qmcob::Expression *subject, qmcob::RelationalConditionType op,
                qmcob::Condition *first)
      : Subject(subject), Op(op), Pending(first) {}

  // The full relation for one abbreviated relation, updating the carried
  // operator: none keeps it, NOT alone inverts it, any other replaces it.
  qmcob::RelationalCondition *relationFor(qmcob::AbbrRelationalCondition *a);

  // The relations of a parenthesised group joined left to right.
  qmcob::Condition *group(qmcob::AbbrRelationItem *item);

  // Joins one item's condition by its connective. AND binds tighter than OR
  // and EXOR, which are chained left-nested.
  void join(qmcob::CombinedOperatorType connective, qmcob::Condition *c);

  qmcob::Condition *result();

  void setOperator(qmcob::RelationalConditionType op) { Op = op; }

private:
  // The left operand of the first relation; the same pointer is handed to every relation the
  // expansion builds.
  qmcob::Expression *Subject;
  // The operator an abbreviated relation without one of its own takes over. It outlives each item,
  // so items must be processed in source order.
  qmcob::RelationalConditionType Op;
  // The AND chain still being extended. It is not yet linked into Root, because another AND may
  // follow.
  qmcob::Condition *Pending;
  // Null until the first OR or EXOR. From then on its right side stays empty between calls, until
  // the next OR or EXOR, or result, fills it with Pending.
  qmcob::CombinedCondition *Root = nullptr;
};

// Gives the complementary comparison, so that NOT needs no extra node: not greater becomes less or
// equal. A value that is no comparison gives RCT_OMITTED, which relationFor takes as the sign of a
// wrong operator.
qmcob::RelationalConditionType inverse(qmcob::RelationalConditionType op) {
  switch (op) {
  case qmcob::RCT_GREATER:
    return qmcob::RCT_LESS_EQUAL;
  case qmcob::RCT_LESS:
    return qmcob::RCT_GREATER_EQUAL;
  case qmcob::RCT_EQUAL:
    return qmcob::RCT_NOT_EQUAL;
  case qmcob::RCT_GREATER_EQUAL:
    return qmcob::RCT_LESS;
  case qmcob::RCT_LESS_EQUAL:
    return qmcob::RCT_GREATER;
  case qmcob::RCT_NOT_EQUAL:
    return qmcob::RCT_EQUAL;
  default:
    return qmcob::RCT_OMITTED;
  }
}

qmcob::RelationalCondition *
AbbrExpansion::relationFor(qmcob::AbbrRelationalCondition *a) {
  if (!a)
    return nullptr;
  // The carried operator is updated before the relation is built, so the change applies to this
  // relation and to those after it. With = carried, "> C" gives a relation with >, and a following
  // plain "D" also gets >.
  qmcob::RelationalConditionType own = a->getConditionType();
  if (own == qmcob::RCT_NOT_OMITTED) {
    Op = inverse(Op);
    if (Op == qmcob::RCT_OMITTED)
      std::fprintf(stderr, "Wrong Abbr Relation Operator! : %s\n",
                   a->getLocString().c_str());
  } else if (own != qmcob::RCT_OMITTED) {
    Op = own;
  }
  // A relation without a comparison cannot be compiled: it is refused here
  // rather than left for the code generator to meet.
  if (Op < qmcob::RCT_GREATER || Op > qmcob::RCT_NOT_EQUAL)
    ConvertUtil::reportError(a, "abbreviated relation without an operator");
  return new qmcob::RelationalCondition(a, Op, Subject, a->getRight());
}

qmcob::Condition *AbbrExpansion::group(qmcob::AbbrRelationItem *item) {
  // An operator written before the parenthesis replaces the carried one for the relations inside,
  // and it stays in force after the group unless one of them changes it.
  if (item->getParenthOperator() != qmcob::RCT_OMITTED)
    Op = item->getParenthOperator();
  qmcob::CombinedCondition *g = nullptr;
  qmcob::Condition *only = nullptr;
  size_t count = 0;
  if (item->getAbbrCondListSize())
    for (auto it = item->getAbbrCondListBegin();
         it != item->getAbbrCondListEnd(); ++it) {
      qmcob::RelationalCondition *r = relationFor((*it)->getCond());
      ++count;
      if (count == 1) {
        // The first relation opens a node without an operator or right side, and the second fills
        // in both. Each later one wraps the node built so far: r1, OR r2, OR r3 gives ((r1 OR r2)
        // OR r3).
        only = r;
        g = new qmcob::CombinedCondition(new qmcob::Node(), qmcob::CBT_NONE, r,
                                         nullptr);
      } else if (!g->getRight()) {
        g->setRight(r);
        g->setOpTy((*it)->getType());
      } else {
        g = new qmcob::CombinedCondition(new qmcob::Node(), (*it)->getType(), g,
                                         r);
      }
    }
  // A single relation needs no combined node, so the relation itself is returned after the
  // message. An empty group returns null.
  if (count == 1) {
    std::fprintf(stderr, "invalid abbr condition distribution! : %s\n",
                 item->getLocString().c_str());
    return only;
  }
  return g;
}

void AbbrExpansion::join(qmcob::CombinedOperatorType connective,
                         qmcob::Condition *c) {
  // An OR or EXOR ends the current AND chain. The chain becomes the left side of the first root,
  // or the right side of the existing root, which then becomes the left side of a new one. The new
  // condition starts the next chain.
  if (connective == qmcob::CBT_OR || connective == qmcob::CBT_EXOR) {
    if (!Root) {
      Root = new qmcob::CombinedCondition(new qmcob::Node(), connective,
                                          Pending, nullptr);
    } else {
      Root->setRight(Pending);
      Root = new qmcob::CombinedCondition(new qmcob::Node(), connective, Root,
                                          nullptr);
    }
    Pending = c;
    return;
  }
  // AND, and a link without a connective, which the parser does not build:
  // joining it as AND keeps its condition in the result.
  Pending = Pending ? new qmcob::CombinedCondition(new qmcob::Node(),
                                                   qmcob::CBT_AND, Pending, c)
                    : c;
}

qmcob::Condition *AbbrExpansion::result() {
  // Without an OR or EXOR the whole expansion is one AND chain. Otherwise the last chain still has
  // to be attached, so this must be called after the final join.
  if (!Root)
    return Pending;
  Root->setRight(Pending);
  return Root;
}

} // namespace

// Expands the list from left to right. For A > B AND C OR D, rel becomes A > B and starts the
// chain; AND makes it (A > B AND A > C); OR moves that chain into the root and leaves A > D
// pending; result attaches it, giving ((A > B AND A > C) OR A > D).
qmcob::Condition *
ConvertUtil::setAbbrRelationalCondition(qmcob::RelationalCondition *rel) {
  auto *abbr =
      static_cast<qmcob::AbbrRelationCombinedExpression *>(rel->getRight());
  // The combined expression is replaced by its first operand, which turns rel into an ordinary
  // relation before it is used as the start of the chain.
  rel->setRight(abbr->getLeft());
  if (!abbr->getRightAbbrListSize())
    return rel;
  AbbrExpansion x(rel->getLeft(), rel->getConditionType(), rel);
  for (auto it = abbr->getRightAbbrListBegin();
       it != abbr->getRightAbbrListEnd(); ++it) {
    qmcob::AbbrRelationItem *item = *it;
    qmcob::Condition *c;
    // An item holds either one condition or, when that is null, a parenthesised group. A condition
    // that is not abbreviated is joined unchanged and leaves the carried operator alone.
    if (qmcob::Condition *cond = item->getCond()) {
      if (qmcob::AbbrRelationalCondition::classof(cond))
        c = x.relationFor(static_cast<qmcob::AbbrRelationalCondition *>(cond));
      else
        c = cond;
    } else {
      c = x.group(item);
    }
    x.join(item->getType(), c);
  }
  return x.result();
}
