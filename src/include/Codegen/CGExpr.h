// The record that the generation of an expression leaves for its value: what
// the operand descriptor builder needs to describe the value to the runtime.
#ifndef QMCOB_CODEGEN_CGEXPR_H
#define QMCOB_CODEGEN_CGEXPR_H

#include "AST/DataEnums.h"

namespace llvm {
class Value;
} // namespace llvm

namespace qmcob {

// Storage kinds of an evaluated value; the runtime numbers them the same.
enum EvalStorageType : unsigned {
  EVS_NONE = 0,
  EVS_INT8 = 1,
  EVS_INT16 = 2,
  EVS_INT32 = 3,
  EVS_INT64 = 4,
  EVS_INT128 = 5,
  EVS_BIGNUM = 6,
  EVS_FLOAT = 7,
  EVS_DOUBLE = 8,
  EVS_STRING = 9,
  EVS_POINTER = 10
};

class CGExpr {
public:
  CGExpr() = default;

  unsigned getDigitNum() const { return DigitNum; }
  void setDigitNum(unsigned n) { DigitNum = n; }
  int getScale() const { return Scale; }
  void setScale(int s) { Scale = s; }
  llvm::Value *getStrlen() const { return Strlen; }
  void setStrlen(llvm::Value *v) { Strlen = v; }
  bool isSigned() const { return Signed; }
  void setSigned(bool b) { Signed = b; }
  bool isComp5() const { return Comp5; }
  void setComp5(bool b) { Comp5 = b; }
  DataCategory getDataCategory() const { return Category; }
  void setDataCategory(DataCategory c) { Category = c; }
  EvalStorageType getStorageType() const { return Storage; }
  void setStorageType(EvalStorageType t) { Storage = t; }

private:
  unsigned DigitNum = 0;
  int Scale = 0;
  llvm::Value *Strlen = nullptr;
  bool Signed = true;
  bool Comp5 = false;
  DataCategory Category = DC_NONE;
  EvalStorageType Storage = EVS_NONE;
};

} // namespace qmcob

#endif
