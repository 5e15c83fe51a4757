// OPEN, READ, WRITE, REWRITE, START, SORT, MERGE, RELEASE and RETURN. File
// names and the BEFORE/AFTER, ASCENDING/DESCENDING and alphabet words are
// written as the programmer wrote them; modes and relations as fixed words.
#include "StatementLists.h"
#include "XMLQmMiner.h"

namespace tarpan {

namespace {

const char *const Area = "Statement";

// By OpenStmtType; OPEN_STMT_NONE has no word.
const char *const OpenModeWords[] = {nullptr, "INPUT", "OUTPUT", "IO",
                                     "EXTEND"};

// By StartKeyType; KEY_OP_NONE has no word.
const char *const KeyRelationWords[] = {nullptr, "EQ", "GT", "GE", "LT", "LE"};

// The fixed word of a kind, or null for a kind outside the table.
template <size_t N>
const char *wordOf(const char *const (&words)[N], unsigned long kind) {
  return kind < N ? words[kind] : nullptr;
}

} // namespace

void XMLQmMiner::visit(OpenStatement *node) {
  XMLElement *e = newElement("OPEN_STATEMENT");
  if (node->getItemListSize() > 0)
    appendEach(node->getItemListBegin(), node->getItemListEnd(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(OpenItem *node) {
  XMLElement *e = newElement("OPEN_FILE_ENTRY");
  const char *mode = wordOf(OpenModeWords, node->getType());
  if (!mode)
    internalError("visit(tarpan::OpenItem*)", Area, node->getType());
  Word *const keywords[] = {nullptr, node->getInputWord(),
                            node->getOutputWord(), node->getIOWord(),
                            node->getExtendWord()};
  if (Word *keyword = keywords[node->getType()])
    textElement("MODE", mode, keyword, e);
  if (node->getFileListSize() > 0)
    appendEach(node->getFileListBegin(), node->getFileListEnd(), e);
  Handler->setRetElement(e);
}

// REVERSED is written "RESERVED".
void XMLQmMiner::visit(OpenFile *node) {
  XMLElement *e = newElement("FILE_ENTRY");
  wordElement("FILE_NAME", node->getFileName(), e, true);
  flagElement("RESERVED", node->getReversedWord(), e);
  flagElement("NO_REWIND", node->getRewindWord(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(ReadStatement *node) {
  XMLElement *e = newElement("READ_STATEMENT");
  wordElement("FILE_NAME", node->getFileName(), e, true);
  holder("INTO", node->getIntoIdentifier(), e);
  if (ReadRecordItem *record = node->getRecordItem())
    flagElement("NEXT", record->getNextWord(), e);
  appendChild(node->getKeyPhrase(), e);
  XMLQM_EXCEPTION_LIST(node, ErrorList, e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(ReadKeyPhrase *node) {
  XMLElement *e = newElement("KEY");
  appendChild(node->getKeyName(), e);
  Handler->setRetElement(e);
}

// The READ visit reads the NEXT keyword itself.
void XMLQmMiner::visit(ReadRecordItem *) {}

void XMLQmMiner::visit(WriteStatement *node) {
  XMLElement *e = newElement("WRITE_STATEMENT");
  holder("RECORD", node->getRecordName(), e);
  holder("FROM", node->getFromIdentifier(), e);
  appendChild(node->getAdvancing(), e);
  XMLQM_EXCEPTION_LIST(node, ExceptionHandlerList, e);
  Handler->setRetElement(e);
}

// A mnemonic name is not written: ADVANCING then holds its TIMING alone.
void XMLQmMiner::visit(WriteAdvancing *node) {
  XMLElement *e = newElement("ADVANCING");
  holder("ADVANCING_VALUE", node->getValue(), e);
  wordElement("TIMING", node->getBeforeAfterWord(), e, true);
  if (Word *line = node->getLineWord())
    textElement("TYPE", "LINE", line, e);
  if (Word *page = node->getPageWord())
    textElement("TYPE", "PAGE", page, e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(RewriteStatement *node) {
  XMLElement *e = newElement("REWRITE_STATEMENT");
  holder("RECORD_NAME", node->getRecordName(), e);
  holder("FROM", node->getFromIdentifier(), e);
  XMLQM_EXCEPTION_LIST(node, InvalidKeyHandler, e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(StartStatement *node) {
  XMLElement *e = newElement("START_STATEMENT");
  wordElement("FILE_NAME", node->getFileName(), e, true);
  appendChild(node->getKey(), e);
  XMLQM_EXCEPTION_LIST(node, InvalidKeyHandler, e);
  Handler->setRetElement(e);
}

// KEY_COND carries the stamp of the KEY phrase; the key is a data reference.
void XMLQmMiner::visit(StartKey *node) {
  XMLElement *e = newElement("START_CONDITION");
  const char *relation = wordOf(KeyRelationWords, node->getType());
  if (!relation)
    internalError("visit(tarpan::StartKey*)", Area, node->getType());
  textElement("KEY_COND", relation, node, e);
  holder("DATA_NAME", node->getDataName(), e);
  Handler->setRetElement(e);
}

// What SORT and MERGE share after their keys (both under "MERGE_KEY_LIST"):
// the alphabet name, then the input and output phrases, each by its name.
template <class S> void XMLQmMiner::sortMergeTail(S *node, XMLElement *e) {
  if (SortCollating *collating = node->getSortCollating())
    wordElement("COLLATING_SEQUENCE", collating->getSeqAlphaName(), e, true);
  appendChild(node->getInput(), e);
  appendChild(node->getOutput(), e);
}

void XMLQmMiner::visit(SortStatement *node) {
  XMLElement *e = newElement("SORT_STATEMENT");
  wordElement("FILE_NAME", node->getFileName(), e, true);
  flagElement("DUPLICATE", node->getSortDuplicates(), e);
  if (node->getKeyListSize() > 0)
    listWrapper("MERGE_KEY_LIST", "SrtKeyList", node->getKeyListSize(),
                node->getKeyListBegin(), node->getKeyListEnd(), e);
  sortMergeTail(node, e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(MergeStatement *node) {
  XMLElement *e = newElement("MERGE_STATEMENT");
  wordElement("FILE_NAME", node->getFileName(), e, true);
  if (node->getKeySeqSize() > 0)
    listWrapper("MERGE_KEY_LIST", "SrtKeyList", node->getKeySeqSize(),
                node->getKeySeqBegin(), node->getKeySeqEnd(), e);
  sortMergeTail(node, e);
  Handler->setRetElement(e);
}

// The key type is not written, only the word as written.
void XMLQmMiner::visit(SortKey *node) {
  XMLElement *e = newElement("KEY");
  wordElement("SORT_TYPE", node->getAscDscWord(), e, true);
  if (node->getKeyNameListSize() > 0)
    listWrapper("KEY_ITEM_LIST", "ExprList", node->getKeyNameListSize(),
                node->getKeyNameListBegin(), node->getKeyNameListEnd(), e);
  Handler->setRetElement(e);
}

// The direction comes from the upper-case INPUT/OUTPUT word of a procedure
// phrase, else from the USING/GIVING word of a file phrase; a phrase with
// neither is an output phrase with no type element.
void XMLQmMiner::visit(SortIO *node) {
  Word *io = node->getIOWord();
  Word *usingGiving = node->getUsingGivingWord();
  bool input = io ? io->getWordData() == "INPUT"
                  : usingGiving && usingGiving->getWordData() == "USING";
  XMLElement *e = newElement(input ? "SORT_IN" : "SORT_OUT");
  const char *type = input ? "INPUT_TYPE" : "OUTPUT_TYPE";
  if (io) {
    if (Word *procedure = node->getProcedureWord())
      textElement(type, "PROCEDURE", procedure, e);
  } else if (usingGiving) {
    textElement(type, input ? "USING" : "GIVING", usingGiving, e);
  }
  if (node->getFileNameSize() > 0)
    listWrapper("FILE_LIST", "WordList", node->getFileNameSize(),
                node->getFileNameBegin(), node->getFileNameEnd(), e);
  holder("PROC_NAME", node->getFromProcedureName(), e);
  holder("PROC_NAME_THRU", node->getToProcedureName(), e);
  Handler->setRetElement(e);
}

// SORT and MERGE read these two phrases themselves.
void XMLQmMiner::visit(SortCollating *) {}
void XMLQmMiner::visit(SortDuplicates *) {}

void XMLQmMiner::visit(ReleaseStatement *node) {
  XMLElement *e = newElement("RELEASE_STATEMENT");
  holder("RECORD_NAME", node->getRecordName(), e);
  holder("RECORD_FROM", node->getFromIdentifier(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(ReturnStatement *node) {
  XMLElement *e = newElement("RETURN_STATEMENT");
  wordElement("FILE_NAME", node->getFileName(), e, true);
  holder("INTO", node->getIntoIdentifier(), e);
  XMLQM_EXCEPTION_LIST(node, EndHandler, e);
  Handler->setRetElement(e);
}

} // namespace tarpan
