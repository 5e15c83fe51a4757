// Checks of the REPORT SECTION: RD entries and their report groups, the
// layout bookkeeping of lines and columns, and the SOURCE, SUM and COUNT
// clauses with the items that the report writer needs at run time (page and
// line counters, SUM backups and indexes, COUNT counters, the date and time
// registers of a SOURCE).
#include "Analyzer/SemanticChecker.h"

#include "SCStmtSupport.h"

#include "llvm/Support/Casting.h"

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

using namespace qmcob;
using llvm::dyn_cast;
using llvm::dyn_cast_or_null;
using stmtcheck::currentUnit;
using stmtcheck::dataItem;
using stmtcheck::entryName;

static_assert(SR_RW_LINE_COUNTER == 30 && SR_RW_PAGE_COUNTER == 31 &&
                  SR_RW_CURRENT_DATE == 33 && SR_RW_TIME_OF_DAY == 34,
              "report register numbering");

namespace {

Word *newWord(const std::string &text) {
  return new Word(new Node(), text, "");
}

// A level-01 item made by the checker, every node at the default place.
DataDescription *makeItem(const std::string &name, const std::string &picture,
                          UsageType usage, bool global) {
  auto *d = new DataDescription(new Node());
  d->setLevelNum(1);
  if (!name.empty())
    d->setDataName(newWord(name));
  d->setPicture(new ClausePicture(new Node(), newWord(picture)));
  d->setUsage(new ClauseUsage(new Node(), usage));
  if (global)
    d->setGlobal(new ClauseGlobal(new Node()));
  return d;
}

// Gives an item the checker made storage in the WORKING-STORAGE of the
// program being checked.
void addWorkingItem(DataDescription *item) {
  SourceUnit *unit = currentUnit();
  if (DataDivision *data = unit ? unit->getDataDivision() : nullptr) {
    if (!data->getWorkSection())
      data->setWorkSection(new DataDescList());
    data->getWorkSection()->push_back(item);
  }
}

ReportDataDescription *rootOf(ReportDataDescription &e) {
  return static_cast<ReportDataDescription *>(e.getRootDesc());
}

// The report entries among the subordinates of `e`.
std::vector<ReportDataDescription *> reportChildren(DataDescription &e) {
  std::vector<ReportDataDescription *> out;
  if (e.getChildrenSize() > 0)
    for (auto it = e.getChildrenBegin(), end = e.getChildrenEnd(); it != end;
         ++it)
      if ((*it)->getType() == DESC_REPORT)
        out.push_back(static_cast<ReportDataDescription *>(*it));
  return out;
}

ReportDataDescription *firstChild(ReportDataDescription &e) {
  std::vector<ReportDataDescription *> kids = reportChildren(e);
  return kids.empty() ? nullptr : kids.front();
}

// The name of what an identifier names, in a message.
const char *identName(Expression *id) {
  if (DataDescription *item = dataItem(id))
    return entryName(*item);
  auto *sr = dyn_cast_or_null<SpecialRegisterIdentifierExpression>(id);
  if (sr && sr->getType() == SR_RW_LINE_COUNTER)
    return "LINE-COUNTER";
  if (sr && sr->getType() == SR_RW_PAGE_COUNTER)
    return "PAGE-COUNTER";
  return sr ? "a special register" : "?";
}

const std::string &firstName(const DataIdentifierExpression &d) {
  static const std::string None;
  QualifiedWord *q = d.getQualifiedWord();
  if (!q || q->getNamesSize() == 0)
    return None;
  return (*q->getNamesBegin())->getWordData();
}

// A nonnumeric first value of a VALUE clause; null otherwise.
NonNumericLiteralExpression *firstText(ClauseValue *value) {
  if (!value || value->getPhraseValSize() == 0)
    return nullptr;
  return dyn_cast_or_null<NonNumericLiteralExpression>(
      (*value->getPhraseValBegin())->getLiteral1());
}

template <typename T> T nth(size_t n, typename std::list<T>::iterator it) {
  std::advance(it, n);
  return *it;
}

std::vector<ReportDataDescription *> linesOf(ReportDataDescription *e) {
  return QMCOB_LIST_OF(*e, LineDescList);
}
std::vector<ReportDataDescription *> presentLinesOf(ReportDataDescription *e) {
  return QMCOB_LIST_OF(*e, PresentLineDescList);
}
std::vector<ReportDataDescription *> colsOf(ReportDataDescription *e) {
  return QMCOB_LIST_OF(*e, ColDescList);
}

const std::string *dataNameOf(Expression *e) {
  DataDescription *item = dataItem(e);
  return item && item->getDataName() ? &item->getDataName()->getWordData()
                                     : nullptr;
}

// The VARYING phrases of an entry: those of its OCCURS clause, then those
// of its LINE clause.
std::vector<VaryingPhrase *> varyingOf(ReportDataDescription &e) {
  std::vector<VaryingPhrase *> out;
  if (ClauseReportOccurs *o = e.getReportOccursClause())
    for (VaryingPhrase *v : QMCOB_LIST_OF(*o, VaryingList))
      out.push_back(v);
  if (ClauseLine *l = e.getLineClause())
    for (VaryingPhrase *v : QMCOB_LIST_OF(*l, VaryingList))
      out.push_back(v);
  return out;
}

const std::string &counterName(const VaryingPhrase *v) {
  static const std::string None;
  return v && v->getDataName() ? v->getDataName()->getWordData() : None;
}

// The report entry above `e`; null at a report group.
ReportDataDescription *reportParent(DataDescription &e) {
  DataDescription *p = e.getParent();
  return p && p->getType() == DESC_REPORT
             ? static_cast<ReportDataDescription *>(p)
             : nullptr;
}

// The line numbers of the lines a LINE entry prints: those its LINE clause
// lists, or for OCCURS n of a group entry with one LINE number that number
// and n - 1 more, each STEP (1 when absent) lines below the one before (an
// absolute number plus the distance, a relative one PLUS the distance).
std::vector<Expression *> repeatedLines(ReportDataDescription &e) {
  std::vector<Expression *> out = QMCOB_LIST_OF(*e.getLineClause(), NumbersList);
  int step = 1;
  int n = e.lineOccurrences(&step);
  if (out.size() != 1 || n < 2)
    return out;
  Expression *first = out.front();
  auto *plus = dyn_cast<ArithmeticExpression>(first);
  auto *number = dyn_cast_or_null<NumericLiteralExpression>(
      plus ? plus->getOperand1() : first);
  if (!number)
    return out;
  int at = std::atoi(number->getData().c_str());
  for (int k = 1; k < n; ++k) {
    if (plus)
      out.push_back(new ArithmeticExpression(
          first, AET_UNARY_PLUS,
          new NumericLiteralExpression(first, std::to_string(step)), nullptr,
          false));
    else
      out.push_back(
          new NumericLiteralExpression(first, std::to_string(at + k * step)));
  }
  return out;
}

// Numbers the SUM items of a report as the runtime numbers the totals it
// records while it clears printed footings: the items met by its walk of
// each group (lines, their items, then the items or lines governed by each
// WHEN and AFTER clause), one number for every plain SUM item met, the
// footings in the order a control break or TERMINATE clears them (from the
// most minor control up, then FINAL). A SUM of a SUM names the total by
// that number, so both sides must count the same items in the same order.
class SumNumbering {
public:
  void group(ReportDataDescription *g) {
    if (!Done.insert(g).second)
      return;
    for (ReportDataDescription *line : linesOf(g))
      this->line(line, nullptr);
  }

private:
  void line(ReportDataDescription *l, const ReportDataDescription *under) {
    size_t clauses = l == under ? 0
                                : l->getClausePresentWhenListSize() +
                                      l->getClausePresentAfterListSize();
    // A line with clauses is walked through them only.
    if (!clauses)
      for (ReportDataDescription *e : colsOf(l))
        item(e, under);
    for (size_t i = 0; i < clauses; ++i)
      governed(l);
  }
  void governed(ReportDataDescription *e) {
    std::vector<ReportDataDescription *> cols = colsOf(e);
    if (!cols.empty()) {
      for (ReportDataDescription *c : cols)
        item(c, e);
      return;
    }
    std::vector<ReportDataDescription *> lines = presentLinesOf(e);
    if (lines.empty())
      lines = linesOf(e);
    for (ReportDataDescription *l : lines)
      line(l, e);
  }
  void item(ReportDataDescription *e, const ReportDataDescription *under) {
    bool conditional = e != under && (e->getClausePresentWhenListSize() > 0 ||
                                      e->getClausePresentAfterListSize() > 0);
    if (conditional || !e->getSumClause() || !e->getPicture())
      return;
    ++Next;
    if (e->getSumIndex() == 0)
      e->setSumIndex(Next);
  }

