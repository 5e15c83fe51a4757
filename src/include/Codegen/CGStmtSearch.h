// SEARCH and SEARCH ALL: the index test, the steps and the binary search's
// bounds around the WHEN tests.
#ifndef QMCOB_CODEGEN_CGSTMTSEARCH_H
#define QMCOB_CODEGEN_CGSTMTSEARCH_H

namespace qmcob {

class SearchStatement;

class CGStmtSearch {
public:
  void emitStmtSearch(SearchStatement *stmt);
  void emitStmtSearchSerial(SearchStatement *stmt);
  void emitStmtSearchBinary(SearchStatement *stmt);
};

} // namespace qmcob

#endif
