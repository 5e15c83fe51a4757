// PERFORM: the call of a performed procedure range, the entry into an
// in-line body and the TIMES, UNTIL and VARYING loops around them.
#ifndef QMCOB_CODEGEN_CGSTMTPERFORM_H
#define QMCOB_CODEGEN_CGSTMTPERFORM_H

namespace llvm {
class BasicBlock;
class IndirectBrInst;
class Value;
} // namespace llvm

namespace qmcob {

class Condition;
class PerformStatement;
class PerformVarying;
class ProcedureMarks;

class CGStmtPerform {
public:
  CGStmtPerform() = default;

  void emitStmtPerform(PerformStatement *stmt);
  void emitPerformSimple(PerformStatement *stmt);
  // The out-of-line call sequence; a return continues in `loopBack`, or in
  // the statement's after block when it is null.
  void emitPerformOutOfLine(PerformStatement *stmt, llvm::BasicBlock *loopBack);
  void emitPerformInLine(PerformStatement *stmt);
  void emitPerformTimes(PerformStatement *stmt);
  void emitPerformUntil(PerformStatement *stmt);
  void emitPerformUntilBefore(PerformStatement *stmt);
  void emitPerformUntilAfter(PerformStatement *stmt);
  void emitPerformVarying(PerformStatement *stmt);
  void emitPerformVaryingBefore(PerformStatement *stmt);
  void emitPerformVaryingAfter(PerformStatement *stmt);

  // The "returnAddr" slot of a range end or an in-line PERFORM, made null at
  // function start on first use and recorded on its owner.
  static llvm::Value *getReturnVariable(ProcedureMarks *proc);
  static llvm::Value *getInlineReturnVariable(PerformStatement *stmt);
  // The slot where an out-of-line PERFORM ending at `proc` records the block
  // address it returns to: the return variable, except for a declarative
  // section, whose return variable takes the block address of the
  // declaratives dispatch, so its PERFORMs use a slot "performAddr" of their
  // own.
  static llvm::Value *getPerformVariable(ProcedureMarks *proc);
  static bool isDeclarativeSection(ProcedureMarks *proc);
  // The address of `block`, loaded in the current block from a module
  // constant: the quick instruction selector cannot make a block address,
  // and where it fails the block's code before that point is selected the
  // slow way.
  static llvm::Value *loadBlockAddress(llvm::BasicBlock *block);
  // The range end's return through the perform variable `slot`: an indirect
  // branch whose destinations are the return blocks of every out-of-line
  // PERFORM of the function that records into `slot`, those generated
  // before it and those generated after it.
  static void addRangeExit(llvm::Value *slot, llvm::IndirectBrInst *exit);
  // Forgets the recorded exits and return blocks (a new module).
  static void resetRangeExits();
  // After the module's functions are generated: values that a return block
  // uses but that the range end's branch leaves undominated are kept in
  // stack slots (the jump buffer's return point used to hide that edge).
  static void mendRangeReturns();

private:
  void emitBody(llvm::BasicBlock *loopBack);
  void emitVaryingInit(PerformVarying *phrase);
  void emitVaryingIncrement(PerformVarying *phrase);
  // Evaluates `cond` from the current block and ends the block where the
  // evaluation ends with the branch on it.
  void emitCondBranch(Condition *cond, llvm::BasicBlock *trueBB,
                      llvm::BasicBlock *falseBB);
  llvm::BasicBlock *afterBlock() const;
  llvm::BasicBlock *returnBlock() const;

  PerformStatement *CurrStmt = nullptr;
};

} // namespace qmcob

#endif
