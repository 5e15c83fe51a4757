// The text layout of the source emitter: output lines by line number, each a
// set of text pieces by column, with the comment lines of the source put back
// between the words.
#ifndef TARPAN_SOURCEEMITTER_SRCCONTAINER_H
#define TARPAN_SOURCEEMITTER_SRCCONTAINER_H

#include <map>
#include <string>

#include "Program.h"

namespace tarpan {

// One piece of text of an output line.
class ColumnElement {
public:
  ColumnElement() {}
  ColumnElement(int column, std::string text, bool comment)
      : ColumnNum(column), ColumnStr(std::move(text)), Comment(comment) {}
  int getColumnNum() const { return ColumnNum; }
  std::string getColumnStr() const { return ColumnStr; }
  // A comment line's text is written as it is, whatever its length.
  bool isComment() const { return Comment; }

private:
  int ColumnNum = 0;
  std::string ColumnStr;
  bool Comment = false;
};

typedef std::map<int, ColumnElement *> ColumnMap;
typedef ColumnMap::iterator ColumnMapIt;

// One output line: its pieces by column.
class LineElement {
public:
  LineElement() {}
  LineElement(int line, bool comment) : LineNum(line), Comment(comment) {}
  ~LineElement();
  LineElement(const LineElement &) = delete;
  LineElement &operator=(const LineElement &) = delete;

  // Adds a piece under its column; when the column is taken the piece is
  // dropped (and freed) and false is returned.
  bool insertElement(ColumnElement *elem);
  int getLineNum() const { return LineNum; }
  int getColumnElemMapSize() const {
    return ColumnElemMap ? static_cast<int>(ColumnElemMap->size()) : 0;
  }
  ColumnMapIt getColumnElemMapBegin() const {
    return ColumnElemMap ? ColumnElemMap->begin() : emptyColumns().begin();
  }
  ColumnMapIt getColumnElemMapEnd() const {
    return ColumnElemMap ? ColumnElemMap->end() : emptyColumns().end();
  }
  bool isComment() const { return Comment; }

private:
  static ColumnMap &emptyColumns();
  int LineNum = 0;
  ColumnMap *ColumnElemMap = nullptr;
  bool Comment = false;
};

typedef std::map<int, LineElement *> LineMap;
typedef LineMap::iterator LineMapIt;
typedef PPCommentList::iterator PPCommentListIt;

class SrcContainer {
public:
  SrcContainer() {}
  ~SrcContainer();
  SrcContainer(const SrcContainer &) = delete;
  SrcContainer &operator=(const SrcContainer &) = delete;

  // The program's own map of pending comments, consumed as they are placed.
  void setCommentList(PPCommentList *list) { CommentList = list; }
  PPCommentList *getCommentList() const { return CommentList; }
  int getCommentListSize() const {
    return CommentList ? static_cast<int>(CommentList->size()) : 0;
  }
  PPCommentListIt getCommentListBegin() const {
    return CommentList ? CommentList->begin() : emptyComments().begin();
  }
  PPCommentListIt getCommentListEnd() const {
    return CommentList ? CommentList->end() : emptyComments().end();
  }

  // Places the word's written text at its line (plus the line shift) and
  // column, after the pending comments above it. A text holding newlines
  // continues at column 1 of the following lines.
  void insertElement(Word *word, bool commentLine);
  // Places the pending comments whose line lies above the word's.
  void insertComment(Word *word);
  // Places the comments left once the whole tree has been visited.
  void insertRemainingComments();

  // The output line of that number, or null.
  LineElement *findLine(int line) const {
    if (!LineElemMap)
      return nullptr;
    auto It = LineElemMap->find(line);
    return It == LineElemMap->end() ? nullptr : It->second;
  }
  // True when the output line (shift included) already holds text.
  bool isLineTaken(int line) const {
    return LineElemMap && LineElemMap->count(line) != 0;
  }

  void increaseLineInterval(int n) { LineInterval += n; }
  int getLineInterval() const { return LineInterval; }

  int getLineElemMapSize() const {
    return LineElemMap ? static_cast<int>(LineElemMap->size()) : 0;
  }
  LineMapIt getLineElemMapBegin() const {
    return LineElemMap ? LineElemMap->begin() : emptyLines().begin();
  }
  LineMapIt getLineElemMapEnd() const {
    return LineElemMap ? LineElemMap->end() : emptyLines().end();
  }

private:
  static PPCommentList &emptyComments();
  static LineMap &emptyLines();
  // The line under a key, created (unmarked unless `comment`) when absent.
  LineElement *lineAt(int key, bool comment);
  // Puts a comment on a line of its own; false when the line is taken.
  bool placeComment(int key, PPComment *comment);

  PPCommentList *CommentList = nullptr;
  int LineNum = 0;
  LineMap *LineElemMap = nullptr;
  int LineInterval = 0;
};

} // namespace tarpan

#endif
