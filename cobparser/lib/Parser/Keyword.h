// The process-wide reserved-word table: upper-case word to grammar token.
#ifndef TARPAN_PARSER_KEYWORD_H
#define TARPAN_PARSER_KEYWORD_H

#include <map>
#include <string>

#include "ScannerTokens.h"

namespace tarpan {

enum CobolType {
  COBOL_TYPE_NONE = 0,
  COBOL_TYPE_IBM = 1,
  COBOL_TYPE_FUJITSU = 2,
  COBOL_TYPE_IDMS = 3,
  COBOL_TYPE_REPORTWRITER = 4,
  COBOL_TYPE_CLASSIC = 5
};

class Keyword {
public:
  // The one table of the process, created empty on first use.
  static Keyword *getReference();

  // Records the dialect and inserts its list; a word already held keeps
  // its token.
  void initialize(CobolType type);
  CobolType getCobolType() const { return Type; }
  // The token of the upper-cased word, or WORD.
  TokenType LookupReservedWord(std::string name) const;
  // Empties the table, so that a parse sees only its own dialects.
  void reset();
  size_t size() const { return ReservedWord.size(); }

  CobolType Type = COBOL_TYPE_NONE;
  std::map<std::string, TokenType> ReservedWord;

private:
  Keyword() = default;
  void InitReservedWord();
  void insertList(CobolType list);
};

} // namespace tarpan

#endif
