/* Alphanumeric, DBCS and hexadecimal relation conditions, class conditions
 * and the conversion of data to EBCDIC (built in, or through the outside
 * code-page map service). */
#include "qmcob_rt.h"

#include <stdio.h>
#include <string.h>

#define CHUNK 256

/* The outside code-page map service; bound weakly, so a program that never
 * names a code-page map runs without it. */
extern int vsys_qmcobol_cpm_load(const char *name) __attribute__((weak));
extern int vsys_qmcobol_cpm_convert(const char *in, char *out, int size,
                                    int reserved1, int reserved2)
    __attribute__((weak));

static const char *cpm_name = NULL;

/* Maps an outcome (<0, 0, >0 for op1 smaller, equal, greater) to the truth
 * of a relation. */
int _qmcob_outcome_holds(int op, int outcome) {
  switch (op) {
  case CMP_GT:
    return outcome > 0;
  case CMP_LT:
    return outcome < 0;
  case CMP_EQ:
    return outcome == 0;
  case CMP_GE:
    return outcome >= 0;
  case CMP_LE:
    return outcome <= 0;
  case CMP_NE:
    return outcome != 0;
  default:
    return 0;
  }
}

/* Loads the named map and stores its name. A map that cannot be loaded (a
 * name the service does not know, or no service) ends the run with a
 * run-time error; the name is then not stored, so that a program called
 * from C goes on with the built-in table. */
QMCOB_EXPORT void qmcob_set_cpm_name(const char *name) {
  const char *shown = name ? name : "";
  if (!vsys_qmcobol_cpm_load) {
    _qmcob_run_error("The code-page map %s cannot be loaded: the code-page "
                     "map service is not available",
                     shown);
    return;
  }
  if (vsys_qmcobol_cpm_load(name) != 0) {
    _qmcob_run_error("The code-page map %s cannot be loaded: the code-page "
                     "map service does not know it",
                     shown);
    return;
  }
  cpm_name = name;
}

/* ASCII to EBCDIC in place at buf + offset. */
QMCOB_EXPORT int qmcob_conv_ebcdic(char *buf, int size, int offset) {
  char *p = buf + offset;
  if (cpm_name && vsys_qmcobol_cpm_convert)
    return vsys_qmcobol_cpm_convert(p, p, size, 0, 0);
  for (int i = 0; i < size; ++i)
    p[i] = (char)_ebcdic_alphabet.collating_sequence[(unsigned char)p[i]];
  return 0;
}

/* A byte of an operand's work area: figurative repetition, then the data,
 * then zero fill. */
typedef struct {
  const unsigned char *data;
  int len;
  int fig_len; /* bytes [0, fig_len) repeat the data (ALL "AB": ABAB...) */
} work_area;

static unsigned char area_byte(const work_area *w, int i) {
  if (i < w->fig_len)
    return w->data[i % w->len];
  return i < w->len ? w->data[i] : 0;
}

/* Collating weight table for an ordering comparison, NULL for raw bytes. */
static const int32_t *collation_of(const special_names_alphabet *alphabet) {
  if (!alphabet)
    return NULL;
  switch (alphabet->type) {
  case ALPHA_EBCDIC:
    return _ebcdic_alphabet.collating_sequence;
  case ALPHA_LITERAL_LIST:
    return alphabet->collating_sequence;
  case ALPHA_STANDARD_2:
    return _standard2_alphabet.collating_sequence;
  default:
    return NULL;
  }
}

/* Compares n bytes through the code-page map, a chunk at a time. */
static int compare_converted(const work_area *a, const work_area *b, int n) {
  char x[CHUNK], y[CHUNK];
  for (int base = 0; base < n; base += CHUNK) {
    int m = n - base < CHUNK ? n - base : CHUNK;
    for (int i = 0; i < m; ++i) {
      x[i] = (char)area_byte(a, base + i);
      y[i] = (char)area_byte(b, base + i);
    }
    vsys_qmcobol_cpm_convert(x, x, m, 0, 0);
    vsys_qmcobol_cpm_convert(y, y, m, 0, 0);
    int r = memcmp(x, y, (size_t)m);
    if (r != 0)
      return r;
  }
  return 0;
}

