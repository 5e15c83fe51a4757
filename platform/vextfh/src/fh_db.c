/* SQLite storage shared by relative and indexed files. Every statement is
 * prepared once per open file with bound parameters; SQL text is only ever
 * built from constants and small integers (column numbers), never from
 * record data or file names. */
#include "fh_db.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

/* Monotonic milliseconds for the commit timer. */
static long long now_ms(void) {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return (long long)ts.tv_sec * 1000 + ts.tv_nsec / 1000000;
}

/* The same clock read cheaply, a few milliseconds behind at most: for the
 * test of a transaction's age that every operation makes. */
static long long now_coarse_ms(void) {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
  return (long long)ts.tv_sec * 1000 + ts.tv_nsec / 1000000;
}

int fh_db_status(int rc, int writing) {
  switch (rc & 0xFF) {
  case SQLITE_OK:
  case SQLITE_DONE:
  case SQLITE_ROW:
    return FH_ST_OK;
  case SQLITE_CONSTRAINT:
    return FH_ST_DUP_KEY;
  case SQLITE_TOOBIG:
    return writing ? FH_ST_BOUNDARY : FH_ST_IO_ERROR;
  case SQLITE_NOTADB:
  case SQLITE_SCHEMA:
    return FH_ST_ATTRIBUTES;
  case SQLITE_READONLY:
  case SQLITE_PERM:
  case SQLITE_AUTH:
    return FH_ST_MODE_DENIED;
  default:
    return FH_ST_IO_ERROR;
  }
}

int fh_db_step(sqlite3_stmt *st) {
  int rc = sqlite3_step(st);
  if (rc != SQLITE_ROW)
    sqlite3_reset(st);
  return rc;
}

int fh_db_row(sqlite3_stmt *st, int none) {
  int rc = fh_db_step(st);
  if (rc == SQLITE_ROW)
    return FH_ST_OK;
  return rc == SQLITE_DONE ? none : fh_db_status(rc, 0);
}

/* Runs constant SQL text. */
static int exec_sql(sqlite3 *db, const char *sql) {
  return sqlite3_exec(db, sql, NULL, NULL, NULL);
}

/* Runs constant SQL text of one statement that every operation or CLOSE
 * may run (BEGIN, COMMIT), prepared once per store in *st. */
static int exec_kept(struct fh_db *d, sqlite3_stmt **st, const char *sql) {
  if (!*st && sqlite3_prepare_v3(d->db, sql, -1, SQLITE_PREPARE_PERSISTENT,
                                 st, NULL) != SQLITE_OK)
    return exec_sql(d->db, sql);
  int rc = sqlite3_step(*st);
  sqlite3_reset(*st);
  return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

static long long lock_wait_ms(void);
static int log_hook(void *arg, sqlite3 *db, const char *name, int frames);
static int checkpoint(struct fh_db *d, int mode);
static void note_limit(struct fh_db *d);
static const unsigned char *log_index(struct fh_db *d);

/* Says on standard error what a failed SQLite call met; err is the
 * system's error number behind it, or 0. */
static void complain_rc(struct fh_file *f, int rc, int err) {
  char what[256];
  if (err == EMFILE || err == ENFILE) {
    fh_complain_errno(f, err);
    return;
  }
  switch (rc & 0xFF) {
  case SQLITE_BUSY:
  case SQLITE_LOCKED:
    snprintf(what, sizeof what,
             "another program held the file locked beyond the lock wait of "
             "%lld s (QMCOB_FILE_LOCK_WAIT)",
             lock_wait_ms() / 1000);
    break;
  case SQLITE_CORRUPT:
  case SQLITE_NOTADB:
    snprintf(what, sizeof what, "the file is damaged");
    break;
  case SQLITE_FULL:
    snprintf(what, sizeof what, "the disk is full");
    break;
  case SQLITE_IOERR:
    if (rc == SQLITE_IOERR_DATA) {
      snprintf(what, sizeof what,
               "the file is damaged (a page does not match its checksum)");
      break;
    }
    /* fall through */
  default: {
    if (err)
      snprintf(what, sizeof what, "%s (%s)", sqlite3_errstr(rc),
               strerror(err));
    else
      snprintf(what, sizeof what, "%s", sqlite3_errstr(rc));
    break;
  }
  }
  fh_complain(f, what);
}

/* Stores one metadata value (an integer, or a blob when blob is not null). */
static int put_meta(sqlite3 *db, const char *k, int64_t iv,
                    const unsigned char *blob, size_t blen) {
  sqlite3_stmt *st = NULL;
  int rc = sqlite3_prepare_v2(
      db, "INSERT OR REPLACE INTO qmfh_meta(k, v) VALUES (?1, ?2)", -1, &st,
      NULL);
  if (rc != SQLITE_OK)
    return rc;
  sqlite3_bind_text(st, 1, k, -1, SQLITE_STATIC);
  if (blob)
    sqlite3_bind_blob(st, 2, blen ? (const void *)blob : "", (int)blen,
                      SQLITE_STATIC);
  else
    sqlite3_bind_int64(st, 2, iv);
  rc = sqlite3_step(st);
  sqlite3_finalize(st);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

/* The layout of the pages of an open database, which a file made anew in
 * its place keeps: page size, bytes reserved for checksums, application
 * id (whether the checksums bind the page number). */
struct page_layout {
  sqlite3_int64 page_size, application_id;
  int reserve;
};

static sqlite3_int64 pragma_value(sqlite3 *db, const char *sql);

/* Reads the layout of db, the database of a file. The reserve is byte 20
 * of the header in the file itself: no pragma gives it, and it never
 * changes once the first page is written. A file whose first page has not
 * reached it yet is one this handler is making, with its own reserve. */
static int read_layout(sqlite3 *db, struct page_layout *l) {
  l->page_size = pragma_value(db, "PRAGMA page_size");
  l->application_id = pragma_value(db, "PRAGMA application_id");
  if (l->page_size <= 0 || l->application_id == -1)
    return SQLITE_IOERR;
  l->reserve = FH_CHECKSUM_BYTES;
  /* Read through the connection's own file: no further descriptor. */
  unsigned char h[100];
  sqlite3_file *file = NULL;
  if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) !=
          SQLITE_OK ||
      !file || !file->pMethods)
    return SQLITE_IOERR;
  int rc = file->pMethods->xRead(file, h, (int)sizeof h, 0);
  if (rc == SQLITE_OK && memcmp(h, "SQLite format 3", 16) == 0)
    l->reserve = h[20];
  /* A file shorter than the header is one being made. */
  return rc == SQLITE_IOERR_SHORT_READ ? SQLITE_OK : rc;
}

/* Creates the empty tables of a file in db, within the transaction open
 * there. */
static int create_tables(struct fh_file *f, sqlite3 *db,
                         const struct fh_schema *schema) {
  unsigned char keys[FH_MAX_KEYS * (8 + 8 * FH_MAX_COMPS) + 8];
  char ddl[FH_MAX_KEYS * 160 + 512];
  size_t klen = fh_key_encode(f, keys, sizeof keys);
  schema->ddl(f, ddl, sizeof ddl);
  int rc = exec_sql(db, "CREATE TABLE qmfh_meta(k TEXT PRIMARY KEY, v)");
  if (rc == SQLITE_OK)
    rc = exec_sql(db, ddl);
  if (rc == SQLITE_OK)
    rc = put_meta(db, "organization", schema->org, NULL, 0);
  if (rc == SQLITE_OK)
    rc = put_meta(db, "keys", 0, keys, klen);
  if (rc == SQLITE_OK)
    rc = put_meta(db, "seq", 1, NULL, 0);
  return rc;
}

/* Builds the empty tables of a file in db, a database of its own, with
 * the layout l. */
static int build_tables(struct fh_file *f, sqlite3 *db,
                        const struct fh_schema *schema,
                        const struct page_layout *l) {
  char sql[96];
  int reserve = l->reserve;
  sqlite3_file_control(db, "main", SQLITE_FCNTL_RESERVE_BYTES, &reserve);
  snprintf(sql, sizeof sql, "PRAGMA page_size=%lld;PRAGMA application_id=%lld",
           (long long)l->page_size, (long long)l->application_id);
  int rc = exec_sql(db, sql);
  if (rc == SQLITE_OK)
    rc = exec_sql(db, "BEGIN");
  if (rc == SQLITE_OK)
    rc = create_tables(f, db, schema);
  if (rc == SQLITE_OK)
    rc = exec_sql(db, "COMMIT");
  return rc;
}

/* Makes the database of a file opened OUTPUT, or created by OPEN, an
 * empty file with the block's keys. The empty tables are built in memory
 * with the file's page layout and copied over the whole database in one
 * transaction (SQLite's backup), which leaves the database those few
 * pages long: what the file held before is neither read nor written, so
 * emptying a large file costs what making a new one does. A kill before
 * the commit leaves the file as it was, after it the new one; programs
 * that share the file see the change as any other committed one. */
