/* Statistical intrinsic functions: MAX, MIN, MIDRANGE, RANGE, MEDIAN,
 * ORD-MAX, ORD-MIN, VARIANCE and STANDARD-DEVIATION, in floating and exact
 * decimal forms, and the alphanumeric MAX, MIN, ORD-MAX and ORD-MIN. */
#include "qmcob_intrinsic.h"
#include "qmcob_fp_fixed.h"

#include <math.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>

/* A decimal value with the scale it is held at. */
typedef struct {
  /* The coefficient without its decimal point: 1.25 is held as 125 with scale 2. */
  decNumber n;
  int scale;
} scaled;

/* Reads op1 and the cnt further operands of a va_list into an array. */
static qmcob_operand **collect(qmcob_operand *op1, int cnt, va_list ap) {
  /* There is a slot for op1 even if cnt is negative. The array holds pointers only, so the caller
     frees the array and leaves the operands alone. */
  int total = cnt + 1 > 0 ? cnt + 1 : 1;
  qmcob_operand **ops = malloc(sizeof *ops * (size_t)total);
  QM_ASSERT(ops != NULL, "Out of memory");
  ops[0] = op1;
  for (int i = 1; i < total; ++i)
    ops[i] = va_arg(ap, qmcob_operand *);
  return ops;
}

/* The scale that keeps the significant digits a fixed-point receiver takes
 * from a floating-point value, at most 29 places. */
static int floating_scale(const qmcob_operand *op) {
  int sig = op->storage_type == FLOAT ? QMCOB_FP_DIGITS_FLOAT
                                      : QMCOB_FP_DIGITS_DOUBLE;
  double d = op->storage_type == FLOAT ? (double)op->data.f : op->data.d;
  /* Zero and the non-finite values have no usable logarithm, so they get scale 0. */
  if (d == 0.0 || !isfinite(d))
    return 0;
  /* The logarithm gives the place of the leading digit. 69.75 has one digit after the leading one
     before the point, so the scale is sig - 2. Large values would go below zero and are held at 0. */
  int s = sig - 1 - (int)floor(log10(fabs(d)));
  return s < 0 ? 0 : s > 29 ? 29 : s;
}

/* A floating-point argument is read with its fraction (COMP-2 -69.75 is
 * -69.75 among decimal arguments, not -70); any other by its own scale. */
static void scaled_of(scaled *v, qmcob_operand *op) {
  if (op->storage_type == FLOAT || op->storage_type == DOUBLE) {
    /* The scale must be found first, as the conversion takes it to decide how many places go into
       the coefficient. */
    v->scale = floating_scale(op);
    qmcob_conv_FP_to_decnumber(&v->n, op, v->scale);
    return;
  }
  _qmcob_decimal_of(&v->n, op);
  v->scale = op->scale;
}

/* Brings a copy of each value to the larger scale. */
static void align(const scaled *a, const scaled *b, decNumber *x,
                  decNumber *y, int *scale) {
  /* Only the value with fewer places is multiplied up, so no digit is lost: 1.5 and 1.25 become
     150 and 125 at scale 2. The inputs stay as they were. */
  decNumberCopy(x, &a->n);
  decNumberCopy(y, &b->n);
  if (a->scale < b->scale)
    _qmcob_dec_scale_up(x, b->scale - a->scale);
  else if (b->scale < a->scale)
    _qmcob_dec_scale_up(y, a->scale - b->scale);
  *scale = a->scale > b->scale ? a->scale : b->scale;
}

/* Coefficients can be compared only at one scale; as they stand, 15 for 1.5 would look smaller
   than 125 for 1.25. */
static int compare_aligned(const scaled *a, const scaled *b) {
  decNumber x, y;
  int s;
  align(a, b, &x, &y, &s);
  return compare_two_decnumber(&x, &y);
}

