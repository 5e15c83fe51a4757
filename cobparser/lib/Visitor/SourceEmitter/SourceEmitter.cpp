// The source emitter's frame: the emission, the file and the line layout.
#include "SourceEmitter.h"

#include <algorithm>
#include <cctype>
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
  // Each layout line at its number; the rows that its program text needs
  // beyond its own line take the empty lines after it, and push the later
  // lines down only where the layout has no empty line for them.
  int Last = 0;
  for (LineMapIt It = Container->getLineElemMapBegin(),
                 End = Container->getLineElemMapEnd();
       It != End; ++It) {
    int Line = It->first;
    int At = Last == 0 ? Line : std::max(Line, Last + 1);
    int Newlines = Last == 0 ? Line - 1 : At - Last;
    for (int I = 0; I < Newlines; ++I)
      std::fputc('\n', out);
    std::vector<std::string> Text = lineRows(It->second, "");
    // Program text continued onto the number of the next line: that line's
    // program text (when it starts in area B and holds no comment) follows
    // on the last continuation row, as it did in the source.
    auto RowsUsed = [&Text] {
      int Used = 0;
      for (const std::string &Row : Text)
        Used += 1 + static_cast<int>(std::count(Row.begin(), Row.end(), '\n'));
      return Used;
    };
    for (auto Following = std::next(It);
         Following != End && Text.back().compare(0, 7, "      -") == 0 &&
         Following->first == Line + RowsUsed() - 1 &&
         continuesInAreaB(Following->second);
         It = Following++) {
      std::string Carry = Text.back();
      Text.pop_back();
      std::vector<std::string> More = lineRows(Following->second, Carry);
      Text.insert(Text.end(), More.begin(), More.end());
    }
    for (size_t I = 0; I < Text.size(); ++I) {
      if (I)
        std::fputc('\n', out);
      std::fputs(Text[I].c_str(), out);
      At += static_cast<int>(std::count(Text[I].begin(), Text[I].end(), '\n'));
    }
    Last = At + static_cast<int>(Text.size()) - 1;
  }
}

void SourceEmitter::writeColumn(FILE *out, LineElement *line) {
  std::vector<std::string> Text = lineRows(line, "");
  for (size_t I = 0; I < Text.size(); ++I) {
    if (I)
      std::fputc('\n', out);
    std::fputs(Text[I].c_str(), out);
  }
}

namespace {

// The quote of a nonnumeric literal and the index at which it stands (after
// a prefix such as X or N), or 0 when the text is no such literal.
char literalQuote(const std::string &s, size_t *at) {
  size_t I = 0;
  while (I < s.size() && I < 2 && std::isalpha(static_cast<unsigned char>(s[I])))
    ++I;
  if (I >= s.size() || (s[I] != '\'' && s[I] != '"') || s.size() < I + 2 ||
      s.back() != s[I])
    return 0;
  *at = I;
  return s[I];
}

// A continuation row: the indicator in column 7, the text from column 12.
std::string continuationRow(const std::string &text) {
  return "      -    " + text;
}

// Room for text on a row from column 12 to column 72.
const size_t AreaBWidth = static_cast<size_t>(LastColumn - 11);

// The rows of a literal continued from `column` on: the head runs to
// column 72, every continuation row repeats the quote in column 12 and runs
// to column 72 in its turn (a quote pair may be split: the reader joins the
// rows before it reads the literal). Empty when the head would not hold
// the opening quote and one character after it.
std::vector<std::string> continuedLiteral(const std::string &s, int column,
                                          char quote, size_t quoteAt) {
  std::vector<std::string> Rows;
  size_t Head = static_cast<size_t>(LastColumn - column + 1);
  if (Head <= quoteAt + 1 || Head >= s.size())
    return Rows;
  Rows.push_back(s.substr(0, Head));
  const size_t Width = AreaBWidth - 1;
  for (size_t At = Head; At < s.size(); At += Width)
    Rows.push_back(continuationRow(std::string(1, quote) + s.substr(At, Width)));
  return Rows;
}

} // namespace

bool SourceEmitter::continuesInAreaB(LineElement *line) {
  ColumnMapIt First = line->getColumnElemMapBegin();
  if (First == line->getColumnElemMapEnd() || First->first < 12)
    return false;
  for (ColumnMapIt It = First, End = line->getColumnElemMapEnd(); It != End;
       ++It)
    if (It->second->isComment())
      return false;
  return true;
}

