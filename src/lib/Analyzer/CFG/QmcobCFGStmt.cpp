// Statement dispatch and the blocks of the branching statements: NEXT
// SENTENCE, ENTRY, GO TO, EXIT PROGRAM, EXIT PERFORM, GOBACK, IF, the OS/VS
// rewrites, EVALUATE, SEARCH and PERFORM.
#include "Analyzer/CFG/CFGBuilder.h"

#include <algorithm>
#include <iterator>

#include "CFGContext.h"

#include "llvm/Support/Casting.h"

namespace qmcob {

// Place is saved on the C++ call stack, so when a statement holds others (an IF and its branch, a
// PERFORM and its body), Place names the enclosing statement again once the inner one is done.
// Code that analyses a nested statement has to come through here, not through dispatchStatement
// directly, or Place keeps pointing at the outer one.
void CFGBuilder::analysisStatement(Statement &stmt) {
  Node *outer = Place;
  Place = &stmt;
  dispatchStatement(stmt);
  Place = outer;
}

void CFGBuilder::dispatchStatement(Statement &stmt) {
  // Switched on as a number: kinds 16 and 41 have no enumerator.
  switch (static_cast<unsigned>(stmt.getType())) {
#define QM_CFG_KIND_CFG_OWN(Kind, Class, Handler)                              \
  case Kind:                                                                   \
    QM_ASSERT(Class::classof(&stmt), "0 && \"dyn_cast failed\"");              \
    analysis##Handler##Stmt(static_cast<Class *>(&stmt));                      \
    return;
// Expands to nothing, so a plain kind gets no case label of its own and lands in the default
// branch, which just appends it to the current block.
#define QM_CFG_KIND_CFG_PLAIN(Kind, Class, Handler)
// The row's Cfg column is pasted onto QM_CFG_KIND_ to pick one of the two macros above; a row
// marked CFG_OWN therefore becomes a case that calls analysis<Handler>Stmt.
#define QM_BACK_STATEMENT(Kind, N, Class, Check, Cfg, Gen, GenClass, Handler,  \
                          Word)                                                \
  QM_CFG_KIND_##Cfg(Kind, Class, Handler)
#include "StatementTable.def"
#undef QM_CFG_KIND_CFG_OWN
#undef QM_CFG_KIND_CFG_PLAIN
  case 16:
  case 41:
    QM_UNREACHABLE("not implemented");
  default:
    // ALTER has no block structure of its own, yet it is passed to noteReach like GO TO, SEARCH
    // and PERFORM.
    if (llvm::isa<AlterStatement>(stmt))
      noteReach(&stmt);
    addStmt(&stmt);
    return;
  }
}

void CFGBuilder::analysisNextSentenceStmt(NextSentenceStatement *stmt) {
  CFGContext &ctx = cfgContext();
  ctx.setHaveNextSentence(true);
  addStmt(stmt);
  closeBlock();
  // The target is the block the context holds for the current sentence, so it depends on where in
  // the sentence walk this runs. Unlike GO TO, no follow-up block is opened here.
  stmt->setSentenceBlock(ctx.getCurrentSentenceCFGBlock());
  noteReach(stmt);
}

void CFGBuilder::analysisEntryStmt(EntryStatement *stmt) {
  CFGFunc *func = cfgContext().getCurrentCFGFunction();
  QM_ASSERT(func, "ENTRY outside a program's function");
  LiteralExpression *literal = stmt->getEntryLiteral();
  QM_ASSERT(literal && NonNumericLiteralExpression::classof(literal),
            "0 && \"dyn_cast failed\"");
  std::string name =
      static_cast<NonNumericLiteralExpression *>(literal)->getData();
  // The number is taken before addEntry grows the list, so entries count from 1: with two already
  // registered, the new one gets 3. Creating the entry after addEntry would shift the numbering.
  CFGEntry *entry =
      new CFGEntry(name, func->getName(),
                   static_cast<int>(func->getEntryListSize()) + 1);
  entry->setReturning(func->getReturning());
  if (stmt->getParameterSize() != 0)
    entry->insertParams(stmt->getParameterBegin(), stmt->getParameterEnd());
  entry->setFunc(func);
  func->addEntry(entry);

  // The ENTRY statement itself is not added to a block; the graph shows it just as this named
  // block. The link from CurBlock lets code running down from above fall through into the entry.
  CFGBlock *b = createBlock(name + "_entry");
  entry->setEntryBlock(b);
  CurBlock->addSuccessorBlock(b);
  setCurrent(b);
}

