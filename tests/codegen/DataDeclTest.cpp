// LLVM types, storage and initial constants of data items, built from ASTs
// made here.
#include "ASTBuild.h"
#include "CodegenTestUtil.h"

#include "AST/CompileOption.h"
#include "Codegen/CGDecl.h"

#include "llvm/IR/DataLayout.h"
#include "llvm/IR/GlobalVariable.h"

#include <gtest/gtest.h>

using namespace qmcob;
using namespace cgtest;

namespace {

// Checks what CGDecl makes of data items: the LLVM type, the global or stack slot, and the exact
// bytes of the initial value. Tests build items with the AST helpers, complete their children and
// redefinitions, and only then ask for a type or variable, since the results are kept on the item.
// Initializers are compared as memory images, so the shape of a constant matters only where a test
// prints it. Compile options and the current program are process-wide state, which tests set
// before emission and put back at the end.
std::string typeOf(DataDescription *d) {
  CGDecl decl;
  return CodegenFixture::print(decl.getType(*d));
}

// The bytes that a global's initializer puts into memory.
std::string initialBytes(llvm::GlobalVariable *g, const llvm::DataLayout &dl) {
  llvm::Constant *c = g->getInitializer();
  size_t n = dl.getTypeAllocSize(c->getType());
  // The image starts as zeros, so null constants need no writing.
  std::string out(n, '\0');
  // The lambda calls itself for nested constants, which is why it has a std::function type and
  // captures by reference.
  std::function<void(llvm::Constant *, size_t)> walk = [&](llvm::Constant *k,
                                                           size_t at) {
    if (auto *ci = llvm::dyn_cast<llvm::ConstantInt>(k)) {
      uint64_t v = ci->getZExtValue();
      // Lays the integer out low byte first, as a little-endian target stores it. An i16 constant
      // 0x0201 becomes 01 02, which is how a big-endian COMP 258 appears in these tests.
      for (unsigned i = 0; i < ci->getBitWidth() / 8; ++i)
        out[at + i] = static_cast<char>(v >> (8 * i));
      return;
    }
    if (auto *cda = llvm::dyn_cast<llvm::ConstantDataSequential>(k)) {
      // Only arrays of i8 are taken here. A data array of wider elements falls through to the
      // failure at the end instead of passing as zeros.
      if (cda->isString()) {
        std::string s = cda->getAsString().str();
        out.replace(at, s.size(), s);
        return;
      }
    }
    if (auto *fp = llvm::dyn_cast<llvm::ConstantFP>(k)) {
      // The raw bits of the number are copied, not its rounded value: 4 bytes for a float, 8 for a
      // double.
      uint64_t v = fp->getValueAPF().bitcastToAPInt().getZExtValue();
      for (unsigned i = 0; i < dl.getTypeAllocSize(fp->getType()); ++i)
        out[at + i] = static_cast<char>(v >> (8 * i));
      return;
    }
    if (llvm::isa<llvm::ConstantAggregateZero>(k) ||
        llvm::isa<llvm::ConstantPointerNull>(k))
      return;
    if (auto *st = llvm::dyn_cast<llvm::ConstantStruct>(k)) {
      // Offsets come from the struct layout, so packed and padded structs both work. In the packed
      // REC the members start at 0, 2 and 5.
      const llvm::StructLayout *sl = dl.getStructLayout(st->getType());
      for (unsigned i = 0; i < st->getNumOperands(); ++i)
        walk(st->getOperand(i), at + sl->getElementOffset(i));
      return;
    }
    if (auto *arr = llvm::dyn_cast<llvm::ConstantArray>(k)) {
      size_t es = dl.getTypeAllocSize(arr->getType()->getElementType());
      for (unsigned i = 0; i < arr->getNumOperands(); ++i)
        walk(arr->getOperand(i), at + i * es);
      return;
    }
    // This failure does not stop the test; the bytes of the unknown constant stay zero in the
    // result.
    ADD_FAILURE() << "unexpected constant " << CodegenFixture::print(k);
  };
  walk(c, 0);
  return out;
}

// The rows sit at size boundaries. Binary items go from i16 at 4 digits to i32 at 5 and i64 at 18,
// then to 16 bytes from 19. Packed items take a half byte per digit plus one for the sign, rounded
// up: 7 digits need 8 halves, 6 digits need 7, and both give 4 bytes. A separate sign adds a byte,
// so S9(5) takes 6.
TEST(DataDeclTest, ElementaryTypesByUsage) {
  CodegenFixture fx;
  struct Case {
    const char *Picture;
    UsageType Usage;
    int Sign;
    const char *Type;
  } cases[] = {
      {"S9(4)", USAGE_COMP, 0, "i16"},
      {"9(5)", USAGE_BINARY, 0, "i32"},
      {"9(18)", USAGE_COMP4, 0, "i64"},
      {"9(19)", USAGE_COMP5, 0, "[16 x i8]"},
      {"9(20)", USAGE_BINARY, 0, "[16 x i8]"},
      {"S9(7)", USAGE_COMP3, 0, "[4 x i8]"},
      {"S9(6)", USAGE_PACKED_DECIMAL, 0, "[4 x i8]"},
      {"S9(5)", USAGE_NONE, 4, "[6 x i8]"},
      {"X(7)", USAGE_NONE, 0, "[7 x i8]"},
      {"N(3)", USAGE_NONE, 0, "[6 x i8]"},
      {"G(3)", USAGE_DISPLAY1, 0, "[6 x i8]"},
      {"", USAGE_COMP1, 0, "float"},
      {"", USAGE_COMP2, 0, "double"},
      {"", USAGE_INDEX, 0, "i32"},
      {"", USAGE_POINTER, 0, "i8*"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Picture);
    DataDescription *d = item(1, "T", c.Picture, c.Usage);
    sign(d, c.Sign);
    EXPECT_EQ(typeOf(d), c.Type);
    CGDecl decl;
    // A second CGDecl must give the very type kept on the item; the comparison is by pointer, not
    // by printed text.
    EXPECT_EQ(decl.getType(*d), d->getItemType());
  }
  // An item that needs a PICTURE and has none gets no type.
  CGDecl decl;
  // COMP needs a PICTURE to size it, unlike the COMP-1, COMP-2, INDEX and POINTER rows above,
  // which have none and still get a type.
  EXPECT_EQ(decl.getType(*item(1, "NOPIC", "", USAGE_COMP)), nullptr);
}

TEST(DataDeclTest, GroupsTablesAndRedefinedItems) {
  CodegenFixture fx;
  DataDescription *r = item(1, "R");
  under(r, item(5, "R1", "X(2)"));
  DataDescription *r2 = under(r, item(5, "R2", "S9(9)", USAGE_COMP));
  (void)r2;
  DataDescription *r3 = under(r, item(5, "R3", "X(10)"));
  occurs(r3, "3");
  EXPECT_EQ(typeOf(r), "%R.Desc = type <{ [2 x i8], i32, [3 x [10 x i8]] }>");
  CGDecl decl;
  // The struct is packed: 2 + 4 + 3 * 10 = 36. With natural alignment the i32 would start at 4 and
  // the total would grow to 40.
  EXPECT_EQ(fx.Top->getDataLayout()->getTypeAllocSize(decl.getType(*r)), 36u);

  DataDescription *x = item(1, "X", "X(4)");
  DataDescription *y = item(1, "Y", "X(10)");
  redefine(y, x);
  // The redefined item owns the storage and takes the larger size, here 10 bytes for Y over 4 for
  // X. The redefining item gets no global of its own.
  EXPECT_EQ(typeOf(x), "[10 x i8]");
  EXPECT_EQ(decl.emitGlobalDeclVar(*y), nullptr);
  EXPECT_EQ(y->getItemValue(), nullptr);
}

TEST(DataDeclTest, GlobalsOfADataDivisionOnlyProgram) {
  CodegenFixture fx;
  // The option lives in a process-wide object, so it is switched off explicitly: the expected
  // bytes below need items without a VALUE to be zero and not space filled.
  CompileOption::getCompileOptionInstance()->setOptionInit(false);
  // 01 CNT PIC S9(4) COMP VALUE 258.
  DataDescription *cnt = value(item(1, "CNT", "S9(4)", USAGE_COMP), num("258"));
  // 01 NAT PIC S9(4) COMP-5 VALUE 258.
  DataDescription *nat = value(item(1, "NAT", "S9(4)", USAGE_COMP5), num("258"));
  // 01 BIG PIC 9(12) COMP VALUE 5, aligned as its i64 is stored.
  DataDescription *big = value(item(1, "BIG", "9(12)", USAGE_COMP), num("5"));
  // 01 AMT PIC S9(5)V99 COMP-3 VALUE -1.5.
  DataDescription *amt =
      value(item(1, "AMT", "S9(5)V99", USAGE_COMP3), num("-1.5"));
  // 01 TXT PIC X(4) VALUE 'AB'.
  DataDescription *txt = value(item(1, "TXT", "X(4)"), str("'AB'"));
  // 01 EXT PIC X(3) EXTERNAL.  01 GLB PIC 9(2) GLOBAL VALUE 7.
  DataDescription *ext = item(1, "EXT", "X(3)");
  ext->setExternal(new ClauseExternal(loc()));
  DataDescription *glb = value(item(1, "GLB", "9(2)"), num("7"));
  glb->setGlobal(new ClauseGlobal(loc()));
  // 01 REC.  05 R-A PIC X(2) VALUE 'Q'.  05 R-N PIC 9(3) VALUE 12.
  //          05 R-T PIC S9(4) COMP OCCURS 2 VALUE ZERO.
  DataDescription *rec = item(1, "REC");
  value(under(rec, item(5, "R-A", "X(2)")), str("'Q'"));
  value(under(rec, item(5, "R-N", "9(3)")), num("12"));
  DataDescription *rt = under(rec, item(5, "R-T", "S9(4)", USAGE_COMP));
  occurs(rt, "2");
  // The VALUE on a table item applies to each occurrence, so R-T contributes four zero bytes after
  // the text 012.
  value(rt, fig(FT_ZERO));
  // 01 RB PIC S9(4) COMP VALUE 258.  01 RBX REDEFINES RB PIC X(6).
  DataDescription *rb = value(item(1, "RB", "S9(4)", USAGE_COMP), num("258"));
  // The redefinition must be linked before emission, because it widens RB from i16 to 6 bytes. The
  // value fills the first 2 and the other 4 stay zero.
  redefine(item(1, "RBX", "X(6)"), rb);
  // 01 GV VALUE ALL 'AB'.  05 GV1 PIC X(2).  05 GV2 PIC X(3).
  DataDescription *gv = value(item(1, "GV"), fig(FT_ALL, str("'AB'")));
  under(gv, item(5, "GV1", "X(2)"));
  under(gv, item(5, "GV2", "X(3)"));
  // 01 IDX USAGE INDEX.  01 FLT COMP-1 VALUE ZERO.
  DataDescription *idx = item(1, "IDX", "", USAGE_INDEX);
  DataDescription *flt = value(item(1, "FLT", "", USAGE_COMP1), fig(FT_ZERO));

  // Bytes containing zeros are built with an explicit length, since a plain C string would end at
  // the first one. AMT shows the packed form: -1.5 at two decimals is the digits 0000150 plus the
  // sign half D, giving 00 00 15 0D.
  struct Case {
    DataDescription *Item;
    const char *Type;
    unsigned Align;
    llvm::GlobalValue::LinkageTypes Linkage;
    std::string Bytes;
  } cases[] = {
      // The alignment is the item's own (its PICTURE with the sign counts
      // five positions), never below the type's.
      {cnt, "i16", 4, llvm::GlobalValue::InternalLinkage, "\x01\x02"},
      {nat, "i16", 4, llvm::GlobalValue::InternalLinkage, "\x02\x01"},
      {big, "i64", 8, llvm::GlobalValue::InternalLinkage,
       std::string("\0\0\0\0\0\0\0\x05", 8)},
      {amt, "[4 x i8]", 1, llvm::GlobalValue::InternalLinkage,
       std::string("\x00\x00\x15\x0D", 4)},
      {txt, "[4 x i8]", 1, llvm::GlobalValue::InternalLinkage, "AB  "},
      // EXTERNAL and zero bytes: a common symbol, which the linker makes
      // as large as the largest description.
      {ext, "[3 x i8]", 1, llvm::GlobalValue::CommonLinkage,
       std::string(3, '\0')},
      {glb, "[2 x i8]", 1, llvm::GlobalValue::PrivateLinkage, "07"},
      {rec, "%REC.Desc = type <{ [2 x i8], [3 x i8], [2 x i16] }>", 1,
       llvm::GlobalValue::InternalLinkage, std::string("Q 012\0\0\0\0", 9)},
      {rb, "[6 x i8]", 4, llvm::GlobalValue::InternalLinkage,
       std::string("\x01\x02\0\0\0\0", 6)},
      {gv, "%GV.Desc = type <{ [2 x i8], [3 x i8] }>", 1,
       llvm::GlobalValue::InternalLinkage, "ABABA"},
      {idx, "i32", 4, llvm::GlobalValue::InternalLinkage,
       std::string("\x01\0\0\0", 4)},
      {flt, "float", 4, llvm::GlobalValue::InternalLinkage,
       std::string(4, '\0')},
  };
  CGDecl decl;
  const llvm::DataLayout &dl = *fx.Top->getDataLayout();
  for (const Case &c : cases) {
    std::string name = c.Item->getDataName()->getWordData();
    SCOPED_TRACE(name);
    auto *g = llvm::dyn_cast_or_null<llvm::GlobalVariable>(
        decl.emitGlobalDeclVar(*c.Item));
    // A fatal check, because the lines after it dereference g.
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->getName(), name);
    EXPECT_EQ(CodegenFixture::print(g->getValueType()), c.Type);
    EXPECT_EQ(g->getAlignment(), c.Align);
    EXPECT_EQ(g->getLinkage(), c.Linkage);
    EXPECT_FALSE(g->isConstant());
    EXPECT_EQ(initialBytes(g, dl), c.Bytes);
    // Emitting the same item again must return the existing global, not create a second one under
    // a changed name.
    EXPECT_EQ(decl.emitGlobalDeclVar(*c.Item), g);
  }
  // A second program's EXTERNAL item of the same name is the same object.
  DataDescription *ext2 = item(1, "EXT", "X(3)");
  ext2->setExternal(new ClauseExternal(loc()));
  EXPECT_EQ(decl.emitGlobalDeclVar(*ext2), ext->getItemValue());
  fx.expectVerified();
}

