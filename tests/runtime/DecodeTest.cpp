// Decoding of stored numeric fields, the operand layout and the built-in
// tables.
#include "ChildProcess.h"
#include "Operand.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <vector>

// The offsets fix the field order at build time: the value starts at byte 24 and the comp5 flag at
// byte 32, so the value can take at most eight bytes. A mismatch stops the build before a test can
// run.
static_assert(sizeof(qmcob_operand) == 40, "descriptor is 40 bytes");
static_assert(offsetof(qmcob_operand, data) == 24, "value at offset 24");
static_assert(offsetof(qmcob_operand, is_comp5) == 32, "comp5 flag at 32");
// The size of decNumber follows from the digit limit and digits per unit that its library is built
// with, so changing either setting can trip this check.
static_assert(sizeof(decNumber) == 52, "decimal record generated code reserves");
static_assert(sizeof(special_names_alphabet) == 1028, "alphabet record");

TEST(RuntimeLayout, RecordsHaveTheirFixedSizes) {
  EXPECT_EQ(sizeof(qmcob_operand), 40u);
  EXPECT_EQ(offsetof(qmcob_operand, data), 24u);
  EXPECT_EQ(sizeof(decNumber), 52u);
}

TEST(RuntimeTables, AlphabetsAndShiftJis) {
  EXPECT_EQ(_ebcdic_alphabet.collating_sequence[0x7F], 0x00);
  EXPECT_EQ(_ebcdic_alphabet.collating_sequence['A'], 0xC1);
  EXPECT_EQ(_ebcdic_alphabet.collating_sequence['0'], 0xF0);
  // The second table runs the other way from the first, EBCDIC to ASCII: 'A' becomes 0xC1 above,
  // and 0xC1 comes back as 'A' here.
  EXPECT_EQ(_ebcdic_alphabet2.collating_sequence[0x40], 0x20);
  EXPECT_EQ(_ebcdic_alphabet2.collating_sequence[0xC1], 'A');
  for (int c = 0; c < 256; ++c) {
    EXPECT_EQ(_native_alphabet.collating_sequence[c], c);
    EXPECT_EQ(_ascii_alphabet.collating_sequence[c], c);
    EXPECT_EQ(_standard2_alphabet.collating_sequence[c], c);
  }
  // Each row gives a single-byte code and the two Shift JIS bytes expected for it. Digits and
  // letters keep their distance from the first of their run: 'Z' is 25 after 'A', and 0x60 + 25 =
  // 0x79. Codes with no wide partner here, such as 0x00, 0x80 and 0xFF, give the wide space 0x81
  // 0x40, while the half-width katakana 0xB1 becomes its full-width form 0x83 0x41.
  struct {
    int code, b0, b1;
  } cases[] = {{0x00, 0x81, 0x40}, {0x20, 0x81, 0x40}, {'!', 0x81, 0x49},
               {'"', 0xFA, 0x57},  {'\'', 0xFA, 0x56}, {'0', 0x82, 0x4F},
               {'9', 0x82, 0x58},  {'A', 0x82, 0x60},  {'Z', 0x82, 0x79},
               {'a', 0x82, 0x81},  {'z', 0x82, 0x9A},  {'\\', 0x81, 0x8F},
               {'~', 0x81, 0x40},  {0x80, 0x81, 0x40}, {0xA0, 0x81, 0x40},
               {0xA1, 0x81, 0x42}, {0xA6, 0x83, 0x92}, {0xB1, 0x83, 0x41},
               {0xDD, 0x83, 0x93}, {0xDE, 0x81, 0x4A}, {0xDF, 0x81, 0x4B},
               {0xE0, 0x81, 0x40}, {0xFF, 0x81, 0x40}};
  for (auto &c : cases) {
    EXPECT_EQ(_sbcs_to_dbcs_shift_jis[c.code][0], c.b0) << c.code;
    EXPECT_EQ(_sbcs_to_dbcs_shift_jis[c.code][1], c.b1) << c.code;
  }
  // Ten to the 18th is the largest power of ten that a signed 64-bit integer can hold.
  EXPECT_EQ(exp10LL[18], 1000000000000000000LL);
}

