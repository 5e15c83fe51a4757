// COMPUTE, ADD, SUBTRACT, MULTIPLY and DIVIDE; ROUNDED and size-error control.
#include "Codegen/CGStmtArith.h"

#include "Codegen/CGEmit.h"
#include "Codegen/CGExpr.h"
#include "Codegen/PredefinedVariables.h"

using namespace llvm;

namespace qmcob {

void CGStmtArith::emitStmtCompute(ComputeStatement *) {
  codegenInternalError("COMPUTE is not generated yet");
}
void CGStmtArith::emitStmtAdd(AddStatement *stmt) {
  if (stmt->getType() == AST_CORRESPONDING)
    return emitStmtAddCorrespond(stmt);
  emitStmtAddElem(stmt);
}
void CGStmtArith::emitStmtAddCorrespond(AddStatement *) {
  codegenInternalError("ADD CORRESPONDING is not generated yet");
}
void CGStmtArith::emitStmtAddElem(AddStatement *) {
  codegenInternalError("ADD is not generated yet");
}
void CGStmtArith::emitStmtSubtract(SubtractStatement *stmt) {
  if (stmt->getType() == SUB_CORRESPONDING)
    return emitStmtSubtractCorrespond(stmt);
  emitStmtSubtractElem(stmt);
}
void CGStmtArith::emitStmtSubtractCorrespond(SubtractStatement *) {
  codegenInternalError("SUBTRACT CORRESPONDING is not generated yet");
}
void CGStmtArith::emitStmtSubtractElem(SubtractStatement *) {
  codegenInternalError("SUBTRACT is not generated yet");
}
void CGStmtArith::emitStmtMultiply(MultiplyStatement *) {
  codegenInternalError("MULTIPLY is not generated yet");
}
void CGStmtArith::emitStmtDivide(DivideStatement *) {
  codegenInternalError("DIVIDE is not generated yet");
}
Value *CGStmtArith::getRoundedValue(CGExpr &, Value *value, Expression *) {
  codegenInternalError("ROUNDED is not generated yet");
  return value;
}
Value *CGStmtArith::getRoundedValueDecNumber(CGExpr &, Value *value,
                                             Expression *) {
  codegenInternalError("ROUNDED is not generated yet");
  return value;
}
Value *CGStmtArith::getRoundedValueBinary(CGExpr &, Value *value,
                                          Expression *) {
  codegenInternalError("ROUNDED is not generated yet");
  return value;
}
void CGStmtArith::updateCheckVarIfOnSizeErrorOccurs(Int32Var *, Value *) {
  codegenInternalError("size error is not generated yet");
}
void CGStmtArith::emitExceptionHandlerBlockControl(Int32Var *, bool) {
  codegenInternalError("size error is not generated yet");
}

} // namespace qmcob
