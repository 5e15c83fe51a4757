/* Moves into printable report items: from a source by value or by address,
 * from a decimal total and from an integer, by the target's category. */
#include "qmcob_report_int.h"

#include <errno.h>
#include <inttypes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int is_text(int category) {
  return category == DC_ALPHABETIC || category == DC_ALPHANUMERIC ||
         category == DC_ALPHANUMERIC_EDITED;
}

static int is_alpha(int category) {
  return category == DC_ALPHABETIC || category == DC_ALPHANUMERIC;
}

static int decimal_comma(void) {
  return RCD ? RCD->decimal_comma : 0;
}

static void *xmalloc(size_t n) {
  void *p = malloc(n);
  if (!p)
    qmcob_rpt_stop("Out of memory");
  return p;
}

/* ---- values: an integer, or a decimal number when it does not fit ---- */

/* A decimal number from a 64-bit integer. */
RPT_HIDDEN void qmcob_rpt_dec_from_int(decNumber *dn, int64_t v) {
  char text[32];
  snprintf(text, sizeof text, "%" PRId64, v);
  decContext ctx;
  qmcob_rpt_context(&ctx);
  decNumberFromString(dn, text, &ctx);
}

/* A decimal number from its storage read as an unsigned integer. */
static void dec_from_uint(decNumber *dn, uint64_t v) {
  char text[32];
  snprintf(text, sizeof text, "%" PRIu64, v);
  decContext ctx;
  qmcob_rpt_context(&ctx);
  decNumberFromString(dn, text, &ctx);
}

/* The integer of a decimal number (exponent 0); 0 when it does not fit. */
static int dec_to_int(const decNumber *dn, int64_t *out) {
  if (decNumberIsNaN(dn) || decNumberIsInfinite(dn))
    return 0;
  char text[DECNUMDIGITS + 16];
  decNumber t;
  decContext ctx;
  qmcob_rpt_context(&ctx);
  ctx.round = DEC_ROUND_DOWN;
  decNumber zero;
  decNumberZero(&zero);
  decNumberQuantize(&t, dn, &zero, &ctx);
  decNumberToString(&t, text);
  char *end;
  errno = 0;
  long long v = strtoll(text, &end, 10);
  if (errno || *end)
    return 0;
  *out = (int64_t)v;
  return 1;
}

/* Rescales a decimal number from q1 to q2 decimals, truncating. */
static void dec_rescale(decNumber *dn, int q1, int q2) {
  decContext ctx;
  qmcob_rpt_context(&ctx);
  ctx.round = DEC_ROUND_DOWN;
  decNumber shift, zero;
  qmcob_rpt_dec_from_int(&shift, (int64_t)q2 - q1);
  decNumberScaleB(dn, dn, &shift, &ctx);
  decNumberZero(&zero);
  decNumberQuantize(dn, dn, &zero, &ctx);
}

/* Scales an integer from q1 to q2 decimals (truncating); 0 when the result
 * does not fit in 64 bits. */
RPT_HIDDEN int qmcob_rpt_scale_int(int64_t v, int q1, int q2, int64_t *out) {
  int d = q2 - q1;
  if (d >= 0) {
    int64_t r = v;
    for (int i = 0; i < d; ++i)
      if (__builtin_mul_overflow(r, (int64_t)10, &r))
        return 0;
    *out = r;
    return 1;
  }
  *out = -d > 18 ? 0 : v / exp10LL[-d];
  return 1;
}


RPT_HIDDEN void qmcob_rpt_value_to_dec(rpt_value *v) {
  if (!v->is_dec) {
    qmcob_rpt_dec_from_int(&v->d, v->i);
    v->is_dec = 1;
  }
}

/* Brings a value to `scale` decimals; falls back to a decimal number when
 * the integer would overflow. */
RPT_HIDDEN void qmcob_rpt_value_rescale(rpt_value *v, int scale) {
  if (!v->is_dec) {
    int64_t r;
    if (qmcob_rpt_scale_int(v->i, v->scale, scale, &r)) {
      v->i = r;
      v->scale = scale;
      return;
    }
    qmcob_rpt_value_to_dec(v);
  }
  dec_rescale(&v->d, v->scale, scale);
  v->scale = scale;
}

