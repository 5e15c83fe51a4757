// Checks of the identifiers that name no ordinary data item: intrinsic
// functions, special registers, file names and report names; and the
// report-declaratives bookkeeping of data references.
#include "Analyzer/SemanticChecker.h"

#include "Analyzer/TopLevel.h"
#include "AST/DateTimeFormat.h"
#include "AST/IntrinsicRules.h"
#include "AST/NumericText.h"

#include "SCStmtSupport.h"

#include "llvm/Support/Casting.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

using namespace qmcob;
using llvm::dyn_cast;
using llvm::dyn_cast_or_null;

namespace {

SourceUnit *currentUnit() {
  return TopLevel::getTopLevelInstance("")->getCurrentSourceUnit();
}

// How the category of a function's result is found.
enum ResultRule {
  RR_UNKNOWN,
  RR_NUMERIC,
  RR_ALPHANUMERIC,
  RR_NATIONAL,
  RR_ARGS,      // the category every argument shares
  RR_FIRST_ARG  // the first argument's (the others are of their own kind)
};

// clang-format off
ResultRule resultRule(IntrinsicType t) {
  switch (t) {
  case FN_IDEAL_ROUND: case FN_IDEAL_CALC: case FN_IDEAL_ABS:
  case FN_IDEAL_INDEX: case FN_IDEAL_VERIFY: case FN_IDEAL_WEEKDAY:
  case FN_IDEAL_MONTH: case FN_IDEAL_TODAY: case FN_IDEAL_YEAR:
  case FN_IDEAL_DAY: case FN_IDEAL_VERIFY_DATE: case FN_IDEAL_INTERNAL_DATE:
  case FN_IDEAL_NUMERIC: case FN_ACOS: case FN_ANNUITY: case FN_ASIN:
  case FN_ATAN: case FN_COS: case FN_DATE_OF_INTEGER: case FN_DATE_TO_YYYYMMDD:
  case FN_DAY_OF_INTEGER: case FN_DAY_TO_YYYYDDD: case FN_FACTORIAL:
  case FN_INTEGER: case FN_INTEGER_OF_DATE: case FN_INTEGER_OF_DAY:
  case FN_INTEGER_PART: case FN_LENGTH: case FN_LOG: case FN_LOG10:
  case FN_MEAN: case FN_MEDIAN: case FN_MIDRANGE: case FN_MOD: case FN_NUMVAL:
  case FN_NUMVAL_C: case FN_ORD: case FN_PRESENT_VALUE: case FN_RANDOM:
  case FN_RANGE: case FN_REM: case FN_SIN: case FN_SQRT:
  case FN_STANDARD_DEVIATION: case FN_SUM: case FN_TAN: case FN_VARIANCE:
  case FN_YEAR_TO_YYYY: case FN_YEARWINDOW:
    return RR_NUMERIC;
  case FN_IDEAL_EDIT: case FN_IDEAL_TRIM: case FN_IDEAL_TRANSLATE:
  case FN_IDEAL_HEXTOCHAR: case FN_IDEAL_CHARTOHEX: case FN_IDEAL_PAD:
  case FN_IDEAL_TIME: case FN_IDEAL_DATE: case FN_IDEAL_SUBSTR: case FN_CHAR:
  case FN_CURRENT_DATE: case FN_DISPLAY_OF: case FN_WHEN_COMPILED:
    return RR_ALPHANUMERIC;
  case FN_NATIONAL_OF:
    return RR_NATIONAL;
  case FN_ORD_MAX: case FN_ORD_MIN: case FN_LOWER_CASE:
  case FN_MAX: case FN_MIN: case FN_REVERSE: case FN_UNDATE:
  case FN_UPPER_CASE:
    return RR_ARGS;
  case FN_DATEVAL:
    return RR_FIRST_ARG;
  default:
    return RR_UNKNOWN;
  }
}
// clang-format on

// The category of a checked argument; DC_NONE when it has none.
DataCategory argumentCategory(const Expression *e) {
  switch (e->getExprType()) {
  case ET_FILE_IDENTIFIER:
  case ET_REPORT_IDENTIFIER:
  case ET_ABBR_RELATION_COMBINED:
    return DC_NONE;
  case ET_SPECIAL_REGISTER: {
    auto *sr = static_cast<const SpecialRegisterIdentifierExpression *>(e);
    if (sr->getDataDescription())
      return sr->getDataDescription()->getDataCategory();
    return sr->getType() == SR_LENGTH_OF ? DC_NUMERIC : DC_NONE;
  }
  case ET_DATA_IDENTIFIER:
    if (!static_cast<const DataIdentifierExpression *>(e)->getDataDescription())
      return DC_NONE;
    return e->getDataCategory();
  case ET_FIGURATIVE_LITERAL: {
    // ALL without a literal was refused where it stands.
    auto *fig = static_cast<const FigurativeLiteralExpression *>(e);
    if (fig->getFigurativeType() == FT_ALL && !fig->getLiteral())
      return DC_NONE;
    return e->getDataCategory();
  }
  default:
    return e->getDataCategory();
  }
}

const std::string &wordText(const Word *w) {
  static const std::string None;
  return w ? w->getWordData() : None;
}

// The source name of a function kind, as messages write it.
const char *functionName(IntrinsicType t) {
  static const char *const names[] = {
      "",
#define QMCOB_INTRINSIC(E, Name) Name,
#include "AST/Intrinsics.def"
  };
  return t < sizeof names / sizeof names[0] ? names[t] : "";
}

bool isNumberCategory(DataCategory c) {
  return c == DC_NUMERIC || c == DC_INTERNAL_FLOATING_POINT ||
         c == DC_EXTERNAL_FLOATING_POINT;
}

// The figurative constant NULL, which stands for no character and no
// number.
bool isNullConstant(const Expression *e) {
  auto *fig = dyn_cast<FigurativeLiteralExpression>(e);
  return fig && fig->getFigurativeType() == FT_NULL;
}

// A numeric item of USAGE NATIONAL: no stored form of its digits is
// defined, so it gives no number.
bool isNationalNumber(const Expression *e) {
  auto *id = dyn_cast<DataIdentifierExpression>(e);
  DataDescription *item = id ? id->getDataDescription() : nullptr;
  if (!item || id->getReferenceMod() || item->getDataCategory() != DC_NUMERIC)
    return false;
  if (ClauseRenames *r = item->getRenames())
    if (r->getFromData() && r->getFromData()->getDataDescription())
      item = r->getFromData()->getDataDescription();
  return item->getUsageType() == USAGE_NATIONAL;
}

// Whether a checked argument can stand where the rule's letter asks; the
// text of the message's requirement in `need`.
bool argumentFits(char letter, const Expression *e, const char *&need) {
  DataCategory c = argumentCategory(e);
  switch (letter) {
  case 'N':
  case 'I':
    need = letter == 'N' ? "numeric" : "an integer";
    if (isNationalNumber(e))
      return false;
    if (c == DC_NONE)
      return e->getExprType() != ET_NONNUMERIC_LITERAL;
    if (!isNumberCategory(c))
      return false;
    if (letter == 'I')
      if (auto *lit = dyn_cast<NumericLiteralExpression>(e))
        return lit->getScale() <= 0;
    return true;
  case 'n': {
    // An alphanumeric item's bytes are read as digits (an alphabetic or
    // alphanumeric-edited one holds none); a literal or a figurative
    // constant must be a number itself.
    need = "numeric";
    auto *fig = dyn_cast<FigurativeLiteralExpression>(e);
    if (fig && fig->getFigurativeType() != FT_ZERO)
      return false;
    return e->getExprType() != ET_NONNUMERIC_LITERAL && c != DC_POINTER &&
           c != DC_ALPHABETIC && c != DC_ALPHANUMERIC_EDITED &&
           c != DC_NATIONAL && c != DC_NATIONAL_EDITED && c != DC_DBCS &&
           !isNationalNumber(e);
  }
  case 'V':
    need = "a number or a text";
    return c != DC_POINTER && !isNullConstant(e) && !isNationalNumber(e);
  case 'X':
    need = "a value other than a pointer or NULL";
    return c != DC_POINTER && !isNullConstant(e);
  case 'B':
    need = "a data item or a literal";
    return e->getExprType() != ET_ARITHMETIC && !isNullConstant(e);
  default:
    need = "alphanumeric, alphabetic or national";
    return !isNumberCategory(c) && c != DC_POINTER && c != DC_INDEX &&
           e->getExprType() != ET_ARITHMETIC;
  }
}

// What a literal argument of the text `text` must hold to be valid, or
// null when it may.
const char *literalFault(char letter, const std::string &text,
                         IntrinsicType kind, size_t index) {
  if ((kind == FN_SUBSTITUTE || kind == FN_SUBSTITUTE_CASE) && index % 2 &&
      text.empty())
    return "a text of at least one character to replace";
  if (kind == FN_NUMVAL_F) {
    char dp =
        TopLevel::getTopLevelInstance("")->getIsDecimalPointComma() ? ',' : '.';
    return qmcob_numval_check(text.data(), static_cast<int>(text.size()),
                              QMCOB_NV_FLOAT, nullptr, 0, dp, nullptr, 0)
               ? "a number in the form of NUMVAL-F"
               : nullptr;
  }
  if (kind == FN_HEX_TO_CHAR) {
    if (text.size() % 2)
      return "hexadecimal digits in pairs";
    for (char c : text)
      if (!std::isxdigit(static_cast<unsigned char>(c)))
        return "hexadecimal digits in pairs";
    return nullptr;
  }
  if (kind == FN_BIT_TO_CHAR) {
    for (char c : text)
      if (c != '0' && c != '1')
        return "the digits 0 and 1";
    return nullptr;
  }
  int form = qmcob_parse_dt_format(text.data(), static_cast<int>(text.size()),
                                   nullptr);
  switch (letter) {
  case 'd':
    return form == QMCOB_FMT_DATE ? nullptr : "a date format";
  case 't':
    return form == QMCOB_FMT_TIME ? nullptr : "a time format";
  case 'x':
    return form == QMCOB_FMT_DATETIME ? nullptr : "a date and time format";
  case 'a':
    return form == QMCOB_FMT_DATE || form == QMCOB_FMT_DATETIME
               ? nullptr
               : "a date or a date and time format";
  case 'b':
    return form == QMCOB_FMT_TIME || form == QMCOB_FMT_DATETIME
               ? nullptr
               : "a time or a date and time format";
  case 'z':
    return form != QMCOB_FMT_INVALID ? nullptr
                                     : "a date, time or date and time format";
  default:
    return nullptr;
  }
}

std::string argumentCount(const IntrinsicArity &r) {
  auto args = [](unsigned n) {
    return std::to_string(n) + (n == 1 ? " argument" : " arguments");
  };
  if (r.Most == 0)
    return "no arguments";
  if (r.Least == r.Most)
    return args(r.Least);
  if (r.Most >= 255)
    return "at least " + args(r.Least);
  return "from " + std::to_string(r.Least) + " to " + args(r.Most);
}

// Whether the absolute value can take `e`: a number that loads as a binary
// integer, of at most 18 digits and not floating point. An expression is
// taken as it is.
bool absoluteValueOperand(const Expression *e) {
  if (auto *lit = dyn_cast<NumericLiteralExpression>(e)) {
    if (lit->getLiteralType() == NLT_FLOAT)
      return false;
    const std::string &text = lit->getData();
    return std::count_if(text.begin(), text.end(), [](char c) {
             return c >= '0' && c <= '9';
           }) <= 18;
  }
  if (llvm::isa<NonNumericLiteralExpression>(e))
    return false;
  if (auto *fig = dyn_cast<FigurativeLiteralExpression>(e))
    return fig->getFigurativeType() == FT_ZERO;
  auto *id = dyn_cast<DataIdentifierExpression>(e);
  DataDescription *item = id ? id->getDataDescription() : nullptr;
  if (auto *fn = dyn_cast<FunctionIdentifierExpression>(e)) {
    // Of the functions only those of an integer result give a binary one.
    const IntrinsicRule *rule = intrinsicRule(fn->getIntrinsicType());
    return rule && rule->Result == RK_INT;
  }
  if (llvm::isa<ArithmeticExpression>(e))
    return !stmtcheck::computesFloat(e);
  if (!id) {
    // A register: by the category of its value.
    DataCategory c = argumentCategory(e);
    return c == DC_NONE || isNumberCategory(c);
  }
  if (!item)
    return true;
  // A reference-modified item is alphanumeric; a pointer, an index or a
  // group holds no number either.
  if (id->getReferenceMod() || item->getDataCategory() != DC_NUMERIC)
    return false;
  UsageType u = item->getUsageType();
  if (u == USAGE_COMP1 || u == USAGE_COMP2 ||
      item->getDataCategory() == DC_EXTERNAL_FLOATING_POINT)
    return false;
  return !item->getPicture() || item->getPicture()->getDigitNum() <= 18;
}

// The category an argument shares with the others of MAX, MIN and the
// case functions: a reference to a national or DBCS item is of its item's
// class, as its characters are.
DataCategory sharedArgumentCategory(const Expression *e) {
  DataCategory c = argumentCategory(e);
  return c == DC_ALPHANUMERIC && llvm::isa<DataIdentifierExpression>(e)
             ? stmtcheck::characterCategory(e)
             : c;
}

// Gives a text function whose result keeps its arguments' class the class
// its value has, as the code generator works on it: national or DBCS when
// every argument is of that class (TRIM of a DBCS item is DBCS, of a
// national-edited item national), alphanumeric otherwise.
void typeTextResult(FunctionIdentifierExpression &fn) {
  if (!keepsTextClass(fn.getIntrinsicType()) ||
      isNumberCategory(fn.getDataCategory()))
    return;
  DataCategory wide = twoByteCategoryOf(&fn);
  if (wide != DC_NONE)
    fn.setDataCategory(wide);
  else if (twoByteClass(fn.getDataCategory()) != DC_NONE)
    fn.setDataCategory(DC_ALPHANUMERIC);
}

} // namespace

