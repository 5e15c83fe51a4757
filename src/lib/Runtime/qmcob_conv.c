/* Conversions between value forms: digit strings, DISPLAY strings, decimal
 * numbers, doubles, machine integers, packed text and national text. */
#include "qmcob_rt.h"
#include "qmcob_fp_fixed.h"

#include <float.h>
#include <inttypes.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define WORK_SIZE 256

/* Writes the low `width` decimal digits of v, zero padded, to buf. */
static void put_digits(char *buf, uint64_t v, int width) {
  for (int i = width - 1; i >= 0; --i) {
    buf[i] = (char)('0' + (int)(v % 10));
    v /= 10;
  }
}

/* Exponent form of a float or double: sign, ".", mantissa, "E", exponent. */
static int fp_exponent_form(double v, int frac_digits, char *buf) {
  char text[64];
  snprintf(text, sizeof text, "%.*E", frac_digits, v);
  char *e = strchr(text, 'E');
  if (!e) {
    size_t n = strlen(text);
    memcpy(buf, text, n);
    return (int)n;
  }
  char sign = text[0] == '-' ? '-' : ' ';
  long long mantissa = 0;
  for (const char *c = text; c < e; ++c)
    if (*c >= '0' && *c <= '9')
      mantissa = mantissa * 10 + (*c - '0');
  int exponent = atoi(e + 1) + 1;
  char out[64];
  int n = snprintf(out, sizeof out, "%c.%lldE%c%02d", sign, mantissa,
                   exponent < 0 ? '-' : ' ', exponent < 0 ? -exponent : exponent);
  memcpy(buf, out, (size_t)n);
  return n;
}

/* Absolute value of a decimal number zero padded to digit_num digits; more
 * digits than that is fatal. No terminator. */
QMCOB_EXPORT int conv_decnumber_to_string(decNumber *decnum, int digit_num,
                                          char *buf) {
  char digits[DECNUMDIGITS + 64];
  int n = _qmcob_dec_digits(decnum, digits, (int)sizeof digits);
  if (decNumberIsZero(decnum))
    n = 0;
  if (n > digit_num)
    QMCOB_FATAL0();
  memset(buf, '0', (size_t)(digit_num - n));
  memcpy(buf + digit_num - n, digits, (size_t)n);
  return 0;
}

QMCOB_EXPORT int _conv_decnumber_to_string(qmcob_operand *op1, char *buf) {
  conv_decnumber_to_string((decNumber *)op1->data.ptr, op1->digit_num, buf);
  return op1->digit_num;
}

/* Digit string of any value: binary values as zero-padded magnitudes,
 * decimal numbers likewise, floats in exponent form, addresses in decimal. */
/* The zeros of the scaling positions (PICTURE P at the right) after the
 * `n` digits of an integer value with a negative scale. */
static int append_scaling_zeros(const qmcob_operand *op1, char *buf, int n) {
  if (op1->scale >= 0)
    return n;
  memset(buf + n, '0', (size_t)-op1->scale);
  return n - op1->scale;
}

QMCOB_EXPORT int qmcob_conv_to_string(qmcob_operand *op1, char *buf) {
  switch (op1->storage_type) {
  case INT8:
  case INT16:
  case INT32:
  case INT64: {
    int neg;
    put_digits(buf, _qmcob_binary_magnitude(op1, &neg), op1->digit_num);
    return append_scaling_zeros(op1, buf, op1->digit_num);
  }
  case BIGNUM:
    return append_scaling_zeros(op1, buf, _conv_decnumber_to_string(op1, buf));
  case FLOAT:
    return fp_exponent_form((double)op1->data.f, 7, buf);
  case DOUBLE:
    return fp_exponent_form(op1->data.d, 17, buf);
  case POINTER: {
    char text[32];
    int n = snprintf(text, sizeof text, "%010" PRIuPTR,
                     (uintptr_t)op1->data.ptr);
    memcpy(buf, text, (size_t)n);
    return n;
  }
  default:
    QM_UNREACHABLE("Unreachable");
  }
}

