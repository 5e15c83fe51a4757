// Conversion of expressions: literals, data references with qualification,
// subscripts and reference modification, intrinsic functions, special
// registers, arithmetic expressions and abbreviated combined relations.
#include "ConvertInternal.h"

#include "llvm/Support/Casting.h"

#include <cstring>

using namespace tarpan;

namespace {

// The AST register kind of each front-end register kind (index).
const qmcob::SpecialRegisterType RegisterKinds[] = {
    qmcob::SR_NONE,
    qmcob::SR_LINAGE_COUNTER,
    qmcob::SR_RETURN_CODE,
    qmcob::SR_SHIFT_IN,
    qmcob::SR_SHIFT_OUT,
    qmcob::SR_SORT_CONTROL,
    qmcob::SR_SORT_CORE_SIZE,
    qmcob::SR_SORT_FILE_SIZE,
    qmcob::SR_SORT_MESSAGE,
    qmcob::SR_SORT_MODE_SIZE,
    qmcob::SR_SORT_RETURN,
    qmcob::SR_TALLY,
    qmcob::SR_WHEN_COMPILED,
    qmcob::SR_PAGE_COUNTER,
    qmcob::SR_LINE_COUNTER,
    qmcob::SR_LENGTH_OF,
    qmcob::SR_ADDRESS_OF,
    qmcob::SR_PROGRAM_STATUS,
    qmcob::SR_SORT_STATUS,
    qmcob::SR_DB_EXCEPTION,
    qmcob::SR_XML_CODE,
    qmcob::SR_XML_EVENT,
    qmcob::SR_XML_INFORMATION,
    qmcob::SR_XML_NAMESPACE,
    qmcob::SR_XML_NAMESPACE_PREFIX,
    qmcob::SR_XML_NNAMESPACE,
    qmcob::SR_XML_NNAMESPACE_PREFIX,
    qmcob::SR_XML_TEXT,
    qmcob::SR_XML_NTEXT,
    qmcob::SR_RW_COLUMN_COUNTER,
    qmcob::SR_RW_LINE_COUNTER,
    qmcob::SR_RW_PAGE_COUNTER,
    qmcob::SR_RW_PRINT_SWITCH,
    qmcob::SR_TIME_OF_DAY,
    qmcob::SR_CURRENT_DATE,
};

// The AST operator of each front-end arithmetic operator (index).
const qmcob::ArithmeticExprType ArithKinds[] = {
    qmcob::AET_NONE, qmcob::AET_UNARY_PLUS, qmcob::AET_UNARY_MINUS,
    qmcob::AET_ADD,  qmcob::AET_SUB,        qmcob::AET_MUL,
    qmcob::AET_DIV,  qmcob::AET_POW,
};

// One row of the function table: the name as written in the source and the AST kind it stands for.
struct IntrinsicName {
  const char *Name;
  qmcob::IntrinsicType Kind;
};

// The rows are generated by including the definition file with QMCOB_INTRINSIC expanding to an
// initializer. A function added there is found by mapIntrinsic without any change here.
const IntrinsicName IntrinsicNames[] = {
#define QMCOB_INTRINSIC(E, Name) {Name, qmcob::E},
#include "AST/Intrinsics.def"
};

// Looks a value up in a table indexed by the front-end number; 0 outside it.
template <typename T, size_t N> T mapKind(const T (&table)[N], unsigned v) {
  // The table length is deduced from the array, so the bound follows when entries are added.
  // ArithKinds has 8 entries: 7 gives AET_POW, and 8 or more gives the enumerator with value 0.
  return v < N ? table[v] : static_cast<T>(0);
}

} // namespace