void CFGBuilder::analysisGotoStmt(GotoStatement *stmt) {
  noteReach(stmt);
  addStmt(stmt);
  closeBlock();
  CFGBlock *gotoBlock = CurBlock;
  CFGBlock *after = createBlock("qmdummy_after_goto");
  // The link is kept for an unconditional GO TO too; with DEPENDING it is the path taken when the
  // value is out of range. EXIT PROGRAM and GOBACK, by contrast, open their follow-up block with
  // no link to it.
  gotoBlock->addSuccessorBlock(after);
  setCurrent(after);
}

void CFGBuilder::analysisExitProgramStmt(ExitProgramStatement *stmt) {
  addStmt(stmt);
  closeBlock();
  setCurrent(createBlock("qmdummy_after_exit_program"));
}

void CFGBuilder::analysisGobackStmt(GobackStatement *stmt) {
  addStmt(stmt);
  closeBlock();
  setCurrent(createBlock("qmdummy_after_goback"));
}

// EXIT PERFORM leaves the innermost in-line PERFORM; outside every one there
// is nothing to leave, which is reported instead of reading an empty stack.
void CFGBuilder::analysisExitPerformStmt(ExitPerformStatement *stmt) {
  addStmt(stmt);
  closeBlock();
  if (InlineDepth == 0) {
    diagnose(stmt, "EXIT PERFORM is allowed only in an in-line PERFORM");
  } else {
    // The end iterator is stepped back once to reach the block pushed last, which belongs to the
    // innermost PERFORM. The list cannot be empty here, since analysisPerformStmt pushes to it and
    // raises InlineDepth together.
    CFGBlockListIt top = cfgContext().getPerformAfterEnd();
    stmt->setAfterBlock(*--top);
    noteReach(stmt);
  }
  setCurrent(createBlock("qmdummy_after_exit_perform"));
}

// The decider closes its block; "qmdummy_then" on its then link, with an
// ELSE list "qmdummy_else" on its else link, and the join block on its end
// link and as the successor of both branches' last blocks.
void CFGBuilder::analysisTwoWay(Statement *decider, size_t thenCount,
                                StmtListIt thenFirst, size_t elseCount,
                                StmtListIt elseFirst, const char *endName) {
  addStmt(decider);
  closeBlock();
  CFGBlock *head = CurBlock;

  CFGBlock *thenBlock = createBlock("qmdummy_then");
  head->addThenBlock(thenBlock);
  setCurrent(thenBlock);
  analysisStmtList(thenFirst, std::next(thenFirst, thenCount));
  // Read after the list is analysed, because a nested IF or PERFORM moves CurBlock on. Linking
  // thenBlock itself to the join would leave the tail of the branch unconnected.
  CFGBlock *lastThen = CurBlock;

  CFGBlock *lastElse = nullptr;
  if (elseCount != 0) {
    CFGBlock *elseBlock = createBlock("qmdummy_else");
    head->addElseBlock(elseBlock);
    setCurrent(elseBlock);
    analysisStmtList(elseFirst, std::next(elseFirst, elseCount));
    lastElse = CurBlock;
  }

  // Without an ELSE the head has no else link, so the end link is its sole way past the THEN
  // branch.
  CFGBlock *end = createBlock(endName);
  head->addEndBlock(end);
  lastThen->addSuccessorBlock(end);
  if (lastElse)
    lastElse->addSuccessorBlock(end);
  setCurrent(end);
}

void CFGBuilder::analysisIfStmt(IfStatement *stmt) {
  size_t nThen = stmt->getIfStmtListSize(), nElse = stmt->getElseStmtListSize();
  // An empty list goes in as count 0 with a default iterator; std::next by 0 gives back the same
  // iterator, so the range is empty and is never dereferenced.
  analysisTwoWay(stmt, nThen, nThen ? stmt->getIfStmtListBegin() : StmtListIt(),
                 nElse, nElse ? stmt->getElseStmtListBegin() : StmtListIt(),
                 "qmdummy_endif");
}

// ON counts its executions with the ADD the checker attached, then decides
// like IF.
void CFGBuilder::analysisOnStmt(OnStatement *stmt) {
  if (stmt->getAddStmt())
    analysisStatement(*stmt->getAddStmt());
  size_t nThen = stmt->getUntilStmtListSize();
  size_t nElse = stmt->getElseStmtListSize();
  analysisTwoWay(stmt, nThen,
                 nThen ? stmt->getUntilStmtListBegin() : StmtListIt(), nElse,
                 nElse ? stmt->getElseStmtListBegin() : StmtListIt(),
                 "qmdummy_endon");
}

