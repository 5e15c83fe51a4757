// Regrouping of combined conditions and expansion of abbreviated relations.
#include "GrammarCondition.h"

#include <vector>

#include "TarpanParsingUtil.h"

namespace tarpan {

namespace {

// A condition written out flat: terms joined by operators, no grouping yet.
struct FlatCondition {
  std::vector<Condition *> Terms;
  std::vector<CombinedOperatorType> Ops;
  std::vector<Word *> OpWords;

  void addTerm(Condition *c) { Terms.push_back(c); }
  void addOp(CombinedOperatorType op, Word *w) {
    Ops.push_back(op);
    OpWords.push_back(w);
  }
};

// How tightly an operator binds.
int precedence(CombinedOperatorType op) {
  switch (op) {
  case COMB_OP_EXOR:
    return 3;
  case COMB_OP_AND:
    return 2;
  default:
    return 1;
  }
}

bool isBareCombined(Condition *c) {
  return c && c->getType() == COND_COMB && !c->getLeftParan();
}

// Appends c to flat, taking apart combined conditions without brackets.
void flatten(Condition *c, FlatCondition &flat) {
  if (!isBareCombined(c)) {
    flat.addTerm(c);
    return;
  }
  CombinedCondition *comb = static_cast<CombinedCondition *>(c);
  flatten(comb->getLeft(), flat);
  flat.addOp(comb->getOpTy(), comb->getCombinedWord());
  flatten(comb->getRight(), flat);
}

// A location from the first to the last of the terms [first, last].
Node *spanOf(Condition *first, Condition *last) {
  if (!first || !last)
    return first  ? makeNode(first, first)
           : last ? makeNode(last, last)
                  : new Node(EX_NODE_TYPE_NONE);
  return makeNode(first, last);
}

// Groups terms [first, last] by precedence, operators of one level from
// the left (the loosest operator, the rightmost of its level, is the root),
// in one pass over the terms.
Condition *group(const FlatCondition &flat, size_t first, size_t last) {
  struct Operand {
    Condition *Cond;
    size_t First, Last;
  };
  std::vector<Operand> operands;
  std::vector<size_t> ops;
  auto reduce = [&]() {
    size_t k = ops.back();
    ops.pop_back();
    Operand right = operands.back();
    operands.pop_back();
    Operand left = operands.back();
    operands.pop_back();
    Node *span = spanOf(flat.Terms[left.First], flat.Terms[right.Last]);
    operands.push_back({new CombinedCondition(span, flat.Ops[k],
                                              flat.OpWords[k], left.Cond,
                                              right.Cond),
                        left.First, right.Last});
  };
  for (size_t i = first;; ++i) {
    operands.push_back({flat.Terms[i], i, i});
    if (i == last)
      break;
    while (!ops.empty() &&
           precedence(flat.Ops[ops.back()]) >= precedence(flat.Ops[i]))
      reduce();
    ops.push_back(i);
  }
  while (!ops.empty())
    reduce();
  return operands.back().Cond;
}

Condition *group(const FlatCondition &flat) {
  if (flat.Terms.empty())
    return nullptr;
  return group(flat, 0, flat.Terms.size() - 1);
}

CombinedOperatorType combinedOf(AbbrRelationCombinedType type) {
  switch (type) {
  case ABBR_OP_OR:
  case ABBR_OP_OR_WITH_PARENTH:
    return COMB_OP_OR;
  case ABBR_OP_AND:
  case ABBR_OP_AND_WITH_PARENTH:
    return COMB_OP_AND;
  case ABBR_OP_EXOR:
  case ABBR_OP_EXOR_WITH_PARENTH:
    return COMB_OP_EXOR;
  default:
    return COMB_OP_NONE;
  }
}

// Expands the abbreviated continuation of one relation condition.
class AbbrExpander {
public:
  explicit AbbrExpander(RelationalCondition *relation)
      : Relation(relation), Subject(relation->getLeft()),
        Current(relation->getConditionType()) {}

  // Writes the relation and its continuation x out flat.
  void walk(Expression *x, FlatCondition &flat) {
    if (!x || x->getExprType() != EXPR_ABBR_COMBINED) {
      flat.addTerm(firstRelation(x));
      return;
    }
    AbbrRelationCombinedExpression *e =
        static_cast<AbbrRelationCombinedExpression *>(x);
    Expression *outer = e;
    if (outer->getLeftParan()) {
      // A = (B OR C) AND D: the bracketed part is one term.
      FlatCondition inner;
      walkCombined(e, inner);
      Condition *c = group(inner);
      if (c) {
        c->setLeftParan(outer->getLeftParan());
        c->setRightParan(outer->getRightParan());
      }
      flat.addTerm(c);
      return;
    }
    walkCombined(e, flat);
  }

private:
  RelationalCondition *Relation;
  Expression *Subject;
  RelationalConditionType Current;

