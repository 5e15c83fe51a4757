/* Indexed files: one row per record holding the record and its key values.
 * Column k0 is the prime key (the table's primary key); k1..kn are the
 * alternate keys, each with an index. An alternate key WITH DUPLICATES has
 * a sequence column s<i>, set from a file-wide counter when the key value
 * is written, so duplicates come back in the order they were written.
 * Keys compare as bytes. */
#include "fh_db.h"

#include <stdarg.h>
#include <stdlib.h>
#include <string.h>

/* Statements per key, then the statements of the whole table. */
enum {
  IX_READ_EQ,
  IX_NEXT_GT,
  IX_NEXT_GE,
  IX_PREV_LT,
  IX_PREV_LE,
  IX_MORE_DUPS,
  IX_DUP_EXISTS,
  IX_PER_KEY
};
enum { IX_INSERT, IX_UPDATE, IX_DELETE, IX_LAST_PRIME, IX_GLOBAL };
#define IX_KEY_SLOT(k, x) ((unsigned)(k) * IX_PER_KEY + (x))
#define IX_GLOBAL_SLOT(g) (FH_MAX_KEYS * IX_PER_KEY + (g))

/* Parameter numbers of the key columns and the record in INSERT/UPDATE. */
#define IX_PARAM_KEY(i) (2 * (int)(i) + 1)
#define IX_PARAM_SEQ(i) (2 * (int)(i) + 2)
#define IX_PARAM_DATA(n) (2 * (int)(n) + 1)

/* Appends formatted text to buf, bounded by cap. */
static void app(char *buf, size_t cap, size_t *n, const char *fmt, ...) {
  if (*n >= cap)
    return;
  va_list ap;
  va_start(ap, fmt);
  int w = vsnprintf(buf + *n, cap - *n, fmt, ap);
  va_end(ap);
  if (w > 0)
    *n += (size_t)w;
}

/* Text of a per-key statement. */
static void key_sql(const struct fh_file *f, unsigned k, unsigned x, char *buf,
                    size_t cap) {
  int d = f->keys[k].dups;
  char kc[16], sc[16];
  snprintf(kc, sizeof kc, "k%u", k);
  snprintf(sc, sizeof sc, d ? "s%u" : "0", k);
  size_t n = 0;
  switch (x) {
  case IX_READ_EQ:
    app(buf, cap, &n, "SELECT data, %s, %s FROM qmfh_data WHERE %s = ?1", kc,
        sc, kc);
    if (d)
      app(buf, cap, &n, " ORDER BY %s", sc);
    app(buf, cap, &n, " LIMIT 1");
    break;
  case IX_NEXT_GT:
  case IX_NEXT_GE: {
    const char *op = x == IX_NEXT_GT ? ">" : ">=";
    if (d)
      app(buf, cap, &n,
          "SELECT data, %s, %s FROM qmfh_data WHERE (%s, %s) %s (?1, ?2) "
          "ORDER BY %s, %s",
          kc, sc, kc, sc, op, kc, sc);
    else
      app(buf, cap, &n,
          "SELECT data, %s, 0 FROM qmfh_data WHERE %s %s ?1 "
          "ORDER BY %s",
          kc, kc, op, kc);
    break;
  }
  case IX_PREV_LT:
  case IX_PREV_LE:
    app(buf, cap, &n,
        "SELECT %s FROM qmfh_data WHERE %s %s ?1 ORDER BY %s DESC LIMIT 1", kc,
        kc, x == IX_PREV_LT ? "<" : "<=", kc);
    break;
  case IX_MORE_DUPS:
    if (d)
      app(buf, cap, &n,
          "SELECT 1 FROM qmfh_data WHERE %s = ?1 AND %s > ?2 LIMIT 1", kc, sc);
    else
      app(buf, cap, &n, "SELECT 1 WHERE 0");
    break;
  default:
    app(buf, cap, &n,
        "SELECT 1 FROM qmfh_data WHERE %s = ?1 AND k0 <> ?2 LIMIT 1", kc);
    break;
  }
}

