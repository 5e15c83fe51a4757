// SEARCH and SEARCH ALL.
#include "Codegen/CGStmtSearch.h"

#include "AST/StatementControl.h"
#include "Codegen/CGEmit.h"

namespace qmcob {

void CGStmtSearch::emitStmtSearch(SearchStatement *) {
  codegenInternalError("internal: SEARCH is not generated yet");
}

void CGStmtSearch::emitStmtSearchSerial(SearchStatement *) {
  codegenInternalError("internal: SEARCH is not generated yet");
}

void CGStmtSearch::emitStmtSearchBinary(SearchStatement *) {
  codegenInternalError("internal: SEARCH ALL is not generated yet");
}

} // namespace qmcob