/* Reads a binary item's storage: big-endian unless COMP-5, unsigned unless
 * the item is signed. */
static void read_binary(const qmcob_operand *src, int src_type, rpt_value *v) {
  const unsigned char *p = (const unsigned char *)src->data.ptr;
  int n = src->str_len;
  if (n < 1 || n > 8)
    n = src->digit_num <= 4 ? 2 : src->digit_num <= 9 ? 4 : 8;
  int machine = src_type == USAGE_COMP5 || src->is_comp5;
  uint64_t u = 0;
  for (int i = 0; i < n; ++i) {
    int k = machine ? n - 1 - i : i; /* x86-64 is little-endian */
    u = (u << 8) | p[k];
  }
  v->scale = src->scale;
  if (src->is_signed) {
    int shift = 64 - 8 * n;
    int64_t s = shift ? (int64_t)(u << shift) >> shift : (int64_t)u;
    v->is_dec = 0;
    v->i = s;
  } else if (u > (uint64_t)INT64_MAX) {
    v->is_dec = 1;
    dec_from_uint(&v->d, u);
  } else {
    v->is_dec = 0;
    v->i = (int64_t)u;
  }
}

/* Reads a numeric source item's storage by its usage, keeping the sign,
 * which a zoned item holds where `sign` (SignFlagType) puts it. */
RPT_HIDDEN void qmcob_rpt_read_numeric(const qmcob_operand *src, int src_type,
                                       int sign, rpt_value *v) {
  qmcob_operand copy = *src; /* the decoders note invalid data in str_len */
  v->scale = src->scale;
  switch (src_type) {
  case USAGE_BINARY:
  case USAGE_COMP:
  case USAGE_COMP4:
  case USAGE_COMP5:
    read_binary(src, src_type, v);
    return;
  case USAGE_COMP1:
  case USAGE_COMP2: {
    double d = src_type == USAGE_COMP1 ? (double)*(const float *)src->data.ptr
                                       : *(const double *)src->data.ptr;
    v->is_dec = 0;
    v->i = (int64_t)d;
    v->scale = 0;
    return;
  }
  case USAGE_COMP3:
  case USAGE_PACKED_DECIMAL:
    if (src->digit_num >= 19) {
      v->is_dec = 1;
      qmcob_get_decnumber_from_packed(&copy, &v->d);
    } else {
      v->is_dec = 0;
      v->i = qmcob_get_int_from_packed(&copy);
    }
    return;
  default:
    if (src->digit_num >= 19) {
      v->is_dec = 1;
      qmcob_get_decnumber_from_zoned(&copy, &v->d, sign);
    } else {
      v->is_dec = 0;
      v->i = qmcob_get_int_from_zoned(&copy, sign);
    }
    return;
  }
}

/* The value of a text source read as a number. */
RPT_HIDDEN void qmcob_rpt_read_text(const qmcob_operand *src, rpt_value *v) {
  qmcob_operand copy = *src;
  copy.storage_type = STRING;
  v->is_dec = 1;
  v->scale = 0;
  qmcob_conv_string_to_decnumber(&v->d, &copy);
  int64_t i;
  if (dec_to_int(&v->d, &i)) {
    v->is_dec = 0;
    v->i = i;
  } else if (decNumberIsNaN(&v->d)) {
    v->is_dec = 0;
    v->i = 0;
  }
}

/* The characters a numeric-edited source shows: its own length, else that
 * of its picture (one character a position), else its digit count. */
static int edited_length(const qmcob_operand *src, const char *src_picture) {
  if (src->str_len > 0)
    return src->str_len;
  if (src_picture)
    return (int)strlen(src_picture);
  return src->digit_num > 0 ? src->digit_num : 0;
}

/* The value of a numeric-edited source, de-edited by its picture. */
static void read_edited(const qmcob_operand *src, const char *src_picture,
                        rpt_value *v) {
  v->is_dec = 0;
  v->scale = src->scale;
  v->i = src_picture ? qmcob_get_int_from_numeric_edited(
                           (const char *)src->data.ptr, src_picture)
                     : 0;
}

