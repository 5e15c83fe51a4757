// Expression checks: literals, figurative constants, arithmetic expressions,
// data references with qualification, subscripts and reference modification,
// and the report-declaratives bookkeeping of data references.
#include "Analyzer/SemanticChecker.h"

#include "AST/CompileOption.h"
#include "Analyzer/TopLevel.h"
#include "SCStmtSupport.h"

#include "llvm/Support/Casting.h"

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

using namespace qmcob;
using llvm::dyn_cast;
using llvm::isa;

namespace {

SourceUnit *currentUnit() {
  return TopLevel::getTopLevelInstance("")->getCurrentSourceUnit();
}

// The data category of a checked operand; DC_NONE when it has none.
DataCategory operandCategory(const Expression *e) {
  if (auto *sr = dyn_cast<SpecialRegisterIdentifierExpression>(e)) {
    if (sr->getDataDescription())
      return sr->getDataDescription()->getDataCategory();
    if (sr->getType() == SR_LENGTH_OF)
      return DC_NUMERIC;
    if (sr->getType() == SR_ADDRESS_OF)
      return DC_POINTER;
    return DC_NONE;
  }
  if (e->getExprType() == ET_REPORT_IDENTIFIER ||
      e->getExprType() == ET_FILE_IDENTIFIER ||
      e->getExprType() == ET_ABBR_RELATION_COMBINED)
    return DC_NONE;
  if (auto *d = dyn_cast<DataIdentifierExpression>(e))
    if (!d->getDataDescription())
      return DC_NONE;
  return e->getDataCategory();
}

// Whether a checked operand is an integer.
bool isIntegerOperand(const Expression *e) {
  switch (e->getExprType()) {
  case ET_SPECIAL_REGISTER:
    return operandCategory(e) == DC_NUMERIC;
  case ET_FILE_IDENTIFIER:
  case ET_REPORT_IDENTIFIER:
  case ET_ABBR_RELATION_COMBINED:
    return false;
  default:
    return stmtcheck::isWholeInteger(e);
  }
}

bool isHexDigit(char c) {
  return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// The parent of `item` for a qualification or table walk: the conditional
// variable of a level-88 item, otherwise the group above it.
DataDescription *walkStart(const DataDescription *item) {
  if (item->getLevelNum() == 88 && item->getCondNameParent())
    return item->getCondNameParent();
  return item->getParent();
}

const std::string &itemName(const DataDescription *item) {
  static const std::string None;
  return item->getDataName() ? item->getDataName()->getWordData() : None;
}

// The name of the file or report that holds the record of `item`; empty
// when it lies in neither.
std::string containerName(const DataDescription *item) {
  if (item->getStorageType() == STORAGE_FILE && item->getFileDescription() &&
      item->getFileDescription()->getFileName())
    return item->getFileDescription()->getFileName()->getWordData();
  if (item->getStorageType() == STORAGE_REPORT &&
      item->getReportDescription() &&
      item->getReportDescription()->getReportName())
    return item->getReportDescription()->getReportName()->getWordData();
  return std::string();
}

} // namespace

namespace qmcob {
namespace stmtcheck {

// Whether `item` lies in a GLOBAL record: one whose 01 entry is GLOBAL, or
// a record of a GLOBAL file, which is global with its file.
static bool inGlobalRecord(DataDescription *item) {
  const DataDescription *root = item->getRootDesc();
  if (!root)
    return false;
  if (root->getGlobal())
    return true;
  const FileDescription *fd = root->getFileDescription();
  return root->getStorageType() == STORAGE_FILE && fd && fd->getGlobal();
}

// The items named `name` in the unit's DATA DIVISION, or, when it has none,
// in the nearest enclosing program whose first such item lies in a GLOBAL
// record. Empty when there are none.
const DataDescList &findCandidates(SourceUnit *unit, const std::string &name) {
  static const DataDescList none;
  for (SourceUnit *u = unit; u; u = u->getParent()) {
    if (!u->getDataDivision())
      continue;
    const DataDescList &found = u->getDataDivision()->itemsNamed(name);
    if (found.empty())
      continue;
    if (u == unit || inGlobalRecord(found.front()))
      return found;
  }
  return none;
}

} // namespace stmtcheck
} // namespace qmcob

namespace {

using qmcob::stmtcheck::findCandidates;

// Whether `item` is a table or lies in one.
bool isInTable(const DataDescription *item) {
  if (item->getOccurs())
    return true;
  for (DataDescription *anc = walkStart(item); anc; anc = anc->getParent())
    if (anc->getOccurs())
      return true;
  return false;
}

// --- Function arguments read again around a subscript that is none --------

// Binding strength of a binary arithmetic operator; all group to the left.
int binaryLevel(ArithmeticExprType op) {
  switch (op) {
  case AET_ADD:
  case AET_SUB:
    return 1;
  case AET_MUL:
  case AET_DIV:
  case AET_REM:
    return 2;
  case AET_POW:
    return 3;
  default:
    return 0;
  }
}

// Binding strength of the operator of `e`: a sign (4) binds tighter than
// every binary operator; 0 for an expression that is no arithmetic.
int operatorLevel(const Expression *e) {
  auto *a = dyn_cast<ArithmeticExpression>(e);
  if (!a)
    return 0;
  return a->getOperand2() ? binaryLevel(a->getArithmeticExprType()) : 4;
}

// One element of an argument written out in source order: an operand (a
// parenthesised part counts as one), a binary operator or a sign.
struct ArgToken {
  Expression *Operand = nullptr;
  ArithmeticExprType Op = AET_NONE;
  bool Sign = false;
};

// Writes `e` out as the tokens it was written with, down to the parts the
// operator levels show were parenthesised.
void writeOut(Expression *e, std::vector<ArgToken> &out) {
  int level = operatorLevel(e);
  if (level == 0) {
    out.push_back({e, AET_NONE, false});
    return;
  }
  auto *a = llvm::cast<ArithmeticExpression>(e);
  if (level == 4) {
    out.push_back({nullptr, a->getArithmeticExprType(), true});
    Expression *operand = a->getOperand1();
    int inner = operatorLevel(operand);
    if (inner != 0 && inner != 4)
      out.push_back({operand, AET_NONE, false});
    else
      writeOut(operand, out);
    return;
  }
  Expression *lhs = a->getOperand1();
  Expression *rhs = a->getOperand2();
  int l = operatorLevel(lhs), r = operatorLevel(rhs);
  if (l != 0 && l < level)
    out.push_back({lhs, AET_NONE, false});
  else
    writeOut(lhs, out);
  out.push_back({nullptr, a->getArithmeticExprType(), false});
  if (r != 0 && r != 4 && r <= level)
    out.push_back({rhs, AET_NONE, false});
  else
    writeOut(rhs, out);
}

// Builds the expression of tokens [pos, end) by the operator levels.
Expression *readBack(const std::vector<ArgToken> &t, size_t &pos,
                     int minLevel);

Expression *readOperand(const std::vector<ArgToken> &t, size_t &pos) {
  const ArgToken &tok = t[pos++];
  if (!tok.Sign)
    return tok.Operand;
  Expression *operand = readOperand(t, pos);
  return new ArithmeticExpression(operand, tok.Op, operand, nullptr, false);
}

Expression *readBack(const std::vector<ArgToken> &t, size_t &pos,
                     int minLevel) {
  Expression *lhs = readOperand(t, pos);
  while (pos < t.size()) {
    int level = binaryLevel(t[pos].Op);
    if (level < minLevel)
      break;
    ArithmeticExprType op = t[pos++].Op;
    Expression *rhs = readBack(t, pos, level + 1);
    lhs = new ArithmeticExpression(lhs, op, lhs, rhs, false);
  }
  return lhs;
}

Expression *readBack(const std::vector<ArgToken> &t) {
  size_t pos = 0;
  return readBack(t, pos, 1);
}

// Whether `e` is an item with one subscript that names no table in the
// program, so that its parentheses start the next argument.
bool subscriptIsNone(const ArgToken &tok) {
  auto *d = llvm::dyn_cast_or_null<DataIdentifierExpression>(tok.Operand);
  if (!d || d->getReferenceMod() || !d->getSubscriptMod() ||
      d->getSubscriptMod()->getSubscriptSize() != 1)
    return false;
  QualifiedWord *qual = d->getQualifiedWord();
  if (!qual || qual->getNamesSize() == 0)
    return false;
  const DataDescList &candidates =
      findCandidates(currentUnit(), (*qual->getNamesBegin())->getWordData());
  if (candidates.empty())
    return false;
  for (DataDescription *c : candidates)
    if (isInTable(c))
      return false;
  return true;
}

} // namespace

void SemanticChecker::splitNonTableSubscripts(FunctionIdentifierExpression &fn) {
  if (fn.getFunctionArgListSize() == 0)
    return;
  for (auto it = fn.getFunctionArgListBegin(); it != fn.getFunctionArgListEnd();
       ++it) {
    std::vector<ArgToken> tokens;
    writeOut(*it, tokens);
    size_t k = 0;
    while (k < tokens.size() && !subscriptIsNone(tokens[k]))
      ++k;
    if (k == tokens.size())
      continue;
    auto *item = llvm::cast<DataIdentifierExpression>(tokens[k].Operand);
    Expression *next = *item->getSubscriptMod()->getSubscriptBegin();
    item->setSubscriptMod(nullptr);
    std::vector<ArgToken> tail{{next, AET_NONE, false}};
    tail.insert(tail.end(), tokens.begin() + static_cast<long>(k) + 1,
                tokens.end());
    tokens.resize(k + 1);
    *it = readBack(tokens);
    // The new argument is read in its turn: it may hold another such item.
    it = fn.getFunctionArgList()->insert(std::next(it), readBack(tail));
    --it;
  }
}

bool SemanticChecker::semanticCheck(Expression &expr) {
  switch (expr.getExprType()) {
  case ET_NUMERIC_LITERAL:
  case ET_NONNUMERIC_LITERAL:
  case ET_FIGURATIVE_LITERAL:
    return semanticCheck(static_cast<LiteralExpression &>(expr));
  case ET_ARITHMETIC:
    return semanticCheck(static_cast<ArithmeticExpression &>(expr));
  case ET_ABBR_RELATION_COMBINED:
    return semanticCheck(static_cast<AbbrRelationCombinedExpression &>(expr));
  case ET_DATA_IDENTIFIER:
  case ET_FILE_IDENTIFIER:
  case ET_FUNCTION_IDENTIFIER:
  case ET_SPECIAL_REGISTER:
    return semanticCheck(static_cast<IdentifierExpression &>(expr));
  default:
    errorHandler.PushError(ERR_3310, &expr);
    return false;
  }
}

bool SemanticChecker::semanticCheck(IdentifierExpression &expr) {
  switch (expr.getExprType()) {
  case ET_DATA_IDENTIFIER:
    return semanticCheck(static_cast<DataIdentifierExpression &>(expr), false,
                         false);
  case ET_FILE_IDENTIFIER:
    return semanticCheck(static_cast<FileIdentifierExpression &>(expr));
  case ET_FUNCTION_IDENTIFIER:
    return semanticCheck(static_cast<FunctionIdentifierExpression &>(expr));
  case ET_SPECIAL_REGISTER:
    return semanticCheck(
        static_cast<SpecialRegisterIdentifierExpression &>(expr));
  default:
    errorHandler.PushError(ERR_3310, &expr);
    return false;
  }
}

bool SemanticChecker::semanticCheck(LiteralExpression &expr) {
  switch (expr.getExprType()) {
  case ET_NUMERIC_LITERAL:
    return semanticCheck(static_cast<NumericLiteralExpression &>(expr));
  case ET_NONNUMERIC_LITERAL:
    return semanticCheck(static_cast<NonNumericLiteralExpression &>(expr));
  case ET_FIGURATIVE_LITERAL:
    return semanticCheck(static_cast<FigurativeLiteralExpression &>(expr));
  default:
    QM_UNREACHABLE("not a literal");
  }
}

bool SemanticChecker::semanticCheck(NumericLiteralExpression &lit) {
  bool ok = true;
  if (lit.getLiteralType() == NLT_NONE) {
    errorHandler.PushError(ERR_3300, &lit);
    ok = false;
  }
  // Messages quote the literal as written, with its decimal comma.
  const std::string written = lit.getData();
  if (TopLevel::getTopLevelInstance("")->getIsDecimalPointComma())
    lit.convertDecimalPoint(written);
  const std::string text = lit.getData();
  if (lit.getDigitsNum() > 31) {
    errorHandler.PushError(ERR_3306, &lit, written.c_str());
    ok = false;
  }
  if (lit.getLiteralType() != NLT_INTEGER) {
    bool badSign = false;
    int points = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      char c = text[i];
      if (c == '.')
        ++points;
      if ((c == '+' || c == '-') && i != 0 &&
          !(text[i - 1] == 'E' || text[i - 1] == 'e'))
        badSign = true;
    }
    if (badSign) {
      errorHandler.PushError(ERR_3302, &lit);
      ok = false;
    }
    if (points > 1) {
      errorHandler.PushError(ERR_3303, &lit);
      ok = false;
    }
  }
  if (lit.getLiteralType() == NLT_FLOAT) {
    if (lit.getDigitsNum() > 16) {
      errorHandler.PushError(ERR_3304, &lit, written.c_str());
      ok = false;
    }
    if (lit.getExponent() > 99 || lit.getExponent() < -99) {
      errorHandler.PushError(ERR_3305, &lit, written.c_str());
      ok = false;
    }
  }
  lit.setSrcDigitNum(static_cast<unsigned>(lit.getDigitsNum()));
  lit.setSrcScale(static_cast<unsigned>(lit.getScale()));
  return ok;
}

