// CALL: the target found through a procedure pointer, a data item holding
// the program name or a literal (a weak symbol first, then the runtime's
// search), the ON EXCEPTION / NOT ON EXCEPTION blocks, the arguments BY
// REFERENCE, CONTENT and VALUE, and RETURN-CODE or the RETURNING item.
#ifndef QMCOB_CODEGEN_CGSTMTCALL_H
#define QMCOB_CODEGEN_CGSTMTCALL_H

namespace llvm {
class FunctionType;
class Value;
} // namespace llvm

namespace qmcob {

class CallStatement;

class CGStmtCall {
public:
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
