// The procedure trace and READY TRACE / RESET TRACE.
#ifndef QMCOB_CODEGEN_CGSTMTTRACE_H
#define QMCOB_CODEGEN_CGSTMTTRACE_H

#include <string>

namespace qmcob {

class CFGBlock;
class ReadyTraceStatement;
class ResetTraceStatement;

class CGStmtTrace {
public:
  // Trace output at the start of a paragraph or section block.
  void emitStmtTrace(CFGBlock &block);
  void emitStmtReadyTrace(ReadyTraceStatement *stmt);
  void emitStmtResetTrace(ResetTraceStatement *stmt);
  // Prints `text` and a line end at run time.
  void emitProcedureOutput(const std::string &text);
};

} // namespace qmcob

#endif
