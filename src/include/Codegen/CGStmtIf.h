// The generator of IF: evaluates the condition and ends the current block
// with the branch to the THEN block or to the ELSE/end block.
#ifndef QMCOB_CODEGEN_CGSTMTIF_H
#define QMCOB_CODEGEN_CGSTMTIF_H

#include "AST/StatementControl.h"

namespace qmcob {

class CGStmtIf {
public:
  CGStmtIf() {}
  ~CGStmtIf() {}

  void emitStmtIf(IfStatement *stmt);
};

} // namespace qmcob

#endif
