/* State of the report writer runtime shared by its source files.
 *
 * Two records: the statement record, reset at every entry of qmcob_vextrh,
 * and one carry record per report file for the vertical movement that a
 * statement leaves pending for the next line of the same file. Nothing here
 * is exported. */
#ifndef QMCOB_REPORT_INT_H
#define QMCOB_REPORT_INT_H

#include "qmcob_report.h"

#define RPT_HIDDEN __attribute__((visibility("hidden")))

/* Pending movement of one report file, kept between statements. */
typedef struct rpt_carry {
  qmcob_fcd *fcd;
  int advancing;              /* lines the next write advances */
  int advancing_page;         /* a page advance is pending */
  int advancing_zero;         /* 0: the next write stays on the line */
  int is_next_advancing;      /* pending lines from NEXT GROUP / LINE PLUS */
  int is_next_group_page;     /* a NEXT GROUP NEXT PAGE is pending */
  int next_group_line;        /* with it: the line of the next page that an
                                 absolute NEXT GROUP starts the group on */
  int is_only_line_next_page; /* a DETAIL line asked for NEXT PAGE only */
  int is_page_first;          /* the next detail goes to FIRST DETAIL */
  int page_begun;             /* a line was written since the page began */
  int is_print_first_detail;  /* positioned at FIRST DETAIL */
  struct rpt_carry *next;
} rpt_carry;

/* A SUM item of `group` that sums the total of the SUM item numbered
 * `index`. */
typedef struct rpt_roll {
  qmcob_elem *e;
  qmcob_rdd *group;
  int index;
} rpt_roll;

/* The statement in progress. */
typedef struct rpt_stmt {
  qmcob_rcd *curr_rcd;
  rpt_carry *carry;
  int line; /* the line the next write occupies (LINE-COUNTER + 1) */
  int curr_length;
  int is_printed;
  int is_first_blk;
  int is_page_check_point;
  int is_terminate;
  int is_detail;
  int is_control;
  int is_heading;
  int is_last_footing; /* the closing footings: a page change prints no
                          page heading */
  int is_closing;      /* TERMINATE has come to the last page footings */
  int is_final_after;
  int is_decl_after;
  int in_page_change; /* a page change is printing its groups */
  int broken;         /* the control that broke (1 the most major), 0 */
  int writes;         /* records written in this statement */
  int sum_cnt;
  refer_report_sum_t *rpt_sum_t;      /* head of the sum list */
  refer_report_sum_t *curr_rpt_sum_t; /* its tail */
  /* The SUM items that sum the total of another SUM item, by the number
   * of that item; gathered at the statement's first roll. */
  rpt_roll *rolls;
  int roll_cnt, roll_cap;
  int rolls_built;
  qmcob_rdd *walk_group; /* the group a walk is in, or null */
} rpt_stmt;

extern RPT_HIDDEN rpt_stmt qmcob_rpt_st;
#define ST qmcob_rpt_st
#define CR (*qmcob_rpt_st.carry)
#define RCD (qmcob_rpt_st.curr_rcd)

/* The bytes that the CODE literal takes at the start of each record; the
 * line's columns follow it. */
static inline int qmcob_rpt_code_len(void) {
  return RCD->code && RCD->code_len > 0 && RCD->code_len < RCD->record_len
             ? RCD->code_len
             : 0;
}

/* Binds a report and its file's carry record; loads the line counter. */
RPT_HIDDEN void qmcob_rpt_bind(qmcob_rcd *rcd);
/* Stores the line counter back and unbinds. */
RPT_HIDDEN void qmcob_rpt_unbind(void);
/* Stores LINE-COUNTER (the number of the last line presented). */
RPT_HIDDEN void qmcob_rpt_store_line_counter(void);
/* The registered declaratives function, or null. */
RPT_HIDDEN qmcob_report_decl_func qmcob_rpt_decl_func(void);

/* Ends the run with status 255: a "[QMCOB ERROR :: ...]" line naming the
 * report and the condition, and the condition, on standard error. */
__attribute__((noreturn)) RPT_HIDDEN void qmcob_rpt_stop(const char *text);
/* Ends the run as qmcob_rpt_stop does with the line fmt gives in place of
 * its own. */
__attribute__((noreturn, format(printf, 2, 3))) RPT_HIDDEN void
qmcob_rpt_fatal(const char *text, const char *fmt, ...);

/* The sum list of the statement. */
RPT_HIDDEN refer_report_sum_t *qmcob_rpt_sum_append(int64_t sum,
                                                    const decNumber *dec);
RPT_HIDDEN void qmcob_rpt_sum_free(void);
/* Forgets the statement's tables of rolled and crossfooted SUM items. */
RPT_HIDDEN void qmcob_rpt_rolls_free(void);

