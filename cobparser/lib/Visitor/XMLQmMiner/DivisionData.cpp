// "DATA_DIVISION" and its sections; the data items of a section or a file
// description, written flat in level pre-order.
#include "XMLQmMiner.h"

#include <memory>

namespace tarpan {

void XMLQmMiner::visit(DataDivision *node) {
  XMLElement *e = newElement("DATA_DIVISION");
  appendChild(node->getSectionReport(), e);
  appendChild(node->getSectionFile(), e);
  appendChild(node->getSectionWork(), e);
  appendChild(node->getSectionLocal(), e);
  appendChild(node->getSectionLink(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(ReportSection *node) {
  XMLElement *e = newElement("REPORT_SECTION");
  if (node->getDescListReportSize() > 0)
    for (auto i = node->getDescListReportBegin(),
              end = node->getDescListReportEnd();
         i != end; ++i)
      holder("REPORT_ENTRY", *i, e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(FileSection *node) {
  XMLElement *e = newElement("FILE_SECTION");
  if (node->getFileSectionSize() > 0)
    for (auto i = node->getFileSectionBegin(), end = node->getFileSectionEnd();
         i != end; ++i)
      holder("FILE_ENTRY", *i, e);
  Handler->setRetElement(e);
}

template <class S>
void XMLQmMiner::storageSection(const char *tag, S *section) {
  XMLElement *e = newElement(tag);
  if (section->getOrderedListSize() > 0)
    acceptDataList(section->getOrderedListSize(),
                   section->getOrderedListBegin(), section->getOrderedListEnd(),
                   e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(WorkingSection *node) {
  storageSection("WORKING_STORAGE_SECTION", node);
}

void XMLQmMiner::visit(LocalSection *node) {
  storageSection("LOCAL_STORAGE_SECTION", node);
}

void XMLQmMiner::visit(LinkageSection *node) {
  storageSection("LINKAGE_SECTION", node);
}

std::list<DataDescription *> *XMLQmMiner::getChildList(ExDataDescription *item) {
  auto *out = new std::list<DataDescription *>{item};
  if (item->getChildrenSize() == 0)
    return out;
  for (auto i = item->getChildrenBegin(), end = item->getChildrenEnd();
       i != end; ++i) {
    if (!*i || (*i)->getExNodeType() != EX_NODE_TYPE_EXDATADESCRIPTION) {
      out->push_back(*i);
      continue;
    }
    std::unique_ptr<std::list<DataDescription *>> sub(
        getChildList(static_cast<ExDataDescription *>(*i)));
    out->splice(out->end(), *sub);
  }
  return out;
}

void XMLQmMiner::acceptDataList(unsigned long count, DataDescListIt first,
                                DataDescListIt last, XMLElement *parent) {
  if (count == 0)
    return;
  std::list<DataDescription *> flat;
  for (DataDescListIt i = first; i != last; ++i) {
    DataDescription *d = *i;
    if (!d)
      continue;
    switch (d->getDescType()) {
    case DESC_NORMAL:
      // An item the structure maker did not annotate has no descendants.
      if (d->getExNodeType() == EX_NODE_TYPE_EXDATADESCRIPTION) {
        std::unique_ptr<std::list<DataDescription *>> items(
            getChildList(static_cast<ExDataDescription *>(d)));
        flat.splice(flat.end(), *items);
      } else {
        flat.push_back(d);
      }
      break;
    case DESC_EXEC_SQL:
    case DESC_EXEC_SQL_INCLUDE:
    case DESC_EXEC_CICS:
      flat.push_back(d);
      break;
    default:
      break;
    }
  }
  appendEach(flat.begin(), flat.end(), parent);
}

} // namespace tarpan
