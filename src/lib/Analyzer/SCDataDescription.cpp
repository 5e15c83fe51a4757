// Checks of data description entries: the entry walk with its rewrites
// (FILLER names, condition-name entries, USAGE/GLOBAL/SIGN handed down, the
// first and last records, recording mode V), the level numbers and the
// clauses that need no section of their own.
#include "Analyzer/SemanticChecker.h"
#include "SCStmtSupport.h"

#include "AST/CompileOption.h"
#include "Analyzer/TopLevel.h"

#include "llvm/Support/Casting.h"

#include <algorithm>

#include <cctype>

using namespace qmcob;
using llvm::dyn_cast;
using llvm::dyn_cast_or_null;

namespace {

// The tables with OCCURS DEPENDING ON that one group may hold.
constexpr int MaxVariableTables = 1000;

// Neither level takes up storage of its own, so the placing of items in a group passes over them.
bool isLevel66Or88(const DataDescription &d) {
  return d.getLevelNum() == 66 || d.getLevelNum() == 88;
}

// Whether the entry has any clause a level-66 or level-88 entry may not have
// (RENAMES and VALUE are judged by the caller).
bool hasDescriptiveClause(const DataDescription &d) {
  return d.getRedefines() || d.getBlankZero() || d.getExternal() ||
         d.getGlobal() || d.getJustified() || d.getOccurs() ||
         d.getPicture() || d.getSign() || d.getSynchronized() || d.getUsage();
}

// Null while no source unit is current or the unit has no data division; callers test for it.
DataDivision *currentDataDivision() {
  SourceUnit *unit = TopLevel::getTopLevelInstance("")->getCurrentSourceUnit();
  return unit ? unit->getDataDivision() : nullptr;
}

// Records a WORKING-STORAGE record on the data division's chains of records
// with and without an initial value.
void recordFirstAndLast(DataDescription &desc) {
  DataDivision *data = currentDataDivision();
  if (!data)
    return;
  // The first record fills the first slot once and each later one overwrites the last slot:
  // records A, B, C without values leave A first and C last. A lone record sets the first slot and
  // leaves the last one alone.
  if (desc.haveValue()) {
    if (!data->getFirstDescWithValue())
      data->setFirstDescWithValue(&desc);
    else
      data->setLastDescWithValue(&desc);
    return;
  }
  if (!data->getFirstDesc())
    data->setFirstDesc(&desc);
  else
    data->setLastDesc(&desc);
}

// The DATE FORMAT patterns in pattern-type order, starting at type 1.
const char *const DatePatterns[] = {
#define QMCOB_DATE_PATTERN(Text) Text,
#include "AST/DatePatterns.def"
};

} // namespace

