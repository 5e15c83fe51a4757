/* USE AFTER ERROR declaratives: the registrations of the programs and the
 * choice of the declarative that applies to a failing file. A program's own
 * declaratives are entered by a jump within its function, so a lookup only
 * hands a program the blocks of its own registrations; the GLOBAL
 * declaratives of a containing program are looked up through that program's
 * request slot, and the containing program runs them itself. */
#include "qmcob_rt.h"

#include <dlfcn.h>
#include <stdlib.h>
#include <string.h>

/* A registration together with the program that made it. */
typedef struct qmcob_exception_handle_list_t {
  qmcob_exception_handle_t handle;
  const void *owner_base; /* object holding the registering program */
  const void *owner_func; /* entry of the registering program */
  void **request;         /* request slot of the owner, for GLOBAL ones */
  struct qmcob_exception_handle_list_t *next;
} qmcob_exception_handle_list_t;

static qmcob_exception_handle_list_t *qmcob_exception_handle_list_header =
    NULL;

/* The program (object and nearest exported function) an address lies in;
 * 0 when the loader cannot tell. */
static int program_of(const void *addr, const void **base, const void **func) {
  Dl_info info;
  *base = NULL;
  *func = NULL;
  if (!addr || !dladdr(addr, &info))
    return 0;
  *base = info.dli_fbase;
  *func = info.dli_saddr;
  return 1;
}

/* Registers one declarative of the calling program; the newest is first. */
QMCOB_EXPORT int qmcob_register_exception_handle(const char *proc_name,
                                                 int type, void *blk_addr,
                                                 int is_global,
                                                 const char *file_name) {
  /* A program registers its declaratives at each entry: once is enough. */
  for (qmcob_exception_handle_list_t *n = qmcob_exception_handle_list_header;
       n; n = n->next)
    if (n->handle.block_addr == blk_addr && n->handle.type == type &&
        strncmp(n->handle.file_name, file_name ? file_name : "",
                sizeof n->handle.file_name - 1) == 0)
      return 0;
  qmcob_exception_handle_list_t *node = calloc(1, sizeof *node);
  QM_ASSERT(node != NULL, "Out of memory");
  qmcob_exception_handle_t *h = &node->handle;
  strncpy(h->proc_name, proc_name ? proc_name : "", sizeof h->proc_name - 1);
  h->type = type;
  h->block_addr = blk_addr;
  h->return_addr = NULL;
  h->is_global = is_global;
  if (file_name)
    strncpy(h->file_name, file_name, sizeof h->file_name - 1);
  program_of(blk_addr, &node->owner_base, &node->owner_func);
  node->next = qmcob_exception_handle_list_header;
  qmcob_exception_handle_list_header = node;
  return 0;
}

/* Marks the GLOBAL declarative at `blk_addr` as one that the programs the
 * registering program contains reach through its request slot `request`. */
QMCOB_EXPORT void qmcob_register_global_use(void *blk_addr, void **request) {
  for (qmcob_exception_handle_list_t *n = qmcob_exception_handle_list_header;
       n; n = n->next)
    if (n->handle.block_addr == blk_addr && n->handle.is_global)
      n->request = request;
}

/* Whether a registration serves the lookup: with `request`, a GLOBAL
 * declarative of the program owning that slot; without, a declarative of the
 * program that asks. When the loader cannot place an address, a
 * registration that is not another program's GLOBAL one serves. */
static int serves_caller(const qmcob_exception_handle_list_t *node,
                         const void *caller_base, const void *caller_func,
                         void **request) {
  if (request)
    return node->request == request;
  if (!node->owner_func || !caller_func)
    return !node->request;
  return node->owner_base == caller_base && node->owner_func == caller_func;
}

/* Finds the caller's declarative for a failing file (or, with `request`, the
 * GLOBAL one of the program owning that slot); *find_check is 0 when one
 * applies and 1 when none does. A declarative naming the file wins over one
 * for the open mode `open_type` (0 for none). */
static void *find_decl(const char *file_name, int open_type, int *find_check,
                       const void *caller, void **request) {
  const void *cbase, *cfunc;
  program_of(caller, &cbase, &cfunc);
  for (int by_mode = 0; by_mode < 2; ++by_mode)
    for (qmcob_exception_handle_list_t *n = qmcob_exception_handle_list_header;
         n; n = n->next) {
      const qmcob_exception_handle_t *h = &n->handle;
      int applies =
          by_mode ? open_type != 0 && h->type == open_type + 3
                  : h->type == USE_PROC_FILE && file_name &&
                        strncmp(h->file_name, file_name,
                                sizeof h->file_name) == 0;
      if (applies && serves_caller(n, cbase, cfunc, request)) {
        *find_check = 0;
        return h->block_addr;
      }
    }
  *find_check = 1;
  return NULL;
}

/* A file that is not open (never opened, closed, or its OPEN failed) has
 * no open mode: only a declarative naming the file applies to it. */
QMCOB_EXPORT __attribute__((noinline)) void *
qmcob_find_decl_addr(qmcob_fcd *fcd, const char *proc_name,
                     const char *file_name, int *find_check) {
  (void)proc_name;
  return find_decl(file_name, find_fcd_open_type(fcd), find_check,
                   __builtin_return_address(0), NULL);
}

/* For a failing OPEN: the declarative of the file or of the mode the OPEN
 * asked for (1 INPUT, 2 OUTPUT, 3 I-O, 4 EXTEND). */
QMCOB_EXPORT __attribute__((noinline)) void *
qmcob_find_open_decl_addr(const char *file_name, int open_type,
                          int *find_check) {
  return find_decl(file_name, open_type, find_check,
                   __builtin_return_address(0), NULL);
}

/* For a program contained in the owner of `request`: the owner's GLOBAL
 * declarative of the file or of its open mode (`open_type` for a failing
 * OPEN, else the mode the file is open in). */
QMCOB_EXPORT void *qmcob_find_global_decl_addr(qmcob_fcd *fcd,
                                               const char *file_name,
                                               int open_type, void **request,
                                               int *find_check) {
  if (!request) {
    *find_check = 1;
    return NULL;
  }
  return find_decl(file_name, open_type ? open_type : find_fcd_open_type(fcd),
                   find_check, NULL, request);
}

QMCOB_EXPORT void qmcob_free_exception_all(void) {
  while (qmcob_exception_handle_list_header) {
    qmcob_exception_handle_list_t *next =
        qmcob_exception_handle_list_header->next;
    free(qmcob_exception_handle_list_header);
    qmcob_exception_handle_list_header = next;
  }
}
