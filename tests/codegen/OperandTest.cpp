// The operand descriptor's layout and filling, typed temporaries, the pool of
// temporaries and the literal pool.
#include "ASTBuild.h"
#include "CodegenTestUtil.h"

#include "Codegen/CGEmit.h"
#include "Codegen/LiteralPool.h"
#include "Codegen/PredefVarPool.h"
#include "Codegen/PredefinedVariables.h"

#include "llvm/IR/DataLayout.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/IntrinsicInst.h"
#include "llvm/IR/Operator.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

using namespace qmcob;
using namespace cgtest;

namespace {

// The constant stored into field `f` of the descriptor slot, or -1 when the
// function stores nothing there. A field is stored on its own, as part of a
// 64-bit word of the descriptor, or copied with the whole descriptor from a
// module constant of its five words.
long long storedField(llvm::Function *fn, llvm::Value *slot, unsigned f) {
  // Byte offsets of the eight fields: six 32-bit integers, the 8-byte data at 24, the last integer
  // at 32. Dividing by 8 gives the word and the remainder gives the place in it. Field 3, at 12,
  // is word 1 shifted right by 32 bits.
  static const unsigned offset[8] = {0, 4, 8, 12, 16, 20, 24, 32};
  // Later writes replace earlier ones as the walk goes on, so the result is the last write in
  // block order. That equals the value at run time as long as the code is straight-line. Besides
  // -1, the result -2 stands for a value that isn't an integer constant.
  long long last = -1;
  for (llvm::BasicBlock &bb : *fn)
    for (llvm::Instruction &i : bb) {
      if (auto *copy = llvm::dyn_cast<llvm::MemCpyInst>(&i)) {
        // The copy takes plain byte pointers, so the casts have to be stripped before its target
        // can be compared with the slot.
        if (copy->getRawDest()->stripPointerCasts() != slot)
          continue;
        auto *image = llvm::cast<llvm::GlobalVariable>(
            copy->getRawSource()->stripPointerCasts());
        EXPECT_TRUE(image->isConstant());
        auto *len = llvm::cast<llvm::ConstantInt>(copy->getLength());
        // A copy has to cover the whole 40-byte descriptor; otherwise reading an arbitrary field
        // out of its source would not be justified.
        EXPECT_EQ(len->getZExtValue(), 40u);
        auto *w = llvm::dyn_cast<llvm::ConstantInt>(
            image->getInitializer()->getAggregateElement(offset[f] / 8));
        // Narrowing to 32 bits drops the neighbouring field, and the signed cast keeps a negative
        // value negative. The low half of a word is the field at the lower address, as on
        // little-endian x86-64.
        last = w ? static_cast<int32_t>(static_cast<uint32_t>(
                       w->getZExtValue() >> (8 * (offset[f] % 8))))
                 : -2;
        continue;
      }
      auto *st = llvm::dyn_cast<llvm::StoreInst>(&i);
      if (!st)
        continue;
      llvm::Value *p = st->getPointerOperand();
      if (auto *bc = llvm::dyn_cast<llvm::BitCastInst>(p))
        p = bc->getOperand(0);
      auto *c = llvm::dyn_cast<llvm::ConstantInt>(st->getValueOperand());
      // Tells word stores from field stores by the address: the slot itself is word 0, a GEP with
      // one index steps over whole words, and a GEP with two indices selects a struct member and
      // is handled further down.
      if (p == slot || (llvm::isa<llvm::GetElementPtrInst>(p) &&
                        llvm::cast<llvm::GetElementPtrInst>(p)
                                ->getNumIndices() == 1)) {
        // A word store: the slot itself or word `w` of it.
        unsigned w = 0;
        if (p != slot) {
          auto *gep = llvm::cast<llvm::GetElementPtrInst>(p);
          llvm::Value *base = gep->getPointerOperand();
          if (auto *bc = llvm::dyn_cast<llvm::BitCastInst>(base))
            base = bc->getOperand(0);
          auto *idx = llvm::dyn_cast<llvm::ConstantInt>(gep->getOperand(1));
          // A store through another base, or at an index not known at compile time, can't be
          // assigned to a word of this slot and is passed over.
          if (base != slot || !idx)
            continue;
          w = static_cast<unsigned>(idx->getZExtValue());
        }
        // Data is left out because it fills a whole word, and the extraction below would return
        // just its lower 32 bits.
        if (offset[f] / 8 != w || f == QmcobOperand::F_DATA)
          continue;
        if (!c) {
          last = -2;
          continue;
        }
        uint64_t bits = c->getZExtValue() >> (8 * (offset[f] % 8));
        last = static_cast<int32_t>(static_cast<uint32_t>(bits));
        continue;
      }
      auto *gep = llvm::dyn_cast<llvm::GetElementPtrInst>(p);
      // A member address has two indices, the leading one for the struct itself and then the field
      // number, which is operand 2 of the GEP.
      if (!gep || gep->getPointerOperand() != slot || gep->getNumIndices() != 2)
        continue;
      auto *idx = llvm::dyn_cast<llvm::ConstantInt>(gep->getOperand(2));
      if (!idx || idx->getZExtValue() != f)
        continue;
      if (c)
        last = c->getSExtValue();
      else
        last = -2; // a computed value
    }
  return last;
}

TEST(OperandTest, DescriptorLayoutMatchesTheRuntime) {
  CodegenFixture fx;
  llvm::StructType *t = QmcobOperand::getLLVMType();
  // LLVM gives a second struct created under a taken name a numeric suffix, so the type has to be
  // made once and handed out again for the name below to hold.
  EXPECT_EQ(t, QmcobOperand::getLLVMType());
  EXPECT_EQ(t->getName(), "struct.cob_operand");
  const llvm::StructLayout *sl = fx.Top->getDataLayout()->getStructLayout(t);
  EXPECT_EQ(sl->getSizeInBytes(), 40u);
  // Six 4-byte integers end at byte 24, which is already a multiple of 8, so no padding comes
  // before the data. The last integer ends at 36, and 4 bytes of tail padding bring the size to
  // 40.
  EXPECT_EQ(sl->getElementOffset(QmcobOperand::F_DATA), 24u);
  EXPECT_EQ(sl->getElementOffset(QmcobOperand::F_IS_COMP5), 32u);
  EXPECT_EQ(CodegenFixture::print(t),
            "%struct.cob_operand = type { i32, i32, i32, i32, i32, i32, "
            "%union.data, i32 }");
  EXPECT_EQ(fx.module()->getTargetTriple(), "x86_64-pc-linux-gnu");
}

TEST(OperandTest, AlphabetHandleFindsTheCollatingSequenceGlobal) {
  CodegenFixture fx;
  llvm::StructType *t = SpecialNamesAlphabet::getLLVMType();
  EXPECT_EQ(t, SpecialNamesAlphabet::getLLVMType());
  EXPECT_EQ(CodegenFixture::print(t),
            "%special_name_alphabet.type = type { i32, [256 x i32] }");
  llvm::GlobalVariable *g = createGlobal(t, llvm::GlobalValue::InternalLinkage,
                                         llvm::Constant::getNullValue(t),
                                         "default_special_names_alphabet", 4);
  // The name is set before the handle is built, and the handle then resolves it to the global
  // created above.
  fx.Top->setCollatingSequenceName("default_special_names_alphabet");
  fx.startFunction("ALPHA");
  SpecialNamesAlphabet a;
  EXPECT_EQ(a.getValue(), g);
  a.setType(3);
  // The address of the sequence itself: a constant, the global's start.
  llvm::Value *addr = a.loadAddr();
  EXPECT_TRUE(llvm::isa<llvm::Constant>(addr));
  EXPECT_EQ(addr->stripPointerCasts(), g);
  fx.finishFunction();
  fx.expectVerified();
}

TEST(OperandTest, DataItemsAreDescribedByUsage) {
  struct Case {
    const char *Picture;
    UsageType Usage;
    bool ByRef;
    // Kind follows the digits of a binary item: 4 digits give 2, 5 and 9 give 3, 18 give 4, 19
    // give 5. StrLen counts characters for the string kind, even for packed items: S9(7)V99 gives
    // 9, though it occupies 5 bytes. National 9(5) gives 10, two bytes a digit.
    long long Kind, StrLen, Digits, Scale, Sign, Comp5;
  } cases[] = {
      {"S9(7)V99", USAGE_COMP3, false, 9, 9, 9, 2, 1, 0},
      {"S9(4)", USAGE_COMP, false, 2, 0, 4, 0, 1, 0},
      {"9(5)", USAGE_BINARY, false, 3, 0, 5, 0, 0, 0},
      {"9(9)", USAGE_COMP, true, 3, 0, 9, 0, 0, 0},
      {"9(18)", USAGE_COMP5, false, 4, 0, 18, 0, 0, 1},
      {"9(19)", USAGE_BINARY, false, 5, 0, 19, 0, 0, 0},
      {"X(10)", USAGE_NONE, false, 9, 10, 0, 0, 0, 0},
      {"9(5)", USAGE_NATIONAL, false, 9, 10, 5, 0, 0, 0},
      {"S9(3)V9", USAGE_DISPLAY, false, 9, 4, 4, 1, 1, 0},
      {"", USAGE_COMP2, false, 8, 0, 0, 0, 0, 0},
      {"", USAGE_POINTER, false, 10, 0, 0, 0, 0, 0},
  };
  CodegenFixture fx;
  int n = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.Picture) + " usage " + std::to_string(c.Usage));
    // All cases share one module, so each function needs a name of its own.
    llvm::Function *fn = fx.startFunction("DESC" + std::to_string(n++));
    auto *op = llvm::cast<QmcobOperand>(
        PredefVarPool::getPredefPoolInstance()->getVar(PredefinedVar::VT_OPERAND));
    op->initialize();
    DataDescription *d = item(1, "D", c.Picture, c.Usage);
    // The value has to suit the row: an i16, i32, i64 or double where the item is passed by value,
    // and a pointer otherwise. The by-reference 9(9) row and the 19-digit row, whose kind is 5,
    // keep the pointer.
    llvm::Value *v = fx.nullI8();
    if (c.Usage == USAGE_COMP && !c.ByRef)
      v = llvm::ConstantInt::get(llvm::Type::getInt16Ty(fx.ctx()), 7);
    else if (c.Usage == USAGE_BINARY && c.Kind == 3)
      v = fx.i32(7);
    else if (c.Usage == USAGE_COMP5)
      v = llvm::ConstantInt::get(llvm::Type::getInt64Ty(fx.ctx()), 7);
    else if (c.Usage == USAGE_COMP2)
      v = llvm::ConstantFP::get(llvm::Type::getDoubleTy(fx.ctx()), 1.0);
    op->setOperand(d, v, c.ByRef);
    llvm::Value *slot = op->getValue();
    EXPECT_EQ(storedField(fn, slot, QmcobOperand::F_STORAGE_TYPE), c.Kind);
    EXPECT_EQ(storedField(fn, slot, QmcobOperand::F_STR_LEN), c.StrLen);
    EXPECT_EQ(storedField(fn, slot, QmcobOperand::F_DIGIT_NUM), c.Digits);
    EXPECT_EQ(storedField(fn, slot, QmcobOperand::F_SCALE), c.Scale);
    EXPECT_EQ(storedField(fn, slot, QmcobOperand::F_IS_SIGNED), c.Sign);
    EXPECT_EQ(storedField(fn, slot, QmcobOperand::F_IS_COMP5), c.Comp5);
    // The category isn't in the table; it is compared with what the item itself reports.
    EXPECT_EQ(storedField(fn, slot, QmcobOperand::F_DATA_CATEGORY),
              static_cast<long long>(d->getDataCategory()));
    fx.finishFunction();
    // The pooled operand has its slot in the function just finished. Handing it out again in the
    // next function would make that one use another function's stack slot, which the verifier
    // rejects.
    PredefVarPool::getPredefPoolInstance()->clear();
  }
  fx.expectVerified();
}