/* Text of a number whose magnitude has the `n` digits `digits`, `places` of
 * them after the decimal point (a negative count stands for zeros after
 * them): "-" for a negative value, the integer digits without leading zeros
 * ("0" when there are none) and, when the fraction is not zero, "." and the
 * fraction without trailing zeros. At most `cap` bytes are written. */
static int plain_number_text(int negative, const char *digits, int n,
                             int places, char *buf, int cap) {
  int out = 0;
#define PUT(c)                                                                 \
  do {                                                                         \
    if (out < cap)                                                             \
      buf[out++] = (c);                                                        \
  } while (0)
  int first = 0;
  int int_len = n - places; /* digits before the point, zeros included */
  while (first < n && first < int_len && digits[first] == '0')
    ++first;
  int last = n; /* one past the last fraction digit that is not zero */
  while (last > first && last > int_len && digits[last - 1] == '0')
    --last;
  if (first == last && (places >= 0 || first == n)) {
    PUT('0');
    return out;
  }
  if (negative)
    PUT('-');
  if (first >= int_len) {
    PUT('0');
  } else {
    for (int i = first; i < n && i < int_len; ++i)
      PUT(digits[i]);
    for (int z = n; z < int_len; ++z)
      PUT('0');
  }
  if (last > int_len) {
    PUT('.');
    for (int z = int_len; z < 0; ++z)
      PUT('0');
    for (int i = int_len < 0 ? 0 : int_len; i < last; ++i)
      PUT(digits[i]);
  }
#undef PUT
  return out;
}

/* The value of a binary, decimal or floating-point operand as plain signed
 * decimal text (plain_number_text); other storage types take their
 * digit-string form. */
QMCOB_EXPORT int qmcob_conv_to_value_text(qmcob_operand *op1, char *buf) {
  char digits[DECNUMDIGITS + 64];
  int n, negative, places = op1->scale;
  if (op1->storage_type >= INT8 && op1->storage_type <= INT64) {
    uint64_t mag = _qmcob_binary_magnitude(op1, &negative);
    n = snprintf(digits, sizeof digits, "%" PRIu64, mag);
  } else if (op1->storage_type == BIGNUM) {
    const decNumber *dn = (const decNumber *)op1->data.ptr;
    if (dn->bits & DECSPECIAL) {
      buf[0] = '0';
      return 1;
    }
    uint8_t bcd[DECNUMDIGITS + 8];
    QM_ASSERT(dn->digits <= DECNUMDIGITS, "Unreachable");
    decNumberGetBCD(dn, bcd);
    n = dn->digits;
    for (int i = 0; i < n; ++i)
      digits[i] = (char)('0' + bcd[i]);
    negative = decNumberIsNegative(dn);
    places -= dn->exponent;
  } else if ((op1->storage_type == FLOAT || op1->storage_type == DOUBLE)) {
    /* The significant digits a float or double holds (FLT_DIG, DBL_DIG),
     * so that 0.1 + 0.2 reads 0.3. */
    double v = op1->storage_type == FLOAT ? (double)op1->data.f : op1->data.d;
    int precision = op1->storage_type == FLOAT ? FLT_DIG : DBL_DIG;
    if (isnan(v) || isinf(v))
      return qmcob_conv_to_string(op1, buf);
    char text[64];
    snprintf(text, sizeof text, "%.*e", precision - 1, v);
    negative = text[0] == '-';
    n = 0;
    const char *c = text + negative;
    for (; *c && *c != 'e'; ++c)
      if (*c >= '0' && *c <= '9')
        digits[n++] = *c;
    places = precision - 1 - (*c == 'e' ? atoi(c + 1) : 0);
  } else {
    return qmcob_conv_to_string(op1, buf);
  }
  return plain_number_text(negative, digits, n, places, buf, 32767);
}

/* Width of a binary storage type when its picture does not truncate. */
static int binary_full_width(int storage_type) {
  switch (storage_type) {
  case INT8:
    return 3;
  case INT16:
    return 5;
  case INT32:
    return 10;
  default:
    return 20;
  }
}

