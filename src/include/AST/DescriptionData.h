// Data description entries and their clauses, the PICTURE clause with its
// decoding, and the structural, category, size and offset operations of an
// entry.
#ifndef QMCOB_AST_DESCRIPTIONDATA_H
#define QMCOB_AST_DESCRIPTIONDATA_H

#include "AST/DataEnums.h"
#include "AST/Expression.h"

namespace qmcob {

class ReportDescription;

class ClauseRedefines : public Node {
public:
  ClauseRedefines(Node *node, IdentifierExpression *data)
      : Node(node), Data(data) {}
  IdentifierExpression *getData() const { return Data; }

private:
  IdentifierExpression *Data;
};

class ClauseBlankWhenZero : public Node {
public:
  explicit ClauseBlankWhenZero(Node *node) : Node(node) {}
};

class ClauseExternal : public Node {
public:
  explicit ClauseExternal(Node *node) : Node(node) {}
};

class ClauseGlobal : public Node {
public:
  explicit ClauseGlobal(Node *node) : Node(node) {}
};

class ClauseGroupUsage : public Node {
public:
  explicit ClauseGroupUsage(Node *node) : Node(node) {}
};

class ClauseJustified : public Node {
public:
  ClauseJustified(Node *node, bool isRight) : Node(node), IsRight(isRight) {}
  bool getIsRight() const { return IsRight; }
  void setIsRight(bool b) { IsRight = b; }

private:
  bool IsRight;
};

// One ASCENDING or DESCENDING KEY phrase of OCCURS.
class Key : public Node {
public:
  Key(Node *node, bool isAsc, IdentList *dataList)
      : Node(node), IsAsc(isAsc), DataList(dataList) {}
  bool getIsAsc() const { return IsAsc; }
  QMCOB_LIST_RANGE(DataList, DataList, IdentListIt, "NULL Reference")

private:
  bool IsAsc;
  IdentList *DataList;
};

class ClauseOccurs : public Node {
public:
  ClauseOccurs(Node *node, NumericLiteralExpression *min,
               NumericLiteralExpression *max, KeyList *keys,
               IdentList *indexList, IdentifierExpression *odoName)
      : Node(node), Min(min), Max(max), Keys(keys), IndexList(indexList),
        OdoName(odoName) {}

  // The minimum and maximum as numbers; 0 for an absent literal.
  long long getMin() const;
  long long getMax() const;
  NumericLiteralExpression *getMinExpr() const { return Min; }
  NumericLiteralExpression *getMaxExpr() const { return Max; }
  KeyList *getKeys() const { return Keys; }
  IdentList *getIndexList() const { return IndexList; }
  QMCOB_LIST_RANGE(Keys, Keys, KeyListIt, "NULL Reference")
  QMCOB_LIST_RANGE(IndexList, IndexList, IdentListIt, "NULL Reference")
  IdentifierExpression *getOdoName() const { return OdoName; }
  bool isMinExist() const { return Min != nullptr; }
  bool isVariableTable() const { return OdoName != nullptr; }

private:
  NumericLiteralExpression *Min;
  NumericLiteralExpression *Max;
  KeyList *Keys;
  IdentList *IndexList;
  IdentifierExpression *OdoName;
};

class ClauseSign : public Node {
public:
  ClauseSign(Node *node, bool isLeading, bool isSeperate)
      : Node(node), Leading(isLeading), Seperate(isSeperate) {}
  bool isLeading() const { return Leading; }
  bool isSeperate() const { return Seperate; }

private:
  bool Leading;
  bool Seperate;
};

class ClauseSynchronized : public Node {
public:
  ClauseSynchronized(Node *node, Word *leftRight)
      : Node(node), LeftRightWord(leftRight) {}
  Word *getLeftRightWord() const { return LeftRightWord; }

private:
  Word *LeftRightWord;
};

class ClauseUsage : public Node {
public:
  ClauseUsage(Node *node, UsageType type) : Node(node), Type(type) {}
  UsageType getType() const { return Type; }
  void setType(UsageType t) { Type = t; }

private:
  UsageType Type;
};

// One value of a VALUE clause, or a THROUGH range.
class PhraseValue : public Node {
public:
  PhraseValue() {}
  PhraseValue(LiteralExpression *literal1, LiteralExpression *literal2,
              Word *word1, Word *word2)
      : Literal1(literal1), Word1(word1), Literal2(literal2), Word2(word2) {}

