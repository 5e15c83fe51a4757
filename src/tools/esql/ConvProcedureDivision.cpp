// The converter over the frame of a procedure division.
#include "EsqlConverter.h"
#include "EsqlWalk.h"

namespace tarpan {

int EsqlConverter::convert(ProcedureDivision *n) {
  if (Declaratives *decl = n->getDeclarativesClause())
    ESQL_EACH(decl, Decl, [this](Section *s) { convert(s); });
  esql::eachBodyPart(n, [this](auto *part) { convert(part); });
  return 1;
}

int EsqlConverter::convert(Section *n) {
  esql::eachBodyPart(n, [this](auto *part) { convert(part); });
  return 1;
}

int EsqlConverter::convert(Paragraph *n) {
  esql::eachSentence(n, [this](Sentence *s) { convert(s); });
  return 1;
}

int EsqlConverter::convert(Sentence *n) {
  esql::eachStatement(n, [this](Statement *s) { convert(s); });
  return 1;
}

} // namespace tarpan
