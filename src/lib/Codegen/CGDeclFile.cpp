// Storage of files and reports.
#include "Codegen/CGDecl.h"

#include "Codegen/CGEmit.h"

namespace qmcob {

void CGDecl::emitFileDeclVar(FileDescription &) {
  codegenInternalError("files are not generated yet");
}

void CGDecl::emitReportDeclVar(ReportDescription &) {
  codegenInternalError("reports are not generated yet");
}

} // namespace qmcob