  LiteralExpression *getLiteral1() const { return Literal1; }
  LiteralExpression *getLiteral2() const { return Literal2; }
  Word *getWord1() const { return Word1; }
  Word *getWord2() const { return Word2; }
  void setLiteral1(LiteralExpression *l) { Literal1 = l; }
  void setLiteral2(LiteralExpression *l) { Literal2 = l; }
  void setWord1(Word *w) { Word1 = w; }
  void setWord2(Word *w) { Word2 = w; }
  bool isThroughValue() const { return Literal2 != nullptr; }

private:
  LiteralExpression *Literal1 = nullptr;
  Word *Word1 = nullptr;
  LiteralExpression *Literal2 = nullptr;
  Word *Word2 = nullptr;
};

class ClauseValue : public Node {
public:
  explicit ClauseValue(Node *node) : Node(node) {}
  ClauseValue(Node *node, PhraseValList *values)
      : Node(node), ValList(values) {}

  PhraseValList *getValList() const { return ValList; }
  QMCOB_LIST_RANGE(PhraseVal, ValList, PhraseValListIt, "NULL Reference")
  QMCOB_LIST_ADD(PhraseValue, ValList, PhraseValList)
  // True unless the clause holds exactly one value (a range is one value).
  bool isListValue() const { return getPhraseValSize() != 1; }

private:
  PhraseValList *ValList = nullptr;
};

class ClauseDateFormat : public Node {
public:
  ClauseDateFormat(Node *node, Word *pattern) : Node(node), Patten(pattern) {}
  Word *getPatten() const { return Patten; }
  void setPatten(Word *w) { Patten = w; }
  PattenType getPattenType() const { return Type; }
  void setPattenType(PattenType t) { Type = t; }

private:
  PattenType Type = PATTEN_NONE;
  Word *Patten;
};

class ClauseRenames : public Node {
public:
  ClauseRenames(Node *node, IdentifierExpression *from,
                IdentifierExpression *to)
      : Node(node), FromData(from), ToData(to) {}
  IdentifierExpression *getFromData() const { return FromData; }
  IdentifierExpression *getToData() const { return ToData; }

private:
  IdentifierExpression *FromData;
  IdentifierExpression *ToData;
};

enum PictureType : std::uint32_t {
  PICTURE_A = 0,
  PICTURE_B = 1,
  PICTURE_E = 2,
  PICTURE_G = 3,
  PICTURE_N = 4,
  PICTURE_P = 5,
  PICTURE_S = 6,
  PICTURE_V = 7,
  PICTURE_X = 8,
  PICTURE_Z = 9,
  PICTURE_9 = 10,
  PICTURE_0 = 11,
  PICTURE_SLASH = 12,
  PICTURE_COMMA = 13,
  PICTURE_DOT = 14,
  PICTURE_PLUS = 15,
  PICTURE_MINUS = 16,
  PICTURE_CR = 17,
  PICTURE_DB = 18,
  PICTURE_CS = 19,
  PICTURE_ASTER = 20,
  PICTURE_CS_OTHER = 21,
  PICTURE_CS_POUND = 22
};

// One run of equal PICTURE symbols.
class PictureElem {
public:
  // Classifies `symbol`; `next` matters only for C and D (CR, DB).
  PictureElem(char symbol, int length, char next);
  PictureType getPictureType() const { return Type; }
  int getPictureLength() const { return Length; }

private:
  PictureType Type;
  int Length;
};

class ClausePicture : public Node {
public:
  // Expands and decodes the character string, period as decimal point.
  ClausePicture(Node *node, Word *characterString);

  Word *getCharStringWord() const { return CharStringWord; }
  // The string with its repetition factors expanded, built on the first
  // call: a PICTURE such as X(999999999) is read from its runs and expanded
  // only for a caller that needs the text.
  const std::string &getExtendedPicture() const;
  void setExtendedPicture(std::string s) {
    ExtendedPicture = std::move(s);
    Expanded = true;
  }

  // Builds the symbol runs; an invalid string leaves none.
  void extendPicture(const std::string &text);
  // Builds the string with its repetition factors expanded.
  void extendPictureToStr(const std::string &text);
  // Checks, counts and categorises the runs; true for a valid picture.
  bool decodePicture(bool decimalPointIsComma);

  DataCategory getDataCategory() const { return Category; }
  void setDataCategory(DataCategory c) { Category = c; }
  int getSize() const { return Size; }
  int getDigitNum() const { return DigitNum; }
  int getScale() const { return Scale; }
  int getPSize() const { return PSize; }
  // The number of scaling positions P.
  int getScalingPositions() const { return ScalingPositions; }
  // Whether a run of `type` is in the string.
  bool hasSymbol(PictureType type) const;
  bool isSigned() const { return Signed; }
  void setSign() { Signed = true; }
  // P stands at the front of the string (after S when signed).
  bool isPFront() const;
  bool isDiffCurrencySymbol() const { return DiffCurrencySymbol; }
  void setCurrencySymbolLiteral(LiteralExpression *l) { CurrencyLiteral = l; }
  LiteralExpression *getCurrencySymbolLiteral() const {
    return CurrencyLiteral;
  }

