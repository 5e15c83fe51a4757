// PERFORM: out-of-line calls of procedure ranges and in-line bodies, both
// returning through a stored block address, and the TIMES, UNTIL and VARYING
// loops built around them.
#include "Codegen/CGStmtPerform.h"

#include "AST/DivisionProcedure.h"
#include "AST/Program.h"
#include "AST/StatementControl.h"
#include "AST/DescriptionData.h"
#include "AST/StatementData.h"
#include "CGControlFlow.h"
#include "Codegen/CGExpr.h"
#include "Codegen/CGExprConditional.h"
#include "Codegen/CGStmtMove.h"
#include "Codegen/CGStmtSet.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/Dominators.h"
#include "llvm/IR/Module.h"
#include "llvm/Transforms/Utils/Local.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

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

// The out-of-line returns of the module: for each perform variable (a slot
// of one function), the range-end exits that return through it and the
// blocks its PERFORMs return to. An exit may be generated before or after
// the PERFORMs that return through it; each side completes the other.
struct RangeReturns {
  std::vector<IndirectBrInst *> Exits;
  std::vector<BasicBlock *> Returns;
};
std::map<Value *, RangeReturns> &rangeReturns() {
  static auto *Map = new std::map<Value *, RangeReturns>();
  return *Map;
}

// The functions whose range ends return by an indirect branch.
std::set<Function *> &returningFunctions() {
  static auto *Set = new std::set<Function *>();
  return *Set;
}

// Records that a PERFORM recording into `slot` returns to `back`.
void addRangeReturn(Value *slot, BasicBlock *back) {
  RangeReturns &r = rangeReturns()[slot];
  if (std::find(r.Returns.begin(), r.Returns.end(), back) != r.Returns.end())
    return;
  r.Returns.push_back(back);
  for (IndirectBrInst *exit : r.Exits)
    exit->addDestination(back);
}

} // namespace

Value *CGStmtPerform::loadBlockAddress(BasicBlock *block) {
  GlobalVariable *g =
      createGlobal(i8PtrTy(), GlobalValue::PrivateLinkage,
                   BlockAddress::get(block), "qmcob_return_point", 8, true);
  g->setUnnamedAddr(GlobalValue::UnnamedAddr::Global);
  return emitLoad(i8PtrTy(), g, 8);
}

Value *CGStmtPerform::getReturnVariable(ProcedureMarks *proc) {
  QM_ASSERT(proc, "NULL Reference");
  // A procedure laid out in both functions has a slot in each.
  auto *slot = dyn_cast_or_null<AllocaInst>(proc->getRetAddr());
  if (!slot || slot->getFunction() != getTop()->getCurrentFunction())
    proc->setRetAddr(createNullSlot("returnAddr"));
  return proc->getRetAddr();
}

bool CGStmtPerform::isDeclarativeSection(ProcedureMarks *proc) {
  SourceUnit *unit = getTop()->getCurrentSourceUnit();
  ProcedureDivision *div = unit ? unit->getProcDivision() : nullptr;
  if (!div || !div->getDeclSize())
    return false;
  // The division's declarative sections, gathered once: every exit and
  // PERFORM asks.
  static const ProcedureDivision *seen = nullptr;
  static size_t seenSize = 0;
  static auto *sections = new std::set<const ProcedureMarks *>();
  if (seen != div || seenSize != div->getDeclSize()) {
    seen = div;
    seenSize = div->getDeclSize();
    sections->clear();
    for (DclrListIt it = div->getDeclBegin(), e = div->getDeclEnd(); it != e;
         ++it)
      sections->insert((*it)->getSection());
  }
  return sections->count(proc) != 0;
}

Value *CGStmtPerform::getPerformVariable(ProcedureMarks *proc) {
  if (!isDeclarativeSection(proc))
    return getReturnVariable(proc);
  static auto *Slots = new std::map<ProcedureMarks *, Value *>();
  Value *&slot = (*Slots)[proc];
  // A slot of an earlier function is not reused.
  auto *a = dyn_cast_or_null<AllocaInst>(slot);
  if (!a || a->getFunction() != getTop()->getCurrentFunction())
    slot = createNullSlot("performAddr");
  return slot;
}

Value *CGStmtPerform::getInlineReturnVariable(PerformStatement *stmt) {
  QM_ASSERT(stmt, "NULL Reference");
  if (!stmt->getInlineRetAddr())
    stmt->setInlineRetAddr(createNullSlot("returnAddr"));
  return stmt->getInlineRetAddr();
}

