/* CRC-32C (the Castagnoli polynomial, reflected 0x82F63B78) for the page
 * checks of relative and indexed files: it detects every single-bit error
 * and every burst of up to 32 bits in a page. x86-64 processors with
 * SSE4.2 compute it with the crc32 instruction; others use tables, picked
 * once at run time. */
#include "fh_crc.h"

#include <pthread.h>
#include <string.h>

#define CRC32C_POLY 0x82F63B78u

/* Slicing by 8: table[k][b] is the CRC of byte b followed by k zero
 * bytes. */
static uint32_t crc_table[8][256];
static pthread_once_t crc_once = PTHREAD_ONCE_INIT;
static fh_crc_fn crc_best;

static void crc_tables(void) {
  for (uint32_t b = 0; b < 256; ++b) {
    uint32_t c = b;
    for (int i = 0; i < 8; ++i)
      c = c & 1 ? (c >> 1) ^ CRC32C_POLY : c >> 1;
    crc_table[0][b] = c;
  }
  for (uint32_t b = 0; b < 256; ++b)
    for (int k = 1; k < 8; ++k)
      crc_table[k][b] = (crc_table[k - 1][b] >> 8) ^
                        crc_table[0][crc_table[k - 1][b] & 0xFF];
}

static uint32_t crc_portable(uint32_t crc, const void *data, size_t n) {
  const unsigned char *p = data;
  crc = ~crc;
  for (; n >= 8; n -= 8, p += 8) {
    uint32_t lo = crc ^ ((uint32_t)p[0] | (uint32_t)p[1] << 8 |
                         (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24);
    crc = crc_table[7][lo & 0xFF] ^ crc_table[6][(lo >> 8) & 0xFF] ^
          crc_table[5][(lo >> 16) & 0xFF] ^ crc_table[4][lo >> 24] ^
          crc_table[3][p[4]] ^ crc_table[2][p[5]] ^ crc_table[1][p[6]] ^
          crc_table[0][p[7]];
  }
  while (n--)
    crc = (crc >> 8) ^ crc_table[0][(crc ^ *p++) & 0xFF];
  return ~crc;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define FH_CRC_HW 1
#include <nmmintrin.h>

__attribute__((target("sse4.2"))) static uint32_t
crc_hw(uint32_t crc, const void *data, size_t n) {
  const unsigned char *p = data;
  uint64_t c = ~crc;
  for (; n >= 8; n -= 8, p += 8) {
    uint64_t w;
    memcpy(&w, p, 8);
    c = _mm_crc32_u64(c, w);
  }
  uint32_t c32 = (uint32_t)c;
  while (n--)
    c32 = _mm_crc32_u8(c32, *p++);
  return ~c32;
}
#endif

static void crc_pick(void) {
  crc_tables();
  crc_best = crc_portable;
#ifdef FH_CRC_HW
  __builtin_cpu_init();
  if (__builtin_cpu_supports("sse4.2"))
    crc_best = crc_hw;
#endif
}

fh_crc_fn fh_crc32c_impl(int portable) {
  pthread_once(&crc_once, crc_pick);
  return portable ? crc_portable : crc_best;
}
