/* GENERATE and TERMINATE: the entry of compiled programs and the statement
 * steps. */
#include "qmcob_report_int.h"

#include <stdlib.h>
#include <string.h>

QMCOB_REPORT_EXPORT void qmcob_vextrh(int stmt_type, qmcob_rcd *rcd,
                                      char *data_name) {
  if (stmt_type != REPORT_GENERATE && stmt_type != REPORT_TERMINATE)
    qmcob_rpt_stop("invalid report stmt");
  qmcob_rpt_bind(rcd);
  if (stmt_type == REPORT_GENERATE)
    qmcob_report_generate(rcd, data_name);
  else
    qmcob_report_terminate(rcd);
  qmcob_rpt_unbind();
}

/* The first group of an array that belongs to a control name; -1 if none. */
static int group_of(const qmcob_rdd *groups, int cnt, const char *name) {
  if (!name)
    return -1;
  for (int i = 0; i < cnt; ++i)
    if (groups[i].control_name && strcmp(groups[i].control_name, name) == 0)
      return i;
  return -1;
}

/* The lines an absolute NEXT GROUP moves down from the present line to
 * its own; negative when that line has been passed already. */
static int lines_to(const qmcob_rdd *g) { return g->plus_next - ST.line; }

/* Notes a presented group's NEXT GROUP for the next line (a suppressed
 * group's is never noted); `add` adds a PLUS integer to what is pending
 * instead of replacing it. An absolute line below the group's last line is
 * reached on this page; any other begins the next group on the next page,
 * at that line. */
static void note_next_group(const qmcob_rdd *g, int add) {
  if (g->is_next_group == 1) {
    CR.is_next_group_page = 1;
    CR.next_group_line = 0;
  } else if (g->is_next_group == 2) {
    CR.is_next_advancing = add ? CR.is_next_advancing + g->plus_next
                               : g->plus_next;
  } else if (g->is_next_group == 3 && lines_to(g) >= 0) {
    CR.is_next_advancing = lines_to(g);
  } else if (g->is_next_group == 3) {
    CR.is_next_advancing = 0;
    CR.is_next_group_page = 1;
    CR.next_group_line = g->plus_next;
  }
}

/* Prints a CONTROL FOOTING and clears its SUM and COUNT items, presented
 * or suppressed (a suppressed footing's totals still roll forward); 1 when
 * it was presented. Its SUM items that sum others of the footing are
 * crossfooted first, so that its line and its USE BEFORE REPORTING
 * procedure see them. */
static int print_footing(qmcob_rdd *g) {
  qmcob_rpt_crossfoot(g);
  int shown = qmcob_rpt_print_group(g);
  qmcob_emit_report_data_desc_after_sum(g);
  qmcob_emit_report_data_desc_after_cnt(g);
  return shown;
}

/* Prints a CONTROL HEADING, clears its COUNT items and, when it was
 * presented, notes its NEXT GROUP for the group that follows it. */
static void print_heading(qmcob_rdd *g) {
  int shown = qmcob_rpt_print_group(g);
  qmcob_emit_report_data_desc_after_cnt(g);
  if (shown)
    note_next_group(g, 0);
}

/* Prints a CONTROL HEADING of the first GENERATE; the first body group of
 * the page begins at FIRST DETAIL. The headings are fitted to the page as
 * at a control break, so that a heading moved by the NEXT GROUP of the one
 * before it gets the page change with its footings and headings. */
static void print_first_heading(qmcob_rdd *g, int *headings) {
  if (!(*headings)++) {
    _emit_report_first_detail();
    CR.is_page_first = 0;
  }
  ST.is_page_check_point = 1;
  print_heading(g);
  ST.is_page_check_point = 0;
}

QMCOB_REPORT_EXPORT void backup_control_var(void) {
  for (int i = 0; i < RCD->control_cnt; ++i) {
    qmcob_control *c = &RCD->control_st[i];
    memcpy(c->control_backup_addr, c->control_addr, (size_t)c->size);
  }
}