TEST(OperandTest, ExpressionsAreDescribedByStorageKind) {
  CodegenFixture fx;
  llvm::Function *fn = fx.startFunction("EXPR");
  QmcobOperand op;
  op.initialize();
  CGExpr e;
  e.setStorageType(EVS_STRING);
  e.setDataCategory(DC_ALPHANUMERIC);
  // The expression has neither length nor digits yet, so the two checks below read what
  // initialize() left in the slot.
  op.setOperand(e, fx.nullI8(), false);
  // Without a length value the cleared length stays 0; no digits stored.
  EXPECT_EQ(storedField(fn, op.getValue(), QmcobOperand::F_STR_LEN), 0);
  EXPECT_EQ(storedField(fn, op.getValue(), QmcobOperand::F_DIGIT_NUM), 0);
  e.setStrlen(fx.i32(12));
  e.setDigitNum(3);
  op.setOperand(e, fx.nullI8(), false);
  EXPECT_EQ(storedField(fn, op.getValue(), QmcobOperand::F_STR_LEN), 12);
  EXPECT_EQ(storedField(fn, op.getValue(), QmcobOperand::F_DIGIT_NUM), 3);
  CGExpr d;
  d.setStorageType(EVS_DOUBLE);
  d.setDigitNum(9);
  // The operand isn't initialized again before this call, so the slot still holds the 3 stored
  // above. Reading 3 and not 9 afterwards shows that a double expression stores no digit count.
  op.setOperand(d, llvm::ConstantFP::get(llvm::Type::getDoubleTy(fx.ctx()), 2),
                false);
  EXPECT_EQ(storedField(fn, op.getValue(), QmcobOperand::F_DIGIT_NUM), 3);
  fx.finishFunction();
  fx.expectVerified();
}

