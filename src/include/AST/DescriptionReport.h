// The REPORT SECTION: report group entries with the report writer's clauses,
// and the RD entries with their clauses, group lists and counters.
#ifndef QMCOB_AST_DESCRIPTIONREPORT_H
#define QMCOB_AST_DESCRIPTIONREPORT_H

#include "AST/Condition.h"
#include "AST/DescriptionData.h"

namespace qmcob {

// Holds the syntax tree of the report section: a small node for each clause, ReportDataDescription
// for a group entry and ReportDescription for a whole report. Clause nodes mostly start empty and
// are filled through setters, so a null pointer, a false flag or a zero enumerator means that
// nothing was recorded. An entry points at its clauses and keeps lists of its line and column
// entries; the report in turn keeps its entries, plus seven lists of them by group type. LLVM
// values and index numbers sit in the same nodes beside the parsed clauses, so state from several
// stages shares one object.
enum RptTypeOption : std::uint32_t {
  RTO_NONE = 0,
  RTO_REPORT_HEADING = 1,
  RTO_PAGE_HEADING = 2,
  RTO_CONTROL_HEADING = 3,
  RTO_DETAIL = 4,
  RTO_CONTROL_FOOTING = 5,
  RTO_PAGE_FOOTING = 6,
  RTO_REPORT_FOOTING = 7
};

// Reading this option alone does not give the whole clause: ClauseNextGroup keeps NEXT PAGE and
// PLUS as separate flags beside it.
enum RptNextGroupOption : std::uint32_t {
  RNG_NONE = 0,
  RNG_BODY = 1,
  RNG_CONTROL_HEADING = 2
};

// RCO_NONE is distinct from RCO_LEFT, so a reader can still tell an unstated alignment from an
// explicit LEFT.
enum RptColumnOption : std::uint32_t {
  RCO_NONE = 0,
  RCO_LEFT = 1,
  RCO_CENTER = 2,
  RCO_RIGHT = 3
};

// Tag of SourceClauseExpr that tells which of its four operand pointers to read: Expr, SumExpr,
// CountExpr or ArithExpr, in the order of the values 1 to 4.
enum RptSourceExprType : std::uint32_t {
  RSE_NONE = 0,
  RSE_EXPRESSION = 1,
  RSE_SUM = 2,
  RSE_COUNT = 3,
  RSE_ARITHMETIC = 4
};

enum RptPresentAfterType : std::uint32_t {
  RPA_NONE = 0,
  RPA_PRESENT_AFTER = 1,
  RPA_ABSENT_AFTER = 2,
  RPA_PRESENT_JUST_AFTER = 3,
  RPA_GROUP = 4
};

// The polarity lives here and not in the condition, so PresentCond cannot be interpreted without
// it. For a condition that is true, PRESENT WHEN and ABSENT UNLESS ask for the item, while ABSENT
// WHEN and PRESENT UNLESS suppress it.
enum RptPresentWhenType : std::uint32_t {
  RPW_NONE = 0,
  RPW_PRESENT_WHEN = 1,
  RPW_ABSENT_WHEN = 2,
  RPW_PRESENT_UNLESS = 3,
  RPW_ABSENT_UNLESS = 4,
  RPW_OTHER = 5
};

// The values run in threes: STEP, WIDTH and DEPTH, each first without a unit, then with LINES,
// then with COLUMNS. For example 5 gives (5 - 1) / 3 = 1, the WIDTH group, and (5 - 1) % 3 = 1,
// the LINES form. A value inserted in the middle would break that pattern.
enum RptOccursType : std::uint32_t {
  ROT_NONE = 0,
  ROT_STEP = 1,
  ROT_STEP_LINES = 2,
  ROT_STEP_COLUMNS = 3,
  ROT_WIDTH = 4,
  ROT_WIDTH_LINES = 5,
  ROT_WIDTH_COLUMNS = 6,
  ROT_DEPTH = 7,
  ROT_DEPTH_LINES = 8,
  ROT_DEPTH_COLUMNS = 9
};

enum RptControlOption : std::uint32_t {
  RCT_NONE = 0,
  RCT_REPORT = 1,
  RCT_FINAL = 2
};

enum RptOverflowOption : std::uint32_t {
  ROV_NONE = 0,
  ROV_OMITTED = 1,
  ROV_STANDARD = 2,
  ROV_REPLACE = 3,
  ROV_STOP = 4
};

// One counter of a VARYING phrase, with its start and its increment. The node supplies no default
// for FROM or BY: each stays null until set, and code that reads it has to deal with that.
class VaryingPhrase : public Node {
public:
  explicit VaryingPhrase(Node *node) : Node(node) {}
  QMCOB_GETSET(Word *, DataName, DataName)
  QMCOB_GETSET(Expression *, FromExpr, FromExpr)
  QMCOB_GETSET(Expression *, ByExpr, ByExpr)
  // The integer item the checker made for the counter.
  QMCOB_GETSET(DataDescription *, CounterDesc, CounterDesc)

private:
  Word *DataName = nullptr;
  Expression *FromExpr = nullptr;
  Expression *ByExpr = nullptr;
  // Null until the item for the counter has been made, so it cannot be relied on straight after
  // the phrase is parsed.
  DataDescription *CounterDesc = nullptr;
};

class ClauseType : public Node {
public:
  explicit ClauseType(Node *node) : Node(node) {}
  QMCOB_GETSET(RptTypeOption, TypeOption, TypeOption)
  QMCOB_GETSET(bool, ControlHeadingPage, ControlHeadingPage)
  QMCOB_GETSET(bool, ControlFootingAll, ControlFootingAll)
  QMCOB_LIST_FIELD(ControlIdList, ControlId, ControlIdList, IdentList)
  QMCOB_GETSET(bool, ReportFinal, ReportFinal)

private:
  RptTypeOption TypeOption = RTO_NONE;
  // Kept apart from TypeOption, as is ControlFootingAll; setting either flag does not select the
  // heading or footing type, which has to be set as well.
  bool ControlHeadingPage = false;
  bool ControlFootingAll = false;
  IdentList *ControlIdList = nullptr;
  // A control that is not a data name is recorded as this flag and not as an element of
  // ControlIdList, so an empty list does not by itself mean that the clause names no control.
  bool ReportFinal = false;
};

class ClauseNextGroup : public Node {
public:
  explicit ClauseNextGroup(Node *node) : Node(node) {}
  QMCOB_GETSET(RptNextGroupOption, NextGroupOption, Option)
  QMCOB_GETSET(bool, NextPage, NextPage)
  // NEXT GROUP PLUS n: the integer counts lines from the group's last line;
  // without PLUS it is the line the next group starts on.
  QMCOB_GETSET(bool, Plus, Plus)
  QMCOB_GETSET(Expression *, IntegerExpr, IntegerExpr)

private:
  RptNextGroupOption Option = RNG_NONE;
  bool NextPage = false;
  bool Plus = false;
  Expression *IntegerExpr = nullptr;
};

class ClauseGroupLimit : public Node {
public:
  explicit ClauseGroupLimit(Node *node) : Node(node) {}
  QMCOB_GETSET(NumericLiteralExpression *, LimitExpr, LimitExpr)

private:
  NumericLiteralExpression *LimitExpr = nullptr;
};

// Both amounts are typed as numeric literals, so their values are known at compile time, unlike
// the numbers of a LINE or COLUMN clause, which are general expressions.
class ClauseRepeated : public Node {
public:
  explicit ClauseRepeated(Node *node) : Node(node) {}
  QMCOB_GETSET(NumericLiteralExpression *, TimesExpr, TimesExpr)
  QMCOB_GETSET(NumericLiteralExpression *, ColsExpr, ColsExpr)

private:
  NumericLiteralExpression *TimesExpr = nullptr;
  NumericLiteralExpression *ColsExpr = nullptr;
};

class ClauseLine : public Node {
public:
  explicit ClauseLine(Node *node) : Node(node) {}
  QMCOB_LIST_FIELD(NumbersList, Numbers, NumbersList, ExprList)
  QMCOB_GETSET(bool, NextPage, NextPage)
  QMCOB_LIST_FIELD(VaryingList, Varying, VaryingList, VaryingPhraseList)

private:
  ExprList *NumbersList = nullptr;
  bool NextPage = false;
  VaryingPhraseList *VaryingList = nullptr;
};

class ClauseColumn : public Node {
public:
  explicit ClauseColumn(Node *node) : Node(node) {}
  QMCOB_GETSET(RptColumnOption, ColumnOption, Option)
  QMCOB_LIST_FIELD(NumbersList, Numbers, NumbersList, ExprList)

private:
  RptColumnOption Option = RCO_NONE;
  ExprList *NumbersList = nullptr;
};

// One SUM operand: the items to add up and the detail groups named after UPON. With UPON, the
// adding happens when those groups are generated, so the second list restricts the first and does
// not add more addends.
class SumClauseExpr : public Node {
public:
  explicit SumClauseExpr(Node *node) : Node(node) {}
  QMCOB_LIST_FIELD(NameList, Name, NameList, ExprList)
  QMCOB_LIST_FIELD(UponList, Upon, UponList, ExprList)

private:
  ExprList *NameList = nullptr;
  ExprList *UponList = nullptr;
};

class ClauseSum : public Node {
public:
  explicit ClauseSum(Node *node) : Node(node) {}
  QMCOB_LIST_FIELD(SumExprList, SumExpr, SumExprList, SumClauseExprList)
  QMCOB_GETSET(Expression *, ControlId, ControlId)
  // RESET ON FINAL: the total runs on to the end of the report.
  QMCOB_GETSET(bool, ResetFinal, ResetFinal)
  QMCOB_GETSET(bool, Rounded, Rounded)
  QMCOB_GETSET(DataDescription *, SumDesc, SumDesc)

private:
  SumClauseExprList *SumExprList = nullptr;
  // The control whose break clears the total. RESET ON FINAL has no data name to put here, so it
  // is recorded in ResetFinal; code that decides when to clear has to look at both fields.
  Expression *ControlId = nullptr;
  bool ResetFinal = false;
  bool Rounded = false;
  // The data item that goes with the total. It starts null and is set separately from the
  // operands, so a filled SumExprList does not imply that the item exists.
  DataDescription *SumDesc = nullptr;
};

class CountClauseExpr : public Node {
public:
  explicit CountClauseExpr(Node *node) : Node(node) {}
  QMCOB_LIST_FIELD(NameList, Name, NameList, ExprList)

private:
  ExprList *NameList = nullptr;
};

// Resembles ClauseSum but has no flag for RESET ON FINAL and no field for a total item, so code
// written for one clause cannot be carried over to the other unchanged.
class ClauseCount : public Node {
public:
  explicit ClauseCount(Node *node) : Node(node) {}
  QMCOB_LIST_FIELD(CountExprList, CountExpr, CountExprList, CountClauseExprList)
  QMCOB_GETSET(Expression *, ControlId, ControlId)
  QMCOB_GETSET(bool, Rounded, Rounded)
  QMCOB_LIST_RANGE(CountDataList, CountDataList, ExprListIt, "")
  QMCOB_LIST_ADD(CountData, CountDataList, ExprList)

private:
  CountClauseExprList *CountExprList = nullptr;
  Expression *ControlId = nullptr;
  bool Rounded = false;
  // Collected item by item and kept apart from CountExprList, whose elements are whole operands
  // with name lists of their own. Filling one list leaves the other as it was.
  ExprList *CountDataList = nullptr;
};

class ClauseFunction : public Node {
public:
  explicit ClauseFunction(Node *node) : Node(node) {}
  QMCOB_GETSET(FunctionIdentifierExpression *, FuncIdent, FuncIdent)

private:
  FunctionIdentifierExpression *FuncIdent = nullptr;
};

// Being a ClauseValue, it can go wherever the ordinary clause is accepted. When it is built from
// an existing clause the two have the same value list, so a change to that list through one is
// seen through the other.
class ClauseReportValue : public ClauseValue {
public:
  explicit ClauseReportValue(Node *node) : ClauseValue(node) {}
  // Shares the value list of the clause.
  explicit ClauseReportValue(ClauseValue *clause)
      : ClauseValue(clause, clause->getValList()) {}
  QMCOB_GETSET(bool, Rounded, Rounded)

private:
  // Starts false even when the node is built from an existing clause, because that constructor
  // hands on just the clause as a node and its value list.
  bool Rounded = false;
};

// Declared ahead because the two classes point at each other: an operand may be an arithmetic
// node, and an arithmetic node has operands.
class SourceArithExpr;

// A SOURCE operand that is either a leaf or the root of an arithmetic tree. For A + SUM OF B the
// outer node is tagged RSE_ARITHMETIC, and its ArithExpr has a left operand tagged RSE_EXPRESSION
// and a right one tagged RSE_SUM. Code that walks it has to recurse through both classes.
class SourceClauseExpr : public Node {
public:
  explicit SourceClauseExpr(Node *node) : Node(node) {}
  QMCOB_GETSET(RptSourceExprType, SourceExprType, Type)
  QMCOB_GETSET(Expression *, Expr, Expr)
  QMCOB_GETSET(SumClauseExpr *, SumExpr, SumExpr)
  QMCOB_GETSET(CountClauseExpr *, CountExpr, CountExpr)
  QMCOB_GETSET(SourceArithExpr *, ArithExpr, ArithExpr)

private:
  // Set separately from the operand pointers, so whoever fills the node must set the tag and the
  // matching pointer together. While it is RSE_NONE, none of the pointers is selected.
  RptSourceExprType Type = RSE_NONE;
  Expression *Expr = nullptr;
  SumClauseExpr *SumExpr = nullptr;
  CountClauseExpr *CountExpr = nullptr;
  SourceArithExpr *ArithExpr = nullptr;
};

// Separate from a plain arithmetic expression because its operands are SourceClauseExpr nodes and
// may therefore be SUM or COUNT terms as well as ordinary expressions.
class SourceArithExpr : public Node {
public:
  explicit SourceArithExpr(Node *node) : Node(node) {}
  QMCOB_GETSET(ArithmeticExprType, ArithType, ArithType)
  QMCOB_GETSET(SourceClauseExpr *, Lhs, Lhs)
  QMCOB_GETSET(SourceClauseExpr *, Rhs, Rhs)

private:
  ArithmeticExprType ArithType = AET_NONE;
  SourceClauseExpr *Lhs = nullptr;
  SourceClauseExpr *Rhs = nullptr;
};

class ClauseSource : public Node {
public:
  explicit ClauseSource(Node *node) : Node(node) {}
  QMCOB_LIST_FIELD(SourceExprList, SourceExpr, SourceExprList,
                   SourceClauseExprList)
  QMCOB_GETSET(bool, Rounded, Rounded)

private:
  SourceClauseExprList *SourceExprList = nullptr;
  // One flag for the clause as a whole; the elements of SourceExprList have no rounding flag of
  // their own.
  bool Rounded = false;
};

// The phrase carries its own VALUE, SOURCE or FUNCTION, so an entry with several phrases can print
// different contents under different circumstances. The three content pointers are independent,
// and those that do not apply stay null.
class ClausePresentAfter : public Node {
public:
  explicit ClausePresentAfter(Node *node) : Node(node) {}
  QMCOB_GETSET(RptPresentAfterType, AfterType, AfterType)
  QMCOB_GETSET(Expression *, ControlId, ControlId)
  QMCOB_GETSET(bool, Page, Page)
  QMCOB_GETSET(ClauseReportValue *, Value, Value)
  QMCOB_GETSET(ClauseSource *, Source, Source)
  QMCOB_GETSET(ClauseFunction *, Function, Function)

private:
  RptPresentAfterType AfterType = RPA_NONE;
  Expression *ControlId = nullptr;
  // Held apart from ControlId, so one node can record a page and a control together; code testing
  // for a break has to consult both.
  bool Page = false;
  ClauseReportValue *Value = nullptr;
  ClauseSource *Source = nullptr;
  ClauseFunction *Function = nullptr;
};

class ClausePresentWhen : public Node {
public:
  explicit ClausePresentWhen(Node *node) : Node(node) {}
  QMCOB_GETSET(RptPresentWhenType, WhenType, WhenType)
  QMCOB_GETSET(Condition *, PresentCond, PresentCond)
  QMCOB_GETSET(Expression *, ControlId, ControlId)
  QMCOB_GETSET(ClauseReportValue *, Value, Value)
  QMCOB_GETSET(ClauseSource *, Source, Source)
  QMCOB_GETSET(ClauseFunction *, Function, Function)

private:
  RptPresentWhenType WhenType = RPW_NONE;
  Condition *PresentCond = nullptr;
  Expression *ControlId = nullptr;
  ClauseReportValue *Value = nullptr;
  ClauseSource *Source = nullptr;
  ClauseFunction *Function = nullptr;
};

class ClauseWrap : public Node {
public:
  explicit ClauseWrap(Node *node) : Node(node) {}
  QMCOB_GETSET(bool, NoOpt, NoOpt)
  QMCOB_GETSET(Expression *, AfterColExpr, AfterColExpr)
  QMCOB_GETSET(Expression *, ToColExpr, ToColExpr)
  QMCOB_GETSET(Expression *, LinesExpr, LinesExpr)

private:
  // Records the negative form. That differs from having no clause, for which the entry's
  // WrapClause is null: a node with this flag set is an explicit refusal to wrap.
  bool NoOpt = false;
  Expression *AfterColExpr = nullptr;
  Expression *ToColExpr = nullptr;
  Expression *LinesExpr = nullptr;
};

class ClauseMultiple : public Node {
public:
  explicit ClauseMultiple(Node *node) : Node(node) {}
  bool isNoOption() const { return NoOption; }
  void setNoOption(bool b) { NoOption = b; }

private:
  // Together with the entry's pointer this gives three states: no node when the clause is absent,
  // a node with false for the plain form, and a node with true for the NO form.
  bool NoOption = false;
};

class ClauseReportOccurs : public ClauseOccurs {
public:
  // Passes null for both limits, the keys, the index list and the DEPENDING ON name, so code that
  // reads the inherited members must allow for nulls on a node made this way.
  explicit ClauseReportOccurs(Node *node)
      : ClauseOccurs(node, nullptr, nullptr, nullptr, nullptr, nullptr) {}
  // Shares the OCCURS members of the clause.
  explicit ClauseReportOccurs(ClauseOccurs *c)
      : ClauseOccurs(c, c->getMinExpr(), c->getMaxExpr(), c->getKeys(),
                     c->getIndexList(), c->getOdoName()) {}
  QMCOB_GETSET(RptOccursType, OccursType, OccursType)
  QMCOB_GETSET(NumericLiteralExpression *, IntegerExpr, IntegerExpr)
  QMCOB_LIST_FIELD(VaryingList, Varying, VaryingList, VaryingPhraseList)

private:
  RptOccursType OccursType = ROT_NONE;
  // The amount that belongs to OccursType: STEP 5 LINES is ROT_STEP_LINES with the literal 5 here.
  // It is null when no such amount was set.
  NumericLiteralExpression *IntegerExpr = nullptr;
  VaryingPhraseList *VaryingList = nullptr;
};

class ClauseReportSign : public ClauseSign {
public:
  // The base class wants both flags at construction, so a node made from scratch begins as a
  // leading sign that is not separate. A node made from an existing SIGN clause takes over that
  // clause's flags instead.
  explicit ClauseReportSign(Node *node) : ClauseSign(node, true, false) {}
  explicit ClauseReportSign(ClauseSign *c)
      : ClauseSign(c, c->isLeading(), c->isSeperate()) {}
  QMCOB_GETSET(Expression *, LeadingLiteral, LeadingLiteral)
  QMCOB_GETSET(Expression *, TrailingLiteral, TrailingLiteral)

private:
  Expression *LeadingLiteral = nullptr;
  Expression *TrailingLiteral = nullptr;
};

// The style of a single entry. Unlike ClauseRdStyle, which serves the whole report, it can carry a
// condition that makes the style depend on run-time data.
class ClauseRddStyle : public Node {
public:
  explicit ClauseRddStyle(Node *node) : Node(node) {}
  QMCOB_GETSET(bool, Normal, Normal)
  QMCOB_LIST_FIELD(StyleNameList, StyleName, StyleNameList, WordList)
  QMCOB_GETSET(Condition *, WhenCondition, WhenCondition)

private:
  bool Normal = false;
  WordList *StyleNameList = nullptr;
  Condition *WhenCondition = nullptr;
};

// A group entry is itself a DataDescription, so code for ordinary items can process it. The report
// clauses hang off it as pointers, null when absent. An entry made from a converted item has
// clauses in common with that item, so changing a clause affects both.
class ReportDataDescription : public DataDescription {
public:
  explicit ReportDataDescription(Node *node);
  // A report entry made from a converted data item (clauses shared).
  explicit ReportDataDescription(DataDescription *item);

