// LLVM types of data items and their storage: module globals, locals of the
// program's function, LINKAGE address holders and dual variables.
#include "Codegen/CGDecl.h"

#include "AST/CompileOption.h"
#include "Analyzer/TopLevel.h"
#include "CGDeclUtil.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/CGEmit.h"
#include "Codegen/FileVariables.h"
#include "DecimalText.h"
#include "QmAssert.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DataLayout.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/IRBuilder.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Module.h"

#include <algorithm>
#include <map>
#include <vector>

using namespace llvm;

namespace qmcob {

size_t largestSize(DataDescription &item) {
  return item.getMaxAllocSize(&item);
}

static ArrayType *byteArrayType(size_t n) {
  return ArrayType::get(Type::getInt8Ty(getCtx()), n);
}

Type *CGDecl::getElemType(DataDescription &item) {
  UsageType u = usageOf(item);
  ClausePicture *pic = item.getPicture();
  LLVMContext &ctx = getCtx();
  Type *t = nullptr;
  switch (u) {
  case USAGE_BINARY:
  case USAGE_COMP:
  case USAGE_COMP4:
  case USAGE_COMP5: {
    if (!pic)
      return nullptr;
    size_t bytes = binaryBytes(pic->getDigitNum());
    t = bytes == 16 ? static_cast<Type *>(byteArrayType(16))
                    : IntegerType::get(ctx, static_cast<unsigned>(bytes * 8));
    break;
  }
  case USAGE_COMP1:
    t = Type::getFloatTy(ctx);
    break;
  case USAGE_COMP2:
    t = Type::getDoubleTy(ctx);
    break;
  case USAGE_COMP3:
  case USAGE_PACKED_DECIMAL:
    if (!pic)
      return nullptr;
    t = byteArrayType(static_cast<size_t>(pic->getDigitNum()) / 2 + 1);
    break;
  case USAGE_DISPLAY:
    if (!pic)
      return nullptr;
    t = byteArrayType(displayBytes(item));
    break;
  case USAGE_DISPLAY1:
  case USAGE_NATIONAL:
    if (!pic)
      return nullptr;
    t = byteArrayType(2 * static_cast<size_t>(pic->getSize()));
    break;
  case USAGE_INDEX:
    t = Type::getInt32Ty(ctx);
    break;
  case USAGE_POINTER:
  case USAGE_PROC_POINTER:
  case USAGE_FUNC_POINTER:
    t = Type::getInt8PtrTy(ctx);
    break;
  default:
    QM_UNREACHABLE("Invalid USAGE clause");
  }
  item.setItemElemType(t);
  if (item.getOccurs())
    t = ArrayType::get(t, occursMax(item));
  item.setItemType(t);
  return t;
}

Type *CGDecl::getGroupType(DataDescription &item) {
  std::vector<Type *> members;
  for (auto it = item.getChildrenBegin(), end = item.getChildrenEnd();
       it != end; ++it) {
    DataDescription *child = *it;
    if (child->getLevelNum() == 88)
      continue;
    Type *ct = getType(*child);
    if (child->isRedefineSubject())
      continue;
    if (child->isRedefineObject())
      ct = byteArrayType(largestSize(*child));
    if (ct)
      members.push_back(ct);
  }
  StructType *st =
      StructType::create(getCtx(), members, dataNameOf(item) + ".Desc", true);
  item.setItemElemType(st);
  Type *t = st;
  if (item.getOccurs())
    t = ArrayType::get(st, occursMax(item));
  if (item.isRedefineObject())
    return byteArrayType(largestSize(item));
  item.setItemType(t);
  return t;
}

Type *CGDecl::getType(DataDescription &item) {
  if (Type *t = item.getItemType())
    return t;
  Type *t = nullptr;
  if (item.getLevelNum() == 66) {
    t = byteArrayType(item.getAllocSize());
    item.setItemElemType(t);
  } else if (item.isGroupItem()) {
    t = getGroupType(item);
  } else if (item.isRedefineObject()) {
    t = getElemType(item);
    if (t)
      t = byteArrayType(largestSize(item));
  } else {
    t = getElemType(item);
  }
  if (t)
    item.setItemType(t);
  return t;
}

// The alignment of an item's storage: what the item asks for, and never less
// than what loads and stores of its LLVM type assume.
static unsigned storageAlign(DataDescription &item, Type *ty) {
  unsigned align = static_cast<unsigned>(item.getAlignBytes());
  if (const DataLayout *dl = getTop()->getDataLayout()) {
    unsigned abi = static_cast<unsigned>(dl->getABITypeAlign(ty).value());
    if (abi > align)
      align = abi;
  }
  return align ? align : 1;
}

// Items and records are addressed with 32-bit signed lengths and offsets at
// run time: a larger one is refused before any image of it is built.
static constexpr uint64_t MaxItemBytes = 2147483647;

// The bytes of `ty`, or UINT64_MAX when they do not fit 64 bits: a table
// of huge tables counts more, and the layout, which counts bits, would wrap
// around past 2^61 bytes.
static uint64_t checkedAllocSize(const DataLayout &dl, Type *ty) {
  if (auto *array = dyn_cast<ArrayType>(ty)) {
    uint64_t size = 0;
    uint64_t elem = checkedAllocSize(dl, array->getElementType());
    if (elem == UINT64_MAX ||
        __builtin_mul_overflow(elem, array->getNumElements(), &size))
      return UINT64_MAX;
    return size;
  }
  if (auto *record = dyn_cast<StructType>(ty)) {
    uint64_t sum = 0;
    for (Type *member : record->elements()) {
      uint64_t size = checkedAllocSize(dl, member);
      if (size == UINT64_MAX || __builtin_add_overflow(sum, size, &sum))
        return UINT64_MAX;
    }
    // An item's record is packed: its bytes are its members'.
    if (record->isPacked())
      return sum;
    if (sum > UINT64_MAX / 16)
      return UINT64_MAX;
  }
  return dl.getTypeAllocSize(ty);
}

static bool tooLarge(DataDescription &item, Type *ty) {
  uint64_t size = checkedAllocSize(*getTop()->getDataLayout(), ty);
  if (size <= MaxItemBytes)
    return false;
  if (size == UINT64_MAX) {
    codegenSourceError(&item, "the item " + dataNameOf(item) +
                                  " takes more than " +
                                  std::to_string(UINT64_MAX) +
                                  " bytes; an item or record holds at most " +
                                  std::to_string(MaxItemBytes) + " bytes");
    return true;
  }
  codegenSourceError(&item, "the item takes " + std::to_string(size) +
                                " bytes; an item or record holds at most " +
                                std::to_string(MaxItemBytes) + " bytes");
  return true;
}

// Whether `item`, a record of static storage at the start of an area of
// `minBytes` (a record area that files share), would carry the module's
// storage past its limit; the total grows by its size otherwise.
static bool storageFull(DataDescription &item, Type *ty, uint64_t minBytes) {
  static Module *module = nullptr;
  static uint64_t total = 0;
  Module *m = getTop()->getModule();
  if (module != m) {
    module = m;
    total = 0;
  }
  // Records of the source alone: the special registers take a few bytes.
  if (item.getParent() || item.getBeginLineNo() == 0)
    return false;
  uint64_t size =
      std::max<uint64_t>(getTop()->getDataLayout()->getTypeAllocSize(ty),
                         minBytes);
  if (total + size <= MaxModuleStorage) {
    total += size;
    return false;
  }
  codegenSourceError(&item, "the item " + dataNameOf(item) + " brings the "
                                "storage of the compiled programs to " +
                                std::to_string(total + size) +
                                " bytes; their storage holds at most " +
                                std::to_string(MaxModuleStorage) + " bytes");
  return true;
}

Value *CGDecl::emitDeclVar(DataDescription &item) {
  if (item.getStorageType() == STORAGE_LINKAGE)
    return emitLinkageDeclVar(item, false);
  if (item.getGlobal())
    return emitGlobalDeclVar(item);
  return emitLocalDeclVar(item);
}

// The EXTERNAL items of a module that have storage under one name.
static std::vector<DataDescription *> &externalDescriptions(Module *m,
                                                            const std::string &name) {
  static Module *module = nullptr;
  static std::map<std::string, std::vector<DataDescription *>> items;
  if (module != m) {
    module = m;
    items.clear();
  }
  return items[name];
}

// The address of an item of type `ty` whose storage is `object`: the
// object itself, the first member of an area that starts with the item, or
// the object as the item's type (a larger description's storage).
static Value *itemIn(GlobalVariable *object, Type *ty) {
  Type *held = object->getValueType();
  if (held == ty)
    return object;
  auto *area = dyn_cast<StructType>(held);
  if (area && area->getNumElements() && area->getElementType(0) == ty) {
    Constant *zero = constI32(0);
    return ConstantExpr::getInBoundsGetElementPtr(
        area, object, ArrayRef<Constant *>{zero, zero});
  }
  return ConstantExpr::getBitCast(object, ty->getPointerTo());
}

Value *CGDecl::emitGlobalDeclVar(DataDescription &item, size_t minBytes) {
  if (Value *v = item.getItemValue())
    return v;
  Type *ty = getType(item);
  if (item.isRedefineSubject() || !ty)
    return nullptr;
  if (tooLarge(item, ty) || storageFull(item, ty, minBytes))
    return nullptr;
  Module *m = getTop()->getModule();
  std::string name = dataNameOf(item);
  // The record area and the LINAGE-COUNTER of an EXTERNAL file belong to
  // its one file connector: EXTERNAL too (CANCEL leaves them as they are),
  // shared under the file's name, whatever each program names its records.
  FileDescription *fd = item.getFileDescription();
  if (fd && fd->getExternal()) {
    if (!item.getExternal())
      item.setExternal(new ClauseExternal(new Node()));
    name = externalFileName(fd) + (item.getStorageType() == STORAGE_FILE
                                       ? ".qmcob_record"
                                       : ".linage_counter");
  }
  Constant *init = item.getStorageType() == STORAGE_NONE
                       ? getllvmConstantVarNotValue(item)
                       : getllvmConstantVar(item);
  // An area larger than the item (a file's RECORD clause or SAME RECORD
  // AREA says so): the item at its start.
  Type *objTy = ty;
  Constant *objInit = init;
  const DataLayout *dl = getTop()->getDataLayout();
  uint64_t size = dl->getTypeAllocSize(ty);
  if (minBytes > size) {
    Type *pad = byteArrayType(minBytes - size);
    StructType *area =
        StructType::create(getCtx(), {ty, pad}, name + ".Area", true);
    objTy = area;
    objInit = ConstantStruct::get(area, {init, Constant::getNullValue(pad)});
  }
  GlobalVariable *g = nullptr;
  if (item.getExternal()) {
    // An EXTERNAL item is one object for every program that describes it,
    // in this module and in every other one: one symbol under its exact
    // name, a common or weak one so that each object may carry it.
    g = m->getGlobalVariable(name, true);
    if (g && g->hasLocalLinkage()) {
      // An item of another program of this source that is not EXTERNAL
      // holds the name: it keeps its storage under another one.
      g->setName(name + ".local");
      g = nullptr;
    }
    if (g &&
        dl->getTypeAllocSize(objTy) <= dl->getTypeAllocSize(g->getValueType())) {
      // Described before, as large or larger: the storage serves both.
      Value *v = itemIn(g, ty);
      item.setItemValue(v);
      externalDescriptions(m, name).push_back(&item);
      return v;
    }
    if (g) {
      // Another program described it smaller: the storage, sized for the
      // larger description, is taken over by this one.
      GlobalVariable *old = g;
      old->setName(name + ".described");
      g = createGlobal(objTy, externalLinkage(objInit), objInit, name, 0);
      g->setAlignment(Align(std::max<uint64_t>(
          storageAlign(item, ty), old->getAlign() ? old->getAlign()->value() : 1)));
      // The descriptions made so far, and the code using them, move over;
      // the old object stays, unused.
      for (DataDescription *d : externalDescriptions(m, name))
        if (Value *v = d->getItemValue())
          d->setItemValue(ConstantExpr::getBitCast(g, v->getType()));
      old->replaceAllUsesWith(ConstantExpr::getBitCast(g, old->getType()));
      old->setLinkage(GlobalValue::PrivateLinkage);
      Value *v = itemIn(g, ty);
      item.setItemValue(v);
      externalDescriptions(m, name).push_back(&item);
      emitGlobalVarDual(item);
      createDebugVariable(&item, g);
      return v;
    }
    g = createGlobal(objTy, externalLinkage(objInit), objInit, name, 0);
    externalDescriptions(m, name).push_back(&item);
    // A LINAGE-COUNTER has one size in every description.
    if (!fd)
      noteExternalStorage(name, dataNameOf(item), ExternalKind::Item);
    else if (item.getStorageType() == STORAGE_FILE)
      noteExternalStorage(name, fd->getFileName()->getWordData(),
                          ExternalKind::FileRecord);
  } else {
    GlobalValue::LinkageTypes linkage = item.getGlobal()
                                            ? GlobalValue::PrivateLinkage
                                            : GlobalValue::InternalLinkage;
    g = createGlobal(objTy, linkage, objInit, name, 0);
  }
  g->setAlignment(Align(storageAlign(item, ty)));
  Value *v = itemIn(g, ty);
  item.setItemValue(v);
  emitGlobalVarDual(item);
  createDebugVariable(&item, g);
  return v;
}

// The LOCAL-STORAGE a RECURSIVE program allocates at each entry, by
// function: a slot of the frame holds each allocation, null until it is
// made, and each return of the function releases it.
static std::map<Function *, std::vector<AllocaInst *>> &heapLocals() {
  static std::map<Function *, std::vector<AllocaInst *>> slots;
  return slots;
}

// An item of `size` bytes of type `ty` in storage allocated here, its value
// a pointer to `ty` (an address computation, as item addresses are).
static Value *emitHeapLocal(Type *ty, uint64_t size, const std::string &name) {
  Function *fn = getTop()->getCurrentFunction();
  AllocaInst *slot = emitEntryAlloca(i8PtrTy(), 8, name + ".heap");
  new StoreInst(ConstantPointerNull::get(cast<PointerType>(i8PtrTy())), slot,
                false, Align(8), getTop()->getFirstInst());
  heapLocals()[fn].push_back(slot);
  Value *p = QmcobLocalStorageNew().callFunc(
      {ConstantInt::get(Type::getInt64Ty(getCtx()), size)});
  emitStore(p, slot, 8);
  IRBuilder<> b(getTop()->getCurrentBlock());
  return b.CreateInBoundsGEP(ty, b.CreateBitCast(p, ty->getPointerTo()),
                             constI32(0), name);
}

void releaseHeapLocals(Function &fn) {
  auto found = heapLocals().find(&fn);
  if (found == heapLocals().end())
    return;
  std::vector<ReturnInst *> returns;
  for (BasicBlock &bb : fn)
    if (auto *r = dyn_cast<ReturnInst>(bb.getTerminator()))
      returns.push_back(r);
  Function *release = QmcobLocalStorageFree().getFunc();
  for (ReturnInst *r : returns)
    for (AllocaInst *slot : found->second) {
      IRBuilder<> b(r);
      b.CreateCall(release->getFunctionType(), release,
                   {b.CreateAlignedLoad(i8PtrTy(), slot, MaybeAlign(8))});
    }
  heapLocals().erase(found);
}

Value *CGDecl::emitLocalDeclVar(DataDescription &item) {
  TopLevel *top = getTop();
  QM_ASSERT(top->getModule(), "llvm::Module is NULL");
  QM_ASSERT(top->getCurrentFunction(), "llvm::Function is NULL");
  if (Value *v = item.getItemValue())
    return v;
  Type *ty = getType(item);
  if (item.isRedefineSubject() || !ty)
    return nullptr;
  if (tooLarge(item, ty))
    return nullptr;
  unsigned align = storageAlign(item, ty);
  uint64_t size = getTop()->getDataLayout()->getTypeAllocSize(ty);
  // Past the frame's budget the item lives in the module and is set to its
  // initial value at each entry all the same.
  Value *a = nullptr;
  if (inFrameBudget(size)) {
    a = emitEntryAlloca(ty, align, dataNameOf(item));
  } else if (!programIsRecursive()) {
    if (storageFull(item, ty, 0))
      return nullptr;
    a = createGlobal(ty, GlobalValue::InternalLinkage,
                     Constant::getNullValue(ty), dataNameOf(item), align);
  } else {
    a = emitHeapLocal(ty, size, dataNameOf(item));
  }
  Constant *init = getllvmConstantVar(item);
  if (size <= 4096) {
    emitStore(init, a, align);
  } else {
    // A large item is cleared, or copied from a private constant of its
    // value: one store of the whole aggregate would be split into a store
    // per member by the back end.
    Value *to = emitBitCast(a, i8PtrTy());
    Value *length = constI32(static_cast<int64_t>(size));
    Value *falseBit = ConstantInt::getFalse(getCtx());
    if (init->isNullValue()) {
      llvmMemseti32().callFunc({to, ConstantInt::get(Type::getInt8Ty(getCtx()), 0),
                                length, constI32(1), falseBit});
    } else {
      GlobalVariable *g = createGlobal(ty, GlobalValue::PrivateLinkage, init,
                                       dataNameOf(item) + ".init", align, true);
      g->setUnnamedAddr(GlobalValue::UnnamedAddr::Global);
      llvmMemcpyi32().callFunc(
          {to, emitBitCast(g, i8PtrTy()), length, constI32(1), falseBit});
    }
  }
  item.setItemValue(a);
  if (auto *slot = dyn_cast<AllocaInst>(a))
    createDebugLocalVariable(&item, slot);
  else if (auto *g = dyn_cast<GlobalVariable>(a))
    createDebugVariable(&item, g);
  return a;
}

Value *CGDecl::emitLinkageDeclVar(DataDescription &item, bool fromEntry) {
  if (Value *v = item.getItemValue())
    return v;
  // A linkage item has no storage here, but its size is used as the other
  // items' is.
  Type *ty = getType(item);
  if (ty && tooLarge(item, ty))
    return nullptr;
  if (item.isReturning())
    return emitGlobalDeclVar(item);
  if (item.isRedefineSubject())
    return nullptr;
  TopLevel *top = getTop();
  std::string name = dataNameOf(item);
  Type *ptrTy = i8PtrTy();
  // Pointers are stored with alignment 8.
  GlobalVariable *g = createGlobal(
      ptrTy, GlobalValue::InternalLinkage,
      ConstantPointerNull::get(cast<PointerType>(ptrTy)), name, 8);
  item.setItemValue(g);
  if (fromEntry)
    return g;
  // The parameter of the same name, looked for among the current function's
  // own values only: a global of another program with that name is not a
  // parameter of this one.
  Function *fn = top->getCurrentFunction();
  Value *param = fn ? top->lookupSymbol(name, false, fn) : nullptr;
  if (!param || !isa<llvm::Argument>(param))
    return g;
  Value *v = param;
  if (item.isByValue()) {
    Type *pt = param->getType();
    AllocaInst *slot = emitEntryAlloca(pt, 8, name + ".addr");
    UsageType u = usageOf(item);
    if ((u == USAGE_BINARY || u == USAGE_COMP || u == USAGE_COMP4) &&
        pt->isIntegerTy()) {
      switch (pt->getIntegerBitWidth()) {
      case 16:
        v = llvmBswapi16().callFunc({v});
        break;
      case 32:
        v = llvmBswapi32().callFunc({v});
        break;
      case 64:
        v = llvmBswapi64().callFunc({v});
        break;
      default:
        break;
      }
    }
    emitStore(v, slot, 8);
    v = slot;
  }
  if (v->getType() != ptrTy)
    v = emitBitCast(v, ptrTy);
  // A parameter the CALL did not pass has no storage.
  v = emitPassedParameter(fn, cast<llvm::Argument>(param)->getArgNo(), v,
                          currentBlock());
  emitStore(v, g, 8);
  return g;
}

void CGDecl::emitGlobalVarDual(DataDescription &item) {
  if (!CompileOption::getCompileOptionInstance()->isOptionDual() ||
      !item.getIsDualVar() || item.isRedefineObject())
    return;
  int digits = digitsOf(item);
  Type *ty = digits >= 19 ? static_cast<Type *>(byteArrayType(16))
                          : IntegerType::get(getCtx(), digits <= 4   ? 16
                                                       : digits <= 9 ? 32
                                                                     : 64);
  Constant *init = Constant::getNullValue(ty);
  if (ty->isIntegerTy()) {
    LiteralExpression *lit = firstValueLiteral(item);
    if (lit && isa<NumericLiteralExpression>(lit))
      init = ConstantInt::get(ty, static_cast<std::uint64_t>(getInt64ForBinary(item)),
                              isSignedItem(item));
  }
  item.setItemDualValue(createGlobal(ty, GlobalValue::InternalLinkage, init,
                                     dataNameOf(item), storageAlign(item, ty)));
}

} // namespace qmcob
