// The blocks of statements with exception phrases and of the statements
// that run procedures: arithmetic, STRING and UNSTRING, record-file
// statements, SORT and MERGE, CALL, XML GENERATE and XML PARSE.
#include "Analyzer/CFG/CFGBuilder.h"

#include "AST/CompileOption.h"
#include "CFGContext.h"

namespace qmcob {

namespace {

// The block current after a phrase's statements gets the join block as its
// successor link; a phrase not given leaves nothing to link.
void joinTo(CFGBlock *last, CFGBlock *end) {
  if (last)
    last->addSuccessorBlock(end);
}

} // namespace

// S closed with an end link to E ("qmdummy_end_on_size"); ON SIZE ERROR
// and NOT ON SIZE ERROR hang on the on-size and not-on-size links.
void CFGBuilder::analysisArithmetic(Statement *stmt, size_t phraseCount,
                                    ExcpListIt first) {
  addStmt(stmt);
  closeBlock();
  CFGBlock *s = CurBlock;
  CFGBlock *end = new CFGBlock("qmdummy_end_on_size", nullptr);
  s->addEndBlock(end);
  if (phraseCount == 0)
    s->addSuccessorBlock(end);
  for (size_t i = 0; i < phraseCount; ++i, ++first) {
    ExceptionHandler *h = *first;
    CFGBlock *b;
    if (h->isNotOn()) {
      b = createBlock("qmdummy_not_on_size");
      s->addNotOnSizeBlock(b);
    } else {
      b = createBlock("qmdummy_on_size");
      s->addOnSizeBlock(b);
    }
    analysisPhrase(b, h)->addSuccessorBlock(end);
  }
  Graph->addBlock(end);
  setCurrent(end);
}

#define QMCOB_CFG_ARITHMETIC(Fn, Class)                                        \
  void CFGBuilder::Fn(Class *stmt) {                                           \
    size_t n = stmt->getSizeErrorHandlerSize();                                \
    analysisArithmetic(stmt, n,                                                \
                       n ? stmt->getSizeErrorHandlerBegin() : ExcpListIt());   \
  }
QMCOB_CFG_ARITHMETIC(analysisAddStmt, AddStatement)
QMCOB_CFG_ARITHMETIC(analysisSubtractStmt, SubtractStatement)
QMCOB_CFG_ARITHMETIC(analysisMultiplyStmt, MultiplyStatement)
QMCOB_CFG_ARITHMETIC(analysisDivideStmt, DivideStatement)
QMCOB_CFG_ARITHMETIC(analysisComputeStmt, ComputeStatement)
#undef QMCOB_CFG_ARITHMETIC

// ON OVERFLOW on the then link, NOT ON OVERFLOW on the else link, join
// block "qmdummy_end"; without a phrase the block stays open.
void CFGBuilder::analysisOverflow(Statement *stmt, size_t phraseCount,
                                  ExcpListIt first) {
  addStmt(stmt);
  if (phraseCount == 0)
    return;
  closeBlock();
  CFGBlock *s = CurBlock;
  CFGBlock *lastOn = nullptr, *lastNot = nullptr;
  ExceptionHandler *h = *first;
  if (!h->isNotOn()) {
    CFGBlock *b = createBlock("qmdummy_overflow");
    s->addThenBlock(b);
    lastOn = analysisPhrase(b, h);
  } else {
    CFGBlock *b = createBlock("qmdummy_not_overflow");
    s->addElseBlock(b);
    lastNot = analysisPhrase(b, h);
  }
  if (phraseCount == 2) {
    h = *++first;
    CFGBlock *b = createBlock("qmdummy_not_overflow");
    s->addElseBlock(b);
    lastNot = analysisPhrase(b, h);
  }
  CFGBlock *end = createBlock("qmdummy_end");
  s->addEndBlock(end);
  joinTo(lastOn, end);
  joinTo(lastNot, end);
  setCurrent(end);
}

void CFGBuilder::analysisStringStmt(StringStatement *stmt) {
  size_t n = stmt->getOverflowHandlerSize();
  analysisOverflow(stmt, n, n ? stmt->getOverflowHandlerBegin() : ExcpListIt());
}

void CFGBuilder::analysisUnstringStmt(UnstringStatement *stmt) {
  size_t n = stmt->getOverflowHandlerSize();
  analysisOverflow(stmt, n, n ? stmt->getOverflowHandlerBegin() : ExcpListIt());
}

// A phrase of READ, RETURN or WRITE: the NOT form is the not-exception
// phrase, every other one the exception phrase.
static PhraseKind anyPhrase(ExceptionHandler *h) {
  return h->isNotOn() ? PhraseKind::NotException : PhraseKind::Exception;
}

// A phrase of START, REWRITE or DELETE, which only INVALID KEY can be.
static PhraseKind invalidKeyPhrase(ExceptionHandler *h) {
  QM_ASSERT(h->getType() == EXT_INVALID_KEY, "not allow");
  return anyPhrase(h);
}

// A phrase of XML GENERATE or XML PARSE; other types than ON EXCEPTION are
// passed over.
static PhraseKind xmlPhrase(ExceptionHandler *h) {
  return h->getType() == EXT_ON_EXCEPTION ? anyPhrase(h) : PhraseKind::Skip;
}

// Hangs the phrases on `decider`: an exception phrase on its then link in a
// block `excName`, a not-exception phrase on its else link in `notName`.
// The join block `endName` becomes the decider's end link, the successor of
// every phrase's last block and the current block. True when some phrase
// got a block.
bool CFGBuilder::analysisForkPhrases(CFGBlock *decider, ExcpListIt first,
                                     ExcpListIt last, PhraseSorter sorter,
                                     const std::string &excName,
                                     const std::string &notName,
                                     const std::string &endName) {
  CFGBlock *lastExc = nullptr, *lastNot = nullptr;
  for (; first != last; ++first) {
    PhraseKind kind = sorter(*first);
    if (kind == PhraseKind::Skip)
      continue;
    bool exception = kind == PhraseKind::Exception;
    CFGBlock *b = createBlock(exception ? excName : notName);
    if (exception)
      decider->addThenBlock(b);
    else
      decider->addElseBlock(b);
    (exception ? lastExc : lastNot) = analysisPhrase(b, *first);
  }
  CFGBlock *end = createBlock(endName);
  decider->addEndBlock(end);
  joinTo(lastExc, end);
  joinTo(lastNot, end);
  setCurrent(end);
  return lastExc || lastNot;
}

// The one procedure of the six record-file statements: with phrases the
// exception, not-exception and end blocks; without phrases but with USE
// procedures that may run, the block "qmdummy_declarative_after" to which
// both paths continue.
void CFGBuilder::analysisFileStmt(Statement *stmt, size_t phraseCount,
                                  ExcpListIt first, ExcpListIt last,
                                  bool declaratives, PhraseSorter sorter,
                                  const char *word) {
  if (declaratives && ReportWithFileUse)
    diagnose(stmt, "this statement's file errors go to the USE AFTER ERROR "
                   "procedures, which are compiled apart from the USE BEFORE "
                   "REPORTING procedures: it cannot stand in a USE BEFORE "
                   "REPORTING procedure or in a range that one performs");
  addStmt(stmt);
  if (phraseCount == 0) {
    if (!declaratives)
      return;
    closeBlock();
    CFGBlock *s = CurBlock;
    CFGBlock *d = new CFGBlock("qmdummy_declarative_after", Graph);
    s->addAfterBlock(d);
    s->addReturnBlock(d);
    s->addSuccessorBlock(d);
    Graph->addBlock(d);
    setCurrent(d);
    return;
  }

  closeBlock();
  std::string stem = std::string("qmdummy_") + word;
  // With USE procedures, the end block is also where one returns to.
  std::string end = declaratives
                        ? std::string("qmdummy_declarative_") + word + "_end"
                        : stem + "_end";
  analysisForkPhrases(CurBlock, first, last, sorter, stem + "_exception",
                      stem + "_notexception", end);
}

// OPEN and CLOSE with USE procedures that may run: each file gets a
// statement of its own followed by its "qmdummy_declarative_after" block,
// so that a procedure entered for one file returns to the next file.
void CFGBuilder::analysisOpenStmt(OpenStatement *stmt) {
  if (!stmt->getIsDeclaratives())
    return addStmt(stmt);
  for (OpenItemListIt it = stmt->getItemListBegin(),
                      ie = stmt->getItemListEnd();
       it != ie; ++it)
    for (OpenFileListIt f = (*it)->getFileListBegin(),
                        fe = (*it)->getFileListEnd();
         f != fe; ++f) {
      OpenItem *item = *it;
      OpenFile *file = *f;
      auto *one = new OpenStatement(
          new Node(stmt),
          new OpenItemList{new OpenItem(new Node(item), item->getType(),
                                        new OpenFileList{file})});
      one->setIsDeclaratives(true);
      analysisFileStmt(one, 0, ExcpListIt(), ExcpListIt(), true, nullptr,
                       "open");
    }
}

void CFGBuilder::analysisCloseStmt(CloseStatement *stmt) {
  if (!stmt->getIsDeclaratives())
    return addStmt(stmt);
  for (CloseFileListIt f = stmt->getCloseFileListBegin(),
                       fe = stmt->getCloseFileListEnd();
       f != fe; ++f) {
    auto *one = new CloseStatement(new Node(stmt), new CloseFileList{*f});
    one->setIsDeclaratives(true);
    analysisFileStmt(one, 0, ExcpListIt(), ExcpListIt(), true, nullptr,
                     "close");
  }
}

#define QMCOB_CFG_FILE_STMT(Fn, Class, List, Sorter, Word)                     \
  void CFGBuilder::Fn(Class *stmt) {                                           \
    size_t n = stmt->get##List##Size();                                        \
    analysisFileStmt(stmt, n, n ? stmt->get##List##Begin() : ExcpListIt(),     \
                     n ? stmt->get##List##End() : ExcpListIt(),                \
                     stmt->getIsDeclaratives(), Sorter, Word);                 \
  }
QMCOB_CFG_FILE_STMT(analysisReadStmt, ReadStatement, ErrorList, anyPhrase,
                    "read")
QMCOB_CFG_FILE_STMT(analysisReturnStmt, ReturnStatement, EndHandler, anyPhrase,
                    "return")
QMCOB_CFG_FILE_STMT(analysisStartStmt, StartStatement, InvalidKeyHandler,
                    invalidKeyPhrase, "start")
QMCOB_CFG_FILE_STMT(analysisRewriteStmt, RewriteStatement, InvalidKeyHandler,
                    invalidKeyPhrase, "rewrite")
QMCOB_CFG_FILE_STMT(analysisWriteStmt, WriteStatement, ExceptionHandlerList,
                    anyPhrase, "write")
QMCOB_CFG_FILE_STMT(analysisDeleteStmt, DeleteStatement, InvalidKeyHandler,
                    invalidKeyPhrase, "delete")
#undef QMCOB_CFG_FILE_STMT

// A simple out-of-line PERFORM of a resolved procedure range, made for a
// SORT or MERGE procedure or an XML PARSE processing procedure; it carries
// the owner's location and is not placed in the AST.
PerformStatement *CFGBuilder::makeRangePerform(
    Statement *owner, QualifiedWord *first, QualifiedWord *thru,
    Section *beginSect, Section *thruSect, Paragraph *beginPara,
    Paragraph *thruPara) {
  auto *range = new PerformProcedure(new Node(owner), first, thru);
  range->setBeginSection(beginSect);
  range->setThruSection(thruSect);
  range->setBeginParagraph(beginPara);
  range->setThruParagraph(thruPara);
  return new PerformStatement(new Node(owner), PST_SIMPLE, range, nullptr,
                              nullptr, nullptr, nullptr, nullptr);
}

PerformStatement *CFGBuilder::makeSortPerform(Statement *owner, SortIO *io) {
  return makeRangePerform(owner, io->getFromProcedureName(),
                          io->getToProcedureName(), io->getFromSection(),
                          io->getToSection(), io->getFromParagraph(),
                          io->getToParagraph());
}

// Makes `b` current, analyses the phrase's statements in it and returns the
// phrase's last block.
CFGBlock *CFGBuilder::analysisPhrase(CFGBlock *b, ExceptionHandler *h) {
  setCurrent(b);
  analysisStmtList(h->getImperStmtListBegin(), h->getImperStmtListEnd());
  return CurBlock;
}

void CFGBuilder::analysisSortStmt(SortStatement *stmt) {
  addStmt(stmt);
  closeBlock();
  CFGBlock *s = CurBlock;
  SortIO *input = stmt->getInput();
  SortIO *output = stmt->getOutput();
  QM_ASSERT(input && output, "SORT without its input or output phrase");

  CFGBlock *lastIn = nullptr;
  if (input->getType() == SIO_PROCEDURE) {
    CFGBlock *b = createBlock("qmdummy_sort_input");
    s->addThenBlock(b);
    setCurrent(b);
    analysisStatement(
        *makeSortPerform(stmt, input));
    lastIn = CurBlock;
  }

  CFGBlock *a = createBlock("qmdummy_sort_after_input");
  setCurrent(a);
  joinTo(lastIn, a);
  s->addElseBlock(a);
  a->setHaveTerminator(true);

  CFGBlock *lastOut = nullptr;
  if (output->getType() == SIO_PROCEDURE) {
    CFGBlock *b = createBlock("qmdummy_sort_output");
    a->addThenBlock(b);
    PerformStatement *perform = makeSortPerform(stmt, output);
    setCurrent(b);
    analysisStatement(*perform);
    lastOut = CurBlock;
  }

  CFGBlock *t = createBlock("qmdummy_sort_start");
  if (lastOut)
    lastOut->addSuccessorBlock(t);
  else
    a->addThenBlock(t);
  a->addElseBlock(t);
  t->setHaveTerminator(true);

  CFGBlock *end = createBlock("qmdummy_endsort");
  s->addEndBlock(end);
  t->addThenBlock(end);
  setCurrent(end);
}

void CFGBuilder::analysisMergeStmt(MergeStatement *stmt) {
  addStmt(stmt);
  closeBlock();
  CFGBlock *s = CurBlock;
  SortIO *output = stmt->getOutput();
  QM_ASSERT(output, "MERGE without its output phrase");

  CFGBlock *lastOut = nullptr;
  if (output->getType() == SIO_PROCEDURE) {
    CFGBlock *b = createBlock("qmdummy_merge_then");
    s->addThenBlock(b);
    setCurrent(b);
    analysisStatement(
        *makeSortPerform(stmt, output));
    lastOut = CurBlock;
  }

  CFGBlock *t = createBlock("qmdummy_merge_start");
  if (lastOut)
    lastOut->addSuccessorBlock(t);
  else
    s->addThenBlock(t);
  s->addElseBlock(t);
  t->setHaveTerminator(true);

  CFGBlock *end = createBlock("qmdummy_endmerge");
  t->addThenBlock(end);
  s->addEndBlock(end);
  setCurrent(end);
}

void CFGBuilder::analysisCallStmt(CallStatement *stmt) {
  Expression *name = stmt->getProcedureName();
  bool literal = name && NonNumericLiteralExpression::classof(name);
  CompileOption *opt = CompileOption::getCompileOptionInstance();

  if (literal) {
    std::string text = static_cast<NonNumericLiteralExpression *>(name)->getData();
    if (opt->isOptionDebug() && text.compare(0, 13, "QMDEBUG_START") == 0) {
      addStmt(stmt);
      return;
    }
    if ((opt->isOptionEnableCbltdli() || opt->isOptionEnableAertdli()) &&
        stmt->getMoveStmt())
      analysisStatement(*stmt->getMoveStmt());
  }

  addStmt(stmt);
  closeBlock();
  CFGBlock *s = CurBlock;
  CFGBlock *found, *found2 = nullptr, *notFound;
  if (literal) {
    found = createBlock("qmdummy_when_find");
    s->addThenBlock(found);
    CFGBlock *nf = createBlock("qmdummy_not_find");
    s->addElseBlock(nf);
    nf->setHaveTerminator(true);
    found2 = createBlock("qmdummy_when_2find");
    nf->addThenBlock(found2);
    notFound = createBlock("qmdummy_not_2find");
    nf->addElseBlock(notFound);
  } else {
    found = createBlock("qmdummy_call_find");
    s->addThenBlock(found);
    notFound = createBlock("qmdummy_call_find_not");
    s->addElseBlock(notFound);
  }
  setCurrent(notFound);

  CFGBlock *lastExc = nullptr, *lastNot = nullptr;
  bool haveException = false;
  if (stmt->getExceptHandlerSize() != 0)
    for (auto it = stmt->getExceptHandlerBegin(),
              e = stmt->getExceptHandlerEnd();
         it != e; ++it) {
      ExceptionHandler *h = *it;
      QM_ASSERT(h->getType() == EXT_ON_EXCEPTION ||
                    h->getType() == EXT_OVERFLOW,
                "not allow");
      bool exception = h->getType() == EXT_OVERFLOW || !h->isNotOn();
      CFGBlock *b;
      if (exception) {
        haveException = true;
        b = createBlock("qmdummy_call_exception");
        notFound->addSuccessorBlock(b);
      } else {
        b = createBlock("qmdummy_call_not_exception");
        if (found2)
          found2->addSuccessorBlock(b);
        found->addSuccessorBlock(b);
      }
      (exception ? lastExc : lastNot) = analysisPhrase(b, h);
    }
  if (!haveException)
    notFound->setHaveTerminator(true);

  CFGBlock *end = createBlock("qmdummy_call_end");
  s->addEndBlock(end);
  (lastExc ? lastExc : notFound)->addSuccessorBlock(end);
  if (lastNot) {
    lastNot->addSuccessorBlock(end);
  } else {
    found->addSuccessorBlock(end);
    if (found2)
      found2->addSuccessorBlock(end);
  }
  setCurrent(end);
}

void CFGBuilder::analysisXmlGenerateStmt(XMLGenerateStatement *stmt) {
  addStmt(stmt);
  closeBlock();
  CFGBlock *s = CurBlock;
  size_t n = stmt->getOnExcpHandlerSize();
  if (!analysisForkPhrases(s, n ? stmt->getOnExcpHandlerBegin() : ExcpListIt(),
                           n ? stmt->getOnExcpHandlerEnd() : ExcpListIt(),
                           xmlPhrase, "qmdummy_xml_on_exception",
                           "qmdummy_xml_on_not_exception",
                           "qmdummy_xml_generate_end"))
    s->addSuccessorBlock(CurBlock);
}

void CFGBuilder::analysisXmlParseStmt(XMLParseStatement *stmt) {
  addStmt(stmt);
  closeBlock();
  CFGBlock *s = CurBlock;
  std::string line = std::to_string(stmt->getBeginLineNo());

  CFGBlock *r = createBlock("qmocob_xml_parse_result_cond");
  s->addSuccessorBlock(r);
  setCurrent(r);
  closeBlock();

  CFGBlock *p = createBlock("qmdummy_xml_parser");
  r->addThenBlock(p);
  setCurrent(p);
  closeBlock();

  CFGBlock *q = createBlock("qmdummy_xml_proc");
  p->addThenBlock(q);
  setCurrent(q);
  analysisStatement(*makeRangePerform(
      stmt, stmt->getParseProcedure(), stmt->getThruProcedure(),
      stmt->getBeginSection(), stmt->getThruSection(),
      stmt->getBeginParagraph(), stmt->getThruParagraph()));
  CFGBlock *lastProc = CurBlock;

  CFGBlock *a = createBlock("qmdummy_xml_proc_after");
  setCurrent(a);
  lastProc->addSuccessorBlock(a);
  p->addElseBlock(a);
  closeBlock();

  CFGBlock *c =
      createBlock("qmdummy_perform_" + line + "_line_xml_exception_cond");
  c->setHaveTerminator(true);
  r->addElseBlock(c);

  size_t n = stmt->getOnExcpHandlerSize();
  if (!analysisForkPhrases(c, n ? stmt->getOnExcpHandlerBegin() : ExcpListIt(),
                           n ? stmt->getOnExcpHandlerEnd() : ExcpListIt(),
                           xmlPhrase, "qmdummy_xml_parse_on_exception",
                           "qmdummy_xml_parse_on_not_exception",
                           "qmdummy_xml_parse_end"))
    c->addSuccessorBlock(CurBlock);
}

} // namespace qmcob
