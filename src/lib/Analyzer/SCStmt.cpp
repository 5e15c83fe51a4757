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
#define QM_CHECK_KIND_CHECK(Kind, Class)                                       \
  case Kind:                                                                   \
    return semanticCheck(asClass<Class>(stmt));
#define QM_CHECK_KIND_CHECK_PASS(Kind, Class)                                  \
  case Kind:                                                                   \
    return true;
#define QM_CHECK_KIND_CHECK_REFUSE(Kind, Class)
#define QM_BACK_STATEMENT(Kind, N, Class, Check, ...)                          \
  QM_CHECK_KIND_##Check(Kind, Class)
#include "StatementTable.def"
#undef QM_CHECK_KIND_CHECK
#undef QM_CHECK_KIND_CHECK_PASS
#undef QM_CHECK_KIND_CHECK_REFUSE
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
