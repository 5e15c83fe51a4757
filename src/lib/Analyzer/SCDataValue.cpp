// VALUE clauses: symbolic characters turned into literals, clauses without
// effect removed, the literal against the item's category, PICTURE and usage,
// condition-name values, and whether a record's initial image is all zero
// bytes.
#include "Analyzer/SemanticChecker.h"

#include "AST/CompileOption.h"
#include "Analyzer/TopLevel.h"

#include "llvm/Support/Casting.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace qmcob;
using llvm::dyn_cast;
using llvm::dyn_cast_or_null;
using llvm::isa;

namespace {

// The ASCII code of each EBCDIC character, indexed by the EBCDIC code: the
// runtime's table.
const unsigned char EbcdicToAscii[256] = {
#define QMCOB_EBCDIC_TO_ASCII(Row, ...) __VA_ARGS__,
#include "qmcob_ebcdic.def"
};

// The lowest and highest character of the program collating sequence.
void collatingBounds(int &low, int &high) {
  low = 0;
  high = 255;
  SourceUnit *unit = TopLevel::getTopLevelInstance("")->getCurrentSourceUnit();
  if (!unit || !unit->getEnvironmentDivision())
    return;
  ConfigurationSection *config =
      unit->getEnvironmentDivision()->getConfigurationSection();
  if (!config || !config->getObjectComputer() ||
      !config->getObjectComputer()->getSequence() || !config->getSpecialNames())
    return;
  Word *name = config->getObjectComputer()->getSequence()->getSequence();
  ParaSpecialNames *special = config->getSpecialNames();
  if (!name || special->getAlphabetListSize() == 0)
    return;
  for (auto it = special->getAlphabetListBegin();
       it != special->getAlphabetListEnd(); ++it)
    if ((*it)->getAlphabetName() &&
        (*it)->getAlphabetName()->getWordData() == name->getWordData()) {
      low = static_cast<unsigned char>((*it)->getLowValue());
      high = static_cast<unsigned char>((*it)->getHighValue());
    }
}

FigurativeType figurativeType(const LiteralExpression *lit) {
  auto *fig = dyn_cast_or_null<FigurativeLiteralExpression>(lit);
  return fig ? fig->getFigurativeType() : FT_NONE;
}

// The category of a literal; none for a figurative constant that has none.
DataCategory literalCategory(const LiteralExpression *lit) {
  if (auto *fig = dyn_cast<FigurativeLiteralExpression>(lit)) {
    FigurativeType t = fig->getFigurativeType();
    if (t == FT_NONE || t == FT_SYMBOLIC || (t == FT_ALL && !fig->getLiteral()))
      return DC_NONE;
    if (t == FT_ALL)
      return literalCategory(fig->getLiteral());
  }
  return lit->getDataCategory();
}

bool isNonNumericKind(const LiteralExpression *lit,
                      std::initializer_list<NonNumericLiteralType> kinds) {
  auto *n = dyn_cast_or_null<NonNumericLiteralExpression>(lit);
  if (!n)
    return false;
  for (NonNumericLiteralType k : kinds)
    if (n->getLiteralType() == k)
      return true;
  return false;
}

// Whether the item is in an area whose VALUE clauses have no effect.
bool isValueless(const DataDescription &d) {
  return d.getStorageType() == STORAGE_FILE ||
         d.getStorageType() == STORAGE_LINKAGE;
}

// A PICTURE X(n) for a report item that has a literal but no PICTURE.
ClausePicture *alphanumericPicture(int n) {
  return new ClausePicture(
      new Node(), new Word(new Node(), "X(" + std::to_string(n) + ")", ""));
}

// The powers of ten of the outer nonzero digits of a numeric literal's
// value: 8.77E+02 has them at 2 and 0, 5.0E-05 at -5, 0.50 at -1; any form
// of zero has none.
struct ValueDigits {
  bool Zero = true;
  long long High = 0;
  long long Low = 0;
};

ValueDigits valueDigits(const std::string &text) {
  size_t i = text.empty() || (text[0] != '+' && text[0] != '-') ? 0 : 1;
  long long first = -1, last = -1; // positions of the outer nonzero digits
  long long digits = 0, fraction = 0;
  bool point = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c == '.') {
      point = true;
      continue;
    }
    if (c < '0' || c > '9')
      break;
    if (c != '0') {
      if (first < 0)
        first = digits;
      last = digits;
    }
    ++digits;
    fraction += point;
  }
  ValueDigits r;
  if (first < 0)
    return r;
  long long exponent = 0;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    // A COBOL exponent has two digits; a longer one is only bounded here
    // so that the powers stay far from overflow and the item refuses it.
    exponent = std::strtoll(text.c_str() + i + 1, nullptr, 10);
    exponent = std::max(-100000LL, std::min(exponent, 100000LL));
  }
  // Digit k of the mantissa stands for 10^(digits - 1 - k - fraction +
  // exponent).
  r.Zero = false;
  r.High = digits - 1 - first - fraction + exponent;
  r.Low = digits - 1 - last - fraction + exponent;
  return r;
}