// The relation operator of the front end in the AST's numbering.
qmcob::RelationalConditionType tarpan::mapRelOp(unsigned op) {
  // The position of an entry is the front-end number, so the entries must not be reordered: 2
  // gives RCT_GREATER and 7 gives RCT_NOT_EQUAL.
  static const qmcob::RelationalConditionType Rel[] = {
      qmcob::RCT_OMITTED,    qmcob::RCT_NOT_OMITTED, qmcob::RCT_GREATER,
      qmcob::RCT_LESS,       qmcob::RCT_EQUAL,       qmcob::RCT_GREATER_EQUAL,
      qmcob::RCT_LESS_EQUAL, qmcob::RCT_NOT_EQUAL,
  };
  return mapKind(Rel, op);
}

// The combining operator of an abbreviated link (1 to 3) or of an item in a
// parenthesised group (1 to 6, the WITH_PARENTH forms folded).
static qmcob::CombinedOperatorType abbrCombOp(unsigned op, bool inGroup) {
  // The first three operators have the same numbers on both sides and are cast directly.
  if (op >= 1 && op <= 3)
    return static_cast<qmcob::CombinedOperatorType>(op);
  // Subtracting 3 folds 4, 5 and 6 onto 1, 2 and 3. Inside a group 5 becomes 2; for a link outside
  // a group the same 5 gives CBT_NONE.
  if (inGroup && op >= 4 && op <= 6)
    return static_cast<qmcob::CombinedOperatorType>(op - 3);
  return qmcob::CBT_NONE;
}

qmcob::IntrinsicType tarpan::mapIntrinsic(const std::string &name) {
  // The name is brought to upper case before the search, so function names match in any case as
  // long as the table holds them in upper case.
  std::string text = toUpperText(name);
  for (const IntrinsicName &f : IntrinsicNames)
    if (text == f.Name)
      return f.Kind;
  // An unknown name is not reported here; the caller gets FN_NONE and builds the node with it.
  return qmcob::FN_NONE;
}

void ConvertAST::visit(Expression *e) {
  // The guard is a local object, so it lives until the nested conversion below has returned. If it
  // refuses the expression, the method leaves without setting ResultExpression.
  NestingGuard nesting(e);
  if (!nesting.allowed())
    return;
  ConvertAST sub;
  // Each case casts to the concrete class so that the accept call reaches the matching visit
  // overload. A new expression kind needs a case here, as the default branch is treated as
  // impossible.
  switch (e->getExprType()) {
  case EXPR_LITRL_NUM:
    static_cast<NumericLiteralExpression *>(e)->accept(sub);
    break;
  case EXPR_LITRL_NON_NUM:
    static_cast<NonNumericLiteralExpression *>(e)->accept(sub);
    break;
  case EXPR_LITRL_FIGR:
    static_cast<FigurativeLiteralExpression *>(e)->accept(sub);
    break;
  case EXPR_IDENT_DATA:
    static_cast<DataIdentifierExpression *>(e)->accept(sub);
    break;
  case EXPR_IDENT_FUNC:
    static_cast<FunctionIdentifierExpression *>(e)->accept(sub);
    break;
  case EXPR_IDENT_REGST:
    static_cast<SpecialRegisterIdentifierExpression *>(e)->accept(sub);
    break;
  case EXPR_ARITH:
    static_cast<ArithmeticExpression *>(e)->accept(sub);
    break;
  case EXPR_ABBR_COMBINED:
    static_cast<AbbrRelationCombinedExpression *>(e)->accept(sub);
    break;
  default:
    QM_UNREACHABLE("0");
  }
  // The nested converter goes away with this call, so the node it built is handed over to the slot
  // the caller reads.
  ResultExpression = sub.ResultExpression;
}

void ConvertAST::visit(LiteralExpression *e) {
  // Acts as a filter: the three literal kinds go through visit(Expression), and so through its
  // nesting guard, while any other kind gives a null result. visit(IdentifierExpression) does the
  // same for the identifier kinds.
  switch (e->getExprType()) {
  case EXPR_LITRL_NUM:
  case EXPR_LITRL_NON_NUM:
  case EXPR_LITRL_FIGR:
    visit(static_cast<Expression *>(e));
    return;
  default:
    ResultExpression = nullptr;
  }
}

