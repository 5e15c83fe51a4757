// Intrinsic numeric functions: IDEAL-ROUND, IDEAL-CALC, absolute value, trigonometry, logarithms, RANDOM, SQRT.
#include "Codegen/CGExpr.h"
#include "Codegen/CGEmit.h"

#include "AST/Expression.h"

using namespace llvm;

namespace qmcob {

Value *CGExpr::evaluateExprIntrinsicIdealRound(FunctionIdentifierExpression *) {
  codegenInternalError("intrinsic functions are not generated yet");
  return nullptr;
}

Value *CGExpr::evaluateExprIntrinsicIdealCalc(FunctionIdentifierExpression *) {
  codegenInternalError("intrinsic functions are not generated yet");
  return nullptr;
}

Value *CGExpr::evaluateExprIntrinsicIdealAbs(FunctionIdentifierExpression *) {
  codegenInternalError("intrinsic functions are not generated yet");
  return nullptr;
}

Value *CGExpr::evaluateExprIntrinsicAbs(FunctionIdentifierExpression *) {
  codegenInternalError("intrinsic functions are not generated yet");
  return nullptr;
}

Value *CGExpr::evaluateExprIntrinsicTrigonometric(FunctionIdentifierExpression *) {
  codegenInternalError("intrinsic functions are not generated yet");
  return nullptr;
}

Value *CGExpr::evaluateExprIntrinsicLog(FunctionIdentifierExpression *) {
  codegenInternalError("intrinsic functions are not generated yet");
  return nullptr;
}

Value *CGExpr::evaluateExprIntrinsicRandom(FunctionIdentifierExpression *) {
  codegenInternalError("intrinsic functions are not generated yet");
  return nullptr;
}

Value *CGExpr::evaluateExprIntrinsicSqrt(FunctionIdentifierExpression *) {
  codegenInternalError("intrinsic functions are not generated yet");
  return nullptr;
}

} // namespace qmcob
