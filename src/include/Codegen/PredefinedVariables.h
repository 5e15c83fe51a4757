// Typed temporaries of generated functions: integer, floating-point and
// pointer slots, decimal-number and text buffers, the alphabet handle and the
// operand descriptor. Each owns one LLVM value (its storage) and emits the
// loads, stores and field addresses on it at the end of the current block.
#ifndef QMCOB_CODEGEN_PREDEFINEDVARIABLES_H
#define QMCOB_CODEGEN_PREDEFINEDVARIABLES_H

#include "AST/DataEnums.h"
#include "Codegen/CGExpr.h"

#include "llvm/IR/ValueHandle.h"

#include <string>

namespace llvm {
class Constant;
class StoreInst;
class StructType;
class Type;
class Value;
} // namespace llvm

namespace qmcob {

class DataDescription;

class PredefinedVar {
public:
  enum VariableTypeID : unsigned {
    VT_INT8 = 0,
    VT_INT16 = 1,
    VT_INT32 = 2,
    VT_INT64 = 3,
    VT_BIGNUM = 4,
    VT_FLOAT = 5,
    VT_DOUBLE = 6,
    VT_POINTER = 7,
    VT_STR255 = 9,
    VT_STR4096 = 10,
    VT_STR32767 = 11,
    VT_STR4194304 = 12,
    VT_OPERAND = 13,
    VT_FCD = 14,
    VT_FCD_KEYDEF = 15,
    VT_ALPHABET = 16
  };

  explicit PredefinedVar(VariableTypeID kind) : Kind(kind) {}
  virtual ~PredefinedVar() = default;
  virtual llvm::Value *loadValue() = 0;
  virtual llvm::Value *loadValue() const = 0;

  VariableTypeID getVarType() const { return Kind; }
  const std::string &getName() const { return Name; }
  llvm::Value *getValue() const { return Storage; }
  // The value that the context's symbol lookup finds under the name.
  llvm::Value *getAddressOfValue() const;

  // Zero-fills `length` bytes of the storage at run time.
  void initialize(int length, int alignment);
  llvm::Value *getMemberAddress(int index, const std::string &fieldName,
                                llvm::Value *base = nullptr);
  llvm::Value *getField(int index, const std::string &fieldName,
                        llvm::Value *base = nullptr);
  void setField(int width, long value, int index, const std::string &fieldName,
                bool byteSwap, llvm::Value *base = nullptr);
  void setField(int width, llvm::Value *value, int index,
                const std::string &fieldName, bool byteSwap,
                llvm::Value *base = nullptr);
  void setPtrField(llvm::Value *pointer, int index,
                   const std::string &fieldName, llvm::Value *base = nullptr);

protected:
  // Makes the storage: a stack slot before the current function's first
  // instruction.
  void createStorage(llvm::Type *ty, unsigned align, const char *name);
  void setStorage(llvm::Value *v, std::string name) {
    Storage = v;
    Name = std::move(name);
  }
  // Stores `v` into a member, byte-swapped when asked.
  void storeField(int width, llvm::Value *v, int index,
                  const std::string &fieldName, bool byteSwap,
                  llvm::Value *base, unsigned align);

private:
  VariableTypeID Kind;
  std::string Name;
  llvm::Value *Storage = nullptr;
};

// A scalar slot: one integer, floating-point or pointer value.
class ScalarVar : public PredefinedVar {
public:
  llvm::Value *loadValue() override;
  llvm::Value *loadValue() const override;
  void setValue(llvm::Value *v);
  void initialize();

protected:
  ScalarVar(VariableTypeID kind, llvm::Type *ty, unsigned allocaAlign,
            unsigned loadAlign, unsigned storeAlign, const char *name);

private:
  llvm::Type *Ty;
  unsigned LoadAlign;
  unsigned StoreAlign;
};

#define QMCOB_INT_VAR(Class, Kind, CType)                                      \
  class Class : public ScalarVar {                                             \
  public:                                                                      \
    Class();                                                                   \
    using ScalarVar::setValue;                                                 \
    void setValue(CType v);                                                    \
    static bool classof(const PredefinedVar *v) {                              \
      return v->getVarType() == Kind;                                          \
    }                                                                          \
  };
QMCOB_INT_VAR(Int8Var, VT_INT8, unsigned char)
QMCOB_INT_VAR(Int16Var, VT_INT16, unsigned short)
QMCOB_INT_VAR(Int32Var, VT_INT32, unsigned int)
QMCOB_INT_VAR(Int64Var, VT_INT64, unsigned long)
QMCOB_INT_VAR(FloatVar, VT_FLOAT, double)
QMCOB_INT_VAR(DoubleVar, VT_DOUBLE, double)
#undef QMCOB_INT_VAR

class PointerVar : public ScalarVar {
public:
  PointerVar();
  // Stores `v` cast to i8*.
  void setValue(llvm::Value *v);
  static bool classof(const PredefinedVar *v) {
    return v->getVarType() == VT_POINTER;
  }
};

// A byte buffer: a decimal number or a text.
class BufferVar : public PredefinedVar {
public:
  // An i8* to the first byte.
  llvm::Value *loadValue() override;
  llvm::Value *loadValue() const override;
  // Buffers are written before they are read: nothing to clear.
  void initialize() {}

protected:
  BufferVar(VariableTypeID kind, unsigned size, const char *name);
  // A buffer kept in module storage rather than on the stack.
  BufferVar(VariableTypeID kind, unsigned size, const char *name, bool global);

private:
  void createModuleStorage(const char *name);

