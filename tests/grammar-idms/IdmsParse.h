// Helpers of the IDMS statement tree tests: parsing an IDMS-dialect
// program whose procedure division holds the given lines, and reaching
// its statements.
#ifndef TESTS_GRAMMAR_IDMS_PARSE_H
#define TESTS_GRAMMAR_IDMS_PARSE_H

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ParseSource.h"

#include <gtest/gtest.h>

namespace idmstest {

// One parse: its result, its tree and what it wrote to standard error.
struct Parsed {
  int Result = -1;
  int ErrorCount = 0;
  std::string Errors;
  std::vector<tarpan::Statement *> Stmts;
};

// Parses an IDMS-dialect program with the given procedure-division lines
// (written from column 12, broken between words where long) and a small working-storage section.
inline Parsed parseProc(const std::vector<std::string> &proc) {
  std::string text = "       IDENTIFICATION DIVISION.\n"
                     "       PROGRAM-ID. T1.\n"
                     "       DATA DIVISION.\n"
                     "       WORKING-STORAGE SECTION.\n"
                     "       01 R PIC X(10).\n"
                     "       01 X PIC X(10).\n"
                     "       01 N PIC 9(4).\n"
                     "       PROCEDURE DIVISION.\n";
  // Long lines are broken between words, before column 73.
  for (const std::string &l : proc) {
    std::istringstream words(l);
    std::string word, line;
    while (words >> word) {
      if (!line.empty() && line.size() + 1 + word.size() > 60) {
        text += "           " + line + "\n";
        line.clear();
      }
      line += (line.empty() ? "" : " ") + word;
    }
    text += "           " + line + "\n";
  }
  qmtest::Dialect d;
  d.Idms = true;
  const qmtest::Parse &parse =
      qmtest::keep(qmtest::parseSourceText(text, d, qmtest::Input::File));
  Parsed p;
  p.Result = parse.Result;
  p.ErrorCount = parse.ErrorCount;
  p.Errors = parse.Err;
  p.Stmts = qmtest::statements(parse.Tree);
  return p;
}

// The text of a word, empty for null.
inline std::string text(const tarpan::Word *w) {
  return w ? w->getWordData() : "";
}

// The unqualified name of a data identifier, empty for anything else.
inline std::string identName(const tarpan::Expression *e) {
  if (!e || e->getExprType() != tarpan::EXPR_IDENT_DATA)
    return "";
  auto *d = static_cast<const tarpan::DataIdentifierExpression *>(e);
  if (!d->getName())
    return "";
  return text(d->getName()->getRearWord());
}

// The IDMS statement at index i, or null.
inline tarpan::IDMSStatement *idmsAt(const Parsed &p, size_t i) {
  if (i >= p.Stmts.size() || !p.Stmts[i] ||
      p.Stmts[i]->getType() != tarpan::STMT_IDMS)
    return nullptr;
  return static_cast<tarpan::IDMSStatement *>(p.Stmts[i]);
}

// The statement at index i as the IDMS class T of the given form, or null.
template <class T>
T *stmtAs(const Parsed &p, size_t i, tarpan::IDMSStatementType type) {
  tarpan::IDMSStatement *s = idmsAt(p, i);
  return s && s->getIDMSType() == type ? static_cast<T *>(s) : nullptr;
}

// One program and what its first statement must hold.
struct TreeCase {
  std::vector<std::string> Proc;
  std::function<void(const Parsed &)> Check;
};

inline void runCases(const std::vector<TreeCase> &cases) {
  for (const TreeCase &c : cases) {
    SCOPED_TRACE(c.Proc.front());
    Parsed p = parseProc(c.Proc);
    ASSERT_EQ(0, p.Result) << p.Errors;
    ASSERT_EQ(0, p.ErrorCount) << p.Errors;
    ASSERT_FALSE(p.Stmts.empty());
    c.Check(p);
  }
}

} // namespace idmstest

#endif
