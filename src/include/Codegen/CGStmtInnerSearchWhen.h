// The test of one WHEN phrase of SEARCH and SEARCH ALL.
#ifndef QMCOB_CODEGEN_CGSTMTINNERSEARCHWHEN_H
#define QMCOB_CODEGEN_CGSTMTINNERSEARCHWHEN_H

namespace qmcob {

class InnerSearchWhenStatement;

class CGStmtInnerSearchWhen {
public:
  void emitStmtInnerSearchWhen(InnerSearchWhenStatement *stmt);
};

} // namespace qmcob

#endif