void ConvertAST::visit(IdentifierExpression *e) {
  switch (e->getExprType()) {
  case EXPR_IDENT_DATA:
  case EXPR_IDENT_FUNC:
  case EXPR_IDENT_REGST:
    visit(static_cast<Expression *>(e));
    return;
  default:
    ResultExpression = nullptr;
  }
}

void ConvertAST::visit(NumericLiteralExpression *e) {
  ResultExpression = new qmcob::NumericLiteralExpression(LOC(e), e->getData());
}

void ConvertAST::visit(NonNumericLiteralExpression *e) {
  ResultExpression =
      new qmcob::NonNumericLiteralExpression(LOC(e), e->getData());
}

void ConvertAST::visit(FigurativeLiteralExpression *e) {
  // The kinds 1 to 7 are numbered alike on both sides; anything else, such as 8, becomes 0 and
  // does not reach the AST as an undefined value.
  unsigned fig = e->getFigurativeType();
  auto kind =
      static_cast<qmcob::FigurativeType>(fig >= 1 && fig <= 7 ? fig : 0);
  auto *out = new qmcob::FigurativeLiteralExpression(LOC(e), kind, nullptr);
  // A figurative constant of the form ALL "AB" carries a literal of its own, which is attached
  // afterwards; for the others it stays null.
  if (e->getLiteral()) {
    ConvertAST sub;
    out->setLiteral(sub.convertLiteral(e->getLiteral()));
  }
  ResultExpression = out;
}

// An unqualified name that is a symbolic character becomes a figurative
// literal; its subscripts and reference modification are dropped.
void ConvertAST::visit(DataIdentifierExpression *e) {
  QualifiedWord *name = e->getName();
  // A missing front word means the name is unqualified. A qualified name such as A OF B skips the
  // test and stays a data reference even if A is a symbolic character.
  if (name && !name->getFrontWord() && name->getRearWord()) {
    std::string text = name->getRearWord()->getWordData();
    // The answer depends on which SPECIAL-NAMES phrases have been converted so far, since
    // visit(PhrsSymbolic) registers the names. A reference converted too early would come out as
    // ordinary data.
    if (isSymbolicChar(text)) {
      auto *fig = new qmcob::FigurativeLiteralExpression(
          LOC(e), qmcob::FT_SYMBOLIC, nullptr);
      fig->setSymbolName(text);
      ResultExpression = fig;
      return;
    }
  }
  ConvertAST sub;
  qmcob::QualifiedWord *qual = sub.convertQualWord(name);
  qmcob::SubscriptModifier *subs = sub.convertPhrase(
      e->getSubscriptMod(), &ConvertAST::ResultSubscriptModifier);
  qmcob::ReferenceModifier *refMod = sub.convertPhrase(
      e->getReferenceMod(), &ConvertAST::ResultReferenceModifier);
  ResultExpression =
      new qmcob::DataIdentifierExpression(LOC(e), qual, subs, refMod);
}

// A OF B OF C: the outermost node holds C; the words come out as A, B, C.
void ConvertAST::visit(QualifiedWord *q) {
  auto *names = new qmcob::WordList();
  ConvertAST sub;
  // The walk goes from the outermost qualifier inwards, so each word is pushed to the front to
  // restore the source order. It stops at the first node without a word and keeps the names
  // gathered until then.
  for (QualifiedWord *n = q; n; n = n->getFrontWord()) {
    if (!n->getRearWord())
      break;
    names->push_front(sub.convertWord(n->getRearWord()));
  }
  ResultQualifiedWord = new qmcob::QualifiedWord(LOC(q), names);
}

void ConvertAST::visit(SubscriptModifier *s) {
  ConvertAST sub;
  qmcob::ExprList *list = CONVERT_EXPRS(s, Subscript);
  ResultSubscriptModifier = new qmcob::SubscriptModifier(LOC(s), list);
}