  int Next = 0;
  std::set<ReportDataDescription *> Done;
};

void numberSums(ReportDescription &rd) {
  std::vector<ReportDataDescription *> footings =
      QMCOB_LIST_OF(rd, CFDescList);
  std::vector<IdentifierExpression *> controls;
  if (ClauseControl *c = rd.getControlClause())
    controls = QMCOB_LIST_OF(*c, ControlIdList);
  SumNumbering n;
  for (auto k = controls.rbegin(); k != controls.rend(); ++k) {
    const std::string *name = dataNameOf(*k);
    for (ReportDataDescription *g : footings) {
      ClauseType *type = g->getTypeClause();
      const std::string *own =
          type && type->getControlIdListSize()
              ? dataNameOf(*type->getControlIdListBegin())
              : nullptr;
      if (name && own && *name == *own) {
        n.group(g);
        break;
      }
    }
  }
  for (ReportDataDescription *g : footings)
    if (g->getTypeClause() && g->getTypeClause()->getReportFinal())
      n.group(g);
  for (ReportDataDescription *g : footings)
    n.group(g);
  for (ReportDataDescription *g : QMCOB_LIST_OF(rd, RecordList))
    n.group(g);
}

bool isControlOf(ReportDescription &rd, Expression *id) {
  DataDescription *item = dataItem(id);
  if (ClauseControl *c = rd.getControlClause())
    for (IdentifierExpression *control : QMCOB_LIST_OF(*c, ControlIdList))
      if (item && dataItem(control) == item)
        return true;
  return false;
}

// A PRESENT AFTER or a SUM ... RESET ON that names a control names one of
// its report's CONTROL identifiers: the runtime compares that control's
// value at each print, or clears the total when it breaks.
bool checkControlReferences(ErrorHandler &errors, ReportDescription &rd,
                            DataDescription &e) {
  bool ok = true;
  const char *report = rd.getReportName()->getWordData().c_str();
  if (e.getType() == DESC_REPORT) {
    auto &entry = static_cast<ReportDataDescription &>(e);
    for (ClausePresentAfter *a : QMCOB_LIST_OF(entry, ClausePresentAfterList))
      if (a->getControlId() && !isControlOf(rd, a->getControlId())) {
        DataDescription *item = dataItem(a->getControlId());
        errors.PushError(ERR_4005, a, item ? entryName(*item) : "?", report);
        ok = false;
      }
    ClauseType *type = entry.getTypeClause();
    if (type && (type->getTypeOption() == RTO_CONTROL_HEADING ||
                 type->getTypeOption() == RTO_CONTROL_FOOTING))
      for (IdentifierExpression *id : QMCOB_LIST_OF(*type, ControlIdList))
        if (id && !isControlOf(rd, id)) {
          DataDescription *item = dataItem(id);
          errors.PushError(ERR_4015, id, entryName(entry),
                           item ? entryName(*item) : "?", report);
          ok = false;
        }
    ClauseSum *sum = entry.getSumClause();
    if (sum && sum->getControlId() && !isControlOf(rd, sum->getControlId())) {
      DataDescription *item = dataItem(sum->getControlId());
      errors.PushError(ERR_4011, sum->getControlId(),
                       item ? entryName(*item) : "?", entryName(entry), report);
      ok = false;
    }
    ClauseControl *control = rd.getControlClause();
    if (sum && sum->getResetFinal() &&
        (!control || control->getControlOption() == RCT_NONE)) {
      errors.PushError(ERR_4018, sum, entryName(entry), report);
      ok = false;
    }
  }
  if (e.getChildrenSize() > 0)
    for (auto it = e.getChildrenBegin(), end = e.getChildrenEnd(); it != end;
         ++it)
      ok &= checkControlReferences(errors, rd, **it);
  return ok;
}

// A report item prints characters of one byte: a PICTURE of N or G
// symbols, which is USAGE NATIONAL or DISPLAY-1 without a USAGE clause,
// takes no DISPLAY item's place.
bool isDisplayItem(const ReportDataDescription &e) {
  DataCategory c = e.getDataCategory();
  return e.getUsageType() == USAGE_DISPLAY && c != DC_NATIONAL &&
         c != DC_NATIONAL_EDITED && c != DC_DBCS;
}

// The clauses that place a report entry, with the forms they take.
struct PositionClause {
  const char *Name;
  const char *Forms;
};
const PositionClause LineForms = {"LINE",
                                  "integers, PLUS integers and NEXT PAGE"};
const PositionClause ColumnForms = {"COLUMN",
                                    "integers from 1 and PLUS integers"};
const PositionClause NextGroupForms = {
    "NEXT GROUP", "an integer, PLUS an integer or NEXT PAGE"};

// Whether `e` is a numeric literal written as digits alone, after a + where
// `plus` allows one.
bool isUnsignedInteger(Expression *e, bool plus) {
  auto *number = dyn_cast_or_null<NumericLiteralExpression>(e);
  if (!number)
    return false;
  const std::string &text = number->getData();
  size_t i = plus && !text.empty() && text[0] == '+' ? 1 : 0;
  return i < text.size() &&
         text.find_first_not_of("0123456789", i) == std::string::npos;
}

// Whether a LINE, COLUMN or NEXT GROUP operand is an unsigned integer,
// after PLUS (or +) when it has one.
bool isPosition(Expression *e) {
  auto *plus = dyn_cast_or_null<ArithmeticExpression>(e);
  if (plus && plus->getArithmeticExprType() == AET_UNARY_PLUS)
    e = plus->getOperand1();
  return isUnsignedInteger(e, true);
}

// Refuses, at the operand, a position that is no unsigned integer (a
// figurative constant, a nonnumeric literal, a signed or decimal number).
bool checkPosition(ErrorHandler &errors, Expression *operand,
                   const PositionClause &clause,
                   const ReportDataDescription &e) {
  if (isPosition(operand))
    return true;
  errors.PushError(ERR_4023, operand, clause.Name, entryName(e), clause.Name,
                   clause.Forms);
  return false;
}

// The line number of a LINE clause of one absolute integer; -1 for any
// other LINE clause.
long absoluteLine(ReportDataDescription &e) {
  ClauseLine *line = e.getLineClause();
  if (!line || line->getNextPage() || line->getNumbersListSize() != 1)
    return -1;
  auto *n = dyn_cast_or_null<NumericLiteralExpression>(
      *line->getNumbersListBegin());
  if (!n || !isUnsignedInteger(n, false))
    return -1;
  const std::string &digits = n->getData();
  size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos)
    return 0;
  // A number longer than any page names no line that another could share.
  if (digits.size() - first > 9)
    return -1;
  return std::stol(digits.substr(first));
}