// Works depth first: a group hands its USAGE down, checks its children completely, and then judges
// its remaining clauses. The result speaks for the clause checks of this entry; what the level
// numbers and the children raise is found in errorHandler.
bool SemanticChecker::semanticCheck(DataDescription &desc) {
  bool ok = true;
  CompileOption *opt = CompileOption::getCompileOptionInstance();

  checkLevelNumber(desc);
  // Runs before the walk over the children, so that the walk meets items with storage and not the
  // condition-names that were moved off the list.
  check88LevelDataDescription(desc);

  if (!desc.getDataName())
    desc.setDataName(new Word(&desc, "FILLER", ""));

  if (desc.getRedefines()) {
    ok &= checkClauseRedifines(desc);
    DataDescription *object = desc.getRedefineObject();
    // In a group whose items follow one another it lies where the item it
    // redefines does.
    if (object && desc.getOffsetSize() < 0 && placingGroup &&
        desc.getParent() == placingGroup &&
        object->getParent() == placingGroup && object->getOffsetSize() >= 0)
      desc.setOffsetSize(object->getOffsetSize());
  }
  if (desc.getRenames())
    ok &= checkClauseRenames(desc);

  // An elementary item gets its size from PICTURE or USAGE. Entries with RENAMES, condition-names
  // and report entries are exempt.
  if (!desc.isGroupItem() && !desc.getPicture() && !desc.getUsage() &&
      !desc.getRenames() && desc.getLevelNum() != 88 &&
      desc.getType() != DESC_REPORT)
    errorHandler.PushError(ERR_3575, &desc);

  if (desc.isGroupItem()) {
    // Has to come before the children are checked: they then see the inherited USAGE in their own
    // clause checks, and a nested group can pass it on in its turn.
    if (desc.getUsage())
      ok &= checkClauseGroupUsage(desc);
    // Each item's offset follows from the one before it, unless SYNCHRONIZED
    // puts slack bytes before one: a group of thousands of items was placed
    // by adding up every item before each.
    bool plain = std::none_of(
        desc.getChildrenBegin(), desc.getChildrenEnd(),
        [](DataDescription *c) { return c->getSynchronized(); });
    // The last child that takes up room of its own, from which the next offset is measured.
    DataDescription *previous = nullptr;
    // Counts the direct children with DEPENDING ON. The test is for equality with the limit plus
    // one, so the message comes once, at table 1001, and is not repeated for table 1002 and later.
    int tables = 0;
    for (auto it = desc.getChildrenBegin(); it != desc.getChildrenEnd(); ++it) {
      DataDescription *child = *it;
      // The address of each item after a table of variable length adds up
      // the tables before it: a group of thousands of them would cost code
      // as the square of their number.
      if (child->getOccurs() && child->getOccurs()->getOdoName() &&
          ++tables == MaxVariableTables + 1) {
        errorHandler.PushError(ERR_4120, child, stmtcheck::entryName(*child),
                               tables, MaxVariableTables);
        ok = false;
      }
      // Marks each enclosing table, this group included, whose occurrences may need padding to
      // keep the item aligned. The mark is read further down, once the children are done.
      if (child->getSynchronized())
        for (DataDescription *d = &desc; d; d = d->getParent())
          if (d->getOccurs())
            d->setOccursSync(true);
      // The first item lies where its group does; an item that redefines
      // another lies where that one does, known once its REDEFINES is
      // checked.
      if (!plain || child->getOffsetSize() >= 0 || child->getRedefines())
        ;
      else if (previous && previous->getOffsetSize() >= 0)
        child->setOffsetSize(static_cast<int>(child->offsetFollowing(*previous)));
      else if (!previous && desc.getOffsetSize() >= 0)
        child->setOffsetSize(desc.getOffsetSize());
      // The recursion sets placingGroup for its own children, so the value is saved and put back
      // around it. It is null when a child has SYNCHRONIZED, which keeps a REDEFINES below from
      // taking the short way to its offset.
      DataDescription *outer = placingGroup;
      placingGroup = plain ? &desc : nullptr;
      semanticCheck(*child);
      placingGroup = outer;
      // An item that redefines another does not move the position on. With A at offset 0, B
      // REDEFINES A and then C, previous is still A, so C is placed behind A whatever the size of
      // B.
      if (!isLevel66Or88(*child) && !child->isRedefineSubject())
        previous = child;
    }
  }

  if (desc.getBlankZero())
    ok &= checkClauseBlank(desc);
  if (desc.getExternal())
    ok &= checkClauseExternal(desc);
  if (desc.getGlobal())
    ok &= checkClauseGlobal(desc);
  if (desc.getJustified())
    ok &= checkClauseJustified(desc);
  if (desc.getOccurs())
    ok &= checkClauseOccurs(desc);
  if (desc.getPicture())
    ok &= checkClausePicture(desc);
  if (desc.getSign()) {
    ok &= checkClauseSign(desc);
    // The group's SIGN reaches its items after they were checked: a separate
    // sign changes their sizes, so the offsets they keep are taken again.
    if (desc.isGroupItem())
      desc.keepOffsets();
  }
  if (desc.getSynchronized())
    ok &= checkClauseSynchronized(desc);
  if (desc.getUsage())
    ok &= checkClauseUsage(desc);

  // Without a VALUE clause, the INIT option has the entry looked at by checkInitSpace instead.
  if (desc.getValue())
    ok &= checkClauseValue(desc);
  else if (opt->isOptionInit())
    checkInitSpace(desc);

  // Only top-level records count here. EXTERNAL and REDEFINES entries are left out, as neither
  // brings new storage to this program's section.
  if (!desc.getParent() && desc.getStorageType() == STORAGE_WORKING &&
      !desc.getExternal() && desc.getLevelNum() != 88 && !desc.getRedefines())
    recordFirstAndLast(desc);

  // A record holding a table of variable length varies in length itself, so its file gets mode V
  // if no mode was given. Any other stated mode is kept, and determineRecordingModeV is called in
  // either case.
  if (!desc.getParent() && desc.getLevelNum() == 1 &&
      desc.getStorageType() == STORAGE_FILE && desc.getFileDescription() &&
      desc.checkContainsOdo()) {
    FileDescription *fd = desc.getFileDescription();
    if (!fd->getRecordingMode())
      fd->setRecordingMode(new ClauseRecordingMode(new Node(), RMT_V));
    else if (fd->getRecordingMode()->getRecordingType() == RMT_NONE)
      fd->getRecordingMode()->setRecordingType(RMT_V);
    determineRecordingModeV(desc, *fd);
  }

  // The mark is set by SYNCHRONIZED items below this entry, so it is complete only after the walk
  // over the children.
  if (desc.getOccursSync())
    ok &= addOccursSlackBytes(desc);
  if (desc.getDateFormat())
    ok &= checkClauseDateFormat(desc);
  // For entries the group's walk did not place. If a group has no offset yet when its walk starts,
  // its first child gets one here during its own check, and the following children are then
  // measured from that child.
  if (desc.getOffsetSize() < 0)
    desc.setOffsetSize(static_cast<int>(desc.getOffset()));

  // hasKnownCategory has to be asked before getDataCategory, since a RENAMES entry may refer to an
  // item that was not found.
  if (opt->isOptionDual() && desc.getLevelNum() == 1 && !desc.isGroupItem() &&
      hasKnownCategory(desc) && desc.getDataCategory() == DC_NUMERIC) {
    UsageType u = desc.getUsageType();
    if (u == USAGE_DISPLAY || u == USAGE_PACKED_DECIMAL || u == USAGE_COMP3)
      desc.setIsDualVar(true);
  }
  return ok;
}

