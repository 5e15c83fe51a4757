/* Stand-ins of libpelt and libNXADATA that misbehave, one kind per build
 * (FAKE_KIND):
 *   NO_READ    libpelt without pelt_read
 *   OPEN_FAILS libpelt whose open fails
 *   READ_FAILS libpelt whose reads always fail
 *   FILL_AT_END libpelt that serves a short program and also fills the
 *              buffer on the read that reports end of file
 *   WRITER_FAILS libNXADATA whose NXADATA returns -1
 *   MISSING_DEP either library, linked to a library that is not there
 * Each call says on stderr that it was made, so tests see the order of
 * closing and unloading. */
#include "pelt.h"

#include <stdio.h>
#include <string.h>

#define FAKE_EXPORT __attribute__((visibility("default")))

#define NO_READ 1
#define OPEN_FAILS 2
#define READ_FAILS 3
#define FILL_AT_END 4
#define WRITER_FAILS 5
#define MISSING_DEP 6

#if FAKE_KIND == MISSING_DEP
void fakeDependency(void);
FAKE_EXPORT int pelt_open(void *file, int mode, int flags) {
  (void)file, (void)mode, (void)flags;
  fakeDependency();
  return 0;
}
FAKE_EXPORT short NXADATA(int count, void *records) {
  (void)count, (void)records;
  fakeDependency();
  return 0;
}
#elif FAKE_KIND == WRITER_FAILS
FAKE_EXPORT short NXADATA(int count, void *records) {
  (void)count, (void)records;
  return -1;
}
#else
#if FAKE_KIND == FILL_AT_END
static const char *const Program[] = {
    "       IDENTIFICATION DIVISION.",
    "       PROGRAM-ID. prog1.",
    "       PROCEDURE DIVISION.",
    "           STOP RUN.",
};
#endif
static int NextLine;

FAKE_EXPORT int pelt_open(void *file, int mode, int flags) {
  (void)mode, (void)flags;
  pelt_file_t *f = file;
  NextLine = 0;
#if FAKE_KIND == OPEN_FAILS
  memcpy(f->file_status, "35", 2);
  return -1;
#else
  memcpy(f->file_status, "00", 2);
  f->is_open = 1;
  return 0;
#endif
}

#if FAKE_KIND != NO_READ
FAKE_EXPORT int pelt_read(void *file, char *key, int keyLength, char *buffer,
                          int length, int flags) {
  (void)key, (void)keyLength, (void)flags;
  pelt_file_t *f = file;
#if FAKE_KIND != FILL_AT_END
  (void)buffer, (void)length;
  memcpy(f->file_status, "30", 2);
  return -1;
#else
  if (NextLine == (int)(sizeof Program / sizeof *Program)) {
    /* End of file, with a whole buffer of text that must not be taken. */
    memset(buffer, 'X', (size_t)length);
    memcpy(f->file_status, "10", 2);
    return 0;
  }
  size_t n = strlen(Program[NextLine]);
  memcpy(buffer, Program[NextLine++], n);
  memcpy(f->file_status, "00", 2);
  return (int)n;
#endif
}
#endif

FAKE_EXPORT int pelt_close(void *file, int flags) {
  (void)flags;
  pelt_file_t *f = file;
  f->is_open = 0;
  fprintf(stderr, "fake pelt_close\n");
  return 0;
}
#endif

__attribute__((destructor)) static void unloaded(void) {
  fprintf(stderr, "fake unloaded\n");
}
