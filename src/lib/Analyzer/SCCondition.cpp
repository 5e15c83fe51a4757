// Condition checks: condition-names, switch-status names and class names
// resolved in SPECIAL-NAMES, the comparability of relation operands, their
// common digit count and scale, the national form of figurative constants
// compared with national items, and the same-layout flag of group
// comparisons under the EBCDIC collating sequence.
#include "Analyzer/SemanticChecker.h"

#include "AST/CompileOption.h"
#include "SCStmtSupport.h"

#include <algorithm>

using namespace qmcob;
using llvm::dyn_cast;
using stmtcheck::categoryOf;
using stmtcheck::dataItem;

namespace {

enum Compare : unsigned char {
  C_NO,   // refused
  C_YES,  // accepted
  C_NAT,  // accepted; a figurative operand takes the national form
  C_PTR   // two pointers: the operator and the usages decide
};

// Comparability by category (rows: left, columns: right), categories 1 to
// 12; symmetric.
const Compare CompareTable[12][12] = {
    // 1      2      3      4      5      6      7     8      9      10     11     12
    {C_YES, C_YES, C_NO, C_YES, C_NO, C_NAT, C_NO, C_NO, C_NO, C_NO, C_NO, C_NO},
    {C_YES, C_YES, C_YES, C_YES, C_YES, C_NAT, C_NO, C_NO, C_NO, C_NO, C_NO, C_NO},
    {C_NO, C_YES, C_YES, C_NO, C_YES, C_YES, C_NO, C_NO, C_YES, C_YES, C_NO, C_YES},
    {C_YES, C_YES, C_NO, C_NO, C_YES, C_NO, C_NO, C_NO, C_NO, C_NO, C_NO, C_NO},
    {C_NO, C_YES, C_YES, C_YES, C_YES, C_NO, C_NO, C_NO, C_NO, C_NO, C_NO, C_NO},
    {C_NAT, C_NAT, C_YES, C_NO, C_NO, C_NAT, C_NO, C_YES, C_NO, C_NO, C_NO, C_NO},
    {C_NO, C_NO, C_NO, C_NO, C_NO, C_NO, C_NO, C_NO, C_NO, C_NO, C_NO, C_NO},
    {C_NO, C_NO, C_NO, C_NO, C_NO, C_YES, C_NO, C_YES, C_NO, C_NO, C_NO, C_NO},
    {C_NO, C_NO, C_YES, C_NO, C_NO, C_NO, C_NO, C_NO, C_YES, C_YES, C_NO, C_NO},
    {C_NO, C_NO, C_YES, C_NO, C_NO, C_NO, C_NO, C_NO, C_YES, C_YES, C_NO, C_NO},
    {C_NO, C_NO, C_NO, C_NO, C_NO, C_NO, C_NO, C_NO, C_NO, C_NO, C_PTR, C_NO},
    {C_NO, C_NO, C_YES, C_NO, C_NO, C_NO, C_NO, C_NO, C_NO, C_NO, C_NO, C_YES},
};

// A figurative constant that has a national form: ZERO to ALL literal.
bool hasNationalForm(const Expression *e) {
  auto *fig = dyn_cast<FigurativeLiteralExpression>(e);
  return fig && fig->getFigurativeType() >= FT_ZERO &&
         fig->getFigurativeType() <= FT_ALL;
}

// The integer digits of an operand: its digits left of its scale, with
// the P positions of a negative scale.
unsigned integerDigitsOf(const Expression *e) {
  long long d = e->getSrcDigitNum(), s = static_cast<int>(e->getSrcScale());
  return d > s ? static_cast<unsigned>(d - s) : 0u;
}

// Gives an operand of a comparison below the relation's scale that scale,
// with a digit count that holds the integer digits of either operand, so
// that neither loses digits. The relation's scale is the most places of
// its operands other than divisors (an item scaled by P is an integer):
// the places its quotients keep.
void alignScales(Expression *left, Expression *right) {
  unsigned scale = comparedPlacesOf(left, right);
  unsigned integerDigits =
      std::max(integerDigitsOf(left), integerDigitsOf(right));
  for (Expression *e : {left, right})
    if (wantedScaleOf(e) < scale) {
      e->setSrcScale(scale);
      e->setSrcDigitNum(integerDigits + scale);
    }
}

} // namespace

