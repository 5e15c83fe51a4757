/* IDEAL numeric and text functions: ROUND, EDIT, INDEX, TRIM, VERIFY,
 * TRANSLATE, PAD, CHARTOHEX, HEXTOCHAR, NUMERIC and SUBSTR. Every work text
 * is bounded; longer arguments are cut to the work area. */
#include "qmcob_intrinsic.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* One byte of each work area is kept for the closing NUL, so at most 1023 bytes of an argument
   take part in INDEX, TRIM and the text form of SUBSTR. */
#define WORK 1024
#define EDIT_WORK 4096
/* The text results go into the caller's 32767-byte text temporary. */
#define TEXT_RESULT 32767

/* A negative length counts as empty. Callers cast the result to size_t, where a negative number
   would turn into an enormous copy length. */
static int op_len(const qmcob_operand *op) {
  return op->str_len < 0 ? 0 : op->str_len;
}

/* Operand text: binary values printed (unsigned items as magnitudes), texts
 * as they are, decimal numbers empty. Returns the length (cut to cap-1). */
static int get_buf_from_operand(const qmcob_operand *op, char *buf, int cap) {
  int n = 0;
  switch (op->storage_type) {
  case INT8:
  case INT16:
  case INT32:
  case INT64: {
    int64_t v = _qmcob_binary_value(op);
    /* A negative value in an unsigned item is printed without its sign, so -5 gives "5". The
       negation is done in uint64_t because the smallest int64_t has no positive counterpart in its
       own type. */
    if (v < 0 && !op->is_signed)
      n = snprintf(buf, (size_t)cap, "%llu",
                   (unsigned long long)((uint64_t)0 - (uint64_t)v));
    else
      n = snprintf(buf, (size_t)cap, "%lld", (long long)v);
    break;
  }
  case STRING:
    /* Operand text is measured by str_len and not by a NUL, and one byte of buf stays free for the
       terminator written at the end. */
    n = op_len(op) < cap - 1 ? op_len(op) : cap - 1;
    memcpy(buf, op->data.ptr, (size_t)n);
    break;
  case BIGNUM:
    n = 0;
    break;
  case FLOAT:
  case DOUBLE:
    /* The value is rounded to a whole number, so 2.75 gives "3"; no fraction reaches the caller. */
    n = snprintf(buf, (size_t)cap, "%.0f",
                 op->storage_type == FLOAT ? (double)op->data.f : op->data.d);
    break;
  default:
    QM_UNREACHABLE("Unreachable");
  }
  /* snprintf returns the length it wanted, which can exceed cap. Both clamps are needed before n
     is used as an index and handed back as a length. */
  if (n < 0)
    n = 0;
  if (n > cap - 1)
    n = cap - 1;
  buf[n] = '\0';
  return n;
}

/* The digits of an operand at its own scale (1.25 held at scale 2 is 125),
 * which ROUND works on and gives back. */
static int32_t coefficient(const qmcob_operand *op) {
  /* Only the copy gets scale 0, so the caller's operand keeps its own scale. */
  qmcob_operand digits = *op;
  digits.scale = 0;
  return operand_get_int(&digits);
}

