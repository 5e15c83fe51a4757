/* Declarations shared by the intrinsic function sources of the runtime. */
#ifndef QMCOB_INTRINSIC_H
#define QMCOB_INTRINSIC_H

#include "qmcob_rt.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Gives C and C++ callers one set of prototypes for the intrinsic functions and for the helpers
   those functions share. Operands arrive as qmcob_operand pointers, and results leave as a plain
   return value, through a decNumber the caller owns, or as bytes in a caller's buffer. The three
   constants here name the matching numeric forms: integer, double and decNumber. Because the block
   has C linkage, symbol names carry no parameter types, so a caller built against an older
   prototype still links. After changing a signature or one of these constants, rebuild every user
   of the header. */
enum funcType { FUNC_INT = 0, FUNC_DOUBLE = 1, FUNC_BIGNUM = 2 };

/* Operand access and decimal helpers. */
QMCOB_EXPORT double operand_get_double(qmcob_operand *op);
/* The result is limited to 32 bits. The function does not apply the range its caller needs, so
   callers test the value themselves: qmcob_intrinsic_char accepts 1 to 256 and handles other
   numbers separately. */
QMCOB_EXPORT int32_t operand_get_int(qmcob_operand *op);
QMCOB_EXPORT void operand_get_decnumber(decNumber *sourcec, qmcob_operand *op);
QMCOB_EXPORT int32_t compare_two_decnumber(decNumber *left, decNumber *right);
/* A double holds every whole number exactly only up to 2^53 (9007199254740992). Beyond that the
   units may be lost before this call is made, so longer values belong in the decNumber form that
   follows. */
QMCOB_EXPORT int64_t qmcob_get_integer(double d);
QMCOB_EXPORT void qmcob_get_integer_from_decnumber(decNumber *source,
                                                   decNumber *result);
QMCOB_EXPORT void qmcob_get_integer_part_from_decnumber(decNumber *source,
                                                        decNumber *result);
QMCOB_EXPORT void qmcob_modify_decnumber(decNumber *source, decNumber *result);
QMCOB_EXPORT void qmcob_conv_to_decnumber_with_op(qmcob_operand *op,
                                                  decNumber *storage);
QMCOB_EXPORT void qmcob_add_decnumber_fixing_position(qmcob_operand *op1,
                                                      qmcob_operand *op2);
QMCOB_EXPORT void qmcob_square_decnumber_fixing_position(qmcob_operand *result,
                                                         qmcob_operand *op);
/* The helpers with a leading underscore are declared without QMCOB_EXPORT. They still have
   external linkage, so their names must stay unique in the whole link. */
int64_t _qmcob_operand_get_int64(const qmcob_operand *op);
void _qmcob_decimal_of(decNumber *dn, qmcob_operand *op);
void _qmcob_unscale(decNumber *dn, int scale, decContext *ctx);

/* Numeric functions. */
QMCOB_EXPORT double qmcob_intrinsic_sin(qmcob_operand *op);
QMCOB_EXPORT double qmcob_intrinsic_cos(qmcob_operand *op);
QMCOB_EXPORT double qmcob_intrinsic_tan(qmcob_operand *op);
QMCOB_EXPORT double qmcob_intrinsic_asin(qmcob_operand *op);
QMCOB_EXPORT double qmcob_intrinsic_acos(qmcob_operand *op);
QMCOB_EXPORT double qmcob_intrinsic_atan(qmcob_operand *op);
QMCOB_EXPORT double qmcob_intrinsic_log(qmcob_operand *op);
QMCOB_EXPORT double qmcob_intrinsic_log10(qmcob_operand *op);
QMCOB_EXPORT double qmcob_intrinsic_sqrt(qmcob_operand *op);
/* A double carries about 15 to 17 significant decimal digits, so operands with more digits need
   this form. The function gets a single pointer to result and cannot hand back storage of its own;
   the caller must supply the decNumber. */
QMCOB_EXPORT int qmcob_intrinsic_sqrt_bignum(decNumber *result,
                                             qmcob_operand *op);
QMCOB_EXPORT int qmcob_intrinsic_factorial(decNumber *result,
                                           qmcob_operand *op);
QMCOB_EXPORT int64_t qmcob_intrinsic_integer(qmcob_operand *op);
/* COBOL separates the two functions for negative values: INTEGER goes down to the next whole
   number, so -1.5 gives -2, while INTEGER-PART drops the decimals and gives -1. They are not
   interchangeable. */
QMCOB_EXPORT int64_t qmcob_intrinsic_integer_part(qmcob_operand *op);
/* The int64_t form ends at 9223372036854775807, which is 19 digits. A larger whole number fits
   only in the decNumber result. */
QMCOB_EXPORT int qmcob_intrinsic_integer_bignum(decNumber *result,
                                                qmcob_operand *op);
