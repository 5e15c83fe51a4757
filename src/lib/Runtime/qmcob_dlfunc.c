/* Dynamic CALL and CANCEL: finding a program's entry or cancel entry by name
 * in the running process or in a shared library along the search path. */
#include "qmcob_rt.h"

#include <dlfcn.h>
#include <link.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#define NAME_SIZE 256
#define PATH_SIZE 4096

/* Handles of the modules dynamic CALL opened, oldest first, each opened
 * once and kept until the run unit ends, so that a module's constructors
 * run once however many CALLs and CANCELs find it; module_path holds the
 * path each was opened by (NULL for a handle added from outside). */
QMCOB_EXPORT void **qmcobDlhandle = NULL;
static char **module_path = NULL;
static size_t dlhandle_count = 0, dlhandle_cap = 0;

static void record_module(void *handle, char *path) {
  if (dlhandle_count == dlhandle_cap) {
    size_t cap = dlhandle_cap ? dlhandle_cap * 2 : 16;
    void **grown = realloc(qmcobDlhandle, cap * sizeof *grown);
    QM_ASSERT(grown != NULL, "Out of memory");
    qmcobDlhandle = grown;
    char **paths = realloc(module_path, cap * sizeof *paths);
    QM_ASSERT(paths != NULL, "Out of memory");
    module_path = paths;
    dlhandle_cap = cap;
  }
  module_path[dlhandle_count] = path;
  qmcobDlhandle[dlhandle_count++] = handle;
}

QMCOB_EXPORT void add_dlhandle(void *handle) { record_module(handle, NULL); }

/* Closes the recorded modules, the most recently opened first, and forgets
 * the entries found in them. */
QMCOB_EXPORT void qmcob_free_dlhandle_all(void) {
  _qmcob_forget_found_entries();
  while (dlhandle_count > 0) {
    --dlhandle_count;
    dlclose(qmcobDlhandle[dlhandle_count]);
    free(module_path[dlhandle_count]);
  }
  free(qmcobDlhandle);
  free(module_path);
  qmcobDlhandle = NULL;
  module_path = NULL;
  dlhandle_cap = 0;
}

/* Why the search of the latest CALL could not load a module that stands
 * on a path it tried (empty when every module it met loaded, or none was
 * there): the first such module and the loader's reason. */
static char load_failure[PATH_SIZE + 512];

/* Keeps the loader's reason for `path`, which did not open, unless a
 * reason is kept already or no file stands there (the name is only absent
 * from that folder). */
static void note_load_failure(const char *path) {
  const char *why = dlerror();
  if (load_failure[0] || access(path, F_OK) != 0)
    return;
  if (!why)
    why = "the loader gives no reason";
  /* The loader's text begins with the path when the module itself failed;
   * the path is named once. */
  size_t n = strlen(path);
  if (strncmp(why, path, n) == 0 && why[n] == ':' && why[n + 1] == ' ')
    why += n + 2;
  snprintf(load_failure, sizeof load_failure, "%s did not load: %s", path,
           why);
}

/* The module at `path`: the one opened before by that path, else the
 * module opened now and recorded; NULL when it does not open. */
static void *module_at(const char *path) {
  for (size_t i = 0; i < dlhandle_count; ++i)
    if (module_path[i] && strcmp(module_path[i], path) == 0)
      return qmcobDlhandle[i];
  void *lib = dlopen(path, RTLD_LAZY | RTLD_GLOBAL);
  if (!lib) {
    note_load_failure(path);
    return NULL;
  }
  char *copy = strdup(path);
  QM_ASSERT(copy != NULL, "Out of memory");
  record_module(lib, copy);
  return lib;
}

/* Whether `sym` is a function defined by the object behind `handle`
 * itself, not by a library it depends on (the C library's functions are
 * never a CALL's target), nor a data object of it. */
