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
struct FirstArity {
  IntrinsicType Kind;
  IntrinsicArity Arity;
};

const FirstArity FirstKinds[] = {
#define QMCOB_INTRINSIC_ARGUMENTS(E, Least, Most, Args) {E, {Least, Most, Args}},
#include "AST/IntrinsicArguments.def"
};

// The letter at `index` of a rule's argument letters, the last one
// standing for every further argument.
char letterAt(const char *letters, size_t index) {
  size_t n = std::strlen(letters);
  if (n == 0)
    return 0;
  return letters[index < n ? index : n - 1];
}
} // namespace

char IntrinsicRule::argument(size_t index) const {
  return letterAt(Arguments, index);
}

char IntrinsicArity::argument(size_t index) const {
  return letterAt(Arguments, index);
}

bool intrinsicArity(IntrinsicType kind, IntrinsicArity &out) {
  if (const IntrinsicRule *rule = intrinsicRule(kind)) {
    out.Least = rule->Least;
    out.Most = rule->Most;
    out.Arguments = rule->Arguments;
    return true;
  }
  if (kind < 1 || kind >= FN_TRIM)
    return false;
  const FirstArity &first = FirstKinds[kind - 1];
  QM_ASSERT(first.Kind == kind,
            "the argument table is out of the order of the kinds");
  out = first.Arity;
  return true;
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
