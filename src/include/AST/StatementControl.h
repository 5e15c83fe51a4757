// Statements that transfer control or choose between statement lists, and
// the inner statements of the control-flow graph builder.
#ifndef QMCOB_AST_STATEMENTCONTROL_H
#define QMCOB_AST_STATEMENTCONTROL_H

#include "AST/Statement.h"

namespace qmcob {

// Describes the statements that jump, call, loop or choose, as tree nodes that point to their
// operands. The constructors store what the source gives, with procedures still as names; resolved
// sections and paragraphs and the flow-graph blocks start null and are filled in afterwards, so
// they mean nothing before that. Each statement class hands its fixed ST_ kind to Statement, and
// classof tests it. PERFORM, IF and EVALUATE also declare typed copy methods, the counterparts of
// Statement::createCopyStmt. The Inner classes at the end carry sections, procedures or WHEN parts
// in statement form.
class Declaratives;

// Stored apart from the operands: the PerformStatement constructor does not check that the form
// and the pointers given with it agree.
enum PerformStmtType : std::uint32_t {
  PST_NONE = 0,
  PST_SIMPLE = 1,
  PST_TIMES = 2,
  PST_UNTIL = 3,
  PST_VARYING = 4
};

// In COBOL, TEST BEFORE checks the condition ahead of the body, so a condition that is true at the
// start means no pass at all; TEST AFTER gives at least one pass.
enum PerformTestType : std::uint32_t {
  PTT_NONE = 0,
  PTT_BEFORE = 1,
  PTT_AFTER = 2
};

// The range of an out-of-line PERFORM, first by name, then resolved. The order of resolving
// matters, because ProcedureRange fills the Begin slot first: for PERFORM A THRU B with paragraph
// A and section B, adding A and then B gives BeginParagraph = A and ThruSection = B, while adding
// B first would make it the beginning.
class PerformProcedure : public Node, public ProcedureRange {
public:
  PerformProcedure(Node *node, QualifiedWord *first, QualifiedWord *thru)
      : Node(node), ProcedureName1(first), ProcedureName2(thru) {}

  QMCOB_GETSET(QualifiedWord *, ProcedureName1, ProcedureName1)
  QMCOB_GETTER(QualifiedWord *, ProcedureName2, ProcedureName2)
  QMCOB_GETSET(Section *, BeginSection, BeginSection)
  QMCOB_GETSET(Section *, ThruSection, ThruSection)
  QMCOB_GETSET(Paragraph *, BeginParagraph, BeginParagraph)
  QMCOB_GETSET(Paragraph *, ThruParagraph, ThruParagraph)

  // A new, unresolved range; a given word replaces the name it stands for.
  PerformProcedure *createCopyPerformProc(Word *first, Word *thru);

private:
  QualifiedWord *ProcedureName1;
  QualifiedWord *ProcedureName2;
};

class PerformTest : public Node {
public:
  PerformTest(Node *node, PerformTestType type) : Node(node), Type(type) {}
  PerformTestType getType() const { return Type; }

private:
  PerformTestType Type;
};

// One VARYING or AFTER phrase, with its own end condition. In COBOL the first phrase is the
// outermost loop: VARYING I FROM 1 BY 1 UNTIL I > 2 AFTER J FROM 1 BY 1 UNTIL J > 3 runs the body
// 2 * 3 = 6 times, with J changing fastest.
class PerformVarying : public Node {
public:
  PerformVarying(Node *node, IdentifierExpression *varying, Expression *from,
                 Expression *by, Condition *until)
      : Node(node), Varying(varying), From(from), By(by), Until(until) {}
  QMCOB_GETTER(IdentifierExpression *, VaryingIdentifier, Varying)
  QMCOB_GETTER(Expression *, FromIdentifier, From)
  QMCOB_GETTER(Expression *, ByIdentifier, By)
  QMCOB_GETTER(Condition *, UntilCondition, Until)

private:
  IdentifierExpression *Varying;
  Expression *From;
  Expression *By;
  Condition *Until;
};

class PerformStatement : public Statement {
public:
  // COBOL lets a PERFORM either name a range or hold inline statements; both pointers are stored
  // without a check that just one is set.
  PerformStatement(Node *node, PerformStmtType type, PerformProcedure *range,
                   StmtList *inlineStmts, Expression *times, PerformTest *test,
                   PfmVryingList *phrases, Condition *until)
      : Statement(node, ST_PERFORM), Type(type), ProcedureName(range),
        InlineStatements(inlineStmts), TimesInteger(times), Test(test),
        PhraseList(phrases), UntilCondition(until) {}

