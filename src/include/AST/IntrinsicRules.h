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

// The two-byte class of a data category: DC_NATIONAL for national and
// national-edited, DC_DBCS for DBCS, DC_NONE for any other.
DataCategory twoByteClass(DataCategory c);

// Whether the text result of `kind` keeps the class of its text arguments
// (UPPER-CASE, LOWER-CASE, REVERSE, MAX, MIN, TRIM, CONCATENATE,
// SUBSTITUTE).
bool keepsTextClass(IntrinsicType kind);

// The two-byte class of an expression's value, known before it is
// evaluated: that of a national or DBCS item or a reference to one, of a
// national literal,
// DC_NATIONAL for NATIONAL-OF, and for a function whose text keeps its
// arguments' class the class all its arguments share; DC_NONE for any
// other value and for an operand the checker has not resolved. The
// checker types function results by it and the code generator works on
// their values by it.
DataCategory twoByteCategoryOf(Expression *e);

} // namespace qmcob

#endif