// With the option on, items without a VALUE are filled with spaces when they are DISPLAY, numeric
// ones included, while a binary item stays zero.
TEST(DataDeclTest, InitSpaceFillsDisplayItemsOnly) {
  CodegenFixture fx;
  CompileOption::getCompileOptionInstance()->setOptionInit(true);
  CGDecl decl;
  const llvm::DataLayout &dl = *fx.Top->getDataLayout();
  auto bytesOf = [&](DataDescription *d) {
    return initialBytes(
        llvm::cast<llvm::GlobalVariable>(decl.emitGlobalDeclVar(*d)), dl);
  };
  EXPECT_EQ(bytesOf(item(1, "SX", "X(5)")), "     ");
  EXPECT_EQ(bytesOf(item(1, "SN", "9(5)")), "     ");
  EXPECT_EQ(bytesOf(item(1, "SB", "9(5)", USAGE_COMP)), std::string(4, '\0'));
  DataDescription *a = value(item(1, "SA", "S9(4)", USAGE_COMP), num("258"));
  redefine(item(1, "SAX", "X(6)"), a);
  // The 2 bytes of the value are kept, and only the 4 that the longer redefinition adds are filled
  // with spaces.
  EXPECT_EQ(bytesOf(a), std::string("\x01\x02    ", 6));
  // Turned off again so that tests running later in this process do not get space-filled storage.
  CompileOption::getCompileOptionInstance()->setOptionInit(false);
}

