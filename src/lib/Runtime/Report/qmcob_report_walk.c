/* The walks over a report's groups: accumulating SUM operands and
 * refreshing items after each GENERATE, clearing SUM and COUNT items after
 * their group is printed (recording the printed totals for rolling
 * forward), and re-arming GROUP INDICATE at a control break. */
#include "qmcob_report_int.h"

#include <stdlib.h>
#include <string.h>

/* ---- the shared walk ---- */

/* A clause of a line is walked through its items, else its nested lines. */
static void walk_clause(const rpt_walk *w, qmcob_elem *elem, int elem_cnt,
                        qmcob_line *lines, int line_cnt) {
  if (elem_cnt > 0) {
    for (int i = 0; i < elem_cnt; ++i)
      w->item(&elem[i]);
  } else {
    for (int i = 0; i < line_cnt; ++i)
      qmcob_rpt_walk_line(w, &lines[i]);
  }
}

RPT_HIDDEN void qmcob_rpt_walk_when(const rpt_walk *w, qmcob_when *clause) {
  walk_clause(w, clause->elem, clause->elem_cnt, clause->lines,
              clause->line_cnt);
}

RPT_HIDDEN void qmcob_rpt_walk_after(const rpt_walk *w, qmcob_after *clause) {
  if (w->line_after)
    w->line_after(clause);
  walk_clause(w, clause->elem, clause->elem_cnt, clause->lines,
              clause->line_cnt);
}

RPT_HIDDEN void qmcob_rpt_walk_line(const rpt_walk *w, qmcob_line *line) {
  ST.curr_length = 0;
  /* A line with WHEN or AFTER clauses prints the items of its clauses; its
   * own item records are never printed, and walking them too would add
   * every SUM operand twice into the items' storage. */
  if (line->when_cnt <= 0 && line->after_cnt <= 0)
    for (int i = 0; i < line->elem_cnt; ++i)
      w->item(&line->elem[i]);
  if (line->when_cnt > 0) {
    check_page_limit();
    for (int i = 0; i < line->when_cnt; ++i)
      qmcob_rpt_walk_when(w, &line->when[i]);
  }
  if (line->after_cnt > 0) {
    check_page_limit();
    for (int i = 0; i < line->after_cnt; ++i)
      qmcob_rpt_walk_after(w, &line->after[i]);
  }
}

RPT_HIDDEN void qmcob_rpt_walk_group(const rpt_walk *w, qmcob_rdd *group) {
  qmcob_rdd *outer = ST.walk_group;
  ST.walk_group = group;
  for (int i = 0; i < group->line_cnt; ++i)
    qmcob_rpt_walk_line(w, &group->lines[i]);
  ST.walk_group = outer;
}

/* The named entries of one walk: a group, a line, a line's WHEN clause and
 * a line's AFTER clause. */
#define RPT_WALK_ENTRIES(walk, group_fn, line_fn, when_fn, after_fn)           \
  QMCOB_REPORT_EXPORT void group_fn(qmcob_rdd *group) {                        \
    qmcob_rpt_walk_group(&walk, group);                                        \
  }                                                                            \
  QMCOB_REPORT_EXPORT void line_fn(qmcob_line *l) {                            \
    qmcob_rpt_walk_line(&walk, l);                                             \
  }                                                                            \
  QMCOB_REPORT_EXPORT void when_fn(qmcob_when *clause) {                       \
    qmcob_rpt_walk_when(&walk, clause);                                        \
  }                                                                            \
  QMCOB_REPORT_EXPORT void after_fn(qmcob_after *clause) {                     \
    qmcob_rpt_walk_after(&walk, clause);                                       \
  }

/* ---- re-arming GROUP INDICATE ---- */

QMCOB_REPORT_EXPORT void
qmcob_emit_elem_after_struct_group_indicate(qmcob_elem *e) {
  if (e->after_cnt > 0 && e->after[0].after_type == RPT_AFT_GROUP)
    e->after[0].page = 1;
}

QMCOB_REPORT_EXPORT void qmcob_emit_elem_struct_group_indicate(qmcob_elem *e) {
  qmcob_emit_elem_after_struct_group_indicate(e);
}

