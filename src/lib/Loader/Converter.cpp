// The converter's frame: result slots, the symbolic-character list and the
// helpers that convert one child on a (sub-)converter.
#include "ConvertInternal.h"

using namespace tarpan;

// Converts one child node at a time and returns the result in the type the caller needs. Most
// helpers hand convertPhrase the result slot to read, and the narrower ones then check the kind of
// the converted node and give null when it does not fit. The symbolic-character names are static,
// so every converter sees the same list.
std::list<std::string> ConvertAST::SymbolicCharList;

// The slot list is included with both macros defined to clear a member, so a slot added there is
// reset here as well. Only the pointers are cleared; the nodes they referred to are not deleted.
void ConvertAST::initialize() {
#define CONVERT_SLOT(Name, Type) Result##Name = nullptr;
#define CONVERT_LIST_SLOT(Name, Type) Result##Name = nullptr;
#include "ConvertSlots.def"
#undef CONVERT_LIST_SLOT
#undef CONVERT_SLOT
}

void ConvertAST::addSymbolicChar(std::string name) {
  SymbolicCharList.push_back(std::move(name));
}

// The comparison is exact, including letter case.
bool ConvertAST::isSymbolicChar(std::string name) {
  for (const std::string &s : SymbolicCharList)
    if (s == name)
      return true;
  return false;
}

size_t ConvertAST::getSymbolicCharCount() { return SymbolicCharList.size(); }

// Removes the newest names first, so a count taken earlier restores that state: with a count of 2
// and five names, the last three go. A count at or above the size changes nothing.
void ConvertAST::truncateSymbolicChars(size_t count) {
  while (SymbolicCharList.size() > count)
    SymbolicCharList.pop_back();
}

qmcob::Expression *ConvertAST::convertExpr(Expression *child) {
  return convertPhrase(child, &ConvertAST::ResultExpression);
}

// An operand read as an identifier: only data, function and special-register
// references (and the file and report names made from words) qualify;
// anything else, a symbolic character among them, is treated as absent.
static qmcob::IdentifierExpression *asIdent(qmcob::Expression *e) {
  if (!e || !qmcob::IdentifierExpression::classof(e))
    return nullptr;
  return static_cast<qmcob::IdentifierExpression *>(e);
}

qmcob::IdentifierExpression *ConvertAST::convertIdent(Expression *child) {
  // Clears the slots before the early returns, so a rejected child leaves no result from an
  // earlier one behind.
  initialize();
  if (!child)
    return nullptr;
  // The parse-tree kind is tested first and the converted node again in asIdent, since a reference
  // may convert to something that is not an identifier.
  switch (child->getExprType()) {
  case EXPR_IDENT_DATA:
  case EXPR_IDENT_FUNC:
  case EXPR_IDENT_REGST:
    return asIdent(convertExpr(child));
  default:
    return nullptr;
  }
}

qmcob::DataIdentifierExpression *
ConvertAST::convertDataIdent(Expression *child) {
  qmcob::Expression *e = convertExpr(child);
  // Unlike convertIdent, this judges only the converted node, not the kind of the child.
  if (!e || !qmcob::DataIdentifierExpression::classof(e))
    return nullptr;
  return static_cast<qmcob::DataIdentifierExpression *>(e);
}

qmcob::LiteralExpression *ConvertAST::convertLiteral(Expression *child) {
  qmcob::Expression *e = convertExpr(child);
  // Null therefore means either no result or a result that is not a literal.
  if (!e || !qmcob::LiteralExpression::classof(e))
    return nullptr;
  return static_cast<qmcob::LiteralExpression *>(e);
}

qmcob::Condition *ConvertAST::convertCond(Condition *child) {
  return convertPhrase(child, &ConvertAST::ResultCondition);
}

qmcob::Statement *ConvertAST::convertStmt(Statement *child) {
  return convertPhrase(child, &ConvertAST::ResultStatement);
}

qmcob::Word *ConvertAST::convertWord(Word *child) {
  return convertPhrase(child, &ConvertAST::ResultWord);
}

qmcob::QualifiedWord *ConvertAST::convertQualWord(QualifiedWord *child) {
  return convertPhrase(child, &ConvertAST::ResultQualifiedWord);
}

qmcob::ExceptionHandler *ConvertAST::convertHandler(ExceptionHandler *child) {
  return convertPhrase(child, &ConvertAST::ResultExceptionHandler);
}

qmcob::RoundExpr *ConvertAST::convertRounded(RoundedExpression *child) {
  if (!child)
    return nullptr;
  // The operand is kept in a local before the word is converted on the same converter. The second
  // member is optional, and without it the RoundExpr carries a null word.
  qmcob::Expression *operand = convertExpr(child->first);
  qmcob::Word *rounded = child->second ? convertWord(child->second) : nullptr;
  return new qmcob::RoundExpr(operand, rounded);
}

qmcob::FileIdentifierExpression *ConvertAST::convertFileName(Word *child) {
  // Tested before LOC, which needs a node to take the position from.
  if (!child)
    return nullptr;
  qmcob::Node *loc = LOC(child);
  return new qmcob::FileIdentifierExpression(loc, convertWord(child));
}
