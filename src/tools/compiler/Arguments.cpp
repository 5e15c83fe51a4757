// qmcbc's command line and its compile.conf settings.
#include "CompileOptions.h"
#include "ConfigFile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// An option (or configuration key) and the one flag it sets.
struct FlagOption {
  const char *Name;
  // Points at the option variable itself, so a match writes the global that compile() later reads.
  bool *Flag;
};

const FlagOption FlagOptions[] = {
    {"-x", &create_main},
    {"-v", &emit_llvmir},
    {"-t", &only_ast_parsing},
    {"-s", &only_symentic_parsing},
    {"--save-temps", &create_pp},
    {"--time-stamp", &option_time},
    {"--index-check", &option_index},
    {"--trace", &option_trace},
    {"--force-trace", &force_trace},
    {"--check-file-id", &check_file_id},
    {"--mfscale", &option_mfscale},
    {"--no-file-entry", &no_file_entry},
};

const FlagOption LateFlagOptions[] = {
    {"--enable-qmasm", &option_qmasm},
    {"--enable-debug", &option_enable_debug},
    {"--dual-var", &option_dual},
    {"--init-space", &option_init_space},
};

const FlagOption TailFlagOptions[] = {
    {"--enable-osvs", &option_osvs},
    {"--enable-cbltdli", &option_cbltdli},
    {"--enable-aertdli", &option_aertdli},
    {"--enable-rw", &option_report_writer},
};

// Sets the flag of Arg when it names one option of Table.
template <size_t N> bool matchFlag(const FlagOption (&Table)[N], const char *Arg) {
  for (const FlagOption &O : Table) {
    if (std::strcmp(Arg, O.Name) == 0) {
      *O.Flag = true;
      return true;
    }
  }
  return false;
}

// The value of the option at I, which must not stand last.
char *takeValue(int argc, char **argv, int &I, bool &Ok) {
  if (I + 1 >= argc) {
    Ok = false;
    return nullptr;
  }
  return argv[++I];
}

// Applies one argument (and the value it takes); false when it is no option.
bool applyArg(int argc, char **argv, int &I) {
  const char *Arg = argv[I];
  bool Ok = true;
  if (std::strcmp(Arg, "-i") == 0) {
    // A second "-i" is refused, whereas a repeated "--temps-folder" or "--ouput-module" replaces
    // the earlier value.
    if (input_file_name)
      return false;
    input_file_name = takeValue(argc, argv, I, Ok);
    return Ok;
  }
  if (std::strcmp(Arg, "-o") == 0) {
    if (output_file_name)
      return false;
    output_file_name = takeValue(argc, argv, I, Ok);
    return Ok;
  }
  if (matchFlag(FlagOptions, Arg))
    return true;
  // option_trunc is the one flag that defaults to true, so it cannot go through matchFlag().
  if (std::strcmp(Arg, "--notrunc") == 0) {
    option_trunc = false;
    return true;
  }
  if (matchFlag(LateFlagOptions, Arg))
    return true;
  if (std::strcmp(Arg, "--dateproc") == 0) {
    option_dateproc = true;
    // Overwrites any earlier window: "--yearwindow=1950" holds only when it comes after
    // "--dateproc".
    option_yearwindow = 1900;
    return true;
  }
  if (std::strncmp(Arg, "--yearwindow", 12) == 0) {
    // The value begins after one separator character.
    if (std::strlen(Arg) < 13)
      return false;
    // At most four characters are copied, so the fifth byte stays zero and ends the string for
    // atoi(). In "--yearwindow=1950" the text from offset 13 is "1950".
    char Digits[5] = {0};
    std::strncpy(Digits, Arg + 13, 4);
    option_yearwindow = std::atoi(Digits);
    return true;
  }
  if (std::strcmp(Arg, "-g") == 0) {
    option_debug = true;
    return true;
  }
  if (std::strcmp(Arg, "--ptr-redef") == 0) {
    option_ptr_redef = true;
    return true;
  }
  if (std::strcmp(Arg, "-pp") == 0) {
    create_only_pp = true;
    return true;
  }
  if (std::strcmp(Arg, "--ouput-module") == 0) {
    output_module_name = takeValue(argc, argv, I, Ok);
    // Stays false when the name is missing; compile() uses the name only with this flag set.
    option_output = Ok;
    return Ok;
  }
  if (matchFlag(TailFlagOptions, Arg))
    return true;
  if (std::strcmp(Arg, "--temps-folder") == 0) {
    temps_folder = takeValue(argc, argv, I, Ok);
    return Ok;
  }
  if (std::strcmp(Arg, "--object") == 0) {
    if (object_file_name)
      return false;
    object_file_name = takeValue(argc, argv, I, Ok);
    return Ok;
  }
  // Each test guards the next read, so a short argument is never read past its end. "-O2" stores
  // the character '2', not the number; "-O22" is refused.
  if (Arg[0] == '-' && Arg[1] == 'O' && Arg[2] >= '0' && Arg[2] <= '3' &&
      !Arg[3]) {
    object_level = Arg[2];
    return true;
  }
  if (std::strcmp(Arg, "--cpm-name") == 0) {
    // Held in a pointer first because cpm_name is a std::string, which must not be assigned a null
    // pointer.
    char *Name = takeValue(argc, argv, I, Ok);
    if (!Ok)
      return false;
    cpm_name = Name;
    option_cpm = true;
    return true;
  }
  return false;
}