static int build_schema(struct fh_file *f, sqlite3 *db,
                        const struct fh_schema *schema) {
  struct page_layout l;
  int rc = read_layout(db, &l);
  if (rc != SQLITE_OK)
    return rc;
  sqlite3 *mem = NULL;
  rc = sqlite3_open_v2(":memory:", &mem,
                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, NULL);
  if (rc == SQLITE_OK)
    rc = build_tables(f, mem, schema, &l);
  if (rc == SQLITE_OK) {
    sqlite3_backup *b = sqlite3_backup_init(db, "main", mem, "main");
    if (!b) {
      rc = sqlite3_errcode(db);
    } else {
      rc = sqlite3_backup_step(b, -1);
      int frc = sqlite3_backup_finish(b);
      rc = rc == SQLITE_DONE ? frc : rc;
    }
  }
  sqlite3_close(mem);
  if (rc == SQLITE_OK)
    f->db->seq = 1;
  return rc;
}

/* True when the database holds no table at all: a file whose first OPEN
 * OUTPUT ended before its empty structure was committed. */
static int lacks_structure(sqlite3 *db) {
  sqlite3_stmt *st = NULL;
  if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master LIMIT 1", -1, &st,
                         NULL) != SQLITE_OK)
    return 0;
  int rc = sqlite3_step(st);
  sqlite3_finalize(st);
  return rc == SQLITE_DONE;
}

/* Gives a database without tables (a file made by this OPEN, or one whose
 * first OPEN OUTPUT was cut short) the empty tables of the block's file,
 * looking again under the write lock whether it still has none: where two
 * programs make one file at once, the one that comes second opens the
 * tables, and the records, that the first gave it. */
static int give_structure(struct fh_file *f, sqlite3 *db,
                          const struct fh_schema *schema) {
  if (!lacks_structure(db))
    return SQLITE_OK;
  int rc = exec_sql(db, "BEGIN IMMEDIATE");
  if (rc != SQLITE_OK)
    return rc;
  int build = lacks_structure(db);
  if (build)
    rc = create_tables(f, db, schema);
  if (rc == SQLITE_OK)
    rc = exec_sql(db, "COMMIT");
  if (rc != SQLITE_OK)
    exec_sql(db, "ROLLBACK");
  else if (build)
    f->db->seq = 1;
  return rc;
}

/* Compares the stored organization and keys with the block's; loads the
 * duplicate sequence counter. Returns a status. */
static int check_schema(struct fh_file *f, sqlite3 *db,
                        const struct fh_schema *schema) {
  unsigned char keys[FH_MAX_KEYS * (8 + 8 * FH_MAX_COMPS) + 8];
  size_t klen = fh_key_encode(f, keys, sizeof keys);
  /* Prepared once per store: every OPEN through a kept store runs it. */
  sqlite3_stmt *st = f->db->st_meta;
  int rc = st ? SQLITE_OK
              : sqlite3_prepare_v3(db, "SELECT k, v FROM qmfh_meta", -1,
                                   SQLITE_PREPARE_PERSISTENT, &st, NULL);
  if (rc != SQLITE_OK)
    return (rc & 0xFF) == SQLITE_ERROR ? FH_ST_ATTRIBUTES
                                       : fh_db_status(rc, 0);
  f->db->st_meta = st;
  int seen = 0, status = FH_ST_OK, other_keys = 0;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    const char *k = (const char *)sqlite3_column_text(st, 0);
    if (!k)
      continue;
    if (strcmp(k, "organization") == 0) {
      seen |= 1;
      if (sqlite3_column_int64(st, 1) != schema->org)
        status = FH_ST_ATTRIBUTES;
    } else if (strcmp(k, "keys") == 0) {
      seen |= 2;
      const void *b = sqlite3_column_blob(st, 1);
      int n = sqlite3_column_bytes(st, 1);
      if ((size_t)n != klen || (n && memcmp(b, keys, klen) != 0)) {
        /* A program may declare fewer alternate keys than the file has. */
        if (schema->org == QMCOB_ORG_INDEXED && !other_keys && n > 0 &&
            fh_key_adopt(f, b, (size_t)n) == FH_ST_OK)
          other_keys = 1;
        else
          status = FH_ST_ATTRIBUTES;
      }
    } else if (strcmp(k, "seq") == 0) {
      f->db->seq = sqlite3_column_int64(st, 1);
    }
  }
  sqlite3_reset(st);
  if (rc != SQLITE_DONE)
    return fh_db_status(rc, 0);
  if (seen != 3)
    return FH_ST_ATTRIBUTES;
  return status;
}

/* Reads the organization the database records into *org (0 when it
 * records none, as a database without our tables). Returns a status. */
static int stored_org(sqlite3 *db, sqlite3_int64 *org) {
  sqlite3_stmt *st = NULL;
  *org = 0;
  int rc = sqlite3_prepare_v2(
      db, "SELECT v FROM qmfh_meta WHERE k = 'organization'", -1, &st, NULL);
  if (rc != SQLITE_OK)
    return (rc & 0xFF) == SQLITE_ERROR ? FH_ST_OK : fh_db_status(rc, 0);
  rc = sqlite3_step(st);
  if (rc == SQLITE_ROW)
    *org = sqlite3_column_int64(st, 0);
  sqlite3_finalize(st);
  return rc == SQLITE_ROW || rc == SQLITE_DONE ? FH_ST_OK : fh_db_status(rc, 0);
}

/* OPEN OUTPUT of an existing indexed file empties it but keeps the keys
 * it was made with when the program declares some of them: the same
 * prime key and only alternate keys the file holds (with the same
 * DUPLICATES rule), so a program that declares fewer keys does not take
 * the others away from the next one. A program that declares another
 * prime key, or a key the file lacks, defines the file anew with its own
 * keys, as does OPEN OUTPUT of anything else. */
static int keep_file_keys(struct fh_file *f, sqlite3 *db,
                          const struct fh_schema *schema) {
  sqlite3_int64 org = 0;
  if (schema->org != QMCOB_ORG_INDEXED)
    return FH_ST_OK;
  int status = stored_org(db, &org);
  if (status != FH_ST_OK || org != QMCOB_ORG_INDEXED)
    return status;
  status = check_schema(f, db, schema);
  if (status == FH_ST_ATTRIBUTES)
    status = fh_key_parse(f);
  return status;
}

/* How long a program waits for the write lock that another program holds
 * (QMCOB_FILE_LOCK_WAIT, in seconds) before the operation fails. */
static long long lock_wait_ms(void) {
  const char *v = getenv("QMCOB_FILE_LOCK_WAIT");
  char *end = NULL;
  long long secs = v && *v ? strtoll(v, &end, 10) : -1;
  return (secs >= 0 && end && *end == '\0') ? secs * 1000
                                             : FH_LOCK_WAIT_SECONDS * 1000LL;
}

/* The busy handler: polls for the lock every millisecond, so that a
 * writer that lets it go is followed quickly by one that waits, until the
 * wait has lasted lock_wait_ms(). */
static int wait_for_lock(void *arg, int count) {
  struct fh_db *d = arg;
  long long now = now_ms();
  if (count == 0) {
    d->lock_wait_start = now;
    d->lock_wait_limit = lock_wait_ms();
  }
  if (now - d->lock_wait_start >= d->lock_wait_limit)
    return 0;
  struct timespec ts = {0, 1000000};
  nanosleep(&ts, NULL);
  return 1;
}

/* Runs constant SQL text that may meet another program's lock, waiting
 * for it as wait_for_lock does: SQLite gives up at once, without its busy
 * handler, on a change of journal mode that meets a lock. */
static int exec_waiting(struct fh_db *d, sqlite3 *db, const char *sql) {
  int rc, count = 0;
  while (((rc = exec_sql(db, sql)) & 0xFF) == SQLITE_BUSY &&
         wait_for_lock(d, count++))
    ;
  return rc;
}

/* The integer a PRAGMA gives, or -1 when it cannot be read. */
static sqlite3_int64 pragma_value(sqlite3 *db, const char *sql) {
  sqlite3_stmt *st = NULL;
  sqlite3_int64 n = -1;
  if (sqlite3_prepare_v2(db, sql, -1, &st, NULL) == SQLITE_OK &&
      sqlite3_step(st) == SQLITE_ROW)
    n = sqlite3_column_int64(st, 0);
  sqlite3_finalize(st);
  return n;
}

#define FH_STR(x) #x
#define FH_XSTR(x) FH_STR(x)

/* Gives a database that has no page yet the header mark of checksums that
 * bind each page's number before its first page is written, so that its
 * pages carry such checksums from the start. A database with pages keeps
 * the checksums it was made with. */