  // Hides Statement::getType. Through a PerformStatement pointer this gives the PERFORM form,
  // through a Statement pointer the kind ST_PERFORM; classof takes a Statement pointer and so
  // still tests the kind.
  PerformStmtType getType() const { return Type; }
  QMCOB_GETTER(PerformProcedure *, ProcedureName, ProcedureName)
  QMCOB_LIST_RANGE(InlineStatements, InlineStatements, StmtListIt,
                   "NULL Reference")
  QMCOB_LIST_ADD(InlineStatement, InlineStatements, StmtList)
  QMCOB_GETTER(Expression *, TimesInteger, TimesInteger)
  QMCOB_GETTER(PerformTest *, Test, Test)
  QMCOB_LIST_RANGE(PhraseList, PhraseList, PfmVryingListIt, "NULL Reference")
  PfmVryingListReverseIt getPhraseListRBegin() const {
    // The reverse iterators give the phrases from last to first, inner loops ahead of the loops
    // around them. They need a phrase list, so a PERFORM without one must not get here.
    if (!PhraseList)
      QM_UNREACHABLE("NULL Reference");
    return PhraseList->rbegin();
  }
  PfmVryingListReverseIt getPhraseListREnd() const {
    if (!PhraseList)
      QM_UNREACHABLE("NULL Reference");
    return PhraseList->rend();
  }
  QMCOB_GETTER(Condition *, UntilCondition, UntilCondition)
  bool getIsSortMerge() const { return IsSortMerge; }
  QMCOB_GETSET(llvm::Value *, InlineRetAddr, InlineRetAddr)

  // The copy with its own range and statement lists.
  PerformStatement *createCopyPerformStmt(Word *first, Word *thru);

  QMCOB_STMT_CLASSOF(ST_PERFORM)

private:
  PerformStmtType Type;
  PerformProcedure *ProcedureName;
  StmtList *InlineStatements;
  Expression *TimesInteger;
  PerformTest *Test;
  PfmVryingList *PhraseList;
  Condition *UntilCondition;
  bool IsSortMerge = false;
  // Null until set. There is one slot per statement, so a second set replaces the first value.
  llvm::Value *InlineRetAddr = nullptr;
};

class IfStatement : public Statement {
public:
  // Nested statements hang only from these two lists, so a walk over all statements has to go down
  // into both.
  IfStatement(Node *node, Condition *cond, StmtList *thenStmts,
              StmtList *elseStmts)
      : Statement(node, ST_IF), Cond(cond), IfStmtList(thenStmts),
        ElseStmtList(elseStmts) {}

  QMCOB_GETTER(Condition *, Condition, Cond)
  QMCOB_LIST_RANGE(IfStmtList, IfStmtList, StmtListIt, "NULL Reference")
  QMCOB_LIST_RANGE(ElseStmtList, ElseStmtList, StmtListIt, "NULL Reference")

  IfStatement *createCopyIfStmt(Word *first, Word *thru);

