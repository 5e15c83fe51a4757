// Usage, data category, alignment, storage sizes and offsets of data items.
#include "AST/DescriptionData.h"

#include <algorithm>
#include <climits>
#include <cstdint>

using namespace qmcob;

UsageType DataDescription::getUsageType() const {
  return Usage ? Usage->getType() : USAGE_DISPLAY;
}

DataCategory DataDescription::getDataCategory() const {
  if (BlankZero)
    return DC_NUMERIC_EDITED;
  if (Picture)
    return Picture->getDataCategory();
  if (Usage && !isGroupItem()) {
    switch (Usage->getType()) {
    case USAGE_COMP1:
    case USAGE_COMP2:
      return DC_INTERNAL_FLOATING_POINT;
    case USAGE_INDEX:
      return DC_INDEX;
    case USAGE_POINTER:
    case USAGE_PROC_POINTER:
    case USAGE_FUNC_POINTER:
      return DC_POINTER;
    default:
      return DC_NONE;
    }
  }
  if (Usage)
    return DC_ALPHANUMERIC;
  // A RENAMES of one item takes its category, once the checker has found
  // it; an undefined object or a level-66 one (both refused) is not followed.
  if (Renames && !Renames->getToData() && Renames->getFromData()) {
    const DataDescription *first = Renames->getFromData()->getDataDescription();
    if (first && !first->getRenames())
      return Renames->getFromData()->getDataCategory();
  }
  return DC_ALPHANUMERIC;
}

size_t DataDescription::getAlignBytes() const {
  if (isGroupItem())
    return 1;
  UsageType u = getUsageType();
  if (isBinaryUsage(u)) {
    int size = Picture ? Picture->getSize() : 0;
    if (size <= 4)
      return 2;
    return size <= 17 ? 4 : 8;
  }
  switch (u) {
  case USAGE_COMP1:
  case USAGE_INDEX:
    return 4;
  case USAGE_COMP2:
  case USAGE_POINTER:
  case USAGE_PROC_POINTER:
  case USAGE_FUNC_POINTER:
    return 8;
  default:
    return 1;
  }
}

size_t DataDescription::getAllocSize() const {
  if (Renames)
    return getRenamesAllocSize();
  if (isGroupItem())
    return getGroupAllocSize();
  return getElemAllocSize();
}

size_t DataDescription::getElemAllocSize() const {
  if (LevelNum == 66 || LevelNum == 88)
    return 0;
  return getBaseElemAllocSizeByBytes();
}

size_t DataDescription::getBaseElemAllocSizeByBytes() const {
  UsageType u = getUsageType();
  switch (u) {
  case USAGE_COMP1:
    return 4;
  case USAGE_COMP2:
    return 8;
  case USAGE_INDEX:
    return 4;
  case USAGE_POINTER:
  case USAGE_PROC_POINTER:
  case USAGE_FUNC_POINTER:
    return 8;
  default:
    break;
  }
  if (!Picture)
    return 0;
  int digits = Picture->getDigitNum();
  int size = Picture->getSize();
  switch (u) {
  case USAGE_BINARY:
  case USAGE_COMP:
  case USAGE_COMP4:
  case USAGE_COMP5:
    if (digits <= 4)
      return 2;
    if (digits <= 9)
      return 4;
    return digits <= 18 ? 8 : 16;
  case USAGE_COMP3:
  case USAGE_PACKED_DECIMAL:
    return static_cast<size_t>(digits / 2 + 1);
  case USAGE_DISPLAY: {
    DataCategory cat = getDataCategory();
    int bytes = cat == DC_NUMERIC ? digits : cat == DC_NATIONAL ? size * 2 : size;
    if (Sign && Sign->isSeperate())
      ++bytes;
    return static_cast<size_t>(bytes);
  }
  case USAGE_DISPLAY1:
  case USAGE_NATIONAL:
    return static_cast<size_t>(size * 2);
  default:
    return 0; // an unrecognised usage has no size
  }
}

// Whether this entry lies below `item`: a RENAMES entry made subordinate
// by a bad level number would take its own size through the item it
// renames (the checker refuses it).
bool DataDescription::below(const DataDescription *item) const {
  for (const DataDescription *p = Parent; p; p = p->getParent())
    if (p == item)
      return true;
  return false;
}

size_t DataDescription::getRenamesAllocSize() const {
  IdentifierExpression *from = Renames->getFromData();
  DataDescription *first = from ? from->getDataDescription() : nullptr;
  // A RENAMES of a level-66 item is refused by the checker; its size is not
  // followed, which could lead back to this item.
  if (!first || first->getRenames() || below(first))
    return 0;
  IdentifierExpression *to = Renames->getToData();
  if (!to)
    return first->getAllocSize();
  DataDescription *last = to->getDataDescription();
  if (!last || last->getRenames() || below(last))
    return 0;
  int size = static_cast<int>(last->getOffset()) -
             static_cast<int>(first->getOffset()) +
             static_cast<int>(last->getAllocSize());
  return static_cast<size_t>(size);
}

// The OCCURS factor of an entry: its maximum, or 1 without OCCURS.
static long long occursMax(const DataDescription *d) {
  return d->getOccurs() ? d->getOccurs()->getMax() : 1;
}

static bool isLevel66Or88(const DataDescription *d) {
  return d->getLevelNum() == 66 || d->getLevelNum() == 88;
}

