// The expression generator and, in the same object, the evaluation record of
// one expression: what the value is (category, form, digits, scale, sign,
// string length) and whether it is still the address of a data item. Callers
// make a record on their stack (or copy theirs so its presets pass down),
// preset the evaluate-to-string flag and target fields, call evaluateExpr,
// load with loadExpr when the record says "address", then read the record.
#ifndef QMCOB_CODEGEN_CGEXPR_H
#define QMCOB_CODEGEN_CGEXPR_H

#include "AST/DataEnums.h"
#include "AST/Expression.h"

#include <cstdint>
#include <string>
#include <vector>

namespace llvm {
class Value;
} // namespace llvm

namespace qmcob {

class ArithmeticExpression;
class BuiltinFunc;
class DataDescription;
class DataIdentifierExpression;
class Expression;
class FigurativeLiteralExpression;
class FunctionIdentifierExpression;
class IdentifierExpression;
class NonNumericLiteralExpression;
class NumericLiteralExpression;
class PredefinedVar;
class SpecialRegisterIdentifierExpression;
class SubscriptModifier;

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

inline bool isIntStorage(EvalStorageType t) {
  return t >= EVS_INT8 && t <= EVS_INT64;
}

inline bool isFloatStorage(EvalStorageType t) {
  return t == EVS_FLOAT || t == EVS_DOUBLE;
}

// State of an evaluated value.
enum EvalType : unsigned {
  EVT_COMPUTED = 0, // a constant, arithmetic or conversion result
  EVT_LOADED = 1,   // a loaded, finished value
  EVT_ADDRESS = 2   // the address of a data item's storage
};

// Numeric formats recorded when a numeric item is evaluated.
enum NumericFormat : unsigned {
  NF_NONE = 0,
  NF_BINARY = 1,
  NF_ZONED = 2,
  NF_PACKED = 3
};

// Bytes of the integer that holds a value of N digits (index N, 0 to 19).
extern const unsigned unsignedBinarySize[20];
extern const unsigned signedBinarySize[19];
// Powers of ten 10^0 to 10^18.
extern const std::int64_t exp10LL[19];

// The sign layout code of a zoned item that the runtime's zoned routines
// take: 0 trailing (or no SIGN clause), 1 leading, 2 trailing separate,
// 3 leading separate. A null item counts as one without SIGN clause.
int zonedSignLayout(const DataDescription *item);

// Makes `expr` stand at `address` wherever its address is taken, until it is
// pinned again or cleared with null: a statement that reads one sender for
// several receivers locates it once.
void pinIdentifierAddress(DataIdentifierExpression *expr,
                          llvm::Value *address);

class CGExpr {
public:
  CGExpr() = default;
  ~CGExpr() = default;

  // --- The record ---------------------------------------------------------
  unsigned getDigitNum() const { return DigitNum; }
  void setDigitNum(unsigned n) { DigitNum = n; }
  int getScale() const { return Scale; }
  void setScale(int s) { Scale = s; }
  llvm::Value *getStrlen() const { return Strlen; }
  void setStrlen(llvm::Value *v) { Strlen = v; }
  bool isSigned() const { return Signed; }
  void setIsSigned(bool b) { Signed = b; }
  void setSigned(bool b) { Signed = b; }
  bool isComp5() const { return Comp5; }
  void setComp5(bool b) { Comp5 = b; }
  bool isNational() const { return National; }
  DataCategory getDataCategory() const { return Category; }
  void setDataCategory(DataCategory c) { Category = c; }
  EvalStorageType getStorageType() const { return Storage; }
  void setStorageType(EvalStorageType t) { Storage = t; }
  unsigned getEvaluateType() const { return EvaluateType; }
  void setIsEvalToString(bool b) { EvalToString = b; }
  unsigned getTargetDigitNum() const { return TargetDigitNum; }
  void setTargetDigitNum(unsigned n) { TargetDigitNum = n; }
  unsigned getTargetScale() const { return TargetScale; }
  void setTargetScale(unsigned s) { TargetScale = s; }
  // The record of an operand inside further arithmetic: a quotient there
  // keeps places beyond the receiver's.
  bool isNestedOperand() const { return NestedOperand; }
  void setNestedOperand(bool b) { NestedOperand = b; }
  // The record of an operand of a relation condition: a quotient keeps the
  // larger of its own places (the dividend's less the divisor's) and the
  // target scale, even below the dividend's places.
  bool isComparedOperand() const { return ComparedOperand; }
  void setComparedOperand(bool b) { ComparedOperand = b; }
  // Every receiver is floating point: quotients are computed in double.
  bool isFloatTarget() const { return FloatTarget; }
  void setFloatTarget(bool b) { FloatTarget = b; }
  // Sums and products past 18 digits are kept in 128-bit integers (the
  // statement has checked that none passes 38 digits).
  bool isInt128Arithmetic() const { return Int128Arithmetic; }
  void setInt128Arithmetic(bool b) { Int128Arithmetic = b; }
  void setTargetStrlen(unsigned n) { TargetStrlen = n; }
  void setTargetStrlenValue(llvm::Value *v) { TargetStrlenValue = v; }
  unsigned getDualTy() const { return DualTy; }

