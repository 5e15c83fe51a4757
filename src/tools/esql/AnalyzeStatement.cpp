// The analyzer's statement dispatch and its EXEC step.
#include "EsqlAnalyzer.h"

namespace tarpan {

// The analyzer goes no deeper than the statements of a sentence.
int EsqlAnalyzer::analyze(Statement *n) {
  if (n->getType() == STMT_EXEC_SQL)
    return analyze(static_cast<ExecStatement *>(n));
  return 1;
}

// Nothing to analyze yet.
int EsqlAnalyzer::analyze(ExecStatement *) { return 1; }

} // namespace tarpan
