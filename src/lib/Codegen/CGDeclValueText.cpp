// Display-form value texts: the bytes that zoned, packed, alphanumeric,
// edited, national and DBCS items hold for their VALUE clauses, figurative
// constants over a length, and the program's HIGH-VALUE and LOW-VALUE.
#include "Codegen/CGDecl.h"

#include "AST/AST.h"
#include "Analyzer/TopLevel.h"
#include "Codegen/CGEmit.h"
#include "CGDeclUtil.h"
#include "DecimalText.h"
#include "ImagePlan.h"
#include "QmAssert.h"
#include "qmcob_edit_rules.h"

#include <algorithm>

#if __has_include("Analyzer/CFG/CFG.h")
#include "Analyzer/CFG/CFG.h"
#define QMCOB_HAVE_CFG 1
#endif

using namespace qmcob;

namespace {

// `s` cut or padded with `fill` on the right to `n` bytes.
std::string fitRight(std::string s, size_t n, char fill) {
  s.resize(n, fill);
  return s;
}

// The value of a numeric VALUE at the PICTURE's scale; ZERO is 0.
bool numericValue(DataDescription &item, DecimalText &out) {
  LiteralExpression *lit = firstValueLiteral(item);
  if (!lit)
    return false;
  int scale = item.getPicture() ? item.getPicture()->getScale() : 0;
  if (auto *num = llvm::dyn_cast<NumericLiteralExpression>(lit)) {
    out = DecimalText::forItemScale(num, scale);
  } else if (auto *fig = llvm::dyn_cast<FigurativeLiteralExpression>(lit)) {
    if (fig->getFigurativeType() != FT_ZERO)
      return false;
    out = DecimalText().aligned(scale);
  } else {
    return false;
  }
  return true;
}

bool isSignedPicture(DataDescription &item) {
  return item.getPicture() && item.getPicture()->isSigned();
}

} // namespace

std::string CGDecl::getStringForDisplay(DataDescription &item) {
  // Without a text rule the item starts as it would without a VALUE clause.
  return displayTextByCategory(*this, item,
                               getStringRedefineObjectNotValue(item));
}

ImagePlan CGDecl::displayPlan(DataDescription &item) {
  ImagePlan plan;
  DataCategory cat = item.getDataCategory();
  bool text = cat == DC_ALPHABETIC || cat == DC_ALPHANUMERIC ||
              cat == DC_NATIONAL || cat == DC_NATIONAL_EDITED;
  size_t len = text && item.getPicture()
                   ? static_cast<size_t>(item.getPicture()->getSize())
                   : 0;
  if (cat == DC_NATIONAL)
    len *= 2;
  // A short text, and every other category, is its bytes; a long text is
  // what getStringForDisplayNonNumeric makes, without writing it out.
  if (len <= 65536) {
    plan.bytes(getStringForDisplay(item));
    return plan;
  }
  LiteralExpression *lit = firstValueLiteral(item);
  if (auto *fig = llvm::dyn_cast_or_null<FigurativeLiteralExpression>(lit))
    return figurativePlan(fig, len);
  auto *nn = llvm::dyn_cast_or_null<NonNumericLiteralExpression>(lit);
  if (!nn) {
    plan.bytes(getStringRedefineObjectNotValue(item));
    return plan;
  }
  bool terminated = nn->getLiteralType() == NNLT_NULL_TERMINATED;
  std::string head = terminated ? nn->getData() : literalBytes(nn);
  size_t room = terminated ? len - 1 : len;
  if (head.size() > room)
    head.resize(room);
  plan.bytes(head);
  plan.fill(cat == DC_NATIONAL ? "\x81\x40" : " ", room - head.size());
  if (terminated)
    plan.bytes(std::string(1, '\0'));
  return plan;
}

std::string CGDecl::getStringForDisplayNumeric(DataDescription &item) {
  DecimalText v;
  if (!numericValue(item, v))
    return getStringRedefineObjectNotValue(item);
  size_t d = static_cast<size_t>(item.getPicture()->getDigitNum());
  std::string text = v.lowDigits(d);
  bool negative = v.Negative && isSignedPicture(item);
  ClauseSign *sign = item.getSign();
  if (sign && sign->isSeperate()) {
    char s = negative ? '-' : '+';
    return sign->isLeading() ? s + text : text + s;
  }
  if (negative && !text.empty()) {
    size_t at = sign && sign->isLeading() ? 0 : text.size() - 1;
    text[at] = static_cast<char>(text[at] + 0x40);
  }
  return text;
}

