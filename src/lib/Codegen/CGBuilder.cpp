// The code generation driver and the program entry and exit frame: the order
// of the module-level work, one LLVM block per graph block with its
// fall-through branch, the statement dispatch, the exit jump buffer and the
// entry-point switch of programs with entry points.
#include "Codegen/CGBuilder.h"
#include "CGDecimalInline.h"
#include "CGDeclUtil.h"
#include "Codegen/CGStmtCancel.h"

#include "AST/AST.h"
#include "AST/CompileOption.h"
#include "AST/GlobalUse.h"
#include "Analyzer/CFG/CFG.h"
#include "Analyzer/TopLevel.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/CGDecl.h"
#include "Codegen/CGDivEnv.h"
#include "Codegen/CGEmit.h"
#include "Codegen/CGStmtInnerRegisterException.h"
#include "Codegen/CGStmtGoback.h"
#include "Codegen/CGStmtStop.h"
#include "Codegen/LiteralPool.h"
#include "Codegen/CGStmtTrace.h"
#include "Codegen/PredefVarPool.h"
#include "Codegen/QmcobDebugInfo.h"
#include "Codegen/RptDeclaratives.h"
#include "QmAssert.h"

// The statement generators of the dispatch (StatementTable.def, GEN_EMIT).
#include "Codegen/CGStmtAccept.h"
#include "Codegen/CGStmtAlter.h"
#include "Codegen/CGStmtArith.h"
#include "Codegen/CGStmtCall.h"
#include "Codegen/CGStmtDisplay.h"
#include "Codegen/CGStmtEvaluate.h"
#include "Codegen/CGStmtExitPerform.h"
#include "Codegen/CGStmtExitProgram.h"
#include "Codegen/CGStmtFileIO.h"
#include "Codegen/CGStmtGoto.h"
#include "Codegen/CGStmtIf.h"
#include "Codegen/CGStmtInitialize.h"
#include "Codegen/CGStmtInnerBranch.h"
#include "Codegen/CGStmtInnerExit.h"
#include "Codegen/CGStmtInnerRegisterException.h"
#include "Codegen/CGStmtInnerSearchWhen.h"
#include "Codegen/CGStmtInnerWhen.h"
#include "Codegen/CGStmtInspect.h"
#include "Codegen/CGStmtMove.h"
#include "Codegen/CGStmtNextSentence.h"
#include "Codegen/CGStmtOsvs.h"
#include "Codegen/CGStmtPerform.h"
#include "Codegen/CGStmtQmdebug.h"
#include "Codegen/CGStmtReport.h"
#include "Codegen/CGStmtSearch.h"
#include "Codegen/CGStmtSet.h"
#include "Codegen/CGStmtStackAddr.h"
#include "Codegen/CGStmtStop.h"
#include "Codegen/CGStmtString.h"
#include "Codegen/CGStmtUnstring.h"
#include "Codegen/CGStmtXml.h"

#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/DenseSet.h"
#include "llvm/IR/CFG.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/DebugInfoMetadata.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/IRBuilder.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Module.h"

using namespace llvm;

