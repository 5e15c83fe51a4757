// The rule table of the intrinsic functions after the first 72 kinds.
#include "AST/IntrinsicRules.h"

#include "AST/DescriptionData.h"
#include "QmAssert.h"

#include "llvm/Support/Casting.h"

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

DataCategory twoByteClass(DataCategory c) {
  switch (c) {
  case DC_NATIONAL:
  case DC_NATIONAL_EDITED:
    return DC_NATIONAL;
  case DC_DBCS:
    return DC_DBCS;
  default:
    return DC_NONE;
  }
}

bool keepsTextClass(IntrinsicType kind) {
  switch (kind) {
  case FN_UPPER_CASE:
  case FN_LOWER_CASE:
  case FN_REVERSE:
  case FN_MAX:
  case FN_MIN:
  case FN_TRIM:
  case FN_TRIM_LEADING:
  case FN_TRIM_TRAILING:
  case FN_CONCATENATE:
  case FN_SUBSTITUTE:
  case FN_SUBSTITUTE_CASE:
    return true;
  default:
    return false;
  }
}

DataCategory twoByteCategoryOf(Expression *e) {
  if (auto *fn = llvm::dyn_cast<FunctionIdentifierExpression>(e)) {
    if (fn->getIntrinsicType() == FN_NATIONAL_OF)
      return DC_NATIONAL;
    if (!keepsTextClass(fn->getIntrinsicType()) ||
        fn->getFunctionArgListSize() == 0)
      return DC_NONE;
    DataCategory shared = twoByteCategoryOf(*fn->getFunctionArgListBegin());
    for (auto it = fn->getFunctionArgListBegin(),
              end = fn->getFunctionArgListEnd();
         it != end && shared != DC_NONE; ++it)
      if (twoByteCategoryOf(*it) != shared)
        shared = DC_NONE;
    return shared;
  }
  switch (e->getExprType()) {
  case ET_NONNUMERIC_LITERAL: {
    NonNumericLiteralType k =
        llvm::cast<NonNumericLiteralExpression>(e)->getLiteralType();
    if (k == NNLT_DBCS)
      return DC_DBCS;
    return k == NNLT_NATIONAL || k == NNLT_NATIONAL_HEX ? DC_NATIONAL
                                                         : DC_NONE;
  }
  case ET_DATA_IDENTIFIER: {
    // A reference to a national or DBCS item holds its item's characters.
    const DataDescription *item =
        llvm::cast<DataIdentifierExpression>(e)->getDataDescription();
    return item ? twoByteClass(item->getDataCategory()) : DC_NONE;
  }
  case ET_FIGURATIVE_LITERAL: {
    auto *fig = llvm::cast<FigurativeLiteralExpression>(e);
    FigurativeType t = fig->getFigurativeType();
    if ((t == FT_ALL || t == FT_SYMBOLIC) && !fig->getLiteral())
      return DC_NONE;
    if (t == FT_NONE)
      return DC_NONE;
    break;
  }
  case ET_NUMERIC_LITERAL:
  case ET_ARITHMETIC:
    break;
  default:
    // No special register holds national or DBCS characters.
    return DC_NONE;
  }
  return twoByteClass(e->getDataCategory());
}

} // namespace qmcob
