/*
 * Prints points and spans for messages; the span printer writes its start through the point
 * printer.
 */
#include "TarpanLocation.h"

namespace tarpan {

std::ostream &operator<<(std::ostream &os, const position &pos) {
  if (pos.filename)
    os << *pos.filename << ':';
  return os << pos.line << '.' << pos.column;
}

std::ostream &operator<<(std::ostream &os, const TarpanLocation &loc) {
  const position &b = loc.beginOrg;
  const position &e = loc.endOrg;
  // An end stored as column 12 prints as 11, so 3.8 to 3.12 gives "3.8-11"; 0 stays 0, since the
  // unsigned subtraction would wrap.
  unsigned endCol = e.column ? e.column - 1 : 0;
  os << b;
  if (e.filename && (!b.filename || *b.filename != *e.filename))
    os << '-' << *e.filename << ':' << e.line << '.' << endCol;
  else if (b.line < e.line)
    os << '-' << e.line << '.' << endCol;
  else if (b.column < endCol)
    os << '-' << endCol;
  return os;
}

} // namespace tarpan