/* Writes n (at scale s) into result at scale 29. */
static void to_scale29(decNumber *result, const decNumber *n, int s) {
  decContext ctx;
  qmcob_dec_context(&ctx);
  /* Callers also pass the same number as source and result, so from here on the work is done in
     result alone. */
  decNumberCopy(result, n);
  if (s < 29) {
    /* 1.25, held as 125 at scale 2, is multiplied by 10 to the 27th. */
    _qmcob_dec_scale_up(result, 29 - s);
  } else if (s > 29) {
    decNumber p;
    _qmcob_dec_from_uint64(&p, 1);
    /* Places beyond the 29th are cut off by a whole-number division, not rounded. The exponent is
       limited so that the power of ten still fits the digits of a decNumber. */
    _qmcob_dec_scale_up(&p, s - 29 < DECNUMDIGITS ? s - 29 : DECNUMDIGITS - 1);
    decNumberDivideInteger(result, result, &p, &ctx);
  }
}

enum family { F_MAX, F_MIN, F_MIDRANGE, F_RANGE };

static double extremes(decNumber *result, int bignum, int which,
                       qmcob_operand **ops, int total) {
  /* bignum chooses where the answer goes. At 0 it is the returned double and result is not
     touched; otherwise result gets it at scale 29 and the return value is a plain 0.0. */
  if (!bignum) {
    double mn = operand_get_double(ops[0]), mx = mn;
    for (int i = 1; i < total; ++i) {
      double v = operand_get_double(ops[i]);
      if (mn > v)
        mn = v;
      if (v > mx)
        mx = v;
    }
    switch (which) {
    case F_MAX:
      return mx;
    case F_MIN:
      return mn;
    case F_MIDRANGE:
      return (mn + mx) / 2.0;
    default:
      return mx - mn;
    }
  }
  scaled mx, mn, v;
  scaled_of(&mx, ops[0]);
  /* Both extremes start from the first operand, so a single argument is its own maximum and
     minimum and its range is 0. */
  mn = mx;
  for (int i = 1; i < total; ++i) {
    scaled_of(&v, ops[i]);
    /* Each comparison lines up the scales on copies, so the winners keep the scale they came with
       until the final step. */
    if (compare_aligned(&v, &mx) > 0)
      mx = v;
    if (compare_aligned(&v, &mn) < 0)
      mn = v;
  }
  decContext ctx;
  qmcob_dec_context(&ctx);
  decNumber x, y, r;
  int s;
  switch (which) {
  case F_MAX:
    to_scale29(result, &mx.n, mx.scale);
    break;
  case F_MIN:
    to_scale29(result, &mn.n, mn.scale);
    break;
  case F_MIDRANGE: {
    align(&mx, &mn, &x, &y, &s);
    decNumberAdd(&r, &x, &y, &ctx);
    /* The sum is raised to scale 29 before it is halved, because the division keeps whole numbers
       only. For 1.5 and 2 the sum is 35 at scale 1; halving that directly would give 17 and lose
       the last digit of 1.75. */
    to_scale29(&r, &r, s);
    decNumber two;
    _qmcob_dec_from_uint64(&two, 2);
    decNumberDivideInteger(result, &r, &two, &ctx);
    break;
  }
  default:
    /* Both extremes must share a scale before the subtraction, and s then tells to_scale29 where
       the decimal point lies. */
    align(&mx, &mn, &x, &y, &s);
    decNumberSubtract(&r, &x, &y, &ctx);
    to_scale29(result, &r, s);
    break;
  }
  return 0.0;
}

/* cnt counts the operands after op1, hence the total of cnt + 1. The array is released only after
   the result has been worked out, since extremes reads the operands through it. */
#define EXTREME_ENTRY(name, which)                                             \
  QMCOB_EXPORT double qmcob_intrinsic_##name(decNumber *result, int bignum,    \
                                             qmcob_operand *op1, int cnt,      \
                                             ...) {                            \
    va_list ap;                                                                \
    va_start(ap, cnt);                                                         \
    qmcob_operand **ops = collect(op1, cnt, ap);                               \
    va_end(ap);                                                                \
    double r = extremes(result, bignum, which, ops, cnt + 1);                  \
    free(ops);                                                                 \
    return r;                                                                  \
  }
