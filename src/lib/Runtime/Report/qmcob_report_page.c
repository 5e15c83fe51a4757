/* Vertical placement of report lines: LINE and NEXT GROUP movement, the
 * page-full test, the page change, FIRST DETAIL, and the writes through the
 * runtime library's record-file entries. Movement is never written as
 * blank lines of its own: it is handed to the file handler with the next
 * line written. */
#include "qmcob_report_int.h"

#include <stdlib.h>
#include <string.h>

static void clear_record(void) {
  memset(RCD->record_addr, 0, (size_t)RCD->record_len);
}

/* The CODE literal begins every record of the report. */
static void put_code(void) {
  int code = qmcob_rpt_code_len();
  if (code)
    memcpy(RCD->record_addr, RCD->code, (size_t)code);
}

static void space_record(void) {
  memset(RCD->record_addr, ' ', (size_t)RCD->record_len);
  put_code();
}

/* The record area of an assembled line: the code, then the line. */
static void fill_record(const char *buf) {
  int code = qmcob_rpt_code_len();
  memcpy(RCD->record_addr + code, buf, (size_t)(RCD->record_len - code));
  put_code();
}

/* Asks for a page advance before the next write. */
static void request_page_advance(void) {
  if (!CR.advancing_page)
    CR.advancing_page = 1;
  else
    CR.advancing_zero = 0;
}

enum { WR_PLAIN, WR_ADV, WR_PAGE };

/* One write of the record area; a failed write ends the run, so no line is
 * lost silently. */
static void write_record(int kind, int lines) {
  qmcob_fcd *fcd = RCD->fcd;
  if (kind == WR_PAGE)
    qmcob_fcd_write_page(fcd);
  else if (kind == WR_ADV)
    qmcob_fcd_write_adv(fcd, lines < 0 ? 0 : lines);
  else
    qmcob_fcd_write(fcd);
  ++ST.writes;
  if (fcd->status1 != '0')
    qmcob_rpt_fatal("report write failed",
                    "[QMCOB ERROR :: The report %s could not be written to "
                    "its file: status %c%c]",
                    RCD->report_name ? RCD->report_name : "",
                    fcd->status1, fcd->status2);
}

QMCOB_REPORT_EXPORT void set_after_report_write(void) {
  CR.advancing_page = 0;
  CR.advancing = 1;
  CR.advancing_zero = 1;
  CR.is_next_advancing = 0;
  CR.is_next_group_page = 0;
  CR.next_group_line = 0;
  CR.is_only_line_next_page = 0;
  CR.page_begun = 1;
  ST.is_printed = 1;
}

/* Writes an assembled line with the pending movement. */
RPT_HIDDEN void qmcob_rpt_write_line(const char *buf) {
  fill_record(buf);
  if (CR.advancing_page) {
    if (CR.advancing < 2 && CR.advancing_zero != 0) {
      write_record(WR_PAGE, 0);
    } else {
      /* A blank line opens the page; the line then goes `advancing` lines
       * down from the top, the blank line being the first of them. */
      space_record();
      write_record(WR_PAGE, 0);
      fill_record(buf);
      write_record(WR_ADV, CR.advancing - 1);
    }
  } else if (CR.advancing >= 2) {
    write_record(WR_ADV, CR.advancing);
  } else if (CR.advancing_zero == 0) {
    write_record(WR_ADV, 0);
  } else {
    write_record(WR_PLAIN, 0);
  }
  set_after_report_write();
  ++ST.line;
}

/* Moves down up to n lines, stopping at a page change. */
static void move_down(int n) {
  for (int i = 0; i < n; ++i) {
    if (check_page_limit())
      break;
    ++CR.advancing;
    ++ST.line;
  }
}

/* Applies a pending NEXT GROUP at the start of a line. Result: the lines
 * carried; *page_moved is set when a page advance was requested. */
static int apply_next_group(int keep_page_request, int *page_moved) {
  int n = 0;
  *page_moved = 0;
  if (CR.is_next_group_page && CR.is_next_advancing > 0) {
    n = CR.is_next_advancing;
    CR.is_next_advancing = 0;
    CR.is_next_group_page = 0;
    move_down(n);
    request_page_advance();
    *page_moved = 1;
  } else if (CR.is_next_group_page) {
    request_page_advance();
    if (!keep_page_request)
      CR.is_next_group_page = 0;
    *page_moved = 1;
  } else if (CR.is_next_advancing > 0) {
    n = CR.is_next_advancing;
    CR.is_next_advancing = 0;
    move_down(n);
  }
  return n;
}