void CGStmtPerform::addRangeExit(Value *slot, IndirectBrInst *exit) {
  RangeReturns &r = rangeReturns()[slot];
  r.Exits.push_back(exit);
  for (BasicBlock *back : r.Returns)
    exit->addDestination(back);
  returningFunctions().insert(exit->getFunction());
}

void CGStmtPerform::resetRangeExits() {
  rangeReturns().clear();
  returningFunctions().clear();
}

// A value computed before a PERFORM and used after it is reached at run time
// only after its definition ran, but the range end's branch to the return
// block is an edge from wherever the range was entered: such values go
// through a stack slot, as they would across a returning call.
void CGStmtPerform::mendRangeReturns() {
  for (Function *fn : returningFunctions()) {
    DominatorTree tree(*fn);
    std::vector<Instruction *> crossing;
    for (BasicBlock &bb : *fn) {
      if (!tree.isReachableFromEntry(&bb))
        continue;
      for (Instruction &i : bb) {
        if (isa<AllocaInst>(i) || i.getType()->isVoidTy())
          continue;
        for (Use &u : i.uses())
          if (!tree.dominates(&i, u)) {
            crossing.push_back(&i);
            break;
          }
      }
    }
    for (Instruction *i : crossing) {
      std::string name = i->getName().str();
      AllocaInst *slot = DemoteRegToStack(*i);
      // The reloads take the value's own name (none for an unnamed value).
      for (User *u : slot->users())
        if (auto *load = dyn_cast<LoadInst>(u))
          load->setName(name);
    }
  }
  returningFunctions().clear();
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

// Saves the range end's return variable, stores the address of the block
// where this statement goes on (`loopBack`, or the after block) there and
// enters the range; the range end's indirect branch comes back to it, and
// the after block restores the saved value. A block address in one
// function replaces a jump buffer per statement: no returns-twice call, so
// the back end keeps values in registers across the PERFORM and the return
// is one branch.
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

  BasicBlock *after = afterBlock();
  Value *retVar = getPerformVariable(thru);
  Value *nullPtr = ConstantPointerNull::get(cast<PointerType>(i8PtrTy()));

  // A range end in use keeps its return address in the statement's slot;
  // one not in use leaves the slot as it was. A select, not a branch: two
  // blocks less for every PERFORM.
  Value *old = emitLoad(i8PtrTy(), retVar, 8, "retAddr");
  Value *backup = createNullSlot("backupVar");
  Value *kept = emitLoad(i8PtrTy(), backup, 8, "backupAddr");
  Value *inUse = new ICmpInst(*currentBlock(), ICmpInst::ICMP_NE, old, nullPtr);
  emitStore(SelectInst::Create(inUse, old, kept, "", currentBlock()), backup,
            8);

  BasicBlock *back = loopBack ? loopBack : after;
  emitStore(loadBlockAddress(back), retVar, 8);
  addRangeReturn(retVar, back);
  emitBr(begin->getStartBlock()->getLLVMBlock());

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
  emitStore(loadBlockAddress(ret), var, 8);
  emitBr(body);
}

// PERFORM n TIMES: the count is read once into "timesVar"; "indVar"
// counts the executions. The count is taken by its whole value: in 32 bits
// where its type holds it, else in 64 (a decimal number past 64 bits, or an
// unsigned one past 2**63, as 2**63 - 1), so that a count past 32 bits
// never wraps to a few executions or none.
void CGStmtPerform::emitPerformTimes(PerformStatement *stmt) {
  BasicBlock *after = afterBlock();
  BasicBlock *r = returnBlock();
  if (!r) {
    codegenInternalError("internal: PERFORM TIMES without return block");
    return;
  }
  Value *v = CGExpr().evaluatePosition(stmt->getTimesInteger());
  if (!v || hasCodegenError())
    return;
  BasicBlock *b = currentBlock();
  Type *countTy = v->getType();
  unsigned align = countTy->getIntegerBitWidth() / 8;
  Value *indVar = emitEntryAlloca(countTy, align, "indVar");
  emitStore(ConstantInt::get(countTy, 0), indVar, align);
  Value *timesVar = emitEntryAlloca(countTy, align, "timesVar");
  emitStore(v, timesVar, align);

  r->moveAfter(b);
  BasicBlock *c = createBlockAfter("qmdummy_perform_cond", r);
  emitBr(c);

  bool inLine = stmt->getInlineStatementsSize() != 0;
  auto countOne = [&]() {
    Value *n = emitLoad(countTy, indVar, align);
    emitStore(BinaryOperator::Create(Instruction::Add, n,
                                     ConstantInt::get(countTy, 1),
                                     "inc.times", currentBlock()),
              indVar, align);
  };
  setCurrent(r);
  if (inLine)
    countOne();
  emitBr(c);

  BasicBlock *t = createBlockAfter("qmdummy_perform_cond_then", c);
  setCurrent(c);
  Value *n = emitLoad(countTy, indVar, align);
  Value *limit = emitLoad(countTy, timesVar, align);
  emitCondBr(new ICmpInst(*currentBlock(), ICmpInst::ICMP_SLT, n, limit), t,
             after);

  setCurrent(t);
  if (inLine)
    return emitPerformInLine(stmt);
  countOne();
  emitPerformOutOfLine(stmt, c);
}

