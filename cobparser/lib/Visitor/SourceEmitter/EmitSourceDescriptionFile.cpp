// The source emitter's file description entry and its records.
#include "SourceEmitter.h"

namespace tarpan {

void SourceEmitter::visit(FileDescription *n) {
  if (Failed)
    return;
  item(n->getFDWord());
  item(n->getFileName());
  item(n->getExternal());
  item(n->getGlobal());
  item(n->getBlock());
  item(n->getRecord());
  item(n->getLabel());
  item(n->getValueOf());
  item(n->getDataRecord());
  item(n->getLinage());
  item(n->getRecordingMode());
  item(n->getCodeSet());
  item(n->getReport());
  item(n->getStyle());
  item(n->getDotWord());
  entries(n->getRecordList(), n->getOrderedList());
}

} // namespace tarpan