namespace qmcob {

namespace {

bool debugOn() {
  return CompileOption::getCompileOptionInstance()->isOptionDebug();
}

// A new block of the current function placed directly after `after`.
BasicBlock *blockAfter(const Twine &name, BasicBlock *after) {
  BasicBlock *bb = BasicBlock::Create(getCtx(), name, after->getParent());
  bb->moveAfter(after);
  return bb;
}

// A fresh block for code that follows a terminator in the same graph block;
// it is never reached.
void leaveTerminatedBlock() {
  TopLevel *top = getTop();
  BasicBlock *cur = top->getCurrentBlock();
  if (cur && cur->getTerminator())
    top->setCurrentBlock(blockAfter("qmdummy_unreachable", cur));
}

Value *functionAddress(Function *fn) { return emitBitCast(fn, i8PtrTy()); }

// Removes the blocks that nothing reaches (the continuations generated after
// a GO TO, a STOP RUN or an EXIT) and lets branches pass over the blocks
// that only branch on, so that every level of code generation has fewer
// blocks to select and allocate. A block whose address is taken is a
// return point of PERFORM or a declarative's entry, reached through the run
// time or an indirect branch: it stays, with what it reaches.
// Branches whose way is known when compiling go that way: a literal CALL
// target that names a program of the module is found without the run-time
// search, whose paths then reach nothing.
void foldKnownBranches(Function &fn) {
  for (BasicBlock &bb : fn) {
    auto *br = dyn_cast<BranchInst>(bb.getTerminator());
    auto *known = br && br->isConditional()
                      ? dyn_cast<ConstantInt>(br->getCondition())
                      : nullptr;
    if (!known)
      continue;
    BasicBlock *taken = br->getSuccessor(known->isOne() ? 0 : 1);
    br->getSuccessor(known->isOne() ? 1 : 0)->removePredecessor(&bb);
    BranchInst::Create(taken, br);
    br->eraseFromParent();
  }
}

void tidyBlocks(Function &fn) {
  for (BasicBlock &bb : fn)
    if (!bb.getTerminator())
      return; // left for the verifier to report
  foldKnownBranches(fn);
  DenseSet<BasicBlock *> live;
  std::vector<BasicBlock *> work;
  for (BasicBlock &bb : fn)
    if ((bb.isEntryBlock() || bb.hasAddressTaken()) && live.insert(&bb).second)
      work.push_back(&bb);
  while (!work.empty()) {
    BasicBlock *bb = work.back();
    work.pop_back();
    for (BasicBlock *to : successors(bb))
      if (live.insert(to).second)
        work.push_back(to);
  }
  std::vector<BasicBlock *> dead;
  for (BasicBlock &bb : fn)
    if (!live.count(&bb))
      dead.push_back(&bb);
  for (BasicBlock *bb : dead) {
    for (BasicBlock *to : successors(bb))
      if (live.count(to))
        to->removePredecessor(bb);
    for (Instruction &i : *bb)
      if (!i.use_empty())
        i.replaceAllUsesWith(UndefValue::get(i.getType()));
  }
  for (BasicBlock *bb : dead)
    bb->dropAllReferences();
  for (BasicBlock *bb : dead)
    bb->eraseFromParent();
  // The stack slots that only the removed code used go with it.
  if (!dead.empty())
    for (auto it = fn.getEntryBlock().begin(); it != fn.getEntryBlock().end();) {
      Instruction &i = *it++;
      if (isa<AllocaInst>(i) && i.use_empty())
        i.eraseFromParent();
    }

  // Debugging keeps every block with its line.
  if (fn.getSubprogram())
    return;
  // A block that only branches on is passed over: the branches to it go to
  // the end of the chain of such blocks it starts, found once per block, so
  // that a chain of thousands (the ends of nested IFs) costs its length.
  DenseMap<BasicBlock *, BasicBlock *> next;
  for (BasicBlock &bb : fn)
    if (!bb.isEntryBlock() && !bb.hasAddressTaken() && bb.size() == 1)
      if (auto *br = dyn_cast<BranchInst>(bb.getTerminator()))
        if (br->isUnconditional()) {
          BasicBlock *to = br->getSuccessor(0);
          if (to != &bb && !isa<PHINode>(to->front()))
            next[&bb] = to;
        }
  DenseMap<BasicBlock *, BasicBlock *> end;
  auto endOf = [&](BasicBlock *bb) {
    std::vector<BasicBlock *> chain;
    DenseSet<BasicBlock *> seen;
    BasicBlock *at = bb;
    while (next.count(at) && !end.count(at) && seen.insert(at).second) {
      chain.push_back(at);
      at = next[at];
    }
    BasicBlock *last = end.count(at) ? end[at] : at;
    // A chain that comes back to itself (a loop of empty blocks) stays.
    if (seen.count(at))
      last = at;
    for (BasicBlock *b : chain)
      end[b] = last;
    return last;
  };
  for (auto &entry : next)
    endOf(entry.first);
  for (BasicBlock &bb : fn) {
    Instruction *term = bb.getTerminator();
    for (unsigned k = 0, n = term->getNumSuccessors(); k < n; ++k) {
      auto found = end.find(term->getSuccessor(k));
      if (found != end.end() && found->second != term->getSuccessor(k) &&
          found->second != &bb)
        term->setSuccessor(k, found->second);
    }
  }
  std::vector<BasicBlock *> passed;
  for (auto &entry : next)
    if (entry.first->use_empty())
      passed.push_back(entry.first);
  for (BasicBlock *bb : passed)
    bb->eraseFromParent();
}

} // namespace

void CGBuilder::fail(const std::string &text) {
  if (!ErrorText.empty())
    return;
  SourceError = isCodegenSourceError();
  clearCodegenSourceError();
  ErrorText = SourceError ? text : "internal: " + text;
}

bool CGBuilder::Codegen(CFGModule &module) {
  TopLevel *top = TopLevel::getTopLevelInstance("");
  QM_ASSERT(top->getModule(), "module && \"llvm::Module is NULL\"");
  takeCodegenError();
  clearCodegenSourceError();
  RptDeclaratives::reset();
  QmcobOperand::resetImages();
  resetLayoutFacts();
  CGStmtPerform::resetRangeExits();
  CGStmtFileIO::resetDeclarativeTargets();
  CGStmtReport::resetSharedCalls();
  resetExternalStorage();
  Module = &module;
  CGDecl decl;
  decl.emitDataLayout();
  decl.emitTraceFlag();
  decl.emitDefaultCollatingSequence();
  decl.emitDebugFlag();
  decl.emitValistType();
  decl.emitJmpBufType();

  for (DataDescListIt it = module.getGlobalVarBegin(),
                      end = module.getGlobalVarEnd();
       it != end; ++it)
    decl.emitGlobalDeclVar(**it);
  if (hasCodegenError()) {
    fail(takeCodegenError());
    return false;
  }

  top->setIsMain(CreateMain);
  bool isFirst = true;
  for (CFGFuncListIt it = module.getFuncListBegin(),
                     end = module.getFuncListEnd();
       it != end; ++it) {
    decl.emitFuncProtoTy(**it, CreateMain, isFirst);
    if (hasCodegenError()) {
      fail(takeCodegenError());
      return false;
    }
    CreateMain = false;
    isFirst = false;
  }

  PredefVarPool *pool = PredefVarPool::getPredefPoolInstance();
  for (CFGFuncListIt it = module.getFuncListBegin(),
                     end = module.getFuncListEnd();
       it != end; ++it) {
    CFGFunc *func = *it;
    Function *fn = func->getLLVMFunction();
    QM_ASSERT(fn, "llvm::Function is NULL");
    top->setCurrentCFGFunction(func);
    top->setCurrentFunction(fn);
    top->setCurrentSourceUnit(func->getSourceUnit());
    top->setFirstInst(nullptr);
    decl.emitDebugFunction(fn);
    if (CFGGraph *body = func->getBody())
      CodegenBody(*body);
    pool->clear();
    if (hasFailed())
      return false;
    std::vector<CFGFunc *> contained;
    for (CFGFuncListIt in = module.getFuncListBegin(),
                       end = module.getFuncListEnd();
         in != end; ++in)
      if ((*in)->getSourceUnit() &&
          (*in)->getSourceUnit()->getParent() == func->getSourceUnit())
        contained.push_back(*in);
    // The main program of an executable has one too: its CANCEL, always
    // made while it runs, ends the run unit as that of any active program.
    emitCancelFunction(*func, contained);
    pool->clear();
    CGStmtCancel().codegenCloseFilesFunction(*func, contained);
    if (QmcobDebugInfo *info = top->getDebugInfo())
      info->locateRest(fn);
    top->setIsMain(false);
  }

  // The report-writer declaratives function of each program.
  std::string declError = RptDeclaratives().emitRptDeclaratives();
  if (!declError.empty()) {
    ErrorText = declError;
    return false;
  }
  CGStmtPerform::mendRangeReturns();
  emitExternalTable();
  for (Function &fn : *top->getModule())
    if (!fn.isDeclaration())
      tidyBlocks(fn);
  decl.finiDebugInfo();
  return !hasFailed();
}

// The CANCEL function of a program: closes its open files and copies the
// first-call images back over its WORKING-STORAGE records, and does the
// same for the programs it contains. A program without DATA DIVISION
// restores no storage; its CANCEL function still exists so that CANCEL of
// it resolves (and is refused while it runs).
void CGBuilder::emitCancelFunction(CFGFunc &func,
                                   const std::vector<CFGFunc *> &contained) {
  llvm::Module *m = getTop()->getModule();
  Function *existing = m->getFunction("CANCEL_" + func.getName());
  if (existing && !existing->isDeclaration())
    return;
  CGStmtCancel().codegenCancelFunction(&func, contained);
}

// The program's entry in the run unit's chain of running programs: a CALL
// that reaches the program while it runs, unless it is RECURSIVE, ends the
// run unit with a message naming it and its caller. An entry that runs a
// GLOBAL declarative for a contained program is no CALL and is not counted.
void CGBuilder::emitProgramEnter(CFGFunc &func) {
  SourceUnit *unit = func.getSourceUnit();
  if (!unit)
    return;
  Function *fn = getTop()->getCurrentFunction();
  IRBuilder<> b(getTop()->getCurrentBlock());
  BasicBlock *after = nullptr;
  if (hasGlobalErrorUse(*unit)) {
    BasicBlock *enter = blockAfter("qmdummy_program_enter", b.GetInsertBlock());
    after = blockAfter("qmdummy_program_entered", enter);
    Value *request = b.CreateAlignedLoad(
        i8PtrTy(), CGStmtInnerRegisterException::useRequestSlot(fn),
        MaybeAlign(8), "use_request");
    b.CreateCondBr(b.CreateIsNull(request), enter, after);
    b.SetInsertPoint(enter);
    getTop()->setCurrentBlock(enter);
  }
  IdentificationDivision *id = unit->getIDDivision();
  ProgramIdParagraph *para = id ? id->getProgramIDPara() : nullptr;
  Value *mark = ConstantPointerNull::get(cast<PointerType>(i8PtrTy()));
  if (!para || !para->is(PT_RECURSIVE)) {
    Type *i8 = Type::getInt8Ty(getCtx());
    mark = new GlobalVariable(*getTop()->getModule(), i8, false,
                              GlobalValue::InternalLinkage,
                              ConstantInt::get(i8, 0),
                              "qmcob_active." + func.getName());
  }
  Value *name = LiteralPool::getLiteralPool()->lookup(func.getProgramName() + '\0');
  Value *refused = QmcobProgramEnter().callFunc(
      {b.CreateBitCast(fn, i8PtrTy()), name, mark});
  // The EXTERNAL storage of a module loaded later may be smaller than its
  // descriptions need: the run ends before the program writes past it.
  emitExternalCheck(name);
  BasicBlock *stop =
      blockAfter("qmdummy_program_refused", getTop()->getCurrentBlock());
  BasicBlock *go = blockAfter("qmdummy_program_running", stop);
  IRBuilder<> c(getTop()->getCurrentBlock());
  c.CreateCondBr(c.CreateICmpNE(refused, constI32(0)), stop, go);
  getTop()->setCurrentBlock(stop);
  CGStmtStop().emitStopRun(true);
  getTop()->setCurrentBlock(go);
  if (after) {
    BranchInst::Create(after, go);
    getTop()->setCurrentBlock(after);
  }
}

// A program with IS INITIAL, and every program it contains, starts each
// CALL from its initial state: its entry runs its restore function, which
// restores those it contains too. A contained program not yet entered has
// no image, and its storage is still the initial one.
void CGBuilder::restoreInitialState(CFGFunc &func) {
  SourceUnit *unit = func.getSourceUnit();
  if (!CGStmtCancel::isInitialProgram(unit) || !Module)
    return;
  IRBuilder<> b(getTop()->getCurrentBlock());
  // An entry that runs a GLOBAL declarative for a contained program (see
  // CGStmtInnerBranch) is no CALL: the state stays as it is.
  BasicBlock *kept = nullptr;
  if (hasGlobalErrorUse(*unit)) {
    Function *fn = b.GetInsertBlock()->getParent();
    BasicBlock *restore =
        BasicBlock::Create(getCtx(), "qmdummy_initial_restore", fn);
    kept = BasicBlock::Create(getCtx(), "qmdummy_initial_kept", fn);
    Value *request = b.CreateAlignedLoad(
        i8PtrTy(), CGStmtInnerRegisterException::useRequestSlot(fn),
        MaybeAlign(8), "use_request");
    b.CreateCondBr(b.CreateIsNull(request), restore, kept);
    b.SetInsertPoint(restore);
  }
  Function *restore = CGStmtCancel::restoreFunction(func);
  b.CreateCall(restore->getFunctionType(), restore, {});
  if (kept) {
    b.CreateBr(kept);
    getTop()->setCurrentBlock(kept);
  }
}

void CGBuilder::CodegenBody(CFGGraph &graph) {
  TopLevel *top = getTop();
  Function *fn = top->getCurrentFunction();
  QM_ASSERT(fn, "llvm::Function is NULL");
  CGDivEnv().emitEnvironmentDivision();
  top->setCurrentBlock(nullptr);

  for (CFGBlockListIt it = graph.getBlockListBegin(),
                      end = graph.getBlockListEnd();
       it != end; ++it)
    (*it)->setLLVMBlock(
        BasicBlock::Create(getCtx(), (*it)->getName(), fn));

  CFGBlock *previous = nullptr;
  for (CFGBlockListIt it = graph.getBlockListBegin(),
                      end = graph.getBlockListEnd();
       it != end && !hasFailed(); ++it) {
    CFGBlock *block = *it;
    BasicBlock *p = top->getCurrentBlock();
    BasicBlock *bb = block->getLLVMBlock();
    top->setCurrentBlock(bb);
    top->setCurrentCFGBlock(block);
    if (!p) {
      // The first block: the "first" slot, the declarations, the frame.
      Type *i16 = Type::getInt16Ty(getCtx());
      top->setFirstInst(new AllocaInst(i16, 0, "first", bb));
      CodegenBlock(*block);
      makeSetjmpForExit();
      emitProgramEnter(*top->getCurrentCFGFunction());
      CGDivEnv().emitEnvNameUPSI();
      CGDecl decl;
      decl.emitBigValue();
      if (top->getIsMain())
        bindMainUsing(*top->getCurrentCFGFunction());
      if (!top->getIsMain()) {
        CGStmtCancel().codegenMallocCancel();
        restoreInitialState(*top->getCurrentCFGFunction());
      }
      if (CompileOption::getCompileOptionInstance()->isOptionCpm())
        CGDivEnv().setCpmName();
      if (top->getCurrentCFGFunction()->getEntryListSize())
        setParamsWithVaArgs(top->getCurrentCFGFunction());
      if (hasCodegenError())
        fail(takeCodegenError());
    } else if (p == bb) {
      // A generator already went on in this block (GO TO DEPENDING ON
      // continues in its successor).
      CodegenBlock(*block);
    } else {
      bb->moveAfter(p);
      // The previous block falls through: to its successor when it has
      // one, else into this block. A block a generator already closed
      // needs no branch.
      if (!previous->getHaveTerminator() && !p->getTerminator()) {
        CFGBlock *succ = previous->getSuccessorBlock();
        BranchInst::Create(succ ? succ->getLLVMBlock() : bb, p);
      }
      CodegenBlock(*block);
    }
    previous = block;
  }
  if (hasFailed())
    return;
  // Running off the end of the procedure division returns like GOBACK.
  BasicBlock *last = top->getCurrentBlock();
  if (last && !last->getTerminator())
    CGStmtGoback().emitStmtGoback(nullptr);
  if (hasFailed())
    return;
  releaseHeapLocals(*fn);
  // Packed and zoned values are kept within each paragraph.
  SmallPtrSet<BasicBlock *, 32> entries;
  for (CFGBlockListIt it = graph.getBlockListBegin(),
                      end = graph.getBlockListEnd();
       it != end; ++it)
    if ((*it)->getBlockType() == CFG_BLOCK_PROCEDURE)
      entries.insert((*it)->getLLVMBlock());
  keepDecimalValues(*fn, entries);
}

void CGBuilder::CodegenBlock(CFGBlock &block) {
  CGStmtTrace().emitStmtTrace(block);
  if (hasCodegenError())
    fail(takeCodegenError());
  CGDecl decl;
  for (CFGElemListIt it = block.getElemListBegin(),
                     end = block.getElemListEnd();
       it != end && !hasFailed(); ++it) {
    CFGElem *elem = *it;
    switch (elem->getElemType()) {
    case CFGElem::ELEM_STMT:
      CodegenStmt(elem->getStatement());
      break;
    case CFGElem::ELEM_DATA_DECL:
      decl.emitDeclVar(*elem->getDataDescription());
      break;
    case CFGElem::ELEM_FILE_DECL:
      decl.emitFileDeclVar(*elem->getFileDescription());
      break;
    case CFGElem::ELEM_REPORT_DECL:
      decl.emitReportDeclVar(*elem->getReportDescription());
      break;
    }
    if (elem->getElemType() != CFGElem::ELEM_STMT && hasCodegenError())
      fail(takeCodegenError());
  }
}

// The back end's register allocation takes time quadratic in the length of
// a block: a long run of straight-line statements goes on in a new block
// once the current one holds more than BlockLimit instructions. The length
// is looked at every BlockCheckEvery statements, so the walk stays cheap.
void CGBuilder::boundBlockLength() {
  constexpr size_t BlockLimit = 2048;
  constexpr unsigned BlockCheckEvery = 16;
  TopLevel *top = getTop();
  BasicBlock *cur = top->getCurrentBlock();
  if (!cur || cur->getTerminator())
    return;
  if (cur != CountedBlock) {
    CountedBlock = cur;
    StmtsInBlock = 0;
  }
  if (++StmtsInBlock % BlockCheckEvery)
    return;
  size_t n = 0;
  for (auto it = cur->begin(), end = cur->end(); it != end && n <= BlockLimit;
       ++it)
    ++n;
  if (n <= BlockLimit)
    return;
  BasicBlock *next = blockAfter("qmdummy_next", cur);
  BranchInst::Create(next, cur);
  top->setCurrentBlock(next);
}

void CGBuilder::CodegenStmt(Statement *stmt) {
  QM_ASSERT(stmt, "NULL Reference");
  TopLevel *top = getTop();
  StatementType kind = stmt->getType();
  unsigned line = stmt->getBeginLineNo();
  leaveTerminatedBlock();
  boundBlockLength();
  BasicBlock *startBlock = top->getCurrentBlock();
  Instruction *mark = startBlock->empty() ? nullptr : &startBlock->back();

  if (debugOn() && kind != ST_INNER_EXIT && kind != ST_INNER_WHEN &&
      kind != ST_INNER_SEARCH_WHEN) {
    Value *flag = top->lookupSymbol("qmdebug_flag", true, nullptr);
    QM_ASSERT(flag, "qmdebug_flag is not declared");
    auto *store = new StoreInst(
        ConstantInt::get(Type::getInt16Ty(getCtx()), line & 0xFFFF), flag,
        true, Align(1), currentBlock());
    if (QmcobDebugInfo *info = top->getDebugInfo())
      store->setDebugLoc(
          DILocation::get(getCtx(), line, 0, info->getFunctionNode()));
  }
  if (CompileOption::getCompileOptionInstance()->isOptionEnableDebug())
    top->setCurrentStmtLine(line);

  switch (kind) {
#define QM_GEN_KIND_GEN_EMIT(Kind, Class, GenClass, Handler)                   \
  case Kind: {                                                                 \
    GenClass gen;                                                              \
    gen.emitStmt##Handler(static_cast<Class *>(stmt));                         \
    break;                                                                     \
  }
#define QM_GEN_KIND_GEN_SKIP(Kind, Class, GenClass, Handler)                   \
  case Kind:                                                                   \
    break;
#define QM_GEN_KIND_GEN_NONE(Kind, Class, GenClass, Handler)
#define QM_BACK_STATEMENT(Kind, N, Class, Check, Cfg, Gen, GenClass, Handler,  \
                          Word)                                                \
  QM_GEN_KIND_##Gen(Kind, Class, GenClass, Handler)
#include "StatementTable.def"
#undef QM_GEN_KIND_GEN_EMIT
#undef QM_GEN_KIND_GEN_SKIP
#undef QM_GEN_KIND_GEN_NONE
  default:
    fail("no code generator for statement kind " +
         std::to_string(static_cast<unsigned>(kind)) + " (line " +
         std::to_string(line) + ")");
    break;
  }
  PredefVarPool::getPredefPoolInstance()->releaseAll();
  if (hasCodegenError() && isCodegenSourceError())
    fail(takeCodegenError());
  else if (hasCodegenError())
    fail(takeCodegenError() + " (line " + std::to_string(line) + ")");
  if (QmcobDebugInfo *info = top->getDebugInfo())
    info->setLocation(startBlock, mark, static_cast<int>(line));
}