  void walkCombined(AbbrRelationCombinedExpression *e, FlatCondition &flat) {
    walk(e->getLeft(), flat);
    flat.addOp(combinedOf(e->getType()), e->getOpWord());
    if (Condition *right = e->getRight()) {
      if (right->getType() == COND_ABBR)
        flat.addTerm(expand(static_cast<AbbrRelationalCondition *>(right)));
      else
        flatten(right, flat);
      return;
    }
    flat.addTerm(expandList(e));
  }

  // The relation itself, now ending at its first object.
  Condition *firstRelation(Expression *object) {
    Relation->setRight(object);
    if (object)
      Relation->setNode(makeNode(Relation, makeNode(object, object)));
    return Relation;
  }

  // One abbreviated relation as the full relation it stands for.
  Condition *expand(AbbrRelationalCondition *a) {
    RelationalConditionType type = a->getConditionType();
    bool negated = type == REL_OP_NOT_NONE;
    if (type == REL_OP_NONE || negated)
      type = Current;
    else
      Current = type;
    Node *loc = makeNode(a, a);
    RelationalCondition *rel = new RelationalCondition(
        loc, type, Subject, a->getRight(), nullptr, a->getToWord(),
        a->getOrWord(), a->getEqualWord(), a->getGraterWord(), a->getLessWord(),
        a->getThanWord(), negated ? nullptr : a->getNotWord(), a->getGEWord(),
        a->getLEWord());
    if (!negated)
      return rel;
    return new NegatedCondition(makeNode(a, a), a->getNotWord(), rel);
  }

