// MOVE, SET, STOP, INITIALIZE, STRING and UNSTRING. Keywords are not
// written; MOVE CORRESPONDING and the SET forms TO, UP BY and DOWN BY show
// only through their operands.
#include "ExpressionWords.h"
#include "XMLQmMiner.h"

namespace tarpan {

namespace {

const char *const Area = "Statement";

// By InitReplType; INIT_NONE and INIT_EGCS have no word.
const char *const CategoryWords[] = {
    nullptr,          "ALPHABETIC",      "ALPHANUMERIC", "ALPHANUMERIC_EDITED",
    "NATIONAL",       "NATIONAL_EDITED", "NUMERIC",      "NUMERIC_EDITED",
    "DBCS",           nullptr,           "BOOLEAN"};

} // namespace

void XMLQmMiner::visit(MoveStatement *node) {
  XMLElement *e = newElement("MOVE_STATEMENT");
  holder("SENDING", node->getSource(), e);
  if (node->getTargetListSize() > 0)
    listWrapper("RECEIVING", "IdentList", node->getTargetListSize(),
                node->getTargetListBegin(), node->getTargetListEnd(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(SetStatement *node) {
  XMLElement *e = newElement("SET_STATEMENT");
  if (node->getItemSize() > 0)
    listWrapper("SET_ITEM_LIST", "SetItemList", node->getItemSize(),
                node->getItemBegin(), node->getItemEnd(), e);
  Handler->setRetElement(e);
}

// The receiving identifiers or condition-names, each in a "RECEIVING_LIST"
// told apart by its "name", then the value's own "SENDING".
void XMLQmMiner::visit(SetItem *node) {
  XMLElement *e = newElement("SET_ITEM");
  if (node->getSetListSize() > 0)
    listWrapper("RECEIVING_LIST", "IdentList", node->getSetListSize(),
                node->getSetListBegin(), node->getSetListEnd(), e);
  if (node->getCondListSize() > 0)
    listWrapper("RECEIVING_LIST", "CondList", node->getCondListSize(),
                node->getCondListBegin(), node->getCondListEnd(), e);
  appendChild(node->getToValue(), e);
  Handler->setRetElement(e);
}

// Empty for TO ON, OFF, TRUE and NULL, which hold no expression.
void XMLQmMiner::visit(SetToValue *node) {
  XMLElement *e = newElement("SENDING");
  appendChild(node->getToExpr(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(StopStatement *node) {
  XMLElement *e = newElement("STOP_STATEMENT");
  if (LiteralExpression *literal = node->getLiteral()) {
    textElement("TYPE", "LITERAL", literal, e);
    appendChild(literal, e);
  } else if (Word *run = node->getRun()) {
    textElement("TYPE", "RUN", run, e);
  }
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(InitializeStatement *node) {
  XMLElement *e = newElement("INITIALIZE_STATEMENT");
  if (node->getIdentifierListSize() > 0)
    listWrapper("IDENTIFIER_LIST", "IdentList", node->getIdentifierListSize(),
                node->getIdentifierListBegin(), node->getIdentifierListEnd(), e);
  if (node->getReplacingListSize() > 0)
    listWrapper("REPLACING_LIST", "InitReplList",
                node->getReplacingListSize(), node->getReplacingListBegin(),
                node->getReplacingListEnd(), e);
  Handler->setRetElement(e);
}

// "CATEGORY" is stamped with the phrase itself, as its "REPLACING" is.
void XMLQmMiner::visit(InitializeReplacingItem *node) {
  XMLElement *e = newElement("REPLACING");
  const char *category = xmlwords::lookup(CategoryWords, node->getType());
  if (!category)
    internalError("visit(tarpan::InitializeReplacingItem*)", Area,
                  node->getType());
  textElement("CATEGORY", category, node, e);
  holder("INIT_VALUE", node->getByExpr(), e);
  Handler->setRetElement(e);
}

// The sending sets come first, with no wrapper.
void XMLQmMiner::visit(StringStatement *node) {
  XMLElement *e = newElement("STRING_STATEMENT");
  if (node->getItemListSize() > 0)
    appendEach(node->getItemListBegin(), node->getItemListEnd(), e);
  holder("INTO", node->getIntoIdentifier(), e);
  if (PointerPhrase *pointer = node->getPointerPhrase())
    holder("WITH_POINTER", pointer->getWithPointerIdentifier(), e);
  overflowList(node, e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(StringItem *node) {
  XMLElement *e = newElement("STRING_SOURCE");
  if (Word *size = node->getSizeWord())
    textElement("DELIMITED_TYPE", "SIZE", size, e);
  else if (Word *delimited = node->getDelimitedWord())
    textElement("DELIMITED_TYPE", "NORMAL", delimited, e);
  if (node->getStringNameListSize() > 0)
    listWrapper("SOURCE", "ExprList", node->getStringNameListSize(),
                node->getStringNameListBegin(), node->getStringNameListEnd(),
                e);
  holder("DELIMITER", node->getDelimitedName(), e);
  Handler->setRetElement(e);
}

// The DELIMITED BY, WITH POINTER and TALLYING phrases are read through
// their parts; the delimiters and receiving items have no wrapper.
void XMLQmMiner::visit(UnstringStatement *node) {
  XMLElement *e = newElement("UNSTRING_STATEMENT");
  holder("SOURCE", node->getSourceIdentifier(), e);
  UnstringDelemitedPhrase *delimited = node->getDelemitedPhrase();
  if (delimited && delimited->getDelimiterListSize() > 0)
    appendEach(delimited->getDelimiterListBegin(),
               delimited->getDelimiterListEnd(), e);
  if (node->getIntoListSize() > 0)
    appendEach(node->getIntoListBegin(), node->getIntoListEnd(), e);
  if (PointerPhrase *pointer = node->getPhrasePointer())
    holder("WITH_POINTER", pointer->getWithPointerIdentifier(), e);
  if (UnstringTallyingPhrase *tallying = node->getPhraseTallying())
    holder("TALLYING_IN", tallying->getTallyingId(), e);
  overflowList(node, e);
  Handler->setRetElement(e);
}

// "ALL" is stamped with the delimiter, not with the ALL word.
void XMLQmMiner::visit(UnstringDelimitedItem *node) {
  XMLElement *e = newElement("DELIMITER");
  if (Expression *delimiter = node->getDelimiter()) {
    appendChild(delimiter, e);
    if (node->getAllWord())
      textElement("ALL", "TRUE", delimiter, e);
  }
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(UnstringIntoItem *node) {
  XMLElement *e = newElement("INTO");
  holder("TARGET", node->getTargetIdentifier(), e);
  holder("DELIMITER", node->getDelimiter(), e);
  holder("COUNT", node->getCountIdentifier(), e);
  Handler->setRetElement(e);
}

// Written only when the phrase is visited on its own: the UNSTRING visit
// writes "TALLYING_IN".
void XMLQmMiner::visit(UnstringTallyingPhrase *node) {
  XMLElement *e = newElement("UnstringTallyingPhrase");
  appendChild(node->getTallyingId(), e);
  appendChild(node->getTallyingWord(), e);
  appendChild(node->getInWord(), e);
  Handler->setRetElement(e);
}

// The statement visits read these phrases through their parts.
void XMLQmMiner::visit(PointerPhrase *) {}
void XMLQmMiner::visit(UnstringDelemitedPhrase *) {}

} // namespace tarpan
