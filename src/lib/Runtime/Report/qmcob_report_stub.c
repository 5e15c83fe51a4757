/* Placeholder of the report writer runtime: programs link against
   libqmcobReport; it provides no entries until the report writer exists. */
int qmcob_report_runtime_present(void) { return 0; }
