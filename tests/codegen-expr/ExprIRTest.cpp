// The code that the expression generator emits for data items, literals,
// arithmetic, sizes, reference modification and special registers, on ASTs
// made here and inspected at the IR level.
#include "ASTBuild.h"
#include "CodegenTestUtil.h"

#include "AST/CompileOption.h"
#include "Analyzer/CFG/CFG.h"
#include "Codegen/CGDecl.h"
#include "Codegen/CGExpr.h"
#include "Codegen/CGEmit.h"
#include "Codegen/PredefVarPool.h"

#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/InstrTypes.h"
#include "llvm/IR/Operator.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>

using namespace qmcob;
using namespace cgtest;

namespace {

// A fixture with a function that ends the run through the exit jump buffer.
struct ExprFixture : CodegenFixture {
  ExprFixture() {
    takeCodegenError();
    if (!module()->getGlobalVariable("qmcob_exit_jmpbuf", true)) {
      CGDecl decl;
      decl.emitJmpBufType();
      decl.emitExitJmpBuf();
    }
    static int n = 0;
    startFunction("EXPR" + std::to_string(++n));
    Top->setCurrentCFGBlock(nullptr);
  }
  ~ExprFixture() {
    finishFunction();
    PredefVarPool::getPredefPoolInstance()->clear();
    expectVerified();
    EXPECT_EQ(takeCodegenError(), "");
  }
  // Storage for a record and the types of everything below it.
  DataDescription *declare(DataDescription *record) {
    CGDecl().emitGlobalDeclVar(*record);
    return record;
  }
};

DataIdentifierExpression *ref(DataDescription *d,
                              std::vector<Expression *> subs = {},
                              ReferenceModifier *rm = nullptr) {
  SubscriptModifier *sm = nullptr;
  if (!subs.empty())
    sm = new SubscriptModifier(loc(), new ExprList(subs.begin(), subs.end()));
  auto *e = new DataIdentifierExpression(loc(), nullptr, sm, rm);
  e->setDataDescription(d);
  return e;
}

// The value of an expression tree of integer instructions over constants.
std::optional<std::int64_t> evalConst(llvm::Value *v) {
  if (auto *c = llvm::dyn_cast<llvm::ConstantInt>(v))
    return c->getSExtValue();
  if (auto *b = llvm::dyn_cast<llvm::BinaryOperator>(v)) {
    auto l = evalConst(b->getOperand(0)), r = evalConst(b->getOperand(1));
    if (!l || !r)
      return std::nullopt;
    switch (b->getOpcode()) {
    case llvm::Instruction::Add:
      return *l + *r;
    case llvm::Instruction::Sub:
      return *l - *r;
    case llvm::Instruction::Mul:
      return *l * *r;
    default:
      return std::nullopt;
    }
  }
  if (auto *c = llvm::dyn_cast<llvm::CastInst>(v))
    return evalConst(c->getOperand(0));
  return std::nullopt;
}

// The byte offset that an address adds to its storage, when constant.
std::optional<std::int64_t> offsetOf(llvm::Value *addr) {
  if (auto *c = llvm::dyn_cast<llvm::BitCastOperator>(addr))
    addr = c->getOperand(0);
  auto *gep = llvm::dyn_cast<llvm::GEPOperator>(addr);
  if (!gep)
    return 0;
  // A constant address is folded whatever the form it was built in.
  if (llvm::isa<llvm::Constant>(gep)) {
    llvm::APInt offset(64, 0);
    if (!gep->accumulateConstantOffset(*getTop()->getDataLayout(), offset))
      return std::nullopt;
    return offset.getSExtValue();
  }
  return evalConst(gep->getOperand(1));
}

TEST(ExprIRTest, BinaryItemsLoadByWidthAndByteOrder) {
  struct Case {
    const char *Picture;
    UsageType Usage;
    const char *Call; // the load's call, or "" for none
    EvalStorageType Storage;
    bool Signed, Comp5;
  } cases[] = {
      {"S9(4)", USAGE_COMP, "llvm.bswap.i16", EVS_INT16, true, false},
      {"S9(4)", USAGE_COMP5, "", EVS_INT16, true, true},
      {"9(9)", USAGE_BINARY, "llvm.bswap.i32", EVS_INT32, false, false},
      {"S9(18)", USAGE_COMP4, "llvm.bswap.i64", EVS_INT64, true, false},
      {"S9(19)", USAGE_COMP, "qmcob_get_decnumber_from_binary128", EVS_BIGNUM,
       true, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Picture + std::string(" usage ") +
                 std::to_string(c.Usage));
    ExprFixture fx;
    DataDescription *a = fx.declare(item(1, "A", c.Picture, c.Usage));
    CGExpr rec;
    llvm::Value *addr = rec.evaluateExpr(ref(a));
    EXPECT_EQ(rec.getEvaluateType(), EVT_ADDRESS);
    llvm::Value *v = rec.loadExpr(addr, ref(a));
    ASSERT_TRUE(v);
    EXPECT_EQ(rec.getStorageType(), c.Storage);
    EXPECT_EQ(rec.getEvaluateType(), EVT_LOADED);
    EXPECT_EQ(rec.isSigned(), c.Signed);
    EXPECT_EQ(rec.isComp5(), c.Comp5);
    for (const char *swap : {"llvm.bswap.i16", "llvm.bswap.i32",
                             "llvm.bswap.i64"})
      EXPECT_EQ(fx.countCalls(swap), std::string(c.Call) == swap ? 1u : 0u)
          << swap;
    if (c.Storage == EVS_BIGNUM) {
      EXPECT_EQ(fx.countCalls(c.Call), 1u);
      continue;
    }
    // The loaded integer has the item's width.
    std::string text = fx.functionText();
    const char *ty = c.Storage == EVS_INT16   ? "load i16"
                     : c.Storage == EVS_INT32 ? "load i32"
                                              : "load i64";
    EXPECT_NE(text.find(ty), std::string::npos) << text;
  }
}

// Items of up to 18 digits are read by one internal function per layout,
// which hands data that is not plain digits to the runtime routine; wider
// items are read by the runtime.
TEST(ExprIRTest, PackedAndZonedItemsLoadThroughLayoutFunctions) {
  struct Case {
    const char *Picture;
    UsageType Usage;
    int Sign;
    const char *Call;     // called by the loading code
    const char *Runtime;  // called by the layout function, or null
    EvalStorageType Storage;
    int Layout; // the sign layout argument of the zoned routines, or -1
  } cases[] = {
      {"S9(7)", USAGE_COMP3, 0, "qmcob.dec.get.p7s",
       "qmcob_get_int_from_packed", EVS_INT64, -1},
      {"9(18)", USAGE_COMP3, 0, "qmcob.dec.get.p18u",
       "qmcob_get_int_from_packed", EVS_INT64, -1},
      {"S9(31)", USAGE_PACKED_DECIMAL, 0, "qmcob_get_decnumber_from_packed",
       nullptr, EVS_BIGNUM, -1},
      {"S9(5)", USAGE_DISPLAY, 3, "qmcob.dec.get.z5s3",
       "qmcob_get_int_from_zoned", EVS_INT64, 3},
      {"S9(5)", USAGE_NONE, 0, "qmcob.dec.get.z5s0",
       "qmcob_get_int_from_zoned", EVS_INT64, 0},
      {"S9(5)", USAGE_NONE, 1, "qmcob.dec.get.z5s1",
       "qmcob_get_int_from_zoned", EVS_INT64, 1},
      {"9(20)", USAGE_NONE, 0, "qmcob_get_decnumber_from_zoned", nullptr,
       EVS_BIGNUM, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Picture + std::string(" ") + c.Call);
    ExprFixture fx;
    DataDescription *a = item(1, "A", c.Picture, c.Usage);
    sign(a, c.Sign);
    fx.declare(a);
    CGExpr rec;
    llvm::Value *v = rec.loadExpr(rec.evaluateExpr(ref(a)), ref(a));
    ASSERT_TRUE(v);
    EXPECT_EQ(rec.getStorageType(), c.Storage);
    EXPECT_EQ(rec.getDataCategory(), DC_NUMERIC);
    ASSERT_EQ(fx.countCalls(c.Call), 1u) << fx.functionText();
    llvm::Function *reader = fx.module()->getFunction(c.Call);
    ASSERT_TRUE(reader);
    if (!c.Runtime) {
      EXPECT_TRUE(reader->isDeclaration());
      continue;
    }
    EXPECT_TRUE(reader->hasInternalLinkage());
    unsigned runtimeCalls = 0;
    for (llvm::BasicBlock &bb : *reader)
      for (llvm::Instruction &i : bb)
        if (auto *call = llvm::dyn_cast<llvm::CallInst>(&i))
          if (call->getCalledFunction()->getName() == c.Runtime) {
            ++runtimeCalls;
            if (c.Layout >= 0)
              EXPECT_EQ(evalConst(call->getArgOperand(call->arg_size() - 1)),
                        c.Layout);
          }
    EXPECT_EQ(runtimeCalls, 1u);
  }
}

// 01 REC. 05 CNT PIC S9(4) COMP. 05 TAB PIC X(5) OCCURS 1 TO 10 DEPENDING
// ON CNT. 05 TAIL PIC X(3).
struct OdoRecord {
  DataDescription *Rec, *Cnt, *Tab, *Tail;
  explicit OdoRecord(ExprFixture &fx) {
    Rec = item(1, "REC");
    Cnt = under(Rec, item(5, "CNT", "S9(4)", USAGE_COMP));
    Tab = under(Rec, item(5, "TAB", "X(5)"));
    Tab->setOccurs(new ClauseOccurs(loc(), num("1"), num("10"), nullptr,
                                    nullptr, ref(Cnt)));
    Tail = under(Rec, item(5, "TAIL", "X(3)"));
    fx.declare(Rec);
  }
};

TEST(ExprIRTest, OccursDependingOnSizesAreComputedAtRunTime) {
  ExprFixture fx;
  OdoRecord r(fx);
  CGExpr rec;
  llvm::Value *size = rec.getCurrentSize(r.Rec);
  // Not a constant: the counter is loaded and multiplied by the entry size.
  EXPECT_FALSE(llvm::isa<llvm::Constant>(size));
  EXPECT_FALSE(evalConst(size));
  EXPECT_EQ(fx.countCalls("llvm.bswap.i16"), 1u);
  std::string text = fx.functionText();
  EXPECT_TRUE(std::regex_search(text, std::regex("mul i32 5, %"))) << text;
  // The item after the table moves with the counter too.
  CGExpr tail;
  tail.evaluateExpr(ref(r.Tail));
  EXPECT_FALSE(offsetOf(tail.getAddressOfDataDescription(r.Tail, nullptr)));
  // Items without a table below them are constants.
  EXPECT_TRUE(llvm::isa<llvm::Constant>(rec.getCurrentSize(r.Cnt)));
  EXPECT_EQ(evalConst(rec.getCurrentSize(r.Tail)), 3);
}

TEST(ExprIRTest, MoveOfAnOdoReceiverCountsItsOwnTableAtItsMaximum) {
  ExprFixture fx;
  OdoRecord r(fx);
  CGExpr rec;
  // The counter lies inside the record: with the MOVE flag the table counts
  // 10 entries, 2 + 50 + 3 bytes.
  EXPECT_EQ(evalConst(rec.getCurrentSize(r.Rec, true)), 55);
}

TEST(ExprIRTest, SubscriptsScaleTheirOwnTableLevel) {
  ExprFixture fx;
  // 01 T. 05 E OCCURS 5. 10 A PIC X(2). 10 B OCCURS 3 PIC X(4).
  DataDescription *t = item(1, "T");
  DataDescription *e = under(t, item(5, "E"));
  occurs(e, "5");
  under(e, item(10, "A", "X(2)"));
  DataDescription *b = under(e, item(10, "B", "X(4)"));
  occurs(b, "3");
  fx.declare(t);
  CGExpr rec;
  // B(4, 2): 3 entries of 14 bytes, then A, then one B.
  llvm::Value *addr = rec.evaluateExpr(ref(b, {num("4"), num("2")}));
  EXPECT_EQ(offsetOf(addr), 3 * 14 + 2 + 4);
  // B(4): the inner level without a subscript is its first occurrence.
  EXPECT_EQ(offsetOf(rec.evaluateExpr(ref(b, {num("4")}))), 3 * 14 + 2);
  // The identifier keeps its subscripts for the next evaluation.
  DataIdentifierExpression *twice = ref(b, {num("2"), num("3")});
  rec.evaluateExpr(twice);
  EXPECT_EQ(offsetOf(rec.evaluateExpr(twice)), 14 + 2 + 8);
}

TEST(ExprIRTest, NumericLiteralsByDigitCount) {
  struct Case {
    const char *Text;
    EvalStorageType Storage;
    std::int64_t Value; // for binary forms
    unsigned Digits;
    int Scale;
  } cases[] = {
      {"1234", EVS_INT16, 1234, 4, 0},
      {"12345", EVS_INT32, 12345, 5, 0},
      {"-7", EVS_INT16, -7, 1, 0},
      {"+7", EVS_INT16, 7, 1, 0},
      {"-1.50", EVS_INT16, -150, 3, 2},
      {"123456789012345678", EVS_INT64, 123456789012345678LL, 18, 0},
      {"0000000000000000001", EVS_BIGNUM, 0, 19, 0},
      {"1234567890123456789", EVS_BIGNUM, 0, 19, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Text);
    ExprFixture fx;
    CGExpr rec;
    llvm::Value *v = rec.evaluateExpr(num(c.Text));
    ASSERT_TRUE(v);
    EXPECT_EQ(rec.getStorageType(), c.Storage);
    EXPECT_EQ(rec.getDigitNum(), c.Digits);
    EXPECT_EQ(rec.getScale(), c.Scale);
    EXPECT_TRUE(rec.isSigned());
    if (c.Storage == EVS_BIGNUM) {
      EXPECT_EQ(fx.countCalls("qmcob_conv_c_string_to_decnumber"), 1u);
      continue;
    }
    EXPECT_EQ(evalConst(v), c.Value);
  }
}

// The bytes of a literal-pool text that a value points to.
std::string poolText(llvm::Value *v) {
  if (auto *c = llvm::dyn_cast<llvm::BitCastOperator>(v))
    v = c->getOperand(0);
  auto *gep = llvm::dyn_cast<llvm::GEPOperator>(v);
  if (!gep)
    return "<not a pool text>";
  auto *g = llvm::dyn_cast<llvm::GlobalVariable>(gep->getPointerOperand());
  auto *data =
      llvm::dyn_cast<llvm::ConstantDataSequential>(g->getInitializer());
  return data ? data->getAsString().str() : "<no data>";
}

TEST(ExprIRTest, NonNumericLiteralsAndFigurativeConstants) {
  struct Case {
    LiteralExpression *Lit;
    unsigned Target; // preset target length
    const char *Bytes;
    size_t Length;
    DataCategory Category;
  } cases[] = {
      {str("X\"4142\""), 0, "AB", 2, DC_ALPHANUMERIC},
      {str("Z\"AB\""), 0, "AB\0", 3, DC_ALPHANUMERIC},
      {fig(FT_ALL, str("\"AB\"")), 5, "ABABA", 5, DC_ALPHANUMERIC},
      {fig(FT_ALL, str("\"AB\"")), 0, "A", 1, DC_ALPHANUMERIC},
      {fig(FT_SPACE), 5, "     ", 5, DC_ALPHANUMERIC},
      {fig(FT_SPACE), 0, " ", 1, DC_ALPHANUMERIC},
      {fig(FT_ZERO), 3, "000", 3, DC_ALPHANUMERIC},
      {fig(FT_HIGH_VALUE), 2, "\xff\xff", 2, DC_ALPHANUMERIC},
      {fig(FT_QUOTE), 1, "\"", 1, DC_ALPHANUMERIC},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.Bytes, c.Length));
    ExprFixture fx;
    CGExpr rec;
    rec.setTargetStrlen(c.Target);
    llvm::Value *v = rec.evaluateExpr(c.Lit);
    ASSERT_TRUE(v);
    EXPECT_EQ(rec.getStorageType(), EVS_STRING);
    EXPECT_EQ(rec.getDataCategory(), c.Category);
    EXPECT_EQ(evalConst(rec.getStrlen()), static_cast<std::int64_t>(c.Length));
    EXPECT_EQ(poolText(v), std::string(c.Bytes, c.Length));
  }
  {
    // National SPACE: two-byte units.
    ExprFixture fx;
    FigurativeLiteralExpression *sp = fig(FT_SPACE);
    sp->setIsNational(true);
    CGExpr rec;
    rec.setTargetStrlen(4);
    EXPECT_EQ(poolText(rec.evaluateExpr(sp)), "\x81\x40\x81\x40");
    EXPECT_EQ(rec.getDataCategory(), DC_NATIONAL);
    EXPECT_TRUE(rec.isNational());
  }
  {
    // ZERO without presets is the number 0.
    ExprFixture fx;
    CGExpr rec;
    llvm::Value *v = rec.evaluateExpr(fig(FT_ZERO));
    EXPECT_EQ(rec.getDataCategory(), DC_NUMERIC);
    EXPECT_EQ(rec.getStorageType(), EVS_INT32);
    EXPECT_EQ(evalConst(v), 0);
  }
  {
    // A receiver whose length is known at run time: the runtime fills it.
    ExprFixture fx;
    CGExpr rec;
    rec.setTargetStrlenValue(fx.i32(7));
    rec.evaluateExpr(fig(FT_ALL, str("\"AB\"")));
    EXPECT_EQ(fx.countCalls("qmcob_get_fig_constant"), 1u);
    EXPECT_EQ(evalConst(rec.getStrlen()), 7);
  }
}

