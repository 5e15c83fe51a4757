// The location base of every AST class, the source word and the qualified
// name (a data or procedure name with its IN/OF qualifiers).
#ifndef QMCOB_AST_NODE_H
#define QMCOB_AST_NODE_H

#include "AST/ASTCommon.h"

namespace qmcob {

class Node {
public:
  // The default location: file "empty", all positions 0.
  Node();
  Node(std::string fileName, unsigned beginLine, unsigned beginCol,
       unsigned endLine, unsigned endCol);
  // Copies the location of `node`, which must not be null.
  explicit Node(Node *node);

  void setNode(Node *node);
  // A new heap object holding a copy of this location.
  Node *getNode() const;

  const std::string &getFileName() const { return FileName; }
  unsigned getBeginLineNo() const { return BeginLineNo; }
  unsigned getBeginCharPos() const { return BeginCharPos; }
  unsigned getEndLineNo() const { return EndLineNo; }
  unsigned getEndCharPos() const { return EndCharPos; }

  // "(bl.bc-el.ec)", without the file name.
  std::string getLocString() const;

private:
  std::string FileName;
  std::uint32_t BeginLineNo;
  std::uint32_t BeginCharPos;
  std::uint32_t EndLineNo;
  std::uint32_t EndCharPos;
};

class Word : public Node {
public:
  Word(Node *node, std::string data, std::string dataOrg);
  explicit Word(Word *word);

  const std::string &getWordData() const { return WordData; }
  const std::string &getWordDataOrg() const { return WordDataOrg; }
  void setWordData(std::string s) { WordData = std::move(s); }

private:
  std::string WordData;
  std::string WordDataOrg;
};

class QualifiedWord : public Node {
public:
  explicit QualifiedWord(Node *node) : Node(node) {}
  QualifiedWord(Node *node, WordList *names) : Node(node), Names(names) {}

  QMCOB_LIST_ADD(Names, Names, WordList)
  void addNameFront(Word *w) {
    if (!Names)
      Names = new WordList();
    Names->push_front(w);
  }
  QMCOB_LIST_RANGE(Names, Names, WordListIt, "NULL Qualified NameList")

private:
  WordList *Names = nullptr;
};

} // namespace qmcob

#endif
