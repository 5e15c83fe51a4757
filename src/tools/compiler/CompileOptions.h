// The process-wide option variables of one compilation. qmcbc fills them from
// compile.conf and its command line; compile() reads them.
#ifndef QMCOB_TOOLS_COMPILER_COMPILEOPTIONS_H
#define QMCOB_TOOLS_COMPILER_COMPILEOPTIONS_H

#include <string>

namespace Json {
class Value;
}

// Flags of the compilation, in the order compile() hands them on; the last
// column is the default.
#define QMCBC_OPTION_FLAGS(X)                                                  \
  X(create_main, false)                                                        \
  X(emit_llvmir, false)                                                        \
  X(only_ast_parsing, false)                                                   \
  X(create_only_pp, false)                                                     \
  X(only_symentic_parsing, false)                                              \
  X(create_pp, false)                                                          \
  X(option_trace, false)                                                       \
  X(option_mfscale, false)                                                     \
  X(force_trace, false)                                                        \
  X(check_file_id, false)                                                      \
  X(option_trunc, true)                                                        \
  X(option_time, false)                                                        \
  X(option_index, false)                                                       \
  X(option_dateproc, false)                                                    \
  X(option_debug, false)                                                       \
  X(option_qmasm, false)                                                       \
  X(option_dual, false)                                                        \
  X(option_init_space, false)                                                  \
  X(option_ptr_redef, false)                                                   \
  X(option_enable_debug, false)                                                \
  X(option_cbltdli, false)                                                     \
  X(option_aertdli, false)                                                     \
  X(option_report_writer, false)                                               \
  X(option_osvs, false)                                                        \
  X(option_output, false)                                                      \
  X(option_seq_ebcdic, false)                                                  \
  X(option_cpm, false)                                                         \
  X(no_file_entry, false)

#define QMCBC_DECLARE_FLAG(Name, Default) extern bool Name;
QMCBC_OPTION_FLAGS(QMCBC_DECLARE_FLAG)
#undef QMCBC_DECLARE_FLAG

extern char *input_file_name;
extern char *output_file_name;
extern char *output_module_name;
// "--object NAME": the object file that qmcbc writes itself, instead of the
// bitcode file that llc would turn into it (the bitcode is then written only
// with "--save-temps"); "-O0".."-O3" its code generation level (the last
// one given; ' ' for none).
extern char *object_file_name;
// The folder of the expanded source that --save-temps keeps (default: the
// input's), given by the driver when the input's folder cannot be written.
extern char *temps_folder;
extern char object_level;
extern int option_yearwindow;
extern std::string cpm_name;

// Turns one source file into one bitcode file (or object file); 0 on success and on a
// requested early stop, -1 on failure.
int compile();

// Resets every option variable to its default (one process may compile
// several sources, for instance in tests).
void qmcbc_reset_options();

// Reads the command line into the option variables; 0 when every argument
// was understood, -1 after the invalid-option message.
int qmcbc_parse_args(int argc, char **argv);

// Reads $QMCOB_HOME/config/compile.conf into the option variables; false
// when the file is there but is refused (it is no file of text, or not
// valid JSON), after the line that says so.
bool set_config_option();

// Applies the keys of a parsed compile.conf.
void qmcbc_apply_config(const Json::Value &root);

#endif
