/* Program lifecycle: the main-program mark, program end and run-unit
 * tear-down, the UPSI switches and STOP literal. */
#include "qmcob_rt.h"

#include <errno.h>
#include <fcntl.h>
#include <setjmp.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

/* The main program's exit buffer, a common object of the generated modules
 * (absent when no COBOL program is in the process). */
extern jmp_buf qmcob_exit_jmpbuf __attribute__((weak));

static int qmcob_is_main = 1;
QMCOB_EXPORT void *qmcob_main_pgm = NULL;

/* A standard input, output or error that the run was started without (as
 * `2>&-` starts it) is opened on /dev/null: else the first file the program
 * opens would take its descriptor, and DISPLAY lines, run-time error lines
 * or ACCEPT would use that file. Each descriptor is checked in turn, so the
 * open takes the lowest one, the one that is missing. */
static void open_closed_streams(void) {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
      continue;
    int null = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (null >= 0 && null != fd) {
      dup2(null, fd);
      close(null);
    }
  }
}

/* Returns 1 when the caller becomes the run unit's main program. */
QMCOB_EXPORT int qmcob_initialize(void *funcaddr) {
  if (qmcob_is_main != 1)
    return 0;
  qmcob_is_main = 0;
  open_closed_streams();
  static int signals_caught;
  if (!signals_caught) {
    signals_caught = 1;
    _qmcob_catch_signals();
  }
  qmcob_main_pgm = funcaddr;
  return 1;
}

/* The programs of the run unit that are running, the last one called on
 * top: each with its function, its name and, unless it is RECURSIVE, its
 * active mark. */
typedef struct {
  void *funcaddr;
  const char *name;
  char *active;
} qmcob_running_program;

static qmcob_running_program *running = NULL;
static size_t running_count = 0;
static size_t running_size = 0;

static void clear_running(void) {
  for (size_t i = 0; i < running_count; ++i)
    if (running[i].active)
      *running[i].active = 0;
  running_count = 0;
}

/* Program entry: refuses a CALL that reaches a program still running that
 * is not RECURSIVE (`active` is its mark, NULL for a RECURSIVE program),
 * naming it and the caller, and returns 1, after which the generated code
 * ends the run unit abnormally; else records the program and returns 0. */
QMCOB_EXPORT int qmcob_program_enter(void *funcaddr, const char *name,
                                     char *active) {
  if (active && *active) {
    const char *caller =
        running_count ? running[running_count - 1].name : NULL;
    qmcob_display_upon_sysout(NULL, 0, NULL, 1, 0);
    fflush(stdout);
    fprintf(stderr,
            "[QMCOB ERROR :: CALL of %s from %s: %s is active and not "
            "RECURSIVE\t]\n",
            name ? name : "", caller ? caller : "the caller of the run unit",
            name ? name : "");
    fflush(stderr);
    return 1;
  }
  if (running_count == running_size) {
    size_t size = running_size ? running_size * 2 : 16;
    qmcob_running_program *grown = realloc(running, size * sizeof *running);
    if (!grown) {
      fputs("[QMCOB ERROR :: No memory for the CALL chain\t]\n", stderr);
      return 1;
    }
    running = grown;
    running_size = size;
  }
  running[running_count].funcaddr = funcaddr;
  running[running_count].name = name;
  running[running_count].active = active;
  ++running_count;
  if (active)
    *active = 1;
  return 0;
}

/* CANCEL of a program: refuses it while the program runs (it CALLed the
 * canceller, directly or not, or is the canceller), naming it and the
 * canceller, and returns 1; the run unit then ends with 255 (called from C
 * without a COBOL main program, CANCEL does nothing). Else returns 0. */
QMCOB_EXPORT int qmcob_cancel_refused(void *funcaddr, const char *name) {
  size_t i = running_count;
  while (i > 0 && running[i - 1].funcaddr != funcaddr)
    --i;
  if (i == 0)
    return 0;
  _qmcob_run_error("CANCEL of %s from %s: %s is active", name ? name : "",
                   running[running_count - 1].name, name ? name : "");
  return 1;
}