// The count of a function's arguments and the class of each, by one rule
// for every kind (the diagnostic at the argument); for the functions after
// the first 72 also what a literal must hold.
bool SemanticChecker::checkFunctionArguments(
    FunctionIdentifierExpression &fn, const std::vector<Expression *> &args) {
  IntrinsicType kind = fn.getIntrinsicType();
  IntrinsicArity arity;
  if (!intrinsicArity(kind, arity))
    return true;
  const bool extended = intrinsicRule(kind) != nullptr;
  const char *name = functionName(kind);
  bool ok = true;
  size_t n = args.size();
  bool pairs =
      (kind == FN_SUBSTITUTE || kind == FN_SUBSTITUTE_CASE) && n % 2 == 0;
  if (!extended && n < arity.Least) {
    // An omitted argument of the first kinds leaves the list short.
    errorHandler.PushError(ERR_3317, &fn);
    ok = false;
  } else if (n < arity.Least || n > arity.Most || pairs) {
    std::string count = argumentCount(arity);
    if (pairs)
      count += " (a text, then pairs of old and new texts)";
    Node *at = n > arity.Most ? static_cast<Node *>(args[arity.Most]) : &fn;
    errorHandler.PushError(ERR_3327, at, name, count.c_str());
    ok = false;
  }
  for (size_t i = 0; i < n && i < arity.Most; ++i) {
    char letter = arity.argument(i);
    const char *need = nullptr;
    if (!argumentFits(letter, args[i], need)) {
      errorHandler.PushError(ERR_3328, args[i], static_cast<int>(i + 1), name,
                             need);
      ok = false;
      continue;
    }
    if (!extended)
      continue;
    // A figurative constant other than ALL stands for one character here,
    // which no date or time format is.
    const char *fault = nullptr;
    if (auto *lit = dyn_cast<NonNumericLiteralExpression>(args[i])) {
      if (lit->getLiteralType() == NNLT_PLAIN)
        fault = literalFault(letter, lit->getData(), kind, i);
    } else if (auto *fig = dyn_cast<FigurativeLiteralExpression>(args[i])) {
      if (fig->getFigurativeType() != FT_ALL && letter &&
          std::strchr("dtxabz", letter))
        fault = literalFault(letter, " ", kind, i);
    }
    if (fault) {
      errorHandler.PushError(ERR_3329, args[i], static_cast<int>(i + 1), name,
                             fault);
      ok = false;
    }
  }
  return ok;
}