  // --- Dispatch -----------------------------------------------------------
  // Evaluates any supported expression into the current block and describes
  // the value in this record; a reference modifier is applied last.
  llvm::Value *evaluateExpr(Expression *expr);

  // --- Literals and figurative constants ----------------------------------
  llvm::Value *evaluateExprNumericLiteral(NumericLiteralExpression *lit);
  llvm::Value *evaluateExprFixedLiteral(NumericLiteralExpression *lit);
  llvm::Value *evaluateExprFloatLiteral(NumericLiteralExpression *lit);
  llvm::Value *evaluateExprNonNumericLiteral(NonNumericLiteralExpression *lit);
  llvm::Value *evaluateExprFigurative(FigurativeLiteralExpression *fig);
  // The HIGH-VALUE (true) or LOW-VALUE (false) character of the program.
  llvm::Value *findHighLowValue(bool high);

  // --- Conversions (called on the result record) --------------------------
  llvm::Value *conversionExpr(llvm::Value *value, CGExpr &source,
                              IdentifierExpression *receiver);
  llvm::Value *conversionExpr(llvm::Value *value, CGExpr &source,
                              DataDescription *receiver);
  llvm::Value *conversionExprToString(llvm::Value *value, CGExpr &source);
  llvm::Value *conversionExprNumericToString(llvm::Value *value,
                                             CGExpr &source);
  llvm::Value *conversionExprFPToString(llvm::Value *value, CGExpr &source);
  llvm::Value *conversionExprPointerToString(llvm::Value *value,
                                             CGExpr &source);
  llvm::Value *conversionExprNationalToString(llvm::Value *value,
                                              CGExpr &source);
  llvm::Value *conversionExprToNational(llvm::Value *value, CGExpr &source);
  llvm::Value *conversionExprNumericToNational(llvm::Value *value,
                                               CGExpr &source);
  llvm::Value *conversionExprStringToNational(llvm::Value *value,
                                              CGExpr &source);
  llvm::Value *conversionExprNumericToDisplayString(llvm::Value *value,
                                                    CGExpr &source,
                                                    UsageType usage,
                                                    bool signLeading);
  // `receiver` may be null.
  llvm::Value *conversionExprToNumeric(llvm::Value *value, CGExpr &source,
                                       DataDescription *receiver);
  llvm::Value *conversionExprAlphaNumericToNumeric(llvm::Value *value,
                                                   CGExpr &source);
  llvm::Value *conversionExprFPToNumeric(llvm::Value *value, CGExpr &source,
                                         DataDescription *receiver);
  llvm::Value *conversionExprFPToNumeric(llvm::Value *value, CGExpr &source,
                                         int digits, int scale);
  llvm::Value *conversionExprFPToDecNumber(llvm::Value *value, CGExpr &source,
                                           int digits, int scale);
  llvm::Value *conversionExprToFP(llvm::Value *value, CGExpr &source);
  llvm::Value *conversionExprNumericToFP(llvm::Value *value, CGExpr &source);
  llvm::Value *conversionExprBinaryToFP(llvm::Value *value, CGExpr &source);
  llvm::Value *conversionExprDecNumberToFP(llvm::Value *value, CGExpr &source);
  llvm::Value *conversionExprAlphaNumericToFP(llvm::Value *value,
                                              CGExpr &source);
  // `bits` is 8, 16, 32 or 64.
  llvm::Value *conversionExprDecNumberToBinary(llvm::Value *value,
                                               CGExpr &source, int bits);
  // A decimal number's integer part as an i64 saturated past 64 bits (for
  // subscripts and index values, which a saturated value keeps out of
  // every range); `*operand` (i8*) is the operand of the number, which the
  // line of a run that ends at the value names by all its digits.
  llvm::Value *conversionExprDecNumberToSubscript(llvm::Value *value,
                                                  CGExpr &source,
                                                  llvm::Value **operand);
  llvm::Value *conversionExprBinaryToDecNumber(llvm::Value *value,
                                               CGExpr &source);

