// Special registers that are computed rather than stored (LENGTH OF,
// ADDRESS OF, XML-TEXT, WHEN-COMPILED, the report counters and the date and
// time registers), and reference modification of any identifier.
#include "CGControlFlow.h"
#include "CGDeclUtil.h"
#include "CGExprUtil.h"
#include "CGIntrinsicForms.h"

#include "AST/AST.h"
#include "Analyzer/TopLevel.h"
#include "AST/CompileOption.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/CGStmtStop.h"
#include "QmAssert.h"

#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/IRBuilder.h"
#include "llvm/Support/Casting.h"

#include <cstdio>
#include <ctime>
#include <sys/time.h>

using namespace llvm;

namespace qmcob {

// The storage of a register's data item; null after an internal error.
static Value *registerStorage(SpecialRegisterIdentifierExpression *expr) {
  DataDescription *item = expr->getDataDescription();
  if (!item || !item->getItemValue()) {
    codegenInternalError("a special register without its data item");
    return nullptr;
  }
  return item->getItemValue();
}

// Registers with a case of their own are computed, written or described specially; the rest are
// evaluated like ordinary data items through their storage.
Value *CGExpr::evaluateExprSpecialRegister(
    SpecialRegisterIdentifierExpression *expr) {
  switch (expr->getType()) {
  case SR_WHEN_COMPILED:
    return evaluateExprSpecialRegisterWhenCompiled(expr);
  case SR_LENGTH_OF:
    return evaluateExprSpecialRegisterLengthOf(expr);
  case SR_ADDRESS_OF:
    return evaluateExprSpecialRegisterAddressOf(expr);
  case SR_XML_TEXT:
    return evaluateExprSpecialRegisterXmlText(expr);
  case SR_RW_LINE_COUNTER:
    return evaluateExprSpecialRegisterRwLineCounter(expr);
  case SR_RW_PAGE_COUNTER:
    return evaluateExprSpecialRegisterRwPageCounter(expr);
  case SR_RW_CURRENT_DATE:
    return evaluateExprSpecialRegisterRwCurrentDate(expr);
  case SR_RW_TIME_OF_DAY:
    return evaluateExprSpecialRegisterRwTimeOfDay(expr);
  case SR_CURRENT_DATE:
    return evaluateExprSpecialRegisterOsvsCurrentDate(expr);
  case SR_TIME_OF_DAY:
    return evaluateExprSpecialRegisterOsvsTimeOfDay(expr);
  default: {
    Value *storage = registerStorage(expr);
    if (!storage)
      return nullptr;
    return evaluateExprWithDataDescription(storage, expr->getDataDescription());
  }
  }
}

// Only the report counters use the address passed in. LENGTH OF, ADDRESS OF and XML-TEXT are
// evaluated afresh, and the rest are read from their own item.
Value *
CGExpr::loadExprSpecialRegister(Value *value,
                                SpecialRegisterIdentifierExpression *expr) {
  switch (expr->getType()) {
  case SR_LENGTH_OF:
    return loadExprSpecialRegisterLengthOf(expr);
  case SR_ADDRESS_OF:
    return loadExprSpecialRegisterAddressOf(expr);
  case SR_XML_TEXT:
    return loadExprSpecialRegisterXmlText(expr);
  case SR_RW_LINE_COUNTER:
    return loadExprSpecialRegisterRwLineCounter(value, expr);
  case SR_RW_PAGE_COUNTER:
    return loadExprSpecialRegisterRwPageCounter(value, expr);
  default: {
    // The date, time and WHEN-COMPILED registers arrive here too. This path only reads the item,
    // so the evaluation that writes its text must have been emitted before the load.
    Value *storage = registerStorage(expr);
    if (!storage)
      return nullptr;
    Value *v = loadExprWithDataDescription(storage, expr->getDataDescription());
    EvaluateType = EVT_LOADED;
    return v;
  }
  }
}

// --- LENGTH OF and ADDRESS OF -------------------------------------------------

Value *CGExpr::evaluateExprSpecialRegisterLengthOf(
    SpecialRegisterIdentifierExpression *expr) {
  Expression *operand = expr->getIdent();
  Value *length = nullptr;
  // The false passed here and for literals asks for bytes, not characters, so a national operand
  // counts two for each character.
  if (auto *d = dyn_cast_or_null<DataIdentifierExpression>(operand)) {
    length = identifierLength(*this, d, false);
  } else if (auto *nn = dyn_cast_or_null<NonNumericLiteralExpression>(operand)) {
    length = constI32(literalLength(nn, false));
  } else if (auto *num = dyn_cast_or_null<NumericLiteralExpression>(operand)) {
    length = constI32(num->getDigitsNum());
  } else if (auto *sr =
                 dyn_cast_or_null<SpecialRegisterIdentifierExpression>(operand)) {
    // XML-TEXT by its run-time length, a register kept in an item by the
    // item's size.
    length = lengthOfSpecialRegister(*this, sr);
  } else if (auto *fn = dyn_cast_or_null<FunctionIdentifierExpression>(operand)) {
    CGExpr result;
    if (!result.evaluateExpr(fn))
      return nullptr;
    length = result.getDataCategory() == DC_NUMERIC
                 ? constI32(result.getDigitNum() + result.getScale())
                 : result.getStrlen();
  } else {
    codegenInternalError("invalid argument!");
    return nullptr;
  }
  if (!length)
    return nullptr;
  // A reference's length past 32 bits is 64 bits wide.
  bool wide = length->getType()->isIntegerTy(64);
  // The record is set last, from the width of the value itself: an i64, which a reference with a
  // start or length of more than nine digits can give, is described with 18 digits, and other
  // lengths with 9.
  Category = DC_NUMERIC;
  Storage = wide ? EVS_INT64 : EVS_INT32;
  DigitNum = wide ? 18 : 9;
  Scale = 0;
  Signed = false;
  EvaluateType = EVT_LOADED;
  return length;
}

Value *CGExpr::loadExprSpecialRegisterLengthOf(
    SpecialRegisterIdentifierExpression *expr) {
  // A length has no storage to load from, and the evaluation already yields it as a loaded value.
  return evaluateExprSpecialRegisterLengthOf(expr);
}

Value *CGExpr::evaluateExprSpecialRegisterAddressOf(
    SpecialRegisterIdentifierExpression *expr) {
  auto *d = dyn_cast_or_null<DataIdentifierExpression>(expr->getIdent());
  if (!d) {
    codegenInternalError("ADDRESS OF an operand that is not a data item");
    return nullptr;
  }
  Value *addr = evaluateExpr(d);
  if (!addr)
    return nullptr;
  // evaluateReferenceModifier marks its result as loaded, while a plain item in storage evaluates
  // to an address, so the mark tells the two apart here.
  if (EvaluateType == EVT_LOADED) {
    codegenInternalError("ADDRESS OF a reference-modified item");
    return nullptr;
  }
  // The address is now the value itself. Marking it loaded keeps a caller that loads on
  // EVT_ADDRESS from fetching the item's contents instead of its address.
  Category = DC_POINTER;
  Storage = EVS_POINTER;
  EvaluateType = EVT_LOADED;
  return addr;
}

Value *CGExpr::loadExprSpecialRegisterAddressOf(
    SpecialRegisterIdentifierExpression *expr) {
  return evaluateExprSpecialRegisterAddressOf(expr);
}

// --- XML-TEXT and the report counters -----------------------------------------

Value *CGExpr::evaluateExprSpecialRegisterXmlText(
    SpecialRegisterIdentifierExpression *expr) {
  Value *storage = registerStorage(expr);
  if (!storage)
    return nullptr;
  // The item is evaluated in a record of its own, so a failure leaves this record as it was.
  CGExpr item;
  Value *addr =
      item.evaluateExprWithDataDescription(storage, expr->getDataDescription());
  if (!addr)
    return nullptr;
  *this = item;
  QmcobOperand *op = operandOf(*this, addr);
  // This must follow the copy of the item's record, which would otherwise overwrite the run-time
  // length with the length of the item's description.
  Strlen = QmcobXmlTextLen().callFunc({op->getValue()});
  return addr;
}

Value *CGExpr::loadExprSpecialRegisterXmlText(
    SpecialRegisterIdentifierExpression *expr) {
  Value *addr = evaluateExprSpecialRegisterXmlText(expr);
  if (!addr)
    return nullptr;
  // The length is held across the load and put back afterwards, so that the run-time length stands
  // whatever the load records for the item.
  Value *length = Strlen;
  Value *v = loadExprWithDataDescription(addr, expr->getDataDescription());
  EvaluateType = EVT_LOADED;
  Strlen = length;
  return v;
}

// The native 32-bit counter of the register's report.
static Value *reportCounter(SpecialRegisterIdentifierExpression *expr,
                            bool line) {
  // A missing report expression, a missing description and a counter without a value all end in
  // the same internal error and a null result.
  ReportIdentifierExpression *r = expr->getReportExpr();
  ReportDescription *report = r ? r->getReportDescription() : nullptr;
  Value *v = nullptr;
  if (report)
    v = line ? report->getLineCountValue() : report->getPageCountValue();
  if (!v)
    codegenInternalError("a report counter of a report without counters");
  return v;
}

// The record of a report counter: 9 unsigned binary digits.
static void counterShape(CGExpr &rec) {
  rec.setDigitNum(9);
  rec.setScale(0);
  rec.setIsSigned(false);
  rec.setDataCategory(DC_NUMERIC);
}

// Evaluation yields the counter's address, described as a pointer; loadCounter later changes the
// storage type to a 32-bit integer when it reads the value.
Value *CGExpr::evaluateExprSpecialRegisterRwLineCounter(
    SpecialRegisterIdentifierExpression *expr) {
  counterShape(*this);
  NumFormat = NF_BINARY;
  Storage = EVS_POINTER;
  EvaluateType = EVT_ADDRESS;
  return reportCounter(expr, true);
}

Value *CGExpr::evaluateExprSpecialRegisterRwPageCounter(
    SpecialRegisterIdentifierExpression *expr) {
  counterShape(*this);
  NumFormat = NF_BINARY;
  Storage = EVS_POINTER;
  EvaluateType = EVT_ADDRESS;
  return reportCounter(expr, false);
}

// A native i32 load of a report counter.
static Value *loadCounter(CGExpr &rec, Value *counter) {
  if (!counter)
    return nullptr;
  Type *i32 = Type::getInt32Ty(getCtx());
  // The load is typed as i32, so a counter held under another pointer type is cast first.
  if (counter->getType() != i32->getPointerTo())
    counter = emitBitCast(counter, i32->getPointerTo());
  counterShape(rec);
  rec.setStorageType(EVS_INT32);
  return emitLoad(i32, counter, 4);
}

Value *CGExpr::loadExprSpecialRegisterRwLineCounter(
    Value *value, SpecialRegisterIdentifierExpression *expr) {
  // An address from an earlier evaluation is reused; without one the counter is looked up from the
  // register's report.
  Value *v = loadCounter(*this, value ? value : reportCounter(expr, true));
  NumFormat = NF_BINARY;
  EvaluateType = EVT_LOADED;
  return v;
}

Value *CGExpr::loadExprSpecialRegisterRwPageCounter(
    Value *value, SpecialRegisterIdentifierExpression *expr) {
  Value *v = loadCounter(*this, value ? value : reportCounter(expr, false));
  NumFormat = NF_BINARY;
  EvaluateType = EVT_LOADED;
  return v;
}

// --- Date and time registers ------------------------------------------------

// The runtime writes the clock's text into the register's item at every
// reference; the item is then evaluated as it stands.
template <typename Writer>
static Value *clockRegister(CGExpr &rec,
                            SpecialRegisterIdentifierExpression *expr) {
  // Writer is the class of a runtime function. The four date and time registers below differ only
  // in the one they name, and share the rest of this path.
  Value *storage = registerStorage(expr);
  if (!storage)
    return nullptr;
  Value *text = emitToI8Ptr(storage);
  // The call is emitted ahead of the evaluation so that a later load in the generated code finds
  // the text already written.
  Writer().callFunc({text});
  return rec.evaluateExprWithDataDescription(text, expr->getDataDescription());
}

Value *CGExpr::evaluateExprSpecialRegisterRwCurrentDate(
    SpecialRegisterIdentifierExpression *expr) {
  return clockRegister<QmcobReportCurrentDate>(*this, expr);
}

Value *CGExpr::evaluateExprSpecialRegisterRwTimeOfDay(
    SpecialRegisterIdentifierExpression *expr) {
  return clockRegister<QmcobReportTimeOfDay>(*this, expr);
}

Value *CGExpr::evaluateExprSpecialRegisterOsvsCurrentDate(
    SpecialRegisterIdentifierExpression *expr) {
  return clockRegister<QmcobOsvsCurrentDate>(*this, expr);
}

Value *CGExpr::evaluateExprSpecialRegisterOsvsTimeOfDay(
    SpecialRegisterIdentifierExpression *expr) {
  return clockRegister<QmcobOsvsTimeOfDay>(*this, expr);
}

// The stamp is kept in the TopLevel object and taken from the clock only once, so later calls
// during the same compilation give the same time.
std::string CGExpr::getCompileTimeStamp() {
  TopLevel *top = getTop();
  std::string stamp = top->getCurrentTime();
  // Sixteen zeros stand for a stamp not yet taken; any other text is returned unchanged.
  if (stamp != std::string(16, '0'))
    return stamp;
  struct timeval tv;
  gettimeofday(&tv, nullptr);
  time_t secs = tv.tv_sec;
  struct tm local;
  localtime_r(&secs, &local);
  char digits[80];
  // The fields make 4 + 6 * 2 = 16 digits, the last two being hundredths of a second: 987654
  // microseconds give 98. Local time 14:07:09.98 on 5 March 2024 becomes 2024030514070998.
  std::snprintf(digits, sizeof digits, "%04d%02d%02d%02d%02d%02d%02d",
                local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                local.tm_hour, local.tm_min, local.tm_sec,
                static_cast<int>(tv.tv_usec / 10000));
  // The offset from UTC follows the digits in the form +0100, which makes a stamp of 21
  // characters.
  char zone[16] = "";
  std::strftime(zone, sizeof zone, "%z", &local);
  stamp = std::string(digits, 16) + zone;
  top->setCurrentTime(stamp);
  return stamp;
}

Value *CGExpr::evaluateExprSpecialRegisterWhenCompiled(
    SpecialRegisterIdentifierExpression *expr) {
  Value *storage = registerStorage(expr);
  if (!storage)
    return nullptr;
  // The stamp 2024030514070998+0100 is shown as 24/03/0514.07.09; the century, the hundredths and
  // the zone are dropped.
  std::string s = getCompileTimeStamp();
  // Characters 3 to 14: year of the century, month, day, hour, minute,
  // second; shown as YY/MM/DDhh.mm.ss.
  std::string text = s.substr(2, 2) + "/" + s.substr(4, 2) + "/" +
                     s.substr(6, 2) + s.substr(8, 2) + "." + s.substr(10, 2) +
                     "." + s.substr(12, 2);
  // The false leaves out a terminating null, so the store below writes exactly 16 bytes, and the
  // item must have room for them.
  Constant *bytes = ConstantDataArray::getString(getCtx(), text, false);
  Value *dest = emitBitCast(storage, bytes->getType()->getPointerTo());
  DataDescription *item = expr->getDataDescription();
  unsigned align = static_cast<unsigned>(item->getAlignBytes());
  // An item that records no alignment is stored to as byte-aligned.
  emitStore(bytes, dest, align ? align : 1);
  return evaluateExprWithDataDescription(storage, item);
}

// --- Reference modification -------------------------------------------------

bool CGExpr::evaluateReferencePositions(IdentifierExpression *expr,
                                        Value *value, Value *&start,
                                        Value *&count, Value *&bytes,
                                        unsigned &unit) {
  // The record must already describe the item, since its category and length are read here, and
  // the expression must carry a reference modifier. On success start is a position counted from 1
  // and count a number of characters, both i32; bytes is the size of the whole item and unit the
  // bytes per character. A null count means that no length was written.
  ReferenceModifier *rm = expr->getReferenceMod();
  start = count = nullptr;
  DataDescription *item = expr->getDataDescription();
  // The record of a numeric item counts digits, but a reference selects bytes of its storage, so
  // the item's current size is taken as the length.
  if ((Category == DC_NUMERIC || Category == DC_NUMERIC_EDITED) &&
      isa<DataIdentifierExpression>(expr))
    Strlen = getCurrentSize(item);
  Value *whole = Strlen ? Strlen : constI32(DigitNum + Scale);
  bytes = whole;
  bool dbcs = Category == DC_DBCS;
  unit = dbcs ? 2 : 1;
  // The start and the length by their whole values; the item's length in
  // characters.
  Value *startWhole = nullptr, *countWhole = nullptr;
  start = evaluatePosition(rm->getFromExpr(), &startWhole);
  if (!start)
    return false;
  // The assignment inside the test leaves count null when no length is given; only a length that
  // fails to evaluate stops the method.
  if (rm->getCountExpr() &&
      !(count = evaluatePosition(rm->getCountExpr(), &countWhole)))
    return false;
  // Positions in a DBCS item count characters, so an item of 20 bytes admits starts 1 to 10.
  Value *chars = dbcs ? emitBinOp(Instruction::SDiv, whole, constI32(2))
                      : whole;
  bool checked = CompileOption::getCompileOptionInstance()->isOptionIndex();
  if (checked || !item || BoundedIndexScope::active()) {
    // Checked against the item's current size: a position outside it ends
    // the run with the index message naming the item. A value of no item
    // (a function's result), or one whose check may not end the run, is
    // kept within the item instead.
    start = emitIntResize(
        emitIndexInRange(start, constI32(1), chars, item, startWhole), 32,
        true);
    if (count) {
      // The start has been checked by now, so at least one character is left: from start 4 in an
      // item of 10, 10 - (4 - 1) = 7.
      Value *left = emitBinOp(Instruction::Sub, chars,
                              emitBinOp(Instruction::Sub, start, constI32(1)));
      // With the index option a length must be at least 1; without it the lower bound is 0, so an
      // empty run is accepted.
      count = emitIntResize(emitIndexInRange(count, constI32(checked ? 1 : 0),
                                             left, item, countWhole),
                            32, true);
    }
    return true;
  }
  // Inside the item the run costs one compare per position and one
  // branch; outside it the run is the storage its address arithmetic
  // gives, as long as it lies inside the item's record; else the run
  // ends with the index message.
  Value *place, *recordSize;
  // The place and the record size feed the slower test below, which decides whether a position
  // outside the item still falls inside its record.
  recordReach(expr, value, whole, place, recordSize);
  IRBuilder<> b(currentBlock());
  Type *startTy = start->getType();
  Value *skipped = b.CreateSub(b.CreateTrunc(start, b.getInt32Ty()),
                               b.getInt32(1));
  // The distance is taken in the start's own type, because narrowing first would let a 64-bit
  // start of 4294967297 pass as 1.
  Value *below = startTy == skipped->getType()
                     ? skipped
                     : b.CreateSub(start, ConstantInt::get(startTy, 1));
  // One unsigned compare covers both ends. With 10 characters, start 10 gives 9 and is inside,
  // start 11 gives 10 and is outside, and start 0 wraps to the largest value and is outside too.
  Value *in = b.CreateICmpULT(below, b.CreateZExtOrTrunc(chars, startTy),
                              "refmod.in");
  Value *unitBytes = constI32(unit);
  std::vector<OutsideReach> reaches = {
      {start, place, unitBytes, recordSize, item, startWhole}};
  // Narrowing waits until the reach above has taken the start at its full width.
  start = b.CreateTrunc(start, b.getInt32Ty());
  // With no length only the start needs checking; evaluateReferenceModifier then takes the rest of
  // the item.
  if (!count) {
    emitInsideRecordChecks(in, reaches);
    return true;
  }
  // A length below 1 selects nothing; its last character must lie in the
  // record as well.
  Type *countTy = count->getType();
  Value *none = b.CreateICmpSLT(count, ConstantInt::get(countTy, 1));
  // This can be negative when the start lies past the end, hence the sign extension in the
  // compare. A start too wide for the narrowed arithmetic cannot slip through, as the full-width
  // test of the start is combined with this one.
  Value *left = b.CreateSub(chars, skipped);
  in = b.CreateAnd(in, b.CreateICmpSLE(count,
                                       b.CreateSExtOrTrunc(left, countTy)));
  // The base is moved on by the skipped bytes, so that the length, used as a position, names the
  // last character of the run. With a place of 20, start 4 and length 7 in single bytes, the base
  // is 23 and the last byte is at 29. An empty run is tested as if it had one character.
  reaches.push_back(
      {b.CreateSelect(none, ConstantInt::get(countTy, 1), count),
       emitBinOp(Instruction::Add, place,
                 emitBinOp(Instruction::Mul, skipped, unitBytes)),
       unitBytes, recordSize, item, countWhole});
  emitInsideRecordChecks(in, reaches);
  // The checks branch, so the current block may have changed; the earlier builder would still
  // insert into the old one.
  IRBuilder<> after(currentBlock());
  // A zero or negative length becomes 0 here, so the caller never multiplies a negative count into
  // a byte length.
  count = emitIntResize(
      after.CreateSelect(none, ConstantInt::get(countTy, 0), count), 32, true);
  return true;
}

// Turns the address of an item into the address and byte length of the selected part, and changes
// this record to describe that text. For a DBCS item, start 3 and length 4 give an offset of (3 -
// 1) * 2 = 4 bytes and a length of 8.
Value *CGExpr::evaluateReferenceModifier(IdentifierExpression *expr,
                                         Value *value) {
  if (!value->getType()->isPointerTy()) {
    codegenInternalError("reference modification of a value that is not in "
                         "storage");
    return nullptr;
  }
  Value *start, *count, *whole;
  unsigned unit;
  if (!evaluateReferencePositions(expr, value, start, count, whole, unit))
    return nullptr;
  Value *offset = emitBinOp(Instruction::Mul,
                            emitBinOp(Instruction::Sub, start, constI32(1)),
                            constI32(unit));
  Value *length;
  if (count) {
    length = emitBinOp(Instruction::Mul, count, constI32(unit));
    // Set only for a length written in the reference; for the rest of an item the field keeps its
    // earlier value.
    RequestedStrlen = length;
  } else {
    // The rest of the item; none for a start past its end.
    length = emitLengthAtLeastZero(emitBinOp(Instruction::Sub, whole, offset));
  }
  Value *p = emitByteOffset(value, offset);
  // The record is changed only after the positions are computed, because they depend on the old
  // length. The category stays, so the part keeps the class of its item.
  Storage = EVS_STRING;
  EvaluateType = EVT_LOADED;
  Strlen = length;
  return p;
}

} // namespace qmcob
