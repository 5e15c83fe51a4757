// Statement generators: PERFORM and its range exits, the inner statements, NEXT SENTENCE, SET, EVALUATE, SEARCH, STRING, UNSTRING, INSPECT, INITIALIZE, trace and debugger statements.
// See StmtGenerators.h for the form of the list.
#ifndef QMCOB_CODEGEN_STMTGENCONTROL_H
#define QMCOB_CODEGEN_STMTGENCONTROL_H

#include "AST/DivisionProcedure.h"
#include "AST/StatementControl.h"
#include "AST/StatementData.h"
#include "AST/StatementIO.h"
#include "AST/StatementOther.h"
#include "Codegen/CGStmtEvaluate.h"
#include "Codegen/CGStmtExitPerform.h"
#include "Codegen/CGStmtInnerBranch.h"
#include "Codegen/CGStmtInitialize.h"
#include "Codegen/CGStmtInnerExit.h"
#include "Codegen/CGStmtInnerRegisterException.h"
#include "Codegen/CGStmtInnerSearchWhen.h"
#include "Codegen/CGStmtInnerWhen.h"
#include "Codegen/CGStmtInspect.h"
#include "Codegen/CGStmtNextSentence.h"
#include "Codegen/CGStmtPerform.h"
#include "Codegen/CGStmtQmdebug.h"
#include "Codegen/CGStmtSearch.h"
#include "Codegen/CGStmtSet.h"
#include "Codegen/CGStmtStackAddr.h"
#include "Codegen/CGStmtString.h"
#include "Codegen/CGStmtTrace.h"
#include "Codegen/CGStmtUnstring.h"

#define QMCOB_STMT_GEN_CONTROL(X)                                              \
  X(ST_PERFORM, PerformStatement, CGStmtPerform, emitStmtPerform)              \
  X(ST_INNER_EXIT, InnerExitStatement, CGStmtInnerExit, emitStmtInnerExit)     \
  X(ST_INNER_BRANCH, InnerBranchStatement, CGStmtInnerBranch,                  \
    emitStmtInnerBranch)                                                       \
  X(ST_INNER_REGISTER_EXCEPTION, InnerRegisterExceptionStatement,              \
    CGStmtInnerRegisterException, emitStmtInnerRegisterException)              \
  X(ST_NEXT_SENTENCE, NextSentenceStatement, CGStmtNextSentence,               \
    emitStmtNextSentence)                                                      \
  X(ST_EXIT_PERFORM, ExitPerformStatement, CGStmtExitPerform,                  \
    emitStmtExitPerform)                                                       \
  X(ST_EVALUATE, Statement, CGStmtEvaluate, emitStmtEvaluate)                  \
  X(ST_INNER_WHEN, InnerWhenStatement, CGStmtInnerWhen, emitStmtInnerWhen)     \
  X(ST_SET, SetStatement, CGStmtSet, emitStmtSet)                              \
  X(ST_SEARCH, SearchStatement, CGStmtSearch, emitStmtSearch)                  \
  X(ST_INNER_SEARCH_WHEN, InnerSearchWhenStatement, CGStmtInnerSearchWhen,     \
    emitStmtInnerSearchWhen)                                                   \
  X(ST_INITIALIZE, InitializeStatement, CGStmtInitialize, emitStmtInitialize)  \
  X(ST_STRING, StringStatement, CGStmtString, emitStmtString)                  \
  X(ST_UNSTRING, UnstringStatement, CGStmtUnstring, emitStmtUnstring)          \
  X(ST_INSPECT, InspectStatement, CGStmtInspect, emitStmtInspect)              \
  X(ST_READY_TRACE, ReadyTraceStatement, CGStmtTrace, emitStmtReadyTrace)      \
  X(ST_RESET_TRACE, ResetTraceStatement, CGStmtTrace, emitStmtResetTrace)      \
  X(ST_STACK_ADDR, StackAddrStatement, CGStmtStackAddr, emitStmtStackAddr)     \
  X(ST_QMDEBUG, QmdebugStatement, CGStmtQmdebug, emitStmtQmdebug)

#endif