  // --- Current size of items (an i32 value) -------------------------------
  llvm::Value *getCurrentSize(DataDescription *item,
                              bool maxForOwnOdo = false);
  llvm::Value *getCurrentSize(DataDescription *item, DataDescription *root,
                              bool maxForOwnOdo);
  llvm::Value *getCurrentSizeGroup(DataDescription *group, bool maxForOwnOdo,
                                   DataDescription *root);
  llvm::Value *getCurrentSizeElem(DataDescription *item);

  // --- Arithmetic ---------------------------------------------------------
  llvm::Value *evaluateExprArith(ArithmeticExpression *expr);
  // `exactOperands`: both operands stay below 10^digits of their records,
  // so that a product takes the sum of their digits (one more otherwise).
  llvm::Value *evaluateExprArith(ArithmeticExprType op, CGExpr &left,
                                 llvm::Value *leftValue, CGExpr &right,
                                 llvm::Value *rightValue, bool inDouble,
                                 bool exactOperands = false);
  llvm::Value *evaluateExprArithWithValue(ArithmeticExprType op, CGExpr &left,
                                          llvm::Value *leftValue,
                                          Expression *rightExpr);
  llvm::Value *evaluateExprArithWithValue(ArithmeticExprType op,
                                          Expression *leftExpr, CGExpr &right,
                                          llvm::Value *rightValue);
  llvm::Value *evaluateExprArithInt128(ArithmeticExprType op, CGExpr &left,
                                       llvm::Value *leftValue, CGExpr &right,
                                       llvm::Value *rightValue, int digits,
                                       int scale);
  llvm::Value *evaluateExprArithBinary(ArithmeticExprType op, CGExpr &left,
                                       llvm::Value *leftValue, CGExpr &right,
                                       llvm::Value *rightValue,
                                       bool exactOperands = false);
  llvm::Value *evaluateExprArithFloat(ArithmeticExprType op, CGExpr &left,
                                      llvm::Value *leftValue, CGExpr &right,
                                      llvm::Value *rightValue);
  llvm::Value *makeLazyArithExprForGCS(ArithmeticExprType op, CGExpr &left,
                                       CGExpr &right, llvm::Value *value);
  llvm::Value *evaluateExprArithDecNumber(ArithmeticExprType op, CGExpr &left,
                                          llvm::Value *leftValue,
                                          CGExpr &right,
                                          llvm::Value *rightValue);
  llvm::Value *evaluateExprArithDecNumberDiv(ArithmeticExprType op,
                                             CGExpr &left,
                                             llvm::Value *leftValue,
                                             CGExpr &right,
                                             llvm::Value *rightValue);
  // The quotient left / right as a decimal number truncated to `scale`
  // fraction digits (the quotient that DIVIDE's REMAINDER is taken from).
  llvm::Value *evaluateQuotientAtScale(CGExpr &left, llvm::Value *leftValue,
                                       CGExpr &right, llvm::Value *rightValue,
                                       int scale);
  llvm::Value *emitDecNumberDiv(ArithmeticExprType op, CGExpr &left,
                                llvm::Value *leftValue, CGExpr &right,
                                llvm::Value *rightValue);
  llvm::Value *evaluateExprArithBinaryDiv(ArithmeticExprType op, CGExpr &left,
                                          llvm::Value *leftValue,
                                          CGExpr &right,
                                          llvm::Value *rightValue);
  llvm::Value *evaluateExprArithMfScaleDiv(ArithmeticExprType op,
                                           CGExpr &left,
                                           llvm::Value *leftValue,
                                           CGExpr &right,
                                           llvm::Value *rightValue);