bool SemanticChecker::semanticCheck(NonNumericLiteralExpression &lit) {
  if (lit.getLiteralType() != NNLT_HEX)
    return true;
  const std::string text = lit.getData();
  bool ok = !text.empty();
  for (char c : text)
    if (!isHexDigit(c)) {
      ok = false;
      break;
    }
  if (!ok)
    errorHandler.PushError(ERR_3307, &lit, text.c_str());
  return ok;
}

// The same conversion as that of a name written in a VALUE clause.
FigurativeLiteralExpression *SemanticChecker::convertSymbolicValue(Word *word) {
  return convertSymbolicCharacter(word);
}

bool SemanticChecker::semanticCheck(FigurativeLiteralExpression &fig) {
  FigurativeType type = fig.getFigurativeType();
  if (type == FT_SYMBOLIC) {
    auto *word = new Word(&fig, fig.getSymbolName(), fig.getSymbolName());
    FigurativeLiteralExpression *value = convertSymbolicValue(word);
    if (!value)
      return false;
    fig.setFigurativeType(value->getFigurativeType());
    fig.setLiteral(value->getLiteral());
    return true;
  }
  if (type == FT_ALL) {
    LiteralExpression *inner = fig.getLiteral();
    if (!inner) {
      errorHandler.PushError(ERR_3308, &fig);
      return false;
    }
    semanticCheck(*inner);
    auto *innerFig = dyn_cast<FigurativeLiteralExpression>(inner);
    if (!innerFig) {
      if (isa<NonNumericLiteralExpression>(inner))
        return true;
      errorHandler.PushError(ERR_3308, &fig);
      return false;
    }
    // ALL of ALL or of NULL is refused and kept as written: taking the inner
    // constant's kind would leave an ALL without its literal.
    if (innerFig->getFigurativeType() == FT_ALL ||
        innerFig->getFigurativeType() == FT_NULL) {
      errorHandler.PushError(ERR_3326, innerFig);
      return false;
    }
    fig.setFigurativeType(innerFig->getFigurativeType());
    fig.setLiteral(nullptr);
    return true;
  }
  if (fig.getLiteral()) {
    errorHandler.PushError(ERR_3309, &fig);
    return false;
  }
  return true;
}

