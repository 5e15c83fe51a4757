// A parse context that feeds the parser a fixed list of tokens, placed one
// after the other on line 1 with a blank between them.
#ifndef TESTS_GRAMMAR_FEEDCONTEXT_H
#define TESTS_GRAMMAR_FEEDCONTEXT_H

#include <stdexcept>
#include <string>
#include <vector>

#include "ParseErrorManager.h"
#include "ParserContext.h"
#include "TarpanLocation.h"
#include "TarpanParser.hh"

namespace grammartest {

struct Tok {
  int Number;
  std::string Text;
};

typedef tarpan::TarpanParser::token T;

// A keyword whose text is its token name, a user word, and the period.
#define KW(name) grammartest::Tok{grammartest::T::name, #name}
inline Tok word(const std::string &text) { return {T::WORD, text}; }
inline Tok dot() { return {T::DOT, "."}; }

class FeedContext : public tarpan::ParserContext {
public:
  explicit FeedContext(std::vector<Tok> tokens) : Tokens(std::move(tokens)) {}

  int lex(void **value, tarpan::TarpanLocation *loc) override {
    if (Next > 0)
      loc->columns(1);
    loc->step();
    if (Next == ThrowAt)
      throw std::runtime_error("scanner failure");
    if (Next >= Tokens.size()) {
      *value = nullptr;
      return 0;
    }
    const Tok &t = Tokens[Next++];
    loc->columns(static_cast<int>(t.Text.size()));
    Latest = t.Text;
    *value = new std::string(t.Text);
    return t.Number;
  }
  std::string *getFileName() override { return &FileName; }
  std::string getLatestTokenVal() override { return Latest; }
  void setProgram(tarpan::Program *p) override { Root = p; }
  void setContainsExec(bool b) override { ContainsExec = b; }
  bool passErrorOption() override { return PassError; }
  bool getIDMS() override { return false; }
  bool isClassicCobol() override { return false; }
  bool isUppderCase() override { return false; }
  int getModuleType() override { return 0; }
  tarpan::ParseErrorManager &getErrorManager() override { return Errors; }

  std::vector<Tok> Tokens;
  size_t Next = 0;
  size_t ThrowAt = static_cast<size_t>(-1); // token index where lex throws
  std::string FileName = "TEST.cbl";
  std::string Latest;
  tarpan::Program *Root = nullptr;
  bool ContainsExec = false;
  bool PassError = false;
  tarpan::ParseErrorManager Errors;
};

} // namespace grammartest

#endif