// The functions after the first 72 kinds: their arguments by the rule
// table, and the result's category.
bool SemanticChecker::checkExtendedFunction(
    FunctionIdentifierExpression &fn, const std::vector<Expression *> &args) {
  const IntrinsicRule *rule = intrinsicRule(fn.getIntrinsicType());
  fn.setDataCategory(rule->Result == RK_TEXT ? DC_ALPHANUMERIC : DC_NUMERIC);
  typeTextResult(fn);
  bool ok = checkFunctionArguments(fn, args);
  if (fn.getReferenceMod())
    checkReferenceModifier(fn);
  return ok;
}

bool SemanticChecker::semanticCheck(FunctionIdentifierExpression &fn) {
  bool ok = true;
  splitNonTableSubscripts(fn);
  std::vector<Expression *> args;
  if (fn.getFunctionArgListSize() > 0)
    args.assign(fn.getFunctionArgListBegin(), fn.getFunctionArgListEnd());
  for (Expression *a : args)
    ok &= semanticCheck(*a);
  ok &= checkAllowArgument(fn);
  if (intrinsicRule(fn.getIntrinsicType()))
    return checkExtendedFunction(fn, args) && ok;
  ok &= checkFunctionArguments(fn, args);
  // The rounding works on a number's digits at its scale, which a
  // floating-point value has not.
  DataCategory first = args.empty() ? DC_NONE : argumentCategory(args.front());
  if (fn.getIntrinsicType() == FN_IDEAL_ROUND &&
      (first == DC_INTERNAL_FLOATING_POINT ||
       first == DC_EXTERNAL_FLOATING_POINT)) {
    errorHandler.PushError(ERR_4118, args.front(),
                           stmtcheck::writtenName(args.front()).c_str());
    ok = false;
  }
  if (fn.getIntrinsicType() == FN_IDEAL_ABS && args.size() == 1 &&
      !absoluteValueOperand(args.front())) {
    errorHandler.PushError(ERR_4108, args.front(),
                           stmtcheck::writtenName(args.front()).c_str());
    ok = false;
  }

  switch (resultRule(fn.getIntrinsicType())) {
  case RR_NUMERIC:
    fn.setDataCategory(DC_NUMERIC);
    break;
  case RR_ALPHANUMERIC:
    fn.setDataCategory(DC_ALPHANUMERIC);
    break;
  case RR_NATIONAL:
    fn.setDataCategory(DC_NATIONAL);
    break;
  case RR_FIRST_ARG:
    if (!args.empty()) {
      fn.setDataCategory(argumentCategory(args.front()));
      break;
    }
    [[fallthrough]];
  case RR_ARGS: {
    // The argument rule has refused an empty list.
    if (args.empty()) {
      ok = false;
      break;
    }
    // Numbers of every usage are of one class: a list of fixed-point and
    // floating-point numbers is computed in floating point.
    DataCategory ref = sharedArgumentCategory(args.front());
    fn.setDataCategory(ref);
    for (Expression *a : args) {
      DataCategory cat = sharedArgumentCategory(a);
      if (cat == ref)
        continue;
      if (!isNumberCategory(cat) || !isNumberCategory(ref)) {
        errorHandler.PushError(ERR_3318, &fn);
        ok = false;
        fn.setDataCategory(cat);
      } else if (cat != DC_NUMERIC && fn.getDataCategory() == DC_NUMERIC) {
        fn.setDataCategory(cat);
      }
    }
    // The ordinal functions give a position, an integer, whatever the
    // class of the values they compare.
    IntrinsicType kind = fn.getIntrinsicType();
    if (kind == FN_ORD_MAX || kind == FN_ORD_MIN)
      fn.setDataCategory(DC_NUMERIC);
    // The case and order functions give the text of a number.
    if ((kind == FN_UPPER_CASE || kind == FN_LOWER_CASE ||
         kind == FN_REVERSE) &&
        isNumberCategory(fn.getDataCategory()))
      fn.setDataCategory(DC_ALPHANUMERIC);
    typeTextResult(fn);
    break;
  }
  case RR_UNKNOWN:
    errorHandler.PushError(ERR_3319, &fn);
    ok = false;
    break;
  }
  if (fn.getReferenceMod())
    checkReferenceModifier(fn);
  return ok;
}

