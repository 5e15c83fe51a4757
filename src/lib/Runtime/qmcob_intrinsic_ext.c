/* The intrinsic functions of the 2014 standard and of Enterprise COBOL 6
   that follow the first 72 kinds: one entry, which the generated code calls
   with the function's kind, its result area and its operands. Text results
   are written into the area (at most `limit` bytes) and their length is
   returned; integer results are returned; decimal results are written into
   the area as a number scaled by 10^limit; double results go to the area. */
#include "qmcob_intrinsic_ext.h"

#include "AST/NumericText.h"

#include <math.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#define QMCOB_EXT_MAX_ARGS 255

static const char *tptr(const qmcob_operand *op) {
  return op && op->str_len > 0 ? (const char *)op->data.ptr : "";
}

static int tlen(const qmcob_operand *op) {
  return op && op->str_len > 0 ? op->str_len : 0;
}

/* ---- numbers ---- */

/* The value an operand stands for, its scale applied. */
void _qmcob_ext_value(decNumber *dn, qmcob_operand *op) {
  decContext ctx;
  qmcob_dec_context(&ctx);
  if (op->storage_type == FLOAT || op->storage_type == DOUBLE) {
    char text[40];
    double d = op->storage_type == FLOAT ? (double)op->data.f : op->data.d;
    snprintf(text, sizeof text, "%.17g", d);
    decNumberFromString(dn, text, &ctx);
    return;
  }
  _qmcob_decimal_of(dn, op);
  if (op->data_category == DC_NUMERIC)
    _qmcob_unscale(dn, op->scale, &ctx);
}

/* Writes `v` as the decimal result at `scale`: v * 10^scale, truncated. */
void _qmcob_ext_decimal(decNumber *result, const decNumber *v, int scale) {
  decContext ctx;
  qmcob_dec_context(&ctx);
  decNumber p, t;
  _qmcob_dec_from_uint64(&p, 1);
  _qmcob_dec_scale_up(&p, scale);
  decNumberMultiply(&t, v, &p, &ctx);
  ctx.round = DEC_ROUND_DOWN;
  decNumberToIntegralValue(result, &t, &ctx);
}

static void decimal_of_text(decNumber *result, const char *text, int scale) {
  decContext ctx;
  qmcob_dec_context(&ctx);
  decNumber v;
  decNumberFromString(&v, text, &ctx);
  _qmcob_ext_decimal(result, &v, scale);
}

/* ABS and FRACTION-PART: exact in decimal. */
static void absolute(decNumber *result, qmcob_operand *op, int scale) {
  decContext ctx;
  qmcob_dec_context(&ctx);
  decNumber v;
  _qmcob_ext_value(&v, op);
  decNumberAbs(&v, &v, &ctx);
  _qmcob_ext_decimal(result, &v, scale);
}

static void fraction_part(decNumber *result, qmcob_operand *op, int scale) {
  decContext ctx;
  qmcob_dec_context(&ctx);
  decNumber v, whole;
  _qmcob_ext_value(&v, op);
  ctx.round = DEC_ROUND_DOWN;
  decNumberToIntegralValue(&whole, &v, &ctx);
  decNumberSubtract(&v, &v, &whole, &ctx);
  _qmcob_ext_decimal(result, &v, scale);
}

static int32_t sign_of(qmcob_operand *op) {
  decNumber v;
  _qmcob_ext_value(&v, op);
  if (decNumberIsZero(&v))
    return 0;
  return decNumberIsNegative(&v) ? -1 : 1;
}

/* ---- numeric texts: NUMVAL-F ---- */

static double numval_f(qmcob_operand *op, char dp) {
  char clean[512];
  if (qmcob_numval_check(tptr(op), tlen(op), QMCOB_NV_FLOAT, NULL, 0, dp, clean,
                         (int)sizeof clean) != 0)
    return 0.0;
  return strtod(clean, NULL);
}

/* ---- text ---- */

static int is_digit(char c) { return c >= '0' && c <= '9'; }
static char upper(char c) { return c >= 'a' && c <= 'z' ? (char)(c - 32) : c; }

