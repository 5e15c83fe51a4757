// The record-file and sort statements: OPEN, CLOSE, READ, WRITE, REWRITE,
// DELETE, START, SORT, MERGE, RELEASE and RETURN. Each becomes stores into
// the file's control block, one call of the file handler VEXTFH (or the sort
// handler VEXTSM), the FILE STATUS update and the branches of its exception
// phrases. The generator holds no state.
#ifndef QMCOB_CODEGEN_CGSTMTFILEIO_H
#define QMCOB_CODEGEN_CGSTMTFILEIO_H

#include "AST/StatementIO.h"

#include <string>
#include <vector>

namespace llvm {
class BasicBlock;
class Function;
class Value;
} // namespace llvm

namespace qmcob {

class CFGBlock;
class Expression;
class FileDescription;
class IdentifierExpression;
class QmcobFcd;
class WriteAdvancing;

class CGStmtFileIO {
public:
  // Forgets the declarative blocks found in the functions of a module.
  static void resetDeclarativeTargets();
  void emitStmtOpen(OpenStatement *stmt);
  void emitStmtClose(CloseStatement *stmt);
  void emitStmtRead(ReadStatement *stmt);
  void emitStmtWrite(WriteStatement *stmt);
  void emitStmtRewrite(RewriteStatement *stmt);
  void emitStmtDelete(DeleteStatement *stmt);
  void emitStmtStart(StartStatement *stmt);
  void emitStmtSort(SortStatement *stmt);
  void emitStmtMerge(MergeStatement *stmt);
  void emitStmtRelease(ReleaseStatement *stmt);
  void emitStmtReturn(ReturnStatement *stmt);

  // With `declaratives`, a failing OPEN or CLOSE enters the USE procedure
  // of the file.
  void handlingOpenStmt(FileDescription *file, OpenItemType mode,
                        OpenFileOption option, bool declaratives = false);
  void handlingCloseStmt(FileDescription *file, CloseOption option,
                         bool declaratives = false);

  // The handler call and what follows it.
  llvm::Value *emitFcdValue(QmcobFcd *fcd);
  llvm::Value *emitOpcodeValue(const unsigned char *code);
  void callVEXTFH(llvm::Value *fcd, llvm::Value *opcode);
  void emitFcdHandler(QmcobFcd *fcd, bool open, int mode);
  void callFcdHandler(QmcobFcd *fcd, bool open, int mode);
  // Without a FILE STATUS item, a failure ends the run unless
  // `stopOnError` is false (a USE procedure may take it).
  void updateFileStatus(FileDescription *file, bool stopOnError = true);
  llvm::Value *checkStatusError(QmcobFcd *fcd);
  // Ends the run on an error status (unless `errors` is false) and on the
  // conditions of `untaken` (1 INVALID KEY, 2 AT END) that nothing takes.
  void exitProgramAccordingToStatus(QmcobFcd *fcd, const std::string &file,
                                    int untaken = 0, bool errors = true);

  // Exception phrases, branching into the statement's then/else/end blocks.
  void emitInvalidKeyException(CFGBlock *block, QmcobFcd *fcd);
  void emitAtEndException(CFGBlock *block, QmcobFcd *fcd);
  void emitAtEndOfPageException(CFGBlock *block, QmcobFcd *fcd,
                                llvm::Value *flag);

  // USE declaratives: the condition under which one applies after a
  // statement whose phrases take the conditions `kind` (1 INVALID KEY,
  // 2 AT END), and the dispatch into it.
  llvm::Value *emitDeclCheckException(QmcobFcd *fcd, int kind,
                                      llvm::Value *flag);
  llvm::BasicBlock *emitDeclException(CFGBlock *block, QmcobFcd *fcd, int kind,
                                      llvm::Value *flag,
                                      llvm::BasicBlock *back = nullptr,
                                      llvm::BasicBlock *otherwise = nullptr,
                                      int openMode = 0);
  llvm::BasicBlock *emitGlobalDecl(const std::vector<llvm::Function *> &owners,
                                   QmcobFcd *fcd, const std::string &file,
                                   int kind, llvm::Value *flag, int openMode,
                                   llvm::BasicBlock *after,
                                   llvm::BasicBlock *otherwise);

  // Key numbers of a KEY IS item.
  llvm::Value *getKeyId(FileDescription *file, IdentifierExpression *key);
  llvm::Value *getKeyIdSub(FileDescription *file, llvm::Value *address);

  // The line count of a WRITE before its handler call.
  llvm::Value *getAdvancingVal(unsigned char code, WriteAdvancing *adv);

