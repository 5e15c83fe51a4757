/* Date intrinsic functions on integer dates, the two-digit-year window,
 * CURRENT-DATE and DATEVAL. */
#include "qmcob_intrinsic.h"

#include <string.h>
#include <time.h>

/* Converts between integer dates, where day 1 is 1 January 1601, and calendar or year-and-day
   forms, and widens two-digit years to four. The integer-date functions work through Julian day
   numbers, offset by the number of 31 December 1600. The widening functions with an optional
   second operand share a window that moves with the current year, while the last function is given
   its window by the caller. */
#define JULIAN_1600_12_31 2305813
#define LAST_INTEGER_DATE 3067671

/* Julian day number of a YYYYMMDD date, 0 when invalid. */
QMCOB_EXPORT int32_t qmcob_gregorian_date_to_julian_date(int32_t date) {
  int32_t y = date / 10000, m = date % 10000 / 100, d = date % 100;
  if (y < 1600 || y > 9999 || m < 1 || m > 12 || d < 1 || d > 31)
    return 0;
  /* The division truncates toward zero, so a is -1 for January and February and 0 from March on.
     Those two months count with the year before, which puts the leap day last in the counted year;
     16010101 gives 2305814. */
  int32_t a = (m - 14) / 12;
  return (1461 * (y + 4800 + a)) / 4 + (367 * (m - 2 - 12 * a)) / 12 -
         (3 * ((y + 4900 + a) / 100)) / 4 + d - 32075;
}

/* YYYYMMDD of a Julian day number. */
QMCOB_EXPORT int32_t qmcob_julian_date_to_gregorian_date(int32_t jd) {
  int64_t l = (int64_t)jd + 68569;
  int64_t n = 4 * l / 146097;
  l = l - (146097 * n + 3) / 4;
  int64_t i = 4000 * (l + 1) / 1461001;
  l = l - 1461 * i / 4 + 31;
  int64_t j = 80 * l / 2447;
  int64_t d = l - 2447 * j / 80;
  /* l becomes 1 only when j is 11 or 12, January and February, and carries them into the next
     calendar year. For 2305814, n is 65, i is 0 and j is 11, which gives 16010101. */
  l = j / 11;
  int64_t m = j + 2 - 12 * l;
  int64_t y = 100 * (n - 49) + i + l;
  return (int32_t)(y * 10000 + m * 100 + d);
}

/* The year ending yy in the hundred years that end at this year plus k. */
QMCOB_EXPORT int32_t qmcob_year_to_yyyy(int32_t yy, int32_t k) {
  struct tm tmv;
  _qmcob_clock(&tmv, NULL);
  if (yy < 0 || yy > 99)
    return 0;
  int32_t e = tmv.tm_year + 1900 + k;
  /* The lower limit keeps the whole window at 1600 or later, so a result of 0 can only mean a
     refused argument. */
  if (e < 1699 || e > 10000)
    return 0;
  /* With e at 2074, 74 stays in that century as 2074, while 75 would pass the end of the window
     and becomes 1975. */
  if (e % 100 < yy)
    return (e / 100 - 1) * 100 + yy;
  return (e / 100) * 100 + yy;
}

/* A date or a day that does not exist gives 0, as on the host. */
QMCOB_EXPORT int64_t qmcob_intrinsic_integer_of_date(qmcob_operand *op) {
  int32_t n = operand_get_int(op);
  /* The calendar check has to come first, since the conversion itself tests a day only against 31,
     whatever the month. */
  if (!check_valid_date(n / 10000, n / 100 % 100, n % 100))
    return 0;
  int32_t jd = qmcob_gregorian_date_to_julian_date(n);
  return jd <= JULIAN_1600_12_31 ? 0 : jd - JULIAN_1600_12_31;
}

QMCOB_EXPORT int64_t qmcob_intrinsic_integer_of_day(qmcob_operand *op) {
  int32_t n = operand_get_int(op);
  int32_t yyyy = n / 1000, ddd = n % 1000;
  /* The leap-day check is used as a number: its 1 in a leap year raises the limit from 365 to 366. */
  if (yyyy < 1601 || yyyy > 9999 || ddd < 1 ||
      ddd > 365 + check_valid_date(yyyy, 2, 29))
    return 0;
  int32_t dec31 = qmcob_gregorian_date_to_julian_date((yyyy - 1) * 10000 + 1231);
  return (int64_t)dec31 + ddd - JULIAN_1600_12_31;
}

