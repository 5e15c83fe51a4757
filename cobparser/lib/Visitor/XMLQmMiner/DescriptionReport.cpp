// Report descriptions (RD) with their clauses, and the report group entries
// with their layout clauses: TYPE, NEXT GROUP, REPEATED, LINE, COLUMN, SUM
// and COUNT.
#include "XMLQmMiner.h"

namespace tarpan {

namespace {

// The text of "TYPE" for a report group type; none for an unknown type.
const char *reportTypeWord(RptTypeOption option) {
  // The enumerator's value is the index, so the words must stay in the order of RptTypeOption:
  // value 1 gives "REPORT_HEADING" and value 4 "DETAIL_HEADING". A new enumerator needs its word
  // at the same position.
  static const char *const Words[] = {
      "",           "REPORT_HEADING",  "PAGE_HEADING",   "CONTROL_HEADING",
      "DETAIL_HEADING", "CONTROL_FOOTING", "PAGE_FOOTING", "REPORT_FOOTING"};
  // The conversion turns a negative value into a huge one, so the single upper bound below rejects
  // both ends: with eight words, 8 and -1 both give the empty text. The result is never null.
  unsigned long i = static_cast<unsigned long>(option);
  return i < sizeof(Words) / sizeof(Words[0]) ? Words[i] : "";
}

// The text of "USAGE": the upper-cased usage word with its long forms
// shortened; every other word as it is.
std::string usageText(const std::string &word) {
  // These pairs also stand in the table that data description entries use. Changing one table
  // alone would make the two kinds of entry spell the same usage differently.
  static const char *const Map[][2] = {
      {"COMPUTATIONAL", "COMP"},        {"COMPUTATIONAL-1", "COMP1"},
      {"COMPUTATIONAL-2", "COMP2"},     {"COMPUTATIONAL-3", "COMP3"},
      {"COMPUTATIONAL-4", "COMP4"},     {"COMPUTATIONAL-5", "COMP5"},
      {"PROCEDURE-POINTER", "PROC-POINTER"},
      {"FUNCTION-POINTER", "FUNC-POINTER"}, {"DISPLAY-1", "DISPLAY1"}};
  // Whole words are compared, case included, so the order of the pairs does not matter:
  // "COMPUTATIONAL-3" does not stop at "COMPUTATIONAL" but goes on to give "COMP3". The short form
  // "COMP-3" matches no pair and keeps its hyphen.
  for (const auto &m : Map)
    if (word == m[0])
      return m[1];
  return word;
}

} // namespace

// "REPORT_DESC": level indicator and name as written, GLOBAL, the RD
// clauses in a fixed order, then every report group entry side by side.
void XMLQmMiner::visit(ReportDescription *node) {
  XMLElement *e = newElement("REPORT_DESC");
  wordElement("TYPE", node->getRdWord(), e, true);
  wordElement("NAME", node->getReportName(), e, true);
  flagElement("GLOBAL", node->getGlobalWord(), e);
  appendChild(node->getAllowClause(), e);
  appendChild(node->getCodeClause(), e);
  appendChild(node->getControlClause(), e);
  appendChild(node->getLineLimitClause(), e);
  appendChild(node->getPageLimitClause(), e);
  appendChild(node->getRdStyleClause(), e);
  appendChild(node->getOverflowClause(), e);
  // Levels are not turned into nesting: an 01 entry followed by an 05 entry gives two children of
  // "REPORT_DESC", and only their LEVEL shows which belongs to which.
  if (node->getRecordListSize() > 0)
    appendEach(node->getRecordListBegin(), node->getRecordListEnd(), e);
  // The clause visits hand over their elements through the same setRetElement, so the report's own
  // element is set last, once its children are in place.
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(ClauseAllow *node) {
  XMLElement *e = newElement("ALLOW_CLAUSE");
  wordElement("OPTION", node->getNoWord(), e, true);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(ClauseCode *node) {
  XMLElement *e = newElement("CODE_CLAUSE");
  holder("CODE", node->getCodeExpr(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(ClauseControl *node) {
  XMLElement *e = newElement("CONTROL_CLAUSE");
  // REPORT and FINAL share one element name, so only the word held inside tells them apart.
  holder("CONTROL_OPTION", node->getReportWord(), e);
  holder("CONTROL_OPTION", node->getFinalWord(), e);
  // This list is labelled "CONTROLID_LIST" rather than "WordList" or "ExprList". The TYPE clause
  // labels its controls the same way, and the two should stay alike.
  listWrapper("CONTROLID_LIST", "CONTROLID_LIST", node->getControlIdList(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(ClauseLineLimit *node) {
  XMLElement *e = newElement("LINELIMIT_CLAUSE");
  holder("LINELIMIT", node->getLineLimitExpr(), e);
  Handler->setRetElement(e);
}

// The five page limits in a fixed order, each held at its expression.
void XMLQmMiner::visit(ClausePageLimit *node) {
  XMLElement *e = newElement("PAGELIMIT_CLAUSE");
  // A phrase may be absent, so it is tested before its expression is read. The order here fixes
  // the output order, with the page limit itself last.
  if (PhraseHeading *p = node->getHeadingPhrase())
    holder("HEADING", p->getHeadingExpr(), e);
  if (PhraseFirstDetail *p = node->getFirstDetailPhrase())
    holder("FIRST_DETAIL", p->getFirstDetailExpr(), e);
  if (PhraseLastDetail *p = node->getLastDetailPhrase())
    holder("LAST_DETAIL", p->getLastDetailExpr(), e);
  // The control footing limit appears as "LAST_FOOTING", after the expression's accessor and not
  // after the phrase.
  if (PhraseControlFooting *p = node->getControlFootingPhrase())
    holder("LAST_FOOTING", p->getLastFootingExpr(), e);
  if (PhrasePageLimit *p = node->getPageLimitPhrase())
    holder("PAGELIMIT", p->getPageLimitExpr(), e);
  Handler->setRetElement(e);
}

// STYLE NORMAL as a plain holder, style names as a word list.
void XMLQmMiner::visit(ClauseRdStyle *node) {
  XMLElement *e = newElement("STYLE_CLAUSE");
  // NORMAL and the style names go under the same element name, so a reader must accept both
  // shapes. The file description writes its STYLE clause under this name too, but with the list
  // first.
  holder("STYLENAME_LIST", node->getNormalWord(), e);
  listWrapper("STYLENAME_LIST", "WordList", node->getStyleNameList(), e);
  Handler->setRetElement(e);
}

// The one option of the clause, with the literal of REPLACE BY or STOP.
void XMLQmMiner::visit(ClauseOverflow *node) {
  XMLElement *e = newElement("OVERFLOW_CLAUSE");
  holder("OVERFLOW_OPTION", node->getOmittedWord(), e);
  holder("OVERFLOW_OPTION", node->getStandardWord(), e);
  // REPLACE and STOP share one expression accessor, so the word present decides what the literal
  // is called. For REPLACE BY "*" the literal goes under "REPLACE_LITERAL" and the STOP branch is
  // skipped; without these tests it would be written under both names.
  if (node->getReplaceWord()) {
    holder("OVERFLOW_OPTION", node->getReplaceWord(), e);
    holder("REPLACE_LITERAL", node->getReplStopExpr(), e);
  }
  if (node->getStopWord()) {
    holder("OVERFLOW_OPTION", node->getStopWord(), e);
    holder("STOP_LITERAL", node->getReplStopExpr(), e);
  }
  Handler->setRetElement(e);
}

// "REPORT_DATA_DESC": one report group entry with its clauses in a fixed
// order; the SOURCE, VALUE and FUNCTION clauses in source order.
void XMLQmMiner::visit(ReportDataDescription *node) {
  XMLElement *e = newElement("REPORT_DATA_DESC");
  // The level is written from its word; unlike in a data description entry, it is not converted to
  // a number.
  wordElement("LEVEL", node->getLevelNum(), e, false);
  wordElement("NAME", node->getDataName(), e, true);
  appendChild(node->getTypeClause(), e);
  appendChild(node->getNextGroupClause(), e);
  // The limit goes directly under the entry, with no element for the clause itself, so the clause
  // must be tested before it is read.
  if (ClauseGroupLimit *limit = node->getGroupLimitClause())
    holder("REPORT_GROUP_LIMIT", limit->getLimitExpr(), e);
  appendChild(node->getRepeatedClause(), e);
  appendChild(node->getLineClause(), e);
  appendChild(node->getColumnClause(), e);
  if (ClausePicture *picture = node->getPicture())
    wordElement("PICTURE", picture->getCharStringWord(), e, true);
  appendChild(node->getSumClause(), e);
  appendChild(node->getCountClause(), e);
  appendChild(node->getPresentAfterClause(), e);
  appendChild(node->getPresentWhenClause(), e);
  // The list order carries the source order: an item with a SOURCE clause followed by one with a
  // VALUE clause gives the elements in that order. Within a single item the order is fixed as
  // function, source, value.
  if (node->getMultipleValuesListSize() > 0)
    for (auto i = node->getMultipleValuesListBegin(),
              end = node->getMultipleValuesListEnd();
         i != end; ++i) {
      // An empty slot is passed over, since the item is dereferenced just below.
      if (!*i)
        continue;
      appendChild((*i)->getFunctionClause(), e);
      appendChild((*i)->getSourceClause(), e);
      appendChild((*i)->getReportValueClause(), e);
    }
  appendChild(node->getWrapClause(), e);
  appendChild(node->getMultipleClause(), e);
  appendChild(node->getReportOccursClause(), e);
  appendChild(node->getReportSignClause(), e);
  appendChild(node->getRddStyleClause(), e);
  flagElement("BLANK_WHEN_ZERO", node->getBlankZero(), e);
  if (ClauseJustified *justified = node->getJustified())
    wordElement("JUSTIFIED", justified->getRightWord(), e, true);
  // A usage clause without a description word gives no element. The text comes from the word, but
  // the element is stamped with the clause's location.
  if (ClauseUsage *usage = node->getUsage())
    if (Word *w = usage->getUsageDescWord())
      textElement("USAGE", usageText(w->getWordData()), usage, e);
  Handler->setRetElement(e);
}

// The group's type word, stamped like the clause, with the controls named.
void XMLQmMiner::visit(ClauseType *node) {
  XMLElement *e = newElement("REPORT_TYPE");
  // The element is requested even for an unknown type, with empty text.
  textElement("TYPE", reportTypeWord(node->getTypeOption()), node, e);
  listWrapper("CONTROLID_LIST", "CONTROLID_LIST", node->getControlIdList(), e);
  wordElement("PAGE_OPTION", node->getPageWord(), e, true);
  wordElement("ALL_OPTION", node->getAllWord(), e, true);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(ClauseNextGroup *node) {
  XMLElement *e = newElement("REPORT_NEXT_GROUP");
  holder("GROUP_INTEGER", node->getIntegerExpr(), e);
  // NEXT occurs twice in NEXT GROUP NEXT PAGE; the flag has to follow the one before PAGE, as the
  // other is part of the clause's name.
  flagElement("ON_NEXT_PAGE", node->getNextWord2(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(ClauseRepeated *node) {
  XMLElement *e = newElement("REPORT_REPEATED");
  holder("TIMES", node->getTimesExpr(), e);
  holder("COLUMNS", node->getColsExpr(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(VaryingPhrase *node) {
  XMLElement *e = newElement("REPORT_VARYING_PHRASE");
  wordElement("DATANAME", node->getDataName(), e, true);
  holder("FROM_EXPR", node->getFromExpr(), e);
  holder("BY_EXPR", node->getByExpr(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(ClauseLine *node) {
  XMLElement *e = newElement("REPORT_LINES");
  listWrapper("LINE_INTEGER_LIST", "ExprList", node->getNumbersList(), e);
  // The flag belongs to the whole clause and does not tell which of the line numbers it was
  // written with.
  flagElement("ON_NEXT_PAGE", node->getNextWord(), e);
  listWrapper("VARYING_LIST", "VaryingList", node->getVaryingList(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(ClauseColumn *node) {
  XMLElement *e = newElement("REPORT_COLUMN");
  // The three alignments share one element name and are tried in this fixed order.
  wordElement("COLUMN_OPTION", node->getLeftWord(), e, true);
  wordElement("COLUMN_OPTION", node->getCenterWord(), e, true);
  wordElement("COLUMN_OPTION", node->getRightWord(), e, true);
  listWrapper("COLUMN_INTEGER_LIST", "ExprList", node->getNumbersList(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(SumClauseExpr *node) {
  XMLElement *e = newElement("REPORT_SUM_EXPR");
  // The UPON names stay with their own phrase: SUM A UPON D SUM B gives two of these elements,
  // with D under the first.
  listWrapper("EXPR_LIST", "ExprList", node->getNameList(), e);
  listWrapper("UPON_LIST", "ExprList", node->getUponList(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(CountClauseExpr *node) {
  XMLElement *e = newElement("REPORT_COUNT_EXPR");
  listWrapper("EXPR_LIST", "ExprList", node->getNameList(), e);
  Handler->setRetElement(e);
}

// SUM and COUNT: their phrases, the control of RESET ON, ROUNDED.
void XMLQmMiner::visit(ClauseSum *node) {
  XMLElement *e = newElement("REPORT_SUM");
  // The items are SUM phrases with a visit of their own, although the list is labelled "ExprList".
  // RESET and ROUNDED stand beside the list because they apply to the clause as a whole.
  listWrapper("SUM_EXPR_LIST", "ExprList", node->getSumExprList(), e);
  holder("RESET_CONTROL_ID", node->getControlId(), e);
  flagElement("ROUNDED", node->getRoundedWord(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(ClauseCount *node) {
  XMLElement *e = newElement("REPORT_COUNT");
  listWrapper("COUNT_EXPR_LIST", "ExprList", node->getCountExprList(), e);
  // These two names are the same as under "REPORT_SUM", so only the parent element tells a COUNT
  // reset from a SUM reset.
  holder("RESET_CONTROL_ID", node->getControlId(), e);
  flagElement("ROUNDED", node->getRoundedWord(), e);
  Handler->setRetElement(e);
}

} // namespace tarpan