bool SemanticChecker::checkAllowArgument(FunctionIdentifierExpression &fn) {
  if (fn.getIntrinsicType() == FN_NUMVAL)
    return checkFunctionNumval(fn);
  return true;
}

bool SemanticChecker::checkFunctionNumval(FunctionIdentifierExpression &fn) {
  if (fn.getFunctionArgListSize() == 0) {
    errorHandler.PushError(ERR_3317, &fn);
    return false;
  }
  bool ok = true;
  for (auto it = fn.getFunctionArgListBegin(), end = fn.getFunctionArgListEnd();
       it != end; ++it)
    if (argumentCategory(*it) == DC_NUMERIC) {
      errorHandler.PushError(ERR_3527_NUMVAL_ARG, &fn);
      ok = false;
    }
  return ok;
}

bool SemanticChecker::semanticCheck(SpecialRegisterIdentifierExpression &sr) {
  SpecialRegisterType t = sr.getType();
  Expression *operand = sr.getIdent();
  if (operand && operand->getExprType() == ET_SPECIAL_REGISTER) {
    // A special register has no address of its own to give.
    if (t == SR_ADDRESS_OF) {
      errorHandler.PushError(ERR_3320, &sr);
      return false;
    }
    return semanticCheck(*operand);
  }

  if (auto *data = dyn_cast_or_null<DataIdentifierExpression>(operand)) {
    bool ok = true;
    switch (t) {
    case SR_LENGTH_OF:
    case SR_ADDRESS_OF:
    case SR_LINAGE_COUNTER:
    case SR_RW_LINE_COUNTER:
    case SR_RW_PAGE_COUNTER:
    case SR_RW_PRINT_SWITCH:
      break;
    default:
      errorHandler.PushError(ERR_3320, &sr);
      ok = false;
    }
    // An address is that of a whole item.
    if (t == SR_ADDRESS_OF && data->getReferenceMod()) {
      errorHandler.PushError(ERR_3316, data);
      ok = false;
    }
    return semanticCheck(*data, false, false) && ok;
  }
  if (t == SR_LENGTH_OF || t == SR_ADDRESS_OF) {
    errorHandler.PushError(ERR_3320, &sr);
    return false;
  }

  SourceUnit *unit = currentUnit();
  DataDivision *data = unit ? unit->getDataDivision() : nullptr;

  if (t == SR_RW_PAGE_COUNTER || t == SR_RW_LINE_COUNTER) {
    ReportIdentifierExpression *report = sr.getReportExpr();
    if (report) {
      semanticCheck(*report);
    } else if (data && data->getReportSectionSize() == 1) {
      ReportDescription *rd = *data->getReportSectionBegin();
      report = new ReportIdentifierExpression(&sr, rd->getReportName());
      report->setReportDescription(rd);
      semanticCheck(*report);
      sr.setReportExpr(report);
    }
    // A counter whose report cannot be told has no item to stand for.
    ReportDescription *rd = report ? report->getReportDescription() : nullptr;
    if (!rd) {
      errorHandler.PushError(ERR_3320, &sr);
      return false;
    }
    sr.setDataDescription(t == SR_RW_PAGE_COUNTER ? rd->getPageCount()
                                                  : rd->getLineCount());
    return true;
  }

  const std::string &name = wordText(sr.getRegisterWord());
  DataDescList *found = data ? data->findItemByName(name) : nullptr;
  if (found && found->size() == 1) {
    sr.setDataDescription(found->front());
    delete found;
    return true;
  }
  if (found) {
    DataDescList items(*found);
    delete found;
    if (t == SR_LINAGE_COUNTER && sr.getFileExpr()) {
      FileIdentifierExpression *file = sr.getFileExpr();
      if (!semanticCheck(*file))
        return false;
      DataDescription *match = nullptr;
      for (DataDescription *d : items)
        if (d->getFileDescription() == file->getFileDescription())
          match = d;
      if (!match) {
        errorHandler.PushError(ERR_3320, &sr);
        return false;
      }
      sr.setDataDescription(match);
      return true;
    }
    errorHandler.PushError(t == SR_LINAGE_COUNTER ? ERR_3321 : ERR_3320, &sr);
    return false;
  }

  for (SourceUnit *u = unit ? unit->getParent() : nullptr; u;
       u = u->getParent()) {
    if (!u->getDataDivision())
      continue;
    DataDescList *outer = u->getDataDivision()->findItemByName(name);
    if (!outer)
      continue;
    size_t n = outer->size();
    DataDescription *item = outer->front();
    delete outer;
    if (n > 1)
      break;
    if (item->getGlobal()) {
      sr.setDataDescription(item);
      return true;
    }
  }
  errorHandler.PushError(ERR_3320, &sr);
  return false;
}

