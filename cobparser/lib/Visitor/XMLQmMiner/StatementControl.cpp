// IF, EVALUATE, PERFORM and SEARCH: conditions, subjects, cases and phrases,
// with their nested statements written through the statement dispatch.
#include "XMLQmMiner.h"

namespace tarpan {

namespace {

// Handed to internalError by the PERFORM visit, to say which group of visits met a kind it cannot
// write.
const char *const Area = "Statement";

// The TYPE word of an EVALUATE subject and the node it is stamped with.
struct TypeWord {
  // Null only for a kind that has no word; the two lookup functions then leave At null as well.
  const char *Word;
  // The visits test this pointer and not Word. A known kind whose node is absent has a Word here
  // but still gets no TYPE element, because TYPE needs a node for its stamp.
  const Node *At;
};

// A condition and an expression share the word "EXPR" and differ only in the node that carries the
// stamp. A kind outside the list gives two nulls, so the subject is written without a TYPE and no
// error is raised, unlike an unknown PERFORM form.
TypeWord subjectType(const EvaluateSubject *s) {
  switch (s->getType()) {
  case EVAL_SUB_TRUE:
    return {"TRUE", s->getTFWord()};
  case EVAL_SUB_FALSE:
    return {"FALSE", s->getTFWord()};
  case EVAL_SUB_COND:
    return {"EXPR", s->getCond()};
  case EVAL_SUB_EXPR:
    return {"EXPR", s->getExpr()};
  default:
    return {nullptr, nullptr};
  }
}

// The counterpart of subjectType for what stands after WHEN. It adds ANY and the negated
// expression, and also answers an unknown kind with two nulls.
TypeWord objectType(const EvaluateObject *o) {
  switch (o->getType()) {
  case EVAL_OBJ_ANY:
    return {"ANY", o->getAnyWord()};
  case EVAL_OBJ_TRUE:
    return {"TRUE", o->getTrueWord()};
  case EVAL_OBJ_FALSE:
    return {"FALSE", o->getFalseWord()};
  case EVAL_OBJ_COND:
    return {"EXPR", o->getCondition()};
  case EVAL_OBJ_EXPR:
    // NOT survives only in this word, since the object visit writes no element for it. WHEN NOT 1
    // THRU 5 becomes TYPE "NOT EXPR" with 1 under FROM and 5 under THRU, and the stamp is that of
    // the front expression, not of the NOT word.
    return {o->getNotWord() ? "NOT EXPR" : "EXPR", o->getFrontExpression()};
  default:
    return {nullptr, nullptr};
  }
}

// By PerformStmtType; a PERFORM WITH NO LIMIT gets a word of its own.
const char *const PerformWords[] = {nullptr,        "BASIC",
                                    "WITH_TIMES",   "WITH_UNTIL",
                                    "WITH_VARYING", "WITH_NO_LIMIT"};

} // namespace

// The THEN statements, the ELSE statements, then the condition; nothing
// marks the branches.
void XMLQmMiner::visit(IfStatement *node) {
  XMLElement *e = newElement("IF_STATEMENT");
  if (node->getIfStmtListSize() > 0)
    appendStatements(node->getIfStmtListBegin(), node->getIfStmtListEnd(), e);
  if (node->getElseStmtListSize() > 0)
    appendStatements(node->getElseStmtListBegin(), node->getElseStmtListEnd(),
                     e);
  holder("CONDITION", node->getCondition(), e);
  // A visit returns nothing and hands its element over through the handler. This has to come after
  // the children are written, because their visits store their own elements in the same place.
  Handler->setRetElement(e);
}

// The subjects, the WHEN cases, then a plain EVALUATE_CASE_LIST that holds
// the WHEN OTHER case (empty without one).
void XMLQmMiner::visit(EvaluateStatement *node) {
  XMLElement *e = newElement("EVALUATE_STATEMENT");
  // The subjects keep their source order, which matters because COBOL matches the objects of each
  // WHEN to them by position.
  if (node->getSubjectListSize() > 0)
    listWrapper("EVALUATE_SUBJECT_LIST", "EvalSubList",
                node->getSubjectListSize(), node->getSubjectListBegin(),
                node->getSubjectListEnd(), e);
  if (node->getWhenCaseListSize() > 0)
    listWrapper("EVALUATE_CASE_LIST", "EvalCaseList",
                node->getWhenCaseListSize(), node->getWhenCaseListBegin(),
                node->getWhenCaseListEnd(), e);
  // Built without listWrapper, so it lacks the "EvalCaseList" name and is appended even when
  // empty. Two WHEN cases and a WHEN OTHER give two EVALUATE_CASE_LIST elements, the first with
  // two cases and the second with one; without any WHEN case only this one remains.
  XMLElement *closing = Handler->newElement("EVALUATE_CASE_LIST");
  if (EvaluateCase *other = node->getWhenOtherCase())
    if (XMLElement *c = childVisit(other)) {
      // The case does not go through listWrapper, so this visit has to stamp and attach it itself.
      stamp(c, other);
      Handler->appendChildLast(c, closing);
    }
  Handler->appendChildLast(closing, e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(EvaluateSubject *node) {
  XMLElement *e = newElement("EVALUATE_SUBJECT");
  TypeWord type = subjectType(node);
  if (type.At)
    textElement("TYPE", type.Word, type.At, e);
  // Neither call looks at the kind: the operand the subject holds follows TYPE, bare and without a
  // holder.
  appendChild(node->getExpr(), e);
  appendChild(node->getCond(), e);
  Handler->setRetElement(e);
}

// Serves the ordinary cases and WHEN OTHER alike. A case with no WHEN phrases has no
// EVALUATE_CASE_WHEN_LIST, only its statements.
void XMLQmMiner::visit(EvaluateCase *node) {
  XMLElement *e = newElement("EVALUATE_CASE");
  // Several WHEN phrases can share one set of statements, so they are wrapped to keep them apart
  // from the statements, which follow as direct children.
  if (node->getWhenListSize() > 0)
    listWrapper("EVALUATE_CASE_WHEN_LIST", "EvalWhenList",
                node->getWhenListSize(), node->getWhenListBegin(),
                node->getWhenListEnd(), e);
  if (node->getWhenStmtListSize() > 0)
    appendStatements(node->getWhenStmtListBegin(), node->getWhenStmtListEnd(),
                     e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(EvaluateWhen *node) {
  XMLElement *e = newElement("EVALUATE_WHEN");
  // The objects joined by ALSO are written in source order with no wrapper; the position of each
  // one tells which subject it is compared with.
  if (node->getWhenObjListSize() > 0)
    appendEach(node->getWhenObjListBegin(), node->getWhenObjListEnd(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(EvaluateObject *node) {
  XMLElement *e = newElement("EVALUATE_WHEN_OBJECT");
  TypeWord type = objectType(node);
  if (type.At)
    textElement("TYPE", type.Word, type.At, e);
  // A condition stands bare, while an expression goes under FROM even when it is a single value:
  // WHEN 7 has 7 as its front expression and no rear expression for THRU.
  appendChild(node->getCondition(), e);
  holder("FROM", node->getFrontExpression(), e);
  holder("THRU", node->getRearExpression(), e);
  Handler->setRetElement(e);
}

// The form (stamped with the statement), the test phrase, the procedure
// range, TIMES, UNTIL, the VARYING and AFTER phrases, then the inline
// statements.
void XMLQmMiner::visit(PerformStatement *node) {
  long long form = node->getType();
  // Has to precede the table lookup, since form is used unchecked as the index into PerformWords
  // and the first entry there is null.
  if (form <= PFM_STMT_NONE || form > PFM_STMT_NOLIMIT)
    internalError("visit(tarpan::PerformStatement*)", Area, form);
  XMLElement *e = newElement("PERFORM_STATEMENT");
  textElement("TYPE", PerformWords[form], node, e);
  // Without the phrase there is no TEST_TYPE. COBOL then tests before the loop body, and whoever
  // reads the XML has to apply that default.
  if (PerformTest *test = node->getTest())
    textElement("TEST_TYPE", test->getIsAfter() ? "AFTER" : "BEFORE", test, e);
  appendChild(node->getProcedureName(), e);
  holder("REPEAT_CNT", node->getTimesInteger(), e);
  // The condition of a plain PERFORM UNTIL. In the VARYING form each phrase writes an
  // UNTIL_CONDITION of its own inside VARYING_LIST.
  holder("UNTIL_CONDITION", node->getUntilCondition(), e);
  // The order of the list carries meaning: the VARYING phrase is the outermost loop, and each
  // AFTER phrase runs inside the one before it.
  if (node->getPhraseListSize() > 0)
    listWrapper("VARYING_LIST", "PfmVryingList", node->getPhraseListSize(),
                node->getPhraseListBegin(), node->getPhraseListEnd(), e);
  if (node->getInlineStatementsSize() > 0)
    appendStatements(node->getInlineStatementsBegin(),
                     node->getInlineStatementsEnd(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(PerformProcedure *node) {
  XMLElement *e = newElement("PROCEDURE");
  // PERFORM A THRU B gives A under FROM and B under THRU; a single procedure is a FROM alone.
  holder("FROM", node->getProcedureName1(), e);
  holder("THRU", node->getProcedureName2(), e);
  Handler->setRetElement(e);
}

// One VARYING or AFTER phrase; its place in the list tells which.
void XMLQmMiner::visit(PerformVarying *node) {
  XMLElement *e = newElement("VARYING");
  // VARYING I FROM 1 BY 1 UNTIL I > 10 gives I, 1, 1 and the condition, in that order.
  holder("VARYING_IDENTIFIER", node->getVaryingAfterIdentifier(), e);
  holder("FROM", node->getFromIdentifier(), e);
  holder("BY", node->getByIdentifier(), e);
  holder("UNTIL_CONDITION", node->getUntilCondition(), e);
  Handler->setRetElement(e);
}

// SEARCH ALL shows only through "ALL".
void XMLQmMiner::visit(SearchStatement *node) {
  XMLElement *e = newElement("SEARCH_STATEMENT");
  flagElement("ALL", node->getAllWord(), e);
  holder("TABLE", node->getSearchIdentifier(), e);
  holder("VARYING", node->getVaryingIdentifier(), e);
  if (node->getWhenListSize() > 0)
    listWrapper("WHEN_LIST", "SrchWhenList", node->getWhenListSize(),
                node->getWhenListBegin(), node->getWhenListEnd(), e);
  // AT END is written under the same tag as the exception phrases of other statements, and after
  // the WHEN list although it precedes the WHEN phrases in the source.
  if (node->getAtHandlerSize() > 0)
    listWrapper("EXCEPTION_LIST", "ExcpList", node->getAtHandlerSize(),
                node->getAtHandlerBegin(), node->getAtHandlerEnd(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(SearchWhen *node) {
  XMLElement *e = newElement("WHEN");
  // The condition comes before the statements here, the reverse of the order in IF_STATEMENT.
  holder("CONDITION", node->getCondition(), e);
  if (node->getStatementListSize() > 0)
    appendStatements(node->getStatementListBegin(),
                     node->getStatementListEnd(), e);
  Handler->setRetElement(e);
}

} // namespace tarpan
