// What the parser needs of the object that runs a parse: the token source,
// the dialect options the rules read, the error collector and the hand-over
// of the finished tree. The parser's entry object implements it; tests
// implement it with a token-feeding lexer.
#ifndef TARPAN_PARSER_PARSERCONTEXT_H
#define TARPAN_PARSER_PARSERCONTEXT_H

#include <string>

namespace tarpan {

class Program;
class ParseErrorManager;
class TarpanLocation;

class ParserContext {
public:
  virtual ~ParserContext() = default;

  // The next token number (0 at the end of input); stores a newly allocated
  // std::string with the token's text in *value and advances *location,
  // which holds the previous token's location on entry.
  virtual int lex(void **value, TarpanLocation *location) = 0;
  // The input file name; the first token location points to it.
  virtual std::string *getFileName() = 0;
  // The text of the latest token, copied into syntax-error records.
  virtual std::string getLatestTokenVal() = 0;

  // Takes the root of the finished parse tree.
  virtual void setProgram(Program *program) = 0;
  // Records that the source holds an EXEC block.
  virtual void setContainsExec(bool containsExec) = 0;

  // True: grammar messages are neither printed nor recorded.
  virtual bool passErrorOption() = 0;
  virtual bool getIDMS() = 0;
  virtual bool isClassicCobol() = 0;
  virtual bool isUppderCase() = 0;
  virtual int getModuleType() = 0;

  // The error collector of this parse.
  virtual ParseErrorManager &getErrorManager() = 0;

  // The option of the running tool that turns the report writer on, while
  // it is off; empty while it is on or when the tool has no such option.
  virtual std::string reportWriterOption() { return ""; }
  // Ends the parse after an error that leaves nothing worth reading in the
  // rest: no token and no grammar message follow, and the parse fails.
  virtual void stopParse() {}
};

} // namespace tarpan

#endif
