// The compile settings instance for test programs built without the
// conversion library.
#include "AST/CompileOption.h"

qmcob::CompileOption *qmcob::CompileOption::getCompileOptionInstance() {
  static CompileOption *Instance = new CompileOption();
  return Instance;
}
