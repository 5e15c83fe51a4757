// ADD, COMPUTE, DIVIDE, MULTIPLY and SUBTRACT: operand lists, receiving
// lists of rounded operands (ROUNDED leaves no trace), size-error lists and
// single operands in role elements. Keywords and the format show only in
// which children are present, except SUBTRACT's TYPE.
#include "XMLQmMiner.h"

namespace tarpan {

namespace {

const char *const Area = "Statement";

// By SubStmtType; SUB_STMT_NONE has no word.
const char *const SubtractWords[] = {nullptr, "BASIC", "GIVING", "CORRESPOND"};

} // namespace

// The lists first, then the single operands, whatever their place in the
// source.
void XMLQmMiner::visit(AddStatement *node) {
  XMLElement *e = newElement("ADD_STATEMENT");
  if (node->getOperandListSize() > 0)
    listWrapper("OPERAND", "ExprList", node->getOperandListSize(),
                node->getOperandListBegin(), node->getOperandListEnd(), e);
  if (node->getToListSize() > 0)
    receivingList("TO", node->getToListSize(), node->getToListBegin(),
                  node->getToListEnd(), e);
  if (node->getGivingListSize() > 0)
    receivingList("GIVING", node->getGivingListSize(),
                  node->getGivingListBegin(), node->getGivingListEnd(), e);
  sizeErrorList(node, e);
  holder("TO", node->getToOperand(), e);
  holder("OPERAND", node->getCorrespondingExpr(), e);
  holder("TO", node->getToRoundExpr(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(ComputeStatement *node) {
  XMLElement *e = newElement("COMPUTE_STATEMENT");
  if (node->getOperandListSize() > 0)
    receivingList("RECEIVING", node->getOperandListSize(),
                  node->getOperandListBegin(), node->getOperandListEnd(), e);
  sizeErrorList(node, e);
  holder("ARITHMETIC_EXPR", node->getArithmeticExpression(), e);
  Handler->setRetElement(e);
}

// "INTO" is the receiving list of DIVIDE ... INTO and the role element of
// the operand after INTO in the GIVING formats; the parser sets one of them.
void XMLQmMiner::visit(DivideStatement *node) {
  XMLElement *e = newElement("DIVIDE_STATEMENT");
  if (node->getToListSize() > 0)
    receivingList("INTO", node->getToListSize(), node->getToListBegin(),
                  node->getToListEnd(), e);
  if (node->getGivingListSize() > 0)
    receivingList("GIVING", node->getGivingListSize(),
                  node->getGivingListBegin(), node->getGivingListEnd(), e);
  sizeErrorList(node, e);
  holder("SOURCE", node->getOperand(), e);
  holder("INTO", node->getIntoExpr(), e);
  holder("BY", node->getByExpr(), e);
  holder("REMAINDER", node->getRemainderExpr(), e);
  Handler->setRetElement(e);
}

// "BY_LIST" is the receiving list without GIVING and the role element of
// the operand after BY with GIVING.
void XMLQmMiner::visit(MultiplyStatement *node) {
  XMLElement *e = newElement("MULTIPLY_STATEMENT");
  holder("SOURCE", node->getOperand(), e);
  if (node->getByListSize() > 0)
    receivingList("BY_LIST", node->getByListSize(), node->getByListBegin(),
                  node->getByListEnd(), e);
  holder("BY_LIST", node->getByOperand(), e);
  if (node->getGivingListSize() > 0)
    receivingList("GIVING_LIST", node->getGivingListSize(),
                  node->getGivingListBegin(), node->getGivingListEnd(), e);
  sizeErrorList(node, e);
  Handler->setRetElement(e);
}

// The element's name is "SUBSTRACT_STATEMENT", as the document format has
// it.
void XMLQmMiner::visit(SubtractStatement *node) {
  long long form = node->getType();
  if (form <= SUB_STMT_NONE || form > SUB_STMT_CORRES)
    internalError("visit(tarpan::SubtractStatement*)", Area, form);
  XMLElement *e = newElement("SUBSTRACT_STATEMENT");
  textElement("TYPE", SubtractWords[form], node, e);
  if (node->getOperandListSize() > 0)
    listWrapper("SOURCE", "ExprList", node->getOperandListSize(),
                node->getOperandListBegin(), node->getOperandListEnd(), e);
  holder("SOURCE", node->getCorrespondingExpr(), e);
  if (node->getFromListSize() > 0)
    receivingList("FROM", node->getFromListSize(), node->getFromListBegin(),
                  node->getFromListEnd(), e);
  holder("FROM", node->getFromExpr(), e);
  holder("FROM", node->getFromRoundExpr(), e);
  if (node->getGivingListSize() > 0)
    receivingList("GIVING", node->getGivingListSize(),
                  node->getGivingListBegin(), node->getGivingListEnd(), e);
  sizeErrorList(node, e);
  Handler->setRetElement(e);
}

} // namespace tarpan
