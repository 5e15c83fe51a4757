// The statement dispatcher, the exception-phrase check and the statements
// that pass without a check of their own.
#include "Analyzer/SemanticChecker.h"

#include "llvm/Support/Casting.h"

using namespace qmcob;

namespace {
// The statement as its class; kind and class always agree.
template <typename T> T &asClass(Statement &stmt) {
  T *s = llvm::dyn_cast<T>(&stmt);
  if (!s)
    QM_UNREACHABLE("dyn_cast failed");
  return *s;
}
} // namespace

bool SemanticChecker::semanticCheck(Statement &stmt) {
  switch (stmt.getType()) {
#define QMCOB_CHECKED_STMT(Kind, Class)                                        \
  case Kind:                                                                   \
    return semanticCheck(asClass<Class>(stmt));
#include "Analyzer/CheckedStatements.def"
  case ST_EXIT:
  case ST_EXIT_PROGRAM:
  case ST_NEXT_SENTENCE:
  case ST_READY_TRACE:
  case ST_RESET_TRACE:
  case ST_STACK_ADDR:
  case ST_QMDEBUG:
  case ST_EXIT_PERFORM:
    return true;
  default:
    errorHandler.PushError(ERR_3409, &stmt);
    return false;
  }
}

bool SemanticChecker::semanticCheck(ExceptionHandler &handler) {
  if (handler.getImperStmtListSize() == 0) {
    errorHandler.PushError(ERR_3471, &handler);
    return false;
  }
  bool ok = true;
  for (auto it = handler.getImperStmtListBegin(),
            end = handler.getImperStmtListEnd();
       it != end; ++it)
    if (*it)
      ok &= semanticCheck(**it);
  return ok;
}

bool SemanticChecker::semanticCheck(ContinueStatement &) { return true; }
bool SemanticChecker::semanticCheck(ExitStatement &) { return true; }
bool SemanticChecker::semanticCheck(GobackStatement &) { return true; }
