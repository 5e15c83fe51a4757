/* Moves into numeric items: zoned decimal, packed decimal, binary of 1 to 16
 * bytes and external floating point, with scaling, the size check and
 * high-order truncation, plus the zoned, packed and text fast paths. */
#include "qmcob_rt.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define WORK_SIZE 256

/* ---- decimal steps shared by every decimal path ---- */

/* Builds 10^k as a decimal number (k clamped to the context's digits). */
static void dec_power10(decNumber *p, int k) {
  if (k > DECNUMDIGITS - 1)
    k = DECNUMDIGITS - 1;
  _qmcob_dec_from_uint64(p, 1);
  _qmcob_dec_scale_up(p, k);
}

/* True when dn has digits beyond the low `digits` ones; NaN or infinity
 * never fits. */
static int dec_oversize(const decNumber *dn, int digits) {
  if (decNumberIsSpecial(dn))
    return 1;
  if (digits >= DECNUMDIGITS)
    return 0;
  char text[DECNUMDIGITS + 72];
  return _qmcob_dec_digits(dn, text, (int)sizeof text) > digits &&
         !decNumberIsZero(dn);
}

/* Keeps the low `digits` digits of dn, with its sign: those of the
 * coefficient below 10^(digits - exponent), followed by the exponent's
 * zeros, so that a value longer than the context's digits is cut too. */
static void dec_truncate(decNumber *dn, int digits, decContext *ctx) {
  if (digits >= DECNUMDIGITS || !dec_oversize(dn, digits))
    return;
  int zeros = dn->exponent > 0 ? dn->exponent : 0;
  if (decNumberIsSpecial(dn) || zeros >= digits) {
    decNumberZero(dn);
    return;
  }
  decNumber p;
  dn->exponent -= zeros;
  dec_power10(&p, digits - zeros);
  decNumberRemainder(dn, dn, &p, ctx);
  if (zeros) {
    decNumber none;
    decNumberZero(&none);
    dn->exponent += zeros;
    decNumberQuantize(dn, dn, &none, ctx);
  }
}

/* Source operand to a decimal number: copied or converted. */
static int dec_from_source(decNumber *dn, const qmcob_operand *src) {
  if (src->storage_type == BIGNUM) {
    decNumberCopy(dn, (const decNumber *)src->data.ptr);
    return 0;
  }
  return qmcob_conv_binary_to_decnumber(dn, (qmcob_operand *)src);
}

/* Steps 2 to 4 of every decimal store. Returns 1 for a size error. */
static int dec_prepare(decNumber *dn, int src_scale,
                       const qmcob_operand *target, int check_size,
                       int truncate, decContext *ctx) {
  _qmcob_dec_shift(dn, target->scale - src_scale, ctx);
  if (check_size && dec_oversize(dn, target->digit_num))
    return 1;
  if (truncate)
    dec_truncate(dn, target->digit_num, ctx);
  return 0;
}

/* Low `width` digits of |dn| zero padded into out. */
static void dec_low_digits(const decNumber *dn, int width, char *out) {
  char text[DECNUMDIGITS + 72];
  int n = _qmcob_dec_digits(dn, text, (int)sizeof text);
  for (int i = width - 1, j = n - 1; i >= 0; --i, --j)
    out[i] = j >= 0 ? text[j] : '0';
}

static int dec_is_negative(const decNumber *dn) {
  return decNumberIsNegative(dn) && !decNumberIsZero(dn);
}

/* ---- zoned decimal ---- */

/* Writes digit_num digits in the layout of sign_flag; negative marks only a
 * signed target. */
static void write_zoned(qmcob_operand *target, int sign_flag,
                        const char *digits, int negative) {
  char *out = (char *)target->data.ptr;
  int n = target->digit_num;
  negative = negative && target->is_signed;
  switch (sign_flag) {
  case SIGN_INCLUDE_TRAILING:
    memcpy(out, digits, (size_t)n);
    if (negative && n > 0)
      out[n - 1] = (char)(out[n - 1] + 0x40);
    break;
  case SIGN_INCLUDE_LEADING:
    memcpy(out, digits, (size_t)n);
    if (negative && n > 0)
      out[0] = (char)(out[0] + 0x40);
    break;
  case SIGN_SEPERATE_TRAILING:
    memcpy(out, digits, (size_t)n);
    out[n] = negative ? '-' : '+';
    break;
  case SIGN_SEPERATE_LEADING:
    out[0] = negative ? '-' : '+';
    memcpy(out + 1, digits, (size_t)n);
    break;
  default:
    QM_UNREACHABLE("Unreachable");
  }
}

