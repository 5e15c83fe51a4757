/* The statement's sum list, adding into SUM totals and COUNT counters. */
#include "qmcob_report_int.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* The tail kept in ST.curr_rpt_sum_t lets a node be added without walking the list, so nodes stay
   in the order they were recorded. The list owns the node: a caller may use the returned pointer
   only until qmcob_rpt_sum_free runs, which happens at each bind and unbind. */
RPT_HIDDEN refer_report_sum_t *qmcob_rpt_sum_append(int64_t sum,
                                                    const decNumber *dec) {
  refer_report_sum_t *n = calloc(1, sizeof *n);
  if (!n)
    qmcob_rpt_stop("Out of memory");
  /* Counting up before the store makes the first node number 1, so a refer_index of 0 or less can
     mean that no total is referred to. */
  n->index = ++ST.sum_cnt;
  n->sum = sum;
  if (dec) {
    n->is_decimal = 1;
    decNumberCopy(&n->dec, dec);
  }
  if (ST.curr_rpt_sum_t)
    ST.curr_rpt_sum_t->next = n;
  else
    ST.rpt_sum_t = n;
  ST.curr_rpt_sum_t = n;
  return n;
}

/* Resetting sum_cnt restarts the numbering at 1 for the next statement. qmcob_rpt_bind must call
   this before it clears ST, since the memset would drop the only pointers to the nodes. */
RPT_HIDDEN void qmcob_rpt_sum_free(void) {
  refer_report_sum_t *n = ST.rpt_sum_t;
  while (n) {
    refer_report_sum_t *next = n->next;
    free(n);
    n = next;
  }
  ST.rpt_sum_t = ST.curr_rpt_sum_t = NULL;
  ST.sum_cnt = 0;
}

/* ---- COUNT counters ---- */

QMCOB_REPORT_EXPORT void count_report_entry(qmcob_operand *counter) {
  qmcob_operand copy = *counter; /* decoding notes invalid data in str_len */
  int64_t v = qmcob_get_int_from_zoned(&copy, 0);
  assign_binary_to_zoned(v + 1, counter, 0, 0);
}

/* ---- adding into sums ---- */

/* SUM counters and printed SUM items are numeric or numeric-edited. */
static void check_sum_target(const qmcob_operand *op) {
  if (op->data_category == DC_ALPHANUMERIC_EDITED)
    qmcob_rpt_stop("Unreachable report sum target is alphanumeric edited");
  if (op->data_category == DC_ALPHANUMERIC ||
      op->data_category == DC_ALPHABETIC)
    qmcob_rpt_stop("Unreachable report sum target is alphanumeric");
}

/* The running total held by a counter or item, whose sign stands where
 * `sign` puts it. */
static void read_total(const qmcob_operand *op, const char *picture,
                       int sign, rpt_value *v) {
  check_sum_target(op);
  v->scale = op->scale;
  /* Edited text can be turned back into a number only with its picture. Without one the old total
     counts as zero, so the next store holds just the added value. */
  if (op->data_category == DC_NUMERIC_EDITED) {
    v->is_dec = 0;
    v->i = picture ? qmcob_get_int_from_numeric_edited(
                         (const char *)op->data.ptr, picture)
                   : 0;
    return;
  }
  qmcob_rpt_read_numeric(op, USAGE_DISPLAY, sign, v);
}

/* Puts a minus sign before the picture, giving the counter a place for its sign: "999" becomes
   "-999", in 5 bytes with the terminator. The caller frees the result; a null picture gives null,
   which free accepts. */
RPT_HIDDEN char *qmcob_rpt_backup_picture(const char *picture) {
  if (!picture)
    return NULL;
  size_t n = strlen(picture);
  char *p = malloc(n + 2);
  if (!p)
    qmcob_rpt_stop("Out of memory");
  p[0] = '-';
  memcpy(p + 1, picture, n + 1);
  return p;
}

/* Adds src into total (at the total's scale) and stores the new total into
 * the backup, when there is one (a signed item without SIGN clause), and
 * into the printable item, whose sign stands where `sign` puts it. */
static void add_and_store(rpt_value *total, rpt_value *src,
                          const qmcob_operand *counter,
                          qmcob_operand *sum_backup, char *backup_pic,
                          qmcob_operand *target, int sign, char *picture,
                          int blank_when_zero) {
  check_sum_target(target);
  int64_t scaled, sum;
  /* The 64-bit path needs two integers, a source that can be brought to the total's scale and a
     sum that fits. INT64_MAX plus 1 at one scale fails the last test; total->i is still unchanged
     then, so the decimal path below starts from the old total. */
  if (!total->is_dec && !src->is_dec &&
      qmcob_rpt_scale_int(src->i, src->scale, total->scale, &scaled) &&
      !__builtin_add_overflow(total->i, scaled, &sum)) {
    if (sum_backup)
      qmcob_rpt_store_binary(sum, sum_backup, SIGN_INCLUDE_TRAILING,
                             backup_pic, blank_when_zero);
    qmcob_rpt_store_binary(sum, target, sign, picture, blank_when_zero);
    return;
  }
  qmcob_rpt_value_to_dec(total);
  qmcob_rpt_value_to_dec(src);
  /* Both operands are copies of the counter's descriptor, so each can be given its own scale
     without changing the caller's. The sum comes back in total->d, which is what gets stored. */
  qmcob_operand tot_op = *counter, src_op = *counter;
  tot_op.scale = total->scale;
  src_op.scale = src->scale;
  qmcob_add_decnumber_for_report_sum(&tot_op, &total->d, &src_op, &src->d);
  if (sum_backup)
    qmcob_rpt_store_decimal(&total->d, total->scale, sum_backup,
                            SIGN_INCLUDE_TRAILING, backup_pic,
                            blank_when_zero);
  qmcob_rpt_store_decimal(&total->d, total->scale, target, sign, picture,
                          blank_when_zero);
}

