/* The formatted-date functions of the 2014 standard and the date tests:
   integer dates count days from 1 January 1601 (day 1), times are seconds
   past midnight, offsets minutes east of UTC. */
#include "qmcob_intrinsic_ext.h"

#include "AST/DateTimeFormat.h"

#include <stdio.h>
#include <string.h>
#include <sys/time.h>
#include <time.h>

/* Formats, reads and tests dates and times under a format parsed from the first operand, and
   supplies the clock and combined date-time results. Dates travel as integer dates and times as
   whole nanoseconds, so calendar, ordinal and week forms share the same few conversions. Writing
   checks the ranges, shifts to UTC if the format asks for it, then lays out the fields; reading
   goes through the same fields in order and stops at the first character in error. The single
   entry at the end picks the operation by kind and narrows operands before passing them on. */
#define LAST_DAY 3067671 /* 31 December 9999 */

static int leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

/* The month indexes the table directly, so m must already lie in 1 to 12. */
static int month_days(int y, int m) {
  static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && leap(y) ? 29 : days[m - 1];
}

/* The integer date of 1 January of `y`. */
static int32_t year_start(int y) {
  /* 1601 opens a 400-year cycle, so the plain quotients of p count exactly the leap days of the
     years before y. For 1605, p is 4 and the result is 1460 + 1 + 1 = 1462. */
  int p = y - 1601;
  return 365 * p + p / 4 - p / 100 + p / 400 + 1;
}

static int32_t integer_of(int y, int m, int d) {
  int32_t n = year_start(y);
  for (int i = 1; i < m; ++i)
    n += month_days(y, i);
  /* Both the start of the year and d count from 1, so one is taken off: 1 March 1601 is 1 + 31 +
     28 + 1 - 1 = 60. */
  return n + d - 1;
}

static void date_of(int32_t n, int *y, int *m, int *d) {
  /* The average year length gives only an estimate, which the two loops then correct in either
     direction. For day 366 the estimate is 1601, and the first loop moves it to 1602, whose first
     day is 366. */
  int yy = 1601 + (int)((n - 1) / 365.2425);
  while (year_start(yy + 1) <= n)
    ++yy;
  while (year_start(yy) > n)
    --yy;
  int left = n - year_start(yy) + 1, mm = 1;
  while (left > month_days(yy, mm))
    left -= month_days(yy, mm++);
  *y = yy;
  *m = mm;
  *d = left;
}

/* ISO week date: the week-numbering year, week and weekday (1 Monday). */
static void week_of(int32_t n, int *wy, int *week, int *wd) {
  int y, m, d;
  *wd = (n - 1) % 7 + 1; /* 1 January 1601 was a Monday */
  /* A week belongs to the year that holds its Thursday. Friday 1 January 2021 has its Thursday on
     31 December 2020, so it falls in week 53 of 2020. */
  int32_t thursday = n - *wd + 4;
  date_of(thursday, &y, &m, &d);
  *wy = y;
  *week = (thursday - year_start(y)) / 7 + 1;
}

/* The integer date of the Monday of week 1 of week-numbering year `y`. */
static int32_t week_one(int y) {
  /* 4 January lies in week 1 of every year, so the Monday on or before it starts that week. For
     1602 this is day 365, which is 31 December 1601. */
  int32_t jan4 = year_start(y) + 3;
  return jan4 - (jan4 - 1) % 7;
}

/* The distance between two first Mondays is a multiple of 7, and gives 52 or 53. */
static int weeks_in(int y) { return (week_one(y + 1) - week_one(y)) / 7; }

/* Fills the field from the right with leading zeros, so 7 in width 2 gives 07. The value must not
   be negative, digits beyond the width are dropped, and no terminating null is written. */
static void put_num(char *out, int *at, int64_t v, int width) {
  for (int i = width - 1; i >= 0; --i) {
    out[*at + i] = (char)('0' + v % 10);
    v /= 10;
  }
  *at += width;
}

static void put_date(char *out, int *at, const qmcob_dt_format *f, int32_t n) {
  int y, m, d, w, wd;
  const char *sep = f->extended ? "-" : "";
  switch (f->date_form) {
  case QMCOB_DATE_CALENDAR:
    date_of(n, &y, &m, &d);
    put_num(out, at, y, 4);
    *at += sprintf(out + *at, "%s", sep);
    put_num(out, at, m, 2);
    *at += sprintf(out + *at, "%s", sep);
    put_num(out, at, d, 2);
    break;
  case QMCOB_DATE_ORDINAL:
    date_of(n, &y, &m, &d);
    put_num(out, at, y, 4);
    *at += sprintf(out + *at, "%s", sep);
    put_num(out, at, n - year_start(y) + 1, 3);
    break;
  default:
    /* The year written here is the week-numbering year, which can differ from the calendar year
       around 1 January. */
    week_of(n, &y, &w, &wd);
    put_num(out, at, y, 4);
    *at += sprintf(out + *at, "%sW", sep);
    put_num(out, at, w, 2);
    *at += sprintf(out + *at, "%s", sep);
    put_num(out, at, wd, 1);
    break;
  }
}

