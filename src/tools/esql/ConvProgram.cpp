// The converter over a program and its source units.
#include "EsqlConverter.h"
#include "EsqlWalk.h"

namespace tarpan {

int EsqlConverter::convert(Program *n) {
  Marked = 0;
  esql::eachUnit(n, [this](SourceUnit *u) { convert(u); });
  return 1;
}

// Nested programs are converted like the outer one, each with its own
// description placeholder.
int EsqlConverter::convert(SourceUnit *n) {
  if (n->getDataDivision())
    convert(n->getDataDivision());
  if (n->getProcDiv())
    convert(n->getProcDiv());
  ESQL_EACH(n, NestedList, [this](SourceUnit *u) { convert(u); });
  return 1;
}

} // namespace tarpan
