// The error collector of one parse: the error count, the fixed messages of
// the grammar's error rules, and the list of recorded syntax errors.
#ifndef TARPAN_PARSER_PARSEERRORMANAGER_H
#define TARPAN_PARSER_PARSEERRORMANAGER_H

#include <list>
#include <map>
#include <string>

namespace tarpan {

class Node;

enum ParserErrorCode {
  IDDIV_MISSING_DOT = 0,
  INVALID_PROGRAM_ID_CLAUSE = 1,
  INVALID_ENV_SECTION = 2,
  CONFIG_MISSING_DOT = 3,
  INVALID_OBJ_PARA = 4,
  INVALID_SPNAME_CLAUSE = 5,
  FILECTRL_MISSING_DOT = 6,
  INVALID_FILECTRL_CLAUSE = 7,
  INVALID_IOCTRL_CLAUSE = 8,
  INVALID_DATADIV_SECTION = 9,
  INVALID_FILEDESC_CLAUSE = 10,
  INVALID_DATADESC_ENTRY = 11,
  INVALID_DATADESC_ENTRY2 = 12,
  INVALID_STATEMENT = 13,
  INVALID_COND_IF = 14,
  NUM_OF_ERRORS = 15
};

// One recorded syntax error: its place, the latest token text, the message.
class ParseError {
public:
  ParseError(Node *n, std::string s, std::string m)
      : ErrorNode(n), ErrorString(std::move(s)), ErrorMessage(std::move(m)) {}
  Node *getErrorNode() const { return ErrorNode; }
  std::string getErrorString() const { return ErrorString; }
  std::string getErrorMessage() const { return ErrorMessage; }

private:
  Node *ErrorNode;
  std::string ErrorString;
  std::string ErrorMessage;
};

typedef std::map<ParserErrorCode, std::string> ErrorCodeMap;
typedef std::list<ParseError *> ParseErrorList;

class ParseErrorManager {
public:
  ParseErrorManager();

  void increaseErrorCount() { ++ErrorCount; }
  // An error of the source text itself (a line, a byte, an EXEC block or a
  // COPY statement the reader cannot take), which the pass-error option
  // does not pass over, unlike a syntax error.
  void noteInputError() { ++InputErrors; }
  bool hasInputErrors() const { return InputErrors > 0; }
  bool isErrorOccur() const { return ErrorCount > 0; }
  int getErrorCount() const { return ErrorCount; }
  // The fixed message of a code; empty for a code without one.
  std::string errorString(ParserErrorCode code) const;
  void addError(ParseError *error) { ErrorList.push_back(error); }
  ParseErrorList getErrorList() const { return ErrorList; }
  bool hasRecordedErrors() const { return !ErrorList.empty(); }

private:
  int ErrorCount = 0;
  int InputErrors = 0;
  ErrorCodeMap ErrorDefinedMap;
  ParseErrorList ErrorList;
};

} // namespace tarpan

#endif