// The limit is inclusive: a group of 100000 bytes keeps its value in the initializer, and one byte
// more moves it to the list.
TEST(DataDeclTest, LargeGroupValuesGoToTheirProgramsBigValueList) {
  CodegenFixture fx;
  // Two programs; the second declares 01 BIGG VALUE SPACE of 100001 bytes
  // and 01 EDGE VALUE SPACE of exactly 100000 bytes.
  auto *first = new DataDivision(loc());
  first->setWorkSection(new DataDescList());
  auto *second = new DataDivision(loc());
  second->setWorkSection(new DataDescList());
  DataDescription *bigg = value(item(1, "BIGG"), fig(FT_SPACE));
  under(bigg, item(5, "BIGG-1", "X(100001)"));
  DataDescription *edge = value(item(1, "EDGE"), fig(FT_SPACE));
  under(edge, item(5, "EDGE-1", "X(100000)"));
  second->getWorkSection()->push_back(bigg);
  second->getWorkSection()->push_back(edge);
  auto *prog = new Program("two.cbl");
  prog->addSourceList(new SourceUnit(loc(), nullptr, nullptr, first, nullptr, nullptr));
  prog->addSourceList(new SourceUnit(loc(), nullptr, nullptr, second, nullptr, nullptr));
  // Has to be set before emission: the item is to be listed in the data division that declares it,
  // here the second source unit's, and the first must stay empty.
  fx.Top->setCurrentProgram(prog);
  CGDecl decl;
  auto *g = llvm::cast<llvm::GlobalVariable>(decl.emitGlobalDeclVar(*bigg));
  auto *e = llvm::cast<llvm::GlobalVariable>(decl.emitGlobalDeclVar(*edge));
  EXPECT_EQ(first->getBigValueDataSize(), 0u);
  // Fatal, because the next line dereferences the start of the list.
  ASSERT_EQ(second->getBigValueDataSize(), 1u);
  EXPECT_EQ(*second->getBigValueDataBegin(), bigg);
  // BIGG's global is left zero, as its value is only recorded in the list; EDGE carries its spaces
  // directly.
  EXPECT_TRUE(g->getInitializer()->isNullValue());
  EXPECT_FALSE(e->getInitializer()->isNullValue());
  fx.Top->setCurrentProgram(nullptr);
}