/* Text of a whole-table statement. */
static void global_sql(const struct fh_file *f, unsigned g, char *buf,
                       size_t cap) {
  size_t n = 0;
  switch (g) {
  case IX_INSERT:
    app(buf, cap, &n, "INSERT INTO qmfh_data(k0");
    for (unsigned i = 1; i < f->nkeys; ++i)
      app(buf, cap, &n, f->keys[i].dups ? ", k%u, s%u" : ", k%u", i, i);
    app(buf, cap, &n, ", data) VALUES (?%d", IX_PARAM_KEY(0));
    for (unsigned i = 1; i < f->nkeys; ++i)
      app(buf, cap, &n, f->keys[i].dups ? ", ?%d, ?%d" : ", ?%d",
          IX_PARAM_KEY(i), IX_PARAM_SEQ(i));
    app(buf, cap, &n, ", ?%d)", IX_PARAM_DATA(f->nkeys));
    break;
  case IX_UPDATE:
    app(buf, cap, &n, "UPDATE qmfh_data SET data = ?%d",
        IX_PARAM_DATA(f->nkeys));
    for (unsigned i = 1; i < f->nkeys; ++i) {
      app(buf, cap, &n, ", k%u = ?%d", i, IX_PARAM_KEY(i));
      /* A changed value goes to the end of its duplicates. */
      if (f->keys[i].dups)
        app(buf, cap, &n, ", s%u = CASE WHEN k%u = ?%d THEN s%u ELSE ?%d END",
            i, i, IX_PARAM_KEY(i), i, IX_PARAM_SEQ(i));
    }
    app(buf, cap, &n, " WHERE k0 = ?%d", IX_PARAM_KEY(0));
    break;
  case IX_DELETE:
    app(buf, cap, &n, "DELETE FROM qmfh_data WHERE k0 = ?1");
    break;
  default:
    app(buf, cap, &n, "SELECT k0 FROM qmfh_data ORDER BY k0 DESC LIMIT 1");
    break;
  }
}

static void idx_slot_sql(const struct fh_file *f, unsigned slot, char *buf,
                         size_t cap) {
  if (slot < IX_GLOBAL_SLOT(0))
    key_sql(f, slot / IX_PER_KEY, slot % IX_PER_KEY, buf, cap);
  else
    global_sql(f, slot - IX_GLOBAL_SLOT(0), buf, cap);
}

/* The data table and the index of each alternate key. */
static void idx_ddl(const struct fh_file *f, char *buf, size_t cap) {
  size_t n = 0;
  app(buf, cap, &n, "CREATE TABLE qmfh_data(k0 BLOB NOT NULL PRIMARY KEY");
  for (unsigned i = 1; i < f->nkeys; ++i)
    app(buf, cap, &n,
        f->keys[i].dups ? ", k%u BLOB NOT NULL, s%u INTEGER NOT NULL"
                        : ", k%u BLOB NOT NULL",
        i, i);
  app(buf, cap, &n, ", data BLOB NOT NULL) WITHOUT ROWID;");
  for (unsigned i = 1; i < f->nkeys; ++i) {
    if (f->keys[i].dups)
      app(buf, cap, &n, "CREATE INDEX qmfh_k%u ON qmfh_data(k%u, s%u);", i, i,
          i);
    else
      app(buf, cap, &n, "CREATE UNIQUE INDEX qmfh_k%u ON qmfh_data(k%u);", i,
          i);
  }
}

static const struct fh_schema idx_schema = {
    QMCOB_ORG_INDEXED, IX_GLOBAL_SLOT(IX_GLOBAL), idx_slot_sql, idx_ddl};

/* Offset of key i's value in kbuf; the bound area follows the last key. */
static uint32_t kbuf_offset(const struct fh_file *f, unsigned i) {
  uint32_t o = 0;
  for (unsigned j = 0; j < i; ++j)
    o += f->keys[j].total;
  return o;
}

