// Packed and zoned items of up to 18 digits read, stored and compared on
// 64-bit (and 128-bit) integers through small internal functions, one per
// layout, that call the runtime only for data that is not plain digits.
#ifndef QMCOB_CODEGEN_CGDECIMALINLINE_H
#define QMCOB_CODEGEN_CGDECIMALINLINE_H

#include "llvm/ADT/SmallPtrSet.h"

namespace llvm {
class BasicBlock;
class Constant;
class Function;
class Value;
} // namespace llvm

namespace qmcob {

class CGExpr;
class DataDescription;
class Expression;
class IdentifierExpression;

// The stored form of a packed or zoned item of 1 to 18 digits.
struct DecimalLayout {
  bool Packed = false;
  unsigned Digits = 0;
  int Scale = 0;
  bool Signed = false;
  // Zoned sign layout: 0 trailing, 1 leading (both overpunched),
  // 2 trailing separate, 3 leading separate.
  int SignLayout = 0;
};

// The layout of a packed or zoned numeric item that the integer code reads;
// false for other items, items over 18 digits and items read through a dual
// value.
bool inlineDecimalLayout(DataDescription *item, DecimalLayout &out);

// The item's value at `address` as an i64, the runtime reading it when it
// is not plain digits with a valid sign. A packed item's reader records
// `line` (i32) and `name` (i8*, the item's name) for the runtime's report
// of invalid data; both are unused for a zoned item.
llvm::Value *emitDecimalLoad(const DecimalLayout &layout, llvm::Value *address,
                             llvm::Value *line = nullptr,
                             llvm::Value *name = nullptr);

// Once the function is complete: each read of a packed or zoned item takes
// the value the item holds on the paths into it where an earlier read or
// store left it known and nothing since may have written the item's bytes,
// and reads only on the other paths. A store with no size check keeps its
// value in a register and is made only before what may look at the item
// (other code reading or writing its bytes, any call, a store with a size
// check), before a branch to one of the `entries` and where the function
// ends. No value is known or held on entering one of the `entries` (the
// first blocks of paragraphs and sections), so values live within a
// paragraph.
void keepDecimalValues(llvm::Function &fn,
                       const llvm::SmallPtrSetImpl<llvm::BasicBlock *> &entries);

// The item's value at `address` as an i64 when it is plain digits, and an
// i1 telling whether it was.
llvm::Value *emitDecimalTryLoad(const DecimalLayout &layout,
                                llvm::Value *address, llvm::Value *&plain);

// Whether a move of the zoned item `source` into the receiver goes between
// items of one layout (digits, scale, sign and its place), neither one
// renaming another, the receiver without BLANK WHEN ZERO.
bool isZonedSameLayoutMove(DataDescription *source,
                           IdentifierExpression *receiver);

// Such a move where the source at `sourceAddress` holds plain digits with
// a valid sign and is not a negative zero: its bytes copied, which is what
// the store of its value would write. Returns the i1 telling whether it
// copied; the move of the value is left for the other data.
llvm::Value *emitZonedSameLayoutCopy(DataDescription *source,
                                     llvm::Value *sourceAddress,
                                     IdentifierExpression *receiver);

// Whether a value described by `record` can be stored into the receiver by
// the integer code: an integer (or 128-bit) value of a scale the receiver
// reaches without passing 18 (38) digits, and a packed or zoned receiver
// that has no BLANK WHEN ZERO, RENAMES or dual value.
bool canStoreDecimalInline(const CGExpr &record, IdentifierExpression *receiver);

// Stores the value into the receiver with the runtime's steps: scaling,
// the size check when `checkSize`, truncation to the PICTURE and the sign.
// Returns the i32 size-error flag (1 when the value did not fit).
llvm::Value *emitDecimalStore(llvm::Value *value, const CGExpr &record,
                              IdentifierExpression *receiver, bool checkSize);

// Whether a 128-bit value described by `record` can be stored into the
// receiver by the integer code: a binary data item of up to 18 digits with
// no RENAMES or dual value, reached without passing 38 digits.
bool canStoreBinaryInline(const CGExpr &record, IdentifierExpression *receiver);

// Stores the 128-bit value into the binary receiver with the steps of the
// runtime's decimal store. Returns the i32 size-error flag.
llvm::Value *emitBinaryStore(llvm::Value *value, const CGExpr &record,
                             IdentifierExpression *receiver, bool checkSize);

// The storage-to-storage move of a packed (or zoned, sign in the last
// digit) item described by `source` at `sourceAddress` into a receiver of
// the same kind, as the runtime's move does it, through a small internal
// function. False, with nothing emitted, for items of other shapes.
bool emitDecimalCopy(const CGExpr &source, llvm::Value *sourceAddress,
                     IdentifierExpression *receiver, bool packed);

// The move of text of a constant length (`source` a string record) into a
// packed receiver, as the runtime's text-to-packed move does it; false,
// with nothing emitted, when the move has another shape.
bool emitTextToPacked(const CGExpr &source, llvm::Value *text,
                      IdentifierExpression *receiver);

// NUMERIC of a DISPLAY item at `address` as the runtime's class test judges
// it, appended to the current block: its first `digits` positions (after a
// leading separate sign) are digits, and its sign, where `signLayout` puts
// it, is valid: -1 no sign, 0 or 1 overpunched on the last or first digit,
// 2 or 3 a "+" or "-" byte after or before the digits. `item` is the zoned
// item tested when its own bytes are (no reference modification), whose
// value known from a read or store before the test answers it
// (keepDecimalValues); else null.
llvm::Value *emitDisplayNumericTest(llvm::Value *address, unsigned digits,
                                    int signLayout, DataDescription *item);

// v divided by 10^k, or its remainder, appended to the current block; a
// 128-bit value that fits 64 bits is divided on 64 bits.
llvm::Value *emitDividePower10(llvm::Value *v, unsigned k, bool isSigned,
                               bool remainder);

// 10^k as a constant integer of `bits` bits (64 or 128; k at most 38).
llvm::Constant *decimalPower(unsigned bits, unsigned k);

// Whether the expression is +, -, * and signs over numeric items and fixed
// literals of up to 18 digits whose intermediate values all fit 38 digits;
// `digits` and `scale` then describe its value as the expression generator
// describes it.
bool fitsInt128Arithmetic(Expression *expr, int &digits, int &scale);

// Whether the value of `expr` stays below 10^digits of its description: a
// fixed literal, a zoned item, a packed item of an odd number of digits (an
// even number leaves a pad half-byte that is read as a digit), or +, - and
// * over such operands. A binary item may hold more than its PICTURE.
bool withinDigits(Expression *expr);

} // namespace qmcob

#endif