  QMCOB_STMT_CLASSOF(ST_IF)

private:
  Condition *Cond;
  StmtList *IfStmtList;
  StmtList *ElseStmtList;
};

enum EvalSubType : std::uint32_t {
  EST_NONE = 0,
  EST_EXPRESSION = 1,
  EST_CONDITION = 2,
  EST_TRUE = 3,
  EST_FALSE = 4
};

// The numbers do not line up with EvalSubType: 3 and 4 are true and false in both, but 2 is a
// condition there and a negated expression here, so one must not be cast to the other.
enum EvalObjectType : std::uint32_t {
  EOT_NONE = 0,
  EOT_EXPRESSION = 1,
  EOT_NOT_EXPRESSION = 2,
  EOT_TRUE = 3,
  EOT_FALSE = 4,
  EOT_ANY = 5,
  EOT_CONDITION = 6
};

enum EvalWhenType : std::uint32_t {
  EWT_NONE = 0,
  EWT_WHEN = 1,
  EWT_OTHER = 2
};

// Type tells which of Expr and Cond to read; the constructor does not check that the matching
// pointer is set.
class EvaluateSubject : public Node {
public:
  EvaluateSubject(Node *node, EvalSubType type, Expression *expr,
                  Condition *cond)
      : Node(node), Type(type), Expr(expr), Cond(cond) {}
  EvalSubType getType() const { return Type; }
  QMCOB_GETTER(Expression *, Expr, Expr)
  QMCOB_GETTER(Condition *, Cond, Cond)

private:
  EvalSubType Type;
  Expression *Expr;
  Condition *Cond;
};

// One operand of a WHEN phrase. Front and Rear are the ends of a THRU range: WHEN 1 THRU 5 has 1
// in Front and 5 in Rear, and COBOL counts both ends as matching.
class EvaluateObject : public Node {
public:
  // The condition comes before the expressions here, but after the expression in EvaluateSubject.
  // Null arguments hide a mix-up from the compiler.
  EvaluateObject(Node *node, EvalObjectType type, Condition *cond,
                 Expression *front, Expression *rear)
      : Node(node), Type(type), Cond(cond), Front(front), Rear(rear) {}
  EvalObjectType getType() const { return Type; }
  QMCOB_GETTER(Condition *, Condition, Cond)
  QMCOB_GETTER(Expression *, FrontExpression, Front)
  QMCOB_GETTER(Expression *, RearExpression, Rear)

private:
  EvalObjectType Type;
  Condition *Cond;
  Expression *Front;
  Expression *Rear;
};

// One WHEN phrase. Its objects pair with the subjects of the statement by position: under EVALUATE
// A ALSO B, WHEN 1 ALSO 2 compares A with 1 and B with 2, and both must match.
class EvaluateWhen : public Node {
public:
  EvaluateWhen(Node *node, EvalWhenType type, EvalObjList *objects)
      : Node(node), Type(type), WhenObjList(objects) {}
  EvalWhenType getType() const { return Type; }
  QMCOB_LIST_RANGE(WhenObjList, WhenObjList, EvalObjListIt, "NULL Reference")

private:
  EvalWhenType Type;
  EvalObjList *WhenObjList;
};

// WHEN phrases written in a row share one statement list: WHEN 1 WHEN 2 followed by a MOVE is one
// case with two phrases, and either of them selects it.
class EvaluateCase : public Node {
public:
  EvaluateCase(Node *node, EvalWhenList *whens, StmtList *stmts)
      : Node(node), WhenList(whens), WhenStmtList(stmts) {}
  QMCOB_LIST_RANGE(WhenList, WhenList, EvalWhenListIt, "NULL Reference")
  EvalWhenList *getWhenList() const {
    // Hands out the list itself, not a copy, so a change made through the pointer changes this
    // case too.
    QM_ASSERT(WhenList, "NULL Reference");
    return WhenList;
  }
  QMCOB_LIST_RANGE(WhenStmtList, WhenStmtList, StmtListIt, "NULL Reference")
  StmtList *getWhenStmtList() const {
    QM_ASSERT(WhenStmtList, "NULL Reference");
    return WhenStmtList;
  }

  EvaluateCase *createCopyEvaluateCase(Word *first, Word *thru);

private:
  EvalWhenList *WhenList;
  StmtList *WhenStmtList;
};

// COBOL tries the cases in order, runs the first that matches and then leaves the statement, so
// the order of WhenCaseList carries meaning.
class EvaluateStatement : public Statement {
public:
  EvaluateStatement(Node *node, EvalSubList *subjects, EvalCaseList *cases)
      : Statement(node, ST_EVALUATE), SubjectList(subjects),
        WhenCaseList(cases) {}
  QMCOB_LIST_RANGE(SubjectList, SubjectList, EvalSubListIt, "NULL Reference")
  EvalSubList *getSubjectList() const {
    QM_ASSERT(SubjectList, "NULL Reference");
    return SubjectList;
  }
  QMCOB_LIST_RANGE(WhenCaseList, WhenCaseList, EvalCaseListIt,
                   "NULL Reference")