static int32_t put_bytes(char *out, int32_t at, int32_t limit, const char *s,
                         int n) {
  if (at + n > limit)
    n = limit - at;
  if (n > 0) {
    memcpy(out + at, s, (size_t)n);
    at += n;
  }
  return at;
}

/* TRIM: blanks off either end, or the spaces of a two-byte text, a
   character of two bytes at a time. */
static int32_t trim(char *out, int32_t limit, qmcob_operand *op, int lead,
                    int trail) {
  const char *s = tptr(op);
  int b = 0, e = tlen(op);
  if (op && _qmcob_two_byte_text(op)) {
    const unsigned char *u = (const unsigned char *)s;
    if ((e & 1) == 0) {
      while (lead && b < e && _qmcob_two_byte_space(u + b))
        b += 2;
      while (trail && e > b && _qmcob_two_byte_space(u + e - 2))
        e -= 2;
    } else {
      while (lead && b + 1 < e && _qmcob_two_byte_space(u + b))
        b += 2;
    }
    return put_bytes(out, 0, limit, s + b, e - b);
  }
  while (lead && b < e && s[b] == ' ')
    ++b;
  while (trail && e > b && s[e - 1] == ' ')
    --e;
  return put_bytes(out, 0, limit, s + b, e - b);
}

static int32_t concatenate(char *out, int32_t limit, int n, qmcob_operand **a) {
  int32_t at = 0;
  for (int i = 0; i < n; ++i)
    at = put_bytes(out, at, limit, tptr(a[i]), tlen(a[i]));
  return at;
}

static int same_text(const char *a, const char *b, int n, int anyCase,
                     int wide) {
  if (!anyCase)
    return memcmp(a, b, (size_t)n) == 0;
  int i = 0;
  if (wide)
    for (; i + 1 < n; i += 2) {
      unsigned char x[2], y[2];
      _qmcob_two_byte_case((const unsigned char *)a + i, x, 1);
      _qmcob_two_byte_case((const unsigned char *)b + i, y, 1);
      if (x[0] != y[0] || x[1] != y[1])
        return 0;
    }
  for (; i < n; ++i)
    if (upper(a[i]) != upper(b[i]))
      return 0;
  return 1;
}

/* Left to right, at each position the first pair whose old text starts
   there is replaced and the scan resumes after it; in a two-byte text the
   positions are its characters. */
static int32_t substitute(char *out, int32_t limit, int n, qmcob_operand **a,
                          int anyCase) {
  const char *s = tptr(a[0]);
  int len = tlen(a[0]);
  int step = _qmcob_two_byte_text(a[0]) ? 2 : 1;
  int32_t at = 0;
  for (int i = 0; i < len;) {
    int done = 0;
    for (int p = 1; p + 1 < n; p += 2) {
      int k = tlen(a[p]);
      if (k > 0 && i + k <= len &&
          same_text(s + i, tptr(a[p]), k, anyCase, step == 2)) {
        at = put_bytes(out, at, limit, tptr(a[p + 1]), tlen(a[p + 1]));
        i += k;
        done = 1;
        break;
      }
    }
    if (!done) {
      int k = i + step <= len ? step : len - i;
      at = put_bytes(out, at, limit, s + i, k);
      i += k;
    }
  }
  return at;
}

static int32_t hex_of(char *out, int32_t limit, qmcob_operand *op) {
  static const char digits[] = "0123456789ABCDEF";
  const unsigned char *s = (const unsigned char *)tptr(op);
  int32_t at = 0;
  for (int i = 0; i < tlen(op) && at + 2 <= limit; ++i) {
    out[at++] = digits[s[i] >> 4];
    out[at++] = digits[s[i] & 15];
  }
  return at;
}

static int hex_digit(char c) {
  if (is_digit(c))
    return c - '0';
  c = upper(c);
  return c >= 'A' && c <= 'F' ? c - 'A' + 10 : 0;
}

/* Pairs of hexadecimal digits to bytes; a last single digit is the high
   half of a byte; a character that is no digit counts as 0. */
static int32_t hex_to_char(char *out, int32_t limit, qmcob_operand *op) {
  const char *s = tptr(op);
  int n = tlen(op);
  int32_t at = 0;
  for (int i = 0; i < n && at < limit; i += 2)
    out[at++] =
        (char)(hex_digit(s[i]) << 4 | (i + 1 < n ? hex_digit(s[i + 1]) : 0));
  return at;
}