// The powers of ten a picture's digit positions stand for run from
// 10^-scale up to 10^(digits - scale - 1): 9(3)V99 holds 10^-2 to 10^2,
// 9(3)PP 10^2 to 10^4 and PPP99 10^-5 to 10^-4.
long long lowestPower(const ClausePicture &pic) { return -pic.getScale(); }
long long highestPower(const ClausePicture &pic) {
  return static_cast<long long>(pic.getDigitNum()) - pic.getScale() - 1;
}

} // namespace

FigurativeLiteralExpression *
SemanticChecker::convertSymbolicCharacter(Word *word) {
  ParaSpecialNames *special = SemanticChecker::getCurrentSpecialNames();
  ClauseSymbolic *clause =
      special ? special->findClauseSymbolicByWord(word) : nullptr;
  if (!clause) {
    errorHandler.PushError(ERR_3140, word);
    return nullptr;
  }
  long long ordinal = 0;
  for (auto p = clause->getSymbolicListBegin(); p != clause->getSymbolicListEnd();
       ++p) {
    PhrsSymbolic *phrase = *p;
    if (phrase->getSourceListSize() == 0 || phrase->getIntegerListSize() == 0)
      continue;
    auto n = phrase->getSourceListBegin();
    auto i = phrase->getIntegerListBegin();
    for (; n != phrase->getSourceListEnd() && i != phrase->getIntegerListEnd();
         ++n, ++i)
      if ((*n)->getWordData() == word->getWordData())
        ordinal = std::strtoll((*i)->getData().c_str(), nullptr, 10);
  }
  // An ordinal outside the 256 positions has been reported by the SYMBOLIC
  // CHARACTERS check; it names no character.
  if (ordinal < 1 || ordinal > 256)
    return nullptr;
  int code = static_cast<int>(ordinal - 1);
  if (Word *alphabetName = clause->getAlphabetName()) {
    ClauseAlphabet *alphabet = special->findClauseAlphabetByWord(alphabetName);
    if (!alphabet)
      code = 0;
    else if (alphabet->getType() == ALT_EBCDIC)
      code = EbcdicToAscii[code];
  }
  std::string text = "\"";
  text += static_cast<char>(code);
  if (code == '"')
    text += '"';
  text += '"';
  auto *literal = new NonNumericLiteralExpression(word, text);
  return new FigurativeLiteralExpression(word, FT_ALL, literal);
}

