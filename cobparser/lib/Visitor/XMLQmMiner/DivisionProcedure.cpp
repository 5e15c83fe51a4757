// "PROCEDURE_DIVISION" with every statement of the division as a direct
// child in source order; "SECTION" and "PARAGRAPH" for direct visits.
#include "XMLQmMiner.h"

namespace tarpan {

namespace {

// Calls `each` for the statements of the sentences [first, last).
template <class It, class Each> void forStatements(It first, It last, Each each) {
  for (It i = first; i != last; ++i)
    if (Sentence *s = *i)
      if (s->getStmtSize() > 0)
        each(s->getStmtBegin(), s->getStmtEnd());
}

} // namespace

void XMLQmMiner::visit(ProcedureDivision *node) {
  XMLElement *e = newElement("PROCEDURE_DIVISION");
  appendChild(node->getParameters(), e);
  auto statements = [this, e](StmtListIt first, StmtListIt last) {
    appendStatements(first, last, e);
  };
  if (node->getSentSize() > 0)
    forStatements(node->getSentBegin(), node->getSentEnd(), statements);
  auto paragraphs = [&](PrgrListIt first, PrgrListIt last) {
    for (PrgrListIt p = first; p != last; ++p)
      if (*p && (*p)->getSentSize() > 0)
        forStatements((*p)->getSentBegin(), (*p)->getSentEnd(), statements);
  };
  if (node->getParaSize() > 0)
    paragraphs(node->getParaBegin(), node->getParaEnd());
  // A section's own sentences stand before its paragraphs in the source.
  if (node->getSectSize() > 0)
    for (SctnListIt s = node->getSectBegin(), end = node->getSectEnd();
         s != end; ++s) {
      if (!*s)
        continue;
      if ((*s)->getSentSize() > 0)
        forStatements((*s)->getSentBegin(), (*s)->getSentEnd(), statements);
      if ((*s)->getParaSize() > 0)
        paragraphs((*s)->getParaBegin(), (*s)->getParaEnd());
    }
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(Section *node) {
  XMLElement *e = newElement("SECTION");
  if (Word *name = node->getSectionName())
    Handler->setAttribute(e, "NAME", name->getWordData().c_str());
  if (node->getSentSize() > 0)
    forStatements(node->getSentBegin(), node->getSentEnd(),
                  [this, e](StmtListIt first, StmtListIt last) {
                    appendStatements(first, last, e);
                  });
  if (node->getParaSize() > 0)
    appendEach(node->getParaBegin(), node->getParaEnd(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(Paragraph *node) {
  XMLElement *e = newElement("PARAGRAPH");
  if (Word *name = node->getParagraphName()) {
    Handler->setAttribute(e, "NAME", name->getWordData().c_str());
    wordElement("NAME", name, e, true);
  }
  if (node->getSentSize() > 0)
    forStatements(node->getSentBegin(), node->getSentEnd(),
                  [this, e](StmtListIt first, StmtListIt last) {
                    appendStatements(first, last, e);
                  });
  Handler->setRetElement(e);
}

// The statements go through the dispatch; the sentence has no element of
// its own, so the slot is left empty.
void XMLQmMiner::visit(Sentence *node) {
  if (node->getStmtSize() > 0)
    for (StmtListIt i = node->getStmtBegin(), end = node->getStmtEnd();
         i != end; ++i)
      if (*i) {
        initialize();
        visit(*i);
      }
  initialize();
}

} // namespace tarpan