// A line entry printed as one line on no condition of its own: an absolute
// LINE, no PRESENT clause, no OCCURS.
bool plainLine(ReportDataDescription &e) {
  return absoluteLine(e) > 0 && e.getClausePresentWhenListSize() == 0 &&
         e.getClausePresentAfterListSize() == 0 && !e.getReportOccursClause();
}

// The PAGE clause takes an unsigned integer in each of its phrases: any
// other value is refused at its place.
const PositionClause PageForms = {
    "PAGE", "an integer in each of its LIMIT, HEADING, FIRST DETAIL, LAST "
            "DETAIL and FOOTING phrases"};

bool checkPageClause(ErrorHandler &errors, ReportDescription &rd) {
  ClausePageLimit *page = rd.getPageLimitClause();
  if (!page)
    return true;
  const std::string name =
      rd.getReportName() ? rd.getReportName()->getWordData() : "FILLER";
  bool ok = true;
  for (Expression *value :
       {page->getPageLimitExpr(), page->getHeadingExpr(),
        page->getFirstDetailExpr(), page->getLastDetailExpr(),
        page->getLastFootingExpr()}) {
    if (!value || isUnsignedInteger(value, false))
      continue;
    errors.PushError(ERR_4023, value, PageForms.Name, name.c_str(),
                     PageForms.Name, PageForms.Forms);
    ok = false;
  }
  return ok;
}

// A report entry's SIGN clause of the standard forms (LEADING or TRAILING,
// SEPARATE or not) is the entry's SIGN as in any data description: it sets
// where the sign of a signed numeric item stands, and a separate sign takes
// a character of its own. The entries below take theirs before any entry
// of the group is checked, as a group's SIGN reaches its items then.
void takeReportSigns(DataDescription *entry) {
  if (entry->getType() == DESC_REPORT) {
    ClauseReportSign *sign =
        static_cast<ReportDataDescription *>(entry)->getReportSignClause();
    if (sign && !sign->getLeadingLiteral() && !sign->getTrailingLiteral())
      entry->setSign(sign);
  }
  if (entry->getChildrenList())
    for (DataDescription *child : *entry->getChildrenList())
      takeReportSigns(child);
}

} // namespace

bool SemanticChecker::semanticCheck(ReportDescription &rd) {
  // A GLOBAL report may be bound by a file of a contained program, which
  // is checked later.
  if (!rd.getReportFileDesc() && !rd.getGlobal() && rd.getReportName()) {
    errorHandler.PushError(ERR_4013, &rd,
                           rd.getReportName()->getWordData().c_str());
    return false;
  }
  ClauseCode *code = rd.getCodeClause();
  if (code && !dyn_cast_or_null<NonNumericLiteralExpression>(
                  code->getCodeExpr())) {
    errorHandler.PushError(ERR_4022, code,
                           rd.getReportName()->getWordData().c_str());
    return false;
  }
  rd.setPageCount(makeItem("", "S9(6)", USAGE_BINARY, false));
  rd.setLineCount(makeItem("", "S9(6)", USAGE_BINARY, false));
  bool ok = checkPageClause(errorHandler, rd);
  for (ReportDataDescription *entry : QMCOB_LIST_OF(rd, RecordList)) {
    entry->setReportDescription(&rd);
    takeReportSigns(entry);
    ok &= semanticCheck(*entry);
  }
  if (rd.getControlClause())
    ok &= checkControlClause(rd);
  if (ok)
    for (ReportDataDescription *entry : QMCOB_LIST_OF(rd, RecordList))
      ok &= checkControlReferences(errorHandler, rd, *entry);
  if (ok)
    numberSums(rd);
  return ok;
}

bool SemanticChecker::checkControlClause(ReportDescription &rd) {
  bool ok = true;
  for (IdentifierExpression *id :
       QMCOB_LIST_OF(*rd.getControlClause(), ControlIdList)) {
    if (!id || !semanticCheck(*id)) {
      ok &= !id;
      continue;
    }
    DataDescription *item = dataItem(id);
    if (!item || item->getType() == DESC_REPORT || !item->getDataName()) {
      errorHandler.PushError(ERR_4014, id, identName(id),
                             rd.getReportName()->getWordData().c_str());
      ok = false;
    }
  }
  return ok;
}

