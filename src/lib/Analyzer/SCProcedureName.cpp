// Procedure-name lookup: the section and the paragraph a name denotes in the
// PROCEDURE DIVISION of the program being checked, with the declaratives
// copy of a section named from inside the declaratives.
#include "Analyzer/SemanticChecker.h"

#include "Analyzer/TopLevel.h"

#include "llvm/Support/Casting.h"

#include <algorithm>
#include <vector>

using namespace qmcob;

namespace {

const char *const CopySuffix = "_qmcopy";
// The name suffix of the copies of a PERFORM range made for the function
// that performs it.
const char *const RangeCopySuffix = "_qmrange";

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

// Whether a PERFORM range names a last procedure other than its first.
bool spansFurther(PerformProcedure *range) {
  QualifiedWord *first = range->getProcedureName1();
  QualifiedWord *thru = range->getProcedureName2();
  if (!first || !thru || first->getNamesSize() != thru->getNamesSize())
    return thru != nullptr;
  for (auto a = first->getNamesBegin(), b = thru->getNamesBegin();
       a != first->getNamesEnd(); ++a, ++b)
    if ((*a)->getWordData() != (*b)->getWordData())
      return true;
  return false;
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

  // A copy made for the other function stands for the section it copies:
  // a PERFORM copied from a copy's procedures names it.
  Section *copied = nullptr;
  if (proc->getDeclSize() > 0) {
    for (Section *s : declarativesNamed(n)) {
      Section *origin = s->getCopyOrigin();
      if (origin && (sideOf(s) == ProcSide::Report) != reportSide) {
        copied = origin;
        continue;
      }
      m.offer(s);
      if (m.Ambiguous)
        return ambiguous();
    }
    if (inDeclaratives && !m.Result)
      for (Section *s : declarativesNamed(n + CopySuffix))
        // A copy serves the function it was made for.
        if (s->getCopyOrigin() &&
            (sideOf(s) == ProcSide::Report) == reportSide) {
          m.offer(s);
          if (m.Ambiguous)
            return ambiguous();
        }
  }
  if (!m.Result && copied)
    return copied;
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
  // A report declarative's PERFORM of a range from this section to another
  // procedure runs a copy of the whole range, made in source order when
  // the range is placed with its performer.
  auto *perform = llvm::dyn_cast_or_null<PerformStatement>(stmt);
  PerformProcedure *range = perform ? perform->getProcedureName() : nullptr;
  if (reportSide && range && spansFurther(range))
    return m.Result;

  // A section outside the declaratives named from inside them: the
  // declaratives get a copy of their own, found again by later references.
  Node *where = stmt ? static_cast<Node *>(stmt) : static_cast<Node *>(name);
  auto *copyName = new Word(where, n + CopySuffix, "");
  Section *copy = m.Result->createCopySection(copyName, nullptr);
  addDeclarativesCopy(*proc, copy, reportSide);
  proc->addRenameSection(copy);
  if (range) {
    QualifiedWord *first = range->getProcedureName1();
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

  // The paragraphs of that name outside the declaratives, then those of the
  // declarative sections (not the copies made of ranges and sections,
  // which serve only the names within them): one procedure division, one
  // rule of uniqueness.
  ProcedureDivision::NamedParagraphs all = proc->paragraphsNamed(p);
  auto declared = declParagraphsByName.find(p);
  if (declared != declParagraphsByName.end())
    all.insert(all.end(), declared->second.begin(), declared->second.end());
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
  return m.Result ? m.Result : missing();
}

// The side of every declarative section as the division's walk will sort
// it, known before any is checked: a PERFORM may name a later one; and the
// declarative sections and paragraphs by name, for the lookups.
void SemanticChecker::sortDeclarativeSides(ProcedureDivision &division) {
  declSide.clear();
  declParagraphOwner.clear();
  declSectionsByName.clear();
  declParagraphsByName.clear();
  rangeCopies.clear();
  copyMembers.clear();
  copiedParagraphs.clear();
  procedureOrder.clear();
  sectionSpan.clear();
  paragraphPlace.clear();
  orderBuilt = false;
  if (division.getDeclSize() == 0)
    return;
  bool io = false, report = false;
  for (auto it = division.getDeclBegin(); it != division.getDeclEnd(); ++it) {
    UseStatement *use = (*it)->getUseStmt();
    ProcSide side = ProcSide::Main;
    if (use && use->getTimingType() == UTT_BEFORE_REPORTING) {
      report = true;
      side = ProcSide::Report;
    } else if (use) {
      io = true;
    } else if (report) {
      side = io ? ProcSide::Both : ProcSide::Report;
    }
    Section *s = (*it)->getSection();
    if (!s)
      continue;
    declSide[s] = side;
    if (s->getSectionName())
      declSectionsByName[s->getSectionName()->getWordData()].push_back(s);
    if (s->getParaSize() > 0)
      for (auto p = s->getParaBegin(), end = s->getParaEnd(); p != end; ++p) {
        declParagraphOwner[*p] = s;
        if ((*p)->getParagraphName())
          declParagraphsByName[(*p)->getParagraphName()->getWordData()]
              .emplace_back(*p, s);
      }
  }
}

const std::vector<Section *> &
SemanticChecker::declarativesNamed(const std::string &name) const {
  static const std::vector<Section *> none;
  auto found = declSectionsByName.find(name);
  return found == declSectionsByName.end() ? none : found->second;
}

SemanticChecker::ProcSide SemanticChecker::sideOf(Section *section) const {
  auto found = declSide.find(section);
  return found == declSide.end() ? ProcSide::Main : found->second;
}

SemanticChecker::ProcSide SemanticChecker::sideOf(Paragraph *paragraph) const {
  auto found = declParagraphOwner.find(paragraph);
  return found == declParagraphOwner.end() ? ProcSide::Main
                                           : sideOf(found->second);
}

void SemanticChecker::addDeclarativesCopy(ProcedureDivision &division,
                                          Section *copy, bool report) {
  auto *decl = new Declaratives(copy, copy, nullptr);
  copy->setProcedureCopy(true);
  declSide[copy] = report ? ProcSide::Report : ProcSide::Main;
  declSectionsByName[copy->getSectionName()->getWordData()].push_back(copy);
  Section *group = copy->copyGroup();
  if (copy->getParaSize() > 0)
    for (auto p = copy->getParaBegin(), end = copy->getParaEnd(); p != end;
         ++p) {
      declParagraphOwner[*p] = copy;
      if (Paragraph *origin = (*p)->getCopyOrigin())
        copiedParagraphs.emplace(std::make_pair(group, origin), *p);
    }
  copyMembers[group].push_back(copy);
  division.addDeclaratives(decl);
}

const std::vector<Section *> &SemanticChecker::checkedCopy() const {
  static const std::vector<Section *> none;
  if (!outerSection || !outerSection->getProcedureCopy())
    return none;
  auto found = copyMembers.find(outerSection->copyGroup());
  return found == copyMembers.end() ? none : found->second;
}

Section *SemanticChecker::copiedSectionNamed(QualifiedWord *name) const {
  if (!name || name->getNamesSize() != 1)
    return nullptr;
  const std::string n = (*name->getNamesBegin())->getWordData();
  for (Section *copy : checkedCopy())
    if (named(copy->getCopyOrigin(), n))
      return copy;
  return nullptr;
}

Paragraph *SemanticChecker::copiedParagraph(Paragraph *p) const {
  if (!p || !outerSection || !outerSection->getProcedureCopy())
    return p;
  Paragraph *origin = p->getCopyOrigin() ? p->getCopyOrigin() : p;
  auto found =
      copiedParagraphs.find(std::make_pair(outerSection->copyGroup(), origin));
  return found == copiedParagraphs.end() ? p : found->second;
}

// The procedures of the division in source order, laid out once: the
// declaratives (not the copies made of them), the paragraphs outside
// sections, the sections; and the span of the range from `bs`/`bp` to
// `ts`/`tp` in it, empty when the range is not laid out in that order.
const std::vector<SemanticChecker::LaidOut> &
SemanticChecker::sourceOrder(ProcedureDivision &division, Section *bs,
                             Paragraph *bp, Section *ts, Paragraph *tp,
                             size_t &first, size_t &end) {
  std::vector<LaidOut> &order = procedureOrder;
  if (!orderBuilt) {
    orderBuilt = true;
    auto layOut = [&](Section *s) {
      sectionSpan[s].first = order.size();
      order.push_back({s, nullptr});
      if (s->getParaSize() > 0)
        for (auto p = s->getParaBegin(), pe = s->getParaEnd(); p != pe; ++p) {
          paragraphPlace.emplace(*p, order.size());
          order.push_back({s, *p});
        }
      sectionSpan[s].second = order.size() - 1;
    };
    if (division.getDeclSize() > 0)
      for (auto it = division.getDeclBegin(); it != division.getDeclEnd();
           ++it) {
        Section *s = (*it)->getSection();
        if (s && !s->getProcedureCopy())
          layOut(s);
      }
    if (division.getParaSize() > 0)
      for (auto p = division.getParaBegin(), e = division.getParaEnd();
           p != e; ++p) {
        paragraphPlace.emplace(*p, order.size());
        order.push_back({nullptr, *p});
      }
    if (division.getSectSize() > 0)
      for (auto s = division.getSectBegin(), e = division.getSectEnd(); s != e;
           ++s)
        layOut(*s);
  }
  // A section begins at its own sentences and ends at its last paragraph.
  auto at = [&](Section *s, Paragraph *p, bool last) -> size_t {
    if (s) {
      auto found = sectionSpan.find(s);
      return found == sectionSpan.end()
                 ? order.size()
                 : (last ? found->second.second : found->second.first);
    }
    auto found = paragraphPlace.find(p);
    return found == paragraphPlace.end() ? order.size() : found->second;
  };
  first = at(bs, bp, false);
  end = at(ts, tp, true);
  if (first >= order.size() || end >= order.size() || end < first)
    first = 1, end = 0;
  return order;
}

std::vector<Section *> SemanticChecker::copyRange(
    ProcedureDivision &division, const std::vector<LaidOut> &order,
    size_t first, size_t end, bool report, Node *where) {
  std::vector<Section *> copies;
  // One copy section for each run of the range within one section (or
  // among the paragraphs outside sections); the paragraphs keep their
  // names, so that names within the range find their copies.
  for (size_t k = first; k <= end;) {
    Section *owner = order[k].Owner;
    SntcList *sentences = nullptr;
    Word *base = owner ? owner->getSectionName() : order[k].Para->getParagraphName();
    // A run that begins at its section's own sentences stands for the
    // section within the copy.
    bool atStart = !order[k].Para;
    if (atStart) {
      if (owner->getSentSize() > 0) {
        sentences = new SntcList();
        for (auto s = owner->getSentBegin(), e = owner->getSentEnd(); s != e;
             ++s)
          sentences->push_back((*s)->createCopySentence(nullptr, nullptr));
      }
      ++k;
    }
    PrgrList *paragraphs = nullptr;
    for (; k <= end && order[k].Owner == owner && order[k].Para; ++k) {
      if (!paragraphs)
        paragraphs = new PrgrList();
      paragraphs->push_back(order[k].Para->createCopyParagraph(nullptr, nullptr));
    }
    auto *name = new Word(where, base->getWordData() + RangeCopySuffix, "");
    auto *copy = new Section(new Node(), name, sentences, paragraphs, nullptr);
    if (atStart)
      copy->setCopyOrigin(owner);
    // The runs make one copy: names within it reach the copies of its
    // procedures, whichever run holds them.
    copy->setCopyRangeStart(copies.empty() ? copy : copies.front());
    addDeclarativesCopy(division, copy, report);
    copies.push_back(copy);
  }
  return copies;
}

void SemanticChecker::placeRangeWithPerformer(PerformStatement &stmt) {
  ProcedureDivision *proc = currentProcDivision();
  PerformProcedure *range = stmt.getProcedureName();
  if (!proc || !range || declSide.empty())
    return;
  Section *bs = range->getBeginSection(), *ts = range->getThruSection();
  Paragraph *bp = range->getBeginParagraph(), *tp = range->getThruParagraph();
  if ((!bs && !bp) || (!ts && !tp))
    return;
  // Where the range is performed: a section laid out in both functions is
  // entered in the program's own.
  bool fromReport = (bs ? sideOf(bs) : sideOf(bp)) == ProcSide::Report;
  bool toReport = (ts ? sideOf(ts) : sideOf(tp)) == ProcSide::Report;
  // A range that leaves one function for the other is told by the graph
  // builder, which sees where its procedures are generated.
  if (fromReport != toReport)
    return;
  // The main procedures, performed in the program's function, follow all
  // declaratives: a range that begins there holds none.
  bool declarative = bs ? declSide.count(bs) : declParagraphOwner.count(bp);
  if (!declarative && !reportSide)
    return;
  size_t first = 0, end = 0;
  const std::vector<LaidOut> &order =
      sourceOrder(*proc, bs, bp, ts, tp, first, end);
  if (end < first)
    return;
  // A range laid out in its own function with nothing left out stays
  // there; one over procedures of the other function between its ends
  // (a USE AFTER ERROR section between two USE BEFORE REPORTING ones) runs
  // a copy, as one performed from the other function does.
  bool whole = true;
  for (size_t k = first; k <= end && whole; ++k) {
    ProcSide side = order[k].Owner ? sideOf(order[k].Owner) : ProcSide::Main;
    whole = side == ProcSide::Both || (side == ProcSide::Report) == fromReport;
  }
  if (whole && fromReport == reportSide)
    return;

  std::vector<Section *> &copies = rangeCopies[std::make_tuple(
      bs ? static_cast<void *>(bs) : bp, ts ? static_cast<void *>(ts) : tp,
      reportSide)];
  if (copies.empty())
    copies = copyRange(*proc, order, first, end, reportSide, &stmt);
  if (copies.empty())
    return;
  // The original end keeps no mark of a PERFORM that no longer ends there.
  PerformLineList *lines =
      ts ? ts->getPerformLine() : tp->getPerformLine();
  if (lines && !lines->empty() && lines->back() == stmt.getBeginLineNo())
    lines->pop_back();
  range->setBeginSection(copies.front());
  range->setBeginParagraph(nullptr);
  range->setThruSection(copies.back());
  range->setThruParagraph(nullptr);
  copies.back()->setIsPerformThru(true);
  copies.back()->setPerformLine(stmt.getBeginLineNo());
}

bool SemanticChecker::isDeclarativeProcedure(Section *section) const {
  if (section->getCopyOrigin())
    section = section->getCopyOrigin();
  return declSide.count(section) && !section->getProcedureCopy();
}

bool SemanticChecker::isDeclarativeProcedure(Paragraph *paragraph) const {
  auto owner = declParagraphOwner.find(paragraph);
  return owner != declParagraphOwner.end() &&
         isDeclarativeProcedure(owner->second);
}

bool SemanticChecker::checkGotoIntoDeclaratives(Statement &stmt,
                                                Paragraph *from,
                                                Section *section,
                                                Paragraph *paragraph) {
  // The copies made for PERFORMs run the statements of procedures checked
  // where they were written; the verdict is given there, once.
  if (outerSection && outerSection->getProcedureCopy())
    return true;
  if (!section && !paragraph)
    return true;
  bool source = from ? isDeclarativeProcedure(from) : inDeclaratives;
  bool target = section ? isDeclarativeProcedure(section)
                        : isDeclarativeProcedure(paragraph);
  // Into the declaratives only PERFORM leads; out of them a GO TO goes on
  // in the main procedures, as programs moved from the host do.
  if (!target || source)
    return true;
  // A copy is told by the name written.
  if (section && section->getCopyOrigin())
    section = section->getCopyOrigin();
  auto wordOf = [](Word *w) { return w ? w->getWordData() : std::string(); };
  std::string to = section ? wordOf(section->getSectionName())
                           : wordOf(paragraph->getParagraphName());
  std::string go = "the GO TO";
  if (from)
    go += " of " + wordOf(from->getParagraphName());
  errorHandler.PushError(ERR_4127, &stmt, from ? "ALTER" : "GO TO", to.c_str(),
                         go.c_str());
  return false;
}
