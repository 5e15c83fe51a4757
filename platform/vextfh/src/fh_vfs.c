/* Page checks of the databases of relative and indexed files: a VFS shim
 * over the default one. A database whose pages reserve 8 bytes at their
 * end (byte 20 of its header, set when the file is created) carries in
 * them a check of the rest of the page; every page written to the
 * database file gets it, and every page read from the database file is
 * checked against it, so that a damaged page is an I/O error
 * (SQLITE_IOERR_DATA) instead of data. Databases without the reserve are
 * read and written unchecked.
 *
 * The application id in the header (bytes 68 to 71) tells the form of
 * the check. A database made now holds FH_APPLICATION_ID_CRC: the last
 * 8 bytes of a page are its number and a CRC-32C of everything before the
 * CRC, which catches every single-bit error and every burst of up to 32
 * bits, and an intact page in another page's place. Databases made
 * before keep their checks: FH_APPLICATION_ID, two running sums of the
 * page's words with its number folded in; 0, the same sums of its content
 * alone.
 *
 * The write-ahead log is passed through untouched: SQLite checksums its
 * frames itself, and it computes those checksums before the frame is
 * written, so the page must not change on its way into the log. Pages get
 * their check when a checkpoint copies them into the database file. */
#include "fh_crc.h"
#include "fh_db.h"

#include <pthread.h>
#include <stdint.h>
#include <string.h>

#define FH_VFS_NAME "qmfh-cksum"

/* The form of a database's page checks, from its header. */
enum ck_form {
  CK_NONE,    /* no reserve: unchecked */
  CK_CONTENT, /* sums of the content alone (application id 0) */
  CK_PLACED,  /* sums with the page number (FH_APPLICATION_ID) */
  CK_CRC      /* page number and CRC-32C (FH_APPLICATION_ID_CRC) */
};

struct ck_file {
  sqlite3_file base;  /* methods of the shim */
  enum ck_form form;
  sqlite3_file *real; /* the file of the underlying VFS, right after this */
};

static sqlite3_vfs ck_vfs;
static sqlite3_vfs *ck_under;
static pthread_once_t ck_once = PTHREAD_ONCE_INIT;
static int ck_registered;
static fh_crc_fn ck_crc;

#define REAL(f) (((struct ck_file *)(f))->real)

/* The checksum of a page's first n bytes (n a multiple of 8): two running
 * sums of its 64-bit words, started away from zero so that a page of
 * zeros does not check. A non-zero pgno moves the start, so that the same
 * bytes give another checksum in another place. */
static uint64_t ck_sum(const unsigned char *p, size_t n, uint64_t pgno) {
  uint64_t a = 0x243F6A8885A308D3ull ^ (pgno * 0x9E3779B97F4A7C15ull),
           b = 0x13198A2E03707344ull;
  for (size_t i = 0; i < n; i += 8) {
    uint64_t w;
    memcpy(&w, p + i, 8);
    a += w;
    b += a;
  }
  return a ^ (b * 0x9E3779B97F4A7C15ull);
}

/* True for a transfer of one whole page (a power of two, 512 to 65536). */
static int is_page(int amt) {
  return amt >= 512 && amt <= 65536 && (amt & (amt - 1)) == 0;
}

/* A page image starting at offset 0 is page 1: its header tells whether
 * the database reserves room for checks, and of which form. */
static void ck_note_header(struct ck_file *p, const unsigned char *buf, int amt,
                           sqlite3_int64 off) {
  if (off == 0 && amt >= 100 && memcmp(buf, "SQLite format 3", 16) == 0) {
    uint32_t app = (uint32_t)buf[68] << 24 | (uint32_t)buf[69] << 16 |
                   (uint32_t)buf[70] << 8 | buf[71];
    if (buf[20] != FH_CHECKSUM_BYTES)
      p->form = CK_NONE;
    else if (app == FH_APPLICATION_ID_CRC)
      p->form = CK_CRC;
    else if (app == FH_APPLICATION_ID)
      p->form = CK_PLACED;
    else
      p->form = CK_CONTENT;
  }
}

static void put_be32(unsigned char *b, uint32_t v) {
  b[0] = (unsigned char)(v >> 24);
  b[1] = (unsigned char)(v >> 16);
  b[2] = (unsigned char)(v >> 8);
  b[3] = (unsigned char)v;
}