TEST(RuntimeDecode, PackedToIntegerAndDecimalAgree) {
  // Packed data holds one digit per half byte, with the sign in the last half. 0x12 0x3D is 1, 2,
  // 3 and D, so -123; B is negative as well, while C and F are positive. An even digit count
  // leaves the first half as a zero filler, as in 0x01 0x23 0x4C for 1234.
  struct {
    std::vector<uint8_t> bytes;
    int digits, isSigned;
    int64_t value;
  } cases[] = {
      {{0x12, 0x3D}, 3, 1, -123}, {{0x12, 0x3F}, 3, 1, 123},
      {{0x12, 0x3C}, 3, 1, 123},  {{0x12, 0x3B}, 3, 1, -123},
      // An unsigned item is never negative, in both decoders.
      {{0x12, 0x3D}, 3, 0, 123},  {{0x01, 0x23, 0x4C}, 4, 1, 1234},
      {{0x00, 0x5D}, 3, 1, -5},   {{0x0C}, 1, 1, 0},
      {{0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x9C}, 19, 1,
       0},
  };
  for (auto &c : cases) {
    qmcob_operand op = stringOp(c.bytes.data(), (int)c.bytes.size(), c.digits,
                                0, c.isSigned);
    decNumber dn;
    qmcob_get_decnumber_from_packed(&op, &dn);
    // Nineteen nines exceed the 64-bit maximum of 9223372036854775807, so that row checks the
    // decimal decoder alone, and the 0 in its value column is not compared.
    if (c.digits < 19) {
      EXPECT_EQ(qmcob_get_int_from_packed(&op), c.value) << c.digits;
      EXPECT_EQ(decText(&dn), std::to_string(c.value));
    } else {
      EXPECT_EQ(decText(&dn), "9999999999999999999");
    }
  }
}

TEST(RuntimeDecode, ZonedInEachSignLayout) {
  // In an included sign the zone half carries the sign and the low half the digit: 's' is 0x73, so
  // zone 7 makes it negative and the digit is 3. Overpunched letters don't follow the low half:
  // 'R' is 0x52 but stands for -9, which gives -129. Such a letter counts as a sign only in the
  // sign position; the 'A' in "1A3" is read as digit 1 and flagged invalid.
  struct {
    char data[6];
    int digits, isSigned, layout;
    int64_t value;
    int invalid;
  } cases[] = {
      {"12s", 3, 1, SIGN_INCLUDE_TRAILING, -123, 0},
      {"12s", 3, 0, SIGN_INCLUDE_TRAILING, 123, 0},
      {"q23", 3, 1, SIGN_INCLUDE_LEADING, -123, 0},
      {"123-", 3, 1, SIGN_SEPERATE_TRAILING, -123, 0},
      {"123+", 3, 1, SIGN_SEPERATE_TRAILING, 123, 0},
      {"-123", 3, 1, SIGN_SEPERATE_LEADING, -123, 0},
      {"+123", 3, 1, SIGN_SEPERATE_LEADING, 123, 0},
      // Every byte is read by its digit half, whatever its zone: a NUL, a
      // space or a letter in a digit position, and a separate sign byte
      // that is neither + nor -, are invalid data read that way.
      {"12\0", 3, 1, SIGN_INCLUDE_TRAILING, 120, 1},
      {"1A3", 3, 1, SIGN_INCLUDE_TRAILING, 113, 1},
      {"12 ", 3, 0, SIGN_INCLUDE_TRAILING, 120, 1},
      {" 12", 3, 1, SIGN_INCLUDE_TRAILING, 12, 1},
      {"1 2", 3, 1, SIGN_INCLUDE_LEADING, 102, 1},
      {"12 -", 3, 1, SIGN_SEPERATE_TRAILING, -120, 1},
      {"123 ", 3, 1, SIGN_SEPERATE_TRAILING, 123, 1},
      {"*123", 3, 1, SIGN_SEPERATE_LEADING, 123, 1},
      // The host's overpunched signs: { A-I positive, } J-R negative.
      {"12{", 3, 1, SIGN_INCLUDE_TRAILING, 120, 0},
      {"12C", 3, 1, SIGN_INCLUDE_TRAILING, 123, 0},
      {"12}", 3, 1, SIGN_INCLUDE_TRAILING, -120, 0},
      {"12R", 3, 1, SIGN_INCLUDE_TRAILING, -129, 0},
      {"J23", 3, 1, SIGN_INCLUDE_LEADING, -123, 0},
      {"I23", 3, 1, SIGN_INCLUDE_LEADING, 923, 0},
      {"12L", 3, 0, SIGN_INCLUDE_TRAILING, 123, 0},
      {"12S", 3, 1, SIGN_INCLUDE_TRAILING, 123, 1},
  };
  for (auto &c : cases) {
    char buf[8];
    std::memcpy(buf, c.data, sizeof c.data);
    // The length passed is 0, so the decoders have to find the sign and digits from the digit
    // count and the layout.
    qmcob_operand op = stringOp(buf, 0, c.digits, 0, c.isSigned);
    // The integer decoder reports through str_len: 0 for valid data, 1 for invalid. Starting from
    // 7, which is neither, proves that it writes the field for valid data too.
    op.str_len = 7;
    EXPECT_EQ(qmcob_get_int_from_zoned(&op, c.layout), c.value) << c.data;
    EXPECT_EQ(op.str_len, c.invalid) << c.data;
    // The decimal form reads the same value.
    decNumber dn;
    // Unlike the integer decoder, the decimal one must leave str_len alone, so 42 has to survive
    // the call.
    op.str_len = 42;
    qmcob_get_decnumber_from_zoned(&op, &dn, c.layout);
    EXPECT_EQ(decText(&dn), std::to_string(c.value)) << c.data;
    EXPECT_EQ(op.str_len, 42);
  }
}

