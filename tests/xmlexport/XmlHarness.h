// Shared helpers of the export tests: parse a COBOL text the way xmlqmminer
// does (with the three passes), child-visit a node, print an element.
#ifndef TESTS_XMLEXPORT_XMLHARNESS_H
#define TESTS_XMLEXPORT_XMLHARNESS_H

#include <string>
#include <vector>

#include "XMLQmMiner.h"

namespace xmltest {

// Dialect options of a parse.
struct Options {
  bool ReportWriter = false;
  bool Osvs = false;
  bool Fujitsu = false;
};

// One parse: the parse result, the result of the passes (-1 when one
// failed), what the parse and the passes printed, and the program.
struct Parsed {
  int Result = 0;
  int Passes = 0;
  std::string Out, Err;
  tarpan::Program *Root = nullptr;
  // The first program of the source, or null.
  tarpan::SourceUnit *unit() const;
};

// Parses the text as a source file of its own (in a folder of this
// process) and runs the passes when the parse built a program.
Parsed parse(const std::string &text, const Options &options = Options());

// Fixed-format lines: each line starts in column 8 (area A); a line that
// starts with "*" or "-" is a comment or continuation line (column 7).
std::string fixedForm(const std::vector<std::string> &lines);

// A program: the identification division, then the given lines.
std::string program(const std::vector<std::string> &lines);

// The compact text of an element (empty for none), without the location
// attributes unless asked for.
std::string print(const tinyxml2::XMLElement *e, bool withLoc = false);

// Child visit of a node with the given visitor: the slot cleared, the
// visitor's own visit of the node's static class, the element (or null).
template <class N>
tinyxml2::XMLElement *childVisit(tarpan::XMLQmMiner &miner, N *node) {
  miner.initialize();
  miner.visit(node);
  return miner.getHandler()->getRetElement();
}

// The printed element of a child visit with a fresh visitor.
template <class N> std::string visitAndPrint(N *node, bool withLoc = false) {
  tarpan::XMLQmMiner miner;
  return print(childVisit(miner, node), withLoc);
}

} // namespace xmltest

#endif