// A binary arithmetic expression of two items.
struct ArithCase {
  const char *Left, *Right;
  ArithmeticExprType Op;
  const char *Call;     // a runtime call the operation makes, or ""
  const char *Inst;     // an instruction it emits, or ""
  EvalStorageType Storage;
  unsigned Digits;
  int Scale;
};

TEST(ExprIRTest, ArithmeticChoosesBinaryDecimalOrDouble) {
  ArithCase cases[] = {
      // S9(3)V9 + S9(5): the right operand is aligned by 10.
      {"S9(3)V9", "S9(5)", AET_ADD, "", "mul i64 %", EVS_INT64, 7, 1},
      {"S9(4)", "S9(4)", AET_MUL, "", "mul i64", EVS_INT64, 9, 0},
      // 9 + 1 + 9 digits: decimal numbers.
      {"S9(9)", "S9(9)", AET_MUL, "qmcob_compute_decnumber", "", EVS_BIGNUM,
       19, 0},
      {"S9(4)", "9V9", AET_POW, "qmcob_power", "", EVS_DOUBLE, 0, 0},
      {"S9(4)", "9", AET_POW, "qmcob_compute_decnumber", "", EVS_BIGNUM, 59,
       29},
      {"S9(4)", "S9(4)", AET_DIV, "", "sdiv i64", EVS_INT64, 4, 0},
      {"9(4)", "9(4)", AET_DIV, "", "udiv i64", EVS_INT64, 4, 0},
  };
  for (const ArithCase &c : cases) {
    SCOPED_TRACE(std::string(c.Left) + " op " + std::to_string(c.Op) + " " +
                 c.Right);
    ExprFixture fx;
    DataDescription *a = fx.declare(item(1, "A", c.Left, USAGE_COMP));
    DataDescription *b = fx.declare(item(1, "B", c.Right, USAGE_COMP));
    CGExpr rec;
    llvm::Value *v = rec.evaluateExpr(
        new ArithmeticExpression(loc(), c.Op, ref(a), ref(b), false));
    ASSERT_TRUE(v);
    EXPECT_EQ(rec.getStorageType(), c.Storage);
    if (c.Digits) {
      EXPECT_EQ(rec.getDigitNum(), c.Digits);
    }
    EXPECT_EQ(rec.getScale(), c.Scale);
    std::string text = fx.functionText();
    if (*c.Call) {
      EXPECT_EQ(fx.countCalls(c.Call), 1u) << text;
    }
    if (*c.Inst) {
      EXPECT_NE(text.find(c.Inst), std::string::npos) << text;
    }
  }
}