bool SemanticChecker::checkClauseValue(ClauseValue *value) {
  bool ok = true;
  if (!value || value->getPhraseValSize() == 0)
    return true;
  for (auto it = value->getPhraseValBegin(); it != value->getPhraseValEnd();
       ++it) {
    PhraseValue *phrase = *it;
    if (Word *w = phrase->getWord1()) {
      FigurativeLiteralExpression *lit = convertSymbolicCharacter(w);
      if (!lit) {
        ok = false;
        continue;
      }
      phrase->setLiteral1(lit);
      phrase->setWord1(nullptr);
    }
    if (Word *w = phrase->getWord2()) {
      FigurativeLiteralExpression *lit = convertSymbolicCharacter(w);
      if (!lit) {
        ok = false;
        continue;
      }
      phrase->setLiteral2(lit);
      phrase->setWord2(nullptr);
    }
    // A hexadecimal literal gets the same check as anywhere else.
    for (LiteralExpression *lit : {phrase->getLiteral1(), phrase->getLiteral2()}) {
      if (auto *fig = dyn_cast_or_null<FigurativeLiteralExpression>(lit))
        if (fig->getFigurativeType() == FT_ALL)
          lit = fig->getLiteral();
      if (auto *text = dyn_cast_or_null<NonNumericLiteralExpression>(lit))
        ok &= semanticCheck(*text);
    }
  }
  return ok;
}

bool SemanticChecker::checkClauseValue(DataDescription &desc) {
  ClauseValue *value = desc.getValue();
  if (!checkClauseValue(value))
    return false;
  LiteralExpression *literal = nullptr;
  if (value->getPhraseValSize() > 0)
    literal = (*value->getPhraseValBegin())->getLiteral1();

  if (isValueless(desc)) {
    if (desc.getLevelNum() == 88)
      return true;
    desc.setValue(nullptr);
  }
  bool ok = true;
  if (desc.getExternal()) {
    errorHandler.PushError(ERR_3290, &desc);
    ok = false;
  }
  if (desc.getRedefines()) {
    desc.setValue(nullptr);
    return true;
  }
  for (DataDescription *a = desc.getParent(); a; a = a->getParent()) {
    bool external = a->getExternal() != nullptr;
    if (external) {
      errorHandler.PushError(ERR_3290, &desc);
      ok = false;
    }
    if (a->getRedefines()) {
      desc.setValue(nullptr);
      return true;
    }
    if (external)
      break;
  }

  if (desc.getLevelNum() != 88) {
    if (desc.isGroupItem()) {
      if (value->isListValue()) {
        errorHandler.PushError(ERR_3281, &desc);
        ok = false;
      }
      if (literal && (figurativeType(literal) == FT_NULL ||
                      (!isa<FigurativeLiteralExpression>(literal) &&
                       !isa<NonNumericLiteralExpression>(literal)))) {
        errorHandler.PushError(ERR_3281, literal);
        ok = false;
      }
      for (auto it = desc.getChildrenBegin(); it != desc.getChildrenEnd();
           ++it)
        ok &= checkGroupValue(*it);
    }
    if (literal && hasKnownCategory(desc))
      ok &= checkLiteralValue(desc, literal);
    return ok;
  }

  DataDescription *variable = desc.getCondNameParent();
  if (variable && !hasKnownCategory(*variable))
    variable = nullptr;
  for (auto it = value->getPhraseValBegin(); it != value->getPhraseValEnd();
       ++it) {
    PhraseValue *phrase = *it;
    LiteralExpression *first = phrase->getLiteral1();
    if (!first) {
      errorHandler.PushError(ERR_3204, &desc);
      return false;
    }
    if (!semanticCheck(*first))
      return false;
    DataCategory l = literalCategory(first);
    if (variable) {
      DataCategory v = variable->getDataCategory();
      bool pass = l == v;
      if (!pass && isa<FigurativeLiteralExpression>(first) &&
          v == DC_ALPHANUMERIC)
        pass = figurativeType(first) == FT_ZERO;
      else if (!pass)
        pass = (l == DC_ALPHANUMERIC &&
                (v == DC_ALPHABETIC || v == DC_ALPHANUMERIC_EDITED ||
                 v == DC_NUMERIC_EDITED)) ||
               (l == DC_NUMERIC && v == DC_NUMERIC_EDITED);
      if (!pass) {
        errorHandler.PushError(ERR_3295, &desc);
        ok = false;
      }
    }
    if (LiteralExpression *second = phrase->getLiteral2()) {
      if (!semanticCheck(*second))
        return false;
      if (literalCategory(second) != l) {
        errorHandler.PushError(ERR_3294, &desc);
        ok = false;
      }
    }
  }
  return ok;
}