static int32_t bit_of(char *out, int32_t limit, qmcob_operand *op) {
  const unsigned char *s = (const unsigned char *)tptr(op);
  int32_t at = 0;
  for (int i = 0; i < tlen(op) && at + 8 <= limit; ++i)
    for (int b = 7; b >= 0; --b)
      out[at++] = (char)('0' + (s[i] >> b & 1));
  return at;
}

/* Groups of eight bits to bytes; a last short group is filled with 0 bits
   on the right; a character other than 1 counts as 0. */
static int32_t bit_to_char(char *out, int32_t limit, qmcob_operand *op) {
  const char *s = tptr(op);
  int n = tlen(op);
  int32_t at = 0;
  for (int i = 0; i < n && at < limit; i += 8) {
    unsigned v = 0;
    for (int b = 0; b < 8; ++b)
      v = v << 1 | (i + b < n && s[i + b] == '1');
    out[at++] = (char)v;
  }
  return at;
}

/* ---- UTF-8 ---- */

int _qmcob_utf8_char(const unsigned char *s, int n) {
  unsigned c = s[0];
  int k;
  unsigned min;
  if (c < 0x80)
    return 1;
  if (c >= 0xC2 && c <= 0xDF) {
    k = 2;
    min = 0x80;
  } else if (c >= 0xE0 && c <= 0xEF) {
    k = 3;
    min = 0x800;
  } else if (c >= 0xF0 && c <= 0xF4) {
    k = 4;
    min = 0x10000;
  } else {
    return 0;
  }
  if (k > n)
    return 0;
  unsigned v = c & (0x7F >> k);
  for (int i = 1; i < k; ++i) {
    if ((s[i] & 0xC0) != 0x80)
      return 0;
    v = v << 6 | (s[i] & 0x3F);
  }
  if (v < min || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF))
    return 0;
  return k;
}

/* The byte width of the character at `i`: an ill-formed byte is a
   character of its own. */
static int utf8_width(const unsigned char *s, int n, int i) {
  int k = _qmcob_utf8_char(s + i, n - i);
  return k ? k : 1;
}

/* The 0-based byte offset of character `nth` (1-based), -1 past the end. */
static int utf8_offset(const unsigned char *s, int n, int64_t nth) {
  if (nth < 1)
    return -1;
  int i = 0;
  for (int64_t c = 1; i < n; ++c) {
    if (c == nth)
      return i;
    i += utf8_width(s, n, i);
  }
  return -1;
}

static int32_t utf8_function(int kind, char *out, int32_t limit, int n,
                             qmcob_operand **a) {
  const unsigned char *s = (const unsigned char *)tptr(a[0]);
  int len = tlen(a[0]);
  switch (kind) {
  case QM_FN_ULENGTH: {
    int32_t count = 0;
    for (int i = 0; i < len; i += utf8_width(s, len, i))
      ++count;
    return count;
  }
  case QM_FN_UVALID:
  case QM_FN_USUPPLEMENTARY:
    for (int i = 0; i < len;) {
      int k = _qmcob_utf8_char(s + i, len - i);
      if (k == 0)
        return kind == QM_FN_UVALID ? i + 1 : 0;
      if (k == 4 && kind == QM_FN_USUPPLEMENTARY)
        return i + 1;
      i += k;
    }
    return 0;
  case QM_FN_UPOS:
  case QM_FN_UWIDTH: {
    int at = utf8_offset(s, len, _qmcob_operand_get_int64(a[1]));
    if (at < 0)
      return 0;
    return kind == QM_FN_UPOS ? at + 1 : utf8_width(s, len, at);
  }
  default: { /* USUBSTR */
    int64_t count = n > 2 ? _qmcob_operand_get_int64(a[2]) : 0;
    int from = utf8_offset(s, len, _qmcob_operand_get_int64(a[1]));
    if (from < 0 || count < 1)
      return 0;
    int to = from;
    for (int64_t c = 0; c < count && to < len; ++c)
      to += utf8_width(s, len, to);
    return put_bytes(out, 0, limit, (const char *)s + from, to - from);
  }
  }
}

