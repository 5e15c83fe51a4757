// The OS/VS EXHIBIT statement, rewritten into DISPLAY statements (NAMED)
// or an IF that displays an operand that changed and a MOVE that keeps its
// value in a comparison item (CHANGED).
#include "Analyzer/SemanticChecker.h"

#include "SCStmtSupport.h"

using namespace qmcob;
using llvm::dyn_cast;

namespace {

// The data item behind an operand: a data identifier's or a register's.
DataDescription *operandItem(Expression *e) {
  if (auto *sr = dyn_cast<SpecialRegisterIdentifierExpression>(e))
    return sr->getDataDescription();
  return stmtcheck::dataItem(e);
}

// The name a comparison item is formed from; empty for an operand that has
// none (literals, figurative constants, other registers).
std::string baseName(Expression *e) {
  if (auto *sr = dyn_cast<SpecialRegisterIdentifierExpression>(e)) {
    if (sr->getType() == SR_RETURN_CODE)
      return "RETURN-CODE";
    if (sr->getType() == SR_TALLY)
      return "TALLY";
    return "";
  }
  DataDescription *item = stmtcheck::dataItem(e);
  return item && item->getDataName() ? item->getDataName()->getWordData() : "";
}

// The label shown before an operand; empty when it has none.
std::string labelText(Expression *e) {
  if (llvm::isa<NumericLiteralExpression>(e) ||
      llvm::isa<NonNumericLiteralExpression>(e))
    return "LITERAL = ";
  if (auto *fig = dyn_cast<FigurativeLiteralExpression>(e)) {
    switch (fig->getFigurativeType()) {
    case FT_ZERO:
      return "ZERO = ";
    case FT_SPACE:
      return "SPACE = ";
    case FT_HIGH_VALUE:
      return "HIGH-VALUE = ";
    case FT_LOW_VALUE:
      return "LOW-VALUE = ";
    case FT_QUOTE:
      return "QUOTE = ";
    default:
      return "";
    }
  }
  std::string name = baseName(e);
  return name.empty() ? "" : name + " = ";
}

// A data identifier of the comparison item named `name`, resolved by name.
DataIdentifierExpression *comparisonRef(const std::string &name) {
  auto *word = new Word(new Node(), name, "");
  return new DataIdentifierExpression(
      word, new QualifiedWord(word, new WordList{word}), nullptr, nullptr);
}

} // namespace

Statement *SemanticChecker::createDisplayStmtExhibit(Expression *operand,
                                                     bool named) {
  auto *items = new ExprList();
  if (named)
    items->push_back(new NonNumericLiteralExpression(
        operand->getNode(), "\"" + labelText(operand) + "\""));
  items->push_back(operand);
  return new DisplayStatement(operand->getNode(), items);
}

std::string SemanticChecker::exhibitComparisonName(Expression *operand) {
  std::string base = baseName(operand) + "-CMP";
  const void *unit = stmtcheck::currentUnit();
  // Each operand keeps the value it showed last in an item of its own, so
  // two operands of one name (T(1) and T(2), or X in two EXHIBIT
  // statements) are compared each with its own value.
  std::string name = base;
  for (unsigned n = 2;; ++n) {
    bool used = false;
    for (const auto &u : exhibitComparisonNames)
      if (u.first == unit && u.second == name)
        used = true;
    if (!used)
      break;
    name = base + "-" + std::to_string(n);
  }
  exhibitComparisonNames.push_back({unit, name});
  return name;
}

Statement *SemanticChecker::createIfStmtExhibit(Expression *operand, bool named,
                                                const std::string &cmpName) {
  SourceUnit *unit = stmtcheck::currentUnit();
  DataDivision *data = unit ? unit->getDataDivision() : nullptr;
  DataDescList *found = data ? data->findItemByName(cmpName) : nullptr;
  if (data && (!found || found->empty())) {
    auto *item = new DataDescription(new Node());
    item->setLevelNum(1);
    item->setDataName(new Word(new Node(), cmpName, ""));
    if (DataDescription *src = operandItem(operand)) {
      item->setPicture(src->getPicture());
      item->setUsage(src->getUsage());
    }
    item->setStorageType(STORAGE_WORKING);
    if (!data->getWorkSection())
      data->setWorkSection(new DataDescList());
    data->getWorkSection()->push_back(item);
  }
  auto *cond = new RelationalCondition(operand->getNode(), RCT_NOT_EQUAL,
                                       operand, comparisonRef(cmpName));
  semanticCheck(*cond);
  return new IfStatement(operand->getNode(), cond,
                         new StmtList{createDisplayStmtExhibit(operand, named)},
                         nullptr);
}

Statement *SemanticChecker::createMoveStmtExhibit(Expression *operand,
                                                  const std::string &cmpName) {
  return new MoveStatement(new Node(), operand,
                           new IdentList{comparisonRef(cmpName)}, false);
}

bool SemanticChecker::semanticCheck(ExhibitStatement &stmt) {
  // A statement that a declaratives copy shares is rewritten once.
  if (stmt.getConvertStmtListSize() > 0)
    return true;
  bool ok = true;
  for (Expression *op : QMCOB_LIST_OF(stmt, ExhibitExprList)) {
    if (!op)
      continue;
    if (!semanticCheck(*op)) {
      ok = false;
      continue;
    }
    auto keep = [&](Statement *s) {
      if (semanticCheck(*s))
        stmt.addConvertStmt(s);
      else
        ok = false;
    };
    switch (stmt.getExhibitType()) {
    case EXH_NAMED:
      // An operand without a label is shown without one.
      keep(createDisplayStmtExhibit(op, !labelText(op).empty()));
      break;
    case EXH_CHANGED:
    case EXH_CHANGED_NAMED: {
      // Only items can change; other operands are shown as they are.
      if (baseName(op).empty()) {
        keep(createDisplayStmtExhibit(op, false));
        break;
      }
      std::string cmpName = exhibitComparisonName(op);
      keep(createIfStmtExhibit(op, stmt.getExhibitType() == EXH_CHANGED_NAMED,
                               cmpName));
      keep(createMoveStmtExhibit(op, cmpName));
      break;
    }
    default:
      QM_UNREACHABLE("not yet supported");
    }
  }
  return ok;
}
