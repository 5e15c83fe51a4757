// The text layout of the source emitter.
#include "SrcContainer.h"

namespace tarpan {

// One empty map serves every caller of this function, so nothing may be inserted through the
// returned reference.
ColumnMap &LineElement::emptyColumns() {
  static ColumnMap Empty;
  return Empty;
}

LineElement::~LineElement() {
  if (!ColumnElemMap)
    return;
  for (auto &Entry : *ColumnElemMap)
    delete Entry.second;
  delete ColumnElemMap;
}

// Takes ownership of `elem` in both outcomes. The first piece at a column stays; a second one
// there is deleted, so after false the caller must not touch its pointer.
bool LineElement::insertElement(ColumnElement *elem) {
  if (!ColumnElemMap)
    ColumnElemMap = new ColumnMap();
  if (!ColumnElemMap->emplace(elem->getColumnNum(), elem).second) {
    delete elem;
    return false;
  }
  return true;
}

PPCommentList &SrcContainer::emptyComments() {
  static PPCommentList Empty;
  return Empty;
}

LineMap &SrcContainer::emptyLines() {
  static LineMap Empty;
  return Empty;
}

// Frees the lines, and through them their pieces; the comment list is not freed here.
SrcContainer::~SrcContainer() {
  if (!LineElemMap)
    return;
  for (auto &Entry : *LineElemMap)
    delete Entry.second;
  delete LineElemMap;
}

// `comment` counts only when the line is created; a line already at `key` keeps the flag it was
// made with.
LineElement *SrcContainer::lineAt(int key, bool comment) {
  if (!LineElemMap)
    LineElemMap = new LineMap();
  auto It = LineElemMap->find(key);
  if (It != LineElemMap->end())
    return It->second;
  LineElement *Line = new LineElement(key, comment);
  LineElemMap->emplace(key, Line);
  return Line;
}

// The line map must exist before this call. A comment is refused on any line already present, even
// one without pieces.
bool SrcContainer::placeComment(int key, PPComment *comment) {
  if (LineElemMap->count(key))
    return false;
  lineAt(key, false)->insertElement(new ColumnElement(
      static_cast<int>(comment->getColumnNum()), comment->getCommentStr(),
      true));
  return true;
}

void SrcContainer::insertElement(Word *word, bool commentLine) {
  if (!word)
    return;
  if (!LineElemMap)
    LineElemMap = new LineMap();
  // Earlier comments go first: placing them can raise LineInterval, which shifts every piece of
  // this word below.
  insertComment(word);
  const std::string &Text = word->getWordDataOrg();
  int Line = static_cast<int>(word->getBeginLineNo());
  int Column = static_cast<int>(word->getBeginCharPos());
  size_t Start = 0;
  do {
    size_t End = Text.find('\n', Start);
    std::string Piece =
        Text.substr(Start, End == std::string::npos ? std::string::npos
                                                    : End - Start);
    bool Last = End == std::string::npos || End + 1 >= Text.size();
    if (!Last) {
      // The blanks before a line end carry nothing.
      size_t Keep = Piece.find_last_not_of(' ');
      Piece.erase(Keep == std::string::npos ? 0 : Keep + 1);
    } else if (Start > 0 &&
               static_cast<int>(word->getEndLineNo()) == Line) {
      // The last line of a word that spans lines (a keyword pair written
      // on two lines) ends where the word ends.
      size_t Skip = Piece.find_first_not_of(' ');
      // The end position is one past the last character. With the piece "  B" and an end position
      // of 20, one character remains after the two blanks, so B goes to column 19.
      int At = static_cast<int>(word->getEndCharPos()) -
               static_cast<int>(Piece.size() - (Skip == std::string::npos
                                                    ? Piece.size()
                                                    : Skip));
      if (Skip != std::string::npos && At >= 1) {
        Piece.erase(0, Skip);
        Column = At;
      }
    }
    lineAt(Line + LineInterval, commentLine)
        ->insertElement(new ColumnElement(Column, Piece, false));
    if (End == std::string::npos)
      break;
    Start = End + 1;
    Column = 1;
    ++Line;
  } while (Start < Text.size());
}

void SrcContainer::insertComment(Word *word) {
  if (!CommentList || CommentList->empty())
    return;
  if (!LineElemMap)
    LineElemMap = new LineMap();
  int Below = static_cast<int>(word->getBeginLineNo());
  // The bound is strict: a comment on the word's own line waits for a word from a later line.
  // Placed comments leave the list, so each is laid out once.
  while (!CommentList->empty() && CommentList->begin()->first < Below) {
    auto First = CommentList->begin();
    int Line = First->first;
    // A comment whose line is taken goes to the next free line, and the
    // shift grows with it so that the words after it keep their order.
    while (LineElemMap->count(Line + LineInterval))
      ++LineInterval;
    placeComment(Line + LineInterval, First->second);
    CommentList->erase(First);
  }
}

// Call once, after the last word: entries stay in the list here, and a second call would lay them
// out again further down.
void SrcContainer::insertRemainingComments() {
  if (!LineElemMap)
    LineElemMap = new LineMap();
  if (!CommentList)
    return;
  for (auto &Entry : *CommentList) {
    while (LineElemMap->count(Entry.first + LineInterval))
      ++LineInterval;
    placeComment(Entry.first + LineInterval, Entry.second);
  }
}

} // namespace tarpan
