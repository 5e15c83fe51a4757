/* Helpers shared by the runtime's source files: reading binary operands and
 * moving machine integers into and out of decimal numbers without going
 * through text. */
#include "qmcob_rt.h"

#include <string.h>

/* Value of a binary operand read signed at its storage width. */
int64_t _qmcob_binary_value(const qmcob_operand *op) {
  switch (op->storage_type) {
  case INT8:
    return (int8_t)op->data.i8;
  case INT16:
    return (int16_t)op->data.i16;
  case INT32:
    return (int32_t)op->data.i32;
  case INT64:
    return (int64_t)op->data.i64;
  default:
    QM_UNREACHABLE("Unreachable");
  }
}

/* Magnitude and sign of a binary operand. An unsigned item of 1, 2 or 4
 * bytes is read as the unsigned bits of its storage, so a halfword holding
 * 65535 stays 65535; 8-byte values are read unsigned only for unsigned
 * COMP-5 items, whose values may exceed the signed range. */
uint64_t _qmcob_binary_magnitude(const qmcob_operand *op, int *negative) {
  *negative = 0;
  if (!op->is_signed) {
    switch (op->storage_type) {
    case INT8:
      return op->data.i8;
    case INT16:
      return op->data.i16;
    case INT32:
      return op->data.i32;
    case INT64:
      if (op->is_comp5)
        return op->data.i64;
      break;
    default:
      QM_UNREACHABLE("Unreachable");
    }
  }
  int64_t v = _qmcob_binary_value(op);
  if (v >= 0)
    return (uint64_t)v;
  *negative = 1;
  return (uint64_t)0 - (uint64_t)v;
}

/* Fills a decimal number (exponent 0) with an unsigned integer. */
void _qmcob_dec_from_uint64(decNumber *dn, uint64_t v) {
  decNumberZero(dn);
  int units = 0;
  do {
    dn->lsu[units++] = (decNumberUnit)(v % 1000);
    v /= 1000;
  } while (v != 0);
  int digits = (units - 1) * 3;
  unsigned top = dn->lsu[units - 1];
  digits += top >= 100 ? 3 : top >= 10 ? 2 : 1;
  dn->digits = digits;
}

/* Fills a decimal number (exponent 0) with a signed integer. */
void _qmcob_dec_from_int64(decNumber *dn, int64_t v) {
  uint64_t mag = v < 0 ? (uint64_t)0 - (uint64_t)v : (uint64_t)v;
  _qmcob_dec_from_uint64(dn, mag);
  if (v < 0)
    dn->bits |= DECNEG;
}

/* Multiplies a decimal number by 10 to the power `by`. Past the digits of
 * the context (items of scales -30 and +31 brought to one scale) the
 * exponent carries the power, which keeps the value exact. */
void _qmcob_dec_scale_up(decNumber *dn, int by) {
  if (by <= 0)
    return;
  if (by >= DECNUMDIGITS) {
    if (!decNumberIsZero(dn))
      dn->exponent += by;
    return;
  }
  decContext ctx;
  qmcob_dec_context(&ctx);
  decNumber p;
  if (by <= 18) {
    _qmcob_dec_from_uint64(&p, exp10ULL[by]);
  } else {
    char text[DECNUMDIGITS + 2];
    text[0] = '1';
    memset(text + 1, '0', (size_t)by);
    text[by + 1] = '\0';
    decNumberFromString(&p, text, &ctx);
  }
  decNumberMultiply(dn, dn, &p, &ctx);
}

/* Drops the fraction of dn toward zero. A whole number that the context's
 * digits hold gets exponent 0; a longer one keeps its leading digits and a
 * positive exponent, so that it keeps its size for the size check. */
void _qmcob_dec_integral(decNumber *dn, decContext *ctx) {
  if (decNumberIsSpecial(dn))
    return;
  if (decNumberIsZero(dn)) {
    decNumberZero(dn);
    return;
  }
  if (dn->exponent < 0) {
    decContext down = *ctx;
    down.round = DEC_ROUND_DOWN;
    decNumberToIntegralValue(dn, dn, &down);
    if (decNumberIsZero(dn))
      decNumberZero(dn);
  } else if (dn->exponent > 0 && dn->digits + dn->exponent <= DECNUMDIGITS) {
    decNumber whole;
    decNumberZero(&whole);
    decNumberQuantize(dn, dn, &whole, ctx);
  }
}

/* Multiplies dn by 10^k (k >= 0) or drops its last -k digits toward zero.
 * Dropping moves the exponent and cuts the fraction, so that a value whose
 * integer part is longer than the context's digits keeps its size for the
 * size check instead of becoming NaN. */
void _qmcob_dec_shift(decNumber *dn, int k, decContext *ctx) {
  if (k == 0)
    return;
  if (k > 0) {
    _qmcob_dec_scale_up(dn, k);
    return;
  }
  if (decNumberIsZero(dn) || decNumberIsSpecial(dn))
    return;
  dn->exponent += k;
  _qmcob_dec_integral(dn, ctx);
}