/* ROUND to a factor (option 1) or to k decimal places. */
QMCOB_EXPORT int32_t qmcob_intrinsic_ideal_round(qmcob_operand *op_source,
                                                 qmcob_operand *op_factor,
                                                 int option,
                                                 decNumber *result) {
  /* The two kinds of source answer differently. Other types return the rounded coefficient and
     leave result alone; a decimal number writes its coefficient to result and returns 1. */
  if (op_source->storage_type != BIGNUM) {
    double m = 1.0;
    for (int i = 0; i < op_source->scale; ++i)
      m *= 10.0;
    int32_t s = coefficient(op_source);
    /* With any option but 1 the operand is a count of places: 2 gives a factor of 0.01, and -1
       gives 10. */
    double factor = option == 1 ? operand_get_double(op_factor)
                                : 1.0 / pow(10.0, operand_get_int(op_factor));
    if (factor == 0.0)
      return s;
    /* s rounded to a multiple of the step t (the factor in units of the
     * coefficient), halves upward; the nudges keep binary fractions such
     * as 1249.9999... from losing the last unit. */
    double t = m * factor;
    /* For 1.25 and a factor of 0.1, s is 125 and t is 10: (5 + 125) / 10 is 13, giving 130, or
       1.30. For -1.25 it is (5 - 125) / 10 = -12, giving -120, so a half moves toward the larger
       number and not away from zero. */
    double r = floor((t / 2.0 + s) / t + 1e-9) * t;
    /* The cast cuts toward zero, so the nudge has to point away from zero on either side. */
    return (int32_t)(r + (r < 0 ? -1e-6 : 1e-6));
  }
  /* A decimal-number source is a coefficient at the source's scale too
   * (the caller keeps that scale for the result): it is rounded the same
   * way, in decimal, to a multiple of the step factor * 10^scale. */
  double factor = option == 1 ? operand_get_double(op_factor)
                              : 1.0 / pow(10.0, operand_get_int(op_factor));
  const decNumber *src = (const decNumber *)op_source->data.ptr;
  /* A zero factor would make the step zero and the divisions below impossible, so the coefficient
     is passed on unrounded. */
  if (factor == 0.0) {
    decNumberCopy(result, src);
    return 1;
  }
  decContext ctx;
  qmcob_dec_context(&ctx);
  char text[40];
  /* Printing 15 significant digits turns a binary fraction such as 0.1, which a double holds only
     nearly, back into the exact decimal 0.1 before the step is built. */
  snprintf(text, sizeof text, "%.15g", factor);
  decNumber step, unit, half, q;
  decNumberFromString(&step, text, &ctx);
  _qmcob_dec_from_uint64(&unit, 1);
  _qmcob_dec_scale_up(&unit, op_source->scale > 0 ? op_source->scale : 0);
  decNumberMultiply(&step, &step, &unit, &ctx);
  /* The variable holds the divisor 2 first and then half of the step. */
  _qmcob_dec_from_uint64(&half, 2);
  decNumberDivide(&half, &step, &half, &ctx);
  decNumberAdd(&q, src, &half, &ctx);
  decNumberDivide(&q, &q, &step, &ctx);
  /* The floor mode is set only after the division, and it is what makes halves go upward: with
     step 10, -125 becomes -120 / 10 = -12 and stays there, while -126 becomes -12.1 and drops to
     -13. */
  ctx.round = DEC_ROUND_FLOOR;
  decNumberToIntegralValue(&q, &q, &ctx);
  decNumberMultiply(&q, &q, &step, &ctx);
  /* A step can itself have a fraction, but result must be a whole coefficient. With step 2.5, the
     source 7 is rounded to 7.5 and then cut to 7. */
  ctx.round = DEC_ROUND_DOWN;
  decNumberToIntegralValue(result, &q, &ctx);
  return 1;
}

/* EDIT: a number formatted through an IDEAL edit template. */
QMCOB_EXPORT void qmcob_intrinsic_ideal_edit(qmcob_operand *source,
                                             const char *tem_str,
                                             char *result) {
  char text[EDIT_WORK];
  int len = get_buf_from_operand(source, text, (int)sizeof text);
  /* This is 0 or 1 and doubles as the offset past the minus sign, so digits and len describe the
     magnitude alone and the sign travels separately. */
  int negative = len > 0 && text[0] == '-';
  const char *digits = text + negative;
  len -= negative;
  /* Stays 1 if the text has nothing but zeros and blanks, and also if it is empty, as it is for a
     decimal-number source. */
  int zero = 1;
  for (int i = 0; i < len; ++i)
    if (digits[i] != '0' && digits[i] != ' ')
      zero = 0;
  char templ[EDIT_WORK];
  size_t tl = strnlen(tem_str, EDIT_WORK - 1);
  memcpy(templ, tem_str, tl);
  templ[tl] = '\0';
  char out[EDIT_WORK + 4];
  int n = _qmcob_edit_core(digits, len, source->scale, negative, zero, templ,
                           0, 1, out, NULL);
  /* A negative return carries a width as -1 - n, so -6 asks for 5 blanks and -1 for none. No NUL
     is written and no length returned, so the caller must know the width of the field. */
  if (n < 0) {
    memset(result, ' ', (size_t)(-1 - n));
    return;
  }
  memcpy(result, out, (size_t)n);
}

/* Copies an operand's text NUL-terminated into a work area. */
static int work_text(const qmcob_operand *op, char *buf) {
  /* The operand must hold text, since data.ptr is read without a look at its storage type. */
  int n = op_len(op) < WORK - 1 ? op_len(op) : WORK - 1;
  memcpy(buf, op->data.ptr, (size_t)n);
  buf[n] = '\0';
  return n;
}

QMCOB_EXPORT int32_t qmcob_intrinsic_ideal_index(qmcob_operand *source,
                                                 qmcob_operand *substr) {
  char a[WORK], b[WORK];
  work_text(source, a);
  /* An empty search text, or one that starts with a NUL, counts as found at position 1. */
  if (work_text(substr, b) == 0 || b[0] == '\0')
    return 1;
  /* Both copies end at their first NUL for strstr. "CA" in "ABCABC" is hit at offset 2 and
     reported as 3; no hit gives 0. */
  const char *hit = strstr(a, b);
  return hit ? (int32_t)(hit - a) + 1 : 0;
}

