// The reserved-word table: the base list and its lookup.
#include <gtest/gtest.h>

#include "Keyword.h"

using namespace tarpan;

namespace {

// The table is one shared object, so lists loaded by an earlier test would still be in it.
// Clearing it before the load leaves the IBM list alone, which the exact sizes below depend on.
Keyword *baseTable() {
  Keyword *K = Keyword::getReference();
  K->reset();
  K->initialize(COBOL_TYPE_IBM);
  return K;
}

TEST(KeywordTable, BaseListHoldsItsWords) {
  Keyword *K = baseTable();
  EXPECT_EQ(K->size(), 343u);
  EXPECT_EQ(K->getCobolType(), COBOL_TYPE_IBM);
  // No reset comes before this second load, so every word of the list meets its own entry. The
  // count stays at 343 only if none is entered twice.
  K->initialize(COBOL_TYPE_IBM);
  EXPECT_EQ(K->size(), 343u) << "loading a list again adds nothing";
}

TEST(KeywordTable, SynonymsAndCaseShareOneToken) {
  struct Case {
    const char *Word;
    TokenType Tok;
  } Cases[] = {
      {"COMP-3", Token::COMP_3},         {"COMPUTATIONAL-3", Token::COMP_3},
      {"PACKED-DECIMAL", Token::COMP_3}, {"packed-Decimal", Token::COMP_3},
      {"ZEROS", Token::ZERO},            {"ZEROES", Token::ZERO},
      {"THRU", Token::THROUGH},          {"PIC", Token::PICTURE},
      {"NULLS", Token::TOK_NULL},        {"TRUE", Token::TOK_TRUE},
      {"FILE", Token::TOK_FILE},         {"ALPHABETIC-LOWER", Token::ALPHABETIC_LOWER},
      {"OTHERWISE", Token::ELSE},        {"XML-NTEXT", Token::XML_NTEXT},
      {"MY-DATA-NAME", Token::WORD},     {"FIND", Token::WORD},
  };
  Keyword *K = baseTable();
  // Lookup ignores case, as packed-Decimal shows, and a word that is not in the table comes back
  // as Token::WORD rather than as a failure.
  for (const Case &C : Cases)
    EXPECT_EQ(K->LookupReservedWord(C.Word), C.Tok) << C.Word;
}

TEST(KeywordTable, DialectsKeepTheFirstToken) {
  struct Case {
    // Loaded in this order on top of the base list. A word keeps the token of the list that
    // brought it first: FIND is Token::FIND when FUJITSU precedes IDMS, but Token::IDMS_FIND with
    // IDMS alone.
    std::vector<CobolType> Lists;
    const char *Word;
    TokenType Tok;
  } Cases[] = {
      {{COBOL_TYPE_IDMS}, "FIND", Token::IDMS_FIND},
      {{COBOL_TYPE_FUJITSU, COBOL_TYPE_IDMS}, "FIND", Token::FIND},
      {{COBOL_TYPE_FUJITSU, COBOL_TYPE_IDMS}, "TRANSACTION", Token::TRANSACTION},
      {{COBOL_TYPE_REPORTWRITER}, "CONTROL", Token::RW_CONTROL},
      {{COBOL_TYPE_IDMS, COBOL_TYPE_REPORTWRITER}, "CONTROL",
       Token::TRANSFER_CONTROL},
      {{COBOL_TYPE_IDMS}, "EXHIBIT", Token::EXHIBIT},
      {{COBOL_TYPE_CLASSIC}, "OTHERWISE", Token::ELSE},
      {{COBOL_TYPE_REPORTWRITER}, "JUST", Token::JUSTIFIED},
      {{COBOL_TYPE_REPORTWRITER}, "CENTRE", Token::RW_CENTER},
      {{COBOL_TYPE_FUJITSU}, "TYPE", Token::FUJITSU_TYPE},
      {{COBOL_TYPE_IDMS}, "TYPE", Token::TYPE},
      {{COBOL_TYPE_IDMS}, "40CR", Token::CR40},
      {{COBOL_TYPE_FUJITSU}, "DUPLICATE", Token::DUPLICATES},
  };
  for (const Case &C : Cases) {
    Keyword *K = baseTable();
    for (CobolType T : C.Lists)
      K->initialize(T);
    EXPECT_EQ(K->LookupReservedWord(C.Word), C.Tok) << C.Word;
    EXPECT_EQ(K->getCobolType(), C.Lists.back());
  }
}

TEST(KeywordTable, DialectListSizes) {
  struct Case {
    CobolType List;
    // Growth over the base list, counting only words that were not there yet. Loading IDMS brings
    // the classic words too, so its table ends at 343 + 250 + 6 = 599.
    size_t Added;
  } Cases[] = {
      {COBOL_TYPE_FUJITSU, 53},      // DUPLICATE is already there
      {COBOL_TYPE_REPORTWRITER, 61}, // JUST is already there, DEFERRED twice
      {COBOL_TYPE_CLASSIC, 6},       // OTHERWISE is already there
      {COBOL_TYPE_IDMS, 250 + 6},    // ID is already there, plus classic
      {COBOL_TYPE_NONE, 0},
  };
  for (const Case &C : Cases) {
    Keyword *K = baseTable();
    K->initialize(C.List);
    EXPECT_EQ(K->size(), 343u + C.Added) << C.List;
  }
}

} // namespace