TEST(ExprIRTest, PowerWithAFractionalLiteralIsDouble) {
  ExprFixture fx;
  DataDescription *a = fx.declare(item(1, "A", "S9(4)", USAGE_COMP));
  CGExpr rec;
  rec.evaluateExpr(
      new ArithmeticExpression(loc(), AET_POW, ref(a), num("0.5"), false));
  EXPECT_EQ(rec.getStorageType(), EVS_DOUBLE);
  EXPECT_EQ(fx.countCalls("qmcob_power"), 1u);
}

TEST(ExprIRTest, DivisionKeepsTheTargetScaleAndAvoidsOverflow) {
  {
    // ls = 2, rs = 2, target scale 3: the dividend is multiplied by 10^3.
    ExprFixture fx;
    DataDescription *a = fx.declare(item(1, "A", "S9(2)V99", USAGE_COMP));
    DataDescription *b = fx.declare(item(1, "B", "S9(2)V99", USAGE_COMP));
    CGExpr rec;
    rec.setTargetScale(3);
    rec.evaluateExpr(
        new ArithmeticExpression(loc(), AET_DIV, ref(a), ref(b), false));
    EXPECT_EQ(rec.getStorageType(), EVS_INT64);
    EXPECT_EQ(rec.getScale(), 3);
    EXPECT_NE(fx.functionText().find("mul i64 %"), std::string::npos);
    EXPECT_NE(fx.functionText().find(", 1000"), std::string::npos);
  }
  {
    // 9 digits aligned by 10^12 would overflow 64 bits: decimal division.
    ExprFixture fx;
    DataDescription *a = fx.declare(item(1, "A", "S9(9)", USAGE_COMP));
    DataDescription *b = fx.declare(item(1, "B", "S9(4)", USAGE_COMP));
    CGExpr rec;
    rec.setTargetScale(12);
    rec.evaluateExpr(
        new ArithmeticExpression(loc(), AET_DIV, ref(a), ref(b), false));
    EXPECT_EQ(rec.getStorageType(), EVS_BIGNUM);
    EXPECT_EQ(rec.getScale(), 12);
    EXPECT_EQ(fx.countCalls("qmcob_compute_decnumber"), 1u);
    EXPECT_EQ(fx.functionText().find("sdiv"), std::string::npos);
  }
}

