// STRING: one call of the runtime's STRING routine.
#ifndef QMCOB_CODEGEN_CGSTMTSTRING_H
#define QMCOB_CODEGEN_CGSTMTSTRING_H

namespace qmcob {

class StringStatement;

class CGStmtString {
public:
  void emitStmtString(StringStatement *stmt);
};

} // namespace qmcob

#endif
