/* The clock of the runtime, with the QUILLMARK_DATE and QUILLMARK_TIME
 * overrides for testing and reruns. */
#include "qmcob_rt.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/time.h>
#include <time.h>

/* Value of an environment variable that is set and not empty, else NULL. */
const char *_qmcob_env_nonempty(const char *name) {
  const char *v = getenv(name);
  return v && *v ? v : NULL;
}

/* Today in local time, or the QUILLMARK_DATE override (YYYYMMDD) at
 * midnight, local time without daylight saving; the C library normalises
 * impossible days and months. */
void _qmcob_today(struct tm *tmv) {
  const char *d = _qmcob_env_nonempty("QUILLMARK_DATE");
  if (!d) {
    time_t now = time(NULL);
    localtime_r(&now, tmv);
    return;
  }
  long v = strtol(d, NULL, 10);
  if (v < 1)
    QM_UNREACHABLE("quillmark_date invalid");
  memset(tmv, 0, sizeof *tmv);
  tmv->tm_year = (int)(v / 10000) - 1900;
  tmv->tm_mon = (int)(v / 100 % 100) - 1;
  tmv->tm_mday = (int)(v % 100);
  tmv->tm_isdst = 0;
  mktime(tmv);
}

/* Copies up to n characters of an override into dst (the rest kept). */
static void copy_override(char *dst, const char *value, size_t n) {
  size_t len = strnlen(value, n);
  memcpy(dst, value, len);
}

/* The CURRENT-DATE form: YYYYMMDDhhmmsscc and the UTC offset, 21 characters
 * and a NUL. */
QMCOB_EXPORT void _qmcob_current_date(char *out) {
  struct timeval tv;
  gettimeofday(&tv, NULL);
  time_t now = tv.tv_sec;
  struct tm tmv;
  localtime_r(&now, &tmv);
  char text[64], zone[16];
  snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d%02d",
           tmv.tm_year + 1900, tmv.tm_mon + 1, tmv.tm_mday, tmv.tm_hour,
           tmv.tm_min, tmv.tm_sec, (int)(tv.tv_usec / 10000) % 100);
  if (strftime(zone, sizeof zone, "%z", &tmv) == 0)
    strcpy(zone, "+0000");
  const char *d = _qmcob_env_nonempty("QUILLMARK_DATE");
  if (d)
    copy_override(text, d, 8);
  const char *t = _qmcob_env_nonempty("QUILLMARK_TIME");
  if (t) {
    copy_override(text + 8, t, 6);
    text[14] = '0';
    text[15] = '0';
  }
  snprintf(out, 22, "%.16s%.5s", text, zone);
}
