/* Needs a routine that no library defines: it loads only with lazy
 * binding. */
extern int qm_no_such_routine(void);
int UNRES(void) { return qm_no_such_routine(); }
