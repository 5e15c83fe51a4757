// The rule table of the intrinsic functions after the first 72 kinds.
#include "AST/IntrinsicRules.h"

#include "QmAssert.h"

#include <cstring>

namespace qmcob {

namespace {
const IntrinsicRule Rules[] = {
#define QMCOB_INTRINSIC_RULE(E, Least, Most, Args, Result, Digits, Scale)      \
  {E, Least, Most, Args, Result, Digits, Scale},
#include "AST/IntrinsicRules.def"
};
} // namespace

char IntrinsicRule::argument(size_t index) const {
  size_t n = std::strlen(Arguments);
  if (n == 0)
    return 0;
  return Arguments[index < n ? index : n - 1];
}

const IntrinsicRule *intrinsicRule(IntrinsicType kind) {
  if (kind < FN_TRIM)
    return nullptr;
  size_t i = kind - FN_TRIM;
  if (i >= sizeof Rules / sizeof Rules[0])
    return nullptr;
  QM_ASSERT(Rules[i].Kind == kind,
            "the intrinsic rule table is out of the order of the kinds");
  return &Rules[i];
}

} // namespace qmcob
