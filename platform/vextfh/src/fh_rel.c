/* Relative files: one row per occupied slot, keyed by the relative record
 * number. */
#include "fh_db.h"

#include <string.h>

enum {
  REL_READ_EQ,
  REL_NEXT_GT,
  REL_NEXT_GE,
  REL_PREV_LT,
  REL_PREV_LE,
  REL_INSERT,
  REL_UPDATE,
  REL_DELETE,
  REL_MAX,
  REL_NSLOTS
};

static const char *const rel_sql[REL_NSLOTS] = {
    [REL_READ_EQ] = "SELECT rrn, data FROM qmfh_data WHERE rrn = ?1",
    [REL_NEXT_GT] = "SELECT rrn, data FROM qmfh_data WHERE rrn > ?1 "
                    "ORDER BY rrn",
    /* Without a LIMIT: the first READ NEXT after a START steps on
     * through it as through REL_NEXT_GT. */
    [REL_NEXT_GE] = "SELECT rrn, data FROM qmfh_data WHERE rrn >= ?1 "
                    "ORDER BY rrn",
    [REL_PREV_LT] = "SELECT rrn FROM qmfh_data WHERE rrn < ?1 "
                    "ORDER BY rrn DESC LIMIT 1",
    [REL_PREV_LE] = "SELECT rrn FROM qmfh_data WHERE rrn <= ?1 "
                    "ORDER BY rrn DESC LIMIT 1",
    [REL_INSERT] = "INSERT INTO qmfh_data(rrn, data) VALUES (?1, ?2)",
    [REL_UPDATE] = "UPDATE qmfh_data SET data = ?2 WHERE rrn = ?1",
    [REL_DELETE] = "DELETE FROM qmfh_data WHERE rrn = ?1",
    [REL_MAX] = "SELECT max(rrn) FROM qmfh_data",
};

static void rel_slot_sql(const struct fh_file *f, unsigned slot, char *buf,
                         size_t cap) {
  (void)f;
  snprintf(buf, cap, "%s", rel_sql[slot]);
}

/* The data table: one row per occupied slot. */
static void rel_ddl(const struct fh_file *f, char *buf, size_t cap) {
  (void)f;
  snprintf(buf, cap, "CREATE TABLE qmfh_data(rrn INTEGER PRIMARY KEY, "
                     "data BLOB NOT NULL)");
}

static const struct fh_schema rel_schema = {
    QMCOB_ORG_RELATIVE, REL_NSLOTS, rel_slot_sql, rel_ddl};

/* The largest relative number the program's RELATIVE KEY item can hold. */
static int64_t max_rel(const struct fh_file *f) {
  uint64_t m = QMCOB_FCD_GET(f->fcd->max_rel_key);
  if (m == 0 || m > (uint64_t)INT64_MAX)
    return INT64_MAX;
  return (int64_t)m;
}

/* The block's relative key; 0 when it names no possible slot. */
static int64_t block_rrn(const struct fh_file *f) {
  uint64_t r = QMCOB_FCD_GET(f->fcd->relative_key);
  return r > (uint64_t)INT64_MAX ? 0 : (int64_t)r;
}

/* Stores a relative number into the block. */
static void set_block_rrn(struct fh_file *f, int64_t rrn) {
  QMCOB_FCD_SET(f->fcd->relative_key, (uint64_t)rrn);
}


/* Runs a lookup with the relative number bound to ?1; FH_ST_OK with a row
 * in *out, `none` without one. */
static int find_rrn(struct fh_file *f, unsigned slot, int64_t rrn,
                    sqlite3_stmt **out, int none) {
  sqlite3_stmt *st = fh_db_stmt(f, slot);
  if (!st)
    return FH_ST_IO_ERROR;
  sqlite3_bind_int64(st, 1, rrn);
  *out = st;
  return fh_db_row(st, none);
}

/* OPEN: opens or builds the database; EXTEND continues after the
 * highest slot. */
static int rel_open(struct fh_file *f, int exists) {
  int status = fh_db_open(f, &rel_schema, exists);
  if (status != FH_ST_OK)
    return status;
  f->pos.inclusive = 0;
  f->pos.seq = 0;
  f->next_rrn = 1;
  f->last_rrn = 0;
  if (f->open_mode == QMCOB_OPEN_EXTEND) {
    sqlite3_stmt *st = NULL;
    status = find_rrn(f, REL_MAX, 0, &st, FH_ST_AT_END);
    if (status == FH_ST_OK) {
      f->next_rrn = sqlite3_column_int64(st, 0) + 1;
      sqlite3_reset(st);
    } else if (status != FH_ST_AT_END) {
      fh_db_close(f);
      return status;
    }
  }
  return FH_ST_OK;
}

/* Makes the record of a SELECT row current: record area, relative key,
 * position after it. The statement is reset unless `keep` (READ NEXT goes
 * on from its row). */
static int take_row(struct fh_file *f, sqlite3_stmt *st, int keep) {
  int64_t rrn = sqlite3_column_int64(st, 0);
  int status = fh_db_load_record(f, st, 1);
  if (!keep)
    sqlite3_reset(st);
  f->pos.inclusive = 0;
  f->pos.seq = rrn;
  f->last_rrn = rrn;
  set_block_rrn(f, rrn);
  return status;
}

/* READ NEXT: the next occupied slot, stepped on to from the row of the
 * last READ NEXT when nothing came between. */