// The names of the blocks of the current function, in order.
std::string blockNames(llvm::Function *fn) {
  std::string s;
  for (llvm::BasicBlock &bb : *fn)
    s += bb.getName().str() + " ";
  return s;
}

TEST(ExprIRTest, ZeroDivisorEndsTheRunOrGoesToSizeError) {
  {
    // No ON SIZE ERROR: the zero case ends the run; the quotient is computed
    // only in the other branch.
    ExprFixture fx;
    DataDescription *a = fx.declare(item(1, "A", "S9(4)", USAGE_COMP));
    DataDescription *b = fx.declare(item(1, "B", "S9(4)", USAGE_COMP));
    CGExpr rec;
    rec.evaluateExpr(
        new ArithmeticExpression(loc(), AET_DIV, ref(a), ref(b), false));
    EXPECT_EQ(blockNames(fx.Fn),
              "entry qmdummy_return_when_divide_zero qmdummy_divide_non_zero ");
    // The run ends through the program's abnormal end, which finalizes it.
    std::string end = "qmcob.abend." + fx.Fn->getName().str();
    EXPECT_EQ(fx.countCalls(end), 1u);
    llvm::Function *ender = fx.Fn->getParent()->getFunction(end);
    ASSERT_TRUE(ender);
    unsigned finalizes = 0;
    for (llvm::Instruction &i : ender->getEntryBlock())
      if (auto *call = llvm::dyn_cast<llvm::CallInst>(&i))
        finalizes += call->getCalledFunction()->getName() == "qmcob_finalize";
    EXPECT_EQ(finalizes, 1u);
    llvm::BasicBlock &last = fx.Fn->back();
    bool divides = false;
    for (llvm::Instruction &i : last)
      divides |= i.getOpcode() == llvm::Instruction::SDiv;
    EXPECT_TRUE(divides);
  }
  {
    // With ON SIZE ERROR the zero case branches there.
    ExprFixture fx;
    CFGBlock stmt("stmt", nullptr), onSize("size", nullptr), end("end", nullptr);
    onSize.setLLVMBlock(llvm::BasicBlock::Create(fx.ctx(), "onsize", fx.Fn));
    stmt.addOnSizeBlock(&onSize);
    stmt.addEndBlock(&end);
    fx.Top->setCurrentCFGBlock(&stmt);
    DataDescription *a = fx.declare(item(1, "A", "S9(4)V9", USAGE_COMP3));
    DataDescription *b = fx.declare(item(1, "B", "S9(4)", USAGE_COMP3));
    CGExpr rec;
    rec.evaluateExpr(
        new ArithmeticExpression(loc(), AET_DIV, ref(a), ref(b), false));
    fx.Top->setCurrentCFGBlock(nullptr);
    EXPECT_EQ(blockNames(fx.Fn), "entry onsize qmdummy_divide_non_zero ");
    auto *br = llvm::dyn_cast<llvm::BranchInst>(fx.Fn->front().getTerminator());
    ASSERT_TRUE(br && br->isConditional());
    EXPECT_EQ(br->getSuccessor(0)->getName(), "onsize");
    EXPECT_EQ(fx.countCalls("qmcob_finalize"), 0u);
    llvm::ReturnInst::Create(fx.ctx(), fx.i32(0), onSize.getLLVMBlock());
  }
}

