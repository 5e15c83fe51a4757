// Helpers shared by the declaration sources: item usage, digit counts, the
// binary storage size rule and the first VALUE literal.
#ifndef QMCOB_CODEGEN_CGDECLUTIL_H
#define QMCOB_CODEGEN_CGDECLUTIL_H

#include "AST/AST.h"

#include "llvm/Support/Casting.h"

#include <cstdint>
#include <string>

namespace qmcob {

// Layout facts asked at every reference to an item, found once per module:
// whether the item or an item below it is a DEPENDING ON table, and the size
// of an item without one. Each walks the item's whole subtree when asked of
// the tree, which made a reference cost the size of its record.
bool containsOdo(const DataDescription *item);
size_t fixedAllocSize(const DataDescription *item);
// Forgets them: the code generator calls it at the start of each module.
void resetLayoutFacts();

// The usage of an item: its USAGE clause, DISPLAY without one or for code 0.
inline UsageType usageOf(const DataDescription &item) {
  UsageType u = item.getUsageType();
  return u == USAGE_NONE ? USAGE_DISPLAY : u;
}

inline int digitsOf(const DataDescription &item) {
  return item.getPicture() ? item.getPicture()->getDigitNum() : 0;
}

inline int scaleOf(const DataDescription &item) {
  return item.getPicture() ? item.getPicture()->getScale() : 0;
}

inline bool isSignedItem(const DataDescription &item) {
  return item.getPicture() && item.getPicture()->isSigned();
}

// Bytes of a binary item of `digits` digits: 2, 4, 8, or 16 beyond 18
// digits, matching the item's LLVM type.
inline size_t binaryBytes(int digits) {
  if (digits <= 4)
    return 2;
  if (digits <= 9)
    return 4;
  if (digits <= 18)
    return 8;
  return 16;
}

inline size_t occursMax(const DataDescription &item) {
  ClauseOccurs *o = item.getOccurs();
  if (!o)
    return 1;
  long long m = o->getMax();
  return m > 0 ? static_cast<size_t>(m) : 1;
}

// The first literal of the first value of the item's VALUE clause.
inline LiteralExpression *firstValueLiteral(const DataDescription &item) {
  ClauseValue *v = item.getValue();
  if (!v || v->getPhraseValSize() == 0)
    return nullptr;
  return (*v->getPhraseValBegin())->getLiteral1();
}

inline std::string dataNameOf(const DataDescription &item) {
  return item.getDataName() ? item.getDataName()->getWordData() : "FILLER";
}

// Pairs of hexadecimal digits from the left; a last single digit alone. The
// checker refuses other characters; here they count as 0, never a throw.
inline std::string decodeHex(const std::string &hex) {
  auto digit = [](char c) {
    return c >= '0' && c <= '9'   ? c - '0'
           : c >= 'a' && c <= 'f' ? c - 'a' + 10
           : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                  : 0;
  };
  std::string out;
  for (size_t i = 0; i < hex.size(); i += 2) {
    int v = digit(hex[i]);
    if (i + 1 < hex.size())
      v = v * 16 + digit(hex[i + 1]);
    out += static_cast<char>(v);
  }
  return out;
}

// The bytes of a nonnumeric literal, hexadecimal kinds decoded. A national
// literal is whole characters of two bytes: an odd last byte is completed
// with a blank, so that whatever follows it starts on a character.
inline std::string literalBytes(const NonNumericLiteralExpression *lit) {
  NonNumericLiteralType k = lit->getLiteralType();
  std::string bytes = k == NNLT_HEX || k == NNLT_NATIONAL_HEX
                          ? decodeHex(lit->getData())
                          : lit->getData();
  if ((k == NNLT_NATIONAL || k == NNLT_NATIONAL_HEX) && bytes.size() % 2)
    bytes += ' ';
  return bytes;
}

// `bytes` cut or padded to `n` bytes as a national or DBCS item holds them:
// padded with national spaces (81 40) from a whole character on; a last odd
// byte is a blank.
inline std::string fitNational(std::string bytes, size_t n) {
  if (bytes.size() % 2 && bytes.size() < n)
    bytes += ' ';
  while (bytes.size() + 2 <= n)
    bytes += "\x81\x40";
  bytes.resize(n, ' ');
  return bytes;
}

// Bytes of a USAGE DISPLAY item: the digits of a numeric item (one more for
// a separate sign), else the PICTURE size; doubled for national data.
inline size_t displayBytes(const DataDescription &item) {
  ClausePicture *pic = item.getPicture();
  if (!pic)
    return 0;
  DataCategory dc = item.getDataCategory();
  size_t n = dc == DC_NUMERIC ? static_cast<size_t>(pic->getDigitNum())
                              : static_cast<size_t>(pic->getSize());
  if (item.getSign() && item.getSign()->isSeperate())
    ++n;
  if (dc == DC_NATIONAL)
    n *= 2;
  return n;
}

// The text of a USAGE DISPLAY item by its data category, from the
// generator's builder of each kind; `fallback` for the categories without
// one (DBCS pictures in DISPLAY, external floating point).
template <typename Gen>
std::string displayTextByCategory(Gen &gen, DataDescription &item,
                                  const std::string &fallback) {
  switch (item.getDataCategory()) {
  case DC_NUMERIC:
    return gen.getStringForDisplayNumeric(item);
  case DC_ALPHABETIC:
  case DC_ALPHANUMERIC:
  case DC_NATIONAL:
  case DC_NATIONAL_EDITED:
    return gen.getStringForDisplayNonNumeric(item);
  case DC_ALPHANUMERIC_EDITED:
    return gen.getStringForDisplayAlphaNumericEdited(item);
  case DC_NUMERIC_EDITED:
    return gen.getStringForDisplayNumericEdited(item);
  default:
    return fallback;
  }
}

// The largest size of an item that others redefine: its own size or that of
// its largest redefinition, OCCURS counted.
size_t largestSize(DataDescription &item);

// The text a MOVE of a value (its digits after an optional "-", `scale`
// of them decimals) leaves in a numeric-edited item, by the runtime's own
// editing rules.
std::string editedText(DataDescription &item, const std::string &value,
                       int scale);

} // namespace qmcob

#endif
