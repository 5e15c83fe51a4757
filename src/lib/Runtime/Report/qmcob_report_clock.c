/* The report special registers CURRENT-DATE (DD/MM/YY, or the
 * QUILLMARK_DATE override's YYYYMMDD as it stands) and TIME-OF-DAY
 * (HH.MM.SS, the QUILLMARK_TIME override's HHMMSS put in its digits), and a
 * wait for a debugger. */
#include "qmcob_report_int.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/time.h>
#include <time.h>

static void local_now(struct tm *tmv) {
  struct timeval tv;
  gettimeofday(&tv, NULL);
  time_t now = tv.tv_sec;
  localtime_r(&now, tmv);
}

/* The override's characters that are present, never more than n, replace
 * the first ones of dst. */
static void overlay(char *dst, const char *name, size_t n) {
  const char *v = getenv(name);
  if (v && *v)
    memcpy(dst, v, strnlen(v, n));
}

QMCOB_REPORT_EXPORT void qmcob_report_current_date(char *result) {
  struct tm tmv;
  local_now(&tmv);
  char text[32];
  snprintf(text, sizeof text, "%02d/%02d/%02d", tmv.tm_mday, tmv.tm_mon + 1,
           tmv.tm_year % 100);
  /* The override (YYYYMMDD) replaces the text as it stands, without
   * separators; a shorter one replaces only its own characters. */
  overlay(text, "QUILLMARK_DATE", 8);
  memcpy(result, text, 8);
}

QMCOB_REPORT_EXPORT void qmcob_report_time_of_day(char *result) {
  struct tm tmv;
  local_now(&tmv);
  char hms[32], text[32];
  snprintf(hms, sizeof hms, "%02d%02d%02d", tmv.tm_hour, tmv.tm_min,
           tmv.tm_sec);
  overlay(hms, "QUILLMARK_TIME", 6);
  snprintf(text, sizeof text, "%.2s.%.2s.%.2s", hms, hms + 2, hms + 4);
  memcpy(result, text, 8);
}

QMCOB_REPORT_EXPORT void qmcob_loop_for_debug(void) {
  volatile int wait = 1;
  while (wait) {
  }
}
