// GO TO and GO TO ... DEPENDING ON: branches to the start blocks of
// paragraphs and sections.
#ifndef QMCOB_CODEGEN_CGSTMTGOTO_H
#define QMCOB_CODEGEN_CGSTMTGOTO_H

namespace qmcob {

class GotoStatement;

class CGStmtGoto {
public:
  void emitStmtGoto(GotoStatement *stmt);
  void emitUnconditionalGoto(GotoStatement *stmt);
  void emitConditionalGoto(GotoStatement *stmt);
};

} // namespace qmcob

#endif