static void zoned_blank(qmcob_operand *target) {
  if (target->digit_num > 0)
    memset(target->data.ptr, ' ', (size_t)target->digit_num);
}

static void put_digits(char *out, uint64_t v, int width) {
  for (int i = width - 1; i >= 0; --i) {
    out[i] = (char)('0' + (int)(v % 10));
    v /= 10;
  }
}

/* Stores a magnitude (at most 18 digits kept) with a sign below zero meaning
 * negative. */
QMCOB_EXPORT int assign_binary_to_zoned(int64_t value, qmcob_operand *target,
                                        int sign_flag, int sign) {
  char digits[WORK_SIZE];
  int n = target->digit_num;
  QM_ASSERT(n >= 0 && n < WORK_SIZE, "Unreachable");
  put_digits(digits, (uint64_t)value, n);
  write_zoned(target, sign_flag, digits, sign < 0);
  return 0;
}

/* Stores a decimal number already at the target's scale. */
QMCOB_EXPORT int assign_decnumber_to_zoned(decNumber *src_decnum,
                                           qmcob_operand *target,
                                           int sign_flag, int is_signed,
                                           int blank_when_zero) {
  if (blank_when_zero && decNumberIsZero(src_decnum)) {
    zoned_blank(target);
    return 0;
  }
  char digits[WORK_SIZE];
  int n = target->digit_num;
  QM_ASSERT(n >= 0 && n < WORK_SIZE, "Unreachable");
  dec_low_digits(src_decnum, n, digits);
  write_zoned(target, sign_flag, digits,
              is_signed && dec_is_negative(src_decnum));
  return 0;
}

/* Reads a binary source as magnitude and sign; unsigned items are read as
 * the unsigned bits of their storage. */
static uint64_t source_magnitude(const qmcob_operand *src, int *negative) {
  if (src->storage_type < INT8 || src->storage_type > INT64)
    QM_UNREACHABLE("Unreachable");
  return _qmcob_binary_magnitude(src, negative);
}

/* Scales a 64-bit magnitude by 10^(to-from); 0 when it would overflow. */
static int int_rescale(uint64_t *mag, int from, int to) {
  int diff = to - from;
  if (diff > 0) {
    if (diff > 18 || *mag > UINT64_MAX / exp10ULL[diff])
      return 0;
    *mag *= exp10ULL[diff];
  } else if (diff < 0) {
    *mag = -diff > 18 ? 0 : *mag / exp10ULL[-diff];
  }
  return 1;
}

static int int_oversize(uint64_t mag, int digits) {
  return digits < 19 && mag / exp10ULL[digits] != 0;
}

/* Whether a move can run on 64-bit integers. */
static int use_int_path(const qmcob_operand *src, const qmcob_operand *target) {
  return src->storage_type != BIGNUM &&
         src->digit_num + (target->scale - src->scale) < 19 &&
         target->digit_num < 19;
}

/* The 64-bit path of a store: the source scaled to the target. Returns -1
 * when the move needs the decimal path, 1 for a size error, else 0 with the
 * magnitude (cut to the target's digits) and sign. */
static int int_path(const qmcob_operand *src, const qmcob_operand *target,
                    int check_size, uint64_t *mag, int *negative) {
  if (!use_int_path(src, target))
    return -1;
  *mag = source_magnitude(src, negative);
  if (!int_rescale(mag, src->scale, target->scale))
    return -1;
  if (check_size && int_oversize(*mag, target->digit_num))
    return 1;
  *mag %= exp10ULL[target->digit_num];
  return 0;
}