/* Builds the values of every key of the record area into kbuf. */
static void extract_all(struct fh_file *f) {
  const unsigned char *rec = fh_record(f);
  uint32_t o = 0;
  for (unsigned i = 0; i < f->nkeys; ++i)
    o += fh_key_extract(&f->keys[i], rec, f->kbuf + o);
}

/* Keeps k as the prime key last read or written. */
static void remember_prime(struct fh_file *f, const unsigned char *k) {
  memcpy(f->last_key, k, f->keys[0].total);
  f->have_last_key = 1;
}

/* OPEN: reads the key definitions and opens or builds the database. */
static int idx_open(struct fh_file *f, int exists) {
  int status = fh_key_parse(f);
  if (status != FH_ST_OK)
    return status;
  /* The keys are those the file holds, which may be more than declared. */
  status = fh_db_open(f, &idx_schema, exists);
  if (status != FH_ST_OK)
    return status;
  uint32_t maxk = fh_key_max_total(f);
  f->kbuf = malloc(kbuf_offset(f, f->nkeys) + maxk);
  f->pos.key = malloc(maxk);
  f->last_key = malloc(f->keys[0].total);
  if (!f->kbuf || !f->pos.key || !f->last_key) {
    fh_db_close(f);
    return FH_ST_IO_ERROR;
  }
  f->cur_key = 0;
  f->pos.inclusive = 1;
  f->pos.klen = 0;
  f->pos.seq = -1;
  f->have_last_key = 0;
  if (f->open_mode != QMCOB_OPEN_EXTEND)
    return FH_ST_OK;
  /* EXTEND continues after the highest prime key. */
  sqlite3_stmt *st = fh_db_stmt(f, IX_GLOBAL_SLOT(IX_LAST_PRIME));
  status = st ? fh_db_row(st, FH_ST_AT_END) : FH_ST_IO_ERROR;
  if (status == FH_ST_OK) {
    if ((uint32_t)sqlite3_column_bytes(st, 0) == f->keys[0].total)
      remember_prime(f, sqlite3_column_blob(st, 0));
    sqlite3_reset(st);
  } else if (status != FH_ST_AT_END) {
    fh_db_close(f);
    return status;
  }
  return FH_ST_OK;
}

/* Sets the position after, or at, the key value of column col with its
 * duplicate sequence. */
static void set_pos(struct fh_file *f, sqlite3_stmt *st, int col, int64_t seq,
                    int inclusive) {
  uint32_t cap = fh_key_max_total(f);
  uint32_t n = (uint32_t)sqlite3_column_bytes(st, col);
  if (n > cap)
    n = cap;
  if (n)
    memcpy(f->pos.key, sqlite3_column_blob(st, col), n);
  f->pos.klen = n;
  f->pos.seq = seq;
  f->pos.inclusive = inclusive;
}

/* Status 02 when another record follows with the same value of key k. */
static int more_dups(struct fh_file *f, unsigned k) {
  if (!f->keys[k].says_dups)
    return FH_ST_OK;
  sqlite3_stmt *st = fh_db_stmt(f, IX_KEY_SLOT(k, IX_MORE_DUPS));
  if (!st)
    return FH_ST_IO_ERROR;
  sqlite3_bind_blob(st, 1, f->pos.key, (int)f->pos.klen, SQLITE_STATIC);
  sqlite3_bind_int64(st, 2, f->pos.seq);
  int rc = fh_db_step(st);
  sqlite3_reset(st);
  if (rc == SQLITE_ROW)
    return FH_ST_DUP_ALT;
  return rc == SQLITE_DONE ? FH_ST_OK : fh_db_status(rc, 0);
}

/* Makes the row of a READ current: record area, position after it. The
 * statement is reset unless `keep` (READ NEXT goes on from its row). */
static int take_row(struct fh_file *f, sqlite3_stmt *st, unsigned k,
                    int keep) {
  int status = fh_db_load_record(f, st, 0);
  set_pos(f, st, 1, sqlite3_column_int64(st, 2), 0);
  if (!keep)
    sqlite3_reset(st);
  f->cur_key = k;
  fh_key_extract(&f->keys[0], fh_record(f), f->last_key);
  f->have_last_key = 1;
  int dup = more_dups(f, k);
  if (dup != FH_ST_OK && dup != FH_ST_DUP_ALT)
    return dup;
  return status == FH_ST_OK ? dup : status;
}