/* Printing a group: its USE BEFORE REPORTING procedure runs first, and
 * SUPPRESS PRINTING there leaves the group unpresented: no page fit, no
 * COUNT, no lines, no NEXT GROUP. qmcob_rpt_suppressed runs the procedure,
 * if the group has one: 1 when it suppressed the group. */
RPT_HIDDEN int qmcob_rpt_suppressed(qmcob_rdd *group);
/* Presents a group that was not suppressed: page fit, COUNT, its lines. */
RPT_HIDDEN void qmcob_rpt_present_group(qmcob_rdd *group);
/* Both steps; 1 when the group was presented. */
RPT_HIDDEN int qmcob_rpt_print_group(qmcob_rdd *group);
/* Drops the movement to HEADING when the first line of a page's first
 * heading group lies above HEADING. */
RPT_HIDDEN void qmcob_rpt_heading_line_check(const qmcob_rdd *first);
/* Prints the report or page heading groups at the top of a page, the
 * HEADING check made for the first of them when it is presented; 1 when
 * the last of them was presented. */
RPT_HIDDEN int qmcob_rpt_print_top_groups(qmcob_rdd *groups, int cnt);

/* The page fit of a body group: when the group would pass its lowest line
 * (LAST DETAIL or FOOTING) the page changes first and the group begins at
 * FIRST DETAIL. */
RPT_HIDDEN void qmcob_rpt_fit_group(const qmcob_rdd *g);
/* Starts the next page: PAGE-COUNTER up by one, positioned at HEADING. */
RPT_HIDDEN void qmcob_rpt_new_page_top(void);
/* Writes an assembled line of record_len bytes with the pending movement. */
RPT_HIDDEN void qmcob_rpt_write_line(const char *buf);
/* Adds 1 to each COUNT counter of a list. */
RPT_HIDDEN void qmcob_rpt_count_all(qmcob_count *counts, int cnt);

/* Whether an item takes its own value (SOURCE, SUM, COUNT, VALUE) as a
 * plain item does: it has no WHEN or AFTER clause, or its one WHEN clause
 * (else its first AFTER clause) carries no value of its own and so only
 * decides whether the item is present. */
static inline int qmcob_rpt_own_value(const qmcob_elem *e) {
  if (e->when_cnt == 1)
    return e->when[0].elem_type == REPORT_NONE;
  if (e->when_cnt >= 2)
    return 0;
  return e->after_cnt <= 0 || e->after[0].elem_type == REPORT_NONE;
}

/* The walk shared by the accumulation, the clearing and the re-arming of
 * GROUP INDICATE: every line of a group, its items, its WHEN and AFTER
 * clauses (through their items or nested lines). */
typedef struct rpt_walk {
  void (*item)(qmcob_elem *e);         /* each item met */
  void (*line_after)(qmcob_after *a);  /* each AFTER clause of a line */
} rpt_walk;
RPT_HIDDEN void qmcob_rpt_walk_group(const rpt_walk *w, qmcob_rdd *group);
RPT_HIDDEN void qmcob_rpt_walk_line(const rpt_walk *w, qmcob_line *line);
RPT_HIDDEN void qmcob_rpt_walk_when(const rpt_walk *w, qmcob_when *clause);
RPT_HIDDEN void qmcob_rpt_walk_after(const rpt_walk *w, qmcob_after *clause);

/* Crossfooting: adds into each SUM item of a footing the totals of the
 * SUM items of the same footing that it names, in the order of the items,
 * before the footing is presented. */
RPT_HIDDEN void qmcob_rpt_crossfoot(qmcob_rdd *group);

/* Stores zero into every SUM item (and its counter) of the heading and
 * footing groups. */
RPT_HIDDEN void qmcob_rpt_zero_sums(qmcob_rcd *rcd);

/* "-" followed by a picture (the picture of a SUM backup), allocated;
 * null for a null picture. */
RPT_HIDDEN char *qmcob_rpt_backup_picture(const char *picture);

/* Decimal context of the library: 60 digits, traps cleared. */
RPT_HIDDEN void qmcob_rpt_context(decContext *ctx);

/* A numeric value: an integer (is_dec 0) or a decimal number (is_dec 1,
 * exponent 0), both with `scale` implied decimals. */
typedef struct rpt_value {
  int is_dec;
  int64_t i;
  decNumber d;
  int scale;
} rpt_value;

RPT_HIDDEN void qmcob_rpt_dec_from_int(decNumber *dn, int64_t v);
RPT_HIDDEN void qmcob_rpt_value_to_dec(rpt_value *v);
/* Brings a value to `scale` decimals (truncating); an integer that would
 * overflow becomes a decimal number. */