/* Alphanumeric text into a zoned item, aligned at the decimal point. */
static int zoned_from_text(qmcob_operand *src, qmcob_operand *target,
                           int sign_flag, int blank_when_zero) {
  char digits[WORK_SIZE];
  int n = target->digit_num;
  QM_ASSERT(n >= 0 && n < WORK_SIZE, "Unreachable");
  int int_places = n - target->scale;
  if (int_places < 0)
    int_places = 0;
  memset(digits, '0', (size_t)n);
  const char *s = (const char *)src->data.ptr;
  int len = src->str_len < 0 ? 0 : src->str_len;
  for (int i = int_places - 1, j = len - 1; i >= 0 && j >= 0; --i, --j)
    digits[i] = s[j];
  if (blank_when_zero) {
    int all_zero = 1;
    for (int i = 0; i < int_places; ++i)
      all_zero &= digits[i] == '0';
    if (all_zero) {
      zoned_blank(target);
      return 0;
    }
  }
  /* The sign position keeps the digit of the byte, a host overpunch
   * included; the value is stored positive. */
  if (sign_flag == SIGN_INCLUDE_TRAILING && n > 0)
    digits[n - 1] = (char)(0x30 | (qmcob_zoned_sign_byte(
                                       (unsigned char)digits[n - 1]) & 0x0F));
  if (sign_flag == SIGN_INCLUDE_LEADING && n > 0)
    digits[0] = (char)(0x30 | (qmcob_zoned_sign_byte((unsigned char)digits[0]) &
                               0x0F));
  write_zoned(target, sign_flag, digits, 0);
  return 0;
}

/* MOVE and result store into a zoned decimal item. */
QMCOB_EXPORT int qmcob_assign_to_zoned(qmcob_operand *src,
                                       qmcob_operand *target, int sign_flag,
                                       int blank_when_zero, int check_size) {
  if (src->storage_type == STRING || src->storage_type == POINTER)
    return zoned_from_text(src, target, sign_flag, blank_when_zero);
  int negative;
  uint64_t mag;
  int rc = int_path(src, target, check_size, &mag, &negative);
  if (rc == 1)
    return 1;
  if (rc == 0) {
    if (blank_when_zero && mag == 0) {
      zoned_blank(target);
      return 0;
    }
    return assign_binary_to_zoned((int64_t)mag, target, sign_flag,
                                  negative && mag ? -1 : 1);
  }
  decContext ctx;
  qmcob_dec_context(&ctx);
  decNumber dn;
  rc = dec_from_source(&dn, src);
  if (rc != 0)
    return rc;
  if (dec_prepare(&dn, src->scale, target, check_size, 1, &ctx))
    return 1;
  return assign_decnumber_to_zoned(&dn, target, sign_flag, target->is_signed,
                                   blank_when_zero);
}

/* ---- packed decimal ---- */

/* Packs digit_num digits and a sign half-byte into the target. */
static void write_packed(qmcob_operand *target, const char *digits,
                         unsigned sign) {
  int n = target->digit_num;
  int len = n / 2 + 1;
  uint8_t *out = (uint8_t *)target->data.ptr;
  /* Half-bytes: an even count gets a leading zero pad. */
  int half = 0, total = len * 2 - 1;
  int pad = total - n;
  for (int i = 0; i < len; ++i) {
    unsigned hi, lo;
    hi = half < pad ? 0 : (unsigned)(digits[half - pad] - '0');
    ++half;
    if (i == len - 1) {
      lo = sign;
    } else {
      lo = half < pad ? 0 : (unsigned)(digits[half - pad] - '0');
      ++half;
    }
    out[i] = (uint8_t)((hi << 4) | lo);
  }
}

static unsigned packed_sign(const qmcob_operand *target, int negative) {
  if (!target->is_signed)
    return 0xF;
  return negative ? 0xD : 0xC;
}

/* Stores value modulo 10^digit_num with its sign. */
QMCOB_EXPORT int assign_binary_to_packed(int64_t value,
                                         qmcob_operand *target) {
  char digits[WORK_SIZE];
  int n = target->digit_num;
  QM_ASSERT(n >= 0 && n < 19, "Unreachable");
  uint64_t mag = value < 0 ? (uint64_t)0 - (uint64_t)value : (uint64_t)value;
  mag %= exp10ULL[n];
  put_digits(digits, mag, n);
  write_packed(target, digits, packed_sign(target, value < 0 && mag != 0));
  return 0;
}

