/* A stand-in for the source converter: writes its argument vector, place 0
 * first, one argument a line, to the file named by QMCONV_RECORD and exits
 * with the status given in QMCONV_STATUS (0 when unset). */
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char **argv) {
  const char *record = getenv("QMCONV_RECORD");
  if (record) {
    FILE *out = fopen(record, "w");
    if (!out)
      return 99;
    for (int i = 0; i < argc; ++i)
      fprintf(out, "%s\n", argv[i]);
    fclose(out);
  }
  const char *status = getenv("QMCONV_STATUS");
  return status ? atoi(status) : 0;
}
