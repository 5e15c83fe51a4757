/* Stands in for the runtime libraries that the driver links every program
 * with, so that driver tests link without the real runtime. */
void qmcob_driver_test_stub(void) {}
