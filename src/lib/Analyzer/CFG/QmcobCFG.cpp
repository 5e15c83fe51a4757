// The graph builder's walk over programs: one function per program, the
// declarations block, the blocks of paragraphs, sections and sentences, the
// ends of PERFORM ranges, and the declaratives.
#include "Analyzer/CFG/CFGBuilder.h"

#include "CFGContext.h"

#include "llvm/Support/Casting.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace qmcob {

namespace {

// The PROGRAM-ID without the quotes of a literal name.
std::string functionName(const std::string &id) {
  if (id.size() >= 2) {
    char f = id.front(), l = id.back();
    if ((f == '\'' && l == '\'') || (f == '"' && l == '"'))
      return id.substr(1, id.size() - 2);
  }
  return id;
}

// Builds the function of `unit` and then those of its nested programs,
// depth first. A contained program whose name an outermost program or an
// earlier function already has gets the name with ".N" appended, so that
// its symbols and saved images stay its own.
void buildUnitTree(CFGBuilder &b, SourceUnit &unit,
                   std::set<std::string> &taken) {
  std::string name = functionName(unit.getSourceUnitName());
  std::string symbol = name;
  if (unit.isNested())
    for (unsigned n = 2; !taken.insert(symbol).second; ++n)
      symbol = name + "." + std::to_string(n);
  b.analysisSourceUnit(unit, symbol);
  if (unit.getNestedListSize() == 0)
    return;
  for (auto it = unit.getNestedListBegin(), e = unit.getNestedListEnd();
       it != e; ++it)
    buildUnitTree(b, **it, taken);
}

} // namespace

CFGBlock *CFGBuilder::createBlock(const std::string &name) {
  return Graph->createBlock(name);
}

// Appends a statement to the current block. A block already ended by its
// own terminator (only NEXT SENTENCE leaves one current) takes no further
// element: the statement starts a new block that nothing falls into.
void CFGBuilder::addStmt(Statement *s) {
  if (CurBlock->getHaveTerminator())
    setCurrent(createBlock("qmdummy_after_next_sentence"));
  CurBlock->addCFGElemStmt(s);
}

// A list entry without a statement is one the front end could not build:
// it is reported at the enclosing statement or sentence, not followed.
void CFGBuilder::analysisStmtList(StmtListIt first, StmtListIt last) {
  for (; first != last; ++first) {
    if (*first)
      analysisStatement(**first);
    else
      diagnose(Place, "a statement here was not built by the front end: the "
                      "compiler has no form of it (such as the report-writer "
                      "SET PAGE, SET LINE or SET COLUMN statement)");
  }
}

CFGModule *CFGBuilder::createModule(Program &program) {
  Module = new CFGModule(program.getInputName());
  cfgContext().clearRptDeclCFGFunctions();
  if (program.getSourceUnitListSize() == 0)
    return Module;
  std::set<std::string> taken;
  for (auto it = program.getSourceUnitListBegin(),
            e = program.getSourceUnitListEnd();
       it != e; ++it)
    taken.insert(functionName((*it)->getSourceUnitName()));
  for (auto it = program.getSourceUnitListBegin(),
            e = program.getSourceUnitListEnd();
       it != e; ++it)
    buildUnitTree(*this, **it, taken);
  checkReaches();
  return Module;
}

