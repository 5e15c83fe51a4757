/* The record store of a sort: records collect in memory; a full memory area
 * is sorted (stably) and written to a work file as a run; at the end of the
 * input the runs and the last area are merged, equal keys taken from the
 * earliest run first, so records with equal keys come out in input order. */
#include "sm_internal.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

/* Runs merged in one pass at most; more are first merged in groups. */
#define SM_MERGE_WIDTH 64

typedef struct sm_head {
  FILE *f;
  unsigned char *slot; /* the run's current record */
  int live;
} sm_head;

static uint32_t slot_len(const unsigned char *slot) {
  uint32_t n;
  memcpy(&n, slot, sizeof n);
  return n;
}

int sm_store_init(sm_store *s, const sm_order *order, uint32_t reclen,
                  size_t memory) {
  memset(s, 0, sizeof *s);
  s->order = order;
  s->reclen = reclen;
  s->slot = (sizeof(uint32_t) + reclen + 7) & ~(size_t)7;
  s->cap = memory / (s->slot + 2 * sizeof(unsigned char *));
  if (s->cap < 16)
    s->cap = 16;
  s->mem = malloc(s->cap * s->slot);
  s->recs = malloc(s->cap * sizeof *s->recs);
  s->tmp = malloc(s->cap * sizeof *s->tmp);
  if (!s->mem || !s->recs || !s->tmp) {
    sm_store_free(s);
    return -1;
  }
  return 0;
}

static void close_merge(sm_store *s);

void sm_store_free(sm_store *s) {
  if (s->heads)
    close_merge(s);
  for (size_t i = 0; i < s->nruns; ++i)
    if (s->runs[i])
      fclose(s->runs[i]);
  free(s->runs);
  free(s->mem);
  free(s->recs);
  free(s->tmp);
  memset(s, 0, sizeof *s);
}

static int slot_less_equal(const sm_store *s, const unsigned char *a,
                           const unsigned char *b) {
  return sm_compare(s->order, a + sizeof(uint32_t), b + sizeof(uint32_t)) <= 0;
}

/* Stable bottom-up merge sort of the record pointers. */
static void sort_area(sm_store *s) {
  unsigned char **src = s->recs, **dst = s->tmp;
  size_t n = s->count;
  for (size_t width = 1; width < n; width *= 2) {
    for (size_t lo = 0; lo < n; lo += 2 * width) {
      size_t mid = lo + width < n ? lo + width : n;
      size_t hi = lo + 2 * width < n ? lo + 2 * width : n;
      size_t i = lo, j = mid, k = lo;
      while (i < mid && j < hi)
        dst[k++] = slot_less_equal(s, src[i], src[j]) ? src[i++] : src[j++];
      while (i < mid)
        dst[k++] = src[i++];
      while (j < hi)
        dst[k++] = src[j++];
    }
    unsigned char **t = src;
    src = dst;
    dst = t;
  }
  if (src != s->recs)
    memcpy(s->recs, src, n * sizeof *src);
}

static int add_run(sm_store *s, FILE *f) {
  if (s->nruns == s->runs_cap) {
    size_t cap = s->runs_cap ? 2 * s->runs_cap : 8;
    FILE **runs = realloc(s->runs, cap * sizeof *runs);
    if (!runs)
      return -1;
    s->runs = runs;
    s->runs_cap = cap;
  }
  s->runs[s->nruns++] = f;
  return 0;
}

/* A work file for a run, in the folder TMPDIR names (/tmp when it is unset
 * or empty), as other Unix tools place theirs: nameless where the file
 * system allows, else named and removed at once, so it goes with its close
 * and nothing stays behind an ended run. NULL when the folder takes none. */
static FILE *work_file(void) {
  const char *dir = getenv("TMPDIR");
  if (!dir || !*dir)
    dir = "/tmp";
  int fd = open(dir, O_RDWR | O_TMPFILE | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0 && (errno == EISDIR || errno == EOPNOTSUPP)) {
    char path[PATH_MAX];
    int n = snprintf(path, sizeof path, "%s/qmsortXXXXXX", dir);
    if (n < 0 || (size_t)n >= sizeof path)
      return NULL;
    fd = mkostemp(path, O_CLOEXEC);
    if (fd >= 0)
      unlink(path);
  }
  if (fd < 0)
    return NULL;
  FILE *f = fdopen(fd, "w+b");
  if (!f)
    close(fd);
  return f;
}

/* Sorts the memory area and writes it out as the next run. */
static int spill(sm_store *s) {
  sort_area(s);
  FILE *f = work_file();
  if (!f)
    return -1;
  for (size_t i = 0; i < s->count; ++i)
    if (fwrite(s->recs[i], s->slot, 1, f) != 1) {
      fclose(f);
      return -1;
    }
  if (fflush(f) != 0 || add_run(s, f) != 0) {
    fclose(f);
    return -1;
  }
  s->count = 0;
  return 0;
}

int sm_store_add(sm_store *s, const unsigned char *rec, uint32_t len) {
  if (s->count == s->cap && spill(s) != 0)
    return -1;
  unsigned char *slot = s->mem + s->count * s->slot;
  if (len > s->reclen)
    len = s->reclen;
  memcpy(slot, &len, sizeof len);
  memcpy(slot + sizeof len, rec, len);
  memset(slot + sizeof len + len, ' ', s->reclen - len);
  s->recs[s->count++] = slot;
  return 0;
}