bool SemanticChecker::semanticCheck(ReportDataDescription &e) {
  if (reportLineCopiesChecked.count(&e))
    return true;
  // The entry's clauses see its VARYING counters and those of the entries
  // it lies in.
  struct Scope {
    ReportDataDescription *&Slot;
    ReportDataDescription *Outer;
    ~Scope() { Slot = Outer; }
  } scope{reportVaryingEntry, reportVaryingEntry};
  reportVaryingEntry = &e;
  bool ok = true;
  // The data check descends into subordinates itself: it runs on top-level
  // entries and on line copies, which no data check has reached.
  if (!e.getParent() || reportLineCopies.count(&e))
    ok &= semanticCheck(static_cast<DataDescription &>(e));
  ok &= checkVaryingPhrases(e);
  if (!isDisplayItem(e)) {
    errorHandler.PushError(ERR_4003, &e);
    ok = false;
  }
  if (e.getSumClause() && (e.getSourceClause() || e.getValue() ||
                           e.getReportValueClause())) {
    errorHandler.PushError(ERR_4006, e.getSumClause(), entryName(e),
                           e.getSourceClause() ? "SOURCE" : "VALUE");
    return false;
  }
  if (e.getFunctionClause()) {
    errorHandler.PushError(ERR_4008, e.getFunctionClause(), entryName(e));
    return false;
  }
  if (ClauseNextGroup *next = e.getNextGroupClause())
    if (next->getIntegerExpr())
      ok &= checkPosition(errorHandler, next->getIntegerExpr(), NextGroupForms,
                          e);
  if (e.getTypeClause()) {
    ok &= checkTypeClause(e);
  } else if (!e.getParent() && e.getLevelNum() == 1 &&
             !reportLineCopies.count(&e)) {
    // Without TYPE the group is in none of the report's group lists: it
    // is never printed and has no storage.
    errorHandler.PushError(ERR_4117, &e, entryName(e));
    ok = false;
  }
  if (e.getLineClause()) {
    bool copied = !reportLineCopies.count(&e) && repeatedLines(e).size() > 1;
    ok &= checkLineClause(e);
    // A group of several lines is printed by its copies, one a line, which
    // have been checked with their entries.
    if (copied && e.isGroupItem())
      return ok;
  }
  if (e.getColumnClause())
    ok &= checkColumnClause(e);
  if (!e.getPicture())
    checkValueClause(e);
  if (e.getSumClause())
    ok &= checkSumClause(e);
  if (e.getCountClause())
    ok &= checkCountClause(e);
  if (e.getSourceClause())
    ok &= checkSourceClause(e);

  bool present = e.getClausePresentAfterListSize() > 0 ||
                 e.getClausePresentWhenListSize() > 0;
  for (ClausePresentAfter *a : QMCOB_LIST_OF(e, ClausePresentAfterList))
    ok &= checkPresentAfterClause(a, e);
  for (ClausePresentWhen *w : QMCOB_LIST_OF(e, ClausePresentWhenList))
    ok &= checkPresentWhenClause(w, e);
  // The subordinates of a PRESENT entry are checked once, under the entry
  // as the current head, however many PRESENT clauses it has.
  if (present) {
    if (e.isGroupItem())
      setCurrHeadForPresent(e);
    return ok;
  }
  if (!e.isGroupItem())
    return ok;
  // The end is read anew: line copies are appended while the loop runs.
  for (auto it = e.getChildrenBegin(); it != e.getChildrenEnd(); ++it) {
    if ((*it)->getType() != DESC_REPORT)
      continue;
    auto *child = static_cast<ReportDataDescription *>(*it);
    child->setReportDescription(e.getReportDescription());
    ok &= semanticCheck(*child);
  }
  return ok;
}

bool SemanticChecker::checkTypeClause(ReportDataDescription &e) {
  ReportDataDescription *root = rootOf(e);
  ReportDescription *rd = root->getReportDescription();
  ClauseType *type = e.getTypeClause();
  if (!rd)
    return true;
  switch (type->getTypeOption()) {
  case RTO_NONE:
    QM_UNREACHABLE("0");
  case RTO_REPORT_HEADING:
    rd->addRHDesc(root);
    return true;
  case RTO_PAGE_HEADING:
    rd->addPHDesc(root);
    return true;
  case RTO_DETAIL:
    rd->addDEDesc(root);
    return true;
  case RTO_PAGE_FOOTING:
    rd->addPFDesc(root);
    return true;
  case RTO_REPORT_FOOTING:
    rd->addRFDesc(root);
    return true;
  case RTO_CONTROL_HEADING:
  case RTO_CONTROL_FOOTING:
    break;
  default:
    return true;
  }
  if (type->getControlIdListSize() == 0 && !type->getReportFinal()) {
    ClauseControl *control = rd->getControlClause();
    size_t ids = control ? control->getControlIdListSize() : 0;
    if (ids == 1)
      type->addControlId(*control->getControlIdListBegin());
    else if (control &&
             (ids == 0 || control->getControlOption() == RCT_REPORT ||
              control->getControlOption() == RCT_FINAL))
      type->setReportFinal(true);
  }
  for (IdentifierExpression *id : QMCOB_LIST_OF(*type, ControlIdList))
    if (!id || !semanticCheck(*id))
      return false;
  if (type->getTypeOption() == RTO_CONTROL_HEADING)
    rd->addCHDesc(root);
  else
    rd->addCFDesc(root);
  return true;
}

bool SemanticChecker::checkLineClause(ReportDataDescription &e) {
  ReportDataDescription *root = rootOf(e);
  ReportDataDescription *head = root->getCurrHeadDesc();
  ClauseLine *line = e.getLineClause();
  ClauseType *type = root->getTypeClause();
  if (line->getNextPage() && type &&
      (type->getTypeOption() == RTO_PAGE_HEADING ||
       type->getTypeOption() == RTO_PAGE_FOOTING)) {
    errorHandler.PushError(
        ERR_4016, line,
        type->getTypeOption() == RTO_PAGE_HEADING ? "PAGE HEADING"
                                                  : "PAGE FOOTING",
        entryName(*root));
    return false;
  }
  bool ok = true;
  size_t numbers = line->getNumbersListSize();
  // The copies of a LINE of several numbers take theirs from the entry,
  // whose numbers have been checked.
  bool copy = reportLineCopies.count(&e) > 0;
  for (Expression *n : QMCOB_LIST_OF(*line, NumbersList)) {
    if (!n)
      continue;
    if (copy || checkPosition(errorHandler, n, LineForms, e))
      ok &= semanticCheck(*n);
    else
      ok = false;
  }
  if (!reportLineCopies.count(&e) && repeatedLines(e).size() > 1)
    return makeMultipleLines(e) && ok;
  if (numbers == 1 || line->getNextPage()) {
    // An entry at the absolute line that the last line of its group
    // stands on continues that line: its items join the line's, and no
    // line more is counted.
    ReportDataDescription *last =
        head->getLineDescListSize()
            ? *std::prev(head->getLineDescListEnd())
            : nullptr;
    if (ok && last && last != &e && root->getCurrLineDesc() == last &&
        !reportLineCopies.count(&e) && !reportLineCopies.count(last) &&
        plainLine(e) && plainLine(*last) &&
        absoluteLine(e) == absoluteLine(*last))
      return ok;
    head->addLineDesc(&e);
    root->setCurrLineDesc(&e);
  }
  return ok;
}

