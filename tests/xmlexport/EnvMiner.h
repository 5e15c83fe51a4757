// The visitor of the environment division tests. The operands of its
// clauses (literals, data references, words) are written by other areas of
// the export; here they get small stand-ins of the same element names, so
// that the tests pin the environment elements alone: a literal gives
// "VALUE" with its text (a figurative constant "FIGURATIVE_CONSTANT" with
// its word), a data reference "DATA_IDENTIFIER" with its name as written,
// a USING phrase an empty "PARAM_LIST".
#ifndef TESTS_XMLEXPORT_ENVMINER_H
#define TESTS_XMLEXPORT_ENVMINER_H

#include "XmlHarness.h"

namespace xmltest {

class EnvMiner : public tarpan::XMLQmMiner {
public:
  using tarpan::XMLQmMiner::visit;

  void visit(tarpan::Expression *e) override {
    switch (e->getExprType()) {
    case tarpan::EXPR_LITRL_NUM:
    case tarpan::EXPR_LITRL_NON_NUM:
    case tarpan::EXPR_LITRL_FIGR:
      visit(static_cast<tarpan::LiteralExpression *>(e));
      return;
    case tarpan::EXPR_IDENT_DATA:
      visit(static_cast<tarpan::DataIdentifierExpression *>(e));
      return;
    default:
      return;
    }
  }
  void visit(tarpan::LiteralExpression *e) override {
    if (e->getExprType() == tarpan::EXPR_LITRL_NUM)
      visit(static_cast<tarpan::NumericLiteralExpression *>(e));
    else if (e->getExprType() == tarpan::EXPR_LITRL_NON_NUM)
      visit(static_cast<tarpan::NonNumericLiteralExpression *>(e));
    else if (e->getExprType() == tarpan::EXPR_LITRL_FIGR)
      visit(static_cast<tarpan::FigurativeLiteralExpression *>(e));
  }
  void visit(tarpan::NumericLiteralExpression *e) override {
    text("VALUE", e->getData());
  }
  void visit(tarpan::NonNumericLiteralExpression *e) override {
    text("VALUE", e->getData());
  }
  void visit(tarpan::FigurativeLiteralExpression *e) override {
    text("FIGURATIVE_CONSTANT",
         e->getFigWord() ? e->getFigWord()->getWordData() : "");
  }
  void visit(tarpan::DataIdentifierExpression *e) override {
    const tarpan::QualifiedWord *q = e->getName();
    while (q && q->getFrontWord())
      q = q->getFrontWord();
    text("DATA_IDENTIFIER", q && q->getRearWord()
                                ? q->getRearWord()->getWordDataOrg()
                                : "");
  }
  void visit(tarpan::ParamPhrase *) override {
    Handler->setRetElement(newElement("PARAM_LIST"));
  }

private:
  void text(const char *tag, const std::string &t) {
    XMLElement *e = newElement(tag);
    appendText(e, t);
    Handler->setRetElement(e);
  }
};

// The printed element of a child visit with a fresh stand-in visitor.
template <class N> std::string envPrint(N *node, bool withLoc = false) {
  EnvMiner miner;
  return print(childVisit(miner, node), withLoc);
}

} // namespace xmltest

#endif
