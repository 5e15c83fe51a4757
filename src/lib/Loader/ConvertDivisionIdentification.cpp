// Conversion of the identification division.
#include "ConvertInternal.h"

using namespace tarpan;

void ConvertAST::visit(IdentificationDivision *d) {
  auto *out = new qmcob::IdentificationDivision();
  if (ProgramIdParagraph *para = d->getProgramIDPara()) {
    ConvertAST sub;
    para->accept(sub);
    out->setProgramIDPara(sub.ResultProgramIdParagraph);
  }
  ResultIdentificationDivision = out;
}

// The program type: RECURSIVE, or COMMON and INITIAL (either, both or none).
void ConvertAST::visit(ProgramIdParagraph *p) {
  ConvertAST sub;
  qmcob::Word *name = sub.convertWord(p->getProgramNameWord());
  std::uint32_t type = qmcob::PT_NONE;
  if (p->getRecursiveWord())
    type = qmcob::PT_RECURSIVE;
  if (p->getCommonWord() || p->getCommon2Word())
    type |= qmcob::PT_COMMON;
  if (p->getInitialWord() || p->getInitial2Word())
    type |= qmcob::PT_INITIAL;
  ResultProgramIdParagraph = new qmcob::ProgramIdParagraph(
      LOC(p), static_cast<qmcob::ProgramType>(type), name);
}

// The comment paragraphs are not carried into the AST.
void ConvertAST::visit(IDCommentParagraph *) {}
