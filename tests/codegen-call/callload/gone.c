/* Defines the routine that DEPMISS calls; its result is zero. */
int qm_gone(void) { return 0; }
