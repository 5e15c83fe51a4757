// Conditions of IF, EVALUATE, PERFORM UNTIL, SEARCH WHEN and the other
// conditional phrases, and the pieces of an abbreviated combined relation.
#ifndef QMCOB_AST_CONDITION_H
#define QMCOB_AST_CONDITION_H

#include "AST/Expression.h"

namespace qmcob {

// Models a condition as a tree of nodes, each carrying a ConditionType tag that its constructor
// fixes for life. The classof functions compare that tag, so LLVM-style casts can tell the kinds
// apart without virtual calls. Negated and combined conditions point to further conditions, while
// the simple kinds end in expressions or words. An abbreviated relation is instead an Expression
// holding a list of items. Nodes keep plain pointers and declare no destructor, so deleting one
// leaves its operands alive.
class ClauseEnvName;
class ClauseClass;

// Each concrete class passes its own value to the Condition constructor and tests for the same
// value in classof. A new kind needs both, or casts to it fail.
enum ConditionType : std::uint32_t {
  CT_NONE = 0,
  CT_CONDITION_NAME = 1,
  CT_SWITCH = 2,
  CT_RELATIONAL = 3,
  CT_CLASS = 4,
  CT_SIGN = 5,
  CT_NEGATED = 6,
  CT_COMBINED = 7,
  CT_ABBR_RELATIONAL = 8
};

// No fixed offset leads from an operator to its opposite: GREATER (1) pairs with LESS_EQUAL (5),
// but LESS (2) with GREATER_EQUAL (4). Negating takes a case for each value.
enum RelationalConditionType : std::uint32_t {
  RCT_OMITTED = 0, // abbreviated: the preceding operator applies
  RCT_GREATER = 1,
  RCT_LESS = 2,
  RCT_EQUAL = 3,
  RCT_GREATER_EQUAL = 4,
  RCT_LESS_EQUAL = 5,
  RCT_NOT_EQUAL = 6,
  RCT_NOT_OMITTED = 7 // abbreviated: the preceding operator negated
};

// A negated test is its plain value plus 8: COT_NUMERIC 1 gives COT_NOT_NUMERIC 9, and
// COT_CLASS_NAME 8 gives COT_NOT_CLASS_NAME 16. Inserting a value in one half breaks this pairing.
enum ClassOperatorType : std::uint32_t {
  COT_NONE = 0,
  COT_NUMERIC = 1,
  COT_ALPHABETIC = 2,
  COT_ALPHABETIC_LOWER = 3,
  COT_ALPHABETIC_UPPER = 4,
  COT_DBCS = 5,
  COT_KANJI = 6,
  COT_BOOLEAN = 7,
  COT_CLASS_NAME = 8,
  COT_NOT_NUMERIC = 9,
  COT_NOT_ALPHABETIC = 10,
  COT_NOT_ALPHABETIC_LOWER = 11,
  COT_NOT_ALPHABETIC_UPPER = 12,
  COT_NOT_DBCS = 13,
  COT_NOT_KANJI = 14,
  COT_NOT_BOOLEAN = 15,
  COT_NOT_CLASS_NAME = 16
};

// The negated tests follow the plain ones at a distance of 3, so SOT_ZERO 3 pairs with
// SOT_NOT_ZERO 6.
enum SignOperatorType : std::uint32_t {
  SOT_NONE = 0,
  SOT_POSITIVE = 1,
  SOT_NEGATIVE = 2,
  SOT_ZERO = 3,
  SOT_NOT_POSITIVE = 4,
  SOT_NOT_NEGATIVE = 5,
  SOT_NOT_ZERO = 6
};

enum CombinedOperatorType : std::uint32_t {
  CBT_NONE = 0,
  CBT_OR = 1,
  CBT_AND = 2,
  CBT_EXOR = 3
};

class Condition : public Node {
public:
  Condition(Node *node, ConditionType type) : Node(node), Type(type) {}
  ConditionType getType() const { return Type; }

private:
  ConditionType Type;
};

class ConditionNameCondition : public Condition {
public:
  ConditionNameCondition(Node *node, DataIdentifierExpression *name)
      : Condition(node, CT_CONDITION_NAME), CondName(name) {}
  DataIdentifierExpression *getConditionName() const { return CondName; }
  static bool classof(const Condition *c) {
    return c->getType() == CT_CONDITION_NAME;
  }

private:
  DataIdentifierExpression *CondName;
};

// Built from the name alone. The clause, the mnemonic word and the on/off state come later through
// the setters; until then the pointers are null and OnCond is false, which looks the same as a
// state set to false.
class SwitchCondition : public Condition {
public:
  SwitchCondition(Node *node, QualifiedWord *name)
      : Condition(node, CT_SWITCH), SwitchName(name) {}
  QualifiedWord *getSwitchName() const { return SwitchName; }
  ClauseEnvName *getEnvClause() const { return EnvClause; }
  void setEnvClause(ClauseEnvName *c) { EnvClause = c; }
  Word *getMnemonicName() const { return MnemonicName; }
  void setMnemonicName(Word *w) { MnemonicName = w; }
  bool isOnCond() const { return OnCond; }
  void setOnCond(bool b) { OnCond = b; }
  static bool classof(const Condition *c) { return c->getType() == CT_SWITCH; }

private:
  QualifiedWord *SwitchName;
  ClauseEnvName *EnvClause = nullptr;
  bool OnCond = false;
  Word *MnemonicName = nullptr;
};

class RelationalCondition : public Condition {
public:
  RelationalCondition(Node *node, RelationalConditionType op, Expression *lhs,
                      Expression *rhs)
      : Condition(node, CT_RELATIONAL), Op(op), Left(lhs), Right(rhs) {}
  RelationalConditionType getConditionType() const { return Op; }
  Expression *getLeft() const { return Left; }
  // Both operands can be replaced after construction. The setter only swaps the pointer; the
  // former expression is neither freed nor changed.
  void setLeft(Expression *e) { Left = e; }
  Expression *getRight() const { return Right; }
  void setRight(Expression *e) { Right = e; }
  bool getIsSameGroup() const { return IsSameGroup; }
  void setIsSameGroup(bool b) { IsSameGroup = b; }
  static bool classof(const Condition *c) {
    return c->getType() == CT_RELATIONAL;
  }

private:
  RelationalConditionType Op;
  Expression *Left;
  Expression *Right;
  bool IsSameGroup = false;
};

class ClassCondition : public Condition {
public:
  ClassCondition(Node *node, ClassOperatorType op, Expression *operand,
                 Word *className)
      : Condition(node, CT_CLASS), Op(op), Left(operand),
        ClassName(className) {}
  // Hides Condition::getType. Called on a ClassCondition it gives the class operator, but through
  // a Condition pointer it gives CT_CLASS. The classof below takes the base type and so compares
  // the kind.
  ClassOperatorType getType() const { return Op; }
  Expression *getLeft() const { return Left; }
  Word *getClassName() const { return ClassName; }
  ClauseClass *getClauseClass() const { return Clause; }
  void setClauseClass(ClauseClass *c) { Clause = c; }
  static bool classof(const Condition *c) { return c->getType() == CT_CLASS; }

private:
  ClassOperatorType Op;
  Expression *Left;
  Word *ClassName;
  // Null until setClauseClass is called, whatever the operator, so readers must test it.
  ClauseClass *Clause = nullptr;
};

class SignCondition : public Condition {
public:
  SignCondition(Node *node, SignOperatorType op, Expression *operand)
      : Condition(node, CT_SIGN), Op(op), Operand(operand) {}
  SignOperatorType getOpType() const { return Op; }
  Expression *getOperand() const { return Operand; }
  static bool classof(const Condition *c) { return c->getType() == CT_SIGN; }

private:
  SignOperatorType Op;
  Expression *Operand;
};

// Wraps a whole condition. The relation, class and sign operators also have negated values of
// their own, so a negation can appear in either form.
class NegatedCondition : public Condition {
public:
  NegatedCondition(Node *node, Condition *operand)
      : Condition(node, CT_NEGATED), Operand(operand) {}
  Condition *getOperand() const { return Operand; }
  static bool classof(const Condition *c) {
    return c->getType() == CT_NEGATED;
  }

private:
  Condition *Operand;
};

// Strictly binary: three conditions joined by two operators take two nodes, one being an operand
// of the other. The nesting alone records the grouping.
class CombinedCondition : public Condition {
public:
  CombinedCondition(Node *node, CombinedOperatorType op, Condition *lhs,
                    Condition *rhs)
      : Condition(node, CT_COMBINED), Op(op), Left(lhs), Right(rhs) {}
  CombinedOperatorType getOpTy() const { return Op; }
  void setOpTy(CombinedOperatorType op) { Op = op; }
  Condition *getLeft() const { return Left; }
  void setLeft(Condition *c) { Left = c; }
  Condition *getRight() const { return Right; }
  void setRight(Condition *c) { Right = c; }
  static bool classof(const Condition *c) {
    return c->getType() == CT_COMBINED;
  }

private:
  CombinedOperatorType Op;
  Condition *Left;
  Condition *Right;
};

// One relation of an abbreviated combined relation, its subject implied.
class AbbrRelationalCondition : public Condition {
public:
  // No left operand is stored. The separate tag also keeps RelationalCondition::classof from
  // accepting this node, so code handling relations must test for both kinds.
  AbbrRelationalCondition(Node *node, RelationalConditionType op,
                          Expression *rhs)
      : Condition(node, CT_ABBR_RELATIONAL), Op(op), Right(rhs) {}
  RelationalConditionType getConditionType() const { return Op; }
  Expression *getRight() const { return Right; }
  static bool classof(const Condition *c) {
    return c->getType() == CT_ABBR_RELATIONAL;
  }

private:
  RelationalConditionType Op;
  Expression *Right;
};

// A combining operator and a relation inside parentheses; no location.
class AbbrCondItem {
public:
  AbbrCondItem(CombinedOperatorType op, AbbrRelationalCondition *cond)
      : Op(op), Cond(cond) {}
  CombinedOperatorType getType() const { return Op; }
  // Its type admits abbreviated relations only, so a negated or combined condition cannot be an
  // item here, whereas AbbrRelationItem takes any Condition.
  AbbrRelationalCondition *getCond() const { return Cond; }

private:
  CombinedOperatorType Op;
  AbbrRelationalCondition *Cond;
};

// One item after the first object of an abbreviated combined relation.
class AbbrRelationItem : public Node {
public:
  AbbrRelationItem(Node *node, CombinedOperatorType op, Condition *cond,
                   AbbrParenthItemList *items,
                   RelationalConditionType parenthOp)
      : Node(node), Op(op), Cond(cond), ParenthOp(parenthOp),
        AbbrCondList(items) {}
  CombinedOperatorType getType() const { return Op; }
  Condition *getCond() const { return Cond; }
  RelationalConditionType getParenthOperator() const { return ParenthOp; }
  AbbrParenthItemList *getAbbrCondList() const { return AbbrCondList; }
  // With no list the size is 0, but asking for begin or end is a fatal assertion, so check the
  // size or the pointer before iterating.
  QMCOB_LIST_RANGE(AbbrCondList, AbbrCondList, AbbrParenthItemListIt, "")

private:
  CombinedOperatorType Op;
  Condition *Cond;
  RelationalConditionType ParenthOp;
  AbbrParenthItemList *AbbrCondList;
};

// The right side of a relation written with implied subjects or operators.
class AbbrRelationCombinedExpression : public Expression {
public:
  // For A = B OR > C AND D, lhs is B and the items are OR with > C, then AND with D, whose
  // RCT_OMITTED takes over the >. The subject A is not stored here.
  AbbrRelationCombinedExpression(Node *node, Expression *lhs,
                                 AbbrItemList *items)
      : Expression(node, ET_ABBR_RELATION_COMBINED), Left(lhs),
        RightAbbrList(items) {}
  Expression *getLeft() const { return Left; }
  QMCOB_LIST_RANGE(RightAbbrList, RightAbbrList, AbbrItemListIt,
                   "NULL RightAbbrList")
  static bool classof(const Expression *e) {
    // Tests the expression tag, not a ConditionType, because this class derives from Expression; a
    // search over Condition kinds does not find it.
    return e->getExprType() == ET_ABBR_RELATION_COMBINED;
  }

private:
  Expression *Left;
  AbbrItemList *RightAbbrList;
};

} // namespace qmcob

#endif
