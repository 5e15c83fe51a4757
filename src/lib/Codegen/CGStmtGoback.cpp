// GOBACK: finalize the program and return its result.
#include "Codegen/CGStmtGoback.h"

#include "AST/AST.h"
#include "Analyzer/CFG/CFG.h"
#include "Analyzer/TopLevel.h"
#include "CGDeclUtil.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/CGDecl.h"
#include "Codegen/CGEmit.h"
#include "Codegen/CGStmtCancel.h"
#include "QmAssert.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Module.h"

using namespace llvm;

namespace qmcob {

namespace {

// The storage of the RETURN-CODE register that the current program sees:
// its own, else the one of the nearest program that contains it, else the
// first module value of that name.
Value *returnCodeStorage() {
  TopLevel *top = getTop();
  CFGFunc *func = top->getCurrentCFGFunction();
  for (SourceUnit *unit = func ? func->getSourceUnit() : nullptr; unit;
       unit = unit->getParent()) {
    DataDivision *data = unit->getDataDivision();
    DataDescList *found = data ? data->findItemByName("RETURN-CODE") : nullptr;
    Value *v = nullptr;
    if (found)
      for (DataDescription *d : *found)
        if (!v && d->getItemValue())
          v = d->getItemValue();
    delete found;
    if (v)
      return v;
  }
  return top->lookupSymbol("RETURN-CODE", true, nullptr);
}

// The i64 result of a program without RETURNING: RETURN-CODE, a big-endian
// halfword, sign-extended; 0 when the program has no such register.
Value *returnCodeValue() {
  Type *i64 = Type::getInt64Ty(getCtx());
  Value *storage = returnCodeStorage();
  if (!storage)
    return ConstantInt::get(i64, 0);
  Type *i16 = Type::getInt16Ty(getCtx());
  Value *ptr = storage;
  if (ptr->getType() != PointerType::getUnqual(i16))
    ptr = emitBitCast(ptr, PointerType::getUnqual(i16));
  Value *raw = emitLoad(i16, ptr, 2, "retval");
  Value *native = llvmBswapi16().callFunc({raw});
  return new SExtInst(native, i64, "", currentBlock());
}

// The run unit's stop code: 0, or 0x10000 with the RETURN-CODE (its two
// bytes as stored) of the program that ran STOP RUN. One common object of the
// executable and every module it loads, as the exit jump buffer.
GlobalVariable *stopCode() {
  Module *m = getTop()->getModule();
  if (GlobalVariable *g = m->getGlobalVariable("qmcob_stop_code", true))
    return g;
  Type *i32 = Type::getInt32Ty(getCtx());
  return createGlobal(i32, GlobalValue::CommonLinkage,
                      ConstantInt::get(i32, 0), "qmcob_stop_code", 4);
}

// The result of a program with a RETURNING item: its address for DISPLAY
// and packed-decimal code 12, else its value in native byte order.
Value *returningValue(DataDescription &item, Type *resultTy) {
  CGDecl decl;
  Value *addr = decl.emitLinkageDeclVar(item, false);
  QM_ASSERT(addr, "NULL Reference");
  if (resultTy->isPointerTy()) {
    if (addr->getType() != resultTy)
      addr = emitBitCast(addr, resultTy);
    return addr;
  }
  Value *v = emitLoad(resultTy, addr, 1, "retval");
  UsageType u = usageOf(item);
  if (u != USAGE_BINARY && u != USAGE_COMP && u != USAGE_COMP4)
    return v;
  if (!resultTy->isIntegerTy())
    return v;
  switch (resultTy->getIntegerBitWidth()) {
  case 16:
    return llvmBswapi16().callFunc({v});
  case 32:
    return llvmBswapi32().callFunc({v});
  default:
    return llvmBswapi64().callFunc({v});
  }
}

} // namespace

void CGStmtGoback::emitStmtGoback(GobackStatement *) {
  TopLevel *top = getTop();
  Function *fn = top->getCurrentFunction();
  QM_ASSERT(fn, "llvm::Function is NULL");
  // The exit of an initial program cancels it: its files are closed.
  CGStmtCancel().emitInitialExit();
  QmcobFinalize().callFunc({emitBitCast(fn, i8PtrTy())});
  Type *resultTy = fn->getReturnType();
  CFGFunc *func = top->getCurrentCFGFunction();
  Returning *ret = func ? func->getReturning() : nullptr;
  DataDescription *item = ret && ret->getReturnItem()
                              ? ret->getReturnItem()->getDataDescription()
                              : nullptr;
  // "main" returns RETURN-CODE as i64 whatever its RETURNING phrase.
  Value *rc = item && fn->getName() != "main" ? returningValue(*item, resultTy)
                                              : returnCodeValue();
  if (rc->getType() != resultTy && resultTy->isIntegerTy() &&
      rc->getType()->isIntegerTy())
    rc = CastInst::CreateIntegerCast(rc, resultTy, true, "", currentBlock());
  ReturnInst::Create(getCtx(), rc, currentBlock());
}

void CGStmtGoback::emitSaveStopCode() {
  Value *storage = returnCodeStorage();
  if (!storage)
    return;
  Type *i16 = Type::getInt16Ty(getCtx()), *i32 = Type::getInt32Ty(getCtx());
  Value *ptr = emitBitCast(storage, PointerType::getUnqual(i16));
  Value *raw = emitLoad(i16, ptr, 2, "stoprc");
  Value *code = BinaryOperator::CreateOr(
      new ZExtInst(raw, i32, "", currentBlock()), ConstantInt::get(i32, 0x10000),
      "", currentBlock());
  new StoreInst(code, stopCode(), false, Align(4), currentBlock());
}

void CGStmtGoback::emitTakeStopCode() {
  Value *storage = returnCodeStorage();
  if (!storage)
    return;
  Type *i16 = Type::getInt16Ty(getCtx()), *i32 = Type::getInt32Ty(getCtx());
  GlobalVariable *g = stopCode();
  Value *code = new LoadInst(i32, g, "stopcode", false, Align(4), currentBlock());
  // No stop code: the main program keeps its own RETURN-CODE.
  Value *own = emitLoad(i16, emitBitCast(storage, PointerType::getUnqual(i16)), 2,
                        "ownrc");
  Value *left = new TruncInst(code, i16, "", currentBlock());
  Value *has = new ICmpInst(*currentBlock(), ICmpInst::ICMP_NE, code,
                            ConstantInt::get(i32, 0));
  Value *rc = SelectInst::Create(has, left, own, "", currentBlock());
  new StoreInst(rc, emitBitCast(storage, PointerType::getUnqual(i16)), false,
                Align(2), currentBlock());
  new StoreInst(ConstantInt::get(i32, 0), g, false, Align(4), currentBlock());
}

} // namespace qmcob