QMCOB_EXPORT int64_t qmcob_intrinsic_date_of_integer(qmcob_operand *op) {
  int32_t n = operand_get_int(op);
  if (n < 1 || n > LAST_INTEGER_DATE)
    return 0;
  return qmcob_julian_date_to_gregorian_date(JULIAN_1600_12_31 + n);
}

QMCOB_EXPORT int64_t qmcob_intrinsic_day_of_integer(qmcob_operand *op) {
  int32_t n = operand_get_int(op);
  if (n < 1 || n > LAST_INTEGER_DATE)
    return 0;
  int32_t jd = JULIAN_1600_12_31 + n;
  int32_t yyyy = qmcob_julian_date_to_gregorian_date(jd) / 10000;
  int32_t dec31 = yyyy - 1 < 1600
                      ? JULIAN_1600_12_31
                      : qmcob_gregorian_date_to_julian_date((yyyy - 1) * 10000 +
                                                            1231);
  /* Counting from 31 December of the year before makes 1 January day 1, so integer date 366 gives
     1602001. */
  return (int64_t)yyyy * 1000 + (jd - dec31);
}

static int32_t window_offset(qmcob_operand *op2) {
  return op2 ? operand_get_int(op2) : 50;
}

QMCOB_EXPORT int64_t qmcob_intrinsic_year_to_yyyy(qmcob_operand *op1,
                                                  qmcob_operand *op2) {
  return qmcob_year_to_yyyy(operand_get_int(op1), window_offset(op2));
}

/* Widens the year in front of `rest` digits of a two-digit-year value. */
static int64_t widen(qmcob_operand *op1, qmcob_operand *op2, int32_t bound,
                     int32_t div, int32_t mul, int32_t keep) {
  int32_t n = operand_get_int(op1);
  if (n < 0 || n >= bound)
    return 0;
  int32_t y = qmcob_year_to_yyyy(n / div, window_offset(op2));
  if (y == 0)
    return 0;
  /* In a window ending at 2074, 851003 splits into 85 and 1003 and becomes 19851003. The digits
     after the year are carried over unchanged. */
  return (int64_t)y * mul + n % keep;
}

QMCOB_EXPORT int64_t qmcob_intrinsic_date_to_yyyymmdd(qmcob_operand *op1,
                                                      qmcob_operand *op2) {
  return widen(op1, op2, 991233, 10000, 10000, 10000);
}

QMCOB_EXPORT int64_t qmcob_intrinsic_day_to_yyyyddd(qmcob_operand *op1,
                                                    qmcob_operand *op2) {
  return widen(op1, op2, 991233, 1000, 1000, 1000);
}

QMCOB_EXPORT int64_t qmcob_intrinsic_day_to_yyyymmdd(qmcob_operand *op1,
                                                     qmcob_operand *op2) {
  return widen(op1, op2, 99368, 1000, 10000, 1000);
}

QMCOB_EXPORT void qmcob_intrinsic_current_date(char *result) {
  _qmcob_current_date(result);
}

QMCOB_EXPORT int32_t qmcob_intrinsic_dateval(qmcob_operand *op, int length,
                                             int patten, int yearwindow) {
  int32_t n = operand_get_int(op);
  /* A value with enough digits already has its century and is returned as it is. */
  if (op->digit_num >= length)
    return n;
  /* The window is its first year, as the date comparisons read it. */
  int32_t mask = (int32_t)_qmcob_year_place(patten);
#define CENTURY(yy) ((int32_t)_qmcob_window_century((yy), yearwindow))
  /* The year leads, and mask is the weight of its last digit: with mask 10000 and century 1900,
     851003 becomes 19851003. */
  if (mask > 0) {
    int32_t yy = n / mask;
    return n + mask * CENTURY(yy);
  }
  int32_t yy = n % 100;
  /* The year comes last, so the digits before it move up two places to make room: 100385 with
     century 1900 becomes 10031985. */
  if (mask < 0)
    return (n / 100) * 10000 + CENTURY(yy) + yy;
  return n + CENTURY(yy);
#undef CENTURY
}
