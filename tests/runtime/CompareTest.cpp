// Alphanumeric, DBCS, hexadecimal, class, numeric and sign conditions.
#include "ChildProcess.h"
#include "Operand.h"

#include <gtest/gtest.h>

namespace {
// A negative len means the text is measured by strlen, which stops at the first zero byte. Text
// holding zero bytes, such as the national "\0A", must pass its length, or it would count as
// empty.
qmcob_operand text(const char *s, int len = -1, int category = DC_ALPHANUMERIC) {
  return stringOp((void *)s, len < 0 ? (int)strlen(s) : len, 0, 0, 0, category);
}
} // namespace

// The rows fix what the excess bytes of the longer operand do. Spaces and a zero byte leave "AB"
// equal to it, while "AB\x01" ranks above "AB" even though 0x01 is below a space in ASCII.
TEST(RuntimeCompare, AlphanumericTable) {
  // In EBCDIC lower case sorts before upper case and digits after letters: a is 81, B is C2, A is
  // C1 and 1 is F1. So the same pair "a" and "B" gives GT in native order and LT with this
  // alphabet.
  special_names_alphabet ebcdic = _ebcdic_alphabet;
  struct {
    const char *a;
    int la;
    const char *b;
    int lb, op;
    // Null keeps the native byte order.
    special_names_alphabet *alpha;
    // fig tells which operand is a figurative constant, to be repeated over the length of the
    // other: "0" against "001" is compared as "000" and is less. holds is the expected return
    // value, 1 or 0.
    int fig, holds;
  } cases[] = {
      {"AB", 2, "AB  ", 4, CMP_EQ, nullptr, NO_FIG, 1},
      {"AB", 2, "AB  ", 4, CMP_LE, nullptr, NO_FIG, 1},
      {"AB", 2, "AB\x01", 3, CMP_LT, nullptr, NO_FIG, 1},
      {"AB", 2, "AB\0", 3, CMP_EQ, nullptr, NO_FIG, 1},
      {"a", 1, "B", 1, CMP_GT, nullptr, NO_FIG, 1},
      {"a", 1, "B", 1, CMP_GT, &ebcdic, NO_FIG, 0},
      {"a", 1, "B", 1, CMP_LT, &ebcdic, NO_FIG, 1},
      {"1", 1, "A", 1, CMP_GT, &ebcdic, NO_FIG, 1},
      {"ABC", 3, " ", 1, CMP_EQ, nullptr, OPERAND_2_FIG, 0},
      {"   ", 3, " ", 1, CMP_EQ, nullptr, OPERAND_2_FIG, 1},
      {"0", 1, "000", 3, CMP_EQ, nullptr, OPERAND_1_FIG, 1},
      {"0", 1, "001", 3, CMP_LT, nullptr, OPERAND_1_FIG, 1},
      {"ABD", 3, "ABC", 3, CMP_NE, nullptr, NO_FIG, 1},
      {"ABD", 3, "ABC", 3, CMP_GE, nullptr, NO_FIG, 1},
      {"ABC", 3, "ABC", 3, CMP_NONE, nullptr, NO_FIG, 0},
  };
  for (auto &c : cases) {
    // The row's own length is passed on because strlen would cut "AB\0" to two bytes and the zero
    // byte would go untested.
    qmcob_operand a = text(c.a, c.la), b = text(c.b, c.lb);
    EXPECT_EQ(qmcob_compare_string(&a, &b, c.op, c.alpha, c.fig), c.holds)
        << c.a << " ? " << c.b << " op " << c.op;
  }
  special_names_alphabet reversed;
  reversed.type = ALPHA_LITERAL_LIST;
  // Every byte value gets a rank, so the order is fully inverted: A (65) ranks 190 and B (66)
  // ranks 189, which makes "A" greater than "B" below.
  for (int i = 0; i < 256; ++i)
    reversed.collating_sequence[i] = 255 - i;
  qmcob_operand a = text("A"), b = text("B");
  EXPECT_EQ(qmcob_compare_string(&a, &b, CMP_GT, &reversed, NO_FIG), 1);
}

