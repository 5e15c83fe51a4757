/* A C caller that makes itself the run unit's main program, calls COBOL
 * programs, one of which a dynamic CALL finds in a shared object and which
 * leaves its files open, then tears the runtime down. */
#include <stdio.h>
int qmcob_initialize(void *funcaddr);
int qmcob_tidy(void);
long TDRV(void);
int main(void) {
  qmcob_initialize((void *)main);
  printf("C: rc=%ld\n", TDRV());
  fflush(stdout);
  printf("C: tidy=%d\n", qmcob_tidy());
  return 0;
}
