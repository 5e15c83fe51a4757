/* Numeric relation conditions on packed, zoned and decimal operands, sign
 * conditions on decimal numbers and DATE FORMAT comparisons. */
#include "qmcob_rt.h"
#include "qmcob_intrinsic.h"

#include <stdio.h>
#include <string.h>

#define PACKED_AREA 60
#define ZONED_AREA 256

/* An operand as a run of digits with its decimal point and sign. */
typedef struct {
  unsigned char digits[ZONED_AREA];
  int count;
  int scale;
  int negative;
} digit_run;

static int is_packed_usage(int usage) {
  return usage == USAGE_COMP3 || usage == USAGE_PACKED_DECIMAL;
}

static void run_from_packed(const qmcob_operand *op, digit_run *r) {
  const uint8_t *p = (const uint8_t *)op->data.ptr;
  int len = op->digit_num / 2 + 1;
  QM_ASSERT(op->digit_num >= 0 && len * 2 <= PACKED_AREA, "Unreachable");
  r->count = 0;
  for (int i = 0; i < len; ++i) {
    if (i > 0 || op->digit_num % 2 == 1)
      r->digits[r->count++] = (unsigned char)('0' + (p[i] >> 4));
    if (i < len - 1)
      r->digits[r->count++] = (unsigned char)('0' + (p[i] & 0x0F));
  }
  unsigned sign = p[len - 1] & 0x0F;
  r->negative = op->is_signed && (sign == 0xD || sign == 0xB);
  /* A digit half-byte above 9: the packed data error, as the decode's. */
  for (int i = 0; i < r->count; ++i)
    if (r->digits[i] > '9') {
      _qmcob_packed_data_error(p, len);
      break;
    }
}

/* Zoned digits, each byte read as its digit half as every reader does. */
static void run_from_zoned(const qmcob_operand *op, int sign_flag,
                           digit_run *r) {
  const unsigned char *p = (const unsigned char *)op->data.ptr;
  int n = op->digit_num;
  int separate =
      sign_flag == SIGN_SEPERATE_TRAILING || sign_flag == SIGN_SEPERATE_LEADING;
  QM_ASSERT(n >= 0 && n + 1 < ZONED_AREA, "Unreachable");
  int start = 0;
  r->negative = 0;
  if (op->is_signed) {
    switch (sign_flag) {
    case SIGN_SEPERATE_TRAILING:
      r->negative = p[n] == '-';
      break;
    case SIGN_SEPERATE_LEADING:
      r->negative = p[0] == '-';
      start = 1;
      break;
    default:
      break;
    }
  } else if (separate && sign_flag == SIGN_SEPERATE_LEADING) {
    start = 1;
  }
  for (int i = 0; i < n; ++i)
    r->digits[i] = p[start + i];
  /* The sign position holds its digit whatever the sign, as the decode
   * reads it; only a signed item is negative. */
  if (n > 0 &&
      (sign_flag == SIGN_INCLUDE_LEADING || sign_flag == SIGN_INCLUDE_TRAILING)) {
    unsigned char *c =
        sign_flag == SIGN_INCLUDE_LEADING ? &r->digits[0] : &r->digits[n - 1];
    *c = qmcob_zoned_sign_byte(*c);
    if (*c >= 0x70 && *c <= 0x79) {
      r->negative = op->is_signed != 0;
      *c = (unsigned char)(*c - 0x40);
    }
  }
  for (int i = 0; i < n; ++i)
    r->digits[i] = qmcob_zoned_digit(r->digits[i]);
  r->count = n;
}

/* A decimal number (a literal or value of 19 to 31 digits): its integer
 * coefficient, the exponent folded into the run's scale. */
