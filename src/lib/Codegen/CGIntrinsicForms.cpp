// The argument and result forms shared by the intrinsic generators.
#include "CGIntrinsicForms.h"

#include "CGExprUtil.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/LiteralPool.h"

#include "AST/Expression.h"
#include "Analyzer/TopLevel.h"
#include "QmAssert.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"

#include <cstdlib>

using namespace llvm;

namespace qmcob {

std::string intrinsicName(const FunctionIdentifierExpression *fn) {
  // The table is indexed by the intrinsic kind: slot 0 holds the empty text and the first entry of
  // Intrinsics.def stands at 1, so the order of that list must match the numbering of the kinds. A
  // kind past the end gives an empty name.
  static const char *const names[] = {
      "",
#define QMCOB_INTRINSIC(E, Name) Name,
#include "AST/Intrinsics.def"
#undef QMCOB_INTRINSIC
  };
  unsigned kind = fn->getIntrinsicType();
  return kind < sizeof names / sizeof names[0] ? names[kind] : "";
}

bool intrinsicArgumentsBetween(FunctionIdentifierExpression *fn,
                               std::vector<Expression *> &out, size_t min,
                               size_t max) {
  // The lower limit is passed on to this call; only the upper limit is tested below. `out` is
  // filled by then, so its size can be named in the diagnostic.
  if (!CGExpr::intrinsicArguments(fn, out, min))
    return false;
  if (out.size() <= max)
    return true;
  codegenSourceError(fn, "FUNCTION " + intrinsicName(fn) + " takes at most " +
                             std::to_string(max) +
                             (max == 1 ? " argument, not " : " arguments, not ") +
                             std::to_string(out.size()));
  return false;
}

// A null `arg` counts as no literal. The result 0 is ambiguous, since a literal 0 gives it too, so
// callers must look at `ok`. The text "12.7" gives 12.
int literalIntegerValue(Expression *arg, bool &ok) {
  auto *lit = dyn_cast_or_null<NumericLiteralExpression>(arg);
  ok = lit != nullptr;
  return lit ? std::atoi(lit->getData().c_str()) : 0;
}

Value *literalIntegerArg(FunctionIdentifierExpression *fn, Expression *arg,
                         int position) {
  bool ok;
  int v = literalIntegerValue(arg, ok);
  if (ok)
    return constI32(v);
  codegenSourceError(fn, "FUNCTION " + intrinsicName(fn) + ": argument " +
                             std::to_string(position) +
                             " must be a numeric literal");
  return nullptr;
}

Value *literalTextArg(FunctionIdentifierExpression *fn, Expression *arg,
                      int position) {
  auto *lit = dyn_cast_or_null<NonNumericLiteralExpression>(arg);
  if (!lit) {
    codegenSourceError(fn, "FUNCTION " + intrinsicName(fn) + ": argument " +
                               std::to_string(position) +
                               " must be a nonnumeric literal");
    return nullptr;
  }
  std::string text = lit->getData();
  // The NUL becomes part of the text before the lookup, because the call receives a bare pointer
  // with no length beside it.
  text.push_back('\0');
  return emitToI8Ptr(LiteralPool::getLiteralPool()->lookup(text));
}

Value *nullTextArg() {
  return ConstantPointerNull::get(cast<PointerType>(i8PtrTy()));
}

Value *decimalCommaArg() {
  return constI32(getTop()->getIsDecimalPointComma() ? 1 : 0);
}

bool allArgsFilled(const std::vector<Value *> &args) {
  for (Value *v : args)
    if (!v)
      return false;
  return true;
}

void describeIntegerResult(CGExpr &rec, unsigned digits) {
  rec.setIntrinsicResult(DC_NUMERIC, EVS_INT32, digits, 0);
}

void describeTextResult(CGExpr &rec, Value *length) {
  rec.setIntrinsicResult(DC_ALPHANUMERIC, EVS_STRING);
  rec.setStrlen(length);
}

Value *callIntoStringTemp(CGExpr &rec, BuiltinFunc &&fn,
                          std::vector<Value *> &args, int resultSlot) {
  QM_ASSERT(!args.empty(), "a text result needs its buffer slot");
  // With three arguments and no slot named, the buffer goes into slot 2.
  if (resultSlot < 0)
    resultSlot = static_cast<int>(args.size()) - 1;
  Str32767 *text = takeText();
  // The slot is filled before the test for null arguments, so a caller may leave it null. Testing
  // first would reject such a call.
  args[resultSlot] = text->loadValue();
  if (!allArgsFilled(args))
    return nullptr;
  // `rec` changes only once the call is made; when an argument is missing it keeps what it held
  // before.
  describeTextResult(rec, fn.callFunc(args));
  return text->getValue();
}

Value *evaluateAsText(CGExpr &rec, Expression *arg) {
  Value *v = CGExpr::evaluateIntrinsicArgument(rec, arg);
  if (!v || rec.getStorageType() == EVS_STRING)
    return v;
  // The conversion reads `rec` as the description of the number while `text` receives that of the
  // result. `rec` is overwritten only on success, so it still describes the number after a
  // failure.
  CGExpr text;
  v = text.conversionExprToString(v, rec);
  if (v)
    rec = text;
  return v;
}

Value *sizedTextBuffer(unsigned size, const char *name, Value *&buffer) {
  Type *arrTy = ArrayType::get(Type::getInt8Ty(getCtx()), size);
  // An alloca in the entry block runs once per call of the function; placed in the current block,
  // a statement inside a loop would take more stack on each pass.
  buffer = emitEntryAlloca(arrTy, 4, name);
  return emitToI8Ptr(emitGEP(arrTy, buffer, {0}, true));
}

} // namespace qmcob
