// Conversions between value forms and the Shift-JIS text conversions.
#include "ChildProcess.h"
#include "Operand.h"

#include <gtest/gtest.h>

// The digit string carries no sign and has exactly as many characters as the operand has digits.
// Short values get leading zeros and long ones lose their high digits: 123456 with 4 digits gives
// "3456".
TEST(RuntimeConv, BinaryToDigitString) {
  struct {
    int storage;
    int64_t value;
    int digits, isSigned;
    const char *text;
  } cases[] = {{INT16, -42, 4, 1, "0042"},
               {INT8, -5, 3, 1, "005"},
               {INT32, 123456, 4, 1, "3456"},
               {INT64, 5000000000LL, 12, 1, "005000000000"},
               // Unsigned halfword holding 65535 stays 65535.
               {INT16, 65535, 5, 0, "65535"}};
  for (auto &c : cases) {
    qmcob_operand op = binaryOp(c.storage, c.value, c.digits, c.isSigned);
    char buf[64] = {0};
    // The return value is the text length, and the next check uses it instead of relying on a
    // terminator.
    EXPECT_EQ(qmcob_conv_to_string(&op, buf), c.digits);
    EXPECT_EQ(std::string(buf, c.digits), c.text);
  }
}

// A signed DISPLAY item has its sign behind the digits unless leading is set, while the BINARY and
// COMP5 rows have it in front even with leading 0. Unsigned items show no sign.
TEST(RuntimeConv, NumericToDisplayString) {
  struct {
    int storage;
    int64_t value;
    // With trunc set, a BINARY item shows its declared digits. Without it the storage size
    // decides: the INT32 value 7 with 3 digits gives ten digits. COMP5 does so even with trunc
    // set: five digits for an INT16 declared with 4.
    int digits, isSigned, usage, leading, trunc;
    const char *text;
  } cases[] = {
      {INT16, -42, 4, 1, USAGE_DISPLAY, 0, 1, "0042-"},
      {INT16, -42, 4, 1, USAGE_DISPLAY, 1, 1, "-0042"},
      {INT16, -42, 4, 1, USAGE_BINARY, 0, 1, "-0042"},
      {INT16, -42, 4, 1, USAGE_COMP5, 0, 1, "-00042"},
      {INT16, 65535, 4, 0, USAGE_COMP5, 0, 1, "65535"},
      // Truncation on, unsigned halfword: its unsigned value, cut to 4 digits.
      {INT16, 65535, 5, 0, USAGE_BINARY, 0, 1, "65535"},
      {INT32, 7, 3, 1, USAGE_BINARY, 0, 0, "+0000000007"},
      {INT8, 200, 3, 0, USAGE_BINARY, 0, 0, "200"},
      {INT32, 42, 4, 0, USAGE_DISPLAY, 0, 1, "0042"},
  };
  for (auto &c : cases) {
    qmcob_operand op = binaryOp(c.storage, c.value, c.digits, c.isSigned);
    char buf[64] = {0};
    int n = qmcob_conv_numeric_to_display_string(&op, buf, c.usage, c.leading,
                                                 c.trunc);
    EXPECT_EQ(std::string(buf, n), c.text) << c.text;
  }
  decNumber dn;
  // This number is above the range of a 64-bit integer, so it must be converted as a decimal. The
  // text comes out 22 characters long, with a zero before the 21 digits.
  decSet(&dn, "123456789012345678901");
  qmcob_operand d = decOp(&dn, 21, 0, 0);
  char buf[64] = {0};
  int n = qmcob_conv_numeric_to_display_string(&d, buf, USAGE_DISPLAY, 0, 0);
  EXPECT_EQ(std::string(buf, n), "0123456789012345678901");
  decSet(&dn, "-1234");
  d = decOp(&dn, 6, 0, 1);
  // buf still holds the longer text from before, so only the first n characters belong to this
  // result.
  n = qmcob_conv_numeric_to_display_string(&d, buf, USAGE_DISPLAY, 0, 1);
  EXPECT_EQ(std::string(buf, n), "001234-");
}

