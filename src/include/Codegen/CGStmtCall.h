// CALL: the target found through a procedure pointer, a data item holding
// the program name or a literal (a weak symbol first, then the runtime's
// search), the ON EXCEPTION / NOT ON EXCEPTION blocks, the arguments BY
// REFERENCE, CONTENT and VALUE, and RETURN-CODE or the RETURNING item.
#ifndef QMCOB_CODEGEN_CGSTMTCALL_H
#define QMCOB_CODEGEN_CGSTMTCALL_H

#include <functional>
#include <string>
#include <vector>

namespace llvm {
class Constant;
class FunctionType;
class PointerType;
class Value;
} // namespace llvm

namespace qmcob {

class CallStatement;
class CFGFunc;
class Expression;
class QmcobOperand;

class CGStmtCall {
public:
  // The program of this compilation that a CALL or CANCEL of the literal
  // `name` in the current program reaches by the nesting rules, or null;
  // `known` tells whether the compilation has a program of that name.
  static CFGFunc *visibleProgram(const std::string &name, bool &known);
  // The contained programs the current program can see, the nearest one of
  // each name.
  static std::vector<CFGFunc *> visibleContained();
  // For a program name held in a data item (the operand `op`): `target` of
  // the program of `contained` of that name, else what `search` finds at
  // run time (it sets the operand's length to 1 when found), as a `ty`;
  // `found` becomes the i32 1 or 0.
  static llvm::Value *
  namedTarget(QmcobOperand *op, llvm::PointerType *ty,
              const std::vector<CFGFunc *> &contained,
              const std::function<llvm::Constant *(CFGFunc &)> &target,
              const std::function<llvm::Value *()> &search,
              llvm::Value *&found);

  // The entry, as a byte pointer, of the program that `name` (a literal or
  // a data item holding the name) gives, found as a CALL of a data item
  // holding that name finds it: a contained program the current program
  // can see, else the runtime's search of the process and of the modules it
  // can load. A name no program answers to ends the run as such a CALL does
  // (SET TO ENTRY).
  static llvm::Value *entryOf(Expression *name);

  void emitStmtCall(CallStatement *stmt);
  void emitStmtCallPointer(CallStatement *stmt);
  void emitStmtCallOther(CallStatement *stmt);
  void emitStmtCallLiteral(CallStatement *stmt);
  void processStmtCall(CallStatement *stmt, llvm::Value *callee,
                       llvm::Value *found);
  void processStmtCallLiteral(CallStatement *stmt, llvm::Value *callee,
                              llvm::Value *present);
  void processStmtCallInst(CallStatement *stmt, llvm::Value *callee);
  void emitQmdebugStart(CallStatement *stmt);

private:
  // The variadic type every callee is called through.
  llvm::FunctionType *calleeType(CallStatement *stmt);
  QmcobOperand *nameOperand(CallStatement *stmt);
  // The runtime's search by the name the procedure expression holds; sets
  // `found` to the i1 outcome.
  llvm::Value *searchByName(CallStatement *stmt, llvm::Value *&found);
  // A not-found block: the message and the abnormal end, unless the
  // statement has an ON EXCEPTION or ON OVERFLOW phrase.
  void notFound(CallStatement *stmt);
  bool hasExceptionPhrase(CallStatement *stmt);
};

} // namespace qmcob

#endif
