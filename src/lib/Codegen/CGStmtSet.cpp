// SET.
#include "Codegen/CGStmtSet.h"

#include "AST/StatementData.h"
#include "Codegen/CGEmit.h"

namespace qmcob {

void CGStmtSet::emitStmtSet(SetStatement *) {
  codegenInternalError("internal: SET is not generated yet");
}

void CGStmtSet::emitSetItem(SetItem *) {
  codegenInternalError("internal: SET is not generated yet");
}

void CGStmtSet::emitSetItemToMnemonic(SetToValue *, Word *) {
  codegenInternalError("internal: SET TO ON/OFF is not generated yet");
}

void CGStmtSet::emitSetItemToType(SetToValue *, IdentifierExpression *) {
  codegenInternalError("internal: SET TO is not generated yet");
}

void CGStmtSet::emitSetItemUpDown(SetToValue *, IdentifierExpression *, bool) {
  codegenInternalError("internal: SET UP/DOWN BY is not generated yet");
}

} // namespace qmcob
