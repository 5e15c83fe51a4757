// The shared walk of the parse-tree passes.
#include "PassWalk.h"

#include <iostream>

namespace tarpan {

// Supplies the default depth-first walk: a visit hands each child to walk(), the child's accept()
// calls back into a visit, and so on down the tree. Nodes held through a base class are first sent
// on by their kind tag. Because the visits are virtual, a pass replaces just the ones it cares
// about and inherits the descent for the rest. EntersConditions and EntersClassic switch whole
// groups of nodes on or off, and ErrorOccured collects failures without stopping the walk.
#define ONE(F) walk(n->get##F());
// Both macros rely on the node parameter being called n. The size is tested before the list's
// iterators are requested.
#define ALL(F)                                                                 \
  if (n->get##F##Size() > 0)                                                   \
    walkRange(n->get##F##Begin(), n->get##F##End());
// The header expands the same table into declarations and ignores BODY; here the bodies are used,
// so a row added there is declared and defined together.
#define WALK(C, BODY)                                                          \
  void PassWalk::visit(C *n) { BODY }
#include "WalkChildren.def"
#undef WALK

// Sends a statement held through its base to the operation of its kind.
void PassWalk::visit(Statement *n) {
  switch (n->getType()) {
// The cast selects the overload for the concrete class, and the virtual call then reaches the
// pass's own version if it has one.
#define QM_WALK_PT_WALK(K, C)                                                  \
  case K:                                                                      \
    visit(static_cast<C *>(n));                                                \
    return;
#define QM_WALK_PT_UNSUPPORTED(K, C)                                           \
  case K:                                                                      \
    reportUnsupported(n);                                                      \
    return;
// Skipped without a message, unlike the unsupported rows, and the pass does not fail.
#define QM_WALK_PT_PASS_OVER(K, C)                                             \
  case K:                                                                      \
    return;
// The Walk column is pasted onto the prefix and so picks one of the three forms above for each
// row; N and Load are unused here.
#define QM_FRONT_STATEMENT(K, N, C, Walk, Load) QM_WALK_##Walk(K, C)
#include "StatementTable.def"
#undef QM_WALK_PT_WALK
#undef QM_WALK_PT_UNSUPPORTED
#undef QM_WALK_PT_PASS_OVER
  }
  // Reached only by a statement type that has no row in the table, since each expanded case
  // returns.
  reportUnsupported(n);
}

// Sends an expression to the operation of its kind; false for a kind that
// matches no class.
bool PassWalk::dispatchExpression(Expression *n) {
  // The tag must agree with the object's class, because static_cast does not check it.
  switch (n->getExprType()) {
  case EXPR_LITRL_NUM:
    visit(static_cast<NumericLiteralExpression *>(n));
    return true;
  case EXPR_LITRL_NON_NUM:
    visit(static_cast<NonNumericLiteralExpression *>(n));
    return true;
  case EXPR_LITRL_FIGR:
    visit(static_cast<FigurativeLiteralExpression *>(n));
    return true;
  case EXPR_IDENT_DATA:
    visit(static_cast<DataIdentifierExpression *>(n));
    return true;
  case EXPR_IDENT_FUNC:
    visit(static_cast<FunctionIdentifierExpression *>(n));
    return true;
  case EXPR_IDENT_REGST:
    visit(static_cast<SpecialRegisterIdentifierExpression *>(n));
    return true;
  case EXPR_ARITH:
    visit(static_cast<ArithmeticExpression *>(n));
    return true;
  case EXPR_ABBR_COMBINED:
    visit(static_cast<AbbrRelationCombinedExpression *>(n));
    return true;
  default:
    // The caller decides what an unmatched kind means; the visits below report it through
    // invalidExpression.
    return false;
  }
}

void PassWalk::visit(Expression *n) {
  if (!dispatchExpression(n))
    invalidExpression(n);
}

// A literal or identifier slot holding another kind of expression comes of
// a source the parser could not read in full: reported, not followed.
void PassWalk::visit(LiteralExpression *n) {
  // The kind is checked before dispatching because dispatchExpression would accept more: an
  // arithmetic expression in a literal slot would be walked instead of reported.
  ExpressionType t = n->getExprType();
  if (t == EXPR_LITRL_NUM || t == EXPR_LITRL_NON_NUM || t == EXPR_LITRL_FIGR)
    dispatchExpression(n);
  else
    invalidExpression(n);
}

void PassWalk::visit(IdentifierExpression *n) {
  // The same check for the three identifier kinds; a numeric literal found here is reported.
  ExpressionType t = n->getExprType();
  if (t == EXPR_IDENT_DATA || t == EXPR_IDENT_FUNC || t == EXPR_IDENT_REGST)
    dispatchExpression(n);
  else
    invalidExpression(n);
}

// Conditions of an unknown kind are passed over silently.
void PassWalk::visit(Condition *n) {
  // EntersConditions is not tested here but in the operation of each kind, so a pass that
  // overrides one still receives the condition with the flag off.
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

void PassWalk::visit(EnvironmentDivision *n) {
  walk(n->getConfigurationSection());
  walk(n->getInputOutputSection());
}

void PassWalk::visit(ConfigurationSection *n) {
  walk(n->getSourceComputer());
  walk(n->getObjectComputer());
  walk(n->getSpecialNames());
}

void PassWalk::visit(ParaSpecialNames *n) {
  ALL(EnvNameList)
  ALL(AlphabetList)
  ALL(SymbolicList)
  ALL(ClassList)
  ALL(CurrencyList)
  walk(n->getDecimalPoint());
}

void PassWalk::visit(FileControlItem *n) {
  ALL(AlternateList)
  walk(n->getSelect());
  // VariableResolver shortens the ASSIGN names during this step, before it registers the entry.
  walk(n->getAssign());
  walk(n->getReserve());
  walk(n->getOrganization());
  walk(n->getPadding());
  walk(n->getAccess());
  walk(n->getStatus());
  walk(n->getRecordKey());
  walk(n->getRelativeKey());
  walk(n->getRecordDelimiter());
}

// The body of the division only: not USING, RETURNING or DECLARATIVES.
void PassWalk::visit(ProcedureDivision *n) {
  ALL(Sent)
  ALL(Para)
  ALL(Sect)
}

void PassWalk::visit(Sentence *n) { ALL(Stmt) }

void PassWalk::visit(DataIdentifierExpression *n) {
  // Only the written parts are walked. The target bound by VariableResolver is not followed, so a
  // reference does not lead the walk into the data division.
  walk(n->getName());
  walk(n->getSubscriptMod());
  walk(n->getReferenceMod());
}

void PassWalk::visit(SubscriptModifier *n) { ALL(Subscript) }

void PassWalk::visit(WriteStatement *n) {
  // Exception handlers are walked before the statement's own operands.
  ALL(ExceptionHandlerList)
  walk(n->getRecordName());
  walk(n->getFromIdentifier());
  walk(n->getAdvancing());
}

void PassWalk::visit(ConditionNameCondition *n) {
  // With the flag off, the condition name is left unvisited.
  if (!EntersConditions)
    return;
  walk(n->getConditionName());
}

void PassWalk::visit(RelationalCondition *n) {
  if (!EntersConditions)
    return;
  walk(n->getLeft());
  walk(n->getRight());
}

void PassWalk::visit(ClassCondition *n) {
  if (EntersConditions)
    walk(n->getLeft());
}

void PassWalk::visit(SignCondition *n) {
  if (EntersConditions)
    walk(n->getOperand());
}

void PassWalk::visit(NegatedCondition *n) {
  if (EntersConditions)
    walk(n->getOperand());
}

void PassWalk::visit(CombinedCondition *n) {
  if (!EntersConditions)
    return;
  walk(n->getLeft());
  walk(n->getRight());
}

void PassWalk::visit(AbbrRelationalCondition *n) {
  // Only the right operand is walked for this kind.
  if (EntersConditions)
    walk(n->getRight());
}

// A ROUNDED operand: the expression half of the pair.
void PassWalk::visit(RoundedExpression *n) { walk(n->first); }

void PassWalk::walkDescriptionClauses(DataDescription *n) {
  // Absent clauses are null and skipped by walk(). Children are not included, so a caller that
  // needs them walks them itself.
  walk(n->getRedefines());
  walk(n->getBlankZero());
  walk(n->getExternal());
  walk(n->getGlobal());
  walk(n->getGroupUsage());
  walk(n->getJustified());
  walk(n->getOccurs());
  walk(n->getPicture());
  walk(n->getSign());
  walk(n->getSynchronized());
  walk(n->getUsage());
  walk(n->getValue());
  walk(n->getRenames());
}

void PassWalk::walkFileClauses(FileDescription *n) {
  // Covers the clauses alone; the file's records are left to the caller, which chooses whether
  // they come first.
  walk(n->getExternal());
  walk(n->getGlobal());
  walk(n->getBlock());
  walk(n->getRecord());
  walk(n->getLabel());
  walk(n->getValueOf());
  walk(n->getDataRecord());
  walk(n->getLinage());
  walk(n->getRecordingMode());
  walk(n->getCodeSet());
}

void PassWalk::walkChildren(ExDataDescription *n) {
  // Keeps no sibling position, which is why VariableResolver walks children with walkSiblings
  // instead.
  if (n->getChildrenSize() > 0)
    walkRange(n->getChildrenBegin(), n->getChildrenEnd());
}

// An OS/VS statement goes on to the operation of its classic kind.
void PassWalk::visit(ClassicStatement *n) {
  // The flag is tested again in each classic operation, since those can also be called without
  // passing through here.
  if (!EntersClassic)
    return;
  switch (n->getClassicStmtType()) {
  case CLASSIC_ON:
    return visit(static_cast<ClassicOnStatement *>(n));
  case CLASSIC_EXHIBIT:
    return visit(static_cast<ClassicExhibitStatement *>(n));
  case CLASSIC_EXAMINE:
    return visit(static_cast<ClassicExamineStatement *>(n));
  case CLASSIC_TRANSFORM:
    return visit(static_cast<ClassicTransformStatement *>(n));
  // An unknown classic kind is passed over without an error.
  default:
    return;
  }
}

void PassWalk::visit(ClassicOnStatement *n) {
  if (!EntersClassic)
    return;
  walk(n->getOnExpr());
  // Both statement lists are walked before the expressions of the EVERY and UNTIL clauses.
  ALL(UntilStmtList)
  ALL(ElseStmtList)
  if (n->getEveryClause())
    walk(n->getEveryClause()->getEveryExpr());
  if (n->getUntilClause())
    walk(n->getUntilClause()->getUntilExpr());
}

void PassWalk::visit(ClassicExhibitStatement *n) {
  if (EntersClassic)
    ALL(ExhibitExprList)
}

void PassWalk::visit(ClassicExamineStatement *n) {
  if (!EntersClassic)
    return;
  walk(n->getExamineExpr());
  walk(n->getOptExpr());
  walk(n->getByExpr());
}

void PassWalk::visit(ClassicTransformStatement *n) {
  if (!EntersClassic)
    return;
  walk(n->getTransformExpr());
  walk(n->getFromExpr());
  walk(n->getToExpr());
}

#undef ONE
#undef ALL

void PassWalk::walkNested(SourceUnit *n) {
  if (n->getNestedListSize() > 0)
    walkRange(n->getNestedListBegin(), n->getNestedListEnd());
}

void PassWalk::walkAllDivisions(SourceUnit *n) {
  // VariableResolver depends on this order: the environment division registers the files that file
  // descriptions look up, the data division registers the entries that procedure statements name,
  // and nested programs come last so they find their container's entries.
  walk(n->getIDDivision());
  walk(n->getEnvironmentDivision());
  walk(n->getDataDivision());
  walk(n->getProcDiv());
  walkNested(n);
}

void PassWalk::reportUnsupported(Statement *n) {
  // The message goes to standard error and the walk continues, so one run can report several
  // statements; callers learn of the failure from isErrorOccured().
  std::cerr << "[REDOZIVERO][ANALYZER]-E-: Not Supported Statement "
            << n->getLocStringOrg() << std::endl;
  ErrorOccured = true;
}

void PassWalk::invalidExpression(Expression *n) {
  // The expression's children are not walked. A pass can override this to treat such a node
  // differently.
  std::cerr << "[REDOZIVERO][ANALYZER]-E-: an expression of no known kind "
            << n->getLocStringOrg() << std::endl;
  ErrorOccured = true;
}

} // namespace tarpan
