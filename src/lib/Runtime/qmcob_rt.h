/* Shared declarations of the COBOL runtime library.
 *
 * Compiled programs never include this header: they meet the library through
 * entry names, argument lists and the binary records declared here. The
 * library's own sources and its tests include it. */
#ifndef QMCOB_RT_H
#define QMCOB_RT_H

#include <stddef.h>
#include <stdint.h>

#ifndef DECNUMDIGITS
#define DECNUMDIGITS 60
#endif
#include <decContext.h>
#include <decNumber.h>

#include "QmAssert.h"

#ifdef __cplusplus
extern "C" {
#endif

#define QMCOB_EXPORT __attribute__((visibility("default")))

/* Fatal stop whose condition text is the bare "0". */
#define QMCOB_FATAL0() qm_assert_fail("0", NULL, __FILE__, __LINE__, __func__)

typedef int BOOL;

/* The operand descriptor passed by pointer to every entry (40 bytes). */
typedef struct qmcob_operand {
  int32_t data_category;
  int32_t storage_type;
  int32_t digit_num;
  int32_t scale;
  int32_t is_signed;
  int32_t str_len;
  union {
    uint8_t i8;
    uint16_t i16;
    uint32_t i32;
    uint64_t i64;
    float f;
    double d;
    void *ptr;
  } data;
  int32_t is_comp5;
} qmcob_operand;

enum StorageType {
  NONE = 0, INT8 = 1, INT16 = 2, INT32 = 3, INT64 = 4, INT128PTR = 5,
  BIGNUM = 6, FLOAT = 7, DOUBLE = 8, STRING = 9, POINTER = 10
};

enum DataCategory {
  DC_NONE = 0, DC_ALPHABETIC, DC_ALPHANUMERIC, DC_NUMERIC,
  DC_ALPHANUMERIC_EDITED, DC_NUMERIC_EDITED, DC_NATIONAL, DC_NATIONAL_EDITED,
  DC_DBCS, DC_EXTERNAL_FLOATING_POINT, DC_INTERNAL_FLOATING_POINT, DC_POINTER,
  DC_INDEX
};

enum SignFlagType {
  SIGN_INCLUDE_TRAILING = 0, SIGN_INCLUDE_LEADING = 1,
  SIGN_SEPERATE_TRAILING = 2, SIGN_SEPERATE_LEADING = 3
};

enum UsageType {
  USAGE_NONE = 0, USAGE_BINARY, USAGE_COMP, USAGE_COMP1, USAGE_COMP2,
  USAGE_COMP3, USAGE_COMP4, USAGE_COMP5, USAGE_DISPLAY, USAGE_DISPLAY1,
  USAGE_INDEX, USAGE_NATIONAL, USAGE_PACKED_DECIMAL, USAGE_POINTER,
  USAGE_PROC_POINTER, USAGE_FUNC_POINTER
};

enum FigurativeType {
  FIG_CONST_NONE = 0, FIG_CONST_ZERO, FIG_CONST_SPACE, FIG_CONST_HIGH_VALUE,
  FIG_CONST_LOW_VALUE, FIG_CONST_QUOTE, FIG_CONST_ALL, FIG_CONST_NULL
};

enum AlphabetDefType {
  ALPHA_NONE = 0, ALPHA_STANDARD_1, ALPHA_STANDARD_2, ALPHA_NATIVE,
  ALPHA_EBCDIC, ALPHA_LITERAL_LIST, ALPHA_ASCII, ALPHA_EBCDIC2
};

enum DeviceType {
  DEVICE_SYSIN = 0, DEVICE_SYSOUT, DEVICE_CONSOLE, DEVICE_DATE_YYYYMMDD,
  DEVICE_DATE_YYMMDD, DEVICE_DAY_YYYYDDD, DEVICE_DAY_YYDDD,
  DEVICE_DAY_OF_WEEK, DEVICE_TIME
};

enum UseProcedureType {
  USE_PROC_NONE = 0, USE_PROC_FILE, USE_PROC_PROCEDURE,
  USE_PROC_ALL_PROCEDURE, USE_PROC_INPUT, USE_PROC_OUTPUT, USE_PROC_IO,
  USE_PROC_EXTEND
};

/* A collating sequence or code translation table (1028 bytes). */
typedef struct special_names_alphabet {
  int32_t type;
  int32_t collating_sequence[256];
} special_names_alphabet;

/* Built-in data. */
extern QMCOB_EXPORT const special_names_alphabet _native_alphabet;
extern QMCOB_EXPORT const special_names_alphabet _ascii_alphabet;
extern QMCOB_EXPORT const special_names_alphabet _standard2_alphabet;
extern QMCOB_EXPORT const special_names_alphabet _ebcdic_alphabet;
extern QMCOB_EXPORT const special_names_alphabet _ebcdic_alphabet2;
extern QMCOB_EXPORT const unsigned char _sbcs_to_dbcs_shift_jis[256][2];
extern QMCOB_EXPORT const uint64_t exp10ULL[19];
extern QMCOB_EXPORT const int64_t exp10LL[19];

/* Statement tracing and debugging. */
extern QMCOB_EXPORT int32_t qmcob_pack_stmt_line;
extern QMCOB_EXPORT const char *qmcob_pack_name_ptr;
QMCOB_EXPORT void qmcob_set_stmt_line(int32_t stmt_line, const char *var_name);
QMCOB_EXPORT int32_t _qmcob_get_stmt_line(void);
QMCOB_EXPORT const char *_qmcob_get_stmt_line_name(void);
QMCOB_EXPORT void _qmcob_init_stmt_line(void);
QMCOB_EXPORT void _qmcob_assert_time(char *time_buf);
QMCOB_EXPORT void qmcob_trace_print(const char *data);
QMCOB_EXPORT int qmcob_stack_ptr_print(void *addr);
QMCOB_EXPORT void qmcob_debug(int32_t val);
QMCOB_EXPORT void qmcob_debug3(int64_t val);
QMCOB_EXPORT void qmcob_debug2(void *val);
QMCOB_EXPORT void qmcob_loop(void);
QMCOB_EXPORT void QMDEBUG_START(const char *file_path, const char *file_name,
                                int cur_line, const char *luname);

/* Numeric field decoding. */
QMCOB_EXPORT int64_t qmcob_get_int_from_packed(qmcob_operand *op1);
QMCOB_EXPORT int qmcob_get_decnumber_from_packed(qmcob_operand *op1,
                                                 decNumber *decnum);
QMCOB_EXPORT int64_t qmcob_get_int_from_zoned(qmcob_operand *op1,
                                              int sign_flag);
QMCOB_EXPORT int qmcob_get_decnumber_from_zoned(qmcob_operand *op1,
                                                decNumber *decnum,
                                                int sign_flag);
QMCOB_EXPORT int64_t qmcob_get_int_from_numeric_edited(const char *src,
                                                       const char *pic);
QMCOB_EXPORT double qmcob_get_double_from_EFP(qmcob_operand *op1,
                                              const char *pic);
QMCOB_EXPORT int qmcob_get_decnumber_from_binary128(qmcob_operand *op1,
                                                    decNumber *decnum,
                                                    int is_comp5);
QMCOB_EXPORT int qmcob_get_fig_constant(int length, int type, char *buf,
                                        const char *value);

/* Conversions between value forms. */
QMCOB_EXPORT int qmcob_conv_to_string(qmcob_operand *op1, char *buf);
QMCOB_EXPORT int _conv_decnumber_to_string(qmcob_operand *op1, char *buf);
QMCOB_EXPORT int conv_decnumber_to_string(decNumber *decnum, int digit_num,
                                          char *buf);
QMCOB_EXPORT int qmcob_conv_numeric_to_display_string(qmcob_operand *op1,
                                                      char *buf, int usage,
                                                      int is_sign_leading,
                                                      int is_option_trunc);
QMCOB_EXPORT int qmcob_conv_binary_to_decnumber(decNumber *target,
                                                qmcob_operand *op1);
QMCOB_EXPORT int qmcob_conv_string_to_decnumber(decNumber *dest,
                                                qmcob_operand *op1);
QMCOB_EXPORT int qmcob_conv_c_string_to_decnumber(decNumber *dest,
                                                  const char *srcbuf);
QMCOB_EXPORT int qmcob_conv_FP_to_decnumber(decNumber *target,
                                            qmcob_operand *op1,
                                            int target_scale);
QMCOB_EXPORT int qmcob_conv_to_decnumber(decNumber *target,
                                         qmcob_operand *op1);
QMCOB_EXPORT int qmcob_conv_string_to_FP(qmcob_operand *op1,
                                         qmcob_operand *op2);
QMCOB_EXPORT double qmcob_conv_decnumber_to_FP(qmcob_operand *op1);
QMCOB_EXPORT int8_t qmcob_conv_decnumber_to_int8(qmcob_operand *op1);
QMCOB_EXPORT int16_t qmcob_conv_decnumber_to_int16(qmcob_operand *op1);
QMCOB_EXPORT int32_t qmcob_conv_decnumber_to_int32(qmcob_operand *op1);
QMCOB_EXPORT int64_t qmcob_conv_decnumber_to_int64(qmcob_operand *op1);
QMCOB_EXPORT int qmcob_conv_packed_to_string(qmcob_operand *op1,
                                             char *str_buf);
QMCOB_EXPORT int qmcob_conv_national_to_string(qmcob_operand *op1, char *buf);
QMCOB_EXPORT int qmcob_conv_to_national(qmcob_operand *op1, char *buf);

/* DBCS and Shift-JIS. */
QMCOB_EXPORT int qmcob_is_dbcs_char(unsigned char sbcs_char);
QMCOB_EXPORT int qmcob_is_dbcs_kanji(unsigned char byte0);
QMCOB_EXPORT unsigned char qmcob_get_dbcs_char_byte0(unsigned char sbcs_char);
QMCOB_EXPORT unsigned char qmcob_get_dbcs_char_byte1(unsigned char sbcs_char);
QMCOB_EXPORT unsigned char qmcob_get_dbcs_char_byte0_2(unsigned char sbcs_char,
                                                       unsigned char default_byte);
QMCOB_EXPORT unsigned char qmcob_get_dbcs_char_byte1_2(unsigned char sbcs_char,
                                                       unsigned char default_byte);
QMCOB_EXPORT unsigned char qmcob_get_sbcs_char(unsigned char dbcs_byte0,
                                               unsigned char dbcs_byte1,
                                               unsigned char default_byte);
QMCOB_EXPORT int qmcob_convert_dbcs_to_sbcs(char *dst, int dst_size,
                                            const char *src, int src_size,
                                            const char *default_op);
QMCOB_EXPORT int qmcob_convert_sbcs_to_dbcs(char *dst, int dst_size,
                                            const char *src, int src_size,
                                            const char *default_op);

/* Decimal work context of one entry: 60 digits, no traps. */
static inline void qmcob_dec_context(decContext *ctx) {
  decContextDefault(ctx, DEC_INIT_BASE);
  ctx->traps = 0;
  ctx->digits = DECNUMDIGITS;
}

/* Helpers shared between source files (hidden). */
int64_t _qmcob_binary_value(const qmcob_operand *op);
uint64_t _qmcob_binary_magnitude(const qmcob_operand *op, int *negative);
void _qmcob_dec_from_int64(decNumber *dn, int64_t v);
void _qmcob_dec_from_uint64(decNumber *dn, uint64_t v);
void _qmcob_dec_scale_up(decNumber *dn, int by);
int64_t _qmcob_dec_to_int64(const decNumber *dn, int *ok);
int _qmcob_dec_digits(const decNumber *dn, char *out, int cap);

#ifdef __cplusplus
}
#endif

#endif /* QMCOB_RT_H */
