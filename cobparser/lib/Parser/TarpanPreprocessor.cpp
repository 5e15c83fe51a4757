// The source reader's lifecycle and the assembly of logical lines.
#include "TarpanPreprocessor.h"

#include <algorithm>
#include <cstring>
#include <strings.h>
#include <iostream>
#include <sstream>

#include "PreLocation.h"
#include "QmAssert.h"
#include "TarpanFactory.h"
#include "TarpanParsingUtil.h"
#include "TarpanScanner.h"

namespace tarpan {

TarpanPreprocessor *TarpanPreprocessor::getInstance(TarpanScanner *scanner) {
  static TarpanPreprocessor *instance = new TarpanPreprocessor(scanner);
  return instance;
}

// The most copybooks one parse copies, far above any real program (each
// COPY statement executed counts once): a chain of members that copy each
// other many times over is refused long before its text fills memory.
size_t TarpanPreprocessor::defaultMaxInclusions() { return size_t(1) << 18; }

TarpanPreprocessor::TarpanPreprocessor(TarpanScanner *scanner)
    : Scanner(scanner), MaxExpandedBytes(MaxSourceBytes),
      MaxInclusions(defaultMaxInclusions()) {
  QM_ASSERT(scanner, "Preprocessor cannot initialize without scanner");
  initDataReservedWordList();
}

void TarpanPreprocessor::initialize(TarpanScanner *scanner) {
  QM_ASSERT(scanner, "Preprocessor cannot initialize without scanner");
  Scanner = scanner;
  CopyReplList = nullptr;
  CopyJoiningList = nullptr;
  ReplaceList = nullptr;
  ExecStmtList = nullptr;
  CommentList = nullptr;
  delete PreLine;
  delete FormerLine;
  PreLine = nullptr;
  FormerLine = nullptr;
  for (InputItem *Item : InputStack) {
    delete Item->PreLine;
    delete Item;
  }
  InputStack.clear();
  OpenCopybooks.clear();
  CopyTargetList.clear();
  MissingCopybookList.clear();
  Pending.clear();
  PendingPos = 0;
  Held = HeldText();
  Place = StatementPlace();
  ReadFailed = false;
  DebuggingMode = false;
  DebuggingWordEnded = false;
  LineNo = 0;
  LineNote = IndicatorNote();
  ExpandedBytes = 0;
  ReplacedBytes = 0;
  Inclusions = 0;
  ProgramStarted = false;
  HeldNotes.clear();
  FoundPaths.clear();
  MemberTexts.clear();
}

void TarpanPreprocessor::resetParseState() {
  DecimalPoint = false;
  IsDataDivision = false;
  Prefix.clear();
  Suffix.clear();
  setVariableFormat(false);
}

void TarpanPreprocessor::setVariableFormat(bool opt) {
  VariableFormat = opt;
  SourceSize = opt ? 244 : 65;
  SourceEnd = opt ? 250 : 71;
  LineEnd = opt ? 258 : 79;
}

bool TarpanPreprocessor::addComment(PPComment *cmt) {
  if (!CommentList)
    CommentList = new PPCommentList();
  return CommentList->insert({static_cast<int>(cmt->getLineNum()), cmt})
      .second;
}

bool TarpanPreprocessor::isCommentExistAt(int line) const {
  return CommentList && CommentList->count(line);
}

void TarpanPreprocessor::addExecStmt(PPExecStatement *stmt) {
  if (!ExecStmtList)
    ExecStmtList = new ExecList();
  ExecStmtList->push_back(stmt);
}

bool TarpanPreprocessor::isNextBufferEOF() const {
  return PreLine && PreLine->getReadLine() == 0 && Held.Text.empty();
}

TokenType TarpanPreprocessor::returnMergedToken(TokenType t, std::string str,
                                                TarpanLocation *loc, int yylen,
                                                void **lval) {
  loc->step();
  advanceOverText(*loc, str.data(), yylen);
  *lval = new std::string(str);
  return t;
}

// Replaces `line` by the next physical line of the current source.
int TarpanPreprocessor::readLine(InputLine *&line) {
  delete line;
  line = new InputLine(VariableFormat);
  if (LineNote.Line) {
    noteBadIndicator(LineNote);
    LineNote = IndicatorNote();
  }
  int R = line->getLine(Scanner->getInputStream());
  if (R > 0) {
    ++LineNo;
    if (line->hasBadIndicator()) {
      LineNote.File =
          InputStack.empty() ? (Factory ? Factory->getFileName() : nullptr)
                             : InputStack.back()->OrgFileName;
      LineNote.Line = LineNo;
      LineNote.Indicator = line->getBadIndicator();
      LineNote.TabColumn = line->getTabColumn();
    }
  }
  if (R > 0 && !DebuggingMode) {
    if (line->getIsDebugging())
      line->makeComment();
    else if (!line->getIsComment())
      noteDebuggingMode(*line);
  }
  if (R >= 0)
    return R;
  ReadFailed = true;
  if (Factory)
    Factory->setFatalStatus(1, line->getFailure());
  return R;
}

// The note of a line is given once the line has been handed out (when the
// next one is read), so that notes come in the order of the source. A line
// handed out before the scanner has met the program's start may be text
// before the program (a CBL or PROCESS line from column 1, or no program
// at all): its note waits for the scanner's word.
void TarpanPreprocessor::noteBadIndicator(const IndicatorNote &note) {
  if (ProgramStarted || !InputStack.empty()) {
    reportBadIndicator(note);
    return;
  }
  if (HeldNotes.size() == 16)
    HeldNotes.pop_front();
  HeldNotes.push_back(note);
}

void TarpanPreprocessor::programStarts(unsigned line) {
  if (ProgramStarted)
    return;
  ProgramStarted = true;
  for (const IndicatorNote &Note : HeldNotes)
    if (Note.Line >= line)
      reportBadIndicator(Note);
  HeldNotes.clear();
}

// The line is read as if its indicator area were blank; the parse fails,
// as the host compiler rejects such a line. It is an error of the source
// text, which the pass-error option does not pass over either.
void TarpanPreprocessor::reportBadIndicator(const IndicatorNote &note) {
  std::ostringstream Message;
  unsigned char C = static_cast<unsigned char>(note.Indicator);
  // A control character is shown by its code, as it would not be seen.
  std::string Shown(1, note.Indicator);
  if (C < 0x20 || C == 0x7f) {
    static const char Hex[] = "0123456789ABCDEF";
    Shown = std::string("X'") + Hex[C >> 4] + Hex[C & 15] + "'";
  }
  Message << "Invalid character [" << Shown << "] in the indicator area (";
  if (note.File)
    Message << *note.File << ':';
  Message << note.Line << ".7)";
  if (note.TabColumn)
    Message << " after a tab in column " << note.TabColumn
            << ", which counts as one column";
  std::cerr << "[INPUT]-E- : " << Message.str() << std::endl;
  if (!Factory)
    return;
  ParseErrorManager &Errors = Factory->getErrorManager();
  Errors.increaseErrorCount();
  Errors.noteInputError();
  if (!note.File)
    return;
  std::string *File = const_cast<std::string *>(note.File);
  TarpanLocation At(File, note.Line, 7);
  At.end.columns(1);
  At.endOrg.columns(1);
  Errors.addError(new ParseError(makeNode(At), Shown,
                                 Message.str()));
}

namespace {
// Whether the word (upper case) is written at text[i, n), in any case,
// and ends there.
bool wordAt(const char *text, int i, int n, const char *word) {
  int L = static_cast<int>(std::strlen(word));
  if (i + L > n || strncasecmp(text + i, word, L) != 0)
    return false;
  return i + L == n || text[i + L] == ' ' || text[i + L] == '.';
}
} // namespace

// Looks for WITH DEBUGGING MODE of SOURCE-COMPUTER, where debugging lines
// become source; the words are compared in place.
void TarpanPreprocessor::noteDebuggingMode(const InputLine &line) {
  const char *S = line.getSource();
  int N = line.getSourceSize();
  int I = 0;
  auto SkipBlanks = [&] {
    while (I < N && S[I] == ' ')
      ++I;
  };
  SkipBlanks();
  if (DebuggingWordEnded && I < N) {
    DebuggingWordEnded = false;
    if (wordAt(S, I, N, "MODE")) {
      DebuggingMode = true;
      return;
    }
  }
  for (; I < N; ++I) {
    if ((S[I] != 'D' && S[I] != 'd') || (I > 0 && S[I - 1] != ' ') ||
        !wordAt(S, I, N, "DEBUGGING"))
      continue;
    I += 9;
    SkipBlanks();
    if (I == N) {
      DebuggingWordEnded = true;
      return;
    }
    if (wordAt(S, I, N, "MODE")) {
      DebuggingMode = true;
      return;
    }
  }
}

InputLine *TarpanPreprocessor::copyOf(const InputLine *line) const {
  auto *Copy = new InputLine(VariableFormat);
  int N = std::min(Copy->getSourceSize(), line->getSourceSize());
  std::memcpy(Copy->getSource(), line->getSource(), N);
  return Copy;
}

int TarpanPreprocessor::getInput(char *buffer, int max_size) {
  if (ReadFailed)
    return -1;
  if (PendingPos >= Pending.size()) {
    Pending.clear();
    PendingPos = 0;
    if (!Held.Text.empty()) {
      if (!releaseHeld())
        return -1;
    } else {
      int R = assembleLogicalLine(Pending);
      if (R <= 0)
        return R;
    }
  }
  size_t N = std::min(Pending.size() - PendingPos,
                      static_cast<size_t>(std::max(max_size, 0)));
  std::memcpy(buffer, Pending.data() + PendingPos, N);
  PendingPos += N;
  return static_cast<int>(N);
}

namespace {
// The quote that is open at the end of text[from, to), or 0.
char openQuote(const std::string &text, size_t from, size_t to) {
  char Open = 0;
  for (size_t I = from; I < to && I < text.size(); ++I) {
    char C = text[I];
    if (C != '\'' && C != '"')
      continue;
    if (!Open) {
      Open = C;
      continue;
    }
    if (C != Open)
      continue;
    if (I + 1 < to && text[I + 1] == C) {
      ++I;
      continue;
    }
    Open = 0;
  }
  return Open;
}
} // namespace

// A continued word, number or picture string: the first non-blank character
// of the continuation line follows the last non-blank one before it.
int TarpanPreprocessor::continueWord(std::string &dest, char *src, int first,
                                     int &newLineCnt) {
  size_t LineStart = dest.rfind('\n');
  LineStart = LineStart == std::string::npos ? 0 : LineStart + 1;
  size_t Last = dest.find_last_not_of(' ');
  bool Blank = src[first] == ' ';
  if (Last == std::string::npos || Last < LineStart + 7 || Blank)
    return 0;
  dest.resize(Last + 1);
  dest.append(src + first, SourceSize - first);
  std::memset(src, ' ', SourceSize);
  ++newLineCnt;
  return static_cast<int>(dest.size());
}

// Appends the continued part of a literal or word; 0 when nothing is
// continued.
int TarpanPreprocessor::mergeContLine(std::string &dest, char *src,
                                      int &newLineCnt) {
  // The line continued is the last of the text, which may hold lines joined
  // before it.
  size_t From = dest.rfind('\n');
  From = (From == std::string::npos ? 0 : From + 1) + 7;
  char Open = openQuote(dest, From, dest.size());
  int F = 0;
  while (F < SourceSize && src[F] == ' ')
    ++F;
  if (F == SourceSize)
    F = 0;
  // A literal closed by a quote in the last column whose continuation
  // starts with two quotes goes on: the split pair is one quote of it.
  bool SplitPair = false;
  if (!Open && !dest.empty() && (dest.back() == '\'' || dest.back() == '"')) {
    char Q = dest.back();
    if (openQuote(dest, From, dest.size() - 1) == Q && src[F] == Q &&
        F + 1 < SourceSize && src[F + 1] == Q) {
      Open = Q;
      SplitPair = true;
    }
  }
  if (!Open)
    return continueWord(dest, src, F, newLineCnt);
  if (src[F] != Open) {
    // The literal is read on as if the quote were there, but the source is
    // in error: the parse must not succeed.
    std::cerr << "[SCANNER][RULE]-E-: Invalid First character of continued "
                 "literal. "
              << std::endl;
    if (Factory) {
      Factory->getErrorManager().increaseErrorCount();
      Factory->getErrorManager().noteInputError();
    }
  }
  src[F] = ' ';
  int Last = SourceSize - 1;
  int E = Last;
  for (int I = SplitPair ? F + 2 : F + 1; I < SourceSize; ++I) {
    if (src[I] != Open)
      continue;
    if (I + 1 < SourceSize && src[I + 1] == Open) {
      ++I;
      continue;
    }
    E = I;
    break;
  }
  if (F + 1 <= E) {
    dest.append(src + F + 1, E - F);
    std::memset(src + F + 1, ' ', E - F);
  }
  if (E == Last) {
    ++newLineCnt;
    return static_cast<int>(dest.size());
  }
  dest += '\n';
  dest.append(newLineCnt, '\n');
  newLineCnt = 0;
  dest.append(7, ' ');
  dest.append(src, SourceSize);
  return static_cast<int>(dest.size());
}

// Appends the look-ahead line and the continuation lines that continue it,
// and reads the line after them. The candidate buffer gets the new
// look-ahead after a merge (else it keeps what it held); comment lines between a line with an open
// literal and its continuation are passed over and counted in `skipped`.
int TarpanPreprocessor::appendSourceLine(std::string &out,
                                         std::string &candidate,
                                         int &skipped) {
  bool QuoteOpen = PreLine->getIsQuoteNotEnded();
  out.append(7, ' ');
  out.append(PreLine->getSource(), SourceSize);
  if (readLine(PreLine) < 0)
    return -1;

  while (QuoteOpen && PreLine->getIsComment() && PreLine->getReadLine() != 0) {
    if (readLine(PreLine) < 0)
      return -1;
    ++skipped;
  }

  int PendingLines = 0;
  while (PreLine->getIsContinuation()) {
    if (mergeContLine(out, PreLine->getSource(), PendingLines) == 0)
      break;
    if (readLine(PreLine) < 0)
      return -1;
    candidate.assign(PreLine->getSource(), SourceSize);
  }
  out.append(PendingLines, '\n');
  return 0;
}

// One logical line with its substitutions; 0 at the end of the source.
int TarpanPreprocessor::assembleLogicalLine(std::string &out) {
  if (PreLine) {
    delete FormerLine;
    FormerLine = copyOf(PreLine);
  } else {
    if (readLine(PreLine) < 0)
      return -1;
    delete FormerLine;
    FormerLine = copyOf(PreLine);
  }
  unsigned FirstLine = LineNo;

  if (PreLine->getIsComment()) {
    // A comment line inside the pseudo-text of a COPY or REPLACE statement,
    // or anywhere inside a REPLACE statement, is no part of it: an empty
    // line stands in its place, a separator like any line end.
    if ((Place.In != StatementPlace::None && Place.InPseudoText) ||
        Place.In == StatementPlace::Replace) {
      out += '\n';
      if (readLine(PreLine) < 0)
        return -1;
      return static_cast<int>(out.size());
    }
    out.append(6, ' ');
    out += PreLine->getCol_7();
    out.append(PreLine->getSource(), SourceSize);
    out += '\n';
    if (readLine(PreLine) < 0)
      return -1;
    return static_cast<int>(out.size());
  }

  int Skipped = 0;
  if (PreLine->getReadLine() != 0) {
    std::string Candidate(PreLine->getSource(), SourceSize);
    if (appendSourceLine(out, Candidate, Skipped) < 0)
      return -1;

    auto HoldsCandidate = [&]() {
      const char *C = Candidate.data();
      int N = static_cast<int>(Candidate.size());
      return candiReplace(C, N, CopyReplList) ||
             candiReplace(C, N, ReplaceList) ||
             candiReplace(C, N, CopyJoiningList) || continuesPseudoText(out);
    };
    while (PreLine->getReadLine() != 0 && HoldsCandidate()) {
      if (PreLine->getIsComment()) {
        // A pseudo-text match goes on past comment lines, each of which
        // stays in the logical line as an empty line.
        if (!continuesPseudoText(out))
          break;
        out += '\n';
        if (readLine(PreLine) < 0)
          return -1;
        continue;
      }
      // A joined line takes its continuation lines with it: a replacement
      // never splits a continued word or literal.
      out += '\n';
      if (appendSourceLine(out, Candidate, Skipped) < 0)
        return -1;
      Candidate.assign(PreLine->getSource(), SourceSize);
    }
  }

  if (!out.empty())
    out += '\n';
  out.append(Skipped, '\n');
  if (!replaceText(out, FirstLine, true))
    return -1;
  return static_cast<int>(out.size());
}

} // namespace tarpan
