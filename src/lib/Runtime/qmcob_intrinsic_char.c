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

QMCOB_EXPORT void qmcob_intrinsic_upper_case(qmcob_operand *op, char *buf) {
  const char *s = op->data.ptr;
  for (int i = 0; i < text_len(op); ++i)
    buf[i] = s[i] >= 'a' && s[i] <= 'z' ? (char)(s[i] - 32) : s[i];
}

QMCOB_EXPORT void qmcob_intrinsic_lower_case(qmcob_operand *op, char *buf) {
  const char *s = op->data.ptr;
  for (int i = 0; i < text_len(op); ++i)
    buf[i] = s[i] >= 'A' && s[i] <= 'Z' ? (char)(s[i] + 32) : s[i];
}

QMCOB_EXPORT void qmcob_intrinsic_reverse(qmcob_operand *op, char *buf) {
  const char *s = op->data.ptr;
  int n = text_len(op);
  for (int i = 0; i < n; ++i)
    buf[i] = s[n - 1 - i];
}

QMCOB_EXPORT void qmcob_intrinsic_display_of(qmcob_operand *op1,
                                             qmcob_operand *op2, char *retBuf) {
  (void)op2;
  const char *s = op1->data.ptr;
  for (int i = 0; i < text_len(op1); ++i)
    retBuf[i] = s[2 * i + 1];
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
