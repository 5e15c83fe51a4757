#include <stdio.h>
/* A C routine linked into the program, called by a name from data. */
int ctlinked(char *a) {
  printf("ctlinked got %.5s\n", a);
  fflush(stdout);
  return 0;
}