TEST(DataDeclTest, GroupValueOverABinaryChildKeepsTheChildsType) {
  CodegenFixture fx;
  DataDescription *mix = value(item(1, "MIX"), str("'ABCD'"));
  under(mix, item(5, "MIX-A", "X(2)"));
  under(mix, item(5, "MIX-B", "S9(4)", USAGE_COMP));
  CGDecl decl;
  auto *g = llvm::cast<llvm::GlobalVariable>(decl.emitGlobalDeclVar(*mix));
  // The text child receives AB, but the i16 child is 0 and does not take the bytes CD. Printing
  // the initializer pins both its type and its contents.
  EXPECT_EQ(CodegenFixture::print(g->getInitializer()),
            "%MIX.Desc <{ [2 x i8] c\"AB\", i16 0 }>");
  fx.expectVerified();
}

TEST(DataDeclTest, DualVariablesHoldTheNativeNumber) {
  CodegenFixture fx;
  CompileOption *opt = CompileOption::getCompileOptionInstance();
  DataDescription *n = value(item(1, "DUALN", "9(7)"), num("12"));
  n->setIsDualVar(true);
  CGDecl decl;
  decl.emitGlobalDeclVar(*n);
  // Marking the item is not enough: while the dual option is off, no second variable is made.
  EXPECT_EQ(n->getItemDualValue(), nullptr);
  opt->setOptionDual(true);
  DataDescription *m = value(item(1, "DUALM", "S9(12)"), num("-3"));
  m->setIsDualVar(true);
  decl.emitGlobalDeclVar(*m);
  auto *g = llvm::dyn_cast_or_null<llvm::GlobalVariable>(m->getItemDualValue());
  ASSERT_NE(g, nullptr);
  // The dual variable holds -3 as a native i64, the size for 12 digits, and not as zoned digits.
  EXPECT_EQ(CodegenFixture::print(g), "@DUALM.1 = internal global i64 -3, align 8");
  opt->setOptionDual(false);
}