/* Writes the carried advance as a blank line of its own. */
static void write_carried(int carried) {
  if (carried <= 0)
    return;
  space_record();
  write_record(WR_ADV, carried);
  CR.advancing = 1;
  ++ST.line;
}

/* Page change followed, in a detail or control step, by FIRST DETAIL. */
static void change_page_to_detail(void) {
  qmcob_report_page_then_blk();
  if (ST.is_detail || ST.is_control) {
    _emit_report_first_detail();
    CR.is_page_first = 0;
  }
}

/* An empty LINE NEXT PAGE line. */
static void empty_next_page(void) {
  if (ST.is_detail) {
    emit_line_next_page();
    CR.is_only_line_next_page = 1;
  } else if (RCD->pageLimit == 0) {
    /* No page to fill: the next line written opens the next page. */
    CR.is_next_group_page = 1;
  } else {
    /* The page change is the NEXT PAGE: none stays pending for the
     * group's next line, which would change the page once more where no
     * page heading is written. */
    emit_line_next_page();
  }
}

QMCOB_REPORT_EXPORT void qmcob_emit_line_struct(qmcob_line *line) {
  int empty = line->elem_cnt <= 0 && line->when_cnt <= 0 &&
              line->after_cnt <= 0;
  ST.curr_length = 0;
  char *buf = malloc((size_t)RCD->record_len + 1);
  if (!buf)
    qmcob_rpt_stop("Out of memory");
  int page_moved;
  int carried = apply_next_group(0, &page_moved);

  if (!CR.is_print_first_detail) {
    if (empty) {
      if (line->is_plus == 1) {
        CR.is_next_advancing = line->line_num;
      } else if (line->is_plus == 2) {
        write_carried(carried);
        empty_next_page();
      }
      goto done;
    }
    int distance = 0;
    if (line->is_plus == 2) {
      if (CR.advancing_page && page_moved) {
        if (!ST.is_last_footing)
          CR.advancing_page = 0;
        if (ST.is_last_footing && ST.is_final_after) {
          ST.is_last_footing = 0;
          CR.advancing_page = 0;
        }
      }
      write_carried(carried);
      page_moved = 0;
      emit_line_next_page();
      distance = line->line_num;
    } else if (line->is_plus == 1) {
      distance = line->line_num - 1;
    } else if (line->line_num != 0) {
      if (line->line_num == 1 && ST.line == 1 && page_moved)
        CR.advancing_zero = 0;
      distance = line->line_num - ST.line;
      if (ST.is_page_check_point && distance < 0) {
        /* The line lies above the current one: it goes on a new page, at
         * its own line there. */
        if (!CR.advancing_page)
          CR.advancing_page = 1;
        change_page_to_detail();
        distance = line->line_num - ST.line;
        if (distance < 0)
          distance = 0;
      }
    }
    if (distance == -1) {
      CR.advancing_zero = 0;
    } else if (distance >= 1) {
      clear_record();
      for (int i = 0; i < distance; ++i) {
        check_page_limit();
        if (CR.is_print_first_detail)
          break;
        ++CR.advancing;
        ++ST.line;
      }
    }
  } else if (empty) {
    if (line->is_plus == 1)
      CR.is_next_advancing = line->line_num;
    else if (line->is_plus == 2)
      empty_next_page();
    goto done;
  } else if (line->is_plus == 0 && line->line_num > ST.line) {
    /* An absolute line below FIRST DETAIL keeps its own line; only a
     * relative one begins at FIRST DETAIL. */
    clear_record();
    while (ST.line < line->line_num) {
      ++CR.advancing;
      ++ST.line;
    }
  }

  if (page_moved && CR.advancing_page && ST.is_page_check_point &&
      !ST.is_last_footing) {
    int writes = ST.writes;
    qmcob_report_page_then_blk();
    /* The page request is spent by the page's first line; when the page
     * change printed nothing it stays for this line. */
    if (ST.writes != writes)
      CR.advancing_page = 0;
    if (ST.is_detail || ST.is_control) {
      _emit_report_first_detail();
      CR.is_page_first = 0;
    }
  }

  memset(buf, ' ', (size_t)RCD->record_len);
  buf[RCD->record_len] = '\0';
  if (line->when_cnt > 0) {
    check_page_limit();
    for (int i = 0; i < line->when_cnt; ++i)
      qmcob_emit_line_when_struct(buf, &line->when[i], line);
  } else if (line->after_cnt > 0) {
    check_page_limit();
    for (int i = 0; i < line->after_cnt; ++i)
      qmcob_emit_line_after_struct(buf, &line->after[i], line);
  } else if (line->elem_cnt > 0) {
    check_page_limit();
    qmcob_rpt_count_all(line->count_data, line->count_cnt);
    for (int i = 0; i < line->elem_cnt; ++i)
      qmcob_emit_elem_struct(buf, &line->elem[i]);
    qmcob_rpt_write_line(buf);
  }
done:
  CR.is_print_first_detail = 0;
  free(buf);
}

