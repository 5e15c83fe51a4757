// Moves into zoned, packed, binary, 16-byte binary and external floating
// point items, and the fast paths.
#include "Operand.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Checks the runtime's stores byte for byte: each test builds source and target operands over
// local buffers, calls one store and compares the raw bytes or text left behind. Tables cover
// sign, scale, truncation and byte order. Some rows run twice with the same value but a different
// declared digit count, since that count selects the 64-bit or the decimal path and both must
// agree. Where a size error is asked for, the tests expect a return of 1 and an untouched target.
std::string hex(const void *p, int n) {
  static const char *d = "0123456789ABCDEF";
  std::string s;
  for (int i = 0; i < n; ++i) {
    unsigned b = static_cast<const uint8_t *>(p)[i];
    if (i)
      s += ' ';
    s += d[b >> 4];
    s += d[b & 15];
  }
  return s;
}
} // namespace

// An included negative sign adds 0x40 to the digit that carries it: '3' (0x33) becomes 's' and '0'
// becomes 'p'. A positive included sign leaves plain digits, while the separate layouts take a
// sixth byte for '+' or '-'.
TEST(RuntimeStore, ZonedInEachSignLayout) {
  struct {
    int64_t value;
    int layout;
    const char *expect;
  } cases[] = {{-123, SIGN_INCLUDE_TRAILING, "0012s"},
               {-123, SIGN_INCLUDE_LEADING, "p0123"},
               {-123, SIGN_SEPERATE_TRAILING, "00123-"},
               {-123, SIGN_SEPERATE_LEADING, "-00123"},
               {123, SIGN_INCLUDE_TRAILING, "00123"},
               {123, SIGN_INCLUDE_LEADING, "00123"},
               {123, SIGN_SEPERATE_TRAILING, "00123+"},
               {123, SIGN_SEPERATE_LEADING, "+00123"}};
  for (auto &c : cases) {
    // Through the 64-bit path and the decimal path.
    for (int wide = 0; wide < 2; ++wide) {
      // The zero fill ends the text after five or six written bytes, so one comparison serves both
      // lengths.
      char field[8] = {0};
      qmcob_operand t = stringOp(field, 6, 5, 0, 1);
      qmcob_operand s = binaryOp(INT32, c.value, wide ? 30 : 3, 1);
      EXPECT_EQ(qmcob_assign_to_zoned(&s, &t, c.layout, 0, 0), 0);
      EXPECT_EQ(std::string(field), c.expect) << c.value << " " << wide;
    }
  }
}

TEST(RuntimeStore, ZonedScalingTruncationAndText) {
  char field[8] = {0};
  qmcob_operand t = stringOp(field, 3, 3, 0, 0);
  qmcob_operand s = binaryOp(INT32, 12345, 5, 1);
  // With the last argument 0 the high digits are dropped and the call still reports 0: 12345
  // becomes 345. With 1 the same value is refused with a return of 1, and a value that fits is
  // stored as usual.
  EXPECT_EQ(qmcob_assign_to_zoned(&s, &t, 0, 0, 0), 0);
  EXPECT_STREQ(field, "345");
  EXPECT_EQ(qmcob_assign_to_zoned(&s, &t, 0, 0, 1), 1);
  EXPECT_STREQ(field, "345");
  qmcob_operand s7 = binaryOp(INT32, 7, 5, 1);
  qmcob_assign_to_zoned(&s7, &t, 0, 0, 1);
  EXPECT_STREQ(field, "007");

  char f3[4] = {0};
  qmcob_operand t3 = stringOp(f3, 3, 3, 2, 1);
  // 1.239 goes into a target with two decimals, and the extra digit is cut, not rounded. The
  // decimal source below has the opposite sign and must give the same digits, with the sign on the
  // last one.
  qmcob_operand scaled = binaryOp(INT32, 1239, 4, 1, 3);
  qmcob_assign_to_zoned(&scaled, &t3, 0, 0, 0);
  EXPECT_STREQ(f3, "123");
  decNumber dn;
  decSet(&dn, "-1239");
  qmcob_operand d = decOp(&dn, 4, 3);
  qmcob_assign_to_zoned(&d, &t3, 0, 0, 0);
  EXPECT_STREQ(f3, "12s");
  // The store must scale a copy, because the caller's number is expected to keep its value.
  EXPECT_EQ(decText(&dn), "-1239");

  char f4[5] = {0};
  qmcob_operand t4 = stringOp(f4, 4, 4, 1, 0);
  char text[] = "42";
  // Alphanumeric text counts as an unsigned integer, so "42" lines up with the decimal point and
  // becomes 042.0 in a target of scale 1.
  qmcob_operand a = stringOp(text, 2, 0, 0, 0, DC_ALPHANUMERIC);
  qmcob_assign_to_zoned(&a, &t4, 0, 0, 0);
  EXPECT_STREQ(f4, "0420");
  char zeros[] = "00";
  qmcob_operand az = stringOp(zeros, 2, 0, 0, 0, DC_ALPHANUMERIC);
  // The fourth argument asks for blanks in place of a zero value, whether the zero comes from text
  // or from a binary item.
  qmcob_assign_to_zoned(&az, &t4, 0, 1, 0);
  EXPECT_STREQ(f4, "    ");
  qmcob_operand zero = binaryOp(INT16, 0, 2, 1);
  qmcob_assign_to_zoned(&zero, &t4, 0, 1, 0);
  EXPECT_STREQ(f4, "    ");
}