bool SemanticChecker::semanticCheck(Condition &cond) {
  switch (cond.getType()) {
  case CT_CONDITION_NAME:
    return semanticCheck(llvm::cast<ConditionNameCondition>(cond));
  case CT_SWITCH:
    return semanticCheck(llvm::cast<SwitchCondition>(cond));
  case CT_RELATIONAL:
    return semanticCheck(llvm::cast<RelationalCondition>(cond));
  case CT_CLASS:
    return semanticCheck(llvm::cast<ClassCondition>(cond));
  case CT_SIGN:
    return semanticCheck(llvm::cast<SignCondition>(cond));
  case CT_NEGATED:
    return semanticCheck(llvm::cast<NegatedCondition>(cond));
  case CT_COMBINED:
    return semanticCheck(llvm::cast<CombinedCondition>(cond));
  case CT_ABBR_RELATIONAL:
    return semanticCheck(llvm::cast<AbbrRelationalCondition>(cond));
  default:
    QM_UNREACHABLE("invalid Condition Type");
  }
}

bool SemanticChecker::semanticCheck(ConditionNameCondition &cond) {
  DataIdentifierExpression *name = cond.getConditionName();
  if (!name) {
    errorHandler.PushError(ERR_3331, &cond);
    return false;
  }
  if (!semanticCheck(*name, false, false))
    return false;
  DataDescription *item = name->getDataDescription();
  if (!item || item->getLevelNum() != 88) {
    errorHandler.PushError(ERR_3330, &cond);
    return false;
  }
  return true;
}

bool SemanticChecker::semanticCheck(SwitchCondition &cond) {
  QualifiedWord *name = cond.getSwitchName();
  ParaSpecialNames *special = stmtcheck::currentSpecialNames();
  size_t words = name ? name->getNamesSize() : 0;
  if (!special || words < 1 || words > 2) {
    errorHandler.PushError(ERR_3332, name ? static_cast<Node *>(name) : &cond);
    return false;
  }
  auto it = name->getNamesBegin();
  Word *condName = *it;
  Word *qualifier = words == 2 ? *++it : nullptr;
  ClauseEnvNameList *candidates = special->findClauseEnvNameByCondName(condName);
  if (!candidates || candidates->empty()) {
    errorHandler.PushError(ERR_3332, name);
    return false;
  }
  ClauseEnvName *entry = nullptr;
  if (!qualifier) {
    if (candidates->size() > 1) {
      errorHandler.PushError(ERR_3333, name);
      return false;
    }
    entry = candidates->front();
  } else {
    for (ClauseEnvName *c : *candidates)
      if (c->getMnemonicName() &&
          c->getMnemonicName()->getWordData() == qualifier->getWordData()) {
        entry = c;
        break;
      }
    if (!entry) {
      errorHandler.PushError(ERR_3332, name);
      return false;
    }
  }
  Word *on = entry->getOnCondition();
  if (on && on->getWordData() == condName->getWordData())
    cond.setOnCond(true);
  cond.setEnvClause(entry);
  cond.setMnemonicName(entry->getMnemonicName());
  return true;
}

bool SemanticChecker::semanticCheck(RelationalCondition &cond) {
  Expression *left = cond.getLeft();
  Expression *right = cond.getRight();
  QM_ASSERT(left && right, "NULL Reference");
  bool leftOk = semanticCheck(*left);
  bool rightOk = semanticCheck(*right);
  alignScales(left, right);
  if (!leftOk || !rightOk)
    return false;
  bool ok = checkCompareable(left, right, cond.getConditionType());
  DataDescription *a = dataItem(left), *b = dataItem(right);
  if (CompileOption::getCompileOptionInstance()->isOptionSeqEbcdic() && a &&
      b && a->getAllocSize() == b->getAllocSize() && a->isGroupItem() &&
      b->isGroupItem())
    cond.setIsSameGroup(checkSameGroup(a, b));
  return ok;
}

