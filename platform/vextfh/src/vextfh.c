/* The callable record-file handler: decodes the operation code, checks the
 * operation against the file's state (the 4x statuses), runs it through
 * the operations of the file's organization and reports the outcome in the
 * block's two status bytes. */
#include "fh_internal.h"

#include "fh_db.h"

#include <errno.h>
#include <pthread.h>
#include <signal.h>
#include <time.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#define FH_MAGIC 0x51464831u
#define FH_MAX_LOCKED 256

#define FH_EXPORT __attribute__((visibility("default")))

enum fh_kind {
  K_OPEN,
  K_CLOSE,
  K_READ_NEXT,
  K_READ_RANDOM,
  K_WRITE,
  K_REWRITE,
  K_DELETE,
  K_START
};

/* OPEN and CLOSE variants. */
enum {
  OPEN_NO_REWIND = 0x10, /* reported 07 on a disk file */
  OPEN_REVERSED = 0x20,  /* fixed-length record sequential files only */
  CLOSE_PLAIN = 0,
  CLOSE_LOCK,
  CLOSE_NO_REWIND,
  CLOSE_REEL /* the file stays open */
};

/* WRITE variants: when, page, mnemonic (channel code in line_count). */
enum { ADV_NONE, ADV_BEFORE, ADV_AFTER, ADV_BEFORE_PAGE, ADV_AFTER_PAGE,
       ADV_BEFORE_CHANNEL, ADV_AFTER_CHANNEL };

struct fh_opdef {
  unsigned char code;
  unsigned char kind;
  unsigned char arg;
};

static const struct fh_opdef fh_opdefs[] = {
    {QMCOB_OP_OPEN_INPUT, K_OPEN, QMCOB_OPEN_INPUT},
    {QMCOB_OP_OPEN_OUTPUT, K_OPEN, QMCOB_OPEN_OUTPUT},
    {QMCOB_OP_OPEN_IO, K_OPEN, QMCOB_OPEN_IO},
    {QMCOB_OP_OPEN_EXTEND, K_OPEN, QMCOB_OPEN_EXTEND},
    {QMCOB_OP_OPEN_INPUT_NOREWIND, K_OPEN, QMCOB_OPEN_INPUT | OPEN_NO_REWIND},
    {QMCOB_OP_OPEN_OUTPUT_NOREWIND, K_OPEN, QMCOB_OPEN_OUTPUT | OPEN_NO_REWIND},
    {QMCOB_OP_OPEN_INPUT_REVERSED, K_OPEN, QMCOB_OPEN_INPUT | OPEN_REVERSED},
    {QMCOB_OP_CLOSE, K_CLOSE, CLOSE_PLAIN},
    {QMCOB_OP_CLOSE_LOCK, K_CLOSE, CLOSE_LOCK},
    {QMCOB_OP_CLOSE_NOREWIND, K_CLOSE, CLOSE_NO_REWIND},
    {QMCOB_OP_CLOSE_REEL, K_CLOSE, CLOSE_REEL},
    {QMCOB_OP_CLOSE_REMOVAL, K_CLOSE, CLOSE_REEL},
    {QMCOB_OP_CLOSE_REEL_NOREWIND, K_CLOSE, CLOSE_REEL},
    {QMCOB_OP_READ_NEXT, K_READ_NEXT, 0},
    {QMCOB_OP_READ_RANDOM, K_READ_RANDOM, 0},
    {QMCOB_OP_WRITE, K_WRITE, ADV_NONE},
    {QMCOB_OP_WRITE_BEFORE, K_WRITE, ADV_BEFORE},
    {QMCOB_OP_WRITE_AFTER, K_WRITE, ADV_AFTER},
    {QMCOB_OP_WRITE_BEFORE_PAGE, K_WRITE, ADV_BEFORE_PAGE},
    {QMCOB_OP_WRITE_AFTER_PAGE, K_WRITE, ADV_AFTER_PAGE},
    {QMCOB_OP_WRITE_BEFORE_MNEMONIC, K_WRITE, ADV_BEFORE_CHANNEL},
    {QMCOB_OP_WRITE_AFTER_MNEMONIC, K_WRITE, ADV_AFTER_CHANNEL},
    {QMCOB_OP_REWRITE, K_REWRITE, 0},
    {QMCOB_OP_DELETE, K_DELETE, 0},
    {QMCOB_OP_START_EQ_PRIME, K_START, 0},
    {QMCOB_OP_START_EQ_ANY, K_START, 0},
    {QMCOB_OP_START_GT, K_START, 0},
    {QMCOB_OP_START_GE, K_START, 0},
    {QMCOB_OP_START_LT, K_START, 0},
    {QMCOB_OP_START_LE, K_START, 0},
};

