/* Intrinsic function conventions, operand helpers and the numeric functions
 * (trigonometry, logarithms, SQRT, FACTORIAL, INTEGER, REM, MOD, ANNUITY,
 * PRESENT-VALUE, RANDOM, NUMVAL, NUMVAL-C). */
#include "qmcob_intrinsic.h"

#include <math.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define TEXT_SIZE 256

/* The decimal numbers are filled unit by unit where a text's digits are
 * read into them: three digits a unit. */
#if DECDPUN != 3
#error "units of three digits expected"
#endif

/* ---- operand access ---- */

QMCOB_EXPORT double operand_get_double(qmcob_operand *op) {
  /* A numeric binary value is divided by 10^scale; a negative scale (the
   * PICTURE P positions of 9(2)PP) multiplies it. */
  double divisor = 1.0, factor = 1.0;
  if (op->data_category == DC_NUMERIC) {
    for (int i = 0; i < op->scale; ++i)
      divisor *= 10.0;
    for (int i = 0; i < -op->scale; ++i)
      factor *= 10.0;
  }
  switch (op->storage_type) {
  case INT8:
  case INT16:
  case INT32:
  case INT64:
    return (double)_qmcob_binary_value(op) * factor / divisor;
  case FLOAT:
    return (double)op->data.f;
  case DOUBLE:
    return op->data.d;
  case BIGNUM:
    return qmcob_conv_decnumber_to_FP(op);
  case STRING: {
    /* A reference-modified numeric item is alphanumeric: its digits. */
    decNumber dn;
    qmcob_conv_string_to_decnumber(&dn, op);
    qmcob_operand dec = *op;
    dec.storage_type = BIGNUM;
    dec.scale = 0;
    dec.data.ptr = &dn;
    return qmcob_conv_decnumber_to_FP(&dec);
  }
  default:
    return 0.0;
  }
}

/* The integer of a decimal number without its fraction; beyond 64 bits
 * the nearest bound. */
static int64_t whole_int64(const decNumber *dn) {
  decContext ctx;
  qmcob_dec_context(&ctx);
  ctx.round = DEC_ROUND_DOWN;
  decNumber whole;
  decNumberToIntegralValue(&whole, dn, &ctx);
  int ok;
  int64_t v = _qmcob_dec_to_int64(&whole, &ok);
  if (ok || decNumberIsNaN(&whole))
    return v;
  return decNumberIsNegative(&whole) ? INT64_MIN : INT64_MAX;
}

/* The value of an integer argument: what the operand holds, a numeric
 * operand's scale applied (5.00 is 5, a PICTURE P position a power of ten),
 * without its fraction; a reference-modified numeric item (alphanumeric)
 * gives its digits. Every function that takes an integer reads it here. */
int64_t _qmcob_operand_get_int64(const qmcob_operand *op) {
  int scale = op->data_category == DC_NUMERIC ? op->scale : 0;
  decNumber dn;
  switch (op->storage_type) {
  case INT8:
  case INT16:
  case INT32:
  case INT64: {
    int64_t v = _qmcob_binary_value(op);
    if (scale == 0)
      return v;
    if (scale > 0)
      return scale > 18 ? 0 : v / exp10LL[scale];
    _qmcob_dec_from_int64(&dn, v);
    break;
  }
  case FLOAT:
  case DOUBLE: {
    double d = op->storage_type == FLOAT ? (double)op->data.f : op->data.d;
    if (d != d)
      return 0; /* NaN: no integer */
    if (d >= 9.2e18 || d <= -9.2e18)
      return d < 0 ? INT64_MIN : INT64_MAX;
    return (int64_t)d;
  }
  case BIGNUM:
    decNumberCopy(&dn, (const decNumber *)op->data.ptr);
    break;
  case STRING:
    qmcob_conv_string_to_decnumber(&dn, (qmcob_operand *)op);
    return whole_int64(&dn);
  default:
    return 0;
  }
  decContext ctx;
  qmcob_dec_context(&ctx);
  _qmcob_unscale(&dn, scale, &ctx);
  return whole_int64(&dn);
}

/* An integer argument in 32 bits; a value beyond them is held at the
 * nearest bound, never wrapped into a small one. */
QMCOB_EXPORT int32_t operand_get_int(qmcob_operand *op) {
  int64_t v = _qmcob_operand_get_int64(op);
  if (v > INT32_MAX)
    return INT32_MAX;
  if (v < INT32_MIN)
    return INT32_MIN;
  return (int32_t)v;
}

