/* A recording stand-in of the report writer runtime, preloaded into fixture
   programs: at every qmcob_vextrh call it prints the whole report control
   record tree with the values behind its descriptors, instead of printing
   the report. Addresses never appear; where the tree must point at
   something (the record area, the control items, distinct copies), the
   dump prints the relation or the bytes behind the pointer. The registered
   declaratives hook is called once for each group with a use index. */
#include "Report/qmcob_report.h"

#include <stdio.h>
#include <string.h>

static qmcob_report_decl_func decl_hook;
static int calls;
/* Whether the descriptors of the group being dumped were stored for this
   call: those of a DETAIL group only when the call generates it. */
static int fresh;
static qmcob_rcd *current;

void qmcob_report_set_decl_func(qmcob_report_decl_func fn) { decl_hook = fn; }

static void indent(int depth) {
  for (int i = 0; i < depth; ++i)
    fputs("  ", stdout);
}

static void text(const char *s) { printf("%s", s ? s : "-"); }

/* A SIGN layout of the record, shown only where a SIGN clause set one. */
static void layout(const char *label, int sign) {
  if (sign)
    printf(" %s=%d", label, sign);
}

/* The bytes of a storage area, unprintable ones as '.'. */
static void bytes(const void *p, int n) {
  const unsigned char *c = p;
  putchar('\'');
  for (int i = 0; i < n; ++i)
    putchar(c[i] >= 32 && c[i] < 127 ? c[i] : '.');
  putchar('\'');
}

static int zero(const void *p, int n) {
  const unsigned char *c = p;
  for (int i = 0; i < n; ++i)
    if (c[i])
      return 0;
  return 1;
}

/* The bytes a descriptor of text or zoned digits covers. */
static int length(const qmcob_operand *op) {
  return op->str_len ? op->str_len : op->digit_num;
}

/* An operand descriptor: its text, or its integer when it holds one. */
static void operand(const char *label, const qmcob_operand *op) {
  printf(" %s=", label);
  if (!op) {
    putchar('-');
    return;
  }
  if (!fresh) {
    printf("old");
    return;
  }
  if (op->storage_type == STRING || op->storage_type == NONE) {
    if (op->data.ptr)
      bytes(op->data.ptr, length(op));
    else
      printf("''");
    return;
  }
  long long v = 0;
  switch (op->storage_type) {
  case INT8:
    v = (signed char)op->data.i8;
    break;
  case INT16:
    v = (short)op->data.i16;
    break;
  case INT32:
    v = (int)op->data.i32;
    break;
  default:
    v = (long long)op->data.i64;
    break;
  }
  /* A descriptor by address holds a pointer where a value would be. */
  if (v > (1LL << 40) || v < -(1LL << 40))
    printf("@%d", op->storage_type);
  else
    printf("%lld", v);
}

/* A storage area told apart from the others by the order it was first
   seen in. */
static int area_number(const void *p) {
  static const void *seen[256];
  static int n;
  for (int i = 0; i < n; ++i)
    if (seen[i] == p)
      return i + 1;
  if (n < 256)
    seen[n++] = p;
  return n;
}

static void counter(const qmcob_operand *op) {
  operand("sum", op);
  if (op && fresh && op->data.ptr)
    printf("#%d", area_number(op->data.ptr));
}

static void counts(int depth, int n, qmcob_count *c) {
  if (!n) {
    if (c)
      printf("!! count list without count\n");
    return;
  }
  indent(depth);
  printf("counts %d:", n);
  for (int i = 0; i < n; ++i)
    operand("count", c[i].count_src);
  putchar('\n');
}

/* Adds 1 to a zoned counter, as the runtime does when its owner prints. */
static void bump(qmcob_operand *op) {
  if (!op || (op->storage_type != STRING && op->storage_type != NONE) ||
      !op->data.ptr)
    return;
  char *d = op->data.ptr;
  for (int i = length(op) - 1; i >= 0; --i) {
    if (d[i] != '9') {
      d[i] = d[i] >= '0' && d[i] < '9' ? d[i] + 1 : '1';
      return;
    }
    d[i] = '0';
  }
}

static void elems(int depth, int n, qmcob_elem *e);
static void lines(int depth, int n, qmcob_line *l);

