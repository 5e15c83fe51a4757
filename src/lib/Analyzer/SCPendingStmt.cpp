// Checks whose rules are not built yet. Each accepts its construct without
// a diagnostic, so that the program walk, the statement dispatcher and the
// expression checks run whole; a check built later replaces its line here.
#include "Analyzer/SemanticChecker.h"

using namespace qmcob;

#define QMCOB_ACCEPTING_CHECK(Class)                                           \
  bool SemanticChecker::semanticCheck(Class &) { return true; }


// Statements.
QMCOB_ACCEPTING_CHECK(XMLGenerateStatement)
QMCOB_ACCEPTING_CHECK(XMLParseStatement)

// The symbolic characters are not registered yet: none converts.
FigurativeLiteralExpression *SemanticChecker::convertSymbolicValue(Word *) {
  return nullptr;
}
