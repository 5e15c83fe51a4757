/* COMP-X values, byte-order swaps of binary fields, and System/370
 * hexadecimal floating point to IEEE. */
#include "qmcob_rt.h"

#include <stdarg.h>
#include <string.h>

/* Reads and writes big-endian unsigned fields a byte at a time, reverses binary fields in place,
   and turns hexadecimal floating point into IEEE doubles. The COMP-X accessors go through be_get
   and be_set, so host byte order and alignment do not matter there. The float conversion reverses
   its bytes, splits them into high and low 32-bit words, and normalises these with the two shift
   helpers. */
static uint64_t be_get(const uint8_t *p, int n) {
  uint64_t v = 0;
  for (int i = 0; i < n; ++i)
    v = (v << 8) | p[i];
  return v;
}

/* Fills from the last byte backwards, so a value wider than n bytes loses its high-order part:
   0x1234 into one byte stores 0x34. */
static void be_set(uint8_t *p, int n, uint64_t v) {
  for (int i = n - 1; i >= 0; --i, v >>= 8)
    p[i] = (uint8_t)v;
}

QMCOB_EXPORT uint8_t cblib_get_compx_x1_value(const cb_x1 *value) {
  return (uint8_t)be_get(value, 1);
}
QMCOB_EXPORT uint16_t cblib_get_compx_x2_value(const cb_x1 *value) {
  return (uint16_t)be_get(value, 2);
}
QMCOB_EXPORT uint32_t cblib_get_compx_x4_value(const cb_x1 *value) {
  return (uint32_t)be_get(value, 4);
}
QMCOB_EXPORT uint64_t cblib_get_compx_x8_value(const cb_x1 *value) {
  return be_get(value, 8);
}
QMCOB_EXPORT void cb_set_compx_x1_value(cb_x1 *dst, uint8_t value) {
  be_set(dst, 1, value);
}
QMCOB_EXPORT void cb_set_compx_x2_value(cb_x1 *dst, uint16_t value) {
  be_set(dst, 2, value);
}
QMCOB_EXPORT void cb_set_compx_x4_value(cb_x1 *dst, uint32_t value) {
  be_set(dst, 4, value);
}
QMCOB_EXPORT void cb_set_compx_x8_value(cb_x1 *dst, uint64_t value) {
  be_set(dst, 8, value);
}

static void reverse(uint8_t *p, int n) {
  for (int i = 0, j = n - 1; i < j; ++i, --j) {
    uint8_t t = p[i];
    p[i] = p[j];
    p[j] = t;
  }
}

#define SWAP_MAX 256

/* Reverses the byte order of cnt binary fields in place, each once. */
QMCOB_EXPORT int comp_swap(int cnt, ...) {
  void *seen[SWAP_MAX];
  int nseen = 0;
  va_list ap;
  va_start(ap, cnt);
  for (int i = 0; i < cnt && i < SWAP_MAX; ++i) {
    /* Address and size are both taken before the duplicate test, so a skipped field still uses up
       its pair. Reversing a repeated address again would undo the first swap. */
    uint8_t *addr = va_arg(ap, uint8_t *);
    int size = va_arg(ap, int);
    int dup = 0;
    for (int k = 0; k < nseen && !dup; ++k)
      dup = seen[k] == addr;
    if (dup)
      continue;
    seen[nseen++] = addr;
    if (size != 2 && size != 4 && size != 8)
      QM_UNREACHABLE("Unreachable");
    reverse(addr, size);
  }
  va_end(ap);
  return 0;
}

QMCOB_EXPORT void qmcob_bswap_f64(void *value) { reverse(value, 8); }

QMCOB_EXPORT void _lshift(uint64_t *p, int n) {
  for (int i = 0; i < n; ++i) {
    /* The high word goes first because it needs bit 31 of the low word before that is shifted out;
       _rshift runs the other way round. */
    p[0] = ((p[0] << 1) | ((p[1] >> 31) & 1)) & 0xFFFFFFFFu;
    p[1] = (p[1] << 1) & 0xFFFFFFFFu;
  }
}

QMCOB_EXPORT void _rshift(uint64_t *p, int n) {
  for (int i = 0; i < n; ++i) {
    p[1] = ((p[1] >> 1) | ((p[0] & 1) << 31)) & 0xFFFFFFFFu;
    p[0] >>= 1;
  }
}

/* System/370 long float (high, low words) to IEEE double words. */
QMCOB_EXPORT void _d370toIEEE(const uint64_t *src, uint64_t *dst) {
  uint64_t hi = src[0] & 0xFFFFFFFFu, lo = src[1] & 0xFFFFFFFFu;
  /* Without this exit a zero would come out as 2^-256, since IEEE implies a leading 1. */
  if ((hi & 0x7FFFFFFFu) == 0) {
    dst[0] = hi;
    dst[1] = lo;
    return;
  }
  uint64_t sign = hi & 0x80000000u;
  /* The exponent counts powers of 16, hence the factor 4. For 1.0 (0x41100000) it is 4; four left
     shifts bring it to 0, giving 0x3FF00000. */
  int exponent = (int)(((hi >> 24) & 0x7F) - 64) * 4;
  uint64_t m[2] = {hi & 0x00FFFFFFu, lo};
  uint64_t kept = lo & 0xF;
  _rshift(m, 4);
  int shifts = 0;
  if (m[0] != 0) {
    while (!(m[0] & 0x00100000u)) {
      _lshift(m, 1);
      --exponent;
      ++shifts;
    }
    if (shifts >= 5)
      kept <<= shifts - 4;
    else if (shifts < 4)
      kept >>= 4 - shifts;
    /* Puts back those of the four bits lost in the right shift that the left shifts made room for. */
    m[1] |= kept & 0xFFFFFFFFu;
  }
  m[0] &= ~(uint64_t)0x00100000u;
  int biased = exponent + 1023;
  if (biased >= 2047) {
    dst[0] = sign | 0x7FEFFFFFu;
    dst[1] = 0xFFFFFFFFu;
  } else if (biased >= 1) {
    dst[0] = sign | ((uint64_t)biased << 20) | (m[0] & 0x000FFFFFu);
    dst[1] = m[1];
  } else {
    dst[0] = sign;
    dst[1] = 0;
  }
}

/* Converts 8 big-endian bytes of System/370 long float to a native double
 * in place. */
QMCOB_EXPORT void qmcob_conv_hexadec_to_IEEE(void *value) {
  uint8_t *b = value;
  reverse(b, 8);
  uint64_t bits;
  memcpy(&bits, b, 8);
  uint64_t src[2] = {bits >> 32, bits & 0xFFFFFFFFu}, dst[2];
  _d370toIEEE(src, dst);
  bits = (dst[0] << 32) | dst[1];
  memcpy(b, &bits, 8);
}
