/* Sort keys: the key definition block of a sort file decoded into key
 * components, and the comparison of two records by them. */
#include "sm_internal.h"

#include "QmZonedSign.h"

#include <stdlib.h>
#include <string.h>

/* The runtime's EBCDIC alphabet, when the program links the runtime. */
extern const sm_alphabet _ebcdic_alphabet __attribute__((weak));

/* Component type byte of a sort key: 1 characters, 2 zoned with a leading
 * sign, 3 zoned after a leading sign byte, 4 zoned before a trailing sign
 * byte, 5 and 6 a native float and double; with 128 numeric (64 signed),
 * and with 32 as well a binary or packed form chosen by the two low bits. */
static sm_kind kind_of(unsigned type, int *is_signed) {
  *is_signed = 1;
  switch (type) {
  case 2:
    return SM_KEY_ZONED_LEADING;
  case 3:
    return SM_KEY_SEPARATE_LEADING;
  case 4:
    return SM_KEY_SEPARATE_TRAILING;
  case 5:
    return SM_KEY_FLOAT;
  case 6:
    return SM_KEY_DOUBLE;
  default:
    break;
  }
  if (!(type & 0x80))
    return SM_KEY_CHARS;
  *is_signed = (type & 0x40) != 0;
  if (!(type & 0x20))
    return SM_KEY_ZONED_TRAILING;
  switch (type & 0x03) {
  case 1:
    return SM_KEY_PACKED;
  case 3:
    return SM_KEY_BINARY_NATIVE;
  default:
    return SM_KEY_BINARY_BE;
  }
}

static const int32_t *weights_of(const sm_alphabet *alphabet) {
  if (!alphabet)
    return NULL;
  switch (alphabet->type) {
  case SM_ALPHA_EBCDIC:
    return &_ebcdic_alphabet ? _ebcdic_alphabet.weight : alphabet->weight;
  case SM_ALPHA_LITERAL_LIST:
    return alphabet->weight;
  default:
    return NULL;
  }
}

int sm_order_init(sm_order *order, const qmcob_fcd *fcd, uint32_t reclen) {
  memset(order, 0, sizeof *order);
  order->weights = weights_of((const sm_alphabet *)fcd->col_seq_address_x.ptr);
  const unsigned char *block = fcd->keydef_pointer_x.ptr;
  if (!block)
    return 0; /* no keys: the records keep their order */
  uint64_t block_len = qmcob_be_load(block, 2);
  if (block_len < sizeof(qmcob_key_info_area) + sizeof(qmcob_key_def_area))
    return -1;
  const qmcob_key_def_area *def =
      (const qmcob_key_def_area *)(block + sizeof(qmcob_key_info_area));
  uint64_t count = QMCOB_FCD_GET(def->ent_count);
  uint64_t first = QMCOB_FCD_GET(def->ent_offset);
  if (first + count * sizeof(qmcob_key_comp_area) > block_len)
    return -1;
  order->keys = calloc(count ? count : 1, sizeof *order->keys);
  if (!order->keys)
    return -1;
  for (uint64_t i = 0; i < count; ++i) {
    const qmcob_key_comp_area *c =
        (const qmcob_key_comp_area *)(block + first + i * sizeof *c);
    sm_key *k = &order->keys[i];
    k->offset = (uint32_t)QMCOB_FCD_GET(c->offset);
    k->length = (uint32_t)QMCOB_FCD_GET(c->length);
    if ((uint64_t)k->offset + k->length > reclen || k->length == 0) {
      sm_order_free(order);
      return -1;
    }
    k->kind = kind_of(c->flag2, &k->is_signed);
    k->descending = (c->flag1 & 0x40) != 0;
    if ((k->kind == SM_KEY_BINARY_BE || k->kind == SM_KEY_BINARY_NATIVE) &&
        k->length > 8)
      k->kind = SM_KEY_CHARS;
    if ((k->kind == SM_KEY_FLOAT && k->length != sizeof(float)) ||
        (k->kind == SM_KEY_DOUBLE && k->length != sizeof(double)))
      k->kind = SM_KEY_CHARS;
  }
  order->nkeys = (int)count;
  return 0;
}

void sm_order_free(sm_order *order) {
  free(order->keys);
  order->keys = NULL;
  order->nkeys = 0;
}

static int compare_chars(const int32_t *w, const unsigned char *a,
                         const unsigned char *b, uint32_t n) {
  if (!w)
    return memcmp(a, b, n);
  for (uint32_t i = 0; i < n; ++i)
    if (a[i] != b[i] && w[a[i]] != w[b[i]])
      return w[a[i]] < w[b[i]] ? -1 : 1;
  return 0;
}

/* A zoned sign byte: its digit, and whether it carries a minus (read as
 * the runtime reads a sign position, the host's letters included). */
