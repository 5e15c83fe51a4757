// Intrinsic character and numeric-value functions: ORD, CHAR, NUMVAL and
// NUMVAL-C.
#include "CGExprUtil.h"
#include "CGIntrinsicForms.h"

#include "AST/AST.h"
#include "Codegen/BuiltinFunc.h"

#include <algorithm>

using namespace llvm;

namespace qmcob {

static Value *alphabetOfProgram() {
  return takeTemp(PredefinedVar::VT_ALPHABET)->getValue();
}

// The argument of NUMVAL and NUMVAL-C, which read text: a numeric-edited
// item reaches the runtime as its edited text with its declaration, not as
// the number a load would make of it; a national text as its single-byte
// characters.
static void setTextArgument(CGExpr &self, Expression *arg,
                            std::vector<Value *> &args, int &index) {
  if (arg->getDataCategory() == DC_NUMERIC_EDITED)
    return self.setOperandArgumentLvalue(arg, args, index);
  CGExpr rec;
  Value *v = CGExpr::evaluateIntrinsicArgument(rec, arg);
  if (v)
    v = narrowTwoByteText(rec, v, self.evaluateExprLength(arg));
  args[index++] = v ? operandOf(rec, v)->getValue()
                    : CGExpr::nullOperandPointer();
}

Value *CGExpr::evaluateExprIntrinsicOrd(FunctionIdentifierExpression *expr) {
  setIntrinsicResult(DC_NUMERIC, EVS_INT32, 3, 0);
  std::vector<Expression *> in;
  if (!intrinsicArguments(expr, in, 1))
    return nullptr;
  std::vector<Value *> args(2, nullptr);
  int index = 0;
  setOperandArgument(in[0], args, index, false);
  args[1] = alphabetOfProgram();
  return QmcobIntrinsicOrd().callFunc(args, "");
}

Value *CGExpr::evaluateExprIntrinsicChar(FunctionIdentifierExpression *expr) {
  setIntrinsicResult(DC_ALPHANUMERIC, EVS_STRING);
  Strlen = constI32(1);
  std::vector<Expression *> in;
  if (!intrinsicArguments(expr, in, 1))
    return nullptr;
  std::vector<Value *> args(3, nullptr);
  int index = 0;
  setOperandArgument(in[0], args, index, false);
  args[1] = alphabetOfProgram();
  Str32767 *text = takeText();
  args[2] = text->loadValue();
  QmcobIntrinsicChar().callFunc(args, "");
  return text->getValue();
}

// Decimals that a NUMVAL or NUMVAL-C value keeps at most: a valid text
// holds no more than 18 digits.
static const int NumvalMaxScale = 18;

// The exact decimal result of NUMVAL and NUMVAL-C: the runtime writes the
// value of the text in `arg` at a scale that holds every decimal a text of
// its length can have (all 18 when the length is not known), so that the
// receiver truncates it as any fixed-point value. Slot 0 of `args` takes
// the result, the last two the decimal-point flag and the scale.
static Value *numvalDecimal(CGExpr &self, Expression *arg, BuiltinFunc &&entry,
                            std::vector<Value *> &args) {
  int length = self.evaluateExprLength(arg);
  int scale = length > 0 ? std::min(length - 1, NumvalMaxScale)
                         : NumvalMaxScale;
  int whole = length > 0 ? std::min(length, 59 - scale) : NumvalMaxScale;
  self.setIntrinsicResult(DC_NUMERIC, EVS_BIGNUM,
                          static_cast<unsigned>(whole + scale), scale);
  BigNumVar *dec = takeBigNum();
  args[0] = dec->loadValue();
  args[args.size() - 2] = decimalCommaArg();
  args[args.size() - 1] = constI32(scale);
  entry.callFunc(args, "");
  return dec->loadValue();
}

Value *CGExpr::evaluateExprIntrinsicNumval(FunctionIdentifierExpression *expr) {
  setIntrinsicResult(DC_NUMERIC, EVS_BIGNUM);
  std::vector<Expression *> in;
  if (!intrinsicArguments(expr, in, 1))
    return nullptr;
  std::vector<Value *> args(4, nullptr);
  int index = 1;
  setTextArgument(*this, in[0], args, index);
  return numvalDecimal(*this, in[0], QmcobIntrinsicNumvalBignum(), args);
}

Value *CGExpr::evaluateExprIntrinsicNumvalC(FunctionIdentifierExpression *expr) {
  setIntrinsicResult(DC_NUMERIC, EVS_BIGNUM);
  std::vector<Expression *> in;
  if (!intrinsicArguments(expr, in, 1))
    return nullptr;
  std::vector<Value *> args(5, nullptr);
  int index = 1;
  setTextArgument(*this, in[0], args, index);
  if (in.size() > 1)
    setOperandArgument(in[1], args, index, false);
  else
    args[2] = nullOperandPointer();
  return numvalDecimal(*this, in[0], QmcobIntrinsicNumvalCBignum(), args);
}

} // namespace qmcob
