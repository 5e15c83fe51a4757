/* A library the MISSING_DEP fakes link to and that is not there when they
 * are loaded. */
void fakeDependency(void) {}
