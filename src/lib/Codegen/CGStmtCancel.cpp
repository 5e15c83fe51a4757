// CANCEL, the CANCEL_ function of a program and the first-call images that
// it restores; the closing of the files an initial program left open.
#include "Codegen/CGStmtCancel.h"
#include "Codegen/CGStmtAlter.h"
#include "Codegen/CGStmtCall.h"
#include "CGControlFlow.h"
#include "CGExprUtil.h"

#include "AST/AST.h"
#include "Analyzer/CFG/CFG.h"
#include "Analyzer/TopLevel.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/CGDecl.h"
#include "Codegen/CGEmit.h"
#include "Codegen/CGExpr.h"
#include "Codegen/CGStmtFileIO.h"
#include "Codegen/FileVariables.h"
#include "Codegen/LiteralPool.h"
#include "Codegen/PredefVarPool.h"
#include "QmAssert.h"
#include "qmcob_fcd.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/IRBuilder.h"
#include "llvm/IR/Module.h"

#include <algorithm>
#include <string>
#include <vector>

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

// The suffix that tells the images of a group's records apart; the first
// record keeps the group's plain names.
std::string recordSuffix(unsigned index) {
  return index ? "." + std::to_string(index) : std::string();
}

// The private global that holds a record's image pointer; made on first use.
GlobalVariable *imageGlobal(bool withValue, unsigned index) {
  std::string name = (withValue ? "_qmcob_cancel_memory_with_init_"
                                : "_qmcob_cancel_memory_without_init_") +
                     programName() + recordSuffix(index);
  if (auto *g = dyn_cast_or_null<GlobalVariable>(
          getTop()->lookupSymbol(name, true, nullptr)))
    return g;
  Type *ty = i8PtrTy();
  return createGlobal(ty, GlobalValue::PrivateLinkage,
                      ConstantPointerNull::get(cast<PointerType>(ty)), name, 4);
}

// The runtime's count of the generations of saved images, and the one a
// program kept its images under (0 before its first entry).
GlobalVariable *currentGeneration() {
  llvm::Module *m = getTop()->getModule();
  Type *i32 = Type::getInt32Ty(getCtx());
  if (GlobalVariable *g = m->getGlobalVariable("qmcob_cancel_generation"))
    return g;
  return new GlobalVariable(*m, i32, false, GlobalValue::ExternalLinkage,
                            nullptr, "qmcob_cancel_generation");
}

GlobalVariable *keptGeneration() {
  std::string name = "_qmcob_cancel_generation_" + programName();
  if (auto *g = dyn_cast_or_null<GlobalVariable>(
          getTop()->lookupSymbol(name, true, nullptr)))
    return g;
  Type *i32 = Type::getInt32Ty(getCtx());
  return createGlobal(i32, GlobalValue::PrivateLinkage, ConstantInt::get(i32, 0),
                      name, 4);
}

// Branches to `kept` when the program's images are those of the runtime's
// current generation, else to `other`; returns the current count.
Value *branchOnGeneration(BasicBlock *kept, BasicBlock *other) {
  Type *i32 = Type::getInt32Ty(getCtx());
  IRBuilder<> b(currentBlock());
  Value *now = b.CreateAlignedLoad(i32, currentGeneration(), MaybeAlign(4));
  Value *mine = b.CreateAlignedLoad(i32, keptGeneration(), MaybeAlign(4));
  b.CreateCondBr(b.CreateICmpEQ(mine, now), kept, other);
  return now;
}

Value *storageOf(DataDescription *d) {
  Value *v = d->getItemValue();
  QM_ASSERT(v, "an item without storage");
  return emitBitCast(v, i8PtrTy());
}

// The special register TALLY that the compiler gives a program (a program's
// own TALLY is one of its records): EXAMINE counts in it, and it starts at
// zero in the program's initial state.
bool isTallyRegister(const DataDescription &d) {
  return d.getStorageType() == STORAGE_NONE && d.getLevelNum() == 1 &&
         d.getDataName() && d.getDataName()->getWordData() == "TALLY";
}

