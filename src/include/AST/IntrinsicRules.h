// The argument and result rules of the intrinsic functions that follow the
// first 72 kinds (IntrinsicRules.def), shared by the checker and the code
// generator.
#ifndef QMCOB_AST_INTRINSICRULES_H
#define QMCOB_AST_INTRINSICRULES_H

#include "AST/Expression.h"

namespace qmcob {

enum IntrinsicResultKind { RK_TEXT, RK_INT, RK_DEC, RK_DOUBLE };

struct IntrinsicRule {
  IntrinsicType Kind;
  unsigned Least;
  unsigned Most;
  const char *Arguments;
  IntrinsicResultKind Result;
  unsigned Digits;
  int Scale;

  // The letter of the argument at `index` (0-based): the last letter
  // stands for every further one.
  char argument(size_t index) const;
};

// The rule of a kind after the first 72; null for the others.
const IntrinsicRule *intrinsicRule(IntrinsicType kind);

// How many arguments a function takes and of which class, for every kind
// (IntrinsicArguments.def for the first 72, the rule table after them).
struct IntrinsicArity {
  unsigned Least = 0;
  unsigned Most = 0;
  const char *Arguments = "";

  // The letter of the argument at `index`, as IntrinsicRule::argument.
  char argument(size_t index) const;
};

// The arity of `kind`; false for a kind that no table holds.
bool intrinsicArity(IntrinsicType kind, IntrinsicArity &out);

} // namespace qmcob

#endif