void ConvertAST::visit(ReferenceModifier *r) {
  ConvertAST sub;
  qmcob::Expression *from = sub.convertExpr(r->getFromExpr());
  qmcob::Expression *count = sub.convertExpr(r->getCountExpr());
  // Start and length are kept as expressions and are not evaluated: A(3:2) gives the start 3 and
  // the count 2.
  ResultReferenceModifier = new qmcob::ReferenceModifier(LOC(r), from, count);
}

// The kind of a TRIM function: its last argument, when the word LEADING or
// TRAILING (which the scanner hands on as words, never a data name), is the
// phrase and leaves the list.
static qmcob::IntrinsicType trimSide(qmcob::ExprList *args) {
  // A single argument is the string to be trimmed and cannot be the phrase, so at least two are
  // needed. The null test covers a call without an argument list.
  if (!args || args->size() < 2)
    return qmcob::FN_TRIM;
  auto *id = llvm::dyn_cast<qmcob::DataIdentifierExpression>(args->back());
  qmcob::QualifiedWord *q = id ? id->getQualifiedWord() : nullptr;
  // A word with qualification, subscripts or reference modification is a real data reference and
  // remains an argument.
  if (!q || id->getSubscriptMod() || id->getReferenceMod() ||
      q->getNamesSize() != 1)
    return qmcob::FN_TRIM;
  std::string word = toUpperText((*q->getNamesBegin())->getWordData());
  qmcob::IntrinsicType kind = word == "LEADING"    ? qmcob::FN_TRIM_LEADING
                              : word == "TRAILING" ? qmcob::FN_TRIM_TRAILING
                                                   : qmcob::FN_TRIM;
  // Once the side is part of the kind, the word must leave the list, or it would count as an
  // argument. TRIM(A LEADING) arrives with the arguments A and LEADING and leaves as
  // FN_TRIM_LEADING with A alone.
  if (kind != qmcob::FN_TRIM)
    args->pop_back();
  return kind;
}

void ConvertAST::visit(FunctionIdentifierExpression *e) {
  qmcob::IntrinsicType kind =
      e->getName() ? mapIntrinsic(e->getName()->getWordData()) : qmcob::FN_NONE;
  ConvertAST sub;
  qmcob::ExprList *args = nullptr;
  // The front end stores function arguments in the subscript modifier, so they are converted like
  // subscripts but kept as a plain list. A function without one keeps args null.
  if (SubscriptModifier *argMod = e->getSubscriptMod())
    args = CONVERT_EXPRS(argMod, Subscript);
  qmcob::ReferenceModifier *refMod = sub.convertPhrase(
      e->getReferenceMod(), &ConvertAST::ResultReferenceModifier);
  // This runs after the arguments are converted, because trimSide examines AST nodes and may
  // shorten that list.
  if (kind == qmcob::FN_TRIM)
    kind = trimSide(args);
  ResultExpression =
      new qmcob::FunctionIdentifierExpression(LOC(e), kind, refMod, args);
}

void ConvertAST::visit(SpecialRegisterIdentifierExpression *e) {
  // The front-end number is kept next to the mapped kind, since the handling of the qualifier
  // below compares against front-end constants.
  unsigned frontKind = e->getType();
  qmcob::SpecialRegisterType kind = mapKind(RegisterKinds, frontKind);
  ConvertAST sub;
  qmcob::Word *registerWord = sub.convertWord(e->getRegisterWord());
  qmcob::Expression *operand = sub.convertExpr(e->getIdent());
  qmcob::Word *qualWord = nullptr;
  qmcob::FileIdentifierExpression *file = nullptr;
  qmcob::ReportIdentifierExpression *report = nullptr;
  if (Word *q = e->getQualWord()) {
    qmcob::Node *loc = LOC(q);
    qmcob::Word *w = sub.convertWord(q);
    // The register decides what its qualifier denotes: a plain word for PAGE-COUNTER and
    // LINE-COUNTER, a file for LINAGE-COUNTER, a report for the rest. At most one of qualWord,
    // file and report is set, and without a qualifier all three stay null.
    if (frontKind == SR_PAGE_COUNTER || frontKind == SR_LINE_COUNTER)
      qualWord = w;
    else if (frontKind == SR_LINAGE_COUNTER)
      file = new qmcob::FileIdentifierExpression(loc, w);
    else
      report = new qmcob::ReportIdentifierExpression(loc, w);
  }
  ResultExpression = new qmcob::SpecialRegisterIdentifierExpression(
      LOC(e), kind, operand, registerWord, file, nullptr, qualWord, report);
}

