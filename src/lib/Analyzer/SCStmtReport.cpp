// Checks of the report writer statements: INITIATE, TERMINATE, GENERATE and
// SUPPRESS bind their report and report group names.
#include "Analyzer/SemanticChecker.h"

using namespace qmcob;

namespace {

// Binds every report name of an INITIATE or TERMINATE; a name that is no
// report is diagnosed, since nothing later could start or end it.
template <typename It>
bool checkReportNames(SemanticChecker &sc, size_t n, It it) {
  bool ok = true;
  for (size_t i = 0; i < n; ++i, ++it) {
    ReportIdentifierExpression *report = *it;
    if (!report || sc.semanticCheck(*report))
      continue;
    Word *name = report->getReportName();
    sc.getErrorHandler().PushError(ERR_3312, report,
                                   name ? name->getWordData().c_str() : "");
    ok = false;
  }
  return ok;
}

} // namespace

bool SemanticChecker::semanticCheck(RwInitiateStatement &stmt) {
  size_t n = stmt.getInitiateNameListSize();
  return n == 0 || checkReportNames(*this, n, stmt.getInitiateNameListBegin());
}

bool SemanticChecker::semanticCheck(RwTerminateStatement &stmt) {
  size_t n = stmt.getTerminateNameListSize();
  return n == 0 || checkReportNames(*this, n, stmt.getTerminateNameListBegin());
}

bool SemanticChecker::semanticCheck(RwSuppressStatement &) { return true; }

// GENERATE names a report (summary reporting) or a report group (detail
// reporting); afterwards the statement holds exactly one of the two.
bool SemanticChecker::semanticCheck(RwGenerateStatement &stmt) {
  ReportIdentifierExpression *report = stmt.getFileName();
  if (!report || semanticCheck(*report))
    return true;
  Word *word = report->getReportName();
  auto *group = new DataIdentifierExpression(
      report, new QualifiedWord(word, new WordList{word}), nullptr, nullptr);
  stmt.setRecordName(group);
  if (!semanticCheck(*group, false, true))
    return false;
  stmt.setFileName(nullptr);
  // A report group that GENERATE can print is a DETAIL of a report.
  DataDescription *named = group->getDataDescription();
  auto *item = named && named->getType() == DESC_REPORT
                   ? static_cast<ReportDataDescription *>(named)
                   : nullptr;
  ClauseType *type = item ? item->getTypeClause() : nullptr;
  if (!type || type->getTypeOption() != RTO_DETAIL ||
      !item->getReportDescription()) {
    getErrorHandler().PushError(ERR_4004, group,
                                word ? word->getWordData().c_str() : "");
    return false;
  }
  return true;
}
