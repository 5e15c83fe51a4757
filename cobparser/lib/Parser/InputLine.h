// One physical source line cut into its areas: sequence, indicator, source
// and identification area, in fixed or variable format.
#ifndef TARPAN_PARSER_INPUTLINE_H
#define TARPAN_PARSER_INPUTLINE_H

#include <istream>
#include <string>

namespace tarpan {

class InputLine {
public:
  explicit InputLine(bool variableFormat);
  InputLine(const InputLine &) = delete;
  InputLine &operator=(const InputLine &) = delete;

  // Reads the next line: 1 read, 0 end of input, -1 the line cannot be read
  // (too long or a stream error; the message is written and kept).
  int getLine(std::istream *in);
  // The message of a line that could not be read.
  const std::string &getFailure() const { return Failure; }
  // Whether a literal is still open at the end of the source area.
  void extractLineComment();

  bool getIsContinuation() const { return IsContinuation; }
  bool getIsComment() const { return IsComment; }
  bool getIsDirective() const { return IsDirective; }
  // A debugging line (`D` or `d` in the indicator area), read as source.
  bool getIsDebugging() const { return IsDebugging; }
  // Whether the indicator area holds a character the fixed format does not
  // define (blank, `*`, `/`, `-`, `D`, `d`), and that character (a NUL or
  // a CR among them).
  bool hasBadIndicator() const { return HasBadIndicator; }
  char getBadIndicator() const { return BadIndicator; }
  // The column (1 to 6) of the first tab of the sequence area, 0 if none:
  // a tab there counts as one column, which shifts the indicator area.
  int getTabColumn() const { return TabColumn; }
  // Makes a debugging line a comment line.
  void makeComment() {
    IsComment = true;
    Col_7 = '*';
  }
  char *getSource() { return &Source[0]; }
  const char *getSource() const { return Source.data(); }
  const char *getLineComment() const { return LineComment.data(); }
  const char *getCol_1_6() const { return Col_1_6; }
  char getCol_7() const { return Col_7; }
  const char *getCol_End() const { return Col_End; }
  int getReadLine() const { return ReadLine; }
  bool getIsQuoteNotEnded() const { return IsQuoteNotEnded; }
  void setIsQuoteNotEnded(bool b) { IsQuoteNotEnded = b; }
  int getSourceSize() const { return static_cast<int>(Source.size()); }

private:
  bool IsContinuation = false;
  bool IsComment = false;
  bool IsDirective = false;
  bool IsDebugging = false;
  bool HasBadIndicator = false;
  char BadIndicator = 0;
  int TabColumn = 0;
  int ReadLine = 0;
  std::string Source;
  std::string LineComment;
  char Col_1_6[6];
  char Col_7 = ' ';
  char Col_End[8];
  bool VariableFormat;
  bool IsQuoteNotEnded = false;
  std::string Failure;
};

// Scans text for literals; true when one is still open at its end.
bool literalOpenAt(const char *text, int from, int to);

} // namespace tarpan

#endif
