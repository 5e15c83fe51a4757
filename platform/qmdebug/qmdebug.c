/* A minimal interactive debugger: reports where the program asked for it on
 * standard error and lets the program go on. It is loaded by the runtime
 * from $QUILLMARK_HOME/lib/libqmdebug.so. */
#include <stdio.h>

#define QMDEBUG_EXPORT __attribute__((visibility("default")))

QMDEBUG_EXPORT void qmdebug_start(int mode, const char *file_path,
                                  const char *file_name, int cur_line,
                                  const char *luname) {
  fprintf(stderr, "QMDEBUG: mode %d, %s/%s line %d, terminal %s\n", mode,
          file_path ? file_path : "", file_name ? file_name : "", cur_line,
          luname ? luname : "");
  fflush(stderr);
}
