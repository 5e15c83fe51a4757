// REPLACE, COPY REPLACING, JOINING and DISJOINING substitution.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <iostream>
#include <sstream>

#include "TarpanFactory.h"

#include "TarpanPreprocessor.h"

namespace tarpan {

namespace {
bool isQuote(char c) { return c == '\'' || c == '"'; }

// Text words are the same word in either case; only literals are compared
// exactly.
char foldCase(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

bool sameLetter(char a, char b) { return foldCase(a) == foldCase(b); }

std::string trimBlanks(const std::string &s) {
  size_t B = s.find_first_not_of(' ');
  if (B == std::string::npos)
    return std::string();
  size_t E = s.find_last_not_of(' ');
  return s.substr(B, E - B + 1);
}

bool isPseudoText(const std::string &s) {
  return s.size() >= 4 && s.compare(0, 2, "==") == 0 &&
         s.compare(s.size() - 2, 2, "==") == 0;
}

std::string normaliseSubstitute(const std::string &s) {
  if (s.compare(0, 2, "==") != 0)
    return s;
  if (s.size() < 4)
    return std::string();
  return trimBlanks(s.substr(2, s.size() - 4));
}

// A comma or semicolon followed by a blank or a line end separates words
// the way a blank does.
bool isSeparatorPunct(const std::string &s, size_t i) {
  if (s[i] != ',' && s[i] != ';')
    return false;
  return i + 1 >= s.size() || s[i + 1] == ' ' || s[i + 1] == '\n';
}

bool isSeparatorAt(const std::string &s, size_t i) {
  return s[i] == ' ' || s[i] == '\n' || isSeparatorPunct(s, i);
}

// A character that can continue a COBOL word: a match never starts after
// one of these, so a target is not found inside a longer word.
bool isWordChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
}

// Runs of blanks, line ends and separator commas and semicolons outside
// literals become one blank: a target written over several lines matches
// its words however the text is broken.
std::string normaliseTarget(const std::string &s) {
  std::string Out;
  char Open = 0;
  for (size_t I = 0; I < s.size(); ++I) {
    char C = s[I];
    if (Open) {
      Out += C;
      if (C != Open)
        continue;
      if (I + 1 < s.size() && s[I + 1] == Open) {
        Out += s[++I];
        continue;
      }
      Open = 0;
      continue;
    }
    if (isQuote(C))
      Open = C;
    if (C == '\n' || isSeparatorPunct(s, I))
      C = ' ';
    if (C == ' ' && !Out.empty() && Out.back() == ' ')
      continue;
    Out += C;
  }
  return Out;
}

// The target's first word; pseudo-text keeps its opening "==".
std::string firstWord(const std::string &target) {
  size_t B = target.find_first_not_of(' ');
  if (B == std::string::npos)
    return std::string();
  size_t E = target.find_first_of(" \n", B);
  return target.substr(B, E == std::string::npos ? std::string::npos : E - B);
}

// Whether the word stands in the buffer; a word that is a literal is
// compared as written, any other in either case.
bool bufferHoldsWord(const char *buffer, int bSize, const std::string &word) {
  if (word.empty())
    return false;
  bool Exact = isQuote(word[0]);
  size_t N = word.size();
  int I = 0;
  while (I < bSize) {
    while (I < bSize && buffer[I] == ' ')
      ++I;
    int B = I;
    while (I < bSize && buffer[I] != ' ')
      ++I;
    if (static_cast<size_t>(I - B) != N)
      continue;
    if (Exact ? word.compare(0, N, buffer + B, N) == 0
              : std::equal(word.begin(), word.end(), buffer + B, sameLetter))
      return true;
  }
  return false;
}

// Follows the literals of a text character by character: Open is the quote
// of the literal the characters stepped over so far leave open.
struct LiteralState {
  char Open = 0;
  bool Pair = false; // the next quote is the second of a doubled one
  void step(char c, char next) {
    if (!isQuote(c))
      return;
    if (Pair) {
      Pair = false;
      return;
    }
    if (!Open) {
      Open = c;
      return;
    }
    if (c != Open)
      return;
    if (next == c)
      Pair = true;
    else
      Open = 0;
  }
};

enum class Match { Fail, Full, Cut };

// Compares the target with the buffer from i; the end position of a full
// match. Cut: the buffer ended while the target still went on.
Match matchAt(const std::string &buf, size_t i, const std::string &t,
              bool punct, size_t &p) {
  p = i;
  // The literal of the target a character stands in: separators and
  // letters there are compared as written. In punctuation mode quotes are
  // ordinary characters for the separators, not for the letters.
  LiteralState Lit;
  for (size_t J = 0; J < t.size(); ++J) {
    if (p >= buf.size())
      return Match::Cut;
    char C = t[J];
    bool Separator = (punct || !Lit.Open) && C == ' ' && isSeparatorAt(buf, p);
    if (!Separator && buf[p] != C && (Lit.Open || !sameLetter(buf[p], C)))
      return Match::Fail;
    ++p;
    if (Separator) {
      while (p < buf.size() && isSeparatorAt(buf, p))
        ++p;
      continue;
    }
    Lit.step(C, J + 1 < t.size() ? t[J + 1] : '\0');
  }
  return Match::Full;
}

bool acceptMatch(const std::string &buf, size_t i, size_t p,
                 const std::string &t, bool punct, JoiningType type) {
  bool Inside = p < buf.size();
  char After = Inside ? buf[p] : '\0';
  switch (type) {
  case PP_JOIN_NONE:
    if (i > 0 && isWordChar(t.front()) && isWordChar(buf[i - 1]))
      return false;
    if (punct)
      return true;
    if (t.size() >= 2 && t.front() == ':' && t.back() == ':')
      return true;
    if (t.front() == '(' && t.back() == ')')
      return true;
    return Inside && (After == ' ' || After == '\n' || After == '(' ||
                      After == ')' || After == '=' || After == '.' ||
                      isSeparatorPunct(buf, p));
  case PP_DISJOIN_PREFIX:
    return Inside && After == '-' && (i == 0 || buf[i - 1] == ' ');
  case PP_DISJOIN_SUFFIX:
    return Inside && After == ' ' && i > 0 && buf[i - 1] == '-';
  default:
    return false;
  }
}

// The first acceptable occurrence of the target at or after `from`. When
// `cut` is given, it is set if an attempt ran into the end of the buffer.
bool getMatchedPos(const std::string &buf, size_t from,
                   const std::string &target, JoiningType type, size_t &start,
                   size_t &end, bool *cut = nullptr) {
  std::string T = target;
  bool Punct = false;
  if (isPseudoText(T)) {
    T = trimBlanks(T.substr(2, T.size() - 4));
    if (!T.empty() && std::string(",.;():\"'").find(T.back()) !=
                          std::string::npos)
      Punct = true;
  }
  if (T.empty())
    return false;
  char Open = 0;
  for (size_t I = from; I < buf.size(); ++I) {
    char C = buf[I];
    if (C == ' ')
      continue;
    if (!Punct) {
      if (Open) {
        if (C == Open) {
          if (I + 1 < buf.size() && buf[I + 1] == Open)
            ++I;
          else
            Open = 0;
          continue;
        }
        if (!isQuote(C))
          continue;
      } else if (isQuote(C)) {
        Open = C;
      }
    }
    if (!sameLetter(C, T[0]))
      continue;
    size_t P;
    Match M = matchAt(buf, I, T, Punct, P);
    if (M == Match::Cut && cut)
      *cut = true;
    if (M != Match::Full)
      continue;
    if (!acceptMatch(buf, I, P, T, Punct, type))
      continue;
    start = I;
    end = P - 1;
    return true;
  }
  return false;
}

size_t replaceSpan(std::string &buf, size_t start, size_t end,
                   const std::string &substitute, int &lineEnds) {
  for (size_t I = start; I <= end; ++I)
    lineEnds += buf[I] == '\n';
  buf.replace(start, end - start + 1, substitute);
  return start + substitute.size();
}

// The replacements of the list in the text; the number of line ends the
// replaced spans held.
int replaceSpans(std::string &buf, const ReplaceItemList *list) {
  int LineEnds = 0;
  if (!list || list->empty())
    return LineEnds;
  size_t S = 0;
  for (;;) {
    const ReplaceItem *Best = nullptr;
    size_t BestStart = 0, BestEnd = 0;
    for (const ReplaceItem *Item : *list) {
      size_t St, En;
      if (!getMatchedPos(buf, S, Item->Target, PP_JOIN_NONE, St, En))
        continue;
      if (!Best || St < BestStart) {
        Best = Item;
        BestStart = St;
        BestEnd = En;
      }
    }
    if (!Best)
      break;
    S = replaceSpan(buf, BestStart, BestEnd, Best->Substitute, LineEnds);
  }
  return LineEnds;
}

// The same over text[from, to); `to` moves with the replacements.
int replaceSpansIn(std::string &text, size_t from, size_t &to,
                   const ReplaceItemList *list) {
  if (!list || list->empty() || from >= to)
    return 0;
  if (from == 0 && to == text.size()) {
    int N = replaceSpans(text, list);
    to = text.size();
    return N;
  }
  std::string Span = text.substr(from, to - from);
  int N = replaceSpans(Span, list);
  text.replace(from, to - from, Span);
  to = from + Span.size();
  return N;
}

// Every line end that disappeared inside a replaced span reappears at the
// end of the logical line, so the text keeps its number of lines.
void replacePass(std::string &buf, const ReplaceItemList *list) {
  buf.append(replaceSpans(buf, list), '\n');
}

void joiningPass(std::string &buf, const JoiningItemList *list) {
  if (!list)
    return;
  int LineEnds = 0;
  for (const JoiningItem *Item : *list) {
    size_t S = 0, St, En;
    while (getMatchedPos(buf, S, Item->Target, Item->Type, St, En))
      S = replaceSpan(buf, St, En, Item->Substitute, LineEnds);
  }
  buf.append(LineEnds, '\n');
}
} // namespace

ReplaceItem::ReplaceItem(const std::string &target,
                         const std::string &substitute)
    : Target(normaliseTarget(target)),
      Substitute(normaliseSubstitute(substitute)) {}

JoiningItem::JoiningItem(const std::string &target,
                         const std::string &substitute,
                         const std::string &joining, JoiningType type)
    : Target(normaliseTarget(target)),
      Substitute(normaliseSubstitute(substitute)), Joining(joining),
      Type(type) {}

namespace {
// The pairs of a REPLACE or COPY statement as a new list.
template <typename Stmt> ReplaceItemList *pairsOf(Stmt *stmt) {
  auto *List = new ReplaceItemList();
  if (stmt->getReplaceListSize() == 0)
    return List;
  for (auto It = stmt->getReplaceListBegin(); It != stmt->getReplaceListEnd();
       ++It)
    List->push_back(new ReplaceItem((*It)->getTarget(), (*It)->getSubstitute()));
  return List;
}

template <typename Item>
bool anyCandidate(const char *buffer, int bSize, const std::list<Item *> *list) {
  if (!list)
    return false;
  for (const Item *I : *list)
    if (bufferHoldsWord(buffer, bSize, firstWord(I->Target)))
      return true;
  return false;
}
// Where a match of a target of `length` characters that runs into the end
// of `text` can begin: the characters it covers are the target's, but for
// runs of separators, so it begins after the last `length` + 1 characters
// that are not separators. From the start of that line, where no literal
// is open.
size_t cutWindow(const std::string &text, size_t length) {
  size_t Seen = 0, I = text.size();
  while (I > 0 && Seen <= length) {
    char C = text[--I];
    if (C != ' ' && C != '\n' && C != ',' && C != ';')
      ++Seen;
  }
  if (Seen <= length)
    return 0;
  size_t Line = text.rfind('\n', I);
  return Line == std::string::npos ? 0 : Line + 1;
}

template <typename Item>
size_t longestTarget(const std::list<Item *> *list) {
  size_t N = 0;
  if (list)
    for (const Item *I : *list)
      N = std::max(N, I->Target.size());
  return N;
}

// A pseudo-text target whose match, begun in the text, is cut off by the
// text's end: the next line may complete it. Only the end of the text is
// looked at: a logical line that grows by thousands of lines is asked this
// at each of them.
bool anyPseudoTextCut(const std::string &text, const ReplaceItemList *list) {
  if (!list)
    return false;
  for (const ReplaceItem *I : *list) {
    if (!isPseudoText(I->Target))
      continue;
    bool Cut = false;
    size_t St, En;
    for (size_t From = cutWindow(text, I->Target.size());
         getMatchedPos(text, From, I->Target, PP_JOIN_NONE, St, En, &Cut);)
      From = En + 1;
    if (Cut)
      return true;
  }
  return false;
}
} // namespace

int TarpanPreprocessor::handleReplaceStatement(ReplaceStatement *stmt) {
  ReplaceList = stmt->getIsOff() ? new ReplaceItemList() : pairsOf(stmt);
  return 0;
}

int TarpanPreprocessor::handleCopyReplClause(CopyStatement *stmt) {
  if (CopyReplList) {
    std::cerr << "Invalid Copy/Replacing statement or clause." << std::endl;
    return 3;
  }
  CopyReplList = pairsOf(stmt);
  return 0;
}

int TarpanPreprocessor::handleCopyJoiningClause(CopyStatement *stmt) {
  if (CopyJoiningList) {
    std::cerr << "Joining clause can be specified once" << std::endl;
    return 3;
  }
  CopyJoiningList = new JoiningItemList();
  Joining *J = stmt->getJoining();
  JoiningType Type = J->getJoiningType();
  switch (Type) {
  case PP_DISJOIN_PREFIX:
  case PP_DISJOIN_SUFFIX:
    CopyJoiningList->push_back(new JoiningItem(
        J->getDisjoining(), J->getJoining(), J->getJoining(), Type));
    return 0;
  case PP_JOIN_PREFIX:
  case PP_JOIN_SUFFIX:
    if (stmt->getReplaceListSize() == 0)
      return 0;
    for (auto It = stmt->getReplaceListBegin();
         It != stmt->getReplaceListEnd(); ++It)
      CopyJoiningList->push_back(new JoiningItem((*It)->getTarget(),
                                                 (*It)->getSubstitute(),
                                                 J->getJoining(), Type));
    return 0;
  default:
    std::cerr << "Joining Type can be NULL " << std::endl;
    return 0;
  }
}

bool TarpanPreprocessor::candiReplace(const char *buffer, int bSize,
                                      const ReplaceItemList *list) const {
  return anyCandidate(buffer, bSize, list);
}

bool TarpanPreprocessor::candiReplace(const char *buffer, int bSize,
                                      const JoiningItemList *list) const {
  return anyCandidate(buffer, bSize, list);
}

// REPLACE matches the text COPY REPLACING and JOINING leave: its targets
// are looked for in the end of the text as they make it (the end that a
// COPY target and a REPLACE target can reach back over).
bool TarpanPreprocessor::continuesPseudoText(const std::string &text) const {
  if (anyPseudoTextCut(text, CopyReplList))
    return true;
  if (!ReplaceList || ReplaceList->empty())
    return false;
  if (!CopyReplList && !CopyJoiningList)
    return anyPseudoTextCut(text, ReplaceList);
  size_t Reach = longestTarget(ReplaceList) +
                 std::max(longestTarget(CopyReplList),
                          longestTarget(CopyJoiningList));
  std::string Copied = text.substr(cutWindow(text, Reach));
  replacePass(Copied, CopyReplList);
  joiningPass(Copied, CopyJoiningList);
  return anyPseudoTextCut(Copied, ReplaceList);
}

// The text that replacing may add to any source, however short.
size_t TarpanPreprocessor::minReplacedBytes() { return size_t(1) << 20; }

namespace {
// Whether the word, in upper case, begins at text[i] in any case and ends
// there.
bool statementWordAt(const std::string &text, size_t i, const char *word) {
  size_t L = std::strlen(word);
  if (i + L > text.size())
    return false;
  for (size_t K = 0; K < L; ++K)
    if (foldCase(text[i + K]) != word[K])
      return false;
  return i + L == text.size() || text[i + L] == ' ' || text[i + L] == '\n';
}
} // namespace

// The word COPY or REPLACE outside literals begins a statement; its
// position, or npos.
size_t TarpanPreprocessor::findStatement(const std::string &text,
                                         size_t from) {
  char Open = 0;
  for (size_t I = from; I < text.size(); ++I) {
    char C = text[I];
    if (Open) {
      if (C == Open || C == '\n')
        Open = 0;
      continue;
    }
    if (isQuote(C)) {
      Open = C;
      continue;
    }
    if ((foldCase(C) != 'C' && foldCase(C) != 'R') ||
        (I > 0 && isWordChar(text[I - 1])))
      continue;
    if (statementWordAt(text, I, "COPY")) {
      Place.In = StatementPlace::Copy;
      return I;
    }
    if (statementWordAt(text, I, "REPLACE")) {
      Place.In = StatementPlace::Replace;
      return I;
    }
  }
  return std::string::npos;
}

// The position after the period that ends the statement the text is in, or
// npos when the statement goes on past the text. A COPY statement ends at a
// separator period outside literals and pseudo-text, a REPLACE statement at
// a period outside pseudo-text.
size_t TarpanPreprocessor::findStatementEnd(const std::string &text,
                                            size_t from) {
  size_t N = text.size();
  for (size_t I = from; I < N; ++I) {
    char C = text[I];
    bool Delimiter = C == '=' && I + 1 < N && text[I + 1] == '=';
    if (Place.InPseudoText) {
      if (Delimiter) {
        Place.InPseudoText = false;
        ++I;
      }
      continue;
    }
    if (Delimiter) {
      Place.InPseudoText = true;
      ++I;
      continue;
    }
    if (isQuote(C)) {
      while (I + 1 < N && text[I + 1] != C && text[I + 1] != '\n')
        ++I;
      ++I;
      continue;
    }
    if (C != '.')
      continue;
    if (Place.In == StatementPlace::Replace || I + 1 == N ||
        text[I + 1] == ' ' || text[I + 1] == '\n') {
      Place.In = StatementPlace::None;
      return I + 1;
    }
  }
  return std::string::npos;
}

size_t TarpanPreprocessor::replaceOutsideStatements(std::string &text,
                                                    int &lineEnds, bool hold) {
  size_t Pos = 0;
  while (Pos < text.size()) {
    if (Place.In != StatementPlace::None) {
      size_t End = findStatementEnd(text, Pos);
      if (End == std::string::npos)
        return End;
      Pos = End;
      if (hold && text.find_first_not_of(" \n", End) != std::string::npos)
        return End;
      continue;
    }
    size_t Start = findStatement(text, Pos);
    size_t To = Start == std::string::npos ? text.size() : Start;
    lineEnds += replaceSpansIn(text, Pos, To, ReplaceList);
    if (Start == std::string::npos)
      return Start;
    Pos = To;
  }
  return std::string::npos;
}

bool TarpanPreprocessor::doReplace(std::string &text, unsigned line) {
  return replaceText(text, line, false);
}

// COPY statements are processed before REPLACE: the COPY REPLACING and
// JOINING passes change the whole text, REPLACE the text they leave,
// outside COPY and REPLACE statements.
bool TarpanPreprocessor::replaceText(std::string &text, unsigned line,
                                     bool hold) {
  size_t Before = text.size();
  replacePass(text, CopyReplList);
  joiningPass(text, CopyJoiningList);
  return replaceAndHold(text, Before, 0, line, hold);
}

// REPLACE over the text; with `hold`, the text after a statement that ends
// inside it goes to Held, and the line ends go with it to the end.
bool TarpanPreprocessor::replaceAndHold(std::string &text, size_t before,
                                        int lineEnds, unsigned line,
                                        bool hold) {
  size_t Rest = replaceOutsideStatements(text, lineEnds, hold);
  if (Rest == std::string::npos) {
    text.append(lineEnds, '\n');
    return withinReplacedBound(before, text.size(), line);
  }
  Held.Text.assign(text, Rest, std::string::npos);
  Held.LineEnds = lineEnds;
  Held.Line = line;
  text.resize(Rest);
  return withinReplacedBound(before, text.size() + Held.Text.size(), line);
}

bool TarpanPreprocessor::releaseHeld() {
  Pending.clear();
  PendingPos = 0;
  // The scanner looks at the character after the statement's period, and
  // at the blanks after it for a COPY statement, before it takes the
  // statement: blanks are the same under any REPLACE, so they go out first,
  // and the text after them once the statement has been taken.
  size_t Blanks = Held.Text.find_first_not_of(" \n");
  if (Blanks != 0 && !Held.Text.empty()) {
    Blanks = std::min(Blanks, Held.Text.size());
    Pending.assign(Held.Text, 0, Blanks);
    Held.Text.erase(0, Blanks);
    return true;
  }
  HeldText Text = std::move(Held);
  Held = HeldText();
  Pending.swap(Text.Text);
  return replaceAndHold(Pending, Pending.size(), Text.LineEnds, Text.Line,
                        true);
}

// The text that replacing adds counts toward the bound of the expanded
// source, and may be at most as long as the source with its copybooks (or
// minReplacedBytes): a text that replacing multiplies is refused early,
// before its parse fills memory.
bool TarpanPreprocessor::withinReplacedBound(size_t before, size_t after,
                                             unsigned line) {
  if (after <= before)
    return true;
  size_t Added = after - before;
  size_t Allowed = std::max(ExpandedBytes, minReplacedBytes());
  std::ostringstream Message;
  if (Added > MaxExpandedBytes -
                  std::min(ExpandedBytes + ReplacedBytes, MaxExpandedBytes))
    Message << "the source with its copybooks and replaced text is longer "
               "than "
            << MaxExpandedBytes << " bytes";
  else if (Added > Allowed - std::min(ReplacedBytes, Allowed))
    Message << "replacing adds more than " << Allowed
            << " bytes to a source with its copybooks of " << ExpandedBytes
            << " bytes";
  else {
    ReplacedBytes += Added;
    return true;
  }
  Message << ": line " << line << " of ";
  if (!InputStack.empty() && InputStack.back()->CopyStmt)
    Message << "COPYBOOK (" << InputStack.back()->CopyStmt->getCopyObject()
            << ")";
  else if (Factory && Factory->getFileName())
    Message << *Factory->getFileName();
  else
    Message << "the source";
  std::cerr << "[INPUT]-E- : " << Message.str() << std::endl;
  ReadFailed = true;
  if (Factory)
    Factory->setFatalStatus(1, Message.str());
  return false;
}

} // namespace tarpan
