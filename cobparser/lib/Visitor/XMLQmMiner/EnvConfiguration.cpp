// The configuration section: SOURCE-COMPUTER, OBJECT-COMPUTER with its
// clauses, and SPECIAL-NAMES with its clauses and literal ranges. Only the
// names, literals and kinds are written, never the keywords.
#include "XMLQmMiner.h"

namespace tarpan {

void XMLQmMiner::visit(ConfigurationSection *node) {
  XMLElement *e = newElement("CONFIGURATION_SECTION");
  appendChild(node->getSourceComputer(), e);
  appendChild(node->getObjectComputer(), e);
  appendChild(node->getSpecialNames(), e);
  Handler->setRetElement(e);
}

// The debugging mode follows the DEBUGGING word alone, not the node's flag.
void XMLQmMiner::visit(ParaSourceComputer *node) {
  XMLElement *e = newElement("SOURCE_COMPUTER");
  wordElement("NAME", node->getComputerName(), e, false);
  flagElement("DEBUGGING_MODE", node->getDebuggingWord(), e);
  Handler->setRetElement(e);
}

// Unlike the source computer, the object computer's name keeps its case.
void XMLQmMiner::visit(ParaObjectComputer *node) {
  XMLElement *e = newElement("OBJECT_COMPUTER");
  wordElement("NAME", node->getComputerName(), e, true);
  appendChild(node->getMemSize(), e);
  appendChild(node->getSequence(), e);
  appendChild(node->getSegment(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(ClauseMemorySize *node) {
  XMLElement *e = newElement("MEMORY");
  wordElement("TYPE", node->getSizeUnit(), e, true);
  appendChild(node->getSize(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(ClauseSequence *node) {
  XMLElement *e = newElement("COLLATING_SEQUENCE");
  wordElement("Sequence", node->getSequence(), e, true);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(ClauseSegmentLimit *node) {
  XMLElement *e = newElement("SEGMENT");
  appendChild(node->getLimit(), e);
  Handler->setRetElement(e);
}

// The clauses kind by kind, whatever their order in the source; the
// decimal-point flag last. SYMBOLIC CONSTANT and XML-SCHEMA are not written.
void XMLQmMiner::visit(ParaSpecialNames *node) {
  XMLElement *e = newElement("SPECIAL_NAMES");
  if (node->getEnvNameListSize() > 0)
    appendEach(node->getEnvNameListBegin(), node->getEnvNameListEnd(), e);
  if (node->getAlphabetListSize() > 0)
    appendEach(node->getAlphabetListBegin(), node->getAlphabetListEnd(), e);
  if (node->getSymbolicListSize() > 0)
    appendEach(node->getSymbolicListBegin(), node->getSymbolicListEnd(), e);
  if (node->getClassListSize() > 0)
    appendEach(node->getClassListBegin(), node->getClassListEnd(), e);
  if (node->getCurrencyListSize() > 0)
    appendEach(node->getCurrencyListBegin(), node->getCurrencyListEnd(), e);
  flagElement("DECIMAL_POINT_COMMA", node->getDecimalPoint(), e);
  Handler->setRetElement(e);
}

// ON and OFF carry the condition names of the status phrases.
void XMLQmMiner::visit(ClauseEnvName *node) {
  XMLElement *e = newElement("ENVIRONMENT_NAME_ENTRY");
  wordElement("ENVIRONMENT_NAME", node->getEnvironmentName(), e, true);
  wordElement("MNEMONIC_NAME", node->getMnemonicName(), e, true);
  if (PhrsOnOff *on = node->getOnCondition())
    wordElement("ON", on->getCondition(), e, true);
  if (PhrsOnOff *off = node->getOffCondition())
    wordElement("OFF", off->getCondition(), e, true);
  Handler->setRetElement(e);
}

// Read through the environment-name entry.
void XMLQmMiner::visit(PhrsOnOff *) {}

void XMLQmMiner::visit(ClauseAlphabet *node) {
  XMLElement *e = newElement("ALPHABET_ENTRY");
  if (node->getThruListSize() > 0)
    appendEach(node->getThruListBegin(), node->getThruListEnd(), e);
  wordElement("TYPE", node->getTypeWord(), e, true);
  wordElement("ALPHABET_NAME", node->getAlphabetName(), e, true);
  Handler->setRetElement(e);
}

// A single literal is written as the range from it through it; the ALSO
// literals follow straight under "SCOPE".
void XMLQmMiner::visit(PhrsAlphabetThru *node) {
  XMLElement *e = newElement("SCOPE");
  LiteralExpression *from = node->getLiteral();
  LiteralExpression *thru = node->getThruLiteral();
  holder("FROM", from, e);
  holder("THRU", thru ? thru : from, e);
  if (node->getAlsoListSize() > 0)
    for (auto i = node->getAlsoListBegin(); i != node->getAlsoListEnd(); ++i)
      if (*i)
        appendChild((*i)->getLiteral(), e);
  Handler->setRetElement(e);
}

// Read through the literal range.
void XMLQmMiner::visit(PhrsAlphabetAlso *) {}

void XMLQmMiner::visit(ClauseSymbolic *node) {
  XMLElement *e = newElement("SYMBOLIC_NAME");
  if (node->getSymbolicListSize() > 0)
    appendEach(node->getSymbolicListBegin(), node->getSymbolicListEnd(), e);
  Handler->setRetElement(e);
}

// The names, then the ordinal positions: they pair up by their order only.
// The element is stamped here already; its caller stamps it again.
void XMLQmMiner::visit(PhrsSymbolic *node) {
  XMLElement *e = newElement("SYMBOLIC_DEF");
  stamp(e, node);
  if (node->getSourceListSize() > 0)
    for (auto i = node->getSourceListBegin(); i != node->getSourceListEnd(); ++i)
      wordElement("CHARACTER", *i, e, true);
  if (node->getIntegerListSize() > 0)
    appendEach(node->getIntegerListBegin(), node->getIntegerListEnd(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(ClauseClass *node) {
  XMLElement *e = newElement("CLASS_NAME_ENTRY");
  if (node->getLiteralListSize() > 0)
    appendEach(node->getLiteralListBegin(), node->getLiteralListEnd(), e);
  wordElement("NAME", node->getClassName(), e, true);
  Handler->setRetElement(e);
}

// Unlike an alphabet range, a single literal is not repeated as THRU.
void XMLQmMiner::visit(PhrsClass *node) {
  XMLElement *e = newElement("CLASS_SCOPE");
  holder("CLASS_FROM", node->getLiteral(), e);
  holder("CLASS_THRU", node->getThruLiteral(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(ClauseCurrency *node) {
  XMLElement *e = newElement("CURRENCY_ENTRY");
  holder("SYMBOL", node->getSignLiteral(), e);
  holder("PIC_SYMBOL", node->getSymbolLiteral(), e);
  Handler->setRetElement(e);
}

// Written by SPECIAL-NAMES as its flag.
void XMLQmMiner::visit(ClauseDecimalPoint *) {}

} // namespace tarpan
