/* Decoding of stored numeric fields: packed decimal, zoned decimal,
 * numeric-edited text, external floating point, 16-byte binary, and the
 * figurative-constant fill. */
#include "qmcob_rt.h"
#include "qmcob_edit_rules.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define WORK_SIZE 256

/* A packed sign half-byte that marks a negative value. */
static int packed_sign_negative(unsigned nib) { return nib == 0xD || nib == 0xB; }

/* Reports invalid packed data with its bytes, the time and the recorded
 * statement on standard error, after what DISPLAY has written, then ends
 * the run with a line naming the item (when the program recorded it); the
 * decoders return 0 when the run goes on. */
void _qmcob_packed_data_error(const uint8_t *bytes, int len) {
  char hex[2 * WORK_SIZE + 1];
  for (int i = 0; i < len && i < WORK_SIZE; ++i)
    snprintf(hex + 2 * i, 3, "%02x", bytes[i]);
  hex[2 * (len < WORK_SIZE ? len : WORK_SIZE)] = '\0';
  qmcob_display_upon_sysout(NULL, 0, NULL, 1, 0);
  fflush(stdout);
  fprintf(stderr,
          "[QMCOB ERROR :: Packed decimal data's hexa value is \"%s\"\t]\n",
          hex);
  char stamp[50];
  _qmcob_assert_time(stamp);
  fprintf(stderr, "[QMCOB ERROR :: TIME :: %s\t]\n", stamp);
  const char *name = _qmcob_get_stmt_line_name();
  if (_qmcob_get_stmt_line() != 0) {
    fprintf(stderr, "[QMCOB ERROR :: Packed decimal data's name is \"%s\"\t]\n",
            name ? name : "");
    fprintf(stderr, "[QMCOB ERROR :: Statement's line is \"%d\" lines\t\t]\n",
            _qmcob_get_stmt_line());
  }
  char item[WORK_SIZE];
  snprintf(item, sizeof item, "%s", name ? name : "");
  _qmcob_init_stmt_line();
  if (item[0])
    _qmcob_run_error("Invalid packed decimal data in %s: \"%s\"", item, hex);
  else
    _qmcob_run_error("Invalid packed decimal data: \"%s\"", hex);
}

static int packed_length(const qmcob_operand *op) {
  int len = op->digit_num / 2 + 1;
  QM_ASSERT(op->digit_num >= 0 && len < WORK_SIZE / 2, "Unreachable");
  return len;
}

/* Packed decimal to a signed 64-bit integer. An unsigned item is never
 * negative, the same rule the decimal form follows. */
QMCOB_EXPORT int64_t qmcob_get_int_from_packed(qmcob_operand *op1) {
  const uint8_t *p = (const uint8_t *)op1->data.ptr;
  int len = packed_length(op1);
  unsigned sign = p[len - 1] & 0x0F;
  unsigned units = p[len - 1] >> 4;
  if (units > 9) {
    _qmcob_packed_data_error(p, len);
    return 0;
  }
  uint64_t value = units, power = 10;
  for (int i = len - 2; i >= 0; --i) {
    unsigned lo = p[i] & 0x0F, hi = p[i] >> 4;
    if (lo > 9 || hi > 9) {
      _qmcob_packed_data_error(p, len);
      return 0;
    }
    value += lo * power;
    power *= 10;
    value += hi * power;
    power *= 10;
  }
  if (op1->is_signed && packed_sign_negative(sign))
    return (int64_t)((uint64_t)0 - value);
  return (int64_t)value;
}

/* Packed decimal to a decimal number (exponent 0). */
QMCOB_EXPORT int qmcob_get_decnumber_from_packed(qmcob_operand *op1,
                                                 decNumber *decnum) {
  const uint8_t *p = (const uint8_t *)op1->data.ptr;
  int len = packed_length(op1);
  char text[WORK_SIZE];
  int n = 0;
  for (int i = 0; i < len; ++i) {
    unsigned hi = p[i] >> 4, lo = p[i] & 0x0F;
    if (hi > 9 || (i < len - 1 && lo > 9)) {
      _qmcob_packed_data_error(p, len);
      decNumberZero(decnum);
      return 0;
    }
    text[n++] = (char)('0' + hi);
    if (i < len - 1)
      text[n++] = (char)('0' + lo);
  }
  text[n] = '\0';
  decContext ctx;
  qmcob_dec_context(&ctx);
  decNumberFromString(decnum, text, &ctx);
  if (op1->is_signed && packed_sign_negative(p[len - 1] & 0x0F))
    decNumberMinus(decnum, decnum, &ctx);
  return 0;
}

