/*
 * Links nested programs to their parent and finds a unit's name through its IDENTIFICATION
 * DIVISION, checking each pointer on the way.
 */
#include "Program.h"

namespace tarpan {

void SourceUnit::addNestedList(SourceUnit *unit) {
  if (!Nested)
    Nested = new SrcList();
  Nested->push_back(unit);
  unit->setParent(this);
}

std::string SourceUnit::getSourceUnitName() const {
  if (!IdDiv || !IdDiv->getProgramIDPara() ||
      !IdDiv->getProgramIDPara()->getProgramNameWord())
    return "";
  return IdDiv->getProgramIDPara()->getProgramNameWord()->getWordData();
}

} // namespace tarpan
