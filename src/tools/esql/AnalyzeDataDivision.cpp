// The analyzer's data-division step: nothing to analyze yet.
#include "EsqlAnalyzer.h"

namespace tarpan {

int EsqlAnalyzer::analyze(DataDivision *) { return 1; }

} // namespace tarpan