static void governed(int depth, int en, qmcob_elem *e, int ln,
                     qmcob_line *l) {
  elems(depth, en, e);
  lines(depth, ln, l);
}

static void whens(int depth, int n, qmcob_when *w, const void *elem_array) {
  for (int i = 0; i < n; ++i) {
    indent(depth);
    printf("when type=%d cond=%d kind=%d", w[i].when_type, w[i].condition,
           w[i].elem_type);
    layout("srcsign", w[i].src_sign_layout);
    operand("src", w[i].src);
    printf(" srcpic=");
    text(w[i].src_picture);
    if (w[i].elem && w[i].elem == elem_array)
      printf(" !! elem shared with the owner");
    printf(" elems=%d lines=%d\n", w[i].elem_cnt, w[i].line_cnt);
    governed(depth + 1, w[i].elem_cnt, w[i].elem, w[i].line_cnt, w[i].lines);
  }
}

static void afters(int depth, int n, qmcob_after *a) {
  for (int i = 0; i < n; ++i) {
    indent(depth);
    printf("after type=%d control=%d kind=%d page=%d curr=%d",
           a[i].after_type, a[i].control_index, a[i].elem_type, a[i].page,
           a[i].curr_page);
    layout("srcsign", a[i].src_sign_layout);
    operand("src", a[i].src);
    printf(" srcpic=");
    text(a[i].src_picture);
    int k = a[i].control_index;
    printf(" backup=%s elems=%d lines=%d\n",
           !a[i].control_backup_addr ? "-"
           : k >= 1 && k <= current->control_cnt &&
                   zero(a[i].control_backup_addr,
                        current->control_st[k - 1].size)
               ? "zero"
               : "set",
           a[i].elem_cnt, a[i].line_cnt);
    governed(depth + 1, a[i].elem_cnt, a[i].elem, a[i].line_cnt, a[i].lines);
  }
}

static void elems(int depth, int n, qmcob_elem *e) {
  for (int i = 0; i < n; ++i) {
    indent(depth);
    printf("elem col=%d plus=%d bwz=%d pic=", e[i].col_num, e[i].is_plus,
           e[i].blank_when_zero);
    text(e[i].picture);
    printf(" kind=%d type=%d access=%d gensrc=%d sumref=%d", e[i].elem_type,
           e[i].src_type, e[i].access_way, e[i].is_gensrc,
           e[i].sum_refer_index);
    layout("sign", e[i].sign_layout);
    layout("srcsign", e[i].src_sign_layout);
    operand("src", e[i].src);
    operand("target", e[i].target);
    counter(e[i].sum_backup);
    printf(" srcpic=");
    text(e[i].src_picture);
    printf(" whens=%d afters=%d\n", e[i].when_cnt, e[i].after_cnt);
    whens(depth + 1, e[i].when_cnt, e[i].when, NULL);
    afters(depth + 1, e[i].after_cnt, e[i].after);
    counts(depth + 1, e[i].count_cnt, e[i].count_data);
  }
}

static void lines(int depth, int n, qmcob_line *l) {
  for (int i = 0; i < n; ++i) {
    indent(depth);
    printf("line num=%d plus=%d elems=%d whens=%d afters=%d%s\n",
           l[i].line_num, l[i].is_plus, l[i].elem_cnt, l[i].when_cnt,
           l[i].after_cnt, !l[i].elem_cnt && l[i].elem ? " !! elem" : "");
    elems(depth + 1, l[i].elem_cnt, l[i].elem);
    whens(depth + 1, l[i].when_cnt, l[i].when, l[i].elem);
    afters(depth + 1, l[i].after_cnt, l[i].after);
    counts(depth + 1, l[i].count_cnt, l[i].count_data);
  }
}

