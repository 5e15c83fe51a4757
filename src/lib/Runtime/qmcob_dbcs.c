/* Shift-JIS classification and conversions between single-byte text and
 * full-width double-byte text. */
#include "qmcob_rt.h"

#include <string.h>

static int is_printable(unsigned c) {
  return (c >= 0x20 && c <= 0x7D) || (c >= 0xA0 && c <= 0xDF);
}

QMCOB_EXPORT int qmcob_is_dbcs_char(unsigned char c) {
  return ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xEF)) ? 0 : -1;
}

QMCOB_EXPORT int qmcob_is_dbcs_kanji(unsigned char b) {
  return ((b >= 0x88 && b <= 0xA0) || (b >= 0xE1 && b <= 0xEA)) ? 0 : -1;
}

QMCOB_EXPORT unsigned char qmcob_get_dbcs_char_byte0(unsigned char c) {
  return _sbcs_to_dbcs_shift_jis[c][0];
}

QMCOB_EXPORT unsigned char qmcob_get_dbcs_char_byte1(unsigned char c) {
  return _sbcs_to_dbcs_shift_jis[c][1];
}

QMCOB_EXPORT unsigned char qmcob_get_dbcs_char_byte0_2(unsigned char c,
                                                       unsigned char dflt) {
  return is_printable(c) ? _sbcs_to_dbcs_shift_jis[c][0] : dflt;
}

QMCOB_EXPORT unsigned char qmcob_get_dbcs_char_byte1_2(unsigned char c,
                                                       unsigned char dflt) {
  return is_printable(c) ? _sbcs_to_dbcs_shift_jis[c][1] : dflt;
}

/* The first printable single-byte code whose full-width form is the pair. */
QMCOB_EXPORT unsigned char qmcob_get_sbcs_char(unsigned char b0,
                                               unsigned char b1,
                                               unsigned char dflt) {
  for (unsigned c = 0x20; c <= 0xDF; ++c) {
    if (c == 0x7E)
      c = 0xA0;
    if (_sbcs_to_dbcs_shift_jis[c][0] == b0 &&
        _sbcs_to_dbcs_shift_jis[c][1] == b1)
      return (unsigned char)c;
  }
  return dflt;
}

/* Double-byte text to single-byte text, blank padded to dst_size. A source
 * that ends inside a pair stops before that pair. */
QMCOB_EXPORT int qmcob_convert_dbcs_to_sbcs(char *dst, int dst_size,
                                            const char *src, int src_size,
                                            const char *default_op) {
  unsigned char dflt = default_op ? (unsigned char)default_op[0] : ' ';
  int n = 0;
  for (int i = 0; i + 1 < src_size && n < dst_size; i += 2)
    dst[n++] = (char)qmcob_get_sbcs_char((unsigned char)src[i],
                                         (unsigned char)src[i + 1], dflt);
  if (n < dst_size)
    memset(dst + n, ' ', (size_t)(dst_size - n));
  return n;
}

/* Single-byte text to double-byte text, padded with full-width blanks. A lead
 * byte that ends the source is converted as a single byte. */
QMCOB_EXPORT int qmcob_convert_sbcs_to_dbcs(char *dst, int dst_size,
                                            const char *src, int src_size,
                                            const char *default_op) {
  const unsigned char blank[2] = {0x81, 0x40};
  const unsigned char *dflt =
      default_op ? (const unsigned char *)default_op : blank;
  int n = 0;
  for (int i = 0; i < src_size && n + 2 <= dst_size; ++i) {
    unsigned char c = (unsigned char)src[i];
    if (qmcob_is_dbcs_char(c) == 0 && i + 1 < src_size) {
      dst[n++] = (char)c;
      dst[n++] = src[++i];
    } else if (c == 0x00 || c == 0xFF) {
      dst[n++] = (char)c;
      dst[n++] = (char)c;
    } else if (is_printable(c)) {
      dst[n++] = (char)_sbcs_to_dbcs_shift_jis[c][0];
      dst[n++] = (char)_sbcs_to_dbcs_shift_jis[c][1];
    } else {
      dst[n++] = (char)dflt[0];
      dst[n++] = (char)dflt[1];
    }
  }
  int written = n;
  while (n + 2 <= dst_size) {
    dst[n++] = (char)blank[0];
    dst[n++] = (char)blank[1];
  }
  return written;
}
