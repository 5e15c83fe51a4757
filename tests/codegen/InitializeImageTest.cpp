// INITIALIZE images: the character image of each kind of item, and the
// image globals with the items they mark.
#include "ASTBuild.h"
#include "CodegenTestUtil.h"

#include "AST/CompileOption.h"
#include "Codegen/CGStmtInitialize.h"

#include "llvm/IR/GlobalVariable.h"

#include <gtest/gtest.h>

using namespace qmcob;
using namespace cgtest;

namespace {

// Checks what INITIALIZE stores, at two levels: the bytes that CGStmtInitialize builds for a
// single picture, and the module globals it builds for whole groups, tables and redefined items. A
// last test covers the name lookup of the top-level generator. The fixture is created first in
// each test, before items and generators. The statement handed to a generator is also an output,
// because getGlobalInitVar records items on it, so the tests that count those records give each
// generator a fresh one.
InitializeStatement *stmt() {
  return new InitializeStatement(loc(), nullptr, nullptr);
}

size_t marks(InitializeStatement *s) { return s->getPointerDescListSize(); }

TEST(InitializeImageTest, CharacterImages) {
  struct Case {
    const char *Picture;
    UsageType Usage;
    // Passed to sign() for the item. For S9(3), 3 puts a separate plus in front, 4 puts it behind,
    // and 0 adds no character, so the image stays at three digits.
    int Sign;
    // A std::string and not a C string, because the packed rows hold zero bytes and need their
    // explicit length of 3. S9(5) packs five digits and a sign into six half bytes, 00 00 0C; 9(4)
    // gets a leading zero half byte and the unsigned sign F, 00 00 0F.
    std::string Expected;
  } cases[] = {
      {"S9(3)", USAGE_NONE, 3, "+000"},
      {"S9(3)", USAGE_NONE, 4, "000+"},
      {"S9(3)", USAGE_NONE, 0, "000"},
      {"X(5)", USAGE_NONE, 0, "     "},
      {"N(2)", USAGE_NONE, 0, "\x81\x40\x81\x40"},
      {"XX/XX", USAGE_NONE, 0, "  /  "},
      {"X0X", USAGE_NONE, 0, " 0 "},
      {"XBX", USAGE_NONE, 0, "   "},
      {"ZZ,ZZ9", USAGE_NONE, 0, "     0"},
      {"ZZZ.99", USAGE_NONE, 0, "   .00"},
      {"$$,$$9.99", USAGE_NONE, 0, "    $0.00"},
      {"**,**9.99", USAGE_NONE, 0, "*****0.00"},
      {"+ZZ9", USAGE_NONE, 0, "+  0"},
      {"-ZZ9", USAGE_NONE, 0, "   0"},
      {"ZZ9-", USAGE_NONE, 0, "  0 "},
      {"ZZ9CR", USAGE_NONE, 0, "  0  "},
      {"99B99", USAGE_NONE, 0, "00 00"},
      {"990099", USAGE_NONE, 0, "000000"},
      {"ZZ9V99", USAGE_NONE, 0, "  000"},
      {"ZZBZZ9", USAGE_NONE, 0, "     0"},
      {"**B**9", USAGE_NONE, 0, "*****0"},
      {"$$B$$9", USAGE_NONE, 0, "    $0"},
      {"--,--9", USAGE_NONE, 0, "     0"},
      // A fully suppressed zero is blank, with or without --init-space.
      {"ZZZ", USAGE_NONE, 0, "   "},
      {"ZZZCR", USAGE_NONE, 0, "     "},
      {"S9(5)", USAGE_COMP3, 0, std::string("\x00\x00\x0C", 3)},
      {"9(4)", USAGE_COMP3, 0, std::string("\x00\x00\x0F", 3)},
      // DBCS spaces, as MOVE SPACES stores them.
      {"G(3)", USAGE_DISPLAY1, 0, "\x81\x40\x81\x40\x81\x40"},
  };
  CodegenFixture fx;
  CGStmtInitialize gen(stmt());
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Picture);
    DataDescription *d = item(5, "E", c.Picture, c.Usage);
    sign(d, c.Sign);
    // The usage alone picks the builder. N(2) has no usage here, so it goes through the display
    // builder and still has to come out as two-byte spaces.
    std::string got = c.Usage == USAGE_COMP3      ? gen.getStringForPacked(*d)
                      : c.Usage == USAGE_DISPLAY1 ? gen.getStringForDisplay1(*d)
                                                  : gen.getStringForDisplay(*d);
    EXPECT_EQ(got, c.Expected);
  }
  // The option lives in a shared instance, not in the fixture, so it has to be switched off again
  // below or later tests in the same process would run with it on.
  CompileOption::getCompileOptionInstance()->setOptionInit(true);
  EXPECT_EQ(gen.getStringForDisplay(*item(5, "E", "ZZZ")), "   ");
  CompileOption::getCompileOptionInstance()->setOptionInit(false);
}

