// The main scanner: turns the prepared source text of the source reader into
// the grammar's tokens, with each token's text and location.
#ifndef TARPAN_PARSER_TARPANSCANNER_H
#define TARPAN_PARSER_TARPANSCANNER_H

#include <deque>
#include <iostream>
#include <string>
#include <vector>

// The generated scanner defines yyFlexLexer itself before including this.
#ifndef yyFlexLexer
#define yyFlexLexer TarpanFlexLexer
#include <FlexLexer.h>
#undef yyFlexLexer
#endif

#include "Node.h"
#include "PreprocessingNode.h"
#include "TarpanLocation.h"

namespace tarpan {

class TarpanFactory;
class TarpanPreprocessor;

class TarpanScanner : public TarpanFlexLexer {
public:
  TarpanScanner(std::istream *arg_yyin = nullptr,
                std::ostream *arg_yyout = nullptr);
  ~TarpanScanner() override;

  void set_debug(bool b) { TarpanFlexLexer::set_debug(b ? 1 : 0); }
  void set_upper(bool b) { UpperOption = b; }
  void set_redozivero(bool b) { IsRedoziVero = b; }
  void setPreprocessor(TarpanPreprocessor *preprocessor) {
    Preprocessor = preprocessor;
  }
  void setFactory(TarpanFactory *factory) { Factory = factory; }
  // The stream of the buffer on top of the buffer stack.
  std::istream *getInputStream() { return &yyin; }

  // Scans and returns the next token; never ends the process.
  virtual int lex(void **yylval, TarpanLocation *location);
  // The lexer base's entry; unused.
  int yylex() override { return 0; }

  // Fatal lexer errors become a failed parse instead of an exit.
  void LexerError(const char *msg) override;
  // Refills the lexer's buffer from the source reader.
  int LexerInput(char *buf, int max_size) override;

  // A comment paragraph of the identification division as scanned: its
  // name, its period and the words of its entry.
  struct CommentEntry {
    Word *Type = nullptr;
    Word *Dot = nullptr;
    WordList *Text = nullptr;
  };
  // The comment paragraphs of the source, in source order.
  std::vector<CommentEntry> &getCommentEntries() { return CommentEntries; }

  bool UpperOption = false;
  bool IsRedoziVero = false;
  TarpanPreprocessor *Preprocessor = nullptr;
  TarpanFactory *Factory = nullptr;

private:
  int scan(void **yylval, TarpanLocation *location);

  // Token return paths.
  int token(int tok, void **yylval, TarpanLocation *location);
  int tokenText(int tok, const std::string &text, void **yylval,
                TarpanLocation *location);
  int literal(int tok, void **yylval, TarpanLocation *location);
  int merged(int tok, void **yylval, TarpanLocation *location);
  int idmsCopyHead(int tok, void **yylval, TarpanLocation *location);
  int idmsCopyFollows(int tok, void **yylval, TarpanLocation *location);
  int wordRow(void **yylval, TarpanLocation *location);
  int execEnd(void **yylval, TarpanLocation *location);
  // An EXEC block that the source ends before its END-EXEC.
  void unterminatedExec();
  bool isInspectCounter() const;
  int functionContext(int tok, void **yylval);
  int nextToken(void **yylval, TarpanLocation *location);
  int peekToken(size_t i, const TarpanLocation &current);
  void noteArgumentList(int tok);
  int separateArgument(int tok, void **yylval, TarpanLocation *location);
  void noteIdmsEntry(int tok, void **yylval);

  void reportInvalid(const std::string &text, TarpanLocation *location);
  // Counts an error of the parse; an input error unless INPUT is false.
  void countError(bool input = true);
  void commentLine(TarpanLocation *location);
  bool commentParagraph(TarpanLocation *location);
  void entryText(TarpanLocation *location);
  void entryEnd();
  void copyAppend(TarpanLocation *location);
  bool takeLineEnd();
  void handOverStatement(const std::string &text, TarpanLocation *location,
                         TarpanLocation *beginLoc, bool declareOption,
                         const std::string &sqlStr);
  void fail(int status, const std::string &message = "");
  TarpanPreprocessor *reader();

  // Scanner state; it starts afresh with every parse.
  bool isDotEnd = false;
  bool isConditionName = false;
  bool dfCondName = false;
  bool ppComment = false;
  bool aftProcDiv = false;
  std::string exec_content;
  std::string copy_content;
  TarpanLocation copy_loc;
  ExecStmtType exec_command = EXEC_STMT_NONE;
  std::string idms_copy_obj;
  std::string idms_copy_version;
  bool idms_copy_verflag = false;
  // "COPY IDMS" with the blanks after it, and its place, while the comment
  // lines that follow it are passed over.
  std::string idms_copy_head;
  TarpanLocation idms_copy_loc;
  // The COPY IDMS or INCLUDE IDMS entry of the data division being read,
  // until its period, and where it begins.
  std::string idms_entry;
  TarpanLocation idms_entry_loc;
  std::string tok_word;
  bool Failed = false;
  int LastToken = 0;
  // FUNCTION IS was the last pair of tokens.
  bool FunctionIs = false;
  // FUNCTION TRIM was the last pair; the parenthesis depths at which the
  // argument lists of the TRIM functions being scanned open.
  bool TrimPending = false;
  int ParenDepth = 0;
  std::vector<int> TrimLevels;
  int BeforeLast = 0;
  // Tokens scanned ahead of the one handed out, with their places, and the
  // place the scan ahead stands at.
  struct AheadToken {
    int Tok = 0;
    void *Value = nullptr;
    TarpanLocation At;
  };
  std::deque<AheadToken> Ahead;
  TarpanLocation AheadAt;
  // The parenthesis depth, the depths at which the argument lists of the
  // functions being scanned open, and whether the last token named one.
  int ParenLevel = 0;
  std::vector<int> ArgumentLevels;
  bool FunctionNamed = false;
  std::vector<CommentEntry> CommentEntries;
  // The entry text of the current line, the blanks after it, and where it
  // stands.
  std::string EntryText;
  std::string EntryBlanks;
  TarpanLocation EntryAt;
  // The location of the token being scanned, for the scanner's own errors.
  const TarpanLocation *Current = nullptr;
};

} // namespace tarpan

#endif