// The source of each descriptor copy in the function, in order.
std::vector<llvm::GlobalVariable *> copySources(llvm::Function *fn) {
  std::vector<llvm::GlobalVariable *> out;
  for (llvm::BasicBlock &bb : *fn)
    for (llvm::Instruction &i : bb)
      if (auto *copy = llvm::dyn_cast<llvm::MemCpyInst>(&i))
        out.push_back(llvm::cast<llvm::GlobalVariable>(
            copy->getRawSource()->stripPointerCasts()));
  return out;
}

TEST(OperandTest, EqualDescriptorsShareOneImageAndRuntimeFieldsAreStored) {
  CodegenFixture fx;
  llvm::Function *fn = fx.startFunction("IMAGES");
  QmcobOperand op;
  DataDescription *a = item(1, "A", "S9(7)V99", USAGE_COMP3);
  DataDescription *b = item(1, "B", "X(10)", USAGE_NONE);
  // The first and third rounds describe the same item, and so must copy from the same constant;
  // the second differs in its length and digits and needs its own.
  for (DataDescription *d : {a, b, a}) {
    op.initialize();
    op.setOperand(d, fx.nullI8(), false);
  }
  std::vector<llvm::GlobalVariable *> src = copySources(fn);
  ASSERT_EQ(src.size(), 3u);
  EXPECT_EQ(src[0], src[2]);
  EXPECT_NE(src[0], src[1]);
  EXPECT_TRUE(src[0]->hasPrivateLinkage());
  // Nothing but the copies fills the slot: no field store is left.
  for (llvm::BasicBlock &bb : *fn)
    for (llvm::Instruction &i : bb)
      EXPECT_FALSE(llvm::isa<llvm::StoreInst>(&i)) << CodegenFixture::print(&i);
  // A length known only at run time: the copy holds 0 there, and the one
  // store after it sets the field.
  llvm::GlobalVariable *len = createGlobal(
      llvm::Type::getInt32Ty(fx.ctx()), llvm::GlobalValue::InternalLinkage,
      fx.i32(5), "LEN", 4);
  CGExpr e;
  e.setStorageType(EVS_STRING);
  e.setDataCategory(DC_ALPHANUMERIC);
  // The length is a load instruction and not a constant, so it can't be part of a module constant.
  e.setStrlen(emitLoad(llvm::Type::getInt32Ty(fx.ctx()), len, 4));
  op.initialize();
  op.setOperand(e, fx.nullI8(), false);
  // The list is gathered again over the whole function, so the three earlier copies come first and
  // index 3 is the new one.
  src = copySources(fn);
  ASSERT_EQ(src.size(), 4u);
  // Word 2 covers bytes 16 to 23 of the descriptor, and its upper 32 bits are the field at byte
  // 20.
  auto *w = llvm::cast<llvm::ConstantInt>(
      src[3]->getInitializer()->getAggregateElement(2u));
  EXPECT_EQ(w->getZExtValue() >> 32, 0u); // the length half of word 2
  // The copy alone would read as 0. Getting -2 proves that the computed store stands after the
  // copy and isn't overwritten by it, while the category still comes from the copy.
  EXPECT_EQ(storedField(fn, op.getValue(), QmcobOperand::F_STR_LEN), -2);
  EXPECT_EQ(storedField(fn, op.getValue(), QmcobOperand::F_DATA_CATEGORY),
            DC_ALPHANUMERIC);
  fx.finishFunction();
  fx.expectVerified();
}

