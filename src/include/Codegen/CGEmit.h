// Small emitters shared by the code generator: each appends one instruction
// to the end of the context's current block with LLVM's instruction
// constructors (no constant folding, so every emitted step stays visible).
#ifndef QMCOB_CODEGEN_CGEMIT_H
#define QMCOB_CODEGEN_CGEMIT_H

#include "llvm/ADT/ArrayRef.h"
#include "llvm/ADT/Twine.h"

#include <cstdint>
#include <functional>
#include <string>

namespace llvm {
class AllocaInst;
class BasicBlock;
class Constant;
class Function;
class GlobalVariable;
class LLVMContext;
class Module;
class Type;
class Value;
} // namespace llvm

namespace qmcob {
class Node;
enum ErrorCode : int;

class TopLevel;

// The context of the running compilation.
TopLevel *getTop();
llvm::LLVMContext &getCtx();
llvm::BasicBlock *currentBlock();

llvm::Value *emitLoad(llvm::Type *ty, llvm::Value *ptr, unsigned align,
                      const llvm::Twine &name = "");
void emitStore(llvm::Value *v, llvm::Value *ptr, unsigned align);
// GEP with i32 indices; `inBounds` marks it in-bounds.
llvm::Value *emitGEP(llvm::Type *ty, llvm::Value *ptr,
                     llvm::ArrayRef<unsigned> idx, bool inBounds,
                     const llvm::Twine &name = "");
llvm::Value *emitBitCast(llvm::Value *v, llvm::Type *to,
                         const llvm::Twine &name = "");
// A stack slot of the current function, placed before its first instruction.
llvm::AllocaInst *emitEntryAlloca(llvm::Type *ty, unsigned align,
                                  const llvm::Twine &name);

// The type that a pointer made by the generator points to: the allocated
// type of a slot, the value type of a global, the result of a GEP.
llvm::Type *pointeeOf(llvm::Value *ptr);

// A new global of the module: not constant unless asked, with `init` (may
// be null) and `align` (0 for none).
llvm::GlobalVariable *createGlobal(llvm::Type *ty, unsigned linkage,
                                   llvm::Constant *init, const llvm::Twine &name,
                                   unsigned align, bool isConstant = false);

llvm::Constant *constI32(std::int64_t v);

// Whether the program being generated is RECURSIVE: only then can one of
// its statements be active twice, and need storage of its own each time.
bool programIsRecursive();

// Whether `size` more bytes fit the current function's frame budget; they
// are counted when they do. Storage past the budget is the module's in a
// program that is not RECURSIVE (one invocation at a time).
bool inFrameBudget(uint64_t size);

// The module's llvm.memcpy (i8*, i8*, i64), looked up once per module.
llvm::Function *memcpyIntrinsic();

// Internal errors of the generators (a combination they have no code for):
// the first message is kept, the generator returns, and the driver stops the
// compilation after the statement. `takeCodegenError` clears it.
void codegenInternalError(const std::string &message);
// A fault of the source that the checker lets through (an item too large to
// address): kept like an internal error, as a diagnostic line in the
// checker's format at `where`. `isCodegenSourceError` tells the two apart.
void codegenSourceError(const Node *where, const std::string &message);
// The same with a row of the checker's message table (a text without
// placeholders), printed with its number.
void codegenSourceError(const Node *where, ErrorCode code);
// A row whose text has one %s, filled with `name`.
void codegenSourceError(const Node *where, ErrorCode code,
                        const std::string &name);
// Whether the last error recorded came from codegenSourceError; it stays
// after takeCodegenError until cleared.
bool isCodegenSourceError();
void clearCodegenSourceError();
bool hasCodegenError();
std::string takeCodegenError();
llvm::Type *i8PtrTy();

// Generates the body of `fn`, a void function without arguments, from
// `emit`, which appends to the current block, and ends it with a return;
// the temporaries of the function that was being generated are set aside
// meanwhile, and its generation then goes on where it was.
void generateBody(llvm::Function *fn, const char *blockName,
                  const std::function<void()> &emit);
// The same for a function that returns the value `emit` gives (null when
// it fails, and the body is then left without its return).
llvm::Value *generateValueBody(llvm::Function *fn, const char *blockName,
                               const std::function<llvm::Value *()> &emit);

// The longest work storage of a statement that goes on the stack; longer
// storage (the copies of a 100 MB item) overflowed it.
constexpr uint64_t StackBufferLimit = 64 * 1024;

// A zero-filled internal buffer of `cap` bytes for storage that one
// statement uses while it runs, too long for the stack: one per function,
// `slot` (the statement's use of it), length and `name`, which the
// statements of the function share, as no two of them are active at once.
llvm::GlobalVariable *workBuffer(uint64_t cap, unsigned slot,
                                 const char *name);

// Whether the code of `fn` uses only values of its own: code that reaches
// a value of the function it was written for (an item of the frame, an
// argument) must stay there.
bool selfContained(llvm::Function *fn);

} // namespace qmcob

#endif
