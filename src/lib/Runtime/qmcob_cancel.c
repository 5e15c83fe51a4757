/* Saved first-call images of program storage, which CANCEL copies back. */
#include "qmcob_rt.h"

#include <stdlib.h>
#include <string.h>

QMCOB_EXPORT cancel_node *cancel_head = NULL;

/* Counts the times the saved images were all freed (from 1): a program that
 * kept its images under the current count has them still. */
QMCOB_EXPORT uint32_t qmcob_cancel_generation = 1;

QMCOB_EXPORT cancel_node *get_cancel_head(void) { return cancel_head; }

/* Every program looks its images up on each entry, so the first node of
 * each name is also found through a hash index of the names (chained
 * through index_next; a power of two of buckets, grown with the names). */
static cancel_node **index_buckets;
static size_t index_size, index_count;
static int index_complete = 1; /* every node of the list is indexed */

static size_t name_hash(const char *name) {
  size_t h = 2166136261u;
  for (size_t i = 0; i < sizeof ((cancel_node *)0)->file_name && name[i]; ++i)
    h = (h ^ (unsigned char)name[i]) * 16777619u;
  return h;
}

static cancel_node *index_find(const char *file_name) {
  if (!index_size)
    return NULL;
  cancel_node *n = index_buckets[name_hash(file_name) & (index_size - 1)];
  for (; n; n = n->index_next)
    if (strncmp(n->file_name, file_name, sizeof n->file_name) == 0)
      return n;
  return NULL;
}

/* Indexes a node unless an earlier node has its name (a lookup yields the
 * first). Without memory for a larger index this node and every later one
 * stay out of it, and find_cancel walks the list for names it lacks. */
static int index_add(cancel_node *node) {
  if (!index_complete)
    return 0;
  if (index_find(node->file_name))
    return 1;
  if (index_count >= index_size) {
    size_t size = index_size ? 2 * index_size : 64;
    cancel_node **grown = calloc(size, sizeof *grown);
    if (!grown)
      return 0;
    for (size_t b = 0; b < index_size; ++b)
      for (cancel_node *n = index_buckets[b], *next; n; n = next) {
        next = n->index_next;
        n->index_next = grown[name_hash(n->file_name) & (size - 1)];
        grown[name_hash(n->file_name) & (size - 1)] = n;
      }
    free(index_buckets);
    index_buckets = grown;
    index_size = size;
  }
  size_t b = name_hash(node->file_name) & (index_size - 1);
  node->index_next = index_buckets[b];
  index_buckets[b] = node;
  ++index_count;
  return 1;
}

/* Appends a node for a name with its image of `size` bytes. */
static cancel_node *append_node(void *cancel, const char *file_name,
                                size_t size) {
  cancel_node *node = calloc(1, sizeof *node);
  QM_ASSERT(node != NULL, "Out of memory");
  node->cancel = cancel;
  node->size = size;
  strncpy(node->file_name, file_name ? file_name : "",
          sizeof node->file_name - 1);
  cancel_node **tail = &cancel_head;
  while (*tail)
    tail = &(*tail)->next;
  *tail = node;
  if (!index_add(node))
    index_complete = 0;
  return node;
}

/* Appends a node for a name (the image may be null, the main marker). */
QMCOB_EXPORT void add_cancel(void *cancel, const char *file_name) {
  append_node(cancel, file_name, 0);
}

static int same_name(const cancel_node *n, const char *file_name) {
  return strncmp(n->file_name, file_name, sizeof n->file_name) == 0;
}

/* The first node whose name equals file_name, or null. */
static cancel_node *find_node(const char *file_name) {
  cancel_node *found = index_find(file_name);
  if (found || index_complete)
    return found;
  for (cancel_node *n = cancel_head; n; n = n->next)
    if (same_name(n, file_name))
      return n;
  return NULL;
}

/* The image of the first node whose name equals file_name, or null. */
QMCOB_EXPORT void *find_cancel(const char *file_name) {
  cancel_node *n = find_node(file_name ? file_name : "");
  return n ? n->cancel : NULL;
}

/* Saves size bytes of a program's storage the first time a key is seen and
 * returns that same image on every later call, in later run units too. A
 * key whose image has another size (another program of that name, loaded
 * from another module) gets an image of its own, so that no copy reads
 * past an image. */
QMCOB_EXPORT void *qmcob_malloc_cancel(void *src, int64_t size,
                                       const char *file_name) {
  size_t n = size > 0 ? (size_t)size : 0;
  const char *key = file_name ? file_name : "";
  cancel_node *node = find_node(key);
  if (node && node->cancel && node->size != n)
    for (node = cancel_head; node; node = node->next)
      if (node->cancel && node->size == n && same_name(node, key))
        break;
  if (node && node->cancel)
    return node->cancel;
  void *image = malloc(n ? n : 1);
  if (!image) {
    _qmcob_run_error("CANCEL: no memory to keep the %zu bytes of storage of "
                     "%s", n, file_name ? file_name : "the program");
    return src;
  }
  if (n)
    memcpy(image, src, n);
  append_node(image, key, n);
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
  free(index_buckets);
  index_buckets = NULL;
  index_size = index_count = 0;
  index_complete = 1;
  if (++qmcob_cancel_generation == 0) /* 0 is the count of no images */
    qmcob_cancel_generation = 1;
}