/* Adds v to the total of a SUM item, kept in the item or in its backup
 * counter, and stores the new total. */
static void add_into(qmcob_operand *target, char *picture, int sign,
                     qmcob_operand *backup, int blank_when_zero,
                     rpt_value *v) {
  rpt_value total;
  /* The old total is read from the printable item even when there is a backup. The backup lends
     its attributes to the decimal addition and receives the new total. */
  read_total(target, picture, sign, &total);
  add_and_store(&total, v, backup ? backup : target, backup, picture, target,
                sign, picture, blank_when_zero);
}

/* Adds a source given by value; the printable item's sign stands where
 * `sign` puts it. */
static void sum_by_value(qmcob_operand *src, qmcob_operand *target,
                         char *picture, int blank_when_zero,
                         qmcob_operand *sum_backup, int sign) {
  /* With a backup the running total is read from it, and the printable item is only written. The
     counter's picture is then a fresh allocation, otherwise it is the caller's own, which is why
     the free at the end depends on sum_backup. */
  qmcob_operand *counter = sum_backup ? sum_backup : target;
  char *counter_pic = sum_backup ? qmcob_rpt_backup_picture(picture) : picture;
  rpt_value v, total;
  v.scale = src->scale;
  v.is_dec = 0;
  switch (src->storage_type) {
  case STRING: {
    /* The conversion takes a non-const operand, so it is given a copy of the descriptor; the
       characters themselves are not copied. */
    qmcob_operand copy = *src;
    v.is_dec = 1;
    qmcob_conv_string_to_decnumber(&v.d, &copy);
    break;
  }
  case BIGNUM:
    v.is_dec = 1;
    decNumberCopy(&v.d, (const decNumber *)src->data.ptr);
    break;
  case INT8:
    /* The narrow cast comes first so that widening extends the sign: a signed byte 0xFF adds -1,
       not 255. The 16-bit and 32-bit cases work the same way. */
    v.i = src->is_signed ? (int64_t)(int8_t)src->data.i8 : src->data.i8;
    break;
  case INT16:
    v.i = src->is_signed ? (int64_t)(int16_t)src->data.i16 : src->data.i16;
    break;
  case INT32:
    v.i = src->is_signed ? (int64_t)(int32_t)src->data.i32 : src->data.i32;
    break;
  case INT64:
    /* An unsigned value above INT64_MAX, such as 9223372036854775808, would turn negative in v.i,
       so it goes through text into a decimal. At most 20 digits are needed, well within the
       buffer. */
    if (src->is_signed || src->data.i64 <= (uint64_t)INT64_MAX) {
      v.i = (int64_t)src->data.i64;
    } else {
      char text[32];
      snprintf(text, sizeof text, "%llu", (unsigned long long)src->data.i64);
      decContext ctx;
      qmcob_rpt_context(&ctx);
      decNumberFromString(&v.d, text, &ctx);
      v.is_dec = 1;
    }
    break;
  default:
    qmcob_rpt_stop("Unreachable");
  }
  /* The counter carries its sign in the trailing position whatever the item's own layout is;
     `sign` applies only when the item itself holds the total. */
  read_total(counter, counter_pic, sum_backup ? SIGN_INCLUDE_TRAILING : sign,
             &total);
  add_and_store(&total, &v, counter, sum_backup, counter_pic, target, sign,
                picture, blank_when_zero);
  if (sum_backup)
    free(counter_pic);
}

/* Adds a source read at its address. */
static void sum_by_address(qmcob_operand *src, qmcob_operand *target,
                           char *picture, char *src_picture,
                           int blank_when_zero, qmcob_operand *sum_backup,
                           int src_type, rpt_signs signs) {
  rpt_value v;
  /* A source that cannot be read adds zero. The addition still runs, so the total is stored again
     rather than left alone. */
  if (!qmcob_rpt_read_source(src, src_picture, src_type, signs.src, &v)) {
    v.is_dec = 0;
    v.i = 0;
    v.scale = src->scale;
  }
  add_into(target, picture, signs.target, sum_backup, blank_when_zero, &v);
}

/* The by-value path takes its type from src->storage_type and uses neither src_picture, src_type
   nor signs.src; those matter only when the source is read at its address. */
