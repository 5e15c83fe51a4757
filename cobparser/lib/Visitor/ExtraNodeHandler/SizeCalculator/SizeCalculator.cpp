// Sizes and offsets of the data items of the storage sections.
#include "SizeCalculator.h"

#include <cctype>
#include <climits>
#include <iostream>
#include <set>

namespace tarpan {

SizeCalculator::SizeCalculator(bool passErrorOption)
    : PassWalk(passErrorOption) {
  EntersConditions = false;
  initialize();
}

void SizeCalculator::reportAt(Node *n, const std::string &msg) {
  ErrorOccured = true;
  if (!Reported.insert({n, msg}).second)
    return;
  std::cerr << "** Error ** " << n->getLocString() << " " << msg << std::endl;
}

static ExDataDescription *asEx(DataDescription *d) {
  if (!d || d->getExNodeType() != EX_NODE_TYPE_EXDATADESCRIPTION)
    return nullptr;
  return static_cast<ExDataDescription *>(d);
}

// The environment division first, so that DECIMAL-POINT IS COMMA holds for
// the data division. The mode holds for the programs nested in the one that
// states it, and not for the programs that follow.
void SizeCalculator::visit(SourceUnit *n) {
  bool outer = DecimalComma;
  walk(n->getEnvironmentDivision());
  walk(n->getDataDivision());
  walkNested(n);
  DecimalComma = outer;
}

void SizeCalculator::visit(EnvironmentDivision *n) {
  walk(n->getConfigurationSection());
}

void SizeCalculator::visit(ConfigurationSection *n) {
  walk(n->getSpecialNames());
}

void SizeCalculator::visit(ParaSpecialNames *n) { walk(n->getDecimalPoint()); }

void SizeCalculator::visit(ClauseDecimalPoint *) { DecimalComma = true; }

void SizeCalculator::visit(FileSection *n) {
  if (n->getFileSectionSize() > 0)
    walkRange(n->getFileSectionBegin(), n->getFileSectionEnd());
}

void SizeCalculator::visit(FileDescription *n) {
  if (n->getOrderedListSize() > 0)
    processStorageList(n->getOrderedListSize(), n->getOrderedListBegin(),
                       n->getOrderedListEnd());
  walkFileClauses(n);
}

void SizeCalculator::visit(WorkingSection *n) {
  if (n->getOrderedListSize() > 0)
    processStorageList(n->getOrderedListSize(), n->getOrderedListBegin(),
                       n->getOrderedListEnd());
}

void SizeCalculator::visit(LocalSection *n) {
  if (n->getOrderedListSize() > 0)
    processStorageList(n->getOrderedListSize(), n->getOrderedListBegin(),
                       n->getOrderedListEnd());
}

void SizeCalculator::visit(LinkageSection *n) {
  if (n->getOrderedListSize() > 0)
    processStorageList(n->getOrderedListSize(), n->getOrderedListBegin(),
                       n->getOrderedListEnd());
}

// Every PICTURE is decoded and every link made before the first size.
void SizeCalculator::processStorageList(size_t size, DataDescListIt it,
                                        DataDescListIt end) {
  handlePicture(size, it, end);
  linkRedefines(size, it, end);
  linkRenames(size, it, end);
  walkRange(it, end);
}

// A parent's values are set before its children are visited.
void SizeCalculator::visit(DataDescription *n) {
  if (n->getDescType() != DESC_NORMAL)
    return;
  ExDataDescription *item = asEx(n);
  if (!item) {
    walkDescriptionClauses(n);
    return;
  }
  if (item->getSize() == UINT64_MAX)
    item->setSize(getAllocSize(item));
  if (item->getOffSet() == UINT64_MAX)
    item->setOffSet(getOffSet(item));
  if (item->getOffSetFromParent() == UINT64_MAX)
    item->setOffSetFromParent(getOffSetFromParent(item));
  walkDescriptionClauses(item);
  walkChildren(item);
}

// Whether `inner` lies somewhere below `outer`.
static bool encloses(ExDataDescription *outer, ExDataDescription *inner) {
  for (DataDescription *d = inner->getParent(); d;) {
    if (d == outer)
      return true;
    ExDataDescription *ex = asEx(d);
    d = ex ? ex->getParent() : nullptr;
  }
  return false;
}

void SizeCalculator::linkRedefines(size_t size, DataDescListIt it,
                                   DataDescListIt end) {
  if (size == 0)
    return;
  forEachOrdinary(it, end, [this](ExDataDescription *item) {
    if (!item->getRedefines())
      return;
    ExDataDescription *obj = getRedefineObj(item);
    if (!obj || obj == item)
      return;
    // An item that redefines its own subordinate or a group above it would
    // hold itself: refused, and not linked (its size would never end).
    if (encloses(item, obj) || encloses(obj, item)) {
      reportAt(item, "REDEFINES names an item within the redefining item or "
                     "a group that holds it; it must name an item of the "
                     "same level that precedes it");
      return;
    }
    item->setRedefineObject(obj);
    obj->addRedefineSubject(item);
  });
}

// The target of a clause's data reference, or null.
static ExDataDescription *targetOf(IdentifierExpression *ref) {
  if (!ref || ref->getExprType() != EXPR_IDENT_DATA)
    return nullptr;
  return asEx(static_cast<DataIdentifierExpression *>(ref)->getTarget());
}

// Follows a REDEFINES chain to its first item without REDEFINES; a chain
// that comes back on itself ends nowhere.
ExDataDescription *SizeCalculator::getRedefineObj(ExDataDescription *item) {
  std::set<ExDataDescription *> seen;
  while (item && item->getRedefines()) {
    if (!seen.insert(item).second)
      return nullptr;
    item = targetOf(item->getRedefines()->getData());
  }
  return item;
}

static std::string upperName(std::string name) {
  for (char &c : name)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

// Whether an unresolved, unqualified data reference names a RENAMES entry.
static bool namesRenames(IdentifierExpression *ref,
                         const std::set<std::string> &names) {
  if (!ref || ref->getExprType() != EXPR_IDENT_DATA)
    return false;
  QualifiedWord *q = static_cast<DataIdentifierExpression *>(ref)->getName();
  if (!q || q->getFrontWord() || !q->getRearWord())
    return false;
  return names.count(upperName(q->getRearWord()->getWordData())) > 0;
}

void SizeCalculator::linkRenames(size_t size, DataDescListIt it,
                                 DataDescListIt end) {
  if (size == 0)
    return;
  // The names of the RENAMES entries: the resolver leaves a reference to
  // one of them (the entry itself included) without its target.
  std::set<std::string> renamesNames;
  forEachOrdinary(it, end, [&renamesNames](ExDataDescription *item) {
    if (item->getRenames() && item->getDataName())
      renamesNames.insert(upperName(item->getDataName()->getWordData()));
  });
  forEachOrdinary(it, end, [this, &renamesNames](ExDataDescription *item) {
    ClauseRenames *renames = item->getRenames();
    if (!renames)
      return;
    ExDataDescription *first = targetOf(renames->getData2());
    // As the compiler's checker: a RENAMES names items of the record, never
    // a level-01, 66, 77 or 88 entry (so never itself or another RENAMES).
    for (IdentifierExpression *ref : {renames->getData2(), renames->getData3()}) {
      ExDataDescription *named = targetOf(ref);
      int level = named ? named->getLevelNum() : 0;
      if (level == 1 || level == 66 || level == 77 || level == 88 ||
          (!named && namesRenames(ref, renamesNames))) {
        reportAt(item, "A Renamed data item level number can not be 01, 66, "
                       "77, or 88.");
        return;
      }
    }
    if (first && first != item) {
      item->setRenameObject(first);
      first->addRenameSubject(item);
    }
    ExDataDescription *thru = targetOf(renames->getData3());
    if (thru && thru != item) {
      item->setRenameThruObject(thru);
      thru->addRenameSubject(item);
    }
  });
}

// A group has at least one child that is not a condition name.
static bool isGroup(ExDataDescription *item) {
  if (item->getChildrenSize() == 0)
    return false;
  for (auto it = item->getChildrenBegin(), e = item->getChildrenEnd(); it != e;
       ++it)
    if (ExDataDescription *c = asEx(*it))
      if (c->getLevelNum() != 88)
        return true;
  return false;
}

size_t SizeCalculator::getOccurs(ExDataDescription *item) {
  ClauseOccurs *occurs = item->getOccurs();
  if (!occurs || !occurs->getMax())
    return 1;
  NumericLiteralExpression *max = occurs->getMax();
  std::string text = max->getData();
  size_t i = 0;
  unsigned long long value = 0;
  bool digits = false;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
       ++i) {
    digits = true;
    value = value * 10 + (text[i] - '0');
    if (value > INT_MAX) {
      digits = false;
      break;
    }
  }
  if (!digits) {
    reportAt(max, "Conversion fail");
    return 1;
  }
  return value;
}

size_t SizeCalculator::getSpan(ExDataDescription *item) {
  if (item->getRedefineSubjectSize() > 0)
    return getMaxAllocSize(item);
  return getAllocSize(item) * getOccurs(item);
}

// Sizes found before an item is visited are remembered, so that the offsets
// of a long record do not size every earlier sibling again; a size found
// while a RENAMES cycle is being cut is not.
size_t SizeCalculator::getAllocSize(ExDataDescription *item) {
  if (item->getSize() != UINT64_MAX)
    return item->getSize();
  auto known = KnownSizes.find(item);
  if (known != KnownSizes.end())
    return known->second;
  size_t size;
  if (item->getRenames())
    size = getRenamesAllocSize(item);
  else if (isGroup(item))
    size = getGroupAllocSize(item);
  else
    size = getElemAllocSize(item);
  if (RenamesInProgress.empty())
    KnownSizes.emplace(item, size);
  return size;
}

size_t SizeCalculator::getGroupAllocSize(ExDataDescription *item) {
  size_t sum = 0;
  if (item->getChildrenSize() == 0)
    return 0;
  for (auto it = item->getChildrenBegin(), e = item->getChildrenEnd(); it != e;
       ++it) {
    ExDataDescription *c = asEx(*it);
    if (!c || c->getRedefines())
      continue;
    int level = c->getLevelNum();
    if (level == 66 || level == 88)
      continue;
    sum += getSpan(c);
  }
  return sum;
}

size_t SizeCalculator::getElemAllocSize(ExDataDescription *item) {
  int level = item->getLevelNum();
  if (level == 66 || level == 88)
    return 0;
  return getBaseElemAllocSizeByBytes(item);
}

// Bytes of a binary item by its digit count.
static size_t binaryBytes(uint64_t digits) {
  if (digits <= 4)
    return 2;
  if (digits <= 9)
    return 4;
  if (digits <= 18)
    return 8;
  return 16;
}

namespace {
enum SizeRule { BY_DIGITS, FIXED, PACKED, DISPLAY_RULE, DOUBLE_SIZE, PIC_SIZE };
struct UsageRow {
  const char *Word;
  UsageType Type;
  SizeRule Rule;
  size_t Bytes;
};
const UsageRow UsageTable[] = {
    {"BINARY", USAGE_BINARY, BY_DIGITS, 0},
    {"COMP", USAGE_COMP, BY_DIGITS, 0},
    {"COMPUTATIONAL", USAGE_COMP, BY_DIGITS, 0},
    {"COMP-1", USAGE_COMP1, FIXED, 4},
    {"COMPUTATIONAL-1", USAGE_COMP1, FIXED, 4},
    {"COMP-2", USAGE_COMP2, FIXED, 8},
    {"COMPUTATIONAL-2", USAGE_COMP2, FIXED, 8},
    {"COMP-3", USAGE_COMP3, PACKED, 0},
    {"COMPUTATIONAL-3", USAGE_COMP3, PACKED, 0},
    {"PACKED-DECIMAL", USAGE_COMP3, PACKED, 0},
    {"COMP-4", USAGE_COMP4, BY_DIGITS, 0},
    {"COMPUTATIONAL-4", USAGE_COMP4, BY_DIGITS, 0},
    {"COMP-5", USAGE_COMP5, BY_DIGITS, 0},
    {"COMPUTATIONAL-5", USAGE_COMP5, BY_DIGITS, 0},
    {"DISPLAY", USAGE_DISPLAY, DISPLAY_RULE, 0},
    {"DISPLAY-1", USAGE_DISPLAY1, DOUBLE_SIZE, 0},
    {"INDEX", USAGE_INDEX, FIXED, 8},
    {"NATIONAL", USAGE_NATIONAL, DOUBLE_SIZE, 0},
    {"POINTER", USAGE_POINTER, FIXED, 8},
    {"PROCEDURE-POINTER", USAGE_PROC_POINTER, FIXED, 8},
    {"FUNCTION-POINTER", USAGE_FUNC_POINTER, FIXED, 8},
    {"BIT", USAGE_BIT, PIC_SIZE, 0},
};
} // namespace

size_t SizeCalculator::getBaseElemAllocSizeByBytes(ExDataDescription *item) {
  ClauseUsage *usage = item->getUsage();
  Word *usageWord = usage ? usage->getUsageDescWord() : nullptr;
  std::string word = usageWord ? toUpperText(usageWord->getWordData())
                               : std::string("DISPLAY");
  const UsageRow *row = nullptr;
  for (const UsageRow &r : UsageTable)
    if (word == r.Word)
      row = &r;
  if (!row) {
    item->setUsageTy(USAGE_NONE);
    reportAt(usageWord ? static_cast<Node *>(usageWord) : usage,
             "Invalid USAGE clause");
    return 0;
  }
  item->setUsageTy(row->Type);
  switch (row->Rule) {
  case BY_DIGITS:
    return binaryBytes(item->getPictureDigit());
  case FIXED:
    return row->Bytes;
  case PACKED:
    return item->getPictureDigit() / 2 + 1;
  case DOUBLE_SIZE:
    return 2 * item->getPictureSize();
  case PIC_SIZE:
    return item->getPictureSize();
  case DISPLAY_RULE:
    break;
  }
  size_t bytes = item->getDataCategory() == DC_NUMERIC
                     ? item->getPictureDigit()
                     : item->getPictureSize();
  if (item->getSign() && item->getSign()->getSeperateWord())
    ++bytes;
  return bytes;
}

size_t SizeCalculator::getMaxAllocSize(ExDataDescription *item) {
  size_t own = isGroup(item) ? getGroupAllocSize(item)
                             : getBaseElemAllocSizeByBytes(item);
  size_t max = own * getOccurs(item);
  if (item->getRedefineSubjectSize() == 0)
    return max;
  for (auto it = item->getRedefineSubjectBegin(),
            e = item->getRedefineSubjectEnd();
       it != e; ++it) {
    ExDataDescription *s = asEx(*it);
    if (!s)
      continue;
    size_t span = getSpan(s);
    if (span > max)
      max = span;
  }
  return max;
}

// The bytes from the first renamed item through the THRU item; a RENAMES
// that reaches itself, or a THRU item before the first, covers nothing.
size_t SizeCalculator::getRenamesAllocSize(ExDataDescription *item) {
  ClauseRenames *renames = item->getRenames();
  ExDataDescription *first = targetOf(renames->getData2());
  if (!first)
    return 0;
  if (!RenamesInProgress.insert(item).second)
    return 0;
  size_t result = 0;
  if (!renames->getData3()) {
    result = getAllocSize(first);
  } else if (ExDataDescription *thru = targetOf(renames->getData3())) {
    size_t from = getOffSet(first);
    size_t to = getOffSet(thru) + getAllocSize(thru);
    result = to > from ? to - from : 0;
  }
  RenamesInProgress.erase(item);
  return result;
}

size_t SizeCalculator::siblingsBefore(ExDataDescription *item) {
  ExDataDescription *parent = asEx(item->getParent());
  ExDataDescription *target =
      asEx(item->getRedefineObject()) ? asEx(item->getRedefineObject()) : item;
  // The children of a group are asked for in order: the walk goes on from
  // where the last one of the same group stopped, so that a group of n
  // children costs one walk, not n. A target before that point is looked
  // for from the first child again.
  DataDescListIt end = parent->getChildrenEnd();
  for (int pass = 0; pass < 2; ++pass) {
    bool resume = pass == 0 && parent == Cursor.Parent;
    DataDescListIt it = resume ? Cursor.At : parent->getChildrenBegin();
    size_t offset = resume ? Cursor.Offset : 0;
    for (; it != end && *it != target; ++it) {
      ExDataDescription *c = asEx(*it);
      if (c && !c->getRedefines())
        offset += getSpan(c);
    }
    if (it == end && resume)
      continue;
    Cursor = {parent, it, offset};
    return offset;
  }
  return 0;
}

size_t SizeCalculator::getOffSet(ExDataDescription *item) {
  if (item->getOffSet() != UINT64_MAX)
    return item->getOffSet();
  ExDataDescription *parent = asEx(item->getParent());
  if (item->getLevelNum() == 88 || !parent)
    return 0;
  return getOffSet(parent) + siblingsBefore(item);
}

size_t SizeCalculator::getOffSetFromParent(ExDataDescription *item) {
  if (item->getOffSetFromParent() != UINT64_MAX)
    return item->getOffSetFromParent();
  if (item->getLevelNum() == 88 || !asEx(item->getParent()))
    return 0;
  return siblingsBefore(item);
}

} // namespace tarpan