TEST(ExprIRTest, UnaryMinusOfEveryForm) {
  struct Case {
    Expression *Operand;
    const char *Shows; // in the function text
    EvalStorageType Storage;
  } cases[] = {
      {num("12"), "", EVS_INT16}, // folded: the constant -12
      {num("1.5E3"), "fmul double 1.500000e+03, -1.000000e+00", EVS_DOUBLE},
      {num("1234567890123456789012"), "call i32 @qmcob_compute_decnumber",
       EVS_BIGNUM},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Shows);
    ExprFixture fx;
    CGExpr rec;
    llvm::Value *v = rec.evaluateExpr(new ArithmeticExpression(
        loc(), AET_UNARY_MINUS, c.Operand, nullptr, false));
    EXPECT_EQ(rec.getStorageType(), c.Storage);
    EXPECT_TRUE(rec.isSigned());
    std::string text = fx.functionText();
    EXPECT_NE(text.find(c.Shows), std::string::npos) << text;
    if (c.Storage == EVS_INT16) {
      auto *k = llvm::dyn_cast_or_null<llvm::ConstantInt>(v);
      ASSERT_TRUE(k);
      EXPECT_EQ(k->getSExtValue(), -12);
    }
  }
}

TEST(ExprIRTest, ReferenceModificationSelectsARun) {
  struct Case {
    const char *Picture;
    UsageType Usage;
    const char *Start, *Length; // Length null: the rest of the item
    std::int64_t Offset, Size;
  } cases[] = {
      {"X(10)", USAGE_NONE, "3", "4", 2, 4},
      {"X(10)", USAGE_NONE, "3", nullptr, 2, 8},
      {"9(5)", USAGE_NONE, "2", "3", 1, 3},
      {"G(5)", USAGE_DISPLAY1, "2", "2", 2, 4},
      {"G(5)", USAGE_DISPLAY1, "2", nullptr, 2, 8},
      {"N(10)", USAGE_NATIONAL, "3", "2", 2, 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.Picture) + "(" + c.Start + ":" +
                 (c.Length ? c.Length : "") + ")");
    ExprFixture fx;
    DataDescription *it = fx.declare(item(1, "ITEM", c.Picture, c.Usage));
    auto *rm = new ReferenceModifier(loc(), num(c.Start),
                                     c.Length ? num(c.Length) : nullptr);
    CGExpr rec;
    llvm::Value *v = rec.evaluateExpr(ref(it, {}, rm));
    ASSERT_TRUE(v);
    EXPECT_EQ(rec.getStorageType(), EVS_STRING);
    EXPECT_EQ(rec.getEvaluateType(), EVT_LOADED);
    EXPECT_EQ(offsetOf(v), c.Offset);
    EXPECT_EQ(evalConst(rec.getStrlen()), c.Size);
  }
}

