// The generator of the OS/VS ON statement: branches on the condition that
// the checker built over the statement's execution counter.
#ifndef QMCOB_CODEGEN_CGSTMTOSVS_H
#define QMCOB_CODEGEN_CGSTMTOSVS_H

#include "AST/StatementOther.h"

namespace qmcob {

class CGStmtOsvs {
public:
  CGStmtOsvs() {}
  ~CGStmtOsvs() {}

  void emitStmtOn(OnStatement *stmt);
};

} // namespace qmcob

#endif