static void rearm_line_after(qmcob_after *a) {
  if (a->after_type == RPT_AFT_GROUP)
    a->page = 1;
}

static const rpt_walk group_indicate_walk = {
    qmcob_emit_elem_struct_group_indicate, rearm_line_after};

RPT_WALK_ENTRIES(group_indicate_walk, qmcob_emit_report_data_desc_group_indicate,
                 qmcob_emit_line_struct_group_indicate,
                 qmcob_emit_line_when_struct_group_indicate,
                 qmcob_emit_line_after_struct_group_indicate)

/* ---- accumulation ---- */

/* Adds a clause's source (whose sign layout is `src_sign`) into the
 * item's sum. */
static void add_clause_source(qmcob_elem *e, int elem_type,
                              qmcob_operand *src, char *src_picture,
                              int src_sign) {
  if (elem_type != REPORT_SUM || ST.is_first_blk || !src ||
      e->access_way > QMCOB_RPT_ACCESS_ADDRESS)
    return;
  rpt_signs signs = {e->sign_layout, src_sign};
  qmcob_rpt_sum_source(e->access_way == QMCOB_RPT_ACCESS_ADDRESS, src,
                       e->target, e->picture,
                       src_picture ? src_picture : e->src_picture,
                       e->blank_when_zero, e->sum_backup, e->src_type, signs);
}

QMCOB_REPORT_EXPORT void qmcob_emit_elem_when_struct_sum(qmcob_elem *e) {
  qmcob_when *w = &e->when[0];
  add_clause_source(e, w->elem_type, w->src, w->src_picture,
                    w->src_sign_layout);
}

QMCOB_REPORT_EXPORT void qmcob_emit_elem_after_struct_sum(qmcob_elem *e) {
  qmcob_after *a = &e->after[0];
  add_clause_source(e, a->elem_type, a->src, a->src_picture,
                    a->src_sign_layout);
}

QMCOB_REPORT_EXPORT void qmcob_emit_elem_struct_sum_and_ctlvar(qmcob_elem *e) {
  if (!qmcob_rpt_own_value(e)) {
    if (e->when_cnt == 1)
      qmcob_emit_elem_when_struct_sum(e);
    else if (e->when_cnt == 0)
      qmcob_emit_elem_after_struct_sum(e);
    return;
  }
  if (e->elem_type != REPORT_SUM || (!ST.is_first_blk && e->is_gensrc)) {
    rpt_signs signs = {e->sign_layout, e->src_sign_layout};
    qmcob_rpt_fill(e->src, e->target, e->picture, e->elem_type,
                   e->src_picture, e->blank_when_zero, e->sum_backup,
                   e->src_type, e->access_way, signs);
  }
  qmcob_rpt_add_more_sums(e, 1);
}

static const rpt_walk sum_walk = {qmcob_emit_elem_struct_sum_and_ctlvar,
                                  NULL};

RPT_WALK_ENTRIES(sum_walk, qmcob_emit_report_sum_and_ctlvar_data_desc,
                 qmcob_emit_line_struct_sum_and_ctlvar,
                 qmcob_emit_line_when_struct_sum,
                 qmcob_emit_line_after_struct_sum)

static void sum_groups(qmcob_rdd *groups, int cnt) {
  for (int i = 0; i < cnt; ++i)
    qmcob_emit_report_sum_and_ctlvar_data_desc(&groups[i]);
}

QMCOB_REPORT_EXPORT void qmcob_emit_report_sum_and_ctlvar(qmcob_rcd *rcd) {
  sum_groups(rcd->ch, rcd->ch_cnt);
  sum_groups(rcd->ph, rcd->ph_cnt);
  sum_groups(rcd->rh, rcd->rh_cnt);
  sum_groups(rcd->cf, rcd->cf_cnt);
  sum_groups(rcd->pf, rcd->pf_cnt);
  sum_groups(rcd->rf, rcd->rf_cnt);
}

QMCOB_REPORT_EXPORT void qmcob_emit_report_sum_for_first_blk(qmcob_rcd *rcd) {
  sum_groups(rcd->ch, rcd->ch_cnt);
  sum_groups(rcd->ph, rcd->ph_cnt);
  sum_groups(rcd->rh, rcd->rh_cnt);
}