QMCOB_REPORT_EXPORT int check_page_limit(void) {
  if (!ST.is_page_check_point || RCD->pageLimit == 0)
    return 0;
  if (ST.is_detail && RCD->lastDetail != 0 && RCD->lastDetail < ST.line) {
    clear_record();
    CR.advancing_page = 1;
    qmcob_report_page_then_blk();
    _emit_report_first_detail();
    CR.is_page_first = 0;
    return 1;
  }
  if (ST.line > RCD->pageLimit) {
    CR.advancing_page = 1;
    change_page_to_detail();
    return 1;
  }
  return 0;
}

/* The top of the next page: PAGE-COUNTER counts it, and the next line
 * goes to the HEADING line. */
RPT_HIDDEN void qmcob_rpt_new_page_top(void) {
  ST.line = 1;
  ++*RCD->page_counter;
  CR.advancing = 1;
  if (RCD->heading != 0) {
    clear_record();
    for (int i = 1; i < RCD->heading; ++i) {
      ++CR.advancing;
      ++ST.line;
    }
  }
}

QMCOB_REPORT_EXPORT void qmcob_report_page_then_blk(void) {
  if (ST.in_page_change)
    qmcob_rpt_fatal("page change while changing the page",
                    "[QMCOB ERROR :: The report %s asks for a new page while "
                    "it prints its page footing or page heading]",
                    RCD->report_name ? RCD->report_name : "");
  ST.in_page_change = 1;
  int was_detail = ST.is_detail, was_control = ST.is_control,
      was_check = ST.is_page_check_point;
  ST.is_detail = ST.is_control = ST.is_page_check_point = 0;

  /* The page footings end the old page: the new page's advance waits for
   * the first line after them. An old page that nothing was written on
   * yet (a page change right after another) is begun by its footings. */
  int page_request = CR.advancing_page, zero = CR.advancing_zero;
  /* Once TERMINATE has printed the page footings, a page change (for a
   * REPORT FOOTING) prints them no more. */
  int footings = ST.is_closing ? 0 : RCD->pf_cnt;
  if (footings > 0 && CR.page_begun) {
    CR.advancing_page = 0;
    CR.advancing_zero = 1;
  }
  for (int i = 0; i < footings; ++i)
    qmcob_emit_report_data_desc(&RCD->pf[i]);
  if (footings > 0 && page_request) {
    CR.advancing_page = 1;
    CR.advancing_zero = zero;
  }
  if (!CR.page_begun && page_request && !ST.is_closing) {
    /* An old page that no footing began either is begun by a blank line,
     * so that it stands in the report as PAGE-COUNTER counts it. */
    space_record();
    write_record(WR_PAGE, 0);
  }

  qmcob_rpt_new_page_top();
  CR.page_begun = 0;
  if (ST.is_last_footing && RCD->ph_cnt > 0)
    qmcob_rpt_heading_line_check(&RCD->ph[0]);
  else
    qmcob_rpt_print_top_groups(RCD->ph, RCD->ph_cnt);
  ST.is_detail = was_detail;
  ST.is_control = was_control;
  ST.is_page_check_point = was_check;
  CR.is_page_first = 1;
  ST.in_page_change = 0;
}

