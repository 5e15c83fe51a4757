/* Throughput of VEXTSM: releases N random 100-byte records with a 10-byte
 * key, sorts them and returns them all; prints the time of each phase.
 * Usage: vextsm_bench [records] (default 2000000). */
#include "qmcob_fcd.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

void VEXTSM(unsigned char *opcode, void *fcd);

/* Reads the monotonic clock, so that setting the system time during a run does not distort a
   phase. */
static double now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec + t.tv_nsec / 1e9;
}

static void op(qmcob_fcd *f, unsigned char code) {
  unsigned char o[3] = {0xFA, code, 0};
  VEXTSM(o, f);
}

int main(int argc, char **argv) {
  /* Text that is not a number gives 0: nothing is released and none is expected back. */
  long n = argc > 1 ? atol(argv[1]) : 2000000;
  unsigned char rec[100], block[40] = {0};
  qmcob_fcd f;
  memset(&f, 0, sizeof f);
  QMCOB_FCD_SET(f.reclen_maximum, sizeof rec);
  f.record_pointer_x.ptr = rec;
  qmcob_be_store(block, 2, sizeof block);
  qmcob_be_store(block + 6, 2, 1);
  qmcob_be_store(block + 14, 2, 1);
  qmcob_be_store(block + 16, 2, 30);
  block[31] = 1;
  /* This 10 matches the ten random bytes the loop puts at the front of each record; change both
     together. */
  qmcob_be_store(block + 36, 4, 10);
  f.keydef_pointer_x.ptr = block;
  /* The fixed seed gives repeated runs with the same C library the same keys, so their times
     compare. */
  srand(1);
  double t0 = now();
  op(&f, 0x01);
  for (long i = 0; i < n; ++i) {
    for (int k = 0; k < 10; ++k)
      rec[k] = (unsigned char)('A' + rand() % 26);
    memset(rec + 10, 'x', sizeof rec - 10);
    QMCOB_FCD_SET(f.reclen_current, sizeof rec);
    op(&f, 0xF3);
  }
  double t1 = now();
  op(&f, 0x10);
  double t2 = now();
  long got = 0;
  /* A first status character other than '0' ends the loop, be it the end or an error, and that
     call is not counted. */
  for (op(&f, 0xF5); f.status1 == '0'; op(&f, 0xF5))
    ++got;
  double t3 = now();
  op(&f, 0x88);
  printf("%ld records: release %.2fs, sort %.2fs, return %.2fs (%ld back)\n", n,
         t1 - t0, t2 - t1, t3 - t2, got);
  return got == n ? 0 : 1;
}
