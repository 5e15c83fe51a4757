/* Internal interfaces of the record-file handler: the per-file handle, the
 * operations table of each organization and the helpers shared by them. */
#ifndef VEXTFH_FH_INTERNAL_H
#define VEXTFH_FH_INTERNAL_H

#include "qmcob_fcd.h"

#include <stdint.h>
#include <stdio.h>
#include <sys/types.h>

struct sqlite3;
struct sqlite3_stmt;

#define FH_PATH_MAX 4096
#define FH_MAX_KEYS 64
#define FH_MAX_COMPS 16

/* File status values, written as the two status digits (FH_ST_x = "x"). */
enum {
  FH_ST_OK = 0,
  FH_ST_DUP_ALT = 2,        /* success, a duplicate alternate key exists */
  FH_ST_BAD_LENGTH = 4,     /* success, record length does not conform */
  FH_ST_OPTIONAL_ABSENT = 5,/* OPEN of an OPTIONAL file that is not there */
  FH_ST_NO_REEL = 7,        /* reel/unit or rewind phrase on a disk file */
  FH_ST_AT_END = 10,
  FH_ST_REL_TOO_BIG = 14,   /* relative number does not fit the key item */
  FH_ST_SEQUENCE = 21,
  FH_ST_DUP_KEY = 22,
  FH_ST_NOT_FOUND = 23,
  FH_ST_BOUNDARY = 24,
  FH_ST_IO_ERROR = 30,
  FH_ST_SEQ_BOUNDARY = 34,  /* disk full or file too large on a write */
  FH_ST_NOT_PRESENT = 35,
  FH_ST_MODE_DENIED = 37,
  FH_ST_LOCKED = 38,        /* closed WITH LOCK earlier in this run */
  FH_ST_ATTRIBUTES = 39,
  FH_ST_ALREADY_OPEN = 41,
  FH_ST_NOT_OPEN = 42,
  FH_ST_NO_PRIOR_READ = 43,
  FH_ST_REC_LENGTH = 44,
  FH_ST_NO_NEXT = 46,
  FH_ST_NOT_INPUT = 47,
  FH_ST_NOT_OUTPUT = 48,
  FH_ST_NOT_IO = 49,
  FH_ST_UNSUPPORTED = 99    /* request this handler does not carry out */
};

/* How a WRITE advances a print line. */
enum fh_adv_when { FH_ADV_NONE, FH_ADV_BEFORE, FH_ADV_AFTER };
struct fh_adv {
  enum fh_adv_when when;
  int page;       /* advance to a new page instead of lines */
  uint64_t lines; /* lines to advance; 0 overprints */
  uint64_t close_lines; /* lines to advance after the record at CLOSE,
                          unless another WRITE comes first */
};

/* One key: its components in the record and whether duplicates may exist. */
struct fh_key {
  unsigned ncomp;
  uint32_t off[FH_MAX_COMPS];
  uint32_t len[FH_MAX_COMPS];
  uint32_t total; /* sum of the component lengths */
  int dups;
  int says_dups; /* the file and the program both allow duplicates: the key
                    whose repeated values give status 02 */
};

/* Where the next READ NEXT continues: at or after (key, seq). */
struct fh_pos {
  int inclusive;
  int64_t seq;      /* relative record number, or duplicate sequence */
  uint32_t klen;
  unsigned char *key; /* buffer of the largest key length */
};

/* Where the print position of a text file is: at the start of a line
 * whose line end before it only ended the last line (TOP: the start of the
 * file or of what OPEN EXTEND adds, or after a WRITE without ADVANCING), at
 * the start of a line the paper was moved to by BEFORE ADVANCING (FRESH),
 * at the start of a line that is still open (CR: after a carriage return,
 * or nothing printed on it yet), or behind the text of an open line
 * (MID). */
enum fh_text_state { FH_TEXT_TOP, FH_TEXT_FRESH, FH_TEXT_CR, FH_TEXT_MID };

struct fh_db;

/* The handler's state of one open file; fcd->handle_x points to it. */
struct fh_file {
  uint32_t magic;
  struct fh_file *next;
  qmcob_fcd *fcd;
  const struct fh_ops *ops;
  int org;
  int open_mode;    /* QMCOB_OPEN_... */
  int access;       /* QMCOB_ACCESS_SEQUENTIAL, _RANDOM or _DYNAMIC */
  int absent;       /* OPTIONAL input file that does not exist */
  int variable;     /* variable-length records */
  uint32_t recmin, recmax;
  char path[FH_PATH_MAX];
  dev_t dev;        /* identity of a database file, 0 before it is open */
  ino_t ino;

  pid_t pid;        /* the process that opened the file */
  int failed;       /* status of a failure that lost acknowledged changes:
                       every later operation and CLOSE report it */
  int last_read_ok; /* the last operation was a successful READ */
  int pos_invalid;  /* READ NEXT has no next record to go to (46) */

  /* Sequential organizations. */
  FILE *fp;
  long long last_pos;  /* offset of the record last read */
  long long next_pos;  /* offset of the next record, -1 when not known */
  uint32_t last_len;   /* its stored length */
  int print_mode;      /* record sequential file written as print lines */
  int reversed;        /* OPEN REVERSED: records read from last to first */
  long long rev_pos;   /* offset where the next reversed record ends */
  int wrote_any;
  enum fh_text_state text;
  uint64_t close_lines; /* blank lines CLOSE adds after the last record */
  /* Output of the sequential organizations (fh_out.c). */
  unsigned char *out_buf;
  size_t out_cap, out_len;
  size_t out_whole;      /* bytes of out_buf holding whole records */
  long long out_done;    /* size of the file: the records written whole */
  long long out_due_ms;  /* when the buffered records must be written, -1
                            when none waits */
  int out_timed;         /* the commit timer sees to out_due_ms */
  int out_nomem;         /* the record being built did not fit in memory */
  uint64_t out_spilled;  /* bytes of the record being built that are in the
                            file already (line ends of a long ADVANCING) */
  int out_error;         /* status of a failed write of those bytes */
  long long out_limit;   /* the file size limit (ulimit -f), -1 for none */
  int out_over_limit;    /* a record was refused for passing it */

