/* Shared declarations of the COBOL runtime library.
 *
 * Compiled programs never include this header: they meet the library through
 * entry names, argument lists and the binary records declared here. The
 * library's own sources and its tests include it. */
#ifndef QMCOB_RT_H
#define QMCOB_RT_H

#include <stdarg.h>
#include <stddef.h>
#include <stdint.h>

#ifndef DECNUMDIGITS
/* The decNumber header sizes the digit array inside its struct from this macro, so it must be set
   before that include. Sources that pass a decNumber to each other need the same value, or they
   disagree about the size of the struct. The guard lets a setting from the build command win. */
#define DECNUMDIGITS 60
#endif
#include <decContext.h>
#include <decNumber.h>

#include "QmAssert.h"
#include "QmZonedSign.h"
#include "qmcob_fcd.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Keeps an entry visible to programs that link to or load the library even when the library is
   compiled with hidden visibility as the default. The helpers near the end of this header go
   without it, and so depend on that compile setting to stay private. */
#define QMCOB_EXPORT __attribute__((visibility("default")))

/* Fatal stop whose condition text is the bare "0". */
#define QMCOB_FATAL0() qm_assert_fail("0", NULL, __FILE__, __LINE__, __func__)

/* A plain int, so a truth value takes four bytes at the call boundary. Callers should test it for
   zero or nonzero instead of comparing it with 1. */
typedef int BOOL;

/* The operand descriptor passed by pointer to every entry (40 bytes). */
typedef struct qmcob_operand {
  /* The six 32-bit fields from here on take offsets 0 to 20, and the union follows at 24. Compiled
     programs build this record themselves, so moving, widening or inserting a field breaks every
     program already compiled. */
  int32_t data_category;
  int32_t storage_type;
  int32_t digit_num;
  int32_t scale;
  int32_t is_signed;
  /* Length in bytes of the text behind data.ptr. Zero is a legal length:
     qmcob_get_osvs_positioning then assumes a space and leaves the pointer alone. */
  int32_t str_len;
  /* All members share the same eight bytes, and the union itself does not record which one was
     stored. A reader has to choose the member from the rest of the descriptor, since reading a
     pointer as a number gives only its address. */
  union {
    uint8_t i8;
    uint16_t i16;
    uint32_t i32;
    uint64_t i64;
    float f;
    double d;
    /* Used when the value does not sit in the descriptor itself, as with text. A 128-bit integer
       also has to go this way, because no member of the union is 16 bytes wide. */
    void *ptr;
  } data;
  /* Sits at offset 32. Four bytes of padding follow, because the union asks for 8-byte alignment,
     and that is how the record reaches 40 bytes. */
  int32_t is_comp5;
} qmcob_operand;

/* The values are written out because compiled programs carry the numbers and not the names.
   Existing numbers must stay as they are, and a new kind needs an unused one. */
enum StorageType {
  NONE = 0, INT8 = 1, INT16 = 2, INT32 = 3, INT64 = 4, INT128PTR = 5,
  BIGNUM = 6, FLOAT = 7, DOUBLE = 8, STRING = 9, POINTER = 10
};

/* Numbered by position: DC_NUMERIC is 3, DC_NATIONAL is 6 and DC_INDEX is 12. An entry added in
   the middle would renumber those after it, so additions belong at the end. */
enum DataCategory {
  DC_NONE = 0, DC_ALPHABETIC, DC_ALPHANUMERIC, DC_NUMERIC,
  DC_ALPHANUMERIC_EDITED, DC_NUMERIC_EDITED, DC_NATIONAL, DC_NATIONAL_EDITED,
  DC_DBCS, DC_EXTERNAL_FLOATING_POINT, DC_INTERNAL_FLOATING_POINT, DC_POINTER,
  DC_INDEX
};

/* The values work as two bits: 1 means leading and 2 means a separate sign byte.
   SIGN_SEPERATE_LEADING is therefore 3, and SIGN_INCLUDE_TRAILING, with neither bit set, is 0. */
enum SignFlagType {
  SIGN_INCLUDE_TRAILING = 0, SIGN_INCLUDE_LEADING = 1,
  SIGN_SEPERATE_TRAILING = 2, SIGN_SEPERATE_LEADING = 3
};

/* The highest value is 15, for USAGE_FUNC_POINTER. That leaves the bits from 0x100 upward free for
   the sign layout that a class test adds to its usage. */
enum UsageType {
  USAGE_NONE = 0, USAGE_BINARY, USAGE_COMP, USAGE_COMP1, USAGE_COMP2,
  USAGE_COMP3, USAGE_COMP4, USAGE_COMP5, USAGE_DISPLAY, USAGE_DISPLAY1,
  USAGE_INDEX, USAGE_NATIONAL, USAGE_PACKED_DECIMAL, USAGE_POINTER,
  USAGE_PROC_POINTER, USAGE_FUNC_POINTER
};

/* Tells which figurative constant is meant. In COBOL the ALL form repeats a literal, so unlike
   ZERO or SPACE its type alone does not settle the text, and the literal and its length have to
   come along. */
enum FigurativeType {
  FIG_CONST_NONE = 0, FIG_CONST_ZERO, FIG_CONST_SPACE, FIG_CONST_HIGH_VALUE,
  FIG_CONST_LOW_VALUE, FIG_CONST_QUOTE, FIG_CONST_ALL, FIG_CONST_NULL
};

enum AlphabetDefType {
  ALPHA_NONE = 0, ALPHA_STANDARD_1, ALPHA_STANDARD_2, ALPHA_NATIVE,
  ALPHA_EBCDIC, ALPHA_LITERAL_LIST, ALPHA_ASCII, ALPHA_EBCDIC2
};

/* Zero is a real device here, DEVICE_SYSIN, and not a "none" value as in the neighbouring enums,
   so a zeroed field means SYSIN. The date names spell their layouts: 5 March 2024 is 20240305,
   240305, 2024065 or 24065, the last two using the day of the year. */
