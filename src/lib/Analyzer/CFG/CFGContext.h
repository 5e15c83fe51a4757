// The code-generation context as the graph builder sees it: the current CFG
// function, the sentence block, the NEXT SENTENCE flag, the perform-after
// stack and the report-declaratives function. They live in the process-wide
// TopLevel; until that class is part of the build, a local object with the
// same operations stands in for it.
#ifndef QMCOB_LIB_ANALYZER_CFG_CFGCONTEXT_H
#define QMCOB_LIB_ANALYZER_CFG_CFGCONTEXT_H

#include "Analyzer/CFG/CFG.h"

#if __has_include("AST/TopLevel.h")
#include "AST/TopLevel.h"
#define QMCOB_CFG_HAVE_TOPLEVEL 1
#elif __has_include("Analyzer/TopLevel.h")
#include "Analyzer/TopLevel.h"
#define QMCOB_CFG_HAVE_TOPLEVEL 1
#endif

namespace qmcob {

#ifdef QMCOB_CFG_HAVE_TOPLEVEL
typedef TopLevel CFGContext;
#else
class CFGContext {
public:
  QMCOB_GETSET(CFGBlock *, CurrentSentenceCFGBlock, SentenceBlock)
  QMCOB_GETSET(CFGFunc *, CurrentCFGFunction, CurFunc)
  QMCOB_GETSET(bool, HaveNextSentence, HaveNextSentence)
  QMCOB_GETSET(CFGFunc *, RptDeclCFGFunction, RptDeclFunc)
  void addPerformAfter(CFGBlock *b) {
    if (!PerformAfter)
      PerformAfter = new CFGBlockList();
    PerformAfter->push_back(b);
  }
  void removePerformAfter() { PerformAfter->pop_back(); }
  CFGBlockListIt getPerformAfterEnd() { return PerformAfter->end(); }

private:
  CFGBlock *SentenceBlock = nullptr;
  CFGFunc *CurFunc = nullptr;
  bool HaveNextSentence = false;
  CFGFunc *RptDeclFunc = nullptr;
  CFGBlockList *PerformAfter = nullptr;
};
#endif

// The context of the process.
CFGContext &cfgContext();

} // namespace qmcob

#endif
