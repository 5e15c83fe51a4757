// Builders of the IDMS statement actions of the main grammar: lists of
// nodes, the name word of an identifier, negated logical-record
// expressions and map modification options.
#ifndef TARPAN_PARSER_GRAMMARIDMSSTMT_H
#define TARPAN_PARSER_GRAMMARIDMSSTMT_H

#include <initializer_list>

#include "GrammarProc.h"
#include "ParseTree.h"

namespace tarpan {
namespace grammar_idms {

using grammar::V;

// A new list of the given nodes in order; null items are left out.
V nodeList(std::initializer_list<Node *> items);

// A new list of the given words in order; null items are left out.
V wordList(std::initializer_list<Node *> items);

// Appends item to the list (a new list when list is null), skipping a null
// item; returns the list.
void *appendNode(void *list, Node *item);

// The name of a data identifier without its qualifiers, or null when the
// value is no data identifier (a function or special register has none).
Word *nameWordOf(void *identifier);

// The expression at index i of an expression list, or null.
Expression *nthExpression(void *exprList, unsigned i);

// Applies a NOT written before a logical-record expression. A second NOT
// cancels the first, so NOT NOT x means x; the expression records the
// outer word while it is negated.
IDMSLogicalExpression *negate(IDMSLogicalExpression *expr, Word *notWord);

// A map modification option of the given kind whose keywords, those that
// were written, are the words list.
IDMSModificationOptions *modification(Node *loc, ModiOptionsType type,
                                      std::initializer_list<Node *> words);

} // namespace grammar_idms
} // namespace tarpan

#endif
