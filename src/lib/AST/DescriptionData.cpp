// Data description entries: construction, structure, search by name and the
// tree predicates the checker and the code generator ask.
#include "AST/DescriptionData.h"
#include "AST/DescriptionReport.h"

#include <cstdlib>

using namespace qmcob;

// The text of an OCCURS literal read as strtoll does; 0 without a literal.
static long long occursNumber(const NumericLiteralExpression *lit) {
  // Text that does not begin with a number also gives 0, so a result of 0 does not prove that the
  // literal is absent. Only the leading number is read, and a value beyond long long is held at
  // its limit.
  if (!lit)
    return 0;
  std::string text = lit->getData();
  return std::strtoll(text.c_str(), nullptr, 10);
}

long long ClauseOccurs::getMin() const { return occursNumber(Min); }
long long ClauseOccurs::getMax() const { return occursNumber(Max); }

DataDescription::DataDescription(Node *node) : Node(node) {}

DataDescription::DataDescription(
    Node *node, unsigned long level, Word *name, ClauseRedefines *redefines,
    ClauseBlankWhenZero *blankZero, ClauseExternal *external,
    ClauseGlobal *global, ClauseGroupUsage *groupUsage,
    ClauseJustified *justified, ClauseOccurs *occurs, ClausePicture *picture,
    ClauseSign *sign, ClauseSynchronized *sync, ClauseUsage *usage,
    ClauseValue *value, ClauseRenames *renames, ClauseDateFormat *dateFormat,
    DataDescription *parent, DataDescList *children)
    : Node(node), LevelNum(static_cast<std::uint32_t>(level)), DataName(name),
      Redefines(redefines), BlankZero(blankZero), External(external),
      Global(global), GroupUsage(groupUsage), Justified(justified),
      Occurs(occurs), Picture(picture), Sign(sign), Synchronized(sync),
      Usage(usage), Value(value), Renames(renames), DateFormat(dateFormat),
      Parent(parent), Children(children) {}

// A report entry answers with the VALUE clause of its own class. The cast rests on Type alone, so
// DESC_REPORT may stand only on an object that really is a ReportDataDescription, whose
// constructors set it.
ClauseValue *DataDescription::getValue() const {
  if (Type == DESC_REPORT)
    return static_cast<const ReportDataDescription *>(this)
        ->getReportValueClause();
  return Value;
}

// Climbs the Parent links. An entry without a parent is its own root, so the result is never null.
DataDescription *DataDescription::getRootDesc() {
  DataDescription *d = this;
  while (d->Parent)
    d = d->Parent;
  return d;
}

// The list is made on the first call, so a null GenDEList means that nothing was added yet.
void DataDescription::addGenDE(ReportDataDescription *d) {
  if (!GenDEList)
    GenDEList = new DataDescList();
  GenDEList->push_back(d);
}

// An entry called FILLER counts as unnamed, but the search goes on below it: a FILLER group over
// an item named TOTAL gives true. Condition-names count as well as children, and the overload for
// lists takes a null list as empty.
bool DataDescription::holdsNamedEntry(const DataDescription *d) {
  if (!d)
    return false;
  if (d->DataName && d->DataName->getWordData() != "FILLER")
    return true;
  return holdsNamedEntry(d->Children) || holdsNamedEntry(d->CondNameChildren);
}

bool DataDescription::holdsNamedEntry(const DataDescList *l) {
  if (l)
    for (const DataDescription *d : *l)
      if (holdsNamedEntry(d))
        return true;
  return false;
}

// Appends to `result` without clearing it, parents before children. A match ends the walk of its
// branch, so an item A below another item A is not reported. DataDivision::walkItems files entries
// by the same rule and in the same order, so a change here needs the same change there, or indexed
// and direct look-ups would differ.
void DataDescription::findItemByName(DataDescList *result,
                                     const std::string &name) {
  if (DataName && DataName->getWordData() == name) {
    if (result)
      result->push_back(this);
    return;
  }
  if (Children)
    for (DataDescription *child : *Children)
      child->findItemByName(result, name);
  if (CondNameChildren)
    for (DataDescription *cond : *CondNameChildren)
      cond->findItemByName(result, name);
}

// The expression is bound to this entry at once, so no later look-up by name is needed. Without
// `names` it carries no qualified word and is known by its data description alone.
DataIdentifierExpression *DataDescription::createExpression(WordList *names) {
  QualifiedWord *qual = names ? new QualifiedWord(getNode(), names) : nullptr;
  auto *expr = new DataIdentifierExpression(getNode(), qual, nullptr, nullptr);
  expr->setDataDescription(this);
  return expr;
}

// True when `pred` holds for the entry or any descendant through children.
template <typename Pred>
static bool anyInTree(const DataDescription *d, Pred pred) {
  if (pred(d))
    return true;
  if (d->getChildrenList())
    for (const DataDescription *child : *d->getChildrenList())
      if (anyInTree(child, pred))
        return true;
  return false;
}

// The entry itself is tested too, not just the items below it.
bool DataDescription::checkContainsOdo() const {
  return anyInTree(this, [](const DataDescription *d) {
    return d->getOccurs() && d->getOccurs()->isVariableTable();
  });
}

bool DataDescription::checkHaveOccurs() const {
  return anyInTree(this, [](const DataDescription *d) {
    return d->getOccurs() != nullptr;
  });
}

// A group answers only through its children, so a FILLER group of named DISPLAY items gives false.
// An elementary item counts when it is an index, a pointer or a filler.
bool DataDescription::checkHaveExceptInitData() const {
  if (isGroupItem()) {
    for (const DataDescription *child : *Children)
      if (child->checkHaveExceptInitData())
        return true;
    return false;
  }
  DataCategory cat = getDataCategory();
  if (cat == DC_INDEX || cat == DC_POINTER)
    return true;
  return isFiller(*this);
}