static unsigned zoned_sign_digit(unsigned char c, int *negative) {
  unsigned char r = qmcob_zoned_sign_byte(c);
  *negative = r >= 0x70 && r <= 0x79;
  return r & 0x0F;
}

/* A decimal field as its sign and digits (at most 64 are compared). */
typedef struct decimal {
  int negative;
  unsigned n;
  unsigned char digit[64];
} decimal;

static void decode_decimal(const sm_key *k, const unsigned char *p,
                           decimal *d) {
  d->negative = 0;
  d->n = 0;
  uint32_t len = k->length;
  int neg = 0;
  switch (k->kind) {
  case SM_KEY_PACKED:
    for (uint32_t i = 0; i < len; ++i) {
      unsigned hi = p[i] >> 4, lo = p[i] & 0x0F;
      if (d->n < 64)
        d->digit[d->n++] = (unsigned char)hi;
      if (i + 1 < len) {
        if (d->n < 64)
          d->digit[d->n++] = (unsigned char)lo;
      } else {
        neg = lo == 0x0D || lo == 0x0B;
      }
    }
    break;
  case SM_KEY_SEPARATE_LEADING:
    neg = p[0] == '-';
    for (uint32_t i = 1; i < len && d->n < 64; ++i)
      d->digit[d->n++] = p[i] & 0x0F;
    break;
  case SM_KEY_SEPARATE_TRAILING:
    neg = len > 0 && p[len - 1] == '-';
    for (uint32_t i = 0; i + 1 < len && d->n < 64; ++i)
      d->digit[d->n++] = p[i] & 0x0F;
    break;
  default: /* zoned, sign leading or trailing */
    for (uint32_t i = 0; i < len && d->n < 64; ++i) {
      int at_sign = k->kind == SM_KEY_ZONED_LEADING ? i == 0 : i + 1 == len;
      int m = 0;
      d->digit[d->n++] =
          (unsigned char)(at_sign ? zoned_sign_digit(p[i], &m) : p[i] & 0x0F);
      if (at_sign)
        neg = m;
    }
    break;
  }
  if (!k->is_signed)
    neg = 0;
  int zero = 1;
  for (unsigned i = 0; i < d->n && zero; ++i)
    zero = d->digit[i] == 0;
  d->negative = neg && !zero;
}

static int compare_decimal(const sm_key *k, const unsigned char *a,
                           const unsigned char *b) {
  decimal x, y;
  decode_decimal(k, a, &x);
  decode_decimal(k, b, &y);
  if (x.negative != y.negative)
    return x.negative ? -1 : 1;
  int r = memcmp(x.digit, y.digit, x.n < y.n ? x.n : y.n);
  return x.negative ? -r : r;
}

static int compare_binary(const sm_key *k, const unsigned char *a,
                          const unsigned char *b) {
  uint64_t x = 0, y = 0;
  uint32_t n = k->length;
  for (uint32_t i = 0; i < n; ++i) {
    uint32_t j = k->kind == SM_KEY_BINARY_NATIVE ? n - 1 - i : i;
    x = (x << 8) | a[j];
    y = (y << 8) | b[j];
  }
  if (k->is_signed && n < 8) {
    uint64_t sign = 1ull << (8 * n - 1);
    x = (x ^ sign) - sign;
    y = (y ^ sign) - sign;
  }
  if (k->is_signed) {
    int64_t sx = (int64_t)x, sy = (int64_t)y;
    return sx < sy ? -1 : sx > sy;
  }
  return x < y ? -1 : x > y;
}

/* Floating-point keys by value; a NaN orders after every number. */
static int compare_float(const sm_key *k, const unsigned char *a,
                         const unsigned char *b) {
  double x, y;
  if (k->kind == SM_KEY_FLOAT) {
    float fx, fy;
    memcpy(&fx, a, sizeof fx);
    memcpy(&fy, b, sizeof fy);
    x = fx;
    y = fy;
  } else {
    memcpy(&x, a, sizeof x);
    memcpy(&y, b, sizeof y);
  }
  if (x != x || y != y)
    return (x != x) - (y != y);
  return x < y ? -1 : x > y;
}

int sm_compare(const sm_order *order, const unsigned char *a,
               const unsigned char *b) {
  for (int i = 0; i < order->nkeys; ++i) {
    const sm_key *k = &order->keys[i];
    const unsigned char *x = a + k->offset, *y = b + k->offset;
    int r;
    switch (k->kind) {
    case SM_KEY_CHARS:
      r = compare_chars(order->weights, x, y, k->length);
      break;
    case SM_KEY_BINARY_BE:
    case SM_KEY_BINARY_NATIVE:
      r = compare_binary(k, x, y);
      break;
    case SM_KEY_FLOAT:
    case SM_KEY_DOUBLE:
      r = compare_float(k, x, y);
      break;
    default:
      r = compare_decimal(k, x, y);
      break;
    }
    if (r)
      return k->descending ? -r : r;
  }
  return 0;
}
