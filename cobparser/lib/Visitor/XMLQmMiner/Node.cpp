// The element of a word.
#include "XMLQmMiner.h"

namespace tarpan {

// "WORD" holding the word upper-cased; the caller stamps it.
void XMLQmMiner::visit(Word *node) {
  XMLElement *e = newElement("WORD");
  appendText(e, node->getWordData());
  Handler->setRetElement(e);
}

} // namespace tarpan