// Lengths are in bytes, two for each character, for DBCS and national operands alike.
TEST(RuntimeCompare, DbcsAndHexadecimal) {
  qmcob_operand a = text("\x82\x60", 2, DC_DBCS);
  qmcob_operand b = text("\x82\x60\x81\x40\x81\x40", 6, DC_DBCS);
  EXPECT_EQ(qmcob_compare_dbcs(&a, &b, CMP_EQ, NO_FIG), 1);
  // The second character 8260 of the longer operand is set against the pad character 8140, so the
  // shorter operand is less.
  qmcob_operand c = text("\x82\x60\x82\x60", 4, DC_DBCS);
  EXPECT_EQ(qmcob_compare_dbcs(&a, &c, CMP_LT, NO_FIG), 1);
  // As a figurative constant the single character 8140 is repeated to cover all four bytes of the
  // other operand.
  qmcob_operand fig = text("\x81\x40", 2, DC_DBCS);
  qmcob_operand spaces = text("\x81\x40\x81\x40", 4, DC_DBCS);
  EXPECT_EQ(qmcob_compare_dbcs(&fig, &spaces, CMP_EQ, OPERAND_1_FIG), 1);
  // National text is padded by its spaces of either form: 8140, and 0020
  // as NATIONAL-OF writes a blank; DBCS text by 8140 only.
  qmcob_operand na = text("\0A", 2, DC_NATIONAL);
  // The tail holds both blank forms, 0020 and 8140, and must still equal the shorter text
  // whichever operand comes first.
  qmcob_operand nb = text("\0A\0 \x81\x40", 6, DC_NATIONAL);
  EXPECT_EQ(qmcob_compare_dbcs(&na, &nb, CMP_EQ, NO_FIG), 1);
  EXPECT_EQ(qmcob_compare_dbcs(&nb, &na, CMP_EQ, NO_FIG), 1);
  // 0021 is the next value after the blank 0020, so it must not pass for padding, and the longer
  // operand is greater.
  qmcob_operand nc = text("\0A\0!", 4, DC_NATIONAL);
  EXPECT_EQ(qmcob_compare_dbcs(&nc, &na, CMP_GT, NO_FIG), 1);
  // For DBCS the bytes 0020 are data, not padding. The longer operand then ranks higher, although
  // 0020 is numerically below the pad 8140.
  qmcob_operand db = text("\x82\x60\0 ", 4, DC_DBCS);
  EXPECT_EQ(qmcob_compare_dbcs(&a, &db, CMP_LT, NO_FIG), 1);

  // This comparison takes bare byte pointers and one common length instead of operands.
  char h1[] = "\x01\x02", h2[] = "\x01\x03";
  EXPECT_EQ(qmcob_compare_hexa_string(h1, h2, CMP_LT, 2, NO_FIG), 1);
  // With operand 1 figurative only its first byte counts: FF is repeated over both positions, and
  // the 00 behind it does not spoil the match.
  char f1[] = "\xff\x00", f2[] = "\xff\xff";
  EXPECT_EQ(qmcob_compare_hexa_string(f1, f2, CMP_EQ, 2, OPERAND_1_FIG), 1);
}