static int mark_new(sqlite3 *db) {
  if (pragma_value(db, "PRAGMA page_count") != 0)
    return SQLITE_OK;
  int rc = exec_sql(db, "BEGIN IMMEDIATE");
  if (rc != SQLITE_OK)
    return rc;
  /* The write transaction makes page 1; another program may have made
   * more meanwhile. Page 1 alone is written again whole with the mark. */
  if (pragma_value(db, "PRAGMA page_count") <= 1 &&
      pragma_value(db, "PRAGMA application_id") == 0)
    rc = exec_sql(db, "PRAGMA application_id=" FH_XSTR(FH_APPLICATION_ID_CRC));
  if (rc == SQLITE_OK)
    rc = exec_sql(db, "COMMIT");
  if (rc != SQLITE_OK)
    exec_sql(db, "ROLLBACK");
  return rc;
}

/* Opens the connection with the journal and durability settings. A new
 * database reserves room for a checksum in every page, bound to the
 * page's number (mark_new). The page cache is
 * held to 2 MB: a program reads and writes records a page at a time in key
 * or file order, and the pages of a larger file stay in the system's file
 * cache; a larger cache only grew with the file. */
static int connect(struct fh_file *f, int flags, sqlite3 **out, int *err) {
  char dbpath[FH_PATH_MAX + 3];
  /* "./" keeps names such as ":memory:" or "file:..." ordinary paths. */
  snprintf(dbpath, sizeof dbpath, "%s%s", f->path[0] == '/' ? "" : "./",
           f->path);
  sqlite3 *db = NULL;
  /* Every use of a connection is under the handler's lock: SQLite need
   * not lock it again on each call. */
  int rc = sqlite3_open_v2(dbpath, &db, flags | SQLITE_OPEN_NOMUTEX,
                           fh_vfs_name());
  if (rc == SQLITE_OK) {
    int reserve = FH_CHECKSUM_BYTES;
    sqlite3_file_control(db, "main", SQLITE_FCNTL_RESERVE_BYTES, &reserve);
    sqlite3_busy_handler(db, wait_for_lock, f->db);
    rc = exec_sql(db, "PRAGMA synchronous=NORMAL;"
                      "PRAGMA cache_size=-2048");
    sqlite3_wal_hook(db, log_hook, f->db);
  }
  int read_only = (flags & SQLITE_OPEN_READONLY) != 0;
  if (rc == SQLITE_OK && !read_only)
    rc = mark_new(db);
  /* A file opened INPUT is read in the mode it lies in (leave_log). */
  if (rc == SQLITE_OK)
    rc = read_only || f->open_mode == QMCOB_OPEN_INPUT
             ? exec_sql(db, "PRAGMA schema_version")
             : exec_waiting(f->db, db, "PRAGMA journal_mode=WAL");
  /* SQLite here zeroes every page and record it frees, so that damage a
   * weaker page check misses cannot lead to records deleted before. The
   * CRC of each page catches such damage: a file that has it only has the
   * records freed within pages written anyway cleared, and leaves freed
   * pages as they are (emptying a large file then writes little). */
  if (rc == SQLITE_OK &&
      pragma_value(db, "PRAGMA application_id") == FH_APPLICATION_ID_CRC)
    rc = exec_sql(db, "PRAGMA secure_delete=FAST");
  if (rc != SQLITE_OK) {
    /* The ROLLBACK after a failed step may have cleared the code. */
    if (db && (sqlite3_extended_errcode(db) & 0xFF) == (rc & 0xFF))
      rc = sqlite3_extended_errcode(db);
    /* The system's error counts only where a system call failed: a page
     * check that fails (SQLITE_IOERR_DATA) leaves an older errno there. */
    int sys = (rc & 0xFF) == SQLITE_CANTOPEN ||
              ((rc & 0xFF) == SQLITE_IOERR && rc != SQLITE_IOERR_DATA);
    *err = db && sys ? sqlite3_system_errno(db) : 0;
    sqlite3_close_v2(db);
    return rc;
  }
  *out = db;
  return SQLITE_OK;
}

/* True when the environment asks for PRAGMA quick_check at OPEN. */
static int quick_check_wanted(void) {
  const char *v = getenv("QMCOB_FILE_QUICK_CHECK");
  return v && *v && strcmp(v, "0") != 0;
}

/* PRAGMA quick_check of an opened database: FH_ST_OK when it finds
 * nothing wrong. */
static int quick_check(struct fh_file *f, sqlite3 *db) {
  sqlite3_stmt *st = NULL;
  int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, NULL);
  int ok = 0;
  if (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) {
    const char *r = (const char *)sqlite3_column_text(st, 0);
    ok = r && strcmp(r, "ok") == 0;
    rc = sqlite3_step(st);
  }
  int erc = sqlite3_extended_errcode(db), serr = sqlite3_system_errno(db);
  sqlite3_finalize(st);
  if (ok && rc == SQLITE_DONE)
    return FH_ST_OK;
  if (rc == SQLITE_ROW || rc == SQLITE_DONE)
    fh_complain(f, "the file is damaged (PRAGMA quick_check found faults)");
  else
    complain_rc(f, erc, serr);
  return FH_ST_IO_ERROR;
}

/* Lets go of a READ NEXT statement left on its row. */
static void end_scan(struct fh_db *d) {
  if (d->scan)
    sqlite3_reset(d->scan);
  d->scan = NULL;
}

sqlite3_stmt *fh_db_scan(struct fh_file *f, unsigned tag) {
  struct fh_db *d = f->db;
  sqlite3_stmt *st = d->scan;
  if (st && d->scan_tag == tag) {
    d->scan = NULL;
    return st;
  }
  end_scan(d);
  return NULL;
}

void fh_db_keep_scan(struct fh_file *f, sqlite3_stmt *st, unsigned tag) {
  struct fh_db *d = f->db;
  if (d->scan != st)
    end_scan(d);
  d->scan = st;
  d->scan_tag = tag;
}

/* The rows held back by fh_db_append, and the largest key the table can
 * hold while this transaction lasts (the write lock keeps other programs
 * out): a key above it cannot be a duplicate. */
struct fh_append {
  unsigned n;                     /* rows waiting */
  uint32_t klen, rcap;            /* key length, record room of a row */
  uint32_t rlen[FH_APPEND_ROWS];  /* record lengths */
  unsigned char *rows;            /* FH_APPEND_ROWS rows: key, record */
  int bound_known, bound_none;    /* bound read; the table is empty */
  unsigned char *bound;
  sqlite3_stmt *one, *many, *max; /* INSERT of one and of all rows, max */
};

static void append_free(struct fh_db *d) {
  struct fh_append *a = d->app;
  if (!a)
    return;
  sqlite3_finalize(a->one);
  sqlite3_finalize(a->many);
  sqlite3_finalize(a->max);
  free(a->rows);
  free(a->bound);
  free(a);
  d->app = NULL;
}

/* Inserts the rows waiting; an SQLite result code. */
static int append_flush(struct fh_db *d) {
  struct fh_append *a = d->app;
  if (!a || a->n == 0)
    return SQLITE_OK;
  int rc = SQLITE_OK;
  size_t row = (size_t)a->klen + a->rcap;
  for (unsigned i = 0; i < a->n && rc == SQLITE_OK;) {
    unsigned take = a->n - i == FH_APPEND_ROWS ? FH_APPEND_ROWS : 1;
    sqlite3_stmt *st = take == 1 ? a->one : a->many;
    for (unsigned j = 0; j < take; ++j, ++i) {
      const unsigned char *r = a->rows + i * row;
      sqlite3_bind_blob(st, (int)(2 * j + 1), r, (int)a->klen, SQLITE_STATIC);
      sqlite3_bind_blob(st, (int)(2 * j + 2), a->rlen[i] ? r + a->klen : r,
                        (int)a->rlen[i], SQLITE_STATIC);
    }
    rc = sqlite3_step(st);
    sqlite3_reset(st);
    rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
  }
  a->n = 0;
  return rc;
}

/* Prepares the statements and the room of the rows held back. */
static struct fh_append *append_new(struct fh_db *d, uint32_t klen,
                                    uint32_t rcap) {
  struct fh_append *a = calloc(1, sizeof *a);
  if (!a)
    return NULL;
  a->klen = klen;
  a->rcap = rcap;
  a->rows = malloc(((size_t)klen + rcap) * FH_APPEND_ROWS);
  a->bound = malloc(klen);
  char sql[32 + 8 * FH_APPEND_ROWS];
  size_t n = (size_t)snprintf(sql, sizeof sql,
                              "INSERT INTO qmfh_data(k0, data) VALUES (?,?)");
  for (unsigned i = 1; i < FH_APPEND_ROWS && n < sizeof sql; ++i)
    n += (size_t)snprintf(sql + n, sizeof sql - n, ",(?,?)");
  unsigned pf = SQLITE_PREPARE_PERSISTENT;
  if (!a->rows || !a->bound ||
      sqlite3_prepare_v3(d->db, sql, -1, pf, &a->many, NULL) != SQLITE_OK ||
      sqlite3_prepare_v3(d->db,
                         "INSERT INTO qmfh_data(k0, data) VALUES (?1, ?2)", -1,
                         pf, &a->one, NULL) != SQLITE_OK ||
      sqlite3_prepare_v3(d->db, "SELECT max(k0) FROM qmfh_data", -1, pf,
                         &a->max, NULL) != SQLITE_OK) {
    d->app = a;
    append_free(d);
    return NULL;
  }
  return a;
}

