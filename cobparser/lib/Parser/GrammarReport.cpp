// Builders of the report-section and report-writer nodes of the grammar.
#include "GrammarReport.h"

#include "MagicWord.h"
#include "TarpanParsingUtil.h"

namespace tarpan {
namespace rw {

SourceClauseExpr *plainOperand(void *expr) {
  Expression *e = static_cast<Expression *>(expr);
  if (!e)
    return nullptr;
  SourceClauseExpr *operand = new SourceClauseExpr(e);
  operand->setSourceExprType(RPT_SRC_EXPR);
  operand->setExpr(e);
  return operand;
}

SourceClauseExpr *arithOperand(void *arith) {
  SourceArithExpr *a = static_cast<SourceArithExpr *>(arith);
  if (!a)
    return nullptr;
  SourceClauseExpr *operand = new SourceClauseExpr(a);
  operand->setSourceExprType(RPT_SRC_ARITH);
  operand->setArithExpr(a);
  return operand;
}

SourceClauseExprList *plainOperands(void *exprList) {
  SourceClauseExprList *operands = new SourceClauseExprList();
  if (ExprList *exprs = static_cast<ExprList *>(exprList))
    for (Expression *e : *exprs)
      if (SourceClauseExpr *operand = plainOperand(e))
        operands->push_back(operand);
  return operands;
}

SourceClauseExprList *arithOperands(void *arithList) {
  SourceClauseExprList *operands = new SourceClauseExprList();
  if (ArithList *ariths = static_cast<ArithList *>(arithList))
    for (SourceArithExpr *a : *ariths)
      if (SourceClauseExpr *operand = arithOperand(a))
        operands->push_back(operand);
  return operands;
}

SourceClauseExprList *prependAll(SourceClauseExprList *front,
                                 SourceClauseExprList *list) {
  if (!list)
    return front;
  if (front)
    list->splice(list->begin(), *front);
  return list;
}

SourceClauseExprList *appendAll(SourceClauseExprList *list,
                                SourceClauseExprList *more) {
  if (!list)
    return more;
  if (more)
    list->splice(list->end(), *more);
  return list;
}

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
  auto *attr = static_cast<DataDescriptionAttr<void *> *>(valueAttr);
  ClauseValue *value =
      attr ? static_cast<ClauseValue *>(attr->getValue()) : nullptr;
  return value ? new ClauseReportValue(value) : nullptr;
}

// One alternative wrapping clause, filed by the setter of its class.
template <typename C>
static ClauseMultipleValues *
wrapAlternative(C *clause, void (ClauseMultipleValues::*set)(C *)) {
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
  if (first)
    list->push_front(first);
  return new DataDescriptionAttr<void *>(DATA_ATTR_RPT_MULTIPLE_VALUES, list);
}

// The first and second word of a two-word list, or nulls.
static void twoWords(void *words, Word *&first, Word *&second) {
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
  if (Word *subschema = static_cast<Word *>(subschemaName))
    magic->setSubschemaName(toUpperText(subschema->getWordData()));
  if (Word *schema = static_cast<Word *>(schemaName))
    magic->setSchemaName(toUpperText(schema->getWordData()));
}

} // namespace rw
} // namespace tarpan