/* The heap of run heads: the smallest record on top, the earlier run first
 * among equal keys. */
static int head_before(const sm_store *s, size_t a, size_t b) {
  int r = sm_compare(s->order, s->heads[a].slot + sizeof(uint32_t),
                     s->heads[b].slot + sizeof(uint32_t));
  return r < 0 || (r == 0 && a < b);
}

static void sift_down(sm_store *s, size_t i) {
  for (;;) {
    size_t l = 2 * i + 1, r = l + 1, m = i;
    if (l < s->heap_size && head_before(s, s->heap[l], s->heap[m]))
      m = l;
    if (r < s->heap_size && head_before(s, s->heap[r], s->heap[m]))
      m = r;
    if (m == i)
      return;
    size_t t = s->heap[i];
    s->heap[i] = s->heap[m];
    s->heap[m] = t;
    i = m;
  }
}

static int read_head(sm_store *s, size_t i) {
  sm_head *h = &s->heads[i];
  size_t got = fread(h->slot, s->slot, 1, h->f);
  if (got == 1)
    return 1;
  h->live = 0;
  return ferror(h->f) ? -1 : 0;
}

/* Prepares a merge of the runs [from, to) with heads and heap. */
static int open_merge(sm_store *s, size_t from, size_t to) {
  size_t n = to - from;
  s->heads = calloc(n, sizeof *s->heads);
  s->heap = calloc(n, sizeof *s->heap);
  if (!s->heads || !s->heap)
    return -1;
  s->nheads = n;
  s->heap_size = 0;
  /* The heads own the run files from now on. */
  for (size_t i = 0; i < n; ++i) {
    s->heads[i].f = s->runs[from + i];
    s->runs[from + i] = NULL;
  }
  for (size_t i = 0; i < n; ++i) {
    s->heads[i].slot = malloc(s->slot);
    if (!s->heads[i].slot || fseek(s->heads[i].f, 0, SEEK_SET) != 0)
      return -1;
    s->heads[i].live = 1;
    int r = read_head(s, i);
    if (r < 0)
      return -1;
    if (r)
      s->heap[s->heap_size++] = i;
  }
  for (size_t i = s->heap_size / 2; i-- > 0;)
    sift_down(s, i);
  return 0;
}

static void close_merge(sm_store *s) {
  for (size_t i = 0; i < s->nheads; ++i) {
    free(s->heads[i].slot);
    if (s->heads[i].f)
      fclose(s->heads[i].f);
  }
  free(s->heads);
  free(s->heap);
  s->heads = NULL;
  s->heap = NULL;
  s->heap_size = 0;
  s->nheads = 0;
}

/* The smallest head's record, then the heap moves on. */
static int merge_next(sm_store *s, const unsigned char **slot) {
  if (s->heap_size == 0)
    return 0;
  size_t top = s->heap[0];
  /* The record is copied out before its run reads the next one. */
  memcpy(s->mem, s->heads[top].slot, s->slot);
  *slot = s->mem;
  int r = read_head(s, top);
  if (r < 0)
    return -1;
  if (!r)
    s->heap[0] = s->heap[--s->heap_size];
  sift_down(s, 0);
  return 1;
}

/* Merges groups of runs until one pass can merge the rest. */
static int reduce_runs(sm_store *s) {
  while (s->nruns > SM_MERGE_WIDTH) {
    size_t out = 0;
    for (size_t from = 0; from < s->nruns; from += SM_MERGE_WIDTH) {
      size_t to = from + SM_MERGE_WIDTH < s->nruns ? from + SM_MERGE_WIDTH
                                                   : s->nruns;
      FILE *f = work_file();
      if (!f)
        return -1;
      if (open_merge(s, from, to) != 0) {
        fclose(f);
        return -1;
      }
      const unsigned char *slot;
      int r;
      while ((r = merge_next(s, &slot)) == 1)
        if (fwrite(slot, s->slot, 1, f) != 1)
          r = -1;
      close_merge(s);
      if (r < 0 || fflush(f) != 0) {
        fclose(f);
        return -1;
      }
      s->runs[out++] = f;
    }
    s->nruns = out;
  }
  return 0;
}

int sm_store_finish(sm_store *s) {
  s->sorted = 1;
  s->next = 0;
  if (s->nruns == 0) {
    sort_area(s);
    return 0;
  }
  if (s->count && spill(s) != 0)
    return -1;
  if (reduce_runs(s) != 0)
    return -1;
  size_t n = s->nruns;
  s->nruns = 0;
  return open_merge(s, 0, n);
}

int sm_store_next(sm_store *s, const unsigned char **rec, uint32_t *len) {
  const unsigned char *slot;
  if (s->heads) {
    int r = merge_next(s, &slot);
    if (r <= 0)
      return r;
  } else {
    if (s->next >= s->count)
      return 0;
    slot = s->recs[s->next++];
  }
  *len = slot_len(slot);
  *rec = slot + sizeof(uint32_t);
  return 1;
}