/* The check of the page b of amt bytes at offset off: written into its
 * last FH_CHECKSUM_BYTES bytes when `into` (the same page) is given,
 * else compared with them; 1 when they match. */
static int ck_page(const struct ck_file *p, unsigned char *into,
                   const unsigned char *b, int amt, sqlite3_int64 off) {
  unsigned char want[FH_CHECKSUM_BYTES];
  uint64_t pgno = (uint64_t)(off / amt) + 1;
  size_t body = (size_t)amt - FH_CHECKSUM_BYTES;
  if (p->form == CK_CRC) {
    /* The page number, then the CRC of the page up to and with it. */
    put_be32(want, (uint32_t)pgno);
    uint32_t crc = ck_crc(0, b, body);
    crc = ck_crc(crc, want, 4);
    put_be32(want + 4, crc);
  } else {
    uint64_t sum = ck_sum(b, body, p->form == CK_PLACED ? pgno : 0);
    memcpy(want, &sum, sizeof sum);
  }
  if (into) {
    memcpy(into + body, want, sizeof want);
    return 1;
  }
  return memcmp(b + body, want, sizeof want) == 0;
}

static int ck_close(sqlite3_file *f) {
  return REAL(f)->pMethods->xClose(REAL(f));
}

static int ck_read(sqlite3_file *f, void *buf, int amt, sqlite3_int64 off) {
  struct ck_file *p = (struct ck_file *)f;
  int rc = p->real->pMethods->xRead(p->real, buf, amt, off);
  if (rc != SQLITE_OK)
    return rc;
  ck_note_header(p, buf, amt, off);
  if (p->form != CK_NONE && is_page(amt) && !ck_page(p, NULL, buf, amt, off))
    return SQLITE_IOERR_DATA;
  return SQLITE_OK;
}

static int ck_write(sqlite3_file *f, const void *buf, int amt,
                    sqlite3_int64 off) {
  struct ck_file *p = (struct ck_file *)f;
  ck_note_header(p, buf, amt, off);
  /* The reserved bytes belong to the shim: SQLite leaves them alone. */
  if (p->form != CK_NONE && is_page(amt))
    ck_page(p, (unsigned char *)buf, buf, amt, off);
  return p->real->pMethods->xWrite(p->real, buf, amt, off);
}

static int ck_truncate(sqlite3_file *f, sqlite3_int64 size) {
  return REAL(f)->pMethods->xTruncate(REAL(f), size);
}
static int ck_sync(sqlite3_file *f, int flags) {
  return REAL(f)->pMethods->xSync(REAL(f), flags);
}
static int ck_size(sqlite3_file *f, sqlite3_int64 *size) {
  return REAL(f)->pMethods->xFileSize(REAL(f), size);
}
static int ck_lock(sqlite3_file *f, int level) {
  return REAL(f)->pMethods->xLock(REAL(f), level);
}
static int ck_unlock(sqlite3_file *f, int level) {
  return REAL(f)->pMethods->xUnlock(REAL(f), level);
}
static int ck_check_lock(sqlite3_file *f, int *out) {
  return REAL(f)->pMethods->xCheckReservedLock(REAL(f), out);
}
static int ck_control(sqlite3_file *f, int op, void *arg) {
  int rc = REAL(f)->pMethods->xFileControl(REAL(f), op, arg);
  if (op == SQLITE_FCNTL_VFSNAME && rc == SQLITE_OK && arg)
    *(char **)arg = sqlite3_mprintf(FH_VFS_NAME "/%z", *(char **)arg);
  return rc;
}
static int ck_sector(sqlite3_file *f) {
  return REAL(f)->pMethods->xSectorSize(REAL(f));
}
static int ck_device(sqlite3_file *f) {
  return REAL(f)->pMethods->xDeviceCharacteristics(REAL(f));
}
static int ck_shm_map(sqlite3_file *f, int pg, int pgsz, int extend,
                      void volatile **pp) {
  return REAL(f)->pMethods->xShmMap(REAL(f), pg, pgsz, extend, pp);
}
static int ck_shm_lock(sqlite3_file *f, int off, int n, int flags) {
  return REAL(f)->pMethods->xShmLock(REAL(f), off, n, flags);
}
static void ck_shm_barrier(sqlite3_file *f) {
  REAL(f)->pMethods->xShmBarrier(REAL(f));
}
static int ck_shm_unmap(sqlite3_file *f, int del) {
  return REAL(f)->pMethods->xShmUnmap(REAL(f), del);
}