bool SemanticChecker::checkCompareable(Expression *left, Expression *right,
                                       RelationalConditionType op) {
  DataCategory lc = categoryOf(left), rc = categoryOf(right);
  Compare cell = C_NO;
  if (lc >= DC_ALPHABETIC && lc <= DC_INDEX && rc >= DC_ALPHABETIC &&
      rc <= DC_INDEX)
    cell = CompareTable[lc - 1][rc - 1];
  // An integer compares with an alphabetic operand as its digits, as it
  // does with an alphanumeric one.
  if (cell == C_NO && ((lc == DC_ALPHABETIC && rc == DC_NUMERIC &&
                        right->isInteger()) ||
                       (rc == DC_ALPHABETIC && lc == DC_NUMERIC &&
                        left->isInteger())))
    cell = C_YES;
  switch (cell) {
  case C_YES:
  case C_NAT:
    // ZERO, whose category is numeric, takes its national form against a
    // national operand as the other figurative constants do.
    return checkNationalCmpFiguExpr(left, right);
  case C_NO:
    errorHandler.PushError(ERR_3335, left);
    return false;
  case C_PTR:
    break;
  }
  // NULL compares with a pointer, not with itself.
  auto isNull = [](const Expression *e) {
    auto *fig = llvm::dyn_cast<FigurativeLiteralExpression>(e);
    return fig && fig->getFigurativeType() == FT_NULL;
  };
  if (isNull(left) && isNull(right)) {
    errorHandler.PushError(ERR_3335, left);
    return false;
  }
  bool ok = true;
  if (op != RCT_EQUAL && op != RCT_NOT_EQUAL) {
    errorHandler.PushError(ERR_3334, left);
    ok = false;
  }
  DataDescription *a = dataItem(left), *b = dataItem(right);
  if (a && b &&
      (a->getUsageType() == USAGE_POINTER) !=
          (b->getUsageType() == USAGE_POINTER)) {
    errorHandler.PushError(ERR_3335, left);
    ok = false;
  }
  return ok;
}

bool SemanticChecker::checkNationalCmpFiguExpr(Expression *left,
                                               Expression *right) {
  if (categoryOf(left) == DC_NATIONAL && hasNationalForm(right))
    llvm::cast<FigurativeLiteralExpression>(right)->setIsNational(true);
  else if (categoryOf(right) == DC_NATIONAL && hasNationalForm(left))
    llvm::cast<FigurativeLiteralExpression>(left)->setIsNational(true);
  return true;
}

bool SemanticChecker::checkSameGroup(DataDescription *a, DataDescription *b) {
  if (a->getChildrenSize() != b->getChildrenSize())
    return false;
  if (a->isRedefineSubject() || b->isRedefineSubject())
    return false;
  if (a->getChildrenSize() > 0) {
    for (auto i = a->getChildrenBegin(), j = b->getChildrenBegin(),
              e = a->getChildrenEnd();
         i != e; ++i, ++j)
      if (!checkSameGroup(*i, *j))
        return false;
    return true;
  }
  if (a->getDataCategory() != b->getDataCategory() ||
      a->getAllocSize() != b->getAllocSize())
    return false;
  return a->getDataCategory() != DC_NUMERIC ||
         a->getUsageType() == b->getUsageType();
}

bool SemanticChecker::semanticCheck(ClassCondition &cond) {
  bool ok = !cond.getLeft() || semanticCheck(*cond.getLeft());
  auto *fig = llvm::dyn_cast_or_null<FigurativeLiteralExpression>(cond.getLeft());
  if (ok && fig && fig->getFigurativeType() == FT_NULL) {
    errorHandler.PushError(ERR_4123, fig);
    return false;
  }
  if (cond.getType() != COT_CLASS_NAME && cond.getType() != COT_NOT_CLASS_NAME)
    return ok;
  ParaSpecialNames *special = stmtcheck::currentSpecialNames();
  Word *name = cond.getClassName();
  ClauseClass *clause =
      special && name ? special->findClauseClassByWord(name) : nullptr;
  if (!clause) {
    errorHandler.PushError(ERR_3337, name ? static_cast<Node *>(name) : &cond);
    return false;
  }
  cond.setClauseClass(clause);
  return ok;
}

bool SemanticChecker::semanticCheck(SignCondition &cond) {
  Expression *op = cond.getOperand();
  if (!op || !semanticCheck(*op))
    return false;
  switch (categoryOf(op)) {
  case DC_NUMERIC:
  case DC_EXTERNAL_FLOATING_POINT:
  case DC_INTERNAL_FLOATING_POINT:
    return true;
  default:
    errorHandler.PushError(ERR_3338, &cond);
    return false;
  }
}

bool SemanticChecker::semanticCheck(NegatedCondition &cond) {
  return cond.getOperand() && semanticCheck(*cond.getOperand());
}

bool SemanticChecker::semanticCheck(CombinedCondition &cond) {
  bool ok = true;
  if (cond.getLeft())
    ok &= semanticCheck(*cond.getLeft());
  if (cond.getRight())
    ok &= semanticCheck(*cond.getRight());
  return ok;
}

bool SemanticChecker::semanticCheck(AbbrRelationalCondition &cond) {
  return !cond.getRight() || semanticCheck(*cond.getRight());
}
