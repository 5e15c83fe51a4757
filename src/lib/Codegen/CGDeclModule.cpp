// Module-wide declarations: the data layout, the trace switch, the default
// collating sequence, the debugger's line marker, the C library's variable
// argument list and jump buffer types, the exit buffer and the jump
// functions, the DBCS space constant and the run-time copies of large VALUE
// clauses.
#include "Codegen/CGDecl.h"

#include "AST/AST.h"
#include "AST/CompileOption.h"
#include "Analyzer/CFG/CFG.h"
#include "Analyzer/TopLevel.h"
#include "CGControlFlow.h"
#include "CGDeclUtil.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/CGEmit.h"
#include "Codegen/CGExpr.h"
#include "Codegen/LiteralPool.h"
#include "Codegen/PredefinedVariables.h"
#include "ImagePlan.h"
#include "QmAssert.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/IRBuilder.h"
#include "llvm/IR/Module.h"

#include <algorithm>
#include <functional>
#include <vector>

using namespace llvm;

namespace qmcob {

namespace {

const char *const DefaultAlphabetName = "default_special_names_alphabet";

// The element type of the recorded jump buffer type ("__jmp_buf_tag").
Type *jmpBufTagType() {
  Type *buf = getTop()->getJmpBufType();
  QM_ASSERT(buf, "jump buffer type is not declared");
  return cast<ArrayType>(buf)->getElementType();
}

// A declared C library function, made once per module.
Function *declareCFunction(const char *name, FunctionType *ty) {
  Module *m = getTop()->getModule();
  if (Function *f = m->getFunction(name))
    return f;
  return Function::Create(ty, GlobalValue::ExternalLinkage, name, m);
}

} // namespace

void CGDecl::emitDataLayout() {
  TopLevel *top = getTop();
  QM_ASSERT(top->getModule(), "llvm::Module is NULL");
  top->setWordSize(64);
  // The module carries the x86-64 data layout of LLVM 14 (set with the
  // module), so that llc takes the module as it is.
  top->initDataLayout();
}

void CGDecl::emitTraceFlag() {
  TopLevel *top = getTop();
  if (top->getTraceFlag())
    return;
  Type *i8 = Type::getInt8Ty(getCtx());
  top->setTraceFlag(createGlobal(i8, GlobalValue::PrivateLinkage,
                                 ConstantInt::get(i8, 0), "qmcob_trace_flag",
                                 0));
}

void CGDecl::emitDefaultCollatingSequence() {
  TopLevel *top = getTop();
  top->setCollatingSequenceName(DefaultAlphabetName);
  if (top->getModule()->getGlobalVariable(DefaultAlphabetName, true))
    return;
  StructType *ty = SpecialNamesAlphabet::getLLVMType();
  Constant *init = ConstantStruct::get(
      ty, {constI32(1), ConstantAggregateZero::get(ty->getElementType(1))});
  createGlobal(ty, GlobalValue::PrivateLinkage, init, DefaultAlphabetName, 4);
}

void CGDecl::emitDebugFlag() {
  if (!CompileOption::getCompileOptionInstance()->isOptionDebug())
    return;
  initDebugInfo();
  if (getTop()->getModule()->getGlobalVariable("qmdebug_flag", true))
    return;
  Type *i16 = Type::getInt16Ty(getCtx());
  createGlobal(i16, GlobalValue::InternalLinkage, ConstantInt::get(i16, 1),
               "qmdebug_flag", 4);
}

void CGDecl::emitValistType() {
  TopLevel *top = getTop();
  if (top->getValistType())
    return;
  LLVMContext &ctx = getCtx();
  Type *i32 = Type::getInt32Ty(ctx);
  top->setValistType(
      StructType::create(ctx, {i32, i32, i8PtrTy(), i8PtrTy()}, "__va_list"));
}

void CGDecl::emitJmpBufType() {
  TopLevel *top = getTop();
  if (top->getJmpBufType())
    return;
  LLVMContext &ctx = getCtx();
  Type *i64 = Type::getInt64Ty(ctx);
  StructType *sigset =
      StructType::create(ctx, {ArrayType::get(i64, 16)}, "__sigset_t");
  StructType *tag = StructType::create(
      ctx, {ArrayType::get(i64, 8), Type::getInt32Ty(ctx), sigset},
      "__jmp_buf_tag");
  top->setJmpBufType(ArrayType::get(tag, 1));
}

// Both buffers are made once per module: every reference by name finds the
// first object of a name, so later copies would serve nothing.
void CGDecl::emitExitJmpBuf() {
  Module *m = getTop()->getModule();
  Type *ty = getTop()->getJmpBufType();
  QM_ASSERT(ty, "jump buffer type is not declared");
  for (const char *name : {"qmcob_exit_jmpbuf", "qmcob_perform_jmpbuf"}) {
    if (m->getGlobalVariable(name, true))
      continue;
    createGlobal(ty, GlobalValue::CommonLinkage, ConstantAggregateZero::get(ty),
                 name, 16);
  }
}

void CGDecl::emitSetjmpFuncProtoType() {
  FunctionType *ty =
      FunctionType::get(Type::getInt32Ty(getCtx()),
                        {PointerType::getUnqual(jmpBufTagType())}, false);
  Function *f = declareCFunction("_setjmp", ty);
  f->addFnAttr(Attribute::NoUnwind);
  f->addFnAttr(Attribute::ReturnsTwice);
}

void CGDecl::emitLongjmpFuncProtoType() {
  LLVMContext &ctx = getCtx();
  FunctionType *ty = FunctionType::get(
      Type::getVoidTy(ctx),
      {PointerType::getUnqual(jmpBufTagType()), Type::getInt32Ty(ctx)}, false);
  Function *f = declareCFunction("longjmp", ty);
  f->addFnAttr(Attribute::NoUnwind);
  f->addFnAttr(Attribute::NoReturn);
}

void CGDecl::emitDBCSSpace() {
  TopLevel *top = getTop();
  if (top->getDBCSSpace())
    return;
  std::string text;
  text.reserve(32766);
  for (int i = 0; i < 16383; ++i) {
    text += '\x81';
    text += '\x40';
  }
  Constant *init = ConstantDataArray::getString(getCtx(), text, false);
  GlobalVariable *g = createGlobal(init->getType(), GlobalValue::PrivateLinkage,
                                   init, ".str", 0, true);
  g->setUnnamedAddr(GlobalValue::UnnamedAddr::Global);
  top->setDBCSSpace(g);
}

// With LIVE false every copy has length zero.
void CGDecl::fillImage(Value *addr, const std::string &head,
                       const std::string &unit, size_t n, Value *live) {
  ImagePlan plan;
  plan.bytes(head.substr(0, std::min(head.size(), n)));
  plan.fill(unit, n - plan.size());
  plan.emit(addr, live);
}

namespace {

// The length of the literal an ALL constant repeats, 1 for the others.
size_t repeatedLength(FigurativeLiteralExpression *fig) {
  if (fig->getFigurativeType() != FT_ALL)
    return 1;
  LiteralExpression *rep = fig->getLiteral();
  if (auto *f = dyn_cast_or_null<FigurativeLiteralExpression>(rep))
    return repeatedLength(f);
  auto *nn = dyn_cast_or_null<NonNumericLiteralExpression>(rep);
  size_t k = nn ? literalBytes(nn).size() : 0;
  return k ? k : 1;
}

} // namespace

ImagePlan CGDecl::figurativePlan(FigurativeLiteralExpression *fig, size_t n) {
  // The image repeats every P = 2 * U bytes (U the length of an ALL
  // literal), except that its last byte may differ (a national constant of
  // an odd length ends in a blank): the last byte is the last one of an
  // image of the same length modulo P.
  ImagePlan plan;
  size_t p = 2 * repeatedLength(fig);
  if (n <= 2 * p) {
    plan.bytes(getStringForDisplayFiguLiteral(fig, n));
    return plan;
  }
  plan.fill(getStringForDisplayFiguLiteral(fig, 32 * p), n - 1);
  size_t m = p + n % p;
  plan.bytes(getStringForDisplayFiguLiteral(fig, m).substr(m - 1));
  return plan;
}

void CGDecl::fillFigurative(Value *addr, FigurativeLiteralExpression *fig,
                            size_t n, Value *live) {
  figurativePlan(fig, n).emit(addr, live);
}

// Calls `fill` with the address of `item` (at `first`, its first
// occurrence) in every occurrence of the OCCURS groups above it: one
// run-time loop over all of them, taken only when LIVE.
static void forEachOccurrence(DataDescription &item, Value *first, Value *live,
                              const std::function<void(Value *)> &fill) {
  std::vector<std::pair<uint64_t, uint64_t>> levels; // count, stride
  uint64_t total = 1;
  for (DataDescription *p = item.getParent(); p; p = p->getParent())
    if (p->getOccurs()) {
      levels.push_back({occursMax(*p), p->getAllocSize()});
      total *= occursMax(*p);
    }
  if (levels.empty())
    return fill(first);
  Type *i64 = Type::getInt64Ty(getCtx());
  AllocaInst *counter = emitEntryAlloca(i64, 8, "bigvalue.occurrence");
  emitStore(ConstantInt::get(i64, 0), counter, 8);
  BasicBlock *cond = createBlockAfter("bigvalue.cond", currentBlock());
  BasicBlock *body = createBlockAfter("bigvalue.body", cond);
  BasicBlock *end = createBlockAfter("bigvalue.end", body);
  emitCondBr(live, cond, end);
  setCurrent(cond);
  IRBuilder<> c(cond);
  Value *j = c.CreateLoad(i64, counter);
  emitCondBr(c.CreateICmpULT(j, ConstantInt::get(i64, total)), body, end);
  setCurrent(body);
  IRBuilder<> b(body);
  // The flat counter split into one subscript per level.
  Value *rest = j, *offset = ConstantInt::get(i64, 0);
  for (auto &level : levels) {
    Value *count = ConstantInt::get(i64, level.first);
    Value *index = b.CreateURem(rest, count);
    rest = b.CreateUDiv(rest, count);
    offset = b.CreateAdd(offset,
                         b.CreateMul(index, ConstantInt::get(i64, level.second)));
  }
  fill(b.CreateInBoundsGEP(b.getInt8Ty(), first, offset));
  IRBuilder<> n(currentBlock());
  n.CreateStore(n.CreateAdd(j, ConstantInt::get(i64, 1)), counter);
  emitBr(cond);
  setCurrent(end);
}

void CGDecl::emitBigValue() {
  CFGFunc *func = getTop()->getCurrentCFGFunction();
  SourceUnit *unit = func ? func->getSourceUnit() : nullptr;
  DataDivision *data = unit ? unit->getDataDivision() : nullptr;
  if (!data || data->getBigValueDataSize() == 0)
    return;
  // WORKING-STORAGE values are stored at the first entry only: a later CALL
  // finds the storage as the previous one left it.
  auto *done = new GlobalVariable(
      *getTop()->getModule(), Type::getInt1Ty(getCtx()), false,
      GlobalValue::PrivateLinkage, ConstantInt::getFalse(getCtx()),
      "bigvalue.done");
  IRBuilder<> b(getTop()->getCurrentBlock());
  Value *first = b.CreateNot(b.CreateLoad(b.getInt1Ty(), done));
  b.CreateStore(ConstantInt::getTrue(getCtx()), done);
  // An item inside a table written here is written after that table, whose
  // copies hold zero bytes in its place.
  std::vector<DataDescription *> items(data->getBigValueDataBegin(),
                                       data->getBigValueDataEnd());
  auto depth = [](DataDescription *d) {
    size_t n = 0;
    for (DataDescription *p = d->getParent(); p; p = p->getParent())
      ++n;
    return n;
  };
  std::stable_sort(items.begin(), items.end(),
                   [&](DataDescription *a, DataDescription *b) {
                     return depth(a) < depth(b);
                   });
  for (DataDescription *entry : items) {
    DataDescription &item = *entry;
    size_t n = item.getAllocSize() * occursMax(item);
    LiteralExpression *lit = firstValueLiteral(item);
    Value *live = item.getStorageType() == STORAGE_WORKING
                      ? first
                      : ConstantInt::getTrue(getCtx());
    if (const ImagePlan *plan = startPlan(item)) {
      CGExpr expr;
      Value *addr = expr.getAddressOfDataDescription(&item, nullptr);
      if (!addr || hasCodegenError())
        return;
      forEachOccurrence(item, emitBitCast(addr, i8PtrTy()), live,
                        [&](Value *at) { plan->emit(at, live); });
      continue;
    }
    std::string head, repeated;
    auto *fig = dyn_cast_or_null<FigurativeLiteralExpression>(lit);
    if (!lit) {
      repeated = " ";
    } else if (!item.isGroupItem() && item.getOccurs()) {
      // A table: every occurrence starts with the value.
      repeated = getStringForDisplay(item);
    } else if (auto *str = dyn_cast<NonNumericLiteralExpression>(lit)) {
      // The literal, padded with spaces (national spaces in a national or
      // DBCS item).
      head = literalBytes(str);
      DataCategory cat = item.getDataCategory();
      repeated = cat == DC_NATIONAL || cat == DC_DBCS ? "\x81\x40" : " ";
    } else if (!fig) {
      codegenInternalError("0 && \"Not Impliment\": a large VALUE that is "
                           "not a nonnumeric literal or figurative constant");
      return;
    }
    CGExpr expr;
    Value *addr = expr.getAddressOfDataDescription(&item, nullptr);
    if (!addr || hasCodegenError())
      return;
    addr = emitBitCast(addr, i8PtrTy());
    forEachOccurrence(item, addr, live, [&](Value *at) {
      if (fig && repeated.empty())
        fillFigurative(at, fig, n, live);
      else
        fillImage(at, head, repeated, n, live);
    });
  }
}

} // namespace qmcob
