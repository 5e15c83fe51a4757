// EXIT PERFORM: the branch out of the innermost in-line PERFORM.
#ifndef QMCOB_CODEGEN_CGSTMTEXITPERFORM_H
#define QMCOB_CODEGEN_CGSTMTEXITPERFORM_H

namespace qmcob {

class ExitPerformStatement;

class CGStmtExitPerform {
public:
  void emitStmtExitPerform(ExitPerformStatement *stmt);
};

} // namespace qmcob

#endif
