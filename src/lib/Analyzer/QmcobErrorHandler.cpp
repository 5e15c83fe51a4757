// The message table and the diagnostic collector.
#include "Analyzer/QmcobErrorHandler.h"

#include "AST/Node.h"
#include "QmAssert.h"

#include <cstring>

using namespace qmcob;

// Collects diagnostics and prints them later. PushError and PushWarn each wrap their variable
// arguments for push, which formats the table text and stores an entry, and then raise their own
// counter; Report prints the entries in the order they were pushed. The table is indexed directly
// by ErrorCode, so the rows of Messages.def must stand in the order of that enumeration.
const ErrorInfo qmcob::ErrorInfoStruct[ERROR_CODE_COUNT] = {
#define QMCOB_MESSAGE(Name, Number, Text) {Number, Name, Text},
#include "Analyzer/Messages.def"
};

namespace {
// A message text holds at most this many bytes, its NUL included.
constexpr size_t TextBufferSize = 256;

const char *severityWord(ErrorEntry::ErrorSeverity sev) {
  switch (sev) {
  case ErrorEntry::SEV_FATAL:
    return "fatal";
  case ErrorEntry::SEV_ERROR:
    return "error";
  case ErrorEntry::SEV_WARNING:
    return "warning";
  case ErrorEntry::SEV_INFO:
    return "info";
  }
  QM_UNREACHABLE("invalid Severity used");
}
} // namespace

std::string ErrorEntry::formatLine() const {
  const char *word = severityWord(Severity);
  std::string line = ErrNode->getFileName();
  line += ':' + std::to_string(ErrNode->getBeginLineNo()) + ':' +
          std::to_string(ErrNode->getBeginCharPos()) + " - " +
          std::to_string(ErrNode->getEndLineNo()) + ':' +
          std::to_string(ErrNode->getEndCharPos()) + ' ' + word + ' ' +
          std::to_string(Number) + " : " + Text;
  return line;
}

void ErrorEntry::errorReport(std::FILE *out) const {
  std::string line = formatLine();
  std::fprintf(out, "%s\n", line.c_str());
}

// Formats the row's text into a bounded buffer (a longer text is cut) and
// appends the entry.
void ErrorHandler::push(ErrorEntry::ErrorSeverity sev, ErrorCode code,
                        Node *node, std::va_list args) {
  QM_ASSERT(code >= 0 && code < ERROR_CODE_COUNT, "invalid error code");
  QM_ASSERT(node, "diagnostic without node");
  char buf[TextBufferSize];
  std::memset(buf, 0, sizeof buf);
  // The table text is the format string: what a caller passes after the node must match its
  // conversions in number, order and type.
  std::vsnprintf(buf, sizeof buf, ErrorInfoStruct[code].Text, args);
  Entries.push_back(
      new ErrorEntry(sev, node, ErrorInfoStruct[code].Number, buf));
}

void ErrorHandler::PushError(ErrorCode code, Node *node, ...) {
  std::va_list args;
  va_start(args, node);
  push(ErrorEntry::SEV_ERROR, code, node, args);
  va_end(args);
  ++ErrorCount;
}

void ErrorHandler::PushWarn(ErrorCode code, Node *node, ...) {
  std::va_list args;
  va_start(args, node);
  push(ErrorEntry::SEV_WARNING, code, node, args);
  va_end(args);
  ++WarnCount;
}

void ErrorHandler::Report(std::FILE *out) const {
  for (const ErrorEntry *e : Entries)
    e->errorReport(out);
}
