// PERFORM: out-of-line calls of procedure ranges through a jump buffer per
// statement, in-line bodies through a stored block address, and the TIMES,
// UNTIL and VARYING loops built around them.
#include "Codegen/CGStmtPerform.h"

#include "AST/DivisionProcedure.h"
#include "AST/StatementControl.h"
#include "CGControlFlow.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/Module.h"

using namespace llvm;

namespace qmcob {

namespace {

// An i8* slot of the current function, null when the function starts.
Value *createNullSlot(const Twine &name) {
  AllocaInst *slot = emitEntryAlloca(i8PtrTy(), 8, name);
  new StoreInst(ConstantPointerNull::get(cast<PointerType>(i8PtrTy())), slot,
                false, Align(8), getTop()->getFirstInst());
  return slot;
}

// A function of the module by name, declared with `ty` and `attrs` when
// it is not there yet.
Function *getOrDeclare(const std::string &name, FunctionType *ty,
                       std::initializer_list<Attribute::AttrKind> attrs) {
  if (auto *f = dyn_cast_or_null<Function>(getTop()->lookupSymbol(name, true)))
    return f;
  Function *f = Function::Create(ty, GlobalValue::ExternalLinkage, name,
                                 getTop()->getModule());
  for (Attribute::AttrKind a : attrs)
    f->addFnAttr(a);
  return f;
}

} // namespace

Value *CGStmtPerform::getReturnVariable(ProcedureMarks *proc) {
  QM_ASSERT(proc, "NULL Reference");
  if (!proc->getRetAddr())
    proc->setRetAddr(createNullSlot("returnAddr"));
  return proc->getRetAddr();
}

Value *CGStmtPerform::getInlineReturnVariable(PerformStatement *stmt) {
  QM_ASSERT(stmt, "NULL Reference");
  if (!stmt->getInlineRetAddr())
    stmt->setInlineRetAddr(createNullSlot("returnAddr"));
  return stmt->getInlineRetAddr();
}

Type *CGStmtPerform::getJmpBufType() {
  TopLevel *top = getTop();
  if (Type *t = top->getJmpBufType())
    return t;
  // The program frame declares the C library's jump buffer for its exit
  // buffer before any statement is generated.
  StructType *tag = StructType::getTypeByName(getCtx(), "struct.__jmp_buf_tag");
  QM_ASSERT(tag, "jump buffer type is not declared");
  Type *t = ArrayType::get(tag, 1);
  top->setJmpBufType(t);
  return t;
}

Function *CGStmtPerform::getSetjmp() {
  Type *elem = cast<ArrayType>(getJmpBufType())->getElementType();
  FunctionType *ty = FunctionType::get(Type::getInt32Ty(getCtx()),
                                       {PointerType::getUnqual(elem)}, false);
  return getOrDeclare("_setjmp", ty,
                      {Attribute::NoUnwind, Attribute::ReturnsTwice});
}

Function *CGStmtPerform::getLongjmp() {
  Type *elem = cast<ArrayType>(getJmpBufType())->getElementType();
  FunctionType *ty = FunctionType::get(
      Type::getVoidTy(getCtx()),
      {PointerType::getUnqual(elem), Type::getInt32Ty(getCtx())}, false);
  return getOrDeclare("longjmp", ty,
                      {Attribute::NoUnwind, Attribute::NoReturn});
}

BasicBlock *CGStmtPerform::afterBlock() const {
  return llvmBlockOf(currentCFGBlock()->getAfterBlock());
}

BasicBlock *CGStmtPerform::returnBlock() const {
  return llvmBlockOf(currentCFGBlock()->getReturnBlock());
}

// Dispatch on the PERFORM's kind.
void CGStmtPerform::emitStmtPerform(PerformStatement *stmt) {
  QM_ASSERT(stmt, "NULL Reference");
  CurrStmt = stmt;
  if (!afterBlock()) {
    codegenInternalError("internal: PERFORM without after block");
    return;
  }
  switch (stmt->getType()) {
  case PST_SIMPLE:
    return emitPerformSimple(stmt);
  case PST_TIMES:
    return emitPerformTimes(stmt);
  case PST_UNTIL:
    return emitPerformUntil(stmt);
  case PST_VARYING:
    return emitPerformVarying(stmt);
  default:
    QM_UNREACHABLE("0 && \"Unreachable\"");
  }
}

void CGStmtPerform::emitPerformSimple(PerformStatement *stmt) {
  if (stmt->getInlineStatementsSize())
    return emitPerformInLine(stmt);
  emitPerformOutOfLine(stmt, nullptr);
}

// The body of a loop: the in-line entry, or the out-of-line call whose
// return continues in `loopBack`.
void CGStmtPerform::emitBody(BasicBlock *loopBack) {
  if (CurrStmt->getInlineStatementsSize())
    return emitPerformInLine(CurrStmt);
  emitPerformOutOfLine(CurrStmt, loopBack);
}

// Saves the range end's return variable, records this statement's jump
// buffer there and enters the range; the range end's longjmp comes back to
// `loopBack` (or the after block), which restores the saved value.
void CGStmtPerform::emitPerformOutOfLine(PerformStatement *stmt,
                                         BasicBlock *loopBack) {
  PerformProcedure *range = stmt->getProcedureName();
  QM_ASSERT(range, "0 && \"Unreachable\"");
  ProcedureMarks *thru = range->getThruSection();
  if (!thru)
    thru = range->getThruParagraph();
  ProcedureMarks *begin = range->getBeginSection();
  if (!begin)
    begin = range->getBeginParagraph();
  if (!thru || !begin || !begin->getStartBlock() ||
      !begin->getStartBlock()->getLLVMBlock())
    QM_UNREACHABLE("0 && \"Unreachable\"");

  BasicBlock *b = currentBlock();
  BasicBlock *after = afterBlock();
  BasicBlock *thenBB = createBlockAfter("qmdummy_perform_outofline_then", b);
  BasicBlock *endBB = createBlockAfter("qmdummy_perform_outofline_end", thenBB);
  Value *retVar = getReturnVariable(thru);
  Value *nullPtr = ConstantPointerNull::get(cast<PointerType>(i8PtrTy()));

  Value *old = emitLoad(i8PtrTy(), retVar, 8, "retAddr");
  emitCondBr(new ICmpInst(*b, ICmpInst::ICMP_NE, old, nullPtr), thenBB, endBB);

  setCurrent(thenBB);
  Value *backup = createNullSlot("backupVar");
  emitStore(old, backup, 8);
  emitBr(endBB);

  setCurrent(endBB);
  Type *bufTy = getJmpBufType();
  GlobalVariable *buf =
      createGlobal(bufTy, GlobalValue::InternalLinkage,
                   ConstantAggregateZero::get(bufTy), "test_perform_buf", 16);
  Value *tag = emitGEP(bufTy, buf, {0, 0}, true);
  Function *setjmp = getSetjmp();
  Value *r = CallInst::Create(setjmp->getFunctionType(), setjmp, {tag}, "",
                              currentBlock());
  BasicBlock *storeBB = createBlockAfter("qmdummy_store_return_addr", endBB);
  BasicBlock *branchBB = createBlockAfter("qmdummy_branch", storeBB);
  Value *jumped = new ICmpInst(*currentBlock(), ICmpInst::ICMP_NE, r,
                               constI32(0));
  emitCondBr(jumped, branchBB, storeBB);

  setCurrent(storeBB);
  emitStore(emitBitCast(buf, i8PtrTy()), retVar, 8);
  emitBr(branchBB);

  setCurrent(branchBB);
  emitCondBr(jumped, loopBack ? loopBack : after,
             begin->getStartBlock()->getLLVMBlock());

  // The after block gives the range end back to the PERFORM that was
  // active before this one.
  setCurrent(after);
  Instruction *at = after->empty() ? nullptr : &after->front();
  auto *restored = new LoadInst(i8PtrTy(), backup, "perform_backupAddr",
                                false, Align(8), static_cast<Instruction *>(nullptr));
  auto *toVar = new StoreInst(restored, retVar, false, Align(8),
                              static_cast<Instruction *>(nullptr));
  auto *clear = new StoreInst(nullPtr, backup, false, Align(8),
                              static_cast<Instruction *>(nullptr));
  for (Instruction *i : {static_cast<Instruction *>(restored),
                         static_cast<Instruction *>(toVar),
                         static_cast<Instruction *>(clear)}) {
    if (at)
      i->insertBefore(at);
    else
      after->getInstList().push_back(i);
  }
}

// Stores the return block's address into the statement's in-line return
// variable and enters the body.
void CGStmtPerform::emitPerformInLine(PerformStatement *stmt) {
  CFGBlock *cfg = currentCFGBlock();
  BasicBlock *ret = llvmBlockOf(cfg->getReturnBlock());
  BasicBlock *body = llvmBlockOf(cfg->getInlineBlock());
  if (!ret || !body) {
    codegenInternalError("internal: in-line PERFORM without its blocks");
    return;
  }
  Value *var = getInlineReturnVariable(stmt);
  emitStore(BlockAddress::get(ret), var, 8);
  emitBr(body);
}

void CGStmtPerform::emitPerformTimes(PerformStatement *) {
  codegenInternalError("internal: PERFORM TIMES is not generated yet");
}

void CGStmtPerform::emitPerformUntil(PerformStatement *stmt) {
  PerformTest *test = stmt->getTest();
  if (test && test->getType() == PTT_AFTER)
    return emitPerformUntilAfter(stmt);
  emitPerformUntilBefore(stmt);
}

void CGStmtPerform::emitPerformUntilBefore(PerformStatement *) {
  codegenInternalError("internal: PERFORM UNTIL is not generated yet");
}

void CGStmtPerform::emitPerformUntilAfter(PerformStatement *) {
  codegenInternalError("internal: PERFORM UNTIL is not generated yet");
}

void CGStmtPerform::emitPerformVarying(PerformStatement *stmt) {
  PerformTest *test = stmt->getTest();
  if (test && test->getType() == PTT_AFTER)
    return emitPerformVaryingAfter(stmt);
  emitPerformVaryingBefore(stmt);
}

void CGStmtPerform::emitPerformVaryingBefore(PerformStatement *) {
  codegenInternalError("internal: PERFORM VARYING is not generated yet");
}

void CGStmtPerform::emitPerformVaryingAfter(PerformStatement *) {
  codegenInternalError("internal: PERFORM VARYING is not generated yet");
}

void CGStmtPerform::emitVaryingInit(PerformVarying *) {}
void CGStmtPerform::emitVaryingIncrement(PerformVarying *) {}
void CGStmtPerform::emitCondBranch(Condition *, BasicBlock *, BasicBlock *) {}

} // namespace qmcob
