/* Moves into alphanumeric and alphanumeric-edited items, the block copy and
 * fill services, and the notices generated code gives around moves. */
#include "qmcob_rt.h"

#include <stdio.h>
#include <string.h>

#define EDIT_BUF 4096

/* National spaces (0x81 0x40) over bytes [from, to) of a national item,
 * laid from its first byte: a byte that no whole space fills takes the
 * space's first byte. */
static void national_spaces(char *item, int from, int to) {
  static const char spaces[64] =
      "\x81\x40\x81\x40\x81\x40\x81\x40\x81\x40\x81\x40\x81\x40\x81\x40"
      "\x81\x40\x81\x40\x81\x40\x81\x40\x81\x40\x81\x40\x81\x40\x81\x40"
      "\x81\x40\x81\x40\x81\x40\x81\x40\x81\x40\x81\x40\x81\x40\x81\x40"
      "\x81\x40\x81\x40\x81\x40\x81\x40\x81\x40\x81\x40\x81\x40\x81\x40";
  if (from < to && from % 2 == 1)
    item[from++] = 0x40;
  while (from < to) {
    int n = to - from < (int)sizeof spaces ? to - from : (int)sizeof spaces;
    memcpy(item + from, spaces, (size_t)n);
    from += n;
  }
}

/* The sender's bytes cut to the receiver or padded with blanks (national
 * spaces in a national item); just_right aligns to the right. The sender
 * is copied before the padding is laid, so it may lie in the receiver. */
static inline void assign_padded(char *target, int target_size, const char *src,
                          int src_size, int just_right, int national) {
  if (target_size <= 0)
    return;
  if (src_size < 0)
    src_size = 0;
  if (src_size >= target_size) {
    memmove(target, just_right ? src + (src_size - target_size) : src,
            (size_t)target_size);
    return;
  }
  int pad = target_size - src_size;
  int from = just_right ? 0 : src_size;
  memmove(just_right ? target + pad : target, src, (size_t)src_size);
  if (national)
    national_spaces(target, from, from + pad);
  else
    memset(target + from, ' ', (size_t)pad);
}

/* Alphanumeric move with blank padding; just_right aligns to the right. */
QMCOB_EXPORT void qmcob_assign_to_alpha_common(char *target, int target_size,
                                               const char *src, int src_size,
                                               int just_right) {
  assign_padded(target, target_size, src, src_size, just_right, 0);
}

/* National or DBCS move: padded with national spaces. */
QMCOB_EXPORT void qmcob_assign_to_national(char *target, int target_size,
                                           const char *src, int src_size,
                                           int just_right) {
  assign_padded(target, target_size, src, src_size, just_right, 1);
}

/* Warns that a reference-modified length exceeds the receiving item. */
QMCOB_EXPORT void qmcob_check_length_assign_to_alpha_common(
    int ref_mod_cnt, int target_alloc_size) {
  if (ref_mod_cnt <= target_alloc_size)
    return;
  fputs("[QMCOB WARNING :: Reference-modifier's count is bigger than taget "
        "size ] \n",
        stderr);
  int line = _qmcob_get_stmt_line();
  if (line != 0)
    fprintf(stderr,
            "[QMCOB WARNING :: There's a possibility that move stmt will "
            "occur overflow(line : %d ) ]\n",
            line);
  else
    fputs("[QMCOB WARNING :: There's a possibility that move stmt will occur "
          "overflow ] \n",
          stderr);
  fflush(stderr);
}

/* Alphanumeric-edited move: data positions of the picture take the source,
 * B, / and 0 are inserted. */
QMCOB_EXPORT int qmcob_assign_to_alpha_numeric_edited(const char *src_buf,
                                                      int src_len,
                                                      qmcob_operand *target,
                                                      const char *target_pic,
                                                      int just_right) {
  char data[EDIT_BUF];
  int positions = 0;
  for (const char *p = target_pic; *p; ++p)
    if (*p != 'B' && *p != '/' && *p != '0')
      ++positions;
  if (positions > EDIT_BUF)
    positions = EDIT_BUF;
  memset(data, ' ', (size_t)positions);
  if (src_len < 0)
    src_len = 0;
  if (src_len >= positions)
    memcpy(data, src_buf, (size_t)positions);
  else
    memcpy(data + (just_right ? positions - src_len : 0), src_buf,
           (size_t)src_len);
  char *out = (char *)target->data.ptr;
  int d = 0;
  for (const char *p = target_pic; *p; ++p, ++out) {
    if (*p == 'B')
      *out = ' ';
    else if (*p == '/' || *p == '0')
      *out = *p;
    else
      *out = d < positions ? data[d++] : ' ';
  }
  return 0;
}

QMCOB_EXPORT int qmcob_assign_to_AlphaNumericEdited(qmcob_operand *src,
                                                    qmcob_operand *target,
                                                    const char *target_pic,
                                                    int just_right) {
  return qmcob_assign_to_alpha_numeric_edited(
      (const char *)src->data.ptr, src->str_len, target, target_pic,
      just_right);
}

QMCOB_EXPORT void qmcob_memcpy(char *target, const char *src, int size,
                               int dummy1, int dummy2) {
  (void)dummy1;
  (void)dummy2;
  if (size > 0)
    memcpy(target, src, (size_t)size);
}

QMCOB_EXPORT void qmcob_memset(char *target, char val, int size, int dummy1,
                               int dummy2) {
  (void)dummy1;
  (void)dummy2;
  if (size > 0)
    memset(target, val, (size_t)size);
}

QMCOB_EXPORT void qmcob_assert_over_index(const char *target, int index) {
  fprintf(stderr, "%s 's index is over than max min range (index : %d )\n",
          target, index);
  fflush(stderr);
}

/* A subscript, or a count or position under the index check, that ends the
 * run: one line on standard error, after what DISPLAY has written, with the
 * value as the program gave it; the generated code then ends the run unit
 * with 255. */
static void index_end_line(const char *target, const char *value) {
  qmcob_display_upon_sysout(NULL, 0, NULL, 1, 0);
  fflush(stdout);
  fprintf(stderr,
          "[QMCOB ERROR :: %s 's index is over than max min range (index : "
          "%s ), the run ends\t]\n",
          target ? target : "", value);
  fflush(stderr);
}

QMCOB_EXPORT void qmcob_index_ends_run(const char *target, long long index) {
  char text[24];
  snprintf(text, sizeof text, "%lld", index);
  index_end_line(target, text);
}

/* The same for a value that may pass 64 bits, which `index` holds
 * saturated: with `whole`, the operand of its decimal number, the line
 * names base + whole (base - whole when down) by all its digits. */
QMCOB_EXPORT void qmcob_index_ends_run_dec(const char *target, long long index,
                                          const qmcob_operand *whole,
                                          long long base, int down) {
  if (!whole) {
    qmcob_index_ends_run(target, index);
    return;
  }
  char text[DECNUMDIGITS + 64];
  _qmcob_dec_subscript_text(whole, base, down, text, (int)sizeof text);
  index_end_line(target, text);
}

QMCOB_EXPORT void qmcob_notice_over_index(int index) {
  (void)index;
  fputs("occurs's index is over than max min range \n", stderr);
  fflush(stderr);
}