/* ---- clearing SUM items ---- */

/* Stores zero into an item or counter whose sign stands where `sign`
 * puts it. */
static void store_zero(qmcob_operand *op, int sign, char *picture, int bwz) {
  if (op)
    qmcob_rpt_store_binary(0, op, sign, picture, bwz);
}

/* Stores zero into a SUM item's counter (a signed item without SIGN
 * clause) when it has one, and into the item. */
static void zero_sum(qmcob_elem *e) {
  if (e->sum_backup) {
    char *pic = qmcob_rpt_backup_picture(e->picture);
    store_zero(e->sum_backup, SIGN_INCLUDE_TRAILING, pic, e->blank_when_zero);
    free(pic);
  }
  store_zero(e->target, e->sign_layout, e->picture, e->blank_when_zero);
}

QMCOB_REPORT_EXPORT void qmcob_emit_elem_when_struct_after_sum(qmcob_elem *e) {
  if (e->when[0].elem_type == REPORT_SUM)
    store_zero(e->target, e->sign_layout, e->picture, e->blank_when_zero);
}

QMCOB_REPORT_EXPORT void
qmcob_emit_elem_after_struct_after_sum(qmcob_elem *e) {
  if (e->after[0].elem_type == REPORT_SUM)
    store_zero(e->target, e->sign_layout, e->picture, e->blank_when_zero);
}

/* ---- crossfooting ---- */

/* The SUM items of the footing being crossfooted, in the order of the
 * walk. */
static struct {
  qmcob_elem **e;
  int cnt, cap;
} cross;

static int is_sum_item(const qmcob_elem *e) {
  return qmcob_rpt_own_value(e) && e->target &&
         (e->elem_type == REPORT_SUM || e->elem_type == REPORT_SUM_REPORT);
}

static void gather_cross(qmcob_elem *e) {
  if (!is_sum_item(e))
    return;
  if (cross.cnt == cross.cap) {
    int cap = cross.cap ? cross.cap * 2 : 8;
    qmcob_elem **grown = realloc(cross.e, (size_t)cap * sizeof *grown);
    if (!grown)
      qmcob_rpt_stop("Out of memory");
    cross.e = grown;
    cross.cap = cap;
  }
  cross.e[cross.cnt++] = e;
}

/* Adds into `e` the total of the footing's SUM item whose storage the
 * operand `src` describes, if it names one. */
static void add_crossfoot(qmcob_elem *e, const qmcob_operand *src) {
  if (!src)
    return;
  for (int i = 0; i < cross.cnt; ++i) {
    qmcob_elem *s = cross.e[i];
    if (s == e || s->target->data.ptr != src->data.ptr)
      continue;
    rpt_value v;
    qmcob_rpt_shown_total(s->target, s->picture, USAGE_DISPLAY,
                          s->sign_layout, &v);
    qmcob_rpt_add_total(e, &v);
    return;
  }
}

static void crossfoot_item(qmcob_elem *e) {
  if (!is_sum_item(e))
    return;
  if (e->elem_type == REPORT_SUM_REPORT)
    add_crossfoot(e, e->src);
  for (int i = 0; i < e->sum_more_cnt; ++i)
    if (e->sum_more[i].elem_type == REPORT_SUM_REPORT)
      add_crossfoot(e, e->sum_more[i].src);
}

RPT_HIDDEN void qmcob_rpt_crossfoot(qmcob_rdd *group) {
  static const rpt_walk gather = {gather_cross, NULL};
  static const rpt_walk add = {crossfoot_item, NULL};
  /* The walks print nothing: no page-full test on the way. */
  int check = ST.is_page_check_point, length = ST.curr_length;
  ST.is_page_check_point = 0;
  cross.cnt = 0;
  qmcob_rpt_walk_group(&gather, group);
  if (cross.cnt > 1)
    qmcob_rpt_walk_group(&add, group);
  ST.is_page_check_point = check;
  ST.curr_length = length;
}

/* ---- rolling totals forward ---- */

