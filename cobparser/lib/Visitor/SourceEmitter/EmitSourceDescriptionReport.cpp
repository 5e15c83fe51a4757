// The source emitter's report group entry and the report clauses whose
// phrases are read inline.
#include "SourceEmitter.h"

namespace tarpan {

void SourceEmitter::visit(ReportDataDescription *n) {
  if (Failed)
    return;
  visit(static_cast<DataDescription *>(n));
  item(n->getTypeClause());
  item(n->getNextGroupClause());
  item(n->getGroupLimitClause());
  item(n->getRepeatedClause());
  item(n->getLineClause());
  item(n->getColumnClause());
  item(n->getSumClause());
  item(n->getCountClause());
  if (n->getMultipleValuesListSize() > 0)
    for (auto It = n->getMultipleValuesListBegin(),
              End = n->getMultipleValuesListEnd();
         It != End && !Failed; ++It) {
      if (!*It)
        continue;
      item((*It)->getFunctionClause());
      item((*It)->getSourceClause());
      item((*It)->getReportValueClause());
    }
  item(n->getPresentAfterClause());
  item(n->getPresentWhenClause());
  item(n->getWrapClause());
  item(n->getMultipleClause());
  item(n->getReportOccursClause());
  item(n->getReportSignClause());
  item(n->getRddStyleClause());
}

void SourceEmitter::visit(ClausePageLimit *n) {
  if (Failed)
    return;
  if (PhraseHeading *P = n->getHeadingPhrase()) {
    item(P->getHeadingWord());
    item(P->getIsWord());
    item(P->getHeadingExpr());
  }
  if (PhraseFirstDetail *P = n->getFirstDetailPhrase()) {
    item(P->getFirstWord());
    item(P->getDetailWord());
    item(P->getBodyWord());
    item(P->getGroupWord());
    item(P->getIsWord());
    item(P->getFirstDetailExpr());
  }
  if (PhraseLastDetail *P = n->getLastDetailPhrase()) {
    item(P->getLastWord());
    item(P->getDetailWord());
    item(P->getOrWord());
    item(P->getControlHeadingWord());
    item(P->getIsWord());
    item(P->getLastDetailExpr());
  }
  if (PhraseControlFooting *P = n->getControlFootingPhrase()) {
    item(P->getLastWord());
    item(P->getControlFootingWord());
    item(P->getBodyWord());
    item(P->getGroupWord());
    item(P->getFootingWord());
    item(P->getIsWord());
    item(P->getLastFootingExpr());
  }
  if (PhrasePageLimit *P = n->getPageLimitPhrase()) {
    item(P->getPageWord());
    item(P->getLimitWord());
    item(P->getIsAreWord());
    item(P->getPageLimitExpr());
    item(P->getLineLinesWord());
  }
}

void SourceEmitter::visit(ClauseWrap *n) {
  if (Failed)
    return;
  item(n->getWithWrapWord());
  item(n->getWithNoWrapWord());
  if (PhraseWrapAfter *P = n->getAfterPhrase()) {
    item(P->getAfterWord());
    item(P->getColumnWord());
    item(P->getAfterColExpr());
  }
  if (PhraseWrapTo *P = n->getToPhrase()) {
    item(P->getToWord());
    item(P->getColumnWord());
    item(P->getToColExpr());
  }
  if (PhraseWrapStep *P = n->getStepPhrase()) {
    item(P->getStepWord());
    item(P->getLinesExpr());
    item(P->getLinesWord());
  }
}

} // namespace tarpan