/* Reads the largest key of the table as the bound; 0 when it cannot. */
static int append_bound(struct fh_append *a) {
  int rc = sqlite3_step(a->max);
  int ok = rc == SQLITE_ROW;
  if (ok && sqlite3_column_type(a->max, 0) == SQLITE_NULL) {
    a->bound_none = 1;
  } else if (ok && (uint32_t)sqlite3_column_bytes(a->max, 0) == a->klen) {
    memcpy(a->bound, sqlite3_column_blob(a->max, 0), a->klen);
    a->bound_none = 0;
  } else {
    ok = 0;
  }
  sqlite3_reset(a->max);
  a->bound_known = ok;
  return ok;
}

/* Ends the open transaction after a failure that took its changes with
 * it: rolls it back and, when changes acknowledged since the last commit
 * point are lost, says so and fails every later operation on the file, so
 * that no program takes a later success for those records. erc and serr
 * are the failure's SQLite code and system error number. */
static int lose_txn(struct fh_file *f, int erc, int serr) {
  struct fh_db *d = f->db;
  exec_sql(d->db, "ROLLBACK");
  if (d->app)
    d->app->n = 0;
  if (d->pending == 0)
    return FH_ST_OK;
  complain_rc(f, erc, serr);
  fh_complain(f, "the changes since the last commit point are lost; "
                 "the file takes no further operation until CLOSE");
  f->failed = FH_ST_IO_ERROR;
  return FH_ST_IO_ERROR;
}

/* The failure's SQLite code and system error number, for lose_txn. */
static void failure_codes(struct fh_db *d, int *erc, int *serr) {
  *erc = sqlite3_extended_errcode(d->db);
  /* The write that failed is the last system call that did. */
  *serr = sqlite3_system_errno(d->db) ? sqlite3_system_errno(d->db) : errno;
}

/* Commits the open transaction, storing the sequence counter with it. A
 * commit that fails loses the changes since the last commit point. */
static int commit(struct fh_file *f) {
  struct fh_db *d = f->db;
  end_scan(d);
  if (!d->in_txn)
    return FH_ST_OK;
  errno = 0;
  int rc = append_flush(d);
  if (rc == SQLITE_OK && d->seq_dirty) {
    rc = put_meta(d->db, "seq", d->seq, NULL, 0);
    d->seq_dirty = 0;
  }
  if (rc == SQLITE_OK)
    rc = exec_kept(d, &d->st_commit, "COMMIT");
  int status = FH_ST_OK;
  if (rc != SQLITE_OK) {
    int erc, serr;
    failure_codes(d, &erc, &serr);
    status = lose_txn(f, erc, serr);
  } else if (d->limit >= 0) {
    /* Under a file size limit the log starts again from its beginning
     * with the next transaction, so that it never holds more than one. */
    checkpoint(d, SQLITE_CHECKPOINT_PASSIVE);
  }
  /* The end of a transaction that reached its commit point: the next one
   * first gives waiting programs a turn at the lock. */
  long long now = now_ms();
  d->commit_ms = (d->pending >= FH_COMMIT_RECORDS ||
                  now - d->txn_start_ms >= FH_COMMIT_MS)
                     ? now
                     : 0;
  d->in_txn = 0;
  d->pending = 0;
  return status;
}

/* Inserts the rows held back before another statement of the file runs;
 * FH_ST_OK, or 30 when that failed (the transaction is then lost). */
static int append_settle(struct fh_file *f) {
  struct fh_db *d = f->db;
  if (!d->app || d->app->n == 0)
    return FH_ST_OK;
  errno = 0;
  int rc = append_flush(d);
  if (rc == SQLITE_OK)
    return FH_ST_OK;
  int erc, serr;
  failure_codes(d, &erc, &serr);
  lose_txn(f, erc, serr);
  d->in_txn = 0;
  d->pending = 0;
  d->commit_ms = 0;
  return FH_ST_IO_ERROR;
}

int fh_db_append(struct fh_file *f, const unsigned char *key, uint32_t klen,
                 const unsigned char *rec, uint32_t rlen) {
  struct fh_db *d = f->db;
  if (klen == 0 || f->recmax > FH_APPEND_MAX_RECORD || rlen > f->recmax ||
      f->open_mode == QMCOB_OPEN_INPUT || d->limit >= 0)
    return FH_DB_NOT_TAKEN;
  int status = fh_db_enter(f);
  if (status != FH_ST_OK)
    return status;
  if (!d->app && !(d->app = append_new(d, klen, f->recmax)))
    return FH_DB_NOT_TAKEN;
  struct fh_append *a = d->app;
  if (klen != a->klen || (!a->bound_known && !append_bound(a)) ||
      (!a->bound_none && memcmp(key, a->bound, klen) <= 0))
    return FH_DB_NOT_TAKEN;
  if (a->n == FH_APPEND_ROWS && append_settle(f) != FH_ST_OK)
    return FH_ST_IO_ERROR;
  /* A READ NEXT goes on from the file as it is now. */
  end_scan(d);
  unsigned char *r = a->rows + (size_t)a->n * ((size_t)klen + a->rcap);
  memcpy(r, key, klen);
  if (rlen)
    memcpy(r + klen, rec, rlen);
  a->rlen[a->n++] = rlen;
  memcpy(a->bound, key, klen);
  a->bound_none = 0;
  return FH_ST_OK;
}

/* Commits the transactions that other open blocks hold on the same
 * database, so that this block can take the lock and sees their changes.
 * Returns 1 when one of them had uncommitted changes. */
static int release_others(struct fh_file *f) {
  int changed = 0;
  if (f->ino == 0)
    return 0;
  for (struct fh_file *g = fh_open_list(); g; g = g->next) {
    if (g == f || !g->db || !g->db->in_txn || g->dev != f->dev ||
        g->ino != f->ino)
      continue;
    changed |= g->db->pending > 0;
    commit(g);
  }
  return changed;
}

void fh_db_failed_op(struct fh_file *f, int status) {
  struct fh_db *d = f->db;
  /* A failed commit has said what it met. */
  if (!d || !d->db || f->failed)
    return;
  complain_rc(f, sqlite3_extended_errcode(d->db), sqlite3_system_errno(d->db));
  /* SQLite rolls a transaction back by itself after some errors. */
  if (d->in_txn && sqlite3_get_autocommit(d->db)) {
    if (d->pending > 0) {
      fh_complain(f, "the changes since the last commit point are lost; "
                     "the file takes no further operation until CLOSE");
      f->failed = status;
    }
    d->in_txn = 0;
    d->pending = 0;
  }
}

/* True when the program may write the file and make files in its folder
 * (the log and index beside it). */
static int may_write_beside(const char *path) {
  if (access(path, W_OK) != 0)
    return 0;
  char dir[FH_PATH_MAX];
  const char *slash = strrchr(path, '/');
  if (!slash)
    return access(".", W_OK | X_OK) == 0;
  size_t n = slash == path ? 1 : (size_t)(slash - path);
  if (n >= sizeof dir)
    return 0;
  memcpy(dir, path, n);
  dir[n] = '\0';
  return access(dir, W_OK | X_OK) == 0;
}

/* Takes away, after a failed OPEN, the file it made (with what SQLite made
 * beside it), when the name still holds that file. */
static void remove_made(const char *path, const struct stat *made) {
  struct stat sb;
  if (stat(path, &sb) != 0 || sb.st_dev != made->st_dev ||
      sb.st_ino != made->st_ino)
    return;
  static const char *const beside[] = {"-wal", "-shm", "-journal"};
  char p[FH_PATH_MAX + 16];
  for (size_t i = 0; i < sizeof beside / sizeof beside[0]; ++i) {
    snprintf(p, sizeof p, "%s%s", path, beside[i]);
    unlink(p);
  }
  unlink(path);
}

/* A writer's OPEN of a file it may not write (an open flag of our own):
 * it is not served by a kept store, so that the OPEN fails as it would. */
#define FH_NOT_WRITABLE 0x40000000

/* Stores kept open after CLOSE, so that the next OPEN of the file in the
 * process takes the connection, its statements and the log's mode as
 * they are instead of building them again. They take at most an eighth
 * of the limit of open files (three descriptors each), and give way to an
 * OPEN that meets the limit (fh_db_give_way). The file as the store left
 * it (its identity, size and times, its header, the state of its log
 * index) is checked at the next OPEN and before its log is folded into it:
 * a file that was removed, renamed, replaced or changed by another
 * program meanwhile is opened anew, and a log is folded only into the
 * file it belongs to. */