  // --- Addresses and offsets ----------------------------------------------
  llvm::Value *getAddressOfExpr(Expression *expr);
  llvm::Value *getAddressOfIdentifierExpr(IdentifierExpression *expr);
  llvm::Value *getAddressOfDataIdentifierExpr(DataIdentifierExpression *expr);
  llvm::Value *
  getAddressOfSpecialRegisterExpr(SpecialRegisterIdentifierExpression *expr);
  llvm::Value *
  getAddressOfFunctionIdentifierExpr(FunctionIdentifierExpression *expr);
  // `subscripts` (may be null) is consumed: each table level removes the
  // subscript it uses from its front.
  llvm::Value *getAddressOfDataDescription(DataDescription *item,
                                           SubscriptModifier *subscripts);
  // The i32 byte offset of the item inside its storage object.
  llvm::Value *getOffsetOfDataDescription(DataDescription *item,
                                          SubscriptModifier *subscripts);

  // --- Evaluating and loading data items ----------------------------------
  llvm::Value *evaluateExprDataIdentifier(DataIdentifierExpression *expr);
  llvm::Value *evaluateExprWithDataDescription(llvm::Value *address,
                                               DataDescription *item);
  // Loads what evaluateExpr left as an address; null for expressions that
  // are values already.
  llvm::Value *loadExpr(llvm::Value *value, Expression *expr);
  llvm::Value *loadExprDataIdentifier(llvm::Value *value,
                                      DataIdentifierExpression *expr);
  llvm::Value *loadExprWithDataDescription(llvm::Value *address,
                                           DataDescription *item);

  llvm::Value *evaluateExprAlphaCommon(llvm::Value *address,
                                       DataDescription *item);
  llvm::Value *evaluateExprNumeric(llvm::Value *address,
                                   DataDescription *item);
  llvm::Value *evaluateExprBinary(llvm::Value *address, DataDescription *item);
  llvm::Value *evaluateExprPacked(llvm::Value *address, DataDescription *item);
  llvm::Value *evaluateExprZoned(llvm::Value *address, DataDescription *item);
  llvm::Value *evaluateExprNumericEdited(llvm::Value *address,
                                         DataDescription *item);
  llvm::Value *evaluateExprNational(llvm::Value *address,
                                    DataDescription *item);
  llvm::Value *evaluateExprExternalFloat(llvm::Value *address,
                                         DataDescription *item);
  llvm::Value *evaluateExprInternalFloat(llvm::Value *address,
                                         DataDescription *item);
  llvm::Value *evaluateExprPointer(llvm::Value *address,
                                   DataDescription *item);
  llvm::Value *evaluateExprIndex(llvm::Value *address, DataDescription *item);

  llvm::Value *loadExprAlphaCommon(llvm::Value *address, DataDescription *item);
  llvm::Value *loadExprNumeric(llvm::Value *address, DataDescription *item);
  llvm::Value *loadExprBinary(llvm::Value *address, DataDescription *item);
  llvm::Value *loadExprPacked(llvm::Value *address, DataDescription *item);
  llvm::Value *loadExprZoned(llvm::Value *address, DataDescription *item);
  llvm::Value *loadExprNumericEdited(llvm::Value *address,
                                     DataDescription *item);
  llvm::Value *loadExprExternalFloat(llvm::Value *address,
                                     DataDescription *item);
  llvm::Value *loadExprInternalFloat(llvm::Value *address,
                                     DataDescription *item);
  llvm::Value *loadExprPointer(llvm::Value *address, DataDescription *item);
  llvm::Value *loadExprIndex(llvm::Value *address, DataDescription *item);