  // A bracketed list of abbreviated relations that share one operator.
  Condition *expandList(AbbrRelationCombinedExpression *e) {
    if (e->getParenthOperator() != REL_OP_NONE)
      Current = e->getParenthOperator();
    RelationalConditionType shared = Current;
    FlatCondition inner;
    for (AbbrCondItem *item :
         e->getAbbrCondList() ? *e->getAbbrCondList() : AbbrItemList()) {
      if (!item->getCond())
        continue;
      if (!inner.Terms.empty())
        inner.addOp(combinedOf(item->getType()), item->getOpWord());
      Current = shared;
      inner.addTerm(expand(item->getCond()));
    }
    Current = shared;
    Condition *c = group(inner);
    if (c) {
      c->setLeftParan(e->getLeftParan());
      c->setRightParan(e->getRightParan());
    }
    return c;
  }
};

} // namespace

Condition *resolveAbbrCondition(RelationalCondition *relation, Node *node) {
  (void)node;
  if (!relation)
    return nullptr;
  Expression *right = relation->getRight();
  if (!right || right->getExprType() != EXPR_ABBR_COMBINED)
    return relation;
  // A = B AND <a full condition>: the relation is one term in front of a
  // condition that is grouped already, which takes it without being taken
  // apart again (as a long chain of relations joined by AND is read).
  auto *e = static_cast<AbbrRelationCombinedExpression *>(right);
  Expression *object = e->getLeft();
  Condition *rest = e->getRight();
  if (!e->getLeftParan() && rest && rest->getType() != COND_ABBR &&
      (!object || object->getExprType() != EXPR_ABBR_COMBINED)) {
    relation->setRight(object);
    if (object)
      relation->setNode(makeNode(relation, makeNode(object, object)));
    return combineConditions(node, combinedOf(e->getType()), e->getOpWord(),
                             relation, rest);
  }
  FlatCondition flat;
  AbbrExpander(relation).walk(right, flat);
  return group(flat);
}

namespace {

// The chain that last took a term in front: its root and its left spine
// from the root down. The parser reads a long AND or OR chain from its end,
// putting each term in front, so the spine is kept from one term to the
// next instead of being walked again. The operators of one spine bind no
// looser going down, so the ones a new term goes below are a prefix of it.
// The begin of every operator of that prefix moves to the new term: the
// root's at once (it is the chain the parser holds), the others' when they
// leave the spine or the chain is settled.
struct FrontChain {
  CombinedCondition *Root = nullptr;
  std::vector<CombinedCondition *> Spine;
  size_t Stale = 0; // Spine[1, Stale) begin at First when settled
  Condition *First = nullptr;
};

FrontChain &frontChain() {
  static thread_local FrontChain chain;
  return chain;
}

void beginAt(CombinedCondition *c, Condition *first) {
  c->setBeginLineNo(first->getBeginLineNo());
  c->setBeginCharPos(first->getBeginCharPos());
  c->setBeginLineNoOrg(first->getBeginLineNoOrg());
  c->setBeginCharPosOrg(first->getBeginCharPosOrg());
}

void settle(FrontChain &chain) {
  if (chain.First)
    for (size_t i = 1; i < chain.Stale && i < chain.Spine.size(); ++i)
      beginAt(chain.Spine[i], chain.First);
  chain = FrontChain();
}

// The spine of `root` when its operators bind no looser going down; false
// when they do not, and the chain is then walked as it is.
bool takeSpine(FrontChain &chain, CombinedCondition *root) {
  if (chain.Root == root && !chain.Spine.empty() && chain.Spine[0] == root)
    return true;
  settle(chain);
  for (Condition *n = root; isBareCombined(n);) {
    auto *c = static_cast<CombinedCondition *>(n);
    if (!chain.Spine.empty() &&
        precedence(c->getOpTy()) < precedence(chain.Spine.back()->getOpTy())) {
      chain.Spine.clear();
      return false;
    }
    chain.Spine.push_back(c);
    n = c->getLeft();
  }
  chain.Root = root;
  return true;
}

Condition *prependTerm(CombinedOperatorType type, Word *opWord, Condition *left,
                       CombinedCondition *right) {
  FrontChain &chain = frontChain();
  if (!takeSpine(chain, right)) {
    std::vector<CombinedCondition *> path;
    Condition *n = right;
    while (isBareCombined(n) &&
           precedence(type) >=
               precedence(static_cast<CombinedCondition *>(n)->getOpTy())) {
      path.push_back(static_cast<CombinedCondition *>(n));
      n = path.back()->getLeft();
    }
    if (path.empty())
      return new CombinedCondition(spanOf(left, right), type, opWord, left,
                                   right);
    path.back()->setLeft(
        new CombinedCondition(spanOf(left, n), type, opWord, left, n));
    if (left)
      for (CombinedCondition *c : path)
        beginAt(c, left);
    return right;
  }
  // The operators binding tighter than the new one leave the spine: the
  // new term goes in front of the first of them.
  std::vector<CombinedCondition *> &spine = chain.Spine;
  Condition *n = spine.back()->getLeft();
  while (!spine.empty() &&
         precedence(spine.back()->getOpTy()) > precedence(type)) {
    n = spine.back();
    if (chain.First && spine.size() - 1 < chain.Stale && spine.size() > 1)
      beginAt(spine.back(), chain.First);
    spine.pop_back();
  }
  if (spine.empty()) {
    auto *root =
        new CombinedCondition(spanOf(left, right), type, opWord, left, right);
    chain = FrontChain();
    chain.Root = root;
    chain.Spine.push_back(root);
    return root;
  }
  auto *joined = new CombinedCondition(spanOf(left, n), type, opWord, left, n);
  spine.back()->setLeft(joined);
  if (left) {
    beginAt(right, left);
    chain.Stale = spine.size();
    chain.First = left;
  } else {
    settle(chain);
    return right;
  }
  spine.push_back(joined);
  return right;
}

} // namespace

void settleConditionChains() { settle(frontChain()); }

Condition *combineConditions(Node *node, CombinedOperatorType type,
                             Word *opWord, Condition *left, Condition *right) {
  if (!isBareCombined(left) && !isBareCombined(right))
    return new CombinedCondition(node, type, opWord, left, right);
  // A chain grouped already takes one more term of the same or a looser
  // operator as its new root, without being taken apart again: long AND
  // and OR chains are built in linear time.
  if (!isBareCombined(right) &&
      precedence(type) <=
          precedence(static_cast<CombinedCondition *>(left)->getOpTy()))
    return new CombinedCondition(spanOf(left, right), type, opWord, left,
                                 right);
  // One term in front of a grouped chain: it joins the leftmost operand
  // that binds no looser than the new operator, and the operators above
  // that one now begin at the new term.
  if (!isBareCombined(left))
    return prependTerm(type, opWord, left, static_cast<CombinedCondition *>(right));
  FlatCondition flat;
  flatten(left, flat);
  flat.addOp(type, opWord);
  flatten(right, flat);
  return group(flat);
}

Condition *negateCondition(Node *node, Word *notWord, Condition *operand) {
  if (!isBareCombined(operand))
    return new NegatedCondition(node, notWord, operand);
  FlatCondition flat;
  flatten(operand, flat);
  Condition *first = flat.Terms.front();
  flat.Terms.front() = new NegatedCondition(
      makeNode(node, first ? first : node), notWord, first);
  return group(flat);
}

} // namespace tarpan