/* The value of a source item given by address; 0 when it has none. */
RPT_HIDDEN int qmcob_rpt_read_source(const qmcob_operand *src,
                                     const char *src_picture, int src_type,
                                     int sign, rpt_value *v) {
  if (src->data_category == DC_NUMERIC) {
    qmcob_rpt_read_numeric(src, src_type, sign, v);
    return 1;
  }
  if (src->data_category == DC_NUMERIC_EDITED) {
    read_edited(src, src_picture, v);
    return 1;
  }
  if (is_text(src->data_category)) {
    qmcob_rpt_read_text(src, v);
    return 1;
  }
  return 0;
}

/* A floating-point source (a value of FLOAT or DOUBLE storage, as
 * bring_source leaves every one) at `scale` decimals as a decimal number,
 * rounded in its last place as MOVE takes it. 0 when the source is no
 * floating-point value. */
static int read_float(const qmcob_operand *src, int scale, rpt_value *v) {
  if (src->storage_type != FLOAT && src->storage_type != DOUBLE)
    return 0;
  qmcob_operand value = *src;
  v->scale = scale;
  v->is_dec = 1;
  qmcob_conv_FP_to_decnumber(&v->d, &value, scale);
  return 1;
}

/* A source as the moves below read it. MOVE takes a national sender into
 * a character receiver as the bytes it holds, into a numeric one as the
 * one-byte text it holds; a floating-point item given by address (COMP-1
 * or COMP-2 by its usage, an external floating-point item through its
 * picture) is read into its value. `text` holds the converted national
 * text, which the caller frees. */
typedef struct rpt_source {
  qmcob_operand op;
  char *text;
} rpt_source;

static void bring_source(const qmcob_operand *src, const char *src_picture,
                         int src_type, const qmcob_operand *target,
                         rpt_source *s) {
  s->op = *src;
  s->text = NULL;
  qmcob_operand *op = &s->op;
  switch (src->data_category) {
  case DC_NATIONAL: {
    op->data_category = DC_ALPHANUMERIC;
    if (is_text(target->data_category))
      return;
    int bytes = op->str_len > 0 ? op->str_len : 0;
    op->str_len = bytes;
    s->text = xmalloc((size_t)bytes / 2 + 1);
    op->str_len = qmcob_conv_national_to_string(op, s->text);
    op->storage_type = STRING;
    op->data.ptr = s->text;
    return;
  }
  case DC_INTERNAL_FLOATING_POINT:
    if (op->storage_type == FLOAT || op->storage_type == DOUBLE)
      return;
    if (src_type == USAGE_COMP1) {
      memcpy(&op->data.f, src->data.ptr, sizeof op->data.f);
      op->storage_type = FLOAT;
    } else {
      memcpy(&op->data.d, src->data.ptr, sizeof op->data.d);
      op->storage_type = DOUBLE;
    }
    return;
  case DC_EXTERNAL_FLOATING_POINT:
    if (op->storage_type == FLOAT || op->storage_type == DOUBLE ||
        !src_picture)
      return;
    /* Its storage holds one character a picture position. */
    if (op->str_len <= 0)
      op->str_len = (int)strlen(src_picture);
    op->data.d = qmcob_get_double_from_EFP(op, src_picture);
    op->storage_type = DOUBLE;
    return;
  default:
    return;
  }
}

/* ---- stores ---- */

/* A decimal-number operand at `scale` decimals. */
static qmcob_operand dec_operand(decNumber *dn, int digits, int scale) {
  qmcob_operand op;
  memset(&op, 0, sizeof op);
  op.data_category = DC_NUMERIC;
  op.storage_type = BIGNUM;
  op.digit_num = digits;
  op.scale = scale;
  op.is_signed = 1;
  op.data.ptr = dn;
  return op;
}

/* Stores a value already at the target's scale into a numeric item, its
 * sign where `sign` (SignFlagType) puts it. */
static void store_zoned(rpt_value *v, qmcob_operand *target, int sign,
                        int blank_when_zero) {
  if (v->is_dec) {
    assign_decnumber_to_zoned(&v->d, target, sign, target->is_signed,
                              blank_when_zero);
    return;
  }
  if (blank_when_zero && v->i == 0) {
    memset(target->data.ptr, ' ', (size_t)target->str_len);
    return;
  }
  int64_t mag = v->i < 0 ? (int64_t)(0 - (uint64_t)v->i) : v->i;
  assign_binary_to_zoned(mag, target, sign, v->i < 0 ? -1 : 0);
}

