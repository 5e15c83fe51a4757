/* SQLite storage of relative and indexed files: one database per file, a
 * metadata table, statements prepared once per open, and batched commits. */
#ifndef VEXTFH_FH_DB_H
#define VEXTFH_FH_DB_H

#include "fh_internal.h"

#include <sqlite3.h>

/* The open transaction is committed after this many changes, when it has
 * been open for FH_COMMIT_MS (by the commit timer, or by the next operation
 * if that comes first), and always at CLOSE. */
#define FH_COMMIT_RECORDS 10000
#define FH_COMMIT_MS 500
/* How long a writer waits for the write lock another program holds, unless
 * QMCOB_FILE_LOCK_WAIT gives other seconds. */
#define FH_LOCK_WAIT_SECONDS 600
/* The log is checkpointed into the database file when a commit leaves
 * this many pages in it, and at CLOSE when it holds the smaller number. */
#define FH_AUTOCHECKPOINT_FRAMES 10000
#define FH_CLOSE_CHECKPOINT_FRAMES 256
/* After a commit point, the pause before a writer takes the lock again. */
#define FH_YIELD_MS 1
/* Bytes at the end of each page of a new database for its checksum. */
#define FH_CHECKSUM_BYTES 8
/* The application id in the header of a database made with a CRC-32C
 * and the page number in each page ("QMFC"); of one made with sums that
 * fold in the page number ("QMFH"); older databases hold 0 there. */
#define FH_APPLICATION_ID_CRC 0x514D4643
#define FH_APPLICATION_ID 0x514D4648

/* WRITEs of an indexed file held back to be inserted together, at most
 * FH_APPEND_ROWS rows of records up to FH_APPEND_MAX_RECORD bytes. */
#define FH_APPEND_ROWS 64
#define FH_APPEND_MAX_RECORD 16384

/* Builds the SQL text of statement slot `slot` into buf (for lazy prepare). */
typedef void (*fh_sql_fn)(const struct fh_file *f, unsigned slot, char *buf,
                          size_t cap);

/* Table layout of one organization. */
struct fh_schema {
  int org;
  unsigned nslots;              /* statement slots per open file */
  fh_sql_fn sql;                /* text of each slot */
  /* Writes the CREATE statements of the data table into buf. */
  void (*ddl)(const struct fh_file *f, char *buf, size_t cap);
};

struct fh_append;

struct fh_db {
  sqlite3 *db;
  const struct fh_schema *schema;
  int in_txn;
  unsigned pending;
  long long txn_start_ms;
  long long commit_ms;  /* when a commit point last ended a transaction */
  long long lock_wait_start; /* when the present wait for the lock began */
  long long lock_wait_limit; /* how long it may last */
  int64_t seq;       /* next duplicate sequence number */
  int seq_dirty;
  sqlite3_stmt **stmt;
  sqlite3_stmt *st_begin_read, *st_begin_write, *st_commit, *st_meta;
  sqlite3_stmt *scan; /* a READ NEXT statement left on the row it gave */
  unsigned scan_tag;  /* what it reads: the key of reference */
  struct fh_append *app; /* WRITEs held back, or null before the first */
  int opened;        /* the OPEN succeeded: the store may be kept */
  int read_only;     /* the connection cannot write */
  int wal;           /* the connection is known to be in the log's mode */
  int log_frames;    /* pages in the log after its last commit */
  int unfolded;      /* its CLOSE left changes in the log, not the file */
  long long close_ms; /* when a CLOSE that may write last ended */
  long long limit;   /* the file size limit (ulimit -f) at OPEN, -1: none */
  long long page_size; /* the database's page size, read under a limit */
  int spill0;        /* pages spilled to the log before this transaction */
  int in_change;     /* a change is under way within its savepoint */
  int limit_told;    /* the file size limit was met and said */
  uint32_t recmax;   /* record size and key layout that the statements */
  size_t shape_len;  /* and the rows held back were made for */
  unsigned char shape[FH_MAX_KEYS * (8 + 8 * FH_MAX_COMPS) + 8];
};

/* Opens (and for OUTPUT or a file created now, builds) the database of f;
 * checks the stored attributes against the block. Returns a status. */
int fh_db_open(struct fh_file *f, const struct fh_schema *schema, int exists);
/* Commits, makes the changes durable and closes; returns a status. The
 * store may be kept open for the next OPEN of the file in the process
 * (see fh_db_end_kept). */
