// The textual graph dump. Blocks are numbered in layout order; a link names
// its target's number and name, since block names repeat.
#include "Analyzer/CFG/CFGDump.h"

#include <map>

#include "AST/AST.h"

namespace qmcob {

namespace {

// The dump word of each statement kind.
const char *stmtWord(StatementType t) {
  switch (t) {
#define QM_BACK_STATEMENT(Kind, N, Class, Check, Cfg, Gen, GenClass, Handler,  \
                          Word)                                                \
  case Kind:                                                                   \
    return Word;
#include "StatementTable.def"
  default:
    return "STATEMENT";
  }
}

const char *performKind(PerformStmtType t) {
  // The strings are indexed by enumerator value and must keep the enum's order. The test below
  // stops a value past PST_VARYING from being used as an index.
  static const char *const Names[] = {"none", "simple", "times", "until",
                                      "varying"};
  return t <= PST_VARYING ? Names[t] : "?";
}

std::string wordText(Word *w) { return w ? w->getWordData() : "FILLER"; }

// The name of a resolved procedure, "-" when none is set.
std::string procName(Section *s, Paragraph *p) {
  // The section wins when both are set.
  if (s)
    return wordText(s->getSectionName());
  return p ? wordText(p->getParagraphName()) : "-";
}

// Dumps one function. run() must fill Index before anything calls ref(), because both entries and
// links print block numbers.
class Dumper {
public:
  Dumper(std::ostream &os, CFGFunc &func) : OS(os), Func(func) {}
  void run();

private:
  // Uses find so that an unknown block is not added to Index. The third block in layout, if named
  // "entry", prints as "#2 entry"; one outside this function's graph prints as "#? entry". The
  // block itself must not be null.
  std::string ref(CFGBlock *b) {
    auto it = Index.find(b);
    std::string n = it == Index.end() ? "?" : std::to_string(it->second);
    return "#" + n + " " + b->getName();
  }
  // An unset link prints nothing, so a missing line in the dump means a null link.
  void link(const char *what, CFGBlock *b) {
    if (b)
      OS << "    " << what << " -> " << ref(b) << "\n";
  }
  void stmt(Statement *s);
  void elem(CFGElem *e);

