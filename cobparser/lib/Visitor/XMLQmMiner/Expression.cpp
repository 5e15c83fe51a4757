// The elements of expressions: the dispatches by expression kind, data,
// function and register references with their qualified names, subscripts
// and reference modifiers, literals, figurative constants, arithmetic and
// abbreviated combined relations.
#include "ExpressionWords.h"
#include "XMLQmMiner.h"

namespace tarpan {

namespace {

const char *const Area = "Expression";

// By SpecialRegisterType; SR_NONE and SR_TIME_OF_DAY have no word.
const char *const RegisterWords[] = {
    nullptr,          "LINAGE_COUNTER",  "RETURN_CODE",
    "SHIFT_IN",       "SHIFT_OUT",       "SORT_CONTROL",
    "SORT_CORE_SIZE", "SORT_FILE_SIZE",  "SORT_MESSAGE",
    "SORT_MODE_SIZE", "SORT_RETURN",     "TALLY",
    "WHEN_COMPILED",  "PAGE_COUNTER",    "LINE_COUNTER",
    "LENGTH_OF",      "ADDRESS_OF",      "PROGRAM_STATUS",
    "SORT_STATUS",    "DB_EXCEPTION",    "XML_CODE",
    "XML_EVENT",      "XML_INFORMATION", "XML_NAMESPACE",
    "XML_NAMESPACE_PREFIX", "XML_NNAMESPACE", "XML_NNAMESPACE_PREFIX",
    "XML_TEXT",       "XML_NTEXT",       "COLUMN_COUNTER",
    "LINE_COUNTER",   "PAGE_COUNTER",    "PRINT_SWITCH",
    nullptr,          "CURRENT_DATE"};

// By ArithmeticExprType; ARITH_EXPR_NONE has no word.
const char *const ArithmeticWords[] = {nullptr,  "U_PLUS",   "U_MINUS",
                                       "PLUS",   "MINUS",    "MULTIPLY",
                                       "DIVIDE", "SQUARE"};

// By AbbrRelationCombinedType: the form with parentheses has the same word.
const char *const AbbrCombiningWords[] = {nullptr, "OR", "AND", "EXOR",
                                          "OR",    "AND", "EXOR"};

// A non-numeric literal is written as it is only when every byte is a
// printable 7-bit character.
bool printable(const std::string &text) {
  for (char c : text) {
    signed char s = static_cast<signed char>(c);
    if (s <= 31 || s == 127)
      return false;
  }
  return true;
}

} // namespace

void XMLQmMiner::visit(Expression *node) {
  switch (node->getExprType()) {
  case EXPR_LITRL_NUM:
    return visit(static_cast<NumericLiteralExpression *>(node));
  case EXPR_LITRL_NON_NUM:
    return visit(static_cast<NonNumericLiteralExpression *>(node));
  case EXPR_LITRL_FIGR:
    return visit(static_cast<FigurativeLiteralExpression *>(node));
  case EXPR_IDENT_DATA:
    return visit(static_cast<DataIdentifierExpression *>(node));
  case EXPR_IDENT_FUNC:
    return visit(static_cast<FunctionIdentifierExpression *>(node));
  case EXPR_IDENT_REGST:
    return visit(static_cast<SpecialRegisterIdentifierExpression *>(node));
  case EXPR_ARITH:
    return visit(static_cast<ArithmeticExpression *>(node));
  case EXPR_ABBR_COMBINED:
    return visit(static_cast<AbbrRelationCombinedExpression *>(node));
  default:
    internalError("visit(tarpan::Expression*)", Area, node->getExprType());
  }
}

void XMLQmMiner::visit(IdentifierExpression *node) {
  switch (node->getExprType()) {
  case EXPR_IDENT_DATA:
  case EXPR_IDENT_FUNC:
  case EXPR_IDENT_REGST:
    return visit(static_cast<Expression *>(node));
  default:
    internalError("visit(tarpan::IdentifierExpression*)", Area,
                  node->getExprType());
  }
}

void XMLQmMiner::visit(LiteralExpression *node) {
  switch (node->getExprType()) {
  case EXPR_LITRL_NUM:
  case EXPR_LITRL_NON_NUM:
  case EXPR_LITRL_FIGR:
    return visit(static_cast<Expression *>(node));
  default:
    internalError("visit(tarpan::LiteralExpression*)", Area,
                  node->getExprType());
  }
}

// "VALUE" with the text as the tree holds it.
void XMLQmMiner::visit(NumericLiteralExpression *node) {
  XMLElement *e = newElement("VALUE");
  appendText(e, node->getData());
  Handler->setRetElement(e);
}

// "VALUE" with the text, or "DUMMY_LITERAL" for a text that holds a control
// character, DEL or a byte outside the 7-bit range.
void XMLQmMiner::visit(NonNumericLiteralExpression *node) {
  XMLElement *e = newElement("VALUE");
  std::string text = node->getData();
  appendText(e, printable(text) ? text : "DUMMY_LITERAL");
  Handler->setRetElement(e);
}

// "FIGURATIVE_CONSTANT": the word's element, then the literal after ALL.
void XMLQmMiner::visit(FigurativeLiteralExpression *node) {
  XMLElement *e = newElement("FIGURATIVE_CONSTANT");
  holder("VALUE", node->getFigWord(), e);
  holder("LITERAL", node->getLiteral(), e);
  Handler->setRetElement(e);
}

// "QUALIFIED": the name that the qualifiers qualify (written first), as
// written.
void XMLQmMiner::visit(QualifiedWord *node) {
  XMLElement *e = newElement("QUALIFIED");
  const QualifiedWord *q = node;
  while (q->getFrontWord())
    q = q->getFrontWord();
  const Word *name = q->getRearWord();
  appendText(e, name ? name->getWordDataOrg() : std::string());
  Handler->setRetElement(e);
}

// "DATA_IDENTIFIER": the number of the entry the reference is bound to (0
// when it is unbound or the entry is not annotated), the name, the
// subscripts and the reference modifier.
void XMLQmMiner::visit(DataIdentifierExpression *node) {
  XMLElement *e = newElement("DATA_IDENTIFIER");
  if (QualifiedWord *name = node->getName()) {
    unsigned id = 0;
    DataDescription *target = node->getTarget();
    if (target && target->getExNodeType() == EX_NODE_TYPE_EXDATADESCRIPTION)
      id = static_cast<ExDataDescription *>(target)->getID();
    numberElement("DATA_ID", id, name, e);
    appendChild(name, e);
  }
  holder("SUBSCRIPT", node->getSubscriptMod(), e);
  appendChild(node->getReferenceMod(), e);
  Handler->setRetElement(e);
}

// "FUNC_IDENTIFIER": the name upper-cased, the arguments, and the reference
// modifier inside a role element of the same name.
void XMLQmMiner::visit(FunctionIdentifierExpression *node) {
  XMLElement *e = newElement("FUNC_IDENTIFIER");
  wordElement("FUNC_NAME", node->getName(), e, false);
  holder("FUNC_ARGS", node->getSubscriptMod(), e);
  holder("REFERENCE_MODIFIER", node->getReferenceMod(), e);
  Handler->setRetElement(e);
}

// "SPECIAL_REGISTER_IDENTIFIER": the register's fixed word, and the operand
// of LENGTH OF and ADDRESS OF.
void XMLQmMiner::visit(SpecialRegisterIdentifierExpression *node) {
  const char *word = xmlwords::lookup(RegisterWords, node->getType());
  if (!word)
    internalError("visit(tarpan::SpecialRegisterIdentifierExpression*)", Area,
                  node->getType());
  XMLElement *e = newElement("SPECIAL_REGISTER_IDENTIFIER");
  if (Word *w = node->getRegisterWord())
    textElement("VALUE", word, w, e);
  holder("FILE_NAME", node->getIdent(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(ReferenceModifier *node) {
  XMLElement *e = newElement("REFERENCE_MODIFIER");
  holder("START_POSITION", node->getFromExpr(), e);
  holder("LENGTH", node->getCountExpr(), e);
  Handler->setRetElement(e);
}

// "SUBSCRIPT_MODIFIER" with the list of subscripts or arguments.
void XMLQmMiner::visit(SubscriptModifier *node) {
  XMLElement *e = newElement("SUBSCRIPT_MODIFIER");
  listWrapper("SubscriptList", "ExprList", node->getSubscript(), e);
  Handler->setRetElement(e);
}

// "ARITHMETIC_EXPR": the operator's fixed word, then the operands; a unary
// operator has only the left one.
void XMLQmMiner::visit(ArithmeticExpression *node) {
  const char *word =
      xmlwords::lookup(ArithmeticWords, node->getArithmeticExprType());
  if (!word)
    internalError("visit(tarpan::ArithmeticExpression*)", Area,
                  node->getArithmeticExprType());
  XMLElement *e = newElement("ARITHMETIC_EXPR");
  if (Word *op = node->getOperator1())
    textElement("OPERATOR", word, op, e);
  holder("OPERAND_LEFT", node->getOperand1(), e);
  holder("OPERAND_RIGHT", node->getOperand2(), e);
  Handler->setRetElement(e);
}

// "ABBR_RELATION_EXPR": the combining word, the left operand, the right
// condition, and for a parenthesised list its relational word and
// "RIGHT_PARENTH" with the list's entries, always placed last.
void XMLQmMiner::visit(AbbrRelationCombinedExpression *node) {
  XMLElement *e = newElement("ABBR_RELATION_EXPR");
  const char *combining = xmlwords::lookup(AbbrCombiningWords, node->getType());
  if (combining && node->getOpWord())
    textElement("TYPE", combining, node->getOpWord(), e);
  holder("LEFT", node->getLeft(), e);
  holder("RIGHT", node->getRight(), e);
  if (node->getAbbrCondListSize() > 0) {
    if (const char *rel = xmlwords::relational(node->getParenthOperator()))
      textElement("PARENTH_RELTYPE", rel, node, e);
    XMLElement *parenth = Handler->newRetElement("RIGHT_PARENTH");
    for (auto it = node->getAbbrCondListBegin(),
              end = node->getAbbrCondListEnd();
         it != end; ++it) {
      const AbbrCondItem *item = *it;
      if (!item)
        continue;
      if (item->getOpWord()) {
        const char *w = xmlwords::lookup(AbbrCombiningWords, item->getType());
        textElement("TYPE", w ? w : "", item->getCond(), parenth);
      }
      appendChild(item->getCond(), parenth);
    }
    Handler->appendChildLast(parenth, e);
  }
  Handler->setRetElement(e);
}

} // namespace tarpan