int fh_db_close(struct fh_file *f);
/* Closes the stores kept after CLOSE, as the last CLOSE of each file did
 * before they were kept: at the end of the run (`last`: from then on a
 * CLOSE keeps none) and before a fork. Stores of another process (the
 * parent of a forked one) are left alone. */
void fh_db_end_kept(int last);
/* For the commit timer: folds the log of each kept store unused for the
 * commit period into its file; returns the milliseconds until the next
 * is due, or -1 when none waits. */
long long fh_db_kept_due(void);

/* The prepared statement of a slot, reset and with its bindings cleared;
 * null when it cannot be prepared. */
sqlite3_stmt *fh_db_stmt(struct fh_file *f, unsigned slot);

/* READ NEXT steps on from the row the last READ NEXT gave when nothing
 * else ran on the file since: fh_db_keep_scan leaves its statement on
 * that row (tag: the key of reference it reads), fh_db_scan gives it back
 * for the same tag, and null when it is gone. Any other statement of the
 * file (fh_db_stmt), a commit and CLOSE end it. */
sqlite3_stmt *fh_db_scan(struct fh_file *f, unsigned tag);
void fh_db_keep_scan(struct fh_file *f, sqlite3_stmt *st, unsigned tag);

/* Called before every operation: commits the open transaction when it has
 * been open for FH_COMMIT_MS, and opens one when none is open (a read
 * snapshot for an input file, the write lock otherwise). Returns a status. */
int fh_db_enter(struct fh_file *f);
/* Commits the open transaction of f when it has been open for FH_COMMIT_MS;
 * returns the milliseconds until it is due, or -1 when f has none open now.
 * Called by the commit timer with the handler's lock held. */
long long fh_db_commit_due(struct fh_file *f);

/* WRITE of a record of an indexed file whose only key is the prime key:
 * when the key is above every key of the file, the row is held back and
 * inserted with the next ones (FH_APPEND_ROWS at a time, one statement
 * for all), which no duplicate can stop. The rows held back go into the
 * file before any other statement of the file runs (fh_db_stmt) and
 * before a commit; an insert that fails then loses the changes since the
 * last commit point, as a failed commit does. Returns FH_ST_OK when the
 * row was taken, FH_DB_NOT_TAKEN when the caller must insert it, or the
 * status of a failure. */
#define FH_DB_NOT_TAKEN (-1)
int fh_db_append(struct fh_file *f, const unsigned char *key, uint32_t klen,
                 const unsigned char *rec, uint32_t rlen);

/* A WRITE or REWRITE under a file size limit (ulimit -f, known at OPEN):
 * fh_db_limit_begin enters the transaction and opens a savepoint; the
 * change is made; fh_db_limit_end, given its status, takes the change back
 * when it failed, or when the database or its log could then pass the
 * limit at the next commit point, which gives 24 (the boundary of the
 * file). So every change that returned a success is kept within the
 * limit. Without a limit both do nothing. Each returns a status. */
int fh_db_limit_begin(struct fh_file *f);
int fh_db_limit_end(struct fh_file *f, int status);

/* Counts one change and commits when FH_COMMIT_RECORDS are reached. */
int fh_db_changed(struct fh_file *f);

/* A sqlite result code as a file status (`writing` for space errors). */
int fh_db_status(int rc, int writing);

/* After an operation on f that ended with an I/O error status: says on
 * standard error what went wrong, and when the error took the open
 * transaction with it (changes already acknowledged are lost), makes the
 * file fail every later operation. */
void fh_db_failed_op(struct fh_file *f, int status);

/* The name of the VFS that checks page checksums, or null when it could
 * not be registered (fh_vfs.c). */
const char *fh_vfs_name(void);

/* Runs a prepared statement that returns at most one row: SQLITE_ROW,
 * SQLITE_DONE or an error code. */
int fh_db_step(sqlite3_stmt *st);

/* Runs a lookup: FH_ST_OK when it gives a row (left unreset), `none` when
 * it gives none, else the error's status. */
int fh_db_row(sqlite3_stmt *st, int none);

/* Copies the blob of column `col` into the record area and sets the record
 * length; returns FH_ST_OK or FH_ST_BAD_LENGTH. */
int fh_db_load_record(struct fh_file *f, sqlite3_stmt *st, int col);

#endif /* VEXTFH_FH_DB_H */