// The WORKING-STORAGE records of a program that CANCEL restores, with or
// without a VALUE clause, in source order, the items the compiler adds to
// the section (ON counters, EXHIBIT CHANGED's comparison items, special
// registers such as TALLY) included. Each is its own module global, so
// every record gets an image of its own.
std::vector<DataDescription *> cancelRecords(DataDivision *dd, bool withValue) {
  std::vector<DataDescription *> records;
  if (!dd->getWorkSectionSize())
    return records;
  for (DataDescListIt it = dd->getWorkSectionBegin(),
                      end = dd->getWorkSectionEnd();
       it != end; ++it) {
    DataDescription *d = *it;
    if (d->getParent() ||
        (d->getStorageType() != STORAGE_WORKING && !isTallyRegister(*d)) ||
        d->getExternal() || d->getLevelNum() == 88 || d->getRedefines() ||
        d->haveValue() != withValue || !d->getItemValue())
      continue;
    records.push_back(d);
  }
  return records;
}

// Closes a file that is open: the handler's CLOSE and the removal from the
// runtime's list of open files, without the FILE STATUS update of CLOSE.
void closeIfOpen(QmcobFcd *fcd) {
  BasicBlock *cur = currentBlock();
  BasicBlock *close = createBlockAfter("qmdummy_exit_close", cur);
  BasicBlock *done = createBlockAfter("qmdummy_exit_closed", close);
  IRBuilder<> b(cur);
  b.CreateCondBr(b.CreateICmpEQ(fcd->getOpenMode(), b.getInt8(QMCOB_OPEN_CLOSED)),
                 done, close);
  getTop()->setCurrentBlock(close);
  CGStmtFileIO io;
  const unsigned char op[3] = {QMCOB_OP_PREFIX, QMCOB_OP_CLOSE, 0};
  io.callVEXTFH(io.emitFcdValue(fcd), io.emitOpcodeValue(op));
  io.callFcdHandler(fcd, false, 0);
  BranchInst::Create(done, currentBlock());
  getTop()->setCurrentBlock(done);
}

// Closes the files of a program (not its EXTERNAL ones) that are open.
void closeOwnFiles(const SourceUnit *unit) {
  DataDivision *dd = unit ? unit->getDataDivision() : nullptr;
  if (dd && dd->getFileSection())
    for (FileDescription *file : *dd->getFileSection())
      if (file->getType() == FDT_FD && !file->getExternal() &&
          file->getQmcobFcd())
        closeIfOpen(file->getQmcobFcd());
}

} // namespace

bool CGStmtCancel::isInitialProgram(const SourceUnit *unit) {
  IdentificationDivision *id = unit ? unit->getIDDivision() : nullptr;
  ProgramIdParagraph *para = id ? id->getProgramIDPara() : nullptr;
  return para && para->is(PT_INITIAL);
}

Function *CGStmtCancel::closeFilesFunction(CFGFunc &func) {
  std::string name = "qmcob.close_files." + func.getName();
  llvm::Module *m = getTop()->getModule();
  if (Function *f = m->getFunction(name))
    return f;
  return Function::Create(FunctionType::get(Type::getVoidTy(getCtx()), false),
                          GlobalValue::ExternalLinkage, name, m);
}

void CGStmtCancel::codegenCloseFilesFunction(
    CFGFunc &func, const std::vector<CFGFunc *> &contained) {
  SourceUnit *unit = func.getSourceUnit();
  Function *fn = closeFilesFunction(func);
  if (!fn->isDeclaration())
    return;
  fn->setLinkage(GlobalValue::InternalLinkage);
  generateBody(fn, "close_body", [&] {
    closeOwnFiles(unit);
    for (CFGFunc *inner : contained) {
      Function *f = closeFilesFunction(*inner);
      CallInst::Create(f->getFunctionType(), f, {}, "", currentBlock());
    }
  });
}

void CGStmtCancel::emitInitialExit() {
  CFGFunc *func = getTop()->getCurrentCFGFunction();
  if (!func || !isInitialProgram(func->getSourceUnit()))
    return;
  Function *f = closeFilesFunction(*func);
  CallInst::Create(f->getFunctionType(), f, {}, "", currentBlock());
}

