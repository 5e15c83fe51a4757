/* Internals of the sort and merge handler: the decoded sort keys, the record
 * store with its sorted runs, and the calls into the record-file handler. */
#ifndef VEXTSM_SM_INTERNAL_H
#define VEXTSM_SM_INTERNAL_H

#include "qmcob_fcd.h"

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

/* A collating sequence as programs pass it: its kind, then one weight per
 * character (the runtime's alphabet layout). */
typedef struct sm_alphabet {
  int32_t type;
  int32_t weight[256];
} sm_alphabet;

/* Kinds of an alphabet that change the order of characters. */
enum { SM_ALPHA_STANDARD_2 = 2, SM_ALPHA_EBCDIC = 4, SM_ALPHA_LITERAL_LIST = 5 };

/* How a key component compares. */
typedef enum sm_kind {
  SM_KEY_CHARS,          /* characters, through the collating weights */
  SM_KEY_ZONED_TRAILING, /* zoned decimal, sign in the last byte */
  SM_KEY_ZONED_LEADING,  /* zoned decimal, sign in the first byte */
  SM_KEY_SEPARATE_LEADING, /* zoned decimal after a '+' or '-' byte */
  SM_KEY_SEPARATE_TRAILING, /* zoned decimal before a '+' or '-' byte */
  SM_KEY_PACKED,         /* packed decimal, sign in the last half byte */
  SM_KEY_BINARY_BE,      /* binary, most significant byte first */
  SM_KEY_BINARY_NATIVE,  /* binary in the machine's order */
  SM_KEY_FLOAT,          /* a float in the machine's order */
  SM_KEY_DOUBLE          /* a double in the machine's order */
} sm_kind;

typedef struct sm_key {
  uint32_t offset, length;
  sm_kind kind;
  int is_signed;
  int descending;
} sm_key;

/* The order of one sort: its key components and character weights. */
typedef struct sm_order {
  sm_key *keys;
  int nkeys;
  const int32_t *weights; /* NULL: characters compare as unsigned bytes */
} sm_order;

/* Reads the key definition block and the collating sequence of a sort file's
 * control block; 0 on success. */
int sm_order_init(sm_order *order, const qmcob_fcd *fcd, uint32_t reclen);
void sm_order_free(sm_order *order);
/* <0, 0, >0 as record a sorts before, with, after record b. */
int sm_compare(const sm_order *order, const unsigned char *a,
               const unsigned char *b);

/* The records of one sort: a memory area of fixed slots (a 4-byte length,
 * then the record) that, when full, is sorted and written out as a run; the
 * output merges the runs in the order they were written, so equal keys keep
 * the order in which they were released. */
typedef struct sm_store {
  const sm_order *order;
  uint32_t reclen;
  size_t slot;          /* bytes of one slot */
  unsigned char *mem;   /* the slots */
  unsigned char **recs; /* the slots in sorted order */
  unsigned char **tmp;  /* merge sort scratch */
  size_t count, cap;
  FILE **runs;
  size_t nruns, runs_cap;
  /* Output. */
  size_t next;          /* next record of the memory area */
  struct sm_head *heads; /* one per run while merging */
  size_t nheads;
  size_t *heap;
  size_t heap_size;
  int sorted;
} sm_store;

int sm_store_init(sm_store *s, const sm_order *order, uint32_t reclen,
                  size_t memory);
void sm_store_free(sm_store *s);
/* Adds a record of `len` bytes (cut or padded with spaces to the record
 * length); 0 on success. */
int sm_store_add(sm_store *s, const unsigned char *rec, uint32_t len);
/* Ends the input: sorts and prepares the output; 0 on success. */
int sm_store_finish(sm_store *s);
/* The next record in key order: 1 with its address and length, 0 at the end,
 * -1 on an error of the work files. */
int sm_store_next(sm_store *s, const unsigned char **rec, uint32_t *len);

#endif
