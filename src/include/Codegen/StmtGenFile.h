// Statement generators: the record-file, sort, report writer and XML
// statements.
// See StmtGenerators.h for the form of the list.
#ifndef QMCOB_CODEGEN_STMTGENFILE_H
#define QMCOB_CODEGEN_STMTGENFILE_H

#include "Codegen/CGStmtFileIO.h"
#include "Codegen/CGStmtReport.h"
#include "Codegen/CGStmtXml.h"

#define QMCOB_STMT_GEN_FILE(X)                                                 \
  X(ST_OPEN, OpenStatement, CGStmtFileIO, emitStmtOpen)                        \
  X(ST_CLOSE, CloseStatement, CGStmtFileIO, emitStmtClose)                     \
  X(ST_READ, ReadStatement, CGStmtFileIO, emitStmtRead)                        \
  X(ST_WRITE, WriteStatement, CGStmtFileIO, emitStmtWrite)                     \
  X(ST_REWRITE, RewriteStatement, CGStmtFileIO, emitStmtRewrite)               \
  X(ST_DELETE, DeleteStatement, CGStmtFileIO, emitStmtDelete)                  \
  X(ST_START, StartStatement, CGStmtFileIO, emitStmtStart)                     \
  X(ST_XML_GENERATE, XMLGenerateStatement, CGStmtXml, emitStmtXmlGenerate)     \
  X(ST_XML_PARSE, XMLParseStatement, CGStmtXml, emitStmtXmlParse)              \
  X(ST_SORT, SortStatement, CGStmtFileIO, emitStmtSort)                        \
  X(ST_MERGE, MergeStatement, CGStmtFileIO, emitStmtMerge)                     \
  X(ST_RELEASE, ReleaseStatement, CGStmtFileIO, emitStmtRelease)               \
  X(ST_RETURN, ReturnStatement, CGStmtFileIO, emitStmtReturn)                 \
  X(ST_RW_GENERATE, RwGenerateStatement, CGStmtReport, emitStmtGenerate)       \
  X(ST_RW_INITIATE, RwInitiateStatement, CGStmtReport, emitStmtInitiate)       \
  X(ST_RW_TERMINATE, RwTerminateStatement, CGStmtReport, emitStmtTerminate)    \
  X(ST_RW_SUPPRESS, RwSuppressStatement, CGStmtReport, emitStmtSuppress)

#endif