  QMCOB_GETSET(ClauseType *, TypeClause, TypeClause)
  QMCOB_GETSET(ClauseNextGroup *, NextGroupClause, NextGroupClause)
  QMCOB_GETSET(ClauseGroupLimit *, GroupLimitClause, GroupLimitClause)
  QMCOB_GETSET(ClauseRepeated *, RepeatedClause, RepeatedClause)
  QMCOB_GETSET(ClauseLine *, LineClause, LineClause)
  QMCOB_GETSET(ClauseColumn *, ColumnClause, ColumnClause)
  QMCOB_GETSET(ClauseSum *, SumClause, SumClause)
  QMCOB_GETSET(ClauseCount *, CountClause, CountClause)
  QMCOB_GETSET(ClauseFunction *, FunctionClause, FunctionClause)
  QMCOB_GETSET(ClauseReportValue *, ReportValueClause, ReportValueClause)
  QMCOB_GETSET(ClauseSource *, SourceClause, SourceClause)
  QMCOB_GETSET(ClausePresentAfter *, PresentAfterClause, PresentAfterClause)
  QMCOB_LIST_ADD(ClausePresentAfter, PresentAfterList, ClausePresentAfterList)
  QMCOB_LIST_RANGE(ClausePresentAfterList, PresentAfterList,
                   ClausePresentAfterListIt, "")
  QMCOB_GETSET(ClausePresentWhen *, PresentWhenClause, PresentWhenClause)
  QMCOB_LIST_ADD(ClausePresentWhen, PresentWhenList, ClausePresentWhenList)
  QMCOB_LIST_RANGE(ClausePresentWhenList, PresentWhenList,
                   ClausePresentWhenListIt, "")
  QMCOB_GETSET(ClauseWrap *, WrapClause, WrapClause)
  QMCOB_GETSET(ClauseMultiple *, MultipleClause, MultipleClause)
  QMCOB_GETSET(ClauseReportOccurs *, ReportOccursClause, ReportOccursClause)
  QMCOB_GETSET(ClauseReportSign *, ReportSignClause, ReportSignClause)
  QMCOB_GETSET(ClauseRddStyle *, StyleClause, StyleClause)

