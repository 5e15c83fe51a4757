/* Dynamic CALL and CANCEL: finding a program's entry or cancel entry by name
 * in the running process or in a shared library along the search path. */
#include "qmcob_rt.h"

#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#define NAME_SIZE 256
#define PATH_SIZE 4096

/* Handles of the libraries dynamic CALL opened, oldest first. */
QMCOB_EXPORT void **qmcobDlhandle = NULL;
static size_t dlhandle_count = 0, dlhandle_cap = 0;

QMCOB_EXPORT void add_dlhandle(void *handle) {
  if (dlhandle_count == dlhandle_cap) {
    size_t cap = dlhandle_cap ? dlhandle_cap * 2 : 16;
    void **grown = realloc(qmcobDlhandle, cap * sizeof *grown);
    QM_ASSERT(grown != NULL, "Out of memory");
    qmcobDlhandle = grown;
    dlhandle_cap = cap;
  }
  qmcobDlhandle[dlhandle_count++] = handle;
}

/* Closes the recorded libraries, the most recently opened first. */
QMCOB_EXPORT void qmcob_free_dlhandle_all(void) {
  while (dlhandle_count > 0)
    dlclose(qmcobDlhandle[--dlhandle_count]);
  free(qmcobDlhandle);
  qmcobDlhandle = NULL;
  dlhandle_cap = 0;
}

/* The program name of an operand: up to its first blank, at most 255
 * characters. Returns its length; a name holding "/" or NUL, an empty one,
 * "." and ".." are refused (-1) so that it never turns into a path. */
static int program_name(const qmcob_operand *op, char *name) {
  int len = op->str_len < 0 ? 0 : op->str_len;
  if (len > NAME_SIZE)
    len = NAME_SIZE;
  const char *src = (const char *)op->data.ptr;
  int n = 0;
  while (n < len && src[n] != ' ')
    ++n;
  if (n == 0 || n > NAME_SIZE - 1)
    return -1;
  for (int i = 0; i < n; ++i)
    if (src[i] == '/' || src[i] == '\0')
      return -1;
  if (src[0] == '.' && (n == 1 || (n == 2 && src[1] == '.')))
    return -1;
  memcpy(name, src, (size_t)n);
  name[n] = '\0';
  return n;
}

/* Whether the object behind a handle holds the COBOL program `file`: the
 * compiler exports "qmcob_program_" + name beside every program and ENTRY
 * name, whose name is upper case unless written as a literal. Names of the
 * SQL interface (lower case "sql") are its own entries. */
static int is_program(void *handle, const char *file) {
  if (strncmp(file, "sql", 3) == 0)
    return 1;
  char marker[NAME_SIZE + 24];
  int n = snprintf(marker, sizeof marker, "qmcob_program_%s", file);
  if (n < 0 || (size_t)n >= sizeof marker)
    return 0;
  if (dlsym(handle, marker) != NULL)
    return 1;
  int changed = 0;
  for (char *c = marker + strlen("qmcob_program_"); *c; ++c)
    if (*c >= 'a' && *c <= 'z') {
      *c = (char)(*c - 'a' + 'A');
      changed = 1;
    }
  return changed && dlsym(handle, marker) != NULL;
}

/* Looks a symbol up in dir/NAME.so, then dir/libNAME.so. Returns the
 * address and the library's handle, or NULL. */
static void *lookup_in_dir(const char *dir, size_t dir_len, const char *file,
                           const char *symbol, void **handle_out) {
  static const char *const forms[] = {"%.*s%s%s.so", "%.*s%slib%s.so"};
  const char *sep = dir_len > 0 && dir[dir_len - 1] == '/' ? "" : "/";
  for (size_t f = 0; f < 2; ++f) {
    char path[PATH_SIZE];
    int n = snprintf(path, sizeof path, forms[f], (int)dir_len, dir, sep, file);
    if (n < 0 || (size_t)n >= sizeof path)
      continue;
    void *lib = dlopen(path, RTLD_LAZY | RTLD_GLOBAL);
    if (!lib)
      continue;
    void *sym = is_program(lib, file) ? dlsym(lib, symbol) : NULL;
    if (sym) {
      *handle_out = lib;
      return sym;
    }
    dlclose(lib);
    return NULL; /* the library opened but lacks the symbol */
  }
  return NULL;
}

