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
#include "CGDeclUtil.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/CGEmit.h"
#include "Codegen/CGExpr.h"
#include "Codegen/LiteralPool.h"
#include "Codegen/PredefinedVariables.h"
#include "QmAssert.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Module.h"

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

void CGDecl::emitBigValue() {
  CFGFunc *func = getTop()->getCurrentCFGFunction();
  SourceUnit *unit = func ? func->getSourceUnit() : nullptr;
  DataDivision *data = unit ? unit->getDataDivision() : nullptr;
  if (!data || data->getBigValueDataSize() == 0)
    return;
  for (DataDescListIt it = data->getBigValueDataBegin(),
                      end = data->getBigValueDataEnd();
       it != end; ++it) {
    DataDescription &item = **it;
    size_t n = item.getAllocSize() * occursMax(item);
    LiteralExpression *lit = firstValueLiteral(item);
    std::string image;
    if (auto *str = dyn_cast_or_null<NonNumericLiteralExpression>(lit)) {
      image = literalBytes(str);
      image.resize(n, '\0');
    } else if (auto *fig = dyn_cast_or_null<FigurativeLiteralExpression>(lit)) {
      image = getStringForDisplayFiguLiteral(fig, n);
    } else {
      codegenInternalError("0 && \"Not Impliment\": a large VALUE that is "
                           "not a nonnumeric literal or figurative constant");
      return;
    }
    CGExpr expr;
    Value *addr = expr.getAddressOfDataDescription(&item, nullptr);
    if (!addr || hasCodegenError())
      return;
    addr = emitBitCast(addr, i8PtrTy());
    Value *text = LiteralPool::getLiteralPool()->lookup(image);
    llvmMemcpyi32().callFunc(
        {addr, text, constI32(static_cast<int>(n)), constI32(1),
         ConstantInt::getFalse(getCtx())});
  }
}

} // namespace qmcob
