/* Small stand-ins for compiled programs, loaded by dynamic CALL in the
 * runtime tests. PROGA keeps a call counter in its storage and saves a
 * first-call image of that storage that its cancel entry copies back. The
 * DECL programs register and look up USE declaratives of their own. */
#include "qmcob_rt.h"

#include <string.h>

/* The marks the compiler exports beside each program name. */
const char qmcob_program_PROGA = 0, qmcob_program_PROGB = 0,
           qmcob_program_DECLA = 0, qmcob_program_DECLB = 0;

static char proga_storage[4] = {'0', '0', '0', '0'};
static void *proga_image = NULL;

/* Returns how many times it was called since the last CANCEL. */
int PROGA(void) {
  if (!proga_image)
    proga_image = qmcob_malloc_cancel(proga_storage, sizeof proga_storage,
                                      "qmcob_PROGA");
  proga_storage[3]++;
  return proga_storage[3] - '0';
}

short CANCEL_PROGA(void) {
  qmcob_cancel_memcpy(proga_storage, proga_image, sizeof proga_storage);
  return 0;
}

int PROGB(int x) { return x * 2; }

/* mode 0 registers a USE ON INPUT declarative whose block lies in this
 * program; mode 1 asks which declarative serves a failing file. Like
 * generated code, the lookup is no tail call: its result is examined. */
void *DECLA(int mode, qmcob_fcd *fcd, int *check) {
  void *block = (char *)(void *)DECLA + 4;
  if (mode == 0) {
    qmcob_register_exception_handle("DECLA-ERR", USE_PROC_INPUT, block, 0,
                                    NULL);
    return block;
  }
  void *volatile found = qmcob_find_decl_addr(fcd, "DECLA-ERR", "IN-A", check);
  return found;
}

void *DECLB(int mode, qmcob_fcd *fcd, int *check) {
  void *block = (char *)(void *)DECLB + 4;
  if (mode == 0) {
    qmcob_register_exception_handle("DECLB-ERR", USE_PROC_FILE, block, 0,
                                    "IN-B");
    return block;
  }
  void *volatile found = qmcob_find_decl_addr(fcd, "DECLB-ERR", "IN-A", check);
  return found;
}
