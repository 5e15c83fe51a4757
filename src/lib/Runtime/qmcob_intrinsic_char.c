/* Character intrinsic functions: ORD, CHAR, UPPER-CASE, LOWER-CASE, REVERSE,
 * DISPLAY-OF and NATIONAL-OF. */
#include "qmcob_intrinsic.h"

static int text_len(const qmcob_operand *op) {
  return op->str_len < 0 ? 0 : op->str_len;
}

QMCOB_EXPORT int32_t qmcob_intrinsic_ord(qmcob_operand *op1,
                                         special_names_alphabet *alphabet) {
  unsigned c = text_len(op1) > 0 ? *(const unsigned char *)op1->data.ptr : 0;
  if (alphabet) {
    switch (alphabet->type) {
    case ALPHA_LITERAL_LIST:
      return alphabet->collating_sequence[c] + 1;
    case ALPHA_EBCDIC:
      return _ebcdic_alphabet.collating_sequence[c] + 1;
    case ALPHA_STANDARD_2:
      return _standard2_alphabet.collating_sequence[c] + 1;
    default:
      break;
    }
  }
  return (int32_t)c + 1;
}

QMCOB_EXPORT int32_t qmcob_intrinsic_char(qmcob_operand *op1,
                                          special_names_alphabet *alphabet,
                                          char *result) {
  int32_t n = operand_get_int(op1);
  if (n < 1 || n > 256) {
    result[0] = ' ';
    return 0;
  }
  int32_t v = n - 1;
  if (alphabet && alphabet->type == ALPHA_LITERAL_LIST)
    v = alphabet->collating_sequence[n - 1];
  else if (alphabet && alphabet->type == ALPHA_EBCDIC)
    v = _ebcdic_alphabet2.collating_sequence[n - 1];
  result[0] = (char)(v & 0xFF);
  return 0;
}

int _qmcob_two_byte_text(const qmcob_operand *op) {
  return op->data_category == DC_NATIONAL ||
         op->data_category == DC_NATIONAL_EDITED ||
         op->data_category == DC_DBCS;
}

int _qmcob_two_byte_space(const unsigned char *p) {
  return (p[0] == 0x81 && p[1] == 0x40) || (p[0] == 0x00 && p[1] == 0x20);
}

/* The case of a two-byte character: the letters of the single-byte set
   (high byte 0) and their full-width forms (8260-8279 upper, 8281-829A
   lower). */
void _qmcob_two_byte_case(const unsigned char *s, unsigned char *out,
                          int upper) {
  unsigned lo = upper ? 'a' : 'A', full = upper ? 0x81 : 0x60;
  int shift = upper ? -32 : 32, full_shift = upper ? -0x21 : 0x21;
  out[0] = s[0];
  out[1] = s[1];
  if (s[0] == 0 && s[1] >= lo && s[1] < lo + 26)
    out[1] = (unsigned char)(s[1] + shift);
  else if (s[0] == 0x82 && s[1] >= full && s[1] < full + 26)
    out[1] = (unsigned char)(s[1] + full_shift);
}

/* UPPER-CASE and LOWER-CASE: by bytes, or by characters of a two-byte
   text (an odd last byte is copied). */
static void change_case(qmcob_operand *op, char *buf, int upper) {
  const unsigned char *s = (const unsigned char *)op->data.ptr;
  unsigned char *out = (unsigned char *)buf;
  int n = text_len(op), i = 0;
  if (_qmcob_two_byte_text(op))
    for (; i + 1 < n; i += 2)
      _qmcob_two_byte_case(s + i, out + i, upper);
  for (; i < n; ++i) {
    unsigned char c = s[i];
    if (upper && c >= 'a' && c <= 'z')
      c = (unsigned char)(c - 32);
    else if (!upper && c >= 'A' && c <= 'Z')
      c = (unsigned char)(c + 32);
    out[i] = c;
  }
}

QMCOB_EXPORT void qmcob_intrinsic_upper_case(qmcob_operand *op, char *buf) {
  change_case(op, buf, 1);
}

QMCOB_EXPORT void qmcob_intrinsic_lower_case(qmcob_operand *op, char *buf) {
  change_case(op, buf, 0);
}

/* REVERSE: the bytes in reverse order, or the characters of a two-byte
   text, each keeping its two bytes (an odd last byte stays last). */
QMCOB_EXPORT void qmcob_intrinsic_reverse(qmcob_operand *op, char *buf) {
  const char *s = op->data.ptr;
  int n = text_len(op);
  if (!_qmcob_two_byte_text(op)) {
    for (int i = 0; i < n; ++i)
      buf[i] = s[n - 1 - i];
    return;
  }
  int whole = n & ~1;
  for (int i = 0; i < whole; i += 2) {
    buf[i] = s[whole - 2 - i];
    buf[i + 1] = s[whole - 1 - i];
  }
  if (whole < n)
    buf[whole] = s[whole];
}

/* DISPLAY-OF: each national character as a single byte: a character of
   the single-byte set (high byte 0) as its low byte, a full-width form
   (8140 the blank, 824F the digit 0, FA57 the quote ...) as the
   character it stands for, any other character as its low byte. */
QMCOB_EXPORT void qmcob_intrinsic_display_of(qmcob_operand *op1,
                                             qmcob_operand *op2, char *retBuf) {
  (void)op2;
  const unsigned char *s = (const unsigned char *)op1->data.ptr;
  for (int i = 0; i < text_len(op1); ++i) {
    unsigned char hi = s[2 * i], lo = s[2 * i + 1];
    unsigned char c = hi ? qmcob_get_sbcs_char(hi, lo, 0) : 0;
    retBuf[i] = (char)(c ? c : lo);
  }
}

QMCOB_EXPORT void qmcob_intrinsic_national_of(qmcob_operand *op1,
                                              qmcob_operand *op2,
                                              char *retBuf) {
  (void)op2;
  const char *s = op1->data.ptr;
  for (int i = 0; i < text_len(op1); ++i) {
    retBuf[2 * i] = 0;
    retBuf[2 * i + 1] = s[i];
  }
}
