// The ALTER check: the altered paragraph is a single GO TO sentence, both
// procedures are resolved and stored in the ALTER item, and the altered
// GO TO does not lead into the DECLARATIVES from outside them.
#include "Analyzer/SemanticChecker.h"

#include "SCStmtSupport.h"

using namespace qmcob;

// Whether a paragraph is one sentence of one GO TO without DEPENDING ON.
static bool isSingleGoto(Paragraph *p) {
  if (p->getSentSize() != 1)
    return false;
  Sentence *s = *p->getSentBegin();
  if (!s || s->getStmtSize() != 1)
    return false;
  auto *go = llvm::dyn_cast_or_null<GotoStatement>(*s->getStmtBegin());
  return go && !go->getDependingName();
}

bool SemanticChecker::semanticCheck(AlterStatement &stmt) {
  // A copy of procedures for a PERFORM from the other function shares the
  // ALTER with the procedure it was written in, and with it the paragraph
  // and target resolved there: the copies of both follow that ALTER.
  if (outerSection && outerSection->getProcedureCopy())
    return true;
  bool ok = true;
  for (AlterItem *item : QMCOB_LIST_OF(stmt, AlterList)) {
    if (!item)
      continue;
    QualifiedWord *src = item->getSrcProcName();
    Paragraph *altered = findParagraphFromQualWord(src, &stmt);
    if (altered) {
      if (!isSingleGoto(altered)) {
        errorHandler.PushError(ERR_3406, src);
        return false;
      }
      item->setSrcParagraph(altered);
    } else {
      errorHandler.PushError(ERR_3406, src ? static_cast<Node *>(src) : &stmt);
      ok = false;
    }
    QualifiedWord *dst = item->getDstProcName();
    if (Section *s = findSectionFromQualWord(dst, nullptr)) {
      item->setDstSection(s);
      if (altered)
        ok &= checkGotoIntoDeclaratives(stmt, altered, s, nullptr);
    } else if (Paragraph *p = findParagraphFromQualWord(dst, &stmt)) {
      item->setDstParagraph(p);
      if (altered)
        ok &= checkGotoIntoDeclaratives(stmt, altered, nullptr, p);
    } else {
      return false;
    }
  }
  return ok;
}