/* Every open file, so that a stale or foreign handle_x is never followed. */
static struct fh_file *fh_open_files;
/* Blocks of files closed WITH LOCK in this run. */
static const qmcob_fcd *fh_locked[FH_MAX_LOCKED];
static unsigned fh_nlocked;

struct fh_file *fh_open_list(void) { return fh_open_files; }

/* The handler's lock: held by every call of VEXTFH, by the commit timer
 * and by the flush at exit, so that the timer commits only between
 * operations. */
static pthread_mutex_t fh_mutex = PTHREAD_MUTEX_INITIALIZER;
static pthread_cond_t fh_timer_cond;
static pthread_t fh_timer_thread;
static int fh_timer_running; /* started in this process */
static int fh_timer_stop;
static int fh_timer_idle; /* waiting with nothing due, until woken */
static long long fh_timer_until; /* else when it wakes (monotonic ms) */
static pthread_once_t fh_atfork_once = PTHREAD_ONCE_INIT;

static void failed_op(struct fh_file *f, int kind, int status);

/* The timer: commits every transaction that has been open for the commit
 * period and writes the records that have waited in a sequential file's
 * buffer for as long, waking when the next one falls due (or when a
 * transaction begins or records wait). */
static void *fh_timer_main(void *unused) {
  (void)unused;
  pthread_mutex_lock(&fh_mutex);
  while (!fh_timer_stop) {
    long long wait_ms = -1;
    pid_t self = getpid();
    for (struct fh_file *f = fh_open_files; f; f = f->next) {
      if (f->pid != self || f->absent)
        continue;
      long long left;
      if (f->db) {
        left = fh_db_commit_due(f);
      } else {
        int status;
        left = fh_out_due(f, &status);
        if (status != FH_ST_OK && !f->failed)
          failed_op(f, K_WRITE, status);
      }
      if (left >= 0 && (wait_ms < 0 || left < wait_ms))
        wait_ms = left;
    }
    long long kept = fh_db_kept_due();
    if (kept >= 0 && (wait_ms < 0 || kept < wait_ms))
      wait_ms = kept;
    if (wait_ms < 0) {
      fh_timer_idle = 1;
      pthread_cond_wait(&fh_timer_cond, &fh_mutex);
      fh_timer_idle = 0;
      continue;
    }
    struct timespec until;
    clock_gettime(CLOCK_MONOTONIC, &until);
    fh_timer_until = (long long)until.tv_sec * 1000 +
                     until.tv_nsec / 1000000 + wait_ms + 1;
    long long ns = until.tv_nsec + (wait_ms + 1) * 1000000LL;
    until.tv_sec += (time_t)(ns / 1000000000LL);
    until.tv_nsec = (long)(ns % 1000000000LL);
    pthread_cond_timedwait(&fh_timer_cond, &fh_mutex, &until);
  }
  pthread_mutex_unlock(&fh_mutex);
  return NULL;
}

/* Around fork: the child gets the lock free and no timer; it starts its
 * own when it begins a transaction. The stores kept after CLOSE are
 * closed first, as at the end of the run: the child must not share their
 * connections. */
static void fh_before_fork(void) {
  pthread_mutex_lock(&fh_mutex);
  fh_db_end_kept(0);
}
static void fh_after_fork_parent(void) { pthread_mutex_unlock(&fh_mutex); }
static void fh_after_fork_child(void) {
  pthread_mutex_init(&fh_mutex, NULL);
  fh_timer_running = 0;
  fh_timer_stop = 0;
}
static void fh_register_atfork(void) {
  pthread_atfork(fh_before_fork, fh_after_fork_parent, fh_after_fork_child);
}

