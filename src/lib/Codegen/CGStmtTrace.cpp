// The procedure trace: a line per entry into a paragraph or section, always
// with "--force-trace", while READY TRACE is in effect with "--trace".
#include "Codegen/CGStmtTrace.h"

#include "AST/CompileOption.h"
#include "AST/DivisionIdentification.h"
#include "AST/Program.h"
#include "AST/StatementOther.h"
#include "CGControlFlow.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/LiteralPool.h"

#include "llvm/IR/Constants.h"

using namespace llvm;

namespace qmcob {

namespace {

// The PROGRAM-ID of the program being generated.
std::string programName() {
  SourceUnit *unit = getTop()->getCurrentSourceUnit();
  // A missing link anywhere in this chain gives an empty name, so a forced trace of PARA then
  // prints "::PARA".
  if (!unit || !unit->getIDDivision() ||
      !unit->getIDDivision()->getProgramIDPara() ||
      !unit->getIDDivision()->getProgramIDPara()->getProgramName())
    return "";
  return unit->getIDDivision()->getProgramIDPara()->getProgramName()
      ->getWordData();
}

// Emits a store that takes effect when the program runs, not while it is compiled. The test in
// emitStmtTrace takes 1 alone as on. Without a declared flag it reports an internal error and
// emits no store.
void storeTraceFlag(unsigned v) {
  Value *flag = getTop()->getTraceFlag();
  if (!flag) {
    codegenInternalError("internal: the trace flag is not declared");
    return;
  }
  emitStore(ConstantInt::get(Type::getInt8Ty(getCtx()), v), flag, 1);
}

} // namespace

void CGStmtTrace::emitProcedureOutput(const std::string &text) {
  std::string withNul = text;
  // The call passes a pointer and no length, so the text carries its own end: PARA is pooled as
  // five bytes.
  withNul.push_back('\0');
  Value *str = LiteralPool::getLiteralPool()->lookup(withNul);
  QmcobTracePrint().callFunc({str});
}

void CGStmtTrace::emitStmtTrace(CFGBlock &block) {
  if (block.getBlockType() != CFG_BLOCK_PROCEDURE)
    return;
  CompileOption *opts = CompileOption::getCompileOptionInstance();
  // Tested before isTraceOn, so the forced form wins when both are set, and it neither needs nor
  // reads the flag.
  if (opts->isForceTrace()) {
    emitProcedureOutput(programName() + "::" + block.getName());
    return;
  }
  if (!opts->isTraceOn())
    return;
  Value *flag = getTop()->getTraceFlag();
  if (!flag) {
    codegenInternalError("internal: the trace flag is not declared");
    return;
  }
  BasicBlock *thenBB = createBlockAfter("qmdummy_trace_then", currentBlock());
  BasicBlock *endBB = createBlockAfter("qmdummy_trace_end", nullptr);
  Value *on = emitLoad(Type::getInt8Ty(getCtx()), flag, 1);
  emitCondBr(new ICmpInst(*currentBlock(), ICmpInst::ICMP_EQ, on,
                          ConstantInt::get(Type::getInt8Ty(getCtx()), 1)),
             thenBB, endBB);
  setCurrent(thenBB);
  emitProcedureOutput(block.getName());
  emitBr(endBB);
  // Both paths meet here. Leaving thenBB current would put the code that follows after its branch,
  // and the untraced path would miss it.
  setCurrent(endBB);
}

void CGStmtTrace::emitStmtReadyTrace(ReadyTraceStatement *) {
  storeTraceFlag(1);
}

void CGStmtTrace::emitStmtResetTrace(ResetTraceStatement *) {
  storeTraceFlag(0);
}

} // namespace qmcob