// Files are found in the current program, else as GLOBAL files of the
// nearest enclosing program that has one of the name.
bool SemanticChecker::semanticCheck(FileIdentifierExpression &file) {
  const std::string &name = wordText(file.getFileName());
  SourceUnit *unit = currentUnit();
  int matches = 0;
  for (SourceUnit *u = unit; u && matches == 0; u = u->getParent()) {
    DataDivision *data = u->getDataDivision();
    if (!data || data->getFileSectionSize() == 0)
      continue;
    for (FileDescription *fd : *data->getFileSection())
      if (wordText(fd->getFileName()) == name &&
          (u == unit || fd->getGlobal())) {
        file.setFileDescription(fd);
        ++matches;
      }
    if (u == unit && matches > 1) {
      errorHandler.PushError(ERR_3323, &file);
      return false;
    }
  }
  if (matches == 0) {
    errorHandler.PushError(ERR_3324, &file);
    return false;
  }
  return true;
}

bool SemanticChecker::semanticCheck(ReportIdentifierExpression &report) {
  const std::string &name = wordText(report.getReportName());
  SourceUnit *unit = currentUnit();
  bool bound = false;
  for (SourceUnit *u = unit; u && !bound; u = u->getParent()) {
    DataDivision *data = u->getDataDivision();
    if (!data || data->getReportSectionSize() == 0)
      continue;
    for (ReportDescription *rd : *data->getReportSection())
      if (wordText(rd->getReportName()) == name &&
          (u == unit || rd->getGlobal())) {
        report.setReportDescription(rd);
        bound = true;
      }
  }
  return bound;
}

