// "ID_DIVISION": the program name and the options of PROGRAM-ID.
#include "XMLQmMiner.h"

namespace tarpan {

void XMLQmMiner::visit(IdentificationDivision *node) {
  XMLElement *e = newElement("ID_DIVISION");
  if (ProgramIdParagraph *p = node->getProgramIDPara()) {
    wordElement("PROGRAM_NAME", p->getProgramNameWord(), e, false);
    flagElement("RECURSIVE", p->getRecursiveWord(), e);
    // COMMON and INITIAL may stand in either order.
    flagElement("COMMON",
                p->getCommonWord() ? p->getCommonWord() : p->getCommon2Word(),
                e);
    flagElement("INITIAL",
                p->getInitialWord() ? p->getInitialWord()
                                    : p->getInitial2Word(),
                e);
  }
  Handler->setRetElement(e);
}

} // namespace tarpan
