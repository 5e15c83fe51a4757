/* SEARCH ALL with several keys: which half of the table holds the entry. */
#include "qmcob_rt.h"

#include <stdarg.h>

/* cnt counts itself and the (equal, greater) pair of each key. */
QMCOB_EXPORT int qmcob_choice_index_for_search(int cnt, ...) {
  int keys = (cnt - 1) / 2;
  va_list ap;
  va_start(ap, cnt);
  int result = 0;
  for (int k = 0; k < keys; ++k) {
    int equal = va_arg(ap, int);
    int greater = va_arg(ap, int);
    result = greater;
    if (!equal)
      break;
  }
  va_end(ap);
  return result;
}