EXTREME_ENTRY(max, F_MAX)
EXTREME_ENTRY(min, F_MIN)
EXTREME_ENTRY(midrange, F_MIDRANGE)
EXTREME_ENTRY(range, F_RANGE)
#undef EXTREME_ENTRY

/* MEDIAN: the middle of the sorted values; for an even count the mean of
 * the two middle ones. */
QMCOB_EXPORT double qmcob_intrinsic_median(decNumber *result, int bignum,
                                           qmcob_operand *op1, int cnt, ...) {
  va_list ap;
  va_start(ap, cnt);
  qmcob_operand **ops = collect(op1, cnt, ap);
  va_end(ap);
  /* With 5 values mid is 2, the middle one. With 4 it is also 2, and the pair is at 1 and 2. */
  int total = cnt + 1, mid = total / 2;
  double r = 0.0;
  if (!bignum) {
    double *a = malloc(sizeof *a * (size_t)total);
    QM_ASSERT(a != NULL, "Out of memory");
    for (int i = 0; i < total; ++i)
      a[i] = operand_get_double(ops[i]);
    /* A simple exchange sort whose work grows with the square of the count. It sorts copies of the
       values, so the operands themselves are not moved. */
    for (int i = 0; i < total; ++i)
      for (int j = i + 1; j < total; ++j)
        if (a[i] > a[j]) {
          double t = a[i];
          a[i] = a[j];
          a[j] = t;
        }
    r = total % 2 ? a[mid] : (a[mid - 1] + a[mid]) / 2.0;
    free(a);
  } else {
    scaled *a = malloc(sizeof *a * (size_t)total);
    QM_ASSERT(a != NULL, "Out of memory");
    for (int i = 0; i < total; ++i)
      scaled_of(&a[i], ops[i]);
    for (int i = 0; i < total; ++i)
      for (int j = i + 1; j < total; ++j)
        if (compare_aligned(&a[i], &a[j]) > 0) {
          /* Coefficient and scale are swapped as one structure, since neither means anything
             without the other. */
          scaled t = a[i];
          a[i] = a[j];
          a[j] = t;
        }
    if (total % 2) {
      to_scale29(result, &a[mid].n, a[mid].scale);
    } else {
      /* An even count: the mean of the two middle values. */
      decContext ctx;
      qmcob_dec_context(&ctx);
      decNumber x, y, two;
      int s;
      /* The middle values may have different scales, so they are lined up before they are added. */
      align(&a[mid - 1], &a[mid], &x, &y, &s);
      decNumberAdd(&x, &x, &y, &ctx);
      /* As in MIDRANGE, the sum goes to scale 29 before the halving. Middle values 2 and 3.5 add
         up to 55 at scale 1 and give 2.75, where halving at once would cut 55 to 27. */
      to_scale29(&x, &x, s);
      _qmcob_dec_from_uint64(&two, 2);
      decNumberDivideInteger(result, &x, &two, &ctx);
    }
    free(a);
  }
  free(ops);
  return r;
}

/* Position (from 1) of the first greatest (sign 1) or least (-1) value.
 * Binary and decimal arguments are compared exactly with their decimal
 * points lined up, whatever their scales and sizes. */
static int32_t ord_num(int func_type, int sign, qmcob_operand **ops,
                       int total) {
  int best = 0;
  for (int i = 1; i < total; ++i) {
    int c;
    /* Only the floating form compares doubles; any other func_type goes through exact decimals, so
       values too close for a double are still told apart. */
    if (func_type == FUNC_DOUBLE) {
      double a = operand_get_double(ops[i]), b = operand_get_double(ops[best]);
      c = a > b ? 1 : a < b ? -1 : 0;
    } else {
      scaled a, b;
      scaled_of(&a, ops[i]);
      scaled_of(&b, ops[best]);
      c = compare_aligned(&a, &b);
    }
    /* An equal value gives 0 and does not replace the best one, so the first of several equals
       wins: for 3, 7, 7 the maximum is at position 2. The test needs c to be exactly 1 or -1. */
    if (c == sign)
      best = i;
  }
  return best + 1;
}

