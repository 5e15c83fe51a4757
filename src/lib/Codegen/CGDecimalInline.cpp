// Packed and zoned items of up to 18 digits on integers. Each distinct
// layout gets one small internal function (a reader, a checked reader, a
// writer per value shape) that a statement calls with the item's address, so
// the code of a statement stays one call however many digits it handles.
// The functions follow the runtime's steps exactly and hand data that is not
// plain digits with a valid sign to the runtime routine.
#include "CGDecimalInline.h"

#include "AST/CompileOption.h"
#include "AST/DescriptionData.h"
#include "AST/Expression.h"
#include "Analyzer/TopLevel.h"
#include "CGDeclUtil.h"
#include "CGExprUtil.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/CGEmit.h"
#include "Codegen/CGExpr.h"
#include "Codegen/PredefinedVariables.h"
#include "QmZonedSign.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/IRBuilder.h"
#include "llvm/IR/CFG.h"
#include "llvm/IR/IntrinsicInst.h"
#include "llvm/IR/ValueHandle.h"
#include "llvm/Transforms/Utils/Cloning.h"
#include "llvm/Transforms/Utils/SSAUpdater.h"
#include "llvm/IR/Module.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

using namespace llvm;

namespace qmcob {

int zonedSignLayout(const DataDescription *item);

Constant *decimalPower(unsigned bits, unsigned k) {
  APInt v(bits, 1);
  for (unsigned i = 0; i < k; ++i)
    v *= 10;
  return ConstantInt::get(getCtx(), v);
}

namespace {

// Runtime codes of the descriptor fields the fallback descriptors carry.
enum : int { NumericCategory = 3, Int64Storage = 4, StringStorage = 9 };

Module &module() { return *getTop()->getModule(); }

ConstantInt *power10(unsigned bits, unsigned k) {
  return cast<ConstantInt>(decimalPower(bits, k));
}

// A private constant byte table of the module, made once by name.
Constant *byteTable(const char *name, const std::string &bytes) {
  Module &m = module();
  if (GlobalVariable *g = m.getGlobalVariable(name, true))
    return g;
  Constant *init = ConstantDataArray::getRaw(
      bytes, bytes.size(), Type::getInt8Ty(getCtx()));
  auto *g = new GlobalVariable(m, init->getType(), true,
                               GlobalValue::PrivateLinkage, init, name);
  g->setUnnamedAddr(GlobalValue::UnnamedAddr::Global);
  return g;
}

// Byte -> the two digits it packs (0..99), 255 for a half-byte above 9.
Constant *packedPairTable() {
  std::string t(256, '\xff');
  for (int b = 0; b < 256; ++b)
    if ((b >> 4) <= 9 && (b & 15) <= 9)
      t[b] = static_cast<char>((b >> 4) * 10 + (b & 15));
  return byteTable("qmcob.dec.unpack", t);
}

// Byte in the sign position of a zoned item -> the byte the runtime reads
// it as (the host's overpunched signs become "0"-"9" and "p"-"y").
Constant *zonedSignTable() {
  std::string t(256, '\0');
  for (int c = 0; c < 256; ++c)
    t[c] = static_cast<char>(qmcob_zoned_sign_byte(static_cast<unsigned char>(c)));
  return byteTable("qmcob.dec.sign", t);
}

// 0..99 -> the byte packing its two digits.
Constant *packTable() {
  std::string t(100, '\0');
  for (int v = 0; v < 100; ++v)
    t[v] = static_cast<char>(((v / 10) << 4) | (v % 10));
  return byteTable("qmcob.dec.pack", t);
}

// 0..99 -> its two digit characters, at 2v and 2v+1.
Constant *digitPairTable() {
  std::string t(200, '0');
  for (int v = 0; v < 100; ++v) {
    t[2 * v] = static_cast<char>('0' + v / 10);
    t[2 * v + 1] = static_cast<char>('0' + v % 10);
  }
  return byteTable("qmcob.dec.text", t);
}

using IRB = IRBuilder<>;

Value *tableEntry(IRB &b, Constant *table, Value *index) {
  Type *arr = cast<GlobalVariable>(table)->getValueType();
  Value *at = b.CreateInBoundsGEP(
      arr, table, {b.getInt64(0), b.CreateZExt(index, b.getInt64Ty())});
  return at;
}

Value *byteAt(IRB &b, Value *p, unsigned i) {
  return b.CreateConstInBoundsGEP1_64(b.getInt8Ty(), p, i);
}

// The shape text of a layout, part of the function names.
std::string shapeName(const DecimalLayout &l) {
  std::string s = l.Packed ? "p" : "z";
  s += std::to_string(l.Digits);
  s += l.Signed ? "s" : "u";
  if (!l.Packed)
    s += std::to_string(l.SignLayout);
  return s;
}

// The internal function `name` of the module, its body built by `fill` the
// first time it is asked for.
template <typename Fill>
Function *leafFunction(const std::string &name, FunctionType *ty, Fill fill) {
  Module &m = module();
  if (Function *f = m.getFunction(name))
    return f;
  Function *f = Function::Create(ty, GlobalValue::InternalLinkage, name, m);
  f->addFnAttr(Attribute::NoUnwind);
  f->addFnAttr(Attribute::InlineHint);
  fill(f);
  return f;
}

// i128 (i128 v): v divided by 10^k, or its remainder, signed or unsigned. A
// value that fits 64 bits takes the 64-bit operation, which the back end makes
// a multiply, where the 128-bit one is a library call.
Function *power10Divider(unsigned k, bool isSigned, bool remainder) {
  Type *i128 = Type::getInt128Ty(getCtx());
  auto *ty = FunctionType::get(i128, {i128}, false);
  std::string name = std::string("qmcob.i128.") + (isSigned ? "s" : "u") +
                     (remainder ? "rem" : "div") + ".p10." + std::to_string(k);
  return leafFunction(name, ty, [&](Function *f) {
    LLVMContext &ctx = getCtx();
    auto op = remainder ? (isSigned ? Instruction::SRem : Instruction::URem)
                        : (isSigned ? Instruction::SDiv : Instruction::UDiv);
    BasicBlock *entry = BasicBlock::Create(ctx, "entry", f);
    BasicBlock *narrow = BasicBlock::Create(ctx, "narrow", f);
    BasicBlock *wide = BasicBlock::Create(ctx, "wide", f);
    IRB b(entry);
    Value *v = f->getArg(0);
    Value *low = b.CreateTrunc(v, b.getInt64Ty());
    Value *fits =
        isSigned ? b.CreateICmpEQ(b.CreateSExt(low, i128), v)
                 : b.CreateICmpEQ(b.CreateLShr(v, 64), ConstantInt::get(i128, 0));
    b.CreateCondBr(fits, narrow, wide);
    b.SetInsertPoint(narrow);
    Value *r = b.CreateBinOp(op, low, power10(64, k));
    b.CreateRet(isSigned ? b.CreateSExt(r, i128) : b.CreateZExt(r, i128));
    b.SetInsertPoint(wide);
    b.CreateRet(b.CreateBinOp(op, v, power10(128, k)));
  });
}

// v divided by 10^k (or its remainder) at the builder's place; a 128-bit
// value goes through the divider above.
Value *dividePower10(IRB &b, Value *v, unsigned k, bool isSigned,
                     bool remainder) {
  unsigned bits = v->getType()->getIntegerBitWidth();
  if (bits != 128 || k > 18) {
    auto op = remainder ? (isSigned ? Instruction::SRem : Instruction::URem)
                        : (isSigned ? Instruction::SDiv : Instruction::UDiv);
    return b.CreateBinOp(op, v, power10(bits, k));
  }
  return b.CreateCall(power10Divider(k, isSigned, remainder), {v});
}

// A descriptor of the runtime in the function's frame, filled word by word:
// fields 0-5 in pairs, the data word and the COMP-5 flag.
Value *frameDescriptor(IRB &b, const int (&fields)[6], Value *data,
                       int comp5) {
  StructType *ty = QmcobOperand::getLLVMType();
  IRB entry(&b.GetInsertBlock()->getParent()->getEntryBlock(),
            b.GetInsertBlock()->getParent()->getEntryBlock().begin());
  AllocaInst *slot = entry.CreateAlloca(ty);
  slot->setAlignment(Align(8));
  Value *words = b.CreateBitCast(slot, b.getInt64Ty()->getPointerTo());
  auto pair = [&](int lo, int hi) {
    return b.getInt64((static_cast<uint64_t>(static_cast<uint32_t>(hi)) << 32) |
                      static_cast<uint32_t>(lo));
  };
  Value *w[5] = {pair(fields[0], fields[1]), pair(fields[2], fields[3]),
                 pair(fields[4], fields[5]), data, b.getInt64(comp5)};
  for (unsigned i = 0; i < 5; ++i)
    b.CreateAlignedStore(w[i], b.CreateConstInBoundsGEP1_64(b.getInt64Ty(), words, i),
                         Align(8));
  return slot;
}

// The descriptor the runtime is given for the item at `p`.
Value *itemDescriptor(IRB &b, const DecimalLayout &l, Value *p) {
  int size = static_cast<int>(l.Packed ? l.Digits
                                       : l.Digits + (l.SignLayout >= 2));
  int fields[6] = {NumericCategory, StringStorage, static_cast<int>(l.Digits),
                   l.Scale, l.Signed ? 1 : 0, size};
  return frameDescriptor(b, fields, b.CreatePtrToInt(p, b.getInt64Ty()), 0);
}

// The lanes (2, 4 or 8 bytes, the first byte the lowest) that hold a run
// of `m` bytes.
unsigned lanesFor(unsigned m) { return m <= 2 ? 2 : m <= 4 ? 4 : 8; }

// `fill` repeated in the low `n` lanes of an integer of `lanes` bytes.
Value *laneConstant(IRB &b, unsigned lanes, unsigned n, uint8_t fill) {
  uint64_t v = 0;
  for (unsigned i = 0; i < n; ++i)
    v |= static_cast<uint64_t>(fill) << (8 * i);
  return b.getIntN(8 * lanes, v);
}

// The `m` bytes at `at` as an integer of `lanes` bytes whose lowest byte is
// the first one: lifted to the top when fewer, the lanes below them `fill`.
Value *loadLanes(IRB &b, Value *at, unsigned m, unsigned lanes, uint8_t fill) {
  Type *it = b.getIntNTy(8 * m);
  Value *x = b.CreateAlignedLoad(it, b.CreateBitCast(at, it->getPointerTo()),
                                 Align(1));
  x = b.CreateZExt(x, b.getIntNTy(8 * lanes));
  if (m == lanes)
    return x;
  x = b.CreateShl(x, 8 * (lanes - m));
  return fill ? b.CreateOr(x, laneConstant(b, lanes, lanes - m, fill)) : x;
}

// Lanes of `per` digits each (the first lane the most significant) combined
// into their value, widened to i64: adjacent lanes pair up into lanes of
// twice the width until one is left.
Value *combineLanes(IRB &b, Value *d, unsigned lanes, unsigned per) {
  unsigned bits = 8 * lanes;
  for (unsigned w = 8; w < bits; w *= 2, per *= 2) {
    APInt mask = APInt::getSplat(bits, APInt::getLowBitsSet(2 * w, w));
    Constant *m = ConstantInt::get(getCtx(), mask);
    d = b.CreateAdd(b.CreateMul(b.CreateAnd(d, m), decimalPower(bits, per)),
                    b.CreateAnd(b.CreateLShr(d, w), m));
  }
  return b.CreateZExt(d, b.getInt64Ty());
}

// Lanes of one digit each (the first lane the most significant) combined
// into their value, widened to i64: each multiply-shift step makes every
// lane of twice the width the value of its two halves, which stays within
// the low half of the new lane.
Value *combineDigitLanes(IRB &b, Value *d, unsigned lanes) {
  unsigned bits = 8 * lanes;
  for (unsigned w = 8, per = 1; w < bits; w *= 2, per *= 2) {
    if (w > 8)
      d = b.CreateAnd(d, ConstantInt::get(getCtx(), APInt::getSplat(
                                              bits, APInt::getLowBitsSet(w, w / 2))));
    APInt step = cast<ConstantInt>(decimalPower(bits, per))->getValue().shl(w) + 1;
    d = b.CreateLShr(b.CreateMul(d, ConstantInt::get(getCtx(), step)), w);
  }
  return b.CreateZExt(d, b.getInt64Ty());
}

// Whether any of the `n` byte lanes of x is no digit 0x30-0x39: each high
// half must be 3 and stay 3 with 6 added to the low half.
Value *notAllDigitLanes(IRB &b, Value *x, unsigned n) {
  Value *zones = laneConstant(b, n, n, 0xF0);
  Value *threes = laneConstant(b, n, n, 0x30);
  Value *low = b.CreateICmpNE(b.CreateAnd(x, zones), threes);
  Value *high = b.CreateICmpNE(
      b.CreateAnd(b.CreateAdd(x, laneConstant(b, n, n, 6)), zones), threes);
  return b.CreateOr(low, high);
}

// The smallest runs of bytes read as one word rather than byte by byte
// (where the word takes fewer instructions): packed, zoned.
constexpr unsigned PackedWordRun = 3, ZonedWordRun = 4;

// The value of the plain digits at `p`: the i64 and whether every byte was
// a digit (and the sign valid).
std::pair<Value *, Value *> decodeDigits(IRB &b, const DecimalLayout &l,
                                         Value *p) {
  Type *i64 = b.getInt64Ty();
  Value *v = b.getInt64(0);
  Value *bad = b.getFalse();
  Value *neg = b.getFalse();
  if (l.Packed) {
    Constant *table = packedPairTable();
    unsigned len = l.Digits / 2 + 1;
    for (unsigned i = 0; i + 1 < len;) {
      unsigned m = std::min(8u, len - 1 - i);
      if (m >= PackedWordRun) {
        // Up to eight bytes of two digits at once: every half-byte is a
        // digit when adding 6 to it leaves its byte's high half clear.
        unsigned n = lanesFor(m);
        Value *x = loadLanes(b, byteAt(b, p, i), m, n, 0);
        Value *hi = b.CreateAnd(b.CreateLShr(x, 4), laneConstant(b, n, n, 0x0F));
        Value *lo = b.CreateAnd(x, laneConstant(b, n, n, 0x0F));
        Value *sixes = laneConstant(b, n, n, 6);
        Value *over =
            b.CreateAnd(b.CreateOr(b.CreateAdd(hi, sixes), b.CreateAdd(lo, sixes)),
                        laneConstant(b, n, n, 0xF0));
        bad = b.CreateOr(bad, b.CreateICmpNE(over, b.getIntN(8 * n, 0)));
        Value *d = combineLanes(
            b, b.CreateAdd(b.CreateMul(hi, b.getIntN(8 * n, 10)), lo), n, 2);
        v = b.CreateAdd(b.CreateMul(v, decimalPower(64, 2 * m)), d);
        i += m;
        continue;
      }
      Value *byte = b.CreateLoad(b.getInt8Ty(), byteAt(b, p, i));
      Value *pair = b.CreateLoad(b.getInt8Ty(), tableEntry(b, table, byte));
      bad = b.CreateOr(bad, b.CreateICmpUGT(pair, b.getInt8(99)));
      v = b.CreateAdd(b.CreateMul(v, b.getInt64(100)), b.CreateZExt(pair, i64));
      ++i;
    }
    Value *last = b.CreateLoad(b.getInt8Ty(), byteAt(b, p, len - 1));
    Value *units = b.CreateLShr(last, 4);
    bad = b.CreateOr(bad, b.CreateICmpUGT(units, b.getInt8(9)));
    v = b.CreateAdd(b.CreateMul(v, b.getInt64(10)), b.CreateZExt(units, i64));
    if (l.Signed) {
      Value *sign = b.CreateAnd(last, 15);
      neg = b.CreateOr(b.CreateICmpEQ(sign, b.getInt8(0xD)),
                       b.CreateICmpEQ(sign, b.getInt8(0xB)));
    }
  } else {
    unsigned base = l.SignLayout == 3 ? 1 : 0;
    // An unsigned item's bytes are all plain digits: one with a sign zone
    // is left to the runtime, like any other byte that is not a digit.
    int punched = !l.Signed             ? -1
                  : l.SignLayout == 0   ? static_cast<int>(l.Digits) - 1
                  : l.SignLayout == 1 ? 0
                                      : -1;
    for (unsigned i = 0; i < l.Digits;) {
      unsigned plainEnd = punched >= static_cast<int>(i)
                              ? static_cast<unsigned>(punched)
                              : l.Digits;
      unsigned m = std::min(8u, plainEnd - i);
      if (m >= ZonedWordRun) {
        // Up to eight plain digit bytes at once: every byte 0x30-0x39 when
        // each high half is 3 and stays 3 with 6 added (missing leading
        // lanes read as "0").
        unsigned n = lanesFor(m);
        Value *x = loadLanes(b, byteAt(b, p, base + i), m, n, '0');
        bad = b.CreateOr(bad, notAllDigitLanes(b, x, n));
        Value *d =
            combineDigitLanes(b, b.CreateSub(x, laneConstant(b, n, n, '0')), n);
        v = b.CreateAdd(b.CreateMul(v, decimalPower(64, m)), d);
        i += m;
        continue;
      }
      Value *c = b.CreateLoad(b.getInt8Ty(), byteAt(b, p, base + i));
      Value *d;
      if (static_cast<int>(i) == punched) {
        // 0x30-0x39 positive, 0x70-0x79 negative.
        Value *zone = b.CreateAnd(c, 0xF0);
        d = b.CreateAnd(c, 0x0F);
        Value *minus = b.CreateICmpEQ(zone, b.getInt8(0x70));
        Value *plain = b.CreateOr(b.CreateICmpEQ(zone, b.getInt8(0x30)), minus);
        bad = b.CreateOr(bad, b.CreateOr(b.CreateNot(plain),
                                         b.CreateICmpUGT(d, b.getInt8(9))));
        if (l.Signed)
          neg = minus;
      } else {
        d = b.CreateSub(c, b.getInt8('0'));
        bad = b.CreateOr(bad, b.CreateICmpUGT(d, b.getInt8(9)));
      }
      v = b.CreateAdd(b.CreateMul(v, b.getInt64(10)), b.CreateZExt(d, i64));
      ++i;
    }
    if (l.SignLayout >= 2) {
      Value *s = b.CreateLoad(b.getInt8Ty(),
                              byteAt(b, p, l.SignLayout == 2 ? l.Digits : 0));
      Value *minus = b.CreateICmpEQ(s, b.getInt8('-'));
      bad = b.CreateOr(
          bad, b.CreateNot(b.CreateOr(minus, b.CreateICmpEQ(s, b.getInt8('+')))));
      if (l.Signed)
        neg = minus;
    }
  }
  v = b.CreateSelect(neg, b.CreateNeg(v), v);
  return {v, b.CreateNot(bad)};
}

// NUMERIC of a DISPLAY item at `p` by the runtime's rule: its first
// `digits` positions (after a leading separate sign) are digits, and its
// sign is valid where `signLayout` puts it (-1 none, else the zoned sign
// layout). The digits are read as words of 8, 4, 2 and 1 bytes from the
// first one, as a copy of the item writes them, so that a read right after
// the store takes the stored bytes straight from it.
Value *numericBytes(IRB &b, Value *p, unsigned digits, int signLayout) {
  unsigned first = signLayout == 3 ? 1 : 0;
  bool punched = (signLayout == 0 || signLayout == 1) && digits > 0;
  // The positions that must hold plain digits: all but an overpunched one.
  unsigned begin = first + (punched && signLayout == 1);
  unsigned end = first + digits - (punched && signLayout == 0);
  Value *bad = b.getFalse();
  for (unsigned at = begin; at < end;) {
    unsigned left = end - at;
    unsigned w = left >= 8 ? 8 : left >= 4 ? 4 : left >= 2 ? 2 : 1;
    if (w == 1) {
      Value *c = b.CreateLoad(b.getInt8Ty(), byteAt(b, p, at));
      bad = b.CreateOr(bad, b.CreateICmpUGT(b.CreateSub(c, b.getInt8('0')),
                                            b.getInt8(9)));
    } else {
      Type *word = b.getIntNTy(8 * w);
      Value *x = b.CreateAlignedLoad(
          word, b.CreateBitCast(byteAt(b, p, at), word->getPointerTo()),
          Align(1));
      bad = b.CreateOr(bad, notAllDigitLanes(b, x, w));
    }
    at += w;
  }
  if (punched) {
    // As the runtime reads a sign position: 0x30-0x39 a positive digit,
    // 0x70-0x79 a negative one.
    Value *c = b.CreateLoad(
        b.getInt8Ty(), byteAt(b, p, signLayout == 0 ? digits - 1 : 0));
    Value *sb = b.CreateLoad(b.getInt8Ty(), tableEntry(b, zonedSignTable(), c));
    Value *d = b.CreateSub(b.CreateAnd(sb, 0xBF), b.getInt8(0x30));
    bad = b.CreateOr(bad, b.CreateICmpUGT(d, b.getInt8(9)));
  } else if (signLayout >= 2) {
    Value *s = b.CreateLoad(b.getInt8Ty(),
                            byteAt(b, p, signLayout == 2 ? digits : 0));
    Value *sign = b.CreateOr(b.CreateICmpEQ(s, b.getInt8('+')),
                             b.CreateICmpEQ(s, b.getInt8('-')));
    bad = b.CreateOr(bad, b.CreateNot(sign));
  }
  return b.CreateNot(bad, "numeric");
}

// x (below 10^8) as four 16-bit lanes of two digits each (0..99), the
// first lane the most significant pair: the halves of four digits in 32-bit
// lanes, each split by a multiply-shift that divides by 100 below 10^4.
Value *hundredLanes(IRB &b, Value *x) {
  Value *hi = b.CreateUDiv(x, b.getInt64(10000));
  Value *y = b.CreateOr(
      hi, b.CreateShl(b.CreateSub(x, b.CreateMul(hi, b.getInt64(10000))), 32));
  Value *q = b.CreateAnd(b.CreateLShr(b.CreateMul(y, b.getInt64(10486)), 20),
                         b.getInt64(0x0000007F0000007FULL));
  return b.CreateOr(q, b.CreateShl(b.CreateSub(y, b.CreateMul(q, b.getInt64(100))),
                                   16));
}

// The tens of each 16-bit lane of two digits (v * 103 >> 10 is v / 10 below
// 100 and stays within the lane).
Value *laneTens(IRB &b, Value *z) {
  return b.CreateAnd(b.CreateLShr(b.CreateMul(z, b.getInt64(103)), 10),
                     b.getInt64(0x000F000F000F000FULL));
}

// Stores the low `c` bytes of the word `w` whose `full` bytes (the first
// one the lowest) hold a run ending at `at` + c: its last `c` bytes, in
// pieces of 8, 4, 2 and 1 bytes (stores of other sizes take the code
// generator's slow path at the unoptimised level).
void storeRunTail(IRB &b, Value *w, unsigned full, unsigned c, Value *at) {
  if (c < full)
    w = b.CreateLShr(w, 8 * (full - c));
  for (unsigned off = 0, piece = 8; off < c; piece /= 2) {
    if (c - off < piece)
      continue;
    Type *it = b.getIntNTy(8 * piece);
    Value *part = off ? b.CreateLShr(w, 8 * off) : w;
    b.CreateAlignedStore(b.CreateTrunc(part, it),
                         b.CreateBitCast(byteAt(b, at, off), it->getPointerTo()),
                         Align(1));
    off += piece;
  }
}

// Writes the `count` digit characters of q (below 10^count) at index
// `first` of `out`: eight at a time as one word of digit lanes, the last
// one or two through a byte or the digit-pair table.
void writeDigitRun(IRB &b, Value *out, unsigned first, unsigned count,
                   Value *q) {
  for (unsigned pos = first + count; count > 0;) {
    unsigned c = std::min(8u, count);
    Value *chunk = q;
    if (count > 8) {
      q = b.CreateUDiv(q, b.getInt64(100000000));
      chunk = b.CreateSub(chunk, b.CreateMul(q, b.getInt64(100000000)));
    }
    pos -= c;
    count -= c;
    if (c == 1) {
      b.CreateStore(b.CreateAdd(b.CreateTrunc(chunk, b.getInt8Ty()),
                                b.getInt8('0')),
                    byteAt(b, out, pos));
    } else if (c == 2) {
      Type *i16p = b.getInt16Ty()->getPointerTo();
      Value *src = tableEntry(b, digitPairTable(), b.CreateShl(chunk, 1));
      b.CreateAlignedStore(
          b.CreateAlignedLoad(b.getInt16Ty(), b.CreateBitCast(src, i16p), Align(1)),
          b.CreateBitCast(byteAt(b, out, pos), i16p), Align(1));
    } else {
      Value *z = hundredLanes(b, chunk);
      Value *t = laneTens(b, z);
      Value *d = b.CreateOr(t, b.CreateShl(b.CreateSub(z, b.CreateMul(t, b.getInt64(10))), 8));
      storeRunTail(b, b.CreateOr(d, b.getInt64(0x3030303030303030ULL)), 8, c,
                   byteAt(b, out, pos));
    }
  }
}

// Writes q (below 10^(2 * count)) as `count` packed bytes of two digits at
// `out`: four at a time as one word of digit-pair lanes, a single one
// through the pack table.
void writePackedPairs(IRB &b, Value *out, unsigned count, Value *q) {
  for (unsigned pos = count; count > 0;) {
    unsigned c = std::min(4u, count);
    Value *chunk = q;
    if (count > 4) {
      q = b.CreateUDiv(q, b.getInt64(100000000));
      chunk = b.CreateSub(chunk, b.CreateMul(q, b.getInt64(100000000)));
    }
    pos -= c;
    count -= c;
    if (c == 1) {
      b.CreateStore(b.CreateLoad(b.getInt8Ty(), tableEntry(b, packTable(), chunk)),
                    byteAt(b, out, pos));
      continue;
    }
    // Each lane v becomes 16 * (v / 10) + v % 10 in its low byte, and the
    // four low bytes are gathered into the low half of the word.
    Value *z = hundredLanes(b, chunk);
    Value *bcd = b.CreateAdd(z, b.CreateMul(laneTens(b, z), b.getInt64(6)));
    Value *w = b.CreateAnd(b.CreateOr(bcd, b.CreateLShr(bcd, 8)),
                           b.getInt64(0x0000FFFF0000FFFFULL));
    w = b.CreateOr(w, b.CreateLShr(w, 16));
    storeRunTail(b, w, 4, c, byteAt(b, out, pos));
  }
}

// Writes the magnitude m (below 10^digits) and its sign into the item at
// `out`, as the runtime writes it: a zero is never negative, an unsigned
// item never, and a packed one takes F unsigned, else C or D. Returns the
// value the item then holds, as its reader gives it.
// Whether the magnitude m and its sign `neg` make a negative value of the
// item (a zero is never negative, an unsigned item never), and that value.
std::pair<Value *, Value *> signedValue(IRB &b, const DecimalLayout &l,
                                        Value *m, Value *neg) {
  Value *minus = l.Signed ? b.CreateAnd(neg, b.CreateICmpNE(m, b.getInt64(0)))
                          : b.getFalse();
  return {minus, l.Signed ? b.CreateSelect(minus, b.CreateNeg(m), m) : m};
}

Value *encodeDigits(IRB &b, const DecimalLayout &l, Value *out, Value *m,
                    Value *neg) {
  auto [minus, stored] = signedValue(b, l, m, neg);
  // The units digit and the digits before it.
  Value *q = nullptr;
  auto units = [&]() {
    q = b.CreateUDiv(m, b.getInt64(10));
    return b.CreateTrunc(b.CreateSub(m, b.CreateMul(q, b.getInt64(10))),
                         b.getInt8Ty());
  };
  if (l.Packed) {
    unsigned len = l.Digits / 2 + 1;
    Value *sign = l.Signed ? b.CreateSelect(minus, b.getInt8(0xD), b.getInt8(0xC))
                           : b.getInt8(0xF);
    b.CreateStore(b.CreateOr(b.CreateShl(units(), 4), sign),
                  byteAt(b, out, len - 1));
    writePackedPairs(b, out, len - 1, q);
    return stored;
  }
  unsigned n = l.Digits;
  // The digit that carries an overpunched sign: its zone 7 when negative.
  auto punched = [&](Value *d) {
    return b.CreateAdd(d, b.CreateSelect(minus, b.getInt8('0' + 0x40),
                                         b.getInt8('0')));
  };
  switch (l.SignLayout) {
  case 0:
    b.CreateStore(punched(units()), byteAt(b, out, n - 1));
    writeDigitRun(b, out, 0, n - 1, q);
    return stored;
  case 1: {
    // The leading digit apart from the others.
    Value *rest = m;
    Value *lead = m;
    if (n > 1) {
      lead = b.CreateUDiv(m, power10(64, n - 1));
      rest = b.CreateSub(m, b.CreateMul(lead, power10(64, n - 1)));
      writeDigitRun(b, out, 1, n - 1, rest);
    }
    b.CreateStore(punched(b.CreateTrunc(lead, b.getInt8Ty())), byteAt(b, out, 0));
    return stored;
  }
  default: {
    unsigned base = l.SignLayout == 3 ? 1 : 0;
    writeDigitRun(b, out, base, n, m);
    b.CreateStore(b.CreateSelect(minus, b.getInt8('-'), b.getInt8('+')),
                  byteAt(b, out, l.SignLayout == 3 ? 0 : n));
    return stored;
  }
  }
}

// What a reader that tells whether the data was plain digits returns: the
// value and that flag (false where the runtime read it).
StructType *readerResult() {
  return StructType::get(getCtx(), {Type::getInt64Ty(getCtx()),
                                    Type::getInt1Ty(getCtx())});
}

// The layouts of the readers a module calls, by the readers' names.
std::map<std::string, DecimalLayout> ReaderLayouts;

// The reader: i64 (i8*), the runtime routine for data that is not plain;
// the one that `tells` returns {i64, i1}, the flag telling whether the data
// was plain. A packed reader also takes the statement's line and the item's
// name (i32, i8*), which it records for the runtime's report of invalid
// data while the routine runs.
Function *readerFunction(const DecimalLayout &l, bool tells = false) {
  Type *i8p = Type::getInt8PtrTy(getCtx());
  std::vector<Type *> params{i8p};
  if (l.Packed)
    params.insert(params.end(), {Type::getInt32Ty(getCtx()), i8p});
  auto *ty = FunctionType::get(
      tells ? static_cast<Type *>(readerResult()) : Type::getInt64Ty(getCtx()),
      params, false);
  std::string name = (tells ? "qmcob.dec.getv." : "qmcob.dec.get.") + shapeName(l);
  if (!tells)
    ReaderLayouts.emplace(name, l);
  auto readerReturn = [&](IRB &b, Value *v, bool plain) {
    if (!tells)
      return b.CreateRet(v);
    Value *r = b.CreateInsertValue(UndefValue::get(readerResult()), v, 0);
    return b.CreateRet(b.CreateInsertValue(r, b.getInt1(plain), 1));
  };
  return leafFunction(name, ty, [&](Function *f) {
    BasicBlock *entry = BasicBlock::Create(getCtx(), "entry", f);
    BasicBlock *plain = BasicBlock::Create(getCtx(), "plain", f);
    BasicBlock *other = BasicBlock::Create(getCtx(), "other", f);
    IRB b(entry);
    Value *p = f->getArg(0);
    auto [v, ok] = decodeDigits(b, l, p);
    b.CreateCondBr(ok, plain, other);
    b.SetInsertPoint(plain);
    readerReturn(b, v, true);
    b.SetInsertPoint(other);
    Value *desc = itemDescriptor(b, l, p);
    Value *r;
    if (l.Packed) {
      Function *name = QmcobSetStmtLine().getFunc();
      b.CreateCall(name, {f->getArg(1), f->getArg(2)});
      r = b.CreateCall(QmcobGetIntFromPacked().getFunc(), {desc});
      b.CreateCall(name, {b.getInt32(0), ConstantPointerNull::get(
                                             cast<PointerType>(i8p))});
    } else
      r = b.CreateCall(QmcobGetIntFromZoned().getFunc(),
                       {desc, b.getInt32(l.SignLayout)});
    readerReturn(b, r, false);
  });
}

// The checked reader: {i64, i1} (i8*), the flag false for data that is not
// plain digits with a valid sign.
Function *checkedReaderFunction(const DecimalLayout &l) {
  Type *i8p = Type::getInt8PtrTy(getCtx());
  StructType *pair = readerResult();
  auto *ty = FunctionType::get(pair, {i8p}, false);
  std::string name = "qmcob.dec.try." + shapeName(l);
  ReaderLayouts.emplace(name, l);
  return leafFunction(name, ty, [&](Function *f) {
    IRB b(BasicBlock::Create(getCtx(), "entry", f));
    auto [v, ok] = decodeDigits(b, l, f->getArg(0));
    Value *r = b.CreateInsertValue(UndefValue::get(pair), v, 0);
    b.CreateRet(b.CreateInsertValue(r, ok, 1));
  });
}

// The layouts of the NUMERIC tests a module calls, by the tests' names.
std::map<std::string, DecimalLayout> TestLayouts;

// NUMERIC of a zoned item: i1 (i8*). Where the function's kept values know
// the item's value the call becomes true; elsewhere the test takes its
// place (keepDecimalValues).
Function *numericTestFunction(const DecimalLayout &l) {
  std::string name = "qmcob.dec.num." + shapeName(l);
  TestLayouts.emplace(name, l);
  auto *ty = FunctionType::get(Type::getInt1Ty(getCtx()),
                               {Type::getInt8PtrTy(getCtx())}, false);
  return leafFunction(name, ty, [&](Function *f) {
    IRB b(BasicBlock::Create(getCtx(), "entry", f));
    b.CreateRet(numericBytes(b, f->getArg(0), l.Digits,
                             l.Signed ? l.SignLayout : -1));
  });
}

// How a stored value is given to the writer.
struct SourceShape {
  unsigned Bits = 64;   // 64 or 128
  bool SignedValue = true; // read as two's complement (else unsigned)
  int Scale = 0;
  unsigned Digits = 0;  // for the runtime's descriptor
  bool Signed = true;   // the descriptor's sign flag
  bool Comp5 = false;   // the descriptor's COMP-5 flag
};

// What a writer that tells the value it stored returns: the size-error
// flag, the value the item holds after the store and whether that value is
// known (false where the runtime stored it or the size error left the item
// as it was).
StructType *writerResult() {
  LLVMContext &ctx = getCtx();
  return StructType::get(ctx, {Type::getInt32Ty(ctx), Type::getInt64Ty(ctx),
                               Type::getInt1Ty(ctx)});
}

// A telling writer's result of the flag `rc`, the value `v` and its
// `known` flag; the other writer's is `rc`.
Value *writerReturn(IRB &b, bool tells, Value *rc, Value *v, bool known) {
  if (!tells)
    return b.CreateRet(rc);
  StructType *t = writerResult();
  Value *r = b.CreateInsertValue(UndefValue::get(t), rc, 0);
  r = b.CreateInsertValue(r, v, 1);
  return b.CreateRet(b.CreateInsertValue(r, b.getInt1(known), 2));
}

// How a module's writers were made, by the writers' names.
struct WriterSpec {
  DecimalLayout Layout;
  SourceShape Shape;
  bool CheckSize;
};
std::map<std::string, WriterSpec> WriterSpecs;

// The writer: i32 (i8*, iN value), the size-error flag; the one that
// `tells` returns {i32, i64, i1}, the flag and the value it stored with
// whether that is known. The one that `holds` returns the same but leaves
// the item as it was where the value is known: the caller keeps the value
// and stores it later (through the storing function below).
Function *writerFunction(const DecimalLayout &l, const SourceShape &s,
                         bool checkSize, bool tells = false,
                         bool holds = false) {
  Type *i8p = Type::getInt8PtrTy(getCtx());
  Type *vt = Type::getIntNTy(getCtx(), s.Bits);
  auto *ty = FunctionType::get(tells ? static_cast<Type *>(writerResult())
                                     : Type::getInt32Ty(getCtx()),
                               {i8p, vt}, false);
  std::string name = "qmcob.dec.put." + shapeName(l) + "." +
                     std::to_string(l.Scale) + ".i" + std::to_string(s.Bits) +
                     (s.SignedValue ? "s" : "u") + std::to_string(s.Scale) +
                     "." + std::to_string(s.Digits) + (s.Signed ? "s" : "u") +
                     (s.Comp5 ? "c" : "") + (checkSize ? ".chk" : "");
  if (tells)
    name += holds ? ".h" : ".v";
  else
    WriterSpecs.emplace(name, WriterSpec{l, s, checkSize});
  return leafFunction(name, ty, [&](Function *f) {
    LLVMContext &ctx = getCtx();
    BasicBlock *entry = BasicBlock::Create(ctx, "entry", f);
    IRB b(entry);
    Value *p = f->getArg(0), *v = f->getArg(1);
    unsigned bits = s.Bits;
    Value *neg = s.SignedValue ? b.CreateICmpSLT(v, ConstantInt::get(vt, 0))
                               : b.getFalse();
    Value *mag = b.CreateSelect(neg, b.CreateNeg(v), v);
    int diff = l.Scale - s.Scale;
    unsigned maxPower = bits == 64 ? 18 : 38;
    if (diff > 0) {
      if (bits == 64) {
        // A value that would pass 64 bits goes the runtime's decimal way.
        BasicBlock *scaled = BasicBlock::Create(ctx, "scaled", f);
        BasicBlock *wide = BasicBlock::Create(ctx, "wide", f);
        uint64_t limit = UINT64_MAX /
                         static_cast<uint64_t>(exp10LL[std::min(diff, 18)]);
        b.CreateCondBr(b.CreateICmpUGT(mag, b.getInt64(limit)), wide, scaled);
        b.SetInsertPoint(wide);
        int src[6] = {NumericCategory, Int64Storage, static_cast<int>(s.Digits),
                      s.Scale, s.Signed ? 1 : 0, 0};
        Value *from = frameDescriptor(b, src, v, s.Comp5 ? 1 : 0);
        Value *to = itemDescriptor(b, l, p);
        Value *rc =
            l.Packed
                ? b.CreateCall(QmcobAssignToPacked().getFunc(),
                               {from, to, b.getInt32(checkSize)})
                : b.CreateCall(QmcobAssignToZoned().getFunc(),
                               {from, to, b.getInt32(l.SignLayout),
                                b.getInt32(0), b.getInt32(checkSize)});
        writerReturn(b, tells, rc, b.getInt64(0), false);
        b.SetInsertPoint(scaled);
      }
      mag = b.CreateMul(mag, power10(bits, static_cast<unsigned>(diff)));
    } else if (diff < 0 && static_cast<unsigned>(-diff) > maxPower) {
      mag = ConstantInt::get(vt, 0);
      diff = 0;
    }
    // The magnitude at the item's scale, whether it passes the item's digits,
    // and its digits there; a 128-bit magnitude that fits 64 bits is worked on
    // 64 bits.
    auto scaledDigits = [&](Value *x, unsigned width) {
      if (diff < 0)
        x = b.CreateUDiv(x, power10(width, static_cast<unsigned>(-diff)));
      Constant *limit = power10(width, l.Digits);
      Value *over = b.CreateICmpUGE(x, limit);
      Value *digits = b.CreateURem(x, limit);
      if (width != 64)
        digits = b.CreateTrunc(digits, b.getInt64Ty());
      return std::make_pair(over, digits);
    };
    Value *over, *m;
    if (bits == 64 || diff > 0 || -diff > 18) {
      std::tie(over, m) = scaledDigits(mag, bits);
    } else {
      BasicBlock *narrow = BasicBlock::Create(ctx, "narrow", f);
      BasicBlock *wide = BasicBlock::Create(ctx, "wide", f);
      BasicBlock *join = BasicBlock::Create(ctx, "scaled", f);
      b.CreateCondBr(b.CreateICmpEQ(b.CreateLShr(mag, 64),
                                    ConstantInt::get(vt, 0)),
                     narrow, wide);
      b.SetInsertPoint(narrow);
      auto [over64, m64] = scaledDigits(b.CreateTrunc(mag, b.getInt64Ty()), 64);
      b.CreateBr(join);
      b.SetInsertPoint(wide);
      auto [over128, m128] = scaledDigits(mag, bits);
      b.CreateBr(join);
      b.SetInsertPoint(join);
      PHINode *po = b.CreatePHI(b.getInt1Ty(), 2);
      po->addIncoming(over64, narrow);
      po->addIncoming(over128, wide);
      PHINode *pm = b.CreatePHI(b.getInt64Ty(), 2);
      pm->addIncoming(m64, narrow);
      pm->addIncoming(m128, wide);
      over = po;
      m = pm;
    }
    if (checkSize) {
      BasicBlock *fits = BasicBlock::Create(ctx, "fits", f);
      BasicBlock *overBB = BasicBlock::Create(ctx, "over", f);
      b.CreateCondBr(over, overBB, fits);
      b.SetInsertPoint(overBB);
      writerReturn(b, tells, b.getInt32(1), b.getInt64(0), false);
      b.SetInsertPoint(fits);
    }
    // The decimal store signs a packed item by the value's record; a value
    // described as unsigned is stored positive.
    if (bits == 128 && l.Packed && !s.Signed)
      neg = b.getFalse();
    Value *stored = holds ? signedValue(b, l, m, neg).second
                          : encodeDigits(b, l, p, m, neg);
    writerReturn(b, tells, b.getInt32(0), stored, true);
  });
}

// The storing function of a held value: void (i8*, i64 value, i1 held),
// which writes the value (at the item's scale, as a writer that holds
// gives it) into the item when `held` is true, byte for byte as the writer
// would have.
Function *storingFunction(const DecimalLayout &l) {
  LLVMContext &ctx = getCtx();
  auto *ty = FunctionType::get(
      Type::getVoidTy(ctx),
      {Type::getInt8PtrTy(ctx), Type::getInt64Ty(ctx), Type::getInt1Ty(ctx)},
      false);
  return leafFunction("qmcob.dec.set." + shapeName(l), ty, [&](Function *f) {
    BasicBlock *entry = BasicBlock::Create(ctx, "entry", f);
    BasicBlock *store = BasicBlock::Create(ctx, "store", f);
    BasicBlock *done = BasicBlock::Create(ctx, "done", f);
    IRB b(entry);
    b.CreateCondBr(f->getArg(2), store, done);
    b.SetInsertPoint(store);
    Value *v = f->getArg(1);
    Value *neg = l.Signed ? b.CreateICmpSLT(v, b.getInt64(0)) : b.getFalse();
    encodeDigits(b, l, f->getArg(0), b.CreateSelect(neg, b.CreateNeg(v), v),
                 neg);
    b.CreateBr(done);
    b.SetInsertPoint(done);
    b.CreateRetVoid();
  });
}

bool hasDual(DataDescription *item) {
  return CompileOption::getCompileOptionInstance()->isOptionDual() &&
         item->getItemDualValue();
}

// The item whose usage and PICTURE stand for a numeric item: the first item
// a RENAMES clause names, else the item itself; null for a RENAMES without
// its item.
DataDescription *picturedItem(DataDescription *item) {
  ClauseRenames *r = item->getRenames();
  if (!r)
    return item;
  return r->getFromData() ? r->getFromData()->getDataDescription() : nullptr;
}

// The PICTURE of a numeric item of 1 to 18 digits and a scale of 0 or more
// (no P before the point), read through its stand-in; else null.
ClausePicture *shortDecimalPicture(DataDescription *item, UsageType &usage) {
  if (!item || item->getDataCategory() != DC_NUMERIC || hasDual(item))
    return nullptr;
  DataDescription *pictured = picturedItem(item);
  ClausePicture *pic = pictured ? pictured->getPicture() : nullptr;
  if (!pic || pic->getDigitNum() < 1 || pic->getDigitNum() > 18 ||
      pic->getScale() < 0)
    return nullptr;
  usage = usageOf(*pictured);
  return pic;
}

} // namespace

Value *emitDisplayNumericTest(Value *address, unsigned digits, int signLayout,
                              DataDescription *item) {
  IRB b(currentBlock());
  Value *p = b.CreateBitCast(address, b.getInt8PtrTy());
  DecimalLayout l;
  if (item && inlineDecimalLayout(item, l) && !l.Packed && l.Digits == digits &&
      (l.Signed ? l.SignLayout : -1) == signLayout)
    return b.CreateCall(numericTestFunction(l), {p}, "numeric");
  return numericBytes(b, p, digits, signLayout);
}

Value *emitDividePower10(Value *v, unsigned k, bool isSigned, bool remainder) {
  IRB b(currentBlock());
  return dividePower10(b, v, k, isSigned, remainder);
}

bool inlineDecimalLayout(DataDescription *item, DecimalLayout &out) {
  UsageType u;
  ClausePicture *pic = shortDecimalPicture(item, u);
  if (!pic || (u != USAGE_DISPLAY && !isPackedUsage(u)))
    return false;
  out.Packed = u != USAGE_DISPLAY;
  out.Digits = static_cast<unsigned>(pic->getDigitNum());
  out.Scale = pic->getScale();
  out.Signed = pic->isSigned();
  out.SignLayout = out.Packed ? 0 : zonedSignLayout(picturedItem(item));
  return true;
}

namespace {

// Values of packed and zoned items kept in registers. A read of an item at
// a fixed address (a record and a byte offset in it) is a reader call and a
// store a writer call that returns the value it stored. Once the function
// is complete, each read takes the value the item holds on the paths into
// it where that value is known: read or stored there before, with no write
// since that may reach the item's bytes (a store or a writer into other
// bytes, a stack slot, a read or a divider leave it; any other call or
// store ends it). On a path where it is not known, the read reads as
// before.
//
// A store with no size check is held: its writer leaves the item as it was
// and the value stays in a register, marked held, until something may look
// at the item's record (a read or write of it by other code, any call other
// than the leaf helpers, a store whose size may fail), the path leaves the
// paragraph (a branch to the first block of a paragraph or section) or the
// function ends; there the held value is stored. A held value that the next
// store replaces is never stored.
struct ItemEvent {
  Instruction *At = nullptr;     // the call, or the instruction
  int Key = -1;                  // the item made, -1 for other code
  GlobalVariable *Storage = nullptr; // the record reached, null for any
  uint64_t Begin = 0, End = 0;   // its bytes reached, End 0 for all
  bool Read = false;             // a reader, or other code that only reads
  bool Holds = false;            // a writer whose store may be held
  bool Tests = false;            // a NUMERIC test of the item
  Value *V = nullptr, *Ok = nullptr; // the value made and whether it holds
};

struct ItemKey {
  Constant *Address;
  std::string Shape;
  GlobalVariable *Storage;
  DecimalLayout Layout;
  uint64_t Begin, End;           // the item's bytes in the record
};

// A read to serve: the value and flag that reach it.
struct ItemRead {
  CallInst *At;
  WeakTrackingVH V, Ok;
};

// A held value to store before `At`: the item, the value and whether it is
// held there.
struct ItemFlush {
  Instruction *At;
  int Key;
  WeakTrackingVH V, Held;
};

// The work is bounded: the events and blocks looked at in a function.
constexpr uint64_t ItemWorkLimit = 4000000;
// A function of more instructions is left as it is: its module is about
// the size that the default level generates without optimisation, where
// the joins of kept values cost more code than the reads they spare.
constexpr unsigned ItemFunctionLimit = 3000;

// The global variable whose storage the constant address lies in, else
// null.
GlobalVariable *storageOf(Value *address) {
  auto *c = dyn_cast<Constant>(address->stripPointerCasts());
  while (c) {
    if (auto *g = dyn_cast<GlobalVariable>(c))
      return g;
    auto *e = dyn_cast<ConstantExpr>(c);
    if (!e || (e->getOpcode() != Instruction::GetElementPtr &&
               e->getOpcode() != Instruction::BitCast))
      return nullptr;
    c = e->getOperand(0);
  }
  return nullptr;
}

// Whether an access of `size` bytes (0: unknown) through `to` may reach an
// item; the record it reaches (null: any) and the bytes of it, when the
// address is fixed and the size known, go to `e`.
// The global variable the address lies in at a fixed byte `offset`: the
// address is the variable's moved by casts and constant offsets (made by
// instructions or constants). Null otherwise.
GlobalVariable *fixedPlace(Value *address, uint64_t &offset) {
  const DataLayout &dl = module().getDataLayout();
  APInt at(dl.getIndexTypeSizeInBits(address->getType()), 0);
  auto *g = dyn_cast<GlobalVariable>(
      address->stripAndAccumulateConstantOffsets(dl, at, true));
  if (!g || at.isNegative())
    return nullptr;
  offset = at.getZExtValue();
  return g;
}

bool reaches(Value *to, uint64_t size, ItemEvent &e) {
  if (isa<AllocaInst>(to->stripInBoundsOffsets()))
    return false;
  uint64_t offset = 0;
  e.Storage = fixedPlace(to, offset);
  e.Begin = e.End = 0;
  if (!e.Storage)
    e.Storage = storageOf(to);
  else if (size)
    e.Begin = offset, e.End = offset + size;
  return true;
}

uint64_t lengthOf(MemIntrinsic *m) {
  auto *len = dyn_cast<ConstantInt>(m->getLength());
  return len ? len->getZExtValue() : 0;
}

uint64_t storeSize(Type *t) {
  return module().getDataLayout().getTypeStoreSize(t).getFixedSize();
}

// Whether the instruction (not a reader or writer) may write an item, and
// the record it may reach (null: any), in `e`.
bool mayWriteItem(Instruction &i, ItemEvent &e) {
  e.Storage = nullptr;
  if (auto *st = dyn_cast<StoreInst>(&i))
    return reaches(st->getPointerOperand(),
                   storeSize(st->getValueOperand()->getType()), e);
  if (auto *call = dyn_cast<CallInst>(&i)) {
    if (auto *mt = dyn_cast<MemTransferInst>(call))
      return reaches(mt->getDest(), lengthOf(mt), e);
    if (auto *ms = dyn_cast<MemSetInst>(call))
      return reaches(ms->getDest(), lengthOf(ms), e);
    Function *f = call->getCalledFunction();
    if (!f)
      return true;
    if (f->doesNotAccessMemory())
      return false;
    StringRef name = f->getName();
    return !(name.startswith("qmcob.i128.") || name == "qmcob_set_stmt_line");
  }
  return i.mayWriteToMemory();
}

// Whether the instruction, which writes no item, may read one, and the
// record it may reach (null: any), in `e`.
bool mayReadItem(Instruction &i, ItemEvent &e) {
  e.Storage = nullptr;
  if (auto *ld = dyn_cast<LoadInst>(&i))
    return reaches(ld->getPointerOperand(), storeSize(ld->getType()), e);
  if (auto *mt = dyn_cast<MemTransferInst>(&i))
    return reaches(mt->getSource(), lengthOf(mt), e);
  if (isa<CallInst>(&i))
    return false;
  return i.mayReadFromMemory();
}

Value *fieldOf(Instruction *call, unsigned i) {
  return ExtractValueInst::Create(call, {i}, "", call->getNextNode());
}

// Whether every return of the writer tells that the value it stored is
// known (the writer has no runtime store and no size check).
bool alwaysKnown(Function *writer, DenseMap<Function *, bool> &memo) {
  auto [it, added] = memo.try_emplace(writer, true);
  if (!added)
    return it->second;
  for (BasicBlock &bb : *writer) {
    auto *ret = dyn_cast<ReturnInst>(bb.getTerminator());
    if (!ret)
      continue;
    auto *last = dyn_cast_or_null<InsertValueInst>(ret->getReturnValue());
    auto *known = last && last->getIndices()[0] == 2
                      ? dyn_cast<ConstantInt>(last->getInsertedValueOperand())
                      : nullptr;
    if (!known || !known->isOne()) {
      it->second = false;
      break;
    }
  }
  return it->second;
}

// The events of each block, the items and the reads and held stores of
// each item.
struct ItemScan {
  std::vector<std::vector<ItemEvent>> Events;
  std::vector<ItemKey> Keys;
  std::vector<unsigned> ReadCount, HoldCount;
  std::map<std::tuple<GlobalVariable *, uint64_t, std::string>, int> KeyOf;
  DenseMap<Function *, bool> Known;
  // The writer that holds, by the writer that stores, of each telling one.
  DenseMap<Function *, Function *> Holding;
  uint64_t EventCount = 0;