/* MOVE and result store into a packed decimal item. */
QMCOB_EXPORT int qmcob_assign_to_packed(qmcob_operand *src,
                                        qmcob_operand *target,
                                        int check_size) {
  int negative;
  uint64_t mag;
  int rc = int_path(src, target, check_size, &mag, &negative);
  if (rc == 1)
    return 1;
  if (rc == 0) {
    int64_t v = (int64_t)mag;
    return assign_binary_to_packed(negative ? -v : v, target);
  }
  decContext ctx;
  qmcob_dec_context(&ctx);
  decNumber dn;
  rc = dec_from_source(&dn, src);
  if (rc != 0)
    return rc;
  if (dn.bits & DECSPECIAL) {
    /* The source held bytes that are no digits (a zoned item of more than
     * 18 digits read as not-a-number): the host's data exception. */
    _qmcob_run_error("Invalid numeric data moved to a packed decimal item");
    decNumberZero(&dn);
  }
  if (dec_prepare(&dn, src->scale, target, check_size, 1, &ctx))
    return 1;
  char digits[WORK_SIZE];
  QM_ASSERT(target->digit_num >= 0 && target->digit_num < WORK_SIZE,
            "Unreachable");
  dec_low_digits(&dn, target->digit_num, digits);
  write_packed(target, digits,
               packed_sign(target, src->is_signed && dec_is_negative(&dn)));
  return 0;
}

/* ---- binary ---- */

/* Stores the low `bytes` bytes of v, most significant first unless native. */
static void store_bytes(void *dst, uint64_t v, int bytes, int native) {
  uint8_t *out = (uint8_t *)dst;
  for (int i = 0; i < bytes; ++i) {
    uint8_t b = (uint8_t)(v >> (8 * i));
    out[native ? i : bytes - 1 - i] = b;
  }
}

/* 64-bit two's-complement pattern of an integral decimal number. */
QMCOB_EXPORT uint64_t _qmcob_get_binary64(decNumber *src_decnum) {
  if (decNumberIsZero(src_decnum))
    return 0;
  decContext ctx;
  qmcob_dec_context(&ctx);
  decNumber m;
  decNumberFromString(&m, "18446744073709551616", &ctx);
  decNumberRemainder(src_decnum, src_decnum, &m, &ctx);
  if (decNumberIsNegative(src_decnum))
    decNumberAdd(src_decnum, src_decnum, &m, &ctx);
  char text[DECNUMDIGITS + 72];
  _qmcob_dec_digits(src_decnum, text, (int)sizeof text);
  return strtoull(text, NULL, 10);
}

/* MOVE and result store into a binary item of 1, 2, 4 or 8 bytes. */
QMCOB_EXPORT int qmcob_assign_decnumber_to_binary(qmcob_operand *src,
                                                  qmcob_operand *target,
                                                  int is_comp5,
                                                  int check_size,
                                                  int is_option_trunc) {
  decContext ctx;
  qmcob_dec_context(&ctx);
  decNumber dn;
  int rc = dec_from_source(&dn, src);
  if (rc != 0)
    return rc;
  if (dec_prepare(&dn, src->scale, target, check_size,
                  is_option_trunc && is_comp5 != 1, &ctx))
    return 1;
  int native = is_comp5 == 1;
  /* An unsigned receiver, COMP-5 too, takes the absolute value. */
  if (!target->is_signed)
    decNumberAbs(&dn, &dn, &ctx);
  switch (target->storage_type) {
  case INT8:
  case INT16:
  case INT32: {
    int bytes = target->storage_type == INT8    ? 1
                : target->storage_type == INT16 ? 2
                                                : 4;
    uint64_t bits;
    if (!target->is_signed && !decNumberIsNegative(&dn))
      bits = decNumberToUInt32(&dn, &ctx); /* keeps values of 2^31 and up */
    else
      bits = (uint64_t)(int64_t)decNumberToInt32(&dn, &ctx);
    if (bytes == 1)
      *(uint8_t *)target->data.ptr = (uint8_t)bits;
    else
      store_bytes(target->data.ptr, bits, bytes, native);
    return 0;
  }
  case INT64: {
    char text[DECNUMDIGITS + 72];
    decNumberToString(&dn, text);
    uint64_t bits;
    if (native && strlen(text) > 18)
      bits = _qmcob_get_binary64(&dn);
    else
      bits = (uint64_t)strtoll(text, NULL, 10);
    store_bytes(target->data.ptr, bits, 8, native);
    return 0;
  }
  default:
    QM_UNREACHABLE("Unreachable");
  }
}

