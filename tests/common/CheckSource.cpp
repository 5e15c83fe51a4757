// Parsed, converted and checked sources for the tests.
#include "CheckSource.h"

#include "AST/CompileOption.h"
#include "Analyzer/SemanticChecker.h"
#include "Analyzer/TopLevel.h"
#include "ConvertAST.h"
#include "Program.h"

namespace qmtest {

qmcob::Program *parseAndCheckFile(const std::string &path, const Dialect &d,
                                  qmcob::ErrorHandler &errors) {
  qmcob::TopLevel::getTopLevelInstance(path);
  qmcob::CompileOption::getCompileOptionInstance()->setOptionEnableRw(
      d.ReportWriter);
  // The AST refers to the parse tree: both are kept.
  const Parse &p = keep(parseSourceFile(path, d));
  if (p.Result != 0 || !p.Tree)
    return nullptr;
  auto *converter = new tarpan::ConvertAST();
  p.Tree->accept(*converter);
  qmcob::Program *prog = converter->getProgram();
  if (!prog || prog->getSourceUnitListSize() == 0)
    return nullptr;
  qmcob::SemanticChecker checker(errors);
  checker.semanticCheck(*prog);
  return prog;
}

std::vector<std::string> diagnosticLines(const qmcob::ErrorHandler &errors) {
  std::vector<std::string> out;
  for (const qmcob::ErrorEntry *e : errors.getEntries())
    out.push_back(e->formatLine());
  return out;
}

} // namespace qmtest
