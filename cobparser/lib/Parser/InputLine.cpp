// Reading and classifying one physical source line.
#include "InputLine.h"

#include <cstring>
#include <iostream>
#include <string>

namespace tarpan {

namespace {
const int WorkSize = 300;
} // namespace

InputLine::InputLine(bool variableFormat)
    : Source(variableFormat ? 244 : 65, ' '),
      LineComment(variableFormat ? 244 : 65, ' '),
      VariableFormat(variableFormat) {
  std::memset(Col_1_6, ' ', sizeof(Col_1_6));
  std::memset(Col_End, ' ', sizeof(Col_End));
}

bool literalOpenAt(const char *text, int from, int to) {
  bool InSingle = false, InDouble = false;
  for (int I = from; I < to; ++I) {
    char C = text[I];
    if (C != '\'' && C != '"')
      continue;
    bool &Open = C == '\'' ? InSingle : InDouble;
    bool OtherOpen = C == '\'' ? InDouble : InSingle;
    if (OtherOpen)
      continue;
    if (!Open) {
      Open = true;
      continue;
    }
    if (I + 1 < to && text[I + 1] == C) {
      ++I;
      continue;
    }
    Open = false;
  }
  return InSingle || InDouble;
}

// The number of the line that starts at `at` in `in` (1 for the first).
static long lineNumberAt(std::istream *in, std::streampos at) {
  in->clear();
  in->seekg(0);
  long Line = 1;
  char C;
  for (std::streamoff I = 0; I < std::streamoff(at) && in->get(C); ++I)
    if (C == '\n')
      ++Line;
  return Line;
}

int InputLine::getLine(std::istream *in) {
  char Work[WorkSize + 1];
  std::memset(Work, ' ', sizeof(Work));
  in->getline(Work, WorkSize);
  std::streamsize Got = in->gcount();
  bool Delimited = !in->fail() && !in->eof();
  if (in->eof() && Got == 0) {
    ReadLine = 0;
    return 0;
  }
  if (in->bad()) {
    Failure = "[INPUT]-E- : " + std::string(Work, Got) + " : bad bit set";
    std::cerr << Failure << std::endl;
    return -1;
  }
  // A line is read into a fixed work area. A longer one whose excess is
  // blanks is taken without them; any other is refused rather than cut, as
  // its cut-off text would change the program. Its length and line number
  // are worked out only then, off the per-line path.
  if (in->fail()) {
    in->clear();
    std::streamoff Rest = 0;
    bool Terminated = false, OnlyBlanks = true;
    for (int C; (C = in->get()) != std::char_traits<char>::eof();) {
      if (C == '\n') {
        Terminated = true;
        break;
      }
      ++Rest;
      if (C != ' ' && C != '\r')
        OnlyBlanks = false;
    }
    in->clear();
    if (!OnlyBlanks) {
      // The characters read are the work area's, so the echo is bounded.
      std::streamoff Len = Got + Rest;
      std::streamoff End = in->tellg();
      long Line =
          End < 0 ? 0 : lineNumberAt(in, End - Len - (Terminated ? 1 : 0));
      Failure = "[INPUT]-E- : " + std::string(Work, Got) +
                " : fail bit set : line " + std::to_string(Line);
      std::cerr << Failure << std::endl;
      return -1;
    }
  }
  // The line's bytes are those getline delivered, NULs included (a NUL is
  // a byte of the line like any other): without the terminator when it
  // was found, and without the CR of a CRLF line end. Blank-pad.
  size_t Len = static_cast<size_t>(Got) - (Delimited ? 1 : 0);
  if (Len > static_cast<size_t>(WorkSize - 1))
    Len = WorkSize - 1;
  if (Len > 0 && Work[Len - 1] == '\r')
    --Len;
  for (size_t I = Len; I < static_cast<size_t>(WorkSize); ++I)
    Work[I] = ' ';
  // Column 7 keeps what stands there, to be judged as an indicator; in the
  // other areas a NUL or CR reads as a blank.
  for (int I = 0; I < WorkSize; ++I)
    if ((Work[I] == '\0' || Work[I] == '\r') && I != 6)
      Work[I] = ' ';

  int Size = static_cast<int>(Source.size());
  int Last = VariableFormat ? 250 : 71;
  int I = 7;
  while (I < Last && Work[I] == ' ')
    ++I;
  int Start = I;
  while (I < Last && Work[I] != ' ')
    ++I;
  std::string First(Work + Start, I - Start);
  IsContinuation = IsComment = IsDirective = IsDebugging = false;
  HasBadIndicator = false;
  BadIndicator = 0;
  TabColumn = 0;
  if (First == "EJECT" || First == "SKIP1" || First == "SKIP2" ||
      First == "SKIP3") {
    IsDirective = true;
    IsComment = true;
  }

  if (std::strncmp(Work, "-INC", 4) == 0) {
    std::memcpy(&Source[0], Work, Size);
    std::memset(Col_1_6, ' ', sizeof(Col_1_6));
    Col_7 = ' ';
    std::memset(Col_End, ' ', sizeof(Col_End));
  } else {
    std::memcpy(Col_1_6, Work, 6);
    Col_7 = Work[6];
    std::memcpy(&Source[0], Work + 7, Size);
    std::memcpy(Col_End, Work + 7 + Size, 8);
    if (Col_7 == '-')
      IsContinuation = true;
    else if (Col_7 == '*' || Col_7 == '/')
      IsComment = true;
    else if (Col_7 == 'D' || Col_7 == 'd') {
      Col_7 = ' ';
      IsDebugging = true;
    } else if (Col_7 != ' ') {
      // No indicator of the fixed format: the line is read as if the area
      // were blank, and the reader reports the character.
      HasBadIndicator = true;
      BadIndicator = Col_7;
      Col_7 = ' ';
      const void *Tab = std::memchr(Col_1_6, '\t', sizeof(Col_1_6));
      if (Tab)
        TabColumn = static_cast<int>(static_cast<const char *>(Tab) - Col_1_6) + 1;
    }
  }
  ReadLine = Size;
  extractLineComment();
  return 1;
}

void InputLine::extractLineComment() {
  IsQuoteNotEnded = literalOpenAt(Source.data(), 0, ReadLine);
}

} // namespace tarpan