static int only_padding(const unsigned char *p, int from, int to) {
  for (int i = from; i < to; ++i)
    if (p[i] != ' ' && p[i] != '\0')
      return 0;
  return 1;
}

/* Alphanumeric relation condition with the program's collating sequence. */
QMCOB_EXPORT BOOL qmcob_compare_string(qmcob_operand *op1, qmcob_operand *op2,
                                       int op,
                                       special_names_alphabet *alphabet,
                                       int figurative_constant) {
  QM_ASSERT(op1 && op2, "");
  work_area a = {(const unsigned char *)op1->data.ptr,
                 op1->str_len < 0 ? 0 : op1->str_len, 0};
  work_area b = {(const unsigned char *)op2->data.ptr,
                 op2->str_len < 0 ? 0 : op2->str_len, 0};
  int shorter = a.len < b.len ? a.len : b.len;
  int longer = a.len < b.len ? b.len : a.len;
  int n = shorter;
  /* A figurative constant (ALL literal) takes the other operand's length,
   * longer or shorter than the literal. */
  if (figurative_constant == OPERAND_1_FIG && a.len > 0) {
    a.fig_len = b.len;
    n = longer = b.len;
  } else if (figurative_constant == OPERAND_2_FIG && b.len > 0) {
    b.fig_len = a.len;
    n = longer = a.len;
  }
  int outcome = 0;
  /* Equality goes through the collating weights too: characters an
   * alphabet names together with ALSO share a weight and compare equal. */
  if (op != CMP_EQ && op != CMP_NE && alphabet &&
      alphabet->type == ALPHA_EBCDIC && cpm_name &&
      vsys_qmcobol_cpm_convert) {
    outcome = compare_converted(&a, &b, n);
  } else {
    const int32_t *w = collation_of(alphabet);
    for (int i = 0; i < n && outcome == 0; ++i) {
      unsigned char x = area_byte(&a, i), y = area_byte(&b, i);
      outcome = w ? w[x] - w[y] : (int)x - (int)y;
    }
  }
  if (outcome == 0 && n < longer) {
    if (a.len > b.len && !only_padding(a.data, n, a.len))
      outcome = 1;
    else if (b.len > a.len && !only_padding(b.data, n, b.len))
      outcome = -1;
  }
  return _qmcob_outcome_holds(op, outcome);
}

static int is_dbcs_category(int category) {
  return category == DC_DBCS || category == DC_NATIONAL;
}

/* True when bytes [from, to) are all DBCS spaces (pairs 0x81 0x40); in
   national text also the single-byte space 0x00 0x20 that NATIONAL-OF
   writes. */
static int only_dbcs_spaces(const unsigned char *p, int from, int to,
                            int national) {
  if ((to - from) % 2 != 0)
    return 0;
  for (int i = from; i < to; i += 2)
    if ((p[i] != 0x81 || p[i + 1] != 0x40) &&
        !(national && p[i] == 0x00 && p[i + 1] == 0x20))
      return 0;
  return 1;
}

static int only_blanks(const unsigned char *p, int from, int to) {
  for (int i = from; i < to; ++i)
    if (p[i] != ' ')
      return 0;
  return 1;
}

/* Byte of a DBCS work area whose figurative character repeats. */
static unsigned char dbcs_byte(const unsigned char *p, int len, int fig,
                               int i) {
  if (fig && len >= 2)
    return p[i % 2];
  if (fig && len == 1)
    return p[0];
  return i < len ? p[i] : 0;
}

