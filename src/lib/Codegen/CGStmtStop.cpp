// STOP RUN and STOP literal.
#include "Codegen/CGStmtStop.h"
#include "CGDeclUtil.h"

#include "AST/AST.h"
#include "Analyzer/CFG/CFG.h"
#include "Analyzer/TopLevel.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/CGDecl.h"
#include "Codegen/CGEmit.h"
#include "Codegen/CGStmtGoback.h"
#include "Codegen/LiteralPool.h"
#include "QmAssert.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Module.h"

#include <vector>

using namespace llvm;

namespace qmcob {

void CGStmtStop::emitStmtStop(StopStatement *stmt) {
  QM_ASSERT(stmt, "NULL Reference");
  if (stmt->getType() == STOP_RUN) {
    emitStopRun(false);
    return;
  }
  emitStopLiteral(stmt->getLiteral());
}

// Finalizes the program of `fn` and jumps to the main program's exit frame
// with `code`, at the end of `bb`.
static void emitExit(Function *fn, BasicBlock *bb, int code) {
  TopLevel *top = getTop();
  CallInst::Create(QmcobFinalize().getFunc()->getFunctionType(),
                   QmcobFinalize().getFunc(), {emitBitCast(fn, i8PtrTy())}, "",
                   bb);
  auto *buf = dyn_cast_or_null<GlobalVariable>(
      top->lookupSymbol("qmcob_exit_jmpbuf", true, nullptr));
  QM_ASSERT(buf, "0 && \"Unreachable\"");
  Value *tag = ConstantExpr::getInBoundsGetElementPtr(
      buf->getValueType(), buf,
      ArrayRef<Constant *>{constI32(0), constI32(0)});
  Function *longjmp = top->getModule()->getFunction("longjmp");
  if (!longjmp) {
    CGDecl decl;
    decl.emitLongjmpFuncProtoType();
    longjmp = top->getModule()->getFunction("longjmp");
  }
  CallInst::Create(longjmp->getFunctionType(), longjmp, {tag, constI32(code)},
                   "", bb);
}

void CGStmtStop::emitStopRun(bool abnormal) {
  TopLevel *top = getTop();
  Function *fn = top->getCurrentFunction();
  QM_ASSERT(fn, "llvm::Function is NULL");
  if (!abnormal)
    CGStmtGoback().emitSaveStopCode();
  emitExit(fn, currentBlock(), abnormal ? 255 : 1);
  if (!abnormal)
    return;
  closeWithReturn(fn);
}

// Closes the current block with a return of `fn` that never runs.
void CGStmtStop::closeWithReturn(Function *fn) {
  Type *rt = fn->getReturnType();
  if (rt->isVoidTy()) {
    ReturnInst::Create(getCtx(), currentBlock());
    return;
  }
  Value *rc = rt->isIntegerTy() ? static_cast<Value *>(ConstantInt::get(rt, 255))
                                : Constant::getNullValue(rt);
  ReturnInst::Create(getCtx(), rc, currentBlock());
}

void CGStmtStop::emitAbnormalEnd(const std::string &cause, Value *fcd) {
  emitAbnormalEnd(LiteralPool::getLiteralPool()->lookup(cause + '\0'), fcd);
}

// The abnormal end of the current program is one internal function of the
// module per program, called with the cause and the control block: each
// file statement without a FILE STATUS item has one.
void CGStmtStop::emitAbnormalEnd(Value *cause, Value *fcd) {
  Function *end = abnormalEndFunction();
  Value *block = fcd ? emitBitCast(fcd, i8PtrTy())
                     : static_cast<Value *>(ConstantPointerNull::get(
                           cast<PointerType>(i8PtrTy())));
  CallInst::Create(end->getFunctionType(), end, {cause, block}, "",
                   currentBlock());
  closeWithReturn(getTop()->getCurrentFunction());
}

// The internal function `prefix`.<program> of the module that does not
// return: its entry calls `report` with the program's name when `named`,
// then its own arguments, and the run ends as by emitStopRun(true). It
// names the program's own function, not a function generated apart for
// its statements (which may be dropped again).
static Function *exitFunction(const std::string &prefix,
                              const std::vector<Type *> &params,
                              const BuiltinFunc &report, bool named) {
  TopLevel *top = getTop();
  CFGFunc *f = top->getCurrentCFGFunction();
  Function *fn = f && f->getLLVMFunction() ? f->getLLVMFunction()
                                           : top->getCurrentFunction();
  QM_ASSERT(fn, "llvm::Function is NULL");
  Module *m = top->getModule();
  std::string name = prefix + fn->getName().str();
  Function *end = m->getFunction(name);
  if (end)
    return end;
  end = Function::Create(
      FunctionType::get(Type::getVoidTy(getCtx()), params, false),
      GlobalValue::InternalLinkage, name, m);
  end->addFnAttr(Attribute::NoUnwind);
  end->addFnAttr(Attribute::NoReturn);
  end->addFnAttr(Attribute::Cold);
  BasicBlock *bb = BasicBlock::Create(getCtx(), "entry", end);
  std::vector<Value *> args;
  if (named) {
    args.push_back(LiteralPool::getLiteralPool()->lookup(
        (f ? f->getProgramName() : std::string()) + '\0'));
  }
  for (llvm::Argument &arg : end->args())
    args.push_back(&arg);
  Function *callee = report.getFunc();
  CallInst::Create(callee->getFunctionType(), callee, args, "", bb);
  emitExit(fn, bb, 255);
  new UnreachableInst(getCtx(), bb);
  return end;
}

Function *CGStmtStop::abnormalEndFunction() {
  return exitFunction("qmcob.abend.", {i8PtrTy(), i8PtrTy()},
                      QmcobAbnormalEnd(), true);
}

Function *CGStmtStop::overIndexFunction() {
  return exitFunction("qmcob.overindex.",
                      {i8PtrTy(), Type::getInt64Ty(getCtx())},
                      QmcobIndexEndsRun(), false);
}

Function *CGStmtStop::overIndexDecimalFunction() {
  Type *i64 = Type::getInt64Ty(getCtx());
  return exitFunction("qmcob.overindex.dec.",
                      {i8PtrTy(), i64, i8PtrTy(), i64, Type::getInt32Ty(getCtx())},
                      QmcobIndexEndsRunDec(), false);
}

// The one character that STOP shows for a figurative constant.
static std::string figurativeText(FigurativeType type) {
  switch (type) {
  case FT_ZERO:
    return "0";
  case FT_QUOTE:
    return "\"";
  case FT_HIGH_VALUE:
    return "\xFF";
  case FT_LOW_VALUE:
  case FT_NULL:
    return std::string(1, '\0');
  default:
    return " ";
  }
}

void CGStmtStop::emitStopLiteral(LiteralExpression *literal) {
  std::string text;
  if (auto *num = dyn_cast_or_null<NumericLiteralExpression>(literal))
    text = num->getData();
  else if (auto *str = dyn_cast_or_null<NonNumericLiteralExpression>(literal))
    text = literalBytes(str); // a hexadecimal literal shows its characters
  else if (auto *fig = dyn_cast_or_null<FigurativeLiteralExpression>(literal))
    text = figurativeText(fig->getFigurativeType());
  else {
    codegenInternalError("STOP with a literal of no known kind");
    return;
  }
  text += '\0';
  QmcobStop().callFunc({LiteralPool::getLiteralPool()->lookup(text)});
}

} // namespace qmcob
