// CANCEL and the first-call images: every entry of a called program keeps
// an image of each of its WORKING-STORAGE records as the first entry found
// them (records need not lie next to each other in memory), its
// CANCEL_ function closes its open files and copies the images back, for
// it and every program it contains, and CANCEL calls that function.
// The exit of an initial program also closes the files that it and the
// programs it contains left open.
#ifndef QMCOB_CODEGEN_CGSTMTCANCEL_H
#define QMCOB_CODEGEN_CGSTMTCANCEL_H

#include <vector>

namespace llvm {
class Function;
} // namespace llvm

namespace qmcob {

class CancelStatement;
class CFGFunc;
class DataDescription;
class Expression;
class SourceUnit;

class CGStmtCancel {
public:
  void emitStmtCancel(CancelStatement *stmt);
  void excuteStmtCancel(Expression *name);
  // The "CANCEL_" function of a program and its restore function,
  // generated after its body; `contained` are the programs it directly
  // contains, which CANCEL restores with it.
  void codegenCancelFunction(CFGFunc *func,
                             const std::vector<CFGFunc *> &contained);
  // The function that puts a program and every program it contains back
  // into their initial state, as CANCEL does (an initial program's entry
  // calls it): first-call images copied back, altered GO TOs reset.
  static llvm::Function *restoreFunction(CFGFunc &func);
  // The copy-back of record `index` of a group; the last record of a
  // group is copied up to its current size.
  void codegenCancelFuncBody(DataDescription *record, unsigned index,
                             bool withValue, bool last);
  // The image calls at the entry of the current program.
  void codegenMallocCancel();
  // The image call of record `index` of the group with or without VALUE.
  void callFuncMallocCancel(DataDescription *record, unsigned index,
                            bool withValue);

  // A program with IS INITIAL.
  static bool isInitialProgram(const SourceUnit *unit);
  // The function of a program that closes its files still open (not
  // EXTERNAL ones) and calls that of each program in `contained`, for
  // CANCEL and the exit of an initial program; generated after its body.
  // No FILE STATUS item changes and no declarative runs.
  void codegenCloseFilesFunction(CFGFunc &func,
                                 const std::vector<CFGFunc *> &contained);
  // GOBACK and EXIT PROGRAM of an initial program: the call of that
  // function.
  void emitInitialExit();

private:
  static llvm::Function *closeFilesFunction(CFGFunc &func);
};

} // namespace qmcob

#endif
