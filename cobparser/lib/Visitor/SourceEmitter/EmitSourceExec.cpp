// The source emitter's EXEC blocks and the reference text that replaces
// them.
#include "SourceEmitter.h"

#include <vector>

namespace tarpan {

namespace {

// The lines of a text, split at newline characters.
std::vector<std::string> linesOf(const std::string &text) {
  std::vector<std::string> Lines;
  size_t Start = 0;
  while (true) {
    size_t End = text.find('\n', Start);
    Lines.push_back(text.substr(Start, End == std::string::npos
                                           ? std::string::npos
                                           : End - Start));
    if (End == std::string::npos)
      return Lines;
    Start = End + 1;
  }
}

std::string trimRight(std::string s) {
  size_t End = s.find_last_not_of(" \t");
  s.erase(End == std::string::npos ? 0 : End + 1);
  return s;
}

} // namespace

void SourceEmitter::emitExecText(Node *n, const std::string &sqlStr,
                                 bool frame, const char *endText) {
  unsigned Line = n->getBeginLineNo();
  if (frame) {
    insertOwnLine(n, Line, "EXEC SQL BEGIN DECLARE SECTION END-EXEC.");
    Container->increaseLineInterval(1);
  }
  std::vector<std::string> Lines = linesOf(sqlStr);
  item(makeWord(n, Line, n->getBeginCharPos(), trimRight(Lines[0])));
  for (size_t I = 1; I < Lines.size() && !Failed; ++I) {
    std::string Text = trimRight(Lines[I]);
    // The comment lines of the block stand between its lines.
    ++Line;
    while (isCommentExistAt(static_cast<int>(Line)))
      ++Line;
    if (Text.size() < 8)
      continue;
    item(makeWord(n, Line, 8, Text.substr(7)));
  }
  if (frame) {
    Container->increaseLineInterval(1);
    item(makeWord(n, Line, 8, endText));
  }
}

void SourceEmitter::visit(ExecData *n) {
  if (Failed)
    return;
  if (n->getDeclareBegin())
    IsDeclareArea = true;
  if (n->getDeclareEnd())
    IsDeclareArea = false;
  emitExecText(n, n->getSqlStr(),
               DeclareOption && n->getDescType() == DESC_EXEC_SQL_INCLUDE,
               "EXEC SQL END DECLARE SECTION END-EXEC.");
  item(n->getDotWord());
}

void SourceEmitter::visit(ExecStatement *n) {
  if (Failed)
    return;
  emitExecText(n, n->getSqlStr(),
               DeclareOption && n->getType() == STMT_EXEC_SQL_INCLUDE,
               "EXEC SQL END DECLARE SECTION END-EXEC");
  // The text that replaces the block pushes the lines after it down; a
  // sentence period written on the END-EXEC line is placed before it, so it
  // stays on that line instead of landing in the inserted text.
  Word *Dot = SentenceDot;
  if (Dot && n->getConvertedNode() &&
      Dot->getBeginLineNo() == n->getEndLineNo()) {
    item(Dot);
    SentenceDot = nullptr;
  }
  item(n->getConvertedNode());
}

void SourceEmitter::emitReferenceText(Node *n, const std::string &str) {
  unsigned Line = n->getBeginLineNo();
  for (const std::string &Text : linesOf(str)) {
    if (Failed)
      return;
    if (Text.size() > 7) {
      Node Fresh(EX_NODE_TYPE_NONE);
      item(makeWord(&Fresh, Line, 1, Text));
    }
    Container->increaseLineInterval(1);
  }
}

void SourceEmitter::visit(StrReferDescription *n) {
  if (!Failed)
    emitReferenceText(n, n->getStr());
}

void SourceEmitter::visit(StrReferStatement *n) {
  if (!Failed)
    emitReferenceText(n, n->getStr());
}

} // namespace tarpan
