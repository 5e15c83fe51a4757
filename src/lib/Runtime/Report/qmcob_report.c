/* GENERATE and TERMINATE: the entry of compiled programs and the statement
 * steps. */
#include "qmcob_report_int.h"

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

QMCOB_REPORT_EXPORT void qmcob_report_generate(qmcob_rcd *rcd,
                                               char *data_name) {
  (void)rcd;
  (void)data_name;
}

QMCOB_REPORT_EXPORT void qmcob_report_terminate(qmcob_rcd *rcd) { (void)rcd; }
