// The report control record of a report description and the tree of unit
// records below it (controls, groups, lines, elements, WHEN and AFTER
// clauses, COUNT entries), as the report writer runtime reads them. One field
// table per record gives the LLVM member list and the member indexes; the
// declaration pass that fills the tree where the RD is declared lives here.
#ifndef QMCOB_CODEGEN_REPORTVARIABLES_H
#define QMCOB_CODEGEN_REPORTVARIABLES_H

#include "AST/DataEnums.h"

#include <map>
#include <string>
#include <vector>

namespace llvm {
class Constant;
class GlobalVariable;
class StructType;
class Type;
class Value;
} // namespace llvm

namespace qmcob {

class ClauseControl;
class ClausePresentAfter;
class ClausePresentWhen;
class DataDescription;
class IdentifierExpression;
class SumClauseExpr;
class Expression;
class NumericLiteralExpression;
class ReportDataDescription;
class ReportDescription;

// The fields of each record in order: F(name, kind) with kind I (int) or
// P (pointer). The names are those of the runtime's C records.
#define QMCOB_RCD_FIELDS(F)                                                    \
  F(fcd, P) F(heading, I) F(firstDetail, I) F(lastDetail, I) F(pageLimit, I)   \
  F(report_name, P) F(control_cnt, I) F(footing, I) F(control_st, P)          \
  F(rh_cnt, I) F(rh, P)                                                        \
  F(ph_cnt, I) F(ph, P) F(ch_cnt, I) F(ch, P) F(de_cnt, I) F(de, P)            \
  F(rf_cnt, I) F(rf, P) F(pf_cnt, I) F(pf, P) F(cf_cnt, I) F(cf, P)            \
  F(page_counter, P) F(line_counter, P) F(first_var, P) F(record_addr, P)      \
  F(record_len, I) F(decimal_comma, I) F(code, P) F(code_len, I)
#define QMCOB_RCD_CONTROL_FIELDS(F)                                            \
  F(size, I) F(control_addr, P) F(control_backup_addr, P) F(control_name, P)
#define QMCOB_RCD_RDD_FIELDS(F)                                                \
  F(root_name, P) F(control_name, P) F(final_flag, I) F(is_next_group, I)      \
  F(plus_next, I) F(line_cnt, I) F(lines, P) F(use_index, I) F(count_cnt, I)   \
  F(count_data, P)
#define QMCOB_RCD_LINE_FIELDS(F)                                               \
  F(line_num, I) F(is_plus, I) F(elem_cnt, I) F(elem, P) F(when_cnt, I)        \
  F(when, P) F(after_cnt, I) F(after, P) F(count_cnt, I) F(count_data, P)
#define QMCOB_RCD_ELEM_FIELDS(F)                                               \
  F(col_num, I) F(is_plus, I) F(blank_when_zero, I) F(reset_on, I)            \
  F(picture, P)                                                                \
  F(elem_type, I) F(sign_layout, I) F(src, P) F(target, P) F(when_cnt, I)     \
  F(when, P) F(after_cnt, I) F(after, P) F(src_picture, P) F(is_gensrc, I)     \
  F(src_sign_layout, I) F(sum_backup, P) F(sum_refer_index, I)                 \
  F(src_type, I) F(access_way, I) F(count_cnt, I) F(count_data, P)          \
  F(sum_more_cnt, I) F(sum_more, P)
#define QMCOB_RCD_WHEN_FIELDS(F)                                               \
  F(when_type, I) F(condition, I) F(elem_type, I) F(src_sign_layout, I)       \
  F(src, P) F(elem_cnt, I) F(elem, P) F(line_cnt, I) F(lines, P)               \
  F(src_picture, P)
#define QMCOB_RCD_AFTER_FIELDS(F)                                              \
  F(after_type, I) F(control_index, I) F(elem_type, I) F(src_sign_layout, I)  \
  F(src, P) F(elem_cnt, I) F(elem, P) F(line_cnt, I) F(lines, P) F(page, I)    \
  F(curr_page, I) F(src_picture, P) F(control_backup_addr, P)
#define QMCOB_RCD_COUNT_FIELDS(F) F(count_src, P)
#define QMCOB_RCD_SUM_FIELDS(F)                                                \
  F(elem_type, I) F(is_gensrc, I) F(src, P) F(src_picture, P)                  \
  F(sum_refer_index, I) F(src_type, I) F(access_way, I) F(src_sign_layout, I)

// The eight records: R(kind, LLVM name, field list).
#define QMCOB_RCD_RECORDS(R)                                                   \
  R(RK_RCD, "cob_rcd", QMCOB_RCD_FIELDS)                                       \
  R(RK_CONTROL, "rcd_control_unit", QMCOB_RCD_CONTROL_FIELDS)                  \
  R(RK_RDD, "rcd_report_data_st", QMCOB_RCD_RDD_FIELDS)                        \
  R(RK_LINE, "rcd_line_unit", QMCOB_RCD_LINE_FIELDS)                           \
  R(RK_ELEM, "rcd_elem_unit", QMCOB_RCD_ELEM_FIELDS)                           \
  R(RK_WHEN, "rcd_when_unit", QMCOB_RCD_WHEN_FIELDS)                           \
  R(RK_AFTER, "rcd_after_unit", QMCOB_RCD_AFTER_FIELDS)                        \
  R(RK_COUNT, "rcd_count_unit", QMCOB_RCD_COUNT_FIELDS)                        \
  R(RK_SUM, "rcd_sum_unit", QMCOB_RCD_SUM_FIELDS)

namespace rcd {
enum RecordKind : unsigned {
#define QMCOB_RCD_KIND(Kind, Name, Fields) Kind,
  QMCOB_RCD_RECORDS(QMCOB_RCD_KIND)
#undef QMCOB_RCD_KIND
      RK_COUNT_OF_KINDS
};

// Member indexes, one enumeration per record.
#define QMCOB_RCD_MEMBER(name, kind) name,
enum Rcd : unsigned { QMCOB_RCD_FIELDS(QMCOB_RCD_MEMBER) };
namespace control {
enum Member : unsigned { QMCOB_RCD_CONTROL_FIELDS(QMCOB_RCD_MEMBER) };
}
namespace rdd {
enum Member : unsigned { QMCOB_RCD_RDD_FIELDS(QMCOB_RCD_MEMBER) };
}
namespace line {
enum Member : unsigned { QMCOB_RCD_LINE_FIELDS(QMCOB_RCD_MEMBER) };
}
namespace elem {
enum Member : unsigned { QMCOB_RCD_ELEM_FIELDS(QMCOB_RCD_MEMBER) };
}
namespace when {
enum Member : unsigned { QMCOB_RCD_WHEN_FIELDS(QMCOB_RCD_MEMBER) };
}
namespace after {
enum Member : unsigned { QMCOB_RCD_AFTER_FIELDS(QMCOB_RCD_MEMBER) };
}
namespace count {
enum Member : unsigned { QMCOB_RCD_COUNT_FIELDS(QMCOB_RCD_MEMBER) };
}
namespace sum {
enum Member : unsigned { QMCOB_RCD_SUM_FIELDS(QMCOB_RCD_MEMBER) };
}
#undef QMCOB_RCD_MEMBER

// Values of the runtime's enumerations.
enum ElemType : int {
  REPORT_NONE = 0, REPORT_SRC = 1, REPORT_SUM = 2, REPORT_SRC_LC = 3,
  REPORT_SUM_LC = 4, REPORT_SRC_PC = 5, REPORT_SUM_PC = 6,
  REPORT_SRC_REPORT = 7, REPORT_SUM_REPORT = 8, REPORT_CTL = 9,
  REPORT_COUNT = 10
};
enum StmtType : int { REPORT_GENERATE = 1, REPORT_TERMINATE = 2 };
// The elem record's reset_on for SUM ... RESET ON FINAL.
constexpr int QMCOB_RPT_RESET_FINAL = -1;

// The member index in "cob_rcd" of the group array of a TYPE (RptTypeOption
// 1 to 7); the count is the member before it. 0 for any other value.
unsigned groupMember(unsigned typeOption);
// The seven group kinds in the order of the record: RH, PH, CH, DE, RF, PF,
// CF (as RptTypeOption values).
extern const unsigned GroupKindsInRecordOrder[7];
// The group list of a report for a TYPE.
std::vector<ReportDataDescription *> groupsOf(ReportDescription *report,
                                              unsigned typeOption);

// One operand of a SUM clause, which the runtime adds into the entry's
// total: a data item (REPORT_SUM) or another SUM item's total
// (REPORT_SUM_REPORT), with what reading it needs.
struct SumOperand {
  int Kind = REPORT_SUM;
  int SrcType = 0;
  int AccessWay = 0;
  int SumReferIndex = 0;
  int SrcSign = 0;
  const DataDescription *PictureItem = nullptr;
  bool ByAddress = false;
  Expression *Source = nullptr;
  DataDescription *Item = nullptr;
  SumClauseExpr *Group = nullptr; // the operand's group (its UPON list)
};

// What an element's clauses say about its value (SUM, then SOURCE, then
// COUNT): the kind, the source item's usage, access way and picture, and
// the operand whose descriptor `src` gets. Both passes use it. The element
// record describes the first SUM operand; the others have records of
// their own below it.
struct ElemValue {
  int Kind = REPORT_NONE;
  int SrcType = 0;
  int AccessWay = 0;
  int SumReferIndex = 0;
  int SrcSign = 0; // the source item's SIGN layout (0: none, or trailing)
  const DataDescription *PictureItem = nullptr; // the source picture's item
  bool ByAddress = false;    // a data-identifier operand of the report section
  bool IsSum = false;
  Expression *Source = nullptr;                 // the operand described in src
  std::vector<SumOperand> Sums; // every operand of every SUM group
};
ElemValue describeElem(ReportDataDescription *entry, ReportDescription *report);
// The DETAIL group of the report that holds a printable item without SUM
// clause; null for any other item.
ReportDataDescription *detailGroupOf(DataDescription *item,
                                     ReportDescription *report);

// What a WHEN or AFTER clause's attached SOURCE, VALUE or FUNCTION says: the
// kind, the source picture, whether the source is addressed, and the operand
// whose descriptor `src` gets.
struct AttachedValue {
  int Kind = REPORT_NONE;
  int SrcSign = 0; // the source item's SIGN layout
  const DataDescription *PictureItem = nullptr;
  bool ByAddress = false;
  Expression *Source = nullptr;
};
AttachedValue describeAttached(ClausePresentWhen *clause);
AttachedValue describeAttached(ClausePresentAfter *clause);
// The element record of an entry below its own WHEN or AFTER record prints
// the value that the clause attaches, when it attaches one.
void takeAttached(ElemValue &v, const AttachedValue *governing);

// The lists of an entry that shape the tree (empty for a missing list).
std::vector<ReportDataDescription *> linesOf(ReportDataDescription *e);
std::vector<ReportDataDescription *> presentLinesOf(ReportDataDescription *e);
// The printable entries of a line, an entry with OCCURS n STEP s there n
// times (one element record each, s columns apart).
std::vector<ReportDataDescription *> colsOf(ReportDataDescription *e);
// How many element records an entry gets (its column step in *step).
int occurrencesOf(const ReportDataDescription *e, int *step);
// Which occurrence of its entry the element record at index i is.
int occurrenceAt(const std::vector<ReportDataDescription *> &cols, size_t i);
// The unsubscripted table item that the occurrences of an OCCURS entry
// take one by one; null otherwise.
DataDescription *tableSource(ReportDataDescription *e, const ElemValue &v);
std::vector<ClausePresentWhen *> whensOf(ReportDataDescription *e);
// The WHEN clauses of a line record: none for an entry that is its own
// element and has several (alternative values, WHEN OTHER among them):
// its element record chooses among them, as a COLUMN entry's record does.
std::vector<ClausePresentWhen *> lineWhensOf(ReportDataDescription *line);
std::vector<ClausePresentAfter *> aftersOf(ReportDataDescription *e);
std::vector<Expression *> countsOf(ReportDataDescription *e);
// The COUNT entries of a line record: none for a group entry that is its
// own line, whose entries the group record already counts.
std::vector<Expression *> lineCountsOf(ReportDataDescription *line);
std::vector<IdentifierExpression *> controlsOf(ReportDescription *report);
// The data item of a data identifier; null for any other operand.
DataDescription *dataItemOf(Expression *e);
// Whether the place an operand names can change while the report writer
// runs: a data item reached through a subscript or a reference
// modification that is not a literal (a data item, a register such as
// TALLY, an expression).
bool placeCanMove(Expression *x);
// The report of an entry.
ReportDescription *reportOf(ReportDataDescription *e);

// The address of unit i of a list of n units that `array` stands for
// (`array` itself when n is 1).
llvm::Value *unitOf(llvm::Type *unitTy, llvm::Value *array, size_t n,
                    size_t i);
} // namespace rcd

// The code generator's handle on one report's control record.
class QmcobRcd {
public:
  QmcobRcd() = default;
  ~QmcobRcd() = default;

