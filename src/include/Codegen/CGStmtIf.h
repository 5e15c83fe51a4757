// The generator of IF: evaluates the condition and ends the current block
// with the branch to the THEN block or to the ELSE/end block.
#ifndef QMCOB_CODEGEN_CGSTMTIF_H
#define QMCOB_CODEGEN_CGSTMTIF_H

#include "AST/StatementControl.h"

namespace llvm {
class BasicBlock;
} // namespace llvm

namespace qmcob {

class CGStmtIf {
public:
  CGStmtIf() {}
  ~CGStmtIf() {}

  void emitStmtIf(IfStatement *stmt);

  // The targets of a two-way statement (IF, ON): the THEN block, and the
  // ELSE block or, without one, the end block of the current graph block.
  // False, with an internal error, when the graph lacks them.
  static bool getBranchTargets(const char *statement, llvm::BasicBlock *&thenBB,
                               llvm::BasicBlock *&falseBB);
};

} // namespace qmcob

#endif