void CGStmtPerform::emitPerformUntil(PerformStatement *stmt) {
  PerformTest *test = stmt->getTest();
  if (test && test->getType() == PTT_AFTER)
    return emitPerformUntilAfter(stmt);
  emitPerformUntilBefore(stmt);
}

// UNTIL with the test before: R tests, E runs the body and returns to R.
void CGStmtPerform::emitPerformUntilBefore(PerformStatement *stmt) {
  BasicBlock *b = currentBlock();
  BasicBlock *r = returnBlock();
  if (!r) {
    codegenInternalError("internal: PERFORM UNTIL without return block");
    return;
  }
  r->moveAfter(b);
  emitBr(r);
  BasicBlock *e = createBlockAfter("qmdummy_perform_cond_else", r);
  setCurrent(r);
  emitCondBranch(stmt->getUntilCondition(), afterBlock(), e);
  setCurrent(e);
  emitBody(r);
}

// UNTIL with the test after: P runs the body, R tests and goes back to P.
void CGStmtPerform::emitPerformUntilAfter(PerformStatement *stmt) {
  BasicBlock *b = currentBlock();
  BasicBlock *r = returnBlock();
  if (!r) {
    codegenInternalError("internal: PERFORM UNTIL without return block");
    return;
  }
  BasicBlock *p = createBlockAfter("qmdummy_perform", b);
  emitBr(p);
  r->moveAfter(p);
  setCurrent(p);
  emitBody(r);
  setCurrent(r);
  emitCondBranch(stmt->getUntilCondition(), afterBlock(), p);
}

void CGStmtPerform::emitPerformVarying(PerformStatement *stmt) {
  PerformTest *test = stmt->getTest();
  if (test && test->getType() == PTT_AFTER)
    return emitPerformVaryingAfter(stmt);
  emitPerformVaryingBefore(stmt);
}

// The VARYING phrase and the AFTER phrases in order; false after an internal
// error when the loop lacks its blocks or phrases.
static bool varyingPhrases(PerformStatement *stmt, BasicBlock *r,
                           std::vector<PerformVarying *> &phrases) {
  if (!r || !stmt->getPhraseListSize()) {
    codegenInternalError("internal: PERFORM VARYING without its blocks");
    return false;
  }
  phrases.assign(stmt->getPhraseListBegin(), stmt->getPhraseListEnd());
  return true;
}

// VARYING with the test before: every phrase is set up, then each phrase's
// test either goes on to the next phrase or steps the phrase before, resets
// this one and the ones after it (from the stepped value, when they start
// from it) and tests the phrase before again; the innermost step is the
// return block R.
void CGStmtPerform::emitPerformVaryingBefore(PerformStatement *stmt) {
  BasicBlock *r = returnBlock();
  BasicBlock *after = afterBlock();
  std::vector<PerformVarying *> phrases;
  if (!varyingPhrases(stmt, r, phrases))
    return;
  size_t n = phrases.size();
  for (PerformVarying *ph : phrases)
    emitVaryingInit(ph);
  BasicBlock *c = createBlockAfter("qmdummy_perform_cond", currentBlock());
  emitBr(c);
  BasicBlock *prevCond = nullptr;
  for (size_t k = 0; k < n; ++k) {
    BasicBlock *inc = k == n - 1 ? r : createBlockAfter("qmdummy_perform_inc",
                                                        nullptr);
    inc->moveAfter(c);
    BasicBlock *e = createBlockAfter("qmdummy_perform_cond_else", inc);
    setCurrent(c);
    if (k == 0) {
      emitCondBranch(phrases[k]->getUntilCondition(), after, e);
    } else {
      BasicBlock *t = createBlockAfter("qmdummy_perform_cond_then", nullptr);
      t->moveBefore(e);
      emitCondBranch(phrases[k]->getUntilCondition(), t, e);
      setCurrent(t);
      emitVaryingIncrement(phrases[k - 1]);
      for (size_t j = k; j < n; ++j)
        emitVaryingInit(phrases[j]);
      emitBr(prevCond);
    }
    setCurrent(inc);
    emitVaryingIncrement(phrases[k]);
    emitBr(c);
    prevCond = c;
    c = e;
    setCurrent(e);
  }
  emitBody(r);
}

