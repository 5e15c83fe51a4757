// Base of every parse-tree class: the two source locations of an element and
// its extension tag; Word, the node of one source token; and the macros that
// give every node class its regular list accessors.
#ifndef TARPAN_PARSETREE_NODE_H
#define TARPAN_PARSETREE_NODE_H

#include <list>
#include <string>

#include "QmAssert.h"
#include "Visitor.h"

// Declares a list-of-pointers type `ListName` and its iterator `ListNameIt`.
#define TARPAN_DECLARE_LIST(ElemClass, ListName)                               \
  class ElemClass;                                                             \
  typedef std::list<ElemClass *> ListName;                                     \
  typedef ListName::iterator ListName##It;

// Size, begin and end of the list field `Field` (a pointer to `ListName`),
// named after `Stem`. Begin and end of an absent list are fatal assertions
// with the message `Msg`.
#define TARPAN_LIST_RANGE(Stem, Field, ListName, Msg)                          \
  int get##Stem##Size() const {                                                \
    return Field ? static_cast<int>(Field->size()) : 0;                        \
  }                                                                            \
  ListName##It get##Stem##Begin() const {                                      \
    if (!Field)                                                                \
      QM_UNREACHABLE(Msg);                                                     \
    return Field->begin();                                                     \
  }                                                                            \
  ListName##It get##Stem##End() const {                                        \
    if (!Field)                                                                \
      QM_UNREACHABLE(Msg);                                                     \
    return Field->end();                                                       \
  }

// Appends to the list field, creating the list on first use.
#define TARPAN_LIST_ADD(Stem, Field, ListName, ElemClass)                      \
  void add##Stem(ElemClass *x) {                                               \
    if (!Field)                                                                \
      Field = new ListName();                                                  \
    Field->push_back(x);                                                       \
  }

// Getter and setter of the list pointer itself.
#define TARPAN_LIST_GETSET(Stem, Field, ListName)                              \
  ListName *get##Stem() const { return Field; }                                \
  void set##Stem(ListName *l) { Field = l; }

// The full regular set: pointer get/set, size, begin, end and add.
#define TARPAN_LIST_ACCESSORS(Stem, Field, ListName, ElemClass, Msg)           \
  TARPAN_LIST_GETSET(Stem, Field, ListName)                                    \
  TARPAN_LIST_RANGE(Stem, Field, ListName, Msg)                                \
  TARPAN_LIST_ADD(Stem, Field, ListName, ElemClass)

// Getter, setter and storage (null at first) of one pointer field; leaves the
// class in private access.
#define TARPAN_FIELD(Type, Name)                                               \
public:                                                                        \
  Type *get##Name() const { return Name; }                                     \
  void set##Name(Type *x) { Name = x; }                                        \
                                                                               \
private:                                                                       \
  Type *Name = nullptr;

// The visit operation of the class itself.
#define TARPAN_ACCEPT                                                          \
  void accept(Visitor &v) { v.visit(this); }

namespace tarpan {

enum ExNodeType {
  EX_NODE_TYPE_NONE = 0,
  EX_NODE_TYPE_EXDATADESCRIPTION = 1,
  EX_NODE_TYPE_EXFILEDESCRIPTION = 2
};

class Node {
public:
  explicit Node(ExNodeType nodeType);
  Node(std::string fileName, unsigned int bl, unsigned int bc, unsigned int el,
       unsigned int ec, std::string fileNameOrg, unsigned int blOrg,
       unsigned int bcOrg, unsigned int elOrg, unsigned int ecOrg,
       ExNodeType nodeType);
  explicit Node(Node *node);

  void setNode(Node *node);
  Node *getNode() const;

  const std::string &getFileName() const { return FileName; }
  const std::string &getFileNameOrg() const { return FileNameOrg; }
  std::string getFileNameStr() const { return FileName; }
  std::string getFileNameOrgStr() const { return FileNameOrg; }

  unsigned int getBeginLineNo() const { return BeginLineNo; }
  unsigned int getBeginCharPos() const { return BeginCharPos; }
  unsigned int getEndLineNo() const { return EndLineNo; }
  unsigned int getEndCharPos() const { return EndCharPos; }
  unsigned int getBeginLineNoOrg() const { return BeginLineNoOrg; }
  unsigned int getBeginCharPosOrg() const { return BeginCharPosOrg; }
  unsigned int getEndLineNoOrg() const { return EndLineNoOrg; }
  unsigned int getEndCharPosOrg() const { return EndCharPosOrg; }

  void setBeginLineNo(unsigned int v) { BeginLineNo = v; }
  void setBeginCharPos(unsigned int v) { BeginCharPos = v; }
  void setEndLineNo(unsigned int v) { EndLineNo = v; }
  void setEndCharPos(unsigned int v) { EndCharPos = v; }
  void setBeginLineNoOrg(unsigned int v) { BeginLineNoOrg = v; }
  void setBeginCharPosOrg(unsigned int v) { BeginCharPosOrg = v; }
  void setEndLineNoOrg(unsigned int v) { EndLineNoOrg = v; }
  void setEndCharPosOrg(unsigned int v) { EndCharPosOrg = v; }

  ExNodeType getExNodeType() const { return NodeType; }

  // "(bl.bc-el.ec)", without a file name.
  std::string getLocString() const;
  // The Org file name directly followed by "(bl.bc-el.ec)" of the Org numbers.
  std::string getLocStringOrg() const;

  TARPAN_ACCEPT

private:
  std::string FileName;
  unsigned int BeginLineNo, BeginCharPos, EndLineNo, EndCharPos;
  std::string FileNameOrg;
  unsigned int BeginLineNoOrg, BeginCharPosOrg, EndLineNoOrg, EndCharPosOrg;
  ExNodeType NodeType;
};

// One source token: upper-cased text, reserved flag, text as written.
class Word : public Node {
public:
  Word(Node *node, std::string data, bool isReserved);
  // Copies another word; both texts become that word's upper-cased text.
  explicit Word(Word *word);

  const std::string &getWordData() const { return WordData; }
  const std::string &getWordDataOrg() const { return WordDataOrg; }
  void setWordData(std::string s) { WordData = std::move(s); }
  void setWordDataOrg(std::string s) { WordDataOrg = std::move(s); }
  bool isReserved() const { return IsReserved; }

  TARPAN_ACCEPT

private:
  std::string WordData;
  bool IsReserved;
  std::string WordDataOrg;
};

TARPAN_DECLARE_LIST(Word, WordList)
TARPAN_DECLARE_LIST(Node, NodeList)

// Upper-cases a text byte by byte as the C locale's toupper does.
std::string toUpperText(const std::string &s);

} // namespace tarpan

#endif
