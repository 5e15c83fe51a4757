// Record sizes and record search of a file description.
#include "AST/DescriptionFile.h"

#include "AST/DivisionEnvironment.h"

#include <cstdlib>

using namespace qmcob;

// A RECORD clause literal read as atoi reads its text.
static int literalNumber(const NumericLiteralExpression *lit) {
  return std::atoi(lit->getData().c_str());
}

// The RECORD clause gives a starting value, which a larger record overrides: a bound of 80 with
// records of 60 and 100 bytes gives 100. A clause with only its first length uses that one as the
// bound.
int FileDescription::getMaxRecordSize() {
  int value = 0;
  if (Record) {
    NumericLiteralExpression *bound =
        Record->getMaxLength() ? Record->getMaxLength() : Record->getMinLength();
    if (bound)
      value = literalNumber(bound);
  }
  for (DataDescription *rec : RecordDescs) {
    int size = static_cast<int>(rec->getAllocSize());
    if (size > value)
      value = size;
  }
  return value;
}

// `set` tells a size not yet known from a real size of 0. With a clause minimum of 20 and records
// of 50 and 10 bytes the result is 10; with neither clause nor records it is 0.
int FileDescription::getMinRecordSize() {
  bool set = false;
  int value = 0;
  if (Record && Record->getMinLength()) {
    value = literalNumber(Record->getMinLength());
    set = true;
  }
  // A record with OCCURS DEPENDING ON counts at its fewest occurrences.
  for (DataDescription *rec : RecordDescs) {
    int size = static_cast<int>(rec->getMinAllocSize());
    if (!set || size < value) {
      value = size;
      set = true;
    }
  }
  return value;
}

bool FileDescription::findRecordByName(DataDescList *found,
                                       const std::string &name) {
  // The list may already hold items from other files, so success is judged by its growth. With a
  // null list the result is false.
  size_t before = found ? found->size() : 0;
  for (DataDescription *rec : RecordDescs)
    rec->findItemByName(found, name);
  return found && found->size() > before;
}

bool FileDescription::isPrintFile() const {
  FileOrganizationType org =
      FileControl ? FileControl->getOrganizationType() : FOT_SEQUENTIAL;
  // A file without a FILE-CONTROL entry passes this test as sequential.
  if (org != FOT_SEQUENTIAL && org != FOT_NONE)
    return false;
  return AdvancingWrite || Linage || Report;
}