TEST(RuntimeDecode, NumericEditedAndExternalFloat) {
  // The result is the digits as one integer, with the decimal point dropped: 1,234.50 gives
  // 123450, and the caller has to apply the scale. A trailing minus or CR makes it negative, and
  // two blanks in the place of CR mean positive.
  EXPECT_EQ(qmcob_get_int_from_numeric_edited("  $1,234.50-", "$$$9,999.99-"),
            -123450);
  EXPECT_EQ(qmcob_get_int_from_numeric_edited("1234CR", "9999CR"), -1234);
  EXPECT_EQ(qmcob_get_int_from_numeric_edited("1234  ", "9999CR"), 1234);
  EXPECT_EQ(qmcob_get_int_from_numeric_edited("  12.05", "ZZZ9.99"), 1205);
  EXPECT_EQ(qmcob_get_int_from_numeric_edited("***1.00", "***9.99"), 100);

  // A blank exponent sign counts as plus: 12.34 times 10 to the 5th is 1234000. In the second row
  // the V in the picture places a point that the data lacks, so 1234 is read as 12.34 and E+02
  // brings it back to 1234.
  struct {
    const char *data, *pic;
    double value;
  } efp[] = {{"+12.34E 05", "+99.99E-99", 1234000.0},
             {"+1234E+02", "+99V99E+99", 1234.0},
             {"-12.50E-01", "-99.99E-99", -1.25}};
  for (auto &c : efp) {
    qmcob_operand op = stringOp((void *)c.data, (int)strlen(c.data));
    EXPECT_DOUBLE_EQ(qmcob_get_double_from_EFP(&op, c.pic), c.value) << c.data;
  }
}

