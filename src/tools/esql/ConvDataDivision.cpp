// The converter's data-division step: the description placeholder after the
// last WORKING-STORAGE entry.
#include "EsqlConverter.h"

#include <iterator>

namespace tarpan {

namespace {

// A comment line whose marker starts in column 9.
const char *const DescriptionPlaceholder = "      * <<TEST STRING INPUT>>";

// The line the section's header ends on: its period, else its last word,
// else the section's own location.
unsigned int headerEndLine(WorkingSection *ws) {
  if (ws->getDotWord())
    return ws->getDotWord()->getEndLineNo();
  if (ws->getSectionWord())
    return ws->getSectionWord()->getEndLineNo();
  if (ws->getWorkWord())
    return ws->getWorkWord()->getEndLineNo();
  return ws->getBeginLineNo();
}

} // namespace

int EsqlConverter::convert(DataDivision *n) {
  WorkingSection *ws = n->getSectionWork();
  if (!ws)
    return 1;
  // An empty section takes the placeholder right after its header.
  unsigned int last = ws->getWorkSectionSize() > 0
                          ? (*std::prev(ws->getWorkSectionEnd()))->getEndLineNo()
                          : headerEndLine(ws);
  Node loc(EX_NODE_TYPE_NONE);
  loc.setBeginLineNo(last + 1);
  auto *desc = new StrReferDescription(&loc);
  desc->setStr(DescriptionPlaceholder);
  ws->addDesc(desc);
  return 1;
}

} // namespace tarpan