/* Called with the lock held. Without a timer (no thread could be made),
 * the next operation still commits a transaction that is due. What begins
 * now falls due the commit period from now: a timer that wakes before
 * that is left to sleep, so that a file opened, written and closed over
 * and over does not wake it each time. */
int fh_timer_wake(void) {
  if (fh_timer_running) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (fh_timer_idle || fh_timer_until > (long long)now.tv_sec * 1000 +
                                               now.tv_nsec / 1000000 +
                                               FH_COMMIT_MS + 1)
      pthread_cond_signal(&fh_timer_cond);
    return 1;
  }
  pthread_once(&fh_atfork_once, fh_register_atfork);
  pthread_condattr_t ca;
  pthread_condattr_init(&ca);
  pthread_condattr_setclock(&ca, CLOCK_MONOTONIC);
  pthread_cond_init(&fh_timer_cond, &ca);
  pthread_condattr_destroy(&ca);
  /* The program's signals are never delivered to the timer. */
  sigset_t all, old;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &old);
  fh_timer_stop = 0;
  fh_timer_running =
      pthread_create(&fh_timer_thread, NULL, fh_timer_main, NULL) == 0;
  pthread_sigmask(SIG_SETMASK, &old, NULL);
  return fh_timer_running;
}

/* The record area that the block names now. */
unsigned char *fh_record(const struct fh_file *f) {
  return f->fcd->record_pointer_x.ptr;
}

/* The current record length of the block. */
uint32_t fh_reclen(const struct fh_file *f) {
  return (uint32_t)QMCOB_FCD_GET(f->fcd->reclen_current);
}

/* Stores the length of the record just read. */
void fh_set_reclen(struct fh_file *f, uint32_t len) {
  QMCOB_FCD_SET(f->fcd->reclen_current, len);
}

/* The table entry of a code byte, or null. */
static const struct fh_opdef *find_opdef(unsigned char code) {
  for (size_t i = 0; i < sizeof fh_opdefs / sizeof fh_opdefs[0]; ++i)
    if (fh_opdefs[i].code == code)
      return &fh_opdefs[i];
  return NULL;
}

/* The open file of a block, when handle_x is one of ours. */
static struct fh_file *find_file(const qmcob_fcd *fcd) {
  const void *h = fcd->handle_x.ptr;
  if (!h)
    return NULL;
  for (struct fh_file *f = fh_open_files; f; f = f->next)
    if (f == h && f->magic == FH_MAGIC && f->fcd == fcd)
      return f;
  return NULL;
}

/* True when the block was closed WITH LOCK. */
static int is_locked(const qmcob_fcd *fcd) {
  for (unsigned i = 0; i < fh_nlocked; ++i)
    if (fh_locked[i] == fcd)
      return 1;
  return 0;
}

/* Remembers a block closed WITH LOCK. */
static void lock_file(const qmcob_fcd *fcd) {
  if (!is_locked(fcd) && fh_nlocked < FH_MAX_LOCKED)
    fh_locked[fh_nlocked++] = fcd;
}

/* The operations of an organization, or null. */
static const struct fh_ops *org_ops(int org) {
  switch (org) {
  case QMCOB_ORG_LINE_SEQUENTIAL:
    return &fh_line_seq_ops;
  case QMCOB_ORG_SEQUENTIAL:
    return &fh_seq_ops;
  case QMCOB_ORG_INDEXED:
    return &fh_idx_ops;
  case QMCOB_ORG_RELATIVE:
    return &fh_rel_ops;
  default:
    return NULL;
  }
}

/* Frees a handle and its buffers. */
static void free_file(struct fh_file *f) {
  free(f->kbuf);
  free(f->pos.key);
  free(f->last_key);
  f->magic = 0;
  free(f);
}

