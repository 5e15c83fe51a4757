// The source emitter's procedure division: the header, the declaratives,
// sections, paragraphs and sentences, with the hold of swap calls.
#include "SourceEmitter.h"

namespace tarpan {

// The words of the header come in source order (USING and RETURNING before
// the period), so that a line added inside the declaratives moves only what
// follows it.
void SourceEmitter::visit(ProcedureDivision *n) {
  if (Failed)
    return;
  item(n->getProcedureWord());
  item(n->getDivisionWord());
  item(n->getParameters());
  item(n->getReturning());
  item(n->getDotWord());
  item(n->getDeclarativesClause());
  if (n->getSentSize() > 0)
    items(n->getSentBegin(), n->getSentEnd());
  if (n->getParaSize() > 0)
    items(n->getParaBegin(), n->getParaEnd());
  if (n->getSectSize() > 0)
    items(n->getSectBegin(), n->getSectEnd());
}

// The header of a section (its name, SECTION, its priority number and its
// period), then its body.
void SourceEmitter::emitSectionHeader(Section *n) {
  item(n->getSectionName());
  item(n->getSectionWord());
  item(n->getPriorityNumExpr());
  item(n->getDotWord());
}

void SourceEmitter::emitSectionBody(Section *n) {
  if (n->getSentSize() > 0)
    items(n->getSentBegin(), n->getSentEnd());
  if (n->getParaSize() > 0)
    items(n->getParaBegin(), n->getParaEnd());
}

void SourceEmitter::visit(Section *n) {
  if (Failed)
    return;
  emitSectionHeader(n);
  emitSectionBody(n);
}

// A declaratives section: its header and USE statement before its body.
void SourceEmitter::visit(DeclarativesSection *n) {
  if (Failed)
    return;
  emitSectionHeader(n);
  item(n->getUseStatement());
  item(n->getDotWord2());
  emitSectionBody(n);
}

void SourceEmitter::visit(UseStatement *n) {
  if (Failed)
    return;
  switch (n->getType()) {
  case USE_EXCEPTION:
    return visit(static_cast<UseStatementException *>(n));
  case USE_LABEL:
    return visit(static_cast<UseStatementLabel *>(n));
  case USE_DEBUGGING:
    return visit(static_cast<UseStatementDebugging *>(n));
  case USE_REPORTING:
    return visit(static_cast<UseStatementReporting *>(n));
  default:
    return;
  }
}

void SourceEmitter::visit(Sentence *n) {
  if (Failed)
    return;
  Statement *Held = nullptr;
  SentenceDot = n->getDotWord();
  if (n->getStmtSize() > 0)
    for (auto It = n->getStmtBegin(), End = n->getStmtEnd();
         It != End && !Failed; ++It) {
      Statement *S = *It;
      if (!S)
        continue;
      // A swap call without a source line is written as inserted call text
      // in front of the statement that follows it.
      if (DeclareComp5 && S->getBeginLineNo() == 0) {
        Held = S;
        continue;
      }
      if (Held) {
        createCallStmt(Held, S);
        Held = nullptr;
      }
      item(S);
    }
  // An EXEC block may have placed the period already (see ExecStatement).
  item(SentenceDot);
  SentenceDot = nullptr;
}

} // namespace tarpan
