// The code-generation context: the one object of a compilation that the
// checker, the control-flow graph builder, the code generator and the compile
// pipeline share. It owns the LLVM context and module and carries what one
// stage leaves for a later one.
#ifndef QMCOB_ANALYZER_TOPLEVEL_H
#define QMCOB_ANALYZER_TOPLEVEL_H

#include "AST/ASTCommon.h"

#include <list>
#include <memory>
#include <set>
#include <string>

namespace llvm {
class BasicBlock;
class DataLayout;
class Function;
class Instruction;
class LLVMContext;
class Module;
} // namespace llvm

namespace qmcob {

class CFGBlock;
class CFGFunc;
class CGBuilder;
class Program;
class QmcobDebugInfo;
class SourceUnit;

typedef std::list<CFGBlock *> CFGBlockList;
typedef CFGBlockList::iterator CFGBlockListIt;
typedef std::list<int *> ColseqList;
typedef ColseqList::iterator ColseqListIt;

class TopLevel {
public:
  // The process-wide instance; the first call creates it named `name`, later
  // calls ignore the argument. Defined out of line in one library only.
  static TopLevel *getTopLevelInstance(std::string name);

  explicit TopLevel(std::string name);
  TopLevel(const TopLevel &) = delete;
  TopLevel &operator=(const TopLevel &) = delete;

  void setOutputFileName(std::string s) { OutputFileName = std::move(s); }
  std::string getOutputFileName() const { return OutputFileName; }
  void setCurrentTime(std::string s) { CurrentTime = std::move(s); }
  std::string getCurrentTime() const { return CurrentTime; }
  const std::string &getID() const { return ID; }

  llvm::LLVMContext &getLLVMContext() const { return *Context; }
  llvm::Module *getModule() const { return Module; }

  QMCOB_GETSET(llvm::Function *, CurrentFunction, CurrentFunction)
  QMCOB_GETSET(llvm::BasicBlock *, CurrentBlock, CurrentBlock)
  QMCOB_GETSET(CFGBlock *, CurrentCFGBlock, CurrentCFGBlock)
  QMCOB_GETSET(CFGBlock *, CurrentSentenceCFGBlock, CurrentSentenceCFGBlock)
  QMCOB_GETSET(CFGFunc *, CurrentCFGFunction, CurrentCFGFunction)
  QMCOB_SETTER(CGBuilder *, Builder, Builder)
  QMCOB_GETSET(QmcobDebugInfo *, DebugInfo, DebugInfo)

  // Makes the data layout of the module.
  void initDataLayout();
  llvm::DataLayout *getDataLayout() const { return DataLayout.get(); }

  QMCOB_GETSET(int, WordSize, WordSize)
  QMCOB_GETSET(bool, IsMain, IsMain)
  void setCollatingSequenceName(std::string s) {
    CollatingSequenceName = std::move(s);
  }
  std::string getCollatingSequenceName() const { return CollatingSequenceName; }

  QMCOB_GETSET(SourceUnit *, CurrentSourceUnit, CurrentSourceUnit)
  QMCOB_GETSET(Program *, CurrentProgram, CurrentProgram)
  QMCOB_SETTER(DataDescList *, CurrentDescSection, CurrentDescSection)
  QMCOB_GETSET(DataDescList *, CurrentFlatSection, CurrentFlatSection)

  // The in-line PERFORM stack.
  void addPerformAfter(CFGBlock *b) {
    if (!PerformAfter)
      PerformAfter = new CFGBlockList();
    PerformAfter->push_back(b);
  }
  void removePerformAfter() {
    QM_ASSERT(PerformAfter && !PerformAfter->empty(), "NULL Reference");
    PerformAfter->pop_back();
  }
  CFGBlockListIt getPerformAfterEnd() const {
    QM_ASSERT(PerformAfter, "NULL Reference");
    return PerformAfter->end();
  }

  // The collating tables of the ALPHABET clauses, in check order.
  void addColseq(int *table) {
    if (!Colseq)
      Colseq = new ColseqList();
    Colseq->push_back(table);
  }
  ColseqListIt getColseqBegin() const {
    QM_ASSERT(Colseq, "NULL Reference");
    return Colseq->begin();
  }
  size_t getColseqSize() const { return Colseq ? Colseq->size() : 0; }