/* Version 2: no memory-mapped reads, which would bypass the check. */
static const sqlite3_io_methods ck_io = {
    2,         ck_close,   ck_read,     ck_write,       ck_truncate,  ck_sync,
    ck_size,   ck_lock,    ck_unlock,   ck_check_lock,  ck_control,   ck_sector,
    ck_device, ck_shm_map, ck_shm_lock, ck_shm_barrier, ck_shm_unmap, NULL,
    NULL};

/* Only the main database goes through the shim; its log, journals and
 * temporary files are the underlying VFS's own. */
static int ck_open(sqlite3_vfs *vfs, const char *name, sqlite3_file *f,
                   int flags, int *out_flags) {
  (void)vfs;
  if (!(flags & SQLITE_OPEN_MAIN_DB))
    return ck_under->xOpen(ck_under, name, f, flags, out_flags);
  struct ck_file *p = (struct ck_file *)f;
  memset(p, 0, sizeof *p);
  p->real = (sqlite3_file *)(p + 1);
  int rc = ck_under->xOpen(ck_under, name, p->real, flags, out_flags);
  if (p->real->pMethods)
    p->base.pMethods = &ck_io;
  return rc;
}

static int ck_delete(sqlite3_vfs *v, const char *name, int sync) {
  (void)v;
  return ck_under->xDelete(ck_under, name, sync);
}
static int ck_access(sqlite3_vfs *v, const char *name, int flags, int *out) {
  (void)v;
  return ck_under->xAccess(ck_under, name, flags, out);
}
static int ck_full(sqlite3_vfs *v, const char *name, int n, char *out) {
  (void)v;
  return ck_under->xFullPathname(ck_under, name, n, out);
}
static void *ck_dlopen(sqlite3_vfs *v, const char *name) {
  (void)v;
  return ck_under->xDlOpen(ck_under, name);
}
static void ck_dlerror(sqlite3_vfs *v, int n, char *msg) {
  (void)v;
  ck_under->xDlError(ck_under, n, msg);
}
static void (*ck_dlsym(sqlite3_vfs *v, void *h, const char *sym))(void) {
  (void)v;
  return ck_under->xDlSym(ck_under, h, sym);
}
static void ck_dlclose(sqlite3_vfs *v, void *h) {
  (void)v;
  ck_under->xDlClose(ck_under, h);
}
static int ck_random(sqlite3_vfs *v, int n, char *out) {
  (void)v;
  return ck_under->xRandomness(ck_under, n, out);
}
static int ck_sleep(sqlite3_vfs *v, int us) {
  (void)v;
  return ck_under->xSleep(ck_under, us);
}
static int ck_time(sqlite3_vfs *v, double *out) {
  (void)v;
  return ck_under->xCurrentTime(ck_under, out);
}
static int ck_last_error(sqlite3_vfs *v, int n, char *out) {
  (void)v;
  return ck_under->xGetLastError(ck_under, n, out);
}
static int ck_time64(sqlite3_vfs *v, sqlite3_int64 *out) {
  (void)v;
  return ck_under->xCurrentTimeInt64(ck_under, out);
}

static void ck_register(void) {
  ck_crc = fh_crc32c_impl(0);
  ck_under = sqlite3_vfs_find(NULL);
  if (!ck_under || ck_under->iVersion < 2)
    return;
  sqlite3_vfs v = {2,
                   (int)sizeof(struct ck_file) + ck_under->szOsFile,
                   ck_under->mxPathname,
                   NULL,
                   FH_VFS_NAME,
                   NULL,
                   ck_open,
                   ck_delete,
                   ck_access,
                   ck_full,
                   ck_dlopen,
                   ck_dlerror,
                   ck_dlsym,
                   ck_dlclose,
                   ck_random,
                   ck_sleep,
                   ck_time,
                   ck_last_error,
                   ck_time64,
                   NULL,
                   NULL,
                   NULL};
  ck_vfs = v;
  ck_registered = sqlite3_vfs_register(&ck_vfs, 0) == SQLITE_OK;
}

const char *fh_vfs_name(void) {
  pthread_once(&ck_once, ck_register);
  return ck_registered ? FH_VFS_NAME : NULL;
}
