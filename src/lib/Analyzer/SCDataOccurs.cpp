// The OCCURS clause: bounds, KEY IS names qualified by their table, the index
// items of INDEXED BY names, and the DEPENDING ON object.
#include "Analyzer/SemanticChecker.h"

#include "Analyzer/TopLevel.h"

#include "llvm/Support/Casting.h"

using namespace qmcob;
using llvm::dyn_cast;
using llvm::dyn_cast_or_null;

namespace {

// Whether `ancestor` stands above `item` (the item itself excluded).
bool isBelow(const DataDescription *item, const DataDescription *ancestor) {
  for (const DataDescription *d = item->getParent(); d; d = d->getParent())
    if (d == ancestor)
      return true;
  return false;
}

// Whether `later` comes after `table` in the record they share: found
// after it in a walk of the record in source order. A redefinition of the
// record counts as another record.
bool followsInRecord(const DataDescription *later,
                     const DataDescription *table) {
  const DataDescription *root = table;
  while (root->getParent())
    root = root->getParent();
  const DataDescription *top = later;
  while (top->getParent())
    top = top->getParent();
  if (root != top)
    return false;
  // From the table upwards: a sibling of the table or of one of its groups
  // that follows it holds every item that comes later.
  for (const DataDescription *d = table; d->getParent(); d = d->getParent()) {
    const DataDescription *parent = d->getParent();
    bool after = false;
    for (auto it = parent->getChildrenBegin(); it != parent->getChildrenEnd();
         ++it) {
      if (*it == d) {
        after = true;
        continue;
      }
      if (after && (*it == later || isBelow(later, *it)))
        return !(*it)->getRedefines();
    }
  }
  return false;
}

bool isKeyUsage(UsageType u) {
  switch (u) {
  case USAGE_BINARY:
  case USAGE_COMP:
  case USAGE_COMP1:
  case USAGE_COMP2:
  case USAGE_COMP3:
  case USAGE_COMP4:
  case USAGE_COMP5:
  case USAGE_DISPLAY:
  case USAGE_DISPLAY1:
  case USAGE_NATIONAL:
  case USAGE_PACKED_DECIMAL:
    return true;
  default:
    return false;
  }
}

// Qualifies a key name written alone by the table and its ancestors.
void qualifyKeyName(DataIdentifierExpression &key, DataDescription &table) {
  QualifiedWord *qual = key.getQualifiedWord();
  if (!qual || qual->getNamesSize() != 1)
    return;
  Word *name = *qual->getNamesBegin();
  if (table.getDataName() &&
      name->getWordData() != table.getDataName()->getWordData())
    qual->addNames(table.getDataName());
  for (DataDescription *d = table.getParent(); d; d = d->getParent())
    if (d->getDataName())
      qual->addNames(d->getDataName());
  key.setQualifiedWord(qual);
}

// The index item of one INDEXED BY name, appended to WORKING-STORAGE.
DataDescription *makeIndexItem(Word *name, DataDescription &table) {
  auto *item = new DataDescription(new Node());
  item->setLevelNum(1);
  item->setUsage(new ClauseUsage(new Node(), USAGE_INDEX));
  item->setDataName(name);
  item->setIsCompilerMade();
  // The index is storage of its own: the table's group is its parent only
  // while names are qualified, and is not walked for its offset.
  item->setOffsetSize(0);
  if (table.getParent())
    item->setParent(table.getParent());
  SourceUnit *unit = TopLevel::getTopLevelInstance("")->getCurrentSourceUnit();
  if (unit && unit->getDataDivision()) {
    DataDivision *data = unit->getDataDivision();
    if (!data->getWorkSection())
      data->setWorkSection(new DataDescList());
    data->getWorkSection()->push_back(item);
  }
  return item;
}

} // namespace