QMCOB_EXPORT int qmcob_intrinsic_integer_part_bignum(decNumber *result,
                                                     qmcob_operand *op);
QMCOB_EXPORT double qmcob_intrinsic_rem(decNumber *dec, qmcob_operand *op1,
                                        qmcob_operand *op2);
/* COBOL's MOD rounds the quotient down, while REM truncates it. For -11 and 5, MOD is 4 and REM is
   -1. */
QMCOB_EXPORT int64_t qmcob_intrinsic_mod(decNumber *dec, qmcob_operand *op1,
                                         qmcob_operand *op2);
QMCOB_EXPORT double qmcob_intrinsic_annuity(qmcob_operand *op1,
                                            qmcob_operand *op2);
/* The compiler checks neither the number nor the types of the arguments after cnt, and the callee
   cannot count them itself. A cnt that is too high makes it read arguments that were never passed. */
QMCOB_EXPORT double qmcob_intrinsic_present_value(qmcob_operand *op1, int cnt,
                                                  ...);
QMCOB_EXPORT double qmcob_intrinsic_random(qmcob_operand *op);
/* NUMVAL and NUMVAL-C read the comma as the decimal point (and the period
   as a group separator) when decimal_comma is not 0. */
QMCOB_EXPORT double qmcob_intrinsic_numval(qmcob_operand *op,
                                           int decimal_comma);
/* With decimal_comma set, the text 1.234,5 stands for 1234.5. With 0, the same number is written
   1,234.5. */
QMCOB_EXPORT double qmcob_intrinsic_numval_c(qmcob_operand *op0,
                                             qmcob_operand *op1,
                                             int decimal_comma);
/* Their exact values, times 10^scale (decimals past the scale dropped),
   into result. */
QMCOB_EXPORT int qmcob_intrinsic_numval_bignum(decNumber *result,
                                               qmcob_operand *op,
                                               int decimal_comma, int scale);
/* For example, 12.345 with scale 2 arrives in result as 1234: the value is multiplied by 100 and
   the remaining 5 is dropped, not rounded. */
QMCOB_EXPORT int qmcob_intrinsic_numval_c_bignum(decNumber *result,
                                                 qmcob_operand *op0,
                                                 qmcob_operand *op1,
                                                 int decimal_comma,
                                                 int scale);

/* Statistical functions. */
QMCOB_EXPORT double qmcob_intrinsic_max(decNumber *result, int bignum,
                                        qmcob_operand *op1, int cnt, ...);
QMCOB_EXPORT double qmcob_intrinsic_min(decNumber *result, int bignum,
                                        qmcob_operand *op1, int cnt, ...);
QMCOB_EXPORT double qmcob_intrinsic_midrange(decNumber *result, int bignum,
                                             qmcob_operand *op1, int cnt, ...);
QMCOB_EXPORT double qmcob_intrinsic_range(decNumber *result, int bignum,
                                          qmcob_operand *op1, int cnt, ...);
QMCOB_EXPORT double qmcob_intrinsic_median(decNumber *result, int bignum,
                                           qmcob_operand *op1, int cnt, ...);
QMCOB_EXPORT int32_t qmcob_intrinsic_ord_max_num(int func_type,
                                                 qmcob_operand *op1, int cnt,
                                                 ...);
QMCOB_EXPORT int32_t qmcob_intrinsic_ord_min_num(int func_type,
                                                 qmcob_operand *op1, int cnt,
                                                 ...);
QMCOB_EXPORT int32_t qmcob_intrinsic_ord_max_alpha(
    special_names_alphabet *alphabet, qmcob_operand *op1, int cnt, ...);
QMCOB_EXPORT int32_t qmcob_intrinsic_ord_min_alpha(
    special_names_alphabet *alphabet, qmcob_operand *op1, int cnt, ...);
/* No size is passed for result, so the caller must reserve enough room before the call. */
QMCOB_EXPORT int32_t qmcob_intrinsic_max_alpha(special_names_alphabet *alphabet,
                                               char *result, qmcob_operand *op1,
                                               int cnt, ...);
QMCOB_EXPORT int32_t qmcob_intrinsic_min_alpha(special_names_alphabet *alphabet,
                                               char *result, qmcob_operand *op1,
                                               int cnt, ...);
/* No operand is a named parameter here, in contrast to the maximum and minimum functions with
   their op1. Even the first operand goes through the unchecked variable part. */
QMCOB_EXPORT double qmcob_intrinsic_variance(decNumber *dec, int cnt, ...);
QMCOB_EXPORT double qmcob_intrinsic_standard_deviation(decNumber *dec, int cnt,
                                                       ...);

