// The converter's data-division step: the description placeholder after the
// last WORKING-STORAGE entry.
#include "EsqlConverter.h"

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
  // The placeholder follows the last entry; a section without entries takes
  // it right after its header.
  unsigned int last = headerEndLine(ws);
  if (ws->getWorkSectionSize() > 0)
    for (auto it = ws->getWorkSectionEnd(); it != ws->getWorkSectionBegin();)
      if (DataDescription *entry = *--it) {
        last = entry->getEndLineNo();
        break;
      }
  Node loc(EX_NODE_TYPE_NONE);
  loc.setBeginLineNo(last + 1);
  auto *desc = new StrReferDescription(&loc);
  desc->setStr(DescriptionPlaceholder);
  ws->addDesc(desc);
  return 1;
}

} // namespace tarpan
