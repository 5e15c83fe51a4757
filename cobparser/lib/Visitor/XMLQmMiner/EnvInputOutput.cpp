// The environment division with its input-output section: the FILE-CONTROL
// entries with their clauses (the report writer's among them) and the
// I-O-CONTROL entries. Names, numbers, kinds and data items are written,
// never the keywords; PASSWORD and OPTIONAL leave no trace.
#include "XMLQmMiner.h"

namespace tarpan {

void XMLQmMiner::visit(EnvironmentDivision *node) {
  XMLElement *e = newElement("ENVIRONMENT_DIVISION");
  appendChild(node->getConfigurationSection(), e);
  appendChild(node->getInputOutputSection(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(InputOutputSection *node) {
  XMLElement *e = newElement("IO_SECTION");
  appendChild(node->getFileControl(), e);
  appendChild(node->getIOControl(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(ParaFileControl *node) {
  XMLElement *e = newElement("FILE_CONTROL_PARAGRAPH");
  if (node->getFileControlItemListSize() > 0)
    appendEach(node->getFileControlItemListBegin(),
               node->getFileControlItemListEnd(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(ParaIOControl *node) {
  XMLElement *e = newElement("IO_CONTROL");
  if (node->getIOControlItemListSize() > 0)
    appendEach(node->getIOControlItemListBegin(),
               node->getIOControlItemListEnd(), e);
  Handler->setRetElement(e);
}

// APPLY is not written: an entry of APPLY alone stays empty.
void XMLQmMiner::visit(IOControlItem *node) {
  XMLElement *e = newElement("IO_CONTROL_ENTRY");
  appendChild(node->getRerun(), e);
  appendChild(node->getSame(), e);
  appendChild(node->getMultipleFile(), e);
  Handler->setRetElement(e);
}

// The rerun point's kind: RECORD at the record count, or END_REEL or
// END_UNIT at the REEL/UNIT word, whatever its case.
void XMLQmMiner::visit(ClauseRerun *node) {
  XMLElement *e = newElement("RERUN");
  wordElement("ON", node->getFileName1(), e, true);
  if (NumericLiteralExpression *count = node->getRecordCount()) {
    textElement("TYPE", "RECORD", count, e);
  } else if (Word *reelUnit = node->getReelUnit()) {
    if (reelUnit->getWordData() == "REEL")
      textElement("TYPE", "END_REEL", reelUnit, e);
    else if (reelUnit->getWordData() == "UNIT")
      textElement("TYPE", "END_UNIT", reelUnit, e);
  }
  appendChild(node->getRecordCount(), e);
  wordElement("FILE_NAME", node->getFileName2(), e, true);
  Handler->setRetElement(e);
}

// RECORD, SORT and SORT-MERGE areas look the same.
void XMLQmMiner::visit(ClauseSame *node) {
  XMLElement *e = newElement("SAME");
  if (node->getFileNameListSize() > 0)
    for (auto i = node->getFileNameListBegin(); i != node->getFileNameListEnd();
         ++i)
      wordElement("FILE", *i, e, true);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(ClauseMultipleFile *node) {
  XMLElement *e = newElement("MULTIPLE");
  if (node->getMultipleFileListSize() > 0)
    appendEach(node->getMultipleFileListBegin(),
               node->getMultipleFileListEnd(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(PrsMultipleFile *node) {
  XMLElement *e = newElement("FILE");
  wordElement("NAME", node->getFileName(), e, true);
  holder("POSITION", node->getPosition(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(ClauseApplyWriteOnly *) {}

// The alternate keys come first, whatever their place in the source; the
// SELECT name, RESERVE count, ORGANIZATION and ACCESS MODE words are
// written here rather than by visits of their own.
void XMLQmMiner::visit(FileControlItem *node) {
  XMLElement *e = newElement("FILE_CONTROL_ENTRY");
  if (node->getAlternateListSize() > 0)
    appendEach(node->getAlternateListBegin(), node->getAlternateListEnd(), e);
  if (ClauseSelect *select = node->getSelect())
    wordElement("FILE_NAME", select->getFileName(), e, true);
  appendChild(node->getAssign(), e);
  if (ClauseReserve *reserve = node->getReserve())
    appendChild(reserve->getReserveCount(), e);
  if (ClauseOrganization *organization = node->getOrganization())
    wordElement("ORGANIZATION", organization->getOrganizationTypeWord(), e,
                true);
  appendChild(node->getPadding(), e);
  if (ClauseAccess *access = node->getAccess())
    wordElement("ACCESS_MODE", access->getAccessMode(), e, true);
  appendChild(node->getStatus(), e);
  appendChild(node->getRecordKey(), e);
  appendChild(node->getRelativeKey(), e);
  appendChild(node->getRecordDelimiter(), e);
  appendChild(node->getRwMode(), e);
  appendChild(node->getRwDuplicate(), e);
  appendChild(node->getRwType(), e);
  appendChild(node->getRwFirstPage(), e);
  Handler->setRetElement(e);
}

// Written by the entry's own visit.
void XMLQmMiner::visit(ClauseSelect *) {}
void XMLQmMiner::visit(ClauseReserve *) {}
void XMLQmMiner::visit(ClauseOrganization *) {}
void XMLQmMiner::visit(ClauseAccess *) {}
// Never written.
void XMLQmMiner::visit(ClausePassWord *) {}

void XMLQmMiner::visit(ClauseAssign *node) {
  XMLElement *e = newElement("ASSIGN_NAME_ENTRY");
  if (node->getAssignNameListSize() > 0)
    for (auto i = node->getAssignNameListBegin();
         i != node->getAssignNameListEnd(); ++i)
      wordElement("ASSIGN_NAME", *i, e, false);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(ClausePadding *node) {
  XMLElement *e = newElement("PADDING_CHAR");
  appendChild(node->getCharacter(), e);
  Handler->setRetElement(e);
}

// An implementor name is held as an expression of its word; the kind is
// the STANDARD-1 word as written, or the fixed word EXPRESSION.
void XMLQmMiner::visit(ClauseRecordDelimiter *node) {
  XMLElement *e = newElement("RECORD_DELIMITER");
  Word *name = node->getDelimiter();
  holder("EXPRESSION", name, e);
  if (Word *standard = node->getStandard_1())
    wordElement("TYPE", standard, e, true);
  else if (name)
    textElement("TYPE", "EXPRESSION", name, e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(ClauseRelativeKey *node) {
  XMLElement *e = newElement("RELATIVE_KEY");
  appendChild(node->getDataName(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(ClauseStatus *node) {
  XMLElement *e = newElement("FILE_STATUS");
  holder("FILE_STATUS1", node->getStatus_1(), e);
  holder("FILE_STATUS2", node->getStatus_2(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(ClauseRecordKey *node) {
  XMLElement *e = newElement("RECORD_KEY");
  appendChild(node->getDataName(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(ClauseAlternate *node) {
  XMLElement *e = newElement("ALTERNATE_KEY_ENTRY");
  holder("KEY", node->getDataName(), e);
  flagElement("DUPLICATE", node->getDuplicatesWord(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(ClauseRwMode *node) {
  XMLElement *e = newElement("REPORT_MODE_ENTRY");
  wordElement("MODE", node->getRwModeWord(), e, false);
  wordElement("MODE", node->getBatchWord(), e, false);
  appendChild(node->getParameters(), e);
  Handler->setRetElement(e);
}

// The WITH phrase's kind as a fixed word at the WITH word; a kind without
// a word gives an empty OPTION.
void XMLQmMiner::visit(ClauseRwDuplicate *node) {
  XMLElement *e = newElement("REPORT_DUPLICATE_ENTRY");
  holder("TIMES", node->getTimes(), e);
  ClauseRwDuplicateType kind = node->getType();
  if (kind != CLS_DUP_NONE && node->getWithWord()) {
    const char *option = kind == CLS_DUP_PAGE     ? "WITH_PAGE_BUFFER"
                         : kind == CLS_DUP_RANDOM ? "WITH_RANDOM_PAGE"
                                                  : "";
    textElement("OPTION", option, node->getWithWord(), e);
  }
  Handler->setRetElement(e);
}

// DEFERRED alone is the type; after a type word it is a flag.
void XMLQmMiner::visit(ClauseRwType *node) {
  XMLElement *e = newElement("REPORT_TYPE_ENTRY");
  if (Word *none = node->getNoneWord())
    textElement("TYPE", "NONE", none, e);
  if (Word *type = node->getType()) {
    wordElement("TYPE", type, e, false);
    flagElement("DEFERRED", node->getDeferredWord(), e);
  } else if (Word *deferred = node->getDeferredWord()) {
    textElement("TYPE", "DEFERRED", deferred, e);
  }
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(ClauseRwFirstPage *node) {
  XMLElement *e = newElement("REPORT_FIRST_PAGE_ENTRY");
  flagElement("NO_OPTION", node->getNoWord(), e);
  Handler->setRetElement(e);
}

} // namespace tarpan