TEST(RuntimeDecode, SixteenByteBinary) {
  uint8_t ones[16];
  std::memset(ones, 0xFF, 16);
  uint8_t big[16] = {0};
  big[15] = 0x01;
  big[14] = 0x02; // 0x0201 = 513 most significant first
  // The same bytes give different numbers by flag. Sixteen 0xFF bytes are -1 when signed and 2 to
  // the 128th less one when not; that has 39 digits, so the declared 38 do not cut it. With comp5
  // set the last byte is the most significant: 0x0102 in the top two bytes is 258 times 2 to the
  // 112th.
  struct {
    uint8_t *bytes;
    int isSigned, comp5;
    const char *text;
  } cases[] = {{ones, 1, 0, "-1"},
               {ones, 0, 0, "340282366920938463463374607431768211455"},
               {big, 0, 0, "513"},
               {big, 0, 1, "1339612589501985528160868052938784768"}};
  for (auto &c : cases) {
    qmcob_operand op = stringOp(c.bytes, 16, 38, 0, c.isSigned);
    // stringOp sets up a pointer to the bytes, and the storage type is then changed so that the
    // operand describes a 16-byte integer behind that pointer.
    op.storage_type = INT128PTR;
    decNumber dn;
    qmcob_get_decnumber_from_binary128(&op, &dn, c.comp5);
    EXPECT_EQ(decText(&dn), c.text);
  }
}

TEST(RuntimeDecode, FigurativeFill) {
  // ZERO, SPACE and QUOTE are filled from the type alone, with an empty value, while HIGH_VALUE
  // takes its byte from the value argument. ALL repeats the literal and cuts the last copy: "AB"
  // over five bytes is "ABABA".
  struct {
    int type;
    const char *value, *expect;
  } cases[] = {{FIG_CONST_ZERO, "", "00000"},  {FIG_CONST_SPACE, "", "     "},
               {FIG_CONST_HIGH_VALUE, "\x7f", "\x7f\x7f\x7f\x7f\x7f"},
               {FIG_CONST_QUOTE, "", "\"\"\"\"\""},
               {FIG_CONST_ALL, "AB", "ABABA"}};
  for (auto &c : cases) {
    char buf[6] = {0};
    qmcob_get_fig_constant(5, c.type, buf, c.value,
                           static_cast<int>(std::strlen(c.value)));
    EXPECT_EQ(std::string(buf, 5), c.expect);
  }
  // The buffer starts as 'x' so that the zero bytes must really have been written by the call.
  char nul[3] = {'x', 'x', 'x'};
  qmcob_get_fig_constant(3, FIG_CONST_NULL, nul, "", 0);
  EXPECT_EQ(std::string(nul, 3), std::string(3, '\0'));
  // An ALL literal holding a NUL byte repeats all of its bytes.
  char all[5] = {0};
  // The length is given as 3 because strlen would stop at the NUL after one byte.
  qmcob_get_fig_constant(5, FIG_CONST_ALL, all, "A\0B", 3);
  EXPECT_EQ(std::string(all, 5), std::string("A\0BA\0", 5));
}

// Without a COBOL main program to end (a program called from C), the
// report is written and the decode returns 0. Every line of the report
// goes to standard error; standard output keeps only what the program
// displays.
TEST(RuntimeDecodeFatal, InvalidPackedReportsAndStops) {
  auto r = runInChild([] {
    // The halves are 1, A, 3 and the sign C. A is no decimal digit, so the field is invalid
    // although its sign is good.
    uint8_t bytes[2] = {0x1A, 0x3C};
    qmcob_operand op = stringOp(bytes, 2, 3, 0, 1);
    qmcob_set_stmt_line(120, "WS-AMOUNT");
    // The parent sees only how the child ended and what it printed, so a wrong return value is
    // turned into an abort.
    if (qmcob_get_int_from_packed(&op) != 0)
      std::abort();
  });
  EXPECT_FALSE(r.failed());
  EXPECT_EQ(r.out, "");
  // The search stops at "TIME :: " because what follows changes from run to run; the lines after
  // it are matched separately.
  EXPECT_NE(r.err.find("[QMCOB ERROR :: Packed decimal data's hexa value is "
                       "\"1a3c\"\t]\n[QMCOB ERROR :: TIME :: "),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("[QMCOB ERROR :: Packed decimal data's name is "
                       "\"WS-AMOUNT\"\t]\n[QMCOB ERROR :: Statement's line is "
                       "\"120\" lines\t\t]\n"),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("[QMCOB ERROR :: Invalid packed decimal data in "
                       "WS-AMOUNT: \"1a3c\"\t]\n"),
            std::string::npos)
      << r.err;

  // No statement name is set in this child, so the report has no name line, and its last line goes
  // from "data" straight to the colon.
  auto d = runInChild([] {
    uint8_t bytes[2] = {0x1A, 0x3C};
    qmcob_operand op = stringOp(bytes, 2, 3, 0, 1);
    decNumber dn;
    qmcob_get_decnumber_from_packed(&op, &dn);
    if (!decNumberIsZero(&dn))
      std::abort();
  });
  EXPECT_FALSE(d.failed());
  EXPECT_EQ(d.out, "");
  EXPECT_EQ(d.err.find("name is"), std::string::npos);
  EXPECT_NE(d.err.find("\"1a3c\""), std::string::npos);
  EXPECT_NE(d.err.find("[QMCOB ERROR :: Invalid packed decimal data: "
                       "\"1a3c\"\t]\n"),
            std::string::npos)
      << d.err;
}

