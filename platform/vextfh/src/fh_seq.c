/* Line sequential and record sequential files.
 *
 * Record sequential framing: fixed-length records follow one another with
 * no framing; a variable-length record (RECORDING MODE V, or a file whose
 * records differ in size) is a 4-byte big-endian count of its data bytes
 * followed by the data. A record sequential print file (marked so in its
 * block, or whose first WRITE has an ADVANCING phrase) is written as text
 * lines. */
#include "fh_internal.h"

#include <errno.h>
#include <string.h>
#include <sys/stat.h>

/* fopen mode of an open mode: OUTPUT, EXTEND, I-O of an existing file and
 * I-O of a file created now (OPTIONAL). */
static const char *stdio_mode(int open_mode, int exists) {
  switch (open_mode) {
  case QMCOB_OPEN_INPUT:
    return "rb";
  case QMCOB_OPEN_OUTPUT:
    return "wb";
  case QMCOB_OPEN_IO:
    return exists ? "r+b" : "w+b";
  default:
    return "ab";
  }
}

/* OPEN of a line sequential file (not I-O). */
static int line_open(struct fh_file *f, int exists) {
  if (f->open_mode == QMCOB_OPEN_IO)
    return FH_ST_MODE_DENIED;
  f->text = FH_TEXT_TOP;
  return fh_stdio_open(f, stdio_mode(f->open_mode, exists));
}

/* CLOSE: ends an open print line and writes what the buffer holds, then
 * closes the stream. After a failed write nothing more is written. */
static int text_close(struct fh_file *f) {
  int status = FH_ST_OK;
  int writing = f->open_mode == QMCOB_OPEN_OUTPUT ||
                f->open_mode == QMCOB_OPEN_EXTEND;
  if (writing && !f->failed) {
    if (f->print_mode || f->org == QMCOB_ORG_LINE_SEQUENTIAL)
      status = fh_text_finish(f);
    if (status == FH_ST_OK)
      status = fh_out_flush(f);
    if (status == FH_ST_SEQ_BOUNDARY)
      fh_complain(f, "CLOSE could not write the last records: the disk is "
                     "full or the file reached its size limit");
    else if (status != FH_ST_OK)
      fh_complain(f, "CLOSE could not write the last records");
  }
  int closed = fh_stdio_close(f);
  return status != FH_ST_OK ? status : closed;
}

/* WRITE of one text line. */
static int line_write(struct fh_file *f, const struct fh_adv *adv) {
  return fh_text_write(f, fh_record(f), fh_reclen(f), adv);
}

const struct fh_ops fh_line_seq_ops = {
    .open = line_open,
    .close = text_close,
    .read_next = fh_text_read,
    .read_random = fh_text_read,
    .write = line_write,
};

/* OPEN of a record sequential file; REVERSED starts at its end. */
static int seq_open(struct fh_file *f, int exists) {
  f->text = FH_TEXT_TOP;
  f->next_pos = -1;
  f->print_mode = (f->fcd->misc_flags & QMCOB_MISC_PRINT_FILE) != 0;
  int status = fh_stdio_open(f, stdio_mode(f->open_mode, exists));
  if (status != FH_ST_OK || !f->reversed)
    return status;
  if (fseeko(f->fp, 0, SEEK_END) != 0 || (f->rev_pos = ftello(f->fp)) < 0) {
    fh_stdio_close(f);
    return FH_ST_IO_ERROR;
  }
  return FH_ST_OK;
}

/* READ of a file opened REVERSED: the record before the last one read; a
 * short last record of the file comes first. */
static int read_reversed(struct fh_file *f) {
  if (f->rev_pos <= 0 || f->recmax == 0)
    return FH_ST_AT_END;
  long long tail = f->rev_pos % f->recmax;
  uint32_t n = tail ? (uint32_t)tail : f->recmax;
  f->rev_pos -= n;
  if (fseeko(f->fp, (off_t)f->rev_pos, SEEK_SET) != 0 ||
      fread(fh_record(f), 1, n, f->fp) != n)
    return FH_ST_IO_ERROR;
  fh_set_reclen(f, n);
  if (n < f->recmax) {
    memset(fh_record(f) + n, ' ', f->recmax - n);
    return FH_ST_BAD_LENGTH;
  }
  return FH_ST_OK;
}

/* Reads the 4-byte length of a variable record: 1 read, 0 end of file,
 * -1 damaged. */
static int read_header(FILE *fp, uint32_t *len) {
  unsigned char h[4];
  size_t got = fread(h, 1, sizeof h, fp);
  if (got == 0 && !ferror(fp))
    return 0;
  if (got != sizeof h)
    return -1;
  *len = (uint32_t)qmcob_be_load(h, 4);
  return 1;
}

/* READ of a fixed-length record. */
static int read_fixed(struct fh_file *f) {
  unsigned char *rec = fh_record(f);
  size_t got = fread(rec, 1, f->recmax, f->fp);
  if (ferror(f->fp))
    return FH_ST_IO_ERROR;
  if (got == 0)
    return FH_ST_AT_END;
  f->last_len = (uint32_t)got;
  fh_set_reclen(f, (uint32_t)got);
  if (got < f->recmax) {
    /* A short last record: padded, and flagged as not conforming. */
    memset(rec + got, ' ', f->recmax - got);
    return FH_ST_BAD_LENGTH;
  }
  return FH_ST_OK;
}

