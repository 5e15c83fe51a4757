// The control-flow graph handed from the graph builder to the code
// generator: a module of functions, each a graph of named blocks that hold
// statements and declarations in order and are tied together by a fixed set
// of links. Everything is allocated once per compilation and never freed.
#ifndef QMCOB_ANALYZER_CFG_CFG_H
#define QMCOB_ANALYZER_CFG_CFG_H

#include <list>
#include <map>
#include <string>
#include <vector>

#include "AST/ASTCommon.h"

namespace llvm {
class BasicBlock;
class Function;
} // namespace llvm

namespace qmcob {

class ProcedureMarks;
class Returning;
class CFGBlock;
class CFGElem;
class CFGEntry;
class CFGFunc;
class CFGGraph;

typedef std::list<CFGBlock *> CFGBlockList;
typedef CFGBlockList::iterator CFGBlockListIt;
typedef std::list<CFGElem *> CFGElemList;
typedef CFGElemList::iterator CFGElemListIt;
typedef std::list<CFGFunc *> CFGFuncList;
typedef CFGFuncList::iterator CFGFuncListIt;
typedef std::list<CFGEntry *> CFGEntryList;
typedef CFGEntryList::iterator CFGEntryListIt;

enum CFGBlockType : std::uint32_t {
  CFG_BLOCK_ORDINARY = 0,
  // The first block of a paragraph, or of a section outside the declaratives.
  CFG_BLOCK_PROCEDURE = 1
};

// The root: the functions of every program and the WORKING-STORAGE items of
// all of them, which become module-level globals.
class CFGModule {
public:
  explicit CFGModule(std::string name) : Name(std::move(name)) {}

  const std::string &getName() const { return Name; }
  void insertGlobalVar(DataDescListIt first, DataDescListIt last) {
    GlobalVars.insert(GlobalVars.end(), first, last);
  }
  DataDescListIt getGlobalVarBegin() { return GlobalVars.begin(); }
  DataDescListIt getGlobalVarEnd() { return GlobalVars.end(); }
  size_t getGlobalVarSize() const { return GlobalVars.size(); }

  void addFunc(CFGFunc *f) { Funcs.push_back(f); }
  CFGFuncListIt getFuncListBegin() { return Funcs.begin(); }
  CFGFuncListIt getFuncListEnd() { return Funcs.end(); }
  size_t getFuncListSize() const { return Funcs.size(); }

private:
  std::string Name;
  DataDescList GlobalVars;
  CFGFuncList Funcs;
};

// One program, or the function that runs the USE BEFORE REPORTING
// procedures.
class CFGFunc {
public:
  CFGFunc(std::string name, CFGModule *module)
      : Name(std::move(name)), Module(module) {}

  // The name of the function's module symbols; a contained program whose
  // PROGRAM-ID another program of the source also has gets a unique one.
  const std::string &getName() const { return Name; }
  // The PROGRAM-ID as the messages of the run name the program.
  const std::string &getProgramName() const {
    return ProgramName.empty() ? Name : ProgramName;
  }
  void setProgramName(std::string name) { ProgramName = std::move(name); }
  CFGModule *getModule() const { return Module; }

  // Inserts the range at the front of the parameter list.
  void insertParams(ParamListIt first, ParamListIt last) {
    Params.insert(Params.begin(), first, last);
  }
  size_t getParamListSize() const { return Params.size(); }
  ParamListIt getParamListBegin() { return Params.begin(); }
  ParamListIt getParamListEnd() { return Params.end(); }

  QMCOB_GETSET(SourceUnit *, SourceUnit, Unit)
  QMCOB_GETSET(Returning *, Returning, Return)
  QMCOB_GETSET(CFGGraph *, Body, Body)
  QMCOB_GETSET(llvm::Function *, LLVMFunction, LLVMFunc)

  void addEntry(CFGEntry *e) { Entries.push_back(e); }
  size_t getEntryListSize() const { return Entries.size(); }
  CFGEntryListIt getEntryListBegin() { return Entries.begin(); }
  CFGEntryListIt getEntryListEnd() { return Entries.end(); }

  // Only the report-declaratives function has a section list; the 1-based
  // position of a section is its dispatch number.
  void setSectionList(SectList *l) { Sections = l; }
  size_t getSectionListSize() const { return Sections ? Sections->size() : 0; }
  SectListIt getSectionListBegin() const {
    QM_ASSERT(Sections, "NULL Reference");
    return Sections->begin();
  }
  SectListIt getSectionListEnd() const {
    QM_ASSERT(Sections, "NULL Reference");
    return Sections->end();
  }

  // Only the report-declaratives function: the blocks at the ends of USE
  // sections that go on to the next section (their Next block) while a
  // PERFORM ending in a later section is under way, and else return to
  // the report writer. They form one chain in list order: each tests the
  // ends in the sections up to the next one's section (`Ends`), and the
  // blocks after it test the rest, so that every end is tested once.
  struct SectionReturn {
    size_t Place;
    std::vector<ProcedureMarks *> Ends;
  };
  void addSectionReturn(CFGBlock *block, std::vector<ProcedureMarks *> ends) {
    SectionReturns.emplace(
        block, SectionReturn{SectionReturns.size(), std::move(ends)});
  }
  const SectionReturn *getSectionReturn(CFGBlock *b) const {
    auto found = SectionReturns.find(b);
    return found == SectionReturns.end() ? nullptr : &found->second;
  }
  size_t getSectionReturnSize() const { return SectionReturns.size(); }

private:
  std::string Name;
  std::string ProgramName;
  ParamList Params;
  Returning *Return = nullptr;
  CFGGraph *Body = nullptr;
  CFGModule *Module;
  llvm::Function *LLVMFunc = nullptr;
  SourceUnit *Unit = nullptr;
  CFGEntryList Entries;
  SectList *Sections = nullptr;
  std::map<CFGBlock *, SectionReturn> SectionReturns;
};

// One ENTRY point of a program.
class CFGEntry {
public:
  CFGEntry(std::string name, std::string procName, int entryNo)
      : Name(std::move(name)), ProcName(std::move(procName)),
        EntryNo(entryNo) {}

