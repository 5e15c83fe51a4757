// Intrinsic IDEAL text functions: each one runtime call whose result is a
// position, a yes/no answer or a text in a buffer the generated code gives.
#include "CGExprUtil.h"
#include "CGIntrinsicForms.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/CGEmit.h"
#include "Codegen/CGExpr.h"

#include "AST/Expression.h"
#include "QmAssert.h"

using namespace llvm;

namespace qmcob {

// Calls a text function whose arguments are all operands, followed by the
// string temporary.
static Value *operandsIntoStringTemp(CGExpr &rec,
                                     FunctionIdentifierExpression *fn,
                                     BuiltinFunc &&callee, size_t count) {
  std::vector<Expression *> args;
  if (!intrinsicArgumentsBetween(fn, args, count, count))
    return nullptr;
  std::vector<Value *> call(count + 1, nullptr);
  int index = 0;
  for (Expression *arg : args)
    rec.setOperandArgument(arg, call, index, false);
  return callIntoStringTemp(rec, std::move(callee), call);
}

// A function of operands only whose i32 result is an integer of `digits`.
static Value *operandsToInteger(CGExpr &rec, FunctionIdentifierExpression *fn,
                                BuiltinFunc &&callee, size_t count,
                                unsigned digits) {
  std::vector<Expression *> args;
  if (!intrinsicArgumentsBetween(fn, args, count, count))
    return nullptr;
  std::vector<Value *> call(count, nullptr);
  int index = 0;
  for (Expression *arg : args)
    rec.setOperandArgument(arg, call, index, false);
  if (!allArgsFilled(call))
    return nullptr;
  describeIntegerResult(rec, digits);
  return callee.callFunc(call);
}

Value *CGExpr::evaluateExprIntrinsicIdealIndex(FunctionIdentifierExpression *expr) {
  return operandsToInteger(*this, expr, QmcobIntrinsicIdealIndex(), 2, 9);
}

Value *CGExpr::evaluateExprIntrinsicIdealNumeric(FunctionIdentifierExpression *expr) {
  return operandsToInteger(*this, expr, QmcobIntrinsicIdealNumeric(), 1, 1);
}

// The second argument, when it is the literal "NONE", admits no further
// characters and passes a null operand.
Value *CGExpr::evaluateExprIntrinsicIdealVerify(FunctionIdentifierExpression *expr) {
  std::vector<Expression *> args;
  if (!intrinsicArgumentsBetween(expr, args, 3, 3))
    return nullptr;
  std::vector<Value *> call(3, nullptr);
  int index = 0;
  setOperandArgument(args[0], call, index, false);
  auto *allowed = dyn_cast<NonNumericLiteralExpression>(args[1]);
  if (allowed && allowed->getData() == "NONE")
    call[index++] = CGExpr::nullOperandPointer();
  else
    setOperandArgument(args[1], call, index, false);
  call[index] = literalTextArg(expr, args[2], 3);
  if (!allArgsFilled(call))
    return nullptr;
  describeIntegerResult(*this, 1);
  return QmcobIntrinsicIdealVerify().callFunc(call);
}

// Arguments: string, trim character, side (1 leading, else trailing).
Value *CGExpr::evaluateExprIntrinsicIdealTrim(FunctionIdentifierExpression *expr) {
  std::vector<Expression *> args;
  if (!intrinsicArgumentsBetween(expr, args, 3, 3))
    return nullptr;
  std::vector<Value *> call(4, nullptr);
  int index = 0;
  setOperandArgument(args[0], call, index, false);
  setOperandArgument(args[1], call, index, false);
  call[3] = literalIntegerArg(expr, args[2], 3);
  return callIntoStringTemp(*this, QmcobIntrinsicIdealTrim(), call, 2);
}

Value *CGExpr::evaluateExprIntrinsicIdealTranslate(FunctionIdentifierExpression *expr) {
  return operandsIntoStringTemp(*this, expr, QmcobIntrinsicIdealTranslate(), 3);
}

// Arguments: string, length, position (0 right, 1 both, 2 left), pad
// character.
Value *CGExpr::evaluateExprIntrinsicIdealPad(FunctionIdentifierExpression *expr) {
  std::vector<Expression *> args;
  if (!intrinsicArgumentsBetween(expr, args, 4, 4))
    return nullptr;
  std::vector<Value *> call(5, nullptr);
  int index = 0;
  setOperandArgument(args[0], call, index, false);
  setOperandArgument(args[1], call, index, false);
  call[index++] = literalIntegerArg(expr, args[2], 3);
  setOperandArgument(args[3], call, index, false);
  return callIntoStringTemp(*this, QmcobIntrinsicIdealPad(), call);
}

// IDEAL-CHARTOHEX and IDEAL-HEXTOCHAR.
Value *CGExpr::evaluateExprIntrinsicIdealHexFunc(FunctionIdentifierExpression *expr) {
  if (expr->getIntrinsicType() == FN_IDEAL_CHARTOHEX)
    return operandsIntoStringTemp(*this, expr, QmcobIntrinsicIdealChartohex(),
                                  1);
  return operandsIntoStringTemp(*this, expr, QmcobIntrinsicIdealHextochar(), 1);
}

// Arguments: string, start and an optional length; without a length the
// runtime takes the rest of the string.
Value *CGExpr::evaluateExprIntrinsicIdealSubstr(FunctionIdentifierExpression *expr) {
  std::vector<Expression *> args;
  if (!intrinsicArgumentsBetween(expr, args, 2, 3))
    return nullptr;
  std::vector<Value *> call(4, nullptr);
  int index = 0;
  for (Expression *arg : args)
    setOperandArgument(arg, call, index, false);
  if (args.size() == 2)
    call[index] = CGExpr::nullOperandPointer();
  return callIntoStringTemp(*this, QmcobIntrinsicIdealSubstr(), call);
}

// The number of characters an edit template produces: all but a leading
// "L" marker and the quotes and apostrophes.
static unsigned editWidth(const std::string &templ) {
  unsigned n = 0;
  for (char c : templ)
    if (c != 'L' && c != '\'' && c != '"')
      ++n;
  return n;
}

// Arguments: the value and the edit template. A numeric item of any usage
// is loaded first so that the runtime reads its value (a zoned item's bytes
// carry the sign in the last digit); a text passes as it is.
Value *CGExpr::evaluateExprIntrinsicIdealEdit(FunctionIdentifierExpression *expr) {
  std::vector<Expression *> args;
  if (!intrinsicArgumentsBetween(expr, args, 2, 2))
    return nullptr;
  CGExpr source;
  Value *value = source.evaluateExpr(args[0]);
  if (!value)
    return nullptr;
  if (source.getEvaluateType() == EVT_ADDRESS &&
      source.getDataCategory() == DC_NUMERIC)
    value = source.loadExpr(value, args[0]);
  if (!value)
    return nullptr;
  Value *templ = literalTextArg(expr, args[1], 2);
  if (!templ)
    return nullptr;
  QmcobOperand *op = operandOf(source, value);
  unsigned width =
      editWidth(cast<NonNumericLiteralExpression>(args[1])->getData());
  Value *buffer;
  Value *first = sizedTextBuffer(width, "ideal_edit_buffer", buffer);
  describeTextResult(*this, constI32(width));
  QmcobIntrinsicIdealEdit().callFunc({op->getValue(), templ, first});
  return buffer;
}

} // namespace qmcob
