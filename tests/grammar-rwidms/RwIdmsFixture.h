// Helpers of the report-writer, classic and IDMS tree tests: parsing a
// fixed-format program from text with dialect options, and finding the
// parts of its tree.
#ifndef TESTS_GRAMMAR_RWIDMS_FIXTURE_H
#define TESTS_GRAMMAR_RWIDMS_FIXTURE_H

#include <string>
#include <vector>

#include "ParseSource.h"

namespace rwtest {

// Dialect switches of one parse.
using Dialect = qmtest::Dialect;

// One parse with its result, tree and what it wrote to standard error.
struct Parsed {
  int Result = -1;
  tarpan::Program *Tree = nullptr;
  std::string Errors;
  int ErrorCount = 0;
};

// Source lines written from column 8 on, one per element.
inline std::string fixedFormat(const std::vector<std::string> &lines) {
  std::string text;
  for (const std::string &l : lines)
    text += "       " + l + "\n";
  return text;
}

// Parses text as a source file, the way the compiler reads its input (the
// classic reserved words are loaded for files only).
inline Parsed parseText(const std::string &text, Dialect d) {
  const qmtest::Parse &parse =
      qmtest::keep(qmtest::parseSourceText(text, d, qmtest::Input::File));
  Parsed p;
  p.Result = parse.Result;
  p.Tree = parse.Tree;
  p.Errors = parse.Err;
  p.ErrorCount = parse.ErrorCount;
  return p;
}

// A program with the given data-division and procedure-division lines,
// and environment-division lines when there are any.
inline std::string program(const std::vector<std::string> &data,
                           const std::vector<std::string> &proc,
                           const std::vector<std::string> &env = {}) {
  std::vector<std::string> lines = {"IDENTIFICATION DIVISION.",
                                    "PROGRAM-ID. T1."};
  if (!env.empty()) {
    lines.push_back("ENVIRONMENT DIVISION.");
    lines.insert(lines.end(), env.begin(), env.end());
  }
  if (!data.empty()) {
    lines.push_back("DATA DIVISION.");
    lines.insert(lines.end(), data.begin(), data.end());
  }
  lines.push_back("PROCEDURE DIVISION.");
  lines.insert(lines.end(), proc.begin(), proc.end());
  return fixedFormat(lines);
}

inline tarpan::SourceUnit *firstUnit(tarpan::Program *p) {
  if (!p || p->getSourceUnitListSize() == 0)
    return nullptr;
  return *p->getSourceUnitListBegin();
}

// The statements of the unnamed first sentences and of every paragraph of
// the procedure body, in order.
inline std::vector<tarpan::Statement *> statements(tarpan::Program *p) {
  return qmtest::statements(p);
}

// The report descriptions of the first program.
inline std::vector<tarpan::ReportDescription *> reports(tarpan::Program *p) {
  std::vector<tarpan::ReportDescription *> out;
  tarpan::SourceUnit *unit = firstUnit(p);
  if (!unit || !unit->getDataDivision() ||
      !unit->getDataDivision()->getSectionReport())
    return out;
  tarpan::ReportSection *section = unit->getDataDivision()->getSectionReport();
  if (section->getDescListReport())
    for (tarpan::ReportDescription *rd : *section->getDescListReport())
      out.push_back(rd);
  return out;
}

inline std::string text(tarpan::Word *w) { return w ? w->getWordData() : ""; }

} // namespace rwtest

#endif