static int defined_in(void *handle, void *sym) {
  struct link_map *own = NULL, *at = NULL;
  const ElfW(Sym) *entry = NULL;
  Dl_info info;
  if (dlinfo(handle, RTLD_DI_LINKMAP, &own) != 0 || !own)
    return 0;
  if (!dladdr1(sym, &info, (void **)&at, RTLD_DL_LINKMAP) || at != own)
    return 0;
  if (!dladdr1(sym, &info, (void **)&entry, RTLD_DL_SYMENT) || !entry)
    return 0;
  return ELF64_ST_TYPE(entry->st_info) == STT_FUNC;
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

/* `symbol` in the object behind `handle`: a COBOL program's entries
 * wherever the loader finds them, any other routine only when the object
 * defines it itself. */
static void *symbol_in(void *handle, const char *file, const char *symbol) {
  if (is_program(handle, file))
    return dlsym(handle, symbol);
  /* The program's own entry and the cancel entries are no routines. */
  if (strcmp(symbol, "main") == 0 || strncmp(symbol, "CANCEL_", 7) == 0)
    return NULL;
  void *sym = dlsym(handle, symbol);
  return sym && defined_in(handle, sym) ? sym : NULL;
}

/* Looks a symbol up in dir/NAME.so, then dir/libNAME.so; the first of them
 * that opens is the module searched. Returns the address, or NULL. */
static void *lookup_in_dir(const char *dir, size_t dir_len, const char *file,
                           const char *symbol) {
  static const char *const forms[] = {"%.*s%s%s.so", "%.*s%slib%s.so"};
  const char *sep = dir_len > 0 && dir[dir_len - 1] == '/' ? "" : "/";
  for (size_t f = 0; f < 2; ++f) {
    char path[PATH_SIZE];
    int n = snprintf(path, sizeof path, forms[f], (int)dir_len, dir, sep, file);
    if (n < 0 || (size_t)n >= sizeof path)
      continue;
    void *lib = module_at(path);
    if (lib)
      return symbol_in(lib, file, symbol);
  }
  return NULL;
}

/* Searches the executable (and the COBOL programs of the process), then
 * STEPLIB, QMCOB_SO_PATH, LD_LIBRARY_PATH and the current directory. */
static void *find_symbol(const char *file, const char *symbol) {
  void *self = dlopen(NULL, RTLD_LAZY | RTLD_GLOBAL);
  if (self) {
    void *sym = symbol_in(self, file, symbol);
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
        void *sym = lookup_in_dir(p, n, file, symbol);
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
  return lookup_in_dir(cwd, strlen(cwd), file, symbol);
}

/* A copy of `text` folded to upper case, as program names are; 0 when it
 * holds no lower-case letter (or does not fit). */
static int fold_upper(const char *text, char *upper, size_t cap) {
  size_t n = strlen(text);
  int changed = 0;
  if (n >= cap)
    return 0;
  for (size_t i = 0; i <= n; ++i) {
    char c = text[i];
    if (c >= 'a' && c <= 'z') {
      c = (char)(c - 'a' + 'A');
      changed = 1;
    }
    upper[i] = c;
  }
  return changed;
}

/* A name in lower case names the program of that name, or else the program
 * whose name is the name folded to upper case, wherever that program is:
 * linked into the process, or in a module named as the name is written
 * (liblowsub.so for "lowsub") or as it is folded (libPPSTAT.so for
 * "ppstat", the module `qmcob PPSTAT.cbl` makes). So `symbol` is looked up
 * as written, then folded in the module named as written, then folded in
 * the module named folded. */
static void *find_program(const char *file, const char *symbol) {
  void *sym = find_symbol(file, symbol);
  if (sym)
    return sym;
  char upper[NAME_SIZE + 8], upper_file[NAME_SIZE];
  if (!fold_upper(symbol, upper, sizeof upper))
    return NULL;
  sym = find_symbol(file, upper);
  if (sym || !fold_upper(file, upper_file, sizeof upper_file))
    return sym;
  return find_symbol(upper_file, upper);
}

/* The entries CALLs found, by the name as the CALL gave it (up to its
 * first blank), kept until a CANCEL of that name or the end of the run
 * unit, so that the search runs once per name; the module an entry is in
 * stays open until the run unit is torn down. A name not found is not
 * kept: a module that appears later is found by the next CALL. */
typedef struct found_entry {
  struct found_entry *next;
  void *entry;
  unsigned hash;
  unsigned len;
  char name[];
} found_entry;

static found_entry **found = NULL;
static size_t found_buckets = 0, found_count = 0;

static char upper_ascii(char c) {
  return c >= 'a' && c <= 'z' ? (char)(c - 'a' + 'A') : c;
}

/* The hash of a name as folded to upper case: every case form of a name
 * lands in one bucket, which is all a CANCEL has to look through. */
static unsigned folded_hash(const char *name, unsigned len) {
  unsigned h = 2166136261u;
  for (unsigned i = 0; i < len; ++i)
    h = (h ^ (unsigned char)upper_ascii(name[i])) * 16777619u;
  return h;
}

/* The length of a CALL's name (up to its first blank, at most NAME_SIZE
 * bytes) and its hash. */
static unsigned name_hash(const qmcob_operand *op, unsigned *len) {
  unsigned max = op->str_len < 0 ? 0 : (unsigned)op->str_len;
  if (max > NAME_SIZE)
    max = NAME_SIZE;
  const char *src = (const char *)op->data.ptr;
  unsigned n = 0;
  while (n < max && src[n] != ' ')
    ++n;
  *len = n;
  return folded_hash(src, n);
}

static found_entry *found_lookup(const char *name, unsigned len,
                                 unsigned hash) {
  if (!found)
    return NULL;
  for (found_entry *e = found[hash & (found_buckets - 1)]; e; e = e->next)
    if (e->hash == hash && e->len == len && memcmp(e->name, name, len) == 0)
      return e;
  return NULL;
}

static void found_remember(const char *name, unsigned len, unsigned hash,
                           void *entry) {
  if (found_count >= found_buckets) {
    size_t buckets = found_buckets ? found_buckets * 2 : 64;
    found_entry **grown = calloc(buckets, sizeof *grown);
    if (!grown)
      return; /* Not kept: the next CALL searches again. */
    for (size_t b = 0; b < found_buckets; ++b)
      for (found_entry *e = found[b], *next; e; e = next) {
        next = e->next;
        e->next = grown[e->hash & (buckets - 1)];
        grown[e->hash & (buckets - 1)] = e;
      }
    free(found);
    found = grown;
    found_buckets = buckets;
  }
  found_entry *e = malloc(sizeof *e + len);
  if (!e)
    return;
  memcpy(e->name, name, len);
  e->len = len;
  e->hash = hash;
  e->entry = entry;
  e->next = found[hash & (found_buckets - 1)];
  found[hash & (found_buckets - 1)] = e;
  ++found_count;
}

static int same_folded(const char *a, const char *b, unsigned len) {
  for (unsigned i = 0; i < len; ++i)
    if (upper_ascii(a[i]) != upper_ascii(b[i]))
      return 0;
  return 1;
}

/* CANCEL of a name forgets what CALLs found under it, as written or in
 * another case (a name in lower case may reach the program of its upper
 * case name). */
static void found_forget(const char *name, unsigned len) {
  if (!found)
    return;
  unsigned hash = folded_hash(name, len);
  for (found_entry **at = &found[hash & (found_buckets - 1)]; *at;) {
    found_entry *e = *at;
    if (e->hash == hash && e->len == len && same_folded(e->name, name, len)) {
      *at = e->next;
      free(e);
      --found_count;
    } else {
      at = &e->next;
    }
  }
}

void _qmcob_forget_found_entries(void) {
  for (size_t b = 0; b < found_buckets; ++b)
    while (found[b]) {
      found_entry *next = found[b]->next;
      free(found[b]);
      found[b] = next;
    }
  free(found);
  found = NULL;
  found_buckets = found_count = 0;
}

/* Entry of a dynamically called program; str_len of op1 becomes 1 when
 * found and 0 when not. */
QMCOB_EXPORT void *qmcob_function_ptr_by_name(qmcob_operand *op1) {
  unsigned len, hash = name_hash(op1, &len);
  found_entry *known = found_lookup((const char *)op1->data.ptr, len, hash);
  if (known) {
    op1->str_len = 1;
    return known->entry;
  }
  char name[NAME_SIZE];
  int n = program_name(op1, name);
  op1->str_len = 0;
  load_failure[0] = '\0';
  if (n < 0)
    return NULL;
  /* Names of the SQL interface are lower case; only letters change. */
  if (strncmp(name, "SQL", 3) == 0)
    for (int i = 0; i < n; ++i)
      if (name[i] >= 'A' && name[i] <= 'Z')
        name[i] = (char)(name[i] + 0x20);
  void *sym = find_program(name, name);
  if (!sym)
    return NULL;
  found_remember((const char *)op1->data.ptr, len, hash, sym);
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
  found_forget(name, (unsigned)n);
  snprintf(symbol, sizeof symbol, "CANCEL_%s", name);
  void *sym = find_program(name, symbol);
  if (!sym)
    return NULL;
  op1->str_len = 1;
  return sym;
}

/* Reports a program that dynamic CALL did not find, by its name up to the
 * first blank as the search used it, and the module of that name the
 * search could not load with the loader's reason. */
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
  if (load_failure[0]) {
    fprintf(stderr, "%s\n", load_failure);
    load_failure[0] = '\0';
  }
  fflush(stderr);
}

/* Reports a CALL through the procedure pointer `item` that holds NULL. */
QMCOB_EXPORT void qmcob_call_null_pointer(const char *item) {
  fprintf(stderr, "CALL through procedure pointer %s: the pointer is NULL\n",
          item && *item ? item : "(unnamed)");
  fflush(stderr);
}
