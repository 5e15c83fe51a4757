// The report writer statements INITIATE, GENERATE, TERMINATE and SUPPRESS.
// GENERATE and TERMINATE refresh what the report control record must hold
// at the call (control addresses, operand descriptors, conditions), walking
// the same lists as the declaration pass, and then call qmcob_vextrh.
#ifndef QMCOB_CODEGEN_CGSTMTREPORT_H
#define QMCOB_CODEGEN_CGSTMTREPORT_H

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace llvm {
class Value;
} // namespace llvm

namespace qmcob {

class ClauseControl;
class DataDescription;
class DataIdentifierExpression;
class Expression;
class QmcobRcd;
class ReportDataDescription;
class ReportDescription;
class RwGenerateStatement;
class RwInitiateStatement;
class RwSuppressStatement;
class RwTerminateStatement;
class SourceUnit;
namespace rcd {
enum RecordKind : unsigned;
struct AttachedValue;
struct ElemValue;
struct SumOperand;
} // namespace rcd

// An operand of a report entry as a record describes it.
struct ReportOperand {
  ReportDataDescription *Entry;
  Expression *Operand;
  bool ByAddress;
  int Access;
  const DataDescription *Receiver;
  bool IsSum;
};

class CGStmtReport {
public:
  CGStmtReport() = default;
  ~CGStmtReport() = default;

  void emitStmtInitiate(RwInitiateStatement *stmt);
  void emitStmtGenerate(RwGenerateStatement *stmt);
  void emitStmtTerminate(RwTerminateStatement *stmt);
  void emitStmtSuppress(RwSuppressStatement *stmt);

  // The refresh of one report's record before a runtime call; `group` names
  // the DETAIL group of a GENERATE (null otherwise).
  void setRcdStruct(ReportDescription *report,
                    DataIdentifierExpression *group);
  void setRcdStructElemRecord(unsigned typeOption, llvm::Value *record,
                              unsigned member,
                              DataIdentifierExpression *group);
  void setControlStruct(ClauseControl *control, llvm::Value *record);
  void setReportDataStructRecord(ReportDataDescription *group,
                                 llvm::Value *unit);
  void setCountDataStructRecord(ReportDataDescription *entry,
                                llvm::Value *units);
  void setLineStructRecord(ReportDataDescription *entry, llvm::Value *units,
                           const ReportDataDescription *under = nullptr);
  void setPresentLineStructRecord(ReportDataDescription *entry,
                                  llvm::Value *units,
                                  const ReportDataDescription *under = nullptr);
  void setLineStructRecordDetail(ReportDataDescription *line,
                                 llvm::Value *unit,
                                 const ReportDataDescription *under = nullptr);
  void setElemStructRecord(ReportDataDescription *entry, llvm::Value *units,
                           const ReportDataDescription *under = nullptr);
  void setWhenStructRecord(ReportDataDescription *entry, llvm::Value *units);
  void setAfterStructRecord(ReportDataDescription *entry, llvm::Value *units);

  // Forgets the shared report calls of the previous module.
  static void resetSharedCalls();
  // Describes again, in the report declaratives function of `unit` after
  // the procedure numbered `useIndex` has run, the operands that its groups
  // read at places the procedure may have moved.
  static void describeLateOperands(const SourceUnit *unit,
                                   llvm::Value *useIndex);

  bool getIsTerminate() const { return IsTerminate; }
  void setIsTerminate(bool b) { IsTerminate = b; }
  DataDescription *getRecordDataDesc() const { return RecordDataDesc; }
  void setRecordDataDesc(DataDescription *d) { RecordDataDesc = d; }
  unsigned getRcdIndex() const { return RcdIndex; }
  void setRcdIndex(unsigned i) { RcdIndex = i; }
  // A REPORT FOOTING, PAGE FOOTING or CONTROL FOOTING group is refreshed.
  bool IsCurrFootingDesc() const;

private:
  // Whether the statement adds a SUM operand into its total.
  bool feedsSum(const rcd::SumOperand &op) const;
  // Refreshes the records of an element's SUM operands after the first.
  void setSumStructRecord(ReportDataDescription *e, const rcd::ElemValue &v,
                          llvm::Value *units);
  // Stores the descriptor of an operand into member `member` of a record:
  // the operand described at the statement, kept where the report
  // declaratives describe it again when it is read after a procedure that
  // may move its place; a footing's SUM operand whose place can move is
  // described after the controls hold the detail's values again.
  void storeOperand(rcd::RecordKind kind, llvm::Value *unit, unsigned member,
                    const ReportOperand &op);
  int lateUseIndex(const ReportOperand &op) const;
  void setLinesRecord(const std::vector<ReportDataDescription *> &lines,
                      llvm::Value *units, const ReportDataDescription *under);
  // Refreshes the WHEN/AFTER record's governed elements and lines.
  void setGovernedListsRecord(llvm::Value *unit, bool isWhen,
                              ReportDataDescription *entry,
                              const rcd::AttachedValue &governing);
  // Calls the runtime with the record of `report`.
  void callRuntime(int stmtType, ReportDescription *report,
                   llvm::Value *name);
  // Refreshes the record of `report` and calls the runtime for `stmtType`:
  // in place, or through a function made once for all such statements.
  void emitRefreshAndCall(int stmtType, ReportDescription *report,
                          DataIdentifierExpression *group,
                          const std::string &name);
  void emitReportCall(int stmtType, ReportDescription *report,
                      DataIdentifierExpression *group,
                      const std::string &name);

  bool IsTerminate = false;
  DataDescription *RecordDataDesc = nullptr;
  unsigned RcdIndex = 0;
  QmcobRcd *Rcd = nullptr;
  ReportDescription *Report = nullptr;
  // The clause whose governed lists are being refreshed.
  const rcd::AttachedValue *Governing = nullptr;
  // The SUM backup records of each entry met so far in this refresh.
  std::map<const ReportDataDescription *, std::size_t> BackupsSeen;
  // The CONTROL FOOTING records are being refreshed with the controls'
  // values of the group that ends; the operands to store after them.
  bool InFootingSwap = false;
  struct PendingOperand {
    rcd::RecordKind Kind;
    llvm::Value *Unit;
    unsigned Member;
    ReportOperand Op;
  };
  std::vector<PendingOperand> AfterSwap;
};

} // namespace qmcob

#endif