/* Whether the program name that a CALL takes from a data item (up to its
 * first blank) names `program`, as written or folded to upper case as
 * program names are. */
QMCOB_EXPORT int qmcob_call_name_is(const qmcob_operand *op,
                                    const char *program) {
  size_t len = op->str_len < 0 ? 0 : (size_t)op->str_len;
  const char *src = (const char *)op->data.ptr;
  size_t n = 0;
  while (n < len && src[n] != ' ')
    ++n;
  if (n == 0 || strlen(program) != n)
    return 0;
  for (size_t i = 0; i < n; ++i) {
    char c = src[i];
    if (c >= 'a' && c <= 'z')
      c = (char)(c - 'a' + 'A');
    if (src[i] != program[i] && c != program[i])
      return 0;
  }
  return 1;
}

/* Program end: the main program's end closes its files and prints a
 * pending DISPLAY line. The saved images stay: a program's storage outlives
 * the run unit, so the images of its first entry are still its initial
 * state in a later run unit (a C caller's next call), for CANCEL and for
 * IS INITIAL. A called program's end leaves
 * the line pending, so that a DISPLAY WITH NO ADVANCING of the caller and
 * the called program's output stay on one line. When standard output
 * refused that line, or one flushed before (its line said so), or a file
 * could not be closed (records acknowledged may be lost; its line says so),
 * the run unit ends with 255 through the main program's exit, which is
 * still active here, and not as a success. */
QMCOB_EXPORT void qmcob_finalize(void *funcaddr) {
  if (funcaddr == qmcob_main_pgm && qmcob_is_main == 0) {
    qmcob_main_pgm = NULL;
    qmcob_is_main = 1;
    int files_failed = _qmcob_fcd_close_all_checked();
    _qmcob_forget_found_entries();
    qmcob_display_upon_sysout(NULL, 0, NULL, 1, 0);
    clear_running();
    struct __jmp_buf_tag *volatile exit_buffer = qmcob_exit_jmpbuf;
    int lost = _qmcob_display_take_lost();
    if ((lost || files_failed) && exit_buffer)
      longjmp(exit_buffer, 255);
    return;
  }
  if (running_count && running[running_count - 1].funcaddr == funcaddr) {
    --running_count;
    if (running[running_count].active)
      *running[running_count].active = 0;
  }
}

/* The storage of USING item `index` (from 0), of `size` bytes, of a main
 * program run from the command line, kept for the life of the run. The
 * first item receives the arguments as the host passes the PARM of a step:
 * a big-endian binary halfword length, then the arguments joined by one
 * blank, at most 100 bytes of them; the rest of its storage, and every
 * further item, is zeroed. Null when there is no storage. */
QMCOB_EXPORT void *qmcob_main_using(int index, long long size, int argc,
                                    char **argv) {
  enum { PARM_MAX = 100 };
  size_t need = size > 0 ? (size_t)size : 1;
  if (index == 0 && need < 2 + PARM_MAX)
    need = 2 + PARM_MAX;
  unsigned char *area = calloc(1, need);
  if (!area || index != 0)
    return area;
  size_t len = 0;
  for (int i = 1; i < argc && argv[i]; ++i) {
    if (i > 1 && len < PARM_MAX)
      area[2 + len++] = ' ';
    for (const char *p = argv[i]; *p && len < PARM_MAX; ++p)
      area[2 + len++] = (unsigned char)*p;
  }
  area[0] = (unsigned char)(len >> 8);
  area[1] = (unsigned char)(len & 0xff);
  return area;
}

/* Resets the runtime between run units. The files still open are closed
 * first: the control block and the record area of a file may live in a
 * module that dynamic CALL loaded (an EXTERNAL file's connector lives in
 * the first module that defines it), which must still be mapped when the
 * file handler closes the file. A file that could not be closed is
 * reported as at the end of the main program, and the result is then 255
 * instead of 0. */
