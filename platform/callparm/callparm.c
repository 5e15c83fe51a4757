/* A small CALL parameter-list service: keeps the stack of parameter-size
 * blocks that programs compiled for assembler interoperation push around
 * their CALLs, so that called code can ask for the sizes of its parameters. */
#include <stddef.h>

#define CALLPARM_EXPORT __attribute__((visibility("default")))
#define MAX_DEPTH 256

typedef struct {
  int count;
  const int *sizes;
} parm_frame;

static parm_frame frames[MAX_DEPTH];
static int depth = 0;

/* Pushes the sizes of one CALL; returns the new depth, or -1 when full. */
CALLPARM_EXPORT int qmcom_call_parm_push(int select, int count,
                                         const int *sizes) {
  (void)select;
  if (depth == MAX_DEPTH || count < 0)
    return -1;
  frames[depth].count = count;
  frames[depth].sizes = sizes;
  return ++depth;
}

/* Pops the innermost CALL's sizes; -1 when nothing was pushed. */
CALLPARM_EXPORT int qmcom_call_parm_pop(void) {
  if (depth == 0)
    return -1;
  return --depth;
}

/* Size of parameter n (from 0) of the innermost CALL, or -1. */
CALLPARM_EXPORT int qmcom_call_parm_size(int n) {
  if (depth == 0 || n < 0 || n >= frames[depth - 1].count)
    return -1;
  return frames[depth - 1].sizes[n];
}