QMCOB_REPORT_EXPORT void _emit_report_first_detail(void) {
  if (RCD->firstDetail == 0)
    return;
  clear_record();
  while (ST.line < RCD->firstDetail) {
    ++CR.advancing;
    ++ST.line;
  }
  CR.is_print_first_detail = 1;
}

QMCOB_REPORT_EXPORT void emit_line_next_page(void) {
  if (RCD->pageLimit == 0)
    return;
  clear_record();
  request_page_advance();
  int changed = 0;
  /* The paper moves with LINE-COUNTER, so that a page footing below keeps
   * its own line when the page-full test changes the page on the way. */
  int line = ST.line, advancing = CR.advancing;
  for (int i = RCD->pageLimit - ST.line + 1; i > 0; --i) {
    if (check_page_limit()) {
      clear_record();
      changed = 1;
      break;
    }
    ++CR.advancing;
    ++ST.line;
  }
  if (!changed) {
    /* It did not: the paper goes back to where the loop found it, so
     * that the page footings take their own lines instead of passing the
     * page's last line. */
    ST.line = line;
    CR.advancing = advancing;
    qmcob_report_page_then_blk();
    if (!ST.is_last_footing) {
      _emit_report_first_detail();
      CR.is_page_first = 0;
    }
  }
}

QMCOB_REPORT_EXPORT void remaining_advancing(qmcob_rcd *rcd) {
  (void)rcd;
  int page_moved;
  apply_next_group(1, &page_moved);
  /* The movement ends the page at most: the blank line it is written as
   * lands no lower than PAGE LIMIT, and not at all when the last line
   * written was the page's last already. */
  int fill = 0;
  if (!CR.advancing_page && CR.advancing >= 2 && RCD->pageLimit != 0 &&
      ST.line > RCD->pageLimit) {
    int over = ST.line - RCD->pageLimit;
    CR.advancing -= over;
    ST.line -= over;
    fill = CR.advancing == 1;
    if (CR.advancing < 1) {
      ST.line += 1 - CR.advancing;
      CR.advancing = 1;
      CR.advancing_zero = 1;
    }
  }
  space_record();
  int writes = ST.writes;
  if (CR.advancing_page) {
    if (CR.is_next_group_page) {
      write_record(WR_ADV, 0);
    } else if (CR.advancing >= 2) {
      write_record(WR_PAGE, 0);
      write_record(WR_ADV, CR.advancing - 1);
    } else if (CR.advancing_zero == 0) {
      write_record(WR_PAGE, 0);
      write_record(WR_ADV, 0);
    } else {
      write_record(WR_PAGE, 0);
    }
  } else if (CR.advancing >= 2 || fill) {
    write_record(WR_ADV, CR.advancing);
  } else if (CR.advancing_zero == 0) {
    write_record(WR_ADV, 0);
  }
  set_after_report_write();
  if (ST.writes != writes)
    ++ST.line;
}

QMCOB_REPORT_EXPORT void _emit_next_group(int have_next_group) {
  if (have_next_group < 0) {
    if (RCD->pageLimit != 0) {
      clear_record();
      CR.advancing_page = 1;
      for (int i = RCD->pageLimit - ST.line + 1; i > 0; --i) {
        if (check_page_limit())
          clear_record();
        ++ST.line;
      }
    }
    qmcob_report_page_then_blk();
  } else if (have_next_group > 0) {
    clear_record();
    for (int i = 0; i < have_next_group; ++i) {
      if (check_page_limit())
        CR.advancing = 1;
      ++CR.advancing;
      ++ST.line;
    }
  }
}

/* The lowest line a body group may use: LAST DETAIL for CONTROL HEADING
 * and DETAIL groups, FOOTING for CONTROL FOOTING groups (each defaulting
 * to the other, then to PAGE LIMIT); 0 for the other groups. */
static int body_limit(const qmcob_rdd *g) {
  int footing = RCD->footing ? RCD->footing
                : RCD->lastDetail ? RCD->lastDetail
                                  : RCD->pageLimit;
  if (g >= RCD->cf && g < RCD->cf + RCD->cf_cnt)
    return footing;
  if ((g >= RCD->ch && g < RCD->ch + RCD->ch_cnt) ||
      (g >= RCD->de && g < RCD->de + RCD->de_cnt))
    return RCD->lastDetail ? RCD->lastDetail : footing;
  return 0;
}

