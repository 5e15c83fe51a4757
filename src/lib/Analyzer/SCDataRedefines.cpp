// REDEFINES: the look-up of the redefined item among the entries before the
// redefining one, the link in both directions and the rules on the pair; and
// the RECORD clause sizes of files whose records hold OCCURS DEPENDING ON.
#include "Analyzer/SemanticChecker.h"

#include "AST/CompileOption.h"
#include "Analyzer/TopLevel.h"

#include "llvm/Support/Casting.h"

#include <algorithm>
#include <cstdlib>

using namespace qmcob;
using llvm::dyn_cast_or_null;

namespace {

// The entries among which the REDEFINES of `item` is looked up; null when
// the item's area has none.
DataDescList *candidateList(DataDescription &item) {
  if (DataDescription *parent = item.getParent())
    return parent->getChildrenList();
  if (item.getStorageType() == STORAGE_FILE)
    return item.getFileDescription() ? item.getFileDescription()->getRecordDesc()
                                     : nullptr;
  SourceUnit *unit = TopLevel::getTopLevelInstance("")->getCurrentSourceUnit();
  DataDivision *data = unit ? unit->getDataDivision() : nullptr;
  if (!data)
    return nullptr;
  switch (item.getStorageType()) {
  case STORAGE_WORKING:
    return data->getWorkSection();
  case STORAGE_LOCAL:
    return data->getLocalSection();
  case STORAGE_LINKAGE:
    return data->getLinkSection();
  default:
    return nullptr;
  }
}

NumericLiteralExpression *sizeLiteral(size_t size) {
  return new NumericLiteralExpression(new Node(), std::to_string(size));
}

long long literalValue(const NumericLiteralExpression *lit) {
  return std::strtoll(lit->getData().c_str(), nullptr, 10);
}

} // namespace

bool SemanticChecker::checkClauseRedifines(DataDescription &item) {
  if (item.getLevelNum() == 66 || item.getLevelNum() == 88) {
    errorHandler.PushError(ERR_3251, &item);
    return false;
  }
  auto *ident =
      dyn_cast_or_null<DataIdentifierExpression>(item.getRedefines()->getData());
  if (!ident || !ident->getQualifiedWord() ||
      ident->getQualifiedWord()->getNamesSize() == 0) {
    errorHandler.PushError(ERR_3253, &item);
    return false;
  }
  const std::string &name =
      (*ident->getQualifiedWord()->getNamesBegin())->getWordData();

  DataDescList *list = candidateList(item);
  if (!list) {
    errorHandler.PushError(ERR_3253, &item);
    return false;
  }
  auto pos = std::find(list->begin(), list->end(), &item);
  if (pos == list->end() || pos == list->begin()) {
    errorHandler.PushError(ERR_3253, &item);
    return false;
  }

  DataDescription *target = nullptr;
  for (auto it = pos; it != list->begin();) {
    --it;
    DataDescription *d = *it;
    if (!d->getDataName()) {
      errorHandler.PushError(ERR_3251, &item);
      return false;
    }
    if (d->getDataName()->getWordData() == name) {
      target = d;
      break;
    }
    if (it == list->begin()) {
      errorHandler.PushError(ERR_3251, &item);
      return false;
    }
  }

  DataDescription *previous = *std::prev(pos);
  if (previous != target) {
    DataDescription *prevObject = previous->getRedefineObject();
    bool sameObject =
        prevObject && (prevObject == target ||
                       (target->isRedefineSubject() &&
                        prevObject == target->getRedefineObject()));
    if (!sameObject) {
      errorHandler.PushError(ERR_3251, &item);
      return false;
    }
  }

  DataDescription *object = target;
  if (target->isRedefineSubject() || target->getRedefines()) {
    object = target->getRedefineObject();
    if (!object)
      return false;
  }
  item.setRedefineObject(object);
  object->addRedefineSubject(&item);

  bool ok = true;
  auto fail = [&](ErrorCode code) {
    errorHandler.PushError(code, &item);
    ok = false;
  };
  if (object->getLevelNum() == 66 || object->getLevelNum() == 88)
    fail(ERR_3254);
  if ((item.getOccurs() && item.getOccurs()->isVariableTable()) ||
      object->getOccurs())
    fail(ERR_3256);
  if (item.getExternal())
    fail(ERR_3255);
  if (object->getGlobal())
    fail(ERR_3257);
  if (object->getExternal() && object->getAllocSize() < item.getAllocSize())
    fail(ERR_3258);

  if (CompileOption::getCompileOptionInstance()->isOptionInit() &&
      item.getAllocSize() > object->getAllocSize())
    object->getRootDesc()->setHaveValue(true);
  return ok;
}

void SemanticChecker::determineRecordingModeV(DataDescription &record,
                                              FileDescription &fd) {
  size_t smallest = record.getMinAllocSize();
  size_t largest = record.getAllocSize();
  ClauseRecord *clause = fd.getRecord();
  if (!clause) {
    clause = new ClauseRecord(new Node(), sizeLiteral(smallest),
                              sizeLiteral(largest), false, nullptr);
    clause->setForDetermineV(true);
    fd.setRecord(clause);
    return;
  }
  if (!clause->getForDetermineV()) {
    clause->setForDetermineV(true);
    return;
  }
  if (!clause->getMaxLength() ||
      static_cast<long long>(largest) > literalValue(clause->getMaxLength()))
    clause->setMaxLength(sizeLiteral(largest));
  if (!clause->getMinLength() ||
      static_cast<long long>(smallest) < literalValue(clause->getMinLength()))
    clause->setMinLength(sizeLiteral(smallest));
}
