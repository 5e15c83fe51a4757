// The analyzer over a program and its source units.
#include "EsqlAnalyzer.h"
#include "EsqlWalk.h"

namespace tarpan {

int EsqlAnalyzer::analyze(Program *n) {
  esql::eachUnit(n, [this](SourceUnit *u) { analyze(u); });
  return 1;
}

int EsqlAnalyzer::analyze(SourceUnit *n) {
  if (n->getDataDivision())
    analyze(n->getDataDivision());
  if (n->getProcDiv())
    analyze(n->getProcDiv());
  return 1;
}

} // namespace tarpan
