// Shared by the report tests: a visitor whose expression, condition, VALUE
// and OCCURS elements are small stand-ins, so that the report elements are
// checked on their own. Each stand-in names the visit that was called:
// "EXPR", "IDENT", "LIT", "NUM" and "FUNC" hold the operand's text (a
// literal's text, a data name, a function name, "ARITH n" for an arithmetic
// expression of kind n), "COND" the condition's kind (and a relation's
// right-hand number), "VALUES" and "OCCURS" are empty. And the parsed report
// descriptions of a program.
#ifndef TESTS_XMLEXPORT_REPORTSTANDIN_H
#define TESTS_XMLEXPORT_REPORTSTANDIN_H

#include <iterator>
#include <string>
#include <vector>

#include "XmlHarness.h"

namespace xmltest {

class ReportMiner : public tarpan::XMLQmMiner {
public:
  using tarpan::XMLQmMiner::visit;
  void visit(tarpan::Expression *n) override { standIn("EXPR", n); }
  void visit(tarpan::IdentifierExpression *n) override { standIn("IDENT", n); }
  void visit(tarpan::LiteralExpression *n) override { standIn("LIT", n); }
  void visit(tarpan::NumericLiteralExpression *n) override {
    standIn("NUM", n);
  }
  void visit(tarpan::FunctionIdentifierExpression *n) override {
    standIn("FUNC", n);
  }
  void visit(tarpan::Condition *n) override {
    std::string t = std::to_string(n->getType());
    if (n->getType() == tarpan::COND_REL) {
      tarpan::Expression *right =
          static_cast<tarpan::RelationalCondition *>(n)->getRight();
      if (right && right->getExprType() == tarpan::EXPR_LITRL_NUM)
        t += " " +
             static_cast<tarpan::NumericLiteralExpression *>(right)->getData();
    }
    text("COND", t);
  }
  void visit(tarpan::ClauseValue *) override { text("VALUES", ""); }
  void visit(tarpan::ClauseOccurs *) override { text("OCCURS", ""); }

  // The printed element of a child visit of the node.
  template <class N> std::string show(N *node, bool withLoc = false) {
    return print(xmltest::childVisit(*this, node), withLoc);
  }

private:
  void standIn(const char *tag, tarpan::Expression *n) {
    std::string t;
    switch (n->getExprType()) {
    case tarpan::EXPR_LITRL_NUM:
      t = static_cast<tarpan::NumericLiteralExpression *>(n)->getData();
      break;
    case tarpan::EXPR_LITRL_NON_NUM:
      t = static_cast<tarpan::NonNumericLiteralExpression *>(n)->getData();
      break;
    case tarpan::EXPR_IDENT_DATA:
      t = static_cast<tarpan::DataIdentifierExpression *>(n)
              ->getName()
              ->getRearWord()
              ->getWordDataOrg();
      break;
    case tarpan::EXPR_IDENT_FUNC:
      t = static_cast<tarpan::FunctionIdentifierExpression *>(n)
              ->getName()
              ->getWordDataOrg();
      break;
    case tarpan::EXPR_ARITH:
      t = "ARITH " +
          std::to_string(static_cast<tarpan::ArithmeticExpression *>(n)
                             ->getArithmeticExprType());
      break;
    default:
      t = "KIND " + std::to_string(n->getExprType());
    }
    text(tag, t);
  }
  void text(const char *tag, const std::string &content) {
    XMLElement *e = newElement(tag);
    if (!content.empty())
      appendText(e, content);
    Handler->setRetElement(e);
  }
};

// The RD of the stand-in programs and the element of its clause: the
// grammar takes no RD without a clause, and a parse with a syntax error
// gives no tree.
const char *const SalesRd = "RD SALES PAGE LIMIT 60.";
const char *const SalesRdClause =
    "<PAGELIMIT_CLAUSE><PAGELIMIT><EXPR>60</EXPR></PAGELIMIT>"
    "</PAGELIMIT_CLAUSE>";

// The report descriptions of the first program of a parse, in order; none
// when the parse reported an error.
inline std::vector<tarpan::ReportDescription *> reports(const Parsed &p) {
  std::vector<tarpan::ReportDescription *> rds;
  if (p.Result != 0)
    return rds;
  tarpan::SourceUnit *u = p.unit();
  tarpan::DataDivision *d = u ? u->getDataDivision() : nullptr;
  tarpan::ReportSection *s = d ? d->getSectionReport() : nullptr;
  if (s && s->getDescListReportSize() > 0)
    rds.assign(s->getDescListReportBegin(), s->getDescListReportEnd());
  return rds;
}

// A program with a report file "PRT-FILE", the given working-storage lines and
// report section lines (the REPORT SECTION header included), parsed with
// the report writer.
inline Parsed parseReport(const std::vector<std::string> &working,
                          const std::vector<std::string> &reportLines) {
  std::vector<std::string> lines = {"ENVIRONMENT DIVISION.",
                                    "INPUT-OUTPUT SECTION.",
                                    "FILE-CONTROL.",
                                    "    SELECT PRT-FILE ASSIGN TO \"P\".",
                                    "DATA DIVISION.",
                                    "FILE SECTION.",
                                    "FD PRT-FILE REPORT IS SALES.",
                                    "WORKING-STORAGE SECTION."};
  lines.insert(lines.end(), working.begin(), working.end());
  lines.insert(lines.end(), reportLines.begin(), reportLines.end());
  lines.push_back("PROCEDURE DIVISION.");
  lines.push_back("    STOP RUN.");
  Options o;
  o.ReportWriter = true;
  return parse(program(lines), o);
}

// The n-th report group entry of a report description, or null.
inline tarpan::ReportDataDescription *group(tarpan::ReportDescription *rd,
                                            unsigned n) {
  if (!rd || rd->getRecordListSize() <= static_cast<int>(n))
    return nullptr;
  auto i = rd->getRecordListBegin();
  std::advance(i, n);
  return *i;
}

} // namespace xmltest

#endif
