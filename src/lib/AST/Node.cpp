// Locations, words and program units of the AST.
#include "AST/Node.h"
#include "AST/DivisionIdentification.h"
#include "AST/DivisionProcedure.h"
#include "AST/GlobalUse.h"
#include "AST/Program.h"

using namespace qmcob;

Node::Node()
    : FileName("empty"), BeginLineNo(0), BeginCharPos(0), EndLineNo(0),
      EndCharPos(0) {}

Node::Node(std::string fileName, unsigned beginLine, unsigned beginCol,
           unsigned endLine, unsigned endCol)
    : FileName(std::move(fileName)), BeginLineNo(beginLine),
      BeginCharPos(beginCol), EndLineNo(endLine), EndCharPos(endCol) {}

Node::Node(Node *node) { setNode(node); }

// Overwrites this location with a copy of the node's location.
void Node::setNode(Node *node) {
  FileName = node->FileName;
  BeginLineNo = node->BeginLineNo;
  BeginCharPos = node->BeginCharPos;
  EndLineNo = node->EndLineNo;
  EndCharPos = node->EndCharPos;
}

Node *Node::getNode() const {
  return new Node(FileName, BeginLineNo, BeginCharPos, EndLineNo, EndCharPos);
}

std::string Node::getLocString() const {
  return "(" + std::to_string(BeginLineNo) + "." +
         std::to_string(BeginCharPos) + "-" + std::to_string(EndLineNo) + "." +
         std::to_string(EndCharPos) + ")";
}

Word::Word(Node *node, std::string data, std::string dataOrg)
    : Node(node), WordData(std::move(data)), WordDataOrg(std::move(dataOrg)) {}

Word::Word(Word *word)
    : Node(word), WordData(word->WordData), WordDataOrg(word->WordDataOrg) {}

void SourceUnit::addNestedList(SourceUnit *unit) {
  if (!NestedList)
    NestedList = new SrcList();
  NestedList->push_back(unit);
  unit->setParent(this);
  unit->setNested(true);
}

std::string SourceUnit::getSourceUnitName() const {
  return IDDivision->getProgramIDPara()->getProgramName()->getWordData();
}

bool qmcob::hasGlobalErrorUse(const SourceUnit &unit) {
  ProcedureDivision *proc = unit.getProcDivision();
  if (!proc || !proc->getBaseDeclSize())
    return false;
  for (auto it = proc->getBaseDeclBegin(), e = proc->getBaseDeclEnd(); it != e;
       ++it) {
    UseStatement *use = *it ? (*it)->getUseStmt() : nullptr;
    if (use && use->isGlobal() && use->getTimingType() == UTT_ERROR)
      return true;
  }
  return false;
}

bool qmcob::underGlobalErrorUse(const SourceUnit &unit) {
  for (const SourceUnit *u = unit.getParent(); u; u = u->getParent())
    if (hasGlobalErrorUse(*u))
      return true;
  return false;
}
