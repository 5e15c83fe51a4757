// The statement dispatch, the exception phrases and the rounded operand.
#include "XMLQmMiner.h"

namespace tarpan {

// Each kind with a visit of its own, and the class of that visit. The kinds
// missing here (ENTER, EXAMINE, USE, the IDMS statements, the report
// writer's SET, the stack-address, string-reference and debugger statements,
// the error placeholder and any other value) write nothing.
#define XMLQM_STATEMENT_KINDS(K)                                               \
  K(STMT_ACCEPT, AcceptStatement)                                              \
  K(STMT_ADD, AddStatement)                                                    \
  K(STMT_ALTER, AlterStatement)                                                \
  K(STMT_CALL, CallStatement)                                                  \
  K(STMT_CANCEL, CancelStatement)                                              \
  K(STMT_CLOSE, CloseStatement)                                                \
  K(STMT_COMPUTE, ComputeStatement)                                            \
  K(STMT_CONTINUE, ContinueStatement)                                          \
  K(STMT_DELETE, DeleteStatement)                                              \
  K(STMT_DISPLAY, DisplayStatement)                                            \
  K(STMT_DIVIDE, DivideStatement)                                              \
  K(STMT_ENTRY, EntryStatement)                                                \
  K(STMT_EVALUATE, EvaluateStatement)                                          \
  K(STMT_EXIT, ExitStatement)                                                  \
  K(STMT_EXIT_PROGRAM, ExitProgramStatement)                                   \
  K(STMT_GOTO, GotoStatement)                                                  \
  K(STMT_GOBACK, GobackStatement)                                              \
  K(STMT_IF, IfStatement)                                                      \
  K(STMT_INITIALIZE, InitializeStatement)                                      \
  K(STMT_INSPECT, InspectStatement)                                            \
  K(STMT_MERGE, MergeStatement)                                                \
  K(STMT_MOVE, MoveStatement)                                                  \
  K(STMT_MULTIPLY, MultiplyStatement)                                          \
  K(STMT_OPEN, OpenStatement)                                                  \
  K(STMT_PERFORM, PerformStatement)                                            \
  K(STMT_READ, ReadStatement)                                                  \
  K(STMT_RELEASE, ReleaseStatement)                                            \
  K(STMT_RETURN, ReturnStatement)                                              \
  K(STMT_REWRITE, RewriteStatement)                                            \
  K(STMT_SEARCH, SearchStatement)                                              \
  K(STMT_SET, SetStatement)                                                    \
  K(STMT_SORT, SortStatement)                                                  \
  K(STMT_START, StartStatement)                                                \
  K(STMT_STOP, StopStatement)                                                  \
  K(STMT_STRING, StringStatement)                                              \
  K(STMT_SUBTRACT, SubtractStatement)                                          \
  K(STMT_UNSTRING, UnstringStatement)                                          \
  K(STMT_WRITE, WriteStatement)                                                \
  K(STMT_NEXT_SENTENCE, NextSentenceStatement)                                 \
  K(STMT_READY_TRACE, ReadyTraceStatement)                                     \
  K(STMT_RESET_TRACE, ResetTraceStatement)                                     \
  K(STMT_XML_GEN, XMLGenerateStatement)                                        \
  K(STMT_XML_PARSE, XMLParseStatement)                                         \
  K(STMT_EXIT_PERFORM, ExitPerformStatement)                                   \
  K(STMT_RW_GENERATE, RwGenerateStatement)                                     \
  K(STMT_RW_INITIATE, RwInitiateStatement)                                     \
  K(STMT_RW_TERMINATE, RwTerminateStatement)                                   \
  K(STMT_RW_SUPPRESS, RwSuppressStatement)                                     \
  K(STMT_EXEC_SQL, ExecStatement)                                              \
  K(STMT_EXEC_SQL_INCLUDE, ExecStatement)                                      \
  K(STMT_EXEC_CICS, ExecStatement)

// Control passes by kind to the visit of the concrete statement class, and that visit leaves its
// element with Handler through setRetElement. This method builds an element itself only for
// STMT_CLASSIC.
void XMLQmMiner::visit(Statement *node) {
  switch (node->getType()) {
// The cast picks the overload: without it the call would resolve to this same method and recurse
// without end. static_cast checks nothing at run time, so each pair in the table must name the
// class the node was really built as. Several kinds may share a class, as the three EXEC kinds do,
// but a kind listed twice is a duplicate case label and does not compile.
#define XMLQM_DISPATCH(Kind, Class)                                            \
  case Kind:                                                                   \
    visit(static_cast<Class *>(node));                                         \
    return;
    // Each table row becomes one case; K(STMT_ADD, AddStatement) turns into a case STMT_ADD that
    // calls visit with an AddStatement pointer and returns. A new statement kind therefore needs a
    // row in the table and a visit for its class, with no change here.
    XMLQM_STATEMENT_KINDS(XMLQM_DISPATCH)
#undef XMLQM_DISPATCH
  case STMT_CLASSIC:
    // Every OS/VS statement is the same empty element.
    Handler->setRetElement(newElement("OSVS_COBOL_STATEMENT"));
    return;
  // Unlike the expression dispatch, which calls internalError for a kind it does not know, this
  // one returns silently and sets no element. A kind left out of the table gives no diagnostic at
  // run time.
  default:
    return;
  }
}

void XMLQmMiner::visit(ExceptionHandler *node) {
  // Indexed by the handler's type value, so the order of the words must follow that enumeration.
  // The first entry is an empty string and not null because the chosen entry initialises a
  // std::string.
  static const char *const Words[] = {"",       "ON_EXCEPTION", "ON_SIZE_ERROR",
                                      "AT_END", "INVALID_KEY",  "ON_OVERFLOW",
                                      "AT_END_OF_PAGE"};
  XMLElement *e = newElement("EXCEPTION");
  // The unsigned cast lets one comparison guard both ends of the table: a type of -1 becomes a
  // huge value, fails the test against 7 and gives the empty word.
  unsigned kind = static_cast<unsigned>(node->getType());
  std::string word = kind < sizeof Words / sizeof *Words ? Words[kind] : "";
  // Type 3 gives "AT_END", or "NOT_AT_END" when negated. An empty word stays empty, since the
  // prefix alone would leave a bare "NOT_".
  if (!word.empty() && node->getIsNegate())
    word = "NOT_" + word;
  // TYPE is requested even for an empty word, and takes its position from the whole handler.
  textElement("TYPE", word, node, e);
  // A phrase without statements keeps its EXCEPTION element, with nothing added after TYPE.
  if (node->getImperStmtListSize() > 0)
    appendStatements(node->getImperStmtListBegin(),
                     node->getImperStmtListEnd(), e);
  // Set last because the visits of nested statements hand over their elements through the same
  // Handler call; an earlier setting could be replaced by one of theirs.
  Handler->setRetElement(e);
}

// The operand's own element; the ROUNDED word is not written.
void XMLQmMiner::visit(RoundedExpression *node) {
  // The operand's visit sets the returned element, so the caller receives it with no wrapper
  // around it. Without an operand nothing is set.
  if (node->first)
    visit(node->first);
}

} // namespace tarpan
