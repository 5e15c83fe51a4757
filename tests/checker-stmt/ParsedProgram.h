// Parses, converts and checks a COBOL source given as text, for tests that
// look at what the checker left on the AST. The text is written to a file
// of the test process's temporary folder first.
#ifndef QMCOB_TESTS_CHECKERSTMT_PARSEDPROGRAM_H
#define QMCOB_TESTS_CHECKERSTMT_PARSEDPROGRAM_H

#include "AST/AST.h"
#include "Analyzer/QmcobErrorHandler.h"

#include <string>
#include <vector>

namespace checkstmt {

struct ParsedProgram {
  qmcob::Program *Prog = nullptr; // null when the source did not convert
  qmcob::ErrorHandler Errors;

  // The statements of the first program's procedure division, in order
  // (paragraphs and sections outside the declaratives).
  std::vector<qmcob::Statement *> statements() const;
  // The diagnostic lines.
  std::vector<std::string> lines() const;
  // How many diagnostics numbered `number` stand on source line `line`.
  int countOn(int number, unsigned line) const;
};

// Fixed-form source text of `lines` (each written from column 8; a line
// that starts with '*' or '-' is written from column 7).
std::string fixedForm(const std::vector<std::string> &lines);

// Parses and converts `text` as the file `name`, then checks it; with
// `classic` the OS/VS statements are parsed, with `reportWriter` the
// report writer's sections and statements.
void parseAndCheck(ParsedProgram &out, const std::string &name,
                   const std::string &text, bool classic = false,
                   bool reportWriter = false);

} // namespace checkstmt

#endif