  int keyOf(Value *address, StringRef shape, const DecimalLayout &layout) {
    uint64_t offset = 0;
    GlobalVariable *g = fixedPlace(address, offset);
    if (!g)
      return -1;
    auto [it, added] = KeyOf.insert(
        {{g, offset, shape.str()}, static_cast<int>(Keys.size())});
    if (added) {
      unsigned size = layout.Packed ? layout.Digits / 2 + 1
                                    : layout.Digits + (layout.SignLayout >= 2);
      Type *i8 = Type::getInt8Ty(getCtx());
      Constant *at = ConstantExpr::getInBoundsGetElementPtr(
          i8, ConstantExpr::getBitCast(g, i8->getPointerTo()),
          ConstantInt::get(Type::getInt64Ty(getCtx()), offset));
      Keys.push_back({at, shape.str(), g, layout, offset, offset + size});
      ReadCount.push_back(0);
      HoldCount.push_back(0);
    }
    return it->second;
  }

  // The call made a call of the reader or writer of the same layout that
  // tells the value (`f` that function then); the first field stands for
  // the result of the call. `holds` tells whether the writer's store may
  // be held (it has no size check).
  CallInst *telling(CallInst *call, StringRef name, Function *&f,
                    bool &holds) {
    bool reader = name.startswith("qmcob.dec.get.");
    std::string key = name.str();
    Function *t;
    holds = false;
    if (reader) {
      t = readerFunction(ReaderLayouts.at(key), true);
    } else {
      const WriterSpec &w = WriterSpecs.at(key);
      t = writerFunction(w.Layout, w.Shape, w.CheckSize, true);
      if (!w.CheckSize) {
        holds = true;
        Function *&h = Holding[t];
        if (!h)
          h = writerFunction(w.Layout, w.Shape, false, true, true);
      }
    }
    SmallVector<Value *, 3> args(call->args());
    auto *made = CallInst::Create(t->getFunctionType(), t, args, "", call);
    call->replaceAllUsesWith(ExtractValueInst::Create(made, {0}, "", call));
    Replaced.insert(call->getCalledFunction());
    call->eraseFromParent();
    f = t;
    return made;
  }