/* READ NEXT in the order of the key of reference: steps on from the row
 * of the last READ NEXT when nothing came between, else finds the first
 * row after the position. */
static int idx_read_next(struct fh_file *f) {
  int status = fh_db_enter(f);
  if (status != FH_ST_OK)
    return status;
  unsigned k = f->cur_key;
  sqlite3_stmt *st = f->pos.inclusive ? NULL : fh_db_scan(f, k);
  if (!st) {
    st = fh_db_stmt(
        f, IX_KEY_SLOT(k, f->pos.inclusive ? IX_NEXT_GE : IX_NEXT_GT));
    if (!st)
      return FH_ST_IO_ERROR;
    /* Copied: the position changes while the statement goes on. */
    sqlite3_bind_blob(st, 1, f->pos.klen ? (const void *)f->pos.key : "",
                      (int)f->pos.klen, SQLITE_TRANSIENT);
    sqlite3_bind_int64(st, 2, f->pos.seq);
  }
  status = fh_db_row(st, FH_ST_AT_END);
  if (status != FH_ST_OK)
    return status;
  status = take_row(f, st, k, 1);
  if (status == FH_ST_OK || status == FH_ST_DUP_ALT ||
      status == FH_ST_BAD_LENGTH)
    fh_db_keep_scan(f, st, k);
  else
    sqlite3_reset(st);
  return status;
}

/* Enters the database and reads the key of reference that the block
 * names into *k; 23 when it names no key of the file. */
static int enter_with_key(struct fh_file *f, unsigned *k) {
  int status = fh_db_enter(f);
  if (status != FH_ST_OK)
    return status;
  uint64_t id = QMCOB_FCD_GET(f->fcd->key_id);
  if (id >= f->ndeclared)
    return FH_ST_NOT_FOUND;
  *k = f->keymap[id];
  return FH_ST_OK;
}

/* READ by the value of the key of reference in the record area. */
static int idx_read_random(struct fh_file *f) {
  unsigned k = 0;
  int status = enter_with_key(f, &k);
  if (status != FH_ST_OK)
    return status;
  uint32_t len = fh_key_extract(&f->keys[k], fh_record(f), f->kbuf);
  sqlite3_stmt *st = fh_db_stmt(f, IX_KEY_SLOT(k, IX_READ_EQ));
  if (!st)
    return FH_ST_IO_ERROR;
  sqlite3_bind_blob(st, 1, f->kbuf, (int)len, SQLITE_STATIC);
  status = fh_db_row(st, FH_ST_NOT_FOUND);
  if (status != FH_ST_OK)
    return status;
  return take_row(f, st, k, 0);
}

/* Status 02 when another record than this one holds the value of an
 * alternate key WITH DUPLICATES that the program declares; kbuf holds the
 * record's keys. The file's other keys are kept up to date all the same,
 * but their duplicates are none of the program's business. */
static int dup_check(struct fh_file *f) {
  int status = FH_ST_OK;
  for (unsigned j = 1; j < f->ndeclared && status == FH_ST_OK; ++j) {
    unsigned i = f->keymap[j];
    if (!f->keys[i].says_dups)
      continue;
    sqlite3_stmt *st = fh_db_stmt(f, IX_KEY_SLOT(i, IX_DUP_EXISTS));
    if (!st)
      return FH_ST_IO_ERROR;
    sqlite3_bind_blob(st, 1, f->kbuf + kbuf_offset(f, i),
                      (int)f->keys[i].total, SQLITE_STATIC);
    sqlite3_bind_blob(st, 2, f->kbuf, (int)f->keys[0].total, SQLITE_STATIC);
    int rc = fh_db_step(st);
    sqlite3_reset(st);
    if (rc == SQLITE_ROW)
      status = FH_ST_DUP_ALT;
    else if (rc != SQLITE_DONE)
      return fh_db_status(rc, 0);
  }
  return status;
}