std::string CGDecl::getStringForPacked(DataDescription &item) {
  DecimalText v;
  if (!numericValue(item, v))
    return getStringRedefineObjectNotValue(item);
  size_t n = static_cast<size_t>(item.getPicture()->getDigitNum()) / 2 + 1;
  // An over-wide value keeps its low-order digits, as a MOVE would.
  std::string digits = v.lowDigits(2 * n - 1);
  unsigned char signNibble = 0x0F;
  if (isSignedPicture(item))
    signNibble = v.Negative ? 0x0D : 0x0C;
  std::string out(n, '\0');
  for (size_t i = 0; i < n; ++i) {
    unsigned hi = static_cast<unsigned>(digits[2 * i] - '0');
    unsigned lo = i + 1 == n ? signNibble
                             : static_cast<unsigned>(digits[2 * i + 1] - '0');
    out[i] = static_cast<char>((hi << 4) | lo);
  }
  return out;
}

std::string CGDecl::getStringForDisplayNonNumeric(DataDescription &item) {
  size_t len = static_cast<size_t>(item.getPicture()->getSize());
  if (item.getDataCategory() == DC_NATIONAL)
    len *= 2;
  LiteralExpression *lit = firstValueLiteral(item);
  if (auto *fig = llvm::dyn_cast_or_null<FigurativeLiteralExpression>(lit))
    return getStringForDisplayFiguLiteral(fig, len);
  auto *nn = llvm::dyn_cast_or_null<NonNumericLiteralExpression>(lit);
  if (!nn)
    return getStringRedefineObjectNotValue(item);
  if (nn->getLiteralType() == NNLT_NULL_TERMINATED) {
    if (len == 0)
      return "";
    return fitRight(nn->getData(), len - 1, ' ') + '\0';
  }
  // A national item holds what a MOVE of the literal leaves there.
  if (item.getDataCategory() == DC_NATIONAL)
    return fitNational(literalBytes(nn), len);
  return fitRight(literalBytes(nn), len, ' ');
}

// The VALUE of an alphanumeric-edited item is its content as written: the
// literal already holds the insertion characters; only a MOVE edits.
std::string CGDecl::getStringForDisplayAlphaNumericEdited(DataDescription &item) {
  size_t len = static_cast<size_t>(item.getPicture()->getSize());
  LiteralExpression *lit = firstValueLiteral(item);
  if (auto *fig = llvm::dyn_cast_or_null<FigurativeLiteralExpression>(lit)) {
    if (fig->getFigurativeType() == FT_ZERO)
      return std::string(len, '0');
    if (fig->getFigurativeType() == FT_SPACE)
      return std::string(len, ' ');
    return getStringRedefineObjectNotValue(item);
  }
  if (auto *nn = llvm::dyn_cast_or_null<NonNumericLiteralExpression>(lit))
    return fitRight(literalBytes(nn), len, ' ');
  return getStringRedefineObjectNotValue(item);
}

// A numeric VALUE on an edited item is the text a MOVE of that literal
// leaves there: it is edited by the runtime's own rules.
std::string CGDecl::getStringForDisplayNumericEdited(DataDescription &item) {
  ClausePicture *pic = item.getPicture();
  size_t length = static_cast<size_t>(pic->getSize());
  LiteralExpression *lit = firstValueLiteral(item);
  if (auto *nn = llvm::dyn_cast_or_null<NonNumericLiteralExpression>(lit))
    return fitRight(literalBytes(nn), length, ' ');
  DecimalText v;
  if (auto *num = llvm::dyn_cast_or_null<NumericLiteralExpression>(lit))
    v = num->getLiteralType() == NLT_FLOAT
            ? DecimalText::forItemScale(num, pic->getScale())
            : DecimalText::fromLiteral(num);
  else if (!numericValue(item, v))
    return getStringRedefineObjectNotValue(item);
  if (v.Scale < 0) {
    v.Digits.append(static_cast<size_t>(-v.Scale), '0');
    v.Scale = 0;
  }
  return editedText(item, (v.Negative ? "-" : "") + v.Digits, v.Scale);
}

std::string qmcob::editedText(DataDescription &item, const std::string &value,
                              int scale) {
  ClausePicture *pic = item.getPicture();
  size_t length = static_cast<size_t>(pic->getSize());
  std::string out(std::max<size_t>(length, EDIT_BUF) + 4, ' ');
  char bad = 0;
  int n = _qmcob_edit_text(value.c_str(), scale,
                           pic->getExtendedPicture().c_str(),
                           item.getBlankZero() ? 1 : 0,
                           getTop()->getIsDecimalPointComma() ? 1 : 0,
                           &out[0], &bad);
  out.resize(n < 0 ? 0 : static_cast<size_t>(n));
  // Editing writes "$" for the currency symbol; a PICTURE written with the
  // program's own one-character symbol holds that character.
  auto *sym = pic->isDiffCurrencySymbol()
                  ? llvm::dyn_cast_or_null<NonNumericLiteralExpression>(
                        pic->getCurrencySymbolLiteral())
                  : nullptr;
  size_t at = out.find('$');
  if (sym && sym->getData().size() == 1 && at != std::string::npos)
    out[at] = sym->getData()[0];
  return fitRight(out, length, ' ');
}

