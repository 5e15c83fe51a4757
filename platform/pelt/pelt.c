/* libpelt: reads a dataset named by a DD name, one line per record. The DD
 * name is looked up as the environment variable DD_name, then as name;
 * either holds the path, and without one the name itself is the path. The
 * path only ever goes to open, never to a shell. */
#include "pelt.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#define PELT_EXPORT __attribute__((visibility("default")))

/* Open datasets; a block's file_handle is its slot number plus one. */
enum { PELT_MAX_OPEN = 64 };
static FILE *OpenFiles[PELT_MAX_OPEN];
/* The rest of an over-long line is skipped, but a line that never ends (a
 * device such as /dev/zero) would keep one read going for ever: past this
 * many bytes the read fails, and so does every later read of the dataset. */
#define PELT_MAX_LINE ((long long)1 << 30)
static unsigned char Broken[PELT_MAX_OPEN];

static void setStatus(pelt_file_t *f, const char *status) {
  memcpy(f->file_status, status, 2);
}

/* The open stream of a block, or null. */
static FILE *streamOf(const pelt_file_t *f) {
  int slot = f->file_handle - 1;
  if (!f->is_open || slot < 0 || slot >= PELT_MAX_OPEN)
    return NULL;
  return OpenFiles[slot];
}

/* The open stream of a block; null, with the status set when the block
 * is there but not open. */
static FILE *openStream(pelt_file_t *f, const char *notOpen) {
  FILE *in = f ? streamOf(f) : NULL;
  if (f && !in)
    setStatus(f, notOpen);
  return in;
}

/* The value of prefix + name, or null when unset or empty. */
static const char *lookup(const char *prefix, const char *name) {
  char var[sizeof ((pelt_file_t *)0)->file_name + 4];
  snprintf(var, sizeof var, "%s%s", prefix, name);
  const char *v = getenv(var);
  return v && *v ? v : NULL;
}

/* Maps the block's DD name to a path in file_path; 0, or -1 when the name
 * is empty or the path does not fit. */
static int mapName(pelt_file_t *f) {
  char name[sizeof f->file_name + 1];
  size_t n = 0;
  while (n < sizeof f->file_name && f->file_name[n] && f->file_name[n] != ' ')
    ++n;
  if (n == 0)
    return -1;
  memcpy(name, f->file_name, n);
  name[n] = '\0';
  const char *path = NULL;
  if (!strchr(name, '/') && !strchr(name, '=')) {
    path = lookup("DD_", name);
    if (!path)
      path = lookup("", name);
  }
  if (!path)
    path = name;
  size_t len = strlen(path);
  if (len >= sizeof f->file_path)
    return -1;
  memcpy(f->file_path, path, len + 1);
  return 0;
}

/* A dataset that is a FIFO, a socket or a folder: no dataset to read (a
 * FIFO's open would wait for a writer). Devices are read, bounded by the
 * line limit. */
static int noDataset(mode_t m) { return S_ISFIFO(m) || S_ISSOCK(m) || S_ISDIR(m); }

/* Opens the dataset at path for reading without waiting on it: the name is
 * looked at first, and what was opened is looked at again. Null with
 * status "37" for what is no dataset, "35" when it cannot be opened. */
static FILE *openDataset(pelt_file_t *f, const char *path) {
  struct stat st;
  if (stat(path, &st) == 0 && noDataset(st.st_mode)) {
    setStatus(f, "37");
    return NULL;
  }
  int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    setStatus(f, "35");
    return NULL;
  }
  if (fstat(fd, &st) != 0 || noDataset(st.st_mode)) {
    close(fd);
    setStatus(f, "37");
    return NULL;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  FILE *in = fdopen(fd, "rb");
  if (!in) {
    close(fd);
    setStatus(f, "35");
  }
  return in;
}

PELT_EXPORT int pelt_open(void *file, int mode, int flags) {
  (void)mode;
  (void)flags;
  pelt_file_t *f = file;
  if (!f)
    return -1;
  if (f->is_open) {
    setStatus(f, "41");
    return -1;
  }
  int slot = 0;
  while (slot < PELT_MAX_OPEN && OpenFiles[slot])
    ++slot;
  if (slot >= PELT_MAX_OPEN || mapName(f) != 0) {
    setStatus(f, "35");
    return -1;
  }
  FILE *in = openDataset(f, f->file_path);
  if (!in)
    return -1;
  OpenFiles[slot] = in;
  Broken[slot] = 0;
  f->file_handle = slot + 1;
  f->is_open = 1;
  f->is_read = 0;
  setStatus(f, "00");
  return 0;
}

PELT_EXPORT int pelt_read(void *file, char *key, int keyLength, char *buffer,
                          int length, int flags) {
  (void)key;
  (void)keyLength;
  (void)flags;
  pelt_file_t *f = file;
  FILE *in = openStream(f, "47");
  if (!in)
    return -1;
  if (!buffer || length <= 0) {
    setStatus(f, "30");
    return -1;
  }
  int slot = f->file_handle - 1;
  if (Broken[slot]) {
    setStatus(f, "30");
    return -1;
  }
  int n = 0, c = 0, lastExtra = 0;
  long long extra = 0;
  while ((c = getc(in)) != EOF && c != '\n') {
    if (n < length) {
      buffer[n++] = (char)c;
    } else {
      ++extra;
      lastExtra = c;
      if (n + extra > PELT_MAX_LINE) {
        Broken[slot] = 1;
        setStatus(f, "30");
        return -1;
      }
    }
  }
  if (ferror(in)) {
    setStatus(f, "30");
    return -1;
  }
  if (c == EOF && n == 0) {
    setStatus(f, "10");
    return 0;
  }
  /* A CR before the LF belongs to the line end, also when it falls just
   * past a record of the full length. */
  if (c == '\n' && extra == 1 && lastExtra == '\r')
    extra = 0;
  else if (c == '\n' && extra == 0 && n > 0 && buffer[n - 1] == '\r')
    --n;
  int cut = extra > 0;
  if (n < length)
    buffer[n] = '\0';
  f->is_read = 1;
  f->cur_reclen = (int16_t)(n > INT16_MAX ? INT16_MAX : n);
  setStatus(f, cut ? "04" : "00");
  return n;
}

PELT_EXPORT int pelt_close(void *file, int flags) {
  (void)flags;
  pelt_file_t *f = file;
  FILE *in = openStream(f, "42");
  if (!in)
    return -1;
  fclose(in);
  OpenFiles[f->file_handle - 1] = NULL;
  Broken[f->file_handle - 1] = 0;
  f->file_handle = 0;
  f->is_open = 0;
  setStatus(f, "00");
  return 0;
}