/* Width of a decimal value of `digits` digits when it is not truncated. */
static int decimal_full_width(int digits) {
  static const struct {
    int upto, width;
  } steps[] = {{19, 20}, {21, 22}, {24, 25}, {26, 27}, {28, 29},
               {31, 32}, {33, 34}, {36, 37}};
  for (size_t i = 0; i < sizeof steps / sizeof steps[0]; ++i)
    if (digits <= steps[i].upto)
      return steps[i].width;
  return 38;
}

/* DISPLAY digit string of a binary or decimal value, with its sign. */
QMCOB_EXPORT int qmcob_conv_numeric_to_display_string(qmcob_operand *op1,
                                                      char *buf, int usage,
                                                      int is_sign_leading,
                                                      int is_option_trunc) {
  int full = usage == USAGE_COMP5 || is_option_trunc == 0;
  int negative = 0, width;
  char *digits = buf;
  int sign_front;
  if (op1->storage_type >= INT8 && op1->storage_type <= INT64) {
    width = full ? binary_full_width(op1->storage_type) : op1->digit_num;
    uint64_t mag = _qmcob_binary_magnitude(op1, &negative);
    sign_front = usage != USAGE_DISPLAY || is_sign_leading;
    if (op1->is_signed && sign_front)
      ++digits;
    put_digits(digits, mag, width);
  } else if (op1->storage_type == BIGNUM) {
    width = full ? decimal_full_width(op1->digit_num) : op1->digit_num;
    decNumber *dn = (decNumber *)op1->data.ptr;
    negative = decNumberIsNegative(dn) && !decNumberIsZero(dn);
    sign_front = is_sign_leading != 0;
    if (op1->is_signed && sign_front)
      ++digits;
    conv_decnumber_to_string(dn, width, digits);
  } else {
    QM_UNREACHABLE("Unreachable");
  }
  if (!op1->is_signed)
    return width;
  char sign = negative ? '-' : '+';
  if (sign_front)
    buf[0] = sign;
  else
    buf[width] = sign;
  return width + 1;
}

/* Binary value to a decimal number. */
QMCOB_EXPORT int qmcob_conv_binary_to_decnumber(decNumber *target,
                                                qmcob_operand *op1) {
  if (op1->storage_type < INT8 || op1->storage_type > INT64)
    QM_UNREACHABLE("Unreachable");
  int negative;
  uint64_t mag = _qmcob_binary_magnitude(op1, &negative);
  _qmcob_dec_from_uint64(target, mag);
  if (negative)
    target->bits |= DECNEG;
  return 0;
}

/* Decimal text of an item (blanks and NULs read as zeros). */
QMCOB_EXPORT int qmcob_conv_string_to_decnumber(decNumber *dest,
                                                qmcob_operand *op1) {
  if (op1->storage_type != STRING)
    QM_UNREACHABLE("Unreachable");
  char text[WORK_SIZE];
  int len = op1->str_len < 0 ? 0 : op1->str_len;
  if (len > WORK_SIZE - 1)
    len = WORK_SIZE - 1;
  memcpy(text, op1->data.ptr, (size_t)len);
  for (int i = 0; i < len; ++i)
    if (text[i] == '\0' || text[i] == ' ')
      text[i] = '0';
  text[len] = '\0';
  decContext ctx;
  qmcob_dec_context(&ctx);
  decNumberFromString(dest, text, &ctx);
  return 0;
}

QMCOB_EXPORT int qmcob_conv_c_string_to_decnumber(decNumber *dest,
                                                  const char *srcbuf) {
  decContext ctx;
  qmcob_dec_context(&ctx);
  decNumberFromString(dest, srcbuf, &ctx);
  return 0;
}

/* Float or double to a decimal integer scaled to target_scale decimals:
 * rounded half away from zero in the last of them, with at most the 9
 * (float) or 18 (double) leading significant digits, the places after them
 * zero. */
