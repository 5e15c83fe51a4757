// Builders of the procedure-division and operand actions of the main
// grammar: token texts, parenthesized operands and the few nodes whose
// assembly needs more than one constructor call. The value and list helpers
// every area uses are in grammar/GrammarActions.h.
#ifndef TARPAN_PARSER_GRAMMARPROC_H
#define TARPAN_PARSER_GRAMMARPROC_H

#include <string>

#include "Expression.h"
#include "Statement.h"
#include "TarpanLocation.h"
#include "grammar/GrammarActions.h"

namespace tarpan {
namespace grammar_proc {

// A copy of the token text that value (a std::string*) holds; empty for null.
std::string str(void *value);

// Records the parentheses around an operand on the operand itself.
template <class T> void *parenthesize(void *value, Word *left, Word *right) {
  T *node = static_cast<T *>(value);
  if (node) {
    node->setLeftParan(left);
    node->setRightParan(right);
  }
  return node;
}

// The operand as a data identifier, or null when it is another kind of
// identifier (a function or special register has no data name).
DataIdentifierExpression *asDataIdentifier(void *value);

// A reserved word holding the text of a numeric literal (a paragraph or
// section named by digits), located at l.
Word *literalWord(void *literal, const TarpanLocation &l);

// A figurative constant of the given kind; literal is what ALL applies to.
FigurativeLiteralExpression *makeFigurative(Node *loc, Word *word,
                                            FigurativeType type,
                                            LiteralExpression *literal);

// An abbreviated combined expression whose right side is one abbreviated
// relation or one full condition.
AbbrRelationCombinedExpression *makeAbbrCombined(Node *loc,
                                                 AbbrRelationCombinedType type,
                                                 Word *opWord, void *left,
                                                 void *right);

// An EXEC block kept in a statement list with its text.
Statement *makeExec(Node *loc, StatementType type, void *text);

// DISPLAY with its UPON pair (UPON word, name) and its NO ADVANCING triple
// (ADVANCING, NO, WITH or null); either list may be null.
DisplayStatement *makeDisplay(Node *loc, Word *displayWord, void *operands,
                              void *upon, void *noAdvancing);

// Puts the INSPECT counter q in front of the qualified name chain: the chain
// then reads counter, names; every link but q spans from q on.
QualifiedWord *prefixQualifier(QualifiedWord *q, void *chain);

} // namespace grammar_proc
} // namespace tarpan

#endif
