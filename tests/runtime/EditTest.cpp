// Moves into alphanumeric, alphanumeric-edited and numeric-edited items.
#include "ChildProcess.h"
#include "Operand.h"

#include <gtest/gtest.h>

namespace {
// Runs the numeric editor over a digit string into a field as long as the
// edited picture and returns the field.
std::string edit(const char *digits, int srcScale, const char *pic,
                 int targetScale, int bwz = 0, int comma = 0,
                 int *result = nullptr, int checkSize = 0, int digitNum = 0) {
  char field[64];
  // No expected result contains '#', so a position the editor leaves unwritten shows up in the
  // comparison.
  memset(field, '#', sizeof field);
  int len = 0;
  // V marks an implied point and takes no byte in the field, so "9V99" gives a length of 3. The
  // other symbols count one byte each, and CR and DB therefore two.
  for (const char *p = pic; *p; ++p)
    len += *p != 'V';
  qmcob_operand t = stringOp(field, len, digitNum, targetScale, 0,
                             DC_NUMERIC_EDITED);
  int r = qmcob_assign_string_to_numeric_edited(digits, srcScale, &t, pic, bwz,
                                                checkSize, comma);
  if (result)
    *result = r;
  // The string is built from the length, as the field has no terminator.
  return std::string(field, len);
}
} // namespace

TEST(RuntimeEdit, NumericEditingTable) {
  // The digits are a whole number with srcScale decimals: "12345" with scale 1 is 1234.5, and with
  // the comma flag set, "ZZ.ZZ9,99" shows it as " 1.234,50". Extra decimals are cut, not rounded,
  // so 1.239 becomes " 1.23". The first symbol of a floating string holds no digit: "$$,$$9" has
  // room for four, so 12345 loses its 1 and becomes "$2,345". Inserted zeros hold none either: "1"
  // into "ZZ00" is " 100".
  struct {
    const char *digits;
    int srcScale;
    const char *pic;
    int targetScale, comma;
    const char *expect;
  } cases[] = {
      {"0", 0, "ZZ9.99", 2, 0, "  0.00"},
      {"0", 0, "ZZZ.ZZ", 2, 0, "      "},
      {"005", 2, "ZZZ.ZZ", 2, 0, "   .05"},
      {"5", 0, "$$,$$9", 0, 0, "    $5"},
      {"12345", 0, "$$,$$9", 0, 0, "$2,345"},
      {"1234", 0, "$$,$$9", 0, 0, "$1,234"},
      {"5", 0, "++++9", 0, 0, "   +5"},
      {"-5", 0, "++++9", 0, 0, "   -5"},
      {"-5", 0, "----9", 0, 0, "   -5"},
      {"5", 0, "----9", 0, 0, "    5"},
      {"-12", 0, "999-", 0, 0, "012-"},
      {"12", 0, "999-", 0, 0, "012 "},
      {"-12", 0, "-999", 0, 0, "-012"},
      {"5", 0, "$ZZ9", 0, 0, "$  5"},
      {"-12", 0, "ZZ9", 0, 0, " 12"},
      {"-12", 0, "ZZ9CR", 0, 0, " 12CR"},
      {"12", 0, "ZZ9CR", 0, 0, " 12  "},
      {"-12", 0, "ZZ9DB", 0, 0, " 12DB"},
      {"1234", 0, "ZZ9", 0, 0, "234"},
      {"-123450", 2, "$$$9,999.99-", 2, 0, "  $1,234.50-"},
      {"123450", 2, "$$$9,999.99-", 2, 0, "  $1,234.50 "},
      {"12345", 1, "ZZ.ZZ9,99", 2, 1, " 1.234,50"},
      {"5", 0, "$$.$$9,99", 2, 1, "    $5,00"},
      {"12345", 2, "ZZ9.99", 2, 0, "123.45"},
      {"1239", 3, "Z9.99", 2, 0, " 1.23"},
      {"0", 0, "**9.99", 2, 0, "**0.00"},
      {"1234", 0, "**,**9", 0, 0, "*1,234"},
      {"12", 0, "***,**9", 0, 0, "*****12"},
      {"123456", 0, "99/99/99", 0, 0, "12/34/56"},
      {"12", 0, "9B9", 0, 0, "1 2"},
      {"1", 0, "ZZ00", 0, 0, " 100"},
      {"123", 0, "9V99", 2, 0, "300"},
      // A value that is zero once cut to the receiver's decimals: no sign.
      {"-005", 2, "-----", 0, 0, "     "},
      {"005", 2, "+++++", 0, 0, "     "},
      {"-005", 2, "ZZ.Z", 1, 0, "    "},
      {"-0001", 3, "**.**", 2, 0, "**.**"},
      {"-005", 2, "9.9-", 1, 0, "0.0 "},
      {"-005", 2, "9.9CR", 1, 0, "0.0  "},
      // High-order digits dropped before suppression and floating.
      {"20392", 0, "+ZZZ9", 0, 0, "+ 392"},
      {"4508", 0, "$$9", 0, 0, " $8"},
      {"-005", 2, "ZZ.ZZ", 2, 0, "  .05"},
  };
  // Blank-when-zero is off for the whole table, so the rows that come out blank do so through
  // their pictures: "ZZZ.ZZ" has no 9 and blanks a zero, while "ZZ9.99" shows "  0.00".
  for (auto &c : cases)
    EXPECT_EQ(edit(c.digits, c.srcScale, c.pic, c.targetScale, 0, c.comma),
              c.expect)
        << c.digits << " into " << c.pic;
}