QMCOB_EXPORT void operand_get_decnumber(decNumber *sourcec,
                                        qmcob_operand *op) {
  (void)sourcec;
  (void)op;
}

QMCOB_EXPORT int32_t compare_two_decnumber(decNumber *left,
                                           decNumber *right) {
  decContext ctx;
  qmcob_dec_context(&ctx);
  decNumber r;
  decNumberCompareTotal(&r, left, right, &ctx);
  if (decNumberIsZero(&r))
    return 0;
  return decNumberIsNegative(&r) ? -1 : 1;
}

/* ---- decimal helpers ---- */

QMCOB_EXPORT int64_t qmcob_get_integer(double d) {
  int64_t i = (int64_t)d;
  if (d >= 0 || (double)i == d)
    return i;
  return i - 1;
}

QMCOB_EXPORT void qmcob_get_integer_part_from_decnumber(decNumber *source,
                                                        decNumber *result) {
  decContext ctx;
  qmcob_dec_context(&ctx);
  decNumber one;
  _qmcob_dec_from_uint64(&one, 1);
  decNumberDivideInteger(result, source, &one, &ctx);
  if (decNumberIsZero(result))
    decNumberZero(result);
}

QMCOB_EXPORT void qmcob_get_integer_from_decnumber(decNumber *source,
                                                   decNumber *result) {
  decContext ctx;
  qmcob_dec_context(&ctx);
  decNumber whole, diff;
  qmcob_get_integer_part_from_decnumber(source, &whole);
  decNumberSubtract(&diff, source, &whole, &ctx);
  if (decNumberIsNegative(source) && !decNumberIsZero(&diff)) {
    decNumber one;
    _qmcob_dec_from_uint64(&one, 1);
    decNumberSubtract(&whole, &whole, &one, &ctx);
  }
  decNumberCopy(result, &whole);
}

/* source truncated to 30 decimals, times 10^30. */
QMCOB_EXPORT void qmcob_modify_decnumber(decNumber *source,
                                         decNumber *result) {
  decContext ctx;
  qmcob_dec_context(&ctx);
  ctx.digits = 2 * DECNUMDIGITS; /* exact before the cut */
  decNumber p, v;
  _qmcob_dec_from_uint64(&p, 1);
  _qmcob_dec_scale_up(&p, 30);
  decNumberMultiply(&v, source, &p, &ctx);
  qmcob_get_integer_part_from_decnumber(&v, result);
}

QMCOB_EXPORT void qmcob_conv_to_decnumber_with_op(qmcob_operand *op,
                                                  decNumber *storage) {
  if (op->storage_type == BIGNUM)
    return;
  qmcob_conv_to_decnumber(storage, op);
  op->data.ptr = storage;
  op->storage_type = BIGNUM;
}

QMCOB_EXPORT void qmcob_add_decnumber_fixing_position(qmcob_operand *op1,
                                                      qmcob_operand *op2) {
  decContext ctx;
  qmcob_dec_context(&ctx);
  decNumber *a = (decNumber *)op1->data.ptr, *b = (decNumber *)op2->data.ptr;
  if (op1->scale > op2->scale) {
    _qmcob_dec_scale_up(b, op1->scale - op2->scale);
  } else if (op1->scale < op2->scale) {
    _qmcob_dec_scale_up(a, op2->scale - op1->scale);
    op1->scale = op2->scale;
  }
  decNumberAdd(a, a, b, &ctx);
}

QMCOB_EXPORT void qmcob_square_decnumber_fixing_position(qmcob_operand *result,
                                                         qmcob_operand *op) {
  decContext ctx;
  qmcob_dec_context(&ctx);
  decNumber *v = (decNumber *)op->data.ptr;
  decNumberMultiply((decNumber *)result->data.ptr, v, v, &ctx);
  result->digit_num = op->digit_num;
  result->scale = 2 * op->scale;
  result->storage_type = BIGNUM;
}

/* A decimal value of an operand: BIGNUM copied, others converted. */
void _qmcob_decimal_of(decNumber *dn, qmcob_operand *op) {
  if (op->storage_type == BIGNUM)
    decNumberCopy(dn, (const decNumber *)op->data.ptr);
  else
    qmcob_conv_to_decnumber(dn, op);
}