// Whether an entry takes its place after the one before it: it neither
// redefines nor is redefined and takes storage.
static bool plainCopy(const DataDescription &item) {
  return !item.isRedefineSubject() && !item.isRedefineObject() &&
         item.getLevelNum() != 66 && item.getLevelNum() != 88;
}

bool SemanticChecker::makeMultipleLines(ReportDataDescription &e) {
  ClauseLine *line = e.getLineClause();
  ReportDataDescription *root = rootOf(e);
  ReportDataDescription *head = root->getCurrHeadDesc();
  std::vector<Expression *> numbers = repeatedLines(e);
  const size_t k = numbers.size();
  std::vector<ReportDataDescription *> subs = reportChildren(e);
  std::vector<ReportDataDescription *> copies(k + 1, nullptr);
  for (size_t n = k; n >= 1; --n) {
    auto *copy = new ReportDataDescription(static_cast<DataDescription *>(&e));
    copy->setStorageType(e.getStorageType());
    copy->setReportDescription(e.getReportDescription());
    copy->setLineOccurrence(static_cast<int>(n - 1));
    // The OCCURS stays for its VARYING counters; each line is printed on
    // the entry's conditions.
    copy->setReportOccursClause(e.getReportOccursClause());
    for (ClausePresentWhen *w : QMCOB_LIST_OF(e, ClausePresentWhenList))
      copy->addClausePresentWhen(w);
    for (ClausePresentAfter *a : QMCOB_LIST_OF(e, ClausePresentAfterList))
      copy->addClausePresentAfter(a);
    auto *copyLine = new ClauseLine(line);
    copyLine->addNumbers(numbers[n - 1]);
    copyLine->setVaryingList(line->getVaryingList());
    if (n == 1)
      copyLine->setNextPage(line->getNextPage());
    copy->setLineClause(copyLine);

    if (e.isGroupItem()) {
      auto *items = new DataDescList();
      for (ReportDataDescription *s : subs) {
        auto *item = new ReportDataDescription(static_cast<Node *>(s));
        item->setLevelNum(s->getLevelNum());
        item->setDataName(s->getDataName());
        item->setPicture(s->getPicture());
        item->setSign(s->getSign());
        item->setParent(copy);
        item->setStorageType(s->getStorageType());
        item->setReportDescription(s->getReportDescription());
        item->setColumnClause(s->getColumnClause());
        item->setBlankZero(s->getBlankZero());
        item->setJustified(s->getJustified());
        item->setSumClause(s->getSumClause());
        item->setCountClause(s->getCountClause());
        item->setReportOccursClause(s->getReportOccursClause());
        for (ClausePresentWhen *w : QMCOB_LIST_OF(*s, ClausePresentWhenList))
          item->addClausePresentWhen(w);
        for (ClausePresentAfter *a : QMCOB_LIST_OF(*s, ClausePresentAfterList))
          item->addClausePresentAfter(a);
        // One value or source a line; a single one serves every line.
        if (ClauseValue *value = s->getValue()) {
          size_t values = value->getPhraseValSize();
          if (values != k && values != 1) {
            errorHandler.PushError(ERR_4000, value);
            return false;
          }
          auto *one = new ClauseValue(
              value, new PhraseValList{nth<PhraseValue *>(
                         values == 1 ? 0 : n - 1, value->getPhraseValBegin())});
          item->setReportValueClause(new ClauseReportValue(one));
        } else if (ClauseSource *source = s->getSourceClause()) {
          size_t sources = source->getSourceExprListSize();
          if (sources != k && sources != 1) {
            errorHandler.PushError(ERR_4001, source);
            return false;
          }
          auto *one = new ClauseSource(source);
          one->addSourceExpr(nth<SourceClauseExpr *>(
              sources == 1 ? 0 : n - 1, source->getSourceExprListBegin()));
          one->setRounded(source->getRounded());
          item->setSourceClause(one);
        }
        items->push_back(item);
      }
      copy->setChildrenList(items);
    }
    copies[n] = copy;
  }
  // The copies are checked here, in line order, as entries of the group
  // (which gives their items storage); the group's own walk passes them.
  bool ok = true;
  DataDescList *siblings = head->getChildrenList();
  DataDescription *before =
      siblings && !siblings->empty() ? siblings->back() : nullptr;
  for (size_t n = 1; n <= k; ++n) {
    reportLineCopies.insert(copies[n]);
    head->addChildren(copies[n]);
  }
  for (size_t n = 1; n <= k; ++n) {
    // A copy lies after the one before it, whose offset is kept: the
    // offset is not added up again over the thousands of lines before.
    DataDescription *previous = n == 1 ? before : copies[n - 1];
    size_t at = previous && reportLineCopiesChecked.count(previous) &&
                        previous->getParent() == copies[n]->getParent() &&
                        plainCopy(*previous) && plainCopy(*copies[n])
                    ? copies[n]->offsetFollowing(*previous)
                    : copies[n]->getOffset();
    copies[n]->setOffsetSize(static_cast<int>(at));
    copies[n]->keepOffsets(at);
    ok &= semanticCheck(*copies[n]);
    reportLineCopiesChecked.insert(copies[n]);
  }
  // An item that is itself the lines prints its COLUMN on the first one.
  root->setCurrLineDesc(copies[1]);
  return ok;
}

bool SemanticChecker::checkColumnClause(ReportDataDescription &e) {
  ClauseColumn *column = e.getColumnClause();
  if (column->getNumbersListSize() == 0)
    return true;
  bool ok = true;
  for (Expression *n : QMCOB_LIST_OF(*column, NumbersList)) {
    if (!n)
      continue;
    if (!checkPosition(errorHandler, n, ColumnForms, e)) {
      ok = false;
      continue;
    }
    // Columns count from 1: an absolute COLUMN 0 names no column.
    auto *number = dyn_cast<NumericLiteralExpression>(n);
    if (number &&
        number->getData().find_first_not_of('0') == std::string::npos) {
      errorHandler.PushError(ERR_4023, n, ColumnForms.Name, entryName(e),
                             ColumnForms.Name, ColumnForms.Forms);
      ok = false;
      continue;
    }
    ok &= semanticCheck(*n);
  }
  rootOf(e)->getCurrLineDesc()->addColDesc(&e);
  return ok;
}