enum DeviceType {
  DEVICE_SYSIN = 0, DEVICE_SYSOUT, DEVICE_CONSOLE, DEVICE_DATE_YYYYMMDD,
  DEVICE_DATE_YYMMDD, DEVICE_DAY_YYYYDDD, DEVICE_DAY_YYDDD,
  DEVICE_DAY_OF_WEEK, DEVICE_TIME
};

/* A declarative can be tied to one named file or to an open mode. The mode values run from 4 for
   input to 7 for extend. */
enum UseProcedureType {
  USE_PROC_NONE = 0, USE_PROC_FILE, USE_PROC_PROCEDURE,
  USE_PROC_ALL_PROCEDURE, USE_PROC_INPUT, USE_PROC_OUTPUT, USE_PROC_IO,
  USE_PROC_EXTEND
};

/* Opposites are not a fixed distance apart: GT is 1 and LE is 5, while EQ is 3 and NE is 6.
   Negating an operator therefore needs a mapping, unlike the class and sign operators below, where
   adding a constant is enough. */
enum CompareOp {
  CMP_NONE = 0, CMP_GT, CMP_LT, CMP_EQ, CMP_GE, CMP_LE, CMP_NE, CMP_OP_UNDEF
};

/* Says which side of a comparison is a figurative constant, where FigurativeType says which
   constant it is; the two names differ by one underscore. The values combine as bits: 1 for the
   first operand, 2 for the second, 3 for both. */
enum Figurative_Type { NO_FIG = 0, OPERAND_1_FIG, OPERAND_2_FIG, BOTH_FIG };

/* Each negated test is its plain form plus 8: CLS_OP_NUM is 1 and CLS_OP_NOT_NUM is 9. A new test
   has to go into both halves at the same place to keep that distance. */
enum ClassOperatorType {
  CLS_OP_NONE = 0, CLS_OP_NUM, CLS_OP_ALPHA, CLS_OP_ALPHA_LOW, CLS_OP_ALPHA_UP,
  CLS_OP_DBCS, CLS_OP_KANJI, CLS_OP_BOOLEAN, CLS_OP_CLASS_NAME,
  CLS_OP_NOT_NUM, CLS_OP_NOT_ALPHA, CLS_OP_NOT_ALPHA_LOW, CLS_OP_NOT_ALPHA_UP,
  CLS_OP_NOT_DBCS, CLS_OP_NOT_KANJI, CLS_OP_NOT_BOOLEAN, CLS_OP_NOT_CLASS_NAME
};

/* Added to the usage of a NUMERIC class test of a signed zoned item: its
 * sign layout (`SignFlagType`) times QMCOB_CLASS_SIGN_UNIT, so that
 * QMCOB_CLASS_SIGN_LEADING marks a sign overpunched on the first digit and
 * the SEPARATE layouts a sign byte of its own after or before the digits. */
#define QMCOB_CLASS_SIGN_UNIT 0x100
/* Comes to 0x100. Added to USAGE_DISPLAY, which is 8, it gives 0x108: the remainder by the unit is
   the usage again and the quotient is the sign layout. */
#define QMCOB_CLASS_SIGN_LEADING (SIGN_INCLUDE_LEADING * QMCOB_CLASS_SIGN_UNIT)
/* Comes to 0x200. The trailing overpunched layout has no macro of its own, because its
   SignFlagType value is 0 and adds nothing to the usage. */
#define QMCOB_CLASS_SIGN_SEPARATE_TRAILING                                     \
  (SIGN_SEPERATE_TRAILING * QMCOB_CLASS_SIGN_UNIT)
/* Comes to 0x300, the largest layout. The parentheses around these products keep them whole inside
   a longer expression. */
#define QMCOB_CLASS_SIGN_SEPARATE_LEADING                                      \
  (SIGN_SEPERATE_LEADING * QMCOB_CLASS_SIGN_UNIT)

/* Each negated condition is its plain form plus 3. The negated forms take in zero: a value of 0 is
   ZERO, NOT POSITIVE and NOT NEGATIVE all at once. */
enum SignOperatorType {
  SIGN_OP_NONE = 0, SIGN_OP_POSITIVE, SIGN_OP_NEGATIVE, SIGN_OP_ZERO,
  SIGN_OP_NOT_POSITIVE, SIGN_OP_NOT_NEGATIVE, SIGN_OP_NOT_ZERO
};

/* The names spell the digits from left to right, with Y for a digit of the year and X for another
   digit. In YYXXXX the value 991231 has year 99, counted in units of 10000; in XXXXYY the year is
   the last two digits, counted in units of 1. Names with no Y carry no year. */
enum PattenType {
  PATTEN_NONE = 0, PATTEN_YY, PATTEN_YYX, PATTEN_YYXX, PATTEN_YYXXX,
  PATTEN_YYXXXX, PATTEN_YYYY, PATTEN_YYYYX, PATTEN_YYYYXX, PATTEN_YYYYXXX,
  PATTEN_YYYYXXXX, PATTEN_X, PATTEN_XYY, PATTEN_XYYYY, PATTEN_XX, PATTEN_XXYY,
  PATTEN_XXYYYY, PATTEN_XXX, PATTEN_XXXYY, PATTEN_XXXYYYY, PATTEN_XXXX,
  PATTEN_XXXXYY, PATTEN_XXXXYYYY
};

/* A user class of the CLASS clause. */
typedef struct qmcob_class {
  /* With the size after it the record takes 1028 bytes, as special_names_alphabet does, but there
     the single integer comes first. A pointer to one must not be used as a pointer to the other. */
  int32_t code[256];
  int32_t size;
} qmcob_class;

