// ALTER and the alterable GO TO.
//
// Every paragraph that an ALTER of the program names gets an i32 variable
// (internal to the module, zero at load): 0 means the GO TO's own target,
// n > 0 the n-th distinct new target named by the program's ALTER
// statements for that paragraph. ALTER stores the number; the GO TO
// switches on it. The numbering comes from one scan of the program's blocks
// in layout order, so the ALTER statements and the GO TO agree on it
// whichever comes first. The copies of the paragraph made for PERFORMs
// from the other function follow the same variable: the GO TO of a copy
// goes to what stands for the new target in its copy section.
#include "Codegen/CGStmtAlter.h"

#include "AST/AST.h"
#include "CGControlFlow.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Module.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

using namespace llvm;

namespace qmcob {

namespace {

// One new target of an altered paragraph: a section or a paragraph.
struct AlterTarget {
  Section *Sect;
  Paragraph *Para;
  bool operator==(const AlterTarget &o) const {
    return Sect == o.Sect && Para == o.Para;
  }
};

// The GO TO that forms the whole of `p`; null when `p` has another shape.
GotoStatement *soleGoto(Paragraph *p) {
  if (!p || p->getSentSize() != 1)
    return nullptr;
  Sentence *s = *p->getSentBegin();
  if (!s || s->getStmtSize() != 1)
    return nullptr;
  return dyn_cast_or_null<GotoStatement>(*s->getStmtBegin());
}

// The function of the program being generated: itself, or the program of
// the report declaratives function being generated.
CFGFunc *programFunction() {
  CFGFunc *fn = getTop()->getCurrentCFGFunction();
  if (!fn || !fn->getSourceUnit() || !fn->getModule())
    return fn;
  CFGModule *m = fn->getModule();
  for (auto it = m->getFuncListBegin(), e = m->getFuncListEnd(); it != e; ++it)
    if ((*it)->getSourceUnit() == fn->getSourceUnit())
      return *it;
  return fn;
}

// Calls `f(item)` for every checked item of every ALTER statement of the
// current program, in block layout order: those of its procedures, then
// those of its USE BEFORE REPORTING procedures, which share its GO TOs.
template <typename F> void forEachAlterItem(F f) {
  CFGFunc *prog = programFunction();
  if (!prog)
    return;
  std::vector<CFGGraph *> graphs{prog->getBody()};
  for (CFGFunc *rpt : getTop()->getRptDeclCFGFunctions())
    if (rpt != prog && rpt->getSourceUnit() == prog->getSourceUnit())
      graphs.push_back(rpt->getBody());
  for (CFGGraph *g : graphs) {
    if (!g)
      continue;
    for (auto b = g->getBlockListBegin(), be = g->getBlockListEnd(); b != be;
         ++b)
      for (auto e = (*b)->getElemListBegin(), ee = (*b)->getElemListEnd();
           e != ee; ++e) {
        if ((*e)->getElemType() != CFGElem::ELEM_STMT)
          continue;
        auto *alter = dyn_cast_or_null<AlterStatement>((*e)->getStatement());
        if (!alter || alter->getAlterListSize() == 0)
          continue;
        for (auto it = alter->getAlterListBegin(),
                  ie = alter->getAlterListEnd();
             it != ie; ++it)
          if (*it && (*it)->getSrcParagraph())
            f(*it);
      }
  }
}

// The function being generated, as a cache of what the program's ALTERs
// say was made for: changed() tells, and remembers, that another one is.
struct GeneratedFunction {
  const void *Module = nullptr, *Function = nullptr, *Cfg = nullptr;
  bool changed() {
    const void *m = getTop()->getModule();
    const void *f = getTop()->getCurrentFunction();
    const void *c = getTop()->getCurrentCFGFunction();
    if (m == Module && f == Function && c == Cfg)
      return false;
    Module = m;
    Function = f;
    Cfg = c;
    return true;
  }
};

// The distinct new targets that the program's ALTERs give paragraph `p`,
// numbered from 1 by their position. Every ALTER asks, so the targets of
// all paragraphs are gathered in one scan per generated function.
const std::vector<AlterTarget> &alterTargets(Paragraph *p) {
  static GeneratedFunction scanned;
  static std::unordered_map<Paragraph *, std::vector<AlterTarget>> targets;
  if (scanned.changed()) {
    targets.clear();
    forEachAlterItem([&](AlterItem *item) {
      AlterTarget t{item->getDstSection(),
                    item->getDstSection() ? nullptr : item->getDstParagraph()};
      std::vector<AlterTarget> &out = targets[item->getSrcParagraph()];
      for (const AlterTarget &have : out)
        if (have == t)
          return;
      out.push_back(t);
    });
  }
  static const std::vector<AlterTarget> none;
  auto it = targets.find(p);
  return it == targets.end() ? none : it->second;
}

// The paragraph whose ALTER state a GO TO follows, and the copy section
// that holds the GO TO when it is that of a copy of the paragraph.
struct AlteredGoto {
  Paragraph *Altered = nullptr;
  Section *Copy = nullptr;
};

// The altered paragraph whose sole statement, or that of a copy of it, is
// `stmt`; none when no ALTER of the program names it. Every GO TO asks, so
// the program's ALTERs are scanned once per generated function, not once
// per GO TO.
AlteredGoto alteredParagraphOf(GotoStatement *stmt) {
  static GeneratedFunction scanned;
  static std::unordered_map<GotoStatement *, AlteredGoto> altered;
  if (scanned.changed()) {
    altered.clear();
    SourceUnit *unit = getTop()->getCurrentSourceUnit();
    ProcedureCopies copies(unit ? unit->getProcDivision() : nullptr);
    forEachAlterItem([&](AlterItem *item) {
      Paragraph *p = item->getSrcParagraph();
      if (!altered.emplace(soleGoto(p), AlteredGoto{p, nullptr}).second)
        return;
      for (const auto &copy : copies.copiesOf(p))
        if (GotoStatement *g = soleGoto(copy.first))
          altered.emplace(g, AlteredGoto{p, copy.second});
    });
    altered.erase(nullptr);
  }
  auto it = altered.find(stmt);
  return it == altered.end() ? AlteredGoto() : it->second;
}

// The variable holding the current target number of altered paragraph `p`,
// one for the program and its report declaratives.
GlobalVariable *alterSlot(Paragraph *p) {
  Function *fn = getTop()->getCurrentFunction();
  QM_ASSERT(fn, "no current function");
  CFGFunc *prog = programFunction();
  std::string name = "qmalter_" +
                     (prog ? prog->getName() : fn->getName().str()) + "_" +
                     (p->getParagraphName()
                          ? p->getParagraphName()->getWordData()
                          : std::string()) +
                     "_" + std::to_string(p->getBeginLineNo());
  Module *m = fn->getParent();
  if (GlobalVariable *gv = m->getNamedGlobal(name))
    return gv;
  Type *i32 = Type::getInt32Ty(getCtx());
  return createGlobal(i32, GlobalValue::InternalLinkage,
                      ConstantInt::get(i32, 0), name, 4);
}

// The start of target `t` for a GO TO in `copy` (null: the paragraph
// written in the source).
BasicBlock *startBlockOf(const AlterTarget &t, Section *copy) {
  static GeneratedFunction scanned;
  static std::unique_ptr<ProcedureCopies> copies;
  if (copy && (scanned.changed() || !copies)) {
    SourceUnit *unit = getTop()->getCurrentSourceUnit();
    copies = std::make_unique<ProcedureCopies>(
        unit ? unit->getProcDivision() : nullptr);
  }
  ProcedureMarks *proc = t.Sect ? static_cast<ProcedureMarks *>(t.Sect)
                                : static_cast<ProcedureMarks *>(t.Para);
  if (copy)
    proc = copies->within(copy, t.Sect, t.Para);
  return llvmBlockOf(proc ? proc->getStartBlock() : nullptr);
}

} // namespace

void CGStmtAlter::emitStmtAlter(AlterStatement *stmt) {
  QM_ASSERT(stmt, "NULL Reference");
  if (stmt->getAlterListSize() == 0)
    return;
  for (auto it = stmt->getAlterListBegin(), e = stmt->getAlterListEnd();
       it != e; ++it) {
    AlterItem *item = *it;
    if (!item || !item->getSrcParagraph())
      continue;
    Paragraph *p = item->getSrcParagraph();
    const std::vector<AlterTarget> &targets = alterTargets(p);
    AlterTarget t{item->getDstSection(),
                  item->getDstSection() ? nullptr : item->getDstParagraph()};
    size_t n = 0;
    while (n < targets.size() && !(targets[n] == t))
      ++n;
    QM_ASSERT(n < targets.size(), "ALTER target not numbered");
    emitStore(constI32(static_cast<std::int64_t>(n) + 1), alterSlot(p), 4);
  }
}

bool CGStmtAlter::emitAlterableGoto(GotoStatement *stmt, BasicBlock *original) {
  AlteredGoto altered = alteredParagraphOf(stmt);
  Paragraph *p = altered.Altered;
  if (!p)
    return false;
  // An unaltered GO TO without a target goes on with the next statement.
  BasicBlock *fallback = original;
  if (!fallback) {
    fallback = llvmBlockOf(currentCFGBlock()->getSuccessorBlock());
    if (!fallback) {
      codegenInternalError("Cannot find GOTO Block, Unreachable");
      return true;
    }
  }
  const std::vector<AlterTarget> &targets = alterTargets(p);
  std::vector<BasicBlock *> dests;
  for (const AlterTarget &t : targets) {
    BasicBlock *d = startBlockOf(t, altered.Copy);
    if (!d || d->getParent() != currentBlock()->getParent()) {
      codegenInternalError("Unreachable");
      return true;
    }
    dests.push_back(d);
  }
  Value *which = emitLoad(Type::getInt32Ty(getCtx()), alterSlot(p), 4);
  SwitchInst *sw = SwitchInst::Create(
      which, fallback, static_cast<unsigned>(dests.size()), currentBlock());
  for (size_t i = 0; i < dests.size(); ++i)
    sw->addCase(cast<ConstantInt>(constI32(static_cast<int>(i) + 1)),
                dests[i]);
  return true;
}

void CGStmtAlter::emitResetAlters() {
  std::vector<Paragraph *> done;
  forEachAlterItem([&](AlterItem *item) {
    Paragraph *p = item->getSrcParagraph();
    if (std::find(done.begin(), done.end(), p) != done.end())
      return;
    done.push_back(p);
    emitStore(constI32(0), alterSlot(p), 4);
  });
}

} // namespace qmcob
