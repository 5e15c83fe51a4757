// Source positions and locations carried by the parser for every symbol.
//
// A location holds two spans: begin/end count lines and columns in the text
// the scanner reads (copybook text included, never restarting), and
// beginOrg/endOrg in the file that physically holds the text.
#ifndef TARPAN_PARSER_TARPANLOCATION_H
#define TARPAN_PARSER_TARPANLOCATION_H

#include <ostream>
#include <string>

namespace tarpan {

// One point of the source: file name (owned elsewhere, may be null), line
// and column, both counting from 1.
class position {
public:
  explicit position(std::string *f = nullptr, unsigned l = 1, unsigned c = 1)
      : filename(f), line(l), column(c) {}

  void initialize(std::string *fn = nullptr, unsigned l = 1, unsigned c = 1) {
    filename = fn;
    line = l;
    column = c;
  }

  // Moves by n lines (n != 0 resets the column to 1); never below line 1.
  void lines(int count = 1) {
    if (!count)
      return;
    column = 1;
    line = addClamped(line, count);
  }

  // Moves by n columns; never below column 1.
  void columns(int count = 1) { column = addClamped(column, count); }

  std::string *filename;
  unsigned line;
  unsigned column;

private:
  static unsigned addClamped(unsigned v, int n) {
    long r = static_cast<long>(v) + n;
    return r < 1 ? 1u : static_cast<unsigned>(r);
  }
};

inline position &operator+=(position &p, int n) {
  p.columns(n);
  return p;
}
inline position operator+(position p, int n) { return p += n; }
inline position &operator-=(position &p, int n) { return p += -n; }
inline position operator-(position p, int n) { return p += -n; }

// "file:line.column", or "line.column" without a file name.
std::ostream &operator<<(std::ostream &os, const position &pos);

// The four positions of one grammar symbol.
class TarpanLocation {
public:
  TarpanLocation() = default;
  explicit TarpanLocation(const position &p)
      : begin(p), end(p), beginOrg(p), endOrg(p) {}
  TarpanLocation(std::string *f, unsigned l = 1, unsigned c = 1) {
    initialize(f, l, c);
  }

  void initialize(std::string *f = nullptr, unsigned l = 1, unsigned c = 1) {
    begin.initialize(f, l, c);
    end = beginOrg = endOrg = begin;
  }

  // The next token starts where the last one ended.
  void step() {
    begin = end;
    beginOrg = endOrg;
  }

  void columns(int count = 1) {
    end.columns(count);
    endOrg.columns(count);
  }

  void lines(int count = 1) {
    end.lines(count);
    endOrg.lines(count);
  }

  position begin;
  position end;
  position beginOrg;
  position endOrg;
};

// Prints the span in the file as written: beginOrg, then the end as far as
// it differs (file, line or column; the end column is one less than stored).
std::ostream &operator<<(std::ostream &os, const TarpanLocation &loc);

} // namespace tarpan

#endif