  // The current heading entry; the entry itself when none is set.
  ReportDataDescription *getCurrHeadDesc() {
    // The fallback is worked out on every call and never stored. Setting null therefore brings
    // back the entry itself, and a caller cannot tell from the result whether a heading was set.
    return CurrHeadDesc ? CurrHeadDesc : this;
  }
  void setCurrHeadDesc(ReportDataDescription *d) { CurrHeadDesc = d; }
  // The previous heading entry; the entry's root item when none is set.
  DataDescription *getPrevHeadDesc() {
    // The fallback comes from the inherited root look-up, which is why the result has the base
    // type; a caller must not assume that it is a report entry.
    return PrevHeadDesc ? PrevHeadDesc : getRootDesc();
  }
  void setPrevHeadDesc(ReportDataDescription *d) { PrevHeadDesc = d; }
  // The current line entry; the entry itself when none is set.
  ReportDataDescription *getCurrLineDesc() {
    return CurrLineDesc ? CurrLineDesc : this;
  }
  void setCurrLineDesc(ReportDataDescription *d) { CurrLineDesc = d; }
  QMCOB_LIST_ADD(LineDesc, LineDescList, ReportDataDescList)
  QMCOB_LIST_RANGE(LineDescList, LineDescList, ReportDataDescListIt, "")
  QMCOB_LIST_ADD(PresentLineDesc, PresentLineDescList, ReportDataDescList)
  QMCOB_LIST_RANGE(PresentLineDescList, PresentLineDescList,
                   ReportDataDescListIt, "")
  QMCOB_LIST_ADD(ColDesc, ColDescList, ReportDataDescList)
  QMCOB_LIST_RANGE(ColDescList, ColDescList, ReportDataDescListIt, "")
  // Exchanges the line-entry and the present-line-entry lists.
  void swapLineDesc() { std::swap(LineDescList, PresentLineDescList); }