/* r = a - b * (a / b truncated), exactly, with the sign of a. Past 60
 * digits of integer quotient the dividend is reduced by its leading digits
 * first: a = t * 10^K, then r = ((t rem b) * 10^j rem b) ... in steps of j
 * digits, each of whose quotients stays below 10^j. */
void _qmcob_dec_remainder(decNumber *r, const decNumber *a,
                            const decNumber *b, decContext *ctx) {
  decNumber t;
  decNumberCopy(&t, a); /* r may be a */
  decNumberRemainder(r, &t, b, ctx);
  if (!decNumberIsNaN(r) || decNumberIsSpecial(&t) || decNumberIsSpecial(b))
    return;
  int adj_a = t.exponent + t.digits - 1, adj_b = b->exponent + b->digits - 1;
  int k = adj_a - adj_b - (DECNUMDIGITS - 3);
  if (k < 0)
    k = 0;
  decNumberCopy(r, &t);
  r->exponent -= k;
  decNumberRemainder(r, r, b, ctx);
  while (k > 0 && !decNumberIsNaN(r)) {
    int j = k < DECNUMDIGITS - 10 ? k : DECNUMDIGITS - 10;
    if (!decNumberIsZero(r))
      r->exponent += j;
    decNumberRemainder(r, r, b, ctx);
    k -= j;
  }
}

/* The value of an integral decimal number with exponent 0 that fits into a
 * signed 64-bit integer; *ok is 0 (and the result 0) for anything else. */
int64_t _qmcob_dec_to_int64(const decNumber *dn, int *ok) {
  *ok = 0;
  if (dn->bits & DECSPECIAL || dn->exponent != 0 || dn->digits > 19)
    return 0;
  uint64_t mag = 0;
  int units = (dn->digits + 2) / 3;
  for (int i = units - 1; i >= 0; --i) {
    if (mag > (UINT64_MAX - dn->lsu[i]) / 1000)
      return 0;
    mag = mag * 1000 + dn->lsu[i];
  }
  int neg = (dn->bits & DECNEG) != 0;
  if (neg ? mag > (uint64_t)INT64_MAX + 1 : mag > (uint64_t)INT64_MAX)
    return 0;
  *ok = 1;
  return neg ? (int64_t)((uint64_t)0 - mag) : (int64_t)mag;
}

/* Writes the integer digits of |dn| (a positive exponent adds zeros, a
 * negative one drops fraction digits) NUL-terminated into out; returns the
 * count, at least one digit. */
int _qmcob_dec_digits(const decNumber *dn, char *out, int cap) {
  QM_ASSERT(cap > 1, "Unreachable");
  if (dn->bits & DECSPECIAL || decNumberIsZero(dn)) {
    out[0] = '0';
    out[1] = '\0';
    return 1;
  }
  uint8_t bcd[DECNUMDIGITS + 8];
  int digits = dn->digits;
  QM_ASSERT(digits <= DECNUMDIGITS, "Unreachable");
  decNumberGetBCD(dn, bcd);
  int keep = digits;
  if (dn->exponent < 0)
    keep = digits + dn->exponent;
  int n = 0;
  for (int i = 0; i < keep && n < cap - 1; ++i)
    out[n++] = (char)('0' + bcd[i]);
  for (int z = 0; dn->exponent > 0 && z < dn->exponent && n < cap - 1; ++z)
    out[n++] = '0';
  if (n == 0)
    out[n++] = '0';
  int skip = 0;
  while (skip < n - 1 && out[skip] == '0')
    ++skip;
  if (skip)
    memmove(out, out + skip, (size_t)(n - skip));
  n -= skip;
  out[n] = '\0';
  return n;
}

/* Century of a two-digit year under the year window, the window's first
 * year (1950: 00 to 49 are years of 2000 and following); 1900 without a
 * window. */
int64_t _qmcob_window_century(int64_t yy, int yearwindow) {
  return yearwindow >= 1900 && 1900 + yy < yearwindow ? 2000 : 1900;
}

/* Place of the year in a date pattern: the multiplier of a leading
 * two- or four-digit year followed by other digits, -1 when the year ends
 * the pattern, 0 when nothing follows the year (or there is none). */
int64_t _qmcob_year_place(int patten) {
  switch (patten) {
  case PATTEN_YYX:
  case PATTEN_YYYYX:
    return 10;
  case PATTEN_YYXX:
  case PATTEN_YYYYXX:
    return 100;
  case PATTEN_YYXXX:
  case PATTEN_YYYYXXX:
    return 1000;
  case PATTEN_YYXXXX:
  case PATTEN_YYYYXXXX:
    return 10000;
  case PATTEN_XYY:
  case PATTEN_XYYYY:
  case PATTEN_XXYY:
  case PATTEN_XXYYYY:
  case PATTEN_XXXYY:
  case PATTEN_XXXYYYY:
  case PATTEN_XXXXYY:
  case PATTEN_XXXXYYYY:
    return -1;
  default:
    return 0;
  }
}