// The USE BEFORE REPORTING procedures are a function of their own: a
// statement can only go to blocks of the function it is generated in. The
// checker copies the ranges that a PERFORM takes across; what still leaves
// its function (a GO TO across, a range over both, a statement shared by
// both) is told at its line.
void CFGBuilder::checkReaches() {
  // Without report declaratives every procedure is in its program's graph.
  if (cfgContext().getRptDeclCFGFunctions().empty()) {
    Reaches.clear();
    return;
  }
  // The graph of a block, among those of the module's functions.
  std::map<CFGBlock *, CFGGraph *> owner;
  auto graphOf = [&](CFGBlock *b) -> CFGGraph * {
    if (owner.empty()) {
      std::vector<CFGGraph *> all;
      for (auto f = Module->getFuncListBegin(); f != Module->getFuncListEnd();
           ++f)
        all.push_back((*f)->getBody());
      for (CFGFunc *f : cfgContext().getRptDeclCFGFunctions())
        all.push_back(f->getBody());
      for (CFGGraph *g : all)
        if (g)
          for (auto it = g->getBlockListBegin(); it != g->getBlockListEnd();
               ++it)
            owner[*it] = g;
    }
    auto found = owner.find(b);
    return found == owner.end() ? nullptr : found->second;
  };
  auto inGraph = [&](CFGGraph *g, CFGBlock *b) {
    return b && graphOf(b) == g;
  };
  auto startOf = [](Section *s, Paragraph *p) -> CFGBlock * {
    return s ? s->getStartBlock() : p ? p->getStartBlock() : nullptr;
  };
  const std::string apart = ": the USE BEFORE REPORTING procedures are "
                            "compiled apart from the other procedures";
  // A statement met in two graphs is one that a copy of a range shares
  // with the range (within an exception phrase); an in-line PERFORM is
  // noted for that alone.
  std::map<Statement *, std::set<CFGGraph *>> graphsOf;
  for (auto &reach : Reaches)
    graphsOf[reach.first].insert(reach.second);
  // The copies of each program's procedures, found at the first ALTER.
  std::map<CFGGraph *, ProcedureDivision *> divisionOf;
  std::map<ProcedureDivision *, std::unique_ptr<ProcedureCopies>> copiesIn;
  auto copiesFor = [&](CFGGraph *g) -> const ProcedureCopies & {
    if (divisionOf.empty()) {
      auto note = [&](CFGFunc *f) {
        SourceUnit *unit = f->getSourceUnit();
        divisionOf[f->getBody()] = unit ? unit->getProcDivision() : nullptr;
      };
      for (auto f = Module->getFuncListBegin(); f != Module->getFuncListEnd();
           ++f)
        note(*f);
      for (CFGFunc *f : cfgContext().getRptDeclCFGFunctions())
        note(f);
    }
    ProcedureDivision *division = divisionOf[g];
    std::unique_ptr<ProcedureCopies> &copies = copiesIn[division];
    if (!copies)
      copies = std::make_unique<ProcedureCopies>(division);
    return *copies;
  };
  std::set<Statement *> told;
  for (auto &reach : Reaches) {
    Statement *stmt = reach.first;
    CFGGraph *g = reach.second;
    std::string text;
    // An ALTER holds no block: a copy may share it.
    bool shared = graphsOf[stmt].size() > 1 && !llvm::isa<AlterStatement>(stmt);
    if (shared) {
      text = "this statement stands in an exception phrase of a range "
             "that is copied to be performed in the other function" +
             apart + ", and the copy shares the statement";
    } else if (auto *perform = llvm::dyn_cast<PerformStatement>(stmt)) {
      PerformProcedure *r = perform->getProcedureName();
      CFGBlock *thru = r ? startOf(r->getThruSection(), r->getThruParagraph())
                         : nullptr;
      if (r && (!inGraph(g, startOf(r->getBeginSection(),
                                    r->getBeginParagraph())) ||
                (thru && !inGraph(g, thru))))
        text = "this PERFORM cannot reach its procedures" + apart +
               ", and its range does not lie on one side";
    } else if (auto *alter = llvm::dyn_cast<AlterStatement>(stmt)) {
      // The altered GO TO and its new target lie in one function, and so do
      // those of the paragraph's copies made for PERFORMs from the other.
      auto reaches = [&](Paragraph *p, Section *copy, AlterItem *item) {
        CFGBlock *src = p->getStartBlock();
        Section *s = item->getDstSection();
        Paragraph *q = s ? nullptr : item->getDstParagraph();
        ProcedureMarks *dst = copy ? copiesFor(g).within(copy, s, q)
                                   : s ? static_cast<ProcedureMarks *>(s)
                                       : static_cast<ProcedureMarks *>(q);
        CFGBlock *to = dst ? dst->getStartBlock() : nullptr;
        return !src || !to || graphOf(src) == graphOf(to);
      };
      if (alter->getAlterListSize())
        for (auto it = alter->getAlterListBegin();
             it != alter->getAlterListEnd() && text.empty(); ++it) {
          Paragraph *p = *it ? (*it)->getSrcParagraph() : nullptr;
          if (!p)
            continue;
          bool ok = reaches(p, nullptr, *it);
          for (const auto &copy : copiesFor(g).copiesOf(p))
            ok = ok && reaches(copy.first, copy.second, *it);
          if (!ok)
            text = "this ALTER sends a GO TO to a procedure it cannot reach" +
                   apart;
        }
    } else if (auto *go = llvm::dyn_cast<GotoStatement>(stmt)) {
      if (go->getProcedureListSize())
        for (auto it = go->getProcedureListBegin();
             it != go->getProcedureListEnd() && text.empty(); ++it)
          if (*it && !inGraph(g, startOf((*it)->getSection(),
                                         (*it)->getParagraph())))
            text = "this GO TO cannot reach its procedure" + apart +
                   ", and GO TO does not pass between them";
    } else {
      CFGBlock *own = nullptr;
      if (auto *next = llvm::dyn_cast<NextSentenceStatement>(stmt))
        own = next->getSentenceBlock();
      else if (auto *exit = llvm::dyn_cast<ExitPerformStatement>(stmt))
        own = exit->getAfterBlock();
      else if (auto *search = llvm::dyn_cast<SearchStatement>(stmt))
        own = search->getIndexChangeBlock();
      if (!inGraph(g, own))
        text = "this statement cannot reach its blocks" + apart;
    }
    // A shared statement is told once.
    if (!text.empty() && told.insert(stmt).second)
      diagnose(stmt, text);
  }
  Reaches.clear();
}

