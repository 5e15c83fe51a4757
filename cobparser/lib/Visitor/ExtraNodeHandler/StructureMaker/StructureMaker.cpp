// The level-number hierarchy of the data division.
#include "StructureMaker.h"

#include <iostream>

namespace tarpan {

StructureMaker::StructureMaker(bool passErrorOption)
    : PassWalk(passErrorOption) {
  initialize();
}

// Setting ErrorOccured records the failure but does not stop the walk; a caller that has to stop
// must return by itself.
void StructureMaker::error(Node *n, std::string msg) {
  ErrorOccured = true;
  std::cerr << "redozivero analyzing error : " << n->getLocStringOrg() << " "
            << msg << std::endl;
}

void StructureMaker::invalidExpression(Expression *n) {
  error(n, "Invalid expression!");
}

// Only the data division of each program is structured, program by program.
void StructureMaker::visit(SourceUnit *n) {
  CurrentSourceUnit = n;
  walk(n->getDataDivision());
  walkNested(n);
}

// The list is replaced before it is walked, so that visit(FileDescription) stores its record
// hierarchy in the annotated copies. For the same reason the size and iterators are fetched again
// after setFileList.
void StructureMaker::visit(FileSection *n) {
  if (n->getFileSectionSize() > 0)
    n->setFileList(makeFileStructure(n->getFileSectionSize(),
                                     n->getFileSectionBegin(),
                                     n->getFileSectionEnd()));
  if (n->getFileSectionSize() > 0)
    walkRange(n->getFileSectionBegin(), n->getFileSectionEnd());
}

void StructureMaker::visit(FileDescription *n) {
  if (n->getRecordListSize() > 0) {
    DataDescList *roots = makeStructure(
        n->getRecordListSize(), n->getRecordListBegin(), n->getRecordListEnd());
    for (DataDescription *root : *roots) {
      if (!root || root->getExNodeType() != EX_NODE_TYPE_EXDATADESCRIPTION)
        continue;
      // Only the root records are linked to their file, while the storage area is handed down to
      // everything below them. EXEC blocks among the roots are not annotated entries and were
      // skipped above.
      static_cast<ExDataDescription *>(root)->setFileDesc(n);
      setAreaSection(root, DATA_FILE);
    }
    n->setOrderedList(roots);
  }
  walkOrderedList(n);
  walkFileClauses(n);
}

template <class S>
void StructureMaker::structureSection(S *section, unsigned size,
                                      DataDescListIt begin, DataDescListIt end,
                                      DataArea area) {
  // An empty section returns before setOrderedList, so its ordered list is left as it was.
  if (size == 0)
    return;
  DataDescList *roots = makeStructure(size, begin, end);
  for (DataDescription *root : *roots)
    if (root && root->getDescType() == DESC_NORMAL)
      setAreaSection(root, area);
  section->setOrderedList(roots);
}

void StructureMaker::visit(WorkingSection *n) {
  unsigned size = n->getWorkSectionSize();
  if (size > 0)
    structureSection(n, size, n->getWorkSectionBegin(), n->getWorkSectionEnd(),
                     DATA_WORK);
  walkOrderedList(n);
}

void StructureMaker::visit(LocalSection *n) {
  unsigned size = n->getLocalSectionSize();
  if (size > 0)
    structureSection(n, size, n->getLocalSectionBegin(),
                     n->getLocalSectionEnd(), DATA_LOCAL);
  walkOrderedList(n);
}

void StructureMaker::visit(LinkageSection *n) {
  unsigned size = n->getLinkSectionSize();
  if (size > 0)
    structureSection(n, size, n->getLinkSectionBegin(), n->getLinkSectionEnd(),
                     DATA_LINK);
  walkOrderedList(n);
}

// The clauses of a root; the entries below it are not walked in this pass.
void StructureMaker::visit(DataDescription *n) {
  if (n->getDescType() != DESC_NORMAL)
    return;
  walkDescriptionClauses(n);
}

static ExDataDescription *asEx(DataDescription *d) {
  if (!d || d->getExNodeType() != EX_NODE_TYPE_EXDATADESCRIPTION)
    return nullptr;
  return static_cast<ExDataDescription *>(d);
}

// Both directions are needed: findParent climbs the parent links while the tree is being built,
// and setAreaSection descends through the children.
static void adopt(ExDataDescription *parent, ExDataDescription *child) {
  child->setParent(parent);
  parent->addChild(child);
}

// The entry that a copy of level `level` is subordinate to, given the copy
// placed last; null when the level cannot be placed.
static ExDataDescription *findParent(ExDataDescription *prev, int level) {
  // A level-66 entry belongs to the whole record, so the climb starts at prev itself and ends at
  // the level 01. After a level 77, or with no previous entry, there is none and the result is
  // null.
  if (level == 66) {
    for (ExDataDescription *a = prev; a; a = asEx(a->getParent()))
      if (a->getLevelNum() == 1)
        return a;
    return nullptr;
  }
  if (!prev)
    return nullptr;
  int prevLevel = prev->getLevelNum();
  // A higher number nests under the previous entry. This also puts an 88 below the item it
  // follows, including a level 77.
  if (prevLevel < level)
    return prev;
  if (prevLevel == level)
    return asEx(prev->getParent());
  // After 01, 05, 10, a new 05 climbs from the 10 past the old 05, which is not lower, to the 01.
  // Levels need not match an earlier sibling: in 01, 10, 05 the 05 also lands under the 01. A
  // level 05 after a 77 finds no ancestor and gets null.
  for (ExDataDescription *a = asEx(prev->getParent()); a;
       a = asEx(a->getParent()))
    if (a->getLevelNum() < level)
      return a;
  return nullptr;
}

DataDescList *StructureMaker::makeStructure(unsigned size, DataDescListIt it,
                                            DataDescListIt end) {
  DataDescList *roots = new DataDescList();
  if (size == 0)
    return roots;
  ExDataDescription *prev = nullptr;
  for (; it != end; ++it) {
    DataDescription *entry = *it;
    if (!entry)
      continue;
    // EXEC blocks go to the roots uncopied, even in the middle of a record. prev is left alone, so
    // the entries that follow continue the same hierarchy.
    if (entry->isEXEC()) {
      roots->push_back(entry);
      continue;
    }
    ExDataDescription *curr = new ExDataDescription(entry, nullptr, nullptr);
    int level = curr->getLevelNum();
    bool placed = true;
    if (level == 1 || level == 77) {
      roots->push_back(curr);
    } else if (level == 66 || level == 88 || (level >= 2 && level <= 49)) {
      ExDataDescription *parent = findParent(prev, level);
      if (parent)
        adopt(parent, curr);
      else
        placed = false;
    } else {
      placed = false;
    }
    if (placed) {
      // Only a placed copy becomes prev. When errors are passed over, a rejected entry drops out
      // and the next is measured against the last good one: in 01, 50, 05 the 05 goes under the
      // 01.
      prev = curr;
      continue;
    }
    if (!PassErrorOption) {
      error(entry, "Invalid level number!");
      // The roots built so far are returned, not null, so callers can store the partial list;
      // ErrorOccured tells that it is incomplete.
      return roots;
    }
  }
  return roots;
}

// The recursion reaches every level below the entry. Entries that are not annotated copies have no
// area to set and are ignored.
void StructureMaker::setAreaSection(DataDescription *desc, DataArea area) {
  DataDescType type = desc->getDescType();
  if (type == DESC_EXEC_SQL || type == DESC_EXEC_SQL_INCLUDE ||
      type == DESC_EXEC_CICS)
    return;
  ExDataDescription *ex = asEx(desc);
  if (!ex)
    return;
  ex->setAreaSection(area);
  if (ex->getChildrenSize() == 0)
    return;
  for (auto c = ex->getChildrenBegin(), e = ex->getChildrenEnd(); c != e; ++c)
    if (*c)
      setAreaSection(*c, area);
}

// Null entries are dropped, so the result can be shorter than `size`. An empty input gives an
// empty list, never null.
FileDescList *StructureMaker::makeFileStructure(unsigned size,
                                                FileDescListIt it,
                                                FileDescListIt end) {
  FileDescList *copies = new FileDescList();
  if (size == 0)
    return copies;
  for (; it != end; ++it)
    if (*it)
      copies->push_back(new ExFileDescription(*it));
  return copies;
}

} // namespace tarpan
