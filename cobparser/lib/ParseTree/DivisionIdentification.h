// IDENTIFICATION DIVISION: the division header, PROGRAM-ID and comment paragraphs.
#ifndef TARPAN_PARSETREE_DIVISIONIDENTIFICATION_H
#define TARPAN_PARSETREE_DIVISIONIDENTIFICATION_H

#include "Node.h"

namespace tarpan {

class ProgramIdParagraph : public Node {
public:
  explicit ProgramIdParagraph(Node *loc) : Node(loc) {}
  TARPAN_ACCEPT
  TARPAN_FIELD(Word, ProgramIdWord)
  TARPAN_FIELD(Word, DotWord)
  TARPAN_FIELD(Word, ProgramNameWord)
  TARPAN_FIELD(Word, IsWord)
  TARPAN_FIELD(Word, RecursiveWord)
  TARPAN_FIELD(Word, CommonWord)
  TARPAN_FIELD(Word, InitialWord)
  TARPAN_FIELD(Word, Common2Word)
  TARPAN_FIELD(Word, Initial2Word)
  TARPAN_FIELD(Word, ProgramWord)
  TARPAN_FIELD(Word, Dot2Word)
};

// One comment paragraph (AUTHOR, INSTALLATION, ...): its name, its period
// and the text of its entry, one word per run of text on a line. The
// paragraphs of a division are chained in source order through Next.
class IDCommentParagraph : public Node {
public:
  explicit IDCommentParagraph(Node *loc) : Node(loc) {}
  IDCommentParagraph(Node *loc, Word *type, Word *dot, WordList *list)
      : Node(loc), CommentTypeWord(type), DotWord(dot), CommentList(list) {}
  TARPAN_ACCEPT
  Word *getCommentTypeWord() const { return CommentTypeWord; }
  Word *getDotWord() const { return DotWord; }
  TARPAN_LIST_RANGE(CommentList, CommentList, WordList, "NULL Reference")
  TARPAN_FIELD(IDCommentParagraph, Next)

private:
  Word *CommentTypeWord = nullptr;
  Word *DotWord = nullptr;
  WordList *CommentList = nullptr;
};

class IdentificationDivision : public Node {
public:
  explicit IdentificationDivision(Node *loc) : Node(loc) {}
  TARPAN_ACCEPT
  TARPAN_FIELD(Word, IDWord)
  TARPAN_FIELD(Word, DivisionWord)
  TARPAN_FIELD(Word, DotWord)
  TARPAN_FIELD(ProgramIdParagraph, ProgramIDPara)
  TARPAN_FIELD(IDCommentParagraph, CommentPara)
};

} // namespace tarpan

#endif
