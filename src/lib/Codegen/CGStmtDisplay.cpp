// Generation of DISPLAY.
#include "Codegen/CGStmtDisplay.h"

#include "Codegen/CGEmit.h"

using namespace qmcob;

void CGStmtDisplay::emitStmtDisplay(DisplayStatement *) {
  codegenInternalError("DISPLAY is not generated yet");
}
void CGStmtDisplay::callDisplayFunction(Expression *,
                                        std::vector<llvm::Value *> &) {
  codegenInternalError("DISPLAY is not generated yet");
}
void CGStmtDisplay::callDisplayFunctionLinkage(Expression *,
                                               std::vector<llvm::Value *> &) {
  codegenInternalError("DISPLAY is not generated yet");
}
llvm::Value *CGStmtDisplay::getOperandValueUnsignedZoned(Expression *) {
  codegenInternalError("DISPLAY is not generated yet");
  return nullptr;
}
llvm::Value *CGStmtDisplay::getOperandValuePacked(Expression *) {
  codegenInternalError("DISPLAY is not generated yet");
  return nullptr;
}
llvm::Value *CGStmtDisplay::getOperandValueCommon(Expression *) {
  codegenInternalError("DISPLAY is not generated yet");
  return nullptr;
}