void CGBuilder::makeSetjmpForExit() {
  TopLevel *top = getTop();
  Function *fn = top->getCurrentFunction();
  QM_ASSERT(fn && top->getCurrentCFGFunction(), "llvm::Function is NULL");
  CGDecl decl;
  decl.emitExitJmpBuf();
  decl.emitSetjmpFuncProtoType();
  decl.emitLongjmpFuncProtoType();

  BasicBlock *c = currentBlock();
  Value *isMain = QmcobInitialize().callFunc({functionAddress(fn)});
  BasicBlock *mainThen = blockAfter("qmdummy_ismain_then", c);
  BasicBlock *mainEnd = blockAfter("qmdummy_ismain_end", mainThen);
  BranchInst::Create(mainThen, mainEnd,
                     new ICmpInst(*c, ICmpInst::ICMP_EQ, isMain, constI32(1)),
                     c);
  top->setCurrentBlock(mainThen);

  auto *buf = dyn_cast_or_null<GlobalVariable>(
      top->lookupSymbol("qmcob_exit_jmpbuf", true, nullptr));
  QM_ASSERT(buf, "qmcob_exit_jmpbuf is not declared");
  BasicBlock *jumpThen = blockAfter("qmdummy_exit_setjmp_then", mainThen);
  BasicBlock *normal = blockAfter("qmdummy_setjmp_return", jumpThen);
  BasicBlock *abend = blockAfter("qmdummy_setjmp_abend", normal);

  Value *tag = emitGEP(buf->getValueType(), buf, {0, 0}, true);
  Function *setjmp = top->getModule()->getFunction("_setjmp");
  QM_ASSERT(setjmp, "_setjmp is not declared");
  Value *jumped =
      CallInst::Create(setjmp->getFunctionType(), setjmp, {tag}, "", mainThen);
  BranchInst::Create(
      jumpThen, mainEnd,
      new ICmpInst(*mainThen, ICmpInst::ICMP_NE, jumped, constI32(0)),
      mainThen);

  BranchInst::Create(
      normal, abend,
      new ICmpInst(*jumpThen, ICmpInst::ICMP_EQ, jumped, constI32(1)),
      jumpThen);

  top->setCurrentBlock(normal);
  CGStmtGoback().emitTakeStopCode();
  CGStmtGoback().emitStmtGoback(nullptr);

  top->setCurrentBlock(abend);
  QmcobFinalize().callFunc({functionAddress(fn)});
  Type *rt = fn->getReturnType();
  Value *rc = rt->isIntegerTy() ? static_cast<Value *>(ConstantInt::get(rt, 255))
                                : Constant::getNullValue(rt);
  ReturnInst::Create(getCtx(), rc, abend);

  top->setCurrentBlock(mainEnd);
}

