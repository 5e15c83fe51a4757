/* Times one million COMP-3 additions, zoned moves and NUMVAL calls through
 * the runtime's entries and prints the rates. A program, not a test. */
#include "qmcob_intrinsic.h"
#include "qmcob_rt.h"

#include <stdio.h>
#include <string.h>
#include <time.h>

/* Runs each operation in a timed loop and prints seconds and operations per second. The loops
   share one packed total, which the additions accumulate into and the NUMVAL loops overwrite, so
   their order decides what the last line prints. Operands are rebuilt inside the loops, and that
   cost is part of each rate. */
#define LOOPS 1000000

/* The monotonic clock is not set back or forward with the wall clock, so the difference of two
   readings is a true elapsed time. */
static double now_seconds(void) {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return (double)ts.tv_sec + (double)ts.tv_nsec / 1e9;
}

static qmcob_operand field(int storage, void *ptr, int len, int digits,
                           int scale) {
  qmcob_operand op;
  memset(&op, 0, sizeof op);
  op.data_category = DC_NUMERIC;
  op.storage_type = storage;
  op.digit_num = digits;
  op.scale = scale;
  op.is_signed = 1;
  op.str_len = len;
  op.data.ptr = ptr;
  return op;
}

static void report(const char *what, double seconds) {
  printf("%-36s %8.3f s  %12.0f ops/s\n", what, seconds, LOOPS / seconds);
}

int main(void) {
  uint8_t total[5] = {0x00, 0x00, 0x00, 0x00, 0x0C}; /* S9(7)V99 COMP-3 */
  uint8_t step[3] = {0x00, 0x12, 0x5C};              /* S9(3)V99: 1.25 */
  qmcob_operand t = field(STRING, total, 5, 9, 2);
  qmcob_operand s = field(STRING, step, 3, 5, 2);

  double start = now_seconds();
  for (int i = 0; i < LOOPS; ++i) {
    qmcob_operand sum = field(INT64, NULL, 0, 10, 2);
    /* Both items have scale 2, so their unscaled integers add directly: 0 + 125 is 1.25. A million
       steps reach 125000000, or 1250000.00, which still fits the nine digits of the total. */
    sum.data.i64 =
        (uint64_t)(qmcob_get_int_from_packed(&t) + qmcob_get_int_from_packed(&s));
    qmcob_assign_to_packed(&sum, &t, 1);
  }
  report("COMP-3 additions (64-bit path)", now_seconds() - start);

  /* Zero bytes alone would leave no sign in the last half-byte, so the C is put back and the
     decimal loop starts from the same +0 as the first. */
  memset(total, 0, sizeof total);
  total[4] = 0x0C;
  start = now_seconds();
  for (int i = 0; i < LOOPS; ++i) {
    decNumber a, b;
    qmcob_get_decnumber_from_packed(&t, &a);
    qmcob_get_decnumber_from_packed(&s, &b);
    qmcob_operand da = field(BIGNUM, &a, 0, 10, 2);
    qmcob_operand db = field(BIGNUM, &b, 0, 5, 2);
    qmcob_compute_decnumber(3, &da, &db, 0);
    /* The result is taken from the first operand, whose number the computation has overwritten. */
    qmcob_assign_to_packed(&da, &t, 1);
  }
  report("COMP-3 additions (decimal path)", now_seconds() - start);

  char zoned[10], other[8];
  qmcob_operand z = field(STRING, zoned, 9, 9, 2);
  qmcob_operand zo = field(STRING, other, 7, 7, 2);
  start = now_seconds();
  for (int i = 0; i < LOOPS; ++i) {
    qmcob_operand v = field(INT32, NULL, 0, 9, 2);
    /* Values run from -500000 to 499999, so about half of the moves carry a negative sign. */
    v.data.i32 = (uint32_t)(i - LOOPS / 2);
    qmcob_assign_to_zoned(&v, &z, SIGN_INCLUDE_TRAILING, 0, 0);
    qmcob_assign_zoned_to_zoned(&z, &zo);
  }
  report("zoned moves (store + zoned to zoned)", now_seconds() - start);
  /* NUMVAL of a text into S9(7)V99 COMP-3, by its double and by its exact
   * value at the scale a text of 12 or of 40 bytes asks for. */
  char text[41] = " 1234.56                                ";
  static const int lengths[] = {12, 40};
  for (int k = 0; k < 2; ++k) {
    qmcob_operand arg = field(STRING, text, lengths[k], 0, 0);
    arg.data_category = DC_ALPHANUMERIC;
    /* The scale is one less than the text length, capped at 18: 12 bytes give 11, and 40 bytes
       give 18 instead of 39. */
    int scale = lengths[k] - 1 < 18 ? lengths[k] - 1 : 18;
    char what[48];
    start = now_seconds();
    for (int i = 0; i < LOOPS; ++i) {
      qmcob_operand d = field(DOUBLE, NULL, 0, 0, 0);
      d.data_category = DC_INTERNAL_FLOATING_POINT;
      d.data.d = qmcob_intrinsic_numval(&arg, 0);
      decNumber n;
      /* The double becomes an unscaled number at scale 2, which is why the operand built from it
         also says 2. */
      qmcob_conv_FP_to_decnumber(&n, &d, 2);
      qmcob_operand v = field(BIGNUM, &n, 0, 9, 2);
      qmcob_assign_to_packed(&v, &t, 0);
    }
    snprintf(what, sizeof what, "NUMVAL of %d bytes (double)", lengths[k]);
    report(what, now_seconds() - start);
    start = now_seconds();
    for (int i = 0; i < LOOPS; ++i) {
      decNumber n;
      qmcob_intrinsic_numval_bignum(&n, &arg, 0, scale);
      qmcob_operand v = field(BIGNUM, &n, 0, lengths[k] + scale, scale);
      qmcob_assign_to_packed(&v, &t, 0);
    }
    snprintf(what, sizeof what, "NUMVAL of %d bytes (exact)", lengths[k]);
    report(what, now_seconds() - start);
  }

  /* The total is now the unscaled 123456 from the last NUMVAL store, not the sum of the additions.
     The zoned item has no terminator, so the precision of 7 bounds the read; it shows 0499999 from
     the last move. */
  printf("final total %lld, last zoned [%.7s]\n",
         (long long)qmcob_get_int_from_packed(&t), other);
  return 0;
}
