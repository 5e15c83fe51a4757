// Declaration classes of the runtime entries, outside handlers and LLVM
// intrinsics, expanded from the declaration table.
#include "Codegen/BuiltinFunc.h"

#include "Analyzer/TopLevel.h"
#include "Codegen/CGEmit.h"
#include "Codegen/PredefinedVariables.h"
#include "QmAssert.h"

#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Module.h"

#include <vector>

using namespace llvm;

namespace qmcob {

// Turns the rows of the declaration table into LLVM function declarations and the means to call
// them. The table is included twice: once to define a constructor per class, which hands its type
// codes to declare, and once to build Rows, whose entries construct such an object on demand.
// Because construction already finds or adds the function in the module, a temporary can be called
// at once, as in QmcobInitialize().callFunc(...).
Type *getRuntimeType(LLVMContext &ctx, RtType t) {
  switch (t) {
  case RtType::VOID:
    return Type::getVoidTy(ctx);
  case RtType::I1:
    return Type::getInt1Ty(ctx);
  case RtType::I8:
    return Type::getInt8Ty(ctx);
  case RtType::I16:
    return Type::getInt16Ty(ctx);
  case RtType::I32:
    return Type::getInt32Ty(ctx);
  case RtType::I64:
    return Type::getInt64Ty(ctx);
  case RtType::DOUBLE:
    return Type::getDoubleTy(ctx);
  case RtType::PTR:
    return Type::getInt8PtrTy(ctx);
  case RtType::PTR32:
    return Type::getInt32PtrTy(ctx);
  case RtType::OPND:
    return PointerType::getUnqual(QmcobOperand::getLLVMType());
  case RtType::ALPHA:
    return PointerType::getUnqual(SpecialNamesAlphabet::getLLVMType());
  }
  QM_UNREACHABLE("Unreachable");
}

FunctionType *BuiltinFunc::buildFunctionType(LLVMContext &ctx, RtType result,
                                             std::initializer_list<RtType> params,
                                             bool varargs) {
  std::vector<Type *> types;
  for (RtType p : params)
    types.push_back(getRuntimeType(ctx, p));
  return FunctionType::get(getRuntimeType(ctx, result), types, varargs);
}

void BuiltinFunc::declare(RtType result, std::initializer_list<RtType> params,
                          bool varargs) {
  TopLevel *top = getTop();
  // Constructing a class again reuses the function already declared. Without this lookup LLVM
  // would give the second declaration a changed name to keep names unique, and calls through it
  // would miss the runtime's symbol.
  if (Value *v = top->lookupSymbol(Name, true, nullptr)) {
    Func = dyn_cast<Function>(v);
    // The runtime names are reserved; a value of another kind under one of
    // them is an inconsistency of the generator.
    QM_ASSERT(Func, "runtime name taken by a value that is not a function");
    return;
  }
  FunctionType *ty =
      buildFunctionType(top->getLLVMContext(), result, params, varargs);
  Func = Function::Create(ty, GlobalValue::ExternalLinkage, Name,
                          top->getModule());
}

// The call goes at the end of the current block, and its arguments must already have the declared
// types, since nothing is converted here.
Value *BuiltinFunc::callFunc(ArrayRef<Value *> args, const Twine &name) {
  QM_ASSERT(Func, "declaration missing");
  // A call of a void function carries no name.
  const Twine &n = Func->getReturnType()->isVoidTy() ? Twine() : name;
  return CallInst::Create(Func->getFunctionType(), Func, args, n,
                          currentBlock());
}

Value *BuiltinFunc::callFunc(const Twine &name) { return callFunc({}, name); }

// The type codes of the table under their short names.
namespace rtcode {
constexpr RtType VOID = RtType::VOID, I1 = RtType::I1, I8 = RtType::I8,
                 I16 = RtType::I16, I32 = RtType::I32, I64 = RtType::I64,
                 DOUBLE = RtType::DOUBLE, PTR = RtType::PTR,
                 PTR32 = RtType::PTR32, OPND = RtType::OPND,
                 ALPHA = RtType::ALPHA;
} // namespace rtcode

// Params comes in parentheses so that its commas do not split the macro's arguments; QMCOB_EXPAND
// strips them, so (PTR, I32) becomes PTR, I32 inside the braces.
#define QMCOB_EXPAND(...) __VA_ARGS__
#define QMCOB_RUNTIME_DECL(Class, Symbol, VarArgs, Result, Params)             \
  Class::Class() : BuiltinFunc(Symbol) {                                       \
    using namespace rtcode;                                                    \
    declare(Result, {QMCOB_EXPAND Params}, VarArgs);                           \
  }
#include "Codegen/RuntimeDecls.def"
#undef QMCOB_RUNTIME_DECL

namespace {
// The lambda declares nothing until it is called, so filling Rows needs no module; calling it adds
// the function to the current module if it is not there yet.
#define QMCOB_RUNTIME_DECL(Class, Symbol, VarArgs, Result, Params)             \
  {#Class, Symbol, []() -> Function * { return Class().getFunc(); }},
const RuntimeDeclRow Rows[] = {
#include "Codegen/RuntimeDecls.def"
};
#undef QMCOB_RUNTIME_DECL
} // namespace

// The returned view points into the static Rows, so it stays valid after the call.
ArrayRef<RuntimeDeclRow> getRuntimeDeclRows() { return Rows; }

} // namespace qmcob