void CGBuilder::setParamsWithVaArgs(CFGFunc *func) {
  QM_ASSERT(func, "NULL Reference");
  TopLevel *top = getTop();
  Function *fn = top->getCurrentFunction();
  Type *valist = top->getValistType();
  QM_ASSERT(valist, "__va_list is not declared");
  BasicBlock *c = currentBlock();
  AllocaInst *slot = emitEntryAlloca(ArrayType::get(valist, 1), 16, "AP");
  Value *ap = emitGEP(slot->getAllocatedType(), slot, {0, 0}, true);
  Value *ap2 = emitBitCast(ap, i8PtrTy(), "AP2");
  llvmVaStart().callFunc({ap2});

  Value *entryNo = top->lookupSymbol("qmcob_entryno", false, fn);
  QM_ASSERT(entryNo, "qmcob_entryno is not an argument");
  BasicBlock *dflt = BasicBlock::Create(getCtx(), "qmdummy_sw_default", fn);
  BasicBlock *swEnd = BasicBlock::Create(getCtx(), "qmdummy_sw_end", fn);
  BranchInst::Create(swEnd, dflt);
  SwitchInst *sw = SwitchInst::Create(
      entryNo, dflt, static_cast<unsigned>(func->getEntryListSize()), c);

  // Places the default and end blocks after the code of the case just made.
  auto closeCase = [&]() {
    dflt->moveAfter(currentBlock());
    swEnd->moveAfter(dflt);
  };

  BasicBlock *case0 = blockAfter("qmdummy_sw_case0", c);
  top->setCurrentBlock(case0);
  std::list<Parameter *> own(func->getParamListBegin(), func->getParamListEnd());
  setParamsWithVaArgs(ap, &own);
  BranchInst::Create(swEnd, currentBlock());
  sw->addCase(cast<ConstantInt>(constI32(0)), case0);
  closeCase();

  for (CFGEntryListIt it = func->getEntryListBegin(),
                      end = func->getEntryListEnd();
       it != end; ++it) {
    CFGEntry *entry = *it;
    BasicBlock *bb = blockAfter(
        "qmdummy_sw_case" + std::to_string(entry->getEntryNo()), currentBlock());
    top->setCurrentBlock(bb);
    std::list<Parameter *> params(entry->getParamListBegin(),
                                  entry->getParamListEnd());
    setParamsWithVaArgs(ap, &params);
    CFGBlock *target = entry->getEntryBlock();
    if (target && target->getLLVMBlock()) {
      llvmVaEnd().callFunc({ap2});
      BranchInst::Create(target->getLLVMBlock(), currentBlock());
    } else {
      BranchInst::Create(swEnd, currentBlock());
    }
    sw->addCase(cast<ConstantInt>(constI32(entry->getEntryNo())), bb);
    closeCase();
  }

  top->setCurrentBlock(swEnd);
  llvmVaEnd().callFunc({ap2});
}

