/* What a report line holds: which items are filled and from what, the
 * PRESENT/ABSENT WHEN and AFTER clauses, GROUP INDICATE, COLUMN placement,
 * and the printing of a group with its USE BEFORE REPORTING hook. */
#include "qmcob_report_int.h"

#include <string.h>

RPT_HIDDEN void qmcob_rpt_count_all(qmcob_count *counts, int cnt) {
  for (int i = 0; i < cnt; ++i)
    if (counts[i].count_src)
      count_report_entry(counts[i].count_src);
}

/* ---- printing a group ---- */

RPT_HIDDEN int qmcob_rpt_suppressed(qmcob_rdd *group) {
  if (group->use_index <= 0)
    return 0;
  qmcob_report_decl_func fn = qmcob_rpt_decl_func();
  if (!fn)
    qmcob_rpt_fatal("USE BEFORE REPORTING procedure missing",
                    "[QMCOB ERROR :: The report %s has USE BEFORE "
                    "REPORTING procedures that the program does not "
                    "define]",
                    RCD->report_name ? RCD->report_name : "");
  /* The declarative sees the counters as they stand. */
  qmcob_rpt_store_line_counter();
  int64_t suppress = fn(group->use_index);
  ST.is_decl_after = 1;
  return suppress != 0;
}

RPT_HIDDEN void qmcob_rpt_present_group(qmcob_rdd *group) {
  qmcob_rpt_fit_group(group);
  qmcob_rpt_count_all(group->count_data, group->count_cnt);
  for (int i = 0; i < group->line_cnt; ++i)
    qmcob_emit_line_struct(&group->lines[i]);
}

RPT_HIDDEN int qmcob_rpt_print_group(qmcob_rdd *group) {
  if (qmcob_rpt_suppressed(group))
    return 0;
  qmcob_rpt_present_group(group);
  return 1;
}

QMCOB_REPORT_EXPORT void qmcob_emit_report_data_desc(qmcob_rdd *group) {
  qmcob_rpt_print_group(group);
}

/* The movement to HEADING is dropped before the first heading group of a
 * page when that group's first line lies above HEADING. */
RPT_HIDDEN void qmcob_rpt_heading_line_check(const qmcob_rdd *first) {
  if (CR.advancing > 1 && first->line_cnt > 0 &&
      first->lines[0].is_plus == 0 && first->lines[0].line_num != 0 &&
      first->lines[0].line_num < RCD->heading) {
    CR.advancing = 1;
    ST.line = 1;
  }
}

RPT_HIDDEN int qmcob_rpt_print_top_groups(qmcob_rdd *groups, int cnt) {
  int shown = 0;
  for (int i = 0; i < cnt; ++i) {
    shown = !qmcob_rpt_suppressed(&groups[i]);
    if (!shown)
      continue;
    if (i == 0)
      qmcob_rpt_heading_line_check(&groups[0]);
    qmcob_rpt_present_group(&groups[i]);
  }
  return shown;
}

/* ---- filling an item ---- */

/* A counter's value at the item's scale. */
static int64_t counter_value(int64_t counter, const qmcob_operand *target) {
  if (target->scale < 0 || target->scale > 18)
    qmcob_rpt_stop("report counter item scale out of range");
  return counter * exp10LL[target->scale];
}

