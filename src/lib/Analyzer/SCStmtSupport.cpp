// Helpers shared by the statement and condition checks.
#include "SCStmtSupport.h"

#include <vector>

using llvm::dyn_cast;

namespace qmcob {
namespace stmtcheck {

DataCategory categoryOf(const Expression *e) {
  switch (e->getExprType()) {
  case ET_NUMERIC_LITERAL:
  case ET_NONNUMERIC_LITERAL:
  case ET_ARITHMETIC:
  case ET_FUNCTION_IDENTIFIER:
    return e->getDataCategory();
  case ET_FIGURATIVE_LITERAL: {
    auto *fig = llvm::cast<FigurativeLiteralExpression>(e);
    // ALL and symbolic constants have no category of their own here: the call recurses into the
    // literal they carry, so ALL "AB" gets whatever category "AB" has. Without a literal the
    // result is DC_NONE.
    if (fig->getFigurativeType() == FT_ALL ||
        fig->getFigurativeType() == FT_SYMBOLIC)
      return fig->getLiteral() ? categoryOf(fig->getLiteral()) : DC_NONE;
    if (fig->getFigurativeType() == FT_NONE)
      return DC_NONE;
    return fig->getDataCategory();
  }
  case ET_DATA_IDENTIFIER: {
    auto *id = llvm::cast<DataIdentifierExpression>(e);
    // Tested before the category is read, so that an unresolved name yields DC_NONE and fails
    // comparisons such as the DC_NUMERIC test on a STRING pointer.
    if (!id->getDataDescription())
      return DC_NONE;
    return e->getDataCategory();
  }
  case ET_SPECIAL_REGISTER: {
    auto *sr = llvm::cast<SpecialRegisterIdentifierExpression>(e);
    // This has to come before the switch on the register: a reference-modified part is text even
    // when the register itself is numeric.
    if (sr->getReferenceMod())
      return DC_ALPHANUMERIC;
    switch (sr->getType()) {
// Each table entry becomes one case. An entry listed with DC_NONE breaks out of the switch and
// takes the category of its data description below, if it has one.
#define QMCOB_SPECIAL_REGISTER(E, Name, Category)                              \
  case E:                                                                      \
    if (Category != DC_NONE)                                                   \
      return Category;                                                         \
    break;
#include "AST/SpecialRegisters.def"
    default:
      return DC_NONE;
    }
    if (sr->getDataDescription())
      return sr->getDataDescription()->getDataCategory();
    return DC_NONE;
  }
  default:
    return DC_NONE;
  }
}

// Whether an arithmetic expression computes in floating point: one of its
// operands is a floating-point item or literal. Walked without recursion,
// as an expression may be nested deep.
bool computesFloat(const Expression *e) {
  std::vector<const Expression *> open{e};
  while (!open.empty()) {
    const Expression *x = open.back();
    open.pop_back();
    if (auto *a = llvm::dyn_cast<ArithmeticExpression>(x)) {
      // For A + (B * C) the sum pushes A and the product, and the product then pushes B and C.
      // Null operands are left out because the casts and categoryOf need a real expression.
      for (Expression *op : {a->getOperand1(), a->getOperand2()})
        if (op)
          open.push_back(op);
      continue;
    }
    if (auto *lit = llvm::dyn_cast<NumericLiteralExpression>(x))
      if (lit->getLiteralType() == NLT_FLOAT)
        return true;
    DataCategory c = categoryOf(x);
    if (c == DC_INTERNAL_FLOATING_POINT || c == DC_EXTERNAL_FLOATING_POINT)
      return true;
  }
  return false;
}

bool impliedMoveAllowed(Expression *source, IdentifierExpression *receiver) {
  ErrorHandler discarded;
  SemanticChecker probe(discarded);
  // The error flag is read after getMoveRule has run, since that call is what may set it. A rule
  // found together with an error still counts as refused.
  return probe.getMoveRule(source, receiver) != MR_NONE &&
         !discarded.HasOccuredError();
}

std::string writtenName(const Expression *e) {
  if (auto *id = dyn_cast<DataIdentifierExpression>(e)) {
    QualifiedWord *q = id->getQualifiedWord();
    if (q && q->getNamesSize() > 0)
      return (*q->getNamesBegin())->getWordData();
    return "";
  }
  if (auto *sr = dyn_cast<SpecialRegisterIdentifierExpression>(e))
    return sr->getRegisterWord() ? sr->getRegisterWord()->getWordData() : "";
  if (auto *n = dyn_cast<NumericLiteralExpression>(e))
    return n->getData();
  if (auto *n = dyn_cast<NonNumericLiteralExpression>(e))
    return n->getData();
  return "";
}

const char *entryName(const DataDescription &e) {
  Word *name = e.getDataName();
  // An entry without a name and one named FILLER give the same text, so callers can put the result
  // into a message without a null test.
  return name && name->getWordData() != "FILLER" ? name->getWordData().c_str()
                                                 : "FILLER";
}

} // namespace stmtcheck
} // namespace qmcob
