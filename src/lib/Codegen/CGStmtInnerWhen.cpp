// The WHEN tests of EVALUATE.
#include "Codegen/CGStmtInnerWhen.h"

#include "AST/StatementControl.h"
#include "Codegen/CGEmit.h"

namespace qmcob {

void CGStmtInnerWhen::emitStmtInnerWhen(InnerWhenStatement *) {
  codegenInternalError("internal: EVALUATE WHEN is not generated yet");
}

void CGStmtInnerWhen::emitCaseCondition(InnerWhenStatement *, llvm::BasicBlock *, llvm::BasicBlock *) {
  codegenInternalError("internal: EVALUATE WHEN is not generated yet");
}

llvm::Value *CGStmtInnerWhen::emitWhenCondition(EvaluateWhen *, InnerWhenStatement *) {
  codegenInternalError("internal: EVALUATE WHEN is not generated yet");
  return nullptr;
}

} // namespace qmcob