  // LINAGE: the counters of a file, reset at OPEN and kept by WRITE.
  // Sets LINAGE-COUNTER to 1 (to `to` when given); at OPEN (`open`) the
  // paper also stands at the top of a page without records.
  void resetLinageCounter(FileDescription *file, bool open = true,
                          llvm::Value *to = nullptr);
  // Each stores the value of one part of the clause, when it is given.
  void resetLinagePageBody(FileDescription *file);
  void resetLinageTopMargin(FileDescription *file);
  void resetLinageBottomMargin(FileDescription *file);
  void resetLinageFootingLine(FileDescription *file);
  // The values that lay out a page, read at OPEN and as a new page begins.
  void resetLinagePage(FileDescription *file);
  // Whether the values read lay out a page: a body of one line or more and
  // a footing line, when the clause has one, within it.
  llvm::Value *emitLinageLaysOutPage(FileDescription *file);
  // Reads the values of the next page when `begins` holds at run time;
  // nothing when every part of the clause is a literal. Values that lay out
  // no page are refused and the old ones kept: the result is whether they
  // were (null when no values are read).
  llvm::Value *emitLinageNewPage(FileDescription *file, llvm::Value *begins);
  // A WRITE's step through the page, taken before its handler call:
  // LINAGE-COUNTER before (`Current`) and after (`Count`) the lines it
  // counts, the page body, whether the count passes the body, and whether
  // the page it begins has values that lay out none (`Refused`, null when
  // that cannot be), so that the WRITE fails with 57 and changes nothing.
  struct LinageStep {
    llvm::Value *Current, *Count, *Body, *Over, *Refused;
  };
  // Sets the control block's line count to the lines the paper moves
  // before a WRITE's record, written AFTER them, to put it on its line of
  // the page: `inc` is the line count the WRITE counts, `page` marks
  // ADVANCING PAGE. A BEFORE write also gives the lines CLOSE moves the
  // paper after its record when no WRITE follows. A WRITE that begins a
  // page reads that page's values.
  LinageStep emitLinagePlacement(FileDescription *file, llvm::Value *inc,
                                 bool page, bool before);
  // Counts the lines of the WRITE just done by its step and returns the
  // end-of-page flag.
  llvm::Value *emitIncreaseLineCountBy(FileDescription *file,
                                       const LinageStep &step);

  // The sort handler.
  void callVEXTSM(QmcobFcd *fcd, const unsigned char *code);
  void updateSortStatus(FileDescription *sortFile, SortIO *input,
                        SortIO *output, bool sortFileOnly = false);
  void setUseGiveFilesInfo(FileDescription *sortFile, SortIO *input,
                           SortIO *output);
  void setCollatingSequence(FileDescription *sortFile, Word *alphabetName);
  void setKeyDefBlock(FileDescription *sortFile, SrtKeyListIt begin,
                      SrtKeyListIt end, bool duplicates);

private:
  // The control block of a file; null after an internal error.
  QmcobFcd *fcdOf(FileDescription *file);
  // The record-file statement's call: block address, code, handler, status.
  // With `runtimeCode`, that byte value is the code byte at run time. When
  // `refused` holds at run time the handler is not called and the status
  // is 57: LINAGE values that lay out no page.
  void callHandler(FileDescription *file, QmcobFcd *fcd, unsigned char code,
                   llvm::Value *runtimeCode = nullptr, bool stopOnError = true,
                   llvm::Value *refused = nullptr);
  // The handler call, or status 57 when `refused` (if given) holds.
  void callVEXTFHUnless(QmcobFcd *fcd, llvm::Value *opcode,
                        llvm::Value *refused);
  // WRITE AFTER POSITIONING: the line count and the run-time code byte.
  bool positioningValues(Expression *line, llvm::Value *&lines,
                         llvm::Value *&code);
  void relativeKeyIn(FileDescription *file, QmcobFcd *fcd);
  void relativeKeyOut(FileDescription *file, QmcobFcd *fcd);
  void recordLengthIn(FileDescription *file, QmcobFcd *fcd,
                      DataDescription *record);
  void recordLengthOut(FileDescription *file, QmcobFcd *fcd);
  // The exception branching of a statement: the USE procedure for a
  // failure its phrases do not take, then AT END or INVALID KEY by the
  // first phrase; false after an internal error.
  // `flag` is the end-of-page flag of a WRITE on a LINAGE file; `file`, when
  // given, ends the run on a failure no USE procedure took if it has no
  // FILE STATUS, and for a record statement (`kind` not 0) on an INVALID
  // KEY or AT END condition that no phrase or USE procedure takes either;
  // `openMode` is the mode a failing OPEN asked for.
  bool dispatch(bool declaratives, int kind, QmcobFcd *fcd, ExcpListIt begin,
                size_t count, ExceptionType fallback,
                llvm::Value *flag = nullptr, FileDescription *file = nullptr,
                int openMode = 0);
};

} // namespace qmcob

#endif
