// Small builders of checked ASTs for the checker tests: located words and
// nodes, data items in a section, data references, programs with their
// divisions, and a run of the checker that gives the diagnostic lines.
#ifndef QMCOB_TESTS_CHECKER_CHECKERBUILDER_H
#define QMCOB_TESTS_CHECKER_CHECKERBUILDER_H

#include "AST/AST.h"
#include "AST/CompileOption.h"
#include "Analyzer/SemanticChecker.h"
#include "Analyzer/TopLevel.h"

#include "llvm/Support/Casting.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace checkertest {

using namespace qmcob;

// A node on line `line` of prog.cbl, columns `col` to `col + width - 1`.
inline Node *at(unsigned line, unsigned col = 8, unsigned width = 1) {
  return new Node("prog.cbl", line, col, line, col + width - 1);
}

inline Word *word(const std::string &text, Node *where = nullptr) {
  return new Word(where ? where : new Node(), text, text);
}

// A data item of `level` named `name` with PICTURE `pic` (none when empty),
// in `storage`; subordinate to `parent` when given.
inline DataDescription *item(unsigned level, const std::string &name,
                             const std::string &pic,
                             StorageType storage = STORAGE_WORKING,
                             DataDescription *parent = nullptr) {
  auto *d = new DataDescription(new Node());
  d->setLevelNum(level);
  d->setDataName(word(name));
  if (!pic.empty())
    d->setPicture(new ClausePicture(new Node(), word(pic)));
  d->setStorageType(storage);
  if (parent) {
    d->setParent(parent);
    if (!parent->getChildrenList())
      parent->setChildrenList(new DataDescList());
    parent->getChildrenList()->push_back(d);
  }
  return d;
}

// A data reference `names[0] OF names[1] ...` at `where`.
inline DataIdentifierExpression *
ref(std::initializer_list<std::string> names, Node *where = nullptr,
    std::initializer_list<Expression *> subscripts = {}) {
  auto *words = new WordList();
  for (const std::string &n : names)
    words->push_back(word(n));
  SubscriptModifier *subs = nullptr;
  if (subscripts.size() > 0)
    subs = new SubscriptModifier(new Node(), new ExprList(subscripts));
  return new DataIdentifierExpression(where ? where : at(1),
                                      new QualifiedWord(new Node(), words),
                                      subs, nullptr);
}

inline NumericLiteralExpression *num(const std::string &text,
                                     Node *where = nullptr) {
  return new NumericLiteralExpression(where ? where : at(1), text);
}

// One program: identification division with PROGRAM-ID `name`, a data
// division with the given WORKING-STORAGE records (none: no data division
// when `withData` is false) and a procedure division of one paragraph whose
// one sentence holds `stmts`.
struct Unit {
  SourceUnit *Src = nullptr;
  ParaFileControlList *Selects = nullptr;
  DataDivision *Data = nullptr;
  ProcedureDivision *Proc = nullptr;
  Sentence *Sent = nullptr;

  Unit(const std::string &name, std::initializer_list<DataDescription *> work,
       bool withData = true, ProgramType type = PT_NONE) {
    auto *id = new IdentificationDivision(
        new ProgramIdParagraph(at(2, 8, 10), type, word(name)));
    if (withData) {
      Data = new DataDivision(new Node());
      Data->setWorkSection(new DataDescList(work));
    }
    Sent = new Sentence(new Node(), new StmtList());
    auto *para =
        new Paragraph(new Node(), word("MAIN-PARA"), new SntcList{Sent});
    Proc = new ProcedureDivision(new Node(), nullptr, nullptr, nullptr, nullptr,
                                 new PrgrList{para}, nullptr);
    Src = new SourceUnit(new Node(), id, nullptr, Data, Proc, nullptr);
  }
  void add(Statement *s) { Sent->addStatement(s); }
  void nest(Unit &inner) { Src->addNestedList(inner.Src); }
  // Adds a file description named `name` to the FILE SECTION.
  FileDescription *addFile(const std::string &name, bool global = false) {
    auto *fd = new FileDescription(
        new Node(), FDT_FD, word(name), nullptr,
        global ? new ClauseGlobalFile(new Node()) : nullptr, nullptr, nullptr,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    if (!Data->getFileSection())
      Data->setFileSection(new FileDescList());
    Data->getFileSection()->push_back(fd);
    // Its SELECT entry, so the file is known to FILE-CONTROL.
    if (!Selects) {
      Selects = new ParaFileControlList();
      Src->setEnvironmentDivision(new EnvironmentDivision(
          new Node(), nullptr,
          new InputOutputSection(new Node(), Selects, nullptr)));
    }
    Selects->push_back(new ParaFileControl(
        new Node(), new FileIdentifierExpression(new Node(), word(name)),
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    return fd;
  }
};

// A program (compilation) of the given outermost units.
inline Program *program(std::initializer_list<Unit *> units) {
  auto *p = new Program("prog.cbl");
  for (Unit *u : units)
    p->addSourceList(u->Src);
  return p;
}

// The diagnostic lines of a collector.
inline std::vector<std::string> lines(const ErrorHandler &eh) {
  std::vector<std::string> out;
  for (const ErrorEntry *e : eh.getEntries())
    out.push_back(e->formatLine());
  return out;
}

// Checks `p` and gives its diagnostic lines.
inline std::vector<std::string> check(Program *p) {
  ErrorHandler eh;
  SemanticChecker checker(eh);
  checker.semanticCheck(*p);
  return lines(eh);
}

// The names of the items of a section, in order.
inline std::vector<std::string> names(const DataDescList *l) {
  std::vector<std::string> out;
  if (l)
    for (const DataDescription *d : *l)
      out.push_back(d->getDataName()->getWordData());
  return out;
}

// Turns the four register options on or off together.
inline void setRegisterOptions(bool on) {
  CompileOption *o = CompileOption::getCompileOptionInstance();
  o->setOptionEnableRw(on);
  o->setOptionEnableOsvs(on);
  o->setOptionEnableCbltdli(on);
  o->setOptionEnableAertdli(on);
}

} // namespace checkertest

#endif
