/* A C main program calling COBOL programs of shared objects as functions:
 * each USING item an address, RETURN-CODE the result, no set-up call. */
#include <stdio.h>

long SUBC(void *n, void *t);
long STOPPER(void);

int main(void) {
  int n = 41;
  char t[11] = "..........";
  long rc = SUBC(&n, t);
  printf("rc=%ld n=%d t=%s\n", rc, n, t);
  rc = STOPPER();
  printf("STOPPER returned %ld\n", rc);
  rc = SUBC(&n, t);
  printf("rc=%ld n=%d\n", rc, n);
  return 3;
}