/* The integer part of an operand's value, bounded to 64 bits. */
static const char PiText[] = "3.141592653589793238462643383279502884197";
static const char EText[] = "2.718281828459045235360287471352662497757";

QMCOB_EXPORT int32_t qmcob_intrinsic_ext(int32_t kind, void *result,
                                         int32_t limit, int32_t count, ...) {
  qmcob_operand *a[QMCOB_EXT_MAX_ARGS + 1] = {0};
  va_list ap;
  va_start(ap, count);
  if (count > QMCOB_EXT_MAX_ARGS)
    count = QMCOB_EXT_MAX_ARGS;
  for (int i = 0; i < count; ++i)
    a[i] = va_arg(ap, qmcob_operand *);
  va_end(ap);
  char *out = result;
  /* The readers of numeric texts take `limit` 1 under DECIMAL-POINT IS
     COMMA. */
  char dp = limit == 1 ? ',' : '.';
  switch (kind) {
  case QM_FN_TRIM:
    return trim(out, limit, a[0], 1, 1);
  case QM_FN_TRIM_LEADING:
    return trim(out, limit, a[0], 1, 0);
  case QM_FN_TRIM_TRAILING:
    return trim(out, limit, a[0], 0, 1);
  case QM_FN_CONCATENATE:
    return concatenate(out, limit, count, a);
  case QM_FN_SUBSTITUTE:
  case QM_FN_SUBSTITUTE_CASE:
    return substitute(out, limit, count, a, kind == QM_FN_SUBSTITUTE_CASE);
  case QM_FN_BYTE_LENGTH:
  case QM_FN_LENGTH_AN:
    return tlen(a[0]);
  case QM_FN_HEX_OF:
    return hex_of(out, limit, a[0]);
  case QM_FN_HEX_TO_CHAR:
    return hex_to_char(out, limit, a[0]);
  case QM_FN_BIT_OF:
    return bit_of(out, limit, a[0]);
  case QM_FN_BIT_TO_CHAR:
    return bit_to_char(out, limit, a[0]);
  case QM_FN_ABS:
    absolute(result, a[0], limit);
    return 0;
  case QM_FN_SIGN:
    return sign_of(a[0]);
  case QM_FN_PI:
    decimal_of_text(result, PiText, limit);
    return 0;
  case QM_FN_E:
    decimal_of_text(result, EText, limit);
    return 0;
  case QM_FN_EXP:
    *(double *)result = exp(operand_get_double(a[0]));
    return 0;
  case QM_FN_EXP10:
    *(double *)result = pow(10.0, operand_get_double(a[0]));
    return 0;
  case QM_FN_FRACTION_PART:
    fraction_part(result, a[0], limit);
    return 0;
  case QM_FN_NUMVAL_F:
    *(double *)result = numval_f(a[0], dp);
    return 0;
  case QM_FN_TEST_NUMVAL:
    return qmcob_numval_check(tptr(a[0]), tlen(a[0]), QMCOB_NV_PLAIN, NULL, 0,
                              dp, NULL, 0);
  case QM_FN_TEST_NUMVAL_C:
    if (count > 1)
      return qmcob_numval_check(tptr(a[0]), tlen(a[0]), QMCOB_NV_CURRENCY,
                                tptr(a[1]), tlen(a[1]), dp, NULL, 0);
    return qmcob_numval_check(tptr(a[0]), tlen(a[0]), QMCOB_NV_CURRENCY, "$", 1,
                              dp, NULL, 0);
  case QM_FN_TEST_NUMVAL_F:
    return qmcob_numval_check(tptr(a[0]), tlen(a[0]), QMCOB_NV_FLOAT, NULL, 0,
                              dp, NULL, 0);
  case QM_FN_ULENGTH:
  case QM_FN_UPOS:
  case QM_FN_USUBSTR:
  case QM_FN_UVALID:
  case QM_FN_UWIDTH:
  case QM_FN_USUPPLEMENTARY:
    return utf8_function(kind, out, limit, count, a);
  default:
    return _qmcob_ext_date(kind, result, limit, count, a);
  }
}