/* COMP-X records: unsigned, most significant byte first. */
typedef uint8_t cb_x1;
/* These are byte arrays, so they need no alignment and can lie at an odd address inside a record
   without padding. Passed to a function they become a plain pointer and lose their length. */
typedef cb_x1 cb_x1_compx[1];
/* The value 258 is stored as the bytes 01 02, whatever the byte order of the machine. */
typedef cb_x1 cb_x2_compx[2];
/* The value 258 is stored as 00 00 01 02. */
typedef cb_x1 cb_x4_compx[4];
typedef cb_x1 cb_x8_compx[8];

/* Buffer record of the console handler (16 bytes). */
typedef struct cb_stdio_buf {
  /* The pointer takes eight bytes and the length four. Four bytes of padding then complete the 16,
     since the byte array alone would not need them. */
  void *ptr;
  /* Most significant byte first, so a length of 80 is 00 00 00 50. Go through
     cblib_get_compx_x4_value: loading it as an ordinary integer on a little-endian machine gives
     0x50000000. */
  cb_x4_compx length;
} cb_stdio_buf;

/* Saved storage image of a program, keyed by name. */
typedef struct cancel_node {
  struct cancel_node *next;
  void *cancel;
  /* The name lies inside the node, so it needs no separate allocation or release. There is room
     for 255 characters and the NUL. */
  char file_name[256];
  /* A second chain beside next, so one node can be reached in two ways. Code that frees a node
     must make sure that neither chain still leads to it. */
  struct cancel_node *index_next; /* the runtime's name index */
  size_t size;                    /* bytes of the image (0: not known) */
} cancel_node;

/* Parameter sizes of one CALL. */
typedef struct call_parm_t {
  struct call_parm_t *next;
  /* Untyped and without a length beside it, so the code that reads the block has to know what it
     holds. */
  void *ptr;
} call_parm_t;

/* One open file (or the main-program marker, fcd null). */
typedef struct fcd_node {
  struct fcd_node *next;
  /* Null in the marker node, so a walk over the list must test it before looking inside the FCD. */
  qmcob_fcd *fcd;
  int type;
  char file_name[256];
} fcd_node;

/* One USE AFTER ERROR registration. */
typedef struct qmcob_exception_handle_t {
  char proc_name[256];
  /* This address and return_addr have no argument of their own in qmcob_register_exception_handle,
     whose list covers the names, type, block address and global flag. */
  void *proc_addr;
  int type;
  void *block_addr;
  void *return_addr;
  int is_global;
  char file_name[256];
} qmcob_exception_handle_t;

/* A collating sequence or code translation table (1028 bytes). */
typedef struct special_names_alphabet {
  int32_t type;
  /* One entry for each byte value. The index must be an unsigned char: where plain char is signed,
     a byte from 0x80 upward would turn into a negative index. */
  int32_t collating_sequence[256];
} special_names_alphabet;

/* Built-in data. */
extern QMCOB_EXPORT const special_names_alphabet _native_alphabet;
/* The built-in tables are const, while qmcob_compare_string takes an alphabet pointer without
   const. Passing one there needs a cast, and code behind that pointer must not write to the table. */
extern QMCOB_EXPORT const special_names_alphabet _ascii_alphabet;
extern QMCOB_EXPORT const special_names_alphabet _standard2_alphabet;
extern QMCOB_EXPORT const special_names_alphabet _ebcdic_alphabet;
extern QMCOB_EXPORT const special_names_alphabet _ebcdic_alphabet2;
/* One row of two bytes for each single-byte character. As with the alphabets, the row index has to
   be an unsigned byte. */
extern QMCOB_EXPORT const unsigned char _sbcs_to_dbcs_shift_jis[256][2];
/* Valid indexes are 0 to 18. The nineteen entries give room for 1 up to 10 to the power 18, the
   largest power of ten that a signed 64-bit integer can hold. */
extern QMCOB_EXPORT const uint64_t exp10ULL[19];
extern QMCOB_EXPORT const int64_t exp10LL[19];

/* Statement tracing and debugging. */
extern QMCOB_EXPORT int32_t qmcob_pack_stmt_line;
/* Holds a pointer and not a copy, so the text has to stay valid for as long as the name may be
   read. */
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
/* Packed fields hold two digits to a byte with the sign in the last half byte, so +12345 is 12 34
   5C. Every 18-digit value fits the 64-bit integer of the function above, but not every 19-digit
   one; the decNumber form has room for 60 digits. */
QMCOB_EXPORT int qmcob_get_decnumber_from_packed(qmcob_operand *op1,
                                                 decNumber *decnum);
/* The sign layout travels as an argument because the operand has only is_signed: it can tell that
   there is a sign, but not where it lies. */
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
                                        const char *value, int value_length);

/* Conversions between value forms. */
QMCOB_EXPORT int qmcob_conv_to_string(qmcob_operand *op1, char *buf);
/* The text conversions in this group take a buffer without its capacity. The caller must provide
   room for the longest result its operand can give. */
QMCOB_EXPORT int _conv_decnumber_to_string(qmcob_operand *op1, char *buf);
QMCOB_EXPORT int qmcob_conv_to_value_text(qmcob_operand *op1, char *buf);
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
/* Binary fractions seldom match decimal ones: 0.1 held as a double is 0.1000000000000000055 and
   further digits. A decimal result therefore depends on the scale wanted, which comes as an
   argument here. */
QMCOB_EXPORT int qmcob_conv_FP_to_decnumber(decNumber *target,
                                            qmcob_operand *op1,
                                            int target_scale);
QMCOB_EXPORT int qmcob_conv_to_decnumber(decNumber *target,
                                         qmcob_operand *op1);
QMCOB_EXPORT int qmcob_conv_string_to_FP(qmcob_operand *op1,
                                         qmcob_operand *op2);
QMCOB_EXPORT double qmcob_conv_decnumber_to_FP(qmcob_operand *op1);
/* The return value is the whole answer, with no status beside it. An int8_t spans -128 to 127, so
   a caller that may hold larger values should pick a wider form. */
