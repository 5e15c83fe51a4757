// CANCEL, CLOSE, CONTINUE, DELETE, DISPLAY, ENTRY, EXIT, EXIT PROGRAM, EXIT
// PERFORM, GOBACK, GO TO, NEXT SENTENCE, READY TRACE and RESET TRACE. Names
// are written as the programmer wrote them.
#include "XMLQmMiner.h"

namespace tarpan {

// The statements written as a bare element.
#define XMLQM_BARE_STATEMENT(Class, Tag)                                       \
  void XMLQmMiner::visit(Class *) { Handler->setRetElement(newElement(Tag)); }
// Each use expands to a complete visit, so it takes no semicolon. The node is not even named, so
// operands, such as the program names of a CANCEL, do not reach the XML.
XMLQM_BARE_STATEMENT(CancelStatement, "CANCEL_STATEMENT")
XMLQM_BARE_STATEMENT(ContinueStatement, "CONTINUE_STATEMENT")
XMLQM_BARE_STATEMENT(ExitStatement, "EXIT_STATEMENT")
XMLQM_BARE_STATEMENT(ExitProgramStatement, "EXIT_PROGRAM_STATEMENT")
XMLQM_BARE_STATEMENT(ExitPerformStatement, "EXIT_PERFORM_STATEMENT")
XMLQM_BARE_STATEMENT(GobackStatement, "GOBACK_STATEMENT")
XMLQM_BARE_STATEMENT(NextSentenceStatement, "NEXT_SENTENCE_STATEMENT")
XMLQM_BARE_STATEMENT(ReadyTraceStatement, "READY_TRACE_STATEMENT")
XMLQM_BARE_STATEMENT(ResetTraceStatement, "RESET_TRACE_STATEMENT")
#undef XMLQM_BARE_STATEMENT

void XMLQmMiner::visit(CloseStatement *node) {
  XMLElement *e = newElement("CLOSE_STATEMENT");
  // The file entries are direct children of the statement, with no list wrapper.
  if (node->getCloseFileListSize() > 0)
    appendEach(node->getCloseFileListBegin(), node->getCloseFileListEnd(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(CloseFile *node) {
  XMLElement *e = newElement("CLOSE_FILE_ENTRY");
  wordElement("FILE_NAME", node->getFileName(), e, true);
  // Each option shows only by the presence of its word: CLOSE F WITH LOCK gives FILE_NAME and
  // LOCK.
  flagElement("REEL", node->getReelWord(), e);
  flagElement("UNIT", node->getUnitWord(), e);
  flagElement("LOCK", node->getLockWord(), e);
  // COBOL has this word only in WITH NO REWIND, so the element means that the file is not rewound.
  // The OPEN visit writes the same phrase as "NO_REWIND".
  flagElement("REWIND", node->getRewindWord(), e);
  flagElement("REMOVAL", node->getRemovalWord(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(DeleteStatement *node) {
  XMLElement *e = newElement("DELETE_STATEMENT");
  // The INVALID KEY phrases come before the file name here, and the name is tagged "FILE", where
  // READ, START and RETURN write "FILE_NAME" first. Readers of the XML depend on both.
  if (node->getInvalidKeyHandlerSize() > 0)
    listWrapper("EXCEPTION_LIST", "ExcpList", node->getInvalidKeyHandlerSize(),
                node->getInvalidKeyHandlerBegin(),
                node->getInvalidKeyHandlerEnd(), e);
  wordElement("FILE", node->getFileName(), e, true);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(DisplayStatement *node) {
  XMLElement *e = newElement("DISPLAY_STATEMENT");
  // One DISPLAY_ITEM wraps the whole operand list; it is not repeated for each operand.
  if (node->getIdenLiterListSize() > 0)
    listWrapper("DISPLAY_ITEM", "ExprList", node->getIdenLiterListSize(),
                node->getIdenLiterListBegin(), node->getIdenLiterListEnd(), e);
  wordElement("UPON", node->getUponName(), e, true);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(EntryStatement *node) {
  XMLElement *e = newElement("ENTRY_STATEMENT");
  holder("ENTRY_NAME", node->getEntryLiter(), e);
  appendChild(node->getParameters(), e);
  Handler->setRetElement(e);
}

// The procedure names are not written; DEPENDING ON is.
void XMLQmMiner::visit(GotoStatement *node) {
  XMLElement *e = newElement("GOTO_STATEMENT");
  // GO TO P1 P2 DEPENDING ON N keeps only N.
  holder("DEPENDING_ON", node->getDependingName(), e);
  Handler->setRetElement(e);
}

} // namespace tarpan
