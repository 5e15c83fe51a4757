/*
 * Prints CALLED and flushes it at once, then returns zero.
 */
#include <stdio.h>
int TWICE(void) { puts("CALLED"); fflush(stdout); return 0; }
