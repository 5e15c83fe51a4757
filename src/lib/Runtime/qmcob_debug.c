/* Statement tracing for invalid-data diagnostics, the diagnostic time stamp
 * and the start of the outside interactive debugger. */
#include "qmcob_rt.h"

#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

QMCOB_EXPORT int32_t qmcob_pack_stmt_line = 0;
QMCOB_EXPORT const char *qmcob_pack_name_ptr = NULL;

/* Records the statement line and data name an invalid-data report names. */
QMCOB_EXPORT void qmcob_set_stmt_line(int32_t stmt_line, const char *var_name) {
  qmcob_pack_stmt_line = stmt_line;
  qmcob_pack_name_ptr = var_name;
}

QMCOB_EXPORT int32_t _qmcob_get_stmt_line(void) { return qmcob_pack_stmt_line; }

QMCOB_EXPORT const char *_qmcob_get_stmt_line_name(void) {
  return qmcob_pack_name_ptr;
}

QMCOB_EXPORT void _qmcob_init_stmt_line(void) {
  qmcob_pack_stmt_line = 0;
  qmcob_pack_name_ptr = NULL;
}

/* Writes the local time as "YYYYMMDD HHMMSS" into a buffer of 50 bytes. */
QMCOB_EXPORT void _qmcob_assert_time(char *time_buf) {
  memset(time_buf, 0, 50);
  time_t now = time(NULL);
  struct tm tmv;
  localtime_r(&now, &tmv);
  snprintf(time_buf, 50, "%04d%02d%02d %02d%02d%02d", tmv.tm_year + 1900,
           tmv.tm_mon + 1, tmv.tm_mday, tmv.tm_hour, tmv.tm_min, tmv.tm_sec);
}

typedef void (*qmdebug_start_fn)(int, const char *, const char *, int,
                                 const char *);

/* Loads libqmdebug.so from $QUILLMARK_HOME/lib and hands control to it. */
QMCOB_EXPORT void QMDEBUG_START(const char *file_path, const char *file_name,
                                int cur_line, const char *luname) {
  const char *home = getenv("QUILLMARK_HOME");
  if (!home)
    QM_UNREACHABLE("Can't find $QUILLMARK_HOME.");
  char path[1024];
  size_t len = strlen(home);
  const char *sep = (len > 0 && home[len - 1] == '/') ? "" : "/";
  int n = snprintf(path, sizeof path, "%s%slib/libqmdebug.so", home, sep);
  if (n < 0 || (size_t)n >= sizeof path)
    QM_UNREACHABLE("Can't find libqmdebug.so.");
  void *lib = dlopen(path, RTLD_LAZY | RTLD_GLOBAL);
  if (!lib)
    QM_UNREACHABLE("Can't find libqmdebug.so.");
  qmdebug_start_fn start = (qmdebug_start_fn)dlsym(lib, "qmdebug_start");
  if (!start)
    QM_UNREACHABLE("Can't find qmdebug_start.");
  start(0, file_path, file_name, cur_line, luname);
}