  size_t getPictureElemListSize() const { return PictureElems.size(); }
  PictureElemListIt getPictureElemListBegin() { return PictureElems.begin(); }
  PictureElemListIt getPictureElemListEnd() { return PictureElems.end(); }
  void addPictureElem(PictureElem *e) { PictureElems.push_back(e); }

private:
  Word *CharStringWord;
  mutable std::string ExtendedPicture;
  mutable bool Expanded = false;
  int Scale = 0;
  int Size = 0;
  int PSize = 0;
  int ScalingPositions = 0;
  int DigitNum = 0;
  bool Signed = false;
  DataCategory Category = DC_NONE;
  PictureElemList PictureElems;
  bool DiffCurrencySymbol = false;
  LiteralExpression *CurrencyLiteral = nullptr;
};

class DataDescription : public Node {
public:
  explicit DataDescription(Node *node);
  DataDescription(Node *node, unsigned long level, Word *name,
                  ClauseRedefines *redefines, ClauseBlankWhenZero *blankZero,
                  ClauseExternal *external, ClauseGlobal *global,
                  ClauseGroupUsage *groupUsage, ClauseJustified *justified,
                  ClauseOccurs *occurs, ClausePicture *picture,
                  ClauseSign *sign, ClauseSynchronized *sync,
                  ClauseUsage *usage, ClauseValue *value,
                  ClauseRenames *renames, ClauseDateFormat *dateFormat,
                  DataDescription *parent, DataDescList *children);

  DescType getType() const { return Type; }
  void setType(DescType t) { Type = t; }
  unsigned long getLevelNum() const { return LevelNum; }
  void setLevelNum(unsigned long l) { LevelNum = static_cast<std::uint32_t>(l); }
  Word *getDataName() const { return DataName; }
  // Naming an entry that is not yet placed below a group (a new item, an
  // entry of a section, whose additions the sections' sizes tell) changes
  // no look-up by name, nor does naming an unnamed entry FILLER.
  void setDataName(Word *w) {
    if (Parent && (DataName || !w || w->getWordData() != "FILLER"))
      noteHierarchyChange();
    DataName = w;
  }
  // Counts the changes of the entries' names and of their lists of items:
  // an answer of a look-up by name stays good while it stays the same.
  static std::uint64_t hierarchyGeneration() { return HierarchyGeneration; }
  static void noteHierarchyChange() { ++HierarchyGeneration; }
  // Whether `d`, or an item or condition-name below it, has a name other
  // than FILLER: what a look-up by name can find.
  static bool holdsNamedEntry(const DataDescription *d);
  static bool holdsNamedEntry(const DataDescList *l);

  ClauseRedefines *getRedefines() const { return Redefines; }
  void setRedefines(ClauseRedefines *c) { Redefines = c; }
  ClauseBlankWhenZero *getBlankZero() const { return BlankZero; }
  void setBlankZero(ClauseBlankWhenZero *c) { BlankZero = c; }
  ClauseExternal *getExternal() const { return External; }
  void setExternal(ClauseExternal *c) { External = c; }
  ClauseGlobal *getGlobal() const { return Global; }
  void setGlobal(ClauseGlobal *c) { Global = c; }
  ClauseGroupUsage *getGroupUsage() const { return GroupUsage; }
  void setGroupUsage(ClauseGroupUsage *c) { GroupUsage = c; }
  ClauseJustified *getJustified() const { return Justified; }
  void setJustified(ClauseJustified *c) { Justified = c; }
  ClauseOccurs *getOccurs() const { return Occurs; }
  void setOccurs(ClauseOccurs *c) { Occurs = c; }
  ClausePicture *getPicture() const { return Picture; }
  void setPicture(ClausePicture *c) { Picture = c; }
  ClauseSign *getSign() const { return Sign; }
  void setSign(ClauseSign *c) { Sign = c; }
  ClauseSynchronized *getSynchronized() const { return Synchronized; }
  void setSynchronized(ClauseSynchronized *c) { Synchronized = c; }
  ClauseUsage *getUsage() const { return Usage; }
  void setUsage(ClauseUsage *c) { Usage = c; }
  // The VALUE clause; for a report entry its report VALUE clause.
  ClauseValue *getValue() const;
  void setValue(ClauseValue *c) { Value = c; }
  ClauseRenames *getRenames() const { return Renames; }
  void setRenames(ClauseRenames *c) { Renames = c; }
  ClauseDateFormat *getDateFormat() const { return DateFormat; }
  void setDateFormat(ClauseDateFormat *c) { DateFormat = c; }

