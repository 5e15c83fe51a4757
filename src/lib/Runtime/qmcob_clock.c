/* The clock of the runtime, with the QUILLMARK_DATE and QUILLMARK_TIME
 * overrides for testing and reruns. */
#include "qmcob_intrinsic.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

/* Value of an environment variable that is set and not empty, else NULL. */
const char *_qmcob_env_nonempty(const char *name) {
  const char *v = getenv(name);
  return v && *v ? v : NULL;
}

/* The local date and time of the real clock, with the hundredths of its
 * second when asked for. Exported with the two overrides below for the
 * report writer's registers. */
QMCOB_EXPORT void _qmcob_local_time(struct tm *tmv, int *hundredths) {
  long nanos;
  _qmcob_real_time(tmv, &nanos);
  if (hundredths)
    *hundredths = (int)(nanos / 10000000) % 100;
}

/* The local date and time of the real clock and the nanoseconds of its
 * second. */
void _qmcob_real_time(struct tm *tmv, long *nanos) {
  struct timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  localtime_r(&ts.tv_sec, tmv);
  *nanos = ts.tv_nsec;
}

/* The number of the n digits at s, or -1 when one of them is not a digit. */
static int digits_value(const char *s, int n) {
  int v = 0;
  for (int i = 0; i < n; ++i) {
    if (s[i] < '0' || s[i] > '9')
      return -1;
    v = v * 10 + (s[i] - '0');
  }
  return v;
}

static int valid_date(const char *s) {
  return strlen(s) == 8 && digits_value(s, 8) >= 0 &&
         check_valid_date(digits_value(s, 4), digits_value(s + 4, 2),
                          digits_value(s + 6, 2));
}

static int valid_time(const char *s) {
  return strlen(s) == 6 && digits_value(s, 6) >= 0 &&
         digits_value(s, 2) < 24 && digits_value(s + 2, 2) < 60 &&
         digits_value(s + 4, 2) < 60;
}

/* The override `name` when it is set, not empty and valid; a value it
 * cannot read is a run-time error naming the variable and its value (the
 * real clock serves when the run goes on, in a program called from C). */
static const char *override_of(const char *name, int (*valid)(const char *),
                               const char *form) {
  const char *v = _qmcob_env_nonempty(name);
  if (!v || valid(v))
    return v;
  _qmcob_run_error("%s=\"%.64s\" is not a valid %s", name, v, form);
  return NULL;
}

QMCOB_EXPORT const char *_qmcob_date_override(void) {
  return override_of("QUILLMARK_DATE", valid_date, "date YYYYMMDD");
}

QMCOB_EXPORT const char *_qmcob_time_override(void) {
  return override_of("QUILLMARK_TIME", valid_time, "time HHMMSS");
}

/* The clock as the program reads it, for every date and time a run reads:
 * the local date and time of day, the QUILLMARK_DATE override's date in
 * place of today and the QUILLMARK_TIME override's time of day (no fraction
 * of a second) in place of the clock's. */
void _qmcob_clock(struct tm *tmv, int *hundredths) {
  long nanos;
  _qmcob_clock_ns(tmv, &nanos);
  if (hundredths)
    *hundredths = (int)(nanos / 10000000) % 100;
}

void _qmcob_clock_ns(struct tm *tmv, long *nanos) {
  long h = 0;
  _qmcob_real_time(tmv, &h);
  const char *d = _qmcob_date_override();
  const char *t = _qmcob_time_override();
  if (d) {
    tmv->tm_year = digits_value(d, 4) - 1900;
    tmv->tm_mon = digits_value(d + 4, 2) - 1;
    tmv->tm_mday = digits_value(d + 6, 2);
    /* Day of the week and of the year of that date, taken at noon so that
     * no change of daylight saving moves the day. */
    struct tm noon = *tmv;
    noon.tm_hour = 12;
    noon.tm_min = noon.tm_sec = 0;
    noon.tm_isdst = -1;
    mktime(&noon);
    tmv->tm_wday = noon.tm_wday;
    tmv->tm_yday = noon.tm_yday;
  }
  if (t) {
    tmv->tm_hour = digits_value(t, 2);
    tmv->tm_min = digits_value(t + 2, 2);
    tmv->tm_sec = digits_value(t + 4, 2);
    h = 0;
  }
  *nanos = h;
}

/* The CURRENT-DATE form: YYYYMMDDhhmmsscc and the UTC offset, 21 characters
 * and a NUL. The offset is the real local one. */
QMCOB_EXPORT void _qmcob_current_date(char *out) {
  struct tm tmv;
  int hundredths;
  _qmcob_clock(&tmv, &hundredths);
  char text[64], zone[16];
  snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d%02d",
           tmv.tm_year + 1900, tmv.tm_mon + 1, tmv.tm_mday, tmv.tm_hour,
           tmv.tm_min, tmv.tm_sec, hundredths);
  if (strftime(zone, sizeof zone, "%z", &tmv) == 0)
    strcpy(zone, "+0000");
  snprintf(out, 22, "%.16s%.5s", text, zone);
}