static void run_from_decimal(const qmcob_operand *op, digit_run *r) {
  const decNumber *dn = (const decNumber *)op->data.ptr;
  r->count = 0;
  r->negative = decNumberIsNegative(dn) && !decNumberIsZero(dn);
  r->scale = op->scale;
  if (decNumberIsSpecial(dn) || dn->digits >= ZONED_AREA)
    return;
  char text[ZONED_AREA];
  decNumber coefficient;
  decNumberCopy(&coefficient, dn);
  coefficient.exponent = 0;
  coefficient.bits &= (uint8_t)~DECNEG;
  int n = _qmcob_dec_digits(&coefficient, text, (int)sizeof text);
  int zeros = dn->exponent > 0 ? dn->exponent : 0;
  if (n + zeros >= ZONED_AREA)
    zeros = ZONED_AREA - 1 - n;
  memcpy(r->digits, text, (size_t)n);
  memset(r->digits + n, '0', (size_t)zeros);
  r->count = n + zeros;
  r->scale = op->scale - (dn->exponent < 0 ? dn->exponent : 0);
}

static void run_from_binary(const qmcob_operand *op, digit_run *r) {
  int negative;
  uint64_t mag = _qmcob_binary_magnitude(op, &negative);
  int n = op->digit_num;
  QM_ASSERT(n >= 0 && n < ZONED_AREA, "Unreachable");
  for (int i = n - 1; i >= 0; --i) {
    r->digits[i] = (unsigned char)('0' + (int)(mag % 10));
    mag /= 10;
  }
  r->count = n;
  r->negative = negative;
}

static int run_all_zero(const digit_run *r) {
  for (int i = 0; i < r->count; ++i)
    if (r->digits[i] != '0')
      return 0;
  return 1;
}

/* Digit at lined-up position i of the n digits p of the given scale, the
 * integer part padded to `int_places`. */
static unsigned char digit_at(const unsigned char *p, int n, int scale,
                              int int_places, int i) {
  int j = i - (int_places - (n - scale));
  return j >= 0 && j < n ? p[j] : '0';
}

/* The order of two unsigned digit strings lined up at the decimal point. */
static int compare_lined_up(const unsigned char *p, int na, int sa,
                            const unsigned char *q, int nb, int sb) {
  int ia = na - sa, ib = nb - sb;
  int ints = ia > ib ? ia : ib;
  int fa = sa > 0 ? sa : 0, fb = sb > 0 ? sb : 0;
  int total = ints + (fa > fb ? fa : fb);
  int outcome = 0;
  for (int i = 0; i < total && outcome == 0; ++i)
    outcome = (int)digit_at(p, na, sa, ints, i) - (int)digit_at(q, nb, sb, ints, i);
  return outcome;
}

/* Compares two digit runs lined up at the decimal point. A negative zero
 * counts as zero. */
static int compare_runs(digit_run *a, digit_run *b) {
  if (run_all_zero(a))
    a->negative = 0;
  if (run_all_zero(b))
    b->negative = 0;
  if (a->negative != b->negative)
    return a->negative ? -1 : 1;
  int outcome = compare_lined_up(a->digits, a->count, a->scale, b->digits,
                                 b->count, b->scale);
  return a->negative ? -outcome : outcome;
}

static void run_of(const qmcob_operand *op, int usage, int sign_flag,
                   digit_run *r) {
  if (op->storage_type == BIGNUM) {
    run_from_decimal(op, r);
    return;
  }
  if (is_packed_usage(usage))
    run_from_packed(op, r);
  else if (usage == USAGE_DISPLAY)
    run_from_zoned(op, sign_flag, r);
  else
    run_from_binary(op, r);
  r->scale = op->scale;
}

/* A digit comparison of two operands by their usages. */
static BOOL compare_digits(qmcob_operand *op1, qmcob_operand *op2, int usage1,
                           int usage2, int op, int sign_flag) {
  QM_ASSERT(op1 && op2, "");
  digit_run a, b;
  run_of(op1, usage1, sign_flag, &a);
  run_of(op2, usage2, sign_flag, &b);
  return _qmcob_outcome_holds(op, compare_runs(&a, &b));
}

