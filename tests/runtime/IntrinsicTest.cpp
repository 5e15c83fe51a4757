// Intrinsic functions: conventions, numeric, statistical, date and
// character functions.
#include "ChildProcess.h"
#include "Operand.h"
#include "qmcob_intrinsic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {
// The value is given without its decimal point and the scale places it: num(1234, 2) stands for
// 12.34, num(12, -2) for 1200. The default storage is 64 bits wide, which the arguments past 2^31
// below depend on.
qmcob_operand num(int64_t v, int scale = 0, int storage = INT64) {
  return binaryOp(storage, v, 18, 1, scale);
}
// The operand is built around 0 and the double is then put straight into data.d, so fractions such
// as -2.5, and NAN, reach the function under test as they are.
qmcob_operand dbl(double v) {
  qmcob_operand op = binaryOp(DOUBLE, 0, 0, 1);
  op.data_category = DC_INTERNAL_FLOATING_POINT;
  op.data.d = v;
  return op;
}
// The length comes from strlen, so "" gives an operand of length 0. A text holding NUL bytes must
// go through stringOp with its length spelled out, as the national texts below do.
qmcob_operand text(const char *s) {
  return stringOp((void *)s, (int)strlen(s), 0, 0, 0, DC_ALPHANUMERIC);
}
} // namespace

TEST(RuntimeIntrinsic, OperandAccess) {
  qmcob_operand v = num(1234, 2, INT32);
  EXPECT_DOUBLE_EQ(operand_get_double(&v), 12.34);
  // Just the category changes. The stored 1234 and the scale of 2 stay, yet the value is now read
  // as 1234: the scale counts for a numeric category and is passed over for an alphanumeric one.
  v.data_category = DC_ALPHANUMERIC;
  EXPECT_DOUBLE_EQ(operand_get_double(&v), 1234.0);
  EXPECT_EQ(operand_get_int(&v), 1234);
  // PICTURE P positions: 9(2)PP holding 12 is 1200.
  qmcob_operand p = num(12, -2, INT32);
  EXPECT_DOUBLE_EQ(operand_get_double(&p), 1200.0);
  // A decimal number is read with its scale.
  decNumber dn;
  decSet(&dn, "-125");
  // The decNumber holds the digits and the operand holds the scale, so -125 with scale 2 is -1.25.
  qmcob_operand big = decOp(&dn, 3, 2);
  EXPECT_DOUBLE_EQ(operand_get_double(&big), -1.25);
}

// Every function that takes an integer reads the argument's value: a
// numeric operand's scale applies (5.00 is 5), a fraction is cut toward
// zero, a value past 32 bits is held at the bound.
TEST(RuntimeIntrinsic, IntegerArgumentValue) {
  decNumber d500, dm55, d66;
  decSet(&d500, "500");
  decSet(&dm55, "-55");
  decSet(&d66, "660000");
  char digits[] = "0042";
  struct {
    qmcob_operand op;
    int32_t want;
    const char *what;
  } cases[] = {
      {num(1234, 2, INT32), 12, "binary 12.34"},
      {num(500, 2, INT16), 5, "binary 5.00"},
      {num(-55, 1), -5, "binary -5.5"},
      {num(7, -2), 700, "binary with P positions"},
      {decOp(&d500, 3, 2), 5, "decimal 5.00"},
      {decOp(&dm55, 2, 1), -5, "decimal -5.5"},
      {decOp(&d66, 8, 4), 66, "decimal 66.0000"},
      {dbl(66.9), 66, "double 66.9"},
      {dbl(NAN), 0, "NaN"},
      {num(5000000000LL), INT32_MAX, "past 32 bits"},
      {num(-5000000000LL), INT32_MIN, "below 32 bits"},
      {stringOp(digits, 4, 4, 2, 0, DC_ALPHANUMERIC), 42,
       "reference-modified digits"},
  };
  // The operands are read in place, hence the reference. The label tells which row failed, since
  // several rows expect the same number.
  for (auto &c : cases)
    EXPECT_EQ(operand_get_int(&c.op), c.want) << c.what;

  // The functions on such arguments.
  qmcob_operand five = num(500, 2, INT32), one = num(10, 1),
                date = num(160101020, 1), two = num(200, 2);
  decNumber dec;
  // The argument is stored as 500 with scale 2. The answer 120 is 5!, which shows that the scale
  // was applied before the product was formed.
  qmcob_intrinsic_factorial(&dec, &five);
  EXPECT_EQ(decText(&dec), "120");
  EXPECT_EQ(qmcob_intrinsic_date_of_integer(&one), 16010101);
  // 160101020 with scale 1 is 16010102, the day after 1601-01-01, so its integer date is 2.
  EXPECT_EQ(qmcob_intrinsic_integer_of_date(&date), 2);
  // 5 mod 2 is 1. Taking the stored digits instead would give 500 mod 200, which is 100.
  EXPECT_EQ(qmcob_intrinsic_mod(nullptr, &five, &two), 1);
  char c[2] = {0};
  qmcob_operand b66 = num(660000, 4, INT32);
  qmcob_intrinsic_char(&b66, nullptr, c);
  // Ordinal positions start at 1, so position 66 is the character with code 65, 'A'.
  EXPECT_EQ(c[0], 'A');
}

