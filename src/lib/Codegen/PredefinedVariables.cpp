// Typed temporaries and the operand descriptor.
#include "Codegen/PredefinedVariables.h"

#include "AST/CompileOption.h"
#include "AST/DescriptionData.h"
#include "Analyzer/TopLevel.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/CGEmit.h"
#include "QmAssert.h"

#include <algorithm>

#include "llvm/IR/Constants.h"
#include "llvm/IR/DataLayout.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Module.h"

using namespace llvm;

namespace qmcob {

// ---- base -------------------------------------------------------------

void PredefinedVar::createStorage(Type *ty, unsigned align, const char *name) {
  // LLVM may add a suffix to keep names unique within a function, so the name is read back from
  // the alloca. getAddressOfValue depends on that, as it looks the storage up by Name.
  AllocaInst *a = emitEntryAlloca(ty, align, name);
  setStorage(a, a->getName().str());
}

Value *PredefinedVar::getAddressOfValue() const {
  return getTop()->lookupSymbol(Name, true, nullptr);
}

// Zeroes `length` bytes from the start of the storage. The length is not compared with the size of
// the storage, so the caller must pass one that fits. The final false makes the memset
// non-volatile.
void PredefinedVar::initialize(int length, int alignment) {
  Value *p = emitBitCast(Storage, i8PtrTy());
  llvmMemseti32 memset;
  LLVMContext &ctx = getCtx();
  memset.callFunc({p, ConstantInt::get(Type::getInt8Ty(ctx), 0),
                   constI32(length), constI32(alignment),
                   ConstantInt::getFalse(ctx)});
}

// A null `base` means the temporary's own storage; another base lets the same accessors work on a
// record elsewhere. The leading index 0 stays on the record itself, and the second one picks the
// member.
Value *PredefinedVar::getMemberAddress(int index, const std::string &fieldName,
                                       Value *base) {
  if (!base)
    base = Storage;
  QM_ASSERT(base, "");
  return emitGEP(pointeeOf(base), base, {0u, static_cast<unsigned>(index)}, true,
                 fieldName + Name + ".ptr");
}

Value *PredefinedVar::getField(int index, const std::string &fieldName,
                               Value *base) {
  Value *addr = getMemberAddress(index, fieldName, base);
  return emitLoad(pointeeOf(addr), addr, 0);
}

// The integer type of a field width in bytes.
static IntegerType *widthType(int width) {
  // The width is in bytes and the type in bits: 4 gives i32. Other widths stop at the assertion.
  QM_ASSERT(width == 1 || width == 2 || width == 4 || width == 8,
            "unsupported field width");
  return IntegerType::get(getCtx(), width * 8);
}

// A byte-swapped copy of `v` for widths 2, 4 and 8; a constant is swapped
// here.
static Value *swapBytes(int width, Value *v) {
  // Folding a constant saves a call in the generated code: the 2-byte constant 0x0102 becomes
  // 0x0201 at once. The swap follows the constant's own type, so that type has to agree with
  // `width`. A one-byte value falls through to the default and is returned as it is.
  auto *c = dyn_cast<ConstantInt>(v);
  if (c && (width == 2 || width == 4 || width == 8))
    return ConstantInt::get(c->getType(), c->getValue().byteSwap());
  switch (width) {
  case 2:
    return llvmBswapi16().callFunc({v});
  case 4:
    return llvmBswapi32().callFunc({v});
  case 8:
    return llvmBswapi64().callFunc({v});
  default:
    return v;
  }
}

// The address is recast to a pointer to the value's type, so that type decides how many bytes are
// written. `width` matters only for the byte swap.
void PredefinedVar::storeField(int width, Value *v, int index,
                               const std::string &fieldName, bool byteSwap,
                               Value *base, unsigned align) {
  Value *addr = getMemberAddress(index, fieldName, base);
  if (byteSwap)
    v = swapBytes(width, v);
  Value *p = emitBitCast(addr, PointerType::getUnqual(v->getType()));
  emitStore(v, p, align);
}

// Stores a constant with alignment 1, which claims nothing about where the record lies. The value
// is cut to the field width: 300 in a one-byte field is stored as 44, and -1 in a two-byte field
// as 0xFFFF.
void PredefinedVar::setField(int width, long value, int index,
                             const std::string &fieldName, bool byteSwap,
                             Value *base) {
  Value *c = ConstantInt::get(widthType(width), static_cast<uint64_t>(value));
  storeField(width, c, index, fieldName, byteSwap, base, 1);
}

// The alignment that member `index` of the record at `base` really has: the
// record's own alignment and the member's offset bound it, so a packed
// record global of alignment 1 never gets a store that claims more.
static unsigned memberAlign(Value *base, int index, unsigned wanted) {
  unsigned align = wanted;
  // A global with no explicit alignment counts as 1, since nothing more is known about its
  // address.
  if (auto *g = dyn_cast<GlobalVariable>(base->stripPointerCasts()))
    align = std::min<unsigned>(align, g->getAlign() ? g->getAlign()->value() : 1);
  else if (auto *a = dyn_cast<AllocaInst>(base))
    align = std::min<unsigned>(align, a->getAlign().value());
  const DataLayout *dl = getTop()->getDataLayout();
  auto *st = dyn_cast<StructType>(pointeeOf(base));
  if (dl && st) {
    uint64_t offset = dl->getStructLayout(st)->getElementOffset(index);
    // Halving finds the largest power of two that divides the offset. With a wanted alignment of 8
    // and a member at offset 12, 12 % 8 is 4, so the alignment drops to 4, which divides 12.
    while (align > 1 && offset % align != 0)
      align /= 2;
  }
  return align;
}

// For a value known only at run time the natural alignment, equal to the width, is the starting
// point. memberAlign then lowers it to what the record and the offset allow, because a store that
// claims too much is undefined behaviour in LLVM.
void PredefinedVar::setField(int width, Value *value, int index,
                             const std::string &fieldName, bool byteSwap,
                             Value *base) {
  Value *record = base ? base : Storage;
  unsigned align = record ? memberAlign(record, index, width) : width;
  storeField(width, value, index, fieldName, byteSwap, base, align);
}

// The pointer is stored as i8*, whatever it points to, and with alignment 1 so that packed records
// work too.
void PredefinedVar::setPtrField(Value *pointer, int index,
                                const std::string &fieldName, Value *base) {
  Value *p = emitBitCast(pointer, i8PtrTy());
  Value *addr = getMemberAddress(index, fieldName, base);
  emitStore(p, addr, 1);
}

// ---- scalar slots -----------------------------------------------------

ScalarVar::ScalarVar(VariableTypeID kind, Type *ty, unsigned allocaAlign,
                     unsigned loadAlign, unsigned storeAlign, const char *name)
    : PredefinedVar(kind), Ty(ty), LoadAlign(loadAlign),
      StoreAlign(storeAlign) {
  // The alloca is emitted while the object is constructed, so a scalar temporary belongs to the
  // function being generated at that moment.
  createStorage(ty, allocaAlign, name);
}

Value *ScalarVar::loadValue() { return emitLoad(Ty, getValue(), LoadAlign); }

Value *ScalarVar::loadValue() const {
  return emitLoad(Ty, getValue(), LoadAlign);
}

void ScalarVar::setValue(Value *v) { emitStore(v, getValue(), StoreAlign); }

// The null value fits each scalar type: integer 0, floating 0.0 or a null pointer.
void ScalarVar::initialize() { setValue(Constant::getNullValue(Ty)); }

// Kind, LLVM type, alloca alignment, load and store alignment and name of
// each scalar temporary.
#define QMCOB_SCALARS(X)                                                       \
  X(Int8Var, VT_INT8, Type::getInt8Ty(getCtx()), 4, 1, 1, "int8var")          \
  X(Int16Var, VT_INT16, Type::getInt16Ty(getCtx()), 2, 2, 2, "int16var")      \
  X(Int32Var, VT_INT32, Type::getInt32Ty(getCtx()), 4, 4, 4, "int32var")      \
  X(Int64Var, VT_INT64, Type::getInt64Ty(getCtx()), 8, 8, 8, "int64var")      \
  X(FloatVar, VT_FLOAT, Type::getFloatTy(getCtx()), 4, 4, 4, "floatvar")      \
  X(DoubleVar, VT_DOUBLE, Type::getDoubleTy(getCtx()), 8, 8, 4, "doublevar")  \
  X(PointerVar, VT_POINTER, i8PtrTy(), 8, 4, 4, "PtrVar")

// Turns each table row into a constructor. The load and store alignments may be lower than that of
// the alloca, which is valid though weaker: DoubleVar is allocated and loaded at 8 but stored at
// 4.
#define QMCOB_SCALAR_CTOR(Class, Kind, Ty, AAlign, LAlign, SAlign, Name)      \
  Class::Class() : ScalarVar(Kind, Ty, AAlign, LAlign, SAlign, Name) {}
QMCOB_SCALARS(QMCOB_SCALAR_CTOR)
#undef QMCOB_SCALAR_CTOR

void Int8Var::setValue(unsigned char v) {
  // The argument is now a pointer to an LLVM constant, so this picks the overload that takes a
  // Value and does not recurse. The other typed setters work the same way.
  setValue(ConstantInt::get(Type::getInt8Ty(getCtx()), v));
}
void Int16Var::setValue(unsigned short v) {
  setValue(ConstantInt::get(Type::getInt16Ty(getCtx()), v));
}
void Int32Var::setValue(unsigned int v) {
  setValue(ConstantInt::get(Type::getInt32Ty(getCtx()), v));
}
void Int64Var::setValue(unsigned long v) {
  setValue(ConstantInt::get(Type::getInt64Ty(getCtx()), v));
}
void FloatVar::setValue(double v) {
  // The double is rounded to single precision when the constant is built, so 0.1 becomes the
  // nearest float.
  setValue(ConstantFP::get(Type::getFloatTy(getCtx()), v));
}
void DoubleVar::setValue(double v) {
  setValue(ConstantFP::get(Type::getDoubleTy(getCtx()), v));
}

// Any pointer type is accepted because it is cast to i8* first. The qualified call is needed: a
// plain setValue would call this method again.
void PointerVar::setValue(Value *v) {
  ScalarVar::setValue(emitBitCast(v, i8PtrTy()));
}

// ---- buffers ----------------------------------------------------------

BufferVar::BufferVar(VariableTypeID kind, unsigned size, const char *name)
    : PredefinedVar(kind), Size(size) {
  // A recursive program keeps its buffer on the stack even when it exceeds the frame budget,
  // because nested activations would overwrite each other in one module buffer.
  if (!programIsRecursive() && !inFrameBudget(size)) {
    createModuleStorage(name);
    return;
  }
  createStorage(ArrayType::get(Type::getInt8Ty(getCtx()), size), 4, name);
}

// The unnamed bool only selects this overload; its value is never read.
BufferVar::BufferVar(VariableTypeID kind, unsigned size, const char *name,
                     bool)
    : PredefinedVar(kind), Size(size) {
  // Too large for a stack frame.
  createModuleStorage(name);
}

// An internal module buffer. Temporaries are used within one statement, so
// one buffer per temporary is enough.
void BufferVar::createModuleStorage(const char *name) {
  ArrayType *ty = ArrayType::get(Type::getInt8Ty(getCtx()), Size);
  GlobalVariable *g = createGlobal(ty, GlobalValue::InternalLinkage,
                                   ConstantAggregateZero::get(ty), name, 16);
  // As with allocas, the name is read back because LLVM renames a global whose name is already
  // taken in the module.
  setStorage(g, g->getName().str());
}

// The address of the buffer's first byte.
Value *BufferVar::loadValue() { return emitBitCast(getValue(), i8PtrTy()); }

Value *BufferVar::loadValue() const {
  return const_cast<BufferVar *>(this)->loadValue();
}

BigNumVar::BigNumVar() : BufferVar(VT_BIGNUM, 64, "bigNum") {}
Str255::Str255() : BufferVar(VT_STR255, 255, "str255") {}
Str4096::Str4096() : BufferVar(VT_STR4096, 4096, "str4096") {}
Str32767::Str32767() : BufferVar(VT_STR32767, 32767, "str32767") {}
// At 4 MiB this buffer skips the frame budget test that the smaller ones go through.
Str4194304::Str4194304()
    : BufferVar(VT_STR4194304, 4194304, "str4194304", true) {}

// ---- alphabet handle --------------------------------------------------

StructType *SpecialNamesAlphabet::getLLVMType() {
  // StructType::create makes a new distinct type on each call, so the static keeps all users on
  // one type. It stays tied to the context of the first call.
  static StructType *Ty = [] {
    LLVMContext &ctx = getCtx();
    return StructType::create(
        ctx,
        {Type::getInt32Ty(ctx), ArrayType::get(Type::getInt32Ty(ctx), 256)},
        "special_name_alphabet.type");
  }();
  return Ty;
}

// No storage is created here: the temporary stands for the program's existing collating sequence
// symbol. If the lookup finds nothing, the storage is null and only the name is kept.
SpecialNamesAlphabet::SpecialNamesAlphabet() : PredefinedVar(VT_ALPHABET) {
  std::string name = getTop()->getCollatingSequenceName();
  Value *v = getTop()->lookupSymbol(name, true, nullptr);
  setStorage(v, v ? v->getName().str() : name);
}

// Loads the whole table as one value, 1 + 256 integers of 4 bytes or 1028 bytes. loadAddr gives
// just its address.
Value *SpecialNamesAlphabet::loadValue() {
  return emitLoad(getLLVMType(), getValue(), 0, "special_names_alphabet");
}

Value *SpecialNamesAlphabet::loadValue() const {
  return const_cast<SpecialNamesAlphabet *>(this)->loadValue();
}

// The single index 0 keeps the address of the whole struct; a second index would step into a
// member.
Value *SpecialNamesAlphabet::loadAddr() {
  return emitGEP(getLLVMType(), getValue(), {0u}, true,
                 "special_name_alphabet.ptr");
}

// Writes the 4-byte integer ahead of the 256-entry array, in native byte order. The null base
// selects the symbol found by the constructor.
void SpecialNamesAlphabet::setType(int kind) {
  setField(4, static_cast<long>(kind), 0, ".type", false, nullptr);
}

} // namespace qmcob
