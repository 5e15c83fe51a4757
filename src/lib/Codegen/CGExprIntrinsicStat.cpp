// Intrinsic sum, mean and statistics functions.
#include "Codegen/CGExpr.h"
#include "Codegen/CGEmit.h"

#include "AST/Expression.h"

using namespace llvm;

namespace qmcob {

Value *CGExpr::evaluateExprIntrinsicMean(FunctionIdentifierExpression *) {
  codegenInternalError("intrinsic functions are not generated yet");
  return nullptr;
}

Value *CGExpr::evaluateExprIntrinsicStatistics(FunctionIdentifierExpression *) {
  codegenInternalError("intrinsic functions are not generated yet");
  return nullptr;
}

Value *CGExpr::evaluateExprIntrinsicSum(FunctionIdentifierExpression *) {
  codegenInternalError("intrinsic functions are not generated yet");
  return nullptr;
}

} // namespace qmcob