void CFGBuilder::analysisSourceUnit(SourceUnit &unit,
                                    const std::string &symbol) {
  CFGFunc *func = new CFGFunc(symbol, Module);
  std::string name = functionName(unit.getSourceUnitName());
  if (name != symbol)
    func->setProgramName(name);
  func->setSourceUnit(&unit);
  cfgContext().setCurrentCFGFunction(func);
  func->setBody(createCFG(func, unit));
  Module->addFunc(func);
}

CFGGraph *CFGBuilder::createCFG(CFGFunc *func, SourceUnit &unit) {
  Graph = new CFGGraph();
  setCurrent(createBlock("entry"));
  if (DataDivision *data = unit.getDataDivision())
    analysisDecl(*data);

  ProcedureDivision *proc = unit.getProcDivision();
  if (!proc)
    return Graph;
  if (proc->getParameterSize() != 0)
    func->insertParams(proc->getParameterBegin(), proc->getParameterEnd());
  if (proc->getReturning())
    func->setReturning(proc->getReturning());

  if (proc->getDeclSize() != 0) {
    if (proc->getRptDeclSize() != 0)
      analysisRptDeclaratives(proc);
    if (proc->getBaseDeclSize() != 0)
      analysisBaseDeclaratives(proc);
  }

  if (proc->getSentSize() != 0) {
    setCurrent(createBlock("qmdummy_unnamed_sentence"));
    for (auto it = proc->getSentBegin(), e = proc->getSentEnd(); it != e; ++it)
      analysisSentence(**it);
  }
  if (proc->getParaSize() != 0)
    for (auto it = proc->getParaBegin(), e = proc->getParaEnd(); it != e;
         ++it) {
      addProcedureBlock((*it)->getParagraphName()->getWordData(), **it);
      analysisParagraph(**it);
    }
  if (proc->getSectSize() != 0)
    for (auto it = proc->getSectBegin(), e = proc->getSectEnd(); it != e;
         ++it) {
      addProcedureBlock((*it)->getSectionName()->getWordData(), **it);
      analysisSection(**it);
    }
  return Graph;
}

// Starts the procedure block of a paragraph or section.
void CFGBuilder::addProcedureBlock(const std::string &name,
                                   ProcedureMarks &proc) {
  CFGBlock *b = createBlock(name);
  b->setBlockType(CFG_BLOCK_PROCEDURE);
  proc.setStartBlock(b);
  setCurrent(b);
}

void CFGBuilder::analysisDecl(DataDivision &data) {
  if (data.getWorkSectionSize() != 0)
    Module->insertGlobalVar(data.getWorkSectionBegin(),
                            data.getWorkSectionEnd());
  if (data.getLocalSectionSize() != 0)
    for (auto it = data.getLocalSectionBegin(), e = data.getLocalSectionEnd();
         it != e; ++it)
      CurBlock->addCFGElemDecl(*it);
  if (data.getLinkSectionSize() != 0)
    for (auto it = data.getLinkSectionBegin(), e = data.getLinkSectionEnd();
         it != e; ++it)
      CurBlock->addCFGElemDecl(*it);
  if (data.getFileSectionSize() != 0)
    for (auto it = data.getFileSectionBegin(), e = data.getFileSectionEnd();
         it != e; ++it)
      CurBlock->addCFGElemFileDecl(*it);
  if (data.getReportSectionSize() != 0)
    for (auto it = data.getReportSectionBegin(),
              e = data.getReportSectionEnd();
         it != e; ++it)
      CurBlock->addCFGElemReportDecl(*it);
}

