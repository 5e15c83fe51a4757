// Procedure-name lookup: the section and the paragraph a name denotes in the
// PROCEDURE DIVISION of the program being checked, with the declaratives
// copy of a section named from inside the declaratives.
#include "Analyzer/SemanticChecker.h"

#include "Analyzer/TopLevel.h"

#include "llvm/Support/Casting.h"

#include <vector>

using namespace qmcob;

namespace {

const char *const CopySuffix = "_qmcopy";

ProcedureDivision *currentProcDivision() {
  SourceUnit *unit = TopLevel::getTopLevelInstance("")->getCurrentSourceUnit();
  return unit ? unit->getProcDivision() : nullptr;
}

bool named(const Section *s, const std::string &name) {
  return s && s->getSectionName() && s->getSectionName()->getWordData() == name;
}

bool named(const Paragraph *p, const std::string &name) {
  return p && p->getParagraphName() &&
         p->getParagraphName()->getWordData() == name;
}

// One search for a unique match: a second match is the ambiguity.
template <typename T> struct UniqueMatch {
  T *Result = nullptr;
  bool Ambiguous = false;
  void offer(T *candidate) {
    if (Result)
      Ambiguous = true;
    else
      Result = candidate;
  }
};

// Offers every paragraph of `section` named `name`.
void searchParagraphs(UniqueMatch<Paragraph> &m, Section *section,
                      const std::string &name) {
  if (section->getParaSize() == 0)
    return;
  for (auto it = section->getParaBegin(), end = section->getParaEnd();
       it != end && !m.Ambiguous; ++it)
    if (named(*it, name))
      m.offer(*it);
}

} // namespace

Section *SemanticChecker::findSectionFromQualWord(QualifiedWord *name,
                                                  Statement *stmt) {
  ProcedureDivision *proc = currentProcDivision();
  if (!proc || !name || name->getNamesSize() != 1)
    return nullptr;
  const std::string n = (*name->getNamesBegin())->getWordData();
  UniqueMatch<Section> m;
  auto ambiguous = [&]() -> Section * {
    errorHandler.PushError(ERR_3402, name);
    return nullptr;
  };

  if (proc->getDeclSize() > 0) {
    for (auto it = proc->getDeclBegin(); it != proc->getDeclEnd(); ++it)
      if (named((*it)->getSection(), n)) {
        m.offer((*it)->getSection());
        if (m.Ambiguous)
          return ambiguous();
      }
    if (inDeclaratives && !m.Result && proc->getRenameSectionListSize() > 0)
      for (auto it = proc->getRenameSectionListBegin(),
                end = proc->getRenameSectionListEnd();
           it != end; ++it)
        if (named(*it, n + CopySuffix)) {
          m.offer(*it);
          if (m.Ambiguous)
            return ambiguous();
        }
  }
  if (inDeclaratives && m.Result)
    return m.Result;
  if (proc->getSectSize() == 0)
    return nullptr;
  for (auto it = proc->getSectBegin(), end = proc->getSectEnd(); it != end;
       ++it)
    if (named(*it, n)) {
      m.offer(*it);
      if (m.Ambiguous)
        return ambiguous();
    }
  if (!inDeclaratives || !m.Result)
    return m.Result;

  // A section outside the declaratives named from inside them: the
  // declaratives get a copy of their own, found again by later references.
  Node *where = stmt ? static_cast<Node *>(stmt) : static_cast<Node *>(name);
  auto *copyName = new Word(where, n + CopySuffix, "");
  Section *copy = m.Result->createCopySection(copyName, nullptr);
  proc->addDeclaratives(new Declaratives(copy, copy, nullptr));
  proc->addRenameSection(copy);
  if (auto *perform = llvm::dyn_cast_or_null<PerformStatement>(stmt)) {
    PerformProcedure *range = perform->getProcedureName();
    QualifiedWord *first = range ? range->getProcedureName1() : nullptr;
    if (first && first->getNamesSize() > 0 &&
        (*first->getNamesBegin())->getWordData() == n)
      range->setProcedureName1(
          new QualifiedWord(copyName, new WordList{copyName}));
  }
  return copy;
}

Paragraph *SemanticChecker::findParagraphFromQualWord(QualifiedWord *name,
                                                      Statement *stmt) {
  ProcedureDivision *proc = currentProcDivision();
  size_t words = name ? name->getNamesSize() : 0;
  auto missing = [&]() -> Paragraph * {
    errorHandler.PushError(ERR_3403, name);
    return nullptr;
  };
  auto ambiguous = [&]() -> Paragraph * {
    errorHandler.PushError(ERR_3401, name);
    return nullptr;
  };
  if (!proc || words == 0 || words > 2)
    return missing();
  std::vector<Word *> w(name->getNamesBegin(), name->getNamesEnd());
  const std::string p = w[0]->getWordData();
  UniqueMatch<Paragraph> m;

  const ProcedureDivision::NamedParagraphs &all = proc->paragraphsNamed(p);
  if (words == 2) {
    for (const auto &e : all)
      if (e.second && named(e.second, w[1]->getWordData())) {
        m.offer(e.first);
        if (m.Ambiguous)
          return ambiguous();
      }
    return m.Result ? m.Result : missing();
  }

  // The section the reference is written in first, then the paragraphs
  // outside sections, then the other sections.
  Section *searched = nullptr;
  if (stmt && outerSection) {
    searched = outerSection;
    searchParagraphs(m, outerSection, p);
    if (m.Ambiguous)
      return ambiguous();
    if (m.Result)
      return m.Result;
  }
  for (const auto &e : all)
    if (!e.second) {
      m.offer(e.first);
      if (m.Ambiguous)
        return ambiguous();
    }
  if (m.Result && !outerSection)
    return m.Result;
  for (const auto &e : all)
    if (e.second && e.second != searched) {
      m.offer(e.first);
      if (m.Ambiguous)
        return ambiguous();
    }
  // A declarative procedure may perform the paragraphs of the other
  // declaratives sections (one USE procedure sharing the error handling of
  // another); they are looked at only when nothing else bears the name.
  if (!m.Result && inDeclaratives && proc->getDeclSize() > 0)
    for (auto it = proc->getDeclBegin(); it != proc->getDeclEnd(); ++it) {
      Section *s = (*it)->getSection();
      if (!s || s == searched)
        continue;
      searchParagraphs(m, s, p);
      if (m.Ambiguous)
        return ambiguous();
    }
  return m.Result ? m.Result : missing();
}
