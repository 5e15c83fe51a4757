// EXIT PROGRAM: the same return as GOBACK, in a main program as in a called
// one.
#include "Codegen/CGStmtExitProgram.h"

#include "Codegen/CGStmtGoback.h"

namespace qmcob {

void CGStmtExitProgram::emitStmtExitProgram(ExitProgramStatement *) {
  CGStmtGoback().emitStmtGoback(nullptr);
}

} // namespace qmcob