// Judges the checked operand `op` of `arith`: its kind and category; takes
// its digits and scale when its scale is larger (an item scaled by P counts
// as scale 0).
bool SemanticChecker::checkArithmeticOperand(ArithmeticExpression &arith,
                                             Expression *op) {
  bool ok = true;
  switch (op->getExprType()) {
  case ET_NONNUMERIC_LITERAL:
  case ET_FILE_IDENTIFIER:
  case ET_ABBR_RELATION_COMBINED:
    errorHandler.PushError(ERR_3322, &arith);
    ok = false;
    break;
  default:
    break;
  }
  DataCategory cat = operandCategory(op);
  bool reportEdited = false;
  if (auto *d = dyn_cast<DataIdentifierExpression>(op))
    reportEdited = cat == DC_NUMERIC_EDITED && d->getDataDescription() &&
                   d->getDataDescription()->getStorageType() == STORAGE_REPORT;
  if (cat != DC_NUMERIC && cat != DC_INTERNAL_FLOATING_POINT &&
      cat != DC_EXTERNAL_FLOATING_POINT && !reportEdited) {
    errorHandler.PushError(ERR_3322, &arith);
    ok = false;
  }
  if (wantedScaleOf(&arith) < wantedScaleOf(op)) {
    arith.setSrcDigitNum(op->getSrcDigitNum());
    arith.setSrcScale(op->getSrcScale());
  }
  return ok;
}