bool SemanticChecker::checkGroupValue(DataDescription *desc) {
  bool ok = true;
  if (desc->isGroupItem())
    for (auto it = desc->getChildrenBegin(); it != desc->getChildrenEnd(); ++it)
      ok &= checkGroupValue(*it);
  if (desc->getJustified() || desc->getSynchronized()) {
    errorHandler.PushError(ERR_3282, desc);
    ok = false;
  }
  if (desc->getUsageType() != USAGE_DISPLAY) {
    errorHandler.PushError(ERR_3286, desc);
    ok = false;
  }
  if (desc->getValue()) {
    errorHandler.PushError(ERR_3283, desc);
    ok = false;
  }
  return ok;
}

// Whether a numeric literal's text (with a decimal point) is a value that a
// COMP-1 item cannot hold: one that rounds past the largest short float,
// to infinity. A COMP-2 item holds every exponent a literal may have.
static bool pastShortFloat(const std::string &text) {
  // 2**128 - 2**103, halfway above the largest short float: it and all
  // above it round to infinity.
  const double Halfway = 0x1.ffffffp127;
  return std::fabs(std::strtod(text.c_str(), nullptr)) >= Halfway;
}

bool SemanticChecker::checkLiteralValue(DataDescription &desc,
                                        LiteralExpression *literal) {
  bool ok = true;
  // A report that ends the check skips the zero-image decision.
  auto end = [&](ErrorCode code, Node *where) {
    errorHandler.PushError(code, where);
    return false;
  };
  auto fail = [&](ErrorCode code, Node *where) {
    errorHandler.PushError(code, where);
    ok = false;
  };
  ClausePicture *pic = desc.getPicture();
  bool report = desc.getType() == DESC_REPORT;
  auto *numeric = dyn_cast<NumericLiteralExpression>(literal);
  auto *text = dyn_cast<NonNumericLiteralExpression>(literal);
  auto *fig = dyn_cast<FigurativeLiteralExpression>(literal);
  bool comma = TopLevel::getTopLevelInstance("")->getIsDecimalPointComma();
  // A numeric literal is a literal of the language first: a mantissa of
  // more than 16 digits or an exponent past 99 is refused here as in a
  // statement, whatever the item.
  if (numeric && !semanticCheck(*numeric))
    ok = false;
  // ALL followed by a figurative constant is that constant (ALL ZEROS is
  // ZEROS), whatever the item's category.
  if (fig && fig->getFigurativeType() == FT_ALL)
    if (auto *inner =
            dyn_cast_or_null<FigurativeLiteralExpression>(fig->getLiteral())) {
      fig->setFigurativeType(inner->getFigurativeType());
      fig->setLiteral(nullptr);
    }

  switch (desc.getDataCategory()) {
  case DC_ALPHABETIC:
  case DC_ALPHANUMERIC:
  case DC_ALPHANUMERIC_EDITED:
    if (text) {
      long long capacity;
      if (desc.isGroupItem()) {
        capacity = static_cast<long long>(desc.getAllocSize());
      } else if (pic) {
        capacity = pic->getSize();
      } else if (report) {
        desc.setPicture(alphanumericPicture(text->getLength()));
        capacity = desc.getPicture()->getSize();
      } else {
        return end(ERR_3242, &desc);
      }
      if (text->getLiteralType() == NNLT_PLAIN && text->getLength() > capacity)
        return end(ERR_3292, &desc);
    } else if (fig) {
      FigurativeType t = fig->getFigurativeType();
      if (t == FT_NONE || t == FT_NULL)
        fail(ERR_3325, &desc);
    } else if (numeric) {
      fail(ERR_3293, &desc);
    }
    break;

  case DC_NUMERIC:
    if (numeric) {
      if (comma)
        numeric->convertDecimalPoint(numeric->getData());
      if (!pic)
        break; // a RENAMES of a numeric item: judged by its own entry
      if (numeric->isSigned() && !pic->isSigned())
        return end(ERR_3293, &desc);
      // Every nonzero digit of the value must stand on a digit position,
      // whatever the literal's form: 8.77E+02 fits 9(3), 5.0E-05 fits
      // V9(6), 12300 fits 9(3)PP, but 12345 does not, nor .01 PPP9.
      ValueDigits v = valueDigits(numeric->getData());
      if (!v.Zero && (v.Low < lowestPower(*pic) || v.High > highestPower(*pic)))
        return end(ERR_3292, &desc);
    } else if (fig) {
      if (fig->getFigurativeType() != FT_ZERO)
        fail(ERR_3325, &desc);
    } else if (text) {
      fail(ERR_3293, &desc);
    }
    break;

  case DC_NUMERIC_EDITED:
    if (text) {
      if (!pic) {
        if (!report)
          return end(ERR_3242, &desc);
        desc.setPicture(alphanumericPicture(text->getLength()));
        pic = desc.getPicture();
      }
      if (pic->getSize() < text->getLength())
        fail(ERR_3292, literal);
    } else if (numeric) {
      if (comma)
        numeric->convertDecimalPoint(numeric->getData());
      if (!pic) {
        if (!report)
          return end(ERR_3242, &desc);
        desc.setPicture(alphanumericPicture(numeric->getScale() +
                                            numeric->getDigitsNum()));
        pic = desc.getPicture();
      }
      // The item starts as a MOVE of the literal leaves it, which drops
      // (or, from a floating-point literal, rounds) the places past the
      // last digit position; no high-order digit may be lost: ZZ9.99
      // takes 999.99 and 1.239, but not 1000; ZZZPP takes 12300 but not
      // 123000.
      ValueDigits v = valueDigits(numeric->getData());
      if (!v.Zero && v.High > highestPower(*pic))
        fail(ERR_3292, literal);
    }
    break;

  case DC_NATIONAL: {
    bool pass = isNonNumericKind(literal, {NNLT_NATIONAL, NNLT_NATIONAL_HEX});
    if (fig) {
      switch (fig->getFigurativeType()) {
      case FT_ZERO:
      case FT_SPACE:
      case FT_HIGH_VALUE:
      case FT_LOW_VALUE:
      case FT_QUOTE:
        fig->setIsNational(true);
        pass = true;
        break;
      case FT_ALL:
        fig->setIsNational(true);
        pass = fig->getLiteral() && semanticCheck(*fig->getLiteral()) &&
               isNonNumericKind(fig->getLiteral(),
                                {NNLT_NATIONAL, NNLT_NATIONAL_HEX});
        break;
      default:
        break;
      }
    }
    if (!pass)
      fail(ERR_3576, &desc);
    break;
  }

  case DC_DBCS: {
    bool pass = isNonNumericKind(literal, {NNLT_DBCS});
    if (fig) {
      FigurativeType t = fig->getFigurativeType();
      if (t == FT_SPACE)
        pass = true;
      else if (t == FT_ALL)
        pass = fig->getLiteral() && semanticCheck(*fig->getLiteral()) &&
               isNonNumericKind(fig->getLiteral(), {NNLT_DBCS});
    }
    if (!pass)
      fail(ERR_3284, &desc);
    break;
  }

  case DC_INTERNAL_FLOATING_POINT:
    if (fig && fig->getFigurativeType() != FT_ZERO)
      fail(ERR_3325, &desc);
    else if (text)
      fail(ERR_3296, &desc);
    else if (numeric && desc.getUsageType() == USAGE_COMP1 &&
             pastShortFloat(numeric->getData()))
      return end(ERR_3292, &desc);
    break;

  case DC_POINTER:
    if (fig) {
      if (fig->getFigurativeType() != FT_NULL)
        fail(ERR_3325, &desc);
    } else {
      fail(ERR_3297, &desc);
    }
    break;

  default:
    break;
  }
  checkHaveNullValue(desc, literal);
  return ok;
}

