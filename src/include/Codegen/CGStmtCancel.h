// CANCEL and the first-call images: every entry of a called program keeps
// an image of each of its WORKING-STORAGE records as the first entry found
// them (records need not lie next to each other in memory), its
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
  // The copy-back of record `index` of a group; the last record of a
  // group is copied up to its current size.
  void codegenCancelFuncBody(DataDescription *record, unsigned index,
                             bool withValue, bool last);
  // The image calls at the entry of the current program.
  void codegenMallocCancel();
  // The image call of record `index` of the group with or without VALUE.
  void callFuncMallocCancel(DataDescription *record, unsigned index,
                            bool withValue);
};

} // namespace qmcob

#endif
