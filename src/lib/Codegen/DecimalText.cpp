// Decimal values as digit strings.
#include "DecimalText.h"

#include "AST/Expression.h"
#include "qmcob_fp_fixed.h"

#include <cctype>
#include <cstdlib>

namespace qmcob {

// Leading zeros removed, "0" for nothing.
static std::string trimZeros(const std::string &d) {
  size_t i = d.find_first_not_of('0');
  return i == std::string::npos ? "0" : d.substr(i);
}

// Scans sign, digits and exponent by hand, so the value stays exact decimal: "-1.50" gives Digits
// "150", Scale 2, Negative true. Either a point or a comma starts the fraction.
DecimalText DecimalText::fromLiteral(const NumericLiteralExpression *lit) {
  DecimalText r;
  const std::string text = lit->getData();
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-'))
    r.Negative = text[i++] == '-';
  std::string digits;
  int fraction = 0;
  bool point = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c == '.' || c == ',') {
      point = true;
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      digits += c;
      if (point)
        ++fraction;
    } else {
      break;
    }
  }
  long exponent = 0;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e'))
    exponent = std::strtol(text.c_str() + i + 1, nullptr, 10);
  // value = digits * 10^(exponent - fraction); a positive power becomes
  // appended zeros (bounded: a COBOL exponent has at most two digits).
  long scale = fraction - exponent;
  // "1.5E3" has digits "15" and scale 1 - 3 = -2, so two zeros are appended, giving "1500" at
  // scale 0. Scale is thus never negative in the result.
  if (scale < 0) {
    if (-scale > 64)
      scale = -64;
    digits.append(static_cast<size_t>(-scale), '0');
    scale = 0;
  }
  r.Digits = digits.empty() ? "0" : digits;
  r.Scale = static_cast<int>(scale);
  // Zero carries no sign, so "-0" and "0" give the same result.
  if (r.isZero())
    r.Negative = false;
  return r;
}

double DecimalText::floatValue(const NumericLiteralExpression *lit) {
  std::string text = lit->getData();
  for (char &c : text)
    if (c == ',')
      c = '.';
  return std::strtod(text.c_str(), nullptr);
}

DecimalText DecimalText::forItemScale(const NumericLiteralExpression *lit,
                                      int scale) {
  DecimalText exact = fromLiteral(lit);
  // Only a floating-point literal with nonzero digits beyond the item's scale goes through a
  // double below; every other literal is cut or padded exactly in decimal.
  if (lit->getLiteralType() != NLT_FLOAT || exact.holdsAt(scale))
    return exact.aligned(scale);
  std::uint64_t digits;
  int zeros;
  int negative = _qmcob_fp_fixed(floatValue(lit), QMCOB_FP_DIGITS_DOUBLE,
                                 scale, &digits, &zeros);
  DecimalText r;
  r.Negative = negative > 0;
  r.Digits = std::to_string(negative < 0 ? 0 : digits);
  // A zero value stays the single digit "0" instead of growing trailing zeros.
  if (digits && negative >= 0)
    r.Digits.append(static_cast<size_t>(zeros), '0');
  r.Scale = scale;
  return r;
}

// True when moving to `scale` loses no nonzero digit: "1500" at scale 3 fits scale 1 because the
// dropped "00" is zero, while "1250" does not.
bool DecimalText::holdsAt(int scale) const {
  if (Scale <= scale)
    return true;
  size_t drop = static_cast<size_t>(Scale - scale);
  return drop >= Digits.size()
             ? isZero()
             : Digits.find_first_not_of('0', Digits.size() - drop) ==
                   std::string::npos;
}

bool DecimalText::isZero() const {
  return Digits.find_first_not_of('0') == std::string::npos;
}

// Cuts extra fraction digits without rounding: "129" at scale 2 becomes "12" at scale 1. A
// negative value cut down to zero loses its sign.
DecimalText DecimalText::aligned(int scale) const {
  DecimalText r = *this;
  if (scale > Scale) {
    r.Digits.append(static_cast<size_t>(scale - Scale), '0');
  } else if (scale < Scale) {
    size_t drop = static_cast<size_t>(Scale - scale);
    r.Digits = drop >= Digits.size() ? "0"
                                     : Digits.substr(0, Digits.size() - drop);
  }
  r.Scale = scale;
  if (r.isZero())
    r.Negative = false;
  return r;
}

// High-order digits are lost when there are more than n: for n = 3, "12345" gives "345" and "7"
// gives "007". Sign and scale are ignored.
std::string DecimalText::lowDigits(size_t n) const {
  std::string d = Digits;
  if (d.size() >= n)
    return d.substr(d.size() - n);
  return std::string(n - d.size(), '0') + d;
}

std::int64_t DecimalText::toInt64() const {
  std::string d = trimZeros(Digits);
  // Eighteen digits always fit a signed 64-bit integer, so neither the conversion nor the negation
  // can overflow; higher digits are dropped.
  if (d.size() > 18)
    d = d.substr(d.size() - 18);
  std::int64_t v = std::strtoll(d.c_str(), nullptr, 10);
  return Negative ? -v : v;
}

std::string DecimalText::toBinaryBytes(size_t n, bool bigEndian) const {
  // Base-256 digits by repeated division of the decimal digits, low first.
  std::string dec = trimZeros(Digits);
  std::string out(n, '\0');
  for (size_t i = 0; i < n && !(dec.empty() || dec == "0"); ++i) {
    std::string q;
    unsigned rem = 0;
    for (char c : dec) {
      rem = rem * 10 + static_cast<unsigned>(c - '0');
      // Skips leading zeros of the quotient, which ends up empty once the value is below 256 and
      // so stops the outer loop. As the remainder stays below 256, each quotient digit is at most
      // 9.
      if (!q.empty() || rem >= 256)
        q += static_cast<char>('0' + rem / 256);
      rem %= 256;
    }
    out[i] = static_cast<char>(rem);
    dec = q;
  }
  // For -300 in two bytes, 2C 01 low byte first becomes D4 FE. The carry passes on only from a
  // byte that was zero.
  if (Negative) {
    // Two's complement: invert and add one, low byte first.
    unsigned carry = 1;
    for (size_t i = 0; i < n; ++i) {
      unsigned b = (~static_cast<unsigned char>(out[i]) & 0xFFu) + carry;
      out[i] = static_cast<char>(b & 0xFFu);
      carry = b >> 8;
    }
  }
  if (bigEndian)
    out = std::string(out.rbegin(), out.rend());
  return out;
}

} // namespace qmcob
