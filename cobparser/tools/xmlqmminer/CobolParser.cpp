// The parse step: the parser set up for xmlqmminer, the EXEC SQL listing and
// the passes.
#include "CobolParser.h"

#include <iostream>

#include "Program.h"
#include "SizeCalculator.h"
#include "StructureMaker.h"
#include "TarpanFactory.h"
#include "TarpanPreprocessor.h"
#include "VariableResolver.h"

namespace tarpan {

int CobolParser::ParseCobol(const char *fileName,
                            std::list<std::string> copyLibList,
                            bool traceScanner, bool traceParser, bool fujitsu,
                            bool reportwriter, bool variableFormat, bool osvs,
                            bool ignoreCase) {
  TarpanFactory factory;
  factory.setModuleType(MODULE_REDOZIVERO);
  factory.setTraceScanning(traceScanner);
  factory.setTraceParsing(traceParser);
  factory.setFujitsu(fujitsu);
  factory.setUppercase(true);
  factory.setReportWriter(reportwriter);
  factory.setReportWriterOption("-rw");
  factory.setCopyLibList(copyLibList);
  factory.setVariableFormat(variableFormat);
  factory.setClassicCobol(osvs);
  factory.setIgnoreCase(ignoreCase);
  int r = factory.createParseTree(fileName);
  Root = factory.getProgram();
  // The error document needs these lists even when no program was built,
  // or when the factory did not attach them to it.
  Errors = factory.getErrorManager().getErrorList();
  // The pass-error option passes over syntax errors, not a source that
  // could not be read whole.
  if (factory.getErrorManager().hasInputErrors())
    r = r < 0 ? r : -20;
  else if (factory.isFujitsuCobol())
    r = 0;
  if (r < 0)
    Missing = TarpanPreprocessor::getInstance(nullptr)->getMissingCopybookList();
  return r;
}

int CobolParser::EmitSqlOnly() {
  if (!Root)
    return -1;
  ExecList *blocks = Root->getExecStmtList();
  if (!blocks)
    return 0;
  for (PPExecStatement *b : *blocks)
    if (b && b->getType() == EXEC_STMT_SQL)
      std::cout << "EXEC SQL" << b->getContent() << "END-EXEC" << "\n";
  std::cout.flush();
  return 0;
}

int CobolParser::Analyze(bool passError) {
  if (!Root)
    return -1;
  {
    StructureMaker maker(passError);
    maker.handle(Root);
    if (maker.isErrorOccured())
      return -1;
  }
  {
    VariableResolver resolver(passError);
    resolver.handle(Root);
    if (resolver.isErrorOccured())
      return -1;
  }
  SizeCalculator sizes(passError);
  sizes.handle(Root);
  return sizes.isErrorOccured() ? -1 : 0;
}

} // namespace tarpan