/* sign is the comparison result that makes a later operand the new best: 1 looks for the greatest
   and -1 for the least. As in the entries above, cnt leaves out op1. */
#define ORD_NUM_ENTRY(name, sign)                                              \
  QMCOB_EXPORT int32_t qmcob_intrinsic_##name(int func_type,                   \
                                              qmcob_operand *op1, int cnt,     \
                                              ...) {                           \
    va_list ap;                                                                \
    va_start(ap, cnt);                                                         \
    qmcob_operand **ops = collect(op1, cnt, ap);                               \
    va_end(ap);                                                                \
    int32_t r = ord_num(func_type, sign, ops, cnt + 1);                        \
    free(ops);                                                                 \
    return r;                                                                  \
  }
ORD_NUM_ENTRY(ord_max_num, 1)
ORD_NUM_ENTRY(ord_min_num, -1)
#undef ORD_NUM_ENTRY

/* Index of the alphanumeric winner under the alphabet; national and DBCS
   texts are compared by their characters, as relation conditions compare
   them. */
static int alpha_winner(special_names_alphabet *alphabet, int op,
                        qmcob_operand **ops, int total) {
  int best = 0;
  /* The first operand alone decides how all are compared, so a list is expected to be of one kind.
     The alphabet plays no part in the two-byte comparison. */
  int wide = _qmcob_two_byte_text(ops[0]);
  /* The question put each time is whether the new operand stands in relation op to the best so
     far, and 1 means yes. With strict relations such as CMP_GT and CMP_LT an equal text does not
     displace an earlier one. */
  for (int i = 1; i < total; ++i)
    if ((wide ? qmcob_compare_dbcs(ops[i], ops[best], op, NO_FIG)
              : qmcob_compare_string(ops[i], ops[best], op, alphabet,
                                     NO_FIG)) == 1)
      best = i;
  return best;
}

/* alpha_winner gives an index from 0, and adding 1 turns it into the argument position that the
   ORD functions report. */
#define ORD_ALPHA_ENTRY(name, op)                                              \
  QMCOB_EXPORT int32_t qmcob_intrinsic_##name(                                 \
      special_names_alphabet *alphabet, qmcob_operand *op1, int cnt, ...) {    \
    va_list ap;                                                                \
    va_start(ap, cnt);                                                         \
    qmcob_operand **ops = collect(op1, cnt, ap);                               \
    va_end(ap);                                                                \
    int32_t r = alpha_winner(alphabet, op, ops, cnt + 1) + 1;                  \
    free(ops);                                                                 \
    return r;                                                                  \
  }
ORD_ALPHA_ENTRY(ord_max_alpha, CMP_GT)
ORD_ALPHA_ENTRY(ord_min_alpha, CMP_LT)
#undef ORD_ALPHA_ENTRY

#define MINMAX_ALPHA_ENTRY(name, op)                                           \
  QMCOB_EXPORT int32_t qmcob_intrinsic_##name(                                 \
      special_names_alphabet *alphabet, char *result, qmcob_operand *op1,      \
      int cnt, ...) {                                                          \
    va_list ap;                                                                \
    va_start(ap, cnt);                                                         \
    qmcob_operand **ops = collect(op1, cnt, ap);                               \
    va_end(ap);                                                                \
    qmcob_operand *w = ops[alpha_winner(alphabet, op, ops, cnt + 1)];          \
    int32_t len = w->str_len < 0 ? 0 : w->str_len;                             \
    memcpy(result, w->data.ptr, (size_t)len);                                  \
    free(ops);                                                                 \
    return len;                                                                \
  }
