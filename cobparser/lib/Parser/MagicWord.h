// The process-wide table of context words: the condition names, switch-status
// names and the INSPECT flag that the grammar registers and the scanner asks.
#ifndef TARPAN_PARSER_MAGICWORD_H
#define TARPAN_PARSER_MAGICWORD_H

#include <list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tarpan {

class DataDescription;
class Word;

// One node of the data-name tree.
class DataItem {
public:
  DataItem(std::string name, int levelNum, bool isConditionName)
      : Name(std::move(name)), LevelNum(levelNum),
        IsConditionName(isConditionName) {}
  const std::string &getName() const { return Name; }
  int getLevelNum() const { return LevelNum; }
  bool getIsConditionName() const { return IsConditionName; }
  DataItem *getParent() const { return Parent; }
  void setParent(DataItem *p) { Parent = p; }
  std::list<DataItem *> *getChildren() const { return Children; }
  int getChildrenSize() const;
  std::list<DataItem *>::iterator getChildrenBegin() const;
  std::list<DataItem *>::iterator getChildrenEnd() const;
  // Appends a child and makes this item its parent.
  void addChild(DataItem *item);
  // The nearest item upwards whose level is below levelNum, or the root.
  DataItem *getParent(int levelNum);

private:
  std::string Name;
  int LevelNum;
  bool IsConditionName;
  std::list<DataItem *> *Children = nullptr;
  DataItem *Parent = nullptr;
};

class MagicWord {
public:
  static MagicWord *getReference();

  // Forgets everything a program registered.
  void initialize();
  // Adds the entries of one section (or record list) to the data-name tree.
  void setDataStructure(std::list<DataDescription *> *dataList, bool upper);
  // The same from plain (name, level) pairs, names already final.
  void addDataEntries(const std::vector<std::pair<std::string, int>> &entries);
  void addSwitchName(Word *word);
  void setInInspectStatement(bool b) { InInspectStatement = b; }
  bool isInInspectStatement() const { return InInspectStatement; }
  void setSubschemaName(std::string s) { SubschemaName = std::move(s); }
  void setSchemaName(std::string s) { SchemaName = std::move(s); }
  std::string getSubschemaName() const { return SubschemaName; }
  std::string getSchemaName() const { return SchemaName; }
  std::list<DataItem *> *getRecordList() const { return RecordList; }
  // Registers the IDMS predefined and file-listed condition names.
  void lookUp88LevelItems();

  bool isConditionName(std::string name, bool upper) const;
  bool isConditionNameWithParent(std::string nameList, bool upper) const;
  bool isSwitchStatusName(std::string name) const;
  void print(std::list<DataItem *> *list) const;

private:
  MagicWord() = default;
  void parseItem(const std::string &path);
  void addConditionName(DataItem *item);

  std::list<DataItem *> *RecordList = nullptr;
  std::list<DataItem *> *ConditionNameList = nullptr;
  // The condition names by name: a program of thousands of them looked
  // through the list at every word of its procedure division.
  std::unordered_map<std::string, std::vector<DataItem *>> ConditionNames;
  std::list<Word *> *SwitchStatusNameList = nullptr;
  bool InInspectStatement = false;
  std::string SubschemaName;
  std::string SchemaName;
};

} // namespace tarpan

#endif