bool SemanticChecker::semanticCheck(ArithmeticExpression &arith) {
  bool ok = true;
  for (Expression *op : {arith.getOperand1(), arith.getOperand2()}) {
    if (!op)
      continue;
    if (!semanticCheck(*op))
      return false;
    ok &= checkArithmeticOperand(arith, op);
  }
  return ok;
}

bool SemanticChecker::semanticCheck(AbbrRelationCombinedExpression &expr) {
  bool ok = true;
  if (expr.getLeft())
    ok &= semanticCheck(*expr.getLeft());
  if (expr.getRightAbbrListSize() > 0)
    for (auto it = expr.getRightAbbrListBegin(),
              end = expr.getRightAbbrListEnd();
         it != end; ++it)
      if ((*it)->getCond())
        ok &= semanticCheck(*(*it)->getCond());
  return ok;
}

void SemanticChecker::bindDataIdentifier(DataIdentifierExpression &expr,
                                         DataDescription *item) {
  expr.setDataDescription(item);
  if (ClausePicture *pic = item->getPicture()) {
    expr.setSrcDigitNum(static_cast<unsigned>(pic->getDigitNum()));
    expr.setSrcScale(static_cast<unsigned>(pic->getScale()));
  }
  if (!inDeclaratives && currentRD)
    item->addUsedRD(currentRD);
  checkDataAccessWayForRptDecl(expr);
}