/* Time of `nanos` nanoseconds past midnight with the offset `minutes`. */
static void put_time(char *out, int *at, const qmcob_dt_format *f,
                     int64_t nanos, int minutes) {
  int64_t s = nanos / 1000000000;
  put_num(out, at, s / 3600, 2);
  if (f->extended)
    out[(*at)++] = ':';
  put_num(out, at, s / 60 % 60, 2);
  if (f->extended)
    out[(*at)++] = ':';
  put_num(out, at, s % 60, 2);
  if (f->fraction) {
    int64_t frac = nanos % 1000000000;
    /* Drops the digits the format has no room for, without rounding: 123456789 with three places
       gives 123. */
    for (int i = f->fraction; i < 9; ++i)
      frac /= 10;
    out[(*at)++] = f->point;
    put_num(out, at, frac, f->fraction);
  }
  /* For the UTC form the caller has already shifted the time, so only the letter is added. */
  if (f->offset == QMCOB_OFFSET_UTC) {
    out[(*at)++] = 'Z';
  } else if (f->offset == QMCOB_OFFSET_HOURS) {
    int a = minutes < 0 ? -minutes : minutes;
    /* The sign is taken from the whole offset, because the hours alone would lose it: -30 minutes
       is written with hours 00 and a minus sign. */
    out[(*at)++] = minutes < 0 ? '-' : '+';
    put_num(out, at, a / 60, 2);
    if (f->extended)
      out[(*at)++] = ':';
    put_num(out, at, a % 60, 2);
  }
}

/* The system's offset from UTC in minutes at `t`. */
static int local_offset(time_t t) {
  struct tm tmv;
  localtime_r(&t, &tmv);
  return (int)(tmv.tm_gmtoff / 60);
}

/* A null or empty operand reads as an empty text, matching the length of 0 from tlen, so the
   parsers always get a pointer they can use. */
static const char *tptr(const qmcob_operand *op) {
  return op && op->str_len > 0 ? (const char *)op->data.ptr : "";
}

static int tlen(const qmcob_operand *op) {
  return op && op->str_len > 0 ? op->str_len : 0;
}

/* Nanoseconds of a seconds operand, -1 outside 0 to 86400 (the last second
   a leap second). */
static int64_t nanos_of(qmcob_operand *op) {
  decContext ctx;
  qmcob_dec_context(&ctx);
  decNumber v, scaled;
  _qmcob_ext_value(&v, op);
  /* Scaling by nine places truncates anything finer than a nanosecond. */
  _qmcob_ext_decimal(&scaled, &v, 9);
  int ok;
  int64_t n = _qmcob_dec_to_int64(&scaled, &ok);
  /* The upper limit is exclusive, so fractions of second 86400 are still accepted. */
  return ok && n >= 0 && n < 86401LL * 1000000000 ? n : -1;
}

/* Writes date and/or time; returns the length, the format's length of
   spaces when an argument is out of range. */
static int32_t format_value(char *out, int32_t limit, const qmcob_dt_format *f,
                            int32_t date, int64_t nanos, int has_offset,
                            int minutes) {
  /* The finished text and the blank result are both built here, so the format's length must fit in
     64 bytes. */
  char buf[64];
  int at = 0;
  /* Only the parts the format uses are checked, except the offset, which is checked whenever one
     was passed, even if the format does not show it. */
  int bad = (f->date_form && (date < 1 || date > LAST_DAY)) ||
            (f->kind != QMCOB_FMT_DATE && nanos < 0) ||
            (has_offset && (minutes <= -1440 || minutes >= 1440));
  if (!bad && f->offset == QMCOB_OFFSET_UTC) {
    /* UTC is local time less the offset, and the date follows when midnight is crossed: 01:00 at
       +120 minutes becomes 23:00 of the day before. */
    nanos -= (int64_t)minutes * 60 * 1000000000;
    while (nanos < 0) {
      nanos += 86400LL * 1000000000;
      --date;
    }
    while (nanos >= 86400LL * 1000000000) {
      nanos -= 86400LL * 1000000000;
      ++date;
    }
    /* The shift can push the first or last day out of range, so the date is checked again before
       it is written. */
    bad = f->date_form && (date < 1 || date > LAST_DAY);
  }
  if (bad) {
    memset(buf, ' ', (size_t)f->length);
    at = f->length;
  } else {
    if (f->date_form)
      put_date(buf, &at, f, date);
    if (f->kind == QMCOB_FMT_DATETIME)
      buf[at++] = 'T';
    if (f->kind != QMCOB_FMT_DATE)
      put_time(buf, &at, f, nanos, minutes);
  }
  if (at > limit)
    at = limit;
  memcpy(out, buf, (size_t)at);
  return at;
}