QMCOB_EXPORT int8_t qmcob_conv_decnumber_to_int8(qmcob_operand *op1);
QMCOB_EXPORT int16_t qmcob_conv_decnumber_to_int16(qmcob_operand *op1);
QMCOB_EXPORT int32_t qmcob_conv_decnumber_to_int32(qmcob_operand *op1);
QMCOB_EXPORT int64_t qmcob_conv_decnumber_to_int64(qmcob_operand *op1);
QMCOB_EXPORT int64_t qmcob_conv_decnumber_to_subscript(qmcob_operand *op1);
QMCOB_EXPORT int qmcob_conv_packed_to_string(qmcob_operand *op1,
                                             char *str_buf);
QMCOB_EXPORT int qmcob_conv_national_to_string(qmcob_operand *op1, char *buf);
QMCOB_EXPORT int qmcob_conv_to_national(qmcob_operand *op1, char *buf);

/* DBCS and Shift-JIS. */
QMCOB_EXPORT int qmcob_is_dbcs_char(unsigned char sbcs_char);
QMCOB_EXPORT int qmcob_is_dbcs_kanji(unsigned char byte0);
/* A double-byte character comes out one byte per call, so a caller needs this function and its
   byte1 partner to build one character. */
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
/* A converted single-byte character takes two bytes, so ten characters need a dst_size of 20. The
   two sizes are passed separately because they count different buffers. */
QMCOB_EXPORT int qmcob_convert_sbcs_to_dbcs(char *dst, int dst_size,
                                            const char *src, int src_size,
                                            const char *default_op);

/* Moves to alphanumeric and edited targets. */
QMCOB_EXPORT void qmcob_assign_to_alpha_common(char *target, int target_size,
                                               const char *src, int src_size,
                                               int just_right);
/* In COBOL a move normally fills from the left, so ABCDE into three positions keeps ABC. With
   JUSTIFIED RIGHT the right end is kept instead, giving CDE, and a shorter value is padded on the
   left. */
QMCOB_EXPORT void qmcob_assign_to_national(char *target, int target_size,
                                           const char *src, int src_size,
                                           int just_right);
QMCOB_EXPORT void qmcob_check_length_assign_to_alpha_common(
    int ref_mod_cnt, int target_alloc_size);
/* The picture is a separate argument because the operand record has no field for one. */
QMCOB_EXPORT int qmcob_assign_to_alpha_numeric_edited(const char *src_buf,
                                                      int src_len,
                                                      qmcob_operand *target,
                                                      const char *target_pic,
                                                      int just_right);
QMCOB_EXPORT int qmcob_assign_to_AlphaNumericEdited(qmcob_operand *src,
                                                    qmcob_operand *target,
                                                    const char *target_pic,
                                                    int just_right);
/* The source text carries no decimal point position of its own, so src_scale supplies it: the
   digits 12345 with a scale of 2 stand for 123.45. */
QMCOB_EXPORT int qmcob_assign_string_to_numeric_edited(
    const char *src, int src_scale, qmcob_operand *target, const char *pic_str,
    int blank_when_zero, int check_size, int comma);
QMCOB_EXPORT int qmcob_assign_binary_to_numeric_edited(
    qmcob_operand *src, qmcob_operand *target, const char *pic_str,
    int blank_when_zero, int check_size, int comma);
QMCOB_EXPORT int qmcob_assign_binary_to_numeric_edited2(
    int64_t val, qmcob_operand *target, const char *pic_str,
    int blank_when_zero, int check_size, int comma);
QMCOB_EXPORT int qmcob_assign_decnumber_to_numeric_edited(
    qmcob_operand *src, qmcob_operand *target, const char *pic_str,
    int blank_when_zero, int check_size, int comma);
QMCOB_EXPORT void qmcob_memcpy(char *target, const char *src, int size,
                               int dummy1, int dummy2);
QMCOB_EXPORT void qmcob_memset(char *target, char val, int size, int dummy1,
                               int dummy2);
QMCOB_EXPORT void qmcob_assert_over_index(const char *target, int index);
QMCOB_EXPORT void qmcob_index_ends_run(const char *target, long long index);
QMCOB_EXPORT void qmcob_index_ends_run_dec(const char *target, long long index,
                                          const qmcob_operand *whole,
                                          long long base, int down);
QMCOB_EXPORT void qmcob_notice_over_index(int index);

/* Moves to numeric targets. */
QMCOB_EXPORT int qmcob_assign_to_zoned(qmcob_operand *src,
                                       qmcob_operand *target, int sign_flag,
                                       int blank_when_zero, int check_size);
/* A zoned field has one byte per digit. An overpunched sign shares a digit's byte, so five digits
   take 5 bytes; a separate sign adds one and makes it 6. */
QMCOB_EXPORT int assign_decnumber_to_zoned(decNumber *src_decnum,
                                           qmcob_operand *target,
                                           int sign_flag, int is_signed,
                                           int blank_when_zero);
QMCOB_EXPORT int assign_binary_to_zoned(int64_t value, qmcob_operand *target,
                                        int sign_flag, int sign);
QMCOB_EXPORT int qmcob_assign_to_packed(qmcob_operand *src,
                                        qmcob_operand *target,
                                        int check_size);
QMCOB_EXPORT int assign_binary_to_packed(int64_t value,
                                         qmcob_operand *target);
/* A binary field can hold more than its picture allows: 12345 fits 16 bits but not PIC S9(4).
   COBOL either cuts it to the four digits 2345 or keeps the binary value, depending on the
   truncation option and on COMP-5, hence these flags. */
QMCOB_EXPORT int qmcob_assign_decnumber_to_binary(qmcob_operand *src,
                                                  qmcob_operand *target,
                                                  int is_comp5,
                                                  int check_size,
                                                  int is_option_trunc);
