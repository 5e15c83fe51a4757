/* VEXTSM: the sort and merge handler that SORT, MERGE, RELEASE and RETURN
 * call with a three-byte operation code and the sort file's control block.
 *
 *   X'FA01' start a SORT: reads the USING files; with GIVING files the sort
 *           is done at once and written to them
 *   X'FA40' start a MERGE
 *   X'FAF3' RELEASE the record in the sort file's record area
 *   X'FA10' end of the input: a MERGE reads its USING files; the records are
 *           sorted and, with GIVING files, written to them
 *   X'FAF5' RETURN the next record into the record area (status 10 at end)
 *   X'FA88' end of the sort or merge
 *
 * USING and GIVING files are read and written through the record-file
 * handler VEXTFH with their own control blocks. The outcome is in the sort
 * file's status bytes. */
#include "sm_internal.h"

#include <stdlib.h>
#include <string.h>

#define SM_EXPORT __attribute__((visibility("default")))

/* Memory for records before they go to work files. */
#define SM_DEFAULT_MEMORY ((size_t)64 << 20)

enum {
  SM_OP_SORT = 0x01,
  SM_OP_MERGE = 0x40,
  SM_OP_END_INPUT = 0x10,
  SM_OP_END = 0x88,
  SM_OP_RELEASE = 0xF3,
  SM_OP_RETURN = 0xF5
};

typedef struct sm_ctx {
  sm_order order;
  sm_store store;
  uint32_t reclen;
  int is_merge;
  int finished; /* the input is sorted */
} sm_ctx;

static void set_status(qmcob_fcd *fcd, char s1, char s2) {
  fcd->status1 = (qmcob_char)s1;
  fcd->status2 = (qmcob_char)s2;
}

static int status_ok(const qmcob_fcd *f) { return f->status1 == '0'; }

static size_t memory_limit(void) {
  const char *v = getenv("QMCOB_SORT_MEMORY");
  if (v && *v) {
    char *end;
    unsigned long long n = strtoull(v, &end, 10);
    if (*end == '\0' && n > 0)
      return (size_t)n;
  }
  return SM_DEFAULT_MEMORY;
}

static qmcob_fcd *file_at(const qmcob_fcd *fcd, unsigned i) {
  qmcob_fcd **files = fcd->fildef_pointer_x.ptr;
  return files ? files[i] : NULL;
}

static void call_fh(qmcob_fcd *f, unsigned char code) {
  unsigned char op[3] = {QMCOB_OP_PREFIX, code, 0};
  VEXTFH(op, f);
}

/* Copies a failing status of a USING or GIVING file to the sort file. */
static int fail_with(qmcob_fcd *sort, const qmcob_fcd *f) {
  set_status(sort, (char)f->status1, (char)f->status2);
  return -1;
}

/* Reads every record of the USING files into the store. */
static int read_using(sm_ctx *c, qmcob_fcd *sort) {
  unsigned n = (unsigned)QMCOB_FCD_GET(sort->use_files);
  for (unsigned i = 0; i < n; ++i) {
    qmcob_fcd *f = file_at(sort, i);
    if (!f) {
      set_status(sort, '9', '0');
      return -1;
    }
    call_fh(f, QMCOB_OP_OPEN_INPUT);
    if (!status_ok(f))
      return fail_with(sort, f);
    for (;;) {
      call_fh(f, QMCOB_OP_READ_NEXT);
      if (f->status1 == '1')
        break;
      if (!status_ok(f)) {
        qmcob_fcd failed = *f;
        call_fh(f, QMCOB_OP_CLOSE);
        return fail_with(sort, &failed);
      }
      if (sm_store_add(&c->store, f->record_pointer_x.ptr,
                       (uint32_t)QMCOB_FCD_GET(f->reclen_current)) != 0) {
        call_fh(f, QMCOB_OP_CLOSE);
        set_status(sort, '3', '0');
        return -1;
      }
    }
    call_fh(f, QMCOB_OP_CLOSE);
  }
  return 0;
}

/* Writes the sorted records to every GIVING file. */
static int write_giving(sm_ctx *c, qmcob_fcd *sort) {
  unsigned use = (unsigned)QMCOB_FCD_GET(sort->use_files);
  unsigned give = (unsigned)QMCOB_FCD_GET(sort->give_files);
  if (give == 0)
    return 0;
  qmcob_fcd *out[256];
  for (unsigned i = 0; i < give; ++i) {
    out[i] = file_at(sort, use + i);
    if (!out[i]) {
      set_status(sort, '9', '0');
      return -1;
    }
    call_fh(out[i], QMCOB_OP_OPEN_OUTPUT);
    if (!status_ok(out[i])) {
      qmcob_fcd failed = *out[i];
      while (i-- > 0)
        call_fh(out[i], QMCOB_OP_CLOSE);
      return fail_with(sort, &failed);
    }
  }
  int rc = 0;
  const unsigned char *rec;
  uint32_t len;
  int r;
  while (rc == 0 && (r = sm_store_next(&c->store, &rec, &len)) == 1) {
    for (unsigned i = 0; i < give && rc == 0; ++i) {
      qmcob_fcd *f = out[i];
      /* The sort record, cut or padded with spaces, in a record length
       * the file takes: at least its smallest, at most its largest. */
      uint32_t max = (uint32_t)QMCOB_FCD_GET(f->reclen_maximum);
      uint32_t min = (uint32_t)QMCOB_FCD_GET(f->reclen_minimum);
      uint32_t n = len < max ? len : max;
      memcpy(f->record_pointer_x.ptr, rec, n);
      if (n < max)
        memset((unsigned char *)f->record_pointer_x.ptr + n, ' ', max - n);
      QMCOB_FCD_SET(f->reclen_current, n < min ? (min < max ? min : max) : n);
      call_fh(f, QMCOB_OP_WRITE);
      if (!status_ok(f))
        rc = fail_with(sort, f);
    }
  }
  if (rc == 0 && r < 0) {
    set_status(sort, '3', '0');
    rc = -1;
  }
  for (unsigned i = 0; i < give; ++i)
    call_fh(out[i], QMCOB_OP_CLOSE);
  return rc;
}

