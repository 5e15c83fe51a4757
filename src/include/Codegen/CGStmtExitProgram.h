// EXIT PROGRAM: returns exactly like GOBACK.
#ifndef QMCOB_CODEGEN_CGSTMTEXITPROGRAM_H
#define QMCOB_CODEGEN_CGSTMTEXITPROGRAM_H

namespace qmcob {

class ExitProgramStatement;

class CGStmtExitProgram {
public:
  void emitStmtExitProgram(ExitProgramStatement *stmt);
};

} // namespace qmcob

#endif