/* Takes a handle out of the list of open files. */
static void unlink_file(struct fh_file *f) {
  for (struct fh_file **p = &fh_open_files; *p; p = &(*p)->next)
    if (*p == f) {
      *p = f->next;
      return;
    }
}

/* A new handle with the block's attributes. */
static struct fh_file *new_file(qmcob_fcd *fcd, int mode) {
  struct fh_file *f = calloc(1, sizeof *f);
  if (!f)
    return NULL;
  f->magic = FH_MAGIC;
  f->fcd = fcd;
  f->org = fcd->organization;
  f->ops = org_ops(f->org);
  f->open_mode = mode;
  f->access = fcd->access & QMCOB_ACCESS_MODE_MASK & 0x0C;
  f->recmax = (uint32_t)QMCOB_FCD_GET(fcd->reclen_maximum);
  f->recmin = (uint32_t)QMCOB_FCD_GET(fcd->reclen_minimum);
  if (f->recmin > f->recmax)
    f->recmin = f->recmax;
  f->variable = fcd->recording_mode == QMCOB_RECMODE_VARIABLE ||
                f->recmin != f->recmax;
  return f;
}

/* OPEN in mode (with OPEN_NO_REWIND); returns a status. */
static int do_open(qmcob_fcd *fcd, int arg) {
  int mode = arg & 0x0F;
  if (find_file(fcd))
    return FH_ST_ALREADY_OPEN;
  if (is_locked(fcd))
    return FH_ST_LOCKED;
  if (!org_ops(fcd->organization) || !fcd->record_pointer_x.ptr)
    return FH_ST_UNSUPPORTED;
  pthread_once(&fh_atfork_once, fh_register_atfork);

  struct fh_file *f = new_file(fcd, mode);
  if (!f)
    return FH_ST_IO_ERROR;
  int status = fh_map_name(fcd, f->path, sizeof f->path);
  struct stat sb;
  int exists = 0;
  if (status == FH_ST_OK) {
    exists = stat(f->path, &sb) == 0;
    if (!exists && errno != ENOENT && errno != ENOTDIR)
      status = fh_errno_status(errno, 0);
  }
  f->reversed = (arg & OPEN_REVERSED) != 0;
  if (f->reversed && (f->org != QMCOB_ORG_SEQUENTIAL || f->variable))
    status = FH_ST_MODE_DENIED;
  int created_optional = 0;
  if (status == FH_ST_OK && !exists && mode != QMCOB_OPEN_OUTPUT) {
    if (!fcd->optional)
      status = FH_ST_NOT_PRESENT;
    else if (mode == QMCOB_OPEN_INPUT)
      f->absent = 1;
    created_optional = 1;
  }
  if (status == FH_ST_OK && !f->absent) {
    /* A sequential file written on the path of a relative or indexed file
     * kept after its CLOSE: that file's log goes into it first, and never
     * into what the path holds afterwards. */
    if (f->org == QMCOB_ORG_SEQUENTIAL || f->org == QMCOB_ORG_LINE_SEQUENTIAL)
      fh_db_end_kept_path(f->path);
    status = f->ops->open(f, exists);
    /* Presence was settled above; a path that cannot be made is an error. */
    if (status == FH_ST_NOT_PRESENT) {
      fh_complain(f, "the file cannot be made: a folder of its path is "
                     "missing");
      status = FH_ST_IO_ERROR;
    }
  }
  if (status != FH_ST_OK) {
    free_file(f);
    return status;
  }
  f->pid = getpid();
  f->next = fh_open_files;
  fh_open_files = f;
  fcd->handle_x.ptr = f;
  fcd->open_mode = (qmcob_char)mode;
  if (created_optional)
    return FH_ST_OPTIONAL_ABSENT;
  return (arg & OPEN_NO_REWIND) ? FH_ST_NO_REEL : FH_ST_OK;
}

/* Ends the file's handle: flushes, closes, forgets it. */
static int close_file(struct fh_file *f) {
  int status = f->absent ? FH_ST_OK : f->ops->close(f);
  if (f->failed)
    status = f->failed;
  unlink_file(f);
  free_file(f);
  return status;
}

