// The statement base with its kind, and the exception phrases (ON SIZE
// ERROR, AT END, INVALID KEY and the like) that statements carry.
#ifndef QMCOB_AST_STATEMENT_H
#define QMCOB_AST_STATEMENT_H

#include "AST/Condition.h"

namespace qmcob {

class Section;
class Paragraph;

enum StatementType : std::uint32_t {
  ST_NONE = 0,
  ST_ACCEPT = 1,
  ST_ADD = 2,
  ST_ALTER = 3,
  ST_CALL = 4,
  ST_CANCEL = 5,
  ST_CLOSE = 6,
  ST_COMPUTE = 7,
  ST_CONTINUE = 8,
  ST_DELETE = 9,
  ST_DISPLAY = 10,
  ST_DIVIDE = 11,
  ST_ENTRY = 13,
  ST_EVALUATE = 14,
  ST_EXIT = 17,
  ST_EXIT_PROGRAM = 18,
  ST_GOTO = 19,
  ST_GOBACK = 20,
  ST_IF = 21,
  ST_INITIALIZE = 22,
  ST_INSPECT = 23,
  ST_MERGE = 24,
  ST_MOVE = 25,
  ST_MULTIPLY = 26,
  ST_OPEN = 27,
  ST_PERFORM = 28,
  ST_READ = 29,
  ST_RELEASE = 30,
  ST_RETURN = 31,
  ST_REWRITE = 32,
  ST_SEARCH = 33,
  ST_SET = 34,
  ST_SORT = 35,
  ST_START = 36,
  ST_STOP = 37,
  ST_STRING = 38,
  ST_SUBTRACT = 39,
  ST_UNSTRING = 40,
  ST_WRITE = 42,
  ST_XML_GENERATE = 43,
  ST_XML_PARSE = 44,
  ST_NEXT_SENTENCE = 45,
  ST_READY_TRACE = 46,
  ST_RESET_TRACE = 47,
  ST_INNER_BRANCH = 48,
  ST_INNER_EXIT = 49,
  ST_INNER_REGISTER_EXCEPTION = 50,
  ST_INNER_WHEN = 51,
  ST_INNER_SEARCH_WHEN = 52,
  ST_STACK_ADDR = 53,
  ST_QMDEBUG = 54,
  ST_RW_GENERATE = 55,
  ST_RW_INITIATE = 56,
  ST_RW_TERMINATE = 57,
  ST_RW_SUPPRESS = 58,
  ST_EXIT_PERFORM = 60,
  ST_ON = 61,
  ST_TRANSFORM = 62,
  ST_EXAMINE = 63,
  ST_EXHIBIT = 64
};

// The type test of a statement class of kind `Kind`.
#define QMCOB_STMT_CLASSOF(Kind)                                               \
  static bool classof(const Statement *s) { return s->getType() == Kind; }

// A statement class without members of its own.
#define QMCOB_PLAIN_STATEMENT(Class, Kind)                                     \
  class Class : public Statement {                                             \
  public:                                                                      \
    explicit Class(Node *node) : Statement(node, Kind) {}                      \
    QMCOB_STMT_CLASSOF(Kind)                                                   \
  };

class Statement : public Node {
public:
  Statement(Node *node, StatementType type) : Node(node), Type(type) {}

  StatementType getType() const { return Type; }
  void setOuterSection(Section *s) { OuterSection = s; }
  Section *getOuterSection() const { return OuterSection; }

  // A copy for a copied section: PERFORM, IF and EVALUATE are copied with
  // their statement lists; any other statement is shared.
  Statement *createCopyStmt(Word *first, Word *thru);

private:
  StatementType Type;
  Section *OuterSection = nullptr;
};

enum ExceptionType : std::uint32_t {
  EXT_NONE = 0,
  EXT_ON_EXCEPTION = 1,
  EXT_SIZE_ERROR = 2,
  EXT_AT_END = 3,
  EXT_INVALID_KEY = 4,
  EXT_OVERFLOW = 5,
  EXT_END_OF_PAGE = 6
};

class ExceptionHandler : public Node {
public:
  ExceptionHandler(Node *node, ExceptionType type, StmtList *stmts, bool notOn)
      : Node(node), Type(type), ImperStmtList(stmts), NotOn(notOn) {}
  ExceptionType getType() const { return Type; }
  QMCOB_LIST_RANGE(ImperStmtList, ImperStmtList, StmtListIt, "NULL Reference")
  bool isNotOn() const { return NotOn; }

private:
  ExceptionType Type;
  StmtList *ImperStmtList;
  bool NotOn;
};

// The first and THRU procedures of a range, each a section or a paragraph:
// the first one added is the first procedure, every later one the THRU.
class ProcedureRange {
public:
  void addSection(Section *s) {
    if (!BeginSection && !BeginParagraph)
      BeginSection = s;
    else
      ThruSection = s;
  }
  void addParagraph(Paragraph *p) {
    if (!BeginSection && !BeginParagraph)
      BeginParagraph = p;
    else
      ThruParagraph = p;
  }

protected:
  Section *BeginSection = nullptr;
  Section *ThruSection = nullptr;
  Paragraph *BeginParagraph = nullptr;
  Paragraph *ThruParagraph = nullptr;
};

} // namespace qmcob

#endif