// Arguments outside a function's domain give 0.
TEST(RuntimeIntrinsic, OutsideTheDomainIsZero) {
  decNumber dec;
  qmcob_operand m8 = num(-8);
  qmcob_intrinsic_factorial(&dec, &m8);
  EXPECT_EQ(decText(&dec), "0");
  // Past 1000 the product is not formed (it took as many steps as the
  // argument is large: 999999999 ran for minutes); 1000 still is.
  qmcob_operand big = num(999999999), most = num(1000);
  qmcob_intrinsic_factorial(&dec, &big);
  EXPECT_EQ(decText(&dec), "0");
  qmcob_intrinsic_factorial(&dec, &most);
  // 1000! has 2568 digits, so the check is just that a product was formed and not the 0 that marks
  // a refused argument.
  EXPECT_FALSE(decNumberIsZero(&dec));
  qmcob_intrinsic_sqrt_bignum(&dec, &m8);
  EXPECT_EQ(decText(&dec), "0");
  // In turn: February 30, February 29 of a common year, April 31, a year before 1601 where the
  // integer dates begin, and a negative number.
  for (int64_t d : {20230230LL, 20230229LL, 20230431LL, 16000101LL, -20240101LL}) {
    qmcob_operand op = num(d);
    EXPECT_EQ(qmcob_intrinsic_integer_of_date(&op), 0) << d;
  }
  // Day 366 of a common year, day 367 of a leap year and day 0 are refused, so the upper limit
  // depends on the year.
  for (int64_t d : {2023366LL, 2024367LL, 2024000LL}) {
    qmcob_operand op = num(d);
    EXPECT_EQ(qmcob_intrinsic_integer_of_day(&op), 0) << d;
  }
  // The counterpart to the refused days: 2024 is a leap year, so its day 366 exists and is
  // December 31.
  qmcob_operand leap = num(2024366), dec31 = num(20241231);
  EXPECT_EQ(qmcob_intrinsic_integer_of_day(&leap),
            qmcob_intrinsic_integer_of_date(&dec31));
}