  // The readers and writers whose calls were made telling ones.
  SmallPtrSet<Function *, 8> Replaced;

  void scan(Function &fn, DenseMap<BasicBlock *, unsigned> &index) {
    for (BasicBlock &bb : fn) {
      index[&bb] = static_cast<unsigned>(Events.size());
      Events.emplace_back();
      std::vector<ItemEvent> &list = Events.back();
      for (Instruction &i : make_early_inc_range(bb)) {
        ItemEvent e;
        e.At = &i;
        auto *call = dyn_cast<CallInst>(&i);
        Function *f = call ? call->getCalledFunction() : nullptr;
        StringRef name = f ? f->getName() : StringRef();
        bool reader = name.startswith("qmcob.dec.get.") ||
                      name.startswith("qmcob.dec.try.");
        bool test = name.startswith("qmcob.dec.num.");
        if (reader || test || name.startswith("qmcob.dec.put.")) {
          StringRef shape = name.drop_front(14).split('.').first;
          e.Key = keyOf(call->getArgOperand(0), shape,
                        test     ? TestLayouts.at(name.str())
                        : reader ? ReaderLayouts.at(name.str())
                                 : WriterSpecs.at(name.str()).Layout);
          if (e.Key < 0) {
            if (!reaches(call->getArgOperand(0), 0, e))
              continue;
            e.Read = reader || test;
          } else if (test) {
            const ItemKey &item = Keys[static_cast<size_t>(e.Key)];
            e.Storage = item.Storage;
            e.Begin = item.Begin;
            e.End = item.End;
            e.Read = e.Tests = true;
            ++ReadCount[static_cast<size_t>(e.Key)];
          } else {
            // The reader or writer that also tells the value.
            if (!name.startswith("qmcob.dec.try."))
              call = telling(call, name, f, e.Holds);
            e.At = call;
            const ItemKey &item = Keys[static_cast<size_t>(e.Key)];
            e.Storage = item.Storage;
            e.Begin = item.Begin;
            e.End = item.End;
            e.Read = reader;
            e.V = fieldOf(call, reader ? 0 : 1);
            e.Ok = !reader && alwaysKnown(f, Known)
                       ? ConstantInt::getTrue(getCtx())
                       : fieldOf(call, reader ? 1 : 2);
            if (reader)
              ++ReadCount[static_cast<size_t>(e.Key)];
            if (e.Holds)
              ++HoldCount[static_cast<size_t>(e.Key)];
          }
        } else if (!mayWriteItem(i, e)) {
          if (!mayReadItem(i, e))
            continue;
          e.Read = true;
        }
        list.push_back(e);
        ++EventCount;
      }
    }
  }
};

// How an event bears on an item.
enum class Bearing {
  None,
  Read,    // a read of the item: its value known after it
  Held,    // a store of the item that is held
  Stored,  // a store of the item made in place: what is held stored first
  Written, // a write that may reach the item's record
  Looked,  // a read of the record by other code: what is held stored first
  Tested,  // a NUMERIC test of the item: true where its value is known
};

// Whether the event may reach the item's bytes.
bool overlaps(const ItemEvent &e, const ItemKey &item) {
  if (!e.Storage)
    return true;
  if (e.Storage != item.Storage)
    return false;
  return !e.End || !item.End || (e.Begin < item.End && item.Begin < e.End);
}

Bearing bearing(const ItemEvent &e, int key, const ItemKey &item,
                bool holding) {
  if (e.Key == key)
    return e.Tests  ? Bearing::Tested
           : e.Read ? Bearing::Read
           : e.Holds && holding ? Bearing::Held
                                : Bearing::Stored;
  if (!overlaps(e, item))
    return Bearing::None;
  return !e.Read ? Bearing::Written : holding ? Bearing::Looked : Bearing::None;
}

// Whether a path leaves the block out of its paragraph or the function:
// a held value is stored before its branch.
bool leavesRegion(BasicBlock &bb,
                  const SmallPtrSetImpl<BasicBlock *> &entries) {
  Instruction *t = bb.getTerminator();
  if (!t || t->getNumSuccessors() == 0)
    return true;
  for (BasicBlock *s : successors(&bb))
    if (entries.count(s))
      return true;
  return false;
}

// Makes the read take `v` where `ok` holds and read where it does not: the
// fields of its result (all its uses) become the joined value and flag.
void serveRead(ItemRead &r) {
  CallInst *call = r.At;
  Value *v = r.V, *ok = r.Ok;
  if (!v || !ok)
    return;
  LLVMContext &ctx = getCtx();
  Value *yes = ConstantInt::getTrue(ctx);
  auto replaceFields = [&](Value *value, Value *plain) {
    for (User *u : make_early_inc_range(call->users())) {
      auto *field = cast<ExtractValueInst>(u);
      field->replaceAllUsesWith(field->getIndices()[0] == 0 ? value : plain);
      field->eraseFromParent();
    }
  };
  if (auto *c = dyn_cast<ConstantInt>(ok); c && c->isOne()) {
    replaceFields(v, yes);
    call->eraseFromParent();
    return;
  }
  BasicBlock *head = call->getParent();
  BasicBlock *tail = head->splitBasicBlock(call->getNextNode(), "qmdummy_dec_known");
  BasicBlock *slow = head->splitBasicBlock(call, "qmdummy_dec_read");
  head->getTerminator()->eraseFromParent();
  BranchInst::Create(tail, slow, ok, head);
  PHINode *pv = PHINode::Create(v->getType(), 2, "", &tail->front());
  PHINode *pok = PHINode::Create(yes->getType(), 2, "", &tail->front());
  replaceFields(pv, pok);
  Value *rv = ExtractValueInst::Create(call, {0}, "", slow->getTerminator());
  Value *rok = ExtractValueInst::Create(call, {1}, "", slow->getTerminator());
  pv->addIncoming(v, head);
  pv->addIncoming(rv, slow);
  pok->addIncoming(yes, head);
  pok->addIncoming(rok, slow);
}

bool isFalse(Value *v) {
  auto *c = dyn_cast<ConstantInt>(v);
  return c && c->isZero();
}

// Whether the flag may be true: false when it is false, or joins of flags
// (loops included) that are all false.
bool mayBeTrue(Value *flag) {
  SmallPtrSet<PHINode *, 16> seen;
  SmallVector<Value *, 16> stack{flag};
  while (!stack.empty()) {
    Value *v = stack.pop_back_val();
    auto *phi = dyn_cast<PHINode>(v);
    if (!phi)
      if (!isFalse(v))
        return true;
    if (phi && seen.insert(phi).second)
      stack.append(phi->value_op_begin(), phi->value_op_end());
  }
  return false;
}

// The NUMERIC tests of zoned items that no kept value answered take their
// place in the function.
void inlineNumericTests(Function &fn) {
  std::vector<CallInst *> tests;
  for (BasicBlock &bb : fn)
    for (Instruction &i : bb)
      if (auto *call = dyn_cast<CallInst>(&i))
        if (Function *f = call->getCalledFunction();
            f && f->getName().startswith("qmcob.dec.num."))
          tests.push_back(call);
  SmallPtrSet<Function *, 4> used;
  for (CallInst *call : tests) {
    used.insert(call->getCalledFunction());
    InlineFunctionInfo info;
    InlineFunction(*call, info);
  }
  for (Function *f : used)
    if (f->use_empty())
      f->eraseFromParent();
}

} // namespace

void keepDecimalValues(Function &fn,
                       const SmallPtrSetImpl<BasicBlock *> &entries) {
  if (fn.empty() || fn.getInstructionCount() > ItemFunctionLimit)
    return inlineNumericTests(fn);
  ItemScan scan;
  DenseMap<BasicBlock *, unsigned> index;
  scan.scan(fn, index);
  LLVMContext &ctx = getCtx();
  Type *i64 = Type::getInt64Ty(ctx), *i1 = Type::getInt1Ty(ctx);
  Value *zero = ConstantInt::get(i64, 0), *no = ConstantInt::getFalse(ctx);
  std::vector<ItemRead> reads;
  std::vector<ItemFlush> flushes;
  std::vector<CallInst *> answered;
  std::vector<bool> held(scan.Keys.size(), false);
  uint64_t work = 0, perKey = scan.EventCount + fn.size();
  // Under the debugger the items' storage shows every store as it is made.
  bool debugging = CompileOption::getCompileOptionInstance()->isOptionDebug();
  for (size_t k = 0; k < scan.Keys.size(); ++k) {
    if (!scan.ReadCount[k] && !scan.HoldCount[k])
      continue;
    if ((work += perKey) > ItemWorkLimit)
      break;
    int key = static_cast<int>(k);
    const ItemKey &item = scan.Keys[k];
    bool holding = scan.HoldCount[k] > 0 && !debugging;
    held[k] = holding;
    // The value known, whether it is, and whether it is held, at the end
    // of each block that sets them (no value at a paragraph's first block).
    SSAUpdater values, oks, helds;
    values.Initialize(i64, "dec");
    oks.Initialize(i1, "dec.ok");
    helds.Initialize(i1, "dec.held");
    for (BasicBlock &bb : fn) {
      Value *v = nullptr, *ok = nullptr, *h = nullptr;
      for (const ItemEvent &e : scan.Events[index[&bb]]) {
        switch (bearing(e, key, item, holding)) {
        case Bearing::None:
          break;
        case Bearing::Read:
          v = e.V, ok = e.Ok;
          break;
        case Bearing::Held:
          v = e.V, ok = e.Ok, h = e.Ok;
          break;
        case Bearing::Stored:
          v = e.V, ok = e.Ok, h = no;
          break;
        case Bearing::Written:
          v = zero, ok = no, h = no;
          break;
        case Bearing::Looked:
          h = no;
          break;
        case Bearing::Tested:
          break;
        }
      }
      if (holding && leavesRegion(bb, entries))
        h = no;
      if (pred_empty(&bb) || entries.count(&bb)) {
        if (!v)
          v = zero, ok = no;
        if (!h)
          h = no;
      }
      if (v) {
        values.AddAvailableValue(&bb, v);
        oks.AddAvailableValue(&bb, ok);
      }
      if (holding && h)
        helds.AddAvailableValue(&bb, h);
    }
    // The reads to serve and the held values to store, from the values at
    // the start of each block.
    for (BasicBlock &bb : fn) {
      bool first = pred_empty(&bb) || entries.count(&bb);
      Value *v = nullptr, *ok = nullptr, *h = nullptr;
      auto value = [&]() {
        if (v)
          return;
        v = first ? zero : values.GetValueInMiddleOfBlock(&bb);
        ok = first ? no : oks.GetValueInMiddleOfBlock(&bb);
      };
      auto flush = [&](Instruction *at) {
        if (!h)
          h = first ? no : helds.GetValueInMiddleOfBlock(&bb);
        if (mayBeTrue(h)) {
          value();
          flushes.push_back({at, key, WeakTrackingVH(v), WeakTrackingVH(h)});
        }
        h = no;
      };
      for (const ItemEvent &e : scan.Events[index[&bb]]) {
        switch (bearing(e, key, item, holding)) {
        case Bearing::None:
          break;
        case Bearing::Read:
          value();
          if (!isFalse(ok))
            reads.push_back({cast<CallInst>(e.At), WeakTrackingVH(v),
                             WeakTrackingVH(ok)});
          v = e.V, ok = e.Ok;
          break;
        case Bearing::Held:
          v = e.V, ok = e.Ok, h = e.Ok;
          break;
        case Bearing::Stored:
          if (holding)
            flush(e.At);
          v = e.V, ok = e.Ok;
          break;
        case Bearing::Written:
          if (holding)
            flush(e.At);
          v = zero, ok = no;
          break;
        case Bearing::Looked:
          flush(e.At);
          break;
        case Bearing::Tested:
          // A value known here was read as plain digits with a valid sign
          // or stored so: the item is numeric, and what is held may stay.
          value();
          if (auto *c = dyn_cast<ConstantInt>(ok); c && c->isOne())
            answered.push_back(cast<CallInst>(e.At));
          else if (holding)
            flush(e.At);
          break;
        }
      }
      if (holding && leavesRegion(bb, entries))
        flush(bb.getTerminator());
    }
  }
  // The writers of the items whose stores are held hold them.
  std::vector<CallInst *> holds;
  for (std::vector<ItemEvent> &list : scan.Events)
    for (ItemEvent &e : list)
      if (e.Key >= 0 && e.Holds && held[static_cast<size_t>(e.Key)]) {
        auto *call = cast<CallInst>(e.At);
        call->setCalledFunction(scan.Holding.lookup(call->getCalledFunction()));
        holds.push_back(call);
      }
  for (ItemFlush &f : flushes) {
    const ItemKey &item = scan.Keys[static_cast<size_t>(f.Key)];
    Value *v = f.V, *h = f.Held;
    QM_ASSERT(v && h, "a held value was lost");
    Function *set = storingFunction(item.Layout);
    IRB b(f.At);
    b.CreateCall(set, {b.CreatePointerCast(item.Address, b.getInt8PtrTy()), v, h});
  }
  for (CallInst *test : answered) {
    test->replaceAllUsesWith(ConstantInt::getTrue(ctx));
    test->eraseFromParent();
  }
  inlineNumericTests(fn);
  SmallPtrSet<Function *, 8> served;
  for (ItemRead &r : reads) {
    served.insert(r.At->getCalledFunction());
    serveRead(r);
  }
  // What a writer that holds does is a few operations on the value, which
  // take their place in the function.
  SmallPtrSet<Function *, 8> inlined;
  for (auto &held : scan.Holding)
    inlined.insert(held.first);
  for (CallInst *call : holds) {
    inlined.insert(call->getCalledFunction());
    InlineFunctionInfo info;
    InlineFunction(*call, info);
  }
  for (Function *f : scan.Replaced)
    if (f->use_empty())
      f->eraseFromParent();
  for (Function *f : inlined)
    if (f->use_empty())
      f->eraseFromParent();
  for (Function *f : served)
    if (f->use_empty())
      f->eraseFromParent();
}

Value *emitDecimalLoad(const DecimalLayout &layout, Value *address,
                       Value *line, Value *name) {
  Function *f = readerFunction(layout);
  std::vector<Value *> args{emitToI8Ptr(address)};
  if (layout.Packed)
    args.insert(args.end(), {line, name});
  return CallInst::Create(f->getFunctionType(), f, args, "", currentBlock());
}

Value *emitDecimalTryLoad(const DecimalLayout &layout, Value *address,
                          Value *&plain) {
  Function *f = checkedReaderFunction(layout);
  Value *r = CallInst::Create(f->getFunctionType(), f, {emitToI8Ptr(address)},
                              "", currentBlock());
  plain = ExtractValueInst::Create(r, {1}, "", currentBlock());
  return ExtractValueInst::Create(r, {0}, "", currentBlock());
}

bool canStoreDecimalInline(const CGExpr &record,
                           IdentifierExpression *receiver) {
  DataDescription *item = receiver ? receiver->getDataDescription() : nullptr;
  DecimalLayout l;
  if (!item || item->getRenames() || item->getBlankZero() ||
      !inlineDecimalLayout(item, l))
    return false;
  EvalStorageType k = record.getStorageType();
  int diff = std::max(0, l.Scale - record.getScale());
  if (k == EVS_INT128)
    return static_cast<int>(record.getDigitNum()) + diff <= 38 &&
           record.getScale() - l.Scale <= 38;
  return isIntStorage(k) && static_cast<int>(record.getDigitNum()) +
                                    (l.Scale - record.getScale()) < 19;
}

Value *emitDecimalStore(Value *value, const CGExpr &record,
                        IdentifierExpression *receiver, bool checkSize) {
  DataDescription *item = receiver->getDataDescription();
  DecimalLayout l;
  inlineDecimalLayout(item, l);
  CGExpr at;
  Value *address = at.getAddressOfExpr(receiver);
  if (hasCodegenError() || !address)
    return nullptr;
  SourceShape s;
  s.Scale = record.getScale();
  s.Digits = record.getDigitNum();
  s.Signed = record.isSigned();
  s.Comp5 = record.isComp5();
  unsigned have = value->getType()->getIntegerBitWidth();
  if (record.getStorageType() == EVS_INT128) {
    s.Bits = 128;
    s.SignedValue = true;
    value = emitIntResize(value, 128, true);
  } else {
    // The runtime reads an unsigned value of 64 bits as two's complement
    // unless it is COMP-5.
    s.SignedValue = record.isSigned() || (have == 64 && !record.isComp5());
    value = emitIntResize(value, 64, record.isSigned());
  }
  Function *f = writerFunction(l, s, checkSize);
  return CallInst::Create(f->getFunctionType(), f,
                          {emitToI8Ptr(address), value}, "", currentBlock());
}

namespace {

// The storage-to-storage move of packed digits: i8* -> i8*, the half-bytes
// lined up at the decimal point, the pad and missing digits 0, the sign
// half-byte kept from a signed source (F into an unsigned receiver) and C
// or D from an unsigned one. Every source byte is read before any is
// written, so overlapping items move as the runtime moves them.
void fillPackedCopy(IRB &b, const DecimalLayout &from, Value *s,
                    const DecimalLayout &to, Value *t) {
  unsigned sn = from.Digits, tn = to.Digits;
  unsigned slen = sn / 2 + 1, tlen = tn / 2 + 1;
  std::vector<Value *> src(slen);
  for (unsigned i = 0; i < slen; ++i)
    src[i] = b.CreateLoad(b.getInt8Ty(), byteAt(b, s, i));
  int spad = sn % 2 == 0, tpad = tn % 2 == 0;
  int shift = (static_cast<int>(sn) - from.Scale) -
              (static_cast<int>(tn) - to.Scale);
  // Source digit j as a half-byte in the low bits, 0 outside the digits.
  auto digit = [&](int j) -> Value * {
    if (j < 0 || j >= static_cast<int>(sn))
      return b.getInt8(0);
    int q = j + spad;
    Value *byte = src[static_cast<unsigned>(q / 2)];
    return q % 2 == 0 ? b.CreateLShr(byte, 4) : b.CreateAnd(byte, 15);
  };
  Value *ssign = b.CreateAnd(src[slen - 1], 15);
  Value *sign;
  if (from.Signed)
    sign = to.Signed ? ssign : b.getInt8(0xF);
  else
    sign = to.Signed ? b.CreateSelect(b.CreateICmpEQ(ssign, b.getInt8(0xD)),
                                      b.getInt8(0xD), b.getInt8(0xC))
                     : ssign;
  // Target half-byte q holds target digit q - tpad.
  auto half = [&](int q) -> Value * {
    int i = q - tpad;
    return i < 0 ? b.getInt8(0) : digit(i + shift);
  };
  std::vector<Value *> out(tlen);
  for (unsigned i = 0; i < tlen; ++i) {
    Value *hi = half(static_cast<int>(2 * i));
    Value *lo = i + 1 == tlen ? sign : half(static_cast<int>(2 * i + 1));
    out[i] = b.CreateOr(b.CreateShl(hi, 4), lo);
  }
  for (unsigned i = 0; i < tlen; ++i)
    b.CreateStore(out[i], byteAt(b, t, i));
}

// The storage-to-storage move of zoned digits with the sign in the last
// digit: the bytes lined up at the decimal point and copied as they are,
// missing digits "0", the source's last digit read as the runtime reads a
// sign position and made plain, and the
// receiver's last digit given the zone of a negative signed source (0x7)
// when the receiver is signed, else 0x3.
void fillZonedCopy(IRB &b, const DecimalLayout &from, Value *s,
                   const DecimalLayout &to, Value *t) {
  unsigned sn = from.Digits, tn = to.Digits;
  std::vector<Value *> src(sn);
  for (unsigned i = 0; i < sn; ++i)
    src[i] = b.CreateLoad(b.getInt8Ty(), byteAt(b, s, i));
  src[sn - 1] = b.CreateLoad(b.getInt8Ty(),
                             tableEntry(b, zonedSignTable(), src[sn - 1]));
  Value *zone = b.getInt8(0x30);
  if (from.Signed && to.Signed) {
    Value *z = b.CreateAnd(src[sn - 1], 0xF0);
    zone = b.CreateSelect(b.CreateICmpEQ(z, b.getInt8(0x70)), z, zone);
  }
  bool same = sn == tn && from.Scale == to.Scale;
  int shift = (static_cast<int>(sn) - from.Scale) -
              (static_cast<int>(tn) - to.Scale);
  std::vector<Value *> out(tn);
  for (unsigned i = 0; i < tn; ++i) {
    int j = static_cast<int>(i) + shift;
    if (j < 0 || j >= static_cast<int>(sn)) {
      out[i] = b.getInt8('0');
      continue;
    }
    Value *c = src[static_cast<unsigned>(j)];
    if (!same && j == static_cast<int>(sn) - 1)
      c = b.CreateOr(b.CreateAnd(c, 15), 0x30);
    out[i] = c;
  }
  out[tn - 1] = b.CreateOr(b.CreateAnd(out[tn - 1], 15), zone);
  for (unsigned i = 0; i < tn; ++i)
    b.CreateStore(out[i], byteAt(b, t, i));
}

// Text of `len` bytes into a packed item: the low half-bytes of the bytes
// as an unsigned integer whose last byte is the units digit, ending at the
// receiver's decimal point (leading bytes beyond its integer places
// dropped, decimal places 0), signed C or unsigned F.
void fillTextToPacked(IRB &b, unsigned len, Value *s, const DecimalLayout &to,
                      Value *t) {
  unsigned tn = to.Digits, tlen = tn / 2 + 1;
  int places = std::max(0, static_cast<int>(tn) - to.Scale);
  int tpad = tn % 2 == 0;
  auto half = [&](int q) -> Value * {
    int i = q - tpad;
    int j = static_cast<int>(len) - places + i;
    if (i < 0 || i >= places || j < 0)
      return b.getInt8(0);
    return b.CreateAnd(b.CreateLoad(b.getInt8Ty(),
                                    byteAt(b, s, static_cast<unsigned>(j))),
                       15);
  };
  std::vector<Value *> out(tlen);
  for (unsigned i = 0; i < tlen; ++i) {
    Value *hi = half(static_cast<int>(2 * i));
    Value *lo = i + 1 == tlen ? b.getInt8(to.Signed ? 0xC : 0xF)
                              : half(static_cast<int>(2 * i + 1));
    out[i] = b.CreateOr(b.CreateShl(hi, 4), lo);
  }
  for (unsigned i = 0; i < tlen; ++i)
    b.CreateStore(out[i], byteAt(b, t, i));
}

// The move function of a source and a receiver layout: void (i8*, i8*).
Function *copyFunction(const DecimalLayout &from, const DecimalLayout &to) {
  Type *i8p = Type::getInt8PtrTy(getCtx());
  auto *ty = FunctionType::get(Type::getVoidTy(getCtx()), {i8p, i8p}, false);
  std::string name = "qmcob.dec.mov." + shapeName(from) + "." +
                     std::to_string(from.Scale) + "." + shapeName(to) + "." +
                     std::to_string(to.Scale);
  return leafFunction(name, ty, [&](Function *f) {
    IRB b(BasicBlock::Create(getCtx(), "entry", f));
    if (from.Packed)
      fillPackedCopy(b, from, f->getArg(0), to, f->getArg(1));
    else
      fillZonedCopy(b, from, f->getArg(0), to, f->getArg(1));
    b.CreateRetVoid();
  });
}

// The text-to-packed move function of a length and a receiver layout.
Function *textCopyFunction(unsigned len, const DecimalLayout &to) {
  Type *i8p = Type::getInt8PtrTy(getCtx());
  auto *ty = FunctionType::get(Type::getVoidTy(getCtx()), {i8p, i8p}, false);
  std::string name = "qmcob.dec.mov.x" + std::to_string(len) + "." +
                     shapeName(to) + "." + std::to_string(to.Scale);
  return leafFunction(name, ty, [&](Function *f) {
    IRB b(BasicBlock::Create(getCtx(), "entry", f));
    fillTextToPacked(b, len, f->getArg(0), to, f->getArg(1));
    b.CreateRetVoid();
  });
}

// The call of a move function of two i8* with the source's address and the
// receiver's; null when the receiver's address could not be made.
CallInst *callOnReceiver(Function *f, Value *source,
                         IdentifierExpression *receiver, const char *name) {
  CGExpr at;
  Value *address = at.getAddressOfExpr(receiver);
  if (hasCodegenError() || !address)
    return nullptr;
  return CallInst::Create(f->getFunctionType(), f,
                          {emitToI8Ptr(source), emitToI8Ptr(address)}, name,
                          currentBlock());
}

// An inline move into the receiver: the call of the move function that
// `make` gives for the receiver's layout, with the source's address. False
// when the receiver is not a packed (`packed`) or zoned item of that layout.
template <typename Make>
bool emitCopyInto(IdentifierExpression *receiver, bool packed, Value *source,
                  Make make) {
  DataDescription *item = receiver ? receiver->getDataDescription() : nullptr;
  DecimalLayout to;
  if (!item || !inlineDecimalLayout(item, to) || to.Packed != packed ||
      to.SignLayout != 0)
    return false;
  callOnReceiver(make(to), source, receiver, "");
  return true;
}

} // namespace

bool emitDecimalCopy(const CGExpr &source, Value *sourceAddress,
                     IdentifierExpression *receiver, bool packed) {
  if (source.getDigitNum() < 1 || source.getDigitNum() > 18 ||
      source.getScale() < 0)
    return false;
  DecimalLayout from;
  from.Packed = packed;
  from.Digits = source.getDigitNum();
  from.Scale = source.getScale();
  from.Signed = source.isSigned();
  return emitCopyInto(receiver, packed, sourceAddress,
                      [&](const DecimalLayout &to) {
                        return copyFunction(from, to);
                      });
}

namespace {

// The copy of a zoned layout: i1 (i8* from, i8* to), true when it copied.
// The bytes are read in the runs the NUMERIC test reads (the digits apart
// from an overpunched or separate sign byte), all before any is written.
Function *sameLayoutCopyFunction(const DecimalLayout &l) {
  Type *i8p = Type::getInt8PtrTy(getCtx());
  auto *ty = FunctionType::get(Type::getInt1Ty(getCtx()), {i8p, i8p}, false);
  return leafFunction("qmcob.dec.cpy." + shapeName(l), ty, [&](Function *f) {
    LLVMContext &ctx = getCtx();
    IRB b(BasicBlock::Create(ctx, "entry", f));
    BasicBlock *copy = BasicBlock::Create(ctx, "copy", f);
    BasicBlock *other = BasicBlock::Create(ctx, "other", f);
    Value *from = f->getArg(0), *to = f->getArg(1);
    unsigned n = l.Digits + (l.SignLayout >= 2);
    unsigned signAt = l.SignLayout == 0 ? l.Digits - 1
                      : l.SignLayout == 2 ? l.Digits
                                          : 0;
    auto [v, plain] = decodeDigits(b, l, from);
    Value *sign = b.CreateLoad(b.getInt8Ty(), byteAt(b, from, signAt));
    Value *positive =
        l.SignLayout <= 1
            ? b.CreateICmpEQ(b.CreateAnd(sign, 0xF0), b.getInt8(0x30))
            : b.CreateICmpEQ(sign, b.getInt8('+'));
    Value *same = b.CreateAnd(
        plain, b.CreateOr(positive, b.CreateICmpNE(v, b.getInt64(0))));
    b.CreateCondBr(same, copy, other);
    b.SetInsertPoint(other);
    b.CreateRet(b.getFalse());
    b.SetInsertPoint(copy);
    std::vector<std::pair<unsigned, unsigned>> runs; // (first byte, length)
    auto addRun = [&](unsigned at, unsigned end) {
      while (at < end) {
        unsigned left = end - at;
        unsigned w = left >= 8 ? 8 : left >= 4 ? 4 : left >= 2 ? 2 : 1;
        runs.emplace_back(at, w);
        at += w;
      }
    };
    addRun(signAt == 0 ? 1 : 0, signAt == 0 ? n : signAt);
    runs.emplace_back(signAt, 1);
    std::vector<Value *> words;
    for (auto [at, w] : runs) {
      Type *word = b.getIntNTy(8 * w);
      words.push_back(b.CreateAlignedLoad(
          word, b.CreateBitCast(byteAt(b, from, at), word->getPointerTo()),
          Align(1)));
    }
    for (size_t i = 0; i < runs.size(); ++i) {
      Type *word = words[i]->getType();
      b.CreateAlignedStore(
          words[i],
          b.CreateBitCast(byteAt(b, to, runs[i].first), word->getPointerTo()),
          Align(1));
    }
    b.CreateRet(b.getTrue());
  });
}

} // namespace

bool isZonedSameLayoutMove(DataDescription *source,
                           IdentifierExpression *receiver) {
  DataDescription *item = receiver ? receiver->getDataDescription() : nullptr;
  DecimalLayout from, to;
  return source && item && !source->getRenames() && !item->getRenames() &&
         !item->getBlankZero() && inlineDecimalLayout(source, from) &&
         inlineDecimalLayout(item, to) && !from.Packed && !to.Packed &&
         from.Signed && to.Signed && from.Digits == to.Digits &&
         from.Scale == to.Scale && from.SignLayout == to.SignLayout;
}

Value *emitZonedSameLayoutCopy(DataDescription *source, Value *sourceAddress,
                               IdentifierExpression *receiver) {
  DecimalLayout l;
  if (!isZonedSameLayoutMove(source, receiver) ||
      !inlineDecimalLayout(source, l))
    return nullptr;
  return callOnReceiver(sameLayoutCopyFunction(l), sourceAddress, receiver,
                        "copied");
}

bool emitTextToPacked(const CGExpr &source, Value *text,
                      IdentifierExpression *receiver) {
  auto *len = dyn_cast_or_null<ConstantInt>(source.getStrlen());
  if (source.getStorageType() != EVS_STRING || source.isNational() || !len ||
      !text->getType()->isPointerTy() || len->getZExtValue() < 1 ||
      len->getZExtValue() > 64)
    return false;
  auto n = static_cast<unsigned>(len->getZExtValue());
  return emitCopyInto(receiver, true, text, [n](const DecimalLayout &to) {
    return textCopyFunction(n, to);
  });
}

namespace {

// The PICTURE of a binary item of up to 18 digits that the 128-bit store
// writes: a plain data item, no RENAMES or dual value; else null.
ClausePicture *inlineBinaryPicture(IdentifierExpression *receiver) {
  if (!isa_and_nonnull<DataIdentifierExpression>(receiver))
    return nullptr;
  DataDescription *item = receiver->getDataDescription();
  UsageType u;
  ClausePicture *pic =
      item && !item->getRenames() ? shortDecimalPicture(item, u) : nullptr;
  return pic && isBinaryUsage(u) ? pic : nullptr;
}

// The binary writer: i32 (i8*, i128 value at `valueScale`), the steps of the
// runtime's decimal store into a binary item: scaling (the quotient cut
// toward zero), the size check, truncation to the PICTURE unless COMP-5 or
// the truncation option is off, the magnitude for an unsigned item, and
// the conversion to the storage: out of range a 2- or 4-byte
// item takes 0, an 8-byte one the nearest 64-bit value (COMP-5 the low 64
// bits).
Function *binaryWriterFunction(unsigned digits, int scale, bool isSigned,
                               bool comp5, int valueScale, bool checkSize) {
  bool trunc = CompileOption::getCompileOptionInstance()->isOptionTrunc() &&
               !comp5;
  unsigned width = signedBinarySize[digits];
  Type *i8p = Type::getInt8PtrTy(getCtx());
  Type *i128 = Type::getInt128Ty(getCtx());
  auto *ty = FunctionType::get(Type::getInt32Ty(getCtx()), {i8p, i128}, false);
  std::string name = "qmcob.bin.put." + std::to_string(digits) +
                     (isSigned ? "s" : "u") + std::to_string(scale) +
                     (comp5 ? "c" : "") + (trunc ? "t" : "") + ".i128s" +
                     std::to_string(valueScale) + (checkSize ? ".chk" : "");
  return leafFunction(name, ty, [&](Function *f) {
    LLVMContext &ctx = getCtx();
    IRB b(BasicBlock::Create(ctx, "entry", f));
    Value *p = f->getArg(0), *v = f->getArg(1);
    auto c128 = [&](int64_t x) { return ConstantInt::get(i128, x, true); };
    int diff = scale - valueScale;
    if (diff > 0)
      v = b.CreateMul(v, power10(128, static_cast<unsigned>(diff)));
    else if (diff < 0)
      v = -diff > 38 ? c128(0)
                     : dividePower10(b, v, static_cast<unsigned>(-diff), true,
                                     false);
    Constant *limit = power10(128, digits);
    if (checkSize) {
      BasicBlock *fits = BasicBlock::Create(ctx, "fits", f);
      BasicBlock *over = BasicBlock::Create(ctx, "over", f);
      Value *big = b.CreateOr(b.CreateICmpSGE(v, limit),
                              b.CreateICmpSLE(v, b.CreateNeg(limit)));
      b.CreateCondBr(big, over, fits);
      b.SetInsertPoint(over);
      b.CreateRet(b.getInt32(1));
      b.SetInsertPoint(fits);
    }
    if (trunc)
      v = dividePower10(b, v, digits, true, true);
    Value *neg = b.CreateICmpSLT(v, c128(0));
    if (!isSigned) {
      v = b.CreateSelect(neg, b.CreateNeg(v), v);
      neg = b.getFalse();
    }
    Value *bits;
    if (width < 8) {
      // Unsigned and not negative: 0 to 2^32-1; else -2^31 to 2^31-1.
      Value *inUnsigned = b.CreateICmpULE(v, c128(UINT32_MAX));
      Value *inSigned = b.CreateAnd(b.CreateICmpSGE(v, c128(INT32_MIN)),
                                    b.CreateICmpSLE(v, c128(INT32_MAX)));
      Value *in = isSigned ? inSigned
                           : b.CreateSelect(neg, inSigned, inUnsigned);
      bits = b.CreateSelect(in, v, c128(0));
    } else if (comp5) {
      bits = v;
    } else {
      v = b.CreateSelect(b.CreateICmpSGT(v, c128(INT64_MAX)), c128(INT64_MAX), v);
      bits = b.CreateSelect(b.CreateICmpSLT(v, c128(INT64_MIN)), c128(INT64_MIN),
                            v);
    }
    Type *storeTy = b.getIntNTy(width * 8);
    bits = b.CreateTrunc(bits, storeTy);
    if (!comp5)
      bits = b.CreateUnaryIntrinsic(Intrinsic::bswap, bits);
    b.CreateAlignedStore(bits, b.CreateBitCast(p, storeTy->getPointerTo()),
                         Align(1));
    b.CreateRet(b.getInt32(0));
  });
}

} // namespace

bool canStoreBinaryInline(const CGExpr &record, IdentifierExpression *receiver) {
  ClausePicture *pic = inlineBinaryPicture(receiver);
  if (!pic || record.getStorageType() != EVS_INT128)
    return false;
  int diff = std::max(0, pic->getScale() - record.getScale());
  return static_cast<int>(record.getDigitNum()) + diff <= 38;
}

Value *emitBinaryStore(Value *value, const CGExpr &record,
                       IdentifierExpression *receiver, bool checkSize) {
  DataDescription *item = receiver->getDataDescription();
  ClausePicture *pic = item->getPicture();
  CGExpr at;
  Value *address = at.getAddressOfExpr(receiver);
  if (hasCodegenError() || !address)
    return nullptr;
  Function *f = binaryWriterFunction(
      static_cast<unsigned>(pic->getDigitNum()), pic->getScale(),
      pic->isSigned(), usageOf(*item) == USAGE_COMP5, record.getScale(),
      checkSize);
  return CallInst::Create(f->getFunctionType(), f,
                          {emitToI8Ptr(address), emitIntResize(value, 128, true)},
                          "", currentBlock());
}

namespace {

// The digits and scale of an operand of the integer arithmetic, as the
// expression generator gives them; false when it is not one.
bool int128Shape(Expression *e, int &digits, int &scale) {
  if (auto *lit = dyn_cast<NumericLiteralExpression>(e)) {
    if ((lit->getLiteralType() != NLT_INTEGER &&
         lit->getLiteralType() != NLT_FIXED) ||
        lit->getDigitsNum() > 18 ||
        lit->getScale() < 0)
      return false;
    digits = lit->getDigitsNum();
    scale = lit->getScale();
    return true;
  }
  if (auto *id = dyn_cast<DataIdentifierExpression>(e)) {
    UsageType u;
    ClausePicture *pic =
        id->getReferenceMod() ? nullptr
                              : shortDecimalPicture(id->getDataDescription(), u);
    if (!pic || !(u == USAGE_DISPLAY || isPackedUsage(u) || isBinaryUsage(u)))
      return false;
    digits = pic->getDigitNum();
    scale = pic->getScale();
    return true;
  }
  auto *a = dyn_cast<ArithmeticExpression>(e);
  if (!a || a->isDoubleReturn())
    return false;
  int ld, ls;
  if (!int128Shape(a->getOperand1(), ld, ls))
    return false;
  switch (a->getArithmeticExprType()) {
  case AET_UNARY_PLUS:
  case AET_UNARY_MINUS:
    digits = ld;
    scale = ls;
    return true;
  case AET_ADD:
  case AET_SUB:
  case AET_MUL:
    break;
  default:
    return false;
  }
  int rd, rs;
  if (!a->getOperand2() || !int128Shape(a->getOperand2(), rd, rs))
    return false;
  if (a->getArithmeticExprType() == AET_MUL) {
    digits = ld + rd +
             (withinDigits(a->getOperand1()) && withinDigits(a->getOperand2())
                  ? 0
                  : 1);
    scale = ls + rs;
  } else {
    scale = std::max(ls, rs);
    digits = std::max(ld - ls, rd - rs) + scale + 1;
  }
  return digits <= 38;
}

} // namespace

bool fitsInt128Arithmetic(Expression *expr, int &digits, int &scale) {
  return int128Shape(expr, digits, scale);
}

bool withinDigits(Expression *expr) {
  if (auto *lit = dyn_cast<NumericLiteralExpression>(expr))
    return lit->getLiteralType() == NLT_INTEGER ||
           lit->getLiteralType() == NLT_FIXED;
  if (auto *id = dyn_cast<DataIdentifierExpression>(expr)) {
    DataDescription *item = id->getDataDescription();
    DecimalLayout l;
    return !id->getReferenceMod() && item && !item->getRenames() &&
           inlineDecimalLayout(item, l) && (!l.Packed || l.Digits % 2 == 1);
  }
  auto *a = dyn_cast<ArithmeticExpression>(expr);
  if (!a || a->isDoubleReturn())
    return false;
  switch (a->getArithmeticExprType()) {
  case AET_UNARY_PLUS:
  case AET_UNARY_MINUS:
    return withinDigits(a->getOperand1());
  case AET_ADD:
  case AET_SUB:
  case AET_MUL:
    return a->getOperand2() && withinDigits(a->getOperand1()) &&
           withinDigits(a->getOperand2());
  default:
    return false;
  }
}

} // namespace qmcob
