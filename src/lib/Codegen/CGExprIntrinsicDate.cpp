// Intrinsic date functions, CURRENT-DATE and WHEN-COMPILED.
#include "Codegen/CGExpr.h"
#include "Codegen/CGEmit.h"

#include "AST/Expression.h"

using namespace llvm;

namespace qmcob {

Value *CGExpr::evaluateExprIntrinsicDateFunction(FunctionIdentifierExpression *) {
  codegenInternalError("intrinsic functions are not generated yet");
  return nullptr;
}

Value *CGExpr::evaluateExprIntrinsicDateToYyyymmdd(FunctionIdentifierExpression *) {
  codegenInternalError("intrinsic functions are not generated yet");
  return nullptr;
}

Value *CGExpr::evaluateExprIntrinsicDayToYyyyddd(FunctionIdentifierExpression *) {
  codegenInternalError("intrinsic functions are not generated yet");
  return nullptr;
}

Value *CGExpr::evaluateExprIntrinsicYearToYyyy(FunctionIdentifierExpression *) {
  codegenInternalError("intrinsic functions are not generated yet");
  return nullptr;
}

Value *CGExpr::evaluateExprIntrinsicCurrentDate(FunctionIdentifierExpression *) {
  codegenInternalError("intrinsic functions are not generated yet");
  return nullptr;
}

Value *CGExpr::evaluateExprIntrinsicWhenCompiled(FunctionIdentifierExpression *) {
  codegenInternalError("intrinsic functions are not generated yet");
  return nullptr;
}

} // namespace qmcob