TEST(RuntimeEdit, SizeErrorAndBlankWhenZero) {
  int r = -1;
  // The preset text shows whether the receiver was touched. The fourth byte lies outside the
  // length of 3 and stays zero, so the field can be compared as a C string.
  char field[4] = {'x', 'y', 'z', '\0'};
  qmcob_operand t = stringOp(field, 3, 3, 0, 0, DC_NUMERIC_EDITED);
  r = qmcob_assign_string_to_numeric_edited("1234", 0, &t, "ZZ9", 0, 1, 0);
  // With the size check on, four digits for three places return 1 and the old content must stay.
  // The same digits without the check are cut to "234" in the table above.
  EXPECT_EQ(r, 1);
  EXPECT_STREQ(field, "xyz");
  r = qmcob_assign_string_to_numeric_edited("123", 0, &t, "ZZ9", 0, 1, 0);
  EXPECT_EQ(r, 0);
  EXPECT_STREQ(field, "123");
  // Digits beyond the target's decimals are dropped before the size check.
  r = qmcob_assign_string_to_numeric_edited("1239", 1, &t, "ZZ9", 0, 1, 0);
  // 1239 with one decimal is 123.9; dropping the 9 leaves three digits, which fit, so this is no
  // size error.
  EXPECT_EQ(r, 0);
  EXPECT_STREQ(field, "123");

  // Blank-when-zero overrides even a picture made of 9s, and blanks the decimal point as well. A
  // value of 1.00 is edited as usual.
  EXPECT_EQ(edit("000", 2, "99.99", 2, 1), "     ");
  EXPECT_EQ(edit("100", 2, "99.99", 2, 1), "01.00");

  char wide[10];
  memset(wide, 'x', sizeof wide);
  qmcob_operand w = stringOp(wide, 6, 6, 2, 0, DC_NUMERIC_EDITED);
  decNumber zero;
  decSet(&zero, "0");
  qmcob_operand z = decOp(&zero, 5, 2);
  EXPECT_EQ(qmcob_assign_decnumber_to_numeric_edited(&z, &w, "ZZ9.99", 1, 0, 0),
            0);
  EXPECT_EQ(std::string(wide, 6), "      ");

  qmcob_operand e = stringOp(wide, 6, 5, 2, 0, DC_NUMERIC_EDITED);
  // The integer comes without a scale of its own and is taken in the receiver's decimals: 12345
  // with two decimals is 123.45.
  EXPECT_EQ(qmcob_assign_binary_to_numeric_edited2(12345, &e, "ZZ9.99", 0, 0, 0),
            0);
  EXPECT_EQ(std::string(wide, 6), "123.45");
  // The next pictures end in a minus and need seven bytes. The length is raised to match, and the
  // ten-byte buffer has room for it.
  e.str_len = 7;
  qmcob_operand b = binaryOp(INT32, -4250, 6, 1, 2);
  EXPECT_EQ(qmcob_assign_binary_to_numeric_edited(&b, &e, "ZZ9.99-", 0, 0, 0),
            0);
  EXPECT_EQ(std::string(wide, 7), " 42.50-");
  decNumber neg;
  decSet(&neg, "-4250");
  // The source is marked unsigned, so the minus of -42.50 is dropped and the sign position stays
  // blank.
  qmcob_operand un = decOp(&neg, 4, 2, 0);
  qmcob_assign_decnumber_to_numeric_edited(&un, &e, "ZZ9.99-", 0, 0, 0);
  EXPECT_EQ(std::string(wide, 7), " 42.50 ");
}

