/* External file names: the block's name is looked up as the environment
 * variable DD_name, then as name; either holds the path. Without one the
 * name itself is the path. The path is only ever handed to open calls,
 * never to a shell. */
#include "fh_internal.h"

#include <errno.h>
#include <stdlib.h>
#include <string.h>

/* Copies s[0, n) without surrounding blanks into out; returns its length,
 * or -1 when it does not fit. */
static int copy_trimmed(const char *s, size_t n, char *out, size_t outsz) {
  while (n > 0 && (*s == ' ' || *s == '\t')) {
    ++s;
    --n;
  }
  while (n > 0 && (s[n - 1] == ' ' || s[n - 1] == '\t'))
    --n;
  if (n >= outsz)
    return -1;
  memcpy(out, s, n);
  out[n] = '\0';
  return (int)n;
}

/* The value of the variable prefix + name, or null when unset or blank. */
static const char *lookup(const char *prefix, const char *name) {
  char var[FH_PATH_MAX + 4];
  if (snprintf(var, sizeof var, "%s%s", prefix, name) >= (int)sizeof var)
    return NULL;
  const char *v = getenv(var);
  if (!v)
    return NULL;
  while (*v == ' ' || *v == '\t')
    ++v;
  return *v ? v : NULL;
}

int fh_map_name(const qmcob_fcd *fcd, char *out, size_t outsz) {
  const char *raw = fcd->name_pointer_x.ptr;
  size_t len = (size_t)QMCOB_FCD_GET(fcd->name_length);
  if (!raw || len == 0)
    return FH_ST_IO_ERROR;
  const char *nul = memchr(raw, '\0', len);
  if (nul)
    len = (size_t)(nul - raw);

  char name[FH_PATH_MAX];
  int n = copy_trimmed(raw, len, name, sizeof name);
  if (n <= 0)
    return FH_ST_IO_ERROR;

  /* Only a plain word names a variable; a path is taken as it is. */
  const char *value = NULL;
  if (!strchr(name, '/') && !strchr(name, '=')) {
    value = lookup("DD_", name);
    if (!value)
      value = lookup("", name);
  }
  if (!value)
    value = name;
  if (copy_trimmed(value, strlen(value), out, outsz) <= 0)
    return FH_ST_IO_ERROR;
  return FH_ST_OK;
}

int fh_errno_status(int err, int writing) {
  switch (err) {
  case ENOENT:
  case ENOTDIR:
    return FH_ST_NOT_PRESENT;
  case EACCES:
  case EPERM:
  case EROFS:
  case EISDIR:
  case ETXTBSY:
    return FH_ST_MODE_DENIED;
  case ENOSPC:
  case EFBIG:
  case EDQUOT:
    return writing ? FH_ST_SEQ_BOUNDARY : FH_ST_IO_ERROR;
  default:
    return FH_ST_IO_ERROR;
  }
}

void fh_complain(const struct fh_file *f, const char *what) {
  fprintf(stderr, "VEXTFH: %s: %s\n", f->path, what);
}

void fh_complain_errno(const struct fh_file *f, int err) {
  char what[256];
  if (err == EMFILE)
    snprintf(what, sizeof what,
             "too many files are open (%s): the program reached its limit "
             "of open files (ulimit -n)",
             strerror(err));
  else if (err == ENFILE)
    snprintf(what, sizeof what, "too many files are open in the system (%s)",
             strerror(err));
  else
    snprintf(what, sizeof what, "the file cannot be opened (%s)",
             strerror(err));
  fh_complain(f, what);
}