RPT_HIDDEN void qmcob_rpt_sum_source(int by_address, qmcob_operand *src,
                                     qmcob_operand *target, char *picture,
                                     char *src_picture, int blank_when_zero,
                                     qmcob_operand *sum_backup, int src_type,
                                     rpt_signs signs) {
  if (by_address)
    sum_by_address(src, target, picture, src_picture, blank_when_zero,
                   sum_backup, src_type, signs);
  else
    sum_by_value(src, target, picture, blank_when_zero, sum_backup,
                 signs.target);
}

QMCOB_REPORT_EXPORT void qmcob_emit_sum_clause(qmcob_operand *src,
                                               qmcob_operand *target,
                                               char *picture,
                                               int blank_when_zero,
                                               qmcob_operand *sum_backup,
                                               int src_type) {
  qmcob_rpt_sum_source(0, src, target, picture, NULL, blank_when_zero,
                       sum_backup, src_type, RPT_NO_SIGNS);
}

/* The total recorded in this statement under `index`, or null. */
static refer_report_sum_t *sum_find(int index) {
  /* Null also comes back for a number not recorded yet: with two nodes in the list, index 3 finds
     nothing. */
  int seen = 0;
  for (refer_report_sum_t *n = ST.rpt_sum_t; n && seen < ST.sum_cnt;
       n = n->next, ++seen)
    if (n->index == index)
      return n;
  return NULL;
}

QMCOB_REPORT_EXPORT void
qmcob_emit_addr_sum_clause(qmcob_operand *src, qmcob_operand *target,
                           char *picture, char *src_picture,
                           int blank_when_zero, qmcob_operand *sum_backup,
                           int src_type, int refer_index) {
  /* A total recorded in this statement under refer_index stands for the
   * source: the total that the referred SUM item printed. */
  refer_report_sum_t *node = refer_index > 0 ? sum_find(refer_index) : NULL;
  /* With no recorded total to refer to, the source's own storage is added instead. */
  if (!node) {
    qmcob_rpt_sum_source(1, src, target, picture, src_picture,
                         blank_when_zero, sum_backup, src_type, RPT_NO_SIGNS);
    return;
  }
  rpt_value v;
  /* A node keeps no scale, so the source's is applied: a recorded 1750 is added as 1750 at
     src->scale. */
  qmcob_rpt_node_value(node, src->scale, &v);
  add_into(target, picture, SIGN_INCLUDE_TRAILING, sum_backup,
           blank_when_zero, &v);
}

/* The caller must pass the scale of the item the node was recorded from. The decimal is copied
   into v, so later arithmetic on v leaves the node intact for other items that sum it. */
RPT_HIDDEN void qmcob_rpt_node_value(const refer_report_sum_t *node,
                                     int scale, rpt_value *v) {
  v->scale = scale;
  v->is_dec = node->is_decimal;
  v->i = node->sum;
  if (node->is_decimal)
    decNumberCopy(&v->d, &node->dec);
}

/* Unlike read_total, this does not stop the run on other categories: they yield zero at the item's
   scale, as does an edited item without a picture. */
RPT_HIDDEN void qmcob_rpt_shown_total(const qmcob_operand *target,
                                      const char *picture, int target_type,
                                      int sign, rpt_value *v) {
  v->is_dec = 0;
  v->i = 0;
  v->scale = target->scale;
  if (target->data_category == DC_NUMERIC)
    qmcob_rpt_read_numeric(target, target_type, sign, v);
  else if (target->data_category == DC_NUMERIC_EDITED && picture)
    v->i = qmcob_get_int_from_numeric_edited((const char *)target->data.ptr,
                                             picture);
}

/* Takes the total from the item's present contents, so it must run before the item is cleared;
   qmcob_emit_elem_struct_after_sum records, rolls the total forward and only then stores zero. */
RPT_HIDDEN refer_report_sum_t *qmcob_rpt_record_sum(qmcob_operand *target,
                                                    char *picture,
                                                    int target_type,
                                                    int sign) {
  rpt_value v;
  qmcob_rpt_shown_total(target, picture, target_type, sign, &v);
  return qmcob_rpt_sum_append(v.i, v.is_dec ? &v.d : NULL);
}

/* The addition may turn v into a decimal in place, so crossfooting and rolling build a new v for
   each item they add into. */
RPT_HIDDEN void qmcob_rpt_add_total(qmcob_elem *t, rpt_value *v) {
  add_into(t->target, t->picture, t->sign_layout, t->sum_backup,
           t->blank_when_zero, v);
}

/* Records the total a printed SUM item shows, as the next node of the sum
 * list; `target_type` is the usage of the item. */
QMCOB_REPORT_EXPORT void
qmcob_set_report_data_sum_value(qmcob_operand *target, char *picture,
                                int blank_when_zero,
                                qmcob_operand *sum_backup, int target_type) {
  (void)blank_when_zero;
  (void)sum_backup;
  /* The returned node is not needed here, as it stays in the list for qmcob_emit_addr_sum_clause
     to find by number. */
  qmcob_rpt_record_sum(target, picture, target_type, SIGN_INCLUDE_TRAILING);
}
