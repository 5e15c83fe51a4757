/* Output of sequential files. The bytes of each WRITE are gathered in the
 * file's buffer and reach the file only as whole records, by one write()
 * of every record the buffer holds: when it is full, when the oldest record
 * in it has waited FH_OUT_DELAY_MS (the commit timer or the next WRITE
 * sees to that), and at CLOSE. A process killed at any moment so leaves
 * whole records in the file, and loses at most the records of the last
 * half second. A failed write takes what reached the file of it off again,
 * so the file ends with the last record that was written whole. The line
 * ends of an ADVANCING count go to the file as they are made, whenever the
 * buffer is full, so that a count needs no more memory than the buffer:
 * whole lines (blank ones), which a WRITE that fails takes off again.
 * A record that would take the file past its size limit is refused before
 * it is buffered, so that every record acknowledged reaches the file. */
#include "fh_internal.h"

#include <errno.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

enum { FH_OUT_BUFFER = 1 << 16, FH_OUT_DELAY_MS = 500 };

static long long now_ms(void) {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return (long long)ts.tv_sec * 1000 + ts.tv_nsec / 1000000;
}

void fh_out_start(struct fh_file *f, long long size) {
  f->out_done = size;
  f->out_len = f->out_whole = 0;
  f->out_due_ms = -1;
  f->out_nomem = 0;
  f->out_spilled = 0;
  f->out_error = 0;
  f->out_over_limit = 0;
  f->out_limit = fh_size_limit();
}

long long fh_size_limit(void) {
  struct rlimit limit;
  return getrlimit(RLIMIT_FSIZE, &limit) == 0 &&
                 limit.rlim_cur != RLIM_INFINITY &&
                 limit.rlim_cur <= (rlim_t)LLONG_MAX
             ? (long long)limit.rlim_cur
             : -1;
}

void fh_out_free(struct fh_file *f) {
  free(f->out_buf);
  f->out_buf = NULL;
  f->out_cap = f->out_len = f->out_whole = 0;
}

/* Room for n more bytes; a record larger than the buffer grows it. */
static int reserve(struct fh_file *f, size_t n) {
  if (f->out_nomem || f->out_error)
    return 0;
  if (f->out_cap - f->out_len >= n)
    return 1;
  size_t cap = f->out_cap ? f->out_cap : FH_OUT_BUFFER;
  while (cap - f->out_len < n)
    cap *= 2;
  unsigned char *p = realloc(f->out_buf, cap);
  if (!p) {
    f->out_nomem = 1;
    return 0;
  }
  f->out_buf = p;
  f->out_cap = cap;
  return 1;
}

void fh_out_put(struct fh_file *f, const void *p, size_t n) {
  if (n == 0 || !reserve(f, n))
    return;
  memcpy(f->out_buf + f->out_len, p, n);
  f->out_len += n;
}

/* The bytes of the first n of the buffer that are whole records: up to the
 * last line end of text lines, else by the record framing. The buffer
 * starts with a record. */
static size_t whole_prefix(const struct fh_file *f, size_t n) {
  const unsigned char *b = f->out_buf;
  if (f->print_mode || f->org == QMCOB_ORG_LINE_SEQUENTIAL) {
    while (n > 0 && b[n - 1] != '\n' && b[n - 1] != '\f')
      --n;
    return n;
  }
  if (!f->variable)
    return f->recmax ? n / f->recmax * f->recmax : 0;
  size_t at = 0;
  while (at + 4 <= n) {
    size_t next = at + 4 + (size_t)qmcob_be_load(b + at, 4);
    if (next > n)
      break;
    at = next;
  }
  return at;
}

/* Cuts the file back to `size` bytes, taking off a record that reached it
 * only in part. Lack of room stays the cause (34) even when that cannot be
 * done; a device or pipe (such as /dev/full) has no end to cut, and nothing
 * of a record reached it when the first write() failed. */
static void cut_back(struct fh_file *f, int fd, long long size) {
  if (ftruncate(fd, (off_t)size) != 0)
    fh_complain(f, "a record that reached the file only in part could not "
                   "be taken off its end");
  f->out_done = size;
  f->out_spilled = 0;
}

