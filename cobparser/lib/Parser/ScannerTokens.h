// The grammar's token numbers as the scanner and the word tables use them.
#ifndef TARPAN_PARSER_SCANNERTOKENS_H
#define TARPAN_PARSER_SCANNERTOKENS_H

#include "TarpanParser.hh"

namespace tarpan {
typedef TarpanParser::token Token;
typedef TarpanParser::token::yytokentype TokenType;
} // namespace tarpan

#endif