QMCOB_EXPORT int qmcob_assign_to_binary128(qmcob_operand *src,
                                           qmcob_operand *target, int is_comp5,
                                           int check_size,
                                           int is_option_trunc);
QMCOB_EXPORT uint64_t _qmcob_get_binary64(decNumber *src_decnum);
QMCOB_EXPORT int qmcob_assign_to_EFP(qmcob_operand *src, qmcob_operand *target,
                                     const char *pic);
QMCOB_EXPORT void qmcob_assign_zoned_to_zoned(qmcob_operand *src,
                                              qmcob_operand *target);
QMCOB_EXPORT void qmcob_assign_packed_to_packed(qmcob_operand *src,
                                                qmcob_operand *target);
QMCOB_EXPORT void qmcob_assign_string_to_packed(qmcob_operand *src,
                                                qmcob_operand *target);

/* Decimal arithmetic. */
QMCOB_EXPORT int32_t qmcob_compute_decnumber(int op_type, qmcob_operand *op1,
                                             qmcob_operand *op2,
                                             int result_scale);
QMCOB_EXPORT int qmcob_mfscale_div(qmcob_operand *op1, qmcob_operand *op2,
                                   int result_scale);
QMCOB_EXPORT int32_t qmcob_round_decnumber(qmcob_operand *op1,
                                           decNumber *target,
                                           int target_scale);
QMCOB_EXPORT int qmcob_add_decnumber_for_report_sum(qmcob_operand *op1,
                                                    decNumber *decnum1,
                                                    qmcob_operand *op2,
                                                    decNumber *decnum2);
/* Works in double, which holds about 15 to 17 significant digits, far fewer than the 60 of the
   decimal routines around it. */
QMCOB_EXPORT double qmcob_power(double op1, double op2);

/* Comparisons and class conditions. */
QMCOB_EXPORT BOOL qmcob_compare_string(qmcob_operand *op1, qmcob_operand *op2,
                                       int op,
                                       special_names_alphabet *alphabet,
                                       int figurative_constant);
QMCOB_EXPORT BOOL qmcob_compare_dbcs(qmcob_operand *op1, qmcob_operand *op2,
                                     int op, int figurative_constant);
/* A single size covers both buffers, so values of unequal length have to be brought to one length
   before the call. */
QMCOB_EXPORT BOOL qmcob_compare_hexa_string(char *buf1, char *buf2, int op,
                                            int size,
                                            int figurative_constant);
/* For a signed zoned item the usage may also carry a sign layout in units of
   QMCOB_CLASS_SIGN_UNIT, so it cannot be compared directly with a UsageType value. */
QMCOB_EXPORT BOOL qmcob_compare_class(qmcob_operand *op, int type, int usage,
                                      qmcob_class *className);
QMCOB_EXPORT void qmcob_set_cpm_name(const char *name);
QMCOB_EXPORT int qmcob_conv_ebcdic(char *buf, int size, int offset);
/* Each operand has its own usage, but there is one sign_flag for the pair. */
QMCOB_EXPORT BOOL qmcob_compare_packed(qmcob_operand *op1, qmcob_operand *op2,
                                       int usage1, int usage2, int op,
                                       int sign_flag);
QMCOB_EXPORT BOOL qmcob_compare_packed_vs_packed(qmcob_operand *op1,
                                                 qmcob_operand *op2, int op);
QMCOB_EXPORT BOOL qmcob_compare_packed_vs_other(qmcob_operand *op1,
                                                qmcob_operand *op2, int usage1,
                                                int usage2, int op,
                                                int sign_flag);
QMCOB_EXPORT BOOL qmcob_compare_zoned(qmcob_operand *op1, qmcob_operand *op2,
                                      int usage1, int usage2, int op,
                                      int sign_flag);
QMCOB_EXPORT BOOL qmcob_compare_bignum(qmcob_operand *op1, qmcob_operand *op2,
                                       int op);
QMCOB_EXPORT BOOL qmcob_signcond_bignum(qmcob_operand *op1, int op);
/* Two-digit years have no order until a century is chosen. With a window that starts at 1950, for
   example, 50 means 1950 and 49 means 2049, so 49 is the later year. */
QMCOB_EXPORT BOOL qmcob_compare_date(qmcob_operand *op1, qmcob_operand *op2,
                                     int op, int patten1, int patten2,
                                     int yearwindow);

/* Program lifecycle. */
extern QMCOB_EXPORT void *qmcob_main_pgm;
QMCOB_EXPORT int qmcob_initialize(void *funcaddr);
QMCOB_EXPORT void qmcob_finalize(void *funcaddr);
QMCOB_EXPORT void *qmcob_main_using(int index, long long size, int argc,
                                    char **argv);
QMCOB_EXPORT int qmcob_program_enter(void *funcaddr, const char *name,
                                     char *active);
QMCOB_EXPORT int qmcob_cancel_refused(void *funcaddr, const char *name);
QMCOB_EXPORT int qmcob_call_name_is(const qmcob_operand *op,
                                    const char *program);
QMCOB_EXPORT int qmcob_tidy(void);
QMCOB_EXPORT void qmcob_free_malloc_item_all(const char *file_name);
/* C passes the arguments after the count unchecked, so cnt must match what really follows. The
   same holds for the other entries here that take a count and an ellipsis. */
QMCOB_EXPORT void qmcob_init_upsi(int cnt, ...);
QMCOB_EXPORT int qmcob_stop(const char *buf);
QMCOB_EXPORT void qmcob_abnormal_end(const char *program, const char *cause,
                                     const qmcob_fcd *fcd);
/* Declared noreturn, so the compiler may drop whatever follows a call, and the function must not
   return on any path. The 0 in the format attribute is there because the values come in a va_list,
   which the compiler cannot check against the format. */
