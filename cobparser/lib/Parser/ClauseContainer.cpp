#include "ClauseContainer.h"

#include "DescriptionData.h"
#include "DescriptionReport.h"
#include "QmAssert.h"

namespace tarpan {

namespace {

typedef void (*EntryApplier)(DataDescription *, void *);
typedef void (*ReportApplier)(ReportDataDescription *, void *);

// The setter of an entry member for one clause class.
template <typename C, void (DataDescription::*Set)(C *)>
void applyEntry(DataDescription *e, void *v) {
  (e->*Set)(static_cast<C *>(v));
}

template <typename C, void (ReportDataDescription::*Set)(C *)>
void applyReport(ReportDataDescription *e, void *v) {
  (e->*Set)(static_cast<C *>(v));
}

// Clauses of a report group entry that live in its data description part.
template <typename C, void (DataDescription::*Set)(C *)>
void applyReportBase(ReportDataDescription *e, void *v) {
  (static_cast<DataDescription *>(e)->*Set)(static_cast<C *>(v));
}

#define ENTRY(Class, Setter) &applyEntry<Class, &DataDescription::Setter>
#define REPORT(Class, Setter) &applyReport<Class, &ReportDataDescription::Setter>
#define REPORT_BASE(Class, Setter)                                             \
  &applyReportBase<Class, &DataDescription::Setter>

// Setter of an ordinary entry by DataDescAttrType; null: only marked.
const EntryApplier EntryAppliers[DATA_ATTR_NONE + 1] = {
    ENTRY(ClauseExternal, setExternal),
    ENTRY(ClauseGlobal, setGlobal),
    ENTRY(ClauseSign, setSign),
    ENTRY(ClauseSynchronized, setSynchronized),
    ENTRY(ClauseRedefines, setRedefines),
    ENTRY(ClausePicture, setPicture),
    nullptr, // group usage
    ENTRY(ClauseUsage, setUsage),
    ENTRY(ClauseOccurs, setOccurs),
    ENTRY(ClauseJustified, setJustified),
    ENTRY(ClauseBlankWhenZero, setBlankZero),
    ENTRY(ClauseValue, setValue),
    ENTRY(ClauseRenames, setRenames),
    ENTRY(ClauseDateFormat, setDateFormat),
    ENTRY(ClauseBasedOn, setBasedOn),
    ENTRY(ClauseCharacterType, setCharacterType),
    ENTRY(ClausePrintingPosition, setPrintingPos),
    ENTRY(ClauseFujitsuType, setFujitsuType),
    ENTRY(ClauseTypeDef, setTypeDef),
    // The report kinds and DATA_ATTR_NONE have no member here.
};

// Setter of a report group entry by DataDescAttrType; null: ignored.
const ReportApplier ReportAppliers[DATA_ATTR_NONE + 1] = {
    nullptr, // external
    nullptr, // global
    nullptr, // sign
    nullptr, // synchronized
    nullptr, // redefines
    REPORT_BASE(ClausePicture, setPicture),
    nullptr, // group usage
    REPORT_BASE(ClauseUsage, setUsage),
    nullptr, // occurs
    REPORT_BASE(ClauseJustified, setJustified),
    REPORT_BASE(ClauseBlankWhenZero, setBlankZero),
    nullptr, // value
    nullptr, // renames
    nullptr, // date format
    nullptr, // based on
    nullptr, // character type
    nullptr, // printing position
    nullptr, // Fujitsu type
    nullptr, // typedef
    REPORT(ClauseType, setTypeClause),
    REPORT(ClauseNextGroup, setNextGroupClause),
    REPORT(ClauseGroupLimit, setGroupLimitClause),
    REPORT(ClauseRepeated, setRepeatedClause),
    REPORT(ClauseLine, setLineClause),
    REPORT(ClauseColumn, setColumnClause),
    REPORT(ClauseWrap, setWrapClause),
    REPORT(ClauseMultiple, setMultipleClause),
    REPORT(ClauseReportOccurs, setReportOccursClause),
    REPORT(ClauseReportSign, setReportSignClause),
    REPORT(ClauseRddStyle, setRddStyleClause),
    REPORT(ClausePresentAfter, setPresentAfterClause),
    REPORT(ClausePresentWhen, setPresentWhenClause),
    REPORT(RptMultipleValuesList, setMultipleValuesList),
    REPORT(ClauseSum, setSumClause),
    REPORT(ClauseCount, setCountClause),
    nullptr, // none
};

#undef ENTRY
#undef REPORT
#undef REPORT_BASE

// The kind of attr as a table index; a kind outside the enumeration is an
// internal fault of the grammar.
unsigned kindIndex(const DataDescriptionAttr<void *> *attr) {
  unsigned kind = static_cast<unsigned>(attr->getAttrType());
  QM_ASSERT(kind <= DATA_ATTR_NONE, "data description clause of no kind");
  return kind;
}

} // namespace

bool setDataDescClause(DataDescription *entry, DataAttrList *attributes) {
  QM_ASSERT(entry && attributes, "data description clauses without entry");
  bool seen[DATA_ATTR_NONE + 1] = {};
  for (DataDescriptionAttr<void *> *attr : *attributes) {
    unsigned kind = kindIndex(attr);
    if (seen[kind]) {
      if (kind == DATA_ATTR_NONE)
        continue;
      return false;
    }
    seen[kind] = true;
    if (EntryApplier apply = EntryAppliers[kind])
      apply(entry, attr->getValue());
  }
  return true;
}

void setReportDataDescClause(ReportDataDescription *entry,
                             DataAttrList *attributes) {
  QM_ASSERT(entry && attributes, "report entry clauses without entry");
  for (DataDescriptionAttr<void *> *attr : *attributes)
    if (ReportApplier apply = ReportAppliers[kindIndex(attr)])
      apply(entry, attr->getValue());
}

} // namespace tarpan
