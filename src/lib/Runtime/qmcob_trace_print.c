/* Trace and debug print lines that generated code emits for its tracing
 * options and debugging aids. */
#include "qmcob_rt.h"

#include <stdio.h>

QMCOB_EXPORT void qmcob_trace_print(const char *data) {
  fputs(data, stdout);
  fputc('\n', stdout);
  fflush(stdout);
}

QMCOB_EXPORT int qmcob_stack_ptr_print(void *addr) {
  printf("Stack Ptr = 0x%p\n", addr);
  fflush(stdout);
  return 0;
}

QMCOB_EXPORT void qmcob_debug(int32_t val) {
  printf("__DEBUG: %d\n", val);
  fflush(stdout);
}

QMCOB_EXPORT void qmcob_debug3(int64_t val) {
  printf("__DEBUG: %ld\n", (long)val);
  fflush(stdout);
}

QMCOB_EXPORT void qmcob_debug2(void *val) {
  printf("__DEBUG : %p\n", val);
  printf("__DEBUG_LOAD : %p\n", val ? *(void **)val : NULL);
  fflush(stdout);
}

/* Spins forever so a debugger can be attached to the running program. */
QMCOB_EXPORT void qmcob_loop(void) {
  for (;;) {
    __asm__ volatile("" ::: "memory");
  }
}