// The form is a sign position, blank for plus, a fraction below 1 and a two-digit exponent of ten.
// So 1.0 is .1 times ten to the power 1. A float shows 8 fraction digits and a double 18.
TEST(RuntimeConv, FloatExponentForm) {
  qmcob_operand f = binaryOp(FLOAT, 0, 0, 1);
  f.data.f = 1.0f;
  char buf[64] = {0};
  int n = qmcob_conv_to_string(&f, buf);
  EXPECT_EQ(std::string(buf, n), " .10000000E 01");
  qmcob_operand d = binaryOp(DOUBLE, 0, 0, 1);
  d.data.d = 0.5;
  n = qmcob_conv_to_string(&d, buf);
  EXPECT_EQ(std::string(buf, n), " .500000000000000000E 00");
  d.data.d = -0.125;
  n = qmcob_conv_to_string(&d, buf);
  EXPECT_EQ(std::string(buf, n), "-.125000000000000000E 00");
}

// The plain signed text of a function's number: minus sign, integer digits
// without leading zeros, the fraction without trailing zeros.
TEST(RuntimeConv, ValueText) {
  struct {
    int storage;
    int64_t value;
    // A positive scale counts decimals and a negative one adds zeros: 5 with scale 3 is "0.005"
    // and 12 with scale -2 is "1200".
    int scale;
    const char *text;
  } binaries[] = {{INT64, -125, 1, "-12.5"}, {INT64, 1250, 2, "12.5"},
                  {INT32, 5, 3, "0.005"},    {INT16, -7, 0, "-7"},
                  {INT64, 12, -2, "1200"},   {INT64, 0, 4, "0"},
                  {INT64, -300, 2, "-3"}};
  char buf[128];
  for (auto &c : binaries) {
    qmcob_operand op = binaryOp(c.storage, c.value, 18, 1, c.scale);
    int n = qmcob_conv_to_value_text(&op, buf);
    EXPECT_EQ(std::string(buf, n), c.text) << c.text;
  }
  struct {
    const char *number;
    // The scale applies on top of the number's own exponent: -1.5E+3 is -1500, and scale 1 makes
    // it -150.
    int scale;
    const char *text;
  } decimals[] = {
      // MAX-like results hold 29 decimals.
      {"-1250000000000000000000000000000", 29, "-12.5"},
      {"50000000000000000000000000000", 29, "0.5"},
      {"0", 29, "0"},
      {"-0", 0, "0"},
      // A coefficient with its own exponent.
      {"12.50", 0, "12.5"},
      {"-1.5E+3", 1, "-150"},
      {"120", 0, "120"}};
  for (auto &c : decimals) {
    decNumber dn;
    decSet(&dn, c.number);
    qmcob_operand op = decOp(&dn, 59, c.scale);
    int n = qmcob_conv_to_value_text(&op, buf);
    EXPECT_EQ(std::string(buf, n), c.text) << c.number;
  }
  // The text is rounded to hide binary noise, so 0.1 + 0.2 gives "0.3", and it is written out in
  // full without an exponent for large and small values alike.
  struct {
    double value;
    const char *text;
  } doubles[] = {{0.1 + 0.2, "0.3"},     {-2.5, "-2.5"},
                 {1e20, "100000000000000000000"}, {1.5e-7, "0.00000015"},
                 {0.0, "0"}};
  for (auto &c : doubles) {
    qmcob_operand op = binaryOp(DOUBLE, 0, 0, 1);
    op.data.d = c.value;
    int n = qmcob_conv_to_value_text(&op, buf);
    EXPECT_EQ(std::string(buf, n), c.text) << c.text;
  }
}

// Each number goes to digits and from signed text back to a decimal, with up to 60 digits, far
// beyond any 64-bit integer.
TEST(RuntimeConv, DecimalRoundTrips) {
  const char *texts[] = {
      "1234567890123456789012345678901",
      "-1234567890123456789012345678901",
      "123456789012345678901234567890123456789012345678901234567890",
      "-999999999999999999999999999999999999999999999999999999999999", "0"};
  for (const char *t : texts) {
    decNumber dn;
    decSet(&dn, t);
    EXPECT_EQ(decText(&dn), t);
    // The minus sign is not a digit. It is left out of the count here and skipped in the expected
    // text below, because the digit string has no sign.
    int digits = (int)strlen(t) - (t[0] == '-');
    qmcob_operand op = decOp(&dn, digits);
    char buf[80] = {0};
    EXPECT_EQ(_conv_decnumber_to_string(&op, buf), digits);
    EXPECT_EQ(std::string(buf, digits), t + (t[0] == '-'));
    // The length covers the minus sign but the digit count does not, and the sign must survive the
    // way back.
    qmcob_operand text =
        stringOp((void *)t, (int)strlen(t), digits, 0, 1, DC_ALPHANUMERIC);
    decNumber back;
    qmcob_conv_to_decnumber(&back, &text);
    EXPECT_EQ(decText(&back), t);
  }
}

