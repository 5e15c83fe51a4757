#include <stdio.h>
/* A C routine found as libNAME.so. */
int ctlib(char *a) {
  printf("ctlib got %.5s\n", a);
  fflush(stdout);
  return 0;
}
