// The look-up of data items by name across a data division.
#include "AST/DivisionData.h"

using namespace qmcob;

DataDescList *DataDivision::findItemByName(const std::string &name) {
  auto *result = new DataDescList();
  for (DataDescList *section : {WorkSection, LocalSection, LinkSection})
    if (section)
      for (DataDescription *d : *section)
        d->findItemByName(result, name);
  if (FileSection)
    for (FileDescription *f : *FileSection)
      f->findRecordByName(result, name);
  if (ReportSection)
    for (ReportDescription *r : *ReportSection)
      r->findRecordByName(result, name);
  if (result->empty()) {
    delete result;
    return nullptr;
  }
  return result;
}
