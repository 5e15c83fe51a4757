// Small builders of operand descriptors for the runtime tests.
#ifndef QMCOB_TEST_OPERAND_H
#define QMCOB_TEST_OPERAND_H

#include "qmcob_rt.h"

#include <cstring>
#include <string>

// Builds operand descriptors and returns them by value, zero-filled first so that a field no
// builder sets reads as zero. Text and decimal operands keep only the caller's pointer, so that
// storage must outlive the calls made with the operand. Two helpers turn decimal numbers into text
// and back for comparisons.
inline qmcob_operand stringOp(void *data, int len, int digits = 0,
                              int scale = 0, int isSigned = 0,
                              int category = DC_NUMERIC) {
  qmcob_operand op;
  std::memset(&op, 0, sizeof op);
  op.data_category = category;
  op.storage_type = STRING;
  op.digit_num = digits;
  op.scale = scale;
  op.is_signed = isSigned;
  op.str_len = len;
  op.data.ptr = data;
  return op;
}

inline qmcob_operand binaryOp(int storage, int64_t value, int digits,
                              int isSigned, int scale = 0, int comp5 = 0) {
  qmcob_operand op;
  std::memset(&op, 0, sizeof op);
  op.data_category = DC_NUMERIC;
  op.storage_type = storage;
  op.digit_num = digits;
  op.scale = scale;
  op.is_signed = isSigned;
  op.is_comp5 = comp5;
  op.data.i64 = static_cast<uint64_t>(value);
  return op;
}

// The number holds unscaled digits: "-1239" with scale 3 stands for -1.239.
inline qmcob_operand decOp(decNumber *dn, int digits, int scale = 0,
                           int isSigned = 1) {
  qmcob_operand op;
  std::memset(&op, 0, sizeof op);
  op.data_category = DC_NUMERIC;
  op.storage_type = BIGNUM;
  op.digit_num = digits;
  op.scale = scale;
  op.is_signed = isSigned;
  op.data.ptr = dn;
  return op;
}

inline std::string decText(const decNumber *dn) {
  // decNumberToString can need 14 characters beyond the digits, for sign, point, exponent and
  // terminator.
  char buf[DECNUMDIGITS + 20];
  decNumberToString(dn, buf);
  return buf;
}

inline void decSet(decNumber *dn, const char *text) {
  qmcob_conv_c_string_to_decnumber(dn, text);
}

#endif