  const std::string &getName() const { return Name; }
  const std::string &getProcName() const { return ProcName; }
  int getEntryNo() const { return EntryNo; }

  void insertParams(ParamListIt first, ParamListIt last) {
    Params.insert(Params.begin(), first, last);
  }
  size_t getParamListSize() const { return Params.size(); }
  ParamListIt getParamListBegin() { return Params.begin(); }
  ParamListIt getParamListEnd() { return Params.end(); }

  QMCOB_GETSET(Returning *, Returning, Return)
  QMCOB_GETSET(CFGBlock *, EntryBlock, EntryBlock)
  QMCOB_GETSET(CFGFunc *, Func, Func)

private:
  std::string Name;
  std::string ProcName;
  ParamList Params;
  Returning *Return = nullptr;
  CFGBlock *EntryBlock = nullptr;
  CFGFunc *Func = nullptr;
  int EntryNo;
};

// The blocks of one function in layout order.
class CFGGraph {
public:
  CFGGraph() = default;

  // A new block of this graph, appended to the layout.
  CFGBlock *createBlock(std::string name);
  // Appends a block constructed elsewhere.
  void addBlock(CFGBlock *b) { Blocks.push_back(b); }
  CFGBlockListIt getBlockListBegin() { return Blocks.begin(); }
  CFGBlockListIt getBlockListEnd() { return Blocks.end(); }
  size_t getBlockListSize() const { return Blocks.size(); }
  CFGBlock *getLastBlock() const {
    return Blocks.empty() ? nullptr : Blocks.back();
  }

private:
  CFGBlockList Blocks;
};

// Declares the setter `add<Name>Block` and reader `get<Name>Block` of a link.
#define QMCOB_CFG_LINK(Name)                                                   \
  void add##Name##Block(CFGBlock *b) { Name = b; }                             \
  CFGBlock *get##Name##Block() const { return Name; }

// One named block: its elements in execution order and its links.
class CFGBlock {
public:
  CFGBlock(std::string name, CFGGraph *graph)
      : Name(std::move(name)), Graph(graph) {}

  const std::string &getName() const { return Name; }
  CFGGraph *getGraph() const { return Graph; }

  void addCFGElemStmt(Statement *s);
  void addCFGElemDecl(DataDescription *d);
  void addCFGElemFileDecl(FileDescription *f);
  void addCFGElemReportDecl(ReportDescription *r);
  CFGElemListIt getElemListBegin() { return Elems.begin(); }
  CFGElemListIt getElemListEnd() { return Elems.end(); }
  size_t getElemListSize() const { return Elems.size(); }

  QMCOB_GETSET(bool, HaveTerminator, HaveTerminator)
  QMCOB_GETSET(CFGBlockType, BlockType, BlockType)
  QMCOB_GETSET(llvm::BasicBlock *, LLVMBlock, LLVMBlock)

  QMCOB_CFG_LINK(Successor)
  QMCOB_CFG_LINK(Then)
  QMCOB_CFG_LINK(Else)
  QMCOB_CFG_LINK(End)
  QMCOB_CFG_LINK(Next)
  QMCOB_CFG_LINK(OnSize)
  QMCOB_CFG_LINK(NotOnSize)
  QMCOB_CFG_LINK(Inline)
  QMCOB_CFG_LINK(After)
  QMCOB_CFG_LINK(Return)

private:
  std::string Name;
  CFGElemList Elems;
  bool HaveTerminator = false;
  CFGGraph *Graph;
  llvm::BasicBlock *LLVMBlock = nullptr;
  CFGBlock *Successor = nullptr;
  CFGBlock *Then = nullptr;
  CFGBlock *Else = nullptr;
  CFGBlock *End = nullptr;
  CFGBlock *Next = nullptr;
  CFGBlock *OnSize = nullptr;
  CFGBlock *NotOnSize = nullptr;
  CFGBlock *Inline = nullptr;
  CFGBlock *After = nullptr;
  CFGBlock *Return = nullptr;
  CFGBlockType BlockType = CFG_BLOCK_ORDINARY;
};

#undef QMCOB_CFG_LINK

// One element of a block: a statement or a declaration.
class CFGElem {
public:
  enum ElemType : std::uint32_t {
    ELEM_STMT = 0,
    ELEM_DATA_DECL = 1,
    ELEM_FILE_DECL = 2,
    ELEM_REPORT_DECL = 3
  };

  CFGElem(ElemType type, DataDescription *data, FileDescription *file,
          Statement *stmt, CFGBlock *block, ReportDescription *report)
      : Type(type), Data(data), File(file), Stmt(stmt), Block(block),
        Report(report) {}

  ElemType getElemType() const { return Type; }
  DataDescription *getDataDescription() const { return Data; }
  FileDescription *getFileDescription() const { return File; }
  Statement *getStatement() const { return Stmt; }
  CFGBlock *getBlock() const { return Block; }
  ReportDescription *getReportDescription() const { return Report; }

private:
  ElemType Type;
  DataDescription *Data;
  FileDescription *File;
  Statement *Stmt;
  CFGBlock *Block;
  ReportDescription *Report;
};

} // namespace qmcob

#endif