TEST(RuntimeConv, ToDecimalNumber) {
  struct {
    int storage;
    int64_t value;
    // Signedness decides how the same bits are read: an INT64 of -1 taken as unsigned is
    // 18446744073709551615, the largest 64-bit value.
    int isSigned, comp5;
    const char *text;
  } cases[] = {{INT8, -3, 1, 0, "-3"},
               {INT16, -42, 1, 0, "-42"},
               {INT32, -2000000000, 1, 0, "-2000000000"},
               {INT64, -5000000000LL, 1, 0, "-5000000000"},
               {INT64, -1, 0, 1, "18446744073709551615"},
               {INT16, 65535, 0, 0, "65535"}};
  for (auto &c : cases) {
    qmcob_operand op = binaryOp(c.storage, c.value, 18, c.isSigned, 0, c.comp5);
    decNumber dn;
    qmcob_conv_to_decnumber(&dn, &op);
    EXPECT_EQ(decText(&dn), c.text);
  }
  // Blanks count as zero digits here, also behind the number: " 12 " is read as 0120 and gives
  // 120, not 12.
  char digits[] = " 12 ";
  qmcob_operand s = stringOp(digits, 4, 4, 0, 0, DC_ALPHANUMERIC);
  decNumber dn;
  qmcob_conv_string_to_decnumber(&dn, &s);
  EXPECT_EQ(decText(&dn), "120");

  qmcob_operand f = binaryOp(DOUBLE, 0, 0, 1);
  f.data_category = DC_INTERNAL_FLOATING_POINT;
  f.data.d = 1.5;
  // The result is the value times ten to the power of the scale, as an integer: 1.5 at scale 2 is
  // 150.
  qmcob_conv_FP_to_decnumber(&dn, &f, 2);
  EXPECT_EQ(decText(&dn), "150");
  // The general conversion uses the operand's own scale, here 0, so 1.5 is rounded to 2.
  qmcob_conv_to_decnumber(&dn, &f);
  EXPECT_EQ(decText(&dn), "2");
}

// The exact binary value rounded half away from zero at the scale, with at
// most 9 significant digits of a float and 18 of a double, the rest zero.
TEST(RuntimeConv, FloatingPointKeepsItsSignificantDigits) {
  struct Case {
    int storage;
    double value;
    // The scale is the number of decimals kept in the integer result. For example 2.345 at scale 2
    // gives 235, and 1234 at scale -2 gives 12.
    int scale;
    const char *expect;
  } cases[] = {
      {DOUBLE, 0.3, 3, "300"},              // 0.29999999999999998...
      {DOUBLE, 2.675, 2, "267"},            // 2.67499999999999982...
      {DOUBLE, 2.345, 2, "235"},            // 2.34500000000000019...
      {DOUBLE, -1.9999999999999996, 0, "-2"},
      {DOUBLE, 0.5, 0, "1"},                // halves away from zero
      {DOUBLE, -2.5, 0, "-3"},
      {DOUBLE, -0.004, 2, "0"},             // no negative zero
      {DOUBLE, 6.2048368229954285, 15, "6204836822995428"},
      {DOUBLE, 123456789012345678.0, 0, "123456789012345680"},
      {DOUBLE, 0.1, 20, "10000000000000000600"}, // 18 digits, then zeros
      {DOUBLE, 1.2345678901234566e25, 0, "12345678901234566100000000"},
      {DOUBLE, 999999999999999999.0, 0, "1000000000000000000"},
      {DOUBLE, 5030597552485.0, 4, "50305975524850000"},
      {DOUBLE, 1e20, 0, "100000000000000000000"},
      {DOUBLE, 1e-30, 2, "0"},
      {DOUBLE, 1234.0, -2, "12"},            // P positions on the right
      {FLOAT, 537.5, 5, "53750000"},
      {FLOAT, 0.1, 9, "100000001"},         // 0.100000001490116...
      {FLOAT, 1234567.0, 0, "1234567"},
      {FLOAT, 1234.567, 4, "12345670"},     // 1234.56701660...
      {FLOAT, 98.0, 8, "9800000000"},
  };
  for (const Case &c : cases) {
    decNumber dn;
    qmcob_operand f = binaryOp(c.storage, 0, 0, 1);
    f.data_category = DC_INTERNAL_FLOATING_POINT;
    // The table holds doubles, so float rows are narrowed here. That changes the value under test:
    // 0.1 becomes 0.100000001490116, whose nine significant digits are the expected 100000001.
    if (c.storage == FLOAT)
      f.data.f = static_cast<float>(c.value);
    else
      f.data.d = c.value;
    qmcob_conv_FP_to_decnumber(&dn, &f, c.scale);
    EXPECT_EQ(decText(&dn), c.expect) << c.value << " scale " << c.scale;
  }
}