// DISPLAY-1 and NATIONAL items: the bytes a MOVE of the value stores, a
// hexadecimal literal decoded, figurative constants in national units.
std::string CGDecl::getStringForDisplay1(DataDescription &item) {
  size_t len = 2 * static_cast<size_t>(item.getPicture()->getSize());
  LiteralExpression *lit = firstValueLiteral(item);
  if (auto *fig = llvm::dyn_cast_or_null<FigurativeLiteralExpression>(lit)) {
    // The national forms, whatever mark the constant carries.
    FigurativeLiteralExpression national(fig, fig->getFigurativeType(),
                                         fig->getLiteral());
    national.setIsNational(true);
    return getStringForDisplayFiguLiteral(&national, len);
  }
  auto *nn = llvm::dyn_cast_or_null<NonNumericLiteralExpression>(lit);
  if (!nn)
    return getStringRedefineObjectNotValue(item);
  return fitNational(literalBytes(nn), len);
}

// A figurative constant over `length` bytes. Its national form is the
// character a MOVE to a national item stores, the full-width form the run
// time's conversion gives (zero 82 4F, space 81 40, quotation mark FA 57;
// HIGH-VALUE and LOW-VALUE FF FF and 00 00), so that VALUE, MOVE and a
// comparison agree.
std::string CGDecl::getStringForDisplayFiguLiteral(FigurativeLiteralExpression *fig,
                                                   size_t length) {
  FigurativeType t = fig->getFigurativeType();
  char single = 0;
  const char *unit = nullptr;
  switch (t) {
  case FT_ZERO:
    single = '0', unit = "\x82\x4F";
    break;
  case FT_SPACE:
    single = ' ', unit = "\x81\x40";
    break;
  case FT_HIGH_VALUE:
    single = static_cast<char>(findHighLowValue(true));
    unit = "\xFF\xFF";
    break;
  case FT_LOW_VALUE:
    single = static_cast<char>(findHighLowValue(false));
    unit = "\0\0";
    break;
  case FT_QUOTE:
    single = '"', unit = "\xFA\x57";
    break;
  case FT_ALL: {
    LiteralExpression *rep = fig->getLiteral();
    if (auto *f = llvm::dyn_cast_or_null<FigurativeLiteralExpression>(rep))
      return getStringForDisplayFiguLiteral(f, length);
    auto *nn = llvm::dyn_cast_or_null<NonNumericLiteralExpression>(rep);
    std::string text = nn ? literalBytes(nn) : std::string();
    // An empty or missing literal cannot be repeated: blanks.
    if (text.empty())
      return std::string(length, ' ');
    std::string out;
    while (out.size() < length)
      out += text;
    out.resize(length);
    return out;
  }
  default:
    // NULL and symbolic characters have no text: zero bytes.
    return std::string(length, '\0');
  }
  if (!fig->getIsNational())
    return std::string(length, single);
  std::string out;
  for (size_t i = 0; i < length / 2; ++i)
    out.append(unit, 2);
  // An odd length leaves one byte: a blank.
  out.resize(length, ' ');
  return out;
}

unsigned char CGDecl::findHighLowValue(bool high) {
  const unsigned char fallback = high ? 0xFF : 0x00;
  SourceUnit *unit = nullptr;
#ifdef QMCOB_HAVE_CFG
  if (CFGFunc *fn = getTop()->getCurrentCFGFunction())
    unit = fn->getSourceUnit();
#endif
  if (!unit)
    unit = getTop()->getCurrentSourceUnit();
  if (!unit || !unit->getEnvironmentDivision())
    return fallback;
  ConfigurationSection *config =
      unit->getEnvironmentDivision()->getConfigurationSection();
  if (!config || !config->getObjectComputer() ||
      !config->getObjectComputer()->getSequence())
    return fallback;
  Word *name = config->getObjectComputer()->getSequence()->getSequence();
  ParaSpecialNames *special = config->getSpecialNames();
  if (!name || !special || special->getAlphabetListSize() == 0)
    return fallback;
  for (auto it = special->getAlphabetListBegin(),
            end = special->getAlphabetListEnd();
       it != end; ++it) {
    ClauseAlphabet *a = *it;
    if (a->getAlphabetName() &&
        a->getAlphabetName()->getWordData() == name->getWordData())
      return static_cast<unsigned char>(high ? a->getHighValue()
                                             : a->getLowValue());
  }
  return fallback;
}