RPT_HIDDEN void qmcob_rpt_fill(qmcob_operand *src, qmcob_operand *target,
                               char *picture, int elem_ty, char *src_picture,
                               int blank_when_zero, qmcob_operand *sum_backup,
                               int src_type, int access_way,
                               rpt_signs signs) {
  if (!target)
    return;
  switch (elem_ty) {
  case REPORT_SRC:
  case REPORT_COUNT:
  case REPORT_CTL:
    if (!src || (ST.is_decl_after && access_way > QMCOB_RPT_ACCESS_ADDRESS))
      return;
    qmcob_rpt_move_source(access_way != QMCOB_RPT_ACCESS_VALUE, src, target,
                          picture, src_picture, blank_when_zero, src_type,
                          signs);
    return;
  case REPORT_SUM:
    if (ST.is_first_blk || !src ||
        (ST.is_decl_after && access_way > QMCOB_RPT_ACCESS_ADDRESS))
      return;
    qmcob_rpt_sum_source(access_way != QMCOB_RPT_ACCESS_VALUE, src, target,
                         picture, src_picture, blank_when_zero, sum_backup,
                         src_type, signs);
    return;
  case REPORT_SRC_LC:
    qmcob_rpt_store_binary(counter_value(ST.line, target), target,
                           signs.target, picture, blank_when_zero);
    return;
  case REPORT_SRC_PC:
    qmcob_rpt_store_binary(counter_value(*RCD->page_counter, target), target,
                           signs.target, picture, blank_when_zero);
    return;
  case REPORT_SRC_REPORT:
    if (src)
      qmcob_rpt_move_source(1, src, target, picture, src_picture,
                            blank_when_zero, src_type, signs);
    return;
  case REPORT_SUM_REPORT:
    /* The total of another SUM item is added into this one when that
     * item's footing is presented or suppressed (the clearing walk), once;
     * the item shows the total it holds. */
    return;
  case REPORT_SUM_LC:
    qmcob_rpt_stop("not yet sum line counter");
  case REPORT_SUM_PC:
    qmcob_rpt_stop("not yet sum page counter");
  default:
    return;
  }
}

QMCOB_REPORT_EXPORT void assign_report_elem(qmcob_operand *src,
                                            qmcob_operand *target,
                                            char *picture, int elem_ty,
                                            char *src_picture,
                                            int blank_when_zero,
                                            qmcob_operand *sum_backup,
                                            int src_type, int refer_index,
                                            int access_way) {
  qmcob_rpt_fill(src, target, picture, elem_ty, src_picture, blank_when_zero,
                 sum_backup, src_type, access_way, RPT_NO_SIGNS);
  (void)refer_index;
}

/* Fills an item from a clause's source and type (whose sign layout is
 * `src_sign`), the item's other fields as they are. */
static void fill_from(qmcob_elem *e, qmcob_operand *src, int elem_type,
                      char *src_picture, int src_sign) {
  rpt_signs signs = {e->sign_layout, src_sign};
  qmcob_rpt_fill(src, e->target, e->picture, elem_type,
                 src_picture ? src_picture : e->src_picture,
                 e->blank_when_zero, e->sum_backup, e->src_type,
                 e->access_way, signs);
}

RPT_HIDDEN void qmcob_rpt_add_more_sums(qmcob_elem *e, int fed_only) {
  for (int i = 0; i < e->sum_more_cnt; ++i) {
    qmcob_sum_src *x = &e->sum_more[i];
    if (x->elem_type != REPORT_SUM || (fed_only && !x->is_gensrc))
      continue;
    rpt_signs signs = {e->sign_layout, x->src_sign_layout};
    qmcob_rpt_fill(x->src, e->target, e->picture, REPORT_SUM, x->src_picture,
                   e->blank_when_zero, e->sum_backup, x->src_type,
                   x->access_way, signs);
  }
}

/* Fills an item from its own value: its source, or every operand of its
 * SUM. */
static void fill_own(qmcob_elem *e) {
  fill_from(e, e->src, e->elem_type, NULL, e->src_sign_layout);
  if (e->elem_type == REPORT_SUM)
    qmcob_rpt_add_more_sums(e, 0);
}

/* ---- placing an item ---- */

static void column_overflow(int col, int len) {
  qmcob_rpt_fatal("Exceeded the record length of the file.",
                  "[QMCOB ERROR :: The size of the report column "
                  "data(report:%s/col:%d/len:%d) exceeded the record "
                  "length[%d] of the file.]",
                  RCD->report_name ? RCD->report_name : "", col, len,
                  RCD->record_len);
}

/* Places an item into a line of `limit` bytes whose running end is *end. */
static void place(int plus_col, int col, qmcob_operand *src, char *buf,
                  int *end, int limit, int check_record) {
  int len = src->str_len < 0 ? 0 : src->str_len;
  if (plus_col == 0 && col != 0) {
    long last = (long)col + len - 1;
    if (col < 1 || last > limit) {
      if (check_record)
        column_overflow(col, len);
      qmcob_rpt_stop("report item passes the 250-byte line");
    }
    memcpy(buf + col - 1, src->data.ptr, (size_t)len);
    if (last > *end)
      *end = (int)last;
  } else if (col == 0 && plus_col != 0) {
    long start = (long)*end + plus_col;
    if (start < 0 || start + len > limit) {
      if (check_record)
        column_overflow((int)start, len);
      qmcob_rpt_stop("report item passes the 250-byte line");
    }
    memcpy(buf + start, src->data.ptr, (size_t)len);
    *end += plus_col + len;
  }
}