TEST(OperandTest, TemporariesStandBeforeFirstAndLoadAsTheirKind) {
  CodegenFixture fx;
  llvm::Function *fn = fx.startFunction("TEMPS");
  Int32Var a, b;
  EXPECT_EQ(a.getName(), "int32var");
  // Both temporaries ask for the same name, and names within a function are unique in LLVM, so the
  // second one is renamed.
  EXPECT_NE(b.getName(), a.getName());
  a.initialize();
  a.setValue(5u);
  llvm::Value *loaded = a.loadValue();
  EXPECT_TRUE(loaded->getType()->isIntegerTy(32));
  Str32767 s;
  size_t before = fn->getEntryBlock().size();
  s.initialize();
  // An unchanged instruction count means that initializing the large text buffer emits nothing:
  // its bytes aren't cleared.
  EXPECT_EQ(fn->getEntryBlock().size(), before);
  llvm::Value *p = s.loadValue();
  // For a text buffer loadValue yields the address, cast to a byte pointer, whereas the integer
  // temporary above yields the loaded i32.
  EXPECT_TRUE(llvm::isa<llvm::BitCastInst>(p));
  DoubleVar dv;
  dv.setValue(1.5);
  // Code is appended to the entry block, so its last instruction is the store just emitted. The
  // same holds for the later uses of back(), which must directly follow the call they check.
  auto *dstore = llvm::cast<llvm::StoreInst>(&fn->getEntryBlock().back());
  EXPECT_EQ(dstore->getAlign().value(), 4u);
  auto *dload = llvm::cast<llvm::LoadInst>(dv.loadValue());
  EXPECT_EQ(dload->getAlign().value(), 8u);
  // Every slot stands before "first".
  bool seenFirst = false;
  for (llvm::Instruction &i : fn->getEntryBlock()) {
    if (&i == fx.Top->getFirstInst())
      seenFirst = true;
    // The marker is excluded since it may be a stack slot itself. The variables were made after
    // other code had been emitted, so this shows that their slots are inserted at the marker and
    // not at the current end of the block.
    if (llvm::isa<llvm::AllocaInst>(&i) && &i != fx.Top->getFirstInst()) {
      EXPECT_FALSE(seenFirst) << CodegenFixture::print(&i);
    }
  }
  // The 4 MiB buffer is module storage, not a stack slot.
  Str4194304 big;
  EXPECT_TRUE(llvm::isa<llvm::GlobalVariable>(big.getValue()));
  big.loadValue();
  // A field store with a byte swap of a 2-byte constant stores the swapped
  // constant; one byte is not swapped.
  QmcobOperand rec;
  auto storedValue = [&] {
    auto *st = llvm::cast<llvm::StoreInst>(&fn->getEntryBlock().back());
    auto *c = llvm::dyn_cast<llvm::ConstantInt>(st->getValueOperand());
    // All ones stands for a value that isn't a constant, so such a store fails the comparisons
    // below instead of crashing.
    return c ? c->getZExtValue() : ~0ull;
  };
  // 258 is 0x0102, and with its two bytes exchanged it is 0x0201. The swap is worked out while
  // generating, which is why no call of the swap intrinsic may appear afterwards.
  rec.setField(2, 258L, 1, "fld", true);
  EXPECT_EQ(storedValue(), 0x0201u);
  rec.setField(1, 1L, 0, "fld", true);
  EXPECT_EQ(storedValue(), 1u);
  EXPECT_EQ(fx.countCalls("llvm.bswap.i16"), 0u);
  // A computed value is stored with the alignment the member really has:
  // its width in the descriptor slot, 1 in a packed record of alignment 1.
  rec.setField(8, llvm::ConstantInt::get(llvm::Type::getInt64Ty(fx.ctx()), 1),
               QmcobOperand::F_DATA, "fld", false);
  EXPECT_EQ(llvm::cast<llvm::StoreInst>(&fn->getEntryBlock().back())
                ->getAlign()
                .value(),
            8u);
  // In the packed struct the i16 stands at offset 1. A store that claimed its natural alignment of
  // 2 would promise something untrue to LLVM.
  llvm::StructType *packed = llvm::StructType::get(
      fx.ctx(),
      {llvm::Type::getInt8Ty(fx.ctx()), llvm::Type::getInt16Ty(fx.ctx())}, true);
  llvm::GlobalVariable *block = createGlobal(
      packed, llvm::GlobalValue::InternalLinkage,
      llvm::Constant::getNullValue(packed), "packed_block", 1);
  // The last argument replaces the operand's own slot as the record that is written to.
  rec.setField(2, llvm::ConstantInt::get(llvm::Type::getInt16Ty(fx.ctx()), 1),
               1, "fld", true, block);
  EXPECT_EQ(llvm::cast<llvm::StoreInst>(&fn->getEntryBlock().back())
                ->getAlign()
                .value(),
            1u);
  fx.finishFunction();
  fx.expectVerified();
}

