// The code generation driver: turns the control-flow graph of a module into
// the LLVM functions of its programs, their entry and exit frame, their
// CANCEL functions and, for an executable, "main".
#ifndef QMCOB_CODEGEN_CGBUILDER_H
#define QMCOB_CODEGEN_CGBUILDER_H

#include <string>

namespace llvm {
class Function;
class IRBuilderBase;
} // namespace llvm

namespace qmcob {

class CFGFunc;
class CFGModule;
class Statement;

class CGBuilder {
public:
  explicit CGBuilder(bool createMain) : CreateMain(createMain) {}

  // Generates every program of the module into the compile context's LLVM
  // module. False after an internal message when a statement has no
  // generator yet.
  bool Codegen(CFGModule *module);

  const std::string &getErrorText() const { return ErrorText; }

private:
  bool emitProgram(CFGFunc *func, bool isMainProgram);
  bool emitStatement(llvm::IRBuilderBase &b, llvm::Function *fn,
                     Statement *stmt);
  void makeSetjmpForExit(llvm::IRBuilderBase &b, llvm::Function *fn);
  void emitGoback(llvm::IRBuilderBase &b, llvm::Function *fn);
  void emitStopRun(llvm::IRBuilderBase &b, llvm::Function *fn);
  void emitMain(llvm::Function *program);
  void emitDebugInfo(CFGModule &module);

  bool CreateMain;
  std::string ErrorText;
};

} // namespace qmcob

#endif