static void add_roll(qmcob_elem *e, int index) {
  if (ST.roll_cnt == ST.roll_cap) {
    int cap = ST.roll_cap ? ST.roll_cap * 2 : 8;
    rpt_roll *grown = realloc(ST.rolls, (size_t)cap * sizeof *grown);
    if (!grown)
      qmcob_rpt_stop("Out of memory");
    ST.rolls = grown;
    ST.roll_cap = cap;
  }
  ST.rolls[ST.roll_cnt].e = e;
  ST.rolls[ST.roll_cnt].group = ST.walk_group;
  ST.rolls[ST.roll_cnt++].index = index;
}

/* An item takes the totals of every SUM item its SUM names. */
static void gather_roll(qmcob_elem *e) {
  if (!qmcob_rpt_own_value(e) || !e->target)
    return;
  if (e->elem_type == REPORT_SUM_REPORT && e->sum_refer_index > 0)
    add_roll(e, e->sum_refer_index);
  if (e->elem_type != REPORT_SUM && e->elem_type != REPORT_SUM_REPORT)
    return;
  for (int i = 0; i < e->sum_more_cnt; ++i)
    if (e->sum_more[i].elem_type == REPORT_SUM_REPORT &&
        e->sum_more[i].sum_refer_index > 0)
      add_roll(e, e->sum_more[i].sum_refer_index);
}

static int by_refer_index(const void *a, const void *b) {
  const rpt_roll *x = a, *y = b;
  return (x->index > y->index) - (x->index < y->index);
}

/* The report's SUM items that sum another SUM item, in the records the
 * walks reach, ordered by the number of the item they sum: those of the
 * groups the accumulation walks (not DETAIL groups, whose records only
 * the GENERATE that names one describes). */
static void gather_rolls(void) {
  static const rpt_walk gather = {gather_roll, NULL};
  qmcob_rcd *rcd = RCD;
  qmcob_rdd *kinds[] = {rcd->rh, rcd->ph, rcd->ch, rcd->cf, rcd->pf, rcd->rf};
  int counts[] = {rcd->rh_cnt, rcd->ph_cnt, rcd->ch_cnt,
                  rcd->cf_cnt, rcd->pf_cnt, rcd->rf_cnt};
  /* Gathering prints nothing: no page-full test on the way. */
  int check = ST.is_page_check_point, length = ST.curr_length;
  ST.is_page_check_point = 0;
  for (int k = 0; k < 6; ++k)
    for (int i = 0; i < counts[k]; ++i)
      qmcob_rpt_walk_group(&gather, &kinds[k][i]);
  ST.is_page_check_point = check;
  ST.curr_length = length;
  if (ST.roll_cnt > 1)
    qsort(ST.rolls, (size_t)ST.roll_cnt, sizeof *ST.rolls, by_refer_index);
  ST.rolls_built = 1;
}

RPT_HIDDEN void qmcob_rpt_rolls_free(void) {
  free(ST.rolls);
  ST.rolls = NULL;
  ST.roll_cnt = ST.roll_cap = 0;
  ST.rolls_built = 0;
  free(cross.e);
  cross.e = NULL;
  cross.cnt = cross.cap = 0;
}

/* Adds the total a SUM item held when its footing was presented or
 * suppressed (the node recorded for it, at the item's scale) into every
 * SUM item of another group that sums it; those of its own group took it
 * by crossfooting before the footing was presented. */
static void roll_total(const refer_report_sum_t *node, int scale) {
  if (!ST.rolls_built)
    gather_rolls();
  int lo = 0, hi = ST.roll_cnt;
  while (lo < hi) {
    int mid = lo + (hi - lo) / 2;
    if (ST.rolls[mid].index < node->index)
      lo = mid + 1;
    else
      hi = mid;
  }
  for (int i = lo; i < ST.roll_cnt && ST.rolls[i].index == node->index; ++i) {
    if (ST.walk_group && ST.rolls[i].group == ST.walk_group)
      continue;
    rpt_value v;
    qmcob_rpt_node_value(node, scale, &v);
    qmcob_rpt_add_total(ST.rolls[i].e, &v);
  }
}