void CFGBuilder::analysisTransformStmt(TransformStatement *stmt) {
  // TRANSFORM adds nothing of its own to the graph; the INSPECT it was rewritten to stands in for
  // it, and without one no block changes.
  if (stmt->getInspectStmt())
    analysisStatement(*stmt->getInspectStmt());
}

void CFGBuilder::analysisExamineStmt(ExamineStatement *stmt) {
  // The order matters: the MOVE goes into the graph ahead of the INSPECT, so it runs first. Either
  // may be absent.
  if (stmt->getMoveStmt())
    analysisStatement(*stmt->getMoveStmt());
  if (stmt->getInspectStmt())
    analysisStatement(*stmt->getInspectStmt());
}

void CFGBuilder::analysisExhibitStmt(ExhibitStatement *stmt) {
  if (stmt->getConvertStmtListSize() != 0)
    analysisStmtList(stmt->getConvertStmtListBegin(),
                     stmt->getConvertStmtListEnd());
}

namespace {

// `to` as the block `from` continues at when its decision is false.
void linkOtherwise(CFGBlock *from, CFGBlock *to) {
  // One edge is recorded twice, as a successor and as a branch link. analysisTwoWay differs: it
  // gives its head branch links alone.
  from->addSuccessorBlock(to);
  from->addElseBlock(to);
}

// `to` as the block `from` continues at when its decision is true.
void linkTaken(CFGBlock *from, CFGBlock *to) {
  from->addSuccessorBlock(to);
  from->addThenBlock(to);
}

} // namespace

// The body block of a WHEN, taken from its condition block; analyses the
// statements in it and returns the body's last block.
CFGBlock *CFGBuilder::analysisWhenBody(CFGBlock *cond, const char *name,
                                       size_t count, StmtListIt first) {
  CFGBlock *body = createBlock(name);
  linkTaken(cond, body);
  setCurrent(body);
  analysisStmtList(first, std::next(first, count));
  return CurBlock;
}

// Builds a chain of tests. With two WHENs, cond1 goes to body1 when true and to cond2 when false;
// cond2 goes to body2 or to the end block; both bodies then go to the end block. The end block is
// created after the loop, so conditions and last body blocks are collected first and linked to it
// afterwards.
void CFGBuilder::analysisEvaluateStmt(EvaluateStatement *stmt) {
  CFGBlock *prevCond = nullptr;
  CFGBlockList conds, lastBodies;
  if (stmt->getWhenCaseListSize() != 0)
    for (auto it = stmt->getWhenCaseListBegin(),
              e = stmt->getWhenCaseListEnd();
         it != e; ++it) {
      EvaluateCase *branch = *it;
      // The first WHEN is tested in the block that is already current, so statements before the
      // EVALUATE can share it. Later ones need a new block, as CurBlock is by then the tail of the
      // previous body.
      CFGBlock *cond =
          prevCond ? createBlock("qmdummy_evaluate_when_cond") : CurBlock;
      setCurrent(cond);
      auto *when = new InnerWhenStatement(
          stmt, (*branch->getWhenListBegin())->getType(),
          branch->getWhenList(), branch->getWhenStmtList(),
          stmt->getSubjectList());
      addStmt(when);
      // Read back after addStmt, so that the links below go on the block that really holds the
      // WHEN.
      cond = CurBlock;
      closeBlock();
      if (prevCond)
        linkOtherwise(prevCond, cond);
      conds.push_back(cond);
      size_t n = when->getWhenStmtListSize();
      lastBodies.push_back(
          analysisWhenBody(cond, "qmdummy_evaluate_when_body", n,
                           n ? when->getWhenStmtListBegin() : StmtListIt()));
      prevCond = cond;
    }

  CFGBlock *end = createBlock("qmdummy_evaluate_end");
  if (prevCond)
    linkOtherwise(prevCond, end);
  for (CFGBlock *c : conds)
    c->addEndBlock(end);
  for (CFGBlock *b : lastBodies)
    linkTaken(b, end);
  setCurrent(end);
}

void CFGBuilder::analysisSearchStmt(SearchStatement *stmt) {
  noteReach(stmt);
  switch (stmt->getType()) {
  case SST_SERIAL:
    analysisSearchSerial(stmt);
    return;
  case SST_ALL:
    analysisSearchBinary(stmt);
    return;
  default:
    QM_UNREACHABLE("0");
  }
}

