// Decimal values as digit strings: numeric literals and their alignment to a
// PICTURE's scale, without the overflow of fixed-width integers.
#ifndef QMCOB_CODEGEN_DECIMALTEXT_H
#define QMCOB_CODEGEN_DECIMALTEXT_H

#include <cstdint>
#include <string>

namespace qmcob {

class NumericLiteralExpression;

struct DecimalText {
  bool Negative = false;
  // Decimal digits, most significant first; at least one.
  std::string Digits = "0";
  // Digits right of the decimal point: never negative for a literal;
  // negative after alignment to a PICTURE whose P positions stand right of
  // its digits (the digits then count in units of 10^-Scale).
  int Scale = 0;

  // The literal's value (an exponent is applied to the digits).
  static DecimalText fromLiteral(const NumericLiteralExpression *lit);
  // The value a fixed-point item of `scale` decimals takes from the
  // literal: a floating-point literal whose value has more decimals than
  // that becomes its double rounded in the last place with at most 18
  // significant digits, as a MOVE converts it; any other literal is
  // aligned (truncated), so a value the item holds is stored exactly.
  static DecimalText forItemScale(const NumericLiteralExpression *lit,
                                  int scale);
  // The double of a floating-point literal.
  static double floatValue(const NumericLiteralExpression *lit);

  bool isZero() const;
  // Whether the value has no nonzero digit past `scale` decimals.
  bool holdsAt(int scale) const;
  // The same value at `scale`: zeros appended, or surplus fraction digits
  // dropped (truncation toward zero).
  DecimalText aligned(int scale) const;
  // The `n` low-order digits, zero-filled on the left.
  std::string lowDigits(size_t n) const;
  // The value as a 64-bit integer of its digits; more than 18 digits keep
  // their 18 low-order ones.
  std::int64_t toInt64() const;
  // The integer of the digits in `n` bytes of two's complement (most
  // significant first when `bigEndian`), for binary items wider than 64
  // bits; high-order bits that do not fit are dropped.
  std::string toBinaryBytes(size_t n, bool bigEndian) const;
};

} // namespace qmcob

#endif
