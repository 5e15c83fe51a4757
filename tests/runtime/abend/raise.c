/* RAISESIG: raises the signal that its eight-byte argument names (FPE,
 * ILL, BUS, SEGV, ABRT, TERM, INT, HUP), as a fault or a kill would. */
#include <signal.h>
#include <string.h>

int RAISESIG(const char *name) {
  static const struct { const char *name; int sig; } sigs[] = {
      {"FPE", SIGFPE}, {"ILL", SIGILL}, {"BUS", SIGBUS}, {"SEGV", SIGSEGV},
      {"ABRT", SIGABRT}, {"TERM", SIGTERM}, {"INT", SIGINT}, {"HUP", SIGHUP}};
  for (size_t i = 0; i < sizeof sigs / sizeof sigs[0]; ++i) {
    size_t n = strlen(sigs[i].name);
    if (strncmp(name, sigs[i].name, n) == 0 && (name[n] == ' ' || n == 8))
      raise(sigs[i].sig);
  }
  return 0;
}
