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
