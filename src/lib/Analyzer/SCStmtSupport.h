// Small helpers that the statement and condition checks share: the current
// program's SPECIAL-NAMES paragraph and the data item behind an operand.
#ifndef QMCOB_ANALYZER_SCSTMTSUPPORT_H
#define QMCOB_ANALYZER_SCSTMTSUPPORT_H

#include "AST/AST.h"
#include "Analyzer/SemanticChecker.h"
#include "Analyzer/TopLevel.h"

#include "llvm/Support/Casting.h"

#include <iterator>
#include <string>
#include <vector>

namespace qmcob {
namespace stmtcheck {

// Whether an operand is an integer as a count, position or increment must
// be: a reference-modified item is alphanumeric, whatever the item is.
inline bool isWholeInteger(const Expression *e) {
  auto *id = llvm::dyn_cast<DataIdentifierExpression>(e);
  return !(id && id->getReferenceMod()) && e->isInteger();
}

// The program that the walk is in.
inline SourceUnit *currentUnit() {
  return TopLevel::getTopLevelInstance("")->getCurrentSourceUnit();
}

// The SPECIAL-NAMES paragraph that applies to the current program (its
// own, or that of the program containing it); null when there is none.
inline ParaSpecialNames *currentSpecialNames() {
  return SemanticChecker::getCurrentSpecialNames();
}

// The item of an operand that is a resolved data identifier; null else.
inline DataDescription *dataItem(const Expression *e) {
  auto *id = llvm::dyn_cast_or_null<DataIdentifierExpression>(e);
  return id ? id->getDataDescription() : nullptr;
}

// The entries of a list member as a vector; `begin` is not used when the
// list is empty (an absent list has size 0).
template <typename It>
std::vector<typename std::iterator_traits<It>::value_type> range(size_t n,
                                                                 It begin) {
  std::vector<typename std::iterator_traits<It>::value_type> out;
  out.reserve(n);
  for (size_t i = 0; i < n; ++i, ++begin)
    out.push_back(*begin);
  return out;
}

// The category of a checked operand as the statement checks test it;
// DC_NONE for an operand without one (file or report identifier, an
// unresolved name, a register without a category).
DataCategory categoryOf(const Expression *e);

// Whether an arithmetic expression computes in floating point: one of its
// operands is a floating-point item or literal.
bool computesFloat(const Expression *e);

// The category of the characters an operand holds: a reference-modified
// national or DBCS item keeps its item's, which categoryOf takes as
// alphanumeric.
inline DataCategory characterCategory(const Expression *e) {
  DataCategory c = categoryOf(e);
  DataDescription *item = dataItem(e);
  if (!item || c != DC_ALPHANUMERIC)
    return c;
  DataCategory own = item->getDataCategory();
  return own == DC_NATIONAL || own == DC_NATIONAL_EDITED || own == DC_DBCS
             ? own
             : c;
}

// The usage the characters of an item are held in: an elementary national
// item without a USAGE NATIONAL clause (PIC N, usage DISPLAY) holds
// national characters all the same, as its MOVE stores them.
inline UsageType characterUsage(const DataDescription *item) {
  UsageType u = item->getUsageType();
  DataCategory c = item->getDataCategory();
  if (u == USAGE_DISPLAY && !item->getChildrenSize() &&
      (c == DC_NATIONAL || c == DC_NATIONAL_EDITED))
    return USAGE_NATIONAL;
  return u;
}

// Whether a checked operand holds no number to compute with: an alphabetic,
// alphanumeric-edited, national or DBCS text, a pointer or NULL.
inline bool holdsNoNumber(const Expression *e) {
  switch (characterCategory(e)) {
  case DC_ALPHABETIC:
  case DC_ALPHANUMERIC_EDITED:
  case DC_NATIONAL:
  case DC_NATIONAL_EDITED:
  case DC_DBCS:
  case DC_POINTER:
    return true;
  default:
    return false;
  }
}

// Whether the operand's item, if it has to have one, was found: false only
// for a data identifier left unresolved by its check.
inline bool isResolved(const Expression *e) {
  auto *id = llvm::dyn_cast_or_null<DataIdentifierExpression>(e);
  return e && (!id || id->getDataDescription());
}

// Whether the operand is a data identifier of a group item.
inline bool isGroupOperand(const Expression *e) {
  DataDescription *item = dataItem(e);
  return item && item->isGroupItem();
}

// Whether the rules of MOVE allow `source` to be moved to `receiver`; the
// probe's own diagnostics are dropped, the caller names the implied move.
bool impliedMoveAllowed(Expression *source, IdentifierExpression *receiver);

// The name of an operand as written: the first word of a data name, the
// register's word, a literal's text.
std::string writtenName(const Expression *e);

// The name of an entry in a message: its own, else FILLER (the data check
// names the others so).
const char *entryName(const DataDescription &e);

// Whether a figurative constant was written as ALL literal. A symbolic
// character, which its check turns into ALL of its one character, was not:
// it stands wherever a figurative constant other than ALL may.
inline bool isWrittenAll(const FigurativeLiteralExpression *fig) {
  return fig->getFigurativeType() == FT_ALL && fig->getSymbolName().empty();
}

// Marks a procedure as the end of a performed range that a statement on
// `line` runs.
template <typename Proc> void markRangeEnd(Proc *p, unsigned line) {
  p->setIsPerformThru(true);
  p->setPerformLine(line);
}

// Resolves one procedure name of a performed range (SORT and MERGE
// procedures, XML PARSE processing procedure), a section first, and adds it
// to `range`; when `last` it is marked as the range end, and with `both`
// it is also the range's THRU procedure. False when it names no procedure.
bool addRangeProcedure(SemanticChecker &sc, ProcedureRange *range,
                       QualifiedWord *name, Statement *stmt, bool last,
                       bool both);

// The items named `name` in the unit's DATA DIVISION, or, when it has none,
// in the nearest enclosing program whose first such item lies in a GLOBAL
// record. Empty when there are none. The list is the division's own: it
// is not copied, as thousands of entries may share a name.
const DataDescList &findCandidates(SourceUnit *unit, const std::string &name);

// Whether `text` equals one of the null-terminated list `names`.
inline bool isOneOf(const std::string &text, const char *const *names) {
  for (; *names; ++names)
    if (text == *names)
      return true;
  return false;
}

} // namespace stmtcheck
} // namespace qmcob

// The entries of the list member `Stem` of `obj` as a vector.
#define QMCOB_LIST_OF(obj, Stem)                                               \
  ::qmcob::stmtcheck::range((obj).get##Stem##Size(),                           \
                            (obj).get##Stem##Size()                            \
                                ? (obj).get##Stem##Begin()                     \
                                : decltype((obj).get##Stem##Begin())())

#endif
