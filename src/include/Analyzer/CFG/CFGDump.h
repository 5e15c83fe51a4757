// A textual dump of a control-flow graph module: its globals, every
// function with its entries, and every block with its elements and links.
#ifndef QMCOB_ANALYZER_CFG_CFGDUMP_H
#define QMCOB_ANALYZER_CFG_CFGDUMP_H

#include <ostream>

#include "Analyzer/CFG/CFG.h"

namespace qmcob {

// Writes the module, and after its functions the report-declaratives
// function when one is given.
void dumpCFGModule(std::ostream &os, CFGModule &module,
                   CFGFunc *rptDeclFunc = nullptr);

// Writes one function.
void dumpCFGFunc(std::ostream &os, CFGFunc &func);

} // namespace qmcob

#endif