/* Copies a zoned item into buf with its sign resolved by the layout and
 * each digit byte as its digit half (a NUL or a space reads as "0"). Returns
 * the text length; *negative reports the sign found and *invalid a byte
 * that was no plain digit before. */
static int zoned_normalize(const qmcob_operand *op, int sign_flag, char *buf,
                           int *negative, int *invalid) {
  int len = op->digit_num;
  if (sign_flag == SIGN_SEPERATE_TRAILING || sign_flag == SIGN_SEPERATE_LEADING)
    ++len;
  QM_ASSERT(len >= 0 && len < WORK_SIZE, "Unreachable");
  memcpy(buf, op->data.ptr, (size_t)len);
  buf[len] = '\0';
  *negative = 0;
  *invalid = 0;
  if (len == 0)
    return 0;
  int bad_sign = 0;
  switch (sign_flag) {
  case SIGN_SEPERATE_TRAILING:
    /* The sign byte is never a digit, whatever it holds. */
    bad_sign = buf[len - 1] != '-' && buf[len - 1] != '+';
    *negative = buf[len - 1] == '-';
    buf[--len] = '\0';
    break;
  case SIGN_SEPERATE_LEADING:
    bad_sign = buf[0] != '-' && buf[0] != '+';
    *negative = buf[0] == '-';
    buf[0] = '0';
    break;
  case SIGN_INCLUDE_LEADING:
  case SIGN_INCLUDE_TRAILING: {
    char *c = sign_flag == SIGN_INCLUDE_LEADING ? &buf[0] : &buf[len - 1];
    *c = (char)qmcob_zoned_sign_byte((unsigned char)*c);
    if (*c >= 0x70 && *c <= 0x79) {
      *negative = 1;
      *c = (char)(*c - 0x40);
    }
    break;
  }
  default:
    QM_UNREACHABLE("Unreachable");
  }
  *invalid = bad_sign;
  for (int i = 0; i < len; ++i) {
    unsigned char c = (unsigned char)buf[i];
    if (c < '0' || c > '9') {
      *invalid = 1;
      buf[i] = (char)qmcob_zoned_digit(c);
    }
  }
  return len;
}

/* Decimal integer at the start of text: leading blanks skipped, stopping at
 * the first character that is no digit. */
static uint64_t leading_integer(const char *text) {
  while (*text == ' ')
    ++text;
  uint64_t v = 0;
  for (; *text >= '0' && *text <= '9'; ++text)
    v = v * 10 + (uint64_t)(*text - '0');
  return v;
}

/* Zoned decimal to a signed 64-bit integer; str_len of op1 becomes 1 when
 * the data held a byte that is no plain digit (a NUL, a space, a bad sign). */
QMCOB_EXPORT int64_t qmcob_get_int_from_zoned(qmcob_operand *op1,
                                              int sign_flag) {
  char buf[WORK_SIZE];
  int negative, invalid;
  zoned_normalize(op1, sign_flag, buf, &negative, &invalid);
  op1->str_len = invalid;
  uint64_t v = leading_integer(buf);
  if (negative && op1->is_signed)
    return (int64_t)((uint64_t)0 - v);
  return (int64_t)v;
}

/* Zoned decimal to a decimal number; a byte whose digit half is above 9
 * gives NaN. */
QMCOB_EXPORT int qmcob_get_decnumber_from_zoned(qmcob_operand *op1,
                                                decNumber *decnum,
                                                int sign_flag) {
  char buf[WORK_SIZE];
  int negative, invalid;
  zoned_normalize(op1, sign_flag, buf, &negative, &invalid);
  decContext ctx;
  qmcob_dec_context(&ctx);
  decNumberFromString(decnum, buf, &ctx);
  if (negative && op1->is_signed)
    decNumberMinus(decnum, decnum, &ctx);
  return 0;
}

/* Numeric-edited text to a signed 64-bit integer, walking its expanded
 * picture: the digits are those of the digit positions (9, Z, *, and the
 * currency and sign symbols after the first of each, which is fixed
 * insertion or the leftmost symbol of a floating string); a position
 * that holds no digit there counts as 0, but a text that ends in such
 * positions after its last digit, with no decimal point or V after it, is
 * shorter than the item and ends at that digit. A "-" in the text (under
 * a sign symbol, or where a floating sign lands on an insertion
 * character), or CR or DB in their place, makes the value negative. */
