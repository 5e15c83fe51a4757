// Builders of the procedure-division and operand actions.
#include "GrammarProc.h"

#include "ExecNodes.h"
#include "TarpanParsingUtil.h"

namespace tarpan {
namespace grammar_proc {

std::string str(void *value) {
  return value ? *static_cast<std::string *>(value) : std::string();
}

DataIdentifierExpression *asDataIdentifier(void *value) {
  // The void pointer must really hold an Expression; the check below tells identifier kinds apart,
  // not foreign objects.
  Expression *expr = static_cast<Expression *>(value);
  if (!expr || expr->getExprType() != EXPR_IDENT_DATA)
    return nullptr;
  return static_cast<DataIdentifierExpression *>(expr);
}

Word *literalWord(void *literal, const TarpanLocation &l) {
  NumericLiteralExpression *lit =
      static_cast<NumericLiteralExpression *>(literal);
  // A null literal still yields a word, located at l with empty text, so callers need no null
  // check on the result.
  return new Word(makeNode(l), lit ? lit->getData() : std::string(), true);
}

FigurativeLiteralExpression *makeFigurative(Node *loc, Word *word,
                                            FigurativeType type,
                                            LiteralExpression *literal) {
  FigurativeLiteralExpression *fig =
      new FigurativeLiteralExpression(loc, word, nullptr);
  fig->setFigurativeType(type);
  if (literal)
    fig->setLiteral(literal);
  return fig;
}

AbbrRelationCombinedExpression *makeAbbrCombined(Node *loc,
                                                 AbbrRelationCombinedType type,
                                                 Word *opWord, void *left,
                                                 void *right) {
  // The operands come in untyped: left must be an Expression and right a Condition. No relational
  // operator is recorded, so every other part is null or REL_OP_NONE.
  return new AbbrRelationCombinedExpression(
      loc, type, opWord, static_cast<Expression *>(left),
      static_cast<Condition *>(right), nullptr, nullptr, nullptr, REL_OP_NONE,
      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
      nullptr, nullptr);
}

Statement *makeExec(Node *loc, StatementType type, void *text) {
  ExecStatement *exec = new ExecStatement(loc, type);
  exec->setSqlStr(str(text));
  return exec;
}

// The element at index i of a word list, null when the list is shorter.
static Word *wordAt(WordList *words, size_t i) {
  if (!words)
    return nullptr;
  for (Word *w : *words) {
    // The index is compared before it is lowered. For i = 1 the first word sees 1 and is passed
    // over, and the second sees 0 and is returned.
    if (i-- == 0)
      return w;
  }
  return nullptr;
}

DisplayStatement *makeDisplay(Node *loc, Word *displayWord, void *operands,
                              void *upon, void *noAdvancing) {
  DisplayStatement *display =
      new DisplayStatement(loc, static_cast<ExprList *>(operands), nullptr,
                           nullptr, nullptr, nullptr, nullptr, nullptr);
  WordList *uponWords = static_cast<WordList *>(upon);
  if (uponWords) {
    display->setUponWord(wordAt(uponWords, 0));
    display->setUponName(wordAt(uponWords, 1));
  }
  WordList *advancing = static_cast<WordList *>(noAdvancing);
  if (advancing) {
    // The positions are fixed by the list: ADVANCING, NO, WITH. A list of two words leaves WITH
    // null, since wordAt returns null past the end.
    display->setAdvancingWord(wordAt(advancing, 0));
    display->setNoWord(wordAt(advancing, 1));
    display->setWithWord(wordAt(advancing, 2));
  }
  display->setDisplayWord(displayWord);
  return display;
}

QualifiedWord *prefixQualifier(QualifiedWord *q, void *chain) {
  QualifiedWord *head = static_cast<QualifiedWord *>(chain);
  if (!head)
    return q;
  // The links run from the rear name to the front one, so the place for q is behind the last front
  // link.
  QualifiedWord *link = head;
  while (link->getFrontWord())
    link = link->getFrontWord();
  link->setFrontWord(q);
  // q has to be linked in first, as the loop stops on reaching it. For a chain B with front word
  // A, the links become B, A, q; B and A are widened to begin at q, and q keeps its own span.
  for (link = head; link && link != q; link = link->getFrontWord())
    link->setNode(makeNode(q, link));
  return head;
}

} // namespace grammar_proc
} // namespace tarpan
