// The deep copy of statements, sentences, paragraphs and sections that the
// checker makes when a declarative performs a section outside them, or a
// PERFORM reaches procedures generated in another function. The structure
// that owns statement lists is duplicated, and so are the statements that
// resolve procedure names or hold blocks of their own graph (GO TO, NEXT
// SENTENCE, EXIT PERFORM, SEARCH); everything else stays shared with the
// source.
// Copied statements keep the source's location, so that what is told about
// them names the line written.
#include "AST/DivisionProcedure.h"

using namespace qmcob;

// Copies every statement of `src` into a new list; null for an absent or
// empty source when `keepEmpty` is false.
static StmtList *copyStmts(StmtList *src, Word *first, Word *thru,
                           bool keepEmpty) {
  if ((!src || src->empty()) && !keepEmpty)
    return nullptr;
  auto *out = new StmtList();
  if (src)
    for (Statement *s : *src)
      out->push_back(s->createCopyStmt(first, thru));
  return out;
}

// A copy of a SEARCH with its WHEN and AT END statements copied.
static Statement *copySearch(SearchStatement *src) {
  SrchWhenList *whens = nullptr;
  if (src->getWhenListSize()) {
    whens = new SrchWhenList();
    for (auto it = src->getWhenListBegin(), e = src->getWhenListEnd(); it != e;
         ++it) {
      StmtList *body = (*it)->getStatementList();
      whens->push_back(new SearchWhen(*it, (*it)->getCondition(),
                                      copyStmts(body, nullptr, nullptr,
                                                body != nullptr)));
    }
  }
  ExcpList *atEnd = nullptr;
  if (src->getAtHandlerSize()) {
    atEnd = new ExcpList();
    for (auto it = src->getAtHandlerBegin(), e = src->getAtHandlerEnd();
         it != e; ++it) {
      StmtList body;
      if ((*it)->getImperStmtListSize())
        body.assign((*it)->getImperStmtListBegin(),
                    (*it)->getImperStmtListEnd());
      atEnd->push_back(new ExceptionHandler(
          *it, (*it)->getType(), copyStmts(&body, nullptr, nullptr, true),
          (*it)->isNotOn()));
    }
  }
  return new SearchStatement(src, src->getType(), src->getSearchIdentifier(),
                             whens, atEnd, src->getVaryingIdentifier());
}

Statement *Statement::createCopyStmt(Word *first, Word *thru) {
  Statement *copy = this;
  switch (Type) {
  case ST_PERFORM:
    copy = static_cast<PerformStatement *>(this)->createCopyPerformStmt(first,
                                                                         thru);
    break;
  case ST_EVALUATE:
    copy = static_cast<EvaluateStatement *>(this)->createCopyEvaluateStmt(
        first, thru);
    break;
  case ST_IF:
    copy = static_cast<IfStatement *>(this)->createCopyIfStmt(first, thru);
    break;
  case ST_GOTO: {
    auto *go = static_cast<GotoStatement *>(this);
    auto *names = new QualWordList();
    if (go->getProcedureNameListSize())
      names->assign(go->getProcedureNameListBegin(),
                    go->getProcedureNameListEnd());
    copy = new GotoStatement(this, names, go->getDependingName());
    break;
  }
  case ST_SEARCH:
    copy = copySearch(static_cast<SearchStatement *>(this));
    break;
  case ST_NEXT_SENTENCE:
    copy = new NextSentenceStatement(this);
    break;
  case ST_EXIT_PERFORM:
    copy = new ExitPerformStatement(this);
    break;
  default:
    break;
  }
  copy->setOuterSection(OuterSection);
  return copy;
}

// A new qualified name at the default location holding the word alone.
static QualifiedWord *nameOf(Word *w) {
  return new QualifiedWord(new Node(), new WordList{w});
}

PerformProcedure *PerformProcedure::createCopyPerformProc(Word *first,
                                                          Word *thru) {
  QualifiedWord *name1 = first ? nameOf(first) : ProcedureName1;
  QualifiedWord *name2 = thru ? nameOf(thru) : ProcedureName2;
  return new PerformProcedure(new Node(), name1, name2);
}

PerformStatement *PerformStatement::createCopyPerformStmt(Word *first,
                                                          Word *thru) {
  PerformProcedure *range =
      ProcedureName ? ProcedureName->createCopyPerformProc(first, thru)
                    : nullptr;
  StmtList *inlineStmts = copyStmts(InlineStatements, nullptr, nullptr, true);
  auto *phrases = new PfmVryingList();
  if (PhraseList)
    phrases->assign(PhraseList->begin(), PhraseList->end());
  // TIMES, TEST and UNTIL are shared with the source, so that the copy
  // repeats and ends as the source does.
  return new PerformStatement(this, Type, range, inlineStmts,
                              TimesInteger, Test, phrases, UntilCondition);
}

IfStatement *IfStatement::createCopyIfStmt(Word *first, Word *thru) {
  return new IfStatement(this, Cond,
                         copyStmts(IfStmtList, first, thru, false),
                         copyStmts(ElseStmtList, first, thru, false));
}

