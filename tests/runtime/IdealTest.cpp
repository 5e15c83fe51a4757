// Functions of programs converted from IDEAL: numeric, text, date and time.
#include "ChildProcess.h"
#include "Operand.h"
#include "qmcob_intrinsic.h"

#include <gtest/gtest.h>

namespace {
// The operand points at the caller's string itself and takes its length from strlen, so it suits
// source operands without NUL bytes and must not be used as a receiver.
qmcob_operand text(const char *s) {
  return stringOp((void *)s, (int)strlen(s), 0, 0, 0, DC_ALPHANUMERIC);
}
// The value is stored as INT32, so it has to fit in 32 bits although the parameter is wider. Dates
// such as 20240107 do.
qmcob_operand num(int64_t v, int scale = 0, int digits = 9) {
  return binaryOp(INT32, v, digits, 1, scale);
}
} // namespace

TEST(RuntimeIdeal, RoundAndEdit) {
  // Mode 0 rounds to a number of decimals and returns the result in the source's scale: 12.345 to
  // two decimals is 12.350, returned as 12350. A half goes upward and not away from zero, so
  // -12.345 becomes -12.340.
  qmcob_operand a = num(12345, 3), b = num(-12345, 3), two = num(2);
  EXPECT_EQ(qmcob_intrinsic_ideal_round(&a, &two, 0, nullptr), 12350);
  EXPECT_EQ(qmcob_intrinsic_ideal_round(&b, &two, 0, nullptr), -12340);
  // Mode 1 rounds to a multiple of the factor: 12.37 lies 0.02 from 12.35 and 0.03 from 12.40, so
  // 1235 comes back. The factor is written into the operand afterwards because the helper takes
  // integers.
  qmcob_operand c = num(1237, 2), f = binaryOp(DOUBLE, 0, 0, 1);
  f.data.d = 0.05;
  EXPECT_EQ(qmcob_intrinsic_ideal_round(&c, &f, 1, nullptr), 1235);
  decNumber src, res;
  // This is 12.37 again, but with 30 decimals. Its 32 digits exceed a 64-bit integer, so the
  // rounded value arrives through the last argument, and the return value is just 1.
  decSet(&src, ("1237" + std::string(28, '0')).c_str());
  qmcob_operand d = decOp(&src, 32, 30);
  EXPECT_EQ(qmcob_intrinsic_ideal_round(&d, &f, 1, &res), 1);
  EXPECT_EQ(decText(&res), "1235" + std::string(28, '0'));

  // The L in the last template adds no byte to the result: "LZZ9" gives three characters for 12.
  struct {
    int64_t value;
    int scale;
    const char *templ, *expect;
  } edits[] = {{12345, 1, "ZZ,ZZ9.99", " 1,234.50"}, {0, 0, "ZZZ", "   "},
               {-12, 0, "ZZ9-", " 12-"},           {-12, 0, "ZZ9CR", " 12CR"},
               {12, 0, "$$$9", " $12"},            {12, 0, "LZZ9", " 12"}};
  for (auto &e : edits) {
    char out[32] = {0};
    qmcob_operand v = num(e.value, e.scale);
    qmcob_intrinsic_ideal_edit(&v, e.templ, out);
    EXPECT_STREQ(out, e.expect) << e.templ;
  }
  char out[8] = {0};
  // A decimal-number source edits as zero.
  qmcob_intrinsic_ideal_edit(&d, "ZZ9", out);
  EXPECT_STREQ(out, "  0");
  // A template that is no edit pattern is reported by name; without a COBOL
  // main program to end, the call returns.
  auto bad = runInChild([] {
    char o[8] = {0};
    qmcob_operand v = num(1);
    qmcob_intrinsic_ideal_edit(&v, "9Q", o);
  });
  // The same pattern ends the process in qmcob_get_int_from_numeric_edited; here it is only
  // reported.
  EXPECT_FALSE(bad.failed());
  EXPECT_NE(bad.err.find("[QMCOB ERROR :: FUNCTION IDEAL-EDIT: the edit "
                         "pattern \"9Q\" holds \"Q\", which is not an edit "
                         "symbol\t]\n"),
            std::string::npos)
      << bad.err;
}

