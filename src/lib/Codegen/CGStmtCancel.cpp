// CANCEL, the CANCEL_ function of a program and the first-call images that
// it restores.
#include "Codegen/CGStmtCancel.h"

#include "AST/AST.h"
#include "Analyzer/CFG/CFG.h"
#include "Analyzer/TopLevel.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/CGDecl.h"
#include "Codegen/CGEmit.h"
#include "Codegen/CGExpr.h"
#include "Codegen/LiteralPool.h"
#include "Codegen/PredefVarPool.h"
#include "QmAssert.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/IRBuilder.h"
#include "llvm/IR/Module.h"

using namespace llvm;

namespace qmcob {

namespace {

IRBuilder<> builder() { return IRBuilder<>(currentBlock()); }

std::string programName() {
  CFGFunc *f = getTop()->getCurrentCFGFunction();
  return f ? f->getName() : std::string();
}

DataDivision *dataDivisionOf(CFGFunc *f) {
  SourceUnit *unit = f ? f->getSourceUnit() : nullptr;
  return unit ? unit->getDataDivision() : nullptr;
}

// The private global that holds a range's image pointer; made on first use.
GlobalVariable *imageGlobal(bool withValue) {
  std::string name = (withValue ? "_qmcob_cancel_memory_with_init_"
                                : "_qmcob_cancel_memory_without_init_") +
                     programName();
  if (auto *g = dyn_cast_or_null<GlobalVariable>(
          getTop()->lookupSymbol(name, true, nullptr)))
    return g;
  Type *ty = i8PtrTy();
  return createGlobal(ty, GlobalValue::PrivateLinkage,
                      ConstantPointerNull::get(cast<PointerType>(ty)), name, 4);
}

Value *storageOf(DataDescription *d) {
  Value *v = d->getItemValue();
  QM_ASSERT(v, "an item without storage");
  return emitBitCast(v, i8PtrTy());
}

// Bytes from the start of `first` to the start of `last`, as an i64.
Value *distance(DataDescription *first, DataDescription *last) {
  IRBuilder<> b = builder();
  Value *a = b.CreatePtrToInt(storageOf(first), b.getInt64Ty());
  Value *z = b.CreatePtrToInt(storageOf(last), b.getInt64Ty());
  return b.CreateSub(z, a);
}

} // namespace

void CGStmtCancel::callFuncMallocCancel(DataDescription *first,
                                        DataDescription *last, bool withValue) {
  Value *start = storageOf(first);
  Value *size;
  if (last) {
    Value *span = distance(first, last);
    size = builder().CreateAdd(
        span, ConstantInt::get(span->getType(),
                               static_cast<uint64_t>(last->getAllocSize())));
  } else {
    size = ConstantInt::get(Type::getInt64Ty(getCtx()),
                            static_cast<uint64_t>(first->getAllocSize()));
  }
  GlobalVariable *g = imageGlobal(withValue);
  std::string key = (withValue ? "qmcob2_" : "qmcob_") + programName();
  Value *image = QmcobMallocCancel().callFunc(
      {start, size,
       LiteralPool::getLiteralPool()->lookup(key + std::string(1, '\0'))});
  builder().CreateAlignedStore(image, g, MaybeAlign(4));
}

void CGStmtCancel::codegenMallocCancel() {
  DataDivision *dd = dataDivisionOf(getTop()->getCurrentCFGFunction());
  if (!dd)
    return;
  if (dd->getFirstDesc())
    callFuncMallocCancel(dd->getFirstDesc(), dd->getLastDesc(), false);
  if (dd->getFirstDescWithValue())
    callFuncMallocCancel(dd->getFirstDescWithValue(),
                         dd->getLastDescWithValue(), true);
}

void CGStmtCancel::codegenCancelFuncBody(DataDescription *first,
                                         DataDescription *last,
                                         bool withValue) {
  Value *start = storageOf(first);
  Value *size;
  if (last) {
    IRBuilder<> b = builder();
    Value *span = b.CreateTrunc(distance(first, last), b.getInt32Ty());
    Value *current = CGExpr().getCurrentSize(last, false);
    if (!current)
      return;
    size = builder().CreateAdd(
        span, builder().CreateZExtOrTrunc(current, Type::getInt32Ty(getCtx())));
  } else {
    size = constI32(static_cast<int64_t>(first->getAllocSize()));
  }
  GlobalVariable *g = imageGlobal(withValue);
  Value *image = builder().CreateAlignedLoad(i8PtrTy(), g, MaybeAlign(1));
  QmcobCancelMemcpy().callFunc({start, image, size});
}

void CGStmtCancel::codegenCancelFunction(CFGFunc *func) {
  DataDivision *dd = dataDivisionOf(func);
  if (!dd)
    return;
  TopLevel *top = getTop();
  Function *outer = top->getCurrentFunction();
  BasicBlock *outerBlock = top->getCurrentBlock();
  llvm::Instruction *outerFirst = top->getFirstInst();
  Function *fn = CGDecl().emitFuncProtoTyCancel(*func);
  top->setCurrentFunction(fn);
  BasicBlock *body = BasicBlock::Create(getCtx(), "cancel_body", fn);
  top->setCurrentBlock(body);
  auto *first = new AllocaInst(Type::getInt16Ty(getCtx()), 0, nullptr,
                               Align(2), "first", body);
  top->setFirstInst(first);
  if (dd->getFirstDesc())
    codegenCancelFuncBody(dd->getFirstDesc(), dd->getLastDesc(), false);
  if (dd->getFirstDescWithValue())
    codegenCancelFuncBody(dd->getFirstDescWithValue(),
                          dd->getLastDescWithValue(), true);
  ReturnInst::Create(getCtx(), currentBlock());
  top->setCurrentFunction(outer);
  top->setCurrentBlock(outerBlock);
  top->setFirstInst(outerFirst);
}

void CGStmtCancel::emitStmtCancel(CancelStatement *stmt) {
  if (!stmt->getProgramListSize())
    return;
  for (ExprListIt it = stmt->getProgramListBegin(),
                  end = stmt->getProgramListEnd();
       it != end; ++it)
    excuteStmtCancel(*it);
}

void CGStmtCancel::excuteStmtCancel(Expression *name) {
  CGExpr e;
  Value *v = e.evaluateExpr(name);
  if (!v)
    return;
  if (Value *loaded = e.loadExpr(v, name))
    v = loaded;
  auto *op = cast<QmcobOperand>(
      PredefVarPool::getPredefPoolInstance()->getVar(PredefinedVar::VT_OPERAND));
  op->initialize();
  op->setOperand(e, v, false);
  Value *fn = QmcobFunctionCancel().callFunc({op->getValue()});
  Value *len = op->getStrlen();
  BasicBlock *cur = currentBlock();
  Function *f = cur->getParent();
  BasicBlock *then =
      BasicBlock::Create(getCtx(), "qmdummy_check_cancel_then", f, cur->getNextNode());
  BasicBlock *els =
      BasicBlock::Create(getCtx(), "qmdummy_check_cancel_else", f, then->getNextNode());
  IRBuilder<> b(cur);
  b.CreateCondBr(b.CreateICmpEQ(len, ConstantInt::get(len->getType(), 1),
                                "compare.callfind"),
                 then, els);
  IRBuilder<> t(then);
  FunctionType *ty = FunctionType::get(t.getInt16Ty(), true);
  t.CreateCall(ty, t.CreateBitCast(fn, PointerType::getUnqual(ty)), {}, "cancel");
  t.CreateBr(els);
  getTop()->setCurrentBlock(els);
}

} // namespace qmcob
