/* DISPLAY upon SYSOUT, the console and the hexadecimal device, and the hex
 * dump. SYSOUT lines are assembled in static storage; only a line longer
 * than the line buffer moves to the heap. */
#include "qmcob_rt.h"

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define LINE_SIZE 32768

static char line_buf[LINE_SIZE];
static unsigned line_len = 0;

static char *long_buf = NULL;
static unsigned long_len = 0;

static char console_buf[LINE_SIZE];
static unsigned console_len = 0;

static unsigned char hexa_buf[LINE_SIZE];
static unsigned hexa_len = 0;

/* The outside console handler, bound weakly. */
extern int VEXTCON(unsigned char *opcode, cb_stdio_buf *buf)
    __attribute__((weak));

/* Standard output refused DISPLAY output (a full device, an I/O error):
 * `lost_said` once its line is written, for the life of the process;
 * `lost_pending` until the main program's end takes it. */
static int lost_said = 0;
static int lost_pending = 0;

#define LOST_LINE "DISPLAY output could not be written: %s"

/* Flushes standard output and returns 0, or the reason it did not take
 * what was written to it. */
static int flush_output(void) {
  errno = 0;
  if (fflush(stdout) == 0 && !ferror(stdout))
    return 0;
  int err = errno ? errno : EIO;
  clearerr(stdout);
  return err;
}

/* After output of a DISPLAY statement, with the reason standard output
 * refused it (0 when it did not): output lost ends the run as the other
 * run-time errors do, said once. */
static void check_statement_output(int err) {
  if (!err || lost_said)
    return;
  lost_said = 1;
  _qmcob_run_error(LOST_LINE, strerror(err));
}

/* After the flush request, which runs where the run is ending (its end, a
 * run-time error, a signal) and so must not end it: the line is said once
 * and the main program's end, when it comes, ends the run as failed. */
static void check_flushed_output(int err) {
  if (!err || lost_said)
    return;
  lost_said = 1;
  lost_pending = 1;
  fprintf(stderr, "[QMCOB ERROR :: " LOST_LINE "\t]\n", strerror(err));
  fflush(stderr);
}

/* After output a statement wrote to standard output itself (STOP literal):
 * flushed and checked as DISPLAY output is. */
void _qmcob_display_check(void) { check_statement_output(flush_output()); }

int _qmcob_display_take_lost(void) {
  int lost = lost_pending;
  lost_pending = 0;
  return lost;
}

/* Writes "[time : ...]" with the CURRENT-DATE form's first 15 characters. */
static void write_time_stamp(void) {
  char now[32];
  _qmcob_current_date(now);
  printf("[time : %.15s]", now);
}

/* Appends an item's bytes to dst unchanged, but a currency text replaces the
 * first "$". Returns the bytes appended. */
static unsigned append_item(char *dst, const qmcob_operand *item,
                            const qmcob_operand *currency) {
  const char *src = (const char *)item->data.ptr;
  unsigned len = item->str_len > 0 ? (unsigned)item->str_len : 0, n = 0;
  if (currency) {
    const char *cur = (const char *)currency->data.ptr;
    unsigned clen = currency->str_len > 0 ? (unsigned)currency->str_len : 0;
    int replaced = 0;
    for (unsigned i = 0; i < len; ++i) {
      if (!replaced && src[i] == '$') {
        memcpy(dst + n, cur, clen);
        n += clen;
        replaced = 1;
      } else {
        dst[n++] = src[i];
      }
    }
    return n;
  }
  memcpy(dst, src, len);
  return len;
}

/* Bytes an item takes once appended. */
static unsigned item_size(const qmcob_operand *item,
                          const qmcob_operand *currency) {
  unsigned len = item->str_len > 0 ? (unsigned)item->str_len : 0;
  if (currency && currency->str_len > 0 && memchr(item->data.ptr, '$', len))
    len += (unsigned)currency->str_len - 1;
  return len;
}

/* Writes a line's bytes as they are (NUL bytes included) and its end,
 * whole before a signal that ends the run takes effect. Returns 0, or the
 * reason standard output refused it. */
static int write_text(const char *text, unsigned len) {
  _qmcob_signals_hold();
  fwrite(text, 1, len, stdout);
  putchar('\n');
  int err = flush_output();
  _qmcob_signals_release();
  return err;
}

/* The line of a DISPLAY statement. */
static void write_line(const char *text, unsigned len, int time_stamp) {
  _qmcob_signals_hold();
  if (time_stamp == 1)
    write_time_stamp();
  int err = write_text(text, len);
  _qmcob_signals_release();
  check_statement_output(err);
}

/* Appends to the long line; prints and frees it at the end of the line.
 * Returns the new length, 0 once printed. */
QMCOB_EXPORT int qmcob_display_upon_sysout_big_str(
    qmcob_operand *item, int with_no_advancing, qmcob_operand *currency,
    char *big_buf, int big_buf_len, int is_alloc, int time_stamp) {
  (void)big_buf;
  (void)big_buf_len;
  (void)is_alloc;
  unsigned add = item ? item_size(item, currency) : 0;
  char *grown = realloc(long_buf, (size_t)long_len + add + 1);
  if (!grown) {
    _qmcob_run_error("DISPLAY: no memory for a line of %zu bytes",
                     (size_t)long_len + add);
    return (int)long_len;
  }
  long_buf = grown;
  if (item)
    long_len += append_item(long_buf + long_len, item, currency);
  long_buf[long_len] = '\0';
  if (with_no_advancing)
    return (int)long_len;
  char *text = long_buf;
  unsigned len = long_len;
  long_buf = NULL;
  long_len = 0;
  write_line(text, len, time_stamp);
  free(text);
  return 0;
}