/* A record whose length prefix says more bytes than the file holds after
 * it: the prefix is damaged (the handler writes whole records only), and
 * where the records after it begin is not known. The file is named, and
 * the READ gives 30 rather than a cut record and an early end of file. */
static int damaged_prefix(struct fh_file *f, uint32_t len) {
  char what[160];
  snprintf(what, sizeof what,
           "the length prefix of the record at byte %lld is %lu, more "
           "than the file holds after it: the file is damaged there",
           f->last_pos, (unsigned long)len);
  fh_complain(f, what);
  return FH_ST_IO_ERROR;
}

/* READ of a variable-length record and its length. A record longer than
 * the record area (written by a program with a larger maximum) is cut and
 * skipped, and a shorter one than the minimum given, both with 04. */
static int read_variable(struct fh_file *f) {
  uint32_t len = 0;
  int h = read_header(f->fp, &len);
  if (h == 0)
    return FH_ST_AT_END;
  if (h < 0) {
    if (!ferror(f->fp))
      fh_complain(f, "the file ends within the length prefix of its last "
                     "record: the file is damaged there");
    return FH_ST_IO_ERROR;
  }
  uint32_t copy = len > f->recmax ? f->recmax : len;
  if (fread(fh_record(f), 1, copy, f->fp) != copy)
    return ferror(f->fp) ? FH_ST_IO_ERROR : damaged_prefix(f, len);
  if (len > copy) {
    /* A seek past the end would succeed: the size is asked first. */
    struct stat sb;
    if (fstat(fileno(f->fp), &sb) != 0)
      return FH_ST_IO_ERROR;
    if (S_ISREG(sb.st_mode) &&
        (long long)sb.st_size - f->last_pos - 4 < (long long)len)
      return damaged_prefix(f, len);
    if (fseeko(f->fp, (off_t)(len - copy), SEEK_CUR) != 0)
      return FH_ST_IO_ERROR;
  }
  f->last_len = len;
  fh_set_reclen(f, copy);
  return (len > f->recmax || len < f->recmin) ? FH_ST_BAD_LENGTH : FH_ST_OK;
}

/* READ of the next record, remembering where it starts. The offset is
 * carried from read to read so that a READ costs no seek of its own; it is
 * asked of the stream only when something else has moved it. */
static int seq_read(struct fh_file *f) {
  if (f->reversed)
    return read_reversed(f);
  f->last_pos = f->next_pos >= 0 ? f->next_pos : (long long)ftello(f->fp);
  int status = f->variable ? read_variable(f) : read_fixed(f);
  if (status == FH_ST_OK || status == FH_ST_BAD_LENGTH)
    f->next_pos = f->last_pos + (f->variable ? 4 : 0) + f->last_len;
  else
    f->next_pos = -1;
  return status;
}

/* WRITE: a record, or a print line for a print file (one the program
 * marks as such, or whose first WRITE advances). */
static int seq_write(struct fh_file *f, const struct fh_adv *adv) {
  if (!f->wrote_any && (adv->when != FH_ADV_NONE || adv->lines > 0))
    f->print_mode = 1;
  f->wrote_any = 1;
  f->next_pos = -1;
  if (f->print_mode)
    return fh_text_write(f, fh_record(f), fh_reclen(f), adv);
  if (f->variable) {
    uint32_t len = fh_reclen(f);
    unsigned char h[4];
    qmcob_be_store(h, 4, len);
    fh_out_put(f, h, sizeof h);
    fh_out_put(f, fh_record(f), len);
  } else {
    fh_out_put(f, fh_record(f), f->recmax);
  }
  return fh_out_end_record(f);
}

/* REWRITE of the record last read, in place and at its size. */
static int seq_rewrite(struct fh_file *f) {
  uint32_t len = f->variable ? fh_reclen(f) : f->recmax;
  if (len != f->last_len)
    return FH_ST_REC_LENGTH;
  off_t at = (off_t)f->last_pos + (f->variable ? 4 : 0);
  f->next_pos = -1;
  errno = 0;
  if (fseeko(f->fp, at, SEEK_SET) != 0)
    return FH_ST_IO_ERROR;
  size_t put = fwrite(fh_record(f), 1, len, f->fp);
  /* Reposition so that the next READ may follow the write. */
  if (fseeko(f->fp, at + (off_t)len, SEEK_SET) != 0 || put != len)
    return fh_errno_status(errno, 1);
  f->next_pos = (long long)at + len;
  return FH_ST_OK;
}

void fh_seq_trim(struct fh_file *f) {
  if (f->open_mode == QMCOB_OPEN_OUTPUT || f->open_mode == QMCOB_OPEN_EXTEND)
    fh_out_free(f);
}

const struct fh_ops fh_seq_ops = {
    .open = seq_open,
    .close = text_close,
    .read_next = seq_read,
    .read_random = seq_read,
    .write = seq_write,
    .rewrite = seq_rewrite,
};
