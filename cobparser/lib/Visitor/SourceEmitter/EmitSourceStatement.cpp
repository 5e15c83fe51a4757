// The source emitter's statement dispatch, the visits that read clauses in
// place, and the inserted swap calls.
#include "SourceEmitter.h"

namespace tarpan {

void SourceEmitter::visit(Statement *n) {
  if (Failed)
    return;
  switch (n->getType()) {
#define EMIT_STATEMENT_KIND(K, C)                                              \
  case K:                                                                      \
    return visit(static_cast<C *>(n));
#include "EmitStatementKinds.def"
#undef EMIT_STATEMENT_KIND
  case STMT_IDMS: {
    // The statement as its source text, then its ON clause, whose
    // statements may carry converted text.
    sourceText(n);
    if (IDMSOnDMLClause *On = static_cast<IDMSStatement *>(n)->getOnClause()) {
      item(On->getOnWord());
      item(On->getOnCondition());
      if (On->getOnStmtListSize() > 0)
        items(On->getOnStmtListBegin(), On->getOnStmtListEnd());
    }
    return;
  }
  default:
    return unsupported(n);
  }
}

void SourceEmitter::visit(RoundedExpression *n) {
  if (Failed)
    return;
  item(n->first);
  item(n->second);
}

void SourceEmitter::visit(CallStatement *n) {
  if (Failed)
    return;
  item(n->getCallWord());
  item(n->getProcedureName());
  item(n->getUsingWord());
  if (n->getArgumentListSize() > 0)
    items(n->getArgumentListBegin(), n->getArgumentListEnd());
  item(n->getReturn());
  if (n->getExceptHandlerSize() > 0)
    items(n->getExceptHandlerBegin(), n->getExceptHandlerEnd());
  item(n->getEndCallWord());
}

void SourceEmitter::visit(WriteStatement *n) {
  if (Failed)
    return;
  item(n->getWriteWord());
  item(n->getRecordName());
  item(n->getFromWord());
  item(n->getFromIdentifier());
  item(n->getAdvancing());
  if (WritePositioning *P = n->getPositioning()) {
    item(P->getAfterWord());
    item(P->getPositioningWord());
    item(P->getLineExpr());
    item(P->getLineWord());
  }
  if (n->getExceptionHandlerListSize() > 0)
    items(n->getExceptionHandlerListBegin(), n->getExceptionHandlerListEnd());
  item(n->getEndWriteWord());
}

void SourceEmitter::emitXmlEncoding(ClauseXMLEncoding *c) {
  if (!c)
    return;
  item(c->getWithWord());
  item(c->getEncodingWord());
  item(c->getCodePage());
}

void SourceEmitter::visit(XMLGenerateStatement *n) {
  if (Failed)
    return;
  item(n->getXMLWord());
  item(n->getGenerateWord());
  item(n->getGenIdent());
  item(n->getFromWord());
  item(n->getFromIdent());
  if (ClauseXMLCount *C = n->getCountClause()) {
    item(C->getCountWord());
    item(C->getInWord());
    item(C->getCountIdent());
  }
  emitXmlEncoding(n->getEncodingClause());
  if (ClauseXMLDeclaration *C = n->getDeclarationClause()) {
    item(C->getWithWord());
    item(C->getDeclWord());
  }
  if (ClauseXMLAttributes *C = n->getAttributesClause()) {
    item(C->getWithWord());
    item(C->getAttrWord());
  }
  if (ClauseXMLNameSpace *C = n->getNameSpaceClause()) {
    item(C->getNameSpaceWord());
    item(C->getIsWord());
    item(C->getNameSpaceExpr());
    item(C->getPrefixWord());
    item(C->getIsWord2());
    item(C->getPrefixExpr());
  }
  if (n->getOnExcpHandlerSize() > 0)
    items(n->getOnExcpHandlerBegin(), n->getOnExcpHandlerEnd());
  item(n->getEndXMLWord());
}

void SourceEmitter::visit(XMLParseStatement *n) {
  if (Failed)
    return;
  item(n->getXMLWord());
  item(n->getParseWord());
  item(n->getParseIdent());
  emitXmlEncoding(n->getEncodingClause());
  if (ClauseXMLReturning *C = n->getReturningClause()) {
    item(C->getReturningWord());
    item(C->getNationalWord());
  }
  if (ClauseXMLValidating *C = n->getValidatingClause()) {
    item(C->getValidatingWord());
    item(C->getWithWord());
    item(C->getValidatingIdent());
    item(C->getFileWord());
    item(C->getFileName());
  }
  item(n->getProcessingWord());
  item(n->getProcedureWord());
  item(n->getIsWord());
  item(n->getParseProcedure());
  item(n->getThruWord());
  item(n->getThruProcedure());
  if (n->getOnExcpHandlerSize() > 0)
    items(n->getOnExcpHandlerBegin(), n->getOnExcpHandlerEnd());
  item(n->getEndXMLWord());
}

// The right-hand side of a COMPUTE held as a bit expression.
void SourceEmitter::visit(BitExpression *n) {
  if (Failed)
    return;
  struct Parens : BitExpression {
    static Word *left(BitExpression *e) { return e->*(&Parens::LeftParan); }
    static Word *right(BitExpression *e) { return e->*(&Parens::RightParan); }
  };
  item(Parens::left(n));
  if (BitExpression *L = n->getLeftBitExpr())
    visit(L);
  item(n->getLeftIdExpr());
  item(n->getOperatorWord());
  if (BitExpression *R = n->getRightBitExpr())
    visit(R);
  item(n->getRightIdExpr());
  item(Parens::right(n));
}

std::string SourceEmitter::getStringQualifiedWord(QualifiedWord *q) {
  std::string Text;
  if (!q)
    return Text;
  if (q->getFrontWord())
    Text = getStringQualifiedWord(q->getFrontWord());
  if (q->getInOfWord())
    Text += " OF ";
  if (q->getRearWord())
    Text += q->getRearWord()->getWordData();
  return Text;
}

std::string SourceEmitter::getStringSubsMod(SubscriptModifier *s) {
  if (!s || s->getSubscriptSize() == 0)
    return "";
  std::string Text = "(";
  for (auto It = s->getSubscriptBegin(), End = s->getSubscriptEnd();
       It != End; ++It) {
    Expression *E = *It;
    if (!E)
      continue;
    if (E->getExprType() == EXPR_LITRL_NUM)
      Text += static_cast<NumericLiteralExpression *>(E)->getData() + " ";
    else if (E->getExprType() == EXPR_IDENT_DATA)
      Text += getStringQualifiedWord(
                  static_cast<DataIdentifierExpression *>(E)->getName()) +
              " ";
  }
  return Text + ")";
}

namespace {

// The data identifier of a swap-call argument, or null.
DataIdentifierExpression *argumentItem(Using *u) {
  if (!u || u->getItemListSize() == 0)
    return nullptr;
  UsingItem *First = *u->getItemListBegin();
  Expression *Item = First ? First->getItem() : nullptr;
  if (!Item || Item->getExprType() != EXPR_IDENT_DATA)
    return nullptr;
  return static_cast<DataIdentifierExpression *>(Item);
}

} // namespace

void SourceEmitter::createCallStmt(Statement *held, Statement *next) {
  if (Failed || !DeclareComp5 || held->getType() != STMT_CALL)
    return;
  auto *Call = static_cast<CallStatement *>(held);
  if (!Call->getCallWord() || Call->getCallWord()->getBeginLineNo() != 0)
    return;
  std::vector<Using *> Args;
  if (Call->getArgumentListSize() > 0)
    Args.assign(Call->getArgumentListBegin(), Call->getArgumentListEnd());
  size_t Pairs = Args.empty() ? 0 : (Args.size() - 1) / 2;
  unsigned Line = next->getBeginLineNo();
  item(makeWord(next, Line++, 10,
                "CALL \"comp_swap\" USING BY VALUE " + std::to_string(Pairs)));
  // Each pair: the item by reference and its length; only whole pairs are
  // read.
  for (size_t I = 0; I < Pairs && !Failed; ++I) {
    DataIdentifierExpression *Item = argumentItem(Args[1 + 2 * I]);
    if (!Item)
      return unsupported(held);
    if (SubscriptModifier *Subs = Item->getSubscriptMod())
      if (Subs->getSubscriptSize() > 0)
        for (auto It = Subs->getSubscriptBegin(), End = Subs->getSubscriptEnd();
             It != End; ++It)
          if (*It && (*It)->getExprType() != EXPR_LITRL_NUM &&
              (*It)->getExprType() != EXPR_IDENT_DATA)
            // The swap would name another item than the call does.
            return unsupported(held);
    std::string Name = getStringQualifiedWord(Item->getName());
    item(makeWord(next, Line++, 10,
                  "BY REFERENCE " + Name +
                      getStringSubsMod(Item->getSubscriptMod())));
    item(makeWord(next, Line++, 10, "BY VALUE LENGTH OF " + Name));
  }
  Container->increaseLineInterval(static_cast<int>(2 * Pairs + 2));
}

} // namespace tarpan
