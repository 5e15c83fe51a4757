// The report control record and its unit records as generated code lays
// them out: the size and every member offset of each LLVM type, under the
// module's data layout, against the runtime's C declaration of the record.
#include "CodegenTestUtil.h"

#include "Codegen/ReportVariables.h"
#include "Report/qmcob_report.h"

#include "llvm/IR/DataLayout.h"
#include "llvm/IR/DerivedTypes.h"

#include <cstddef>
#include <vector>

using namespace qmcob;

namespace {

struct Field {
  size_t Offset, Width;
  const char *Name;
};

// The trailing comma lets a field list expand straight into a braced initialiser. The kind
// argument is accepted because the lists pass it, and is dropped here.
#define FIELD_OF(Struct, name, kind)                                           \
  {offsetof(Struct, name), sizeof(Struct::name), #name},

// Fields must keep the order of the header's list: the test pairs entry i with LLVM element i and
// has no lookup by name.
struct RecordCase {
  rcd::RecordKind Kind;
  size_t Size;
  std::vector<Field> Fields;
};

// The header's lists call their macro with a name and a kind only, so each wrapper supplies the
// struct that offsetof and sizeof need.
#define RCD_F(name, kind) FIELD_OF(qmcob_rcd, name, kind)
#define CONTROL_F(name, kind) FIELD_OF(qmcob_control, name, kind)
#define RDD_F(name, kind) FIELD_OF(qmcob_rdd, name, kind)
#define LINE_F(name, kind) FIELD_OF(qmcob_line, name, kind)
#define ELEM_F(name, kind) FIELD_OF(qmcob_elem, name, kind)
#define WHEN_F(name, kind) FIELD_OF(qmcob_when, name, kind)
#define AFTER_F(name, kind) FIELD_OF(qmcob_after, name, kind)
#define COUNT_F(name, kind) FIELD_OF(qmcob_count, name, kind)
#define SUM_F(name, kind) FIELD_OF(qmcob_sum_src, name, kind)

// Sizes are literal numbers, so a size change made alike in the header and the LLVM type still
// fails until the row is updated.
const RecordCase Cases[] = {
    {rcd::RK_RCD, 216, {QMCOB_RCD_FIELDS(RCD_F)}},
    {rcd::RK_CONTROL, 32, {QMCOB_RCD_CONTROL_FIELDS(CONTROL_F)}},
    {rcd::RK_RDD, 56, {QMCOB_RCD_RDD_FIELDS(RDD_F)}},
    {rcd::RK_LINE, 72, {QMCOB_RCD_LINE_FIELDS(LINE_F)}},
    {rcd::RK_ELEM, 144, {QMCOB_RCD_ELEM_FIELDS(ELEM_F)}},
    {rcd::RK_WHEN, 64, {QMCOB_RCD_WHEN_FIELDS(WHEN_F)}},
    {rcd::RK_AFTER, 80, {QMCOB_RCD_AFTER_FIELDS(AFTER_F)}},
    {rcd::RK_COUNT, 8, {QMCOB_RCD_COUNT_FIELDS(COUNT_F)}},
    {rcd::RK_SUM, 40, {QMCOB_RCD_SUM_FIELDS(SUM_F)}}};

TEST(ReportControlRecord, LayoutsMatchTheRuntimeHeader) {
  CodegenFixture f;
  const llvm::DataLayout &dl =
      *TopLevel::getTopLevelInstance("")->getDataLayout();
  EXPECT_EQ(sizeof(qmcob_rcd), 216u);
  for (const RecordCase &c : Cases) {
    llvm::StructType *ty = QmcobRcd::getRecordType(c.Kind);
    SCOPED_TRACE(ty->getName().str());
    EXPECT_EQ(dl.getTypeAllocSize(ty), c.Size);
    // The 8-byte count record must also align to 8, which two 32-bit integers alone would not
    // give.
    EXPECT_EQ(dl.getABITypeAlign(ty).value(), 8u);
    // Both sides are indexed by the same i below, so unequal counts have to end the test first.
    ASSERT_EQ(ty->getNumElements(), c.Fields.size());
    const llvm::StructLayout *layout = dl.getStructLayout(ty);
    for (size_t i = 0; i < c.Fields.size(); ++i) {
      SCOPED_TRACE(c.Fields[i].Name);
      EXPECT_EQ(layout->getElementOffset(static_cast<unsigned>(i)),
                c.Fields[i].Offset);
      EXPECT_EQ(dl.getTypeAllocSize(ty->getElementType(static_cast<unsigned>(i))),
                c.Fields[i].Width);
    }
  }
}

TEST(ReportControlRecord, ListsOfOneAreSingleUnitsAndGroupMembersFollowTheRecord) {
  CodegenFixture f;
  // LLVM compares types by address, so getRecordType must return the same type object on each
  // call.
  EXPECT_EQ(QmcobRcd::getUnitsType(rcd::RK_ELEM, 1),
            QmcobRcd::getRecordType(rcd::RK_ELEM));
  // The dyn_cast yields null for anything but an array, and the assertion stops the test before
  // that null is used.
  auto *two = llvm::dyn_cast<llvm::ArrayType>(
      QmcobRcd::getUnitsType(rcd::RK_ELEM, 2));
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->getNumElements(), 2u);
  // RptTypeOption 1 RH ... 7 RF against the members of the record.
  const unsigned members[] = {10, 12, 14, 16, 22, 20, 18};
  // Types count from 1 and the table from 0. The members do not rise with the type: type 5 maps to
  // 22, but type 7 to 18.
  for (unsigned t = 1; t <= 7; ++t)
    EXPECT_EQ(rcd::groupMember(t), members[t - 1]) << t;
  // The two offsets lie 152 - 120 = 32 bytes apart, which is four 8-byte members, the same
  // distance as from 18 to 22 in the table above.
  EXPECT_EQ(offsetof(qmcob_rcd, rf), 120u);
  EXPECT_EQ(offsetof(qmcob_rcd, cf), 152u);
}

} // namespace