/* Stores a value already at the target's scale into a numeric-edited item. */
static void store_edited(rpt_value *v, qmcob_operand *target, char *picture,
                         int blank_when_zero) {
  if (v->is_dec) {
    qmcob_operand op = dec_operand(&v->d, DECNUMDIGITS, target->scale);
    qmcob_assign_decnumber_to_numeric_edited(&op, target, picture,
                                             blank_when_zero, 0,
                                             decimal_comma());
    return;
  }
  qmcob_assign_binary_to_numeric_edited2(v->i, target, picture,
                                         blank_when_zero, 0, decimal_comma());
}

/* The absolute digits of a value, zero-padded to `digits`; a buffer of at
 * least digits + DECNUMDIGITS + 2 bytes. Result: the number of digits. */
static int value_digits(rpt_value *v, int digits, char *out) {
  char text[DECNUMDIGITS + 32];
  if (v->is_dec) {
    decNumber a;
    decContext ctx;
    qmcob_rpt_context(&ctx);
    decNumberAbs(&a, &v->d, &ctx);
    decNumberToString(&a, text);
  } else {
    uint64_t mag = v->i < 0 ? 0 - (uint64_t)v->i : (uint64_t)v->i;
    snprintf(text, sizeof text, "%" PRIu64, mag);
  }
  int len = (int)strlen(text);
  if (digits < len)
    digits = len;
  memset(out, '0', (size_t)(digits - len));
  memcpy(out + digits - len, text, (size_t)len);
  out[digits] = '\0';
  return digits;
}

/* Moves a digit string or a text into a text target (plain or edited). */
static void digits_to_text(const char *text, int len, qmcob_operand *target,
                           char *picture) {
  if (target->data_category == DC_ALPHANUMERIC_EDITED)
    qmcob_assign_to_alpha_numeric_edited(text, len, target, picture, 0);
  else
    qmcob_assign_to_alpha_common((char *)target->data.ptr, target->str_len,
                                 text, len, 0);
}

/* The moves into a text target that both source forms share: a text
 * source, and a numeric-edited one, which MOVE takes as the characters it
 * shows. 0 when neither. */
static int text_source_to_text(qmcob_operand *src, const char *src_picture,
                               qmcob_operand *target, char *picture) {
  if (is_text(src->data_category)) {
    if (target->data_category == DC_ALPHANUMERIC_EDITED)
      qmcob_assign_to_AlphaNumericEdited(src, target, picture, 0);
    else
      qmcob_assign_to_alpha_common((char *)target->data.ptr, target->str_len,
                                   (const char *)src->data.ptr, src->str_len,
                                   0);
    return 1;
  }
  if (src->data_category == DC_NUMERIC_EDITED) {
    digits_to_text((const char *)src->data.ptr,
                   edited_length(src, src_picture), target, picture);
    return 1;
  }
  return 0;
}

/* A group source is moved as MOVE moves a group: its bytes as they stand,
 * into a receiver of any category. */
static void group_to_target(const qmcob_operand *src, qmcob_operand *target) {
  qmcob_assign_to_alpha_common((char *)target->data.ptr, target->str_len,
                               (const char *)src->data.ptr, src->str_len, 0);
}

/* The value of a numeric source given by value: a binary or decimal
 * number, or an item's own bytes read by its usage; a numeric-edited
 * source de-edited, a text read as a number. 0 for any other form. */
static int read_value(const qmcob_operand *src, const char *src_picture,
                      int src_type, int sign, rpt_value *v) {
  switch (src->data_category) {
  case DC_NUMERIC:
    v->scale = src->scale;
    if (src->storage_type >= INT8 && src->storage_type <= INT64) {
      qmcob_operand copy = *src;
      v->is_dec = 1;
      qmcob_conv_binary_to_decnumber(&v->d, &copy);
      return 1;
    }
    if (src->storage_type == STRING) {
      qmcob_rpt_read_numeric(src, src_type, sign, v);
      return 1;
    }
    if (src->storage_type == BIGNUM && src->data.ptr) {
      v->is_dec = 1;
      decNumberCopy(&v->d, (const decNumber *)src->data.ptr);
      return 1;
    }
    return 0;
  case DC_NUMERIC_EDITED:
    read_edited(src, src_picture, v);
    return 1;
  default:
    if (!is_text(src->data_category))
      return 0;
    qmcob_rpt_read_text(src, v);
    return 1;
  }
}

