/* Needs libqmgone.so, which the test removes after linking. */
extern int qm_gone(void);
int DEPMISS(void) { return qm_gone(); }
