/* Floating point into fixed point: the exact binary value of a double,
 * rounded half away from zero in the last place of the receiver and kept
 * to the significant digits the floating-point form carries. The runtime
 * converts through it, and the compiler makes the VALUE of a fixed-point
 * item written as a floating-point literal through it too. */
#include "qmcob_fp_fixed.h"

#include <string.h>

typedef unsigned __int128 u128;

static const uint32_t pow5[14] = {
    1u,        5u,         25u,        125u,       625u,
    3125u,     15625u,     78125u,     390625u,    1953125u,
    9765625u,  48828125u,  244140625u, 1220703125u};
static const uint32_t pow10[10] = {1u,      10u,      100u,      1000u,
                                   10000u,  100000u,  1000000u,  10000000u,
                                   100000000u, 1000000000u};

/* A nonnegative integer of up to 1280 bits, least significant limb first:
 * enough for the largest double (1024 bits) and for the smallest one
 * multiplied by the power of five that brings it to 20 digits. */
#define BIG_LIMBS 40

typedef struct {
  uint32_t w[BIG_LIMBS];
  int n; /* limbs in use */
} big;

static void big_trim(big *b) {
  while (b->n > 1 && b->w[b->n - 1] == 0)
    --b->n;
}

static void big_mul(big *b, uint32_t k) {
  uint64_t carry = 0;
  for (int i = 0; i < b->n; ++i) {
    uint64_t t = (uint64_t)b->w[i] * k + carry;
    b->w[i] = (uint32_t)t;
    carry = t >> 32;
  }
  if (carry && b->n < BIG_LIMBS)
    b->w[b->n++] = (uint32_t)carry;
}

static void big_div(big *b, uint32_t k) {
  uint64_t rem = 0;
  for (int i = b->n - 1; i >= 0; --i) {
    uint64_t t = (rem << 32) | b->w[i];
    b->w[i] = (uint32_t)(t / k);
    rem = t % k;
  }
  big_trim(b);
}

/* Multiplies by 2^bits, or divides by 2^-bits (truncating). */
static void big_shift(big *b, int bits) {
  uint32_t out[BIG_LIMBS + 1];
  memset(out, 0, sizeof out);
  if (bits >= 0) {
    int limbs = bits / 32, r = bits % 32;
    if (b->n + limbs >= BIG_LIMBS)
      limbs = BIG_LIMBS - 1 - b->n; /* never for a double's value */
    for (int i = 0; i < b->n; ++i) {
      uint64_t t = (uint64_t)b->w[i] << r;
      out[i + limbs] |= (uint32_t)t;
      out[i + limbs + 1] |= (uint32_t)(t >> 32);
    }
    b->n += limbs + 1;
  } else {
    int limbs = -bits / 32, r = -bits % 32;
    for (int i = 0; i + limbs < b->n; ++i) {
      uint64_t t = b->w[i + limbs];
      if (i + limbs + 1 < b->n)
        t |= (uint64_t)b->w[i + limbs + 1] << 32;
      out[i] = (uint32_t)(t >> r);
    }
    b->n = b->n > limbs ? b->n - limbs : 1;
  }
  memcpy(b->w, out, sizeof b->w);
  big_trim(b);
}

/* floor(m * 2^e * 10^c), which the caller knows to be below 10^20. */
static u128 scaled_floor(uint64_t m, int e, int c) {
  if (c >= 0 && c <= 32) {
    /* m * 5^c stays below 2^128: m has at most 53 bits. */
    u128 p = m;
    for (int k = c; k > 0; k -= 13)
      p *= pow5[k >= 13 ? 13 : k];
    int sh = e + c;
    if (sh >= 0)
      return p << sh;
    return sh <= -128 ? 0 : p >> -sh;
  }
  big x;
  memset(&x, 0, sizeof x);
  x.w[0] = (uint32_t)m;
  x.w[1] = (uint32_t)(m >> 32);
  x.n = 2;
  big_trim(&x);
  if (c >= 0) {
    for (int k = c; k > 0; k -= 13)
      big_mul(&x, pow5[k >= 13 ? 13 : k]);
    big_shift(&x, e + c);
  } else {
    /* floor(floor(a / b) / d) is floor(a / (b d)). */
    big_shift(&x, e);
    for (int k = -c; k > 0; k -= 9)
      big_div(&x, pow10[k >= 9 ? 9 : k]);
  }
  u128 g = 0;
  for (int i = (x.n < 4 ? x.n : 4) - 1; i >= 0; --i)
    g = (g << 32) | x.w[i];
  return g;
}

/* 10^k for k up to 21: past what floor(|v| 10^(t+1)) reaches. */
#define E19 ((u128)10000000000000000000u)
static const u128 pow10_wide[22] = {
    1u,
    10u,
    100u,
    1000u,
    10000u,
    100000u,
    1000000u,
    10000000u,
    100000000u,
    1000000000u,
    10000000000u,
    100000000000u,
    1000000000000u,
    10000000000000u,
    100000000000000u,
    1000000000000000u,
    10000000000000000u,
    100000000000000000u,
    1000000000000000000u,
    E19,
    E19 * 10u,
    E19 * 100u};
#define POW10_WIDE_MAX 21

/* Decimal digits of v, 0 for 0: compared, not divided, below 10^21. */
static int digits_of(u128 v) {
  int n = 0;
  while (n <= POW10_WIDE_MAX && v >= pow10_wide[n])
    ++n;
  if (n > POW10_WIDE_MAX)
    for (n = POW10_WIDE_MAX, v /= pow10_wide[n]; v; v /= 10)
      ++n;
  return n;
}

int _qmcob_fp_fixed(double v, int sig, int scale, uint64_t *digits,
                    int *zeros) {
  uint64_t bits;
  memcpy(&bits, &v, sizeof bits);
  int negative = (int)(bits >> 63);
  int field = (int)((bits >> 52) & 0x7FF);
  uint64_t m = bits & ((UINT64_C(1) << 52) - 1);
  *digits = 0;
  *zeros = 0;
  if (field == 0x7FF)
    return -1;
  if (field == 0 && m == 0)
    return 0;
  int e;
  if (field) {
    m |= UINT64_C(1) << 52;
    e = field - 1075;
  } else {
    e = -1074;
  }
  /* |v| = m * 2^e lies in [2^(E-1), 2^E): its integer digits D are at
   * least lower = floor((E-1) log10 2) + 1, and at most one more. */
  int top = 64 - __builtin_clzll(m) + e; /* E */
  double l = (double)(top - 1) * 0.30102999566398119521;
  int lower = (int)l - (l < 0 && (double)(int)l != l) + 1;
  /* First at the receiver's last place, or at the last significant digit
   * that the lower bound allows: floor(|v| 10^(t+1)) then has at most 20
   * digits. */
  int t = scale < sig - lower ? scale : sig - lower;
  u128 g = scaled_floor(m, e, t + 1);
  int place = t; /* where the value is rounded */
  if (g >= 10) {
    int d = digits_of(g / 10) - t; /* the value's integer digits */
    if (sig - d < place)
      place = sig - d;
  }
  for (int k = t - place; k > 0; k -= POW10_WIDE_MAX)
    g /= pow10_wide[k < POW10_WIDE_MAX ? k : POW10_WIDE_MAX];
  uint64_t n = (uint64_t)(g / 10) + (g % 10 >= 5);
  *digits = n;
  *zeros = n ? scale - place : 0;
  return n ? negative : 0;
}
