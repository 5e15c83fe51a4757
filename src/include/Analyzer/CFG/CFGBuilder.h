// Turns a checked AST program into its control-flow graph: one function per
// program (nested programs depth first), each a graph of named blocks.
#ifndef QMCOB_ANALYZER_CFG_CFGBUILDER_H
#define QMCOB_ANALYZER_CFG_CFGBUILDER_H

#include <string>
#include <vector>

#include "AST/AST.h"
#include "Analyzer/CFG/CFG.h"

namespace qmcob {

// A fault in a program that the semantic check let through and that leaves
// the graph without a meaning the code generator could give it.
struct CFGDiagnostic {
  Node *Where;
  std::string Text;
};

// How a statement's exception phrase is placed: on the exception path, on
// the other path, or passed over.
enum class PhraseKind { Exception, NotException, Skip };
typedef PhraseKind (*PhraseSorter)(ExceptionHandler *);

class CFGBuilder {
public:
  CFGBuilder() = default;

  // Builds the module of the whole program; called once per compilation.
  CFGModule *createModule(Program &program);

  // The faults found while building; the graph must not be generated when
  // there are any.
  const std::vector<CFGDiagnostic> &getDiagnostics() const { return Diags; }
  size_t getErrorCount() const { return Diags.size(); }
  // The USE BEFORE REPORTING function of the last program that has one.
  CFGFunc *getRptDeclFunction() const { return RptDeclFunc; }

  // Programs, declarations and the structure of the procedure division.
  // Builds the function of one program, named `symbol` in the module.
  void analysisSourceUnit(SourceUnit &unit, const std::string &symbol);
  CFGGraph *createCFG(CFGFunc *func, SourceUnit &unit);
  void analysisDecl(DataDivision &data);
  void analysisSection(Section &section);
  void analysisParagraph(Paragraph &paragraph);
  void analysisSentence(Sentence &sentence);

  // Declaratives.
  void analysisRptDeclaratives(ProcedureDivision *proc);
  void analysisBaseDeclaratives(ProcedureDivision *proc);

  // The one door of every statement.
  void analysisStatement(Statement &stmt);

  void analysisNextSentenceStmt(NextSentenceStatement *stmt);
  void analysisEntryStmt(EntryStatement *stmt);
  void analysisGotoStmt(GotoStatement *stmt);
  void analysisExitProgramStmt(ExitProgramStatement *stmt);
  void analysisExitPerformStmt(ExitPerformStatement *stmt);
  void analysisGobackStmt(GobackStatement *stmt);
  void analysisIfStmt(IfStatement *stmt);
  void analysisOnStmt(OnStatement *stmt);
  void analysisTransformStmt(TransformStatement *stmt);
  void analysisExamineStmt(ExamineStatement *stmt);
  void analysisExhibitStmt(ExhibitStatement *stmt);

  void analysisEvaluateStmt(EvaluateStatement *stmt);
  void analysisSearchStmt(SearchStatement *stmt);
  void analysisSearchSerial(SearchStatement *stmt);
  void analysisSearchBinary(SearchStatement *stmt);

  void analysisPerformStmt(PerformStatement *stmt);

  void analysisAddStmt(AddStatement *stmt);
  void analysisSubtractStmt(SubtractStatement *stmt);
  void analysisMultiplyStmt(MultiplyStatement *stmt);
  void analysisDivideStmt(DivideStatement *stmt);
  void analysisComputeStmt(ComputeStatement *stmt);
  void analysisStringStmt(StringStatement *stmt);
  void analysisUnstringStmt(UnstringStatement *stmt);

  void analysisReadStmt(ReadStatement *stmt);
  void analysisReturnStmt(ReturnStatement *stmt);
  void analysisStartStmt(StartStatement *stmt);
  void analysisRewriteStmt(RewriteStatement *stmt);
  void analysisWriteStmt(WriteStatement *stmt);
  void analysisDeleteStmt(DeleteStatement *stmt);
  void analysisOpenStmt(OpenStatement *stmt);
  void analysisCloseStmt(CloseStatement *stmt);

  void analysisSortStmt(SortStatement *stmt);
  void analysisMergeStmt(MergeStatement *stmt);

  void analysisCallStmt(CallStatement *stmt);

  void analysisXmlGenerateStmt(XMLGenerateStatement *stmt);
  void analysisXmlParseStmt(XMLParseStatement *stmt);

private:

  void dispatchStatement(Statement &stmt);
  CFGBlock *createBlock(const std::string &name);
  void setCurrent(CFGBlock *b) { CurBlock = b; }
  void addStmt(Statement *s);
  void closeBlock() { CurBlock->setHaveTerminator(true); }
  void analysisStmtList(StmtListIt first, StmtListIt last);
  void addRangeEnd(const std::string &name, Node *proc, Section *section,
                   Paragraph *paragraph);
  void addProcedureBlock(const std::string &name, ProcedureMarks &proc);
  void analysisArithmetic(Statement *stmt, size_t phraseCount,
                          ExcpListIt first);
  void analysisOverflow(Statement *stmt, size_t phraseCount, ExcpListIt first);
  void analysisFileStmt(Statement *stmt, size_t phraseCount, ExcpListIt first,
                        ExcpListIt last, bool declaratives,
                        PhraseSorter sorter, const char *word);
  bool analysisForkPhrases(CFGBlock *decider, ExcpListIt first,
                           ExcpListIt last, PhraseSorter sorter,
                           const std::string &excName,
                           const std::string &notName,
                           const std::string &endName);
  CFGBlock *analysisWhenBody(CFGBlock *cond, const char *name, size_t count,
                             StmtListIt first);
  void analysisTwoWay(Statement *decider, size_t thenCount,
                      StmtListIt thenFirst, size_t elseCount,
                      StmtListIt elseFirst, const char *endName);
  PerformStatement *makeRangePerform(Statement *owner, QualifiedWord *first,
                                     QualifiedWord *thru, Section *beginSect,
                                     Section *thruSect, Paragraph *beginPara,
                                     Paragraph *thruPara);
  PerformStatement *makeSortPerform(Statement *owner, SortIO *io);
  CFGBlock *analysisPhrase(CFGBlock *b, ExceptionHandler *h);
  void diagnose(Node *where, std::string text) {
    Diags.push_back({where, std::move(text)});
  }
  // Notes a statement whose targets must be blocks of the graph it is
  // analysed in; checkReaches tells those that are not, once every
  // procedure has its blocks.
  void noteReach(Statement *stmt) { Reaches.push_back({stmt, Graph}); }
  void checkReaches();

  CFGModule *Module = nullptr;
  CFGGraph *Graph = nullptr;
  CFGBlock *CurBlock = nullptr;
  // In-line PERFORM bodies being analysed, so that EXIT PERFORM outside
  // every one is caught rather than read from an empty stack.
  unsigned InlineDepth = 0;
  // The statement or sentence being analysed, where faults are reported.
  Node *Place = nullptr;
  CFGFunc *RptDeclFunc = nullptr;
  // While the report declaratives of a program that has file declaratives
  // are analysed: those run in the program's own function.
  bool ReportWithFileUse = false;
  std::vector<CFGDiagnostic> Diags;
  std::vector<std::pair<Statement *, CFGGraph *>> Reaches;
};

} // namespace qmcob

#endif
