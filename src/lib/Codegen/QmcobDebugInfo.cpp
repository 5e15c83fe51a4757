// Debug information: compile unit, subprograms and statement locations.
#include "Codegen/QmcobDebugInfo.h"

#include "AST/AST.h"
#include "Analyzer/CFG/CFG.h"
#include "Analyzer/TopLevel.h"
#include "Codegen/CGDecl.h"
#include "Codegen/CGEmit.h"
#include "QmAssert.h"

#include "AST/CompileOption.h"

#include "llvm/BinaryFormat/Dwarf.h"
#include "llvm/IR/DIBuilder.h"
#include "llvm/IR/DebugInfoMetadata.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Metadata.h"
#include "llvm/IR/Module.h"

#include <unistd.h>

using namespace llvm;

namespace qmcob {

namespace {

const char *const Producer = "qmcob version 4.0";
const char *const Ident = "qmcobol version 4.0";

// The process's working directory; "." when it cannot be read.
std::string workingDirectory() {
  char buf[1024];
  if (!getcwd(buf, sizeof buf))
    return ".";
  return buf;
}

// The CFG function whose LLVM function is `fn`, searched in the module of
// the current CFG function.
CFGFunc *programOf(Function *fn) {
  CFGFunc *cur = getTop()->getCurrentCFGFunction();
  if (cur && cur->getLLVMFunction() == fn)
    return cur;
  if (!cur || !cur->getModule())
    return nullptr;
  CFGModule *m = cur->getModule();
  for (CFGFuncListIt it = m->getFuncListBegin(), e = m->getFuncListEnd();
       it != e; ++it)
    if ((*it)->getLLVMFunction() == fn)
      return *it;
  return nullptr;
}

bool isDebugOn() {
  return CompileOption::getCompileOptionInstance()->isOptionDebug();
}

} // namespace

QmcobDebugInfo::QmcobDebugInfo()
    : Builder(new DIBuilder(*getTop()->getModule())) {}

void QmcobDebugInfo::createDebugInfoCompileUnit() {
  DIFile *file = Builder->createFile(getTop()->getID(), workingDirectory());
  Builder->createCompileUnit(dwarf::DW_LANG_Cobol85, file, Producer, false, "",
                             0);
}

void QmcobDebugInfo::createDebugInfoFile() {
  FileNode = Builder->createFile(getTop()->getID(), workingDirectory());
}

void QmcobDebugInfo::createDebugInfoFunction(Function *fn) {
  QM_ASSERT(fn, "llvm::Function is NULL");
  auto *file = cast<DIFile>(FileNode);
  DIBasicType *intTy =
      Builder->createBasicType("int", 32, dwarf::DW_ATE_signed);
  DISubroutineType *ty =
      Builder->createSubroutineType(Builder->getOrCreateTypeArray({intTy}));
  std::string name = fn->getName().str();
  unsigned line = 1, scopeLine = 1;
  if (CFGFunc *func = programOf(fn)) {
    if (SourceUnit *unit = func->getSourceUnit()) {
      IdentificationDivision *id = unit->getIDDivision();
      ProgramIdParagraph *pid = id ? id->getProgramIDPara() : nullptr;
      if (pid && pid->getProgramName()) {
        name = pid->getProgramName()->getWordData();
        line = pid->getBeginLineNo() ? pid->getBeginLineNo() : 1;
      }
      if (ProcedureDivision *pd = unit->getProcDivision())
        scopeLine = pd->getBeginLineNo() ? pd->getBeginLineNo() : line;
    }
  }
  DISubprogram::DISPFlags flags = DISubprogram::SPFlagDefinition;
  if (fn->hasLocalLinkage())
    flags |= DISubprogram::SPFlagLocalToUnit;
  DISubprogram *sp = Builder->createFunction(file, name, name, file, line, ty,
                                             scopeLine, DINode::FlagZero,
                                             flags);
  fn->setSubprogram(sp);
  FunctionNode = sp;
}

// Stamps the instructions of `bb` from its end back to `mark` (exclusive)
// or to the first one that already has a location.
static void stampBlock(BasicBlock &bb, Instruction *mark, DILocation *loc) {
  for (auto it = bb.rbegin(), e = bb.rend(); it != e; ++it) {
    Instruction &inst = *it;
    if (&inst == mark)
      return;
    if (inst.getDebugLoc())
      continue;
    if (!isa<AllocaInst>(inst))
      inst.setDebugLoc(loc);
  }
}

void QmcobDebugInfo::setLocation(BasicBlock *block, Instruction *mark,
                                 int line) {
  if (!FunctionNode || !block)
    return;
  TopLevel *top = getTop();
  Function *fn = top->getCurrentFunction();
  BasicBlock *cur = top->getCurrentBlock();
  if (!fn || block->getParent() != fn)
    return;
  DILocation *loc = DILocation::get(getCtx(), static_cast<unsigned>(line), 0,
                                    FunctionNode);
  if (mark && mark->getParent() != block)
    mark = nullptr;
  if (block == cur) {
    stampBlock(*block, mark, loc);
    return;
  }
  bool started = false;
  for (BasicBlock &bb : *fn) {
    if (&bb == block)
      started = true;
    if (!started)
      continue;
    stampBlock(bb, &bb == block ? mark : nullptr, loc);
    if (&bb == cur)
      return;
  }
  if (cur && cur->getParent() == fn)
    stampBlock(*cur, nullptr, loc);
}

void QmcobDebugInfo::locateRest(Function *fn) {
  DISubprogram *sp = fn ? fn->getSubprogram() : nullptr;
  if (!sp)
    return;
  DILocation *loc = DILocation::get(getCtx(), sp->getScopeLine(), 0, sp);
  for (BasicBlock &bb : *fn)
    for (Instruction &inst : bb)
      if (!inst.getDebugLoc() && !isa<AllocaInst>(inst))
        inst.setDebugLoc(loc);
}

void QmcobDebugInfo::finalizeDebugInfo() {
  Module &m = *getTop()->getModule();
  m.addModuleFlag(Module::Warning, "Dwarf Version", 4);
  m.addModuleFlag(Module::Error, "Debug Info Version", DEBUG_METADATA_VERSION);
  NamedMDNode *ident = m.getOrInsertNamedMetadata("llvm.ident");
  ident->addOperand(MDNode::get(getCtx(), {MDString::get(getCtx(), Ident)}));
  Builder->finalize();
}

// The hooks through which the rest of the code generator reaches the debug
// information; without -g they do nothing.

void CGDecl::initDebugInfo() {
  if (!isDebugOn())
    return;
  auto *info = new QmcobDebugInfo();
  info->createDebugInfoCompileUnit();
  info->createDebugInfoFile();
  getTop()->setDebugInfo(info);
}

void CGDecl::emitDebugFunction(Function *fn) {
  if (!isDebugOn())
    return;
  if (QmcobDebugInfo *info = getTop()->getDebugInfo())
    info->createDebugInfoFunction(fn);
}

void CGDecl::finiDebugInfo() {
  if (!isDebugOn())
    return;
  if (QmcobDebugInfo *info = getTop()->getDebugInfo())
    info->finalizeDebugInfo();
}

} // namespace qmcob
