// The source emitter's frame: the emission, the file and the line layout.
#include "SourceEmitter.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

namespace tarpan {

namespace {

// The last column of program text in fixed format.
const int LastColumn = 72;
// Characters of text on one continuation line, from column 7.
const int ContinuedWidth = 66;
// The longest line the suite's source reader takes back; a longer comment
// (a joined REPLACE or COPY statement that the reader kept as a comment) goes
// on as further comment lines.
const size_t LongestLine = 255;

// A comment text starting in `column`, broken into comment lines that the
// reader can take back.
std::string longCommentLines(const std::string &text, int column) {
  size_t Room = LongestLine - static_cast<size_t>(column - 1);
  if (text.size() <= Room)
    return text;
  std::string Out = text.substr(0, Room);
  const size_t More = LongestLine - 7;
  for (size_t At = Room; At < text.size(); At += More)
    Out += "\n      *" + text.substr(At, More);
  return Out;
}

} // namespace

std::string getSourceBaseName(const std::string &inputName) {
  size_t Slash = inputName.rfind('/');
  size_t FilePart = Slash == std::string::npos ? 0 : Slash + 1;
  size_t Dot = inputName.rfind('.');
  // A dot that opens the file part ("dir/.x") names no suffix.
  if (Dot == std::string::npos || Dot <= FilePart)
    return inputName;
  return inputName.substr(0, Dot);
}

SourceEmitter::SourceEmitter() : Container(new SrcContainer()) {}

SourceEmitter::~SourceEmitter() { delete Container; }

int SourceEmitter::emitSource(Program *program, const char *baseName,
                              std::string outputName) {
  if (program) {
    Container->setCommentList(program->getCommentList());
    program->accept(*this);
  }
  if (Failed)
    return -1;
  std::string Name =
      !outputName.empty() ? outputName
                          : std::string(baseName ? baseName : "") + ".cobi";
  return makeOutputFile(Name);
}

int SourceEmitter::makeOutputFile(std::string name) {
  auto Refuse = [](const std::string &temp) {
    if (!temp.empty())
      unlink(temp.c_str());
    std::fprintf(stderr, "output Error!\n");
    return -1;
  };
  struct stat Old;
  bool Exists = stat(name.c_str(), &Old) == 0;
  if (Exists && S_ISDIR(Old.st_mode))
    return Refuse("");
  // A device or pipe is written as it is; a file is written beside its name
  // and takes the name only once it is complete, so that a failed write
  // leaves no partial file and an existing file as it was.
  if (Exists && !S_ISREG(Old.st_mode)) {
    FILE *Out = std::fopen(name.c_str(), "w");
    if (!Out)
      return Refuse("");
    writeLine(Out);
    std::fputc('\n', Out);
    bool Bad = std::ferror(Out) != 0;
    if (std::fclose(Out) != 0 || Bad)
      return Refuse("");
    return 0;
  }
  if (Exists && access(name.c_str(), W_OK) != 0)
    return Refuse("");
  std::string Temp = name + ".XXXXXX";
  int Fd = mkstemp(&Temp[0]);
  if (Fd < 0)
    return Refuse("");
  mode_t Mode;
  if (Exists) {
    Mode = Old.st_mode & 07777;
  } else {
    mode_t Mask = umask(0);
    umask(Mask);
    Mode = 0666 & ~Mask;
  }
  fchmod(Fd, Mode);
  FILE *Out = fdopen(Fd, "w");
  if (!Out) {
    close(Fd);
    return Refuse(Temp);
  }
  writeLine(Out);
  std::fputc('\n', Out);
  bool Bad = std::ferror(Out) != 0;
  if (std::fclose(Out) != 0 || Bad)
    return Refuse(Temp);
  if (std::rename(Temp.c_str(), name.c_str()) != 0)
    return Refuse(Temp);
  return 0;
}

void SourceEmitter::writeLine(FILE *out) {
  // The output by line number. The continuation lines of a line's program
  // text take the numbers after it, and the text of those layout lines
  // follows theirs, so that every layout line keeps its place in the file.
  std::map<int, std::string> Rows;
  // Writing a line may add a later one (text moved on from beyond column
  // 72); the map's iteration reaches it in its turn.
  for (LineMapIt It = Container->getLineElemMapBegin(),
                 End = Container->getLineElemMapEnd();
       It != End; ++It) {
    int Line = It->first;
    std::vector<std::string> Text = lineRows(It->second, Rows[Line]);
    Rows[Line] = Text[0];
    bool Shared = true;
    for (size_t I = 1; I < Text.size(); ++I) {
      int Next = Line + static_cast<int>(I);
      // A comment line cannot hold a continuation: the continuation lines
      // then stand on lines of their own, before it.
      Shared = Shared && !holdsComment(Next);
      if (!Shared) {
        Rows[Line] += "\n" + Text[I];
        continue;
      }
      std::string &Row = Rows[Next];
      // Two continued texts meeting on one line: the later one follows.
      Row = Row.empty() ? Text[I] : Row + " " + Text[I].substr(7);
    }
  }
  int Previous = 1;
  for (const auto &Row : Rows) {
    for (int I = Previous; I < Row.first; ++I)
      std::fputc('\n', out);
    std::fputs(Row.second.c_str(), out);
    if (Row.first > Previous)
      Previous = Row.first;
  }
}

bool SourceEmitter::holdsComment(int line) {
  LineElement *L = Container->findLine(line);
  if (!L)
    return false;
  for (ColumnMapIt C = L->getColumnElemMapBegin(),
                   End = L->getColumnElemMapEnd();
       C != End; ++C)
    if (C->second->isComment())
      return true;
  return false;
}

void SourceEmitter::writeColumn(FILE *out, LineElement *line) {
  std::vector<std::string> Text = lineRows(line, "");
  for (size_t I = 0; I < Text.size(); ++I) {
    if (I)
      std::fputc('\n', out);
    std::fputs(Text[I].c_str(), out);
  }
}

std::vector<std::string> SourceEmitter::lineRows(LineElement *line,
                                                 std::string text) {
  std::vector<std::string> Rows{std::move(text)};
  std::string Comments;
  int Next = static_cast<int>(Rows[0].size()) + 1;
  bool LastWasProgram = !Rows[0].empty();
  for (ColumnMapIt It = line->getColumnElemMapBegin(),
                   End = line->getColumnElemMapEnd();
       It != End; ++It) {
    ColumnElement *Piece = It->second;
    int Column = Piece->getColumnNum();
    std::string Str = Piece->getColumnStr();
    int Length = static_cast<int>(Str.size());
    if (Piece->isComment()) {
      // A comment keeps its line to itself: program text on its line goes
      // on the line after it, so that no word is read as part of it.
      if (Comments.empty() && Column > 1)
        Comments.append(static_cast<size_t>(Column - 1), ' ');
      Comments += longCommentLines(Str, Column);
      continue;
    }
    if (Column > LastColumn) {
      // Text beyond column 72 moves on to the next line, 64 columns left.
      Container->insertAt(line->getLineNum() + 1, Column - 64, Str);
      Next = Column + Length;
      continue;
    }
    std::string &Row = Rows.back();
    // Where the piece starts: its own column, or, when it starts inside the
    // previous piece of program text, one blank after that piece.
    int Start = Column;
    if (Column > Next) {
      Row.append(static_cast<size_t>(Column - Next), ' ');
    } else if (Column < Next && LastWasProgram) {
      Row += ' ';
      Start = Next + 1;
    } else {
      Start = Next;
    }
    Next = Start + Length;
    LastWasProgram = true;
    if (Start + Length - 1 <= LastColumn) {
      Row += Str;
      continue;
    }
    // The continuation lines become rows of their own.
    size_t Before = Row.size();
    std::string Continued =
        splitContinuedLine(Row, Piece, line->getLineNum(), false)
            .substr(Before);
    size_t Newline = Continued.find('\n');
    Row += Continued.substr(0, Newline);
    while (Newline != std::string::npos) {
      size_t From = Newline + 1;
      Newline = Continued.find('\n', From);
      Rows.push_back(Continued.substr(
          From, Newline == std::string::npos ? std::string::npos
                                             : Newline - From));
    }
    Next = static_cast<int>(Rows.back().size()) + 1;
  }
  if (!Comments.empty()) {
    size_t Keep = Rows[0].find_last_not_of(' ');
    bool NoProgram = Keep == std::string::npos && Rows.size() == 1;
    Rows[0] = NoProgram ? Comments : Comments + "\n" + Rows[0];
  }
  return Rows;
}

std::string SourceEmitter::splitContinuedLine(std::string lineText,
                                              ColumnElement *piece,
                                              int /*lineNum*/,
                                              bool /*comment*/) {
  std::string Str = piece->getColumnStr();
  size_t LastNewline = lineText.rfind('\n');
  int Used = static_cast<int>(LastNewline == std::string::npos
                                  ? lineText.size()
                                  : lineText.size() - LastNewline - 1);
  int Room = LastColumn - Used;
  size_t HeadLength = Room > 0 ? static_cast<size_t>(Room) : 0;
  if (HeadLength > Str.size())
    HeadLength = Str.size();
  std::string Head = Str.substr(0, HeadLength);
  lineText += Head;
  std::string Prefix = "-";
  if (!Head.empty() && (Head[0] == '\'' || Head[0] == '"'))
    Prefix += Head[0];
  std::string Rest = Prefix + Str.substr(HeadLength);
  while (Rest.size() > static_cast<size_t>(ContinuedWidth)) {
    lineText += "\n      ";
    lineText += Rest.substr(0, ContinuedWidth);
    Rest = Prefix + Rest.substr(ContinuedWidth);
  }
  lineText += "\n      ";
  lineText += Rest;
  return lineText;
}

bool SourceEmitter::isCommentExistAt(int line) {
  PPCommentList *List = Container->getCommentList();
  return List && !List->empty() && List->count(line) != 0;
}

Word *SourceEmitter::makeWord(Node *loc, unsigned line, unsigned column,
                              const std::string &text) {
  Word *W = new Word(loc, text, true);
  W->setBeginLineNo(line);
  W->setBeginCharPos(column);
  return W;
}

void SourceEmitter::insertLines(Node *loc, unsigned afterLine,
                                std::initializer_list<const char *> texts) {
  unsigned K = 0;
  for (const char *Text : texts)
    item(makeWord(loc, afterLine + ++K, 8, Text));
  Container->increaseLineInterval(static_cast<int>(K));
}

void SourceEmitter::insertOwnLine(Node *loc, unsigned line,
                                  const std::string &text) {
  Word *W = makeWord(loc, line, 8, text);
  Container->insertComment(W);
  if (Container->isLineTaken(static_cast<int>(line) +
                             Container->getLineInterval()))
    Container->increaseLineInterval(1);
  item(W);
}

void SourceEmitter::placeJoined(Word *w, size_t firstLength) {
  if (!w || Failed)
    return;
  const std::string &Text = w->getWordDataOrg();
  // The parser joins the two keywords without the blanks between them; the
  // word's location still spans both, so each goes back to its own place.
  bool OneLine = w->getBeginLineNo() == w->getEndLineNo();
  if (Text.size() <= firstLength ||
      (OneLine && w->getEndCharPos() - w->getBeginCharPos() <= Text.size()))
    return item(w);
  std::string Second = Text.substr(firstLength);
  item(makeWord(w, w->getBeginLineNo(), w->getBeginCharPos(),
                Text.substr(0, firstLength)));
  unsigned Column =
      w->getEndCharPos() - static_cast<unsigned>(Second.size());
  item(makeWord(w, w->getEndLineNo(), Column, Second));
}

void SourceEmitter::unsupported(Node *n) {
  if (Failed)
    return;
  std::fprintf(stderr, "** Creating Source Error ** %s\n",
               n->getLocStringOrg().c_str());
  fail();
}

#define EMIT_UNSUPPORTED(C)                                                    \
  void SourceEmitter::visit(C *n) { unsupported(n); }
#include "EmitUnsupported.def"
#undef EMIT_UNSUPPORTED

} // namespace tarpan
