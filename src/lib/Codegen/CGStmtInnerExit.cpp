// The exit at the end of a performed range or an in-line PERFORM body: with
// an active PERFORM it clears the return variable and goes back by an
// indirect branch to the block address the PERFORM stored; without one it
// continues with the code after the exit.
#include "Codegen/CGStmtInnerExit.h"

#include "AST/DivisionProcedure.h"
#include "AST/Program.h"
#include "AST/StatementControl.h"
#include "CGControlFlow.h"
#include "Codegen/CGStmtPerform.h"
#include "Codegen/PredefVarPool.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace llvm;

namespace qmcob {

namespace {

// The blocks of one function that an exit may return to, found once per
// function instead of once per exit: the return blocks of performed ranges
// and in-line bodies ("qmdummy_perform_..."), those of in-line bodies by
// the line of their PERFORM ("qmdummy_perform_<line>_line"), and the
// declaratives' blocks. Each entry keeps its position in the block list.
using IndexedBlocks = std::vector<std::pair<size_t, CFGBlock *>>;
struct ExitTargetIndex {
  CFGGraph *Graph = nullptr;
  size_t Count = 0;
  IndexedBlocks Performs;
  IndexedBlocks Declaratives;
  std::map<unsigned, IndexedBlocks> ByLine;
};

const char PerformMark[] = "qmdummy_perform_";

ExitTargetIndex &indexOf(CFGGraph *graph) {
  static ExitTargetIndex index;
  size_t count = graph->getBlockListSize();
  if (index.Graph == graph && index.Count == count)
    return index;
  index = ExitTargetIndex();
  index.Graph = graph;
  index.Count = count;
  size_t pos = 0;
  for (CFGBlockListIt it = graph->getBlockListBegin(),
                      e = graph->getBlockListEnd();
       it != e; ++it, ++pos) {
    const std::string &name = (*it)->getName();
    if (name.find("qmdummy_declarative") != std::string::npos)
      index.Declaratives.push_back({pos, *it});
    size_t at = name.find(PerformMark);
    if (at == std::string::npos)
      continue;
    index.Performs.push_back({pos, *it});
    std::set<unsigned> lines;
    for (; at != std::string::npos; at = name.find(PerformMark, at + 1)) {
      size_t digits = at + sizeof(PerformMark) - 1, end = digits;
      while (end < name.size() && std::isdigit(static_cast<unsigned char>(name[end])))
        ++end;
      if (end > digits && end - digits < 10 &&
          name.compare(end, 5, "_line") == 0)
        lines.insert(static_cast<unsigned>(
            std::stoul(name.substr(digits, end - digits))));
    }
    for (unsigned line : lines)
      index.ByLine[line].push_back({pos, *it});
  }
  return index;
}

// The LLVM blocks of `performs` (all return blocks when null) and of the
// declaratives, in the order of the function's block list.
std::vector<BasicBlock *> exitTargets(CFGGraph *graph,
                                      const IndexedBlocks *performs) {
  ExitTargetIndex &index = indexOf(graph);
  if (!performs)
    performs = &index.Performs;
  IndexedBlocks merged;
  std::merge(performs->begin(), performs->end(), index.Declaratives.begin(),
             index.Declaratives.end(), std::back_inserter(merged),
             [](const auto &a, const auto &b) { return a.first < b.first; });
  std::vector<BasicBlock *> targets;
  size_t last = SIZE_MAX;
  for (const auto &entry : merged) {
    if (entry.first == last)
      continue;
    last = entry.first;
    if (BasicBlock *b = entry.second->getLLVMBlock())
      targets.push_back(b);
  }
  return targets;
}

// Whether a file error (or a contained program's request for a GLOBAL
// declarative) enters `proc` with its return variable set: a section of
// the program's other declaratives written in the source, in the program's
// own function. The copies made for PERFORMs are entered only by PERFORM,
// and nothing enters the report declaratives function that way.
bool enteredWithReturn(ProcedureMarks *proc) {
  TopLevel *top = getTop();
  CFGFunc *fn = top->getCurrentCFGFunction();
  for (CFGFunc *report : top->getRptDeclCFGFunctions())
    if (report == fn)
      return false;
  SourceUnit *unit = top->getCurrentSourceUnit();
  ProcedureDivision *div = unit ? unit->getProcDivision() : nullptr;
  if (!div || !div->getBaseDeclSize())
    return false;
  // The sections, gathered once per division.
  static const ProcedureDivision *seen = nullptr;
  static size_t seenSize = 0;
  static std::set<const ProcedureMarks *> sections;
  if (seen != div || seenSize != div->getBaseDeclSize()) {
    seen = div;
    seenSize = div->getBaseDeclSize();
    sections.clear();
    for (DclrListIt it = div->getBaseDeclBegin(), e = div->getBaseDeclEnd();
         it != e; ++it)
      if (Section *s = (*it)->getSection())
        if (!s->getProcedureCopy())
          sections.insert(s);
  }
  return sections.count(proc) != 0;
}

} // namespace

// The return to the out-of-line PERFORM whose return block's address is
// `addr`, read from the perform variable `slot`.
static void emitRangeReturn(Value *slot, Value *addr) {
  CGStmtPerform::addRangeExit(slot,
                              IndirectBrInst::Create(addr, 4, currentBlock()));
}

void CGStmtInnerExit::emitStmtInnerExit(InnerExitStatement *stmt) {
  QM_ASSERT(stmt, "NULL Reference");
  CFGBlock *cfg = currentCFGBlock();
  BasicBlock *b = currentBlock();
  ProcedureMarks *proc = stmt->getSection();
  if (!proc)
    proc = stmt->getParagraph();
  Value *nullPtr = ConstantPointerNull::get(cast<PointerType>(i8PtrTy()));
  bool performed = proc && proc->getPerformLineSize();
  bool declarative = proc && CGStmtPerform::isDeclarativeSection(proc);
  // The return variable of a procedure is set by the PERFORMs that end
  // there, or, for a section of the other declaratives, by the file error
  // that enters it. Where neither can be, the exit goes on.
  bool entered = declarative && enteredWithReturn(proc);
  BasicBlock *next = llvmBlockOf(cfg->getSuccessorBlock());
  if (!next) {
    codegenInternalError("internal: range exit without successor block");
    return;
  }

  // A declarative section that also ends PERFORM ranges: an active PERFORM
  // is found in its own slot first; otherwise the declaratives dispatch's
  // block address is followed below.
  if (performed && declarative) {
    BasicBlock *jumpBB = createBlockAfter("innerexit.then", b);
    BasicBlock *dispatchBB = createBlockAfter("innerexit.dispatch", jumpBB);
    Value *perf = CGStmtPerform::getPerformVariable(proc);
    Value *buf = emitLoad(i8PtrTy(), perf, 8, "retAddr");
    emitCondBr(new ICmpInst(*b, ICmpInst::ICMP_NE, buf, nullPtr), jumpBB,
               dispatchBB);
    setCurrent(jumpBB);
    emitStore(nullPtr, perf, 8);
    emitRangeReturn(perf, buf);
    setCurrent(dispatchBB);
    b = dispatchBB;
    performed = false;
  }
  if (proc && !performed && !entered) {
    emitBr(next);
    return;
  }

  BasicBlock *thenBB = createBlockAfter("innerexit.then", b);
  BasicBlock *endBB = createBlockAfter("innerexit.end", thenBB);
  Value *retVar = proc ? CGStmtPerform::getReturnVariable(proc)
                       : CGStmtPerform::getInlineReturnVariable(
                             stmt->getStmtPerform());
  Value *addr = emitLoad(i8PtrTy(), retVar, 8, "retAddr");
  emitCondBr(new ICmpInst(*b, ICmpInst::ICMP_NE, addr, nullPtr), thenBB, endBB);

  setCurrent(thenBB);
  auto *tmp = cast<PointerVar>(PredefVarPool::getPredefPoolInstance()->getVar(
      PredefinedVar::VT_POINTER));
  tmp->setValue(addr);
  emitStore(nullPtr, retVar, 8);

  if (performed) {
    // The PERFORM stored the address of its return block.
    emitRangeReturn(retVar, addr);
  } else {
    // An in-line body's return block, or a block address the declaratives
    // dispatch stored: every block that may be such a target is listed.
    Value *dest = tmp->loadValue();
    CFGGraph *graph = getTop()->getCurrentCFGFunction()->getBody();
    std::vector<BasicBlock *> targets = exitTargets(
        graph,
        proc ? nullptr
             : &indexOf(graph).ByLine[stmt->getStmtPerform()->getBeginLineNo()]);
    IndirectBrInst *br =
        IndirectBrInst::Create(dest, targets.size(), currentBlock());
    for (BasicBlock *t : targets)
      br->addDestination(t);
  }

  setCurrent(endBB);
  emitBr(next);
}

} // namespace qmcob
