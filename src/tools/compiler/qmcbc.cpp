// qmcbc: compiles one COBOL source file into one LLVM bitcode file.
#include "CompileOptions.h"

#include <cstdio>

int main(int argc, char **argv) {
  if (argc <= 2) {
    std::fprintf(stderr, "Usage : %s [file_name]\n", argv[0]);
    return -1;
  }
  set_config_option();
  if (qmcbc_parse_args(argc, argv) < 0)
    return -1;
  return compile();
}
