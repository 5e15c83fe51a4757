/* The numeric texts of NUMVAL, NUMVAL-C and NUMVAL-F: checked by the
   checker for a literal argument and by the runtime for every argument.
   Plain C, so that both sides share it. */
#ifndef QMCOB_AST_NUMERICTEXT_H
#define QMCOB_AST_NUMERICTEXT_H

#include <string.h>

enum { QMCOB_NV_PLAIN, QMCOB_NV_CURRENCY, QMCOB_NV_FLOAT };

static inline int qmcob_nv_space(char c) { return c == ' '; }
static inline int qmcob_nv_digit(char c) { return c >= '0' && c <= '9'; }

/* Whether `s` at `i` starts with the two letters `w` (upper case, as
   NUMVAL reads them). */
static inline int qmcob_nv_word(const char *s, int n, int i, const char *w) {
  return i + 1 < n && s[i] == w[0] && s[i + 1] == w[1];
}

/* Checks a numeric text of the form of NUMVAL, NUMVAL-C (with currency
   string `cur`) or NUMVAL-F, whose decimal point is `dp` ('.', or ',' under
   DECIMAL-POINT IS COMMA, where the period groups digits); returns 0 when
   it is valid, else the position of the first character in error (the
   length plus 1 when the text ends too soon). When valid and `clean` is
   given, the number's plain text (sign, digits, '.', exponent) is written
   there. */
static inline int qmcob_numval_check(const char *s, int n, int mode,
                                     const char *cur, int clen, char dp,
                                     char *clean, int cap) {
  int i = 0, o = 0, sign = 0, digits = 0, point = 0;
  char group = dp == ',' ? '.' : ',';
#define PUT(c)                                                                 \
  do {                                                                         \
    if (clean && o < cap - 1)                                                  \
      clean[o++] = (c);                                                        \
  } while (0)
  while (i < n && qmcob_nv_space(s[i]))
    ++i;
  if (i < n && (s[i] == '+' || s[i] == '-')) {
    sign = s[i] == '-' ? -1 : 1;
    ++i;
    while (i < n && qmcob_nv_space(s[i]))
      ++i;
  }
  if (mode == QMCOB_NV_CURRENCY && clen > 0 && i + clen <= n &&
      memcmp(s + i, cur, (size_t)clen) == 0) {
    i += clen;
    while (i < n && qmcob_nv_space(s[i]))
      ++i;
  }
  if (sign < 0)
    PUT('-');
  while (i < n) {
    char c = s[i];
    if (qmcob_nv_digit(c)) {
      ++digits;
      PUT(c);
    } else if (c == dp && !point) {
      point = 1;
      PUT('.');
    } else if (c == group && mode == QMCOB_NV_CURRENCY && !point &&
               digits > 0) {
      /* a grouping separator of the integer part */
    } else {
      break;
    }
    ++i;
  }
  if (digits == 0)
    return i < n && !qmcob_nv_space(s[i]) ? i + 1 : n + 1;
  while (i < n && qmcob_nv_space(s[i]))
    ++i;
  if (mode == QMCOB_NV_FLOAT && i < n && s[i] == 'E') {
    int e = 0;
    PUT('E');
    ++i;
    while (i < n && qmcob_nv_space(s[i]))
      ++i;
    if (i >= n)
      return n + 1;
    if (s[i] != '+' && s[i] != '-')
      return i + 1;
    PUT(s[i]);
    ++i;
    while (i < n && qmcob_nv_space(s[i]))
      ++i;
    while (i < n && qmcob_nv_digit(s[i]) && e < 4) {
      PUT(s[i]);
      ++e;
      ++i;
    }
    if (e == 0)
      return i < n ? i + 1 : n + 1;
    while (i < n && qmcob_nv_space(s[i]))
      ++i;
  } else if (mode != QMCOB_NV_FLOAT && sign == 0 && i < n) {
    if (s[i] == '+' || s[i] == '-') {
      if (s[i] == '-' && clean) {
        memmove(clean + 1, clean, (size_t)(o < cap - 1 ? o : cap - 2));
        clean[0] = '-';
        ++o;
      }
      ++i;
    } else if (qmcob_nv_word(s, n, i, "CR") || qmcob_nv_word(s, n, i, "DB")) {
      if (clean) {
        memmove(clean + 1, clean, (size_t)(o < cap - 1 ? o : cap - 2));
        clean[0] = '-';
        ++o;
      }
      i += 2;
    }
    while (i < n && qmcob_nv_space(s[i]))
      ++i;
  }
  if (i < n)
    return i + 1;
  if (clean)
    clean[o] = '\0';
  return 0;
#undef PUT
}

#endif
