// The operand descriptor: its LLVM type, field loads and stores, and the
// filling from an evaluated expression or a data item.
#include "AST/CompileOption.h"
#include "AST/DescriptionData.h"
#include "Codegen/CGEmit.h"
#include "Codegen/PredefinedVariables.h"
#include "QmAssert.h"

#include "llvm/ADT/DenseMap.h"
#include "llvm/Analysis/ValueTracking.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Intrinsics.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/ValueHandle.h"

#include <vector>

using namespace llvm;

namespace qmcob {

StructType *QmcobOperand::getLLVMType() {
  static StructType *Ty = [] {
    LLVMContext &ctx = getCtx();
    Type *i32 = Type::getInt32Ty(ctx);
    StructType *data =
        StructType::create(ctx, {Type::getInt64Ty(ctx)}, "union.data");
    return StructType::create(ctx, {i32, i32, i32, i32, i32, i32, data, i32},
                              "struct.cob_operand");
  }();
  return Ty;
}

QmcobOperand::QmcobOperand() : PredefinedVar(VT_OPERAND) {
  createStorage(getLLVMType(), 8, "qmcob_operand");
}

Value *QmcobOperand::loadValue() {
  return emitLoad(getLLVMType(), getValue(), 4);
}

Value *QmcobOperand::loadValue() const {
  return emitLoad(getLLVMType(), getValue(), 4);
}

// The address of field `f`.
static Value *fieldAddr(Value *slot, int f) {
  return emitGEP(QmcobOperand::getLLVMType(), slot,
                 {0u, static_cast<unsigned>(f)}, true);
}

void QmcobOperand::emitField(Field f, Value *v) {
  emitStore(v, fieldAddr(getValue(), f), 4);
}

void QmcobOperand::storeI32(Field f, Value *v) {
  if (!Gather)
    return emitField(f, v);
  Gather->Set |= 1u << f;
  auto *c = dyn_cast<ConstantInt>(v);
  if (c && c->getType() == Type::getInt32Ty(getCtx())) {
    Gather->Fields[f] = static_cast<int>(c->getSExtValue());
    Gather->Runtime[f] = nullptr;
  } else {
    Gather->Fields[f] = 0;
    Gather->Runtime[f] = v;
  }
}

Value *QmcobOperand::loadI32(Field f, const char *name) {
  return emitLoad(Type::getInt32Ty(getCtx()), fieldAddr(getValue(), f), 4,
                  name);
}

Value *QmcobOperand::loadData(Type *ty, unsigned align, const char *name) {
  Value *p = emitBitCast(fieldAddr(getValue(), F_DATA),
                         PointerType::getUnqual(ty));
  return emitLoad(ty, p, align, name);
}

void QmcobOperand::emitData(Value *v, unsigned align) {
  Value *p = emitBitCast(fieldAddr(getValue(), F_DATA),
                         PointerType::getUnqual(v->getType()));
  emitStore(v, p, align);
}

// The 64-bit image of a constant data value: an address or an integer of
// at most 64 bits; null for anything else (floating values).
static Constant *dataImage(Value *v) {
  auto *c = dyn_cast<Constant>(v);
  if (!c)
    return nullptr;
  Type *i64 = Type::getInt64Ty(getCtx());
  if (c->getType()->isPointerTy())
    return ConstantExpr::getPtrToInt(c, i64);
  if (c->getType()->isIntegerTy() &&
      c->getType()->getIntegerBitWidth() <= 64)
    return ConstantExpr::getZExt(c, i64);
  return nullptr;
}

void QmcobOperand::storeData(Value *v, unsigned align) {
  if (!Gather)
    return emitData(v, align);
  Gather->Set |= 1u << F_DATA;
  Gather->Data = v;
  Gather->DataConst = dataImage(v);
  Gather->DataAlign = align;
}

// The five 64-bit words of a descriptor: two i32 fields a word, the data
// word, and the last field with the padding.
static void descriptorWords(const int (&fields)[8], Constant *data,
                            Constant *(&words)[5]) {
  Type *i64 = Type::getInt64Ty(getCtx());
  auto pair = [&](int lo, int hi) {
    uint64_t w = static_cast<uint64_t>(static_cast<uint32_t>(fields[hi]))
                 << 32;
    return ConstantInt::get(i64, w | static_cast<uint32_t>(fields[lo]));
  };
  words[0] = pair(QmcobOperand::F_DATA_CATEGORY, QmcobOperand::F_STORAGE_TYPE);
  words[1] = pair(QmcobOperand::F_DIGIT_NUM, QmcobOperand::F_SCALE);
  words[2] = pair(QmcobOperand::F_IS_SIGNED, QmcobOperand::F_STR_LEN);
  words[3] = data ? data : ConstantInt::get(i64, 0);
  words[4] = ConstantInt::get(
      i64, static_cast<uint32_t>(fields[QmcobOperand::F_IS_COMP5]));
}

void QmcobOperand::initialize() {
  // Every field, the string length too, so that no runtime entry ever reads
  // a value that an earlier use of the slot left behind. Plain word stores
  // keep llc's work small, where one store of the structure would not.
  static const int none[8] = {};
  Constant *words[5];
  descriptorWords(none, nullptr, words);
  Type *i64 = Type::getInt64Ty(getCtx());
  Value *base = emitBitCast(getValue(), PointerType::getUnqual(i64));
  for (unsigned i = 0; i < 5; ++i) {
    Value *at = i ? GetElementPtrInst::CreateInBounds(
                        i64, base, {constI32(i)}, "", currentBlock())
                  : base;
    emitStore(words[i], at, 8);
    Cleared[i] = cast<StoreInst>(&currentBlock()->back());
  }
}

// Whether `i` only reads storage that is not the slot: a plain load of a
// global or of another stack slot.
static bool readsElsewhere(const Instruction *i, const Value *slot) {
  auto *load = dyn_cast<LoadInst>(i);
  if (!load || !load->isSimple())
    return false;
  const Value *from = getUnderlyingObject(load->getPointerOperand());
  return from != slot && (isa<GlobalVariable>(from) || isa<AllocaInst>(from));
}

// Finds the five word stores of initialize() when they stand in the current
// block with nothing after them that touches memory (the operand's address
// computed, a value converted, a value loaded from elsewhere). The stores
// are recognised by their form in the block itself; the remembered last
// store is only compared by address, never followed, for its block may be
// gone.
static bool takeClear(Value *slot, const StoreInst *last,
                      StoreInst *(&st)[5]) {
  BasicBlock *bb = currentBlock();
  Instruction *at = bb->empty() ? nullptr : &bb->back();
  slot = slot->stripPointerCasts();
  while (at && at != last) {
    if ((at->mayReadOrWriteMemory() && !readsElsewhere(at, slot)) ||
        at->isTerminator() || isa<PHINode>(at))
      return false;
    at = at->getPrevNode();
  }
  if (!at)
    return false;
  for (int i = 4; i >= 0; --i) {
    auto *s = dyn_cast_or_null<StoreInst>(at);
    if (!s)
      return false;
    auto *c = dyn_cast<ConstantInt>(s->getValueOperand());
    if (!c || !c->isZero() || !c->getType()->isIntegerTy(64))
      return false;
    Value *p = s->getPointerOperand();
    at = s->getPrevNode();
    if (i) {
      auto *g = dyn_cast<GetElementPtrInst>(p);
      if (!g || g != at || !g->hasOneUse())
        return false;
      at = g->getPrevNode();
      p = g->getPointerOperand();
    }
    if (p->stripPointerCasts() != slot)
      return false;
    st[i] = s;
  }
  return true;
}

void QmcobOperand::beginGather(Gathered &g) {
  QM_ASSERT(!Gather, "descriptor fields gathered twice");
  Gather = &g;
}

// The private constants that descriptors are copied from, one per distinct
// descriptor image of the module being generated. A handle goes null when
// its module is deleted, and a constant of another module is not used.
static DenseMap<Constant *, WeakVH> &descriptorImages() {
  static DenseMap<Constant *, WeakVH> images;
  return images;
}

void QmcobOperand::resetImages() { descriptorImages().clear(); }

// The module constant holding the five words of a descriptor.
static GlobalVariable *descriptorImage(Constant *(&words)[5]) {
  Type *i64 = Type::getInt64Ty(getCtx());
  Constant *init = ConstantArray::get(ArrayType::get(i64, 5), words);
  Module *m = currentBlock()->getModule();
  WeakVH &slot = descriptorImages()[init];
  auto *g = cast_or_null<GlobalVariable>(slot);
  if (g && g->getParent() == m)
    return g;
  g = createGlobal(init->getType(), GlobalValue::PrivateLinkage, init,
                   "qmcob_operand_image", 8, true);
  g->setUnnamedAddr(GlobalValue::UnnamedAddr::Global);
  slot = g;
  return g;
}

// Sets the descriptor to `words`, copied from a module constant through the
// slot's byte address. The address is cast where it is used: one cast in
// the entry block would be a value live through the whole function, which
// the register allocator must keep or spill around every call.
void QmcobOperand::emitCopy(Constant *(&words)[5]) {
  Value *Bytes = emitBitCast(getValue(), i8PtrTy());
  LLVMContext &ctx = getCtx();
  GlobalVariable *global = descriptorImage(words);
  Value *image = ConstantExpr::getBitCast(global, i8PtrTy());
  Copy = nullptr;
  CopyImage = global;
  CopyData = nullptr;
  FillEnd = nullptr;
  CallInst *copy = CallInst::Create(
      memcpyIntrinsic(), {Bytes, image, ConstantInt::get(Type::getInt64Ty(ctx), 40),
                       ConstantInt::getFalse(ctx)},
      "", currentBlock());
  copy->addParamAttr(0, Attribute::getWithAlignment(ctx, Align(8)));
  copy->addParamAttr(1, Attribute::getWithAlignment(ctx, Align(8)));
  Copy = copy;
}

// The descriptors filled from a copy and one data store, the latest last:
// the candidates for sameDescriptorElsewhere(). Handles, for the code they
// name may be removed.
struct Fill {
  WeakVH Slot, Image, Data, End;
};
static std::vector<Fill> &recentFills() {
  static std::vector<Fill> fills;
  return fills;
}

// Whether `slot` is used after `from` (exclusive) up to the block's end, with
// `readers` allowed: calls of runtime entries that only read their
// descriptors. Gives up (true) past a bound, for a long block.
static bool usedAfter(Instruction *from, Value *slot, bool readers) {
  unsigned steps = 0;
  for (Instruction *i = from->getNextNode(); i; i = i->getNextNode()) {
    if (++steps > 256)
      return true;
    for (Value *op : i->operands()) {
      if (op->stripPointerCasts() != slot)
        continue;
      auto *call = dyn_cast<CallInst>(i);
      Function *f = call ? call->getCalledFunction() : nullptr;
      if (!readers || !f || op != slot ||
          !(f->getName().startswith("qmcob_assign_") ||
            f->getName() == "qmcob_compare_string" ||
            f->getName() == "qmcob_compare_zoned" ||
            f->getName() == "qmcob_compare_packed"))
        return true;
    }
  }
  return false;
}

Value *QmcobOperand::sameDescriptorElsewhere() {
  Value *slot = getValue();
  for (auto it = recentFills().rbegin(); it != recentFills().rend(); ++it) {
    auto *other = cast_or_null<Instruction>(static_cast<Value *>(it->End));
    Value *otherSlot = it->Slot;
    Value *otherData = it->Data;
    if (!other || otherSlot == slot || other->getParent() != currentBlock() ||
        static_cast<Value *>(it->Image) != CopyImage || !otherData ||
        otherData->stripPointerCasts() != CopyData->stripPointerCasts())
      continue;
    if (!usedAfter(other, otherSlot, true))
      return otherSlot;
  }
  return nullptr;
}

Value *QmcobOperand::getReadOnlyValue() {
  Value *slot = getValue();
  auto *copy = cast_or_null<CallInst>(static_cast<Value *>(Copy));
  if (!copy || copy->getParent() != currentBlock())
    return slot;
  // Whatever came after the filling must neither store into the slot nor
  // take its address.
  auto *end = cast_or_null<Instruction>(static_cast<Value *>(FillEnd));
  if (usedAfter(end ? end : copy, slot, false))
    return slot;
  Value *same = nullptr;
  if (CopyData) {
    // A descriptor known at run time: another slot of the block may already
    // hold it, as for the receivers of one result.
    same = end ? sameDescriptorElsewhere() : nullptr;
    if (!same)
      return slot;
    for (Instruction *i = end; i != copy;) {
      Instruction *prev = i->getPrevNode();
      if (i->use_empty())
        i->eraseFromParent();
      i = prev;
    }
    FillEnd = nullptr;
  }
  Value *bytes = copy->getArgOperand(0);
  copy->eraseFromParent();
  Copy = nullptr;
  if (auto *cast = dyn_cast<Instruction>(bytes))
    if (cast != slot && cast->use_empty())
      cast->eraseFromParent();
  return same ? same : ConstantExpr::getBitCast(CopyImage, slot->getType());
}

// Removes the clearing stores that takeClear found, with their addresses.
static void eraseClear(StoreInst *(&st)[5]) {
  Value *base = st[0]->getPointerOperand();
  for (int i = 4; i >= 0; --i) {
    Value *at = st[i]->getPointerOperand();
    st[i]->eraseFromParent();
    if (i)
      cast<Instruction>(at)->eraseFromParent();
  }
  auto *cast = dyn_cast<Instruction>(base);
  if (cast && cast->use_empty())
    cast->eraseFromParent();
}

// Emits the gathered fields: when nothing that touches memory came after the
// clearing stores of initialize(), those stores are replaced by one copy of
// the whole descriptor with its constant fields from a module constant, and
// only the fields known at run time are stored after it; otherwise each
// field set is stored.
void QmcobOperand::endGather() {
  Gathered &g = *Gather;
  Gather = nullptr;
  StoreInst *clear[5];
  if (takeClear(getValue(), Cleared[4], clear)) {
    eraseClear(clear);
    for (StoreInst *&s : Cleared)
      s = nullptr;
    Constant *words[5];
    descriptorWords(g.Fields, g.DataConst, words);
    emitCopy(words);
    bool runtimeFields = false;
    for (int i = 0; i < 8; ++i)
      if (g.Runtime[i]) {
        emitField(static_cast<Field>(i), g.Runtime[i]);
        runtimeFields = true;
      }
    if (g.Data && !g.DataConst) {
      emitData(g.Data, g.DataAlign);
      if (!runtimeFields) {
        CopyData = g.Data;
        FillEnd = &currentBlock()->back();
        auto &fills = recentFills();
        if (fills.size() >= 8)
          fills.erase(fills.begin());
        fills.push_back({getValue(), CopyImage, CopyData, FillEnd});
      }
    }
    return;
  }
  for (int i = 0; i < 8; ++i) {
    if (!(g.Set & (1u << i)))
      continue;
    if (i == F_DATA)
      emitData(g.Data, g.DataAlign);
    else
      emitField(static_cast<Field>(i),
                g.Runtime[i] ? g.Runtime[i] : constI32(g.Fields[i]));
  }
}

Value *QmcobOperand::getDataCategory() { return loadI32(F_DATA_CATEGORY, "dc"); }
Value *QmcobOperand::getStorageType() { return loadI32(F_STORAGE_TYPE, "stype"); }
Value *QmcobOperand::getDigitNum() { return loadI32(F_DIGIT_NUM, "length"); }
Value *QmcobOperand::getScale() { return loadI32(F_SCALE, "scale"); }
Value *QmcobOperand::getSign() { return loadI32(F_IS_SIGNED, "sign"); }
Value *QmcobOperand::getStrlen() { return loadI32(F_STR_LEN, "length"); }
Value *QmcobOperand::getComp5() { return loadI32(F_IS_COMP5, "comp5"); }

Value *QmcobOperand::geti8DataVal() {
  return loadData(Type::getInt8Ty(getCtx()), 1, "i8");
}
Value *QmcobOperand::geti16DataVal() {
  return loadData(Type::getInt16Ty(getCtx()), 2, "i16");
}
Value *QmcobOperand::geti32DataVal() {
  return loadData(Type::getInt32Ty(getCtx()), 4, "i32");
}
Value *QmcobOperand::geti64DataVal() {
  return loadData(Type::getInt64Ty(getCtx()), 8, "i64");
}
Value *QmcobOperand::getBigNumVal() { return loadData(i8PtrTy(), 4, "decnum"); }
Value *QmcobOperand::getf32DataVal() {
  return loadData(Type::getFloatTy(getCtx()), 4, "f32");
}
Value *QmcobOperand::getf64DataVal() {
  return loadData(Type::getDoubleTy(getCtx()), 8, "f64");
}
Value *QmcobOperand::getPtrVal() { return loadData(i8PtrTy(), 4, "ptr"); }

void QmcobOperand::setDataCategory(DataCategory c) {
  storeI32(F_DATA_CATEGORY, constI32(c));
}
void QmcobOperand::setStorageType(EvalStorageType t) {
  storeI32(F_STORAGE_TYPE, constI32(t));
}
void QmcobOperand::setDigitNum(int n) { storeI32(F_DIGIT_NUM, constI32(n)); }
void QmcobOperand::setScale(int s) { storeI32(F_SCALE, constI32(s)); }
void QmcobOperand::setSign(int s) { storeI32(F_IS_SIGNED, constI32(s)); }
void QmcobOperand::setStrlen(int n) { storeI32(F_STR_LEN, constI32(n)); }
void QmcobOperand::setStrlen(Value *v) { storeI32(F_STR_LEN, v); }
void QmcobOperand::setComp5(int c) { storeI32(F_IS_COMP5, constI32(c)); }
void QmcobOperand::seti8Data(Value *v) { storeData(v, 1); }
void QmcobOperand::seti16Data(Value *v) { storeData(v, 2); }
void QmcobOperand::seti32Data(Value *v) { storeData(v, 4); }
void QmcobOperand::seti64Data(Value *v) { storeData(v, 8); }
void QmcobOperand::setf32Data(Value *v) { storeData(v, 4); }
void QmcobOperand::setf64Data(Value *v) { storeData(v, 8); }

void QmcobOperand::setPtr(Value *v) {
  // A constant address is cast as a constant: it then folds into the
  // descriptor's stores.
  if (auto *c = dyn_cast<Constant>(v))
    v = ConstantExpr::getPointerCast(c, i8PtrTy());
  else if (v->getType() != i8PtrTy())
    v = emitBitCast(v, i8PtrTy());
  storeData(v, 4);
}

void QmcobOperand::setBigNumData(Value *v) { setPtr(v); }

// Stores `value` into `data` by storage kind.
static void storeByKind(QmcobOperand &op, unsigned kind, Value *value) {
  switch (kind) {
  case EVS_INT8:
    return op.seti8Data(value);
  case EVS_INT16:
    return op.seti16Data(value);
  case EVS_INT32:
    return op.seti32Data(value);
  case EVS_INT64:
    return op.seti64Data(value);
  case EVS_FLOAT:
    return op.setf32Data(value);
  case EVS_DOUBLE:
    return op.setf64Data(value);
  case EVS_BIGNUM:
  case EVS_STRING:
  case EVS_POINTER:
  case EVS_INT128:
    return op.setPtr(value);
  default:
    QM_UNREACHABLE("Unreachable");
  }
}

void QmcobOperand::setOperand(CGExpr &expr, Value *value, bool byRef,
                              int strLen) {
  Gathered g;
  beginGather(g);
  describe(expr, value, byRef);
  if (strLen >= 0)
    setStrlen(strLen);
  endGather();
}

void QmcobOperand::describe(CGExpr &expr, Value *value, bool byRef) {
  setDataCategory(expr.getDataCategory());
  setStorageType(expr.getStorageType());
  setSign(expr.isSigned() ? 1 : 0);
  setComp5(expr.isComp5() ? 1 : 0);
  EvalStorageType kind = expr.getStorageType();
  if ((kind >= EVS_INT8 && kind <= EVS_INT64) || kind == EVS_BIGNUM) {
    setDigitNum(expr.getDigitNum());
    setScale(expr.getScale());
  } else if (kind == EVS_STRING) {
    if (expr.getStrlen())
      setStrlen(expr.getStrlen());
    if (expr.getDigitNum() != 0)
      setDigitNum(expr.getDigitNum());
    if (expr.getScale() != 0)
      setScale(expr.getScale());
  }
  if (!value)
    return;
  if (byRef)
    return setPtr(value);
  if (kind == EVS_INT128)
    QM_UNREACHABLE("Unreachable");
  storeByKind(*this, kind, value);
}

// The binary storage kind of a digit count.
static EvalStorageType binaryKind(int digits) {
  if (digits <= 4)
    return EVS_INT16;
  if (digits <= 9)
    return EVS_INT32;
  if (digits <= 18)
    return EVS_INT64;
  return EVS_INT128;
}

void QmcobOperand::setOperand(DataDescription *item, Value *value, bool byRef) {
  Gathered g;
  beginGather(g);
  describe(item, value, byRef);
  endGather();
}

void QmcobOperand::describe(DataDescription *item, Value *value, bool byRef) {
  QM_ASSERT(value, "a data item is described with its value or address");
  if (ClauseRenames *r = item->getRenames()) {
    if (DataDescription *from = r->getFromData()->getDataDescription())
      item = from;
  }
  setDataCategory(item->getDataCategory());
  ClausePicture *pic = item->getPicture();
  if (pic)
    setSign(pic->isSigned() ? 1 : 0);
  UsageType usage = USAGE_DISPLAY;
  if (item->getUsage() && item->getUsage()->getType() != USAGE_NONE)
    usage = item->getUsage()->getType();
  if (CompileOption::getCompileOptionInstance()->isOptionDual() &&
      item->getItemDualValue())
    usage = USAGE_COMP;

  auto needPic = [&]() -> ClausePicture * {
    QM_ASSERT(pic, "the item's usage needs a PICTURE");
    return pic;
  };
  switch (usage) {
  case USAGE_COMP5:
    setComp5(1);
    [[fallthrough]];
  case USAGE_BINARY:
  case USAGE_COMP:
  case USAGE_COMP4: {
    int n = needPic()->getDigitNum();
    EvalStorageType kind = binaryKind(n);
    setStorageType(kind);
    if (byRef || kind == EVS_INT128)
      setPtr(value);
    else
      storeByKind(*this, kind, value);
    setDigitNum(n);
    setScale(pic->getScale());
    return;
  }
  case USAGE_COMP1:
    setStorageType(EVS_FLOAT);
    return byRef ? setPtr(value) : setf32Data(value);
  case USAGE_COMP2:
    setStorageType(EVS_DOUBLE);
    return byRef ? setPtr(value) : setf64Data(value);
  case USAGE_COMP3:
  case USAGE_PACKED_DECIMAL:
    setStorageType(EVS_STRING);
    setPtr(value);
    setStrlen(needPic()->getDigitNum());
    setDigitNum(pic->getDigitNum());
    setScale(pic->getScale());
    return;
  case USAGE_DISPLAY:
    setStorageType(EVS_STRING);
    setPtr(value);
    setStrlen(static_cast<int>(item->getAllocSize()));
    setDigitNum(needPic()->getDigitNum());
    setScale(pic->getScale());
    return;
  case USAGE_DISPLAY1:
  case USAGE_NATIONAL:
    setStorageType(EVS_STRING);
    setPtr(value);
    // Two bytes a character position: the PICTURE size, which is also the
    // digit count of a numeric national item.
    setStrlen(2 * needPic()->getSize());
    setDigitNum(pic->getDigitNum());
    setScale(pic->getScale());
    return;
  case USAGE_POINTER:
  case USAGE_PROC_POINTER:
  case USAGE_FUNC_POINTER:
    setStorageType(EVS_POINTER);
    setPtr(value);
    return;
  default:
    QM_UNREACHABLE("Unreachable");
  }
}

} // namespace qmcob