QMCOB_EXPORT int qmcob_conv_FP_to_decnumber(decNumber *target,
                                            qmcob_operand *op1,
                                            int target_scale) {
  double v;
  int sig;
  if (op1->storage_type == FLOAT) {
    v = (double)op1->data.f;
    sig = QMCOB_FP_DIGITS_FLOAT;
  } else if (op1->storage_type == DOUBLE) {
    v = op1->data.d;
    sig = QMCOB_FP_DIGITS_DOUBLE;
  } else {
    QM_UNREACHABLE("Unreachable");
  }
  uint64_t n;
  int zeros;
  int negative = _qmcob_fp_fixed(v, sig, target_scale, &n, &zeros);
  if (negative < 0) {
    /* No finite number: the decimal library's own infinity or NaN. */
    decContext ctx;
    qmcob_dec_context(&ctx);
    decNumberFromString(target, isnan(v) ? "NaN" : v < 0 ? "-Inf" : "Inf",
                        &ctx);
    return 0;
  }
  if (zeros < 19 && n <= UINT64_MAX / exp10ULL[zeros]) {
    _qmcob_dec_from_uint64(target, n * exp10ULL[zeros]);
  } else {
    _qmcob_dec_from_uint64(target, n);
    _qmcob_dec_scale_up(target, zeros);
  }
  if (negative)
    target->bits |= DECNEG;
  return 0;
}

/* Any numeric or text operand to a decimal number, by its category. */
QMCOB_EXPORT int qmcob_conv_to_decnumber(decNumber *target,
                                         qmcob_operand *op1) {
  if (op1->data_category == DC_NUMERIC)
    return qmcob_conv_binary_to_decnumber(target, op1);
  if (op1->data_category == DC_INTERNAL_FLOATING_POINT)
    return qmcob_conv_FP_to_decnumber(target, op1, 0);
  if (op1->storage_type == STRING)
    return qmcob_conv_string_to_decnumber(target, op1);
  return 0;
}

/* Leading decimal floating text of an item into op2's double. */
QMCOB_EXPORT int qmcob_conv_string_to_FP(qmcob_operand *op1,
                                         qmcob_operand *op2) {
  char text[WORK_SIZE];
  int len = op1->str_len < 0 ? 0 : op1->str_len;
  if (len > WORK_SIZE - 1)
    len = WORK_SIZE - 1;
  memcpy(text, op1->data.ptr, (size_t)len);
  text[len] = '\0';
  op2->data.d = strtod(text, NULL);
  return 0;
}

/* Decimal number with the descriptor's scale to a double, the nearest one
 * (an infinity past the doubles' range). */
QMCOB_EXPORT double qmcob_conv_decnumber_to_FP(qmcob_operand *op1) {
  const decNumber *dn = (const decNumber *)op1->data.ptr;
  if (decNumberIsZero(dn))
    return 0.0;
  decNumber v;
  decNumberCopy(&v, dn);
  if (!decNumberIsSpecial(&v))
    v.exponent -= op1->scale;
  char text[DECNUMDIGITS + 16];
  decNumberToString(&v, text);
  return strtod(text, NULL);
}

/* 32-bit conversion of the library: 0 for a non-integer or out of range. */
static int32_t dec_to_int32(const qmcob_operand *op1) {
  decContext ctx;
  qmcob_dec_context(&ctx);
  decNumber copy;
  decNumberCopy(&copy, (const decNumber *)op1->data.ptr);
  return decNumberToInt32(&copy, &ctx);
}

QMCOB_EXPORT int8_t qmcob_conv_decnumber_to_int8(qmcob_operand *op1) {
  return (int8_t)(dec_to_int32(op1) & 0xFF);
}

QMCOB_EXPORT int16_t qmcob_conv_decnumber_to_int16(qmcob_operand *op1) {
  return (int16_t)(dec_to_int32(op1) & 0xFFFF);
}

QMCOB_EXPORT int32_t qmcob_conv_decnumber_to_int32(qmcob_operand *op1) {
  return dec_to_int32(op1);
}

QMCOB_EXPORT int64_t qmcob_conv_decnumber_to_int64(qmcob_operand *op1) {
  int ok;
  return _qmcob_dec_to_int64((const decNumber *)op1->data.ptr, &ok);
}

/* The integer part of op1's decimal number (its decimal places and any
 * fraction dropped), added to base (base minus it when down), as text with
 * "-" before a negative value. */
