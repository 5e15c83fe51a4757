/* adata_dump FILE: prints the records of a SYSADATA file, one line each. */
#include "AdataDump.h"

int main(int argc, char **argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: adata_dump FILE\n");
    return 2;
  }
  FILE *in = fopen(argv[1], "rb");
  if (!in) {
    perror(argv[1]);
    return 1;
  }
  int rc = adataDumpFile(stdout, in);
  fclose(in);
  return rc == 0 ? 0 : 1;
}