TEST(RuntimeIntrinsic, NumericFunctions) {
  qmcob_operand m25 = dbl(-2.5), m3 = dbl(-3.0);
  // INTEGER goes down to the next whole number, INTEGER-PART cuts toward zero, so -2.5 gives -3
  // and -2. A value that is already whole, like -3.0 below, must not be lowered once more.
  EXPECT_EQ(qmcob_intrinsic_integer(&m25), -3);
  EXPECT_EQ(qmcob_intrinsic_integer_part(&m25), -2);
  EXPECT_EQ(qmcob_intrinsic_integer(&m3), -3);
  // Past 2^31 the 64-bit results keep their value.
  qmcob_operand big = num(5000000000LL);
  EXPECT_EQ(qmcob_intrinsic_integer(&big), 5000000000LL);
  qmcob_operand m7 = num(-7), three = num(3), seven = num(7), zero = num(0);
  // MOD rounds the quotient down and REM cuts it toward zero. For -7 and 3 the quotients are -3
  // and -2, leaving -7 + 9 = 2 and -7 + 6 = -1.
  EXPECT_EQ(qmcob_intrinsic_mod(nullptr, &m7, &three), 2);
  EXPECT_DOUBLE_EQ(qmcob_intrinsic_rem(nullptr, &m7, &three), -1.0);
  // A zero divisor does not fault; the first argument comes back unchanged.
  EXPECT_EQ(qmcob_intrinsic_mod(nullptr, &seven, &zero), 7);
  qmcob_operand b1 = num(5000000009LL), b2 = num(-3000000000LL);
  EXPECT_EQ(qmcob_intrinsic_mod(nullptr, &b1, &three), 2);
  // The result takes the divisor's sign: 5000000009 / -3000000000 rounds down to -2, and
  // 5000000009 - 6000000000 is -999999991. Both operands lie outside 32 bits, so a narrowed one
  // would show here.
  EXPECT_EQ(qmcob_intrinsic_mod(nullptr, &b1, &b2), -999999991LL);

  decNumber dec;
  // With a decNumber as first argument the result is written there; the calls above pass nullptr
  // and use the return value.
  qmcob_intrinsic_mod(&dec, &m7, &three);
  EXPECT_EQ(decText(&dec), "2");
  // The decimal remainder is written with 29 decimals and keeps the
  // operands' scales: REM(-7, 3) and REM(1.5, 0.75) and REM(-1.25, 0.5).
  qmcob_intrinsic_rem(&dec, &m7, &three);
  EXPECT_EQ(decText(&dec), "-1" + std::string(29, '0'));
  qmcob_operand r15 = num(15, 1), r075 = num(75, 2), r05 = num(5, 1);
  qmcob_intrinsic_rem(&dec, &r15, &r075);
  // 0.75 goes into 1.5 exactly twice. A zero result is the single digit 0, with no run of zeros
  // for the decimals.
  EXPECT_EQ(decText(&dec), "0");
  decNumber dm125;
  decSet(&dm125, "-125");
  qmcob_operand om125 = decOp(&dm125, 3, 2);
  qmcob_intrinsic_rem(&dec, &om125, &r05);
  // -1.25 less -2 times 0.5 leaves -0.25, and -0.25 times 10^29 is -25 followed by 27 zeros.
  EXPECT_EQ(decText(&dec), "-25" + std::string(27, '0'));

  decNumber d1234, dm1234;
  decSet(&d1234, "1234");
  decSet(&dm1234, "-1234");
  qmcob_operand o1 = decOp(&d1234, 4, 2), o2 = decOp(&dm1234, 4, 2);
  qmcob_intrinsic_integer_bignum(&dec, &o1);
  EXPECT_EQ(decText(&dec), "12");
  // The decimal forms round as the double forms do: -12.34 goes down to -13 here, and the integer
  // part below is -12.
  qmcob_intrinsic_integer_bignum(&dec, &o2);
  EXPECT_EQ(decText(&dec), "-13");
  qmcob_intrinsic_integer_part_bignum(&dec, &o2);
  EXPECT_EQ(decText(&dec), "-12");

  // 0! is 1, which keeps it apart from the 0 given for arguments outside the domain. 20! is the
  // largest factorial that fits a signed 64-bit integer.
  struct {
    int n;
    const char *f;
  } facts[] = {{0, "1"}, {1, "1"}, {5, "120"}, {20, "2432902008176640000"}};
  for (auto &f : facts) {
    qmcob_operand n = num(f.n);
    qmcob_intrinsic_factorial(&dec, &n);
    EXPECT_EQ(decText(&dec), f.f);
  }
  qmcob_operand two = num(2);
  qmcob_intrinsic_sqrt_bignum(&dec, &two);
  // The root is held with 29 decimals and cut, not rounded: the next digit of the root of 2 is a
  // 9, which would have turned the final 20 into 21.
  EXPECT_EQ(decText(&dec), "141421356237309504880168872420");
  EXPECT_DOUBLE_EQ(qmcob_intrinsic_sqrt(&two), std::sqrt(2.0));

  qmcob_operand r0 = dbl(0.0), four = num(4);
  // At rate 0 the usual annuity formula becomes 0 / 0, so this case has its own answer, 1 /
  // periods: 1 / 4 is 0.25.
  EXPECT_DOUBLE_EQ(qmcob_intrinsic_annuity(&r0, &four), 0.25);
  qmcob_operand rm1 = dbl(-1.0), r1 = dbl(1.0), a2 = num(2), a4 = num(4);
  // A rate of -1 makes the discount base 1 + rate zero, and the function answers 0 instead of
  // dividing by it. At rate 1 below, the sum is 2/2 + 4/4 = 2.
  EXPECT_DOUBLE_EQ(qmcob_intrinsic_present_value(&rm1, 2, &a2, &a4), 0.0);
  EXPECT_DOUBLE_EQ(qmcob_intrinsic_present_value(&r1, 2, &a2, &a4), 2.0);

  qmcob_operand seed = num(5, 0, INT32);
  // Giving the same seed again starts the same sequence again, so both calls return its first
  // number. The null argument in the loop asks for a number without seeding.
  double s1 = qmcob_intrinsic_random(&seed), s2 = qmcob_intrinsic_random(&seed);
  EXPECT_EQ(s1, s2);
  for (int i = 0; i < 1000; ++i) {
    double r = qmcob_intrinsic_random(nullptr);
    EXPECT_GE(r, 0.0);
    EXPECT_LT(r, 1.0);
  }

  // The text, its value with the period as the decimal point, and with the
  // comma (DECIMAL-POINT IS COMMA).
  struct {
    const char *t;
    double point, comma;
  } numvals[] = {{" 12.50 CR", -12.5, -1250.0}, {"+3", 3.0, 3.0},
                 {"-1.5", -1.5, -15.0},         {"7DB", -7.0, -7.0},
                 {"", 0.0, 0.0},                {"1234,50", 123450.0, 1234.5},
                 {" 0,5- ", -5.0, -0.5},        {"12E3", 0.0, 0.0},
                 {"1.5X", 0.0, 0.0}};
  // The mark that is not the decimal point is dropped as a separator: "-1.5" is -15 with the comma
  // setting, and "1234,50" is 123450 with the period setting. A text with a stray letter gives 0
  // as a whole; "12E3" is not read as an exponent.
  for (auto &n : numvals) {
    qmcob_operand t = text(n.t);
    EXPECT_DOUBLE_EQ(qmcob_intrinsic_numval(&t, 0), n.point) << n.t;
    EXPECT_DOUBLE_EQ(qmcob_intrinsic_numval(&t, 1), n.comma) << n.t;
  }
  qmcob_operand money = text("$1,234.56"), eur = text("EUR 12-"),
                cur = text("eur"), bad = text("E1"),
                comma = text("$1.234,50CR"), expo = text("$12E3");
  EXPECT_DOUBLE_EQ(qmcob_intrinsic_numval_c(&money, nullptr, 0), 1234.56);
  // The currency text "eur" matches "EUR" in the amount, so case does not matter, and the minus
  // sign may follow the digits.
  EXPECT_DOUBLE_EQ(qmcob_intrinsic_numval_c(&eur, &cur, 0), -12.0);
  // The currency text "E1" makes the whole result 0, although the same amount reads as 1234.56
  // with the default sign.
  EXPECT_DOUBLE_EQ(qmcob_intrinsic_numval_c(&money, &bad, 0), 0.0);
  EXPECT_DOUBLE_EQ(qmcob_intrinsic_numval_c(&comma, nullptr, 1), -1234.5);
  // With the comma as decimal point, "$1,234.56" has its point after the 1 and loses the period,
  // which leaves 1.23456.
  EXPECT_DOUBLE_EQ(qmcob_intrinsic_numval_c(&money, nullptr, 1), 1.23456);
  EXPECT_DOUBLE_EQ(qmcob_intrinsic_numval_c(&expo, nullptr, 0), 0.0);
  // A text of any length is read whole: more leading zeros than 255
  // characters hold, a sign at its far end.
  std::string zeros = std::string(300, '0') + "12.5" + std::string(94, ' ') +
                      "CR",
              money_far = std::string(280, ' ') + "$" +
                          std::string(260, '0') + "1,234.5-";
  // The two std::string objects live until the end of the test, so the character pointers taken
  // here stay valid for the calls below.
  qmcob_operand z = text(zeros.c_str()), far = text(money_far.c_str());
  EXPECT_DOUBLE_EQ(qmcob_intrinsic_numval(&z, 0), -12.5);
  EXPECT_DOUBLE_EQ(qmcob_intrinsic_numval_c(&far, nullptr, 0), -1234.5);
}