  // --- Special registers --------------------------------------------------
  llvm::Value *
  evaluateExprSpecialRegister(SpecialRegisterIdentifierExpression *expr);
  llvm::Value *loadExprSpecialRegister(llvm::Value *value,
                                       SpecialRegisterIdentifierExpression *expr);
  llvm::Value *evaluateExprSpecialRegisterLengthOf(
      SpecialRegisterIdentifierExpression *expr);
  llvm::Value *
  loadExprSpecialRegisterLengthOf(SpecialRegisterIdentifierExpression *expr);
  llvm::Value *evaluateExprSpecialRegisterAddressOf(
      SpecialRegisterIdentifierExpression *expr);
  llvm::Value *
  loadExprSpecialRegisterAddressOf(SpecialRegisterIdentifierExpression *expr);
  llvm::Value *
  evaluateExprSpecialRegisterXmlText(SpecialRegisterIdentifierExpression *expr);
  llvm::Value *
  loadExprSpecialRegisterXmlText(SpecialRegisterIdentifierExpression *expr);
  llvm::Value *evaluateExprSpecialRegisterRwLineCounter(
      SpecialRegisterIdentifierExpression *expr);
  llvm::Value *loadExprSpecialRegisterRwLineCounter(
      llvm::Value *value, SpecialRegisterIdentifierExpression *expr);
  llvm::Value *evaluateExprSpecialRegisterRwPageCounter(
      SpecialRegisterIdentifierExpression *expr);
  llvm::Value *loadExprSpecialRegisterRwPageCounter(
      llvm::Value *value, SpecialRegisterIdentifierExpression *expr);
  llvm::Value *evaluateExprSpecialRegisterRwCurrentDate(
      SpecialRegisterIdentifierExpression *expr);
  llvm::Value *evaluateExprSpecialRegisterRwTimeOfDay(
      SpecialRegisterIdentifierExpression *expr);
  llvm::Value *evaluateExprSpecialRegisterOsvsCurrentDate(
      SpecialRegisterIdentifierExpression *expr);
  llvm::Value *evaluateExprSpecialRegisterOsvsTimeOfDay(
      SpecialRegisterIdentifierExpression *expr);
  llvm::Value *evaluateExprSpecialRegisterWhenCompiled(
      SpecialRegisterIdentifierExpression *expr);
  // The compile time stamp (21 characters), made at the first use.
  static std::string getCompileTimeStamp();

  // --- Reference modification ---------------------------------------------
  llvm::Value *evaluateReferenceModifier(IdentifierExpression *expr,
                                         llvm::Value *value);
  // The positions of `expr`'s reference modification, on the record that
  // holds the evaluation of its identifier (`value`, before the
  // modification): `start`, the first character counted from 1, and
  // `count`, the length in characters (null when the modifier gives none),
  // as i32 values taken by their whole values and checked as the reference
  // is (with --index-check within the item; otherwise a run outside the
  // item within its record; a function's result, or within a
  // BoundedIndexScope, kept within the item). `bytes` is the item's length
  // in bytes, `unit` the bytes of a character. False after an error.
  bool evaluateReferencePositions(IdentifierExpression *expr,
                                  llvm::Value *value, llvm::Value *&start,
                                  llvm::Value *&count, llvm::Value *&bytes,
                                  unsigned &unit);

  // --- Intrinsic functions ------------------------------------------------
  llvm::Value *
  evaluateExprIntrinsicFunction(FunctionIdentifierExpression *expr);
  // The generators of the intrinsic kinds; each computes the function's
  // value into the current block and describes it in this record.
#define QMCOB_INTRINSIC_GEN(Name)                                             \
  llvm::Value *evaluateExprIntrinsic##Name(FunctionIdentifierExpression *expr);
#include "Codegen/IntrinsicGenerators.def"
#undef QMCOB_INTRINSIC_GEN

  // Argument forms shared by the intrinsic generators. setOperandArgument
  // evaluates `arg` into a fresh operand descriptor stored at args[index]
  // (index then advances) and returns its numeric class: 1 a 64-bit
  // integer, 2 a decimal number, 3 floating point, 0 anything else.
  int setOperandArgument(Expression *arg, std::vector<llvm::Value *> &args,
                         int &index, bool asDouble);
  // Describes a data identifier by its declaration and address.
  void setOperandArgumentLvalue(Expression *arg,
                                std::vector<llvm::Value *> &args, int &index);
  // The compile-time length of an argument, for sizing a result buffer.
  int evaluateExprLength(Expression *arg);