QMCOB_EXPORT void qmcob_run_error_stopv(const char *condition,
                                        const char *format, va_list ap)
    __attribute__((noreturn, format(printf, 2, 0)));

/* DISPLAY and ACCEPT. */
QMCOB_EXPORT int qmcob_display(qmcob_operand *item, int upon_type,
                               int with_no_advancing, qmcob_operand *currency,
                               int time_stamp);
QMCOB_EXPORT int qmcob_display_upon_sysout(qmcob_operand *item,
                                           int with_no_advancing,
                                           qmcob_operand *currency,
                                           int when_end, int time_stamp);
QMCOB_EXPORT int qmcob_display_upon_sysout_big_str(
    qmcob_operand *item, int with_no_advancing, qmcob_operand *currency,
    char *big_buf, int big_buf_len, int is_alloc, int time_stamp);
QMCOB_EXPORT int qmcob_display_upon_console(qmcob_operand *item,
                                            int with_no_advancing);
QMCOB_EXPORT int qmcob_display_upon_hexa(qmcob_operand *item,
                                         int with_no_advancing,
                                         int time_stamp);
QMCOB_EXPORT int qmcob_hexdump(void *item, int size);
QMCOB_EXPORT int qmcob_accept(char *buf, int buflen, int device_type);
QMCOB_EXPORT void _qmcob_current_date(char *out);

/* Dynamic CALL, CANCEL and CALL parameters. */
extern QMCOB_EXPORT void **qmcobDlhandle;
extern QMCOB_EXPORT cancel_node *cancel_head;
extern QMCOB_EXPORT uint32_t qmcob_cancel_generation;
/* One list shared by the whole process, as are the other list heads declared here; code that
   changes it affects every program in the run. */
extern QMCOB_EXPORT call_parm_t *call_parm_head;
/* The CALL under way: just before it calls, a CALL stores the entry it
 * calls and how many arguments it passes; the entry of the COBOL program
 * called takes them and clears the entry, so that parameters the CALL did
 * not pass get no storage. A program entered otherwise (from C) finds
 * another entry here and takes each parameter as passed. */
extern QMCOB_EXPORT void *qmcob_call_target;
/* Means something only while qmcob_call_target still names the program being entered. That program
   has to take the count before it makes a CALL of its own, because the next CALL overwrites both
   variables. */
extern QMCOB_EXPORT int32_t qmcob_call_count;
QMCOB_EXPORT void *qmcob_function_ptr_by_name(qmcob_operand *op1);
QMCOB_EXPORT void qmcob_function_ptr_not_find(qmcob_operand *op1);
QMCOB_EXPORT void qmcob_call_null_pointer(const char *item);
QMCOB_EXPORT void *qmcob_function_cancel(qmcob_operand *op1);
QMCOB_EXPORT void *qmcob_malloc_cancel(void *src, int64_t size,
                                       const char *file_name);
/* The size is 32 bits wide here, while qmcob_malloc_cancel takes 64, so a larger count has to be
   ruled out before it is narrowed. */
QMCOB_EXPORT void qmcob_cancel_memcpy(void *target, const void *src,
                                      int32_t size);
QMCOB_EXPORT void qmcob_free_cancel_all(void);
QMCOB_EXPORT void qmcob_free_dlhandle_all(void);
QMCOB_EXPORT void add_dlhandle(void *handle);
/* No size is passed, so the arguments alone do not tell how large the image is; that is the case
   the 0 in the node's size field stands for. */
QMCOB_EXPORT void add_cancel(void *cancel, const char *file_name);
QMCOB_EXPORT void *find_cancel(const char *file_name);
QMCOB_EXPORT cancel_node *get_cancel_head(void);
QMCOB_EXPORT void qmcob_call_parm_push(int trace_opt, int count, ...);
QMCOB_EXPORT void qmcob_call_parm_pop(void);
/* COBOL passes an argument BY CONTENT as a copy, so that what the called program stores does not
   reach the caller's item. A block from here should go back through qmcob_content_copy_free. */
QMCOB_EXPORT void *qmcob_content_copy_new(int64_t size);
QMCOB_EXPORT void qmcob_content_copy_free(void *copy);
QMCOB_EXPORT void *qmcob_add_call_parm(int32_t alloc_size);
QMCOB_EXPORT void qmcob_free_call_parm(void);

/* Record files and declaratives. */
extern QMCOB_EXPORT fcd_node *fcd_head;
QMCOB_EXPORT void qmcob_fcd_handler(int type, qmcob_fcd *fcd, int open_type,
                                    const char *file_name);
QMCOB_EXPORT void qmcob_register_main_name(const char *file_name);
QMCOB_EXPORT void qmcob_fcd_write(qmcob_fcd *fcd);
QMCOB_EXPORT void qmcob_fcd_write_adv(qmcob_fcd *fcd, int line);
QMCOB_EXPORT void qmcob_fcd_write_page(qmcob_fcd *fcd);
QMCOB_EXPORT void qmcob_fcd_close_all(void);
/* qmcob_fcd_close_all giving the number of files whose CLOSE failed with
 * nothing having told the program (a line on standard error names each). */
int _qmcob_fcd_close_all_checked(void);
/* The files and causes arrays run in parallel under the one count n. The callback takes a cause
   and an FCD, so qmcob_abnormal_end, which has a program name in front, does not fit it directly. */
QMCOB_EXPORT void qmcob_sort_check(qmcob_fcd *const *files,
                                   const char *const *causes, int n,
                                   void (*abnormal_end)(const char *,
                                                        const qmcob_fcd *));
QMCOB_EXPORT int find_fcd_open_type(qmcob_fcd *fcd);
QMCOB_EXPORT int qmcob_get_fcd_key_id(void *key_addr, int cnt, ...);
QMCOB_EXPORT void add_open(qmcob_fcd *fcd, int type, const char *file_name);
/* The FCD's address is all that identifies the file here, so the record must stay in one place
   between add_open and this call. */
