/* A C main program calling COBOL programs of shared objects as functions:
 * each USING item an address, RETURN-CODE the result, no set-up call. */
#include <stdio.h>

long SUBC(void *n, void *t);
long STOPPER(void);
long SUBW(void);
short CANCEL_SUBW(void);
/* The program file-keep: its symbol is the PROGRAM-ID in upper case, the
 * hyphen kept, which C names through an assembler label (quoted for the
 * hyphen). */
long file_keep(void) __asm__("\"FILE-KEEP\"");

int main(void) {
  int n = 41;
  char t[11] = "..........";
  long rc = SUBC(&n, t);
  printf("rc=%ld n=%d t=%s\n", rc, n, t);
  rc = STOPPER();
  printf("STOPPER returned %ld\n", rc);
  rc = SUBC(&n, t);
  printf("rc=%ld n=%d\n", rc, n);
  /* Each call is a run unit of its own; the images saved at SUBW's first
   * entry stay, so a CANCEL between the calls restores that state. */
  SUBW();
  SUBW();
  CANCEL_SUBW();
  SUBW();
  for (int i = 0; i < 4; ++i)
    file_keep();
  return 3;
}