TEST(RuntimeConv, FromDecimalNumber) {
  decNumber dn;
  decSet(&dn, "5000000000");
  // The operand is built once and follows dn, so each later decSet changes the value that the
  // conversions through op see.
  qmcob_operand op = decOp(&dn, 10);
  EXPECT_EQ(qmcob_conv_decnumber_to_int64(&op), 5000000000LL);
  // A value outside the 32-bit range gives 0, not its low bits.
  EXPECT_EQ(qmcob_conv_decnumber_to_int32(&op), 0);
  // A number with a fraction is not cut to 12. Both conversions give 0.
  decSet(&dn, "12.5");
  EXPECT_EQ(qmcob_conv_decnumber_to_int64(&op), 0);
  EXPECT_EQ(qmcob_conv_decnumber_to_int32(&op), 0);
  // The lowest 64-bit value still converts, while one above the highest, tried next, gives 0.
  decSet(&dn, "-9223372036854775808");
  EXPECT_EQ(qmcob_conv_decnumber_to_int64(&op), INT64_MIN);
  decSet(&dn, "9223372036854775808");
  EXPECT_EQ(qmcob_conv_decnumber_to_int64(&op), 0);
  decSet(&dn, "-300");
  EXPECT_EQ(qmcob_conv_decnumber_to_int16(&op), -300);
  // Unlike the 32-bit and 64-bit conversions, this one keeps the low byte of a value that does not
  // fit: -300 leaves D4, which is -44.
  EXPECT_EQ(qmcob_conv_decnumber_to_int8(&op), (int8_t)(-300 & 0xFF));

  decSet(&dn, "-150");
  qmcob_operand fp = decOp(&dn, 3, 2);
  EXPECT_DOUBLE_EQ(qmcob_conv_decnumber_to_FP(&fp), -1.5);
  decSet(&dn, "0");
  EXPECT_DOUBLE_EQ(qmcob_conv_decnumber_to_FP(&fp), 0.0);
  decSet(&dn, "25");
  // A negative scale multiplies: 25 with scale -2 is 2500.
  fp = decOp(&dn, 2, -2);
  EXPECT_DOUBLE_EQ(qmcob_conv_decnumber_to_FP(&fp), 2500.0);

  // Leading blanks are skipped and reading stops at the first character that cannot belong to the
  // number, so "xyz" has no effect.
  char text[] = "  -12.75xyz";
  qmcob_operand s = stringOp(text, (int)strlen(text));
  qmcob_operand out = binaryOp(DOUBLE, 0, 0, 1);
  qmcob_conv_string_to_FP(&s, &out);
  EXPECT_DOUBLE_EQ(out.data.d, -12.75);
}

// A signed item gets its sign in front, with B read as minus like D. A digit nibble above 9 is
// still written as 0x30 plus its value, so A appears as a colon, and that row expects no sign
// character.
TEST(RuntimeConv, PackedToString) {
  struct {
    uint8_t bytes[2];
    int isSigned;
    const char *text;
  } cases[] = {{{0x01, 0x2C}, 1, "+012"},
               {{0x01, 0x2D}, 1, "-012"},
               {{0x01, 0x2B}, 1, "-012"},
               {{0x0A, 0x2C}, 1, "0:2"},
               {{0x01, 0x2C}, 0, "012"}};
  for (auto &c : cases) {
    qmcob_operand op = stringOp((void *)c.bytes, 2, 3, 0, c.isSigned);
    char buf[16] = {0};
    int n = qmcob_conv_packed_to_string(&op, buf);
    EXPECT_EQ(std::string(buf, n), c.text);
  }
  // Four digits and a sign fill five nibbles, so three bytes start with an unused zero nibble. It
  // must not appear in the text, which is "-1234" and not "-01234".
  uint8_t even[3] = {0x01, 0x23, 0x4D};
  qmcob_operand op = stringOp(even, 3, 4, 0, 1);
  char buf[16] = {0};
  int n = qmcob_conv_packed_to_string(&op, buf);
  EXPECT_EQ(std::string(buf, n), "-1234");
}

