// Helpers of the expression generator: instructions appended to the current
// block and the temporaries that runtime calls of expressions take.
#ifndef QMCOB_CODEGEN_CGEXPRUTIL_H
#define QMCOB_CODEGEN_CGEXPRUTIL_H

#include "AST/CompileOption.h"
#include "AST/Expression.h"
#include "Codegen/CGEmit.h"
#include "Codegen/CGExpr.h"
#include "Codegen/PredefVarPool.h"
#include "Codegen/PredefinedVariables.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/InstrTypes.h"
#include "llvm/IR/Instructions.h"

#include <vector>

namespace qmcob {

// Integer sums, differences and products of constants are folded, and
// adding or or-ing 0 or multiplying by 1 gives the operand: address
// arithmetic adds many constant offsets of 0.
inline llvm::Value *emitBinOp(llvm::Instruction::BinaryOps op, llvm::Value *a,
                              llvm::Value *b, const llvm::Twine &name = "") {
  using llvm::Instruction;
  auto *ca = llvm::dyn_cast<llvm::ConstantInt>(a);
  auto *cb = llvm::dyn_cast<llvm::ConstantInt>(b);
  bool sum = op == Instruction::Add || op == Instruction::Sub ||
             op == Instruction::Or;
  if (sum || op == Instruction::Mul) {
    if (ca && cb)
      return llvm::ConstantExpr::get(op, ca, cb);
    if (cb && (sum ? cb->isZero() : cb->isOne()))
      return a;
    if (ca && op != Instruction::Sub && (sum ? ca->isZero() : ca->isOne()))
      return b;
  }
  return llvm::BinaryOperator::Create(op, a, b, name, currentBlock());
}

inline llvm::Value *emitCast(llvm::Instruction::CastOps op, llvm::Value *v,
                             llvm::Type *to, const llvm::Twine &name = "") {
  if (auto *c = llvm::dyn_cast<llvm::Constant>(v))
    return llvm::ConstantExpr::getCast(op, c, to);
  return llvm::CastInst::Create(op, v, to, name, currentBlock());
}

inline llvm::Value *emitICmp(llvm::CmpInst::Predicate p, llvm::Value *a,
                             llvm::Value *b, const llvm::Twine &name = "") {
  return new llvm::ICmpInst(*currentBlock(), p, a, b, name);
}

inline llvm::Constant *constInt(unsigned bits, std::int64_t v) {
  return llvm::ConstantInt::get(llvm::Type::getIntNTy(getCtx(), bits),
                                static_cast<std::uint64_t>(v), true);
}

inline llvm::Constant *constI64(std::int64_t v) { return constInt(64, v); }

// An integer brought to `bits`: truncated when wider, sign- or zero-extended
// when narrower, unchanged when of that width.
inline llvm::Value *emitIntResize(llvm::Value *v, unsigned bits,
                                  bool extendBySign) {
  unsigned have = v->getType()->getIntegerBitWidth();
  llvm::Type *to = llvm::Type::getIntNTy(getCtx(), bits);
  if (have == bits)
    return v;
  if (have > bits)
    return emitCast(llvm::Instruction::Trunc, v, to);
  return emitCast(extendBySign ? llvm::Instruction::SExt
                               : llvm::Instruction::ZExt,
                  v, to);
}

// `v` re-typed to i8* (unchanged when it is one).
inline llvm::Value *emitToI8Ptr(llvm::Value *v) {
  if (v->getType() == i8PtrTy())
    return v;
  return emitBitCast(v, i8PtrTy());
}

// An i32 length, 0 where it is negative (a run that starts past its item).
inline llvm::Value *emitLengthAtLeastZero(llvm::Value *length) {
  if (llvm::isa<llvm::Constant>(length))
    return length;
  llvm::Value *zero = llvm::ConstantInt::get(length->getType(), 0);
  llvm::Value *below = new llvm::ICmpInst(*currentBlock(),
                                          llvm::CmpInst::ICMP_SLT, length,
                                          zero);
  return llvm::SelectInst::Create(below, zero, length, "", currentBlock());
}

// `base` advanced by an i32 number of bytes; the result is an i8*.
inline llvm::Value *emitByteOffset(llvm::Value *base, llvm::Value *offset) {
  base = emitToI8Ptr(base);
  auto *at = llvm::dyn_cast<llvm::Constant>(base);
  auto *by = llvm::dyn_cast<llvm::Constant>(offset);
  if (at && by)
    return llvm::ConstantExpr::getInBoundsGetElementPtr(
        llvm::Type::getInt8Ty(getCtx()), at, by);
  return llvm::GetElementPtrInst::CreateInBounds(
      llvm::Type::getInt8Ty(getCtx()), base, {offset}, "", currentBlock());
}

// A run-time value that places data (a subscript, a DEPENDING ON value, a
// reference-modification start or length) kept within [lo, hi]. With
// --index-check a value outside reports it with the index message naming
// `item` and ends the run; otherwise it is bounded to the range, so that
// the access stays inside the item's storage.
// `whole` is the operand (i8*) of the decimal number that `v` saturates,
// or null (CGExpr::evaluateSubscript).
llvm::Value *emitIndexInRange(llvm::Value *v, llvm::Value *lo, llvm::Value *hi,
                              DataDescription *item,
                              llvm::Value *whole = nullptr);

// A value that places data outside the range of its item (a subscript, a
// reference-modification start or length), whose element of `ElemSize`
// bytes at First + (V - 1) * ElemSize must lie inside the `RecordSize`
// bytes of its record; `Item` is named by the index message, with the
// number of `Whole` (the operand of the decimal number V saturates, or
// null). Integers of any width.
struct OutsideReach {
  llvm::Value *V, *First, *ElemSize, *RecordSize;
  DataDescription *Item;
  llvm::Value *Whole;
};

// Without --index-check: one branch on `inRange` (an i1, true for a
// reference inside its item); where it is false each reach is checked
// against its record in turn, and the run ends with the index message at
// the first that leaves it. Nothing is emitted for a constant true.
void emitInsideRecordChecks(llvm::Value *inRange,
                            const std::vector<OutsideReach> &reaches);

// Where the reference-modified identifier `expr`, evaluated to `address`
// with `length` bytes (an i32), stands in the storage it may reach: its
// offset in its record (an i32) and the record's size (an i64); for an
// identifier without a record, the value itself (offset 0, `length`).
void recordReach(IdentifierExpression *expr, llvm::Value *address,
                 llvm::Value *length, llvm::Value *&offset,
                 llvm::Value *&size);

// The decimal number behind a value that saturates past 64 bits, which the
// index message names by all its digits: Base + the number of the operand
// `Whole` (i8*, null for none), Base - the number when Down; Base is an
// i64, null for 0.
struct DecimalWhole {
  llvm::Value *Whole = nullptr;
  llvm::Value *Base = nullptr;
  bool Down = false;
};

// When `bad` holds, the run ends with the index message naming `name` and
// the value `v` (an integer of at most 64 bits), or the number of `whole`;
// the code goes on in a block of its own.
void emitIndexEndIf(llvm::Value *bad, llvm::Value *v, Word *name,
                    const DecimalWhole &whole = DecimalWhole());

// `v`, the value of `expr` evaluated into `rec`, as a signed i64 where
// `expr` is an unsigned binary item of 64 bits, which may hold 2**63 or
// more: such a value saturated to 2**63 - 1 and, with `whole`, `*whole` the
// operand of its decimal number (null below 2**63) for the index message;
// any other `v` unchanged (`*whole` untouched).
llvm::Value *wholeOfUnsignedItem(Expression *expr, llvm::Value *v,
                                 CGExpr &rec, llvm::Value **whole);

// `v`, the integer value of `rec`, as the value it stands for where `rec`
// has P positions right of its digits (a negative scale): v * 10**places as
// an i64 saturated past 64 bits, `rec` then of scale 0, signed, with the
// digits of that value; any other `v` unchanged.
llvm::Value *wholeOfScaledInteger(llvm::Value *v, CGExpr &rec);

// Within its scope the values that place data are bounded, not checked:
// for code that must not end the run or split the current block (the
// length a CALL passes, the size CANCEL restores).
class BoundedIndexScope {
public:
  BoundedIndexScope()
      : Option(CompileOption::getCompileOptionInstance()),
        Checked(Option->isOptionIndex()) {
    Option->setOptionIndex(false);
    ++Open;
  }
  ~BoundedIndexScope() {
    Option->setOptionIndex(Checked);
    --Open;
  }
  BoundedIndexScope(const BoundedIndexScope &) = delete;
  BoundedIndexScope &operator=(const BoundedIndexScope &) = delete;
  // Whether code is generated within a scope: a reference modification is
  // then kept within its item, never checked against its record.
  static bool active() { return Open != 0; }

private:
  CompileOption *Option;
  bool Checked;
  static int Open;
};

// Temporaries of the statement being generated.
inline PredefinedVar *takeTemp(PredefinedVar::VariableTypeID kind) {
  return PredefVarPool::getPredefPoolInstance()->getVar(kind);
}

// A cleared operand descriptor describing an evaluated value.
inline QmcobOperand *operandOf(CGExpr &rec, llvm::Value *value) {
  auto *op = static_cast<QmcobOperand *>(takeTemp(PredefinedVar::VT_OPERAND));
  op->initialize();
  op->setOperand(rec, value, false);
  return op;
}

// A cleared operand descriptor describing a data item at `address`.
inline QmcobOperand *operandOf(DataDescription *item, llvm::Value *address) {
  auto *op = static_cast<QmcobOperand *>(takeTemp(PredefinedVar::VT_OPERAND));
  op->initialize();
  op->setOperand(item, address, false);
  return op;
}

// Names `item` (with the statement's line) for the runtime's report of
// invalid packed data while the next runtime entry runs, or clears the name
// (item null).
void namePackedItem(DataDescription *item);

// The operand descriptor of a date (a DATE FORMAT comparison, DATEVAL):
// a numeric value as it is; an alphanumeric one as the decimal number of
// its digits with as many digits as it has characters, so that the runtime
// widens its two-digit year as it widens a numeric date's. Null when the
// conversion fails.
QmcobOperand *dateOperandOf(CGExpr &rec, llvm::Value *value, Expression *e);

// The pattern code of FUNCTION DATEVAL's pattern literal when `e` is such a
// call, else 0: its result is a date of that pattern.
int datevalPatternOf(Expression *e);

// Branches away when `failed` holds: a result without a value (a zero
// divisor, a power or function beyond every number) is a size error of the
// arithmetic statement around it (CGExprArith.cpp says where it goes).
// Evaluation goes on in a new block named `goOn`.
void branchOnUndefinedResult(llvm::Value *failed, const char *abendWhy,
                             const char *goOn);

inline BigNumVar *takeBigNum() {
  return static_cast<BigNumVar *>(takeTemp(PredefinedVar::VT_BIGNUM));
}

inline Str32767 *takeText() {
  return static_cast<Str32767 *>(takeTemp(PredefinedVar::VT_STR32767));
}

} // namespace qmcob

#endif