bool SemanticChecker::checkDataAccessWayForRptDecl(
    DataIdentifierExpression &expr) {
  DataDescription *item = expr.getDataDescription();
  if (!inDeclaratives || !item || item->getUsedRDListSize() == 0)
    return false;
  for (auto it = item->getUsedRDListBegin(), end = item->getUsedRDListEnd();
       it != end; ++it)
    if (checkCurrentRD(*it)) {
      item->setAccessWay(1);
      break;
    }
  if (usedSrcList)
    for (ReportDataDescription *src : *usedSrcList)
      findUsedSrc(item, src);
  return false;
}

// Whether report entry `src` takes its SOURCE from a data reference that is
// subscripted by `item`, which the declaratives use: the referenced table
// is then read at its storage (the code generator takes its place again
// after the group's procedure).
bool SemanticChecker::findUsedSrc(DataDescription *item,
                                  ReportDataDescription *src) {
  ClauseSource *clause = src->getSourceClause();
  if (!clause || clause->getSourceExprListSize() == 0)
    return false;
  for (auto it = clause->getSourceExprListBegin(),
            end = clause->getSourceExprListEnd();
       it != end; ++it) {
    if ((*it)->getSourceExprType() != RSE_EXPRESSION)
      continue;
    auto *ident = dyn_cast_or_null<DataIdentifierExpression>((*it)->getExpr());
    if (!ident || !ident->getSubscriptMod() ||
        ident->getSubscriptMod()->getSubscriptSize() == 0)
      continue;
    SubscriptModifier *subs = ident->getSubscriptMod();
    for (auto s = subs->getSubscriptBegin(), se = subs->getSubscriptEnd();
         s != se; ++s) {
      auto *sub = dyn_cast<DataIdentifierExpression>(*s);
      if (!sub || sub->getDataDescription() != item)
        continue;
      if (ident->getDataDescription())
        ident->getDataDescription()->setAccessWay(1);
      return true;
    }
  }
  return false;
}

void SemanticChecker::addUsedSrc(ReportDataDescription *src) {
  if (!usedSrcList)
    usedSrcList = new ReportDataDescList();
  if (usedSrcSeen.insert(src).second)
    usedSrcList->push_back(src);
}
