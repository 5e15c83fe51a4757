// STOP RUN and STOP literal. STOP RUN is also the end of the run unit that
// other generators call for an abnormal end.
#ifndef QMCOB_CODEGEN_CGSTMTSTOP_H
#define QMCOB_CODEGEN_CGSTMTSTOP_H

#include <string>

namespace llvm {
class Function;
class Value;
}

namespace qmcob {

class LiteralExpression;
class StopStatement;

class CGStmtStop {
public:
  void emitStmtStop(StopStatement *stmt);
  // Finalizes the current program and jumps to the main program's exit
  // frame with 1 (normal end of the run unit) or 255 (`abnormal`). Without
  // the flag the block stays open; with it the block is closed by a return
  // that never runs, and the caller continues in a block of its own.
  void emitStopRun(bool abnormal);
  // The abnormal end with its cause: the runtime names the program and the
  // cause (and the status of the file whose control block `fcd` is, when
  // given) on standard error, then the run ends as by emitStopRun(true).
  void emitAbnormalEnd(const std::string &cause, llvm::Value *fcd = nullptr);
  // The same with the cause's text (an i8*) chosen at run time.
  void emitAbnormalEnd(llvm::Value *cause, llvm::Value *fcd);
  // The current program's abnormal end, void (i8* cause, i8* fcd): an
  // internal function of the module that does not return.
  llvm::Function *abnormalEndFunction();
  // The current program's end at a subscript or count out of its range,
  // void (i8* item name, i64 value): the runtime reports the value and that
  // the run ends, then the run ends as by emitStopRun(true).
  llvm::Function *overIndexFunction();
  // The same for a value that may pass 64 bits, void (i8* item name, i64
  // value saturated, i8* operand of its decimal number or null, i64 base,
  // i32 down): the runtime names base + the number (base - the number when
  // down) by all its digits.
  llvm::Function *overIndexDecimalFunction();
  // Closes the current block with a return of `fn` that never runs.
  void closeWithReturn(llvm::Function *fn);
  // Shows the literal and waits for one line of operator input.
  void emitStopLiteral(LiteralExpression *literal);
};

} // namespace qmcob

#endif