// The decimal forms of NUMVAL and NUMVAL-C: the text's exact value times
// 10^scale, the decimals past the scale dropped (never rounded), all of 18
// digits and more kept; what atof would make of the collected text.
TEST(RuntimeIntrinsic, NumvalExactValue) {
  // The expected text is the value times 10^scale, cut toward zero: 181.28 at scale 1 is 1812.8
  // and gives 1812, - 0.4677 at scale 3 is -467.7 and gives -467.
  struct {
    const char *t;
    int scale, comma;
    const char *want;
  } cases[] = {
      {"123456789012345678", 0, 0, "123456789012345678"},
      {"123456789012345678", 17, 0, "12345678901234567800000000000000000"},
      {" 1.23456789012345678", 17, 0, "123456789012345678"},
      {" 181.28 ", 1, 0, "1812"},
      {" 181.29", 7, 0, "1812900000"},
      {" 12.50 CR", 3, 0, "-12500"},
      {"- 0.4677", 3, 0, "-467"},
      {"7.999-", 2, 0, "-799"},
      {"0.05", 18, 0, "50000000000000000"},
      {".000000000000000001", 18, 0, "1"},
      {"00012345678901234567.5", 3, 0, "12345678901234567500"},
      {"1234567890123456789012345678901234567890", 18, 0,
       "1234567890123456789012345678901234567890000000000000000000"},
      {"1234,50", 2, 1, "123450"},
      {"1.234,5", 3, 1, "1234500"},
      {"5", 20, 0, "500000000000000000000"},
      {"", 19, 0, "0"},
      {"-0.00", 2, 0, "0"},
      {"", 5, 0, "0"},
      {"--12", 2, 0, "0"},
      {"1.2.3", 2, 0, "120"},
      {"12E3", 2, 0, "0"},
      // Blanks and leading zeros are passed over by the eight: the text
      // around the ends of such runs is read as it stands.
      {"00000000000000000.00000000000000012", 18, 0, "120"},
      {"       1       00000000", 0, 0, "100000000"},
      {"  -  00000000 00000000 7.5 ", 1, 0, "-75"},
      {"0000000-0000000000000009CR      ", 0, 0, "0"},
      {"        00000000        X", 0, 0, "0"},
  };
  for (auto &c : cases) {
    qmcob_operand t = text(c.t);
    decNumber r;
    qmcob_intrinsic_numval_bignum(&r, &t, c.comma, c.scale);
    // Malformed texts do not all end alike: "1.2.3" is read up to its second point, so 1.2 at
    // scale 2 gives 120, while "--12" and "12E3" give 0. "-0.00" gives 0 without a sign.
    EXPECT_EQ(decText(&r), c.want) << c.t << " at scale " << c.scale;
  }
  qmcob_operand big = text("$123,456,789,012,345,678"),
                neg = text("-$1,234.567"), usd = text(" USD 1,234.567 "),
                cur = text("usd"), bad = text("E1");
  decNumber r;
  qmcob_intrinsic_numval_c_bignum(&r, &big, nullptr, 0, 0);
  // These 18 digits exceed 2^53, so a detour through a double could not keep them all.
  EXPECT_EQ(decText(&r), "123456789012345678");
  // The sign may stand before the currency sign, and 1234.567 at scale 2 is cut to 123456.
  qmcob_intrinsic_numval_c_bignum(&r, &neg, nullptr, 0, 2);
  EXPECT_EQ(decText(&r), "-123456");
  qmcob_intrinsic_numval_c_bignum(&r, &usd, &cur, 0, 3);
  EXPECT_EQ(decText(&r), "1234567");
  qmcob_intrinsic_numval_c_bignum(&r, &usd, &bad, 0, 3);
  EXPECT_EQ(decText(&r), "0");
}