QMCOB_EXPORT int qmcob_tidy(void) {
  qmcob_main_pgm = NULL;
  qmcob_is_main = 1;
  qmcob_display_upon_sysout(NULL, 0, NULL, 1, 0);
  /* Output this flush lost ends no later run unit. */
  (void)_qmcob_display_take_lost();
  clear_running();
  int files_failed = _qmcob_fcd_close_all_checked();
  qmcob_free_exception_all();
  qmcob_free_dlhandle_all();
  qmcob_free_cancel_all();
  return files_failed ? 255 : 0;
}

QMCOB_EXPORT void qmcob_free_malloc_item_all(const char *file_name) {
  (void)file_name;
}

/* Sets UPSI-0 to UPSI-7 from QMCOB_EXTERN_UPSI, one character a switch.
 * Only the addresses actually passed (at most eight) are read. */
QMCOB_EXPORT void qmcob_init_upsi(int cnt, ...) {
  const char *value = getenv("QMCOB_EXTERN_UPSI");
  if (!value)
    return;
  va_list ap;
  va_start(ap, cnt);
  for (int n = 0; n < 8 && n < cnt; ++n) {
    char *sw = va_arg(ap, char *);
    if (value[n] == '\0')
      break;
    if (sw)
      *sw = value[n] == '0' ? 0 : 1;
  }
  va_end(ap);
}

/* The cause of an abnormal end that the program has no phrase for, as one
 * line on standard error, after what DISPLAY has written; with a file
 * control block the cause begins with the file's status. The generated code
 * then ends the run unit with 255. */
QMCOB_EXPORT void qmcob_abnormal_end(const char *program, const char *cause,
                                     const qmcob_fcd *fcd) {
  qmcob_display_upon_sysout(NULL, 0, NULL, 1, 0);
  fflush(stdout);
  fprintf(stderr, "[QMCOB ERROR :: %s ended abnormally: ",
          program ? program : "");
  if (fcd)
    fprintf(stderr, "file status %c%c ", fcd->status1, fcd->status2);
  fprintf(stderr, "%s\t]\n", cause ? cause : "");
  fflush(stderr);
}

/* The start and the end of the lines of a run-time error: what DISPLAY
 * holds and standard output go out first, so the lines follow what the run
 * wrote; at the end the run unit ends with status 255 through the main
 * program's exit, which closes its files. Without an active COBOL main
 * program (a program called from C) the end returns. */
static void run_error_begin(void) {
  qmcob_display_upon_sysout(NULL, 0, NULL, 1, 0);
  fflush(stdout);
}

static void run_error_end(void) {
  fflush(stderr);
  struct __jmp_buf_tag *volatile exit_buffer = qmcob_exit_jmpbuf;
  if (qmcob_main_pgm && exit_buffer)
    longjmp(exit_buffer, 255);
}

/* A run-time error in the data or operands of a statement that has no
 * phrase for it: one line on standard error, then the run unit ends; called
 * from C, the entry returns and its caller gets the documented result. */
void _qmcob_run_error(const char *format, ...) {
  run_error_begin();
  fputs("[QMCOB ERROR :: ", stderr);
  va_list ap;
  va_start(ap, format);
  vfprintf(stderr, format, ap);
  va_end(ap);
  fputs("\t]\n", stderr);
  run_error_end();
}

/* A run-time error of a library that nothing may return to (the report
 * writer): its line, formatted in whole, and the condition it stops at
 * ("0 && \"condition\"") on standard error, then the run unit ends as at
 * _qmcob_run_error; without an active main program the run unit's files
 * are closed here and the process ends with status 255. */
QMCOB_EXPORT void qmcob_run_error_stopv(const char *condition,
                                        const char *format, va_list ap) {
  run_error_begin();
  vfprintf(stderr, format, ap);
  fprintf(stderr, "\n0 && \"%s\"\n", condition);
  run_error_end();
  qmcob_fcd_close_all();
  exit(255);
}

/* STOP literal: shows the text and waits for one line of input. */
QMCOB_EXPORT int qmcob_stop(const char *buf) {
  fputs(buf, stdout);
  _qmcob_display_check();
  char ignored[1];
  if (_qmcob_read_line(ignored, 0) < 0)
    clearerr(stdin);
  return 0;
}