QMCOB_REPORT_EXPORT void qmcob_report_first_then_blk(void) {
  *RCD->first_var = 1;
  if (RCD->control_cnt > 0)
    backup_control_var();
  if (RCD->heading != 0) {
    memset(RCD->record_addr, 0, (size_t)RCD->record_len);
    for (int i = 1; i < RCD->heading; ++i) {
      ++CR.advancing;
      ++ST.line;
    }
  }
  CR.advancing_page = 1;
  CR.page_begun = 0;
  if (RCD->rh_cnt > 0 && qmcob_rpt_print_top_groups(RCD->rh, RCD->rh_cnt)) {
    /* A REPORT HEADING with NEXT GROUP NEXT PAGE, or with an integer that
     * leaves no line of the page below it, or with an absolute line it has
     * reached already, stands on a page of its own: the page headings and
     * the body begin the next page. Another integer moves LINE-COUNTER
     * down at once, so that the groups after it, FIRST DETAIL included,
     * start from there. */
    const qmcob_rdd *rh = &RCD->rh[RCD->rh_cnt - 1];
    int lines = rh->is_next_group == 2   ? rh->plus_next
                : rh->is_next_group == 3 ? lines_to(rh)
                                         : 0;
    int past = rh->is_next_group >= 2 &&
               (lines < 0 || (RCD->pageLimit != 0 &&
                              ST.line - 1 + lines >= RCD->pageLimit));
    if (rh->is_next_group == 1 || past) {
      qmcob_rpt_new_page_top();
      CR.advancing_page = 1;
    } else if (lines > 0) {
      _emit_next_group(lines);
    }
  }
  qmcob_rpt_print_top_groups(RCD->ph, RCD->ph_cnt);
  CR.is_page_first = 1;
  int headings = 0;
  /* CONTROL HEADING FINAL opens the body of the report, once. */
  for (int g = 0; g < RCD->ch_cnt; ++g)
    if (RCD->ch[g].final_flag == 1) {
      print_first_heading(&RCD->ch[g], &headings);
      break;
    }
  for (int c = 0; c < RCD->control_cnt && RCD->ch_cnt > 0; ++c) {
    int g = group_of(RCD->ch, RCD->ch_cnt, RCD->control_st[c].control_name);
    if (g >= 0)
      print_first_heading(&RCD->ch[g], &headings);
  }
}

/* Exchanges every control's value with its backup: a CONTROL FOOTING and
 * its USE BEFORE REPORTING procedure see the values of the group that
 * ends. */
static void swap_of(qmcob_rcd *rcd) {
  for (int i = 0; i < rcd->control_cnt; ++i) {
    qmcob_control *c = &rcd->control_st[i];
    unsigned char *a = (unsigned char *)c->control_addr;
    unsigned char *b = (unsigned char *)c->control_backup_addr;
    for (int k = 0; k < c->size; ++k) {
      unsigned char t = a[k];
      a[k] = b[k];
      b[k] = t;
    }
  }
}

static void swap_controls(void) { swap_of(RCD); }

QMCOB_REPORT_EXPORT void qmcob_report_swap_controls(qmcob_rcd *rcd) {
  if (rcd && *rcd->first_var)
    swap_of(rcd);
}

QMCOB_REPORT_EXPORT int _emit_control_footing_desc(int ctr_index) {
  for (int c = RCD->control_cnt - 1; c >= ctr_index; --c) {
    int g = group_of(RCD->cf, RCD->cf_cnt, RCD->control_st[c].control_name);
    if (g < 0)
      continue;
    if (print_footing(&RCD->cf[g]) && c == ctr_index)
      note_next_group(&RCD->cf[g], 1);
  }
  return 0;
}

QMCOB_REPORT_EXPORT void qmcob_report_control_blk(void) {
  int broken = -1;
  for (int c = 0; c < RCD->control_cnt && broken < 0; ++c) {
    qmcob_control *k = &RCD->control_st[c];
    if (memcmp(k->control_addr, k->control_backup_addr, (size_t)k->size))
      broken = c;
  }
  if (broken < 0)
    return;
  ST.is_page_check_point = 1;
  if (RCD->cf_cnt > 0) {
    swap_controls();
    ST.broken = broken + 1;
    _emit_control_footing_desc(broken);
    ST.broken = 0;
    swap_controls();
  }
  if (RCD->ch_cnt > 0) {
    ST.is_heading = 1;
    for (int c = broken; c < RCD->control_cnt; ++c) {
      int g = group_of(RCD->ch, RCD->ch_cnt, RCD->control_st[c].control_name);
      if (g >= 0)
        print_heading(&RCD->ch[g]);
    }
    ST.is_heading = 0;
  }
  ST.is_page_check_point = 0;
  for (int i = 0; i < RCD->de_cnt; ++i)
    qmcob_emit_report_data_desc_group_indicate(&RCD->de[i]);
}