// For MAX, MIN, MIDRANGE, RANGE and MEDIAN the second argument picks the form, 0 for the returned
// double and 1 for the decNumber. The first operand stands alone and the count after it covers
// just the operands that follow, so a count of 1 means two values.
TEST(RuntimeIntrinsic, StatisticalFunctions) {
  decNumber r;
  qmcob_operand a = num(15, 1), b = num(2);
  EXPECT_DOUBLE_EQ(qmcob_intrinsic_max(&r, 0, &a, 1, &b), 2.0);
  qmcob_intrinsic_max(&r, 1, &a, 1, &b);
  EXPECT_EQ(decText(&r), "2" + std::string(29, '0'));
  qmcob_intrinsic_min(&r, 1, &a, 1, &b);
  // The decimal form carries 29 decimals: 1.5 times 10^29 is 15 followed by 28 zeros.
  EXPECT_EQ(decText(&r), "15" + std::string(28, '0'));
  qmcob_operand one = num(1), two = num(2);
  EXPECT_DOUBLE_EQ(qmcob_intrinsic_midrange(&r, 0, &one, 1, &two), 1.5);
  qmcob_intrinsic_midrange(&r, 1, &one, 1, &two);
  EXPECT_EQ(decText(&r), "15" + std::string(28, '0'));
  qmcob_operand x = num(725, 2), y = num(3);
  EXPECT_DOUBLE_EQ(qmcob_intrinsic_range(&r, 0, &x, 1, &y), 4.25);
  qmcob_intrinsic_range(&r, 1, &x, 1, &y);
  EXPECT_EQ(decText(&r), "425" + std::string(27, '0'));

  qmcob_operand n1 = num(1), n2 = num(2), n3 = num(3), n4 = num(4), n5 = num(5);
  // The arguments come in the order 5, 1, 3, so the middle value has to be found by size and not
  // by position.
  EXPECT_DOUBLE_EQ(qmcob_intrinsic_median(&r, 0, &n5, 2, &n1, &n3), 3.0);
  // An even count takes the mean of the two middle values.
  EXPECT_DOUBLE_EQ(qmcob_intrinsic_median(&r, 0, &n1, 3, &n2, &n3, &n4), 2.5);
  qmcob_intrinsic_median(&r, 1, &n4, 3, &n2, &n3, &n1);
  EXPECT_EQ(decText(&r), "25" + std::string(28, '0'));

  qmcob_operand s7 = num(7);
  // The answer is a position counted from 1, and among equal values the first one wins: of 3, 7, 7
  // it is 2. With no further operands, as in the FUNC_BIGNUM call, it is 1.
  EXPECT_EQ(qmcob_intrinsic_ord_max_num(FUNC_INT, &n3, 2, &s7, &s7), 2);
  EXPECT_EQ(qmcob_intrinsic_ord_min_num(FUNC_DOUBLE, &n4, 2, &n1, &n1), 2);
  EXPECT_EQ(qmcob_intrinsic_ord_max_num(FUNC_BIGNUM, &n4, 0), 1);
  qmcob_operand f19 = dbl(1.9), f12 = dbl(1.2);
  EXPECT_EQ(qmcob_intrinsic_ord_max_num(FUNC_INT, &f19, 1, &f12), 1);

  qmcob_operand tb = text("B"), ta = text("A ");
  char out[4] = {0};
  // The return value is the length of the winning text, which is copied to the buffer: 1 for "B",
  // although the other argument is two characters long.
  EXPECT_EQ(qmcob_intrinsic_max_alpha(nullptr, out, &tb, 1, &ta), 1);
  EXPECT_EQ(out[0], 'B');
  EXPECT_EQ(qmcob_intrinsic_ord_min_alpha(nullptr, &tb, 1, &ta), 2);

  // Here the count covers all the operands, unlike in MAX. The sum of squares is divided by the
  // number of values: around the mean 2.5 it is 5, and 5 / 4 is 1.25.
  EXPECT_DOUBLE_EQ(qmcob_intrinsic_variance(nullptr, 4, &n1, &n2, &n3, &n4),
                   1.25);
  qmcob_intrinsic_variance(&r, 4, &n1, &n2, &n3, &n4);
  // Variance and standard deviation are written with 30 decimals, one more than MAX or MEDIAN:
  // 1.25 times 10^30 is 125 followed by 28 zeros.
  EXPECT_EQ(decText(&r), "125" + std::string(28, '0'));
  qmcob_operand v2 = num(2), v4 = num(4), v5 = num(5), v7 = num(7), v9 = num(9);
  // The mean is 5 and the squared distances add up to 32; 32 / 8 is 4, whose root is 2.
  EXPECT_DOUBLE_EQ(qmcob_intrinsic_standard_deviation(nullptr, 8, &v2, &v4, &v4,
                                                      &v4, &v5, &v5, &v7, &v9),
                   2.0);
  qmcob_intrinsic_standard_deviation(&r, 8, &v2, &v4, &v4, &v4, &v5, &v5, &v7,
                                     &v9);
  EXPECT_EQ(decText(&r), "2" + std::string(30, '0'));
}

