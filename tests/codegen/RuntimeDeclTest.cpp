// Every runtime declaration: its printed LLVM type, one declaration for two
// requests, the symbol exported by the runtime libraries, and a module that
// passes the verifier.
#include "CodegenTestUtil.h"

#include "Codegen/BuiltinFunc.h"

#include "llvm/IR/Function.h"
#include "llvm/IR/Module.h"
#include "llvm/IR/Verifier.h"
#include "llvm/Support/raw_ostream.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

using namespace qmcob;

namespace {

// Holds the declarations of runtime functions against three things: a table of expected LLVM types
// written out as text, the dynamic symbols that the built libraries really export, and the LLVM
// verifier. The rows come from getRuntimeDeclRows, and each can declare its function in the
// fixture's module. One test checks the rows for duplicates and for their number, the next
// compares printed types by symbol, another asks nm for the exports, and the last emits real calls
// through wrapper objects. Adding a declaration therefore means adding a row here and raising the
// fixed count.
struct ExpectedDecl {
  // The exact name the linker sees, or the name of an LLVM intrinsic when it begins with llvm. and
  // a dot. It is the key when the rows are compared, so the order of the table is free, but a
  // symbol listed twice would keep just its later type.
  const char *Symbol;
  // The function type exactly as LLVM prints it: return type, a space, then the parameters in
  // parentheses, separated by a comma and one space, with three dots at the end for variable
  // arguments. The comparison is plain text, so spacing and struct names count. i32 (i8*, ...) is
  // a function with one fixed pointer parameter that returns a 32-bit integer.
  const char *Type;
};

// Symbol and LLVM type of every declaration, as generated code must see them.
const ExpectedDecl Expected[] = {
    {"qmcob_malloc_cancel", "i8* (i8*, i64, i8*)"},
    {"qmcob_trace_print", "void (i8*)"},
    {"qmcob_stack_ptr_print", "void (i8*)"},
    {"qmcob_assert_over_index", "void (i8*, i32)"},
    {"qmcob_index_ends_run", "void (i8*, i64)"},
    {"qmcob_index_ends_run_dec", "void (i8*, i64, i8*, i64, i32)"},
    {"qmcob_check_length_assign_to_alpha_common", "void (i32, i32)"},
    {"qmcob_assign_to_alpha_common", "void (i8*, i32, i8*, i32, i1)"},
    {"qmcob_assign_to_national", "void (i8*, i32, i8*, i32, i1)"},
    {"qmcob_call_parm_push", "void (i32, i32, ...)"},
    {"qmcob_call_parm_pop", "void ()"},
    {"qmcob_content_copy_new", "i8* (i64)"},
    {"qmcob_content_copy_free", "void (i8*)"},
    {"qmcob_local_storage_new", "i8* (i64)"},
    {"qmcob_local_storage_free", "void (i8*)"},
    {"qmcob_cancel_memcpy", "void (i8*, i8*, i32)"},
    {"qmcob_cancel_refused", "i32 (i8*, i8*)"},
    {"qmcob_xml_generate", "i32 (i8*, i32*, i32, i32, ...)"},
    {"qmcob_xml_generate_odo", "i32 (i8*, i32, %struct.cob_operand*, i8*, i8*, i32*, i32, i32)"},
    {"qmcob_xml_group_generate", "i32 (i8*, i32, i8*, i32*, i32, i32)"},
    {"qmcob_xml_gen_assign", "i32 (%struct.cob_operand*, i8*, i32*)"},
    {"qmcob_xml_parse_v2", "i32 (%struct.cob_operand*, i32, i8*, i8*, i32*, i32*, i8*)"},
    {"qmcob_xml_parse_init_v2", "void (i8*, i8*, i32*, i8*)"},
    {"qmcob_xml_text_len", "i32 (%struct.cob_operand*)"},
    {"QMDEBUG_START", "void (i8*, i8*, i32, i8*)"},
    {"qmcob_set_stmt_line", "void (i32, i8*)"},
    {"qmcob_choice_index_for_search", "i32 (i32, ...)"},
    {"qmcob_init_upsi", "void (i32, ...)"},
    {"qmcob_assign_string_to_packed", "void (%struct.cob_operand*, %struct.cob_operand*)"},
    {"qmcob_get_osvs_positioning", "i32 (%struct.cob_operand*)"},
    {"qmcob_osvs_time_of_day", "void (i8*)"},
    {"qmcob_osvs_current_date", "void (i8*)"},
    {"qmcob_conv_to_national", "i32 (%struct.cob_operand*, i8*)"},
    {"qmcob_conv_national_to_string", "i32 (%struct.cob_operand*, i8*)"},
    {"qmcob_conv_packed_to_string", "i32 (%struct.cob_operand*, i8*)"},
    {"qmcob_get_fcd_key_id", "i32 (i8*, i32, ...)"},
    {"qmcob_conv_ebcdic", "i32 (i8*, i32, i32)"},
    {"qmcob_set_cpm_name", "void (i8*)"},
    {"qmcob_memcpy", "void (i8*, i8*, i32, i32, i1)"},
    {"qmcob_memset", "void (i8*, i8, i32, i32, i1)"},
    {"llvm.bswap.i16", "i16 (i16)"},
    {"llvm.bswap.i32", "i32 (i32)"},
    {"llvm.bswap.i64", "i64 (i64)"},
    {"qmcob_power", "double (double, double)"},
    {"llvm.va_start", "void (i8*)"},
    {"llvm.va_end", "void (i8*)"},
    {"llvm.stacksave", "i8* ()"},
    {"qmcob_initialize", "i32 (i8*)"},
    {"qmcob_finalize", "void (i8*)"},
    {"qmcob_main_using", "i8* (i32, i64, i32, i8*)"},
    {"qmcob_program_enter", "i32 (i8*, i8*, i8*)"},
    {"qmcob_external_fits", "i32 (i8*, i8*, i8*)"},
    {"qmcob_call_name_is", "i32 (%struct.cob_operand*, i8*)"},
    {"qmcob_abnormal_end", "void (i8*, i8*, i8*)"},
    {"qmcob_conv_to_string", "i32 (%struct.cob_operand*, i8*)"},
    {"qmcob_conv_to_value_text", "i32 (%struct.cob_operand*, i8*)"},
    {"qmcob_conv_numeric_to_display_string", "i32 (%struct.cob_operand*, i8*, i32, i32, i32)"},
    {"qmcob_conv_binary_to_decnumber", "i32 (i8*, %struct.cob_operand*)"},
    {"qmcob_conv_string_to_decnumber", "i32 (i8*, %struct.cob_operand*)"},
    {"qmcob_conv_c_string_to_decnumber", "i32 (i8*, i8*)"},
    {"qmcob_conv_string_to_FP", "i32 (%struct.cob_operand*, %struct.cob_operand*)"},
    {"qmcob_conv_decnumber_to_FP", "double (%struct.cob_operand*)"},
    {"qmcob_conv_decnumber_to_int8", "i8 (%struct.cob_operand*)"},
    {"qmcob_conv_decnumber_to_int16", "i16 (%struct.cob_operand*)"},
    {"qmcob_conv_decnumber_to_int32", "i32 (%struct.cob_operand*)"},
    {"qmcob_conv_decnumber_to_int64", "i64 (%struct.cob_operand*)"},
    {"qmcob_conv_decnumber_to_subscript", "i64 (%struct.cob_operand*)"},
    {"qmcob_conv_FP_to_decnumber", "i32 (i8*, %struct.cob_operand*, i32)"},
    {"qmcob_get_int_from_packed", "i64 (%struct.cob_operand*)"},
    {"qmcob_get_int_from_zoned", "i64 (%struct.cob_operand*, i32)"},
    {"qmcob_get_int_from_numeric_edited", "i64 (i8*, i8*)"},
    {"qmcob_get_decnumber_from_binary128", "i32 (%struct.cob_operand*, i8*, i32)"},
    {"qmcob_get_decnumber_from_packed", "i32 (%struct.cob_operand*, i8*)"},
    {"qmcob_get_decnumber_from_zoned", "i32 (%struct.cob_operand*, i8*, i32)"},
    {"qmcob_get_double_from_EFP", "double (%struct.cob_operand*, i8*)"},
    {"qmcob_assign_to_AlphaNumericEdited", "i32 (%struct.cob_operand*, %struct.cob_operand*, i8*, i32)"},
    {"qmcob_assign_to_binary128", "i32 (%struct.cob_operand*, %struct.cob_operand*, i32, i32, i32)"},
    {"qmcob_assign_to_packed", "i32 (%struct.cob_operand*, %struct.cob_operand*, i32)"},
    {"qmcob_assign_to_zoned", "i32 (%struct.cob_operand*, %struct.cob_operand*, i32, i32, i32)"},
    {"qmcob_assign_binary_to_numeric_edited", "i32 (%struct.cob_operand*, %struct.cob_operand*, i8*, i32, i32, i32)"},
    {"qmcob_assign_decnumber_to_numeric_edited", "i32 (%struct.cob_operand*, %struct.cob_operand*, i8*, i32, i32, i32)"},
    {"qmcob_assign_to_EFP", "i32 (%struct.cob_operand*, %struct.cob_operand*, i8*)"},
    {"qmcob_assign_decnumber_to_binary", "i32 (%struct.cob_operand*, %struct.cob_operand*, i32, i32, i32)"},
    {"qmcob_assign_packed_to_packed", "void (%struct.cob_operand*, %struct.cob_operand*)"},
    {"qmcob_assign_zoned_to_zoned", "void (%struct.cob_operand*, %struct.cob_operand*)"},
    {"qmcob_mfscale_div", "i32 (%struct.cob_operand*, %struct.cob_operand*, i32)"},
    {"qmcob_compute_decnumber", "i32 (i32, %struct.cob_operand*, %struct.cob_operand*, i32)"},
    {"qmcob_round_decnumber", "i32 (%struct.cob_operand*, i8*, i32)"},
    {"qmcob_display", "i32 (%struct.cob_operand*, i32, i32, %struct.cob_operand*, i32)"},
    {"qmcob_accept", "i32 (i8*, i32, i32)"},
    {"qmcob_function_ptr_not_find", "i8* (%struct.cob_operand*)"},
    {"qmcob_call_null_pointer", "void (i8*)"},
    {"qmcob_function_ptr_by_name", "i8* (%struct.cob_operand*)"},
    {"qmcob_function_cancel", "i8* (%struct.cob_operand*)"},
    {"qmcob_compare_packed", "i1 (%struct.cob_operand*, %struct.cob_operand*, i32, i32, i32, i32)"},
    {"qmcob_compare_zoned", "i1 (%struct.cob_operand*, %struct.cob_operand*, i32, i32, i32, i32)"},
    {"qmcob_compare_hexa_string", "i1 (i8*, i8*, i32, i32, i32)"},
    {"qmcob_compare_string", "i1 (%struct.cob_operand*, %struct.cob_operand*, i32, %special_name_alphabet.type*, i32)"},
    {"qmcob_compare_date", "i1 (%struct.cob_operand*, %struct.cob_operand*, i32, i32, i32, i32)"},
    {"qmcob_compare_dbcs", "i1 (%struct.cob_operand*, %struct.cob_operand*, i32, i32)"},
    {"qmcob_compare_class", "i1 (%struct.cob_operand*, i32, i32, i8*)"},
    {"qmcob_compare_bignum", "i1 (%struct.cob_operand*, %struct.cob_operand*, i32)"},
    {"qmcob_signcond_bignum", "i1 (%struct.cob_operand*, i32)"},
    {"qmcob_stop", "i32 (i8*, ...)"},
    {"qmcob_string_stmt", "i1 (%struct.cob_operand*, %struct.cob_operand*, i32, ...)"},
    {"qmcob_unstring_stmt", "i1 (%struct.cob_operand*, %struct.cob_operand*, %struct.cob_operand*, i32, ...)"},
    {"qmcob_inspect_stmt", "void (%struct.cob_operand*, i32, ...)"},
    {"qmcob_register_exception_handle", "i32 (i8*, i32, i8*, i32, i8*)"},
    {"qmcob_find_decl_addr", "i8* (i8*, i8*, i8*, i32*)"},
    {"qmcob_find_open_decl_addr", "i8* (i8*, i32, i32*)"},
    {"qmcob_find_global_decl_addr", "i8* (i8*, i8*, i32, i8*, i32*)"},
    {"qmcob_register_global_use", "void (i8*, i8*)"},
    {"qmcob_fcd_handler", "void (i32, i8*, i32, i8*)"},
    {"qmcob_sort_check", "void (i8*, i8*, i32, i8*)"},
    {"VEXTFH", "void (i8*, i8*)"},
    {"VEXTSM", "void (i8*, i8*)"},
    {"qmcob_vextrh", "void (i32, i8*, i8*)"},
    {"qmcob_report_set_decl_func", "void (i8*)"},
    {"qmcob_report_swap_controls", "void (i8*)"},
    {"qmcob_debug2", "void (i8*)"},
    {"qmcob_get_fig_constant", "i32 (i32, i32, i8*, i8*, i32)"},
    {"qmcob_intrinsic_sin", "double (%struct.cob_operand*)"},
    {"qmcob_intrinsic_cos", "double (%struct.cob_operand*)"},
    {"qmcob_intrinsic_tan", "double (%struct.cob_operand*)"},
    {"qmcob_intrinsic_asin", "double (%struct.cob_operand*)"},
    {"qmcob_intrinsic_acos", "double (%struct.cob_operand*)"},
    {"qmcob_intrinsic_atan", "double (%struct.cob_operand*)"},
    {"qmcob_intrinsic_log", "double (%struct.cob_operand*)"},
    {"qmcob_intrinsic_log10", "double (%struct.cob_operand*)"},
    {"qmcob_intrinsic_sqrt", "double (%struct.cob_operand*)"},
    {"qmcob_intrinsic_sqrt_bignum", "void (i8*, %struct.cob_operand*)"},
    {"qmcob_intrinsic_factorial", "i32 (i8*, %struct.cob_operand*)"},
    {"qmcob_intrinsic_integer", "i64 (%struct.cob_operand*)"},
    {"qmcob_intrinsic_integer_bignum", "i32 (i8*, %struct.cob_operand*)"},
    {"qmcob_intrinsic_integer_part", "i64 (%struct.cob_operand*)"},
    {"qmcob_intrinsic_integer_part_bignum", "i32 (i8*, %struct.cob_operand*)"},
    {"qmcob_intrinsic_annuity", "double (%struct.cob_operand*, %struct.cob_operand*)"},
    {"qmcob_intrinsic_median", "double (i8*, i32, %struct.cob_operand*, i32, ...)"},
    {"qmcob_intrinsic_midrange", "double (i8*, i32, %struct.cob_operand*, i32, ...)"},
    {"qmcob_intrinsic_range", "double (i8*, i32, %struct.cob_operand*, i32, ...)"},
    {"qmcob_intrinsic_max", "double (i8*, i32, %struct.cob_operand*, i32, ...)"},
    {"qmcob_intrinsic_min", "double (i8*, i32, %struct.cob_operand*, i32, ...)"},
    {"qmcob_intrinsic_ord", "i32 (%struct.cob_operand*, %special_name_alphabet.type*)"},
    {"qmcob_intrinsic_ord_max_num", "i32 (i32, %struct.cob_operand*, i32, ...)"},
    {"qmcob_intrinsic_ord_min_num", "i32 (i32, %struct.cob_operand*, i32, ...)"},
    {"qmcob_intrinsic_ord_max_alpha", "i32 (%special_name_alphabet.type*, %struct.cob_operand*, i32, ...)"},
    {"qmcob_intrinsic_ord_min_alpha", "i32 (%special_name_alphabet.type*, %struct.cob_operand*, i32, ...)"},
    {"qmcob_intrinsic_char", "i32 (%struct.cob_operand*, %special_name_alphabet.type*, i8*)"},
    {"qmcob_intrinsic_random", "double (%struct.cob_operand*)"},
    {"qmcob_intrinsic_present_value", "double (%struct.cob_operand*, i32, ...)"},
    {"qmcob_intrinsic_numval", "double (%struct.cob_operand*, i32)"},
    {"qmcob_intrinsic_numval_c", "double (%struct.cob_operand*, %struct.cob_operand*, i32)"},
    {"qmcob_intrinsic_numval_bignum", "i32 (i8*, %struct.cob_operand*, i32, i32)"},
    {"qmcob_intrinsic_numval_c_bignum", "i32 (i8*, %struct.cob_operand*, %struct.cob_operand*, i32, i32)"},
    {"qmcob_intrinsic_min_alpha", "i32 (%special_name_alphabet.type*, i8*, %struct.cob_operand*, i32, ...)"},
    {"qmcob_intrinsic_max_alpha", "i32 (%special_name_alphabet.type*, i8*, %struct.cob_operand*, i32, ...)"},
    {"qmcob_intrinsic_rem", "double (i8*, %struct.cob_operand*, %struct.cob_operand*)"},
    {"qmcob_intrinsic_mod", "i64 (i8*, %struct.cob_operand*, %struct.cob_operand*)"},
    {"qmcob_intrinsic_integer_of_date", "i64 (%struct.cob_operand*)"},
    {"qmcob_intrinsic_integer_of_day", "i64 (%struct.cob_operand*)"},
    {"qmcob_intrinsic_date_of_integer", "i64 (%struct.cob_operand*)"},
    {"qmcob_intrinsic_day_of_integer", "i64 (%struct.cob_operand*)"},
    {"qmcob_intrinsic_dateval", "i32 (%struct.cob_operand*, i32, i32, i32)"},
    {"qmcob_intrinsic_date_to_yyyymmdd", "i64 (%struct.cob_operand*, %struct.cob_operand*)"},
    {"qmcob_intrinsic_day_to_yyyyddd", "i64 (%struct.cob_operand*, %struct.cob_operand*)"},
    {"qmcob_intrinsic_year_to_yyyy", "i64 (%struct.cob_operand*, %struct.cob_operand*)"},
    {"qmcob_report_time_of_day", "void (i8*)"},
    {"qmcob_report_current_date", "void (i8*)"},
    {"qmcob_intrinsic_current_date", "void (i8*)"},
    {"qmcob_intrinsic_upper_case", "void (%struct.cob_operand*, i8*)"},
    {"qmcob_intrinsic_lower_case", "void (%struct.cob_operand*, i8*)"},
    {"qmcob_intrinsic_reverse", "void (%struct.cob_operand*, i8*)"},
    {"qmcob_intrinsic_ext", "i32 (i32, i8*, i32, i32, ...)"},
    {"qmcob_intrinsic_standard_deviation", "double (i8*, i32, ...)"},
    {"qmcob_intrinsic_variance", "double (i8*, i32, ...)"},
    {"qmcob_intrinsic_display_of", "void (%struct.cob_operand*, %struct.cob_operand*, i8*)"},
    {"qmcob_intrinsic_national_of", "void (%struct.cob_operand*, %struct.cob_operand*, i8*)"},
    {"qmcob_intrinsic_ideal_round", "i32 (%struct.cob_operand*, %struct.cob_operand*, i32, i8*)"},
    {"qmcob_intrinsic_ideal_edit", "void (%struct.cob_operand*, i8*, i8*)"},
    {"qmcob_intrinsic_ideal_index", "i32 (%struct.cob_operand*, %struct.cob_operand*)"},
    {"qmcob_intrinsic_ideal_trim", "i32 (%struct.cob_operand*, %struct.cob_operand*, i8*, i32)"},
    {"qmcob_intrinsic_ideal_verify", "i32 (%struct.cob_operand*, %struct.cob_operand*, i8*)"},
    {"qmcob_intrinsic_ideal_translate", "i32 (%struct.cob_operand*, %struct.cob_operand*, %struct.cob_operand*, i8*)"},
    {"qmcob_intrinsic_ideal_pad", "i32 (%struct.cob_operand*, %struct.cob_operand*, i32, %struct.cob_operand*, i8*)"},
    {"qmcob_intrinsic_ideal_chartohex", "i32 (%struct.cob_operand*, i8*)"},
    {"qmcob_intrinsic_ideal_hextochar", "i32 (%struct.cob_operand*, i8*)"},
    {"qmcob_intrinsic_ideal_weekday", "i32 (i32, %struct.cob_operand*)"},
    {"qmcob_intrinsic_ideal_time", "i32 (i8*, %struct.cob_operand*, i8*)"},
    {"qmcob_intrinsic_ideal_ymd", "i32 (i32, %struct.cob_operand*, i32)"},
    {"qmcob_intrinsic_ideal_today", "i32 ()"},
    {"qmcob_intrinsic_ideal_verify_date", "i32 (i32, %struct.cob_operand*, i8*, %struct.cob_operand*, %struct.cob_operand*, %struct.cob_operand*)"},
    {"qmcob_intrinsic_ideal_date", "i32 (i32, i8*, %struct.cob_operand*, i8*, %struct.cob_operand*, %struct.cob_operand*, %struct.cob_operand*, i8*)"},
    {"qmcob_intrinsic_ideal_internal_date", "i32 (i32, %struct.cob_operand*, i8*, %struct.cob_operand*, %struct.cob_operand*, %struct.cob_operand*)"},
    {"qmcob_intrinsic_ideal_numeric", "i32 (%struct.cob_operand*)"},
    {"qmcob_intrinsic_ideal_substr", "i32 (%struct.cob_operand*, %struct.cob_operand*, %struct.cob_operand*, i8*)"},
};

// Symbols that no library of this tree exports: the sort and merge handler
// VEXTSM is an outside handler that the linked program must find at run
// time.
const std::set<std::string> ExpectedMissing = {"VEXTSM"};

std::string printType(llvm::Type *t) {
  std::string s;
  llvm::raw_string_ostream os(s);
  t->print(os);
  // The stream may buffer what is printed; str() flushes it into s before the text is returned.
  return os.str();
}

// The defined dynamic symbols of the shared libraries named in the build.
std::set<std::string> exportedSymbols() {
  // One set for all libraries: a symbol counts as exported whichever of them defines it, and a
  // name defined in several is kept once.
  std::set<std::string> names;
  // The macros must expand to string literals holding the library paths. Each path goes into a
  // shell command without quotes, so it can't contain blanks or characters special to the shell.
  for (const char *lib : {QMCOB_RTL_PATH, QMCOB_VEXTFH_PATH, QMCOB_VEXTCON_PATH,
                          QMCOB_CALLPARM_PATH, QMCOB_CPM_PATH,
                          QMCOB_QMDEBUG_PATH, QMCOB_REPORT_PATH}) {
    // The -D option reads the dynamic symbol table, the one consulted when a program is linked
    // with the library or started. Without --defined-only the list would also hold symbols that a
    // library merely calls, and a function that no library implements could pass as exported.
    std::string cmd = std::string("nm -D --defined-only ") + lib;
    FILE *p = popen(cmd.c_str(), "r");
    // EXPECT is used because gtest's ASSERT macros return without a value and so don't compile in
    // a function that returns a set. The loop moves on to the next library by itself. A null
    // stream means the shell could not be started; a missing nm shows up in the exit status below.
    EXPECT_NE(p, nullptr) << cmd;
    if (!p)
      continue;
    char line[1024];
    while (fgets(line, sizeof line, p)) {
      // The widths in the format are one less than the arrays, 63, 7 and 899, which leaves room
      // for the terminating zero.
      char addr[64], kind[8], name[900];
      // A defined symbol is printed as address, kind letter and name, three fields. Lines with
      // fewer, such as blank ones, are skipped.
      if (sscanf(line, "%63s %7s %899s", addr, kind, name) == 3)
        names.insert(name);
    }
    // The output has been read to its end by now, so nm isn't cut off by a closed pipe. pclose
    // waits for the command and returns its status; anything but 0, for instance for a library
    // file that doesn't exist, fails the test and names the command.
    EXPECT_EQ(pclose(p), 0) << cmd;
  }
  return names;
}

TEST(RuntimeDeclTest, TableHasEveryEntryOnce) {
  auto rows = getRuntimeDeclRows();
  // A fixed number, so that a row gained or lost in the generator's table is noticed even when the
  // table here is changed along with it.
  EXPECT_EQ(rows.size(), 195u);
  // Together with the other checks this makes the two tables match one to one. The rows have
  // distinct symbols, the next test finds each of them among the expected ones, and with equal
  // counts no expected entry can be left over or listed twice.
  EXPECT_EQ(rows.size(), sizeof(Expected) / sizeof(Expected[0]));
  std::set<std::string> symbols, classes;
  for (const RuntimeDeclRow &r : rows) {
    // insert reports in its second member whether the name was new, so a duplicate fails at the
    // row that repeats it. Symbols and class names are kept apart, since two wrapper classes for
    // one symbol would be as wrong as one class name used for two symbols.
    EXPECT_TRUE(symbols.insert(r.Symbol).second) << r.Symbol;
    EXPECT_TRUE(classes.insert(r.ClassName).second) << r.ClassName;
  }
}

TEST(RuntimeDeclTest, PrintedTypesMatchAndDeclareOnce) {
  CodegenFixture fx;
  // Keyed by symbol, so that the two tables may list their functions in different orders.
  std::map<std::string, std::string> want;
  for (const ExpectedDecl &e : Expected)
    want[e.Symbol] = e.Type;
  llvm::Module *m = fx.module();
  for (const RuntimeDeclRow &r : getRuntimeDeclRows()) {
    // Puts the declaration into the fixture's module, so the fixture has to exist first. No
    // function is current at this point; the last test covers declaring while one is being built.
    llvm::Function *f = r.Declare();
    // ASSERT, because f is dereferenced right below and a null would crash the whole test program.
    ASSERT_NE(f, nullptr) << r.ClassName;
    EXPECT_EQ(f->getName(), r.Symbol);
    // Has to come before the lookup with brackets, which would insert an empty type for an unknown
    // symbol and report a misleading type difference instead of the missing row.
    ASSERT_TRUE(want.count(r.Symbol)) << r.Symbol;
    EXPECT_EQ(printType(f->getFunctionType()), want[r.Symbol]) << r.Symbol;
    // The body lives in a library, so the declaration needs external linkage for the linker to
    // resolve it by name.
    EXPECT_EQ(f->getLinkage(), llvm::GlobalValue::ExternalLinkage);
    // A second request finds the first declaration.
    EXPECT_EQ(r.Declare(), f) << r.Symbol;
    // Finding f under the plain symbol shows that it is registered in the module itself. LLVM
    // would give a second function created under the same name a changed one, and that function
    // would not be found here.
    EXPECT_EQ(m->getFunction(r.Symbol), f);
  }
  std::string err;
  llvm::raw_string_ostream os(err);
  // verifyModule returns true when the module is broken, hence the EXPECT_FALSE. Its findings go
  // to the string stream and are printed with the failure. For the llvm. entries it also checks
  // the signature against LLVM's own definition of the intrinsic, which doesn't depend on the
  // expected table.
  EXPECT_FALSE(llvm::verifyModule(*m, &os)) << os.str();
}

TEST(RuntimeDeclTest, EveryRuntimeEntryIsExported) {
  std::set<std::string> exported = exportedSymbols();
  // Stops at once if no symbol was read, which would otherwise bring a failure for nearly each row
  // and hide the real cause.
  ASSERT_FALSE(exported.empty());
  for (const RuntimeDeclRow &r : getRuntimeDeclRows()) {
    std::string sym = r.Symbol;
    // rfind with position 0 can match at the start alone, so this is a prefix test. Intrinsics
    // such as llvm.bswap.i16 or llvm.stacksave are turned into code by LLVM itself and have no
    // symbol in a runtime library.
    if (sym.rfind("llvm.", 0) == 0)
      continue;
    // The exception works in both directions: a listed symbol must really be absent, so an entry
    // can't outlive its reason. VEXTSM is checked for absence here and then skipped, as the test
    // for presence below would fail for it.
    if (ExpectedMissing.count(sym)) {
      EXPECT_FALSE(exported.count(sym))
          << sym << " is exported now: drop it from the expected-missing list";
      continue;
    }
    EXPECT_TRUE(exported.count(sym)) << sym << " is not exported";
  }
}

TEST(RuntimeDeclTest, CallsGoToOneDeclarationInsideAFunction) {
  CodegenFixture fx;
  // Has to come before the calls, which need a block of a current function to be written into.
  fx.startFunction("PROG");
  // Declared while a function is current: the module's declaration is found.
  QmcobIntrinsicSin s1;
  // The null argument takes its type from the declaration's own first parameter, a pointer to the
  // operand struct, so the call matches the signature without naming the struct here.
  llvm::Value *arg = llvm::ConstantPointerNull::get(
      llvm::cast<llvm::PointerType>(s1.getFunc()->getArg(0)->getType()));
  s1.callFunc({arg});
  // A second wrapper object for the same runtime function. It must find the declaration made
  // through the first one; a separate one would be renamed by LLVM and would no longer match the
  // library's symbol.
  QmcobIntrinsicSin s2;
  s2.callFunc({arg});
  EXPECT_EQ(s1.getFunc(), s2.getFunc());
  // Variable arguments keep the types the caller gives them.
  QmcobInitUpsi upsi;
  // Just the first parameter, an i32, is fixed by the declared type void (i32, ...). The two
  // pointers travel in the variable part, where LLVM has no parameter type to hold them against.
  upsi.callFunc({fx.i32(8), fx.nullI8(), fx.nullI8()});
  llvmStackSave save;
  // callFunc returns the value of the call. The saved stack pointer is an i8* and goes straight
  // into the next function, whose one parameter has that type, so the verifier also checks that
  // result and parameter fit together.
  llvm::Value *sp = save.callFunc();
  QmcobStackPtrPrint print;
  print.callFunc({sp});
  // Must come before the module is verified, because the verifier rejects a function with a block
  // that has no terminator.
  fx.finishFunction();
  // Two calls are counted for one declaration: sharing the declaration must not merge or drop the
  // calls themselves.
  EXPECT_EQ(fx.countCalls("qmcob_intrinsic_sin"), 2u);
  EXPECT_EQ(fx.countCalls("qmcob_init_upsi"), 1u);
  fx.expectVerified();
}

} // namespace
