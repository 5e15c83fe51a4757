// The report declaratives function of a program: its USE BEFORE REPORTING
// sections in one internal function "qmdummy_rpt_decl_func" (i64 (i32
// use_index)), which the report writer runtime calls before it prints a
// group with a use index and which answers whether the group is suppressed.
#ifndef QMCOB_CODEGEN_RPTDECLARATIVES_H
#define QMCOB_CODEGEN_RPTDECLARATIVES_H

#include <string>

namespace llvm {
class Function;
} // namespace llvm

namespace qmcob {

class CFGBlock;
class CFGFunc;
class CFGGraph;
class CGBuilder;
class SourceUnit;

class RptDeclaratives {
public:
  RptDeclaratives() {}
  ~RptDeclaratives() {}

  // Forgets the pointer globals of the previous module.
  static void reset();
  // The program whose code is being generated.
  static SourceUnit *currentProgram();
  // The declaratives function of the program being generated, declared on
  // first use; null when the program has no report declaratives.
  static llvm::Function *getDeclFuncForCurrentProgram();
  // Stores the addresses of the program's frame items into the pointer
  // globals through which its declaratives reach them.
  static void storeFrameItems();

  // Generates the function of every program that has report declaratives;
  // the internal message that stopped it, or an empty text.
  std::string emitRptDeclaratives();
  llvm::Function *emitRptDeclFuncProtoTy(CFGFunc &cfg);
  std::string CodegenDeclBody(CFGGraph &graph);
  void makeBasicInfo();
};

} // namespace qmcob

#endif
