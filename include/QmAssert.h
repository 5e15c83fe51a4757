/* Always-on fatal assertion of the whole suite (C and C++).
 *
 * QM_ASSERT(cond, "text") prints the C library's assertion report with the
 * asserted expression written as `cond && "text"` and aborts. Unlike assert()
 * it is never compiled out by NDEBUG. QM_UNREACHABLE("text") is the form for
 * states that cannot happen (the report reads `0 && "text"`). */
#ifndef QM_ASSERT_H
#define QM_ASSERT_H

#include <stdio.h>
#include <stdlib.h>

#ifdef __cplusplus
extern "C" {
#endif

__attribute__((noreturn, cold, unused)) static void
qm_assert_fail(const char *expr, const char *text, const char *file,
               unsigned line, const char *func) {
  fflush(stdout);
  if (text && *text)
    fprintf(stderr, "%s:%u: %s: Assertion `%s && \"%s\"' failed.\n", file,
            line, func, expr, text);
  else
    fprintf(stderr, "%s:%u: %s: Assertion `%s' failed.\n", file, line, func,
            expr);
  fflush(stderr);
  abort();
}

#ifdef __cplusplus
}
#endif

#define QM_ASSERT(cond, text)                                                  \
  ((cond) ? (void)0                                                            \
          : qm_assert_fail(#cond, text, __FILE__, __LINE__, __func__))

#define QM_UNREACHABLE(text)                                                   \
  qm_assert_fail("0", text, __FILE__, __LINE__, __func__)

#endif /* QM_ASSERT_H */