QMCOB_EXPORT BOOL qmcob_compare_packed_vs_packed(qmcob_operand *op1,
                                                 qmcob_operand *op2, int op) {
  return compare_digits(op1, op2, USAGE_COMP3, USAGE_COMP3, op, 0);
}

QMCOB_EXPORT BOOL qmcob_compare_packed_vs_other(qmcob_operand *op1,
                                                qmcob_operand *op2, int usage1,
                                                int usage2, int op,
                                                int sign_flag) {
  return compare_digits(op1, op2, usage1, usage2, op, sign_flag);
}

QMCOB_EXPORT BOOL qmcob_compare_packed(qmcob_operand *op1, qmcob_operand *op2,
                                       int usage1, int usage2, int op,
                                       int sign_flag) {
  QM_ASSERT(op1 && op2, "");
  if (is_packed_usage(usage1) && is_packed_usage(usage2))
    return qmcob_compare_packed_vs_packed(op1, op2, op);
  return qmcob_compare_packed_vs_other(op1, op2, usage1, usage2, op,
                                       sign_flag);
}

static int plain_digits(const unsigned char *p, int n) {
  for (int i = 0; i < n; ++i)
    if ((unsigned)(p[i] - '0') > 9)
      return 0;
  return 1;
}

/* Compares two zoned operands with the sign in a digit byte straight from
 * their bytes when every byte is a plain digit: both values are then
 * positive in every sign convention, and lined up at the decimal point the
 * bytes order them. Returns 0 with nothing decided when a byte is not a
 * plain digit (a sign, a space), which the digit comparison then reads. */
static int compare_plain_zoned(const qmcob_operand *a, const qmcob_operand *b,
                               int *outcome) {
  const unsigned char *p = (const unsigned char *)a->data.ptr;
  const unsigned char *q = (const unsigned char *)b->data.ptr;
  int na = a->digit_num, nb = b->digit_num;
  if (na < 0 || nb < 0 || !plain_digits(p, na) || !plain_digits(q, nb))
    return 0;
  if (na == nb && a->scale == b->scale)
    *outcome = memcmp(p, q, (size_t)na);
  else
    *outcome = compare_lined_up(p, na, a->scale, q, nb, b->scale);
  return 1;
}

QMCOB_EXPORT BOOL qmcob_compare_zoned(qmcob_operand *op1, qmcob_operand *op2,
                                      int usage1, int usage2, int op,
                                      int sign_flag) {
  int outcome;
  if (usage1 == USAGE_DISPLAY && usage2 == USAGE_DISPLAY &&
      (sign_flag == SIGN_INCLUDE_TRAILING ||
       sign_flag == SIGN_INCLUDE_LEADING) &&
      compare_plain_zoned(op1, op2, &outcome))
    return _qmcob_outcome_holds(op, outcome);
  return compare_digits(op1, op2, usage1, usage2, op, sign_flag);
}

/* Decimal value of an operand of the decimal comparison (the unscaled
 * value for the operand's scale). */
static void decimal_of(const qmcob_operand *op, decNumber *dn) {
  switch (op->storage_type) {
  case BIGNUM:
    decNumberCopy(dn, (const decNumber *)op->data.ptr);
    return;
  case FLOAT:
  case DOUBLE: {
    char text[64];
    double v = op->storage_type == FLOAT ? (double)op->data.f : op->data.d;
    snprintf(text, sizeof text, "%.17g", v);
    decContext ctx;
    qmcob_dec_context(&ctx);
    decNumberFromString(dn, text, &ctx);
    _qmcob_dec_scale_up(dn, op->scale > 0 && op->scale < DECNUMDIGITS
                                ? op->scale
                                : 0);
    return;
  }
  case INT128PTR:
    qmcob_get_decnumber_from_binary128((qmcob_operand *)op, dn, op->is_comp5);
    return;
  default:
    qmcob_conv_binary_to_decnumber(dn, (qmcob_operand *)op);
  }
}

