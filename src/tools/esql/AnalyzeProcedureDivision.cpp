// The analyzer over the frame of a procedure division.
#include "EsqlAnalyzer.h"
#include "EsqlWalk.h"

namespace tarpan {

int EsqlAnalyzer::analyze(ProcedureDivision *n) {
  esql::eachBodyPart(n, [this](auto *part) { analyze(part); });
  return 1;
}

int EsqlAnalyzer::analyze(Section *n) {
  esql::eachBodyPart(n, [this](auto *part) { analyze(part); });
  return 1;
}

int EsqlAnalyzer::analyze(Paragraph *n) {
  esql::eachSentence(n, [this](Sentence *s) { analyze(s); });
  return 1;
}

int EsqlAnalyzer::analyze(Sentence *n) {
  esql::eachStatement(n, [this](Statement *s) { analyze(s); });
  return 1;
}

} // namespace tarpan
