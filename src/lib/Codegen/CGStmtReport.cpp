// INITIATE, GENERATE, TERMINATE and SUPPRESS, and the statement pass over a
// report's record tree: before every runtime call the control addresses,
// the operand descriptors of sources, printable items, SUM counters and
// COUNT entries, the WHEN conditions and the SUM feed flags are stored
// afresh, each occurrence's VARYING counters set before its operands are
// taken; an operand read after a USE BEFORE REPORTING procedure at a place
// the procedure may move (a subscript, a reference modification) is kept
// in a descriptor of the module that the procedure's end describes again.
// The walk follows the declaration pass list by list, so it finds every
// record through the addresses that pass stored.
#include "Codegen/CGStmtReport.h"

#include "AST/AST.h"
#include "Analyzer/TopLevel.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/CGEmit.h"
#include "Codegen/CGExpr.h"
#include "Codegen/CGExprConditional.h"
#include "Codegen/PredefVarPool.h"
#include "Codegen/ReportVariables.h"
#include "Codegen/RptDeclaratives.h"
#include "QmAssert.h"

#include "CGExprUtil.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/InstrTypes.h"
#include "llvm/IR/Instructions.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

using namespace llvm;

namespace qmcob {

using namespace rcd;

namespace {

QmcobOperand *operandTemp(const char *what) {
  auto *op = dyn_cast<QmcobOperand>(
      PredefVarPool::getPredefPoolInstance()->getVar(PredefinedVar::VT_OPERAND));
  QM_ASSERT(op, what);
  op->initialize();
  return op;
}

// The descriptor that a record keeps until the runtime call: the module's
// read-only image of a descriptor known when compiling (its temporary then
// goes back to the pool, so that a report of thousands of items takes a
// few stack slots), else the filled temporary. The report runtime never
// writes into a descriptor.
Value *keptDescriptor(QmcobOperand *op) {
  Value *v = op->getReadOnlyValue();
  if (v != op->getValue())
    PredefVarPool::getPredefPoolInstance()->release(op);
  return v;
}

// The descriptors of data items described by value since the refresh of
// the record began or a VARYING counter was last set, by item and
// subscripts: nothing the refresh runs changes their values in between,
// so the records share one descriptor, and a line of thousands of items of
// one source fills one. Slots of the function being generated.
std::map<std::string, Value *> &valueDescriptors() {
  static std::map<std::string, Value *> descriptors;
  return descriptors;
}

// What names a data item and its occurrence by the values of other items
// and literals (no reference modification, no arithmetic): the key of its
// shared descriptor; empty for any other operand.
std::string valueKey(Expression *x) {
  auto *id = dyn_cast_or_null<DataIdentifierExpression>(x);
  if (!id || id->getReferenceMod() || !id->getDataDescription())
    return std::string();
  std::string key = std::to_string(reinterpret_cast<uintptr_t>(
      id->getDataDescription()));
  SubscriptModifier *subs = id->getSubscriptMod();
  if (!subs || !subs->getSubscriptSize())
    return key;
  for (auto it = subs->getSubscriptBegin(); it != subs->getSubscriptEnd();
       ++it) {
    if (auto *lit = dyn_cast_or_null<NumericLiteralExpression>(*it)) {
      key += "," + lit->getData();
      continue;
    }
    auto *sub = dyn_cast_or_null<DataIdentifierExpression>(*it);
    SubscriptModifier *inner = sub ? sub->getSubscriptMod() : nullptr;
    if (!sub || !sub->getDataDescription() || sub->getReferenceMod() ||
        (inner && inner->getSubscriptSize()))
      return std::string();
    key += ",@" + std::to_string(reinterpret_cast<uintptr_t>(
                      sub->getDataDescription()));
  }
  return key;
}

// A descriptor of an operand: by its address when it is an item of the
// report section (`byAddress`) or reached through the declaratives
// (`access` non-zero), else by its value. A figurative constant stands for
// as many characters as the receiving item holds, as in MOVE.
Value *describeOperand(Expression *x, bool byAddress, int access,
                       const DataDescription *receiver) {
  std::string key = byAddress || access ? std::string() : valueKey(x);
  if (!key.empty()) {
    auto found = valueDescriptors().find(key);
    if (found != valueDescriptors().end())
      return found->second;
  }
  QmcobOperand *op = operandTemp("srcOp");
  DataDescription *item = dataItemOf(x);
  if (byAddress && item) {
    Value *addr = CGExpr().getAddressOfExpr(x);
    if (addr)
      op->setOperand(item, addr, true);
    return keptDescriptor(op);
  }
  CGExpr rec;
  if (access) {
    Value *addr = rec.getAddressOfExpr(x);
    Value *v = addr ? rec.evaluateExpr(x) : nullptr;
    // A reference-modified item is read at the part it names, which its
    // evaluation addresses.
    auto *id = dyn_cast<DataIdentifierExpression>(x);
    if (v && id && id->getReferenceMod() && v->getType()->isPointerTy())
      addr = v;
    if (v)
      op->setOperand(rec, addr, true);
    return keptDescriptor(op);
  }
  if (item && item->getDataCategory() == DC_NUMERIC_EDITED)
    rec.setIsEvalToString(true);
  // The text is built into the module up to the size MOVE builds; a
  // larger item takes the constant once, padded as a shorter value is.
  if (receiver && isa<FigurativeLiteralExpression>(x) &&
      receiver->getAllocSize() <= 65536)
    rec.setTargetStrlen(static_cast<unsigned>(receiver->getAllocSize()));
  Value *v = rec.evaluateExpr(x);
  if (v && rec.getEvaluateType() == EVT_ADDRESS)
    v = rec.loadExpr(v, x);
  if (!v)
    return keptDescriptor(op);
  op->setOperand(rec, v, false);
  Value *kept = keptDescriptor(op);
  if (!key.empty())
    valueDescriptors()[key] = kept;
  return kept;
}

// The item that a PRESENT clause's value of `entry` is printed in: the
// entry itself when it is a printable item; null for a group.
const DataDescription *printedItem(const ReportDataDescription *entry) {
  return entry->getPicture() && !entry->isGroupItem() ? entry : nullptr;
}

// A descriptor of an item's own storage, its address as data pointer; a
// numeric or numeric-edited item is described by its bytes.
Value *describeStorage(DataDescription *item, bool asText) {
  QmcobOperand *op = operandTemp("argOp");
  CGExpr rec;
  if (asText)
    rec.setIsEvalToString(true);
  Value *addr = rec.getAddressOfDataDescription(item, nullptr);
  if (!addr)
    return op->getValue();
  rec.evaluateExprWithDataDescription(addr, item);
  op->setOperand(rec, addr, true,
                 isNumericOrEdited(item->getDataCategory())
                     ? static_cast<int>(item->getAllocSize())
                     : -1);
  return keptDescriptor(op);
}

Value *nullI8() {
  return ConstantPointerNull::get(cast<PointerType>(i8PtrTy()));
}

// Sets the VARYING counters of `phrases` for occurrence k (0 for the
// first): FROM, 1 when absent, plus k times BY, 1 when absent; the values
// are taken at the statement, before the sources that use the counters.
void setCounters(VaryingPhraseList *phrases, int k) {
  if (!phrases)
    return;
  for (VaryingPhrase *v : *phrases) {
    DataDescription *counter = v->getCounterDesc();
    if (!counter)
      continue;
    auto value = [](Expression *x) {
      return x ? CGExpr().evaluateToInt32(x, true, false) : constI32(1);
    };
    Value *n = value(v->getFromExpr());
    if (k && n)
      if (Value *by = value(v->getByExpr()))
        n = emitBinOp(Instruction::Add, n,
                      emitBinOp(Instruction::Mul, by, constI32(k)));
    Value *addr = CGExpr().getAddressOfDataDescription(counter, nullptr);
    if (!n || !addr)
      return;
    valueDescriptors().clear();
    emitStore(n, emitBitCast(addr, Type::getInt32Ty(getCtx())->getPointerTo()),
              4);
  }
}

// Whether an entry or one that holds it has VARYING counters, which the
// record refresh sets for each occurrence before its operands are taken.
bool underVarying(DataDescription *d) {
  for (; d && d->getType() == DESC_REPORT; d = d->getParent()) {
    auto *e = static_cast<ReportDataDescription *>(d);
    ClauseReportOccurs *occurs = e->getReportOccursClause();
    ClauseLine *line = e->getLineClause();
    if ((occurs && occurs->getVaryingList() &&
         !occurs->getVaryingList()->empty()) ||
        (line && line->getVaryingList() && !line->getVaryingList()->empty()))
      return true;
  }
  return false;
}

// An operand described again at the end of a USE BEFORE REPORTING
// procedure: the module's descriptor that the records point to, and how
// it is described.
struct LateOperand {
  GlobalVariable *Desc;
  Expression *Operand;
  bool ByAddress;
  int Access;
};

// The operands to describe again, by program and use index, each once.
using LateKey = std::pair<const SourceUnit *, int>;
std::map<LateKey, std::vector<LateOperand>> &lateOperands() {
  static std::map<LateKey, std::vector<LateOperand>> operands;
  return operands;
}

// The module's descriptor of each such operand, by operand and way.
using LateDescKey = std::tuple<Expression *, bool, int>;
std::map<LateDescKey, GlobalVariable *> &lateDescriptors() {
  static std::map<LateDescKey, GlobalVariable *> descriptors;
  return descriptors;
}

// Copies the descriptor at `from` into `to`.
void copyDescriptor(Value *from, Value *to) {
  StructType *ty = QmcobOperand::getLLVMType();
  emitStore(emitLoad(ty, emitBitCast(from, ty->getPointerTo()), 8), to, 8);
}

// The functions that refresh a report's record and call the runtime, by
// the function whose statements call them, the report, the DETAIL group
// and the statement; null where the code could not be moved.
using SharedKey =
    std::tuple<Function *, ReportDescription *, DataDescription *, int>;
std::map<SharedKey, Function *> &sharedCalls() {
  static std::map<SharedKey, Function *> calls;
  return calls;
}

} // namespace

bool CGStmtReport::IsCurrFootingDesc() const {
  return RcdIndex == rcd::rf || RcdIndex == rcd::pf || RcdIndex == rcd::cf;
}

void CGStmtReport::emitStmtInitiate(RwInitiateStatement *stmt) {
  if (!stmt->getInitiateNameListSize())
    return;
  for (auto it = stmt->getInitiateNameListBegin(),
            end = stmt->getInitiateNameListEnd();
       it != end; ++it) {
    ReportDescription *report = (*it)->getReportDescription();
    if (!report)
      continue;
    // LINE-COUNTER starts at zero and PAGE-COUNTER at one; the first
    // GENERATE's state is the runtime's.
    if (Value *lines = report->getLineCountValue())
      emitStore(constI32(0), lines, 1);
    if (Value *pages = report->getPageCountValue())
      emitStore(constI32(1), pages, 1);
  }
}

void CGStmtReport::emitStmtGenerate(RwGenerateStatement *stmt) {
  ReportDescription *report = nullptr;
  DataIdentifierExpression *group = nullptr;
  std::string name;
  if (ReportIdentifierExpression *r = stmt->getFileName()) {
    report = r->getReportDescription();
    if (r->getReportName())
      name = r->getReportName()->getWordData();
  } else if ((group = stmt->getRecordName())) {
    RecordDataDesc = group->getDataDescription();
    report = RecordDataDesc ? RecordDataDesc->getReportDescription() : nullptr;
    if (RecordDataDesc && RecordDataDesc->getDataName())
      name = RecordDataDesc->getDataName()->getWordData();
  }
  if (!report || !report->getQmcobRcd()) {
    codegenInternalError("GENERATE " + (name.empty() ? "?" : name) +
                         " names no report description");
    return;
  }
  emitReportCall(REPORT_GENERATE, report, group, name);
}

void CGStmtReport::emitStmtTerminate(RwTerminateStatement *stmt) {
  setIsTerminate(true);
  if (!stmt->getTerminateNameListSize())
    return;
  for (auto it = stmt->getTerminateNameListBegin(),
            end = stmt->getTerminateNameListEnd();
       it != end && !hasCodegenError(); ++it) {
    ReportDescription *report = (*it)->getReportDescription();
    if (!report || !report->getQmcobRcd())
      continue;
    emitReportCall(REPORT_TERMINATE, report, nullptr, "");
  }
}

void CGStmtReport::resetSharedCalls() {
  sharedCalls().clear();
  lateOperands().clear();
  lateDescriptors().clear();
}

// The number of the USE BEFORE REPORTING procedure after which an operand
// is read, when it is read at its storage at a place that can move; 0 when
// its description at the statement holds. A group's SOURCE and SUM
// operands are read after the group's own procedure; a SUM operand of
// another group is added after the procedure of the DETAIL group that the
// GENERATE presents.
int CGStmtReport::lateUseIndex(const ReportOperand &op) const {
  if ((!op.ByAddress && !op.Access) || !placeCanMove(op.Operand) ||
      underVarying(op.Entry))
    return 0;
  DataDescription *root = op.Entry->getRootDesc();
  if (!root)
    root = op.Entry;
  if (root->getType() != DESC_REPORT)
    return 0;
  if (!op.IsSum || RcdIndex == rcd::de)
    return static_cast<ReportDataDescription *>(root)->getDeclIndex();
  if (IsTerminate || !RecordDataDesc ||
      RecordDataDesc->getType() != DESC_REPORT)
    return 0;
  return static_cast<ReportDataDescription *>(RecordDataDesc)->getDeclIndex();
}

void CGStmtReport::storeOperand(RecordKind kind, Value *unit, unsigned member,
                                const ReportOperand &op) {
  // The sums of a CONTROL FOOTING add the values of the detail that
  // follows the break, not of the group that ends: an operand whose place
  // the controls may name is described once they hold the detail's values
  // again.
  if (InFootingSwap && op.IsSum && placeCanMove(op.Operand) &&
      !underVarying(op.Entry)) {
    AfterSwap.push_back({kind, unit, member, op});
    return;
  }
  Value *desc =
      describeOperand(op.Operand, op.ByAddress, op.Access, op.Receiver);
  int use = lateUseIndex(op);
  const SourceUnit *program = RptDeclaratives::currentProgram();
  if (use > 0 && program && RptDeclaratives::getDeclFuncForCurrentProgram()) {
    GlobalVariable *&g =
        lateDescriptors()[LateDescKey{op.Operand, op.ByAddress, op.Access}];
    if (!g) {
      StructType *ty = QmcobOperand::getLLVMType();
      g = createGlobal(ty, GlobalValue::PrivateLinkage,
                       ConstantAggregateZero::get(ty), "qmcob_rpt_late_src", 8);
    }
    std::vector<LateOperand> &late = lateOperands()[LateKey{program, use}];
    if (std::none_of(late.begin(), late.end(),
                     [&](const LateOperand &o) { return o.Desc == g; }))
      late.push_back(LateOperand{g, op.Operand, op.ByAddress, op.Access});
    copyDescriptor(desc, g);
    desc = g;
  }
  QmcobRcd::storePointer(kind, unit, member, desc);
}

void CGStmtReport::describeLateOperands(const SourceUnit *unit,
                                        Value *useIndex) {
  std::vector<std::pair<int, const std::vector<LateOperand> *>> cases;
  for (const auto &entry : lateOperands())
    if (entry.first.first == unit)
      cases.emplace_back(entry.first.second, &entry.second);
  if (cases.empty())
    return;
  Function *fn = currentBlock()->getParent();
  BasicBlock *done = BasicBlock::Create(getCtx(), "qmdummy_late_end", fn);
  SwitchInst *sw = SwitchInst::Create(useIndex, done,
                                      static_cast<unsigned>(cases.size()),
                                      currentBlock());
  for (const auto &c : cases) {
    BasicBlock *bb = BasicBlock::Create(getCtx(), "qmdummy_late", fn, done);
    sw->addCase(cast<ConstantInt>(constI32(c.first)), bb);
    getTop()->setCurrentBlock(bb);
    for (const LateOperand &op : *c.second)
      copyDescriptor(describeOperand(op.Operand, op.ByAddress, op.Access,
                                     nullptr),
                     op.Desc);
    BranchInst::Create(done, currentBlock());
  }
  getTop()->setCurrentBlock(done);
}

void CGStmtReport::emitRefreshAndCall(int stmtType, ReportDescription *report,
                                      DataIdentifierExpression *group,
                                      const std::string &name) {
  setRcdStruct(report, group);
  if (hasCodegenError())
    return;
  Value *arg = group ? QmcobRcd::cString(name) : nullI8();
  callRuntime(stmtType, report, arg);
}

// The refresh of a report's record and the runtime call are the same code
// at every GENERATE of one group and every TERMINATE of one report: it is
// made once per function as a function of its own that each statement
// calls, so that thousands of such statements of a report of many items
// stay small. Code that reaches the frame of the function it serves (items
// of LOCAL-STORAGE or LINKAGE, for one) is made in place at each statement.
void CGStmtReport::emitReportCall(int stmtType, ReportDescription *report,
                                  DataIdentifierExpression *group,
                                  const std::string &name) {
  TopLevel *top = getTop();
  Function *outer = top->getCurrentFunction();
  SharedKey key{outer, report, group ? group->getDataDescription() : nullptr,
                stmtType};
  auto found = sharedCalls().find(key);
  if (found == sharedCalls().end()) {
    Function *fn = Function::Create(
        FunctionType::get(Type::getVoidTy(getCtx()), false),
        GlobalValue::InternalLinkage, "qmcob.report_call", top->getModule());
    generateBody(fn, "entry",
                 [&] { emitRefreshAndCall(stmtType, report, group, name); });
    if (hasCodegenError()) {
      fn->dropAllReferences();
      fn->eraseFromParent();
      return;
    }
    if (!selfContained(fn)) {
      fn->dropAllReferences();
      fn->eraseFromParent();
      fn = nullptr;
    }
    found = sharedCalls().emplace(key, fn).first;
  }
  if (!found->second) {
    emitRefreshAndCall(stmtType, report, group, name);
    return;
  }
  CallInst::Create(found->second, {}, "", currentBlock());
}

void CGStmtReport::emitStmtSuppress(RwSuppressStatement *) {
  Value *sw = getTop()->lookupSymbol("PRINT-SWITCH", true);
  if (!sw) {
    codegenInternalError("SUPPRESS without the PRINT-SWITCH register");
    return;
  }
  // PRINT-SWITCH is a big-endian binary item: 1 is the bytes 00 00 00 01.
  Type *i32 = Type::getInt32Ty(getCtx());
  emitStore(constI32(0x01000000), emitBitCast(sw, i32->getPointerTo()), 4);
}

void CGStmtReport::callRuntime(int stmtType, ReportDescription *report,
                               Value *name) {
  Value *record = report->getQmcobRcd()->getRcdPtr();
  Value *first = QmcobRcd::getAddressOfStruct(QmcobRcd::getType(), 0, record);
  // The runtime calls the running program's report declaratives.
  Value *decl = RptDeclaratives::getDeclFuncForCurrentProgram();
  if (decl)
    RptDeclaratives::storeFrameItems();
  QmcobReportSetDeclFunc().callFunc(
      {decl ? emitBitCast(decl, i8PtrTy()) : nullI8()});
  QmcobVEXTRH().callFunc(
      {constI32(stmtType), emitBitCast(first, i8PtrTy()), name});
}

void CGStmtReport::setRcdStruct(ReportDescription *report,
                                DataIdentifierExpression *group) {
  Report = report;
  Rcd = report->getQmcobRcd();
  BackupsSeen.clear();
  valueDescriptors().clear();
  Value *record = Rcd->getRcdPtr();
  if (!controlsOf(report).empty())
    setControlStruct(report->getControlClause(), record);
  for (unsigned kind : GroupKindsInRecordOrder) {
    if (hasCodegenError())
      return;
    if (groupsOf(report, kind).empty())
      continue;
    // A CONTROL FOOTING's conditions and sources see the controls' values
    // of the group that ends: values described before or after the swap
    // are not shared across it.
    bool swap = kind == RTO_CONTROL_FOOTING && !controlsOf(report).empty();
    Value *first =
        swap ? QmcobRcd::getAddressOfStruct(QmcobRcd::getType(), 0, record)
             : nullptr;
    if (swap) {
      QmcobReportSwapControls().callFunc({emitBitCast(first, i8PtrTy())});
      valueDescriptors().clear();
      InFootingSwap = true;
    }
    setRcdStructElemRecord(kind, record, groupMember(kind),
                           kind == RTO_DETAIL ? group : nullptr);
    if (swap) {
      InFootingSwap = false;
      QmcobReportSwapControls().callFunc({emitBitCast(first, i8PtrTy())});
      valueDescriptors().clear();
      std::vector<PendingOperand> pending;
      pending.swap(AfterSwap);
      for (const PendingOperand &p : pending)
        storeOperand(p.Kind, p.Unit, p.Member, p.Op);
    }
  }
}

void CGStmtReport::setRcdStructElemRecord(unsigned typeOption, Value *record,
                                          unsigned member,
                                          DataIdentifierExpression *group) {
  RcdIndex = member;
  std::vector<ReportDataDescription *> groups = groupsOf(Report, typeOption);
  Value *units =
      QmcobRcd::loadUnits(RK_RCD, record, member, RK_RDD, groups.size());
  Type *ty = QmcobRcd::getUnitsType(RK_RDD, groups.size());
  for (size_t i = 0; i < groups.size() && !hasCodegenError(); ++i) {
    // Only the DETAIL group that a GENERATE names is read by its call.
    if (typeOption == RTO_DETAIL &&
        (!group || group->getDataDescription() != groups[i]))
      continue;
    setReportDataStructRecord(groups[i], unitOf(ty, units, groups.size(), i));
  }
}

void CGStmtReport::setControlStruct(ClauseControl *, Value *record) {
  std::vector<IdentifierExpression *> ids = controlsOf(Report);
  Value *units =
      QmcobRcd::loadUnits(RK_RCD, record, rcd::control_st, RK_CONTROL,
                          ids.size());
  Type *ty = QmcobRcd::getUnitsType(RK_CONTROL, ids.size());
  for (size_t i = 0; i < ids.size(); ++i)
    if (Value *addr = CGExpr().getAddressOfExpr(ids[i]))
      QmcobRcd::storePointer(RK_CONTROL, unitOf(ty, units, ids.size(), i),
                             control::control_addr, addr);
}

void CGStmtReport::setReportDataStructRecord(ReportDataDescription *group,
                                             Value *unit) {
  if (size_t n = linesOf(group).size())
    setLineStructRecord(
        group, QmcobRcd::loadUnits(RK_RDD, unit, rdd::lines, RK_LINE, n));
  if (size_t n = countsOf(group).size())
    setCountDataStructRecord(
        group, QmcobRcd::loadUnits(RK_RDD, unit, rdd::count_data, RK_COUNT, n));
}

void CGStmtReport::setCountDataStructRecord(ReportDataDescription *entry,
                                            Value *units) {
  std::vector<Expression *> counts = countsOf(entry);
  Type *ty = QmcobRcd::getUnitsType(RK_COUNT, counts.size());
  for (size_t i = 0; i < counts.size(); ++i) {
    QmcobOperand *op = operandTemp("argOp");
    CGExpr rec;
    Value *addr = rec.getAddressOfExpr(counts[i]);
    if (!addr || !rec.evaluateExpr(counts[i]))
      return;
    op->setOperand(rec, addr, true);
    QmcobRcd::storePointer(RK_COUNT, unitOf(ty, units, counts.size(), i),
                           count::count_src, keptDescriptor(op));
  }
}

void CGStmtReport::setLineStructRecord(ReportDataDescription *entry,
                                       Value *units,
                                       const ReportDataDescription *under) {
  setLinesRecord(linesOf(entry), units, under);
}

void CGStmtReport::setPresentLineStructRecord(
    ReportDataDescription *entry, Value *units,
    const ReportDataDescription *under) {
  setLinesRecord(presentLinesOf(entry), units, under);
}

void CGStmtReport::setLinesRecord(
    const std::vector<ReportDataDescription *> &lines, Value *units,
    const ReportDataDescription *under) {
  Type *ty = QmcobRcd::getUnitsType(RK_LINE, lines.size());
  for (size_t i = 0; i < lines.size() && !hasCodegenError(); ++i)
    setLineStructRecordDetail(lines[i], unitOf(ty, units, lines.size(), i),
                              under);
}

void CGStmtReport::setLineStructRecordDetail(
    ReportDataDescription *line, Value *unit,
    const ReportDataDescription *under) {
  // A line copy of a LINE of several numbers or of an OCCURS of lines.
  if (ClauseLine *clause = line->getLineClause())
    setCounters(clause->getVaryingList(), line->getLineOccurrence());
  if (ClauseReportOccurs *occurs = line->getReportOccursClause())
    if (line->lineOccurrences() > 1)
      setCounters(occurs->getVaryingList(), line->getLineOccurrence());
  if (size_t n = colsOf(line).size())
    setElemStructRecord(
        line, QmcobRcd::loadUnits(RK_LINE, unit, line::elem, RK_ELEM, n),
        under);
  if (line != under) {
    if (size_t n = lineWhensOf(line).size())
      setWhenStructRecord(
          line, QmcobRcd::loadUnits(RK_LINE, unit, line::when, RK_WHEN, n));
    if (size_t n = aftersOf(line).size())
      setAfterStructRecord(
          line, QmcobRcd::loadUnits(RK_LINE, unit, line::after, RK_AFTER, n));
  }
  if (size_t n = lineCountsOf(line).size())
    setCountDataStructRecord(
        line,
        QmcobRcd::loadUnits(RK_LINE, unit, line::count_data, RK_COUNT, n));
}

void CGStmtReport::setElemStructRecord(ReportDataDescription *entry,
                                       Value *units,
                                       const ReportDataDescription *under) {
  std::vector<ReportDataDescription *> cols = colsOf(entry);
  Type *ty = QmcobRcd::getUnitsType(RK_ELEM, cols.size());
  for (size_t i = 0; i < cols.size() && !hasCodegenError(); ++i) {
    ReportDataDescription *e = cols[i];
    Value *unit = unitOf(ty, units, cols.size(), i);
    if (ClauseReportOccurs *occurs = e->getReportOccursClause())
      setCounters(occurs->getVaryingList(), occurrenceAt(cols, i));
    ElemValue v = describeElem(e, Report);
    if (e == under)
      takeAttached(v, Governing);
    // Whether this statement feeds the element's SUM: its first operand,
    // which the element record describes.
    bool feeds = !v.Sums.empty() && feedsSum(v.Sums.front());
    QmcobRcd::storeInt(RK_ELEM, unit, elem::is_gensrc, feeds ? 1 : 0);

    // The record's own SUM counter, made for it by the declaration pass.
    ClauseSum *sum = e->getSumClause();
    DataDescription *counter = sum ? sum->getSumDesc() : nullptr;
    const auto &backups = Rcd->getSumBackups(e);
    size_t k = BackupsSeen[e]++;
    Value *backup = nullI8();
    if (counter && k < backups.size()) {
      counter->setItemValue(backups[k]);
      backup = describeStorage(counter, false);
    }
    QmcobRcd::storePointer(RK_ELEM, unit, elem::sum_backup, backup);

    // The source: at TERMINATE too, so that totals rolled into FINAL
    // footings read the summed items' current storage.
    if (DataDescription *table = tableSource(e, v)) {
      // The occurrence's own element of the table.
      QmcobOperand *op = operandTemp("srcOp");
      if (Value *addr = CGExpr().getAddressOfExpr(v.Source)) {
        uint64_t offset = occurrenceAt(cols, i) * table->getAllocSize();
        addr = emitGEP(Type::getInt8Ty(getCtx()), emitBitCast(addr, i8PtrTy()),
                       {static_cast<unsigned>(offset)}, true);
        op->setOperand(table, addr, true);
      }
      QmcobRcd::storePointer(RK_ELEM, unit, elem::src, keptDescriptor(op));
    } else if (v.Source) {
      storeOperand(RK_ELEM, unit, elem::src,
                   {e, v.Source, v.ByAddress, v.AccessWay, e, v.IsSum});
    }
    if (e->getPicture())
      QmcobRcd::storePointer(RK_ELEM, unit, elem::target,
                             describeStorage(e, true));
    if (e != under) {
      if (size_t n = whensOf(e).size())
        setWhenStructRecord(
            e, QmcobRcd::loadUnits(RK_ELEM, unit, elem::when, RK_WHEN, n));
      if (size_t n = aftersOf(e).size())
        setAfterStructRecord(
            e, QmcobRcd::loadUnits(RK_ELEM, unit, elem::after, RK_AFTER, n));
    }
    if (size_t n = countsOf(e).size())
      setCountDataStructRecord(
          e, QmcobRcd::loadUnits(RK_ELEM, unit, elem::count_data, RK_COUNT, n));
    if (v.Sums.size() > 1)
      setSumStructRecord(e, v,
                         QmcobRcd::loadUnits(RK_ELEM, unit, elem::sum_more,
                                             RK_SUM, v.Sums.size() - 1));
  }
}

bool CGStmtReport::feedsSum(const SumOperand &op) const {
  DataDescription *item = op.Item;
  SumClauseExpr *group = op.Group;
  if (group && group->getUponListSize()) {
    // SUM ... UPON: only GENERATE of a named DETAIL adds (GENERATE of the
    // report processes every DETAIL).
    if (IsTerminate)
      return false;
    for (auto it = group->getUponListBegin(), end = group->getUponListEnd();
         it != end; ++it)
      if (!RecordDataDesc || dataItemOf(*it) == RecordDataDesc)
        return true;
    return false;
  }
  if (!item)
    return !IsTerminate;
  if (ReportDataDescription *detail = detailGroupOf(item, Report))
    // A DETAIL group's printable item: GENERATE of that group adds the
    // value it has just printed; GENERATE of the report leaves the item
    // unfilled, so it adds nothing.
    return IsCurrFootingDesc() && !IsTerminate && RecordDataDesc == detail;
  if (!item->getGenDEListSize())
    return !IsTerminate;
  if (!IsCurrFootingDesc() || IsTerminate)
    return false;
  // GENERATE of a DETAIL group feeds the sums of the items it names;
  // GENERATE of the report (summary reporting) feeds those of every DETAIL
  // group of the report, which it processes without printing.
  for (auto it = item->getGenDEListBegin(), end = item->getGenDEListEnd();
       it != end; ++it)
    if (RecordDataDesc ? *it == RecordDataDesc
                       : (*it)->getReportDescription() == Report)
      return true;
  return false;
}

void CGStmtReport::setSumStructRecord(ReportDataDescription *e,
                                      const ElemValue &v, Value *units) {
  size_t n = v.Sums.size() - 1;
  Type *ty = QmcobRcd::getUnitsType(RK_SUM, n);
  for (size_t k = 0; k < n; ++k) {
    const SumOperand &op = v.Sums[k + 1];
    Value *unit = unitOf(ty, units, n, k);
    QmcobRcd::storeInt(RK_SUM, unit, sum::is_gensrc, feedsSum(op) ? 1 : 0);
    storeOperand(RK_SUM, unit, sum::src,
                 {e, op.Source, op.ByAddress, op.AccessWay, nullptr, true});
  }
}

void CGStmtReport::setGovernedListsRecord(Value *unit, bool isWhen,
                                          ReportDataDescription *entry,
                                          const AttachedValue &governing) {
  const AttachedValue *outer = Governing;
  Governing = &governing;
  RecordKind kind = isWhen ? RK_WHEN : RK_AFTER;
  unsigned elemMember = isWhen ? unsigned(when::elem) : unsigned(after::elem);
  unsigned linesMember =
      isWhen ? unsigned(when::lines) : unsigned(after::lines);
  if (size_t n = colsOf(entry).size())
    setElemStructRecord(
        entry, QmcobRcd::loadUnits(kind, unit, elemMember, RK_ELEM, n), entry);
  if (size_t n = presentLinesOf(entry).size())
    setPresentLineStructRecord(
        entry, QmcobRcd::loadUnits(kind, unit, linesMember, RK_LINE, n), entry);
  else if (size_t n = linesOf(entry).size())
    setLineStructRecord(
        entry, QmcobRcd::loadUnits(kind, unit, linesMember, RK_LINE, n), entry);
  Governing = outer;
}

void CGStmtReport::setWhenStructRecord(ReportDataDescription *entry,
                                       Value *units) {
  std::vector<ClausePresentWhen *> whens = whensOf(entry);
  Type *ty = QmcobRcd::getUnitsType(RK_WHEN, whens.size());
  for (size_t i = 0; i < whens.size() && !hasCodegenError(); ++i) {
    ClausePresentWhen *w = whens[i];
    Value *unit = unitOf(ty, units, whens.size(), i);
    if (Condition *cond = w->getPresentCond()) {
      Value *c = CGExprConditional::emitExprCondition(cond);
      if (!c)
        return;
      // Sign-extended: a true condition is all bits set.
      Type *i32 = Type::getInt32Ty(getCtx());
      unsigned bits = c->getType()->getIntegerBitWidth();
      if (bits < 32)
        c = CastInst::Create(Instruction::SExt, c, i32, "", currentBlock());
      else if (bits > 32)
        c = CastInst::Create(Instruction::Trunc, c, i32, "", currentBlock());
      QmcobRcd::storeIntValue(RK_WHEN, unit, when::condition, c);
    }
    AttachedValue v = describeAttached(w);
    if (v.Source)
      storeOperand(RK_WHEN, unit, when::src,
                   {entry, v.Source, v.ByAddress, 0, printedItem(entry),
                    false});
    setGovernedListsRecord(unit, true, entry, v);
  }
}

void CGStmtReport::setAfterStructRecord(ReportDataDescription *entry,
                                        Value *units) {
  std::vector<ClausePresentAfter *> afters = aftersOf(entry);
  Type *ty = QmcobRcd::getUnitsType(RK_AFTER, afters.size());
  for (size_t i = 0; i < afters.size() && !hasCodegenError(); ++i) {
    Value *unit = unitOf(ty, units, afters.size(), i);
    AttachedValue v = describeAttached(afters[i]);
    if (v.Source)
      storeOperand(RK_AFTER, unit, after::src,
                   {entry, v.Source, v.ByAddress, 0, printedItem(entry),
                    false});
    setGovernedListsRecord(unit, false, entry, v);
  }
}

} // namespace qmcob