TEST(RuntimeEdit, AlphanumericMoves) {
  // National moves (and DBCS ones) pad with national spaces laid from the
  // receiver's first byte, at any length.
  struct {
    // The right flag moves padding to the front and makes an overlong source lose its first bytes:
    // "ABCDEF" into four is "CDEF". National sizes are counted in bytes, not characters, so an odd
    // size can split a pair: one character into five bytes is followed by 0x81 0x40 and a lone
    // 0x81.
    const char *src;
    int targetSize, right, national;
    const char *expect;
  } cases[] = {{"ABC", 5, 0, 0, "ABC  "},
               {"ABC", 5, 1, 0, "  ABC"},
               {"ABCDEF", 4, 0, 0, "ABCD"},
               {"ABCDEF", 4, 1, 0, "CDEF"},
               {"", 2, 0, 0, "  "},
               {"\x82\x60", 6, 0, 1, "\x82\x60\x81\x40\x81\x40"},
               {"\x82\x60", 5, 0, 1, "\x82\x60\x81\x40\x81"},
               {"\x82\x60", 6, 1, 1, "\x81\x40\x81\x40\x82\x60"},
               {"\x82\x60\x82\x61", 3, 0, 1, "\x82\x60\x82"},
               {"\x82\x60\x82\x61", 2, 1, 1, "\x82\x61"},
               {"", 2, 0, 1, "\x81\x40"}};
  for (auto &c : cases) {
    char t[8] = {0};
    (c.national ? qmcob_assign_to_national : qmcob_assign_to_alpha_common)(
        t, c.targetSize, c.src, (int)strlen(c.src), c.right);
    EXPECT_EQ(std::string(t, c.targetSize), c.expect);
  }
  // The padding here is 39998 bytes, more than a signed 16-bit count can hold. The last four bytes
  // start at an even offset, so they must be two whole national spaces.
  std::string wide(40000, 'x');
  qmcob_assign_to_national(&wide[0], 40000, "\x82\x60", 2, 0);
  EXPECT_EQ(wide.substr(39996), "\x81\x40\x81\x40");
  // The source fills only the X and 9 positions, while B, 0 and the slash are inserted. Right
  // justification pads on the left, so "AB" becomes two blanks, the inserted blank and "AB". An
  // overlong source still loses its last characters even with the flag on: "ABCDEF" gives "AB CD"
  // both ways.
  struct {
    const char *src, *pic;
    int right;
    const char *expect;
  } edited[] = {{"ABCD", "XXBXX", 0, "AB CD"},
                {"ABCDEF", "XXBXX", 0, "AB CD"},
                {"ABCDEF", "XXBXX", 1, "AB CD"},
                {"AB", "XXBXX", 1, "   AB"},
                {"123456", "99/99/99", 0, "12/34/56"},
                {"1", "X0X", 0, "10 "}};
  for (auto &c : edited) {
    char t[16] = {0};
    // In these pictures each symbol stands for one byte, so the length of the picture is the
    // length of the field.
    qmcob_operand target = stringOp(t, (int)strlen(c.pic), 0, 0, 0,
                                    DC_ALPHANUMERIC_EDITED);
    qmcob_operand src = stringOp((void *)c.src, (int)strlen(c.src), 0, 0, 0,
                                 DC_ALPHANUMERIC);
    qmcob_assign_to_AlphaNumericEdited(&src, &target, c.pic, c.right);
    EXPECT_EQ(std::string(t), c.expect) << c.src << " " << c.pic;
  }
}

TEST(RuntimeEdit, NoticesGoToStandardError) {
  auto r = runInChild([] {
    char buf[4] = "abc";
    qmcob_memset(buf, 'x', 2, 0, 0);
    qmcob_memcpy(buf + 2, "yz", 1, 0, 0);
    // The buffer is printed so that the parent can check it: two 'x' bytes over "abc" give "xxc",
    // and one byte copied to the third place gives "xxy".
    fputs(buf, stdout);
    qmcob_check_length_assign_to_alpha_common(5, 10);
    qmcob_check_length_assign_to_alpha_common(11, 10);
    // Once a statement line is set, the overflow notice adds it as "(line : 42 )"; the notice
    // before this has no line.
    qmcob_set_stmt_line(42, "X");
    qmcob_check_length_assign_to_alpha_common(11, 10);
    qmcob_notice_over_index(3);
    qmcob_notice_over_index(99);
    qmcob_assert_over_index("TBL", 7);
  });
  EXPECT_EQ(r.out, "xxy");
  // The whole text is compared, so the order, spacing and spelling of the notices are part of what
  // is fixed. The two notice_over_index calls give the same line whatever the index, and only the
  // last call names the table and the index.
  EXPECT_EQ(r.err,
            "[QMCOB WARNING :: Reference-modifier's count is bigger than taget "
            "size ] \n"
            "[QMCOB WARNING :: There's a possibility that move stmt will occur "
            "overflow ] \n"
            "[QMCOB WARNING :: Reference-modifier's count is bigger than taget "
            "size ] \n"
            "[QMCOB WARNING :: There's a possibility that move stmt will occur "
            "overflow(line : 42 ) ]\n"
            "occurs's index is over than max min range \n"
            "occurs's index is over than max min range \n"
            "TBL 's index is over than max min range (index : 7 )\n");
}