// The sign layout is a flag or-ed into the usage, and without a flag the sign is expected in the
// last digit. So "12p" is numeric as it stands, while "J23" is numeric only with the leading flag.
TEST(RuntimeCompare, ClassConditions) {
  qmcob_class vowels{};
  const char *v = "AEIOU";
  for (int i = 0; i < 5; ++i)
    vowels.code[i] = v[i];
  // size limits the class to the entries filled above. The class is passed for every row, but it
  // is meant for the CLS_OP_CLASS_NAME rows: "AEIOU" belongs to it and "AEIXU" fails on the X.
  vowels.size = 5;
  struct {
    const char *data;
    // len counts bytes and digits counts digit positions. A separate sign takes a byte of its own,
    // so "+123" has len 4 and digits 3.
    int len, category, digits, isSigned, type, usage;
    int holds;
  } cases[] = {
      {"12p", 3, DC_NUMERIC, 3, 1, CLS_OP_NUM, USAGE_DISPLAY, 1},
      {"A2p", 3, DC_NUMERIC, 3, 1, CLS_OP_NUM, USAGE_DISPLAY, 0},
      {"J23", 3, DC_NUMERIC, 3, 1, CLS_OP_NUM,
       USAGE_DISPLAY | QMCOB_CLASS_SIGN_LEADING, 1},
      {"12J", 3, DC_NUMERIC, 3, 1, CLS_OP_NUM,
       USAGE_DISPLAY | QMCOB_CLASS_SIGN_LEADING, 0},
      {"J23", 3, DC_NUMERIC, 3, 1, CLS_OP_NUM, USAGE_DISPLAY, 0},
      // A sign byte is looked for only where the layout puts it.
      {"12-3", 4, DC_NUMERIC, 4, 1, CLS_OP_NUM, USAGE_DISPLAY, 0},
      {"1+23", 4, DC_NUMERIC, 4, 1, CLS_OP_NUM,
       USAGE_DISPLAY | QMCOB_CLASS_SIGN_LEADING, 0},
      {"+123", 4, DC_NUMERIC, 3, 1, CLS_OP_NUM,
       USAGE_DISPLAY | QMCOB_CLASS_SIGN_SEPARATE_LEADING, 1},
      {"1234", 4, DC_NUMERIC, 3, 1, CLS_OP_NUM,
       USAGE_DISPLAY | QMCOB_CLASS_SIGN_SEPARATE_LEADING, 0},
      {"-4 5", 4, DC_NUMERIC, 3, 1, CLS_OP_NUM,
       USAGE_DISPLAY | QMCOB_CLASS_SIGN_SEPARATE_LEADING, 0},
      {"123-", 4, DC_NUMERIC, 3, 1, CLS_OP_NUM,
       USAGE_DISPLAY | QMCOB_CLASS_SIGN_SEPARATE_TRAILING, 1},
      {"123 ", 4, DC_NUMERIC, 3, 1, CLS_OP_NUM,
       USAGE_DISPLAY | QMCOB_CLASS_SIGN_SEPARATE_TRAILING, 0},
      {"-123", 4, DC_NUMERIC, 3, 1, CLS_OP_NOT_NUM,
       USAGE_DISPLAY | QMCOB_CLASS_SIGN_SEPARATE_TRAILING, 1},
      {"12 ", 3, DC_NUMERIC, 3, 0, CLS_OP_NUM, USAGE_DISPLAY, 0},
      {"123", 3, DC_NUMERIC, 3, 0, CLS_OP_NUM, USAGE_DISPLAY, 1},
      {"12 ", 3, DC_NUMERIC, 3, 0, CLS_OP_NOT_NUM, USAGE_DISPLAY, 1},
      {"\x12\x3c", 2, DC_NUMERIC, 3, 1, CLS_OP_NUM, USAGE_COMP3, 1},
      {"\x12\x3a", 2, DC_NUMERIC, 3, 1, CLS_OP_NUM, USAGE_COMP3, 0},
      {"\x12\x3c", 2, DC_NUMERIC, 3, 0, CLS_OP_NUM, USAGE_COMP3, 0},
      {"\xff\xff", 2, DC_NUMERIC, 4, 1, CLS_OP_NUM, USAGE_BINARY, 1},
      {"AB cd", 5, DC_ALPHANUMERIC, 0, 0, CLS_OP_ALPHA, USAGE_DISPLAY, 1},
      {"AB cd", 5, DC_ALPHANUMERIC, 0, 0, CLS_OP_ALPHA_UP, USAGE_DISPLAY, 0},
      {"ab cd", 5, DC_ALPHANUMERIC, 0, 0, CLS_OP_ALPHA_LOW, USAGE_DISPLAY, 1},
      {"A1", 2, DC_ALPHANUMERIC, 0, 0, CLS_OP_ALPHA, USAGE_DISPLAY, 0},
      {"AEIOU", 5, DC_ALPHANUMERIC, 0, 0, CLS_OP_CLASS_NAME, USAGE_DISPLAY, 1},
      {"AEIXU", 5, DC_ALPHANUMERIC, 0, 0, CLS_OP_CLASS_NAME, USAGE_DISPLAY, 0},
      {"AB", 2, DC_ALPHANUMERIC, 0, 0, CLS_OP_NOT_BOOLEAN, USAGE_DISPLAY, 1},
      // A DBCS operand's length counts bytes; the bytes after it (here
      // "AB") are not looked at.
      {"\x88\x9f\x81\x40", 4, DC_DBCS, 0, 0, CLS_OP_KANJI, USAGE_DISPLAY1, 1},
      {"\x82\x60", 2, DC_DBCS, 0, 0, CLS_OP_KANJI, USAGE_DISPLAY1, 0},
      {"\x82\x60", 2, DC_DBCS, 0, 0, CLS_OP_DBCS, USAGE_DISPLAY1, 1},
      {"\x81\x40" "AB", 2, DC_DBCS, 0, 0, CLS_OP_DBCS, USAGE_DISPLAY1, 1},
      {"\x81\x40" "AB", 2, DC_DBCS, 0, 0, CLS_OP_KANJI, USAGE_DISPLAY1, 1},
      {"\x81\x40" "AB", 4, DC_DBCS, 0, 0, CLS_OP_DBCS, USAGE_DISPLAY1, 0},
      {"1-2", 3, DC_NUMERIC_EDITED, 0, 0, CLS_OP_NUM, USAGE_DISPLAY, 1},
  };
  for (auto &c : cases) {
    // The signedness in the operand matters as much as the data: the packed bytes 12 3C are
    // numeric for a signed item but not for an unsigned one, whose sign nibble may not be C.
    qmcob_operand op = stringOp((void *)c.data, c.len, c.digits, 0, c.isSigned,
                                c.category);
    EXPECT_EQ(qmcob_compare_class(&op, c.type, c.usage, &vowels), c.holds)
        << c.data << " type " << c.type;
  }
}