std::vector<std::string> SourceEmitter::lineRows(LineElement *line,
                                                 std::string carry) {
  std::vector<std::string> Rows{std::move(carry)};
  std::string Comments;
  int Next = static_cast<int>(Rows[0].size()) + 1;
  int Shift = 0;
  bool LastWasProgram = !Rows[0].empty();
  // The text before the next piece may end later than it was written: the
  // rest of a literal continued from the line before, or a piece moved.
  bool Moved = LastWasProgram;
  for (ColumnMapIt It = line->getColumnElemMapBegin(),
                   End = line->getColumnElemMapEnd();
       It != End; ++It) {
    ColumnElement *Piece = It->second;
    int Column = Piece->getColumnNum();
    const std::string &Str = Piece->getColumnStr();
    int Length = static_cast<int>(Str.size());
    if (Piece->isComment()) {
      // A comment keeps its line to itself: program text on its line goes
      // on the line after it, so that no word is read as part of it.
      if (Comments.empty() && Column > 1)
        Comments.append(static_cast<size_t>(Column - 1), ' ');
      Comments += longCommentLines(Str, Column);
      continue;
    }
    // Program text never stands in columns 2 to 7 (column 1 starts a whole
    // line of inserted text): a word given there goes to column 12, and the
    // rest of the row moves with it.
    if (Shift == 0 && Column > 1 && Column < 8)
      Shift = 12 - Column;
    Column += Shift;
    // Where the piece starts: its own column, or, when it starts inside the
    // previous piece of program text, one blank after that piece. A piece
    // that would touch the one before it, when that one was moved right or
    // longer than it was written (a replacement), keeps a blank from it too,
    // so that two words or literals do not become one.
    int Start = Column;
    bool Touches = Moved && Column == Next &&
                   std::string(".,;)").find(Str[0]) == std::string::npos;
    if (Column < Next || Touches)
      Start = LastWasProgram ? Next + 1 : Next;
    Moved = Start > Column;
    size_t QuoteAt = 0;
    char Quote = Start + Length - 1 > LastColumn ? literalQuote(Str, &QuoteAt) : 0;
    // A word that does not fit at its column but fits one blank after the
    // text before it moves left on its row (a literal is continued where
    // it stands).
    if (Start + Length - 1 > LastColumn && !Quote && LastWasProgram &&
        Next + Length <= LastColumn)
      Start = Next + 1;
    if (Start + Length - 1 > LastColumn) {
      // A literal is continued where it stands; anything else goes to a row
      // of its own from column 12 when text stands before it, or to column
      // 12 of its own row.
      auto ContinueLiteral = [&](int from) {
        return Quote ? continuedLiteral(Str, from, Quote, QuoteAt)
                     : std::vector<std::string>();
      };
      std::vector<std::string> Continued = ContinueLiteral(Start);
      if (Continued.empty()) {
        if (Rows.back().find_first_not_of(' ') != std::string::npos) {
          Rows.push_back(std::string());
          Start = 12;
        } else if (Start > 12) {
          Start = 12;
        }
        if (Start + Length - 1 > LastColumn)
          Continued = ContinueLiteral(Start);
      }
      if (Start + Length - 1 > LastColumn) {
        if (Continued.empty()) {
          // A word longer than a row: continued at any character.
          Continued = {Str.substr(0, static_cast<size_t>(LastColumn - Start + 1))};
          for (size_t At = Continued[0].size(); At < Str.size(); At += AreaBWidth)
            Continued.push_back(continuationRow(Str.substr(At, AreaBWidth)));
        }
        std::string &Row = Rows.back();
        size_t Head = Continued[0].size();
        Row.append(static_cast<size_t>(LastColumn) - Head - Row.size(), ' ');
        Row += Continued[0];
        Rows.insert(Rows.end(), Continued.begin() + 1, Continued.end());
        Next = static_cast<int>(Rows.back().size()) + 1;
        LastWasProgram = true;
        Moved = true;
        continue;
      }
    }
    std::string &Row = Rows.back();
    if (static_cast<int>(Row.size()) < Start - 1)
      Row.append(static_cast<size_t>(Start - 1) - Row.size(), ' ');
    Row += Str;
    Next = Start + Length;
    LastWasProgram = true;
  }
  if (!Comments.empty()) {
    bool NoProgram = Rows.size() == 1 &&
                     Rows[0].find_first_not_of(' ') == std::string::npos;
    if (NoProgram)
      Rows[0] = Comments;
    else
      Rows.insert(Rows.begin(), Comments);
  }
  return Rows;
}