void SemanticChecker::checkHaveNullValue(DataDescription &desc,
                                         LiteralExpression *literal) {
  DataCategory cat = desc.getDataCategory();
  FigurativeType fig = figurativeType(literal);
  bool zero = false;
  switch (cat) {
  case DC_ALPHABETIC:
  case DC_ALPHANUMERIC:
  case DC_ALPHANUMERIC_EDITED:
  case DC_NUMERIC_EDITED:
    if (auto *text = dyn_cast<NonNumericLiteralExpression>(literal))
      zero = text->getLiteralType() == NNLT_HEX &&
             text->getData().find_first_not_of('0') == std::string::npos;
    break;
  case DC_NUMERIC:
  case DC_INTERNAL_FLOATING_POINT: {
    UsageType u = desc.getUsageType();
    if (u == USAGE_DISPLAY || u == USAGE_COMP3 || u == USAGE_PACKED_DECIMAL)
      break;
    if (auto *n = dyn_cast<NumericLiteralExpression>(literal))
      zero = getLongLongFromNumericLiteral(n) == 0;
    else
      zero = fig == FT_ZERO;
    break;
  }
  case DC_POINTER:
    zero = fig == FT_NULL;
    break;
  default:
    break;
  }
  if (!zero) {
    int low, high;
    collatingBounds(low, high);
    zero = fig == FT_NULL || (fig == FT_LOW_VALUE && low == 0) ||
           (fig == FT_HIGH_VALUE && high == 0);
  }
  if (!zero && desc.getStorageType() == STORAGE_WORKING)
    desc.getRootDesc()->setHaveValue(true);
}