/* Date functions. */
QMCOB_EXPORT int32_t qmcob_gregorian_date_to_julian_date(int32_t greg_date);
QMCOB_EXPORT int32_t qmcob_julian_date_to_gregorian_date(int32_t jul_date);
QMCOB_EXPORT int32_t qmcob_year_to_yyyy(int32_t yy, int32_t k);
QMCOB_EXPORT int64_t qmcob_intrinsic_integer_of_date(qmcob_operand *op);
QMCOB_EXPORT int64_t qmcob_intrinsic_integer_of_day(qmcob_operand *op);
QMCOB_EXPORT int64_t qmcob_intrinsic_date_of_integer(qmcob_operand *op);
QMCOB_EXPORT int64_t qmcob_intrinsic_day_of_integer(qmcob_operand *op);
QMCOB_EXPORT int64_t qmcob_intrinsic_year_to_yyyy(qmcob_operand *op1,
                                                  qmcob_operand *op2);
QMCOB_EXPORT int64_t qmcob_intrinsic_date_to_yyyymmdd(qmcob_operand *op1,
                                                      qmcob_operand *op2);
QMCOB_EXPORT int64_t qmcob_intrinsic_day_to_yyyyddd(qmcob_operand *op1,
                                                    qmcob_operand *op2);
QMCOB_EXPORT int64_t qmcob_intrinsic_day_to_yyyymmdd(qmcob_operand *op1,
                                                     qmcob_operand *op2);
QMCOB_EXPORT void qmcob_intrinsic_current_date(char *result);
QMCOB_EXPORT int32_t qmcob_intrinsic_dateval(qmcob_operand *op, int length,
                                             int patten, int yearwindow);

/* Character functions. */
QMCOB_EXPORT int32_t qmcob_intrinsic_ord(qmcob_operand *op1,
                                         special_names_alphabet *alphabet);
/* The operand is a position counted from 1, so position n stands for byte n - 1. Without an
   alphabet, 66 gives byte 65, the letter A, and ORD of that letter gives 66 again. An EBCDIC
   alphabet is looked up in _ebcdic_alphabet2, a different table from the one ORD uses. A position
   outside 1 to 256 stores a space. The return value is 0 in both cases, so it does not tell them
   apart. Exactly one byte is written, with no terminator. */
QMCOB_EXPORT int32_t qmcob_intrinsic_char(qmcob_operand *op1,
                                          special_names_alphabet *alphabet,
                                          char *result);
/* Writes str_len bytes and no terminator; a negative length counts as 0. Only the letters a to z
   change, or their two-byte forms when data_category is national, national edited or DBCS: 0061
   becomes 0041, and 829A becomes 8279. Each output position depends only on the same input
   position, so buf may be the operand's own storage. */
QMCOB_EXPORT void qmcob_intrinsic_upper_case(qmcob_operand *op, char *buf);
/* Shares its loop with the upper-case function, so the same length and buffer rules hold.
   Full-width letters move up by 21 hex: 8260 becomes 8281. In a two-byte text of odd length, the
   byte after the last pair goes through the single-byte test, so an A to Z there changes too. */
QMCOB_EXPORT void qmcob_intrinsic_lower_case(qmcob_operand *op, char *buf);
/* Here str_len counts bytes, also for two-byte text. Five bytes b0 b1 b2 b3 b4 of such a text come
   out as b2 b3 b0 b1 b4. buf must not overlap the operand, because the later steps read bytes from
   the front that would already be overwritten. No terminator is added. */
QMCOB_EXPORT void qmcob_intrinsic_reverse(qmcob_operand *op, char *buf);
/* Takes str_len as a count of two-byte characters: a length of 3 reads six bytes and writes three.
   The table lookup is made only when the high byte is not 0, and a lookup result of 0 means no
   match, so the low byte is used. op2 is ignored. */
QMCOB_EXPORT void qmcob_intrinsic_display_of(qmcob_operand *op1,
                                             qmcob_operand *op2, char *retBuf);
/* Puts a zero byte before each source byte without converting it, so AB becomes 00 41 00 42.
   retBuf needs twice str_len bytes and must not overlap the source, since the first zero would
   overwrite a byte not yet read. DISPLAY-OF over the same number of characters restores the
   original bytes. op2 is ignored. */
QMCOB_EXPORT void qmcob_intrinsic_national_of(qmcob_operand *op1,
                                              qmcob_operand *op2,
                                              char *retBuf);
/* Text of two-byte characters (a national or DBCS operand) and its spaces:
   the national space 8140 and the single-byte space 0020 that NATIONAL-OF
   writes. */
int _qmcob_two_byte_text(const qmcob_operand *op);
/* p must point at the high byte of a character with both bytes readable. Step by two from the
   start of the text: in the bytes 00 81 40 00, a test at offset 1 would see 81 40 and report a
   space that is not there. */
int _qmcob_two_byte_space(const unsigned char *p);
/* A two-byte character in upper (or lower) case into `out`. */
void _qmcob_two_byte_case(const unsigned char *s, unsigned char *out,
                          int upper);

