// The parser's entry object: dialect options, one parse of a file or a text,
// and the root of the resulting parse tree.
#ifndef TARPAN_PARSER_TARPANFACTORY_H
#define TARPAN_PARSER_TARPANFACTORY_H

#include <list>
#include <string>

#include "ParseErrorManager.h"
#include "ParserContext.h"

namespace tarpan {

class Program;
class TarpanPreprocessor;
class TarpanScanner;

enum ParserModule {
  MODULE_NORMAL = 0,
  MODULE_REDOZIVERO = 1,
  MODULE_QMCOBOL = 2,
  MODULE_QMCBPP = 3
};

// The longest source text a parse takes, far above any real program: a
// source past it (a pipe or a dataset that never ends) is refused before it
// is read whole.
constexpr size_t MaxSourceBytes = size_t(1) << 30;

class TarpanFactory : public ParserContext {
public:
  TarpanFactory();
  ~TarpanFactory() override;
  TarpanFactory(const TarpanFactory &) = delete;
  TarpanFactory &operator=(const TarpanFactory &) = delete;

  // Parses the source file at the path; 0 on success (see the result codes
  // 3, -20, -23, or the grammar's or a reader/scanner failure status).
  int createParseTree(std::string InputName);
  // Parses the source text; 0 on success.
  int createParseTreeWithBuffer(std::string &buffer);

  void setTraceScanning(bool b) { trace_scanning = b; }
  void setTraceParsing(bool b) { trace_parsing = b; }
  void setFujitsu(bool b) { fujitsu_cobol = b; }
  bool isFujitsuCobol() const { return fujitsu_cobol; }
  void setIDMS(bool b) { idms_cobol = b; }
  bool isIdmsCobol() const { return idms_cobol; }
  void setReportWriter(bool b) { report_writer = b; }
  bool isReportWriter() const { return report_writer; }
  // The tool's option that turns the report writer on, named in the error
  // of a report writer entry met without it.
  void setReportWriterOption(const std::string &option) {
    ReportWriterOption = option;
  }
  void setClassicCobol(bool b) { classic_cobol = b; }
  void setUppercase(bool b) { make_uppercase = b; }
  void setVariableFormat(bool b) { variable_format = b; }
  void setDeclareOption(bool b) { declare_option = b; }
  bool isDeclareOption() const { return declare_option; }
  void setIgnoreCase(bool b) { ignore_case = b; }
  bool isContainingExec() const { return contains_exec; }
  void setModuleType(ParserModule m) { ModuleType = m; }
  void setCopyLibList(const std::list<std::string> &l) { CopyLibList = l; }
  void addCopyLibList(const std::string &dir) { CopyLibList.push_back(dir); }
  Program *getProgram() const { return ProgramRoot; }

  // A reader or scanner failure that ends the parse, with its status and
  // what failed (for the error document of the XML export).
  void setFatalStatus(int status, const std::string &message = "") {
    if (FatalStatus)
      return;
    FatalStatus = status;
    FatalMessage = message;
    ErrorManager.noteInputError();
  }
  int getFatalStatus() const { return FatalStatus; }

  // What the grammar asks of the running parse.
  int lex(void **value, TarpanLocation *location) override;
  std::string *getFileName() override { return FileName; }
  std::string getLatestTokenVal() override { return latestTokenVal; }
  void setProgram(Program *p) override { ProgramRoot = p; }
  void setContainsExec(bool b) override { contains_exec = b; }
  bool passErrorOption() override { return fujitsu_cobol || Stopped; }
  bool getIDMS() override { return idms_cobol; }
  bool isClassicCobol() override { return classic_cobol; }
  bool isUppderCase() override { return make_uppercase; }
  int getModuleType() override { return ModuleType; }
  ParseErrorManager &getErrorManager() override { return ErrorManager; }
  std::string reportWriterOption() override {
    return report_writer ? std::string() : ReportWriterOption;
  }
  void stopParse() override { Stopped = true; }

  bool trace_scanning = false;
  bool trace_parsing = false;
  bool fujitsu_cobol = false;
  bool idms_cobol = false;
  bool report_writer = false;
  bool classic_cobol = false;
  bool make_uppercase = false;
  bool variable_format = false;
  std::string *FileName = nullptr;
  Program *ProgramRoot = nullptr;
  std::list<std::string> CopyLibList;
  bool contains_exec = false;
  bool declare_option = false;
  bool ignore_case = false;
  ParserModule ModuleType = MODULE_NORMAL;
  std::string latestTokenVal;
  ParseErrorManager ErrorManager;
  TarpanScanner *Lexer = nullptr;

private:
  // Runs one parse over the text; FileName is already set.
  int parseText(const std::string &text, bool fromFile);
  void loadReservedWords(bool fromFile);
  // The result code of a finished parse; hands the reader's lists over.
  int resultOf(int parseResult, bool fromFile, TarpanPreprocessor *Reader);
  int FatalStatus = 0;
  std::string ReportWriterOption;
  bool Stopped = false;
  std::string FatalMessage;
};

} // namespace tarpan

#endif