bool SemanticChecker::checkClauseOccurs(DataDescription &desc) {
  bool ok = true;
  ClauseOccurs *occurs = desc.getOccurs();
  unsigned long level = desc.getLevelNum();
  if (level == 66 || level == 77 || level == 88) {
    errorHandler.PushError(ERR_3219, &desc);
    ok = false;
  }

  NumericLiteralExpression *max = occurs->getMaxExpr();
  if (!max) {
    errorHandler.PushError(ERR_3222, &desc);
    ok = false;
  } else {
    semanticCheck(*max);
    if (max->getLiteralType() != NLT_INTEGER) {
      errorHandler.PushError(ERR_3220, &desc);
      ok = false;
    }
    if (occurs->getMax() < 1) {
      errorHandler.PushError(ERR_3221, &desc);
      ok = false;
    }
  }
  if (NumericLiteralExpression *min = occurs->getMinExpr()) {
    semanticCheck(*min);
    if (min->getLiteralType() != NLT_INTEGER) {
      errorHandler.PushError(ERR_3220, &desc);
      ok = false;
    }
    if (occurs->getMin() < 0) {
      errorHandler.PushError(ERR_3223, &desc);
      ok = false;
    }
    if (occurs->getMax() <= occurs->getMin()) {
      errorHandler.PushError(ERR_3224, &desc);
      ok = false;
    }
  }

  if (occurs->getKeysSize() > 0) {
    size_t keyCount = 0;
    for (auto k = occurs->getKeysBegin(); k != occurs->getKeysEnd(); ++k) {
      Key *phrase = *k;
      keyCount += phrase->getDataListSize();
      if (keyCount > 12) {
        errorHandler.PushError(ERR_3232, &desc);
        ok = false;
      }
      if (phrase->getDataListSize() == 0)
        continue;
      for (auto n = phrase->getDataListBegin(); n != phrase->getDataListEnd();
           ++n) {
        auto *key = dyn_cast_or_null<DataIdentifierExpression>(*n);
        if (!key) {
          errorHandler.PushError(ERR_3226, &desc);
          ok = false;
          continue;
        }
        qualifyKeyName(*key, desc);
        if (!semanticCheck(*key, false, false)) {
          errorHandler.PushError(ERR_3496, key);
          ok = false;
          continue;
        }
        DataDescription *item = key->getDataDescription();
        if (!isKeyUsage(item->getUsageType())) {
          errorHandler.PushError(ERR_3228, &desc);
          ok = false;
        }
        if (item == &desc)
          continue;
        if (!isBelow(item, &desc)) {
          errorHandler.PushError(ERR_3225, &desc);
          return false;
        }
        if (item->getOccurs()) {
          errorHandler.PushError(ERR_3227, &desc);
          ok = false;
        }
        for (DataDescription *d = item->getParent(); d && d != &desc;
             d = d->getParent())
          if (d->getOccurs()) {
            errorHandler.PushError(ERR_3227, &desc);
            ok = false;
            break;
          }
      }
    }
  }

  if (occurs->getIndexListSize() > 0)
    for (auto i = occurs->getIndexListBegin(); i != occurs->getIndexListEnd();
         ++i) {
      auto *name = dyn_cast_or_null<DataIdentifierExpression>(*i);
      if (!name || !name->getQualifiedWord() ||
          name->getQualifiedWord()->getNamesSize() == 0)
        continue;
      DataDescription *item =
          makeIndexItem(*name->getQualifiedWord()->getNamesBegin(), desc);
      if (item->getParent())
        addIndexFreeList(item);
      name->setDataDescription(item);
    }

  IdentifierExpression *odo = occurs->getOdoName();
  if (!odo)
    return ok;
  for (DataDescription *d = desc.getParent(); d; d = d->getParent())
    d->setContainsOdo(true);
  auto *object = dyn_cast<DataIdentifierExpression>(odo);
  if (!object) {
    errorHandler.PushError(ERR_3230, &desc);
    return false;
  }
  if (!semanticCheck(*object, false, false))
    return false;
  DataDescription *item = object->getDataDescription();
  if (desc.getParent() && !item->getGlobal())
    for (DataDescription *d = desc.getParent(); d; d = d->getParent())
      if (d->getGlobal()) {
        errorHandler.PushError(ERR_3229, object);
        ok = false;
        break;
      }
  if (item->getDataCategory() != DC_NUMERIC || !object->isInteger()) {
    errorHandler.PushError(ERR_3230, &desc);
    ok = false;
  }
  if (item == &desc || isBelow(item, &desc)) {
    errorHandler.PushError(ERR_3231, &desc);
    ok = false;
  } else if (followsInRecord(item, &desc)) {
    // Its place would move with the number of occurrences it gives.
    auto name = [](const DataDescription *d) {
      return d->getDataName() ? d->getDataName()->getWordData()
                              : std::string("FILLER");
    };
    errorHandler.PushError(ERR_4107, object, name(item).c_str(),
                           name(&desc).c_str());
    ok = false;
  }
  return ok;
}