/* DISPLAY of one item upon SYSOUT, or (when_end 1) the flush request. */
QMCOB_EXPORT int qmcob_display_upon_sysout(qmcob_operand *item,
                                           int with_no_advancing,
                                           qmcob_operand *currency,
                                           int when_end, int time_stamp) {
  if (when_end == 1) {
    if (long_buf) {
      char *text = long_buf;
      unsigned len = long_len;
      long_buf = NULL;
      long_len = 0;
      int err = write_text(text, len);
      free(text);
      check_flushed_output(err);
    } else if (line_len > 0) {
      unsigned len = line_len;
      line_len = 0;
      check_flushed_output(write_text(line_buf, len));
    }
    return 0;
  }
  if (!item)
    return 0;
  if (long_buf) {
    qmcob_display_upon_sysout_big_str(item, with_no_advancing, currency, NULL,
                                      0, 1, time_stamp);
    return 0;
  }
  unsigned add = item_size(item, currency);
  if ((size_t)line_len + add > LINE_SIZE - 1) {
    long_buf = malloc((size_t)line_len + 1);
    if (!long_buf) {
      _qmcob_run_error("DISPLAY: no memory for a line of %zu bytes",
                       (size_t)line_len + add);
      return 0;
    }
    memcpy(long_buf, line_buf, line_len);
    long_len = line_len;
    line_len = 0;
    qmcob_display_upon_sysout_big_str(item, with_no_advancing, currency, NULL,
                                      0, 0, time_stamp);
    return 0;
  }
  line_len += append_item(line_buf + line_len, item, currency);
  if (!with_no_advancing) {
    /* No longer pending once it is written: a signal's end of the run
     * while it is written must not write it again. */
    unsigned len = line_len;
    line_len = 0;
    write_line(line_buf, len, time_stamp);
  }
  return 0;
}

/* Hands one item to the console handler. */
QMCOB_EXPORT int qmcob_display_upon_console(qmcob_operand *item,
                                            int with_no_advancing) {
  unsigned len = item->str_len > 0 ? (unsigned)item->str_len : 0;
  unsigned char opcode[2] = {1, (unsigned char)(with_no_advancing ? 2 : 1)};
  cb_stdio_buf rec;
  memset(&rec, 0, sizeof rec);
  if (len > LINE_SIZE - 1) {
    /* Longer than the console buffer: the handler reads the item itself. */
    rec.ptr = item->data.ptr;
    console_len = len;
  } else {
    memcpy(console_buf, item->data.ptr, len);
    console_len = len;
    rec.ptr = console_buf;
  }
  cb_set_compx_x4_value(rec.length, console_len);
  if (!VEXTCON)
    QM_UNREACHABLE("VEXTCON is not linked ");
  /* The handler's result tells that its device refused the text (errno
   * says why): lost as DISPLAY output. */
  errno = 0;
  int refused = VEXTCON(opcode, &rec);
  int err = errno ? errno : EIO;
  console_len = 0;
  if (refused)
    check_statement_output(err);
  return 0;
}

static void write_hex(const unsigned char *p, unsigned n) {
  for (unsigned i = 0; i < n; ++i)
    printf("%02x", p[i]);
}

/* DISPLAY upon the hexadecimal device; bytes beyond the buffer are dropped. */
QMCOB_EXPORT int qmcob_display_upon_hexa(qmcob_operand *item,
                                         int with_no_advancing,
                                         int time_stamp) {
  unsigned len = item->str_len > 0 ? (unsigned)item->str_len : 0;
  if (len > LINE_SIZE - hexa_len)
    len = LINE_SIZE - hexa_len;
  memcpy(hexa_buf + hexa_len, item->data.ptr, len);
  hexa_len += len;
  if (with_no_advancing)
    return 0;
  if (time_stamp == 1)
    write_time_stamp();
  write_hex(hexa_buf, hexa_len);
  putchar('\n');
  hexa_len = 0;
  check_statement_output(flush_output());
  return 0;
}

/* Writes up to 32768 bytes in hexadecimal between two rules. */
QMCOB_EXPORT int qmcob_hexdump(void *item, int size) {
  static const char rule[] = ">>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>"
                             ">>>>>>>>>>>>>>>>>>>>>>>>>>";
  unsigned n = size > 0 ? (unsigned)size : 0;
  if (n > LINE_SIZE)
    n = LINE_SIZE;
  printf("%s\nHEXA VALUE : ", rule);
  write_hex((const unsigned char *)item, n);
  printf("\n%s\n", rule);
  check_statement_output(flush_output());
  return 0;
}

/* DISPLAY of one item on the device of upon_type. */
QMCOB_EXPORT int qmcob_display(qmcob_operand *item, int upon_type,
                               int with_no_advancing, qmcob_operand *currency,
                               int time_stamp) {
  if (upon_type == 1)
    return qmcob_display_upon_sysout(item, with_no_advancing, currency, 0,
                                     time_stamp);
  if (upon_type == 2)
    return qmcob_display_upon_console(item, with_no_advancing);
  return qmcob_display_upon_hexa(item, with_no_advancing, time_stamp);
}
