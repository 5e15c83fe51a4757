// Byte images as steps: building them, cutting them and writing them at run
// time with fills and doubling copies.
#include "ImagePlan.h"

#include "AST/DescriptionData.h"
#include "CGControlFlow.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/CGEmit.h"
#include "Codegen/LiteralPool.h"
#include "QmAssert.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/IRBuilder.h"

#include <algorithm>

using namespace llvm;

namespace qmcob {

namespace {

// Units up to this size are merged with their neighbours and repeated
// images up to it are written out.
constexpr uint64_t SmallUnit = 4096;

bool isPlain(const std::string &unit, uint64_t length) {
  return length == unit.size();
}

// Repeats the first `filled` bytes at `at` until `total` bytes are written,
// doubling the written part with each copy.
void doubleUp(IRBuilder<> &b, Value *at, uint64_t filled, uint64_t total,
              const std::function<Value *(uint64_t)> &length) {
  Value *falseBit = b.getFalse();
  while (filled < total) {
    uint64_t k = std::min(filled, total - filled);
    llvmMemcpyi32().callFunc(
        {b.CreateConstInBoundsGEP1_64(b.getInt8Ty(), at, filled), at,
         length(k), b.getInt32(1), falseBit});
    filled += k;
  }
}

} // namespace

void ImagePlan::push(Step s) {
  Size = s.Offset + s.Length;
  Steps.push_back(std::move(s));
}

void ImagePlan::bytes(const std::string &s) {
  if (s.empty())
    return;
  if (!Steps.empty()) {
    Step &last = Steps.back();
    if (last.Kind == Write && isPlain(last.Unit, last.Length) &&
        last.Offset + last.Length == Size &&
        last.Unit.size() + s.size() <= SmallUnit) {
      last.Unit += s;
      last.Length += s.size();
      Size += s.size();
      return;
    }
  }
  if (s.size() > 256 && s.find_first_not_of(s[0]) == std::string::npos)
    return fill(s.substr(0, 1), s.size());
  Step w;
  w.Offset = Size;
  w.Length = s.size();
  w.Unit = s;
  push(std::move(w));
}

void ImagePlan::fill(const std::string &unit, uint64_t n) {
  if (!n || unit.empty())
    return;
  if (n <= 256 || n <= unit.size()) {
    std::string s;
    while (s.size() < n)
      s += unit;
    s.resize(n);
    return bytes(s);
  }
  Step w;
  w.Offset = Size;
  w.Length = n;
  w.Unit = unit;
  push(std::move(w));
}

void ImagePlan::constant(Constant *c, uint64_t size, uint64_t n) {
  if (!size || !n)
    return;
  Step s;
  s.Kind = Copy;
  s.Offset = Size;
  s.Length = size * n;
  s.Period = size;
  s.Source = c;
  push(std::move(s));
}

void ImagePlan::gap(uint64_t n) {
  if (!n)
    return;
  Size += n;
  Dense = false;
}

void ImagePlan::append(const ImagePlan &p) {
  uint64_t base = Size;
  for (const Step &s : p.Steps) {
    if (base + s.Offset > Size)
      gap(base + s.Offset - Size);
    if (s.Kind == Write) {
      if (isPlain(s.Unit, s.Length))
        bytes(s.Unit);
      else
        fill(s.Unit, s.Length);
      continue;
    }
    Step t = s;
    t.Offset += base;
    push(std::move(t));
  }
  if (base + p.Size > Size)
    gap(base + p.Size - Size);
}

void ImagePlan::repeat(const ImagePlan &one, uint64_t times) {
  if (!times || !one.Size)
    return;
  if (times == 1)
    return append(one);
  uint64_t total = one.Size * times;
  if (one.Dense && one.Size <= SmallUnit && !one.hasCopies())
    return fill(one.flatten(), total);
  uint64_t base = Size;
  Step s;
  s.Offset = base;
  s.Length = total;
  s.Period = one.Size;
  if (one.Dense) {
    // The first copy, then copies of what is written.
    append(one);
    s.Kind = Replicate;
  } else {
    // Gaps must stay as they are in every copy: one copy at a time.
    s.Kind = Loop;
    s.Body = std::make_shared<ImagePlan>(one);
    Dense = false;
  }
  push(std::move(s));
}

void ImagePlan::resize(uint64_t n, char pad) {
  if (n >= Size) {
    fill(std::string(1, pad), n - Size);
    return;
  }
  std::vector<Step> kept;
  for (Step &s : Steps) {
    if (s.Offset >= n)
      break;
    if (s.Offset + s.Length > n) {
      uint64_t left = n - s.Offset;
      if (s.Kind == Loop) {
        // Whole copies only; the cut copy's bytes stay as they are.
        left -= left % s.Period;
        Dense = false;
      } else if (s.Kind == Write && isPlain(s.Unit, s.Length)) {
        s.Unit.resize(left);
      }
      s.Length = left;
    }
    if (s.Length)
      kept.push_back(std::move(s));
  }
  Steps = std::move(kept);
  Size = n;
}

ImagePlan ImagePlan::ofItem(
    DataDescription &item, uint64_t times,
    const std::function<ImagePlan(DataDescription &)> &member,
    const std::function<ImagePlan(DataDescription &)> &leaf) {
  ImagePlan one;
  if (item.isGroupItem()) {
    for (auto it = item.getChildrenBegin(), end = item.getChildrenEnd();
         it != end; ++it) {
      DataDescription *child = *it;
      if (!child->isRedefineSubject() && child->getLevelNum() != 88 &&
          child->getLevelNum() != 66)
        one.append(member(*child));
    }
  } else {
    one = leaf(item);
  }
  ImagePlan out;
  out.repeat(one, times);
  return out;
}

bool ImagePlan::hasCopies() const {
  for (const Step &s : Steps)
    if (s.Kind == Copy || (s.Kind == Loop && s.Body->hasCopies()))
      return true;
  return false;
}

void ImagePlan::flattenInto(std::string &out, uint64_t at) const {
  for (const Step &s : Steps) {
    uint64_t o = at + s.Offset;
    switch (s.Kind) {
    case Write:
      for (uint64_t i = 0; i < s.Length; ++i)
        out[o + i] = s.Unit[i % s.Unit.size()];
      break;
    case Replicate:
      for (uint64_t i = s.Period; i < s.Length; ++i)
        out[o + i] = out[o + i % s.Period];
      break;
    case Loop:
      for (uint64_t i = 0; i + s.Period <= s.Length; i += s.Period)
        s.Body->flattenInto(out, o + i);
      break;
    case Copy:
      QM_UNREACHABLE("an image holding a constant has no bytes");
    }
  }
}

std::string ImagePlan::flatten() const {
  QM_ASSERT(Size <= ConstantLimit,
            "a large image is written at run time");
  std::string out(Size, '\0');
  flattenInto(out, 0);
  return out;
}

void ImagePlan::emit(Value *addr, Value *live) const {
  IRBuilder<> b(currentBlock());
  Value *none = b.getInt32(0);
  auto length = [&](uint64_t k) -> Value * {
    return b.CreateSelect(live, b.getInt32(static_cast<uint32_t>(k)), none);
  };
  for (const Step &s : Steps) {
    b.SetInsertPoint(currentBlock());
    Value *at = b.CreateConstInBoundsGEP1_64(b.getInt8Ty(), addr, s.Offset);
    switch (s.Kind) {
    case Write: {
      if (s.Unit.size() == 1) {
        llvmMemseti32().callFunc({at, b.getInt8(static_cast<uint8_t>(s.Unit[0])),
                                  length(s.Length), b.getInt32(1),
                                  b.getFalse()});
        break;
      }
      uint64_t first = std::min<uint64_t>(s.Unit.size(), s.Length);
      llvmMemcpyi32().callFunc(
          {at, LiteralPool::getLiteralPool()->lookup(s.Unit.substr(0, first)),
           length(first), b.getInt32(1), b.getFalse()});
      doubleUp(b, at, first, s.Length, length);
      break;
    }
    case Copy: {
      auto *g = createGlobal(s.Source->getType(), GlobalValue::PrivateLinkage,
                             s.Source, "bigvalue.unit", 0, true);
      llvmMemcpyi32().callFunc({at, emitBitCast(g, b.getInt8PtrTy()),
                                length(s.Period), b.getInt32(1),
                                b.getFalse()});
      doubleUp(b, at, s.Period, s.Length, length);
      break;
    }
    case Replicate:
      doubleUp(b, at, s.Period, s.Length, length);
      break;
    case Loop: {
      // for (i = 0; live && i < count; ++i) Body at (at + i * Period)
      Type *i64 = b.getInt64Ty();
      AllocaInst *counter = emitEntryAlloca(i64, 8, "image.copy");
      b.CreateStore(b.getInt64(0), counter);
      BasicBlock *cond = createBlockAfter("image.cond", currentBlock());
      BasicBlock *body = createBlockAfter("image.body", cond);
      BasicBlock *end = createBlockAfter("image.end", body);
      emitCondBr(live, cond, end);
      setCurrent(cond);
      b.SetInsertPoint(cond);
      Value *i = b.CreateLoad(i64, counter);
      emitCondBr(b.CreateICmpULT(i, b.getInt64(s.Length / s.Period)), body,
                 end);
      setCurrent(body);
      b.SetInsertPoint(body);
      s.Body->emit(b.CreateInBoundsGEP(b.getInt8Ty(), at,
                                       b.CreateMul(i, b.getInt64(s.Period))),
                   live);
      b.SetInsertPoint(currentBlock());
      b.CreateStore(b.CreateAdd(i, b.getInt64(1)), counter);
      emitBr(cond);
      setCurrent(end);
      break;
    }
    }
  }
}

} // namespace qmcob