// Builds a loop around the index comparison. With two WHENs: cmp leads to cond1, a false cond1 to
// cond2, a false cond2 to the increment block, and that back to cmp. A true condition runs its
// body and leaves for the end block; the else link of cmp leads to AT END if there is one.
void CFGBuilder::analysisSearchSerial(SearchStatement *stmt) {
  addStmt(stmt);
  closeBlock();
  CFGBlock *search = CurBlock;
  CFGBlock *cmp = createBlock("qmdummy_search_index_cmp");
  search->addThenBlock(cmp);
  cmp->setHaveTerminator(true);
  setCurrent(cmp);

  CFGBlock *prevCond = nullptr;
  CFGBlockList conds, lastBodies;
  if (stmt->getWhenListSize() != 0)
    for (auto it = stmt->getWhenListBegin(), e = stmt->getWhenListEnd();
         it != e; ++it) {
      SearchWhen *when = *it;
      CFGBlock *cond = createBlock("qmdummy_search_when_cond");
      // Added straight to cond rather than through addStmt, because the current block at this
      // point is still cmp or the previous WHEN's body.
      cond->addCFGElemStmt(new InnerSearchWhenStatement(
          stmt, when->getCondition(), when->getStatementList()));
      cond->setHaveTerminator(true);
      if (prevCond)
        linkOtherwise(prevCond, cond);
      else
        cmp->addThenBlock(cond);
      conds.push_back(cond);
      size_t n = when->getStatementListSize();
      lastBodies.push_back(
          analysisWhenBody(cond, "qmdummy_search_when_body", n,
                           n ? when->getStatementListBegin() : StmtListIt()));
      prevCond = cond;
    }

  CFGBlock *inc = createBlock("qmdummy_index_inc");
  inc->setHaveTerminator(true);
  if (prevCond)
    linkOtherwise(prevCond, inc);
  inc->addSuccessorBlock(cmp);
  stmt->setIndexChangeBlock(inc);
  // The end link of a condition is the increment block, not the end of the SEARCH: a failed test
  // means another round, and cmp decides when to stop.
  for (CFGBlock *c : conds)
    c->addEndBlock(inc);

  CFGBlock *lastAtEnd = nullptr;
  if (stmt->getAtHandlerSize() != 0) {
    CFGBlock *atEnd = createBlock("qmdummy_search_at_end");
    cmp->addElseBlock(atEnd);
    lastAtEnd = analysisPhrase(atEnd, *stmt->getAtHandlerBegin());
  }

  CFGBlock *end = createBlock("qmdummy_search_end");
  setCurrent(end);
  for (CFGBlock *b : lastBodies)
    linkTaken(b, end);
  if (lastAtEnd)
    lastAtEnd->addSuccessorBlock(end);
  cmp->addEndBlock(end);
}

// Each round goes loop, mid, cond. A true cond runs the body and leaves; a false one goes to gt,
// whose then side lowers the upper bound and whose else side raises the lower one, both returning
// to loop. When loop fails, control takes its else link to AT END if present.
void CFGBuilder::analysisSearchBinary(SearchStatement *stmt) {
  addStmt(stmt);
  closeBlock();
  CFGBlock *search = CurBlock;
  CFGBlock *loop = createBlock("qmdummy_search_loop_cmp");
  search->addThenBlock(loop);
  loop->setHaveTerminator(true);
  setCurrent(loop);

  CFGBlock *mid = createBlock("qmdummy_search_mid_index");
  loop->addThenBlock(mid);
  mid->setHaveTerminator(true);
  setCurrent(mid);

  QM_ASSERT(stmt->getWhenListSize() != 0, "SEARCH ALL without WHEN");
  // The first WHEN is the one used, which is why the list must not be empty.
  SearchWhen *when = *stmt->getWhenListBegin();
  CFGBlock *cond = createBlock("qmdummy_search_when_cond");
  cond->addCFGElemStmt(new InnerSearchWhenStatement(
      stmt, when->getCondition(), when->getStatementList()));
  cond->setHaveTerminator(true);
  mid->addSuccessorBlock(cond);

  size_t n = when->getStatementListSize();
  CFGBlock *lastBody =
      analysisWhenBody(cond, "qmdummy_search_when_body", n,
                       n ? when->getStatementListBegin() : StmtListIt());

  CFGBlock *gt = createBlock("qmdummy_gt_cond");
  gt->setHaveTerminator(true);
  cond->addElseBlock(gt);
  // For SEARCH ALL the index change starts at this second decision, whereas the serial form stores
  // its increment block here.
  stmt->setIndexChangeBlock(gt);

  CFGBlock *dec = createBlock("qmdummy_max_index_decrease");
  gt->addThenBlock(dec);
  dec->addSuccessorBlock(loop);
  CFGBlock *inc = createBlock("qmdummy_min_index_increase");
  gt->addElseBlock(inc);
  inc->addSuccessorBlock(loop);

  CFGBlock *lastAtEnd = nullptr;
  if (stmt->getAtHandlerSize() != 0) {
    CFGBlock *atEnd = createBlock("qmdummy_search_at_end");
    loop->addElseBlock(atEnd);
    lastAtEnd = analysisPhrase(atEnd, *stmt->getAtHandlerBegin());
  }

  CFGBlock *end = createBlock("qmdummy_search_end");
  setCurrent(end);
  lastBody->addSuccessorBlock(end);
  if (lastAtEnd)
    lastAtEnd->addSuccessorBlock(end);
  loop->addEndBlock(end);
}