/* A double as the operand MOVE hands the runtime's floating-point moves. */
static qmcob_operand double_operand(double d) {
  qmcob_operand op;
  memset(&op, 0, sizeof op);
  op.data_category = DC_INTERNAL_FLOATING_POINT;
  op.storage_type = DOUBLE;
  op.is_signed = 1;
  op.data.d = d;
  return op;
}

/* Stores a value into an external floating-point item: the double nearest
 * to it, edited by the runtime's move of external floating point. */
static void store_efp(rpt_value *v, qmcob_operand *target, char *picture) {
  qmcob_rpt_value_to_dec(v);
  qmcob_operand dec = dec_operand(&v->d, DECNUMDIGITS, v->scale);
  qmcob_operand fp = double_operand(qmcob_conv_decnumber_to_FP(&dec));
  qmcob_assign_to_EFP(&fp, target, picture);
}

/* Fills an external floating-point item from a source, as MOVE fills it: a
 * COMP-1 or COMP-2 value as it is, a text by the number it begins with,
 * any other number as the double nearest to its value. */
static void source_to_efp(qmcob_operand *src, const char *src_picture,
                          int src_type, int by_address, int src_sign,
                          qmcob_operand *target, char *picture) {
  if (src->storage_type == FLOAT || src->storage_type == DOUBLE) {
    qmcob_assign_to_EFP(src, target, picture);
    return;
  }
  if (is_text(src->data_category)) {
    qmcob_operand text = *src, fp = double_operand(0);
    text.storage_type = STRING;
    qmcob_conv_string_to_FP(&text, &fp);
    qmcob_assign_to_EFP(&fp, target, picture);
    return;
  }
  rpt_value v;
  if (by_address
          ? !qmcob_rpt_read_source(src, src_picture, src_type, src_sign, &v)
          : !read_value(src, src_picture, src_type, src_sign, &v))
    qmcob_rpt_stop("not yet other to external floating point");
  store_efp(&v, target, picture);
}

/* ---- the four moves ---- */

static void src_to_target(qmcob_operand *src, qmcob_operand *target,
                          char *picture, char *src_picture,
                          int blank_when_zero, int src_type, rpt_signs signs) {
  int sc = src->data_category;
  rpt_value v;
  switch (target->data_category) {
  case DC_NUMERIC:
    /* A numeric item's own bytes are read as the number they hold. */
    if (sc == DC_NUMERIC && src->storage_type == STRING) {
      read_value(src, src_picture, src_type, signs.src, &v);
      qmcob_rpt_value_rescale(&v, target->scale);
      store_zoned(&v, target, signs.target, blank_when_zero);
      return;
    }
    if (sc == DC_NUMERIC || is_alpha(sc)) {
      qmcob_assign_to_zoned(src, target, signs.target, blank_when_zero, 0);
      return;
    }
    if (read_float(src, target->scale, &v)) {
      store_zoned(&v, target, signs.target, blank_when_zero);
      return;
    }
    if (sc != DC_NUMERIC_EDITED)
      qmcob_rpt_stop("not yet other to numeric");
    read_edited(src, src_picture, &v);
    qmcob_rpt_value_rescale(&v, target->scale);
    store_zoned(&v, target, signs.target, blank_when_zero);
    return;
  case DC_NUMERIC_EDITED:
    if (sc == DC_NUMERIC && src->storage_type >= INT8 &&
        src->storage_type <= INT64) {
      qmcob_assign_binary_to_numeric_edited(src, target, picture,
                                            blank_when_zero, 0,
                                            decimal_comma());
      return;
    }
    if (read_float(src, target->scale, &v)) {
      store_edited(&v, target, picture, blank_when_zero);
      return;
    }
    if (!read_value(src, src_picture, src_type, signs.src, &v))
      qmcob_rpt_stop(sc == DC_NUMERIC ? "a numeric source held in a form the "
                                        "report writer does not read"
                                      : "not yet other to numeric edited");
    qmcob_rpt_value_rescale(&v, target->scale);
    store_edited(&v, target, picture, blank_when_zero);
    return;
  case DC_EXTERNAL_FLOATING_POINT:
    source_to_efp(src, src_picture, src_type, 0, signs.src, target, picture);
    return;
  case DC_ALPHANUMERIC_EDITED:
  case DC_ALPHANUMERIC:
  case DC_ALPHABETIC: {
    int edited = target->data_category == DC_ALPHANUMERIC_EDITED;
    if (text_source_to_text(src, src_picture, target, picture))
      return;
    if (sc != DC_NUMERIC)
      qmcob_rpt_stop(edited ? "not yet other to alpha numeric edited"
                            : "not yet other to alpha numeric");
    if (src->storage_type == STRING) {
      digits_to_text((const char *)src->data.ptr, src->str_len, target,
                     picture);
      return;
    }
    /* The digit string of the value, all its digits: as MOVE does, the
     * target takes them from the left and cuts them at its right. */
    qmcob_operand copy = *src;
    int room = (copy.digit_num > 0 ? copy.digit_num : 0) +
               (copy.str_len > 0 ? copy.str_len : 0) + DECNUMDIGITS + 64;
    char *buf = xmalloc((size_t)room);
    int len = qmcob_conv_to_string(&copy, buf);
    digits_to_text(buf, len, target, picture);
    free(buf);
    return;
  }
  default:
    return;
  }
}