void _qmcob_dec_subscript_text(const qmcob_operand *op1, long long base,
                               int down, char *out, int cap) {
  decContext ctx;
  qmcob_dec_context(&ctx);
  ctx.round = DEC_ROUND_DOWN;
  decNumber v, b;
  decNumberCopy(&v, (const decNumber *)op1->data.ptr);
  v.exponent -= op1->scale;
  decNumberToIntegralValue(&v, &v, &ctx);
  if (base || down) {
    _qmcob_dec_from_int64(&b, base);
    if (down)
      decNumberSubtract(&v, &b, &v, &ctx);
    else
      decNumberAdd(&v, &b, &v, &ctx);
  }
  int neg = decNumberIsNegative(&v) && !decNumberIsZero(&v);
  out[0] = '-';
  _qmcob_dec_digits(&v, out + neg, cap - neg);
}

/* A subscript's decimal value as a 64-bit integer: its integer part, a
 * value past 64 bits saturated to the nearer end, which is out of the
 * range of every table. */
QMCOB_EXPORT int64_t qmcob_conv_decnumber_to_subscript(qmcob_operand *op1) {
  int ok;
  if (op1->scale == 0) {
    int64_t v = _qmcob_dec_to_int64((const decNumber *)op1->data.ptr, &ok);
    if (ok)
      return v;
  }
  char text[DECNUMDIGITS + 64];
  _qmcob_dec_subscript_text(op1, 0, 0, text, (int)sizeof text);
  return strtoll(text, NULL, 10);
}

/* Packed decimal to its digits, with a sign when valid and signed. */
QMCOB_EXPORT int qmcob_conv_packed_to_string(qmcob_operand *op1,
                                             char *str_buf) {
  const uint8_t *p = (const uint8_t *)op1->data.ptr;
  int len = op1->digit_num / 2 + 1;
  QM_ASSERT(op1->digit_num >= 0 && len < WORK_SIZE / 2, "Unreachable");
  char digits[WORK_SIZE];
  int n = 0, valid = 1;
  for (int i = 0; i < len; ++i) {
    unsigned hi = p[i] >> 4, lo = p[i] & 0x0F;
    digits[n++] = (char)('0' + hi);
    valid &= hi <= 9;
    if (i < len - 1) {
      digits[n++] = (char)('0' + lo);
      valid &= lo <= 9;
    }
  }
  unsigned sign = p[len - 1] & 0x0F;
  const char *first = digits + (op1->digit_num % 2 == 0 ? 1 : 0);
  int out = 0;
  if (valid && op1->is_signed)
    str_buf[out++] = (sign == 0xD || sign == 0xB) ? '-' : '+';
  memcpy(str_buf + out, first, (size_t)op1->digit_num);
  return out + op1->digit_num;
}

QMCOB_EXPORT int qmcob_conv_national_to_string(qmcob_operand *op1, char *buf) {
  int half = op1->str_len / 2;
  qmcob_convert_dbcs_to_sbcs(buf, half, (const char *)op1->data.ptr,
                             op1->str_len, NULL);
  buf[half] = '\0';
  return half;
}

/* National text of a value: the characters of its text form (a number's
 * digits and sign, an alphanumeric text) in their full-width forms, as a
 * national item holds them. */
QMCOB_EXPORT int qmcob_conv_to_national(qmcob_operand *op1, char *buf) {
  if (op1->storage_type != STRING) {
    /* The number's text, widened in place from its end. */
    int n = qmcob_conv_to_string(op1, buf);
    for (int i = n - 1; i >= 0; --i) {
      unsigned char c = (unsigned char)buf[i];
      buf[2 * i] = (char)_sbcs_to_dbcs_shift_jis[c][0];
      buf[2 * i + 1] = (char)_sbcs_to_dbcs_shift_jis[c][1];
    }
    buf[2 * n] = '\0';
    return 2 * n;
  }
  /* A text of unknown length comes in the 4 MB buffer: at most half of it
   * is taken. */
  int chars = op1->str_len < 0 ? 0 : op1->str_len;
  if (chars > (4194304 - 1) / 2)
    chars = (4194304 - 1) / 2;
  int twice = chars * 2;
  qmcob_convert_sbcs_to_dbcs(buf, twice, (const char *)op1->data.ptr, chars,
                             NULL);
  buf[twice] = '\0';
  return twice;
}
