// Helpers of the grammar actions: location nodes, words, keywords that keep
// their token number, and the grammar's error and warning reports.
#ifndef TARPAN_PARSER_TARPANPARSINGUTIL_H
#define TARPAN_PARSER_TARPANPARSINGUTIL_H

#include <list>
#include <string>

#include "Node.h"
#include "ParseErrorManager.h"
#include "TarpanLocation.h"
#include "TarpanParser.hh"

namespace tarpan {

class ParserContext;

// A keyword together with the token number the scanner gave it.
class TokenWord {
public:
  TokenWord(Word *word, TarpanParser::token::yytokentype type)
      : W(word), T(type) {}
  Word *getWord() const { return W; }
  TarpanParser::token::yytokentype getTokenType() const { return T; }

private:
  Word *W;
  TarpanParser::token::yytokentype T;
};

TARPAN_DECLARE_LIST(TokenWord, TokenWordList)

// A location node for the span of l (both file names must be set).
Node *makeNode(TarpanLocation l);
// A location node from the start of a to the end of b.
Node *makeNode(TarpanLocation a, TarpanLocation b);
// A location node from the start of start to the end of end.
Node *makeNode(Node *start, Node *end);

// A word of the token text that value (a std::string*) holds, located at
// l; null when value is null.
Word *makeWord(void *value, TarpanLocation l, bool isReserved);
// One word of two adjacent token texts joined; null when either is null.
Word *makeWord(void *first, TarpanLocation firstLoc, void *second,
               TarpanLocation secondLoc, bool isReserved);

// A reserved word of the token text with its token number; value must be set.
TokenWord *makeTokenWord(void *value, TarpanLocation l,
                         TarpanParser::token::yytokentype t);
// A new list holding one such keyword.
TokenWordList *makeTokenWordList(void *value, TarpanLocation l,
                                 TarpanParser::token::yytokentype t);

// "** Warning ** (loc) msg" on standard output unless passError.
void syntaxWarn(const TarpanLocation &l, const std::string &m, bool passError);
// "** Error ** (loc) msg" on standard error unless passError.
void syntaxError(const TarpanLocation &l, const std::string &m,
                 bool passError);

// A grammar error found by a rule: counted always, printed unless the
// pass-error option is set.
void grammarError(ParserContext &ctx, const TarpanLocation &l,
                  ParserErrorCode code);
// A grammar warning found by a rule: printed unless passed over, not counted.
void grammarWarning(ParserContext &ctx, const TarpanLocation &l,
                    ParserErrorCode code);

} // namespace tarpan

#endif
