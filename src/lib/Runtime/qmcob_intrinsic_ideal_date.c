/* IDEAL date and time functions: WEEKDAY, TIME, YMD, TODAY, VERIFY-DATE,
 * DATE and INTERNAL-DATE, with dates read through IDEAL date templates. */
#include "qmcob_intrinsic.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

/* Day zero of the internal date numbers: adding 1 gives 1 January 1901. */
#define JULIAN_1900_12_31 2415385
#define DATE_TEXT 1024

/* The clock as ACCEPT has it (the QUILLMARK_DATE and QUILLMARK_TIME
 * settings included), so that a run with a fixed date gives one date
 * everywhere. */
static struct tm local_today(void) {
  struct tm tmv;
  _qmcob_clock(&tmv, NULL);
  return tmv;
}

static int32_t today_yyyymmdd(void) {
  struct tm t = local_today();
  /* tm_year counts from 1900 and tm_mon from 0, so 5 March 2024 is held as 124, 2, 5 and becomes
     20240305. */
  return (t.tm_year + 1900) * 10000 + (t.tm_mon + 1) * 100 + t.tm_mday;
}

/* Day of the week, 1 (Sunday) to 7 (Saturday). */
QMCOB_EXPORT int32_t get_day(int32_t y, int32_t m, int32_t d) {
  static const int table[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  /* The month indexes the table below, so it is checked first; 0 is outside the weekday range and
     tells the caller there is no answer. The day is not checked. */
  if (m < 1 || m > 12)
    return 0;
  /* January and February count with the year before, which puts the leap day at the end of the
     counted year. */
  if (m < 3)
    --y;
  /* For 5 March 2024 the sum is 2024 + 506 - 20 + 5 + 2 + 5 = 2522, which leaves 2 after division
     by 7; adding 1 gives 3, a Tuesday. */
  int32_t v = (y + y / 4 - y / 100 + y / 400 + table[m - 1] + d) % 7;
  return (v < 0 ? v + 7 : v) + 1;
}

QMCOB_EXPORT int32_t check_valid_date(int32_t y, int32_t m, int32_t d) {
  static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  /* The month must be checked before it is used as an index into days. */
  if (y <= 0 || m < 1 || m > 12 || d <= 0)
    return 0;
  int leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  /* The leap test adds 0 or 1 to the length of February, so 29 February is valid in 2000 and not
     in 1900. */
  return d <= days[m - 1] + (m == 2 && leap);
}

QMCOB_EXPORT int32_t yyyyddd_to_yyyymmdd(int32_t n) {
  int32_t yyyy = n / 1000, ddd = n % 1000;
  if (yyyy < 1601 || yyyy > 9999 || ddd < 1 || ddd > 367)
    return 0;
  /* Counting from 31 December of the year before makes day 1 fall on 1 January. 2024060 is 60 days
     after 31 December 2023, which gives 20240229. */
  int32_t dec31 =
      qmcob_gregorian_date_to_julian_date((yyyy - 1) * 10000 + 1231);
  return qmcob_julian_date_to_gregorian_date(dec31 + ddd);
}

QMCOB_EXPORT int32_t yyyymmdd_to_yyyyddd(int32_t n) {
  if (n < 16010101 || n > 99991231)
    return 0;
  int32_t jd = qmcob_gregorian_date_to_julian_date(n);
  /* A zero day number is taken to mean that the date could not be converted, and is passed on as
     0. */
  if (jd == 0)
    return 0;
  int32_t yyyy = n / 10000;
  int32_t dec31 =
      qmcob_gregorian_date_to_julian_date((yyyy - 1) * 10000 + 1231);
  /* The reverse of the function above: 20240229 lies 60 days after 31 December 2023, giving
     2024060. */
  return yyyy * 1000 + (jd - dec31);
}

/* A date operand as an integer. */
QMCOB_EXPORT int32_t ideal_get_date_from_operand(qmcob_operand *op) {
  switch (op->storage_type) {
  case INT8:
  case INT16:
  case INT32:
  case INT64:
    return operand_get_int(op);
  case STRING: {
    char buf[64];
    /* The text is copied because operand data is measured by str_len, while atoi needs a NUL. atoi
       stops at the first character that is not a digit, so "2024-03" yields 2024. */
    int n = op->str_len < 0 ? 0 : op->str_len;
    if (n > 63)
      n = 63;
    memcpy(buf, op->data.ptr, (size_t)n);
    buf[n] = '\0';
    return atoi(buf);
  }
  default:
    return 0;
  }
}

/* A date operand as text into n bytes (NUL-terminated within them). */
QMCOB_EXPORT void ideal_get_datebuf_from_operand(qmcob_operand *op, char *buf,
                                                 int n) {
  /* Clearing the buffer supplies the terminator, since the copies below write none. An operand
     that is neither text nor integer leaves it empty. n must be at least 1. */
  memset(buf, 0, (size_t)n);
  if (op->storage_type == STRING) {
    int len = op->str_len < 0 ? 0 : op->str_len;
    memcpy(buf, op->data.ptr, (size_t)(len < n - 1 ? len : n - 1));
  } else if (op->storage_type >= INT8 && op->storage_type <= INT64) {
    char text[32];
    /* Integers are printed without leading zeros, so a month of 5 arrives as "5"; date_part relies
       on this to spot single digits. */
    snprintf(text, sizeof text, "%d", ideal_get_date_from_operand(op));
    memcpy(buf, text, strnlen(text, (size_t)n - 1));
  }
}

/* Date YYYYMMDD (and a NUL) read through a date template. */
QMCOB_EXPORT void ideal_get_date_form(qmcob_operand *source,
                                      const char *templ, qmcob_operand *base,
                                      char *out) {
  char in[DATE_TEXT];
  memset(in, 0, sizeof in);
  if (source)
    ideal_get_datebuf_from_operand(source, in, DATE_TEXT);
  else
    snprintf(in, sizeof in, "%08d", today_yyyymmdd());
  /* Room for a four-digit base year and its NUL. */
  char basebuf[5] = {0};
  if (base)
    ideal_get_datebuf_from_operand(base, basebuf, 5);
  /* Without a template the first eight bytes are taken as YYYYMMDD without a check. */
  if (!templ || !*templ) {
    memcpy(out, in, 8);
    out[8] = '\0';
    return;
  }
  struct tm t = local_today();
  char year[5], month[3] = "01", day[3] = "01", ddd[4] = {0};
  /* Parts the template does not name keep these defaults: the current year, month 01 and day 01.
     The remainder keeps the year within four digits. */
  snprintf(year, sizeof year, "%04u", (unsigned)(t.tm_year + 1900) % 10000u);
  int have_ddd = 0;
  size_t tl = strlen(templ), inlen = strlen(in);
  /* One index walks template and input together, so each part is read from the same column its
     letters occupy. Stopping four bytes early keeps the longest read, that of YEAR, inside the
     input area. */
  for (size_t i = 0; i < tl && i < sizeof in - 4;) {
    if (strncmp(templ + i, "YEAR", 4) == 0) {
      memcpy(year, in + i, 4);
      i += 4;
    } else if (strncmp(templ + i, "YY", 2) == 0) {
      memcpy(year + 2, in + i, 2);
      if (base) {
        /* The base year opens a window of 100 years. With base 1950, 60 is not below 50 and
           becomes 1960, while 20 is below it and becomes 2020. */
        int bcent = (basebuf[0] - '0') * 10 + (basebuf[1] - '0');
        int blast = (basebuf[2] - '0') * 10 + (basebuf[3] - '0');
        int yy = atoi((char[3]){in[i], in[i + 1], '\0'});
        char cent[8];
        snprintf(cent, sizeof cent, "%02d", yy >= blast ? bcent : bcent + 1);
        memcpy(year, cent, 2);
      } else {
        /* With no base year, two digits always fall in the 1900s. */
        memcpy(year, "19", 2);
      }
      i += 2;
    } else if (strncmp(templ + i, "MM", 2) == 0) {
      memcpy(month, in + i, 2);
      i += 2;
    } else if (strncmp(templ + i, "DDD", 3) == 0) {
      /* DDD has to be tried before DD, or its first two letters would be taken for a day of the
         month. */
      memcpy(ddd, in + i, 3);
      have_ddd = 1;
      i += 3;
    } else if (strncmp(templ + i, "DD", 2) == 0) {
      memcpy(day, in + i, 2);
      i += 2;
    } else {
      /* Any other character is a separator and skips one input column, whatever stands there. */
      ++i;
    }
  }
  (void)inlen;
  /* A day of the year overrides month and day: "2024-060" read through "YEAR-DDD" gives 20240229. */
  if (have_ddd) {
    char joined[16];
    snprintf(joined, sizeof joined, "%.4s%.3s", year, ddd);
    snprintf(out, 9, "%08d", yyyyddd_to_yyyymmdd(atoi(joined)));
    return;
  }
  snprintf(out, 9, "%.4s%.2s%.2s", year, month, day);
}

/* Two characters of a month or day part, "01" when absent. */
static void date_part(qmcob_operand *op, char *two) {
  if (!op) {
    memcpy(two, "01", 2);
    return;
  }
  char buf[3];
  ideal_get_datebuf_from_operand(op, buf, 3);
  /* A digit in second place means two digits were given; otherwise the first character is the
     units digit, so "7" and "7 " both become "07". The two bytes get no NUL. */
  if (buf[1] >= '0' && buf[1] <= '9') {
    two[0] = buf[0];
    two[1] = buf[1];
  } else {
    two[0] = '0';
    two[1] = buf[0];
  }
}

/* Date YYYYMMDD (and a NUL) from year, month and day operands. */
QMCOB_EXPORT void ideal_get_date_form_ymd(qmcob_operand *base,
                                          qmcob_operand *year,
                                          qmcob_operand *month,
                                          qmcob_operand *day, char *out) {
  (void)base;
  /* Today is used only if all three parts are missing. If just some are, the year defaults to the
     current one and month and day to 01. */
  if (!year && !month && !day) {
    snprintf(out, 9, "%08d", today_yyyymmdd());
    return;
  }
  char y[5] = {0};
  if (year) {
    ideal_get_datebuf_from_operand(year, y, 5);
  } else {
    struct tm t = local_today();
    snprintf(y, sizeof y, "%04u", (unsigned)(t.tm_year + 1900) % 10000u);
  }
  char m[2], d[2];
  date_part(month, m);
  date_part(day, d);
  /* The precisions are needed because m and d are not NUL-terminated. out must hold nine bytes. */
  snprintf(out, 9, "%.4s%.2s%.2s", y, m, d);
}

QMCOB_EXPORT int32_t qmcob_intrinsic_ideal_today(void) {
  return today_yyyymmdd();
}

/* YYYYMMDD of the date a WEEKDAY or YMD source stands for. */
static int32_t source_date(int is_date, qmcob_operand *source) {
  /* No source means today. A date item holds days since 31 December 1900, so 1 stands for
     19010101; any other source is already YYYYMMDD. */
  if (!source)
    return today_yyyymmdd();
  if (is_date)
    return qmcob_julian_date_to_gregorian_date(JULIAN_1900_12_31 +
                                               operand_get_int(source));
  return ideal_get_date_from_operand(source);
}

QMCOB_EXPORT int32_t qmcob_intrinsic_ideal_weekday(BOOL is_date,
                                                   qmcob_operand *source) {
  int32_t d = source_date(is_date, source);
  /* 20240305 splits into 2024, 3 and 5. A source that yields 0 has month 0, so the weekday is 0 as
     well. */
  return get_day(d / 10000, d / 100 % 100, d % 100);
}

QMCOB_EXPORT int32_t qmcob_intrinsic_ideal_ymd(BOOL is_date,
                                               qmcob_operand *source,
                                               int opt_ymd) {
  int32_t d = source_date(is_date, source);
  /* Option 0 gives the year, 1 the month and any other value the day. */
  if (opt_ymd == 0)
    return d / 10000;
  return opt_ymd == 1 ? d / 100 % 100 : d % 100;
}

/* TIME through a time template. */
QMCOB_EXPORT int32_t qmcob_intrinsic_ideal_time(const char *input_template,
                                                qmcob_operand *source,
                                                char *result) {
  char t[8] = "000000";
  if (source) {
    int n = source->str_len < 0 ? 0 : source->str_len;
    /* A short source overwrites only the front of the zeros, so "1430" means 143000. The source is
       read as HHMMSS text whatever its storage type. */
    memcpy(t, source->data.ptr, (size_t)(n < 7 ? n : 7));
  } else {
    struct tm now = local_today();
    snprintf(t, sizeof t, "%02d%02d%02d", now.tm_hour, now.tm_min,
             now.tm_sec);
  }
  /* i serves both template and result, because each part is as wide as the letters it replaces. */
  int i = 0, pm = 0, seen_p = 0;
  size_t tl = strlen(input_template);
  while ((size_t)i < tl) {
    /* Looking one character ahead is possible even at the last one, where it finds the terminator. */
    char c = input_template[i], n = input_template[i + 1];
    if (c == 'P') {
      int h = (t[0] - '0') * 10 + (t[1] - '0');
      seen_p = 1;
      /* The half of the day is settled before the hour is reduced, so 14 becomes 02 and is still
         marked PM; 12 stays 12 and is PM. */
      pm = h > 11;
      if (h > 12)
        h -= 12;
      char two[8];
      if (n == 'P') {
        snprintf(two, sizeof two, "%02d", h);
        memcpy(result + i, two, 2);
        i += 2;
      } else {
        snprintf(two, sizeof two, "%01d", h % 10);
        result[i++] = two[0];
      }
    } else if (c == 'H') {
      if (n == 'H') {
        memcpy(result + i, t, 2);
        i += 2;
      } else {
        result[i++] = t[1];
      }
    } else if (c == 'M' && n == 'M') {
      memcpy(result + i, t + 2, 2);
      i += 2;
    } else if (c == 'S' && n == 'S') {
      memcpy(result + i, t + 4, 2);
      i += 2;
    } else {
      result[i++] = c;
    }
  }
  /* The marker comes once, after the whole template, so result needs three bytes more than the
     template: 143000 through "PP:MM" gives "02:30 PM" and length 8. */
  if (seen_p) {
    memcpy(result + i, pm ? " PM" : " AM", 3);
    i += 3;
  }
  return i;
}

/* The date an opt selects, as YYYYMMDD text. */
static void form_date(int opt, qmcob_operand *base, const char *templ,
                      qmcob_operand *d1, qmcob_operand *d2, qmcob_operand *d3,
                      char *out) {
  /* Option 1 takes d1 as an internal day number, a missing one counting as day zero. Option 2
     takes year, month and day apart. Any other value reads d1 through the template. */
  if (opt == 1)
    snprintf(out, 9, "%08d",
             qmcob_julian_date_to_gregorian_date(JULIAN_1900_12_31 +
                                                 (d1 ? operand_get_int(d1) : 0)));
  else if (opt == 2)
    ideal_get_date_form_ymd(base, d1, d2, d3, out);
  else
    ideal_get_date_form(d1, templ, base, out);
}

QMCOB_EXPORT int32_t qmcob_intrinsic_ideal_verify_date(
    int opt, qmcob_operand *base, const char *temp_buf, qmcob_operand *d1,
    qmcob_operand *d2, qmcob_operand *d3) {
  char date[16] = {0};
  form_date(opt, base, temp_buf, d1, d2, d3, date);
  /* atoi stops at the first character that is not a digit, so a damaged text becomes a short
     number: "2024X305" gives 2024, whose year part is 0 and is refused. */
  int32_t v = atoi(date);
  return check_valid_date(v / 10000, v / 100 % 100, v % 100);
}

QMCOB_EXPORT int32_t qmcob_intrinsic_ideal_date(
    int opt, const char *output_template, qmcob_operand *base,
    const char *input_template, qmcob_operand *d1, qmcob_operand *d2,
    qmcob_operand *d3, char *result) {
  char date[16] = {0};
  form_date(opt, base, input_template, d1, d2, d3, date);
  /* Without an output template the result is the plain YYYYMMDD, eight bytes with no NUL. */
  if (!output_template) {
    memcpy(result, date, 8);
    return 8;
  }
  int i = 0;
  /* The template ends at its first blank as well as at its NUL. Parts are copied from fixed places
     in date: year at 0, month at 4, day at 6. */
  while (output_template[i] && output_template[i] != ' ') {
    const char *o = output_template + i;
    if (strncmp(o, "YEAR", 4) == 0) {
      memcpy(result + i, date, 4);
      i += 4;
    } else if (strncmp(o, "YY", 2) == 0) {
      memcpy(result + i, date + 2, 2);
      i += 2;
    } else if (strncmp(o, "MM", 2) == 0) {
      memcpy(result + i, date + 4, 2);
      i += 2;
    } else if (strncmp(o, "DDD", 3) == 0) {
      char d3t[8];
      /* The remainder drops the year from the YYYYDDD form: 20240229 gives 2024060 and then "060".
         A date that cannot be converted gives "000". */
      snprintf(d3t, sizeof d3t, "%03d", yyyymmdd_to_yyyyddd(atoi(date)) % 1000);
      memcpy(result + i, d3t, 3);
      i += 3;
    } else if (strncmp(o, "DD", 2) == 0) {
      memcpy(result + i, date + 6, 2);
      i += 2;
    } else {
      result[i] = *o;
      ++i;
    }
  }
  return i;
}

QMCOB_EXPORT int32_t qmcob_intrinsic_ideal_internal_date(
    int opt, qmcob_operand *base, const char *temp_buf, qmcob_operand *d1,
    qmcob_operand *d2, qmcob_operand *d3) {
  /* The operand is an internal date already, so it is returned without a trip through the
     calendar. */
  if (opt == 1)
    return d1 ? operand_get_int(d1) : 0;
  char date[16] = {0};
  form_date(opt, base, temp_buf, d1, d2, d3, date);
  /* Counts days from day zero, so 19010101 gives 1 and earlier dates than day zero come out
     negative. */
  return qmcob_gregorian_date_to_julian_date(atoi(date)) - JULIAN_1900_12_31;
}