void CFGBuilder::analysisSection(Section &section) {
  if (section.getSentSize() != 0)
    for (auto it = section.getSentBegin(), e = section.getSentEnd(); it != e;
         ++it)
      analysisSentence(**it);
  if (section.getParaSize() != 0)
    for (auto it = section.getParaBegin(), e = section.getParaEnd(); it != e;
         ++it) {
      addProcedureBlock((*it)->getParagraphName()->getWordData(), **it);
      analysisParagraph(**it);
    }
  if (section.isPerformThru())
    addRangeEnd(section.getSectionName()->getWordData(), &section, &section,
                nullptr);
}

void CFGBuilder::analysisParagraph(Paragraph &paragraph) {
  if (paragraph.getSentSize() != 0)
    for (auto it = paragraph.getSentBegin(), e = paragraph.getSentEnd();
         it != e; ++it)
      analysisSentence(**it);
  if (paragraph.isPerformThru())
    addRangeEnd(paragraph.getParagraphName()->getWordData(), &paragraph,
                nullptr, &paragraph);
}

// The exit block N_exit holding the range's inner exit, and N_exit_after
// that follows it.
void CFGBuilder::addRangeEnd(const std::string &name, Node *proc,
                             Section *section, Paragraph *paragraph) {
  CFGBlock *exit = createBlock(name + "_exit");
  CurBlock->addSuccessorBlock(exit);
  setCurrent(exit);
  exit->addCFGElemStmt(new InnerExitStatement(proc, section, paragraph,
                                              nullptr));
  closeBlock();
  CFGBlock *after = createBlock(exit->getName() + "_after");
  exit->addSuccessorBlock(after);
  setCurrent(after);
}

void CFGBuilder::analysisSentence(Sentence &sentence) {
  CFGContext &ctx = cfgContext();
  CFGBlock *sentenceBlock = CurBlock;
  ctx.setCurrentSentenceCFGBlock(sentenceBlock);
  Place = &sentence;
  if (sentence.getStmtSize() == 0)
    return;
  analysisStmtList(sentence.getStmtBegin(), sentence.getStmtEnd());
  if (!ctx.getHaveNextSentence())
    return;
  CFGBlock *end = createBlock("qmdummy_end_sentence");
  CurBlock->addSuccessorBlock(end);
  setCurrent(end);
  sentenceBlock->addNextBlock(end);
  ctx.setHaveNextSentence(false);
}