/* Searches the COBOL programs of the process, then STEPLIB, QMCOB_SO_PATH, LD_LIBRARY_PATH and the
 * current directory. */
static void *find_symbol(const char *file, const char *symbol,
                         void **handle_out) {
  *handle_out = NULL;
  void *self = dlopen(NULL, RTLD_LAZY | RTLD_GLOBAL);
  if (self) {
    void *sym = is_program(self, file) ? dlsym(self, symbol) : NULL;
    dlclose(self);
    if (sym)
      return sym;
  }
  static const char *const vars[] = {"STEPLIB", "QMCOB_SO_PATH",
                                     "LD_LIBRARY_PATH"};
  for (size_t v = 0; v < sizeof vars / sizeof vars[0]; ++v) {
    const char *list = getenv(vars[v]);
    if (!list)
      continue;
    for (const char *p = list; *p;) {
      size_t n = strcspn(p, ":");
      if (n > 0 && n < PATH_SIZE) {
        void *sym = lookup_in_dir(p, n, file, symbol, handle_out);
        if (sym)
          return sym;
      }
      p += n;
      if (*p == ':')
        ++p;
    }
  }
  char cwd[PATH_SIZE];
  if (!getcwd(cwd, sizeof cwd))
    return NULL;
  return lookup_in_dir(cwd, strlen(cwd), file, symbol, handle_out);
}

/* Looks `symbol` up as written and then, when it holds lower-case letters,
 * folded to upper case as program names are (the library keeps the name
 * as written). */
static void *find_program(const char *file, const char *symbol,
                          void **handle_out) {
  void *sym = find_symbol(file, symbol, handle_out);
  if (sym)
    return sym;
  char upper[NAME_SIZE + 8];
  size_t n = strlen(symbol);
  int changed = 0;
  if (n >= sizeof upper)
    return NULL;
  for (size_t i = 0; i <= n; ++i) {
    char c = symbol[i];
    if (c >= 'a' && c <= 'z') {
      c = (char)(c - 'a' + 'A');
      changed = 1;
    }
    upper[i] = c;
  }
  return changed ? find_symbol(file, upper, handle_out) : NULL;
}

/* Entry of a dynamically called program; str_len of op1 becomes 1 when
 * found and 0 when not. */
QMCOB_EXPORT void *qmcob_function_ptr_by_name(qmcob_operand *op1) {
  char name[NAME_SIZE];
  int n = program_name(op1, name);
  op1->str_len = 0;
  if (n < 0)
    return NULL;
  /* Names of the SQL interface are lower case; only letters change. */
  if (strncmp(name, "SQL", 3) == 0)
    for (int i = 0; i < n; ++i)
      if (name[i] >= 'A' && name[i] <= 'Z')
        name[i] = (char)(name[i] + 0x20);
  void *handle;
  void *sym = find_program(name, name, &handle);
  if (!sym)
    return NULL;
  if (handle)
    add_dlhandle(handle);
  op1->str_len = 1;
  return sym;
}

/* Cancel entry ("CANCEL_" and the name) of a program; a library in which it
 * is found stays open. */
QMCOB_EXPORT void *qmcob_function_cancel(qmcob_operand *op1) {
  char name[NAME_SIZE], symbol[NAME_SIZE + 8];
  int n = program_name(op1, name);
  op1->str_len = 0;
  if (n < 0)
    return NULL;
  snprintf(symbol, sizeof symbol, "CANCEL_%s", name);
  void *handle;
  void *sym = find_program(name, symbol, &handle);
  if (!sym)
    return NULL;
  op1->str_len = 1;
  return sym;
}

/* Reports a program that dynamic CALL did not find, by its name up to the
 * first blank as the search used it. */
QMCOB_EXPORT void qmcob_function_ptr_not_find(qmcob_operand *op1) {
  char name[NAME_SIZE];
  int len = op1->str_len < 0 ? 0 : op1->str_len;
  if (len > NAME_SIZE - 1)
    len = NAME_SIZE - 1;
  const char *src = (const char *)op1->data.ptr;
  int n = 0;
  while (n < len && src[n] != ' ')
    ++n;
  memcpy(name, src, (size_t)n);
  name[n] = '\0';
  fprintf(stderr, "EntryPoint %s is not Found\n", name);
  fflush(stderr);
}
