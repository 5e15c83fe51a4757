// Instruction emitters shared by the code generator.
#include "Codegen/CGEmit.h"

#include "AST/AST.h"
#include "AST/Node.h"
#include "Analyzer/QmcobErrorHandler.h"
#include "Analyzer/TopLevel.h"
#include "Codegen/PredefVarPool.h"
#include "QmAssert.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <tuple>
#include <vector>

#include "llvm/IR/Constants.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Intrinsics.h"
#include "llvm/IR/Module.h"
#include "llvm/IR/ValueHandle.h"
#include "llvm/IR/Operator.h"

using namespace llvm;

namespace qmcob {

TopLevel *getTop() { return TopLevel::getTopLevelInstance(""); }

LLVMContext &getCtx() { return getTop()->getLLVMContext(); }

BasicBlock *currentBlock() {
  BasicBlock *bb = getTop()->getCurrentBlock();
  QM_ASSERT(bb, "no current block");
  return bb;
}

Value *emitLoad(Type *ty, Value *ptr, unsigned align, const Twine &name) {
  if (align == 0)
    return new LoadInst(ty, ptr, name, currentBlock());
  return new LoadInst(ty, ptr, name, false, Align(align), currentBlock());
}

bool programIsRecursive() {
  SourceUnit *unit = getTop()->getCurrentSourceUnit();
  IdentificationDivision *id = unit ? unit->getIDDivision() : nullptr;
  ProgramIdParagraph *para = id ? id->getProgramIDPara() : nullptr;
  return para && para->is(PT_RECURSIVE);
}

// The bytes a function keeps in its frame for buffers and LOCAL-STORAGE:
// past the budget, further storage goes into the module (a program that is
// not RECURSIVE) or is allocated at each entry. A statement of thousands of conditions takes a buffer for
// each, and a LOCAL-STORAGE table of hundreds of megabytes overflowed the
// stack before the program's first statement.
constexpr uint64_t FrameBudget = 1 << 20;

bool inFrameBudget(uint64_t size) {
  static const Module *owner = nullptr;
  static std::map<const Function *, uint64_t> used;
  const Module *m = getTop()->getModule();
  if (owner != m) {
    used.clear();
    owner = m;
  }
  uint64_t &bytes = used[getTop()->getCurrentFunction()];
  if (bytes + size > FrameBudget)
    return false;
  bytes += size;
  return true;
}

Function *memcpyIntrinsic() {
  static WeakVH declared;
  Module *m = currentBlock()->getModule();
  auto *f = cast_or_null<Function>(declared);
  if (f && f->getParent() == m)
    return f;
  f = Intrinsic::getDeclaration(
      m, Intrinsic::memcpy, {i8PtrTy(), i8PtrTy(), Type::getInt64Ty(getCtx())});
  declared = f;
  return f;
}

void emitStore(Value *v, Value *ptr, unsigned align) {
  // A large array or structure is copied with memcpy: the code generator
  // splits an aggregate load or store into one per element, which for a
  // long literal or a long RETURNING item makes a selection graph that
  // takes minutes or crashes. A constant comes from a module constant; a
  // value loaded just before is copied from where it was loaded.
  Type *ty = v->getType();
  if (ty->isAggregateType()) {
    uint64_t size = getTop()->getDataLayout()->getTypeAllocSize(ty);
    auto *loaded = dyn_cast<LoadInst>(v);
    bool justLoaded = loaded && loaded->getParent() == currentBlock() &&
                      !loaded->getNextNode() && !loaded->isVolatile();
    if (size > 64 && (isa<Constant>(v) || justLoaded)) {
      Value *from;
      if (justLoaded) {
        from = emitBitCast(loaded->getPointerOperand(), i8PtrTy());
      } else {
        auto *image = createGlobal(ty, GlobalValue::PrivateLinkage,
                                   cast<Constant>(v), "qmcob_store_image", 1,
                                   true);
        image->setUnnamedAddr(GlobalValue::UnnamedAddr::Global);
        from = ConstantExpr::getBitCast(image, i8PtrTy());
      }
      LLVMContext &ctx = getCtx();
      CallInst *copy = CallInst::Create(
          memcpyIntrinsic(),
          {emitBitCast(ptr, i8PtrTy()), from,
           ConstantInt::get(Type::getInt64Ty(ctx), size),
           ConstantInt::getFalse(ctx)},
          "", currentBlock());
      copy->addParamAttr(0, Attribute::getWithAlignment(ctx, Align(align)));
      if (justLoaded && loaded->use_empty())
        loaded->eraseFromParent();
      return;
    }
  }
  new StoreInst(v, ptr, false, Align(align), currentBlock());
}

// Addresses and casts of constants are folded into constants: an address
// of a data item computed afresh at each use would otherwise be a chain of
// instructions that every level of code generation selects, and a constant
// data address lets a descriptor be copied whole from its image.
Value *emitGEP(Type *ty, Value *ptr, ArrayRef<unsigned> idx, bool inBounds,
               const Twine &name) {
  SmallVector<Value *, 4> ix;
  for (unsigned i : idx)
    ix.push_back(constI32(i));
  if (auto *c = dyn_cast<Constant>(ptr))
    return ConstantExpr::getGetElementPtr(ty, c, ix, inBounds);
  if (inBounds)
    return GetElementPtrInst::CreateInBounds(ty, ptr, ix, name,
                                             currentBlock());
  return GetElementPtrInst::Create(ty, ptr, ix, name, currentBlock());
}

Value *emitBitCast(Value *v, Type *to, const Twine &name) {
  if (v->getType() == to)
    return v;
  if (auto *c = dyn_cast<Constant>(v))
    return ConstantExpr::getBitCast(c, to);
  return new BitCastInst(v, to, name, currentBlock());
}

AllocaInst *emitEntryAlloca(Type *ty, unsigned align, const Twine &name) {
  TopLevel *top = getTop();
  Instruction *first = top->getFirstInst();
  QM_ASSERT(first, "no first instruction in the current function");
  return new AllocaInst(ty, 0, nullptr, Align(align), name, first);
}

Type *pointeeOf(Value *ptr) {
  if (auto *a = dyn_cast<AllocaInst>(ptr))
    return a->getAllocatedType();
  if (auto *g = dyn_cast<GlobalVariable>(ptr))
    return g->getValueType();
  if (auto *gep = dyn_cast<GEPOperator>(ptr))
    return gep->getResultElementType();
  QM_UNREACHABLE("pointer of unknown origin");
}

// GCC 12 takes LLVM's sized operator new of User for a mismatch with its
// operator delete; the pair is LLVM's own and matches.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
GlobalVariable *createGlobal(Type *ty, unsigned linkage, Constant *init,
                             const Twine &name, unsigned align,
                             bool isConstant) {
  auto *g = new GlobalVariable(*getTop()->getModule(), ty, isConstant,
                               static_cast<GlobalValue::LinkageTypes>(linkage),
                               init, name);
  if (align)
    g->setAlignment(Align(align));
  return g;
}
#pragma GCC diagnostic pop

Constant *constI32(std::int64_t v) {
  return ConstantInt::get(Type::getInt32Ty(getCtx()),
                          static_cast<std::uint64_t>(v), true);
}

Type *i8PtrTy() { return Type::getInt8PtrTy(getCtx()); }

namespace {
bool &codegenErrorFromSource() {
  static bool fromSource = false;
  return fromSource;
}

std::string &codegenErrorText() {
  static std::string text;
  return text;
}
} // namespace

void codegenInternalError(const std::string &message) {
  if (!codegenErrorText().empty())
    return;
  codegenErrorText() = message.empty() ? "internal error" : message;
  codegenErrorFromSource() = false;
}

// `label` is "error" or "error NNNN", as the checker prints it.
static void recordSourceError(const Node *where, const std::string &label,
                              const std::string &message) {
  if (!codegenErrorText().empty())
    return;
  codegenErrorText() = where->getFileName() + ':' +
                       std::to_string(where->getBeginLineNo()) + ':' +
                       std::to_string(where->getBeginCharPos()) + " - " +
                       std::to_string(where->getEndLineNo()) + ':' +
                       std::to_string(where->getEndCharPos()) + ' ' + label +
                       " : " + message;
  codegenErrorFromSource() = true;
}

void codegenSourceError(const Node *where, const std::string &message) {
  recordSourceError(where, "error", message);
}

void codegenSourceError(const Node *where, ErrorCode code) {
  const ErrorInfo &row = ErrorInfoStruct[code];
  recordSourceError(where, "error " + std::to_string(row.Number), row.Text);
}

void codegenSourceError(const Node *where, ErrorCode code,
                        const std::string &name) {
  const ErrorInfo &row = ErrorInfoStruct[code];
  std::vector<char> text(std::strlen(row.Text) + name.size() + 1);
  std::snprintf(text.data(), text.size(), row.Text, name.c_str());
  recordSourceError(where, "error " + std::to_string(row.Number), text.data());
}

bool isCodegenSourceError() { return codegenErrorFromSource(); }

void clearCodegenSourceError() { codegenErrorFromSource() = false; }

bool hasCodegenError() { return !codegenErrorText().empty(); }

std::string takeCodegenError() {
  std::string text;
  text.swap(codegenErrorText());
  return text;
}

Value *generateValueBody(Function *fn, const char *blockName,
                         const std::function<Value *()> &emit) {
  TopLevel *top = getTop();
  Function *outer = top->getCurrentFunction();
  BasicBlock *outerBlock = top->getCurrentBlock();
  Instruction *outerFirst = top->getFirstInst();
  PredefVarPool *pool = PredefVarPool::getPredefPoolInstance();
  PredefVarPool outerPool = *pool;
  *pool = PredefVarPool();
  top->setCurrentFunction(fn);
  BasicBlock *body = BasicBlock::Create(getCtx(), blockName, fn);
  top->setCurrentBlock(body);
  top->setFirstInst(new AllocaInst(Type::getInt16Ty(getCtx()), 0, nullptr,
                                   Align(2), "first", body));
  Value *result = emit();
  if (fn->getReturnType()->isVoidTy())
    ReturnInst::Create(getCtx(), top->getCurrentBlock());
  else if (result)
    ReturnInst::Create(getCtx(), result, top->getCurrentBlock());
  *pool = outerPool;
  top->setCurrentFunction(outer);
  top->setCurrentBlock(outerBlock);
  top->setFirstInst(outerFirst);
  return result;
}

void generateBody(Function *fn, const char *blockName,
                  const std::function<void()> &emit) {
  generateValueBody(fn, blockName, [&]() -> Value * {
    emit();
    return nullptr;
  });
}

GlobalVariable *workBuffer(uint64_t cap, unsigned slot, const char *name) {
  struct Buffers {
    Module *Owner = nullptr;
    std::map<std::tuple<Function *, unsigned, uint64_t, std::string>,
             GlobalVariable *>
        Made;
  };
  static Buffers buffers;
  Module *m = getTop()->getModule();
  if (buffers.Owner != m) {
    buffers.Made.clear();
    buffers.Owner = m;
  }
  GlobalVariable *&g = buffers.Made[std::make_tuple(
      currentBlock()->getParent(), slot, cap, std::string(name))];
  if (!g) {
    Type *ty = ArrayType::get(Type::getInt8Ty(getCtx()), cap ? cap : 1);
    g = new GlobalVariable(*m, ty, false, GlobalValue::InternalLinkage,
                           ConstantAggregateZero::get(ty), name);
  }
  return g;
}

bool selfContained(Function *fn) {
  for (BasicBlock &bb : *fn)
    for (Instruction &i : bb)
      for (Value *v : i.operand_values()) {
        const Function *owner = nullptr;
        if (auto *in = dyn_cast<Instruction>(v))
          owner = in->getFunction();
        else if (auto *arg = dyn_cast<llvm::Argument>(v))
          owner = arg->getParent();
        else if (auto *block = dyn_cast<BasicBlock>(v))
          owner = block->getParent();
        if (owner && owner != fn)
          return false;
      }
  return true;
}

} // namespace qmcob
