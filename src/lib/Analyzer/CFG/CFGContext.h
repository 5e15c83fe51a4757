// The code-generation context as the graph builder uses it: the current CFG
// function, the sentence block, the NEXT SENTENCE flag, the perform-after
// stack and the report-declaratives function, all kept in TopLevel.
#ifndef QMCOB_LIB_ANALYZER_CFG_CFGCONTEXT_H
#define QMCOB_LIB_ANALYZER_CFG_CFGCONTEXT_H

#include "Analyzer/CFG/CFG.h"
#include "Analyzer/TopLevel.h"

namespace qmcob {

typedef TopLevel CFGContext;

// The context of the process.
inline CFGContext &cfgContext() { return *TopLevel::getTopLevelInstance(""); }

} // namespace qmcob

#endif