  DataDescription *getParent() const { return Parent; }
  void setParent(DataDescription *p) { Parent = p; }
  void removeParent() { Parent = nullptr; }
  QMCOB_LIST_RANGE(Children, Children, DataDescListIt, "NULL Reference")
  DataDescList *getChildrenList() const { return Children; }
  // Items without names (the copies of a report's lines) change no look-up
  // by name when they are added.
  void setChildrenList(DataDescList *l) {
    if (holdsNamedEntry(Children) || holdsNamedEntry(l))
      noteHierarchyChange();
    Children = l;
  }
  void addChildren(DataDescription *d) {
    if (holdsNamedEntry(d))
      noteHierarchyChange();
    if (!Children)
      Children = new DataDescList();
    Children->push_back(d);
  }
  void removeChildren() {
    noteHierarchyChange();
    Children = nullptr;
  }
  bool isGroupItem() const { return getChildrenSize() > 0; }
  // The outermost ancestor (the entry itself without a parent).
  DataDescription *getRootDesc();

  DataDescription *getCondNameParent() const { return CondNameParent; }
  void setCondNameParent(DataDescription *p) { CondNameParent = p; }
  void addCondNameChildren(DataDescription *d) {
    noteHierarchyChange();
    if (!CondNameChildren)
      CondNameChildren = new DataDescList();
    CondNameChildren->push_back(d);
  }
  QMCOB_LIST_RANGE(CondNameChildren, CondNameChildren, DataDescListIt,
                   "NULL Reference")

  DataDescription *getRedefineObject() const { return RedefineObject; }
  void setRedefineObject(DataDescription *d) { RedefineObject = d; }
  QMCOB_LIST_ADD(RedefineSubject, RedefineSubject, DataDescList)
  QMCOB_LIST_BEGIN_END(RedefineSubject, RedefineSubject, DataDescListIt,
                       "NULL Reference")
  // This entry redefines another.
  bool isRedefineSubject() const { return RedefineObject != nullptr; }
  // Other entries redefine this one.
  bool isRedefineObject() const {
    return RedefineSubject && !RedefineSubject->empty();
  }

  llvm::Type *getItemElemType() const { return ItemElemType; }
  void setItemElemType(llvm::Type *t) { ItemElemType = t; }
  llvm::Type *getItemType() const { return ItemType; }
  void setItemType(llvm::Type *t) { ItemType = t; }
  llvm::Value *getItemValue() const { return ItemValue; }
  void setItemValue(llvm::Value *v) { ItemValue = v; }
  llvm::Value *getItemDualValue() const { return ItemDualValue; }
  void setItemDualValue(llvm::Value *v) { ItemDualValue = v; }
  llvm::Value *getInitValue() const { return InitValue; }
  void setInitValue(llvm::Value *v) { InitValue = v; }

  bool getIsCompilerMade() const { return IsCompilerMade; }
  void setIsCompilerMade() { IsCompilerMade = true; }
  StorageType getStorageType() const { return Storage; }
  void setStorageType(StorageType s) { Storage = s; }
  bool isByValue() const { return IsByValue; }
  void setIsByValue(bool b) { IsByValue = b; }
  bool isReturning() const { return IsReturning; }
  void setIsReturning(bool b) { IsReturning = b; }
  bool getIsDualVar() const { return IsDualVar; }
  void setIsDualVar(bool b) { IsDualVar = b; }
  bool isContainsOdo() const { return ContainsOdo; }
  void setContainsOdo(bool b) { ContainsOdo = b; }
  bool getOccursSync() const { return OccursSync; }
  void setOccursSync(bool b) { OccursSync = b; }
  std::string getTmpGroupValue() const { return TmpGroupValue; }
  void setTmpGroupValue(std::string s) { TmpGroupValue = std::move(s); }

  FileDescription *getFileDescription() const { return FileDesc; }
  void setFileDescription(FileDescription *f) { FileDesc = f; }
  ReportDescription *getReportDescription() const { return ReportDesc; }
  void setReportDescription(ReportDescription *r) { ReportDesc = r; }
  void addGenDE(ReportDataDescription *d);
  QMCOB_LIST_RANGE(GenDEList, GenDEList, DataDescListIt, "NULL Reference")
  QMCOB_LIST_ADD(UsedRD, UsedRDList, ReportDescList)
  QMCOB_LIST_RANGE(UsedRDList, UsedRDList, ReportDescListIt, "NULL Reference")

