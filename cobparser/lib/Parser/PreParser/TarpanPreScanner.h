// Scanner of the statement parser: cuts the text of one COPY, ++INCLUDE, -INC
// or REPLACE statement into the grammar's tokens.
#ifndef TARPAN_PREPARSER_TARPANPRESCANNER_H
#define TARPAN_PREPARSER_TARPANPRESCANNER_H

#include <iostream>

#include "PreLocation.h"

// The generated scanner declares its lexer base itself; everyone else gets
// it here under its own name, apart from any other flex lexer of the process
// (whose yyFlexLexer name is left as it was).
#ifndef TARPAN_PRE_FLEXLEXER_DECLARED
#define TARPAN_PRE_FLEXLEXER_DECLARED
#pragma push_macro("yyFlexLexer")
#undef yyFlexLexer
#define yyFlexLexer TarpanPreFlexLexer
#include <FlexLexer.h>
#pragma pop_macro("yyFlexLexer")
#endif

namespace tarpan {

class TarpanPreScanner : public TarpanPreFlexLexer {
public:
  TarpanPreScanner(std::istream *arg_yyin, std::ostream *arg_yyout);
  ~TarpanPreScanner() override;

  // Returns the next token number, stores a new std::string with the matched
  // text in *yylval and moves *location over the token. At the end of input
  // returns 0 and leaves both untouched.
  virtual int lex(void **yylval, PreLocation *location);

protected:
  // Scanner failures become a std::runtime_error, never an exit.
  void LexerError(const char *msg) override;
};

} // namespace tarpan

#endif // TARPAN_PREPARSER_TARPANPRESCANNER_H