// Operands are compared by value, so differing scales and usages must be brought together first:
// 125 with scale 1 equals 1250 with scale 2.
TEST(RuntimeCompare, PackedZonedAndBinary) {
  uint8_t p125[2] = {0x12, 0x5C};        // +12.5
  uint8_t p1250[3] = {0x01, 0x25, 0x0C}; // 12.50
  // The low nibble of the last byte is the sign: D is minus and C is plus.
  uint8_t negZero[1] = {0x0D}, posZero[1] = {0x0C};
  uint8_t p5[1] = {0x5F};
  uint8_t m123[2] = {0x12, 0x3B}; // -123 with the alternate sign
  qmcob_operand a = stringOp(p125, 2, 3, 1, 1);
  qmcob_operand b = stringOp(p1250, 3, 4, 2, 1);
  EXPECT_EQ(qmcob_compare_packed(&a, &b, USAGE_COMP3, USAGE_COMP3, CMP_EQ, 0),
            1);
  qmcob_operand nz = stringOp(negZero, 1, 1, 0, 1);
  qmcob_operand pz = stringOp(posZero, 1, 1, 0, 1);
  // A negative zero equals zero.
  EXPECT_EQ(qmcob_compare_packed_vs_packed(&nz, &pz, CMP_EQ), 1);
  // Minus zero must also equal itself, with the sign nibble D on both sides.
  EXPECT_EQ(qmcob_compare_packed_vs_packed(&nz, &nz, CMP_EQ), 1);
  qmcob_operand n123 = stringOp(m123, 2, 3, 0, 1);
  qmcob_operand bin = binaryOp(INT32, -123, 3, 1);
  EXPECT_EQ(qmcob_compare_packed(&n123, &bin, USAGE_COMP3, USAGE_BINARY,
                                 CMP_EQ, 0),
            1);

  // The sign nibble F belongs to an unsigned item. The value 5 with scale 0 must equal the zoned
  // "50" with scale 1, which is 5.0.
  qmcob_operand u5 = stringOp(p5, 1, 1, 0, 0);
  char z50[] = "50";
  qmcob_operand zoned = stringOp(z50, 2, 2, 1, 0);
  EXPECT_EQ(qmcob_compare_packed(&u5, &zoned, USAGE_COMP3, USAGE_DISPLAY,
                                 CMP_EQ, 0),
            1);
  // Here the zoned operand comes first, so the usages must be given in the same order as the
  // operands: 5.0 is less than 12.5.
  EXPECT_EQ(qmcob_compare_packed(&zoned, &a, USAGE_DISPLAY, USAGE_COMP3,
                                 CMP_LT, 0),
            1);

  struct {
    const char *data;
    int layout;
    int64_t value;
  } zcases[] = {{"-0012", SIGN_SEPERATE_LEADING, -12},
                {"+0012", SIGN_SEPERATE_LEADING, 12},
                {"001r", SIGN_INCLUDE_TRAILING, -12},
                {"0012", SIGN_INCLUDE_TRAILING, 12},
                {"0012-", SIGN_SEPERATE_TRAILING, -12},
                {"000p", SIGN_INCLUDE_TRAILING, 0}};
  // The length includes a separate sign but the digit count stays 4: "-0012" is five bytes long.
  for (auto &c : zcases) {
    qmcob_operand z = stringOp((void *)c.data, (int)strlen(c.data), 4, 0, 1);
    qmcob_operand v = binaryOp(INT32, c.value, 4, 1);
    EXPECT_EQ(qmcob_compare_zoned(&z, &v, USAGE_DISPLAY, USAGE_BINARY, CMP_EQ,
                                  c.layout),
              1)
        << c.data;
    // One more than the value must compare as greater, which also proves the sign is used: "-0012"
    // is less than -11, but a lost minus would make it 12 and fail.
    qmcob_operand w = binaryOp(INT32, c.value + 1, 4, 1);
    EXPECT_EQ(qmcob_compare_zoned(&z, &w, USAGE_DISPLAY, USAGE_BINARY, CMP_LT,
                                  c.layout),
              1)
        << c.data;
  }
}

