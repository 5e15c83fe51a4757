// Entry object of the statement parser: parses the text of one COPY,
// ++INCLUDE, -INC or REPLACE statement into its record.
#ifndef TARPAN_PREPARSER_TARPANPREFACTORY_H
#define TARPAN_PREPARSER_TARPANPREFACTORY_H

#include <string>

#include "TarpanPreStatement.h"

namespace tarpan {

class TarpanPreScanner;

class TarpanPreFactory {
public:
  TarpanPreFactory();
  ~TarpanPreFactory() {}

  void setTraceScanning(bool b) { trace_scanning = b; }
  void setTraceParsing(bool b) { trace_parsing = b; }

  // Parses `InputString` as one statement: 0 when it is one complete
  // statement (its record is then getPPStatement()), 1 after a syntax error,
  // which is reported on the standard error stream.
  int createParseTree(std::string InputString);

  void setPPStatement(PPStatement *stmt) { PPStmt = stmt; }
  PPStatement *getPPStatement() const { return PPStmt; }

  // The statement text of the current parse.
  std::string CopyString;
  // Where the statement stands in the source, as the caller prints it; named
  // in the error report when set.
  std::string OriginLocationStr;
  // The scanner of the parse in progress; null outside createParseTree.
  TarpanPreScanner *Lexer = nullptr;

private:
  bool trace_scanning = false;
  bool trace_parsing = false;
  PPStatement *PPStmt = nullptr;
};

} // namespace tarpan

#endif // TARPAN_PREPARSER_TARPANPREFACTORY_H
