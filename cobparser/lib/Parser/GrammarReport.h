// Builders of the report-section and report-writer nodes that the grammar
// actions call: report group entries, the operand lists of SOURCE clauses
// with their SUM and COUNT arithmetic, the alternatives of SOURCE, VALUE and
// FUNCTION clauses, and the IDMS schema names. Nothing is freed.
#ifndef TARPAN_PARSER_GRAMMARREPORT_H
#define TARPAN_PARSER_GRAMMARREPORT_H

#include <list>

#include "ClauseContainer.h"
#include "ParseTree.h"
#include "TarpanLocation.h"

namespace tarpan {
namespace rw {

// The arithmetic of SUM and COUNT groups in one SOURCE operand list.
typedef std::list<SourceArithExpr *> ArithList;

// An expression as a SOURCE operand, on the expression's location; null for
// a null expression.
SourceClauseExpr *plainOperand(void *expr);
// An arithmetic node as a SOURCE operand, on the node's location.
SourceClauseExpr *arithOperand(void *arith);
// A new list of the expressions of exprList (an ExprList) as plain operands.
SourceClauseExprList *plainOperands(void *exprList);
// A new list of the members of arithList (an ArithList) as operands.
SourceClauseExprList *arithOperands(void *arithList);
// The operands of front put before those of list, in order; returns list.
SourceClauseExprList *prependAll(SourceClauseExprList *front,
                                 SourceClauseExprList *list);
// The operands of more moved to the end of list; returns list.
SourceClauseExprList *appendAll(SourceClauseExprList *list,
                                SourceClauseExprList *more);

// One step of SUM arithmetic: everything read so far on the left, one
// operand on the right.
SourceArithExpr *makeArith(Node *loc, Word *op, ArithmeticExprType type,
                           SourceClauseExpr *lhs, SourceClauseExpr *rhs);

// A SOURCE clause or phrase with its keyword, IS/ARE word and operands.
ClauseSource *makeSource(Node *loc, void *sourceWord, void *isAreWord,
                         void *operands);
// The report form of the VALUE clause held by valueAttr (the data-entry
// attribute of a plain VALUE clause); null when there is none.
ClauseReportValue *reportValue(void *valueAttr);

// One alternative of a SOURCE, VALUE or FUNCTION clause.
ClauseMultipleValues *alternative(ClauseSource *clause);
ClauseMultipleValues *alternative(ClauseFunction *clause);
ClauseMultipleValues *alternative(ClauseReportValue *clause);
// The entry attribute of the alternatives: first, then those of rest (an
// RptMultipleValuesList, or null).
DataDescriptionAttr<void *> *valuesAttr(ClauseMultipleValues *first,
                                        void *rest);

// A report SIGN clause with the SIGN and IS words of signIs (a WordList of
// two, or null).
ClauseReportSign *makeReportSign(Node *loc, void *signIs);
// The SEPARATE and CHARACTER words of separate (a WordList of two, or null).
void setSeparate(ClauseReportSign *sign, void *separate);

// The VARYING keyword folded into the first phrase of list, whose location
// then starts at the keyword; returns list.
VaryingPhraseList *foldVarying(Word *varying, void *list);

// The level number of an entry: the integer's text as written, at l.
Word *levelWord(void *integer, const TarpanLocation &l);
// A report group entry with its clauses applied in list order.
ReportDataDescription *makeReportEntry(Node *loc, Word *level, void *name,
                                       Word *dot, DataAttrList *attributes);
// The stand-in of an entry that did not parse: level "1", no name, no
// clauses, marked as a plain entry.
ReportDataDescription *makeErrorEntry(Node *loc);

// Tells the context-word table the subschema and schema names (upper-cased).
void registerSchema(void *subschemaName, void *schemaName);

} // namespace rw
} // namespace tarpan

#endif