void CGStmtCancel::callFuncMallocCancel(DataDescription *record, unsigned index,
                                        bool withValue) {
  Value *size = ConstantInt::get(Type::getInt64Ty(getCtx()),
                                 static_cast<uint64_t>(record->getAllocSize()));
  GlobalVariable *g = imageGlobal(withValue, index);
  std::string key =
      (withValue ? "qmcob2_" : "qmcob_") + programName() + recordSuffix(index);
  Value *image = QmcobMallocCancel().callFunc(
      {storageOf(record), size,
       LiteralPool::getLiteralPool()->lookup(key + std::string(1, '\0'))});
  builder().CreateAlignedStore(image, g, MaybeAlign(4));
}

// The images of a program are its first call's: the runtime returns the
// same image for a key until it frees them all, and then counts one more
// generation of its saved images. An entry asks for the images only when
// the generation it kept them under is not the runtime's.
void CGStmtCancel::codegenMallocCancel() {
  DataDivision *dd = dataDivisionOf(getTop()->getCurrentCFGFunction());
  if (!dd)
    return;
  std::vector<DataDescription *> records[2] = {cancelRecords(dd, false),
                                               cancelRecords(dd, true)};
  if (records[0].empty() && records[1].empty())
    return;
  BasicBlock *save = createBlockAfter("qmdummy_cancel_images", currentBlock());
  BasicBlock *done = createBlockAfter("qmdummy_cancel_images_kept", save);
  Value *now = branchOnGeneration(done, save);
  getTop()->setCurrentBlock(save);
  for (bool withValue : {false, true}) {
    const std::vector<DataDescription *> &list = records[withValue];
    for (unsigned i = 0; i < list.size(); ++i)
      callFuncMallocCancel(list[i], i, withValue);
  }
  IRBuilder<> s(currentBlock());
  s.CreateAlignedStore(now, keptGeneration(), MaybeAlign(4));
  s.CreateBr(done);
  getTop()->setCurrentBlock(done);
}

void CGStmtCancel::codegenCancelFuncBody(DataDescription *record,
                                         unsigned index, bool withValue,
                                         bool last) {
  Value *size = constI32(static_cast<int64_t>(record->getAllocSize()));
  if (last) {
    // The size is bounded below, whatever the DEPENDING ON item holds then:
    // CANCEL checks no subscript.
    Value *current;
    {
      BoundedIndexScope bounded;
      current = CGExpr().getCurrentSize(record, false);
    }
    if (!current)
      return;
    // The image holds the allocated size: a DEPENDING ON item out of its
    // range must not make the copy run past it.
    IRBuilder<> b = builder();
    current = b.CreateZExtOrTrunc(current, b.getInt32Ty());
    size = b.CreateSelect(b.CreateICmpULT(current, size), current, size);
  }
  GlobalVariable *g = imageGlobal(withValue, index);
  Value *image = builder().CreateAlignedLoad(i8PtrTy(), g, MaybeAlign(1));
  QmcobCancelMemcpy().callFunc({storageOf(record), image, size});
}

Function *CGStmtCancel::restoreFunction(CFGFunc &func) {
  std::string name = "qmcob.restore." + func.getName();
  llvm::Module *m = getTop()->getModule();
  if (Function *f = m->getFunction(name))
    return f;
  return Function::Create(FunctionType::get(Type::getVoidTy(getCtx()), false),
                          GlobalValue::InternalLinkage, name, m);
}