// Goes through all its rules and reports each breach, except that the comparison of the children's
// levels ends at the first one.
bool SemanticChecker::checkLevelNumber(DataDescription &desc) {
  bool ok = true;
  unsigned long level = desc.getLevelNum();
  bool valid = (level >= 1 && level <= 49) || level == 66 || level == 77 ||
               level == 88;
  if (!valid) {
    errorHandler.PushError(ERR_3201, &desc);
    ok = false;
  }
  // A level-66 entry may carry RENAMES and nothing else, so VALUE is refused along with the
  // descriptive clauses.
  if (level == 66 && (hasDescriptiveClause(desc) || desc.getValue())) {
    errorHandler.PushError(ERR_3202, &desc);
    ok = false;
  }
  if (level == 66 && desc.isGroupItem()) {
    errorHandler.PushError(ERR_3203, &desc);
    ok = false;
  }
  if (level == 88 && !desc.getParent() && !desc.getCondNameParent()) {
    // This runs before a missing name is replaced by FILLER, so the name can be null.
    Word *name = desc.getDataName();
    errorHandler.PushError(ERR_4122, &desc,
                           name ? name->getWordData().c_str() : "");
    ok = false;
  }
  // Levels 1, 77 and 88 cannot stand below another item. Entries of usage INDEX are let through,
  // and condition-names have been detached from their parent by the time they get here.
  if ((level == 1 || level == 77 || level == 88) && desc.getParent() &&
      desc.getUsageType() != USAGE_INDEX) {
    errorHandler.PushError(ERR_3206, &desc);
    ok = false;
  }
  if (!desc.isGroupItem())
    return ok;
  // The first child is read without a test for the end, which relies on a group having at least
  // one child.
  auto it = desc.getChildrenBegin();
  unsigned long first = (*it)->getLevelNum();
  for (++it; it != desc.getChildrenEnd(); ++it) {
    unsigned long l = (*it)->getLevelNum();
    // The first child's level is the ceiling for its siblings: 10 followed by 05 passes, 05
    // followed by 10 does not. Level 66 is exempt because its number says nothing about nesting.
    if (l != 66 && l > first) {
      errorHandler.PushError(ERR_3203, &desc);
      return false;
    }
  }
  return ok;
}

