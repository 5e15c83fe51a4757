// The report control record: the LLVM types of its eight records, the unit
// arrays below it, the initial constant and the declaration pass, which
// gives the records everything the source fixes (numbers, flags, kinds,
// pictures, names, addresses of the arrays and of the SUM and AFTER
// backups): as initial values where they are constants, else as stores
// where the report description is declared.
#include "Codegen/ReportVariables.h"

#include "AST/AST.h"
#include "Analyzer/TopLevel.h"
#include "Codegen/CGDecl.h"
#include "Codegen/CGEmit.h"
#include "Codegen/CGExpr.h"
#include "Codegen/FileVariables.h"
#include "Codegen/LiteralPool.h"
#include "QmAssert.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DataLayout.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Instruction.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>

using namespace llvm;

namespace qmcob {

namespace rcd {

namespace {

// The member forms of each record, from the field tables.
constexpr bool I = false, P = true;
#define QMCOB_RCD_FORM(name, kind) kind,
const bool RcdForms[] = {QMCOB_RCD_FIELDS(QMCOB_RCD_FORM)};
const bool ControlForms[] = {QMCOB_RCD_CONTROL_FIELDS(QMCOB_RCD_FORM)};
const bool RddForms[] = {QMCOB_RCD_RDD_FIELDS(QMCOB_RCD_FORM)};
const bool LineForms[] = {QMCOB_RCD_LINE_FIELDS(QMCOB_RCD_FORM)};
const bool ElemForms[] = {QMCOB_RCD_ELEM_FIELDS(QMCOB_RCD_FORM)};
const bool WhenForms[] = {QMCOB_RCD_WHEN_FIELDS(QMCOB_RCD_FORM)};
const bool AfterForms[] = {QMCOB_RCD_AFTER_FIELDS(QMCOB_RCD_FORM)};
const bool CountForms[] = {QMCOB_RCD_COUNT_FIELDS(QMCOB_RCD_FORM)};
const bool SumForms[] = {QMCOB_RCD_SUM_FIELDS(QMCOB_RCD_FORM)};
#undef QMCOB_RCD_FORM

struct RecordRow {
  const char *Name;
  const bool *Forms;
  unsigned Count;
};
const RecordRow Records[RK_COUNT_OF_KINDS] = {
    {"cob_rcd", RcdForms, std::size(RcdForms)},
    {"rcd_control_unit", ControlForms, std::size(ControlForms)},
    {"rcd_report_data_st", RddForms, std::size(RddForms)},
    {"rcd_line_unit", LineForms, std::size(LineForms)},
    {"rcd_elem_unit", ElemForms, std::size(ElemForms)},
    {"rcd_when_unit", WhenForms, std::size(WhenForms)},
    {"rcd_after_unit", AfterForms, std::size(AfterForms)},
    {"rcd_count_unit", CountForms, std::size(CountForms)},
    {"rcd_sum_unit", SumForms, std::size(SumForms)}};

// The members of a list of the AST (whose begin and end assert on a list
// that was never made) as a vector.
#define QMCOB_RPT_COLLECT(T, obj, Stem)                                        \
  ((obj)->get##Stem##Size()                                                    \
       ? std::vector<T>((obj)->get##Stem##Begin(), (obj)->get##Stem##End())    \
       : std::vector<T>())

bool isRegister(Expression *e, SpecialRegisterType t) {
  auto *sr = dyn_cast_or_null<SpecialRegisterIdentifierExpression>(e);
  return sr && sr->getType() == t;
}

// Whether the run time reads a source item's picture: to de-edit an edited
// item, and to read the value an external floating-point item shows.
bool readsPicture(const DataDescription *item) {
  DataCategory c = item->getDataCategory();
  return c == DC_NUMERIC_EDITED || c == DC_ALPHANUMERIC_EDITED ||
         c == DC_EXTERNAL_FLOATING_POINT;
}

// The usage code that `src_type` holds for a source item.
int usageCode(const DataDescription *item) {
  return static_cast<int>(item->getUsageType());
}

// The kind rows of a SOURCE operand shared by elements and WHEN/AFTER
// values: the two counters and items of the report section.
void classifySourceOperand(Expression *e, int &kind, bool &byAddress,
                           const DataDescription *&picture) {
  if (isRegister(e, SR_RW_PAGE_COUNTER)) {
    kind = REPORT_SRC_PC;
    return;
  }
  if (isRegister(e, SR_RW_LINE_COUNTER)) {
    kind = REPORT_SRC_LC;
    return;
  }
  DataDescription *item = dataItemOf(e);
  if (!item)
    return;
  if (readsPicture(item))
    picture = item;
  if (item->getType() == DESC_REPORT) {
    kind = REPORT_SRC_REPORT;
    byAddress = true;
  }
}

template <class Clause> AttachedValue attached(Clause *c) {
  AttachedValue v;
  if (c->getFunction()) {
    v.Kind = REPORT_SUM;
    return v;
  }
  if (ClauseSource *src = c->getSource()) {
    v.Kind = REPORT_SRC;
    if (src->getSourceExprListSize())
      for (auto it = src->getSourceExprListBegin(),
                end = src->getSourceExprListEnd();
           it != end; ++it) {
        Expression *e = (*it)->getExpr();
        if (!e)
          continue;
        classifySourceOperand(e, v.Kind, v.ByAddress, v.PictureItem);
        v.Source = e;
        v.SrcSign = zonedSignLayout(dataItemOf(e));
      }
    return v;
  }
  if (ClauseReportValue *value = c->getValue()) {
    v.Kind = REPORT_SRC;
    if (value->getPhraseValSize())
      v.Source = (*value->getPhraseValBegin())->getLiteral1();
  }
  return v;
}

} // namespace

DataDescription *dataItemOf(Expression *e) {
  auto *id = dyn_cast_or_null<DataIdentifierExpression>(e);
  return id ? id->getDataDescription() : nullptr;
}

bool placeCanMove(Expression *x) {
  auto *id = dyn_cast_or_null<DataIdentifierExpression>(x);
  if (!id || !id->getDataDescription())
    return false;
  if (id->getReferenceMod())
    return true;
  SubscriptModifier *subs = id->getSubscriptMod();
  if (!subs || !subs->getSubscriptSize())
    return false;
  for (auto it = subs->getSubscriptBegin(); it != subs->getSubscriptEnd();
       ++it)
    if (!isa_and_nonnull<NumericLiteralExpression>(*it))
      return true;
  return false;
}

unsigned groupMember(unsigned typeOption) {
  static const unsigned members[] = {0,     rcd::rh, rcd::ph, rcd::ch,
                                     rcd::de, rcd::cf, rcd::pf, rcd::rf};
  return typeOption < std::size(members) ? members[typeOption] : 0;
}

const unsigned GroupKindsInRecordOrder[7] = {
    RTO_REPORT_HEADING, RTO_PAGE_HEADING,  RTO_CONTROL_HEADING,
    RTO_DETAIL,         RTO_REPORT_FOOTING, RTO_PAGE_FOOTING,
    RTO_CONTROL_FOOTING};

std::vector<ReportDataDescription *> groupsOf(ReportDescription *r,
                                              unsigned typeOption) {
  using V = ReportDataDescription *;
  switch (typeOption) {
  case RTO_REPORT_HEADING:
    return QMCOB_RPT_COLLECT(V, r, RHDescList);
  case RTO_PAGE_HEADING:
    return QMCOB_RPT_COLLECT(V, r, PHDescList);
  case RTO_CONTROL_HEADING:
    return QMCOB_RPT_COLLECT(V, r, CHDescList);
  case RTO_DETAIL:
    return QMCOB_RPT_COLLECT(V, r, DEDescList);
  case RTO_CONTROL_FOOTING:
    return QMCOB_RPT_COLLECT(V, r, CFDescList);
  case RTO_PAGE_FOOTING:
    return QMCOB_RPT_COLLECT(V, r, PFDescList);
  case RTO_REPORT_FOOTING:
    return QMCOB_RPT_COLLECT(V, r, RFDescList);
  default:
    return {};
  }
}

std::vector<ReportDataDescription *> linesOf(ReportDataDescription *e) {
  return QMCOB_RPT_COLLECT(ReportDataDescription *, e, LineDescList);
}
std::vector<ReportDataDescription *> presentLinesOf(ReportDataDescription *e) {
  return QMCOB_RPT_COLLECT(ReportDataDescription *, e, PresentLineDescList);
}
int occurrencesOf(const ReportDataDescription *e, int *step) {
  return e->printedOccurrences(step);
}

int occurrenceAt(const std::vector<ReportDataDescription *> &cols, size_t i) {
  // colsOf() lists the occurrences of an entry one after the other.
  size_t first = i;
  while (first && cols[first - 1] == cols[i])
    --first;
  return static_cast<int>(i - first);
}

DataDescription *tableSource(ReportDataDescription *e, const ElemValue &v) {
  auto *id = dyn_cast_or_null<DataIdentifierExpression>(v.Source);
  DataDescription *item = id ? id->getDataDescription() : nullptr;
  if (v.IsSum || !item || !item->getOccurs() || occurrencesOf(e, nullptr) < 2)
    return nullptr;
  SubscriptModifier *subs = id->getSubscriptMod();
  return subs && subs->getSubscriptSize() ? nullptr : item;
}

std::vector<ReportDataDescription *> colsOf(ReportDataDescription *e) {
  std::vector<ReportDataDescription *> out;
  for (ReportDataDescription *c :
       QMCOB_RPT_COLLECT(ReportDataDescription *, e, ColDescList))
    out.insert(out.end(), static_cast<size_t>(occurrencesOf(c, nullptr)), c);
  return out;
}
std::vector<ClausePresentWhen *> whensOf(ReportDataDescription *e) {
  return QMCOB_RPT_COLLECT(ClausePresentWhen *, e, ClausePresentWhenList);
}
std::vector<ClausePresentWhen *> lineWhensOf(ReportDataDescription *line) {
  std::vector<ClausePresentWhen *> whens = whensOf(line);
  if (whens.size() < 2)
    return whens;
  std::vector<ReportDataDescription *> own =
      QMCOB_RPT_COLLECT(ReportDataDescription *, line, ColDescList);
  if (std::find(own.begin(), own.end(), line) != own.end())
    return {};
  return whens;
}
std::vector<ClausePresentAfter *> aftersOf(ReportDataDescription *e) {
  return QMCOB_RPT_COLLECT(ClausePresentAfter *, e, ClausePresentAfterList);
}
std::vector<Expression *> countsOf(ReportDataDescription *e) {
  return QMCOB_RPT_COLLECT(Expression *, e, CountExprList);
}
std::vector<Expression *> lineCountsOf(ReportDataDescription *line) {
  if (line->getTypeClause())
    return {};
  return countsOf(line);
}
std::vector<IdentifierExpression *> controlsOf(ReportDescription *report) {
  ClauseControl *c = report ? report->getControlClause() : nullptr;
  if (!c)
    return {};
  return QMCOB_RPT_COLLECT(IdentifierExpression *, c, ControlIdList);
}

ReportDescription *reportOf(ReportDataDescription *e) {
  if (ReportDescription *r = e->getReportDescription())
    return r;
  DataDescription *root = e->getRootDesc();
  return root ? root->getReportDescription() : nullptr;
}

ReportDataDescription *detailGroupOf(DataDescription *item,
                                     ReportDescription *report) {
  if (!item || !report || item->getType() != DESC_REPORT ||
      static_cast<ReportDataDescription *>(item)->getSumClause())
    return nullptr;
  DataDescription *root = item->getRootDesc();
  for (ReportDataDescription *g : groupsOf(report, RTO_DETAIL))
    if (g == root)
      return g;
  return nullptr;
}

// Whether the runtime reads an item's storage as MOVE does: of DISPLAY,
// binary, packed or floating-point usage, or a group.
static bool readableAtAddress(const DataDescription *item) {
  switch (item->getUsageType()) {
  case USAGE_DISPLAY1:
  case USAGE_INDEX:
  case USAGE_NATIONAL:
  case USAGE_POINTER:
  case USAGE_PROC_POINTER:
  case USAGE_FUNC_POINTER:
    return false;
  default:
    return true;
  }
}

// The data item of a register that the program stores into (TALLY,
// RETURN-CODE and the like), which a USE BEFORE REPORTING procedure may set
// as it sets a data item; null for any other operand.
static DataDescription *storedRegisterItem(Expression *e) {
  auto *sr = dyn_cast_or_null<SpecialRegisterIdentifierExpression>(e);
  if (!sr || sr->getIdent())
    return nullptr;
  switch (sr->getType()) {
  case SR_RETURN_CODE:
  case SR_SORT_CONTROL:
  case SR_SORT_CORE_SIZE:
  case SR_SORT_FILE_SIZE:
  case SR_SORT_MESSAGE:
  case SR_SORT_MODE_SIZE:
  case SR_SORT_RETURN:
  case SR_TALLY:
  case SR_XML_CODE:
    return sr->getDataDescription();
  default:
    return nullptr;
  }
}

// The group of an entry when it has a USE BEFORE REPORTING procedure; null
// otherwise.
static ReportDataDescription *groupWithDeclarative(ReportDataDescription *e) {
  DataDescription *root = e->getRootDesc();
  if (!root)
    root = e;
  if (root->getType() != DESC_REPORT ||
      static_cast<ReportDataDescription *>(root)->getDeclIndex() <= 0)
    return nullptr;
  return static_cast<ReportDataDescription *>(root);
}

// Whether a data item operand of a report entry can be read at its
// storage: not a report item, and of a usage the runtime reads there.
static bool storageOperand(const DataDescription *item) {
  return item && item->getType() != DESC_REPORT && readableAtAddress(item);
}

// Whether the SOURCE operand `source` of `e` is read from its storage when
// e's group is presented: the group has a USE BEFORE REPORTING procedure,
// which runs first and may change the item in any way (a MOVE of a group
// that holds it, a CALL, a PERFORM), and e takes its own value (no WHEN or
// AFTER clause of e brings a value of its own, read by the same way), and
// the runtime reads the item's storage.
static bool readAfterDeclarative(ReportDataDescription *e, Expression *source) {
  DataDescription *item = dataItemOf(source);
  if (!item)
    item = storedRegisterItem(source);
  if (!storageOperand(item) || !groupWithDeclarative(e))
    return false;
  for (ClausePresentWhen *w : whensOf(e))
    if (describeAttached(w).Kind != REPORT_NONE)
      return false;
  for (ClausePresentAfter *a : aftersOf(e))
    if (describeAttached(a).Kind != REPORT_NONE)
      return false;
  return true;
}

// The level-01 entry whose storage holds an item, through REDEFINES.
static const DataDescription *storageRoot(DataDescription *item) {
  DataDescription *root = item->getRootDesc();
  while (root && root->getRedefineObject())
    root = root->getRedefineObject()->getRootDesc();
  return root;
}

// Whether an item is, holds or lies in a table.
static bool inTable(const DataDescription *item) {
  if (item->checkHaveOccurs())
    return true;
  for (const DataDescription *p = item->getParent(); p; p = p->getParent())
    if (p->getOccurs())
      return true;
  return false;
}

// Whether an item shares storage with one of the report's controls: a
// footing's values are taken while the controls hold the values of the
// group that ends, so such an operand is read from its storage when the
// detail's values stand there again. Records of one file share their
// storage; items of a table are taken to share that of their record.
static bool overlapsControl(DataDescription *item, ReportDescription *report) {
  const DataDescription *root = storageRoot(item);
  if (!root)
    return false;
  for (IdentifierExpression *c : controlsOf(report)) {
    DataDescription *ci = dataItemOf(c);
    const DataDescription *croot = ci ? storageRoot(ci) : nullptr;
    if (!croot)
      continue;
    if (croot != root) {
      if (root->getFileDescription() &&
          root->getFileDescription() == croot->getFileDescription())
        return true;
      continue;
    }
    if (ci == item || inTable(item) || inTable(ci))
      return true;
    size_t a = item->getOffset(), b = ci->getOffset();
    if (a < b + ci->getAllocSize() && b < a + item->getAllocSize())
      return true;
  }
  return false;
}

// Every operand of every SUM group of an entry, in the order written.
static std::vector<SumOperand> sumOperands(ClauseSum *sum,
                                           ReportDescription *report) {
  std::vector<SumOperand> out;
  if (!sum->getSumExprListSize())
    return out;
  for (auto it = sum->getSumExprListBegin(), end = sum->getSumExprListEnd();
       it != end; ++it) {
    SumClauseExpr *group = *it;
    if (!group->getNameListSize())
      continue;
    for (auto n = group->getNameListBegin(), ne = group->getNameListEnd();
         n != ne; ++n) {
      DataDescription *item = dataItemOf(*n);
      SumOperand op;
      op.Source = *n;
      op.Item = item;
      op.Group = group;
      if (!item) {
        // A special register (the checker refuses the report's counters)
        // is added by its value; one the program stores into is read at
        // its storage, as a USE BEFORE REPORTING procedure may have left
        // it.
        if (DataDescription *reg = storedRegisterItem(*n)) {
          op.SrcType = usageCode(reg);
          op.SrcSign = zonedSignLayout(reg);
          op.AccessWay = 1;
        }
        if (isa_and_nonnull<SpecialRegisterIdentifierExpression>(*n))
          out.push_back(op);
        continue;
      }
      op.SrcType = usageCode(item);
      op.SrcSign = zonedSignLayout(item);
      op.AccessWay = item->getAccessWay();
      if (readsPicture(item))
        op.PictureItem = item;
      if (detailGroupOf(item, report)) {
        // A printable item of a DETAIL group: its value is added, read at
        // its address, each time its group is generated.
        op.ByAddress = true;
        op.AccessWay = std::max(op.AccessWay, 1);
      } else if (item->getType() == DESC_REPORT) {
        op.Kind = REPORT_SUM_REPORT;
        op.ByAddress = true;
        op.SumReferIndex =
            static_cast<ReportDataDescription *>(item)->getSumIndex();
      } else if (op.AccessWay == 0 && readableAtAddress(item) &&
                 overlapsControl(item, report)) {
        op.AccessWay = 1;
      }
      out.push_back(op);
    }
  }
  return out;
}

ElemValue describeElem(ReportDataDescription *e, ReportDescription *report) {
  ElemValue v;
  auto takeItem = [&](DataDescription *item) {
    v.SrcType = usageCode(item);
    v.SrcSign = zonedSignLayout(item);
    v.AccessWay = item->getAccessWay();
    if (readsPicture(item))
      v.PictureItem = item;
  };
  if (ClauseSum *sum = e->getSumClause()) {
    v.Kind = REPORT_SUM;
    v.IsSum = true;
    v.Sums = sumOperands(sum, report);
    // A DETAIL group adds its SUM operands when it is presented, after its
    // USE BEFORE REPORTING procedure, and the other groups add theirs after
    // the procedure of the DETAIL group presented: the operands that the
    // procedure may change are read at their storage then, the operands of
    // the DETAIL group all, those of other groups at places that can move.
    std::vector<ReportDataDescription *> details = groupsOf(report, RTO_DETAIL);
    ReportDataDescription *group = groupWithDeclarative(e);
    bool ownDetail =
        std::find(details.begin(), details.end(), group) != details.end();
    bool afterDetail =
        std::any_of(details.begin(), details.end(),
                    [](ReportDataDescription *d) { return d->getDeclIndex() > 0; });
    for (SumOperand &op : v.Sums)
      if (op.AccessWay == 0 && !op.ByAddress && storageOperand(op.Item) &&
          (ownDetail || (afterDetail && placeCanMove(op.Source))))
        op.AccessWay = 1;
    if (!v.Sums.empty()) {
      // The element record describes the first operand.
      const SumOperand &first = v.Sums.front();
      v.Kind = first.Kind;
      v.Source = first.Source;
      v.SrcType = first.SrcType;
      v.SrcSign = first.SrcSign;
      v.AccessWay = first.AccessWay;
      v.PictureItem = first.PictureItem;
      v.ByAddress = first.ByAddress;
      v.SumReferIndex = first.SumReferIndex;
    }
    return v;
  }
  if (ClauseSource *src = e->getSourceClause()) {
    v.Kind = REPORT_SRC;
    std::vector<IdentifierExpression *> controls = controlsOf(report);
    if (src->getSourceExprListSize())
      for (auto it = src->getSourceExprListBegin(),
                end = src->getSourceExprListEnd();
           it != end; ++it) {
        Expression *op = (*it)->getExpr();
        if (!op)
          continue;
        v.Source = op;
        const DataDescription *pic = nullptr;
        classifySourceOperand(op, v.Kind, v.ByAddress, pic);
        DataDescription *item = dataItemOf(op);
        if (!item)
          continue;
        takeItem(item);
        if (item->getType() != DESC_REPORT && item->isGroupItem())
          v.SrcType = 16;
        const Word *name = item->getDataName();
        for (IdentifierExpression *c : controls) {
          DataDescription *ci = dataItemOf(c);
          if (name && ci && ci->getDataName() &&
              ci->getDataName()->getWordData() == name->getWordData())
            v.Kind = REPORT_CTL;
        }
      }
    if (v.Kind == REPORT_SRC && v.AccessWay == 0 && !v.ByAddress &&
        readAfterDeclarative(e, v.Source)) {
      v.AccessWay = 1;
      // A register is then read at its storage as its item describes it.
      if (DataDescription *reg = storedRegisterItem(v.Source)) {
        v.SrcType = usageCode(reg);
        v.SrcSign = zonedSignLayout(reg);
      }
    }
    return v;
  }
  if (ClauseCount *count = e->getCountClause()) {
    v.Kind = REPORT_COUNT;
    // The counted operand is the counter the checker made for the named
    // group (it refuses more than one), not the group name itself.
    size_t counted = count->getCountDataListSize();
    Expression *first = counted ? *count->getCountDataListBegin() : nullptr;
    v.Source = first;
    if (DataDescription *item = dataItemOf(first)) {
      v.SrcType = usageCode(item);
      v.AccessWay = 1;
    }
  }
  return v;
}

void takeAttached(ElemValue &v, const AttachedValue *governing) {
  if (!governing || governing->Kind == REPORT_NONE)
    return;
  v.Kind = governing->Kind;
  v.Sums.clear();
  v.Source = governing->Source;
  v.ByAddress = governing->ByAddress;
  v.PictureItem = governing->PictureItem;
  v.SrcSign = governing->SrcSign;
}

AttachedValue describeAttached(ClausePresentWhen *c) { return attached(c); }
AttachedValue describeAttached(ClausePresentAfter *c) { return attached(c); }

// The constant members that the declaration pass gives the records it
// makes, by record global and unit (-1 for a global that is one unit);
// they become the globals' initial values, so that a report of thousands
// of items costs no entry code. Null outside the declaration pass.
using UnitMembers = std::map<std::pair<int, unsigned>, Constant *>;
std::map<GlobalVariable *, UnitMembers> *Declared = nullptr;

// Members that the runtime changes while it prints (the element kind that
// a WHEN sets, an AFTER's page state): stored in the entry code, so that
// each entry of the program starts from the declared value.
bool changedByRuntime(RecordKind kind, unsigned member) {
  return (kind == RK_ELEM && member == elem::elem_type) ||
         (kind == RK_AFTER &&
          (member == after::page || member == after::curr_page));
}

// The record global and unit (-1 for a global that is one unit) at the
// constant address `unit`; false for an address known at run time.
bool unitAddress(Value *unit, GlobalVariable *&g, int &index) {
  index = -1;
  if ((g = dyn_cast<GlobalVariable>(unit)))
    return true;
  auto *gep = dyn_cast<ConstantExpr>(unit);
  if (!gep || gep->getOpcode() != Instruction::GetElementPtr ||
      gep->getNumOperands() != 3)
    return false;
  g = dyn_cast<GlobalVariable>(gep->getOperand(0));
  auto *zero = dyn_cast<ConstantInt>(gep->getOperand(1));
  auto *at = dyn_cast<ConstantInt>(gep->getOperand(2));
  if (!g || !zero || !zero->isZero() || !at || !g->getValueType()->isArrayTy())
    return false;
  index = static_cast<int>(at->getZExtValue());
  return true;
}

// The declared value of a member of the unit at the constant address
// `unit`; null when it is not known.
Constant *declaredMember(Value *unit, unsigned member) {
  GlobalVariable *g = nullptr;
  int index = -1;
  if (!unitAddress(unit, g, index) || !g->hasInitializer())
    return nullptr;
  Constant *init = g->getInitializer();
  if (index >= 0)
    init = init->getAggregateElement(static_cast<unsigned>(index));
  return init ? init->getAggregateElement(member) : nullptr;
}

// Records a constant member of a unit of a record global made by the
// declaration pass; false where the value must be stored.
bool declareMember(RecordKind kind, Value *unit, unsigned member,
                   Value *value) {
  auto *c = dyn_cast<Constant>(value);
  if (!Declared || !c || changedByRuntime(kind, member))
    return false;
  GlobalVariable *g = nullptr;
  int index = -1;
  if (!unitAddress(unit, g, index))
    return false;
  auto found = Declared->find(g);
  if (found == Declared->end())
    return false;
  found->second[{index, member}] = c;
  return true;
}

// A unit's initial value: `init` with the declared members replaced.
Constant *unitInitializer(Constant *init, const UnitMembers &members,
                          UnitMembers::const_iterator &at, int index) {
  auto *ty = cast<StructType>(init->getType());
  if (at == members.end() || at->first.first != index)
    return init;
  std::vector<Constant *> m;
  for (unsigned i = 0; i < ty->getNumElements(); ++i)
    m.push_back(init->getAggregateElement(i));
  for (; at != members.end() && at->first.first == index; ++at)
    m[at->first.second] = ConstantExpr::getPointerCast(
        at->second, ty->getElementType(at->first.second));
  return ConstantStruct::get(ty, m);
}

// Gives each record global of the declaration pass its initial value.
void setInitializers(const std::map<GlobalVariable *, UnitMembers> &globals) {
  for (const auto &entry : globals) {
    GlobalVariable *g = entry.first;
    const UnitMembers &members = entry.second;
    auto at = members.begin();
    Constant *init = g->getInitializer();
    auto *array = dyn_cast<ArrayType>(g->getValueType());
    if (!array) {
      g->setInitializer(unitInitializer(init, members, at, -1));
      continue;
    }
    std::vector<Constant *> units;
    for (uint64_t i = 0; i < array->getNumElements(); ++i)
      units.push_back(unitInitializer(init->getAggregateElement(i), members,
                                      at, static_cast<int>(i)));
    g->setInitializer(ConstantArray::get(array, units));
  }
}

Value *unitOf(Type *unitsTy, Value *array, size_t n, size_t i) {
  if (n == 1)
    return array;
  return QmcobRcd::getAddressOfStruct(unitsTy, static_cast<unsigned>(i),
                                      array);
}

} // namespace rcd

using namespace rcd;

StructType *QmcobRcd::getRecordType(RecordKind kind) {
  QM_ASSERT(kind < RK_COUNT_OF_KINDS, "invalid report record kind");
  const RecordRow &row = Records[kind];
  LLVMContext &ctx = getCtx();
  if (StructType *t = StructType::getTypeByName(ctx, row.Name))
    return t;
  std::vector<Type *> members;
  for (unsigned i = 0; i < row.Count; ++i)
    members.push_back(row.Forms[i] ? i8PtrTy() : Type::getInt32Ty(ctx));
  return StructType::create(ctx, members, row.Name, /*isPacked=*/false);
}

Type *QmcobRcd::getUnitsType(RecordKind kind, size_t n) {
  StructType *unit = getRecordType(kind);
  if (n <= 1)
    return unit;
  return ArrayType::get(unit, n);
}

unsigned QmcobRcd::getMemberCount(RecordKind kind) {
  return Records[kind].Count;
}

bool QmcobRcd::isPointerMember(RecordKind kind, unsigned member) {
  return member < Records[kind].Count && Records[kind].Forms[member];
}

Value *QmcobRcd::createStruct(Type *ty) {
  GlobalVariable *g =
      createGlobal(ty, GlobalValue::PrivateLinkage,
                   ConstantAggregateZero::get(ty), "qmcob_elem_struct", 8);
  if (Declared)
    (*Declared)[g];
  return g;
}

Value *QmcobRcd::getAddressOfStruct(Type *ty, unsigned index, Value *p) {
  return emitGEP(ty, p, {0, index}, true, "find.ptr");
}

void QmcobRcd::storeInt(RecordKind kind, Value *unit, unsigned member,
                        int value) {
  storeIntValue(kind, unit, member, constI32(value));
}

void QmcobRcd::storeIntValue(RecordKind kind, Value *unit, unsigned member,
                             Value *value) {
  if (declareMember(kind, unit, member, value))
    return;
  emitStore(value, getAddressOfStruct(getRecordType(kind), member, unit), 4);
}

void QmcobRcd::storePointer(RecordKind kind, Value *unit, unsigned member,
                            Value *pointer) {
  if (pointer->getType() != i8PtrTy())
    pointer = emitBitCast(pointer, i8PtrTy());
  if (declareMember(kind, unit, member, pointer))
    return;
  emitStore(pointer, getAddressOfStruct(getRecordType(kind), member, unit), 4);
}

Value *QmcobRcd::loadUnits(RecordKind kind, Value *unit, unsigned member,
                           RecordKind of, size_t n) {
  // The lists hang at the addresses that the declaration pass gave; the
  // runtime never moves them.
  Constant *declared = declaredMember(unit, member);
  if (declared && !declared->isNullValue())
    return ConstantExpr::getPointerCast(declared,
                                        getUnitsType(of, n)->getPointerTo());
  Value *p =
      emitLoad(i8PtrTy(), getAddressOfStruct(getRecordType(kind), member, unit),
               4);
  return emitBitCast(p, getUnitsType(of, n)->getPointerTo());
}

Constant *QmcobRcd::getConstantForNumericLiteral(NumericLiteralExpression *lit) {
  return constI32(lit ? std::atoi(lit->getData().c_str()) : 0);
}

Value *QmcobRcd::cString(const std::string &text) {
  return LiteralPool::getLiteralPool()->lookup(text + std::string(1, '\0'));
}

Value *QmcobRcd::pictureString(const DataDescription *item) {
  ClausePicture *pic = item ? item->getPicture() : nullptr;
  if (!pic)
    return nullptr;
  // The run time reads the picture of an edited item only; the picture of
  // a plain item of a megabyte and more is not spelled out, character by
  // character, into the module.
  constexpr size_t LongPicture = 1 << 20;
  if (item->getElemAllocSize() >= LongPicture) {
    DataCategory c = item->getDataCategory();
    if (c == DC_ALPHANUMERIC || c == DC_ALPHABETIC || c == DC_NUMERIC)
      return nullptr;
    codegenSourceError(item, "the report item " +
                                 std::string(item->getDataName()
                                                 ? item->getDataName()
                                                       ->getWordData()
                                                 : "FILLER") +
                                 " takes " +
                                 std::to_string(item->getElemAllocSize()) +
                                 " bytes; a report item that is not "
                                 "alphanumeric, alphabetic or numeric takes "
                                 "fewer than 1048576");
    return nullptr;
  }
  return cString(pic->getExtendedPicture());
}

Constant *QmcobRcd::getRcdInitConstant(ReportDescription *report) {
  StructType *ty = getType();
  std::vector<Constant *> m;
  for (unsigned i = 0; i < ty->getNumElements(); ++i)
    m.push_back(Constant::getNullValue(ty->getElementType(i)));
  auto literal = [](Expression *e) {
    return getConstantForNumericLiteral(
        dyn_cast_or_null<NumericLiteralExpression>(e));
  };
  if (ClausePageLimit *page = report->getPageLimitClause()) {
    m[rcd::heading] = literal(page->getHeadingExpr());
    m[rcd::firstDetail] = literal(page->getFirstDetailExpr());
    m[rcd::lastDetail] = literal(page->getLastDetailExpr());
    m[rcd::pageLimit] = literal(page->getPageLimitExpr());
    m[rcd::footing] = literal(page->getLastFootingExpr());
  }
  m[rcd::control_cnt] = constI32(static_cast<int>(controlsOf(report).size()));
  for (unsigned kind : GroupKindsInRecordOrder)
    m[groupMember(kind) - 1] =
        constI32(static_cast<int>(groupsOf(report, kind).size()));
  m[rcd::decimal_comma] = constI32(getTop()->getIsDecimalPointComma() ? 1 : 0);
  return ConstantStruct::get(ty, m);
}

namespace {

// The bytes that the value `area` points to.
uint64_t areaSize(Value *area) {
  return getTop()->getDataLayout()->getTypeAllocSize(pointeeOf(area));
}

// The length of the lines of a report: the file's RECORD clause, else the
// report's LINE LIMIT, else 240; never more than the record area holds, as
// the runtime fills record_len bytes of it.
int recordLength(ReportDescription *report, FileDescription *file,
                 Value *area) {
  int len = 240;
  NumericLiteralExpression *bound = nullptr;
  if (ClauseRecord *record = file->getRecord()) {
    bound = record->getMaxLength() ? record->getMaxLength()
                                   : record->getMinLength();
    if (!bound)
      codegenInternalError("a RECORD clause without a size");
  }
  ClauseLineLimit *limit = report->getLineLimitClause();
  if (!bound && limit)
    bound = dyn_cast_or_null<NumericLiteralExpression>(limit->getLineLimitExpr());
  if (bound)
    len = std::atoi(bound->getData().c_str());
  if (area)
    len = static_cast<int>(
        std::min<uint64_t>(static_cast<uint64_t>(std::max(len, 0)),
                           areaSize(area)));
  return len;
}

} // namespace

void QmcobRcd::create(ReportDescription *report, Value *record) {
  std::map<GlobalVariable *, UnitMembers> declared;
  if (auto *g = dyn_cast<GlobalVariable>(record))
    declared[g];
  Declared = &declared;
  declare(report, record);
  Declared = nullptr;
  setInitializers(declared);
}

void QmcobRcd::declare(ReportDescription *report, Value *record) {
  Report = report;
  const std::string name = report->getReportName()->getWordData();
  FileDescription *file = report->getReportFileDesc();
  if (!file || !file->getQmcobFcd()) {
    codegenInternalError("the report " + name + " has no report file");
    return;
  }
  storePointer(RK_RCD, record, rcd::fcd, file->getQmcobFcd()->getValue());
  storePointer(RK_RCD, record, rcd::report_name, cString(name));

  std::vector<IdentifierExpression *> controls = controlsOf(report);
  if (!controls.empty()) {
    Value *units = createUnits(RK_CONTROL, controls.size());
    setControlStruct(report->getControlClause(), units);
    storePointer(RK_RCD, record, rcd::control_st, units);
  }
  for (unsigned kind : GroupKindsInRecordOrder) {
    std::vector<ReportDataDescription *> groups = groupsOf(report, kind);
    if (groups.empty())
      continue;
    Type *ty = getUnitsType(RK_RDD, groups.size());
    Value *units = createStruct(ty);
    for (size_t i = 0; i < groups.size() && !hasCodegenError(); ++i)
      setReportDataStruct(groups[i], unitOf(ty, units, groups.size(), i));
    storePointer(RK_RCD, record, groupMember(kind), units);
  }
  storePointer(RK_RCD, record, rcd::page_counter, report->getPageCountValue());
  storePointer(RK_RCD, record, rcd::line_counter, report->getLineCountValue());
  storePointer(RK_RCD, record, rcd::first_var, report->getFirstVar());

  Value *area = file->getRecordValue();
  int len = recordLength(report, file, area);
  if (!area) {
    // A report file without any record: the lines get an area of their own,
    // which the file control block describes.
    Type *ty = ArrayType::get(Type::getInt8Ty(getCtx()), std::max(len, 1));
    area = createGlobal(ty, GlobalValue::PrivateLinkage,
                        ConstantAggregateZero::get(ty), name + ".qmcob_record",
                        8);
    file->setRecordValue(area);
    file->getQmcobFcd()->setRecordPointerX(area);
    file->getQmcobFcd()->setReclenMaximum(len);
    file->getQmcobFcd()->setReclenCurrent(len);
  }
  storePointer(RK_RCD, record, rcd::record_addr, area);
  storeInt(RK_RCD, record, rcd::record_len, len);
  // The checker has made sure that a CODE is a nonnumeric literal.
  ClauseCode *code = report->getCodeClause();
  if (auto *text = dyn_cast_or_null<NonNumericLiteralExpression>(
          code ? code->getCodeExpr() : nullptr)) {
    storePointer(RK_RCD, record, rcd::code, cString(text->getData()));
    storeInt(RK_RCD, record, rcd::code_len,
             static_cast<int>(text->getData().size()));
  }
}

const std::vector<GlobalVariable *> &
QmcobRcd::getSumBackups(const ReportDataDescription *entry) const {
  static const std::vector<GlobalVariable *> none;
  auto it = SumBackups.find(entry);
  return it == SumBackups.end() ? none : it->second;
}

void QmcobRcd::setControlStruct(ClauseControl *control, Value *units) {
  std::vector<IdentifierExpression *> ids = controlsOf(Report);
  (void)control;
  Type *ty = getUnitsType(RK_CONTROL, ids.size());
  for (size_t i = 0; i < ids.size(); ++i) {
    DataDescription *item = dataItemOf(ids[i]);
    if (!item || !item->getDataName()) {
      codegenInternalError("a CONTROL identifier that is not a data item");
      return;
    }
    Value *unit = unitOf(ty, units, ids.size(), i);
    storeInt(RK_CONTROL, unit, control::size,
             static_cast<int>(item->getAllocSize()));
    Value *addr = CGExpr().getAddressOfExpr(ids[i]);
    if (!addr)
      return;
    storePointer(RK_CONTROL, unit, control::control_addr, addr);
    Type *itemTy = CGDecl().getType(*item);
    Value *backup = createGlobal(
        itemTy, GlobalValue::PrivateLinkage, ConstantAggregateZero::get(itemTy),
        "qmcob_ctr_backup_var", static_cast<unsigned>(item->getAlignBytes()));
    storePointer(RK_CONTROL, unit, control::control_backup_addr, backup);
    storePointer(RK_CONTROL, unit, control::control_name,
                 cString(item->getDataName()->getWordData()));
  }
}

template <class Fill>
void QmcobRcd::createList(RecordKind owner, Value *unit, unsigned countMember,
                          RecordKind kind, size_t n, Fill fill) {
  if (n == 0 || hasCodegenError())
    return;
  storeInt(owner, unit, countMember, static_cast<int>(n));
  Value *units = createUnits(kind, n);
  fill(units);
  storePointer(owner, unit, countMember + 1, units);
}

void QmcobRcd::setReportDataStruct(ReportDataDescription *group, Value *unit) {
  // An unnamed group (FILLER) has no name to be generated by.
  Word *name = group->getDataName();
  if (name && !name->getWordData().empty() && name->getWordData() != "FILLER")
    storePointer(RK_RDD, unit, rdd::root_name, cString(name->getWordData()));
  ClauseType *type = group->getTypeClause();
  RptTypeOption kind = type ? type->getTypeOption() : RTO_NONE;
  if (kind == RTO_CONTROL_HEADING || kind == RTO_CONTROL_FOOTING) {
    if (type->getControlIdListSize()) {
      DataDescription *item = dataItemOf(*type->getControlIdListBegin());
      if (!item || !item->getDataName()) {
        codegenInternalError("a TYPE clause control that is not a data item");
        return;
      }
      storePointer(RK_RDD, unit, rdd::control_name,
                   cString(item->getDataName()->getWordData()));
    }
    if (type->getReportFinal())
      storeInt(RK_RDD, unit, rdd::final_flag, 1);
  }
  if (ClauseNextGroup *next = group->getNextGroupClause()) {
    Expression *n = next->getIntegerExpr();
    // 2 for PLUS n, 3 for an absolute line n.
    storeInt(RK_RDD, unit, rdd::is_next_group,
             !n ? 1 : next->getPlus() ? 2 : 3);
    if (n)
      if (Value *v = CGExpr().evaluateToInt32(n, true, false))
        storeIntValue(RK_RDD, unit, rdd::plus_next, v);
  }
  createList(RK_RDD, unit, rdd::line_cnt, RK_LINE, linesOf(group).size(),
             [&](Value *units) { setLineStruct(group, units); });
  storeInt(RK_RDD, unit, rdd::use_index, group->getDeclIndex());
  createList(RK_RDD, unit, rdd::count_cnt, RK_COUNT, countsOf(group).size(),
             [&](Value *units) { setCountDataStruct(group, units); });
}

void QmcobRcd::setCountDataStruct(ReportDataDescription *entry, Value *units) {
  std::vector<Expression *> counts = countsOf(entry);
  Type *ty = getUnitsType(RK_COUNT, counts.size());
  for (size_t i = 0; i < counts.size(); ++i)
    if (Value *addr = CGExpr().getAddressOfExpr(counts[i]))
      storePointer(RK_COUNT, unitOf(ty, units, counts.size(), i),
                   count::count_src, addr);
}

void QmcobRcd::setLineStruct(ReportDataDescription *entry, Value *units,
                             const ReportDataDescription *under) {
  setLines(linesOf(entry), units, under);
}

void QmcobRcd::setPresentLineStruct(ReportDataDescription *entry, Value *units,
                                    const ReportDataDescription *under) {
  setLines(presentLinesOf(entry), units, under);
}

void QmcobRcd::setLines(const std::vector<ReportDataDescription *> &lines,
                        Value *units, const ReportDataDescription *under) {
  Type *ty = getUnitsType(RK_LINE, lines.size());
  for (size_t i = 0; i < lines.size(); ++i)
    setLineStructDetail(lines[i], unitOf(ty, units, lines.size(), i), under);
}

namespace {

// The number of a LINE or COLUMN clause: the last entry of its list (an
// arithmetic entry is PLUS and its first operand the number).
template <class Clause>
NumericLiteralExpression *positionNumber(Clause *clause, bool &plus) {
  NumericLiteralExpression *number = nullptr;
  for (Expression *x : QMCOB_RPT_COLLECT(Expression *, clause, NumbersList)) {
    if (auto *arith = dyn_cast_or_null<ArithmeticExpression>(x)) {
      plus = true;
      x = arith->getOperand1();
    }
    number = dyn_cast_or_null<NumericLiteralExpression>(x);
  }
  return number;
}

// The first column of an item: COLUMN CENTER n centres it on column n (an
// even length leaves the extra character on the right), COLUMN RIGHT n ends
// it there; never before column 1.
int startColumn(ClauseColumn *col, NumericLiteralExpression *number,
                bool plus, const DataDescription *item) {
  int n = std::atoi(number->getData().c_str());
  int len = static_cast<int>(item->getAllocSize());
  if (plus || len <= 0)
    return n;
  if (col->getColumnOption() == RCO_CENTER)
    n -= (len - 1) / 2;
  else if (col->getColumnOption() == RCO_RIGHT)
    n -= len - 1;
  return std::max(n, 1);
}

} // namespace

void QmcobRcd::setLineStructDetail(ReportDataDescription *line, Value *unit,
                                   const ReportDataDescription *under) {
  bool nextPage = false, plus = false;
  NumericLiteralExpression *number = nullptr;
  if (ClauseLine *clause = line->getLineClause()) {
    if (clause->getNextPage())
      nextPage = true;
    else
      number = positionNumber(clause, plus);
  }
  if (number)
    storeIntValue(RK_LINE, unit, line::line_num,
                  getConstantForNumericLiteral(number));
  if (nextPage || plus)
    storeInt(RK_LINE, unit, line::is_plus, nextPage ? 2 : 1);
  createList(RK_LINE, unit, line::elem_cnt, RK_ELEM, colsOf(line).size(),
             [&](Value *units) { setElemStruct(line, units, under); });
  if (line != under) {
    createList(RK_LINE, unit, line::when_cnt, RK_WHEN,
               lineWhensOf(line).size(),
               [&](Value *units) { setWhenStruct(line, units); });
    createList(RK_LINE, unit, line::after_cnt, RK_AFTER, aftersOf(line).size(),
               [&](Value *units) { setAfterStruct(line, units); });
  }
  createList(RK_LINE, unit, line::count_cnt, RK_COUNT,
             lineCountsOf(line).size(),
             [&](Value *units) { setCountDataStruct(line, units); });
}

void QmcobRcd::setElemStruct(ReportDataDescription *entry, Value *units,
                             const ReportDataDescription *under) {
  std::vector<ReportDataDescription *> cols = colsOf(entry);
  Type *ty = getUnitsType(RK_ELEM, cols.size());
  for (size_t i = 0; i < cols.size() && !hasCodegenError(); ++i) {
    ReportDataDescription *e = cols[i];
    Value *unit = unitOf(ty, units, cols.size(), i);
    int step = 0;
    occurrencesOf(e, &step);
    int occurrence = occurrenceAt(cols, i);
    if (ClauseColumn *col = e->getColumnClause()) {
      bool plus = false;
      NumericLiteralExpression *number = positionNumber(col, plus);
      if (number)
        storeInt(RK_ELEM, unit, elem::col_num,
                 startColumn(col, number, plus, e) + occurrence * step);
      if (plus)
        storeInt(RK_ELEM, unit, elem::is_plus, 1);
    }
    if (e->getBlankZero())
      storeInt(RK_ELEM, unit, elem::blank_when_zero, 1);
    if (ClauseSum *sum = e->getSumClause()) {
      int reset = sum->getResetFinal() ? QMCOB_RPT_RESET_FINAL
                                       : controlNumber(sum->getControlId());
      if (reset)
        storeInt(RK_ELEM, unit, elem::reset_on, reset);
    }
    if (Value *pic = pictureString(e))
      storePointer(RK_ELEM, unit, elem::picture, pic);
    ElemValue v = describeElem(e, Report);
    if (e == under)
      takeAttached(v, Governing);
    storeInt(RK_ELEM, unit, elem::elem_type, v.Kind);
    // Where the item's sign stands and where the sign of a source read at
    // its address does, as MOVE reads and writes them.
    if (int layout = zonedSignLayout(e))
      storeInt(RK_ELEM, unit, elem::sign_layout, layout);
    if (v.SrcSign)
      storeInt(RK_ELEM, unit, elem::src_sign_layout, v.SrcSign);
    ClauseSum *sum = e->getSumClause();
    if (DataDescription *item = sum ? sum->getSumDesc() : nullptr) {
      // Each element record accumulates into a counter of its own; the
      // record's counter is made before the records below it, the order in
      // which the statement pass finds them again.
      Type *itemTy = CGDecl().getType(*item);
      GlobalVariable *g = createGlobal(
          itemTy, GlobalValue::PrivateLinkage,
          ConstantAggregateZero::get(itemTy), "qmcob_sum_backup_var",
          static_cast<unsigned>(item->getAlignBytes()));
      item->setItemValue(g);
      SumBackups[e].push_back(g);
      storePointer(RK_ELEM, unit, elem::sum_backup, g);
    }
    if (e != under) {
      createList(RK_ELEM, unit, elem::when_cnt, RK_WHEN, whensOf(e).size(),
                 [&](Value *u) { setWhenStruct(e, u); });
      createList(RK_ELEM, unit, elem::after_cnt, RK_AFTER, aftersOf(e).size(),
                 [&](Value *u) { setAfterStruct(e, u); });
    }
    if (Value *pic = pictureString(v.PictureItem))
      storePointer(RK_ELEM, unit, elem::src_picture, pic);
    storeInt(RK_ELEM, unit, elem::sum_refer_index, v.SumReferIndex);
    storeInt(RK_ELEM, unit, elem::src_type, v.SrcType);
    // An occurrence of a table source is read at its own address.
    storeInt(RK_ELEM, unit, elem::access_way,
             tableSource(e, v) ? 1 : v.AccessWay);
    createList(RK_ELEM, unit, elem::count_cnt, RK_COUNT, countsOf(e).size(),
               [&](Value *u) { setCountDataStruct(e, u); });
    if (v.Sums.size() > 1)
      createList(RK_ELEM, unit, elem::sum_more_cnt, RK_SUM, v.Sums.size() - 1,
                 [&](Value *u) { setSumStruct(v, u); });
  }
}

void QmcobRcd::setSumStruct(const ElemValue &v, Value *units) {
  size_t n = v.Sums.size() - 1;
  Type *ty = getUnitsType(RK_SUM, n);
  for (size_t k = 0; k < n; ++k) {
    const SumOperand &op = v.Sums[k + 1];
    Value *unit = unitOf(ty, units, n, k);
    storeInt(RK_SUM, unit, sum::elem_type, op.Kind);
    if (Value *pic = pictureString(op.PictureItem))
      storePointer(RK_SUM, unit, sum::src_picture, pic);
    storeInt(RK_SUM, unit, sum::sum_refer_index, op.SumReferIndex);
    storeInt(RK_SUM, unit, sum::src_type, op.SrcType);
    storeInt(RK_SUM, unit, sum::access_way, op.AccessWay);
    if (op.SrcSign)
      storeInt(RK_SUM, unit, sum::src_sign_layout, op.SrcSign);
  }
}

void QmcobRcd::setGovernedLists(RecordKind owner, Value *unit,
                                unsigned elemCount, unsigned lineCount,
                                ReportDataDescription *entry,
                                const AttachedValue &governing) {
  const AttachedValue *outer = Governing;
  Governing = &governing;
  createList(owner, unit, elemCount, RK_ELEM, colsOf(entry).size(),
             [&](Value *u) { setElemStruct(entry, u, entry); });
  if (size_t n = presentLinesOf(entry).size())
    createList(owner, unit, lineCount, RK_LINE, n,
               [&](Value *u) { setPresentLineStruct(entry, u, entry); });
  else
    createList(owner, unit, lineCount, RK_LINE, linesOf(entry).size(),
               [&](Value *u) { setLineStruct(entry, u, entry); });
  Governing = outer;
}

int QmcobRcd::controlNumber(Expression *id) const {
  DataDescription *item = dataItemOf(id);
  std::vector<IdentifierExpression *> controls = controlsOf(Report);
  for (size_t k = 0; item && k < controls.size(); ++k)
    if (dataItemOf(controls[k]) == item)
      return static_cast<int>(k) + 1;
  return 0;
}

void QmcobRcd::setWhenStruct(ReportDataDescription *entry, Value *units) {
  std::vector<ClausePresentWhen *> whens = whensOf(entry);
  Type *ty = getUnitsType(RK_WHEN, whens.size());
  for (size_t i = 0; i < whens.size() && !hasCodegenError(); ++i) {
    ClausePresentWhen *w = whens[i];
    Value *unit = unitOf(ty, units, whens.size(), i);
    storeInt(RK_WHEN, unit, when::when_type, static_cast<int>(w->getWhenType()));
    AttachedValue v = describeAttached(w);
    storeInt(RK_WHEN, unit, when::elem_type, v.Kind);
    if (v.SrcSign)
      storeInt(RK_WHEN, unit, when::src_sign_layout, v.SrcSign);
    setGovernedLists(RK_WHEN, unit, when::elem_cnt, when::line_cnt, entry, v);
    if (Value *pic = pictureString(v.PictureItem))
      storePointer(RK_WHEN, unit, when::src_picture, pic);
  }
}

void QmcobRcd::setAfterStruct(ReportDataDescription *entry, Value *units) {
  std::vector<ClausePresentAfter *> afters = aftersOf(entry);
  Type *ty = getUnitsType(RK_AFTER, afters.size());
  for (size_t i = 0; i < afters.size() && !hasCodegenError(); ++i) {
    ClausePresentAfter *a = afters[i];
    Value *unit = unitOf(ty, units, afters.size(), i);
    storeInt(RK_AFTER, unit, after::after_type,
             static_cast<int>(a->getAfterType()));
    // The checker has made sure that a named control is one of the report.
    DataDescription *control = dataItemOf(a->getControlId());
    if (control)
      storeInt(RK_AFTER, unit, after::control_index,
               controlNumber(a->getControlId()));
    AttachedValue v = describeAttached(a);
    storeInt(RK_AFTER, unit, after::elem_type, v.Kind);
    if (v.SrcSign)
      storeInt(RK_AFTER, unit, after::src_sign_layout, v.SrcSign);
    setGovernedLists(RK_AFTER, unit, after::elem_cnt, after::line_cnt, entry,
                     v);
    if (a->getPage())
      storeInt(RK_AFTER, unit, after::page, 1);
    if (Value *pic = pictureString(v.PictureItem))
      storePointer(RK_AFTER, unit, after::src_picture, pic);
    if (control) {
      Type *itemTy = CGDecl().getType(*control);
      Value *backup = createGlobal(
          itemTy, GlobalValue::PrivateLinkage,
          ConstantAggregateZero::get(itemTy), "qmcob_after_backup_var",
          static_cast<unsigned>(control->getAlignBytes()));
      storePointer(RK_AFTER, unit, after::control_backup_addr, backup);
    }
  }
}

} // namespace qmcob
