/* The report special registers CURRENT-DATE (DD/MM/YY, or the
 * QUILLMARK_DATE override's YYYYMMDD as it stands) and TIME-OF-DAY
 * (HH.MM.SS, the QUILLMARK_TIME override's HHMMSS put in its digits), and a
 * wait for a debugger. The overrides are read through the runtime, which the
 * program links too, so that a value it cannot read ends the run with the
 * same error wherever the date or time is read. */
#include "qmcob_report_int.h"

#include <stdio.h>
#include <string.h>
#include <time.h>

/* The runtime's real clock and its checked overrides: the value when set
 * and valid, NULL when unset; an unreadable value is a run-time error. */
void _qmcob_local_time(struct tm *tmv, int *hundredths);
const char *_qmcob_date_override(void);
const char *_qmcob_time_override(void);

QMCOB_REPORT_EXPORT void qmcob_report_current_date(char *result) {
  struct tm tmv;
  _qmcob_local_time(&tmv, NULL);
  char text[32];
  snprintf(text, sizeof text, "%02d/%02d/%02d", tmv.tm_mday, tmv.tm_mon + 1,
           tmv.tm_year % 100);
  /* The override (YYYYMMDD) replaces the text as it stands, without
   * separators. */
  const char *d = _qmcob_date_override();
  memcpy(result, d ? d : text, 8);
}

QMCOB_REPORT_EXPORT void qmcob_report_time_of_day(char *result) {
  struct tm tmv;
  _qmcob_local_time(&tmv, NULL);
  char hms[32], text[32];
  snprintf(hms, sizeof hms, "%02d%02d%02d", tmv.tm_hour, tmv.tm_min,
           tmv.tm_sec);
  const char *t = _qmcob_time_override();
  if (t)
    memcpy(hms, t, 6);
  snprintf(text, sizeof text, "%.2s.%.2s.%.2s", hms, hms + 2, hms + 4);
  memcpy(result, text, 8);
}

QMCOB_REPORT_EXPORT void qmcob_loop_for_debug(void) {
  volatile int wait = 1;
  while (wait) {
  }
}
