// The report declaratives function of a program: a switch on the use index
// over the program's USE BEFORE REPORTING sections, the descriptors of the
// operands their groups read at places a procedure can move, described
// again after it, and the PRINT-SWITCH answer. Each program gets its own internal function, handed
// to the report runtime before each of its qmcob_vextrh calls. Items that
// live in the program function's frame are reached through private pointer
// globals that those calls fill.
#include "Codegen/RptDeclaratives.h"

#include "AST/AST.h"
#include "Analyzer/CFG/CFG.h"
#include "Analyzer/TopLevel.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/CGBuilder.h"
#include "Codegen/CGStmtReport.h"
#include "Codegen/CGEmit.h"
#include "Codegen/CGStmtPerform.h"
#include "Codegen/PredefVarPool.h"
#include "QmAssert.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Module.h"

#include <map>
#include <vector>

using namespace llvm;

namespace qmcob {

namespace {

const char *const DeclFuncName = "qmdummy_rpt_decl_func";

// The pointer global through which the declaratives reach a frame item.
std::map<const DataDescription *, GlobalVariable *> &frameSlots() {
  static std::map<const DataDescription *, GlobalVariable *> slots;
  return slots;
}

void appendFrameItems(DataDescList *list, std::vector<DataDescription *> &out) {
  if (!list)
    return;
  for (DataDescription *item : *list) {
    Value *v = item ? item->getItemValue() : nullptr;
    if (v && (isa<Instruction>(v) || isa<llvm::Argument>(v)) &&
        v->getType()->isPointerTy())
      out.push_back(item);
  }
}

// The items of a program whose storage lives in its function's frame
// (LOCAL-STORAGE, parameters and the slots of LINKAGE items).
std::vector<DataDescription *> frameItems(SourceUnit *unit) {
  std::vector<DataDescription *> items;
  DataDivision *data = unit ? unit->getDataDivision() : nullptr;
  if (!data)
    return items;
  appendFrameItems(data->getWorkSection(), items);
  appendFrameItems(data->getLocalSection(), items);
  appendFrameItems(data->getLinkSection(), items);
  return items;
}

GlobalVariable *slotOf(DataDescription *item) {
  GlobalVariable *&slot = frameSlots()[item];
  if (!slot)
    slot = createGlobal(i8PtrTy(), GlobalValue::PrivateLinkage,
                        ConstantPointerNull::get(cast<PointerType>(i8PtrTy())),
                        "qmcob_rpt_frame_ptr", 8);
  return slot;
}

CFGFunc *declCFGFunctionOf(const SourceUnit *unit) {
  for (CFGFunc *f : getTop()->getRptDeclCFGFunctions())
    if (f->getSourceUnit() == unit)
      return f;
  return nullptr;
}

SourceUnit *currentUnit() {
  TopLevel *top = getTop();
  if (CFGFunc *f = top->getCurrentCFGFunction())
    if (f->getSourceUnit())
      return f->getSourceUnit();
  return top->getCurrentSourceUnit();
}

// The ends of USE sections that go on into the next section while a
// PERFORM ending in a later section is under way (CFGFunc::SectionReturn):
// each stores its place in the chain and runs the chain's tests from its
// own on; the first test that finds a PERFORM under way goes on into the
// section after the end where the chain was entered, else the last returns
// to the report writer. Every end is loaded by one test.
struct SectionChain {
  size_t Size = 0;
  Value *From = nullptr;
  SwitchInst *GoOn = nullptr;
  std::vector<BasicBlock *> Tests;

  BasicBlock *test(size_t place, Function *fn) {
    if (!Tests[place])
      Tests[place] =
          BasicBlock::Create(getCtx(), "qmdummy_section_goes_on", fn);
    return Tests[place];
  }