void CFGBuilder::analysisRptDeclaratives(ProcedureDivision *proc) {
  CFGContext &ctx = cfgContext();
  CFGFunc *savedFunc = ctx.getCurrentCFGFunction();
  CFGGraph *savedGraph = Graph;
  CFGBlock *savedBlock = CurBlock;

  CFGFunc *func = new CFGFunc("qmdummy_rpt_decl_func", Module);
  // The program the procedures belong to, so that code generation of this
  // function sees that program rather than whichever was checked last.
  // Run-time messages from the procedures name the program.
  if (savedFunc) {
    func->setSourceUnit(savedFunc->getSourceUnit());
    func->setProgramName(savedFunc->getProgramName());
  }
  ctx.setCurrentCFGFunction(func);
  Graph = new CFGGraph();

  ReportWithFileUse = proc->getBaseDeclSize() != 0;
  CFGBlock *head = createBlock("qmdummy_rpt_declaratives");
  head->setHaveTerminator(true);
  setCurrent(head);
  SectList *sections = new SectList();
  CFGBlockList sectionEnds;

  // The ends of the ranges that PERFORMs of this function run, in each
  // declarative written in the source: a USE section's end goes on while
  // one of those in a later section is under way (a range over two
  // sections), and else returns. The copies made for PERFORMs follow them
  // and are entered only by PERFORM: no section goes on into them.
  std::vector<std::vector<ProcedureMarks *>> ends;
  std::vector<bool> uses;
  size_t lastEnds = 0; // one past the last section with ends
  for (auto it = proc->getRptDeclBegin(), e = proc->getRptDeclEnd(); it != e;
       ++it) {
    Section *sect = (*it)->getSection();
    // A USE section ends no range unless a PERFORM of this function names
    // it; its end returns to the report writer.
    if ((*it)->getUseStmt())
      sect->setIsPerformThru(sect->getPerformLineSize() != 0);
    std::vector<ProcedureMarks *> own;
    if (!sect->getProcedureCopy()) {
      if (sect->getParaSize() != 0)
        for (auto p = sect->getParaBegin(), pe = sect->getParaEnd(); p != pe;
             ++p)
          if ((*p)->isPerformThru() && (*p)->getPerformLineSize())
            own.push_back(*p);
      if (sect->isPerformThru() && sect->getPerformLineSize())
        own.push_back(sect);
    }
    if (!own.empty())
      lastEnds = ends.size() + 1;
    ends.push_back(std::move(own));
    uses.push_back((*it)->getUseStmt() != nullptr);
  }
  // The ends that the end of USE section k tests itself: those of the
  // sections after it up to the next USE section that tests the rest.
  auto testedAt = [&](size_t k) {
    std::vector<ProcedureMarks *> tested;
    for (size_t j = k + 1; j < lastEnds; ++j) {
      tested.insert(tested.end(), ends[j].begin(), ends[j].end());
      if (uses[j])
        break;
    }
    return tested;
  };

  CFGBlock *goesOn = nullptr;
  bool fenced = false;
  size_t k = 0;
  for (auto it = proc->getRptDeclBegin(), e = proc->getRptDeclEnd(); it != e;
       ++it, ++k) {
    Declaratives *decl = *it;
    Section *sect = decl->getSection();
    // The last section written in the source does not fall into the copies.
    if (sect->getProcedureCopy() && !fenced && k > 0) {
      fenced = true;
      if (!uses[k - 1])
        sectionEnds.push_back(CurBlock);
    }
    if (decl->getUseStmt())
      sections->push_back(sect);
    CFGBlock *b = createBlock(sect->getSectionName()->getWordData());
    if (goesOn)
      goesOn->addNextBlock(b);
    goesOn = nullptr;
    setCurrent(b);
    sect->setStartBlock(b);
    analysisSection(*sect);
    if (!decl->getUseStmt())
      continue;
    if (k + 1 < lastEnds) {
      goesOn = createBlock(sect->getSectionName()->getWordData() + "_end");
      CurBlock->addSuccessorBlock(goesOn);
      goesOn->setHaveTerminator(true);
      func->addSectionReturn(goesOn, testedAt(k));
      setCurrent(goesOn);
    }
    sectionEnds.push_back(CurBlock);
  }

  CFGBlock *end = createBlock("qmdummy_rpt_declaratives_end");
  head->addSuccessorBlock(end);
  end->setHaveTerminator(true);
  setCurrent(end);
  for (CFGBlock *b : sectionEnds)
    b->addSuccessorBlock(end);
  head->addEndBlock(end);

  ReportWithFileUse = false;
  func->setSectionList(sections);
  func->setBody(Graph);
  ctx.setRptDeclCFGFunction(func);
  ctx.addRptDeclCFGFunction(func);
  RptDeclFunc = func;

  ctx.setCurrentCFGFunction(savedFunc);
  Graph = savedGraph;
  setCurrent(savedBlock);
}

void CFGBuilder::analysisBaseDeclaratives(ProcedureDivision *proc) {
  SectList *sections = new SectList();
  setCurrent(createBlock("qmdummy_register_use"));
  for (auto it = proc->getBaseDeclBegin(), e = proc->getBaseDeclEnd(); it != e;
       ++it) {
    Declaratives *decl = *it;
    UseStatement *use = decl->getUseStmt();
    if (!use || use->getTimingType() != UTT_ERROR)
      continue;
    CurBlock->addCFGElemStmt(new InnerRegisterExceptionStatement(decl, decl));
    sections->push_back(decl->getSection());
  }

  CFGBlock *branch = createBlock("qmdummy_declaratives");
  setCurrent(branch);
  branch->addCFGElemStmt(new InnerBranchStatement(new Node(), sections));
  closeBlock();

  for (auto it = proc->getBaseDeclBegin(), e = proc->getBaseDeclEnd(); it != e;
       ++it) {
    Section *sect = (*it)->getSection();
    CFGBlock *b = createBlock(sect->getSectionName()->getWordData());
    setCurrent(b);
    sect->setStartBlock(b);
    analysisSection(*sect);
  }

  CFGBlock *end = createBlock("qmdummy_end_declaratives");
  branch->addSuccessorBlock(end);
  setCurrent(end);
}

} // namespace qmcob