// VARYING with the test after: the body runs first; the tests go from the
// last phrase to the first, each stepping its phrase and re-entering after
// it, or passing on to the phrase before.
void CGStmtPerform::emitPerformVaryingAfter(PerformStatement *stmt) {
  BasicBlock *r = returnBlock();
  BasicBlock *after = afterBlock();
  std::vector<PerformVarying *> phrases;
  if (!varyingPhrases(stmt, r, phrases))
    return;
  size_t n = phrases.size();
  std::vector<BasicBlock *> reenter;
  for (size_t k = 0; k < n; ++k) {
    BasicBlock *set = createBlockAfter("qmdummy_perform_set", currentBlock());
    emitBr(set);
    setCurrent(set);
    emitVaryingInit(phrases[k]);
    if (k > 0)
      reenter.push_back(set);
  }
  BasicBlock *last = currentBlock();
  r->moveAfter(last);
  BasicBlock *p = createBlockAfter("qmdummy_perform", last);
  reenter.push_back(p);
  emitBr(p);
  setCurrent(p);
  emitBody(r);
  BasicBlock *test = r;
  for (size_t k = n; k-- > 0;) {
    BasicBlock *inc = createBlockAfter("qmdummy_perform_inc", test);
    setCurrent(inc);
    emitVaryingIncrement(phrases[k]);
    emitBr(reenter[k]);
    setCurrent(test);
    if (k == 0) {
      emitCondBranch(phrases[k]->getUntilCondition(), after, inc);
      break;
    }
    BasicBlock *t = createBlockAfter("qmdummy_perform_cond_then", test);
    emitCondBranch(phrases[k]->getUntilCondition(), t, inc);
    test = t;
    setCurrent(t);
  }
}

// Sets a VARYING identifier to its FROM value: SET for indexes, else a
// numeric MOVE.
void CGStmtPerform::emitVaryingInit(PerformVarying *phrase) {
  IdentifierExpression *x = phrase->getVaryingIdentifier();
  Expression *from = phrase->getFromIdentifier();
  if (x->getDataCategory() == DC_INDEX || from->getDataCategory() == DC_INDEX) {
    CGStmtSet().emitSetItemToType(new SetToValue(new Node(), STT_VALUE, from),
                                  x);
    return;
  }
  CGStmtMove().emitElemMove(from, x, MR_NUMERIC);
}

// Steps a VARYING identifier by its BY value: an index as SET UP BY does,
// by adding the step to the occurrence number it holds.
void CGStmtPerform::emitVaryingIncrement(PerformVarying *phrase) {
  IdentifierExpression *x = phrase->getVaryingIdentifier();
  if (x->getDataCategory() == DC_INDEX) {
    CGStmtSet().emitSetItemUpDown(
        new SetToValue(new Node(), STT_VALUE, phrase->getByIdentifier()), x,
        false);
    return;
  }
  auto *sum = new ArithmeticExpression(CurrStmt, AET_ADD, x,
                                       phrase->getByIdentifier(), false);
  CGExpr expr;
  Value *v = expr.evaluateExpr(sum);
  if (expr.getEvaluateType() == 2)
    v = expr.loadExpr(v, sum);
  if (!v)
    return;
  CGStmtMove().assignElem(v, expr, x, MR_NONE);
}

void CGStmtPerform::emitCondBranch(Condition *cond, BasicBlock *trueBB,
                                   BasicBlock *falseBB) {
  if (!cond) {
    codegenInternalError("internal: PERFORM without its UNTIL condition");
    return;
  }
  Value *v = CGExprConditional::generateShortCircuit(cond, trueBB, falseBB);
  if (!v)
    return;
  emitCondBr(v, trueBB, falseBB);
}

} // namespace qmcob