TEST(RuntimeIdeal, TextFunctions) {
  qmcob_operand abc = text("ABCABC"), ca = text("CA"), empty = text("");
  // Positions count from 1 and 0 means not found, so an empty search text, found at once, gives 1.
  EXPECT_EQ(qmcob_intrinsic_ideal_index(&abc, &ca), 3);
  EXPECT_EQ(qmcob_intrinsic_ideal_index(&abc, &empty), 1);
  qmcob_operand zz = text("ZZ");
  EXPECT_EQ(qmcob_intrinsic_ideal_index(&abc, &zz), 0);

  char out[64] = {0};
  qmcob_operand padded = text("   AB"), blank = text(" ");
  // A last argument of 1 trims the front and 0 the end. The return value is the length that
  // remains, and the output is read by that length.
  EXPECT_EQ(qmcob_intrinsic_ideal_trim(&padded, &blank, out, 1), 2);
  EXPECT_EQ(std::string(out, 2), "AB");
  qmcob_operand trailing = text("AB  ");
  EXPECT_EQ(qmcob_intrinsic_ideal_trim(&trailing, &blank, out, 0), 2);

  qmcob_operand a1 = text("A1"), extra = text("-");
  // The two calls differ in the second flag alone, so that is the one that admits the letter A.
  // Characters beyond the flags, such as the dash below, are admitted by the extra operand.
  EXPECT_EQ(qmcob_intrinsic_ideal_verify(&a1, nullptr, "110"), 1);
  EXPECT_EQ(qmcob_intrinsic_ideal_verify(&a1, nullptr, "100"), 0);
  qmcob_operand dash = text("1-2");
  EXPECT_EQ(qmcob_intrinsic_ideal_verify(&dash, &extra, "100"), 1);

  // A appears twice in the from list, with X and then Y as partners. The later pair wins, so both
  // As become Y.
  qmcob_operand src = text("ABCA"), from = text("AA"), to = text("XY");
  EXPECT_EQ(qmcob_intrinsic_ideal_translate(&src, &from, &to, out), 4);
  EXPECT_EQ(std::string(out, 4), "YBCY");

  qmcob_operand three = text("ABC"), star = text("*");
  qmcob_operand six = num(6);
  // Position 0 pads at the end, 2 at the front and 1 on both sides. Centering three characters in
  // six needs an odd three pads, which is rounded up to two a side, so the result is seven long.
  struct {
    int pos, len;
    const char *expect;
  } pads[] = {{0, 6, "ABC***"}, {2, 6, "***ABC"}, {1, 7, "**ABC**"}};
  for (auto &p : pads) {
    memset(out, 0, sizeof out);
    EXPECT_EQ(qmcob_intrinsic_ideal_pad(&three, &six, p.pos, &star, out), p.len);
    EXPECT_EQ(std::string(out, p.len), p.expect);
  }
  qmcob_operand two = num(2);
  // A width below the text's length cuts nothing: the full three characters come back.
  EXPECT_EQ(qmcob_intrinsic_ideal_pad(&three, &two, 0, &star, out), 3);

  qmcob_operand e1 = stringOp((void *)"\xe1\x05", 2, 0, 0, 0, DC_ALPHANUMERIC);
  EXPECT_EQ(qmcob_intrinsic_ideal_chartohex(&e1, out), 4);
  EXPECT_EQ(std::string(out, 4), "E105");
  qmcob_operand hex = text("E141");
  EXPECT_EQ(qmcob_intrinsic_ideal_hextochar(&hex, out), 2);
  // The literal is split because a hex escape takes in as many hex digits as follow it, and the A
  // would become part of it.
  EXPECT_EQ(std::string(out, 2), "\xe1" "A");

  // One sign before or after the digits is accepted, as are surrounding blanks. Blanks alone and a
  // lone point also count as numeric, but a lone sign or a second point does not.
  struct {
    const char *t;
    int numeric;
  } nums[] = {{"12.3.4", 0}, {"   ", 1}, {".", 1}, {"+5", 1},
              {"5-", 1},     {"+", 0},   {" 12 ", 1}, {"1A", 0}};
  for (auto &n : nums) {
    qmcob_operand op = text(n.t);
    EXPECT_EQ(qmcob_intrinsic_ideal_numeric(&op), n.numeric) << n.t;
  }

  qmcob_operand s = text("ABCDEF"), five = num(5), four = num(4);
  memset(out, 'x', sizeof out);
  // Only two characters remain from position 5, so the length asked for, 4, is cut to 2.
  EXPECT_EQ(qmcob_intrinsic_ideal_substr(&s, &five, &four, out), 2);
  EXPECT_EQ(std::string(out, 2), "EF");
  // A number is first turned into text as wide as its digit count, with zeros in front of the
  // sign: -5 in four digits is "00-5".
  qmcob_operand neg = binaryOp(INT32, -5, 4, 1);
  EXPECT_EQ(qmcob_intrinsic_ideal_substr(&neg, nullptr, nullptr, out), 4);
  EXPECT_EQ(std::string(out, 4), "00-5");
  qmcob_operand far = num(2000);
  EXPECT_EQ(qmcob_intrinsic_ideal_substr(&s, &far, nullptr, out), 0);
}