TEST(OperandTest, PoolReusesTheLongestFreeTemporary) {
  CodegenFixture fx;
  fx.startFunction("POOL");
  PredefVarPool *pool = PredefVarPool::getPredefPoolInstance();
  // The pool is one shared instance, so leftovers of earlier code would upset the identities and
  // the free count checked below.
  pool->clear();
  PredefinedVar *a = pool->getVar(PredefinedVar::VT_STR32767);
  PredefinedVar *b = pool->getVar(PredefinedVar::VT_STR32767);
  EXPECT_NE(a, b);
  // Free temporaries wait in a queue. After this release it holds a, b; taking one gives a and
  // leaves b. Releasing a again puts it behind b, so the next two requests give b and then a.
  pool->releaseAll();
  EXPECT_EQ(pool->getVar(PredefinedVar::VT_STR32767), a);
  pool->releaseAll();
  EXPECT_EQ(pool->getVar(PredefinedVar::VT_STR32767), b);
  EXPECT_EQ(pool->getVar(PredefinedVar::VT_STR32767), a);
  pool->releaseAll();
  // Nothing is in use any more, so a second release must not enter a temporary twice; the free
  // count stays at 2.
  pool->releaseAll();
  EXPECT_EQ(pool->getFreeCount(PredefinedVar::VT_STR32767), 2u);
  pool->clear();
  PredefinedVar *c = pool->getVar(PredefinedVar::VT_STR32767);
  EXPECT_NE(c, a);
  EXPECT_NE(c, b);
  EXPECT_TRUE(llvm::isa<Str32767>(c));
  EXPECT_FALSE(llvm::isa<QmcobOperand>(c));
  pool->clear();
  fx.finishFunction();
}

