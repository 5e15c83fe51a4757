// The graph classes' out-of-line members.
#include "Analyzer/CFG/CFG.h"

namespace qmcob {

// Blocks keeps creation order, which is also the layout order, and no name is refused as a
// duplicate.
CFGBlock *CFGGraph::createBlock(std::string name) {
  CFGBlock *b = new CFGBlock(std::move(name), this);
  Blocks.push_back(b);
  return b;
}

// The four addCFGElem methods fill just the slot that matches the kind tag and pass null
// elsewhere, so check the kind before using a payload.
void CFGBlock::addCFGElemStmt(Statement *s) {
  Elems.push_back(
      new CFGElem(CFGElem::ELEM_STMT, nullptr, nullptr, s, this, nullptr));
}

void CFGBlock::addCFGElemDecl(DataDescription *d) {
  Elems.push_back(
      new CFGElem(CFGElem::ELEM_DATA_DECL, d, nullptr, nullptr, this, nullptr));
}

void CFGBlock::addCFGElemFileDecl(FileDescription *f) {
  Elems.push_back(
      new CFGElem(CFGElem::ELEM_FILE_DECL, nullptr, f, nullptr, this, nullptr));
}

void CFGBlock::addCFGElemReportDecl(ReportDescription *r) {
  Elems.push_back(new CFGElem(CFGElem::ELEM_REPORT_DECL, nullptr, nullptr,
                              nullptr, this, r));
}

} // namespace qmcob