  EvaluateStatement *createCopyEvaluateStmt(Word *first, Word *thru);

  QMCOB_STMT_CLASSOF(ST_EVALUATE)

private:
  EvalSubList *SubjectList;
  EvalCaseList *WhenCaseList;
};

// In COBOL a serial SEARCH starts at the current value of the index, which the program sets
// beforehand; SEARCH ALL needs no start value but relies on the table being ordered by its keys.
enum SearchStmtType : std::uint32_t {
  SST_NONE = 0,
  SST_SERIAL = 1,
  SST_ALL = 2
};

class SearchWhen : public Node {
public:
  SearchWhen(Node *node, Condition *cond, StmtList *stmts)
      : Node(node), Cond(cond), StatementList(stmts) {}
  QMCOB_GETTER(Condition *, Condition, Cond)
  StmtList *getStatementList() const { return StatementList; }
  QMCOB_LIST_RANGE(StatementList, StatementList, StmtListIt, "NULL Reference")

private:
  Condition *Cond;
  // When this is null, getStatementList returns null, while the list getters of EvaluateCase
  // assert.
  StmtList *StatementList;
};

class SearchStatement : public Statement {
public:
  // The table and the VARYING item have the same type and stand first and last, so swapped
  // arguments still compile.
  SearchStatement(Node *node, SearchStmtType type, IdentifierExpression *table,
                  SrchWhenList *whens, ExcpList *atEnd,
                  IdentifierExpression *varying)
      : Statement(node, ST_SEARCH), Type(type), SearchIdentifier(table),
        VaryingIdentifier(varying), WhenList(whens), AtHandler(atEnd) {}

  SearchStmtType getType() const { return Type; }
  QMCOB_GETTER(IdentifierExpression *, SearchIdentifier, SearchIdentifier)
  QMCOB_GETTER(IdentifierExpression *, VaryingIdentifier, VaryingIdentifier)
  QMCOB_LIST_RANGE(WhenList, WhenList, SrchWhenListIt, "NULL Reference")
  QMCOB_LIST_RANGE(AtHandler, AtHandler, ExcpListIt, "NULL Reference")
  QMCOB_GETSET(CFGBlock *, IndexChangeBlock, IndexChangeBlock)
  QMCOB_GETSET(bool, RightHaveIndex, RightHaveIndex)
  QMCOB_LIST_RANGE(CondList, Conds, CondListIt, "NULL Reference")
  QMCOB_LIST_ADD(CondList, Conds, CondList)

  QMCOB_STMT_CLASSOF(ST_SEARCH)

private:
  SearchStmtType Type;
  IdentifierExpression *SearchIdentifier;
  IdentifierExpression *VaryingIdentifier;
  SrchWhenList *WhenList;
  ExcpList *AtHandler;
  CFGBlock *IndexChangeBlock = nullptr;
  bool RightHaveIndex = false;
  // Filled after construction and separate from the conditions inside WhenList.
  CondList *Conds = nullptr;
};

// One resolved GO TO target; default location.
class GotoProcedure : public Node {
public:
  GotoProcedure(Section *section, Paragraph *paragraph)
      : Sect(section), Para(paragraph) {}
  QMCOB_GETTER(Section *, Section, Sect)
  QMCOB_GETTER(Paragraph *, Paragraph, Para)

private:
  Section *Sect;
  Paragraph *Para;
};

// With DEPENDING ON the target is chosen by position: for GO TO P1 P2 P3 DEPENDING ON N, N = 2
// goes to P2, and a value outside 1 to 3 lets control pass to the next statement.
class GotoStatement : public Statement {
public:
  GotoStatement(Node *node, QualWordList *names, IdentifierExpression *depending)
      : Statement(node, ST_GOTO), ProcedureNameList(names),
        DependingName(depending) {}
  QMCOB_LIST_RANGE(ProcedureNameList, ProcedureNameList, QualWordListIt,
                   "NULL Reference")
  QMCOB_GETTER(IdentifierExpression *, DependingName, DependingName)
  QMCOB_LIST_RANGE(ProcedureList, ProcedureList, GotoListIt, "NULL Reference")
  QMCOB_LIST_ADD(Procedure, ProcedureList, GotoList)