QMCOB_REPORT_EXPORT void qmcob_set_inner_buffer(int plus_col, int col,
                                                qmcob_operand *src,
                                                char *buf) {
  place(plus_col, col, src, buf, &ST.curr_length,
        RCD->record_len - qmcob_rpt_code_len(), 1);
}

QMCOB_REPORT_EXPORT void qmcob_inner_string(int plus_col, int col,
                                            qmcob_operand *src, char *buf,
                                            int *length) {
  enum { INNER_STRING_SIZE = 250 };
  if (*length == 0)
    memset(buf, ' ', INNER_STRING_SIZE);
  place(plus_col, col, src, buf, length, INNER_STRING_SIZE, 0);
}

static void place_item(char *buf, qmcob_elem *e) {
  if (!e->target)
    return;
  if (e->is_plus)
    qmcob_set_inner_buffer(e->col_num, 0, e->target, buf);
  else
    qmcob_set_inner_buffer(0, e->col_num, e->target, buf);
}

/* ---- WHEN and AFTER tests ---- */

static int when_holds(const qmcob_when *w) {
  if (w->condition == 0)
    return w->when_type == RPT_WHEN_PRESENT_UNLESS ||
           w->when_type == RPT_WHEN_ABSENT_WHEN;
  return w->when_type == RPT_WHEN_PRESENT_WHEN ||
         w->when_type == RPT_WHEN_ABSENT_UNLESS;
}

/* The AFTER test; a line's GROUP INDICATE notes the page only at its first
 * evaluation, an item's at every one. */
static int after_holds(qmcob_after *a, int line_clause) {
  int page = *RCD->page_counter;
  if (a->after_type == RPT_AFT_GROUP) {
    int holds = a->page == 1 || a->curr_page == 0 || page != a->curr_page;
    if (a->page == 1)
      a->page = 0;
    if (!line_clause || a->curr_page == 0)
      a->curr_page = page;
    return holds;
  }
  int brk = 0, new_page = 0;
  if (a->control_index > 0 && a->control_index <= RCD->control_cnt) {
    qmcob_control *c = &RCD->control_st[a->control_index - 1];
    if (a->curr_page == 0) {
      brk = 1;
      a->curr_page = page;
    } else if (memcmp(c->control_addr, a->control_backup_addr,
                      (size_t)c->size) != 0) {
      brk = 1;
    }
    memcpy(a->control_backup_addr, c->control_addr, (size_t)c->size);
  }
  /* NEW PAGE holds at the first evaluation on each page, not at every
   * evaluation after the first page change. */
  if (a->page == 1 && a->curr_page != page) {
    new_page = 1;
    a->curr_page = page;
  }
  switch (a->after_type) {
  case RPT_AFT_PRESENT_AFTER:
  case RPT_AFT_PRESENT_JUST_AFTER:
    return brk || new_page;
  case RPT_AFT_ABSENT_AFTER:
    return !brk && !new_page;
  default:
    return 0;
  }
}

/* ---- items ---- */

static int plain_item_due(const qmcob_elem *e);

/* Fills an item whose one clause holds: from the clause's value, or, for
 * a clause that carries none, from the item's own as a plain item. */
static void fill_present(qmcob_elem *e, qmcob_operand *src, int elem_type,
                         char *src_picture, int src_sign) {
  if (elem_type != REPORT_NONE)
    fill_from(e, src, elem_type, src_picture, src_sign);
  else if (plain_item_due(e))
    fill_own(e);
}

QMCOB_REPORT_EXPORT void qmcob_emit_elem_when_struct(char *buf,
                                                     qmcob_elem *item) {
  qmcob_when *w = &item->when[0];
  if (!when_holds(w))
    return;
  qmcob_rpt_count_all(item->count_data, item->count_cnt);
  fill_present(item, w->src, w->elem_type, w->src_picture,
               w->src_sign_layout);
  place_item(buf, item);
}