QMCOB_EXPORT void delete_open(qmcob_fcd *fcd);
QMCOB_EXPORT int qmcob_register_exception_handle(const char *proc_name,
                                                 int type, void *blk_addr,
                                                 int is_global,
                                                 const char *file_name);
/* The result has two parts: the address returned and the flag written through find_check. A caller
   should read both instead of judging by the pointer alone. */
QMCOB_EXPORT void *qmcob_find_decl_addr(qmcob_fcd *fcd, const char *proc_name,
                                        const char *file_name,
                                        int *find_check);
QMCOB_EXPORT void *qmcob_find_open_decl_addr(const char *file_name,
                                             int open_type, int *find_check);
QMCOB_EXPORT void qmcob_register_global_use(void *blk_addr, void **request);
QMCOB_EXPORT void *qmcob_find_global_decl_addr(qmcob_fcd *fcd,
                                               const char *file_name,
                                               int open_type, void **request,
                                               int *find_check);
QMCOB_EXPORT void qmcob_free_exception_all(void);

/* SEARCH ALL, OS/VS registers, COMP-X and byte order. */
QMCOB_EXPORT int qmcob_choice_index_for_search(int cnt, ...);
/* The character '-' gives 3 and a space gives 1. A character outside the listed ones also gives 1,
   and an empty operand is treated as a space. */
QMCOB_EXPORT int qmcob_get_osvs_positioning(qmcob_operand *op);
/* The caller provides at least 7 bytes: six digits and the NUL. Leading zeros are kept, so
   09:05:07 becomes 090507. */
QMCOB_EXPORT void qmcob_osvs_time_of_day(char *result);
/* The caller provides at least 9 bytes. The C library counts years from 1900 and months from 0, so
   7 March 2024 arrives as year 124 and month 2 and becomes 24/03/07. */
QMCOB_EXPORT void qmcob_osvs_current_date(char *result);
QMCOB_EXPORT uint8_t cblib_get_compx_x1_value(const cb_x1 *value);
/* The pointer carries no length, so the function name alone fixes how many bytes are read. The
   bytes 01 02 stand for 258. */
QMCOB_EXPORT uint16_t cblib_get_compx_x2_value(const cb_x1 *value);
QMCOB_EXPORT uint32_t cblib_get_compx_x4_value(const cb_x1 *value);
QMCOB_EXPORT uint64_t cblib_get_compx_x8_value(const cb_x1 *value);
QMCOB_EXPORT void cb_set_compx_x1_value(cb_x1 *dst, uint8_t value);
QMCOB_EXPORT void cb_set_compx_x2_value(cb_x1 *dst, uint16_t value);
QMCOB_EXPORT void cb_set_compx_x4_value(cb_x1 *dst, uint32_t value);
QMCOB_EXPORT void cb_set_compx_x8_value(cb_x1 *dst, uint64_t value);
QMCOB_EXPORT int comp_swap(int cnt, ...);
/* Takes an untyped pointer and returns nothing, so the eight bytes are changed in place and a
   second swap restores them. */
QMCOB_EXPORT void qmcob_bswap_f64(void *value);
QMCOB_EXPORT void qmcob_conv_hexadec_to_IEEE(void *value);
/* System/370 floating point scales by powers of 16, with an exponent offset of 64. The value 1.0
   is 4110000000000000 there and 3FF0000000000000 in IEEE form. Its fraction has 56 bits against 53
   in a double, so the lowest bits may not survive, while its range fits easily. */
QMCOB_EXPORT void _d370toIEEE(const uint64_t *src_addr, uint64_t *dst_addr);
QMCOB_EXPORT void _lshift(uint64_t *p, int n);
QMCOB_EXPORT void _rshift(uint64_t *p, int n);

/* STRING, UNSTRING and INSPECT. */
QMCOB_EXPORT char *qmcob_strstr(const char *haystack, int haystack_len,
                                const char *needle, int needle_len);
/* In COBOL the pointer item counts from 1 and is set by the program beforehand. Positions of the
   target that STRING does not reach keep their old contents. */
QMCOB_EXPORT BOOL qmcob_string_stmt(qmcob_operand *dst, qmcob_operand *pointer,
                                    int cnt, ...);
/* In COBOL the TALLYING count is added to what the item already holds, so the program has to set
   it to zero first if it wants a fresh count. */
QMCOB_EXPORT BOOL qmcob_unstring_stmt(qmcob_operand *src,
                                      qmcob_operand *pointer,
                                      qmcob_operand *tallying, int cnt, ...);
QMCOB_EXPORT void qmcob_inspect_stmt(qmcob_operand *src, int cnt, ...);

/* XML GENERATE and XML PARSE. */
QMCOB_EXPORT void qmcob_xml_conv_elem_num_to_string(qmcob_operand *src,
                                                    const char *pic,
                                                    char *data);
QMCOB_EXPORT int32_t qmcob_xml_generate(char *buf, int32_t *len, int32_t size,
                                        int count, ...);
QMCOB_EXPORT int32_t qmcob_xml_generate_odo(const char *name, int name_len,
                                            qmcob_operand *src,
                                            const char *pic, char *buf,
                                            int32_t *len, int32_t elem_gen,
                                            int32_t size);
QMCOB_EXPORT int32_t qmcob_xml_group_generate(const char *name, int name_len,
                                              char *buf, int32_t *len,
                                              int32_t post, int32_t size);
QMCOB_EXPORT int32_t qmcob_xml_gen_assign(qmcob_operand *target,
                                          const char *buf, int32_t *len);
/* The element buffer of one XML PARSE: the path of open elements in its
 * first QMCOB_XML_PATH_BUFFER bytes, the parse's own state after them.
 * The entries that take it are named for this layout: a program compiled
 * for the buffer of the path alone calls entries of other names, which the
 * runtime does not have, and so never runs an XML PARSE past its buffer. */