/* The value of a scaled decimal: its number divided by 10^scale. A
 * negative scale stands for PICTURE P positions and multiplies: 9(2)PP
 * holds 12 for 1200. */
void _qmcob_unscale(decNumber *dn, int scale, decContext *ctx) {
  if (scale < 0) {
    _qmcob_dec_scale_up(dn, -scale < DECNUMDIGITS ? -scale : DECNUMDIGITS - 1);
    return;
  }
  if (scale == 0)
    return;
  decNumber p;
  _qmcob_dec_from_uint64(&p, 1);
  _qmcob_dec_scale_up(&p, scale < DECNUMDIGITS ? scale : DECNUMDIGITS - 1);
  decNumberDivide(dn, dn, &p, ctx);
}

/* ---- numeric functions ---- */

#define FLOAT_FUNCTION(name, expr)                                             \
  QMCOB_EXPORT double qmcob_intrinsic_##name(qmcob_operand *op) {              \
    double x = operand_get_double(op);                                         \
    return expr;                                                               \
  }
FLOAT_FUNCTION(sin, sin(x))
FLOAT_FUNCTION(cos, cos(x))
FLOAT_FUNCTION(tan, tan(x))
FLOAT_FUNCTION(asin, asin(x))
FLOAT_FUNCTION(acos, acos(x))
FLOAT_FUNCTION(atan, atan(x))
FLOAT_FUNCTION(log, log(x))
FLOAT_FUNCTION(log10, log10(x))
FLOAT_FUNCTION(sqrt, sqrt(x))
#undef FLOAT_FUNCTION

/* Square root at scale 29. */
QMCOB_EXPORT int qmcob_intrinsic_sqrt_bignum(decNumber *result,
                                             qmcob_operand *op) {
  decContext ctx;
  qmcob_dec_context(&ctx);
  decNumber v, p, one;
  _qmcob_decimal_of(&v, op);
  if (op->data_category == DC_NUMERIC)
    _qmcob_unscale(&v, op->scale, &ctx);
  if (decNumberIsNegative(&v) || decNumberIsNaN(&v)) {
    decNumberZero(result); /* outside the domain */
    return 0;
  }
  decNumberSquareRoot(&v, &v, &ctx);
  _qmcob_dec_from_uint64(&p, 1);
  _qmcob_dec_scale_up(&p, 29);
  decNumberMultiply(&v, &v, &p, &ctx);
  _qmcob_dec_from_uint64(&one, 1);
  decNumberDivideInteger(result, &v, &one, &ctx);
  return 0;
}

/* The largest argument FACTORIAL takes (1000! has 2568 digits). */
#define FACTORIAL_MAX 1000

QMCOB_EXPORT int qmcob_intrinsic_factorial(decNumber *result,
                                           qmcob_operand *op) {
  decContext ctx;
  qmcob_dec_context(&ctx);
  int32_t n = operand_get_int(op);
  /* A negative number has no factorial: 0, as for any argument outside a
   * function's domain. So has one past FACTORIAL_MAX: its factorial's
   * digits lie far beyond any receiver's and the working precision, and
   * the product would take as many steps as the argument is large. */
  if (n < 0 || n > FACTORIAL_MAX) {
    decNumberZero(result);
    return 0;
  }
  _qmcob_dec_from_uint64(result, 1);
  for (int32_t k = 2; k <= n; ++k) {
    decNumber f;
    _qmcob_dec_from_uint64(&f, (uint64_t)k);
    decNumberMultiply(result, result, &f, &ctx);
  }
  return 0;
}

/* INTEGER: the greatest integer not above the value; 64 bits wide so that
 * values past 2^31 survive. */
QMCOB_EXPORT int64_t qmcob_intrinsic_integer(qmcob_operand *op) {
  return qmcob_get_integer(operand_get_double(op));
}

QMCOB_EXPORT int64_t qmcob_intrinsic_integer_part(qmcob_operand *op) {
  return (int64_t)operand_get_double(op);
}

/* The value of a decimal or 64-bit binary operand as a decimal; a
 * reference-modified numeric item (alphanumeric) gives its digits. */
static void scaled_value(decNumber *v, qmcob_operand *op, decContext *ctx) {
  switch (op->storage_type) {
  case BIGNUM:
    decNumberCopy(v, (const decNumber *)op->data.ptr);
    break;
  case INT8:
  case INT16:
  case INT32:
  case INT64:
    _qmcob_dec_from_int64(v, _qmcob_binary_value(op));
    break;
  case STRING:
    qmcob_conv_string_to_decnumber(v, op);
    return;
  default:
    decNumberZero(v);
    return;
  }
  _qmcob_unscale(v, op->scale, ctx);
}

