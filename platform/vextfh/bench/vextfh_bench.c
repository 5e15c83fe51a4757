/* Writes 100000 indexed records in random key order, reads each of them
 * back by key in another random order, and prints records per second. */
#include "qmcob_fcd.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

/* The key is the first KEYLEN bytes of a record: "%010u" gives exactly 10 digits, so numbers below
   NRECS are padded with zeros, 42 becoming 0000000042. */
enum { NRECS = 100000, RECLEN = 100, KEYLEN = 10 };

static unsigned char record[RECLEN];
/* The header starts at 0, the key definition at 14 and its one component at 30, which ends the
   block at 40. Being static, fields that main does not set stay zero. */
static unsigned char keyblock[14 + 26];
static qmcob_fcd fcd;

/* Monotonic seconds. */
static double seconds(void) {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return (double)ts.tv_sec + (double)ts.tv_nsec / 1e9;
}

/* One handler call with the code byte. */
static void call(unsigned char code) {
  unsigned char op[3] = {QMCOB_OP_PREFIX, code, 0};
  VEXTFH(op, &fcd);
}

/* Tests the first status byte alone, so 00 and 02 both pass. */
static int ok(void) { return fcd.status1 == '0'; }

/* A permutation of 0..n-1. */
static void shuffle(unsigned *v, unsigned n, unsigned seed) {
  /* A fixed seed repeats the same order on each run with the same C library. */
  srand(seed);
  for (unsigned i = 0; i < n; ++i)
    v[i] = i;
  /* Swaps each place with one at or below it, from the top down. n must be at least 1, as n - 1
     would wrap at 0. */
  for (unsigned i = n - 1; i > 0; --i) {
    unsigned j = (unsigned)rand() % (i + 1), t = v[i];
    v[i] = v[j];
    v[j] = t;
  }
}

/* Writes, then reads, NRECS records and prints the rates. */
int main(int argc, char **argv) {
  char name[256];
  snprintf(name, sizeof name, "%s", argc > 1 ? argv[1] : "vextfh_bench.dat");
  QMCOB_FCD_SET(((qmcob_key_info_area *)keyblock)->key_len, sizeof keyblock);
  QMCOB_FCD_SET(((qmcob_key_info_area *)keyblock)->key_num, 1);
  qmcob_key_def_area *kd = (qmcob_key_def_area *)(keyblock + 14);
  QMCOB_FCD_SET(kd->ent_count, 1);
  QMCOB_FCD_SET(kd->ent_offset, 30);
  qmcob_key_comp_area *kc = (qmcob_key_comp_area *)(keyblock + 30);
  QMCOB_FCD_SET(kc->length, KEYLEN);

  fcd.version = 1;
  fcd.organization = QMCOB_ORG_INDEXED;
  fcd.access = QMCOB_ACCESS_RANDOM;
  fcd.open_mode = QMCOB_OPEN_CLOSED;
  QMCOB_FCD_SET(fcd.name_length, strlen(name));
  fcd.name_pointer_x.ptr = name;
  fcd.record_pointer_x.ptr = record;
  fcd.keydef_pointer_x.ptr = keyblock;
  QMCOB_FCD_SET(fcd.reclen_current, RECLEN);
  QMCOB_FCD_SET(fcd.reclen_minimum, RECLEN);
  QMCOB_FCD_SET(fcd.reclen_maximum, RECLEN);

  unsigned *order = malloc(sizeof *order * NRECS);
  if (!order)
    return 1;
  call(QMCOB_OP_OPEN_OUTPUT);
  if (!ok())
    return fprintf(stderr, "open: %c%c\n", fcd.status1, fcd.status2), 1;
  shuffle(order, NRECS, 1);
  double t0 = seconds();
  for (unsigned i = 0; i < NRECS; ++i) {
    memset(record, 'x', RECLEN);
    snprintf((char *)record, KEYLEN + 1, "%010u", order[i]);
    /* snprintf ended the key with a null byte at record[10]; this puts the filler back. */
    record[KEYLEN] = 'x';
    call(QMCOB_OP_WRITE);
    if (!ok())
      return fprintf(stderr, "write: %c%c\n", fcd.status1, fcd.status2), 1;
  }
  call(QMCOB_OP_CLOSE);
  /* Taken after CLOSE, so the write rate includes the work CLOSE does. */
  double t1 = seconds();

  call(QMCOB_OP_OPEN_INPUT);
  shuffle(order, NRECS, 2);
  /* Opening and shuffling stay outside the read time, as does the CLOSE after t3. */
  double t2 = seconds();
  for (unsigned i = 0; i < NRECS; ++i) {
    snprintf((char *)record, KEYLEN + 1, "%010u", order[i]);
    call(QMCOB_OP_READ_RANDOM);
    if (!ok())
      return fprintf(stderr, "read: %c%c\n", fcd.status1, fcd.status2), 1;
  }
  double t3 = seconds();
  call(QMCOB_OP_CLOSE);
  printf("write: %.0f records/s\n", NRECS / (t1 - t0));
  printf("random read: %.0f records/s\n", NRECS / (t3 - t2));
  free(order);
  /* Only the default file is removed; one named by the caller stays. */
  if (argc <= 1)
    unlink(name);
  return 0;
}
