// The content and presentation clauses of report group entries: SOURCE,
// VALUE and FUNCTION with their operands, PRESENT AFTER and PRESENT WHEN,
// WRAP, MULTIPLE PAGE, the report OCCURS, SIGN and STYLE.
#include "XMLQmMiner.h"

namespace tarpan {

namespace {

// The word of a table entry of the kind, or null for a kind outside it.
template <std::size_t N>
const char *kindWord(const char *const (&words)[N], long long kind) {
  if (kind < 0 || static_cast<unsigned long long>(kind) >= N)
    return nullptr;
  return words[kind];
}

const char *const ArithWords[] = {nullptr,  "U_PLUS",   "U_MINUS", "PLUS",
                                  "MINUS",  "MULTIPLY", "DIVIDE",  "SQUARE"};
const char *const PresentAfterWords[] = {nullptr, "PRESENT_AFTER",
                                         "ABSENT_AFTER", "PRESENT_JUST_AFTER",
                                         "GROUP_INDICATE"};
const char *const PresentWhenWords[] = {nullptr,          "PRESENT_WHEN",
                                        "ABSENT_WHEN",    "PRESENT_UNLESS",
                                        "ABSENT_UNLESS",  "PRESENT_WHEN_OTHER"};
const char *const OccursStepWords[] = {
    "",            "STEP_NONE",  "STEP_LINES",  "STEP_COLUMNS",
    "WIDTH_NONE",  "WIDTH_LINES", "WIDTH_COLUMNS", "DEPTH_NONE",
    "DEPTH_LINES", "DEPTH_COLUMNS"};

const char *const Area = "DescriptionReport";

} // namespace

void XMLQmMiner::visit(ClauseFunction *node) {
  XMLElement *e = newElement("REPORT_FUNCTION");
  appendChild(node->getFuncIdent(), e);
  appendChild(node->getAfterClause(), e);
  appendChild(node->getWhenClause(), e);
  Handler->setRetElement(e);
}

// The values as a plain VALUE clause, then the clause's own conditions.
void XMLQmMiner::visit(ClauseReportValue *node) {
  XMLElement *e = newElement("REPORT_VALUE");
  appendChild(static_cast<ClauseValue *>(node), e);
  appendChild(node->getAfterClause(), e);
  appendChild(node->getWhenClause(), e);
  Handler->setRetElement(e);
}

// The operands in a wrapper that names no list kind.
void XMLQmMiner::visit(ClauseSource *node) {
  XMLElement *e = newElement("REPORT_SOURCE");
  if (node->getSourceExprListSize() > 0)
    listWrapper("SOURCE_EXPR_LIST", "", node->getSourceExprListSize(),
                node->getSourceExprListBegin(), node->getSourceExprListEnd(),
                e);
  flagElement("ROUNDED", node->getRoundedWord(), e);
  appendChild(node->getAfterClause(), e);
  appendChild(node->getWhenClause(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(SourceClauseExpr *node) {
  XMLElement *e = newElement("REPORT_SOURCE_EXPR");
  appendChild(node->getExpr(), e);
  appendChild(node->getSumExpr(), e);
  appendChild(node->getCountExpr(), e);
  appendChild(node->getArithExpr(), e);
  Handler->setRetElement(e);
}

// Two operands and the fixed word of their operator.
void XMLQmMiner::visit(SourceArithExpr *node) {
  const char *op = kindWord(ArithWords, node->getArithType());
  if (!op)
    internalError("visit(tarpan::SourceArithExpr*)", Area,
                  node->getArithType());
  XMLElement *e = newElement("REPORT_SOURCE_ARITHMETIC_EXPR");
  holder("OPERAND_LEFT", node->getLhs(), e);
  if (Word *w = node->getOp1())
    textElement("OPERATOR", op, w, e);
  holder("OPERAND_RIGHT", node->getRhs(), e);
  Handler->setRetElement(e);
}

// The option word of the kind, at the AFTER word or at GROUP of GROUP
// INDICATE, then the control.
void XMLQmMiner::visit(ClausePresentAfter *node) {
  const char *option = kindWord(PresentAfterWords, node->getAfterType());
  if (!option)
    internalError("visit(tarpan::ClausePresentAfter*)", Area,
                  node->getAfterType());
  XMLElement *e = newElement("REPORT_PRESENT_AFTER");
  if (Word *w = node->getAfterWord())
    textElement("OPTION", option, w, e);
  if (Word *w = node->getGroupWord())
    textElement("OPTION", option, w, e);
  holder("AFTER_CONTROL_ID", node->getControlId(), e);
  Handler->setRetElement(e);
}

// The option word of the kind, at WHEN or UNLESS, then the control or the
// condition.
void XMLQmMiner::visit(ClausePresentWhen *node) {
  const char *option = kindWord(PresentWhenWords, node->getWhenType());
  if (!option)
    internalError("visit(tarpan::ClausePresentWhen*)", Area,
                  node->getWhenType());
  XMLElement *e = newElement("REPORT_PRESENT_WHEN");
  if (Word *w = node->getWhenWord())
    textElement("OPTION", option, w, e);
  if (Word *w = node->getUnlessWord())
    textElement("OPTION", option, w, e);
  holder("WHEN_CONTROL_ID", node->getControlId(), e);
  holder("WHEN_CONDITION", node->getPresentCond(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(ClauseWrap *node) {
  XMLElement *e = newElement("REPORT_WRAP");
  if (PhraseWrapAfter *p = node->getAfterPhrase())
    holder("AFTER_COLUMN_EXPR", p->getAfterColExpr(), e);
  if (PhraseWrapTo *p = node->getToPhrase())
    holder("TO_COLUMN_EXPR", p->getToColExpr(), e);
  if (PhraseWrapStep *p = node->getStepPhrase())
    holder("STEP_LINES_EXPR", p->getLinesExpr(), e);
  flagElement("NO_WRAP_OPTION", node->getWithNoWrapWord(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(ClauseMultiple *node) {
  XMLElement *e = newElement("REPORT_MULTIPLE");
  flagElement("NO_OPTION", node->getNoWord(), e);
  Handler->setRetElement(e);
}

// The counts as a plain OCCURS clause, the VARYING phrases, and the step
// phrase's kind (empty for one without a word) and integer.
void XMLQmMiner::visit(ClauseReportOccurs *node) {
  XMLElement *e = newElement("REPORT_OCCURS");
  appendChild(static_cast<ClauseOccurs *>(node), e);
  listWrapper("VARYING_LIST", "VaryingList", node->getVaryingList(), e);
  if (PhraseOccursStep *step = node->getStepPhrase()) {
    const char *word = kindWord(OccursStepWords, step->getOccursType());
    textElement("OCCURS_OPTION", word ? word : "", step, e);
    holder("INTEGER", step->getIntegerExpr(), e);
  }
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(ClauseReportSign *node) {
  XMLElement *e = newElement("REPORT_SIGN");
  wordElement("OPTION", node->getLeadingWord(), e, true);
  wordElement("OPTION", node->getTrailingWord(), e, true);
  holder("LEADING_LITERAL", node->getLeadingLiteral(), e);
  holder("TRAILING_LITERAL", node->getTrailingLiteral(), e);
  Handler->setRetElement(e);
}

// Style names, the WHEN condition, or STYLE NORMAL as a plain holder.
void XMLQmMiner::visit(ClauseRddStyle *node) {
  XMLElement *e = newElement("REPORT_STYLE");
  listWrapper("STYLENAME_LIST", "WordList", node->getStyleNameList(), e);
  holder("WHEN_CONDITION", node->getWhenCondition(), e);
  holder("STYLENAME_LIST", node->getNormalWord(), e);
  Handler->setRetElement(e);
}

// The report OCCURS clause writes its step phrase, and the group entry its
// GROUP LIMIT clause, themselves.
void XMLQmMiner::visit(PhraseOccursStep *) {}
void XMLQmMiner::visit(ClauseGroupLimit *) {}

} // namespace tarpan