std::string SourceEmitter::splitContinuedLine(std::string lineText,
                                              ColumnElement *piece,
                                              int /*lineNum*/,
                                              bool /*comment*/) {
  size_t LastNewline = lineText.rfind('\n');
  size_t Used = LastNewline == std::string::npos
                    ? lineText.size()
                    : lineText.size() - LastNewline - 1;
  LineElement Line(0, false);
  Line.insertElement(new ColumnElement(static_cast<int>(Used) + 1,
                                       piece->getColumnStr(), false));
  std::vector<std::string> Rows = lineRows(&Line, "");
  lineText += Rows[0].substr(std::min(Used, Rows[0].size()));
  for (size_t I = 1; I < Rows.size(); ++I)
    lineText += "\n" + Rows[I];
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

const std::vector<std::string> *
SourceEmitter::sourceLines(const std::string &file) {
  auto Found = SourceFiles.find(file);
  if (Found == SourceFiles.end()) {
    std::vector<std::string> Lines;
    if (FILE *In = file.empty() ? nullptr : std::fopen(file.c_str(), "rb")) {
      std::string Line;
      for (int C; (C = std::fgetc(In)) != EOF;) {
        if (C == '\n') {
          if (!Line.empty() && Line.back() == '\r')
            Line.pop_back();
          Lines.push_back(Line);
          Line.clear();
        } else {
          Line += static_cast<char>(C);
        }
      }
      if (!Line.empty())
        Lines.push_back(Line);
      std::fclose(In);
    }
    Found = SourceFiles.emplace(file, std::move(Lines)).first;
  }
  return Found->second.empty() ? nullptr : &Found->second;
}

void SourceEmitter::sourceText(Node *n) {
  if (Failed)
    return;
  const std::vector<std::string> *Lines = sourceLines(n->getFileNameOrg());
  unsigned First = n->getBeginLineNoOrg(), Last = n->getEndLineNoOrg();
  if (!Lines || First == 0 || Last < First || Last > Lines->size())
    return unsupported(n);
  // The lines of the node as the file holds them, from its first column on
  // its first line to its last column on its last, each at its line; the
  // comment lines between them are placed as comments.
  unsigned Line = n->getBeginLineNo();
  for (unsigned L = First; L <= Last && !Failed; ++L, ++Line) {
    std::string Text = (*Lines)[L - 1];
    if (Text.size() > static_cast<size_t>(LastColumn))
      Text.resize(static_cast<size_t>(LastColumn));
    if (L != First && Text.size() >= 7 && (Text[6] == '*' || Text[6] == '/'))
      continue;
    size_t From = L == First ? n->getBeginCharPosOrg() : 8;
    size_t To = L == Last ? n->getEndCharPosOrg() - 1 : Text.size();
    if (From < 8)
      From = 8;
    if (To > Text.size())
      To = Text.size();
    size_t Begin = From - 1;
    while (Begin < To && (Text[Begin] == ' ' || Text[Begin] == '\t'))
      ++Begin;
    size_t End = To;
    while (End > Begin && (Text[End - 1] == ' ' || Text[End - 1] == '\t'))
      --End;
    if (End > Begin)
      item(makeWord(n, Line, static_cast<unsigned>(Begin + 1),
                    Text.substr(Begin, End - Begin)));
  }
}

void SourceEmitter::unsupported(Node *n) {
  if (Failed)
    return;
  // The refusal names the word that begins the node in its file (the
  // statement's verb) and its line.
  std::string Name;
  if (const std::vector<std::string> *Lines =
          sourceLines(n->getFileNameOrg())) {
    unsigned L = n->getBeginLineNoOrg(), C = n->getBeginCharPosOrg();
    if (L >= 1 && L <= Lines->size() && C >= 1) {
      const std::string &Text = (*Lines)[L - 1];
      for (size_t I = C - 1; I < Text.size() && Text[I] != ' ' &&
                             Text[I] != '.' && Text[I] != '\t';
           ++I)
        Name += Text[I];
    }
  }
  std::fprintf(stderr, "** Creating Source Error ** %s", n->getLocStringOrg().c_str());
  if (!Name.empty())
    std::fprintf(stderr, ": %s at line %u is not written", Name.c_str(),
                 n->getBeginLineNoOrg());
  std::fputc('\n', stderr);
  fail();
}

// The IDMS parts are written back as the source text they stand for.
#define EMIT_SOURCE_TEXT(C)                                                    \
  void SourceEmitter::visit(C *n) { sourceText(n); }
#include "EmitSourceText.def"
#undef EMIT_SOURCE_TEXT

} // namespace tarpan
