// The fixed words of operator and test kinds, shared by the expression and
// condition elements: each table is indexed by the kind's value, and a kind
// without a word (or outside the table) gives null.
#ifndef TARPAN_XMLQMMINER_EXPRESSIONWORDS_H
#define TARPAN_XMLQMMINER_EXPRESSIONWORDS_H

#include <cstddef>

#include "Expression.h"

namespace tarpan {
namespace xmlwords {

template <std::size_t N>
const char *lookup(const char *const (&table)[N], long long kind) {
  if (kind < 0 || static_cast<unsigned long long>(kind) >= N)
    return nullptr;
  return table[kind];
}

// "GT", "LT", "EQ", "GE", "LE", "NE"; none for REL_OP_NONE, REL_OP_NOT_NONE.
const char *relational(RelationalConditionType kind);

} // namespace xmlwords
} // namespace tarpan

#endif
