// The source emitter's environment division: the visits with the insertion
// points of the EBCDIC collating sequence, and the file-control entry.
#include "SourceEmitter.h"

namespace tarpan {

namespace {

const char *const ObjectComputerLine = "OBJECT-COMPUTER. VREX SEQUENCE VREXSEQ.";
const char *const SpecialNamesLine = "SPECIAL-NAMES. ALPHABET VREXSEQ EBCDIC.";

// The first present node of the anchor chain.
template <class... T> Node *firstOf(T *...nodes) {
  Node *Found = nullptr;
  for (Node *N : {static_cast<Node *>(nodes)...})
    if (!Found && N)
      Found = N;
  return Found;
}

} // namespace

void SourceEmitter::insertAfter(Node *anchor,
                                std::initializer_list<const char *> texts) {
  if (anchor)
    insertLines(anchor, anchor->getEndLineNo(), texts);
}

void SourceEmitter::visit(EnvironmentDivision *n) {
  if (Failed)
    return;
  item(n->getEnvironmentWord());
  item(n->getDivisionWord());
  item(n->getDotWord());
  if (CreateCollSeq && !n->getConfigurationSection())
    insertAfter(firstOf(n->getDotWord(), n->getDivisionWord(),
                        n->getEnvironmentWord()),
                {"CONFIGURATION SECTION.", ObjectComputerLine,
                 SpecialNamesLine});
  item(n->getConfigurationSection());
  item(n->getInputOutputSection());
}

void SourceEmitter::visit(ConfigurationSection *n) {
  if (Failed)
    return;
  item(n->getConfigurationWord());
  item(n->getSectionWord());
  item(n->getDotWord());
  item(n->getSourceComputer());
  item(n->getObjectComputer());
  if (CreateCollSeq && !n->getObjectComputer())
    insertAfter(firstOf(n->getSourceComputer(), n->getDotWord(),
                        n->getSectionWord()),
                {ObjectComputerLine});
  item(n->getSpecialNames());
  if (CreateCollSeq && !n->getSpecialNames())
    insertAfter(firstOf(n->getObjectComputer(), n->getSourceComputer(),
                        n->getDotWord(), n->getSectionWord()),
                {SpecialNamesLine});
}

void SourceEmitter::visit(ParaObjectComputer *n) {
  if (Failed)
    return;
  item(n->getObjectComputerWord());
  item(n->getDotWord1());
  item(n->getComputerName());
  item(n->getMemSize());
  if (CreateCollSeq && !n->getSequence())
    insertAfter(firstOf(n->getMemSize(), n->getComputerName(),
                        n->getDotWord1(), n->getObjectComputerWord()),
                {"SEQUENCE VREXSEQ"});
  item(n->getSequence());
  item(n->getSegment());
  item(n->getDotWord2());
}

void SourceEmitter::visit(ParaSpecialNames *n) {
  if (Failed)
    return;
  item(n->getSpecialNamesWord());
  item(n->getDot1Word());
  bool NoAlphabet = n->getAlphabetListSize() == 0;
  if (CreateCollSeq && NoAlphabet)
    insertAfter(firstOf(n->getDot1Word(), n->getSpecialNamesWord()),
                {n->getDot2Word() ? "ALPHABET VREXSEQ EBCDIC"
                                  : "ALPHABET VREXSEQ EBCDIC."});
  if (n->getEnvNameListSize() > 0)
    items(n->getEnvNameListBegin(), n->getEnvNameListEnd());
  if (!NoAlphabet) {
    Node *Last = nullptr;
    for (auto It = n->getAlphabetListBegin(), End = n->getAlphabetListEnd();
         It != End; ++It) {
      item(*It);
      if (*It)
        Last = *It;
    }
    if (CreateCollSeq)
      insertAfter(Last, {"ALPHABET VREXSEQ EBCDIC"});
  }
  if (n->getSymbolicListSize() > 0)
    items(n->getSymbolicListBegin(), n->getSymbolicListEnd());
  // SYMBOLIC CONSTANT clauses reach no visit through their accept.
  if (n->getSymbolicConstantListSize() > 0)
    for (auto It = n->getSymbolicConstantListBegin(),
              End = n->getSymbolicConstantListEnd();
         It != End && !Failed; ++It)
      if (*It)
        visit(*It);
  if (n->getClassListSize() > 0)
    items(n->getClassListBegin(), n->getClassListEnd());
  if (n->getCurrencyListSize() > 0)
    items(n->getCurrencyListBegin(), n->getCurrencyListEnd());
  item(n->getDecimalPoint());
  if (n->getXMLListSize() > 0)
    items(n->getXMLListBegin(), n->getXMLListEnd());
  item(n->getDot2Word());
}

void SourceEmitter::visit(FileControlItem *n) {
  if (Failed)
    return;
  if (n->getAlternateListSize() > 0)
    items(n->getAlternateListBegin(), n->getAlternateListEnd());
  item(n->getSelect());
  item(n->getAssign());
  item(n->getReserve());
  item(n->getOrganization());
  item(n->getPadding());
  item(n->getAccess());
  item(n->getStatus());
  item(n->getRecordKey());
  item(n->getRelativeKey());
  item(n->getRecordDelimiter());
  item(n->getPassWord());
  item(n->getRwMode());
  item(n->getRwDuplicate());
  item(n->getRwType());
  item(n->getRwFirstPage());
  item(n->getDotWord());
}

} // namespace tarpan
