// CANCEL and the first-call images: every entry of a called program keeps
// an image of its WORKING-STORAGE records as the first entry found them, its
// CANCEL_ function copies the images back, and CANCEL calls that function.
#ifndef QMCOB_CODEGEN_CGSTMTCANCEL_H
#define QMCOB_CODEGEN_CGSTMTCANCEL_H

namespace qmcob {

class CancelStatement;
class CFGFunc;
class DataDescription;
class Expression;

class CGStmtCancel {
public:
  void emitStmtCancel(CancelStatement *stmt);
  void excuteStmtCancel(Expression *name);
  // The "CANCEL_" function of a program, generated after its body.
  void codegenCancelFunction(CFGFunc *func);
  void codegenCancelFuncBody(DataDescription *first, DataDescription *last,
                             bool withValue);
  // The image calls at the entry of the current program.
  void codegenMallocCancel();
  void callFuncMallocCancel(DataDescription *first, DataDescription *last,
                            bool withValue);
};

} // namespace qmcob

#endif