TEST(RuntimeCompare, DecimalSignAndDate) {
  decNumber d150, dz, dnz;
  decSet(&d150, "150");
  decSet(&dz, "0");
  decSet(&dnz, "-0");
  // The digits 150 with scale 2 stand for 1.50, and the binary 15 with scale 1 below for 1.5. Both
  // operand orders are tried, since either side may be the one to be rescaled.
  qmcob_operand big = decOp(&d150, 3, 2);
  qmcob_operand bin = binaryOp(INT32, 15, 2, 1, 1);
  EXPECT_EQ(qmcob_compare_bignum(&big, &bin, CMP_EQ), 1);
  EXPECT_EQ(qmcob_compare_bignum(&bin, &big, CMP_EQ), 1);
  decNumber d15;
  decSet(&d15, "15");
  qmcob_operand big15 = decOp(&d15, 2, 1);
  EXPECT_EQ(qmcob_compare_bignum(&big15, &big, CMP_EQ), 1);
  // Aligning the scales must not change the caller's number.
  EXPECT_EQ(decText(&d150), "150");
  qmcob_operand z = decOp(&dz, 1), nz = decOp(&dnz, 1);
  EXPECT_EQ(qmcob_compare_bignum(&nz, &z, CMP_EQ), 1);

  struct {
    int op, zero, negZero;
  } signs[] = {{SIGN_OP_ZERO, 1, 1},         {SIGN_OP_NOT_POSITIVE, 1, 1},
               {SIGN_OP_NOT_NEGATIVE, 1, 1}, {SIGN_OP_POSITIVE, 0, 0},
               {SIGN_OP_NEGATIVE, 0, 0},     {SIGN_OP_NOT_ZERO, 0, 0},
               {SIGN_OP_NONE, 0, 0}};
  // Zero and minus zero must answer alike for each condition, and SIGN_OP_NONE holds for neither.
  for (auto &s : signs) {
    EXPECT_EQ(qmcob_signcond_bignum(&z, s.op), s.zero) << s.op;
    EXPECT_EQ(qmcob_signcond_bignum(&nz, s.op), s.negZero) << s.op;
  }
  EXPECT_EQ(qmcob_signcond_bignum(&big, SIGN_OP_POSITIVE), 1);

  // The six-digit date has a two-digit year, completed from the window start given as the last
  // argument: 99 with 1900 becomes 1999, which is before 2000-01-01.
  qmcob_operand d1 = binaryOp(INT32, 991231, 6, 0);
  qmcob_operand d2 = binaryOp(INT32, 20000101, 8, 0);
  EXPECT_EQ(qmcob_compare_date(&d1, &d2, CMP_LT, PATTEN_YYXXXX,
                               PATTEN_YYYYXXXX, 1900),
            1);
  // A window starting in 1950 puts 49 in the 2000s.
  qmcob_operand d3 = binaryOp(INT32, 491231, 6, 0);
  // This case depends on the window: as bare numbers 491231 is less than 20000101, but 49 becomes
  // 2049 and the date is later.
  EXPECT_EQ(qmcob_compare_date(&d3, &d2, CMP_GT, PATTEN_YYXXXX,
                               PATTEN_YYYYXXXX, 1950),
            1);
  qmcob_operand d4 = binaryOp(INT32, 36599, 5, 0); // DDDYY
  // Day 365 followed by the full year 1999. It equals 36599 only when the year is taken from the
  // end and 99 is completed to 1999.
  qmcob_operand d5 = binaryOp(INT32, 3651999, 7, 0);
  EXPECT_EQ(qmcob_compare_date(&d4, &d5, CMP_EQ, PATTEN_XXXYY,
                               PATTEN_XXXYYYY, 1900),
            1);
}