QMCOB_EXPORT int64_t qmcob_get_int_from_numeric_edited(const char *src,
                                                       const char *pic) {
  uint64_t v = 0;
  int negative = 0, seen_currency = 0, seen_sign = 0, seen_digit = 0;
  int tail = 0, point = 0;
  size_t s = 0;
  for (size_t p = 0; pic[p] != '\0'; ++p) {
    char pc = pic[p], sc = src[s];
    int digit = _qmcob_pic_digit_position(pc, &seen_currency, &seen_sign);
    switch (pc) {
    case '9':
    case 'Z':
    case '*':
    case '$':
    case '+':
    case '-':
      break;
    case ',':
    case '.':
      point |= seen_digit;
      break;
    case '/':
    case '0':
    case 'B':
      break;
    case 'V':
      point |= seen_digit;
      continue;
    case 'P':
      /* No character position: a scaling position stands for a digit
       * that is not stored. */
      continue;
    case 'C':
    case 'D': {
      char second = pc == 'C' ? 'R' : 'B';
      QM_ASSERT(pic[p + 1] == second, "Invalid PIC character");
      if (sc == pc && src[s + 1] == second)
        negative = 1;
      ++p;
      s += 2;
      continue;
    }
    default:
      QM_UNREACHABLE("Invalid PIC character");
    }
    if (sc == '-')
      negative = 1;
    if (digit) {
      int d = sc >= '0' && sc <= '9';
      v = v * 10 + (d ? (uint64_t)(sc - '0') : 0);
      tail = d ? 0 : tail + seen_digit;
      seen_digit |= d;
    }
    ++s;
  }
  for (; !point && tail > 0; --tail)
    v /= 10;
  return negative ? (int64_t)((uint64_t)0 - v) : (int64_t)v;
}

/* External floating point text to a double. */
QMCOB_EXPORT double qmcob_get_double_from_EFP(qmcob_operand *op1,
                                              const char *pic) {
  char buf[WORK_SIZE];
  memset(buf, 0, sizeof buf);
  int len = op1->str_len;
  if (len < 0)
    len = 0;
  if (len > WORK_SIZE - 1)
    len = WORK_SIZE - 1;
  memcpy(buf, op1->data.ptr, (size_t)len);
  char *de = strchr(buf, 'E');
  const char *pe = strchr(pic, 'E');
  if (de && pe && pe[1] == '-' && de[1] == ' ')
    de[1] = '+';
  double v = strtod(buf, NULL);
  const char *pv = strchr(pic, 'V');
  if (pv && pe && pv < pe) {
    long places = pe - pv - 1;
    if (places > 18)
      places = 18;
    v /= (double)exp10ULL[places];
  }
  return v;
}

/* 16-byte binary to a decimal number; is_comp5 selects native byte order. */
QMCOB_EXPORT int qmcob_get_decnumber_from_binary128(qmcob_operand *op1,
                                                    decNumber *decnum,
                                                    int is_comp5) {
  const uint8_t *b = (const uint8_t *)op1->data.ptr;
  unsigned __int128 v = 0;
  for (int i = 0; i < 16; ++i)
    v = (v << 8) | b[is_comp5 ? 15 - i : i];
  int negative = 0;
  if (op1->is_signed && (v >> 127)) {
    negative = 1;
    v = ~v + 1;
  }
  char text[48];
  int n = sizeof text - 1;
  text[n] = '\0';
  do {
    text[--n] = (char)('0' + (int)(v % 10));
    v /= 10;
  } while (v != 0);
  if (negative)
    text[--n] = '-';
  decContext ctx;
  qmcob_dec_context(&ctx);
  decNumberFromString(decnum, text + n, &ctx);
  return 0;
}

/* Fills length bytes of buf with a figurative constant; ALL repeats the
   value_length bytes of value, which may hold NUL bytes. */
QMCOB_EXPORT int qmcob_get_fig_constant(int length, int type, char *buf,
                                        const char *value, int value_length) {
  if (length < 0)
    length = 0;
  switch (type) {
  case FIG_CONST_ZERO:
    memset(buf, '0', (size_t)length);
    break;
  case FIG_CONST_SPACE:
    memset(buf, ' ', (size_t)length);
    break;
  case FIG_CONST_HIGH_VALUE:
  case FIG_CONST_LOW_VALUE:
    memset(buf, value[0], (size_t)length);
    break;
  case FIG_CONST_QUOTE:
    memset(buf, '"', (size_t)length);
    break;
  case FIG_CONST_ALL: {
    size_t n = value_length > 0 ? (size_t)value_length : 0;
    if (n == 0) {
      memset(buf, ' ', (size_t)length);
      break;
    }
    for (int i = 0; i < length; ++i)
      buf[i] = value[(size_t)i % n];
    break;
  }
  case FIG_CONST_NULL:
    memset(buf, 0, (size_t)length);
    break;
  default:
    QM_UNREACHABLE("Unreachable");
  }
  return 0;
}
