// The one compile-settings object of the process. This library is the only
// one that defines the instance function; every other library links it.
#include "AST/CompileOption.h"

using namespace qmcob;

CompileOption *CompileOption::getCompileOptionInstance() {
  static CompileOption *Instance = new CompileOption();
  return Instance;
}