static void src_addr_to_target(qmcob_operand *src, qmcob_operand *target,
                               char *picture, char *src_picture,
                               int blank_when_zero, int src_type,
                               rpt_signs signs) {
  int sc = src->data_category;
  int numeric_src = sc == DC_NUMERIC || sc == DC_NUMERIC_EDITED;
  rpt_value v;
  switch (target->data_category) {
  case DC_NUMERIC:
    if (is_text(sc)) {
      qmcob_assign_to_zoned(src, target, signs.target, blank_when_zero, 0);
      return;
    }
    if (read_float(src, target->scale, &v)) {
      store_zoned(&v, target, signs.target, blank_when_zero);
      return;
    }
    if (!numeric_src)
      return;
    qmcob_rpt_read_source(src, src_picture, src_type, signs.src, &v);
    qmcob_rpt_value_rescale(&v, target->scale);
    store_zoned(&v, target, signs.target, blank_when_zero);
    return;
  case DC_NUMERIC_EDITED:
    if (read_float(src, target->scale, &v)) {
      store_edited(&v, target, picture, blank_when_zero);
      return;
    }
    if (!qmcob_rpt_read_source(src, src_picture, src_type, signs.src, &v))
      return;
    qmcob_rpt_value_rescale(&v, target->scale);
    store_edited(&v, target, picture, blank_when_zero);
    return;
  case DC_EXTERNAL_FLOATING_POINT:
    source_to_efp(src, src_picture, src_type, 1, signs.src, target, picture);
    return;
  case DC_ALPHANUMERIC_EDITED:
  case DC_ALPHANUMERIC:
  case DC_ALPHABETIC: {
    if (text_source_to_text(src, src_picture, target, picture))
      return;
    if (sc != DC_NUMERIC) {
      if (target->data_category == DC_ALPHANUMERIC_EDITED)
        qmcob_rpt_stop("not yet other to alpha numeric edited");
      return;
    }
    qmcob_rpt_read_source(src, src_picture, src_type, signs.src, &v);
    int digits = src->digit_num > 0 ? src->digit_num : 0;
    char *buf = xmalloc((size_t)digits + DECNUMDIGITS + 32);
    int len = value_digits(&v, digits, buf);
    digits_to_text(buf, len, target, picture);
    free(buf);
    return;
  }
  default:
    return;
  }
}

/* Both forms of a source: a group is moved as its bytes; any other source
 * is brought to the form the moves read first. */