TEST(DataDeclTest, BinaryValuesAtThePictureScale) {
  CodegenFixture fx;
  struct Case {
    const char *Picture;
    const char *Value;
    long long Expected;
  } cases[] = {
      {"S9(3)V99", "1.5", 150},  {"S9(3)V99", "1.234", 123},
      {"S9V9", "-1.25", -12},    {"9(4)", "-12", 12},
      {"9(9)", "1.5E2", 150},    {"9(9)V99", "2.5E-1", 25},
      {"9(18)", "1.0E40", 0},    {"S9(5)", "+99999", 99999},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.Picture) + " VALUE " + c.Value);
    DataDescription *d = value(item(1, "B", c.Picture, USAGE_COMP), num(c.Value));
    CGDecl decl;
    EXPECT_EQ(decl.getInt64ForBinary(*d), c.Expected);
  }
  NumericLiteralExpression *f = num("1.5E2");
  EXPECT_EQ(CGDecl::getInt64FromNumericLiteral(f), 150);
  EXPECT_EQ(f->getScale(), 0);
  NumericLiteralExpression *g = num("12.5E-2");
  // Without a PICTURE the digits and the scale belong together: 12.5E-2 is 0.125, that is 125 with
  // scale 3.
  EXPECT_EQ(CGDecl::getInt64FromNumericLiteral(g), 125);
  EXPECT_EQ(g->getScale(), 3);
}