TEST(RuntimeIntrinsic, DateFunctions) {
  struct {
    int64_t date, integer;
  } dates[] = {{16010101, 1}, {20000101, 145732}, {99991231, 3067671},
               {20011301, 0}};
  for (auto &d : dates) {
    qmcob_operand op = num(d.date);
    EXPECT_EQ(qmcob_intrinsic_integer_of_date(&op), d.integer) << d.date;
    // An integer of 0 marks a refused date, here month 13, and has no date to convert back to. The
    // other rows must survive the round trip.
    if (d.integer) {
      qmcob_operand back = num(d.integer);
      EXPECT_EQ(qmcob_intrinsic_date_of_integer(&back), d.date);
    }
  }
  qmcob_operand i0 = num(0), ibig = num(3067672), i145732 = num(145732);
  EXPECT_EQ(qmcob_intrinsic_date_of_integer(&i0), 0);
  // 3067671 is 9999-12-31, the last date with a four-digit year, so one day more gives 0.
  EXPECT_EQ(qmcob_intrinsic_date_of_integer(&ibig), 0);
  EXPECT_EQ(qmcob_intrinsic_day_of_integer(&i145732), 2000001);
  // January has 31 days and February 29 in the leap year 2000, so day 60 is February 29.
  qmcob_operand d060 = num(2000060), d0229 = num(20000229), d1600 = num(1600001);
  EXPECT_EQ(qmcob_intrinsic_integer_of_day(&d060),
            qmcob_intrinsic_integer_of_date(&d0229));
  EXPECT_EQ(qmcob_intrinsic_integer_of_day(&d1600), 0);

  time_t now = time(nullptr);
  struct tm tmv;
  localtime_r(&now, &tmv);
  int year = tmv.tm_year + 1900;
  qmcob_operand y80 = num(80), y100 = num(100), k10 = num(10);
  // Without a second argument the hundred-year window ends 50 years after the current year, so the
  // expected year has to be worked out from the clock.
  int end = year + 50;
  // A two-digit year above the window's last two digits belongs to the century before. In 2024 the
  // window ends in 2074, and 80 is past 74, so 80 means 1980; from 2030 on it means 2080.
  int expect80 = end % 100 < 80 ? (end / 100 - 1) * 100 + 80 : end / 100 * 100 + 80;
  EXPECT_EQ(qmcob_intrinsic_year_to_yyyy(&y80, nullptr), expect80);
  EXPECT_EQ(qmcob_intrinsic_year_to_yyyy(&y100, nullptr), 0);
  int end10 = year + 10;
  EXPECT_EQ(qmcob_intrinsic_year_to_yyyy(&y80, &k10),
            end10 % 100 < 80 ? (end10 / 100 - 1) * 100 + 80 : end10 / 100 * 100 + 80);
  qmcob_operand ok = num(991232), over = num(991233);
  EXPECT_NE(qmcob_intrinsic_date_to_yyyymmdd(&ok, nullptr), 0);
  EXPECT_EQ(qmcob_intrinsic_date_to_yyyymmdd(&over, nullptr), 0);

  qmcob_operand v9912 = binaryOp(INT32, 9912, 4, 0), v4912 = binaryOp(INT32, 4912, 4, 0),
                v6 = binaryOp(INT32, 199912, 6, 0);
  // The window is its first year, as --yearwindow gives it.
  EXPECT_EQ(qmcob_intrinsic_dateval(&v9912, 6, PATTEN_YYYYXX, 1950), 199912);
  // A window starting in 1950 ends in 2049, so 49 is 2049 here and 1949 with the 1900 window
  // below. A window of 0 gives the same result as 1900, and a value that already has a four-digit
  // year is left alone.
  EXPECT_EQ(qmcob_intrinsic_dateval(&v4912, 6, PATTEN_YYYYXX, 1950), 204912);
  EXPECT_EQ(qmcob_intrinsic_dateval(&v4912, 6, PATTEN_YYYYXX, 1900), 194912);
  EXPECT_EQ(qmcob_intrinsic_dateval(&v4912, 6, PATTEN_YYYYXX, 0), 194912);
  EXPECT_EQ(qmcob_intrinsic_dateval(&v6, 6, PATTEN_YYYYXX, 1950), 199912);

  // With the clock pinned by these two variables the first 16 characters are known: date, time and
  // hundredths. The remaining 5 are the offset from UTC, a sign and four digits, which depends on
  // the machine.
  setenv("QUILLMARK_DATE", "20240101", 1);
  setenv("QUILLMARK_TIME", "123456", 1);
  char cd[32];
  qmcob_intrinsic_current_date(cd);
  EXPECT_EQ(std::string(cd, 16), "2024010112345600");
  EXPECT_EQ(strlen(cd), 21u);
  EXPECT_TRUE(cd[16] == '+' || cd[16] == '-');
  // The variables belong to the whole process, so they are removed here to keep later tests on the
  // real clock. The checks above are non-fatal, so this point is reached even when one fails.
  unsetenv("QUILLMARK_DATE");
  unsetenv("QUILLMARK_TIME");
}