  unsigned Size;
};

#define QMCOB_BUFFER_VAR(Class, Kind)                                          \
  class Class : public BufferVar {                                             \
  public:                                                                      \
    Class();                                                                   \
    static bool classof(const PredefinedVar *v) {                              \
      return v->getVarType() == Kind;                                          \
    }                                                                          \
  };
QMCOB_BUFFER_VAR(BigNumVar, VT_BIGNUM)
QMCOB_BUFFER_VAR(Str255, VT_STR255)
QMCOB_BUFFER_VAR(Str4096, VT_STR4096)
QMCOB_BUFFER_VAR(Str32767, VT_STR32767)
QMCOB_BUFFER_VAR(Str4194304, VT_STR4194304)
#undef QMCOB_BUFFER_VAR

// A handle on the alphabet table global of the program's collating sequence.
class SpecialNamesAlphabet : public PredefinedVar {
public:
  SpecialNamesAlphabet();
  // The record type "special_name_alphabet.type" { i32, [256 x i32] }.
  static llvm::StructType *getLLVMType();
  llvm::Value *loadValue() override;
  llvm::Value *loadValue() const override;
  llvm::Value *loadAddr();
  void setType(int kind);
  static bool classof(const PredefinedVar *v) {
    return v->getVarType() == VT_ALPHABET;
  }
};

// The 40-byte operand descriptor "struct.cob_operand" in a stack slot.
class QmcobOperand : public PredefinedVar {
public:
  enum Field : int {
    F_DATA_CATEGORY = 0,
    F_STORAGE_TYPE = 1,
    F_DIGIT_NUM = 2,
    F_SCALE = 3,
    F_IS_SIGNED = 4,
    F_STR_LEN = 5,
    F_DATA = 6,
    F_IS_COMP5 = 7
  };

  QmcobOperand();
  static llvm::StructType *getLLVMType();
  static bool classof(const PredefinedVar *v) {
    return v->getVarType() == VT_OPERAND;
  }

  llvm::Value *loadValue() override;
  llvm::Value *loadValue() const override;
  // Clears every field, the string length included.
  void initialize();

  llvm::Value *getDataCategory();
  llvm::Value *getStorageType();
  llvm::Value *getDigitNum();
  llvm::Value *getScale();
  llvm::Value *getSign();
  llvm::Value *getStrlen();
  llvm::Value *geti8DataVal();
  llvm::Value *geti16DataVal();
  llvm::Value *geti32DataVal();
  llvm::Value *geti64DataVal();
  llvm::Value *getBigNumVal();
  llvm::Value *getf32DataVal();
  llvm::Value *getf64DataVal();
  llvm::Value *getPtrVal();
  llvm::Value *getComp5();

  void setDataCategory(DataCategory c);
  void setStorageType(EvalStorageType t);
  void setDigitNum(int n);
  void setScale(int s);
  void setSign(int s);
  void setStrlen(int n);
  void setStrlen(llvm::Value *v);
  void seti8Data(llvm::Value *v);
  void seti16Data(llvm::Value *v);
  void seti32Data(llvm::Value *v);
  void seti64Data(llvm::Value *v);
  void setf32Data(llvm::Value *v);
  void setf64Data(llvm::Value *v);
  void setBigNumData(llvm::Value *v);
  void setPtr(llvm::Value *v);
  void setComp5(int c);

  // Describes an evaluated expression; a `strLen` of 0 or more is the
  // descriptor's string length.
  void setOperand(CGExpr &expr, llvm::Value *value, bool byRef,
                  int strLen = -1);
  // Describes a data item from its address or loaded value.
  void setOperand(DataDescription *item, llvm::Value *value, bool byRef);
  // Forgets the descriptor images of the module generated before.
  static void resetImages();
  // The descriptor as the argument of a runtime entry that only reads its
  // descriptors: the module constant it was just copied from when nothing
  // has been stored into it or passed it since (the copy is then removed),
  // else the slot.
  llvm::Value *getReadOnlyValue();

private:
  // The fields that one setOperand sets, gathered so that right after
  // initialize() they become a single copy of a constant descriptor.
  struct Gathered {
    int Fields[8] = {};
    llvm::Value *Runtime[8] = {};     // fields known only at run time
    unsigned Set = 0;                 // bit i: field i was set
    llvm::Value *Data = nullptr;      // the data value as given
    llvm::Constant *DataConst = nullptr; // its 64-bit image when constant
    unsigned DataAlign = 0;
  };
  void describe(CGExpr &expr, llvm::Value *value, bool byRef);
  void describe(DataDescription *item, llvm::Value *value, bool byRef);
  void beginGather(Gathered &g);
  void endGather();

  void storeI32(Field f, llvm::Value *v);
  llvm::Value *loadI32(Field f, const char *name);
  llvm::Value *loadData(llvm::Type *ty, unsigned align, const char *name);
  void storeData(llvm::Value *v, unsigned align);
  void emitField(Field f, llvm::Value *v);
  void emitData(llvm::Value *v, unsigned align);

  void emitCopy(llvm::Constant *(&words)[5]);

  llvm::StoreInst *Cleared[5] = {}; // the stores of the last initialize()
  Gathered *Gather = nullptr;
  // The last copy of a constant descriptor into the slot, and its source;
  // a removed copy leaves the handle null. With a data value known only at
  // run time (and no other such field), its store ends the filling.
  llvm::WeakVH Copy;
  llvm::GlobalVariable *CopyImage = nullptr;
  llvm::Value *CopyData = nullptr;
  llvm::WeakVH FillEnd;
  // Another slot of the block holding the same descriptor, passed since only
  // to runtime entries that read their descriptors; null when there is none.
  llvm::Value *sameDescriptorElsewhere();
};

} // namespace qmcob

#endif