EvaluateCase *EvaluateCase::createCopyEvaluateCase(Word *first, Word *thru) {
  return new EvaluateCase(new Node(), WhenList,
                          copyStmts(WhenStmtList, first, thru, false));
}

EvaluateStatement *EvaluateStatement::createCopyEvaluateStmt(Word *first,
                                                             Word *thru) {
  EvalCaseList *cases = nullptr;
  if (WhenCaseList && !WhenCaseList->empty()) {
    cases = new EvalCaseList();
    for (EvaluateCase *c : *WhenCaseList)
      cases->push_back(c->createCopyEvaluateCase(first, thru));
  }
  return new EvaluateStatement(this, SubjectList, cases);
}

Sentence *Sentence::createCopySentence(Word *, Word *) {
  // The words of a section copy never rename a PERFORM inside it.
  return new Sentence(new Node(), copyStmts(Stmts, nullptr, nullptr, false));
}

// Copies every sentence of `src` into a new list; null when there is none.
static SntcList *copySentences(SntcList *src, Word *first, Word *thru) {
  if (!src || src->empty())
    return nullptr;
  auto *out = new SntcList();
  for (Sentence *s : *src)
    out->push_back(s->createCopySentence(first, thru));
  return out;
}

Paragraph *Paragraph::createCopyParagraph(Word *first, Word *thru) {
  auto *copy = new Paragraph(new Node(), ParagraphName,
                             copySentences(Sentences, first, thru));
  copy->Origin = Origin ? Origin : this;
  return copy;
}

Section *Section::createCopySection(Word *first, Word *thru) {
  PrgrList *paragraphs = nullptr;
  if (Paragraphs && !Paragraphs->empty()) {
    paragraphs = new PrgrList();
    for (Paragraph *p : *Paragraphs)
      paragraphs->push_back(p->createCopyParagraph(first, thru));
  }
  auto *copy = new Section(new Node(), first,
                           copySentences(Sentences, first, thru), paragraphs,
                           PriorityNum);
  copy->Origin = Origin ? Origin : this;
  return copy;
}

void ProcedureDivision::removeSection(Section *s) {
  QM_ASSERT(Sections, "NULL Reference");
  auto *kept = new SctnList();
  for (Section *sect : *Sections)
    if (sect != s)
      kept->push_back(sect);
  Sections = kept;
}

const ProcedureDivision::NamedParagraphs &
ProcedureDivision::paragraphsNamed(const std::string &name) {
  static const NamedParagraphs None;
  std::vector<const void *> stamp = {
      Paragraphs, reinterpret_cast<const void *>(getParaSize()), Sections,
      reinterpret_cast<const void *>(getSectSize())};
  if (stamp != ParagraphIndexStamp) {
    ParagraphIndex.clear();
    auto file = [&](Paragraph *p, Section *s) {
      if (p && p->getParagraphName())
        ParagraphIndex[p->getParagraphName()->getWordData()].emplace_back(p, s);
    };
    if (Paragraphs)
      for (Paragraph *p : *Paragraphs)
        file(p, nullptr);
    if (Sections)
      for (Section *s : *Sections)
        if (s && s->getParaSize() > 0)
          for (auto it = s->getParaBegin(), end = s->getParaEnd(); it != end;
               ++it)
            file(*it, s);
    ParagraphIndexStamp = stamp;
  }
  auto found = ParagraphIndex.find(name);
  return found == ParagraphIndex.end() ? None : found->second;
}

ProcedureCopies::ProcedureCopies(ProcedureDivision *division) {
  if (!division || !division->getDeclSize())
    return;
  for (auto it = division->getDeclBegin(), e = division->getDeclEnd(); it != e;
       ++it) {
    Section *copy = (*it)->getSection();
    if (!copy || !copy->getProcedureCopy())
      continue;
    Section *group = copy->copyGroup();
    if (Section *origin = copy->getCopyOrigin())
      SectionInCopy.emplace(std::make_pair(group, origin), copy);
    if (!copy->getParaSize())
      continue;
    for (auto p = copy->getParaBegin(), pe = copy->getParaEnd(); p != pe; ++p)
      if (Paragraph *origin = (*p)->getCopyOrigin()) {
        Copies[origin].emplace_back(*p, copy);
        InCopy.emplace(std::make_pair(group, origin), *p);
      }
  }
}

const ProcedureCopies::CopyList &
ProcedureCopies::copiesOf(Paragraph *p) const {
  static const CopyList None;
  auto found = Copies.find(p);
  return found == Copies.end() ? None : found->second;
}

ProcedureMarks *ProcedureCopies::within(Section *copy, Section *s,
                                        Paragraph *p) const {
  Section *group = copy ? copy->copyGroup() : nullptr;
  if (s) {
    Section *origin = s->getCopyOrigin() ? s->getCopyOrigin() : s;
    auto found = SectionInCopy.find(std::make_pair(group, origin));
    return found == SectionInCopy.end() ? static_cast<ProcedureMarks *>(s)
                                        : found->second;
  }
  if (!p)
    return nullptr;
  Paragraph *origin = p->getCopyOrigin() ? p->getCopyOrigin() : p;
  auto found = InCopy.find(std::make_pair(group, origin));
  return found == InCopy.end() ? static_cast<ProcedureMarks *>(p)
                               : found->second;
}