// The configuration keys, each with the flag it turns on or off.
const FlagOption ConfigFlags[] = {
    {"ENABLE_REPORT_WRITER", &option_report_writer},
    {"ENABLE_OSVS", &option_osvs},
    {"ENABLE_QMASM", &option_qmasm},
    {"ENABLE_DEBUG", &option_enable_debug},
    {"ENABLE_CBLTDLI", &option_cbltdli},
    {"ENABLE_AERTDLI", &option_aertdli},
    {"CHECK_INDEX", &option_index},
};

} // namespace

int qmcbc_parse_args(int argc, char **argv) {
  for (int I = 1; I < argc; ++I) {
    // Stops at the first bad argument; options applied before it keep their values.
    if (!applyArg(argc, argv, I)) {
      std::fprintf(stderr, "qmcbc - invalid compile option\n");
      return -1;
    }
  }
  return 0;
}

void qmcbc_apply_config(const Json::Value &Root) {
  std::string Value;
  // A missing, null, array or object value leaves its flag alone, but any other text assigns it,
  // so "OFF" clears a flag that was on. Running this after qmcbc_parse_args() could therefore undo
  // command-line flags.
  for (const FlagOption &C : ConfigFlags)
    if (configValueText(Root, C.Name, Value))
      *C.Flag = Value.compare(0, 2, "ON") == 0;
  if (configValueText(Root, "CPM_NAME", Value) &&
      Value.compare(0, 4, "NULL") != 0) {
    cpm_name = Value;
    option_cpm = true;
  }
}

bool set_config_option() {
  Json::Value Root;
  ConfigSource Source;
  switch (loadConfigFile("qmcbc", Root, Source)) {
  case ConfigFile::Read: {
    qmcbc_apply_config(Root);
    // These are the keys whose values warnConfigKeys() checks. CPM_NAME is added by hand because
    // it is no flag; the rest follow ConfigFlags. A new key must also enter SuiteKeys, or it is
    // reported as unknown.
    std::vector<const char *> Read = {"CPM_NAME"};
    for (const FlagOption &C : ConfigFlags)
      Read.push_back(C.Name);
    warnConfigKeys("qmcbc", Source, Root, Read);
    return true;
  }
  // No configuration is no error: the variables keep what they held.
  case ConfigFile::Absent:
    return true;
  case ConfigFile::Refused:
    break;
  }
  return false;
}
