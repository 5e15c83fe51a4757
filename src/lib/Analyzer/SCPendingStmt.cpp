// Checks whose rules are not built yet. Each accepts its construct without
// a diagnostic, so that the program walk, the statement dispatcher and the
// expression checks run whole; a check built later replaces its line here.
#include "Analyzer/SemanticChecker.h"

using namespace qmcob;

#define QMCOB_ACCEPTING_CHECK(Class)                                           \
  bool SemanticChecker::semanticCheck(Class &) { return true; }

// Statements.
QMCOB_ACCEPTING_CHECK(RwGenerateStatement)
QMCOB_ACCEPTING_CHECK(RwInitiateStatement)
QMCOB_ACCEPTING_CHECK(RwTerminateStatement)
QMCOB_ACCEPTING_CHECK(RwSuppressStatement)
