// SYNCHRONIZED items: "SLACK-BYTES" fillers before an item that would start
// off its boundary, and at the end of a table occurrence so that every
// occurrence starts aligned.
#include "Analyzer/SemanticChecker.h"

#include <algorithm>

using namespace qmcob;

namespace {

// A filler of `bytes` bytes at level `level`.
DataDescription *makeSlackBytes(unsigned long level, int bytes) {
  auto *d = new DataDescription(new Node());
  d->setLevelNum(level);
  d->setDataName(new Word(new Node(), "SLACK-BYTES", ""));
  std::string pic = "X(" + std::to_string(bytes) + ")";
  d->setPicture(new ClausePicture(new Node(), new Word(new Node(), pic, "")));
  d->setUsage(new ClauseUsage(new Node(), USAGE_DISPLAY));
  return d;
}

// Whether the usage needs no alignment.
bool isCharacterUsage(UsageType u) {
  return u == USAGE_DISPLAY || u == USAGE_DISPLAY1 || u == USAGE_NATIONAL ||
         u == USAGE_COMP3 || u == USAGE_PACKED_DECIMAL;
}

// Inserts `slack` into `list` right before `before`; false when `before` is
// not in the list.
bool insertBefore(DataDescList *list, DataDescription *before,
                  DataDescription *slack) {
  if (!list)
    return false;
  auto it = std::find(list->begin(), list->end(), before);
  if (it == list->end())
    return false;
  list->insert(it, slack);
  DataDescription::noteHierarchyChange();
  slack->setParent(before->getParent());
  return true;
}

} // namespace

int SemanticChecker::getSlackDivisor(DataDescription *item) {
  switch (item->getUsageType()) {
  case USAGE_BINARY:
  case USAGE_COMP:
  case USAGE_COMP4:
  case USAGE_COMP5: {
    // Without a PICTURE (reported by the USAGE check) the item counts as a
    // halfword.
    int digits = item->getPicture() ? item->getPicture()->getDigitNum() : 0;
    return digits < 5 ? 2 : 4;
  }
  case USAGE_COMP1:
  case USAGE_INDEX:
  case USAGE_POINTER:
  case USAGE_PROC_POINTER:
  case USAGE_FUNC_POINTER:
    return 4;
  case USAGE_COMP2:
    return 8;
  default:
    errorHandler.PushError(ERR_3275, item);
    return 0;
  }
}

DataDescription *SemanticChecker::createSlackBytes(DataDescription *item,
                                                   int offset) {
  int divisor = getSlackDivisor(item);
  if (divisor == 0)
    return nullptr;
  int remainder = offset % divisor;
  if (remainder == 0)
    return nullptr;
  return makeSlackBytes(item->getLevelNum(), divisor - remainder);
}

bool SemanticChecker::checkClauseSynchronized(DataDescription &desc) {
  if (desc.getLevelNum() == 1 && desc.isGroupItem()) {
    for (auto it = desc.getChildrenBegin(); it != desc.getChildrenEnd(); ++it)
      (*it)->setSynchronized(new ClauseSynchronized(new Node(), nullptr));
    return true;
  }
  DataDescription *parent = desc.getParent();
  if (!parent)
    return true;
  if (isCharacterUsage(desc.getUsageType()) || desc.isGroupItem())
    return true;
  int offset = static_cast<int>(desc.getOffset());
  if (offset == 0)
    return true;
  DataDescription *slack = createSlackBytes(&desc, offset);
  if (!slack)
    return true;
  DataDescription *grand = parent->getParent();
  bool first = parent->getChildrenSize() > 0 &&
               *parent->getChildrenBegin() == &desc;
  if (first && parent->getLevelNum() != 1) {
    if (grand)
      insertBefore(grand->getChildrenList(), parent, slack);
    return true;
  }
  insertBefore(parent->getChildrenList(), &desc, slack);
  return true;
}

int SemanticChecker::getLargestSlackDivisor(DataDescription *group) {
  int largest = 0;
  if (!group->isGroupItem())
    return 0;
  for (auto it = group->getChildrenBegin(); it != group->getChildrenEnd();
       ++it) {
    DataDescription *child = *it;
    int d = 0;
    if (child->isGroupItem())
      d = getLargestSlackDivisor(child);
    else if (child->getSynchronized())
      d = getSlackDivisor(child);
    largest = std::max(largest, d);
  }
  return largest;
}

bool SemanticChecker::addOccursSlackBytes(DataDescription &table) {
  int divisor = getLargestSlackDivisor(&table);
  if (divisor == 0)
    return true;
  int size = static_cast<int>(table.getAllocSize());
  int remainder = size % divisor;
  if (remainder == 0 || !table.isGroupItem())
    return true;
  DataDescription *last = table.getChildrenList()->back();
  DataDescription *slack = makeSlackBytes(last->getLevelNum(), divisor - remainder);
  slack->setParent(&table);
  table.addChildren(slack);
  return true;
}

bool SemanticChecker::getSyncAllocBytes(DataDescription *desc, int *bytes,
                                        DataDescription *stop) {
  if (desc == stop)
    return true;
  if (!desc->isGroupItem()) {
    *bytes += static_cast<int>(desc->getElemAllocSize());
    return false;
  }
  for (auto it = desc->getChildrenBegin(); it != desc->getChildrenEnd(); ++it)
    if (getSyncAllocBytes(*it, bytes, stop))
      return true;
  return false;
}