#define QMCOB_XML_PATH_BUFFER 32767
/* Comes to 32783 bytes. The 16 extra bytes are the room for the parse state, so a buffer sized by
   the path macro alone is too short. */
#define QMCOB_XML_ELEMENT_BUFFER (QMCOB_XML_PATH_BUFFER + 16)
QMCOB_EXPORT void qmcob_xml_parse_init_v2(char *event, char *text,
                                          int32_t *parse_len, char *elemBuf);
/* The state lives in elemBuf, so the buffer prepared by qmcob_xml_parse_init_v2 must be passed
   again unchanged. Two parses under way at once need a buffer each. */
QMCOB_EXPORT int32_t qmcob_xml_parse_v2(qmcob_operand *src, int file,
                                        char *event, char *text,
                                        int32_t *parse_len,
                                        int32_t *result_value, char *elemBuf);
QMCOB_EXPORT int32_t qmcob_xml_text_len(qmcob_operand *op);

/* Decimal work context of one entry: 60 digits, no traps. */
static inline void qmcob_dec_context(decContext *ctx) {
  /* Must come first, because it fills the whole context and would overwrite the two settings
     below. It gives 9 digits and leaves the error traps on. */
  decContextDefault(ctx, DEC_INIT_BASE);
  /* With a trap set, decNumber raises SIGFPE on a condition such as division by zero. Cleared, it
     only records the condition in ctx->status, so a caller that cares has to look there. */
  ctx->traps = 0;
  /* Matches the room in a decNumber declared with this header. A larger value would let a result
     run past its digit array. */
  ctx->digits = DECNUMDIGITS;
}

/* Helpers shared between source files (hidden). */
int64_t _qmcob_binary_value(const qmcob_operand *op);
/* The sign comes back separately so that the lowest 64-bit value works too: the magnitude of
   -9223372036854775808 does not fit int64_t but does fit uint64_t. */
uint64_t _qmcob_binary_magnitude(const qmcob_operand *op, int *negative);
void _qmcob_dec_from_int64(decNumber *dn, int64_t v);
void _qmcob_dec_from_uint64(decNumber *dn, uint64_t v);
void _qmcob_dec_scale_up(decNumber *dn, int by);
/* Every int64_t can be a genuine result, so no return value is free to mean failure. The ok flag
   has to carry that, since 60 digits go far beyond 64 bits. */
int64_t _qmcob_dec_to_int64(const decNumber *dn, int *ok);
void _qmcob_dec_integral(decNumber *dn, decContext *ctx);
void _qmcob_dec_shift(decNumber *dn, int k, decContext *ctx);
void _qmcob_dec_remainder(decNumber *r, const decNumber *a, const decNumber *b,
                          decContext *ctx);
int _qmcob_dec_digits(const decNumber *dn, char *out, int cap);
void _qmcob_dec_subscript_text(const qmcob_operand *op1, long long base,
                               int down, char *out, int cap);
int _qmcob_outcome_holds(int op, int outcome);
/* The length of the well-formed UTF-8 character at `s` (at most `n`
 * bytes; no overlong form, no surrogate, nothing past U+10FFFF), 0 when
 * the bytes there are not one. */
int _qmcob_utf8_char(const unsigned char *s, int n);
int _qmcob_edit_core(const char *digits, int len, int src_scale, int negative,
                     int zero, const char *pic, int comma, int ideal,
                     char *out, int *held_zero);
const char *_qmcob_env_nonempty(const char *name);
/* Lets the prototypes below take a struct tm pointer without including time.h. Without this line,
   a struct first named inside a parameter list would be a separate type for each prototype.
   Sources that read the fields include time.h themselves. */
struct tm;
void _qmcob_local_time(struct tm *tmv, int *hundredths);
/* The hundredths pointer may be NULL when only whole seconds are wanted, as the OS/VS register
   functions do. */
void _qmcob_clock(struct tm *tmv, int *hundredths);
/* The same with the nanoseconds of the second; _qmcob_real_time without
 * the overrides. */
void _qmcob_clock_ns(struct tm *tmv, long *nanos);
void _qmcob_real_time(struct tm *tmv, long *nanos);
const char *_qmcob_date_override(void);
const char *_qmcob_time_override(void);
void _qmcob_packed_data_error(const uint8_t *bytes, int len);
/* The format attribute lets the compiler check the arguments against the text. There is no
   noreturn here, unlike qmcob_run_error_stopv, so the compiler treats the code after a call as
   reachable. */
void _qmcob_run_error(const char *format, ...)
    __attribute__((format(printf, 1, 2)));
void _qmcob_catch_signals(void);
/* One whole line of standard input, its first `cap` bytes kept in `buf`
 * and the line end dropped: the bytes kept, -1 at end of input. */
int _qmcob_read_line(char *buf, size_t cap);
/* Forgets the entries that dynamic CALLs found (the run unit ends). */
void _qmcob_forget_found_entries(void);
/* Around output that SIGTERM, SIGINT, SIGHUP and SIGPIPE must not cut:
 * they wait until the release of the outermost hold. */
void _qmcob_signals_hold(void);
/* Each hold needs its own release, on early exits too. After two holds, the first release still
   keeps the signals waiting and the second lets them through. */
void _qmcob_signals_release(void);
/* 1 once when the flush of a pending DISPLAY line found standard output
 * refusing it (said on standard error then), else 0. */
int _qmcob_display_take_lost(void);
/* Flushes standard output after text a statement wrote to it itself; output
 * it refused ends the run as DISPLAY output does. */
void _qmcob_display_check(void);
int64_t _qmcob_year_place(int patten);
int64_t _qmcob_window_century(int64_t yy, int yearwindow);

#ifdef __cplusplus
}
#endif

#endif /* QMCOB_RT_H */
