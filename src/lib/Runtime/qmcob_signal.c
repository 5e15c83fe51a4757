/* The ends of a run that a signal makes: a storage access fault, a bus
 * error, an arithmetic fault, an illegal instruction, a stack run out, an
 * abort, and SIGTERM, SIGINT, SIGHUP and SIGPIPE (a write into a pipe
 * whose reader has gone, as of `job | head`). Before the run ends, what DISPLAY
 * holds is written and the run unit's files are closed as at its normal
 * end, so that what the program wrote is kept. */
#include "qmcob_rt.h"

#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <ucontext.h>
#include <unistd.h>

/* The record-file handler's answer to a signal: 1 when the signal came
 * inside one of its calls, whose files a close from here must not touch;
 * with `defer` it raises the signal again as soon as that call returns. */
extern int VEXTFH_signal(int sig, int defer) __attribute__((weak));
/* Closes what the handler still has open after the run unit's files are
 * closed: a file whose OPEN returned just before the signal came, before
 * the program recorded it. */
extern void VEXTFH_end(void) __attribute__((weak));

/* Seconds the close of the files may take before the run ends without it. */
enum { CLOSE_SECONDS = 20 };

/* How a signal ends the run: a fault ends it with status 255 and its line;
 * any other signal, once the files are closed, ends it as the signal does
 * by default (after its line, when it has one). */
typedef struct {
  int sig;
  int fault;
  const char *line;
} ending_t;

#define FAULT_HEAD "[QMCOB ERROR :: the run ended abnormally: "
static const ending_t endings[] = {
    {SIGSEGV, 1,
     FAULT_HEAD "a storage access fault (SIGSEGV), such as a LINKAGE item "
                "used without storage\t]\n"},
    {SIGBUS, 1,
     FAULT_HEAD "a storage access fault (SIGBUS), such as a LINKAGE item "
                "used without storage\t]\n"},
    {SIGFPE, 1, FAULT_HEAD "an arithmetic fault (SIGFPE)\t]\n"},
    {SIGILL, 1, FAULT_HEAD "an illegal instruction (SIGILL)\t]\n"},
    /* The abort has printed its own report. */
    {SIGABRT, 0, NULL},
    {SIGTERM, 0, "[QMCOB ERROR :: the run was ended by SIGTERM\t]\n"},
    {SIGINT, 0, "[QMCOB ERROR :: the run was ended by SIGINT\t]\n"},
    {SIGHUP, 0, "[QMCOB ERROR :: the run was ended by SIGHUP\t]\n"},
    {SIGPIPE, 0, "[QMCOB ERROR :: the run was ended by SIGPIPE\t]\n"},
};
static const char stack_line[] =
    FAULT_HEAD "the stack is exhausted (SIGSEGV), such as by a PERFORM or "
               "CALL that recurses without end\t]\n";
static const char late_line[] =
    FAULT_HEAD "its files could not be closed in time\t]\n";

static volatile sig_atomic_t ending = 0;
static uintptr_t stack_top = 0;

/* Output under way that a signal which can wait must not cut (a DISPLAY
 * line being written: written again from here it would show twice), and
 * the signal that waits for its end. */
static volatile sig_atomic_t holding = 0;
static volatile sig_atomic_t held = 0;

void _qmcob_signals_hold(void) { ++holding; }

void _qmcob_signals_release(void) {
  if (--holding == 0 && held) {
    int sig = held;
    held = 0;
    raise(sig);
  }
}

/* Gives `sig` the plain handler `fn` (or SIG_DFL, SIG_IGN), no signal held
 * while it runs. */
static void set_action(int sig, void (*fn)(int), int flags) {
  struct sigaction sa;
  memset(&sa, 0, sizeof sa);
  sa.sa_handler = fn;
  sa.sa_flags = flags;
  sigemptyset(&sa.sa_mask);
  sigaction(sig, &sa, NULL);
}

/* Whether `sig` still has its default action. */
static int has_default(int sig) {
  struct sigaction old;
  return sigaction(sig, NULL, &old) == 0 && !(old.sa_flags & SA_SIGINFO) &&
         old.sa_handler == SIG_DFL;
}

static void put(const char *text) {
  ssize_t ignored = write(2, text, strlen(text));
  (void)ignored;
}

/* The close took too long (it may wait on a lock that the interrupted code
 * holds): the run ends without it. */
static void too_late(int sig) {
  (void)sig;
  put(late_line);
  _exit(255);
}