TEST(DataDeclTest, LocalAndLinkageStorage) {
  CodegenFixture fx;
  // A program with one parameter LK-A passed by reference.
  auto *ty = llvm::FunctionType::get(llvm::Type::getInt32Ty(fx.ctx()),
                                     {llvm::Type::getInt8PtrTy(fx.ctx())}, false);
  llvm::Function *fn = llvm::Function::Create(
      ty, llvm::GlobalValue::ExternalLinkage, "PROGL", fx.module());
  // The argument carries the data name of the linkage item, which ties LK-A to it; LK-B has no
  // such argument.
  fn->getArg(0)->setName("LK-A");
  llvm::BasicBlock *bb = llvm::BasicBlock::Create(fx.ctx(), "entry", fn);
  auto *first = new llvm::AllocaInst(llvm::Type::getInt16Ty(fx.ctx()), 0,
                                     nullptr, llvm::Align(2), "first", bb);
  fx.Top->setCurrentFunction(fn);
  fx.Top->setCurrentBlock(bb);
  fx.Top->setFirstInst(first);
  // The function takes a parameter, so startFunction could not build it. Fn is set by hand because
  // functionText reads it.
  fx.Fn = fn;
  // A module global of another program with the parameter's name is not
  // taken for the parameter.
  new llvm::GlobalVariable(*fx.module(), llvm::Type::getInt8Ty(fx.ctx()), false,
                           llvm::GlobalValue::InternalLinkage,
                           llvm::ConstantInt::get(llvm::Type::getInt8Ty(fx.ctx()), 0),
                           "LK-B");
  CGDecl decl;
  DataDescription *lka = item(1, "LK-A", "X(4)");
  lka->setStorageType(STORAGE_LINKAGE);
  DataDescription *lkb = item(1, "LK-B", "X(4)");
  lkb->setStorageType(STORAGE_LINKAGE);
  DataDescription *loc1 = value(item(1, "LS", "9(2)"), num("5"));
  loc1->setStorageType(STORAGE_LOCAL);
  auto *ga = llvm::cast<llvm::GlobalVariable>(decl.emitDeclVar(*lka));
  auto *gb = llvm::cast<llvm::GlobalVariable>(decl.emitDeclVar(*lkb));
  EXPECT_EQ(ga->getAlignment(), 8u);
  // The name is already taken by the unrelated i8 global, so LK-B's holder must be a separate
  // variable under another name.
  EXPECT_NE(gb->getName(), "LK-B");
  auto *ls = llvm::cast<llvm::AllocaInst>(decl.emitDeclVar(*loc1));
  EXPECT_EQ(ls->getName(), "LS");
  fx.finishFunction();
  std::string text = fx.functionText();
  // The parameter is stored into LK-A's holder when the CALL passed it
  // (null when it did not); LK-B's stays null.
  EXPECT_NE(text.find("%qmcob.passed = select i1 "), std::string::npos)
      << text;
  // The parameter's position, 0, is compared unsigned with the passed count, so a count of 0
  // selects null and a count of 1 or more selects the argument.
  EXPECT_NE(text.find("icmp ult i32 0, %qmcob.passed"), std::string::npos)
      << text;
  EXPECT_NE(text.find(", i8* %LK-A, i8* null"), std::string::npos) << text;
  EXPECT_NE(text.find(", i8** @LK-A, align 8"), std::string::npos) << text;
  // No instruction may mention LK-B's holder, which shows that nothing is stored into it.
  EXPECT_EQ(text.find("@" + gb->getName().str()), std::string::npos) << text;
  // A stack slot has no initializer, so the VALUE of a local item is written by a store in the
  // function: 5 in PIC 9(2) becomes the text 05.
  EXPECT_NE(text.find("store [2 x i8] c\"05\", [2 x i8]* %LS"), std::string::npos)
      << text;
  fx.expectVerified();
}

} // namespace
