// Builders of the IDMS statement actions.
#include "GrammarIdmsStmt.h"

#include <list>

namespace tarpan {
namespace grammar_idms {

// Every list the IDMS rules build holds parse-tree nodes; its element type
// is that of the member it is stored in.
typedef std::list<Node *> AnyNodeList;

V nodeList(std::initializer_list<Node *> items) {
  AnyNodeList *list = new AnyNodeList();
  for (Node *item : items)
    if (item)
      list->push_back(item);
  return V(list);
}

V wordList(std::initializer_list<Node *> items) { return nodeList(items); }

void *appendNode(void *list, Node *item) {
  AnyNodeList *l = static_cast<AnyNodeList *>(list);
  if (!l)
    l = new AnyNodeList();
  if (item)
    l->push_back(item);
  return l;
}

Word *nameWordOf(void *identifier) {
  DataIdentifierExpression *data = grammar_proc::asDataIdentifier(identifier);
  if (!data || !data->getName())
    return nullptr;
  return data->getName()->getRearWord();
}

Expression *nthExpression(void *exprList, unsigned i) {
  ExprList *list = static_cast<ExprList *>(exprList);
  if (!list)
    return nullptr;
  for (Expression *e : *list) {
    if (i == 0)
      return e;
    --i;
  }
  return nullptr;
}

IDMSLogicalExpression *negate(IDMSLogicalExpression *expr, Word *notWord) {
  if (!expr)
    return nullptr;
  expr->setNotWord(expr->getNotWord() ? nullptr : notWord);
  return expr;
}

IDMSModificationOptions *modification(Node *loc, ModiOptionsType type,
                                      std::initializer_list<Node *> words) {
  return new IDMSModificationOptions(loc, type, nullptr, nullptr, nullptr,
                                     nullptr, wordList(words));
}

} // namespace grammar_idms
} // namespace tarpan