static void start_watch(void) {
  set_action(SIGALRM, too_late, SA_ONSTACK);
  alarm(CLOSE_SECONDS);
}

/* A fault at the stack pointer of the main thread: its stack ran out (a
 * call pushes just below the pointer, a new frame is written above it). */
static int stack_exhausted(const siginfo_t *info, void *context) {
#ifdef REG_RSP
  if (info->si_signo != SIGSEGV || info->si_code <= 0 || !context ||
      !stack_top)
    return 0;
  uintptr_t addr = (uintptr_t)info->si_addr;
  uintptr_t sp =
      (uintptr_t)((ucontext_t *)context)->uc_mcontext.gregs[REG_RSP];
  return addr < stack_top && addr + (1u << 20) >= sp && addr <= sp + (1u << 20);
#else
  (void)info;
  (void)context;
  return 0;
#endif
}

static void signal_end(int sig, siginfo_t *info, void *context) {
  /* A fault while the files are being closed: they stay as at their last
   * commit. */
  if (ending)
    _exit(255);
  const ending_t *e = NULL;
  for (size_t i = 0; i < sizeof endings / sizeof endings[0]; ++i)
    if (endings[i].sig == sig)
      e = &endings[i];
  if (!e)
    return;
  int deferrable = !e->fault && sig != SIGABRT;
  /* Inside the file handler a signal that can wait does so until its call
   * returns; after a fault there, its files stay as at their last commit. */
  if (holding && deferrable) {
    held = sig;
    start_watch();
    return;
  }
  int inside = VEXTFH_signal ? VEXTFH_signal(sig, deferrable) : 0;
  if (inside && deferrable) {
    start_watch();
    return;
  }
  ending = 1;
  start_watch();
  /* Output into a pipe whose reader has gone fails from here on instead of
   * raising SIGPIPE again, which would end the run before its files are
   * closed. */
  set_action(SIGPIPE, SIG_IGN, 0);
  /* A fault inside the output leaves its line as far as it got. */
  int writing = holding;
  if (!writing) {
    qmcob_display_upon_sysout(NULL, 0, NULL, 1, 0);
    fflush(stdout);
  }
  put(stack_exhausted(info, context) ? stack_line : e->line ? e->line : "");
  if (!inside) {
    qmcob_fcd_close_all();
    if (VEXTFH_end)
      VEXTFH_end();
  }
  if (!writing)
    fflush(stdout);
  if (e->fault)
    _exit(255);
  set_action(sig, SIG_DFL, 0);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, sig);
  sigprocmask(SIG_UNBLOCK, &only, NULL);
  raise(sig);
  _exit(128 + sig);
}

/* A write past the file size limit (ulimit -f) fails with EFBIG, which the
 * file handler reports as status 34, instead of ending the run. A handler
 * rather than SIG_IGN, so that a program the run starts gets the default. */
static void size_limit_met(int sig) { (void)sig; }

static void catch_size_limit(void) {
  if (has_default(SIGXFSZ))
    set_action(SIGXFSZ, size_limit_met, SA_RESTART);
}

/* Installed once, for the signals that still have their default action, so
 * that a debugger's, a sanitizer's or a calling C program's own handler, or
 * a signal the parent ignores (nohup), stays as it is. The handler runs on
 * a stack of its own, so that a stack run out is reported too; the
 * asynchronous signals wait while it runs, and a fault during it ends the
 * run at once. */
void _qmcob_catch_signals(void) {
  static char own_stack[256 * 1024];
  stack_top = (uintptr_t)__builtin_frame_address(0);
  int stack_set = 0;
  catch_size_limit();
  for (size_t i = 0; i < sizeof endings / sizeof endings[0]; ++i) {
    if (!has_default(endings[i].sig))
      continue;
    if (!stack_set) {
      stack_t cur;
      if (sigaltstack(NULL, &cur) == 0 && (cur.ss_flags & SS_DISABLE)) {
        stack_t ss;
        memset(&ss, 0, sizeof ss);
        ss.ss_sp = own_stack;
        ss.ss_size = sizeof own_stack;
        sigaltstack(&ss, NULL);
      }
      stack_set = 1;
    }
    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_sigaction = signal_end;
    sa.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
    sigemptyset(&sa.sa_mask);
    sigaddset(&sa.sa_mask, SIGTERM);
    sigaddset(&sa.sa_mask, SIGINT);
    sigaddset(&sa.sa_mask, SIGHUP);
    sigaddset(&sa.sa_mask, SIGPIPE);
    sigaction(endings[i].sig, &sa, NULL);
  }
}