  void setRcdPtr(llvm::Value *v) { RcdPtr = v; }
  llvm::Value *getRcdPtr() const { return RcdPtr; }

  // The record types, and the unit type (n <= 1) or array type of n units.
  static llvm::StructType *getRecordType(rcd::RecordKind kind);
  static llvm::Type *getUnitsType(rcd::RecordKind kind, size_t n);
  static llvm::StructType *getType() { return getRecordType(rcd::RK_RCD); }
  static unsigned getMemberCount(rcd::RecordKind kind);
  static bool isPointerMember(rcd::RecordKind kind, unsigned member);

  // A new zero-filled private global of type `ty`, 8-byte aligned.
  static llvm::Value *createStruct(llvm::Type *ty);
  static llvm::Value *createUnits(rcd::RecordKind kind, size_t n) {
    return createStruct(getUnitsType(kind, n));
  }
  // The address of member or element `index` of the record or array of type
  // `ty` that `p` points to.
  static llvm::Value *getAddressOfStruct(llvm::Type *ty, unsigned index,
                                         llvm::Value *p);
  // A member of a unit of `kind`: stores of an i32 constant or value, or of
  // a pointer cast to i8*, and the load of a pointer member.
  static void storeInt(rcd::RecordKind kind, llvm::Value *unit,
                       unsigned member, int value);
  static void storeIntValue(rcd::RecordKind kind, llvm::Value *unit,
                            unsigned member, llvm::Value *value);
  static void storePointer(rcd::RecordKind kind, llvm::Value *unit,
                           unsigned member, llvm::Value *pointer);
  // The pointer member `member`, cast to a pointer to n units of `of`.
  static llvm::Value *loadUnits(rcd::RecordKind kind, llvm::Value *unit,
                                unsigned member, rcd::RecordKind of,
                                size_t n);
  static llvm::Constant *getConstantForNumericLiteral(
      NumericLiteralExpression *lit);
  // A literal-pool string of the text with a NUL byte appended.
  static llvm::Value *cString(const std::string &text);
  // The picture string of an item (repeat counts expanded); null without
  // PICTURE.
  static llvm::Value *pictureString(const DataDescription *item);

