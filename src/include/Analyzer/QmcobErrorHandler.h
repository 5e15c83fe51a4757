// The diagnostic collector of the semantic checker: the message table, one
// entry per diagnostic, and the collector that keeps them in pushing order and
// prints them once the whole program has been checked.
#ifndef QMCOB_ANALYZER_QMCOBERRORHANDLER_H
#define QMCOB_ANALYZER_QMCOBERRORHANDLER_H

#include <cstdarg>
#include <cstdio>
#include <list>
#include <string>

namespace qmcob {

class Node;

// The row of a message in the message table.
enum ErrorCode : int {
#define QMCOB_MESSAGE(Name, Number, Text) Name,
#include "Analyzer/Messages.def"
  ERROR_CODE_COUNT
};

// One row of the message table.
struct ErrorInfo {
  int Number;       // the number printed in the diagnostic line
  ErrorCode Code;   // the row itself
  const char *Text; // a printf format
};

// The message table, ERROR_CODE_COUNT rows in ErrorCode order.
extern const ErrorInfo ErrorInfoStruct[ERROR_CODE_COUNT];

class ErrorEntry {
public:
  enum ErrorSeverity {
    SEV_FATAL = 0,
    SEV_ERROR = 1,
    SEV_WARNING = 2,
    SEV_INFO = 3
  };

  ErrorEntry(ErrorSeverity severity, Node *node, int number, std::string text)
      : Severity(severity), ErrNode(node), Number(number),
        Text(std::move(text)) {}

  ErrorSeverity getSeverity() const { return Severity; }
  Node *getNode() const { return ErrNode; }
  int getNumber() const { return Number; }
  const std::string &getText() const { return Text; }

  // The diagnostic line, without its line end.
  std::string formatLine() const;
  // Prints the line on `out` (standard error by default).
  void errorReport(std::FILE *out = stderr) const;

private:
  ErrorSeverity Severity;
  Node *ErrNode;
  int Number;
  std::string Text;
};

class ErrorHandler {
public:
  ErrorHandler() = default;
  ErrorHandler(const ErrorHandler &) = delete;
  ErrorHandler &operator=(const ErrorHandler &) = delete;
  // Releases the list; the entries, like the nodes they name, stay.
  ~ErrorHandler() = default;

  // Records an error of row `code` at `node`; the arguments fill the
  // placeholders of the row's text.
  void PushError(ErrorCode code, Node *node, ...);
  // The same with severity warning.
  void PushWarn(ErrorCode code, Node *node, ...);

  // Prints every entry in pushing order.
  void Report(std::FILE *out = stderr) const;
  bool HasOccuredError() const { return ErrorCount != 0; }
  bool HasOccuredWarn() const { return WarnCount != 0; }
  int getErrorCount() const { return ErrorCount; }
  int getWarnCount() const { return WarnCount; }
  const std::list<ErrorEntry *> &getEntries() const { return Entries; }

private:
  void push(ErrorEntry::ErrorSeverity sev, ErrorCode code, Node *node,
            std::va_list args);

  std::list<ErrorEntry *> Entries;
  int ErrorCount = 0;
  int WarnCount = 0;
};

} // namespace qmcob

#endif