#define FH_KEPT_MAX 16
#define FH_KEPT_SHARE 8
#define FH_KEPT_FDS 3

/* The bytes of the log index (the -shm file) that any connection's commit
 * or checkpoint changes: its header and the checkpoint's progress. */
#define FH_SHM_HEAD 48
#define FH_SHM_BACKFILL 96

struct fh_kept {
  struct fh_db *d;    /* null: a free entry */
  pid_t pid;
  char path[FH_PATH_MAX]; /* the file's path from the root */
  struct stat sb;     /* the file when its store was kept */
  unsigned char head[100];  /* its header then, read through the store */
  unsigned char shm[FH_SHM_HEAD + 4]; /* its log index then */
  long long since;    /* when it was kept */
  long long fold_ms;  /* when its log is due to be folded into the file */
};

static struct fh_kept kept[FH_KEPT_MAX];

/* How a store ends (end_store). */
enum { END_FOLD, END_CLOSE, END_AS_IS };
static int end_store(struct fh_db *d, int how);

/* The path of a file from the root, so that a kept store is found again
 * after the program changes its folder; "" when it does not fit. */
static void root_path(const char *path, char *out, size_t cap) {
  out[0] = '\0';
  if (path[0] == '/') {
    if (strlen(path) < cap)
      memcpy(out, path, strlen(path) + 1);
    return;
  }
  if (!getcwd(out, cap)) {
    out[0] = '\0';
    return;
  }
  size_t n = strlen(out);
  if (n + 1 + strlen(path) >= cap) {
    out[0] = '\0';
    return;
  }
  snprintf(out + n, cap - n, "/%s", path);
}

/* True when the file at the path is the one the store left. */
static int kept_unchanged(const struct fh_kept *k, const struct stat *sb) {
  return sb && sb->st_dev == k->sb.st_dev && sb->st_ino == k->sb.st_ino &&
         sb->st_size == k->sb.st_size &&
         sb->st_mtim.tv_sec == k->sb.st_mtim.tv_sec &&
         sb->st_mtim.tv_nsec == k->sb.st_mtim.tv_nsec &&
         sb->st_ctim.tv_sec == k->sb.st_ctim.tv_sec &&
         sb->st_ctim.tv_nsec == k->sb.st_ctim.tv_nsec;
}

/* Reads, through the store's own descriptor of its database, the file's
 * size and header, and the bytes of its log index that commits and
 * checkpoints change; 0 when they cannot be read. */
static int store_state(struct fh_db *d, sqlite3_int64 *size,
                       unsigned char head[100],
                       unsigned char shm[FH_SHM_HEAD + 4]) {
  sqlite3_file *file = NULL;
  if (sqlite3_file_control(d->db, "main", SQLITE_FCNTL_FILE_POINTER,
                           &file) != SQLITE_OK ||
      !file || !file->pMethods ||
      file->pMethods->xFileSize(file, size) != SQLITE_OK)
    return 0;
  memset(head, 0, 100);
  int rc = file->pMethods->xRead(file, head, 100, 0);
  if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ)
    return 0;
  memset(shm, 0, FH_SHM_HEAD + 4);
  const unsigned char *map = log_index(d);
  if (map) {
    memcpy(shm, map, FH_SHM_HEAD);
    memcpy(shm + FH_SHM_HEAD, map + FH_SHM_BACKFILL, 4);
  }
  return 1;
}

/* Notes the file as the store k leaves it now. */
static void kept_note(struct fh_kept *k, const struct stat *sb) {
  sqlite3_int64 size;
  k->sb = *sb;
  if (!store_state(k->d, &size, k->head, k->shm))
    memset(k->head, 0, sizeof k->head);
}

/* True when no other connection, of this process or another, has the
 * store's database open: each one holds a shared lock on a database in the
 * log's mode while it is open, so the exclusive lock is had only by the
 * last one (as SQLite itself finds when it closes). The lock is let go at
 * once. */
static int alone(struct fh_db *d) {
  sqlite3_file *file = NULL;
  if (sqlite3_file_control(d->db, "main", SQLITE_FCNTL_FILE_POINTER,
                           &file) != SQLITE_OK ||
      !file || !file->pMethods)
    return 0;
  int ok = file->pMethods->xLock(file, SQLITE_LOCK_EXCLUSIVE) == SQLITE_OK;
  /* A lock that was not had leaves the pending one. */
  file->pMethods->xUnlock(file, SQLITE_LOCK_SHARED);
  return ok;
}

/* What became of the file of the store k since it was kept. */
enum { KEPT_INTACT, KEPT_SHARED, KEPT_FOREIGN };

/* INTACT: the file is as the store left it, at its path or (renamed or
 * removed) wherever it now is. SHARED: another connection committed or
 * checkpointed since, or has the file open now (another program that
 * writes it, whose checkpoint may be under way): the log is theirs too,
 * and SQLite folds it as it does for them. FOREIGN: with no other
 * connection, the file was written over by other means (another
 * organization's OPEN, a copy over it): the log does not belong to it.
 * *at_path: the path still names the store's file. */
static int kept_fate(struct fh_kept *k, int *at_path) {
  struct stat sb;
  *at_path = stat(k->path, &sb) == 0 && sb.st_dev == k->sb.st_dev &&
             sb.st_ino == k->sb.st_ino;
  if (*at_path && kept_unchanged(k, &sb))
    return KEPT_INTACT;
  /* A store that never wrote the log has none of its own to fold or drop. */
  if (!k->d->wal)
    return KEPT_SHARED;
  sqlite3_int64 size;
  unsigned char head[100], shm[FH_SHM_HEAD + 4];
  if (!store_state(k->d, &size, head, shm))
    return KEPT_SHARED;
  if (memcmp(shm, k->shm, sizeof shm) != 0)
    return KEPT_SHARED;
  if (!*at_path && size == (sqlite3_int64)k->sb.st_size &&
      memcmp(head, k->head, sizeof head) == 0)
    return KEPT_INTACT;
  return alone(k->d) ? KEPT_FOREIGN : KEPT_SHARED;
}

/* Removes the log and its index beside the old name of a store's file
 * that the store closed without SQLite removing them (the file renamed or
 * removed, or written over by other means); only when the log holds
 * nothing (folded, or never to be folded and emptied). */
static void remove_beside(const char *path) {
  char p[FH_PATH_MAX + 8];
  struct stat sb;
  snprintf(p, sizeof p, "%s-wal", path);
  if (stat(p, &sb) == 0 && sb.st_size != 0)
    return;
  unlink(p);
  snprintf(p, sizeof p, "%s-shm", path);
  unlink(p);
}

/* Empties the log of a store whose file was written over by other means:
 * its pages belong to no file now. */
static void drop_log(struct fh_db *d) {
  sqlite3_file *log = NULL;
  if (sqlite3_file_control(d->db, "main", SQLITE_FCNTL_JOURNAL_POINTER,
                           &log) == SQLITE_OK &&
      log && log->pMethods)
    log->pMethods->xTruncate(log, 0);
}

/* Ends the kept store k. The changes its CLOSE left in the log go into
 * its file, wherever the file now is (renamed, the same file under another
 * name), and the store leaves it in rollback-journal mode, as the last
 * CLOSE did (where another program has it open too, the last one does);
 * a file written over by other means never gets the log, which is
 * emptied. Nothing is left beside the old name. */
static void kept_end(struct fh_kept *k) {
  int at_path;
  int fate = kept_fate(k, &at_path);
  struct fh_db *d = k->d;
  k->d = NULL;
  if (fate != KEPT_FOREIGN) {
    if (d->unfolded)
      checkpoint(d, SQLITE_CHECKPOINT_TRUNCATE);
    end_store(d, END_FOLD);
  } else {
    drop_log(d);
    end_store(d, END_AS_IS);
  }
  if (!at_path || fate == KEPT_FOREIGN)
    remove_beside(k->path);
}

/* Set at the end of the run: a CLOSE then keeps nothing. */
static int keep_none;

void fh_db_end_kept(int last) {
  pid_t self = getpid();
  keep_none |= last;
  for (unsigned i = 0; i < FH_KEPT_MAX; ++i) {
    if (!kept[i].d)
      continue;
    if (kept[i].pid == self)
      kept_end(&kept[i]);
    kept[i].d = NULL;
  }
}

int fh_db_give_way(void) {
  pid_t self = getpid();
  int any = 0;
  for (unsigned i = 0; i < FH_KEPT_MAX; ++i) {
    if (kept[i].d && kept[i].pid == self) {
      kept_end(&kept[i]);
      any = 1;
    }
  }
  return any;
}