/* CLOSE with its option; REEL/UNIT leaves the file open. */
static int do_close(qmcob_fcd *fcd, int arg) {
  struct fh_file *f = find_file(fcd);
  if (!f)
    return FH_ST_NOT_OPEN;
  if (arg == CLOSE_REEL)
    return FH_ST_NO_REEL;
  int status = close_file(f);
  fcd->handle_x.ptr = NULL;
  fcd->open_mode = QMCOB_OPEN_CLOSED;
  if (arg == CLOSE_LOCK)
    lock_file(fcd);
  if (status == FH_ST_OK && arg == CLOSE_NO_REWIND)
    status = FH_ST_NO_REEL;
  return status;
}

/* The line movement of a WRITE variant. */
static struct fh_adv advancing(const qmcob_fcd *fcd, int arg,
                               uint64_t close_lines) {
  struct fh_adv a = {FH_ADV_NONE, 0, 0, close_lines};
  uint64_t lines = qmcob_lines_load(fcd->line_count, fcd->line_count_high);
  switch (arg) {
  case ADV_NONE:
    /* Blank lines to skip before the record. */
    a.lines = lines;
    return a;
  case ADV_BEFORE:
  case ADV_AFTER:
    a.lines = lines;
    break;
  case ADV_BEFORE_PAGE:
  case ADV_AFTER_PAGE:
    a.page = 1;
    break;
  case ADV_BEFORE_CHANNEL:
  case ADV_AFTER_CHANNEL:
    /* Channel 1 is the top of the form, CSP suppresses spacing; the form
     * has no other channel stops, so the rest advance one line. */
    if (lines == 1)
      a.page = 1;
    else
      a.lines = lines == QMCOB_CHANNEL_CSP ? 0 : 1;
    break;
  default:
    return a;
  }
  a.when = (arg == ADV_BEFORE || arg == ADV_BEFORE_PAGE ||
            arg == ADV_BEFORE_CHANNEL)
               ? FH_ADV_BEFORE
               : FH_ADV_AFTER;
  return a;
}

/* The 4x status of an operation the file's open mode does not allow. */
static int mode_check(const struct fh_file *f, int kind) {
  int m = f->open_mode;
  switch (kind) {
  case K_READ_NEXT:
  case K_READ_RANDOM:
  case K_START:
    return (m == QMCOB_OPEN_INPUT || m == QMCOB_OPEN_IO) ? FH_ST_OK
                                                         : FH_ST_NOT_INPUT;
  case K_WRITE:
    if (m == QMCOB_OPEN_OUTPUT || m == QMCOB_OPEN_EXTEND)
      return FH_ST_OK;
    return (m == QMCOB_OPEN_IO && f->access != QMCOB_ACCESS_SEQUENTIAL &&
            (f->org == QMCOB_ORG_INDEXED || f->org == QMCOB_ORG_RELATIVE))
               ? FH_ST_OK
               : FH_ST_NOT_OUTPUT;
  default:
    return m == QMCOB_OPEN_IO ? FH_ST_OK : FH_ST_NOT_IO;
  }
}

/* Checks that need no file access; FH_ST_OK lets the operation run. */
static int precheck(struct fh_file *f, int kind) {
  int status = mode_check(f, kind);
  if (status != FH_ST_OK)
    return status;
  if (kind == K_READ_NEXT && f->pos_invalid)
    return FH_ST_NO_NEXT;
  if (f->absent)
    return kind == K_READ_NEXT ? FH_ST_AT_END : FH_ST_NOT_FOUND;
  int sequential = f->access == QMCOB_ACCESS_SEQUENTIAL ||
                   f->org == QMCOB_ORG_SEQUENTIAL ||
                   f->org == QMCOB_ORG_LINE_SEQUENTIAL;
  if ((kind == K_REWRITE || kind == K_DELETE) && sequential &&
      !f->last_read_ok)
    return FH_ST_NO_PRIOR_READ;
  if (kind == K_WRITE || kind == K_REWRITE) {
    uint32_t len = fh_reclen(f);
    if (len < f->recmin || len > f->recmax)
      return FH_ST_REC_LENGTH;
  }
  if (!fh_record(f))
    return FH_ST_UNSUPPORTED;
  return FH_ST_OK;
}

