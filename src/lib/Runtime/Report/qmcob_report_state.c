/* The runtime's state records, binding a report for one statement, and the
 * stops of the library. */
#include "qmcob_report_int.h"

#include <stdarg.h>
#include <stdlib.h>
#include <string.h>

RPT_HIDDEN rpt_stmt qmcob_rpt_st;

/* Carry records, one per report file met so far. */
static rpt_carry *carry_head;
static qmcob_report_decl_func decl_func;

static rpt_carry *carry_for(qmcob_fcd *fcd) {
  for (rpt_carry *c = carry_head; c; c = c->next)
    if (c->fcd == fcd)
      return c;
  rpt_carry *c = calloc(1, sizeof *c);
  if (!c)
    qmcob_rpt_stop("Out of memory");
  c->fcd = fcd;
  c->advancing = 1;
  c->advancing_zero = 1;
  c->next = carry_head;
  carry_head = c;
  return c;
}

RPT_HIDDEN void qmcob_rpt_bind(qmcob_rcd *rcd) {
  qmcob_rpt_sum_free();
  qmcob_rpt_rolls_free();
  memset(&ST, 0, sizeof ST);
  ST.curr_rcd = rcd;
  ST.carry = carry_for(rcd->fcd);
  ST.line = *rcd->line_counter + 1;
}

RPT_HIDDEN void qmcob_rpt_store_line_counter(void) {
  if (ST.curr_rcd)
    *ST.curr_rcd->line_counter = ST.line - 1;
}

RPT_HIDDEN void qmcob_rpt_unbind(void) {
  qmcob_rpt_store_line_counter();
  qmcob_rpt_sum_free();
  qmcob_rpt_rolls_free();
  ST.curr_rcd = NULL;
  ST.carry = NULL;
}

QMCOB_REPORT_EXPORT void qmcob_report_set_decl_func(qmcob_report_decl_func fn) {
  decl_func = fn;
}

RPT_HIDDEN qmcob_report_decl_func qmcob_rpt_decl_func(void) {
  return decl_func;
}

/* The stops end the run as the other run-time errors do: the line on
 * standard error after what the run wrote, the condition after it, the
 * files closed (so the lines written so far stay in the report), status
 * 255. */
RPT_HIDDEN void qmcob_rpt_stop(const char *text) {
  const char *name = ST.curr_rcd && ST.curr_rcd->report_name
                         ? ST.curr_rcd->report_name
                         : "";
  qmcob_rpt_fatal(text,
                  "[QMCOB ERROR :: The report writer cannot go on with the "
                  "report %s: %s]",
                  name, text);
}

RPT_HIDDEN void qmcob_rpt_fatal(const char *text, const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  qmcob_run_error_stopv(text, fmt, ap);
}

RPT_HIDDEN void qmcob_rpt_context(decContext *ctx) {
  decContextDefault(ctx, DEC_INIT_BASE);
  ctx->traps = 0;
  ctx->digits = DECNUMDIGITS;
}
