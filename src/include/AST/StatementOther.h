// OS/VS statements (ON, TRANSFORM, EXAMINE, EXHIBIT), report-writer
// statements, and the tracing and debugging statements.
#ifndef QMCOB_AST_STATEMENTOTHER_H
#define QMCOB_AST_STATEMENTOTHER_H

#include "AST/Statement.h"

namespace qmcob {

// Holds the operands of COBOL statements in AST nodes. A constructor hands the statement kind to
// the Statement base; the remaining parts arrive through setters, or as constructor arguments in
// the report-writer nodes. Operands are kept as plain pointers, so what they point to has to live
// as long as the node is used.
class OnStatement : public Statement {
public:
  // The kind has to match the one given to QMCOB_STMT_CLASSOF below; change both together.
  explicit OnStatement(Node *node) : Statement(node, ST_ON) {}
  QMCOB_GETSET(Expression *, OnExpr, OnExpr)
  QMCOB_LIST_FIELD(UntilStmtList, UntilStmt, UntilStmts, StmtList)
  QMCOB_LIST_FIELD(ElseStmtList, ElseStmt, ElseStmts, StmtList)
  QMCOB_GETSET(Expression *, EveryExpr, EveryExpr)
  QMCOB_GETSET(Expression *, UntilExpr, UntilExpr)
  QMCOB_GETSET(Condition *, Condition, Cond)
  QMCOB_GETSET(Statement *, AddStmt, AddStmt)
  QMCOB_STMT_CLASSOF(ST_ON)

private:
  Expression *OnExpr = nullptr;
  // A list of statements, paired with ElseStmts; the operand of UNTIL is the separate UntilExpr.
  StmtList *UntilStmts = nullptr;
  StmtList *ElseStmts = nullptr;
  // ON 2 AND EVERY 3 UNTIL 9 selects the 2nd, 5th and 8th execution. The EVERY and UNTIL phrases
  // are optional in the language, so a reader has to allow for null in both fields.
  Expression *EveryExpr = nullptr;
  Expression *UntilExpr = nullptr;
  Condition *Cond = nullptr;
  Statement *AddStmt = nullptr;
};

class TransformStatement : public Statement {
public:
  explicit TransformStatement(Node *node) : Statement(node, ST_TRANSFORM) {}
  QMCOB_GETSET(Expression *, TransformExpr, TransformExpr)
  QMCOB_GETSET(Expression *, FromExpr, FromExpr)
  QMCOB_GETSET(Expression *, ToExpr, ToExpr)
  QMCOB_GETSET(Statement *, InspectStmt, InspectStmt)
  QMCOB_STMT_CLASSOF(ST_TRANSFORM)

private:
  // The mapping goes character by character: FROM "AB" TO "XY" turns "BAD" into "YXD".
  Expression *TransformExpr = nullptr;
  Expression *FromExpr = nullptr;
  Expression *ToExpr = nullptr;
  Statement *InspectStmt = nullptr;
};

enum ExamineType : std::uint32_t {
  EXA_NONE = 0,
  EXA_TALLYING = 1,
  EXA_REPLACING = 2
};

// Plain alternatives, not bit flags: EXO_LEADING is 3 but does not mean EXO_UNTIL_FIRST (1) with
// EXO_ALL (2), so compare whole values.
enum ExamineOptionType : std::uint32_t {
  EXO_NONE = 0,
  EXO_UNTIL_FIRST = 1,
  EXO_ALL = 2,
  EXO_LEADING = 3,
  EXO_FIRST = 4
};

class ExamineStatement : public Statement {
public:
  explicit ExamineStatement(Node *node) : Statement(node, ST_EXAMINE) {}
  QMCOB_GETSET(ExamineType, ExamType, ExamType)
  QMCOB_GETSET(Expression *, ExamineExpr, ExamineExpr)
  QMCOB_GETSET(ExamineOptionType, OptionType, OptionType)
  QMCOB_GETSET(Expression *, OptExpr, OptExpr)
  QMCOB_GETSET(Expression *, ByExpr, ByExpr)
  QMCOB_GETSET(Statement *, MoveStmt, MoveStmt)
  QMCOB_GETSET(Statement *, InspectStmt, InspectStmt)
  QMCOB_STMT_CLASSOF(ST_EXAMINE)

private:
  ExamineType ExamType = EXA_NONE;
  Expression *ExamineExpr = nullptr;
  ExamineOptionType OptionType = EXO_NONE;
  Expression *OptExpr = nullptr;
  // Null until set. BY is required with REPLACING but optional with TALLYING, so test it before
  // use.
  Expression *ByExpr = nullptr;
  Statement *MoveStmt = nullptr;
  Statement *InspectStmt = nullptr;
};

enum ExhibitType : std::uint32_t {
  EXH_NONE = 0,
  EXH_NAMED = 1,
  EXH_CHANGED = 2,
  // Equals EXH_NAMED | EXH_CHANGED (1 | 2 = 3), a relation that renumbering would break.
  EXH_CHANGED_NAMED = 3
};

class ExhibitStatement : public Statement {
public:
  explicit ExhibitStatement(Node *node) : Statement(node, ST_EXHIBIT) {}
  QMCOB_GETSET(ExhibitType, ExhibitType, Type)
  QMCOB_LIST_FIELD(ExhibitExprList, ExhibitExpr, ExhibitExprs, ExprList)
  void setConvertStmtList(StmtList *l) { ConvertStmts = l; }
  QMCOB_LIST_RANGE(ConvertStmtList, ConvertStmts, StmtListIt, "")
  QMCOB_LIST_ADD(ConvertStmt, ConvertStmts, StmtList)
  QMCOB_STMT_CLASSOF(ST_EXHIBIT)

private:
  ExhibitType Type = EXH_NONE;
  ExprList *ExhibitExprs = nullptr;
  // setConvertStmtList swaps this pointer without merging, so statements added earlier are no
  // longer reached from this node.
  StmtList *ConvertStmts = nullptr;
};

class RwGenerateStatement : public Statement {
public:
  RwGenerateStatement(Node *node, ReportIdentifierExpression *name)
      : Statement(node, ST_RW_GENERATE), FileName(name) {}
  QMCOB_GETSET(ReportIdentifierExpression *, FileName, FileName)
  QMCOB_GETSET(DataIdentifierExpression *, RecordName, RecordName)
  QMCOB_STMT_CLASSOF(ST_RW_GENERATE)

private:
  // Names a report, as its type shows, despite the field's name. It has no default and comes from
  // the constructor.
  ReportIdentifierExpression *FileName;
  // Not a constructor argument, so it is null unless the setter is called.
  DataIdentifierExpression *RecordName = nullptr;
};

class RwInitiateStatement : public Statement {
public:
  RwInitiateStatement(Node *node, ReportIdentList *reports, Word *upon)
      : Statement(node, ST_RW_INITIATE), InitiateNames(reports),
        UponName(upon) {}
  ReportIdentList *getInitiateNameList() const { return InitiateNames; }
  QMCOB_LIST_RANGE(InitiateNameList, InitiateNames, ReportIdentListIt,
                   "NULL Reference")
  QMCOB_GETTER(Word *, UponName, UponName)
  QMCOB_STMT_CLASSOF(ST_RW_INITIATE)

private:
  // The caller's own list, not a copy: later changes to that list show up here.
  ReportIdentList *InitiateNames;
  Word *UponName;
};

class RwTerminateStatement : public Statement {
public:
  RwTerminateStatement(Node *node, ReportIdentList *reports)
      : Statement(node, ST_RW_TERMINATE), TerminateNames(reports) {}
  ReportIdentList *getTerminateNameList() const { return TerminateNames; }
  QMCOB_LIST_RANGE(TerminateNameList, TerminateNames, ReportIdentListIt,
                   "NULL Reference")
  QMCOB_STMT_CLASSOF(ST_RW_TERMINATE)

private:
  // Shared with the caller in the same way as the list in RwInitiateStatement.
  ReportIdentList *TerminateNames;
};

// These classes have no operands to declare, so the macro is given just a class name and a
// statement kind.
QMCOB_PLAIN_STATEMENT(RwSuppressStatement, ST_RW_SUPPRESS)
QMCOB_PLAIN_STATEMENT(ReadyTraceStatement, ST_READY_TRACE)
QMCOB_PLAIN_STATEMENT(ResetTraceStatement, ST_RESET_TRACE)
QMCOB_PLAIN_STATEMENT(StackAddrStatement, ST_STACK_ADDR)
QMCOB_PLAIN_STATEMENT(QmdebugStatement, ST_QMDEBUG)

} // namespace qmcob

#endif
