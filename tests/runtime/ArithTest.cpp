// Decimal arithmetic, ROUNDED and the report-sum addition.
#include "Operand.h"

#include <gtest/gtest.h>

enum { A_MINUS = 2, A_PLUS = 3, A_SUB = 4, A_MUL = 5, A_DIV = 6, A_REM = 7,
       A_EXP = 8 };

TEST(RuntimeArith, OperationsTable) {
  struct {
    int op;
    const char *a;
    int sa;
    const char *b;
    int sb, resultScale;
    const char *expect;
    int rc;
  } cases[] = {
      {A_PLUS, "15", 1, "225", 2, 0, "375", 0},
      {A_PLUS, "225", 2, "15", 1, 0, "375", 0},
      {A_SUB, "15", 1, "225", 2, 0, "-75", 0},
      {A_MUL, "15", 1, "-25", 1, 0, "-375", 0},
      {A_DIV, "10", 0, "3", 0, 2, "333", 0},
      {A_DIV, "-10", 0, "3", 0, 2, "-333", 0},
      {A_DIV, "100", 2, "3", 1, 1, "33", 0},
      {A_DIV, "7", 0, "0", 0, 2, "0", 1},
      {A_MINUS, "42", 0, "0", 0, 0, "-42", 0},
      // The remainder takes the larger scale and the dividend's sign.
      {A_REM, "1250", 2, "75", 1, 0, "500", 0},
      {A_REM, "-325", 2, "2", 0, 0, "-125", 0},
      {A_REM, "11", 0, "-4", 0, 0, "3", 0},
      {A_REM, "7", 0, "0", 0, 0, "0", 1},
      {A_EXP, "11", 1, "2", 0, 0, "121000000000000000000000000000", 0},
      {A_EXP, "0", 1, "5", 0, 0, "0", 0},
      {A_EXP, "2", 0, "-1", 0, 0, "50000000000000000000000000000", 0},
      // Powers without a value give 1: a zero base with an exponent not
      // above zero (the base left as it was) and a power no decimal
      // number holds.
      {A_EXP, "0", 0, "0", 0, 0, "0", 1},
      {A_EXP, "0", 2, "-1", 0, 0, "0", 1},
      {A_EXP, "9999999999999999999999999999999", 0,
       "9999999999999999999999999999999", 0, 0, "NaN", 1},
      // A 60-digit intermediate result.
      {A_MUL, "999999999999999999999999999999", 0,
       "999999999999999999999999999999", 0, 0,
       "999999999999999999999999999998000000000000000000000000000001", 0},
  };
  for (auto &c : cases) {
    decNumber a, b;
    decSet(&a, c.a);
    decSet(&b, c.b);
    qmcob_operand oa = decOp(&a, 5, c.sa), ob = decOp(&b, 5, c.sb);
    EXPECT_EQ(qmcob_compute_decnumber(c.op, &oa, &ob, c.resultScale), c.rc);
    EXPECT_EQ(decText(&a), c.expect) << c.a << " op " << c.op << " " << c.b;
    if (c.op == A_EXP && c.rc == 0 && c.a[0] != '0') {
      EXPECT_EQ(ob.digit_num, 5 * atoi(c.b));
    }
  }
  // Operand 2 with fewer decimals is aligned in a copy: it stays as it
  // was, for a statement that adds it to several receivers.
  decNumber a, b;
  decSet(&a, "225");
  decSet(&b, "15");
  qmcob_operand oa = decOp(&a, 5, 2), ob = decOp(&b, 5, 1);
  qmcob_compute_decnumber(A_PLUS, &oa, &ob, 0);
  EXPECT_EQ(decText(&a), "375");
  EXPECT_EQ(decText(&b), "15");

  decSet(&a, "1");
  decSet(&b, "3");
  oa = decOp(&a, 5, 0);
  ob = decOp(&b, 5, 0);
  EXPECT_EQ(qmcob_mfscale_div(&oa, &ob, 2), 0);
  EXPECT_EQ(decText(&a), "3333333333333333333333333333333");
}

TEST(RuntimeArith, RoundedHalfAwayFromZero) {
  struct {
    const char *value;
    int scale, targetScale;
    const char *stored; // the value the truncating store then keeps
  } cases[] = {{"2345", 3, 2, "235"},   {"-2345", 3, 2, "-235"},
               {"2344", 3, 2, "234"},   {"23449", 4, 2, "234"},
               {"-5", 3, 2, "-1"},      {"149", 2, 0, "1"},
               {"150", 2, 0, "2"}};
  for (auto &c : cases) {
    decNumber v, target;
    decSet(&v, c.value);
    qmcob_operand op = decOp(&v, 8, c.scale);
    EXPECT_EQ(qmcob_round_decnumber(&op, &target, c.targetScale), 0);
    // Store into an item with targetScale decimals drops the guard digit.
    char field[9] = {0};
    qmcob_operand t = stringOp(field, 8, 8, c.targetScale, 1);
    qmcob_operand r = decOp(&target, 9, c.targetScale + 1);
    qmcob_assign_to_zoned(&r, &t, SIGN_SEPERATE_LEADING, 0, 0);
    decNumber back;
    qmcob_get_decnumber_from_zoned(&t, &back, SIGN_SEPERATE_LEADING);
    EXPECT_EQ(decText(&back), c.stored) << c.value;
  }
}

TEST(RuntimeArith, ReportSumAndPower) {
  decNumber counter, item;
  decSet(&counter, "10");
  decSet(&item, "125");
  qmcob_operand oc = decOp(&counter, 5, 1), oi = decOp(&item, 5, 2);
  qmcob_add_decnumber_for_report_sum(&oc, &counter, &oi, &item);
  EXPECT_EQ(decText(&counter), "22");
  EXPECT_DOUBLE_EQ(qmcob_power(2.0, 10.0), 1024.0);
}