bool SemanticChecker::semanticCheck(DataIdentifierExpression &expr,
                                    bool quietUndefined, bool preferReport) {
  QualifiedWord *qual = expr.getQualifiedWord();
  if (!qual || qual->getNamesSize() == 0) {
    if (expr.getDataDescription())
      return true;
    if (!quietUndefined)
      errorHandler.PushError(ERR_3310, &expr);
    return false;
  }
  std::vector<Word *> names(qual->getNamesBegin(), qual->getNamesEnd());
  const std::string &name = names.front()->getWordData();
  // A VARYING counter of the report entry being checked.
  if (names.size() == 1 && !expr.getSubscriptMod())
    if (DataDescription *counter = findReportCounter(name)) {
      bindDataIdentifier(expr, counter);
      return true;
    }
  const DataDescList &candidates = findCandidates(currentUnit(), name);
  if (candidates.empty()) {
    if (!quietUndefined)
      errorHandler.PushError(ERR_3310, &expr);
    return false;
  }

  bool ok = true;
  if (names.size() == 1) {
    DataDescription *taken = candidates.front();
    if (candidates.size() > 1) {
      // Report items and the others, counted without copying the list; two
      // others settle it unless report items are preferred.
      bool wantReports =
          preferReport &&
          CompileOption::getCompileOptionInstance()->isOptionEnableRw();
      DataDescription *firstReport = nullptr, *lastReport = nullptr;
      DataDescription *firstOther = nullptr;
      size_t reports = 0, others = 0;
      for (DataDescription *c : candidates) {
        if (c->getStorageType() == STORAGE_REPORT) {
          if (!reports++)
            firstReport = c;
          lastReport = c;
        } else if (!others++) {
          firstOther = c;
        } else if (!wantReports) {
          break;
        }
      }
      if (!others) {
        taken = lastReport;
      } else {
        bool report = wantReports && reports;
        taken = report ? firstReport : firstOther;
        if ((report ? reports : others) > 1) {
          errorHandler.PushError(ERR_3311, &expr, name.c_str());
          ok = false;
        }
      }
    }
    bindDataIdentifier(expr, taken);
  } else {
    int count = 0;
    for (DataDescription *c : candidates) {
      size_t q = 1;
      DataDescription *anc = walkStart(c);
      if (!anc && c->getLevelNum() != 88) {
        std::string container = containerName(c);
        if (!container.empty() && names.size() == 2 &&
            names[1]->getWordData() == container) {
          bindDataIdentifier(expr, c);
          ++count;
          break;
        }
        continue;
      }
      bool matched = false;
      for (; anc && !matched; anc = anc->getParent())
        if (itemName(anc) == names[q]->getWordData() && ++q == names.size())
          matched = true;
      // Past the top of the record the last qualifier may name the file
      // or report that holds it.
      if (!matched && q + 1 == names.size()) {
        std::string container = containerName(c);
        matched = !container.empty() && names[q]->getWordData() == container;
      }
      if (matched) {
        bindDataIdentifier(expr, c);
        ++count;
      }
    }
    if (count == 0) {
      errorHandler.PushError(ERR_3312, &expr, name.c_str());
      return false;
    }
    if (count > 1) {
      errorHandler.PushError(ERR_3311, &expr, name.c_str());
      ok = false;
    }
  }

  if (expr.getSubscriptMod())
    checkSubscriptModifier(expr);
  if (expr.getReferenceMod())
    checkReferenceModifier(expr);
  return ok;
}

