// The embedded-SQL analyzer: walks the procedure divisions of a parse tree
// down to the EXEC SQL statements of their sentences. Its analysis steps do
// nothing yet, so it leaves the tree unchanged.
#ifndef QMESQL_ESQLANALYZER_H
#define QMESQL_ESQLANALYZER_H

#include "ParseTree.h"

namespace tarpan {

class EsqlAnalyzer {
public:
  EsqlAnalyzer() {}

  // Each operation walks its node and returns 1.
  int analyze(Program *n);
  int analyze(SourceUnit *n);
  int analyze(DataDivision *n);
  int analyze(ProcedureDivision *n);
  int analyze(Section *n);
  int analyze(Paragraph *n);
  int analyze(Sentence *n);
  // EXEC SQL statements go to their step; other statements are passed over.
  int analyze(Statement *n);
  int analyze(ExecStatement *n);
};

} // namespace tarpan

#endif
