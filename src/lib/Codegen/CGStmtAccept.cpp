// Generation of ACCEPT.
#include "Codegen/CGStmtAccept.h"

#include "Codegen/CGEmit.h"

using namespace qmcob;

void CGStmtAccept::emitStmtAccept(AcceptStatement *) {
  codegenInternalError("ACCEPT is not generated yet");
}
void CGStmtAccept::emitStmtAcceptNormal(AcceptStatement *, unsigned) {
  codegenInternalError("ACCEPT is not generated yet");
}
void CGStmtAccept::emitStmtAcceptDateFormat(AcceptStatement *, unsigned) {
  codegenInternalError("ACCEPT is not generated yet");
}