bool SemanticChecker::checkSubscriptModifier(DataIdentifierExpression &expr) {
  DataDescription *item = expr.getDataDescription();
  if (!item)
    return false;
  if (!isInTable(item)) {
    errorHandler.PushError(ERR_3316, &expr);
    return false;
  }
  SubscriptModifier *subs = expr.getSubscriptMod();
  if (subs->getSubscriptSize() == 0)
    return true;
  bool ok = true;
  for (auto it = subs->getSubscriptBegin(), end = subs->getSubscriptEnd();
       it != end; ++it) {
    Expression *sub = *it;
    if (auto *arith = dyn_cast<ArithmeticExpression>(sub)) {
      if (!checkSubscriptArithmetic(*arith)) {
        errorHandler.PushError(ERR_3301, &expr);
        ok = false;
      }
      continue;
    }
    if (!semanticCheck(*sub)) {
      ok = false;
      continue;
    }
    bool valid;
    if (auto *d = dyn_cast<DataIdentifierExpression>(sub)) {
      // A subscript is a whole integer item; a part of one is refused.
      if (d->getReferenceMod()) {
        errorHandler.PushError(ERR_3316, d);
        ok = false;
        continue;
      }
      DataCategory cat = d->getDataDescription()->getDataCategory();
      valid = cat == DC_INDEX || cat == DC_NUMERIC;
    } else if (isa<FigurativeLiteralExpression>(sub)) {
      valid = operandCategory(sub) == DC_NUMERIC;
    } else {
      // A function gives an integer only when it gives a number.
      valid = isIntegerOperand(sub) &&
              (!isa<FunctionIdentifierExpression>(sub) ||
               operandCategory(sub) == DC_NUMERIC);
    }
    if (!valid) {
      errorHandler.PushError(ERR_3301, &expr);
      ok = false;
      continue;
    }
    if (auto *lit = dyn_cast<NumericLiteralExpression>(sub)) {
      const std::string text = lit->getData();
      bool zero = lit->getLiteralType() == NLT_INTEGER &&
                  text.find_first_not_of("+-0") == std::string::npos;
      if (zero) {
        errorHandler.PushWarn(ERR_3528_SUBSCRIPT_ZERO, &expr);
        lit->setData("1");
      }
    }
  }
  return ok;
}

