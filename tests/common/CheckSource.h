// Parses, converts and checks a COBOL source, for tests that look at what
// the semantic checker leaves on the AST and at its diagnostics.
#ifndef QMCOB_TESTS_COMMON_CHECKSOURCE_H
#define QMCOB_TESTS_COMMON_CHECKSOURCE_H

#include "ParseSource.h"

#include "AST/AST.h"
#include "Analyzer/QmcobErrorHandler.h"

#include <string>
#include <vector>

namespace qmtest {

// Parses the file `path` with the dialect `d` (the report writer option of
// the compile follows d.ReportWriter), converts it and checks it, with the
// diagnostics going to `errors`. The program is named after the file. Null
// when the source does not parse or converts to no program. The trees stay
// until the process ends.
qmcob::Program *parseAndCheckFile(const std::string &path, const Dialect &d,
                                  qmcob::ErrorHandler &errors);

// The diagnostic lines, as the compiler prints them.
std::vector<std::string> diagnosticLines(const qmcob::ErrorHandler &errors);

} // namespace qmtest

#endif