TEST(ExprIRTest, LengthOfAndAddressOf) {
  ExprFixture fx;
  DataDescription *it = fx.declare(item(1, "ITEM", "X(10)"));
  auto lengthOf = [&](Expression *operand) {
    auto *sr = new SpecialRegisterIdentifierExpression(
        loc(), SR_LENGTH_OF, operand, nullptr, nullptr, nullptr, nullptr,
        nullptr);
    CGExpr rec;
    llvm::Value *v = rec.evaluateExpr(sr);
    EXPECT_EQ(rec.getStorageType(), EVS_INT32);
    EXPECT_FALSE(rec.isSigned());
    return v ? evalConst(v) : std::nullopt;
  };
  EXPECT_EQ(lengthOf(ref(it)), 10);
  EXPECT_EQ(lengthOf(ref(it, {}, new ReferenceModifier(loc(), num("3"),
                                                        nullptr))),
            8);
  EXPECT_EQ(lengthOf(ref(it, {}, new ReferenceModifier(loc(), num("3"),
                                                        num("4")))),
            4);
  EXPECT_EQ(lengthOf(str("\"ABC\"")), 3);
  auto *addr = new SpecialRegisterIdentifierExpression(
      loc(), SR_ADDRESS_OF, ref(it), nullptr, nullptr, nullptr, nullptr,
      nullptr);
  EXPECT_EQ(lengthOf(addr), 4);
  CGExpr rec;
  EXPECT_EQ(rec.evaluateExpr(addr), it->getItemValue());
  EXPECT_EQ(rec.getDataCategory(), DC_POINTER);
}