  QMCOB_GETSET(llvm::Value *, ElemStructAddr, ElemStructAddr)
  QMCOB_GETSET(int, DeclIndex, DeclIndex)
  QMCOB_GETSET(int, SumIndex, SumIndex)
  // Which line of a LINE clause of several numbers this copy prints
  // (0 for the first), the occurrence its VARYING counters stand at.
  QMCOB_GETSET(int, LineOccurrence, LineOccurrence)
  // How many times the report writer prints the entry: n for a printable
  // item with a COLUMN and OCCURS n STEP s (2 <= n <= MaxPrintedOccurrences,
  // s in *step), else 1.
  static constexpr int MaxPrintedOccurrences = 250;
  // OCCURS 5 STEP 10 on a printable item with a COLUMN is 5 with 10 in *step. By the stated range
  // 250 occurrences still count, while 251 give 1. Use *step when the result is at least 2, since
  // the contract promises it a value there; callers that need just the count pass nothing.
  int printedOccurrences(int *step = nullptr) const;
  // How many lines a group entry with one LINE number and OCCURS n [STEP s
  // [LINES]] prints: n (2 <= n <= MaxPrintedOccurrences, s or 1 in *step,
  // the distance between them), else 1.
  int lineOccurrences(int *step = nullptr) const;
  QMCOB_LIST_ADD(CountExpr, CountExprList, ExprList)
  QMCOB_LIST_RANGE(CountExprList, CountExprList, ExprListIt, "")

private:
  ClauseType *TypeClause = nullptr;
  ClauseNextGroup *NextGroupClause = nullptr;
  ClauseGroupLimit *GroupLimitClause = nullptr;
  ClauseRepeated *RepeatedClause = nullptr;
  ClauseLine *LineClause = nullptr;
  ClauseColumn *ColumnClause = nullptr;
  ClauseSum *SumClause = nullptr;
  ClauseCount *CountClause = nullptr;
  ClauseFunction *FunctionClause = nullptr;
  ClauseReportValue *ReportValueClause = nullptr;
  ClauseSource *SourceClause = nullptr;
  ClausePresentAfter *PresentAfterClause = nullptr;
  // Independent of the single PresentAfterClause pointer: adding to this list does not set the
  // pointer, nor the other way round. PresentWhenList and PresentWhenClause are paired in the same
  // way.
  ClausePresentAfterList *PresentAfterList = nullptr;
  ClausePresentWhen *PresentWhenClause = nullptr;
  ClausePresentWhenList *PresentWhenList = nullptr;
  ClauseWrap *WrapClause = nullptr;
  ClauseMultiple *MultipleClause = nullptr;
  ClauseReportOccurs *ReportOccursClause = nullptr;
  ClauseReportSign *ReportSignClause = nullptr;
  ClauseRddStyle *StyleClause = nullptr;
  ReportDataDescription *CurrHeadDesc = nullptr;
  ReportDataDescription *PrevHeadDesc = nullptr;
  ReportDataDescription *CurrLineDesc = nullptr;
  ReportDataDescList *LineDescList = nullptr;
  // Changes places with LineDescList in swapLineDesc, which exchanges just the two pointers. No
  // entry is copied, either list may be null, and a second call restores the first state, so calls
  // must be paired if the exchange is meant to be temporary.
  ReportDataDescList *PresentLineDescList = nullptr;
  ReportDataDescList *ColDescList = nullptr;
  llvm::Value *ElemStructAddr = nullptr;
  int DeclIndex = 0;
  int SumIndex = 0;
  int LineOccurrence = 0;
  ExprList *CountExprList = nullptr;
};

class ClauseAllow : public Node {
public:
  explicit ClauseAllow(Node *node) : Node(node) {}
  bool isNoOption() const { return NoOption; }
  void setNoOption(bool b) { NoOption = b; }

private:
  bool NoOption = false;
};

class ClauseCode : public Node {
public:
  explicit ClauseCode(Node *node) : Node(node) {}
  QMCOB_GETSET(Expression *, CodeExpr, CodeExpr)
  QMCOB_GETSET(Word *, MnemonicName, MnemonicName)

private:
  Expression *CodeExpr = nullptr;
  Word *MnemonicName = nullptr;
};

class ClauseControl : public Node {
public:
  explicit ClauseControl(Node *node) : Node(node) {}
  QMCOB_GETSET(RptControlOption, ControlOption, Option)
  QMCOB_LIST_FIELD(ControlIdList, ControlId, ControlIdList, IdentList)

private:
  RptControlOption Option = RCT_NONE;
  // In COBOL the CONTROL clause lists controls from the most major to the most minor, and a break
  // on one implies a break on those after it. The order of this list therefore has meaning and
  // must survive any rewriting.
  IdentList *ControlIdList = nullptr;
};

class ClauseLineLimit : public Node {
public:
  explicit ClauseLineLimit(Node *node) : Node(node) {}
  QMCOB_GETSET(Expression *, LineLimitExpr, LineLimitExpr)

private:
  Expression *LineLimitExpr = nullptr;
};

// The vertical layout of a page. In COBOL the heading, first detail, last detail, footing and page
// limit must not decrease in that order; the node stores the values as given and neither tests the
// order nor fills in omitted ones.
class ClausePageLimit : public Node {
public:
  explicit ClausePageLimit(Node *node) : Node(node) {}
  QMCOB_GETSET(Expression *, HeadingExpr, HeadingExpr)
  QMCOB_GETSET(Expression *, FirstDetailExpr, FirstDetailExpr)
  QMCOB_GETSET(Expression *, LastDetailExpr, LastDetailExpr)
  QMCOB_GETSET(Expression *, LastFootingExpr, LastFootingExpr)
  QMCOB_GETSET(Expression *, PageLimitExpr, PageLimitExpr)

private:
  Expression *HeadingExpr = nullptr;
  Expression *FirstDetailExpr = nullptr;
  Expression *LastDetailExpr = nullptr;
  Expression *LastFootingExpr = nullptr;
  Expression *PageLimitExpr = nullptr;
};

class ClauseRdStyle : public Node {
public:
  explicit ClauseRdStyle(Node *node) : Node(node) {}
  bool isNormalOption() const { return NormalOption; }
  void setNormalOption(bool b) { NormalOption = b; }
  QMCOB_LIST_FIELD(StyleNameList, StyleName, StyleNameList, WordList)

private:
  bool NormalOption = false;
  WordList *StyleNameList = nullptr;
};

class ClauseOverflow : public Node {
public:
  explicit ClauseOverflow(Node *node) : Node(node) {}
  QMCOB_GETSET(bool, SumOpt, SumOpt)
  QMCOB_GETSET(RptOverflowOption, OverflowOption, Option)
  QMCOB_GETSET(LiteralExpression *, ReplStopExpr, ReplStopExpr)

private:
  // Tells which of two kinds of overflow the option is for. The report has a single OverflowClause
  // pointer, so setting another node there replaces the first.
  bool SumOpt = false;
  RptOverflowOption Option = ROV_NONE;
  // One field serves two options: the replacement for ROV_REPLACE and the stop literal for
  // ROV_STOP. Read Option first to know which it is.
  LiteralExpression *ReplStopExpr = nullptr;
};

// The seven group lists of a report, by TYPE.
#define QMCOB_RPT_TYPE_LIST(Abbr)                                              \
  ReportDataDescList *get##Abbr##DescList() const { return Abbr##List; }       \
  QMCOB_LIST_ADD(Abbr##Desc, Abbr##List, ReportDataDescList)                   \
  QMCOB_LIST_RANGE(Abbr##DescList, Abbr##List, ReportDataDescListIt, "")

class ReportDescription : public Node {
public:
  explicit ReportDescription(Node *node) : Node(node) {}

  QMCOB_GETSET(Word *, ReportName, ReportName)
  QMCOB_GETSET(bool, Global, Global)
  QMCOB_GETSET(ClauseAllow *, AllowClause, AllowClause)
  QMCOB_GETSET(ClauseCode *, CodeClause, CodeClause)
  QMCOB_GETSET(ClauseControl *, ControlClause, ControlClause)
  QMCOB_GETSET(ClauseLineLimit *, LineLimitClause, LineLimitClause)
  QMCOB_GETSET(ClausePageLimit *, PageLimitClause, PageLimitClause)
  QMCOB_GETSET(ClauseRdStyle *, RdStyleClause, RdStyleClause)
  QMCOB_GETSET(ClauseOverflow *, OverflowClause, OverflowClause)
  QMCOB_LIST_FIELD(RecordList, Record, RecordList, ReportDataDescList)
  QMCOB_GETSET(llvm::Value *, LineCountValue, LineCountValue)
  QMCOB_GETSET(llvm::Value *, PageCountValue, PageCountValue)
  QMCOB_GETSET(llvm::Value *, FirstVar, FirstVar)
  QMCOB_GETSET(DataDescription *, PageCount, PageCount)
  QMCOB_GETSET(DataDescription *, LineCount, LineCount)
  QMCOB_GETSET(FileDescription *, ReportFileDesc, ReportFileDesc)
  QMCOB_RPT_TYPE_LIST(RH)
  QMCOB_RPT_TYPE_LIST(PH)
  QMCOB_RPT_TYPE_LIST(CH)
  QMCOB_RPT_TYPE_LIST(DE)
  QMCOB_RPT_TYPE_LIST(CF)
  QMCOB_RPT_TYPE_LIST(PF)
  QMCOB_RPT_TYPE_LIST(RF)
  QMCOB_GETSET(QmcobRcd *, QmcobRcd, Rcd)
  QMCOB_GETSET(int, DeclIndexCnt, DeclIndexCnt)
  QMCOB_GETSET(int, SumIndexCnt, SumIndexCnt)

  // Appends to `found` the items of the report's entries named `name`.
  bool findRecordByName(DataDescList *found, const std::string &name);

private:
  Word *ReportName = nullptr;
  bool Global = false;
  ClauseAllow *AllowClause = nullptr;
  ClauseCode *CodeClause = nullptr;
  ClauseControl *ControlClause = nullptr;
  ClauseLineLimit *LineLimitClause = nullptr;
  ClausePageLimit *PageLimitClause = nullptr;
  ClauseRdStyle *RdStyleClause = nullptr;
  ClauseOverflow *OverflowClause = nullptr;
  // The report's entries as one list. The seven lists by type are separate fields, so adding an
  // entry here does not file it under its type.
  ReportDataDescList *RecordList = nullptr;
  llvm::Value *LineCountValue = nullptr;
  llvm::Value *PageCountValue = nullptr;
  llvm::Value *FirstVar = nullptr;
  // The counter as a data item, as LineCount is for lines. PageCountValue and LineCountValue are
  // the LLVM side of the same counters and are set separately, so one may exist while the other is
  // still null.
  DataDescription *PageCount = nullptr;
  DataDescription *LineCount = nullptr;
  FileDescription *ReportFileDesc = nullptr;
  // The macro QMCOB_RPT_TYPE_LIST pastes its argument into the names: RH yields getRHDescList and
  // reads RHList. Renaming this field or one of its six siblings breaks the matching macro line.
  // The plain getter returns the pointer as it is, which is null while the list has not been made.
  ReportDataDescList *RHList = nullptr;
  ReportDataDescList *PHList = nullptr;
  ReportDataDescList *CHList = nullptr;
  ReportDataDescList *DEList = nullptr;
  ReportDataDescList *CFList = nullptr;
  ReportDataDescList *PFList = nullptr;
  ReportDataDescList *RFList = nullptr;
  QmcobRcd *Rcd = nullptr;
  // Starts at zero for each report, as does SumIndexCnt, so numbers drawn from it can repeat
  // between two reports and identify an entry just within its own.
  int DeclIndexCnt = 0;
  int SumIndexCnt = 0;
};

} // namespace qmcob

#endif
