// The statement base with its kind, and the exception phrases (ON SIZE
// ERROR, AT END, INVALID KEY and the like) that statements carry.
#ifndef QMCOB_AST_STATEMENT_H
#define QMCOB_AST_STATEMENT_H

#include "AST/Condition.h"

namespace qmcob {

class Section;
class Paragraph;

// The statement kinds of the AST: the AST columns of StatementTable.def.
enum StatementType : std::uint32_t {
#define QM_BACK_STATEMENT(Kind, Number, ...) Kind = Number,
#include "StatementTable.def"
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