/* ---- reading a formatted value ---- */

/* Reads a field of `width` digits at `at` whose value must lie in lo..hi;
   returns 0 and the value, or the 1-based position of the first character
   that no valid value could have. */
static int read_field(const char *s, int n, int at, int width, int lo, int hi,
                      int *value) {
  int v = 0, scale = 1;
  /* scale is the weight of the current digit, starting at the first. Widths up to 9 keep the
     arithmetic within 32 bits. */
  for (int i = 1; i < width; ++i)
    scale *= 10;
  for (int i = 0; i < width; ++i, scale /= 10) {
    if (at + i >= n)
      return n + 1;
    char c = s[at + i];
    if (c < '0' || c > '9')
      return at + i + 1;
    /* The digits read so far bound the final value between v * scale and v * scale + scale - 1.
       For a month in 1 to 12, a first digit 2 means at least 20 and fails at once, while 13 fails
       at its second digit. */
    v = v * 10 + (c - '0');
    /* Some value of the range begins with the digits read so far. */
    if (v * scale > hi || v * scale + scale - 1 < lo)
      return at + i + 1;
  }
  *value = v;
  return 0;
}

/* Follows the same convention as read_field: 0 for a match, otherwise a 1-based position, which is
   n + 1 when the text ends too soon. */
static int read_char(const char *s, int n, int at, char c) {
  if (at >= n)
    return n + 1;
  return s[at] == c ? 0 : at + 1;
}

typedef struct {
  int32_t date;
  int64_t nanos;
} dt_value;

/* Checks `s` against the format; 0 when valid (with its value), else the
   position of the first character in error. */
static int read_value(const qmcob_dt_format *f, const char *s, int n,
                      dt_value *out) {
  int at = 0, e, y = 1601, m = 1, d = 1, w = 1, wd = 1, h = 0, mi = 0, se = 0;
  /* Trailing spaces are padding: they are not reported as extra characters, and a text that is too
     short is in error just after its last nonblank character. */
  while (n > 0 && s[n - 1] == ' ')
    --n;
  out->date = 0;
  out->nanos = 0;
/* Both macros leave read_value at the first error, and move at forward only after a field was
   accepted. */
#define FIELD(width, lo, hi, var)                                              \
  do {                                                                         \
    if ((e = read_field(s, n, at, width, lo, hi, &var)) != 0)                  \
      return e;                                                                \
    at += width;                                                               \
  } while (0)
#define CHAR(c)                                                                \
  do {                                                                         \
    if ((e = read_char(s, n, at, c)) != 0)                                     \
      return e;                                                                \
    ++at;                                                                      \
  } while (0)
  if (f->date_form) {
    FIELD(4, 1601, 9999, y);
    if (f->extended)
      CHAR('-');
    if (f->date_form == QMCOB_DATE_CALENDAR) {
      FIELD(2, 1, 12, m);
      if (f->extended)
        CHAR('-');
      /* The day's limit depends on the year and month, so those must have been read before it. */
      FIELD(2, 1, month_days(y, m), d);
      out->date = integer_of(y, m, d);
    } else if (f->date_form == QMCOB_DATE_ORDINAL) {
      FIELD(3, 1, leap(y) ? 366 : 365, d);
      out->date = year_start(y) + d - 1;
    } else {
      CHAR('W');
      /* Week 53 is accepted only in years that have one. */
      FIELD(2, 1, weeks_in(y), w);
      if (f->extended)
        CHAR('-');
      FIELD(1, 1, 7, wd);
      out->date = week_one(y) + (w - 1) * 7 + wd - 1;
      /* The last week of 9999 runs into the next year, so its Saturday and Sunday are refused. at
         already stands past the weekday, which makes it the 1-based position of that digit. */
      if (out->date < 1 || out->date > LAST_DAY)
        return at;
    }
    if (f->kind == QMCOB_FMT_DATETIME)
      CHAR('T');
  }
  if (f->kind != QMCOB_FMT_DATE) {
    int frac = 0;
    FIELD(2, 0, 23, h);
    if (f->extended)
      CHAR(':');
    FIELD(2, 0, 59, mi);
    if (f->extended)
      CHAR(':');
    FIELD(2, 0, 59, se);
    if (f->fraction) {
      if (at >= n)
        return n + 1;
      if (s[at] != f->point)
        return at + 1;
      ++at;
      FIELD(f->fraction, 0, 999999999, frac);
      /* Brings the fraction to nanoseconds: with one place, 5 becomes 500000000. */
      for (int i = f->fraction; i < 9; ++i)
        frac *= 10;
    }
    if (f->offset == QMCOB_OFFSET_UTC) {
      CHAR('Z');
    } else if (f->offset == QMCOB_OFFSET_HOURS) {
      /* The offset is only checked for form and range; the time returned stays the one written in
         the text. */
      int oh, om;
      if (at >= n)
        return n + 1;
      if (s[at] != '+' && s[at] != '-')
        return at + 1;
      ++at;
      FIELD(2, 0, 23, oh);
      if (f->extended)
        CHAR(':');
      FIELD(2, 0, 59, om);
    }
    out->nanos = ((int64_t)h * 3600 + mi * 60 + se) * 1000000000 + frac;
  }
#undef FIELD
#undef CHAR
  /* A value longer than the format is in error at its first extra
     character. */
  return at < n ? at + 1 : 0;
}

