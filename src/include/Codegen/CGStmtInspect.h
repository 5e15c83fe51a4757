// INSPECT: one call of the runtime's INSPECT routine per TALLYING counter
// and for the replacements.
#ifndef QMCOB_CODEGEN_CGSTMTINSPECT_H
#define QMCOB_CODEGEN_CGSTMTINSPECT_H

namespace qmcob {

class InspectStatement;

class CGStmtInspect {
public:
  void emitStmtInspect(InspectStatement *stmt);
};

} // namespace qmcob

#endif