// The block runs in a child process, so the fixture and its function are created there and the
// test process is left untouched. File blocks are a kind the pool doesn't serve, and the message
// on the error output has to contain the given text.
TEST(OperandTestDeathTest, PoolRefusesFileBlocks) {
  EXPECT_DEATH(
      {
        CodegenFixture fx;
        fx.startFunction("DEATH");
        PredefVarPool::getPredefPoolInstance()->getVar(PredefinedVar::VT_FCD);
      },
      "unknown type");
}

TEST(OperandTest, LiteralPoolMakesOnePrivateConstantPerText) {
  CodegenFixture fx;
  fx.startFunction("LIT");
  LiteralPool *pool = LiteralPool::getLiteralPool();
  llvm::Value *p1 = pool->lookup("ABCDE");
  llvm::Value *p2 = pool->lookup("ABCDE");
  llvm::Value *p3 = pool->lookup("ABCDF");
  // lookup returns an address computed from the global, so the global has to be dug out before two
  // texts can be compared by identity. GEPOperator matches constant expressions as well as
  // instructions.
  auto global = [](llvm::Value *p) {
    return llvm::cast<llvm::GlobalVariable>(
        llvm::cast<llvm::GEPOperator>(p)->getPointerOperand());
  };
  auto *g1 = global(p1), *g2 = global(p2);
  EXPECT_EQ(g1, g2);
  EXPECT_NE(g1, global(p3));
  // The array is as long as the text, 5 bytes, with no terminating zero, so users of the address
  // have to know the length themselves.
  EXPECT_EQ(CodegenFixture::print(g1),
            "@.str = private unnamed_addr constant [5 x i8] c\"ABCDE\"");
  EXPECT_TRUE(g1->isConstant());
  EXPECT_TRUE(g1->hasGlobalUnnamedAddr());
  // The address of the text's first byte.
  EXPECT_TRUE(llvm::cast<llvm::GEPOperator>(p1)->hasAllZeroIndices());
  EXPECT_TRUE(p1->getType()->isPointerTy());
  // The length is given explicitly so that the zero byte counts as text; built from the bare
  // literal, the string would stop after AB and the array would have 2 bytes.
  llvm::GlobalVariable *z = pool->declareLiteralString(std::string("AB\0", 3));
  EXPECT_EQ(CodegenFixture::print(z->getValueType()), "[3 x i8]");
  // Empty text still yields a global, of an array with no elements, and not a null pointer.
  llvm::GlobalVariable *e = pool->declareLiteralString("");
  EXPECT_EQ(CodegenFixture::print(e->getValueType()), "[0 x i8]");
  fx.finishFunction();
  fx.expectVerified();
}

} // namespace
