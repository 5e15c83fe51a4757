// The depth-first walk that the four parse-tree passes share: the bodies that
// only descend into a node's children, the dispatch on the kind tags of
// statements, expressions and conditions, and the common forms of the
// operations that the passes may define for themselves.
#ifndef TARPAN_PASSES_PASSWALK_H
#define TARPAN_PASSES_PASSWALK_H

#include "ParseTree.h"

namespace tarpan {

class PassWalk : public Visitor {
public:
  explicit PassWalk(bool passErrorOption)
      : PassErrorOption(passErrorOption) {}

  // Runs the pass over one parse tree.
  void handle(Program *root) {
    if (root)
      root->accept(*this);
  }
  bool isErrorOccured() const { return ErrorOccured; }

  using Visitor::visit;

  // Bodies that visit the children listed in WalkChildren.def.
#define WALK(C, BODY) void visit(C *n) override;
#include "WalkChildren.def"
#undef WALK

  // Kind dispatch.
  void visit(Statement *n) override;
  void visit(Expression *n) override;
  void visit(LiteralExpression *n) override;
  void visit(IdentifierExpression *n) override;
  void visit(Condition *n) override;

  // Common forms of the pass-specific operations.
  void visit(EnvironmentDivision *n) override;
  void visit(ConfigurationSection *n) override;
  void visit(ParaSpecialNames *n) override;
  void visit(FileControlItem *n) override;
  void visit(ProcedureDivision *n) override;
  void visit(Sentence *n) override;
  void visit(DataIdentifierExpression *n) override;
  void visit(SubscriptModifier *n) override;
  void visit(WriteStatement *n) override;
  void visit(ConditionNameCondition *n) override;
  void visit(RelationalCondition *n) override;
  void visit(ClassCondition *n) override;
  void visit(SignCondition *n) override;
  void visit(NegatedCondition *n) override;
  void visit(CombinedCondition *n) override;
  void visit(AbbrRelationalCondition *n) override;
  void visit(RoundedExpression *n) override;
  // OS/VS statements: entered only by the passes that set EntersClassic.
  void visit(ClassicStatement *n) override;
  void visit(ClassicOnStatement *n) override;
  void visit(ClassicExhibitStatement *n) override;
  void visit(ClassicExamineStatement *n) override;
  void visit(ClassicTransformStatement *n) override;

protected:
  // Visits one child; a null child is skipped.
  template <class T> void walk(T *child) {
    if (child)
      child->accept(*this);
  }
  // Visits the elements of a list in order, skipping null elements.
  template <class It> void walkRange(It it, It end) {
    for (; it != end; ++it)
      walk(*it);
  }

  // The clauses of a data description entry that the walk reaches, in order.
  void walkDescriptionClauses(DataDescription *n);
  // The clauses of a file description that the walk reaches, in order.
  void walkFileClauses(FileDescription *n);
  // The entries of a storage section's ordered list.
  template <class S> void walkOrderedList(S *section) {
    if (section->getOrderedListSize() > 0)
      walkRange(section->getOrderedListBegin(), section->getOrderedListEnd());
  }
  // The children of an annotated entry, in order.
  void walkChildren(ExDataDescription *n);

  // The four divisions of a program, then its nested programs.
  void walkAllDivisions(SourceUnit *n);
  // The nested programs of a program, in order.
  void walkNested(SourceUnit *n);
  // Sends an expression to the operation of its kind; false for a kind that
  // matches no class.
  bool dispatchExpression(Expression *n);

  // Reports a statement that no pass supports and fails the pass.
  void reportUnsupported(Statement *n);
  // An expression whose kind tag matches no class: an internal inconsistency
  // of the tree unless a pass reports it.
  virtual void invalidExpression(Expression *n);

  bool ErrorOccured = false;
  bool PassErrorOption;
  bool EntersClassic = false;
  // Whether the walk goes below conditions (off in the passes that leave
  // conditions alone).
  bool EntersConditions = true;
};

} // namespace tarpan

#endif
