/*
 * Deep-copies a chain of qualified names by recursing through FrontWord, giving each copy new
 * words but no source location.
 */
#include "Expression.h"

namespace tarpan {

QualifiedWord::QualifiedWord(QualifiedWord *other)
    : Node(EX_NODE_TYPE_NONE), FrontWord(nullptr),
      RearWord(other->RearWord ? new Word(other->RearWord) : nullptr),
      InOfWord(other->InOfWord ? new Word(other->InOfWord) : nullptr) {
  if (other->FrontWord)
    FrontWord = new QualifiedWord(other->FrontWord);
}

} // namespace tarpan