// Takes the condition-names out of the children and attaches them to the item they describe,
// checking each on the way.
bool SemanticChecker::check88LevelDataDescription(DataDescription &desc) {
  if (!desc.isGroupItem())
    return true;
  bool ok = true;
  bool moved = false;
  // The children to keep are gathered in a second list, so nothing has to be erased from the one
  // the loop is walking.
  auto *rest = new DataDescList();
  for (auto it = desc.getChildrenBegin(); it != desc.getChildrenEnd(); ++it) {
    DataDescription *child = *it;
    if (child->getLevelNum() != 88) {
      rest->push_back(child);
      continue;
    }
    // A condition-name consists of its name and a VALUE: the VALUE is required and any other
    // clause is refused.
    if (hasDescriptiveClause(*child) || child->getRenames() ||
        !child->getValue()) {
      errorHandler.PushError(ERR_3205, child);
      ok = false;
      continue;
    }
    desc.addCondNameChildren(child);
    // Both links must change before the check below: without the condition-name parent
    // checkLevelNumber would raise ERR_4122, and with the ordinary parent still set it would raise
    // ERR_3206.
    child->setCondNameParent(&desc);
    child->removeParent();
    moved = true;
    semanticCheck(*child);
  }
  // The new list replaces the old one only if something was moved and no entry was refused;
  // otherwise the group keeps its list and the new one is deleted.
  if (moved && ok)
    desc.setChildrenList(rest);
  else
    delete rest;
  return ok;
}

// The tests are independent, so one entry can raise several messages: a group without a PICTURE
// gets both ERR_3208 and ERR_3209.
bool SemanticChecker::checkClauseBlank(DataDescription &desc) {
  bool ok = true;
  if (desc.isGroupItem()) {
    errorHandler.PushError(ERR_3208, &desc);
    ok = false;
  }
  UsageType u = desc.getUsageType();
  if (u != USAGE_DISPLAY && u != USAGE_NATIONAL) {
    errorHandler.PushError(ERR_3207, &desc);
    ok = false;
  }
  if (ClausePicture *pic = desc.getPicture()) {
    if (pic->hasSymbol(PICTURE_S) || pic->hasSymbol(PICTURE_ASTER)) {
      errorHandler.PushError(ERR_3210, &desc);
      ok = false;
    }
  } else {
    errorHandler.PushError(ERR_3209, &desc);
    ok = false;
  }
  return ok;
}

bool SemanticChecker::checkClauseExternal(DataDescription &desc) {
  bool ok = true;
  if (desc.getLevelNum() != 1) {
    errorHandler.PushError(ERR_3212, &desc);
    ok = false;
  }
  if (desc.getStorageType() != STORAGE_WORKING) {
    errorHandler.PushError(ERR_3213, &desc);
    ok = false;
  }
  return ok;
}

bool SemanticChecker::checkClauseGlobal(DataDescription &desc) {
  bool ok = true;
  if (desc.getLevelNum() != 1) {
    errorHandler.PushError(ERR_3214, &desc);
    ok = false;
  }
  DataDivision *data = currentDataDivision();
  // Said once for the entry, however many share its name; the names are
  // counted in one walk of the division, not one walk an entry.
  if (data && desc.getDataName() &&
      data->countItemsNamed(desc.getDataName()->getWordData()) > 1) {
    errorHandler.PushError(ERR_3215, &desc);
    ok = false;
  }
  // The clause goes to the direct children. They were checked before this point, so receiving it
  // does not bring them ERR_3214 for a level other than 1.
  if (desc.isGroupItem())
    for (auto it = desc.getChildrenBegin(); it != desc.getChildrenEnd(); ++it)
      (*it)->setGlobal(desc.getGlobal());
  return ok;
}