/* INTEGER (floor) or INTEGER-PART of a decimal or 64-bit operand. */
static int integer_bignum(decNumber *result, qmcob_operand *op, int floor) {
  decContext ctx;
  qmcob_dec_context(&ctx);
  decNumber v;
  scaled_value(&v, op, &ctx);
  if (floor)
    qmcob_get_integer_from_decnumber(&v, result);
  else
    qmcob_get_integer_part_from_decnumber(&v, result);
  return 0;
}

QMCOB_EXPORT int qmcob_intrinsic_integer_bignum(decNumber *result,
                                                qmcob_operand *op) {
  return integer_bignum(result, op, 1);
}

QMCOB_EXPORT int qmcob_intrinsic_integer_part_bignum(decNumber *result,
                                                     qmcob_operand *op) {
  return integer_bignum(result, op, 0);
}

/* The true value of a numeric operand as a decimal: scaled decimals and
 * binaries divided by 10^scale, floating values with their fraction. */
static void true_value(decNumber *v, qmcob_operand *op, decContext *ctx) {
  if (op->storage_type == FLOAT || op->storage_type == DOUBLE) {
    char text[64];
    snprintf(text, sizeof text, "%.17G",
             op->storage_type == FLOAT ? (double)op->data.f : op->data.d);
    decNumberFromString(v, text, ctx);
    return;
  }
  scaled_value(v, op, ctx);
}

/* op1 - op2 * f(op1 / op2), f the integer part (REM) or floor (MOD), on
 * the operands' true values. MOD writes an integer; REM writes its value
 * times 10^29, the scale at which the generated code reads it. Returns 1
 * when op2 is zero (dec is then op1), else 0. */
static int decimal_remainder(decNumber *dec, qmcob_operand *op1,
                             qmcob_operand *op2, int floor) {
  decContext ctx;
  qmcob_dec_context(&ctx);
  decNumber a, b, one;
  true_value(&a, op1, &ctx);
  true_value(&b, op2, &ctx);
  if (decNumberIsZero(&b)) {
    decNumberCopy(dec, &a);
  } else {
    _qmcob_dec_remainder(dec, &a, &b, &ctx);
    /* The floor's remainder has the divisor's sign. */
    if (floor && !decNumberIsZero(dec) &&
        decNumberIsNegative(dec) != decNumberIsNegative(&b))
      decNumberAdd(dec, dec, &b, &ctx);
  }
  if (!floor) {
    decNumber p;
    _qmcob_dec_from_uint64(&p, 1);
    _qmcob_dec_scale_up(&p, 29);
    decNumberMultiply(dec, dec, &p, &ctx);
  }
  _qmcob_dec_from_uint64(&one, 1);
  decNumberDivideInteger(dec, dec, &one, &ctx);
  return decNumberIsZero(&b) ? 1 : 0;
}

QMCOB_EXPORT double qmcob_intrinsic_rem(decNumber *dec, qmcob_operand *op1,
                                        qmcob_operand *op2) {
  if (dec)
    return decimal_remainder(dec, op1, op2, 0) ? 1.0 : 0.0;
  double a = operand_get_double(op1), b = operand_get_double(op2);
  if (b == 0.0)
    return a;
  int64_t t = (int64_t)(a / b);
  return a - (double)t * b;
}

/* MOD in 64 bits, so that arguments past 2^31 keep their value. */
QMCOB_EXPORT int64_t qmcob_intrinsic_mod(decNumber *dec, qmcob_operand *op1,
                                         qmcob_operand *op2) {
  if (dec)
    return decimal_remainder(dec, op1, op2, 1);
  int64_t a = _qmcob_operand_get_int64(op1), b = _qmcob_operand_get_int64(op2);
  if (b == 0)
    return a;
  if (b == -1)
    return 0;
  int64_t f = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0)))
    --f;
  return a - b * f;
}

QMCOB_EXPORT double qmcob_intrinsic_annuity(qmcob_operand *op1,
                                            qmcob_operand *op2) {
  double r = operand_get_double(op1);
  int n = operand_get_int(op2);
  if (r == 0.0)
    return 1.0 / n;
  return r / (1.0 - pow(1.0 + r, -n));
}