static void groups(const char *kind, int n, qmcob_rdd *g,
                   const char *detail) {
  printf("  %s %d%s\n", kind, n, (n == 0) != (g == NULL) ? " !! array" : "");
  for (int i = 0; i < n; ++i) {
    fresh = !detail || (g[i].root_name && detail[0] != '\1' &&
                        strcmp(g[i].root_name, detail) == 0);
    printf("    group name=");
    text(g[i].root_name);
    printf(" control=");
    text(g[i].control_name);
    printf(" final=%d next=%d/%d use=%d lines=%d\n", g[i].final_flag,
           g[i].is_next_group, g[i].plus_next, g[i].use_index, g[i].line_cnt);
    lines(3, g[i].line_cnt, g[i].lines);
    counts(3, g[i].count_cnt, g[i].count_data);
    if (detail && fresh)
      for (int k = 0; k < g[i].count_cnt; ++k)
        bump(g[i].count_data[k].count_src);
    if (g[i].use_index > 0 && fresh) {
      if (!decl_hook) {
        printf("    use %d -> no hook\n", g[i].use_index);
        continue;
      }
      long long r = (long long)decl_hook(g[i].use_index);
      printf("    use %d -> %lld, then", g[i].use_index, r);
      /* The declaratives may have described the group's operands again,
       * at the places they name now. */
      for (int l = 0; l < g[i].line_cnt; ++l)
        for (int k = 0; k < g[i].lines[l].elem_cnt; ++k) {
          operand("src", g[i].lines[l].elem[k].src);
          operand("target", g[i].lines[l].elem[k].target);
        }
      putchar('\n');
    }
  }
}

/* A 4-byte COMP-X field of the file control block. */
static unsigned compx4(const qmcob_char *b) {
  return (unsigned)b[0] << 24 | (unsigned)b[1] << 16 | (unsigned)b[2] << 8 |
         b[3];
}

void qmcob_vextrh(int stmt_type, qmcob_rcd *rcd, char *data_name) {
  current = rcd;
  printf("CALL %d %s ", ++calls,
         stmt_type == REPORT_GENERATE    ? "GENERATE"
         : stmt_type == REPORT_TERMINATE ? "TERMINATE"
                                         : "?");
  text(data_name);
  printf(" report=");
  text(rcd->report_name);
  printf(" hook=%s\n", decl_hook ? "set" : "null");
  /* Indexes without a section run none and answer PRINT-SWITCH. */
  static qmcob_report_decl_func probed;
  if (decl_hook && decl_hook != probed) {
    probed = decl_hook;
    long long r0 = (long long)decl_hook(0);
    long long r99 = (long long)decl_hook(99);
    printf("  use 0 -> %lld, use 99 -> %lld\n", r0, r99);
  }
  printf("  page %d/%d/%d/%d record_len=%d comma=%d", rcd->heading,
         rcd->firstDetail, rcd->lastDetail, rcd->pageLimit, rcd->record_len,
         rcd->decimal_comma);
  if (rcd->fcd)
    printf(" fcd.record=%s fcd.max=%u",
           rcd->fcd->record_pointer_x.ptr == rcd->record_addr ? "record_addr"
                                                              : "other",
           compx4(rcd->fcd->reclen_maximum));
  printf("\n  counters line=%d page=%d first=%d\n", *rcd->line_counter,
         *rcd->page_counter, *rcd->first_var);
  printf("  controls %d%s\n", rcd->control_cnt,
         (rcd->control_cnt == 0) != (rcd->control_st == NULL) ? " !! array"
                                                                : "");
  for (int i = 0; i < rcd->control_cnt; ++i) {
    qmcob_control *c = &rcd->control_st[i];
    int distinct = c->control_backup_addr != c->control_addr;
    for (int k = 0; k < rcd->control_cnt; ++k)
      if (k != i && rcd->control_st[k].control_backup_addr ==
                        c->control_backup_addr)
        distinct = 0;
    printf("    control name=");
    text(c->control_name);
    printf(" size=%d value=", c->size);
    bytes(c->control_addr, c->size);
    printf(" backup=%s%s\n", distinct ? "own" : "shared",
           zero(c->control_backup_addr, c->size) ? " zero" : "");
  }
  groups("RH", rcd->rh_cnt, rcd->rh, NULL);
  groups("PH", rcd->ph_cnt, rcd->ph, NULL);
  groups("CH", rcd->ch_cnt, rcd->ch, NULL);
  groups("DE", rcd->de_cnt, rcd->de, data_name ? data_name : "\1");
  groups("RF", rcd->rf_cnt, rcd->rf, NULL);
  groups("PF", rcd->pf_cnt, rcd->pf, NULL);
  groups("CF", rcd->cf_cnt, rcd->cf, NULL);
  fflush(stdout);
}