/* Writes the first n bytes of the buffer. On a failure the file is cut
 * back to the last record that reached it whole (the one being built
 * goes whole, with the lines of it written before) and the buffer is
 * emptied. */
static int write_out(struct fh_file *f, size_t n) {
  int fd = fileno(f->fp);
  size_t at = 0;
  while (at < n) {
    ssize_t put = write(fd, f->out_buf + at, n - at);
    if (put < 0 && errno == EINTR)
      continue;
    if (put <= 0) {
      int status = fh_errno_status(put < 0 ? errno : ENOSPC, 1);
      size_t whole = at > f->out_whole ? f->out_whole : whole_prefix(f, at);
      if (whole != at || f->out_spilled)
        cut_back(f, fd, f->out_done - (long long)f->out_spilled +
                            (long long)whole);
      f->out_len = f->out_whole = 0;
      f->out_due_ms = -1;
      return status;
    }
    at += (size_t)put;
  }
  f->out_done += (long long)at;
  memmove(f->out_buf, f->out_buf + at, f->out_len - at);
  f->out_len -= at;
  f->out_whole = 0;
  f->out_due_ms = -1;
  return FH_ST_OK;
}

/* Writes the whole records of the buffer. */
int fh_out_flush(struct fh_file *f) {
  if (f->out_len == 0)
    return FH_ST_OK;
  return write_out(f, f->out_whole);
}

/* n line ends `c`: beyond what the buffer holds, the buffer goes to the
 * file each time it is full, its last bytes line ends of the record being
 * built. A failure is kept for fh_out_end_record. */
void fh_out_repeat(struct fh_file *f, int c, uint64_t n) {
  while (n > 0) {
    size_t room = f->out_len < FH_OUT_BUFFER ? FH_OUT_BUFFER - f->out_len : 0;
    size_t k = n < FH_OUT_BUFFER ? (size_t)n : FH_OUT_BUFFER;
    if (room > 0 && k > room)
      k = room;
    if (!reserve(f, k))
      return;
    memset(f->out_buf + f->out_len, c, k);
    f->out_len += k;
    n -= k;
    if (n > 0) {
      size_t part = f->out_len - f->out_whole;
      int status = write_out(f, f->out_len);
      if (status != FH_ST_OK) {
        f->out_error = status;
        return;
      }
      f->out_spilled += part;
    }
  }
}

int fh_out_end_record(struct fh_file *f) {
  if (f->out_error) {
    /* Its write failed: the record is gone, cut off the file. */
    int status = f->out_error;
    f->out_error = 0;
    f->out_len = f->out_whole = 0;
    return status;
  }
  if (f->out_nomem) {
    /* The record is dropped whole; the ones before it are kept. */
    f->out_len = f->out_whole;
    f->out_nomem = 0;
    if (f->out_spilled)
      cut_back(f, fileno(f->fp), f->out_done - (long long)f->out_spilled);
    fh_out_flush(f);
    return FH_ST_IO_ERROR;
  }
  if (f->out_limit >= 0 &&
      f->out_done + (long long)f->out_len > f->out_limit) {
    /* Past the file size limit: the record is dropped whole, and the
     * records before it, which fit, go to the file now. */
    f->out_len = f->out_whole;
    if (f->out_spilled)
      cut_back(f, fileno(f->fp), f->out_done - (long long)f->out_spilled);
    int status = fh_out_flush(f);
    f->out_over_limit = status == FH_ST_OK;
    return status != FH_ST_OK ? status : FH_ST_SEQ_BOUNDARY;
  }
  f->out_spilled = 0;
  f->out_whole = f->out_len;
  if (f->out_due_ms < 0) {
    f->out_due_ms = now_ms() + FH_OUT_DELAY_MS;
    f->out_timed = fh_timer_wake();
  } else if (!f->out_timed && now_ms() >= f->out_due_ms) {
    return fh_out_flush(f);
  }
  return f->out_whole >= FH_OUT_BUFFER ? fh_out_flush(f) : FH_ST_OK;
}

long long fh_out_due(struct fh_file *f, int *status) {
  *status = FH_ST_OK;
  if (!f->fp || f->out_due_ms < 0 || f->out_whole == 0)
    return -1;
  long long left = f->out_due_ms - now_ms();
  if (left > 0)
    return left;
  *status = fh_out_flush(f);
  return -1;
}