RPT_HIDDEN void qmcob_rpt_value_rescale(rpt_value *v, int scale);
/* Scales an integer (truncating); 0 when the result does not fit. */
RPT_HIDDEN int qmcob_rpt_scale_int(int64_t v, int q1, int q2, int64_t *out);
/* The SIGN layouts (SignFlagType) of a move: where the receiving item
 * holds its sign, and where a source item read at its address holds its. */
typedef struct rpt_signs {
  int target;
  int src;
} rpt_signs;
/* The layouts of items without SIGN clause, which the exported entries
 * move into and from: the sign overpunched on the last digit. */
#define RPT_NO_SIGNS                                                           \
  ((rpt_signs){SIGN_INCLUDE_TRAILING, SIGN_INCLUDE_TRAILING})

/* Reads a numeric item's storage by its usage (`src_type`), on a copy of
 * its descriptor, keeping the sign, which a zoned item holds where `sign`
 * puts it. */
RPT_HIDDEN void qmcob_rpt_read_numeric(const qmcob_operand *src, int src_type,
                                       int sign, rpt_value *v);
/* Reads a text item as a number. */
RPT_HIDDEN void qmcob_rpt_read_text(const qmcob_operand *src, rpt_value *v);
/* Reads a source item given by address (numeric, numeric-edited through
 * src_picture, or text); 0 when its category holds no value. */
RPT_HIDDEN int qmcob_rpt_read_source(const qmcob_operand *src,
                                     const char *src_picture, int src_type,
                                     int sign, rpt_value *v);
/* Moves a source, by value or read at its address, into a printable item:
 * the moves of qmcob_report_assign_src_to_target and
 * qmcob_report_assign_src_addr_to_target with the items' sign layouts. */
RPT_HIDDEN void qmcob_rpt_move_source(int by_address, qmcob_operand *src,
                                      qmcob_operand *target, char *picture,
                                      char *src_picture, int blank_when_zero,
                                      int src_type, rpt_signs signs);
/* Stores a decimal total of `scale` decimals into a printable item whose
 * sign stands where `sign` puts it. */
RPT_HIDDEN void qmcob_rpt_store_decimal(decNumber *value, int scale,
                                        qmcob_operand *target, int sign,
                                        char *picture, int blank_when_zero);
/* Stores an integer (a counter, a total) into a printable item:
 * qmcob_report_assign_binary_to_target with the item's sign layout. */
RPT_HIDDEN void qmcob_rpt_store_binary(int64_t value, qmcob_operand *target,
                                       int sign, char *picture,
                                       int blank_when_zero);
/* Adds a SUM operand into its total: qmcob_emit_sum_clause (by value) and
 * qmcob_emit_addr_sum_clause (at its address) with the sign layouts of
 * the printable item and of an operand read at its address. */
RPT_HIDDEN void qmcob_rpt_sum_source(int by_address, qmcob_operand *src,
                                     qmcob_operand *target, char *picture,
                                     char *src_picture, int blank_when_zero,
                                     qmcob_operand *sum_backup, int src_type,
                                     rpt_signs signs);
/* Records the total a printed SUM item shows (qmcob_set_report_data_sum_value
 * for an item whose sign stands where `sign` puts it): the new node of the
 * sum list. */
RPT_HIDDEN refer_report_sum_t *qmcob_rpt_record_sum(qmcob_operand *target, char *picture,
                                     int target_type, int sign);
/* The total a printed SUM item shows, read as qmcob_rpt_record_sum reads
 * it. */
RPT_HIDDEN void qmcob_rpt_shown_total(const qmcob_operand *target,
                                      const char *picture, int target_type,
                                      int sign, rpt_value *v);
/* The total a node of the sum list holds, at `scale` decimals. */
RPT_HIDDEN void qmcob_rpt_node_value(const refer_report_sum_t *node,
                                     int scale, rpt_value *v);
/* Adds a value into the total of a SUM item (its counter, when it has
 * one, and its printable item). */
RPT_HIDDEN void qmcob_rpt_add_total(qmcob_elem *t, rpt_value *v);
/* Adds the SUM operands of an item after the first into its total: those
 * the statement feeds (`fed_only`), or all of them. */
RPT_HIDDEN void qmcob_rpt_add_more_sums(qmcob_elem *e, int fed_only);
/* Fills an item from a source by its element type (assign_report_elem
 * with the items' sign layouts). */
RPT_HIDDEN void qmcob_rpt_fill(qmcob_operand *src, qmcob_operand *target,
                               char *picture, int elem_ty, char *src_picture,
                               int blank_when_zero, qmcob_operand *sum_backup,
                               int src_type, int access_way,
                               rpt_signs signs);

#endif /* QMCOB_REPORT_INT_H */