/* MOVE and result store into a 16-byte binary item. */
QMCOB_EXPORT int qmcob_assign_to_binary128(qmcob_operand *src,
                                           qmcob_operand *target, int is_comp5,
                                           int check_size,
                                           int is_option_trunc) {
  decContext ctx;
  qmcob_dec_context(&ctx);
  decNumber dn;
  if (src->storage_type == BIGNUM)
    decNumberCopy(&dn, (const decNumber *)src->data.ptr);
  else
    qmcob_conv_to_decnumber(&dn, src);
  if (dec_prepare(&dn, src->scale, target, check_size,
                  is_option_trunc && is_comp5 != 1, &ctx))
    return 1;
  char text[DECNUMDIGITS + 72];
  _qmcob_dec_digits(&dn, text, (int)sizeof text);
  unsigned __int128 v = 0;
  for (const char *c = text; *c; ++c)
    v = v * 10 + (unsigned)(*c - '0');
  if (dec_is_negative(&dn) && target->is_signed)
    v = ~v + 1;
  uint8_t *out = (uint8_t *)target->data.ptr;
  for (int i = 0; i < 16; ++i) {
    uint8_t b = (uint8_t)(v >> (8 * i));
    out[is_comp5 == 1 ? i : 15 - i] = b;
  }
  return 0;
}

/* ---- external floating point ---- */

/* MOVE of a float or double into an external floating-point item. */
QMCOB_EXPORT int qmcob_assign_to_EFP(qmcob_operand *src, qmcob_operand *target,
                                     const char *pic) {
  double v;
  if (src->storage_type == FLOAT)
    v = (double)src->data.f;
  else if (src->storage_type == DOUBLE)
    v = src->data.d;
  else
    QM_UNREACHABLE("Unreachable");
  const char *e = pic;
  while (*e && *e != 'E' && *e != 'K')
    ++e;
  /* Mantissa picture: pic .. e; exponent picture: e+1 .. end. */
  int m = 0, f = 0, after_point = 0;
  char point = 0;
  for (const char *p = pic + 1; p < e; ++p) {
    if (*p == 'V' || *p == '.') {
      point = *p;
      after_point = 1;
      continue;
    }
    ++m;
    f += after_point;
  }
  int x = *e ? (int)strlen(e + 1) - 1 : 0;
  if (m < 1)
    m = 1;
  if (m > 40)
    m = 40;
  char text[WORK_SIZE];
  snprintf(text, sizeof text, "%.*E", m - 1, v < 0 ? -v : v);
  char digits[WORK_SIZE];
  int nd = 0;
  const char *te = strchr(text, 'E');
  for (const char *c = text; te && c < te && nd < WORK_SIZE - 1; ++c)
    if (*c >= '0' && *c <= '9')
      digits[nd++] = *c;
  digits[nd] = '\0';
  int exponent = te ? atoi(te + 1) : 0;
  int before = m - f; /* digits before the point */
  if (f < m - 1)
    exponent -= m - 1 - f;
  else if (f >= m) {
    before = 0;
    exponent += 1;
  }
  if (v == 0.0)
    exponent = 0;
  char out[WORK_SIZE * 2];
  int n = 0;
  out[n++] = pic[0] == '+' ? (v < 0 ? '-' : '+') : (v < 0 ? '-' : ' ');
  for (int i = 0; i < nd && n < WORK_SIZE; ++i) {
    if (i == before && point == '.')
      out[n++] = '.';
    out[n++] = digits[i];
  }
  if (before >= nd && point == '.' && f > 0)
    out[n++] = '.';
  out[n++] = 'E';
  char esign = exponent < 0                        ? '-'
               : (*e && e[1] == '+') || exponent == 0 ? '+'
                                                    : ' ';
  out[n++] = esign;
  /* An exponent wider than its picture keeps its low digits. */
  char ebuf[32];
  int width = x < 1 ? 1 : x > 20 ? 20 : x;
  int elen = snprintf(ebuf, sizeof ebuf, "%0*d", width,
                      exponent < 0 ? -exponent : exponent);
  memcpy(out + n, ebuf + (elen - width), (size_t)width);
  n += width;
  int copy = n;
  if (target->str_len > 0 && copy > target->str_len)
    copy = target->str_len;
  memcpy(target->data.ptr, out, (size_t)copy);
  return 0;
}

/* ---- fast paths ---- */