static void end_sort(qmcob_fcd *fcd) {
  sm_ctx *c = fcd->handle_x.ptr;
  if (!c)
    return;
  sm_store_free(&c->store);
  sm_order_free(&c->order);
  free(c);
  fcd->handle_x.ptr = NULL;
}

static void start(qmcob_fcd *fcd, int is_merge) {
  end_sort(fcd);
  if (QMCOB_FCD_GET(fcd->use_files) + QMCOB_FCD_GET(fcd->give_files) > 256) {
    set_status(fcd, '9', '0');
    return;
  }
  sm_ctx *c = calloc(1, sizeof *c);
  if (!c) {
    set_status(fcd, '3', '0');
    return;
  }
  c->reclen = (uint32_t)QMCOB_FCD_GET(fcd->reclen_maximum);
  c->is_merge = is_merge;
  if (sm_order_init(&c->order, fcd, c->reclen) != 0) {
    free(c);
    set_status(fcd, '9', '0');
    return;
  }
  if (sm_store_init(&c->store, &c->order, c->reclen, memory_limit()) != 0) {
    sm_order_free(&c->order);
    free(c);
    set_status(fcd, '3', '0');
    return;
  }
  fcd->handle_x.ptr = c;
  set_status(fcd, '0', '0');
}

/* Ends the input side: sorts, and with GIVING files writes and ends. */
static int finish_input(sm_ctx *c, qmcob_fcd *fcd) {
  if (sm_store_finish(&c->store) != 0) {
    set_status(fcd, '3', '0');
    return -1;
  }
  c->finished = 1;
  if (QMCOB_FCD_GET(fcd->give_files) == 0)
    return 0;
  int rc = write_giving(c, fcd);
  end_sort(fcd);
  return rc;
}

SM_EXPORT void VEXTSM(unsigned char *opcode, void *block) {
  qmcob_fcd *fcd = block;
  if (!fcd)
    return;
  if (!opcode || opcode[0] != QMCOB_OP_PREFIX) {
    set_status(fcd, '9', '0');
    return;
  }
  sm_ctx *c = fcd->handle_x.ptr;
  switch (opcode[1]) {
  case SM_OP_SORT:
    start(fcd, 0);
    c = fcd->handle_x.ptr;
    if (c && QMCOB_FCD_GET(fcd->use_files) > 0) {
      if (read_using(c, fcd) != 0) {
        end_sort(fcd);
        return;
      }
      if (finish_input(c, fcd) == 0)
        set_status(fcd, '0', '0');
    }
    return;
  case SM_OP_MERGE:
    start(fcd, 1);
    return;
  case SM_OP_RELEASE:
    if (!c || c->finished) {
      set_status(fcd, '9', '0');
      return;
    }
    if (sm_store_add(&c->store, fcd->record_pointer_x.ptr,
                     (uint32_t)QMCOB_FCD_GET(fcd->reclen_current)) != 0) {
      set_status(fcd, '3', '0');
      return;
    }
    set_status(fcd, '0', '0');
    return;
  case SM_OP_END_INPUT:
    if (!c) {
      /* A SORT USING ... GIVING was done at its start. */
      set_status(fcd, '0', '0');
      return;
    }
    if (!c->finished) {
      if (c->is_merge && read_using(c, fcd) != 0) {
        end_sort(fcd);
        return;
      }
      if (finish_input(c, fcd) != 0)
        return;
    }
    set_status(fcd, '0', '0');
    return;
  case SM_OP_RETURN: {
    if (!c || !c->finished) {
      set_status(fcd, '9', '0');
      return;
    }
    const unsigned char *rec;
    uint32_t len;
    int r = sm_store_next(&c->store, &rec, &len);
    if (r < 0) {
      set_status(fcd, '3', '0');
      return;
    }
    if (r == 0) {
      set_status(fcd, '1', '0');
      return;
    }
    memcpy(fcd->record_pointer_x.ptr, rec, c->reclen);
    QMCOB_FCD_SET(fcd->reclen_current, len);
    set_status(fcd, '0', '0');
    return;
  }
  case SM_OP_END:
    end_sort(fcd);
    set_status(fcd, '0', '0');
    return;
  default:
    set_status(fcd, '9', '0');
    return;
  }
}