  /* Relative and indexed organizations. */
  struct fh_db *db;
  unsigned nkeys;
  struct fh_key keys[FH_MAX_KEYS]; /* the keys the file holds */
  unsigned ndeclared;  /* keys the program declares */
  unsigned keymap[FH_MAX_KEYS]; /* declared key number -> file's key */
  unsigned cur_key;    /* key of reference */
  struct fh_pos pos;
  int64_t next_rrn;    /* next relative number of a sequential WRITE */
  int64_t last_rrn;    /* relative number last read */
  unsigned char *last_key; /* prime key last read or written */
  uint32_t last_key_len;
  int have_last_key;
  unsigned char *kbuf; /* keys of the record being written, and bounds */
};

/* Operations of one organization; a null entry is not supported (99). */
struct fh_ops {
  int (*open)(struct fh_file *f, int exists);
  int (*close)(struct fh_file *f);
  int (*read_next)(struct fh_file *f);
  int (*read_random)(struct fh_file *f);
  int (*write)(struct fh_file *f, const struct fh_adv *adv);
  int (*rewrite)(struct fh_file *f);
  int (*del)(struct fh_file *f);
  int (*start)(struct fh_file *f, unsigned char code);
};

extern const struct fh_ops fh_line_seq_ops;
extern const struct fh_ops fh_seq_ops;
extern const struct fh_ops fh_rel_ops;
extern const struct fh_ops fh_idx_ops;

/* The open files of the process, newest first (linked by `next`). */
struct fh_file *fh_open_list(void);
/* Tells the commit timer that a transaction has begun or that records
 * wait in a buffer (starting the timer on first use); 0 when there is no
 * timer. */
int fh_timer_wake(void);

/* Ends the stores kept after CLOSE of the file a path names (by that
 * path or another name of the same file), their logs folded into it: before
 * an OPEN of the path as a sequential file, which writes over it. */
void fh_db_end_kept_path(const char *path);
/* Ends every store kept after CLOSE, so that an OPEN that met the limit of
 * open files can be tried again; 0 when none was kept. */
int fh_db_give_way(void);
/* Record area and lengths of the block. */
unsigned char *fh_record(const struct fh_file *f);
uint32_t fh_reclen(const struct fh_file *f);
void fh_set_reclen(struct fh_file *f, uint32_t len);

/* File names (fh_name.c). */
int fh_map_name(const qmcob_fcd *fcd, char *out, size_t outsz);

/* errno of a failed system call as a file status; `writing` picks 34 for a
 * full disk. */
int fh_errno_status(int err, int writing);

/* Writes a line naming the file and what went wrong to standard error. */
void fh_complain(const struct fh_file *f, const char *what);
/* The same for a system call's failure to open the file: errno err, said
 * plainly for the limits of open files. */
void fh_complain_errno(const struct fh_file *f, int err);

/* Print lines (fh_text.c). */
int fh_text_write(struct fh_file *f, const unsigned char *rec, uint32_t len,
                  const struct fh_adv *adv);
int fh_text_finish(struct fh_file *f);
int fh_text_read(struct fh_file *f);
int fh_stdio_open(struct fh_file *f, const char *mode);
int fh_stdio_close(struct fh_file *f);
/* After a failed WRITE of a sequential file: drops the records its buffer
 * still holds, which are never written. */
void fh_seq_trim(struct fh_file *f);

/* Output buffer of a sequential file (fh_out.c): the bytes of the record
 * being written are put, then the record is ended; whole records reach the
 * file by one write() each time the buffer is written. */
void fh_out_start(struct fh_file *f, long long size);
void fh_out_put(struct fh_file *f, const void *p, size_t n);
void fh_out_repeat(struct fh_file *f, int c, uint64_t n);
int fh_out_end_record(struct fh_file *f);
/* The file size limit of the process (ulimit -f) in bytes, -1 for none. */
long long fh_size_limit(void);
/* Writes the whole records of the buffer now. */
int fh_out_flush(struct fh_file *f);
/* Drops what the buffer holds and frees it. */
void fh_out_free(struct fh_file *f);
/* For the commit timer: milliseconds until the buffered records fall due,
 * or -1 when none waits (after writing them when they are due, with the
 * outcome in *status). */
long long fh_out_due(struct fh_file *f, int *status);

/* Keys (fh_key.c). */
int fh_key_parse(struct fh_file *f);
uint32_t fh_key_extract(const struct fh_key *k, const unsigned char *rec,
                        unsigned char *out);
uint32_t fh_key_max_total(const struct fh_file *f);
size_t fh_key_encode(const struct fh_file *f, unsigned char *out, size_t cap);
/* Takes the keys of an existing file (encoded as fh_key_encode does) in
 * place of the declared ones when the prime keys agree and the file has
 * every declared alternate key; returns FH_ST_OK or FH_ST_ATTRIBUTES. */
int fh_key_adopt(struct fh_file *f, const unsigned char *enc, size_t n);

#endif /* VEXTFH_FH_INTERNAL_H */
