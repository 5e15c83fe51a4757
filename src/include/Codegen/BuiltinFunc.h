// Declarations of the functions that generated code calls: the runtime
// library's entries, the outside handlers and a few LLVM intrinsics. Making an
// object of a declaration class declares its callee in the module being
// generated (once; later objects find the declaration) and callFunc appends a
// call of it to the current block.
#ifndef QMCOB_CODEGEN_BUILTINFUNC_H
#define QMCOB_CODEGEN_BUILTINFUNC_H

#include "llvm/ADT/ArrayRef.h"
#include "llvm/ADT/Twine.h"

#include <initializer_list>
#include <string>

namespace llvm {
class Function;
class FunctionType;
class LLVMContext;
class Type;
class Value;
} // namespace llvm

namespace qmcob {

// The parameter and result types that the declarations use.
enum class RtType { VOID, I1, I8, I16, I32, I64, DOUBLE, PTR, PTR32, OPND, ALPHA };

// The LLVM type of a code in `ctx`.
llvm::Type *getRuntimeType(llvm::LLVMContext &ctx, RtType t);

class BuiltinFunc {
public:
  llvm::Value *callFunc(llvm::ArrayRef<llvm::Value *> args,
                        const llvm::Twine &name = "");
  llvm::Value *callFunc(const llvm::Twine &name = "");

  llvm::Function *getFunc() const { return Func; }
  const std::string &getName() const { return Name; }

  // The LLVM function type of a declaration row.
  static llvm::FunctionType *
  buildFunctionType(llvm::LLVMContext &ctx, RtType result,
                    std::initializer_list<RtType> params, bool varargs);

protected:
  explicit BuiltinFunc(std::string name) : Name(std::move(name)) {}
  // Finds the callee in the context's current function or module, or
  // declares it there with the given type.
  void declare(RtType result, std::initializer_list<RtType> params,
               bool varargs);

  llvm::Function *Func = nullptr;
  std::string Name;
};

#define QMCOB_RUNTIME_DECL(Class, Symbol, VarArgs, Result, Params)             \
  class Class : public BuiltinFunc {                                           \
  public:                                                                      \
    Class();                                                                   \
  };
#include "Codegen/RuntimeDecls.def"
#undef QMCOB_RUNTIME_DECL

// One row of the declaration table, for callers that walk all of them.
struct RuntimeDeclRow {
  const char *ClassName;
  const char *Symbol;
  // Declares the row's callee as a fresh object would.
  llvm::Function *(*Declare)();
};
llvm::ArrayRef<RuntimeDeclRow> getRuntimeDeclRows();

} // namespace qmcob

#endif
