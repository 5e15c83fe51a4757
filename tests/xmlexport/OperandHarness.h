// Helpers of the expression and condition tests: one program that declares
// every name the snippets use, the first statement of its procedure
// division, and printed elements with the item numbers masked.
#ifndef TESTS_XMLEXPORT_OPERANDHARNESS_H
#define TESTS_XMLEXPORT_OPERANDHARNESS_H

#include <regex>
#include <string>
#include <vector>

#include "TreeBuilder.h"
#include "XmlHarness.h"

namespace operand {

// The program around the procedure lines: a file with LINAGE, a switch
// status SW-ON, a class HEXA, elementary items X N I J K (with the
// condition name K-ON), a table TX(3, 4) and the chain A OF B OF C.
inline xmltest::Parsed parseProcedure(const std::vector<std::string> &proc) {
  std::vector<std::string> lines = {
      "ENVIRONMENT DIVISION.",
      "CONFIGURATION SECTION.",
      "SPECIAL-NAMES.",
      "    UPSI-0 ON STATUS IS SW-ON",
      "    CLASS HEXA IS \"0\" THRU \"9\" \"A\" THRU \"F\".",
      "INPUT-OUTPUT SECTION.",
      "FILE-CONTROL.",
      "    SELECT F ASSIGN TO \"F.DAT\".",
      "DATA DIVISION.",
      "FILE SECTION.",
      "FD F LINAGE IS 60 LINES.",
      "01 FR PIC X(80).",
      "WORKING-STORAGE SECTION.",
      "01 X PIC X(10).",
      "01 N PIC S9(4).",
      "01 I PIC 9.",
      "01 J PIC 9.",
      "01 K PIC 9.",
      "    88 K-ON VALUE 1.",
      "01 T.",
      "    05 R OCCURS 3.",
      "        10 TX PIC X(5) OCCURS 4.",
      "01 C.",
      "    05 B.",
      "        10 A PIC X(4).",
      "PROCEDURE DIVISION."};
  for (const std::string &l : proc)
    lines.push_back("    " + l);
  return xmltest::parse(xmltest::program(lines));
}

// The first statement of the procedure division's first sentence, or null.
inline tarpan::Statement *firstStatement(const xmltest::Parsed &p);

// A parse of the procedure lines with its first statement.
struct Snippet {
  xmltest::Parsed P;
  tarpan::Statement *First = nullptr;
};
inline Snippet parseStatement(const std::vector<std::string> &proc) {
  Snippet s;
  s.P = parseProcedure(proc);
  s.First = firstStatement(s.P);
  return s;
}

inline tarpan::Statement *firstStatement(const xmltest::Parsed &p) {
  tarpan::SourceUnit *u = p.unit();
  if (!u || !u->getProcDiv() || !u->getProcDiv()->getBody())
    return nullptr;
  tarpan::SntcList *sentences = u->getProcDiv()->getBody()->getSentenceList();
  if (!sentences || sentences->empty() || !sentences->front()->getStmt() ||
      sentences->front()->getStmt()->empty())
    return nullptr;
  return sentences->front()->getStmt()->front();
}

// The working-storage entry of that name (annotated), or null.
inline tarpan::ExDataDescription *item(const xmltest::Parsed &p,
                                       const std::string &name) {
  tarpan::SourceUnit *u = p.unit();
  if (!u || !u->getDataDivision() || !u->getDataDivision()->getSectionWork())
    return nullptr;
  return passtest::find(u->getDataDivision()->getSectionWork(), name);
}

// The printed element with each item number other than 0 written "#": the
// numbers come from a counter of the whole process.
inline std::string masked(const tinyxml2::XMLElement *e) {
  static const std::regex id("<DATA_ID>[1-9][0-9]*</DATA_ID>");
  return std::regex_replace(xmltest::print(e), id, "<DATA_ID>#</DATA_ID>");
}

// The element of an annotated data reference to the name, as masked.
inline std::string ref(const std::string &name) {
  return "<DATA_IDENTIFIER><DATA_ID>#</DATA_ID><QUALIFIED>" + name +
         "</QUALIFIED></DATA_IDENTIFIER>";
}

// The child element of that name, or null.
inline tinyxml2::XMLElement *child(tinyxml2::XMLElement *e, const char *tag) {
  return e ? e->FirstChildElement(tag) : nullptr;
}

// The begin and end lines and columns of an element's stamp or list
// positions, e.g. "3.12-3.20"; of a node, the same from its location.
inline std::string place(const tinyxml2::XMLElement *e) {
  if (!e)
    return "none";
  auto a = [e](const char *name) {
    const char *v = e->Attribute(name);
    return std::string(v ? v : "?");
  };
  return a("lbl") + "." + a("lbc") + "-" + a("lel") + "." + a("lec");
}
inline std::string place(const tarpan::Node *n) {
  if (!n)
    return "none";
  return std::to_string(n->getBeginLineNo()) + "." +
         std::to_string(n->getBeginCharPos()) + "-" +
         std::to_string(n->getEndLineNo()) + "." +
         std::to_string(n->getEndCharPos());
}

} // namespace operand

#endif
