// NEXT SENTENCE: a branch to the block after the sentence.
#include "Codegen/CGStmtNextSentence.h"

#include "AST/StatementControl.h"
#include "CGControlFlow.h"

using namespace llvm;

namespace qmcob {

void CGStmtNextSentence::emitStmtNextSentence(NextSentenceStatement *stmt) {
  QM_ASSERT(stmt, "NULL Reference");
  CFGBlock *sentence = stmt->getSentenceBlock();
  BasicBlock *next = sentence ? llvmBlockOf(sentence->getNextBlock()) : nullptr;
  if (!next) {
    codegenInternalError("internal: NEXT SENTENCE without the block after "
                         "its sentence");
    return;
  }
  emitBr(next);
}

} // namespace qmcob