  void emit(CFGBlock &block, const CFGFunc::SectionReturn &at) {
    BasicBlock *bb = block.getLLVMBlock();
    Function *fn = bb->getParent();
    BasicBlock *back = block.getSuccessorBlock()->getLLVMBlock();
    if (!From) {
      Tests.assign(Size, nullptr);
      From = emitEntryAlloca(Type::getInt32Ty(getCtx()), 4, "sectionEnd");
      BasicBlock *go = BasicBlock::Create(getCtx(), "qmdummy_section_go_on",
                                          fn, back);
      Value *from = new LoadInst(Type::getInt32Ty(getCtx()), From, "from",
                                 false, Align(4), go);
      GoOn = SwitchInst::Create(from, back, static_cast<unsigned>(Size), go);
    }
    new StoreInst(constI32(static_cast<std::int64_t>(at.Place)), From, false,
                  Align(4), bb);
    BasicBlock *here = test(at.Place, fn);
    here->moveAfter(bb);
    BranchInst::Create(here, bb);
    GoOn->addCase(cast<ConstantInt>(
                      constI32(static_cast<std::int64_t>(at.Place))),
                  block.getNextBlock()->getLLVMBlock());

    Value *null = ConstantPointerNull::get(cast<PointerType>(i8PtrTy()));
    Value *active = nullptr;
    for (ProcedureMarks *end : at.Ends) {
      Value *addr = new LoadInst(i8PtrTy(),
                                 CGStmtPerform::getPerformVariable(end),
                                 "rangeAddr", false, Align(8), here);
      Value *set = new ICmpInst(*here, ICmpInst::ICMP_NE, addr, null);
      active = active ? BinaryOperator::CreateOr(active, set, "", here) : set;
    }
    BasicBlock *rest = at.Place + 1 < Size ? test(at.Place + 1, fn) : back;
    if (active)
      BranchInst::Create(GoOn->getParent(), rest, active, here);
    else
      BranchInst::Create(rest, here);
  }
};

} // namespace

void RptDeclaratives::reset() { frameSlots().clear(); }

SourceUnit *RptDeclaratives::currentProgram() { return currentUnit(); }

Function *RptDeclaratives::getDeclFuncForCurrentProgram() {
  CFGFunc *cfg = declCFGFunctionOf(currentUnit());
  if (!cfg)
    return nullptr;
  return cfg->getLLVMFunction() ? cfg->getLLVMFunction()
                                : RptDeclaratives().emitRptDeclFuncProtoTy(*cfg);
}

void RptDeclaratives::storeFrameItems() {
  for (DataDescription *item : frameItems(currentUnit()))
    emitStore(emitBitCast(item->getItemValue(), i8PtrTy()), slotOf(item), 8);
}

Function *RptDeclaratives::emitRptDeclFuncProtoTy(CFGFunc &cfg) {
  LLVMContext &ctx = getCtx();
  auto *ty = FunctionType::get(Type::getInt64Ty(ctx),
                               {Type::getInt32Ty(ctx)}, false);
  Function *fn = Function::Create(ty, GlobalValue::InternalLinkage,
                                  DeclFuncName, getTop()->getModule());
  fn->getArg(0)->setName("use_index");
  cfg.setLLVMFunction(fn);
  return fn;
}

std::string RptDeclaratives::emitRptDeclaratives() {
  TopLevel *top = getTop();
  CFGFunc *savedCFG = top->getCurrentCFGFunction();
  Function *savedFn = top->getCurrentFunction();
  CFGBlock *savedCFGBlock = top->getCurrentCFGBlock();
  BasicBlock *savedBlock = top->getCurrentBlock();
  SourceUnit *savedUnit = top->getCurrentSourceUnit();
  Instruction *savedFirst = top->getFirstInst();
  std::string error;
  for (CFGFunc *cfg : top->getRptDeclCFGFunctions()) {
    Function *fn = cfg->getLLVMFunction() ? cfg->getLLVMFunction()
                                          : emitRptDeclFuncProtoTy(*cfg);
    top->setCurrentCFGFunction(cfg);
    top->setCurrentFunction(fn);
    top->setCurrentSourceUnit(cfg->getSourceUnit());
    if (CFGGraph *graph = cfg->getBody())
      error = CodegenDeclBody(*graph);
    PredefVarPool::getPredefPoolInstance()->clear();
    if (!error.empty())
      break;
  }
  top->setCurrentCFGFunction(savedCFG);
  top->setCurrentFunction(savedFn);
  top->setCurrentCFGBlock(savedCFGBlock);
  top->setCurrentBlock(savedBlock);
  top->setCurrentSourceUnit(savedUnit);
  top->setFirstInst(savedFirst);
  return error;
}

std::string RptDeclaratives::CodegenDeclBody(CFGGraph &graph) {
  TopLevel *top = getTop();
  Function *fn = top->getCurrentFunction();
  CGBuilder builder(false);
  top->setCurrentBlock(nullptr);
  for (CFGBlockListIt it = graph.getBlockListBegin(),
                      end = graph.getBlockListEnd();
       it != end; ++it)
    (*it)->setLLVMBlock(BasicBlock::Create(getCtx(), (*it)->getName(), fn));

  // The frame items of the program, rebound to what the pointer globals
  // hold while the declaratives are generated.
  std::vector<std::pair<DataDescription *, Value *>> rebound;
  SectionChain chain;
  chain.Size = top->getCurrentCFGFunction()->getSectionReturnSize();
  CFGBlock *previous = nullptr;
  for (CFGBlockListIt it = graph.getBlockListBegin(),
                      end = graph.getBlockListEnd();
       it != end && !builder.hasFailed(); ++it) {
    CFGBlock *block = *it;
    BasicBlock *noted = top->getCurrentBlock();
    BasicBlock *bb = block->getLLVMBlock();
    top->setCurrentBlock(bb);
    top->setCurrentCFGBlock(block);
    if (!noted) {
      top->setFirstInst(
          new AllocaInst(Type::getInt16Ty(getCtx()), 0, "first", bb));
      for (DataDescription *item : frameItems(top->getCurrentSourceUnit())) {
        Value *old = item->getItemValue();
        Value *p = emitLoad(i8PtrTy(), slotOf(item), 8);
        item->setItemValue(emitBitCast(p, old->getType()));
        rebound.emplace_back(item, old);
      }
      builder.CodegenBlock(*block);
      if (!builder.hasFailed())
        makeBasicInfo();
    } else {
      bb->moveAfter(noted);
      if (previous && !previous->getHaveTerminator() && !noted->getTerminator()) {
        CFGBlock *succ = previous->getSuccessorBlock();
        BranchInst::Create(succ ? succ->getLLVMBlock() : bb, noted);
      }
      // The end block already holds the function's end.
      if (const auto *at = top->getCurrentCFGFunction()->getSectionReturn(block))
        chain.emit(*block, *at);
      else if (!bb->getTerminator())
        builder.CodegenBlock(*block);
    }
    previous = block;
  }
  for (auto &r : rebound)
    r.first->setItemValue(r.second);
  return builder.hasFailed() ? builder.getErrorText() : std::string();
}

void RptDeclaratives::makeBasicInfo() {
  TopLevel *top = getTop();
  Function *fn = top->getCurrentFunction();
  CFGFunc *cfg = top->getCurrentCFGFunction();
  CFGBlock *entry = top->getCurrentCFGBlock();
  CFGBlock *endCFG = entry->getEndBlock();
  QM_ASSERT(endCFG && endCFG->getLLVMBlock(),
            "the report declaratives have no end block");
  BasicBlock *endBB = endCFG->getLLVMBlock();
  LLVMContext &ctx = getCtx();
  Value *useIndex = fn->getArg(0);

  BasicBlock *dflt = BasicBlock::Create(ctx, "qmdummy_sw_default", fn);
  BasicBlock *swEnd = BasicBlock::Create(ctx, "qmdummy_sw_end", fn);
  BranchInst::Create(swEnd, dflt);
  SwitchInst *sw =
      SwitchInst::Create(useIndex, dflt,
                         static_cast<unsigned>(cfg->getSectionListSize()),
                         top->getCurrentBlock());
  BasicBlock *current = top->getCurrentBlock();
  if (cfg->getSectionListSize()) {
    unsigned n = 0;
    for (auto it = cfg->getSectionListBegin(), end = cfg->getSectionListEnd();
         it != end; ++it) {
      ++n;
      BasicBlock *caseBB =
          BasicBlock::Create(ctx, "qmdummy_sw_case" + std::to_string(n), fn);
      caseBB->moveAfter(current);
      current = caseBB;
      CFGBlock *start = (*it)->getStartBlock();
      QM_ASSERT(start && start->getLLVMBlock(),
                "a report declarative section without its block");
      BranchInst::Create(start->getLLVMBlock(), caseBB);
      sw->addCase(ConstantInt::get(Type::getInt32Ty(ctx), n), caseBB);
    }
  }
  dflt->moveAfter(current);
  swEnd->moveAfter(dflt);
  BranchInst::Create(endBB, swEnd);

  top->setCurrentBlock(endBB);
  top->setCurrentCFGBlock(endCFG);
  // The groups' operands at places the procedure may have moved.
  CGStmtReport::describeLateOperands(top->getCurrentSourceUnit(), useIndex);

  // PRINT-SWITCH is big-endian binary: read, answered and cleared.
  Type *i32 = Type::getInt32Ty(ctx);
  Value *sw32 = nullptr;
  if (Value *item = top->lookupSymbol("PRINT-SWITCH", true))
    sw32 = emitBitCast(item, i32->getPointerTo());
  Value *result = ConstantInt::get(Type::getInt64Ty(ctx), 0);
  if (sw32) {
    Value *v = emitLoad(i32, sw32, 4, "retval");
    v = llvmBswapi32().callFunc({v});
    result = CastInst::Create(Instruction::SExt, v, Type::getInt64Ty(ctx), "",
                              currentBlock());
    emitStore(constI32(0), sw32, 4);
  }
  ReturnInst::Create(ctx, result, currentBlock());
}

} // namespace qmcob
