// NEXT SENTENCE: the branch to the end of the sentence.
#ifndef QMCOB_CODEGEN_CGSTMTNEXTSENTENCE_H
#define QMCOB_CODEGEN_CGSTMTNEXTSENTENCE_H

namespace qmcob {

class NextSentenceStatement;

class CGStmtNextSentence {
public:
  void emitStmtNextSentence(NextSentenceStatement *stmt);
};

} // namespace qmcob

#endif
