/* Decimal arithmetic on decNumber temporaries: the operations of arithmetic
 * statements and expressions, the MF-scale division, ROUNDED, the report-sum
 * addition and floating-point exponentiation. */
#include "qmcob_rt.h"

#include <limits.h>
#include <math.h>

enum ArithOpType {
  ARITH_NONE = 0, ARITH_UNARY_PLUS, ARITH_UNARY_MINUS, ARITH_PLUS,
  ARITH_MINUS, ARITH_MULTIPLY, ARITH_DIVIDE, ARITH_REMAINDER, ARITH_EXPONENT
};

#define EXPONENT_SCALE 29
#define MFSCALE_DECIMALS 31

/* Truncated quotient op1 / op2 carried to r decimals, in op1. A quotient
 * longer than the context's digits keeps its leading digits. */
static int divide_to_scale(qmcob_operand *op1, qmcob_operand *op2, int r) {
  decNumber *a = (decNumber *)op1->data.ptr;
  decNumber *b = (decNumber *)op2->data.ptr;
  if (decNumberIsZero(b)) {
    decNumberZero(a);
    return 1;
  }
  if (decNumberIsZero(a))
    return 0;
  decContext ctx;
  qmcob_dec_context(&ctx);
  /* a * 10^(s2 - s1 + r) / b, its fraction dropped. */
  a->exponent += op2->scale - op1->scale + r;
  decNumber dividend;
  decNumberCopy(&dividend, a);
  decNumberDivideInteger(a, &dividend, b, &ctx);
  if (decNumberIsNaN(a)) {
    /* An integer part longer than the context's digits. */
    decContext down = ctx;
    down.round = DEC_ROUND_DOWN;
    decNumberDivide(a, &dividend, b, &down);
  }
  _qmcob_dec_integral(a, &ctx);
  return 0;
}

/* The base a (a nonzero value) raised to an integer e of 10 digits or more,
 * into a: a base of magnitude 1 stays 1 or -1 (by the parity of e), a power
 * whose magnitude falls below 1 underflows to 0, and one that grows past
 * every receiver is NaN, as decNumberPower leaves it. */
static void exponentiate_by_value(decNumber *a, const decNumber *e,
                                  decContext *ctx) {
  decNumber one, mag;
  decNumberFromInt32(&one, 1);
  decNumberAbs(&mag, a, ctx);
  decNumberCompare(&mag, &mag, &one, ctx);
  if (decNumberIsZero(&mag)) {
    /* e is integral (exponent 0 or more): odd when it has no trailing zero
     * and its lowest unit is odd. */
    int odd = e->exponent == 0 && (e->lsu[0] & 1);
    decNumberFromInt32(a, decNumberIsNegative(a) && odd ? -1 : 1);
    return;
  }
  /* Below 1 and raised to a positive power, or above 1 and raised to a
   * negative one: the power is tiny. */
  int tiny = decNumberIsNegative(&mag) != decNumberIsNegative(e);
  decNumberZero(a);
  if (!tiny)
    a->bits = DECNAN;
}

/* op1 raised to the integer op2, carried to 29 decimals (truncated) and to
 * the context's digits: a power longer than that keeps its leading digits.
 * 1 when the power has no value: 0 ** 0, 0 raised to a negative power, or
 * a power beyond the range of the decimal numbers. */
static int exponentiate(qmcob_operand *op1, qmcob_operand *op2,
                        decContext *ctx) {
  decNumber *a = (decNumber *)op1->data.ptr;
  decNumber *b = (decNumber *)op2->data.ptr;
  if (decNumberIsZero(a))
    return decNumberIsZero(b) || decNumberIsNegative(b);
  decNumber e;
  decNumberCopy(&e, b);
  e.exponent -= op2->scale;
  decContext quiet = *ctx;
  /* The integral value: an exponent item with decimal places (2.0) has a
   * coefficient and exponent that decNumberToInt32 would refuse. */
  decNumber whole;
  decNumberToIntegralValue(&whole, &e, &quiet);
  /* An integer of more than 9 digits is past what decNumberPower
   * multiplies out (it would take logarithms and give no value). */
  int huge = !decNumberIsZero(&whole) && whole.digits + whole.exponent > 9;
  int32_t exp = huge ? (decNumberIsNegative(&whole) ? INT_MIN : INT_MAX)
                     : decNumberToInt32(&whole, &quiet);
  /* Counted wide: a large exponent must not wrap the product around. */
  long long digits = (long long)op1->digit_num * exp;
  op2->digit_num = digits > INT_MAX ? INT_MAX : digits < INT_MIN ? INT_MIN
                                                                 : (int)digits;
  /* The base's value, then its power; both exponents are exact. */
  a->exponent -= op1->scale;
  if (huge)
    exponentiate_by_value(a, &whole, ctx);
  else
    decNumberPower(a, a, &e, ctx);
  if (decNumberIsSpecial(a))
    return 1;
  if (decNumberIsZero(a)) {
    decNumberZero(a);
    return 0;
  }
  a->exponent += EXPONENT_SCALE;
  _qmcob_dec_integral(a, ctx);
  return decNumberIsSpecial(a) ? 1 : 0;
}