/* Zoned to zoned, both with the sign included in the last byte. */
QMCOB_EXPORT void qmcob_assign_zoned_to_zoned(qmcob_operand *src,
                                              qmcob_operand *target) {
  const char *s = (const char *)src->data.ptr;
  char *t = (char *)target->data.ptr;
  int sn = src->digit_num, tn = target->digit_num;
  if (tn <= 0)
    return;
  /* A source without digit positions (PICTURE P) holds zero. */
  unsigned char slast =
      sn > 0 ? qmcob_zoned_sign_byte((unsigned char)s[sn - 1]) : '0';
  unsigned zone = slast & 0xF0;
  if (!src->is_signed || zone != 0x70)
    zone = 0x30;
  if (sn == tn && src->scale == target->scale) {
    memmove(t, s, (size_t)tn);
    t[tn - 1] = (char)slast;
  } else {
    /* Line up the decimal points: target digit i is source digit j. */
    int shift = (sn - src->scale) - (tn - target->scale);
    char digits[WORK_SIZE];
    QM_ASSERT(tn < WORK_SIZE, "Unreachable");
    for (int i = 0; i < tn; ++i) {
      int j = i + shift;
      char c = j >= 0 && j < sn ? s[j] : '0';
      if (j == sn - 1)
        c = (char)(0x30 | (slast & 0x0F));
      digits[i] = c;
    }
    memcpy(t, digits, (size_t)tn);
  }
  unsigned last = (unsigned char)t[tn - 1] & 0x0F;
  t[tn - 1] = (char)((target->is_signed ? zone : 0x30) | last);
}

/* Unpacks the digit half-bytes of a packed item (pad skipped). */
static int unpack_digits(const qmcob_operand *op, uint8_t *digits) {
  const uint8_t *p = (const uint8_t *)op->data.ptr;
  int len = op->digit_num / 2 + 1, n = 0;
  for (int i = 0; i < len; ++i) {
    if (i > 0 || op->digit_num % 2 == 1)
      digits[n++] = p[i] >> 4;
    if (i < len - 1)
      digits[n++] = p[i] & 0x0F;
  }
  return n;
}

/* Packs half-byte digits and a sign into a packed item. */
static void pack_digits(qmcob_operand *op, const uint8_t *digits,
                        unsigned sign) {
  char text[WORK_SIZE];
  for (int i = 0; i < op->digit_num; ++i)
    text[i] = (char)('0' + (digits[i] & 0x0F));
  write_packed(op, text, sign);
}

/* Packed to packed with the decimal points lined up. */
QMCOB_EXPORT void qmcob_assign_packed_to_packed(qmcob_operand *src,
                                                qmcob_operand *target) {
  QM_ASSERT(src->digit_num >= 0 && src->digit_num < WORK_SIZE / 2 &&
                target->digit_num >= 0 && target->digit_num < WORK_SIZE / 2,
            "Unreachable");
  uint8_t sd[WORK_SIZE], td[WORK_SIZE];
  int sn = unpack_digits(src, sd);
  int tn = target->digit_num;
  int shift = (sn - src->scale) - (tn - target->scale);
  for (int i = 0; i < tn; ++i) {
    int j = i + shift;
    td[i] = j >= 0 && j < sn ? sd[j] : 0;
  }
  const uint8_t *p = (const uint8_t *)src->data.ptr;
  unsigned ssign = p[src->digit_num / 2] & 0x0F, sign;
  if (src->is_signed)
    sign = target->is_signed ? ssign : 0xF;
  else
    sign = target->is_signed ? (ssign == 0xD ? 0xD : 0xC) : ssign;
  pack_digits(target, td, sign);
}

/* Text digits (their low half-bytes) into a packed item. */
QMCOB_EXPORT void qmcob_assign_string_to_packed(qmcob_operand *src,
                                                qmcob_operand *target) {
  int n = target->digit_num;
  QM_ASSERT(n >= 0 && n < WORK_SIZE / 2, "Unreachable");
  uint8_t digits[WORK_SIZE];
  memset(digits, 0, (size_t)n);
  int int_places = n - target->scale;
  const uint8_t *s = (const uint8_t *)src->data.ptr;
  int len = src->str_len < 0 ? 0 : src->str_len;
  for (int i = int_places - 1, j = len - 1; i >= 0 && j >= 0; --i, --j)
    digits[i] = s[j] & 0x0F;
  pack_digits(target, digits, target->is_signed ? 0xC : 0xF);
}
