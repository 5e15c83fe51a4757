// The parse step of xmlqmminer: the parser's set-up, the EXEC SQL listing
// and the three passes.
#ifndef XMLQMMINER_COBOLPARSER_H
#define XMLQMMINER_COBOLPARSER_H

#include <list>
#include <string>

#include "ParseErrorManager.h"
#include "PreprocessingNode.h"

namespace tarpan {

class Program;

class CobolParser {
public:
  // The parse result: 0 on success (with the pass-error option of
  // "-fujitsu", also after syntax errors), negative when the parse failed
  // or the source could not be read whole, positive when the grammar
  // stopped without errors.
  int ParseCobol(const char *fileName, std::list<std::string> copyLibList,
                 bool traceScanner, bool traceParser, bool fujitsu,
                 bool reportwriter, bool variableFormat, bool osvs,
                 bool ignoreCase);
  // Lists the EXEC SQL blocks on the standard output; -1 without a program.
  int EmitSqlOnly();
  // The structure maker, variable resolver and size calculator; -1 without
  // a program or when a pass reports an error.
  int Analyze(bool passError);
  Program *getRoot() const { return Root; }

  // What a failed parse left, kept also when it built no program.
  const std::list<CopybookInformation *> &getMissingCopybooks() const {
    return Missing;
  }
  const std::list<ParseError *> &getParseErrors() const { return Errors; }

private:
  Program *Root = nullptr;
  std::list<CopybookInformation *> Missing;
  std::list<ParseError *> Errors;
};

} // namespace tarpan

#endif
