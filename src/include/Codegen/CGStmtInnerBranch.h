// The never-taken branch that keeps the declarative sections reachable, and
// the run of a GLOBAL declarative that a contained program asks for.
#ifndef QMCOB_CODEGEN_CGSTMTINNERBRANCH_H
#define QMCOB_CODEGEN_CGSTMTINNERBRANCH_H

namespace qmcob {

class InnerBranchStatement;

class CGStmtInnerBranch {
public:
  void emitStmtInnerBranch(InnerBranchStatement *stmt);

private:
  void emitUseRequest(InnerBranchStatement *stmt);
};

} // namespace qmcob

#endif
