// "FILE_DESC" of an FD or SD entry and the elements of its BLOCK CONTAINS,
// RECORD, LABEL RECORDS, DATA RECORDS and LINAGE clauses. The entry writes
// the contents of its other clauses itself, so their own visits write
// nothing; VALUE OF is not written at all.
#include "XMLQmMiner.h"

namespace tarpan {

// The clauses in a fixed order, whatever the order of the source, then the
// record entries of the file in level pre-order.
void XMLQmMiner::visit(FileDescription *node) {
  XMLElement *e = newElement("FILE_DESC");
  wordElement("TYPE", node->getFDWord(), e, true);
  wordElement("NAME", node->getFileName(), e, true);
  flagElement("EXTERNAL", node->getExternal(), e);
  flagElement("GLOBAL", node->getGlobal(), e);
  appendChild(node->getRecord(), e);
  appendChild(node->getBlock(), e);
  appendChild(node->getLabel(), e);
  if (ClauseRecordingMode *c = node->getRecordingMode())
    wordElement("RECORDING_MODE", c->getRecordingMode(), e, true);
  appendChild(node->getLinage(), e);
  appendChild(node->getDataRecord(), e);
  if (ClauseCodeSet *c = node->getCodeSet())
    wordElement("CODE_SET", c->getAlphabetName(), e, true);
  // A REPORT or STYLE clause holds either names or its ALL or NORMAL word.
  if (ClauseReport *c = node->getReport()) {
    listWrapper("REPORTNAME_LIST", "WordList", c->getReportNameList(), e);
    holder("REPORTNAME_LIST", c->getAllWord(), e);
  }
  if (ClauseRwStyle *c = node->getStyle()) {
    listWrapper("STYLENAME_LIST", "WordList", c->getStyleNameList(), e);
    holder("STYLENAME_LIST", c->getNormalWord(), e);
  }
  if (node->getOrderedListSize() > 0)
    acceptDataList(node->getOrderedListSize(), node->getOrderedListBegin(),
                   node->getOrderedListEnd(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(ClauseBlock *node) {
  XMLElement *e = newElement("BLOCK_CONTAINS_INFO");
  wordElement("TYPE", node->getCharacters(), e, true);
  wordElement("TYPE", node->getRecords(), e, true);
  holder("MIN", node->getMinLength(), e);
  holder("MAX", node->getMaxLength(), e);
  Handler->setRetElement(e);
}

// "VARYING" is stamped by its word, not by the clause.
void XMLQmMiner::visit(ClauseRecord *node) {
  XMLElement *e = newElement("RECORD_CONTAINS_INFO");
  flagElement("VARYING", node->getVaryingWord(), e);
  holder("MIN", node->getMinLength(), e);
  holder("MAX", node->getMaxLength(), e);
  holder("DEPENDING_ON", node->getDependingOn(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(ClauseLabel *node) {
  XMLElement *e = newElement("LABEL_INFO");
  if (node->getDataNameListSize() > 0)
    for (auto i = node->getDataNameListBegin(), end = node->getDataNameListEnd();
         i != end; ++i)
      holder("DATA_ENTRY", *i, e);
  wordElement("TYPE", node->getType(), e, true);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(ClauseDataRecord *node) {
  XMLElement *e = newElement("DATA_RECORD");
  if (node->getDataRecordListSize() > 0)
    for (auto i = node->getDataRecordListBegin(),
              end = node->getDataRecordListEnd();
         i != end; ++i)
      holder("RECORD", *i, e);
  Handler->setRetElement(e);
}

// The phrases' wrappers are stamped by their expressions, not by the
// phrases.
void XMLQmMiner::visit(ClauseLinage *node) {
  XMLElement *e = newElement("LINAGE_ENTRY");
  holder("LINES", node->getNumOfLines(), e);
  if (LinageFooting *p = node->getWithFootingAt())
    holder("FOOTING", p->getExpr(), e);
  if (LinageTop *p = node->getLineAtTop())
    holder("TOP", p->getExpr(), e);
  if (LinageBottom *p = node->getLineAtBottom())
    holder("BOTTOM", p->getExpr(), e);
  Handler->setRetElement(e);
}

// The annotation of an entry is not written: the file section reaches the
// entry through its FileDescription visit. The other clauses are written
// by the entry, or not at all.
#define XMLQM_FILE_CLAUSE(C)                                                   \
  void XMLQmMiner::visit(C *) { initialize(); }
XMLQM_FILE_CLAUSE(ExFileDescription)
XMLQM_FILE_CLAUSE(ClauseExternalFile)
XMLQM_FILE_CLAUSE(ClauseGlobalFile)
XMLQM_FILE_CLAUSE(ValueOfElem)
XMLQM_FILE_CLAUSE(ClauseValueOf)
XMLQM_FILE_CLAUSE(LinageFooting)
XMLQM_FILE_CLAUSE(LinageTop)
XMLQM_FILE_CLAUSE(LinageBottom)
XMLQM_FILE_CLAUSE(ClauseRecordingMode)
XMLQM_FILE_CLAUSE(ClauseCodeSet)
XMLQM_FILE_CLAUSE(ClauseReport)
XMLQM_FILE_CLAUSE(ClauseRwStyle)
#undef XMLQM_FILE_CLAUSE

} // namespace tarpan
