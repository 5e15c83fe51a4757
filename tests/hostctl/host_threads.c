/* A host program that calls IGYCRCTL from several threads at once: each of
 * THREADS threads (default 4) makes CALLS calls (default 3) and prints
 * "T<thread> rc=<result>" after each. */
#include <pthread.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

typedef struct {
  uint16_t len;
  char opt[5];
  char pad;
} IgyOption;
typedef struct {
  uint16_t cnt;
  char dd[6][8];
} IgyCompilerDd;
extern int IGYCRCTL(IgyOption *, IgyCompilerDd *);

static int calls = 3;
static pthread_mutex_t print_lock = PTHREAD_MUTEX_INITIALIZER;

static void *caller(void *arg) {
  long k = (long)arg;
  for (int i = 0; i < calls; i++) {
    IgyOption o;
    IgyCompilerDd d;
    memset(&o, 0, sizeof o);
    o.len = 5;
    memcpy(o.opt, "ADATA", 5);
    memset(&d, ' ', sizeof d);
    d.cnt = 2;
    memcpy(d.dd[0], "SYSPGM", 6);
    memcpy(d.dd[1], "SYSADATA", 8);
    int rc = IGYCRCTL(&o, &d);
    pthread_mutex_lock(&print_lock);
    printf("T%ld rc=%d\n", k, rc);
    fflush(stdout);
    pthread_mutex_unlock(&print_lock);
  }
  return NULL;
}

int main(int argc, char **argv) {
  int n = argc > 1 ? atoi(argv[1]) : 4;
  if (argc > 2)
    calls = atoi(argv[2]);
  if (n < 1 || n > 16 || calls < 1)
    return 2;
  pthread_t t[16];
  for (long k = 0; k < n; k++)
    if (pthread_create(&t[k], NULL, caller, (void *)k) != 0)
      return 2;
  for (int k = 0; k < n; k++)
    pthread_join(t[k], NULL);
  return 0;
}
