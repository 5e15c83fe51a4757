// Storage of EXTERNAL items and files, shared by every program of the run
// unit under one symbol: its linkage, and the check each module makes at
// its first program entry that the storage its symbols are bound to holds
// what its descriptions need.
//
// Where the linker sees every description (sources linked into one
// executable or shared object) the storage takes the largest of them: a
// common symbol when it starts as zero bytes. A module loaded later may
// describe the storage larger than the object its symbol is then bound to;
// the check stops the run with a line naming the item or file and both
// sizes before the module's code writes past the object.
#include "Codegen/CGDecl.h"

#include "Analyzer/TopLevel.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/CGEmit.h"
#include "Codegen/CGStmtStop.h"
#include "QmAssert.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Module.h"

#include <map>
#include <vector>

using namespace llvm;

namespace qmcob {

namespace {

struct ExternalStorage {
  std::string symbol;
  std::string name;
  ExternalKind kind;
  // Where the check leaves the size of the object a file's record area is
  // bound to (0 when it cannot tell); null for other storage.
  GlobalVariable *held;
};

// The EXTERNAL storage of the module being generated, in the order first
// described, and the placeholder the program entries check until the table
// is made at the module's end.
struct ExternalTable {
  std::vector<ExternalStorage> storage;
  std::map<std::string, size_t> bySymbol;
  GlobalVariable *pending = nullptr;
  GlobalVariable *checked = nullptr;
};

ExternalTable &table() {
  static ExternalTable t;
  return t;
}

// A private NUL-terminated copy of `text`, as an i8 pointer.
Constant *cString(const std::string &text) {
  Constant *bytes = ConstantDataArray::getString(getCtx(), text, true);
  GlobalVariable *g = createGlobal(bytes->getType(), GlobalValue::PrivateLinkage,
                                   bytes, "qmcob_external_text", 1, true);
  return ConstantExpr::getBitCast(g, i8PtrTy());
}

// The entry of the run time's table: the storage, the bytes this module
// needs of it, its symbol, the item's or file's name, what it holds and
// where the check leaves the size it found.
StructType *entryType() {
  LLVMContext &ctx = getCtx();
  if (StructType *ty = StructType::getTypeByName(ctx, "qmcob_external_area"))
    return ty;
  return StructType::create(ctx,
                            {i8PtrTy(), Type::getInt64Ty(ctx), i8PtrTy(),
                             i8PtrTy(), Type::getInt32Ty(ctx),
                             Type::getInt64PtrTy(ctx)},
                            "qmcob_external_area");
}

} // namespace

unsigned externalLinkage(const Constant *init) {
  return init && init->isNullValue() ? GlobalValue::CommonLinkage
                                     : GlobalValue::WeakAnyLinkage;
}

void noteExternalStorage(const std::string &symbol, const std::string &name,
                         ExternalKind kind) {
  ExternalTable &t = table();
  if (t.bySymbol.count(symbol))
    return;
  GlobalVariable *held = nullptr;
  if (kind == ExternalKind::FileRecord) {
    Type *i64 = Type::getInt64Ty(getCtx());
    held = createGlobal(i64, GlobalValue::InternalLinkage,
                        ConstantInt::get(i64, 0), symbol + ".held", 8);
  }
  t.bySymbol[symbol] = t.storage.size();
  t.storage.push_back({symbol, name, kind, held});
}

Value *externalHeldSize(const std::string &symbol) {
  ExternalTable &t = table();
  auto it = t.bySymbol.find(symbol);
  return it == t.bySymbol.end() ? nullptr : t.storage[it->second].held;
}

void resetExternalStorage() { table() = ExternalTable(); }

void emitExternalCheck(Value *programName) {
  ExternalTable &t = table();
  if (t.storage.empty())
    return;
  Module *m = getTop()->getModule();
  Type *i8 = Type::getInt8Ty(getCtx());
  if (!t.pending) {
    t.pending = createGlobal(i8, GlobalValue::PrivateLinkage,
                             ConstantInt::get(i8, 0),
                             "qmcob_external_areas.pending", 1, true);
    t.checked = new GlobalVariable(*m, i8, false, GlobalValue::InternalLinkage,
                                   ConstantInt::get(i8, 0),
                                   "qmcob_external_checked");
  }
  // First of all, after the frame's slots: the first block's declarations
  // fill some of the storage (the key definitions). Storage too small ends
  // the run from the runtime; called from C, the program returns at once.
  Function *fn = getTop()->getCurrentFunction();
  BasicBlock &entry = fn->getEntryBlock();
  QM_ASSERT(entry.getTerminator(), "the program's first block is not closed");
  BasicBlock::iterator at = entry.begin();
  while (isa<AllocaInst>(*at))
    ++at;
  Function *fits = QmcobExternalFits().getFunc();
  Instruction *call = CallInst::Create(fits->getFunctionType(), fits,
                                       {t.pending, t.checked, programName}, "",
                                       &*at);
  BasicBlock *rest =
      entry.splitBasicBlock(call->getNextNode(), "qmdummy_external_fit");
  if (getTop()->getCurrentBlock() == &entry)
    getTop()->setCurrentBlock(rest);
  entry.getTerminator()->eraseFromParent();
  BasicBlock *early =
      BasicBlock::Create(getCtx(), "qmdummy_external_too_small", fn, rest);
  Value *tooSmall = new ICmpInst(entry, ICmpInst::ICMP_NE, call, constI32(0));
  BranchInst::Create(early, rest, tooSmall, &entry);
  BasicBlock *current = getTop()->getCurrentBlock();
  getTop()->setCurrentBlock(early);
  CGStmtStop().closeWithReturn(fn);
  getTop()->setCurrentBlock(current);
}

void emitExternalTable() {
  ExternalTable &t = table();
  if (!t.pending)
    return;
  Module *m = getTop()->getModule();
  const DataLayout &dl = m->getDataLayout();
  StructType *ty = entryType();
  std::vector<Constant *> rows;
  for (const ExternalStorage &s : t.storage) {
    GlobalVariable *g = m->getNamedGlobal(s.symbol);
    if (!g)
      continue;
    rows.push_back(ConstantStruct::get(
        ty, {ConstantExpr::getBitCast(g, i8PtrTy()),
             ConstantInt::get(Type::getInt64Ty(getCtx()),
                              dl.getTypeAllocSize(g->getValueType())),
             cString(s.symbol), cString(s.name),
             ConstantInt::get(Type::getInt32Ty(getCtx()),
                              static_cast<int>(s.kind)),
             s.held ? static_cast<Constant *>(s.held)
                    : ConstantPointerNull::get(Type::getInt64PtrTy(getCtx()))}));
  }
  rows.push_back(Constant::getNullValue(ty));
  ArrayType *arrayTy = ArrayType::get(ty, rows.size());
  GlobalVariable *areas =
      createGlobal(arrayTy, GlobalValue::PrivateLinkage,
                   ConstantArray::get(arrayTy, rows), "qmcob_external_areas", 8,
                   true);
  t.pending->replaceAllUsesWith(
      ConstantExpr::getBitCast(areas, t.pending->getType()));
  t.pending->eraseFromParent();
  t.pending = nullptr;
}

} // namespace qmcob