void ConvertAST::visit(ArithmeticExpression *e) {
  // An operator number outside the table does not stop the conversion; mapKind turns it into the
  // value 0.
  qmcob::ArithmeticExprType op =
      mapKind(ArithKinds, static_cast<unsigned>(e->getArithmeticExprType()));
  ConvertAST sub;
  qmcob::Expression *lhs = sub.convertExpr(e->getOperand1());
  qmcob::Expression *rhs = sub.convertExpr(e->getOperand2());
  ResultExpression =
      new qmcob::ArithmeticExpression(LOC(e), op, lhs, rhs, false);
}

// The left-nested chain of links is flattened into items in source order:
// the chain is walked from its last link back to the subject.
void ConvertAST::visit(AbbrRelationCombinedExpression *e) {
  auto *items = new qmcob::AbbrItemList();
  ConvertAST sub;
  Expression *cur = e;
  // The loop handles a chain of any length within one call, so many links do not add nesting
  // levels. With links 1, 2 and 3 hanging off subject S, it visits 3, 2, 1, pushes each to the
  // front, and ends with cur at S.
  while (cur && cur->getExprType() == EXPR_ABBR_COMBINED) {
    auto *link = static_cast<AbbrRelationCombinedExpression *>(cur);
    qmcob::CombinedOperatorType op = abbrCombOp(link->getType(), false);
    // This operator stands before a parenthesised group: in A = (B OR C) it is the equal sign,
    // which applies to both B and C. An item with a single condition does not use it and passes
    // RCT_OMITTED.
    qmcob::RelationalConditionType groupOp =
        mapRelOp(link->getParenthOperator());
    qmcob::AbbrRelationItem *item;
    // A link holds either one condition or a group. The condition is looked at first, and a link
    // with neither is treated as impossible.
    if (Condition *right = link->getRight()) {
      qmcob::Node *loc = LOC(right);
      item = new qmcob::AbbrRelationItem(loc, op, sub.convertCond(right),
                                         nullptr, qmcob::RCT_OMITTED);
    } else {
      AbbrItemList *group = link->getAbbrCondList();
      if (!group)
        QM_UNREACHABLE("0");
      auto *converted = new qmcob::AbbrParenthItemList();
      for (AbbrCondItem *g : *group) {
        qmcob::AbbrRelationalCondition *rel = nullptr;
        if (g->getCond()) {
          // The converter is cleared for each member, so that a condition which yields no result
          // does not inherit the previous one.
          sub.initialize();
          g->getCond()->accept(sub);
          rel = static_cast<qmcob::AbbrRelationalCondition *>(
              sub.ResultCondition);
        }
        // A member without a condition is still added, with a null relation, so the group keeps
        // its length and its operators stay in place.
        converted->push_back(
            new qmcob::AbbrCondItem(abbrCombOp(g->getType(), true), rel));
      }
      // The group item gets an empty node as its location, unlike a single condition, which uses
      // its own.
      item = new qmcob::AbbrRelationItem(new qmcob::Node(), op, nullptr,
                                         converted, groupOp);
    }
    items->push_front(item);
    cur = link->getLeft();
  }
  // The loop stops at the first expression that is not a link, and that is the subject shared by
  // all items. It is converted once and stored beside the list.
  qmcob::Expression *subject = sub.convertExpr(cur);
  ResultExpression =
      new qmcob::AbbrRelationCombinedExpression(LOC(e), subject, items);
}