/* After an operation that failed with an I/O error. A sequential file
 * whose write failed may have lost records still in its buffer, which were
 * acknowledged: it fails every later operation. */
static void failed_op(struct fh_file *f, int kind, int status) {
  if (f->db) {
    fh_db_failed_op(f, status);
  } else if (kind == K_WRITE || kind == K_REWRITE) {
    fh_complain(f, f->out_over_limit
                       ? "the record would pass the file size limit; the "
                         "records written before it are in the file"
                   : status == FH_ST_SEQ_BOUNDARY
                       ? "the disk is full or the file reached its size "
                         "limit; records written before may be lost"
                       : "a write failed; records written before may be "
                         "lost");
    fh_complain(f, "the file takes no further operation until CLOSE");
    fh_seq_trim(f);
    f->failed = status;
  }
}

/* Runs a record operation on an open file and keeps the position state. */
static int do_record_op(qmcob_fcd *fcd, const struct fh_opdef *d) {
  /* A WRITE takes the lines its record leaves for CLOSE, even one that
   * fails, so that none is left for a later WRITE. */
  uint64_t close_lines = 0;
  if (d->kind == K_WRITE) {
    close_lines = qmcob_lines_load(fcd->close_lines, fcd->close_lines_high);
    if (close_lines)
      qmcob_lines_store(fcd->close_lines, fcd->close_lines_high, 0);
  }
  struct fh_file *f = find_file(fcd);
  if (!f) {
    static const int not_open[] = {
        [K_READ_NEXT] = FH_ST_NOT_INPUT, [K_READ_RANDOM] = FH_ST_NOT_INPUT,
        [K_START] = FH_ST_NOT_INPUT,     [K_WRITE] = FH_ST_NOT_OUTPUT,
        [K_REWRITE] = FH_ST_NOT_IO,      [K_DELETE] = FH_ST_NOT_IO};
    return not_open[d->kind];
  }
  /* After a failure that lost acknowledged records nothing succeeds. */
  if (f->failed)
    return f->failed;
  int status = precheck(f, d->kind);
  if (status == FH_ST_OK) {
    const struct fh_ops *o = f->ops;
    struct fh_adv adv;
    switch (d->kind) {
    case K_READ_NEXT:
      status = o->read_next ? o->read_next(f) : FH_ST_UNSUPPORTED;
      break;
    case K_READ_RANDOM:
      status = o->read_random ? o->read_random(f) : FH_ST_UNSUPPORTED;
      break;
    case K_WRITE:
      adv = advancing(fcd, d->arg, close_lines);
      status = o->write ? o->write(f, &adv) : FH_ST_UNSUPPORTED;
      break;
    case K_REWRITE:
      status = o->rewrite ? o->rewrite(f) : FH_ST_UNSUPPORTED;
      break;
    case K_DELETE:
      status = o->del ? o->del(f) : FH_ST_UNSUPPORTED;
      break;
    default:
      status = o->start ? o->start(f, d->code) : FH_ST_UNSUPPORTED;
      break;
    }
  }
  if (status == FH_ST_IO_ERROR || status == FH_ST_SEQ_BOUNDARY)
    failed_op(f, d->kind, status);
  int ok = status < 10;
  int reading = d->kind == K_READ_NEXT || d->kind == K_READ_RANDOM;
  f->last_read_ok = reading && ok;
  if (reading || d->kind == K_START)
    f->pos_invalid = !ok;
  return status;
}

/* Writes a status as the two status characters. */
static void set_status(qmcob_fcd *fcd, int status) {
  fcd->status1 = (qmcob_char)('0' + status / 10);
  fcd->status2 = (qmcob_char)('0' + status % 10);
}

/* Calls of VEXTFH under way on the program's thread, and a signal that came
 * during one, raised again when the call returns (VEXTFH_signal). */