// Whether every operand of a subscript's arithmetic is a number or an
// index (relative indexing adds to an index, which other arithmetic
// refuses). Undefined names are reported by their own check.
bool SemanticChecker::checkSubscriptArithmetic(ArithmeticExpression &arith) {
  bool ok = true;
  for (Expression *op : {arith.getOperand1(), arith.getOperand2()}) {
    if (!op)
      continue;
    if (auto *inner = dyn_cast<ArithmeticExpression>(op)) {
      ok &= checkSubscriptArithmetic(*inner);
      continue;
    }
    if (!semanticCheck(*op))
      continue;
    DataCategory cat = operandCategory(op);
    if (cat != DC_INDEX && cat != DC_NUMERIC &&
        cat != DC_INTERNAL_FLOATING_POINT && cat != DC_EXTERNAL_FLOATING_POINT)
      ok = false;
  }
  return ok;
}

bool SemanticChecker::checkReferenceModifier(Expression &expr) {
  ReferenceModifier *ref = nullptr;
  bool ok = true;
  if (auto *d = dyn_cast<DataIdentifierExpression>(&expr)) {
    ref = d->getReferenceMod();
    DataDescription *item = d->getDataDescription();
    UsageType usage = item ? item->getUsageType() : USAGE_DISPLAY;
    if (usage != USAGE_DISPLAY && usage != USAGE_DISPLAY1 &&
        usage != USAGE_NATIONAL)
      errorHandler.PushError(ERR_3316, &expr);
  } else if (auto *f = dyn_cast<FunctionIdentifierExpression>(&expr)) {
    ref = f->getReferenceMod();
    if (f->getDataCategory() != DC_ALPHANUMERIC &&
        f->getDataCategory() != DC_NATIONAL) {
      errorHandler.PushError(ERR_3315, &expr);
      ok = false;
    }
  } else {
    errorHandler.PushError(ERR_3316, &expr);
    return false;
  }
  if (!ref)
    return ok;
  Expression *from = ref->getFromExpr();
  Expression *len = ref->getCountExpr();
  if (from) {
    if (semanticCheck(*from) && !isIntegerOperand(from))
      errorHandler.PushError(ERR_3314, &expr);
  } else {
    errorHandler.PushError(ERR_3313, &expr);
  }
  if (len)
    if (semanticCheck(*len) && !isIntegerOperand(len))
      errorHandler.PushError(ERR_3314, &expr);
  return checkReferenceBounds(expr, from, len) && ok;
}

// A reference modifier written with literals lies within its item: it
// starts at position 1 or later, is at least 1 long and, for an elementary
// item of fixed length, ends at its last character position; a literal
// length longer than the item is refused whatever the start.
bool SemanticChecker::checkReferenceBounds(Expression &expr, Expression *from,
                                           Expression *len) {
  auto *start = llvm::dyn_cast_or_null<NumericLiteralExpression>(from);
  auto *count = llvm::dyn_cast_or_null<NumericLiteralExpression>(len);
  long long first = start ? std::strtoll(start->getData().c_str(), nullptr, 10)
                          : 1;
  long long length =
      count ? std::strtoll(count->getData().c_str(), nullptr, 10) : 1;
  std::string name = stmtcheck::writtenName(&expr);
  if (first < 1 || length < 1) {
    errorHandler.PushError(ERR_4101, &expr, name.c_str());
    return false;
  }
  auto *d = dyn_cast<DataIdentifierExpression>(&expr);
  DataDescription *item = d ? d->getDataDescription() : nullptr;
  if (!item || (!start && !count) || item->isGroupItem() || item->getRenames() ||
      !item->getPicture() || item->getLevelNum() == 66)
    return true;
  long long positions = static_cast<long long>(item->getAllocSize());
  // A DBCS reference counts characters of two bytes; a national one, as
  // the run time reads it, bytes.
  if (item->getUsageType() == USAGE_DISPLAY1)
    positions /= 2;
  if (positions > 0 && first + (count ? length : 1) - 1 > positions) {
    errorHandler.PushError(ERR_4102, &expr, name.c_str(),
                           std::to_string(positions).c_str());
    return false;
  }
  return true;
}