RPT_HIDDEN void qmcob_rpt_move_source(int by_address, qmcob_operand *src,
                                      qmcob_operand *target, char *picture,
                                      char *src_picture, int blank_when_zero,
                                      int src_type, rpt_signs signs) {
  if (src_type == QMCOB_RPT_SRC_GROUP) {
    group_to_target(src, target);
    return;
  }
  rpt_source s;
  bring_source(src, src_picture, src_type, target, &s);
  if (by_address)
    src_addr_to_target(&s.op, target, picture, src_picture, blank_when_zero,
                       src_type, signs);
  else
    src_to_target(&s.op, target, picture, src_picture, blank_when_zero,
                  src_type, signs);
  free(s.text);
}

QMCOB_REPORT_EXPORT void
qmcob_report_assign_src_to_target(qmcob_operand *src, qmcob_operand *target,
                                  char *picture, char *src_picture,
                                  int blank_when_zero, int src_type) {
  qmcob_rpt_move_source(0, src, target, picture, src_picture, blank_when_zero,
                        src_type, RPT_NO_SIGNS);
}

QMCOB_REPORT_EXPORT void qmcob_report_assign_src_addr_to_target(
    qmcob_operand *src, qmcob_operand *target, char *picture,
    char *src_picture, int blank_when_zero, int src_type) {
  qmcob_rpt_move_source(1, src, target, picture, src_picture, blank_when_zero,
                        src_type, RPT_NO_SIGNS);
}

/* Stores a decimal total with `scale` decimals; internal form of the entry
 * below for totals whose scale is not the target's own. */
RPT_HIDDEN void qmcob_rpt_store_decimal(decNumber *value, int scale,
                                        qmcob_operand *target, int sign,
                                        char *picture, int blank_when_zero) {
  rpt_value v;
  v.is_dec = 1;
  decNumberCopy(&v.d, value);
  v.scale = scale;
  switch (target->data_category) {
  case DC_NUMERIC:
    qmcob_rpt_value_rescale(&v, target->scale);
    store_zoned(&v, target, sign, blank_when_zero);
    return;
  case DC_NUMERIC_EDITED:
    qmcob_rpt_value_rescale(&v, target->scale);
    store_edited(&v, target, picture, blank_when_zero);
    return;
  case DC_EXTERNAL_FLOATING_POINT:
    store_efp(&v, target, picture);
    return;
  case DC_ALPHANUMERIC_EDITED:
  case DC_ALPHANUMERIC:
  case DC_ALPHABETIC:
    qmcob_rpt_stop("not yet decnumber to target");
  default:
    return;
  }
}

QMCOB_REPORT_EXPORT void
qmcob_report_assign_decnumber_to_target(decNumber *value,
                                        qmcob_operand *target, char *picture,
                                        int blank_when_zero) {
  qmcob_rpt_store_decimal(value, target->scale, target,
                          SIGN_INCLUDE_TRAILING, picture, blank_when_zero);
}

RPT_HIDDEN void qmcob_rpt_store_binary(int64_t value, qmcob_operand *target,
                                       int sign, char *picture,
                                       int blank_when_zero) {
  char text[32];
  switch (target->data_category) {
  case DC_NUMERIC: {
    /* BLANK WHEN ZERO is not applied to counters and totals here. */
    rpt_value v = {0};
    v.i = value;
    store_zoned(&v, target, sign, 0);
    return;
  }
  case DC_NUMERIC_EDITED:
    qmcob_assign_binary_to_numeric_edited2(value, target, picture,
                                           blank_when_zero, 0,
                                           decimal_comma());
    return;
  case DC_EXTERNAL_FLOATING_POINT: {
    /* The value has the item's scale, as for the other numeric items. */
    rpt_value v = {0};
    v.i = value;
    v.scale = target->scale;
    store_efp(&v, target, picture);
    return;
  }
  case DC_ALPHANUMERIC_EDITED:
  case DC_ALPHANUMERIC:
  case DC_ALPHABETIC: {
    int len = snprintf(text, sizeof text, "%" PRId64, value);
    digits_to_text(text, len, target, picture);
    return;
  }
  default:
    return;
  }
}

QMCOB_REPORT_EXPORT void
qmcob_report_assign_binary_to_target(int64_t value, qmcob_operand *target,
                                     char *picture, int blank_when_zero,
                                     int src_type) {
  (void)src_type;
  qmcob_rpt_store_binary(value, target, SIGN_INCLUDE_TRAILING, picture,
                         blank_when_zero);
}