bool SemanticChecker::checkValueClause(ReportDataDescription &e) {
  if (!e.getColumnClause() || e.getPicture())
    return true;
  size_t length = 0;
  if (e.getClausePresentAfterListSize() == 0 &&
      e.getClausePresentWhenListSize() == 0) {
    if (!e.getValue()) {
      errorHandler.PushError(ERR_3246, &e);
      return false;
    }
    NonNumericLiteralExpression *text = firstText(e.getValue());
    if (!text)
      return true;
    length = text->getData().size();
  } else {
    // A printable item under PRESENT takes its length from a VALUE: without
    // one it would print nothing of no size.
    bool printable = !e.isGroupItem() && !e.getValue();
    if (e.getClausePresentWhenListSize() == 0) {
      if (!printable)
        return true;
    } else {
      // A PRESENT WHEN that carries no VALUE adds nothing to the length.
      for (ClausePresentWhen *w : QMCOB_LIST_OF(e, ClausePresentWhenList))
        if (NonNumericLiteralExpression *text = firstText(w->getValue()))
          length = std::max(length, text->getData().size());
    }
    if (length == 0 && printable) {
      std::string name =
          e.getDataName() ? e.getDataName()->getWordData() : "FILLER";
      errorHandler.PushError(ERR_4105, &e, name.c_str());
      return false;
    }
    // A figurative VALUE gives no length, as without PRESENT.
    if (length == 0 && e.getValue() && !firstText(e.getValue()))
      return true;
  }
  e.setPicture(new ClausePicture(
      &e, new Word(&e, "X(" + std::to_string(length) + ")", "")));
  return true;
}

// A SOURCE operand is moved into its entry by the rules of MOVE: what MOVE
// refuses is refused at the operand, with MOVE's message. An entry without
// PICTURE has no category to move into; NULL has no value for any.
static bool sourceMoveAllowed(ErrorHandler &eh, Expression *operand,
                              ReportDataDescription &e) {
  bool allowed;
  if (e.getPicture() || e.isGroupItem()) {
    allowed =
        stmtcheck::impliedMoveAllowed(operand, e.createExpression(nullptr));
  } else {
    auto *fig = dyn_cast<FigurativeLiteralExpression>(operand);
    allowed = !fig || fig->getFigurativeType() != FT_NULL;
  }
  if (!allowed)
    eh.PushError(ERR_3468, operand);
  return allowed;
}

// Steps 3 and 4 of both PRESENT clause checks: the SOURCE operands the
// clause carries; its FUNCTION is not checked.
static bool checkPresentSource(SemanticChecker &sc, ClauseSource *source,
                               ReportDataDescription &e) {
  bool ok = true;
  ReportDescription *rd = e.getRootDesc()->getReportDescription();
  for (SourceClauseExpr *op : QMCOB_LIST_OF(*source, SourceExprList)) {
    if (!op->getExpr())
      continue;
    sc.bindReportCounter(op->getExpr(), rd);
    ok &= sc.semanticCheck(*op->getExpr()) &&
          sourceMoveAllowed(sc.getErrorHandler(), op->getExpr(), e);
  }
  return ok;
}

bool SemanticChecker::checkPresentWhenClause(ClausePresentWhen *w,
                                             ReportDataDescription &e) {
  if (w->getFunction()) {
    errorHandler.PushError(ERR_4008, w->getFunction(), entryName(e));
    return false;
  }
  bool ok = true;
  if (w->getWhenType() != RPW_OTHER) {
    if (w->getControlId())
      ok &= semanticCheck(*w->getControlId());
    else if (w->getPresentCond())
      ok &= semanticCheck(*w->getPresentCond());
  }
  if (w->getValue())
    ok &= checkClauseValue(w->getValue());
  if (w->getSource())
    ok &= checkPresentSource(*this, w->getSource(), e);
  return ok;
}

bool SemanticChecker::checkPresentAfterClause(ClausePresentAfter *a,
                                              ReportDataDescription &e) {
  if (a->getFunction()) {
    errorHandler.PushError(ERR_4008, a->getFunction(), entryName(e));
    return false;
  }
  bool ok = true;
  if (a->getAfterType() == RPA_GROUP && !a->getValue() && !a->getSource()) {
    if (e.getSourceClause())
      a->setSource(e.getSourceClause());
    else if (e.getReportValueClause())
      a->setValue(e.getReportValueClause());
  }
  if (a->getControlId())
    ok &= semanticCheck(*a->getControlId());
  if (a->getSource())
    ok &= checkPresentSource(*this, a->getSource(), e);
  return ok;
}

bool SemanticChecker::setCurrHeadForPresent(ReportDataDescription &e) {
  ReportDataDescription *root = rootOf(e);
  ReportDataDescription *first = firstChild(e);
  bool swapped = false;
  if (e.getLineClause()) {
    e.setPrevHeadDesc(root->getCurrHeadDesc());
    root->setCurrHeadDesc(&e);
  } else if (first && first->getLineClause()) {
    ReportDataDescription *head = root->getCurrHeadDesc();
    head->addLineDesc(&e);
    if (&e == root) {
      root->swapLineDesc();
      swapped = true;
    }
    e.setPrevHeadDesc(head->getCurrHeadDesc());
    root->setCurrHeadDesc(&e);
  } else if (first && first->getColumnClause()) {
    e.setPrevHeadDesc(root->getCurrHeadDesc()->getCurrHeadDesc());
    root->setCurrHeadDesc(&e);
  }
  bool ok = true;
  for (auto it = e.getChildrenBegin(); it != e.getChildrenEnd(); ++it) {
    if ((*it)->getType() != DESC_REPORT)
      continue;
    auto *child = static_cast<ReportDataDescription *>(*it);
    child->setReportDescription(e.getReportDescription());
    ok &= semanticCheck(*child);
  }
  if (swapped)
    root->swapLineDesc();
  root->setCurrHeadDesc(
      static_cast<ReportDataDescription *>(e.getPrevHeadDesc()));
  e.setPrevHeadDesc(nullptr);
  return ok;
}

DataDescription *
SemanticChecker::findReportCounter(const std::string &name) const {
  for (ReportDataDescription *e = reportVaryingEntry; e; e = reportParent(*e))
    for (VaryingPhrase *v : varyingOf(*e))
      if (v->getCounterDesc() && counterName(v) == name)
        return v->getCounterDesc();
  return nullptr;
}