  // The record's initial constant.
  static llvm::Constant *getRcdInitConstant(ReportDescription *report);
  // The declared values of the record and the tree below it.
  void create(ReportDescription *report, llvm::Value *record);

  // The SUM backup globals made for an entry's element records, in the
  // order of the walk.
  const std::vector<llvm::GlobalVariable *> &
  getSumBackups(const ReportDataDescription *entry) const;

  // Declaration pass over the lists of an entry (see CGStmtReport for the
  // statement pass over the same lists).
  void setControlStruct(ClauseControl *control, llvm::Value *units);
  void setReportDataStruct(ReportDataDescription *group, llvm::Value *unit);
  void setCountDataStruct(ReportDataDescription *entry, llvm::Value *units);
  // `under` is the entry whose WHEN or AFTER record the list hangs below:
  // its own line and element records there get no WHEN or AFTER lists, which
  // would repeat the same clauses without end.
  void setLineStruct(ReportDataDescription *entry, llvm::Value *units,
                     const ReportDataDescription *under = nullptr);
  void setPresentLineStruct(ReportDataDescription *entry, llvm::Value *units,
                            const ReportDataDescription *under = nullptr);
  void setLineStructDetail(ReportDataDescription *line, llvm::Value *unit,
                           const ReportDataDescription *under = nullptr);
  void setElemStruct(ReportDataDescription *entry, llvm::Value *units,
                     const ReportDataDescription *under = nullptr);
  void setWhenStruct(ReportDataDescription *entry, llvm::Value *units);
  // The number of a CONTROL identifier of the report (1 the most major);
  // 0 when the expression names none.
  int controlNumber(Expression *id) const;
  void setAfterStruct(ReportDataDescription *entry, llvm::Value *units);
  // The records of an element's SUM operands after the first.
  void setSumStruct(const rcd::ElemValue &v, llvm::Value *units);

private:
  // The declaration pass of create().
  void declare(ReportDescription *report, llvm::Value *record);
  // Stores the count, creates the units, fills them and stores their
  // address into the array member after the count.
  template <class Fill>
  void createList(rcd::RecordKind owner, llvm::Value *unit,
                  unsigned countMember, rcd::RecordKind kind, size_t n,
                  Fill fill);
  void setLines(const std::vector<ReportDataDescription *> &lines,
                llvm::Value *units, const ReportDataDescription *under);
  // The element and line lists of a WHEN or AFTER record of `entry`.
  void setGovernedLists(rcd::RecordKind owner, llvm::Value *unit,
                        unsigned elemCount, unsigned lineCount,
                        ReportDataDescription *entry,
                        const rcd::AttachedValue &governing);

  llvm::Value *RcdPtr = nullptr;
  ReportDescription *Report = nullptr;
  // The clause whose governed lists are being filled.
  const rcd::AttachedValue *Governing = nullptr;
  std::map<const ReportDataDescription *, std::vector<llvm::GlobalVariable *>>
      SumBackups;
};

} // namespace qmcob

#endif