TEST(ExprIRTest, WhenCompiledIsOneStampForTheCompilation) {
  ExprFixture fx;
  DataDescription *wc = fx.declare(item(1, "WHEN-COMPILED", "X(16)"));
  std::vector<std::string> stored;
  for (int i = 0; i < 2; ++i) {
    auto *sr = new SpecialRegisterIdentifierExpression(
        loc(), SR_WHEN_COMPILED, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr);
    sr->setDataDescription(wc);
    CGExpr rec;
    ASSERT_TRUE(rec.evaluateExpr(sr));
    EXPECT_EQ(evalConst(rec.getStrlen()), 16);
  }
  for (llvm::BasicBlock &bb : *fx.Fn)
    for (llvm::Instruction &i : bb)
      if (auto *st = llvm::dyn_cast<llvm::StoreInst>(&i))
        if (auto *c = llvm::dyn_cast<llvm::ConstantDataSequential>(
                st->getValueOperand()))
          stored.push_back(c->getAsString().str());
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0], stored[1]);
  EXPECT_TRUE(std::regex_match(
      stored[0], std::regex("[0-9]{2}/[0-9]{2}/[0-9]{4}\\.[0-9]{2}\\.[0-9]{2}")))
      << stored[0];
  EXPECT_EQ(CGExpr::getCompileTimeStamp().size(), 21u);
}