TEST(RuntimeCompare, CodePageMapReplacesBuiltInTable) {
  char text[] = "[A";
  // The arguments are the text, the number of bytes to convert in place and the offset of the
  // first one.
  qmcob_conv_ebcdic(text, 2, 0);
  EXPECT_EQ((unsigned char)text[0], 0x4A);
  EXPECT_EQ((unsigned char)text[1], 0xC1);
  // The map is set in a child process, so it cannot reach the conversions of later tests.
  auto r = runInChild([] {
    qmcob_set_cpm_name("IBM-037");
    char t[] = "x[A";
    // Offset 1 skips the x, so the two converted bytes are t[1] and t[2].
    qmcob_conv_ebcdic(t, 2, 1);
    printf("%02X %02X", (unsigned char)t[1], (unsigned char)t[2]);
    qmcob_operand a = stringOp((void *)"a", 1, 0, 0, 0, DC_ALPHANUMERIC);
    qmcob_operand b = stringOp((void *)"B", 1, 0, 0, 0, DC_ALPHANUMERIC);
    special_names_alphabet e = _ebcdic_alphabet;
    // With the map loaded, the EBCDIC alphabet must still put "a" before "B", which prints the
    // final 1.
    printf(" %d", qmcob_compare_string(&a, &b, CMP_LT, &e, NO_FIG));
  });
  EXPECT_EQ(r.out, "BA C1 1");
  // A name the service does not know is a run-time error, never an abort;
  // called from C (no COBOL main program to end), the built-in table stays.
  auto unknown = runInChild([] {
    qmcob_set_cpm_name("NO-SUCH-PAGE");
    char t[] = "[";
    qmcob_conv_ebcdic(t, 1, 0);
    printf("%02X", (unsigned char)t[0]);
  });
  // The text printed after the failed call proves that the child went on, and 4A is the built-in
  // code of the bracket, where IBM-037 gives BA.
  EXPECT_FALSE(unknown.signalled);
  EXPECT_EQ(unknown.out, "4A");
  EXPECT_EQ(unknown.err, "[QMCOB ERROR :: The code-page map NO-SUCH-PAGE cannot "
                         "be loaded: the code-page map service does not know "
                         "it\t]\n");
}
