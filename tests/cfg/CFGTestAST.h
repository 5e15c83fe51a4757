// Small builders of checked ASTs for the graph tests: statements at given
// source lines, paragraphs, sections and programs.
#ifndef QMCOB_TESTS_CFG_CFGTESTAST_H
#define QMCOB_TESTS_CFG_CFGTESTAST_H

#include <initializer_list>
#include <string>

#include "AST/AST.h"

namespace cfgtest {

using namespace qmcob;

inline Node *at(unsigned line) { return new Node("t.cbl", line, 12, line, 40); }
inline Word *word(const std::string &s) { return new Word(at(0), s, s); }

// Entries are stored as given, so a null stays in the list, which unbuiltStatements() relies on.
// Empty braces give a list without entries, not a null pointer.
inline StmtList *stmts(std::initializer_list<Statement *> l) {
  return new StmtList(l);
}

inline Statement *display(unsigned line) {
  return new DisplayStatement(at(line), new ExprList());
}
inline Statement *cont(unsigned line) { return new ContinueStatement(at(line)); }

// The NOT flag is the second argument here but the last one of the constructor. True means the NOT
// form of the phrase.
inline ExceptionHandler *phrase(ExceptionType t, bool notOn, StmtList *body) {
  return new ExceptionHandler(at(0), t, body, notOn);
}
inline ExcpList *phrases(std::initializer_list<ExceptionHandler *> l) {
  return new ExcpList(l);
}

// Sets the start of the range alone, and by pointer, as the qualified word is empty. It does not
// mark `p` as a range end; pass true as the last argument of paragraph() for that.
inline PerformProcedure *range(Paragraph *p) {
  auto *r = new PerformProcedure(at(0), new QualifiedWord(at(0)), nullptr);
  r->setBeginParagraph(p);
  return r;
}

// An out-of-line PERFORM of paragraph `p`.
inline PerformStatement *perform(unsigned line, PerformStmtType t,
                                 Paragraph *p) {
  // Each call makes its own range object, so two PERFORMs of one paragraph share just the
  // paragraph. The body stays null, which is the opposite of inlinePerform().
  return new PerformStatement(at(line), t, range(p), nullptr, nullptr, nullptr,
                              nullptr, nullptr);
}
// An in-line PERFORM of `body` (null for an empty body).
inline PerformStatement *inlinePerform(unsigned line, PerformStmtType t,
                                       StmtList *body) {
  return new PerformStatement(at(line), t, nullptr, body, nullptr, nullptr,
                              nullptr, nullptr);
}

// Leaving out elseList means an IF without ELSE; pass stmts({}) for an ELSE that is present but
// empty.
inline IfStatement *ifStmt(unsigned line, StmtList *thenList,
                           StmtList *elseList = nullptr) {
  return new IfStatement(at(line), nullptr, thenList, elseList);
}

// The target list is empty either way, so the two forms differ just in the DEPENDING ON item,
// which is null for a plain GO TO.
inline GotoStatement *gotoStmt(unsigned line, bool depending = false) {
  IdentifierExpression *dep = nullptr;
  if (depending)
    dep = new DataIdentifierExpression(at(line), new QualifiedWord(at(line)),
                                       nullptr, nullptr);
  return new GotoStatement(at(line), new QualWordList(), dep);
}

// Adds the apostrophes itself: literal("SUB") holds 'SUB' with its quotes. Callers pass the bare
// text.
inline NonNumericLiteralExpression *literal(const std::string &text) {
  return new NonNumericLiteralExpression(at(0), "'" + text + "'");
}

inline CallStatement *call(unsigned line, Expression *name,
                           ExcpList *handlers = nullptr) {
  return new CallStatement(at(line), name, nullptr, nullptr, handlers);
}

inline ReadStatement *read(unsigned line, ExcpList *handlers) {
  return new ReadStatement(at(line), nullptr, false, nullptr, nullptr,
                           handlers);
}

// Handlers may be left out, which gives an ADD without a SIZE ERROR phrase; compute() and
// stringStmt() need an explicit null for the same.
inline AddStatement *add(unsigned line, ExcpList *handlers = nullptr) {
  return new AddStatement(at(line), AST_TO, new ExprList(), new RoundExprList(),
                          nullptr, nullptr, nullptr, nullptr, handlers);
}

inline ComputeStatement *compute(unsigned line, ExcpList *handlers) {
  return new ComputeStatement(at(line), new RoundExprList(), nullptr, handlers);
}

inline StringStatement *stringStmt(unsigned line, ExcpList *handlers) {
  return new StringStatement(at(line), nullptr, nullptr, handlers, nullptr);
}

inline Sentence *sentence(std::initializer_list<Statement *> l) {
  return new Sentence(at(0), stmts(l));
}

// rangeEnd does what a check of the PERFORM statements would otherwise have to do: it marks the
// paragraph as the last one of some range.
inline Paragraph *paragraph(const std::string &name,
                            std::initializer_list<Sentence *> l,
                            bool rangeEnd = false) {
  auto *p = new Paragraph(at(0), word(name), new SntcList(l));
  p->setIsPerformThru(rangeEnd);
  return p;
}

// `sentences` are those written directly under the section header, ahead of its first paragraph.
inline Section *section(const std::string &name,
                        std::initializer_list<Sentence *> sentences,
                        std::initializer_list<Paragraph *> paragraphs,
                        bool rangeEnd = false) {
  auto *s = new Section(at(0), word(name), new SntcList(sentences),
                        new PrgrList(paragraphs), nullptr);
  s->setIsPerformThru(rangeEnd);
  return s;
}

// Paragraphs and sections become lists even when none are given, while `sentences` stays null
// unless passed.
inline ProcedureDivision *procedure(std::initializer_list<Paragraph *> paras,
                                    std::initializer_list<Section *> sects = {},
                                    SntcList *sentences = nullptr) {
  return new ProcedureDivision(at(0), nullptr, nullptr, nullptr, sentences,
                               new PrgrList(paras), new SctnList(sects));
}

// The name is taken as written, so a test that wants a quoted PROGRAM-ID puts the quotes in `id`.
// A null `proc` or `data` means the program has no such division.
inline SourceUnit *unit(const std::string &id, ProcedureDivision *proc,
                        DataDivision *data = nullptr) {
  auto *ident = new IdentificationDivision(
      new ProgramIdParagraph(at(0), PT_NONE, word(id)));
  return new SourceUnit(at(0), ident, nullptr, data, proc, nullptr);
}

inline Program *program(std::initializer_list<SourceUnit *> units) {
  auto *p = new Program("t.cbl");
  for (SourceUnit *u : units)
    p->addSourceList(u);
  return p;
}

// A program PROG of one paragraph MAIN holding the statements as one
// sentence, followed by the paragraphs given.
inline Program *mainProgram(std::initializer_list<Statement *> l,
                            std::initializer_list<Paragraph *> more = {}) {
  // All statements share one sentence, so NEXT SENTENCE among them has no later sentence in MAIN.
  // The paragraphs in `more` come after MAIN in the order given, and control can fall into them
  // from it.
  ProcedureDivision *proc = procedure({paragraph("MAIN", {sentence(l)})});
  for (Paragraph *p : more)
    proc->addParagraph(p);
  return program({unit("PROG", proc)});
}

// A level 01 item with a name and nothing else.
inline DataDescription *item(const std::string &name) {
  auto *d = new DataDescription(at(0));
  d->setLevelNum(1);
  d->setDataName(word(name));
  return d;
}

} // namespace cfgtest

#endif
