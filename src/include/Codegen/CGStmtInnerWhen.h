// The test of one EVALUATE case against the EVALUATE's subjects.
#ifndef QMCOB_CODEGEN_CGSTMTINNERWHEN_H
#define QMCOB_CODEGEN_CGSTMTINNERWHEN_H

namespace llvm {
class BasicBlock;
class Value;
} // namespace llvm

namespace qmcob {

class EvaluateWhen;
class InnerWhenStatement;

class CGStmtInnerWhen {
public:
  void emitStmtInnerWhen(InnerWhenStatement *stmt);
  // Tests the case's WHEN phrases in order: the first true one branches to
  // `thenBB`, none true to `elseBB`.
  void emitCaseCondition(InnerWhenStatement *stmt, llvm::BasicBlock *thenBB,
                         llvm::BasicBlock *elseBB);
  // The one-bit truth value of one WHEN phrase against the subjects.
  llvm::Value *emitWhenCondition(EvaluateWhen *when, InnerWhenStatement *stmt);
};

} // namespace qmcob

#endif
