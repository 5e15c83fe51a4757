/* The statement's sum list. */
#include "qmcob_report_int.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

RPT_HIDDEN refer_report_sum_t *qmcob_rpt_sum_append(int64_t sum,
                                                    const decNumber *dec) {
  refer_report_sum_t *n = calloc(1, sizeof *n);
  if (!n)
    qmcob_rpt_stop("Out of memory");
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

RPT_HIDDEN refer_report_sum_t *qmcob_rpt_sum_find(int index) {
  int seen = 0;
  for (refer_report_sum_t *n = ST.rpt_sum_t; n && seen < ST.sum_cnt;
       n = n->next, ++seen)
    if (n->index == index)
      return n;
  return NULL;
}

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