static int format_of(qmcob_operand *op, qmcob_dt_format *f) {
  return qmcob_parse_dt_format(tptr(op), tlen(op), f);
}

/* TEST-DATE-YYYYMMDD and TEST-DAY-YYYYDDD: 0 valid, 1 the year, 2 the
   month (or the day of the year), 3 the day. */
static int32_t test_date(int64_t v, int ordinal) {
  /* The year is judged first, then the month, then the day, so the result names the leftmost wrong
     part: 20231301 gives 2 and 20230230 gives 3. */
  int64_t y = ordinal ? v / 1000 : v / 10000;
  if (v < 0 || y < 1601 || y > 9999)
    return 1;
  if (ordinal) {
    int64_t d = v % 1000;
    return d >= 1 && d <= (leap((int)y) ? 366 : 365) ? 0 : 2;
  }
  int64_t m = v / 100 % 100, d = v % 100;
  if (m < 1 || m > 12)
    return 2;
  return d >= 1 && d <= month_days((int)y, (int)m) ? 0 : 3;
}

static void decimal_of_int(decNumber *dn, int64_t v) {
  _qmcob_dec_from_int64(dn, v);
}

/* COMBINED-DATETIME: the date plus the seconds / 100000; 0 when either is
   out of range. */
static void combined(decNumber *result, qmcob_operand *date,
                     qmcob_operand *secs, int scale) {
  decContext ctx;
  qmcob_dec_context(&ctx);
  decNumber v, s, p;
  int64_t d = _qmcob_operand_get_int64(date);
  /* The nanoseconds serve only as the range check; the seconds are read again below, so digits
     past the ninth decimal still count. */
  int64_t ns = nanos_of(secs);
  if (d < 1 || d > LAST_DAY || ns < 0) {
    decimal_of_int(result, 0);
    return;
  }
  decimal_of_int(&v, d);
  _qmcob_ext_value(&s, secs);
  decimal_of_int(&p, 100000);
  /* Day 1 with 43200 seconds gives 1.432, which is then truncated to the scale of the result. */
  decNumberDivide(&s, &s, &p, &ctx);
  decNumberAdd(&v, &v, &s, &ctx);
  _qmcob_ext_decimal(result, &v, scale);
}

/* The clock as the program reads it (the fixed date and time of the
 * overrides too). */
static void now(int32_t *date, int64_t *nanos, int *minutes) {
  struct tm tmv;
  long ns;
  /* Date, time and offset all come from one reading of the clock, so they cannot fall on different
     sides of midnight. */
  _qmcob_clock_ns(&tmv, &ns);
  *date = integer_of(tmv.tm_year + 1900, tmv.tm_mon + 1, tmv.tm_mday);
  *nanos = ((int64_t)tmv.tm_hour * 3600 + tmv.tm_min * 60 + tmv.tm_sec) *
               1000000000 +
           ns;
  *minutes = (int)(tmv.tm_gmtoff / 60);
}