  QMCOB_STMT_CLASSOF(ST_GOTO)

private:
  QualWordList *ProcedureNameList;
  IdentifierExpression *DependingName;
  // The resolved targets, null until the first is added. They have to be added in the order of the
  // names, since DEPENDING ON counts positions.
  GotoList *ProcedureList = nullptr;
};

// One "P1 TO PROCEED TO P2" pair. The source resolves to a paragraph only, the destination to a
// paragraph or a section. In COBOL the source paragraph is a lone GO TO whose target changes at
// run time, so its successor is not fixed at compile time.
class AlterItem : public Node {
public:
  AlterItem(Node *node, QualifiedWord *src, QualifiedWord *dst)
      : Node(node), SrcProcName(src), DstProcName(dst) {}
  QMCOB_GETTER(QualifiedWord *, SrcProcName, SrcProcName)
  QMCOB_GETTER(QualifiedWord *, DstProcName, DstProcName)
  QMCOB_GETSET(Paragraph *, SrcParagraph, SrcParagraph)
  QMCOB_GETSET(Paragraph *, DstParagraph, DstParagraph)
  QMCOB_GETSET(Section *, DstSection, DstSection)

private:
  QualifiedWord *SrcProcName;
  QualifiedWord *DstProcName;
  Paragraph *SrcParagraph = nullptr;
  Paragraph *DstParagraph = nullptr;
  Section *DstSection = nullptr;
};

class AlterStatement : public Statement {
public:
  AlterStatement(Node *node, AlterItemList *items)
      : Statement(node, ST_ALTER), AlterList(items) {}
  QMCOB_LIST_RANGE(AlterList, AlterList, AlterItemListIt, "NULL Reference")
  QMCOB_STMT_CLASSOF(ST_ALTER)

private:
  AlterItemList *AlterList;
};

// BY REFERENCE lets the called program change the caller's item; BY CONTENT passes a copy, so
// changes do not come back; BY VALUE passes the value itself.
enum ArgType : std::uint32_t {
  ARG_NONE = 0,
  ARG_BY_REFERENCE = 1,
  ARG_BY_CONTENT = 2,
  ARG_BY_VALUE = 3
};

class Argument : public Node {
public:
  Argument(Node *node, ArgType type, Expression *expr, bool omitted)
      : Node(node), Type(type), Expr(expr), Omitted(omitted) {}
  ArgType getType() const { return Type; }
  // A BY phrase in COBOL holds for the arguments after it as well: USING BY CONTENT A B passes
  // both by content. The mode of an argument can thus be settled after it is built.
  void setType(ArgType t) { Type = t; }
  QMCOB_GETSET(Expression *, Expr, Expr)
  bool isOmitted() const { return Omitted; }

private:
  ArgType Type;
  Expression *Expr;
  // An omitted argument keeps its place in the list; dropping it would shift every later argument
  // by one.
  bool Omitted;
};

class Returning : public Node {
public:
  // Takes a data item rather than any expression, because the call stores its result there.
  Returning(Node *node, DataIdentifierExpression *item)
      : Node(node), ReturnItem(item) {}
  QMCOB_GETTER(DataIdentifierExpression *, ReturnItem, ReturnItem)

private:
  DataIdentifierExpression *ReturnItem;
};

// The called program is an expression because CALL accepts a literal or an item that holds the
// name at run time.
class CallStatement : public Statement {
public:
  CallStatement(Node *node, Expression *program, ArgList *args,
                Returning *returning, ExcpList *handlers)
      : Statement(node, ST_CALL), ProcedureName(program), ArgumentList(args),
        Return(returning), ExceptHandler(handlers) {}