// As on the host, where a main program's first USING item is the PARM of
// the step: the runtime gives it the command-line arguments as a halfword
// length and text, and every further item zeroed storage of its size.
void CGBuilder::bindMainUsing(CFGFunc &func) {
  Function *fn = getTop()->getCurrentFunction();
  if (fn->arg_size() != 2)
    return;
  int32_t index = 0;
  for (auto it = func.getParamListBegin(), end = func.getParamListEnd();
       it != end; ++it, ++index) {
    DataIdentifierExpression *expr = (*it)->getExpr();
    DataDescription *item = expr ? expr->getDataDescription() : nullptr;
    CGDecl decl;
    Value *holder = item ? decl.emitLinkageDeclVar(*item, true) : nullptr;
    Type *ty = item ? decl.getType(*item) : nullptr;
    if (!holder || !ty)
      continue;
    uint64_t size = getTop()->getDataLayout()->getTypeAllocSize(ty);
    Value *area = QmcobMainUsing().callFunc(
        {constI32(index), ConstantInt::get(Type::getInt64Ty(getCtx()), size),
         fn->getArg(0), emitBitCast(fn->getArg(1), i8PtrTy())});
    BasicBlock *cur = currentBlock();
    BasicBlock *none = blockAfter("qmdummy_main_using_none", cur);
    BasicBlock *bound = blockAfter("qmdummy_main_using_bound", none);
    BranchInst::Create(none, bound,
                       new ICmpInst(*cur, ICmpInst::ICMP_EQ, area,
                                    ConstantPointerNull::get(
                                        cast<PointerType>(i8PtrTy()))),
                       cur);
    getTop()->setCurrentBlock(none);
    CGStmtStop().emitAbnormalEnd("no storage for the USING items");
    getTop()->setCurrentBlock(bound);
    emitStore(area, holder, 8);
  }
}

