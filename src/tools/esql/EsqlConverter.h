// The embedded-SQL converter: gives every EXEC SQL statement of a parse tree
// a converted node holding placeholder text, and appends one placeholder
// description to each WORKING-STORAGE SECTION. No SQL is translated. The
// placeholders are comment lines, so the emitted source stays COBOL.
#ifndef QMESQL_ESQLCONVERTER_H
#define QMESQL_ESQLCONVERTER_H

#include "ParseTree.h"

namespace tarpan {

class EsqlConverter {
public:
  EsqlConverter() {}

  // The number of EXEC SQL statements given a placeholder since the last
  // conversion of a whole program began.
  unsigned getMarkedCount() const { return Marked; }

  // Each operation walks its node and returns 1.
  int convert(Program *n);
  // The data division, the procedure division, then the nested programs.
  int convert(SourceUnit *n);
  // Appends the description placeholder to the WORKING-STORAGE SECTION.
  int convert(DataDivision *n);
  // The declaratives, then the body of the division.
  int convert(ProcedureDivision *n);
  int convert(Section *n);
  int convert(Paragraph *n);
  int convert(Sentence *n);
  // Sends a statement to the operation of its kind.
  int convert(Statement *n);
  // Attaches the statement placeholder to an EXEC SQL statement.
  int convert(ExecStatement *n);
  // The OS/VS statements: the ON statement holds statements.
  int convert(ClassicStatement *n);
  // The IDMS statements: the ON phrase, then the statements of the kind.
  int convert(IDMSStatement *n);

#define ESQL_STATEMENT(K, C, BODY) int convert(C *n);
#define ESQL_PHRASE(C, BODY) int convert(C *n);
#define ESQL_IDMS(K, C, BODY) int convert(C *n);
#include "ConvertedStatements.def"
#undef ESQL_STATEMENT
#undef ESQL_PHRASE
#undef ESQL_IDMS

private:
  unsigned Marked = 0;
};

} // namespace tarpan

#endif
