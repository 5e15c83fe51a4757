/* ACCEPT from standard input, the console, and the date, day, day of the
 * week and time of the clock. */
#include "qmcob_rt.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

extern int VEXTCON(unsigned char *opcode, cb_stdio_buf *buf)
    __attribute__((weak));

/* Reads one whole line of standard input, of any length: its first
 * `cap` bytes go to `buf`, the rest of the line is passed over, and only
 * the line end is dropped (a carriage return before it stays, as does the
 * last character of a last line without a line end). Returns the bytes
 * kept, or -1 at end of input with nothing read. */
int _qmcob_read_line(char *buf, size_t cap) {
  size_t n = 0;
  int c, any = 0;
  flockfile(stdin);
  while ((c = getc_unlocked(stdin)) != EOF) {
    any = 1;
    if (c == '\n')
      break;
    if (n < cap)
      buf[n++] = (char)c;
  }
  funlockfile(stdin);
  return any ? (int)n : -1;
}

/* Reads one line of standard input into a blank field, cut to its size;
 * at end of input the field stays blank. */
static int accept_sysin(char *buf, int buflen) {
  size_t cap = buflen > 0 ? (size_t)buflen : 0;
  if (cap)
    memset(buf, ' ', cap);
  char ignored[1];
  (void)_qmcob_read_line(cap ? buf : ignored, cap);
  return 0;
}

static int accept_console(char *buf, int buflen) {
  unsigned char opcode[2] = {2, 1};
  cb_stdio_buf rec;
  memset(&rec, 0, sizeof rec);
  rec.ptr = buf;
  cb_set_compx_x4_value(rec.length, (uint32_t)(buflen > 0 ? buflen : 0));
  if (!VEXTCON)
    QM_UNREACHABLE("VEXTCON is not linked ");
  return VEXTCON(opcode, &rec);
}

/* ACCEPT into buf from the device. */
QMCOB_EXPORT int qmcob_accept(char *buf, int buflen, int device_type) {
  struct tm tmv;
  char text[32];
  switch (device_type) {
  case DEVICE_SYSIN:
    return accept_sysin(buf, buflen);
  case DEVICE_CONSOLE:
    return accept_console(buf, buflen);
  case DEVICE_DATE_YYYYMMDD:
  case DEVICE_DATE_YYMMDD:
    _qmcob_clock(&tmv, NULL);
    snprintf(text, sizeof text, "%04d%02d%02d", tmv.tm_year + 1900,
             tmv.tm_mon + 1, tmv.tm_mday);
    strcpy(buf, device_type == DEVICE_DATE_YYMMDD ? text + 2 : text);
    return 0;
  case DEVICE_DAY_YYYYDDD:
  case DEVICE_DAY_YYDDD:
    _qmcob_clock(&tmv, NULL);
    if (device_type == DEVICE_DAY_YYYYDDD)
      snprintf(text, sizeof text, "%04d%03d", tmv.tm_year + 1900,
               tmv.tm_yday + 1);
    else
      snprintf(text, sizeof text, "%02d%03d", (tmv.tm_year + 1900) % 100,
               tmv.tm_yday + 1);
    strcpy(buf, text);
    return 0;
  case DEVICE_DAY_OF_WEEK:
    _qmcob_clock(&tmv, NULL);
    snprintf(text, sizeof text, "%d", tmv.tm_wday == 0 ? 7 : tmv.tm_wday);
    strcpy(buf, text);
    return 0;
  case DEVICE_TIME: {
    int hundredths;
    _qmcob_clock(&tmv, &hundredths);
    snprintf(text, sizeof text, "%02d%02d%02d%02d", tmv.tm_hour, tmv.tm_min,
             tmv.tm_sec, hundredths);
    strcpy(buf, text);
    return 0;
  }
  default:
    QM_UNREACHABLE("Unreachable");
  }
}
