// One parse: reserved words, source reader, scanner and grammar.
#include "TarpanFactory.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <streambuf>
#include <vector>

#include "GrammarCondition.h"
#include "Keyword.h"
#include "MagicWord.h"
#include "Program.h"
#include "QmTextFile.h"
#include "TarpanParser.hh"
#include "TarpanParsingUtil.h"
#include "TarpanPreprocessor.h"
#include "TarpanScanner.h"

namespace tarpan {

TarpanFactory::TarpanFactory() = default;

TarpanFactory::~TarpanFactory() { delete FileName; }

int TarpanFactory::lex(void **value, TarpanLocation *location) {
  if (!Lexer)
    return Token::TOK_EOF;
  if (Stopped)
    return Token::TOK_EOF;
  int Tok = Lexer->lex(value, location);
  if (FatalStatus)
    return Token::TOK_EOF;
  return Tok;
}

// Each parse sees exactly the dialects it asks for.
void TarpanFactory::loadReservedWords(bool fromFile) {
  Keyword *Table = Keyword::getReference();
  Table->reset();
  Table->initialize(COBOL_TYPE_IBM);
  if (fujitsu_cobol)
    Table->initialize(COBOL_TYPE_FUJITSU);
  if (idms_cobol)
    Table->initialize(COBOL_TYPE_IDMS);
  if (report_writer)
    Table->initialize(COBOL_TYPE_REPORTWRITER);
  if (fromFile && classic_cobol)
    Table->initialize(COBOL_TYPE_CLASSIC);
}

int TarpanFactory::createParseTree(std::string InputName) {
  // The source is held once, read whole into a buffer of its size (a
  // source of a gigabyte takes a gigabyte). It must be a file: a device
  // or a FIFO is refused by name, never waited on nor read without end.
  int Fd;
  size_t Size;
  switch (qm::openTextFile(InputName, Fd, Size)) {
  case qm::TextFile::Open:
    break;
  case qm::TextFile::NotText:
    std::cerr << "[INPUT]-E- : SOURCE (" << InputName
              << ") is not a file of text" << std::endl;
    return 3;
  case qm::TextFile::Missing:
    std::cout << "input file error!\n" << std::endl;
    return 3;
  }
  if (Size > MaxSourceBytes) {
    close(Fd);
    std::cerr << "[INPUT]-E- : the source is longer than " << MaxSourceBytes
              << " bytes" << std::endl;
    return 1;
  }
  std::string Source;
  Source.reserve(Size + 1);
  if (!qm::readAndClose(Fd, Size, Source)) {
    std::cout << "input file error!\n" << std::endl;
    return 3;
  }
  if (!Source.empty())
    Source += "\n";
  delete FileName;
  FileName = new std::string(InputName);
  return parseText(Source, true);
}

int TarpanFactory::createParseTreeWithBuffer(std::string &buffer) {
  delete FileName;
  FileName = new std::string("STRINGSTREAM");
  return parseText(buffer, false);
}

namespace {

// The identification divisions of the source units, nested ones included.
void collectIdDivisions(SourceUnit *unit,
                        std::vector<IdentificationDivision *> &out) {
  if (!unit)
    return;
  if (IdentificationDivision *Id = unit->getIDDivision())
    out.push_back(Id);
  if (unit->getNestedListSize() > 0)
    for (auto It = unit->getNestedListBegin(), End = unit->getNestedListEnd();
         It != End; ++It)
      collectIdDivisions(*It, out);
}

// Each comment paragraph joins the identification division that the last
// one before it in the source begins, chained after that division's
// earlier paragraphs.
void keepCommentParagraphs(Program *root,
                           std::vector<TarpanScanner::CommentEntry> &entries) {
  if (entries.empty() || root->getSourceUnitListSize() == 0)
    return;
  std::vector<IdentificationDivision *> Ids;
  for (auto It = root->getSourceUnitListBegin(),
            End = root->getSourceUnitListEnd();
       It != End; ++It)
    collectIdDivisions(*It, Ids);
  std::stable_sort(Ids.begin(), Ids.end(),
                   [](IdentificationDivision *a, IdentificationDivision *b) {
                     return a->getBeginLineNo() < b->getBeginLineNo();
                   });
  std::map<IdentificationDivision *, IDCommentParagraph *> Last;
  for (TarpanScanner::CommentEntry &Entry : entries) {
    unsigned Line = Entry.Type->getBeginLineNo();
    auto Owner = std::upper_bound(
        Ids.begin(), Ids.end(), Line,
        [](unsigned line, IdentificationDivision *id) {
          return line < id->getBeginLineNo();
        });
    if (Owner == Ids.begin())
      continue;
    IdentificationDivision *Id = *(Owner - 1);
    Node *End = Entry.Dot ? static_cast<Node *>(Entry.Dot) : Entry.Type;
    if (Entry.Text && !Entry.Text->empty())
      End = Entry.Text->back();
    auto *Para = new IDCommentParagraph(makeNode(Entry.Type, End), Entry.Type,
                                        Entry.Dot, Entry.Text);
    IDCommentParagraph *&Tail = Last[Id];
    if (Tail)
      Tail->setNext(Para);
    else
      Id->setCommentPara(Para);
    Tail = Para;
  }
  entries.clear();
}

} // namespace

namespace {

// A read-only stream buffer over text that outlives it: the scanner reads
// the source where it is, without a copy.
class TextBuffer : public std::streambuf {
public:
  explicit TextBuffer(const std::string &text) {
    char *begin = const_cast<char *>(text.data());
    setg(begin, begin, begin + text.size());
  }

protected:
  pos_type seekoff(off_type off, std::ios_base::seekdir dir,
                   std::ios_base::openmode which) override {
    if (!(which & std::ios_base::in))
      return pos_type(off_type(-1));
    off_type base = dir == std::ios_base::beg   ? 0
                    : dir == std::ios_base::cur ? gptr() - eback()
                                                : egptr() - eback();
    off_type to = base + off;
    if (to < 0 || to > egptr() - eback())
      return pos_type(off_type(-1));
    setg(eback(), eback() + to, egptr());
    return pos_type(to);
  }
  pos_type seekpos(pos_type pos, std::ios_base::openmode which) override {
    return seekoff(off_type(pos), std::ios_base::beg, which);
  }
};

} // namespace

int TarpanFactory::parseText(const std::string &text, bool fromFile) {
  loadReservedWords(fromFile);
  MagicWord::getReference()->initialize();
  FatalStatus = 0;
  Stopped = false;

  TextBuffer Buffer(text);
  std::istream Stream(&Buffer);
  TarpanScanner Scanner(&Stream, nullptr);
  Lexer = &Scanner;
  if (fromFile && ModuleType == MODULE_REDOZIVERO) {
    Scanner.set_redozivero(true);
    Scanner.setFactory(this);
  }
  TarpanParser Parser(*this);

  TarpanPreprocessor *Reader = TarpanPreprocessor::getInstance(&Scanner);
  Reader->initialize(&Scanner);
  Reader->resetParseState();
  Reader->setSourceBytes(text.size());
  Reader->setCopyLibList(CopyLibList);
  Reader->setFactory(this);
  Reader->setVariableFormat(variable_format);
  if (fromFile) {
    Reader->setDeclareOption(declare_option);
    Reader->setIgnoreCase(ignore_case);
  } else {
    Reader->setDeclareOption(false);
    Reader->setIgnoreCase(false);
  }

  Scanner.setPreprocessor(Reader);
  Scanner.set_debug(trace_scanning);
  Scanner.set_upper(make_uppercase);
  Parser.set_debug_level(trace_parsing ? 1 : 0);

  int R = Parser.parse();
  settleConditionChains();
  Lexer = nullptr;
  int Result = resultOf(R, fromFile, Reader);
  if (ProgramRoot)
    keepCommentParagraphs(ProgramRoot, Scanner.getCommentEntries());
  // The scanner and this factory end with the parse; the reader stays.
  Reader->setFactory(nullptr);
  return Result;
}


int TarpanFactory::resultOf(int R, bool fromFile, TarpanPreprocessor *Reader) {
  if (FatalStatus) {
    // The XML export fails such a parse as it fails one with errors, and
    // its error document names the failure.
    if (!fromFile || ModuleType != MODULE_REDOZIVERO)
      return FatalStatus;
    ErrorManager.addError(new ParseError(nullptr, "", FatalMessage));
    return -20;
  }
  if (Stopped)
    return -20;
  if (!fromFile) {
    if (R != 0)
      return R;
    if (ErrorManager.getErrorCount() > 0 || ErrorManager.hasRecordedErrors())
      return -20;
  } else if (R != 0) {
    // A program that the parse built in part with syntax errors fails as
    // one whose errors recovery passed over (below); without a program the
    // parser's own result stays.
    bool Partial = ProgramRoot && ErrorManager.hasRecordedErrors();
    return ErrorManager.getErrorCount() > 0 || Partial ? -20 : R;
  }
  if (!ProgramRoot)
    return ErrorManager.getErrorCount() > 0 ? -20 : R;

  ProgramRoot->setCopyTargetList(Reader->getCopyTargetList());
  ProgramRoot->setExecStmtList(Reader->getExecStmtList());
  ProgramRoot->setCommentList(Reader->getCommentList());
  std::list<CopybookInformation *> Missing = Reader->getMissingCopybookList();
  if (!fromFile) {
    ProgramRoot->setMissingCopybookList(Missing);
    return 0;
  }
  if (ModuleType == MODULE_REDOZIVERO) {
    ProgramRoot->setMissingCopybookList(Missing);
    ProgramRoot->setErrorList(ErrorManager.getErrorList());
  }
  int Count = ErrorManager.getErrorCount();
  if (!Missing.empty() && static_cast<int>(Missing.size()) == Count)
    return -23;
  // A syntax error that error recovery passed over still fails the parse:
  // no later phase works on the tree it left, and the XML export writes the
  // error document in place of a document of the part before the error.
  if (Count > 0 || ErrorManager.hasRecordedErrors())
    return -20;
  return 0;
}

} // namespace tarpan
