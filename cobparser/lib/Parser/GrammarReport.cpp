// Builders of the report-section and report-writer nodes of the grammar.
#include "GrammarReport.h"

#include "MagicWord.h"
#include "TarpanParsingUtil.h"

namespace tarpan {
namespace rw {

// node (of class N) as a SOURCE operand of kind type, on the node's
// location; null for a null node.
template <typename N>
static SourceClauseExpr *wrapOperand(void *node, RptSourceExprType type,
                                     void (SourceClauseExpr::*set)(N *)) {
  // The cast is unchecked: node must really be an N, as another node type would compile and be
  // misread.
  N *n = static_cast<N *>(node);
  if (!n)
    return nullptr;
  SourceClauseExpr *operand = new SourceClauseExpr(n);
  // Kind and setter must match, as RPT_SRC_EXPR with setExpr and RPT_SRC_ARITH with setArithExpr
  // do, or the kind would name a field that was not set.
  operand->setSourceExprType(type);
  (operand->*set)(n);
  return operand;
}

// A new list of the members of list (a list of N) as operands.
template <typename N>
static SourceClauseExprList *wrapOperands(void *list,
                                          SourceClauseExpr *(*wrap)(void *)) {
  // The result is never null: a null source list gives an empty one, and null members are left
  // out, so it can be shorter than the source. The source list keeps its members, which both lists
  // then share.
  SourceClauseExprList *operands = new SourceClauseExprList();
  if (auto *members = static_cast<std::list<N *> *>(list))
    for (N *member : *members)
      if (SourceClauseExpr *operand = wrap(member))
        operands->push_back(operand);
  return operands;
}

SourceClauseExpr *plainOperand(void *expr) {
  return wrapOperand(expr, RPT_SRC_EXPR, &SourceClauseExpr::setExpr);
}

SourceClauseExpr *arithOperand(void *arith) {
  return wrapOperand(arith, RPT_SRC_ARITH, &SourceClauseExpr::setArithExpr);
}

SourceClauseExprList *plainOperands(void *exprList) {
  return wrapOperands<Expression>(exprList, &plainOperand);
}

SourceClauseExprList *arithOperands(void *arithList) {
  return wrapOperands<SourceArithExpr>(arithList, &arithOperand);
}

SourceClauseExprList *prependAll(SourceClauseExprList *front,
                                 SourceClauseExprList *list) {
  if (!list)
    return front;
  // Splicing moves the elements without copying and leaves front empty: [A, B] before [C] makes
  // list [A, B, C]. The two must be different lists, as splicing a list whole into itself is
  // undefined.
  if (front)
    list->splice(list->begin(), *front);
  return list;
}

SourceClauseExprList *appendAll(SourceClauseExprList *list,
                                SourceClauseExprList *more) {
  // With no list yet, more itself becomes the result, so callers must go on with the returned
  // pointer, which is null only if both were.
  if (!list)
    return more;
  if (more)
    list->splice(list->end(), *more);
  return list;
}

// Chains grow to the left: for A + B - C the node of A + B is wrapped by arithOperand and passed
// as lhs, with C as rhs. An arithmetic node cannot be passed bare, since both sides are operands.
SourceArithExpr *makeArith(Node *loc, Word *op, ArithmeticExprType type,
                           SourceClauseExpr *lhs, SourceClauseExpr *rhs) {
  SourceArithExpr *arith = new SourceArithExpr(loc);
  arith->setOp1(op);
  arith->setArithType(type);
  arith->setLhs(lhs);
  arith->setRhs(rhs);
  return arith;
}

ClauseSource *makeSource(Node *loc, void *sourceWord, void *isAreWord,
                         void *operands) {
  ClauseSource *source = new ClauseSource(loc);
  source->setSourceWord(static_cast<Word *>(sourceWord));
  source->setIsAreWord(static_cast<Word *>(isAreWord));
  source->setSourceExprList(static_cast<SourceClauseExprList *>(operands));
  return source;
}

ClauseReportValue *reportValue(void *valueAttr) {
  // The kind of the attribute is not checked, so it must be one whose value is a ClauseValue. A
  // missing attribute and an attribute without a value both end in null.
  auto *attr = static_cast<DataDescriptionAttr<void *> *>(valueAttr);
  ClauseValue *value =
      attr ? static_cast<ClauseValue *>(attr->getValue()) : nullptr;
  return value ? new ClauseReportValue(value) : nullptr;
}

// One alternative wrapping clause, filed by the setter of its class.
template <typename C>
static ClauseMultipleValues *
wrapAlternative(C *clause, void (ClauseMultipleValues::*set)(C *)) {
  // Null passes through, and valuesAttr skips a null first, so the result of reportValue can be
  // handed on without a test.
  if (!clause)
    return nullptr;
  ClauseMultipleValues *alt = new ClauseMultipleValues(clause);
  (alt->*set)(clause);
  return alt;
}

ClauseMultipleValues *alternative(ClauseSource *clause) {
  return wrapAlternative(clause, &ClauseMultipleValues::setSourceClause);
}

ClauseMultipleValues *alternative(ClauseFunction *clause) {
  return wrapAlternative(clause, &ClauseMultipleValues::setFunctionClause);
}

ClauseMultipleValues *alternative(ClauseReportValue *clause) {
  return wrapAlternative(clause, &ClauseMultipleValues::setReportValueClause);
}

DataDescriptionAttr<void *> *valuesAttr(ClauseMultipleValues *first,
                                        void *rest) {
  RptMultipleValuesList *list = rest
                                    ? static_cast<RptMultipleValuesList *>(rest)
                                    : new RptMultipleValuesList();
  // rest is extended in place, so [V2, V3] becomes [V1, V2, V3] in the caller's own list. With
  // neither given, the attribute holds an empty list, not null.
  if (first)
    list->push_front(first);
  return new DataDescriptionAttr<void *>(DATA_ATTR_RPT_MULTIPLE_VALUES, list);
}

// The first and second word of a two-word list, or nulls.
static void twoWords(void *words, Word *&first, Word *&second) {
  // Both are set before any return because makeReportSign and setSeparate pass in uninitialised
  // pointers and test the first afterwards.
  first = second = nullptr;
  WordList *list = static_cast<WordList *>(words);
  if (!list || list->empty())
    return;
  first = list->front();
  if (list->size() > 1)
    second = *std::next(list->begin());
}

ClauseReportSign *makeReportSign(Node *loc, void *signIs) {
  ClauseReportSign *sign = new ClauseReportSign(loc);
  Word *signWord, *isWord;
  twoWords(signIs, signWord, isWord);
  if (signWord) {
    sign->setSignWord(signWord);
    sign->setIsWord(isWord);
  }
  return sign;
}

void setSeparate(ClauseReportSign *sign, void *separate) {
  Word *separateWord, *characterWord;
  twoWords(separate, separateWord, characterWord);
  if (!separateWord)
    return;
  sign->setSeperateWord(separateWord);
  sign->setCharacterWord(characterWord);
}

VaryingPhraseList *foldVarying(Word *varying, void *list) {
  VaryingPhraseList *phrases = static_cast<VaryingPhraseList *>(list);
  if (!phrases || phrases->empty() || !phrases->front())
    return phrases;
  VaryingPhrase *first = phrases->front();
  // The new location is built from the phrase while it still has its old one, before setNode
  // replaces it. Only the first phrase changes; later ones are left alone.
  first->setNode(makeNode(varying, first));
  first->setVaryingWord(varying);
  return phrases;
}

Word *levelWord(void *integer, const TarpanLocation &l) {
  NumericLiteralExpression *level =
      static_cast<NumericLiteralExpression *>(integer);
  return level ? new Word(makeNode(l), level->getData(), true) : nullptr;
}

ReportDataDescription *makeReportEntry(Node *loc, Word *level, void *name,
                                       Word *dot, DataAttrList *attributes) {
  ReportDataDescription *entry = new ReportDataDescription(loc);
  entry->setLevelNum(level);
  entry->setDataName(static_cast<Word *>(name));
  entry->setDotWord(dot);
  if (attributes)
    setReportDataDescClause(entry, attributes);
  return entry;
}

ReportDataDescription *makeErrorEntry(Node *loc) {
  // The entry list holds report entries only, so the stand-in is one, with
  // no report clause and marked as a plain entry.
  ReportDataDescription *entry = new ReportDataDescription(loc);
  entry->setDescType(DESC_NORMAL);
  entry->setLevelNum(new Word(loc, "1", true));
  return entry;
}

void registerSchema(void *subschemaName, void *schemaName) {
  MagicWord *magic = MagicWord::getReference();
  // A null name leaves the stored one as it was. lookUp88LevelItems builds a directory path from
  // the subschema name, so this has to run before it and after MagicWord::initialize, which clears
  // both names.
  if (Word *subschema = static_cast<Word *>(subschemaName))
    magic->setSubschemaName(toUpperText(subschema->getWordData()));
  if (Word *schema = static_cast<Word *>(schemaName))
    magic->setSchemaName(toUpperText(schema->getWordData()));
}

} // namespace rw
} // namespace tarpan