  std::ostream &OS;
  CFGFunc &Func;
  std::map<CFGBlock *, unsigned> Index;
};

void Dumper::stmt(Statement *s) {
  OS << "    " << stmtWord(s->getType());
  switch (s->getType()) {
  case ST_PERFORM: {
    auto *p = static_cast<PerformStatement *>(s);
    // Called through PerformStatement, getType gives the perform kind; through the Statement
    // pointer in the switch it gives the statement kind.
    OS << " " << performKind(p->getType());
    if (PerformProcedure *r = p->getProcedureName())
      OS << " range " << procName(r->getBeginSection(), r->getBeginParagraph())
         << " thru " << procName(r->getThruSection(), r->getThruParagraph());
    else
      OS << " in-line";
    break;
  }
  case ST_CALL: {
    Expression *name = static_cast<CallStatement *>(s)->getProcedureName();
    // The name is printed for a literal alone; a CALL through any other expression shows just its
    // word and line.
    if (name && NonNumericLiteralExpression::classof(name))
      OS << " '" << static_cast<NonNumericLiteralExpression *>(name)->getData()
         << "'";
    break;
  }
  case ST_NEXT_SENTENCE:
    if (CFGBlock *b = static_cast<NextSentenceStatement *>(s)->getSentenceBlock())
      OS << " sentence " << ref(b);
    break;
  case ST_EXIT_PERFORM:
    if (CFGBlock *b = static_cast<ExitPerformStatement *>(s)->getAfterBlock())
      OS << " after " << ref(b);
    break;
  case ST_INNER_EXIT: {
    auto *x = static_cast<InnerExitStatement *>(s);
    if (x->getSection())
      OS << " section " << wordText(x->getSection()->getSectionName());
    if (x->getParagraph())
      OS << " paragraph " << wordText(x->getParagraph()->getParagraphName());
    if (x->getStmtPerform())
      OS << " perform";
    break;
  }
  case ST_INNER_BRANCH: {
    auto *x = static_cast<InnerBranchStatement *>(s);
    // For the branch the builder puts ahead of the base declaratives, these are the sections of
    // the USE error procedures, in registration order.
    if (x->getSectionListSize() != 0)
      for (auto it = x->getSectionListBegin(), e = x->getSectionListEnd();
           it != e; ++it)
        OS << " " << wordText((*it)->getSectionName());
    break;
  }
  case ST_INNER_REGISTER_EXCEPTION:
    OS << " "
       << wordText(static_cast<InnerRegisterExceptionStatement *>(s)
                       ->getTarget()
                       ->getSection()
                       ->getSectionName());
    break;
  case ST_INNER_WHEN: {
    auto *x = static_cast<InnerWhenStatement *>(s);
    OS << (x->getType() == EWT_OTHER ? " other" : " when")
       << " phrases=" << x->getWhenListSize()
       << " stmts=" << x->getWhenStmtListSize();
    break;
  }
  case ST_INNER_SEARCH_WHEN:
    OS << " stmts="
       << static_cast<InnerSearchWhenStatement *>(s)->getStmtListSize();
    break;
  // Any other kind is still listed, by its word and line.
  default:
    break;
  }
  if (s->getBeginLineNo() != 0)
    OS << " line " << s->getBeginLineNo();
  OS << "\n";
}

void Dumper::elem(CFGElem *e) {
  switch (e->getElemType()) {
  case CFGElem::ELEM_STMT:
    stmt(e->getStatement());
    return;
  case CFGElem::ELEM_DATA_DECL:
    OS << "    decl " << wordText(e->getDataDescription()->getDataName())
       << "\n";
    return;
  case CFGElem::ELEM_FILE_DECL:
    OS << "    file " << wordText(e->getFileDescription()->getFileName())
       << "\n";
    return;
  case CFGElem::ELEM_REPORT_DECL:
    OS << "    report "
       << wordText(e->getReportDescription()->getReportName()) << "\n";
    return;
  }
}

void Dumper::run() {
  OS << "function " << Func.getName() << "\n";
  CFGGraph *g = Func.getBody();
  if (g) {
    // Numbering is a pass of its own, since an entry or a link may name a block that comes later
    // in the layout.
    unsigned i = 0;
    for (auto it = g->getBlockListBegin(), e = g->getBlockListEnd(); it != e;
         ++it)
      Index[*it] = i++;
  }
  if (Func.getParamListSize() != 0)
    OS << "  params " << Func.getParamListSize() << "\n";
  if (Func.getReturning())
    OS << "  returning\n";
  for (auto it = Func.getEntryListBegin(), e = Func.getEntryListEnd(); it != e;
       ++it)
    OS << "  entry " << (*it)->getName() << " no=" << (*it)->getEntryNo()
       << " of " << (*it)->getProcName() << " params "
       << (*it)->getParamListSize() << " at " << ref((*it)->getEntryBlock())
       << "\n";
  // For the report declaratives function, the builder fills this list with the sections that have
  // a USE statement.
  if (Func.getSectionListSize() != 0) {
    OS << "  sections";
    for (auto it = Func.getSectionListBegin(), e = Func.getSectionListEnd();
         it != e; ++it)
      OS << " " << wordText((*it)->getSectionName());
    OS << "\n";
  }
  // Without a body the header lines above are still printed, but any entry block shows "#?".
  if (!g)
    return;
  for (auto it = g->getBlockListBegin(), e = g->getBlockListEnd(); it != e;
       ++it) {
    CFGBlock *b = *it;
    // The "proc" mark comes from addProcedureBlock. The builder starts a declarative section's own
    // block without that call.
    OS << "  " << ref(b)
       << (b->getBlockType() == CFG_BLOCK_PROCEDURE ? " proc" : "")
       << (b->getHaveTerminator() ? " term" : "") << "\n";
    for (auto ei = b->getElemListBegin(), ee = b->getElemListEnd(); ei != ee;
         ++ei)
      elem(*ei);
    // Several links can be set at once: an ADD without size phrases has both "successor" and "end"
    // leading to the same qmdummy_end_on_size block.
    link("successor", b->getSuccessorBlock());
    link("then", b->getThenBlock());
    link("else", b->getElseBlock());
    link("end", b->getEndBlock());
    link("next", b->getNextBlock());
    link("on-size", b->getOnSizeBlock());
    link("not-on-size", b->getNotOnSizeBlock());
    link("inline", b->getInlineBlock());
    link("after", b->getAfterBlock());
    link("return", b->getReturnBlock());
  }
}

} // namespace

// A fresh Dumper restarts the numbers at 0, so "#3" in one function is unrelated to "#3" in the
// next.
void dumpCFGFunc(std::ostream &os, CFGFunc &func) { Dumper(os, func).run(); }

// The builder hands a report declaratives function to the context instead of calling addFunc, so
// it has to be passed in here; null leaves it out.
void dumpCFGModule(std::ostream &os, CFGModule &module, CFGFunc *rptDeclFunc) {
  os << "module " << module.getName() << "\n";
  if (module.getGlobalVarSize() != 0) {
    os << "globals";
    for (auto it = module.getGlobalVarBegin(), e = module.getGlobalVarEnd();
         it != e; ++it)
      os << " " << wordText((*it)->getDataName());
    os << "\n";
  }
  // Functions appear in the order they were added, a program ahead of those nested in it.
  for (auto it = module.getFuncListBegin(), e = module.getFuncListEnd();
       it != e; ++it)
    dumpCFGFunc(os, **it);
  if (rptDeclFunc)
    dumpCFGFunc(os, *rptDeclFunc);
}

} // namespace qmcob