// A power's result can hold more integer digits than the work context: 60
// digits and an exponent. At scale 29 this one has 62 integer digits.
TEST(RuntimeStore, DecimalLongerThanTheWorkDigits) {
  decContext ctx;
  qmcob_dec_context(&ctx);
  const char *big = "123456789012345678901234567890123456789012345678901234567891"
                    "E+31";
  decNumber dn;
  char field[5] = "5555";
  qmcob_operand t = stringOp(field, 4, 4, 0, 1);
  decNumberFromString(&dn, big, &ctx);
  // The operand points at the number, so parsing the text again below refreshes the source without
  // rebuilding the operand.
  qmcob_operand s = decOp(&dn, 62, 29);
  EXPECT_EQ(qmcob_assign_to_zoned(&s, &t, SIGN_INCLUDE_TRAILING, 0, 1), 1);
  EXPECT_STREQ(field, "5555");
  decNumberFromString(&dn, big, &ctx);
  EXPECT_EQ(qmcob_assign_to_zoned(&s, &t, SIGN_INCLUDE_TRAILING, 0, 0), 0);
  // Scale 29 takes 29 off the exponent of 31, which leaves two zeros after the 60 digits. The last
  // four integer digits are therefore 91 and 00.
  EXPECT_STREQ(field, "9100");

  uint8_t packed[16];
  // The fill pattern shows whether a refused store wrote anything; 62 integer digits cannot fit
  // the 31 of this item.
  memset(packed, 0x11, sizeof packed);
  qmcob_operand p = stringOp(packed, 16, 31, 0, 1);
  decNumberFromString(&dn, big, &ctx);
  EXPECT_EQ(qmcob_assign_to_packed(&s, &p, 1), 1);
  EXPECT_EQ(packed[15], 0x11);
}

// Packed digits sit two to a byte with the sign in the last half-byte: C for plus, D for minus, F
// for an unsigned target. An even digit count leaves a leading zero half-byte, so 1234 gives 01 23
// 4C. Moving 12.5 from scale 1 to scale 2 stores 1250.
TEST(RuntimeStore, PackedTable) {
  struct {
    int64_t value;
    int digits, isSigned, srcScale, targetScale;
    const char *expect;
  } cases[] = {{-5, 3, 1, 0, 0, "00 5D"},    {-5, 3, 0, 0, 0, "00 5F"},
               {1234, 4, 1, 0, 0, "01 23 4C"}, {125, 3, 1, 1, 2, "01 25 0C"},
               {123456, 3, 1, 0, 0, "45 6C"}, {0, 1, 1, 0, 0, "0C"}};
  for (auto &c : cases) {
    for (int wide = 0; wide < 2; ++wide) {
      uint8_t field[8];
      // A byte the store fails to write would show up as EE in the comparison.
      memset(field, 0xEE, sizeof field);
      qmcob_operand t = stringOp(field, c.digits / 2 + 1, c.digits, 0,
                                 c.isSigned);
      t.scale = c.targetScale;
      if (c.targetScale == 2)
        t.digit_num = 5;
      qmcob_operand s = binaryOp(INT64, c.value, wide ? 25 : 6, 1, c.srcScale);
      EXPECT_EQ(qmcob_assign_to_packed(&s, &t, 0), 0);
      EXPECT_EQ(hex(field, t.digit_num / 2 + 1), c.expect)
          << c.value << " wide " << wide;
    }
  }
  uint8_t small[2] = {0x11, 0x1C};
  qmcob_operand t = stringOp(small, 2, 3, 0, 1);
  qmcob_operand big = binaryOp(INT32, 12345, 5, 1);
  EXPECT_EQ(qmcob_assign_to_packed(&big, &t, 1), 1);
  EXPECT_EQ(hex(small, 2), "11 1C");
}

