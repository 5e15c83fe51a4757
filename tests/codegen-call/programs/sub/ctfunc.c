#include <stdio.h>
/* A C routine of its own module; the module says when it is loaded. */
__attribute__((constructor)) static void loaded(void) {
  printf("ctfunc loaded\n");
  fflush(stdout);
}
int ctfunc(char *a) {
  printf("ctfunc got %.5s\n", a);
  fflush(stdout);
  return 0;
}