/* Outcome of a numeric comparison of two decimal numbers; a negative zero
 * equals zero. */
static int decimal_outcome(const decNumber *a, const decNumber *b) {
  decContext ctx;
  qmcob_dec_context(&ctx);
  decNumber r;
  if (decNumberIsNaN(a) || decNumberIsNaN(b))
    decNumberCompareTotal(&r, a, b, &ctx);
  else
    decNumberCompare(&r, a, b, &ctx);
  if (decNumberIsZero(&r))
    return 0;
  return decNumberIsNegative(&r) ? -1 : 1;
}

QMCOB_EXPORT BOOL qmcob_compare_bignum(qmcob_operand *op1, qmcob_operand *op2,
                                       int op) {
  decNumber a, b;
  decimal_of(op1, &a);
  decimal_of(op2, &b);
  int diff = op1->scale - op2->scale;
  if (diff > 0)
    _qmcob_dec_scale_up(&b, diff < DECNUMDIGITS ? diff : DECNUMDIGITS - 1);
  else if (diff < 0)
    _qmcob_dec_scale_up(&a, -diff < DECNUMDIGITS ? -diff : DECNUMDIGITS - 1);
  return _qmcob_outcome_holds(op, decimal_outcome(&a, &b));
}

QMCOB_EXPORT BOOL qmcob_signcond_bignum(qmcob_operand *op1, int op) {
  const decNumber *dn = (const decNumber *)op1->data.ptr;
  decNumber zero;
  decNumberZero(&zero);
  int outcome = decimal_outcome(dn, &zero);
  switch (op) {
  case SIGN_OP_POSITIVE:
    return outcome > 0;
  case SIGN_OP_NEGATIVE:
    return outcome < 0;
  case SIGN_OP_ZERO:
    return outcome == 0;
  case SIGN_OP_NOT_POSITIVE:
    return outcome <= 0;
  case SIGN_OP_NOT_NEGATIVE:
    return outcome >= 0;
  case SIGN_OP_NOT_ZERO:
    return outcome != 0;
  default:
    return 0;
  }
}

/* Century of a two-digit year under the year window (first year). */
static int64_t century_of(int64_t yy, int own_patten, int yearwindow) {
  if (own_patten == PATTEN_NONE)
    return 1900;
  return _qmcob_window_century(yy, yearwindow);
}

/* Widens a value with a two-digit year to a four-digit year. */
static int64_t widen_date(int64_t v, int chosen, int own, int yearwindow) {
  int64_t m = _qmcob_year_place(chosen);
  if (m == 0)
    m = 1; /* nothing follows the year */
  if (m > 0) {
    int64_t yy = (v / m) % 100;
    return v + century_of(yy, own, yearwindow) * m;
  }
  /* Year last: the other digits move up two places. */
  int64_t yy = v % 100;
  return (v / 100) * 10000 + century_of(yy, own, yearwindow) + yy;
}

QMCOB_EXPORT BOOL qmcob_compare_date(qmcob_operand *op1, qmcob_operand *op2,
                                     int op, int patten1, int patten2,
                                     int yearwindow) {
  /* An alphanumeric date arrives as the decimal number of its digits. */
  int64_t a = _qmcob_operand_get_int64(op1), b = _qmcob_operand_get_int64(op2);
  int chosen;
  if (op1->digit_num > op2->digit_num)
    chosen = patten1 != PATTEN_NONE ? patten1 : patten2;
  else
    chosen = patten2 != PATTEN_NONE ? patten2 : patten1;
  if (op1->digit_num < op2->digit_num)
    a = widen_date(a, chosen, patten1, yearwindow);
  else if (op2->digit_num < op1->digit_num)
    b = widen_date(b, chosen, patten2, yearwindow);
  return _qmcob_outcome_holds(op, a < b ? -1 : a > b ? 1 : 0);
}