/* The line that a group's last line takes when the group is printed from
 * the present position; 0 when that is not known beforehand (a NEXT PAGE
 * line). */
static int group_end_here(const qmcob_rdd *g) {
  int pos = ST.line - 1 + CR.is_next_advancing;
  for (int i = 0; i < g->line_cnt; ++i) {
    const qmcob_line *l = &g->lines[i];
    if (l->is_plus == 2)
      return 0;
    if (i == 0 && CR.is_print_first_detail)
      pos = ST.line;
    else if (l->is_plus == 1)
      pos += l->line_num;
    else if (l->line_num > 0)
      pos = l->line_num;
  }
  return pos;
}

/* The same, 0 also while a page advance is pending anyway. */
static int group_end(const qmcob_rdd *g) {
  if (CR.is_next_group_page || CR.advancing_page)
    return 0;
  return group_end_here(g);
}

/* Moves a body group whole to the next page, below its headings: at FIRST
 * DETAIL, or without FIRST DETAIL on the line after them; with `line`
 * further down (an absolute NEXT GROUP of the group before), at that line.
 * The page advance takes the place of a pending NEXT GROUP PLUS. A closing
 * footing's page has no headings: its lines go down from the top of the
 * page by their own LINE clauses. */
/* Ends the page for a group that goes to the next one. */
static void advance_page(void) {
  clear_record();
  CR.is_next_advancing = 0;
  CR.advancing_page = 1;
  qmcob_report_page_then_blk();
  CR.is_page_first = 0;
}

static void group_to_next_page(int line) {
  advance_page();
  if (!ST.is_last_footing) {
    _emit_report_first_detail();
    CR.is_print_first_detail = 1;
  }
  if (line > ST.line) {
    /* Its lines then go from there as they would on the page before. */
    CR.advancing += line - ST.line;
    ST.line = line;
    CR.is_print_first_detail = 0;
  }
}

/* The REPORT FOOTING at the end of TERMINATE, after the last page footing:
 * one whose first line is absolute and not below the present line, or
 * that would pass PAGE LIMIT, takes a page of its own, which PAGE-COUNTER
 * counts, under no page heading. */
static void fit_report_footing(const qmcob_rdd *g) {
  if (g->line_cnt <= 0 || CR.is_next_group_page || CR.advancing_page)
    return;
  const qmcob_line *first = &g->lines[0];
  int above = first->is_plus == 0 && first->line_num > 0 &&
              first->line_num < ST.line;
  int end = group_end_here(g);
  if (!above && end <= RCD->pageLimit)
    return;
  advance_page();
  if (first->is_plus == 0 && first->line_num > 0 &&
      first->line_num < ST.line) {
    /* Its first line lies above HEADING: the page begins at line 1. */
    CR.advancing = 1;
    ST.line = 1;
  }
}

RPT_HIDDEN void qmcob_rpt_fit_group(const qmcob_rdd *g) {
  if (ST.is_closing && RCD->pageLimit != 0 && !ST.in_page_change &&
      g >= RCD->rf && g < RCD->rf + RCD->rf_cnt) {
    fit_report_footing(g);
    return;
  }
  if (!ST.is_page_check_point || RCD->pageLimit == 0 || ST.in_page_change)
    return;
  int limit = body_limit(g);
  if (!limit)
    return;
  if (CR.is_next_group_page && CR.is_next_advancing == 0) {
    /* A group that begins with a NEXT PAGE line of its own takes the
     * pending NEXT PAGE along with it: one page change, made by the line. */
    if (g->line_cnt > 0 && g->lines[0].is_plus == 2)
      return;
    /* NEXT GROUP NEXT PAGE of the group before: this one opens the next
     * page, below its headings (at the line of an absolute NEXT GROUP
     * when that lies further down), and is fitted to that page as any
     * group is to its own: one that would pass its lowest line from
     * there goes on to the page after it. */
    int line = CR.next_group_line;
    CR.is_next_group_page = 0;
    CR.next_group_line = 0;
    group_to_next_page(line);
    int end = group_end_here(g);
    if (end == 0 || end <= limit)
      return;
  } else if (group_end(g) <= limit) {
    return;
  }
  group_to_next_page(0);
}
