// The source emitter's OS/VS statements ON, TRANSFORM, EXAMINE and EXHIBIT.
#include "SourceEmitter.h"

namespace tarpan {

void SourceEmitter::visit(ClassicStatement *n) {
  if (Failed)
    return;
  switch (n->getClassicStmtType()) {
  case CLASSIC_ON:
    return visit(static_cast<ClassicOnStatement *>(n));
  case CLASSIC_EXHIBIT:
    return visit(static_cast<ClassicExhibitStatement *>(n));
  case CLASSIC_EXAMINE:
    return visit(static_cast<ClassicExamineStatement *>(n));
  case CLASSIC_TRANSFORM:
    return visit(static_cast<ClassicTransformStatement *>(n));
  default:
    return unsupported(n);
  }
}

void SourceEmitter::visit(ClassicOnStatement *n) {
  if (Failed)
    return;
  item(n->getOnWord());
  item(n->getOnExpr());
  if (OnEveryClause *C = n->getEveryClause()) {
    item(C->getAndWord());
    item(C->getEveryWord());
    item(C->getEveryExpr());
  }
  if (OnUntilClause *C = n->getUntilClause()) {
    item(C->getUntilWord());
    item(C->getUntilExpr());
  }
  if (n->getUntilStmtListSize() > 0)
    items(n->getUntilStmtListBegin(), n->getUntilStmtListEnd());
  item(n->getElseWord());
  item(n->getOtherwiseWord());
  if (n->getElseStmtListSize() > 0)
    items(n->getElseStmtListBegin(), n->getElseStmtListEnd());
}

void SourceEmitter::visit(ClassicExamineStatement *n) {
  if (Failed)
    return;
  item(n->getExamineWord());
  item(n->getExamineExpr());
  item(n->getTallyingWord());
  item(n->getReplacingWord());
  if (ExamineOption *O = n->getOption()) {
    item(O->getAllWord());
    item(O->getLeadingWord());
    item(O->getUntilWord());
    item(O->getFirstWord());
  }
  item(n->getOptExpr());
  item(n->getByWord());
  item(n->getByExpr());
}

void SourceEmitter::visit(ClassicExhibitStatement *n) {
  if (Failed)
    return;
  item(n->getExhibitWord());
  switch (n->getExhibitType()) {
  case CLASSIC_EXHIBIT_NAMED:
    item(n->getNamedWord());
    break;
  case CLASSIC_EXHIBIT_CHANGED:
    item(n->getChangedWord());
    break;
  case CLASSIC_EXHIBIT_CHANGED_NAMED:
    item(n->getChangedWord());
    item(n->getNamedWord());
    break;
  default:
    break;
  }
  if (n->getExhibitExprListSize() > 0)
    items(n->getExhibitExprListBegin(), n->getExhibitExprListEnd());
}

} // namespace tarpan