/* One arithmetic operation on op1's decimal number; 1 for a division or a
 * remainder by zero and for a power without a value. */
QMCOB_EXPORT int32_t qmcob_compute_decnumber(int op_type, qmcob_operand *op1,
                                             qmcob_operand *op2,
                                             int result_scale) {
  decContext ctx;
  qmcob_dec_context(&ctx);
  decNumber *a = (decNumber *)op1->data.ptr;
  decNumber *b = op2 ? (decNumber *)op2->data.ptr : NULL;
  switch (op_type) {
  case ARITH_UNARY_MINUS:
    decNumberCopyNegate(a, a);
    return 0;
  case ARITH_PLUS:
  case ARITH_MINUS:
  case ARITH_REMAINDER: {
    /* The second operand is aligned in a copy: a value that a statement
     * combines with several receivers stays as it is. */
    decNumber aligned;
    if (op1->scale > op2->scale) {
      decNumberCopy(&aligned, b);
      _qmcob_dec_shift(&aligned, op1->scale - op2->scale, &ctx);
      b = &aligned;
    } else if (op1->scale < op2->scale)
      _qmcob_dec_shift(a, op2->scale - op1->scale, &ctx);
    if (op_type == ARITH_REMAINDER) {
      /* Truncating remainder: the dividend's sign; a zero divisor leaves
       * zero and is reported as for a division. */
      if (decNumberIsZero(b)) {
        decNumberZero(a);
        return 1;
      }
      _qmcob_dec_remainder(a, a, b, &ctx);
    } else if (op_type == ARITH_PLUS)
      decNumberAdd(a, a, b, &ctx);
    else
      decNumberSubtract(a, a, b, &ctx);
    return 0;
  }
  case ARITH_MULTIPLY:
    decNumberMultiply(a, a, b, &ctx);
    return 0;
  case ARITH_DIVIDE:
    return divide_to_scale(op1, op2, result_scale);
  case ARITH_EXPONENT:
    return exponentiate(op1, op2, &ctx);
  default:
    return 0;
  }
}

/* Division under the MF-scale option: always 31 decimals. */
QMCOB_EXPORT int qmcob_mfscale_div(qmcob_operand *op1, qmcob_operand *op2,
                                   int result_scale) {
  (void)result_scale;
  return divide_to_scale(op1, op2, MFSCALE_DECIMALS);
}

/* ROUNDED: leaves target with target_scale + 1 decimals, rounded half away
 * from zero in the guard digit. */
QMCOB_EXPORT int32_t qmcob_round_decnumber(qmcob_operand *op1,
                                           decNumber *target,
                                           int target_scale) {
  decContext ctx;
  qmcob_dec_context(&ctx);
  decNumberCopy(target, (const decNumber *)op1->data.ptr);
  int drop = op1->scale - target_scale - 1;
  if (drop != 0)
    _qmcob_dec_shift(target, -drop, &ctx);
  /* A number longer than the context's digits ends in zeros. */
  if (decNumberIsSpecial(target) || target->exponent > 0)
    return 0;
  decNumber ten, g;
  _qmcob_dec_from_uint64(&ten, 10);
  decNumberRemainder(&g, target, &ten, &ctx);
  int ok;
  int64_t guard = _qmcob_dec_to_int64(&g, &ok);
  if (guard >= 5)
    decNumberAdd(target, target, &ten, &ctx);
  else if (guard <= -5)
    decNumberSubtract(target, target, &ten, &ctx);
  return 0;
}

/* Adds a SUM operand into a report counter at the counter's scale. */
QMCOB_EXPORT int qmcob_add_decnumber_for_report_sum(qmcob_operand *op1,
                                                    decNumber *decnum1,
                                                    qmcob_operand *op2,
                                                    decNumber *decnum2) {
  decContext ctx;
  qmcob_dec_context(&ctx);
  _qmcob_dec_shift(decnum2, op1->scale - op2->scale, &ctx);
  decNumberAdd(decnum1, decnum1, decnum2, &ctx);
  return 0;
}

QMCOB_EXPORT double qmcob_power(double op1, double op2) {
  return pow(op1, op2);
}