QMCOB_EXPORT double qmcob_intrinsic_present_value(qmcob_operand *op1, int cnt,
                                                  ...) {
  double r = operand_get_double(op1);
  if (r <= -1.0)
    return 0.0;
  va_list ap;
  va_start(ap, cnt);
  double sum = 0.0, k = 1.0;
  for (int i = 0; i < cnt; ++i, k += 1.0)
    sum += operand_get_double(va_arg(ap, qmcob_operand *)) / pow(1.0 + r, k);
  va_end(ap);
  return sum;
}

static int isFirstCallledWithoutSed = 1;

/* RANDOM: a value from 0 up to, but not including, 1. */
QMCOB_EXPORT double qmcob_intrinsic_random(qmcob_operand *op) {
  if (op) {
    srand((unsigned)operand_get_int(op));
  } else if (isFirstCallledWithoutSed) {
    isFirstCallledWithoutSed = 0;
    srand(0);
  }
  return (double)rand() / ((double)RAND_MAX + 1.0);
}

/* Copies an operand's text (at most 255 bytes) NUL-terminated: the
 * currency string of NUMVAL-C. */
static int operand_text(const qmcob_operand *op, char *buf) {
  int n = op->str_len < 0 ? 0 : op->str_len;
  if (n > TEXT_SIZE - 1)
    n = TEXT_SIZE - 1;
  memcpy(buf, op->data.ptr, (size_t)n);
  buf[n] = '\0';
  return n;
}

/* The text NUMVAL and NUMVAL-C collect: the digits and the decimal point
 * (as '.') in order, and the number of sign indications, each of which
 * stands as a '-' in front of the digits. Digits, points and signs together
 * are at most TEXT_SIZE - 2 characters; further ones are dropped. */
typedef struct {
  char body[TEXT_SIZE];
  int n;     /* characters in body */
  int minus; /* sign indications */
} collected_text;

/* The counts of a text being collected, kept apart from it so that they
 * stay in registers while the bytes go into `body`. */
typedef struct {
  int n, minus;
} collected_count;

static inline int collected_room(const collected_count *c) {
  return c->n + c->minus < TEXT_SIZE - 2;
}

static inline void collect_minus(collected_count *c) {
  if (collected_room(c))
    ++c->minus;
}

/* Collects a digit, or the program's decimal point as '.' for atof; the
 * other separator groups digits and is dropped. A zero before anything
 * else collected leads and changes no value, so that an argument of any
 * length fits the collected text. 0 for any other character. */
static inline int collect_numeral(char *body, collected_count *c, char ch,
                                  char point) {
  if (ch >= '0' && ch <= '9') {
    if ((ch != '0' || c->n > 0) && collected_room(c))
      body[c->n++] = ch;
    return 1;
  }
  if (ch != point)
    return 0;
  if (collected_room(c))
    body[c->n++] = '.';
  return 1;
}

static void collected_counts(collected_text *k, const collected_count *c) {
  k->n = c->n;
  k->minus = c->minus;
}

/* The bytes of `w` that are zero, each as its high bit (exact: no carry
 * runs from one byte into the next). */
static uint64_t zero_bytes(uint64_t w) {
  const uint64_t low7 = 0x7F7F7F7F7F7F7F7FULL;
  return ~(((w & low7) + low7) | w | low7);
}

/* How many of the eight bytes at `p` NUMVAL passes over from the first on:
 * blanks, and zeros too while nothing is collected (they lead). */
static int skipped_bytes(const char *p, int leading) {
  const uint64_t ones = 0x0101010101010101ULL, high = ones << 7;
  uint64_t w;
  memcpy(&w, p, sizeof w);
  uint64_t skip = zero_bytes(w ^ (ones * ' '));
  if (leading)
    skip |= zero_bytes(w ^ (ones * '0'));
  uint64_t stop = ~skip & high;
  if (stop == 0)
    return 8;
  /* The bytes are in memory order, the first one lowest. */
  return __builtin_ctzll(stop) / 8;
}

/* Collects NUMVAL's text: its digits, its decimal point as '.', a '-' in
 * front for each sign indication. 0 for a text of no number of NUMVAL's
 * form (an exponent, a stray letter): the argument is outside the
 * function's domain. Blanks and leading zeros, of which long arguments
 * are mostly made, are passed over eight at a time. */