QMCOB_EXPORT int32_t qmcob_intrinsic_ideal_trim(qmcob_operand *source,
                                                qmcob_operand *trim,
                                                char *result, int lr) {
  char t[WORK];
  int n = work_text(source, t);
  /* Only the first byte of the trim operand counts, and an empty one means blank. */
  char c = op_len(trim) > 0 ? *(const char *)trim->data.ptr : ' ';
  /* Option 1 trims the left end, any other value the right. A text made up wholly of the trim
     character gives length 0 both ways. */
  if (lr == 1) {
    int run = 0;
    while (run < n && t[run] == c)
      ++run;
    memcpy(result, t + run, (size_t)(n - run));
    return n - run;
  }
  while (n > 0 && t[n - 1] == c)
    --n;
  /* The terminator goes in at the trimmed end before strlen measures again, so a right-trimmed
     result also stops at an earlier NUL inside the text. */
  t[n] = '\0';
  n = (int)strlen(t);
  memcpy(result, t, (size_t)n);
  return n;
}

QMCOB_EXPORT int32_t qmcob_intrinsic_ideal_verify(qmcob_operand *source,
                                                  qmcob_operand *veri_str,
                                                  const char *veri_opt) {
  const unsigned char *s = source->data.ptr;
  /* Without veri_str there are no extra characters, and the zero length keeps memchr from looking
     at any. */
  const char *extra = veri_str ? (const char *)veri_str->data.ptr : "";
  int nextra = veri_str ? op_len(veri_str) : 0;
  /* Every byte must pass, so an empty source is accepted. */
  for (int i = 0; i < op_len(source); ++i) {
    unsigned c = s[i];
    /* The flags allow digits, capitals and small letters in that order, and a blank comes with
       either letter flag. With "100" and the extra character "-", "12-5" passes and "12 5" fails. */
    int ok = (veri_opt[0] == '1' && c >= '0' && c <= '9') ||
             (veri_opt[1] == '1' && ((c >= 'A' && c <= 'Z') || c == ' ')) ||
             (veri_opt[2] == '1' && ((c >= 'a' && c <= 'z') || c == ' ')) ||
             memchr(extra, (int)c, (size_t)nextra) != NULL;
    if (!ok)
      return 0;
  }
  return 1;
}

QMCOB_EXPORT int32_t qmcob_intrinsic_ideal_translate(qmcob_operand *source,
                                                     qmcob_operand *from_op,
                                                     qmcob_operand *to_op,
                                                     char *result) {
  int n = op_len(source) < TEXT_RESULT ? op_len(source) : TEXT_RESULT;
  memcpy(result, source->data.ptr, (size_t)n);
  /* Characters are paired by position, so the surplus of the longer table is ignored. */
  int m = op_len(from_op) < op_len(to_op) ? op_len(from_op) : op_len(to_op);
  const char *from = from_op->data.ptr, *to = to_op->data.ptr;
  for (int i = 0; i < n; ++i) {
    /* The original character is kept for the whole search, so a replacement is not mapped a second
       time: from "AB" to "BA" turns "ABBA" into "BAAB". As the search does not stop at a match,
       the last pair wins when a character is listed twice. */
    char c = result[i];
    for (int j = 0; j < m; ++j)
      if (c == from[j])
        result[i] = to[j];
  }
  return n;
}

QMCOB_EXPORT int32_t qmcob_intrinsic_ideal_pad(qmcob_operand *source,
                                               qmcob_operand *op_length,
                                               int opt_pos,
                                               qmcob_operand *op_padchar,
                                               char *result) {
  int len = op_len(source) < TEXT_RESULT ? op_len(source) : TEXT_RESULT;
  int32_t total = operand_get_int(op_length);
  if (total > TEXT_RESULT)
    total = TEXT_RESULT;
  char c = op_len(op_padchar) > 0 ? *(const char *)op_padchar->data.ptr : ' ';
  /* A source that already fills the wanted length is returned whole and is not cut to it; a zero
     or negative length ends here too. */
  if (len >= total) {
    memcpy(result, source->data.ptr, (size_t)len);
    return len;
  }
  int n = total - len;
  switch (opt_pos) {
  case 0:
    memcpy(result, source->data.ptr, (size_t)len);
    memset(result + len, c, (size_t)n);
    break;
  case 2:
    memset(result, c, (size_t)n);
    memcpy(result + n, source->data.ptr, (size_t)len);
    break;
  case 1:
    /* Centring needs equal pads, so an odd count grows by one: "ABC" padded to 6 comes back as 7
       bytes, two pads on each side. At the limit of the result area the count shrinks instead. */
    if (n % 2 && total < TEXT_RESULT) {
      ++n;
      ++total;
    } else if (n % 2) {
      --n;
      --total;
    }
    memset(result, c, (size_t)(n / 2));
    memcpy(result + n / 2, source->data.ptr, (size_t)len);
    memset(result + n / 2 + len, c, (size_t)(n / 2));
    break;
  default:
    break;
  }
  return total;
}

