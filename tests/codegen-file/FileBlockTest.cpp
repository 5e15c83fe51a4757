// The file control block as generated code sees it: the LLVM type's member
// offsets against the handlers' own declaration of the block, the initial
// values from the FILE-CONTROL entry and FD, the component types of file
// keys and the external names of ASSIGN clauses.
#include "ASTBuild.h"
#include "CodegenTestUtil.h"

#include "Codegen/FileVariables.h"
#include "qmcob_fcd.h"

#include "llvm/IR/DataLayout.h"

#include <cstddef>

using namespace qmcob;
using namespace cgtest;

namespace {

// Each use expands to one LayoutRow initialiser, with its parts in the order LayoutRow declares
// them. The offset and width come from the C struct at compile time, and the stringised member
// name serves only to label a failure.
#define FIELD(f, member) {QmcobFcd::f, offsetof(qmcob_fcd, member), sizeof(qmcob_fcd::member), #member}
// Rows may stand in any order, since the test looks up the LLVM member through memberOf instead of
// counting rows.
struct LayoutRow {
  QmcobFcd::Field Field;
  size_t Offset, Width;
  const char *Name;
} const LayoutRows[] = {
    FIELD(F_STATUS1, status1), FIELD(F_STATUS2, status2),
    FIELD(F_VERSION, version), FIELD(F_ORGANIZATION, organization),
    FIELD(F_ACCESS, access), FIELD(F_OPEN_MODE, open_mode),
    FIELD(F_RECORDING_MODE, recording_mode),
    FIELD(F_IDXCACHE_SIZE, idxcache_size), FIELD(F_NAME_LENGTH, name_length),
    FIELD(F_KEY_ID, key_id), FIELD(F_LINE_COUNT, line_count),
    FIELD(F_USE_FILES, use_files), FIELD(F_GIVE_FILES, give_files),
    FIELD(F_KEY_LENGTH, key_length), FIELD(F_RECLEN_CURRENT, reclen_current),
    FIELD(F_RECLEN_MINIMUM, reclen_minimum),
    FIELD(F_RECLEN_MAXIMUM, reclen_maximum),
    FIELD(F_MAX_REL_KEY, max_rel_key), FIELD(F_RELATIVE_KEY, relative_key),
    FIELD(F_RECORD_POINTER, record_pointer_x),
    FIELD(F_NAME_POINTER, name_pointer_x),
    FIELD(F_KEYDEF_POINTER, keydef_pointer_x),
    FIELD(F_COLSEQ_POINTER, col_seq_address_x),
    FIELD(F_FILDEF_POINTER, fildef_pointer_x), FIELD(F_OPTIONAL, optional),
    FIELD(F_MISC_FLAGS, misc_flags), FIELD(F_CLOSE_LINES, close_lines),
    FIELD(F_LINE_COUNT_HIGH, line_count_high),
    FIELD(F_CLOSE_LINES_HIGH, close_lines_high)};
#undef FIELD

TEST(FileControlBlock, LayoutMatchesTheHandlersBlock) {
  CodegenFixture f;
  llvm::StructType *ty = QmcobFcd::getTypeFcd3();
  // This stops the test on a mismatch, because a member added or dropped would shift the numbers
  // that later lookups depend on.
  ASSERT_EQ(ty->getNumElements(), 63u);
  const llvm::DataLayout &dl = *TopLevel::getTopLevelInstance("")->getDataLayout();
  EXPECT_EQ(dl.getTypeAllocSize(ty), 216u);
  const llvm::StructLayout *layout = dl.getStructLayout(ty);
  for (const LayoutRow &row : LayoutRows) {
    SCOPED_TRACE(row.Name);
    // The field is translated into an element index of the format 3 type. A negative result must
    // not go further: getElementOffset takes an unsigned index, so -1 would become a huge one.
    int m = QmcobFcd::memberOf(3, row.Field);
    ASSERT_GE(m, 0);
    EXPECT_EQ(layout->getElementOffset(m), row.Offset);
    // Matching offsets alone do not prove the width, as a narrower member followed by filler would
    // leave every later offset unchanged.
    size_t width = QmcobFcd::widthOf(3, row.Field);
    EXPECT_EQ(width, row.Width);
  }
  // The format 2 type is held only to its member count here; the rows above describe format 3.
  EXPECT_EQ(QmcobFcd::getTypeFcd2()->getNumElements(), 52u);
}

// A FILE-CONTROL entry with the clauses that shape the initial block.
FileDescription *file(FileOrganizationType org, FileAccessModeType access,
                      bool status, RecordingModeType mode = RMT_NONE,
                      bool optional = false) {
  // A NONE value becomes a null clause, not a clause object holding NONE, so such cases exercise
  // the defaults for an omitted clause. Recording mode belongs to the FD, while organization,
  // access and status go into the FILE-CONTROL entry below.
  auto *fd = new FileDescription(
      loc(), FDT_FD, word("F"), nullptr, nullptr, nullptr, nullptr, nullptr,
      nullptr, nullptr, nullptr,
      mode == RMT_NONE ? nullptr : new ClauseRecordingMode(loc(), mode),
      nullptr, nullptr, nullptr);
  // Built in every case but attached only when status is true; the expected values depend on the
  // clause being there, not on which item it names.
  auto *statusItem = new DataIdentifierExpression(loc(), nullptr, nullptr, nullptr);
  fd->setFileControl(new ParaFileControl(
      loc(), nullptr, nullptr, nullptr,
      org == FOT_NONE ? nullptr : new ClauseOrganization(loc(), org), nullptr,
      nullptr, access == FAM_NONE ? nullptr : new ClauseAccess(loc(), access),
      status ? new ClauseStatus(loc(), statusItem, nullptr) : nullptr, nullptr,
      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
  // This has to follow setFileControl, because the flag is set on the entry that call attached.
  fd->getFileControl()->setOptional(optional);
  return fd;
}

TEST(FileControlBlock, InitialValues) {
  CodegenFixture f;
  // The access byte combines two clauses: status contributes 0x80, dynamic 0x08, random 0x04 and
  // sequential nothing. The indexed row therefore expects 0x80 + 0x08 = 0x88. With no organization
  // clause the byte is 1, the same as for FOT_SEQUENTIAL, and RMT_U gives the same 0 as no
  // recording mode.
  struct Case {
    FileOrganizationType Org;
    FileAccessModeType Access;
    bool Status;
    RecordingModeType Mode;
    bool Optional;
    unsigned Organization, AccessByte, Recording;
  } cases[] = {
      {FOT_NONE, FAM_NONE, false, RMT_NONE, false, 1, 0x00, 0},
      {FOT_NONE, FAM_NONE, true, RMT_NONE, false, 1, 0x80, 0},
      {FOT_INDEXED, FAM_DYNAMIC, true, RMT_NONE, true, 2, 0x88, 0},
      {FOT_RELATIVE, FAM_RANDOM, false, RMT_NONE, false, 3, 0x04, 0},
      {FOT_LINE_SEQUENTIAL, FAM_SEQUENTIAL, false, RMT_NONE, false, 0, 0x00, 0},
      {FOT_SEQUENTIAL, FAM_NONE, false, RMT_V, true, 1, 0x00, 1},
      {FOT_SEQUENTIAL, FAM_NONE, false, RMT_U, false, 1, 0x00, 0},
  };
  for (const Case &c : cases) {
    llvm::StructType *ty = QmcobFcd::getTypeFcd3();
    // The cast needs a ConstantStruct with one operand per member. LLVM represents an all-zero
    // struct by a different class, but the version byte of 1 rules that out.
    auto *init = llvm::cast<llvm::ConstantStruct>(QmcobFcd::getFcdInitConstant(
        file(c.Org, c.Access, c.Status, c.Mode, c.Optional), ty));
    // Usable for integer members only, since the operand is cast to ConstantInt. Zero extension
    // keeps a byte such as 0x80 at 128 instead of -128, so it compares correctly with the unsigned
    // expectations.
    auto byteAt = [&](QmcobFcd::Field fl) {
      return llvm::cast<llvm::ConstantInt>(
                 init->getOperand(QmcobFcd::memberOf(3, fl)))
          ->getZExtValue();
    };
    EXPECT_EQ(byteAt(QmcobFcd::F_VERSION), 1u);
    EXPECT_EQ(byteAt(QmcobFcd::F_ORGANIZATION), c.Organization);
    EXPECT_EQ(byteAt(QmcobFcd::F_ACCESS), c.AccessByte);
    // The open mode starts at 0x80 whatever clauses the entry has.
    EXPECT_EQ(byteAt(QmcobFcd::F_OPEN_MODE), 0x80u);
    EXPECT_EQ(byteAt(QmcobFcd::F_RECORDING_MODE), c.Recording);
    EXPECT_EQ(byteAt(QmcobFcd::F_KEY_ID), 0u);
    EXPECT_EQ(byteAt(QmcobFcd::F_OPTIONAL), c.Optional ? 1u : 0u);
    // Stays zero because file() never marks an advancing write; PrintFileFlag covers the other
    // case.
    EXPECT_EQ(byteAt(QmcobFcd::F_MISC_FLAGS), 0u);
  }
}

// A record sequential file written with ADVANCING is a print file from its
// first WRITE on; a line sequential one keeps its own rules.
TEST(FileControlBlock, PrintFileFlag) {
  CodegenFixture f;
  // An omitted organization must behave like FOT_SEQUENTIAL here too, so the first two rows expect
  // the same flag.
  struct Case {
    FileOrganizationType Org;
    bool Advancing;
    unsigned Flags;
  } cases[] = {
      {FOT_NONE, true, QMCOB_MISC_PRINT_FILE},
      {FOT_SEQUENTIAL, true, QMCOB_MISC_PRINT_FILE},
      {FOT_SEQUENTIAL, false, 0},
      {FOT_LINE_SEQUENTIAL, true, 0},
  };
  for (const Case &c : cases) {
    FileDescription *fd = file(c.Org, FAM_NONE, false);
    // Must come before the initialiser is built, as an LLVM constant cannot change afterwards.
    fd->setHasAdvancingWrite(c.Advancing);
    auto *init = llvm::cast<llvm::ConstantStruct>(
        QmcobFcd::getFcdInitConstant(fd, QmcobFcd::getTypeFcd3()));
    EXPECT_EQ(llvm::cast<llvm::ConstantInt>(
                  init->getOperand(QmcobFcd::memberOf(3, QmcobFcd::F_MISC_FLAGS)))
                  ->getZExtValue(),
              c.Flags);
  }
}

TEST(KeyDefinitionBlock, ComponentTypes) {
  // Sign is the test's own code and differs from the expected type: sign 1 expects 2 and sign 4
  // expects 1. A trailing sign that is not separate expects 0xC0, against 0x80 for the unsigned
  // picture.
  struct Case {
    const char *Picture;
    UsageType Usage;
    int Sign; // 0 none, 1 leading, 2 trailing, 3 leading separate, 4 trailing separate
    int Type;
  } cases[] = {
      {"S9(5)", USAGE_COMP3, 0, 0xE1}, {"S9(5)", USAGE_PACKED_DECIMAL, 0, 0xE1},
      {"9(9)", USAGE_COMP, 0, 0xA2},   {"S9(4)", USAGE_COMP5, 0, 0xE3},
      {"S9(4)", USAGE_BINARY, 0, 0xE0}, {"", USAGE_COMP2, 0, 0xA4},
      {"9(6)", USAGE_NONE, 0, 0x80},   {"S9(6)", USAGE_DISPLAY, 3, 3},
      {"S9(6)", USAGE_DISPLAY, 1, 2},  {"S9(6)", USAGE_DISPLAY, 4, 1},
      {"S9(6)", USAGE_DISPLAY, 2, 0xC0}, {"X(10)", USAGE_NONE, 0, 0},
  };
  // No CodegenFixture is alive in this test, so getComponentType has to work from the data
  // description alone.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Picture);
    DataDescription *d = item(5, "K", c.Picture, c.Usage);
    sign(d, c.Sign);
    EXPECT_EQ(QmcobFcdKeyDefinitionBlock::getComponentType(d), c.Type);
  }
}

TEST(FileControlBlock, ExternalNames) {
  // An unquoted name keeps only what follows its last hyphen, so UT-S-SYSUT1 gives SYSUT1 and a
  // trailing hyphen leaves an empty name. A quoted name loses just its outer quotes, even when
  // they differ, and keeps its hyphens, dots and slashes.
  struct Case {
    const char *Written, *External;
  } cases[] = {
      {"UT-S-SYSUT1", "SYSUT1"},
      {"SYSUT1-", ""},
      {"MASTER", "MASTER"},
      {"'payroll.dat'", "payroll.dat"},
      {"\"data/in-put.txt\"", "data/in-put.txt"},
      {"'odd.dat\"", "odd.dat"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(QmcobFcd::getExternalName(word(c.Written)), c.External)
        << c.Written;
}

} // namespace
