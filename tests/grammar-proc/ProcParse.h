// Parses a short program body and hands out its procedure-division pieces.
#ifndef TESTS_GRAMMAR_PROC_PROCPARSE_H
#define TESTS_GRAMMAR_PROC_PROCPARSE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParseSource.h"

namespace procparse {

// One parse: the result, the messages and the statements of the first
// sentence of the procedure division.
struct Parsed {
  int Result = 0;
  std::string Err;
  std::string Out;
  tarpan::Program *Root = nullptr;
  tarpan::ProcedureDivision *Proc = nullptr;
};

// Fixed-format lines: each given line goes to column 12 (area B) unless it
// starts with '>' (then column 8, area A).
inline std::string program(const std::vector<std::string> &procLines) {
  std::string text = "       IDENTIFICATION DIVISION.\n"
                     "       PROGRAM-ID. T.\n"
                     "       PROCEDURE DIVISION.\n";
  for (const std::string &l : procLines) {
    if (!l.empty() && l[0] == '>')
      text += "       " + l.substr(1) + "\n";
    else
      text += "           " + l + "\n";
  }
  return text;
}

inline Parsed parse(const std::vector<std::string> &procLines) {
  // The tests hold on to the trees.
  const qmtest::Parse &parse =
      qmtest::keep(qmtest::parseSourceText(program(procLines)));
  Parsed p;
  p.Result = parse.Result;
  p.Out = parse.Out;
  p.Err = parse.Err;
  p.Root = parse.Tree;
  if (parse.unit())
    p.Proc = parse.unit()->getProcDiv();
  return p;
}

// The statements of the first sentence of the division's body.
inline std::vector<tarpan::Statement *> firstSentence(const Parsed &p) {
  std::vector<tarpan::Statement *> out;
  if (!p.Proc || !p.Proc->getBody())
    return out;
  tarpan::ProcedureDivisionBody *body = p.Proc->getBody();
  tarpan::Sentence *s = nullptr;
  if (body->getSentenceList() && !body->getSentenceList()->empty())
    s = body->getSentenceList()->front();
  if (!s || !s->getStmt())
    return out;
  for (tarpan::Statement *st : *s->getStmt())
    out.push_back(st);
  return out;
}

inline size_t count(const std::string &hay, const std::string &needle) {
  size_t n = 0;
  for (size_t at = hay.find(needle); at != std::string::npos;
       at = hay.find(needle, at + 1))
    ++n;
  return n;
}

} // namespace procparse

#endif