TEST(ExprIRTest, ConversionsBetweenValueForms) {
  {
    // An integer of scale 2 becomes a double divided by 100. An unsigned
    // one converts by signed conversions only (x86-64's fast instruction
    // selector has no unsigned one): widened when narrower than 64 bits,
    // halved and doubled when its top bit is set.
    ExprFixture fx;
    for (auto [isSigned, storage] :
         {std::pair{true, EVS_INT32}, std::pair{false, EVS_INT32},
          std::pair{false, EVS_INT64}}) {
      CGExpr src;
      src.setDataCategory(DC_NUMERIC);
      src.setStorageType(storage);
      src.setScale(2);
      src.setIsSigned(isSigned);
      CGExpr fp;
      // A value known only at run time: a constant would be converted
      // by the folder.
      llvm::Type *ty = storage == EVS_INT32
                           ? llvm::Type::getInt32Ty(fx.ctx())
                           : llvm::Type::getInt64Ty(fx.ctx());
      llvm::Value *n = new llvm::LoadInst(
          ty, new llvm::AllocaInst(ty, 0, "n", currentBlock()), "n",
          currentBlock());
      llvm::Value *v = fp.conversionExprToFP(n, src);
      EXPECT_EQ(fp.getStorageType(), EVS_DOUBLE);
      EXPECT_NE(CodegenFixture::print(v).find("fdiv double"),
                std::string::npos)
          << CodegenFixture::print(v);
    }
    std::string text = fx.functionText();
    EXPECT_NE(text.find("sitofp i32 %n"), std::string::npos) << text;
    EXPECT_NE(text.find("zext i32 %n"), std::string::npos) << text;
    EXPECT_NE(text.find("lshr i64 %n"), std::string::npos) << text;
    EXPECT_NE(text.find("select i1"), std::string::npos) << text;
    EXPECT_EQ(text.find("uitofp"), std::string::npos) << text;
  }
  {
    // A double to S9(5)V99 or to 20 integer and 3 fraction digits is a
    // decimal number of the receiver's scale, made by the runtime from the
    // digits the double holds; no binary scaling that would keep the
    // double's representation error.
    ExprFixture fx;
    CGExpr src;
    src.setDataCategory(DC_INTERNAL_FLOATING_POINT);
    src.setStorageType(EVS_DOUBLE);
    llvm::Value *d = llvm::ConstantFP::get(llvm::Type::getDoubleTy(fx.ctx()),
                                           1.5);
    CGExpr small;
    small.conversionExprToNumeric(d, src, item(1, "R", "S9(5)V99"));
    EXPECT_EQ(small.getStorageType(), EVS_BIGNUM);
    EXPECT_EQ(small.getScale(), 2);
    CGExpr big;
    big.conversionExprToNumeric(d, src, item(1, "R", "S9(20)V999"));
    EXPECT_EQ(big.getStorageType(), EVS_BIGNUM);
    EXPECT_EQ(big.getDigitNum(), 31u);
    EXPECT_EQ(big.getScale(), 3);
    std::string text = fx.functionText();
    EXPECT_EQ(text.find("fptosi double"), std::string::npos) << text;
    EXPECT_EQ(fx.countCalls("qmcob_conv_FP_to_decnumber"), 2u);
  }
  {
    // Text to text and number to number emit nothing; the numeric source is
    // marked numeric.
    ExprFixture fx;
    CGExpr text;
    text.setDataCategory(DC_ALPHANUMERIC);
    text.setStorageType(EVS_STRING);
    text.setStrlen(fx.i32(3));
    CGExpr out;
    EXPECT_EQ(out.conversionExprToString(fx.nullI8(), text), fx.nullI8());
    EXPECT_EQ(out.getStrlen(), fx.i32(3));
    CGExpr edited;
    edited.setDataCategory(DC_NUMERIC_EDITED);
    edited.setStorageType(EVS_INT64);
    CGExpr num;
    llvm::Value *v = llvm::ConstantInt::get(llvm::Type::getInt64Ty(fx.ctx()), 4);
    EXPECT_EQ(num.conversionExprToNumeric(v, edited, nullptr), v);
    EXPECT_EQ(edited.getDataCategory(), DC_NUMERIC);
    EXPECT_EQ(num.getDataCategory(), DC_NUMERIC);
    EXPECT_EQ(fx.Fn->front().size(), 1u); // the "first" slot only
  }
}

TEST(ExprIRTest, UnsupportedExpressionsAreInternalErrors) {
  CodegenFixture fx;
  fx.startFunction("UNSUPPORTED");
  takeCodegenError();
  CGExpr rec;
  EXPECT_EQ(rec.evaluateExpr(new FileIdentifierExpression(loc(), word("F"))),
            nullptr);
  EXPECT_TRUE(hasCodegenError());
  takeCodegenError();
  EXPECT_EQ(rec.getAddressOfExpr(num("1")), nullptr);
  EXPECT_TRUE(hasCodegenError());
  takeCodegenError();
  fx.finishFunction();
}

} // namespace
