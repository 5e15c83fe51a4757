/* The runtime's side of record files: the open-file list, the WRITE entries
 * the report writer uses, close-all at program end, and key numbers. */
#include "qmcob_rt.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* The record-file handler, bound weakly like the other outside services. */
extern void VEXTFH(unsigned char *opcode, void *fcd) __attribute__((weak));

QMCOB_EXPORT fcd_node *fcd_head = NULL;
static int main_name_pending = 1;

/* Calls the file handler with a three-byte operation code. */
static void call_handler(unsigned char code, qmcob_fcd *fcd) {
  if (!VEXTFH) {
    fflush(stdout);
    fputs("[QMCOB ERROR :: The file handler VEXTFH is not linked\t]\n", stderr);
    QM_UNREACHABLE("VEXTFH is not linked");
  }
  unsigned char opcode[3] = {QMCOB_OP_PREFIX, code, 0};
  VEXTFH(opcode, fcd);
}

QMCOB_EXPORT void add_open(qmcob_fcd *fcd, int type, const char *file_name) {
  fcd_node *node = calloc(1, sizeof *node);
  QM_ASSERT(node != NULL, "Out of memory");
  node->fcd = fcd;
  node->type = type;
  strncpy(node->file_name, file_name ? file_name : "",
          sizeof node->file_name - 1);
  fcd_node **tail = &fcd_head;
  while (*tail)
    tail = &(*tail)->next;
  *tail = node;
}

QMCOB_EXPORT void delete_open(qmcob_fcd *fcd) {
  for (fcd_node **p = &fcd_head; *p; p = &(*p)->next) {
    if ((*p)->fcd == fcd && fcd) {
      fcd_node *gone = *p;
      *p = gone->next;
      free(gone);
      return;
    }
  }
}

/* type 1 records an opened file; any other value forgets it. */
QMCOB_EXPORT void qmcob_fcd_handler(int type, qmcob_fcd *fcd, int open_type,
                                    const char *file_name) {
  if (type == 1)
    add_open(fcd, open_type, file_name);
  else
    delete_open(fcd);
}

/* Whether a file's status is one that stops a program without a FILE
 * STATUS item for it: 3x, 4x or 99. */
static int status_stops(const qmcob_fcd *fcd) {
  return fcd->status1 == '3' || fcd->status1 == '4' ||
         (fcd->status1 == '9' && fcd->status2 == '9');
}

/* After the sort handler's SORT or MERGE, with files[n] the sort file and
 * files[0..n-1] its USING and GIVING files: when the sort file's status
 * stops the program, the program ends through `abnormal_end` (which does
 * not return) with the cause of the first file whose status stops it, the
 * sort file itself when none of the others has one. */
QMCOB_EXPORT void qmcob_sort_check(qmcob_fcd *const *files,
                                   const char *const *causes, int n,
                                   void (*abnormal_end)(const char *,
                                                        const qmcob_fcd *)) {
  if (!status_stops(files[n]))
    return;
  int i = 0;
  while (i < n && !status_stops(files[i]))
    ++i;
  abnormal_end(causes[i], files[i]);
}

/* Registers the main program's name once per process. */
QMCOB_EXPORT void qmcob_register_main_name(const char *file_name) {
  if (!main_name_pending)
    return;
  main_name_pending = 0;
  add_open(NULL, 0, file_name);
  add_cancel(NULL, file_name);
}

QMCOB_EXPORT void qmcob_fcd_write(qmcob_fcd *fcd) {
  /* No lines to skip before the record: a line count left by an earlier
   * WRITE ADVANCING would read as blank lines. */
  qmcob_lines_store(fcd->line_count, fcd->line_count_high, 0);
  call_handler(QMCOB_OP_WRITE, fcd);
}

QMCOB_EXPORT void qmcob_fcd_write_adv(qmcob_fcd *fcd, int line) {
  qmcob_lines_store(fcd->line_count, fcd->line_count_high,
                    line < 0 ? 0 : (uint64_t)line);
  call_handler(QMCOB_OP_WRITE_AFTER, fcd);
}

QMCOB_EXPORT void qmcob_fcd_write_page(qmcob_fcd *fcd) {
  call_handler(QMCOB_OP_WRITE_AFTER_PAGE, fcd);
}

/* A file the end of the run could not close, when nothing had told the
 * program of its failure (its last status was no failure): records it had
 * acknowledged may not have reached the file. One line on standard error,
 * after what DISPLAY has written. */
static void close_failed(const fcd_node *node) {
  const qmcob_fcd *fcd = node->fcd;
  size_t len = ((size_t)fcd->name_length[0] << 8) | fcd->name_length[1];
  const char *name = fcd->name_pointer_x.ptr ? fcd->name_pointer_x.ptr : "";
  if (!fcd->name_pointer_x.ptr)
    len = 0;
  while (len > 0 && name[len - 1] == ' ')
    --len;
  qmcob_display_upon_sysout(NULL, 0, NULL, 1, 0);
  fflush(stdout);
  fprintf(stderr,
          "[QMCOB ERROR :: %s ended abnormally: file status %c%c on file "
          "%.*s, which the end of the run could not close: records written "
          "to it may be lost\t]\n",
          node->file_name, fcd->status1, fcd->status2, (int)len, name);
  fflush(stderr);
}

int _qmcob_fcd_close_all_checked(void) {
  int failed = 0;
  while (fcd_head) {
    fcd_node *node = fcd_head;
    fcd_head = node->next;
    if (node->fcd) {
      int told = status_stops(node->fcd);
      call_handler(QMCOB_OP_CLOSE, node->fcd);
      /* 42: the handler had closed it already, by a CLOSE whose return a
       * signal cut short before the file left the list. */
      int closed = node->fcd->status1 == '4' && node->fcd->status2 == '2';
      if (!told && !closed && status_stops(node->fcd)) {
        close_failed(node);
        ++failed;
      }
    }
    free(node);
  }
  return failed;
}

/* Closes every recorded file and empties the list. */
QMCOB_EXPORT void qmcob_fcd_close_all(void) {
  (void)_qmcob_fcd_close_all_checked();
}

/* Open type recorded for a file, 0 when it is not open. */
QMCOB_EXPORT int find_fcd_open_type(qmcob_fcd *fcd) {
  for (fcd_node *n = fcd_head; n; n = n->next)
    if (n->fcd == fcd && fcd)
      return n->type;
  return 0;
}

/* Position of key_addr among the file's key addresses, or 65535. */
QMCOB_EXPORT int qmcob_get_fcd_key_id(void *key_addr, int cnt, ...) {
  va_list ap;
  va_start(ap, cnt);
  int found = 65535;
  for (int i = 0; i < cnt; ++i) {
    void *k = va_arg(ap, void *);
    if (found == 65535 && k == key_addr)
      found = i;
  }
  va_end(ap);
  return found;
}