  int getAccessWay() const { return AccessWay; }
  void setAccessWay(int a) { AccessWay = a; }
  bool haveValue() const { return HaveValue; }
  void setHaveValue(bool b) { HaveValue = b; }
  int getOffsetSize() const { return OffsetSize; }
  void setOffsetSize(int o) { OffsetSize = o; }
  bool getHaveOccurs() const { return HaveOccurs; }
  void setHaveOccurs(bool b) { HaveOccurs = b; }
  bool getHaveExceptInitData() const { return HaveExceptInitData; }
  void setHaveExceptInitData(bool b) { HaveExceptInitData = b; }

  // Appends to `result` the entries of this subtree named `name`.
  void findItemByName(DataDescList *result, const std::string &name);
  // A new data identifier that denotes this entry.
  DataIdentifierExpression *createExpression(WordList *names);
  bool checkContainsOdo() const;
  bool checkHaveOccurs() const;
  // The item holds data that initialization skips (index, pointer, FILLER).
  bool checkHaveExceptInitData() const;

  // Usage, category, alignment, sizes and offset.
  UsageType getUsageType() const;
  DataCategory getDataCategory() const;
  size_t getAlignBytes() const;
  size_t getAllocSize() const;
  size_t getRenamesAllocSize() const;
  size_t getGroupAllocSize() const;
  size_t getElemAllocSize() const;
  size_t getBaseElemAllocSizeByBytes() const;
  size_t getMaxAllocSize(DataDescription *item) const;
  size_t getMinAllocSize() const;
  size_t getMinGroupAllocSize() const;
  size_t getOffset() const;
  // Keeps getOffset() of every item below this entry as its offset size,
  // in one walk of the items: asked of each item, getOffset() adds up the
  // items before it, and of a group of thousands, for each of them.
  void keepOffsets();
  // The same, this entry lying at `offset` (its getOffset()).
  void keepOffsets(size_t offset);
  // The offset getOffset gives this item when `previous`, the item before
  // it among its group's items, keeps its offset and neither redefines nor
  // is redefined: one addition instead of a walk of the items before it.
  size_t offsetFollowing(const DataDescription &previous) const;
  bool below(const DataDescription *item) const;

private:
  DescType Type = DESC_DATA;
  std::uint32_t LevelNum = 0;
  Word *DataName = nullptr;
  ClauseRedefines *Redefines = nullptr;
  ClauseBlankWhenZero *BlankZero = nullptr;
  ClauseExternal *External = nullptr;
  ClauseGlobal *Global = nullptr;
  ClauseGroupUsage *GroupUsage = nullptr;
  ClauseJustified *Justified = nullptr;
  ClauseOccurs *Occurs = nullptr;
  ClausePicture *Picture = nullptr;
  ClauseSign *Sign = nullptr;
  ClauseSynchronized *Synchronized = nullptr;
  ClauseUsage *Usage = nullptr;
  ClauseValue *Value = nullptr;
  ClauseRenames *Renames = nullptr;
  ClauseDateFormat *DateFormat = nullptr;
  static inline std::uint64_t HierarchyGeneration = 0;
  DataDescription *Parent = nullptr;
  DataDescList *Children = nullptr;
  DataDescription *CondNameParent = nullptr;
  DataDescList *CondNameChildren = nullptr;
  DataDescription *RedefineObject = nullptr;
  DataDescList *RedefineSubject = nullptr;
  llvm::Type *ItemElemType = nullptr;
  llvm::Type *ItemType = nullptr;
  llvm::Value *ItemValue = nullptr;
  llvm::Value *ItemDualValue = nullptr;
  llvm::Value *InitValue = nullptr;
  bool IsCompilerMade = false;
  StorageType Storage = STORAGE_NONE;
  bool IsByValue = false;
  bool IsReturning = false;
  bool ContainsOdo = false;
  bool OccursSync = false;
  bool IsDualVar = false;
  std::string TmpGroupValue;
  FileDescription *FileDesc = nullptr;
  ReportDescription *ReportDesc = nullptr;
  DataDescList *GenDEList = nullptr;
  ReportDescList *UsedRDList = nullptr;
  int AccessWay = 0;
  bool HaveValue = false;
  int OffsetSize = -1;
  bool HaveOccurs = false;
  bool HaveExceptInitData = false;
};

// The entry has no name or is named FILLER, in any case.
inline bool isFiller(const DataDescription &item) {
  if (!item.getDataName())
    return true;
  std::string name = item.getDataName()->getWordData();
  for (char &c : name)
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  return name == "FILLER";
}

} // namespace qmcob

#endif