// Unlike bad packed data, an unknown figurative code, picture character or storage type must end
// the process. The text searched for is the failed condition as written in the source, inner
// quotes included.
TEST(RuntimeDecodeFatal, BadCodesStop) {
  auto fig = runInChild([] {
    char buf[4];
    qmcob_get_fig_constant(4, 9, buf, "", 0);
  });
  EXPECT_TRUE(fig.failed());
  EXPECT_NE(fig.err.find("0 && \"Unreachable\""), std::string::npos);
  auto pic = runInChild([] { qmcob_get_int_from_numeric_edited("12", "9Q"); });
  EXPECT_TRUE(pic.failed());
  EXPECT_NE(pic.err.find("\"Invalid PIC character\""), std::string::npos);
  auto storage = runInChild([] {
    qmcob_operand op = binaryOp(11, 0, 3, 1);
    char buf[32];
    qmcob_conv_to_string(&op, buf);
  });
  EXPECT_TRUE(storage.failed());
  EXPECT_NE(storage.err.find("0 && \"Unreachable\""), std::string::npos);
}

TEST(RuntimeTrace, StatementLineAndTimeStamp) {
  // The line and name are shared state that the error reports read. The init call must clear both,
  // to 0 and a null name, or a later report would carry an old statement.
  qmcob_set_stmt_line(77, "X");
  EXPECT_EQ(_qmcob_get_stmt_line(), 77);
  EXPECT_STREQ(_qmcob_get_stmt_line_name(), "X");
  _qmcob_init_stmt_line();
  EXPECT_EQ(_qmcob_get_stmt_line(), 0);
  EXPECT_EQ(_qmcob_get_stmt_line_name(), nullptr);
  char stamp[50];
  _qmcob_assert_time(stamp);
  // The stamp is eight characters, a blank and six more: 8 + 1 + 6 = 15.
  EXPECT_EQ(strlen(stamp), 15u);
  EXPECT_EQ(stamp[8], ' ');

  auto r = runInChild([] {
    qmcob_trace_print("PARA-1");
    qmcob_debug(-7);
    // 5000000000 does not fit in 32 bits, so the output shows that this variant prints a 64-bit
    // value whole.
    qmcob_debug3(5000000000LL);
  });
  EXPECT_EQ(r.out, "PARA-1\n__DEBUG: -7\n__DEBUG: 5000000000\n");
}

TEST(RuntimeTrace, DebuggerStartNeedsItsLibrary) {
  // The environment is changed inside the child, so the tests that run later in the parent keep
  // their own setting.
  auto unset = runInChild([] {
    unsetenv("QUILLMARK_HOME");
    QMDEBUG_START("a", "b", 1, "c");
  });
  EXPECT_TRUE(unset.failed());
  EXPECT_NE(unset.err.find("0 && \"Can't find $QUILLMARK_HOME.\""),
            std::string::npos);
  auto missing = runInChild([] {
    // With the variable set, the first check passes and the start gets as far as looking for the
    // library, which this directory cannot supply.
    setenv("QUILLMARK_HOME", "/nonexistent-dir", 1);
    QMDEBUG_START("a", "b", 1, "c");
  });
  EXPECT_TRUE(missing.failed());
  EXPECT_NE(missing.err.find("0 && \"Can't find libqmdebug.so.\""),
            std::string::npos);
}