/* True when this process keeps a store. */
static int keeps_any(pid_t self) {
  for (unsigned i = 0; i < FH_KEPT_MAX; ++i)
    if (kept[i].d && kept[i].pid == self)
      return 1;
  return 0;
}

void fh_db_end_kept_path(const char *path) {
  pid_t self = getpid();
  if (!keeps_any(self))
    return;
  char root[FH_PATH_MAX];
  struct stat sb;
  int have_sb = stat(path, &sb) == 0;
  root_path(path, root, sizeof root);
  for (unsigned i = 0; i < FH_KEPT_MAX; ++i) {
    struct fh_kept *k = &kept[i];
    if (k->d && k->pid == self &&
        (strcmp(k->path, root) == 0 ||
         (have_sb && sb.st_dev == k->sb.st_dev && sb.st_ino == k->sb.st_ino)))
      kept_end(k);
  }
}

/* The kept store of the file an OPEN names, when it can serve the OPEN
 * (taken out of the list); a store of the path that cannot is ended, and
 * so is every store of it before an OPEN OUTPUT, which defines the file
 * anew. sb is the file now, null when it is not there. */
static struct fh_db *kept_take(struct fh_file *f,
                               const struct fh_schema *schema,
                               const struct stat *sb, int flags) {
  pid_t self = getpid();
  char path[FH_PATH_MAX];
  if (!keeps_any(self))
    return NULL;
  if (f->open_mode == QMCOB_OPEN_OUTPUT) {
    fh_db_end_kept_path(f->path);
    return NULL;
  }
  root_path(f->path, path, sizeof path);
  for (unsigned i = 0; i < FH_KEPT_MAX; ++i) {
    struct fh_kept *k = &kept[i];
    if (!k->d || k->pid != self)
      continue;
    if (strcmp(k->path, path) != 0) {
      /* The file renamed, or reached by another name: its store ends, so
       * that the file holds everything, and this OPEN connects anew. */
      if (sb && sb->st_dev == k->sb.st_dev && sb->st_ino == k->sb.st_ino)
        kept_end(k);
      continue;
    }
    struct fh_db *d = k->d;
    if (kept_unchanged(k, sb) && !(flags & FH_NOT_WRITABLE) &&
        d->schema == schema &&
        (!d->read_only || f->open_mode == QMCOB_OPEN_INPUT)) {
      k->d = NULL;
      return d;
    }
    kept_end(k);
  }
  return NULL;
}

/* How many stores the limit of open files leaves room to keep: an eighth
 * of it, three descriptors each. */
static unsigned room_to_keep(void) {
  struct rlimit rl;
  if (getrlimit(RLIMIT_NOFILE, &rl) != 0)
    return 0;
  if (rl.rlim_cur == RLIM_INFINITY ||
      rl.rlim_cur / FH_KEPT_SHARE / FH_KEPT_FDS >= FH_KEPT_MAX)
    return FH_KEPT_MAX;
  return (unsigned)(rl.rlim_cur / FH_KEPT_SHARE / FH_KEPT_FDS);
}

/* Keeps the store d of the file f after its CLOSE; 0 when it is not kept. */
static int keep(struct fh_file *f, struct fh_db *d) {
  struct stat sb;
  char path[FH_PATH_MAX];
  unsigned room = keep_none ? 0 : room_to_keep();
  if (room == 0)
    return 0;
  root_path(f->path, path, sizeof path);
  if (!path[0] || stat(path, &sb) != 0 || sb.st_dev != f->dev ||
      sb.st_ino != f->ino)
    return 0;
  pid_t self = getpid();
  struct fh_kept *slot = NULL, *oldest = NULL;
  unsigned n = 0;
  for (unsigned i = 0; i < FH_KEPT_MAX; ++i) {
    struct fh_kept *k = &kept[i];
    /* One store per file: another block's store of it goes. */
    if (k->d && k->pid == self && strcmp(k->path, path) == 0)
      kept_end(k);
    if (k->d && k->pid == self) {
      ++n;
      if (!oldest || k->since < oldest->since)
        oldest = k;
    }
    if (!k->d && !slot)
      slot = k;
  }
  if (n >= room || !slot) {
    if (!oldest)
      return 0;
    /* The store kept longest goes. */
    kept_end(oldest);
    slot = oldest;
  }
  end_scan(d);
  slot->d = d;
  slot->pid = self;
  kept_note(slot, &sb);
  memcpy(slot->path, path, strlen(path) + 1);
  slot->since = now_ms();
  slot->fold_ms = slot->since + FH_COMMIT_MS;
  if (d->unfolded)
    fh_timer_wake();
  return 1;
}

/* A kept store whose CLOSE left changes in the log has the log folded into
 * the file (checkpointed and emptied) once it has gone unused for the
 * commit period: from then on the file alone holds its records, as the
 * last CLOSE left it before stores were kept, while the store stays kept.
 * A file that is no longer as the store left it ends the store instead
 * (kept_end says how). */
long long fh_db_kept_due(void) {
  long long wait = -1, now = now_ms();
  pid_t self = getpid();
  for (unsigned i = 0; i < FH_KEPT_MAX; ++i) {
    struct fh_kept *k = &kept[i];
    if (!k->d || k->pid != self || !k->d->unfolded)
      continue;
    long long left = k->fold_ms - now;
    if (left <= 0) {
      int at_path;
      if (kept_fate(k, &at_path) != KEPT_INTACT || !at_path) {
        kept_end(k);
        continue;
      }
      if (checkpoint(k->d, SQLITE_CHECKPOINT_TRUNCATE)) {
        struct stat sb;
        k->d->unfolded = 0;
        if (stat(k->path, &sb) == 0)
          kept_note(k, &sb);
        continue;
      }
      /* Another program reads or writes it now: tried again later. */
      k->fold_ms = now + FH_COMMIT_MS;
      left = FH_COMMIT_MS;
    }
    if (wait < 0 || left < wait)
      wait = left;
  }
  return wait;
}

/* Notes what the statements of an opened file were made for; statements
 * and rows held back made for another record size or key layout (another
 * program's declarations of the file) are dropped. */
static void note_shape(struct fh_file *f) {
  struct fh_db *d = f->db;
  unsigned char shape[sizeof d->shape];
  size_t n = fh_key_encode(f, shape, sizeof shape);
  if (n == d->shape_len && d->recmax == f->recmax &&
      memcmp(shape, d->shape, n) == 0)
    return;
  end_scan(d);
  append_free(d);
  for (unsigned i = 0; i < d->schema->nslots; ++i) {
    sqlite3_finalize(d->stmt[i]);
    d->stmt[i] = NULL;
  }
  memcpy(d->shape, shape, n);
  d->shape_len = n;
  d->recmax = f->recmax;
}

/* OPEN of a file through its kept store d: the checks of a new OPEN, on
 * the connection as it is. sb is the file. */
static int reopen(struct fh_file *f, const struct fh_schema *schema,
                  struct fh_db *d, const struct stat *sb) {
  d->schema = schema;
  d->in_txn = 0;
  d->pending = 0;
  d->commit_ms = 0;
  d->seq = 1;
  d->seq_dirty = 0;
  d->opened = 0;
  f->db = d;
  f->dev = sb->st_dev;
  f->ino = sb->st_ino;
  release_others(f);
  sqlite3_busy_handler(d->db, wait_for_lock, d);
  int status = FH_ST_OK;
  if (f->open_mode != QMCOB_OPEN_INPUT && !d->wal) {
    status = fh_db_status(
        exec_waiting(d, d->db, "PRAGMA journal_mode=WAL"), 0);
    d->wal = status == FH_ST_OK;
  }
  /* OPEN OUTPUT never comes here: it ends the kept store (kept_take). */
  if (status == FH_ST_OK)
    status = check_schema(f, d->db, schema);
  if (status == FH_ST_IO_ERROR)
    complain_rc(f, sqlite3_extended_errcode(d->db),
                sqlite3_system_errno(d->db));
  else if (status == FH_ST_OK && quick_check_wanted())
    status = quick_check(f, d->db);
  if (status != FH_ST_OK) {
    fh_db_close(f);
    return status;
  }
  note_shape(f);
  note_limit(d);
  d->opened = 1;
  return FH_ST_OK;
}

/* Checkpoints the log of d into the database file without waiting for
 * other programs (`mode`: SQLite's PASSIVE or TRUNCATE); 1 when every
 * change of the log is then in the file, and for TRUNCATE the log empty. */
static int checkpoint(struct fh_db *d, int mode) {
  int nlog = -1, ndone = -2;
  /* Waiting for readers here would hold the caller up for their snapshot. */
  sqlite3_busy_handler(d->db, NULL, NULL);
  int rc = sqlite3_wal_checkpoint_v2(d->db, "main", mode, &nlog, &ndone);
  sqlite3_busy_handler(d->db, wait_for_lock, d);
  if (rc == SQLITE_OK && nlog == ndone)
    d->log_frames = 0;
  return rc == SQLITE_OK && nlog == ndone;
}

