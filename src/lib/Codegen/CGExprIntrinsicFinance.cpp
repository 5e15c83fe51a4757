// Intrinsic financial and integer functions.
#include "Codegen/CGExpr.h"
#include "Codegen/CGEmit.h"

#include "AST/Expression.h"

using namespace llvm;

namespace qmcob {

Value *CGExpr::evaluateExprIntrinsicAnnuity(FunctionIdentifierExpression *) {
  codegenInternalError("intrinsic functions are not generated yet");
  return nullptr;
}

Value *CGExpr::evaluateExprIntrinsicFactorial(FunctionIdentifierExpression *) {
  codegenInternalError("intrinsic functions are not generated yet");
  return nullptr;
}

Value *CGExpr::evaluateExprIntrinsicInteger(FunctionIdentifierExpression *) {
  codegenInternalError("intrinsic functions are not generated yet");
  return nullptr;
}

Value *CGExpr::evaluateExprIntrinsicRemMod(FunctionIdentifierExpression *) {
  codegenInternalError("intrinsic functions are not generated yet");
  return nullptr;
}

Value *CGExpr::evaluateExprIntrinsicPresentValue(FunctionIdentifierExpression *) {
  codegenInternalError("intrinsic functions are not generated yet");
  return nullptr;
}

} // namespace qmcob
