/* EXTERNAL storage: the check that the object an EXTERNAL item's or file's
 * symbol is bound to holds what a module's descriptions need.
 *
 * Every module that describes an EXTERNAL item or file carries a definition
 * of its storage; the linkers bind all references of the run unit to one of
 * them. Sources linked together get the largest description's size; a module
 * loaded later by dynamic CALL is bound to the object already loaded, which
 * may be smaller than its own description. The first entry of one of the
 * module's programs compares the size of that object, from the dynamic
 * symbol table that defines it, with the module's, and ends the run with a
 * line naming the item or file and both sizes instead of letting the program
 * write past it. The size found for a file's record area is left where the
 * module's OPEN takes the file's largest record length from: every program
 * writes the records its own description has. */
#include "qmcob_rt.h"

#include <dlfcn.h>
#include <link.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

/* One EXTERNAL storage of a module, as generated code lays it out; the
 * table ends with an entry whose area is NULL. */
typedef struct {
  void *area;
  uint64_t size;
  const char *symbol;
  const char *name;
  int32_t kind;
  uint64_t *held; /* receives the size found, for a file's record area */
} qmcob_external_area;

enum { EXTERNAL_ITEM = 0, EXTERNAL_FILE_RECORD = 1, EXTERNAL_FILE_KEYS = 2 };

/* By kind: the module's description, and the storage the run unit has. */
static const char *const described_as[] = {
    "the EXTERNAL item %s with %llu bytes",
    "the EXTERNAL file %s with a record of %llu bytes",
    "the keys of the EXTERNAL file %s with %llu bytes of key definitions"};
static const char *const shared_as[] = {"item %s holds",
                                        "record area of %s holds",
                                        "key definitions of %s hold"};

/* The size of the object `symbol` at `area` as its defining module's symbol
 * table gives it; 0 when no such symbol names the address there. */
static uint64_t bound_size(void *area, const char *symbol) {
  Dl_info info;
  const ElfW(Sym) *sym = NULL;
  if (!dladdr1(area, &info, (void **)&sym, RTLD_DL_SYMENT) || !sym ||
      !info.dli_sname || info.dli_saddr != area ||
      strcmp(info.dli_sname, symbol) != 0)
    return 0;
  return (uint64_t)sym->st_size;
}

/* Called at each program entry of a module with EXTERNAL storage; `checked`
 * is the module's mark, so the storage is looked at once. Returns 1, after
 * the line, when an object is smaller than the module's description of it;
 * the generated code then ends the run unit with 255. */
QMCOB_EXPORT int qmcob_external_fits(const qmcob_external_area *areas,
                                     char *checked, const char *program) {
  if (*checked)
    return 0;
  *checked = 1;
  for (; areas->area; ++areas) {
    uint64_t held = bound_size(areas->area, areas->symbol);
    if (areas->held)
      *areas->held = held;
    if (held == 0 || held >= areas->size)
      continue;
    int kind = areas->kind >= EXTERNAL_ITEM && areas->kind <= EXTERNAL_FILE_KEYS
                   ? areas->kind
                   : EXTERNAL_ITEM;
    char described[160];
    char shared[160];
    snprintf(described, sizeof described, described_as[kind], areas->name,
             (unsigned long long)areas->size);
    snprintf(shared, sizeof shared, shared_as[kind], areas->name);
    _qmcob_run_error("%s describes %s, but the run unit's %s %llu bytes",
                     program ? program : "", described, shared,
                     (unsigned long long)held);
    return 1;
  }
  return 0;
}