static int numval_collect(const qmcob_operand *op, int decimal_comma,
                          collected_text *k) {
  const char *in = (const char *)op->data.ptr;
  int len = op->str_len < 0 ? 0 : op->str_len;
  char point = decimal_comma ? ',' : '.', group = decimal_comma ? '.' : ',';
  collected_count c = {0, 0};
  int valid = 1;
  for (int i = 0; i < len && valid; ++i) {
    char ch = in[i];
    if (ch == ' ' || (ch == '0' && c.n == 0)) {
      int leading = c.n == 0;
      for (int skip = 8; skip == 8 && i + 8 <= len; i += skip)
        skip = skipped_bytes(in + i, leading);
      while (i < len && (in[i] == ' ' || (leading && in[i] == '0')))
        ++i;
      --i;
      continue;
    }
    if (collect_numeral(k->body, &c, ch, point))
      continue;
    if (ch == '-') {
      collect_minus(&c);
    } else if (i + 1 < len && ((ch == 'C' && in[i + 1] == 'R') ||
                               (ch == 'D' && in[i + 1] == 'B'))) {
      collect_minus(&c);
      ++i;
    } else if (ch != '+' && ch != group) {
      valid = 0;
    }
  }
  collected_counts(k, &c);
  return valid;
}

static char upper(char c) { return c >= 'a' && c <= 'z' ? (char)(c - 32) : c; }

/* Collects NUMVAL-C's text as numval_collect does, the currency string
 * (op1, or "$") skipped at its first place. */
static int numval_c_collect(const qmcob_operand *op0, qmcob_operand *op1,
                            int decimal_comma, collected_text *k) {
  char cur[TEXT_SIZE] = "$";
  int clen = 1;
  collected_count c = {0, 0};
  k->n = k->minus = 0;
  if (op1) {
    char raw[TEXT_SIZE];
    int rlen = operand_text(op1, raw);
    clen = 0;
    for (int i = 0; i < rlen; ++i) {
      if (raw[i] == ' ')
        continue;
      if (raw[i] >= '0' && raw[i] <= '9')
        return 0;
      cur[clen++] = upper(raw[i]);
    }
    cur[clen] = '\0';
  }
  const char *in = (const char *)op0->data.ptr;
  int len = op0->str_len < 0 ? 0 : op0->str_len, currency_seen = 0;
  char point = decimal_comma ? ',' : '.', group = decimal_comma ? '.' : ',';
  for (int i = 0; i < len; ++i) {
    char ch = upper(in[i]);
    if (!currency_seen && clen > 0 && ch == cur[0]) {
      int y = 1;
      for (int j = 1; j < clen && i + j < len; ++j)
        if (upper(in[i + j]) == cur[j])
          ++y;
      currency_seen = 1;
      i += y - 1;
      continue;
    }
    char next = i + 1 < len ? upper(in[i + 1]) : '\0';
    if (ch == '-') {
      if (c.minus == 0)
        collect_minus(&c);
    } else if ((ch == 'C' && next == 'R') || (ch == 'D' && next == 'B')) {
      collect_minus(&c);
      ++i;
    } else if (!collect_numeral(k->body, &c, ch, point) && ch != ' ' &&
               ch != '+' && ch != group) {
      return 0;
    }
  }
  collected_counts(k, &c);
  return 1;
}

/* Sets the digit count of a decimal number whose `units` lowest units were
 * filled: its zero units at the top are not digits. */
static void count_unit_digits(decNumber *dn, int units) {
  while (units > 1 && dn->lsu[units - 1] == 0)
    --units;
  int top = dn->lsu[units - 1];
  dn->digits = (units - 1) * DECDPUN + (top >= 100 ? 3 : top >= 10 ? 2 : 1);
}

/* The collected text's exact value times 10^scale, its decimals past the
 * scale dropped: the number atof reads from the same text (a sign, digits,
 * a point and digits; no number, as after two signs, is 0). */