/* Fills the item from the first of its alternatives that holds; 0 when
 * none holds (no WHEN OTHER), and the item is then absent. */
static int fill_when_alternative(qmcob_elem *item) {
  for (int i = 0; i < item->when_cnt; ++i) {
    qmcob_when *w = &item->when[i];
    if (w->condition == 0 && w->when_type != RPT_WHEN_OTHER)
      continue;
    if (item->elem_type == REPORT_NONE)
      item->elem_type = REPORT_SRC;
    qmcob_rpt_count_all(item->count_data, item->count_cnt);
    fill_from(item, w->src, item->elem_type, w->src_picture,
              w->src_sign_layout);
    return 1;
  }
  return 0;
}

QMCOB_REPORT_EXPORT void assign_report_when_elem(qmcob_elem *item) {
  fill_when_alternative(item);
}

QMCOB_REPORT_EXPORT void qmcob_emit_elem_after_struct(char *buf,
                                                      qmcob_elem *item) {
  qmcob_after *a = &item->after[0];
  if (!after_holds(a, 0) || item->after_cnt != 1)
    return;
  qmcob_rpt_count_all(item->count_data, item->count_cnt);
  fill_present(item, a->src, a->elem_type, a->src_picture,
               a->src_sign_layout);
  place_item(buf, item);
}

/* Whether a plain item is filled in the statement's present step. */
static int plain_item_due(const qmcob_elem *e) {
  switch (e->elem_type) {
  case REPORT_SRC_LC:
  case REPORT_SRC_PC:
  case REPORT_SUM_LC:
  case REPORT_SUM_PC:
  case REPORT_COUNT:
  case REPORT_SRC:
  case REPORT_CTL:
    /* Filled as the group is presented: a CONTROL FOOTING's control item
     * then shows the value of the group that ends, which the statement
     * described with the controls swapped for their backups, and which
     * storage holds while the runtime prints the footings of a break. */
    return 1;
  case REPORT_SUM_REPORT:
    /* Filled when the summed footing is presented. */
    return 0;
  default:
    return ST.is_detail;
  }
}

QMCOB_REPORT_EXPORT void qmcob_emit_elem_struct(char *buf, qmcob_elem *item) {
  if (item->when_cnt == 1) {
    qmcob_emit_elem_when_struct(buf, item);
  } else if (item->when_cnt >= 2) {
    if (fill_when_alternative(item))
      place_item(buf, item);
  } else if (item->after_cnt > 0) {
    qmcob_emit_elem_after_struct(buf, item);
  } else {
    qmcob_rpt_count_all(item->count_data, item->count_cnt);
    if (plain_item_due(item))
      fill_own(item);
    place_item(buf, item);
  }
}

/* ---- a line's WHEN and AFTER clauses ---- */

/* Prints what a clause that holds controls: its nested lines, or its items
 * into the line's buffer and then the line. */
static void print_clause(char *buf, qmcob_line *line, qmcob_elem *elems,
                         int elem_cnt, qmcob_line *lines, int line_cnt) {
  if (elem_cnt <= 0) {
    for (int i = 0; i < line_cnt; ++i)
      qmcob_emit_line_struct(&lines[i]);
    return;
  }
  check_page_limit();
  qmcob_rpt_count_all(line->count_data, line->count_cnt);
  for (int i = 0; i < elem_cnt; ++i)
    qmcob_emit_elem_struct(buf, &elems[i]);
  qmcob_rpt_write_line(buf);
}

QMCOB_REPORT_EXPORT void qmcob_emit_line_when_struct(char *buf,
                                                     qmcob_when *clause,
                                                     qmcob_line *line) {
  if (when_holds(clause))
    print_clause(buf, line, clause->elem, clause->elem_cnt, clause->lines,
                 clause->line_cnt);
}

QMCOB_REPORT_EXPORT void qmcob_emit_line_after_struct(char *buf,
                                                      qmcob_after *clause,
                                                      qmcob_line *line) {
  if (after_holds(clause, 1))
    print_clause(buf, line, clause->elem, clause->elem_cnt, clause->lines,
                 clause->line_cnt);
}
