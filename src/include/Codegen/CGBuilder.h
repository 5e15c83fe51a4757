// The code generation driver: turns the control-flow graph of a module into
// the contents of the compile context's LLVM module: the module-wide
// declarations, the storage of the data items, the function of every program
// with its entry and exit frame, its blocks and statements, and its CANCEL
// function. The report-declaratives generator uses CodegenBlock and
// CodegenStmt for the blocks of its own function.
#ifndef QMCOB_CODEGEN_CGBUILDER_H
#define QMCOB_CODEGEN_CGBUILDER_H

#include <list>
#include <string>
#include <vector>

namespace llvm {
class BasicBlock;
class Value;
} // namespace llvm

namespace qmcob {

class CFGBlock;
class CFGFunc;
class CFGGraph;
class CFGModule;
class Parameter;
class Statement;

class CGBuilder {
public:
  explicit CGBuilder(bool createMain) : CreateMain(createMain) {}

  bool getCreateMain() const { return CreateMain; }
  void setCreateMain(bool b) { CreateMain = b; }

  // Generates the whole module. False when the compilation stops on an
  // internal message (getErrorText); the module is then not to be written.
  bool Codegen(CFGModule &module);
  // The blocks of one program, into the current function.
  void CodegenBody(CFGGraph &graph);
  // The elements of one block; its LLVM block must be current.
  void CodegenBlock(CFGBlock &block);
  // One statement at the end of the current block.
  void CodegenStmt(Statement *stmt);

  // The entry and exit frame of the current program (in its first block).
  void makeSetjmpForExit();
  // The entry-point switch of a program with entry points.
  void setParamsWithVaArgs(CFGFunc *func);
  // The USING items of a main program, which is run from the command line.
  void bindMainUsing(CFGFunc &func);
  // Reads one USING list from the variable argument list `ap`.
  llvm::Value *setParamsWithVaArgs(llvm::Value *ap,
                                   std::list<Parameter *> *params);

  // True once a statement or declaration stopped the compilation.
  bool hasFailed() const { return !ErrorText.empty(); }
  const std::string &getErrorText() const { return ErrorText; }
  // True when the error is a diagnostic line about the source.
  bool isSourceError() const { return SourceError; }

private:
  // Records the first internal message; generation stops at the next
  // statement or program boundary.
  void fail(const std::string &text);
  void emitCancelFunction(CFGFunc &func,
                          const std::vector<CFGFunc *> &contained);
  void restoreInitialState(CFGFunc &func);
  void emitProgramEnter(CFGFunc &func);
  void boundBlockLength();

  bool CreateMain;
  CFGModule *Module = nullptr;
  std::string ErrorText;
  bool SourceError = false;
  // The block statements were last emitted into, and how many.
  llvm::BasicBlock *CountedBlock = nullptr;
  unsigned StmtsInBlock = 0;
};

} // namespace qmcob

#endif
