// The source emitter's visits of programs, the identification division's
// place and the data division's sections.
#include "SourceEmitter.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace tarpan {

void SourceEmitter::visit(Word *n) { item(n); }

void SourceEmitter::visit(Program *n) {
  if (n->getSourceUnitListSize() > 0)
    items(n->getSourceUnitListBegin(), n->getSourceUnitListEnd());
  if (!Failed)
    Container->insertRemainingComments();
}

namespace {

// The last line of an identification division with its comment paragraphs
// (AUTHOR, INSTALLATION, ...), which follow PROGRAM-ID but are chained to
// the division after it was parsed, so that its own location ends before
// them.
unsigned lastIdDivisionLine(IdentificationDivision *id) {
  unsigned Last = id->getEndLineNo();
  for (IDCommentParagraph *P = id->getCommentPara(); P; P = P->getNext())
    Last = std::max(Last, P->getEndLineNo());
  return Last;
}

} // namespace

void SourceEmitter::visit(SourceUnit *n) {
  if (Failed)
    return;
  IdentificationDivision *Id = n->getIDDivision();
  item(Id);
  // A program without an environment division gets one that names the
  // EBCDIC collating sequence, right after its identification division (or,
  // without one, right before its first line).
  if (CreateCollSeq && !n->getEnvironmentDivision()) {
    Node *Anchor = Id ? static_cast<Node *>(Id) : static_cast<Node *>(n);
    unsigned After = Id ? lastIdDivisionLine(Id) : n->getBeginLineNo() - 1;
    insertLines(Anchor, After,
                {"ENVIRONMENT DIVISION.", "CONFIGURATION SECTION.",
                 "OBJECT-COMPUTER. VREXCOMP SEQUENCE VREXSEQ.",
                 "SPECIAL-NAMES. ALPHABET VREXSEQ EBCDIC."});
  }
  item(n->getEnvironmentDivision());
  item(n->getDataDivision());
  item(n->getProcDiv());
  if (n->getNestedListSize() > 0)
    items(n->getNestedListBegin(), n->getNestedListEnd());
  item(n->getEndPhrase());
}

void SourceEmitter::visit(DataDivision *n) {
  if (Failed)
    return;
  item(n->getDataWord());
  item(n->getDivisionWord());
  item(n->getDotWord());
  // The sections in source order: a line added in one section moves only
  // the sections that follow it in the source.
  struct Section {
    Node *At;
    std::function<void()> Emit;
  };
  std::vector<Section> Sections;
  auto Add = [&](auto *section) {
    if (section)
      Sections.push_back({section, [this, section] { item(section); }});
  };
  Add(n->getSectionFile());
  Add(n->getSectionReport());
  Add(n->getSectionWork());
  Add(n->getSectionLocal());
  Add(n->getSectionLink());
  Add(n->getSectionSchema());
  Add(n->getSectionMap());
  // The BASED and CONSTANT sections reach no visit of their own.
  if (BasedSection *Based = n->getSectionBased())
    Sections.push_back({Based, [this, Based] { visit(Based); }});
  if (ConstantSection *Constant = n->getSectionConstant())
    Sections.push_back({Constant, [this, Constant] { visit(Constant); }});
  std::stable_sort(Sections.begin(), Sections.end(),
                   [](const Section &a, const Section &b) {
                     if (a.At->getBeginLineNo() != b.At->getBeginLineNo())
                       return a.At->getBeginLineNo() < b.At->getBeginLineNo();
                     return a.At->getBeginCharPos() < b.At->getBeginCharPos();
                   });
  for (const Section &S : Sections)
    S.Emit();
}

// A storage section's header and its entries.
#define EMIT_STORAGE_SECTION(C, HEAD, STEM)                                    \
  void SourceEmitter::visit(C *n) {                                            \
    if (Failed)                                                                \
      return;                                                                  \
    item(n->get##HEAD());                                                      \
    item(n->getSectionWord());                                                 \
    item(n->getDotWord());                                                     \
    entries(n->get##STEM##DescList(), n->getOrderedList());                    \
  }
EMIT_STORAGE_SECTION(WorkingSection, WorkWord, WorkSection)
EMIT_STORAGE_SECTION(LocalSection, LocalWord, LocalSection)
EMIT_STORAGE_SECTION(LinkageSection, LinkWord, LinkSection)
#undef EMIT_STORAGE_SECTION

void SourceEmitter::entries(DataDescList *flat, DataDescList *ordered) {
  if (!DeclareData) {
    if (flat)
      items(flat->begin(), flat->end());
    return;
  }
  // The ordered list holds the structure maker's copies, which do not say
  // that they copy a COPY IDMS entry; the entry of the flat list tells, by
  // the level word that the two share.
  if (flat)
    for (DataDescription *d : *flat)
      if (d && d->isIDMS() && d->getLevelNum())
        IdmsByLevel[d->getLevelNum()] = d;
  if (ordered)
    items(ordered->begin(), ordered->end());
}

} // namespace tarpan
