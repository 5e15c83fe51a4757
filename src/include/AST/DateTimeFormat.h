/* The date, time and date-and-time formats of the formatted-date functions
   (the ISO 8601 forms): read by the checker for a literal format and by the
   runtime for every format. Plain C, so that both sides share it. */
#ifndef QMCOB_AST_DATETIMEFORMAT_H
#define QMCOB_AST_DATETIMEFORMAT_H

#include <string.h>

enum {
  QMCOB_FMT_INVALID = 0,
  QMCOB_FMT_DATE = 1,
  QMCOB_FMT_TIME = 2,
  QMCOB_FMT_DATETIME = 3
};
enum { QMCOB_DATE_CALENDAR = 1, QMCOB_DATE_ORDINAL, QMCOB_DATE_WEEK };
enum { QMCOB_OFFSET_NONE = 0, QMCOB_OFFSET_UTC, QMCOB_OFFSET_HOURS };

typedef struct qmcob_dt_format {
  int kind;      /* QMCOB_FMT_... */
  int date_form; /* QMCOB_DATE_..., 0 without a date */
  int extended;  /* separators (- and :) are written */
  int fraction;  /* decimal places of the seconds, 0 to 9 */
  char point;    /* the decimal point of the fraction, '.' or ',' */
  int offset;    /* QMCOB_OFFSET_... */
  int date_len;  /* characters of the date part */
  int length;    /* characters of the whole format */
} qmcob_dt_format;

static inline int qmcob_dt_match(const char *f, int n, int at, const char *s) {
  int k = (int)strlen(s);
  return at + k <= n && memcmp(f + at, s, (size_t)k) == 0 ? k : 0;
}

/* Reads a format of `n` characters (trailing spaces ignored); returns its
   kind, QMCOB_FMT_INVALID when it is none of the forms. */
static inline int qmcob_parse_dt_format(const char *f, int n,
                                        qmcob_dt_format *out) {
  static const char *const dates[6] = {"YYYY-MM-DD", "YYYYMMDD",   "YYYY-DDD",
                                       "YYYYDDD",    "YYYY-Www-D", "YYYYWwwD"};
  qmcob_dt_format r;
  int at = 0, i, k;
  memset(&r, 0, sizeof r);
  while (n > 0 && f[n - 1] == ' ')
    --n;
  for (i = 0; i < 6; ++i)
    if ((k = qmcob_dt_match(f, n, 0, dates[i])) != 0) {
      r.date_form = i / 2 + 1;
      r.extended = i % 2 == 0;
      r.date_len = at = k;
      break;
    }
  if (r.date_form && at == n) {
    r.kind = QMCOB_FMT_DATE;
  } else {
    int ext;
    if (r.date_form) {
      if (at >= n || f[at] != 'T')
        return QMCOB_FMT_INVALID;
      ++at;
    }
    if ((k = qmcob_dt_match(f, n, at, "hh:mm:ss")) != 0)
      ext = 1;
    else if ((k = qmcob_dt_match(f, n, at, "hhmmss")) != 0)
      ext = 0;
    else
      return QMCOB_FMT_INVALID;
    if (r.date_form && ext != r.extended)
      return QMCOB_FMT_INVALID;
    r.extended = ext;
    at += k;
    if (at < n && (f[at] == '.' || f[at] == ',')) {
      r.point = f[at++];
      while (at < n && f[at] == 's' && r.fraction < 9) {
        ++r.fraction;
        ++at;
      }
      if (r.fraction == 0)
        return QMCOB_FMT_INVALID;
    }
    if (at < n && f[at] == 'Z') {
      r.offset = QMCOB_OFFSET_UTC;
      ++at;
    } else if (at < n && f[at] == '+') {
      if ((k = qmcob_dt_match(f, n, at + 1, ext ? "hh:mm" : "hhmm")) == 0)
        return QMCOB_FMT_INVALID;
      r.offset = QMCOB_OFFSET_HOURS;
      at += 1 + k;
    }
    if (at != n)
      return QMCOB_FMT_INVALID;
    r.kind = r.date_form ? QMCOB_FMT_DATETIME : QMCOB_FMT_TIME;
  }
  r.length = n;
  if (out)
    *out = r;
  return r.kind;
}

#endif
