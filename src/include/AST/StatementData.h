// Data-movement and arithmetic statements: ACCEPT, DISPLAY, MOVE,
// INITIALIZE, SET, ADD, SUBTRACT, MULTIPLY, DIVIDE and COMPUTE.
#ifndef QMCOB_AST_STATEMENTDATA_H
#define QMCOB_AST_STATEMENTDATA_H

#include "AST/Statement.h"
#include "Analyzer/MoveRule.h"

namespace qmcob {

// Rules are stored by value in a std::list, so an iterator to one rule stays valid while other
// rules are added or removed around it.
typedef std::list<MoveRule> MoveRuleList;
typedef MoveRuleList::iterator MoveRuleListIt;

// Zero is kept apart from the real sources. As in the other enums here, the underlying type is
// fixed at 32 bits and every value is written out, so inserting a member does not shift its
// neighbours.
enum AcceptFromType : std::uint32_t {
  AFT_NONE = 0,
  AFT_MNEMONIC = 1,
  AFT_DATE = 2,
  AFT_DAY = 3,
  AFT_DAY_OF_WEEK = 4,
  AFT_TIME = 5
};

// Source of an ACCEPT. Type selects how the words are to be read: a mnemonic source is named by a
// word, while the date and time kinds are COBOL keywords. The constructor does not compare type
// with the words, so the code that builds the node must keep them consistent.
class AcceptFrom : public Node {
public:
  AcceptFrom(Node *node, AcceptFromType type, Word *from, Word *dateFormat)
      : Node(node), Type(type), FromName(from), DateFormat(dateFormat) {}
  AcceptFromType getType() const { return Type; }
  QMCOB_GETSET(Word *, FromName, FromName)
  QMCOB_GETTER(Word *, DateFormat, DateFormat)

private:
  AcceptFromType Type;
  Word *FromName;
  // COBOL lets DATE and DAY carry a word that asks for a four-digit year, which lengthens the
  // result from 6 to 8 digits for DATE and from 5 to 7 for DAY.
  Word *DateFormat;
};

class AcceptStatement : public Statement {
public:
  // The ST_ACCEPT given to Statement and the one in QMCOB_STMT_CLASSOF must stay equal. The same
  // pairing holds for each statement class below.
  AcceptStatement(Node *node, IdentifierExpression *variable, AcceptFrom *from)
      : Statement(node, ST_ACCEPT), Variable(variable), From(from) {}
  QMCOB_GETTER(IdentifierExpression *, Variable, Variable)
  QMCOB_GETTER(AcceptFrom *, FromType, From)
  QMCOB_STMT_CLASSOF(ST_ACCEPT)

private:
  IdentifierExpression *Variable;
  // Stored unchecked. ACCEPT without FROM is valid COBOL, so do not assume that a source was
  // written.
  AcceptFrom *From;
};

class DisplayStatement : public Statement {
public:
  // Takes the items only. The UPON name and the NO ADVANCING flag keep their defaults until they
  // are set afterwards.
  DisplayStatement(Node *node, ExprList *items)
      : Statement(node, ST_DISPLAY), IdenLiterList(items) {}
  QMCOB_LIST_RANGE(IdenLiterList, IdenLiterList, ExprListIt, "NULL Reference")
  QMCOB_GETSET(Word *, UponName, UponName)
  bool getIsNoAdvancing() const { return IsNoAdvancing; }
  // One-way switch: the class has no call that turns the flag off again.
  void setIsNoAdvancing() { IsNoAdvancing = true; }
  QMCOB_STMT_CLASSOF(ST_DISPLAY)

private:
  ExprList *IdenLiterList;
  Word *UponName = nullptr;
  bool IsNoAdvancing = false;
};

// A MOVE from one source to one or more targets. It is filled in two steps: the constructor stores
// the operands as written, and the conversion rules are attached later through setMoveRuleList.
class MoveStatement : public Statement {
public:
  MoveStatement(Node *node, Expression *source, IdentList *targets,
                bool corresponding)
      : Statement(node, ST_MOVE), Source(source), TargetList(targets),
        Corresponding(corresponding) {}
  QMCOB_GETSET(Expression *, Source, Source)
  QMCOB_LIST_RANGE(TargetList, TargetList, IdentListIt, "NULL Reference")
  bool isCorresponding() const { return Corresponding; }
  // Can turn CORRESPONDING on after construction but never off. With it, COBOL moves only the
  // items whose names match in both groups: moving a group with A and B to one with B and C
  // changes B alone.
  void setCorresponding() { Corresponding = true; }
  // Replaces the pointer without copying or freeing anything. The caller's list must therefore
  // outlive its use through this node.
  void setMoveRuleList(MoveRuleList *l) { MoveRules = l; }
  // Must follow setMoveRuleList, since the pointer starts null and the assertion guards it. There
  // is no matching end accessor, so the caller has to know how many rules it may step through. On
  // an empty list the result equals end() and must not be dereferenced.
  MoveRuleListIt getMoveRuleListBegin() const {
    QM_ASSERT(MoveRules, "NULL Reference");
    return MoveRules->begin();
  }
  QMCOB_STMT_CLASSOF(ST_MOVE)

private:
  Expression *Source;
  IdentList *TargetList;
  bool Corresponding;
  MoveRuleList *MoveRules = nullptr;
};

// Data categories that INITIALIZE REPLACING can name. Each one selects the receiving items of that
// category and leaves the others to different phrases.
enum InitReplType : std::uint32_t {
  IRT_NONE = 0,
  IRT_ALPHABETIC = 1,
  IRT_ALPHANUMERIC = 2,
  IRT_ALPHANUMERIC_EDITED = 3,
  IRT_NATIONAL = 4,
  IRT_NATIONAL_EDITED = 5,
  IRT_NUMERIC = 6,
  IRT_NUMERIC_EDITED = 7,
  IRT_DBCS = 8
};

// One "category DATA BY value" pair. With NUMERIC DATA BY 5, numeric items in the initialized
// group become 5, and alphanumeric items are not touched by this pair.
class InitializeReplacingItem : public Node {
public:
  InitializeReplacingItem(Node *node, InitReplType type, Expression *by)
      : Node(node), Type(type), ByExpr(by) {}
  InitReplType getType() const { return Type; }
  QMCOB_GETTER(Expression *, ByExpr, ByExpr)

private:
  InitReplType Type;
  Expression *ByExpr;
};

// Carries three lists with different lifetimes: the identifiers stay for good, the REPLACING list
// can be dropped, and the pointer descriptions are collected after construction and can be cleared
// and collected again.
class InitializeStatement : public Statement {
public:
  InitializeStatement(Node *node, IdentList *idents, InitReplList *replacing)
      : Statement(node, ST_INITIALIZE), IdentifierList(idents),
        ReplacingList(replacing) {}
  QMCOB_LIST_RANGE(PointerDescList, PointerDescs, DataDescListIt,
                   "NULL Reference")
  DataDescList *getPointerDescList() const { return PointerDescs; }
  QMCOB_LIST_ADD(PointerDescList, PointerDescs, DataDescList)
  void resetPointerDescList() { PointerDescs = nullptr; }
  // There is no reset for the identifiers, unlike the two other lists. Resetting only clears this
  // node's pointer; the list object is not freed or emptied, so other holders still see its
  // contents.
  QMCOB_LIST_RANGE(IdentifierList, IdentifierList, IdentListIt,
                   "NULL Reference")
  QMCOB_LIST_RANGE(ReplacingList, ReplacingList, InitReplListIt,
                   "NULL Reference")
  void resetReplacingList() { ReplacingList = nullptr; }
  QMCOB_STMT_CLASSOF(ST_INITIALIZE)

private:
  DataDescList *PointerDescs = nullptr;
  IdentList *IdentifierList;
  // Once reset to null it cannot be restored, because the class offers no setter or add call for
  // it.
  InitReplList *ReplacingList;
};

// Says what is assigned, while SetItemType below says how. STT_VALUE covers a general expression;
// the other nonzero members stand for keyword forms.
enum SetToType : std::uint32_t {
  STT_NONE = 0,
  STT_ON = 1,
  STT_OFF = 2,
  STT_NULL = 3,
  STT_TRUE = 4,
  STT_VALUE = 5,
  STT_ENTRY = 6
};

// UP BY and DOWN BY adjust an index or pointer relative to its present value, whereas TO
// overwrites it. For an index at occurrence 3, UP BY 2 gives 5 and TO 2 gives 2.
enum SetItemType : std::uint32_t {
  SIT_NONE = 0,
  SIT_UP_BY = 1,
  SIT_DOWN_BY = 2,
  SIT_TO = 3
};

// Right-hand side of a SET. Read the type first: keyword values such as ON or TRUE are fully
// described by it, and the expression matters for forms that name an operand.
class SetToValue : public Node {
public:
  SetToValue(Node *node, SetToType type, Expression *to)
      : Node(node), Type(type), ToExpr(to) {}
  SetToType getType() const { return Type; }
  QMCOB_GETTER(Expression *, ToExpr, ToExpr)

private:
  SetToType Type;
  Expression *ToExpr;
};

// One receiver group with its operation. Receivers may be identifiers, condition names or switch
// mnemonics, each kept in its own list, because SET ... TO TRUE acts on conditions and SET ... TO
// ON on switches.
class SetItem : public Node {
public:
  SetItem(Node *node, IdentList *receivers, SetItemType type, SetToValue *to,
          CondList *conds, WordList *mnemonics)
      : Node(node), Conds(conds), SetList(receivers), ToValue(to), Type(type),
        MnemonicNames(mnemonics) {}
  QMCOB_LIST_RANGE(CondList, Conds, CondListIt, "NULL Reference")
  QMCOB_LIST_RANGE(SetList, SetList, IdentListIt, "NULL Reference")
  QMCOB_GETTER(SetToValue *, ToValue, ToValue)
  SetItemType getType() const { return Type; }
  QMCOB_LIST_RANGE(MnemonicNameList, MnemonicNames, WordListIt,
                   "NULL Reference")
  QMCOB_LIST_ADD(MnemonicName, MnemonicNames, WordList)

private:
  // For a condition name set to TRUE, COBOL stores the first literal of its VALUE clause in the
  // variable it belongs to.
  CondList *Conds;
  IdentList *SetList;
  SetToValue *ToValue;
  SetItemType Type;
  WordList *MnemonicNames;
};

// A single SET may hold several groups. COBOL performs them left to right, so the list order has
// to be kept.
class SetStatement : public Statement {
public:
  SetStatement(Node *node, SetItemList *items)
      : Statement(node, ST_SET), ItemList(items) {}
  QMCOB_LIST_RANGE(ItemList, ItemList, SetItemListIt, "NULL Reference")
  QMCOB_STMT_CLASSOF(ST_SET)

private:
  SetItemList *ItemList;
};

// The form decides which of the many AddStatement operands have a meaning.
enum AddStmtType : std::uint32_t {
  AST_NONE = 0,
  AST_TO = 1,
  AST_GIVING = 2,
  AST_CORRESPONDING = 3
};

// One node for the three ADD forms. TO adds the operand sum to each receiver: ADD 2 3 TO X with X
// at 10 gives 15. GIVING stores the sum and ignores the receiver's old value: ADD 2 3 GIVING X
// gives 5.
class AddStatement : public Statement {
public:
  // toList and giving share a type, as do toOperand and corresponding, so swapped arguments
  // compile without complaint. The type is not checked against the pointers passed.
  AddStatement(Node *node, AddStmtType type, ExprList *operands,
               RoundExprList *toList, Expression *toOperand,
               RoundExprList *giving, Expression *corresponding,
               RoundExpr *toRound, ExcpList *sizeError)
      : Statement(node, ST_ADD), Type(type), OperandList(operands),
        ToOperand(toOperand), ToList(toList), GivingList(giving),
        CorrespondingExpr(corresponding), ToRoundExpr(toRound),
        SizeErrorHandler(sizeError) {}
  AddStmtType getType() const { return Type; }
  QMCOB_LIST_RANGE(OperandList, OperandList, ExprListIt, "NULL Reference")
  QMCOB_GETTER(Expression *, ToOperand, ToOperand)
  QMCOB_LIST_RANGE(ToList, ToList, RoundExprListIt, "NULL Reference")
  QMCOB_LIST_RANGE(GivingList, GivingList, RoundExprListIt, "NULL Reference")
  QMCOB_GETTER(Expression *, CorrespondingExpr, CorrespondingExpr)
  QMCOB_GETTER(RoundExpr *, ToRoundExpr, ToRoundExpr)
  QMCOB_LIST_RANGE(SizeErrorHandler, SizeErrorHandler, ExcpListIt,
                   "NULL Reference")
  QMCOB_STMT_CLASSOF(ST_ADD)

private:
  AddStmtType Type;
  ExprList *OperandList;
  // Single TO operand, kept apart from ToList because in ADD A TO B GIVING C the item B is only
  // read, while entries of a TO list are also receivers.
  Expression *ToOperand;
  RoundExprList *ToList;
  RoundExprList *GivingList;
  Expression *CorrespondingExpr;
  RoundExpr *ToRoundExpr;
  // In COBOL, a receiver whose result does not fit keeps its old value when a SIZE ERROR phrase is
  // present, so dropping this list changes the data and not just the control flow.
  ExcpList *SizeErrorHandler;
};

enum SubStmtType : std::uint32_t {
  SUB_NONE = 0,
  SUB_FROM = 1,
  SUB_GIVING = 2,
  SUB_CORRESPONDING = 3
};

// Operands are summed first and the total is then subtracted: SUBTRACT 2 3 FROM X with X at 10
// leaves 5. The GIVING form puts that difference in another item and leaves the FROM operand
// unchanged.
class SubtractStatement : public Statement {
public:
  // giving comes before fromList here, the reverse of AddStatement, where the TO list precedes
  // giving. Both have the same type, so a call copied from ADD would compile with the lists
  // exchanged.
  SubtractStatement(Node *node, SubStmtType type, ExprList *operands,
                    RoundExprList *giving, RoundExprList *fromList,
                    Expression *fromExpr, RoundExpr *fromRound,
                    Expression *corresponding, ExcpList *sizeError)
      : Statement(node, ST_SUBTRACT), Type(type), OperandList(operands),
        GivingList(giving), FromList(fromList), FromExpr(fromExpr),
        FromRoundExpr(fromRound), CorrExpr(corresponding),
        SizeErrorHandler(sizeError) {}
  SubStmtType getType() const { return Type; }
  QMCOB_LIST_RANGE(OperandList, OperandList, ExprListIt, "NULL Reference")
  QMCOB_LIST_RANGE(GivingList, GivingList, RoundExprListIt, "NULL Reference")
  QMCOB_LIST_RANGE(FromList, FromList, RoundExprListIt, "NULL Reference")
  QMCOB_GETTER(Expression *, FromExpr, FromExpr)
  QMCOB_GETTER(RoundExpr *, FromRoundExpr, FromRoundExpr)
  QMCOB_GETTER(Expression *, CorrExpr, CorrExpr)
  QMCOB_LIST_RANGE(SizeErrorHandler, SizeErrorHandler, ExcpListIt,
                   "NULL Reference")
  QMCOB_STMT_CLASSOF(ST_SUBTRACT)

private:
  SubStmtType Type;
  ExprList *OperandList;
  RoundExprList *GivingList;
  RoundExprList *FromList;
  // Minuend of the GIVING form, which is read only; items in FromList are both minuend and
  // receiver.
  Expression *FromExpr;
  RoundExpr *FromRoundExpr;
  Expression *CorrExpr;
  ExcpList *SizeErrorHandler;
};

enum MulStmtType : std::uint32_t {
  MUL_NONE = 0,
  MUL_BY = 1,
  MUL_GIVING = 2
};

// BY multiplies each receiver in place: MULTIPLY 3 BY X with X at 4 stores 12 in X. With GIVING,
// both factors are only read and the product goes to the GIVING items.
class MultiplyStatement : public Statement {
public:
  MultiplyStatement(Node *node, MulStmtType type, Expression *operand,
                    RoundExprList *byList, Expression *byOperand,
                    RoundExprList *giving, ExcpList *sizeError)
      : Statement(node, ST_MULTIPLY), Type(type), Operand(operand),
        ByOperand(byOperand), ByList(byList), GivingList(giving),
        SizeErrorHandler(sizeError) {}
  MulStmtType getType() const { return Type; }
  QMCOB_GETTER(Expression *, Operand, Operand)
  QMCOB_GETTER(Expression *, ByOperand, ByOperand)
  QMCOB_LIST_RANGE(ByList, ByList, RoundExprListIt, "NULL Reference")
  QMCOB_LIST_RANGE(GivingList, GivingList, RoundExprListIt, "NULL Reference")
  QMCOB_LIST_RANGE(SizeErrorHandler, SizeErrorHandler, ExcpListIt,
                   "NULL Reference")
  QMCOB_STMT_CLASSOF(ST_MULTIPLY)

private:
  MulStmtType Type;
  Expression *Operand;
  // The second factor when it is not a receiver; ByList holds factors that are overwritten with
  // the product.
  Expression *ByOperand;
  RoundExprList *ByList;
  RoundExprList *GivingList;
  ExcpList *SizeErrorHandler;
};

// INTO and BY reverse the roles of the operands, so code generation must test this before choosing
// the dividend.
enum DivStmtType : std::uint32_t {
  DIV_NONE = 0,
  DIV_INTO = 1,
  DIV_INTO_GIVING = 2,
  DIV_BY_GIVING = 3,
  DIV_INTO_REMAINDER = 4,
  DIV_BY_REMAINDER = 5
};

// With INTO the first operand is the divisor, with BY it is the dividend. DIVIDE 2 INTO 10 GIVING
// X yields 5, while DIVIDE 10 BY 2 GIVING X needs the operands written the other way round for the
// same result.
class DivideStatement : public Statement {
public:
  DivideStatement(Node *node, DivStmtType type, Expression *operand,
                  RoundExprList *intoList, RoundExprList *giving,
                  Expression *intoExpr, Expression *byExpr,
                  IdentifierExpression *remainder, ExcpList *sizeError)
      : Statement(node, ST_DIVIDE), Type(type), Operand(operand),
        ToList(intoList), GivingList(giving), IntoExpr(intoExpr),
        ByExpr(byExpr), RemainderExpr(remainder), SizeErrorHandler(sizeError) {}
  DivStmtType getType() const { return Type; }
  QMCOB_GETTER(Expression *, Operand, Operand)
  QMCOB_LIST_RANGE(ToList, ToList, RoundExprListIt, "NULL Reference")
  QMCOB_LIST_RANGE(GivingList, GivingList, RoundExprListIt, "NULL Reference")
  QMCOB_GETTER(Expression *, IntoExpr, IntoExpr)
  QMCOB_GETTER(Expression *, ByExpr, ByExpr)
  QMCOB_GETTER(IdentifierExpression *, RemainderExpr, RemainderExpr)
  QMCOB_LIST_RANGE(SizeErrorHandler, SizeErrorHandler, ExcpListIt,
                   "NULL Reference")
  QMCOB_STMT_CLASSOF(ST_DIVIDE)

private:
  DivStmtType Type;
  Expression *Operand;
  // Holds the constructor's intoList, though field and accessor say "To". These items are dividend
  // and receiver at once.
  RoundExprList *ToList;
  RoundExprList *GivingList;
  Expression *IntoExpr;
  Expression *ByExpr;
  // COBOL derives the remainder from the stored quotient: 17 divided by 5 into an integer item
  // gives 3, and 17 - 3 * 5 leaves 2.
  IdentifierExpression *RemainderExpr;
  ExcpList *SizeErrorHandler;
};

// Evaluates one expression and stores it in every receiver. Each receiver has its own rounding
// entry, so 2.6 can end up as 3 in one integer item and 2 in another.
class ComputeStatement : public Statement {
public:
  ComputeStatement(Node *node, RoundExprList *receivers, Expression *expr,
                   ExcpList *sizeError)
      : Statement(node, ST_COMPUTE), OperandList(receivers),
        ArithmeticExpr(expr), SizeErrorHandler(sizeError) {}
  QMCOB_LIST_RANGE(OperandList, OperandList, RoundExprListIt, "NULL Reference")
  QMCOB_GETTER(Expression *, ArithmeticExpression, ArithmeticExpr)
  QMCOB_LIST_RANGE(SizeErrorHandler, SizeErrorHandler, ExcpListIt,
                   "NULL Reference")
  QMCOB_STMT_CLASSOF(ST_COMPUTE)

private:
  // These are the receivers on the left of the equals sign, despite the name; the inputs are
  // inside ArithmeticExpr.
  RoundExprList *OperandList;
  Expression *ArithmeticExpr;
  ExcpList *SizeErrorHandler;
};

} // namespace qmcob

#endif