QMCOB_REPORT_EXPORT void qmcob_report_normal_blk(char *data_name) {
  if (CR.is_page_first) {
    _emit_report_first_detail();
    CR.is_page_first = 0;
  }
  ST.is_page_check_point = 1;
  if (RCD->de_cnt > 0) {
    if (!data_name) {
      /* GENERATE of the report name: no detail; the positioning at FIRST
       * DETAIL stays for the next detail line. */
      ST.is_page_check_point = 0;
      return;
    }
    int shown = 1;
    if (strcmp(data_name, "FILLER") == 0) {
      shown = qmcob_rpt_print_group(&RCD->de[0]);
    } else {
      for (int i = 0; i < RCD->de_cnt; ++i) {
        qmcob_rdd *g = &RCD->de[i];
        if (g->root_name && strcmp(g->root_name, data_name) == 0) {
          shown = qmcob_rpt_print_group(g);
          if (shown)
            note_next_group(g, 0);
          break;
        }
      }
    }
    if (!shown) {
      /* A suppressed detail takes no line: the positioning at FIRST DETAIL
       * stays for the next body group presented. */
      ST.is_page_check_point = 0;
      return;
    }
  }
  ST.is_page_check_point = 0;
  CR.is_print_first_detail = 0;
}

QMCOB_REPORT_EXPORT void qmcob_report_generate(qmcob_rcd *rcd,
                                               char *data_name) {
  if (*rcd->first_var == 0) {
    /* LINE-COUNTER starts at line 1; PAGE-COUNTER stays as INITIATE or the
     * program left it. */
    ST.line = 1;
    qmcob_rpt_zero_sums(rcd);
    ST.is_first_blk = 1;
    qmcob_emit_report_sum_for_first_blk(rcd);
    ST.is_first_blk = 0;
    qmcob_report_first_then_blk();
  } else if (rcd->control_cnt > 0) {
    ST.is_control = 1;
    qmcob_report_control_blk();
    ST.is_control = 0;
  }
  ST.is_detail = 1;
  qmcob_report_normal_blk(data_name);
  ST.is_detail = 0;
  if (!ST.is_printed && CR.is_only_line_next_page)
    remaining_advancing(rcd);
  qmcob_emit_report_sum_and_ctlvar(rcd);
  ST.is_decl_after = 0;
  qmcob_rpt_sum_free();
  if (rcd->control_cnt > 0)
    backup_control_var();
}

QMCOB_REPORT_EXPORT void qmcob_report_terminate(qmcob_rcd *rcd) {
  ST.is_terminate = 1;
  ST.is_page_check_point = 1;
  if (*rcd->first_var) {
    /* The footings and their USE BEFORE REPORTING procedures see the
     * control values of the last GENERATE, as at a control break, whatever
     * the program moved to the controls since. */
    int swapped = rcd->cf_cnt > 0 && rcd->control_cnt > 0;
    if (swapped)
      swap_controls();
    if (rcd->cf_cnt > 0) {
      char *printed = calloc((size_t)rcd->cf_cnt, 1);
      if (!printed)
        qmcob_rpt_stop("Out of memory");
      /* TERMINATE breaks at the FINAL level, above every control: as at a
       * control break, a footing below the broken level leaves its NEXT
       * GROUP unapplied, and the FINAL footing follows on the page. */
      for (int c = rcd->control_cnt - 1; c >= 0; --c) {
        int g = group_of(rcd->cf, rcd->cf_cnt, rcd->control_st[c].control_name);
        if (g < 0)
          continue;
        print_footing(&rcd->cf[g]);
        printed[g] = 1;
      }
      for (int g = 0; g < rcd->cf_cnt; ++g) {
        if (printed[g] || rcd->cf[g].final_flag != 1)
          continue;
        ST.is_final_after = 1;
        qmcob_emit_report_sum_and_ctlvar_data_desc(&rcd->cf[g]);
        /* A NEXT PAGE still pending puts the FINAL footing on a page of
         * its own, under no page heading. */
        if (CR.is_next_group_page)
          ST.is_last_footing = 1;
        print_footing(&rcd->cf[g]);
        printed[g] = 1;
        ST.is_final_after = 0;
      }
      free(printed);
    }
    if (swapped)
      swap_controls();
    ST.is_page_check_point = 0;
    /* No body group follows: a NEXT GROUP still pending moves no page or
     * report footing; when nothing is printed, it is written as the
     * report's last movement. */
    int pending = CR.is_next_advancing;
    CR.is_next_advancing = 0;
    CR.is_next_group_page = 0;
    CR.next_group_line = 0;
    qmcob_rpt_sum_free();
    ST.is_last_footing = 1;
    ST.is_closing = 1;
    for (int i = 0; i < rcd->pf_cnt; ++i)
      qmcob_emit_report_data_desc(&rcd->pf[i]);
    for (int i = 0; i < rcd->rf_cnt; ++i)
      qmcob_emit_report_data_desc(&rcd->rf[i]);
    if (!ST.is_printed) {
      /* A NEXT GROUP NEXT PAGE that no group follows opens no page: the
       * report ends on its last line. */
      CR.is_next_group_page = 0;
      CR.is_next_advancing = pending;
      remaining_advancing(rcd);
    }
  }
  *rcd->first_var = 0;
  ST.is_last_footing = 0;
  ST.is_terminate = 0;
}
