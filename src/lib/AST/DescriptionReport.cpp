// Report group entries and report descriptions.
#include "AST/DescriptionReport.h"

#include <cstdlib>

using namespace qmcob;

ReportDataDescription::ReportDataDescription(Node *node)
    : DataDescription(node) {
  setType(DESC_REPORT);
}

// Makes a report entry from a plain one by handing over its level, clauses, parent and children as
// they are. The clauses are not cloned here, so both entries refer to the same clause objects.
ReportDataDescription::ReportDataDescription(DataDescription *item)
    : DataDescription(item) {
  setType(DESC_REPORT);
  setLevelNum(item->getLevelNum());
  setDataName(item->getDataName());
  setRedefines(item->getRedefines());
  setBlankZero(item->getBlankZero());
  setExternal(item->getExternal());
  setGlobal(item->getGlobal());
  setGroupUsage(item->getGroupUsage());
  setJustified(item->getJustified());
  setOccurs(item->getOccurs());
  setPicture(item->getPicture());
  setSign(item->getSign());
  setSynchronized(item->getSynchronized());
  setUsage(item->getUsage());
  setValue(item->getValue());
  setRenames(item->getRenames());
  setDateFormat(item->getDateFormat());
  setParent(item->getParent());
  setChildrenList(item->getChildrenList());
}

// How often an entry repeats across a line. The result is 1 when the entry does not repeat in this
// way, and `step` is then left untouched, so a caller must give it a value first or read it only
// for a result above 1.
int ReportDataDescription::printedOccurrences(int *step) const {
  const ClauseReportOccurs *o = ReportOccursClause;
  if (!o || SumClause || !ColumnClause || !o->getIntegerExpr())
    return 1;
  if (o->getOccursType() != ROT_STEP && o->getOccursType() != ROT_STEP_COLUMNS)
    return 1;
  // Without a maximum the minimum is the count: OCCURS 5 STEP 10 gives 5, with 10 in `step`.
  long long n = o->getMax() ? o->getMax() : o->getMin();
  if (n < 2 || n > MaxPrintedOccurrences)
    return 1;
  if (step)
    *step = std::atoi(o->getIntegerExpr()->getData().c_str());
  return static_cast<int>(n);
}

// The counterpart of printedOccurrences for a group repeated down the page. It needs a single LINE
// number without NEXT PAGE, no COLUMN clause and no DEPENDING ON name. As there, a result of 1
// leaves `step` unset.
int ReportDataDescription::lineOccurrences(int *step) const {
  const ClauseReportOccurs *o = ReportOccursClause;
  if (!o || !LineClause || LineClause->getNumbersListSize() != 1 ||
      LineClause->getNextPage() || ColumnClause || !isGroupItem() ||
      o->getOdoName())
    return 1;
  RptOccursType type = o->getOccursType();
  if (type != ROT_NONE && type != ROT_STEP && type != ROT_STEP_LINES)
    return 1;
  long long n = o->getMax() ? o->getMax() : o->getMin();
  if (n < 2 || n > MaxPrintedOccurrences)
    return 1;
  // Unlike the column form, a STEP is optional here, and its absence means that the occurrences
  // lie one line apart.
  if (step)
    *step = o->getIntegerExpr()
                ? std::atoi(o->getIntegerExpr()->getData().c_str())
                : 1;
  return static_cast<int>(n);
}

bool ReportDescription::findRecordByName(DataDescList *found,
                                         const std::string &name) {
  if (!RecordList)
    return false;
  // Only entries added by this call count, since `found` may arrive already filled.
  size_t before = found ? found->size() : 0;
  for (ReportDataDescription *entry : *RecordList)
    entry->findItemByName(found, name);
  return found && found->size() > before;
}