/* DBCS and national relation condition, byte-wise. */
QMCOB_EXPORT BOOL qmcob_compare_dbcs(qmcob_operand *op1, qmcob_operand *op2,
                                     int op, int figurative_constant) {
  QM_ASSERT(op1 && op2, "");
  const unsigned char *p1 = (const unsigned char *)op1->data.ptr;
  const unsigned char *p2 = (const unsigned char *)op2->data.ptr;
  int l1 = op1->str_len < 0 ? 0 : op1->str_len;
  int l2 = op2->str_len < 0 ? 0 : op2->str_len;
  int f1 = figurative_constant == OPERAND_1_FIG;
  int f2 = figurative_constant == OPERAND_2_FIG;
  int n = l1 < l2 ? l1 : l2;
  if (f1 || f2)
    n = l1 < l2 ? l2 : l1;
  int outcome = 0;
  for (int i = 0; i < n && outcome == 0; ++i)
    outcome = (int)dbcs_byte(p1, l1, f1, i) - (int)dbcs_byte(p2, l2, f2, i);
  if (outcome == 0 && !f1 && !f2) {
    if (l2 > l1) {
      int pad = is_dbcs_category(op2->data_category)
                    ? only_dbcs_spaces(p2, n, l2,
                                       op2->data_category != DC_DBCS)
                    : only_blanks(p2, n, l2);
      outcome = pad ? 0 : -1;
    } else if (l1 > l2) {
      int pad = is_dbcs_category(op1->data_category)
                    ? only_dbcs_spaces(p1, n, l1,
                                       op1->data_category != DC_DBCS)
                    : only_blanks(p1, n, l1);
      outcome = pad ? 0 : 1;
    }
  }
  return _qmcob_outcome_holds(op, outcome);
}

/* Byte-wise comparison of hexadecimal operands. */
QMCOB_EXPORT BOOL qmcob_compare_hexa_string(char *buf1, char *buf2, int op,
                                            int size,
                                            int figurative_constant) {
  if (size <= 0)
    return _qmcob_outcome_holds(op, 0);
  if (figurative_constant == OPERAND_1_FIG)
    memset(buf1, buf1[0], (size_t)size);
  else if (figurative_constant == OPERAND_2_FIG)
    memset(buf2, buf2[0], (size_t)size);
  int r = memcmp(buf1, buf2, (size_t)size);
  return _qmcob_outcome_holds(op, r);
}

/* ---- class conditions ---- */

static int scan_dbcs(const unsigned char *p, int bytes, int kanji) {
  for (int i = 0; i + 1 < bytes; i += 2) {
    unsigned b = p[i];
    if (b == 0x81 && p[i + 1] == 0x40)
      continue;
    int ok = kanji ? (b >= 0x88 && b <= 0xA0) || (b >= 0xE1 && b <= 0xEA)
                   : (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xEF);
    if (!ok)
      return 0;
  }
  return 1;
}

static int is_digit(unsigned c) { return c >= '0' && c <= '9'; }

static int all_digits(const unsigned char *p, int n) {
  for (int i = 0; i < n; ++i)
    if (!is_digit(p[i]))
      return 0;
  return 1;
}

/* An included sign's digit: a digit, positive or negative. */
static int overpunched_digit(unsigned char c) {
  unsigned sb = qmcob_zoned_sign_byte(c);
  return is_digit(sb) || (sb >= 0x70 && sb <= 0x79);
}

/* NUMERIC of a zoned item: every digit position a digit; a signed item's
 * sign only where its layout puts it: an overpunched last or first digit
 * may carry an included sign, a SEPARATE sign byte after or before the
 * digits is "+" or "-". */
