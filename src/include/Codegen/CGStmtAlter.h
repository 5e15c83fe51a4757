// ALTER and the alterable GO TO: the target of a GO TO that forms the whole
// of an altered paragraph is held in a per-paragraph variable; ALTER stores
// the number of its new target there and the GO TO branches by it.
#ifndef QMCOB_CODEGEN_CGSTMTALTER_H
#define QMCOB_CODEGEN_CGSTMTALTER_H

#include <vector>

namespace llvm {
class BasicBlock;
} // namespace llvm

namespace qmcob {

class AlterStatement;
class GotoStatement;

class CGStmtAlter {
public:
  void emitStmtAlter(AlterStatement *stmt);
  // Ends the current block with the branch of an altered GO TO, whose
  // original target is `original` (null for GO TO without a target). False
  // when no ALTER of the current program names the GO TO's paragraph.
  bool emitAlterableGoto(GotoStatement *stmt, llvm::BasicBlock *original);
  // Sends every GO TO that the current program's ALTERs change back to its
  // own target, as in the program's initial state (CANCEL, IS INITIAL).
  void emitResetAlters();
};

} // namespace qmcob

#endif