/* Binds the keys in kbuf, fresh duplicate sequence numbers and the record
 * to an INSERT or UPDATE, and runs it; returns a status. */
static int store_row(struct fh_file *f, unsigned g) {
  sqlite3_stmt *st = fh_db_stmt(f, IX_GLOBAL_SLOT(g));
  if (!st)
    return FH_ST_IO_ERROR;
  uint32_t o = 0;
  for (unsigned i = 0; i < f->nkeys; ++i) {
    sqlite3_bind_blob(st, IX_PARAM_KEY(i), f->kbuf + o, (int)f->keys[i].total,
                      SQLITE_STATIC);
    if (f->keys[i].dups) {
      sqlite3_bind_int64(st, IX_PARAM_SEQ(i), f->db->seq++);
      f->db->seq_dirty = 1;
    }
    o += f->keys[i].total;
  }
  sqlite3_bind_blob(st, IX_PARAM_DATA(f->nkeys), fh_record(f),
                    (int)fh_reclen(f), SQLITE_STATIC);
  int rc = fh_db_step(st);
  return rc == SQLITE_DONE ? FH_ST_OK : fh_db_status(rc, 1);
}

/* Runs the duplicate check (*dup gets 02 or 00), then the INSERT or
 * UPDATE; returns a status. */
static int store_checked(struct fh_file *f, unsigned g, int *dup) {
  int status = fh_db_enter(f);
  if (status != FH_ST_OK)
    return status;
  *dup = dup_check(f);
  if (*dup != FH_ST_OK && *dup != FH_ST_DUP_ALT)
    return *dup;
  return store_row(f, g);
}

/* Combines the status of a change with the 02 of its duplicate check. */
static int finish_change(struct fh_file *f, int dup) {
  int status = fh_db_changed(f);
  return status == FH_ST_OK ? dup : status;
}

/* WRITE; with sequential access the prime keys must ascend. */
static int idx_write(struct fh_file *f, const struct fh_adv *adv) {
  (void)adv;
  extract_all(f);
  uint32_t plen = f->keys[0].total;
  if (f->access == QMCOB_ACCESS_SEQUENTIAL && f->have_last_key &&
      memcmp(f->kbuf, f->last_key, plen) <= 0)
    return FH_ST_SEQUENCE;
  int dup = FH_ST_OK;
  int status = fh_db_limit_begin(f);
  if (status != FH_ST_OK)
    return status;
  /* A record of a file without alternate keys may be inserted with the
   * next ones. */
  status = f->nkeys == 1 ? fh_db_append(f, f->kbuf, plen, fh_record(f),
                                        fh_reclen(f))
                         : FH_DB_NOT_TAKEN;
  if (status == FH_DB_NOT_TAKEN)
    status = store_checked(f, IX_INSERT, &dup);
  status = fh_db_limit_end(f, status);
  if (status != FH_ST_OK)
    return status;
  if (f->access == QMCOB_ACCESS_SEQUENTIAL)
    remember_prime(f, f->kbuf);
  return finish_change(f, dup);
}

/* REWRITE of the record with the prime key in the record area. */
static int idx_rewrite(struct fh_file *f) {
  extract_all(f);
  if (f->access == QMCOB_ACCESS_SEQUENTIAL &&
      (!f->have_last_key ||
       memcmp(f->kbuf, f->last_key, f->keys[0].total) != 0))
    return FH_ST_SEQUENCE;
  int dup = FH_ST_OK;
  int status = fh_db_limit_begin(f);
  if (status != FH_ST_OK)
    return status;
  status = store_checked(f, IX_UPDATE, &dup);
  if (status == FH_ST_OK && sqlite3_changes(f->db->db) == 0)
    status = FH_ST_NOT_FOUND;
  status = fh_db_limit_end(f, status);
  if (status != FH_ST_OK)
    return status;
  return finish_change(f, dup);
}