MINMAX_ALPHA_ENTRY(max_alpha, CMP_GT)
MINMAX_ALPHA_ENTRY(min_alpha, CMP_LT)
#undef MINMAX_ALPHA_ENTRY

/* Population variance (and its square root) of cnt operands. */
static double variance(decNumber *dec, int cnt, va_list ap, int root) {
  /* A null dec selects the floating form, whose answer is the return value. Here cnt counts all
     the operands, as none is passed apart from the list. */
  if (!dec) {
    double sum = 0.0, squares = 0.0;
    for (int i = 0; i < cnt; ++i) {
      double v = operand_get_double(va_arg(ap, qmcob_operand *));
      sum += v;
      squares += v * v;
    }
    double mean = sum / cnt, square_mean = squares / cnt;
    /* The mean of the squares less the square of the mean: for 2 and 4 that is 20 / 2 - 3 * 3 = 1. */
    double var = square_mean - mean * mean;
    return root ? sqrt(var) : var;
  }
  decContext ctx;
  qmcob_dec_context(&ctx);
  decNumber sum, squares;
  decNumberZero(&sum);
  decNumberZero(&squares);
  /* The two totals need scales of their own, because squaring doubles the number of places: 1.5 is
     15 at scale 1, and its square is 225 at scale 2. */
  int sum_scale = 0, sq_scale = 0;
  for (int i = 0; i < cnt; ++i) {
    scaled v;
    scaled_of(&v, va_arg(ap, qmcob_operand *));
    decNumber sq;
    decNumberMultiply(&sq, &v.n, &v.n, &ctx);
    /* The totals are copied together with their present scales, so that align can read the old
       scale while it writes the new one into sum_scale or sq_scale. */
    scaled s = {sum, sum_scale}, q = {squares, sq_scale};
    scaled vs = {sq, 2 * v.scale};
    decNumber x, y;
    align(&s, &v, &x, &y, &sum_scale);
    decNumberAdd(&sum, &x, &y, &ctx);
    align(&q, &vs, &x, &y, &sq_scale);
    decNumberAdd(&squares, &x, &y, &ctx);
  }
  decNumber n, mean, square_mean, var;
  _qmcob_dec_from_uint64(&n, (uint64_t)(cnt > 0 ? cnt : 0));
  /* From here on the numbers are combined without align, so both totals must first give up their
     separate scales. */
  _qmcob_unscale(&sum, sum_scale, &ctx);
  _qmcob_unscale(&squares, sq_scale, &ctx);
  decNumberDivide(&mean, &sum, &n, &ctx);
  decNumberDivide(&square_mean, &squares, &n, &ctx);
  /* mean now holds its own square, ready for the subtraction. */
  decNumberMultiply(&mean, &mean, &mean, &ctx);
  decNumberSubtract(&var, &square_mean, &mean, &ctx);
  if (root)
    decNumberSquareRoot(&var, &var, &ctx);
  /* dec is written only here, after the optional root, so it does not hold partial results while
     the operands are being read. */
  qmcob_modify_decnumber(&var, dec);
  return 0.0;
}

QMCOB_EXPORT double qmcob_intrinsic_variance(decNumber *dec, int cnt, ...) {
  va_list ap;
  va_start(ap, cnt);
  /* variance uses up the argument list, but va_end belongs in the function that called va_start. */
  double r = variance(dec, cnt, ap, 0);
  va_end(ap);
  return r;
}

QMCOB_EXPORT double qmcob_intrinsic_standard_deviation(decNumber *dec, int cnt,
                                                       ...) {
  va_list ap;
  va_start(ap, cnt);
  /* The last argument asks for the square root; otherwise the work is the same as for VARIANCE,
     including the use of a null dec for the floating form. */
  double r = variance(dec, cnt, ap, 1);
  va_end(ap);
  return r;
}