TEST(InitializeImageTest, ImageGlobalsAndMarks) {
  CodegenFixture fx;
  // 01 G.  05 A PIC X(3).  05 B PIC 9(2) COMP.  05 P POINTER.
  DataDescription *g = item(1, "G");
  under(g, item(5, "A", "X(3)"));
  under(g, item(5, "B", "9(2)", USAGE_COMP));
  DataDescription *p = under(g, item(5, "P", "", USAGE_POINTER));
  InitializeStatement *s1 = stmt();
  CGStmtInitialize gen(s1);
  llvm::GlobalVariable *gv = gen.getGlobalInitVar(*g, nullptr);
  EXPECT_EQ(gv->getName(), "qmcob_init_G");
  // The type is packed, so the parts follow each other without padding: 3 bytes of text, 2 of
  // binary, 8 of pointer, 13 in all.
  EXPECT_EQ(CodegenFixture::print(gv->getInitializer()),
            "%G.Desc <{ [3 x i8] c\"   \", i16 0, i8* null }>");
  EXPECT_EQ(gv->getAlignment(), 8u);
  EXPECT_FALSE(gv->isConstant());
  // The pointer is the one item recorded; the text and binary items leave no mark. ASSERT guards
  // the dereference of the list's first entry below.
  ASSERT_EQ(marks(s1), 1u);
  EXPECT_EQ(*s1->getPointerDescListBegin(), p);
  // A second INITIALIZE of the same group reuses the global.
  CGStmtInitialize gen2(stmt());
  // The reuse holds although both generator and statement are new, so it can't rest on state kept
  // in either.
  EXPECT_EQ(gen2.getGlobalInitVar(*g, nullptr), gv);

  // 01 T.  05 T1 PIC X OCCURS 3.
  DataDescription *t = item(1, "T");
  DataDescription *t1 = under(t, item(5, "T1", "X"));
  occurs(t1, "3");
  InitializeStatement *s3 = stmt();
  CGStmtInitialize gen3(s3);
  llvm::GlobalVariable *whole = gen3.getGlobalInitVar(*t, nullptr);
  // With a subscript modifier the image covers one occurrence, [1 x i8], and is a different global
  // from the one for the whole table. The item's own type must stay that of all three occurrences.
  auto *sub = new SubscriptModifier(loc(), nullptr);
  llvm::GlobalVariable *one = gen3.getGlobalInitVar(*t1, sub);
  EXPECT_NE(whole, one);
  EXPECT_EQ(CodegenFixture::print(one->getValueType()), "[1 x i8]");
  EXPECT_EQ(gen3.getGlobalInitVar(*t1, sub), one);
  EXPECT_EQ(CodegenFixture::print(t1->getItemType()), "[3 x [1 x i8]]");

  // 01 R.  05 RA PIC X(4).  05 RB REDEFINES RA PIC X(10).  05 RI INDEX.
  DataDescription *r = item(1, "RDF");
  DataDescription *ra = under(r, item(5, "RA", "X(4)"));
  DataDescription *rb = under(r, item(5, "RB", "X(10)"));
  redefine(rb, ra);
  under(r, item(5, "RI", "", USAGE_INDEX));
  InitializeStatement *s4 = stmt();
  CGStmtInitialize gen4(s4);
  llvm::GlobalVariable *rv = gen4.getGlobalInitVar(*r, nullptr);
  // The area is as long as the longer redefinition, 10 bytes. RA fills the first 4 with spaces,
  // the 6 bytes that belong to RB alone stay zero, and the index item starts at 1.
  EXPECT_EQ(CodegenFixture::print(rv->getInitializer()),
            "%RDF.Desc <{ [10 x i8] "
            "c\"    \\00\\00\\00\\00\\00\\00\", i32 1 }>");
  EXPECT_EQ(marks(s4), 2u);
  fx.expectVerified();
}

TEST(InitializeImageTest, TopLevelLookupPrefersTheCurrentFunction) {
  CodegenFixture fx;
  // Before any function, the module alone is searched.
  auto *global = new llvm::GlobalVariable(
      *fx.module(), llvm::Type::getInt8Ty(fx.ctx()), false,
      llvm::GlobalValue::InternalLinkage,
      llvm::ConstantInt::get(llvm::Type::getInt8Ty(fx.ctx()), 0), "XNAME");
  EXPECT_EQ(fx.Top->lookupSymbol("XNAME", true, nullptr), global);
  auto *ty = llvm::FunctionType::get(llvm::Type::getVoidTy(fx.ctx()),
                                     {llvm::Type::getInt8PtrTy(fx.ctx())}, false);
  llvm::Function *fn = llvm::Function::Create(
      ty, llvm::GlobalValue::ExternalLinkage, "LOOKUP", fx.module());
  // The argument gets the same name as the global, so the next lookup can tell which of the two is
  // searched first.
  fn->getArg(0)->setName("XNAME");
  fx.Top->setCurrentFunction(fn);
  EXPECT_EQ(fx.Top->lookupSymbol("XNAME", true, nullptr), fn->getArg(0));
  EXPECT_EQ(fx.Top->lookupSymbol("NOSUCH", false, nullptr), nullptr);
  EXPECT_EQ(fx.Top->getCurrentTime(), "0000000000000000");
  // Puts the generator back to having no current function, as it was when the test began.
  fx.Top->setCurrentFunction(nullptr);
}

} // namespace