TEST(RuntimeIntrinsic, CharacterFunctions) {
  special_names_alphabet ebcdic = _ebcdic_alphabet;
  qmcob_operand a = text("A"), ff = stringOp((void *)"\xff", 1, 0, 0, 0, 2);
  EXPECT_EQ(qmcob_intrinsic_ord(&a, nullptr), 66);
  // The ordinal is the character's code in the given alphabet plus 1: 'A' is 65 in ASCII and 193
  // in EBCDIC.
  EXPECT_EQ(qmcob_intrinsic_ord(&a, &ebcdic), 194);
  // The byte must be read as unsigned; as a signed char, 0xff would be -1 and give 0 instead of
  // 256.
  EXPECT_EQ(qmcob_intrinsic_ord(&ff, nullptr), 256);
  struct {
    int n;
    special_names_alphabet *alpha;
    char c;
  } chars[] = {{66, nullptr, 'A'}, {194, &ebcdic, 'A'}, {0, nullptr, ' '},
               {257, nullptr, ' '}};
  // Ordinals run from 1 to 256. The values just outside, 0 and 257, give a space.
  for (auto &c : chars) {
    qmcob_operand n = num(c.n, 0, INT32);
    char out = 0;
    qmcob_intrinsic_char(&n, c.alpha, &out);
    EXPECT_EQ(out, c.c) << c.n;
  }
  char buf[16] = {0};
  qmcob_operand mixed = text("abc-Z9\xe1");
  qmcob_intrinsic_upper_case(&mixed, buf);
  EXPECT_EQ(std::string(buf, 7), "ABC-Z9\xe1");
  qmcob_intrinsic_lower_case(&mixed, buf);
  EXPECT_EQ(std::string(buf, 7), "abc-z9\xe1");
  qmcob_intrinsic_reverse(&mixed, buf);
  // The literal is split after the escape because 9 is a hexadecimal digit and would otherwise be
  // taken into it.
  EXPECT_EQ(std::string(buf, 7), "\xe1" "9Z-cba");
  qmcob_operand ab = text("AB");
  qmcob_intrinsic_national_of(&ab, nullptr, buf);
  EXPECT_EQ(std::string(buf, 4), std::string("\0A\0B", 4));
  // DISPLAY-OF counts national characters, not bytes: the length 2 covers the four bytes just
  // written to buf.
  qmcob_operand nat = stringOp(buf, 2, 0, 0, 0, DC_NATIONAL);
  char back[4] = {0};
  qmcob_intrinsic_display_of(&nat, nullptr, back);
  EXPECT_STREQ(back, "AB");
}

