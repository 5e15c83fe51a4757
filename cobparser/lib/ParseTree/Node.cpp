/*
 * Stores, copies and prints the two source spans of a node, and builds words on top of them.
 * Copying a node's data goes through setNode, which moves both spans and the extension tag as one
 * unit. The location strings share one formatter and differ in the span used and in whether the
 * file name is put in front.
 */
#include "Node.h"

#include <cctype>

namespace tarpan {

Node::Node(ExNodeType nodeType)
    : FileName("empty"), BeginLineNo(0), BeginCharPos(0), EndLineNo(0),
      EndCharPos(0), FileNameOrg("empty"), BeginLineNoOrg(0),
      BeginCharPosOrg(0), EndLineNoOrg(0), EndCharPosOrg(0),
      NodeType(nodeType) {}

Node::Node(std::string fileName, unsigned int bl, unsigned int bc,
           unsigned int el, unsigned int ec, std::string fileNameOrg,
           unsigned int blOrg, unsigned int bcOrg, unsigned int elOrg,
           unsigned int ecOrg, ExNodeType nodeType)
    : FileName(std::move(fileName)), BeginLineNo(bl), BeginCharPos(bc),
      EndLineNo(el), EndCharPos(ec), FileNameOrg(std::move(fileNameOrg)),
      BeginLineNoOrg(blOrg), BeginCharPosOrg(bcOrg), EndLineNoOrg(elOrg),
      EndCharPosOrg(ecOrg), NodeType(nodeType) {}

// The numeric members hold no value until setNode assigns them, so a field added to Node must be
// copied there too. node must not be null.
Node::Node(Node *node) { setNode(node); }

void Node::setNode(Node *node) {
  FileName = node->FileName;
  BeginLineNo = node->BeginLineNo;
  BeginCharPos = node->BeginCharPos;
  EndLineNo = node->EndLineNo;
  EndCharPos = node->EndCharPos;
  FileNameOrg = node->FileNameOrg;
  BeginLineNoOrg = node->BeginLineNoOrg;
  BeginCharPosOrg = node->BeginCharPosOrg;
  EndLineNoOrg = node->EndLineNoOrg;
  EndCharPosOrg = node->EndCharPosOrg;
  NodeType = node->NodeType;
}

// Returns a new plain Node that the caller owns; for a Word, the texts are not carried over.
Node *Node::getNode() const {
  return new Node(FileName, BeginLineNo, BeginCharPos, EndLineNo, EndCharPos,
                  FileNameOrg, BeginLineNoOrg, BeginCharPosOrg, EndLineNoOrg,
                  EndCharPosOrg, NodeType);
}

static std::string spanText(unsigned bl, unsigned bc, unsigned el,
                            unsigned ec) {
  return "(" + std::to_string(bl) + "." + std::to_string(bc) + "-" +
         std::to_string(el) + "." + std::to_string(ec) + ")";
}

std::string Node::getLocString() const {
  return spanText(BeginLineNo, BeginCharPos, EndLineNo, EndCharPos);
}

std::string Node::getLocStringOrg() const {
  return FileNameOrg + spanText(BeginLineNoOrg, BeginCharPosOrg, EndLineNoOrg,
                                EndCharPosOrg);
}

std::string toUpperText(const std::string &s) {
  std::string r(s);
  // The cast to unsigned char matters: toupper is undefined for negative values, which bytes above
  // 127 give where char is signed.
  for (char &c : r)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return r;
}

// WordData is declared before WordDataOrg, so data is read for upper-casing before it is moved
// from. "Move" gives "MOVE" and "Move"; swapping the members would upper-case a moved-from string.
Word::Word(Node *node, std::string data, bool isReserved)
    : Node(node), WordData(toUpperText(data)), IsReserved(isReserved),
      WordDataOrg(std::move(data)) {}

Word::Word(Word *word)
    : Node(word), WordData(word->WordData), IsReserved(word->IsReserved),
      WordDataOrg(word->WordData) {}

} // namespace tarpan