// `a` times `b`, and `a` plus `b`, held at the largest size: a table of
// more occurrences than any storage holds is refused by its size, which
// must not wrap to a small one.
static uint64_t sizeTimes(uint64_t a, long long b) {
  uint64_t r;
  if (b < 0 || __builtin_mul_overflow(a, static_cast<uint64_t>(b), &r))
    return UINT64_MAX;
  return r;
}

static uint64_t sizePlus(uint64_t a, uint64_t b) {
  uint64_t r;
  return __builtin_add_overflow(a, b, &r) ? UINT64_MAX : r;
}

// Sums the children of a group. `minimum` takes plain children at their
// minimum size and variable tables at their OCCURS minimum.
static size_t sumChildren(const DataDescription *group, bool minimum) {
  uint64_t total = 0;
  if (!group->getChildrenList())
    return 0;
  for (DataDescription *child : *group->getChildrenList()) {
    uint64_t part;
    if (child->isRedefineObject()) {
      // The largest of the redefinitions already counts each OCCURS factor.
      part = child->getMaxAllocSize(child);
    } else if (child->isRedefineSubject() || isLevel66Or88(child)) {
      continue;
    } else {
      uint64_t size = minimum ? child->getMinAllocSize() : child->getAllocSize();
      long long factor = occursMax(child);
      if (minimum && child->getOccurs() && child->getOccurs()->isVariableTable())
        factor = child->getOccurs()->getMin();
      part = sizeTimes(size, factor);
    }
    total = sizePlus(total, part);
  }
  return static_cast<size_t>(total);
}

size_t DataDescription::getGroupAllocSize() const {
  return sumChildren(this, false);
}

size_t DataDescription::getMinGroupAllocSize() const {
  return sumChildren(this, true);
}

size_t DataDescription::getMinAllocSize() const {
  return isGroupItem() ? getMinGroupAllocSize() : getElemAllocSize();
}

size_t DataDescription::getMaxAllocSize(DataDescription *item) const {
  size_t base = item->isGroupItem() ? item->getGroupAllocSize()
                                    : item->getBaseElemAllocSizeByBytes();
  base = static_cast<size_t>(sizeTimes(base, occursMax(item)));
  if (!item->isRedefineObject())
    return base;
  size_t largest = base;
  for (DataDescListIt it = item->getRedefineSubjectBegin(),
                      end = item->getRedefineSubjectEnd();
       it != end; ++it) {
    DataDescription *s = *it;
    size_t size;
    if (s->isRedefineObject())
      size = s->getMaxAllocSize(s); // counts its own OCCURS factor
    else
      size = static_cast<size_t>(sizeTimes(
          s->isGroupItem() ? s->getGroupAllocSize() : s->getAllocSize(),
          occursMax(s)));
    if (size > largest)
      largest = size;
  }
  return largest;
}

size_t DataDescription::getOffset() const {
  if (!Parent)
    return 0;
  std::int32_t offset = static_cast<std::int32_t>(Parent->getOffset());
  const DataDescription *target = RedefineObject ? RedefineObject : this;
  if (!Parent->getChildrenList())
    return static_cast<size_t>(static_cast<std::int64_t>(offset));
  for (DataDescription *child : *Parent->getChildrenList()) {
    if (child == target)
      break;
    // Level-66 and level-88 entries take no storage of their own.
    if (child->isRedefineSubject() || isLevel66Or88(child))
      continue;
    if (child->isRedefineObject())
      offset += static_cast<std::int32_t>(child->getMaxAllocSize(child));
    else
      offset += static_cast<std::int32_t>(child->getAllocSize() *
                                          occursMax(child));
  }
  return static_cast<size_t>(static_cast<std::int64_t>(offset));
}

size_t DataDescription::offsetFollowing(const DataDescription &previous) const {
  // Past what an offset holds it stays at the largest one: such a record
  // is refused for its size, and the items after it still follow one
  // another instead of each adding up the items before it.
  // A redefined item takes the room of the largest of it and the items
  // that redefine it.
  uint64_t room =
      previous.isRedefineObject()
          ? previous.getMaxAllocSize(const_cast<DataDescription *>(&previous))
          : sizeTimes(previous.getAllocSize(), occursMax(&previous));
  std::int64_t offset =
      static_cast<std::int64_t>(previous.getOffsetSize()) +
      static_cast<std::int64_t>(std::min<uint64_t>(room, INT32_MAX));
  return static_cast<size_t>(std::min<std::int64_t>(offset, INT32_MAX));
}

// Keeps the offsets of the items below `group`, which lies at `offset`.
static void keepOffsetsBelow(DataDescription *group, std::int32_t offset) {
  DataDescList *children = group->getChildrenList();
  if (!children)
    return;
  // A REDEFINES among the items places an item at another's offset: those
  // items take their offsets as each is asked.
  for (DataDescription *child : *children)
    if (child->isRedefineSubject() || child->isRedefineObject()) {
      for (DataDescription *item : *children) {
        std::int32_t at = static_cast<std::int32_t>(item->getOffset());
        item->setOffsetSize(static_cast<int>(at));
        keepOffsetsBelow(item, at);
      }
      return;
    }
  for (DataDescription *child : *children) {
    child->setOffsetSize(static_cast<int>(offset));
    keepOffsetsBelow(child, offset);
    // Level-66 and level-88 entries take no storage of their own.
    if (!isLevel66Or88(child))
      offset += static_cast<std::int32_t>(child->getAllocSize() *
                                          occursMax(child));
  }
}

void DataDescription::keepOffsets() { keepOffsets(getOffset()); }

void DataDescription::keepOffsets(size_t offset) {
  keepOffsetsBelow(this, static_cast<std::int32_t>(offset));
}