  QMCOB_GETSET(Expression *, ProcedureName, ProcedureName)
  QMCOB_LIST_RANGE(ArgumentList, ArgumentList, ArgListIt, "NULL Reference")
  void addArgumentFront(Argument *a) {
    // Works for a CALL without arguments too, as the list is made on demand. The new argument
    // becomes the first and the others move up: adding R to A, B gives R, A, B.
    if (!ArgumentList)
      ArgumentList = new ArgList();
    ArgumentList->push_front(a);
  }
  QMCOB_GETTER(Returning *, Return, Return)
  QMCOB_LIST_RANGE(ExceptHandler, ExceptHandler, ExcpListIt, "NULL Reference")
  void setExceptHandler(ExcpList *l) { ExceptHandler = l; }
  QMCOB_GETSET(Statement *, MoveStmt, MoveStmt)
  QMCOB_LIST_RANGE(ParamList, Params, IdentListIt, "NULL Reference")
  QMCOB_LIST_ADD(Param, Params, IdentList)

  QMCOB_STMT_CLASSOF(ST_CALL)

private:
  Expression *ProcedureName;
  ArgList *ArgumentList;
  Returning *Return;
  ExcpList *ExceptHandler;
  Statement *MoveStmt = nullptr;
  IdentList *Params = nullptr;
};

// In COBOL a cancelled program is in its initial state when it is next called.
class CancelStatement : public Statement {
public:
  CancelStatement(Node *node, ExprList *programs)
      : Statement(node, ST_CANCEL), ProgramList(programs) {}
  QMCOB_LIST_RANGE(ProgramList, ProgramList, ExprListIt, "NULL Reference")
  QMCOB_STMT_CLASSOF(ST_CANCEL)

private:
  ExprList *ProgramList;
};

// A further entry point into the program, with a parameter list of its own that need not match
// that of the PROCEDURE DIVISION.
class EntryStatement : public Statement {
public:
  EntryStatement(Node *node, LiteralExpression *name, ParamList *params)
      : Statement(node, ST_ENTRY), EntryLiteral(name), Parameters(params) {}
  QMCOB_GETTER(LiteralExpression *, EntryLiteral, EntryLiteral)
  QMCOB_LIST_RANGE(Parameter, Parameters, ParamListIt, "NULL Reference")
  QMCOB_STMT_CLASSOF(ST_ENTRY)

private:
  LiteralExpression *EntryLiteral;
  ParamList *Parameters;
};

// CONTINUE does nothing and control goes on with the next statement, whereas NEXT SENTENCE jumps
// past the next period.
QMCOB_PLAIN_STATEMENT(ContinueStatement, ST_CONTINUE)

class ExitStatement : public Statement {
public:
  // A plain EXIT transfers no control; it only gives a procedure an end point, so control runs on
  // through it.
  ExitStatement(Node *node, Word *paragraphName)
      : Statement(node, ST_EXIT), ParagraphName(paragraphName) {}
  QMCOB_GETTER(Word *, ParagraphName, ParagraphName)
  QMCOB_STMT_CLASSOF(ST_EXIT)

private:
  Word *ParagraphName;
};

// The two differ in a main program: there EXIT PROGRAM has no effect and control continues, while
// GOBACK ends the run.
QMCOB_PLAIN_STATEMENT(ExitProgramStatement, ST_EXIT_PROGRAM)
QMCOB_PLAIN_STATEMENT(GobackStatement, ST_GOBACK)

class NextSentenceStatement : public Statement {
public:
  explicit NextSentenceStatement(Node *node)
      : Statement(node, ST_NEXT_SENTENCE) {}
  QMCOB_GETSET(CFGBlock *, SentenceBlock, SentenceBlock)
  QMCOB_STMT_CLASSOF(ST_NEXT_SENTENCE)

private:
  // The block where control goes on after the sentence; null until set, so it must be filled
  // before the jump is followed.
  CFGBlock *SentenceBlock = nullptr;
};

class ExitPerformStatement : public Statement {
public:
  explicit ExitPerformStatement(Node *node)
      : Statement(node, ST_EXIT_PERFORM) {}
  QMCOB_GETSET(CFGBlock *, AfterBlock, AfterBlock)
  QMCOB_STMT_CLASSOF(ST_EXIT_PERFORM)

private:
  // The block behind the inline PERFORM being left, the innermost one in COBOL; null until set.
  CFGBlock *AfterBlock = nullptr;
};

// STOP RUN ends the run, but after STOP with a literal the program can resume, so the statements
// behind it remain reachable.
enum StopType : std::uint32_t {
  STOP_NONE = 0,
  STOP_RUN = 1,
  STOP_LITERAL = 2
};

class StopStatement : public Statement {
public:
  StopStatement(Node *node, StopType type, LiteralExpression *literal)
      : Statement(node, ST_STOP), Type(type), Literal(literal) {}
  StopType getType() const { return Type; }
  QMCOB_GETTER(LiteralExpression *, Literal, Literal)
  QMCOB_STMT_CLASSOF(ST_STOP)

private:
  StopType Type;
  LiteralExpression *Literal;
};

class InnerBranchStatement : public Statement {
public:
  InnerBranchStatement(Node *node, SectList *sections)
      : Statement(node, ST_INNER_BRANCH), SectionList(sections) {}
  QMCOB_LIST_RANGE(SectionList, SectionList, SectListIt, "NULL Reference")
  QMCOB_STMT_CLASSOF(ST_INNER_BRANCH)

private:
  // Deriving from Statement lets this list of sections stand wherever a parsed statement can.
  SectList *SectionList;
};

class InnerExitStatement : public Statement {
public:
  // Any of the three pointers may be passed as null, and nothing records which one applies, so a
  // user has to test them.
  InnerExitStatement(Node *node, Section *section, Paragraph *paragraph,
                     PerformStatement *perform)
      : Statement(node, ST_INNER_EXIT), Sect(section), Para(paragraph),
        StmtPerform(perform) {}
  QMCOB_GETTER(Section *, Section, Sect)
  QMCOB_GETTER(Paragraph *, Paragraph, Para)
  QMCOB_GETTER(PerformStatement *, StmtPerform, StmtPerform)
  QMCOB_STMT_CLASSOF(ST_INNER_EXIT)

private:
  Section *Sect;
  Paragraph *Para;
  PerformStatement *StmtPerform;
};

class InnerRegisterExceptionStatement : public Statement {
public:
  InnerRegisterExceptionStatement(Node *node, Declaratives *target)
      : Statement(node, ST_INNER_REGISTER_EXCEPTION), Target(target) {}
  QMCOB_GETTER(Declaratives *, Target, Target)
  QMCOB_STMT_CLASSOF(ST_INNER_REGISTER_EXCEPTION)

private:
  Declaratives *Target;
};

// An EVALUATE case joined with the subjects it is compared with, so it can be handled without its
// EvaluateStatement. The list types match what the getters of EvaluateCase and EvaluateStatement
// return; since only pointers are kept, such lists would be shared, not copied.
class InnerWhenStatement : public Statement {
public:
  InnerWhenStatement(Node *node, EvalWhenType type, EvalWhenList *whens,
                     StmtList *stmts, EvalSubList *subjects)
      : Statement(node, ST_INNER_WHEN), Type(type), WhenList(whens),
        WhenStmtList(stmts), SubjectList(subjects) {}
  EvalWhenType getType() const { return Type; }
  QMCOB_LIST_RANGE(WhenList, WhenList, EvalWhenListIt, "NULL Reference")
  QMCOB_LIST_RANGE(WhenStmtList, WhenStmtList, StmtListIt, "NULL Reference")
  QMCOB_LIST_RANGE(SubjectList, SubjectList, EvalSubListIt, "NULL Reference")
  QMCOB_STMT_CLASSOF(ST_INNER_WHEN)

private:
  EvalWhenType Type;
  EvalWhenList *WhenList;
  StmtList *WhenStmtList;
  EvalSubList *SubjectList;
};

// Needs no subjects, unlike InnerWhenStatement, because a WHEN of SEARCH is a complete condition.
class InnerSearchWhenStatement : public Statement {
public:
  InnerSearchWhenStatement(Node *node, Condition *cond, StmtList *stmts)
      : Statement(node, ST_INNER_SEARCH_WHEN), Cond(cond), StmtList_(stmts) {}
  QMCOB_GETTER(Condition *, Condition, Cond)
  QMCOB_LIST_RANGE(StmtList, StmtList_, StmtListIt, "NULL Reference")
  QMCOB_STMT_CLASSOF(ST_INNER_SEARCH_WHEN)

private:
  Condition *Cond;
  // The underscore keeps the member apart from the type StmtList, which the constructor names.
  StmtList *StmtList_;
};

} // namespace qmcob

#endif