QMCOB_EXPORT int32_t qmcob_intrinsic_ideal_chartohex(qmcob_operand *source,
                                                     char *result) {
  static const char hexdig[] = "0123456789ABCDEF";
  const unsigned char *s = source->data.ptr;
  /* Each byte takes two digits, so 16383 bytes are the most that fit. */
  int n = op_len(source) < TEXT_RESULT / 2 ? op_len(source) : TEXT_RESULT / 2;
  for (int i = 0; i < n; ++i) {
    result[2 * i] = hexdig[s[i] >> 4];
    result[2 * i + 1] = hexdig[s[i] & 15];
  }
  return 2 * n;
}

QMCOB_EXPORT int32_t qmcob_intrinsic_ideal_hextochar(qmcob_operand *source,
                                                     char *result) {
  const char *s = source->data.ptr;
  /* Halving drops an odd last digit. */
  int n = op_len(source) / 2 < TEXT_RESULT ? op_len(source) / 2 : TEXT_RESULT;
  for (int i = 0; i < n; ++i) {
    /* strtol needs a terminated text, and it stops at the first character that is not a hex digit,
       so "4G" gives 4. */
    char pair[3] = {s[2 * i], s[2 * i + 1], '\0'};
    result[i] = (char)strtol(pair, NULL, 16);
  }
  return n;
}

QMCOB_EXPORT int32_t qmcob_intrinsic_ideal_numeric(qmcob_operand *op) {
  const char *s = op->data.ptr;
  int b = 0, e = op_len(op);
  /* An empty operand counts as numeric. */
  if (e == 0)
    return 1;
  /* Both loops leave at least one character, so an all-blank text ends as a single blank, which
     the digit test below lets through. */
  while (b < e - 1 && s[b] == ' ')
    ++b;
  while (e - 1 > b && s[e - 1] == ' ')
    --e;
  /* One sign is taken off, in front or behind, and only when something else remains. "+" alone
     therefore fails, and so does "+5-", whose second sign meets the digit test. */
  if (e - b > 1) {
    if (s[b] == '+' || s[b] == '-')
      ++b;
    else if (s[e - 1] == '+' || s[e - 1] == '-')
      --e;
  }
  int dots = 0;
  for (int i = b; i < e; ++i) {
    if (s[i] == '.')
      ++dots;
    else if ((s[i] < '0' || s[i] > '9') && !(e - b == 1 && s[i] == ' '))
      return 0;
  }
  return dots <= 1;
}

QMCOB_EXPORT int32_t qmcob_intrinsic_ideal_substr(qmcob_operand *source,
                                                  qmcob_operand *start,
                                                  qmcob_operand *length,
                                                  char *result) {
  int32_t from = start ? operand_get_int(start) : 1;
  if (from < 1)
    from = 1;
  /* A number is treated as a text as long as its digit count. */
  int srclen = source->storage_type == STRING ? op_len(source)
                                              : source->digit_num;
  int32_t count = length ? operand_get_int(length) : srclen - from + 1;
  /* The sum is formed in 64 bits because start and length can both be large. Ten characters from
     position 4 of a 6-character text become 3. */
  if (length && (int64_t)from + count - 1 > srclen)
    count = srclen - from + 1;
  /* This also catches a start beyond the end; result is then left untouched. */
  if (count <= 0)
    return count < 0 ? 0 : count;
  char area[WORK];
  memset(area, 0, sizeof area);
  if (source->storage_type == STRING) {
    work_text(source, area);
  } else {
    char num[64];
    int n = get_buf_from_operand(source, num, (int)sizeof num);
    /* Numbers get leading zeros up to their digit count, so positions stay fixed: 42 in a 5-digit
       item is read as "00042". */
    int width = source->digit_num < WORK - 1 ? source->digit_num : WORK - 1;
    int pad = width > n ? width - n : 0;
    memset(area, '0', (size_t)pad);
    memcpy(area + pad, num, (size_t)(n < WORK - 1 - pad ? n : WORK - 1 - pad));
  }
  /* Together the two limits keep from + count within the work area, so the copy below cannot read
     past it. */
  if (from > WORK - 1)
    from = WORK - 1;
  if (count > WORK - from)
    count = WORK - from;
  /* Exactly count bytes are written, filled with NULs once the text ends, and no terminator is
     added after them. */
  strncpy(result, area + from - 1, (size_t)count);
  return count;
}
