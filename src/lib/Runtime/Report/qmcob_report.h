/* The report control block and its records, shared by compiled programs and
 * the report writer runtime (libqmcobReport), and the runtime's entries.
 *
 * A compiled program builds one `qmcob_rcd` per report description as
 * static data (8-byte aligned) and passes its address to `qmcob_vextrh` for
 * GENERATE and TERMINATE. The code generator builds the same layouts as LLVM
 * structure types, so field order, widths and the natural x86-64 alignment
 * are fixed on both sides: the assertions below hold the sizes and offsets.
 *
 * An "array of X" field points to the first of `..._cnt` contiguous records;
 * a count of 0 or less means the pointer is not used. Plain C; usable from
 * C++. */
#ifndef QMCOB_REPORT_H
#define QMCOB_REPORT_H

#include <stddef.h>
#include <stdint.h>

#include "qmcob_rt.h"

#ifdef __cplusplus
extern "C" {
#endif

#define QMCOB_REPORT_EXPORT __attribute__((visibility("default")))

/* Statement codes of `qmcob_vextrh`. */
typedef enum qmcob_stmt_type {
  REPORT_STMT_NONE = 0,
  REPORT_GENERATE = 1,
  REPORT_TERMINATE = 2
} qmcob_stmt_type;

/* qmcob_elem.reset_on of SUM ... RESET ON FINAL. */
#define QMCOB_RPT_RESET_FINAL (-1)

/* What fills a printable item. */
typedef enum qmcob_elem_type {
  REPORT_NONE = 0,        /* a VALUE item: its content is fixed */
  REPORT_SRC = 1,         /* SOURCE of a data item */
  REPORT_SUM = 2,         /* SUM of a data item */
  REPORT_SRC_LC = 3,      /* SOURCE LINE-COUNTER */
  REPORT_SUM_LC = 4,      /* SUM LINE-COUNTER */
  REPORT_SRC_PC = 5,      /* SOURCE PAGE-COUNTER */
  REPORT_SUM_PC = 6,      /* SUM PAGE-COUNTER */
  REPORT_SRC_REPORT = 7,  /* SOURCE of another report item */
  REPORT_SUM_REPORT = 8,  /* SUM of another report item */
  REPORT_CTL = 9,         /* SOURCE of a CONTROL data-name */
  REPORT_COUNT = 10       /* COUNT */
} qmcob_elem_type;

/* PRESENT/ABSENT WHEN clauses. */
typedef enum qmcob_when_type {
  RPT_WHEN_NONE = 0,
  RPT_WHEN_PRESENT_WHEN = 1,
  RPT_WHEN_ABSENT_WHEN = 2,
  RPT_WHEN_PRESENT_UNLESS = 3,
  RPT_WHEN_ABSENT_UNLESS = 4,
  RPT_WHEN_OTHER = 5
} qmcob_when_type;

/* PRESENT/ABSENT AFTER clauses and GROUP INDICATE. */
typedef enum qmcob_after_type {
  RPT_AFT_NONE = 0,
  RPT_AFT_PRESENT_AFTER = 1,
  RPT_AFT_ABSENT_AFTER = 2,
  RPT_AFT_PRESENT_JUST_AFTER = 3,
  RPT_AFT_GROUP = 4
} qmcob_after_type;

/* Values of `access_way`. */
enum {
  QMCOB_RPT_ACCESS_VALUE = 0,   /* `src` carries the value */
  QMCOB_RPT_ACCESS_ADDRESS = 1, /* `src` describes the source's storage */
  QMCOB_RPT_ACCESS_DECL = 2     /* items used in report declaratives */
};

/* `src_type` of a group source (the others are UsageType codes). */
enum { QMCOB_RPT_SRC_GROUP = 16 };

typedef struct qmcob_elem qmcob_elem;
typedef struct qmcob_when qmcob_when;
typedef struct qmcob_after qmcob_after;
typedef struct qmcob_line qmcob_line;

/* A COUNT counter: an unsigned zoned-decimal item the runtime increments. */
typedef struct qmcob_count {
  qmcob_operand *count_src; /* 0 */
} qmcob_count;

/* A PRESENT/ABSENT WHEN alternative of an item or a line. */
struct qmcob_when {
  int32_t when_type;     /*  0 qmcob_when_type */
  int32_t condition;     /*  4 non-zero = true; filled before each call */
  int32_t elem_type;     /*  8 what fills the item under this alternative */
  int32_t src_sign_layout; /* 12 SignFlagType of a source given by address */
  qmcob_operand *src;    /* 16 filled before each call */
  int32_t elem_cnt;      /* 24 */
  qmcob_elem *elem;      /* 32 items controlled by the clause */
  int32_t line_cnt;      /* 40 */
  qmcob_line *lines;     /* 48 lines controlled by the clause */
  char *src_picture;     /* 56 expanded PICTURE of an edited source */
};

/* A PRESENT/ABSENT AFTER or GROUP INDICATE clause. */
struct qmcob_after {
  int32_t after_type;        /*  0 qmcob_after_type */
  int32_t control_index;     /*  4 1-based index in control_st; 0 none */
  int32_t elem_type;         /*  8 */
  int32_t src_sign_layout;   /* 12 SignFlagType of a source given by address */
  qmcob_operand *src;        /* 16 filled before each call */
  int32_t elem_cnt;          /* 24 */
  qmcob_elem *elem;          /* 32 */
  int32_t line_cnt;          /* 40 */
  qmcob_line *lines;         /* 48 */
  int32_t page;              /* 56 reacts to a new page / re-armed */
  int32_t curr_page;         /* 60 PAGE-COUNTER at the last evaluation */
  char *src_picture;         /* 64 */
  void *control_backup_addr; /* 72 control value at the last evaluation */
};

/* A SUM operand after the first, which the item's own fields describe:
 * added into the same total by the same rules. */
typedef struct qmcob_sum_src {
  int32_t elem_type;       /*  0 REPORT_SUM, or REPORT_SUM_REPORT */
  int32_t is_gensrc;       /*  4 accumulate in this statement */
  qmcob_operand *src;      /*  8 filled before each call */
  char *src_picture;       /* 16 */
  int32_t sum_refer_index; /* 24 rolled-forward SUM number, or 0 */
  int32_t src_type;        /* 28 */
  int32_t access_way;      /* 32 */
  int32_t src_sign_layout; /* 36 */
} qmcob_sum_src;

/* A printable item. */
struct qmcob_elem {
  int32_t col_num;           /*   0 COLUMN integer */
  int32_t is_plus;           /*   4 1 = COLUMN PLUS */
  int32_t blank_when_zero;   /*   8 */
  int32_t reset_on;          /*  12 SUM RESET ON: the control's number,
                                    QMCOB_RPT_RESET_FINAL for FINAL */
  char *picture;             /*  16 expanded PICTURE, or null */
  int32_t elem_type;         /*  24 qmcob_elem_type */
  int32_t sign_layout;       /*  28 SignFlagType of a signed numeric item:
                                    where its sign stands, as MOVE puts it */
  qmcob_operand *src;        /*  32 filled before each call */
  qmcob_operand *target;     /*  40 the printable item itself */
  int32_t when_cnt;          /*  48 */
  qmcob_when *when;          /*  56 */
  int32_t after_cnt;         /*  64 */
  qmcob_after *after;        /*  72 only the first is used */
  char *src_picture;         /*  80 */
  int32_t is_gensrc;         /*  88 SUM: accumulate in this statement */
  int32_t src_sign_layout;   /*  92 SignFlagType of a source item given by
                                    address (a report item, a table
                                    occurrence, an item of the declaratives) */
  qmcob_operand *sum_backup; /*  96 the SUM counter, or null */
  int32_t sum_refer_index;   /* 104 rolled-forward SUM number, or 0 */
  int32_t src_type;          /* 108 UsageType of the source; 16 = group */
  int32_t access_way;        /* 112 0 value, 1 address, 2 declaratives */
  int32_t count_cnt;         /* 116 */
  qmcob_count *count_data;   /* 120 */
  int32_t sum_more_cnt;      /* 128 SUM operands after the first */
  qmcob_sum_src *sum_more;   /* 136 */
};

/* A line of a report group. */
struct qmcob_line {
  int32_t line_num;         /*  0 LINE integer; 0 = none */
  int32_t is_plus;          /*  4 0 absolute, 1 PLUS, 2 NEXT PAGE */
  int32_t elem_cnt;         /*  8 */
  qmcob_elem *elem;         /* 16 */
  int32_t when_cnt;         /* 24 */
  qmcob_when *when;         /* 32 */
  int32_t after_cnt;        /* 40 */
  qmcob_after *after;       /* 48 */
  int32_t count_cnt;        /* 56 */
  qmcob_count *count_data;  /* 64 */
};

/* A report group (01-level entry of the report description). */
typedef struct qmcob_rdd {
  char *root_name;          /*  0 data-name, or null */
  char *control_name;       /*  8 CH/CF data-name, or null */
  int32_t final_flag;       /* 16 1 = CH/CF FINAL */
  int32_t is_next_group;    /* 20 0 none, 1 NEXT PAGE, 2 PLUS n, 3 line n */
  int32_t plus_next;        /* 24 NEXT GROUP integer (lines or line) */
  int32_t line_cnt;         /* 28 */
  qmcob_line *lines;        /* 32 */
  int32_t use_index;        /* 40 USE BEFORE REPORTING number; 0 none */
  int32_t count_cnt;        /* 44 */
  qmcob_count *count_data;  /* 48 */
} qmcob_rdd;

/* A CONTROL data-name. */
typedef struct qmcob_control {
  int32_t size;              /*  0 byte length of the control item */
  void *control_addr;        /*  8 its storage */
  void *control_backup_addr; /* 16 its value as of the last GENERATE */
  char *control_name;        /* 24 */
} qmcob_control;

/* The report control block. */
typedef struct _qmcob_rcd {
  qmcob_fcd *fcd;            /*   0 the report file */
  int32_t heading;           /*   8 HEADING; 0 = not given */
  int32_t firstDetail;       /*  12 FIRST DETAIL; 0 = not given */
  int32_t lastDetail;        /*  16 LAST DETAIL; 0 = not given */
  int32_t pageLimit;         /*  20 PAGE LIMIT; 0 = no page control */
  char *report_name;         /*  24 */
  int32_t control_cnt;       /*  32 */
  int32_t footing;           /*  36 FOOTING; 0 = not given */
  qmcob_control *control_st; /*  40 most major first; FINAL has none */
  int32_t rh_cnt;            /*  48 REPORT HEADING */
  qmcob_rdd *rh;             /*  56 */
  int32_t ph_cnt;            /*  64 PAGE HEADING */
  qmcob_rdd *ph;             /*  72 */
  int32_t ch_cnt;            /*  80 CONTROL HEADING */
  qmcob_rdd *ch;             /*  88 */
  int32_t de_cnt;            /*  96 DETAIL */
  qmcob_rdd *de;             /* 104 */
  int32_t rf_cnt;            /* 112 REPORT FOOTING */
  qmcob_rdd *rf;             /* 120 */
  int32_t pf_cnt;            /* 128 PAGE FOOTING */
  qmcob_rdd *pf;             /* 136 */
  int32_t cf_cnt;            /* 144 CONTROL FOOTING */
  qmcob_rdd *cf;             /* 152 */
  int32_t *page_counter;     /* 160 PAGE-COUNTER */
  int32_t *line_counter;     /* 168 LINE-COUNTER */
  int32_t *first_var;        /* 176 started flag */
  char *record_addr;         /* 184 the report file's record area */
  int32_t record_len;        /* 192 */
  int32_t decimal_comma;     /* 196 DECIMAL-POINT IS COMMA */
  char *code;                /* 200 the CODE literal, or null */
  int32_t code_len;          /* 208 its length; the lines follow it */
} qmcob_rcd;

/* A node of the statement's sum list: the total a SUM item showed when it
 * was printed, as a 64-bit integer or, for 19 digits or more, as a decimal
 * number. Owned by the runtime; never part of the control block. */
typedef struct refer_report_sum_s {
  int32_t index;
  int64_t sum;
  int32_t is_decimal;
  decNumber dec;
  struct refer_report_sum_s *next;
} refer_report_sum_t;

/* Sizes and offsets every party relies on. */
#define QMCOB_RPT_STATIC_ASSERT(c, m) _Static_assert(c, m)
#ifdef __cplusplus
#undef QMCOB_RPT_STATIC_ASSERT
#define QMCOB_RPT_STATIC_ASSERT(c, m) static_assert(c, m)
#endif
#define QMCOB_RPT_OFF(t, f, o)                                                 \
  QMCOB_RPT_STATIC_ASSERT(offsetof(t, f) == (o), #t "." #f)
QMCOB_RPT_STATIC_ASSERT(sizeof(qmcob_rcd) == 216, "qmcob_rcd is 216 bytes");
QMCOB_RPT_OFF(qmcob_rcd, fcd, 0);
QMCOB_RPT_OFF(qmcob_rcd, heading, 8);
QMCOB_RPT_OFF(qmcob_rcd, firstDetail, 12);
QMCOB_RPT_OFF(qmcob_rcd, lastDetail, 16);
QMCOB_RPT_OFF(qmcob_rcd, pageLimit, 20);
QMCOB_RPT_OFF(qmcob_rcd, report_name, 24);
QMCOB_RPT_OFF(qmcob_rcd, control_cnt, 32);
QMCOB_RPT_OFF(qmcob_rcd, footing, 36);
QMCOB_RPT_OFF(qmcob_rcd, control_st, 40);
QMCOB_RPT_OFF(qmcob_rcd, rh_cnt, 48);
QMCOB_RPT_OFF(qmcob_rcd, rh, 56);
QMCOB_RPT_OFF(qmcob_rcd, ph_cnt, 64);
QMCOB_RPT_OFF(qmcob_rcd, ph, 72);
QMCOB_RPT_OFF(qmcob_rcd, ch_cnt, 80);
QMCOB_RPT_OFF(qmcob_rcd, ch, 88);
QMCOB_RPT_OFF(qmcob_rcd, de_cnt, 96);
QMCOB_RPT_OFF(qmcob_rcd, de, 104);
QMCOB_RPT_OFF(qmcob_rcd, rf_cnt, 112);
QMCOB_RPT_OFF(qmcob_rcd, rf, 120);
QMCOB_RPT_OFF(qmcob_rcd, pf_cnt, 128);
QMCOB_RPT_OFF(qmcob_rcd, pf, 136);
QMCOB_RPT_OFF(qmcob_rcd, cf_cnt, 144);
QMCOB_RPT_OFF(qmcob_rcd, cf, 152);
QMCOB_RPT_OFF(qmcob_rcd, page_counter, 160);
QMCOB_RPT_OFF(qmcob_rcd, line_counter, 168);
QMCOB_RPT_OFF(qmcob_rcd, first_var, 176);
QMCOB_RPT_OFF(qmcob_rcd, record_addr, 184);
QMCOB_RPT_OFF(qmcob_rcd, record_len, 192);
QMCOB_RPT_OFF(qmcob_rcd, decimal_comma, 196);
QMCOB_RPT_OFF(qmcob_rcd, code, 200);
QMCOB_RPT_OFF(qmcob_rcd, code_len, 208);

QMCOB_RPT_STATIC_ASSERT(sizeof(qmcob_control) == 32, "qmcob_control is 32");
QMCOB_RPT_OFF(qmcob_control, size, 0);
QMCOB_RPT_OFF(qmcob_control, control_addr, 8);
QMCOB_RPT_OFF(qmcob_control, control_backup_addr, 16);
QMCOB_RPT_OFF(qmcob_control, control_name, 24);

QMCOB_RPT_STATIC_ASSERT(sizeof(qmcob_rdd) == 56, "qmcob_rdd is 56 bytes");
QMCOB_RPT_OFF(qmcob_rdd, root_name, 0);
QMCOB_RPT_OFF(qmcob_rdd, control_name, 8);
QMCOB_RPT_OFF(qmcob_rdd, final_flag, 16);
QMCOB_RPT_OFF(qmcob_rdd, is_next_group, 20);
QMCOB_RPT_OFF(qmcob_rdd, plus_next, 24);
QMCOB_RPT_OFF(qmcob_rdd, line_cnt, 28);
QMCOB_RPT_OFF(qmcob_rdd, lines, 32);
QMCOB_RPT_OFF(qmcob_rdd, use_index, 40);
QMCOB_RPT_OFF(qmcob_rdd, count_cnt, 44);
QMCOB_RPT_OFF(qmcob_rdd, count_data, 48);

QMCOB_RPT_STATIC_ASSERT(sizeof(qmcob_line) == 72, "qmcob_line is 72 bytes");
QMCOB_RPT_OFF(qmcob_line, line_num, 0);
QMCOB_RPT_OFF(qmcob_line, is_plus, 4);
QMCOB_RPT_OFF(qmcob_line, elem_cnt, 8);
QMCOB_RPT_OFF(qmcob_line, elem, 16);
QMCOB_RPT_OFF(qmcob_line, when_cnt, 24);
QMCOB_RPT_OFF(qmcob_line, when, 32);
QMCOB_RPT_OFF(qmcob_line, after_cnt, 40);
QMCOB_RPT_OFF(qmcob_line, after, 48);
QMCOB_RPT_OFF(qmcob_line, count_cnt, 56);
QMCOB_RPT_OFF(qmcob_line, count_data, 64);

QMCOB_RPT_STATIC_ASSERT(sizeof(qmcob_elem) == 144, "qmcob_elem is 144 bytes");
QMCOB_RPT_OFF(qmcob_elem, col_num, 0);
QMCOB_RPT_OFF(qmcob_elem, is_plus, 4);
QMCOB_RPT_OFF(qmcob_elem, blank_when_zero, 8);
QMCOB_RPT_OFF(qmcob_elem, reset_on, 12);
QMCOB_RPT_OFF(qmcob_elem, picture, 16);
QMCOB_RPT_OFF(qmcob_elem, elem_type, 24);
QMCOB_RPT_OFF(qmcob_elem, sign_layout, 28);
QMCOB_RPT_OFF(qmcob_elem, src, 32);
QMCOB_RPT_OFF(qmcob_elem, target, 40);
QMCOB_RPT_OFF(qmcob_elem, when_cnt, 48);
QMCOB_RPT_OFF(qmcob_elem, when, 56);
QMCOB_RPT_OFF(qmcob_elem, after_cnt, 64);
QMCOB_RPT_OFF(qmcob_elem, after, 72);
QMCOB_RPT_OFF(qmcob_elem, src_picture, 80);
QMCOB_RPT_OFF(qmcob_elem, is_gensrc, 88);
QMCOB_RPT_OFF(qmcob_elem, src_sign_layout, 92);
QMCOB_RPT_OFF(qmcob_elem, sum_backup, 96);
QMCOB_RPT_OFF(qmcob_elem, sum_refer_index, 104);
QMCOB_RPT_OFF(qmcob_elem, src_type, 108);
QMCOB_RPT_OFF(qmcob_elem, access_way, 112);
QMCOB_RPT_OFF(qmcob_elem, count_cnt, 116);
QMCOB_RPT_OFF(qmcob_elem, count_data, 120);
QMCOB_RPT_OFF(qmcob_elem, sum_more_cnt, 128);
QMCOB_RPT_OFF(qmcob_elem, sum_more, 136);

QMCOB_RPT_STATIC_ASSERT(sizeof(qmcob_sum_src) == 40, "qmcob_sum_src is 40");
QMCOB_RPT_OFF(qmcob_sum_src, elem_type, 0);
QMCOB_RPT_OFF(qmcob_sum_src, is_gensrc, 4);
QMCOB_RPT_OFF(qmcob_sum_src, src, 8);
QMCOB_RPT_OFF(qmcob_sum_src, src_picture, 16);
QMCOB_RPT_OFF(qmcob_sum_src, sum_refer_index, 24);
QMCOB_RPT_OFF(qmcob_sum_src, src_type, 28);
QMCOB_RPT_OFF(qmcob_sum_src, access_way, 32);
QMCOB_RPT_OFF(qmcob_sum_src, src_sign_layout, 36);

QMCOB_RPT_STATIC_ASSERT(sizeof(qmcob_when) == 64, "qmcob_when is 64 bytes");
QMCOB_RPT_OFF(qmcob_when, when_type, 0);
QMCOB_RPT_OFF(qmcob_when, condition, 4);
QMCOB_RPT_OFF(qmcob_when, elem_type, 8);
QMCOB_RPT_OFF(qmcob_when, src_sign_layout, 12);
QMCOB_RPT_OFF(qmcob_when, src, 16);
QMCOB_RPT_OFF(qmcob_when, elem_cnt, 24);
QMCOB_RPT_OFF(qmcob_when, elem, 32);
QMCOB_RPT_OFF(qmcob_when, line_cnt, 40);
QMCOB_RPT_OFF(qmcob_when, lines, 48);
QMCOB_RPT_OFF(qmcob_when, src_picture, 56);

QMCOB_RPT_STATIC_ASSERT(sizeof(qmcob_after) == 80, "qmcob_after is 80 bytes");
QMCOB_RPT_OFF(qmcob_after, after_type, 0);
QMCOB_RPT_OFF(qmcob_after, control_index, 4);
QMCOB_RPT_OFF(qmcob_after, elem_type, 8);
QMCOB_RPT_OFF(qmcob_after, src_sign_layout, 12);
QMCOB_RPT_OFF(qmcob_after, src, 16);
QMCOB_RPT_OFF(qmcob_after, elem_cnt, 24);
QMCOB_RPT_OFF(qmcob_after, elem, 32);
QMCOB_RPT_OFF(qmcob_after, line_cnt, 40);
QMCOB_RPT_OFF(qmcob_after, lines, 48);
QMCOB_RPT_OFF(qmcob_after, page, 56);
QMCOB_RPT_OFF(qmcob_after, curr_page, 60);
QMCOB_RPT_OFF(qmcob_after, src_picture, 64);
QMCOB_RPT_OFF(qmcob_after, control_backup_addr, 72);

QMCOB_RPT_STATIC_ASSERT(sizeof(qmcob_count) == 8, "qmcob_count is 8 bytes");
QMCOB_RPT_OFF(qmcob_count, count_src, 0);
#undef QMCOB_RPT_OFF
#undef QMCOB_RPT_STATIC_ASSERT

/* The program's USE BEFORE REPORTING dispatcher: runs declarative
 * `use_index` and returns PRINT-SWITCH (non-zero suppresses the group). */
typedef int64_t (*qmcob_report_decl_func)(int32_t use_index);

/* Entries that compiled programs call. */
QMCOB_REPORT_EXPORT void qmcob_vextrh(int stmt_type, qmcob_rcd *rcd,
                                      char *data_name);
QMCOB_REPORT_EXPORT void qmcob_report_set_decl_func(qmcob_report_decl_func fn);
/* Exchanges the values of a started report's controls with their backups
 * (the values of the last GENERATE): generated code evaluates the WHEN
 * conditions and sources of CONTROL FOOTING groups between two calls, so
 * that a footing sees the values of the group that ends. */
QMCOB_REPORT_EXPORT void qmcob_report_swap_controls(qmcob_rcd *rcd);
QMCOB_REPORT_EXPORT void qmcob_report_current_date(char *result);
QMCOB_REPORT_EXPORT void qmcob_report_time_of_day(char *result);
QMCOB_REPORT_EXPORT void qmcob_loop_for_debug(void);

/* GENERATE and TERMINATE; the steps work on the report being executed. */
QMCOB_REPORT_EXPORT void qmcob_report_generate(qmcob_rcd *rcd,
                                               char *data_name);
QMCOB_REPORT_EXPORT void qmcob_report_terminate(qmcob_rcd *rcd);
QMCOB_REPORT_EXPORT void qmcob_report_first_then_blk(void);
QMCOB_REPORT_EXPORT void qmcob_report_control_blk(void);
QMCOB_REPORT_EXPORT int _emit_control_footing_desc(int ctr_index);
QMCOB_REPORT_EXPORT void qmcob_report_normal_blk(char *data_name);
QMCOB_REPORT_EXPORT void backup_control_var(void);
QMCOB_REPORT_EXPORT void qmcob_emit_report_data_desc(qmcob_rdd *group);

/* Page and line control. */
QMCOB_REPORT_EXPORT void qmcob_emit_line_struct(qmcob_line *line);
QMCOB_REPORT_EXPORT int check_page_limit(void);
QMCOB_REPORT_EXPORT void qmcob_report_page_then_blk(void);
QMCOB_REPORT_EXPORT void _emit_report_first_detail(void);
QMCOB_REPORT_EXPORT void emit_line_next_page(void);
QMCOB_REPORT_EXPORT void remaining_advancing(qmcob_rcd *rcd);
QMCOB_REPORT_EXPORT void set_after_report_write(void);
QMCOB_REPORT_EXPORT void _emit_next_group(int have_next_group);

/* Line and item output. */
QMCOB_REPORT_EXPORT void qmcob_emit_elem_struct(char *buf, qmcob_elem *item);
QMCOB_REPORT_EXPORT void qmcob_emit_elem_when_struct(char *buf,
                                                     qmcob_elem *item);
QMCOB_REPORT_EXPORT void assign_report_when_elem(qmcob_elem *item);
QMCOB_REPORT_EXPORT void qmcob_emit_elem_after_struct(char *buf,
                                                      qmcob_elem *item);
QMCOB_REPORT_EXPORT void qmcob_emit_line_when_struct(char *buf,
                                                     qmcob_when *clause,
                                                     qmcob_line *line);
QMCOB_REPORT_EXPORT void qmcob_emit_line_after_struct(char *buf,
                                                      qmcob_after *clause,
                                                      qmcob_line *line);
QMCOB_REPORT_EXPORT void assign_report_elem(qmcob_operand *src,
                                            qmcob_operand *target,
                                            char *picture, int elem_ty,
                                            char *src_picture,
                                            int blank_when_zero,
                                            qmcob_operand *sum_backup,
                                            int src_type, int refer_index,
                                            int access_way);
QMCOB_REPORT_EXPORT void qmcob_set_inner_buffer(int plus_col, int col,
                                                qmcob_operand *src, char *buf);
QMCOB_REPORT_EXPORT void qmcob_inner_string(int plus_col, int col,
                                            qmcob_operand *src, char *buf,
                                            int *length);
QMCOB_REPORT_EXPORT void
qmcob_emit_report_data_desc_group_indicate(qmcob_rdd *group);
QMCOB_REPORT_EXPORT void qmcob_emit_line_struct_group_indicate(qmcob_line *l);
QMCOB_REPORT_EXPORT void
qmcob_emit_line_when_struct_group_indicate(qmcob_when *clause);
QMCOB_REPORT_EXPORT void
qmcob_emit_line_after_struct_group_indicate(qmcob_after *clause);
QMCOB_REPORT_EXPORT void qmcob_emit_elem_struct_group_indicate(qmcob_elem *e);
QMCOB_REPORT_EXPORT void
qmcob_emit_elem_after_struct_group_indicate(qmcob_elem *e);

/* Sums and counters. */
QMCOB_REPORT_EXPORT void count_report_entry(qmcob_operand *counter);
QMCOB_REPORT_EXPORT void qmcob_emit_sum_clause(qmcob_operand *src,
                                               qmcob_operand *target,
                                               char *picture,
                                               int blank_when_zero,
                                               qmcob_operand *sum_backup,
                                               int src_type);
QMCOB_REPORT_EXPORT void
qmcob_emit_addr_sum_clause(qmcob_operand *src, qmcob_operand *target,
                           char *picture, char *src_picture,
                           int blank_when_zero, qmcob_operand *sum_backup,
                           int src_type, int refer_index);

/* Moves into printable items. */
QMCOB_REPORT_EXPORT void
qmcob_report_assign_src_to_target(qmcob_operand *src, qmcob_operand *target,
                                  char *picture, char *src_picture,
                                  int blank_when_zero, int src_type);
QMCOB_REPORT_EXPORT void qmcob_report_assign_src_addr_to_target(
    qmcob_operand *src, qmcob_operand *target, char *picture,
    char *src_picture, int blank_when_zero, int src_type);
QMCOB_REPORT_EXPORT void
qmcob_report_assign_decnumber_to_target(decNumber *value,
                                        qmcob_operand *target, char *picture,
                                        int blank_when_zero);
QMCOB_REPORT_EXPORT void
qmcob_report_assign_binary_to_target(int64_t value, qmcob_operand *target,
                                     char *picture, int blank_when_zero,
                                     int src_type);

/* Accumulation and clearing walks. */
QMCOB_REPORT_EXPORT void qmcob_emit_report_sum_and_ctlvar(qmcob_rcd *rcd);
QMCOB_REPORT_EXPORT void qmcob_emit_report_sum_for_first_blk(qmcob_rcd *rcd);
QMCOB_REPORT_EXPORT void
qmcob_emit_report_sum_and_ctlvar_data_desc(qmcob_rdd *group);
QMCOB_REPORT_EXPORT void qmcob_emit_line_struct_sum_and_ctlvar(qmcob_line *l);
QMCOB_REPORT_EXPORT void qmcob_emit_line_when_struct_sum(qmcob_when *clause);
QMCOB_REPORT_EXPORT void
qmcob_emit_line_after_struct_sum(qmcob_after *clause);
QMCOB_REPORT_EXPORT void qmcob_emit_elem_struct_sum_and_ctlvar(qmcob_elem *e);
QMCOB_REPORT_EXPORT void qmcob_emit_elem_when_struct_sum(qmcob_elem *e);
QMCOB_REPORT_EXPORT void qmcob_emit_elem_after_struct_sum(qmcob_elem *e);
QMCOB_REPORT_EXPORT void
qmcob_emit_report_data_desc_after_sum(qmcob_rdd *group);
QMCOB_REPORT_EXPORT void qmcob_emit_line_struct_after_sum(qmcob_line *l);
QMCOB_REPORT_EXPORT void
qmcob_emit_line_when_struct_after_sum(qmcob_when *clause);
QMCOB_REPORT_EXPORT void
qmcob_emit_line_after_struct_after_sum(qmcob_after *clause);
QMCOB_REPORT_EXPORT void qmcob_emit_elem_struct_after_sum(qmcob_elem *e);
QMCOB_REPORT_EXPORT void qmcob_emit_elem_when_struct_after_sum(qmcob_elem *e);
QMCOB_REPORT_EXPORT void
qmcob_emit_elem_after_struct_after_sum(qmcob_elem *e);
QMCOB_REPORT_EXPORT void
qmcob_set_report_data_sum_value(qmcob_operand *target, char *picture,
                                int blank_when_zero,
                                qmcob_operand *sum_backup, int target_type);
QMCOB_REPORT_EXPORT void
qmcob_emit_report_data_desc_after_cnt(qmcob_rdd *group);
QMCOB_REPORT_EXPORT void qmcob_emit_line_struct_after_cnt(qmcob_line *l);
QMCOB_REPORT_EXPORT void
qmcob_emit_line_when_struct_after_cnt(qmcob_when *clause);
QMCOB_REPORT_EXPORT void
qmcob_emit_line_after_struct_after_cnt(qmcob_after *clause);
QMCOB_REPORT_EXPORT void qmcob_emit_elem_struct_after_cnt(qmcob_elem *e);
QMCOB_REPORT_EXPORT void qmcob_emit_elem_when_struct_after_cnt(qmcob_elem *e);
QMCOB_REPORT_EXPORT void
qmcob_emit_elem_after_struct_after_cnt(qmcob_elem *e);

#ifdef __cplusplus
}
#endif

#endif /* QMCOB_REPORT_H */
