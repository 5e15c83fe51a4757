// Parses a short program from its source lines and gives the parts of the
// tree the environment- and data-division tests look at.
#ifndef TESTS_GRAMMAR_ENVDATA_ENVDATAFIXTURE_H
#define TESTS_GRAMMAR_ENVDATA_ENVDATAFIXTURE_H

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ParseSource.h"

namespace envdatatest {

// One parse: its result, what it printed and its tree.
struct Parsed {
  std::shared_ptr<tarpan::TarpanFactory> Factory;
  int Result = 0;
  std::string Out;
  std::string Err;
  tarpan::Program *Tree = nullptr;
  tarpan::SourceUnit *Unit = nullptr;

  tarpan::EnvironmentDivision *env() const {
    return Unit ? Unit->getEnvironmentDivision() : nullptr;
  }
  tarpan::DataDivision *data() const {
    return Unit ? Unit->getDataDivision() : nullptr;
  }
};

// A fixed-format program: the identification division, then each line in
// the area from column 8 on.
inline std::string program(const std::vector<std::string> &lines) {
  std::string text = "       IDENTIFICATION DIVISION.\n"
                     "       PROGRAM-ID. T.\n";
  for (const std::string &line : lines)
    text += "       " + line + "\n";
  return text;
}

// With trace, the parser's trace lines are part of Err.
inline Parsed parse(const std::vector<std::string> &lines, bool trace = false) {
  qmtest::Dialect d;
  d.TraceParsing = trace;
  qmtest::Parse parse = qmtest::parseSourceText(program(lines), d);
  Parsed p;
  p.Factory = parse.Factory;
  p.Result = parse.Result;
  p.Out = parse.Out;
  p.Err = parse.Err;
  p.Tree = parse.Tree;
  p.Unit = parse.unit();
  return p;
}

// The text of a word, "" when there is none.
inline std::string text(const tarpan::Word *w) {
  return w ? w->getWordData() : "";
}

// The text of a numeric literal, "" when there is none.
inline std::string text(const tarpan::NumericLiteralExpression *n) {
  return n ? n->getData() : "";
}

// The n-th element of a range.
template <typename It> auto nth(It begin, int n) -> decltype(*begin) {
  std::advance(begin, n);
  return *begin;
}

} // namespace envdatatest

#endif
