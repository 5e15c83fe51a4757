// Source positions of the statement parser: a line and column pair counted
// from 1, and a location from one position to one past the last character of
// a token or phrase. Kept apart from the main grammar's location types.
#ifndef TARPAN_PREPARSER_PRELOCATION_H
#define TARPAN_PREPARSER_PRELOCATION_H

#include <ostream>
#include <string>

namespace tarpan {

class PrePosition {
public:
  explicit PrePosition(const std::string *f = nullptr, unsigned l = 1,
                       unsigned c = 1)
      : filename(f), line(l), column(c) {}

  // Moves `count` lines down (nothing for 0) and back to column 1.
  void lines(int count = 1) {
    if (!count)
      return;
    column = 1;
    line = add(line, count);
  }

  // Moves `count` columns on, never before column 1.
  void columns(int count = 1) { column = add(column, count); }

  const std::string *filename;
  unsigned line;
  unsigned column;

private:
  static unsigned add(unsigned lhs, int rhs) {
    long long sum = static_cast<long long>(lhs) + rhs;
    return sum < 1 ? 1u : static_cast<unsigned>(sum);
  }
};

class PreLocation {
public:
  explicit PreLocation(const std::string *f = nullptr, unsigned l = 1,
                       unsigned c = 1)
      : begin(f, l, c), end(f, l, c) {}

  // Starts the next token where the previous one ended.
  void step() { begin = end; }
  void columns(int count = 1) { end.columns(count); }
  void lines(int count = 1) { end.lines(count); }

  PrePosition begin;
  PrePosition end;
};

inline std::ostream &operator<<(std::ostream &os, const PrePosition &p) {
  if (p.filename)
    os << *p.filename << ':';
  return os << p.line << '.' << p.column;
}

// Moves a location (of this parser or of the main scanner) over text that
// may hold line ends, a pseudo-text or a statement over several lines: one
// line per line end, then the columns after the last one.
template <class Location>
void advanceOverText(Location &loc, const char *text, int len) {
  int after = len;
  for (int i = len; i-- > 0;)
    if (text[i] == '\n') {
      if (after == len)
        after = len - 1 - i;
      loc.lines(1);
    }
  loc.columns(after);
}

// Printed form: "L.C", then "-L2.E" when the location ends on a later line or
// "-E" when it ends in a later column (E is the last column it covers).
inline std::ostream &operator<<(std::ostream &os, const PreLocation &loc) {
  unsigned endCol = loc.end.column ? loc.end.column - 1 : 0;
  os << loc.begin;
  if (loc.begin.line < loc.end.line)
    return os << '-' << loc.end.line << '.' << endCol;
  if (loc.begin.column < endCol)
    return os << '-' << endCol;
  return os;
}

} // namespace tarpan

#endif // TARPAN_PREPARSER_PRELOCATION_H