static void collected_decimal(decNumber *result, collected_text *k,
                              int scale) {
  /* Two sign indications or more leave no number for atof. */
  if (k->minus > 1) {
    decNumberZero(result);
    return;
  }
  int negative = k->minus == 1;
  /* The coefficient's digits: the integer digits (the leading zeros were
   * not collected), the decimals up to the scale, then zeros up to it. */
  k->body[k->n] = '\0';
  const char *s = k->body;
  const char *whole = s;
  while (*s >= '0' && *s <= '9')
    ++s;
  int nwhole = (int)(s - whole), nfrac = 0;
  const char *frac = s;
  if (*s == '.')
    for (frac = ++s; frac[nfrac] >= '0' && frac[nfrac] <= '9' && nfrac < scale;)
      ++nfrac;
  int pad = scale - nfrac, sig = nwhole + nfrac;
  if (pad < 0)
    pad = 0;
  uint64_t v = 0;
  if (sig <= 19) {
    for (int i = 0; i < nwhole; ++i)
      v = v * 10 + (uint64_t)(whole[i] - '0');
    for (int i = 0; i < nfrac; ++i)
      v = v * 10 + (uint64_t)(frac[i] - '0');
  }
  if (sig <= 19 && v <= UINT64_MAX / 100 && sig + pad <= DECNUMDIGITS) {
    /* The significant digits in 64 bits; the zeros up to the scale are
     * whole units of zeros below them, and one or two zero digits. */
    decNumberZero(result);
    if (v == 0)
      return;
    v *= exp10ULL[pad % DECDPUN];
    int units = pad / DECDPUN;
    for (int i = 0; i < units; ++i)
      result->lsu[i] = 0;
    do {
      result->lsu[units++] = (decNumberUnit)(v % 1000);
      v /= 1000;
    } while (v != 0);
    count_unit_digits(result, units);
  } else if (sig + pad <= DECNUMDIGITS) {
    /* Units of DECDPUN digits from the right, as the library holds them;
     * leading zeros of the decimals are left out of the count. */
    decNumberZero(result);
    int n = sig + pad, units = 0;
    for (int end = n; end > 0; end -= DECDPUN) {
      int unit = 0;
      for (int i = end - DECDPUN > 0 ? end - DECDPUN : 0; i < end; ++i)
        unit = unit * 10 + (i < nwhole  ? whole[i] - '0'
                            : i < sig   ? frac[i - nwhole] - '0'
                                        : 0);
      result->lsu[units++] = (decNumberUnit)unit;
    }
    count_unit_digits(result, units);
  } else {
    /* Past the decimal numbers' digits (no number of NUMVAL's 18): the
     * library rounds the text. */
    char digits[TEXT_SIZE + 32];
    int n = 0;
    for (int i = 0; i < sig && n < (int)sizeof digits - 1; ++i)
      digits[n++] = i < nwhole ? whole[i] : frac[i - nwhole];
    for (int i = 0; i < pad && n < (int)sizeof digits - 1; ++i)
      digits[n++] = '0';
    digits[n] = '\0';
    decContext ctx;
    qmcob_dec_context(&ctx);
    decNumberFromString(result, digits, &ctx);
  }
  if (negative && !decNumberIsZero(result))
    result->bits |= DECNEG;
}

/* The collected text as atof reads it: a '-' for each sign indication,
 * then the digits and the point; empty for a text outside the domain. */
static double collected_double(int valid, const collected_text *k) {
  if (!valid)
    return 0.0;
  char out[TEXT_SIZE];
  memset(out, '-', (size_t)k->minus);
  memcpy(out + k->minus, k->body, (size_t)k->n);
  out[k->minus + k->n] = '\0';
  return atof(out);
}

QMCOB_EXPORT double qmcob_intrinsic_numval(qmcob_operand *op,
                                           int decimal_comma) {
  collected_text k;
  int valid = numval_collect(op, decimal_comma, &k);
  return collected_double(valid, &k);
}

QMCOB_EXPORT int qmcob_intrinsic_numval_bignum(decNumber *result,
                                               qmcob_operand *op,
                                               int decimal_comma, int scale) {
  collected_text k;
  if (!numval_collect(op, decimal_comma, &k))
    k.n = k.minus = 0;
  collected_decimal(result, &k, scale);
  return 0;
}

QMCOB_EXPORT double qmcob_intrinsic_numval_c(qmcob_operand *op0,
                                             qmcob_operand *op1,
                                             int decimal_comma) {
  collected_text k;
  int valid = numval_c_collect(op0, op1, decimal_comma, &k);
  return collected_double(valid, &k);
}

QMCOB_EXPORT int qmcob_intrinsic_numval_c_bignum(decNumber *result,
                                                 qmcob_operand *op0,
                                                 qmcob_operand *op1,
                                                 int decimal_comma,
                                                 int scale) {
  collected_text k;
  if (!numval_c_collect(op0, op1, decimal_comma, &k))
    k.n = k.minus = 0;
  collected_decimal(result, &k, scale);
  return 0;
}
