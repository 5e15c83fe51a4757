#include <string.h>
/* A C routine taking an argument by reference and one by value. */
int cfill(char *buf, int n) {
  memset(buf, 'Z', (size_t)n);
  return n;
}
