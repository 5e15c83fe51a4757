// The one definition of the option variables, shared by compile() and qmcbc.
#include "CompileOptions.h"

// Expands the one flag list twice, to define the flags and to reset them, so a flag added to
// QMCBC_OPTION_FLAGS gets both.
#define QMCBC_DEFINE_FLAG(Name, Default) bool Name = Default;
QMCBC_OPTION_FLAGS(QMCBC_DEFINE_FLAG)
#undef QMCBC_DEFINE_FLAG

char *input_file_name = nullptr;
char *output_file_name = nullptr;
char *output_module_name = nullptr;
char *object_file_name = nullptr;
char *temps_folder = nullptr;
char object_level = ' ';
int option_yearwindow = 0;
std::string cpm_name;

void qmcbc_reset_options() {
#define QMCBC_RESET_FLAG(Name, Default) Name = Default;
  QMCBC_OPTION_FLAGS(QMCBC_RESET_FLAG)
#undef QMCBC_RESET_FLAG
  input_file_name = nullptr;
  // Pointers are dropped, not freed, since they point into argv. A variable outside the flag list
  // needs its own line here.
  output_file_name = nullptr;
  output_module_name = nullptr;
  object_file_name = nullptr;
  temps_folder = nullptr;
  object_level = ' ';
  option_yearwindow = 0;
  cpm_name.clear();
}
