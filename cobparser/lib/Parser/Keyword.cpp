// Reserved-word lists of the dialects and their lookup.
#include "Keyword.h"

#include <cctype>

namespace tarpan {

namespace {
// Rows of the dialects share one table; List tells insertList which rows belong to the dialect
// asked for.
struct KeywordRow {
  CobolType List;
  const char *Text;
  TokenType Tok;
};

#define IBM COBOL_TYPE_IBM
#define FUJITSU COBOL_TYPE_FUJITSU
#define IDMS COBOL_TYPE_IDMS
#define REPORTWRITER COBOL_TYPE_REPORTWRITER
#define CLASSIC COBOL_TYPE_CLASSIC
const KeywordRow KeywordRows[] = {
#define KEYWORD(list, text, tok) {list, text, Token::tok},
#include "KeywordTables.def"
#undef KEYWORD
};
#undef IBM
#undef FUJITSU
#undef IDMS
#undef REPORTWRITER
#undef CLASSIC
} // namespace

Keyword *Keyword::getReference() {
  static Keyword *keywordReference = new Keyword();
  return keywordReference;
}

void Keyword::insertList(CobolType list) {
  // map::insert ignores a key already present, so for a word in two lists the order of the
  // initialize calls decides: after IBM then IDMS, the IBM token stands.
  for (const KeywordRow &Row : KeywordRows)
    if (Row.List == list)
      ReservedWord.insert({Row.Text, Row.Tok});
}

void Keyword::InitReservedWord() { insertList(COBOL_TYPE_IBM); }

// Calls add up until reset, while Type keeps just the latest dialect.
void Keyword::initialize(CobolType type) {
  Type = type;
  switch (type) {
  case COBOL_TYPE_IBM:
    InitReservedWord();
    return;
  case COBOL_TYPE_IDMS:
    // The IDMS dialect brings the classic statements with it.
    insertList(COBOL_TYPE_IDMS);
    // Inserted second, so a word in both lists gets its IDMS token unless it was held before.
    insertList(COBOL_TYPE_CLASSIC);
    return;
  case COBOL_TYPE_FUJITSU:
  case COBOL_TYPE_REPORTWRITER:
  case COBOL_TYPE_CLASSIC:
    insertList(type);
    return;
  default:
    return;
  }
}

// The name is taken by value, so the upper-casing does not reach the caller's string.
TokenType Keyword::LookupReservedWord(std::string name) const {
  for (char &C : name)
    C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
  auto It = ReservedWord.find(name);
  return It == ReservedWord.end() ? Token::WORD : It->second;
}

void Keyword::reset() {
  ReservedWord.clear();
  Type = COBOL_TYPE_NONE;
}

} // namespace tarpan
