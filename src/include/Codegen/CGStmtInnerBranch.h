// The never-taken branch that keeps the declarative sections reachable.
#ifndef QMCOB_CODEGEN_CGSTMTINNERBRANCH_H
#define QMCOB_CODEGEN_CGSTMTINNERBRANCH_H

namespace qmcob {

class InnerBranchStatement;

class CGStmtInnerBranch {
public:
  void emitStmtInnerBranch(InnerBranchStatement *stmt);
};

} // namespace qmcob

#endif