bool SemanticChecker::checkVaryingPhrases(ReportDataDescription &e) {
  std::vector<VaryingPhrase *> phrases = varyingOf(e);
  ClauseReportOccurs *occurs = e.getReportOccursClause();
  size_t fromOccurs = occurs ? occurs->getVaryingListSize() : 0;
  ClauseLine *line = e.getLineClause();
  bool ok = true;
  for (size_t i = 0; i < phrases.size(); ++i) {
    VaryingPhrase *v = phrases[i];
    // The copies of a LINE of several numbers share the phrases checked on
    // the entry they were made from.
    if (!reportVaryingChecked.insert(v).second)
      continue;
    const std::string &name = counterName(v);
    bool repeated = i < fromOccurs ? e.printedOccurrences() > 1 ||
                                         e.lineOccurrences() > 1
                                   : line && line->getNumbersListSize() > 1;
    if (!repeated) {
      // The counter is still made, so that its uses find it.
      errorHandler.PushError(ERR_4021, v, entryName(e), name.c_str());
      ok = false;
    }
    bool twice = findReportCounter(name) != nullptr;
    for (size_t k = 0; k < i && !twice; ++k)
      twice = counterName(phrases[k]) == name;
    if (twice) {
      errorHandler.PushError(ERR_4019, v, entryName(e), name.c_str());
      ok = false;
      continue;
    }
    auto taken = varyingNameTaken.try_emplace({currentUnit(), name}, false);
    if (taken.second)
      taken.first->second =
          !stmtcheck::findCandidates(currentUnit(), name).empty();
    if (taken.first->second) {
      errorHandler.PushError(ERR_4020, v, name.c_str(), entryName(e));
      ok = false;
      continue;
    }
    for (Expression *x : {v->getFromExpr(), v->getByExpr()})
      if (x && !semanticCheck(*x))
        ok = false;
    // An integer item of the program, named so that no source names it:
    // only the entries in the counter's scope reach it, by its own name.
    DataDescription *counter = makeItem(
        "_qmcob_varying_" + std::to_string(++reportCounters) + "_" + name,
        "S9(9)", USAGE_COMP5, false);
    addWorkingItem(counter);
    v->setCounterDesc(counter);
  }
  return ok;
}

// A LINE-COUNTER or PAGE-COUNTER register of a report entry names the
// entry's report unless it names one itself.
void SemanticChecker::bindReportCounter(Expression *expr,
                                        ReportDescription *rd) {
  auto *sr = dyn_cast_or_null<SpecialRegisterIdentifierExpression>(expr);
  if (!sr || !rd || sr->getReportExpr() ||
      (sr->getType() != SR_RW_LINE_COUNTER &&
       sr->getType() != SR_RW_PAGE_COUNTER))
    return;
  auto *report = new ReportIdentifierExpression(sr, rd->getReportName());
  report->setReportDescription(rd);
  sr->setReportExpr(report);
}

bool SemanticChecker::checkSourceDataIdent(DataDescription *base,
                                           DataIdentifierExpression &d) {
  const std::string &name = firstName(d);
  ReportDescription *rd = base ? base->getReportDescription() : nullptr;
  if (!rd || rd->getRecordListSize() == 0)
    return false;
  ReportItemsFound &cached = reportItemsByName[{rd, name}];
  std::uint64_t generation = DataDescription::hierarchyGeneration();
  size_t records = rd->getRecordListSize();
  if (!cached.Known || cached.Generation != generation ||
      cached.Records != records) {
    cached.Items.clear();
    rd->findRecordByName(&cached.Items, name);
    cached.Known = true;
    cached.Generation = generation;
    cached.Records = records;
  }
  const DataDescList &found = cached.Items;
  if (!d.getQualifiedWord() || d.getQualifiedWord()->getNamesSize() != 1 ||
      found.size() != 1 || found.front()->getType() != DESC_REPORT)
    return false;
  auto *item = static_cast<ReportDataDescription *>(found.front());
  if (item->getLineClause() || item->isGroupItem() || item->getTypeClause() ||
      !item->getPicture())
    return false;
  d.setDataDescription(item);
  return true;
}

void SemanticChecker::addReportDataDescToUsedInDecl(
    ReportDataDescription *e, DataIdentifierExpression *d) {
  DataDescription *item = d->getDataDescription();
  SubscriptModifier *subs = d->getSubscriptMod();
  if (!item || item->getUsedRDListSize() == 0 || !subs ||
      subs->getSubscriptSize() == 0)
    return;
  for (auto it = subs->getSubscriptBegin(), end = subs->getSubscriptEnd();
       it != end; ++it) {
    DataDescription *sub = dataItem(*it);
    if (sub && sub->getUsedRDListSize() > 0) {
      addUsedSrc(e);
      return;
    }
  }
}

bool SemanticChecker::checkSourceClause(ReportDataDescription &e) {
  ReportDataDescription *root = rootOf(e);
  ReportDescription *rd = root->getReportDescription();
  ClauseSource *source = e.getSourceClause();
  std::vector<SourceClauseExpr *> ops = QMCOB_LIST_OF(*source, SourceExprList);
  bool sums = false, values = false;
  for (SourceClauseExpr *op : ops) {
    sums |= op->getSourceExprType() == RSE_SUM;
    values |= op->getSourceExprType() != RSE_SUM;
  }
  if (sums && values) {
    errorHandler.PushError(ERR_4006, source, entryName(e), "SOURCE");
    return false;
  }
  for (SourceClauseExpr *op : ops) {
    if (op->getSourceExprType() == RSE_SUM) {
      auto *sum = new ClauseSum(op);
      if (op->getSumExpr())
        sum->addSumExpr(op->getSumExpr());
      checkSumClause(e, sum);
      e.setSumClause(sum);
      e.setSourceClause(nullptr);
      return true;
    }
    if (op->getSourceExprType() != RSE_EXPRESSION || !op->getExpr())
      continue;
    bindReportCounter(op->getExpr(), rd);
    auto *d = dyn_cast<DataIdentifierExpression>(op->getExpr());
    if (!d) {
      if (!semanticCheck(*op->getExpr()) ||
          !sourceMoveAllowed(errorHandler, op->getExpr(), e))
        return false;
      continue;
    }
    currentRD = rd;
    if (!checkSourceDataIdent(root, *d)) {
      const std::string &name = firstName(*d);
      Expression *checked = d;
      if (name == "CURRENT-DATE" || name == "TIME-OF-DAY") {
        bool date = name == "CURRENT-DATE";
        checked = new SpecialRegisterIdentifierExpression(
            d, date ? SR_RW_CURRENT_DATE : SR_RW_TIME_OF_DAY, nullptr,
            newWord(date ? "QMCOB-CURRENT-DATE" : "QMCOB-TIME-OF-DAY"), nullptr,
            nullptr, nullptr, nullptr);
        op->setExpr(checked);
      }
      if (!semanticCheck(*checked))
        return false;
    }
    addReportDataDescToUsedInDecl(&e, d);
    currentRD = nullptr;
    if (!sourceMoveAllowed(errorHandler, op->getExpr(), e))
      return false;
    ClauseType *type = root->getTypeClause();
    if (d->getDataDescription() && type && type->getTypeOption() == RTO_DETAIL)
      d->getDataDescription()->addGenDE(root);
  }
  return true;
}