// False only for an entry described by RENAMES alone whose first renamed item was not resolved.
// Callers ask this before getDataCategory, which for such an entry would depend on that item.
bool SemanticChecker::hasKnownCategory(const DataDescription &desc) {
  ClauseRenames *renames = desc.getRenames();
  if (!renames || desc.isGroupItem() || desc.getPicture() || desc.getUsage() ||
      desc.getBlankZero())
    return true;
  auto *from = dyn_cast_or_null<DataIdentifierExpression>(renames->getFromData());
  return !from || from->getDataDescription();
}

bool SemanticChecker::checkClauseJustified(DataDescription &desc) {
  bool ok = true;
  if (desc.isGroupItem()) {
    errorHandler.PushError(ERR_3216, &desc);
    ok = false;
  }
  // An unknown category becomes DC_NONE and falls to the default, so an unresolved RENAMES does
  // not draw a second message here.
  switch (hasKnownCategory(desc) ? desc.getDataCategory() : DC_NONE) {
  case DC_NUMERIC:
  case DC_NUMERIC_EDITED:
  case DC_ALPHANUMERIC_EDITED:
  case DC_NATIONAL_EDITED:
  case DC_INDEX:
  case DC_POINTER:
  case DC_EXTERNAL_FLOATING_POINT:
  case DC_INTERNAL_FLOATING_POINT:
    errorHandler.PushError(ERR_3217, &desc);
    ok = false;
    break;
  default:
    break;
  }
  if (isLevel66Or88(desc)) {
    errorHandler.PushError(ERR_3218, &desc);
    ok = false;
  }
  return ok;
}

// With a null inherited clause the entry is judged on its own SIGN and each breach is reported.
// With a clause from a group, items it does not suit are skipped silently. For a group the result
// tells whether at least one item below accepted the clause.
bool SemanticChecker::checkSignElement(DataDescription *desc,
                                       ClauseSign *inherited) {
  // An item's own SIGN wins over the group's. It was already judged when the item itself was
  // checked, so it simply counts as a match.
  if (inherited && desc->getSign())
    return true;
  // A group's SIGN clause speaks only of its signed numeric DISPLAY and
  // NATIONAL items; the other items below the group are left as they are.
  if (inherited && !desc->isGroupItem()) {
    ClausePicture *pic = desc->getPicture();
    UsageType u = desc->getUsageType();
    if (!pic || !pic->isSigned() || (u != USAGE_DISPLAY && u != USAGE_NATIONAL))
      return false;
  }
  // Set before the descent, because the loop below passes on the clause this entry now holds.
  if (inherited)
    desc->setSign(inherited);
  if (desc->isGroupItem()) {
    // The |= calls the check for every child. A short-circuit || would stop at the first match and
    // leave the later items without the clause.
    bool any = false;
    for (auto it = desc->getChildrenBegin(); it != desc->getChildrenEnd(); ++it)
      any |= checkSignElement(*it, desc->getSign());
    return any;
  }
  ClausePicture *pic = desc->getPicture();
  if (!pic) {
    errorHandler.PushError(ERR_3267, desc);
    return false;
  }
  bool ok = true;
  if (!pic->isSigned()) {
    errorHandler.PushError(ERR_3270, desc);
    ok = false;
  }
  UsageType u = desc->getUsageType();
  if (u != USAGE_DISPLAY && u != USAGE_NATIONAL) {
    errorHandler.PushError(ERR_3271, desc);
    ok = false;
  }
  // An inherited clause can fail here too: the filter above admits NATIONAL items, but a separate
  // sign is refused for them.
  if (desc->getSign() && desc->getSign()->isSeperate() &&
      u == USAGE_NATIONAL) {
    errorHandler.PushError(ERR_3272, desc);
    ok = false;
  }
  return ok;
}

bool SemanticChecker::checkClauseSign(DataDescription &desc) {
  if (desc.isGroupItem()) {
    bool any = false;
    for (auto it = desc.getChildrenBegin(); it != desc.getChildrenEnd(); ++it)
      any |= checkSignElement(*it, desc.getSign());
    if (any)
      return true;
    errorHandler.PushError(ERR_3268, &desc);
    return false;
  }
  if (checkSignElement(&desc, nullptr))
    return true;
  // Follows the more specific message that checkSignElement has already raised for the same entry.
  errorHandler.PushError(ERR_3269, &desc);
  return false;
}