  // The arguments of a function in source order into `out`; false, with
  // diagnostic 3317 at the function, when there are fewer than `least`.
  // The generator of a function's kind (evaluateExprIntrinsicFunction
  // without the text form of a computed number).
  llvm::Value *evaluateExprIntrinsicKind(FunctionIdentifierExpression *expr);
  static bool intrinsicArguments(FunctionIdentifierExpression *expr,
                                 std::vector<Expression *> &out,
                                 size_t least);
  // Describes a function's result in this record: category, storage,
  // digits and scale; the other fields keep what they held.
  void setIntrinsicResult(DataCategory category, EvalStorageType storage,
                          unsigned digits = 0, int scale = 0);
  // A text result buffer for a result of `length` bytes at compile time:
  // the 32767-byte one up to that length, the 4194304-byte one above it.
  static PredefinedVar *takeTextBuffer(int length);
  // Raises this record's target scale so that divisions inside an
  // arithmetic argument keep their fraction (an argument has no receiver
  // whose scale would say how many digits to keep).
  void presetIntrinsicArgumentScale(Expression *arg);
  // Evaluates an argument into `rec` and loads it when it is an address;
  // null, with an internal error, when it has no value.
  static llvm::Value *evaluateIntrinsicArgument(CGExpr &rec, Expression *arg);
  // The null operand-descriptor pointer of an absent optional argument.
  static llvm::Value *nullOperandPointer();

  // Brings an evaluated position, count or subscript to an i32: converted
  // to a number first when `viaNumeric` and not numeric, a decimal number
  // through the runtime, a narrower integer sign-extended (zero-extended
  // when `bySignFlag` and the record says unsigned), a wider one truncated.
  llvm::Value *toInt32(llvm::Value *value, CGExpr &rec, bool viaNumeric,
                       bool bySignFlag);
  // Evaluates `expr` in a fresh record, loads it and brings it to i32.
  llvm::Value *evaluateToInt32(Expression *expr, bool viaNumeric,
                               bool bySignFlag);
  // A subscript's whole value as an i64 (decimal places dropped, a
  // floating-point or wider value saturated), so that no value past 32
  // bits wraps into a table's range. For a decimal number, which may pass
  // 64 bits, `*whole` (when asked for) is its operand
  // (conversionExprDecNumberToSubscript), else null.
  llvm::Value *evaluateSubscript(Expression *expr,
                                 llvm::Value **whole = nullptr);
  // A reference-modification position or length, or a DEPENDING ON value,
  // by its whole value, converted to a number first when it is not one: an
  // i32 when the type of its value holds it in 32 bits (zero-extended when
  // unsigned), else an i64 as a subscript's, with `*whole` likewise.
  llvm::Value *evaluatePosition(Expression *expr,
                                llvm::Value **whole = nullptr);
  // The DEPENDING ON value of `table` as an i32, checked against (or kept
  // within) the OCCURS minimum and maximum by its whole value.
  llvm::Value *evaluateOccursCount(DataDescription *table);
  // The length a reference modification asked for, before it was kept
  // within the item; null when the record is not reference-modified.
  llvm::Value *getRequestedStrlen() const { return RequestedStrlen; }

private:
  llvm::Value *RequestedStrlen = nullptr;
  unsigned DigitNum = 0;
  int Scale = 0;
  llvm::Value *Strlen = nullptr;
  bool Signed = true;
  bool Comp5 = false;
  bool National = false;
  DataCategory Category = DC_NONE;
  EvalStorageType Storage = EVS_NONE;
  unsigned EvaluateType = EVT_COMPUTED;
  unsigned NumFormat = NF_NONE;
  bool EvalToString = false;
  unsigned TargetDigitNum = 0;
  unsigned TargetScale = 0;
  bool NestedOperand = false;
  bool ComparedOperand = false;
  bool FloatTarget = false;
  bool Int128Arithmetic = false;
  unsigned TargetStrlen = 0;
  llvm::Value *TargetStrlenValue = nullptr;
  unsigned DualTy = 0;

  // The zero-divisor handling of a division; `isZero` is an i1.
  void emitDivideZeroCheck(llvm::Value *isZero);
  // A runtime conversion `conv`(source descriptor, text temporary) that
  // writes text and returns its length; the result record describes it.
  llvm::Value *textFromRuntime(BuiltinFunc &&conv, llvm::Value *value,
                               CGExpr &source, DataCategory category,
                               bool national);
};

} // namespace qmcob

#endif