/* At CLOSE of a file opened for writing: makes what was committed
 * durable. The log is checkpointed into the file and emptied, so that the
 * file alone holds every record, unless the file was closed in the commit
 * period before (a program that opens and closes it over and over): then
 * the log is synced, one sync of the disk, and folded into the file once
 * the file has gone unused for the commit period (fh_db_kept_due). A log
 * that has grown to FH_CLOSE_CHECKPOINT_FRAMES is checkpointed then too,
 * so that it starts again from its beginning, over blocks the file system
 * holds already. Where another program reads or checkpoints the file at
 * that moment, the log is synced instead. Returns a status. */
static int make_durable(struct fh_file *f) {
  struct fh_db *d = f->db;
  long long now = now_ms(), last = d->close_ms;
  d->close_ms = now;
  if (!(last && now - last < FH_COMMIT_MS) &&
      checkpoint(d, SQLITE_CHECKPOINT_TRUNCATE)) {
    d->unfolded = 0;
    return FH_ST_OK;
  }
  d->unfolded = 1;
  if (d->log_frames >= FH_CLOSE_CHECKPOINT_FRAMES &&
      checkpoint(d, SQLITE_CHECKPOINT_PASSIVE))
    return FH_ST_OK;
  sqlite3_file *log = NULL;
  int rc = SQLITE_IOERR_FSYNC;
  errno = 0;
  if (sqlite3_file_control(d->db, "main", SQLITE_FCNTL_JOURNAL_POINTER,
                           &log) == SQLITE_OK &&
      log && log->pMethods)
    rc = log->pMethods->xSync(log, SQLITE_SYNC_NORMAL);
  if (rc == SQLITE_OK)
    return FH_ST_OK;
  complain_rc(f, rc, errno);
  return FH_ST_IO_ERROR;
}

/* The log hook: notes the frames in the log after each commit, and
 * checkpoints it when it holds FH_AUTOCHECKPOINT_FRAMES, as SQLite's own
 * automatic checkpoint does. */
static int log_hook(void *arg, sqlite3 *db, const char *name, int frames) {
  struct fh_db *d = arg;
  d->log_frames = frames;
  if (frames >= FH_AUTOCHECKPOINT_FRAMES &&
      sqlite3_wal_checkpoint(db, name) == SQLITE_OK)
    d->log_frames = 0;
  return SQLITE_OK;
}

/* Makes a file, for an OPEN that finds none, with open(O_EXCL): so that
 * what keeps it from being made is told by its own error, and a failed
 * OPEN takes away what it made. Returns a status; *made (the file made)
 * and *made_here are set when this OPEN made it, *exists when another
 * program made it meanwhile: that file is opened, never made again. */
static int make_file(struct fh_file *f, struct stat *made, int *made_here,
                     int *exists) {
  int fd = open(f->path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0 && (errno == EMFILE || errno == ENFILE) && fh_db_give_way())
    fd = open(f->path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0 && errno == EEXIST) {
    *exists = 1;
    return FH_ST_OK;
  }
  if (fd < 0) {
    int err = errno;
    int status = fh_errno_status(err, 0);
    if (status == FH_ST_IO_ERROR)
      fh_complain_errno(f, err);
    return status;
  }
  *made_here = fstat(fd, made) == 0;
  close(fd);
  return FH_ST_OK;
}

int fh_db_open(struct fh_file *f, const struct fh_schema *schema, int exists) {
  /* A file the program only reads and may not write, or whose folder it
   * may not write, is read as it lies (see leave_log). */
  int flags = SQLITE_OPEN_READWRITE;
  if (f->open_mode == QMCOB_OPEN_INPUT && !may_write_beside(f->path))
    flags = SQLITE_OPEN_READONLY;
  else if (f->open_mode != QMCOB_OPEN_INPUT && exists &&
           access(f->path, W_OK) != 0)
    flags |= FH_NOT_WRITABLE;

  struct stat sb;
  int have_sb = exists && stat(f->path, &sb) == 0;
  struct fh_db *kept = kept_take(f, schema, have_sb ? &sb : NULL, flags);
  if (kept)
    return reopen(f, schema, kept, &sb);
  flags &= ~FH_NOT_WRITABLE;

  struct stat made;
  int made_here = 0;
  if (!exists) {
    int status = make_file(f, &made, &made_here, &exists);
    if (status != FH_ST_OK)
      return status;
    if (exists)
      have_sb = stat(f->path, &sb) == 0;
  }
  /* OPEN OUTPUT defines the file anew; a file made now gets its tables. */
  int build = f->open_mode == QMCOB_OPEN_OUTPUT;
  if (build || made_here)
    flags |= SQLITE_OPEN_CREATE;

  struct fh_db *d = calloc(1, sizeof *d);
  void *stmt = d ? calloc(schema->nslots, sizeof *d->stmt) : NULL;
  if (!stmt) {
    free(d);
    if (made_here)
      remove_made(f->path, &made);
    return FH_ST_IO_ERROR;
  }
  d->schema = schema;
  d->seq = 1;
  d->stmt = stmt;
  d->read_only = (flags & SQLITE_OPEN_READONLY) != 0;
  d->wal = f->open_mode != QMCOB_OPEN_INPUT;
  f->db = d;

  if (have_sb) {
    f->dev = sb.st_dev;
    f->ino = sb.st_ino;
    release_others(f);
  }
  int err = 0;
  int rc = connect(f, flags, &d->db, &err);
  if ((err == EMFILE || err == ENFILE) && fh_db_give_way())
    rc = connect(f, flags, &d->db, &err);
  if ((rc & 0xFF) == SQLITE_NOTADB && f->open_mode == QMCOB_OPEN_OUTPUT) {
    /* OPEN OUTPUT replaces whatever the file held. */
    if (truncate(f->path, 0) == 0)
      rc = connect(f, flags, &d->db, &err);
  }
  int status = FH_ST_OK;
  if (rc != SQLITE_OK) {
    /* The system's error tells a file the program may not make or write,
     * and the limit of open files, whichever call of SQLite met it. */
    status = err ? fh_errno_status(err, 0) : fh_db_status(rc, 0);
    if (status == FH_ST_IO_ERROR)
      complain_rc(f, rc, err);
  } else if (f->open_mode != QMCOB_OPEN_INPUT &&
             sqlite3_db_readonly(d->db, "main") == 1) {
    status = FH_ST_MODE_DENIED;
  } else if (build) {
    if (exists)
      status = keep_file_keys(f, d->db, schema);
    if (status == FH_ST_OK)
      status = fh_db_status(build_schema(f, d->db, schema), 1);
  } else if (sqlite3_db_readonly(d->db, "main") == 0) {
    /* A file made now, or left without its structure by a crash, is an
     * empty file; one that another program gave its tables meanwhile is
     * opened as it is. */
    status = fh_db_status(give_structure(f, d->db, schema), 1);
    if (status == FH_ST_OK)
      status = check_schema(f, d->db, schema);
  } else {
    status = check_schema(f, d->db, schema);
  }
  if (status == FH_ST_DUP_KEY)
    status = FH_ST_IO_ERROR;
  if (status == FH_ST_IO_ERROR && d->db)
    complain_rc(f, sqlite3_extended_errcode(d->db),
                sqlite3_system_errno(d->db));
  else if (status == FH_ST_OK && exists && !build && quick_check_wanted())
    status = quick_check(f, d->db);
  if (status == FH_ST_OK && stat(f->path, &sb) == 0) {
    f->dev = sb.st_dev;
    f->ino = sb.st_ino;
  }
  if (status == FH_ST_OK) {
    note_shape(f);
    note_limit(d);
    d->opened = 1;
  }
  if (status != FH_ST_OK) {
    fh_db_close(f);
    if (made_here)
      remove_made(f->path, &made);
  }
  return status;
}

sqlite3_stmt *fh_db_stmt(struct fh_file *f, unsigned slot) {
  struct fh_db *d = f->db;
  end_scan(d);
  if (append_settle(f) != FH_ST_OK)
    return NULL;
  if (slot >= d->schema->nslots)
    return NULL;
  if (!d->stmt[slot]) {
    char sql[8192];
    d->schema->sql(f, slot, sql, sizeof sql);
    if (sqlite3_prepare_v3(d->db, sql, -1, SQLITE_PREPARE_PERSISTENT,
                           &d->stmt[slot], NULL) != SQLITE_OK)
      return NULL;
    return d->stmt[slot];
  }
  sqlite3_reset(d->stmt[slot]);
  sqlite3_clear_bindings(d->stmt[slot]);
  return d->stmt[slot];
}