// Pushes the group's USAGE down one level. Under a COMP group, a child without USAGE receives the
// group's clause, while a child with DISPLAY raises ERR_3279, reported at the group. Deeper levels
// are reached when each nested group is checked.
bool SemanticChecker::checkClauseGroupUsage(DataDescription &desc) {
  bool ok = true;
  if (isLevel66Or88(desc)) {
    errorHandler.PushError(ERR_3277, &desc);
    ok = false;
  }
  ClauseUsage *usage = desc.getUsage();
  for (auto it = desc.getChildrenBegin(); it != desc.getChildrenEnd(); ++it) {
    DataDescription *child = *it;
    if (!child->getUsage()) {
      child->setUsage(usage);
    } else if (child->getUsage()->getType() != usage->getType()) {
      errorHandler.PushError(ERR_3279, &desc);
      ok = false;
    }
  }
  // The group gives up its clause once the children have it. Otherwise checkClauseUsage would run
  // for the group as well and ask for a PICTURE, which a group does not have.
  desc.setUsage(nullptr);
  return ok;
}

bool SemanticChecker::checkClauseUsage(DataDescription &desc) {
  bool ok = true;
  auto fail = [&](ErrorCode code) {
    errorHandler.PushError(code, &desc);
    ok = false;
  };
  if (isLevel66Or88(desc))
    fail(ERR_3277);
  UsageType u = desc.getUsageType();
  DataDescription *parent = desc.getParent();
  if (parent && parent->getUsage() && !desc.getIsCompilerMade() &&
      parent->getUsageType() != u)
    fail(ERR_3279);

  // The rules below depend on the category, so they are left out when it cannot be determined.
  if (!hasKnownCategory(desc))
    return ok;
  DataCategory cat = desc.getDataCategory();
  // First the usage is matched with the category. Usages not listed, such as NATIONAL or the
  // packed ones, pass without a test here.
  switch (u) {
  case USAGE_DISPLAY:
    switch (cat) {
    case DC_ALPHABETIC:
    case DC_ALPHANUMERIC:
    case DC_ALPHANUMERIC_EDITED:
    case DC_NUMERIC:
    case DC_NUMERIC_EDITED:
    case DC_EXTERNAL_FLOATING_POINT:
      break;
    default:
      fail(ERR_3278);
    }
    break;
  case USAGE_DISPLAY1:
    if (cat != DC_DBCS)
      fail(ERR_3278);
    break;
  case USAGE_INDEX:
    if (desc.getLevelNum() == 88)
      fail(ERR_3278);
    // An index item's format is fixed by its usage, so clauses that describe or fill a value have
    // no place on it.
    if (desc.getJustified() || desc.getPicture() || desc.getBlankZero() ||
        desc.getValue())
      fail(ERR_3278);
    break;
  case USAGE_POINTER:
  case USAGE_PROC_POINTER:
  case USAGE_FUNC_POINTER:
    if (desc.getLevelNum() == 88)
      fail(ERR_3278);
    break;
  default:
    break;
  }

  // These usages fix the size by themselves; each of the others needs a PICTURE to give the digits
  // or characters.
  switch (u) {
  case USAGE_COMP1:
  case USAGE_COMP2:
  case USAGE_INDEX:
  case USAGE_POINTER:
  case USAGE_PROC_POINTER:
  case USAGE_FUNC_POINTER:
    break;
  default:
    if (!desc.getPicture())
      fail(ERR_3340);
  }
  return ok;
}