QMCOB_REPORT_EXPORT void qmcob_emit_elem_struct_after_sum(qmcob_elem *e) {
  if (!qmcob_rpt_own_value(e)) {
    if (e->when_cnt == 1)
      qmcob_emit_elem_when_struct_after_sum(e);
    else if (e->when_cnt == 0)
      qmcob_emit_elem_after_struct_after_sum(e);
    return;
  }
  if (e->elem_type != REPORT_SUM && e->elem_type != REPORT_SUM_REPORT)
    return;
  if (!e->target)
    return;
  /* The printable item is a DISPLAY item whatever its source's usage. Its
   * total goes, once, into every SUM item that sums it: the footing that
   * holds it has been presented (or suppressed) at a break of its own
   * level or of a higher one. */
  refer_report_sum_t *node =
      qmcob_rpt_record_sum(e->target, e->picture, USAGE_DISPLAY,
                           e->sign_layout);
  roll_total(node, e->target->scale);
  /* SUM ... RESET ON a control: the total runs on until that control (or a
   * more major one) breaks, or the report ends; RESET ON FINAL: until the
   * report ends. */
  if (e->reset_on != 0 && !ST.is_terminate &&
      (e->reset_on == QMCOB_RPT_RESET_FINAL || ST.broken > e->reset_on))
    return;
  zero_sum(e);
}

static const rpt_walk after_sum_walk = {qmcob_emit_elem_struct_after_sum,
                                        NULL};

RPT_WALK_ENTRIES(after_sum_walk, qmcob_emit_report_data_desc_after_sum,
                 qmcob_emit_line_struct_after_sum,
                 qmcob_emit_line_when_struct_after_sum,
                 qmcob_emit_line_after_struct_after_sum)

/* ---- starting the sums at zero ---- */

/* A SUM item and its counter hold zero until the first detail adds, as
 * INITIATE leaves them; the first GENERATE stores the zeros, once every
 * group's items are described. */
static void zero_sum_item(qmcob_elem *e) {
  int sum = e->elem_type == REPORT_SUM || e->elem_type == REPORT_SUM_REPORT;
  for (int i = 0; i < e->when_cnt && !sum; ++i)
    sum = e->when[i].elem_type == REPORT_SUM;
  for (int i = 0; i < e->after_cnt && !sum; ++i)
    sum = e->after[i].elem_type == REPORT_SUM;
  if (!sum)
    return;
  zero_sum(e);
}

static const rpt_walk zero_sum_walk = {zero_sum_item, NULL};

RPT_HIDDEN void qmcob_rpt_zero_sums(qmcob_rcd *rcd) {
  qmcob_rdd *kinds[] = {rcd->rh, rcd->ph, rcd->ch, rcd->cf, rcd->pf, rcd->rf};
  int counts[] = {rcd->rh_cnt, rcd->ph_cnt, rcd->ch_cnt,
                  rcd->cf_cnt, rcd->pf_cnt, rcd->rf_cnt};
  for (int k = 0; k < 6; ++k)
    for (int i = 0; i < counts[k]; ++i)
      qmcob_rpt_walk_group(&zero_sum_walk, &kinds[k][i]);
}

/* ---- clearing COUNT items ---- */

QMCOB_REPORT_EXPORT void qmcob_emit_elem_struct_after_cnt(qmcob_elem *e) {
  if (e->when_cnt >= 2 || e->elem_type != REPORT_COUNT)
    return;
  if (e->src)
    assign_binary_to_zoned(0, e->src, 0, 0);
  store_zero(e->target, e->sign_layout, e->picture, e->blank_when_zero);
}

QMCOB_REPORT_EXPORT void qmcob_emit_elem_when_struct_after_cnt(qmcob_elem *e) {
  qmcob_emit_elem_struct_after_cnt(e);
}

QMCOB_REPORT_EXPORT void
qmcob_emit_elem_after_struct_after_cnt(qmcob_elem *e) {
  qmcob_emit_elem_struct_after_cnt(e);
}

static const rpt_walk after_cnt_walk = {qmcob_emit_elem_struct_after_cnt,
                                        NULL};

RPT_WALK_ENTRIES(after_cnt_walk, qmcob_emit_report_data_desc_after_cnt,
                 qmcob_emit_line_struct_after_cnt,
                 qmcob_emit_line_when_struct_after_cnt,
                 qmcob_emit_line_after_struct_after_cnt)