bool SemanticChecker::checkSumClause(ReportDataDescription &e) {
  return checkSumClause(e, e.getSumClause());
}

bool SemanticChecker::checkSumClause(ReportDataDescription &e, ClauseSum *s) {
  if (!s || s->getSumExprListSize() == 0)
    return true;
  if (s->getControlId() && !semanticCheck(*s->getControlId()))
    return false;
  // The run time adds into a numeric or numeric-edited item only.
  DataCategory own = e.getDataCategory();
  if (own != DC_NUMERIC && own != DC_NUMERIC_EDITED && own != DC_NONE) {
    errorHandler.PushError(ERR_4112, s, entryName(e));
    return false;
  }
  bool ok = true;
  std::vector<SumClauseExpr *> groups = QMCOB_LIST_OF(*s, SumExprList);

  // Every UPON name is a DETAIL group of the report.
  for (SumClauseExpr *group : groups)
    for (Expression *upon : QMCOB_LIST_OF(*group, UponList)) {
      if (!upon || !semanticCheck(*upon))
        return false;
      DataDescription *named = dataItem(upon);
      auto *item = named && named->getType() == DESC_REPORT
                       ? static_cast<ReportDataDescription *>(named)
                       : nullptr;
      ClauseType *type = item ? item->getTypeClause() : nullptr;
      if (!type || type->getTypeOption() != RTO_DETAIL ||
          item->getRootDesc()->getReportDescription() !=
              e.getRootDesc()->getReportDescription()) {
        errorHandler.PushError(ERR_4010, upon, entryName(e),
                               named ? entryName(*named) : "?");
        return false;
      }
    }
  // The SUM base: the report group of the first UPON name, else the root.
  DataDescription *base = nullptr;
  if (groups.front()->getUponListSize() > 0)
    base = dataItem(*groups.front()->getUponListBegin())->getRootDesc();
  if (!base)
    base = e.getRootDesc();
  ReportDescription *rd = base->getReportDescription();

  for (SumClauseExpr *group : groups) {
    // Every operand of the group is checked and counts as used.
    for (Expression *name : QMCOB_LIST_OF(*group, NameList)) {
      if (!name)
        continue;
      if (name->getExprType() == ET_SPECIAL_REGISTER) {
        // The report writer adds no counter register into a sum.
        auto *sr = static_cast<SpecialRegisterIdentifierExpression *>(name);
        if (sr->getType() == SR_RW_LINE_COUNTER ||
            sr->getType() == SR_RW_PAGE_COUNTER) {
          errorHandler.PushError(ERR_4012, name,
                                 sr->getType() == SR_RW_LINE_COUNTER
                                     ? "LINE-COUNTER"
                                     : "PAGE-COUNTER",
                                 entryName(e));
          return false;
        }
        // Another register is added by its value, as a data item is.
        if (!semanticCheck(*name))
          return false;
        continue;
      }
      auto *d = dyn_cast<DataIdentifierExpression>(name);
      if (!d) {
        // A literal, a function or an expression has no value to add up.
        if (semanticCheck(*name)) {
          std::string text = stmtcheck::writtenName(name);
          if (text.empty())
            text = llvm::isa<FunctionIdentifierExpression>(name) ? "a function"
                   : llvm::isa<FigurativeLiteralExpression>(name)
                       ? "a figurative constant"
                       : "an expression";
          errorHandler.PushError(ERR_4007, name, text.c_str(), entryName(e));
        }
        return false;
      }
      currentRD = rd;
      if (!checkSourceDataIdent(base, *d) && !semanticCheck(*d))
        return false;
      addReportDataDescToUsedInDecl(&e, d);
      currentRD = nullptr;
      DataDescription *t = d->getDataDescription();
      DataCategory cat = t ? t->getDataCategory() : DC_NONE;
      if (cat == DC_INTERNAL_FLOATING_POINT ||
          cat == DC_EXTERNAL_FLOATING_POINT) {
        errorHandler.PushError(ERR_4017, d, entryName(*t), entryName(e));
        return false;
      }
      if (t && (t->isGroupItem() ||
                (cat != DC_NUMERIC && cat != DC_NUMERIC_EDITED))) {
        errorHandler.PushError(ERR_4007, d, entryName(*t), entryName(e));
        return false;
      }
      ClausePicture *own = e.getPicture();
      if (t && t->getPicture() && t->getPicture()->isSigned() && own &&
          !own->isSigned()) {
        DataCategory cat = e.getDataCategory();
        std::string sign = cat == DC_NUMERIC_EDITED ? "-"
                           : cat == DC_NUMERIC      ? "S"
                                                    : "";
        s->setSumDesc(makeItem("_qmcob_sum_backup",
                               sign + own->getExtendedPicture(),
                               e.getUsageType(), true));
      }
    }
  }
  return ok;
}

bool SemanticChecker::checkCountClause(ReportDataDescription &e) {
  ClauseCount *count = e.getCountClause();
  size_t counted = 0;
  for (CountClauseExpr *group : QMCOB_LIST_OF(*count, CountExprList))
    counted += group->getNameListSize();
  if (counted > 1) {
    errorHandler.PushError(ERR_4009, count, entryName(e));
    return false;
  }
  for (CountClauseExpr *group : QMCOB_LIST_OF(*count, CountExprList))
    for (Expression *name : QMCOB_LIST_OF(*group, NameList)) {
      if (!name || !semanticCheck(*name))
        return false;
      DataDescription *item = dataItem(name);
      if (!item || item->getType() != DESC_REPORT) {
        errorHandler.PushError(ERR_4002, name);
        return false;
      }
      auto *counted = static_cast<ReportDataDescription *>(item);
      std::string counterName =
          (counted->getDataName() ? counted->getDataName()->getWordData()
                                  : std::string()) +
          "_count_" + std::to_string(counted->getCountExprListSize());
      DataDescription *counter =
          makeItem(counterName, "9(10)", USAGE_DISPLAY, true);
      addWorkingItem(counter);
      Word *word = counter->getDataName();
      auto *ref = new DataIdentifierExpression(
          new Node(), new QualifiedWord(word, new WordList{word}), nullptr,
          nullptr);
      // The counter is the item just made: bound to it, not looked up by
      // a name that thousands of counters would each have to be told from.
      bindDataIdentifier(*ref, counter);
      count->addCountData(ref);
      counted->addCountExpr(ref);
    }
  return true;
}