namespace {

// True when analysing `s` as the first statement of a block gives that
// block a successor link that code generation reads: the out-of-range case
// of GO TO DEPENDING, the entry block of ENTRY, the loop head of XML PARSE.
bool readsOwnSuccessor(Statement *s) {
  // Null entries are skipped. Statements nested inside `s` are not examined.
  if (!s)
    return false;
  switch (s->getType()) {
  case ST_GOTO:
    return static_cast<GotoStatement *>(s)->getDependingName() != nullptr;
  case ST_ENTRY:
  case ST_XML_PARSE:
    return true;
  default:
    return false;
  }
}

} // namespace

void CFGBuilder::analysisPerformStmt(PerformStatement *stmt) {
  addStmt(stmt);
  closeBlock();
  CFGBlock *perform = CurBlock;
  std::string line = std::to_string(stmt->getBeginLineNo());
  std::string prefix = "qmdummy_perform_" + line + "_line_";
  // A PERFORM without a procedure is in-line even when its body is empty.
  bool inlineBody = stmt->getInlineStatementsSize() != 0 ||
                    stmt->getProcedureName() == nullptr;
  noteReach(stmt);

  CFGBlock *inlineBlock = nullptr;
  if (inlineBody) {
    inlineBlock = createBlock("qmdummy_perform_inline");
    perform->addInlineBlock(inlineBlock);
  }
  // Built by hand, not with createBlock, because the links need it now while the graph should
  // receive it only after the body has been analysed, at the end of this method.
  CFGBlock *after = new CFGBlock(prefix + "after", Graph);
  perform->addAfterBlock(after);
  if (!inlineBody)
    perform->addSuccessorBlock(after);

  switch (stmt->getType()) {
  case PST_SIMPLE:
    perform->addReturnBlock(after);
    break;
  case PST_TIMES:
  case PST_UNTIL:
  case PST_VARYING: {
    // A looping PERFORM returns to a block of its own instead of directly to the after block, as
    // the simple form does.
    CFGBlock *ret = createBlock(prefix + "return");
    ret->setHaveTerminator(true);
    perform->addReturnBlock(ret);
    break;
  }
  default:
    QM_UNREACHABLE("0 && \"Unreachable\"");
  }

  if (inlineBody) {
    CFGContext &ctx = cfgContext();
    // Must be pushed before the body is analysed and removed right after it, in step with
    // InlineDepth: EXIT PERFORM in the body takes its target from the top of this list, and a
    // nested PERFORM puts its own block above this one.
    ctx.addPerformAfter(after);
    ++InlineDepth;
    setCurrent(inlineBlock);
    // The in-line block's successor link names the PERFORM's after block;
    // a body with a statement that needs its own block's successor link
    // (the first one, or one after statements that leave the block open)
    // starts in a block of its own, entered from the in-line block by a jump.
    if (stmt->getInlineStatementsSize() != 0 &&
        std::any_of(stmt->getInlineStatementsBegin(),
                    stmt->getInlineStatementsEnd(), readsOwnSuccessor)) {
      CFGBlock *body = createBlock("qmdummy_inline_body");
      auto *jump = new NextSentenceStatement(stmt);
      // The jump names the in-line block itself, and the next link set below is what leads from
      // there to body. The successor link stays free for the after block.
      jump->setSentenceBlock(inlineBlock);
      inlineBlock->addCFGElemStmt(jump);
      inlineBlock->setHaveTerminator(true);
      inlineBlock->addNextBlock(body);
      setCurrent(body);
    }
    if (stmt->getInlineStatementsSize() != 0)
      analysisStmtList(stmt->getInlineStatementsBegin(),
                       stmt->getInlineStatementsEnd());
    --InlineDepth;
    ctx.removePerformAfter();

    // Closes the body with an explicit exit, placed in whichever block the body ended in. That
    // block may be far from inlineBlock, so both are linked to after.
    addStmt(new InnerExitStatement(stmt, nullptr, nullptr, stmt));
    closeBlock();
    CurBlock->addSuccessorBlock(after);
    inlineBlock->addSuccessorBlock(after);
  }

  Graph->addBlock(after);
  setCurrent(after);
}

} // namespace qmcob
