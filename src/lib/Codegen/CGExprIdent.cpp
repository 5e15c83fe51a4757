// Data identifiers: the address of an occurrence of a data item (its storage
// object, its offset with subscripts and OCCURS DEPENDING ON values), and
// the evaluation and loading of the item by category and usage.
#include "CGControlFlow.h"
#include "CGDeclUtil.h"
#include "CGDecimalInline.h"
#include "CGExprUtil.h"

#include "AST/AST.h"
#include "AST/CompileOption.h"
#include "Analyzer/TopLevel.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/CGStmtStop.h"
#include "Codegen/LiteralPool.h"
#include "QmAssert.h"

#include "llvm/ADT/APSInt.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/Intrinsics.h"
#include "llvm/IR/ValueHandle.h"
#include "llvm/IR/IRBuilder.h"
#include "llvm/IR/MDBuilder.h"
#include "llvm/Support/Casting.h"

#include <map>
#include <tuple>
#include <utility>
#include <vector>

using namespace llvm;

namespace qmcob {

int BoundedIndexScope::Open = 0;

// --- Run-time range checks --------------------------------------------------

// `v` as a constant when it is one, or arithmetic and casts of constants
// (the expression generator emits those unfolded); null otherwise.
static ConstantInt *foldedInt(Value *v, unsigned depth = 0) {
  if (auto *c = dyn_cast<ConstantInt>(v))
    return c;
  if (depth > 16)
    return nullptr;
  if (auto *bin = dyn_cast<BinaryOperator>(v)) {
    ConstantInt *l = foldedInt(bin->getOperand(0), depth + 1);
    ConstantInt *r = l ? foldedInt(bin->getOperand(1), depth + 1) : nullptr;
    if (!r || (bin->getOpcode() == Instruction::SDiv && r->isZero()))
      return nullptr;
    return dyn_cast<ConstantInt>(ConstantExpr::get(bin->getOpcode(), l, r));
  }
  if (auto *cast = dyn_cast<CastInst>(v))
    if (ConstantInt *c = foldedInt(cast->getOperand(0), depth + 1))
      return dyn_cast<ConstantInt>(
          ConstantExpr::getCast(cast->getOpcode(), c, cast->getType()));
  return nullptr;
}

Value *emitIndexInRange(Value *v, Value *lo, Value *hi, DataDescription *item,
                        Value *whole) {
  BasicBlock *here = currentBlock();
  if (!v || !here || !here->getParent())
    return v;
  ConstantInt *cv = foldedInt(v), *clo = foldedInt(lo), *chi = foldedInt(hi);
  if (cv && clo && chi && cv->getSExtValue() >= clo->getSExtValue() &&
      cv->getSExtValue() <= chi->getSExtValue())
    return v; // in range whatever the run
  // The bounds take the width of the value, which may pass 32 bits.
  unsigned bits = v->getType()->getIntegerBitWidth();
  lo = emitIntResize(lo, bits, true);
  hi = emitIntResize(hi, bits, true);
  IRBuilder<> b(here);
  if (!CompileOption::getCompileOptionInstance()->isOptionIndex()) {
    v = b.CreateSelect(b.CreateICmpSGT(v, hi), hi, v, "index.bounded");
    return b.CreateSelect(b.CreateICmpSLT(v, lo), lo, v, "index.bounded");
  }
  Value *bad = b.CreateOr(b.CreateICmpSLT(v, lo), b.CreateICmpSGT(v, hi),
                          "index.bad");
  DecimalWhole dec;
  dec.Whole = whole;
  emitIndexEndIf(bad, v, item ? item->getDataName() : nullptr, dec);
  return v;
}

void emitIndexEndIf(Value *bad, Value *v, Word *name,
                    const DecimalWhole &whole) {
  if (auto *c = dyn_cast<ConstantInt>(bad))
    if (c->isZero())
      return;
  BasicBlock *here = currentBlock();
  Function *fn = here->getParent();
  // In line, after the check: a piece of a split function is a run of
  // blocks in layout order with one entry, and code continued in a block at
  // the function's end would cut every statement into a piece of its own.
  BasicBlock *fail = createBlockAfter("index.fail", here);
  BasicBlock *cont = createBlockAfter("index.ok", fail);
  BranchInst::Create(fail, cont, bad, here);
  getTop()->setCurrentBlock(fail);
  std::string text = name ? name->getWordData() : std::string();
  text.push_back('\0');
  // One call of the program's cold end: its report and the end of the run
  // at each check made the checks of a large program most of its code.
  CGStmtStop stop;
  IRBuilder<> fb(fail);
  std::vector<Value *> args = {LiteralPool::getLiteralPool()->lookup(text),
                               fb.CreateSExtOrTrunc(v, fb.getInt64Ty())};
  Function *end = stop.overIndexFunction();
  if (whole.Whole) {
    end = stop.overIndexDecimalFunction();
    args.push_back(whole.Whole);
    args.push_back(whole.Base ? whole.Base : fb.getInt64(0));
    args.push_back(fb.getInt32(whole.Down));
  }
  fb.CreateCall(end->getFunctionType(), end, args);
  stop.closeWithReturn(fn);
  getTop()->setCurrentBlock(cont);
}

// The program's cold check of a subscript outside its table's range,
// (v, first, elemSize, recordSize, name), v with its whole 64-bit value: it
// returns when the whole element, at first + (v - 1) * elemSize, lies
// inside the recordSize bytes of its record, and ends the run with the
// index message naming the table otherwise. One function of the program
// keeps the code at each reference to a call. With `decimal` it takes the
// operand of the decimal number that v saturates as well, which the
// message names.
static Function *subscriptOutsideFunction(bool decimal) {
  CGStmtStop stop;
  Function *end =
      decimal ? stop.overIndexDecimalFunction() : stop.overIndexFunction();
  std::string name = end->getName().str() + ".outside";
  Module *m = end->getParent();
  if (Function *known = m->getFunction(name))
    return known;
  LLVMContext &ctx = getCtx();
  Type *i32 = Type::getInt32Ty(ctx), *i64 = Type::getInt64Ty(ctx);
  std::vector<Type *> params = {i64, i32, i32, i64, i8PtrTy()};
  if (decimal)
    params.push_back(i8PtrTy());
  Function *f = Function::Create(
      FunctionType::get(Type::getVoidTy(ctx), params, false),
      GlobalValue::InternalLinkage, name, m);
  f->addFnAttr(Attribute::NoUnwind);
  f->addFnAttr(Attribute::Cold);
  f->addFnAttr(Attribute::NoInline);
  BasicBlock *entry = BasicBlock::Create(ctx, "entry", f);
  BasicBlock *fits = BasicBlock::Create(ctx, "fits", f);
  BasicBlock *inside = BasicBlock::Create(ctx, "inside", f);
  BasicBlock *outside = BasicBlock::Create(ctx, "outside", f);
  IRBuilder<> b(entry);
  // The subscripts whose elements lie in the record, 1 - first / elemSize
  // to 1 + (recordSize - elemSize - first) / elemSize: bounds of the
  // value, so that no product with a value of any size wraps.
  Value *v = f->getArg(0);
  Value *first = b.CreateSExt(f->getArg(1), i64);
  Value *elem = b.CreateSExt(f->getArg(2), i64);
  Value *room = b.CreateSub(b.CreateSub(f->getArg(3), elem), first);
  b.CreateCondBr(b.CreateAnd(b.CreateICmpSGT(elem, b.getInt64(0)),
                             b.CreateICmpSGE(room, b.getInt64(0))),
                 fits, outside);
  b.SetInsertPoint(fits);
  Value *low = b.CreateSub(b.getInt64(1), b.CreateSDiv(first, elem));
  Value *high = b.CreateAdd(b.getInt64(1), b.CreateSDiv(room, elem));
  b.CreateCondBr(b.CreateAnd(b.CreateICmpSGE(v, low), b.CreateICmpSLE(v, high)),
                 inside, outside);
  ReturnInst::Create(ctx, inside);
  std::vector<Value *> args = {f->getArg(4), v};
  if (decimal) {
    args.push_back(f->getArg(5));
    args.push_back(ConstantInt::get(i64, 0));
    args.push_back(ConstantInt::get(i32, 0));
  }
  CallInst::Create(end->getFunctionType(), end, args, "", outside);
  new UnreachableInst(ctx, outside);
  return f;
}

// The subscripts of the reference being located, in the function `Fn`:
// `InRange` is true when each is within its table's range.
struct SubscriptChecks {
  SubscriptModifier *Subscripts = nullptr;
  Function *Fn = nullptr;
  Value *InRange = nullptr;
  std::vector<OutsideReach> Pending;
};
static SubscriptChecks *Collecting = nullptr;

// Without --index-check, subscripts within their tables' ranges cost one
// compare each and one branch for the reference; outside, the reference is
// the storage its address arithmetic gives, before or after the table, as
// long as each element lies inside the record that holds the table; else
// the run ends with the index message: no byte outside the record is read
// or written. Reference-modification positions are checked the same way.
void emitInsideRecordChecks(Value *inRange,
                            const std::vector<OutsideReach> &reaches) {
  if (reaches.empty() || !inRange)
    return;
  if (ConstantInt *c = foldedInt(inRange))
    if (c->isOne())
      return;
  BasicBlock *here = currentBlock();
  // In line, after the check, as for --index-check.
  BasicBlock *outside = createBlockAfter("index.outside", here);
  BasicBlock *cont = createBlockAfter("index.ok", outside);
  BranchInst::Create(cont, outside, inRange, here)
      ->setMetadata(LLVMContext::MD_prof,
                    MDBuilder(getCtx()).createBranchWeights(1, 0));
  IRBuilder<> b(outside);
  for (const OutsideReach &s : reaches) {
    Word *name = s.Item ? s.Item->getDataName() : nullptr;
    std::string text = name ? name->getWordData() : std::string();
    text.push_back('\0');
    Function *check = subscriptOutsideFunction(s.Whole != nullptr);
    std::vector<Value *> args = {
        b.CreateSExtOrTrunc(s.V, b.getInt64Ty()),
        b.CreateSExtOrTrunc(s.First, b.getInt32Ty()),
        b.CreateSExtOrTrunc(s.ElemSize, b.getInt32Ty()),
        b.CreateSExtOrTrunc(s.RecordSize, b.getInt64Ty()),
        LiteralPool::getLiteralPool()->lookup(text)};
    if (s.Whole)
      args.push_back(s.Whole);
    b.CreateCall(check->getFunctionType(), check, args);
  }
  b.CreateBr(cont);
  getTop()->setCurrentBlock(cont);
}

static void emitOutsideChecks(const SubscriptChecks &checks) {
  emitInsideRecordChecks(checks.InRange, checks.Pending);
}

// --- Addresses --------------------------------------------------------------

Value *CGExpr::getAddressOfExpr(Expression *expr) {
  auto *ident = dyn_cast_or_null<IdentifierExpression>(expr);
  if (!ident) {
    codegenInternalError("the address of an expression that is not an "
                         "identifier");
    return nullptr;
  }
  return getAddressOfIdentifierExpr(ident);
}

Value *CGExpr::getAddressOfIdentifierExpr(IdentifierExpression *expr) {
  if (auto *d = dyn_cast<DataIdentifierExpression>(expr))
    return getAddressOfDataIdentifierExpr(d);
  if (auto *s = dyn_cast<SpecialRegisterIdentifierExpression>(expr))
    return getAddressOfSpecialRegisterExpr(s);
  if (auto *f = dyn_cast<FunctionIdentifierExpression>(expr))
    return getAddressOfFunctionIdentifierExpr(f);
  codegenInternalError("the address of a file or report identifier");
  return nullptr;
}

static DataIdentifierExpression *PinnedExpr = nullptr;
static Value *PinnedAddress = nullptr;

void pinIdentifierAddress(DataIdentifierExpression *expr, Value *address) {
  PinnedExpr = address ? expr : nullptr;
  PinnedAddress = address;
}

Value *CGExpr::getAddressOfDataIdentifierExpr(DataIdentifierExpression *expr) {
  if (expr == PinnedExpr)
    return PinnedAddress;
  DataDescription *item = expr->getDataDescription();
  if (!item) {
    codegenInternalError("a data identifier without its data item");
    return nullptr;
  }
  SubscriptModifier *own = expr->getSubscriptMod();
  if (!own || own->getSubscriptSize() == 0)
    return getAddressOfDataDescription(item, nullptr);
  // The offset computation consumes the subscripts: hand it a working copy.
  ExprList copyList(own->getSubscriptBegin(), own->getSubscriptEnd());
  SubscriptModifier copy(own, &copyList);
  return getAddressOfDataDescription(item, &copy);
}

Value *CGExpr::getAddressOfSpecialRegisterExpr(
    SpecialRegisterIdentifierExpression *expr) {
  DataDescription *item = expr->getDataDescription();
  if (!item) {
    codegenInternalError("a special register without its data item");
    return nullptr;
  }
  return getAddressOfDataDescription(item, nullptr);
}

Value *CGExpr::getAddressOfFunctionIdentifierExpr(
    FunctionIdentifierExpression *) {
  codegenInternalError("an intrinsic function result has no address");
  return nullptr;
}

// The address of the storage of `item`'s record: the record it redefines
// when it redefines one, the address a LINKAGE record was given loaded;
// null, with an error, when it has none.
static Value *recordStorage(DataDescription *item) {
  DataDescription *record = item->getRootDesc();
  DataDescription *base = record;
  if (record->getRedefines() && record->getRedefineObject())
    base = record->getRedefineObject();
  Value *storage = base->getItemValue();
  if (!storage && base->getStorageType() == STORAGE_REPORT) {
    // A report group without lines, which GENERATE may still name, holds
    // no bytes an operand could read or write.
    codegenSourceError(item, "the report group " + dataNameOf(*base) +
                                 " has no lines: it holds no data for an "
                                 "operand");
    return nullptr;
  }
  if (!storage) {
    codegenInternalError("a data item without storage: " + dataNameOf(*item));
    return nullptr;
  }
  if (base->getStorageType() == STORAGE_LINKAGE && !base->isReturning())
    storage = emitLoad(i8PtrTy(), storage, 4);
  return storage;
}

// The bytes of the record `record`, with every occurrence of a record
// that has OCCURS.
static std::uint64_t recordBytes(DataDescription *record) {
  return record->getOccurs() ? record->getMaxAllocSize(record)
                             : record->getAllocSize();
}

// The item whose storage a data item's address is: the first item a
// RENAMES clause names, else the item itself.
static DataDescription *storageItem(DataDescription *item) {
  while (item && item->getLevelNum() == 66 && item->getRenames() &&
         item->getRenames()->getFromData())
    item = item->getRenames()->getFromData()->getDataDescription();
  return item;
}

void recordReach(IdentifierExpression *expr, Value *address, Value *length,
                 Value *&offset, Value *&size) {
  auto *ident = dyn_cast<DataIdentifierExpression>(expr);
  DataDescription *item =
      ident ? storageItem(ident->getDataDescription()) : nullptr;
  offset = constI32(0);
  size = emitIntResize(length, 64, true);
  if (!item || !item->getRootDesc())
    return;
  DataDescription *record = item->getRootDesc();
  size = constI64(static_cast<std::int64_t>(recordBytes(record)));
  SubscriptModifier *subs = ident->getSubscriptMod();
  bool subscripted = subs && subs->getSubscriptSize() != 0;
  if (!subscripted && !containsOdo(record) && item->getOffsetSize() >= 0) {
    offset = constI32(item->getOffsetSize());
    return;
  }
  Value *base = recordStorage(item);
  if (!base)
    return;
  IRBuilder<> b(currentBlock());
  Value *at = b.CreatePtrToInt(address, b.getInt64Ty());
  offset = b.CreateTrunc(
      b.CreateSub(at, b.CreatePtrToInt(base, b.getInt64Ty())), b.getInt32Ty(),
      "refmod.place");
}

Value *CGExpr::getAddressOfDataDescription(DataDescription *item,
                                           SubscriptModifier *subscripts) {
  Type *elemTy = item->getItemElemType();
  if (item->getLevelNum() == 66 && item->getRenames()) {
    DataDescription *from =
        item->getRenames()->getFromData()
            ? item->getRenames()->getFromData()->getDataDescription()
            : nullptr;
    if (!from) {
      codegenInternalError("a RENAMES entry without the item it names");
      return nullptr;
    }
    Value *addr = getAddressOfDataDescription(from, subscripts);
    if (!addr || !elemTy)
      return addr;
    return emitBitCast(addr, elemTy->getPointerTo());
  }
  DataDescription *record = item->getRootDesc();
  Value *storage = recordStorage(item);
  if (!storage)
    return nullptr;
  if (item != record || subscripts) {
    Value *offset = getOffsetOfDataDescription(item, subscripts);
    if (!offset)
      return nullptr;
    storage = emitByteOffset(storage, offset);
  }
  if (!elemTy)
    return emitToI8Ptr(storage);
  Type *ptrTy = elemTy->getPointerTo();
  if (storage->getType() == ptrTy)
    return storage;
  return emitBitCast(storage, ptrTy);
}

// The value of an integer item with `places` P positions right of its
// digits, whose stored digits are `value`: value * 10**places as an i64,
// saturated past 64 bits, so that it stays out of every range it is past.
static Value *scaledUp(Value *value, int places, bool bySign) {
  IRBuilder<> b(currentBlock());
  Value *v = emitIntResize(value, 64, bySign);
  Value *most = b.getInt64(INT64_MAX), *least = b.getInt64(INT64_MIN);
  Value *zero = b.getInt64(0);
  Value *high, *low;
  Value *product;
  if (places > 18) {
    // Any digit but 0 stands past 64 bits.
    high = bySign ? b.CreateICmpSGT(v, zero) : b.CreateICmpNE(v, zero);
    low = bySign ? b.CreateICmpSLT(v, zero) : b.getFalse();
    product = zero;
  } else {
    std::int64_t limit = INT64_MAX / exp10LL[places];
    high = bySign ? b.CreateICmpSGT(v, b.getInt64(limit))
                  : b.CreateICmpUGT(v, b.getInt64(limit));
    low = bySign ? b.CreateICmpSLT(v, b.getInt64(-limit)) : b.getFalse();
    product = b.CreateMul(v, b.getInt64(exp10LL[places]));
  }
  return b.CreateSelect(high, most, b.CreateSelect(low, least, product));
}

Value *wholeOfScaledInteger(Value *v, CGExpr &rec) {
  int places = -rec.getScale();
  if (!v || places <= 0 || !v->getType()->isIntegerTy())
    return v;
  v = scaledUp(v, places, rec.isSigned());
  unsigned digits = rec.getDigitNum() + static_cast<unsigned>(places);
  rec.setDigitNum(std::min(18u, digits));
  rec.setScale(0);
  rec.setIsSigned(true);
  rec.setStorageType(EVS_INT64);
  return v;
}

// `value` of `rec` as an integer of `bits` (32 or 64) bits: the body of
// toInt32 and of evaluateSubscript. A floating-point value saturates; an
// integer wider than 64 bits saturates to 64, any other is resized.
static Value *toIntOfWidth(Value *value, CGExpr &rec, bool viaNumeric,
                           bool bySignFlag, unsigned bits) {
  if (!value)
    return nullptr;
  if (viaNumeric && rec.getDataCategory() != DC_NUMERIC) {
    CGExpr num(rec);
    value = num.conversionExprToNumeric(value, rec, nullptr);
    if (!value)
      return nullptr;
    rec = num;
  }
  // A value with decimal places counts by its integer part.
  if (rec.getStorageType() == EVS_BIGNUM && rec.getScale() != 0) {
    CGExpr fp(rec);
    value = fp.conversionExprToFP(value, rec);
    if (!value)
      return nullptr;
    rec = fp;
  }
  if (rec.getStorageType() == EVS_BIGNUM) {
    CGExpr bin(rec);
    return bin.conversionExprDecNumberToBinary(value, rec, bits);
  }
  Type *intTy = Type::getIntNTy(getCtx(), bits);
  // Saturated: a value past the range stays out of every table's range.
  if (value->getType()->isFloatingPointTy()) {
    if (auto *c = dyn_cast<ConstantFP>(value)) {
      APSInt cut(bits, false);
      bool exact;
      c->getValueAPF().convertToInteger(cut, APFloat::rmTowardZero, &exact);
      return ConstantInt::get(intTy, cut.getSExtValue());
    }
    // Clamped by compares and selects rather than llvm.fptosi.sat, which
    // the fast instruction selector does not take; NaN gives 0, as there.
    // The high bound of 64 bits is the largest double below 2**63.
    Type *fpTy = value->getType();
    auto pick = [](CmpInst::Predicate p, Value *a, Value *b, Value *to,
                   Value *otherwise) -> Value * {
      Value *c = new FCmpInst(*currentBlock(), p, a, b);
      return SelectInst::Create(c, to, otherwise, "", currentBlock());
    };
    Constant *low = ConstantFP::get(fpTy, bits == 32 ? -2147483648.0
                                                     : -9223372036854775808.0);
    Constant *high = ConstantFP::get(fpTy, bits == 32 ? 2147483647.0
                                                      : 9223372036854774784.0);
    Value *v = pick(CmpInst::FCMP_OLT, value, low, low, value);
    v = pick(CmpInst::FCMP_OGT, v, high, high, v);
    v = pick(CmpInst::FCMP_UNO, value, value, ConstantFP::get(fpTy, 0.0), v);
    return emitCast(Instruction::FPToSI, v, intTy);
  }
  if (!value->getType()->isIntegerTy()) {
    codegenInternalError("a count or position that is not an integer");
    return nullptr;
  }
  bool bySign = !bySignFlag || rec.isSigned();
  int scale = rec.getScale();
  unsigned width = value->getType()->getIntegerBitWidth();
  if (bits == 64 && width > 64) {
    Type *wide = value->getType();
    auto bound = [&](std::int64_t b) {
      return ConstantInt::get(wide, APInt(width, b, true));
    };
    IRBuilder<> b(currentBlock());
    value = b.CreateSelect(b.CreateICmpSGT(value, bound(INT64_MAX)),
                           bound(INT64_MAX), value);
    value = b.CreateSelect(b.CreateICmpSLT(value, bound(INT64_MIN)),
                           bound(INT64_MIN), value);
  }
  if (scale > 0 && scale <= 18) {
    value = emitIntResize(value, 64, bySign);
    value = emitBinOp(bySign ? Instruction::SDiv : Instruction::UDiv, value,
                      constI64(exp10LL[scale]));
  }
  if (scale < 0)
    return emitIntResize(scaledUp(value, -scale, bySign), bits, true);
  return emitIntResize(value, bits, bySign);
}

Value *CGExpr::toInt32(Value *value, CGExpr &rec, bool viaNumeric,
                       bool bySignFlag) {
  return toIntOfWidth(value, rec, viaNumeric, bySignFlag, 32);
}

Value *CGExpr::evaluateToInt32(Expression *expr, bool viaNumeric,
                               bool bySignFlag) {
  CGExpr rec;
  Value *v = rec.evaluateExpr(expr);
  if (v && rec.getEvaluateType() == EVT_ADDRESS)
    v = rec.loadExpr(v, expr);
  return toInt32(v, rec, viaNumeric, bySignFlag);
}

// An unsigned 64-bit value `v` of `rec` as a signed i64: one of 2**63 or
// more, past every table and item, saturated to 2**63 - 1. With `whole`,
// `*whole` is then the operand of its decimal number, which the index
// message names (null for a value below 2**63); the number is made on the
// cold path only, and handed on through a stack slot, as the code of a
// statement may later be moved to another block. Within a
// BoundedIndexScope, whose block may not be split, no message is given.
static Value *unsignedWhole(Value *v, CGExpr &rec, Value **whole) {
  IRBuilder<> b(currentBlock());
  Value *past = b.CreateICmpSLT(v, b.getInt64(0), "whole.past");
  Value *saturated = b.CreateSelect(past, b.getInt64(INT64_MAX), v);
  if (!whole || isa<Constant>(v) || BoundedIndexScope::active())
    return saturated;
  Value *none = ConstantPointerNull::get(cast<PointerType>(i8PtrTy()));
  AllocaInst *slot = emitEntryAlloca(i8PtrTy(), 8, "whole.operand");
  b.CreateStore(none, slot);
  BasicBlock *wide = createBlockAfter("whole.wide", currentBlock());
  BasicBlock *cont = createBlockAfter("whole.ok", wide);
  b.CreateCondBr(past, wide, cont,
                 MDBuilder(getCtx()).createBranchWeights(0, 1));
  getTop()->setCurrentBlock(wide);
  CGExpr dec;
  Value *number = dec.conversionExprBinaryToDecNumber(v, rec);
  Value *operand = nullptr;
  if (number)
    CGExpr(dec).conversionExprDecNumberToSubscript(number, dec, &operand);
  IRBuilder<> w(currentBlock());
  if (operand)
    w.CreateStore(operand, slot);
  w.CreateBr(cont);
  getTop()->setCurrentBlock(cont);
  *whole = IRBuilder<>(cont).CreateLoad(i8PtrTy(), slot);
  return saturated;
}

Value *wholeOfUnsignedItem(Expression *expr, Value *v, CGExpr &rec,
                          Value **whole) {
  auto *id = dyn_cast<DataIdentifierExpression>(expr);
  DataDescription *item = id ? storageItem(id->getDataDescription()) : nullptr;
  // Only a binary item holds more than its digits: COMP-5, or bytes that
  // another item put there.
  if (!v || !item || rec.getDataCategory() != DC_NUMERIC || rec.isSigned() ||
      rec.getScale() != 0 || !v->getType()->isIntegerTy(64) ||
      !isBinaryUsage(usageOf(*item)))
    return v;
  return unsignedWhole(v, rec, whole);
}

// The whole value of `expr`, evaluated in a fresh record: a decimal number
// as an i64 saturated past 64 bits (`*whole` its operand, when asked for).
// A subscript's other values become an i64. A `position` (reference
// modification, DEPENDING ON) is converted to a number first when it is not
// one, is read by its sign flag, and an integer whose type holds it in 32
// bits (narrower, or of 32 bits and signed) stays an i32. A numeric item is
// read by its sign flag in either: an unsigned COMP-5 item of 4 digits
// holds up to 65535, one of 18 up to 2**64 - 1.
static Value *evaluateWhole(Expression *expr, bool position, Value **whole) {
  if (whole)
    *whole = nullptr;
  CGExpr rec;
  Value *v = rec.evaluateExpr(expr);
  if (v && rec.getEvaluateType() == EVT_ADDRESS)
    v = rec.loadExpr(v, expr);
  bool item = isa<DataIdentifierExpression>(expr) &&
              rec.getDataCategory() == DC_NUMERIC;
  if (v && position && rec.getDataCategory() != DC_NUMERIC) {
    CGExpr num(rec);
    v = num.conversionExprToNumeric(v, rec, nullptr);
    rec = num;
  }
  if (v && rec.getStorageType() == EVS_BIGNUM)
    return CGExpr(rec).conversionExprDecNumberToSubscript(v, rec, whole);
  if (v && position && v->getType()->isIntegerTy() && rec.getScale() == 0) {
    unsigned width = v->getType()->getIntegerBitWidth();
    if (width < 32 || (width == 32 && rec.isSigned()))
      return emitIntResize(v, 32, rec.isSigned());
  }
  if (item)
    v = wholeOfUnsignedItem(expr, v, rec, whole);
  return toIntOfWidth(v, rec, false, position || item, 64);
}

Value *CGExpr::evaluateSubscript(Expression *expr, Value **whole) {
  return evaluateWhole(expr, false, whole);
}

Value *CGExpr::evaluatePosition(Expression *expr, Value **whole) {
  return evaluateWhole(expr, true, whole);
}

Value *CGExpr::evaluateOccursCount(DataDescription *table) {
  ClauseOccurs *o = table->getOccurs();
  Value *whole = nullptr;
  Value *count = evaluatePosition(o->getOdoName(), &whole);
  if (!count)
    return nullptr;
  // A value below the minimum is reported under --index-check; otherwise
  // only a negative one is raised (to 0), as a table may be left empty.
  long long min = o->isMinExist() ? o->getMin() : 0;
  if (min < 0 || min > o->getMax() ||
      !CompileOption::getCompileOptionInstance()->isOptionIndex())
    min = 0;
  // Checked or bounded by its whole value, the count then fits 32 bits.
  return emitIntResize(emitIndexInRange(count, constI32(min),
                                        constI32(o->getMax()), table, whole),
                       32, true);
}

// The OCCURS maximum of a table as an i32 value.
static Value *occursMaxValue(ClauseOccurs *occurs) {
  if (occurs->getMaxExpr()) {
    CGExpr rec;
    Value *v = rec.evaluateExpr(occurs->getMaxExpr());
    if (v && v->getType()->isIntegerTy())
      return emitIntResize(v, 32, true);
  }
  return constI32(occurs->getMax());
}

// The first subscript of `subscripts` as an i32 value, removed from the
// list. With --index-check it is checked against 1 to the OCCURS maximum of
// `table`; without, only its element, of `elemSize` bytes from `first` (the
// offset in the record of the table's first element) on, must stay inside
// the record.
static Value *takeSubscript(CGExpr &self, SubscriptModifier *subscripts,
                            DataDescription *table, Value *first,
                            Value *elemSize) {
  Expression *written = *subscripts->getSubscriptBegin();
  subscripts->deleteFirstSubscript();
  Value *whole = nullptr;
  Value *v = self.evaluateSubscript(written, &whole);
  ClauseOccurs *o = table->getOccurs();
  if (!v)
    return nullptr;
  // Checked by the whole value; the offset arithmetic then takes 32 bits,
  // which hold every subscript whose element lies in its record.
  auto offsetValue = [](Value *whole) {
    return emitIntResize(whole, 32, true);
  };
  if (!o || o->getMax() < 1)
    return offsetValue(v);
  if (CompileOption::getCompileOptionInstance()->isOptionIndex()) {
    v = emitIndexInRange(v, constI64(1), constI64(o->getMax()), table, whole);
    // An element of a table whose DEPENDING ON value is outside its OCCURS
    // range is not referenced either.
    if (o->getOdoName() && !self.evaluateOccursCount(table))
      return nullptr;
    return offsetValue(v);
  }
  std::uint64_t recordSize = recordBytes(table->getRootDesc());
  if (ConstantInt *c = foldedInt(v))
    if (c->getSExtValue() >= 1 && c->getSExtValue() <= o->getMax())
      return offsetValue(v);
  BasicBlock *here = currentBlock();
  if (!first || !elemSize || !here)
    return offsetValue(v);
  // Checked with the reference's other subscripts where its location
  // collects them, else at once.
  SubscriptChecks one;
  SubscriptChecks *into =
      Collecting && here->getParent() == Collecting->Fn ? Collecting : &one;
  IRBuilder<> b(here);
  Value *in = b.CreateICmpULT(
      b.CreateSub(v, b.getInt64(1)),
      b.getInt64(static_cast<std::uint64_t>(o->getMax())), "index.in");
  into->InRange = into->InRange ? b.CreateAnd(into->InRange, in) : in;
  into->Pending.push_back(
      {v, first, elemSize,
       constI64(static_cast<std::int64_t>(recordSize)), table, whole});
  if (into == &one)
    emitOutsideChecks(one);
  return offsetValue(v);
}

// True for a child of a group whose size is known only at run time.
static bool variableSized(DataDescription *child) {
  ClauseOccurs *own = child->getOccurs();
  return !child->isRedefineSubject() && !child->isRedefineObject() &&
         (containsOdo(child) || (own && own->getMaxExpr()));
}

// The offset of `position` in `parent`, whose items before it are not all of
// fixed size: a run of items of fixed size adds one constant, and each item
// of variable size its current size (an instruction per item before it made
// a reference cost the length of its group).
static Value *sumOfItemsBefore(DataDescription *parent,
                               DataDescription *position) {
  CGExpr rec;
  Value *offset = constI32(0);
  std::int64_t fixedRun = 0;
  for (auto it = parent->getChildrenBegin(), end = parent->getChildrenEnd();
       it != end && *it != position; ++it) {
    DataDescription *child = *it;
    if (child->isRedefineSubject())
      continue;
    ClauseOccurs *own = child->getOccurs();
    // The largest size of a redefined family already counts its
    // occurrences.
    if (child->isRedefineObject()) {
      fixedRun += static_cast<std::int64_t>(child->getMaxAllocSize(child));
      continue;
    }
    if (!variableSized(child)) {
      fixedRun += static_cast<std::int64_t>(fixedAllocSize(child)) *
                  (own ? own->getMax() : 1);
      continue;
    }
    if (fixedRun) {
      offset = emitBinOp(Instruction::Add, offset, constI32(fixedRun));
      fixedRun = 0;
    }
    Value *size = rec.getCurrentSize(child);
    if (!size)
      return nullptr;
    if (own) {
      Value *count = own->getOdoName() ? rec.evaluateOccursCount(child)
                                       : occursMaxValue(own);
      if (!count)
        return nullptr;
      offset = emitBinOp(Instruction::Add, offset,
                         emitBinOp(Instruction::Mul, count, size));
      continue;
    }
    offset = emitBinOp(Instruction::Add, offset, size);
  }
  if (fixedRun)
    offset = emitBinOp(Instruction::Add, offset, constI32(fixedRun));
  return offset;
}

// The offsets in their groups computed by functions of their own, by
// program, group and item.
using OffsetKey = std::tuple<Function *, DataDescription *, DataDescription *>;
static std::map<OffsetKey, WeakVH> &offsetFunctions() {
  static std::map<OffsetKey, WeakVH> functions;
  return functions;
}

static Value *offsetInParent(DataDescription *parent,
                             DataDescription *position) {
  unsigned variable = 0;
  for (auto it = parent->getChildrenBegin(), end = parent->getChildrenEnd();
       it != end && *it != position && variable < 4; ++it)
    variable += variableSized(*it);
  TopLevel *top = getTop();
  Function *program = top->getCurrentFunction();
  BasicBlock *here = currentBlock();
  if (variable < 4 || !program || !here)
    return sumOfItemsBefore(parent, position);
  // Past a few tables of variable size the sum is one internal function
  // that each reference calls: a program of many references to items after
  // many such tables grew as their product, each count checked again.
  WeakVH &known = offsetFunctions()[OffsetKey(program, parent, position)];
  auto *f = cast_or_null<Function>(static_cast<Value *>(known));
  if (!f) {
    f = Function::Create(
        FunctionType::get(Type::getInt32Ty(getCtx()), {}, false),
        GlobalValue::InternalLinkage, "qmcob.offset." + program->getName(),
        top->getModule());
    f->addFnAttr(Attribute::NoUnwind);
    Value *sum = generateValueBody(
        f, "entry", [&] { return sumOfItemsBefore(parent, position); });
    if (!sum || !selfContained(f)) {
      f->dropAllReferences();
      f->eraseFromParent();
      return sum ? sumOfItemsBefore(parent, position) : nullptr;
    }
    known = f;
  }
  return CallInst::Create(f->getFunctionType(), f, {}, "offset", here);
}

// The offset of `item` in its record with `subscripts` (consumed), the
// body of getOffsetOfDataDescription.
static Value *offsetInRecord(CGExpr &self, DataDescription *item,
                             SubscriptModifier *subscripts) {
  DataDescription *record = item->getRootDesc();
  if (!containsOdo(record) && !subscripts && item->getOffsetSize() >= 0)
    return constI32(item->getOffsetSize());

  DataDescription *parent = item->getParent();
  if (!parent) {
    if (!item->getOccurs() || !subscripts ||
        subscripts->getSubscriptSize() == 0)
      return constI32(0);
    Value *size = self.getCurrentSize(item);
    Value *sub = takeSubscript(self, subscripts, item, constI32(0), size);
    if (!sub || !size)
      return nullptr;
    Value *index = emitBinOp(Instruction::Sub, sub, constI32(1));
    return emitBinOp(Instruction::Mul, index, size);
  }

  Value *parentOffset = self.getOffsetOfDataDescription(parent, subscripts);
  if (!parentOffset)
    return nullptr;
  Value *offset = emitBinOp(Instruction::Add, constI32(0), parentOffset);

  // A redefining item sits where the item it redefines sits; its own OCCURS
  // and element size still count for its subscript.
  DataDescription *position = item;
  ClauseOccurs *occurs = item->getOccurs();
  Value *elemSize = nullptr;
  if (item->isRedefineSubject() && item->getRedefineObject()) {
    if (occurs)
      elemSize = self.getCurrentSize(item);
    position = item->getRedefineObject();
  }

  // Without a DEPENDING ON table in the record every item sits at a fixed
  // place in its parent: one constant, not a sum over the items before it.
  bool fixed = !containsOdo(record) && position->getOffsetSize() >= 0 &&
               parent->getOffsetSize() >= 0;
  if (fixed)
    offset = emitBinOp(Instruction::Add, offset,
                       constI32(position->getOffsetSize() -
                                parent->getOffsetSize()));
  if (!fixed) {
    Value *before = offsetInParent(parent, position);
    if (!before)
      return nullptr;
    offset = emitBinOp(Instruction::Add, offset, before);
  }

  if (!occurs)
    return offset;
  if (!subscripts || subscripts->getSubscriptSize() == 0)
    return offset;
  if (!elemSize)
    elemSize = self.getCurrentSize(item);
  Value *sub = takeSubscript(self, subscripts, item, offset, elemSize);
  if (!sub || !elemSize)
    return nullptr;
  Value *index = emitBinOp(Instruction::Sub, sub, constI32(1));
  return emitBinOp(Instruction::Add, offset,
                   emitBinOp(Instruction::Mul, index, elemSize));
}

Value *CGExpr::getOffsetOfDataDescription(DataDescription *item,
                                          SubscriptModifier *subscripts) {
  BasicBlock *here = currentBlock();
  if (!subscripts || (Collecting && Collecting->Subscripts == subscripts) ||
      !here || CompileOption::getCompileOptionInstance()->isOptionIndex())
    return offsetInRecord(*this, item, subscripts);
  // The subscripts of one reference are checked against its record by one
  // branch, once its offset is complete.
  SubscriptChecks checks;
  checks.Subscripts = subscripts;
  checks.Fn = here->getParent();
  SubscriptChecks *outer = Collecting;
  Collecting = &checks;
  Value *offset = offsetInRecord(*this, item, subscripts);
  Collecting = outer;
  if (offset)
    emitOutsideChecks(checks);
  return offset;
}

// --- Evaluation -------------------------------------------------------------

// The item whose usage and PICTURE stand for a numeric item: the first item
// that a RENAMES clause names, else the item itself.
static DataDescription *numericStandIn(DataDescription *item) {
  if (ClauseRenames *r = item->getRenames())
    if (r->getFromData() && r->getFromData()->getDataDescription())
      return r->getFromData()->getDataDescription();
  return item;
}

// True, with a diagnostic at `expr`, for a numeric item of USAGE NATIONAL:
// no stored form of its digits is defined, so it gives no value.
static bool refusesNumericRead(DataIdentifierExpression *expr) {
  DataDescription *item = expr->getDataDescription();
  if (expr->getTreatGroup() || !item ||
      item->getDataCategory() != DC_NUMERIC ||
      usageOf(*numericStandIn(item)) != USAGE_NATIONAL)
    return false;
  codegenSourceError(expr, "a numeric item of USAGE NATIONAL cannot give a "
                           "numeric value");
  return true;
}

// A national-edited item has no evaluation: its editing is not supported.
static bool refusesNationalEditedRead(DataIdentifierExpression *expr) {
  DataDescription *item = expr->getDataDescription();
  if (expr->getTreatGroup() || !item ||
      item->getDataCategory() != DC_NATIONAL_EDITED)
    return false;
  codegenSourceError(expr, "a national-edited item cannot give a value: "
                           "national editing is not supported");
  return true;
}

Value *CGExpr::evaluateExprDataIdentifier(DataIdentifierExpression *expr) {
  DataDescription *item = expr->getDataDescription();
  if (refusesNumericRead(expr) || refusesNationalEditedRead(expr))
    return nullptr;
  Value *addr = getAddressOfExpr(expr);
  if (!addr)
    return nullptr;
  if (expr->getTreatGroup())
    return evaluateExprAlphaCommon(addr, item);
  return evaluateExprWithDataDescription(addr, item);
}

Value *CGExpr::evaluateExprWithDataDescription(Value *address,
                                               DataDescription *item) {
  switch (item->getDataCategory()) {
  case DC_ALPHABETIC:
  case DC_ALPHANUMERIC:
  case DC_ALPHANUMERIC_EDITED:
  case DC_DBCS:
    return evaluateExprAlphaCommon(address, item);
  case DC_NUMERIC:
    return evaluateExprNumeric(address, item);
  case DC_NUMERIC_EDITED:
    return evaluateExprNumericEdited(address, item);
  case DC_NATIONAL:
    return evaluateExprNational(address, item);
  case DC_EXTERNAL_FLOATING_POINT:
    return evaluateExprExternalFloat(address, item);
  case DC_INTERNAL_FLOATING_POINT:
    return evaluateExprInternalFloat(address, item);
  case DC_POINTER:
    return evaluateExprPointer(address, item);
  case DC_INDEX:
    return evaluateExprIndex(address, item);
  default:
    codegenInternalError("evaluating a data item of category " +
                         std::to_string(item->getDataCategory()) + ": " +
                         dataNameOf(*item));
    return nullptr;
  }
}

// Digits, scale and sign of the item's PICTURE into the record.
static void takePicture(CGExpr &rec, DataDescription *item) {
  ClausePicture *pic = item->getPicture();
  rec.setDigitNum(pic ? pic->getDigitNum() : 0);
  rec.setScale(pic ? pic->getScale() : 0);
  rec.setIsSigned(pic && pic->isSigned());
}

Value *CGExpr::evaluateExprAlphaCommon(Value *address, DataDescription *item) {
  Strlen = getCurrentSize(item);
  Storage = EVS_STRING;
  Category = item->getDataCategory();
  EvaluateType = EVT_ADDRESS;
  return address;
}

Value *CGExpr::evaluateExprNumeric(Value *address, DataDescription *item) {
  UsageType u = usageOf(*numericStandIn(item));
  if (u == USAGE_COMP3 || u == USAGE_PACKED_DECIMAL)
    return evaluateExprPacked(address, item);
  if (isBinaryUsage(u))
    return evaluateExprBinary(address, item);
  if (u == USAGE_DISPLAY)
    return evaluateExprZoned(address, item);
  codegenInternalError("a numeric item of usage " + std::to_string(u));
  return nullptr;
}

Value *CGExpr::evaluateExprBinary(Value *address, DataDescription *item) {
  takePicture(*this, numericStandIn(item));
  Category = DC_NUMERIC;
  Storage = EVS_STRING;
  EvaluateType = EVT_ADDRESS;
  NumFormat = NF_BINARY;
  return address;
}

Value *CGExpr::evaluateExprPacked(Value *address, DataDescription *item) {
  takePicture(*this, numericStandIn(item));
  Category = DC_NUMERIC;
  Storage = EVS_STRING;
  EvaluateType = EVT_ADDRESS;
  NumFormat = NF_PACKED;
  return address;
}

Value *CGExpr::evaluateExprZoned(Value *address, DataDescription *item) {
  DataDescription *pictured = numericStandIn(item);
  takePicture(*this, pictured);
  Category = DC_NUMERIC;
  Storage = EVS_STRING;
  EvaluateType = EVT_ADDRESS;
  NumFormat = NF_ZONED;
  // The text of a zoned item is its stored bytes: one per digit, the
  // included sign over a digit, a separate sign in a byte of its own; S, P
  // and V take none.
  if (EvalToString)
    Strlen = getCurrentSize(item);
  return address;
}

Value *CGExpr::evaluateExprNumericEdited(Value *address,
                                         DataDescription *item) {
  takePicture(*this, item);
  Category = DC_NUMERIC_EDITED;
  Storage = EVS_STRING;
  EvaluateType = EVT_ADDRESS;
  if (EvalToString && item->getPicture())
    Strlen = constI32(item->getPicture()->getSize());
  return address;
}

Value *CGExpr::evaluateExprNational(Value *address, DataDescription *item) {
  Strlen = getCurrentSize(item);
  Storage = EVS_STRING;
  National = true;
  Category = item->getDataCategory();
  return emitToI8Ptr(address);
}

Value *CGExpr::evaluateExprExternalFloat(Value *address,
                                         DataDescription *item) {
  Category = DC_EXTERNAL_FLOATING_POINT;
  Storage = EVS_STRING;
  EvaluateType = EVT_ADDRESS;
  if (EvalToString)
    Strlen = getCurrentSize(item);
  return address;
}

Value *CGExpr::evaluateExprInternalFloat(Value *address, DataDescription *) {
  Category = DC_INTERNAL_FLOATING_POINT;
  Storage = EVS_STRING;
  EvaluateType = EVT_ADDRESS;
  return address;
}

Value *CGExpr::evaluateExprPointer(Value *address, DataDescription *) {
  Category = DC_POINTER;
  Storage = EVS_STRING;
  EvaluateType = EVT_ADDRESS;
  return address;
}

Value *CGExpr::evaluateExprIndex(Value *address, DataDescription *) {
  DigitNum = 18;
  Scale = 0;
  Category = DC_INDEX;
  Storage = EVS_INT32;
  EvaluateType = EVT_ADDRESS;
  return address;
}

// --- Loading ----------------------------------------------------------------

Value *CGExpr::loadExpr(Value *value, Expression *expr) {
  if (auto *d = dyn_cast_or_null<DataIdentifierExpression>(expr))
    return loadExprDataIdentifier(value, d);
  if (auto *s = dyn_cast_or_null<SpecialRegisterIdentifierExpression>(expr))
    return loadExprSpecialRegister(value, s);
  return nullptr;
}

Value *CGExpr::loadExprDataIdentifier(Value *value,
                                      DataIdentifierExpression *expr) {
  if (refusesNumericRead(expr))
    return nullptr;
  return loadExprWithDataDescription(value, expr->getDataDescription());
}

Value *CGExpr::loadExprWithDataDescription(Value *address,
                                           DataDescription *item) {
  if (!address)
    return nullptr;
  switch (item->getDataCategory()) {
  case DC_ALPHABETIC:
  case DC_ALPHANUMERIC:
  case DC_ALPHANUMERIC_EDITED:
  case DC_DBCS:
    return loadExprAlphaCommon(address, item);
  case DC_NUMERIC:
    return loadExprNumeric(address, item);
  case DC_NUMERIC_EDITED:
    return loadExprNumericEdited(address, item);
  case DC_EXTERNAL_FLOATING_POINT:
    return loadExprExternalFloat(address, item);
  case DC_INTERNAL_FLOATING_POINT:
    return loadExprInternalFloat(address, item);
  case DC_POINTER:
    return loadExprPointer(address, item);
  case DC_INDEX:
    return loadExprIndex(address, item);
  default:
    codegenInternalError("loading a data item of category " +
                         std::to_string(item->getDataCategory()) + ": " +
                         dataNameOf(*item));
    return nullptr;
  }
}

Value *CGExpr::loadExprAlphaCommon(Value *address, DataDescription *item) {
  Strlen = getCurrentSize(item);
  Storage = EVS_STRING;
  Category = item->getDataCategory();
  EvaluateType = EVT_LOADED;
  return emitToI8Ptr(address);
}

Value *CGExpr::loadExprNumeric(Value *address, DataDescription *item) {
  UsageType u = usageOf(*numericStandIn(item));
  if (u == USAGE_COMP3 || u == USAGE_PACKED_DECIMAL)
    return loadExprPacked(address, item);
  if (isBinaryUsage(u))
    return loadExprBinary(address, item);
  if (u == USAGE_DISPLAY)
    return loadExprZoned(address, item);
  codegenInternalError("a numeric item of usage " + std::to_string(u));
  return nullptr;
}

Value *CGExpr::loadExprBinary(Value *address, DataDescription *item) {
  DataDescription *pictured = numericStandIn(item);
  takePicture(*this, pictured);
  Category = DC_NUMERIC;
  EvaluateType = EVT_LOADED;
  bool comp5 = usageOf(*pictured) == USAGE_COMP5;
  Comp5 = comp5;
  if (DigitNum > 18) {
    BigNumVar *dec = takeBigNum();
    QmcobOperand *op = operandOf(item, address);
    QmcobGetDecNumberFromBinary128().callFunc(
        {op->getValue(), dec->loadValue(), constI32(comp5 ? 1 : 0)});
    Storage = EVS_BIGNUM;
    return dec->loadValue();
  }
  unsigned bits = DigitNum <= 4 ? 16 : DigitNum <= 9 ? 32 : 64;
  Type *intTy = Type::getIntNTy(getCtx(), bits);
  Value *ptr = address;
  if (ptr->getType() != intTy->getPointerTo())
    ptr = emitBitCast(ptr, intTy->getPointerTo());
  unsigned align = static_cast<unsigned>(pictured->getAlignBytes());
  Value *v = emitLoad(intTy, ptr, align ? align : 1);
  if (!comp5) {
    if (bits == 16)
      v = llvmBswapi16().callFunc({v});
    else if (bits == 32)
      v = llvmBswapi32().callFunc({v});
    else
      v = llvmBswapi64().callFunc({v});
  }
  Storage = bits == 16 ? EVS_INT16 : bits == 32 ? EVS_INT32 : EVS_INT64;
  return v;
}

// The NUL-terminated name of an item, for the runtime's messages.
static Value *itemNameText(DataDescription *item) {
  return LiteralPool::getLiteralPool()->lookup(dataNameOf(*item) +
                                               std::string(1, '\0'));
}

void namePackedItem(DataDescription *item) {
  if (!item) {
    QmcobSetStmtLine().callFunc(
        {constI32(0), ConstantPointerNull::get(cast<PointerType>(i8PtrTy()))});
    return;
  }
  QmcobSetStmtLine().callFunc(
      {constI32(getTop()->getCurrentStmtLine()), itemNameText(item)});
}

Value *CGExpr::loadExprPacked(Value *address, DataDescription *item) {
  DataDescription *pictured = numericStandIn(item);
  takePicture(*this, pictured);
  Category = DC_NUMERIC;
  EvaluateType = EVT_LOADED;
  bool debug = CompileOption::getCompileOptionInstance()->isOptionEnableDebug();
  if (debug)
    namePackedItem(pictured);
  Storage = EVS_INT64;
  DecimalLayout layout;
  if (inlineDecimalLayout(item, layout)) {
    // Data that is not packed decimal goes to the runtime, which reports
    // it under the item's name.
    return emitDecimalLoad(layout, address,
                           constI32(getTop()->getCurrentStmtLine()),
                           itemNameText(pictured));
  }
  QmcobOperand *op = operandOf(item, address);
  if (!debug)
    namePackedItem(pictured);
  Value *result;
  if (DigitNum > 18) {
    BigNumVar *dec = takeBigNum();
    QmcobGetDecNumberFromPacked().callFunc({op->getValue(), dec->loadValue()});
    Storage = EVS_BIGNUM;
    result = dec->loadValue();
  } else {
    Storage = EVS_INT64;
    result = QmcobGetIntFromPacked().callFunc({op->getValue()});
  }
  if (!debug)
    namePackedItem(nullptr);
  return result;
}

int zonedSignLayout(const DataDescription *item) {
  ClauseSign *s = item ? item->getSign() : nullptr;
  if (!s)
    return 0;
  if (s->isSeperate())
    return s->isLeading() ? 3 : 2;
  return s->isLeading() ? 1 : 0;
}

Value *CGExpr::loadExprZoned(Value *address, DataDescription *item) {
  DataDescription *pictured = numericStandIn(item);
  takePicture(*this, pictured);
  Category = DC_NUMERIC;
  EvaluateType = EVT_LOADED;
  // The runtime also reports in the descriptor's length whether the data
  // was plain digits, which a caller wanting text reads.
  DecimalLayout plain;
  if (!EvalToString && inlineDecimalLayout(item, plain)) {
    Storage = EVS_INT64;
    return emitDecimalLoad(plain, address);
  }
  QmcobOperand *op = operandOf(item, address);
  Value *layout = constI32(zonedSignLayout(pictured));
  Value *result;
  if (DigitNum > 18) {
    BigNumVar *dec = takeBigNum();
    QmcobGetDecNumberFromZoned().callFunc(
        {op->getValue(), dec->loadValue(), layout});
    Storage = EVS_BIGNUM;
    result = dec->loadValue();
  } else {
    Storage = EVS_INT64;
    result = QmcobGetIntFromZoned().callFunc({op->getValue(), layout});
  }
  if (EvalToString)
    Strlen = op->getStrlen();
  return result;
}

// The expanded PICTURE text of an item, NUL-terminated, as an i8*.
static Value *pictureText(DataDescription *item) {
  std::string pic =
      item->getPicture() ? item->getPicture()->getExtendedPicture() : "";
  return LiteralPool::getLiteralPool()->lookup(pic + std::string(1, '\0'));
}

Value *CGExpr::loadExprNumericEdited(Value *address, DataDescription *item) {
  EvaluateType = EVT_LOADED;
  if (EvalToString)
    return emitToI8Ptr(address);
  takePicture(*this, item);
  // The value comes back in 64 bits.
  DigitNum = std::min(18u, DigitNum);
  Category = DC_NUMERIC_EDITED;
  Storage = EVS_INT64;
  return QmcobGetIntFromNumericEdited().callFunc(
      {emitToI8Ptr(address), pictureText(item)});
}

Value *CGExpr::loadExprExternalFloat(Value *address, DataDescription *item) {
  EvaluateType = EVT_LOADED;
  if (EvalToString)
    return emitToI8Ptr(address);
  Category = DC_EXTERNAL_FLOATING_POINT;
  Storage = EVS_DOUBLE;
  QmcobOperand *op = operandOf(item, address);
  return QmcobGetDoubleFromEFP().callFunc({op->getValue(), pictureText(item)});
}

Value *CGExpr::loadExprInternalFloat(Value *address, DataDescription *item) {
  Type *ty = item->getItemElemType();
  if (!ty || !(ty->isFloatTy() || ty->isDoubleTy())) {
    codegenInternalError("an internal floating-point item that is neither "
                         "float nor double");
    return nullptr;
  }
  Category = DC_INTERNAL_FLOATING_POINT;
  Storage = ty->isFloatTy() ? EVS_FLOAT : EVS_DOUBLE;
  EvaluateType = EVT_LOADED;
  Value *ptr = address;
  if (ptr->getType() != ty->getPointerTo())
    ptr = emitBitCast(ptr, ty->getPointerTo());
  unsigned align = static_cast<unsigned>(item->getAlignBytes());
  return emitLoad(ty, ptr, align ? align : 1);
}

Value *CGExpr::loadExprPointer(Value *address, DataDescription *item) {
  Category = DC_POINTER;
  Storage = EVS_POINTER;
  EvaluateType = EVT_LOADED;
  Type *ty = i8PtrTy();
  Value *ptr = address;
  if (ptr->getType() != ty->getPointerTo())
    ptr = emitBitCast(ptr, ty->getPointerTo());
  unsigned align = static_cast<unsigned>(item->getAlignBytes());
  return emitLoad(ty, ptr, align ? align : 1);
}

Value *CGExpr::loadExprIndex(Value *address, DataDescription *item) {
  Category = DC_INDEX;
  Storage = EVS_INT32;
  DigitNum = 18;
  Scale = 0;
  EvaluateType = EVT_LOADED;
  Type *ty = Type::getInt32Ty(getCtx());
  Value *ptr = address;
  if (ptr->getType() != ty->getPointerTo())
    ptr = emitBitCast(ptr, ty->getPointerTo());
  unsigned align = static_cast<unsigned>(item->getAlignBytes());
  return emitLoad(ty, ptr, align ? align : 4);
}

} // namespace qmcob
