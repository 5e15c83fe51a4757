/* Sizes of CALL parameters handed to the outside CALL parameter-list
 * service around CALLs of programs compiled for assembler interoperation,
 * and the argument count a CALL leaves for the program it calls. */
#include "qmcob_rt.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>

extern int qmcom_call_parm_push(int select, int count, int *sizes)
    __attribute__((weak));
extern int qmcom_call_parm_pop(void) __attribute__((weak));

QMCOB_EXPORT call_parm_t *call_parm_head = NULL;
QMCOB_EXPORT void *qmcob_call_target = NULL;
QMCOB_EXPORT int32_t qmcob_call_count = 0;

/* Appends a zero-filled block to the parameter-size list. */
QMCOB_EXPORT void *qmcob_add_call_parm(int32_t alloc_size) {
  if (alloc_size < 1)
    return NULL;
  call_parm_t *node = calloc(1, sizeof *node);
  void *block = calloc(1, (size_t)alloc_size);
  QM_ASSERT(node != NULL && block != NULL, "Out of memory");
  node->ptr = block;
  call_parm_t **tail = &call_parm_head;
  while (*tail)
    tail = &(*tail)->next;
  *tail = node;
  return block;
}

/* Removes the newest block. */
QMCOB_EXPORT void qmcob_free_call_parm(void) {
  call_parm_t **last = &call_parm_head;
  if (!*last)
    return;
  while ((*last)->next)
    last = &(*last)->next;
  free((*last)->ptr);
  free(*last);
  *last = NULL;
}

static void require_service(void) {
  if (qmcom_call_parm_push && qmcom_call_parm_pop)
    return;
  fflush(stdout);
  fputs("[QMCOB ERROR :: The CALL parameter service is not linked\t]\n",
        stderr);
  QM_UNREACHABLE("qmcom_call_parm_push is not linked");
}

/* Hands the sizes of a CALL's parameters to the service. */
QMCOB_EXPORT void qmcob_call_parm_push(int trace_opt, int count, ...) {
  require_service();
  int n = count > 0 ? count : 0;
  /* A block even for no parameters, so that push and pop stay paired. */
  int *sizes = qmcob_add_call_parm((int32_t)(n > 0 ? n * 4 : 4));
  va_list ap;
  va_start(ap, count);
  for (int i = 0; i < n; ++i)
    sizes[i] = va_arg(ap, int);
  va_end(ap);
  if (trace_opt == 1) {
    printf("QMCOB:: CALL      : qmcom_call_parm_push() \n");
    printf("QMCOB:: COUNT     : %d\n", count);
    printf("QMCOB:: Size Addr : %p\n", (void *)sizes);
    fflush(stdout);
  }
  int rc = qmcom_call_parm_push(0, count, sizes);
  if (rc < 0)
    fprintf(stderr, "CALL: qmcom_call_parm_push() error. errcode(%d)\n", rc);
}

QMCOB_EXPORT void qmcob_call_parm_pop(void) {
  require_service();
  int rc = qmcom_call_parm_pop();
  if (rc < 0)
    fprintf(stderr, "CALL: qmcom_call_parm_pop() error. errcode(%d)\n", rc);
  qmcob_free_call_parm();
}

/* SIZE bytes of storage, or the run ends with the message FORMAT of the
 * size. */
static void *storage_or_error(int64_t size, const char *format) {
  void *p = malloc(size > 0 ? (size_t)size : 1);
  if (!p)
    _qmcob_run_error(format, (long long)size);
  return p;
}

/* The storage of a long BY CONTENT copy in a RECURSIVE program, where each
 * invocation needs its own and the stack cannot hold it; released when the
 * called program returns. */
QMCOB_EXPORT void *qmcob_content_copy_new(int64_t size) {
  return storage_or_error(size,
                          "CALL: no memory for a BY CONTENT copy of %lld bytes");
}

QMCOB_EXPORT void qmcob_content_copy_free(void *copy) { free(copy); }

/* A LOCAL-STORAGE item of a RECURSIVE program too large for the stack:
 * allocated at each entry, released when the invocation returns. */
QMCOB_EXPORT void *qmcob_local_storage_new(int64_t size) {
  return storage_or_error(size, "LOCAL-STORAGE: no memory for %lld bytes");
}

QMCOB_EXPORT void qmcob_local_storage_free(void *p) { free(p); }