// National and DBCS texts are worked on by their characters of two bytes:
// the single-byte letters (high byte 0) and their full-width forms change
// case, REVERSE keeps each character's bytes together, DISPLAY-OF gives
// the character a full-width form stands for, MAX and ORD-MAX compare as
// national relation conditions do.
TEST(RuntimeIntrinsic, TwoByteTexts) {
  struct {
    const char *what;
    std::string in;
    int category;
    std::string upper, lower, reversed;
  } rows[] = {
      {"single-byte letters", std::string("\0a\0B\0-", 6), DC_NATIONAL,
       std::string("\0A\0B\0-", 6), std::string("\0a\0b\0-", 6),
       std::string("\0-\0B\0a", 6)},
      {"full-width letters", "\x82\x81\x82\x60\x81\x40", DC_NATIONAL,
       "\x82\x60\x82\x60\x81\x40", "\x82\x81\x82\x81\x81\x40",
       "\x81\x40\x82\x60\x82\x81"},
      {"a second byte that is a letter", std::string("\x83\x61\0z", 4),
       DC_DBCS, std::string("\x83\x61\0Z", 4),
       std::string("\x83\x61\0z", 4), std::string("\0z\x83\x61", 4)},
      {"an odd last byte", "\x82\x81\x82\x82" "a", DC_NATIONAL,
       "\x82\x60\x82\x61" "A", "\x82\x81\x82\x82" "a",
       "\x82\x82\x82\x81" "a"},
  };
  for (auto &r : rows) {
    // The length given for the case functions and REVERSE is in bytes, also for national and DBCS
    // texts, which is what allows the row with an odd last byte. That byte changes case as a
    // single-byte letter and keeps its place at the end when the text is reversed.
    qmcob_operand op = stringOp((void *)r.in.data(), (int)r.in.size(), 0, 0,
                                0, r.category);
    char buf[16] = {0};
    qmcob_intrinsic_upper_case(&op, buf);
    // Comparing by the input's size matters because several rows contain NUL bytes, where a C
    // string comparison would stop.
    EXPECT_EQ(std::string(buf, r.in.size()), r.upper) << r.what;
    qmcob_intrinsic_lower_case(&op, buf);
    EXPECT_EQ(std::string(buf, r.in.size()), r.lower) << r.what;
    qmcob_intrinsic_reverse(&op, buf);
    EXPECT_EQ(std::string(buf, r.in.size()), r.reversed) << r.what;
  }

  char out[16];
  // DISPLAY-OF: a full-width form is the character it stands for, a
  // character of the single-byte set its low byte, another its low byte.
  std::string forms("\x82\x81\x81\x40\xFA\x57\0z\x88\x9F", 10);
  // Five characters over ten bytes. FA57 is a full-width form outside the 81 and 82 rows and
  // becomes a quotation mark; 889F stands for no single-byte character, so its low byte 9F is
  // kept.
  qmcob_operand wide = stringOp((void *)forms.data(), 5, 0, 0, 0,
                                DC_NATIONAL);
  qmcob_intrinsic_display_of(&wide, nullptr, out);
  EXPECT_EQ(std::string(out, 5), "a \"z\x9F");

  // MAX of national texts: 8281 is greater than 0062 whatever the alphabet,
  // and trailing national spaces are padding.
  qmcob_operand b = stringOp((void *)"\0b", 2, 0, 0, 0, DC_NATIONAL);
  qmcob_operand fa =
      stringOp((void *)"\x82\x81\x81\x40", 4, 0, 0, 0, DC_NATIONAL);
  qmcob_operand fa1 = stringOp((void *)"\x82\x81", 2, 0, 0, 0, DC_NATIONAL);
  EXPECT_EQ(qmcob_intrinsic_ord_max_alpha(nullptr, &b, 1, &fa), 2);
  EXPECT_EQ(qmcob_intrinsic_ord_min_alpha(nullptr, &fa, 2, &b, &fa1), 2);
  // The two texts differ by a trailing national space alone and so compare equal, and the first of
  // equals is reported.
  EXPECT_EQ(qmcob_intrinsic_ord_max_alpha(nullptr, &fa, 1, &fa1), 1);
  // The length returned is in bytes and includes the winner's trailing national space: two
  // characters, four bytes.
  EXPECT_EQ(qmcob_intrinsic_max_alpha(nullptr, out, &b, 1, &fa), 4);
}
