/* The numeric editor: moves of numeric values into numeric-edited items,
 * with floating insertion, zero suppression, check protection, CR/DB and
 * BLANK WHEN ZERO. */
#include "qmcob_rt.h"
#include "qmcob_edit_rules.h"

#include <stdio.h>
#include <string.h>

static int field_blank(qmcob_operand *target, int len) {
  if (len > 0)
    memset(target->data.ptr, ' ', (size_t)len);
  return 0;
}

/* A picture that is no numeric-edited one, or a template taken from data
 * (IDEAL-EDIT) that holds no edit symbol: the run ends here, or goes on
 * with the character kept as written. */
static void report_bad_symbol(const char *pic, int ideal, char bad) {
  if (bad && ideal)
    _qmcob_run_error("FUNCTION IDEAL-EDIT: the edit pattern \"%s\" holds "
                     "\"%c\", which is not an edit symbol",
                     pic, bad);
  else if (bad)
    _qmcob_run_error("The PICTURE \"%s\" is not a numeric-edited picture: "
                     "\"%c\"",
                     pic, bad);
}

int _qmcob_edit_core(const char *digits, int len, int src_scale, int negative,
                     int zero, const char *pic, int comma, int ideal,
                     char *out, int *held_zero) {
  char bad;
  int n = _qmcob_edit_digits(digits, len, src_scale, negative, zero, pic,
                             comma, ideal, out, held_zero, &bad);
  report_bad_symbol(pic, ideal, bad);
  return n;
}

/* Edits a digit string (optional leading "-", src_scale decimals) into a
 * numeric-edited item. Returns 1 for a size error, else 0. */
QMCOB_EXPORT int qmcob_assign_string_to_numeric_edited(
    const char *src, int src_scale, qmcob_operand *target, const char *pic_str,
    int blank_when_zero, int check_size, int comma) {
  if (check_size) {
    /* The integer digits of the value beyond the picture's integer
     * positions. */
    const char *digits = src + (src[0] == '-');
    int len = (int)strnlen(digits, EDIT_BUF - 1);
    int excess =
        len - src_scale - _qmcob_pic_integer_positions(pic_str, comma);
    if (excess > len)
      excess = len;
    if (excess > 0 && _qmcob_digits_nonzero(digits, excess))
      return 1;
  }

  char out[EDIT_BUF + 4];
  char bad;
  int n = _qmcob_edit_text(src, src_scale, pic_str, blank_when_zero == 1,
                           comma, out, &bad);
  report_bad_symbol(pic_str, 0, bad);
  if (n < 0)
    return field_blank(target, target->str_len);
  int copy = n;
  if (target->str_len > 0 && copy > target->str_len)
    copy = target->str_len;
  memcpy(target->data.ptr, out, (size_t)copy);
  return 0;
}

static int blank_size(const qmcob_operand *target) {
  return target->digit_num > target->str_len ? target->digit_num
                                             : target->str_len;
}

/* Edits a signed 64-bit value carrying src_scale decimals. */
static int edit_int64(int negative, uint64_t mag, int src_scale,
                      qmcob_operand *target, const char *pic, int bwz,
                      int check_size, int comma) {
  if (bwz && mag == 0)
    return field_blank(target, blank_size(target));
  /* The digits written from the right, after an optional '-'. */
  char text[32];
  char *end = text + sizeof text - 1;
  char *p = end;
  *p = '\0';
  do {
    *--p = (char)('0' + mag % 10);
    mag /= 10;
  } while (mag);
  if (negative)
    *--p = '-';
  return qmcob_assign_string_to_numeric_edited(p, src_scale, target, pic,
                                               bwz, check_size, comma);
}

QMCOB_EXPORT int qmcob_assign_binary_to_numeric_edited(
    qmcob_operand *src, qmcob_operand *target, const char *pic_str,
    int blank_when_zero, int check_size, int comma) {
  if (src->storage_type < INT8 || src->storage_type > INT64)
    QM_UNREACHABLE("Unreachable");
  int negative;
  uint64_t mag = _qmcob_binary_magnitude(src, &negative);
  return edit_int64(negative, mag, src->scale, target, pic_str,
                    blank_when_zero, check_size, comma);
}

QMCOB_EXPORT int qmcob_assign_binary_to_numeric_edited2(
    int64_t val, qmcob_operand *target, const char *pic_str,
    int blank_when_zero, int check_size, int comma) {
  uint64_t mag = val < 0 ? (uint64_t)0 - (uint64_t)val : (uint64_t)val;
  return edit_int64(val < 0, mag, target->scale, target, pic_str,
                    blank_when_zero, check_size, comma);
}

QMCOB_EXPORT int qmcob_assign_decnumber_to_numeric_edited(
    qmcob_operand *src, qmcob_operand *target, const char *pic_str,
    int blank_when_zero, int check_size, int comma) {
  const decNumber *dn = (const decNumber *)src->data.ptr;
  if (blank_when_zero && decNumberIsZero(dn))
    return field_blank(target, blank_size(target));
  char text[DECNUMDIGITS + 72];
  int negative = src->is_signed && decNumberIsNegative(dn) &&
                 !decNumberIsZero(dn);
  text[0] = '-';
  _qmcob_dec_digits(dn, text + negative, (int)sizeof text - 1);
  return qmcob_assign_string_to_numeric_edited(text, src->scale, target,
                                               pic_str, blank_when_zero,
                                               check_size, comma);
}