int32_t _qmcob_ext_date(int kind, void *result, int32_t limit, int n,
                        qmcob_operand **a) {
  qmcob_dt_format f;
  dt_value v;
  char *out = result;
  switch (kind) {
  case QM_FN_FORMATTED_DATE:
    if (format_of(a[0], &f) != QMCOB_FMT_DATE)
      return 0;
    return format_value(out, limit, &f, (int32_t)_qmcob_operand_get_int64(a[1]), 0, 0, 0);
  case QM_FN_FORMATTED_TIME:
  case QM_FN_FORMATTED_DATETIME: {
    /* dt also serves as an index shift, since the date-time form has a date operand before the
       seconds and the offset. */
    int dt = kind == QM_FN_FORMATTED_DATETIME;
    if (format_of(a[0], &f) != (dt ? QMCOB_FMT_DATETIME : QMCOB_FMT_TIME))
      return 0;
    int64_t date = dt ? _qmcob_operand_get_int64(a[1]) : 0;
    /* This is tested in 64 bits before the value is narrowed; 0 is no valid date, so format_value
       answers with spaces. */
    if (date < 0 || date > LAST_DAY)
      date = 0;
    int64_t nanos = nanos_of(a[1 + dt]);
    int given = n > 2 + dt && a[2 + dt];
    /* Without an offset operand, the system's offset at this moment is used. */
    int64_t minutes =
        given ? _qmcob_operand_get_int64(a[2 + dt]) : local_offset(time(NULL));
    /* 1440 is just outside the range format_value accepts, so a bad offset of any size survives
       the narrowing as a bad one. */
    if (minutes <= -1440 || minutes >= 1440)
      minutes = 1440;
    /* A time format has no date, so day 1 only stands in for one and may be shifted by the UTC
       step without effect. */
    if (!dt)
      date = 1;
    return format_value(out, limit, &f, (int32_t)date, nanos, 1, (int)minutes);
  }
  case QM_FN_FORMATTED_CURRENT_DATE: {
    int32_t date;
    int64_t nanos;
    int minutes;
    if (format_of(a[0], &f) != QMCOB_FMT_DATETIME)
      return 0;
    now(&date, &nanos, &minutes);
    return format_value(out, limit, &f, date, nanos, 1, minutes);
  }
  case QM_FN_INTEGER_OF_FORMATTED_DATE: {
    int k = format_of(a[0], &f);
    /* Any mismatch or reading error gives 0, which is never a valid integer date. */
    if ((k != QMCOB_FMT_DATE && k != QMCOB_FMT_DATETIME) ||
        read_value(&f, tptr(a[1]), tlen(a[1]), &v) != 0)
      return 0;
    return v.date;
  }
  case QM_FN_SECONDS_FROM_FORMATTED_TIME: {
    int k = format_of(a[0], &f);
    decNumber secs, p;
    decContext ctx;
    qmcob_dec_context(&ctx);
    /* When the kind is refused v has not been filled, so the time must be set here for the result
       to be 0. */
    if ((k != QMCOB_FMT_TIME && k != QMCOB_FMT_DATETIME) ||
        read_value(&f, tptr(a[1]), tlen(a[1]), &v) != 0)
      v.nanos = 0;
    decimal_of_int(&secs, v.nanos);
    decimal_of_int(&p, 1000000000);
    decNumberDivide(&secs, &secs, &p, &ctx);
    /* The result area gets the seconds times 10^limit: 3723.5 seconds with limit 2 is stored as
       372350. */
    _qmcob_ext_decimal(result, &secs, limit);
    return 0;
  }
  case QM_FN_SECONDS_PAST_MIDNIGHT: {
    int32_t date;
    int64_t nanos;
    int minutes;
    now(&date, &nanos, &minutes);
    return (int32_t)(nanos / 1000000000);
  }
  case QM_FN_COMBINED_DATETIME:
    combined(result, a[0], a[1], limit);
    return 0;
  case QM_FN_TEST_DATE_YYYYMMDD:
    return test_date(_qmcob_operand_get_int64(a[0]), 0);
  case QM_FN_TEST_DAY_YYYYDDD:
    return test_date(_qmcob_operand_get_int64(a[0]), 1);
  case QM_FN_TEST_FORMATTED_DATETIME:
    /* A format that cannot be used is reported as position 1; otherwise the result is 0 or the
       position of the first error in the value. */
    if (format_of(a[0], &f) == QMCOB_FMT_INVALID)
      return 1;
    return read_value(&f, tptr(a[1]), tlen(a[1]), &v);
  default:
    return 0;
  }
}