/* IDEAL functions. */
QMCOB_EXPORT int32_t qmcob_intrinsic_ideal_round(qmcob_operand *op_source,
                                                 qmcob_operand *op_factor,
                                                 int option,
                                                 decNumber *result);
QMCOB_EXPORT void qmcob_intrinsic_ideal_edit(qmcob_operand *source,
                                             const char *tem_str,
                                             char *result);
QMCOB_EXPORT int32_t qmcob_intrinsic_ideal_index(qmcob_operand *source,
                                                 qmcob_operand *substr);
/* Neither this function nor the other IDEAL functions with a result buffer are told its size, so
   the caller has to provide for the longest output. */
QMCOB_EXPORT int32_t qmcob_intrinsic_ideal_trim(qmcob_operand *source,
                                                qmcob_operand *trim,
                                                char *result, int lr);
QMCOB_EXPORT int32_t qmcob_intrinsic_ideal_verify(qmcob_operand *source,
                                                  qmcob_operand *veri_str,
                                                  const char *veri_opt);
QMCOB_EXPORT int32_t qmcob_intrinsic_ideal_translate(qmcob_operand *source,
                                                     qmcob_operand *from_op,
                                                     qmcob_operand *to_op,
                                                     char *result);
QMCOB_EXPORT int32_t qmcob_intrinsic_ideal_pad(qmcob_operand *source,
                                               qmcob_operand *op_length,
                                               int opt_pos,
                                               qmcob_operand *op_padchar,
                                               char *result);
QMCOB_EXPORT int32_t qmcob_intrinsic_ideal_chartohex(qmcob_operand *source,
                                                     char *result);
QMCOB_EXPORT int32_t qmcob_intrinsic_ideal_hextochar(qmcob_operand *source,
                                                     char *result);
QMCOB_EXPORT int32_t qmcob_intrinsic_ideal_numeric(qmcob_operand *op);
QMCOB_EXPORT int32_t qmcob_intrinsic_ideal_substr(qmcob_operand *source,
                                                  qmcob_operand *start,
                                                  qmcob_operand *length,
                                                  char *result);
/* The date helpers from here to ideal_get_date_form_ymd have no qmcob_ prefix. C has one flat
   space of external names, so another get_day in the same link can clash with this one. */
QMCOB_EXPORT int32_t get_day(int32_t y, int32_t m, int32_t d);
QMCOB_EXPORT int32_t check_valid_date(int32_t y, int32_t m, int32_t d);
QMCOB_EXPORT int32_t yyyyddd_to_yyyymmdd(int32_t n);
QMCOB_EXPORT int32_t yyyymmdd_to_yyyyddd(int32_t n);
QMCOB_EXPORT int32_t ideal_get_date_from_operand(qmcob_operand *op);
QMCOB_EXPORT void ideal_get_datebuf_from_operand(qmcob_operand *op, char *buf,
                                                 int n);
QMCOB_EXPORT void ideal_get_date_form(qmcob_operand *source,
                                      const char *templ, qmcob_operand *base,
                                      char *out);
QMCOB_EXPORT void ideal_get_date_form_ymd(qmcob_operand *base,
                                          qmcob_operand *year,
                                          qmcob_operand *month,
                                          qmcob_operand *day, char *out);
QMCOB_EXPORT int32_t qmcob_intrinsic_ideal_today(void);
QMCOB_EXPORT int32_t qmcob_intrinsic_ideal_weekday(BOOL is_date,
                                                   qmcob_operand *source);
QMCOB_EXPORT int32_t qmcob_intrinsic_ideal_ymd(BOOL is_date,
                                               qmcob_operand *source,
                                               int opt_ymd);
QMCOB_EXPORT int32_t qmcob_intrinsic_ideal_time(const char *input_template,
                                                qmcob_operand *source,
                                                char *result);
QMCOB_EXPORT int32_t qmcob_intrinsic_ideal_verify_date(
    int opt, qmcob_operand *base, const char *temp_buf, qmcob_operand *d1,
    qmcob_operand *d2, qmcob_operand *d3);
QMCOB_EXPORT int32_t qmcob_intrinsic_ideal_date(
    int opt, const char *output_template, qmcob_operand *base,
    const char *input_template, qmcob_operand *d1, qmcob_operand *d2,
    qmcob_operand *d3, char *result);
/* Takes neither the output template nor the result buffer of qmcob_intrinsic_ideal_date, so its
   int32_t return value has to carry the answer. */
QMCOB_EXPORT int32_t qmcob_intrinsic_ideal_internal_date(
    int opt, qmcob_operand *base, const char *temp_buf, qmcob_operand *d1,
    qmcob_operand *d2, qmcob_operand *d3);

#ifdef __cplusplus
}
#endif

#endif