std::int64_t
SemanticChecker::getLongLongFromNumericLiteral(NumericLiteralExpression *lit) {
  std::string text = lit->getData();
  switch (lit->getLiteralType()) {
  case NLT_INTEGER:
    return std::strtoll(text.c_str(), nullptr, 10);
  case NLT_FIXED: {
    size_t dot = text.find('.');
    if (dot != std::string::npos)
      text.erase(dot, 1);
    return std::strtoll(text.c_str(), nullptr, 10);
  }
  case NLT_FLOAT: {
    double v = std::strtod(text.c_str(), nullptr);
    size_t e = text.find_first_of("Ee");
    std::string mantissa = text.substr(0, e);
    long long exponent =
        e == std::string::npos ? 0 : std::strtoll(text.c_str() + e + 1, nullptr, 10);
    size_t dot = mantissa.find('.');
    long long fraction =
        dot == std::string::npos
            ? 0
            : static_cast<long long>(mantissa.size()) -
                  static_cast<long long>(dot + 1);
    long long k = exponent + fraction;
    // Beyond 18 places the value no longer fits; only its being zero counts.
    for (long long i = 0; i < k && i < 19; ++i)
      v *= 10;
    lit->setScale(static_cast<int>(k));
    if (v >= 9.2e18 || v <= -9.2e18)
      return v > 0 ? INT64_MAX : INT64_MIN;
    return static_cast<std::int64_t>(v);
  }
  default:
    return 0;
  }
}

bool SemanticChecker::checkInitSpace(DataDescription &desc) {
  if (desc.isGroupItem())
    return true;
  if (!hasKnownCategory(desc))
    return false;
  if (desc.getUsageType() != USAGE_DISPLAY ||
      desc.getStorageType() != STORAGE_WORKING)
    return false;
  switch (desc.getDataCategory()) {
  case DC_ALPHABETIC:
  case DC_ALPHANUMERIC:
  case DC_NUMERIC:
  case DC_ALPHANUMERIC_EDITED:
  case DC_NUMERIC_EDITED:
    desc.getRootDesc()->setHaveValue(true);
    return true;
  default:
    return false;
  }
}
