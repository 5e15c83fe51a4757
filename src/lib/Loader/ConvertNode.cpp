// Conversion of source words.
#include "ConvertInternal.h"

using namespace tarpan;

// A word keeps the plain location of its token, not the Org one.
void ConvertAST::visit(Word *w) {
  auto *loc = new qmcob::Node(w->getFileName(), w->getBeginLineNo(),
                              w->getBeginCharPos(), w->getEndLineNo(),
                              w->getEndCharPos());
  ResultWord = new qmcob::Word(loc, w->getWordData(), w->getWordDataOrg());
}
