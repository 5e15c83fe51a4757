// The look-up of data items by name across a data division.
#include "AST/DivisionData.h"

#include <algorithm>

using namespace qmcob;

std::vector<size_t> DataDivision::nameIndexStamp() const {
  std::vector<size_t> stamp;
  for (DataDescList *section : {WorkSection, LocalSection, LinkSection}) {
    stamp.push_back(reinterpret_cast<size_t>(section));
    stamp.push_back(section ? section->size() : 0);
  }
  stamp.push_back(reinterpret_cast<size_t>(FileSection));
  if (FileSection)
    for (FileDescription *f : *FileSection)
      stamp.push_back(f->getRecordDescSize());
  stamp.push_back(reinterpret_cast<size_t>(ReportSection));
  if (ReportSection)
    for (ReportDescription *r : *ReportSection)
      stamp.push_back(r->getRecordListSize());
  return stamp;
}

// Files every entry under its name in the order of the walk in
// DataDescription::findItemByName: an entry under an entry of the same name
// is not found by that name.
void DataDivision::walkItems(DataDescription *d,
                             std::vector<const std::string *> &above) {
  const std::string *name =
      d->getDataName() ? &d->getDataName()->getWordData() : nullptr;
  if (name && std::none_of(above.begin(), above.end(),
                           [&](const std::string *a) { return a && *a == *name; }))
    NameIndex[*name].push_back(d);
  above.push_back(name);
  if (d->getChildrenSize() > 0)
    for (DataDescription *child : *d->getChildrenList())
      walkItems(child, above);
  if (d->getCondNameChildrenSize() > 0)
    for (auto it = d->getCondNameChildrenBegin(),
              end = d->getCondNameChildrenEnd();
         it != end; ++it)
      walkItems(*it, above);
  above.pop_back();
}

void DataDivision::buildNameIndex() {
  NameIndex.clear();
  std::vector<const std::string *> above;
  for (DataDescList *section : {WorkSection, LocalSection, LinkSection})
    if (section)
      for (DataDescription *d : *section)
        walkItems(d, above);
  if (FileSection)
    for (FileDescription *f : *FileSection)
      for (DataDescription *d : *f->getRecordDesc())
        walkItems(d, above);
  if (ReportSection)
    for (ReportDescription *r : *ReportSection)
      if (r->getRecordList())
        for (ReportDataDescription *d : *r->getRecordList())
          walkItems(d, above);
  NameIndexStamp = nameIndexStamp();
}

const DataDescList *DataDivision::indexedItems(const std::string &name) {
  if (nameIndexStamp() != NameIndexStamp)
    buildNameIndex();
  auto found = NameIndex.find(name);
  return found == NameIndex.end() ? nullptr : &found->second;
}

size_t DataDivision::countItemsNamed(const std::string &name) {
  const DataDescList *found = indexedItems(name);
  return found ? found->size() : 0;
}

const DataDescList &DataDivision::itemsNamed(const std::string &name) {
  Named.clear();
  if (NameIndexOn) {
    const DataDescList *found = indexedItems(name);
    return found ? *found : Named;
  }
  if (DataDescList *found = findItemByName(name)) {
    Named.swap(*found);
    delete found;
  }
  return Named;
}

// Whether an answer of the sections as `was` holds for them as `now`:
// they are the same, or only records were added at the end of WORKING-
// STORAGE, LOCAL-STORAGE or LINKAGE (the counters and index items that the
// checker makes), none of which holds the name.
bool DataDivision::stillAnswers(const std::vector<size_t> &was,
                                const std::vector<size_t> &now,
                                const std::string &name) const {
  if (was == now)
    return true;
  if (was.size() != now.size())
    return false;
  // The stamp begins with each of the three sections' list and size.
  for (size_t i = 0; i < now.size(); ++i)
    if (i < 6 && i % 2 ? now[i] < was[i] : now[i] != was[i])
      return false;
  DataDescList *sections[] = {WorkSection, LocalSection, LinkSection};
  for (size_t k = 0; k < 3; ++k) {
    size_t added = now[2 * k + 1] - was[2 * k + 1];
    if (!added)
      continue;
    auto it = sections[k]->end();
    for (size_t n = 0; n < added; ++n) {
      --it;
      DataDescList found;
      (*it)->findItemByName(&found, name);
      if (!found.empty())
        return false;
    }
  }
  return true;
}

DataDescList *DataDivision::findItemByName(const std::string &name) {
  if (NameIndexOn) {
    const DataDescList *found = indexedItems(name);
    return found ? new DataDescList(*found) : nullptr;
  }
  // While the entries are checked, a report of thousands of items looks
  // the same names up thousands of times over a hierarchy that has not
  // changed in between.
  std::vector<size_t> stamp = nameIndexStamp();
  std::uint64_t generation = DataDescription::hierarchyGeneration();
  auto known = Answers.find(name);
  if (known != Answers.end() && known->second.Generation == generation &&
      stillAnswers(known->second.Stamp, stamp, name)) {
    known->second.Stamp = stamp;
    return known->second.Items.empty()
               ? nullptr
               : new DataDescList(known->second.Items);
  }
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
  Answers[name] = Answer{std::move(stamp), generation, *result};
  if (result->empty()) {
    delete result;
    return nullptr;
  }
  return result;
}
