// Drives the scanner with the source reader the way the parser entry does.
#include "TokenDump.h"

#include <sstream>

#include "Keyword.h"
#include "Program.h"
#include "MagicWord.h"
#include "Node.h"
#include "TarpanFactory.h"
#include "TarpanParser.hh"
#include "TarpanPreprocessor.h"
#include "TarpanScanner.h"

using namespace tarpan;

namespace scannertest {

namespace {
std::string point(const position &P) {
  return std::to_string(P.line) + "." + std::to_string(P.column);
}

std::string place(const TarpanLocation &L) {
  std::string File = L.beginOrg.filename ? *L.beginOrg.filename : "";
  size_t Slash = File.rfind('/');
  if (Slash != std::string::npos)
    File = File.substr(Slash + 1);
  return point(L.begin) + "-" + point(L.end) + " " + File + ":" +
         point(L.beginOrg) + "-" + point(L.endOrg);
}

std::string tokenName(int tok) {
  // lex returns the parser's external token codes, while symbol_name expects an internal symbol
  // kind. by_kind does the conversion; passing the code directly would name the wrong symbol.
  TarpanParser::by_kind Kind(static_cast<TarpanParser::token_kind_type>(tok));
  return TarpanParser::symbol_name(Kind.kind());
}
} // namespace

TarpanPreprocessor *bindReader(TarpanScanner &scanner, TarpanFactory &factory,
                               bool variable) {
  TarpanPreprocessor *Reader = TarpanPreprocessor::getInstance(&scanner);
  // The reader is a shared instance that outlives a scan. It is therefore tied to the new scanner
  // and its parse state cleared before the options are set, or an earlier scan would show through.
  Reader->initialize(&scanner);
  Reader->resetParseState();
  Reader->setFactory(&factory);
  Reader->setVariableFormat(variable);
  Reader->setDeclareOption(false);
  Reader->setIgnoreCase(false);
  return Reader;
}

DumpResult dumpTokens(const std::string &source, const DumpOptions &options) {
  Keyword *Table = Keyword::getReference();
  Table->reset();
  Table->initialize(COBOL_TYPE_IBM);
  // The order of these loads matters, because a word keeps the token of the first list that holds
  // it.
  if (options.Fujitsu)
    Table->initialize(COBOL_TYPE_FUJITSU);
  if (options.IDMS)
    Table->initialize(COBOL_TYPE_IDMS);
  if (options.ReportWriter)
    Table->initialize(COBOL_TYPE_REPORTWRITER);
  if (options.Classic)
    Table->initialize(COBOL_TYPE_CLASSIC);

  MagicWord *Magic = MagicWord::getReference();
  // Must come before the entries, switch names and inspect flag are set, since it clears all of
  // them.
  Magic->initialize();
  Magic->addDataEntries(options.Data);
  for (const std::string &S : options.Switches)
    Magic->addSwitchName(new Word(new Node(EX_NODE_TYPE_NONE), S, false));
  Magic->setInInspectStatement(options.Inspect);

  TarpanFactory Factory;
  std::istringstream In(source);
  TarpanScanner Scanner(&In, nullptr);
  TarpanPreprocessor *Reader = bindReader(Scanner, Factory, options.Variable);
  // Has to follow bindReader, which turns this option off.
  Reader->setDeclareOption(options.Declare);
  Reader->setDecimalPoint(options.DecimalComma);
  Scanner.setPreprocessor(Reader);
  if (options.Redozivero) {
    Scanner.set_redozivero(true);
    Scanner.setFactory(&Factory);
  }
  Scanner.set_upper(options.Upper);

  std::string FileName = "source";
  TarpanLocation Loc(&FileName, 1, 1);
  DumpResult Result;
  // The bound ends a scan that would not reach the end of input. The result then lacks TOK_EOF, so
  // tests that look for it last fail instead of hanging.
  for (int Guard = 0; Guard < 100000; ++Guard) {
    void *Value = nullptr;
    int Tok = Scanner.lex(&Value, &Loc);
    std::string Text = Value ? *static_cast<std::string *>(Value) : "";
    // The token text is a heap string that this loop owns. Tokens without text leave the pointer
    // null, which delete accepts.
    delete static_cast<std::string *>(Value);
    Result.Tokens.emplace_back(tokenName(Tok), Text);
    Result.Places.push_back(place(Loc));
    // The three vectors grow together, so one index means the same token in each.
    Result.Latest.push_back(Factory.latestTokenVal);
    // Checked after the entries are added, so the end of input is part of the result.
    if (Tok == 0)
      break;
  }
  if (PPCommentList *Comments = Reader->getCommentList())
    for (const auto &C : *Comments)
      Result.Comments.push_back(std::to_string(C.second->getLineNum()) + ":" +
                                std::to_string(C.second->getColumnNum()) +
                                ":" + C.second->getCommentStr());
  Result.Errors = Factory.ErrorManager.getErrorCount();
  Result.Status = Factory.getFatalStatus();
  // Factory ends with this function but the reader lives on, so its pointer to it must be cleared.
  Reader->setFactory(nullptr);
  return Result;
}

std::string formatTokens(const DumpResult &result) {
  std::ostringstream Out;
  for (const auto &T : result.Tokens)
    Out << T.first << " \"" << T.second << "\"\n";
  return Out.str();
}

// Names only, without the end of input, for tests where the texts do not matter.
std::string tokenNames(const DumpResult &result) {
  std::string Out;
  for (const auto &T : result.Tokens) {
    if (T.first == "TOK_EOF")
      break;
    if (!Out.empty())
      Out += ' ';
    Out += T.first;
  }
  return Out;
}

} // namespace scannertest