// Items are big-endian unless the COMP-5 argument asks for native order, which these rows expect
// to be little-endian. TRUNC cuts to the declared decimal digits, not to the bytes, and COMP-5
// ignores it.
TEST(RuntimeStore, BinaryTable) {
  struct {
    int64_t value;
    int storage, digits, isSigned, comp5, trunc;
    const char *expect;
  } cases[] = {
      {-2, INT16, 4, 1, 0, 1, "FF FE"},
      {-2, INT16, 4, 1, 1, 1, "FE FF"},
      {12345, INT16, 4, 1, 0, 1, "09 29"},   // 2345 with TRUNC
      {12345, INT16, 4, 1, 0, 0, "30 39"},   // 12345 without TRUNC
      {12345, INT16, 4, 1, 1, 1, "39 30"},   // COMP-5 keeps 12345
      {3000000000LL, INT32, 10, 0, 0, 0, "B2 D0 5E 00"}, // unsigned >= 2^31
      {4294967295LL, INT32, 10, 0, 1, 0, "FF FF FF FF"},
      {-7, INT32, 9, 0, 0, 1, "00 00 00 07"}, // unsigned takes |value|
      {-1, INT64, 18, 1, 0, 1, "FF FF FF FF FF FF FF FF"},
      {5000000000LL, INT64, 18, 1, 1, 1, "00 F2 05 2A 01 00 00 00"},
      {-3, INT8, 2, 1, 0, 1, "FD"},
  };
  for (auto &c : cases) {
    uint8_t field[8];
    memset(field, 0xEE, sizeof field);
    qmcob_operand t = binaryOp(c.storage, 0, c.digits, c.isSigned);
    // The target's value is replaced by an address, because the store writes through the pointer.
    t.data.ptr = field;
    qmcob_operand s = binaryOp(INT64, c.value, 18, 1);
    EXPECT_EQ(qmcob_assign_decnumber_to_binary(&s, &t, c.comp5, 0, c.trunc), 0);
    int bytes = c.storage == INT8 ? 1 : c.storage == INT16 ? 2
                : c.storage == INT32                       ? 4
                                                           : 8;
    EXPECT_EQ(hex(field, bytes), c.expect) << c.value;
  }
  uint8_t field[2] = {0xAA, 0xBB};
  qmcob_operand t = binaryOp(INT16, 0, 4, 1);
  t.data.ptr = field;
  qmcob_operand s = binaryOp(INT32, 12345, 5, 1);
  // The size check goes by the picture: 12345 would fit in 16 bits but not in four digits, so the
  // store is refused and both bytes stay.
  EXPECT_EQ(qmcob_assign_decnumber_to_binary(&s, &t, 0, 1, 1), 1);
  EXPECT_EQ(hex(field, 2), "AA BB");

  decNumber dn;
  decSet(&dn, "-1");
  // A negative number comes back as its two's complement, and the number itself is changed to that
  // value, 2^64 - 1 here. A caller that still needs the original must keep a copy.
  EXPECT_EQ(_qmcob_get_binary64(&dn), UINT64_MAX);
  EXPECT_EQ(decText(&dn), "18446744073709551615");
}

