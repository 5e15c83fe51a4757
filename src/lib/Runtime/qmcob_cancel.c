/* Saved first-call images of program storage, which CANCEL copies back. */
#include "qmcob_rt.h"

#include <stdlib.h>
#include <string.h>

QMCOB_EXPORT cancel_node *cancel_head = NULL;

QMCOB_EXPORT cancel_node *get_cancel_head(void) { return cancel_head; }

/* Appends a node for a name (the image may be null, the main marker). */
QMCOB_EXPORT void add_cancel(void *cancel, const char *file_name) {
  cancel_node *node = calloc(1, sizeof *node);
  QM_ASSERT(node != NULL, "Out of memory");
  node->cancel = cancel;
  strncpy(node->file_name, file_name ? file_name : "",
          sizeof node->file_name - 1);
  cancel_node **tail = &cancel_head;
  while (*tail)
    tail = &(*tail)->next;
  *tail = node;
}

/* The image of the first node whose name equals file_name, or null. */
QMCOB_EXPORT void *find_cancel(const char *file_name) {
  for (cancel_node *n = cancel_head; n; n = n->next)
    if (strncmp(n->file_name, file_name, sizeof n->file_name) == 0)
      return n->cancel;
  return NULL;
}

/* Saves size bytes of a program's storage the first time a key is seen and
 * returns that same image on every later call. */
QMCOB_EXPORT void *qmcob_malloc_cancel(void *src, int64_t size,
                                       const char *file_name) {
  void *image = find_cancel(file_name);
  if (image)
    return image;
  size_t n = size > 0 ? (size_t)size : 0;
  image = malloc(n ? n : 1);
  if (!image) {
    _qmcob_run_error("CANCEL: no memory to keep the %zu bytes of storage of "
                     "%s", n, file_name ? file_name : "the program");
    return src;
  }
  if (n)
    memcpy(image, src, n);
  add_cancel(image, file_name);
  return image;
}

/* The generated cancel functions pass the size as a 32-bit value. */
QMCOB_EXPORT void qmcob_cancel_memcpy(void *target, const void *src,
                                      int32_t size) {
  if (target && src && size > 0)
    memcpy(target, src, (size_t)size);
}

QMCOB_EXPORT void qmcob_free_cancel_all(void) {
  while (cancel_head) {
    cancel_node *next = cancel_head->next;
    free(cancel_head->cancel);
    free(cancel_head);
    cancel_head = next;
  }
}