  QMCOB_GETSET(bool, HaveNextSentence, HaveNextSentence)
  QMCOB_GETSET(llvm::Instruction *, FirstInst, FirstInst)
  QMCOB_GETSET(llvm::Value *, DBCSSpace, DBCSSpace)
  QMCOB_GETSET(llvm::Type *, JmpBufType, JmpBufType)
  QMCOB_GETSET(llvm::Type *, ValistType, ValistType)
  bool getClearPool() const { return ClearPool; }
  QMCOB_GETSET(unsigned, CurrentStmtLine, CurrentStmtLine)

  // UPSI switches and DECIMAL-POINT IS COMMA belong to the outermost program
  // that declares them (nested programs share their container's): they are
  // recorded for the program of the current source unit and answered for it.
  // Without a current source unit the answer is whether any program set it.
  void setHaveUPSI(bool b) { setProgramFlag(UPSIPrograms, HaveUPSI, b); }
  bool getHaveUPSI() const { return programFlag(UPSIPrograms, HaveUPSI); }
  void setIsDecimalPointComma(bool b) {
    setProgramFlag(CommaPrograms, IsDecimalPointComma, b);
  }
  bool getIsDecimalPointComma() const {
    return programFlag(CommaPrograms, IsDecimalPointComma);
  }

  QMCOB_GETSET(CFGFunc *, RptDeclCFGFunction, RptDeclCFGFunction)
  // The report-declaratives function of every program that has one, in the
  // order the graph builder made them; cleared for each module.
  void addRptDeclCFGFunction(CFGFunc *f) { RptDeclCFGFunctions.push_back(f); }
  void clearRptDeclCFGFunctions() { RptDeclCFGFunctions.clear(); }
  const std::list<CFGFunc *> &getRptDeclCFGFunctions() const {
    return RptDeclCFGFunctions;
  }

  // The MOVE statements made for the report declaratives.
  void addStmtToDummyListUsedMove(Statement *s) {
    if (!DummyListUsedMove)
      DummyListUsedMove = new StmtList();
    DummyListUsedMove->push_back(s);
  }
  StmtList *getDummyListUsedMove() const { return DummyListUsedMove; }
  QMCOB_LIST_RANGE(DummyListUsedMove, DummyListUsedMove, StmtListIt,
                   "NULL Reference")

  QMCOB_GETSET(llvm::Value *, TraceFlag, TraceFlag)

  // `name` in the symbol table of `fn`; without `fn`, in the current
  // function, then (when `searchModule`) among the module's globals.
  llvm::Value *lookupSymbol(const std::string &name, bool searchModule,
                            llvm::Function *fn = nullptr) const;

private:
  typedef std::set<const SourceUnit *> UnitSet;
  const SourceUnit *currentOutermostUnit() const;
  void setProgramFlag(UnitSet &units, bool &any, bool b);
  bool programFlag(const UnitSet &units, bool any) const;

  std::string OutputFileName;
  std::string CurrentTime = "0000000000000000";
  std::string ID;
  std::unique_ptr<llvm::LLVMContext> Context;
  llvm::Module *Module;
  llvm::Function *CurrentFunction = nullptr;
  llvm::BasicBlock *CurrentBlock = nullptr;
  CFGBlock *CurrentCFGBlock = nullptr;
  CFGBlock *CurrentSentenceCFGBlock = nullptr;
  CFGFunc *CurrentCFGFunction = nullptr;
  CGBuilder *Builder = nullptr;
  QmcobDebugInfo *DebugInfo = nullptr;
  std::unique_ptr<llvm::DataLayout> DataLayout;
  int WordSize = 0;
  bool IsMain = false;
  std::string CollatingSequenceName;
  SourceUnit *CurrentSourceUnit = nullptr;
  Program *CurrentProgram = nullptr;
  DataDescList *CurrentDescSection = nullptr;
  DataDescList *CurrentFlatSection = nullptr;
  CFGBlockList *PerformAfter = nullptr;
  ColseqList *Colseq = nullptr;
  bool HaveNextSentence = false;
  llvm::Instruction *FirstInst = nullptr;
  llvm::Value *DBCSSpace = nullptr;
  llvm::Type *JmpBufType = nullptr;
  llvm::Type *ValistType = nullptr;
  bool ClearPool = false;
  unsigned CurrentStmtLine = 0;
  bool HaveUPSI = false;
  bool IsDecimalPointComma = false;
  UnitSet UPSIPrograms;
  UnitSet CommaPrograms;
  CFGFunc *RptDeclCFGFunction = nullptr;
  std::list<CFGFunc *> RptDeclCFGFunctions;
  StmtList *DummyListUsedMove = nullptr;
  llvm::Value *TraceFlag = nullptr;
};

} // namespace qmcob

#endif