Value *CGBuilder::setParamsWithVaArgs(Value *ap,
                                      std::list<Parameter *> *params) {
  QM_ASSERT(ap && params, "NULL Reference");
  TopLevel *top = getTop();
  Type *valist = top->getValistType();
  Type *i32 = Type::getInt32Ty(getCtx());
  Type *i8pp = PointerType::getUnqual(i8PtrTy());
  Value *last = nullptr;
  for (Parameter *param : *params) {
    BasicBlock *p = currentBlock();
    Value *gpAddr = emitGEP(valist, ap, {0, 0}, true);
    Value *gp = emitLoad(i32, gpAddr, 8);
    Value *inRegs = new ICmpInst(*p, ICmpInst::ICMP_ULE, gp, constI32(40));
    BasicBlock *thenB = blockAfter("qmdummy_valist_then", p);
    BasicBlock *elseB = blockAfter("qmdummy_valist_else", thenB);
    BasicBlock *endB = blockAfter("qmdummy_valist_end", elseB);
    BranchInst::Create(thenB, elseB, inRegs, p);

    // The argument came in a register: its slot in the register save area.
    top->setCurrentBlock(thenB);
    Value *regArea = emitLoad(i8PtrTy(), emitGEP(valist, ap, {0, 3}, true), 8);
    Value *regSlot = emitBitCast(
        GetElementPtrInst::CreateInBounds(Type::getInt8Ty(getCtx()), regArea,
                                          {gp}, "", thenB),
        i8pp);
    Value *next = BinaryOperator::Create(Instruction::Add, gp, constI32(8),
                                         "offsetmod", thenB);
    emitStore(next, gpAddr, 4);
    BranchInst::Create(endB, thenB);

    // The argument came on the stack: the overflow area moves on by 8.
    top->setCurrentBlock(elseB);
    Value *ovAddr = emitGEP(valist, ap, {0, 2}, true);
    Value *ovArea = emitLoad(i8PtrTy(), ovAddr, 8);
    Value *ovSlot = emitBitCast(ovArea, i8pp);
    emitStore(GetElementPtrInst::CreateInBounds(Type::getInt8Ty(getCtx()),
                                                ovArea, {constI32(8)}, "",
                                                elseB),
              ovAddr, 4);
    BranchInst::Create(endB, elseB);

    top->setCurrentBlock(endB);
    PHINode *slot = PHINode::Create(i8pp, 2, "", endB);
    slot->addIncoming(regSlot, thenB);
    slot->addIncoming(ovSlot, elseB);
    Value *arg = emitLoad(i8PtrTy(), slot, 4);
    DataDescription *item =
        param->getExpr() ? param->getExpr()->getDataDescription() : nullptr;
    QM_ASSERT(item, "NULL Reference");
    CGDecl decl;
    Value *holder = decl.emitLinkageDeclVar(*item, true);
    if (!holder) {
      codegenInternalError("a USING item that redefines another item is not "
                           "supported");
      return nullptr;
    }
    emitStore(arg, holder, 8);
    last = arg;
  }
  return last;
}

} // namespace qmcob