static int rel_read_next(struct fh_file *f) {
  int status = fh_db_enter(f);
  if (status != FH_ST_OK)
    return status;
  sqlite3_stmt *st = f->pos.inclusive ? NULL : fh_db_scan(f, 0);
  if (st)
    status = fh_db_row(st, FH_ST_AT_END);
  else
    status = find_rrn(f, f->pos.inclusive ? REL_NEXT_GE : REL_NEXT_GT,
                      f->pos.seq, &st, FH_ST_AT_END);
  if (status != FH_ST_OK)
    return status;
  if (sqlite3_column_int64(st, 0) > max_rel(f)) {
    sqlite3_reset(st);
    return FH_ST_REL_TOO_BIG;
  }
  status = take_row(f, st, 1);
  fh_db_keep_scan(f, st, 0);
  return status;
}

/* READ of the slot in the block's relative key. */
static int rel_read_random(struct fh_file *f) {
  int status = fh_db_enter(f);
  if (status != FH_ST_OK)
    return status;
  int64_t rrn = block_rrn(f);
  if (rrn <= 0)
    return FH_ST_NOT_FOUND;
  sqlite3_stmt *st = NULL;
  status = find_rrn(f, REL_READ_EQ, rrn, &st, FH_ST_NOT_FOUND);
  if (status != FH_ST_OK)
    return status;
  return take_row(f, st, 0);
}

/* WRITE into the next slot (sequential access) or the block's slot. */
static int rel_write(struct fh_file *f, const struct fh_adv *adv) {
  (void)adv;
  int sequential = f->access == QMCOB_ACCESS_SEQUENTIAL;
  int64_t rrn = sequential ? f->next_rrn : block_rrn(f);
  if (rrn <= 0 || rrn > max_rel(f))
    return FH_ST_BOUNDARY;
  int status = fh_db_limit_begin(f);
  if (status == FH_ST_OK)
    status = fh_db_enter(f);
  sqlite3_stmt *st = status == FH_ST_OK ? fh_db_stmt(f, REL_INSERT) : NULL;
  if (st) {
    sqlite3_bind_int64(st, 1, rrn);
    sqlite3_bind_blob(st, 2, fh_record(f), (int)fh_reclen(f), SQLITE_STATIC);
    int rc = fh_db_step(st);
    status = rc == SQLITE_DONE ? FH_ST_OK : fh_db_status(rc, 1);
  } else if (status == FH_ST_OK) {
    status = FH_ST_IO_ERROR;
  }
  status = fh_db_limit_end(f, status);
  if (status != FH_ST_OK)
    return status;
  if (sequential) {
    f->next_rrn = rrn + 1;
    set_block_rrn(f, rrn);
  }
  return fh_db_changed(f);
}

/* The slot a REWRITE or DELETE works on. */
static int64_t target_rrn(const struct fh_file *f) {
  return f->access == QMCOB_ACCESS_SEQUENTIAL ? f->last_rrn : block_rrn(f);
}

/* Runs an UPDATE or DELETE on the target slot; an UPDATE (with_record)
 * within the file size limit. */
static int change_slot(struct fh_file *f, unsigned slot, int with_record) {
  int64_t rrn = target_rrn(f);
  if (rrn <= 0)
    return FH_ST_NOT_FOUND;
  int status = with_record ? fh_db_limit_begin(f) : FH_ST_OK;
  if (status == FH_ST_OK)
    status = fh_db_enter(f);
  sqlite3_stmt *st = status == FH_ST_OK ? fh_db_stmt(f, slot) : NULL;
  if (st) {
    sqlite3_bind_int64(st, 1, rrn);
    if (with_record)
      sqlite3_bind_blob(st, 2, fh_record(f), (int)fh_reclen(f),
                        SQLITE_STATIC);
    int rc = fh_db_step(st);
    status = rc != SQLITE_DONE                  ? fh_db_status(rc, 1)
             : sqlite3_changes(f->db->db) == 0 ? FH_ST_NOT_FOUND
                                                : FH_ST_OK;
  } else if (status == FH_ST_OK) {
    status = FH_ST_IO_ERROR;
  }
  status = fh_db_limit_end(f, status);
  if (status != FH_ST_OK)
    return status;
  return fh_db_changed(f);
}

/* REWRITE of the target slot. */
static int rel_rewrite(struct fh_file *f) {
  return change_slot(f, REL_UPDATE, 1);
}

/* DELETE of the target slot. */
static int rel_delete(struct fh_file *f) {
  return change_slot(f, REL_DELETE, 0);
}

/* START: positions on the first slot that satisfies the relation. */
static int rel_start(struct fh_file *f, unsigned char code) {
  int status = fh_db_enter(f);
  if (status != FH_ST_OK)
    return status;
  int64_t rrn = block_rrn(f);
  unsigned slot;
  switch (code) {
  case QMCOB_OP_START_GT:
    slot = REL_NEXT_GT;
    break;
  case QMCOB_OP_START_GE:
    slot = REL_NEXT_GE;
    break;
  case QMCOB_OP_START_LT:
    slot = REL_PREV_LT;
    break;
  case QMCOB_OP_START_LE:
    slot = REL_PREV_LE;
    break;
  default:
    if (rrn <= 0)
      return FH_ST_NOT_FOUND;
    slot = REL_READ_EQ;
    break;
  }
  sqlite3_stmt *st = NULL;
  status = find_rrn(f, slot, rrn, &st, FH_ST_NOT_FOUND);
  if (status != FH_ST_OK)
    return status;
  f->pos.inclusive = 1;
  f->pos.seq = sqlite3_column_int64(st, 0);
  sqlite3_reset(st);
  return FH_ST_OK;
}

const struct fh_ops fh_rel_ops = {
    .open = rel_open,
    .close = fh_db_close,
    .read_next = rel_read_next,
    .read_random = rel_read_random,
    .write = rel_write,
    .rewrite = rel_rewrite,
    .del = rel_delete,
    .start = rel_start,
};
