// The generator's operand descriptor against the runtime's own record: the
// same field offsets, the same size and the same storage kind numbers.
#include "CodegenTestUtil.h"

#include "Codegen/PredefinedVariables.h"

#include "llvm/IR/DataLayout.h"

#include "qmcob_rt.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

TEST(RuntimeLayoutTest, OperandDescriptorMatchesTheRuntimeRecord) {
  qmcob::CodegenFixture fx;
  llvm::StructType *t = qmcob::QmcobOperand::getLLVMType();
  const llvm::StructLayout *sl = fx.Top->getDataLayout()->getStructLayout(t);
  const size_t offsets[] = {
      offsetof(qmcob_operand, data_category), offsetof(qmcob_operand, storage_type),
      offsetof(qmcob_operand, digit_num),     offsetof(qmcob_operand, scale),
      offsetof(qmcob_operand, is_signed),     offsetof(qmcob_operand, str_len),
      offsetof(qmcob_operand, data),          offsetof(qmcob_operand, is_comp5)};
  for (unsigned i = 0; i < 8; ++i)
    EXPECT_EQ(sl->getElementOffset(i), offsets[i]) << "field " << i;
  EXPECT_EQ(sl->getSizeInBytes(), sizeof(qmcob_operand));
  EXPECT_EQ(static_cast<int>(qmcob::EVS_INT16), static_cast<int>(INT16));
  EXPECT_EQ(static_cast<int>(qmcob::EVS_INT128), static_cast<int>(INT128PTR));
  EXPECT_EQ(static_cast<int>(qmcob::EVS_BIGNUM), static_cast<int>(BIGNUM));
  EXPECT_EQ(static_cast<int>(qmcob::EVS_STRING), static_cast<int>(STRING));
  EXPECT_EQ(static_cast<int>(qmcob::EVS_POINTER), static_cast<int>(POINTER));
}

} // namespace