bool SemanticChecker::checkClauseRenames(DataDescription &desc) {
  bool ok = true;
  if (desc.getLevelNum() != 66) {
    errorHandler.PushError(ERR_3261, &desc);
    ok = false;
  }
  ClauseRenames *renames = desc.getRenames();
  auto *fromExpr =
      dyn_cast_or_null<DataIdentifierExpression>(renames->getFromData());
  if (!fromExpr) {
    errorHandler.PushError(ERR_3262, &desc);
    return false;
  }
  // Resolves the name; the description read below is available only after this.
  if (!semanticCheck(*fromExpr, false, false))
    return false;
  DataDescription *first = fromExpr->getDataDescription();
  checkDataRenames(first);
  if (!renames->getToData())
    return ok;

  auto *toExpr = dyn_cast<DataIdentifierExpression>(renames->getToData());
  if (!toExpr) {
    errorHandler.PushError(ERR_3262, &desc);
    return false;
  }
  if (!semanticCheck(*toExpr, false, false))
    return false;
  DataDescription *second = toExpr->getDataDescription();
  checkDataRenames(second);
  // Compares the resolved entries, not the spelling, so one item named with different
  // qualification is still recognised as the same.
  if (second == first) {
    errorHandler.PushError(ERR_3263, toExpr);
    return false;
  }

  // The range walk needs the flat list of the section; only WORKING-STORAGE
  // has one while it is checked.
  DataDescList *flat = TopLevel::getTopLevelInstance("")->getCurrentFlatSection();
  if (!flat)
    return ok;
  // One pass in the order of declaration finds both ends and what lies between. With A, B, C
  // declared, RENAMES C THRU A meets A first and stops with metFirst still false, which gives
  // ERR_3262.
  bool metFirst = false;
  bool metSecond = false;
  for (DataDescription *d : *flat) {
    if (d == first) {
      metFirst = true;
      continue;
    }
    if (d == second) {
      metSecond = true;
      break;
    }
    // Only items strictly between the two ends get here. The ends themselves were tested for
    // OCCURS by checkDataRenames.
    if (metFirst && d->getOccurs() && d->getOccurs()->isVariableTable()) {
      errorHandler.PushError(ERR_3264, &desc);
      ok = false;
    }
  }
  // If the second item is not in this section's list, the order cannot be judged and nothing more
  // is reported.
  if (!metSecond)
    return ok;
  if (!metFirst) {
    errorHandler.PushError(ERR_3262, &desc);
    ok = false;
  }
  // The range may not end inside its own first item, so the parents of the second are searched for
  // the first.
  for (DataDescription *d = second->getParent(); d; d = d->getParent())
    if (d == first) {
      errorHandler.PushError(ERR_3263, toExpr);
      ok = false;
    }
  return ok;
}

bool SemanticChecker::checkDataRenames(DataDescription *item) {
  // An unresolved item is refused without a message of its own.
  if (!item)
    return false;
  bool ok = true;
  unsigned long level = item->getLevelNum();
  if (level == 1 || level == 66 || level == 77 || level == 88) {
    errorHandler.PushError(ERR_3265, item);
    ok = false;
  }
  // Starts at the item itself and climbs to the record, since an item inside a table is repeated
  // just as the table is. Each level with OCCURS gets its own message.
  for (DataDescription *d = item; d; d = d->getParent())
    if (d->getOccurs()) {
      errorHandler.PushError(ERR_3266, d);
      ok = false;
    }
  return ok;
}

bool SemanticChecker::checkClauseDateFormat(DataDescription &desc) {
  // With the DATEPROC option off the clause is dropped, so later steps treat the item as one
  // without a date format.
  if (!CompileOption::getCompileOptionInstance()->isOptionDateproc()) {
    desc.setDateFormat(nullptr);
    return true;
  }
  ClauseDateFormat *format = desc.getDateFormat();
  if (!format->getPatten())
    return true;
  const std::string &text = format->getPatten()->getWordData();
  // A pattern none of the known ones keeps type 0: it compares as a plain
  // date without windowing.
  for (size_t i = 0; i < sizeof(DatePatterns) / sizeof(DatePatterns[0]); ++i)
    if (text == DatePatterns[i]) {
      // Types count from 1 and the array from 0, so the first pattern gets type 1. The order of
      // DatePatterns.def must therefore follow that of PattenType.
      format->setPattenType(static_cast<PattenType>(i + 1));
      break;
    }
  return true;
}