/* DELETE of the record last read (sequential access) or with the
 * prime key in the record area. */
static int idx_delete(struct fh_file *f) {
  const unsigned char *key = f->last_key;
  if (f->access != QMCOB_ACCESS_SEQUENTIAL) {
    fh_key_extract(&f->keys[0], fh_record(f), f->kbuf);
    key = f->kbuf;
  } else if (!f->have_last_key) {
    return FH_ST_NO_PRIOR_READ;
  }
  int status = fh_db_enter(f);
  if (status != FH_ST_OK)
    return status;
  sqlite3_stmt *st = fh_db_stmt(f, IX_GLOBAL_SLOT(IX_DELETE));
  if (!st)
    return FH_ST_IO_ERROR;
  sqlite3_bind_blob(st, 1, key, (int)f->keys[0].total, SQLITE_STATIC);
  int rc = fh_db_step(st);
  if (rc != SQLITE_DONE)
    return fh_db_status(rc, 1);
  if (sqlite3_changes(f->db->db) == 0)
    return FH_ST_NOT_FOUND;
  return fh_db_changed(f);
}

/* START: positions at the first record whose key, compared over the first
 * key_length bytes (a generic key), satisfies the relation. */
static int idx_start(struct fh_file *f, unsigned char code) {
  unsigned k = 0;
  int status = enter_with_key(f, &k);
  if (status != FH_ST_OK)
    return status;
  const struct fh_key *key = &f->keys[k];
  uint32_t glen = (uint32_t)QMCOB_FCD_GET(f->fcd->key_length);
  if (glen == 0 || glen > key->total)
    glen = key->total;
  unsigned char *v = f->kbuf;
  fh_key_extract(key, fh_record(f), v);
  /* A key whose first glen bytes exceed (or do not exceed) the generic
   * value is one above (or not above) the value padded with X'FF'. */
  int padded = code == QMCOB_OP_START_GT || code == QMCOB_OP_START_LE;
  uint32_t vlen = padded ? key->total : glen;
  if (padded)
    memset(v + glen, 0xFF, key->total - glen);

  unsigned x;
  switch (code) {
  case QMCOB_OP_START_GT:
    x = IX_NEXT_GT;
    break;
  case QMCOB_OP_START_LT:
    x = IX_PREV_LT;
    break;
  case QMCOB_OP_START_LE:
    x = IX_PREV_LE;
    break;
  default: /* EQUAL and NOT LESS */
    x = IX_NEXT_GE;
    break;
  }
  sqlite3_stmt *st = fh_db_stmt(f, IX_KEY_SLOT(k, x));
  if (!st)
    return FH_ST_IO_ERROR;
  sqlite3_bind_blob(st, 1, v, (int)vlen, SQLITE_STATIC);
  sqlite3_bind_int64(st, 2, x == IX_NEXT_GT ? INT64_MAX : -1);
  status = fh_db_row(st, FH_ST_NOT_FOUND);
  if (status != FH_ST_OK)
    return status;
  if (x == IX_PREV_LT || x == IX_PREV_LE) {
    /* The highest such value, from its first duplicate on. */
    set_pos(f, st, 0, -1, 1);
  } else {
    const unsigned char *got = sqlite3_column_blob(st, 1);
    if ((code == QMCOB_OP_START_EQ_PRIME || code == QMCOB_OP_START_EQ_ANY) &&
        ((uint32_t)sqlite3_column_bytes(st, 1) < glen ||
         memcmp(got, v, glen) != 0)) {
      sqlite3_reset(st);
      return FH_ST_NOT_FOUND;
    }
    set_pos(f, st, 1, sqlite3_column_int64(st, 2), 1);
  }
  sqlite3_reset(st);
  f->cur_key = k;
  return FH_ST_OK;
}

const struct fh_ops fh_idx_ops = {
    .open = idx_open,
    .close = fh_db_close,
    .read_next = idx_read_next,
    .read_random = idx_read_random,
    .write = idx_write,
    .rewrite = idx_rewrite,
    .del = idx_delete,
    .start = idx_start,
};