static int zoned_numeric(const qmcob_operand *op, int layout) {
  const unsigned char *p = (const unsigned char *)op->data.ptr;
  int len = op->str_len < 0 ? 0 : op->str_len;
  if (!(op->data_category == DC_NUMERIC && op->is_signed))
    layout = -1;
  int separate = layout == SIGN_SEPERATE_TRAILING ||
                 layout == SIGN_SEPERATE_LEADING;
  int n = op->digit_num < 1 ? len - separate : op->digit_num;
  if (n > len - separate)
    n = len - separate;
  if (n < 0)
    return 0;
  switch (layout) {
  case SIGN_INCLUDE_TRAILING:
    return n == 0 || (all_digits(p, n - 1) && overpunched_digit(p[n - 1]));
  case SIGN_INCLUDE_LEADING:
    return n == 0 || (overpunched_digit(p[0]) && all_digits(p + 1, n - 1));
  case SIGN_SEPERATE_TRAILING:
    return (p[n] == '+' || p[n] == '-') && all_digits(p, n);
  case SIGN_SEPERATE_LEADING:
    return (p[0] == '+' || p[0] == '-') && all_digits(p + 1, n);
  default:
    return all_digits(p, n);
  }
}

/* NUMERIC class test by category and usage. */
static int numeric_class(const qmcob_operand *op, int usage) {
  const unsigned char *p = (const unsigned char *)op->data.ptr;
  if (op->data_category == DC_EXTERNAL_FLOATING_POINT)
    return 1;
  if (op->data_category == DC_NUMERIC_EDITED) {
    for (int i = 0; i < op->str_len; ++i)
      if (!is_digit(p[i]) && p[i] != '+' && p[i] != '-')
        return 0;
    return 1;
  }
  int layout = usage / QMCOB_CLASS_SIGN_UNIT;
  usage %= QMCOB_CLASS_SIGN_UNIT;
  if (usage == USAGE_DISPLAY)
    return zoned_numeric(op, layout);
  if (usage != USAGE_COMP3 && usage != USAGE_PACKED_DECIMAL)
    return 1;
  int len = op->digit_num / 2 + 1;
  for (int i = 0; i < len - 1; ++i)
    if ((p[i] >> 4) > 9 || (p[i] & 0x0F) > 9)
      return 0;
  unsigned hi = p[len - 1] >> 4, lo = p[len - 1] & 0x0F;
  if (hi > 9)
    return 0;
  return op->is_signed ? (lo == 0xC || lo == 0xD || lo == 0xF) : lo == 0xF;
}

static int scan_bytes(const unsigned char *p, int n, int type,
                      const qmcob_class *cls) {
  for (int i = 0; i < n; ++i) {
    unsigned c = p[i];
    int ok;
    switch (type) {
    case CLS_OP_ALPHA:
      ok = c == ' ' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
      break;
    case CLS_OP_ALPHA_LOW:
      ok = c == ' ' || (c >= 'a' && c <= 'z');
      break;
    case CLS_OP_ALPHA_UP:
    case CLS_OP_DBCS:
    case CLS_OP_KANJI:
      ok = c == ' ' || (c >= 'A' && c <= 'Z');
      break;
    case CLS_OP_CLASS_NAME: {
      ok = 0;
      int size = cls ? cls->size : 0;
      if (size > 256)
        size = 256;
      for (int k = 0; k < size && !ok; ++k)
        ok = cls->code[k] == (int)c;
      break;
    }
    default:
      ok = 0;
      break;
    }
    if (!ok)
      return 0;
  }
  return 1;
}

/* Class condition; codes 9 to 16 are the negations of 1 to 8. */
QMCOB_EXPORT BOOL qmcob_compare_class(qmcob_operand *op, int type, int usage,
                                      qmcob_class *className) {
  if (type >= CLS_OP_NOT_NUM && type <= CLS_OP_NOT_CLASS_NAME)
    return !qmcob_compare_class(op, type - 8, usage, className);
  const unsigned char *p = (const unsigned char *)op->data.ptr;
  int len = op->str_len < 0 ? 0 : op->str_len;
  if (op->data_category == DC_DBCS) {
    /* str_len counts the item's bytes: two for each character. */
    if (type == CLS_OP_DBCS || type == CLS_OP_KANJI)
      return scan_dbcs(p, len, type == CLS_OP_KANJI);
    return len == 0;
  }
  if (type == CLS_OP_NUM)
    return numeric_class(op, usage);
  return scan_bytes(p, len, type, className);
}