TEST(RuntimeDbcs, TextConversions) {
  char dst[8];
  // The return value counts the bytes converted, not the padding: "AB" gives 4, and the rest of
  // the six-byte target is filled with the double-byte space 8140.
  EXPECT_EQ(qmcob_convert_sbcs_to_dbcs(dst, 6, "AB", 2, nullptr), 4);
  EXPECT_EQ(std::string(dst, 6), "\x82\x60\x82\x61\x81\x40");
  // A pair that is already double-byte is copied as it is, not widened byte by byte.
  EXPECT_EQ(qmcob_convert_sbcs_to_dbcs(dst, 4, "\x88\x9f", 2, nullptr), 2);
  EXPECT_EQ(std::string(dst, 4), "\x88\x9f\x81\x40");
  // The last argument replaces a byte without a double-byte form, here 01. The byte FF does not
  // take the replacement and becomes FFFF.
  EXPECT_EQ(qmcob_convert_sbcs_to_dbcs(dst, 6, "\x01\xff", 2, "\x81\x45"), 4);
  EXPECT_EQ(std::string(dst, 6), std::string("\x81\x45\xff\xff\x81\x40", 6));

  EXPECT_EQ(qmcob_convert_dbcs_to_sbcs(dst, 4, "\x82\x60\x81\x40", 4, nullptr),
            2);
  EXPECT_EQ(std::string(dst, 4), "A   ");
  // 9999 has no single-byte form. Without a replacement it becomes a space, and with one, as in
  // the next call, that character.
  EXPECT_EQ(qmcob_convert_dbcs_to_sbcs(dst, 1, "\x99\x99", 2, nullptr), 1);
  EXPECT_EQ(dst[0], ' ');
  EXPECT_EQ(qmcob_convert_dbcs_to_sbcs(dst, 1, "\x99\x99", 2, "?"), 1);
  EXPECT_EQ(dst[0], '?');

  EXPECT_EQ(qmcob_get_dbcs_char_byte0_2(0x7E, 0x81), 0x81);
  // The lead byte 82 and the second byte 60 from the next call together form 8260, the wide A.
  EXPECT_EQ(qmcob_get_dbcs_char_byte0_2('A', 0x00), 0x82);
  EXPECT_EQ(qmcob_get_dbcs_char_byte1('A'), 0x60);
  EXPECT_EQ(qmcob_get_sbcs_char(0x81, 0x40, '?'), 0x20);
  EXPECT_EQ(qmcob_get_sbcs_char(0x83, 0x41, '?'), 0xB1);
  // These tests return 0 for yes and -1 for no, so the result must not be used directly as a truth
  // value.
  EXPECT_EQ(qmcob_is_dbcs_char(0x81), 0);
  EXPECT_EQ(qmcob_is_dbcs_char(0xA0), -1);
  EXPECT_EQ(qmcob_is_dbcs_kanji(0xE1), 0);
  EXPECT_EQ(qmcob_is_dbcs_kanji(0x87), -1);

  char nat[] = "\x82\x60\x82\x61";
  qmcob_operand n = stringOp(nat, 4, 0, 0, 0, DC_NATIONAL);
  char out[8];
  // The return value is the length without the terminator, but the string check after it needs the
  // terminator to be written, so the target must have room for one more byte.
  EXPECT_EQ(qmcob_conv_national_to_string(&n, out), 2);
  EXPECT_STREQ(out, "AB");
  char ab[] = "AB";
  qmcob_operand a = stringOp(ab, 2, 0, 0, 0, DC_ALPHANUMERIC);
  EXPECT_EQ(qmcob_conv_to_national(&a, out), 4);
  EXPECT_STREQ(out, "\x82\x60\x82\x61");
}
