/* Text lines: line sequential files and print files. A record is one line
 * ending in a newline, written without its trailing spaces and read back
 * padded with spaces to the record size. WRITE ADVANCING places newlines,
 * carriage returns (overprinting) and form feeds (new page) around the
 * record the way a line printer would move its paper. */
#include "fh_internal.h"

#include <errno.h>
#include <string.h>
#include <sys/stat.h>

enum { FH_STDIO_BUFFER = 1 << 16 };

int fh_stdio_open(struct fh_file *f, const char *mode) {
  errno = 0;
  f->fp = fopen(f->path, mode);
  /* Stores kept after CLOSE give way to a file the program opens. */
  if (!f->fp && (errno == EMFILE || errno == ENFILE) && fh_db_give_way())
    f->fp = fopen(f->path, mode);
  if (!f->fp) {
    int err = errno, status = fh_errno_status(err, 0);
    if (status == FH_ST_IO_ERROR)
      fh_complain_errno(f, err);
    return status;
  }
  struct stat sb;
  if (fstat(fileno(f->fp), &sb) != 0)
    sb.st_size = 0;
  else if (S_ISDIR(sb.st_mode)) {
    fclose(f->fp);
    f->fp = NULL;
    return FH_ST_MODE_DENIED;
  }
  fh_out_start(f, (long long)sb.st_size);
  setvbuf(f->fp, NULL, _IOFBF, FH_STDIO_BUFFER);
  return FH_ST_OK;
}

int fh_stdio_close(struct fh_file *f) {
  fh_out_free(f);
  if (!f->fp)
    return FH_ST_OK;
  errno = 0;
  int failed = ferror(f->fp) != 0;
  int err = errno;
  if (fclose(f->fp) != 0) {
    failed = 1;
    err = errno;
  }
  f->fp = NULL;
  return failed ? fh_errno_status(err, 1) : FH_ST_OK;
}

/* Moves the paper before the record of an AFTER ADVANCING write. */
static void advance_before_record(struct fh_file *f, const struct fh_adv *adv) {
  if (adv->page) {
    if (f->text != FH_TEXT_FRESH && f->text != FH_TEXT_TOP)
      fh_out_put(f, "\n", 1);
    fh_out_put(f, "\f", 1);
    return;
  }
  switch (f->text) {
  case FH_TEXT_TOP: /* the line feed behind us only ends the last line */
    fh_out_repeat(f, '\n', adv->lines ? adv->lines - 1 : 0);
    break;
  case FH_TEXT_FRESH: /* a BEFORE or plain write has moved the paper */
  case FH_TEXT_CR:
    fh_out_repeat(f, '\n', adv->lines);
    break;
  case FH_TEXT_MID:
    if (adv->lines == 0)
      fh_out_put(f, "\r", 1);
    else
      fh_out_repeat(f, '\n', adv->lines);
    break;
  }
}

/* Moves the paper after the record of a BEFORE ADVANCING write. */
static void advance_after_record(struct fh_file *f, const struct fh_adv *adv) {
  if (adv->page) {
    fh_out_put(f, "\n\f", 2);
    f->text = FH_TEXT_FRESH;
  } else if (adv->lines == 0) {
    fh_out_put(f, "\r", 1);
    f->text = FH_TEXT_CR;
  } else {
    fh_out_repeat(f, '\n', adv->lines);
    f->text = FH_TEXT_FRESH;
  }
}

int fh_text_write(struct fh_file *f, const unsigned char *rec, uint32_t len,
                  const struct fh_adv *adv) {
  static const struct fh_adv one_line = {FH_ADV_BEFORE, 0, 1, 0};
  int plain = adv->when == FH_ADV_NONE;
  f->close_lines = adv->close_lines;
  if (plain) {
    /* Blank lines asked for before the record, in the line count of a
     * WRITE without ADVANCING: the line still open is ended first. */
    if (adv->lines > 0) {
      int open_line = f->text == FH_TEXT_CR || f->text == FH_TEXT_MID;
      fh_out_repeat(f, '\n', adv->lines + (open_line ? 1 : 0));
      f->text = FH_TEXT_FRESH;
    }
    adv = &one_line;
  }
  while (len > 0 && rec[len - 1] == ' ')
    --len;
  /* BEFORE 0 right after an AFTER write moves no paper before or after
   * its record, as AFTER 0 does: it is printed over the last one. */
  int over_last = adv->when == FH_ADV_BEFORE && f->text == FH_TEXT_MID &&
                  !adv->page && adv->lines == 0;
  if (adv->when == FH_ADV_AFTER || over_last) {
    advance_before_record(f, adv);
    fh_out_put(f, rec, len);
    /* Nothing printed: still at the start of the open line. */
    f->text = len > 0 ? FH_TEXT_MID : FH_TEXT_CR;
  } else {
    if (f->text == FH_TEXT_MID)
      fh_out_put(f, "\n", 1);
    fh_out_put(f, rec, len);
    advance_after_record(f, adv);
    /* AFTER n after a plain write goes n lines below its record. */
    if (plain)
      f->text = FH_TEXT_TOP;
  }
  return fh_out_end_record(f);
}

/* CLOSE ends the open line and moves the paper by the lines the last
 * record left for it. */
int fh_text_finish(struct fh_file *f) {
  if (f->text != FH_TEXT_FRESH && f->text != FH_TEXT_TOP)
    fh_out_put(f, "\n", 1);
  fh_out_repeat(f, '\n', f->close_lines);
  f->close_lines = 0;
  f->text = FH_TEXT_TOP;
  return fh_out_end_record(f);
}

int fh_text_read(struct fh_file *f) {
  unsigned char *rec = fh_record(f);
  FILE *fp = f->fp;
  uint32_t n = 0, over = 0;
  int c = EOF, last_over = 0, any = 0;
  while ((c = getc_unlocked(fp)) != EOF && c != '\n') {
    any = 1;
    if (n < f->recmax)
      rec[n++] = (unsigned char)c;
    else {
      ++over;
      last_over = c;
    }
  }
  if (ferror(fp))
    return FH_ST_IO_ERROR;
  if (!any && c == EOF)
    return FH_ST_AT_END;
  /* A carriage return before the newline belongs to the line end. */
  if (over > 0 && last_over == '\r')
    --over;
  else if (over == 0 && n > 0 && rec[n - 1] == '\r')
    --n;
  memset(rec + n, ' ', f->recmax - n);
  fh_set_reclen(f, n);
  /* A last line without its line end, as editors leave a file, is a whole
   * record: writes of the handler leave whole lines only. */
  return over ? FH_ST_BAD_LENGTH : FH_ST_OK;
}
