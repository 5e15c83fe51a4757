/* A code-page map service that knows no map. */
int vsys_qmcobol_cpm_load(const char *name) {
  (void)name;
  return -1;
}
