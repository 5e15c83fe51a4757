/* OS/VS COBOL services: the WRITE AFTER POSITIONING character and the
 * TIME-OF-DAY and CURRENT-DATE special registers. */
#include "qmcob_rt.h"

#include <stdio.h>
#include <string.h>
#include <time.h>

/* Lines to advance for a positioning character. */
QMCOB_EXPORT int qmcob_get_osvs_positioning(qmcob_operand *op) {
  QM_ASSERT(op, "");
  char c = op->str_len > 0 ? *(const char *)op->data.ptr : ' ';
  switch (c) {
  case '+':
    return 0;
  case '0':
    return 2;
  case '-':
    return 3;
  case '1':
    return 4;
  default:
    return 1;
  }
}

/* HHMMSS and a NUL. */
QMCOB_EXPORT void qmcob_osvs_time_of_day(char *result) {
  struct tm tmv;
  _qmcob_clock(&tmv, NULL);
  char text[64];
  snprintf(text, sizeof text, "%02d%02d%02d", tmv.tm_hour, tmv.tm_min,
           tmv.tm_sec);
  memcpy(result, text, 6);
  result[6] = '\0';
}

/* YY/MM/DD and a NUL. */
QMCOB_EXPORT void qmcob_osvs_current_date(char *result) {
  struct tm tmv;
  _qmcob_clock(&tmv, NULL);
  char text[64];
  snprintf(text, sizeof text, "%02d/%02d/%02d", (tmv.tm_year + 1900) % 100,
           tmv.tm_mon + 1, tmv.tm_mday);
  memcpy(result, text, 8);
  result[8] = '\0';
}