static volatile sig_atomic_t fh_calls = 0;
static volatile sig_atomic_t fh_deferred = 0;

FH_EXPORT void VEXTFH(unsigned char *opcode, void *fcdp) {
  if (!opcode || !fcdp)
    return;
  qmcob_fcd *fcd = fcdp;
  const struct fh_opdef *d =
      opcode[0] == QMCOB_OP_PREFIX ? find_opdef(opcode[1]) : NULL;
  int status;
  __atomic_add_fetch(&fh_calls, 1, __ATOMIC_SEQ_CST);
  pthread_mutex_lock(&fh_mutex);
  if (!d)
    status = FH_ST_UNSUPPORTED;
  else if (d->kind == K_OPEN)
    status = do_open(fcd, d->arg);
  else if (d->kind == K_CLOSE)
    status = do_close(fcd, d->arg);
  else
    status = do_record_op(fcd, d);
  set_status(fcd, status);
  pthread_mutex_unlock(&fh_mutex);
  if (__atomic_sub_fetch(&fh_calls, 1, __ATOMIC_SEQ_CST) == 0 && fh_deferred) {
    int sig = fh_deferred;
    fh_deferred = 0;
    raise(sig);
  }
}

/* For a signal handler of the program that closes the files: 1 when the
 * signal came while the thread was inside VEXTFH, whose state a call from
 * the handler must not touch (after a fault there, the files stay as at
 * their last commit). With `defer` the signal is raised again as soon as
 * that call returns, when the files can be closed. */
FH_EXPORT int VEXTFH_signal(int sig, int defer) {
  if (!fh_calls) {
    /* The run ends by the signal, without the end at exit: the files kept
     * open after CLOSE are closed now, and the CLOSEs that follow keep
     * none. */
    struct timespec until;
    clock_gettime(CLOCK_REALTIME, &until);
    until.tv_sec += 2;
    if (pthread_mutex_timedlock(&fh_mutex, &until) == 0) {
      fh_db_end_kept(1);
      pthread_mutex_unlock(&fh_mutex);
    }
    return 0;
  }
  if (defer)
    fh_deferred = sig;
  return 1;
}

/* Closes the files this process has open and the stores kept after CLOSE,
 * as the end of the run does; called with the lock held. A forked child
 * leaves its parent's files alone. */
static void close_everything(void) {
  pid_t self = getpid();
  while (fh_open_files) {
    struct fh_file *f = fh_open_files;
    if (f->pid == self) {
      close_file(f);
    } else {
      unlink_file(f);
      f->magic = 0;
    }
  }
  fh_db_end_kept(1);
}

/* For a run that ends without exit (by a signal the runtime's handler
 * ends it with): after the runtime has closed the files it knows of, the
 * handler closes what is still open, such as a file whose OPEN had
 * returned and not yet been recorded when the signal came. */
FH_EXPORT void VEXTFH_end(void) {
  if (fh_calls)
    return;
  struct timespec until;
  clock_gettime(CLOCK_REALTIME, &until);
  until.tv_sec += 2;
  if (pthread_mutex_timedlock(&fh_mutex, &until) != 0)
    return;
  close_everything();
  pthread_mutex_unlock(&fh_mutex);
}

/* At process exit, files still open are flushed and committed. Their
 * blocks may be gone by then and are not touched. */
__attribute__((destructor)) static void fh_close_at_exit(void) {
  /* An exit from a signal handler that interrupted an operation finds the
   * lock held: the files are then left as a crash leaves them. */
  struct timespec until;
  clock_gettime(CLOCK_REALTIME, &until);
  until.tv_sec += 2;
  if (pthread_mutex_timedlock(&fh_mutex, &until) != 0)
    return;
  if (fh_timer_running) {
    fh_timer_stop = 1;
    pthread_cond_signal(&fh_timer_cond);
    pthread_mutex_unlock(&fh_mutex);
    pthread_join(fh_timer_thread, NULL);
    pthread_mutex_lock(&fh_mutex);
    fh_timer_running = 0;
  }
  close_everything();
  pthread_mutex_unlock(&fh_mutex);
}