// The restore function puts the program and those it contains back into
// their initial state: it sends altered GO TOs back to their own targets
// and copies the first-call images back. The CANCEL function refuses the
// CANCEL of a running program (the run unit ends), closes the open files of
// the program and of those it contains as CLOSE would and then restores
// them.
void CGStmtCancel::codegenCancelFunction(
    CFGFunc *func, const std::vector<CFGFunc *> &contained) {
  DataDivision *dd = dataDivisionOf(func);
  Function *restore = restoreFunction(*func);
  if (restore->isDeclaration())
    generateBody(restore, "restore_body", [&] {
      CGStmtAlter().emitResetAlters();
      for (CFGFunc *inner : contained) {
        Function *f = restoreFunction(*inner);
        CallInst::Create(f->getFunctionType(), f, {}, "", currentBlock());
      }
      // The main program of an executable keeps no images.
      if (!dd || getTop()->getIsMain())
        return;
      // Images freed by a reset of the runtime: the storage stays as it is
      // until the next entry saves it anew.
      BasicBlock *copy = createBlockAfter("qmdummy_cancel_copy", currentBlock());
      BasicBlock *done = createBlockAfter("qmdummy_cancel_done", copy);
      branchOnGeneration(copy, done);
      getTop()->setCurrentBlock(copy);
      for (bool withValue : {false, true}) {
        std::vector<DataDescription *> records = cancelRecords(dd, withValue);
        for (unsigned i = 0; i < records.size(); ++i)
          codegenCancelFuncBody(records[i], i, withValue,
                                i + 1 == records.size());
      }
      BranchInst::Create(done, currentBlock());
      getTop()->setCurrentBlock(done);
    });
  Function *program = func->getLLVMFunction();
  generateBody(CGDecl().emitFuncProtoTyCancel(*func), "cancel_body", [&] {
    Value *refused = QmcobCancelRefused().callFunc(
        {emitBitCast(program, i8PtrTy()),
         LiteralPool::getLiteralPool()->lookup(func->getProgramName() + '\0')});
    BasicBlock *close = createBlockAfter("qmdummy_cancel_close", currentBlock());
    BasicBlock *done = createBlockAfter("qmdummy_cancel_refused", close);
    IRBuilder<> b(currentBlock());
    b.CreateCondBr(b.CreateICmpNE(refused, b.getInt32(0)), done, close);
    getTop()->setCurrentBlock(close);
    Function *closeFiles = closeFilesFunction(*func);
    CallInst::Create(closeFiles->getFunctionType(), closeFiles, {}, "",
                     currentBlock());
    CallInst::Create(restore->getFunctionType(), restore, {}, "",
                     currentBlock());
    BranchInst::Create(done, currentBlock());
    getTop()->setCurrentBlock(done);
  });
}

void CGStmtCancel::emitStmtCancel(CancelStatement *stmt) {
  if (!stmt->getProgramListSize())
    return;
  for (ExprListIt it = stmt->getProgramListBegin(),
                  end = stmt->getProgramListEnd();
       it != end; ++it)
    excuteStmtCancel(*it);
}

// CANCEL names programs as CALL does: a contained program the current
// program can see is cancelled through its own CANCEL function; any other
// name is looked for at run time, where contained programs are not found.
void CGStmtCancel::excuteStmtCancel(Expression *name) {
  bool literal = false;
  if (auto *lit = dyn_cast<NonNumericLiteralExpression>(name)) {
    literal = true;
    bool known = false;
    CFGFunc *target = CGStmtCall::visibleProgram(lit->getData(), known);
    if (target && target->getSourceUnit()->isNested()) {
      Function *cancel = CGDecl().emitFuncProtoTyCancel(*target);
      CallInst::Create(cancel->getFunctionType(), cancel, {}, "", currentBlock());
      return;
    }
  }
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
  FunctionType *ty = FunctionType::get(Type::getInt16Ty(getCtx()), true);
  auto search = [&]() { return QmcobFunctionCancel().callFunc({op->getValue()}); };
  std::vector<CFGFunc *> contained;
  if (!literal)
    contained = CGStmtCall::visibleContained();
  Value *fn, *found;
  if (contained.empty()) {
    fn = search();
    Value *len = op->getStrlen();
    found = IRBuilder<>(currentBlock()).CreateZExt(
        IRBuilder<>(currentBlock())
            .CreateICmpEQ(len, ConstantInt::get(len->getType(), 1)),
        Type::getInt32Ty(getCtx()));
  } else {
    fn = CGStmtCall::namedTarget(
        op, PointerType::getUnqual(ty), contained,
        [](CFGFunc &f) { return CGDecl().emitFuncProtoTyCancel(f); }, search,
        found);
  }
  BasicBlock *cur = currentBlock();
  Function *f = cur->getParent();
  BasicBlock *then =
      BasicBlock::Create(getCtx(), "qmdummy_check_cancel_then", f, cur->getNextNode());
  BasicBlock *els =
      BasicBlock::Create(getCtx(), "qmdummy_check_cancel_else", f, then->getNextNode());
  IRBuilder<> b(cur);
  b.CreateCondBr(b.CreateICmpEQ(found, b.getInt32(1), "compare.callfind"), then,
                 els);
  IRBuilder<> t(then);
  t.CreateCall(ty, t.CreateBitCast(fn, PointerType::getUnqual(ty)), {}, "cancel");
  t.CreateBr(els);
  getTop()->setCurrentBlock(els);
}

} // namespace qmcob