TEST(RuntimeIdeal, DateAndTimeFunctions) {
  qmcob_operand sat = num(20240106), sun = num(20240107), first = num(1);
  // Sunday is 1 and Saturday 7. Mode 1 takes a day count instead of a date; day 1 is 1 January
  // 1901, a Tuesday, hence 3.
  EXPECT_EQ(qmcob_intrinsic_ideal_weekday(0, &sat), 7);
  EXPECT_EQ(qmcob_intrinsic_ideal_weekday(0, &sun), 1);
  EXPECT_EQ(qmcob_intrinsic_ideal_weekday(1, &first), 3);
  qmcob_operand leap = num(20240229);
  EXPECT_EQ(qmcob_intrinsic_ideal_ymd(0, &leap, 0), 2024);
  EXPECT_EQ(qmcob_intrinsic_ideal_ymd(0, &leap, 1), 2);
  EXPECT_EQ(qmcob_intrinsic_ideal_ymd(0, &leap, 2), 29);

  qmcob_operand y1900 = num(1900), y2000 = num(2000), m2 = num(2), d29 = num(29);
  // 1900 is divisible by 100 but not by 400, so it has no 29 February; 2000 has one.
  EXPECT_EQ(qmcob_intrinsic_ideal_verify_date(2, nullptr, nullptr, &y1900, &m2,
                                              &d29),
            0);
  EXPECT_EQ(qmcob_intrinsic_ideal_verify_date(2, nullptr, nullptr, &y2000, &m2,
                                              &d29),
            1);

  // The base year opens a window of a hundred years: from 1950, year 50 is 1950 and 49 is 2049.
  // Without a base, 49 falls in the 1900s.
  struct {
    const char *in;
    bool base;
    const char *expect;
  } templ[] = {{"49/12/31", true, "20491231"},
               {"50/12/31", true, "19501231"},
               {"49/12/31", false, "19491231"}};
  qmcob_operand base = text("1950");
  for (auto &t : templ) {
    char out[16] = {0};
    qmcob_operand in = text(t.in);
    ideal_get_date_form(&in, "YY/MM/DD", t.base ? &base : nullptr, out);
    EXPECT_STREQ(out, t.expect) << t.in;
  }
  char out[32] = {0};
  // Day 60 of a leap year is 29 February, as 31 + 29 = 60.
  qmcob_operand yd = text("2024060");
  ideal_get_date_form(&yd, "YEARDDD", nullptr, out);
  EXPECT_STREQ(out, "20240229");

  // PP gives the hour on the 12-hour clock and puts AM or PM at the end of the whole text, after
  // the minutes. The hour of midnight stays 00 and does not become 12.
  struct {
    const char *templ, *source, *expect;
  } times[] = {{"HH:MM:SS", "134501", "13:45:01"},
               {"PP:MM", "134501", "01:45 PM"},
               {"PP", "000501", "00 AM"}};
  for (auto &t : times) {
    char r[32] = {0};
    qmcob_operand s = text(t.source);
    int n = qmcob_intrinsic_ideal_time(t.templ, &s, r);
    EXPECT_EQ(std::string(r, n), t.expect) << t.templ;
  }

  qmcob_operand y2024 = num(2024), m3 = num(3), d1 = num(1);
  char r[32] = {0};
  // Mode 2 builds the date from the year, month and day operands. 1 March 2024 is day 31 + 29 + 1
  // = 61, padded to three digits.
  EXPECT_EQ(qmcob_intrinsic_ideal_date(2, "DDD/YEAR", nullptr, nullptr, &y2024,
                                       &m3, &d1, r),
            8);
  EXPECT_STREQ(r, "061/2024");
  qmcob_operand d19010101 = text("19010101");
  EXPECT_EQ(qmcob_intrinsic_ideal_internal_date(0, nullptr, "YEARMMDD",
                                                &d19010101, nullptr, nullptr),
            1);
  qmcob_operand count = num(42);
  // In mode 1 the operand already is a day count and comes back unchanged.
  EXPECT_EQ(qmcob_intrinsic_ideal_internal_date(1, nullptr, nullptr, &count,
                                                nullptr, nullptr),
            42);
  time_t now = time(nullptr);
  struct tm tmv;
  localtime_r(&now, &tmv);
  // The result is the local date as one number. tm_year counts from 1900 and tm_mon from 0, so
  // 124, 2 and 1 make 20240000 + 300 + 1 = 20240301.
  EXPECT_EQ(qmcob_intrinsic_ideal_today(),
            (tmv.tm_year + 1900) * 10000 + (tmv.tm_mon + 1) * 100 + tmv.tm_mday);
}
