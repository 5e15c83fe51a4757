// Intrinsic date windowing functions.
#include "Codegen/CGExpr.h"
#include "Codegen/CGEmit.h"

#include "AST/Expression.h"

using namespace llvm;

namespace qmcob {

Value *CGExpr::evaluateExprIntrinsicYearwindow(FunctionIdentifierExpression *) {
  codegenInternalError("intrinsic functions are not generated yet");
  return nullptr;
}

Value *CGExpr::evaluateExprIntrinsicDateval(FunctionIdentifierExpression *) {
  codegenInternalError("intrinsic functions are not generated yet");
  return nullptr;
}

Value *CGExpr::evaluateExprIntrinsicUndate(FunctionIdentifierExpression *) {
  codegenInternalError("intrinsic functions are not generated yet");
  return nullptr;
}

} // namespace qmcob