int fh_db_enter(struct fh_file *f) {
  struct fh_db *d = f->db;
  /* Within a change's savepoint the transaction goes on as it is. */
  if (d->in_change)
    return FH_ST_OK;
  /* A snapshot older than another block's changes is renewed. */
  if (release_others(f) && d->in_txn && d->pending == 0)
    commit(f);
  if (d->in_txn && now_coarse_ms() - d->txn_start_ms >= FH_COMMIT_MS) {
    int status = commit(f);
    if (status != FH_ST_OK)
      return status;
  }
  if (d->in_txn)
    return FH_ST_OK;
  /* A writer that has just let the lock go leaves a moment for programs
   * waiting for it before it takes it again. */
  if (f->open_mode != QMCOB_OPEN_INPUT && d->commit_ms &&
      now_ms() - d->commit_ms <= FH_YIELD_MS) {
    struct timespec ts = {0, FH_YIELD_MS * 1000000L};
    nanosleep(&ts, NULL);
  }
  /* An input file holds a read snapshot; the others the write lock. */
  int rc = f->open_mode == QMCOB_OPEN_INPUT
               ? exec_kept(d, &d->st_begin_read, "BEGIN")
               : exec_kept(d, &d->st_begin_write, "BEGIN IMMEDIATE");
  if (rc != SQLITE_OK)
    return fh_db_status(rc, 1);
  d->in_txn = 1;
  d->pending = 0;
  d->txn_start_ms = now_ms();
  if (d->limit >= 0) {
    int hi = 0;
    sqlite3_db_status(d->db, SQLITE_DBSTATUS_CACHE_SPILL, &d->spill0, &hi, 0);
  }
  /* Other programs may have written since the last transaction. */
  if (d->app)
    d->app->bound_known = 0;
  fh_timer_wake();
  return FH_ST_OK;
}

long long fh_db_commit_due(struct fh_file *f) {
  struct fh_db *d = f->db;
  if (!d || !d->db || !d->in_txn)
    return -1;
  long long left = d->txn_start_ms + FH_COMMIT_MS - now_ms();
  if (left > 0)
    return left;
  /* A failed commit is reported by every later operation on the file. */
  commit(f);
  return -1;
}

int fh_db_changed(struct fh_file *f) {
  struct fh_db *d = f->db;
  /* Within a change's savepoint the commit waits for the next change. */
  if (++d->pending >= FH_COMMIT_RECORDS && !d->in_change)
    return commit(f);
  return FH_ST_OK;
}

/* Reads the file size limit of the process at OPEN (and the page size the
 * checks under it need). */
static void note_limit(struct fh_db *d) {
  d->limit = fh_size_limit();
  d->limit_told = 0;
  d->in_change = 0;
  if (d->limit < 0)
    return;
  d->page_size = pragma_value(d->db, "PRAGMA page_size");
  /* The log starts again from its beginning with the first change. */
  if (!d->read_only && d->wal)
    checkpoint(d, SQLITE_CHECKPOINT_PASSIVE);
}

/* The log index (the -shm file) of a database in the log's mode, as
 * mapped by SQLite; null when it is not mapped. */
static const unsigned char *log_index(struct fh_db *d) {
  sqlite3_file *file = NULL;
  void volatile *map = NULL;
  /* Asked of a file in rollback-journal mode, SQLite would make one. */
  if (!d->wal)
    return NULL;
  if (sqlite3_file_control(d->db, "main", SQLITE_FCNTL_FILE_POINTER,
                           &file) != SQLITE_OK ||
      !file || !file->pMethods || file->pMethods->iVersion < 2 ||
      !file->pMethods->xShmMap ||
      file->pMethods->xShmMap(file, 0, 32768, 0, &map) != SQLITE_OK)
    return NULL;
  return (const unsigned char *)map;
}

/* True when the database, or the log at the next commit point, could pass
 * the file size limit. The database takes its pages; the log, after its
 * own header, a frame (a page and its header) for every page at most once,
 * for each page spilled to it in this transaction, and for each frame of
 * earlier commits that no checkpoint has folded into the database yet (the
 * log index's last frame and the frames folded). */
static int over_limit(struct fh_db *d) {
  sqlite3_int64 pages = pragma_value(d->db, "PRAGMA page_count");
  int spilled = 0, hi = 0;
  sqlite3_db_status(d->db, SQLITE_DBSTATUS_CACHE_SPILL, &spilled, &hi, 0);
  const unsigned char *shm = log_index(d);
  if (pages < 0 || d->page_size <= 0 || !shm)
    return 1;
  uint32_t last, folded;
  memcpy(&last, shm + 16, 4);
  memcpy(&folded, shm + FH_SHM_BACKFILL, 4);
  long long frames = (last > folded ? (long long)last : 0) + pages +
                     (spilled - d->spill0);
  return pages * d->page_size > d->limit ||
         frames * (d->page_size + 24) + 32 > d->limit;
}

int fh_db_limit_begin(struct fh_file *f) {
  struct fh_db *d = f->db;
  if (d->limit < 0)
    return FH_ST_OK;
  int status = fh_db_enter(f);
  if (status != FH_ST_OK)
    return status;
  int rc = exec_sql(d->db, "SAVEPOINT qmfh_change");
  if (rc != SQLITE_OK)
    return fh_db_status(rc, 1);
  d->in_change = 1;
  return FH_ST_OK;
}

int fh_db_limit_end(struct fh_file *f, int status) {
  struct fh_db *d = f->db;
  if (!d->in_change)
    return status;
  d->in_change = 0;
  if (status < 10 && over_limit(d)) {
    if (!d->limit_told)
      fh_complain(f, "the record would pass the file size limit "
                     "(ulimit -f); the records written before it are in "
                     "the file");
    d->limit_told = 1;
    status = FH_ST_BOUNDARY;
  }
  /* A failed statement may have ended the transaction: then no savepoint
   * is left to go back to. */
  if (status >= 10 && !sqlite3_get_autocommit(d->db))
    exec_sql(d->db, "ROLLBACK TO qmfh_change");
  if (!sqlite3_get_autocommit(d->db))
    exec_sql(d->db, "RELEASE qmfh_change");
  return status;
}

/* The last connection that may write a database leaves it in SQLite's
 * rollback-journal mode, its log folded into it and removed: a program
 * that may only read the file (a read-only disk, another user's file)
 * then reads it as it lies, making nothing beside it, which it could not
 * make in a folder it may not write and would leave behind for the
 * file's owner to meet. The next writer goes back to the log. While
 * another connection has the database open it keeps the log: the switch
 * would wait for it, so it is not tried then, and the last one does it. */
static void leave_log(sqlite3 *db) {
  if (sqlite3_db_readonly(db, "main") != 0)
    return;
  sqlite3_busy_handler(db, NULL, NULL);
  exec_sql(db, "PRAGMA journal_mode=DELETE");
}

/* Ends a store: its statements, the rows held back and the connection.
 * END_FOLD: the last connection of the file leaves it in rollback-journal
 * mode, the log folded into it (leave_log); END_CLOSE: the connection is
 * closed; END_AS_IS: closed without touching the file or what lies beside
 * it. */
static int end_store(struct fh_db *d, int how) {
  int status = FH_ST_OK;
  end_scan(d);
  append_free(d);
  for (unsigned i = 0; i < d->schema->nslots; ++i)
    sqlite3_finalize(d->stmt[i]);
  sqlite3_finalize(d->st_begin_read);
  sqlite3_finalize(d->st_begin_write);
  sqlite3_finalize(d->st_commit);
  sqlite3_finalize(d->st_meta);
  if (d->db && how == END_FOLD)
    leave_log(d->db);
  else if (d->db && how == END_AS_IS)
    sqlite3_db_config(d->db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, NULL);
  /* Closing the last connection checkpoints the log into the database. */
  if (d->db && sqlite3_close(d->db) != SQLITE_OK)
    status = FH_ST_IO_ERROR;
  free(d->stmt);
  free(d);
  return status;
}

int fh_db_close(struct fh_file *f) {
  struct fh_db *d = f->db;
  if (!d)
    return FH_ST_OK;
  int status = d->db ? commit(f) : FH_ST_OK;
  end_scan(d);
  if (d->db && status == FH_ST_OK && f->open_mode != QMCOB_OPEN_INPUT)
    status = make_durable(f);
  f->db = NULL;
  if (d->opened && status == FH_ST_OK && !f->failed && keep(f, d))
    return FH_ST_OK;
  int end = end_store(d, status == FH_ST_OK ? END_FOLD : END_CLOSE);
  return status == FH_ST_OK ? end : status;
}

int fh_db_load_record(struct fh_file *f, sqlite3_stmt *st, int col) {
  const void *b = sqlite3_column_blob(st, col);
  uint32_t n = (uint32_t)sqlite3_column_bytes(st, col);
  uint32_t copy = n > f->recmax ? f->recmax : n;
  if (copy)
    memcpy(fh_record(f), b, copy);
  fh_set_reclen(f, copy);
  return (n > f->recmax || n < f->recmin) ? FH_ST_BAD_LENGTH : FH_ST_OK;
}