TEST(RuntimeStore, Binary128) {
  struct {
    const char *value;
    int isSigned, comp5;
    // A string and not a pointer, since some rows are built by a call whose temporary result would
    // be gone before the loop reads it.
    std::string expect;
  } cases[] = {
      {"0", 1, 0, hex(std::vector<uint8_t>(16, 0).data(), 16)},
      {"-1", 1, 0, hex(std::vector<uint8_t>(16, 0xFF).data(), 16)},
      {"258", 0, 0,
       "00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 02"},
      {"258", 0, 1,
       "02 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
      {"-258", 0, 0,
       "00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 02"},
  };
  for (auto &c : cases) {
    uint8_t field[16];
    memset(field, 0xEE, sizeof field);
    decNumber dn;
    decSet(&dn, c.value);
    qmcob_operand s = decOp(&dn, 38);
    qmcob_operand t = stringOp(field, 16, 38, 0, c.isSigned);
    // The text builder supplies the address and length, and only the storage type is changed to
    // make a 16-byte binary item.
    t.storage_type = INT128PTR;
    EXPECT_EQ(qmcob_assign_to_binary128(&s, &t, c.comp5, 0, 1), 0);
    EXPECT_EQ(hex(field, 16), c.expect) << c.value;
    decNumber back;
    qmcob_get_decnumber_from_binary128(&t, &back, c.comp5);
    // An unsigned target keeps only the magnitude, so -258 reads back as 258 and cannot match its
    // source text.
    if (c.isSigned || c.value[0] != '-') {
      EXPECT_EQ(decText(&back), c.value);
    }
  }
}

// The mantissa fills the picture's integer positions and the exponent makes up the rest: 1234
// under two integer digits is 12.34E+02. A '-' in the picture prints a blank for a plus sign, and
// V takes no byte in the result.
TEST(RuntimeStore, ExternalFloatingPoint) {
  struct {
    double value;
    const char *pic, *expect;
  } cases[] = {{1234.0, "+99.99E+99", "+12.34E+02"},
               {0.0, "-9.9E-99", " 0.0E+00"},
               {-1234.0, "-99.99E-99", "-12.34E 02"},
               {0.00125, "+9.99E+99", "+1.25E-03"},
               {1234.0, "+99V99E+99", "+1234E+02"}};
  for (auto &c : cases) {
    char field[16] = {0};
    qmcob_operand s = binaryOp(DOUBLE, 0, 0, 1);
    s.data.d = c.value;
    qmcob_operand t = stringOp(field, (int)strlen(c.expect), 0, 0, 1,
                               DC_EXTERNAL_FLOATING_POINT);
    qmcob_assign_to_EFP(&s, &t, c.pic);
    EXPECT_STREQ(field, c.expect) << c.pic;
    qmcob_operand back = stringOp(field, (int)strlen(field), 0, 0, 1,
                                  DC_EXTERNAL_FLOATING_POINT);
    // Reading needs the picture too: "+1234E+02" is 1234 only when V places the point after the
    // second digit.
    EXPECT_DOUBLE_EQ(qmcob_get_double_from_EFP(&back, c.pic), c.value);
  }
}

TEST(RuntimeStore, FastPaths) {
  char src[] = "12s"; // -12.3 (scale 1)
  char dst[6] = {0};
  qmcob_operand s = stringOp(src, 3, 3, 1, 1);
  qmcob_operand t = stringOp(dst, 5, 5, 2, 1);
  // The sign has to move with the last digit. Going from scale 1 to 2 appends a zero, so the '3'
  // loses its sign and the new '0' becomes 'p'. An unsigned target gets plain digits.
  qmcob_assign_zoned_to_zoned(&s, &t);
  EXPECT_STREQ(dst, "0123p");
  qmcob_operand tu = stringOp(dst, 5, 5, 2, 0);
  qmcob_assign_zoned_to_zoned(&s, &tu);
  EXPECT_STREQ(dst, "01230");
  char same[4] = {0};
  qmcob_operand ts = stringOp(same, 3, 3, 1, 1);
  qmcob_assign_zoned_to_zoned(&s, &ts);
  EXPECT_STREQ(same, "12s");

  uint8_t p1[2] = {0x12, 0x3D}; // -12.3
  uint8_t p2[3];
  qmcob_operand ps = stringOp(p1, 2, 3, 1, 1);
  qmcob_operand pt = stringOp(p2, 3, 5, 2, 1);
  // The digits shift by one half-byte for the added decimal, and the sign half-byte is written
  // anew: D when signed, F when not.
  qmcob_assign_packed_to_packed(&ps, &pt);
  EXPECT_EQ(hex(p2, 3), "01 23 0D");
  qmcob_operand pu = stringOp(p2, 3, 5, 2, 0);
  qmcob_assign_packed_to_packed(&ps, &pu);
  EXPECT_EQ(hex(p2, 3), "01 23 0F");
  uint8_t p4[2];
  qmcob_operand p4t = stringOp(p4, 2, 2, 0, 1); // even digits: pad half-byte
  // Scale 0 drops the .3, leaving -12 behind a zero half-byte.
  qmcob_assign_packed_to_packed(&ps, &p4t);
  EXPECT_EQ(hex(p4, 2), "01 2D");

  char text[] = "12345";
  qmcob_operand ts2 = stringOp(text, 5, 0, 0, 0, DC_ALPHANUMERIC);
  uint8_t p3[3];
  qmcob_operand t3 = stringOp(p3, 3, 5, 1, 1);
  // The text is the integer 12345, which needs six digits at scale 1. The target holds five, so
  // the leading 1 is lost and 2345.0 remains.
  qmcob_assign_string_to_packed(&ts2, &t3);
  EXPECT_EQ(hex(p3, 3), "23 45 0C");
}
