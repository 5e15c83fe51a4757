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

} // namespace qmcob

#endif
